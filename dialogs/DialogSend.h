#pragma once
// The two steps every table dialog takes with a decision (AclRuleSupport.h):
// show a refusal, or send one SET under send marks.

#include "AclRuleSupport.h"

#include <optional>
#include <string>

class QWidget;
class VnComboBox;
class VnSNMPRequest2Edits;

// A refused decision: its message in a box parented to the window, then the
// focus to the control it names when that can take it. False when the
// decision is no refusal (nothing is shown).
bool ShowRefusal(QWidget* window, const AclDecision& decision);

// Leaves the decision's variables out, shows its row status in the combo box
// (when it names one), sends one blocking SET of what is left, read from
// the controls, and puts every flag word back. The error's message when the
// SET failed.
std::optional<std::string> SendDecision(VnSNMPRequest2Edits& binding, const AclDecision& decision,
                                        VnComboBox* rowStatusCombo);
