/*
 * Builds the standard interface, IP, bridge, VLAN and RMON objects of a simulated switch in a
 * Model, and keeps their counters moving. DescribeStandardGroups registers which columns a manager
 * may write and their limits. FillStandardGroups seeds defaults through Keep, so a stored
 * configuration wins, rebuilds the forwarding table and derives the current VLAN table from the
 * static one. StandardTraffic turns per-port Profile rates into counter values: Reset registers
 * counters and history rows, Advance recomputes them from accumulated up time, AfterSet applies a
 * SET's port and VLAN consequences into the undo log, and Resync rebinds after the store changes.
 */
#include "SimStandard.h"

#include "SimDevice.h"
#include "SimTables.h"

#include <algorithm>
#include <map>
#include <optional>

namespace vrqsim {

namespace StdOid {
// Entry OIDs of the standard tables, outside the anonymous namespace so other files can name them;
// a cell OID is entry, column, then index, as Col builds it.
const Oid IfEntry = {1, 3, 6, 1, 2, 1, 2, 2, 1};
const Oid IpAddrEntry = {1, 3, 6, 1, 2, 1, 4, 20, 1};
const Oid IpRouteEntry = {1, 3, 6, 1, 2, 1, 4, 21, 1};
const Oid Dot3StatsEntry = {1, 3, 6, 1, 2, 1, 10, 7, 2, 1};
const Oid Dot1dBase = {1, 3, 6, 1, 2, 1, 17, 1};
const Oid Dot1dBasePortEntry = {1, 3, 6, 1, 2, 1, 17, 1, 4, 1};
const Oid Dot1dTpFdbEntry = {1, 3, 6, 1, 2, 1, 17, 4, 3, 1};
const Oid Dot1dTpPortEntry = {1, 3, 6, 1, 2, 1, 17, 4, 4, 1};
const Oid Dot1qVlanCurrentEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 2, 1};
const Oid Dot1qTpFdbEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 2, 2, 1};
const Oid Dot1qVlanStaticEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 3, 1};
const Oid EtherStatsEntry = {1, 3, 6, 1, 2, 1, 16, 1, 1, 1};
const Oid HistoryControlEntry = {1, 3, 6, 1, 2, 1, 16, 2, 1, 1};
const Oid EtherHistoryEntry = {1, 3, 6, 1, 2, 1, 16, 2, 2, 1};
const Oid AlarmEntry = {1, 3, 6, 1, 2, 1, 16, 3, 1, 1};
const Oid EventEntry = {1, 3, 6, 1, 2, 1, 16, 9, 1, 1};
}  // namespace StdOid

namespace {

using Syntax = VnValue::Syntax;

// Group OIDs used only in this file; Scalar appends an object number and 0 to them.
const Oid kMib2 = {1, 3, 6, 1, 2, 1};
const Oid kIp = {1, 3, 6, 1, 2, 1, 4};
const Oid kIcmp = {1, 3, 6, 1, 2, 1, 5};
const Oid kUdp = {1, 3, 6, 1, 2, 1, 7};
const Oid kUdpEntry = {1, 3, 6, 1, 2, 1, 7, 5, 1};
const Oid kSnmp = {1, 3, 6, 1, 2, 1, 11};
const Oid kDot1dTp = {1, 3, 6, 1, 2, 1, 17, 4};
const Oid kDot1qBase = {1, 3, 6, 1, 2, 1, 17, 7, 1, 1};
const Oid kDot1qVlan = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4};
const Oid kDot1qPortVlanEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 5, 1};

// ifTable columns.
namespace If {
// KeepInterfaceRow loops from InOctets to OutErrors, so those eleven column numbers must stay
// consecutive.
constexpr uint32_t Index = 1, Descr = 2, Type = 3, Mtu = 4, Speed = 5, PhysAddress = 6, AdminStatus = 7, OperStatus = 8,
                   LastChange = 9, InOctets = 10, InUcastPkts = 11, InNUcastPkts = 12, InDiscards = 13, InErrors = 14,
                   InUnknownProtos = 15, OutOctets = 16, OutUcastPkts = 17, OutNUcastPkts = 18, OutDiscards = 19,
                   OutErrors = 20, OutQLen = 21, Specific = 22;
}  // namespace If

// ifXTable column read by LinkSpeed; its Gauge32 value is the link rate in Mbit/s, with 0 or a
// missing cell meaning no link.
constexpr uint32_t kIfXHighSpeed = 15;
constexpr int32_t kEntryValid = 1;  // RMON EntryStatus

// The switch's address on its management network (a documentation range)
// and the default gateway behind it.
const uint8_t kOwnIp[4] = {192, 0, 2, 10};
// Next hop of the default route in KeepIpGroup; kOwnIp is both the ipAddrTable index and the next
// hop of the subnet route.
const uint8_t kGateway[4] = {192, 0, 2, 1};

// The VLANs: every port untagged in the default VLAN (PVID 1), and a voice
// VLAN that the phone ports 21 to 24 and the two uplinks carry tagged.
struct Vlan {
    uint32_t id;
    const char* name;
    // Ports that carry the VLAN, turned into a 4-octet port bitmap by PortListOctets.
    std::vector<int> egress;
    // Ports that send the VLAN untagged; empty for the voice VLAN, so it is tagged on every egress
    // port.
    std::vector<int> untagged;
};

// Inclusive range: Ports(21, 26) gives six entries, and first greater than last gives an empty
// list.
std::vector<int> Ports(int first, int last)
{
    std::vector<int> out;
    for (int p = first; p <= last; ++p) out.push_back(p);
    return out;
}

// Built once, on first call, as a function-local static; read only when the store has no static
// VLAN rows.
const std::vector<Vlan>& Vlans()
{
    static const std::vector<Vlan> vlans = {{1, "default", Ports(1, 26), Ports(1, 26)},
                                            {20, "voice", Ports(21, 26), {}}};
    return vlans;
}

// Every port's PVID is the default VLAN, whatever port is passed.
uint32_t PortVlan(int)
{
    return 1;
}

// RMON history: a short-interval row for port 1, the usual 30 s and 30 min
// rows for the first uplink.
struct HistoryRow {
    uint32_t index;
    int port;
    int32_t intervalSeconds;
    int32_t buckets;
};
// Each row is {control index, port, interval in seconds, buckets}; row 1 keeps the last ten
// 5-second samples of port 1, so 50 seconds of history.
const HistoryRow kHistoryRows[] = {{1, 1, 5, 10}, {2, 25, 30, 50}, {3, 25, 1800, 50}};

// Also scales m_alarmPkts in Advance: the alarm value is packets per this many seconds.
constexpr uint32_t kAlarmInterval = 60;  // seconds; the alarm watches etherStatsPkts of port 1

// Appends the column, then the index subidentifiers, to the entry: Col(IfEntry, 8, {3}) is
// ifEntry.8.3, the oper status of port 3.
Oid Col(const Oid& entry, uint32_t column, const Oid& index)
{
    Oid out = entry;
    out.push_back(column);
    out.insert(out.end(), index.begin(), index.end());
    return out;
}

Oid Col(const Oid& entry, uint32_t column, uint32_t index)
{
    return Col(entry, column, Oid{index});
}

// Scalar instances end in .0: Scalar(kIp, 2) is ip.2.0.
Oid Scalar(const Oid& group, uint32_t object)
{
    return Concat(group, {object, 0});
}

// Wrap a number in the named SNMP syntax so the Keep and Put calls stay short.
VnValue Counter32(uint32_t v)
{
    return VnValue::Unsigned(Syntax::Counter32, v);
}

VnValue Gauge(uint32_t v)
{
    return VnValue::Unsigned(Syntax::Gauge32, v);
}

VnValue Ticks(uint32_t v)
{
    return VnValue::Unsigned(Syntax::TimeTicks, v);
}

VnValue Ip(const uint8_t (&a)[4])
{
    return VnValue::IpAddress(a[0], a[1], a[2], a[3]);
}

// The {0, 0} object identifier, written to pointer columns that have no target, such as
// ifSpecific.
VnValue NullOid()
{
    return VnValue::ObjectId({0, 0});
}

// Four subidentifiers, one per address octet, since the ip tables index their rows by address.
Oid IpIndex(const uint8_t (&a)[4])
{
    return {a[0], a[1], a[2], a[3]};
}

// One subidentifier per octet; the cast through uint8_t keeps octets of 0x80 and above from
// sign-extending into huge values where char is signed.
Oid MacIndex(const std::string& mac)
{
    Oid out;
    for (char c : mac) out.push_back(static_cast<uint8_t>(c));
    return out;
}

// Stores a value unless the store has one (a saved configuration wins).
void Keep(Model& model, const Oid& oid, VnValue value)
{
    // Because it checks first, filling a loaded store again only adds the cells it lacks.
    if (!model.Find(oid)) model.Put(oid, std::move(value));
}

// Collects the OIDs first and erases afterwards, so the walk never continues from a removed entry;
// an empty subtree leaves the model unchanged.
void EraseSubtree(Model& model, const Oid& prefix)
{
    std::vector<Oid> doomed;
    for (const Model::Entry* e = model.Next(prefix, true); e && StartsWith(e->first, prefix); e = model.Next(e->first))
        doomed.push_back(e->first);
    for (const Oid& oid : doomed) model.Erase(oid);
}

// Line rate of a port in Mbit/s from ifHighSpeed; 0 without a link.
uint32_t LinkSpeed(const Model& model, int port)
{
    // Only a Gauge32 counts as a speed; a missing cell or any other syntax reads as no link.
    const VnValue* v = model.Find(Concat(DeviceOid::IfXEntry, {kIfXHighSpeed, static_cast<uint32_t>(port)}));
    return v && v->GetSyntax() == Syntax::Gauge32 ? v->AsUInt32() : 0;
}

// What a port would run at with a link: 10/100 copper, gigabit combo ports.
uint32_t NominalSpeed(int port)
{
    // Used for ifSpeed when there is no link: port 24 gives 100, port 25 gives 1000.
    return port <= 24 ? 100 : 1000;
}

int32_t IntegerAt(const Model& model, const Oid& oid, int32_t fallback)
{
    // Returns fallback when the cell is missing or not an Integer, so absent configuration never
    // fails here.
    const VnValue* v = model.Find(oid);
    return v && v->GetSyntax() == Syntax::Integer ? v->AsInt32() : fallback;
}

int32_t OperStatusOf(const Model& model, int port)
{
    // A missing ifAdminStatus counts as up; testing is reported as it is, whatever the link.
    int32_t admin = IntegerAt(model, Col(StdOid::IfEntry, If::AdminStatus, static_cast<uint32_t>(port)), IfStatus::Up);
    if (admin == IfStatus::Testing) return IfStatus::Testing;
    // Up needs both an administrative up and a link: admin up on a port with no ifHighSpeed gives
    // down.
    return admin == IfStatus::Up && LinkSpeed(model, port) > 0 ? IfStatus::Up : IfStatus::Down;
}

// A port's traffic, in thousandths of a unit per second while it is up.
struct Profile {
    // Rates are thousandths per second, so with ticks in hundredths of a second Store divides rate
    // times ticks by 100000.
    uint64_t inOctets = 0, outOctets = 0, inPkts = 0, outPkts = 0;
    uint64_t inUcast = 0, inMcast = 0, inBcast = 0, outUcast = 0, outNUcast = 0;
    uint64_t inDiscards = 0, inErrors = 0, unknownProtos = 0, outDiscards = 0;
    uint64_t singleCollisions = 0, multipleCollisions = 0, deferred = 0, tooLong = 0, symbolErrors = 0;
    // Set only for 10 Mbit/s links, which alone get collision and deferral rates.
    bool halfDuplex = false;
};

Profile PortProfile(int port, uint32_t speedMbit)
{
    Profile p;
    // No link, no traffic: every rate stays 0.
    if (speedMbit == 0) return p;
    // Port 1: 37 % 23 = 14, so 19 permille; port numbers map into 5 to 27 permille.
    const uint64_t permille = 5 + static_cast<uint64_t>(port * 37 % 23);  // 0.5% to 2.7% of the line rate
    // A 100 Mbit/s port 1 gets 12,500,000 × 19 = 237,500,000 thousandths, that is 237,500 octets
    // per second, 1.9% of the line.
    p.inOctets = uint64_t{speedMbit} * 1000000 / 8 * permille;
    p.outOctets = p.inOctets * 6 / 10;
    // For that port 593,750 thousandths, about 594 frames per second in.
    p.inPkts = p.inOctets / 400;  // 400-octet frames on average
    p.outPkts = p.outOctets / 400;
    p.inMcast = p.inPkts * 7 / 100;
    p.inBcast = p.inPkts * 3 / 100;
    // Unicast is the remainder, so the three kinds sum to inPkts: 593,750 − 41,562 − 17,812 =
    // 534,376 for port 1.
    p.inUcast = p.inPkts - p.inMcast - p.inBcast;
    p.outNUcast = p.outPkts * 5 / 100;
    p.outUcast = p.outPkts - p.outNUcast;
    p.inDiscards = p.inPkts / 100000;
    p.inErrors = port % 4 == 0 ? 150 : 0;  // a bad cable every fourth port
    p.unknownProtos = port % 5 == 0 ? 20 : 0;
    p.outDiscards = p.outPkts / 200000;
    p.halfDuplex = speedMbit == 10;  // 10 Mbit/s links negotiate half duplex here
    if (p.halfDuplex) {
        p.singleCollisions = p.outPkts * 2 / 100;
        p.multipleCollisions = p.outPkts / 200;
        p.deferred = p.outPkts / 50;
    }
    // Oversize frames only on the ports with input errors, every fourth one.
    p.tooLong = p.inErrors > 0 ? 10 : 0;
    p.symbolErrors = speedMbit >= 1000 ? 30 : 0;
    return p;
}

// etherStats / etherHistory counters of a profile, by etherStats column
// (3 to 19); etherHistory uses the same rates for its columns 4 to 14.
uint64_t EtherStatsRate(const Profile& p, uint32_t column)
{
    // Columns outside 3 to 19 give 0. The six size buckets, columns 14 to 19, take 40, 20, 10, 8,
    // 7 and 15 percent of inPkts, which add up to all of it apart from truncation.
    switch (column) {
    case 3: return 0;                                               // DropEvents
    case 4: return p.inOctets;                                      // Octets
    case 5: return p.inPkts;                                        // Pkts
    case 6: return p.inBcast;                                       // BroadcastPkts
    case 7: return p.inMcast;                                       // MulticastPkts
    case 8: return p.inErrors;                                      // CRCAlignErrors
    case 9: return 0;                                               // UndersizePkts
    case 10: return p.tooLong;                                      // OversizePkts
    case 11: return p.inErrors / 10;                                // Fragments
    case 12: return 0;                                              // Jabbers
    case 13: return p.singleCollisions + 2 * p.multipleCollisions;  // Collisions
    case 14: return p.inPkts * 40 / 100;                            // Pkts64Octets
    case 15: return p.inPkts * 20 / 100;
    case 16: return p.inPkts * 10 / 100;
    case 17: return p.inPkts * 8 / 100;
    case 18: return p.inPkts * 7 / 100;
    case 19: return p.inPkts * 15 / 100;  // Pkts1024to1518Octets
    default: return 0;
    }
}

}  // namespace

std::string BridgeAddress()
{
    // Six octets with zero bytes inside, so the length is passed explicitly; the plain C-string
    // constructor would stop at the first zero byte.
    return std::string("\x02\x64\x02\x00\x00\x00", 6);
}

std::string FdbAddress(int i)
{
    // Entry 0 is the switch's own address, so the forwarding table's first row is the bridge
    // itself.
    if (i == 0) return BridgeAddress();
    // A multiplication by an odd constant is a bijection on 32 bits.
    const uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
    std::string mac(6, '\0');
    // i % 4 picks 0x02, 0x06, 0x0A or 0x0E, each with the second-lowest bit set and the lowest bit
    // clear.
    mac[0] = static_cast<char>(0x02 + 4 * (i % 4));  // locally administered, unicast
    mac[1] = static_cast<char>(0x40);
    // Bytes 2 to 5 are x from its most significant byte down, so distinct i below 2^32 give
    // distinct addresses.
    for (int b = 0; b < 4; ++b) mac[static_cast<size_t>(2 + b)] = static_cast<char>(x >> (24 - 8 * b));
    return mac;
}

// Makes the current VLAN table and dot1qNumVlans match the active static VLANs, writing only cells
// that differ. With an undo log, each cell's prior value, or its absence as nullopt, is logged
// before it changes, so the change can be rolled back.
void SyncCurrentVlans(Model& model, uint32_t ticks, Model::UndoLog* undo)
{
    // What the current VLAN table and dot1qNumVlans should hold.
    std::map<Oid, VnValue> wanted;
    uint32_t count = 0;
    const Oid statuses = Concat(StdOid::Dot1qVlanStaticEntry, {5});
    for (const Model::Entry* e = model.Next(statuses); e && StartsWith(e->first, statuses); e = model.Next(e->first)) {
        // Only row-status cells with exactly one index subidentifier and the value Active count; a
        // notInService or notReady VLAN drops out of the current table.
        if (e->first.size() != statuses.size() + 1 || e->second != VnValue::Integer(RowStatus::Active)) continue;
        const uint32_t id = e->first.back();
        // Reads a static port list, or an empty 4-octet list when that column is missing.
        auto ports = [&](uint32_t column) {
            const VnValue* v = model.Find(Col(StdOid::Dot1qVlanStaticEntry, column, id));
            return v ? *v : VnValue::Octets(PortListOctets({}, 4));
        };
        const Oid current = {0, id};  // time mark 0
        const Oid created = Col(StdOid::Dot1qVlanCurrentEntry, 7, current);
        // An existing creation time is kept, so a VLAN already present keeps its timestamp; only a
        // new VLAN gets the current ticks.
        const VnValue* since = model.Find(created);
        wanted[Col(StdOid::Dot1qVlanCurrentEntry, 3, current)] = Gauge(id);
        // Current egress comes from static column 2 and current untagged from column 4; the
        // forbidden list, column 3, is not carried over.
        wanted[Col(StdOid::Dot1qVlanCurrentEntry, 4, current)] = ports(2);
        wanted[Col(StdOid::Dot1qVlanCurrentEntry, 5, current)] = ports(4);
        wanted[Col(StdOid::Dot1qVlanCurrentEntry, 6, current)] = VnValue::Integer(2);  // permanent
        wanted[created] = since ? *since : Ticks(ticks);
        ++count;
    }
    // Written even when zero, so removing every VLAN reports 0 rather than the old count.
    wanted[Scalar(kDot1qBase, 4)] = Gauge(count);

    auto remember = [&](const Oid& oid) {
        if (!undo) return;
        const VnValue* v = model.Find(oid);
        undo->emplace_back(oid, v ? std::optional<VnValue>(*v) : std::nullopt);
    };
    std::vector<Oid> gone;
    // Current rows not in wanted are deleted, which removes a VLAN whose static row was destroyed
    // or is no longer Active.
    for (const Model::Entry* e = model.Next(StdOid::Dot1qVlanCurrentEntry);
         e && StartsWith(e->first, StdOid::Dot1qVlanCurrentEntry); e = model.Next(e->first))
        if (!wanted.count(e->first)) gone.push_back(e->first);
    for (const Oid& oid : gone) {
        remember(oid);
        model.Erase(oid);
    }
    // Unchanged cells are skipped, so a SET that leaves the VLANs as they are logs nothing here.
    for (const auto& [oid, value] : wanted) {
        const VnValue* v = model.Find(oid);
        if (v && *v == value) continue;
        remember(oid);
        model.Put(oid, value);
    }
}

// Registers which standard columns a manager may SET and what each accepts; no cell values are
// written here.
void DescribeStandardGroups(Model& model)
{
    ColumnSpec admin;
    admin.oid = Concat(StdOid::IfEntry, {If::AdminStatus});
    admin.writable = true;
    admin.enumValues = {IfStatus::Up, IfStatus::Down, IfStatus::Testing};
    // In ifTable only ifAdminStatus is writable, to up, down or testing; OperStatusOf turns that
    // setting into ifOperStatus.
    model.DescribeTable({StdOid::IfEntry, 1, {admin}, {}});

    ColumnSpec authTraps;
    authTraps.oid = Concat(kSnmp, {30});
    authTraps.writable = true;
    // Object 30 of the snmp group accepts only 1 or 2.
    authTraps.enumValues = {1, 2};
    model.DescribeScalar(authTraps);

    // A writable OCTET STRING column of at most maxLength octets.
    auto text = [](const Oid& entry, uint32_t column, size_t maxLength) {
        ColumnSpec c;
        c.oid = Concat(entry, {column});
        c.syntax = Syntax::OctetString;
        c.writable = true;
        c.maxLength = maxLength;
        return c;
    };
    // A writable column bounded by min and max.
    auto range = [](const Oid& entry, uint32_t column, int64_t min, int64_t max) {
        ColumnSpec c;
        c.oid = Concat(entry, {column});
        c.writable = true;
        c.minValue = min;
        c.maxValue = max;
        return c;
    };
    // In these two tables only the owner strings, etherStats column 20 and historyControl column
    // 6, are writable, up to 127 octets.
    model.DescribeTable({StdOid::EtherStatsEntry, 1, {text(StdOid::EtherStatsEntry, 20, 127)}, {}});
    model.DescribeTable({StdOid::HistoryControlEntry, 1, {text(StdOid::HistoryControlEntry, 6, 127)}, {}});
    // Alarms and events are the manager's own rows (RFC 2819): created with
    // createRequest, filled while underCreation, made valid, removed with
    // invalid; indexes 1 to 65535. A new row starts from the defaults below.
    // Unlike a strict agent, the simulator also lets the settings of a valid
    // row change.
    auto withDefault = [](ColumnSpec c, VnValue value) {
        // The value a newly created row gets in this column.
        c.defaultValue = std::move(value);
        return c;
    };
    auto readOnly = [](const Oid& entry, uint32_t column, VnValue value) {
        // A column a manager cannot write, whose syntax is taken from its default value.
        ColumnSpec c;
        c.oid = Concat(entry, {column});
        c.syntax = value.GetSyntax();
        c.defaultValue = std::move(value);
        return c;
    };
    auto choice = [](const Oid& entry, uint32_t column, std::vector<int32_t> values) {
        ColumnSpec c;
        c.oid = Concat(entry, {column});
        c.writable = true;
        c.enumValues = std::move(values);
        return c;
    };
    auto objectId = [](const Oid& entry, uint32_t column) {
        // A writable OID column that starts at {0, 0} in a new row.
        ColumnSpec c;
        c.oid = Concat(entry, {column});
        c.syntax = Syntax::ObjectId;
        c.writable = true;
        c.defaultValue = VnValue::ObjectId({0, 0});
        return c;
    };
    IndexSpec rmonIndex;
    // RMON rows may be created at indexes 1 to 65535.
    rmonIndex.minValue = 1;
    rmonIndex.maxValue = 65535;
    auto indexColumn = [](const Oid& entry) {
        // The index column, flagged so the model treats it as part of the row's index.
        ColumnSpec c;
        c.oid = Concat(entry, {1});
        c.indexColumn = true;
        return c;
    };
    const Oid& alarm = StdOid::AlarmEntry;
    // Alarm column 2, the interval, is at least 1 and defaults to 1800; column 4 takes 1 or 2 and
    // defaults to 2; column 5 is the read-only value that Advance rewrites for row 1; column 6
    // takes 1 to 3 and defaults to 3; columns 9 and 10 range from 0 to 65535.
    model.DescribeTable(
        {alarm,
         1,
         {indexColumn(alarm), withDefault(range(alarm, 2, 1, INT32_MAX), VnValue::Integer(1800)), objectId(alarm, 3),
          withDefault(choice(alarm, 4, {1, 2}), VnValue::Integer(2)), readOnly(alarm, 5, VnValue::Integer(0)),
          withDefault(choice(alarm, 6, {1, 2, 3}), VnValue::Integer(3)),
          withDefault(range(alarm, 7, INT32_MIN, INT32_MAX), VnValue::Integer(0)),
          withDefault(range(alarm, 8, INT32_MIN, INT32_MAX), VnValue::Integer(0)),
          withDefault(range(alarm, 9, 0, 65535), VnValue::Integer(0)),
          withDefault(range(alarm, 10, 0, 65535), VnValue::Integer(0)),
          withDefault(text(alarm, 11, 127), VnValue::Octets("")), EntryStatusColumn(Concat(alarm, {12}))},
         {rmonIndex}});
    const Oid& event = StdOid::EventEntry;
    // Event column 3 takes 1 to 4 and defaults to 1; column 5 is read-only and starts at tick 0.
    model.DescribeTable({event,
                         1,
                         {indexColumn(event), withDefault(text(event, 2, 127), VnValue::Octets("")),
                          withDefault(choice(event, 3, {1, 2, 3, 4}), VnValue::Integer(1)),
                          withDefault(text(event, 4, 127), VnValue::Octets("")), readOnly(event, 5, Ticks(0)),
                          withDefault(text(event, 6, 127), VnValue::Octets("")), EntryStatusColumn(Concat(event, {7}))},
                         {rmonIndex}});

    // The static VLANs: name, egress, forbidden and untagged ports, created
    // with createAndGo and destroyed through dot1qVlanStaticRowStatus, for
    // VLAN IDs 1 to 4094 (dot1qMaxVlanId).
    TableSpec vlans{StdOid::Dot1qVlanStaticEntry, 1, {}, {}};
    // Column 1, the VLAN name, up to 32 octets and empty in a new row.
    vlans.columns.push_back(text(StdOid::Dot1qVlanStaticEntry, 1, 32));
    vlans.columns.back().defaultValue = VnValue::Octets("");
    // Columns 2 to 4 are port lists that start as four zero octets in a new row; up to 64 octets
    // may be written.
    for (uint32_t column : {2u, 3u, 4u}) {
        vlans.columns.push_back(text(StdOid::Dot1qVlanStaticEntry, column, 64));
        vlans.columns.back().defaultValue = VnValue::Octets(PortListOctets({}, 4));
    }
    ColumnSpec status;
    status.oid = Concat(StdOid::Dot1qVlanStaticEntry, {5});
    status.writable = true;
    // The row-status column, through which VLAN rows are created and destroyed.
    status.rowStatus = true;
    status.enumValues = {RowStatus::Active,      RowStatus::NotInService,  RowStatus::NotReady,
                         RowStatus::CreateAndGo, RowStatus::CreateAndWait, RowStatus::Destroy};
    vlans.columns.push_back(status);
    IndexSpec vlanId;
    vlanId.minValue = 1;
    vlanId.maxValue = 4094;
    vlans.index = {vlanId};
    model.DescribeTable(std::move(vlans));
}

namespace {

// ifTable: one row per port.
void KeepInterfaceRow(Model& model, int port)
{
    const auto p = static_cast<uint32_t>(port);
    auto col = [p](uint32_t column) { return Col(StdOid::IfEntry, column, p); };
    // ifSpeed shows the link's rate or else the nominal one, so an unlinked port 25 still reports
    // 1000 Mbit/s: 1,000,000,000, which fits a Gauge32.
    const uint32_t speed = LinkSpeed(model, port) > 0 ? LinkSpeed(model, port) : NominalSpeed(port);
    // Each port's MAC is the bridge address with its last octet replaced by the port number.
    std::string mac = BridgeAddress();
    mac[5] = static_cast<char>(port);
    Keep(model, col(If::Index), VnValue::Integer(port));
    Keep(model, col(If::Descr),
         VnValue::Octets((port <= 24 ? "Fast Ethernet port " : "Gigabit Ethernet combo port ") + std::to_string(port)));
    Keep(model, col(If::Type), VnValue::Integer(6));  // ethernetCsmacd
    Keep(model, col(If::Mtu), VnValue::Integer(1500));
    Keep(model, col(If::Speed), Gauge(speed * 1000000u));
    Keep(model, col(If::PhysAddress), VnValue::Octets(mac));
    Keep(model, col(If::AdminStatus), VnValue::Integer(IfStatus::Up));
    // Computed after the admin status above, so a fresh row sees that value; a stored ifOperStatus
    // is kept here, and RefreshPort later compares it with the computed state.
    Keep(model, col(If::OperStatus), VnValue::Integer(OperStatusOf(model, port)));
    Keep(model, col(If::LastChange), Ticks(0));
    // Columns 10 to 20, the eleven traffic counters, start at 0; Store overwrites those that Reset
    // registered.
    for (uint32_t c = If::InOctets; c <= If::OutErrors; ++c) Keep(model, col(c), Counter32(0));
    Keep(model, col(If::OutQLen), Gauge(0));
    Keep(model, col(If::Specific), NullOid());
}

// EtherLike statistics of a port.
void KeepEtherLikeRow(Model& model, int port)
{
    const auto p = static_cast<uint32_t>(port);
    auto dot3 = [p](uint32_t column) { return Col(StdOid::Dot3StatsEntry, column, p); };
    Keep(model, dot3(1), VnValue::Integer(port));
    for (uint32_t c : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 13u, 16u, 18u}) Keep(model, dot3(c), Counter32(0));
    Keep(model, dot3(17), NullOid());
    const uint32_t link = LinkSpeed(model, port);
    // Same split as PortProfile: a 10 Mbit/s link is half duplex, any other link full, no link
    // unknown.
    Keep(model, dot3(19), VnValue::Integer(link == 0 ? 1 : link == 10 ? 2 : 3));  // unknown, half, full
    Keep(model, dot3(20), VnValue::Integer(2));                                   // no rate control
    Keep(model, dot3(21), VnValue::Integer(1));
}

// The port in BRIDGE-MIB (base and transparent port) and Q-BRIDGE (its VLAN).
void KeepBridgePortRows(Model& model, int port)
{
    const auto p = static_cast<uint32_t>(port);
    auto basePort = [p](uint32_t column) { return Col(StdOid::Dot1dBasePortEntry, column, p); };
    // The bridge port number and its ifIndex are both the port number.
    Keep(model, basePort(1), VnValue::Integer(port));
    Keep(model, basePort(2), VnValue::Integer(port));
    Keep(model, basePort(3), NullOid());
    Keep(model, basePort(4), Counter32(0));
    Keep(model, basePort(5), Counter32(0));
    auto tpPort = [p](uint32_t column) { return Col(StdOid::Dot1dTpPortEntry, column, p); };
    Keep(model, tpPort(1), VnValue::Integer(port));
    Keep(model, tpPort(2), VnValue::Integer(1500));
    for (uint32_t c = 3; c <= 5; ++c) Keep(model, tpPort(c), Counter32(0));
    auto portVlan = [p](uint32_t column) { return Col(kDot1qPortVlanEntry, column, p); };
    Keep(model, portVlan(1), Gauge(PortVlan(port)));
    Keep(model, portVlan(2), VnValue::Integer(1));  // admitAll
    Keep(model, portVlan(3), VnValue::Integer(2));  // no ingress filtering
    Keep(model, portVlan(4), VnValue::Integer(2));  // GVRP disabled
}

// The RMON statistics row of a port.
void KeepEtherStatsRow(Model& model, int port)
{
    const auto p = static_cast<uint32_t>(port);
    auto stats = [p](uint32_t column) { return Col(StdOid::EtherStatsEntry, column, p); };
    Keep(model, stats(1), VnValue::Integer(port));
    // The data source is the ifIndex cell of the same port.
    Keep(model, stats(2), VnValue::ObjectId(Col(StdOid::IfEntry, If::Index, p)));
    // Columns 3 to 19 are counters that Reset drives with EtherStatsRate.
    for (uint32_t c = 3; c <= 19; ++c) Keep(model, stats(c), Counter32(0));
    Keep(model, stats(20), VnValue::Octets("monitor"));
    Keep(model, stats(21), VnValue::Integer(kEntryValid));
}

// ip: the management address and its routes.
void KeepIpGroup(Model& model)
{
    Keep(model, Scalar(kIp, 1), VnValue::Integer(2));  // not forwarding: a layer-2 switch
    Keep(model, Scalar(kIp, 2), VnValue::Integer(64));
    for (uint32_t c = 3; c <= 19; ++c) {
        if (c == 13)
            Keep(model, Scalar(kIp, 13), VnValue::Integer(60));  // ipReasmTimeout
        else
            Keep(model, Scalar(kIp, c), Counter32(0));
    }
    Keep(model, Scalar(kIp, 23), Counter32(0));
    // The management address indexes its ipAddrTable row by its four octets.
    const Oid own = IpIndex(kOwnIp);
    Keep(model, Col(StdOid::IpAddrEntry, 1, own), Ip(kOwnIp));
    Keep(model, Col(StdOid::IpAddrEntry, 2, own),
         VnValue::Integer(1));  // reached through the default VLAN's first port
    Keep(model, Col(StdOid::IpAddrEntry, 3, own), VnValue::IpAddress(255, 255, 255, 0));
    Keep(model, Col(StdOid::IpAddrEntry, 4, own), VnValue::Integer(1));
    Keep(model, Col(StdOid::IpAddrEntry, 5, own), VnValue::Integer(65535));
    struct Route {
        uint8_t dest[4];
        uint8_t mask[4];
        const uint8_t* nextHop;
        int32_t metric, type, proto;
    };
    // Each route is indexed by its destination; column 10, the age, is rewritten by Advance with
    // seconds since tick 0.
    const Route routes[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, kGateway, 1, 4, 3},        // default route: indirect, netmgmt
        {{192, 0, 2, 0}, {255, 255, 255, 0}, kOwnIp, 0, 3, 2},  // the management subnet: direct, local
    };
    for (const Route& r : routes) {
        const Oid index = IpIndex(r.dest);
        auto col = [&index](uint32_t column) { return Col(StdOid::IpRouteEntry, column, index); };
        Keep(model, col(1), Ip(r.dest));
        Keep(model, col(2), VnValue::Integer(1));
        Keep(model, col(3), VnValue::Integer(r.metric));
        // Columns 4, 5, 6 and 12 hold −1.
        for (uint32_t c : {4u, 5u, 6u, 12u}) Keep(model, col(c), VnValue::Integer(-1));
        Keep(model, col(7), VnValue::IpAddress(r.nextHop[0], r.nextHop[1], r.nextHop[2], r.nextHop[3]));
        Keep(model, col(8), VnValue::Integer(r.type));
        Keep(model, col(9), VnValue::Integer(r.proto));
        Keep(model, col(10), VnValue::Integer(0));
        Keep(model, col(11), Ip(r.mask));
        Keep(model, col(13), NullOid());
    }
}

// icmp, udp (the agent's own port) and snmp.
void KeepIcmpUdpSnmpGroups(Model& model)
{
    for (uint32_t c = 1; c <= 26; ++c) Keep(model, Scalar(kIcmp, c), Counter32(0));
    for (uint32_t c = 1; c <= 4; ++c) Keep(model, Scalar(kUdp, c), Counter32(0));
    const Oid udpIndex = {0, 0, 0, 0, 161};
    Keep(model, Col(kUdpEntry, 1, udpIndex), VnValue::IpAddress(0, 0, 0, 0));
    Keep(model, Col(kUdpEntry, 2, udpIndex), VnValue::Integer(161));
    // Objects 1 to 29 of the snmp group start at 0, except 7 and 23, which get no cell.
    for (uint32_t c = 1; c <= 29; ++c)
        if (c != 7 && c != 23) Keep(model, Scalar(kSnmp, c), Counter32(0));
    // Object 30, the writable scalar described earlier, starts at 2.
    Keep(model, Scalar(kSnmp, 30), VnValue::Integer(2));
}

// BRIDGE-MIB scalars.
void KeepBridgeScalars(Model& model)
{
    Keep(model, Scalar(StdOid::Dot1dBase, 1), VnValue::Octets(BridgeAddress()));
    // The port count comes from kPortCount, the same bound every per-port loop here uses.
    Keep(model, Scalar(StdOid::Dot1dBase, 2), VnValue::Integer(kPortCount));
    Keep(model, Scalar(StdOid::Dot1dBase, 3), VnValue::Integer(2));  // transparent-only
    Keep(model, Scalar(kDot1dTp, 1), Counter32(0));
    Keep(model, Scalar(kDot1dTp, 2), VnValue::Integer(300));
}

// The forwarding table is learnt, not configured: it is built anew, with
// `fdbEntries` rows (the first one the switch's own address) spread over the
// linked ports. With `qBridgeToo`, the 802.1Q forwarding table of the
// default VLAN's filtering database (1) holds the same entries, as a switch
// shows its one table both ways.
void LearnForwardingTable(Model& model, int fdbEntries, bool qBridgeToo)
{
    // Erase and then Put, not Keep: the table is rebuilt on each fill, so entries from a saved
    // configuration never survive, and a smaller fdbEntries leaves no stale rows.
    EraseSubtree(model, StdOid::Dot1dTpFdbEntry);
    if (qBridgeToo) EraseSubtree(model, StdOid::Dot1qTpFdbEntry);
    std::vector<int> linked;
    for (int port = 1; port <= kPortCount; ++port)
        if (OperStatusOf(model, port) == IfStatus::Up) linked.push_back(port);
    // An fdbEntries of 0 or less gives an empty table; 1 gives only the switch's own row.
    for (int i = 0; i < fdbEntries; ++i) {
        const std::string mac = FdbAddress(i);
        const Oid index = MacIndex(mac);
        int port = 0;
        int32_t status = 4;  // self
        if (i > 0) {
            const uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
            // Same multiplier as FdbAddress; with linked ports {1, 2, 25}, entry i lands on
            // linked[(x >> 5) % 3], and with no linked port every learned entry lands on port 1.
            port = linked.empty() ? 1 : linked[(x >> 5) % linked.size()];
            status = 3;  // learned
        }
        model.Put(Col(StdOid::Dot1dTpFdbEntry, 1, index), VnValue::Octets(mac));
        model.Put(Col(StdOid::Dot1dTpFdbEntry, 2, index), VnValue::Integer(port));
        model.Put(Col(StdOid::Dot1dTpFdbEntry, 3, index), VnValue::Integer(status));
        if (!qBridgeToo) continue;
        // Q-BRIDGE rows are indexed by filtering database 1 followed by the six MAC
        // subidentifiers; only columns 2 and 3 are written.
        Oid qIndex{1};
        qIndex.insert(qIndex.end(), index.begin(), index.end());
        model.Put(Col(StdOid::Dot1qTpFdbEntry, 2, qIndex), VnValue::Integer(port));
        model.Put(Col(StdOid::Dot1qTpFdbEntry, 3, qIndex), VnValue::Integer(status));
    }
}

