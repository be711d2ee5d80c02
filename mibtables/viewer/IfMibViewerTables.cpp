// Descriptor tables of the viewers "IFMib" (IF-MIB, RFC 2863: stack, test and
// receive address tables) and "EthernetLike" (EtherLike-MIB dot3StatsTable).
// Labels are the objects' own names; an index object that is not a column of
// the table itself has the OID " ".

#include "ViewerTables.h"
#include "ViewerOptions.h"
#include "MibTableDefs.h"

using VnMib::kEndOfTable;
using VnMib::Var;

namespace {

// Used by the writable ifTestStatus column of IfTestTable. Like every array here, it pairs a value
// with its label and ends with {0, nullptr}.
constexpr VnIntOption kIfTestStatus[] = {{1, "notInUse"}, {2, "inUse"}, {0, nullptr}};
// Seven results, 1 to 7, for the read-only ifTestResult column; the test itself is chosen through
// the ObjectId column ifTestType.
constexpr VnIntOption kIfTestResult[] = {
    {1, "none"},        {2, "success"}, {3, "inProgress"}, {4, "notSupported"},
    {5, "unAbleToRun"}, {6, "aborted"}, {7, "failed"},     {0, nullptr},
};
// Used by ifRcvAddressType in IfRcvAddressTable. That table's second key is an octet string, so an
// instance OID carries the length first: a six-byte address adds 6 and then six sub-identifiers.
constexpr VnIntOption kIfRcvAddressType[] = {{1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {0, nullptr}};
// Values for dot3StatsDuplexStatus; here 1 means unknown.
constexpr VnIntOption kDot3DuplexStatus[] = {{1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}, {0, nullptr}};
// Here unknown is 3, not 1 as in kDot3DuplexStatus, so a value of 1 reads rateControlOff in this
// list but unknown in the duplex list; the two lists cannot be swapped.
constexpr VnIntOption kDot3RateControlStatus[] = {
    {1, "rateControlOff"},
    {2, "rateControlOn"},
    {3, "unknown"},
    {0, nullptr},
};

}  // namespace

namespace VnView {

// Each list wraps one array and lives for the whole program, so the constinit tables below can
// hold its address.
const VnOptionList IfTestStatusOptions(kIfTestStatus);
// Both test lists serve IfTestTable, which is keyed by ifIndex with the OID " " because ifIndex is
// not one of its columns.
const VnOptionList IfTestResultOptions(kIfTestResult);
// Nothing else in this file uses this list; the status column of IfRcvAddressTable uses
// RowStatusOptions.
const VnOptionList IfRcvAddressTypeOptions(kIfRcvAddressType);
// The two dot3 lists serve Dot3StatsTable, whose column numbers skip 12, 14 and 15. Records are
// given with their full OIDs, so a skipped number leaves no empty record.
const VnOptionList Dot3DuplexStatusOptions(kDot3DuplexStatus);
// Used by dot3StatsRateControlStatus; the rate control ability column beside it uses
// TruthValueOptions instead.
const VnOptionList Dot3RateControlStatusOptions(kDot3RateControlStatus);

// ifStackTable (1.3.6.1.2.1.31.1.2.1); two keys.
constinit const VnSNMPVarDef IfStackTable[] = {
    Var("1.3.6.1.2.1.31.1.2.1.1", "ifStackHigherLayer", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.31.1.2.1.2", "ifStackLowerLayer", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.31.1.2.1.3", "ifStackStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    kEndOfTable,
};

// ifTestTable (1.3.6.1.2.1.31.1.3.1), indexed by ifIndex; one key.
constinit const VnSNMPVarDef IfTestTable[] = {
    Var(" ", "ifIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.31.1.3.1.1", "ifTestId", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.31.1.3.1.2", "ifTestStatus", VnType::Integer, VnFlag::ReadWrite, &IfTestStatusOptions),
    Var("1.3.6.1.2.1.31.1.3.1.3", "ifTestType", VnType::ObjectId, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.31.1.3.1.4", "ifTestResult", VnType::Integer, VnFlag::Read, &IfTestResultOptions),
    Var("1.3.6.1.2.1.31.1.3.1.5", "ifTestCode", VnType::ObjectId, VnFlag::Read),
    Var("1.3.6.1.2.1.31.1.3.1.6", "ifTestOwner", VnType::DisplayStr, VnFlag::ReadWrite),
    kEndOfTable,
};

// ifRcvAddressTable (1.3.6.1.2.1.31.1.4.1), indexed by ifIndex and the
// address (a length-prefixed octet string); two keys.
constinit const VnSNMPVarDef IfRcvAddressTable[] = {
    Var(" ", "ifIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.31.1.4.1.1", "ifRcvAddressAddress", VnType::OctetStr, VnFlag::Key),
    Var("1.3.6.1.2.1.31.1.4.1.2", "ifRcvAddressStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    Var("1.3.6.1.2.1.31.1.4.1.3", "ifRcvAddressType", VnType::Integer, VnFlag::ReadWrite, &IfRcvAddressTypeOptions),
    kEndOfTable,
};

// dot3StatsTable (1.3.6.1.2.1.10.7.2.1); one key.
constinit const VnSNMPVarDef Dot3StatsTable[] = {
    Var("1.3.6.1.2.1.10.7.2.1.1", "dot3StatsIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.10.7.2.1.2", "dot3StatsAlignmentErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.3", "dot3StatsFCSErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.4", "dot3StatsSingleCollisionFrames", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.5", "dot3StatsMultipleCollisionFrames", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.6", "dot3StatsSQETestErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.7", "dot3StatsDeferredTransmissions", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.8", "dot3StatsLateCollisions", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.9", "dot3StatsExcessiveCollisions", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.10", "dot3StatsInternalMacTransmitErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.11", "dot3StatsCarrierSenseErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.13", "dot3StatsFrameTooLongs", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.16", "dot3StatsInternalMacReceiveErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.17", "dot3StatsEtherChipSet", VnType::ObjectId, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.18", "dot3StatsSymbolErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.10.7.2.1.19", "dot3StatsDuplexStatus", VnType::Integer, VnFlag::Read, &Dot3DuplexStatusOptions),
    Var("1.3.6.1.2.1.10.7.2.1.20", "dot3StatsRateControlAbility", VnType::Integer, VnFlag::Read, &TruthValueOptions),
    Var("1.3.6.1.2.1.10.7.2.1.21", "dot3StatsRateControlStatus", VnType::Integer, VnFlag::Read,
        &Dot3RateControlStatusOptions),
    kEndOfTable,
};

}  // namespace VnView
