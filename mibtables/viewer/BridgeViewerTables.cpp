// Descriptor tables of the viewers "Bridge" (BRIDGE-MIB, RFC 1493/4188) and
// "VLan" (P-BRIDGE-MIB and Q-BRIDGE-MIB, RFC 2674/4363), all under
// dot1dBridge 1.3.6.1.2.1.17. Labels are the objects' own names; an index
// object that is not a column of the table itself has the OID " ".

#include "ViewerTables.h"
#include "ViewerOptions.h"
#include "MibTableDefs.h"

using VnMib::kEndOfTable;
using VnMib::Var;

namespace {

// Values for dot1dBaseType, 1 to 4. Like every array in this file, each entry pairs a value with
// its label, and the array ends with a {0, nullptr} pair. The column is a Read record in
// Dot1dBase, so these labels only describe what the agent reports.
constexpr VnIntOption kDot1dBaseType[] = {
    {1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}, {0, nullptr},
};
// Values for dot1dTpFdbStatus, 1 to 5. Dot1dTpFdbTable is keyed by the entry's MAC address, one
// sub-identifier per byte. For example, the status of 00:11:22:33:44:55 sits at
// 1.3.6.1.2.1.17.4.3.1.3.0.17.34.51.68.85.
constexpr VnIntOption kDot1dTpFdbStatus[] = {
    {1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {0, nullptr},
};
// A single entry, so dot1qVlanVersionNumber reading 1 shows version1, and any other value read
// from an agent has no entry in this array.
constexpr VnIntOption kDot1qVlanVersion[] = {{1, "version1"}, {0, nullptr}};
// Used by the read-only dot1qVlanStatus column of Dot1qVlanCurrentTable, whose two keys are the
// time mark and the VLAN index. The writable per-VLAN settings are in Dot1qVlanStaticTable, which
// uses RowStatusOptions for its status column instead.
constexpr VnIntOption kDot1qVlanStatus[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}};
// Used by dot1qPortAcceptableFrameTypes, the only ReadWrite column among the users of this file's
// own five lists. Value 1 is admitAll and 2 is admitOnlyVlanTagged.
constexpr VnIntOption kDot1qAcceptableFrameTypes[] = {{1, "admitAll"}, {2, "admitOnlyVlanTagged"}, {0, nullptr}};

}  // namespace

namespace VnView {

// Each VnOptionList is a namespace-scope object built from one array, and it lives for the whole
// program. The constinit tables hold only its address. Dot1dBaseTypeOptions is referenced by the
// third record of Dot1dBase.
const VnOptionList Dot1dBaseTypeOptions(kDot1dBaseType);
// Referenced only from the status column of Dot1dTpFdbTable. Dot1dStaticTable, which is also keyed
// by a MAC address, uses StorageStatusOptions for its status column instead.
const VnOptionList Dot1dTpFdbStatusOptions(kDot1dTpFdbStatus);
// Referenced by the first record of Dot1qBase. That table mixes dot1qBase scalars under
// 1.3.6.1.2.1.17.7.1.1 with two VLAN-group scalars under 1.3.6.1.2.1.17.7.1.4, all in one list.
const VnOptionList Dot1qVlanVersionOptions(kDot1qVlanVersion);
// Referenced by the sixth record of Dot1qVlanCurrentTable. Both keys of that table have real
// column OIDs, unlike Dot1qVlanStaticTable and Dot1qStaticMulticastTable, whose dot1qVlanIndex key
// has the OID " ".
const VnOptionList Dot1qVlanStatusOptions(kDot1qVlanStatus);
// Referenced by Dot1qPortVlanTable. Its key, dot1dBasePort, has the OID " " because it is a column
// of Dot1dBasePortTable, not of this table; every P-BRIDGE port table above keys on dot1dBasePort
// the same way.
const VnOptionList Dot1qAcceptableFrameTypesOptions(kDot1qAcceptableFrameTypes);

// ---- BRIDGE-MIB ----

// dot1dBase (1.3.6.1.2.1.17.1), scalars.
constinit const VnSNMPVarDef Dot1dBase[] = {
    Var("1.3.6.1.2.1.17.1.1", "dot1dBaseBridgeAddress", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.17.1.2", "dot1dBaseNumPorts", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.1.3", "dot1dBaseType", VnType::Integer, VnFlag::Read, &Dot1dBaseTypeOptions),
    kEndOfTable,
};

// dot1dBasePortTable (1.3.6.1.2.1.17.1.4.1); one key.
constinit const VnSNMPVarDef Dot1dBasePortTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.1.4.1.2", "dot1dBasePortIfIndex", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.1.4.1.3", "dot1dBasePortCircuit", VnType::ObjectId, VnFlag::Read),
    Var("1.3.6.1.2.1.17.1.4.1.4", "dot1dBasePortDelayExceededDiscards", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.1.4.1.5", "dot1dBasePortMtuExceededDiscards", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// dot1dTp (1.3.6.1.2.1.17.4), scalars.
constinit const VnSNMPVarDef Dot1dTp[] = {
    Var("1.3.6.1.2.1.17.4.1", "dot1dTpLearnedEntryDiscards", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.2", "dot1dTpAgingTime", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// dot1dTpFdbTable (1.3.6.1.2.1.17.4.3.1); one key (a MAC address, six
// sub-identifiers).
constinit const VnSNMPVarDef Dot1dTpFdbTable[] = {
    Var("1.3.6.1.2.1.17.4.3.1.1", "dot1dTpFdbAddress", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.17.4.3.1.2", "dot1dTpFdbPort", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.3.1.3", "dot1dTpFdbStatus", VnType::Integer, VnFlag::Read, &Dot1dTpFdbStatusOptions),
    kEndOfTable,
};

// dot1dTpPortTable (1.3.6.1.2.1.17.4.4.1); one key.
constinit const VnSNMPVarDef Dot1dTpPortTable[] = {
    Var("1.3.6.1.2.1.17.4.4.1.1", "dot1dTpPort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.4.4.1.2", "dot1dTpPortMaxInfo", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.4.1.3", "dot1dTpPortInFrames", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.4.1.4", "dot1dTpPortOutFrames", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.4.1.5", "dot1dTpPortInDiscards", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// dot1dStaticTable (1.3.6.1.2.1.17.5.1.1); two keys.
constinit const VnSNMPVarDef Dot1dStaticTable[] = {
    Var("1.3.6.1.2.1.17.5.1.1.1", "dot1dStaticAddress", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.17.5.1.1.2", "dot1dStaticReceivePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.5.1.1.3", "dot1dStaticAllowedToGoTo", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.5.1.1.4", "dot1dStaticStatus", VnType::Integer, VnFlag::ReadWrite, &StorageStatusOptions),
    kEndOfTable,
};

// ---- P-BRIDGE-MIB (1.3.6.1.2.1.17.6) ----

// dot1dExtBase (1.3.6.1.2.1.17.6.1.1), scalars.
constinit const VnSNMPVarDef Dot1dExtBase[] = {
    Var("1.3.6.1.2.1.17.6.1.1.1", "dot1dDeviceCapabilities", VnType::BitStr, VnFlag::Read),
    Var("1.3.6.1.2.1.17.6.1.1.2", "dot1dTrafficClassesEnabled", VnType::Integer, VnFlag::ReadWrite, &TruthValueOptions),
    Var("1.3.6.1.2.1.17.6.1.1.3", "dot1dGmrpStatus", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    kEndOfTable,
};

// dot1dPortCapabilitiesTable (1.3.6.1.2.1.17.6.1.1.4.1), indexed by
// dot1dBasePort; one key.
constinit const VnSNMPVarDef Dot1dPortCapabilitiesTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.1.4.1.1", "dot1dPortCapabilities", VnType::BitStr, VnFlag::Read),
    kEndOfTable,
};

// dot1dPortPriorityTable (1.3.6.1.2.1.17.6.1.2.1.1); one key.
constinit const VnSNMPVarDef Dot1dPortPriorityTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.2.1.1.1", "dot1dPortDefaultUserPriority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.6.1.2.1.1.2", "dot1dPortNumTrafficClasses", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// dot1dUserPriorityRegenTable (1.3.6.1.2.1.17.6.1.2.2.1); two keys.
constinit const VnSNMPVarDef Dot1dUserPriorityRegenTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.2.2.1.1", "dot1dUserPriority", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.2.2.1.2", "dot1dRegenUserPriority", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// dot1dTrafficClassTable (1.3.6.1.2.1.17.6.1.2.3.1); two keys.
constinit const VnSNMPVarDef Dot1dTrafficClassTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.2.3.1.1", "dot1dTrafficClassPriority", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.2.3.1.2", "dot1dTrafficClass", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// dot1dPortOutboundAccessPriorityTable (1.3.6.1.2.1.17.6.1.2.4.1), indexed
// by dot1dBasePort and dot1dRegenUserPriority; two keys.
constinit const VnSNMPVarDef Dot1dPortOutboundAccessPriorityTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var(" ", "dot1dRegenUserPriority", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.2.4.1.1", "dot1dPortOutboundAccessPriority", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// dot1dPortGarpTable (1.3.6.1.2.1.17.6.1.3.1.1); one key.
constinit const VnSNMPVarDef Dot1dPortGarpTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.3.1.1.1", "dot1dPortGarpJoinTime", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.6.1.3.1.1.2", "dot1dPortGarpLeaveTime", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.6.1.3.1.1.3", "dot1dPortGarpLeaveAllTime", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// dot1dPortGmrpTable (1.3.6.1.2.1.17.6.1.4.1.1); one key.
constinit const VnSNMPVarDef Dot1dPortGmrpTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.6.1.4.1.1.1", "dot1dPortGmrpStatus", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    Var("1.3.6.1.2.1.17.6.1.4.1.1.2", "dot1dPortGmrpFailedRegistrations", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.6.1.4.1.1.3", "dot1dPortGmrpLastPduOrigin", VnType::MacAddress, VnFlag::Read),
    kEndOfTable,
};

// ---- Q-BRIDGE-MIB (1.3.6.1.2.1.17.7) ----

// dot1qBase (1.3.6.1.2.1.17.7.1.1) with the VLAN group's scalars.
constinit const VnSNMPVarDef Dot1qBase[] = {
    Var("1.3.6.1.2.1.17.7.1.1.1", "dot1qVlanVersionNumber", VnType::Integer, VnFlag::Read, &Dot1qVlanVersionOptions),
    Var("1.3.6.1.2.1.17.7.1.1.2", "dot1qMaxVlanId", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.1.3", "dot1qMaxSupportedVlans", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.1.4", "dot1qNumVlans", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.1.5", "dot1qGvrpStatus", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    Var("1.3.6.1.2.1.17.7.1.4.1", "dot1qVlanNumDeletes", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.4.4", "dot1qNextFreeLocalVlanIndex", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// dot1qPortVlanTable (1.3.6.1.2.1.17.7.1.4.5.1), an extension of the base
// port table; one key.
constinit const VnSNMPVarDef Dot1qPortVlanTable[] = {
    Var(" ", "dot1dBasePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.1", "dot1qPvid", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.2", "dot1qPortAcceptableFrameTypes", VnType::Integer, VnFlag::ReadWrite,
        &Dot1qAcceptableFrameTypesOptions),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.3", "dot1qPortIngressFiltering", VnType::Integer, VnFlag::ReadWrite,
        &TruthValueOptions),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.4", "dot1qPortGvrpStatus", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.5", "dot1qPortGvrpFailedRegistrations", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.6", "dot1qPortGvrpLastPduOrigin", VnType::MacAddress, VnFlag::Read),
    kEndOfTable,
};

// dot1qVlanCurrentTable (1.3.6.1.2.1.17.7.1.4.2.1); two keys.
constinit const VnSNMPVarDef Dot1qVlanCurrentTable[] = {
    Var("1.3.6.1.2.1.17.7.1.4.2.1.1", "dot1qVlanTimeMark", VnType::TimeTicks, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.2", "dot1qVlanIndex", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.3", "dot1qVlanFdbId", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.4", "dot1qVlanCurrentEgressPorts", VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.5", "dot1qVlanCurrentUntaggedPorts", VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.6", "dot1qVlanStatus", VnType::Integer, VnFlag::Read, &Dot1qVlanStatusOptions),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.7", "dot1qVlanCreationTime", VnType::TimeTicks, VnFlag::Read),
    kEndOfTable,
};

// dot1qVlanStaticTable (1.3.6.1.2.1.17.7.1.4.3.1), indexed by
// dot1qVlanIndex; one key. Rows are created and destroyed through
// dot1qVlanStaticRowStatus (entry 5).
constinit const VnSNMPVarDef Dot1qVlanStaticTable[] = {
    Var(" ", "dot1qVlanIndex", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.1", "dot1qVlanStaticName", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.2", "dot1qVlanStaticEgressPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.3", "dot1qVlanForbiddenEgressPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.4", "dot1qVlanStaticUntaggedPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.5", "dot1qVlanStaticRowStatus", VnType::Integer, VnFlag::ReadWrite,
        &RowStatusOptions),
    kEndOfTable,
};

// dot1qStaticUnicastTable (1.3.6.1.2.1.17.7.1.3.1.1); three keys.
constinit const VnSNMPVarDef Dot1qStaticUnicastTable[] = {
    Var(" ", "dot1qFdbId", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.1", "dot1qStaticUnicastAddress", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.2", "dot1qStaticUnicastReceivePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.3", "dot1qStaticUnicastAllowedToGoTo", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.4", "dot1qStaticUnicastStatus", VnType::Integer, VnFlag::ReadWrite,
        &StorageStatusOptions),
    kEndOfTable,
};

// dot1qStaticMulticastTable (1.3.6.1.2.1.17.7.1.3.2.1); three keys.
constinit const VnSNMPVarDef Dot1qStaticMulticastTable[] = {
    Var(" ", "dot1qVlanIndex", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.1", "dot1qStaticMulticastAddress", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.2", "dot1qStaticMulticastReceivePort", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.3", "dot1qStaticMulticastStaticEgressPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.4", "dot1qStaticMulticastForbiddenEgressPorts", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.5", "dot1qStaticMulticastStatus", VnType::Integer, VnFlag::ReadWrite,
        &StorageStatusOptions),
    kEndOfTable,
};

}  // namespace VnView
