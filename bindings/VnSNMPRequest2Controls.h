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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;
class VnComboBox;
class VnStatusBar;
struct SessionSettings;

// The error of a read of a scalar var list whose every read variable the
// device answered without a value (noSuchObject, noSuchInstance, NULL): the
// catalogue's "Variable does not exist" naming the variables. Empty when
// some variable came with a value, or for a table.
std::string AllValuesMissingError(const VnSNMPRequest& request);

// Which of the two operations a status line reports.
enum class VnOperation { Refresh, Set };

// How the last operation of a binding ended.
enum class VnOutcome { None, Running, Done, Failed };

// Where a binding stands.
enum class VnBindingState {
    Idle,
    Busy,          // a request of its own is outstanding
    StoppingWalk,  // busy with a walk that sends no further step
    Dying,         // being destroyed: completions that still arrive are dropped
};

// The settings of a binding's request that a window or page chooses; what is
// not given stays as it was (the session's, when the binding was made).
struct VnRequestSettings {
    // The whole session (device, scope, security, time-out) first, when given.
    const SessionSettings* session = nullptr;
    std::optional<int32_t> timeout{};  // hundredths of a second
    std::optional<int32_t> retries{};
    std::optional<VnSnmpVersion> version{};
    // Rows per GET-BULK step of a table walk (SNMPv2c and v3); 0 walks with
    // GET-NEXT.
    std::optional<int32_t> bulkRows{};
    // Appended to every OID of a one-instance list (the instance it acts on).
    std::optional<std::string> instanceSuffix{};
    // The list's name in status lines.
    std::optional<std::string> caption{};
};

// What to do after a SET the device took.
enum class VnAfterSend {
    Nothing,
    RefreshTable,  // a table is read again (the binding's own re-read)
    Refresh,       // the list is read again, the left-out entries still left out
};

// One SET, as a plan the binding carries out (Send).
struct VnSendPlan {
    // Entries left out of this SET (and of the read after it); their flag
    // words come back as they were however the send ends.
    std::vector<int> leaveOut{};
    // The row status the SET writes, shown in its drop-down list before the
    // controls are read; nothing when the box is null or the label empty.
    VnComboBox* rowStatusBox = nullptr;
    std::string rowStatus{};
    // Whether the controls are read into the var list first.
    bool collect = true;
    // Blocking for this SET, whatever the binding's mode; otherwise the
    // binding's mode.
    bool blocking = false;
    VnAfterSend after = VnAfterSend::Nothing;
};

// What became of a send.
enum class VnSendOutcome {
    Done,           // the device took the SET (blocking)
    Started,        // an asynchronous SET is on its way; its answer comes later
    NothingToSend,  // every variable was left out: nothing was sent
    Rejected,       // a typed text is no value of its type: nothing was sent
    Failed,         // the SET failed, or could not start
};
struct VnSendResult {
    VnSendOutcome outcome = VnSendOutcome::Done;
    std::string error;  // Rejected: why the text was refused; Failed: the error
};

// True when a SET of the list would carry at least one variable: a table's
// key columns only address the row, so they do not count.
bool SendsAnyVariable(const VnSNMPVarList& list);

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
    // Carries out one SET as planned: leaves the plan's entries out, shows
    // its row status, sends (reading the controls first when asked), then
    // what the plan says after a SET the device took. A running walk is
    // stopped before anything is touched. Errors come back in the result;
    // the caller says which it shows where (a refused text in a box, a
    // failure as the Set status line).
    VnSendResult Send(const VnSendPlan& plan);

    // ---- the var list and the request's settings ----
    // The var list as it stands (values of the last read or of the controls).
    const VnSNMPVarList& VarList() const { return request.varList; }
    // Replaces the var list by a copy of `list`.
    void AssignVarList(const VnSNMPVarList& list);
    void Configure(const VnRequestSettings& settings);
    // Leaves an entry out of every request (and its display) until put back.
    void SetLeftOut(int entry, bool leftOut);
    // Keeps an entry from the list view's columns, or lets it back.
    void SetHidden(int entry, bool hidden);
    // Sets an entry's value text (what the next SET sends when the controls
    // are not read).
    void SetValueText(int entry, const std::string& text);
    // The SNMP version the request speaks.
    VnSnmpVersion SnmpVersion() const { return request.security.version; }
    // Rows shown by the last read.
    int32_t RowCount() const { return rowCount; }

    // ---- state ----
    VnBindingState State() const { return m_state; }
    bool IsBusy() const { return m_state == VnBindingState::Busy || m_state == VnBindingState::StoppingWalk; }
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

    // ---- how failures are reported ----
    // A read of a scalar var list that brought no variable a value is
    // reported as the failure AllValuesMissingError names (a page of a MIB
    // the device lacks), not as "Ok!".
    void SetMissingIsError(bool missingIsError) { m_missingIsError = missingIsError; }
    // Rewrites the text of a failed read or write before it is reported (a
    // window tells why its request may go unanswered); unset: as it is.
    using ErrorTextFn = std::function<std::string(int32_t code, const std::string& message)>;
    void SetErrorText(ErrorTextFn errorText) { m_errorText = std::move(errorText); }

    // Rows a table walk asks for in one GET-BULK where the session allows it
    // (SNMPv2c, SNMPv3): a walk over a slow link takes one round trip for
    // many rows, and delivers the same rows a GET-NEXT walk would.
    static constexpr int32_t kWalkBulkRows = 50;

protected:
    void ShowOneRow();

    // The binding's request: its subclasses build on it, callers go through
    // Configure, VarList and Send.
    VnSNMPRequest request;

private:
    // The test suites' way to the request (tests/support/BindingAccess.h).
    friend struct VnBindingTestAccess;

private:
    static void RefreshCompletion(void* context, const VnSNMPError& error, VnSNMPVarList& list);
    static void SetCompletion(void* context, const VnSNMPError& error, VnSNMPVarList& list);
    // Runs a completion's answer, and its error handler for what the answer raises.
    void RunCompletion(void (VnSNMPRequest2Controls::*answer)(const VnSNMPError&),
                       void (VnSNMPRequest2Controls::*onError)(const VnSNMPError&), const VnSNMPError& error);
    void OnRefreshAnswer(const VnSNMPError& error);
    void OnSetAnswer(const VnSNMPError& error);
    void FinishRefresh();
    // A read has ended with an answer: "Ok!", or the missing values' error.
    void ReadEnded();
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

    QPointer<QWidget> owner;
    int32_t rowCount = 0;
    bool refreshAfterSet = true;
    bool m_missingIsError = false;
    ErrorTextFn m_errorText;
    QPointer<QPlainTextEdit> m_memo;
    QPointer<VnStatusBar> m_bar;
    QPointer<QLabel> m_label;
    int m_panel = -1;
    VnBindingState m_state = VnBindingState::Idle;
    bool m_async = true;
    int m_refreshHolds = 0;
    VnOperation m_lastOperation = VnOperation::Refresh;
    VnOutcome m_outcome = VnOutcome::None;
    std::string m_lastError;
    // Set while a completion runs (whatever the state): a message box it
    // opens is posted rather than shown.
    bool m_inCompletion = false;
    std::shared_ptr<bool> m_alive;
    // Declared last: destroyed first, while the binding is still whole.
    struct ReadBack;
    std::unique_ptr<ReadBack> m_readBack;
};
