// Session start-up, the boot counter file, the event pump and PDU building.

#include "EngineTestUtil.h"
#include "FakeAgent.h"
#include "SessionSettings.h"
#include "SnmpAdapter.h"
#include "TestAgent.h"
#include "VnException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

std::string PathIn(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(name).toStdString();
}

// ASSERT_TRUE here returns only from this helper, so a failed open skips the write but lets the
// calling test run on. Truncate makes sure no earlier content survives.
void WriteFile(const std::string& path, const std::string& content)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content.data(), static_cast<qint64>(content.size()));
}

std::string ReadFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened reads as an empty string, so a missing file and an empty file
    // compare the same here.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The boot counter file keys each line by this hex text, followed by a space and the decimal
// count, as the test contents below show.
const std::string kEngineHex = OctetsToHex(kLocalEngineId);

// A separator is added only when the directory is non-empty and does not already end in "/" or
// "\"; an empty directory yields the bare name, which is relative to the working directory.
TEST(BootCounterPath, JoinsDirectoryAndName)
{
    EXPECT_EQ(BootCounterPath(""), "VnSNMP_PP_BootCounter");
    EXPECT_EQ(BootCounterPath("dir/"), "dir/VnSNMP_PP_BootCounter");
    EXPECT_EQ(BootCounterPath("dir\\"), "dir\\VnSNMP_PP_BootCounter");
    EXPECT_EQ(BootCounterPath("/var/x"), "/var/x/VnSNMP_PP_BootCounter");
}

// The table fixes the return codes of GetBootCounter: -2 for no file, -1 for a file with no line
// for this engine (an empty file included), -3 for a line whose value is not a plain unsigned
// decimal that fits in 32 bits, and 0 for a hit. boots starts at 77 and must be 0 after every
// failure, so each failure path also clears it.
TEST(BootCounterFile, ReadResults)
{
    struct Case {
        const char* name;
        const char* content;  // null: no file
        int result;
        uint32_t boots;
    };
    const std::string own = kEngineHex;
    const std::string found = "0011 9\n" + own + " 41\n";
    const std::string other = "0011 9\n";
    const std::string malformed = own + " x41\n";
    const std::string missingValue = own + "\n";
    const std::string negative = own + " -3\n";
    // 99999999999 is above 4294967295, the largest uint32_t, so the value is rejected as too large
    // rather than being cut down.
    const std::string huge = own + " 99999999999\n";
    const Case cases[] = {
        {"no file", nullptr, -2, 0},
        {"found", found.c_str(), 0, 41},
        {"no entry", other.c_str(), -1, 0},
        {"empty file", "", -1, 0},
        {"malformed", malformed.c_str(), -3, 0},
        {"no value", missingValue.c_str(), -3, 0},
        {"negative", negative.c_str(), -3, 0},
        {"too large", huge.c_str(), -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new directory, so a file written by the previous case cannot turn "no
        // file" into another result.
        QTemporaryDir dir;
        const std::string path = PathIn(dir, "VnSNMP_PP_BootCounter");
        if (c.content) WriteFile(path, c.content);
        uint32_t boots = 77;
        EXPECT_EQ(GetBootCounter(path, kLocalEngineId, boots), c.result);
        EXPECT_EQ(boots, c.boots);
    }
}

// Saving rewrites only this engine's value, from 3 to 4. It keeps the other engine's line and the
// line order, and the exact file text is checked. The listing of the directory must show nothing
// but the counter file, so any file written on the way is gone. A save into a directory that does
// not exist returns -1 and does not create it.
TEST(BootCounterFile, SaveKeepsOtherEnginesAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "VnSNMP_PP_BootCounter");
    WriteFile(path, "0011 9\n" + kEngineHex + " 3\n");
    ASSERT_EQ(SaveBootCounter(path, kLocalEngineId, 4), 0);
    uint32_t boots = 0;
    EXPECT_EQ(GetBootCounter(path, kLocalEngineId, boots), 0);
    EXPECT_EQ(boots, 4u);
    EXPECT_EQ(GetBootCounter(path, "\x00\x11", boots), -1);  // "0011" is not the hex of that text...
    EXPECT_EQ(ReadFile(path), "0011 9\n" + kEngineHex + " 4\n");
    // entryList(QDir::Files) lists only regular files, so the equality fails if any second file is
    // left beside the counter.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"VnSNMP_PP_BootCounter"});
    EXPECT_EQ(SaveBootCounter(PathIn(dir, "missing/dir/file"), kLocalEngineId, 1), -1);
}

// Each InitSnmpSession call reads the counter, adds one and stores it. With no file the first
// start gives 1 and the second gives 2. The on-disk value must match SnmpEngineBoots().
TEST(InitSnmpSession, EveryStartAdvancesTheBootCounterByOne)
{
    QTemporaryDir dir;
    const std::string directory = dir.path().toStdString();
    // This non-default address is set first so the check after start-up proves InitSnmpSession
    // overwrites the global settings with its defaults.
    GlobalSessionSettings().device.address = "10.0.0.9";
    InitSnmpSession(directory);
    EXPECT_EQ(SnmpEngineBoots(), 1u);                                // first run: no file
    EXPECT_EQ(GlobalSessionSettings().device.address, "127.0.0.1");  // defaults stored
    EXPECT_EQ(GlobalSessionSettings().security.readCommunity, "rdcomm");
    EXPECT_EQ(GlobalSessionSettings().timeout, 100);
    EXPECT_TRUE(SnmpEventProcessor::Global().IsActive());
    // The trailing slash still resolves to the same file through BootCounterPath, so the count
    // goes on to 2 instead of starting again at 1.
    InitSnmpSession(directory + "/");
    EXPECT_EQ(SnmpEngineBoots(), 2u);
    uint32_t stored = 0;
    EXPECT_EQ(GetBootCounter(BootCounterPath(directory), kLocalEngineId, stored), 0);
    EXPECT_EQ(stored, 2u);
}

