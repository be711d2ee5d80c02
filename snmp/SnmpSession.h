#pragma once
// The process-wide SNMP session: its start-up (InitSnmpSession), the SNMPv3
// boot counter file, and the event pump that delivers asynchronous replies
// and time-outs on the GUI thread.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;

// Name of the boot counter file and the local SNMPv3 engine ID.
extern const char* const kBootCounterFileName;  // "VnSNMP_PP_BootCounter"
extern const char* const kLocalEngineId;        // "VnSNMP_PP_Application"

// The boot counter file name inside a directory: the name alone for an empty
// directory text, directory + name when it already ends with a separator ("/"
// or "\"), otherwise directory + "/" + name.
std::string BootCounterPath(const std::string& directory);

// Reads the boots value stored for an engine ID. Results: 0 found; -1 the
// file has no entry for the engine; -2 there is no file; -3 the entry is
// malformed; -4 the file exists but cannot be read. boots is 0 unless found.
int GetBootCounter(const std::string& path, const std::string& engineId, uint32_t& boots);
// Stores the boots value of an engine ID, keeping the other engines' entries.
// The file is replaced atomically (written aside, then renamed), so a crash
// never leaves it half written. 0 on success, -1 on failure.
int SaveBootCounter(const std::string& path, const std::string& engineId, uint32_t boots);

// Creates the global session (raising -506), advances the boot counter in
// directory's "VnSNMP_PP_BootCounter" (raising -507 or -508), sets up the
// local engine, stores the default session settings and starts the event
// pump. A second call keeps the session and only repeats the later steps.
void InitSnmpSession(const std::string& directory);
// Stops the pump, fails whatever is outstanding and closes the session.
void ShutdownSnmpSession();
// The boots value the session was started with (0 before InitSnmpSession).
uint32_t SnmpEngineBoots();

// The event pump: a 20 ms timer whose tick lets the session deliver every
// pending reply and time-out. When the socket trigger is on, a session socket
// becoming readable runs a tick at once, so that a walk is not held to one
// row per 20 ms. Completions run only inside a tick, and a tick never
// re-enters itself: while it runs, the timer and the socket trigger are
// off (a trigger that fires inside a nested event loop of a completion finds
// the tick busy and sleeps until the tick has ended).
//
// The timer runs only while there is something to wait for: a request in
// flight, or a timer of the SNMP library. Sending a request starts it again;
// an idle module does not tick at all.
class SnmpEventProcessor : public QObject {
public:
    static constexpr int kIntervalMs = 20;

    SnmpEventProcessor();
    ~SnmpEventProcessor() override;

    void Start();
    void Stop();
    // Started and not stopped (the timer itself may be asleep: see Ticking).
    bool IsActive() const { return m_running; }
    // The timer is armed: something is outstanding or due.
    bool Ticking() const { return m_timer.isActive(); }

    void SetSocketTrigger(bool on);
    bool SocketTrigger() const { return m_socketTrigger; }

    // Number of ticks run so far (for measurements).
    uint64_t Ticks() const { return m_ticks; }

    // Arms the timer while something is outstanding or due, and stops it
    // otherwise (a blocking request that took its own reply leaves nothing
    // for the next tick). Not during a tick: the tick's end does it.
    void Reschedule();

    // The one instance, created on first use.
    static SnmpEventProcessor& Global();

private:
    // readableFd: the session socket whose notifier started the tick (-1:
    // the timer); it is read without asking select() first.
    void Tick(int readableFd = -1);
    // Inside a tick: a trigger fired from a nested event loop; the timer and
    // the notifiers sleep until the tick has ended.
    void Suspend();
    void SyncNotifiers();
    void SetNotifiersEnabled(bool on);
    void DropNotifier(std::unique_ptr<QSocketNotifier> notifier);

    QTimer m_timer;
    bool m_inTick = false;
    bool m_suspended = false;  // notifiers off until the running tick ends
    bool m_running = false;
    bool m_socketTrigger = true;
    uint64_t m_ticks = 0;
    std::map<int, std::unique_ptr<QSocketNotifier>> m_notifiers;
};

// Waits until done() is true or timeoutMs has passed, delivering replies and
// letting Qt process its events meanwhile: timers, socket notifiers, repaints
// and completions of other requests run (in the middle of the caller), while
// user input is held back and delivered after the wait. Returns done().
bool WaitWhileProcessing(const std::function<bool()>& done, int timeoutMs);
// How many blocking waits are running on the call stack (0 outside any).
// Work that would pull objects from under a waiting caller, such as closing
// the main window, waits until this is 0.
int BlockingWaitDepth();
