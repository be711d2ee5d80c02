#include "VnSNMPRequest2Controls.h"

#include "SnmpSession.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTime>

#include <cstdio>
#include <exception>

namespace {

VnSNMPError ErrorFrom(const VnException& e)
{
    VnSNMPError error;
    error.code = e.Code();
    error.message = e.Message();
    return error;
}

}  // namespace

VnSNMPRequest2Controls::VnSNMPRequest2Controls(QWidget* ownerWindow)
    : owner(ownerWindow), m_alive(std::make_shared<bool>(true))
{
}

VnSNMPRequest2Controls::~VnSNMPRequest2Controls()
{
    // Completions that arrive while the request below waits for its replies
    // must not reach a half-destroyed binding.
    m_dying = true;
    *m_alive = false;
    request.SetEnabled(false);
}

// ---- status line ----------------------------------------------------------

void VnSNMPRequest2Controls::SetStatusSink(QPlainTextEdit* memo)
{
    m_memo = memo;
    m_bar = nullptr;
    m_label = nullptr;
    m_panel = -1;
}

void VnSNMPRequest2Controls::SetStatusSink(VnStatusBar* bar)
{
    m_memo = nullptr;
    m_bar = bar;
    m_label = nullptr;
    m_panel = -1;
}

void VnSNMPRequest2Controls::SetStatusSink(VnStatusBar* bar, int panel)
{
    m_memo = nullptr;
    m_bar = bar;
    m_label = nullptr;
    m_panel = panel;
}

void VnSNMPRequest2Controls::SetStatusSink(QLabel* panel)
{
    m_memo = nullptr;
    m_bar = nullptr;
    m_label = panel;
    m_panel = -1;
}

bool VnSNMPRequest2Controls::HasStatusSink() const
{
    return m_memo || m_bar || m_label;
}

std::string VnSNMPRequest2Controls::TimeOfDayText()
{
    const QTime now = QTime::currentTime();
    int hour = now.hour() % 12;
    if (hour == 0) hour = 12;
    const QLocale locale;
    const QString designator = now.hour() < 12 ? locale.amText() : locale.pmText();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d ", hour, now.minute(), now.second());
    return clock + designator.toStdString();
}

std::string VnSNMPRequest2Controls::ComposeStatus(VnOperation operation, const std::string& text,
                                                  const std::string& timeOfDay) const
{
    std::string line = Text(VnCatalogue::SnmpMsg, operation == VnOperation::Set ? 1 : 0);
    const std::string& caption = request.varList.caption;
    // Without a caption the part from behind "[ERROR]" to the end of
    // "[VARLIST]" goes (" Request:[VARLIST]" of the default templates).
    const size_t error = line.find("[ERROR]");
    const size_t varlist = line.find("[VARLIST]");
    if (caption.empty()) {
        if (error != std::string::npos && varlist != std::string::npos && varlist >= error) {
            const size_t start = error + 7;
            const size_t end = std::min(line.size(), varlist + 9);
            if (end > start) line.erase(start, end - start);
        }
    }
    // One pass over the template: what a token is replaced with (a caption,
    // an agent's error text) is never scanned for tokens itself.
    std::string out;
    out.reserve(line.size() + text.size() + caption.size() + 16);
    size_t pos = 0;
    while (pos < line.size()) {
        if (!caption.empty() && line.compare(pos, 9, "[VARLIST]") == 0) {
            out += caption;
            pos += 9;
        } else if (line.compare(pos, 7, "[ERROR]") == 0) {
            out += text;
            pos += 7;
        } else if (line.compare(pos, 6, "[TIME]") == 0) {
            out += timeOfDay;
            pos += 6;
        } else {
            out += line[pos++];
        }
    }
    return out;
}

void VnSNMPRequest2Controls::ShowStatus(VnOperation operation, const std::string& text, bool error)
{
    if (!HasStatusSink()) return;
    WriteStatus(QString::fromStdString(ComposeStatus(operation, text, TimeOfDayText())), error);
}

void VnSNMPRequest2Controls::WriteStatus(const QString& line, bool error)
{
    if (m_memo) {
        if (auto* status = qobject_cast<VnStatusMemo*>(m_memo.data()))
            status->AppendStatus(line, error);
        else
            m_memo->appendPlainText(line);
    } else if (m_bar) {
        if (m_panel >= 0)
            m_bar->SetPanelText(m_panel, line);
        else
            m_bar->SetSimpleText(line);
    } else if (m_label) {
        m_label->setText(line);
    }
}

