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
    request.enabled = false;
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

std::string VnSNMPRequest2Controls::ComposeStatus(const std::string& text, const std::string& timeOfDay) const
{
    std::string line = Text(VnCatalogue::SnmpMsg, lastOperation == 1 ? 1 : 0);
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

void VnSNMPRequest2Controls::ShowStatus(const std::string& text)
{
    if (!HasStatusSink()) return;
    WriteStatus(QString::fromStdString(ComposeStatus(text, TimeOfDayText())));
}

void VnSNMPRequest2Controls::WriteStatus(const QString& line)
{
    if (m_memo) {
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

void VnSNMPRequest2Controls::ReportError(const std::string& text, bool fromCompletion)
{
    if (HasStatusSink()) {
        ShowStatus(text);
        return;
    }
    if (fromCompletion)
        PostMessage(owner, QString::fromStdString(text));
    else
        ShowMessage(owner, QString::fromStdString(text));
}

void VnSNMPRequest2Controls::OnRefreshError(const VnSNMPError& error)
{
    lastOperation = 0;
    ReportError(error.message, m_inCompletion);
}

void VnSNMPRequest2Controls::OnSetError(const VnSNMPError& error)
{
    lastOperation = 1;
    ReportError(error.message, m_inCompletion);
}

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
    if (busy) return;  // a walk is running on this var list
    lastOperation = 0;
    BeforeRefresh();
    rowCount = 0;
    busy = true;
    if (!asyncMode) {
        try {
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
        } catch (...) {
            busy = false;
            throw;
        }
        busy = false;
        if (HasStatusSink()) ShowStatus(Text(VnCatalogue::VnSnmp, 0));
        return;
    }
    if (!request.enabled) {
        busy = false;
        return;
    }
    try {
        if (!request.FetchAsync(&VnSNMPRequest2Controls::RefreshCompletion, this, true)) busy = false;
    } catch (...) {
        busy = false;
        throw;
    }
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
            busy = false;
            (this->*onError)(ErrorFrom(e));
        }
    } catch (const std::exception& e) {
        if (*alive) {
            busy = false;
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
        busy = false;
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
    if (!request.enabled) {
        FinishRefresh();
        return;
    }
    try {
        if (!request.FetchAsync(&VnSNMPRequest2Controls::RefreshCompletion, this, false)) FinishRefresh();
    } catch (const VnException& e) {
        busy = false;
        lastOperation = 0;
        ReportError(e.Message(), true);
    }
}

void VnSNMPRequest2Controls::FinishRefresh()
{
    AfterRefresh();
    busy = false;
    if (HasStatusSink()) {
        lastOperation = 0;
        ShowStatus(Text(VnCatalogue::VnSnmp, 0));
    }
}

// ---- set ---------------------------------------------------------------------

int VnSNMPRequest2Controls::RequestTimeLimitMs() const
{
    // Time-out in hundredths of a second, once per try, plus a margin.
    return request.timeout * 10 * (request.retries + 1) + 1000;
}

bool VnSNMPRequest2Controls::StopAndWait(int timeoutMs)
{
    request.enabled = false;
    if (!busy) return true;
    const int limit = timeoutMs > 0 ? timeoutMs : RequestTimeLimitMs();
    return WaitWhileProcessing([this] { return !busy; }, limit);
}

void VnSNMPRequest2Controls::StopRunningWalk()
{
    if (!busy) return;
    const bool wasEnabled = request.enabled;
    const bool idle = StopAndWait();
    request.enabled = wasEnabled;
    if (!idle) RaiseEngineError(VnErrUnknown);
}

void VnSNMPRequest2Controls::Set(bool refreshAfter, bool collect, const std::string& indexList,
                                 const std::vector<std::string>* valueSource)
{
    // A running walk would keep writing rows into the var list that the SET
    // is about to be built from: stop it first.
    StopRunningWalk();
    lastOperation = 1;
    refreshAfterSet = refreshAfter;
    BeforeSet();
    if (collect) CollectValues();
    busy = true;
    if (!asyncMode) {
        try {
            request.SetValues(false, indexList, valueSource);
            AfterSet();
        } catch (...) {
            busy = false;
            throw;
        }
        busy = false;
        if (HasStatusSink()) ShowStatus(Text(VnCatalogue::VnSnmp, 0));
        if (request.varList.IsTable() && refreshAfterSet) Refresh();
        return;
    }
    if (!request.enabled) {
        busy = false;
        return;
    }
    try {
        if (!request.SetValuesAsync(&VnSNMPRequest2Controls::SetCompletion, this, false, indexList, valueSource))
            busy = false;
    } catch (...) {
        busy = false;
        throw;
    }
}

void VnSNMPRequest2Controls::SetCompletion(void* context, const VnSNMPError& error, VnSNMPVarList&)
{
    static_cast<VnSNMPRequest2Controls*>(context)->RunCompletion(&VnSNMPRequest2Controls::OnSetAnswer,
                                                                 &VnSNMPRequest2Controls::OnSetError, error);
}

void VnSNMPRequest2Controls::OnSetAnswer(const VnSNMPError& error)
{
    if (error.code != 0) {
        busy = false;
        OnSetError(error);
        return;
    }
    AfterSet();
    busy = false;
    lastOperation = 1;
    if (HasStatusSink()) ShowStatus(Text(VnCatalogue::VnSnmp, 0));
    if (request.varList.IsTable() && refreshAfterSet) Refresh();
}
