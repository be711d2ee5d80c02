// The simulator refuses what the device refuses and its facts agree, checked
// through the agent process with Debian's snmpset and snmpget, every
// committed write read back from the simulator's SET log: the ranges the
// descriptor labels state, value kinds and sizes, row creation and deletion
// in every table the menu catalogue and the viewers add rows to, and the
// facts that several tables state (up-time, units, power).

#include "LoggingSimulator.h"
#include "MenuCatalogue.h"
#include "MibCatalogue.h"
#include "SimDevice.h"
#include "SimTables.h"
#include "ToolEnvironment.h"
#include "TypedText.h"
#include "ViewerGroups.h"
#include "VnLabelRange.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"
#include "VnValueCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <thread>

using namespace vrqtest;
using vrqsim::Oid;
using Syntax = VnValue::Syntax;

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ToolEnvironment);

bool IsBlank(const char* oid)
{
    return std::string(oid).find_first_not_of(' ') == std::string::npos;
}

// The device as it boots from the factory seed: the agent's store.
const vrqsim::Model& Booted()
{
    static const vrqsim::Model model = [] {
        vrqsim::Device::Options options;
        options.seedPath = SeedPath();
        vrqsim::Device device(options);
        device.Boot(vrqsim::Clock::now());
        return device.GetModel();
    }();
    return model;
}

// The stored instances of an object: its .0 or the rows of a column.
std::vector<Oid> Instances(const Oid& object)
{
    std::vector<Oid> out;
    for (const auto* e = Booted().Next(object); e && vrqsim::StartsWith(e->first, object); e = Booted().Next(e->first))
        out.push_back(e->first);
    return out;
}

std::string Hex(const std::string& octets)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : octets) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// One varbind as snmpset takes it, and as the SET log writes it.
struct Write {
    Oid oid;
    VnValue value;

    std::vector<std::string> Args() const
    {
        const std::string name = vrqsim::OidText(oid);
        switch (value.GetSyntax()) {
        case Syntax::Integer: return {name, "i", std::to_string(value.AsInt32())};
        case Syntax::Gauge32: return {name, "u", std::to_string(value.AsUInt32())};
        case Syntax::TimeTicks: return {name, "t", std::to_string(value.AsUInt32())};
        case Syntax::IpAddress: return {name, "a", IpToText(value.Bytes())};
        case Syntax::ObjectId: return {name, "o", vrqsim::OidText(value.Oid())};
        default:
            if (value.Bytes().empty()) return {name, "s", ""};
            return {name, "x", Hex(value.Bytes())};
        }
    }
    std::string Logged() const { return vrqsim::FormatLine(oid, value); }
};

// A value of another ASN.1 type than the object's.
Write OtherType(const Oid& oid, Syntax syntax)
{
    if (syntax == Syntax::OctetString) return {oid, VnValue::Integer(1)};
    return {oid, VnValue::Octets("x")};
}

// Every value a writable object takes is of a type snmpset can send.
bool Sendable(Syntax s)
{
    return s != Syntax::Counter32 && s != Syntax::Counter64 && s != Syntax::Opaque && s != Syntax::Null;
}

class SimDeviceRules : public SharedSimulatorSuite {
protected:
    static RunResult Tool(const std::string& tool, const std::string& version, const std::string& community,
                          const std::vector<std::string>& rest)
    {
        std::vector<std::string> argv = {tool, version, "-c", community, "-t",
                                         "2",  "-r",    "1",  "-On",     s_sim->sim.Target()};
        argv.insert(argv.end(), rest.begin(), rest.end());
        return RunProgram(argv);
    }
    // The status name of a refused SET ("wrongValue"; SNMPv1's without its
    // parentheses), or "" when the agent took it.
    static std::string Set(const std::vector<Write>& writes, const std::string& version = "-v2c")
    {
        std::vector<std::string> args;
        for (const Write& w : writes) {
            std::vector<std::string> a = w.Args();
            args.insert(args.end(), a.begin(), a.end());
        }
        RunResult r = Tool("snmpset", version, "wrcomm1", args);
        if (r.exitCode == 0) return "";
        size_t at = r.err.find("Reason: ");
        if (at == std::string::npos) return "(no reason) " + r.err;
        at += 8;
        if (at < r.err.size() && r.err[at] == '(') ++at;
        return r.err.substr(at, r.err.find_first_of(") \n", at) - at);
    }
    static std::map<std::string, std::string> GetAll(const std::vector<Oid>& oids)
    {
        std::vector<std::string> names;
        for (const Oid& o : oids) names.push_back(vrqsim::OidText(o));
        RunResult r = Tool("snmpget", "-v2c", "rdcomm", names);
        std::map<std::string, std::string> values;
        std::istringstream in(r.out);
        std::string line;
        while (std::getline(in, line)) {
            size_t eq = line.find(" = ");
            if (!line.empty() && line[0] == '.' && eq != std::string::npos)
                values[line.substr(1, eq - 1)] = line.substr(eq + 3);
        }
        return values;
    }
    static std::string Get(const Oid& oid) { return GetAll({oid})[vrqsim::OidText(oid)]; }
    // The SET log's lines since the last call.
    static std::vector<std::string> Logged()
    {
        std::vector<std::string> lines;
        for (const auto& set : s_sim->Sets()) {
            std::string line;
            for (const std::string& vb : set) line += (line.empty() ? "" : "\t") + vb;
            lines.push_back(line);
        }
        s_sim->ClearSets();
        return lines;
    }
    static std::string LogLine(const std::vector<Write>& writes)
    {
        std::string line;
        for (const Write& w : writes) line += (line.empty() ? "" : "\t") + w.Logged();
        return line;
    }
};

// ---- values ------------------------------------------------------------------------

TEST_F(SimDeviceRules, LabelRangesBoundWhatIsWritten)
{
    int variables = 0;
    std::set<Oid> seen;
    for (const VnMibTable& table : VnMib::Tables()) {
        for (const VnSNMPVarDef* r = table.records; r->oid; ++r) {
            if (IsBlank(r->oid) || !(r->flags & VnFlag::Write) || !LabelRangeApplies(r->type)) continue;
            const std::optional<VnLabelRange> range = RangeInLabel(r->label);
            if (!range || !seen.insert(vrqsim::ParseOid(r->oid)).second) continue;
            SCOPED_TRACE(std::string(table.name) + " " + r->label);
            const std::vector<Oid> instances = Instances(vrqsim::ParseOid(r->oid));
            ASSERT_FALSE(instances.empty());
            const Oid oid = instances.front();
            const Syntax syntax = vrqsim::SyntaxOfTypeCode(r->type);
            auto value = [syntax](int64_t v) {
                return syntax == Syntax::Integer ? VnValue::Integer(static_cast<int32_t>(v))
                                                 : VnValue::Unsigned(syntax, static_cast<uint32_t>(v));
            };
            Logged();
            for (int64_t bound : {range->minimum, range->maximum}) {
                EXPECT_EQ(Set({{oid, value(bound)}}), "") << bound;
                EXPECT_EQ(Logged(), std::vector<std::string>{LogLine({{oid, value(bound)}})});
                EXPECT_EQ(Get(oid), (syntax == Syntax::Integer ? "INTEGER: " : "Gauge32: ") + std::to_string(bound));
            }
            for (int64_t outside : {range->minimum - 1, range->maximum + 1}) {
                if (syntax != Syntax::Integer && outside < 0) continue;  // no unsigned value below 0
                EXPECT_EQ(Set({{oid, value(outside)}}), "wrongValue") << outside;
                EXPECT_EQ(Set({{oid, value(outside)}}, "-v1"), "badValue") << outside;
                EXPECT_EQ(Logged(), std::vector<std::string>{}) << outside;
            }
            EXPECT_EQ(Get(oid),
                      (syntax == Syntax::Integer ? "INTEGER: " : "Gauge32: ") + std::to_string(range->maximum));
            ++variables;
        }
    }
    EXPECT_GE(variables, 1);  // "Aging Time[10-1000000]"
}

// Every value the simulator holds in a writable variable is one its window
// takes back as typed: read as the window shows it, through the check of
// typed text (the type, the range a label states, an octet count).
TEST_F(SimDeviceRules, EveryWritableValueIsOneItsWindowsTakeBack)
{
    int checked = 0;
    std::set<std::pair<Oid, std::string>> seen;
    for (const VnMibTable& table : VnMib::Tables()) {
        for (const VnSNMPVarDef* r = table.records; r->oid; ++r) {
            if (IsBlank(r->oid) || !(r->flags & VnFlag::Write)) continue;
            if (!seen.insert({vrqsim::ParseOid(r->oid), r->label ? r->label : ""}).second) continue;
            for (const Oid& instance : Instances(vrqsim::ParseOid(r->oid))) {
                const VnValue* value = Booted().Find(instance);
                ASSERT_NE(value, nullptr);
                const std::string text = ValueToText(r->type, r->options, *value);
                if (text == "(NULL)") continue;
                const TypedTextDecision decision =
                    CheckTypedText(TypedField{r->type, r->label ? r->label : "", r->options}, text);
                EXPECT_TRUE(decision.Sends())
                    << table.name << " " << vrqsim::OidText(instance) << " \"" << text << "\": " << decision.message;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// The ACL rule dialogs take a DSCP of 0-63: every rule the simulator holds
// can be set back unchanged from its dialog.
TEST_F(SimDeviceRules, AclRulesHoldDscpValuesTheirDialogsTake)
{
    int rules = 0;
    for (const char* column : {"1.3.6.1.4.1.32473.12.9.2.1.1.12", "1.3.6.1.4.1.32473.12.9.2.2.1.19"}) {
        for (const Oid& instance : Instances(vrqsim::ParseOid(column))) {
            const VnValue* value = Booted().Find(instance);
            ASSERT_NE(value, nullptr);
            EXPECT_GE(value->AsInt32(), 0) << vrqsim::OidText(instance);
            EXPECT_LE(value->AsInt32(), 63) << vrqsim::OidText(instance);
            ++rules;
        }
    }
    EXPECT_GE(rules, 2);
}

TEST_F(SimDeviceRules, ValuesOfAnotherKindOrSizeAreRefused)
{
    // The first writable object of each type code: the value it holds goes
    // back, a value of another type does not.
    std::map<uint32_t, Oid> byType;
    std::map<uint32_t, const VnSNMPVarDef*> records;
    for (const VnMibTable& table : VnMib::Tables()) {
        for (const VnSNMPVarDef* r = table.records; r->oid; ++r) {
            if (IsBlank(r->oid) || !(r->flags & VnFlag::Write) || byType.count(r->type)) continue;
            const std::vector<Oid> instances = Instances(vrqsim::ParseOid(r->oid));
            if (instances.empty() || !Sendable(Booted().Find(instances.front())->GetSyntax())) continue;
            byType[r->type] = instances.front();
            records[r->type] = r;
        }
    }
    EXPECT_GE(byType.size(), 8u);  // integer, octets, bit strings, OIDs, IP, gauge, MAC, display, IPv6 ...
    Logged();
    for (const auto& [type, oid] : byType) {
        SCOPED_TRACE(std::string(records[type]->label) + " " + vrqsim::OidText(oid));
        const VnValue& held = *Booted().Find(oid);
        EXPECT_EQ(Set({OtherType(oid, held.GetSyntax())}), "wrongType");
        EXPECT_EQ(Set({OtherType(oid, held.GetSyntax())}, "-v1"), "badValue");
        EXPECT_EQ(Logged(), std::vector<std::string>{});
        EXPECT_EQ(Set({{oid, held}}), "");
        EXPECT_EQ(Logged(), std::vector<std::string>{LogLine({{oid, held}})});
    }

    // Sizes, enumerations and the option lists of OIDs.
    auto first = [](const char* column) { return Instances(vrqsim::ParseOid(column)).front(); };
    const Oid mac = first("1.3.6.1.4.1.32473.12.9.2.1.1.4");      // ACL Ethernet rule source MAC
    const Oid ipv6 = first("1.3.6.1.4.1.32473.12.9.2.4.1.5");     // ACL IPv6 rule source address
    const Oid authProtocol = first("1.3.6.1.6.3.15.1.2.2.1.5");   // USM user authentication protocol
    const Oid facility = first("1.3.6.1.4.1.32473.12.12.2.1.3");  // syslog server facility 0..7
    const Oid md5 = vrqsim::ParseOid("1.3.6.1.6.3.10.1.1.2");
    struct Case {
        const char* what;
        Write write;
        const char* status;
    } cases[] = {
        {"MAC address of 5 octets", {mac, VnValue::Octets("\x02\x00\x00\x00\x01")}, "wrongLength"},
        {"MAC address of 7 octets",
         {mac, VnValue::Octets(std::string("\x02\x00\x00\x00\x00\x01\x02", 7))},
         "wrongLength"},
        {"MAC address of 6 octets", {mac, VnValue::Octets(std::string("\x02\x00\x00\x00\x00\x07", 6))}, ""},
        {"IPv6 address of 15 octets", {ipv6, VnValue::Octets(std::string(15, '\x01'))}, "wrongLength"},
        {"IPv6 address of 17 octets", {ipv6, VnValue::Octets(std::string(17, '\x01'))}, "wrongLength"},
        {"IPv6 address of 16 octets", {ipv6, VnValue::Octets(std::string(16, '\x01'))}, ""},
        {"protocol OID outside its list",
         {authProtocol, VnValue::ObjectId({1, 3, 6, 1, 6, 3, 10, 1, 1, 9})},
         "wrongValue"},
        {"protocol OID of its list", {authProtocol, VnValue::ObjectId(md5)}, ""},
        {"enumeration outside its list", {facility, VnValue::Integer(8)}, "wrongValue"},
        {"enumeration of its list", {facility, VnValue::Integer(7)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Set({c.write}), c.status);
        const std::vector<std::string> expected =
            *c.status ? std::vector<std::string>{} : std::vector{LogLine({c.write})};
        EXPECT_EQ(Logged(), expected);
    }
}

// ---- rows --------------------------------------------------------------------------

// A table the user adds rows to: its descriptors as the window's var list
// takes them, the row-status entry and the values written to it.
struct RowTable {
    std::string what;
    const VnSNMPVarDef* records;
    int keyCount;
    int status;
    int32_t create, destroy;
};

std::vector<RowTable> RowTables()
{
    std::vector<RowTable> tables;
    std::set<std::string> seen;
    auto add = [&](const std::string& what, const VnSNMPVarDef* records, int keyCount, int status, const char* addLabel,
                   const char* deleteLabel) {
        const VnSNMPVarDef& r = records[status];
        // Rows of a list whose status column cannot create them are not added.
        if (!(r.flags & VnFlag::Write) || !r.options || r.options->IndexOfLabel(addLabel) < 0) return;
        if (!seen.insert(r.oid).second) return;
        tables.push_back({what, records, keyCount, status, std::stoi(r.options->LabelToValue(addLabel)),
                          std::stoi(r.options->LabelToValue(deleteLabel))});
    };
    for (const VnMenuEntry& e : VnMenu::Entries()) {
        for (int l = 0; l < e.listCount; ++l) {
            const VnMenuVarList& v = e.lists[static_cast<size_t>(l)];
            if (v.rowStatus >= 0)
                add(VnMenu::PathText(e.path), v.table, v.keyCount, v.rowStatus, v.addLabel, v.deleteLabel);
        }
    }
    // The viewers' tables, where the device serves them.
    for (const VnView::ViewerGroup* g = VnView::kViewerGroups; g->viewerSwitch; ++g) {
        for (const VnView::ViewerPage* p = g->pages; p->caption; ++p) {
            if (p->rowStatus < 0 || Instances(vrqsim::ParseOid(p->table[p->rowStatus].oid)).empty()) continue;
            add(std::string(g->viewerSwitch) + " " + p->caption, p->table, p->keyCount, p->rowStatus, "createAndGo",
                "destroy");
        }
    }
    return tables;
}

// The key texts of a row's instance; the rest of it (sub-identifiers the
// window's keys do not cover) in `rest`.
std::vector<std::string> Keys(const RowTable& t, const Oid& instance, std::string& rest)
{
    std::vector<std::string> keys;
    rest = vrqsim::OidText(instance);
    for (int k = 0; k < t.keyCount; ++k) {
        std::string text;
        const bool implied = (t.records[k].flags & VnFlag::KeyImplied) == VnFlag::KeyImplied && k + 1 == t.keyCount;
        rest = DecodeIndexKey(t.records[k].type, nullptr, implied, rest, text);
        keys.push_back(text);
    }
    return keys;
}

Oid Instance(const RowTable& t, const std::vector<std::string>& keys, const std::string& rest)
{
    std::string text;
    for (int k = 0; k < t.keyCount; ++k) {
        const bool implied = (t.records[k].flags & VnFlag::KeyImplied) == VnFlag::KeyImplied && k + 1 == t.keyCount;
        const std::string part = EncodeIndexKey(t.records[k].type, nullptr, keys[static_cast<size_t>(k)], implied);
        text += (text.empty() || part.empty() ? "" : ".") + part;
    }
    if (!rest.empty()) text += "." + rest;
    return ParseSubids(text);
}

// The n-th candidate for a new last key of a type.
std::string Candidate(uint32_t type, const std::string& existing, int n)
{
    switch (type) {
    case VnType::Integer:
    case VnType::Guage: return std::to_string(std::stoll(existing) + n);
    case VnType::DisplayStr: return "new" + std::to_string(n);
    case VnType::OctetStr:
    case VnType::BitStr: return Hex("new" + std::to_string(n));
    case VnType::IpAddress: return "10.99.99." + std::to_string(n);
    case VnType::MacAddress: return "02990000000" + std::to_string(n % 10);
    default: ADD_FAILURE() << "no fresh key for type " << type; return existing;
    }
}

TEST_F(SimDeviceRules, EveryTableTheUserAddsRowsToCreatesAndDestroysThem)
{
    const std::vector<RowTable> tables = RowTables();
    // The ACL, CPU filter, ping, trace-route, syslog, trunk, MAC binding,
    // multicast VLAN, DHCP relay and server group tables, and the VLANs.
    EXPECT_GE(tables.size(), 24u);
    bool vlans = false;
    Logged();
    for (const RowTable& t : tables) {
        SCOPED_TRACE(t.what + " " + t.records[t.status].oid);
        const Oid status = vrqsim::ParseOid(t.records[t.status].oid);
        vlans = vlans || t.records[t.status].oid == std::string("1.3.6.1.2.1.17.7.1.4.3.1.5");
        const std::vector<Oid> rows = Instances(status);
        ASSERT_FALSE(rows.empty());
        const Oid existing(rows.front().begin() + static_cast<std::ptrdiff_t>(status.size()), rows.front().end());
        std::string rest;
        std::vector<std::string> keys = Keys(t, existing, rest);
        const uint32_t lastType = t.records[t.keyCount - 1].type;
        const std::string lastKey = keys.back();
        auto at = [](const char* column, const Oid& instance) {
            Oid o = vrqsim::ParseOid(column);
            o.insert(o.end(), instance.begin(), instance.end());
            return o;
        };
        Oid fresh;
        for (int n = 1; n < 10; ++n) {
            keys.back() = Candidate(lastType, lastKey, n);
            fresh = Instance(t, keys, rest);
            if (!Booted().Find(at(t.records[t.status].oid, fresh))) break;
        }

        // createAndGo with the row's writable columns, the values of an existing row.
        std::vector<Write> create = {{at(t.records[t.status].oid, fresh), VnValue::Integer(t.create)}};
        for (int i = t.keyCount; t.records[i].oid; ++i) {
            const VnSNMPVarDef& r = t.records[i];
            if (i == t.status || !(r.flags & VnFlag::Write) || IsBlank(r.oid)) continue;
            const VnValue* v = Booted().Find(at(r.oid, existing));
            if (!v || !Sendable(v->GetSyntax())) continue;
            create.push_back({at(r.oid, fresh), *v});
        }
        ASSERT_EQ(Set(create), "");
        EXPECT_EQ(Logged(), std::vector<std::string>{LogLine(create)});
        std::vector<Oid> created;
        for (const Write& w : create) created.push_back(w.oid);
        std::map<std::string, std::string> values = GetAll(created);
        const int32_t reads = t.create == vrqsim::RowStatus::CreateAndGo ? vrqsim::RowStatus::Active : t.create;
        EXPECT_EQ(values[vrqsim::OidText(create[0].oid)], "INTEGER: " + std::to_string(reads));
        for (const Oid& oid : created)
            EXPECT_EQ(values[vrqsim::OidText(oid)].find("No Such"), std::string::npos) << vrqsim::OidText(oid);

        // A second creation of the row: RowStatus refuses it, the older
        // valid/invalid style takes the value again.
        const bool rowStatus = t.create == vrqsim::RowStatus::CreateAndGo;
        EXPECT_EQ(Set({create[0]}), rowStatus ? "inconsistentValue" : "");
        Logged();

        // Instances that do not read as the index: one sub-identifier too
        // many, one too few, an octet over 255.
        std::vector<Oid> malformed = {vrqsim::Concat(fresh, {1})};
        if (fresh.size() > 1) malformed.push_back(Oid(fresh.begin(), fresh.end() - 1));
        if (lastType != VnType::Integer && lastType != VnType::Guage) {
            Oid over = fresh;
            over.back() = 256;
            malformed.push_back(over);
        }
        for (const Oid& bad : malformed) {
            SCOPED_TRACE(vrqsim::OidText(bad));
            EXPECT_EQ(Set({{at(t.records[t.status].oid, bad), VnValue::Integer(t.create)}}), "noCreation");
        }
        EXPECT_EQ(Logged(), std::vector<std::string>{});

        const Write destroy = {create[0].oid, VnValue::Integer(t.destroy)};
        ASSERT_EQ(Set({destroy}), "");
        EXPECT_EQ(Logged(), std::vector<std::string>{LogLine({destroy})});
        values = GetAll(created);
        for (const Oid& oid : created)
            EXPECT_NE(values[vrqsim::OidText(oid)].find("No Such Instance"), std::string::npos) << vrqsim::OidText(oid);
    }
    EXPECT_TRUE(vlans) << "the VLAN table is not among the tables rows are added to";
}

TEST_F(SimDeviceRules, VlansAreCreatedForIds1To4094AndAreCurrentWhileTheyExist)
{
    const Oid status = vrqsim::ParseOid("1.3.6.1.2.1.17.7.1.4.3.1.5");
    const Oid numVlans = vrqsim::ParseOid("1.3.6.1.2.1.17.7.1.1.4.0");
    const Oid currentEgress = vrqsim::ParseOid("1.3.6.1.2.1.17.7.1.4.2.1.4.0");  // + VLAN ID
    EXPECT_EQ(Get(numVlans), "Gauge32: 2");
    Logged();
    for (uint32_t vid : {0u, 4095u, 70000u}) {
        SCOPED_TRACE(vid);
        EXPECT_EQ(Set({{vrqsim::Concat(status, {vid}), VnValue::Integer(vrqsim::RowStatus::CreateAndGo)}}),
                  "noCreation");
    }
    EXPECT_EQ(Logged(), std::vector<std::string>{});
    for (uint32_t vid : {1u, 4094u}) {
        SCOPED_TRACE(vid);
        const Write create = {vrqsim::Concat(status, {vid}), VnValue::Integer(vrqsim::RowStatus::CreateAndGo)};
        const Write destroy = {create.oid, VnValue::Integer(vrqsim::RowStatus::Destroy)};
        // VLAN 1 exists and is every port's PVID: it cannot go while it is;
        // with the ports moved to VLAN 20 in the same SET it goes, and is
        // created again.
        if (vid == 1) {
            EXPECT_EQ(Set({destroy}), "inconsistentValue");
            std::vector<Write> moved = {destroy};
            for (uint32_t port = 1; port <= 26; ++port)
                moved.push_back({vrqsim::ParseOid("1.3.6.1.2.1.17.7.1.4.5.1.1." + std::to_string(port)),
                                 VnValue::Unsigned(VnValue::Syntax::Gauge32, 20)});
            EXPECT_EQ(Set(moved), "");
        }
        EXPECT_EQ(Set({create}), "");
        EXPECT_EQ(Get(create.oid), "INTEGER: 1");
        EXPECT_EQ(Get(vrqsim::Concat(vrqsim::ParseOid("1.3.6.1.2.1.17.7.1.4.3.1.2"), {vid})),
                  "Hex-STRING: 00 00 00 00 ");
        // The new VLAN is current, with the ports given to it.
        const Write ports = {vrqsim::Concat(vrqsim::ParseOid("1.3.6.1.2.1.17.7.1.4.3.1.2"), {vid}),
                             VnValue::Octets(std::string("\xc0\0\0\0", 4))};
        EXPECT_EQ(Set({ports}), "");
        EXPECT_EQ(Get(vrqsim::Concat(currentEgress, {vid})), "Hex-STRING: C0 00 00 00 ");
        EXPECT_EQ(Get(numVlans), vid == 1 ? "Gauge32: 2" : "Gauge32: 3");
        if (vid != 1) {
            EXPECT_EQ(Set({destroy}), "");
            EXPECT_NE(Get(vrqsim::Concat(currentEgress, {vid})).find("No Such Instance"), std::string::npos);
            EXPECT_EQ(Get(numVlans), "Gauge32: 2");
        }
    }
}

// ---- facts stated twice ---------------------------------------------------------------

uint64_t Ticks(const std::string& text)
{
    // "Timeticks: (351) 0:00:03.51"
    const size_t open = text.find('(');
    return open == std::string::npos ? ~0ull : std::stoull(text.substr(open + 1));
}

TEST_F(SimDeviceRules, DeviceInformationUpTimeIsSysUpTime)
{
    const Oid sysUpTime = vrqsim::DeviceOid::SysUpTime, devInfo = vrqsim::DeviceOid::DevInfoUpTime;
    const Oid text = vrqsim::DeviceOid::UpTimeText;
    auto first = GetAll({sysUpTime, devInfo, text});
    const uint64_t before = Ticks(first[vrqsim::OidText(sysUpTime)]);
    EXPECT_EQ(Ticks(first[vrqsim::OidText(devInfo)]), before) << first[vrqsim::OidText(devInfo)];
    EXPECT_EQ(first[vrqsim::OidText(text)], "STRING: \"" + vrqsim::UpTimeText(static_cast<uint32_t>(before)) + "\"");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    auto later = GetAll({devInfo, sysUpTime});
    const uint64_t after = Ticks(later[vrqsim::OidText(sysUpTime)]);
    EXPECT_GE(after, before + 100);
    EXPECT_EQ(Ticks(later[vrqsim::OidText(devInfo)]), after);
}

TEST_F(SimDeviceRules, UnitCountsAndPowerAgreeAcrossTables)
{
    auto rows = [](const char* column) {
        RunResult r = RunProgram({"snmpwalk", "-v2c", "-c", "rdcomm", "-On", s_sim->sim.Target(), column});
        std::vector<std::string> values;
        std::istringstream in(r.out);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(std::string(".") + column + ".", 0) == 0)
                values.push_back(line.substr(line.find(" = ") + 3));
        return values;
    };
    auto number = [](const std::string& value) { return std::stoll(value.substr(value.find(": ") + 2)); };
    const auto units = rows("1.3.6.1.4.1.32473.12.11.1.9.4.1.1");        // unit table: unit IDs
    const auto stacked = rows("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.1");  // stack unit table: unit IDs
    const auto numOfUnit = rows("1.3.6.1.4.1.32473.12.11.1.9.3");
    const auto maxUnits = rows("1.3.6.1.4.1.32473.12.11.1.9.2");
    ASSERT_EQ(numOfUnit.size(), 1u);
    ASSERT_EQ(maxUnits.size(), 1u);
    EXPECT_EQ(number(numOfUnit[0]), static_cast<long long>(units.size()));
    EXPECT_EQ(stacked, units);
    EXPECT_GE(number(maxUnits[0]), number(numOfUnit[0]));
    // Power rows belong to units that exist; device information has one per unit.
    for (const std::string& unit : rows("1.3.6.1.4.1.32473.12.11.1.6.1.1"))
        EXPECT_TRUE(number(unit) >= 1 && number(unit) <= number(numOfUnit[0])) << unit;
    EXPECT_EQ(rows("1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1.3").size(), units.size());

    // The power and RPS LEDs show power supplies 1 and 2 of unit 1; device
    // information repeats supply 1.
    const Oid power1 = vrqsim::ParseOid("1.3.6.1.4.1.32473.12.11.1.6.1.3.1.1");
    const Oid power2 = vrqsim::ParseOid("1.3.6.1.4.1.32473.12.11.1.6.1.3.1.2");
    const Oid devInfoPower = vrqsim::ParseOid("1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1.3.1");
    auto values = GetAll({power1, power2, devInfoPower, vrqsim::DeviceOid::LedStatus});
    EXPECT_EQ(values[vrqsim::OidText(power1)], "INTEGER: 3");  // working
    EXPECT_EQ(values[vrqsim::OidText(power2)], "INTEGER: 6");  // disconnect
    EXPECT_EQ(values[vrqsim::OidText(devInfoPower)], values[vrqsim::OidText(power1)]);
    const std::string leds = values[vrqsim::OidText(vrqsim::DeviceOid::LedStatus)];
    EXPECT_EQ(leds.rfind("Hex-STRING: 03 ", 0), 0u) << leds;                             // power: green
    EXPECT_EQ(leds.substr(std::string("Hex-STRING: 03 06 ").size(), 3), "06 ") << leds;  // RPS: off
}

// Every table that shows a port tells the same story: the interface table
// (ifOperStatus, ifHighSpeed), the LED string, Port Information (media by
// port, link, speed and duplex), Port Control (factory: enabled, auto
// negotiation) and Device Information's ports in use; and a port taken down
// is down in all of them.
TEST_F(SimDeviceRules, PortFactsAgreeAcrossTables)
{
    const auto column = [](const char* oid) {
        RunResult r = RunProgram({"snmpwalk", "-v2c", "-c", "rdcomm", "-On", s_sim->sim.Target(), oid});
        std::map<uint32_t, long long> values;  // by port
        std::istringstream in(r.out);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(std::string(".") + oid + ".", 0) != 0) continue;
            const std::string name = line.substr(0, line.find(' '));
            const uint32_t port = static_cast<uint32_t>(std::stoul(name.substr(name.rfind('.') + 1)));
            const std::string value = line.substr(line.find(" = ") + 3);
            values[port] = std::stoll(value.substr(value.find(": ") + 2));
        }
        return values;
    };
    const auto ledOctets = [&] {
        // The value alone, in hex, over as many lines as it takes.
        const RunResult r = RunProgram({"snmpget", "-v2c", "-c", "rdcomm", "-Oqvx", s_sim->sim.Target(),
                                        vrqsim::OidText(vrqsim::DeviceOid::LedStatus)});
        std::string text = r.out;
        std::replace(text.begin(), text.end(), '"', ' ');
        std::vector<int> octets;
        std::istringstream in(text);
        std::string hex;
        while (in >> hex) octets.push_back(std::stoi(hex, nullptr, 16));
        return octets;
    };
    const auto check = [&](int expectedUp) {
        const auto oper = column("1.3.6.1.2.1.2.2.1.8");
        const auto speed = column("1.3.6.1.2.1.31.1.1.1.15");
        const auto type = column("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.3");
        const auto link = column("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.4");
        const auto nway = column("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.5");
        const auto inUse = GetAll({vrqsim::DeviceOid::PortsInUse})[vrqsim::OidText(vrqsim::DeviceOid::PortsInUse)];
        const std::vector<int> leds = ledOctets();
        ASSERT_EQ(leds.size(), vrqsim::kLedCount);
        int up = 0;
        for (uint32_t port = 1; port <= vrqsim::kPortCount; ++port) {
            SCOPED_TRACE("port " + std::to_string(port));
            const bool isUp = oper.at(port) == 1;
            up += isUp;
            const int lit = leds[vrqsim::LinkLedPosition(static_cast<int>(port))] & 0x07;
            EXPECT_EQ(lit != vrqsim::Led::Off, isUp) << "the link LED";
            EXPECT_EQ(type.at(port), port <= 24 ? 1 : 4);  // portType-100Base-TX, portType-1000Base-TX
            EXPECT_EQ(link.at(port), isUp ? 2 : 3);        // link-pass, link-fail
            const long long expectedNway = !isUp ? 2 : speed.at(port) >= 1000 ? 8 : speed.at(port) >= 100 ? 6 : 4;
            EXPECT_EQ(nway.at(port), expectedNway) << "speed " << speed.at(port);
        }
        EXPECT_EQ(up, expectedUp);
        EXPECT_EQ(inUse, "INTEGER: " + std::to_string(up));
    };
    const auto admin = column("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.3");
    const auto nwayState = column("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.4");
    ASSERT_EQ(admin.size(), static_cast<size_t>(vrqsim::kPortCount));
    for (const auto& [port, value] : admin) EXPECT_EQ(value, 3) << "admin state enabled, port " << port;
    for (const auto& [port, value] : nwayState) EXPECT_EQ(value, 2) << "nway-enabled, port " << port;
    const auto oper = column("1.3.6.1.2.1.2.2.1.8");
    int up = 0;
    for (const auto& [port, value] : oper) up += port <= vrqsim::kPortCount && value == 1;
    ASSERT_EQ(oper.at(1), 1) << "port 1 is up at the factory";
    check(up);

    // Port 1 taken down: down everywhere; back up: up everywhere.
    const Oid admin1 = vrqsim::ParseOid("1.3.6.1.2.1.2.2.1.7.1");
    ASSERT_EQ(Set({{admin1, VnValue::Integer(2)}}), "");
    check(up - 1);
    ASSERT_EQ(Set({{admin1, VnValue::Integer(1)}}), "");
    check(up);
}

}  // namespace
