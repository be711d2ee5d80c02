#pragma once
// The switch's VLANs as an administrator thinks of them: per static VLAN its
// ID, name and, per port, whether the port carries it untagged, tagged or is
// forbidden; per port its PVID; and what the current VLAN table says beside
// the static one. Read from the Q-BRIDGE tables (dot1qVlanStaticTable,
// dot1qPortVlanTable, dot1qVlanCurrentTable) and the device's management VLAN
// with the session's settings. The VLAN membership window edits it and the
// front panel outlines a VLAN's ports from it.
//
// Port lists travel as the value model's hex texts (port 1 in the most
// significant bit of the first octet); PortsFromHex and PortsToHex convert,
// PortRangeText gives the readable "1-3, 9, 26". No widgets.

#include "VnSNMPVarDef.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlan {

constexpr int kPortCount = 26;
constexpr int kMinVid = 1;
constexpr int kMaxVid = 4094;
constexpr int kNameLength = 32;    // dot1qVlanStaticName is at most 32 octets
constexpr size_t kListOctets = 4;  // a port list of the switch: 26 ports in 4 octets

// Bit p-1 is port p.
using PortSet = std::bitset<kPortCount>;

// What a port is to one VLAN, as the grid shows it.
enum class Member { None, Untagged, Tagged, Forbidden };

// "U", "T", "F" or "".
const char* MemberLetter(Member m);

// True for the two combo ports.
bool IsComboPort(int port);

struct Vlan {
    int vid = 0;
    std::string name;
    PortSet egress;               // members: tagged and untagged
    PortSet untagged;             // members that leave untagged
    PortSet forbidden;            // never members
    size_t octets = kListOctets;  // the length of the port lists as read

    bool operator==(const Vlan&) const = default;
};

// The membership of a port as one cell shows it: forbidden first (a port
// both forbidden and a member is shown forbidden; the plan's check names
// it), then untagged, then tagged.
Member MemberOf(const Vlan& v, int port);
// Makes the port exactly that to the VLAN (egress, untagged and forbidden
// set together).
void SetMember(Vlan& v, int port, Member m);

struct VlanState {
    std::vector<Vlan> vlans;             // the static VLANs, by ascending VID
    std::array<int, kPortCount> pvid{};  // 0: not read
    // The current VLAN table (what the switch runs), when it was read.
    std::vector<Vlan> current;
    bool currentRead = false;
    // The device's "Management VLAN ID"; 0 when unknown.
    int managementVlan = 0;

    const Vlan* Find(int vid) const;
    Vlan* Find(int vid);
    bool operator==(const VlanState&) const = default;
};

// Port set from a hex text; none for a text that is not hex. Bits beyond the
// switch's ports are ignored.
std::optional<PortSet> PortsFromHex(std::string_view hex);
// Upper-case hex text of `octets` octets.
std::string PortsToHex(const PortSet& ports, size_t octets = kListOctets);
// "1-3, 9, 26", "none" for no port.
std::string PortRangeText(const PortSet& ports);

// Where the current table differs from the static one: one line per VLAN
// ("VLAN 30: in the static table only", "VLAN 1: current egress 1-24,
// static 1-26"); empty when they agree or the current table was not read.
std::vector<std::string> CurrentDifferences(const VlanState& state);
// Whether one port of one VLAN is otherwise in the current table than in the
// static table (false when the current table was not read).
bool CurrentDiffers(const VlanState& state, int vid, int port);

// The VLANs of a port, for the front panel's tooltip: "VLAN 1 U, 20 T";
// empty when the port is in none.
std::string PortVlansText(const VlanState& state, int port);

// ---- the variables ----
namespace oid {
constexpr const char* StaticName = "1.3.6.1.2.1.17.7.1.4.3.1.1";
constexpr const char* StaticEgress = "1.3.6.1.2.1.17.7.1.4.3.1.2";
constexpr const char* StaticForbidden = "1.3.6.1.2.1.17.7.1.4.3.1.3";
constexpr const char* StaticUntagged = "1.3.6.1.2.1.17.7.1.4.3.1.4";
constexpr const char* StaticRowStatus = "1.3.6.1.2.1.17.7.1.4.3.1.5";
constexpr const char* Pvid = "1.3.6.1.2.1.17.7.1.4.5.1.1";
constexpr const char* CurrentEgress = "1.3.6.1.2.1.17.7.1.4.2.1.4";
constexpr const char* CurrentUntagged = "1.3.6.1.2.1.17.7.1.4.2.1.5";
constexpr const char* ManagementVlan = "1.3.6.1.4.1.32473.11.64.1.2.1.2.14";
}  // namespace oid

// Entries of the static-table descriptor (entry 0 is the VLAN ID key).
enum StaticEntry { StaticVid = 0, StaticName, StaticEgress, StaticForbidden, StaticUntagged, StaticRowStatus };
// The descriptor tables the window reads and writes through.
extern const VnSNMPVarDef kStaticTable[];     // key, name, egress, forbidden, untagged, row status
extern const VnSNMPVarDef kPortVlanTable[];   // key, dot1qPvid
extern const VnSNMPVarDef kCurrentTable[];    // time mark, VID keys, egress, untagged
extern const VnSNMPVarDef kManagementVlan[];  // the scalar

// RowStatus values the window writes.
constexpr int kCreateAndGo = 4;
constexpr int kDestroy = 6;

// Reads the whole state with blocking requests of the session's settings.
// The static and port VLAN tables must be read; the current table and the
// management VLAN are read when the switch has them. Throws VnException.
VlanState ReadVlanState();

}  // namespace vlan
