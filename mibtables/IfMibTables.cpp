// Descriptor tables and option lists of the IF-MIB (1.3.6.1.2.1.31).
//
// The option lists are static objects: they are constructed before main in
// the order they are defined here and destroyed in reverse order at exit.
// The tables themselves are constant-initialised and refer to the lists by
// address only.

#include "MibTables.h"
#include "MibTableDefs.h"

namespace {

// Value/label pairs, one array per distinct enumeration of this group.
constexpr VnIntOption kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
constexpr VnIntOption kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList IfXTable_IFLinkUpDownTrapEnable(kEnabledDisabled);
const VnOptionList IfXTable_IFPromiscuousMode(kTrueFalse);
const VnOptionList IfXTable_IFConnectorPresent(kTrueFalse);

// 1.3.6.1.2.1.31.1, 2 records.
constinit const VnSNMPVarDef IfGeneralGroup[] = {
    Var("1.3.6.1.2.1.31.1.5", "IF Table Last Change", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.6", "IF Stack Last Change", VnType::TimeTicks, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.31.1.1.1, 20 records.
constinit const VnSNMPVarDef IfXTable[] = {
    Var(" ", "IF Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.31.1.1.1.1", "IF Name", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.2", "IF In Multicast Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.3", "IF In Broadcast Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.4", "IF Out Multicast Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.5", "IF Ou tBroadcast Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.6", "IF HC In Octets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.7", "IF HC In Unicast Packets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.8", "IF HC In Multicast Packets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.9", "IF HC In Broadcast Packets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.10", "IF HC Out Octets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.11", "IF HC Out Ucast Packets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.12", "IF HC Out Multicast Packets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.13", "IF HC Out Broadcast Packets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.14", "IF Link Up Down Trap Enable",
        VnType::Integer, VnFlag::ReadWrite, &IfXTable_IFLinkUpDownTrapEnable),
    Var("1.3.6.1.2.1.31.1.1.1.15", "IF High Speed", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.1.1.16", "IF Promiscuous Mode",
        VnType::Integer, VnFlag::ReadWrite, &IfXTable_IFPromiscuousMode),
    Var("1.3.6.1.2.1.31.1.1.1.17", "IF Connector Present",
        VnType::Integer, VnFlag::Read, &IfXTable_IFConnectorPresent),
    Var("1.3.6.1.2.1.31.1.1.1.18", "IF Alias", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.31.1.1.1.19", "IF Counter Discontinuity Time",
        VnType::TimeTicks, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnMib
