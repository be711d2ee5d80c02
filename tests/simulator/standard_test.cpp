// The standard MIB groups of the simulated switch: the device itself with its
// clock driven by the tests (counters grow with the up-time, only on ports
// that are up, Counter32s wrap, RMON history samples follow the statistics,
// ifAdminStatus takes a port down, the forwarding table holds what was asked
// for), and the agent process answering every group to net-snmp's tools,
// a SET of ifAdminStatus in its SET log and a big forwarding table walked in
// SNMP order.

#include "LoggingSimulator.h"
#include "SimDevice.h"
#include "SimOptions.h"
#include "SimStandard.h"
#include "TestProcess.h"
#include "ToolEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace vrqsim;
using vrqtest::RunResult;
using Syntax = VnValue::Syntax;

namespace {

// AddGlobalTestEnvironment takes ownership of the environment, so the pointer is kept only to make
// the registration happen during static initialisation. Its SetUp then runs before any test in
// this file.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new vrqtest::ToolEnvironment);

using std::chrono::seconds;

// Appends the column and then every index sub-identifier to the entry. For example, Col(entry, 3,
// {5, 1}) gives entry.3.5.1. The index is taken by value because it is only read.
Oid Col(const Oid& entry, uint32_t column, Oid index)
{
    Oid out = Concat(entry, {column});
    out.insert(out.end(), index.begin(), index.end());
    return out;
}

// Covers tables indexed by a single port number. For example, PortCol(StdOid::IfEntry, 10, 3)
// gives the ifInOctets object of port 3.
Oid PortCol(const Oid& entry, uint32_t column, int port)
{
    return Col(entry, column, {static_cast<uint32_t>(port)});
}

// Scalars in these groups are addressed as group.object.0, for example Concat(kSnmp, {30, 0}).
const Oid kIp = {1, 3, 6, 1, 2, 1, 4}, kIcmp = {1, 3, 6, 1, 2, 1, 5}, kUdp = {1, 3, 6, 1, 2, 1, 7},
          kSnmp = {1, 3, 6, 1, 2, 1, 11};

// Every device in this file reads its seed from the test data. Only the number of forwarding-table
// entries varies.
Device::Options Opts(int fdb = kDefaultFdbEntries)
{
    Device::Options o;
    o.seedPath = vrqtest::SeedPath();
    o.fdbEntries = fdb;
    return o;
}

using Entry = std::pair<Oid, VnValue>;

// Entries stored under a prefix.
std::vector<Entry> Under(const Model& model, const Oid& prefix)
{
    // Starts from Next(prefix, true) and follows Next until an entry no longer starts with the
    // prefix. Entries under one prefix sit next to each other in OID order, so stopping at the
    // first outsider loses nothing. The result stays in the model's order.
    std::vector<Entry> out;
    for (const Model::Entry* e = model.Next(prefix, true); e && StartsWith(e->first, prefix); e = model.Next(e->first))
        out.push_back(*e);
    return out;
}

// Gives one number whatever the syntax. Integers are cast from int32, Counter64 is read whole, and
// the other syntaxes are read as 32-bit. A missing object fails the test without stopping it, and
// then reads as 0.
uint64_t Number(const Model& model, const Oid& oid)
{
    const VnValue* v = model.Find(oid);
    EXPECT_NE(v, nullptr) << OidText(oid);
    if (!v) return 0;
    return v->GetSyntax() == Syntax::Integer     ? static_cast<uint64_t>(v->AsInt32())
           : v->GetSyntax() == Syntax::Counter64 ? v->AsUInt64()
                                                 : v->AsUInt32();
}

// Ports with and without a link, as the device's ifHighSpeed says.
std::pair<std::vector<int>, std::vector<int>> LinkedAndDark(const Model& model)
{
    std::vector<int> linked, dark;
    for (int p = 1; p <= kPortCount; ++p)
        (model.Find(PortCol(DeviceOid::IfXEntry, 15, p))->AsUInt32() > 0 ? linked : dark).push_back(p);
    return {linked, dark};
}

// The device is built with the default options before SetUp boots it at m_t0. At(s) moves the
// device's clock to s after boot, so each test sets the up-time itself instead of waiting.
class StandardDeviceTest : public ::testing::Test {
protected:
    // Every reading below is measured from this boot time, and At offsets are relative to it.
    void SetUp() override { m_device.Boot(m_t0); }
    const Model& M() const { return m_device.GetModel(); }
    void At(seconds s) { m_device.BeforeRead(m_t0 + s); }

