#include "VnSNMPRequest2Controls.h"
#include "VnFailureCount.h"

#include "SnmpSession.h"
#include "VnConstants.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "SessionSettings.h"
#include "TScopeExit.h"
#include "TypedText.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTime>
#include <QTimer>

#include <algorithm>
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

// The read-back after a SET that timed out: its own request (a GET of the
// sent instances), the variables still to be confirmed and the attempts.
struct VnSNMPRequest2Controls::ReadBack {
    VnSNMPRequest request;
    ReadBackPolicy policy;
    std::vector<VnSentVar> pending;  // sent by SETs that timed out, not yet confirmed
    std::vector<VnSentVar> asked;    // what the outstanding GET asks for
    QTimer timer;
    int attempt = 0;  // attempts that ended without an answer
    bool running = false;
    bool outstanding = false;  // a GET of this read-back is in flight
    bool restart = false;      // `pending` changed while it was
    VnReadBackVerdict last;
};

VnSNMPRequest2Controls::VnSNMPRequest2Controls(QWidget* ownerWindow)
    : owner(ownerWindow), m_alive(std::make_shared<bool>(true)), m_readBack(std::make_unique<ReadBack>())
{
    request.bulkRows = kWalkBulkRows;
    m_readBack->timer.setSingleShot(true);
    QObject::connect(&m_readBack->timer, &QTimer::timeout, [this] { ReadBackAttempt(); });
}

VnSNMPRequest2Controls::~VnSNMPRequest2Controls()
{
    // Completions that arrive while the request below waits for its replies
    // must not reach a half-destroyed binding.
    m_state = VnBindingState::Dying;
    *m_alive = false;
    request.SetEnabled(false);
    m_readBack->timer.stop();
    m_readBack->request.SetEnabled(false);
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

namespace {
int g_failures = 0;  // GUI thread only
}  // namespace

int VnFailureCount()
{
    return g_failures;
}

void VnSNMPRequest2Controls::ShowStatus(VnOperation operation, const std::string& text, bool error)
{
    if (error) ++g_failures;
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
    ++g_failures;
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
    ReportError(VnOperation::Refresh, m_errorText ? m_errorText(error.code, error.message) : error.message);
}

void VnSNMPRequest2Controls::OnSetError(const VnSNMPError& error)
{
    ReportError(VnOperation::Set, m_errorText ? m_errorText(error.code, error.message) : error.message);
}

std::string AllValuesMissingError(const VnSNMPRequest& request)
{
    const VnSNMPVarList& list = request.varList;
    if (list.IsTable()) return {};
    std::string names;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.IsFetched(i)) continue;
        if (!request.LacksValue(i)) return {};
        if (!names.empty()) names += ", ";
        names += list.Entry(i).label;
    }
    if (names.empty()) return {};
    return Text(VnCatalogue::Snmp, 1) + " (" + names + ")";
}

// ---- busy -------------------------------------------------------------------

void VnSNMPRequest2Controls::BecomeBusy()
{
    m_state = VnBindingState::Busy;
    m_outcome = VnOutcome::Running;
}

void VnSNMPRequest2Controls::BecomeIdle()
{
    // A stop lasts until the walk has ended; a dying binding stays dying.
    if (m_state != VnBindingState::Dying) m_state = VnBindingState::Idle;
}

void VnSNMPRequest2Controls::AbandonOperation()
{
    BecomeIdle();
    // Left by an exception: the operation failed; left because nothing
    // could be sent (a disabled request): it did not happen.
    if (m_outcome == VnOutcome::Running)
        m_outcome = std::uncaught_exceptions() > 0 ? VnOutcome::Failed : VnOutcome::None;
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
    if (IsBusy() || m_refreshHolds > 0) return;  // a walk is running on this var list, or a dialog holds it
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
        ReadEnded();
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
    if (m_state == VnBindingState::Dying) return;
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
    if (!request.IsEnabled() || m_state == VnBindingState::StoppingWalk) {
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
    ReadEnded();
}

void VnSNMPRequest2Controls::ReadEnded()
{
    const std::string missing = m_missingIsError ? AllValuesMissingError(request) : std::string();
    if (missing.empty()) {
        Succeeded(VnOperation::Refresh);
        return;
    }
    VnSNMPError error;
    error.code = VnCode::NoSuchName;
    error.message = missing;
    OnRefreshError(error);
}

// ---- stopping ----------------------------------------------------------------

bool VnSNMPRequest2Controls::StopAndWait(int timeoutMs)
{
    request.SetEnabled(false);
    if (!IsBusy()) return true;
    return WaitWhileProcessing([this] { return !IsBusy(); }, timeoutMs > 0 ? timeoutMs : request.TimeLimitMs());
}

bool VnSNMPRequest2Controls::StopWalk(int timeoutMs)
{
    if (!IsBusy()) return true;
    m_state = VnBindingState::StoppingWalk;
    return WaitWhileProcessing([this] { return !IsBusy(); }, timeoutMs > 0 ? timeoutMs : request.TimeLimitMs());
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
        try {
            request.SetValues(false, indexList, valueSource);
        } catch (const VnException& e) {
            if (e.Code() == VnCode::Timeout) ReadBackAfterTimeOut();
            throw;
        }
        ReadBackConfirmedBySet();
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

bool SendsAnyVariable(const VnSNMPVarList& list)
{
    const int firstSent = list.IsTable() ? list.keyCount : 0;
    for (int i = firstSent; i < list.Count(); ++i) {
        if (list.IsSettable(i)) return true;
    }
    return false;
}

VnSendResult VnSNMPRequest2Controls::Send(const VnSendPlan& plan)
{
    // A walk still running would write its rows into the var list the SET
    // is built from: it stops before anything is left out or collected.
    if (!StopWalk()) return {VnSendOutcome::Failed, Text(VnCatalogue::VnSnmp, VnErrUnknown)};
    VnSNMPVarList& list = request.varList;
    std::vector<std::pair<int, int32_t>> saved;
    for (int i : plan.leaveOut) {
        if (i < 0 || i >= list.Count()) continue;
        saved.emplace_back(i, list.Entry(i).flags);
        list.Entry(i).flags |= VnFlag::Excluded;
    }
    const TScopeExit restore([&] {
        for (const auto& [i, flags] : saved)
            if (i < request.varList.Count()) request.varList.Entry(i).flags = flags;
    });
    // An empty SET would be answered without error and read as done.
    if (!SendsAnyVariable(list)) return {VnSendOutcome::NothingToSend, {}};
    if (plan.rowStatusBox && !plan.rowStatus.empty())
        plan.rowStatusBox->setCurrentIndex(plan.rowStatusBox->findText(QString::fromStdString(plan.rowStatus)));
    std::optional<BlockingScope> blocking;
    if (plan.blocking) blocking.emplace(*this);
    try {
        Set(plan.after == VnAfterSend::RefreshTable, plan.collect);
    } catch (const VnInputRejected& e) {
        return {VnSendOutcome::Rejected, e.Message()};
    } catch (const VnException& e) {
        return {VnSendOutcome::Failed, e.Message()};
    }
    // An asynchronous SET's outcome comes with its answer (LastOutcome);
    // a blocking one that did not raise was taken.
    if (m_async) return {VnSendOutcome::Started, {}};
    if (m_outcome != VnOutcome::Done) return {VnSendOutcome::Failed, {}};
    if (plan.after == VnAfterSend::Refresh) {
        try {
            Refresh();
        } catch (const VnException& e) {
            ReportError(VnOperation::Refresh, e.Message());
        }
    }
    return {};
}

void VnSNMPRequest2Controls::AssignVarList(const VnSNMPVarList& list)
{
    request.varList.Assign(list);
}

void VnSNMPRequest2Controls::Configure(const VnRequestSettings& settings)
{
    if (settings.session) {
        request.device = settings.session->device;
        request.scope = settings.session->scope;
        request.security = settings.session->security;
        request.timeout = settings.session->timeout;
    }
    if (settings.timeout) request.timeout = *settings.timeout;
    if (settings.retries) request.retries = *settings.retries;
    if (settings.version) request.security.version = *settings.version;
    if (settings.bulkRows) request.bulkRows = *settings.bulkRows;
    if (settings.instanceSuffix) request.varList.instanceSuffix = *settings.instanceSuffix;
    if (settings.caption) request.varList.caption = *settings.caption;
}

namespace {

void SetFlag(VnSNMPVarList& list, int entry, int32_t flag, bool on)
{
    if (entry < 0 || entry >= list.Count()) return;
    int32_t& flags = list.Entry(entry).flags;
    if (on)
        flags |= flag;
    else
        flags &= ~flag;
}

}  // namespace

void VnSNMPRequest2Controls::SetLeftOut(int entry, bool leftOut)
{
    SetFlag(request.varList, entry, VnFlag::Excluded, leftOut);
}

void VnSNMPRequest2Controls::SetHidden(int entry, bool hidden)
{
    SetFlag(request.varList, entry, VnFlag::Hidden, hidden);
}

void VnSNMPRequest2Controls::SetValueText(int entry, const std::string& text)
{
    if (entry >= 0 && entry < request.varList.Count()) request.varList.Entry(entry).value = text;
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
        if (error.code == VnCode::Timeout) ReadBackAfterTimeOut();
        return;
    }
    ReadBackConfirmedBySet();
    AfterSet();
    BecomeIdle();
    Succeeded(VnOperation::Set);
    if (request.varList.IsTable() && refreshAfterSet) Refresh();
}

// ---- reading back after a time-out ---------------------------------------------

void VnSNMPRequest2Controls::SetReadBackPolicy(ReadBackPolicy policy)
{
    policy.attempts = std::max(1, policy.attempts);
    policy.pauseMs = std::max(0, policy.pauseMs);
    m_readBack->policy = policy;
}

VnSNMPRequest2Controls::ReadBackPolicy VnSNMPRequest2Controls::GetReadBackPolicy() const
{
    return m_readBack->policy;
}

bool VnSNMPRequest2Controls::ReadBackRunning() const
{
    return m_readBack->running;
}

int VnSNMPRequest2Controls::ReadBackBoundMs() const
{
    // Each attempt lasts at most as long as one request of the binding's own;
    // a restart (a further time-out) starts the count again.
    const ReadBackPolicy& p = m_readBack->policy;
    return p.attempts * request.TimeLimitMs() + (p.attempts - 1) * p.pauseMs;
}

const VnReadBackVerdict& VnSNMPRequest2Controls::LastReadBack() const
{
    return m_readBack->last;
}

void VnSNMPRequest2Controls::ReadBackAfterTimeOut()
{
    ReadBack& rb = *m_readBack;
    // A later SET of the same variable replaces what an earlier one sent.
    for (const VnSentVar& sent : request.LastSent()) {
        auto same =
            std::find_if(rb.pending.begin(), rb.pending.end(), [&](const VnSentVar& p) { return p.oid == sent.oid; });
        if (same != rb.pending.end())
            *same = sent;
        else
            rb.pending.push_back(sent);
    }
    if (rb.pending.empty()) return;
    rb.running = true;
    rb.attempt = 0;
    if (rb.outstanding) {
        rb.restart = true;  // the answer on its way asks for too little
        return;
    }
    // The first attempt goes out from the event loop: the caller reports
    // the time-out first.
    rb.timer.start(0);
}

void VnSNMPRequest2Controls::ReadBackConfirmedBySet()
{
    ReadBack& rb = *m_readBack;
    if (!rb.running) return;
    // The device answered for what this SET sent: that is known now.
    for (const VnSentVar& sent : request.LastSent())
        std::erase_if(rb.pending, [&](const VnSentVar& p) { return p.oid == sent.oid; });
    if (!rb.pending.empty()) return;
    rb.running = false;
    rb.timer.stop();
    rb.restart = false;  // an answer still on its way is dropped
}

void VnSNMPRequest2Controls::ReadBackAttempt()
{
    ReadBack& rb = *m_readBack;
    if (m_state == VnBindingState::Dying || !rb.running) return;
    // A window that lets go of its request (a page hidden, a window that
    // closes) ends the read-back silently.
    if (!request.IsEnabled()) {
        rb.running = false;
        rb.pending.clear();
        return;
    }
    VnSNMPRequest& get = rb.request;
    get.device = request.device;
    get.scope = request.scope;
    get.security = request.security;
    get.timeout = request.timeout;
    get.retries = request.retries;
    get.useGetNext = false;
    // One entry per sent instance, read with the type and option list it
    // was sent with, so that both sides are texts of the same codec.
    std::vector<VnSNMPVarDef> defs;
    defs.reserve(rb.pending.size() + 1);
    for (const VnSentVar& sent : rb.pending)
        defs.push_back({sent.oid.c_str(), sent.label.c_str(), sent.type, VnFlag::Read, sent.options, nullptr, nullptr,
                        nullptr, nullptr, nullptr});
    defs.push_back({});
    get.varList = VnSNMPVarList(defs.data(), VnKind::MVT_SV, 0);
    rb.asked = rb.pending;
    rb.restart = false;
    try {
        rb.outstanding = get.FetchAsync(&VnSNMPRequest2Controls::ReadBackCompletion, this, true);
    } catch (const VnException& e) {
        rb.outstanding = false;
        VnSNMPError error;
        error.code = e.Code();
        error.message = e.Message();
        OnReadBackAnswer(error);
        return;
    }
    if (!rb.outstanding) {
        rb.running = false;
        rb.pending.clear();
    }
}

void VnSNMPRequest2Controls::ReadBackCompletion(void* context, const VnSNMPError& error, VnSNMPVarList&)
{
    auto* self = static_cast<VnSNMPRequest2Controls*>(context);
    if (self->m_state == VnBindingState::Dying) return;
    self->m_readBack->outstanding = false;
    self->OnReadBackAnswer(error);
}

void VnSNMPRequest2Controls::OnReadBackAnswer(const VnSNMPError& error)
{
    ReadBack& rb = *m_readBack;
    if (!rb.running) return;  // a SET the device took confirmed everything meanwhile
    if (rb.restart) {
        ReadBackAttempt();
        return;
    }
    if (error.code == VnCode::Timeout) {
        // The agent is still silent: try again after a pause, within the bound.
        if (++rb.attempt < rb.policy.attempts) {
            rb.timer.start(rb.policy.pauseMs);
            return;
        }
        FinishReadBack(JudgeReadBack({}, false));
        return;
    }
    if (error.code != 0) {
        // The agent answered but would not say (an SNMPv1 noSuchName, an
        // error status): nothing to compare.
        FinishReadBack(JudgeReadBack({}, false));
        return;
    }
    const VnSNMPVarList& list = rb.request.varList;
    std::vector<VnReadBackVar> vars;
    for (size_t k = 0; k < rb.asked.size() && static_cast<int>(k) < list.Count(); ++k) {
        const VnSentVar& sent = rb.asked[k];
        const std::string& value = list.Entry(static_cast<int>(k)).value;
        VnReadBackVar var;
        var.label = sent.label;
        var.sent = sent.text;
        // No such instance reads as the null text (the empty text for a
        // DisplayString, which is also a value and is kept as one).
        if (value != kNullText) var.read = value;
        var.role = RowRoleOf(sent.options, sent.text);
        vars.push_back(std::move(var));
    }
    FinishReadBack(JudgeReadBack(vars, true));
}

void VnSNMPRequest2Controls::FinishReadBack(VnReadBackVerdict verdict)
{
    ReadBack& rb = *m_readBack;
    rb.running = false;
    rb.pending.clear();
    rb.asked.clear();
    rb.last = std::move(verdict);
    const bool failed = rb.last.outcome != VnReadBackOutcome::Applied;
    if (HasStatusSink())
        ShowStatus(VnOperation::Set, rb.last.text, failed);
    else
        PostMessage(owner, QString::fromStdString(ComposeStatus(VnOperation::Set, rb.last.text, TimeOfDayText())));
}
