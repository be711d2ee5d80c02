// Descriptor tables of the viewer "Layer3": RIPv2-MIB (RFC 1724, under
// 1.3.6.1.2.1.23), OSPF-MIB (RFC 1850, under 1.3.6.1.2.1.14) and
// IPMROUTE-STD-MIB (RFC 2932, under 1.3.6.1.2.1.83). Labels are the objects'
// own names.

#include "ViewerTables.h"
#include "ViewerOptions.h"
#include "MibTableDefs.h"

using VnMib::kEndOfTable;
using VnMib::Var;

namespace {

// Value-to-label lists and SNMP object descriptor tables for the RIPv2, OSPF and multicast-routing
// views. Each VnIntOption array pairs an integer with the label shown for it and closes with a {0,
// nullptr} entry. The arrays sit in an anonymous namespace, so they have internal linkage and
// reach the rest of the program only through the VnOptionList objects built from them in VnView.
// Each VnSNMPVarDef array describes one scalar group or table as Var(OID, label, type, access
// flags, optional option list) rows and ends with kEndOfTable, and in every table the Key rows
// come before the data rows. Several option lists are pointed to by more than one column, so
// editing one array changes the display of every column that uses it.
constexpr VnIntOption kRip2AuthType[] = {{1, "noAuthentication"}, {2, "simplePassword"}, {3, "md5"}, {0, nullptr}};
// Send modes 1 to 6 with no gaps, all for the writable rip2IfConfSend column; for example, an
// interface set to 4 is shown as ripVersion2 and one set to 1 as doNotSend.
constexpr VnIntOption kRip2Send[] = {
    {1, "doNotSend"},   {2, "ripVersion1"}, {3, "rip1Compatible"}, {4, "ripVersion2"},
    {5, "ripV1Demand"}, {6, "ripV2Demand"}, {0, nullptr},
};
// Receive modes 1 to 4 for rip2IfConfReceive, the only column that points to this list. The label
// strings are shown exactly as written, so changing one changes what the viewer prints for that
// value.
constexpr VnIntOption kRip2Receive[] = {{1, "rip1"}, {2, "rip2"}, {3, "rip1OrRip2"}, {4, "doNotRecieve"}, {0, nullptr}};
// Holds a single choice because ospfVersionNumber is a Read column and only value 2 has a label;
// any other value the agent returns finds no entry in this list.
constexpr VnIntOption kOspfVersion[] = {{2, "version2"}, {0, nullptr}};
// Value 0 is a real choice here ("none") and is also the value of the closing entry, so the two
// differ only by the null label. The list serves both ospfAuthType in OspfAreaTable and
// ospfIfAuthType in OspfIfTable, so area and interface authentication always show the same names.
constexpr VnIntOption kOspfAuthType[] = {{0, "none"}, {1, "simplePassword"}, {2, "md5"}, {0, nullptr}};
// Three choices for the writable ospfImportAsExtern column of OspfAreaTable; a value of 3 is shown
// as importNssa, and values outside 1 to 3 have no label.
constexpr VnIntOption kOspfImportAsExtern[] = {
    {1, "importExternal"},
    {2, "importNoExternal"},
    {3, "importNssa"},
    {0, nullptr},
};
// Only ospfAreaSummary in OspfAreaTable points here. That column is ReadWrite, like
// ospfImportAsExtern beside it, so these two values are the labelled settings for it.
constexpr VnIntOption kOspfAreaSummary[] = {{1, "noAreaSummary"}, {2, "sendAreaSummary"}, {0, nullptr}};
// Labels for ospfStubMetricType, column .5 of ospfStubAreaTable, which the descriptor array lists
// after ospfStubStatus (.4) to keep the rows in OID order.
constexpr VnIntOption kOspfStubMetricType[] = {
    {1, "ospfMetric"},
    {2, "comparableCost"},
    {3, "nonComparable"},
    {0, nullptr},
};
// Labels for the writable ospfAreaRangeEffect column of ospfAreaRangeTable; a value other than 1
// or 2 gets no label from this list.
constexpr VnIntOption kOspfAreaRangeEffect[] = {
    {1, "advertiseMatching"},
    {2, "doNotAdvertiseMatching"},
    {0, nullptr},
};
// Seven LSA types numbered 1 to 7. This list is attached to a Key column in both OspfLsdbTable and
// OspfExtLsdbTable, so it labels an index component rather than only a data column, and adding or
// renaming a type affects both tables. For example, a link-state row whose type key is 5 is
// labelled asExternalLink.
constexpr VnIntOption kOspfLsdbType[] = {
    {1, "routerLink"},     {2, "networkLink"},   {3, "summaryLink"},      {4, "asSummaryLink"},
    {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"}, {0, nullptr},
};
// Neighbour states 1 to 8, shared by ospfNbrState and ospfVirtNbrState, both of them Read columns.
// For example, a neighbour reporting 8 is labelled full and one reporting 4 twoWay.
constexpr VnIntOption kOspfNbrState[] = {
    {1, "down"},     {2, "attempt"}, {3, "init"}, {4, "twoWay"}, {5, "exchangeStart"},
    {6, "exchange"}, {7, "loading"}, {8, "full"}, {0, nullptr},
};
// Labels for ospfNbmaNbrPermanence, which OspfNbrTable declares with VnFlag::Read, so these values
// are only ever displayed from it.
constexpr VnIntOption kOspfNbmaNbrPermanence[] = {{1, "dynamic"}, {2, "permanent"}, {0, nullptr}};
// The values are not contiguous: 4 has no entry, so an entry's position in the array is not its
// value (pointToMultipoint, value 5, is the fourth entry), and a lookup has to compare the stored
// numbers. An agent returning 4 gets no label from this list.
constexpr VnIntOption kOspfIfType[] = {
    {1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}, {0, nullptr},
};
// Interface states 1 to 7 for the Read column ospfIfState. Here 4 means pointToPoint, while in
// kOspfIfType pointToPoint is 3, so the two lists cannot be merged even though they share a label.
constexpr VnIntOption kOspfIfState[] = {
    {1, "down"},
    {2, "loopback"},
    {3, "waiting"},
    {4, "pointToPoint"},
    {5, "designatedRouter"},
    {6, "backupDesignatedRouter"},
    {7, "otherDesignatedRouter"},
    {0, nullptr},
};
// Three forwarding modes for the writable ospfIfMulticastForwarding column of OspfIfTable. The
// scalar ospfMulticastExtensions in OspfGeneral carries no option list and is shown as a plain
// integer.
constexpr VnIntOption kOspfIfMulticastForwarding[] = {{1, "blocked"}, {2, "multicast"}, {3, "unicast"}, {0, nullptr}};
// IANAipMRouteProtocol.
constexpr VnIntOption kIpMRouteProtocol[] = {
    {1, "other"},          {2, "local"}, {3, "netmgmt"},       {4, "dvmrp"},        {5, "mospf"},
    {6, "pimSparseDense"}, {7, "cbt"},   {8, "pimSparseMode"}, {9, "pimDenseMode"}, {10, "igmpOnly"},
    {11, "bgmp"},          {12, "msdp"}, {0, nullptr},
};
// IANAipRouteProtocol.
constexpr VnIntOption kIpRouteProtocol[] = {
    {1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"},        {5, "egp"},        {6, "ggp"},
    {7, "hello"}, {8, "rip"},   {9, "isIs"},    {10, "esIs"},       {11, "ciscoIgrp"}, {12, "bbnSpfIgp"},
    {13, "ospf"}, {14, "bgp"},  {15, "idpr"},   {16, "ciscoEigrp"}, {17, "dvmrp"},     {0, nullptr},
};
// Labels for ipMRouteRtType. The column beside it, ipMRouteRtProto, uses IpRouteProtocolOptions
// instead, because it follows the IANAipRouteProtocol numbering rather than the multicast one.
constexpr VnIntOption kIpMRouteRtType[] = {{1, "unicast"}, {2, "multicast"}, {0, nullptr}};
// Labels for ipMRouteNextHopState, the first non-key column of IpMRouteNextHopTable, which comes
// after all five of that table's Key rows.
constexpr VnIntOption kIpMRouteNextHopState[] = {{1, "pruned"}, {2, "forwarding"}, {0, nullptr}};

}  // namespace

namespace VnView {

// Each VnOptionList here is built from the matching array above. The descriptor tables keep only
// the address of each list, and that address is fixed before any constructor runs, so the
// constinit tables stay valid whatever order these objects are constructed in. This one is used
// only by rip2IfConfAuthType.
const VnOptionList Rip2AuthTypeOptions(kRip2AuthType);
// Used only by rip2IfConfSend in Rip2IfConfTable.
const VnOptionList Rip2SendOptions(kRip2Send);
// Used only by rip2IfConfReceive in Rip2IfConfTable.
const VnOptionList Rip2ReceiveOptions(kRip2Receive);
// Used only by the Read scalar ospfVersionNumber in OspfGeneral.
const VnOptionList OspfVersionOptions(kOspfVersion);
// Shared by ospfAuthType in OspfAreaTable and ospfIfAuthType in OspfIfTable; both columns are
// ReadWrite.
const VnOptionList OspfAuthTypeOptions(kOspfAuthType);
// Used only by ospfImportAsExtern in OspfAreaTable.
const VnOptionList OspfImportAsExternOptions(kOspfImportAsExtern);
// Used only by ospfAreaSummary in OspfAreaTable.
const VnOptionList OspfAreaSummaryOptions(kOspfAreaSummary);
// Used only by ospfStubMetricType in OspfStubAreaTable.
const VnOptionList OspfStubMetricTypeOptions(kOspfStubMetricType);
// Used only by ospfAreaRangeEffect in OspfAreaRangeTable.
const VnOptionList OspfAreaRangeEffectOptions(kOspfAreaRangeEffect);
// Referenced by two Key columns, ospfLsdbType (the second key of OspfLsdbTable) and
// ospfExtLsdbType (the first key of OspfExtLsdbTable).
const VnOptionList OspfLsdbTypeOptions(kOspfLsdbType);
// Shared by ospfNbrState in OspfNbrTable and ospfVirtNbrState in OspfVirtNbrTable, so real and
// virtual neighbours always show the same state names.
const VnOptionList OspfNbrStateOptions(kOspfNbrState);
// Used only by ospfNbmaNbrPermanence in OspfNbrTable.
const VnOptionList OspfNbmaNbrPermanenceOptions(kOspfNbmaNbrPermanence);
// Used only by the writable ospfIfType column in OspfIfTable.
const VnOptionList OspfIfTypeOptions(kOspfIfType);
// Used only by the Read column ospfIfState in OspfIfTable.
const VnOptionList OspfIfStateOptions(kOspfIfState);
// Used only by ospfIfMulticastForwarding in OspfIfTable.
const VnOptionList OspfIfMulticastForwardingOptions(kOspfIfMulticastForwarding);
// Shared by three Read columns: ipMRouteProtocol, ipMRouteNextHopProtocol and
// ipMRouteInterfaceProtocol. A change to kIpMRouteProtocol therefore shows up in all three
// multicast tables.
const VnOptionList IpMRouteProtocolOptions(kIpMRouteProtocol);
// Used only by ipMRouteRtProto. It is separate from IpRouteProtoOptions, whose list stops at bgp
// (14) and spells the IS-IS and ES-IS labels differently, so the two cannot be swapped without
// changing what is shown.
const VnOptionList IpRouteProtocolOptions(kIpRouteProtocol);
// Used only by ipMRouteRtType in IpMRouteTable.
const VnOptionList IpMRouteRtTypeOptions(kIpMRouteRtType);
// Used only by ipMRouteNextHopState in IpMRouteNextHopTable.
const VnOptionList IpMRouteNextHopStateOptions(kIpMRouteNextHopState);

// ---- RIPv2-MIB ----

// rip2GlobalGroup (1.3.6.1.2.1.23.1), scalars.
constinit const VnSNMPVarDef Rip2Global[] = {
    Var("1.3.6.1.2.1.23.1.1", "rip2GlobalRouteChanges", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.23.1.2", "rip2GlobalQueries", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// rip2IfStatTable (1.3.6.1.2.1.23.2.1); one key.
constinit const VnSNMPVarDef Rip2IfStatTable[] = {
    Var("1.3.6.1.2.1.23.2.1.1", "rip2IfStatAddress", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.23.2.1.2", "rip2IfStatRcvBadPackets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.23.2.1.3", "rip2IfStatRcvBadRoutes", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.23.2.1.4", "rip2IfStatSentUpdates", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.23.2.1.5", "rip2IfStatStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    kEndOfTable,
};

// rip2IfConfTable (1.3.6.1.2.1.23.3.1); one key.
constinit const VnSNMPVarDef Rip2IfConfTable[] = {
    Var("1.3.6.1.2.1.23.3.1.1", "rip2IfConfAddress", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.23.3.1.2", "rip2IfConfDomain", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.23.3.1.3", "rip2IfConfAuthType", VnType::Integer, VnFlag::ReadWrite, &Rip2AuthTypeOptions),
    Var("1.3.6.1.2.1.23.3.1.4", "rip2IfConfAuthKey", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.23.3.1.5", "rip2IfConfSend", VnType::Integer, VnFlag::ReadWrite, &Rip2SendOptions),
    Var("1.3.6.1.2.1.23.3.1.6", "rip2IfConfReceive", VnType::Integer, VnFlag::ReadWrite, &Rip2ReceiveOptions),
    Var("1.3.6.1.2.1.23.3.1.7", "rip2IfConfDefaultMetric", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.23.3.1.8", "rip2IfConfStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    Var("1.3.6.1.2.1.23.3.1.9", "rip2IfConfSrcAddress", VnType::IpAddress, VnFlag::ReadWrite),
    kEndOfTable,
};

// rip2PeerTable (1.3.6.1.2.1.23.4.1); two keys. The routing domain is a
// fixed two-octet string, so its index carries no length: the rest of the
// instance.
constinit const VnSNMPVarDef Rip2PeerTable[] = {
    Var("1.3.6.1.2.1.23.4.1.1", "rip2PeerAddress", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.23.4.1.2", "rip2PeerDomain", VnType::OctetStr, VnFlag::KeyImplied),
    Var("1.3.6.1.2.1.23.4.1.3", "rip2PeerLastUpdate", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.23.4.1.4", "rip2PeerVersion", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.23.4.1.5", "rip2PeerRcvBadPackets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.23.4.1.6", "rip2PeerRcvBadRoutes", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// ---- OSPF-MIB ----

// ospfGeneralGroup (1.3.6.1.2.1.14.1), scalars.
constinit const VnSNMPVarDef OspfGeneral[] = {
    Var("1.3.6.1.2.1.14.1.1", "ospfRouterId", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.1.2", "ospfAdminStat", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    Var("1.3.6.1.2.1.14.1.3", "ospfVersionNumber", VnType::Integer, VnFlag::Read, &OspfVersionOptions),
    Var("1.3.6.1.2.1.14.1.4", "ospfAreaBdrRtrStatus", VnType::Integer, VnFlag::Read, &TruthValueOptions),
    Var("1.3.6.1.2.1.14.1.5", "ospfASBdrRtrStatus", VnType::Integer, VnFlag::ReadWrite, &TruthValueOptions),
    Var("1.3.6.1.2.1.14.1.6", "ospfExternLsaCount", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.14.1.7", "ospfExternLsaCksumSum", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.1.8", "ospfTOSSupport", VnType::Integer, VnFlag::ReadWrite, &TruthValueOptions),
    Var("1.3.6.1.2.1.14.1.9", "ospfOriginateNewLsas", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.14.1.10", "ospfRxNewLsas", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.14.1.11", "ospfExtLsdbLimit", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.1.12", "ospfMulticastExtensions", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.1.13", "ospfExitOverflowInterval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.1.14", "ospfDemandExtensions", VnType::Integer, VnFlag::ReadWrite, &TruthValueOptions),
    kEndOfTable,
};

// ospfAreaTable (1.3.6.1.2.1.14.2.1); one key.
constinit const VnSNMPVarDef OspfAreaTable[] = {
    Var("1.3.6.1.2.1.14.2.1.1", "ospfAreaId", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.2.1.2", "ospfAuthType", VnType::Integer, VnFlag::ReadWrite, &OspfAuthTypeOptions),
    Var("1.3.6.1.2.1.14.2.1.3", "ospfImportAsExtern", VnType::Integer, VnFlag::ReadWrite, &OspfImportAsExternOptions),
    Var("1.3.6.1.2.1.14.2.1.4", "ospfSpfRuns", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.14.2.1.5", "ospfAreaBdrRtrCount", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.14.2.1.6", "ospfAsBdrRtrCount", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.14.2.1.7", "ospfAreaLsaCount", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.14.2.1.8", "ospfAreaLsaCksumSum", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.2.1.9", "ospfAreaSummary", VnType::Integer, VnFlag::ReadWrite, &OspfAreaSummaryOptions),
    Var("1.3.6.1.2.1.14.2.1.10", "ospfAreaStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    kEndOfTable,
};

// ospfStubAreaTable (1.3.6.1.2.1.14.3.1); two keys.
constinit const VnSNMPVarDef OspfStubAreaTable[] = {
    Var("1.3.6.1.2.1.14.3.1.1", "ospfStubAreaId", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.3.1.2", "ospfStubTOS", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.14.3.1.3", "ospfStubMetric", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.3.1.4", "ospfStubStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    Var("1.3.6.1.2.1.14.3.1.5", "ospfStubMetricType", VnType::Integer, VnFlag::ReadWrite, &OspfStubMetricTypeOptions),
    kEndOfTable,
};

// ospfAreaRangeTable (1.3.6.1.2.1.14.5.1); two keys.
constinit const VnSNMPVarDef OspfAreaRangeTable[] = {
    Var("1.3.6.1.2.1.14.5.1.1", "ospfAreaRangeAreaId", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.5.1.2", "ospfAreaRangeNet", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.5.1.3", "ospfAreaRangeMask", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.5.1.4", "ospfAreaRangeStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    Var("1.3.6.1.2.1.14.5.1.5", "ospfAreaRangeEffect", VnType::Integer, VnFlag::ReadWrite, &OspfAreaRangeEffectOptions),
    kEndOfTable,
};

// ospfLsdbTable (1.3.6.1.2.1.14.4.1); four keys.
constinit const VnSNMPVarDef OspfLsdbTable[] = {
    Var("1.3.6.1.2.1.14.4.1.1", "ospfLsdbAreaId", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.4.1.2", "ospfLsdbType", VnType::Integer, VnFlag::Key, &OspfLsdbTypeOptions),
    Var("1.3.6.1.2.1.14.4.1.3", "ospfLsdbLsid", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.4.1.4", "ospfLsdbRouterId", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.4.1.5", "ospfLsdbSequence", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.4.1.6", "ospfLsdbAge", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.4.1.7", "ospfLsdbChecksum", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.4.1.8", "ospfLsdbAdvertisement", VnType::OctetStr, VnFlag::Read),
    kEndOfTable,
};

// ospfExtLsdbTable (1.3.6.1.2.1.14.12.1); three keys.
constinit const VnSNMPVarDef OspfExtLsdbTable[] = {
    Var("1.3.6.1.2.1.14.12.1.1", "ospfExtLsdbType", VnType::Integer, VnFlag::Key, &OspfLsdbTypeOptions),
    Var("1.3.6.1.2.1.14.12.1.2", "ospfExtLsdbLsid", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.12.1.3", "ospfExtLsdbRouterId", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.12.1.4", "ospfExtLsdbSequence", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.12.1.5", "ospfExtLsdbAge", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.12.1.6", "ospfExtLsdbChecksum", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.12.1.7", "ospfExtLsdbAdvertisement", VnType::OctetStr, VnFlag::Read),
    kEndOfTable,
};

// ospfNbrTable (1.3.6.1.2.1.14.10.1); two keys.
constinit const VnSNMPVarDef OspfNbrTable[] = {
    Var("1.3.6.1.2.1.14.10.1.1", "ospfNbrIpAddr", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.10.1.2", "ospfNbrAddressLessIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.14.10.1.3", "ospfNbrRtrId", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.14.10.1.4", "ospfNbrOptions", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.10.1.5", "ospfNbrPriority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.10.1.6", "ospfNbrState", VnType::Integer, VnFlag::Read, &OspfNbrStateOptions),
    Var("1.3.6.1.2.1.14.10.1.7", "ospfNbrEvents", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.14.10.1.8", "ospfNbrLsRetransQLen", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.14.10.1.9", "ospfNbmaNbrStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    Var("1.3.6.1.2.1.14.10.1.10", "ospfNbmaNbrPermanence", VnType::Integer, VnFlag::Read,
        &OspfNbmaNbrPermanenceOptions),
    Var("1.3.6.1.2.1.14.10.1.11", "ospfNbrHelloSuppressed", VnType::Integer, VnFlag::Read, &TruthValueOptions),
    kEndOfTable,
};

// ospfVirtNbrTable (1.3.6.1.2.1.14.11.1); two keys.
constinit const VnSNMPVarDef OspfVirtNbrTable[] = {
    Var("1.3.6.1.2.1.14.11.1.1", "ospfVirtNbrArea", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.11.1.2", "ospfVirtNbrRtrId", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.11.1.3", "ospfVirtNbrIpAddr", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.14.11.1.4", "ospfVirtNbrOptions", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.14.11.1.5", "ospfVirtNbrState", VnType::Integer, VnFlag::Read, &OspfNbrStateOptions),
    Var("1.3.6.1.2.1.14.11.1.6", "ospfVirtNbrEvents", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.14.11.1.7", "ospfVirtNbrLsRetransQLen", VnType::Guage, VnFlag::Read),
    Var("1.3.6.1.2.1.14.11.1.8", "ospfVirtNbrHelloSuppressed", VnType::Integer, VnFlag::Read, &TruthValueOptions),
    kEndOfTable,
};

// ospfIfTable (1.3.6.1.2.1.14.7.1); two keys.
constinit const VnSNMPVarDef OspfIfTable[] = {
    Var("1.3.6.1.2.1.14.7.1.1", "ospfIfIpAddress", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.7.1.2", "ospfAddressLessIf", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.14.7.1.3", "ospfIfAreaId", VnType::IpAddress, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.4", "ospfIfType", VnType::Integer, VnFlag::ReadWrite, &OspfIfTypeOptions),
    Var("1.3.6.1.2.1.14.7.1.5", "ospfIfAdminStat", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    Var("1.3.6.1.2.1.14.7.1.6", "ospfIfRtrPriority", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.7", "ospfIfTransitDelay", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.8", "ospfIfRetransInterval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.9", "ospfIfHelloInterval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.10", "ospfIfRtrDeadInterval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.11", "ospfIfPollInterval", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.12", "ospfIfState", VnType::Integer, VnFlag::Read, &OspfIfStateOptions),
    Var("1.3.6.1.2.1.14.7.1.13", "ospfIfDesignatedRouter", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.14.7.1.14", "ospfIfBackupDesignatedRouter", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.14.7.1.15", "ospfIfEvents", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.14.7.1.16", "ospfIfAuthKey", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.7.1.17", "ospfIfStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    Var("1.3.6.1.2.1.14.7.1.18", "ospfIfMulticastForwarding", VnType::Integer, VnFlag::ReadWrite,
        &OspfIfMulticastForwardingOptions),
    Var("1.3.6.1.2.1.14.7.1.19", "ospfIfDemand", VnType::Integer, VnFlag::ReadWrite, &TruthValueOptions),
    Var("1.3.6.1.2.1.14.7.1.20", "ospfIfAuthType", VnType::Integer, VnFlag::ReadWrite, &OspfAuthTypeOptions),
    kEndOfTable,
};

// ospfIfMetricTable (1.3.6.1.2.1.14.8.1); three keys.
constinit const VnSNMPVarDef OspfIfMetricTable[] = {
    Var("1.3.6.1.2.1.14.8.1.1", "ospfIfMetricIpAddress", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.14.8.1.2", "ospfIfMetricAddressLessIf", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.14.8.1.3", "ospfIfMetricTOS", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.14.8.1.4", "ospfIfMetricValue", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.14.8.1.5", "ospfIfMetricStatus", VnType::Integer, VnFlag::ReadWrite, &RowStatusOptions),
    kEndOfTable,
};

// ---- IPMROUTE-STD-MIB ----

// ipMRoute (1.3.6.1.2.1.83.1.1), scalars.
constinit const VnSNMPVarDef IpMRouteScalars[] = {
    Var("1.3.6.1.2.1.83.1.1.1", "ipMRouteEnable", VnType::Integer, VnFlag::ReadWrite, &EnabledStatusOptions),
    Var("1.3.6.1.2.1.83.1.1.7", "ipMRouteEntryCount", VnType::Guage, VnFlag::Read),
    kEndOfTable,
};

// ipMRouteTable (1.3.6.1.2.1.83.1.1.2.1); three keys.
constinit const VnSNMPVarDef IpMRouteTable[] = {
    Var("1.3.6.1.2.1.83.1.1.2.1.1", "ipMRouteGroup", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.2.1.2", "ipMRouteSource", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.2.1.3", "ipMRouteSourceMask", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.2.1.4", "ipMRouteUpstreamNeighbor", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.5", "ipMRouteInIfIndex", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.6", "ipMRouteUpTime", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.7", "ipMRouteExpiryTime", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.8", "ipMRoutePkts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.9", "ipMRouteDifferentInIfPackets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.10", "ipMRouteOctets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.11", "ipMRouteProtocol", VnType::Integer, VnFlag::Read, &IpMRouteProtocolOptions),
    Var("1.3.6.1.2.1.83.1.1.2.1.12", "ipMRouteRtProto", VnType::Integer, VnFlag::Read, &IpRouteProtocolOptions),
    Var("1.3.6.1.2.1.83.1.1.2.1.13", "ipMRouteRtAddress", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.14", "ipMRouteRtMask", VnType::IpAddress, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.2.1.15", "ipMRouteRtType", VnType::Integer, VnFlag::Read, &IpMRouteRtTypeOptions),
    Var("1.3.6.1.2.1.83.1.1.2.1.16", "ipMRouteHCOctets", VnType::Counter64, VnFlag::Read),
    kEndOfTable,
};

// ipMRouteNextHopTable (1.3.6.1.2.1.83.1.1.3.1); five keys.
constinit const VnSNMPVarDef IpMRouteNextHopTable[] = {
    Var("1.3.6.1.2.1.83.1.1.3.1.1", "ipMRouteNextHopGroup", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.3.1.2", "ipMRouteNextHopSource", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.3.1.3", "ipMRouteNextHopSourceMask", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.3.1.4", "ipMRouteNextHopIfIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.3.1.5", "ipMRouteNextHopAddress", VnType::IpAddress, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.3.1.6", "ipMRouteNextHopState", VnType::Integer, VnFlag::Read,
        &IpMRouteNextHopStateOptions),
    Var("1.3.6.1.2.1.83.1.1.3.1.7", "ipMRouteNextHopUpTime", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.3.1.8", "ipMRouteNextHopExpiryTime", VnType::TimeTicks, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.3.1.9", "ipMRouteNextHopClosestMemberHops", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.3.1.10", "ipMRouteNextHopProtocol", VnType::Integer, VnFlag::Read,
        &IpMRouteProtocolOptions),
    Var("1.3.6.1.2.1.83.1.1.3.1.11", "ipMRouteNextHopPkts", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// ipMRouteInterfaceTable (1.3.6.1.2.1.83.1.1.4.1); one key.
constinit const VnSNMPVarDef IpMRouteInterfaceTable[] = {
    Var("1.3.6.1.2.1.83.1.1.4.1.1", "ipMRouteInterfaceIfIndex", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.2.1.83.1.1.4.1.2", "ipMRouteInterfaceTtl", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.83.1.1.4.1.3", "ipMRouteInterfaceProtocol", VnType::Integer, VnFlag::Read,
        &IpMRouteProtocolOptions),
    Var("1.3.6.1.2.1.83.1.1.4.1.4", "ipMRouteInterfaceRateLimit", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.2.1.83.1.1.4.1.5", "ipMRouteInterfaceInMcastOctets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.4.1.6", "ipMRouteInterfaceOutMcastOctets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.4.1.7", "ipMRouteInterfaceHCInMcastOctets", VnType::Counter64, VnFlag::Read),
    Var("1.3.6.1.2.1.83.1.1.4.1.8", "ipMRouteInterfaceHCOutMcastOctets", VnType::Counter64, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnView
