// Totals over all descriptor tables and option lists: how many tables,
// records, records per type code and per flag value, option list objects and
// distinct enumerations there are, and the record count of every table.

#include "MibCatalogue.h"
#include "MibTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One expected catalogue row. RecordCountOfEveryTable checks it position by position against
// VnMib::Tables(): name against the table's name, root against its OID root text, and records
// against VnMib::RecordCount of its record array. Roots are not unique: RmonStateGate and
// RmonState share one, as do RadiusAuthClientInformation and RadiusAuthClient. A table is
// therefore identified by name and position, never by root.
struct ExpectedTable {
    const char* name;
    const char* root;
    // Ranges from 1 to 27 over the rows, the same bounds TablesAndRecords expects. A table that
    // gains or loses records has to change this row and that test's total of 1177 together.
    int records;
};

// Every table in catalogue order with its OID root and number of records.
const ExpectedTable kExpectedTables[] = {
    {"Dot1xSystemAuthControl", "1.0.8802.1.1.1.1.1.1", 1},
    {"Dot1xPaePortTable", "1.0.8802.1.1.1.1.1.2.1", 5},
    {"Dot1xAuthConfigTable", "1.0.8802.1.1.1.1.2.1.1", 15},
    {"Dot1xAuthStatsTable", "1.0.8802.1.1.1.1.2.2.1", 13},
    {"Dot1xAuthDiagTable", "1.0.8802.1.1.1.1.2.3.1", 19},
    {"Dot1xAuthSessionStatsTable", "1.0.8802.1.1.1.1.2.4.1", 10},
    {"Dot1xSuppConfigTable", "1.0.8802.1.1.1.1.3.1.1", 6},
    {"Dot1xSuppStatsTable", "1.0.8802.1.1.1.1.3.2.1", 13},
    {"BridgeInformation", "1.3.6.1.2.1.17", 3},
    {"BridgeStpPortTable", "1.3.6.1.2.1.17.2", 8},
    {"QBridgeFdbTable", "1.3.6.1.2.1.17.7.1.2.2.1", 4},
    {"IfGeneralGroup", "1.3.6.1.2.1.31.1", 2},
    {"IfXTable", "1.3.6.1.2.1.31.1.1.1", 20},
    {"RadiusAuthClientInformation", "1.3.6.1.2.1.67.1.2.1.1", 2},
    {"RadiusAuthClient", "1.3.6.1.2.1.67.1.2.1.1", 2},
    {"RadiusAuthServerTable", "1.3.6.1.2.1.67.1.2.1.1.3.1", 15},
    {"RadiusAcctClientInformation", "1.3.6.1.2.1.67.2.2.1.1", 2},
    {"RadiusAcctClient", "1.3.6.1.2.1.67.2.2.1.1", 2},
    {"RadiusAcctServerTable", "1.3.6.1.2.1.67.2.2.1.1.3.1", 13},
    {"VrrpOperations", "1.3.6.1.2.1.68.1", 4},
    {"VrrpOperTable", "1.3.6.1.2.1.68.1.3.1", 15},
    {"VrrpAssoIpAddrTable", "1.3.6.1.2.1.68.1.4.1.2", 2},
    {"VrrpStatistics", "1.3.6.1.2.1.68.2", 3},
    {"VrrpRouterStatsTable", "1.3.6.1.2.1.68.2.4.1", 12},
    {"PingMaxConcurrentRequests", "1.3.6.1.2.1.80.1.1", 1},
    {"PingControlTable", "1.3.6.1.2.1.80.1.2.1", 7},
    {"PingResultsTable", "1.3.6.1.2.1.80.1.3.1", 12},
    {"PingProbeHistoryTable", "1.3.6.1.2.1.80.1.4.1", 7},
    {"TraceRouteMaxConcurrentRequests", "1.3.6.1.2.1.81.1.1", 1},
    {"TraceRouteControlTable", "1.3.6.1.2.1.81.1.2.1", 27},
    {"TraceRouteResultsTable", "1.3.6.1.2.1.81.1.3.1", 10},
    {"TraceRouteProbeHistoryTable", "1.3.6.1.2.1.81.1.4.1", 11},
    {"TraceRouteHopsTable", "1.3.6.1.2.1.81.1.5.1", 12},
    {"StackUnitTable", "1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1", 7},
    {"IpConfigInterfaceTable", "1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1", 5},
    {"L3DeviceControl", "1.3.6.1.4.1.32473.11.55.1.3.1.1", 3},
    {"L3IpInterfaceTable", "1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1", 9},
    {"L3IpFdbTable", "1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1", 4},
    {"L3IpStaticRouteTable", "1.3.6.1.4.1.32473.11.55.1.3.2.4.1", 6},
    {"OspfHostTable", "1.3.6.1.4.1.32473.11.59.4.3.6.1", 5},
    {"DeviceControl", "1.3.6.1.4.1.32473.11.64.1.2", 12},
    {"DeviceInformation", "1.3.6.1.4.1.32473.11.64.1.2.1.1", 5},
    {"DevicePowerTable", "1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1", 3},
    {"RmonStateGate", "1.3.6.1.4.1.32473.11.64.1.2.1.2.3", 1},
    {"RmonState", "1.3.6.1.4.1.32473.11.64.1.2.1.2.3", 1},
    {"AlarmControl", "1.3.6.1.4.1.32473.11.64.1.2.1.3", 3},
    {"PortInformationTable", "1.3.6.1.4.1.32473.11.64.1.2.4.1.1", 6},
    {"PortControlTable", "1.3.6.1.4.1.32473.11.64.1.2.4.2.1", 8},
    {"LimitedMulticastTable", "1.3.6.1.4.1.32473.11.64.1.2.5.1.1", 5},
    {"BandwidthControlTable", "1.3.6.1.4.1.32473.11.64.1.2.6.1.1", 3},
    {"QosSchedulingTable", "1.3.6.1.4.1.32473.11.64.1.2.6.2.1", 3},
    {"UserPriorityTable", "1.3.6.1.4.1.32473.11.64.1.2.6.3.1.2", 2},
    {"DefaultPriorityTable", "1.3.6.1.4.1.32473.11.64.1.2.6.4.1.2", 2},
    {"IpMacBindingManagement", "1.3.6.1.4.1.32473.11.64.1.2.7", 3},
    {"IpMacBindingPortTable", "1.3.6.1.4.1.32473.11.64.1.2.7.1.1.2", 2},
    {"IpMacBindingTable", "1.3.6.1.4.1.32473.11.64.1.2.7.2.1", 6},
    {"IpMacBindingBlockedTable", "1.3.6.1.4.1.32473.11.64.1.2.7.3.1", 5},
    {"PortTrunkManagement", "1.3.6.1.4.1.32473.11.64.1.2.8", 3},
    {"PortTrunkTable", "1.3.6.1.4.1.32473.11.64.1.2.8.3.1", 7},
    {"PortMirror", "1.3.6.1.4.1.32473.11.64.1.2.9", 4},
    {"IgmpControl", "1.3.6.1.4.1.32473.11.64.1.2.10", 2},
    {"IgmpControlTable", "1.3.6.1.4.1.32473.11.64.1.2.10.3.1", 11},
    {"IgmpQueryTable", "1.3.6.1.4.1.32473.11.64.1.2.10.4.1", 3},
    {"IgmpInformationTable", "1.3.6.1.4.1.32473.11.64.1.2.10.5.1", 5},
    {"IgmpMulticastVlanTable", "1.3.6.1.4.1.32473.11.64.1.2.10.6.1", 5},
    {"IgmpRouterPortTable", "1.3.6.1.4.1.32473.11.64.1.2.10.7.1", 5},
    {"DhcpRelayManagement", "1.3.6.1.4.1.32473.11.64.1.2.11", 6},
    {"DhcpRelayInterfaceTable", "1.3.6.1.4.1.32473.11.64.1.2.11.7.1.3", 3},
    {"StormTrafficControlTable", "1.3.6.1.4.1.32473.11.64.1.2.12.1.1", 6},
    {"TrafficSegmentationTable", "1.3.6.1.4.1.32473.11.64.1.2.13.1.1", 2},
    {"PortSecurityTable", "1.3.6.1.4.1.32473.11.64.1.2.14.1.1", 4},
    {"BasicInformation", "1.3.6.1.4.1.32473.12.1.1", 3},
    {"MibCapabilitiesTable", "1.3.6.1.4.1.32473.12.1.1.2.1", 4},
    {"CpuUtilization", "1.3.6.1.4.1.32473.12.1.1.6", 3},
    {"ResetAndConsolePort", "1.3.6.1.4.1.32473.12.1.2", 2},
    {"FileTable", "1.3.6.1.4.1.32473.12.1.2.1.1", 10},
    {"SystemReset", "1.3.6.1.4.1.32473.12.1.2.3", 1},
    {"SaveChanges", "1.3.6.1.4.1.32473.12.1.2.6", 1},
    {"MultiImageInfoTable", "1.3.6.1.4.1.32473.12.1.2.7.1", 6},
    {"IpProtocolConfig", "1.3.6.1.4.1.32473.12.1.3", 3},
    {"AgentNotifyManagement", "1.3.6.1.4.1.32473.12.1.4.1", 2},
    {"AuthenticationControl", "1.3.6.1.4.1.32473.12.3.1", 2},
    {"RadiusServerTable", "1.3.6.1.4.1.32473.12.3.2.4.1", 6},
    {"RadiusAuthenticationServerTable", "1.3.6.1.4.1.32473.12.3.3.3.1", 15},
    {"RadiusAccountingControl", "1.3.6.1.4.1.32473.12.3.4", 2},
    {"RadiusAccountingServiceTable", "1.3.6.1.4.1.32473.12.3.4.3.1", 3},
    {"RadiusAccountingServerTable", "1.3.6.1.4.1.32473.12.3.5.3.1", 13},
    {"MacAuthStateTable", "1.3.6.1.4.1.32473.12.3.6.1.1", 5},
    {"MacAuthStatsTable", "1.3.6.1.4.1.32473.12.3.6.2.1", 12},
    {"MacAuthDiagTable", "1.3.6.1.4.1.32473.12.3.6.3.1", 18},
    {"MacAuthSessionStatsTable", "1.3.6.1.4.1.32473.12.3.6.4.1", 9},
    {"AggregatorTable", "1.3.6.1.4.1.32473.12.4.1.1.1.1", 11},
    {"AggregatorPortListTable", "1.3.6.1.4.1.32473.12.4.1.1.2.1.1", 2},
    {"AggregationPortTable", "1.3.6.1.4.1.32473.12.4.1.2.1.1", 24},
    {"AggregationPortStatsTable", "1.3.6.1.4.1.32473.12.4.1.2.2.1", 9},
    {"AggregationPortDebugTable", "1.3.6.1.4.1.32473.12.4.1.2.3.1", 13},
    {"ZqvAdminState", "1.3.6.1.4.1.32473.12.5.1.1", 1},
    {"ZqvInformation", "1.3.6.1.4.1.32473.12.5.2", 4},
    {"ZqvLoginMethodListTable", "1.3.6.1.4.1.32473.12.5.3.1", 10},
    {"ZqvEnableMethodListTable", "1.3.6.1.4.1.32473.12.5.4.1", 10},
    {"ZqvLoginMethod", "1.3.6.1.4.1.32473.12.5.7.1", 4},
    {"ZqvEnableMethod", "1.3.6.1.4.1.32473.12.5.7.2", 4},
    {"ZqvAuthenticationParameters", "1.3.6.1.4.1.32473.12.5.8", 2},
    {"ZqvServerGroupTable", "1.3.6.1.4.1.32473.12.5.9.1", 18},
    {"ZqvServerTable", "1.3.6.1.4.1.32473.12.5.10.1", 7},
    {"ZqvServerGroupMemberTable", "1.3.6.1.4.1.32473.12.5.12.1.4", 4},
    {"SshControl", "1.3.6.1.4.1.32473.12.6.1", 7},
    {"SshEncryptAlgorithmControl", "1.3.6.1.4.1.32473.12.6.3.1", 10},
    {"SshAuthMethodControl", "1.3.6.1.4.1.32473.12.6.3.2", 3},
    {"SshIntegrityAlgorithmControl", "1.3.6.1.4.1.32473.12.6.3.3", 2},
    {"SshPublicKeyControl", "1.3.6.1.4.1.32473.12.6.3.5", 2},
    {"SslControl", "1.3.6.1.4.1.32473.12.7.1", 3},
    {"SslCertificateFile", "1.3.6.1.4.1.32473.12.7.2", 5},
    {"SingleIpInformation", "1.3.6.1.4.1.32473.12.8.1.1", 3},
    {"SingleIpControl", "1.3.6.1.4.1.32473.12.8.1.2", 4},
    {"SingleIpMemberTable", "1.3.6.1.4.1.32473.12.8.1.3.1", 10},
    {"SingleIpMemberEdit", "1.3.6.1.4.1.32473.12.8.1.3.1", 4},
    {"SingleIpCandidateTable", "1.3.6.1.4.1.32473.12.8.1.4.1", 7},
    {"SingleIpGroupTable", "1.3.6.1.4.1.32473.12.8.1.5.1", 8},
    {"AclEthernetMaskTable", "1.3.6.1.4.1.32473.12.9.1.1.1", 9},
    {"AclIpMaskTable", "1.3.6.1.4.1.32473.12.9.1.2.1", 20},
    {"AclPacketMaskTable", "1.3.6.1.4.1.32473.12.9.1.3.1", 8},
    {"AclIpv6MaskTable", "1.3.6.1.4.1.32473.12.9.1.4.1", 8},
    {"AclEthernetRuleTable", "1.3.6.1.4.1.32473.12.9.2.1.1", 16},
    {"AclIpRuleTable", "1.3.6.1.4.1.32473.12.9.2.2.1", 23},
    {"AclPacketRuleTable", "1.3.6.1.4.1.32473.12.9.2.3.1", 16},
    {"AclIpv6RuleTable", "1.3.6.1.4.1.32473.12.9.2.4.1", 13},
    {"CpuFilterControl", "1.3.6.1.4.1.32473.12.9.3.1", 1},
    {"CpuFilterEthernetMaskTable", "1.3.6.1.4.1.32473.12.9.4.1.1", 8},
    {"CpuFilterIpMaskTable", "1.3.6.1.4.1.32473.12.9.4.2.1", 19},
    {"CpuFilterPacketMaskTable", "1.3.6.1.4.1.32473.12.9.4.3.1", 7},
    {"CpuFilterIpv6MaskTable", "1.3.6.1.4.1.32473.12.9.4.4.1", 7},
    {"CpuFilterEthernetRuleTable", "1.3.6.1.4.1.32473.12.9.5.1.1", 9},
    {"CpuFilterIpRuleTable", "1.3.6.1.4.1.32473.12.9.5.2.1", 16},
    {"CpuFilterPacketRuleTable", "1.3.6.1.4.1.32473.12.9.5.3.1", 9},
    {"CpuFilterIpv6RuleTable", "1.3.6.1.4.1.32473.12.9.5.4.1", 8},
    {"SystemTimeInformation", "1.3.6.1.4.1.32473.12.10", 2},
    {"SystemTime", "1.3.6.1.4.1.32473.12.10.10", 4},
    {"Sntp", "1.3.6.1.4.1.32473.12.10.11", 5},
    {"SummerTime", "1.3.6.1.4.1.32473.12.10.12", 6},
    {"EquipmentBasicInformation", "1.3.6.1.4.1.32473.12.11.1", 4},
    {"PowerTable", "1.3.6.1.4.1.32473.12.11.1.6.1", 3},
    {"UnitTable", "1.3.6.1.4.1.32473.12.11.1.9.4.1", 8},
    {"FrontPanelLedStatus", "1.3.6.1.4.1.32473.12.11.1.9.4.1.5", 1},
    {"SystemLogControlState", "1.3.6.1.4.1.32473.12.12.1", 1},
    {"SystemLogServerTable", "1.3.6.1.4.1.32473.12.12.2.1", 7},
    {"StpBridgeSettings", "1.3.6.1.4.1.32473.12.15.1", 9},
    {"StpBridgeSettingsWithoutHelloTime", "1.3.6.1.4.1.32473.12.15.1", 8},
    {"StpAlgorithm", "1.3.6.1.4.1.32473.12.15.1.1", 1},
    {"StpVersion", "1.3.6.1.4.1.32473.12.15.1.2", 1},
    {"MstpConfigurationIdentification", "1.3.6.1.4.1.32473.12.15.2", 2},
    {"MstpInstanceTable", "1.3.6.1.4.1.32473.12.15.2.3.1", 24},
    {"MstpPortTable", "1.3.6.1.4.1.32473.12.15.2.4.1", 12},
    {"MstpPortInstanceTable", "1.3.6.1.4.1.32473.12.15.2.5.1", 7},
    {"TarnquilAdminState", "1.3.6.1.4.1.32473.12.19.1.1", 1},
    {"TarnquilControl", "1.3.6.1.4.1.32473.12.19.2", 5},
    {"PacketStormTrapControl", "1.3.6.1.4.1.32473.12.25.1.2", 1},
    {"PacketStormControlTable", "1.3.6.1.4.1.32473.12.25.3.1.1", 11},
    {"SnmpEngine", "1.3.6.1.6.3.10.2.1", 4},
    {"SnmpMpdStatistics", "1.3.6.1.6.3.11.2.1", 3},
    {"SnmpTargetGeneral", "1.3.6.1.6.3.12.1", 3},
    {"SnmpTargetAddressTable", "1.3.6.1.6.3.12.1.2.1", 9},
    {"SnmpTargetParamsTable", "1.3.6.1.6.3.12.1.3.1", 7},
    {"SnmpNotifyTable", "1.3.6.1.6.3.13.1.1.1", 5},
    {"SnmpNotifyFilterProfileTable", "1.3.6.1.6.3.13.1.2.1", 4},
    {"SnmpNotifyFilterTable", "1.3.6.1.6.3.13.1.3.1", 6},
    {"UsmStatistics", "1.3.6.1.6.3.15.1.1", 6},
    {"UsmUserTable", "1.3.6.1.6.3.15.1.2.2.1", 13},
    {"VacmSecurityToGroupTable", "1.3.6.1.6.3.16.1.2.1", 5},
    {"VacmAccessTable", "1.3.6.1.6.3.16.1.4.1", 10},
    {"VacmViewTreeFamilyTable", "1.3.6.1.6.3.16.1.5.2.1", 6},
    {"SnmpCommunityTable", "1.3.6.1.6.3.18.1.1.1", 8},
    {"SnmpTargetAddrExtTable", "1.3.6.1.6.3.18.1.2.1", 3},
};

