// The simulator serves every table of the module's descriptor tables: each one
// walked through the agent with net-snmp's snmpbulkwalk answers under its
// root; the generated data follows the records (enumerations, MAC and IP
// addresses, port lists, readable strings, index encoding); writes follow the
// flags and option lists; generated RowStatus tables create and destroy rows.

#include "MibCatalogue.h"
#include "MibTables.h"
#include "SimDevice.h"
#include "TestProcess.h"
#include "ToolEnvironment.h"
#include "SimTables.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"
#include "VnValueCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace vrqtest;
using vrqsim::Oid;

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ToolEnvironment);

bool IsBlank(const char* oid)
{
    return std::string(oid).find_first_not_of(' ') == std::string::npos;
}

// The device as it boots from the factory seed.
vrqsim::Model BootedModel()
{
    vrqsim::Device::Options options;
    options.seedPath = SeedPath();
    vrqsim::Device device(options);
    device.Boot(vrqsim::Clock::now());
    return device.GetModel();
}

// Every stored value of an object: the scalar's .0 or every row of a column.
std::vector<std::pair<Oid, VnValue>> Instances(const vrqsim::Model& model, const Oid& object)
{
    std::vector<std::pair<Oid, VnValue>> out;
    for (const vrqsim::Model::Entry* e = model.Next(object); e && vrqsim::StartsWith(e->first, object);
         e = model.Next(e->first))
        out.emplace_back(e->first, e->second);
    return out;
}

// "OID = value" lines of numeric tool output, by OID (without the leading dot).
std::map<std::string, std::string> Lines(const std::string& output)
{
    std::map<std::string, std::string> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find(" = ");
        if (line.empty() || line[0] != '.' || eq == std::string::npos) continue;
        lines[line.substr(1, eq - 1)] = line.substr(eq + 3);
    }
    return lines;
}

// ---- the generated model ------------------------------------------------------------

TEST(SimTablesModel, EveryRecordHasValuesOfItsTypeAndOptions)
{
    const vrqsim::Model model = BootedModel();
    int checkedRecords = 0;
    for (const VnMibTable& table : VnMib::Tables()) {
        SCOPED_TRACE(table.name);
        for (const VnSNMPVarDef* r = table.records; r->oid; ++r) {
            if (IsBlank(r->oid) || !(r->flags & VnFlag::Read) || (r->flags & VnFlag::Key)) continue;
            SCOPED_TRACE(r->oid);
            const Oid object = vrqsim::ParseOid(r->oid);
            auto values = Instances(model, object);
            ASSERT_FALSE(values.empty()) << r->label;
            ++checkedRecords;
            for (const auto& [oid, v] : values) {
                SCOPED_TRACE(vrqsim::OidText(oid));
                EXPECT_EQ(v.GetSyntax(), vrqsim::ServedSyntax(object));
                if (r->options && r->options->GetKind() == VnOptionList::IntegerValues) {
                    ASSERT_EQ(v.GetSyntax(), VnValue::Syntax::Integer);
                    std::string text = std::to_string(v.AsInt32());
                    EXPECT_GE(r->options->IndexOfValue(text), 0) << r->label << " holds " << text;
                }
                switch (r->type) {
                case VnType::MacAddress: EXPECT_EQ(v.Bytes().size(), 6u) << r->label; break;
                case VnType::IpAddress:
                    if (v.GetSyntax() == VnValue::Syntax::IpAddress) {
                        EXPECT_EQ(v.Bytes().size(), 4u) << r->label;
                    }
                    break;
                case VnType::Ipv6Address: EXPECT_EQ(v.Bytes().size(), 16u) << r->label; break;
                case VnType::DisplayStr:
                    // Readable text, except the DISMAN DateAndTime columns (11 octets).
                    if (v.Bytes().size() != 11 || v.Bytes()[0] != '\x07') {
                        EXPECT_TRUE(std::all_of(v.Bytes().begin(), v.Bytes().end(),
                                                [](char c) { return c >= 0x20 && c < 0x7f; }))
                            << r->label << ": " << v.Bytes();
                    }
                    break;
                default: break;
                }
            }
        }
    }
    EXPECT_GT(checkedRecords, 900);
}

TEST(SimTablesModel, DescriptionsFollowFlagsAndOptionLists)
{
    const vrqsim::Model model = BootedModel();
    // Writable when any table writes the object; every option value accepted.
    std::map<Oid, bool> written;
    std::map<Oid, std::set<int32_t>> options;
    for (const VnMibTable& table : VnMib::Tables()) {
        for (const VnSNMPVarDef* r = table.records; r->oid; ++r) {
            if (IsBlank(r->oid) || r->flags == 0) continue;
            const Oid object = vrqsim::ParseOid(r->oid);
            written[object] = written[object] || (r->flags & VnFlag::Write);
            if (r->options && r->options->GetKind() == VnOptionList::IntegerValues)
                for (int i = 0; i < r->options->Count(); ++i) options[object].insert(r->options->GetEntry(i).intValue);
        }
    }
    int described = 0;
    for (const auto& [object, writable] : written) {
        auto values = Instances(model, object);
        if (values.empty()) continue;  // a key that is no column of the device
        SCOPED_TRACE(vrqsim::OidText(object));
        const vrqsim::ColumnSpec* spec = model.Describe(values.front().first);
        if (!spec) {
            // Only the seeded read-only columns of ifXTable go undescribed.
            EXPECT_FALSE(writable);
            continue;
        }
        ++described;
        EXPECT_EQ(spec->writable, writable);
        if (!spec->enumValues.empty()) {
            for (int32_t v : options[object])
                EXPECT_NE(std::find(spec->enumValues.begin(), spec->enumValues.end(), v), spec->enumValues.end()) << v;
        } else {
            EXPECT_TRUE(options[object].empty() || !writable) << "a writable enumeration without its values";
        }
    }
    EXPECT_GT(described, 900);
}

TEST(SimTablesModel, RowIndexesDecodeWithTheModulesKeys)
{
    const vrqsim::Model model = BootedModel();
    for (const vrqsim::EntryLayout& e : vrqsim::Layout().entries) {
        SCOPED_TRACE(vrqsim::OidText(e.entry));
        ASSERT_FALSE(e.index.empty());
        std::set<Oid> rows;
        for (uint32_t c : e.columns) {
            for (const auto& [oid, v] : Instances(model, vrqsim::Concat(e.entry, {c})))
                rows.emplace(oid.begin() + static_cast<std::ptrdiff_t>(e.entry.size() + 1), oid.end());
        }
        ASSERT_FALSE(rows.empty());
        for (const Oid& row : rows) {
            // Reading the keys one by one consumes the whole instance.
            std::string rest = vrqsim::OidText(row);
            std::vector<std::string> keys;
            for (size_t i = 0; i < e.index.size(); ++i) {
                std::string text;
                rest =
                    DecodeIndexKey(e.index[i].type, nullptr, e.index[i].implied && i + 1 == e.index.size(), rest, text);
                keys.push_back(text);
            }
            EXPECT_EQ(rest, "") << vrqsim::OidText(row);
            EXPECT_EQ(vrqsim::EncodeRowIndex(e, keys), row);
        }
    }
}

TEST(SimTablesModel, RowsFollowTheDevice)
{
    const vrqsim::Model model = BootedModel();
    auto rowCount = [&](const std::string& column) { return Instances(model, vrqsim::ParseOid(column)).size(); };
    struct Case {
        const char* what;
        const char* column;
        size_t rows;
    } cases[] = {
        {"ports: port control admin state", "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.3", 26},
        {"ports: 802.1X PAE ports", "1.0.8802.1.1.1.1.1.2.1.2", 26},
        {"ports: MSTP ports", "1.3.6.1.4.1.32473.12.15.2.4.1.4", 26},
        {"one unit", "1.3.6.1.4.1.32473.12.11.1.9.4.1.2", 1},
        {"two trunks from the seed", "1.3.6.1.4.1.32473.11.64.1.2.8.3.1.2", 2},
        {"ACL Ethernet profiles", "1.3.6.1.4.1.32473.12.9.1.1.1.8", 3},
        {"ACL IP rules", "1.3.6.1.4.1.32473.12.9.2.2.1.22", 3},
        {"syslog servers", "1.3.6.1.4.1.32473.12.12.2.1.2", 3},
        {"authentication servers", "1.3.6.1.4.1.32473.12.5.10.1.3", 3},
        {"member switches", "1.3.6.1.4.1.32473.12.8.1.3.1.2", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(rowCount(c.column), c.rows) << c.what;

    // The login method lists include "default".
    const Oid methods = vrqsim::ParseOid("1.3.6.1.4.1.32473.12.5.3.1.10");
    Oid defaultRow = methods;
    std::vector<uint32_t> key = ParseSubids(EncodeIndexKey(VnType::DisplayStr, nullptr, "default", false));
    defaultRow.insert(defaultRow.end(), key.begin(), key.end());
    ASSERT_NE(model.Find(defaultRow), nullptr);
    EXPECT_EQ(model.Find(defaultRow)->AsInt32(), vrqsim::RowStatus::Active);

    // Port lists are 4-octet bit maps; the DateAndTime-like summer-time rules keep their widths.
    struct Width {
        const char* oid;
        size_t octets;
    } widths[] = {
        {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.4.1", 4},   // trunk members (seed)
        {"1.3.6.1.4.1.32473.12.9.2.1.1.14.1.1", 4},     // ACL Ethernet rule port
        {"1.3.6.1.4.1.32473.11.64.1.2.10.7.1.3.1", 4},  // IGMP static router ports
        {"1.3.6.1.4.1.32473.12.10.12.3.0", 6},          // repeating summer time start
        {"1.3.6.1.4.1.32473.12.10.12.5.0", 4},          // annual summer time start
    };
    for (const Width& w : widths) {
        const VnValue* v = model.Find(vrqsim::ParseOid(w.oid));
        ASSERT_NE(v, nullptr) << w.oid;
        EXPECT_EQ(v->Bytes().size(), w.octets) << w.oid;
    }
    // The DISMAN DateAndTime columns are well formed.
    for (const auto& [oid, v] : Instances(model, vrqsim::ParseOid("1.3.6.1.2.1.80.1.3.1.10"))) {
        ASSERT_EQ(v.Bytes().size(), 11u);
        VnDateTime t = VnDateTime::FromOctets(v.Bytes());
        EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour < 24) << t.Text();
    }
}

// ---- through the agent ---------------------------------------------------------------

class SimTablesAgent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempDir;
        s_sim = new Simulator;
        s_started = s_sim->Start({"--dir", s_dir->Path()});
    }
    static void TearDownTestSuite()
    {
        s_sim->Stop();
        delete s_sim;
        delete s_dir;
        s_sim = nullptr;
        s_dir = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_started) << s_sim->Output(); }

    static RunResult Run(const std::string& tool, const std::string& community, std::vector<std::string> rest)
    {
        std::vector<std::string> argv = {tool, "-v2c", "-c", community, "-t", "2", "-r", "1", "-On", s_sim->Target()};
        argv.insert(argv.end(), rest.begin(), rest.end());
        return RunProgram(argv);
    }
    static std::string Get(const std::string& oid)
    {
        RunResult r = Run("snmpget", "rdcomm", {oid});
        auto lines = Lines(r.out);
        return lines.count(oid) ? lines[oid] : "(missing) " + r.err;
    }
    // The status name of a refused SET ("wrongValue"), or "" when accepted.
    static std::string SetStatus(const std::vector<std::string>& varbinds)
    {
        RunResult r = Run("snmpset", "wrcomm1", varbinds);
        if (r.exitCode == 0) return "";
        size_t at = r.err.find("Reason: ");
        if (at == std::string::npos) return "(no reason) " + r.err;
        at += 8;
        return r.err.substr(at, r.err.find_first_of(" \n", at) - at);
    }

    static TempDir* s_dir;
    static Simulator* s_sim;
    static bool s_started;
};

TempDir* SimTablesAgent::s_dir = nullptr;
Simulator* SimTablesAgent::s_sim = nullptr;
bool SimTablesAgent::s_started = false;

TEST_F(SimTablesAgent, EveryTableAnswersUnderItsRoot)
{
    const vrqsim::Model model = BootedModel();
    int tables = 0;
    for (const VnMibTable& table : VnMib::Tables()) {
        SCOPED_TRACE(std::string(table.name) + " " + table.root);
        RunResult r = Run("snmpbulkwalk", "rdcomm", {table.root});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // No error report (the tools' first run only notes its private directory).
        for (const char* report : {"rror", "Timeout", "No Such", "No more"})
            EXPECT_EQ(r.err.find(report), std::string::npos) << r.err;
        auto lines = Lines(r.out);
        const std::string prefix = std::string(table.root) + ".";
        size_t under = 0;
        for (const auto& [oid, value] : lines) {
            if (oid.rfind(prefix, 0) != 0) continue;
            ++under;
            EXPECT_EQ(value.find("No Such"), std::string::npos) << oid << " = " << value;
        }
        EXPECT_GT(under, 0u) << r.out;
        // Everything the device holds under the root, and nothing else.
        size_t stored = 0;
        for (const auto* e = model.Next(vrqsim::ParseOid(table.root));
             e && vrqsim::StartsWith(e->first, vrqsim::ParseOid(table.root)); e = model.Next(e->first))
            ++stored;
        EXPECT_EQ(under, stored);
        ++tables;
    }
    EXPECT_EQ(tables, 173);
}

TEST_F(SimTablesAgent, SharedObjectsHaveOneValue)
{
    // The accounting client's invalid-server-address count is named by two
    // windows, one of which calls it an IP address: the device serves the
    // Counter32 of the RADIUS accounting MIB, the same under both roots.
    const std::string oid = "1.3.6.1.2.1.67.2.2.1.1.1.0";
    EXPECT_EQ(Get(oid).rfind("Counter32: ", 0), 0u) << Get(oid);
    ASSERT_NE(VnMib::FindTable("RadiusAcctClientInformation"), nullptr);
    ASSERT_NE(VnMib::FindTable("RadiusAcctClient"), nullptr);
    RunResult walk = Run("snmpwalk", "rdcomm", {"1.3.6.1.2.1.67.2.2.1.1"});
    auto lines = Lines(walk.out);
    EXPECT_EQ(lines.count(oid), 1u);
    // The two STP settings tables and the version window read one version.
    const std::string version = "1.3.6.1.4.1.32473.12.15.1.2.0";
    for (const char* name : {"StpBridgeSettings", "StpBridgeSettingsWithoutHelloTime", "StpVersion"}) {
        const VnMibTable* t = VnMib::FindTable(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(Lines(Run("snmpwalk", "rdcomm", {t->root}).out)[version], Get(version)) << name;
    }
}

TEST_F(SimTablesAgent, WritesFollowFlagsAndOptionLists)
{
    struct Case {
        const char* what;
        std::vector<std::string> varbinds;
        const char* status;  // "" accepted
    } cases[] = {
        {"enumerated scalar, outside its list", {"1.3.6.1.4.1.32473.12.10.11.1.0", "i", "7"}, "wrongValue"},
        {"enumerated scalar, in its list", {"1.3.6.1.4.1.32473.12.10.11.1.0", "i", "3"}, ""},
        {"enumerated column, outside its list", {"1.3.6.1.4.1.32473.11.64.1.2.4.2.1.4.5", "i", "1"}, "wrongValue"},
        {"enumerated column, in its list", {"1.3.6.1.4.1.32473.11.64.1.2.4.2.1.4.5", "i", "6"}, ""},
        {"802.1X port control outside its list", {"1.0.8802.1.1.1.1.2.1.1.6.3", "i", "9"}, "wrongValue"},
        {"read-only record", {"1.3.6.1.4.1.32473.12.10.11.2.0", "i", "1"}, "notWritable"},
        {"read-only column", {"1.3.6.1.4.1.32473.11.64.1.2.4.1.1.4.1", "i", "2"}, "notWritable"},
        {"wrong type", {"1.3.6.1.4.1.32473.12.12.2.1.2.1", "s", "x"}, "wrongType"},
        {"MAC column of 5 octets", {"1.3.6.1.4.1.32473.12.9.1.1.1.4.1", "x", "0102030405"}, "wrongLength"},
        {"column of a missing row", {"1.3.6.1.4.1.32473.12.12.2.1.5.9", "i", "514"}, "noCreation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SetStatus(c.varbinds), c.status);
    }
    EXPECT_EQ(Get("1.3.6.1.4.1.32473.12.10.11.1.0"), "INTEGER: 3");
    EXPECT_EQ(Get("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.4.5"), "INTEGER: 6");
}

TEST_F(SimTablesAgent, GeneratedRowStatusTablesCreateAndDestroyRows)
{
    // A syslog server row (integer index), a login method list (string index,
    // encoded with its length as the module encodes it), and two tables of
    // the older style: a server in an authentication server group (add 1 /
    // delete 2, three keys) and a DHCP relay server (valid 3 / invalid 2).
    const std::string syslog = "1.3.6.1.4.1.32473.12.12.2.1";
    const std::string method = "1.3.6.1.4.1.32473.12.5.3.1";
    const std::string member = "1.3.6.1.4.1.32473.12.5.12.1";
    const std::string relay = "1.3.6.1.4.1.32473.11.64.1.2.11.7.1";
    auto key = [](uint32_t type, const std::string& text) {
        return vrqsim::OidText(ParseSubids(EncodeIndexKey(type, nullptr, text, false)));
    };
    const std::string lab = key(VnType::DisplayStr, "lab");
    ASSERT_EQ(lab, "3.108.97.98");
    const std::string server = lab + "." + key(VnType::IpAddress, "10.1.1.1") + ".4";
    const std::string relayRow = key(VnType::DisplayStr, "System") + "." + key(VnType::IpAddress, "10.1.1.2");
    struct Case {
        const char* what;
        std::string status;                // status column + instance
        int create, destroy, readsAs;      // values written and read back
        const char* createAgain;           // status of a second creation
        std::vector<std::string> columns;  // other columns set with the creation: OID type value
        std::string readBack;              // a column set, read back
        std::string expected;
        std::string defaulted;  // a column not set: filled with its default
    } cases[] = {
        {"syslog server",
         syslog + ".7.9",
         4,
         6,
         1,
         "inconsistentValue",
         {syslog + ".2.9", "a", "10.90.90.77"},
         syslog + ".2.9",
         "IpAddress: 10.90.90.77",
         syslog + ".5.9"},
        {"login method list",
         method + ".10." + lab,
         4,
         6,
         1,
         "inconsistentValue",
         {method + ".2." + lab, "i", "4"},
         method + ".2." + lab,
         "INTEGER: 4",
         method + ".3." + lab},
        {"server of a server group",
         member + ".4." + server,
         1,
         2,
         1,
         "",
         {},
         member + ".4." + server,
         "INTEGER: 1",
         member + ".4." + server},
        {"DHCP relay server",
         relay + ".3." + relayRow,
         3,
         2,
         3,
         "",
         {},
         relay + ".3." + relayRow,
         "INTEGER: 3",
         relay + ".3." + relayRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Get(c.status).find("No Such Instance"), std::string::npos) << Get(c.status);
        std::vector<std::string> create = {c.status, "i", std::to_string(c.create)};
        create.insert(create.end(), c.columns.begin(), c.columns.end());
        ASSERT_EQ(SetStatus(create), "");
        EXPECT_EQ(Get(c.status), "INTEGER: " + std::to_string(c.readsAs));
        EXPECT_EQ(Get(c.readBack), c.expected);
        EXPECT_EQ(Get(c.defaulted).find("No Such"), std::string::npos) << Get(c.defaulted);
        EXPECT_EQ(SetStatus({c.status, "i", std::to_string(c.create)}), c.createAgain);
        ASSERT_EQ(SetStatus({c.status, "i", std::to_string(c.destroy)}), "");
        EXPECT_NE(Get(c.status).find("No Such Instance"), std::string::npos) << Get(c.status);
        EXPECT_NE(Get(c.readBack).find("No Such Instance"), std::string::npos) << Get(c.readBack);
    }
}

}  // namespace