// Q-BRIDGE: its scalars and the two factory VLANs.
void KeepQBridgeGroup(Model& model)
{
    // dot1qBase scalars; object 4, the VLAN count, is left to SyncCurrentVlans.
    Keep(model, Scalar(kDot1qBase, 1), VnValue::Integer(1));
    Keep(model, Scalar(kDot1qBase, 2), VnValue::Integer(4094));
    Keep(model, Scalar(kDot1qBase, 3), Gauge(256));
    Keep(model, Scalar(kDot1qBase, 5), VnValue::Integer(2));
    Keep(model, Scalar(kDot1qVlan, 1), Counter32(0));
    Keep(model, Scalar(kDot1qVlan, 4), VnValue::Integer(0));
    // The factory VLANs, unless the configuration has VLANs of its own (a
    // saved one keeps the VLANs it had, destroyed ones stay destroyed).
    if (!model.HasPrefix(StdOid::Dot1qVlanStaticEntry)) {
        for (const Vlan& v : Vlans()) {
            const std::string egress = PortListOctets(v.egress, 4), untagged = PortListOctets(v.untagged, 4);
            model.Put(Col(StdOid::Dot1qVlanStaticEntry, 1, v.id), VnValue::Octets(v.name));
            model.Put(Col(StdOid::Dot1qVlanStaticEntry, 2, v.id), VnValue::Octets(egress));
            // The forbidden list is four zero octets, so no port is forbidden.
            model.Put(Col(StdOid::Dot1qVlanStaticEntry, 3, v.id), VnValue::Octets(std::string(4, '\0')));
            model.Put(Col(StdOid::Dot1qVlanStaticEntry, 4, v.id), VnValue::Octets(untagged));
            model.Put(Col(StdOid::Dot1qVlanStaticEntry, 5, v.id), VnValue::Integer(RowStatus::Active));
        }
    }
    // Tick 0 stamps new current rows as created at boot; no undo log is kept while filling.
    SyncCurrentVlans(model, 0, nullptr);
}

// RMON history control, alarm and event.
void KeepRmonControlRows(Model& model)
{
    // Requested (3) and granted (4) buckets are equal; the interval in column 5 is in seconds, and
    // Reset multiplies it by 100.
    for (const HistoryRow& h : kHistoryRows) {
        auto col = [&h](uint32_t column) { return Col(StdOid::HistoryControlEntry, column, h.index); };
        Keep(model, col(1), VnValue::Integer(static_cast<int32_t>(h.index)));
        // Reset reads the port number back from the last subidentifier of this pointer.
        Keep(model, col(2), VnValue::ObjectId(Col(StdOid::IfEntry, If::Index, static_cast<uint32_t>(h.port))));
        Keep(model, col(3), VnValue::Integer(h.buckets));
        Keep(model, col(4), VnValue::Integer(h.buckets));
        Keep(model, col(5), VnValue::Integer(h.intervalSeconds));
        Keep(model, col(6), VnValue::Octets("monitor"));
        Keep(model, col(7), VnValue::Integer(kEntryValid));
    }
    auto alarm = [](uint32_t column) { return Col(StdOid::AlarmEntry, column, 1u); };
    Keep(model, alarm(1), VnValue::Integer(1));
    Keep(model, alarm(2), VnValue::Integer(static_cast<int32_t>(kAlarmInterval)));
    // The alarm samples etherStats column 5 of port 1, its packet count.
    Keep(model, alarm(3), VnValue::ObjectId(Col(StdOid::EtherStatsEntry, 5, 1u)));
    Keep(model, alarm(4), VnValue::Integer(2));  // deltaValue
    Keep(model, alarm(5), VnValue::Integer(0));
    Keep(model, alarm(6), VnValue::Integer(3));  // risingOrFallingAlarm
    // Rising threshold 100000 and falling threshold 100; columns 9 and 10 point at event 1 below.
    Keep(model, alarm(7), VnValue::Integer(100000));
    Keep(model, alarm(8), VnValue::Integer(100));
    Keep(model, alarm(9), VnValue::Integer(1));
    Keep(model, alarm(10), VnValue::Integer(1));
    Keep(model, alarm(11), VnValue::Octets("monitor"));
    Keep(model, alarm(12), VnValue::Integer(kEntryValid));
    auto event = [](uint32_t column) { return Col(StdOid::EventEntry, column, 1u); };
    Keep(model, event(1), VnValue::Integer(1));
    Keep(model, event(2), VnValue::Octets("Port 1 packet rate out of range"));
    Keep(model, event(3), VnValue::Integer(4));  // log-and-trap
    Keep(model, event(4), VnValue::Octets("rdcomm"));
    Keep(model, event(5), Ticks(0));
    Keep(model, event(6), VnValue::Octets("monitor"));
    Keep(model, event(7), VnValue::Integer(kEntryValid));
}

}  // namespace

// The per-port rows come first: LearnForwardingTable reads each port's ifAdminStatus through
// OperStatusOf, and KeepRmonControlRows writes the history control rows that
// StandardTraffic::Reset walks.
void FillStandardGroups(Model& model, int fdbEntries, bool qBridgeFdb)
{
    // ifNumber equals kPortCount.
    Keep(model, Scalar(Concat(kMib2, {2}), 1), VnValue::Integer(kPortCount));
    for (int port = 1; port <= kPortCount; ++port) {
        KeepInterfaceRow(model, port);
        KeepEtherLikeRow(model, port);
        KeepBridgePortRows(model, port);
        KeepEtherStatsRow(model, port);
    }
    KeepIpGroup(model);
    KeepIcmpUdpSnmpGroups(model);
    KeepBridgeScalars(model);
    LearnForwardingTable(model, fdbEntries, qBridgeFdb);
    KeepQBridgeGroup(model);
    KeepRmonControlRows(model);
}

// ---- the moving part ----------------------------------------------------------------

