#pragma once
// The descriptor tables of the MIB viewers: constant arrays of VnSNMPVarDef,
// each ended by a record whose oid is null, one per page of a viewer window.
// Their kinds, key counts and captions are in the viewer catalogue
// (ViewerGroups.h).

#include "VnSNMPVarDef.h"

namespace VnView {

// ---- BRIDGE-MIB, P-BRIDGE-MIB and Q-BRIDGE-MIB (BridgeViewerTables.cpp)
extern const VnSNMPVarDef Dot1dBase[];
extern const VnSNMPVarDef Dot1dBasePortTable[];
extern const VnSNMPVarDef Dot1dTp[];
extern const VnSNMPVarDef Dot1dTpFdbTable[];
extern const VnSNMPVarDef Dot1dTpPortTable[];
extern const VnSNMPVarDef Dot1dStaticTable[];
extern const VnSNMPVarDef Dot1dExtBase[];
extern const VnSNMPVarDef Dot1dPortCapabilitiesTable[];
extern const VnSNMPVarDef Dot1dPortPriorityTable[];
extern const VnSNMPVarDef Dot1dUserPriorityRegenTable[];
extern const VnSNMPVarDef Dot1dTrafficClassTable[];
extern const VnSNMPVarDef Dot1dPortOutboundAccessPriorityTable[];
extern const VnSNMPVarDef Dot1dPortGarpTable[];
extern const VnSNMPVarDef Dot1dPortGmrpTable[];
extern const VnSNMPVarDef Dot1qBase[];
extern const VnSNMPVarDef Dot1qPortVlanTable[];
extern const VnSNMPVarDef Dot1qVlanCurrentTable[];
extern const VnSNMPVarDef Dot1qVlanStaticTable[];
extern const VnSNMPVarDef Dot1qStaticUnicastTable[];
extern const VnSNMPVarDef Dot1qStaticMulticastTable[];

// ---- IF-MIB and EtherLike-MIB (IfMibViewerTables.cpp)
extern const VnSNMPVarDef IfStackTable[];
extern const VnSNMPVarDef IfTestTable[];
extern const VnSNMPVarDef IfRcvAddressTable[];
extern const VnSNMPVarDef Dot3StatsTable[];

// ---- RIPv2-MIB, OSPF-MIB and IPMROUTE-STD-MIB (Layer3ViewerTables.cpp)
extern const VnSNMPVarDef Rip2Global[];
extern const VnSNMPVarDef Rip2IfStatTable[];
extern const VnSNMPVarDef Rip2IfConfTable[];
extern const VnSNMPVarDef Rip2PeerTable[];
extern const VnSNMPVarDef OspfGeneral[];
extern const VnSNMPVarDef OspfAreaTable[];
extern const VnSNMPVarDef OspfStubAreaTable[];
extern const VnSNMPVarDef OspfAreaRangeTable[];
extern const VnSNMPVarDef OspfLsdbTable[];
extern const VnSNMPVarDef OspfExtLsdbTable[];
extern const VnSNMPVarDef OspfNbrTable[];
extern const VnSNMPVarDef OspfVirtNbrTable[];
extern const VnSNMPVarDef OspfIfTable[];
extern const VnSNMPVarDef OspfIfMetricTable[];
extern const VnSNMPVarDef IpMRouteScalars[];
extern const VnSNMPVarDef IpMRouteTable[];
extern const VnSNMPVarDef IpMRouteNextHopTable[];
extern const VnSNMPVarDef IpMRouteInterfaceTable[];

// ---- MIB-II (RFC 1213) (Mib2ViewerTables.cpp)
extern const VnSNMPVarDef Mib2System[];
extern const VnSNMPVarDef Mib2Interfaces[];
extern const VnSNMPVarDef Mib2IfTable[];
extern const VnSNMPVarDef Mib2IfCounters[];
extern const VnSNMPVarDef Mib2Ip[];
extern const VnSNMPVarDef Mib2IpAddrTable[];
extern const VnSNMPVarDef Mib2IpRouteTable[];
extern const VnSNMPVarDef Mib2Icmp[];
extern const VnSNMPVarDef Mib2Udp[];
extern const VnSNMPVarDef Mib2UdpTable[];
extern const VnSNMPVarDef Mib2Snmp[];

// ---- RMON-MIB (RmonViewerTables.cpp)
extern const VnSNMPVarDef EtherStatsTable[];
extern const VnSNMPVarDef HistoryControlTable[];
extern const VnSNMPVarDef EtherHistoryTable[];
extern const VnSNMPVarDef AlarmTable[];
extern const VnSNMPVarDef EventTable[];
extern const VnSNMPVarDef LogTable[];

}  // namespace VnView
