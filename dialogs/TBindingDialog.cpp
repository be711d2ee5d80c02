/*
 * A dialog base that owns the VnSNMPRequest2Edits binding that fills its controls. Status lines go
 * to a memo, a status-bar panel, or the bar's simple text. SetStatusSink must come before
 * MakeBinding, because the sink is handed to the binding only there. RunDecision checks an
 * AclDecision, sends it through the binding and dispatches the outcome to AfterSend,
 * TypedTextRejected, SendFailed or a warning. m_onClose chooses whether closing releases the
 * binding, only stops it, or leaves it running.
 */
#include "TBindingDialog.h"

#include "DialogSend.h"
#include "PanelRules.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QPlainTextEdit>

TBindingDialog::TBindingDialog(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags) {}

TBindingDialog::~TBindingDialog()
{
    // After a close with OnClose::Release, m_binding is already empty and this returns at once.
    Shutdown();
}

void TBindingDialog::done(int result)
{
    // Stop halts the binding but keeps it and its var list.
    switch (m_onClose) {
    case OnClose::Release: Shutdown(); break;
    case OnClose::Stop: StopBinding(); break;
    case OnClose::Leave: break;
    }
    QDialog::done(result);
}

void TBindingDialog::StopBinding()
{
    if (m_binding) m_binding->StopAndWait();
}

void TBindingDialog::Shutdown()
{
    // The binding goes first: it fills the controls.
    if (!m_binding) return;
    // The binding is stopped before ReleasingBinding, so no fill arrives while the controls are
    // released. It is reset only afterwards, so the hook can still reach it.
    m_binding->StopAndWait();
    ReleasingBinding();
    m_binding.reset();
}

void TBindingDialog::SetStatusSink(VnStatusBar* bar, int panel)
{
    m_statusBar = bar;
    m_statusPanel = panel;
    // The memo takes precedence wherever the sink is used, so choosing the bar must clear it.
    m_statusMemo = nullptr;
}

void TBindingDialog::SetStatusSink(QPlainTextEdit* memo)
{
    m_statusBar = nullptr;
    // The panel number is kept, but it is unused while a memo is set.
    m_statusMemo = memo;
}

VnSNMPRequest2Edits& TBindingDialog::MakeBinding(const VnSNMPVarList& list, Mode mode,
                                                 std::unique_ptr<VnSNMPRequest2Edits> binding)
{
    // A binding the caller passes in is used as given; otherwise one is created with this dialog.
    m_binding = binding ? std::move(binding) : std::make_unique<VnSNMPRequest2Edits>(this);
    m_binding->AssignVarList(list);
    m_binding->SetAsync(mode == Mode::Async);
    // A negative panel means the bar's simple text, in the same order as StatusText and
    // ShowStatusText.
    if (m_statusMemo)
        m_binding->SetStatusSink(m_statusMemo);
    else if (m_statusBar && m_statusPanel < 0)
        m_binding->SetStatusSink(m_statusBar);
    else if (m_statusBar)
        m_binding->SetStatusSink(m_statusBar, m_statusPanel);
    return *m_binding;
}

QString TBindingDialog::StatusText() const
{
    if (m_statusMemo) return m_statusMemo->toPlainText();
    if (!m_statusBar) return {};
    return m_statusPanel < 0 ? m_statusBar->SimpleText() : m_statusBar->PanelText(m_statusPanel);
}

void TBindingDialog::ShowStatusText(const QString& text)
{
    if (m_statusMemo)
        m_statusMemo->appendPlainText(text);
    else if (m_statusBar && m_statusPanel < 0)
        m_statusBar->SetSimpleText(text);
    else if (m_statusBar)
        m_statusBar->SetPanelText(m_statusPanel, text);
}

void TBindingDialog::ReportError(VnOperation operation, const std::string& message)
{
    if (m_binding)
        m_binding->ReportError(operation, message);
    else
        ShowStatusText(QString::fromStdString(message));
}

bool TBindingDialog::Reread()
{
    // Unlike Reload, a failed reread is only reported; the fields keep their contents.
    if (!m_binding) return false;
    try {
        m_binding->Refresh();
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
        return false;
    }
    return true;
}

void TBindingDialog::Reload()
{
    if (!m_binding) return;
    try {
        m_binding->Refresh();
    } catch (const VnException& e) {
        Fail(VnOperation::Refresh, e.Message());
        return;
    }
    // Fields are reset after a successful refresh; on a failure Fail resets them before reporting.
    ResetFields();
}

void TBindingDialog::Fail(VnOperation operation, const std::string& message)
{
    ResetFields();
    ReportError(operation, message);
}

void TBindingDialog::RunDecision(const AclDecision& decision, VnComboBox* rowStatusCombo)
{
    // Stops when there is no binding, or when ShowRefusal shows the decision's refusal with focus
    // on FieldWidget(decision.focus).
    if (!m_binding || ShowRefusal(this, decision, FieldWidget(decision.focus))) return;
    const DialogSendResult sent = SendDecision(*m_binding, decision, rowStatusCombo);
    switch (sent.kind) {
    case DialogSendResult::Sent: AfterSend(); break;
    case DialogSendResult::Rejected: TypedTextRejected(sent.error); break;
    case DialogSendResult::Failed: SendFailed(sent.error); break;
    case DialogSendResult::NothingToSend:
        // Reached when every field was left out of the send.
        ShowMessage(this, TPanelText::SomeFieldsNeedChecked, TPanelText::Warning);
        break;
    }
}

QWidget* TBindingDialog::FieldWidget(FieldId) const
{
    // No widget here, so a refusal has no field to focus.
    return nullptr;
}

void TBindingDialog::SendFailed(const std::string& message)
{
    ReportError(VnOperation::Set, message);
}

void TBindingDialog::TypedTextRejected(const std::string& message)
{
    ShowMessage(this, QString::fromStdString(message));
}