void StandardTraffic::Reset(Model& model)
{
    // Rebuilds all moving state from the store: no up time, tick 0, and only slot 0, the
    // device-wide groups, marked up until RefreshPort sets each port at the end.
    m_counters.clear();
    m_history.clear();
    m_active.fill(0);
    m_up.fill(false);
    m_up[0] = true;
    m_ticks = 0;
    // With m_stored false, the next Advance stores values even when it is called at tick 0.
    m_stored = false;

    // Every counter registered here is 32-bit, with wide false; its slot selects whose up time
    // drives it.
    auto add = [this](Oid oid, int slot, uint64_t milli) {
        m_counters.push_back({std::move(oid), slot, milli, false});
    };
    // Indexed by port, so profiles[0] stays an empty profile.
    std::vector<Profile> profiles(kSlots);
    for (int port = 1; port <= kPortCount; ++port) {
        const auto p = static_cast<uint32_t>(port);
        // Rates come from the link speed at Reset; a later speed change alters them only at the
        // next Reset.
        const Profile f = PortProfile(port, LinkSpeed(model, port));
        profiles[static_cast<size_t>(port)] = f;
        const std::pair<uint32_t, uint64_t> ifRates[] = {
            {If::InOctets, f.inOctets},
            {If::InUcastPkts, f.inUcast},
            {If::InNUcastPkts, f.inMcast + f.inBcast},
            {If::InDiscards, f.inDiscards},
            {If::InErrors, f.inErrors},
            {If::InUnknownProtos, f.unknownProtos},
            {If::OutOctets, f.outOctets},
            {If::OutUcastPkts, f.outUcast},
            {If::OutNUcastPkts, f.outNUcast},
            {If::OutDiscards, f.outDiscards},
            {If::OutErrors, 0},
        };
        // For example, a 100 Mbit/s port 1 registers ifInOctets at 237,500,000 thousandths per
        // second.
        for (const auto& [column, milli] : ifRates) add(Col(StdOid::IfEntry, column, p), port, milli);
        // CRC errors split a third to column 2 and the rest to column 3: 150 gives 50 and 100.
        const uint64_t align = f.inErrors / 3;
        const std::pair<uint32_t, uint64_t> dot3Rates[] = {
            {2, align},
            {3, f.inErrors - align},
            {4, f.singleCollisions},
            {5, f.multipleCollisions},
            {6, 0},
            {7, f.deferred},
            {8, 0},
            {9, 0},
            {10, 0},
            {11, 0},
            {13, f.tooLong},
            {16, 0},
            {18, f.symbolErrors},
        };
        for (const auto& [column, milli] : dot3Rates) add(Col(StdOid::Dot3StatsEntry, column, p), port, milli);
        // dot1dTpPort columns 3 to 5 follow in-packets, out-packets, and one in a thousand
        // in-packets.
        add(Col(StdOid::Dot1dTpPortEntry, 3, p), port, f.inPkts);
        add(Col(StdOid::Dot1dTpPortEntry, 4, p), port, f.outPkts);
        add(Col(StdOid::Dot1dTpPortEntry, 5, p), port, f.inPkts / 1000);
        for (uint32_t c = 3; c <= 19; ++c) add(Col(StdOid::EtherStatsEntry, c, p), port, EtherStatsRate(f, c));
    }
    // The ifXTable's high-capacity counters keep their own traffic; the
    // device-wide groups count management traffic from boot.
    const std::pair<uint32_t, uint64_t> ipRates[] = {
        {3, 12000}, {4, 10}, {5, 50}, {7, 2}, {9, 11940}, {10, 11000}, {12, 10},
    };
    // Slot 0 is set up in Reset and no port refresh touches it, so these count from tick 0: ip
    // object 3 at 12000 means 12 per second.
    for (const auto& [object, milli] : ipRates) add(Scalar(kIp, object), 0, milli);
    const std::pair<uint32_t, uint64_t> icmpRates[] = {
        {1, 500}, {3, 100}, {8, 400}, {14, 500}, {16, 100}, {22, 400},
    };
    for (const auto& [object, milli] : icmpRates) add(Scalar(kIcmp, object), 0, milli);
    const std::pair<uint32_t, uint64_t> udpRates[] = {{1, 11000}, {2, 300}, {4, 10800}};
    for (const auto& [object, milli] : udpRates) add(Scalar(kUdp, object), 0, milli);
    const std::pair<uint32_t, uint64_t> snmpRates[] = {
        {1, 10000}, {2, 10000}, {4, 10},   {13, 45000}, {14, 20}, {15, 3000},
        {16, 6980}, {17, 20},   {21, 100}, {28, 10000}, {29, 10},
    };
    for (const auto& [object, milli] : snmpRates) add(Scalar(kSnmp, object), 0, milli);
    // Binds each counter to its cell and drops those the store lacks, so it must follow every add
    // call.
    FindCounters(model);

    // History starts empty at boot; its rows come from the control table.
    EraseSubtree(model, StdOid::EtherHistoryEntry);
    // Walks column 2 of the history control table; each cell's last subidentifier is the control
    // index.
    for (const Model::Entry* e = model.Next(Concat(StdOid::HistoryControlEntry, {2}), true);
         e && StartsWith(e->first, Concat(StdOid::HistoryControlEntry, {2})); e = model.Next(e->first)) {
        const uint32_t index = e->first.back();
        const Oid& source = e->second.Oid();
        const int32_t interval = IntegerAt(model, Col(StdOid::HistoryControlEntry, 5, index), 0);
        const int32_t buckets = IntegerAt(model, Col(StdOid::HistoryControlEntry, 4, index), 0);
        // A row whose source is not an OID or is empty, or whose interval or bucket count is not
        // positive, is skipped and never sampled.
        if (e->second.GetSyntax() != Syntax::ObjectId || source.empty() || interval <= 0 || buckets <= 0) continue;
        // The source's last subidentifier is taken as the port; a number outside 1 to kPortCount
        // skips the row.
        const int port = static_cast<int>(source.back());
        if (port < 1 || port > kPortCount) continue;
        // The interval is kept in ticks: 5 seconds becomes 500.
        History h{index, port, static_cast<uint32_t>(interval) * 100, static_cast<uint32_t>(buckets), 0, 0, {}, 0, 0};
        const Profile& f = profiles[static_cast<size_t>(port)];
        // etherHistory columns 4..14 count what etherStats columns 3..13 count.
        for (uint32_t c = 0; c < h.rates.size(); ++c) h.rates[c] = EtherStatsRate(f, c + 3);
        h.inPkts = f.inPkts;
        h.inOctets = f.inOctets;
        m_history.push_back(h);
    }
    // The alarm rate follows port 1's in-packets, the column the seeded alarm samples.
    m_alarmPkts = profiles[1].inPkts;

    // Tick 0 and no undo log: ifOperStatus is corrected to the computed state without stamping
    // ifLastChange.
    for (int port = 1; port <= kPortCount; ++port) RefreshPort(model, port, 0, nullptr);
}

uint64_t StandardTraffic::ActiveAt(int slot, uint32_t ticks) const
{
    const auto s = static_cast<size_t>(slot);
    // Up time of a slot in ticks: the total stored at the last Advance plus, if the slot is up,
    // the ticks since then; a time before m_ticks adds nothing. With m_active 6000 at m_ticks 6000
    // and the slot up, asking for 6500 gives 6500.
    return m_active[s] + (m_up[s] && ticks > m_ticks ? ticks - m_ticks : 0);
}

void StandardTraffic::FindCounters(Model& model)
{
    // Only the counters the store holds (a saved configuration may lack some).
    // Advance runs before every read, so it keeps their places rather than
    // looking each one up; nothing but a boot or an undo removes a counter.
    for (Counter& c : m_counters) c.value = model.FindMutable(c.oid);
    // Drops counters whose cell is missing, so Store never writes through a null pointer.
    m_counters.erase(std::remove_if(m_counters.begin(), m_counters.end(), [](const Counter& c) { return !c.value; }),
                     m_counters.end());
}

void StandardTraffic::Store(const Counter& c) const
{
    VnValue* v = c.value;
    // Rate in thousandths per second times up ticks, divided by 100000; the 128-bit product keeps
    // it from overflowing 64 bits first. ifInOctets of a 100 Mbit/s port 1 after 6000 up ticks:
    // 237,500,000 × 6000 / 100000 = 14,250,000.
    const auto total = static_cast<uint64_t>(static_cast<unsigned __int128>(c.milliPerSecond) *
                                             m_active[static_cast<size_t>(c.slot)] / 100000);
    *v = c.wide ? VnValue::Counter64(total) : Counter32(static_cast<uint32_t>(total));  // Counter32 wraps at 2^32
}

// Writes one etherHistory row for the interval ending at endTicks from the up time since the
// previous sample, then moves activeAtLast so the next sample starts there.
void StandardTraffic::AddSample(Model& model, History& h, uint32_t endTicks, uint64_t activeEnd)
{
    const uint64_t active = activeEnd - h.activeAtLast;
    // Rows are indexed by control index and sample number.
    const Oid index = {h.index, h.samples};
    auto delta = [active](uint64_t milli) {
        // Count for the interval from a rate: 593,750 thousandths per second over 500 up ticks
        // gives 2,968 packets.
        return static_cast<uint32_t>(static_cast<unsigned __int128>(milli) * active / 100000);
    };
    model.Put(Col(StdOid::EtherHistoryEntry, 1, index), VnValue::Integer(static_cast<int32_t>(h.index)));
    model.Put(Col(StdOid::EtherHistoryEntry, 2, index), VnValue::Integer(static_cast<int32_t>(h.samples)));
    model.Put(Col(StdOid::EtherHistoryEntry, 3, index), Ticks(endTicks - h.intervalTicks));
    for (uint32_t c = 4; c <= 14; ++c)
        model.Put(Col(StdOid::EtherHistoryEntry, c, index), Counter32(delta(h.rates[c - 4])));
    const uint64_t bits = uint64_t{delta(h.inPkts)} * 160 + uint64_t{delta(h.inOctets)} * 8;
    // A port with no traffic rate skips the speed lookup and reads 0.
    const uint32_t speed = h.inOctets == 0 ? 0 : LinkSpeed(model, h.port);
    const uint64_t capacity = uint64_t{speed} * 1000000 * (h.intervalTicks / 100);
    // Utilization in hundredths of a percent, capped at 10000. A 100 Mbit/s port 1 over 5 s: 2,968
    // × 160 + 1,187,500 × 8 = 9,974,880 bits out of 500,000,000 gives 199, that is 1.99%.
    const uint64_t utilization = capacity == 0 ? 0 : std::min<uint64_t>(10000, bits * 10000 / capacity);
    model.Put(Col(StdOid::EtherHistoryEntry, 15, index), VnValue::Integer(static_cast<int32_t>(utilization)));
    h.activeAtLast = activeEnd;
}

void StandardTraffic::Advance(Model& model, uint32_t ticks)
{
    // Time never runs backwards: an earlier tick is treated as the last one seen.
    ticks = std::max(ticks, m_ticks);
    if (m_stored && ticks == m_ticks) return;  // several reads within a hundredth of a second
    m_stored = true;
    // Intervals completed since the last call; only the newest `buckets` of
    // them are kept, so a long jump costs no more than a full history.
    for (History& h : m_history) {
        // Whole intervals since tick 0: 7300 ticks with a 500-tick interval gives 14.
        const uint32_t completed = ticks / h.intervalTicks;
        if (completed <= h.samples) continue;
        const uint32_t previous = h.samples;
        uint32_t first = previous + 1;
        // On a long jump only the last `buckets` intervals are sampled, and activeAtLast moves to
        // the start of the first kept one so its delta covers just that interval. Row 1 jumping
        // from 0 to 14 samples 5 through 14.
        if (completed >= h.buckets && completed - h.buckets + 1 > first) {
            first = completed - h.buckets + 1;
            h.activeAtLast = ActiveAt(h.port, (first - 1) * h.intervalTicks);
        }
        // History runs before m_active is updated below, because ActiveAt extrapolates from
        // m_ticks, and every k × interval here lies after m_ticks.
        for (uint32_t k = first; k <= completed; ++k) {
            h.samples = k;
            AddSample(model, h, k * h.intervalTicks, ActiveAt(h.port, k * h.intervalTicks));
        }
        // Drops samples that fall outside the newest `buckets`: going from 12 to 14 with 10
        // buckets erases 3 and 4, leaving 5 to 14. With previous 0 nothing was stored, so nothing
        // is erased.
        if (completed > h.buckets && previous >= 1) {
            const uint32_t from = previous > h.buckets ? previous - h.buckets + 1 : 1;
            const uint32_t to = std::min(previous, completed - h.buckets);
            for (uint32_t s = from; s <= to; ++s)
                for (uint32_t c = 1; c <= 15; ++c) model.Erase(Col(StdOid::EtherHistoryEntry, c, Oid{h.index, s}));
        }
    }
    // Folds the elapsed up time into each slot before m_ticks moves, since ActiveAt measures from
    // the old m_ticks.
    for (int slot = 0; slot < kSlots; ++slot) m_active[static_cast<size_t>(slot)] = ActiveAt(slot, ticks);
    m_ticks = ticks;
    // Rewrites every counter cell from its total, in place through the bound pointer.
    for (const Counter& c : m_counters) Store(c);

    // Ages of the routes (seconds since they were set up at boot) and the
    // alarm's delta over its interval.
    const Oid ageColumn = Concat(StdOid::IpRouteEntry, {10});
    for (const Model::Entry* e = model.Next(ageColumn, true); e && StartsWith(e->first, ageColumn);
         e = model.Next(e->first))
        *model.FindMutable(e->first) = VnValue::Integer(static_cast<int32_t>(ticks / 100));
    if (VnValue* alarmValue = model.FindMutable(Col(StdOid::AlarmEntry, 5, 1u))) {
        // Packets per interval from port 1's rate: 593,750 × 60 / 1000 = 35,625 at 100 Mbit/s, and
        // 0 while port 1 is down; clamped to INT32_MAX for the Integer cell.
        const uint64_t perInterval = PortUp(1) ? m_alarmPkts * kAlarmInterval / 1000 : 0;
        *alarmValue = VnValue::Integer(static_cast<int32_t>(std::min<uint64_t>(perInterval, INT32_MAX)));
    }
}

// Sets the port's up flag from the computed status, then writes ifOperStatus only when the stored
// value differs. With an undo log, the old status and ifLastChange, or its absence, are logged and
// ifLastChange is stamped with ticks; without one, as in Reset, ifLastChange is left alone.
void StandardTraffic::RefreshPort(Model& model, int port, uint32_t ticks, Model::UndoLog* undo)
{
    const auto p = static_cast<uint32_t>(port);
    const int32_t oper = OperStatusOf(model, port);
    const Oid operOid = Col(StdOid::IfEntry, If::OperStatus, p), changeOid = Col(StdOid::IfEntry, If::LastChange, p);
    // Updated even when the stored status is missing, so traffic follows the computed state.
    m_up[p] = oper == IfStatus::Up;
    const VnValue* stored = model.Find(operOid);
    // A missing ifOperStatus is not created; a stored value of another syntax counts as different
    // and is replaced.
    if (!stored || (stored->GetSyntax() == Syntax::Integer && stored->AsInt32() == oper)) return;
    if (undo) {
        undo->emplace_back(operOid, *stored);
        const VnValue* change = model.Find(changeOid);
        undo->emplace_back(changeOid, change ? std::optional<VnValue>(*change) : std::nullopt);
    }
    model.Put(operOid, VnValue::Integer(oper));
    if (undo) model.Put(changeOid, Ticks(ticks));
}

// Handles the side effects of an applied SET, appending each extra change to the undo log that
// already holds the SET itself.
void StandardTraffic::AfterSet(Model& model, uint32_t ticks, Model::UndoLog& undo)
{
    // Count up to the moment of the change with the ports as they were.
    Advance(model, ticks);
    // Uses m_ticks rather than ticks, since Advance may have raised an earlier time to it.
    for (int port = 1; port <= kPortCount; ++port) RefreshPort(model, port, m_ticks, &undo);
    // Only a change that touched the static VLAN table triggers a resync of the current one.
    const bool vlans = std::any_of(undo.begin(), undo.end(), [](const auto& change) {
        return StartsWith(change.first, StdOid::Dot1qVlanStaticEntry);
    });
    if (vlans) SyncCurrentVlans(model, m_ticks, &undo);
}

void StandardTraffic::Resync(Model& model)
{
    // Rebinds counter pointers after the store changed and takes port states from the stored
    // ifOperStatus instead of recomputing them; accumulated up time and history rows stay as they
    // were.
    FindCounters(model);
    for (int port = 1; port <= kPortCount; ++port) {
        const VnValue* oper = model.Find(Col(StdOid::IfEntry, If::OperStatus, static_cast<uint32_t>(port)));
        // A missing or non-Integer status counts as down.
        m_up[static_cast<size_t>(port)] =
            oper && oper->GetSyntax() == Syntax::Integer && oper->AsInt32() == IfStatus::Up;
    }
}

}  // namespace vrqsim
