// The menu catalogue as data: the tree is well formed, every var list names a
// descriptor table that exists with the stated root, size and users, the
// row-status, picker and format settings fit their variables, hidden items
// and groups are where the menu puts them, captions compose as the windows
// show them, and the viewer switches, specials and gating data agree with
// what the main window needs.

#include "MenuCatalogue.h"

#include "MibCatalogue.h"
#include "MibTables.h"
#include "VnEditConstraint.h"
#include "VnException.h"
#include "VnOptionList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using VnMenu::Entries;
using VnMenu::PathText;

// Failure trace text: the path captions joined by " > ", followed by the handler in parentheses
// when the entry has one.
std::string Where(const VnMenuEntry& entry)
{
    return PathText(entry.path) + (entry.handler != nullptr ? std::string(" (") + entry.handler + ")" : "");
}

// entry.lists is a fixed-size array of which only the first listCount elements are in use. The
// span stops there, so loops never see the unused slots.
std::span<const VnMenuVarList> ListsOf(const VnMenuEntry& entry)
{
    return std::span<const VnMenuVarList>(entry.lists.data(), entry.listCount);
}

// Linear search that matches the list's table pointer against each catalogued table's records
// pointer. The match is by address, not by name or contents, so only a list pointing at the start
// of a catalogued table finds it.
const VnMibTable* TableOf(const VnMenuVarList& list)
{
    for (const VnMibTable& table : VnMib::Tables()) {
        if (table.records == list.table) return &table;
    }
    // nullptr marks a table outside the descriptor catalogue. The caller asserts on it.
    return nullptr;
}

// Who builds var lists from each descriptor table: menu handlers and dialogs,
// by name. Kept here, beside the menu, rather than in the descriptor data.
const std::pair<const char*, const char*> kTableUsers[] = {
    {"Dot1xSystemAuthControl", "Configuration2Click"},
    {"Dot1xPaePortTable", "PAEPortTable1Click"},
    {"Dot1xAuthConfigTable", "PortAuthenticationConfiguration1Click"},
    {"Dot1xAuthStatsTable", "PortAuthStatistics1Click"},
    {"Dot1xAuthDiagTable", "Diagnostics1Click"},
    {"Dot1xAuthSessionStatsTable", "PortSessionStatistics1Click"},
    {"Dot1xSuppConfigTable", "SupplicantConfigTable1Click"},
    {"Dot1xSuppStatsTable", "SupplicantStatsTable1Click"},
    {"BridgeInformation", "Information1Click"},
    {"BridgeStpPortTable", "PortTable2Click"},
    {"QBridgeFdbTable", "N8021QVLAN1Click"},
    {"IfGeneralGroup", "GeneralTable1Click"},
    {"IfXTable", "IFXTable1Click"},
    {"RadiusAuthClientInformation", "AuthenticationInformation1Click"},
    {"RadiusAuthClient", "RadiusAuthClient1Click"},
    {"RadiusAuthServerTable", "RadiusAuthServerTable1Click"},
    {"RadiusAcctClientInformation", "RadiusAccountingInformation1Click"},
    {"RadiusAcctClient", "RadiusAccountingClient1Click"},
    {"RadiusAcctServerTable", "RadiusAccountingServerTable2Click"},
    {"VrrpOperations", "VRRPOperations1Click"},
    {"VrrpOperTable", "VRRPOperTable1Click"},
    {"VrrpAssoIpAddrTable", "VRRPAssoIPAddrTable1Click"},
    {"VrrpStatistics", "VRRPStatistics1Click"},
    {"VrrpRouterStatsTable", "VRRPRouterStatsTable1Click"},
    {"PingMaxConcurrentRequests", "MaxConcurrentRequests1Click"},
    {"PingControlTable", "ControlTable1Click"},
    {"PingResultsTable", "ResultTable1Click"},
    {"PingProbeHistoryTable", "ProbeHistoryTable1Click"},
    {"TraceRouteMaxConcurrentRequests", "MaxConcurrentRequests2Click"},
    {"TraceRouteControlTable", "ControlTable2Click"},
    {"TraceRouteResultsTable", "ResultTable2Click"},
    {"TraceRouteProbeHistoryTable", "ProbeHistoryTable2Click"},
    {"TraceRouteHopsTable", "RouteHopsTable1Click"},
    {"StackUnitTable", "Stack1Click"},
    {"IpConfigInterfaceTable", "IPConfig1Click"},
    {"L3DeviceControl", "L3DeviceControl1Click"},
    {"L3IpInterfaceTable", "L3IPcontrol1Click"},
    {"L3IpFdbTable", "IPFDBInformation1Click"},
    {"L3IpStaticRouteTable", "IPStaticRoute1Click"},
    {"OspfHostTable", "HostTable1Click"},
    {"DeviceControl", "DeviceControl1Click"},
    {"DeviceInformation", "DeviceInformation1Click"},
    {"DevicePowerTable", "PowerInformation1Click"},
    {"RmonStateGate", "FormCreate, Menu_RMONClick"},
    {"RmonState", "RomState1Click"},
    {"AlarmControl", "AlarmControl1Click"},
    {"PortInformationTable", "PortInformation1Click"},
    {"PortControlTable", "PortControl1Click, TPanelForm.SB_Port1DblClick"},
    {"LimitedMulticastTable", "LimitedMulticast1Click"},
    {"BandwidthControlTable", "BandwidthControlTable1Click"},
    {"QosSchedulingTable", "SchedulingTable1Click"},
    {"UserPriorityTable", "N8021pUserPriorityTable1Click"},
    {"DefaultPriorityTable", "N8021pDefaultPriorityTable1Click"},
    {"IpMacBindingManagement", "MACBindingManagement1Click"},
    {"IpMacBindingPortTable", "MACBindingPort1Click"},
    {"IpMacBindingTable", "MACBindingInformation1Click"},
    {"IpMacBindingBlockedTable", "MACBindingBlocked1Click"},
    {"PortTrunkManagement", "PortTrunkMgmt1Click"},
    {"PortTrunkTable", "PortTrunk2Click"},
    {"PortMirror", "PortMirrorTable1Click"},
    {"IgmpControl", "IGMPControl1Click"},
    {"IgmpControlTable", "IGMPControlTable1Click"},
    {"IgmpQueryTable", "IGMPQuery1Click"},
    {"IgmpInformationTable", "IGMPInformation1Click"},
    {"IgmpMulticastVlanTable", "IGMPMulticastVlan1Click"},
    {"IgmpRouterPortTable", "IGMPRouterPortTable1Click"},
    {"DhcpRelayManagement", "DHCPRelayManagement2Click"},
    {"DhcpRelayInterfaceTable", "Control1Click"},
    {"StormTrafficControlTable", "StormTrafficControlTable1Click"},
    {"TrafficSegmentationTable", "TTrafficSegmentationForm.FormCreate"},
    {"PortSecurityTable", "PortSecurity1Click"},
    {"BasicInformation", "BasicInfo1Click"},
    {"MibCapabilitiesTable", "MibCapabilities1Click"},
    {"CpuUtilization", "CPUUtilization1Click"},
    {"ResetAndConsolePort", "IpProtoConfigClick"},
    {"FileTable", "FileTable1Click"},
    {"SystemReset", "Reset2Click"},
    {"SaveChanges", "SaveChanges1Click"},
    {"MultiImageInfoTable", "MultiImageInfo1Click"},
    {"IpProtocolConfig", "IpProtoConfig1Click"},
    {"AgentNotifyManagement", "NotifyMgmtClick"},
    {"AuthenticationControl", "AuthcationControl1Click"},
    {"RadiusServerTable", "RadiusServerTable1Click"},
    {"RadiusAuthenticationServerTable", "RadiusAuthenticationServerTable1Click"},
    {"RadiusAccountingControl", "RadiusAccountingControl1Click"},
    {"RadiusAccountingServiceTable", "RadiusAccountingServiceTable1Click"},
    {"RadiusAccountingServerTable", "RadiusAccountingServerTable1Click"},
    {"MacAuthStateTable", "MACAuthenticationBaseStateInfo1Click, MACAuthStateTable1Click"},
    {"MacAuthStatsTable", "MACAuthenticationBaseStateInfo1Click, MACAuthStatsTable1Click"},
    {"MacAuthDiagTable", "MACAuthenticationBaseStateInfo1Click, MACAuthDiagTable1Click"},
    {"MacAuthSessionStatsTable", "MACAuthenticationBaseStateInfo1Click, MACAuthSessionStatsTable1Click"},
    {"AggregatorTable", "AggregatorTable1Click"},
    {"AggregatorPortListTable", "PortList1Click"},
    {"AggregationPortTable", "AggregationControl1Click"},
    {"AggregationPortStatsTable", "AggPortStateTable1Click"},
    {"AggregationPortDebugTable", "AggPortDebugTable1Click"},
    {"ZqvAdminState", "ZQVControl1Click"},
    {"ZqvInformation", "ZQVInfo1Click"},
    {"ZqvLoginMethodListTable", "TLoginMethodListForm.FormCreate"},
    {"ZqvEnableMethodListTable", "TEnableMethodForm.FormCreate"},
    {"ZqvLoginMethod", "ZQVLoginMethod1Click"},
    {"ZqvEnableMethod", "ZQVEnableMethod1Click"},
    {"ZqvAuthenticationParameters", "AuthenticationParaTable1Click"},
    {"ZqvServerGroupTable", "ZQVServerGroupTable1Click"},
    {"ZqvServerTable", "TServerInformationForm.FormCreate"},
    {"ZqvServerGroupMemberTable", "TfrmACCServerCtrl.FormCreate"},
    {"SshControl", "SSHControl1Click"},
    {"SshEncryptAlgorithmControl", "SSHEncryptAlgControl1Click"},
    {"SshAuthMethodControl", "SSHAuthMethodControl1Click"},
    {"SshIntegrityAlgorithmControl", "SSHInteAlgControl1Click"},
    {"SshPublicKeyControl", "SSHPublicKeyControl1Click"},
    {"SslControl", "SSLControl1Click"},
    {"SslCertificateFile", "SSLCertificateFile1Click"},
    {"SingleIpInformation", "SingleIPInforamtion1Click"},
    {"SingleIpControl", "SingleIPControl1Click"},
    {"SingleIpMemberTable", "TMSInformationForm.FormCreate"},
    {"SingleIpMemberEdit", "TMSEditForm.Create"},
    {"SingleIpCandidateTable", "SingleIPCaSTable1Click"},
    {"SingleIpGroupTable", "SingleIPGroup1Click"},
    {"AclEthernetMaskTable", "EthernetTable1Click, TEthernetMaskInformationForm.FormCreate"},
    {"AclIpMaskTable", "IPTable1Click, TIPMaskInformationForm.FormCreate"},
    {"AclPacketMaskTable", "PacketCountTable1Click, ACLPacketMaskTable1Click"},
    {"AclIpv6MaskTable", "IPV61Click"},
    {"AclEthernetRuleTable", "EthernetTable1Click, TEthernetInformationRuleForm.FormCreate"},
    {"AclIpRuleTable", "IPTable1Click, TIPRuleForm.FormCreate"},
    {"AclPacketRuleTable", "PacketCountTable1Click, TUserDefinedInformationRuleForm.FormCreate"},
    {"AclIpv6RuleTable", "IPV61Click"},
    {"CpuFilterControl", "CPUFilterControl1Click"},
    {"CpuFilterEthernetMaskTable", "E1Click"},
    {"CpuFilterIpMaskTable", "IPTableCPUFilter1Click"},
    {"CpuFilterPacketMaskTable", "IPPacketConentTable1Click"},
    {"CpuFilterIpv6MaskTable", "IPV6Table1Click"},
    {"CpuFilterEthernetRuleTable", "E1Click"},
    {"CpuFilterIpRuleTable", "IPTableCPUFilter1Click"},
    {"CpuFilterPacketRuleTable", "IPPacketConentTable1Click"},
    {"CpuFilterIpv6RuleTable", "IPV6Table1Click"},
    {"SystemTimeInformation", "SystemTime1Click"},
    {"SystemTime", "SystemTime1Click"},
    {"Sntp", "SNTP1Click"},
    {"SummerTime", "TSummerTimeForm.Create"},
    {"EquipmentBasicInformation", "TEquipmentBasicInfoForm.FormCreate"},
    {"PowerTable", "PowerTable1Click"},
    {"UnitTable", "UnitTable1Click"},
    {"FrontPanelLedStatus", "TPanelForm.FormCreate"},
    {"SystemLogControlState", "LogControlState1Click"},
    {"SystemLogServerTable", "SystemLogServerTable1Click"},
    {"StpBridgeSettings", "TSTP.Info_FormCreate"},
    {"StpBridgeSettingsWithoutHelloTime", "TSTP.Info_FormCreate"},
    {"StpAlgorithm", "SpanningTreeAlgorithm1Click"},
    {"StpVersion", "Information2Click, TSTP.Info_FormCreate"},
    {"MstpConfigurationIdentification", "ConfigurationIdentification1Click"},
    {"MstpInstanceTable", "InstanceInformation1Click"},
    {"MstpPortTable", "PortStateInformation1Click"},
    {"MstpPortInstanceTable", "PortMSTPInformation1Click"},
    {"TarnquilAdminState", "TarnquilAdminState1Click"},
    {"TarnquilControl", "TarnquilControl1Click"},
    {"PacketStormTrapControl", "PacketStormControl1Click"},
    {"PacketStormControlTable", "PacketStromControlTable1Click"},
    {"SnmpEngine", "snmpEngine1Click"},
    {"SnmpMpdStatistics", "MessageProcessingandDispatching1Click"},
    {"SnmpTargetGeneral", "GeneralInformation1Click"},
    {"SnmpTargetAddressTable", "CommunityTargetAddressTableClick"},
    {"SnmpTargetParamsTable", "TargetParameters1Click"},
    {"SnmpNotifyTable", "NotifyTable1Click"},
    {"SnmpNotifyFilterProfileTable", "NotifyFilterProfileTale1Click"},
    {"SnmpNotifyFilterTable", "NotifyFilterEntryTable1Click"},
    {"UsmStatistics", "Statistics2Click"},
    {"UsmUserTable", "UserTable1Click"},
    {"VacmSecurityToGroupTable", "SecurityTable1Click"},
    {"VacmAccessTable", "AccessTable1Click"},
    {"VacmViewTreeFamilyTable", "ViewTable1Click"},
    {"SnmpCommunityTable", "CommunityStringTable1Click"},
    {"SnmpTargetAddrExtTable", "TargetAddressTable1Click"},
};

// The users of a table by its array name; empty for a table not listed.
std::string UsersOf(const VnMibTable& table)
{
    // Names are compared by content through string_view, and the first matching row wins.
    for (const auto& [name, users] : kTableUsers)
        if (std::string_view(name) == table.name) return users;
    // A table without a row yields an empty string. Split turns that into no users at all, so the
    // handler lookup that follows fails.
    return {};
}

// Splits on the separator and trims blanks from every part. Example: "A, B" gives {"A", "B"}.
// Empty text gives no parts. A trailing separator adds no part, but two adjacent separators give
// an empty string between them.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        // Only spaces are trimmed. A part made only of spaces becomes an empty string rather than
        // being dropped.
        const size_t first = part.find_first_not_of(' ');
        const size_t last = part.find_last_not_of(' ');
        parts.push_back(first == std::string::npos ? std::string() : part.substr(first, last - first + 1));
    }
    return parts;
}

// Same space-only trimming as in Split, applied to one view and returned as a new string.
std::string Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

// Captions joined by " > ", each without its leading and trailing blanks.
std::string TrimmedPathText(const VnMenuPath& path)
{
    std::string text;
    // Depth limits the loop to the captions in use. Example: {"Basic Configuration", "Basic ",
    // "Trace Route"} becomes "Basic Configuration > Basic > Trace Route".
    for (int i = 0; i < VnMenu::Depth(path); ++i) text += (i > 0 ? " > " : "") + Trimmed(path[static_cast<size_t>(i)]);
    return text;
}

bool HasChild(const VnMenuEntry& entry)
{
    // Scans every entry for one whose parent is this entry. Called once per entry, the test that
    // uses it is quadratic in the catalogue size.
    return std::any_of(Entries().begin(), Entries().end(),
                       [&](const VnMenuEntry& other) { return VnMenu::Parent(other) == &entry; });
}

// ---- the tree ----

TEST(MenuCatalogueTree, EveryNodeBelowTheTopHasItsParentBeforeIt)
{
    // An index loop, so that the parent's address can be compared with the entry's own and the
    // entries between them can be walked by pointer.
    for (size_t i = 0; i < Entries().size(); ++i) {
        const VnMenuEntry& entry = Entries()[i];
        SCOPED_TRACE(Where(entry));
        const int depth = VnMenu::Depth(entry.path);
        // Every entry has at least one caption.
        ASSERT_GE(depth, 1);
        // Path slots past the depth must all be null, so no caption sits behind an unused slot.
        for (int level = depth; level < static_cast<int>(entry.path.size()); ++level)
            EXPECT_EQ(entry.path[static_cast<size_t>(level)], nullptr);
        // Top-level entries have no parent, and nothing more is checked for them.
        if (depth == 1) {
            EXPECT_EQ(VnMenu::Parent(entry), nullptr);
            continue;
        }
        const VnMenuEntry* parent = VnMenu::Parent(entry);
        ASSERT_NE(parent, nullptr);
        // Comparing addresses orders entries by their place in the catalogue, so the parent must
        // come first.
        EXPECT_LT(parent, &entry);
        // Only an entry that is itself a menu may be a parent.
        EXPECT_TRUE(VnMenu::IsMenu(*parent));
        // Depth first: whatever stands between the parent and the node lies below the parent.
        for (const VnMenuEntry* between = parent + 1; between < &entry; ++between)
            EXPECT_GT(VnMenu::Depth(between->path), depth - 1) << PathText(between->path);
    }
}

TEST(MenuCatalogueTree, MenusHaveItemsAndItemsHaveNone)
{
    for (const VnMenuEntry& entry : Entries()) {
        SCOPED_TRACE(Where(entry));
        // A menu exactly when some entry names it as parent. No menu is empty, and no item has
        // children.
        EXPECT_EQ(VnMenu::IsMenu(entry), HasChild(entry));
    }
}

TEST(MenuCatalogueTree, PathsAndHandlersAreUnique)
{
    std::set<std::string> paths;
    std::set<std::string> handlers;
    for (const VnMenuEntry& entry : Entries()) {
        // insert().second is false for a duplicate, which fails with the repeated path text as the
        // message.
        EXPECT_TRUE(paths.insert(PathText(entry.path)).second) << PathText(entry.path);
        if (entry.handler != nullptr) {
            // Only entries with a handler join the handler set. Plain menus and tree-only items
            // have none.
            EXPECT_TRUE(handlers.insert(entry.handler).second) << entry.handler;
        }
    }
    for (const VnMenuEntry& entry : Entries()) {
        // Lookups must return the very entry, by address, not merely an equal one. Together with
        // uniqueness, this means path and handler each address exactly one entry.
        EXPECT_EQ(VnMenu::FindByPath(entry.path), &entry);
        if (entry.handler != nullptr) {
            EXPECT_EQ(VnMenu::FindByHandler(entry.handler), &entry);
        }
    }
}

TEST(MenuCatalogueTree, TypedItemsNameTheirEntries)
{
    // Typed item ids used by code outside the menu must resolve to the expected path and action.
    const struct {
        VnMenu::Item item;
        VnMenuPath path;
        VnMenuAction action;
    } cases[] = {
        {VnMenu::Item::PortControl,
         {"Layer2 Management", "Port Management", "Port Control Table"},
         VnMenuAction::ListView},
        {VnMenu::Item::IfCounters, {"Basic Configuration", "MIB II", "IF Counters"}, VnMenuAction::Viewer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(VnMenu::PathText(c.path));
        // Find by enum, FindByPath and the recorded action must all agree for each typed id.
        const VnMenuEntry& entry = VnMenu::Find(c.item);
        EXPECT_EQ(&entry, VnMenu::FindByPath(c.path));
        EXPECT_EQ(entry.action, c.action);
    }
}

TEST(MenuCatalogueTree, NoCaptionIsEmptyOrHoldsTheSeparator)
{
    for (const VnMenuEntry& entry : Entries()) {
        for (int i = 0; i < VnMenu::Depth(entry.path); ++i) {
            const std::string_view caption = entry.path[static_cast<size_t>(i)];
            // A caption that is only blanks counts as empty.
            EXPECT_FALSE(Trimmed(caption).empty()) << PathText(entry.path);
            // " > " is the separator PathText joins captions with. A caption containing it would
            // make two different paths read alike and defeat the uniqueness check.
            EXPECT_EQ(caption.find(" > "), std::string_view::npos) << PathText(entry.path);
        }
    }
}

TEST(MenuCatalogueTree, TopLevelMenusInMenuOrder)
{
    struct TopLevel {
        const char* caption;
        bool hidden;
    };
    // Menu-bar order, and whether each top-level menu is hidden.
    const TopLevel expected[] = {
        {"Basic Configuration", false},
        {"Single IP Configuration", false},
        {"Bridge", false},
        {"VLAN", false},
        {"RMON", false},
        {"SNMP V3", false},
        {"802.1X", false},
        {"VRRP", true},
        {"SSH", false},
        {"SSL", false},
        {"Layer2 Management", false},
        {"Layer3 Management", true},
        {"Help", false},
    };
    std::vector<const VnMenuEntry*> tops;
    for (const VnMenuEntry& entry : Entries()) {
        // Depth-one entries, in catalogue order, give the order of the menu bar.
        if (VnMenu::Depth(entry.path) == 1) tops.push_back(&entry);
    }
    // Exactly thirteen top-level menus, the same figure the totals test counts.
    ASSERT_EQ(tops.size(), std::size(expected));
    for (size_t i = 0; i < tops.size(); ++i) {
        EXPECT_STREQ(tops[i]->path[0], expected[i].caption);
        EXPECT_EQ(tops[i]->hidden, expected[i].hidden) << expected[i].caption;
        // Every top-level entry must be a menu.
        EXPECT_TRUE(VnMenu::IsMenu(*tops[i])) << expected[i].caption;
    }
}

// ---- handlers and hidden nodes ----

TEST(MenuCatalogueHandlers, OnlyPlainMenusAndTreeOnlyItemsLackAHandler)
{
    for (const VnMenuEntry& entry : Entries()) {
        SCOPED_TRACE(Where(entry));
        // An entry lacks a handler exactly when its action is Menu or NoHandler, in both
        // directions.
        const bool handlerless = entry.action == VnMenuAction::Menu || entry.action == VnMenuAction::NoHandler;
        EXPECT_EQ(entry.handler == nullptr, handlerless);
        if (entry.handler != nullptr) {
            const std::string_view handler = entry.handler;
            // Handler names end in "Click". Names in kTableUsers that contain a dot, such as form
            // FormCreate entries, therefore never match a menu handler.
            EXPECT_TRUE(handler.ends_with("Click"));
            // Letters, digits and underscores only, so every handler can stand as an identifier.
            EXPECT_TRUE(std::all_of(handler.begin(), handler.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }));
        }
    }
}

TEST(MenuCatalogueHandlers, TreeOnlyItemsAreNeverShown)
{
    int treeOnly = 0;
    for (const VnMenuEntry& entry : Entries()) {
        // Only tree-only items are checked here.
        if (entry.action != VnMenuAction::NoHandler) continue;
        ++treeOnly;
        EXPECT_FALSE(VnMenu::IsShown(entry)) << Where(entry);
    }
    // At least one tree-only item must exist, so the check above is not vacuous.
    EXPECT_GT(treeOnly, 0);
}

TEST(MenuCatalogueHandlers, HiddenGroupsHideEverythingBelowThem)
{
    // "Basic " keeps its trailing blank, because FindByPath is given captions exactly as the
    // catalogue holds them.
    const VnMenuPath hiddenGroups[] = {
        {"Basic Configuration", "Basic ", "Trace Route"},
        {"Basic Configuration", "Entity"},
        {"VLAN", "802.1P"},
        {"VRRP"},
        {"Layer3 Management"},
    };
    for (const VnMenuPath& path : hiddenGroups) {
        const VnMenuEntry* group = VnMenu::FindByPath(path);
        ASSERT_NE(group, nullptr) << PathText(path);
        EXPECT_TRUE(group->hidden) << PathText(path);
        // A hidden group must be a menu, so that it has entries below it to hide.
        EXPECT_TRUE(VnMenu::IsMenu(*group)) << PathText(path);
        int below = 0;
        for (const VnMenuEntry& entry : Entries()) {
            // Walks every ancestor, so entries at any depth under the group are counted and
            // checked, not only its direct children.
            for (const VnMenuEntry* up = VnMenu::Parent(entry); up != nullptr; up = VnMenu::Parent(*up)) {
                if (up == group) {
                    ++below;
                    EXPECT_FALSE(VnMenu::IsShown(entry)) << Where(entry);
                }
            }
        }
        // Each hidden group must have at least one descendant.
        EXPECT_GT(below, 0) << PathText(path);
    }
}

TEST(MenuCatalogueHandlers, ShownMeansNoHiddenNodeOnTheWayUp)
{
    for (const VnMenuEntry& entry : Entries()) {
        bool anyHidden = false;
        // The walk starts at the entry itself, so the entry's own hidden flag counts as well as
        // its ancestors'.
        for (const VnMenuEntry* node = &entry; node != nullptr; node = VnMenu::Parent(*node))
            anyHidden = anyHidden || node->hidden;
        // IsShown must equal the absence of any hidden node on the way up. For example, an item
        // under the hidden VRRP menu is not shown even if its own flag is clear.
        EXPECT_EQ(VnMenu::IsShown(entry), !anyHidden) << Where(entry);
    }
}

// ---- var lists ----

TEST(MenuCatalogueVarLists, EachActionCarriesItsVarLists)
{
    for (const VnMenuEntry& entry : Entries()) {
        SCOPED_TRACE(Where(entry));
        switch (entry.action) {
        case VnMenuAction::Editor:
        case VnMenuAction::ListView:
            // Editor and ListView windows have exactly one var list. Its page kind must match the
            // action, and it has no page caption.
            ASSERT_EQ(entry.listCount, 1);
            EXPECT_EQ(entry.lists[0].page,
                      entry.action == VnMenuAction::Editor ? VnPageKind::Editor : VnPageKind::ListView);
            EXPECT_EQ(entry.lists[0].pageCaption, nullptr);
            break;
        case VnMenuAction::Pages:
            // A Pages window has at least two var lists, and each must carry a non-empty page
            // caption.
            ASSERT_GE(entry.listCount, 2);
            for (const VnMenuVarList& list : ListsOf(entry))
                EXPECT_TRUE(list.pageCaption != nullptr && *list.pageCaption != '\0');
            break;
        case VnMenuAction::StpControl:
        case VnMenuAction::DeviceCommand:
            // One scalar, read or written in blocking mode.
            ASSERT_EQ(entry.listCount, 1);
            // Kind SVT_SV with exactly one descriptor: a single scalar.
            EXPECT_EQ(entry.lists[0].kind, VnKind::SVT_SV);
            EXPECT_EQ(VnMenu::Descriptors(entry.lists[0]), 1);
            break;
        // Every other action carries no var lists.
        default: EXPECT_EQ(entry.listCount, 0);
        }
    }
}

TEST(MenuCatalogueVarLists, EveryTableIsCataloguedWithItsRootSizeAndUser)
{
    // One users row per catalogued table. This size check plus the per-list lookups below tie
    // kTableUsers to the descriptor catalogue.
    ASSERT_EQ(std::size(kTableUsers), VnMib::Tables().size());
    for (const VnMenuEntry& entry : Entries()) {
        for (const VnMenuVarList& list : ListsOf(entry)) {
            const char* root = VnMenu::Root(list);
            SCOPED_TRACE(Where(entry) + " " + (root != nullptr ? root : "(no root)"));
            ASSERT_NE(list.table, nullptr);
            // The list must point at the start of a table that the descriptor catalogue holds.
            const VnMibTable* table = TableOf(list);
            ASSERT_NE(table, nullptr) << "not a catalogued descriptor table";
            // Root and size are the descriptor catalogue's own.
            EXPECT_EQ(root, table->root) << table->name;
            // The list's descriptor count must equal the table's record count, so a list never
            // covers only part of its table.
            EXPECT_EQ(VnMenu::Descriptors(list), VnMib::RecordCount(table->records)) << table->name;
            // The users text may name several handlers separated by commas, for example a menu
            // handler and a form's FormCreate.
            const std::vector<std::string> users = Split(UsersOf(*table), ',');
            // The entry's handler must appear among the table's users. A table used by a menu
            // handler not in its row fails here.
            EXPECT_NE(std::find(users.begin(), users.end(), entry.handler), users.end())
                << table->name << " is used by " << UsersOf(*table);
        }
    }
}

TEST(MenuCatalogueVarLists, HandlersNamedAsUsersOfATableBuildFromIt)
{
    for (const VnMibTable& table : VnMib::Tables()) {
        // The reverse direction: each named user that is a menu handler must actually build a list
        // from the table.
        for (const std::string& user : Split(UsersOf(table), ',')) {
            // Names that are not menu handlers, such as form creation functions, return nullptr
            // and are skipped.
            const VnMenuEntry* entry = VnMenu::FindByHandler(user);
            // The RMON gate entry reads its table through VnMenu::RmonGate(), not through a var
            // list, so it is skipped here. The gate test checks it instead.
            if (entry == nullptr || entry->action == VnMenuAction::RmonGate) continue;
            const auto lists = ListsOf(*entry);
            // At least one of the entry's lists must point at this table's records.
            EXPECT_TRUE(std::any_of(lists.begin(), lists.end(),
                                    [&](const VnMenuVarList& list) { return list.table == table.records; }))
                << user << " does not build from " << table.name;
        }
    }
}

TEST(MenuCatalogueVarLists, KindsAndKeyCountsAreThoseTheDescriptorTablesAllow)
{
    // Key counts by kind: scalars none, one instance at most one, tables
    // edited in place up to three (the static routes: destination, mask and
    // backup state), other tables one to four.
    const std::map<VnKind, std::pair<int, int>> keyRange = {
        {VnKind::SVT_SV, {0, 0}}, {VnKind::MVT_SV, {0, 1}}, {VnKind::MVT_FMV, {0, 3}}, {VnKind::MVT_UMV, {1, 4}}};
    for (const VnMenuEntry& entry : Entries()) {
        for (const VnMenuVarList& list : ListsOf(entry)) {
            SCOPED_TRACE(Where(entry) + " " + VnMenu::Root(list));
            // Every list kind must be one of the four in the map.
            ASSERT_TRUE(keyRange.contains(list.kind));
            const auto [low, high] = keyRange.at(list.kind);
            // The key count must lie in the kind's range. Example: an MVT_UMV list with no key
            // fails the lower bound of one.
            EXPECT_GE(list.keyCount, low);
            EXPECT_LE(list.keyCount, high);
            // At least one non-key column must remain, so no list consists only of keys.
            EXPECT_LT(list.keyCount, VnMenu::Descriptors(list));
        }
    }
}

// Whether the row-status variable of a list can be written with both labels.
bool RowStatusFits(const VnMenuVarList& list)
{
    // rowStatus indexes the list's own table. The next test checks that the index is in range
    // before this is called.
    const VnSNMPVarDef& variable = list.table[list.rowStatus];
    // The variable must be writable and have an option list in which both labels are found.
    // IndexOfLabel is negative when a label is absent.
    return (variable.flags & VnFlag::Write) != 0 && variable.options != nullptr &&
           variable.options->IndexOfLabel(list.addLabel) >= 0 && variable.options->IndexOfLabel(list.deleteLabel) >= 0;
}

TEST(MenuCatalogueVarLists, RowStatusNamesAVariableThatCanTakeBothLabels)
{
    // The hidden MAC authentication page window names the last column of each
    // of its four statistics tables as the row status, none of which is one:
    // kept as the menu has it, its add and delete can only fail at the device.
    const std::set<std::pair<std::string, size_t>> notRowStatus = {
        {"MACAuthenticationBaseStateInfo1Click", 0},
        {"MACAuthenticationBaseStateInfo1Click", 1},
        {"MACAuthenticationBaseStateInfo1Click", 2},
        {"MACAuthenticationBaseStateInfo1Click", 3},
    };
    // Count of lists whose row status fits, so the test cannot pass with no fitting list at all.
    int fitting = 0;
    std::set<std::pair<std::string, size_t>> unfit;
    for (const VnMenuEntry& entry : Entries()) {
        for (size_t i = 0; i < entry.listCount; ++i) {
            const VnMenuVarList& list = entry.lists[i];
            SCOPED_TRACE(Where(entry) + " " + VnMenu::Root(list));
            // A negative row status means none. It must be exactly -1, with both labels null.
            if (list.rowStatus < 0) {
                EXPECT_EQ(list.rowStatus, -1);
                EXPECT_EQ(list.addLabel, nullptr);
                EXPECT_EQ(list.deleteLabel, nullptr);
                continue;
            }
            // A row status appears only on list view pages.
            EXPECT_EQ(list.page, VnPageKind::ListView);
            ASSERT_LT(list.rowStatus, VnMenu::Descriptors(list));
            ASSERT_NE(list.addLabel, nullptr);
            ASSERT_NE(list.deleteLabel, nullptr);
            // Compares the label texts, which must differ.
            EXPECT_STRNE(list.addLabel, list.deleteLabel);
            if (RowStatusFits(list))
                ++fitting;
            else
                unfit.insert({entry.handler, i});
        }
    }
    EXPECT_GT(fitting, 0);
    // Set equality works both ways. A new unfit list fails, and so does one of the four listed
    // lists once it starts to fit, until notRowStatus is changed.
    EXPECT_EQ(unfit, notRowStatus);
}

TEST(MenuCatalogueVarLists, PickersEditOctetStringPortLists)
{
    int pickers = 0;
    for (const VnMenuEntry& entry : Entries()) {
        for (const VnMenuVarList& list : ListsOf(entry)) {
            SCOPED_TRACE(Where(entry) + " " + VnMenu::Root(list));
            bool ended = false;
            // pickers is a fixed array of int8_t column indexes closed by -1. Every slot is read,
            // including those after the end mark.
            for (int8_t index : list.pickers) {
                // Below zero only -1 is allowed. Any other negative value fails EXPECT_EQ.
                if (index < 0) {
                    EXPECT_EQ(index, -1);
                    ended = true;
                    continue;
                }
                // Once -1 has been seen, only further -1 values may follow. A real index after the
                // mark fails.
                EXPECT_FALSE(ended) << "a picker after the end mark";
                ++pickers;
                ASSERT_LT(index, VnMenu::Descriptors(list));
                const VnSNMPVarDef& variable = list.table[index];
                // A picker edits only a BitStr or OctetStr variable.
                EXPECT_TRUE(variable.type == VnType::BitStr || variable.type == VnType::OctetStr) << variable.label;
            }
        }
    }
    // At least one picker must exist in the whole catalogue.
    EXPECT_GT(pickers, 0);
}

TEST(MenuCatalogueVarLists, InputFormatsParseAndFitTheirVariables)
{
    int formats = 0;
    for (const VnMenuEntry& entry : Entries()) {
        for (const VnMenuVarList& list : ListsOf(entry)) {
            SCOPED_TRACE(Where(entry) + " " + VnMenu::Root(list));
            // A negative formatVar means no input format, and the format text must then be null.
            if (list.formatVar < 0) {
                EXPECT_EQ(list.format, nullptr);
                continue;
            }
            ++formats;
            ASSERT_LT(list.formatVar, VnMenu::Descriptors(list));
            ASSERT_NE(list.format, nullptr);
            VnConstraintSpec spec;
            // Parse throws on text it cannot read. EXPECT_NO_THROW records that as a failure, and
            // spec stays default-constructed for the checks below.
            EXPECT_NO_THROW(spec = VnEditConstraint::Parse(list.format)) << list.format;
            const VnSNMPVarDef& variable = list.table[list.formatVar];
            // An input format is only allowed on a writable variable.
            EXPECT_NE(variable.flags & VnFlag::Write, 0) << variable.label;
            // A format of type 'i' requires an integer variable, and 's' a display string. Other
            // format types are not checked against the variable type.
            if (spec.type == 'i') {
                EXPECT_EQ(variable.type, VnType::Integer) << variable.label;
            }
            if (spec.type == 's') {
                EXPECT_EQ(variable.type, VnType::DisplayStr) << variable.label;
            }
        }
    }
    EXPECT_GT(formats, 0);
}

TEST(MenuCatalogueVarLists, NoEditOnlyOnTheFirstListOfAWindow)
{
    for (const VnMenuEntry& entry : Entries()) {
        for (size_t i = 0; i < entry.listCount; ++i) {
            // Only lists marked noEdit are checked.
            if (!entry.lists[i].noEdit) continue;
            // noEdit is allowed only on a window's first list, and only on a list view.
            EXPECT_EQ(i, 0u) << Where(entry);
            EXPECT_EQ(entry.lists[i].page, VnPageKind::ListView) << Where(entry);
            // Rows can still be added and deleted there.
            EXPECT_GE(entry.lists[i].rowStatus, 0) << Where(entry);
        }
    }
}

TEST(MenuCatalogueVarLists, PagesWithTheSameCaptionAreTheTwoCpuFilterOnes)
{
    std::set<std::string> repeating;
    for (const VnMenuEntry& entry : Entries()) {
        std::set<std::string> captions;
        for (const VnMenuVarList& list : ListsOf(entry)) {
            // insert().second is false when the caption was already seen on the same entry. Such
            // an entry is recorded by its item caption.
            if (list.pageCaption != nullptr && !captions.insert(list.pageCaption).second)
                repeating.insert(entry.path[VnMenu::Depth(entry.path) - 1]);
        }
    }
    // The item captions are compared as stored, trailing blanks included, because this test does
    // not trim them.
    EXPECT_EQ(repeating, (std::set<std::string>{"Packet Content Table :(CPU Filter) ", "IPV6 Table: (CPU Filter)  "}));
}

// ---- captions ----

TEST(MenuCatalogueCaptions, WindowCaptionsForADevice)
{
    struct Case {
        const char* handler;
        const char* caption;
    };
    // The cases cover the separators these captions use with the address: " : ", ": ", a single
    // space, " :", none at all, and an empty caption.
    const Case cases[] = {
        {"BasicInfo1Click", "Basic Information : 10.0.0.2"},
        {"AggPortStateTable1Click", "Aggregation port State: 10.0.0.2"},
        {"L3IPcontrol1Click", "L3 IP Control Table: 10.0.0.2"},
        {"SingleIPGroup1Click", "Single IP Group Management 10.0.0.2"},
        {"GeneralTable1Click", "If General Table"},
        {"IFXTable1Click", "ifX Table"},
        {"SystemTime1Click", "System Time : 10.0.0.2"},
        {"ZQVControlTable1Click", "ZQV Server Control Table: 10.0.0.2"},
        {"ZQVServerGroupTable1Click", "ZQV Server Table: 10.0.0.2"},
        {"EthernetMaskInformation1Click", "Ethernet Mask Information: 10.0.0.2"},
        {"MACAuthenticationBaseStateInfo1Click", "MAC Authentication Base State Information :10.0.0.2"},
        {"SingleIPMSTable1Click", "Member Switch Information Table"},
        {"About1Click", "About VRQ-6402 Module :10.0.0.2"},
        {"TrafficSegmentationTable1Click", ""},
        {"Help2Click", ""},
    };
    for (const Case& c : cases) {
        const VnMenuEntry* entry = VnMenu::FindByHandler(c.handler);
        ASSERT_NE(entry, nullptr) << c.handler;
        // Every case uses the same address, so each expected caption shows exactly where the
        // address is placed.
        EXPECT_EQ(VnMenu::Caption(*entry, "10.0.0.2"), c.caption) << c.handler;
    }
}

TEST(MenuCatalogueCaptions, CaptionRulesFitTheActions)
{
    for (const VnMenuEntry& entry : Entries()) {
        SCOPED_TRACE(Where(entry));
        // Caption text is required exactly when the rule is neither None nor Own, in both
        // directions.
        const bool needsText = entry.captionRule != VnCaptionRule::None && entry.captionRule != VnCaptionRule::Own;
        EXPECT_EQ(entry.caption != nullptr, needsText);
        if (VnMenu::OpensConfigWindow(entry)) {
            // Every configuration window needs caption text.
            EXPECT_TRUE(needsText);
        }
        if (entry.action == VnMenuAction::Pages) {
            // Pages windows always use the Prefix rule.
            EXPECT_EQ(entry.captionRule, VnCaptionRule::Prefix);
        }
        if (entry.action == VnMenuAction::Viewer || VnMenu::IsMenu(entry) || entry.action == VnMenuAction::NoHandler) {
            // Viewers, menus and tree-only items have no caption rule.
            EXPECT_EQ(entry.captionRule, VnCaptionRule::None);
        }
    }
}

TEST(MenuCatalogueCaptions, TitledWindowsStoreTheirTitleAndPrefixedOnesDoNot)
{
    for (const VnMenuEntry& entry : Entries()) {
        SCOPED_TRACE(Where(entry));
        if (VnMenu::OpensConfigWindow(entry)) {
            // A Prefix window stores no title.
            if (entry.captionRule == VnCaptionRule::Prefix)
                EXPECT_EQ(entry.storedTitle, nullptr);
            else
                EXPECT_EQ(entry.storedTitle, entry.caption);
        } else if (entry.action == VnMenuAction::Dialog) {
            // A dialog stores its caption as its title only under TitleColon; otherwise it stores
            // nothing.
            EXPECT_EQ(entry.storedTitle, entry.captionRule == VnCaptionRule::TitleColon ? entry.caption : nullptr);
        } else if (entry.action == VnMenuAction::TitleThenDialog) {
            // TitleThenDialog must always store a title.
            EXPECT_NE(entry.storedTitle, nullptr);
        } else {
            // Every other action stores no title.
            EXPECT_EQ(entry.storedTitle, nullptr);
        }
    }
}

// ---- the viewer ----

TEST(MenuCatalogueViewer, EverySwitchOpensItsMenuItem)
{
    struct Case {
        const char* viewerSwitch;
        const char* path;  // captions without their outer blanks
        bool shown;
    };
    // The 36 rows equal the Viewer count in the totals test.
    const Case cases[] = {
        {"/TMIB_Info", "Basic Configuration > MIB II > Information", true},
        {"/TMIB_IFTable", "Basic Configuration > MIB II > IF Table", true},
        {"/TMIB_IFCounters", "Basic Configuration > MIB II > IF Counters", true},
        {"/TMIB_IPCounters", "Basic Configuration > MIB II > IP Counters", true},
        {"/TMIB_IPRouting", "Basic Configuration > MIB II > IP Routing", true},
        {"/TMIB_IPAddress", "Basic Configuration > MIB II > IP Address Table", true},
        {"/TMIB_ICMPCounters", "Basic Configuration > MIB II > ICMP Counters", true},
        {"/TMIB_UDPCounters", "Basic Configuration > MIB II > UDP Counters", true},
        {"/TMIB_SNMPCounters", "Basic Configuration > MIB II > SNMP Counters", true},
        {"/TIFMib_ifStackTable", "Basic Configuration > IF-MIB > IfStack Table", false},
        {"/TIFMib_ifTestTable", "Basic Configuration > IF-MIB > Test Table", false},
        {"/TIFMib_ifRcvAddressTable", "Basic Configuration > IF-MIB > Receive Address Table", false},
        {"/TEthernetLike_dot3StatsTable", "Basic Configuration > dot3 Statistics", true},
        {"/TBridge_Port", "Bridge > 802.1d > Port Table", false},
        {"/TBridge_Forwarding", "Bridge > Transparent Bridge > Forwarding Table", true},
        {"/TBridge_StaticFilter", "Bridge > Transparent Bridge > Static Table", false},
        {"/TBridge_TpPortInfo", "Bridge > Transparent Bridge > Port Counters", true},
        {"/TVLan_8021PConfig", "VLAN > 802.1P > Basic Configure", false},
        {"/TVLan_8021DPriority", "VLAN > 802.1P > Priority Information", false},
        {"/TVLan_GMRP", "VLAN > 802.1P > GMRP", false},
        {"/TVLan_GARP", "VLAN > 802.1P > GARP", false},
        {"/TVLan_PortCapability", "VLAN > 802.1P > Port Capability", false},
        {"/TVLan_8021QConfig", "VLAN > 802.1Q > 802.1Q Bridge > Basic Configure", true},
        {"/TVLan_PortInfo", "VLAN > 802.1Q > 802.1Q Bridge > Ports Information", true},
        {"/TVLan_8021QVlan", "VLAN > 802.1Q > 802.1Q VLAN", true},
        {"/TVLan_Tp8021QStatic", "VLAN > 802.1Q > Unicast/Multicast Static Filtering", true},
        {"/TRmon_Statistics", "RMON > Statistics", true},
        {"/TRmon_History", "RMON > History", true},
        {"/TRmon_AlarmEvent", "RMON > Alarm/Event", true},
        {"/TLayer3_RIP2", "Layer3 Management > RIP2 (RFC1724)", false},
        {"/TLayer3_OSPF", "Layer3 Management > OSPF (RFC1850) > OSPF General", false},
        {"/TLayer3_Area", "Layer3 Management > OSPF (RFC1850) > Area Info", false},
        {"/TLayer3_Lsdb", "Layer3 Management > OSPF (RFC1850) > Lsdb  Info", false},
        {"/TLayer3_Neighbor", "Layer3 Management > OSPF (RFC1850) > Neighbor Info", false},
        {"/TLayer3_Interface", "Layer3 Management > OSPF (RFC1850) > Interface Table", false},
        {"/TLayer3_IPM", "Layer3 Management > IpMroute", false},
    };
    std::map<std::string, const VnMenuEntry*> bySwitch;
    for (const VnMenuEntry& entry : Entries()) {
        // An entry has a viewer switch exactly when its action is Viewer.
        EXPECT_EQ(entry.viewerSwitch != nullptr, entry.action == VnMenuAction::Viewer) << Where(entry);
        if (entry.viewerSwitch != nullptr) {
            // emplace returns false for a switch already present, which marks a duplicate.
            EXPECT_TRUE(bySwitch.emplace(entry.viewerSwitch, &entry).second) << entry.viewerSwitch;
        }
    }
    // Equal sizes plus containment of every case make the catalogue's switches and this table
    // match one to one.
    EXPECT_EQ(bySwitch.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewerSwitch);
        ASSERT_TRUE(bySwitch.contains(c.viewerSwitch));
        const VnMenuEntry& entry = *bySwitch.at(c.viewerSwitch);
        // Compared with trimmed captions because the stored ones carry outer blanks. Inner blanks
        // stay, as in "Lsdb  Info".
        EXPECT_EQ(TrimmedPathText(entry.path), c.path);
        // Several switches belong to hidden groups, so their items exist but are not shown.
        EXPECT_EQ(VnMenu::IsShown(entry), c.shown);
    }
}

TEST(MenuCatalogueViewer, ExecutablesAreThoseOfTheNms)
{
    const std::set<std::string> executables = {"MIB", "IFMib", "EthernetLike", "Bridge", "VLan", "Rmon", "Layer3"};
    std::set<std::string> used;
    for (const VnMenuEntry& entry : Entries()) {
        if (entry.viewerSwitch == nullptr) continue;
        // Each switch must name one of the seven viewer executables.
        const std::string executable(VnMenu::ViewerExecutable(entry.viewerSwitch));
        EXPECT_TRUE(executables.contains(executable)) << entry.viewerSwitch;
        used.insert(executable);
    }
    // Each executable in the set must be used by at least one switch.
    EXPECT_EQ(used, executables);
    // "/TMIB_IFTable" gives "MIB", the part after the leading "/T" up to the first underscore.
    EXPECT_EQ(VnMenu::ViewerExecutable("/TMIB_IFTable"), "MIB");
    // The name may be longer than three letters, as "EthernetLike" shows.
    EXPECT_EQ(VnMenu::ViewerExecutable("/TEthernetLike_dot3StatsTable"), "EthernetLike");
    // Without the leading slash the result is empty, not a guess.
    EXPECT_EQ(VnMenu::ViewerExecutable("MIB_IFTable"), "");
}

// ---- special entries ----

TEST(MenuCatalogueSpecials, FlagsBelongToOneItemEach)
{
    struct Case {
        const char* name;
        // Pointer to the bool member tested, so one loop serves all four flags.
        bool VnMenuEntry::*flag;
        const char* handler;
    };
    const Case cases[] = {
        {"Counter64 question", &VnMenuEntry::counter64Question, "PortSessionStatistics1Click"},
        {"IfX request on SNMPv2c", &VnMenuEntry::ifxV2c, "IFXTable1Click"},
        {"EMS mode only", &VnMenuEntry::emsModeOnly, "SNMPConfigure1Click"},
        {"version-change prompt", &VnMenuEntry::versionPrompt, "SNMPConfigure1Click"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> flagged;
        for (const VnMenuEntry& entry : Entries()) {
            // entry.*c.flag reads that member. Entries without a handler are named by their path
            // instead.
            if (entry.*c.flag) flagged.push_back(entry.handler != nullptr ? entry.handler : PathText(entry.path));
        }
        // Exactly one entry per flag. SNMPConfigure1Click carries two of the flags.
        EXPECT_EQ(flagged, std::vector<std::string>{c.handler}) << c.name;
    }
}

TEST(MenuCatalogueSpecials, OnlyTheLimitedMulticastWindowHasARowRule)
{
    std::vector<std::string> ruled;
    for (const VnMenuEntry& entry : Entries())
        if (entry.rowRule != VnRowRuleId::None) ruled.push_back(entry.handler);
    // Only one entry may have a row rule.
    EXPECT_EQ(ruled, std::vector<std::string>{"LimitedMulticast1Click"});
    // That entry's rule must be LimitedMulticast.
    EXPECT_EQ(VnMenu::FindByHandler("LimitedMulticast1Click")->rowRule, VnRowRuleId::LimitedMulticast);
}

TEST(MenuCatalogueSpecials, LimitedMulticastListHasTheRowsItChecks)
{
    const VnMenuEntry* entry = VnMenu::FindByHandler("LimitedMulticast1Click");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->action, VnMenuAction::ListView);
    std::set<std::string> labels;
    // The records are read until the closing record whose oid is null.
    for (const VnSNMPVarDef* record = entry->lists[0].table; record->oid != nullptr; ++record)
        labels.insert(record->label);
    // These are the columns the limited multicast row rule checks, and each must be present by its
    // exact label.
    for (const char* row : {"From IP", "To IP", "Access", "State"}) EXPECT_TRUE(labels.contains(row)) << row;
}

TEST(MenuCatalogueSpecials, Counter64QuestionGuardsATableWithCounter64Columns)
{
    for (const VnMenuEntry& entry : Entries()) {
        // Entries with either flag are checked.
        if (!entry.counter64Question && !entry.ifxV2c) continue;
        bool counter64 = false;
        // Only the first list's table is searched.
        for (const VnSNMPVarDef* record = entry.lists[0].table; record->oid != nullptr; ++record)
            counter64 = counter64 || record->type == VnType::Counter64;
        // That table must have at least one Counter64 column.
        EXPECT_TRUE(counter64) << Where(entry);
    }
}

TEST(MenuCatalogueSpecials, DeviceCommandsWriteAVariableThatKnowsTheValue3)
{
    std::set<VnDeviceCommandId> seen;
    for (const VnMenuEntry& entry : Entries()) {
        SCOPED_TRACE(Where(entry));
        // A command id is present exactly on DeviceCommand entries.
        EXPECT_EQ(entry.command != VnDeviceCommandId::None, entry.action == VnMenuAction::DeviceCommand);
        if (entry.action != VnMenuAction::DeviceCommand) continue;
        // No two entries issue the same command.
        EXPECT_TRUE(seen.insert(entry.command).second);
        // The first descriptor is the single scalar, as the var list test requires.
        const VnSNMPVarDef& variable = entry.lists[0].table[0];
        // The scalar must be writable.
        EXPECT_NE(variable.flags & VnFlag::Write, 0);
        ASSERT_NE(variable.options, nullptr);
        // The value is looked up as the string "3" in the variable's option list, and it must be
        // among its values.
        EXPECT_GE(variable.options->IndexOfValue("3"), 0);
        // Every device command must be shown.
        EXPECT_TRUE(VnMenu::IsShown(entry));
    }
    // Exactly two commands exist: SaveChanges and Reboot.
    EXPECT_EQ(seen, (std::set<VnDeviceCommandId>{VnDeviceCommandId::SaveChanges, VnDeviceCommandId::Reboot}));
}

TEST(MenuCatalogueSpecials, StpControlReadsTheVersionLabelsTheDialogKnows)
{
    const VnMenuEntry* entry = VnMenu::FindByHandler("Information2Click");
    ASSERT_NE(entry, nullptr);
    // Information2Click must be the StpControl action.
    EXPECT_EQ(entry->action, VnMenuAction::StpControl);
    // It must open the TSTP_Info dialog.
    EXPECT_EQ(entry->dialog, VnDialog::TSTP_Info);
    const VnSNMPVarDef& variable = entry->lists[0].table[0];
    // The scalar must be readable.
    EXPECT_NE(variable.flags & VnFlag::Read, 0);
    ASSERT_NE(variable.options, nullptr);
    // Each of "stp", "rstp" and "mstp" must be among its option labels.
    for (const char* label : {"stp", "rstp", "mstp"}) EXPECT_GE(variable.options->IndexOfLabel(label), 0) << label;
}

TEST(MenuCatalogueSpecials, DialogEntriesNameTheirDialog)
{
    std::set<VnDialog> dialogs;
    for (const VnMenuEntry& entry : Entries()) {
        // Three actions open a dialog, StpControl among them.
        const bool opensDialog = entry.action == VnMenuAction::Dialog ||
                                 entry.action == VnMenuAction::TitleThenDialog ||
                                 entry.action == VnMenuAction::StpControl;
        // A dialog tag is present exactly on those three actions.
        EXPECT_EQ(entry.dialog != VnDialog::None, opensDialog) << Where(entry);
        if (entry.dialog != VnDialog::None) {
            // A repeated tag fails the insert, so each dialog belongs to one entry.
            EXPECT_TRUE(dialogs.insert(entry.dialog).second) << static_cast<int>(entry.dialog);
        }
    }
    // Every tag is some item's window.
    EXPECT_EQ(static_cast<int>(dialogs.size()), kDialogCount - 1);
    // The SNMP configuration item opens TfrmConfigSNMP.
    EXPECT_EQ(VnMenu::FindByHandler("SNMPConfigure1Click")->dialog, VnDialog::TfrmConfigSNMP);
}

TEST(MenuCatalogueSpecials, HelpAndAboutAreShownUnderHelp)
{
    // Both items must sit under Help and be shown.
    for (const char* handler : {"Help2Click", "About1Click"}) {
        const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
        ASSERT_NE(entry, nullptr) << handler;
        EXPECT_STREQ(entry->path[0], "Help") << handler;
        EXPECT_TRUE(VnMenu::IsShown(*entry)) << handler;
    }
    // The Help item must have the Help action.
    EXPECT_EQ(VnMenu::FindByHandler("Help2Click")->action, VnMenuAction::Help);
    // The About item must have the About action.
    EXPECT_EQ(VnMenu::FindByHandler("About1Click")->action, VnMenuAction::About);
}

TEST(MenuCatalogueSpecials, WindowSizeChangesArePositive)
{
    for (const VnMenuEntry& entry : Entries()) {
        // The window height change must not be negative.
        EXPECT_GE(entry.height, 0) << Where(entry);
        // The width growth must not be negative.
        EXPECT_GE(entry.widthGrow, 0) << Where(entry);
        // Any size change, row rule or ifxV2c flag is allowed only on an entry that opens a
        // configuration window.
        if (entry.height != 0 || entry.widthGrow != 0 || entry.rowRule != VnRowRuleId::None || entry.ifxV2c) {
            EXPECT_TRUE(VnMenu::OpensConfigWindow(entry)) << Where(entry);
        }
    }
}

// ---- gating ----

TEST(MenuCatalogueGating, SnmpV3GroupsStandUnderSnmpV3)
{
    std::set<std::string> seen;
    // Every gated group is checked.
    for (const VnMenuPath& path : VnMenu::SnmpV3Groups()) {
        SCOPED_TRACE(PathText(path));
        const VnMenuEntry* entry = VnMenu::FindByPath(path);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(path[0], "SNMP V3");
        // Each is a direct child of SNMP V3 at depth two.
        EXPECT_EQ(VnMenu::Depth(path), 2);
        // Each must be shown.
        EXPECT_TRUE(VnMenu::IsShown(*entry));
        // Tree-only items are never gated.
        EXPECT_NE(entry->action, VnMenuAction::NoHandler);
        // Each group is listed only once.
        EXPECT_TRUE(seen.insert(PathText(path)).second);
    }
    // What the gating leaves alone: the connection dialog and the hidden item.
    for (const VnMenuEntry& entry : Entries()) {
        // Only direct children of SNMP V3 are checked. strcmp compares the top caption's text.
        if (VnMenu::Depth(entry.path) != 2 || std::strcmp(entry.path[0], "SNMP V3") != 0) continue;
        const bool gated = seen.contains(PathText(entry.path));
        // A child is gated exactly when it is shown and is not the connection Dialog. Hidden
        // children and that dialog are left alone.
        EXPECT_EQ(gated, VnMenu::IsShown(entry) && entry.action != VnMenuAction::Dialog) << PathText(entry.path);
    }
}

TEST(MenuCatalogueGating, RmonGateReadsAStateThatHasBothLabels)
{
    const VnRmonGate& gate = VnMenu::RmonGate();
    // The RMON menu carries the Menu_RMONClick handler.
    const VnMenuEntry* menu = VnMenu::FindByHandler("Menu_RMONClick");
    ASSERT_NE(menu, nullptr);
    // Its action is RmonGate.
    EXPECT_EQ(menu->action, VnMenuAction::RmonGate);
    // It is a top-level menu.
    ASSERT_EQ(VnMenu::Depth(menu->path), 1);

    // The gate's table must be a catalogued one, found by records address.
    const VnMibTable* table = nullptr;
    for (const VnMibTable& candidate : VnMib::Tables()) {
        if (candidate.records == gate.table) table = &candidate;
    }
    ASSERT_NE(table, nullptr);
    // That table's users row must name Menu_RMONClick.
    EXPECT_NE(UsersOf(*table).find("Menu_RMONClick"), std::string::npos);
    // The gate reads a single variable.
    ASSERT_EQ(VnMib::RecordCount(gate.table), 1);
    // That variable must have an option list.
    ASSERT_NE(gate.table[0].options, nullptr);
    // The disabled label must be found by IndexOfLabel.
    EXPECT_GE(gate.table[0].options->IndexOfLabel(gate.disabledLabel), 0);
    // The enabled label must be found too.
    EXPECT_GE(gate.table[0].options->IndexOfLabel(gate.enabledLabel), 0);

    // The state item edits the same variable the gate reads.
    const VnMenuEntry* state = VnMenu::FindByPath(gate.stateItem);
    // The state item must exist.
    ASSERT_NE(state, nullptr);
    // It must stand directly under the RMON menu.
    EXPECT_EQ(VnMenu::Parent(*state), menu);
    // It must have exactly one list.
    ASSERT_EQ(state->listCount, 1);
    // STREQ compares OID text, so the state item's table may differ in address from the gate's as
    // long as the OID matches.
    EXPECT_STREQ(state->lists[0].table[0].oid, gate.table[0].oid);

    // The state item plus the gated viewers must cover every child of the RMON menu.
    std::set<const VnMenuEntry*> covered = {state};
    for (const VnMenuPath& path : gate.gatedItems) {
        // Each gated path must find an item.
        const VnMenuEntry* item = VnMenu::FindByPath(path);
        ASSERT_NE(item, nullptr) << PathText(path);
        // It must be a direct child of the RMON menu.
        EXPECT_EQ(VnMenu::Parent(*item), menu) << PathText(path);
        // Gated items are viewers.
        EXPECT_EQ(item->action, VnMenuAction::Viewer) << PathText(path);
        // Each gated item joins the covered set.
        covered.insert(item);
    }
    // Every item of the menu is governed by the gate.
    for (const VnMenuEntry& entry : Entries()) {
        // Only direct children of the RMON menu are checked.
        if (VnMenu::Parent(entry) == menu) {
            // A child neither gated nor the state item fails.
            EXPECT_TRUE(covered.contains(&entry)) << PathText(entry.path);
        }
    }
}

// ---- totals ----

// The menu's documented figures: nodes by depth class, handlers, and items by
// action. They are counted here from the table, not copied from it.
TEST(MenuCatalogueTotals, CountsMatchTheDocumentedFigures)
{
    // Each bool adds as 0 or 1.
    int topLevel = 0, submenus = 0, leaves = 0, handlers = 0, leafHandlers = 0, pages = 0, configWindows = 0;
    std::map<VnMenuAction, int> byAction;
    for (const VnMenuEntry& entry : Entries()) {
        const bool menu = VnMenu::IsMenu(entry);
        // Top-level menus are counted here.
        topLevel += menu && VnMenu::Depth(entry.path) == 1;
        // Deeper menus are counted here.
        submenus += menu && VnMenu::Depth(entry.path) > 1;
        leaves += !menu;
        // Every entry with a handler is counted, menu or not.
        handlers += entry.handler != nullptr;
        // Only non-menu entries with a handler are counted here.
        leafHandlers += !menu && entry.handler != nullptr;
        // Entries are tallied by action.
        ++byAction[entry.action];
        // Counts the lists of Pages windows, not the windows themselves.
        if (entry.action == VnMenuAction::Pages) pages += entry.listCount;
        // Configuration windows are counted here.
        configWindows += VnMenu::OpensConfigWindow(entry);
    }
    // 263 entries, which equals 13 top-level menus plus 35 submenus plus 215 leaves.
    EXPECT_EQ(static_cast<int>(Entries().size()), 263);
    EXPECT_EQ(topLevel, 13);
    EXPECT_EQ(submenus, 35);
    EXPECT_EQ(leaves, 215);
    // 206 handlers against 205 on leaves leaves one menu with a handler. Since every top-level
    // entry is a menu, that is RMON's Menu_RMONClick.
    EXPECT_EQ(handlers, 206);
    // 215 leaves minus 205 with a handler gives 10, matching the NoHandler count below.
    EXPECT_EQ(leafHandlers, 205);
    EXPECT_EQ(byAction[VnMenuAction::NoHandler], 10);
    EXPECT_EQ(byAction[VnMenuAction::Editor], 55);
    EXPECT_EQ(byAction[VnMenuAction::ListView], 85);
    EXPECT_EQ(byAction[VnMenuAction::Pages], 10);
    // 22 lists across 10 Pages windows, each of which has at least two.
    EXPECT_EQ(pages, 22);
    // 150 equals the Editor, ListView and Pages counts added: 55 + 85 + 10.
    EXPECT_EQ(configWindows, 150);
    EXPECT_EQ(byAction[VnMenuAction::Viewer], 36);
    // Thirteen Dialog entries.
    EXPECT_EQ(byAction[VnMenuAction::Dialog], 13);
}

}  // namespace

TEST(MenuCatalogueVarLists, KeyCountsNameEveryKeyColumnOfATable)
{
    // A table's instance is built from its first key-count columns: a key
    // count short of the columns the descriptor table marks as keys would
    // address another row (or none) with every Edit.
    for (const VnMenuEntry& entry : Entries()) {
        // Each list of each entry is checked.
        for (const VnMenuVarList& list : ListsOf(entry)) {
            // Only table kinds are checked; scalars have no key columns.
            if (list.kind != VnKind::MVT_FMV && list.kind != VnKind::MVT_UMV) continue;
            SCOPED_TRACE(Where(entry) + " " + VnMenu::Root(list));
            // Counts the leading key-flagged descriptors, stopping at the first non-key one or at
            // the closing null oid.
            int keys = 0;
            while (list.table[keys].oid && (list.table[keys].flags & VnFlag::Key)) ++keys;
            // Whether any non-key column is writable.
            bool writable = false;
            // The scan starts after the keys and runs to the closing record.
            for (int i = keys; list.table[i].oid; ++i) writable = writable || (list.table[i].flags & VnFlag::Write);
            // A table with no writable column is not checked.
            if (!writable) continue;  // a read-only table is only walked
            // The key count must cover every leading key column. Example: three leading keys with
            // keyCount 2 fails here.
            EXPECT_GE(list.keyCount, keys);
        }
    }
}
