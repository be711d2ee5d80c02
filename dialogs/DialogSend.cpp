#include "DialogSend.h"

#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QWidget>

bool ShowRefusal(QWidget* window, const AclDecision& decision)
{
    if (!decision.Refused()) return false;
    ShowMessage(window, QString::fromStdString(decision.message));
    QWidget* target =
        decision.focus.empty() ? nullptr : window->findChild<QWidget*>(QString::fromStdString(decision.focus));
    if (target && target->isEnabled()) PostFocusTo(target);
    return true;
}

bool SendsAnyVariable(const VnSNMPVarList& list)
{
    const int firstSent = list.IsTable() ? list.keyCount : 0;
    for (int i = firstSent; i < list.Count(); ++i) {
        if (list.IsSettable(i)) return true;
    }
    return false;
}

DialogSendResult SendDecision(VnSNMPRequest2Edits& binding, const AclDecision& decision, VnComboBox* rowStatusCombo)
{
    AclSendMarks marks(binding.request.varList);
    try {
        marks.LeaveOut(decision.leaveOut);
        if (!SendsAnyVariable(binding.request.varList)) {
            marks.Restore();
            return {DialogSendResult::NothingToSend, {}};
        }
        if (!decision.rowStatus.empty() && rowStatusCombo)
            rowStatusCombo->setCurrentIndex(rowStatusCombo->findText(QString::fromStdString(decision.rowStatus)));
        binding.Set(false, true);
    } catch (const VnInputRejected& e) {
        marks.Restore();
        return {DialogSendResult::Rejected, e.Message()};
    } catch (const VnException& e) {
        return {DialogSendResult::Failed, e.Message()};
    }
    return {};
}
