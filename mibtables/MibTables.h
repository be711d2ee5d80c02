/*
 * Declares every descriptor table in namespace VnMib as an extern array of unknown bound, and
 * every option list as an extern object. They are grouped by MIB, and each heading names the
 * source that defines them. Each table comment gives the table's OID root, its record count and
 * the handlers that build var lists from it. Because the bound is not visible to includers, sizeof
 * cannot size a table; callers must walk to the null-oid terminator instead. The lists are static
 * objects built at start-up, and the constinit tables hold only their addresses. So a table may
 * point at a list defined in another source without depending on which file is initialised first.
 */
#pragma once
// Every descriptor table of the module and every option list its records
// point to. A table is a constant array of VnSNMPVarDef ended by a record
// whose oid is null; the kind and key count are chosen by whoever builds a
// var list from it. Tables that share an OID root are different arrays,
// each named for the window or dialog that uses it.
//
// Every record with an enumeration points to a list object of its own, except
// that a record describing the same object with the same enumeration as an
// earlier table of its group points to that table's list (the RMON state,
// read by the start-up gate and by two menu windows, keeps one list per table).

#include "VnOptionList.h"
#include "VnSNMPVarDef.h"

namespace VnMib {

// ---- IEEE 802.1X port access entity MIB (1.0.8802.1.1.1) (Ieee8021xTables.cpp)

// 1.0.8802.1.1.1.1.1.1, 1 record; Configuration2Click
extern const VnSNMPVarDef Dot1xSystemAuthControl[];
// 1.0.8802.1.1.1.1.1.2.1, 5 records; PAEPortTable1Click
extern const VnSNMPVarDef Dot1xPaePortTable[];
// 1.0.8802.1.1.1.1.2.1.1, 15 records; PortAuthenticationConfiguration1Click
extern const VnSNMPVarDef Dot1xAuthConfigTable[];
// 1.0.8802.1.1.1.1.2.2.1, 13 records; PortAuthStatistics1Click
extern const VnSNMPVarDef Dot1xAuthStatsTable[];
// 1.0.8802.1.1.1.1.2.3.1, 19 records; Diagnostics1Click
extern const VnSNMPVarDef Dot1xAuthDiagTable[];
// 1.0.8802.1.1.1.1.2.4.1, 10 records; PortSessionStatistics1Click
extern const VnSNMPVarDef Dot1xAuthSessionStatsTable[];
// 1.0.8802.1.1.1.1.3.1.1, 6 records; SupplicantConfigTable1Click
extern const VnSNMPVarDef Dot1xSuppConfigTable[];
// 1.0.8802.1.1.1.1.3.2.1, 13 records; SupplicantStatsTable1Click
extern const VnSNMPVarDef Dot1xSuppStatsTable[];

extern const VnOptionList Dot1xSystemAuthControl_SystemAuthenticationControl;
// Both lists belong to the five-record Dot1xPaePortTable. The name is the array name, an
// underscore and the field, so the catalogue name for this object reads
// Dot1xPaePortTable_Initialize.
extern const VnOptionList Dot1xPaePortTable_Initialize;
extern const VnOptionList Dot1xPaePortTable_Reauthenticate;
// Seven lists serve the 15-record Dot1xAuthConfigTable, in the order of its records. This follows
// the convention IfMibTables.cpp states for its own lists, so a new enumerated column goes between
// its neighbours here and in the definition.
extern const VnOptionList Dot1xAuthConfigTable_PAEState;
extern const VnOptionList Dot1xAuthConfigTable_BackendState;
extern const VnOptionList Dot1xAuthConfigTable_AdministrativeControlledDirections;
extern const VnOptionList Dot1xAuthConfigTable_OperationalControlledDirections;
extern const VnOptionList Dot1xAuthConfigTable_PortStatus;
extern const VnOptionList Dot1xAuthConfigTable_PortControl;
extern const VnOptionList Dot1xAuthConfigTable_ReAuthenticateEnabled;
extern const VnOptionList Dot1xAuthConfigTable_KeyTxEnabled;
// No list is declared under the names Dot1xAuthStatsTable, Dot1xAuthDiagTable or
// Dot1xSuppStatsTable. Nothing here can be pointed to by a field named after those arrays.
extern const VnOptionList Dot1xAuthSessionStatsTable_SessionAuthenticMethod;
extern const VnOptionList Dot1xAuthSessionStatsTable_SessionTerminateCause;
extern const VnOptionList Dot1xSuppConfigTable_Dot1xSuppPaeState;

// ---- BRIDGE-MIB and Q-BRIDGE-MIB (1.3.6.1.2.1.17) (BridgeTables.cpp)

// 1.3.6.1.2.1.17, 3 records; Information1Click
extern const VnSNMPVarDef BridgeInformation[];
// 1.3.6.1.2.1.17.2, 8 records; PortTable2Click
extern const VnSNMPVarDef BridgeStpPortTable[];
// 1.3.6.1.2.1.17.7.1.2.2.1, 4 records; N8021QVLAN1Click
extern const VnSNMPVarDef QBridgeFdbTable[];

// BridgeInformation declares no list. The first five belong to the eight-record
// BridgeStpPortTable, and the last one to the four-record QBridgeFdbTable.
extern const VnOptionList BridgeStpPortTable_Status;
extern const VnOptionList BridgeStpPortTable_State;
extern const VnOptionList BridgeStpPortTable_Migration;
extern const VnOptionList BridgeStpPortTable_Edge;
extern const VnOptionList BridgeStpPortTable_PointToPoint;
extern const VnOptionList QBridgeFdbTable_FDBStatus;

// ---- IF-MIB (1.3.6.1.2.1.31) (IfMibTables.cpp)

// 1.3.6.1.2.1.31.1, 2 records; GeneralTable1Click
extern const VnSNMPVarDef IfGeneralGroup[];
// 1.3.6.1.2.1.31.1.1.1, 20 records; IFXTable1Click
extern const VnSNMPVarDef IfXTable[];

// Built in IfMibTables.cpp from the pairs array that maps 1 to "enabled" and 2 to "disabled". That
// array is closed by a {0, nullptr} pair. The list is the options of IfXTable's read-write column
// .14.
extern const VnOptionList IfXTable_IFLinkUpDownTrapEnable;
// IFPromiscuousMode and IFConnectorPresent are two objects built from the same true(1)/false(2)
// pairs array. They hold the same values but have different addresses, so a record's options
// pointer still tells the two columns apart. This list serves the read-write column .16, and
// IFConnectorPresent serves the read-only column .17.
extern const VnOptionList IfXTable_IFPromiscuousMode;
// IfXTable has 20 records before its terminator: the key record "IF Index" and columns .1 to .19.
// The key record's oid is a single space, not null, so it does not end the table. Counting its
// leading key records gives 1; IfGeneralGroup's two TimeTicks scalars give 0. Only these three
// IfXTable columns pass options; every other record in the file omits them.
extern const VnOptionList IfXTable_IFConnectorPresent;

// ---- RADIUS authentication and accounting client MIBs (1.3.6.1.2.1.67) (RadiusTables.cpp)

// 1.3.6.1.2.1.67.1.2.1.1, 2 records; AuthenticationInformation1Click
extern const VnSNMPVarDef RadiusAuthClientInformation[];
// 1.3.6.1.2.1.67.1.2.1.1, 2 records; RadiusAuthClient1Click
extern const VnSNMPVarDef RadiusAuthClient[];
// 1.3.6.1.2.1.67.1.2.1.1.3.1, 15 records; RadiusAuthServerTable1Click
extern const VnSNMPVarDef RadiusAuthServerTable[];
// 1.3.6.1.2.1.67.2.2.1.1, 2 records; RadiusAccountingInformation1Click
extern const VnSNMPVarDef RadiusAcctClientInformation[];
// 1.3.6.1.2.1.67.2.2.1.1, 2 records; RadiusAccountingClient1Click
extern const VnSNMPVarDef RadiusAcctClient[];
// 1.3.6.1.2.1.67.2.2.1.1.3.1, 13 records; RadiusAccountingServerTable2Click
extern const VnSNMPVarDef RadiusAcctServerTable[];


// ---- VRRP-MIB (1.3.6.1.2.1.68) (VrrpTables.cpp)

// 1.3.6.1.2.1.68.1, 4 records; VRRPOperations1Click
extern const VnSNMPVarDef VrrpOperations[];
// 1.3.6.1.2.1.68.1.3.1, 15 records; VRRPOperTable1Click
extern const VnSNMPVarDef VrrpOperTable[];
// 1.3.6.1.2.1.68.1.4.1.2, 2 records; VRRPAssoIPAddrTable1Click
extern const VnSNMPVarDef VrrpAssoIpAddrTable[];
// 1.3.6.1.2.1.68.2, 3 records; VRRPStatistics1Click
extern const VnSNMPVarDef VrrpStatistics[];
// 1.3.6.1.2.1.68.2.4.1, 12 records; VRRPRouterStatsTable1Click
extern const VnSNMPVarDef VrrpRouterStatsTable[];

// The only list of the four-record VrrpOperations scalar group. The next six all belong to the
// 15-record VrrpOperTable, ending with its row status.
extern const VnOptionList VrrpOperations_VrrpNotificationCntl;
extern const VnOptionList VrrpOperTable_OperState;
extern const VnOptionList VrrpOperTable_AdminState;
extern const VnOptionList VrrpOperTable_AuthType;
extern const VnOptionList VrrpOperTable_PreempTMode;
extern const VnOptionList VrrpOperTable_Protocol;
// VrrpOperTable_RowStatus and the row-status list of VrrpAssoIpAddrTable are separate objects.
// They describe columns of different tables, which are different objects. The heading's sharing
// rule joins only records for the same object with the same enumeration.
extern const VnOptionList VrrpOperTable_RowStatus;
extern const VnOptionList VrrpAssoIpAddrTable_VrrpAssoIpAddrRowStatus;

// ---- DISMAN-PING-MIB (1.3.6.1.2.1.80) and DISMAN-TRACEROUTE-MIB (1.3.6.1.2.1.81) (DismanTables.cpp)

// 1.3.6.1.2.1.80.1.1, 1 record; MaxConcurrentRequests1Click
extern const VnSNMPVarDef PingMaxConcurrentRequests[];
// 1.3.6.1.2.1.80.1.2.1, 7 records; ControlTable1Click
extern const VnSNMPVarDef PingControlTable[];
// 1.3.6.1.2.1.80.1.3.1, 12 records; ResultTable1Click
extern const VnSNMPVarDef PingResultsTable[];
// 1.3.6.1.2.1.80.1.4.1, 7 records; ProbeHistoryTable1Click
extern const VnSNMPVarDef PingProbeHistoryTable[];
// 1.3.6.1.2.1.81.1.1, 1 record; MaxConcurrentRequests2Click
extern const VnSNMPVarDef TraceRouteMaxConcurrentRequests[];
// 1.3.6.1.2.1.81.1.2.1, 27 records; ControlTable2Click
extern const VnSNMPVarDef TraceRouteControlTable[];
// 1.3.6.1.2.1.81.1.3.1, 10 records; ResultTable2Click
extern const VnSNMPVarDef TraceRouteResultsTable[];
// 1.3.6.1.2.1.81.1.4.1, 11 records; ProbeHistoryTable2Click
extern const VnSNMPVarDef TraceRouteProbeHistoryTable[];
// 1.3.6.1.2.1.81.1.5.1, 12 records; RouteHopsTable1Click
extern const VnSNMPVarDef TraceRouteHopsTable[];

// The ping and traceroute tables share DismanTables.cpp, but each table has its own lists. The two
// MaxConcurrentRequests scalars declare none.
extern const VnOptionList PingControlTable_AdminStatus;
extern const VnOptionList PingControlTable_RowStatus;
extern const VnOptionList PingResultsTable_OperStatus;
extern const VnOptionList PingResultsTable_IPTargetAddressType;
extern const VnOptionList PingProbeHistoryTable_HistoryStatus;
// Eight lists serve the 27-record TraceRouteControlTable, one per enumerated column, in record
// order.
extern const VnOptionList TraceRouteControlTable_TargetAddressType;
extern const VnOptionList TraceRouteControlTable_ByPassRouteTable;
extern const VnOptionList TraceRouteControlTable_SourceAddressType;
extern const VnOptionList TraceRouteControlTable_DontFragment;
extern const VnOptionList TraceRouteControlTable_StorageType;
extern const VnOptionList TraceRouteControlTable_AdminStatus;
extern const VnOptionList TraceRouteControlTable_CreateHopsEntries;
extern const VnOptionList TraceRouteControlTable_RowStatus;
extern const VnOptionList TraceRouteResultsTable_OperStatus;
extern const VnOptionList TraceRouteResultsTable_IPTargetAddressType;
extern const VnOptionList TraceRouteProbeHistoryTable_HistoryHAddrType;
extern const VnOptionList TraceRouteProbeHistoryTable_HistoryStatus;
// The three IPTargetAddressType lists in this group are three objects. They are named for
// PingResultsTable, TraceRouteResultsTable and TraceRouteHopsTable, each a column of its own
// table.
extern const VnOptionList TraceRouteHopsTable_IPTargetAddressType;

// ---- Enterprise model MIBs (1.3.6.1.4.1.32473.11) (EnterpriseModelTables.cpp)

// 1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1, 7 records; Stack1Click
extern const VnSNMPVarDef StackUnitTable[];
// 1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1, 5 records; IPConfig1Click
extern const VnSNMPVarDef IpConfigInterfaceTable[];
// 1.3.6.1.4.1.32473.11.55.1.3.1.1, 3 records; L3DeviceControl1Click
extern const VnSNMPVarDef L3DeviceControl[];
// 1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1, 9 records; L3IPcontrol1Click
extern const VnSNMPVarDef L3IpInterfaceTable[];
// 1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1, 4 records; IPFDBInformation1Click
extern const VnSNMPVarDef L3IpFdbTable[];
// 1.3.6.1.4.1.32473.11.55.1.3.2.4.1, 6 records; IPStaticRoute1Click
extern const VnSNMPVarDef L3IpStaticRouteTable[];
// 1.3.6.1.4.1.32473.11.59.4.3.6.1, 5 records; HostTable1Click
extern const VnSNMPVarDef OspfHostTable[];
// 1.3.6.1.4.1.32473.11.64.1.2, 12 records; DeviceControl1Click
extern const VnSNMPVarDef DeviceControl[];
// 1.3.6.1.4.1.32473.11.64.1.2.1.1, 5 records; DeviceInformation1Click
extern const VnSNMPVarDef DeviceInformation[];
// 1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1, 3 records; PowerInformation1Click
extern const VnSNMPVarDef DevicePowerTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.1.2.3, 1 record; FormCreate, Menu_RMONClick
extern const VnSNMPVarDef RmonStateGate[];
// 1.3.6.1.4.1.32473.11.64.1.2.1.2.3, 1 record; RomState1Click
extern const VnSNMPVarDef RmonState[];
// 1.3.6.1.4.1.32473.11.64.1.2.1.3, 3 records; AlarmControl1Click
extern const VnSNMPVarDef AlarmControl[];
// 1.3.6.1.4.1.32473.11.64.1.2.4.1.1, 6 records; PortInformation1Click
extern const VnSNMPVarDef PortInformationTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.4.2.1, 8 records; PortControl1Click, TPanelForm.SB_Port1DblClick
extern const VnSNMPVarDef PortControlTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.5.1.1, 5 records; LimitedMulticast1Click
extern const VnSNMPVarDef LimitedMulticastTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.6.1.1, 3 records; BandwidthControlTable1Click
extern const VnSNMPVarDef BandwidthControlTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.6.2.1, 3 records; SchedulingTable1Click
extern const VnSNMPVarDef QosSchedulingTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.6.3.1.2, 2 records; N8021pUserPriorityTable1Click
extern const VnSNMPVarDef UserPriorityTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.6.4.1.2, 2 records; N8021pDefaultPriorityTable1Click
extern const VnSNMPVarDef DefaultPriorityTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.7, 3 records; MACBindingManagement1Click
extern const VnSNMPVarDef IpMacBindingManagement[];
// 1.3.6.1.4.1.32473.11.64.1.2.7.1.1.2, 2 records; MACBindingPort1Click
extern const VnSNMPVarDef IpMacBindingPortTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.7.2.1, 6 records; MACBindingInformation1Click
extern const VnSNMPVarDef IpMacBindingTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.7.3.1, 5 records; MACBindingBlocked1Click
extern const VnSNMPVarDef IpMacBindingBlockedTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.8, 3 records; PortTrunkMgmt1Click
extern const VnSNMPVarDef PortTrunkManagement[];
// 1.3.6.1.4.1.32473.11.64.1.2.8.3.1, 7 records; PortTrunk2Click
extern const VnSNMPVarDef PortTrunkTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.9, 4 records; PortMirrorTable1Click
extern const VnSNMPVarDef PortMirror[];
// 1.3.6.1.4.1.32473.11.64.1.2.10, 2 records; IGMPControl1Click
extern const VnSNMPVarDef IgmpControl[];
// 1.3.6.1.4.1.32473.11.64.1.2.10.3.1, 11 records; IGMPControlTable1Click
extern const VnSNMPVarDef IgmpControlTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.10.4.1, 3 records; IGMPQuery1Click
extern const VnSNMPVarDef IgmpQueryTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.10.5.1, 5 records; IGMPInformation1Click
extern const VnSNMPVarDef IgmpInformationTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.10.6.1, 5 records; IGMPMulticastVlan1Click
extern const VnSNMPVarDef IgmpMulticastVlanTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.10.7.1, 5 records; IGMPRouterPortTable1Click
extern const VnSNMPVarDef IgmpRouterPortTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.11, 6 records; DHCPRelayManagement2Click
extern const VnSNMPVarDef DhcpRelayManagement[];
// 1.3.6.1.4.1.32473.11.64.1.2.11.7.1.3, 3 records; Control1Click
extern const VnSNMPVarDef DhcpRelayInterfaceTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.12.1.1, 6 records; StormTrafficControlTable1Click
extern const VnSNMPVarDef StormTrafficControlTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.13.1.1, 2 records; TTrafficSegmentationForm.FormCreate
extern const VnSNMPVarDef TrafficSegmentationTable[];
// 1.3.6.1.4.1.32473.11.64.1.2.14.1.1, 4 records; PortSecurity1Click
extern const VnSNMPVarDef PortSecurityTable[];

// The enterprise model lists follow the same order as the arrays above, table by table. Tables
// with no lists, such as BandwidthControlTable, QosSchedulingTable, UserPriorityTable,
// DefaultPriorityTable and IgmpControl, are simply skipped.
extern const VnOptionList StackUnitTable_ControlMode;
extern const VnOptionList StackUnitTable_CurrentMode;
extern const VnOptionList IpConfigInterfaceTable_Type;
extern const VnOptionList L3DeviceControl_RIPState;
extern const VnOptionList L3DeviceControl_DVMRPState;
extern const VnOptionList L3DeviceControl_PIMDMState;
extern const VnOptionList L3IpInterfaceTable_IPMode;
extern const VnOptionList L3IpInterfaceTable_Secondary;
extern const VnOptionList L3IpInterfaceTable_EntryState;
extern const VnOptionList L3IpInterfaceTable_OperationalState;
extern const VnOptionList L3IpFdbTable_FdbType;
extern const VnOptionList L3IpStaticRouteTable_StaticRouteBackupState;
extern const VnOptionList L3IpStaticRouteTable_StaticRouteStatus;
extern const VnOptionList OspfHostTable_Status;
// DeviceControl has eight lists for its twelve records, more than any other table in this group.
extern const VnOptionList DeviceControl_STPState;
extern const VnOptionList DeviceControl_IGMPSnooping;
extern const VnOptionList DeviceControl_RmonState;
extern const VnOptionList DeviceControl_CleanAllStatisticCounter;
extern const VnOptionList DeviceControl_MACNotifyState;
extern const VnOptionList DeviceControl_AsymVLANState;
extern const VnOptionList DeviceControl_IPMACBindingAllPortState;
extern const VnOptionList DeviceControl_PortSecurityTrapLogState;
extern const VnOptionList DeviceInformation_ConsoleInUse;
extern const VnOptionList DevicePowerTable_SwDevInfoPowerStatus;
// RmonStateGate and RmonState are one-record arrays on the same root. FormCreate and
// Menu_RMONClick build from the first, and RomState1Click builds from the second. Each array has
// its own list object, so a change to the RMON values must be made in both definitions. Neither
// record's options pointer compares equal to the other's list.
extern const VnOptionList RmonStateGate_RmonState;
extern const VnOptionList RmonState_RmonState;
extern const VnOptionList AlarmControl_NewRootAlarm;
extern const VnOptionList AlarmControl_TopologyChangeAlarm;
extern const VnOptionList AlarmControl_LinkChangeAlarm;
extern const VnOptionList PortInformationTable_Type;
extern const VnOptionList PortInformationTable_LinkStatus;
extern const VnOptionList PortInformationTable_NwayStatus;
// These six lists serve PortControlTable. The menu handler and the panel's port double-click both
// build from that one array, so both reach the same list objects.
extern const VnOptionList PortControlTable_AdminState;
extern const VnOptionList PortControlTable_NwayState;
extern const VnOptionList PortControlTable_FlowControlState;
extern const VnOptionList PortControlTable_LockState;
extern const VnOptionList PortControlTable_MACNotifyState;
extern const VnOptionList PortControlTable_MulticastFilter;
extern const VnOptionList LimitedMulticastTable_Access;
extern const VnOptionList LimitedMulticastTable_State;
// The IP-MAC binding lists cover the management scalars, then the port, binding and blocked
// tables. They follow the same root order as the four arrays above.
extern const VnOptionList IpMacBindingManagement_IPMACBindingTrapLogState;
extern const VnOptionList IpMacBindingManagement_IPMACBindingACLMode;
extern const VnOptionList IpMacBindingPortTable_PortState;
extern const VnOptionList IpMacBindingTable_Status;
extern const VnOptionList IpMacBindingTable_Action;
extern const VnOptionList IpMacBindingTable_Mode;
extern const VnOptionList IpMacBindingBlockedTable_BlockedType;
extern const VnOptionList PortTrunkManagement_TrunkAlgorithm;
extern const VnOptionList PortTrunkTable_TrunkType;
extern const VnOptionList PortTrunkTable_TrunkState;
extern const VnOptionList PortMirror_MirrorPortState;
extern const VnOptionList IgmpControlTable_QueryState;
extern const VnOptionList IgmpControlTable_CurrentState;
extern const VnOptionList IgmpControlTable_ControlState;
extern const VnOptionList IgmpMulticastVlanTable_MulticastVLANRowStatus;
extern const VnOptionList DhcpRelayManagement_RelayState;
extern const VnOptionList DhcpRelayManagement_RelayOption82State;
extern const VnOptionList DhcpRelayManagement_RelayOption82Check;
extern const VnOptionList DhcpRelayManagement_RelayOption82Policy;
extern const VnOptionList DhcpRelayInterfaceTable_ControlState;
// Storm control appears again in the common group as PacketStormControlTable. Sharing applies only
// within a group, so that table's lists at the end of the common section are separate objects from
// these.
extern const VnOptionList StormTrafficControlTable_BroadcastStromControl;
extern const VnOptionList StormTrafficControlTable_MulticastStromControl;
extern const VnOptionList StormTrafficControlTable_DestinationLookupFailControl;
extern const VnOptionList PortSecurityTable_SecurityMode;
extern const VnOptionList PortSecurityTable_AdminState;

// ---- Enterprise common MIBs (1.3.6.1.4.1.32473.12) (EnterpriseCommonTables.cpp)

// 1.3.6.1.4.1.32473.12.1.1, 3 records; BasicInfo1Click
extern const VnSNMPVarDef BasicInformation[];
// 1.3.6.1.4.1.32473.12.1.1.2.1, 4 records; MibCapabilities1Click
extern const VnSNMPVarDef MibCapabilitiesTable[];
// 1.3.6.1.4.1.32473.12.1.1.6, 3 records; CPUUtilization1Click
extern const VnSNMPVarDef CpuUtilization[];
// 1.3.6.1.4.1.32473.12.1.2, 2 records; IpProtoConfigClick
extern const VnSNMPVarDef ResetAndConsolePort[];
// 1.3.6.1.4.1.32473.12.1.2.1.1, 10 records; FileTable1Click
extern const VnSNMPVarDef FileTable[];
// 1.3.6.1.4.1.32473.12.1.2.3, 1 record; Reset2Click
extern const VnSNMPVarDef SystemReset[];
// 1.3.6.1.4.1.32473.12.1.2.6, 1 record; SaveChanges1Click
extern const VnSNMPVarDef SaveChanges[];
// 1.3.6.1.4.1.32473.12.1.2.7.1, 6 records; MultiImageInfo1Click
extern const VnSNMPVarDef MultiImageInfoTable[];
// 1.3.6.1.4.1.32473.12.1.3, 3 records; IpProtoConfig1Click
extern const VnSNMPVarDef IpProtocolConfig[];
// 1.3.6.1.4.1.32473.12.1.4.1, 2 records; NotifyMgmtClick
extern const VnSNMPVarDef AgentNotifyManagement[];
// 1.3.6.1.4.1.32473.12.3.1, 2 records; AuthcationControl1Click
extern const VnSNMPVarDef AuthenticationControl[];
// 1.3.6.1.4.1.32473.12.3.2.4.1, 6 records; RadiusServerTable1Click
extern const VnSNMPVarDef RadiusServerTable[];
// 1.3.6.1.4.1.32473.12.3.3.3.1, 15 records; RadiusAuthenticationServerTable1Click
extern const VnSNMPVarDef RadiusAuthenticationServerTable[];
// 1.3.6.1.4.1.32473.12.3.4, 2 records; RadiusAccountingControl1Click
extern const VnSNMPVarDef RadiusAccountingControl[];
// 1.3.6.1.4.1.32473.12.3.4.3.1, 3 records; RadiusAccountingServiceTable1Click
extern const VnSNMPVarDef RadiusAccountingServiceTable[];
// 1.3.6.1.4.1.32473.12.3.5.3.1, 13 records; RadiusAccountingServerTable1Click
extern const VnSNMPVarDef RadiusAccountingServerTable[];
// 1.3.6.1.4.1.32473.12.3.6.1.1, 5 records; MACAuthenticationBaseStateInfo1Click, MACAuthStateTable1Click
extern const VnSNMPVarDef MacAuthStateTable[];
// 1.3.6.1.4.1.32473.12.3.6.2.1, 12 records; MACAuthenticationBaseStateInfo1Click, MACAuthStatsTable1Click
extern const VnSNMPVarDef MacAuthStatsTable[];
// 1.3.6.1.4.1.32473.12.3.6.3.1, 18 records; MACAuthenticationBaseStateInfo1Click, MACAuthDiagTable1Click
extern const VnSNMPVarDef MacAuthDiagTable[];
// 1.3.6.1.4.1.32473.12.3.6.4.1, 9 records; MACAuthenticationBaseStateInfo1Click, MACAuthSessionStatsTable1Click
extern const VnSNMPVarDef MacAuthSessionStatsTable[];
// 1.3.6.1.4.1.32473.12.4.1.1.1.1, 11 records; AggregatorTable1Click
extern const VnSNMPVarDef AggregatorTable[];
// 1.3.6.1.4.1.32473.12.4.1.1.2.1.1, 2 records; PortList1Click
extern const VnSNMPVarDef AggregatorPortListTable[];
// 1.3.6.1.4.1.32473.12.4.1.2.1.1, 24 records; AggregationControl1Click
extern const VnSNMPVarDef AggregationPortTable[];
// 1.3.6.1.4.1.32473.12.4.1.2.2.1, 9 records; AggPortStateTable1Click
extern const VnSNMPVarDef AggregationPortStatsTable[];
// 1.3.6.1.4.1.32473.12.4.1.2.3.1, 13 records; AggPortDebugTable1Click
extern const VnSNMPVarDef AggregationPortDebugTable[];
// 1.3.6.1.4.1.32473.12.5.1.1, 1 record; ZQVControl1Click
extern const VnSNMPVarDef ZqvAdminState[];
// 1.3.6.1.4.1.32473.12.5.2, 4 records; ZQVInfo1Click
extern const VnSNMPVarDef ZqvInformation[];
// 1.3.6.1.4.1.32473.12.5.3.1, 10 records; TLoginMethodListForm.FormCreate
extern const VnSNMPVarDef ZqvLoginMethodListTable[];
// 1.3.6.1.4.1.32473.12.5.4.1, 10 records; TEnableMethodForm.FormCreate
extern const VnSNMPVarDef ZqvEnableMethodListTable[];
// 1.3.6.1.4.1.32473.12.5.7.1, 4 records; ZQVLoginMethod1Click
extern const VnSNMPVarDef ZqvLoginMethod[];
// 1.3.6.1.4.1.32473.12.5.7.2, 4 records; ZQVEnableMethod1Click
extern const VnSNMPVarDef ZqvEnableMethod[];
// 1.3.6.1.4.1.32473.12.5.8, 2 records; AuthenticationParaTable1Click
extern const VnSNMPVarDef ZqvAuthenticationParameters[];
// 1.3.6.1.4.1.32473.12.5.9.1, 18 records; ZQVServerGroupTable1Click
extern const VnSNMPVarDef ZqvServerGroupTable[];
// 1.3.6.1.4.1.32473.12.5.10.1, 7 records; TServerInformationForm.FormCreate
extern const VnSNMPVarDef ZqvServerTable[];
// 1.3.6.1.4.1.32473.12.5.12.1.4, 4 records; TfrmACCServerCtrl.FormCreate
extern const VnSNMPVarDef ZqvServerGroupMemberTable[];
// 1.3.6.1.4.1.32473.12.6.1, 7 records; SSHControl1Click
extern const VnSNMPVarDef SshControl[];
// 1.3.6.1.4.1.32473.12.6.3.1, 10 records; SSHEncryptAlgControl1Click
extern const VnSNMPVarDef SshEncryptAlgorithmControl[];
// 1.3.6.1.4.1.32473.12.6.3.2, 3 records; SSHAuthMethodControl1Click
extern const VnSNMPVarDef SshAuthMethodControl[];
// 1.3.6.1.4.1.32473.12.6.3.3, 2 records; SSHInteAlgControl1Click
extern const VnSNMPVarDef SshIntegrityAlgorithmControl[];
// 1.3.6.1.4.1.32473.12.6.3.5, 2 records; SSHPublicKeyControl1Click
extern const VnSNMPVarDef SshPublicKeyControl[];
// 1.3.6.1.4.1.32473.12.7.1, 3 records; SSLControl1Click
extern const VnSNMPVarDef SslControl[];
// 1.3.6.1.4.1.32473.12.7.2, 5 records; SSLCertificateFile1Click
extern const VnSNMPVarDef SslCertificateFile[];
// 1.3.6.1.4.1.32473.12.8.1.1, 3 records; SingleIPInforamtion1Click
extern const VnSNMPVarDef SingleIpInformation[];
// 1.3.6.1.4.1.32473.12.8.1.2, 4 records; SingleIPControl1Click
extern const VnSNMPVarDef SingleIpControl[];
// 1.3.6.1.4.1.32473.12.8.1.3.1, 10 records; TMSInformationForm.FormCreate
extern const VnSNMPVarDef SingleIpMemberTable[];
// 1.3.6.1.4.1.32473.12.8.1.3.1, 4 records; TMSEditForm.Create
extern const VnSNMPVarDef SingleIpMemberEdit[];
// 1.3.6.1.4.1.32473.12.8.1.4.1, 7 records; SingleIPCaSTable1Click
extern const VnSNMPVarDef SingleIpCandidateTable[];
// 1.3.6.1.4.1.32473.12.8.1.5.1, 8 records; SingleIPGroup1Click
extern const VnSNMPVarDef SingleIpGroupTable[];
// 1.3.6.1.4.1.32473.12.9.1.1.1, 9 records; EthernetTable1Click, TEthernetMaskInformationForm.FormCreate
extern const VnSNMPVarDef AclEthernetMaskTable[];
// 1.3.6.1.4.1.32473.12.9.1.2.1, 20 records; IPTable1Click, TIPMaskInformationForm.FormCreate
extern const VnSNMPVarDef AclIpMaskTable[];
// 1.3.6.1.4.1.32473.12.9.1.3.1, 8 records; PacketCountTable1Click, ACLPacketMaskTable1Click
extern const VnSNMPVarDef AclPacketMaskTable[];
// 1.3.6.1.4.1.32473.12.9.1.4.1, 8 records; IPV61Click
extern const VnSNMPVarDef AclIpv6MaskTable[];
// 1.3.6.1.4.1.32473.12.9.2.1.1, 16 records; EthernetTable1Click, TEthernetInformationRuleForm.FormCreate
extern const VnSNMPVarDef AclEthernetRuleTable[];
// 1.3.6.1.4.1.32473.12.9.2.2.1, 23 records; IPTable1Click, TIPRuleForm.FormCreate
extern const VnSNMPVarDef AclIpRuleTable[];
// 1.3.6.1.4.1.32473.12.9.2.3.1, 16 records; PacketCountTable1Click, TUserDefinedInformationRuleForm.FormCreate
extern const VnSNMPVarDef AclPacketRuleTable[];
// 1.3.6.1.4.1.32473.12.9.2.4.1, 13 records; IPV61Click
extern const VnSNMPVarDef AclIpv6RuleTable[];
// 1.3.6.1.4.1.32473.12.9.3.1, 1 record; CPUFilterControl1Click
extern const VnSNMPVarDef CpuFilterControl[];
// 1.3.6.1.4.1.32473.12.9.4.1.1, 8 records; E1Click
extern const VnSNMPVarDef CpuFilterEthernetMaskTable[];
// 1.3.6.1.4.1.32473.12.9.4.2.1, 19 records; IPTableCPUFilter1Click
extern const VnSNMPVarDef CpuFilterIpMaskTable[];
// 1.3.6.1.4.1.32473.12.9.4.3.1, 7 records; IPPacketConentTable1Click
extern const VnSNMPVarDef CpuFilterPacketMaskTable[];
// 1.3.6.1.4.1.32473.12.9.4.4.1, 7 records; IPV6Table1Click
extern const VnSNMPVarDef CpuFilterIpv6MaskTable[];
// 1.3.6.1.4.1.32473.12.9.5.1.1, 9 records; E1Click
extern const VnSNMPVarDef CpuFilterEthernetRuleTable[];
// 1.3.6.1.4.1.32473.12.9.5.2.1, 16 records; IPTableCPUFilter1Click
extern const VnSNMPVarDef CpuFilterIpRuleTable[];
// 1.3.6.1.4.1.32473.12.9.5.3.1, 9 records; IPPacketConentTable1Click
extern const VnSNMPVarDef CpuFilterPacketRuleTable[];
// 1.3.6.1.4.1.32473.12.9.5.4.1, 8 records; IPV6Table1Click
extern const VnSNMPVarDef CpuFilterIpv6RuleTable[];
// 1.3.6.1.4.1.32473.12.10, 2 records; SystemTime1Click
extern const VnSNMPVarDef SystemTimeInformation[];
// 1.3.6.1.4.1.32473.12.10.10, 4 records; SystemTime1Click
extern const VnSNMPVarDef SystemTime[];
// 1.3.6.1.4.1.32473.12.10.11, 5 records; SNTP1Click
extern const VnSNMPVarDef Sntp[];
// 1.3.6.1.4.1.32473.12.10.12, 6 records; TSummerTimeForm.Create
extern const VnSNMPVarDef SummerTime[];
// 1.3.6.1.4.1.32473.12.11.1, 4 records; TEquipmentBasicInfoForm.FormCreate
extern const VnSNMPVarDef EquipmentBasicInformation[];
// 1.3.6.1.4.1.32473.12.11.1.6.1, 3 records; PowerTable1Click
extern const VnSNMPVarDef PowerTable[];
// 1.3.6.1.4.1.32473.12.11.1.9.4.1, 8 records; UnitTable1Click
extern const VnSNMPVarDef UnitTable[];
// 1.3.6.1.4.1.32473.12.11.1.9.4.1.5, 1 record; TPanelForm.FormCreate
extern const VnSNMPVarDef FrontPanelLedStatus[];
// 1.3.6.1.4.1.32473.12.12.1, 1 record; LogControlState1Click
extern const VnSNMPVarDef SystemLogControlState[];
// 1.3.6.1.4.1.32473.12.12.2.1, 7 records; SystemLogServerTable1Click
extern const VnSNMPVarDef SystemLogServerTable[];
// 1.3.6.1.4.1.32473.12.15.1, 9 records; TSTP.Info_FormCreate
extern const VnSNMPVarDef StpBridgeSettings[];
// 1.3.6.1.4.1.32473.12.15.1, 8 records; TSTP.Info_FormCreate
extern const VnSNMPVarDef StpBridgeSettingsWithoutHelloTime[];
// 1.3.6.1.4.1.32473.12.15.1.1, 1 record; SpanningTreeAlgorithm1Click
extern const VnSNMPVarDef StpAlgorithm[];
// 1.3.6.1.4.1.32473.12.15.1.2, 1 record; Information2Click, TSTP.Info_FormCreate
extern const VnSNMPVarDef StpVersion[];
// 1.3.6.1.4.1.32473.12.15.2, 2 records; ConfigurationIdentification1Click
extern const VnSNMPVarDef MstpConfigurationIdentification[];
// 1.3.6.1.4.1.32473.12.15.2.3.1, 24 records; InstanceInformation1Click
extern const VnSNMPVarDef MstpInstanceTable[];
// 1.3.6.1.4.1.32473.12.15.2.4.1, 12 records; PortStateInformation1Click
extern const VnSNMPVarDef MstpPortTable[];
// 1.3.6.1.4.1.32473.12.15.2.5.1, 7 records; PortMSTPInformation1Click
extern const VnSNMPVarDef MstpPortInstanceTable[];
// 1.3.6.1.4.1.32473.12.19.1.1, 1 record; TarnquilAdminState1Click
extern const VnSNMPVarDef TarnquilAdminState[];
// 1.3.6.1.4.1.32473.12.19.2, 5 records; TarnquilControl1Click
extern const VnSNMPVarDef TarnquilControl[];
// 1.3.6.1.4.1.32473.12.25.1.2, 1 record; PacketStormControl1Click
extern const VnSNMPVarDef PacketStormTrapControl[];
// 1.3.6.1.4.1.32473.12.25.3.1.1, 11 records; PacketStromControlTable1Click
extern const VnSNMPVarDef PacketStormControlTable[];

// BasicInformation_ConsoleInUse here and DeviceInformation_ConsoleInUse in the model group are
// distinct objects. Lists are never shared across groups, even for fields with the same name.
extern const VnOptionList BasicInformation_ProtocolCapability;
extern const VnOptionList BasicInformation_ConsoleInUse;
extern const VnOptionList BasicInformation_FileTransfer;
extern const VnOptionList MibCapabilitiesTable_Type;
// Belongs to the two-record ResetAndConsolePort on root .12.1.2. The one-record SystemReset on
// .12.1.2.3 has no list declared under its own name. If its record describes the same object, the
// heading's rule points it at this earlier list.
extern const VnOptionList ResetAndConsolePort_SystemReset;
extern const VnOptionList ResetAndConsolePort_RS232Port;
extern const VnOptionList FileTable_FileTransferType;
extern const VnOptionList FileTable_FileLoadType;
extern const VnOptionList FileTable_FileControl;
extern const VnOptionList FileTable_FileBIncrement;
extern const VnOptionList SaveChanges_SaveConfig;
extern const VnOptionList IpProtocolConfig_IPGetIPFrom;
extern const VnOptionList IpProtocolConfig_IPAutoconfig;
extern const VnOptionList AgentNotifyManagement_SystemTrapsSeverity;
extern const VnOptionList AgentNotifyManagement_SystemLogsSeverity;
extern const VnOptionList AuthenticationControl_AuthProtocol;
extern const VnOptionList AuthenticationControl_AuthMode;
extern const VnOptionList RadiusServerTable_RADIUSServerIndex;
extern const VnOptionList RadiusServerTable_RADIUSServerStatus;
extern const VnOptionList RadiusAccountingControl_RADIUSAcctSuppressNullUserName;
extern const VnOptionList RadiusAccountingServiceTable_RADIUSAcctServiceIndex;
extern const VnOptionList RadiusAccountingServiceTable_RADIUSAcctServiceMethod;
extern const VnOptionList RadiusAccountingServiceTable_RADIUSAcctServiceMode;
// MacAuthStateTable, MacAuthStatsTable, MacAuthDiagTable and MacAuthSessionStatsTable are all
// opened by MACAuthenticationBaseStateInfo1Click. Only the state and session tables have lists
// named for them.
extern const VnOptionList MacAuthStateTable_AuthPAEState;
extern const VnOptionList MacAuthStateTable_AuthBackendAuthState;
extern const VnOptionList MacAuthStateTable_AuthControlledPortStatus;
extern const VnOptionList MacAuthSessionStatsTable_AuthenticMethod;
extern const VnOptionList MacAuthSessionStatsTable_TerminateCause;
// AggregatorTable and AggregationPortTable each keep an aggregate-or-individual list of their own.
// The two columns belong to different tables and are different objects.
extern const VnOptionList AggregatorTable_AggAggregateOrIndividual;
extern const VnOptionList AggregationPortTable_AggPortAggregateOrIndividual;
extern const VnOptionList AggregationPortDebugTable_AggPortDebugRxState;
extern const VnOptionList AggregationPortDebugTable_AggPortDebugMuxState;
extern const VnOptionList AggregationPortDebugTable_AggPortDebugActorChurnState;
extern const VnOptionList AggregationPortDebugTable_AggPortDebugPartnerChurnState;
extern const VnOptionList ZqvAdminState_AdminState;
// Both the login and the enable method-list tables declare four method-type lists plus a
// row-status list. That makes ten objects for two ten-record tables, one per enumerated column.
extern const VnOptionList ZqvLoginMethodListTable_Method1Type;
extern const VnOptionList ZqvLoginMethodListTable_Method2Type;
extern const VnOptionList ZqvLoginMethodListTable_Method3Type;
extern const VnOptionList ZqvLoginMethodListTable_Method4Type;
extern const VnOptionList ZqvLoginMethodListTable_RowStatus;
extern const VnOptionList ZqvEnableMethodListTable_Method1Type;
extern const VnOptionList ZqvEnableMethodListTable_Method2Type;
extern const VnOptionList ZqvEnableMethodListTable_Method3Type;
extern const VnOptionList ZqvEnableMethodListTable_Method4Type;
extern const VnOptionList ZqvEnableMethodListTable_MethodListRowStatus;
// ZqvServerGroupTable gets one list per auth-protocol column, eight in all, plus its row status.
// That is nine of its 18 records. As IfXTable's true/false columns show, lists built from the same
// pairs array are still separate objects, so each column keeps its own address.
extern const VnOptionList ZqvServerGroupTable_AuthProtocol1;
extern const VnOptionList ZqvServerGroupTable_AuthProtocol2;
extern const VnOptionList ZqvServerGroupTable_AuthProtocol3;
extern const VnOptionList ZqvServerGroupTable_AuthProtocol4;
extern const VnOptionList ZqvServerGroupTable_AuthProtocol5;
extern const VnOptionList ZqvServerGroupTable_AuthProtocol6;
extern const VnOptionList ZqvServerGroupTable_AuthProtocol7;
extern const VnOptionList ZqvServerGroupTable_AuthProtocol8;
extern const VnOptionList ZqvServerGroupTable_RowStatus;
extern const VnOptionList ZqvServerTable_AuthProtocol;
extern const VnOptionList ZqvServerTable_RowStatus;
extern const VnOptionList ZqvServerGroupMemberTable_AuthProtocol;
// Named RowState, not RowStatus like the other row-status lists. Names are kept exactly as
// written, so a lookup by name must use this spelling.
extern const VnOptionList ZqvServerGroupMemberTable_RowState;
extern const VnOptionList SshControl_SSHAdmin;
extern const VnOptionList SshControl_SSHSessionKeyRekeying;
// Ten admin lists for the ten-record SshEncryptAlgorithmControl: one per algorithm, in record
// order.
extern const VnOptionList SshEncryptAlgorithmControl_DESAdmin;
extern const VnOptionList SshEncryptAlgorithmControl_BlowfishAdmin;
extern const VnOptionList SshEncryptAlgorithmControl_AES128Admin;
extern const VnOptionList SshEncryptAlgorithmControl_AES192Admin;
extern const VnOptionList SshEncryptAlgorithmControl_AES256Admin;
extern const VnOptionList SshEncryptAlgorithmControl_ArcfourAdmin;
extern const VnOptionList SshEncryptAlgorithmControl_CAST28Admin;
extern const VnOptionList SshEncryptAlgorithmControl_Twofish128Admin;
extern const VnOptionList SshEncryptAlgorithmControl_Twofish192Admin;
extern const VnOptionList SshEncryptAlgorithmControl_Twofish256Admin;
// The auth-method, integrity and public-key tables each declare as many lists as they have
// records: three, two and two.
extern const VnOptionList SshAuthMethodControl_PasswordAdmin;
extern const VnOptionList SshAuthMethodControl_PublicKeyAdmin;
extern const VnOptionList SshAuthMethodControl_HostKeyAdmin;
extern const VnOptionList SshIntegrityAlgorithmControl_SHA1Admin;
extern const VnOptionList SshIntegrityAlgorithmControl_MD5Admin;
extern const VnOptionList SshPublicKeyControl_RSAAdmin;
extern const VnOptionList SshPublicKeyControl_DSAAdmin;
extern const VnOptionList SslControl_StatusAdmin;
extern const VnOptionList SslCertificateFile_CertificateFileControl;
extern const VnOptionList SslCertificateFile_CertificateFileShowSatus;
// SingleIpMemberTable and SingleIpMemberEdit share the root 1.3.6.1.4.1.32473.12.8.1.3.1, but only
// SingleIpMemberTable has a list named for it.
extern const VnOptionList SingleIpControl_Admin;
extern const VnOptionList SingleIpControl_RoleState;
extern const VnOptionList SingleIpMemberTable_RowStatus;
// The ACL mask and rule tables come in four kinds: Ethernet, IP, packet and IPv6. Each table
// declares its own row-status and owner lists, even where the field names repeat from table to
// table.
extern const VnOptionList AclEthernetMaskTable_UseVLAN;
extern const VnOptionList AclEthernetMaskTable_MACAddressMaskState;
extern const VnOptionList AclEthernetMaskTable_Use8021p;
extern const VnOptionList AclEthernetMaskTable_UseEthernetType;
extern const VnOptionList AclEthernetMaskTable_RowStatus;
extern const VnOptionList AclEthernetMaskTable_Owner;
extern const VnOptionList AclIpMaskTable_UseVLAN;
extern const VnOptionList AclIpMaskTable_IPAddressMaskState;
extern const VnOptionList AclIpMaskTable_UseDSCP;
extern const VnOptionList AclIpMaskTable_UseProtoType;
extern const VnOptionList AclIpMaskTable_ICMPOption;
extern const VnOptionList AclIpMaskTable_IGMPOption;
extern const VnOptionList AclIpMaskTable_TCPOption;
extern const VnOptionList AclIpMaskTable_UDPOption;
extern const VnOptionList AclIpMaskTable_TCPFlagBit;
extern const VnOptionList AclIpMaskTable_ProtoIDOption;
extern const VnOptionList AclIpMaskTable_RowStatus;
extern const VnOptionList AclIpMaskTable_Owner;
extern const VnOptionList AclPacketMaskTable_MaskRowStatus;
extern const VnOptionList AclPacketMaskTable_MaskOwner;
extern const VnOptionList AclIpv6MaskTable_MaskClass;
extern const VnOptionList AclIpv6MaskTable_MaskFlowLabel;
extern const VnOptionList AclIpv6MaskTable_IPAddressMaskState;
extern const VnOptionList AclIpv6MaskTable_MaskRowStatus;
extern const VnOptionList AclIpv6MaskTable_MaskOwner;
extern const VnOptionList AclEthernetRuleTable_RuleEnablePriority;
extern const VnOptionList AclEthernetRuleTable_RuleReplacePriority;
extern const VnOptionList AclEthernetRuleTable_RuleEnableReplaceDSCP;
extern const VnOptionList AclEthernetRuleTable_RulePermit;
extern const VnOptionList AclEthernetRuleTable_RuleRowStatus;
extern const VnOptionList AclEthernetRuleTable_RuleOwner;
extern const VnOptionList AclIpRuleTable_RuleProtocol;
extern const VnOptionList AclIpRuleTable_RuleEnablePriority;
extern const VnOptionList AclIpRuleTable_RuleReplacePriority;
extern const VnOptionList AclIpRuleTable_RuleEnableReplaceDSCP;
extern const VnOptionList AclIpRuleTable_RulePermit;
extern const VnOptionList AclIpRuleTable_RuleRowStatus;
extern const VnOptionList AclIpRuleTable_RuleOwner;
extern const VnOptionList AclPacketRuleTable_RuleEnablePriority;
extern const VnOptionList AclPacketRuleTable_RuleReplacePriority;
extern const VnOptionList AclPacketRuleTable_RuleEnableReplaceDSCP;
extern const VnOptionList AclPacketRuleTable_RulePermit;
extern const VnOptionList AclPacketRuleTable_RuleRowStatus;
extern const VnOptionList AclPacketRuleTable_RuleOwner;
extern const VnOptionList AclIpv6RuleTable_RuleEnablePriority;
extern const VnOptionList AclIpv6RuleTable_RuleReplacePriority;
extern const VnOptionList AclIpv6RuleTable_RulePermit;
extern const VnOptionList AclIpv6RuleTable_RuleRowStatus;
extern const VnOptionList AclIpv6RuleTable_RuleOwner;
// The CPU-filter lists repeat many ACL field names but declare no owner lists. Each belongs to its
// own table, so none is shared with the ACL lists above.
extern const VnOptionList CpuFilterControl_InterfacefilterState;
extern const VnOptionList CpuFilterEthernetMaskTable_UseVLAN;
extern const VnOptionList CpuFilterEthernetMaskTable_MACAddressMaskState;
extern const VnOptionList CpuFilterEthernetMaskTable_Use8021p;
extern const VnOptionList CpuFilterEthernetMaskTable_UseEthernetType;
extern const VnOptionList CpuFilterEthernetMaskTable_RowStatus;
extern const VnOptionList CpuFilterIpMaskTable_UseVLAN;
extern const VnOptionList CpuFilterIpMaskTable_IPAddressMaskState;
extern const VnOptionList CpuFilterIpMaskTable_UseDSCP;
extern const VnOptionList CpuFilterIpMaskTable_UseProtoType;
extern const VnOptionList CpuFilterIpMaskTable_ICMPOption;
extern const VnOptionList CpuFilterIpMaskTable_IGMPOption;
extern const VnOptionList CpuFilterIpMaskTable_TCPOption;
extern const VnOptionList CpuFilterIpMaskTable_UDPOption;
extern const VnOptionList CpuFilterIpMaskTable_TCPFlagBit;
extern const VnOptionList CpuFilterIpMaskTable_ProtoIDOption;
extern const VnOptionList CpuFilterIpMaskTable_RowStatus;
extern const VnOptionList CpuFilterPacketMaskTable_MaskRowStatus;
extern const VnOptionList CpuFilterIpv6MaskTable_MaskClass;
extern const VnOptionList CpuFilterIpv6MaskTable_MaskFlowLabel;
extern const VnOptionList CpuFilterIpv6MaskTable_IPAddressMaskState;
extern const VnOptionList CpuFilterIpv6MaskTable_MaskRowStatus;
extern const VnOptionList CpuFilterEthernetRuleTable_RulePermit;
extern const VnOptionList CpuFilterEthernetRuleTable_RuleRowStatus;
extern const VnOptionList CpuFilterIpRuleTable_RuleProtocol;
extern const VnOptionList CpuFilterIpRuleTable_RulePermit;
extern const VnOptionList CpuFilterIpRuleTable_RuleRowStatus;
extern const VnOptionList CpuFilterPacketRuleTable_RulePermit;
extern const VnOptionList CpuFilterPacketRuleTable_RuleRowStatus;
extern const VnOptionList CpuFilterIpv6RuleTable_RulePermit;
extern const VnOptionList CpuFilterIpv6RuleTable_RuleRowStatus;
extern const VnOptionList SystemTimeInformation_ClockLostOnReboot;
extern const VnOptionList Sntp_SNTPState;
extern const VnOptionList Sntp_SNTPTimeSource;
// Named for the six-record SummerTime table. The months, weekdays and weeks lists for the same
// dialog are declared at the end, under names that match no table.
extern const VnOptionList SummerTime_SummerTimeStatus;
extern const VnOptionList SummerTime_SummerTimeOffset;
extern const VnOptionList EquipmentBasicInformation_EquipmentCapacity;
extern const VnOptionList PowerTable_PowerStatus;
// UnitTable's mode lists are separate from StackUnitTable's mode lists in the model group, because
// sharing stays within a group.
extern const VnOptionList UnitTable_CtrlMode;
extern const VnOptionList UnitTable_CurrentMode;
extern const VnOptionList SystemLogControlState_SystemLogControlState;
extern const VnOptionList SystemLogServerTable_SystemLogServerFacility;
extern const VnOptionList SystemLogServerTable_SystemLogServerSeverity;
extern const VnOptionList SystemLogServerTable_SystemLogServerState;
extern const VnOptionList SystemLogServerTable_SystemLogServerRowStatus;
// StpBridgeSettings and the eight-record StpBridgeSettingsWithoutHelloTime share root .12.15.1.
// Only the nine-record array has lists named for it.
extern const VnOptionList StpBridgeSettings_MSTPSTPVersion;
extern const VnOptionList StpBridgeSettings_MSTPSTPForwardBPDU;
extern const VnOptionList StpBridgeSettings_MSTPSTPLBD;
extern const VnOptionList StpAlgorithm_SpanningTreeAlgorithm;
extern const VnOptionList MstpInstanceTable_Type;
extern const VnOptionList MstpInstanceTable_Status;
extern const VnOptionList MstpInstanceTable_RowStatus;
// Eight lists serve the twelve-record MstpPortTable, one per enumerated column in record order.
extern const VnOptionList MstpPortTable_MSTPPortEnable;
extern const VnOptionList MstpPortTable_MSTPPortMigration;
extern const VnOptionList MstpPortTable_MSTPPortAdminEdgePort;
extern const VnOptionList MstpPortTable_MSTPPortOperateEdgePort;
extern const VnOptionList MstpPortTable_MSTPPortAdminP2P;
extern const VnOptionList MstpPortTable_MSTPPortOperateP2P;
extern const VnOptionList MstpPortTable_MSTPPortForwardingBPDU;
extern const VnOptionList MstpPortTable_MSTPPortLBD;
extern const VnOptionList MstpPortInstanceTable_Status;
extern const VnOptionList MstpPortInstanceTable_Role;
extern const VnOptionList TarnquilAdminState_TarnquilAdminState;
extern const VnOptionList TarnquilControl_AlarmAdminState;
extern const VnOptionList TarnquilControl_CurrentStatus;
extern const VnOptionList PacketStormTrapControl_PacketStormTrapControl;
extern const VnOptionList PacketStormControlTable_BroadcastStatus;
extern const VnOptionList PacketStormControlTable_MulticastStatus;
extern const VnOptionList PacketStormControlTable_DestinationLoopbackFailStatus;
extern const VnOptionList PacketStormControlTable_ActionStatus;
extern const VnOptionList PacketStormControlTable_ShutdownForever;

// ---- SNMP framework, target, notification, USM, VACM and community MIBs (1.3.6.1.6.3) (SnmpFrameworkTables.cpp)

// 1.3.6.1.6.3.10.2.1, 4 records; snmpEngine1Click
extern const VnSNMPVarDef SnmpEngine[];
// 1.3.6.1.6.3.11.2.1, 3 records; MessageProcessingandDispatching1Click
extern const VnSNMPVarDef SnmpMpdStatistics[];
// 1.3.6.1.6.3.12.1, 3 records; GeneralInformation1Click
extern const VnSNMPVarDef SnmpTargetGeneral[];
// 1.3.6.1.6.3.12.1.2.1, 9 records; CommunityTargetAddressTableClick
extern const VnSNMPVarDef SnmpTargetAddressTable[];
// 1.3.6.1.6.3.12.1.3.1, 7 records; TargetParameters1Click
extern const VnSNMPVarDef SnmpTargetParamsTable[];
// 1.3.6.1.6.3.13.1.1.1, 5 records; NotifyTable1Click
extern const VnSNMPVarDef SnmpNotifyTable[];
// 1.3.6.1.6.3.13.1.2.1, 4 records; NotifyFilterProfileTale1Click
extern const VnSNMPVarDef SnmpNotifyFilterProfileTable[];
// 1.3.6.1.6.3.13.1.3.1, 6 records; NotifyFilterEntryTable1Click
extern const VnSNMPVarDef SnmpNotifyFilterTable[];
// 1.3.6.1.6.3.15.1.1, 6 records; Statistics2Click
extern const VnSNMPVarDef UsmStatistics[];
// 1.3.6.1.6.3.15.1.2.2.1, 13 records; UserTable1Click
extern const VnSNMPVarDef UsmUserTable[];
// 1.3.6.1.6.3.16.1.2.1, 5 records; SecurityTable1Click
extern const VnSNMPVarDef VacmSecurityToGroupTable[];
// 1.3.6.1.6.3.16.1.4.1, 10 records; AccessTable1Click
extern const VnSNMPVarDef VacmAccessTable[];
// 1.3.6.1.6.3.16.1.5.2.1, 6 records; ViewTable1Click
extern const VnSNMPVarDef VacmViewTreeFamilyTable[];
// 1.3.6.1.6.3.18.1.1.1, 8 records; CommunityStringTable1Click
extern const VnSNMPVarDef SnmpCommunityTable[];
// 1.3.6.1.6.3.18.1.2.1, 3 records; TargetAddressTable1Click
extern const VnSNMPVarDef SnmpTargetAddrExtTable[];

// Storage-type and row-status lists repeat table by table, each a separate object for a different
// MIB column. SnmpEngine, SnmpMpdStatistics, SnmpTargetGeneral, UsmStatistics and
// SnmpTargetAddrExtTable declare no lists.
extern const VnOptionList SnmpTargetAddressTable_TargetAddressStorageType;
extern const VnOptionList SnmpTargetAddressTable_TargetAddressRowStatus;
extern const VnOptionList SnmpTargetParamsTable_TargetParamsSecurityLevel;
extern const VnOptionList SnmpTargetParamsTable_TargetParamsStorageType;
extern const VnOptionList SnmpTargetParamsTable_TargetParamsRowStatus;
extern const VnOptionList SnmpNotifyTable_Type;
extern const VnOptionList SnmpNotifyTable_StorageType;
extern const VnOptionList SnmpNotifyTable_RowStatus;
extern const VnOptionList SnmpNotifyFilterProfileTable_NotifyFilterProfileStorType;
extern const VnOptionList SnmpNotifyFilterProfileTable_NotifyFilterProfileRowStatus;
extern const VnOptionList SnmpNotifyFilterTable_NotifyFilterType;
extern const VnOptionList SnmpNotifyFilterTable_NotifyFilterStorageType;
extern const VnOptionList SnmpNotifyFilterTable_NotifyFilterRowStatus;
extern const VnOptionList UsmUserTable_AuthenticationProtocol;
extern const VnOptionList UsmUserTable_PrivacyProtocol;
extern const VnOptionList UsmUserTable_StorageType;
extern const VnOptionList UsmUserTable_Status;
extern const VnOptionList VacmSecurityToGroupTable_SecurityGroupStorageType;
extern const VnOptionList VacmSecurityToGroupTable_SecurityGroupStatus;
extern const VnOptionList VacmAccessTable_AccessSecurityLevel;
extern const VnOptionList VacmAccessTable_AccessContextMatch;
extern const VnOptionList VacmAccessTable_AccessStorageType;
extern const VnOptionList VacmAccessTable_AccessStatus;
extern const VnOptionList VacmViewTreeFamilyTable_VACMViewTreeFamilyType;
extern const VnOptionList VacmViewTreeFamilyTable_VACMViewTreeFamilyStorageType;
extern const VnOptionList VacmViewTreeFamilyTable_VACMViewTreeFamilyStatus;
extern const VnOptionList SnmpCommunityTable_StorageType;
// The last list named for a table. The module-wide lists that follow belong to the catalogue's
// Module group.
extern const VnOptionList SnmpCommunityTable_Status;

// ---- Module-wide lists (ModuleLists.cpp)

// Names of the value type codes ("integer", "guage", ...).
extern const VnOptionList TypeNames;
// Names of the var-list kinds ("SVT_SV", "MVT_SV", "MVT_FMV", "MVT_UMV").
extern const VnOptionList KindNames;
// Names of the access flag values ("notaccess", "readonly", ...).
extern const VnOptionList AccessNames;
// One-port bit maps of the 26 ports: "80000000000000" "Port 1" ... "00000040000000" "Port 26".
extern const VnOptionList PortBitmaps;

// ---- Summer-time dialog lists (EnterpriseCommonTables.cpp)

extern const VnOptionList SummerTimeMonths;
// Named for no table. A list like this is only reachable through a record's options pointer if
// some record takes its address. The catalogue's referenced flag records whether one does.
extern const VnOptionList SummerTimeWeekdays;
// Defined in EnterpriseCommonTables.cpp, so it is constructed as part of that file's static
// initialisation. Code run from another file's static initialisers cannot rely on it already being
// built, though taking its address is fine.
extern const VnOptionList SummerTimeWeeks;

}  // namespace VnMib
