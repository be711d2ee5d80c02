// Descriptor tables and option lists of the BRIDGE-MIB and Q-BRIDGE-MIB (1.3.6.1.2.1.17).
//
// The option lists are static objects: they are constructed before main in
// the order they are defined here and destroyed in reverse order at exit.
// The tables themselves are constant-initialised and refer to the lists by
// address only.

#include "MibTables.h"
#include "MibTableDefs.h"

namespace {

// Value/label pairs, one array per distinct enumeration of this group.
constexpr VnIntOption kStatusValues[] = {
    {1, "disabled"}, {2, "blocking"}, {3, "listening"}, {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {0, nullptr},
};
constexpr VnIntOption kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
constexpr VnIntOption kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
constexpr VnIntOption kForceTrueForceFalseAuto[] = {
    {0, "forceTrue"}, {1, "forceFalse"}, {2, "Auto"}, {0, nullptr},
};
constexpr VnIntOption kInvalidLearnedSelfMgmt[] = {
    {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {0, nullptr},
};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList BridgeStpPortTable_Status(kStatusValues);
const VnOptionList BridgeStpPortTable_State(kEnabledDisabled);
const VnOptionList BridgeStpPortTable_Migration(kTrueFalse);
const VnOptionList BridgeStpPortTable_Edge(kTrueFalse);
const VnOptionList BridgeStpPortTable_PointToPoint(kForceTrueForceFalseAuto);
const VnOptionList QBridgeFdbTable_FDBStatus(kInvalidLearnedSelfMgmt);

// 1.3.6.1.2.1.17, 3 records.
constinit const VnSNMPVarDef BridgeInformation[] = {
    Var("1.3.6.1.2.1.17.1.2", "Number of Ports", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.1", "Learned Entry Discards", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.17.4.2", "Aging Time[10-1000000]", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.2.1.17.2, 8 records.
constinit const VnSNMPVarDef BridgeStpPortTable[] = {
    Var("1.3.6.1.2.1.17.2.15.1.1", "Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.2.15.1.2", "Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.17.2.15.1.3", "Status        ",
        VnType::Integer, VnFlag::Read, &BridgeStpPortTable_Status),
    Var("1.3.6.1.2.1.17.2.15.1.4", "State  ",
        VnType::Integer, VnFlag::ReadWrite, &BridgeStpPortTable_State),
    Var("1.3.6.1.2.1.17.2.19.1.1", "Migration",
        VnType::Integer, VnFlag::ReadWrite, &BridgeStpPortTable_Migration),
    Var("1.3.6.1.2.1.17.2.19.1.2", "Edge",
        VnType::Integer, VnFlag::ReadWrite, &BridgeStpPortTable_Edge),
    Var("1.3.6.1.2.1.17.2.19.1.4", "Point To Point",
        VnType::Integer, VnFlag::ReadWrite, &BridgeStpPortTable_PointToPoint),
    Var("1.3.6.1.2.1.17.2.19.1.6", "Path Cost", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.2.1.17.7.1.2.2.1, 4 records.
constinit const VnSNMPVarDef QBridgeFdbTable[] = {
    Var(" ", "FDB ID", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.2.2.1.1", "FDB Address", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.17.7.1.2.2.1.2", "FDB Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.17.7.1.2.2.1.3", "FDB Status",
        VnType::Integer, VnFlag::Read, &QBridgeFdbTable_FDBStatus),
    kEndOfTable,
};

}  // namespace VnMib
