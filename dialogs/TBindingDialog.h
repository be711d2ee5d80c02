#pragma once
// The base of the feature dialogs that read and write one table or group
// through one editor binding. It owns what every such window does alike:
//
// - the binding: made over the window's var list, blocking or asynchronous,
//   its status lines going to the window's status sink from the start;
// - the status sink (a status-bar panel, the bar's simple text or a memo),
//   where errors go as the status line of the operation that failed;
// - close: done() stops the binding (no further request, the outstanding
//   reply waited for, bounded) and lets go of it before the controls it
//   fills, unless the window keeps it readable until it is destroyed
//   (KeepBindingAfterClose), or leaves it running when the window is a
//   child that is shown again and again (LeaveBindingRunningOnClose); the
//   destructor lets go of it in any case;
// - a decision (AclRuleSupport.h): its refusal in a box, the focus then on
//   the control of the field it names (FieldWidget), or one SET under send
//   marks, after which the window re-reads (AfterSend) or reports the
//   failure (SendFailed).
//
// The binding's own protocol (busy, blocking, holds, walks, outcomes) stays
// the binding's: the dialog asks it, never sets its state by hand.

#include <QDialog>

#include <memory>
#include <string>

enum class VnOperation;
class QPlainTextEdit;
class VnComboBox;
class VnSNMPRequest2Edits;
class VnSNMPVarList;
class VnStatusBar;
struct AclDecision;
class FieldId;

class TBindingDialog : public QDialog {
    Q_OBJECT
public:
    ~TBindingDialog() override;

    void done(int result) override;

    // Null before creation and after close (unless the window keeps it
    // until it is destroyed).
    VnSNMPRequest2Edits* Binding() const { return m_binding.get(); }
    // The status line now (the panel, simple text or memo).
    virtual QString StatusText() const;

protected:
    // How the binding sends its requests.
    enum class Mode { Blocking, Async };

    explicit TBindingDialog(QWidget* owner,
                            Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Where status lines and errors go; set before the binding is made.
    // A panel below 0 is the bar's simple text.
    void SetStatusSink(VnStatusBar* bar, int panel = 0);
    void SetStatusSink(QPlainTextEdit* memo);

    // Makes the window's binding over `list` in `mode`, writing to the
    // status sink. `binding` is the binding to use (a subclass of the
    // editor binding); a plain editor binding when null.
    VnSNMPRequest2Edits& MakeBinding(const VnSNMPVarList& list, Mode mode,
                                     std::unique_ptr<VnSNMPRequest2Edits> binding = nullptr);
    // done() stops the binding but keeps it until the window is destroyed.
    void KeepBindingAfterClose() { m_onClose = OnClose::Stop; }
    // done() leaves the binding as it is: a request still outstanding ends
    // after the window has closed, and the next showing sends again.
    void LeaveBindingRunningOnClose() { m_onClose = OnClose::Leave; }
    // Stops the binding without letting go of it: nothing more is sent,
    // the outstanding reply is waited for (bounded).
    void StopBinding();
    // Stops the binding and destroys it; later calls do nothing.
    void Shutdown();
    // Called by Shutdown between stopping the binding and destroying it:
    // whatever else holds the binding lets go of it here.
    virtual void ReleasingBinding() {}

    // Reads again; an error that stops the read becomes the Refresh status
    // line. False then, and when there is no binding.
    bool Reread();
    // Reads again and then puts the fields back to no row (ResetFields);
    // a read that fails goes to Fail as a Refresh error.
    void Reload();
    // Puts the fields back to no row (ResetFields) and writes the error as
    // the status line of `operation`.
    void Fail(VnOperation operation, const std::string& message);
    // What Reload and Fail do to the window's fields; nothing by default.
    virtual void ResetFields() {}
    // Writes an error as the status line of `operation` (through the
    // binding when there is one, else the bare message into the sink).
    void ReportError(VnOperation operation, const std::string& message);
    // Writes the bare text into the sink (a panel or simple text is
    // replaced, a memo gets one more line).
    void ShowStatusText(const QString& text);

    // Carries out a decision: a refusal shows its message and sends
    // nothing; otherwise one SET of what the decision leaves in, with
    // `rowStatusCombo` showing the decision's row status. A SET the device
    // took runs AfterSend, one that failed SendFailed; a typed text that
    // is no value of its type sends nothing and goes to TypedTextRejected.
    void RunDecision(const AclDecision& decision, VnComboBox* rowStatusCombo);
    // The control the window built for a field a refusal names, which then
    // gets the focus; null for no field and by default.
    virtual QWidget* FieldWidget(FieldId field) const;
    // After a SET the device took: re-read (nothing by default).
    virtual void AfterSend() {}
    // A SET that failed: its error as the Set status line by default.
    virtual void SendFailed(const std::string& message);
    // A typed text that was refused before anything was sent: a box
    // parented to the window by default.
    virtual void TypedTextRejected(const std::string& message);

private:
    std::unique_ptr<VnSNMPRequest2Edits> m_binding;
    VnStatusBar* m_statusBar = nullptr;
    int m_statusPanel = 0;
    QPlainTextEdit* m_statusMemo = nullptr;
    // What done() does to the binding.
    enum class OnClose { Release, Stop, Leave };
    OnClose m_onClose = OnClose::Release;
};
