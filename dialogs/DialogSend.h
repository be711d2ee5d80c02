#pragma once
// The two steps every table dialog takes with a decision (AclRuleSupport.h):
// show a refusal, or send one SET under send marks.

#include "AclRuleSupport.h"
#include "VnSNMPRequest2Controls.h"

#include <string>

class QWidget;
class VnComboBox;
class VnSNMPRequest2Edits;
class VnSNMPVarList;

// A refused decision: its message in a box parented to the window, then the
// focus to `focusControl` (the control the window built for the field the
// decision names) when there is one and it can take it. False when the
// decision is no refusal (nothing is shown).
bool ShowRefusal(QWidget* window, const AclDecision& decision, QWidget* focusControl);

// What became of a send.
struct DialogSendResult {
    enum Kind { Sent, Rejected, Failed, NothingToSend };
    Kind kind = Sent;
    std::string error;  // Rejected: why the typed text was refused; Failed: the SET's error
};

// Leaves the decision's variables out, shows its row status in the combo box
// (when it names one), sends one SET of what is left, read from the
// controls, and puts every flag word back (VnSNMPRequest2Controls::Send). A decision that leaves every
// variable out sends nothing (NothingToSend): an empty SET would be answered
// without error and read as done. A typed text that is no value
// of its type sends nothing and gives the reason (Rejected); a SET that
// failed gives its error's message (Failed). The window says which it shows
// where (TBindingDialog::RunDecision).
DialogSendResult SendDecision(VnSNMPRequest2Edits& binding, const AclDecision& decision, VnComboBox* rowStatusCombo);