// The two ways the counter file can fail map to distinct exceptions. An unreadable value gives
// -507 with the load message, and a failed save gives -508 with the save message. Both texts are
// compared exactly.
TEST(InitSnmpSession, BootCounterErrorsStopStartUp)
{
    struct Case {
        const char* name;
        bool malformed;
        int code;
        const char* message;
    };
    for (const Case& c : {Case{"malformed", true, -507, "(VnSNMP++) Error when loading SNMP engine boots counter!"},
                          Case{"unwritable", false, -508, "(VnSNMP++) Error when saving SNMP engine boots counter!"}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        std::string directory = dir.path().toStdString();
        // "many" is not a decimal value, so the read ends in -3 and start-up stops at loading.
        if (c.malformed)
            WriteFile(BootCounterPath(directory), kEngineHex + " many\n");
        else
            directory += "/does/not/exist";
        try {
            InitSnmpSession(directory);
            FAIL() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), c.code);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // Start() runs the global pump again after the failed start-ups, so later tests in the same
    // process can rely on it being active.
    SnmpEventProcessor::Global().Start();  // the session of the other tests goes on
}

// After ShutdownSnmpSession the adapter instance is null and the pump is inactive. A request made
// then throws -506. A new InitSnmpSession brings back a working session that returns the same
// sysName as before.
TEST(InitSnmpSession, SessionCanBeShutDownAndStartedAgain)
{
    auto agent = StartSwitchAgent();
    ASSERT_TRUE(agent->Running()) << agent->Log();
    std::vector<VnSNMPVarDef> defs{Def("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read)};
    // The lambda relies on the request's default address and community, with only the agent's port
    // and V2c set. It makes a blocking fetch and returns the text of the first entry.
    auto fetch = [&] {
        VnSNMPRequest req;
        req.device.port = agent->Port();
        req.security.version = VnSnmpVersion::V2c;
        req.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
        req.Fetch(true);
        return req.varList.Entry(0).value;
    };
    const std::string before = fetch();
    EXPECT_FALSE(before.empty());
    ShutdownSnmpSession();
    EXPECT_EQ(VnSnmpAdapter::Instance(), nullptr);
    EXPECT_FALSE(SnmpEventProcessor::Global().IsActive());
    {
        VnSNMPRequest req;  // no session: the request fails, it does not crash
        req.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
        try {
            req.Fetch(true);
            ADD_FAILURE() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), -506);
        }
    }
    // A new empty directory means this restart begins its boot counter from no file.
    QTemporaryDir dir;
    InitSnmpSession(dir.path().toStdString());
    EXPECT_EQ(fetch(), before);
}

// ---- the pump ---------------------------------------------------------------------

TEST(EventPump, ATickIsNeverReentered)
{
    // Two asynchronous requests are sent together. The first completion spins a nested event loop
    // for 300 ms. If the pump re-entered its tick from that loop, the second completion would run
    // inside the first and depth would reach 2. A maximum of 1 shows the second is held back until
    // the first returns.
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    std::vector<VnSNMPVarDef> defs{Def("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read)};
    // depth counts completions currently on the stack, maxDepth keeps the highest depth seen, and
    // calls counts every completion.
    struct State {
        int depth = 0;
        int maxDepth = 0;
        int calls = 0;
        static void Done(void* context, const VnSNMPError& error, VnSNMPVarList&)
        {
            auto* self = static_cast<State*>(context);
            EXPECT_EQ(error.code, 0);
            ++self->calls;
            self->maxDepth = std::max(self->maxDepth, ++self->depth);
            // A completion that runs a nested event loop, as a modal window would.
            if (self->calls == 1) RunEventsUntil([] { return false; }, 300);
            --self->depth;
        }
    } state;
    VnSNMPRequest a;
    VnSNMPRequest b;
    for (VnSNMPRequest* r : {&a, &b}) {
        r->device.port = agent.Port();
        r->security.version = VnSnmpVersion::V2c;
        r->varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
        r->FetchAsync(&State::Done, &state, true);
    }
    ASSERT_TRUE(RunEventsUntil([&] { return state.calls == 2; }, 10000));
    EXPECT_EQ(state.maxDepth, 1);
}

// An exception thrown out of a completion must be contained by the pump. The request still counts
// as done, a later request completes with code 0, and the pump stays active.
TEST(EventPump, ACompletionThatThrowsDoesNotStopThePump)
{
    auto agent = StartSwitchAgent();
    ASSERT_TRUE(agent->Running()) << agent->Log();
    std::vector<VnSNMPVarDef> defs{Def("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read)};
    struct Thrower {
        static void Done(void*, const VnSNMPError&, VnSNMPVarList&) { throw VnException("from a completion", -1); }
    };
    VnSNMPRequest first;
    first.device.port = agent->Port();
    first.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
    ASSERT_TRUE(first.FetchAsync(&Thrower::Done, nullptr, true));
    // outstanding falls to 0 even though the completion threw, so the request is not left pending.
    ASSERT_TRUE(RunEventsUntil([&] { return first.outstanding == 0; }, 10000));
    CompletionLog log;
    VnSNMPRequest second;
    second.device.port = agent->Port();
    second.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
    ASSERT_TRUE(second.FetchAsync(&CompletionLog::Record, &log, true));
    ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
    EXPECT_EQ(log.last.code, 0);
    EXPECT_TRUE(SnmpEventProcessor::Global().IsActive());
}

// The blocking fetch to a port nobody answers takes its full time-out and then throws. By then the
// asynchronous reply must already have been delivered, exactly once and without error.
TEST(EventPump, BlockingRequestDeliversOtherCompletionsWhileItWaits)
{
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    std::vector<VnSNMPVarDef> defs{Def("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read)};
    CompletionLog log;
    VnSNMPRequest async;
    async.device.port = agent.Port();
    async.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
    ASSERT_TRUE(async.FetchAsync(&CompletionLog::Record, &log, true));
    // A blocking request to a silent port waits for its time-out; meanwhile
    // the other request's reply is delivered.
    VnSNMPRequest blocking;
    blocking.device.port = FreeUdpPort();
    // Judging by the test comments elsewhere (20 for 0.2 s, 1000 for 10 s), timeouts are in
    // hundredths of a second, so this wait is about 0.2 s.
    blocking.timeout = 20;
    blocking.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
    EXPECT_THROW(blocking.Fetch(true), VnException);
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.last.code, 0);
}

// This Qt timer fires every 20 ms and counts its time-outs. The count only grows while something
// runs the Qt event loop, so ticks above zero prove events were processed during a wait.
struct TimerCount {
    QTimer timer;
    int ticks = 0;
    TimerCount()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(20);
    }
};

// The same check covers a V2c request and a V3 request with SHA authentication to a silent port.
// Each must end in the time-out code -405 while Qt timers keep firing during the blocking wait.
TEST(EventPump, BlockingRequestKeepsQtTimersRunning)
{
    for (VnSnmpVersion version : {VnSnmpVersion::V2c, VnSnmpVersion::V3}) {
        SCOPED_TRACE(VersionNumber(version));
        std::vector<VnSNMPVarDef> defs{Def("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read)};
        VnSNMPRequest req;
        req.device.port = FreeUdpPort();  // silent
        req.security.version = version;
        req.security.securityName = "SHA_User";
        req.security.securityLevel = 2;
        req.security.authProtocol = 3;
        req.security.authPassword = "shapassword";
        req.timeout = 20;
        req.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
        TimerCount count;
        try {
            req.Fetch(true);
            ADD_FAILURE() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), -405);
        }
        EXPECT_GT(count.ticks, 0);  // the other timer fired during the wait
    }
}

// A V3 request first has to learn the agent's engine ID. Against a silent port, FetchAsync must
// still return at once. The completion then arrives later through the event loop with -405, and
// other timers tick in the meantime.
TEST(EventPump, SnmpV3DiscoveryOfASilentAgentDoesNotHoldTheThread)
{
    std::vector<VnSNMPVarDef> defs{Def("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read)};
    VnSNMPRequest req;
    req.device.port = FreeUdpPort();  // silent: the engine ID never comes
    req.security.version = VnSnmpVersion::V3;
    req.security.securityName = "SHA_User";
    req.security.securityLevel = 2;
    req.security.authProtocol = 3;
    req.security.authPassword = "shapassword";
    req.timeout = 20;
    req.varList.Assign(MakeList(defs, VnKind::SVT_SV, 0));
    CompletionLog log;
    ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &log, true));
    EXPECT_EQ(log.calls, 0);  // the send returned before any answer could come
    TimerCount count;
    ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
    EXPECT_EQ(log.last.code, -405);
    EXPECT_GT(count.ticks, 0);
}

// The pump sleeps while nothing is outstanding: its timer is off and no tick
// runs, however long the module stays idle.
bool PumpAsleep()
{
    // The function gives the pump up to 5 s to stop ticking and returns false if it is still
    // ticking then.
    return RunEventsUntil([] { return !SnmpEventProcessor::Global().Ticking(); }, 5000);
}

// A local event loop runs for the given number of milliseconds. Unlike a sleep, this lets timers
// fire, so a pump that kept ticking would be caught.
void WaitIdle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A kind-0 request for sysName (an integer for the fake agent) at a port.
void PointAtPort(VnSNMPRequest& req, uint16_t port, int timeout = 100, int retries = 1,
                 uint32_t type = VnType::DisplayStr)
{
    req.device.port = port;
    req.security.version = VnSnmpVersion::V2c;
    req.timeout = timeout;
    // A retries value of 1 means one retry after the first try. So an unanswered request reaches
    // the agent twice, as the retry test below counts.
    req.retries = retries;
    req.varList.Assign(MakeList({Def("1.3.6.1.2.1.1.5", type, VnFlag::Read)}, VnKind::SVT_SV, 0));
}

// Restores the socket trigger whatever the test does.
struct SocketTriggerOff {
    SocketTriggerOff() { SnmpEventProcessor::Global().SetSocketTrigger(false); }
    // The destructor switches the trigger on unconditionally, so this guard assumes it was on
    // before the test.
    ~SocketTriggerOff() { SnmpEventProcessor::Global().SetSocketTrigger(true); }
};

TEST(EventPump, SleepsWhileNothingIsOutstandingAndWakesForARequest)
{
    auto agent = StartSwitchAgent();
    ASSERT_TRUE(agent->Running()) << agent->Log();
    SnmpEventProcessor& pump = SnmpEventProcessor::Global();
    ASSERT_TRUE(PumpAsleep());
    // Ticks() is sampled once the pump sleeps. An unchanged count after 300 ms of running events
    // shows no timer is armed while idle.
    const uint64_t ticks = pump.Ticks();
    WaitIdle(300);
    EXPECT_EQ(pump.Ticks(), ticks);  // not one tick while idle
    EXPECT_TRUE(pump.IsActive());

    // Both an asynchronous and a blocking fetch must wake the sleeping pump. Afterwards the pump
    // must fall asleep again once nothing is outstanding.
    for (bool async : {true, false}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        VnSNMPRequest req;
        PointAtPort(req, agent->Port());
        if (async) {
            CompletionLog log;
            ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &log, true));
            EXPECT_TRUE(pump.Ticking());  // woken by the send itself
            ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
            EXPECT_EQ(log.last.code, 0);
        } else {
            // A blocking fetch throws on failure, so reaching the next check means the value came
            // back.
            req.Fetch(true);
        }
        EXPECT_FALSE(req.varList.Entry(0).value.empty());
        EXPECT_TRUE(PumpAsleep());
    }
}

TEST(EventPump, ARequestSentWhileThePumpSleepsCompletesThroughItsTimer)
{
    auto agent = StartSwitchAgent();
    ASSERT_TRUE(agent->Running()) << agent->Log();
    // Without the socket trigger only the timer delivers the reply: it must
    // have started again when the request was sent.
    SocketTriggerOff off;
    // The pump must be asleep before the send, so only the send itself can restart the timer that
    // delivers the reply.
    ASSERT_TRUE(PumpAsleep());
    VnSNMPRequest req;
    PointAtPort(req, agent->Port());
    CompletionLog log;
    ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &log, true));
    ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
    EXPECT_EQ(log.last.code, 0);
    EXPECT_FALSE(req.varList.Entry(0).value.empty());
    EXPECT_TRUE(PumpAsleep());
}

// With one retry and a 0.2 s time-out, the agent always sees two requests. If it drops only the
// first, the retry is answered with code 0. If it drops both, the request ends with -405, whether
// or not the socket trigger is on.
TEST(EventPump, LibraryRetriesAndTimeOutsFireWhileNothingElseHappens)
{
    // Nothing arrives on the session's socket: the library's retry and
    // time-out are due only through the pump's timer.
    struct Case {
        const char* name;
        int unanswered;  // requests the agent ignores before it answers
        bool triggerOn;
        int code;
        int requests;  // what reached the agent: the request and its retry
    };
    const Case cases[] = {
        {"first try lost, the retry answered", 1, true, 0, 2},
        {"never answered: time-out", 1000, true, -405, 2},
        {"never answered, timer alone", 1000, false, -405, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int seen = 0;
        FakeAgent agent([&](const FakeRequest& r) {
            // Throwing from the handler is how this agent ignores a request. seen counts every
            // request, so the first c.unanswered are dropped.
            if (++seen <= c.unanswered) throw std::runtime_error("dropped");
            FakeResponse response;
            // Every requested OID is answered with the integer 42, which the value check below
            // expects as "42".
            for (const auto& oid : r.oids) response.varbinds.push_back({oid, 42, false});
            return response;
        });
        ASSERT_TRUE(agent.Running());
        // The guard is created only for the timer-only case and is destroyed at the end of the
        // iteration, so the trigger is back on for the next case.
        std::unique_ptr<SocketTriggerOff> off;
        if (!c.triggerOn) off = std::make_unique<SocketTriggerOff>();
        ASSERT_TRUE(PumpAsleep());
        VnSNMPRequest req;
        PointAtPort(req, agent.Port(), 20, 1, VnType::Integer);  // 0.2 s, one retry
        CompletionLog log;
        ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &log, true));
        ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
        EXPECT_EQ(log.last.code, c.code);
        EXPECT_EQ(agent.Requests(), c.requests);
        EXPECT_EQ(req.varList.Entry(0).value, c.code == 0 ? "42" : "");  // a time-out leaves it
        EXPECT_TRUE(PumpAsleep());
    }
}

TEST(EventPump, ANotifiedSocketThatHasNothingToReadDoesNotHoldTheThread)
{
    // A notifier's news can be stale: another read (a blocking request inside
    // a completion) may have taken the datagram before the notifier's tick,
    // which then reads the socket without asking select() first.
    FakeAgent agent([](const FakeRequest&) -> FakeResponse { throw std::runtime_error("never answers"); });
    ASSERT_TRUE(agent.Running());
    VnSnmpAdapter* adapter = VnSnmpAdapter::Instance();
    ASSERT_NE(adapter, nullptr);
    VnSnmpTarget target;
    target.address = "127.0.0.1";
    target.port = agent.Port();
    target.version = VnSnmpVersion::V2c;
    target.readCommunity = "rdcomm";
    target.timeout = 1000;  // 10 s: nothing times out during the test
    VnPdu pdu;
    pdu.type = VnPduType::Get;
    pdu.varbinds.push_back({{1, 3, 6, 1, 2, 1, 1, 5, 0}, VnValue::Null()});
    int calls = 0;
    uint64_t handle = 0;
    // Send returns 0 once the request is queued and fills handle, which Cancel uses below. The
    // callback counts replies, and none should arrive.
    ASSERT_EQ(adapter->Send(
                  target, pdu, [&](const VnSnmpReply&) { ++calls; }, handle),
              0);
    const std::vector<int> fds = adapter->Descriptors();
    ASSERT_FALSE(fds.empty());
    for (int fd : fds) EXPECT_EQ(adapter->Process(0, fd), 0);  // returns: nothing to read
    EXPECT_EQ(calls, 0);
    // No reply came and the 10 s time-out is far off, so the request is still pending after the
    // empty reads.
    EXPECT_EQ(adapter->Pending(), 1);
    // Cancelling drops the pending request, so it does not outlive the test or fire its callback
    // later.
    adapter->Cancel(handle);
    EXPECT_EQ(adapter->Pending(), 0);
}

// ---- PDUs -------------------------------------------------------------------------

std::vector<std::string> PduOids(const VnPdu& pdu)
{
    std::vector<std::string> oids;
    // OIDs are turned into dotted text so whole PDUs can be compared as string lists.
    for (const VnVarBind& vb : pdu.varbinds) oids.push_back(OidToText(vb.oid));
    return oids;
}

// For scalars, FIRST builds a Get of the readable entries with ".0" appended, and SET builds a Set
// of the writable entries with their text converted to the declared type, so "5" becomes
// Integer(5). The third entry is ReadWrite but Excluded, and it appears in neither PDU.
TEST(BuildPdu, OidsOfEachKindAndMode)
{
    VnSNMPRequest req;
    req.varList.Assign(
        MakeList({Def("1.3.1", VnType::Integer, VnFlag::Read), Def("1.3.2", VnType::Integer, VnFlag::Write),
                  Def("1.3.3", VnType::Integer, VnFlag::ReadWrite | VnFlag::Excluded)},
                 VnKind::SVT_SV, 0));
    VnPdu pdu = req.BuildPdu(VnSNMPRequest::PduMode::FIRST);
    EXPECT_EQ(pdu.type, VnPduType::Get);
    EXPECT_EQ(PduOids(pdu), std::vector<std::string>{"1.3.1.0"});
    req.varList.Entry(1).value = "5";
    pdu = req.BuildPdu(VnSNMPRequest::PduMode::SET);
    EXPECT_EQ(pdu.type, VnPduType::Set);
    EXPECT_EQ(PduOids(pdu), std::vector<std::string>{"1.3.2.0"});
    EXPECT_EQ(pdu.varbinds[0].value, VnValue::Integer(5));

    req.varList.kind = VnKind::MVT_SV;
    req.varList.instanceSuffix = "12";
    pdu = req.BuildPdu(VnSNMPRequest::PduMode::FIRST);
    EXPECT_EQ(PduOids(pdu), std::vector<std::string>{"1.3.1.12"});
    EXPECT_EQ(PduOids(req.BuildPdu(VnSNMPRequest::PduMode::SET)), std::vector<std::string>{"1.3.2.12"});

    // A table row: keys are skipped in a SET and make up the row index.
    req.varList.Assign(
        MakeList({Def("1.4.1", VnType::DisplayStr, VnFlag::Key), Def("1.4.2", VnType::OctetStr, VnFlag::KeyImplied),
                  Def("1.4.3", VnType::Integer, VnFlag::ReadWrite)},
                 VnKind::MVT_UMV, 2));
    req.varList.instanceSuffix.clear();
    req.varList.Entry(0).value = "ab";
    req.varList.Entry(1).value = "0102";
    req.varList.Entry(2).value = "7";
    // "ab" is a DisplayStr key, so it is encoded as its length and then its bytes: 2.97.98. The
    // implied OctetStr key "0102" adds its hex bytes as 1.2 with no length. Together they make
    // 2.97.98.1.2.
    EXPECT_EQ(req.BuildRowIndex(), "2.97.98.1.2");
    EXPECT_EQ(PduOids(req.BuildPdu(VnSNMPRequest::PduMode::SET)), std::vector<std::string>{"1.4.3.2.97.98.1.2"});
    // FIRST on a table is a GetNext on the bare non-key column, which starts a walk from the
    // column's first row.
    pdu = req.BuildPdu(VnSNMPRequest::PduMode::FIRST);
    EXPECT_EQ(pdu.type, VnPduType::GetNext);
    EXPECT_EQ(PduOids(pdu), std::vector<std::string>{"1.4.3"});

    req.varList.Entry(2).instanceOid = "1.4.3.2.97.98.9";
    // NEXT goes on from the entry's instanceOid, the point reached by the last step, and not from
    // the column.
    EXPECT_EQ(PduOids(req.BuildPdu(VnSNMPRequest::PduMode::NEXT)), std::vector<std::string>{"1.4.3.2.97.98.9"});
    // Decoding runs the encoding backwards. 2.120.121 is a length-2 string, "xy", and the rest,
    // 5.6, fills the implied octet key as "0506". Each entry's instanceOid becomes its column plus
    // the whole index.
    req.DecodeRowIndex("2.120.121.5.6");
    EXPECT_EQ(req.varList.Entry(0).value, "xy");
    EXPECT_EQ(req.varList.Entry(1).value, "0506");
    EXPECT_EQ(req.varList.Entry(0).instanceOid, "1.4.1.2.120.121.5.6");
}

// NEXT is refused for both non-table kinds (-510), an out-of-range kind gives -515, and an unknown
// type in a SET gives -511. Each message is the catalogue text at -500 minus the code; for -510
// that is entry 10.
TEST(BuildPdu, Errors)
{
    struct Case {
        const char* name;
        VnKind kind;
        VnSNMPRequest::PduMode mode;
        uint32_t type;
        int code;
    };
    const Case cases[] = {
        {"next of scalars", VnKind::SVT_SV, VnSNMPRequest::PduMode::NEXT, VnType::Integer, -510},
        {"next of one instance", VnKind::MVT_SV, VnSNMPRequest::PduMode::NEXT, VnType::Integer, -510},
        {"bad kind", static_cast<VnKind>(4), VnSNMPRequest::PduMode::FIRST, VnType::Integer, -515},
        {"bad type in a set", VnKind::SVT_SV, VnSNMPRequest::PduMode::SET, 99, -511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VnSNMPRequest req;
        req.varList.Assign(MakeList({Def("1.3.1", c.type, VnFlag::ReadWrite)}, c.kind, 0));
        req.varList.Entry(0).value = "1";
        try {
            req.BuildPdu(c.mode);
            FAIL() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), c.code);
            EXPECT_EQ(e.Message(), Text(VnCatalogue::VnSnmp, -500 - c.code));
        }
    }
    VnSNMPRequest req;
    req.varList.Assign(MakeList({Def("1.4.1", VnType::Integer, VnFlag::Key), Def("1.4.2", VnType::Integer, VnFlag::Key),
                                 Def("1.4.3", VnType::Integer, VnFlag::Read)},
                                VnKind::MVT_UMV, 2));
    try {
        // The table has two Integer keys but the index "5" has only one arc, so decoding fails
        // with -514.
        req.DecodeRowIndex("5");
        FAIL() << "no error";
    } catch (const VnException& e) {
        EXPECT_EQ(e.Code(), -514);
    }
}

// SetValues changes the entries' values and flags while it builds the PDU. When the build throws
// on type 99, both values must be back to "1" and "2" (not the source's "8" and "9"), and entry
// 0's flags must be plain ReadWrite again.
TEST(SetSelection, FailedBuildStillRestoresTheVarList)
{
    VnSNMPRequest req;
    req.varList.Assign(MakeList({Def("1.3.1", VnType::Integer, VnFlag::ReadWrite), Def("1.3.2", 99, VnFlag::ReadWrite)},
                                VnKind::SVT_SV, 0));
    req.varList.Entry(0).value = "1";
    req.varList.Entry(1).value = "2";
    const std::vector<std::string> source{"8", "9"};
    EXPECT_THROW(req.SetValues(false, "1,0", &source), VnException);  // type 99 cannot be sent
    EXPECT_EQ(req.varList.Entry(0).value, "1");
    EXPECT_EQ(req.varList.Entry(1).value, "2");
    EXPECT_EQ(req.varList.Entry(0).flags, VnFlag::ReadWrite);
}

TEST(IsColumnFinished, ArcsAndOrder)
{
    struct Case {
        const char* c;
        const char* q;
        const char* r;
        bool finished;
    };
    const Case cases[] = {
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.2", "1.3.6.1.2.1.2.2.1.1.3", false},
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.2", "1.3.6.1.2.1.2.2.1.10.5", true},  // text prefix only
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.1", false},    // first step
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.5", "1.3.6.1.2.1.2.2.1.1.5", true},   // echoed
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.5", "1.3.6.1.2.1.2.2.1.1.4", true},   // went backwards
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.5", "1.3.6.1.2.1.2.2.1.1", true},     // the column itself
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.5", "1.3.6.1.2.1.2.2.1.2.1", true},
        {"1.3.6.1.2.1.2.2.1.1", "1.3.6.1.2.1.2.2.1.1.5", "1.3.6.1.2.1.2.2.1.1.5.1", false},
    };
    VnSNMPRequest req;
    req.varList.Assign(MakeList({Def("1.3", VnType::Integer, VnFlag::Read)}, VnKind::MVT_UMV, 0));
    for (const Case& c : cases) EXPECT_EQ(req.IsColumnFinished(c.c, c.q, c.r), c.finished) << c.r;
    req.varList.kind = VnKind::SVT_SV;
    // For SVT_SV the same inputs that end a table column give false, so the check applies only to
    // table kinds.
    EXPECT_FALSE(req.IsColumnFinished(cases[1].c, cases[1].q, cases[1].r));
}

}  // namespace
