// Descriptor tables and option lists of the DISMAN-PING-MIB (1.3.6.1.2.1.80) and DISMAN-TRACEROUTE-MIB (1.3.6.1.2.1.81).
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
// Only three row-status values have labels here. This one array backs both
// PingControlTable_RowStatus and TraceRouteControlTable_RowStatus, so a change to it shows in both
// tables' Row Status records.
constexpr VnIntOption kRowStatus[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr},
};
// The values jump from 2 to 16, so they are not positions in the list. Five option lists share
// this array, among them the target and source address types of the trace-route control table.
constexpr VnIntOption kIpv4Ipv6Dns[] = {{1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr}};
// Eleven labels, for the values 1 to 11 in order. The ping and trace-route probe history tables
// both read their History Status through lists built on this one array.
constexpr VnIntOption kHistoryStatusValues[] = {
    {1, "responseReceived"}, {2, "unknown"}, {3, "internalError"}, {4, "requestTimedOut"},
    {5, "unknownDestinationAddress"}, {6, "noRouteToTarget"}, {7, "interfaceInactiveToTarget"},
    {8, "arpFailure"}, {9, "maxConcurrentLimitReached"}, {10, "unableToResolveDnsName"},
    {11, "invalidHostAddress"}, {0, nullptr},
};
// False is 2, not 0, so a record that reads 2 gets the label false. Three trace-route control
// options share this array: By Pass Route Table, Dont Fragment and Create Hops Entries.
constexpr VnIntOption kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// The values start at 2, so a value of 1 matches none of these entries. Only
// TraceRouteControlTable_StorageType uses this array.
constexpr VnIntOption kStorageType[] = {
    {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}, {0, nullptr},
};
// This holds the kIpv4Ipv6Dns values with 0 labelled unknown in front. The value 0 then appears
// twice: this entry and the closing one differ only in their label, which the closing entry leaves
// null.
constexpr VnIntOption kUnknownIpv4Ipv6Dns[] = {
    {0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr},
};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList PingControlTable_AdminStatus(kEnabledDisabled);
// Bound by address to the writable Row Status record, the last one of PingControlTable. It is a
// separate object from TraceRouteControlTable_RowStatus, though both wrap kRowStatus.
const VnOptionList PingControlTable_RowStatus(kRowStatus);
// Read-only Oper Status of PingResultsTable. It wraps the same enabled/disabled array as the
// control table's writable Admin Status.
const VnOptionList PingResultsTable_OperStatus(kEnabledDisabled);
// Labels the read-only IP Target Address Type of PingResultsTable, the record just before the IP
// Target Address it describes. A value of 16 shows as dns.
const VnOptionList PingResultsTable_IPTargetAddressType(kIpv4Ipv6Dns);
// Used by the History Status record of PingProbeHistoryTable, whose rows are keyed by owner index,
// test name and history index.
const VnOptionList PingProbeHistoryTable_HistoryStatus(kHistoryStatusValues);
// The first of two address-type options in TraceRouteControlTable. This one labels the writable
// Target Address Type and the other the Source Address Type, both from kIpv4Ipv6Dns.
const VnOptionList TraceRouteControlTable_TargetAddressType(kIpv4Ipv6Dns);
// Writable By Pass Route Table flag. Through kTrueFalse, the label true stands for 1 and false for
// 2.
const VnOptionList TraceRouteControlTable_ByPassRouteTable(kTrueFalse);
// Writable Source Address Type, the twelfth record of TraceRouteControlTable, placed just before
// the Source Address it qualifies.
const VnOptionList TraceRouteControlTable_SourceAddressType(kIpv4Ipv6Dns);
// Dont Fragment is another true/false switch of the control table. It and By Pass Route Table are
// distinct list objects over the same kTrueFalse array.
const VnOptionList TraceRouteControlTable_DontFragment(kTrueFalse);
// The sole user of kStorageType. Its four labels are the only storage types this writable record
// has names for.
const VnOptionList TraceRouteControlTable_StorageType(kStorageType);
// Writable Admin Status, the twenty-first record of the trace-route control table. Like the ping
// control table's Admin Status, it wraps kEnabledDisabled.
const VnOptionList TraceRouteControlTable_AdminStatus(kEnabledDisabled);
// Create Hops Entries is the third true/false switch over kTrueFalse in the trace-route control
// table.
const VnOptionList TraceRouteControlTable_CreateHopsEntries(kTrueFalse);
// Row Status, the last record of TraceRouteControlTable before kEndOfTable. It is built from the
// same three-value kRowStatus array as the ping control table's.
const VnOptionList TraceRouteControlTable_RowStatus(kRowStatus);
// Read-only Oper Status of TraceRouteResultsTable, over kEnabledDisabled like the ping results
// table's.
const VnOptionList TraceRouteResultsTable_OperStatus(kEnabledDisabled);
// IP Target Address Type of the trace-route results. It is a separate object from
// PingResultsTable_IPTargetAddressType over the same array.
const VnOptionList TraceRouteResultsTable_IPTargetAddressType(kIpv4Ipv6Dns);
// Labels HistoryHAddrType, the type of a probe's hop address, in TraceRouteProbeHistoryTable. It
// is the last of the five lists over kIpv4Ipv6Dns.
const VnOptionList TraceRouteProbeHistoryTable_HistoryHAddrType(kIpv4Ipv6Dns);
// Trace-route counterpart of PingProbeHistoryTable_HistoryStatus, wrapping the same eleven-label
// kHistoryStatusValues array.
const VnOptionList TraceRouteProbeHistoryTable_HistoryStatus(kHistoryStatusValues);
// The only list over kUnknownIpv4Ipv6Dns, so only TraceRouteHopsTable's IP Target Address Type
// gives the value 0 the label unknown. The other address-type lists have no labelled entry for 0.
const VnOptionList TraceRouteHopsTable_IPTargetAddressType(kUnknownIpv4Ipv6Dns);

// 1.3.6.1.2.1.80.1.1, 1 record.
constinit const VnSNMPVarDef PingMaxConcurrentRequests[] = {
    Var("1.3.6.1.2.1.80.1.1", "Max Concurrent Requests", VnType::Guage, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.80.1.2.1, 7 records.
constinit const VnSNMPVarDef PingControlTable[] = {
    Var("1.3.6.1.2.1.80.1.2.1.1", "Owner Index", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.80.1.2.1.2", "Test Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.80.1.2.1.4", "Target Address", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.80.1.2.1.6", "Time Out", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.80.1.2.1.7", "Probe Count", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.80.1.2.1.8", "Admin Status",
        VnType::Integer, VnFlag::ReadWrite, &PingControlTable_AdminStatus),
    Var("1.3.6.1.2.1.80.1.2.1.23", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &PingControlTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.2.1.80.1.3.1, 12 records.
constinit const VnSNMPVarDef PingResultsTable[] = {
    Var(" ", "Owner Index", VnType::DisplayStr, VnFlag::Key),
    Var(" ", "Test Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.80.1.3.1.1", "Oper Status",
        VnType::Integer, VnFlag::Read, &PingResultsTable_OperStatus),
    Var("1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type",
        VnType::Integer, VnFlag::Read, &PingResultsTable_IPTargetAddressType),
    Var("1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.3.1.4", "Min Rtt", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.3.1.5", "Max Rtt", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.3.1.9", "Rtt Sum Of Squares", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.3.1.10", "Last Good Probe", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.80.1.4.1, 7 records.
constinit const VnSNMPVarDef PingProbeHistoryTable[] = {
    Var(" ", "Owner Index", VnType::DisplayStr, VnFlag::Key),
    Var(" ", "Test Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.80.1.4.1.1", "History Index", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.80.1.4.1.2", "History Response", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.4.1.3", "History Status",
        VnType::Integer, VnFlag::Read, &PingProbeHistoryTable_HistoryStatus),
    Var("1.3.6.1.2.1.80.1.4.1.4", "History Last RC", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.80.1.4.1.5", "History Time", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.81.1.1, 1 record.
constinit const VnSNMPVarDef TraceRouteMaxConcurrentRequests[] = {
    Var("1.3.6.1.2.1.81.1.1", "Max Concurrent Requests", VnType::Guage, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.81.1.2.1, 27 records.
constinit const VnSNMPVarDef TraceRouteControlTable[] = {
    Var("1.3.6.1.2.1.81.1.2.1.1", "owner Index", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.2.1.2", "Test Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.2.1.3", "Target Address Type",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_TargetAddressType),
    Var("1.3.6.1.2.1.81.1.2.1.4", "Target Address", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.5", "By Pass Route Table",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_ByPassRouteTable),
    Var("1.3.6.1.2.1.81.1.2.1.6", "Data Size", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.7", "Time Out", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.9", "Port", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.10", "Max Ttl", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.11", "DS Field", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.12", "Source Address Type",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_SourceAddressType),
    Var("1.3.6.1.2.1.81.1.2.1.13", "Source Address", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.14", "IF Index", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.15", "Misc Options", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.16", "Max Failures", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.17", "Dont Fragment",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_DontFragment),
    Var("1.3.6.1.2.1.81.1.2.1.18", "Initial Ttl", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.19", "Frequency", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.20", "Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_StorageType),
    Var("1.3.6.1.2.1.81.1.2.1.21", "Admin Status",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_AdminStatus),
    Var("1.3.6.1.2.1.81.1.2.1.22", "Descr", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.23", "Max Rows", VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.24", "Trap Generation", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.25", "Create Hops Entries",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_CreateHopsEntries),
    Var("1.3.6.1.2.1.81.1.2.1.26", "Type", VnType::ObjectId, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.81.1.2.1.27", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &TraceRouteControlTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.2.1.81.1.3.1, 10 records.
constinit const VnSNMPVarDef TraceRouteResultsTable[] = {
    Var(" ", "Owner Index", VnType::DisplayStr, VnFlag::Key),
    Var(" ", "Test Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.3.1.1", "Oper Status",
        VnType::Integer, VnFlag::Read, &TraceRouteResultsTable_OperStatus),
    Var("1.3.6.1.2.1.81.1.3.1.2", "Cur Hop Count", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.3.1.3", "Cur Probe Count", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type",
        VnType::Integer, VnFlag::Read, &TraceRouteResultsTable_IPTargetAddressType),
    Var("1.3.6.1.2.1.81.1.3.1.5", "IP Target Address", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.3.1.7", "Test Successes", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.3.1.8", "Last Good Path", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.81.1.4.1, 11 records.
constinit const VnSNMPVarDef TraceRouteProbeHistoryTable[] = {
    Var(" ", "OwnerIndex", VnType::DisplayStr, VnFlag::Key),
    Var(" ", "TestName", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.4.1.1", "HistoryIndex", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.4.1.2", "HistoryHopIndex", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.4.1.3", "HistoryProbeIndex", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.4.1.4", "HistoryHAddrType",
        VnType::Integer, VnFlag::Read, &TraceRouteProbeHistoryTable_HistoryHAddrType),
    Var("1.3.6.1.2.1.81.1.4.1.5", "HistoryHAddr", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.4.1.6", "HistoryResponse", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.4.1.7", "HistoryStatus",
        VnType::Integer, VnFlag::Read, &TraceRouteProbeHistoryTable_HistoryStatus),
    Var("1.3.6.1.2.1.81.1.4.1.8", "HistoryLastRC", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.4.1.9", "HistoryTime", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.2.1.81.1.5.1, 12 records.
constinit const VnSNMPVarDef TraceRouteHopsTable[] = {
    Var(" ", "Owner Index", VnType::DisplayStr, VnFlag::Key),
    Var(" ", "Test Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.5.1.1", "Hop Index", VnType::Guage, VnFlag::Key),
    Var("1.3.6.1.2.1.81.1.5.1.2", "IP Target Address Type",
        VnType::Integer, VnFlag::Read, &TraceRouteHopsTable_IPTargetAddressType),
    Var("1.3.6.1.2.1.81.1.5.1.3", "IP Target Address", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.5.1.4", "Min Rtt", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.5.1.5", "Max Rtt", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.5.1.6", "Average Rtt", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.5.1.7", "Rtt Sum Of Squares", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.5.1.8", "Sent Probes", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.5.1.9", "Probe Responses", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.81.1.5.1.10", "Last Good Probe", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnMib
