#include "SnmpSession.h"

#include "BulkAgents.h"
#include "SessionSettings.h"
#include "SnmpAdapter.h"
#include "VnCatalogue.h"
#include "VnException.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

const char* const kBootCounterFileName = "VnSNMP_PP_BootCounter";
const char* const kLocalEngineId = "VnSNMP_PP_Application";

namespace {

uint32_t g_boots = 0;

// The boot counter file is a text file of our own, one engine per line:
//   <engine ID as upper-case hex> <boots as decimal>
// Blank lines are ignored.
std::string ToHex(const std::string& octets)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : octets) {
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

struct BootLine {
    std::string engineHex;
    std::string rest;
};

std::vector<std::string> SplitLines(const QByteArray& data)
{
    std::vector<std::string> lines;
    std::string text = data.toStdString();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos) continue;
        lines.push_back(line.substr(b));
    }
    return lines;
}

bool SplitEntry(const std::string& line, std::string& engineHex, std::string& value)
{
    size_t sp = line.find_first_of(" \t");
    if (sp == std::string::npos) {
        engineHex = line;
        value.clear();
        return false;
    }
    engineHex = line.substr(0, sp);
    size_t v = line.find_first_not_of(" \t", sp);
    value = v == std::string::npos ? std::string() : line.substr(v);
    return true;
}

bool ParseBoots(const std::string& text, uint32_t& boots)
{
    if (text.empty() || text.size() > 10) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v > 0x7FFFFFFFu) return false;  // engine boots never exceed 2^31 - 1
    boots = static_cast<uint32_t>(v);
    return true;
}

}  // namespace

std::string BootCounterPath(const std::string& directory)
{
    if (directory.empty()) return kBootCounterFileName;
    char last = directory.back();
    if (last == '/' || last == '\\') return directory + kBootCounterFileName;
    return directory + "/" + kBootCounterFileName;
}

int GetBootCounter(const std::string& path, const std::string& engineId, uint32_t& boots)
{
    boots = 0;
    QFile file(QString::fromStdString(path));
    if (!file.exists()) return -2;
    if (!file.open(QIODevice::ReadOnly)) return -4;
    std::string want = ToHex(engineId);
    for (const std::string& line : SplitLines(file.readAll())) {
        std::string engineHex;
        std::string value;
        bool hasValue = SplitEntry(line, engineHex, value);
        if (engineHex != want) continue;
        if (!hasValue || !ParseBoots(value, boots)) {
            boots = 0;
            return -3;
        }
        return 0;
    }
    return -1;
}

int SaveBootCounter(const std::string& path, const std::string& engineId, uint32_t boots)
{
    std::string want = ToHex(engineId);
    std::string content;
    QFile old(QString::fromStdString(path));
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) return -1;
        for (const std::string& line : SplitLines(old.readAll())) {
            std::string engineHex;
            std::string value;
            SplitEntry(line, engineHex, value);
            if (engineHex == want) continue;
            content += line + "\n";
        }
    }
    content += want + " " + std::to_string(boots) + "\n";
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return -1;
    if (file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size())) {
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}

void InitSnmpSession(const std::string& directory)
{
    // 1. the global session
    if (VnSnmpAdapter::Create() != 0 || !VnSnmpAdapter::Instance()) RaiseEngineError(VnErrCreateSession);

    // 2. the stored boots value: found, no entry and no file are accepted
    std::string path = BootCounterPath(directory);
    uint32_t boots = 0;
    int status = GetBootCounter(path, kLocalEngineId, boots);
    if (status != 0 && status != -1 && status != -2) RaiseEngineError(VnErrLoadBoots);

    // 3. one more boot, stored before it is used
    ++boots;
    if (SaveBootCounter(path, kLocalEngineId, boots) != 0) RaiseEngineError(VnErrSaveBoots);
    g_boots = boots;

    // 4. the local SNMPv3 engine
    VnSnmpAdapter::Instance()->SetLocalEngine(kLocalEngineId, boots);

    // 5. the default session settings
    GlobalSessionSettings() = SessionSettings{};

    // 6. the event pump
    SnmpEventProcessor::Global().Start();
}

void ShutdownSnmpSession()
{
    SnmpEventProcessor::Global().Stop();
    VnSnmpAdapter::Destroy();
    bulkagents::ForgetAll();
}

uint32_t SnmpEngineBoots()
{
    return g_boots;
}

// ---- the event pump ---------------------------------------------------------

SnmpEventProcessor::SnmpEventProcessor()
{
    m_timer.setInterval(kIntervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
}

SnmpEventProcessor::~SnmpEventProcessor()
{
    m_running = false;  // a late Reschedule (a request destroyed at exit) finds it stopped
    m_timer.stop();
    m_notifiers.clear();
}

SnmpEventProcessor& SnmpEventProcessor::Global()
{
    static SnmpEventProcessor instance;
    return instance;
}

void SnmpEventProcessor::Start()
{
    m_running = true;
    if (VnSnmpAdapter* a = VnSnmpAdapter::Instance()) {
        a->SetDescriptorsChangedHook([this] { SyncNotifiers(); });
        // A request handed over while the pump sleeps wakes it (inside a
        // tick the tick's end does).
        a->SetSentHook([this] { Reschedule(); });
    }
    SyncNotifiers();
    Reschedule();
}

void SnmpEventProcessor::Stop()
{
    m_running = false;
    m_timer.stop();
    if (VnSnmpAdapter* a = VnSnmpAdapter::Instance()) {
        a->SetDescriptorsChangedHook({});
        a->SetSentHook({});
    }
    SyncNotifiers();  // not running: every notifier goes
}

void SnmpEventProcessor::SetSocketTrigger(bool on)
{
    m_socketTrigger = on;
    SyncNotifiers();
}

void SnmpEventProcessor::Tick(int readableFd)
{
    // Never re-entered, whatever triggers it: a trigger that fires while a
    // tick runs comes from an event loop that a completion runs (a modal
    // window, a blocking request). The notifiers are level-triggered and
    // would fire again and again, so they sleep, with the timer, until the
    // tick ends. Switching them off only then, and not at the start of every
    // tick, spares the event dispatcher two changes of its poll set (and two
    // wake-ups) per reply.
    if (m_inTick) {
        Suspend();
        return;
    }
    m_inTick = true;
    ++m_ticks;
    // Whatever a completion does, the pump is running again afterwards, and
    // asleep if nothing is left to wait for.
    struct Resume {
        SnmpEventProcessor* self;
        ~Resume()
        {
            self->m_inTick = false;
            if (self->m_suspended) {
                self->m_suspended = false;
                if (self->m_running) self->SetNotifiersEnabled(true);
            }
            self->Reschedule();
        }
    } resume{this};
    // The tick runs from the Qt event dispatcher, through which no exception
    // may travel: a completion that lets one escape is reported here, and the
    // other replies are still delivered on the next tick.
    try {
        if (VnSnmpAdapter* a = VnSnmpAdapter::Instance()) a->Process(0, readableFd);
    } catch (const VnException& e) {
        qWarning("SNMP completion failed: %s (code %d)", e.Message().c_str(), static_cast<int>(e.Code()));
    } catch (const std::exception& e) {
        qWarning("SNMP completion failed: %s", e.what());
    }
}

void SnmpEventProcessor::Suspend()
{
    m_timer.stop();
    if (m_suspended) return;
    m_suspended = true;
    SetNotifiersEnabled(false);
}

void SnmpEventProcessor::Reschedule()
{
    if (!m_running || m_inTick) return;
    VnSnmpAdapter* a = VnSnmpAdapter::Instance();
    int interval = -1;
    if (a && a->Queued()) {
        interval = 0;  // replies wait to be delivered: as soon as the event loop turns
    } else if (a && a->Pending() > 0) {
        interval = kIntervalMs;
    } else if (a) {
        // Nothing in flight: only a timer of the library's own is waited
        // for, at its time (never sooner than the pump's interval).
        const int due = a->DueInMs();
        if (due >= 0) interval = std::max(kIntervalMs, due);
    }
    if (interval < 0) {
        m_timer.stop();
        return;
    }
    if (!m_timer.isActive() || m_timer.interval() != interval) m_timer.start(interval);
}

void SnmpEventProcessor::SyncNotifiers()
{
    VnSnmpAdapter* a = VnSnmpAdapter::Instance();
    if (!m_running || !m_socketTrigger || !a) {
        for (auto& [fd, n] : m_notifiers) DropNotifier(std::move(n));
        m_notifiers.clear();
        return;
    }
    std::vector<int> fds = a->Descriptors();
    for (auto it = m_notifiers.begin(); it != m_notifiers.end();) {
        if (std::find(fds.begin(), fds.end(), it->first) == fds.end()) {
            DropNotifier(std::move(it->second));
            it = m_notifiers.erase(it);
        } else {
            ++it;
        }
    }
    for (int fd : fds) {
        if (m_notifiers.count(fd)) continue;
        auto n = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(n.get(), &QSocketNotifier::activated, this, [this, fd] { Tick(fd); });
        n->setEnabled(!m_suspended);
        m_notifiers.emplace(fd, std::move(n));
    }
}

void SnmpEventProcessor::DropNotifier(std::unique_ptr<QSocketNotifier> notifier)
{
    notifier->setEnabled(false);
    // Inside a tick this may be the very notifier whose signal started it
    // (the tick closed that session): Qt deletes it once the signal is done.
    if (m_inTick) notifier.release()->deleteLater();
}

void SnmpEventProcessor::SetNotifiersEnabled(bool on)
{
    for (auto& [fd, n] : m_notifiers) n->setEnabled(on);
}

// ---- waiting for a reply -------------------------------------------------------

namespace {
int g_waitDepth = 0;
}

int BlockingWaitDepth()
{
    return g_waitDepth;
}

bool WaitWhileProcessing(const std::function<bool()>& done, int timeoutMs)
{
    ++g_waitDepth;
    struct Leave {
        ~Leave() { --g_waitDepth; }
    } leave;
    QElapsedTimer clock;
    clock.start();
    bool heldBack = false;  // Qt's events were processed without user input
    while (!done()) {
        qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) break;
        VnSnmpAdapter* a = VnSnmpAdapter::Instance();
        if (!a) break;
        // Wait in select() for at most 10 ms, then give Qt its turn: a reply
        // is taken at once, and timers, socket notifiers and repaints keep
        // running. User input (clicks, keys) stays queued until the wait is
        // over, so that nothing the user does can open or close the window
        // whose request is waiting further down the stack.
        a->Process(static_cast<int>(std::min<qint64>(left, 10)));
        if (done()) break;
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            heldBack = true;
        }
    }
    // Input held back during the wait is still queued, but an event
    // dispatcher may only look at that queue when it is woken (the GLib one
    // does): wake it, or the held-back click would wait for the next,
    // unrelated event. A reply that came at once held nothing back.
    if (heldBack)
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
    // The request the caller waited for is done: the pump need not tick for
    // it any more.
    SnmpEventProcessor::Global().Reschedule();
    return done();
}