// The enumeration of a list as comparable data: kind, then value text and
// label of every entry.
using PairSet = std::vector<std::pair<std::string, std::string>>;

// Turns a list into a value that std::set and std::map can compare by content. The list's kind
// comes first, as decimal text with an empty label, so equal entries under different kinds stay
// apart. Then come each entry's ValueText and label, in list order. Entry order therefore counts:
// two lists holding the same values in a different order are different enumerations here. A list
// whose Count() is zero yields only the kind element.
PairSet PairsOf(const VnOptionList& list)
{
    PairSet pairs;
    pairs.emplace_back(std::to_string(list.GetKind()), "");
    // Values go through ValueText, so the expected sets built by IntPairs with std::to_string
    // match only when ValueText writes integer values as plain decimal text.
    for (int i = 0; i < list.Count(); ++i) pairs.emplace_back(list.ValueText(i), list.GetEntry(i).label);
    return pairs;
}

// Builds an expected key in the same shape as PairsOf for an integer-valued list: the
// IntegerValues kind first, then each value through std::to_string with its label, in the order
// written. For example, {{1, "true"}, {2, "false"}} gives the kind element, then ("1", "true") and
// ("2", "false").
PairSet IntPairs(std::initializer_list<std::pair<int, const char*>> source)
{
    PairSet pairs;
    pairs.emplace_back(std::to_string(VnOptionList::IntegerValues), "");
    for (const auto& [value, label] : source) pairs.emplace_back(std::to_string(value), label);
    return pairs;
}

// Calls visit once per record together with the table it belongs to, with tables in catalogue
// order and records in array order. Each record array must end in an entry whose oid is null; that
// entry stops the inner loop and is never visited. The per-type, per-flag and option list tests
// walk records only through this helper.
template <typename Visit>
void ForEachRecord(Visit visit)
{
    for (const VnMibTable& table : VnMib::Tables()) {
        for (const VnSNMPVarDef* p = table.records; p->oid; ++p) visit(table, *p);
    }
}

}  // namespace

// Counts records with VnMib::RecordCount per table rather than with ForEachRecord. The total here
// and the per-type and per-flag totals therefore reach the same records by two separate walks.
TEST(MibTableTotals, TablesAndRecords)
{
    // RecordCountOfEveryTable requires kExpectedTables to have exactly as many rows as this count
    // before it compares any row.
    EXPECT_EQ(VnMib::Tables().size(), 173u);
    int records = 0;
    // Starts above any expected count so the first table sets it; a table with zero records would
    // pull it to 0 and fail the check for 1. largest starts at 0 for the same reason.
    int smallest = 1000;
    int largest = 0;
    for (const VnMibTable& table : VnMib::Tables()) {
        const int count = VnMib::RecordCount(table.records);
        records += count;
        smallest = std::min(smallest, count);
        largest = std::max(largest, count);
    }
    // The per-type map sums to the same figure (620+10+65+7+50+159+62+11+12+29+148+4 = 1177), and
    // so does the per-flag map (124+7+473+571+2 = 1177). A record added anywhere moves this total
    // and one bucket in each map.
    EXPECT_EQ(records, 1177);
    EXPECT_EQ(smallest, 1);
    // 27 is the count of TraceRouteControlTable in kExpectedTables, the largest row there.
    EXPECT_EQ(largest, 27);
}

TEST(MibTableTotals, RecordCountOfEveryTable)
{
    // The identity check against FindTable compares addresses. It passes only when indexing this
    // object reaches the same VnMibTable objects that FindTable returns.
    const auto tables = VnMib::Tables();
    // Stops the test before kExpectedTables is indexed past its end. Rows are compared by
    // position, so inserting a table into the catalogue shifts every later row, and all of them
    // have to move with it.
    ASSERT_EQ(tables.size(), std::size(kExpectedTables));
    for (size_t i = 0; i < tables.size(); ++i) {
        const ExpectedTable& expected = kExpectedTables[i];
        // Labels every failure in this iteration with the row's name.
        SCOPED_TRACE(expected.name);
        // STREQ compares the texts, not the pointers.
        EXPECT_STREQ(tables[i].name, expected.name);
        EXPECT_STREQ(tables[i].root, expected.root);
        EXPECT_EQ(VnMib::RecordCount(tables[i].records), expected.records);
        // Looking each name up and expecting the entry at this very position makes catalogue names
        // unique in effect. If two tables shared a name, FindTable could return only one of them
        // and the other's iteration would fail.
        const VnMibTable* found = VnMib::FindTable(expected.name);
        // ASSERT returns from the whole test, so a name that FindTable cannot find ends the check
        // of all later rows.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found, &tables[i]);
    }
    // An unknown name must give nullptr rather than some other table.
    EXPECT_EQ(VnMib::FindTable("NoSuchTable"), nullptr);
}

