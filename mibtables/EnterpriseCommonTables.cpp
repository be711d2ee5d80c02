// Descriptor tables and option lists of the enterprise common MIBs (1.3.6.1.4.1.32473.12).
//
// The option lists are static objects: they are constructed before main in
// the order they are defined here and destroyed in reverse order at exit.
// The tables themselves are constant-initialised and refer to the lists by
// address only.

#include "MibTables.h"
#include "MibTableDefs.h"

namespace {

// Value/label pairs, one array per distinct enumeration of this group.
constexpr VnIntOption kSnmpIpSnmpIpxSnmpIpIpx[] = {
    {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {0, nullptr},
};
// Labels for the read-only Console In Use record of BasicInformation. Numbering starts at 2, so a
// raw value of 1 has no label in this array. Like every array in the anonymous namespace, the real
// options are followed by a closing pair whose label is nullptr.
constexpr VnIntOption kInUseNotInUse[] = {{2, "in-use"}, {3, "not-in-use"}, {0, nullptr}};
// Labels for the read-only File Transfer record of BasicInformation. The values run 1 through 10
// without gaps, so a reading of 7 maps to "complete" and a reading of 11 finds no entry before the
// closing pair.
constexpr VnIntOption kFileTransferValues[] = {
    {1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violation"}, {5, "file-not-found"},
    {6, "disk-full"}, {7, "complete"}, {8, "time-out"}, {9, "not-format"}, {10, "memory-full"},
    {0, nullptr},
};
// Labels for the read-only Type column of MibCapabilitiesTable. The values are 2, 3 and 4, so 1
// has no label here.
constexpr VnIntOption kStandardProprietaryExperiment[] = {
    {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {0, nullptr},
};
// Wrapped by one list object, ResetAndConsolePort_SystemReset, which two tables point at:
// ResetAndConsolePort and the single-record SystemReset table, both at OID .1.2.3. Editing this
// array changes the options of both records. Values start at 3, so 1 and 2 have no label.
constexpr VnIntOption kWarmStartNoReset[] = {{3, "warm-start"}, {4, "no-reset"}, {0, nullptr}};
// Backs the writable RS232 Port record. The array holds a single option, value 2, so that is the
// one labelled choice offered for the port.
constexpr VnIntOption kConsole[] = {{2, "console"}, {0, nullptr}};
// Labels for the File Transfer Type column of FileTable. The values are 2 and 3.
constexpr VnIntOption kNetworkLoadOutOfBandLoad[] = {
    {2, "network-load"}, {3, "out-of-band-load"}, {0, nullptr},
};
// Labels for the File Load Type column of FileTable. The values are 2 and 3, the same numbers as
// the transfer type array but with different meanings, so the two arrays cannot be swapped.
constexpr VnIntOption kUploadDownload[] = {{2, "upload"}, {3, "download"}, {0, nullptr}};
// Labels for the File Control column of FileTable, values 2 to 5. kInactiveStartDelete repeats the
// first three pairs without value 5 and serves the SSL certificate file control, so adding a value
// here leaves that other control unchanged.
constexpr VnIntOption kInactiveStartDeleteConfigAsBootupFw[] = {
    {2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}, {0, nullptr},
};
// Encodes true as 1 and false as 2. Seven lists wrap it: File BIncrement, RADIUS Acct Suppress
// Null User Name, Agg Port Aggregate Or Individual, Clock Lost On Reboot and three MSTP port
// flags. kTrueFalseAuto encodes true as 0 and false as 1, so the two arrays are not
// interchangeable.
constexpr VnIntOption kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// Labels for the writable Save Config record, values 2 and 3. A raw 1 has no label.
constexpr VnIntOption kIdleSet[] = {{2, "idle"}, {3, "set"}, {0, nullptr}};
// Labels for IP Get IP From, values 2 to 4, with "disabled" at 2.
constexpr VnIntOption kDisabledBootpDhcp[] = {
    {2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr},
};
// Encodes enabled as 1 and disabled as 2. kDisabledEnabled uses 2 and 3, and kDisabledEnabled2
// uses 1 and 2 the other way round. A raw 2 therefore reads "disabled" here and in
// kDisabledEnabled but "enabled" in kDisabledEnabled2, so each record's list must match the
// encoding its variable uses.
constexpr VnIntOption kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// Wrapped by the trap severity list and the log severity list of AgentNotifyManagement. Numbering
// starts at 0, so "critical" and the closing pair share the value 0 and differ only in that the
// closing label is nullptr.
constexpr VnIntOption kCriticalWarningInformation[] = {
    {0, "critical"}, {1, "warning"}, {2, "information"}, {0, nullptr},
};
// Labels for Auth Protocol in AuthenticationControl, values 1 and 2.
constexpr VnIntOption kAuthProtocolValues[] = {
    {1, "authProtocolRadiusEap"}, {2, "authProtocolRadiusPap"}, {0, nullptr},
};
// Labels for Auth Mode in AuthenticationControl. Values 1 to 3, with "none" last at 3 rather than
// at 0.
constexpr VnIntOption kPortBaseMacBaseNone[] = {
    {1, "portBase"}, {2, "macBase"}, {3, "none"}, {0, nullptr},
};
// Attached to a Key record, RADIUS Server Index, so the index column of RadiusServerTable carries
// labels as well. Values 1 to 3 name the first, second and third server rows.
constexpr VnIntOption kRADIUSServerIndexValues[] = {
    {1, "swRadiusServerIndex-first"}, {2, "swRadiusServerIndex-second"},
    {3, "swRadiusServerIndex-third"}, {0, nullptr},
};
// Holds values 1, 4 and 6 and nothing between them, so a raw 2, 3 or 5 finds no label. Wrapped by
// every Row Status list below and also by RADIUS Server Status, a read-only record.
constexpr VnIntOption kRowStatus[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr},
};
// Labels for the Key record RADIUS Acct Service Index, values 1 to 3. The index column of
// RadiusAccountingServiceTable shows these names.
constexpr VnIntOption kRADIUSAcctServiceIndexValues[] = {
    {1, "acctServiceIndex-network"}, {2, "acctServiceIndex-exec"}, {3, "acctServiceIndex-system"},
    {0, nullptr},
};
// Labels for RADIUS Acct Service Method, values 1 and 2.
constexpr VnIntOption kRADIUSAcctServiceMethodValues[] = {
    {1, "swRadiusAcctServiceMethodNone"}, {2, "swRadiusAcctServiceMethodRadius"}, {0, nullptr},
};
// Labels for RADIUS Acct Service Mode, values 1 to 3.
constexpr VnIntOption kRADIUSAcctServiceModeValues[] = {
    {1, "radiusAcctServiceModeNone"}, {2, "radiusAcctServiceModeStartStop"},
    {3, "radiusAcctServiceModeStopOnly"}, {0, nullptr},
};
// Labels for the read-only Auth PAE State of MacAuthStateTable. Values run 1 to 9 without gaps.
constexpr VnIntOption kAuthPAEStateValues[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"},
    {0, nullptr},
};
// Labels for the read-only Auth Backend Auth State, values 1 to 7 without gaps. "initialize" is 7
// here, while in kAuthPAEStateValues it is 1.
constexpr VnIntOption kAuthBackendAuthStateValues[] = {
    {1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"},
    {7, "initialize"}, {0, nullptr},
};
// Labels for Auth Controlled Port Status, values 1 and 2.
constexpr VnIntOption kAuthorizedUnauthorized[] = {
    {1, "authorized"}, {2, "unauthorized"}, {0, nullptr},
};
// Labels for the read-only Authentic Method of MacAuthSessionStatsTable, values 1 and 2.
constexpr VnIntOption kRemoteAuthServerLocalAuthServer[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr},
};
// Labels for the read-only Terminate Cause. Values 1 to 7 run in order, then jump to 999 for
// "notTerminatedYet". Any value from 8 to 998 has no label.
constexpr VnIntOption kTerminateCauseValues[] = {
    {1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"},
    {999, "notTerminatedYet"}, {0, nullptr},
};
// Used by the aggregator-level Aggregate Or Individual record. The labels carry capitals and a
// space, while the port-level record uses kTrueFalse. Both arrays use 1 and 2, but they read as
// different words.
constexpr VnIntOption kAggregateIndividualLink[] = {
    {1, "Aggregate"}, {2, "Individual Link"}, {0, nullptr},
};
// Labels for the read-only Agg Port Debug Rx State, values 1 to 6.
constexpr VnIntOption kAggPortDebugRxStateValues[] = {
    {1, "currentx"}, {2, "expired"}, {3, "defaulted"}, {4, "initialize"}, {5, "lacpDisabled"},
    {6, "portDisabled"}, {0, nullptr},
};
// Labels for the read-only Agg Port Debug Mux State, values 1 to 6. Value 6 names the combined
// collecting-distributing state.
constexpr VnIntOption kAggPortDebugMuxStateValues[] = {
    {1, "detached"}, {2, "waiting"}, {3, "attached"}, {4, "collecting"}, {5, "distributing"},
    {6, "collecting-distributing"}, {0, nullptr},
};
// Wrapped by both the actor and the partner churn state lists of AggregationPortDebugTable, so the
// two columns always show the same label set.
constexpr VnIntOption kNoChurnChurnChurnMonitor[] = {
    {1, "noChurn"}, {2, "churn"}, {3, "churnMonitor"}, {0, nullptr},
};
// Encodes disabled as 2 and enabled as 3, so a raw 1 has no label. It backs most on/off switches
// below: SSH algorithm and method switches, SSL status, Single IP admin, SNTP state, system log,
// STP settings and the Tarnquil switches.
constexpr VnIntOption kDisabledEnabled[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// Method type labels for the login method list table, values 1 to 9 with 7 skipped. Value 6 reads
// "local" here, and a raw 7 finds no label.
constexpr VnIntOption kMethod1TypeValues[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {6, "local"}, {8, "none"}, {9, "other"}, {0, nullptr},
};
// Same as kMethod1TypeValues except that 7 "local-enable" replaces 6 "local". It serves the enable
// method list table, so a raw 6 is labelled in login lists but not in enable lists, and 7 the
// reverse.
constexpr VnIntOption kMethod1TypeValues2[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {7, "local-enable"}, {8, "none"}, {9, "other"}, {0, nullptr},
};
// Protocol labels for the eight Auth Protocol columns of ZqvServerGroupTable. Values 1 to 4 match
// the method type arrays, but here 5 is "none" while in those arrays 5 is "server-group".
constexpr VnIntOption kAuthProtocol1Values[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {0, nullptr},
};
// Wrapped by the Key Auth Protocol columns of ZqvServerTable and ZqvServerGroupMemberTable. It has
// four values and no "none" or "other" entry.
constexpr VnIntOption kTacacsXtacacsTacacsPlusRadius[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {0, nullptr},
};
// Backs the member table's Row State, which uses 1 add and 2 delete instead of the kRowStatus
// encoding.
constexpr VnIntOption kAddDelete[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};
// Rekeying interval labels in which each value equals the minute count in its label, for example
// 30 for "thirty-min". "never" is 0, the same value as the closing pair.
constexpr VnIntOption kNeverTenMinThirtyMinSixtyMin[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {0, nullptr},
};
// Labels for SSL Certificate File Control, values 2 to 4. They are the first three pairs of the
// FileTable control array.
constexpr VnIntOption kInactiveStartDelete[] = {
    {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr},
};
// Labels for the read-only certificate show status, values 1 to 3, with "none" at 1.
constexpr VnIntOption kNoneRsaDsa[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}};
// Labels for Single IP Role State, values 1 to 3, shown as they stand.
constexpr VnIntOption kCsCasMS[] = {{1, "cs"}, {2, "cas"}, {3, "mS"}, {0, nullptr}};
// Wrapped by the MAC Address Mask State lists of both the ACL and the CPU filter Ethernet mask
// tables. Values run 1 to 4, with "other" at 1.
constexpr VnIntOption kOtherDstMacAddrSrcMacAddrDstSrcMacAddr[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {0, nullptr},
};
// Owner labels for the read-only Owner columns of the ACL mask and rule tables. The values are 0,
// 1, 2 and 4, so a raw 3 has no label, and "any" shares the value 0 with the closing pair.
constexpr VnIntOption kAnyAclIpbindOther[] = {
    {0, "any"}, {1, "acl"}, {2, "ipbind"}, {4, "other"}, {0, nullptr},
};
// Wrapped by the IP Address Mask State lists of the ACL and CPU filter IPv4 mask tables. The
// numbering matches the MAC version: 1 other through 4 both addresses.
constexpr VnIntOption kOtherDstIpAddrSrcIpAddrDstSrcIpAddr[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {0, nullptr},
};
// Protocol labels, values 1 to 6. Four lists wrap this array: Use Proto Type of both IPv4 mask
// tables, and Rule Protocol of both IPv4 rule tables, where the record is read-only.
constexpr VnIntOption kUseProtoTypeValues[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}, {0, nullptr},
};
// ICMP option labels for the ACL and CPU filter IPv4 mask tables, values 1 to 4, with "type-code"
// at 4.
constexpr VnIntOption kNoneTypeCodeTypeCode[] = {
    {1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {0, nullptr},
};
// Encodes enable as 1 and disable as 2: the same numbers as kEnabledDisabled, with different label
// words. Used by the IGMP, TCP flag bit and protocol ID options, the IPv6 class and flow label
// masks, and Interfacefilter State.
constexpr VnIntOption kEnableDisable[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
// Shared by the TCP Option and UDP Option lists of both IPv4 mask tables, so changing it changes
// all four.
constexpr VnIntOption kOtherDstAddrSrcAddrDstSrcAddr[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {0, nullptr},
};
// Used by the IP Address Mask State lists of the IPv6 mask tables. The numbering is the same as
// the IPv4 array, and the labels name IPv6 addresses.
constexpr VnIntOption kIPAddressMaskStateValues[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"},
    {0, nullptr},
};
// Encodes deny as 1 and permit as 2. It is wrapped by the Rule Permit list of each of the eight
// rule tables, four ACL and four CPU filter.
constexpr VnIntOption kDenyPermit[] = {{1, "deny"}, {2, "permit"}, {0, nullptr}};
// Labels for the read-only SNTP Time Source. Values run 0 to 2, and "system" shares 0 with the
// closing pair.
constexpr VnIntOption kSystemServer1Server2[] = {
    {0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr},
};
// Labels for Summer Time Status, values 0 to 2. The SummerTime table keeps separate start and end
// records for the repeating and the annual modes.
constexpr VnIntOption kDisableRepeatingAnnual[] = {
    {0, "disable"}, {1, "repeating"}, {2, "annual"}, {0, nullptr},
};
// Summer-time offset labels whose text equals their value, so a raw 30 shows "30". Any value other
// than 30 or 60 has no label.
constexpr VnIntOption k3060[] = {{30, "30"}, {60, "60"}, {0, nullptr}};
// Uses VnTextOption, whose key is a string, not an int, so the closing pair is nullptr on both
// sides. Its list is built with VnOptionList::TextValues and backs the BitStr Equipment Capacity
// record.
constexpr VnTextOption kRedundantPower[] = {{"40", "Redundant Power"}, {nullptr, nullptr}};
// Labels for the read-only Power Status of PowerTable, values 1 to 6 without gaps.
constexpr VnIntOption kPowerStatusValues[] = {
    {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"}, {4, "fail"}, {5, "connect"},
    {6, "disconnect"}, {0, nullptr},
};
// Unit mode labels, values 2 to 5. The Ctrl Mode and Current Mode lists both wrap this array, so
// both columns use one numbering.
constexpr VnIntOption kAutoStandAloneMasterSlave[] = {
    {2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"}, {0, nullptr},
};
// Facility labels in which value n reads "local" followed by n, from 0 to 7. "local0" shares 0
// with the closing pair.
constexpr VnIntOption kSystemLogServerFacilityValues[] = {
    {0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"}, {5, "local5"},
    {6, "local6"}, {7, "local7"}, {0, nullptr},
};
// Severity labels for system log servers, values 1 to 3. They differ from
// kCriticalWarningInformation, which starts at 0 and uses other words.
constexpr VnIntOption kAllWarningInformational[] = {
    {1, "all"}, {2, "warning"}, {3, "informational"}, {0, nullptr},
};
// STP version labels, values 0 to 2. Wrapped by one list that three tables point at.
constexpr VnIntOption kStpRstpMstp[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
// Labels for the read-only instance Type of MstpInstanceTable: 0 cist and 1 msti.
constexpr VnIntOption kCistMsti[] = {{0, "cist"}, {1, "msti"}, {0, nullptr}};
// Encodes true as 0, false as 1 and auto as 2, unlike kTrueFalse where true is 1. Used by the
// admin and operate P2P lists of MstpPortTable.
constexpr VnIntOption kTrueFalseAuto[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}};
// Port-instance state labels, values 2 to 7, so 0 and 1 have no label.
constexpr VnIntOption kStatusValues[] = {
    {2, "disabled"}, {3, "discarding"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"},
    {7, "no-stp-enabled"}, {0, nullptr},
};
// Port role labels, values 0 to 5, with "disable" at 0. The labels are kept as they stand.
constexpr VnIntOption kRoleValues[] = {
    {0, "disable"}, {1, "alternate"}, {2, "backup"}, {3, "root"}, {4, "desinated"}, {5, "nonstp"},
    {0, nullptr},
};
// Labels for Tarnquil Current Status, values 1 and 2.
constexpr VnIntOption kNormalExhausted[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
// Storm trap control labels, values 1 to 4, with "both" at 4.
constexpr VnIntOption kNoneStormOccurredStormClearedBoth[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr},
};
// Encodes disabled as 1 and enabled as 2, the reverse sense of kEnabledDisabled for the same
// numbers. Used by the three storm status lists.
constexpr VnIntOption kDisabledEnabled2[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
// Labels for the storm Action Status, values 1 and 2.
constexpr VnIntOption kShutdownDrop[] = {{1, "shutdown"}, {2, "drop"}, {0, nullptr}};
// Labels for the read-only Shutdown Forever record, with yes as 1 and no as 2.
constexpr VnIntOption kYesNo[] = {{1, "yes"}, {2, "no"}, {0, nullptr}};

// Parts of the summer-time start and end values, offered by the summer-time
// dialog's drop-down lists.
constexpr VnIntOption kMonths[] = {
    {1, "Jan"}, {2, "Feb"}, {3, "Mar"}, {4, "Apr"}, {5, "May"}, {6, "Jun"},
    {7, "Jul"}, {8, "Aug"}, {9, "Sep"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"}, {0, nullptr},
};
// Weekday labels numbered from 1 "Sun" to 7 "Sat", wrapped by SummerTimeWeekdays.
constexpr VnIntOption kWeekdays[] = {
    {1, "Sun"}, {2, "Mon"}, {3, "Tues"}, {4, "Wed"}, {5, "Thur"}, {6, "Fri"}, {7, "Sat"}, {0, nullptr},
};
// Week labels 1 to 4, then "last" with value 0. In array order "last" comes after "4th", but by
// value it is lowest. Its 0 also equals the value of the closing pair.
constexpr VnIntOption kWeeks[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {0, "last"}, {0, nullptr}};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList BasicInformation_ProtocolCapability(kSnmpIpSnmpIpxSnmpIpIpx);
// Each VnOptionList here wraps one array and is the object whose address a Var record stores. The
// constinit tables can hold these addresses because the address of a namespace-scope object is a
// constant expression before the object is built. This list serves the read-only Console In Use
// record.
const VnOptionList BasicInformation_ConsoleInUse(kInUseNotInUse);
// Serves the read-only File Transfer record of BasicInformation.
const VnOptionList BasicInformation_FileTransfer(kFileTransferValues);
// Serves the Type column of MibCapabilitiesTable.
const VnOptionList MibCapabilitiesTable_Type(kStandardProprietaryExperiment);
// Pointed at by the System Reset record in ResetAndConsolePort and by the one in the SystemReset
// table, so both records show the same options.
const VnOptionList ResetAndConsolePort_SystemReset(kWarmStartNoReset);
// Serves the writable RS232 Port record with its single option.
const VnOptionList ResetAndConsolePort_RS232Port(kConsole);
// Serves the File Transfer Type column of FileTable.
const VnOptionList FileTable_FileTransferType(kNetworkLoadOutOfBandLoad);
// Serves the File Load Type column of FileTable.
const VnOptionList FileTable_FileLoadType(kUploadDownload);
// Serves the File Control column, whose array includes value 5, which the SSL certificate control
// list does not.
const VnOptionList FileTable_FileControl(kInactiveStartDeleteConfigAsBootupFw);
// Serves File BIncrement with the 1 true, 2 false encoding.
const VnOptionList FileTable_FileBIncrement(kTrueFalse);
// Serves the writable Save Config record.
const VnOptionList SaveChanges_SaveConfig(kIdleSet);
// Serves IP Get IP From in IpProtocolConfig.
const VnOptionList IpProtocolConfig_IPGetIPFrom(kDisabledBootpDhcp);
// Serves IP Autoconfig with 1 enabled, 2 disabled, unlike the 2/3 encoding of most admin switches
// below.
const VnOptionList IpProtocolConfig_IPAutoconfig(kEnabledDisabled);
// Serves System Traps Severity. It and the next list wrap the same array but are separate objects,
// so each record points at its own list.
const VnOptionList AgentNotifyManagement_SystemTrapsSeverity(kCriticalWarningInformation);
// Serves System Logs Severity with the same options as the trap severity list.
const VnOptionList AgentNotifyManagement_SystemLogsSeverity(kCriticalWarningInformation);
// Serves Auth Protocol in AuthenticationControl.
const VnOptionList AuthenticationControl_AuthProtocol(kAuthProtocolValues);
// Serves Auth Mode in AuthenticationControl.
const VnOptionList AuthenticationControl_AuthMode(kPortBaseMacBaseNone);
// Serves the Key column RADIUS Server Index, so row keys show as first, second or third.
const VnOptionList RadiusServerTable_RADIUSServerIndex(kRADIUSServerIndexValues);
// Wraps kRowStatus, but its record, RADIUS Server Status, is flagged Read.
const VnOptionList RadiusServerTable_RADIUSServerStatus(kRowStatus);
// Serves RADIUS Acct Suppress Null User Name with the 1 true, 2 false encoding.
const VnOptionList RadiusAccountingControl_RADIUSAcctSuppressNullUserName(kTrueFalse);
// Serves the Key column RADIUS Acct Service Index of RadiusAccountingServiceTable.
const VnOptionList RadiusAccountingServiceTable_RADIUSAcctServiceIndex(kRADIUSAcctServiceIndexValues);
// Serves the writable RADIUS Acct Service Method.
const VnOptionList RadiusAccountingServiceTable_RADIUSAcctServiceMethod(kRADIUSAcctServiceMethodValues);
// Serves the writable RADIUS Acct Service Mode.
const VnOptionList RadiusAccountingServiceTable_RADIUSAcctServiceMode(kRADIUSAcctServiceModeValues);
// Serves the read-only Auth PAE State.
const VnOptionList MacAuthStateTable_AuthPAEState(kAuthPAEStateValues);
// Serves the read-only Auth Backend Auth State.
const VnOptionList MacAuthStateTable_AuthBackendAuthState(kAuthBackendAuthStateValues);
// Serves the read-only Auth Controlled Port Status.
const VnOptionList MacAuthStateTable_AuthControlledPortStatus(kAuthorizedUnauthorized);
// Serves the read-only Authentic Method of MacAuthSessionStatsTable.
const VnOptionList MacAuthSessionStatsTable_AuthenticMethod(kRemoteAuthServerLocalAuthServer);
// Serves Terminate Cause, whose array includes the 999 value.
const VnOptionList MacAuthSessionStatsTable_TerminateCause(kTerminateCauseValues);
// Serves the aggregator-level Aggregate Or Individual column, using the capitalised labels.
const VnOptionList AggregatorTable_AggAggregateOrIndividual(kAggregateIndividualLink);
// Serves the port-level Aggregate Or Individual column with true/false words for the same 1 and 2
// values.
const VnOptionList AggregationPortTable_AggPortAggregateOrIndividual(kTrueFalse);
// Serves the read-only Agg Port Debug Rx State.
const VnOptionList AggregationPortDebugTable_AggPortDebugRxState(kAggPortDebugRxStateValues);
// Serves the read-only Agg Port Debug Mux State.
const VnOptionList AggregationPortDebugTable_AggPortDebugMuxState(kAggPortDebugMuxStateValues);
// Serves the actor churn state. It wraps the same array as the next list.
const VnOptionList AggregationPortDebugTable_AggPortDebugActorChurnState(kNoChurnChurnChurnMonitor);
// Serves the partner churn state with the actor's label set.
const VnOptionList AggregationPortDebugTable_AggPortDebugPartnerChurnState(kNoChurnChurnChurnMonitor);
// Serves Admin State of ZqvAdminState with the 2 disabled, 3 enabled encoding.
const VnOptionList ZqvAdminState_AdminState(kDisabledEnabled);
// This and the next three lists all wrap kMethod1TypeValues, one per Method Type column of the
// login method list table. Each Type column sits next to its DisplayStr Server Group column.
const VnOptionList ZqvLoginMethodListTable_Method1Type(kMethod1TypeValues);
// Serves Method2 Type of the login method list table.
const VnOptionList ZqvLoginMethodListTable_Method2Type(kMethod1TypeValues);
// Serves Method3 Type of the login method list table.
const VnOptionList ZqvLoginMethodListTable_Method3Type(kMethod1TypeValues);
// Serves Method4 Type of the login method list table.
const VnOptionList ZqvLoginMethodListTable_Method4Type(kMethod1TypeValues);
// Serves the Row Status column of the login method list table.
const VnOptionList ZqvLoginMethodListTable_RowStatus(kRowStatus);
// This and the next three lists wrap kMethod1TypeValues2, so the enable method columns offer
// "local-enable" where the login columns offer "local".
const VnOptionList ZqvEnableMethodListTable_Method1Type(kMethod1TypeValues2);
// Serves Method2 Type of the enable method list table.
const VnOptionList ZqvEnableMethodListTable_Method2Type(kMethod1TypeValues2);
// Serves Method3 Type of the enable method list table.
const VnOptionList ZqvEnableMethodListTable_Method3Type(kMethod1TypeValues2);
// Serves Method4 Type of the enable method list table.
const VnOptionList ZqvEnableMethodListTable_Method4Type(kMethod1TypeValues2);
// Serves MethodList Row Status of the enable method list table.
const VnOptionList ZqvEnableMethodListTable_MethodListRowStatus(kRowStatus);
// This and the next seven lists wrap one array, one per read-only Auth Protocol column of
// ZqvServerGroupTable. Each follows its IP Address column.
const VnOptionList ZqvServerGroupTable_AuthProtocol1(kAuthProtocol1Values);
// Serves Auth Protocol2 of the server group table.
const VnOptionList ZqvServerGroupTable_AuthProtocol2(kAuthProtocol1Values);
// Serves Auth Protocol3 of the server group table.
const VnOptionList ZqvServerGroupTable_AuthProtocol3(kAuthProtocol1Values);
// Serves Auth Protocol4 of the server group table.
const VnOptionList ZqvServerGroupTable_AuthProtocol4(kAuthProtocol1Values);
// Serves Auth Protocol5 of the server group table.
const VnOptionList ZqvServerGroupTable_AuthProtocol5(kAuthProtocol1Values);
// Serves Auth Protocol6 of the server group table.
const VnOptionList ZqvServerGroupTable_AuthProtocol6(kAuthProtocol1Values);
// Serves Auth Protocol7 of the server group table.
const VnOptionList ZqvServerGroupTable_AuthProtocol7(kAuthProtocol1Values);
// Serves Auth Protocol8 of the server group table.
const VnOptionList ZqvServerGroupTable_AuthProtocol8(kAuthProtocol1Values);
// Serves the writable Row Status of the server group table, the one writable column there besides
// the Key.
const VnOptionList ZqvServerGroupTable_RowStatus(kRowStatus);
// Serves the Key column Auth Protocol of ZqvServerTable, so a row key pairs an IP address with a
// labelled protocol.
const VnOptionList ZqvServerTable_AuthProtocol(kTacacsXtacacsTacacsPlusRadius);
// Serves the Row Status of ZqvServerTable.
const VnOptionList ZqvServerTable_RowStatus(kRowStatus);
// Serves the Key column Auth Protocol of the server group member table, with the same four options
// as the server table.
const VnOptionList ZqvServerGroupMemberTable_AuthProtocol(kTacacsXtacacsTacacsPlusRadius);
// Serves the member table's Row State, which uses add and delete values rather than kRowStatus.
const VnOptionList ZqvServerGroupMemberTable_RowState(kAddDelete);
// Serves SSH Admin with the 2 disabled, 3 enabled encoding.
const VnOptionList SshControl_SSHAdmin(kDisabledEnabled);
// Serves SSH Session Key Rekeying, whose values are minute counts.
const VnOptionList SshControl_SSHSessionKeyRekeying(kNeverTenMinThirtyMinSixtyMin);
// This and the next nine lists wrap kDisabledEnabled, one per SSH encryption algorithm switch. For
// each of them a raw 3 reads "enabled" and a raw 1 has no label.
const VnOptionList SshEncryptAlgorithmControl_DESAdmin(kDisabledEnabled);
// Serves Blowfish Admin.
const VnOptionList SshEncryptAlgorithmControl_BlowfishAdmin(kDisabledEnabled);
// Serves AES128 Admin.
const VnOptionList SshEncryptAlgorithmControl_AES128Admin(kDisabledEnabled);
// Serves AES192 Admin.
const VnOptionList SshEncryptAlgorithmControl_AES192Admin(kDisabledEnabled);
// Serves AES256 Admin.
const VnOptionList SshEncryptAlgorithmControl_AES256Admin(kDisabledEnabled);
// Serves Arcfour Admin.
const VnOptionList SshEncryptAlgorithmControl_ArcfourAdmin(kDisabledEnabled);
// Serves CAST28 Admin.
const VnOptionList SshEncryptAlgorithmControl_CAST28Admin(kDisabledEnabled);
// Serves Twofish128 Admin.
const VnOptionList SshEncryptAlgorithmControl_Twofish128Admin(kDisabledEnabled);
// Serves Twofish192 Admin.
const VnOptionList SshEncryptAlgorithmControl_Twofish192Admin(kDisabledEnabled);
// Serves Twofish256 Admin.
const VnOptionList SshEncryptAlgorithmControl_Twofish256Admin(kDisabledEnabled);
// The three SSH auth method switches, password, public key and host key, each get their own list
// over kDisabledEnabled.
const VnOptionList SshAuthMethodControl_PasswordAdmin(kDisabledEnabled);
// Serves Public Key Admin.
const VnOptionList SshAuthMethodControl_PublicKeyAdmin(kDisabledEnabled);
// Serves Host Key Admin.
const VnOptionList SshAuthMethodControl_HostKeyAdmin(kDisabledEnabled);
// The two SSH integrity algorithm switches use the 2/3 disabled/enabled encoding.
const VnOptionList SshIntegrityAlgorithmControl_SHA1Admin(kDisabledEnabled);
// Serves MD5 Admin.
const VnOptionList SshIntegrityAlgorithmControl_MD5Admin(kDisabledEnabled);
// The two SSH public key switches use the 2/3 disabled/enabled encoding.
const VnOptionList SshPublicKeyControl_RSAAdmin(kDisabledEnabled);
// Serves DSA Admin.
const VnOptionList SshPublicKeyControl_DSAAdmin(kDisabledEnabled);
// Serves SSL Status Admin with the 2/3 encoding.
const VnOptionList SslControl_StatusAdmin(kDisabledEnabled);
// Serves Certificate File Control, which offers values 2 to 4.
const VnOptionList SslCertificateFile_CertificateFileControl(kInactiveStartDelete);
// Serves the read-only Certificate File Show Satus record, named as it stands.
const VnOptionList SslCertificateFile_CertificateFileShowSatus(kNoneRsaDsa);
// Serves the Single IP Admin switch with the 2/3 encoding.
const VnOptionList SingleIpControl_Admin(kDisabledEnabled);
// Serves the writable Role State of SingleIpControl.
const VnOptionList SingleIpControl_RoleState(kCsCasMS);
// Pointed at by the Row Status of SingleIpMemberTable and by the Member Row Status of
// SingleIpMemberEdit, which share OID .8.1.3.1.10.
const VnOptionList SingleIpMemberTable_RowStatus(kRowStatus);
// The Use VLAN, Use 8021p and Use Ethernet Type lists of the ACL Ethernet mask table all use the 1
// enabled, 2 disabled encoding.
const VnOptionList AclEthernetMaskTable_UseVLAN(kEnabledDisabled);
// Serves MAC Address Mask State of the ACL Ethernet mask table.
const VnOptionList AclEthernetMaskTable_MACAddressMaskState(kOtherDstMacAddrSrcMacAddrDstSrcMacAddr);
// Serves Use 8021p of the ACL Ethernet mask table.
const VnOptionList AclEthernetMaskTable_Use8021p(kEnabledDisabled);
// Serves Use Ethernet Type of the ACL Ethernet mask table.
const VnOptionList AclEthernetMaskTable_UseEthernetType(kEnabledDisabled);
// Serves Row Status of the ACL Ethernet mask table.
const VnOptionList AclEthernetMaskTable_RowStatus(kRowStatus);
// Serves the read-only Owner column of the ACL Ethernet mask table, whose values skip 3.
const VnOptionList AclEthernetMaskTable_Owner(kAnyAclIpbindOther);
// Serves Use VLAN of the ACL IPv4 mask table with the 1 enabled, 2 disabled encoding.
const VnOptionList AclIpMaskTable_UseVLAN(kEnabledDisabled);
// Serves IP Address Mask State of the ACL IPv4 mask table.
const VnOptionList AclIpMaskTable_IPAddressMaskState(kOtherDstIpAddrSrcIpAddrDstSrcIpAddr);
// Serves Use DSCP with the 1 enabled, 2 disabled encoding.
const VnOptionList AclIpMaskTable_UseDSCP(kEnabledDisabled);
// Serves Use Proto Type of the ACL IPv4 mask table. The same array labels Rule Protocol in the
// IPv4 rule table.
const VnOptionList AclIpMaskTable_UseProtoType(kUseProtoTypeValues);
// Serves ICMP Option of the ACL IPv4 mask table.
const VnOptionList AclIpMaskTable_ICMPOption(kNoneTypeCodeTypeCode);
// Serves IGMP Option. It uses the enable/disable words, while the neighbouring VLAN and DSCP
// switches use enabled/disabled for the same numbers.
const VnOptionList AclIpMaskTable_IGMPOption(kEnableDisable);
// This and the next list share one array, so TCP and UDP options always offer the same choices.
const VnOptionList AclIpMaskTable_TCPOption(kOtherDstAddrSrcAddrDstSrcAddr);
// Serves UDP Option of the ACL IPv4 mask table.
const VnOptionList AclIpMaskTable_UDPOption(kOtherDstAddrSrcAddrDstSrcAddr);
// Serves TCP Flag Bit with the enable/disable words.
const VnOptionList AclIpMaskTable_TCPFlagBit(kEnableDisable);
// Serves Proto ID Option with the enable/disable words.
const VnOptionList AclIpMaskTable_ProtoIDOption(kEnableDisable);
// Serves Row Status of the ACL IPv4 mask table.
const VnOptionList AclIpMaskTable_RowStatus(kRowStatus);
// Serves the read-only Owner column of the ACL IPv4 mask table.
const VnOptionList AclIpMaskTable_Owner(kAnyAclIpbindOther);
// Serves Mask Row Status of the ACL packet mask table. The table's other writable columns are raw
// OctetStr offsets without lists.
const VnOptionList AclPacketMaskTable_MaskRowStatus(kRowStatus);
// Serves the read-only Mask Owner of the ACL packet mask table.
const VnOptionList AclPacketMaskTable_MaskOwner(kAnyAclIpbindOther);
// Serves Mask Class of the ACL IPv6 mask table with enable/disable words.
const VnOptionList AclIpv6MaskTable_MaskClass(kEnableDisable);
// Serves Mask Flow Label of the ACL IPv6 mask table.
const VnOptionList AclIpv6MaskTable_MaskFlowLabel(kEnableDisable);
// Serves IP Address Mask State of the ACL IPv6 mask table, using the IPv6 labels.
const VnOptionList AclIpv6MaskTable_IPAddressMaskState(kIPAddressMaskStateValues);
// Serves Mask Row Status of the ACL IPv6 mask table.
const VnOptionList AclIpv6MaskTable_MaskRowStatus(kRowStatus);
// Serves the read-only Mask Owner of the ACL IPv6 mask table.
const VnOptionList AclIpv6MaskTable_MaskOwner(kAnyAclIpbindOther);
// The priority and DSCP switches of the ACL Ethernet rule table use the 1 enabled, 2 disabled
// encoding.
const VnOptionList AclEthernetRuleTable_RuleEnablePriority(kEnabledDisabled);
// Serves Rule Replace Priority of the ACL Ethernet rule table.
const VnOptionList AclEthernetRuleTable_RuleReplacePriority(kEnabledDisabled);
// Serves Rule Enable Replace DSCP of the ACL Ethernet rule table.
const VnOptionList AclEthernetRuleTable_RuleEnableReplaceDSCP(kEnabledDisabled);
// Serves Rule Permit of the ACL Ethernet rule table, with 1 deny, 2 permit.
const VnOptionList AclEthernetRuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the ACL Ethernet rule table.
const VnOptionList AclEthernetRuleTable_RuleRowStatus(kRowStatus);
// Serves the read-only Rule Owner of the ACL Ethernet rule table.
const VnOptionList AclEthernetRuleTable_RuleOwner(kAnyAclIpbindOther);
// Serves the read-only Rule Protocol of the ACL IPv4 rule table. The array is the same one the
// mask table offers as writable.
const VnOptionList AclIpRuleTable_RuleProtocol(kUseProtoTypeValues);
// Serves Rule Enable Priority of the ACL IPv4 rule table.
const VnOptionList AclIpRuleTable_RuleEnablePriority(kEnabledDisabled);
// Serves Rule Replace Priority of the ACL IPv4 rule table.
const VnOptionList AclIpRuleTable_RuleReplacePriority(kEnabledDisabled);
// Serves Rule Enable Replace DSCP of the ACL IPv4 rule table.
const VnOptionList AclIpRuleTable_RuleEnableReplaceDSCP(kEnabledDisabled);
// Serves Rule Permit of the ACL IPv4 rule table.
const VnOptionList AclIpRuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the ACL IPv4 rule table.
const VnOptionList AclIpRuleTable_RuleRowStatus(kRowStatus);
// Serves the read-only Rule Owner of the ACL IPv4 rule table.
const VnOptionList AclIpRuleTable_RuleOwner(kAnyAclIpbindOther);
// Serves Rule Enable Priority of the ACL packet rule table.
const VnOptionList AclPacketRuleTable_RuleEnablePriority(kEnabledDisabled);
// Serves Rule Replace Priority of the ACL packet rule table.
const VnOptionList AclPacketRuleTable_RuleReplacePriority(kEnabledDisabled);
// Serves Rule Enable Replace DSCP of the ACL packet rule table.
const VnOptionList AclPacketRuleTable_RuleEnableReplaceDSCP(kEnabledDisabled);
// Serves Rule Permit of the ACL packet rule table.
const VnOptionList AclPacketRuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the ACL packet rule table.
const VnOptionList AclPacketRuleTable_RuleRowStatus(kRowStatus);
// Serves the read-only Rule Owner of the ACL packet rule table.
const VnOptionList AclPacketRuleTable_RuleOwner(kAnyAclIpbindOther);
// The ACL IPv6 rule lists have no DSCP replacement entry, matching the IPv6 rule table's columns.
const VnOptionList AclIpv6RuleTable_RuleEnablePriority(kEnabledDisabled);
// Serves Rule Replace Priority of the ACL IPv6 rule table.
const VnOptionList AclIpv6RuleTable_RuleReplacePriority(kEnabledDisabled);
// Serves Rule Permit of the ACL IPv6 rule table.
const VnOptionList AclIpv6RuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the ACL IPv6 rule table.
const VnOptionList AclIpv6RuleTable_RuleRowStatus(kRowStatus);
// Serves the read-only Rule Owner of the ACL IPv6 rule table.
const VnOptionList AclIpv6RuleTable_RuleOwner(kAnyAclIpbindOther);
// Serves Interfacefilter State of CpuFilterControl with enable/disable words.
const VnOptionList CpuFilterControl_InterfacefilterState(kEnableDisable);
// The CPU filter mask and rule lists mirror the ACL ones but have no Owner list, because the CPU
// filter tables carry no Owner column.
const VnOptionList CpuFilterEthernetMaskTable_UseVLAN(kEnabledDisabled);
// Serves MAC Address Mask State of the CPU filter Ethernet mask table.
const VnOptionList CpuFilterEthernetMaskTable_MACAddressMaskState(kOtherDstMacAddrSrcMacAddrDstSrcMacAddr);
// Serves Use 8021p of the CPU filter Ethernet mask table.
const VnOptionList CpuFilterEthernetMaskTable_Use8021p(kEnabledDisabled);
// Serves Use Ethernet Type of the CPU filter Ethernet mask table.
const VnOptionList CpuFilterEthernetMaskTable_UseEthernetType(kEnabledDisabled);
// Serves Row Status of the CPU filter Ethernet mask table.
const VnOptionList CpuFilterEthernetMaskTable_RowStatus(kRowStatus);
// Serves Use VLAN of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_UseVLAN(kEnabledDisabled);
// Serves IP Address Mask State of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_IPAddressMaskState(kOtherDstIpAddrSrcIpAddrDstSrcIpAddr);
// Serves Use DSCP of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_UseDSCP(kEnabledDisabled);
// Serves Use Proto Type of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_UseProtoType(kUseProtoTypeValues);
// Serves ICMP Option of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_ICMPOption(kNoneTypeCodeTypeCode);
// Serves IGMP Option of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_IGMPOption(kEnableDisable);
// Serves TCP Option of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_TCPOption(kOtherDstAddrSrcAddrDstSrcAddr);
// Serves UDP Option of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_UDPOption(kOtherDstAddrSrcAddrDstSrcAddr);
// Serves TCP Flag Bit of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_TCPFlagBit(kEnableDisable);
// Serves Proto ID Option of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_ProtoIDOption(kEnableDisable);
// Serves Row Status of the CPU filter IPv4 mask table.
const VnOptionList CpuFilterIpMaskTable_RowStatus(kRowStatus);
// Serves Mask Row Status of the CPU filter packet mask table.
const VnOptionList CpuFilterPacketMaskTable_MaskRowStatus(kRowStatus);
// Serves Mask Class of the CPU filter IPv6 mask table.
const VnOptionList CpuFilterIpv6MaskTable_MaskClass(kEnableDisable);
// Serves Mask Flow Label of the CPU filter IPv6 mask table.
const VnOptionList CpuFilterIpv6MaskTable_MaskFlowLabel(kEnableDisable);
// Serves IP Address Mask State of the CPU filter IPv6 mask table.
const VnOptionList CpuFilterIpv6MaskTable_IPAddressMaskState(kIPAddressMaskStateValues);
// Serves Mask Row Status of the CPU filter IPv6 mask table.
const VnOptionList CpuFilterIpv6MaskTable_MaskRowStatus(kRowStatus);
// The CPU filter rule tables get just Permit and Row Status lists, since their records have no
// priority or DSCP switches.
const VnOptionList CpuFilterEthernetRuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the CPU filter Ethernet rule table.
const VnOptionList CpuFilterEthernetRuleTable_RuleRowStatus(kRowStatus);
// Serves the read-only Rule Protocol of the CPU filter IPv4 rule table.
const VnOptionList CpuFilterIpRuleTable_RuleProtocol(kUseProtoTypeValues);
// Serves Rule Permit of the CPU filter IPv4 rule table.
const VnOptionList CpuFilterIpRuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the CPU filter IPv4 rule table.
const VnOptionList CpuFilterIpRuleTable_RuleRowStatus(kRowStatus);
// Serves Rule Permit of the CPU filter packet rule table.
const VnOptionList CpuFilterPacketRuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the CPU filter packet rule table.
const VnOptionList CpuFilterPacketRuleTable_RuleRowStatus(kRowStatus);
// Serves Rule Permit of the CPU filter IPv6 rule table.
const VnOptionList CpuFilterIpv6RuleTable_RulePermit(kDenyPermit);
// Serves Rule Row Status of the CPU filter IPv6 rule table.
const VnOptionList CpuFilterIpv6RuleTable_RuleRowStatus(kRowStatus);
// Serves the read-only Clock Lost On Reboot with the 1 true, 2 false encoding.
const VnOptionList SystemTimeInformation_ClockLostOnReboot(kTrueFalse);
// Serves SNTP State with the 2 disabled, 3 enabled encoding.
const VnOptionList Sntp_SNTPState(kDisabledEnabled);
// Serves the read-only SNTP Time Source, where 0 reads "system".
const VnOptionList Sntp_SNTPTimeSource(kSystemServer1Server2);
// Serves Summer Time Status, which selects between the repeating and the annual start and end
// records of the SummerTime table.
const VnOptionList SummerTime_SummerTimeStatus(kDisableRepeatingAnnual);
// Serves Summer Time Offset, whose values equal their labels.
const VnOptionList SummerTime_SummerTimeOffset(k3060);
// The lone list built with VnOptionList::TextValues, so its array is read as string-keyed
// VnTextOption pairs. It serves the BitStr Equipment Capacity record.
const VnOptionList EquipmentBasicInformation_EquipmentCapacity(kRedundantPower, VnOptionList::TextValues);
// Serves the read-only Power Status of PowerTable.
const VnOptionList PowerTable_PowerStatus(kPowerStatusValues);
// Serves the read-only Ctrl Mode of UnitTable. It wraps the same array as the next list.
const VnOptionList UnitTable_CtrlMode(kAutoStandAloneMasterSlave);
// Serves the read-only Current Mode of UnitTable with the Ctrl Mode labels.
const VnOptionList UnitTable_CurrentMode(kAutoStandAloneMasterSlave);
// Serves System Log Control State with the 2 disabled, 3 enabled encoding.
const VnOptionList SystemLogControlState_SystemLogControlState(kDisabledEnabled);
// Serves System Log Server Facility, values 0 to 7.
const VnOptionList SystemLogServerTable_SystemLogServerFacility(kSystemLogServerFacilityValues);
// Serves System Log Server Severity, values 1 to 3.
const VnOptionList SystemLogServerTable_SystemLogServerSeverity(kAllWarningInformational);
// Serves System Log Server State with the 2/3 encoding.
const VnOptionList SystemLogServerTable_SystemLogServerState(kDisabledEnabled);
// Serves System Log Server Row Status.
const VnOptionList SystemLogServerTable_SystemLogServerRowStatus(kRowStatus);
// Pointed at by the version record of StpBridgeSettings, StpBridgeSettingsWithoutHelloTime and
// StpVersion, all at OID .15.1.2.
const VnOptionList StpBridgeSettings_MSTPSTPVersion(kStpRstpMstp);
// Serves Forward BPDU in both bridge settings tables with 2 disabled, 3 enabled. The per-port
// forwarding list uses 1 enabled, 2 disabled instead.
const VnOptionList StpBridgeSettings_MSTPSTPForwardBPDU(kDisabledEnabled);
// Serves LBD in both bridge settings tables.
const VnOptionList StpBridgeSettings_MSTPSTPLBD(kDisabledEnabled);
// Serves Spanning Tree Algorithm of StpAlgorithm with the 2/3 encoding.
const VnOptionList StpAlgorithm_SpanningTreeAlgorithm(kDisabledEnabled);
// Serves the read-only instance Type of MstpInstanceTable.
const VnOptionList MstpInstanceTable_Type(kCistMsti);
// Serves the read-only instance Status with 1 enabled, 2 disabled.
const VnOptionList MstpInstanceTable_Status(kEnabledDisabled);
// Serves Row Status of MstpInstanceTable.
const VnOptionList MstpInstanceTable_RowStatus(kRowStatus);
// Serves MSTP Port Enable with 1 enabled, 2 disabled.
const VnOptionList MstpPortTable_MSTPPortEnable(kEnabledDisabled);
// Serves MSTP Port Migration with the 1 true, 2 false encoding.
const VnOptionList MstpPortTable_MSTPPortMigration(kTrueFalse);
// Serves the admin edge-port flag with the 1 true, 2 false encoding.
const VnOptionList MstpPortTable_MSTPPortAdminEdgePort(kTrueFalse);
// Serves the read-only operate edge-port flag, with the same encoding as the admin one.
const VnOptionList MstpPortTable_MSTPPortOperateEdgePort(kTrueFalse);
// Serves Admin P2P, where 0 is true, 1 false and 2 auto.
const VnOptionList MstpPortTable_MSTPPortAdminP2P(kTrueFalseAuto);
// Serves the read-only Operate P2P with the same 0-based encoding as Admin P2P.
const VnOptionList MstpPortTable_MSTPPortOperateP2P(kTrueFalseAuto);
// Serves the port Forwarding BPDU with 1 enabled, 2 disabled, unlike the bridge-level Forward
// BPDU.
const VnOptionList MstpPortTable_MSTPPortForwardingBPDU(kEnabledDisabled);
// Serves the port LBD with 2 disabled, 3 enabled, unlike the port Forwarding BPDU.
const VnOptionList MstpPortTable_MSTPPortLBD(kDisabledEnabled);
// Serves the read-only Status of MstpPortInstanceTable, values 2 to 7.
const VnOptionList MstpPortInstanceTable_Status(kStatusValues);
// Serves the read-only Role of MstpPortInstanceTable, values 0 to 5.
const VnOptionList MstpPortInstanceTable_Role(kRoleValues);
// Serves the Tarnquil admin state with the 2/3 encoding.
const VnOptionList TarnquilAdminState_TarnquilAdminState(kDisabledEnabled);
// Serves the Tarnquil alarm admin state with the 2/3 encoding.
const VnOptionList TarnquilControl_AlarmAdminState(kDisabledEnabled);
// Serves the read-only Tarnquil current status, 1 normal and 2 exhausted.
const VnOptionList TarnquilControl_CurrentStatus(kNormalExhausted);
// Serves Packet Storm Trap Control, values 1 to 4.
const VnOptionList PacketStormTrapControl_PacketStormTrapControl(kNoneStormOccurredStormClearedBoth);
// This and the next two lists use the 1 disabled, 2 enabled encoding for the storm status columns.
const VnOptionList PacketStormControlTable_BroadcastStatus(kDisabledEnabled2);
// Serves Multicast Status of the packet storm control table.
const VnOptionList PacketStormControlTable_MulticastStatus(kDisabledEnabled2);
// Serves Destination Loopback Fail Status of the packet storm control table.
const VnOptionList PacketStormControlTable_DestinationLoopbackFailStatus(kDisabledEnabled2);
// Serves Action Status of the packet storm control table, 1 shutdown and 2 drop.
const VnOptionList PacketStormControlTable_ActionStatus(kShutdownDrop);
// Serves the read-only Shutdown Forever record, 1 yes and 2 no.
const VnOptionList PacketStormControlTable_ShutdownForever(kYesNo);

// Lists of the summer-time dialog, used by its controls directly.
const VnOptionList SummerTimeMonths(kMonths);
// No record in the tables here points at these summer-time lists. The SummerTime start and end
// records are raw OctetStr values without option lists.
const VnOptionList SummerTimeWeekdays(kWeekdays);
// Wraps kWeeks, where "last" is value 0 and appears after "4th".
const VnOptionList SummerTimeWeeks(kWeeks);

// 1.3.6.1.4.1.32473.12.1.1, 3 records.
constinit const VnSNMPVarDef BasicInformation[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.1", "Protocol Capability",
        VnType::Integer, VnFlag::Read, &BasicInformation_ProtocolCapability),
    Var("1.3.6.1.4.1.32473.12.1.1.3", "Console In Use",
        VnType::Integer, VnFlag::Read, &BasicInformation_ConsoleInUse),
    Var("1.3.6.1.4.1.32473.12.1.1.5", "File Transfer",
        VnType::Integer, VnFlag::Read, &BasicInformation_FileTransfer),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.1.2.1, 4 records.
constinit const VnSNMPVarDef MibCapabilitiesTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.1", "Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.2", "Description", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.3", "Version", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.4", "Type",
        VnType::Integer, VnFlag::Read, &MibCapabilitiesTable_Type),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.1.6, 3 records.
constinit const VnSNMPVarDef CpuUtilization[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.6.1", "CPU Utilization In 5sec", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.1.6.2", "CPU Utilization In 1min", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.1.6.3", "CPU Utilization In 5min", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.2, 2 records.
constinit const VnSNMPVarDef ResetAndConsolePort[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.3", "System Reset",
        VnType::Integer, VnFlag::ReadWrite, &ResetAndConsolePort_SystemReset),
    Var("1.3.6.1.4.1.32473.12.1.2.4", "RS232 Port",
        VnType::Integer, VnFlag::ReadWrite, &ResetAndConsolePort_RS232Port),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.2.1.1, 10 records.
constinit const VnSNMPVarDef FileTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.1", "File Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.2", "File Dscription", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.3", "File Address", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.4", "File Transfer Type",
        VnType::Integer, VnFlag::ReadWrite, &FileTable_FileTransferType),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.5", "File", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.6", "File Locate ID", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.7", "File Load Type",
        VnType::Integer, VnFlag::ReadWrite, &FileTable_FileLoadType),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.8", "File Control",
        VnType::Integer, VnFlag::ReadWrite, &FileTable_FileControl),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.9", "File BIncrement",
        VnType::Integer, VnFlag::ReadWrite, &FileTable_FileBIncrement),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.10", "Multi Image Ctrl ID",
        VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.2.3, 1 record.
constinit const VnSNMPVarDef SystemReset[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.3", "System Reset",
        VnType::Integer, VnFlag::ReadWrite, &ResetAndConsolePort_SystemReset),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.2.6, 1 record.
constinit const VnSNMPVarDef SaveChanges[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.6", "Save Config",
        VnType::Integer, VnFlag::ReadWrite, &SaveChanges_SaveConfig),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.2.7.1, 6 records.
constinit const VnSNMPVarDef MultiImageInfoTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.7.1.1", "Multi Image Information ID",
        VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.1.2.7.1.2", "Multi Image Version", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.2.7.1.3", "Multi Image Size", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.2.7.1.4", "Multi Image Update Time",
        VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.2.7.1.5", "Multi Image From", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.2.7.1.6", "Multi Image Send User",
        VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.3, 3 records.
constinit const VnSNMPVarDef IpProtocolConfig[] = {
    Var("1.3.6.1.4.1.32473.12.1.3.1", "IP Num Of IF", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.1.3.3", "IP Get IP From",
        VnType::Integer, VnFlag::ReadWrite, &IpProtocolConfig_IPGetIPFrom),
    Var("1.3.6.1.4.1.32473.12.1.3.4", "IP Autoconfig",
        VnType::Integer, VnFlag::ReadWrite, &IpProtocolConfig_IPAutoconfig),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.1.4.1, 2 records.
constinit const VnSNMPVarDef AgentNotifyManagement[] = {
    Var("1.3.6.1.4.1.32473.12.1.4.1.1", "System Traps Severity",
        VnType::Integer, VnFlag::ReadWrite, &AgentNotifyManagement_SystemTrapsSeverity),
    Var("1.3.6.1.4.1.32473.12.1.4.1.2", "System Logs Severity",
        VnType::Integer, VnFlag::ReadWrite, &AgentNotifyManagement_SystemLogsSeverity),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.1, 2 records.
constinit const VnSNMPVarDef AuthenticationControl[] = {
    Var("1.3.6.1.4.1.32473.12.3.1.1", "Auth Protocol",
        VnType::Integer, VnFlag::ReadWrite, &AuthenticationControl_AuthProtocol),
    Var("1.3.6.1.4.1.32473.12.3.1.2", "Auth Mode",
        VnType::Integer, VnFlag::ReadWrite, &AuthenticationControl_AuthMode),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.2.4.1, 6 records.
constinit const VnSNMPVarDef RadiusServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.1", "RADIUS Server Index",
        VnType::Integer, VnFlag::Key, &RadiusServerTable_RADIUSServerIndex),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.2", "RADIUS Server IP Address",
        VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.3", "RADIUS Server Key", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.4", "RADIUS Auth Port Number", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.5", "RADIUS Acct Port Number", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.6", "RADIUS Server Status",
        VnType::Integer, VnFlag::Read, &RadiusServerTable_RADIUSServerStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.3.3.1, 15 records.
constinit const VnSNMPVarDef RadiusAuthenticationServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.1", "RADIUS Auth Server Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.2", "RADIUS Auth Server Address",
        VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.3", "RADIUS Auth Client Server Port Number",
        VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.4", "RADIUS Auth Client Round Trip Time",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.5", "RADIUS Auth Client Access Requests",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.6", "RADIUS Auth Client Access Retransmissions",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.7", "RADIUS Auth Client Access Accepts",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.8", "RADIUS Auth Client Access Rejects",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.9", "RADIUS Auth Client Access Challenges",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.10", "RADIUS Auth Client Malformed Access Responses",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.11", "RADIUS Auth Client Bad Authenticators",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.12", "RADIUS Auth Client Pending Requests",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.13", "RADIUS Auth Client Timeouts",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.14", "RADIUS Auth Client Unknown Types",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.3.3.1.15", "RADIUS Auth Client Packets Dropped",
        VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.4, 2 records.
constinit const VnSNMPVarDef RadiusAccountingControl[] = {
    Var("1.3.6.1.4.1.32473.12.3.4.1", "RADIUS Acct Update Interval",
        VnType::Guage, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.3.4.2", "RADIUS Acct Suppress Null User Name",
        VnType::Integer, VnFlag::ReadWrite, &RadiusAccountingControl_RADIUSAcctSuppressNullUserName),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.4.3.1, 3 records.
constinit const VnSNMPVarDef RadiusAccountingServiceTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.4.3.1.1", "RADIUS Acct Service Index",
        VnType::Integer, VnFlag::Key, &RadiusAccountingServiceTable_RADIUSAcctServiceIndex),
    Var("1.3.6.1.4.1.32473.12.3.4.3.1.2", "RADIUS Acct Service Method",
        VnType::Integer, VnFlag::ReadWrite, &RadiusAccountingServiceTable_RADIUSAcctServiceMethod),
    Var("1.3.6.1.4.1.32473.12.3.4.3.1.3", "RADIUS Acct Service Mode",
        VnType::Integer, VnFlag::ReadWrite, &RadiusAccountingServiceTable_RADIUSAcctServiceMode),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.5.3.1, 13 records.
constinit const VnSNMPVarDef RadiusAccountingServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.1", "RADIUS Acct Server Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.2", "RADIUS Acct Server Address",
        VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.3", "RADIUS Acct Client Server Port Number",
        VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.4", "RADIUS Acct Client Round Trip Time",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.5", "RADIUS Acct Client Requests",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.6", "RADIUS Acct Client Retransmissions",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.7", "RADIUS Acct Client Responses",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.8", "RADIUS Acct Client Malformed Responses",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.9", "RADIUS Acct Client Bad Authenticators",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.10", "RADIUS Acct Client Pending Requests",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.11", "RADIUS Acct Client Timeouts",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.12", "RADIUS Acct Client Unknown Types",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.5.3.1.13", "RADIUS Acct Client Packets Dropped",
        VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.6.1.1, 5 records.
constinit const VnSNMPVarDef MacAuthStateTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.3", "Auth PAE State",
        VnType::Integer, VnFlag::Read, &MacAuthStateTable_AuthPAEState),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.4", "Auth Backend Auth State",
        VnType::Integer, VnFlag::Read, &MacAuthStateTable_AuthBackendAuthState),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.5", "Auth Controlled Port Status",
        VnType::Integer, VnFlag::Read, &MacAuthStateTable_AuthControlledPortStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.6.2.1, 12 records.
constinit const VnSNMPVarDef MacAuthStatsTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.1", "Auth EAPOL Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.2", "Auth EAPOL Frames Tx", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.3", "Auth EAPOL Start Frames Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.4", "Auth EAPOL Logoff Frames Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.5", "Auth EAPOL Response ID Frames Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.6", "Auth EAPOL Response Frames Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.7", "Auth EAPOL Req ID Frames Tx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.8", "Auth EAPOL Req Frames Tx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.9", "Auth Invalid Eapol Frames Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.10", "Auth Eap Length Error Frames Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.11", "Auth Last Eapol Frame Version",
        VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.12", "Auth Last Eapol Frame Source",
        VnType::MacAddress, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.6.3.1, 18 records.
constinit const VnSNMPVarDef MacAuthDiagTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.1", "Auth Enters Connecting", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.2", "Auth Eap Logoffs While Connecting",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.3", "Auth Enters Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.4", "Auth Success While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.5", "Auth Timeouts While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.6", "Auth Fail While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.7", "Auth Reauths While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.8", "Auth Eap Starts While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.9", "Auth Eap Logoff While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.10", "Auth Reauths While Authenticated",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.11", "Auth Eap Starts While Authenticated",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.12", "Auth Eap Logoff While Authenticated",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.13", "Auth Backend Responses", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.14", "Auth Backend Access Challenges",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.15", "Auth Backend Other Requests To Supplicant",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.16", "Auth Backend NonNak Responses From Supplicant",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.17", "Auth Backend Auth Successes",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.18", "Auth Backend Auth Fails",
        VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.3.6.4.1, 9 records.
constinit const VnSNMPVarDef MacAuthSessionStatsTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.1", "Octets Rx", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.2", "Octets Tx", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.3", "Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.4", "Frames Tx", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.5", "ID", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.6", "Authentic Method",
        VnType::Integer, VnFlag::Read, &MacAuthSessionStatsTable_AuthenticMethod),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.7", "Time", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.8", "Terminate Cause",
        VnType::Integer, VnFlag::Read, &MacAuthSessionStatsTable_TerminateCause),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.9", "User Name", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.4.1.1.1.1, 11 records.
constinit const VnSNMPVarDef AggregatorTable[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Agg Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.2", "Agg MAC Address", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.3", "Agg Actor System Priority",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.4", "Agg Actor System ID",
        VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.5", "Agg Aggregate Or Individual",
        VnType::Integer, VnFlag::Read, &AggregatorTable_AggAggregateOrIndividual),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.6", "Agg Actor Admin Key",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.7", "Agg Actor Oper Key", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.8", "Agg Partner System ID",
        VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.9", "Agg Partner System Priority",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.10", "Agg Partner Oper Key", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.11", "Agg Collector Max Delay",
        VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.4.1.1.2.1.1, 2 records.
constinit const VnSNMPVarDef AggregatorPortListTable[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Agg Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.4.1.1.2.1.1", "Agg Port", VnType::OctetStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.4.1.2.1.1, 24 records.
constinit const VnSNMPVarDef AggregationPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.1", "Agg Port Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.2", "Agg Port Actor System Priority",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.3", "Agg Port Actor System ID",
        VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.4", "Agg Port Actor Admin Key",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.5", "Agg Port Actor Oper Key",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.6", "Agg Port Partner Admin System Priority",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.7", "Agg Port Partner Oper System Priority",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.8", "AggPort Partner Admin System ID",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.9", "Agg Port Partner Oper System ID",
        VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.10", "Agg Port Partner Admin Key",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.11", "Agg Port Partner Oper Key",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.12", "Agg Port Selected AggID",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.13", "Agg Port Attached AggID",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.14", "Agg Port Actor Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.15", "Agg Port Actor Port Priority",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.16", "Agg Port Partner Admin Port",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.17", "Agg Port Partner Oper Port",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.18", "Agg Port Partner Admin Port Priority",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.19", "Agg Port Partner Oper Port Priority",
        VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.20", "Agg Port Actor Admin State",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.21", "Agg Port Actor Oper State",
        VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.22", "Agg Port Partner Admin State",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.23", "Agg Port Partner Oper State",
        VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.24", "Agg Port Aggregate Or Individual",
        VnType::Integer, VnFlag::Read, &AggregationPortTable_AggPortAggregateOrIndividual),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.4.1.2.2.1, 9 records.
constinit const VnSNMPVarDef AggregationPortStatsTable[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.1", "Agg Port Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.1", "Agg Port Stats LAC PDUs Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.2", "Agg Port Stats Marker PDUs Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.3", "Agg Port Stats Marker Response PDUs Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.4", "Agg Port Stats Unknown Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.5", "Agg Port Stats Illegal Rx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.6", "Agg Port Stats LAC PDUs Tx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.7", "Agg Port Stats Marker PDUs Tx",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.2.1.8", "Agg Port Stats Marker Response PDUs Tx",
        VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.4.1.2.3.1, 13 records.
constinit const VnSNMPVarDef AggregationPortDebugTable[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.1", "Agg Port Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.1", "Agg Port Debug Rx State",
        VnType::Integer, VnFlag::Read, &AggregationPortDebugTable_AggPortDebugRxState),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.2", "Agg Port Debug Last Rx Time",
        VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.3", "Agg Port Debug Mux State",
        VnType::Integer, VnFlag::Read, &AggregationPortDebugTable_AggPortDebugMuxState),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.4", "Agg Port Debug Mux Reason",
        VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.5", "Agg Port Debug Actor Churn State",
        VnType::Integer, VnFlag::Read, &AggregationPortDebugTable_AggPortDebugActorChurnState),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.6", "Agg Port Debug Partner Churn State",
        VnType::Integer, VnFlag::Read, &AggregationPortDebugTable_AggPortDebugPartnerChurnState),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.7", "Agg Port Debug Actor Churn Count",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.8", "Agg Port Debug Partner Churn Count",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.9", "Agg Port Debug Actor Sync Transition Count",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.10", "Agg Port Debug Partner Sync Transition Count",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.11", "Agg Port Debug Actor Change Count",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.4.1.2.3.1.12", "Agg Port Debug Partner Change Count",
        VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.1.1, 1 record.
constinit const VnSNMPVarDef ZqvAdminState[] = {
    Var("1.3.6.1.4.1.32473.12.5.1.1", "Admin State",
        VnType::Integer, VnFlag::ReadWrite, &ZqvAdminState_AdminState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.2, 4 records.
constinit const VnSNMPVarDef ZqvInformation[] = {
    Var("1.3.6.1.4.1.32473.12.5.2.1", "Max Login Method List", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.2.2", "Max Enable Method List", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.2.3", "Max Server Group", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.2.4", "Max Server", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.3.1, 10 records.
constinit const VnSNMPVarDef ZqvLoginMethodListTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.3.1.1", "MethodList Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.5.3.1.2", "Method1 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvLoginMethodListTable_Method1Type),
    Var("1.3.6.1.4.1.32473.12.5.3.1.3", "Method1 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.3.1.4", "Method2 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvLoginMethodListTable_Method2Type),
    Var("1.3.6.1.4.1.32473.12.5.3.1.5", "Method2 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.3.1.6", "Method3 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvLoginMethodListTable_Method3Type),
    Var("1.3.6.1.4.1.32473.12.5.3.1.7", "Method3 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.3.1.8", "Method4 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvLoginMethodListTable_Method4Type),
    Var("1.3.6.1.4.1.32473.12.5.3.1.9", "Method4 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.3.1.10", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &ZqvLoginMethodListTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.4.1, 10 records.
constinit const VnSNMPVarDef ZqvEnableMethodListTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.4.1.1", "MethodList Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.5.4.1.2", "Method1 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvEnableMethodListTable_Method1Type),
    Var("1.3.6.1.4.1.32473.12.5.4.1.3", "Method1 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.4.1.4", "Method2 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvEnableMethodListTable_Method2Type),
    Var("1.3.6.1.4.1.32473.12.5.4.1.5", "Method2 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.4.1.6", "Method3 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvEnableMethodListTable_Method3Type),
    Var("1.3.6.1.4.1.32473.12.5.4.1.7", "Method3 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.4.1.8", "Method4 Type",
        VnType::Integer, VnFlag::ReadWrite, &ZqvEnableMethodListTable_Method4Type),
    Var("1.3.6.1.4.1.32473.12.5.4.1.9", "Method4 Server Group",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.4.1.10", "MethodList Row Status",
        VnType::Integer, VnFlag::ReadWrite, &ZqvEnableMethodListTable_MethodListRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.7.1, 4 records.
constinit const VnSNMPVarDef ZqvLoginMethod[] = {
    Var("1.3.6.1.4.1.32473.12.5.7.1.1", "Console Login Method",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.7.1.2", "Telnet Login Method",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.7.1.3", "SSH Login Method", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.7.1.4", "HTTP Login Method", VnType::DisplayStr, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.7.2, 4 records.
constinit const VnSNMPVarDef ZqvEnableMethod[] = {
    Var("1.3.6.1.4.1.32473.12.5.7.2.1", "Console Enable Method",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.7.2.2", "Telnet Enable Method",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.7.2.3", "SSH Enable Method", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.7.2.4", "HTTP Enable Method",
        VnType::DisplayStr, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.8, 2 records.
constinit const VnSNMPVarDef ZqvAuthenticationParameters[] = {
    Var("1.3.6.1.4.1.32473.12.5.8.1", "Param Response Timeout", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.8.2", "Param Attempt", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.9.1, 18 records.
constinit const VnSNMPVarDef ZqvServerGroupTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.9.1.1", "Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.5.9.1.2", "IP Address1", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.3", "Auth Protocol1",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol1),
    Var("1.3.6.1.4.1.32473.12.5.9.1.4", "IP Address2", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.5", "Auth Protocol2",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol2),
    Var("1.3.6.1.4.1.32473.12.5.9.1.6", "IP Address3", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.7", "Auth Protocol3",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol3),
    Var("1.3.6.1.4.1.32473.12.5.9.1.8", "IP Addessr4", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.9", "Auth Protocol4",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol4),
    Var("1.3.6.1.4.1.32473.12.5.9.1.10", "IP Address5", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.11", "Auth Protocol5",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol5),
    Var("1.3.6.1.4.1.32473.12.5.9.1.12", "IP Address6", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.13", "Auth Protocol6",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol6),
    Var("1.3.6.1.4.1.32473.12.5.9.1.14", "IP Address7", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.15", "Auth Protocol7",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol7),
    Var("1.3.6.1.4.1.32473.12.5.9.1.16", "IP Address8", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.5.9.1.17", "Auth Protocol8",
        VnType::Integer, VnFlag::Read, &ZqvServerGroupTable_AuthProtocol8),
    Var("1.3.6.1.4.1.32473.12.5.9.1.18", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &ZqvServerGroupTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.10.1, 7 records.
constinit const VnSNMPVarDef ZqvServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.10.1.1", "IP Address", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.5.10.1.2", "Auth Protocol",
        VnType::Integer, VnFlag::Key, &ZqvServerTable_AuthProtocol),
    Var("1.3.6.1.4.1.32473.12.5.10.1.3", "Auth Port", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.10.1.4", "Auth Key", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.10.1.5", "Timeout", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.10.1.6", "Retry Count", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.5.10.1.7", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &ZqvServerTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.5.12.1.4, 4 records.
constinit const VnSNMPVarDef ZqvServerGroupMemberTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.12.1.1", "Group Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.5.12.1.2", "IP Address", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.5.12.1.3", "Auth Protocol",
        VnType::Integer, VnFlag::Key, &ZqvServerGroupMemberTable_AuthProtocol),
    Var("1.3.6.1.4.1.32473.12.5.12.1.4", "Row State",
        VnType::Integer, VnFlag::ReadWrite, &ZqvServerGroupMemberTable_RowState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.6.1, 7 records.
constinit const VnSNMPVarDef SshControl[] = {
    Var("1.3.6.1.4.1.32473.12.6.1.1", "SSH Version", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.6.1.2", "SSH Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshControl_SSHAdmin),
    Var("1.3.6.1.4.1.32473.12.6.1.3", "SSH Max Auth Fail Attempts",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.6.1.4", "SSH Session Key Rekeying",
        VnType::Integer, VnFlag::ReadWrite, &SshControl_SSHSessionKeyRekeying),
    Var("1.3.6.1.4.1.32473.12.6.1.5", "SSH Max Session", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.6.1.6", "SSH Connection Timeout", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.6.1.7", "SSH Listened Port", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.6.3.1, 10 records.
constinit const VnSNMPVarDef SshEncryptAlgorithmControl[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.1.1", "DES Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_DESAdmin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.2", "Blowfish Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_BlowfishAdmin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.3", "AES128 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_AES128Admin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.4", "AES192 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_AES192Admin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.5", "AES256 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_AES256Admin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.6", "Arcfour Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_ArcfourAdmin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.7", "CAST28 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_CAST28Admin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.8", "Twofish128 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_Twofish128Admin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.9", "Twofish192 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_Twofish192Admin),
    Var("1.3.6.1.4.1.32473.12.6.3.1.10", "Twofish256 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshEncryptAlgorithmControl_Twofish256Admin),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.6.3.2, 3 records.
constinit const VnSNMPVarDef SshAuthMethodControl[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.2.1", "Password Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshAuthMethodControl_PasswordAdmin),
    Var("1.3.6.1.4.1.32473.12.6.3.2.2", "Public Key Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshAuthMethodControl_PublicKeyAdmin),
    Var("1.3.6.1.4.1.32473.12.6.3.2.3", "Host Key Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshAuthMethodControl_HostKeyAdmin),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.6.3.3, 2 records.
constinit const VnSNMPVarDef SshIntegrityAlgorithmControl[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.3.1", "SHA1 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshIntegrityAlgorithmControl_SHA1Admin),
    Var("1.3.6.1.4.1.32473.12.6.3.3.2", "MD5 Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshIntegrityAlgorithmControl_MD5Admin),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.6.3.5, 2 records.
constinit const VnSNMPVarDef SshPublicKeyControl[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.5.1", "RSA Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshPublicKeyControl_RSAAdmin),
    Var("1.3.6.1.4.1.32473.12.6.3.5.2", "DSA Admin",
        VnType::Integer, VnFlag::ReadWrite, &SshPublicKeyControl_DSAAdmin),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.7.1, 3 records.
constinit const VnSNMPVarDef SslControl[] = {
    Var("1.3.6.1.4.1.32473.12.7.1.1", "Status Admin",
        VnType::Integer, VnFlag::ReadWrite, &SslControl_StatusAdmin),
    Var("1.3.6.1.4.1.32473.12.7.1.2", "Cipher Suites", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.7.1.3", "Cache Timeout", VnType::Guage, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.7.2, 5 records.
constinit const VnSNMPVarDef SslCertificateFile[] = {
    Var("1.3.6.1.4.1.32473.12.7.2.1", "Certificate File IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.7.2.2", "Certificate File Path",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.7.2.3", "Certificate Key File Path",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.7.2.4", "Certificate File Control",
        VnType::Integer, VnFlag::ReadWrite, &SslCertificateFile_CertificateFileControl),
    Var("1.3.6.1.4.1.32473.12.7.2.5", "Certificate File Show Satus",
        VnType::Integer, VnFlag::Read, &SslCertificateFile_CertificateFileShowSatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.8.1.1, 3 records.
constinit const VnSNMPVarDef SingleIpInformation[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.1.1", "Version", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.1.2", "Capability", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.1.3", "Platform", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.8.1.2, 4 records.
constinit const VnSNMPVarDef SingleIpControl[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.2.1", "Admin",
        VnType::Integer, VnFlag::ReadWrite, &SingleIpControl_Admin),
    Var("1.3.6.1.4.1.32473.12.8.1.2.2", "Role State",
        VnType::Integer, VnFlag::ReadWrite, &SingleIpControl_RoleState),
    Var("1.3.6.1.4.1.32473.12.8.1.2.3", "Hold Time", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.8.1.2.4", "Time Interval", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.8.1.3.1, 10 records.
constinit const VnSNMPVarDef SingleIpMemberTable[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.1", "ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.2", "Device Name", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.3", "MAC Address", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.4", "Firmware Version", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.5", "Capability", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.6", "Platform", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.7", "Hold Time", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.8", "Cas Source", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.9", "Password", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.10", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SingleIpMemberTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.8.1.3.1, 4 records.
constinit const VnSNMPVarDef SingleIpMemberEdit[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.1", "ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.8", "Member Candidate Source",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.9", "Member Password", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.10", "Member Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SingleIpMemberTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.8.1.4.1, 7 records.
constinit const VnSNMPVarDef SingleIpCandidateTable[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.1", "ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.2", "Device Name", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.3", "MAC Address", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.4", "Firmware Version", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.5", "Capability", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.6", "Platform", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.7", "Hold Time", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.8.1.5.1, 8 records.
constinit const VnSNMPVarDef SingleIpGroupTable[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.1", "MAC Address", VnType::MacAddress, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.2", "Name", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.3", "Device Name", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.4", "MS Number", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.5", "Firmware Version", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.6", "Capability", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.7", "Platform", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.8", "Hold Time", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.1.1.1, 9 records.
constinit const VnSNMPVarDef AclEthernetMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.1", "Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.2", "Use VLAN",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetMaskTable_UseVLAN),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.3", "MAC Address Mask State",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetMaskTable_MACAddressMaskState),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.4", "Source MAC Address Mask",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.5", "Destination MAC Address Mask",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.6", "Use 8021p",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetMaskTable_Use8021p),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.7", "Use Ethernet Type",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetMaskTable_UseEthernetType),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.8", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetMaskTable_RowStatus),
    Var("1.3.6.1.4.1.32473.12.9.1.1.1.9", "Owner",
        VnType::Integer, VnFlag::Read, &AclEthernetMaskTable_Owner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.1.2.1, 20 records.
constinit const VnSNMPVarDef AclIpMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.1", "Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.2", "Use VLAN",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_UseVLAN),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.3", "IP Address Mask State",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_IPAddressMaskState),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.4", "Source IP Address Mask",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.5", "Destination IP Address Mask",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.6", "Use DSCP",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_UseDSCP),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.7", "Use Proto Type",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_UseProtoType),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.8", "ICMP Option",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_ICMPOption),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.9", "IGMP Option",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_IGMPOption),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.10", "TCP Option",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_TCPOption),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.11", "UDP Option",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_UDPOption),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.12", "TCP or UDP Source Port Mask",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.13", "TCP or UDP Destination Port Mask",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.14", "TCP Flag Bit",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_TCPFlagBit),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.15", "TCP Flag Bit Mask", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.16", "Proto ID Option",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_ProtoIDOption),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.17", "Proto ID", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.18", "Proto ID Mask", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.19", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclIpMaskTable_RowStatus),
    Var("1.3.6.1.4.1.32473.12.9.1.2.1.20", "Owner",
        VnType::Integer, VnFlag::Read, &AclIpMaskTable_Owner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.1.3.1, 8 records.
constinit const VnSNMPVarDef AclPacketMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.1", "Mask Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.2", "Mask Offset 0 to 15",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.3", "Mask Offset 16 to 31",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.4", "Mask Offset 32 to 47",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.5", "Mask Offset 48 to 63",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.6", "Mask Offset 64 to 79",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.7", "Mask Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclPacketMaskTable_MaskRowStatus),
    Var("1.3.6.1.4.1.32473.12.9.1.3.1.8", "Mask Owner",
        VnType::Integer, VnFlag::Read, &AclPacketMaskTable_MaskOwner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.1.4.1, 8 records.
constinit const VnSNMPVarDef AclIpv6MaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.1", "Mask Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.2", "Mask Class",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6MaskTable_MaskClass),
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.3", "Mask Flow Label",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6MaskTable_MaskFlowLabel),
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.4", "IP Address Mask State",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6MaskTable_IPAddressMaskState),
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.5", "Mask Source IPv6 Mask",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.6", "Mask Destination IPv6 Mask",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.7", "Mask Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6MaskTable_MaskRowStatus),
    Var("1.3.6.1.4.1.32473.12.9.1.4.1.8", "Mask Owner",
        VnType::Integer, VnFlag::Read, &AclIpv6MaskTable_MaskOwner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.2.1.1, 16 records.
constinit const VnSNMPVarDef AclEthernetRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.1", "Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.2", "Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.3", "Rule VLAN", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.4", "Rule Source MAC Address",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.5", "Rule Destination MAC  Address",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.6", "Rule 8021P", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.7", "Rule Ether Type", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.8", "Rule Enable Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetRuleTable_RuleEnablePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.9", "Rule Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.10", "Rule Replace Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetRuleTable_RuleReplacePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.11", "Rule Enable Replace DSCP",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetRuleTable_RuleEnableReplaceDSCP),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.12", "Rule Replace DSCP", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.13", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetRuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.14", "Rule Port", VnType::BitStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.15", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclEthernetRuleTable_RuleRowStatus),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.16", "Rule Owner",
        VnType::Integer, VnFlag::Read, &AclEthernetRuleTable_RuleOwner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.2.2.1, 23 records.
constinit const VnSNMPVarDef AclIpRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.1", "Rule Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.2", "Rule Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.3", "Rule VLAN", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.4", "Rule Source IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.5", "Rule Destination IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.6", "Rule DSCP", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.7", "Rule Protocol",
        VnType::Integer, VnFlag::Read, &AclIpRuleTable_RuleProtocol),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.8", "Rule Type", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.9", "Rule Code", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.10", "Rule Source Port", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.11", "Rule Destination Port",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.12", "Rule Flag Bits", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.13", "Rule Proto ID", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.14", "Rule User Mask", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.15", "Rule Enable Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclIpRuleTable_RuleEnablePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.16", "Rule Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.17", "Rule Replace Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclIpRuleTable_RuleReplacePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.18", "Rule Enable Replace DSCP",
        VnType::Integer, VnFlag::ReadWrite, &AclIpRuleTable_RuleEnableReplaceDSCP),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.19", "Rule Replace DSCP", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.20", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &AclIpRuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.21", "Rule Port", VnType::BitStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.22", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclIpRuleTable_RuleRowStatus),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.23", "Rule Owner",
        VnType::Integer, VnFlag::Read, &AclIpRuleTable_RuleOwner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.2.3.1, 16 records.
constinit const VnSNMPVarDef AclPacketRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.1", "Rule Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.2", "Rule Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.3", "Rule Offset 0 to 15",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.4", "Rule Offset 16 to 31",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.5", "Rule Offset 32 to 47",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.6", "Rule Offset 48 to 63",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.7", "Rule Offset 64 to 79",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.8", "Rule Enable Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclPacketRuleTable_RuleEnablePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.9", "Rule Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.10", "Rule Replace Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclPacketRuleTable_RuleReplacePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.11", "Rule Enable Replace DSCP",
        VnType::Integer, VnFlag::ReadWrite, &AclPacketRuleTable_RuleEnableReplaceDSCP),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.12", "Rule Replace DSCP", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.13", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &AclPacketRuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.14", "Rule Port", VnType::BitStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.15", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclPacketRuleTable_RuleRowStatus),
    Var("1.3.6.1.4.1.32473.12.9.2.3.1.16", "Rule Owner",
        VnType::Integer, VnFlag::Read, &AclPacketRuleTable_RuleOwner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.2.4.1, 13 records.
constinit const VnSNMPVarDef AclIpv6RuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.1", "Rule Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.2", "Rule Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.3", "Rule Class", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.4", "Rule Flow Label", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.5", "Rule Source IPV6 Address",
        VnType::Ipv6Address, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.6", "Rule Destination IPV6 Address",
        VnType::Ipv6Address, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.7", "Rule Enable Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6RuleTable_RuleEnablePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.8", "Rule Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.9", "Rule Replace Priority",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6RuleTable_RuleReplacePriority),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.10", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6RuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.11", "Rule Port", VnType::BitStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.12", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &AclIpv6RuleTable_RuleRowStatus),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.13", "Rule Owner",
        VnType::Integer, VnFlag::Read, &AclIpv6RuleTable_RuleOwner),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.3.1, 1 record.
constinit const VnSNMPVarDef CpuFilterControl[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.1", "Interfacefilter State",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterControl_InterfacefilterState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.4.1.1, 8 records.
constinit const VnSNMPVarDef CpuFilterEthernetMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.1", "Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.2", "Use VLAN",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterEthernetMaskTable_UseVLAN),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.3", "MAC Address Mask State",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterEthernetMaskTable_MACAddressMaskState),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.4", "Source MAC Address Mask",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.5", "Destination MAC Address Mask",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.6", "Use 8021p",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterEthernetMaskTable_Use8021p),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.7", "Use Ethernet Type",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterEthernetMaskTable_UseEthernetType),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.8", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterEthernetMaskTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.4.2.1, 19 records.
constinit const VnSNMPVarDef CpuFilterIpMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.1", "Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.2", "Use VLAN",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_UseVLAN),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.3", "IP Address Mask State",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_IPAddressMaskState),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.4", "Sourcr IP Address Mask",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.5", "Destination IP Address Mask",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.6", "Use DSCP",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_UseDSCP),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.7", "Use Proto Type",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_UseProtoType),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.8", "ICMP Option",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_ICMPOption),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.9", "IGMP Option",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_IGMPOption),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.10", "TCP Option",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_TCPOption),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.11", "UDP Option",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_UDPOption),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.12", "TCP or UDP Source Port Mask",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.13", "TCP or UDP Destination Port Mask",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.14", "TCP Flag Bit",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_TCPFlagBit),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.15", "TCP Flag Bit Mask", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.16", "Proto ID Option",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_ProtoIDOption),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.17", "Proto ID", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.18", "Proto ID Mask", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.19", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpMaskTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.4.3.1, 7 records.
constinit const VnSNMPVarDef CpuFilterPacketMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.1", "Mask Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.2", "Mask Offset 0 to1 5",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.3", "Mask Offset 16 to 31",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.4", "Mask Offset 32 to 47",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.5", "Mask Offset 48 to 63",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.6", "Mask Offset 64 to 79",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.7", "Mask Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterPacketMaskTable_MaskRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.4.4.1, 7 records.
constinit const VnSNMPVarDef CpuFilterIpv6MaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.1", "Mask Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.2", "Mask Class",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpv6MaskTable_MaskClass),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.3", "Mask Flow Label",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpv6MaskTable_MaskFlowLabel),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.4", "IP Address Mask State",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpv6MaskTable_IPAddressMaskState),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.5", "Mask Source IPV6 Mask",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.6", "Mask Destination IPV6 Mask",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.7", "Mask Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpv6MaskTable_MaskRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.5.1.1, 9 records.
constinit const VnSNMPVarDef CpuFilterEthernetRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.1", "Rule Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.2", "Rule Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.3", "Rule VLAN", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.4", "Rule Source MAC Address",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.5", "Rule Destination MAC Address",
        VnType::MacAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.6", "Rule 8021P", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.7", "Rule Ether Type", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.8", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterEthernetRuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.9", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterEthernetRuleTable_RuleRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.5.2.1, 16 records.
constinit const VnSNMPVarDef CpuFilterIpRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.1", "Rule Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.2", "Rule Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.3", "Rule VLAN", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.4", "Rule Source IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.5", "Rule Destination IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.6", "Rule DSCP", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.7", "Rule Protocol",
        VnType::Integer, VnFlag::Read, &CpuFilterIpRuleTable_RuleProtocol),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.8", "Rule Type", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.9", "Rule Code", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.10", "Rule Source Port", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.11", "Rule Destination Port",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.12", "Rule Flag Bits", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.13", "Rule Proto ID", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.14", "Rule User Mask", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.15", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpRuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.16", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpRuleTable_RuleRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.5.3.1, 9 records.
constinit const VnSNMPVarDef CpuFilterPacketRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.1", "Rule Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.2", "Rule Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.3", "Rule Offset 0 to 15",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.4", "Rule Offset 16 to 31",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.5", "Rule Offset 32 to 47",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.6", "Rule Offset 48 to 63",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.7", "Rule Offset 64 to 79",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.8", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterPacketRuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.9", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterPacketRuleTable_RuleRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.9.5.4.1, 8 records.
constinit const VnSNMPVarDef CpuFilterIpv6RuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.1", "Rule Profile ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.2", "Rule Access ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.3", "Rule Class", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.4", "Rule Flow Label", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.5", "Rule Source IPV6 Address",
        VnType::Ipv6Address, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.6", "Rule Destination IPV6 Address",
        VnType::Ipv6Address, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.7", "Rule Permit",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpv6RuleTable_RulePermit),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.8", "Rule Row Status",
        VnType::Integer, VnFlag::ReadWrite, &CpuFilterIpv6RuleTable_RuleRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.10, 2 records.
constinit const VnSNMPVarDef SystemTimeInformation[] = {
    Var("1.3.6.1.4.1.32473.12.10.1", "Time Capacity", VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.10.3", "Clock Lost On Reboot",
        VnType::Integer, VnFlag::Read, &SystemTimeInformation_ClockLostOnReboot),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.10.10, 4 records.
constinit const VnSNMPVarDef SystemTime[] = {
    Var("1.3.6.1.4.1.32473.12.10.10.1", "System Current Time", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.10.10.2", "System Up Time", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.10.10.3", "System Boot Time", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.10.10.4", "System Time Zone", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.10.11, 5 records.
constinit const VnSNMPVarDef Sntp[] = {
    Var("1.3.6.1.4.1.32473.12.10.11.1", "SNTP State",
        VnType::Integer, VnFlag::ReadWrite, &Sntp_SNTPState),
    Var("1.3.6.1.4.1.32473.12.10.11.2", "SNTP Time Source",
        VnType::Integer, VnFlag::Read, &Sntp_SNTPTimeSource),
    Var("1.3.6.1.4.1.32473.12.10.11.3", "SNTP Server1 IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.10.11.4", "SNTP Server2 IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.10.11.5", "SNTP Poll Interval", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.10.12, 6 records.
constinit const VnSNMPVarDef SummerTime[] = {
    Var("1.3.6.1.4.1.32473.12.10.12.1", "Summer Time Status",
        VnType::Integer, VnFlag::ReadWrite, &SummerTime_SummerTimeStatus),
    Var("1.3.6.1.4.1.32473.12.10.12.2", "Summer Time Offset",
        VnType::Integer, VnFlag::ReadWrite, &SummerTime_SummerTimeOffset),
    Var("1.3.6.1.4.1.32473.12.10.12.3", "Repeat Summer Time Start",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.10.12.4", "Repeat Summer Time End",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.10.12.5", "Annual Summer Time Start",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.10.12.6", "Annual Summer Time End",
        VnType::OctetStr, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.11.1, 4 records.
constinit const VnSNMPVarDef EquipmentBasicInformation[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.1", "Equipment Capacity",
        VnType::BitStr, VnFlag::Read, &EquipmentBasicInformation_EquipmentCapacity),
    Var("1.3.6.1.4.1.32473.12.11.1.9.1", "Stacking Version", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.9.2", "Max SupportedUnits", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.9.3", "Num Of Unit", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.11.1.6.1, 3 records.
constinit const VnSNMPVarDef PowerTable[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.6.1.1", "Power Unit Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.6.1.2", "Power ID", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.6.1.3", "Power Status",
        VnType::Integer, VnFlag::Read, &PowerTable_PowerStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.11.1.9.4.1, 8 records.
constinit const VnSNMPVarDef UnitTable[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.1", "Unit ID", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.2", "MAC Address", VnType::MacAddress, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.3", "Start Port Index", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.4", "Port Range", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.6", "Ctrl Mode",
        VnType::Integer, VnFlag::Read, &UnitTable_CtrlMode),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.7", "Current Mode",
        VnType::Integer, VnFlag::Read, &UnitTable_CurrentMode),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.8", "Version", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.9", "Module Name", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.11.1.9.4.1.5, 1 record.
constinit const VnSNMPVarDef FrontPanelLedStatus[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "swUnitMgmtFrontPanelLedStatus",
        VnType::OctetStr, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.12.1, 1 record.
constinit const VnSNMPVarDef SystemLogControlState[] = {
    Var("1.3.6.1.4.1.32473.12.12.1", "System Log Control State",
        VnType::Integer, VnFlag::ReadWrite, &SystemLogControlState_SystemLogControlState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.12.2.1, 7 records.
constinit const VnSNMPVarDef SystemLogServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.12.2.1.1", "System Log Server Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.12.2.1.2", "System Log Server IP Address",
        VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.12.2.1.3", "System Log Server Facility",
        VnType::Integer, VnFlag::ReadWrite, &SystemLogServerTable_SystemLogServerFacility),
    Var("1.3.6.1.4.1.32473.12.12.2.1.4", "System Log Server Severity",
        VnType::Integer, VnFlag::ReadWrite, &SystemLogServerTable_SystemLogServerSeverity),
    Var("1.3.6.1.4.1.32473.12.12.2.1.5", "System Log Server UDP Port",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.12.2.1.6", "System Log Server State",
        VnType::Integer, VnFlag::ReadWrite, &SystemLogServerTable_SystemLogServerState),
    Var("1.3.6.1.4.1.32473.12.12.2.1.7", "System Log Server Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SystemLogServerTable_SystemLogServerRowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.1, 9 records.
constinit const VnSNMPVarDef StpBridgeSettings[] = {
    Var("1.3.6.1.4.1.32473.12.15.1.2", "MSTP STP Version",
        VnType::Integer, VnFlag::ReadWrite, &StpBridgeSettings_MSTPSTPVersion),
    Var("1.3.6.1.4.1.32473.12.15.1.3", "MSTP STP Max Age", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.4", "MSTP STP Hello Time", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.5", "MSTP STP Forward Delay",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.6", "MSTP STP Max Hops", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.7", "MSTP STP Tx Hold Count",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.8", "MSTP STP Forward BPDU",
        VnType::Integer, VnFlag::ReadWrite, &StpBridgeSettings_MSTPSTPForwardBPDU),
    Var("1.3.6.1.4.1.32473.12.15.1.9", "MSTP STP LBD",
        VnType::Integer, VnFlag::ReadWrite, &StpBridgeSettings_MSTPSTPLBD),
    Var("1.3.6.1.4.1.32473.12.15.1.10", "MSTP STP LBD Recover Time",
        VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.1, 8 records.
constinit const VnSNMPVarDef StpBridgeSettingsWithoutHelloTime[] = {
    Var("1.3.6.1.4.1.32473.12.15.1.2", "MSTP STP Version",
        VnType::Integer, VnFlag::ReadWrite, &StpBridgeSettings_MSTPSTPVersion),
    Var("1.3.6.1.4.1.32473.12.15.1.3", "MSTP STP MaxAge", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.5", "MSTP STP Forward Delay",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.6", "MSTP STP Max Hops", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.7", "MSTP STP Tx Hold Count",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.1.8", "MSTP STP Forward BPDU",
        VnType::Integer, VnFlag::ReadWrite, &StpBridgeSettings_MSTPSTPForwardBPDU),
    Var("1.3.6.1.4.1.32473.12.15.1.9", "MSTP STP LBD",
        VnType::Integer, VnFlag::ReadWrite, &StpBridgeSettings_MSTPSTPLBD),
    Var("1.3.6.1.4.1.32473.12.15.1.10", "MSTP STP LBD Recover Time",
        VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.1.1, 1 record.
constinit const VnSNMPVarDef StpAlgorithm[] = {
    Var("1.3.6.1.4.1.32473.12.15.1.1", "Spanning Tree Algorithm",
        VnType::Integer, VnFlag::ReadWrite, &StpAlgorithm_SpanningTreeAlgorithm),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.1.2, 1 record.
constinit const VnSNMPVarDef StpVersion[] = {
    Var("1.3.6.1.4.1.32473.12.15.1.2", "MSTP STP Version",
        VnType::Integer, VnFlag::ReadWrite, &StpBridgeSettings_MSTPSTPVersion),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.2, 2 records.
constinit const VnSNMPVarDef MstpConfigurationIdentification[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.1", "MSTP Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.2", "MSTP Revision Level", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.2.3.1, 24 records.
constinit const VnSNMPVarDef MstpInstanceTable[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.1", "MSTP Inst ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.2", "VLAN Range [1-64]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.3", "VLAN Range [65-128]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.4", "VLAN Range [129-192]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.5", "VLAN Range [193-256]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.6", "VLAN Range [257-320]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.7", "VLAN Range [321-384]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.8", "VLAN Range [385-448]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.9", "VLAN Range [449-512]",
        VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.10", "Type",
        VnType::Integer, VnFlag::Read, &MstpInstanceTable_Type),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.11", "Status",
        VnType::Integer, VnFlag::Read, &MstpInstanceTable_Status),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.12", "Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.13", "Designated Root Bridge",
        VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.14", "External Root Cost", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.15", "Regional Root Bridge",
        VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.16", "Internal Root Cost", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.17", "Designated Bridge", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.18", "Root Port", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.19", "Max Age", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.20", "Forward Delay", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.21", "Last Topology Change",
        VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.22", "Top Changes Count", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.23", "Remain Hops", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.24", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &MstpInstanceTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.2.4.1, 12 records.
constinit const VnSNMPVarDef MstpPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.1", "MSTP Port", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.2", "Admin HelloTime", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.3", "Operate HelloTime", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.4", "MSTP Port Enable",
        VnType::Integer, VnFlag::ReadWrite, &MstpPortTable_MSTPPortEnable),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.5", "MSTP Port External Path Cost",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.6", "MSTP Port Migration",
        VnType::Integer, VnFlag::ReadWrite, &MstpPortTable_MSTPPortMigration),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.7", "MSTP Port Admin Edge Port",
        VnType::Integer, VnFlag::ReadWrite, &MstpPortTable_MSTPPortAdminEdgePort),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.8", "MSTP Port Operate Edge Port",
        VnType::Integer, VnFlag::Read, &MstpPortTable_MSTPPortOperateEdgePort),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.9", "MSTP Port Admin P2P",
        VnType::Integer, VnFlag::ReadWrite, &MstpPortTable_MSTPPortAdminP2P),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.10", "MSTP Port Operate P2P",
        VnType::Integer, VnFlag::Read, &MstpPortTable_MSTPPortOperateP2P),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.11", "MSTP Port Forwarding BPDU",
        VnType::Integer, VnFlag::ReadWrite, &MstpPortTable_MSTPPortForwardingBPDU),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.12", "MSTP Port LBD",
        VnType::Integer, VnFlag::ReadWrite, &MstpPortTable_MSTPPortLBD),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.15.2.5.1, 7 records.
constinit const VnSNMPVarDef MstpPortInstanceTable[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.1", "Master Port", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.2", "MSTP Instance ID", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.3", "Designated Bridge", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.4", "Internal Path Cost",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.5", "Priority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.6", "Status",
        VnType::Integer, VnFlag::Read, &MstpPortInstanceTable_Status),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.7", "Role",
        VnType::Integer, VnFlag::Read, &MstpPortInstanceTable_Role),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.19.1.1, 1 record.
constinit const VnSNMPVarDef TarnquilAdminState[] = {
    Var("1.3.6.1.4.1.32473.12.19.1.1", "Tarnquil Admin State",
        VnType::Integer, VnFlag::ReadWrite, &TarnquilAdminState_TarnquilAdminState),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.19.2, 5 records.
constinit const VnSNMPVarDef TarnquilControl[] = {
    Var("1.3.6.1.4.1.32473.12.19.2.1", "Rising Threshold", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.19.2.2", "Falling Threshold", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.19.2.4", "AlarmAdmin State",
        VnType::Integer, VnFlag::ReadWrite, &TarnquilControl_AlarmAdminState),
    Var("1.3.6.1.4.1.32473.12.19.2.5", "CurrentStatus",
        VnType::Integer, VnFlag::Read, &TarnquilControl_CurrentStatus),
    Var("1.3.6.1.4.1.32473.12.19.2.6", "Interval", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.25.1.2, 1 record.
constinit const VnSNMPVarDef PacketStormTrapControl[] = {
    Var("1.3.6.1.4.1.32473.12.25.1.2", "Packet Storm Trap Control",
        VnType::Integer, VnFlag::ReadWrite, &PacketStormTrapControl_PacketStormTrapControl),
    kEndOfTable,
};

// 1.3.6.1.4.1.32473.12.25.3.1.1, 11 records.
constinit const VnSNMPVarDef PacketStormControlTable[] = {
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.1", "Port Index", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.3", "Broadcast Status",
        VnType::Integer, VnFlag::ReadWrite, &PacketStormControlTable_BroadcastStatus),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.4", "Multicast Status",
        VnType::Integer, VnFlag::ReadWrite, &PacketStormControlTable_MulticastStatus),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.5", "Destination Loopback Fail Status",
        VnType::Integer, VnFlag::ReadWrite, &PacketStormControlTable_DestinationLoopbackFailStatus),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.6", "Action Status",
        VnType::Integer, VnFlag::ReadWrite, &PacketStormControlTable_ActionStatus),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.7", "Count Down", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.8", "Time interval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.9", "Shutdown Forever",
        VnType::Integer, VnFlag::Read, &PacketStormControlTable_ShutdownForever),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.10", "Broadcast Threshold",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.11", "Multicast Threshold",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.12", "Destination Loopback Fail Threshold",
        VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

}  // namespace VnMib