    Clock::time_point m_t0 = Clock::now();
    Device m_device{Opts()};
};

// ---- the device, time driven by the test -----------------------------------------

// Counters of every group that counts traffic of a linked port or the
// device's own management traffic.
struct CounterCase {
    // Used in the trace and failure messages.
    const char* name;
    Oid entry;        // table entry, or the group of a scalar
    uint32_t column;  // column, or scalar object
    // When false, the object is the scalar entry.column.0. When true, it is read on each port as
    // entry.column.port.
    bool perPort;
};
// (Built on first use: the entry OIDs are globals of the simulator library.)
const std::vector<CounterCase>& Counters()
{
    // A function-local static, so the list is built the first time Counters() is called rather
    // than at static initialisation.
    static const std::vector<CounterCase> cases = {
        {"ifInOctets", StdOid::IfEntry, 10, true},
        {"ifInUcastPkts", StdOid::IfEntry, 11, true},
        {"ifInNUcastPkts", StdOid::IfEntry, 12, true},
        {"ifOutOctets", StdOid::IfEntry, 16, true},
        {"ifOutUcastPkts", StdOid::IfEntry, 17, true},
        {"dot1dTpPortInFrames", StdOid::Dot1dTpPortEntry, 3, true},
        {"dot1dTpPortOutFrames", StdOid::Dot1dTpPortEntry, 4, true},
        {"etherStatsOctets", StdOid::EtherStatsEntry, 4, true},
        {"etherStatsPkts", StdOid::EtherStatsEntry, 5, true},
        {"etherStatsBroadcastPkts", StdOid::EtherStatsEntry, 6, true},
        {"etherStatsPkts64Octets", StdOid::EtherStatsEntry, 14, true},
        {"ipInReceives", kIp, 3, false},
        {"ipOutRequests", kIp, 10, false},
        {"icmpInMsgs", kIcmp, 1, false},
        {"udpInDatagrams", kUdp, 1, false},
        {"snmpInPkts", kSnmp, 1, false},
        {"snmpOutGetResponses", kSnmp, 28, false},
    };
    return cases;
}

TEST_F(StandardDeviceTest, CountersGrowWithTheUpTimeOnlyWhereTheyCount)
{
    auto [linked, dark] = LinkedAndDark(M());
    // Both kinds of port are needed, or either half of the test would check nothing.
    ASSERT_FALSE(linked.empty());
    ASSERT_FALSE(dark.empty());
    // Every counter of every linked port, read at the same three up-times.
    std::vector<std::pair<const char*, Oid>> objects;
    for (const CounterCase& c : Counters()) {
        if (!c.perPort)
            objects.emplace_back(c.name, Concat(c.entry, {c.column, 0}));
        else
            for (int port : linked) objects.emplace_back(c.name, PortCol(c.entry, c.column, port));
    }
    std::vector<std::vector<uint64_t>> readings;
    // All objects are read at up-time 0, then at 10 and at 20. This gives each object three
    // readings in the same column of the table.
    for (int s : {0, 10, 20}) {
        At(seconds(s));
        std::vector<uint64_t>& values = readings.emplace_back();
        for (const auto& [name, oid] : objects) values.push_back(Number(M(), oid));
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& [name, oid] = objects[i];
        SCOPED_TRACE(std::string(name) + " " + OidText(oid));
        ASSERT_EQ(M().Find(oid)->GetSyntax(), Syntax::Counter32);
        const uint64_t v0 = readings[0][i], v10 = readings[1][i], v20 = readings[2][i];
        // Only growth is checked here, not a particular rate.
        EXPECT_GT(v10, v0);
        // A steady rate: the same growth every 10 s (to the unit, as a
        // rate of a fraction per second rounds down).
        EXPECT_LE(std::max(v20 - v10, v10 - v0) - std::min(v20 - v10, v10 - v0), 1u);
    }
    // A port without a link counts nothing.
    At(seconds(30));
    // Scalars are skipped because they do not belong to any port.
    for (const CounterCase& c : Counters()) {
        if (!c.perPort) continue;
        for (int port : dark)
            EXPECT_EQ(Number(M(), PortCol(c.entry, c.column, port)), 0u) << c.name << " port " << port;
    }
}

TEST_F(StandardDeviceTest, SameUpTimeSameValuesWhateverTheBootTime)
{
    // This device is read at 37 s of up-time. The second device is booted five hours later and
    // also read at 37 s after its own boot.
    At(seconds(37));
    Device other(Opts());
    const Clock::time_point t1 = m_t0 + std::chrono::hours(5);
    other.Boot(t1);
    other.BeforeRead(t1 + seconds(37));
    const Oid mib2 = {1, 3, 6, 1, 2, 1};
    // Compares everything under mib-2 entry by entry, so both the OIDs and their order must match.
    const std::vector<Entry> mine = Under(M(), mib2), theirs = Under(other.GetModel(), mib2);
    // The ifXTable keeps its own randomised traffic; everything else agrees.
    auto standard = [](std::vector<Entry> v) {
        // Removes every ifXTable entry from both copies before comparing.
        std::erase_if(v, [](const Entry& e) { return StartsWith(e.first, DeviceOid::IfXEntry); });
        return v;
    };
    EXPECT_EQ(standard(mine), standard(theirs));
}

TEST_F(StandardDeviceTest, Counter32WrapsAtTwoToTheThirtyTwo)
{
    auto [linked, dark] = LinkedAndDark(M());
    // The fastest port wraps first.
    const int port = *std::max_element(linked.begin(), linked.end(), [this](int a, int b) {
        return M().Find(PortCol(DeviceOid::IfXEntry, 15, a))->AsUInt32() <
               M().Find(PortCol(DeviceOid::IfXEntry, 15, b))->AsUInt32();
    });
    for (const Oid& oid : {PortCol(StdOid::IfEntry, 10, port), PortCol(StdOid::EtherStatsEntry, 4, port)}) {
        SCOPED_TRACE(OidText(oid));
        m_device.Boot(m_t0);
        At(seconds(1));
        const uint64_t perSecond = Number(M(), oid);
        ASSERT_GT(perSecond, 0u);
        const auto wrapAt = static_cast<int64_t>((uint64_t{1} << 32) / perSecond);  // last whole second before the wrap
        // The wrap happens after wrapAt seconds and before wrapAt + 1. Example with 100,000,000
        // per second: wrapAt is 42, the reading at 41 s is 4,100,000,000, and the reading at 44 s
        // is 4,400,000,000 − 4,294,967,296 = 105,032,704.
        At(seconds(wrapAt - 1));
        const uint64_t before = Number(M(), oid);
        At(seconds(wrapAt + 2));
        const uint64_t after = Number(M(), oid);
        EXPECT_LT(after, before);  // it went round
        EXPECT_LE(after, uint32_t{0xffffffff});
        // The 64-bit subtraction goes negative, and the cast back to 32 bits undoes that. In the
        // example, this gives 300,000,000.
        EXPECT_EQ(static_cast<uint32_t>(after - before), 3 * perSecond);  // modulo 2^32, the growth of 3 s
        EXPECT_EQ(after, (perSecond * static_cast<uint64_t>(wrapAt + 2)) % (uint64_t{1} << 32));
    }
}

TEST_F(StandardDeviceTest, AdminStatusTakesAPortDownAndBack)
{
    auto [linked, dark] = LinkedAndDark(M());
    // Port 1's link is not assumed. The first linked and the first dark port are taken from
    // ifHighSpeed instead.
    const int port = linked.front();
    const Oid admin = PortCol(StdOid::IfEntry, 7, port), oper = PortCol(StdOid::IfEntry, 8, port),
              change = PortCol(StdOid::IfEntry, 9, port), octets = PortCol(StdOid::IfEntry, 10, port);
    EXPECT_EQ(Number(M(), oper), uint64_t{IfStatus::Up});
    EXPECT_EQ(Number(M(), PortCol(StdOid::IfEntry, 8, dark.front())), uint64_t{IfStatus::Down});

    At(seconds(10));
    ASSERT_TRUE(m_device.Set({{admin, VnValue::Integer(IfStatus::Down)}}).Ok());
    EXPECT_EQ(Number(M(), oper), uint64_t{IfStatus::Down});
    // ifLastChange is in hundredths of a second of up-time, so a change at 10 s reads 1000.
    EXPECT_EQ(Number(M(), change), 1000u);
    const uint64_t stopped = Number(M(), octets);
    At(seconds(20));
    EXPECT_EQ(Number(M(), octets), stopped);  // a port that is down counts nothing
    ASSERT_TRUE(m_device.Set({{admin, VnValue::Integer(IfStatus::Up)}}).Ok());
    EXPECT_EQ(Number(M(), oper), uint64_t{IfStatus::Up});
    // The change back to up at 20 s stamps 2000.
    EXPECT_EQ(Number(M(), change), 2000u);
    At(seconds(30));
    EXPECT_GT(Number(M(), octets), stopped);

    // A dark port stays down when enabled; its last change does not move.
    ASSERT_TRUE(m_device.Set({{PortCol(StdOid::IfEntry, 7, dark.front()), VnValue::Integer(IfStatus::Up)}}).Ok());
    EXPECT_EQ(Number(M(), PortCol(StdOid::IfEntry, 8, dark.front())), uint64_t{IfStatus::Down});
    // Enabling a port that has no link is no change of state, so ifLastChange stays at its boot
    // value.
    EXPECT_EQ(Number(M(), PortCol(StdOid::IfEntry, 9, dark.front())), 0u);

    // An undone SET brings the port back as it was.
    const Model::UndoLog log = m_device.Apply({{admin, VnValue::Integer(IfStatus::Down)}});
    m_device.Undo(log);
    EXPECT_EQ(Number(M(), oper), uint64_t{IfStatus::Up});
    EXPECT_EQ(Number(M(), change), 2000u);
    const uint64_t running = Number(M(), octets);
    At(seconds(40));
    EXPECT_GT(Number(M(), octets), running);
}

TEST_F(StandardDeviceTest, WritesAreCheckedLikeTheRestOfTheDevice)
{
    // Every case runs in turn on the same fixture device, so the first case leaves port 1 down for
    // the cases after it.
    const struct {
        const char* name;
        Oid oid;
        VnValue value;
        int status;
    } cases[] = {
        {"ifAdminStatus down", PortCol(StdOid::IfEntry, 7, 1), VnValue::Integer(2), SetStatus::NoError},
        {"ifAdminStatus out of range", PortCol(StdOid::IfEntry, 7, 1), VnValue::Integer(4), SetStatus::WrongValue},
        {"ifAdminStatus as a string", PortCol(StdOid::IfEntry, 7, 1), VnValue::Octets("up"), SetStatus::WrongType},
        {"ifAdminStatus of no port", PortCol(StdOid::IfEntry, 7, kPortCount + 1), VnValue::Integer(1),
         SetStatus::NoCreation},
        {"ifOperStatus", PortCol(StdOid::IfEntry, 8, 1), VnValue::Integer(2), SetStatus::NotWritable},
        {"ifInOctets", PortCol(StdOid::IfEntry, 10, 1), VnValue::Unsigned(Syntax::Counter32, 0),
         SetStatus::NotWritable},
        {"snmpEnableAuthenTraps", Concat(kSnmp, {30, 0}), VnValue::Integer(1), SetStatus::NoError},
        {"alarmRisingThreshold", PortCol(StdOid::AlarmEntry, 7, 1), VnValue::Integer(5000), SetStatus::NoError},
        {"eventDescription", PortCol(StdOid::EventEntry, 2, 1), VnValue::Octets("x"), SetStatus::NoError},
        {"dot1qVlanStaticName", PortCol(StdOid::Dot1qVlanStaticEntry, 1, 20), VnValue::Octets("phones"),
         SetStatus::NoError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A full copy of the store. A refused SET must leave every entry as it was, not just the
        // object it named.
        const Model::Store before = M().Entries();
        const Model::SetError e = m_device.Set({{c.oid, c.value}});
        EXPECT_EQ(e.status, c.status);
        if (c.status == SetStatus::NoError) {
            // An accepted value is read back exactly as it was sent, syntax included.
            EXPECT_EQ(*M().Find(c.oid), c.value);
        } else
            EXPECT_EQ(M().Entries(), before);
    }
}

// Uses the standard RMON EntryStatus values. The steps run in order on one device, and each step
// depends on the row that the previous step left or removed.
TEST_F(StandardDeviceTest, AlarmAndEventRowsLiveAsEntryStatusSays)
{
    // One step after another on the same device: each SET, and what the
    // alarm or event row then is.
    const Oid alarm7 = PortCol(StdOid::AlarmEntry, 12, 7);
    const Oid event1 = PortCol(StdOid::EventEntry, 7, 1);
    const struct Step {
        const char* name;
        std::vector<Model::VarBind> set;
        int status;
        Oid statusOid;                 // the row's status afterwards
        std::optional<int32_t> after;  // its value; none: no row
    } steps[] = {
        {"valid does not create",
         {{alarm7, VnValue::Integer(EntryStatus::Valid)}},
         SetStatus::NoCreation,
         alarm7,
         std::nullopt},
        {"underCreation is the agent's",
         {{alarm7, VnValue::Integer(EntryStatus::UnderCreation)}},
         SetStatus::WrongValue,
         alarm7,
         std::nullopt},
        {"a column alone creates nothing",
         {{PortCol(StdOid::AlarmEntry, 7, 7), VnValue::Integer(10)}},
         SetStatus::NoCreation,
         alarm7,
         std::nullopt},
        {"index 0 is no row",
         {{PortCol(StdOid::AlarmEntry, 12, 0), VnValue::Integer(EntryStatus::CreateRequest)}},
         SetStatus::NoCreation,
         PortCol(StdOid::AlarmEntry, 12, 0),
         std::nullopt},
        {"createRequest with columns",
         {{alarm7, VnValue::Integer(EntryStatus::CreateRequest)},
          {PortCol(StdOid::AlarmEntry, 3, 7), VnValue::ObjectId(PortCol(StdOid::EtherStatsEntry, 5, 2))},
          {PortCol(StdOid::AlarmEntry, 7, 7), VnValue::Integer(900)}},
         SetStatus::NoError,
         alarm7,
         EntryStatus::UnderCreation},
        {"createRequest again",
         {{alarm7, VnValue::Integer(EntryStatus::CreateRequest)}},
         SetStatus::InconsistentValue,
         alarm7,
         EntryStatus::UnderCreation},
        {"valid", {{alarm7, VnValue::Integer(EntryStatus::Valid)}}, SetStatus::NoError, alarm7, EntryStatus::Valid},
        {"invalid removes",
         {{alarm7, VnValue::Integer(EntryStatus::Invalid)}},
         SetStatus::NoError,
         alarm7,
         std::nullopt},
        {"invalid of no row",
         {{alarm7, VnValue::Integer(EntryStatus::Invalid)}},
         SetStatus::NoCreation,
         alarm7,
         std::nullopt},
        {"the seeded event goes",
         {{event1, VnValue::Integer(EntryStatus::Invalid)}},
         SetStatus::NoError,
         event1,
         std::nullopt},
        {"and comes back",
         {{event1, VnValue::Integer(EntryStatus::CreateRequest)}},
         SetStatus::NoError,
         event1,
         EntryStatus::UnderCreation},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step is one SET request. A multi-varbind step such as "createRequest with columns"
        // is taken or refused as a whole.
        EXPECT_EQ(m_device.Set(step.set).status, step.status);
        const VnValue* status = M().Find(step.statusOid);
        if (step.after) {
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->AsInt32(), *step.after);
        } else {
            EXPECT_EQ(status, nullptr);
        }
        // These checks are chosen by the step's name, so renaming that step silently drops them.
        if (std::string(step.name) == "createRequest with columns") {
            // The columns sent, the defaults for the others, the index filled in.
            EXPECT_EQ(M().Find(PortCol(StdOid::AlarmEntry, 7, 7))->AsInt32(), 900);
            // Column 2 was not sent, so it shows the default that row creation fills in.
            EXPECT_EQ(M().Find(PortCol(StdOid::AlarmEntry, 2, 7))->AsInt32(), 1800);
            EXPECT_EQ(M().Find(PortCol(StdOid::AlarmEntry, 1, 7))->AsInt32(), 7);
            EXPECT_EQ(M().Find(PortCol(StdOid::AlarmEntry, 11, 7))->Bytes(), "");
        }
        if (std::string(step.name) == "invalid removes")
            for (uint32_t column = 1; column <= 12; ++column)
                EXPECT_EQ(M().Find(PortCol(StdOid::AlarmEntry, column, 7)), nullptr) << "column " << column << " left";
    }
}

TEST(StandardFdbTest, HoldsTheEntriesAskedForOnLinkedPorts)
{
    // Covers an empty table, a single entry (which is the device's own), a small table and a large
    // one.
    for (int n : {0, 1, 24, 10000}) {
        SCOPED_TRACE(n);
        Device device(Opts(n));
        device.Boot(Clock::now());
        const Model& model = device.GetModel();
        auto [linked, dark] = LinkedAndDark(model);
        // The address, port and status columns must each hold exactly n rows.
        std::vector<Entry> addresses = Under(model, Concat(StdOid::Dot1dTpFdbEntry, {1}));
        ASSERT_EQ(addresses.size(), static_cast<size_t>(n));
        EXPECT_EQ(Under(model, Concat(StdOid::Dot1dTpFdbEntry, {2})).size(), static_cast<size_t>(n));
        EXPECT_EQ(Under(model, Concat(StdOid::Dot1dTpFdbEntry, {3})).size(), static_cast<size_t>(n));
        size_t self = 0;
        for (const auto& [oid, value] : addresses) {
            // Indexed by the address itself, six sub-identifiers.
            ASSERT_EQ(oid.size(), StdOid::Dot1dTpFdbEntry.size() + 7);
            ASSERT_EQ(value.Bytes().size(), 6u);
            // Each index sub-identifier equals the matching address byte, read as unsigned.
            for (size_t i = 0; i < 6; ++i) ASSERT_EQ(oid[oid.size() - 6 + i], static_cast<uint8_t>(value.Bytes()[i]));
            Oid index(oid.end() - 6, oid.end());
            const auto port = static_cast<int>(Number(model, Col(StdOid::Dot1dTpFdbEntry, 2, index)));
            const uint64_t status = Number(model, Col(StdOid::Dot1dTpFdbEntry, 3, index));
            // Status 4 is self and status 3 is learned. The self entry carries
            // dot1dBaseBridgeAddress (dot1dBase.1.0) and port 0.
            if (status == 4) {
                ++self;
                EXPECT_EQ(value.Bytes(), model.Find(Concat(StdOid::Dot1dBase, {1, 0}))->Bytes());
                EXPECT_EQ(port, 0);
            } else {
                EXPECT_EQ(status, 3u);  // learned
                EXPECT_NE(std::find(linked.begin(), linked.end(), port), linked.end()) << port;
            }
        }
        // Whenever any entry is asked for, exactly one of them is the device's own address.
        EXPECT_EQ(self, n > 0 ? 1u : 0u);
    }
}

TEST(StandardFdbTest, TheOptionFillsThe8021QTableWithTheBridgesEntries)
{
    // dot1qTpFdbTable, in filtering database 1: the same addresses, ports
    // and statuses as dot1dTpFdbTable, with --fdb; left as it was without.
    const Oid qFdb = {1, 3, 6, 1, 2, 1, 17, 7, 1, 2, 2, 1};
    Device plain(Opts(24));
    plain.Boot(Clock::now());
    // The row count that the seed alone gives. It is used at the end to show that the table stays
    // as it was without the option.
    const size_t generated = Under(plain.GetModel(), Concat(qFdb, {2})).size();
    for (int n : {0, 1, 24, 1000}) {
        SCOPED_TRACE(n);
        Device::Options o = Opts(n);
        o.qBridgeFdb = true;
        Device device(o);
        device.Boot(Clock::now());
        const Model& model = device.GetModel();
        const std::vector<Entry> ports = Under(model, Concat(qFdb, {2}));
        ASSERT_EQ(ports.size(), static_cast<size_t>(n));
        EXPECT_EQ(Under(model, Concat(qFdb, {3})).size(), static_cast<size_t>(n));
        for (const auto& [oid, port] : ports) {
            // The extra eight sub-identifiers are the column, the database and the six address
            // bytes.
            ASSERT_EQ(oid.size(), qFdb.size() + 8);
            EXPECT_EQ(oid[qFdb.size() + 1], 1u);  // the database
            const Oid mac(oid.end() - 6, oid.end());
            // The status object of the same row is found by swapping the column sub-identifier for
            // 3.
            Oid status = oid;
            status[qFdb.size()] = 3;
            EXPECT_EQ(port, *model.Find(Col(StdOid::Dot1dTpFdbEntry, 2, mac)));
            EXPECT_EQ(*model.Find(status), *model.Find(Col(StdOid::Dot1dTpFdbEntry, 3, mac)));
        }
    }
    Device::Options o = Opts(1000);
    // The option is left off while asking for 1000 entries, so the 802.1Q table must keep the
    // seed's count instead of following fdbEntries.
    Device without(o);
    without.Boot(Clock::now());
    EXPECT_EQ(Under(without.GetModel(), Concat(qFdb, {2})).size(), generated);
}

TEST_F(StandardDeviceTest, FdbIsLearntAnewAtEveryBootWhileSettingsAreSaved)
{
    vrqtest::TempDir dir;
    Device::Options o = Opts(30);
    // The saved state goes to a temporary directory, so each run starts without settings from
    // earlier runs.
    o.statePath = dir.Path() + "/state.snmprec";
    Device device(o);
    device.Boot(m_t0);
    const Oid admin = PortCol(StdOid::IfEntry, 7, 1), octets = PortCol(StdOid::IfEntry, 10, 1);
    device.BeforeRead(m_t0 + seconds(50));
    // The port change and SaveConfig with value 3 travel in one request. The value 3 is used as it
    // stands.
    ASSERT_TRUE(
        device.Set({{admin, VnValue::Integer(IfStatus::Down)}, {DeviceOid::SaveConfig, VnValue::Integer(3)}}).Ok());
    // Traffic had been counted before the save, so the zero read after the reboot shows a reset
    // rather than a port that never counted.
    ASSERT_GT(Number(device.GetModel(), octets), 0u);

    Device::Options bigger = o;
    bigger.fdbEntries = 100;
    // Same state path but a different entry count. The settings must come from the saved file,
    // while the table is rebuilt to the new size.
    Device next(bigger);
    next.Boot(m_t0);
    EXPECT_EQ(Number(next.GetModel(), admin), uint64_t{IfStatus::Down});
    EXPECT_EQ(Number(next.GetModel(), PortCol(StdOid::IfEntry, 8, 1)), uint64_t{IfStatus::Down});
    EXPECT_EQ(Number(next.GetModel(), octets), 0u);  // counters start again at boot
    EXPECT_EQ(Under(next.GetModel(), Concat(StdOid::Dot1dTpFdbEntry, {1})).size(), 100u);
}

TEST_F(StandardDeviceTest, HistorySamplesFollowTheStatisticsAndKeepTheGrantedBuckets)
{
    // Control rows: their interval and buckets, and the port of their data source.
    struct Control {
        uint32_t index;
        int port;
        uint64_t interval, buckets;
    };
    std::vector<Control> controls;
    // Column 2 of historyControlEntry is the data source. Its last sub-identifier is taken as the
    // port, and columns 5 and 4 give the interval and the granted bucket count.
    for (const auto& [oid, value] : Under(M(), Concat(StdOid::HistoryControlEntry, {2}))) {
        const uint32_t index = oid.back();
        controls.push_back({index, static_cast<int>(value.Oid().back()),
                            Number(M(), PortCol(StdOid::HistoryControlEntry, 5, static_cast<int>(index))),
                            Number(M(), PortCol(StdOid::HistoryControlEntry, 4, static_cast<int>(index)))});
    }
    ASSERT_GE(controls.size(), 2u);
    // The row with the shortest interval produces samples soonest, so every check below uses it.
    const Control& shortest = *std::min_element(
        controls.begin(), controls.end(), [](const Control& a, const Control& b) { return a.interval < b.interval; });
    auto samples = [&](const Control& c) {
        std::vector<uint32_t> out;
        // The samples of a control row are the etherHistoryEntry rows under that control's index.
        // The last sub-identifier of each is the sample number.
        for (const auto& [oid, value] : Under(M(), Col(StdOid::EtherHistoryEntry, 2, {c.index})))
            out.push_back(oid.back());
        return out;
    };
    EXPECT_TRUE(samples(shortest).empty());  // nothing before the first interval ends

    // One interval: one sample whose octets are what etherStatsOctets counted.
    At(seconds(static_cast<int64_t>(shortest.interval)));
    ASSERT_EQ(samples(shortest), std::vector<uint32_t>{1});
    const uint64_t statsOctets = Number(M(), PortCol(StdOid::EtherStatsEntry, 4, shortest.port));
    EXPECT_GT(statsOctets, 0u);
    // Traffic is counted from boot, so the first sample holds exactly what etherStatsOctets has
    // counted so far.
    EXPECT_EQ(Number(M(), Col(StdOid::EtherHistoryEntry, 5, {shortest.index, 1})), statsOctets);
    EXPECT_EQ(Number(M(), Col(StdOid::EtherHistoryEntry, 3, {shortest.index, 1})), 0u);   // interval start
    EXPECT_GT(Number(M(), Col(StdOid::EtherHistoryEntry, 15, {shortest.index, 1})), 0u);  // utilisation

    // Far later: the newest `buckets` samples, numbered on, each an interval's worth.
    const uint64_t intervals = shortest.buckets * 3 + 2;
    At(seconds(static_cast<int64_t>(shortest.interval * intervals)));
    std::vector<uint32_t> expected;
    for (uint64_t k = intervals - shortest.buckets + 1; k <= intervals; ++k)
        expected.push_back(static_cast<uint32_t>(k));
    EXPECT_EQ(samples(shortest), expected);
    for (uint32_t k : expected) {
        EXPECT_EQ(Number(M(), Col(StdOid::EtherHistoryEntry, 5, {shortest.index, k})), statsOctets) << k;
        // Sample k starts after k − 1 intervals, in hundredths of a second. In the example, sample
        // 103 starts at 102 × 30 × 100 = 306000.
        EXPECT_EQ(Number(M(), Col(StdOid::EtherHistoryEntry, 3, {shortest.index, k})),
                  (k - 1) * shortest.interval * 100);
    }
}

TEST(StandardOptionsTest, FdbOption)
{
    // Without --fdb the value stays -1. Both the separate form and the = form are read.
    EXPECT_EQ(ParseSimOptions({}).fdbEntries, -1);
    EXPECT_EQ(ParseSimOptions({"--fdb", "10000"}).fdbEntries, 10000);
    EXPECT_EQ(ParseSimOptions({"--fdb=0"}).fdbEntries, 0);
    // A negative value, a non-number, an empty value and a value past 1000000 are all refused with
    // VnException.
    for (const char* bad : {"-1", "x", "", "1000001"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseSimOptions({"--fdb", bad}), VnException);
    }
    EXPECT_NE(SimUsage().find("--fdb N"), std::string::npos);
}

// ---- the agent process --------------------------------------------------------------

RunResult Tool(const std::string& tool, const std::string& community, const std::string& target,
               const std::vector<std::string>& rest)
{
    // Every tool runs SNMP v2c with a 2-second timeout, one retry and numeric OIDs. The target
    // goes before any tool-specific options and OIDs.
    std::vector<std::string> argv = {tool, "-v2c", "-c", community, "-t", "2", "-r", "1", "-On", target};
    argv.insert(argv.end(), rest.begin(), rest.end());
    // RunProgram is given a 60-second limit, which covers long walks of large tables.
    return vrqtest::RunProgram(argv, seconds(60));
}

// "OID = value" lines of numeric output, in order, without the leading dot.
std::vector<std::pair<std::string, std::string>> Lines(const std::string& output)
{
    // Example: ".1.3.6.1.2.1.11.1.0 = Counter32: 5" gives {"1.3.6.1.2.1.11.1.0", "Counter32: 5"}.
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find(" = ");
        // Lines that do not start with a dot, or that have no " = ", are headers or error text.
        if (line.empty() || line[0] != '.' || eq == std::string::npos) continue;
        if (line.find("No more variables left") != std::string::npos) continue;
        if (line.find(" = No Such ") != std::string::npos) continue;  // a walk's closing GET of an empty subtree
        lines.emplace_back(line.substr(1, eq - 1), line.substr(eq + 3));
    }
    return lines;
}

uint64_t NumberIn(const std::string& valueText)
{
    // Reads the number after the syntax label, for example "Counter32: 1234" gives 1234. Text
    // without a label is read whole, and text that is not a number makes stoull throw.
    size_t at = valueText.find(": ");
    return std::stoull(valueText.substr(at == std::string::npos ? 0 : at + 2));
}

TEST(StandardAgentTest, AnswersEveryGroupAsTheDeviceHoldsIt)
{
    // The agent process runs apart from this test. The local Device below is built with the same
    // default options, and the walked rows are compared with it.
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    Device device(Opts());
    device.Boot(Clock::now());
    const Model& model = device.GetModel();

    const struct {
        const char* name;
        const char* root;
    } groups[] = {
        {"interfaces", "1.3.6.1.2.1.2"},
        {"ip", "1.3.6.1.2.1.4"},
        {"ipAddrTable", "1.3.6.1.2.1.4.20"},
        {"ipRouteTable", "1.3.6.1.2.1.4.21"},
        {"icmp", "1.3.6.1.2.1.5"},
        {"udp", "1.3.6.1.2.1.7"},
        {"snmp", "1.3.6.1.2.1.11"},
        {"dot3StatsTable", "1.3.6.1.2.1.10.7.2"},
        {"dot1dBase", "1.3.6.1.2.1.17.1"},
        {"dot1dBasePortTable", "1.3.6.1.2.1.17.1.4"},
        {"dot1dTpFdbTable", "1.3.6.1.2.1.17.4.3"},
        {"dot1dTpPortTable", "1.3.6.1.2.1.17.4.4"},
        {"dot1qBase", "1.3.6.1.2.1.17.7.1.1"},
        {"dot1qVlanCurrentTable", "1.3.6.1.2.1.17.7.1.4.2"},
        {"dot1qVlanStaticTable", "1.3.6.1.2.1.17.7.1.4.3"},
        {"dot1qPortVlanTable", "1.3.6.1.2.1.17.7.1.4.5"},
        {"etherStatsTable", "1.3.6.1.2.1.16.1.1"},
        {"historyControlTable", "1.3.6.1.2.1.16.2.1"},
        {"alarmTable", "1.3.6.1.2.1.16.3.1"},
        {"eventTable", "1.3.6.1.2.1.16.9.1"},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.name);
        // A bulk walk of one group at a time, so the failure trace names the group.
        RunResult r = Tool("snmpbulkwalk", "rdcomm", sim.sim.Target(), {g.root});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto walked = Lines(r.out);
        const std::vector<Entry> held = Under(model, ParseOid(g.root));
        ASSERT_FALSE(held.empty());
        // The counts must match first, so the index-by-index comparison below never reads past
        // either list.
        ASSERT_EQ(walked.size(), held.size());
        for (size_t i = 0; i < held.size(); ++i) {
            ASSERT_EQ(walked[i].first, OidText(held[i].first));
            // What does not move with time reads as the device holds it.
            const Syntax s = held[i].second.GetSyntax();
            // Route age and alarm value change with time, so their Integer values are not
            // compared.
            if (s == Syntax::Integer && StartsWith(held[i].first, Concat(StdOid::IpRouteEntry, {10})))
                continue;  // route age
            if (s == Syntax::Integer && StartsWith(held[i].first, Concat(StdOid::AlarmEntry, {5})))
                continue;  // alarm value
            if (s == Syntax::Integer) {
                EXPECT_EQ(walked[i].second, "INTEGER: " + std::to_string(held[i].second.AsInt32())) << walked[i].first;
            }
            if (s == Syntax::Gauge32) {
                EXPECT_EQ(walked[i].second, "Gauge32: " + std::to_string(held[i].second.AsUInt32())) << walked[i].first;
            }
            // Counter32 values move between the walk and the local device, so only their syntax
            // label is checked.
            if (s == Syntax::Counter32) {
                EXPECT_EQ(walked[i].second.rfind("Counter32: ", 0), 0u) << walked[i].first;
            }
        }
    }
}

TEST(StandardAgentTest, CountersAndHistoryMoveWithTheClock)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    // Objects from four places: ifInOctets and etherStatsPkts of port 1, snmpInPkts, and
    // dot1dTpPortInFrames of port 1.
    const std::vector<std::string> oids = {"1.3.6.1.2.1.2.2.1.10.1", "1.3.6.1.2.1.16.1.1.1.5.1", "1.3.6.1.2.1.11.1.0",
                                           "1.3.6.1.2.1.17.4.4.1.3.1"};
    auto read = [&] {
        RunResult r = Tool("snmpget", "rdcomm", sim.sim.Target(), oids);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<uint64_t> values;
        for (const auto& [oid, value] : Lines(r.out)) values.push_back(NumberIn(value));
        return values;
    };
    const std::vector<uint64_t> first = read();
    // Waiting over a second makes the up-time advance by at least one whole second, so each object
    // has had time to grow.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const std::vector<uint64_t> second = read();
    ASSERT_EQ(first.size(), oids.size());
    ASSERT_EQ(second.size(), oids.size());
    for (size_t i = 0; i < oids.size(); ++i) EXPECT_GT(second[i], first[i]) << oids[i];

    // The shortest history interval completes within seconds.
    std::vector<std::pair<std::string, std::string>> samples;
    // Walks the history table every 500 ms for up to 15 s, stopping once any sample appears.
    for (auto deadline = std::chrono::steady_clock::now() + seconds(15);
         samples.empty() && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(500)))
        samples = Lines(Tool("snmpwalk", "rdcomm", sim.sim.Target(), {OidText(StdOid::EtherHistoryEntry)}).out);
    ASSERT_FALSE(samples.empty());
    // The first row must be column 1 (etherHistoryIndex) of control row 1, sample 1.
    EXPECT_EQ(samples.front().first, OidText(StdOid::EtherHistoryEntry) + ".1.1.1");
}

