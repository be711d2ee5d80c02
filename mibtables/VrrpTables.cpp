// Descriptor tables and option lists of the VRRP-MIB (1.3.6.1.2.1.68).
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
// Each array below pairs an integer value with its label and ends with a {0, nullptr} pair; this
// one lists the three OperState values, 1 to 3.
constexpr VnIntOption kInitializeBackupMaster[] = {
    {1, "initialize"}, {2, "backup"}, {3, "master"}, {0, nullptr},
};
// Used only by AdminState, the writable column of VrrpOperTable that takes 1 for up and 2 for
// down.
constexpr VnIntOption kUpDown[] = {{1, "up"}, {2, "down"}, {0, nullptr}};
// Labels the Auth Type column; its three values run from 1 to 3, so a value outside that range has
// no entry here.
constexpr VnIntOption kAuthTypeValues[] = {
    {1, "noAuthentication"}, {2, "simpleTextPassword"}, {3, "ipAuthenticationHeader"}, {0, nullptr},
};
// Follows the SNMP TruthValue encoding, 1 for true and 2 for false, so false is 2 here, not 0.
constexpr VnIntOption kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// Labels the writable Protocol column of VrrpOperTable; as in every list of this group, values
// start at 1.
constexpr VnIntOption kIpBridgeDecnet[] = {{1, "ip"}, {2, "bridge"}, {3, "decnet"}, {0, nullptr}};
// Only 1, 4 and 6 of the RowStatus codes are given, so codes 2, 3 and 5 have no entry here; this
// one array backs both RowStatus option lists below.
constexpr VnIntOption kRowStatus[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr},
};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList VrrpOperations_VrrpNotificationCntl(kEnabledDisabled);
// OperState is a Read record, while AdminState below is ReadWrite; both still get their labels the
// same way, from a list bound to one array.
const VnOptionList VrrpOperTable_OperState(kInitializeBackupMaster);
const VnOptionList VrrpOperTable_AdminState(kUpDown);
const VnOptionList VrrpOperTable_AuthType(kAuthTypeValues);
// The name keeps the record label's spelling, Preemp tMode; the list wraps the true/false array.
const VnOptionList VrrpOperTable_PreempTMode(kTrueFalse);
// Referenced by the Protocol record, the fourteenth column of VrrpOperTable.
const VnOptionList VrrpOperTable_Protocol(kIpBridgeDecnet);
// This list and the one below wrap the same kRowStatus array, so changing that array changes the
// labels of both RowStatus columns at once.
const VnOptionList VrrpOperTable_RowStatus(kRowStatus);
// Used by the second record of VrrpAssoIpAddrTable, whose key is an IpAddress rather than an
// integer.
const VnOptionList VrrpAssoIpAddrTable_VrrpAssoIpAddrRowStatus(kRowStatus);

// 1.3.6.1.2.1.68.1, 4 records.
constinit const VnSNMPVarDef VrrpOperations[] = {
    Var("1.3.6.1.2.1.68.1.1", "vrrp Node Version", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.68.1.2", "vrrp Notification Cntl",
        VnType::Integer, VnFlag::ReadWrite, &VrrpOperations_VrrpNotificationCntl),
    Var("1.3.6.1.2.1.68.1.5", "vrrp Trap Packet Src", VnType::IpAddress, kNotificationOnly),
    Var("1.3.6.1.2.1.68.1.6", "vrrp Trap Auth Error Type", VnType::Integer, kNotificationOnly),
    kEndOfTable,
};

// 1.3.6.1.2.1.68.1.3.1, 15 records.
constinit const VnSNMPVarDef VrrpOperTable[] = {
    Var("1.3.6.1.2.1.68.1.3.1.1", "VrId", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.68.1.3.1.2", "Virtual MacAddr", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.68.1.3.1.3", "OperState",
        VnType::Integer, VnFlag::Read, &VrrpOperTable_OperState),
    Var("1.3.6.1.2.1.68.1.3.1.4", "AdminState",
        VnType::Integer, VnFlag::ReadWrite, &VrrpOperTable_AdminState),
    Var("1.3.6.1.2.1.68.1.3.1.5", "Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.68.1.3.1.6", "IpAddr Count", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.68.1.3.1.7", "Master IpAddr", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.68.1.3.1.8", "Primary IpAddr", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.68.1.3.1.9", "Auth Type",
        VnType::Integer, VnFlag::ReadWrite, &VrrpOperTable_AuthType),
    Var("1.3.6.1.2.1.68.1.3.1.10", "Auth Key", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.68.1.3.1.11", "Advertisement Interval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.68.1.3.1.12", "Preemp tMode",
        VnType::Integer, VnFlag::ReadWrite, &VrrpOperTable_PreempTMode),
    Var("1.3.6.1.2.1.68.1.3.1.13", "Virtual Router Up Time", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.68.1.3.1.14", "Protocol",
        VnType::Integer, VnFlag::ReadWrite, &VrrpOperTable_Protocol),
    Var("1.3.6.1.2.1.68.1.3.1.15", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &VrrpOperTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.2.1.68.1.4.1.2, 2 records.
constinit const VnSNMPVarDef VrrpAssoIpAddrTable[] = {
    Var("1.3.6.1.2.1.68.1.4.1.1", "vrrp Asso IpAddr", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.68.1.4.1.2", "vrrp Asso IpAddr Row Status",
        VnType::Integer, VnFlag::ReadWrite, &VrrpAssoIpAddrTable_VrrpAssoIpAddrRowStatus),
    kEndOfTable,
};

// 1.3.6.1.2.1.68.2, 3 records.
constinit const VnSNMPVarDef VrrpStatistics[] = {
    Var("1.3.6.1.2.1.68.2.1", "Check sum Errors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.2", "Version Errors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.3", "Vr Id Errors", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.68.2.4.1, 12 records.
constinit const VnSNMPVarDef VrrpRouterStatsTable[] = {
    Var("1.3.6.1.2.1.68.2.4.1.1", "Become Master", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.2", "Advertise Rcvd", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.3", "Advertise Interval Errors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.4", "Auth Failures", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.5", "Ip Ttl Errors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.6", "Priority Zero Pkts Rcvd", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.7", "Priority Zero Pkts Sent", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.8", "Invalid Type Pkts Rcvd", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.9", "Address List Errors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.10", "Invalid Auth Type", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.11", "Auth Type Mismatch", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.68.2.4.1.12", "Packet Length Errors", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnMib
