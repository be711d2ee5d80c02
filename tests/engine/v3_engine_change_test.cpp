// SNMPv3 against an agent that comes back on its port with another engine ID:
// the switch simulator restarted with another --engine-id, and snmpd
// restarted with a fresh persistent directory (a new random engine ID); and
// against a scripted agent that refuses or ignores on command.
//
// What is expected of the module, for every security level: the user sees
// no error once the agent is back.
// - Agent restarted while idle: the first request goes out under the engine
//   ID discovered before, and the agent refuses it with an unknown-engine-ID
//   report. The module discovers the new engine ID and sends the request once
//   more, within the same request: it succeeds, at once (no time-out).
// - Agent down, then back: a try of the request that goes unanswered is
//   followed by a new discovery before the next try, so a request sent while
//   the agent was down succeeds once the agent is back within its tries.
//   Against an agent that stays down, the request fails with the time-out
//   after time-out x (retries + 1), not later.
// - A report is answered by one new discovery and one resend only: an agent
//   that keeps refusing ends the request with its report.
// - SNMPv1 and SNMPv2c keep the library's own retries.

#include "EngineTestUtil.h"
#include "FakeAgent.h"
#include "SnmpAdapter.h"
#include "TestAgent.h"
#include "VnCatalogue.h"
#include "VnException.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

const Rows kFullTableRows{{"1", "21", "one"}, {"2", "22", "two"}, {"3", "23", "three"}};

// The full test table .1.1 (keys, a writable integer, a string) of both agents.
VnSNMPVarList FullTable(std::vector<std::string>& oids)
{
    const std::string a = kTestArc;
    oids = {a + ".1.1.1", a + ".1.1.2", a + ".1.1.3"};
    return MakeList(
        {Def(oids[0].c_str(), VnType::Integer, VnFlag::Key), Def(oids[1].c_str(), VnType::Integer, VnFlag::ReadWrite),
         Def(oids[2].c_str(), VnType::DisplayStr, VnFlag::Read)},
        VnKind::MVT_UMV, 1);
}

enum class Agent { Simulator, Snmpd };

// An agent that can come back on the same port with another engine ID.
class ChangingAgent {
public:
    explicit ChangingAgent(Agent kind) : m_kind(kind), m_serial(++s_serial)
    {
        if (kind == Agent::Simulator) {
            m_agent = std::make_unique<TestSimulator>(QStringList{"--engine-id", EngineIdText("before")});
            return;
        }
        // Without a fixed engine ID snmpd makes a random one for every fresh
        // persistent directory.
        std::vector<std::string> config;
        for (const std::string& line : StandardAgentConfig()) {
            if (line.rfind("engineID ", 0) != 0) config.push_back(line);
        }
        m_agent = std::make_unique<TestSnmpd>(config);
    }

    TestAgent& Get() { return *m_agent; }

    bool RestartWithAnotherEngineId()
    {
        return m_agent->Restart([this](QStringList& arguments, QProcessEnvironment& env) {
            if (m_kind == Agent::Simulator) {
                const qsizetype at = arguments.indexOf("--engine-id");
                if (at >= 0 && at + 1 < arguments.size()) arguments[at + 1] = EngineIdText("after");
            } else {
                env.insert("SNMP_PERSISTENT_DIR", m_freshPersistentDir.path());
            }
        });
    }

private:
    // Engine IDs never seen before in this process: the library's user list
    // is process-wide, and a user left registered under the new engine ID by
    // an earlier test would let the library take the report for an ordinary
    // answer, which is not what an agent that was really replaced looks like.
    QString EngineIdText(const char* when) const { return QString("%1-%2").arg(when).arg(m_serial); }

    Agent m_kind;
    int m_serial;
    std::unique_ptr<TestAgent> m_agent;
    QTemporaryDir m_freshPersistentDir;
    static inline int s_serial = 0;
};

struct Level {
    const char* name;
    Credentials credentials;
};

void PrintTo(const Level& l, std::ostream* os)
{
    *os << l.name;
}

// One user of each security level.
const Level kLevels[] = {
    {"noAuthNoPriv", {"noAuthUser", 3, nullptr, "noAuthUser", 1, 1, nullptr, 1, nullptr}},
    {"authNoPriv", {"MD5_User", 3, nullptr, "MD5_User", 2, 2, "md5password", 1, nullptr}},
    {"authPriv", {"SHA_DES_User", 3, nullptr, "SHA_DES_User", 3, 3, "shapassword", 2, "despassword"}},
};

// The result of one blocking walk: the rows, or the error it raised.
struct Attempt {
    Rows rows;
    int code = 0;
    std::string message;
    qint64 elapsedMs = 0;
};

Attempt Walk(VnSNMPRequest& req)
{
    Attempt a;
    QElapsedTimer clock;
    clock.start();
    try {
        a.rows = WalkBlocking(req);
    } catch (const VnException& e) {
        a.code = e.Code();
        a.message = e.Message();
    }
    a.elapsedMs = clock.elapsed();
    return a;
}

// One retry; the time-out in hundredths of a second. (The time-out is part of
// what the adapter keeps a library session for, so a test keeps one value
// throughout.)
void Configure(VnSNMPRequest& req, uint16_t port, const Credentials& c, std::vector<std::string>& oids, int32_t timeout)
{
    Apply(req, port, c);
    req.timeout = timeout;
    req.retries = 1;
    req.varList.Assign(FullTable(oids));
}

void PrintTo(Agent a, std::ostream* os)
{
    *os << (a == Agent::Simulator ? "simulator" : "snmpd");
}

class EngineIdChange : public ::testing::TestWithParam<std::tuple<Agent, Level>> {
protected:
    void SetUp() override
    {
        if (std::get<0>(GetParam()) == Agent::Simulator && !TestSimulator::Available())
            GTEST_SKIP() << "simulator not built";
    }
};

TEST_P(EngineIdChange, FirstRequestAfterTheAgentWasReplacedSucceeds)
{
    const auto& [kind, level] = GetParam();
    ChangingAgent agent(kind);
    ASSERT_TRUE(agent.Get().Running()) << agent.Get().Log();
    const uint16_t port = agent.Get().Port();

    std::vector<std::string> oids;
    VnSNMPRequest req;
    // One second and one retry: a time-out would take at least a second.
    Configure(req, port, level.credentials, oids, 100);
    Attempt before = Walk(req);
    ASSERT_EQ(before.code, 0) << before.message;
    ASSERT_EQ(before.rows, kFullTableRows);

    ASSERT_TRUE(agent.RestartWithAnotherEngineId()) << agent.Get().Log();
    ASSERT_EQ(agent.Get().Port(), port);

    // The agent's unknown-engine-ID report leads to a new discovery and one
    // resend, inside the first request: no error, and no time-out waited for.
    Attempt first = Walk(req);
    EXPECT_EQ(first.code, 0) << first.message;
    EXPECT_EQ(first.rows, kFullTableRows);
    EXPECT_LT(first.elapsedMs, 1000) << "a try timed out";
    RecordProperty("first_request_ms", static_cast<int>(first.elapsedMs));

    // Every request after it uses the new engine ID, through the same request
    // object and through a fresh one.
    Attempt after = Walk(req);
    EXPECT_EQ(after.code, 0) << after.message;
    EXPECT_EQ(after.rows, kFullTableRows);
    VnSNMPRequest fresh;
    std::vector<std::string> freshOids;
    Configure(fresh, port, level.credentials, freshOids, 100);
    Attempt other = Walk(fresh);
    EXPECT_EQ(other.code, 0) << other.message;
    EXPECT_EQ(other.rows, kFullTableRows);
}

TEST_P(EngineIdChange, AgentThatStaysDownTimesOutWithinTheBudgetAndIsUsedWhenBack)
{
    const auto& [kind, level] = GetParam();
    ChangingAgent agent(kind);
    ASSERT_TRUE(agent.Get().Running()) << agent.Get().Log();
    const uint16_t port = agent.Get().Port();

    std::vector<std::string> oids;
    VnSNMPRequest req;
    Configure(req, port, level.credentials, oids, 30);
    Attempt before = Walk(req);
    ASSERT_EQ(before.code, 0) << before.message;
    ASSERT_EQ(before.rows, kFullTableRows);

    agent.Get().Stop();
    // Two tries of 300 ms (the request, then a discovery before the retry),
    // and not a moment beyond them.
    Attempt down = Walk(req);
    EXPECT_EQ(down.code, MapError(VnSnmpResult::Timeout).code) << down.message;
    EXPECT_GE(down.elapsedMs, 550);
    EXPECT_LT(down.elapsedMs, 600 + 400);
    RecordProperty("down_request_ms", static_cast<int>(down.elapsedMs));

    ASSERT_TRUE(agent.RestartWithAnotherEngineId()) << agent.Get().Log();
    ASSERT_EQ(agent.Get().Port(), port);
    Attempt back = Walk(req);
    EXPECT_EQ(back.code, 0) << back.message;
    EXPECT_EQ(back.rows, kFullTableRows);
}

// The agent is down when the request is sent and comes back, with another
// engine ID, while the first try waits for its answer. The retry is preceded
// by a new discovery and succeeds: blocking (the agent comes back from a
// timer that runs inside the wait) and asynchronous.
TEST_P(EngineIdChange, RequestSentWhileTheAgentIsDownSucceedsWhenItIsBackForTheRetry)
{
    const auto& [kind, level] = GetParam();
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        ChangingAgent agent(kind);
        ASSERT_TRUE(agent.Get().Running()) << agent.Get().Log();
        std::vector<std::string> oids;
        VnSNMPRequest req;
        Configure(req, agent.Get().Port(), level.credentials, oids, 100);
        Attempt before = Walk(req);
        ASSERT_EQ(before.code, 0) << before.message;

        agent.Get().Stop();
        bool restarted = false;
        QTimer comeBack;  // ends with this round, whatever happens
        comeBack.setSingleShot(true);
        QObject::connect(&comeBack, &QTimer::timeout, [&] { restarted = agent.RestartWithAnotherEngineId(); });
        comeBack.start(100);
        QElapsedTimer clock;
        clock.start();
        CompletionLog log;
        bool row = false;
        int code = 0;
        std::string message;
        if (async) {
            ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &log, true));
            EXPECT_LT(clock.elapsed(), 100) << "the send waited";
            ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
            code = log.last.code;
            message = log.last.message;
            row = log.rows.size() == 1 && log.rows[0] == kFullTableRows[0];
        } else {
            try {
                row = req.Fetch(true) && req.varList.Entry(0).value == kFullTableRows[0][0];
            } catch (const VnException& e) {
                code = e.Code();
                message = e.Message();
            }
        }
        const qint64 elapsed = clock.elapsed();
        ASSERT_TRUE(restarted) << agent.Get().Log();
        EXPECT_EQ(code, 0) << message;
        EXPECT_TRUE(row);
        // The first try timed out (1 s); the second one was answered.
        EXPECT_GE(elapsed, 900);
        EXPECT_LT(elapsed, 2000);
        RecordProperty(async ? "async_request_ms" : "blocking_request_ms", static_cast<int>(elapsed));
    }
}

// The same through the asynchronous interface: the walk after the agent was
// replaced gets its rows, and sending does not wait for the new discovery.
TEST_P(EngineIdChange, AsynchronousWalkAfterTheAgentWasReplacedSucceeds)
{
    const auto& [kind, level] = GetParam();
    ChangingAgent agent(kind);
    ASSERT_TRUE(agent.Get().Running()) << agent.Get().Log();

    std::vector<std::string> oids;
    VnSNMPRequest req;
    Configure(req, agent.Get().Port(), level.credentials, oids, 100);
    AsyncWalk before;
    ASSERT_TRUE(before.Run(req, 10000));
    EXPECT_EQ(before.log.last.code, 0) << before.log.last.message;
    EXPECT_EQ(before.log.rows, kFullTableRows);

    ASSERT_TRUE(agent.RestartWithAnotherEngineId()) << agent.Get().Log();

    CompletionLog first;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &first, true));
    EXPECT_EQ(first.calls, 0);
    ASSERT_TRUE(RunEventsUntil([&] { return first.calls > 0; }, 10000));
    EXPECT_LT(clock.elapsed(), 1000) << "a try timed out";
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.last.code, 0) << first.last.message;
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.rows[0], kFullTableRows[0]);

    AsyncWalk after;
    ASSERT_TRUE(after.Run(req, 10000));
    EXPECT_EQ(after.log.last.code, 0) << after.log.last.message;
    EXPECT_EQ(after.log.rows, kFullTableRows);
}

// Several requests in flight when the engine ID changes: each is refused,
// sent again after one new discovery, and succeeds; so does a request sent
// from the first one's completion while the other may still be in flight.
struct Concurrent {
    VnSNMPRequest* next = nullptr;
    CompletionLog a;
    CompletionLog b;
    CompletionLog c;

    static void FirstDone(void* context, const VnSNMPError& error, VnSNMPVarList& list)
    {
        auto* self = static_cast<Concurrent*>(context);
        CompletionLog::Record(&self->a, error, list);
        self->next->FetchAsync(&CompletionLog::Record, &self->c, true);
    }
};

TEST_P(EngineIdChange, RequestsInFlightAllSucceed)
{
    const auto& [kind, level] = GetParam();
    ChangingAgent agent(kind);
    ASSERT_TRUE(agent.Get().Running()) << agent.Get().Log();
    const uint16_t port = agent.Get().Port();

    std::vector<std::string> oids[3];
    VnSNMPRequest req[3];
    for (int i = 0; i < 3; ++i) Configure(req[i], port, level.credentials, oids[i], 100);
    Attempt before = Walk(req[0]);
    ASSERT_EQ(before.code, 0) << before.message;

    ASSERT_TRUE(agent.RestartWithAnotherEngineId()) << agent.Get().Log();

    Concurrent run;
    run.next = &req[2];
    ASSERT_TRUE(req[0].FetchAsync(&Concurrent::FirstDone, &run, true));
    ASSERT_TRUE(req[1].FetchAsync(&CompletionLog::Record, &run.b, true));
    ASSERT_TRUE(RunEventsUntil([&] { return run.a.calls > 0 && run.b.calls > 0 && run.c.calls > 0; }, 10000));
    for (const CompletionLog* log : {&run.a, &run.b, &run.c}) {
        EXPECT_EQ(log->calls, 1);
        EXPECT_EQ(log->last.code, 0) << log->last.message;
        ASSERT_EQ(log->rows.size(), 1u);
        EXPECT_EQ(log->rows[0], kFullTableRows[0]);
    }
}

std::string ParamName(const ::testing::TestParamInfo<std::tuple<Agent, Level>>& info)
{
    return std::string(std::get<0>(info.param) == Agent::Simulator ? "Simulator_" : "Snmpd_") +
           std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(AgentsAndLevels, EngineIdChange,
                         ::testing::Combine(::testing::Values(Agent::Simulator, Agent::Snmpd),
                                            ::testing::ValuesIn(kLevels)),
                         ParamName);

// ---- against a scripted agent ---------------------------------------------------

const char* const kScalarText = "1.3.6.1.4.1.32473.99.7";

// One GET of one scalar, blocking or asynchronous; what it gave and how long
// it took.
struct ScalarGet {
    int code = 0;
    std::string message;
    std::string value;
    qint64 elapsedMs = 0;
    qint64 sendMs = 0;  // asynchronous: how long FetchAsync held the caller
};

ScalarGet GetScalar(uint16_t port, const Credentials& c, int32_t timeout, int32_t retries, bool async)
{
    VnSNMPRequest req;
    Apply(req, port, c);
    req.timeout = timeout;
    req.retries = retries;
    req.varList.Assign(MakeList({Def(kScalarText, VnType::Integer, VnFlag::Read)}, VnKind::MVT_SV, 0));
    ScalarGet g;
    QElapsedTimer clock;
    clock.start();
    if (async) {
        CompletionLog log;
        if (!req.FetchAsync(&CompletionLog::Record, &log, true)) {
            g.code = -1;
            return g;
        }
        g.sendMs = clock.elapsed();
        if (!RunEventsUntil([&] { return log.calls > 0; }, 20000)) g.code = -1;
        if (log.calls > 0) {
            g.code = log.last.code;
            g.message = log.last.message;
        }
        if (g.code == 0) g.value = req.varList.Entry(0).value;
    } else {
        try {
            req.Fetch(true);
            g.value = req.varList.Entry(0).value;
        } catch (const VnException& e) {
            g.code = e.Code();
            g.message = e.Message();
        }
    }
    g.elapsedMs = clock.elapsed();
    return g;
}

const char* PathName(bool async)
{
    return async ? "asynchronous" : "blocking";
}

// An agent that refuses every request with a report: the request is sent
// again once, after one new discovery, and then ends with the report (no
// loop, and no time-out waited for).
struct RefusalCase {
    const char* name;
    FakeV3Answer report;
    int result;
    // Messages the request sends in all: twice (before and after the new
    // discovery), and each doubled for a not-in-time-window report, which
    // the library answers by itself with one resend (the time-window
    // synchronisation), even without retries.
    int sends;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeepsRefusing : public ::testing::TestWithParam<std::tuple<RefusalCase, Level>> {};

TEST_P(KeepsRefusing, ResendsOnceThenGivesTheReport)
{
    const auto& [refusal, level] = GetParam();
    for (bool async : {false, true}) {
        SCOPED_TRACE(PathName(async));
        FakeV3Agent agent("refusing-agent", [&](const FakeV3Message&) { return refusal.report; });
        ASSERT_TRUE(agent.Running());
        ScalarGet g = GetScalar(agent.Port(), level.credentials, 100, 1, async);
        const VnMappedError expected = MapError(refusal.result);
        EXPECT_EQ(g.code, expected.code) << g.message;
        EXPECT_EQ(g.message, expected.message);
        // The first discovery and one more: the request is not sent a third
        // time.
        EXPECT_EQ(agent.Discoveries(), 2);
        EXPECT_EQ(agent.Requests(), refusal.sends);
        EXPECT_LT(g.elapsedMs, 1000) << "a try timed out";
        RecordProperty(async ? "async_requests_sent" : "blocking_requests_sent", agent.Requests());
        // Nothing keeps going after the request has ended.
        const size_t seen = agent.Log().size();
        RunEventsUntil([] { return false; }, 300);
        EXPECT_EQ(agent.Log().size(), seen);
    }
}

std::string RefusalName(const ::testing::TestParamInfo<std::tuple<RefusalCase, Level>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(
    ReportsAndLevels, KeepsRefusing,
    ::testing::Combine(::testing::Values(RefusalCase{"UnknownEngineId", FakeV3Answer::UnknownEngineId,
                                                     VnSnmpResult::UsmUnknownEngineId, 2},
                                         RefusalCase{"NotInTimeWindow", FakeV3Answer::NotInTimeWindow,
                                                     VnSnmpResult::UsmNotInTimeWindow, 4}),
                       ::testing::ValuesIn(kLevels)),
    RefusalName);

// The scripted agent answers only noAuthNoPriv GETs; the cases below use that
// level.
const Credentials& NoAuth()
{
    return kLevels[0].credentials;
}

// An agent replaced while idle (it answers only messages addressed to its
// current engine ID), refusing the first request with either report: one
// new discovery, the request sent once more under the engine ID it gave, and
// the value arrives.
TEST(ScriptedAgent, ReportThenOneRediscoveryAndTheResendSucceeds)
{
    for (FakeV3Answer report : {FakeV3Answer::UnknownEngineId, FakeV3Answer::NotInTimeWindow}) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(PathName(async));
            SCOPED_TRACE(report == FakeV3Answer::UnknownEngineId ? "unknown engine ID" : "not in time window");
            std::string current = "before";
            FakeV3Agent agent(current, [&](const FakeV3Message& m) {
                return m.engineId == current ? FakeV3Answer::Response : report;
            });
            ASSERT_TRUE(agent.Running());
            int refusals = 0;
            ScalarGet first = GetScalar(agent.Port(), NoAuth(), 100, 1, async);
            ASSERT_EQ(first.code, 0) << first.message;
            current = "after";
            agent.SetEngineId(current);
            const size_t seen = agent.Log().size();
            ScalarGet g = GetScalar(agent.Port(), NoAuth(), 100, 1, async);
            EXPECT_EQ(g.code, 0) << g.message;
            EXPECT_EQ(g.value, "7");
            EXPECT_LT(g.elapsedMs, 1000) << "a try timed out";
            // What the second request sent: under the old engine (refused),
            // the new discovery, then under the new engine.
            std::vector<std::string> sent;
            for (size_t i = seen; i < agent.Log().size(); ++i) {
                const FakeV3Message& m = agent.Log()[i];
                sent.push_back(m.discovery ? "discovery" : m.engineId);
                refusals += m.engineId == "before" ? 1 : 0;
            }
            EXPECT_EQ(sent.front(), "before");
            EXPECT_EQ(sent.back(), "after");
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "discovery"), 1);
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "after"), 1);
            EXPECT_GE(refusals, 1);
        }
    }
}

// The agent ignores the first try (it is being replaced); the next message
// is a new discovery, not the same request again, and the request sent
// under the engine ID it learns succeeds.
TEST(ScriptedAgent, TimeOutThenRediscoveryBeforeTheRetry)
{
    for (bool async : {false, true}) {
        SCOPED_TRACE(PathName(async));
        bool dropped = false;
        FakeV3Agent* replaced = nullptr;
        FakeV3Agent agent("before", [&](const FakeV3Message& m) {
            if (m.engineId == "after") return FakeV3Answer::Response;
            if (!dropped) {
                dropped = true;
                replaced->SetEngineId("after");
                return FakeV3Answer::None;
            }
            return FakeV3Answer::UnknownEngineId;
        });
        replaced = &agent;
        ASSERT_TRUE(agent.Running());
        // 300 ms and one retry.
        ScalarGet g = GetScalar(agent.Port(), NoAuth(), 30, 1, async);
        EXPECT_EQ(g.code, 0) << g.message;
        EXPECT_EQ(g.value, "7");
        std::vector<std::string> sent;
        for (const FakeV3Message& m : agent.Log()) sent.push_back(m.discovery ? "discovery" : m.engineId);
        EXPECT_EQ(sent, (std::vector<std::string>{"discovery", "before", "discovery", "after"}));
        // One try timed out, the second was answered.
        EXPECT_GE(g.elapsedMs, 250);
        EXPECT_LT(g.elapsedMs, 600);
        if (async) {
            EXPECT_LT(g.sendMs, 100) << "the send waited";
        }
    }
}

// An agent that answers discoveries but no request: every try of the request
// goes unanswered, each retry is preceded by a new discovery, and it ends
// with the time-out after time-out x (retries + 1). The caller of an
// asynchronous request is not held at all, and timers keep running during a
// blocking one.
TEST(ScriptedAgent, SilentAgentTimesOutAfterTheTriesWithADiscoveryBeforeEachRetry)
{
    for (bool async : {false, true}) {
        SCOPED_TRACE(PathName(async));
        FakeV3Agent agent("silent", [&](const FakeV3Message&) { return FakeV3Answer::None; });
        ASSERT_TRUE(agent.Running());
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(50);
        ScalarGet g = GetScalar(agent.Port(), NoAuth(), 30, 2, async);
        ticker.stop();
        EXPECT_EQ(g.code, MapError(VnSnmpResult::Timeout).code) << g.message;
        std::vector<std::string> sent;
        for (const FakeV3Message& m : agent.Log()) sent.push_back(m.discovery ? "discovery" : m.engineId);
        // Three tries of 300 ms, a discovery before each.
        EXPECT_EQ(sent,
                  (std::vector<std::string>{"discovery", "silent", "discovery", "silent", "discovery", "silent"}));
        EXPECT_GE(g.elapsedMs, 850);
        EXPECT_LT(g.elapsedMs, 900 + 400);
        EXPECT_GE(ticks, 10) << "the wait held the timers";
        if (async) {
            EXPECT_LT(g.sendMs, 100) << "the send waited";
        }
    }
}

// SNMPv1 and SNMPv2c keep the library's retries: against an agent that never
// answers, time-out x (retries + 1), and the request sent retries + 1 times.
TEST(ScriptedAgent, CommunityVersionsRetryAsBefore)
{
    for (uint8_t version : {uint8_t{0}, uint8_t{1}}) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(PathName(async));
            SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
            FakeAgent agent([](const FakeRequest&) -> FakeResponse { throw std::runtime_error("silent"); });
            ASSERT_TRUE(agent.Running());
            const Credentials c{"community", version, "rdcomm", nullptr, 0, 1, nullptr, 1, nullptr};
            ScalarGet g = GetScalar(agent.Port(), c, 30, 2, async);
            EXPECT_EQ(g.code, MapError(VnSnmpResult::Timeout).code) << g.message;
            EXPECT_EQ(agent.Requests(), 3);
            EXPECT_GE(g.elapsedMs, 850);
            EXPECT_LT(g.elapsedMs, 900 + 400);
        }
    }
}

}  // namespace
