// The request engine against a real agent: Debian's snmpd, started per test
// with a private configuration on a free loopback port.

#include "EngineTestUtil.h"
#include "SnmpAdapter.h"
#include "TestAgent.h"
#include "VnCatalogue.h"
#include "VnException.h"
#include "VnNumbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The test arc as a std::string, so Oid can append relative paths such as ".1.1.2".
const std::string A = kTestArc;

std::string Oid(const std::string& rel)
{
    return A + rel;
}

// kV1 and kV2c differ only in the version field. kV3Sha names the SHA_DES_User account and the
// pass phrases that StandardAgentConfig creates for it.
const Credentials kV1{"v1", 0, nullptr, nullptr, 1, 1, nullptr, 1, nullptr};
const Credentials kV2c{"v2c", 1, nullptr, nullptr, 1, 1, nullptr, 1, nullptr};
const Credentials kV3Sha{"SHA_DES_User", 3, nullptr, "SHA_DES_User", 3, 3, "shapassword", 2, "despassword"};

// Most tests talk to the switch simulator (snmpd when the simulator is not
// built); one agent per test suite.
class EngineTest : public ::testing::Test {
protected:
    // One agent serves the whole suite, so a test must not rely on a value that another test may
    // have changed; the SET tests start agents of their own.
    static void SetUpTestSuite() { s_agent = StartSwitchAgent(); }
    static void TearDownTestSuite() { s_agent.reset(); }
    // Fails each test at once, with the agent's log, when the suite's agent did not start.
    void SetUp() override { ASSERT_TRUE(s_agent && s_agent->Running()) << (s_agent ? s_agent->Log() : ""); }
    static uint16_t Port() { return s_agent->Port(); }
    static const AgentProfile& Profile() { return s_agent->Profile(); }

    static std::unique_ptr<TestAgent> s_agent;
};
std::unique_ptr<TestAgent> EngineTest::s_agent;

// Tests that need an agent nobody here wrote: Debian's snmpd.
class RealSnmpdTest : public ::testing::Test {
protected:
    // One snmpd with the standard configuration for the whole suite.
    static void SetUpTestSuite() { s_agent = std::make_unique<TestSnmpd>(StandardAgentConfig()); }
    static void TearDownTestSuite() { s_agent.reset(); }
    void SetUp() override { ASSERT_TRUE(s_agent && s_agent->Running()) << (s_agent ? s_agent->Log() : ""); }
    static uint16_t Port() { return s_agent->Port(); }

    static std::unique_ptr<TestAgent> s_agent;
};
std::unique_ptr<TestAgent> RealSnmpdTest::s_agent;

// Keeps the OID texts alive for the records that point at them.
struct Defs {
    std::vector<std::string> oids;
    std::vector<VnSNMPVarDef> defs;
    void Add(const std::string& oid, uint32_t type, int32_t flags)
    {
        oids.push_back(oid);
        // The oid starts out null; List fills it in.
        defs.push_back(Def(nullptr, type, flags));
    }
    VnSNMPVarList List(VnKind kind, int32_t keyCount)
    {
        std::vector<VnSNMPVarDef> d = defs;
        // The pointers are set here rather than in Add, because push_back may reallocate oids and
        // move the strings, and pointers taken earlier would then dangle. The result still points
        // into oids, so this Defs must outlive the list it returns.
        for (size_t i = 0; i < d.size(); ++i) d[i].oid = d[i].label = oids[i].c_str();
        return MakeList(d, kind, keyCount);
    }
};

VnSNMPVarList FullTable()
{
    Defs d;
    // Key column .1 is never configured on the agent. With a key count of 1 its values come from
    // the instance, which gives the keys "1", "2" and "3" in the walk below.
    d.Add(Oid(".1.1.1"), VnType::Integer, VnFlag::Key);
    d.Add(Oid(".1.1.2"), VnType::Integer, VnFlag::ReadWrite);
    d.Add(Oid(".1.1.3"), VnType::DisplayStr, VnFlag::Read);
    return d.List(VnKind::MVT_UMV, 1);
}

using Rows = std::vector<std::vector<std::string>>;

// ---- GET of scalars ----------------------------------------------------------

class ScalarGet : public EngineTest, public ::testing::WithParamInterface<Credentials> {};

TEST_P(ScalarGet, BlockingAndAsynchronousGetFillValuesAndInstances)
{
    Defs d;
    // Profile supplies OIDs and values that suit whichever agent runs. The entry marked write-only
    // must be skipped by a fetch, which the "untouched" value checks.
    d.Add(Profile().writable[0], VnType::Integer, VnFlag::ReadWrite);
    d.Add(Profile().readOnly, VnType::Integer, VnFlag::Read);
    d.Add("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read);    // sysName
    d.Add(Profile().writable[1], VnType::Integer, VnFlag::Write);  // write-only: not fetched
    VnSNMPRequest req;
    Apply(req, Port(), GetParam());
    req.varList.Assign(d.List(VnKind::SVT_SV, 0));
    req.varList.Entry(3).value = "untouched";

    // A scalar list has no next row, so Fetch returns false. Each instance OID is the scalar's OID
    // with ".0" appended.
    EXPECT_FALSE(req.Fetch(true));
    EXPECT_EQ(req.varList.Entry(0).value, Profile().initial[0]);
    EXPECT_EQ(req.varList.Entry(0).instanceOid, Profile().writable[0] + ".0");
    EXPECT_EQ(req.varList.Entry(1).value, Profile().readOnlyValue);
    EXPECT_FALSE(req.varList.Entry(2).value.empty());
    EXPECT_NE(req.varList.Entry(2).value, "(NULL)");
    EXPECT_EQ(req.varList.Entry(3).value, "untouched");

    // The first three values are cleared, so the asynchronous fetch is seen to fill them again.
    for (int i = 0; i < 3; ++i) req.varList.Entry(i).value.clear();
    CompletionLog log;
    ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &log, true));
    // One request is outstanding until the completion runs. The completion is called once, with
    // code 0, done set, and the agent's address and port.
    EXPECT_EQ(req.outstanding, 1);
    ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.last.code, 0);
    EXPECT_EQ(log.last.message, Text(VnCatalogue::VnSnmp, 0));
    EXPECT_TRUE(log.last.done);
    EXPECT_EQ(log.last.agentAddress, "127.0.0.1");
    EXPECT_EQ(log.last.agentPort, Port());
    EXPECT_EQ(req.outstanding, 0);
    EXPECT_EQ(req.varList.Entry(0).value, Profile().initial[0]);
    EXPECT_EQ(req.varList.Entry(1).value, Profile().readOnlyValue);
}

INSTANTIATE_TEST_SUITE_P(Versions, ScalarGet, ::testing::Values(kV1, kV2c, kV3Sha),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, OneInstanceListUsesItsSuffixAndGetNextWhenAsked)
{
    Defs d;
    d.Add(Oid(".1.1.2"), VnType::Integer, VnFlag::Read);
    d.Add(Oid(".1.1.3"), VnType::DisplayStr, VnFlag::Read);
    VnSNMPRequest req;
    Apply(req, Port(), kV2c);
    req.varList.Assign(d.List(VnKind::MVT_SV, 0));
    // With a single-value kind and a suffix, each column is fetched at instance .2 of the full
    // table: 22 and "two".
    req.varList.instanceSuffix = "2";
    EXPECT_FALSE(req.Fetch(true));
    EXPECT_EQ(req.varList.Entry(0).value, "22");
    EXPECT_EQ(req.varList.Entry(1).value, "two");

    // useGetNext asks with the same suffix but gets the following instance, row 3.
    req.useGetNext = true;  // the instance after .2
    EXPECT_FALSE(req.Fetch(true));
    EXPECT_EQ(req.varList.Entry(0).value, "23");
    EXPECT_EQ(req.varList.Entry(1).instanceOid, Oid(".1.1.3.3"));
    // Fetch(false) asks for a further step, which this kind does not have, so it throws.
    EXPECT_THROW(req.Fetch(false), VnException);  // no GET-NEXT step for one instance
}

// ---- table walks ---------------------------------------------------------------

struct WalkCase {
    const char* name;
    Credentials credentials;
    bool async;
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableWalk : public EngineTest, public ::testing::WithParamInterface<WalkCase> {
protected:
    // Blocking or asynchronous by parameter. In the asynchronous form the completion must end with
    // code 0 and done set, and with nothing outstanding.
    Rows Walk(VnSNMPRequest& req)
    {
        if (!GetParam().async) return WalkBlocking(req);
        AsyncWalk walk;
        EXPECT_TRUE(walk.Run(req, 20000));
        EXPECT_EQ(walk.log.last.code, 0) << walk.log.last.message;
        EXPECT_TRUE(walk.log.last.done);
        EXPECT_EQ(req.outstanding, 0);
        return walk.log.rows;
    }
};

TEST_P(TableWalk, FullTableGivesEveryRowWithDecodedKeys)
{
    VnSNMPRequest req;
    Apply(req, Port(), GetParam().credentials);
    req.varList.Assign(FullTable());
    Rows expected{{"1", "21", "one"}, {"2", "22", "two"}, {"3", "23", "three"}};
    EXPECT_EQ(Walk(req), expected);
    // The walk can be restarted at any time.
    EXPECT_EQ(Walk(req), expected);
}

TEST_P(TableWalk, EmptyTableEndsAtOnce)
{
    Defs d;
    d.Add(Oid(".3.1.1"), VnType::Integer, VnFlag::Key);
    d.Add(Oid(".3.1.2"), VnType::Integer, VnFlag::Read);
    d.Add(Oid(".3.1.3"), VnType::Integer, VnFlag::Read);
    VnSNMPRequest req;
    Apply(req, Port(), GetParam().credentials);
    // Table .3.1 has no objects, so both forms give no rows at all.
    req.varList.Assign(d.List(VnKind::MVT_FMV, 1));
    EXPECT_TRUE(Walk(req).empty());
}

TEST_P(TableWalk, SparseColumnsShowNotDoneAfterTheirEndAndNullInAHole)
{
    Defs d;
    d.Add(Oid(".2.1.1"), VnType::Integer, VnFlag::Key);
    d.Add(Oid(".2.1.2"), VnType::Integer, VnFlag::Read);
    d.Add(Oid(".2.1.3"), VnType::Integer, VnFlag::Read);  // ends after row 1
    d.Add(Oid(".2.1.4"), VnType::Integer, VnFlag::Read);  // rows 1 and 3
    VnSNMPRequest req;
    Apply(req, Port(), GetParam().credentials);
    req.varList.Assign(d.List(VnKind::MVT_UMV, 1));
    // Column 3 shows "(NOTDONE)" once it has passed its last row. Column 4's hole at row 2 shows
    // "(NULL)", because that column goes on at row 3. The key column is again read from the
    // instance.
    Rows expected{{"1", "1", "31", "41"}, {"2", "2", "(NOTDONE)", "(NULL)"}, {"3", "3", "(NOTDONE)", "43"}};
    EXPECT_EQ(Walk(req), expected);
}

TEST_P(TableWalk, ColumnEndsWhereItsArcEndsNotWhereItsTextDoes)
{
    // Column ...4.1.1 has rows 1 and 2; the next OID, ...4.1.10.5, begins
    // with the column's text but belongs to column 10.
    Defs d;
    d.Add(Oid(".4.1.1"), VnType::Integer, VnFlag::Read);
    VnSNMPRequest req;
    Apply(req, Port(), GetParam().credentials);
    req.varList.Assign(d.List(VnKind::MVT_UMV, 0));
    // If the column's end were tested by text prefix, ...4.1.10.5 would add a third row with 105.
    Rows expected{{"11"}, {"12"}};
    EXPECT_EQ(Walk(req), expected);
}

// The case names become the test names; SNMPv3 is walked only asynchronously here.
INSTANTIATE_TEST_SUITE_P(Versions, TableWalk,
                         ::testing::Values(WalkCase{"v1_blocking", kV1, false}, WalkCase{"v2c_blocking", kV2c, false},
                                           WalkCase{"v2c_async", kV2c, true}, WalkCase{"v3_async", kV3Sha, true},
                                           WalkCase{"v1_async", kV1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, EndOfViewEndsTheWalkWithoutErrorInEveryVersion)
{
    // The community "v1comm" sees only the test arc, whose last object is
    // ...99.9.0: the step after it runs off the view (noSuchName with the
    // varbinds echoed in SNMPv1, endOfMibView in SNMPv2c).
    for (const Credentials& c : {kV1, kV2c}) {
        SCOPED_TRACE(c.name);
        Defs d;
        d.Add(Oid(".9"), VnType::Integer, VnFlag::Read);
        VnSNMPRequest req;
        Apply(req, Port(), c);
        // The profile names the community whose view ends after .9.0.
        req.security.readCommunity = Profile().readCommunityForEndOfView;
        req.varList.Assign(d.List(VnKind::MVT_UMV, 0));
        // The walk gives only the value 9 of .9.0 and ends without an exception.
        EXPECT_EQ(WalkBlocking(req), Rows{{"9"}});

        AsyncWalk walk;
        ASSERT_TRUE(walk.Run(req, 10000));
        EXPECT_EQ(walk.log.rows, Rows{{"9"}});
        EXPECT_EQ(walk.log.last.code, 0);
        EXPECT_EQ(walk.log.last.message, Text(VnCatalogue::VnSnmp, 0));
    }
}

TEST_F(EngineTest, NoSuchNameOnAGetIsAnError)
{
    Defs d;
    // The standard configuration has no object at .7.7.
    d.Add(Oid(".7.7"), VnType::Integer, VnFlag::Read);  // no such object
    VnSNMPRequest req;
    Apply(req, Port(), kV1);
    req.varList.Assign(d.List(VnKind::SVT_SV, 0));
    try {
        req.Fetch(true);
        FAIL() << "no error";
    } catch (const VnException& e) {
        EXPECT_EQ(e.Code(), -102);
        // Status 2 (noSuchName) maps to code -102 and its catalogue message.
        EXPECT_EQ(e.Message(), MapError(2).message);
    }
}

// An SNMPv2c agent answers a GET of an object it lacks with noSuchObject in
// the varbind, no error: the value text of an octet string is then empty,
// the same as an empty value, and LacksValue tells the two apart. The next
// read starts afresh.
TEST_F(EngineTest, ReadRemembersWhichScalarsCameWithoutAValue)
{
    Defs d;
    d.Add(Profile().readOnly, VnType::Integer, VnFlag::Read);
    d.Add(Oid(".7.7"), VnType::OctetStr, VnFlag::Read);          // no such object
    d.Add("1.3.6.1.2.1.1.5", VnType::DisplayStr, VnFlag::Read);  // sysName
    VnSNMPRequest req;
    Apply(req, Port(), kV2c);
    req.varList.Assign(d.List(VnKind::SVT_SV, 0));
    // A missing object's text is empty, like an empty value; only LacksValue tells the two apart.
    // LacksValue answers false for index 3, which is past the list.
    EXPECT_FALSE(req.Fetch(true));
    EXPECT_EQ(req.varList.Entry(1).value, "");
    const bool lacking[] = {false, true, false};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(req.LacksValue(i), lacking[i]) << i;
    EXPECT_FALSE(req.LacksValue(3));

    // Entry 1 now names an existing object, and the next Fetch forgets what the previous one
    // remembered.
    req.varList.Entry(1).oid = Profile().readOnly;
    EXPECT_FALSE(req.Fetch(true));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(req.LacksValue(i)) << i;
}

// ---- SET ---------------------------------------------------------------------------

VnSNMPVarList WritableScalars(const AgentProfile& profile)
{
    // One read-write integer entry per writable scalar, in the profile's order.
    Defs d;
    for (const std::string& oid : profile.writable) d.Add(oid, VnType::Integer, VnFlag::ReadWrite);
    return d.List(VnKind::SVT_SV, 0);
}

// Reads the scalars back through a request of its own. The loop takes four entries, the number of
// writable scalars the SET tests use.
std::vector<std::string> ReadWritable(const TestAgent& agent)
{
    VnSNMPRequest reader;
    Apply(reader, agent.Port(), kV2c);
    reader.varList.Assign(WritableScalars(agent.Profile()));
    reader.Fetch(true);
    std::vector<std::string> v;
    for (int i = 0; i < 4; ++i) v.push_back(reader.varList.Entry(i).value);
    return v;
}

class SetSelection : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SetSelection, OnlyListedEntriesAreSentAndTheListIsRestored)
{
    const bool async = GetParam();
    auto agent = StartSwitchAgent();  // values of its own
    ASSERT_TRUE(agent->Running()) << agent->Log();
    const std::vector<std::string>& initial = agent->Profile().initial;
    VnSNMPRequest req;
    Apply(req, agent->Port(), kV2c);
    req.varList.Assign(WritableScalars(agent->Profile()));
    // Each entry gets "9" plus its index, so a value sent from the list itself can be told apart
    // from the source values.
    for (int i = 0; i < 4; ++i) req.varList.Entry(i).value = "9" + std::to_string(i);
    req.varList.Entry(2).flags |= VnFlag::Excluded;  // already excluded, not listed: stays excluded
    const VnSNMPVarList before(req.varList);

    // With "0,3", entries 0 and 3 are sent with "50" and "70" from source, in that order.
    // Afterwards every entry's flags and value must equal the copy taken before the call.
    const std::vector<std::string> source{"50", "70"};
    if (async) {
        CompletionLog log;
        ASSERT_TRUE(req.SetValuesAsync(&CompletionLog::Record, &log, false, "0,3", &source));
        ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
        EXPECT_EQ(log.last.code, 0) << log.last.message;
        EXPECT_TRUE(log.last.done);
    } else {
        EXPECT_FALSE(req.SetValues(false, "0,3", &source));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(req.varList.Entry(i).flags, before.Entry(i).flags) << i;
        EXPECT_EQ(req.varList.Entry(i).value, before.Entry(i).value) << i;
    }
    // Entries 1 and 2 were not listed and keep the agent's initial values.
    EXPECT_EQ(ReadWritable(*agent), (std::vector<std::string>{"50", initial[1], initial[2], "70"}));

    // Without an index list every settable, not excluded entry goes out.
    req.SetValues(false);
    // Entry 2 is still excluded, so it keeps initial[2]; the other three now hold "90", "91" and
    // "93".
    EXPECT_EQ(ReadWritable(*agent), (std::vector<std::string>{"90", "91", initial[2], "93"}));
}

TEST_F(EngineTest, SetWithProcessReplyStoresWhatTheAgentAnswered)
{
    auto agent = StartSwitchAgent();  // values of its own
    ASSERT_TRUE(agent->Running()) << agent->Log();
    Defs d;
    d.Add(agent->Profile().writable[0], VnType::Integer, VnFlag::ReadWrite);
    d.Add(agent->Profile().writable[1], VnType::Integer, VnFlag::ReadWrite);
    VnSNMPRequest req;
    Apply(req, agent->Port(), kV2c);
    req.varList.Assign(d.List(VnKind::SVT_SV, 0));
    req.varList.Entry(0).value = "7";
    req.varList.Entry(1).value = "8";
    const std::vector<std::string> source{"33"};
    // processReply true stores the agent's reply in the sent entry only: "33" goes into entry 1,
    // with its ".0" instance.
    EXPECT_FALSE(req.SetValues(true, "1", &source));  // kind 0: nothing more to walk
    EXPECT_EQ(req.varList.Entry(0).value, "7");       // not sent, as it was
    EXPECT_EQ(req.varList.Entry(1).value, "33");      // the agent's answer
    EXPECT_EQ(req.varList.Entry(1).instanceOid, agent->Profile().writable[1] + ".0");
    // The flags are exactly ReadWrite again, so no trace of the selection remains.
    EXPECT_EQ(req.varList.Entry(1).flags, VnFlag::ReadWrite);
}

INSTANTIATE_TEST_SUITE_P(Forms, SetSelection, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "async" : "blocking"); });

struct RefusedCase {
    const char* name;
    Credentials credentials;
    const char* writeCommunity;
    bool readOnlyObject;  // else the second writable scalar
    uint32_t type;
    int status;  // the agent's error status
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedSet : public EngineTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSet, ReportsTheAgentsStatusWithItsCodeAndMessage)
{
    const RefusedCase& c = GetParam();
    Defs d;
    d.Add(Profile().writable[0], VnType::Integer, VnFlag::ReadWrite);
    // The second entry is either a read-only object or a writable one sent with the wrong type (a
    // display string for an integer).
    d.Add(c.readOnlyObject ? Profile().readOnly : Profile().writable[1], c.type, VnFlag::ReadWrite);
    VnSNMPRequest req;
    Apply(req, Port(), c.credentials);
    if (c.writeCommunity) req.security.writeCommunity = c.writeCommunity;
    req.varList.Assign(d.List(VnKind::SVT_SV, 0));
    req.varList.Entry(0).value = "1";
    req.varList.Entry(1).value = "6";
    const VnMappedError expected = MapError(c.status);
    try {
        req.SetValues(false);
        FAIL() << "no error";
    } catch (const VnException& e) {
        // The code is -100 minus the agent's error status, e.g. 17 gives -117, with the message of
        // MapError.
        EXPECT_EQ(e.Code(), -100 - c.status);
        EXPECT_EQ(e.Message(), expected.message);
    }
    CompletionLog log;
    ASSERT_TRUE(req.SetValuesAsync(&CompletionLog::Record, &log, false));
    ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
    EXPECT_EQ(log.last.code, -100 - c.status);
    EXPECT_EQ(log.last.message, expected.message);
    EXPECT_TRUE(log.last.done);
    // For the read-community case the error index is not checked; for the others it must name the
    // second varbind, counted from 1.
    if (std::string(c.writeCommunity ? c.writeCommunity : "") != "rdcomm") {
        EXPECT_EQ(log.last.errorIndex, 2);  // the second varbind failed
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSet,
                         ::testing::Values(RefusedCase{"read_only_v2c", kV2c, nullptr, true, VnType::Integer, 17},
                                           RefusedCase{"wrong_type_v2c", kV2c, nullptr, false, VnType::DisplayStr, 7},
                                           RefusedCase{"read_community_v2c", kV2c, "rdcomm", false, VnType::Integer, 6},
                                           RefusedCase{"read_only_v1", kV1, nullptr, true, VnType::Integer, 2},
                                           RefusedCase{"wrong_type_v1", kV1, nullptr, false, VnType::DisplayStr, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- time-out, addresses -----------------------------------------------------------

TEST_F(EngineTest, SilentAgentTimesOut)
{
    // The simulator drops every request with --loss 1; without it, a port
    // nobody listens on is as silent.
    std::unique_ptr<TestAgent> lossy;
    if (TestSimulator::Available()) {
        lossy = std::make_unique<TestSimulator>(QStringList{"--loss", "1"});
        ASSERT_TRUE(lossy->Running()) << lossy->Log();
    }
    Defs d;
    d.Add(Oid(".5.1"), VnType::Integer, VnFlag::Read);
    VnSNMPRequest req;
    Apply(req, lossy ? lossy->Port() : FreeUdpPort(), kV2c);
    // A short time-out keeps the test quick against an agent that never answers.
    req.timeout = 10;
    req.varList.Assign(d.List(VnKind::SVT_SV, 0));
    try {
        req.Fetch(true);
        FAIL() << "no error";
    } catch (const VnException& e) {
        // A time-out is -405 in both forms.
        EXPECT_EQ(e.Code(), -405);
        EXPECT_EQ(e.Message(), "(SNMPClass) SNMP request timed out!");
    }
    CompletionLog log;
    ASSERT_TRUE(req.FetchAsync(&CompletionLog::Record, &log, true));
    ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
    EXPECT_EQ(log.last.code, -405);
    EXPECT_TRUE(log.last.done);
}

TEST_F(EngineTest, UnusableAddressFailsAtTheRequest)
{
    Defs d;
    d.Add(Oid(".5.1"), VnType::Integer, VnFlag::Read);
    // An empty address, a name that cannot resolve and an octet above 255 all fail in FetchAsync
    // with -509, before anything is outstanding.
    for (const char* address : {"", "no-such-host.invalid", "300.1.1.1"}) {
        SCOPED_TRACE(address);
        VnSNMPRequest req;
        Apply(req, Port(), kV2c);
        req.device.address = address;
        req.varList.Assign(d.List(VnKind::SVT_SV, 0));
        CompletionLog log;
        try {
            req.FetchAsync(&CompletionLog::Record, &log, true);
            FAIL() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), -509);
            EXPECT_EQ(e.Message(), "(VnSNMP++) Invalid IP Address or DNS name!");
        }
        EXPECT_EQ(req.outstanding, 0);
    }
}

TEST_F(EngineTest, DisabledRequestSendsNothing)
{
    VnSNMPRequest req;
    Apply(req, Port(), kV2c);
    req.varList.Assign(WritableScalars(Profile()));
    // A disabled request returns false from all four calls and sends nothing, so no instance OID
    // is ever filled in.
    req.SetEnabled(false);
    CompletionLog log;
    EXPECT_FALSE(req.Fetch(true));
    EXPECT_FALSE(req.FetchAsync(&CompletionLog::Record, &log, true));
    EXPECT_FALSE(req.SetValues(false));
    EXPECT_FALSE(req.SetValuesAsync(&CompletionLog::Record, &log, false));
    EXPECT_EQ(req.outstanding, 0);
    EXPECT_EQ(req.varList.Entry(0).instanceOid, "");
}

// ---- SNMPv3 ------------------------------------------------------------------------

class V3Users : public EngineTest, public ::testing::WithParamInterface<Credentials> {};

TEST_P(V3Users, EveryUserReadsAndWalks)
{
    VnSNMPRequest req;
    Apply(req, Port(), GetParam());
    req.varList.Assign(FullTable());
    // Each user that StandardAgentConfig creates walks the full table, at its own security level.
    EXPECT_EQ(WalkBlocking(req), (Rows{{"1", "21", "one"}, {"2", "22", "two"}, {"3", "23", "three"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Users, V3Users,
    ::testing::Values(Credentials{"noAuthUser", 3, nullptr, "noAuthUser", 1, 1, nullptr, 1, nullptr},
                      Credentials{"MD5_User", 3, nullptr, "MD5_User", 2, 2, "md5password", 1, nullptr},
                      Credentials{"MD5_DES_User", 3, nullptr, "MD5_DES_User", 3, 2, "md5password", 2, "despassword"},
                      Credentials{"SHA_User", 3, nullptr, "SHA_User", 2, 3, "shapassword", 1, nullptr},
                      Credentials{"SHA_DES_User", 3, nullptr, "SHA_DES_User", 3, 3, "shapassword", 2, "despassword"}),
    [](const auto& info) { return std::string(info.param.name); });

struct V3FailureCase {
    const char* name;
    Credentials credentials;
    int result;  // in SNMP++ numbering
};

void PrintTo(const V3FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class V3Failures : public EngineTest, public ::testing::WithParamInterface<V3FailureCase> {};

TEST_P(V3Failures, FailWithTheirMappedCodes)
{
    const V3FailureCase& c = GetParam();
    Defs d;
    d.Add(Profile().writable[0], VnType::Integer, VnFlag::Read);
    VnSNMPRequest req;
    Apply(req, Port(), c.credentials);
    // A longer time-out than SilentAgentTimesOut uses, so a slow report or discovery is not
    // mistaken for a time-out.
    req.timeout = 30;
    req.varList.Assign(d.List(VnKind::SVT_SV, 0));
    int code = 0;
    std::string message;
    try {
        req.Fetch(true);
    } catch (const VnException& e) {
        code = e.Code();
        message = e.Message();
    }
    // The expected code and message come from the same mapping the engine uses, applied to the
    // library's result.
    const VnMappedError expected = MapError(c.result);
    EXPECT_EQ(code, expected.code);
    EXPECT_EQ(message, expected.message);

    CompletionLog log;
    try {
        req.FetchAsync(&CompletionLog::Record, &log, true);
        ASSERT_TRUE(RunEventsUntil([&] { return log.calls > 0; }, 10000));
        EXPECT_EQ(log.last.code, expected.code);
        EXPECT_EQ(log.last.message, expected.message);
        EXPECT_TRUE(log.last.done);
    } catch (const VnException& e) {
        // A case refused before sending, such as the empty user name, throws from FetchAsync
        // instead of calling the completion; the code must still match.
        EXPECT_EQ(e.Code(), expected.code);  // refused before anything is sent
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, V3Failures,
    ::testing::Values(
        V3FailureCase{"unknown_user", {"", 3, nullptr, "nobody_here", 2, 3, "shapassword", 1, nullptr}, 1404},
        // No user name (/v3 without /n): refused before the library sees it,
        // which would otherwise crash at exit.
        V3FailureCase{"empty_user_name", {"", 3, nullptr, "", 1, 1, nullptr, 1, nullptr}, 1404},
        V3FailureCase{"wrong_auth_pass", {"", 3, nullptr, "SHA_User", 2, 3, "wrongpassword", 1, nullptr}, 1408},
        V3FailureCase{"level_above_user", {"", 3, nullptr, "SHA_User", 3, 3, "shapassword", 2, "whatever1"}, 1403},
        V3FailureCase{"wrong_priv_pass", {"", 3, nullptr, "SHA_DES_User", 3, 3, "shapassword", 2, "wrongpass"}, -5},
        V3FailureCase{"idea_privacy", {"", 3, nullptr, "SHA_DES_User", 3, 3, "shapassword", 9, "despassword"}, 1413},
        V3FailureCase{"auth_level_without_protocol", {"", 3, nullptr, "SHA_User", 2, 1, nullptr, 1, nullptr}, 1403}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ChangedPassPhraseTakesEffectAtOnce)
{
    Defs d;
    d.Add(Profile().writable[0], VnType::Integer, VnFlag::Read);
    Credentials good{"", 3, nullptr, "MD5_User", 2, 2, "md5password", 1, nullptr};
    Credentials bad = good;
    bad.authPass = "notthepassword";
    // Two rounds alternate a right and a wrong pass phrase for the same user, so the agent must
    // reject the wrong one with -308 even right after accepting the right one, and the reverse.
    for (int round = 0; round < 2; ++round) {
        VnSNMPRequest ok;
        Apply(ok, Port(), good);
        ok.varList.Assign(d.List(VnKind::SVT_SV, 0));
        EXPECT_NO_THROW(ok.Fetch(true));
        EXPECT_EQ(ok.varList.Entry(0).value, Profile().initial[0]);
        VnSNMPRequest wrong;
        Apply(wrong, Port(), bad);
        wrong.varList.Assign(d.List(VnKind::SVT_SV, 0));
        try {
            wrong.Fetch(true);
            ADD_FAILURE() << "a wrong pass phrase was accepted after a right one";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), -308);
        }
    }
}

// ---- destruction with replies outstanding ------------------------------------------

struct Flagged {
    bool called = false;
    int code = 0;
    // Keeps the code of the completion; the Flagged object outlives every request that points to
    // it.
    static void Record(void* context, const VnSNMPError& error, VnSNMPVarList&)
    {
        auto* self = static_cast<Flagged*>(context);
        self->called = true;
        self->code = error.code;
    }
};

// An agent that answers late: the simulator with --delay, or, without it, a
// silent port whose time-out is the late answer.
struct LateAgent {
    std::unique_ptr<TestAgent> agent;
    uint16_t port = 0;
    // Without the simulator the late answer is a time-out, -405; with it the delayed reply
    // arrives, and the constructor sets 0.
    int expectedCode = -405;

    int delayMs;

    explicit LateAgent(int delay) : delayMs(delay)
    {
        if (TestSimulator::Available()) {
            agent = std::make_unique<TestSimulator>(QStringList{"--delay", QString::number(delayMs)});
            port = agent->Port();
            expectedCode = 0;
        } else {
            port = FreeUdpPort();
        }
    }
    // The agent outlives the requests configured here.
    void Configure(VnSNMPRequest& req) const
    {
        // The fallback time-out is in hundredths of a second: delayMs / 20 is half the delay, e.g.
        // 600 ms gives 30, i.e. 300 ms, and one retry makes two tries, about the whole delay.
        req.timeout = agent ? 2000 : delayMs / 20;  // delayed reply first; else two tries of half the delay
        req.retries = 1;
        Apply(req, port, kV2c);
    }
    bool Ready() const { return !agent || agent->Running(); }
};

TEST_F(EngineTest, DestructorWaitsForAnOutstandingReply)
{
    Defs d;
    d.Add(Profile().writable[0], VnType::Integer, VnFlag::Read);
    Flagged flag;
    LateAgent late(600);
    ASSERT_TRUE(late.Ready());
    {
        VnSNMPRequest req;
        late.Configure(req);
        req.varList.Assign(d.List(VnKind::SVT_SV, 0));
        // The completion has not run yet, and one request is outstanding when the block ends.
        ASSERT_TRUE(req.FetchAsync(&Flagged::Record, &flag, true));
        EXPECT_FALSE(flag.called);
        EXPECT_EQ(req.outstanding, 1);
    }
    // The request's destructor at the end of the block waited for the reply, so the completion ran
    // before the block was left, with the expected code.
    EXPECT_TRUE(flag.called);
    EXPECT_EQ(flag.code, late.expectedCode);
}

TEST_F(EngineTest, ReplyAfterTheDestructorGaveUpNeverReachesTheRequest)
{
    Defs d;
    d.Add(Profile().writable[0], VnType::Integer, VnFlag::Read);
    Flagged flag;
    LateAgent late(8000);  // the answer comes after 8 s, the destructor waits 6 s
    ASSERT_TRUE(late.Ready());
    auto req = std::make_unique<VnSNMPRequest>();
    late.Configure(*req);
    req->varList.Assign(d.List(VnKind::SVT_SV, 0));
    ASSERT_TRUE(req->FetchAsync(&Flagged::Record, &flag, true));
    // The destructor gives up after its wait while the reply is still due, and the completion is
    // not called.
    req.reset();
    EXPECT_FALSE(flag.called);
    // The answer arrives now; it must find nothing to call (under the
    // sanitizers, touching the freed request would fail the run).
    RunEventsUntil([] { return false; }, 3500);
    EXPECT_FALSE(flag.called);
    // The adapter keeps no pending entry for the destroyed request.
    EXPECT_EQ(VnSnmpAdapter::Instance()->Pending(), 0);
}

TEST_F(EngineTest, CompletionMayDestroyItsOwnRequest)
{
    struct Owner {
        std::unique_ptr<VnSNMPRequest> req;
        int calls = 0;
        static void Done(void* context, const VnSNMPError& error, VnSNMPVarList& list)
        {
            auto* self = static_cast<Owner*>(context);
            ++self->calls;
            EXPECT_EQ(error.code, 0);
            EXPECT_FALSE(list.Entry(0).value.empty());
            // Destroys the request from inside its own completion. The test passes only if control
            // returns cleanly and the owner's pointer is null afterwards.
            self->req.reset();
        }
    } owner;
    Defs d;
    d.Add(Profile().writable[0], VnType::Integer, VnFlag::Read);
    owner.req = std::make_unique<VnSNMPRequest>();
    Apply(*owner.req, Port(), kV2c);
    owner.req->varList.Assign(d.List(VnKind::SVT_SV, 0));
    ASSERT_TRUE(owner.req->FetchAsync(&Owner::Done, &owner, true));
    ASSERT_TRUE(RunEventsUntil([&] { return owner.calls > 0; }, 10000));
    EXPECT_EQ(owner.req, nullptr);
}

// ---- an agent nobody here wrote ----------------------------------------------------

TEST_F(RealSnmpdTest, SystemGroupWalksAsOneRow)
{
    Defs d;
    for (const char* oid :
         {"1.3.6.1.2.1.1.1", "1.3.6.1.2.1.1.2", "1.3.6.1.2.1.1.3", "1.3.6.1.2.1.1.5", "1.3.6.1.2.1.1.7"}) {
        // The type follows the last subidentifier: sysObjectID (.2) is an OID, sysUpTime (.3) time
        // ticks, sysServices (.7) an integer, and the rest display strings.
        uint32_t type = std::string(oid).back() == '2'   ? VnType::ObjectId
                        : std::string(oid).back() == '3' ? VnType::TimeTicks
                        : std::string(oid).back() == '7' ? VnType::Integer
                                                         : VnType::DisplayStr;
        d.Add(oid, type, VnFlag::Read);
    }
    VnSNMPRequest req;
    Apply(req, Port(), kV2c);
    req.varList.Assign(d.List(VnKind::MVT_UMV, 0));
    // A walk of scalar columns: the first GET-NEXT gives each column's .0 instance, which together
    // form a single row.
    ASSERT_TRUE(req.Fetch(true));
    EXPECT_EQ(req.varList.Entry(0).instanceOid, "1.3.6.1.2.1.1.1.0");
    // sysObjectID lies under the enterprises arc, sysUpTime's text contains ':', and sysServices
    // is positive (the configuration sets 72).
    EXPECT_EQ(req.varList.Entry(1).value.rfind("1.3.6.1.4.1.", 0), 0u) << req.varList.Entry(1).value;
    EXPECT_NE(req.varList.Entry(2).value.find(':'), std::string::npos) << req.varList.Entry(2).value;
    EXPECT_EQ(req.varList.Entry(3).instanceOid, "1.3.6.1.2.1.1.5.0");
    EXPECT_GT(LeadingInt32(req.varList.Entry(4).value), 0) << req.varList.Entry(4).value;
    EXPECT_FALSE(req.Fetch(false));  // one row: every column has left its arc
}

// An independent reading of a length-prefixed string key.
std::string LengthPrefixed(const std::vector<uint32_t>& subids, size_t& pos)
{
    // Reads a length subidentifier and then that many characters, advancing pos. at() throws when
    // the instance is shorter than the length says.
    size_t n = subids.at(pos++);
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>(subids.at(pos++));
    return s;
}

TEST_F(RealSnmpdTest, VacmAccessTableKeysDecodeFromEveryInstance)
{
    const std::string entry = "1.3.6.1.6.3.16.1.4.1";
    Defs d;
    d.Add(entry + ".1", VnType::DisplayStr, VnFlag::Key);   // vacmGroupName (not implied)
    d.Add(entry + ".2", VnType::DisplayStr, VnFlag::Key);   // vacmAccessContextPrefix
    d.Add(entry + ".3", VnType::Integer, VnFlag::Key);      // vacmAccessSecurityModel
    d.Add(entry + ".4", VnType::Integer, VnFlag::Key);      // vacmAccessSecurityLevel
    d.Add(entry + ".5", VnType::DisplayStr, VnFlag::Read);  // vacmAccessContextMatch... read view below
    d.Add(entry + ".9", VnType::Integer, VnFlag::Read);     // vacmAccessStatus
    VnSNMPRequest req;
    Apply(req, Port(), kV3Sha);
    // Four key columns are decoded from each instance: two length-prefixed strings, then two
    // integers.
    req.varList.Assign(d.List(VnKind::MVT_UMV, 4));
    int rows = 0;
    std::set<std::string> groups;
    for (bool first = true; req.Fetch(first); first = false) {
        ++rows;
        const std::string inst = req.varList.Entry(5).instanceOid;
        ASSERT_EQ(inst.rfind(entry + ".9.", 0), 0u);
        // entry.size() + 3 skips ".9." after the entry, leaving only the index subidentifiers.
        std::vector<uint32_t> subids = ParseSubids(inst.substr(entry.size() + 3));
        size_t pos = 0;
        EXPECT_EQ(req.varList.Entry(0).value, LengthPrefixed(subids, pos));
        EXPECT_EQ(req.varList.Entry(1).value, LengthPrefixed(subids, pos));
        EXPECT_EQ(req.varList.Entry(2).value, std::to_string(subids.at(pos++)));
        EXPECT_EQ(req.varList.Entry(3).value, std::to_string(subids.at(pos++)));
        EXPECT_EQ(pos, subids.size());
        EXPECT_EQ(req.varList.Entry(5).value, "1");  // active
        // BuildRowIndex rebuilds from the decoded keys exactly the index the agent sent.
        EXPECT_EQ(inst, entry + ".9." + req.BuildRowIndex());
        groups.insert(req.varList.Entry(0).value);
    }
    // One access entry per group: the five SNMPv3 users and the communities.
    EXPECT_GE(rows, 5);
    EXPECT_EQ(static_cast<int>(groups.size()), rows);
}

TEST_F(RealSnmpdTest, UsmUserTableKeysDecodeFromEveryInstance)
{
    const std::string entry = "1.3.6.1.6.3.15.1.2.2.1";
    Defs d;
    d.Add(entry + ".1", VnType::OctetStr, VnFlag::Key);     // usmUserEngineID
    d.Add(entry + ".2", VnType::DisplayStr, VnFlag::Key);   // usmUserName
    d.Add(entry + ".3", VnType::DisplayStr, VnFlag::Read);  // usmUserSecurityName
    VnSNMPRequest req;
    Apply(req, Port(), kV3Sha);
    // Two key columns: the engine ID and the user name, both length-prefixed in the instance.
    req.varList.Assign(d.List(VnKind::MVT_UMV, 2));
    std::set<std::string> names;
    for (bool first = true; req.Fetch(first); first = false) {
        const std::string inst = req.varList.Entry(2).instanceOid;
        std::vector<uint32_t> subids = ParseSubids(inst.substr(entry.size() + 3));
        size_t pos = 0;
        // The engine ID key is shown as the hex text of its octets, so the independent reading is
        // converted the same way.
        EXPECT_EQ(req.varList.Entry(0).value, OctetsToHex(LengthPrefixed(subids, pos)));
        EXPECT_EQ(req.varList.Entry(1).value, LengthPrefixed(subids, pos));
        EXPECT_EQ(req.varList.Entry(1).value, req.varList.Entry(2).value);
        // net-snmp's text engine IDs end with the text itself.
        EXPECT_NE(req.varList.Entry(0).value.find(OctetsToHex("vrqtestagent")), std::string::npos);
        names.insert(req.varList.Entry(1).value);
    }
    EXPECT_EQ(names, (std::set<std::string>{"MD5_DES_User", "MD5_User", "SHA_DES_User", "SHA_User", "noAuthUser"}));
}

}  // namespace

// ---- the library's SNMPv3 user list ------------------------------------------

// Forgetting a user takes out only what the library's list holds. A lookup
// of an empty name answers with the library's own nameless user, which is
// in no list and which the library frees itself at exit: freed here as well,
// the process crashed at exit. Run in a child, whose exit is the check.
TEST(UsmUserList, OnlyListedUsersAreForgottenAndTheProcessExitsCleanly)
{
    // The threadsafe style runs the child by executing the test binary again, so the child starts
    // as a fresh process instead of a fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with the number of users it forgot. None of the names is in the library's
    // list, so the count must be 0, and reaching exit with that code shows that the process also
    // left without crashing.
    EXPECT_EXIT(
        {
            VnSnmpAdapter::Create();
            const std::string engine("\x80\x00\x1f\x88\x04vrq", 8);
            int forgotten = 0;
            for (const char* name : {"", "nobody_here", ""}) forgotten += VnForgetUsmUser(engine, name) ? 1 : 0;
            forgotten += VnForgetUsmUser("", "") ? 1 : 0;
            std::exit(forgotten);
        },
        ::testing::ExitedWithCode(0), "");
}