// Tallies record.type over every record and compares whole maps, so an unlisted type code fails
// the test as surely as a wrong count does. A zero count can never be expected, because the tally
// only creates keys for types it meets.
TEST(MibTableTotals, RecordsPerTypeCode)
{
    const std::map<uint32_t, int> expected = {
        {VnType::Integer, 620},  {VnType::BitStr, 10},     {VnType::OctetStr, 65},    {VnType::ObjectId, 7},
        {VnType::IpAddress, 50}, {VnType::Counter, 159},   {VnType::Guage, 62},       {VnType::TimeTicks, 11},
        {VnType::Counter64, 12}, {VnType::MacAddress, 29}, {VnType::DisplayStr, 148}, {VnType::Ipv6Address, 4},
    };
    // operator[] inserts 0 for a type seen for the first time, and the increment makes it 1.
    std::map<uint32_t, int> actual;
    ForEachRecord([&](const VnMibTable&, const VnSNMPVarDef& record) { ++actual[record.type]; });
    EXPECT_EQ(actual, expected);
}

TEST(MibTableTotals, RecordsPerFlagValue)
{
    // Flag values are counted as whole values, not bit by bit. A record carrying a combination of
    // flags would land under its own key, which is absent from this map, and fail the comparison.
    // The entry for 0 covers the two records with no flag at all.
    const std::map<int32_t, int> expected = {
        {VnFlag::Key, 124}, {VnFlag::KeyImplied, 7}, {VnFlag::Read, 473}, {VnFlag::ReadWrite, 571}, {0, 2},
    };
    std::map<int32_t, int> actual;
    ForEachRecord([&](const VnMibTable&, const VnSNMPVarDef& record) { ++actual[record.flags]; });
    EXPECT_EQ(actual, expected);
}

// Counts at three levels: records naming an option list (352), distinct list objects by address
// (345) and distinct contents by PairsOf (113). So seven references reuse an object that an
// earlier record already named, and the 345 objects collapse to 113 enumerations.
TEST(MibTableTotals, OptionListsReferencedByRecords)
{
    int recordsWithOptions = 0;
    std::set<const VnOptionList*> objects;
    std::set<PairSet> pairSets;
    ForEachRecord([&](const VnMibTable&, const VnSNMPVarDef& record) {
        // A null options pointer means the record has no enumeration, and it is left out of all
        // three counts.
        if (!record.options) return;
        ++recordsWithOptions;
        // insert().second is true only the first time an address is met, so PairsOf runs once per
        // object. Inserting equal contents again leaves pairSets unchanged, so its size counts
        // contents.
        if (objects.insert(record.options).second) pairSets.insert(PairsOf(*record.options));
    });
    EXPECT_EQ(recordsWithOptions, 352);
    EXPECT_EQ(objects.size(), 345u);
    EXPECT_EQ(pairSets.size(), 113u);
}

// Counts, for each distinct content, how many distinct list objects carry it, not how many records
// do. It then checks the sixteen listed enumerations exactly and requires every unlisted one to
// stay under four.
TEST(MibTableTotals, MostFrequentEnumerations)
{
    // pairs is built with IntPairs; lists is the number of distinct objects with exactly that
    // content.
    struct Frequency {
        PairSet pairs;
        int lists;
    };
    // Ordered by falling count. The smallest listed count, 4, is the threshold that the final loop
    // applies to every other enumeration, so this array must hold every enumeration carried by
    // four or more lists.
    const Frequency expected[] = {
        {IntPairs({{2, "disabled"}, {3, "enabled"}}), 55},
        {IntPairs({{1, "active"}, {4, "createAndGo"}, {6, "destroy"}}), 42},
        {IntPairs({{1, "enabled"}, {2, "disabled"}}), 33},
        // 20, not 19: twenty records of twenty different objects carry this
        // enumeration, and no two of them can share a list.
        {IntPairs({{1, "true"}, {2, "false"}}), 20},
        {IntPairs({{1, "enable"}, {2, "disable"}}), 11},
        {IntPairs({{2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}}), 11},
        {IntPairs({{1, "deny"}, {2, "permit"}}), 8},
        {IntPairs({{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"}}), 8},
        {IntPairs({{0, "any"}, {1, "acl"}, {2, "ipbind"}, {4, "other"}}), 8},
        {IntPairs({{2, "enable"}, {3, "disable"}}), 5},
        {IntPairs({{1, "ipv4"}, {2, "ipv6"}, {16, "dns"}}), 5},
        {IntPairs({{1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}}), 4},
        {IntPairs({{1, "tacacs"},
                   {2, "xtacacs"},
                   {3, "tacacs-plus"},
                   {4, "radius"},
                   {5, "server-group"},
                   {6, "local"},
                   {8, "none"},
                   {9, "other"}}),
         4},
        {IntPairs({{1, "tacacs"},
                   {2, "xtacacs"},
                   {3, "tacacs-plus"},
                   {4, "radius"},
                   {5, "server-group"},
                   {7, "local-enable"},
                   {8, "none"},
                   {9, "other"}}),
         4},
        {IntPairs({{2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"}}), 4},
        {IntPairs({{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}}), 4},
    };
    // Deduplicates by address, so an object shared by several records is counted once.
    std::set<const VnOptionList*> objects;
    std::map<PairSet, int> lists;
    ForEachRecord([&](const VnMibTable&, const VnSNMPVarDef& record) {
        // The null test runs first, so no null pointer is inserted or dereferenced.
        if (record.options && objects.insert(record.options).second) ++lists[PairsOf(*record.options)];
    });
    for (const Frequency& f : expected) {
        // pairs[1] is the first entry after the kind element and is present in every expected set.
        // Its label plus "..." names the case, for example "disabled...".
        SCOPED_TRACE(f.pairs[1].second + "...");
        // operator[] inserts a zero count for an expected content that no list carries, so the
        // mismatch shows as 0. That inserted key is in listed, so the threshold loop skips it.
        EXPECT_EQ(lists[f.pairs], f.lists);
    }
    // Every other enumeration is used by fewer than four lists.
    std::set<PairSet> listed;
    // listed holds the expected contents so that the next loop can skip them.
    for (const Frequency& f : expected) listed.insert(f.pairs);
    // Any enumeration not in the expected array must be carried by at most three objects; one that
    // reaches four has to be added above with its count.
    for (const auto& [pairs, count] : lists) {
        if (!listed.count(pairs)) {
            // Streams the first entry's label to identify the enumeration that broke the limit.
            EXPECT_LT(count, 4) << pairs[1].second;
        }
    }
}
