/*
 * Turns an AclDecision into a window action. A refusal becomes a message box and a focus move. Any
 * other decision becomes a VnSendPlan for the binding's Send, whose outcome maps onto
 * DialogSendResult.
 */
#include "DialogSend.h"

#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QWidget>

bool ShowRefusal(QWidget* window, const AclDecision& decision, QWidget* focusControl)
{
    if (!decision.Refused()) return false;
    ShowMessage(window, QString::fromStdString(decision.message));
    // A null or disabled control leaves the focus where it is.
    if (focusControl && focusControl->isEnabled()) PostFocusTo(focusControl);
    return true;
}

DialogSendResult SendDecision(VnSNMPRequest2Edits& binding, const AclDecision& decision, VnComboBox* rowStatusCombo)
{
    VnSendPlan plan;
    plan.leaveOut.assign(decision.leaveOut.begin(), decision.leaveOut.end());
    plan.rowStatusBox = rowStatusCombo;
    plan.rowStatus = decision.rowStatus;
    const VnSendResult sent = binding.Send(plan);
    switch (sent.outcome) {
    case VnSendOutcome::Done:
    // Done and Started both give the default result, Sent with no error.
    case VnSendOutcome::Started: return {};
    case VnSendOutcome::NothingToSend: return {DialogSendResult::NothingToSend, {}};
    case VnSendOutcome::Rejected: return {DialogSendResult::Rejected, sent.error};
    case VnSendOutcome::Failed: return {DialogSendResult::Failed, sent.error};
    }
    return {};
}