TEST(StandardAgentTest, AdminStatusSetIsTakenAndLogged)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    const std::string admin = "1.3.6.1.2.1.2.2.1.7.1", oper = "1.3.6.1.2.1.2.2.1.8.1";
    // wrcomm1 is used for writes and rdcomm for reads. Setting value 2 takes port 1 down.
    RunResult ok = Tool("snmpset", "wrcomm1", sim.sim.Target(), {admin, "i", "2"});
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    RunResult read = Tool("snmpget", "rdcomm", sim.sim.Target(), {admin, oper});
    const auto lines = Lines(read.out);
    ASSERT_EQ(lines.size(), 2u) << read.out << read.err;
    EXPECT_EQ(lines[0].second, "INTEGER: 2");
    // ifOperStatus follows the admin change at once.
    EXPECT_EQ(lines[1].second, "INTEGER: 2");
    // The log must hold exactly one SET request, containing one varbind, in the format shown.
    EXPECT_EQ(sim.Sets(), (std::vector<std::vector<std::string>>{{admin + "|2|2"}}));

    // Refused: nothing more in the log, nothing changed.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } refused[] = {
        {{admin, "i", "5"}, "wrongValue"},
        {{oper, "i", "1"}, "notWritable"},
        {{"1.3.6.1.2.1.2.2.1.7.99", "i", "1"}, "noCreation"},
    };
    // Each refusal must give a non-zero exit and name the status in the tool's error text.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.reason);
        RunResult res = Tool("snmpset", "wrcomm1", sim.sim.Target(), r.args);
        EXPECT_NE(res.exitCode, 0);
        EXPECT_NE(res.err.find(r.reason), std::string::npos) << res.err;
    }
    // Refused requests add nothing to the SET log, and the admin status keeps the value of the
    // accepted SET.
    EXPECT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(Lines(Tool("snmpget", "rdcomm", sim.sim.Target(), {admin}).out).at(0).second, "INTEGER: 2");
}

TEST(StandardAgentTest, FdbOptionGivesThatManyRowsInSnmpOrder)
{
    constexpr int kEntries = 2000;
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--fdb", std::to_string(kEntries)})) << sim.sim.Output();
    // -Ox prints the addresses as hex, and -Cr50 asks for 50 repetitions per request. This makes
    // the walk span many GETBULK responses, whose seams must keep the order.
    RunResult r = Tool("snmpbulkwalk", "rdcomm", sim.sim.Target(),
                       {"-Ox", "-Cr50", OidText(Concat(StdOid::Dot1dTpFdbEntry, {1}))});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = Lines(r.out);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kEntries));
    std::vector<Oid> oids;
    for (const auto& [oid, value] : rows) oids.push_back(ParseOid(oid));
    // Strictly increasing by sub-identifier (SNMP order), and each index is its address.
    EXPECT_TRUE(std::adjacent_find(oids.begin(), oids.end(), [](const Oid& a, const Oid& b) { return !(a < b); }) ==
                oids.end());
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].second.rfind("Hex-STRING: ", 0), 0u) << rows[i].second;
        // "Hex-STRING: " is 12 characters. The six octets after it must equal the last six index
        // sub-identifiers.
        std::istringstream hex(rows[i].second.substr(12));
        for (size_t b = 0; b < 6; ++b) {
            std::string octet;
            hex >> octet;
            ASSERT_EQ(std::stoul(octet, nullptr, 16), oids[i][oids[i].size() - 6 + b]) << rows[i].first;
        }
    }
}

}  // namespace
