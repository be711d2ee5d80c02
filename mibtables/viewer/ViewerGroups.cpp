// The viewer catalogue: the 36 switches with their windows' pages.

#include "ViewerGroups.h"
#include "ViewerTables.h"

namespace VnView {
namespace {

using K = VnKind;
// Kind of scalar pages. Every kScalars page in this catalogue has keyCount 0 and rowStatus -1,
// since a group of scalars has no index and no rows.
constexpr K kScalars = VnKind::SVT_SV;
// Chosen for tables that have at least one ReadWrite column, such as etherStatsTable.
constexpr K kEdited = VnKind::MVT_FMV;  // tables with writable columns
// Chosen for tables whose non-key columns are all Read, such as etherHistoryTable and logTable.
constexpr K kTable = VnKind::MVT_UMV;   // read-only tables

// Closes every page array. PageCount stops at its null caption, and no function in this file reads
// its other fields, so those fields are only placeholders.
constexpr ViewerPage kEnd{nullptr, nullptr, nullptr, VnKind::SVT_SV, 0, -1};

// ---- MIB: MIB-II ----
constinit const ViewerPage kMibInfo[] = {
    {"System", "1.3.6.1.2.1.1", Mib2System, kScalars, 0, -1},
    {"Interfaces", "1.3.6.1.2.1.2", Mib2Interfaces, kScalars, 0, -1},
    kEnd,
};
constinit const ViewerPage kMibIfTable[] = {
    {"ifTable", "1.3.6.1.2.1.2.2.1", Mib2IfTable, kEdited, 1, -1},
    kEnd,
};
constinit const ViewerPage kMibIfCounters[] = {
    {"ifTable Counters", "1.3.6.1.2.1.2.2.1", Mib2IfCounters, kTable, 1, -1},
    kEnd,
};
constinit const ViewerPage kMibIpCounters[] = {
    {"ip", "1.3.6.1.2.1.4", Mib2Ip, kScalars, 0, -1},
    kEnd,
};
constinit const ViewerPage kMibIpRouting[] = {
    {"ipRouteTable", "1.3.6.1.2.1.4.21.1", Mib2IpRouteTable, kEdited, 1, -1},
    kEnd,
};
constinit const ViewerPage kMibIpAddress[] = {
    {"ipAddrTable", "1.3.6.1.2.1.4.20.1", Mib2IpAddrTable, kTable, 1, -1},
    kEnd,
};
constinit const ViewerPage kMibIcmp[] = {
    {"icmp", "1.3.6.1.2.1.5", Mib2Icmp, kScalars, 0, -1},
    kEnd,
};
// Two pages, so the window shows tabs. The udp scalars have keyCount 0; udpTable has keyCount 2,
// matching its two index columns, local address and local port.
constinit const ViewerPage kMibUdp[] = {
    {"udp", "1.3.6.1.2.1.7", Mib2Udp, kScalars, 0, -1},
    {"udpTable", "1.3.6.1.2.1.7.5.1", Mib2UdpTable, kTable, 2, -1},
    kEnd,
};
constinit const ViewerPage kMibSnmp[] = {
    {"snmp", "1.3.6.1.2.1.11", Mib2Snmp, kScalars, 0, -1},
    kEnd,
};

// ---- IFMib: IF-MIB ----
constinit const ViewerPage kIfStack[] = {
    {"ifStackTable", "1.3.6.1.2.1.31.1.2.1", IfStackTable, kEdited, 2, -1},
    kEnd,
};
constinit const ViewerPage kIfTest[] = {
    {"ifTestTable", "1.3.6.1.2.1.31.1.3.1", IfTestTable, kEdited, 1, -1},
    kEnd,
};
constinit const ViewerPage kIfRcvAddress[] = {
    {"ifRcvAddressTable", "1.3.6.1.2.1.31.1.4.1", IfRcvAddressTable, kEdited, 2, -1},
    kEnd,
};

// ---- EthernetLike: EtherLike-MIB ----
constinit const ViewerPage kDot3Stats[] = {
    {"dot3StatsTable", "1.3.6.1.2.1.10.7.2.1", Dot3StatsTable, kTable, 1, -1},
    kEnd,
};

// ---- Bridge: BRIDGE-MIB ----
constinit const ViewerPage kBridgePort[] = {
    {"dot1dBase", "1.3.6.1.2.1.17.1", Dot1dBase, kScalars, 0, -1},
    {"dot1dBasePortTable", "1.3.6.1.2.1.17.1.4.1", Dot1dBasePortTable, kTable, 1, -1},
    kEnd,
};
// The table page comes before the dot1dTp scalars here, unlike kBridgePort, where the scalars come
// first.
constinit const ViewerPage kBridgeForwarding[] = {
    {"dot1dTpFdbTable", "1.3.6.1.2.1.17.4.3.1", Dot1dTpFdbTable, kTable, 1, -1},
    {"dot1dTp", "1.3.6.1.2.1.17.4", Dot1dTp, kScalars, 0, -1},
    kEnd,
};
constinit const ViewerPage kBridgeStatic[] = {
    {"dot1dStaticTable", "1.3.6.1.2.1.17.5.1.1", Dot1dStaticTable, kEdited, 2, -1},
    kEnd,
};
constinit const ViewerPage kBridgeTpPort[] = {
    {"dot1dTpPortTable", "1.3.6.1.2.1.17.4.4.1", Dot1dTpPortTable, kTable, 1, -1},
    kEnd,
};

// ---- VLan: P-BRIDGE-MIB and Q-BRIDGE-MIB ----
constinit const ViewerPage kVlan8021PConfig[] = {
    {"dot1dExtBase", "1.3.6.1.2.1.17.6.1.1", Dot1dExtBase, kScalars, 0, -1},
    {"dot1dPortPriorityTable", "1.3.6.1.2.1.17.6.1.2.1.1", Dot1dPortPriorityTable, kEdited, 1, -1},
    kEnd,
};
constinit const ViewerPage kVlan8021DPriority[] = {
    {"dot1dUserPriorityRegenTable", "1.3.6.1.2.1.17.6.1.2.2.1", Dot1dUserPriorityRegenTable, kEdited, 2, -1},
    {"dot1dTrafficClassTable", "1.3.6.1.2.1.17.6.1.2.3.1", Dot1dTrafficClassTable, kEdited, 2, -1},
    {"dot1dPortOutboundAccessPriorityTable", "1.3.6.1.2.1.17.6.1.2.4.1", Dot1dPortOutboundAccessPriorityTable, kTable,
     2, -1},
    kEnd,
};
constinit const ViewerPage kVlanGmrp[] = {
    {"dot1dPortGmrpTable", "1.3.6.1.2.1.17.6.1.4.1.1", Dot1dPortGmrpTable, kEdited, 1, -1},
    kEnd,
};
constinit const ViewerPage kVlanGarp[] = {
    {"dot1dPortGarpTable", "1.3.6.1.2.1.17.6.1.3.1.1", Dot1dPortGarpTable, kEdited, 1, -1},
    kEnd,
};
constinit const ViewerPage kVlanPortCapability[] = {
    {"dot1dPortCapabilitiesTable", "1.3.6.1.2.1.17.6.1.1.4.1", Dot1dPortCapabilitiesTable, kTable, 1, -1},
    kEnd,
};
constinit const ViewerPage kVlan8021QConfig[] = {
    {"dot1qBase", "1.3.6.1.2.1.17.7.1", Dot1qBase, kScalars, 0, -1},
    kEnd,
};
constinit const ViewerPage kVlanPortInfo[] = {
    {"dot1qPortVlanTable", "1.3.6.1.2.1.17.7.1.4.5.1", Dot1qPortVlanTable, kEdited, 1, -1},
    kEnd,
};
// Only the static VLAN page has a rowStatus entry (5). Rows of that table are created with
// "createAndGo" and removed with "destroy" through that column. The current-VLAN page beside it is
// read-only and keeps -1.
constinit const ViewerPage kVlan8021QVlan[] = {
    {"dot1qVlanStaticTable", "1.3.6.1.2.1.17.7.1.4.3.1", Dot1qVlanStaticTable, kEdited, 1, 5},
    {"dot1qVlanCurrentTable", "1.3.6.1.2.1.17.7.1.4.2.1", Dot1qVlanCurrentTable, kTable, 2, -1},
    kEnd,
};
constinit const ViewerPage kVlanTp8021QStatic[] = {
    {"dot1qStaticUnicastTable", "1.3.6.1.2.1.17.7.1.3.1.1", Dot1qStaticUnicastTable, kEdited, 3, -1},
    {"dot1qStaticMulticastTable", "1.3.6.1.2.1.17.7.1.3.2.1", Dot1qStaticMulticastTable, kEdited, 3, -1},
    kEnd,
};

// ---- Rmon: RMON-MIB ----
constinit const ViewerPage kRmonStatistics[] = {
    {"etherStatsTable", "1.3.6.1.2.1.16.1.1.1", EtherStatsTable, kEdited, 1, -1},
    kEnd,
};
// The key counts match the Key records of the shown tables: historyControlTable has one
// (historyControlIndex), and etherHistoryTable has two (etherHistoryIndex,
// etherHistorySampleIndex).
constinit const ViewerPage kRmonHistory[] = {
    {"historyControlTable", "1.3.6.1.2.1.16.2.1.1", HistoryControlTable, kEdited, 1, -1},
    {"etherHistoryTable", "1.3.6.1.2.1.16.2.2.1", EtherHistoryTable, kTable, 2, -1},
    kEnd,
};
// alarmTable and eventTable are kEdited because they have ReadWrite columns, and logTable is
// kTable. Their key counts 1, 1 and 2 equal the Key records of AlarmTable, EventTable and
// LogTable. rowStatus stays -1 on all three, because their status columns use RMON EntryStatus
// rather than RowStatus.
constinit const ViewerPage kRmonAlarmEvent[] = {
    {"alarmTable", "1.3.6.1.2.1.16.3.1.1", AlarmTable, kEdited, 1, -1},
    {"eventTable", "1.3.6.1.2.1.16.9.1.1", EventTable, kEdited, 1, -1},
    {"logTable", "1.3.6.1.2.1.16.9.2.1", LogTable, kTable, 2, -1},
    kEnd,
};

// ---- Layer3: RIPv2-MIB, OSPF-MIB, IPMROUTE-STD-MIB ----
constinit const ViewerPage kRip2[] = {
    {"rip2Globals", "1.3.6.1.2.1.23.1", Rip2Global, kScalars, 0, -1},
    {"rip2IfStatTable", "1.3.6.1.2.1.23.2.1", Rip2IfStatTable, kEdited, 1, -1},
    {"rip2IfConfTable", "1.3.6.1.2.1.23.3.1", Rip2IfConfTable, kEdited, 1, 7},
    {"rip2PeerTable", "1.3.6.1.2.1.23.4.1", Rip2PeerTable, kTable, 2, -1},
    kEnd,
};
constinit const ViewerPage kOspfGeneral[] = {
    {"ospfGeneralGroup", "1.3.6.1.2.1.14.1", OspfGeneral, kScalars, 0, -1},
    kEnd,
};
// Each OSPF area page names its own RowStatus entry (9, 3, 3), so rows can be created and
// destroyed on all three tabs.
constinit const ViewerPage kOspfArea[] = {
    {"ospfAreaTable", "1.3.6.1.2.1.14.2.1", OspfAreaTable, kEdited, 1, 9},
    {"ospfStubAreaTable", "1.3.6.1.2.1.14.3.1", OspfStubAreaTable, kEdited, 2, 3},
    {"ospfAreaRangeTable", "1.3.6.1.2.1.14.5.1", OspfAreaRangeTable, kEdited, 2, 3},
    kEnd,
};
constinit const ViewerPage kOspfLsdb[] = {
    {"ospfLsdbTable", "1.3.6.1.2.1.14.4.1", OspfLsdbTable, kTable, 4, -1},
    {"ospfExtLsdbTable", "1.3.6.1.2.1.14.12.1", OspfExtLsdbTable, kTable, 3, -1},
    kEnd,
};
constinit const ViewerPage kOspfNeighbor[] = {
    {"ospfNbrTable", "1.3.6.1.2.1.14.10.1", OspfNbrTable, kEdited, 2, 8},
    {"ospfVirtNbrTable", "1.3.6.1.2.1.14.11.1", OspfVirtNbrTable, kTable, 2, -1},
    kEnd,
};
constinit const ViewerPage kOspfInterface[] = {
    {"ospfIfTable", "1.3.6.1.2.1.14.7.1", OspfIfTable, kEdited, 2, 16},
    {"ospfIfMetricTable", "1.3.6.1.2.1.14.8.1", OspfIfMetricTable, kEdited, 3, 4},
    kEnd,
};
// Mixes scalars, read-only tables and one edited table. ipMRouteNextHopTable has the largest key
// count in the catalogue, 5.
constinit const ViewerPage kIpMRoute[] = {
    {"ipMRoute", "1.3.6.1.2.1.83.1.1", IpMRouteScalars, kScalars, 0, -1},
    {"ipMRouteTable", "1.3.6.1.2.1.83.1.1.2.1", IpMRouteTable, kTable, 3, -1},
    {"ipMRouteNextHopTable", "1.3.6.1.2.1.83.1.1.3.1", IpMRouteNextHopTable, kTable, 5, -1},
    {"ipMRouteInterfaceTable", "1.3.6.1.2.1.83.1.1.4.1", IpMRouteInterfaceTable, kEdited, 1, -1},
    kEnd,
};

}  // namespace

// Holds 36 groups plus a terminator whose fields are all null. Each switch is "/T", then an
// executable name from kViewerExecutables, then "_" and a name. The groups follow
// kViewerExecutables order: 9 MIB, 3 IFMib, 1 EthernetLike, 4 Bridge, 9 VLan, 3 Rmon and 7 Layer3.
constinit const ViewerGroup kViewerGroups[] = {
    {"/TMIB_Info", "Information", kMibInfo},
    {"/TMIB_IFTable", "IF Table", kMibIfTable},
    {"/TMIB_IFCounters", "IF Counters", kMibIfCounters},
    {"/TMIB_IPCounters", "IP Counters", kMibIpCounters},
    {"/TMIB_IPRouting", "IP Routing", kMibIpRouting},
    {"/TMIB_IPAddress", "IP Address Table", kMibIpAddress},
    {"/TMIB_ICMPCounters", "ICMP Counters", kMibIcmp},
    {"/TMIB_UDPCounters", "UDP Counters", kMibUdp},
    {"/TMIB_SNMPCounters", "SNMP Counters", kMibSnmp},
    {"/TIFMib_ifStackTable", "IfStack Table", kIfStack},
    {"/TIFMib_ifTestTable", "Test Table", kIfTest},
    {"/TIFMib_ifRcvAddressTable", "Receive Address Table", kIfRcvAddress},
    {"/TEthernetLike_dot3StatsTable", "dot3 Statistics", kDot3Stats},
    {"/TBridge_Port", "Port Table", kBridgePort},
    {"/TBridge_Forwarding", "Forwarding Table", kBridgeForwarding},
    {"/TBridge_StaticFilter", "Static Table", kBridgeStatic},
    {"/TBridge_TpPortInfo", "Port Counters", kBridgeTpPort},
    {"/TVLan_8021PConfig", "802.1P Basic Configure", kVlan8021PConfig},
    {"/TVLan_8021DPriority", "Priority Information", kVlan8021DPriority},
    {"/TVLan_GMRP", "GMRP", kVlanGmrp},
    {"/TVLan_GARP", "GARP", kVlanGarp},
    {"/TVLan_PortCapability", "Port Capability", kVlanPortCapability},
    {"/TVLan_8021QConfig", "802.1Q Basic Configure", kVlan8021QConfig},
    {"/TVLan_PortInfo", "Ports Information", kVlanPortInfo},
    {"/TVLan_8021QVlan", "802.1Q VLAN", kVlan8021QVlan},
    {"/TVLan_Tp8021QStatic", "Unicast/Multicast Static Filtering", kVlanTp8021QStatic},
    {"/TRmon_Statistics", "RMON Statistics", kRmonStatistics},
    {"/TRmon_History", "RMON History", kRmonHistory},
    {"/TRmon_AlarmEvent", "RMON Alarm/Event", kRmonAlarmEvent},
    {"/TLayer3_RIP2", "RIP2 (RFC1724)", kRip2},
    {"/TLayer3_OSPF", "OSPF General", kOspfGeneral},
    {"/TLayer3_Area", "OSPF Area Info", kOspfArea},
    {"/TLayer3_Lsdb", "OSPF Lsdb Info", kOspfLsdb},
    {"/TLayer3_Neighbor", "OSPF Neighbor Info", kOspfNeighbor},
    {"/TLayer3_Interface", "OSPF Interface Table", kOspfInterface},
    {"/TLayer3_IPM", "IpMroute", kIpMRoute},
    {nullptr, nullptr, nullptr},
};

// Recounts on every call by walking to the terminator's null switch. For the catalogue above, it
// returns 36.
int ViewerGroupCount()
{
    int count = 0;
    while (kViewerGroups[count].viewerSwitch) ++count;
    return count;
}

// Walks group.pages until a null caption, such as kEnd. For the "/TRmon_AlarmEvent" group it
// returns 3. The group must be a real entry, not the terminator, whose pages pointer is null.
int PageCount(const ViewerGroup& group)
{
    int count = 0;
    while (group.pages[count].caption) ++count;
    return count;
}

// A linear search that stops at the terminator. Each switch is turned into a string_view and
// compared byte for byte, so "/tmib_info" or a switch with a trailing space returns null.
const ViewerGroup* FindViewerGroup(std::string_view viewerSwitch)
{
    // Checking group->viewerSwitch before comparing keeps the null terminator out of the
    // string_view comparison.
    for (const ViewerGroup* group = kViewerGroups; group->viewerSwitch; ++group)
        if (viewerSwitch == group->viewerSwitch) return group;
    return nullptr;
}

// Only splits the text; the result is not checked against kViewerExecutables. For
// "/TRmon_History", rest is "Rmon_History", the underscore is at 4, and the result is "Rmon".
std::string ExecutableOfSwitch(std::string_view viewerSwitch)
{
    // substr(0, 2) with position 0 never throws, so a switch shorter than two characters, such as
    // "/", simply fails this test and yields "".
    if (viewerSwitch.substr(0, 2) != "/T") return {};
    // This is in range because the test above proved the size is at least 2. For "/T" alone, rest
    // is empty and the next check returns "".
    const std::string_view rest = viewerSwitch.substr(2);
    const size_t underscore = rest.find('_');
    // A prefix with no "_", such as "/TMIB", returns "". So does a switch like "/T_x", whose empty
    // prefix makes the same result.
    if (underscore == std::string_view::npos) return {};
    // The prefix is copied out because the view points into the caller's storage.
    return std::string(rest.substr(0, underscore));
}

}  // namespace VnView
