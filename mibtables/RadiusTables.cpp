// Descriptor tables and option lists of the RADIUS authentication and accounting client MIBs (1.3.6.1.2.1.67).
//
// The option lists are static objects: they are constructed before main in
// the order they are defined here and destroyed in reverse order at exit.
// The tables themselves are constant-initialised and refer to the lists by
// address only.

#include "MibTables.h"
#include "MibTableDefs.h"

namespace {

// Value/label pairs, one array per distinct enumeration of this group.

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.

// 1.3.6.1.2.1.67.1.2.1.1, 2 records.
constinit const VnSNMPVarDef RadiusAuthClientInformation[] = {
    Var("1.3.6.1.2.1.67.1.2.1.1.2", "RADIUS Auth Client Identifier",
        VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.1", "RADIUS Auth Client Invalid Server Addresses",
        VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.67.1.2.1.1, 2 records.
constinit const VnSNMPVarDef RadiusAuthClient[] = {
    Var("1.3.6.1.2.1.67.1.2.1.1.1", "RADIUS Auth Client Invalid Server Addresses",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.2", "RADIUS Auth Client Identifier",
        VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.67.1.2.1.1.3.1, 15 records.
constinit const VnSNMPVarDef RadiusAuthServerTable[] = {
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Address", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Authentication Port Number",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access-Requests Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access-Retransmissions Packets",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access-Accepts Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access-Rejects Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access-Challenges Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses Packets",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators Packets",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests Packets", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeout Numbers", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.67.2.2.1.1, 2 records.
constinit const VnSNMPVarDef RadiusAcctClientInformation[] = {
    Var("1.3.6.1.2.1.67.2.2.1.1.2", "RADIUS Acct Client Identifier",
        VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.1", "RADIUS Acct Client Invalid Server Addresses",
        VnType::IpAddress, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.67.2.2.1.1, 2 records.
constinit const VnSNMPVarDef RadiusAcctClient[] = {
    Var("1.3.6.1.2.1.67.2.2.1.1.1", "RADIUS Acc Client Invalid Server Addresses",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.2", "RADIUS Acc Client Identifier",
        VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.67.2.2.1.1.3.1, 13 records.
constinit const VnSNMPVarDef RadiusAcctServerTable[] = {
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Address", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Accouting Port Number", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses Packets",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators Packets",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests Packets", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeout Numbers", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnMib
