// SNMPv3 against an agent that comes back on its port with another engine ID:
// the switch simulator restarted with another --engine-id, and snmpd
// restarted with a fresh persistent directory (a new random engine ID).
//
// What is expected of the module, for every security level:
// - Agent restarted while idle: the first request goes out under the engine
//   ID discovered before, and the agent refuses it with an unknown-engine-ID
//   report. That request fails with the report's code and message, at once
//   and never as a time-out; it is the one failed attempt allowed. The next
//   request discovers the new engine ID and succeeds, and so does every one
//   after it.
// - Agent down for a while: the request sent meanwhile times out (nobody is
//   there); the first request once the agent is back succeeds, no failed
//   attempt at all.

#include "EngineTestUtil.h"
#include "SnmpAdapter.h"
#include "TestAgent.h"
#include "VnCatalogue.h"
#include "VnException.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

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
    return MakeList({Def(oids[0].c_str(), VnType::Integer, VnFlag::Key),
                     Def(oids[1].c_str(), VnType::Integer, VnFlag::ReadWrite),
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

void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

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
void Configure(VnSNMPRequest& req, uint16_t port, const Credentials& c, std::vector<std::string>& oids,
               int32_t timeout)
{
    Apply(req, port, c);
    req.timeout = timeout;
    req.retries = 1;
    req.varList.Assign(FullTable(oids));
}

void PrintTo(Agent a, std::ostream* os) { *os << (a == Agent::Simulator ? "simulator" : "snmpd"); }

class EngineIdChange : public ::testing::TestWithParam<std::tuple<Agent, Level>> {
protected:
    void SetUp() override
    {
        if (std::get<0>(GetParam()) == Agent::Simulator && !TestSimulator::Available())
            GTEST_SKIP() << "simulator not built";
    }
};

TEST_P(EngineIdChange, OneRefusedRequestWithTheReportThenTheNewEngineIsUsed)
{
    const auto& [kind, level] = GetParam();
    ChangingAgent agent(kind);
    ASSERT_TRUE(agent.Get().Running()) << agent.Get().Log();
    const uint16_t port = agent.Get().Port();

    std::vector<std::string> oids;
    VnSNMPRequest req;
    // One second and one retry: a time-out would take two seconds.
    Configure(req, port, level.credentials, oids, 100);
    Attempt before = Walk(req);
    ASSERT_EQ(before.code, 0) << before.message;
    ASSERT_EQ(before.rows, kFullTableRows);

    ASSERT_TRUE(agent.RestartWithAnotherEngineId()) << agent.Get().Log();
    ASSERT_EQ(agent.Get().Port(), port);

    // The one failed attempt allowed: the agent's unknown-engine-ID report.
    const VnMappedError report = MapError(VnSnmpResult::UsmUnknownEngineId);
    Attempt refused = Walk(req);
    EXPECT_EQ(refused.code, report.code) << refused.message;
    EXPECT_EQ(refused.message, report.message);
    EXPECT_NE(refused.code, MapError(VnSnmpResult::Timeout).code);
    EXPECT_LT(refused.elapsedMs, 1500) << "the report was not taken for the answer";

    // Every request after it uses the new engine ID, through the same request
    // object and through a fresh one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Attempt after = Walk(req);
        EXPECT_EQ(after.code, 0) << after.message;
        EXPECT_EQ(after.rows, kFullTableRows);
    }
    VnSNMPRequest fresh;
    std::vector<std::string> freshOids;
    Configure(fresh, port, level.credentials, freshOids, 100);
    Attempt other = Walk(fresh);
    EXPECT_EQ(other.code, 0) << other.message;
    EXPECT_EQ(other.rows, kFullTableRows);
}

TEST_P(EngineIdChange, RequestAfterTheAgentIsBackSucceedsAtOnce)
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
    Attempt down = Walk(req);
    EXPECT_EQ(down.code, MapError(VnSnmpResult::Timeout).code) << down.message;

    ASSERT_TRUE(agent.RestartWithAnotherEngineId()) << agent.Get().Log();
    ASSERT_EQ(agent.Get().Port(), port);
    // No failed attempt: the time-out already dropped what was known of the
    // old engine.
    Attempt back = Walk(req);
    EXPECT_EQ(back.code, 0) << back.message;
    EXPECT_EQ(back.rows, kFullTableRows);
}

// The same through the asynchronous interface: the report arrives as the
// completion's error and ends the walk; the rediscovery that follows does
// not hold the caller, and the walk after it succeeds.
TEST_P(EngineIdChange, AsynchronousWalkGetsTheReportThenSucceeds)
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

    const VnMappedError report = MapError(VnSnmpResult::UsmUnknownEngineId);
    CompletionLog refused;
    ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &refused, true));
    ASSERT_TRUE(RunEventsUntil([&] { return refused.calls > 0; }, 10000));
    EXPECT_EQ(refused.calls, 1);
    EXPECT_EQ(refused.last.code, report.code) << refused.last.message;
    EXPECT_EQ(refused.last.message, report.message);
    EXPECT_TRUE(refused.last.done);
    EXPECT_TRUE(refused.rows.empty());

    // This request starts the discovery of the new engine ID: it is handed
    // over and returns before anything can have come back.
    CompletionLog first;
    ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &first, true));
    EXPECT_EQ(first.calls, 0);
    ASSERT_TRUE(RunEventsUntil([&] { return first.calls > 0; }, 10000));
    EXPECT_EQ(first.last.code, 0) << first.last.message;
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.rows[0], kFullTableRows[0]);

    AsyncWalk after;
    ASSERT_TRUE(after.Run(req, 10000));
    EXPECT_EQ(after.log.last.code, 0) << after.log.last.message;
    EXPECT_EQ(after.log.rows, kFullTableRows);
}

// Several requests in flight when the engine ID changes: each ends with its
// own report, and a request sent from the first one's completion, while the
// other is still in flight through the old library session, goes through a
// new one and succeeds.
struct Concurrent {
    VnSNMPRequest* next = nullptr;
    CompletionLog a;
    CompletionLog b;
    CompletionLog c;

    static void FirstDone(void* context, const VnSNMPError& error, VnSNMPVarList& list)
    {
        auto* self = static_cast<Concurrent*>(context);
        CompletionLog::Record(&self->a, error, list);
        if (self->b.calls == 0) self->next->FetchAsync(&CompletionLog::Record, &self->c, true);
    }
};

TEST_P(EngineIdChange, RequestsInFlightEachGetTheReport)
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
    const VnMappedError report = MapError(VnSnmpResult::UsmUnknownEngineId);
    for (const CompletionLog* log : {&run.a, &run.b}) {
        EXPECT_EQ(log->calls, 1);
        EXPECT_EQ(log->last.code, report.code) << log->last.message;
        EXPECT_EQ(log->last.message, report.message);
    }
    // The test is about a request sent while the other was still in flight.
    ASSERT_EQ(run.c.calls, 1);
    EXPECT_EQ(run.c.last.code, 0) << run.c.last.message;
    ASSERT_EQ(run.c.rows.size(), 1u);
    EXPECT_EQ(run.c.rows[0], kFullTableRows[0]);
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

}  // namespace
