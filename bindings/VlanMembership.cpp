/*
 * Reads the switch's 802.1Q VLAN tables into a VlanState and answers questions about it: which
 * ports each VLAN holds and how, and where the running VLANs differ from the configured ones. Port
 * lists travel as hex octet strings, most significant bit first, and PortsFromHex and PortsToHex
 * convert them to and from PortSet bitsets indexed by port minus one. ReadVlanState fills the
 * static VLANs, each port's PVID, the current VLANs and the management VLAN, in that order. The
 * comparison functions report nothing unless the current table was read.
 */
#include "VlanMembership.h"

#include "CellForms.h"
#include "VnException.h"
#include "VnSNMPRequest2Controls.h"
#include "VnSNMPRequest.h"

#include <algorithm>
#include <cstdlib>

namespace vlan {

namespace {

// Builds a table entry with only OID, label, type and flags; the six remaining pointer fields are
// null.
constexpr VnSNMPVarDef Var(const char* oid, const char* label, uint32_t type, int32_t flags)
{
    return VnSNMPVarDef{oid, label, type, flags, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// A value-initialised entry that closes each table below.
constexpr VnSNMPVarDef kEndOfTable{};

}  // namespace

// Configured VLANs: the VLAN index as the one key, then the name, the three port lists and the row
// status.
constinit const VnSNMPVarDef kStaticTable[] = {
    Var(" ", "dot1qVlanIndex", VnType::Guage, VnFlag::Key),
    Var(oid::StaticName, "dot1qVlanStaticName", VnType::DisplayStr, VnFlag::ReadWrite),
    Var(oid::StaticEgress, "dot1qVlanStaticEgressPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var(oid::StaticForbidden, "dot1qVlanForbiddenEgressPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var(oid::StaticUntagged, "dot1qVlanStaticUntaggedPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var(oid::StaticRowStatus, "dot1qVlanStaticRowStatus", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// Per-port PVID rows: ReadVlanState reads the port key at entry 0 and the PVID at entry 1.
constinit const VnSNMPVarDef kPortVlanTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var(oid::Pvid, "dot1qPvid", VnType::Guage, VnFlag::ReadWrite),
    kEndOfTable,
};

// Running VLANs are keyed by a time mark and then the VLAN index, so the index is entry 1 and the
// two read-only port lists are entries 2 and 3.
constinit const VnSNMPVarDef kCurrentTable[] = {
    Var("1.3.6.1.2.1.17.7.1.4.2.1.1", "dot1qVlanTimeMark", VnType::TimeTicks, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.2", "dot1qVlanIndex", VnType::Guage, VnFlag::Key),
    Var(oid::CurrentEgress, "dot1qVlanCurrentEgressPorts", VnType::OctetStr, VnFlag::Read),
    Var(oid::CurrentUntagged, "dot1qVlanCurrentUntaggedPorts", VnType::OctetStr, VnFlag::Read),
    kEndOfTable,
};

// A single scalar, read with SVT_SV and no key.
constinit const VnSNMPVarDef kManagementVlan[] = {
    Var(oid::ManagementVlan, "Management VLAN ID", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// One letter per membership, used by PortVlansText; None gives the empty text.
const char* MemberLetter(Member m)
{
    switch (m) {
    case Member::Untagged: return "U";
    case Member::Tagged: return "T";
    case Member::Forbidden: return "F";
    case Member::None: break;
    }
    return "";
}

bool IsComboPort(int port)
{
    // True only for ports 25 and 26.
    return port == 25 || port == 26;
}

Member MemberOf(const Vlan& v, int port)
{
    if (port < 1 || port > kPortCount) return Member::None;
    const size_t bit = static_cast<size_t>(port - 1);
    // Forbidden outranks untagged, which outranks tagged; ports outside 1..kPortCount are None.
    if (v.forbidden[bit]) return Member::Forbidden;
    if (v.untagged[bit]) return Member::Untagged;
    if (v.egress[bit]) return Member::Tagged;
    return Member::None;
}

void SetMember(Vlan& v, int port, Member m)
{
    if (port < 1 || port > kPortCount) return;
    const size_t bit = static_cast<size_t>(port - 1);
    // Untagged and tagged both set the egress bit and only untagged sets its own bit, so MemberOf
    // reads them back as set; Forbidden clears both. Out-of-range ports are ignored.
    v.egress[bit] = m == Member::Untagged || m == Member::Tagged;
    v.untagged[bit] = m == Member::Untagged;
    v.forbidden[bit] = m == Member::Forbidden;
}

// The first VLAN with that id, or null; the const and non-const forms search alike.
const Vlan* VlanState::Find(int vid) const
{
    for (const Vlan& v : vlans)
        if (v.vid == vid) return &v;
    return nullptr;
}

Vlan* VlanState::Find(int vid)
{
    for (Vlan& v : vlans)
        if (v.vid == vid) return &v;
    return nullptr;
}

std::optional<PortSet> PortsFromHex(std::string_view hex)
{
    // An odd length or any non-hex character gives none; the empty text gives an empty set.
    if (hex.size() % 2 != 0) return std::nullopt;
    PortSet ports;
    for (size_t i = 0; i < hex.size(); ++i) {
        const char c = hex[i];
        int nibble = 0;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else
            return std::nullopt;
        // Digit i covers ports 4i+1 to 4i+4, highest bit first, so "C0" sets ports 1 and 2; bits
        // past kPortCount are dropped.
        for (int b = 0; b < 4; ++b) {
            const size_t port = i * 4 + static_cast<size_t>(b) + 1;
            if ((nibble & (8 >> b)) && port <= static_cast<size_t>(kPortCount)) ports.set(port - 1);
        }
    }
    return ports;
}

std::string PortsToHex(const PortSet& ports, size_t octets)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    // Writes exactly the given number of octets, with port 1 in bit 0x80 of the first: ports 1 and
    // 10 in two octets give "8040". Ports past those octets are left out.
    for (size_t o = 0; o < octets; ++o) {
        int value = 0;
        for (int b = 0; b < 8; ++b) {
            const size_t port = o * 8 + static_cast<size_t>(b) + 1;
            if (port <= static_cast<size_t>(kPortCount) && ports[port - 1]) value |= 0x80 >> b;
        }
        hex.push_back(digits[value >> 4]);
        hex.push_back(digits[value & 15]);
    }
    return hex;
}

std::string PortRangeText(const PortSet& ports)
{
    // The set is written as hex with PortsToHex's default octet count, then
    // cellforms::PortListText turns that into text.
    return cellforms::PortListText(QString::fromStdString(PortsToHex(ports))).toStdString();
}

namespace {

const Vlan* FindIn(const std::vector<Vlan>& list, int vid)
{
    for (const Vlan& v : list)
        if (v.vid == vid) return &v;
    return nullptr;
}

int ToInt(const std::string& text)
{
    // strtol gives 0 for a text without a leading number and stops at the first non-digit.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

std::vector<std::string> CurrentDifferences(const VlanState& state)
{
    std::vector<std::string> lines;
    // Nothing is reported unless the current table was read.
    if (!state.currentRead) return lines;
    for (const Vlan& s : state.vlans) {
        // Only egress and untagged are compared, since the current rows carry no forbidden list.
        const Vlan* c = FindIn(state.current, s.vid);
        const std::string head = "VLAN " + std::to_string(s.vid) + ": ";
        if (!c) {
            lines.push_back(head + "in the static table only, not current");
            continue;
        }
        if (c->egress != s.egress)
            lines.push_back(head + "current egress " + PortRangeText(c->egress) + ", static " +
                            PortRangeText(s.egress));
        if (c->untagged != s.untagged)
            lines.push_back(head + "current untagged " + PortRangeText(c->untagged) + ", static " +
                            PortRangeText(s.untagged));
    }
    // Then the VLANs running on the switch that have no static row.
    for (const Vlan& c : state.current)
        if (!state.Find(c.vid)) lines.push_back("VLAN " + std::to_string(c.vid) + ": current, not in the static table");
    return lines;
}

bool CurrentDiffers(const VlanState& state, int vid, int port)
{
    if (!state.currentRead || port < 1 || port > kPortCount) return false;
    const Vlan* s = state.Find(vid);
    const Vlan* c = FindIn(state.current, vid);
    // A VLAN without a static row never counts as differing.
    if (!s) return false;
    // A static VLAN missing from the current table differs at every port if it has any egress
    // port, whichever port is asked.
    if (!c) return s->egress.any();
    const size_t bit = static_cast<size_t>(port - 1);
    return s->egress[bit] != c->egress[bit] || s->untagged[bit] != c->untagged[bit];
}

std::string PortVlansText(const VlanState& state, int port)
{
    std::string text;
    for (const Vlan& v : state.vlans) {
        const Member m = MemberOf(v, port);
        // Only untagged and tagged members are listed, in the order of state.vlans, as in "VLAN 1
        // U, 20 T".
        if (m != Member::Untagged && m != Member::Tagged) continue;
        text += (text.empty() ? "VLAN " : ", ") + std::to_string(v.vid) + " " + MemberLetter(m);
    }
    return text;
}

VlanState ReadVlanState()
{
    // The tables are walked as the windows walk theirs: many rows per
    // GET-BULK where the session and the switch allow it (a blocking read
    // holds input back, and over a slow link every round trip shows).
    constexpr int32_t kBulkRows = VnSNMPRequest2Controls::kWalkBulkRows;
    VlanState state;
    {
        // The static and port walks have no try, so a VnException from either leaves
        // ReadVlanState.
        VnSNMPRequest request;
        request.varList = VnSNMPVarList(kStaticTable, VnKind::MVT_UMV, 1);
        request.bulkRows = kBulkRows;
        // Fetch(true) starts the walk and Fetch(false) steps on; each returns true while a row
        // came back.
        for (bool row = request.Fetch(true); row; row = request.Fetch(false)) {
            const VnSNMPVarList& l = request.varList;
            Vlan v;
            v.vid = ToInt(l.Entry(StaticVid).value);
            v.name = l.Entry(StaticName).value;
            const std::string& egressHex = l.Entry(StaticEgress).value;
            // An unreadable port list becomes an empty set.
            v.egress = PortsFromHex(egressHex).value_or(PortSet{});
            v.forbidden = PortsFromHex(l.Entry(StaticForbidden).value).value_or(PortSet{});
            v.untagged = PortsFromHex(l.Entry(StaticUntagged).value).value_or(PortSet{});
            // The octet count comes from the egress list only when that list is at least
            // kListOctets long; otherwise it keeps the Vlan default. Ids outside kMinVid..kMaxVid
            // are dropped.
            if (egressHex.size() >= 2 * kListOctets) v.octets = egressHex.size() / 2;
            if (v.vid >= kMinVid && v.vid <= kMaxVid) state.vlans.push_back(v);
        }
        // Sorted by id, so PortVlansText and CurrentDifferences list VLANs in id order.
        std::sort(state.vlans.begin(), state.vlans.end(), [](const Vlan& a, const Vlan& b) { return a.vid < b.vid; });
    }
    {
        VnSNMPRequest request;
        request.varList = VnSNMPVarList(kPortVlanTable, VnKind::MVT_UMV, 1);
        request.bulkRows = kBulkRows;
        for (bool row = request.Fetch(true); row; row = request.Fetch(false)) {
            const int port = ToInt(request.varList.Entry(0).value);
            // Rows for ports outside 1..kPortCount are ignored.
            if (port >= 1 && port <= kPortCount)
                state.pvid[static_cast<size_t>(port - 1)] = ToInt(request.varList.Entry(1).value);
        }
    }
    // What the switch runs, and the management VLAN: shown when there.
    try {
        VnSNMPRequest request;
        request.varList = VnSNMPVarList(kCurrentTable, VnKind::MVT_UMV, 2);
        request.bulkRows = kBulkRows;
        for (bool row = request.Fetch(true); row; row = request.Fetch(false)) {
            Vlan v;
            v.vid = ToInt(request.varList.Entry(1).value);
            v.egress = PortsFromHex(request.varList.Entry(2).value).value_or(PortSet{});
            v.untagged = PortsFromHex(request.varList.Entry(3).value).value_or(PortSet{});
            state.current.push_back(v);
        }
        // Set only after the walk ends without a VnException. On one, the catch drops the partial
        // rows and currentRead stays false, which silences CurrentDifferences and CurrentDiffers.
        state.currentRead = true;
    } catch (const VnException&) {
        state.current.clear();
    }
    try {
        VnSNMPRequest request;
        request.varList = VnSNMPVarList(kManagementVlan, VnKind::SVT_SV, 0);
        request.Fetch(true);
        // A missing value leaves managementVlan as VlanState sets it; a VnException sets it to 0.
        if (!request.LacksValue(0)) state.managementVlan = ToInt(request.varList.Entry(0).value);
    } catch (const VnException&) {
        state.managementVlan = 0;
    }
    return state;
}

}  // namespace vlan
