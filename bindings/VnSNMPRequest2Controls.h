#pragma once
// The base of every binding between one var list and controls. It owns one
// request, runs Refresh (GET of a scalar var list, walk of a table: GET-BULK
// where the session allows it, else GET-NEXT) and Set (one SET), blocking or
// asynchronously, hands each received row to its subclass (ShowRow) and
// reports each outcome as one status line in a memo, a status bar or one
// status-bar panel, else in a message box.
//
// Contract beyond the obvious:
// - The binding owns its request protocol; callers ask, they never set its
//   state by hand. It is busy while a request of its own is outstanding.
//   Refresh while busy does nothing (two walks over one var list would
//   interleave their rows). Set while busy first stops the running walk
//   (bounded wait), so the user's SET is never lost and never mixes with a
//   walk. A caller that fills the var list itself before Set (collect
//   false) stops the walk first (StopWalk), or the walk's next row
//   overwrites what it filled.
// - A stopped walk sends no further step: the stop lasts until the binding
//   is idle, whatever the wait's bound, so a reply that comes late ends the
//   walk instead of continuing it under a dialog.
// - HoldRefresh() makes Refresh do nothing while the hold lives (a row
//   dialog is open over the list the walk would clear).
// - Blocking operations and errors while starting a request raise
//   VnException and leave the binding idle. Asynchronous outcomes arrive in
//   the completions on the GUI thread; an exception thrown by a subclass
//   there is reported as a refresh or set error, never carried into the
//   event pump.
// - Every outcome is remembered (LastOutcome): a window closes a row dialog
//   or reports a write as done only when the device took it.
// - A message box that a completion opens is posted: it shows after the
//   completion has returned, so it never holds up other replies.
// - Destroying a binding disables its request and waits (bounded) for the
//   outstanding reply; completions that arrive meanwhile are dropped.
// - A SET that timed out may still have been applied (a slow or paused
//   agent takes it later, or its answer was lost). It is reported as the
//   failure it is at once; then the binding reads the sent variables back
//   by itself, asynchronously (the window and its input stay free), a few
//   attempts a pause apart (ReadBackPolicy), and writes to the status line
//   whether the switch holds the new values, the old ones or some of each,
//   or that it could not be confirmed (SetReadBack.h). A further SET that
//   times out adds its variables to the running read-back; one the device
//   took drops its variables from it. The SET's outcome stays Failed.

#include "SetReadBack.h"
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

// Which of the two operations a status line reports.
enum class VnOperation { Refresh, Set };

// How the last operation of a binding ended.
enum class VnOutcome { None, Running, Done, Failed };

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
    void SetStatusSink(QPlainTextEdit* memo);  // each line appended
    void SetStatusSink(VnStatusBar* bar);      // the bar's simple text
    void SetStatusSink(VnStatusBar* bar, int panel);
    void SetStatusSink(QLabel* panel);  // a panel shown as a label
    bool HasStatusSink() const;

    // Composes the status line of `operation` around `text` and writes it
    // to the sink; nothing without a sink. `error` marks a failure's line.
    void ShowStatus(VnOperation operation, const std::string& text, bool error = false);
    // Reports a failure of `operation`: to the status line when a sink is
    // set, else in a message box (posted when inside a completion). The
    // operation's outcome becomes Failed.
    void ReportError(VnOperation operation, const std::string& text);
    // The status line ShowStatus would write at the given time of day.
    std::string ComposeStatus(VnOperation operation, const std::string& text, const std::string& timeOfDay) const;
    // "hh:nn:ss AM" of the local time: 12-hour clock, the locale's designator.
    static std::string TimeOfDayText();

    void Refresh();
    void Set(bool refreshAfter, bool collect, const std::string& indexList = {},
             const std::vector<std::string>* valueSource = nullptr);

    // ---- state ----
    bool IsBusy() const { return m_busy; }
    bool IsAsync() const { return m_async; }
    // The mode of every later operation (true: asynchronous, the default).
    void SetAsync(bool async) { m_async = async; }
    VnOperation LastOperation() const { return m_lastOperation; }
    VnOutcome LastOutcome() const { return m_outcome; }
    // The text of the last failure, empty after a success.
    const std::string& LastError() const { return m_lastError; }
    // Whether the request may send (the owner's switch: a page that is not
    // shown, a window that closes).
    bool IsEnabled() const { return request.IsEnabled(); }
    void SetEnabled(bool enabled) { request.SetEnabled(enabled); }

    // While the returned object lives, the binding is blocking; the mode it
    // had is put back afterwards, however the scope is left.
    class BlockingScope {
    public:
        explicit BlockingScope(VnSNMPRequest2Controls& binding) : m_binding(&binding), m_was(binding.m_async)
        {
            binding.m_async = false;
        }
        ~BlockingScope() { m_binding->m_async = m_was; }
        BlockingScope(const BlockingScope&) = delete;
        BlockingScope& operator=(const BlockingScope&) = delete;

    private:
        VnSNMPRequest2Controls* m_binding;
        bool m_was;
    };
    [[nodiscard]] BlockingScope Blocking() { return BlockingScope(*this); }

    // While the returned object lives, Refresh does nothing (and says so
    // with false from RefreshHeld); holds nest.
    class RefreshHold {
    public:
        explicit RefreshHold(VnSNMPRequest2Controls& binding) : m_alive(binding.m_alive), m_binding(&binding)
        {
            ++binding.m_refreshHolds;
        }
        ~RefreshHold()
        {
            if (*m_alive) --m_binding->m_refreshHolds;
        }
        RefreshHold(const RefreshHold&) = delete;
        RefreshHold& operator=(const RefreshHold&) = delete;

    private:
        std::shared_ptr<bool> m_alive;
        VnSNMPRequest2Controls* m_binding;
    };
    [[nodiscard]] RefreshHold HoldRefresh() { return RefreshHold(*this); }
    bool RefreshHeld() const { return m_refreshHolds > 0; }

    // Disables the request (the owner lets go of it) and waits, delivering
    // replies, until the binding is idle or timeoutMs has passed (0: the
    // request's own time limit). Returns whether the binding is idle.
    bool StopAndWait(int timeoutMs = 0);
    // Stops a running walk: it sends no further step, and the wait,
    // delivering replies, lasts until the binding is idle or timeoutMs has
    // passed (0: the request's own time limit). The request stays enabled.
    // Returns whether the binding is idle; nothing when it is idle already.
    bool StopWalk(int timeoutMs = 0);

    // ---- reading back after a time-out ----
    struct ReadBackPolicy {
        int attempts = 4;    // GETs at most, each with the request's time-out and retries
        int pauseMs = 1000;  // between one attempt's time-out and the next attempt
    };
    void SetReadBackPolicy(ReadBackPolicy policy);
    ReadBackPolicy GetReadBackPolicy() const;
    // Whether a read-back is under way (it has not yet written its verdict).
    bool ReadBackRunning() const;
    // The longest a read-back runs, from the time-out to its status line.
    int ReadBackBoundMs() const;
    // The verdict of the last read-back that ended (an empty text before any).
    const VnReadBackVerdict& LastReadBack() const;

    QWidget* Owner() const { return owner; }

    // Rows a table walk asks for in one GET-BULK where the session allows it
    // (SNMPv2c, SNMPv3): a walk over a slow link takes one round trip for
    // many rows, and delivers the same rows a GET-NEXT walk would.
    static constexpr int32_t kWalkBulkRows = 50;

    // ---- fields ----
    VnSNMPRequest request;
    QPointer<QWidget> owner;
    int32_t rowCount = 0;
    bool refreshAfterSet = true;

protected:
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
    void WriteStatus(const QString& line, bool error);
    void BecomeBusy();
    void BecomeIdle();
    void AbandonOperation();
    void Succeeded(VnOperation operation);
    // Read-back: a SET timed out, a SET was taken, one attempt, its answer.
    void ReadBackAfterTimeOut();
    void ReadBackConfirmedBySet();
    void ReadBackAttempt();
    static void ReadBackCompletion(void* context, const VnSNMPError& error, VnSNMPVarList& list);
    void OnReadBackAnswer(const VnSNMPError& error);
    void FinishReadBack(VnReadBackVerdict verdict);

    QPointer<QPlainTextEdit> m_memo;
    QPointer<VnStatusBar> m_bar;
    QPointer<QLabel> m_label;
    int m_panel = -1;
    bool m_busy = false;
    bool m_async = true;
    bool m_stopWalk = false;  // the running walk sends no further step
    int m_refreshHolds = 0;
    VnOperation m_lastOperation = VnOperation::Refresh;
    VnOutcome m_outcome = VnOutcome::None;
    std::string m_lastError;
    bool m_dying = false;
    bool m_inCompletion = false;
    std::shared_ptr<bool> m_alive;
    // Declared last: destroyed first, while the binding is still whole.
    struct ReadBack;
    std::unique_ptr<ReadBack> m_readBack;
};
