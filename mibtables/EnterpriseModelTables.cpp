// Descriptor tables and option lists of the enterprise model MIBs (1.3.6.1.4.1.32473.11).
//
// The option lists are static objects: they are constructed before main in
// the order they are defined here and destroyed in reverse order at exit.
// The tables themselves are constant-initialised and refer to the lists by
// address only.

#include "MibTables.h"
#include "MibTableDefs.h"

namespace {

// Value/label pairs, one array per distinct enumeration of this group.
constexpr VnIntOption kAutoStandAloneMasterSlave[] = {
    {2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"}, {0, nullptr},
};
// The pair {0, nullptr} closes every array in this group, and its null label, not its value, marks
// the end, because several arrays below use 0 as a real value. Values need not start at 1 or be
// contiguous: this array holds only 6 and 28, so 7 has no pair in it. It backs the Type record of
// IpConfigInterfaceTable, which is flagged read-only.
constexpr VnIntOption kEthernetCsmacdSlip[] = {{6, "ethernet-csmacd"}, {28, "slip"}, {0, nullptr}};
// This is the most shared enumeration here: 2 is "disabled" and 3 is "enabled". Many option lists
// below are built from this one array, so editing it changes the labels of every such record
// across the device, port, alarm, mirror, IGMP, DHCP relay and storm tables at once.
// kEnableDisable reuses 2 and 3 with swapped meanings, so choose the array by the record's
// numbering, not by the wording of its labels.
constexpr VnIntOption kDisabledEnabled[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// It holds three address modes numbered 2 to 4 and has no pair for 1. Only the IP Mode record of
// L3IpInterfaceTable uses it.
constexpr VnIntOption kManualBootpDhcp[] = {{2, "manual"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
// Here 1 means "true" and 2 means "false", unlike the 2/3 numbering of most two-state arrays in
// this group. Only the Secondary record of L3IpInterfaceTable uses it.
constexpr VnIntOption kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// It holds three row-control values, 1, 4 and 6, with gaps between them, so a pair's position is
// not its value. For example, "createAndGo" has value 4 but is the second pair (index 1), so a
// lookup must compare the value field rather than index the array. Four lists use it: the entry or
// row status records of L3IpInterfaceTable, OspfHostTable, IpMacBindingTable and
// IgmpMulticastVlanTable.
constexpr VnIntOption kRowStatus[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr},
};
// Value 2 is "up" and 3 is "down". It backs the read-only Operational State record, while the
// writable Entry State beside it uses kRowStatus.
constexpr VnIntOption kUpDown[] = {{2, "up"}, {3, "down"}, {0, nullptr}};
// Value 2 is "static" and 3 is "dynamic". It backs the read-only Fdb Type column of L3IpFdbTable.
constexpr VnIntOption kStaticDynamic[] = {{2, "static"}, {3, "dynamic"}, {0, nullptr}};
// The first pair uses value 0 for "primary", the same value as the terminator, so only the null
// label tells this entry apart from the end marker. Its list is attached to Static Route Backup
// State, which L3IpStaticRouteTable flags as a Key record together with the destination and mask.
constexpr VnIntOption kPrimaryBackup[] = {{0, "primary"}, {1, "backup"}, {0, nullptr}};
// Value 2 is "invalid" and 3 is "valid". Two lists use it: the static route status record and the
// control state of DhcpRelayInterfaceTable.
constexpr VnIntOption kInvalidValid[] = {{2, "invalid"}, {3, "valid"}, {0, nullptr}};
// This array starts at 1, with 1 "normal" and 2 "active". Only the Clean All Statistic Counter
// record of DeviceControl uses it.
constexpr VnIntOption kNormalActive[] = {{1, "normal"}, {2, "active"}, {0, nullptr}};
// Value 1 is "other", and 2 and 3 are "enable" and "disable". So 2 means enable here, while in
// kDisabledEnabled it means disabled. The single option list built from this array is shared by
// two tables.
constexpr VnIntOption kOtherEnableDisable[] = {
    {1, "other"}, {2, "enable"}, {3, "disable"}, {0, nullptr},
};
// Here 2 is "enable" and 3 is "disable", the reverse of kDisabledEnabled, where 2 is "disabled".
// So a value of 3 reads as "disable" under this array but as "enabled" under that one. It backs
// the IP MAC binding trap log, ACL mode and port state records and both port security state
// records.
constexpr VnIntOption kEnableDisable[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
// Value 2 is "in-use" and 3 is "not-in-use". It is attached only to the read-only Console In Use
// record of DeviceInformation.
constexpr VnIntOption kInUseNotInUse[] = {{2, "in-use"}, {3, "not-in-use"}, {0, nullptr}};
// It has six contiguous power status values, 1 to 6. It is attached to the read-only
// swDevInfoPowerStatus column of DevicePowerTable, whose power unit index is the key.
constexpr VnIntOption kSwDevInfoPowerStatusValues[] = {
    {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"}, {4, "fail"}, {5, "connect"},
    {6, "disconnect"}, {0, nullptr},
};
// It has eleven contiguous port type values, 1 to 11, with "none" last at 11; a new type must
// still be placed before the terminator. It backs the read-only Type column of
// PortInformationTable; the Module Type record of that table has no list.
constexpr VnIntOption kTypeValues[] = {
    {1, "portType-100Base-TX"}, {2, "portType-100Base-FX"}, {3, "portType-100Base-FL"},
    {4, "portType-1000Base-TX"}, {5, "portType-1000Base-SX"}, {6, "portType-1000Base-LX"},
    {7, "portType-1000Base-SX-GBIC"}, {8, "portType-1000Base-LX-GBIC"},
    {9, "portType-1000Base-TX-GBIC"}, {10, "portType-1000Base-1394"}, {11, "none"}, {0, nullptr},
};
// It holds link status values 1 to 3, where 1 is "other". It is attached to the read-only Link
// Status column of PortInformationTable.
constexpr VnIntOption kOtherLinkPassLinkFail[] = {
    {1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {0, nullptr},
};
// It has eight contiguous values, 1 to 8, for the read-only Nway Status column. Unlike
// kNwayStateValues, it has a pair for 1 ("other"), and its 2 is "auto" rather than "nway-enabled".
constexpr VnIntOption kNwayStatusValues[] = {
    {1, "other"}, {2, "auto"}, {3, "half-10Mbps"}, {4, "full-10Mbps"}, {5, "half-100Mbps"},
    {6, "full-100Mbps"}, {7, "half-1Gigabps"}, {8, "full-1Gigabps"}, {0, nullptr},
};
// It has seven values, 2 to 8, with no 1, for the writable Nway State column. From 3 up, each
// value pairs a speed with a duplex mode in the same order as kNwayStatusValues. For example, 6 is
// "nway-disabled-100Mbps-Full" here and "full-100Mbps" there.
constexpr VnIntOption kNwayStateValues[] = {
    {2, "nway-enabled"}, {3, "nway-disabled-10Mbps-Half"}, {4, "nway-disabled-10Mbps-Full"},
    {5, "nway-disabled-100Mbps-Half"}, {6, "nway-disabled-100Mbps-Full"},
    {7, "nway-disabled-1Gigabps-Half"}, {8, "nway-disabled-1Gigabps-Full"}, {0, nullptr},
};
// It is kDisabledEnabled with an extra pair, 1 "other". Only the port-level MAC Notify State uses
// it; the device-level MAC Notify State uses kDisabledEnabled, so only the port-level record has a
// label for 1.
constexpr VnIntOption kOtherDisabledEnabled[] = {
    {1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr},
};
// It has three multicast forwarding choices, 1 to 3, and backs the writable Multicast filter
// column of PortControlTable.
constexpr VnIntOption kMulticastFilterValues[] = {
    {1, "forward-all-groups"}, {2, "forward-unregistered-groups"},
    {3, "filter-unregistered-groups"}, {0, nullptr},
};
// Value 1 is "none", 2 is "permit" and 3 is "deny". It is used by the Access column of
// LimitedMulticastTable, whose key is the port index.
constexpr VnIntOption kNonePermitDeny[] = {{1, "none"}, {2, "permit"}, {3, "deny"}, {0, nullptr}};
// Like kPrimaryBackup, it starts at 0 ("inactive"), so again only the null label ends the list. It
// backs the read-only Action column of IpMacBindingTable.
constexpr VnIntOption kInactiveActive[] = {{0, "inactive"}, {1, "active"}, {0, nullptr}};
// This array is also 0-based, with 0 "arp" and 1 "acl". It backs the writable Mode column of
// IpMacBindingTable.
constexpr VnIntOption kArpAcl[] = {{0, "arp"}, {1, "acl"}, {0, nullptr}};
// It has only the values 2 and 3, "blockByAddrBind" and "delete". It is used by the writable
// Blocked Type column, whose rows are keyed by blocked VID and MAC.
constexpr VnIntOption kBlockByAddrBindDelete[] = {
    {2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr},
};
// It has six choices, 2 to 7: three on MAC addresses, then three on IP addresses, each group
// ordered source, destination, both. It is used by the Trunk Algorithm record of
// PortTrunkManagement.
constexpr VnIntOption kTrunkAlgorithmValues[] = {
    {2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}, {5, "ip-source"},
    {6, "ip-destination"}, {7, "ip-source-dest"}, {0, nullptr},
};
// Value 2 is "static" and 3 is "lacp". It backs the writable Trunk Type column of PortTrunkTable.
constexpr VnIntOption kStaticLacp[] = {{2, "static"}, {3, "lacp"}, {0, nullptr}};
// It mixes state and row-control values: 1 "enable" and 2 "disable", then 4 "createAndGo" and 6
// "destroy" with the same numbers as kRowStatus. Values 3 and 5 have no pair. It is used by the
// Trunk State column.
constexpr VnIntOption kEnableDisableCreateAndGoDestroy[] = {
    {1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr},
};
// Value 2 is "querier" and 3 is "non-querier". It backs the read-only Current State column of
// IgmpControlTable.
constexpr VnIntOption kQuerierNonQuerier[] = {{2, "querier"}, {3, "non-querier"}, {0, nullptr}};
// It has the same numbering as kDisabledEnabled, with 2 off and 3 on, but different label words.
// Only the Control State column of IgmpControlTable uses it, so that column alone reads "disable"
// or "enable".
constexpr VnIntOption kDisableEnable[] = {{2, "disable"}, {3, "enable"}, {0, nullptr}};
// It has three option 82 policies, 1 to 3, for the Relay Option 82 Policy record of
// DhcpRelayManagement.
constexpr VnIntOption kReplaceDropKeep[] = {{1, "replace"}, {2, "drop"}, {3, "keep"}, {0, nullptr}};
// It has three aging policies, 2 to 4, for the Security Mode column of PortSecurityTable. There is
// no pair for 1.
constexpr VnIntOption kPermanentDeleteOnTimeoutDeleteOnReset[] = {
    {2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {0, nullptr},
};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList StackUnitTable_ControlMode(kAutoStandAloneMasterSlave);
// This is a second option list over the same array as StackUnitTable_ControlMode. Control Mode is
// writable while Current Mode is read-only, and each record points at its own list object.
const VnOptionList StackUnitTable_CurrentMode(kAutoStandAloneMasterSlave);
// It wraps the two-value kEthernetCsmacdSlip array for the single enumerated record of
// IpConfigInterfaceTable.
const VnOptionList IpConfigInterfaceTable_Type(kEthernetCsmacdSlip);
// It is the first of three L3DeviceControl lists. The RIP, DVMRP and PIMDM states each get their
// own object even though all three wrap kDisabledEnabled, so each record holds a distinct list
// address.
const VnOptionList L3DeviceControl_RIPState(kDisabledEnabled);
const VnOptionList L3DeviceControl_DVMRPState(kDisabledEnabled);
const VnOptionList L3DeviceControl_PIMDMState(kDisabledEnabled);
// The next four lists follow the record order of L3IpInterfaceTable: IP Mode, Secondary, Entry
// State and Operational State.
const VnOptionList L3IpInterfaceTable_IPMode(kManualBootpDhcp);
const VnOptionList L3IpInterfaceTable_Secondary(kTrueFalse);
// This list is built from kRowStatus, like OspfHostTable_Status, IpMacBindingTable_Status and
// IgmpMulticastVlanTable_MulticastVLANRowStatus, so editing kRowStatus changes all four together.
const VnOptionList L3IpInterfaceTable_EntryState(kRowStatus);
const VnOptionList L3IpInterfaceTable_OperationalState(kUpDown);
const VnOptionList L3IpFdbTable_FdbType(kStaticDynamic);
// It is attached to a Key record, so one key column of L3IpStaticRouteTable carries labels, and
// its 0 value is a real entry ("primary").
const VnOptionList L3IpStaticRouteTable_StaticRouteBackupState(kPrimaryBackup);
// Status of L3IpStaticRouteTable uses kInvalidValid, while OspfHostTable_Status just below uses
// kRowStatus, so route rows and host rows have different label sets.
const VnOptionList L3IpStaticRouteTable_StaticRouteStatus(kInvalidValid);
// It serves the Status column of OspfHostTable. The address and type-of-service columns of that
// table are flagged Read rather than Key.
const VnOptionList OspfHostTable_Status(kRowStatus);
// The DeviceControl lists follow that table's record order. Its OIDs jump from .3 to .8, and the
// last two records sit under other branches (.7.4 and .14.2).
const VnOptionList DeviceControl_STPState(kDisabledEnabled);
const VnOptionList DeviceControl_IGMPSnooping(kDisabledEnabled);
// Rmon State at ...64.1.2.1.2.3 appears in three tables: DeviceControl, RmonStateGate and
// RmonState. Each has its own list here over kDisabledEnabled, so pointing one of them at another
// array leaves the other two unchanged.
const VnOptionList DeviceControl_RmonState(kDisabledEnabled);
// It is the only list built from kNormalActive.
const VnOptionList DeviceControl_CleanAllStatisticCounter(kNormalActive);
const VnOptionList DeviceControl_MACNotifyState(kDisabledEnabled);
const VnOptionList DeviceControl_AsymVLANState(kDisabledEnabled);
// Although it is named after DeviceControl, IpMacBindingManagement also references this list from
// its first record, which has the same OID, ...64.1.2.7.4. So both tables share one list object,
// unlike the Rmon State records, which each get their own.
const VnOptionList DeviceControl_IPMACBindingAllPortState(kOtherEnableDisable);
// This list and PortSecurityTable_AdminState both use kEnableDisable, so 2 means enable for both
// port security records.
const VnOptionList DeviceControl_PortSecurityTrapLogState(kEnableDisable);
// It is the only enumerated record of DeviceInformation and is read-only.
const VnOptionList DeviceInformation_ConsoleInUse(kInUseNotInUse);
// It is the only list of DevicePowerTable.
const VnOptionList DevicePowerTable_SwDevInfoPowerStatus(kSwDevInfoPowerStatusValues);
// It backs the one record of RmonStateGate, whose OID is the same as that of RmonState and the
// third DeviceControl record.
const VnOptionList RmonStateGate_RmonState(kDisabledEnabled);
// It backs the one record of RmonState; see DeviceControl_RmonState for the three-way overlap.
const VnOptionList RmonState_RmonState(kDisabledEnabled);
// The three AlarmControl lists, for new root, topology change and link change, all wrap
// kDisabledEnabled and are all writable.
const VnOptionList AlarmControl_NewRootAlarm(kDisabledEnabled);
const VnOptionList AlarmControl_TopologyChangeAlarm(kDisabledEnabled);
const VnOptionList AlarmControl_LinkChangeAlarm(kDisabledEnabled);
// The next three lists serve the read-only Type, Link Status and Nway Status columns of
// PortInformationTable.
const VnOptionList PortInformationTable_Type(kTypeValues);
const VnOptionList PortInformationTable_LinkStatus(kOtherLinkPassLinkFail);
const VnOptionList PortInformationTable_NwayStatus(kNwayStatusValues);
// The six PortControlTable lists follow its columns 3 to 8; columns 1 and 2, the key port index
// and unit index, have none.
const VnOptionList PortControlTable_AdminState(kDisabledEnabled);
// The writable counterpart of PortInformationTable_NwayStatus, over a different array whose
// numbering starts at 2.
const VnOptionList PortControlTable_NwayState(kNwayStateValues);
const VnOptionList PortControlTable_FlowControlState(kDisabledEnabled);
const VnOptionList PortControlTable_LockState(kDisabledEnabled);
// This is the only list built from kOtherDisabledEnabled.
const VnOptionList PortControlTable_MACNotifyState(kOtherDisabledEnabled);
const VnOptionList PortControlTable_MulticastFilter(kMulticastFilterValues);
// The Access and State columns of LimitedMulticastTable use different arrays: kNonePermitDeny and
// kDisabledEnabled.
const VnOptionList LimitedMulticastTable_Access(kNonePermitDeny);
const VnOptionList LimitedMulticastTable_State(kDisabledEnabled);
// The next three lists all wrap kEnableDisable, where 2 is "enable".
const VnOptionList IpMacBindingManagement_IPMACBindingTrapLogState(kEnableDisable);
const VnOptionList IpMacBindingManagement_IPMACBindingACLMode(kEnableDisable);
const VnOptionList IpMacBindingPortTable_PortState(kEnableDisable);
// The next three lists serve IpMacBindingTable, keyed by IP address. Status uses the gapped
// kRowStatus numbering, while Action and Mode use 0-based arrays.
const VnOptionList IpMacBindingTable_Status(kRowStatus);
const VnOptionList IpMacBindingTable_Action(kInactiveActive);
const VnOptionList IpMacBindingTable_Mode(kArpAcl);
// It is the only enumerated column of IpMacBindingBlockedTable.
const VnOptionList IpMacBindingBlockedTable_BlockedType(kBlockByAddrBindDelete);
// It is the only enumerated record of PortTrunkManagement; the two entry counts beside it are
// plain read-only integers.
const VnOptionList PortTrunkManagement_TrunkAlgorithm(kTrunkAlgorithmValues);
const VnOptionList PortTrunkTable_TrunkType(kStaticLacp);
// It is built from kEnableDisableCreateAndGoDestroy, the only array that mixes enable/disable with
// row-control values.
const VnOptionList PortTrunkTable_TrunkState(kEnableDisableCreateAndGoDestroy);
// It backs the last of the four PortMirror records; the other three are a target port and two port
// bitmaps without labels.
const VnOptionList PortMirror_MirrorPortState(kDisabledEnabled);
// The three IgmpControlTable lists serve columns 9 to 11. Query State and Control State are
// writable, with different label words for the same 2/3 values, and Current State is read-only.
const VnOptionList IgmpControlTable_QueryState(kDisabledEnabled);
const VnOptionList IgmpControlTable_CurrentState(kQuerierNonQuerier);
const VnOptionList IgmpControlTable_ControlState(kDisableEnable);
// It serves the Row Status column of IgmpMulticastVlanTable, which is keyed by multicast VLAN ID.
const VnOptionList IgmpMulticastVlanTable_MulticastVLANRowStatus(kRowStatus);
// The four DhcpRelayManagement lists cover its records 1, 4, 5 and 6. The hop count and time
// threshold records have none.
const VnOptionList DhcpRelayManagement_RelayState(kDisabledEnabled);
const VnOptionList DhcpRelayManagement_RelayOption82State(kDisabledEnabled);
const VnOptionList DhcpRelayManagement_RelayOption82Check(kDisabledEnabled);
const VnOptionList DhcpRelayManagement_RelayOption82Policy(kReplaceDropKeep);
// DhcpRelayInterfaceTable rows are keyed by interface name and server address; this list labels
// their only writable column.
const VnOptionList DhcpRelayInterfaceTable_ControlState(kInvalidValid);
// The three storm control lists all wrap kDisabledEnabled. The threshold column of that table is a
// plain integer.
const VnOptionList StormTrafficControlTable_BroadcastStromControl(kDisabledEnabled);
const VnOptionList StormTrafficControlTable_MulticastStromControl(kDisabledEnabled);
const VnOptionList StormTrafficControlTable_DestinationLookupFailControl(kDisabledEnabled);
// The last two lists serve PortSecurityTable: Security Mode uses the 2-to-4 aging array, and Admin
// State uses kEnableDisable.
const VnOptionList PortSecurityTable_SecurityMode(kPermanentDeleteOnTimeoutDeleteOnReset);
const VnOptionList PortSecurityTable_AdminState(kEnableDisable);

// 1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1, 7 records.
constinit const VnSNMPVarDef StackUnitTable[] = {
    Var("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.1", "Unit ID", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.2", "Mac Address", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.3", "Start Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.4", "Port Range", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.5", "Control Mode",
        VnType::Integer, VnFlag::ReadWrite, &StackUnitTable_ControlMode),
    Var("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.6", "Current Mode",
        VnType::Integer, VnFlag::Read, &StackUnitTable_CurrentMode),
    Var("1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1.7", "Version", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1, 5 records.
constinit const VnSNMPVarDef IpConfigInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1.2", "IP Address", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1.3", "NetMask", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1.4", "Default Router",
        VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1.5", "MAC", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1.6", "Type",
        VnType::Integer, VnFlag::Read, &IpConfigInterfaceTable_Type),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.55.1.3.1.1, 3 records.
constinit const VnSNMPVarDef L3DeviceControl[] = {
    Var("1.3.6.1.4.1.32473.11.55.1.3.1.1.1", "RIP State",
        VnType::Integer, VnFlag::ReadWrite, &L3DeviceControl_RIPState),
    Var("1.3.6.1.4.1.32473.11.55.1.3.1.1.2", "DVMRP State",
        VnType::Integer, VnFlag::ReadWrite, &L3DeviceControl_DVMRPState),
    Var("1.3.6.1.4.1.32473.11.55.1.3.1.1.3", "PIMDM State",
        VnType::Integer, VnFlag::ReadWrite, &L3DeviceControl_PIMDMState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1, 9 records.
constinit const VnSNMPVarDef L3IpInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.1", "Ip Address", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.2", "If Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.3", "Interface Name",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.4", "Ip Subnet Mask",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.5", "VLAN Name",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.6", "IP Mode",
        VnType::Integer, VnFlag::ReadWrite, &L3IpInterfaceTable_IPMode),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.7", "Secondary",
        VnType::Integer, VnFlag::ReadWrite, &L3IpInterfaceTable_Secondary),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.8", "Entry State",
        VnType::Integer, VnFlag::ReadWrite, &L3IpInterfaceTable_EntryState),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1.9", "Operational State",
        VnType::Integer, VnFlag::Read, &L3IpInterfaceTable_OperationalState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1, 4 records.
constinit const VnSNMPVarDef L3IpFdbTable[] = {
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1.1", "Fdb Ip Addr", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1.2", "Fdb Ip Subnet Mask",
        VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1.3", "Fdb Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1.4", "Fdb Type",
        VnType::Integer, VnFlag::Read, &L3IpFdbTable_FdbType),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.55.1.3.2.4.1, 6 records.
constinit const VnSNMPVarDef L3IpStaticRouteTable[] = {
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.4.1.1", "Static Route Dest", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.4.1.2", "Static Route Mask", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.4.1.3", "Static Route Backup State",
        VnType::Integer, VnFlag::Key, &L3IpStaticRouteTable_StaticRouteBackupState),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.4.1.4", "Static Route Next Hop",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.4.1.5", "Static Route Metric",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.55.1.3.2.4.1.6", "Static Route Status",
        VnType::Integer, VnFlag::ReadWrite, &L3IpStaticRouteTable_StaticRouteStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.59.4.3.6.1, 5 records.
constinit const VnSNMPVarDef OspfHostTable[] = {
    Var("1.3.6.1.4.1.32473.11.59.4.3.6.1.1", "IpAddress", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.59.4.3.6.1.2", "Tye Of Service", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.59.4.3.6.1.3", "Metric", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.59.4.3.6.1.4", "Area ID", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.59.4.3.6.1.5", "Status",
        VnType::Integer, VnFlag::ReadWrite, &OspfHostTable_Status),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2, 12 records.
constinit const VnSNMPVarDef DeviceControl[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.1", "STP State",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_STPState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.2", "IGMP Snooping",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_IGMPSnooping),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.3", "Rmon State",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_RmonState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.8", "Clean All Statistic Counter",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_CleanAllStatisticCounter),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.9", "VLAN ID Of FDB Table",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.10", "MAC Notify State",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_MACNotifyState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.11", "MAC Notify History Size",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.12", "MAC Notify Interval",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.13", "Asym VLAN State",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_AsymVLANState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.14", "Management VLAN ID",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.4", "IP MAC Binding All Port State",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_IPMACBindingAllPortState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.14.2", "Port Security Trap Log State",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_PortSecurityTrapLogState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.1.1, 5 records.
constinit const VnSNMPVarDef DeviceInformation[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.1", "System Up Time", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.2", "Total Number Of Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.3", "Number Of Port In Use",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.4", "Console In Use",
        VnType::Integer, VnFlag::Read, &DeviceInformation_ConsoleInUse),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.5", "Module Type", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1, 3 records.
constinit const VnSNMPVarDef DevicePowerTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1.1", "swDevInfoPowerUnitIndex",
        VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1.2", "swDevInfoPowerID", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1.3", "swDevInfoPowerStatus",
        VnType::Integer, VnFlag::Read, &DevicePowerTable_SwDevInfoPowerStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.1.2.3, 1 record.
constinit const VnSNMPVarDef RmonStateGate[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.3", "Rmon State",
        VnType::Integer, VnFlag::ReadWrite, &RmonStateGate_RmonState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.1.2.3, 1 record.
constinit const VnSNMPVarDef RmonState[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.2.3", "Rmon State",
        VnType::Integer, VnFlag::ReadWrite, &RmonState_RmonState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.1.3, 3 records.
constinit const VnSNMPVarDef AlarmControl[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.3.1", "New Root Alarm",
        VnType::Integer, VnFlag::ReadWrite, &AlarmControl_NewRootAlarm),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.3.2", "Topology Change Alarm",
        VnType::Integer, VnFlag::ReadWrite, &AlarmControl_TopologyChangeAlarm),
    Var("1.3.6.1.4.1.32473.11.64.1.2.1.3.3", "Link Change Alarm",
        VnType::Integer, VnFlag::ReadWrite, &AlarmControl_LinkChangeAlarm),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.4.1.1, 6 records.
constinit const VnSNMPVarDef PortInformationTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.1", "Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.2", "Unit Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.3", "Type",
        VnType::Integer, VnFlag::Read, &PortInformationTable_Type),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.4", "Link Status",
        VnType::Integer, VnFlag::Read, &PortInformationTable_LinkStatus),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.5", "Nway Status",
        VnType::Integer, VnFlag::Read, &PortInformationTable_NwayStatus),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.1.1.6", "Module Type", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.4.2.1, 8 records.
constinit const VnSNMPVarDef PortControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.1", "Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.2", "Unit Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.3", "Admin State",
        VnType::Integer, VnFlag::ReadWrite, &PortControlTable_AdminState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.4", "Nway State",
        VnType::Integer, VnFlag::ReadWrite, &PortControlTable_NwayState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.5", "Flow Control State",
        VnType::Integer, VnFlag::ReadWrite, &PortControlTable_FlowControlState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.6", "Lock State",
        VnType::Integer, VnFlag::ReadWrite, &PortControlTable_LockState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.7", "MAC Notify State",
        VnType::Integer, VnFlag::ReadWrite, &PortControlTable_MACNotifyState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.4.2.1.8", "Multicast filter",
        VnType::Integer, VnFlag::ReadWrite, &PortControlTable_MulticastFilter),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.5.1.1, 5 records.
constinit const VnSNMPVarDef LimitedMulticastTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.5.1.1.1", "Port Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.5.1.1.2", "From IP", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.5.1.1.3", "To IP", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.5.1.1.4", "Access",
        VnType::Integer, VnFlag::ReadWrite, &LimitedMulticastTable_Access),
    Var("1.3.6.1.4.1.32473.11.64.1.2.5.1.1.5", "State",
        VnType::Integer, VnFlag::ReadWrite, &LimitedMulticastTable_State),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.6.1.1, 3 records.
constinit const VnSNMPVarDef BandwidthControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.1.1.1", "Port Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.1.1.2", "Rx Rate", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.1.1.3", "Tx Rate", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.6.2.1, 3 records.
constinit const VnSNMPVarDef QosSchedulingTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.2.1.1", "Class Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.2.1.2", "Max Packets", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.2.1.3", "Max Latency", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.6.3.1.2, 2 records.
constinit const VnSNMPVarDef UserPriorityTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.3.1.1", "User Priority Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.3.1.2", "User Priority Class",
        VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.6.4.1.2, 2 records.
constinit const VnSNMPVarDef DefaultPriorityTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.4.1.1", "Default Priority Index",
        VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.6.4.1.2", "Priority", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.7, 3 records.
constinit const VnSNMPVarDef IpMacBindingManagement[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.4", "IP MAC Binding All Port State",
        VnType::Integer, VnFlag::ReadWrite, &DeviceControl_IPMACBindingAllPortState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.5", "IP MAC Binding Trap Log State",
        VnType::Integer, VnFlag::ReadWrite, &IpMacBindingManagement_IPMACBindingTrapLogState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.6", "IP MAC Binding ACL Mode",
        VnType::Integer, VnFlag::ReadWrite, &IpMacBindingManagement_IPMACBindingACLMode),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.7.1.1.2, 2 records.
constinit const VnSNMPVarDef IpMacBindingPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.1.1.1", "Port Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.1.1.2", "Port State",
        VnType::Integer, VnFlag::ReadWrite, &IpMacBindingPortTable_PortState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.7.2.1, 6 records.
constinit const VnSNMPVarDef IpMacBindingTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.2.1.1", "IP Index", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.2.1.2", "MAC", VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.2.1.3", "Status",
        VnType::Integer, VnFlag::ReadWrite, &IpMacBindingTable_Status),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.2.1.4", "Ports", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.2.1.5", "Action",
        VnType::Integer, VnFlag::Read, &IpMacBindingTable_Action),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.2.1.6", "Mode",
        VnType::Integer, VnFlag::ReadWrite, &IpMacBindingTable_Mode),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.7.3.1, 5 records.
constinit const VnSNMPVarDef IpMacBindingBlockedTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.3.1.1", "Blocked VID", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.3.1.2", "Blocked MAC ", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.3.1.3", "Blocked VLAN Name",
        VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.3.1.4", "Blocked Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.7.3.1.5", "Blocked Type",
        VnType::Integer, VnFlag::ReadWrite, &IpMacBindingBlockedTable_BlockedType),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.8, 3 records.
constinit const VnSNMPVarDef PortTrunkManagement[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.1", "Max Supported Entries", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.2", "Current Num Entries", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.4", "Trunk Algorithm",
        VnType::Integer, VnFlag::ReadWrite, &PortTrunkManagement_TrunkAlgorithm),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.8.3.1, 7 records.
constinit const VnSNMPVarDef PortTrunkTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.1", "Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.2", "Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.3", "Master Port", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.4", "Member", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.5", "Flooding Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.6", "Trunk Type",
        VnType::Integer, VnFlag::ReadWrite, &PortTrunkTable_TrunkType),
    Var("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.7", "Trunk State",
        VnType::Integer, VnFlag::ReadWrite, &PortTrunkTable_TrunkState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.9, 4 records.
constinit const VnSNMPVarDef PortMirror[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.9.1", "Mirror Logic Target Port",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.9.2", "Mirror Port Source Ingress",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.9.3", "Mirror Port Source Egress",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.9.4", "Mirror Port State",
        VnType::Integer, VnFlag::ReadWrite, &PortMirror_MirrorPortState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.10, 2 records.
constinit const VnSNMPVarDef IgmpControl[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.1", "Max Supported VLANs", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.2", "Max IP Group Num Per VLAN",
        VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.10.3.1, 11 records.
constinit const VnSNMPVarDef IgmpControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.1", "VID", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.2", "Query Interval",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.3", "Max Response Time",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.4", "Robustness", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.5", "Last Member Query Interval",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.6", "Host Timeout", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.7", "Route Timeout",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.8", "Leave Timer", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.9", "Query State",
        VnType::Integer, VnFlag::ReadWrite, &IgmpControlTable_QueryState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.10", "Current State",
        VnType::Integer, VnFlag::Read, &IgmpControlTable_CurrentState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.3.1.11", "Control State",
        VnType::Integer, VnFlag::ReadWrite, &IgmpControlTable_ControlState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.10.4.1, 3 records.
constinit const VnSNMPVarDef IgmpQueryTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.4.1.1", "VID", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.4.1.2", "Query Count", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.4.1.3", "Tx Query Count", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.10.5.1, 5 records.
constinit const VnSNMPVarDef IgmpInformationTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.5.1.1", "VID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.5.1.2", "Group IP Address", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.5.1.3", "MAC Address", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.5.1.4", "Port Map", VnType::BitStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.5.1.5", "IP Group Report Count",
        VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.10.6.1, 5 records.
constinit const VnSNMPVarDef IgmpMulticastVlanTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.6.1.1", "Multicast VLAN ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.6.1.2", "Multicast VLAN Name",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.6.1.3", "Multicast VLAN Source Port",
        VnType::BitStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.6.1.4", "Multicast VLAN Member Port",
        VnType::BitStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.6.1.5", "Multicast VLAN Row Status",
        VnType::Integer, VnFlag::ReadWrite, &IgmpMulticastVlanTable_MulticastVLANRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.10.7.1, 5 records.
constinit const VnSNMPVarDef IgmpRouterPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.7.1.1", "VLAN ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.7.1.2", "VLAN Name", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.7.1.3", "Static Port List",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.7.1.4", "Dynamic Port List",
        VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.10.7.1.5", "Forbidden Port List",
        VnType::OctetStr, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.11, 6 records.
constinit const VnSNMPVarDef DhcpRelayManagement[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.1", "Relay State",
        VnType::Integer, VnFlag::ReadWrite, &DhcpRelayManagement_RelayState),
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.2", "Relay Hop Count", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.3", "Relay Time Threshold",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.4", "Relay Option 82 State",
        VnType::Integer, VnFlag::ReadWrite, &DhcpRelayManagement_RelayOption82State),
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.5", "Relay Option 82 Check",
        VnType::Integer, VnFlag::ReadWrite, &DhcpRelayManagement_RelayOption82Check),
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.6", "Relay Option 82 Policy",
        VnType::Integer, VnFlag::ReadWrite, &DhcpRelayManagement_RelayOption82Policy),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.11.7.1.3, 3 records.
constinit const VnSNMPVarDef DhcpRelayInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.7.1.1", "Control Interface Name",
        VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.7.1.2", "Control Server", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.11.64.1.2.11.7.1.3", "Control State",
        VnType::Integer, VnFlag::ReadWrite, &DhcpRelayInterfaceTable_ControlState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.12.1.1, 6 records.
constinit const VnSNMPVarDef StormTrafficControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.12.1.1.1", "Group Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.12.1.1.2", "Unit Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.12.1.1.3", "Broadcast/Multicast Strom Threshold",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.12.1.1.4", "Broadcast Strom Control",
        VnType::Integer, VnFlag::ReadWrite, &StormTrafficControlTable_BroadcastStromControl),
    Var("1.3.6.1.4.1.32473.11.64.1.2.12.1.1.5", "Multicast Strom Control",
        VnType::Integer, VnFlag::ReadWrite, &StormTrafficControlTable_MulticastStromControl),
    Var("1.3.6.1.4.1.32473.11.64.1.2.12.1.1.6", "Destination Lookup Fail Control",
        VnType::Integer, VnFlag::ReadWrite, &StormTrafficControlTable_DestinationLookupFailControl),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.13.1.1, 2 records.
constinit const VnSNMPVarDef TrafficSegmentationTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.13.1.1.1", "Traffic Seg Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.13.1.1.2", "Traffic Seg Forward Ports",
        VnType::OctetStr, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.11.64.1.2.14.1.1, 4 records.
constinit const VnSNMPVarDef PortSecurityTable[] = {
    Var("1.3.6.1.4.1.32473.11.64.1.2.14.1.1.1", "Port Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.11.64.1.2.14.1.1.2", "Max Learn Address",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.11.64.1.2.14.1.1.3", "Security Mode",
        VnType::Integer, VnFlag::ReadWrite, &PortSecurityTable_SecurityMode),
    Var("1.3.6.1.4.1.32473.11.64.1.2.14.1.1.4", "Admin State",
        VnType::Integer, VnFlag::ReadWrite, &PortSecurityTable_AdminState),
    kEndOfTable,
};

}  // namespace VnMib
