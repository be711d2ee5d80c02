#pragma once
// The base of every binding between one var list and controls. It owns one
// request, runs Refresh (GET of a scalar var list, GET-NEXT walk of a table)
// and Set (one SET), blocking or asynchronously, hands each received row to
// its subclass (ShowRow) and reports each outcome as one status line in a
// memo, a status bar or one status-bar panel, else in a message box.
//
// Contract beyond the obvious:
// - `busy` is true while a request of this binding is outstanding. Refresh
//   while busy does nothing (two walks over one var list would interleave
//   their rows). Set while busy first stops the running walk (bounded wait),
//   so the user's SET is never lost and never mixes with a walk. A caller
//   that fills the var list itself before Set (collect false) stops the walk
//   first (StopRunningWalk), or the walk's next row overwrites what it filled.
// - Blocking operations and errors while starting a request raise
//   VnException with `busy` already false. Asynchronous outcomes arrive in
//   the completions on the GUI thread; an exception thrown by a subclass
//   there is reported as a refresh or set error, never carried into the
//   event pump.
// - A message box that a completion opens is posted: it shows after the
//   completion has returned, so it never holds up other replies.
// - Destroying a binding disables its request and waits (bounded) for the
//   outstanding reply; completions that arrive meanwhile are dropped.

#include "VnCatalogue.h"
#include "VnSNMPRequest.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;
class VnStatusBar;

class VnSNMPRequest2Controls {
public:
    explicit VnSNMPRequest2Controls(QWidget* owner);
    virtual ~VnSNMPRequest2Controls();
    VnSNMPRequest2Controls(const VnSNMPRequest2Controls&) = delete;
    VnSNMPRequest2Controls& operator=(const VnSNMPRequest2Controls&) = delete;

    // ---- the eight operations a subclass may replace, in slot order ----
    virtual void BeforeRefresh() {}
    virtual void BeforeSet() {}
    virtual void ShowRow() = 0;
    virtual void CollectValues() {}
    virtual void OnRefreshError(const VnSNMPError& error);
    virtual void OnSetError(const VnSNMPError& error);
    virtual void AfterRefresh() {}
    virtual void AfterSet() {}

    // ---- status sinks: the last call wins ----
    void SetStatusSink(QPlainTextEdit* memo);   // each line appended
    void SetStatusSink(VnStatusBar* bar);       // the bar's simple text
    void SetStatusSink(VnStatusBar* bar, int panel);
    void SetStatusSink(QLabel* panel);          // a panel shown as a label
    bool HasStatusSink() const;

    // Composes the status line around `text` from the template of
    // lastOperation and writes it to the sink; nothing without a sink.
    void ShowStatus(const std::string& text);
    // The status line ShowStatus would write at the given time of day.
    std::string ComposeStatus(const std::string& text, const std::string& timeOfDay) const;
    // "hh:nn:ss AM" of the local time: 12-hour clock, the locale's designator.
    static std::string TimeOfDayText();

    void Refresh();
    void Set(bool refreshAfter, bool collect, const std::string& indexList = {},
             const std::vector<std::string>* valueSource = nullptr);

    // Clears the request's enabled flag and waits, delivering replies, until
    // the binding is idle or timeoutMs has passed (0: long enough for one
    // request with all its retries). Leaves the request disabled. Returns
    // whether the binding is idle.
    bool StopAndWait(int timeoutMs = 0);
    // Stops a running walk (bounded wait) and leaves `enabled` as it was;
    // raises when the walk does not end in time. Nothing when idle.
    void StopRunningWalk();
    // How long one request can take with its retries, in milliseconds.
    int RequestTimeLimitMs() const;

    QWidget* Owner() const { return owner; }

    // ---- fields ----
    VnSNMPRequest request;
    bool asyncMode = true;
    bool busy = false;
    QPointer<QWidget> owner;
    int32_t rowCount = 0;
    int32_t lastOperation = 0;   // 0 refresh, 1 set
    bool refreshAfterSet = true;

protected:
    // Shows `text` as the error of a failed step: to the status line when a
    // sink is set, else in a message box (posted when inside a completion).
    void ReportError(const std::string& text, bool fromCompletion);
    void ShowOneRow();

private:
    static void RefreshCompletion(void* context, const VnSNMPError& error, VnSNMPVarList& list);
    static void SetCompletion(void* context, const VnSNMPError& error, VnSNMPVarList& list);
    // Runs a completion's answer, and its error handler for what the answer raises.
    void RunCompletion(void (VnSNMPRequest2Controls::*answer)(const VnSNMPError&),
                       void (VnSNMPRequest2Controls::*onError)(const VnSNMPError&), const VnSNMPError& error);
    void OnRefreshAnswer(const VnSNMPError& error);
    void OnSetAnswer(const VnSNMPError& error);
    void FinishRefresh();
    void WriteStatus(const QString& line);

    QPointer<QPlainTextEdit> m_memo;
    QPointer<VnStatusBar> m_bar;
    QPointer<QLabel> m_label;
    int m_panel = -1;
    bool m_dying = false;
    bool m_inCompletion = false;
    std::shared_ptr<bool> m_alive;
};