void VnSNMPRequest2Controls::ReportError(VnOperation operation, const std::string& text)
{
    m_lastOperation = operation;
    m_outcome = VnOutcome::Failed;
    m_lastError = text;
    if (HasStatusSink()) {
        ShowStatus(operation, text, true);
        return;
    }
    if (m_inCompletion)
        PostMessage(owner, QString::fromStdString(text));
    else
        ShowMessage(owner, QString::fromStdString(text));
}

void VnSNMPRequest2Controls::Succeeded(VnOperation operation)
{
    m_lastOperation = operation;
    m_outcome = VnOutcome::Done;
    m_lastError.clear();
    if (HasStatusSink()) ShowStatus(operation, Text(VnCatalogue::VnSnmp, 0));
}

void VnSNMPRequest2Controls::OnRefreshError(const VnSNMPError& error)
{
    ReportError(VnOperation::Refresh, error.message);
}

void VnSNMPRequest2Controls::OnSetError(const VnSNMPError& error)
{
    ReportError(VnOperation::Set, error.message);
}

// ---- busy -------------------------------------------------------------------

void VnSNMPRequest2Controls::BecomeBusy()
{
    m_busy = true;
    m_outcome = VnOutcome::Running;
}

void VnSNMPRequest2Controls::BecomeIdle()
{
    m_busy = false;
    // A stop lasts until the walk has ended.
    m_stopWalk = false;
}

void VnSNMPRequest2Controls::AbandonOperation()
{
    BecomeIdle();
    // Left by an exception: the operation failed; left because nothing
    // could be sent (a disabled request): it did not happen.
    if (m_outcome == VnOutcome::Running) m_outcome = std::uncaught_exceptions() > 0 ? VnOutcome::Failed : VnOutcome::None;
}

namespace {

// Leaves the binding idle when an operation that made it busy is left by an
// exception; Release() keeps it busy (an asynchronous request went out).
template <class Binding>
class IdleOnExit {
public:
    explicit IdleOnExit(Binding& binding, void (Binding::*idle)()) : m_binding(&binding), m_idle(idle) {}
    ~IdleOnExit()
    {
        if (m_binding) (m_binding->*m_idle)();
    }
    void Release() { m_binding = nullptr; }
    IdleOnExit(const IdleOnExit&) = delete;
    IdleOnExit& operator=(const IdleOnExit&) = delete;

private:
    Binding* m_binding;
    void (Binding::*m_idle)();
};

}  // namespace

// ---- refresh ---------------------------------------------------------------

void VnSNMPRequest2Controls::ShowOneRow()
{
    if (request.PassesRowFilter()) {
        ShowRow();
        ++rowCount;
    }
}

void VnSNMPRequest2Controls::Refresh()
{
    if (m_busy || m_refreshHolds > 0) return;  // a walk is running on this var list, or a dialog holds it
    m_lastOperation = VnOperation::Refresh;
    BeforeRefresh();
    rowCount = 0;
    BecomeBusy();
    IdleOnExit<VnSNMPRequest2Controls> idle(*this, &VnSNMPRequest2Controls::AbandonOperation);
    if (!m_async) {
        if (!request.varList.IsTable()) {
            request.Fetch(true);
            ShowOneRow();
        } else {
            bool more = request.Fetch(true);
            while (more) {
                ShowOneRow();
                more = request.Fetch(false);
            }
        }
        AfterRefresh();
        BecomeIdle();
        idle.Release();
        Succeeded(VnOperation::Refresh);
        return;
    }
    if (!request.IsEnabled()) return;
    if (request.FetchAsync(&VnSNMPRequest2Controls::RefreshCompletion, this, true)) idle.Release();
}

void VnSNMPRequest2Controls::RefreshCompletion(void* context, const VnSNMPError& error, VnSNMPVarList&)
{
    static_cast<VnSNMPRequest2Controls*>(context)->RunCompletion(&VnSNMPRequest2Controls::OnRefreshAnswer,
                                                                 &VnSNMPRequest2Controls::OnRefreshError, error);
}

void VnSNMPRequest2Controls::RunCompletion(void (VnSNMPRequest2Controls::*answer)(const VnSNMPError&),
                                           void (VnSNMPRequest2Controls::*onError)(const VnSNMPError&),
                                           const VnSNMPError& error)
{
    if (m_dying) return;
    const std::shared_ptr<bool> alive = m_alive;
    m_inCompletion = true;
    // Nothing a subclass raises may reach the event pump: a row it could not
    // show ends the operation as its error.
    try {
        (this->*answer)(error);
    } catch (const VnException& e) {
        if (*alive) {
            BecomeIdle();
            (this->*onError)(ErrorFrom(e));
        }
    } catch (const std::exception& e) {
        if (*alive) {
            BecomeIdle();
            VnSNMPError failure;
            failure.code = EngineErrorCode(VnErrUnknown);
            failure.message = e.what();
            (this->*onError)(failure);
        }
    }
    if (*alive) m_inCompletion = false;
}

void VnSNMPRequest2Controls::OnRefreshAnswer(const VnSNMPError& error)
{
    if (error.code != 0) {
        BecomeIdle();
        OnRefreshError(error);
        return;
    }
    if (!request.varList.IsTable()) {
        ShowOneRow();
        FinishRefresh();
        return;
    }
    if (error.done) {
        FinishRefresh();
        return;
    }
    ShowOneRow();
    if (!request.IsEnabled() || m_stopWalk) {
        FinishRefresh();
        return;
    }
    try {
        if (!request.FetchAsync(&VnSNMPRequest2Controls::RefreshCompletion, this, false)) FinishRefresh();
    } catch (const VnException& e) {
        BecomeIdle();
        ReportError(VnOperation::Refresh, e.Message());
    }
}

void VnSNMPRequest2Controls::FinishRefresh()
{
    AfterRefresh();
    BecomeIdle();
    Succeeded(VnOperation::Refresh);
}

// ---- stopping ----------------------------------------------------------------

bool VnSNMPRequest2Controls::StopAndWait(int timeoutMs)
{
    request.SetEnabled(false);
    if (!m_busy) return true;
    return WaitWhileProcessing([this] { return !m_busy; }, timeoutMs > 0 ? timeoutMs : request.TimeLimitMs());
}

bool VnSNMPRequest2Controls::StopWalk(int timeoutMs)
{
    if (!m_busy) return true;
    m_stopWalk = true;
    return WaitWhileProcessing([this] { return !m_busy; }, timeoutMs > 0 ? timeoutMs : request.TimeLimitMs());
}

// ---- set ---------------------------------------------------------------------

void VnSNMPRequest2Controls::Set(bool refreshAfter, bool collect, const std::string& indexList,
                                 const std::vector<std::string>* valueSource)
{
    m_lastOperation = VnOperation::Set;
    // A running walk would keep writing rows into the var list that the SET
    // is about to be built from: stop it first.
    if (!StopWalk()) RaiseEngineError(VnErrUnknown);
    refreshAfterSet = refreshAfter;
    BeforeSet();
    if (collect) CollectValues();
    BecomeBusy();
    IdleOnExit<VnSNMPRequest2Controls> idle(*this, &VnSNMPRequest2Controls::AbandonOperation);
    if (!m_async) {
        request.SetValues(false, indexList, valueSource);
        AfterSet();
        BecomeIdle();
        idle.Release();
        Succeeded(VnOperation::Set);
        if (request.varList.IsTable() && refreshAfterSet) Refresh();
        return;
    }
    if (!request.IsEnabled()) return;
    if (request.SetValuesAsync(&VnSNMPRequest2Controls::SetCompletion, this, false, indexList, valueSource))
        idle.Release();
}

void VnSNMPRequest2Controls::SetCompletion(void* context, const VnSNMPError& error, VnSNMPVarList&)
{
    static_cast<VnSNMPRequest2Controls*>(context)->RunCompletion(&VnSNMPRequest2Controls::OnSetAnswer,
                                                                 &VnSNMPRequest2Controls::OnSetError, error);
}

void VnSNMPRequest2Controls::OnSetAnswer(const VnSNMPError& error)
{
    if (error.code != 0) {
        BecomeIdle();
        OnSetError(error);
        return;
    }
    AfterSet();
    BecomeIdle();
    Succeeded(VnOperation::Set);
    if (request.varList.IsTable() && refreshAfterSet) Refresh();
}
