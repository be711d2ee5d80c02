// Descriptor tables of the viewer "Rmon" (RMON-MIB, RFC 2819, under
// 1.3.6.1.2.1.16): Ethernet statistics, history control and Ethernet
// history, alarms, events and the event log. Labels are the objects' own
// names.

#include "ViewerTables.h"
#include "ViewerOptions.h"
#include "MibTableDefs.h"

using VnMib::kEndOfTable;
using VnMib::Var;

namespace {

// Values of AlarmTable's alarmSampleType column, as {value, label} pairs. Like every option array
// in these files, it ends with a {0, nullptr} record that closes the list. With this list, a
// stored 2 is labelled "deltaValue" rather than shown as a bare number.
constexpr VnIntOption kAlarmSampleType[] = {{1, "absoluteValue"}, {2, "deltaValue"}, {0, nullptr}};
// Values of alarmStartupAlarm. It is the only three-choice set in this file: under RMON-MIB, 1
// lets only a rising alarm fire on the first sample after the entry becomes valid, 2 lets only a
// falling one fire, and 3 lets either fire. The {0, nullptr} record closes the list.
constexpr VnIntOption kAlarmStartupAlarm[] = {
    {1, "risingAlarm"},
    {2, "fallingAlarm"},
    {3, "risingOrFallingAlarm"},
    {0, nullptr},
};
// Values of EventTable's eventType. They run 1 to 4, and 4 ("logandtrap") combines 2 and 3. The
// {0, nullptr} record closes the list.
constexpr VnIntOption kEventType[] = {{1, "none"}, {2, "log"}, {3, "snmptrap"}, {4, "logandtrap"}, {0, nullptr}};

}  // namespace

namespace VnView {

// The descriptor tables below store only the address of this list. The address of a
// namespace-scope object is a constant expression, so those tables can stay constinit whatever
// this constructor does at run time. The list must still be fully built before any code reads a
// table's options. Only the alarmSampleType record of AlarmTable points here.
const VnOptionList AlarmSampleTypeOptions(kAlarmSampleType);
// Pointed to only by the alarmStartupAlarm record of AlarmTable. It is built from
// kAlarmStartupAlarm in the same way as the list above.
const VnOptionList AlarmStartupAlarmOptions(kAlarmStartupAlarm);
// Pointed to only by eventType in EventTable. The status columns of this file's tables point to
// EntryStatusOptions from ViewerOptions.cpp instead, because RMON rows carry EntryStatus (valid ..
// invalid), not RowStatus.
const VnOptionList EventTypeOptions(kEventType);

// etherStatsTable (1.3.6.1.2.1.16.1.1.1); one key. Entry 20 is the status.
constinit const VnSNMPVarDef EtherStatsTable[] = {
    Var("1.3.6.1.2.1.16.1.1.1.1", "etherStatsIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.1.1.1.2", "etherStatsDataSource", VnType::ObjectId, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.1.1.1.3", "etherStatsDropEvents", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.4", "etherStatsOctets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.5", "etherStatsPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.6", "etherStatsBroadcastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.7", "etherStatsMulticastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.8", "etherStatsCRCAlignErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.9", "etherStatsUndersizePkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.10", "etherStatsOversizePkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.11", "etherStatsFragments", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.12", "etherStatsJabbers", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.13", "etherStatsCollisions", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.14", "etherStatsPkts64Octets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.15", "etherStatsPkts65to127Octets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.16", "etherStatsPkts128to255Octets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.17", "etherStatsPkts256to511Octets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.18", "etherStatsPkts512to1023Octets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.19", "etherStatsPkts1024to1518Octets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.1.1.1.20", "etherStatsOwner", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.1.1.1.21", "etherStatsStatus", VnType::Integer, VnFlag::ReadWrite, &EntryStatusOptions),
    kEndOfTable,
};

// historyControlTable (1.3.6.1.2.1.16.2.1.1); one key.
constinit const VnSNMPVarDef HistoryControlTable[] = {
    Var("1.3.6.1.2.1.16.2.1.1.1", "historyControlIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.2.1.1.2", "historyControlDataSource", VnType::ObjectId, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.2.1.1.3", "historyControlBucketsRequested", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.2.1.1.4", "historyControlBucketsGranted", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.1.1.5", "historyControlInterval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.2.1.1.6", "historyControlOwner", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.2.1.1.7", "historyControlStatus", VnType::Integer, VnFlag::ReadWrite, &EntryStatusOptions),
    kEndOfTable,
};

// etherHistoryTable (1.3.6.1.2.1.16.2.2.1); two keys.
constinit const VnSNMPVarDef EtherHistoryTable[] = {
    Var("1.3.6.1.2.1.16.2.2.1.1", "etherHistoryIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.2.2.1.2", "etherHistorySampleIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.2.2.1.3", "etherHistoryIntervalStart", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.4", "etherHistoryDropEvents", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.5", "etherHistoryOctets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.6", "etherHistoryPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.7", "etherHistoryBroadcastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.8", "etherHistoryMulticastPkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.9", "etherHistoryCRCAlignErrors", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.10", "etherHistoryUndersizePkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.11", "etherHistoryOversizePkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.12", "etherHistoryFragments", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.13", "etherHistoryJabbers", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.14", "etherHistoryCollisions", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.16.2.2.1.15", "etherHistoryUtilization", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// alarmTable (1.3.6.1.2.1.16.3.1.1); one key.
constinit const VnSNMPVarDef AlarmTable[] = {
    Var("1.3.6.1.2.1.16.3.1.1.1", "alarmIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.3.1.1.2", "alarmInterval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.3.1.1.3", "alarmVariable", VnType::ObjectId, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.3.1.1.4", "alarmSampleType", VnType::Integer, VnFlag::ReadWrite, &AlarmSampleTypeOptions),
    Var("1.3.6.1.2.1.16.3.1.1.5", "alarmValue", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.16.3.1.1.6", "alarmStartupAlarm", VnType::Integer, VnFlag::ReadWrite, &AlarmStartupAlarmOptions),
    Var("1.3.6.1.2.1.16.3.1.1.7", "alarmRisingThreshold", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.3.1.1.8", "alarmFallingThreshold", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.3.1.1.9", "alarmRisingEventIndex", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.3.1.1.10", "alarmFallingEventIndex", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.3.1.1.11", "alarmOwner", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.3.1.1.12", "alarmStatus", VnType::Integer, VnFlag::ReadWrite, &EntryStatusOptions),
    kEndOfTable,
};

// eventTable (1.3.6.1.2.1.16.9.1.1); one key.
constinit const VnSNMPVarDef EventTable[] = {
    Var("1.3.6.1.2.1.16.9.1.1.1", "eventIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.9.1.1.2", "eventDescription", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.9.1.1.3", "eventType", VnType::Integer, VnFlag::ReadWrite, &EventTypeOptions),
    Var("1.3.6.1.2.1.16.9.1.1.4", "eventCommunity", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.9.1.1.5", "eventLastTimeSent", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.16.9.1.1.6", "eventOwner", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.16.9.1.1.7", "eventStatus", VnType::Integer, VnFlag::ReadWrite, &EntryStatusOptions),
    kEndOfTable,
};

// logTable (1.3.6.1.2.1.16.9.2.1); two keys.
constinit const VnSNMPVarDef LogTable[] = {
    Var("1.3.6.1.2.1.16.9.2.1.1", "logEventIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.9.2.1.2", "logIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.16.9.2.1.3", "logTime", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.16.9.2.1.4", "logDescription", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnView
