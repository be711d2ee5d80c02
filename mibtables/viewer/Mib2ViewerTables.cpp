// Descriptor tables of the viewer "MIB": the MIB-II groups (RFC 1213) system,
// interfaces, ip with its address and routing tables, icmp, udp and snmp.
// Labels are the objects' own names.

#include "ViewerTables.h"
#include "ViewerOptions.h"
#include "MibTableDefs.h"

using VnMib::kEndOfTable;
using VnMib::Var;

namespace {

// Value-to-label lists and descriptor tables for the MIB-II groups read by the MIB view. The four
// VnIntOption arrays close with {0, nullptr}, have internal linkage through the anonymous
// namespace, and are exposed only through the VnOptionList objects below, which the VnSNMPVarDef
// tables reference by address alongside shared lists such as IfTypeOptions and
// EnabledStatusOptions. The ifTable is split across Mib2IfTable and Mib2IfCounters, and both
// arrays open with the ifIndex Key row, so each carries what it needs to name a row. Scalar groups
// list only chosen sub-identifiers: ip goes from .19 to .23, with .20 and .21 given as their own
// table arrays, and snmp has no .7 or .23.
constexpr VnIntOption kIfAdminStatus[] = {{1, "up"}, {2, "down"}, {3, "testing"}, {0, nullptr}};
// Two values for the writable ipForwarding scalar, the first row of Mib2Ip. A host reporting 2 is
// shown as notForwarding, and any value outside 1 and 2 has no label here.
constexpr VnIntOption kIpForwarding[] = {{1, "forwarding"}, {2, "notForwarding"}, {0, nullptr}};
// Route types 1 to 4 for the writable ipRouteType column of Mib2IpRouteTable. For example, a route
// of type 3 is labelled direct and one of type 4 indirect, while 2 is labelled invalid.
constexpr VnIntOption kIpRouteType[] = {{1, "other"}, {2, "invalid"}, {3, "direct"}, {4, "indirect"}, {0, nullptr}};
// Fourteen protocol codes, 1 to 14, for the Read column ipRouteProto. The Layer3 file has its own
// longer list (kIpRouteProtocol, up to dvmrp = 17) that spells these labels as isIs and esIs, not
// is-is and es-is. Both arrays live in separate anonymous namespaces, so they do not collide. A
// route whose protocol is 16 gets no label from this list, while IpRouteProtocolOptions shows
// ciscoEigrp for the same value.
constexpr VnIntOption kIpRouteProto[] = {
    {1, "other"},      {2, "local"},      {3, "netmgmt"}, {4, "icmp"},  {5, "egp"},
    {6, "ggp"},        {7, "hello"},      {8, "rip"},     {9, "is-is"}, {10, "es-is"},
    {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"},   {14, "bgp"},  {0, nullptr},
};

}  // namespace

namespace VnView {

// Used only by the writable ifAdminStatus column of Mib2IfTable. The ifOperStatus column next to
// it points to IfStatusOptions instead, so relabelling entries here changes how the administrative
// status is shown but not the operational one.
const VnOptionList IfAdminStatusOptions(kIfAdminStatus);
// Used only by the ipForwarding scalar in Mib2Ip, the one Mib2Ip row that carries an option list;
// every other ip scalar is shown as a plain number.
const VnOptionList IpForwardingOptions(kIpForwarding);
// Used only by ipRouteType in Mib2IpRouteTable. Several other columns in that table are also
// ReadWrite, but they carry no option list and are shown as raw numbers or addresses.
const VnOptionList IpRouteTypeOptions(kIpRouteType);
// Used only by ipRouteProto in Mib2IpRouteTable, which is declared Read, so these labels are only
// ever displayed, never offered as settings.
const VnOptionList IpRouteProtoOptions(kIpRouteProto);

// system (1.3.6.1.2.1.1), scalars.
constinit const VnSNMPVarDef Mib2System[] = {
    Var("1.3.6.1.2.1.1.1", "sysDescr", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.1.2", "sysObjectID", VnType::ObjectId, VnFlag::Read),
    Var("1.3.6.1.2.1.1.3", "sysUpTime", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.1.4", "sysContact", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.1.5", "sysName", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.1.6", "sysLocation", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.1.7", "sysServices", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// interfaces (1.3.6.1.2.1.2), the scalar.
constinit const VnSNMPVarDef Mib2Interfaces[] = {
    Var("1.3.6.1.2.1.2.1", "ifNumber", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// ifTable (1.3.6.1.2.1.2.2.1), the descriptive columns; one key.
constinit const VnSNMPVarDef Mib2IfTable[] = {
    Var("1.3.6.1.2.1.2.2.1.1", "ifIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.2.2.1.2", "ifDescr", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.3", "ifType", VnType::Integer, VnFlag::Read, &IfTypeOptions),
    Var("1.3.6.1.2.1.2.2.1.4", "ifMtu", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.5", "ifSpeed", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.6", "ifPhysAddress", VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.7", "ifAdminStatus", VnType::Integer, VnFlag::ReadWrite, &IfAdminStatusOptions),
    Var("1.3.6.1.2.1.2.2.1.8", "ifOperStatus", VnType::Integer, VnFlag::Read, &IfStatusOptions),
    Var("1.3.6.1.2.1.2.2.1.9", "ifLastChange", VnType::TimeTicks, VnFlag::Read),
    kEndOfTable,
};

// ifTable (1.3.6.1.2.1.2.2.1), the counters; one key.
constinit const VnSNMPVarDef Mib2IfCounters[] = {
    Var("1.3.6.1.2.1.2.2.1.1", "ifIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.2.2.1.10", "ifInOctets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.11", "ifInUcastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.12", "ifInNUcastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.13", "ifInDiscards", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.14", "ifInErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.15", "ifInUnknownProtos", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.16", "ifOutOctets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.17", "ifOutUcastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.18", "ifOutNUcastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.19", "ifOutDiscards", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.20", "ifOutErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.21", "ifOutQLen", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.2.2.1.22", "ifSpecific", VnType::ObjectId, VnFlag::Read),
    kEndOfTable,
};

// ip (1.3.6.1.2.1.4), scalars.
constinit const VnSNMPVarDef Mib2Ip[] = {
    Var("1.3.6.1.2.1.4.1", "ipForwarding", VnType::Integer, VnFlag::ReadWrite, &IpForwardingOptions),
    Var("1.3.6.1.2.1.4.2", "ipDefaultTTL", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.3", "ipInReceives", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.4", "ipInHdrErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.5", "ipInAddrErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.6", "ipForwDatagrams", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.7", "ipInUnknownProtos", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.8", "ipInDiscards", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.9", "ipInDelivers", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.10", "ipOutRequests", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.11", "ipOutDiscards", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.12", "ipOutNoRoutes", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.13", "ipReasmTimeout", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.4.14", "ipReasmReqds", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.15", "ipReasmOKs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.16", "ipReasmFails", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.17", "ipFragOKs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.18", "ipFragFails", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.19", "ipFragCreates", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.4.23", "ipRoutingDiscards", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// ipAddrTable (1.3.6.1.2.1.4.20.1); one key.
constinit const VnSNMPVarDef Mib2IpAddrTable[] = {
    Var("1.3.6.1.2.1.4.20.1.1", "ipAdEntAddr", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.4.20.1.2", "ipAdEntIfIndex", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.4.20.1.3", "ipAdEntNetMask", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.4.20.1.4", "ipAdEntBcastAddr", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.4.20.1.5", "ipAdEntReasmMaxSize", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// ipRouteTable (1.3.6.1.2.1.4.21.1); one key.
constinit const VnSNMPVarDef Mib2IpRouteTable[] = {
    Var("1.3.6.1.2.1.4.21.1.1", "ipRouteDest", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.4.21.1.2", "ipRouteIfIndex", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.3", "ipRouteMetric1", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.4", "ipRouteMetric2", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.5", "ipRouteMetric3", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.6", "ipRouteMetric4", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.7", "ipRouteNextHop", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.8", "ipRouteType", VnType::Integer, VnFlag::ReadWrite, &IpRouteTypeOptions),
    Var("1.3.6.1.2.1.4.21.1.9", "ipRouteProto", VnType::Integer, VnFlag::Read, &IpRouteProtoOptions),
    Var("1.3.6.1.2.1.4.21.1.10", "ipRouteAge", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.11", "ipRouteMask", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.12", "ipRouteMetric5", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.4.21.1.13", "ipRouteInfo", VnType::ObjectId, VnFlag::Read),
    kEndOfTable,
};

// icmp (1.3.6.1.2.1.5), scalars.
constinit const VnSNMPVarDef Mib2Icmp[] = {
    Var("1.3.6.1.2.1.5.1", "icmpInMsgs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.2", "icmpInErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.3", "icmpInDestUnreachs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.4", "icmpInTimeExcds", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.5", "icmpInParmProbs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.6", "icmpInSrcQuenchs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.7", "icmpInRedirects", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.8", "icmpInEchos", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.9", "icmpInEchoReps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.10", "icmpInTimestamps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.11", "icmpInTimestampReps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.12", "icmpInAddrMasks", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.13", "icmpInAddrMaskReps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.14", "icmpOutMsgs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.15", "icmpOutErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.16", "icmpOutDestUnreachs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.17", "icmpOutTimeExcds", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.18", "icmpOutParmProbs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.19", "icmpOutSrcQuenchs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.20", "icmpOutRedirects", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.21", "icmpOutEchos", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.22", "icmpOutEchoReps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.23", "icmpOutTimestamps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.24", "icmpOutTimestampReps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.25", "icmpOutAddrMasks", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.5.26", "icmpOutAddrMaskReps", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// udp (1.3.6.1.2.1.7), scalars.
constinit const VnSNMPVarDef Mib2Udp[] = {
    Var("1.3.6.1.2.1.7.1", "udpInDatagrams", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.7.2", "udpNoPorts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.7.3", "udpInErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.7.4", "udpOutDatagrams", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// udpTable (1.3.6.1.2.1.7.5.1): every column is part of the index, so the
// first key is walked as a column as well (key and read) to drive the walk.
constinit const VnSNMPVarDef Mib2UdpTable[] = {
    Var("1.3.6.1.2.1.7.5.1.1", "udpLocalAddress", VnType::IpAddress, VnFlag::Key | VnFlag::Read),
    Var("1.3.6.1.2.1.7.5.1.2", "udpLocalPort", VnType::Integer, VnFlag::Key),
    kEndOfTable,
};

// snmp (1.3.6.1.2.1.11), scalars.
constinit const VnSNMPVarDef Mib2Snmp[] = {
    Var("1.3.6.1.2.1.11.1", "snmpInPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.2", "snmpOutPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.3", "snmpInBadVersions", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.4", "snmpInBadCommunityNames", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.5", "snmpInBadCommunityUses", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.6", "snmpInASNParseErrs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.8", "snmpInTooBigs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.9", "snmpInNoSuchNames", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.10", "snmpInBadValues", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.11", "snmpInReadOnlys", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.12", "snmpInGenErrs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.13", "snmpInTotalReqVars", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.14", "snmpInTotalSetVars", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.15", "snmpInGetRequests", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.16", "snmpInGetNexts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.17", "snmpInSetRequests", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.18", "snmpInGetResponses", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.19", "snmpInTraps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.20", "snmpOutTooBigs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.21", "snmpOutNoSuchNames", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.22", "snmpOutBadValues", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.24", "snmpOutGenErrs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.25", "snmpOutGetRequests", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.26", "snmpOutGetNexts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.27", "snmpOutSetRequests", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.28", "snmpOutGetResponses", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.29", "snmpOutTraps", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.11.30", "snmpEnableAuthenTraps", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    kEndOfTable,
};

}  // namespace VnView
