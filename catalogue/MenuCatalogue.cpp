/*
 * Holds the module's whole menu as one constant table built at compile time: one VnMenuEntry per
 * menu, submenu or item, in depth-first order, each naming its full path of captions. Small
 * constexpr builders (Menu, Editor, ListView, Pages, Viewer, Dialog, Command and the rest) set an
 * entry's action, caption rule, stored title and var lists, and chained calls on the result add
 * layout and visibility. The VnMenu functions read the table: lookup by handler name or by path,
 * the parent by cutting the last name off a path, visibility by walking up through the parents,
 * and a window's caption from its rule and an address. Two smaller tables hold the SNMP V3 group
 * paths and the RMON gate.
 */
#include "MenuCatalogue.h"

#include "MibCatalogue.h"
#include "MibTables.h"
#include "VnConstants.h"

#include <cstdlib>
#include <cstring>

namespace {

// A caption rule paired with its text, as the builders below take it; the helper functions only
// spare spelling out the rule on each catalogue line. What the text means depends on the rule: a
// title for Title, TitleColon and NoAddress, a prefix that ends in its own separator for Prefix,
// and nothing (null) for Own.
struct CaptionSpec {
    VnCaptionRule rule;
    const char* text;
};

// Caption turns this into "title : address"; for example, Title("RMON State") with the placeholder
// "<address>" gives "RMON State : <address>".
constexpr CaptionSpec Title(const char* title)
{
    return {VnCaptionRule::Title, title};
}
// Caption turns this into "title: address", with no space before the colon.
constexpr CaptionSpec TitleColon(const char* title)
{
    return {VnCaptionRule::TitleColon, title};
}
// Caption gives the title alone and ignores the address.
constexpr CaptionSpec NoAddress(const char* title)
{
    return {VnCaptionRule::NoAddress, title};
}
// Caption appends the address directly to the prefix, so the prefix carries its own separator:
// Prefix("SNTP : ") gives "SNTP : <address>", and Prefix("Single IP Group Management ") gives just
// a space before it.
constexpr CaptionSpec Prefix(const char* prefix)
{
    return {VnCaptionRule::Prefix, prefix};
}
// The window makes its own caption: Caption returns an empty string for this rule, and no text is
// kept.
constexpr CaptionSpec Own()
{
    return {VnCaptionRule::Own, nullptr};
}

// A var list; its page kind is set by the window that shows it, or by Page
// for a page window.
using Vars = VnMenuVarList;

// The common start of every builder. It value-initializes an entry from {}, so every field that no
// builder sets keeps its default, then sets the path, the handler name and the action, with no
// caption rule and no device command. Because it is constexpr and returns by value, the whole
// catalogue can be a constinit array.
constexpr VnMenuEntry Node(const VnMenuPath& path, const char* handler, VnMenuAction action)
{
    VnMenuEntry entry{};
    entry.path = path;
    entry.handler = handler;
    entry.action = action;
    entry.captionRule = VnCaptionRule::None;
    entry.command = VnDeviceCommandId::None;
    return entry;
}

// A submenu without a handler. Its children follow it in the table and carry its path as their
// prefix; Parent finds it from them by path, not by position.
constexpr VnMenuEntry Menu(const VnMenuPath& path)
{
    return Node(path, nullptr, VnMenuAction::Menu);
}

// A menu that has a handler and the RmonGate action; IsMenu still counts it as a menu.
constexpr VnMenuEntry RmonMenu(const VnMenuPath& path, const char* handler)
{
    return Node(path, handler, VnMenuAction::RmonGate);
}

// An item with neither a handler nor a window. FindByHandler skips entries whose handler is null,
// so it never returns one of these, and OpensText writes no line for it.
constexpr VnMenuEntry Leaf(const VnMenuPath& path)
{
    return Node(path, nullptr, VnMenuAction::NoHandler);
}

// A window of one editor or list-view page. Every caption but a fixed prefix
// is made from a title that is first stored as the current title.
constexpr VnMenuEntry Window(const VnMenuPath& path, const char* handler, VnMenuAction action, VnPageKind page,
                             CaptionSpec caption, VnMenuVarList list)
{
    // The stored title is the caption text under every rule except Prefix, whose text is only a
    // prefix, so no title is stored. Under NoAddress the title (for example "If General Table") is
    // both stored and shown as it is.
    VnMenuEntry entry = Node(path, handler, action);
    entry.captionRule = caption.rule;
    entry.caption = caption.text;
    entry.storedTitle = caption.rule == VnCaptionRule::Prefix ? nullptr : caption.text;
    // The list arrives by value, so setting its page kind changes only the copy that goes into the
    // entry. The window's action decides the kind, and any .Page() kind given to a list passed to
    // Editor or ListView is overwritten here.
    list.page = page;
    // A single window shows exactly one var list, in slot 0.
    entry.listCount = 1;
    entry.lists[0] = list;
    return entry;
}

// An editor window: one list, shown as an editor page, which the reference calls "editor".
constexpr VnMenuEntry Editor(const VnMenuPath& path, const char* handler, CaptionSpec caption, VnMenuVarList list)
{
    return Window(path, handler, VnMenuAction::Editor, VnPageKind::Editor, caption, list);
}

// A table window: one list, shown as a list-view page, which the reference calls "table".
constexpr VnMenuEntry ListView(const VnMenuPath& path, const char* handler, CaptionSpec caption, VnMenuVarList list)
{
    return Window(path, handler, VnMenuAction::ListView, VnPageKind::ListView, caption, list);
}

// A page window: always a fixed caption prefix, pages in tab order.
template <typename... Lists>
constexpr VnMenuEntry Pages(const VnMenuPath& path, const char* handler, const char* prefix, Lists... pages)
{
    // The static_assert rejects at compile time a page window with fewer than two or more than
    // four pages. MAC Authentication Base State Info, with four pages, is at that limit.
    static_assert(sizeof...(pages) >= 2 && sizeof...(pages) <= 4);
    VnMenuEntry entry = Node(path, handler, VnMenuAction::Pages);
    // A page window's caption is always the fixed prefix with the address appended; no title is
    // stored for it.
    entry.captionRule = VnCaptionRule::Prefix;
    entry.caption = prefix;
    // Unlike Window, Pages leaves each list's page kind and caption as that list's own .Page call
    // set them; HelpReferenceHtml prints them as "Page <caption> (table|editor)".
    entry.listCount = sizeof...(pages);
    // The lists fill the array in argument order, which is the tab order.
    entry.lists = {pages...};
    return entry;
}

// A MIB viewer item, which records only its switch, e.g. "/TMIB_IFTable". Its caption rule stays
// None, so Caption returns empty, and ViewerExecutable derives the program's name from the switch.
constexpr VnMenuEntry Viewer(const VnMenuPath& path, const char* handler, const char* viewerSwitch)
{
    VnMenuEntry entry = Node(path, handler, VnMenuAction::Viewer);
    entry.viewerSwitch = viewerSwitch;
    return entry;
}

// A feature dialog; those captioned title + ": " store the title first.
constexpr VnMenuEntry Dialog(const VnMenuPath& path, const char* handler, VnDialog dialog, CaptionSpec caption)
{
    // A dialog holds no var list; it keeps its caption rule and text for Caption.
    VnMenuEntry entry = Node(path, handler, VnMenuAction::Dialog);
    entry.dialog = dialog;
    entry.captionRule = caption.rule;
    entry.caption = caption.text;
    // Only a TitleColon dialog stores its title first; Prefix, NoAddress and Own dialogs store
    // none.
    entry.storedTitle = caption.rule == VnCaptionRule::TitleColon ? caption.text : nullptr;
    return entry;
}

constexpr VnMenuEntry TitleThenDialog(const VnMenuPath& path, const char* handler, const char* title, VnDialog dialog)
{
    // Stores the title but uses the Own caption rule, so Caption returns empty while a title is
    // still stored; the dialog named here makes its own caption.
    VnMenuEntry entry = Node(path, handler, VnMenuAction::TitleThenDialog);
    entry.dialog = dialog;
    entry.captionRule = VnCaptionRule::Own;
    entry.storedTitle = title;
    return entry;
}

constexpr VnMenuEntry StpControl(const VnMenuPath& path, const char* handler, VnDialog dialog,
                                 VnMenuVarList versionRead)
{
    // The one list is the read of the spanning-tree version that the help text says happens before
    // the dialog opens; the dialog makes its own caption.
    VnMenuEntry entry = Node(path, handler, VnMenuAction::StpControl);
    entry.dialog = dialog;
    entry.captionRule = VnCaptionRule::Own;
    entry.listCount = 1;
    entry.lists[0] = versionRead;
    return entry;
}

constexpr VnMenuEntry Command(const VnMenuPath& path, const char* handler, VnDeviceCommandId command,
                              VnMenuVarList variable)
{
    // The one list is the variable the command writes, so the reference lists it under the item;
    // the command id tells the device commands apart.
    VnMenuEntry entry = Node(path, handler, VnMenuAction::DeviceCommand);
    entry.command = command;
    entry.listCount = 1;
    entry.lists[0] = variable;
    return entry;
}

constexpr VnMenuEntry HelpItem(const VnMenuPath& path, const char* handler)
{
    // Opens the help. It has no caption rule, so Caption returns empty, and OpensText gives it its
    // own line.
    return Node(path, handler, VnMenuAction::Help);
}

constexpr VnMenuEntry AboutItem(const VnMenuPath& path, const char* handler, const char* prefix)
{
    // The About item uses a Prefix caption, so the address is appended directly. The catalogue's
    // About prefix ends in a colon with no space after it, so nothing separates the two.
    VnMenuEntry entry = Node(path, handler, VnMenuAction::About);
    entry.captionRule = VnCaptionRule::Prefix;
    entry.caption = prefix;
    return entry;
}

// The menu tree, depth first. Separators are not part of the data.
constinit const VnMenuEntry kEntries[] = {
    Menu({"Basic Configuration"}),
    Menu({"Basic Configuration", "Basic "}),
    Editor({"Basic Configuration", "Basic ", "Basic Information"}, "BasicInfo1Click", Title("Basic Information"),
           Vars{.table = VnMib::BasicInformation, .kind = VnKind::SVT_SV}),
    ListView({"Basic Configuration", "Basic ", "Mib Capabilities"}, "MibCapabilities1Click", Title("Mib Capabilities"),
             Vars{.table = VnMib::MibCapabilitiesTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    Editor({"Basic Configuration", "Basic ", "CPU Utilization"}, "CPUUtilization1Click", Title("CPU Utilization"),
           Vars{.table = VnMib::CpuUtilization, .kind = VnKind::SVT_SV}),
    Editor({"Basic Configuration", "Basic ", "Basic Config"}, "IpProtoConfigClick", Title("Basic Configuration"),
           Vars{.table = VnMib::ResetAndConsolePort, .kind = VnKind::SVT_SV}),
    Editor({"Basic Configuration", "Basic ", "IP Information"}, "IPConfig1Click", Title("IP Information"),
           Vars{.table = VnMib::IpConfigInterfaceTable, .kind = VnKind::SVT_SV})
        .Hidden(),
    ListView({"Basic Configuration", "Basic ", "File Table"}, "FileTable1Click", Title("Configuration File Table"),
             Vars{.table = VnMib::FileTable, .kind = VnKind::MVT_FMV, .keyCount = 1}),
    Editor({"Basic Configuration", "Basic ", "IP Proto Config"}, "IpProtoConfig1Click", Title("IP Information"),
           Vars{.table = VnMib::IpProtocolConfig, .kind = VnKind::MVT_FMV}),
    ListView({"Basic Configuration", "Basic ", "Multi Image Information"}, "MultiImageInfo1Click",
             Title("Multi Image Information"),
             Vars{.table = VnMib::MultiImageInfoTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Leaf({"Basic Configuration", "Basic ", "Trap Receiver"}).Hidden(),
    Editor({"Basic Configuration", "Basic ", "Agent Notify Management"}, "NotifyMgmtClick",
           Title("Agent Notify Management"), Vars{.table = VnMib::AgentNotifyManagement, .kind = VnKind::SVT_SV}),
    Menu({"Basic Configuration", "Basic ", "Ping"}),
    Editor({"Basic Configuration", "Basic ", "Ping", "Max Concurrent Requests"}, "MaxConcurrentRequests1Click",
           Title("Max Concurrent Requests"), Vars{.table = VnMib::PingMaxConcurrentRequests, .kind = VnKind::SVT_SV}),
    ListView({"Basic Configuration", "Basic ", "Ping", "Control Table"}, "ControlTable1Click",
             Title("Ping Control Table"),
             Vars{.table = VnMib::PingControlTable, .kind = VnKind::MVT_UMV, .keyCount = 2}.Rows(6, "createAndGo",
                                                                                                 "destroy")),
    ListView({"Basic Configuration", "Basic ", "Ping", "Result Table"}, "ResultTable1Click",
             Title("Ping Results Table"),
             Vars{.table = VnMib::PingResultsTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    ListView({"Basic Configuration", "Basic ", "Ping", "Probe History Table"}, "ProbeHistoryTable1Click",
             Title("Probe History Table"),
             Vars{.table = VnMib::PingProbeHistoryTable, .kind = VnKind::MVT_UMV, .keyCount = 3})
        .Hidden(),
    Menu({"Basic Configuration", "Basic ", "Trace Route"}).Hidden(),
    Editor({"Basic Configuration", "Basic ", "Trace Route", "Max Concurrent Requests"}, "MaxConcurrentRequests2Click",
           Title("Max Concurrent Requests"),
           Vars{.table = VnMib::TraceRouteMaxConcurrentRequests, .kind = VnKind::SVT_SV}),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Control Table"}, "ControlTable2Click",
             Title("Trace Route Control Table"),
             Vars{.table = VnMib::TraceRouteControlTable, .kind = VnKind::MVT_UMV, .keyCount = 2}.Rows(
                 26, "createAndGo", "destroy")),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Result Table"}, "ResultTable2Click",
             Title("Trace Route Results Table"),
             Vars{.table = VnMib::TraceRouteResultsTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Probe History Table"}, "ProbeHistoryTable2Click",
             Title("Probe History Table"),
             Vars{.table = VnMib::TraceRouteProbeHistoryTable, .kind = VnKind::MVT_UMV, .keyCount = 4})
        .Hidden(),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Route Hops Table"}, "RouteHopsTable1Click",
             Title("Route Hops Table"),
             Vars{.table = VnMib::TraceRouteHopsTable, .kind = VnKind::MVT_UMV, .keyCount = 3}),
    Menu({"Basic Configuration", "Equipment Management"}),
    Dialog({"Basic Configuration", "Equipment Management", "Basic Information"}, "BasicInformation1Click",
           VnDialog::TEquipmentBasicInfoForm, Own()),
    ListView({"Basic Configuration", "Equipment Management", "Unit Table"}, "UnitTable1Click", Title("Unit Table"),
             Vars{.table = VnMib::UnitTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Height(450),
    ListView({"Basic Configuration", "Equipment Management", "Power Table"}, "PowerTable1Click", Title("Power Table"),
             Vars{.table = VnMib::PowerTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Height(450),
    Leaf({"Basic Configuration", "Equipment Management", "Fan Information"}).Hidden(),
    Menu({"Basic Configuration", "Time Management"}),
    Pages({"Basic Configuration", "Time Management", "System Time"}, "SystemTime1Click", "System Time : ",
          Vars{.table = VnMib::SystemTimeInformation, .kind = VnKind::SVT_SV}.Page(VnPageKind::Editor, "Information"),
          Vars{.table = VnMib::SystemTime, .kind = VnKind::SVT_SV}
              .Page(VnPageKind::Editor, "System Time")
              .Format(3, "%i{n-779x839}")),
    Editor({"Basic Configuration", "Time Management", "SNTP"}, "SNTP1Click", Prefix("SNTP : "),
           Vars{.table = VnMib::Sntp, .kind = VnKind::SVT_SV}.Format(4, "%i{n30x99999}")),
    Dialog({"Basic Configuration", "Time Management", "Daylight Saving Time/Summer Time"}, "SummerTime1Click",
           VnDialog::TSummerTimeForm, Prefix("Daylight Saving Time/Summer Time : ")),
    Menu({"Basic Configuration", "ACL Management"}),
    Dialog({"Basic Configuration", "ACL Management", "Ethernet Mask Information"}, "EthernetMaskInformation1Click",
           VnDialog::TEthernetMaskInformationForm, TitleColon("Ethernet Mask Information"))
        .Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "Ethernet Rule Information"}, "EthernetRuleInformation1Click",
           VnDialog::TEthernetInformationRuleForm, TitleColon("Ethernet Rule Information"))
        .Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "IP Mask Information"}, "IPMaskInformation1Click",
           VnDialog::TIPMaskInformationForm, TitleColon("IP Mask Information"))
        .Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "IP Rule Information"}, "IPRuleInformation1Click",
           VnDialog::TIPRuleForm, TitleColon("IP Rule Information"))
        .Hidden(),
    ListView({"Basic Configuration", "ACL Management", "ACL Packet Mask Table"}, "ACLPacketMaskTable1Click",
             Title("ACL Packet Mask"),
             Vars{.table = VnMib::AclPacketMaskTable, .kind = VnKind::MVT_FMV, .keyCount = 1}.Rows(6, "createAndGo",
                                                                                                   "destroy"))
        .Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "ACL Packet Rule Table"}, "ACLPacketMaskTable2Click",
           VnDialog::TUserDefinedInformationRuleForm, TitleColon("ACL Packet Rule Information"))
        .Hidden(),
    Pages({"Basic Configuration", "ACL Management", "Ethernet Table"}, "EthernetTable1Click", "Ethernet Table : ",
          Vars{.table = VnMib::AclEthernetMaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(7, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL Ethernet Table")
              .NoEdit(),
          Vars{.table = VnMib::AclEthernetRuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(14, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL Ethernet Rule Table")
              .Picker(13))
        .Height(500),
    Pages({"Basic Configuration", "ACL Management", "IP Table"}, "IPTable1Click", "IP Table : ",
          Vars{.table = VnMib::AclIpMaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(18, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL Ethernet IP Table")
              .NoEdit(),
          Vars{.table = VnMib::AclIpRuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(21, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL IP Rule Table")
              .Picker(20)),
    Pages({"Basic Configuration", "ACL Management", "Packet Content Table"}, "PacketCountTable1Click",
          "Packet Content Table : ",
          Vars{.table = VnMib::AclPacketMaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(6, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL Packet Mask Table")
              .NoEdit(),
          Vars{.table = VnMib::AclPacketRuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(14, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL Packet Rule Table")
              .Picker(13)),
    Pages({"Basic Configuration", "ACL Management", "IPV6 Table"}, "IPV61Click", "IPV6 Table : ",
          Vars{.table = VnMib::AclIpv6MaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(6, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL Ethernet IPV6 Table"),
          Vars{.table = VnMib::AclIpv6RuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(11, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "ACL IPV6 Rule Table"))
        .Hidden(),
    Menu({"Basic Configuration", "CPU Filter"}),
    Editor({"Basic Configuration", "CPU Filter", "CPU  Filter Control "}, "CPUFilterControl1Click",
           Title("CPU Filter Control"), Vars{.table = VnMib::CpuFilterControl, .kind = VnKind::SVT_SV}),
    Pages({"Basic Configuration", "CPU Filter", "Ethernet Table : (CPU Filter)"}, "E1Click",
          "Ethernet Table : (CPU Filter) ",
          Vars{.table = VnMib::CpuFilterEthernetMaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(7, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "Ethernet Table (CPU Filter)")
              .NoEdit(),
          Vars{.table = VnMib::CpuFilterEthernetRuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(8, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "Ethernet Rule Table (CPU Filter)"))
        .Height(500),
    Pages({"Basic Configuration", "CPU Filter", "IP Table :(CPU Filter)"}, "IPTableCPUFilter1Click",
          "IP Table : (CPU Filter) ",
          Vars{.table = VnMib::CpuFilterIpMaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(18, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "IP Table (CPU Filter)")
              .NoEdit(),
          Vars{.table = VnMib::CpuFilterIpRuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(15, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "IP Rule Table (CPU Filter)"))
        .Height(500),
    Pages({"Basic Configuration", "CPU Filter", "Packet Content Table :(CPU Filter) "}, "IPPacketConentTable1Click",
          "Packet Content Table : (CPU Filter) ",
          Vars{.table = VnMib::CpuFilterPacketMaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(6, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "Packet Content Table (CPU Filter)")
              .NoEdit(),
          Vars{.table = VnMib::CpuFilterPacketRuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(8, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "Packet Content Table (CPU Filter)"))
        .Height(500),
    Pages({"Basic Configuration", "CPU Filter", "IPV6 Table: (CPU Filter)  "}, "IPV6Table1Click",
          "IPV6 Table : (CPU Filter) ",
          Vars{.table = VnMib::CpuFilterIpv6MaskTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
              .Rows(6, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "IPV6 Table (CPU Filter)"),
          Vars{.table = VnMib::CpuFilterIpv6RuleTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(7, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "IPV6 Table (CPU Filter)"))
        .Hidden()
        .Height(500),
    Menu({"Basic Configuration", "System Log Management"}),
    Editor({"Basic Configuration", "System Log Management", "Log Control State"}, "LogControlState1Click",
           Title("System Log Control State"), Vars{.table = VnMib::SystemLogControlState, .kind = VnKind::SVT_SV}),
    ListView({"Basic Configuration", "System Log Management", "System Log Server Table"}, "SystemLogServerTable1Click",
             Title("System Log Server Table"),
             Vars{.table = VnMib::SystemLogServerTable, .kind = VnKind::MVT_FMV, .keyCount = 1}.Rows(6, "createAndGo",
                                                                                                     "destroy")),
    Menu({"Basic Configuration", "Link Aggregation"}),
    ListView({"Basic Configuration", "Link Aggregation", "Port List"}, "PortList1Click",
             Prefix("Aggregator Port List : "),
             Vars{.table = VnMib::AggregatorPortListTable, .kind = VnKind::MVT_FMV, .keyCount = 1}.Picker(1))
        .WidthGrow(50)
        .Height(450),
    ListView({"Basic Configuration", "Link Aggregation", "Aggregator Table"}, "AggregatorTable1Click",
             Prefix("Aggregator Table : "),
             Vars{.table = VnMib::AggregatorTable, .kind = VnKind::MVT_FMV, .keyCount = 1}),
    ListView({"Basic Configuration", "Link Aggregation", "Aggregation Port Table"}, "AggregationControl1Click",
             Prefix("Aggregation Port Table : "),
             Vars{.table = VnMib::AggregationPortTable, .kind = VnKind::MVT_FMV, .keyCount = 1}),
    ListView({"Basic Configuration", "Link Aggregation", "AggPort State Table"}, "AggPortStateTable1Click",
             Prefix("Aggregation port State: "),
             Vars{.table = VnMib::AggregationPortStatsTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Hidden(),
    ListView({"Basic Configuration", "Link Aggregation", "AggPort Debug Table"}, "AggPortDebugTable1Click",
             Prefix("Aggregation port Debug: "),
             Vars{.table = VnMib::AggregationPortDebugTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Hidden(),
    Menu({"Basic Configuration", "IF-MIB"}),
    Editor({"Basic Configuration", "IF-MIB", "General Table"}, "GeneralTable1Click", NoAddress("If General Table"),
           Vars{.table = VnMib::IfGeneralGroup, .kind = VnKind::SVT_SV}),
    ListView({"Basic Configuration", "IF-MIB", "IfX Table"}, "IFXTable1Click", NoAddress("ifX Table"),
             Vars{.table = VnMib::IfXTable, .kind = VnKind::MVT_FMV, .keyCount = 1}.Format(18, "%s{l32}"))
        .IfxV2c(),
    Viewer({"Basic Configuration", "IF-MIB", "IfStack Table"}, "IfStackTable1Click", "/TIFMib_ifStackTable").Hidden(),
    Viewer({"Basic Configuration", "IF-MIB", "Test Table"}, "TestTable1Click", "/TIFMib_ifTestTable").Hidden(),
    Viewer({"Basic Configuration", "IF-MIB", "Receive Address Table"}, "ReceiveAddressTable1Click",
           "/TIFMib_ifRcvAddressTable")
        .Hidden(),
    Menu({"Basic Configuration", "Entity"}).Hidden(),
    Leaf({"Basic Configuration", "Entity", "Physical Table"}),
    Leaf({"Basic Configuration", "Entity", "Logical Table"}),
    Leaf({"Basic Configuration", "Entity", "Mapping"}),
    Menu({"Basic Configuration", "MIB II"}),
    Viewer({"Basic Configuration", "MIB II", "Information"}, "Information3Click", "/TMIB_Info"),
    Viewer({"Basic Configuration", "MIB II", "IF Table"}, "IfTable1Click", "/TMIB_IFTable"),
    Viewer({"Basic Configuration", "MIB II", "IF Counters"}, "IFCounter1Click", "/TMIB_IFCounters"),
    Viewer({"Basic Configuration", "MIB II", "IP Counters"}, "IPCounters1Click", "/TMIB_IPCounters"),
    Viewer({"Basic Configuration", "MIB II", "IP Routing"}, "IPRouting1Click", "/TMIB_IPRouting"),
    Viewer({"Basic Configuration", "MIB II", "IP Address Table"}, "IPAddressTable1Click", "/TMIB_IPAddress"),
    Viewer({"Basic Configuration", "MIB II", "ICMP Counters"}, "ICMPCounters1Click", "/TMIB_ICMPCounters"),
    Viewer({"Basic Configuration", "MIB II", "UDP Counters"}, "UDPCounters1Click", "/TMIB_UDPCounters"),
    Viewer({"Basic Configuration", "MIB II", "SNMP Counters"}, "SNMPCounters1Click", "/TMIB_SNMPCounters"),
    Viewer({"Basic Configuration", "dot3 Statistics"}, "dot3Statistics1Click", "/TEthernetLike_dot3StatsTable"),
    Command({"Basic Configuration", "Save Changes"}, "SaveChanges1Click", VnDeviceCommandId::SaveChanges,
            Vars{.table = VnMib::SaveChanges, .kind = VnKind::SVT_SV}),
    Command({"Basic Configuration", "Reboot"}, "Reset2Click", VnDeviceCommandId::Reboot,
            Vars{.table = VnMib::SystemReset, .kind = VnKind::SVT_SV}),
    Menu({"Single IP Configuration"}),
    Editor({"Single IP Configuration", "Single IP Information"}, "SingleIPInforamtion1Click",
           Title("Single IP Information"), Vars{.table = VnMib::SingleIpInformation, .kind = VnKind::SVT_SV}),
    Editor({"Single IP Configuration", "Single IP Control"}, "SingleIPControl1Click", Title("Single IP Control"),
           Vars{.table = VnMib::SingleIpControl, .kind = VnKind::SVT_SV}),
    Dialog({"Single IP Configuration", "Single IP MS Table"}, "SingleIPMSTable1Click", VnDialog::TMSInformationForm,
           NoAddress("Member Switch Information Table")),
    ListView({"Single IP Configuration", "Single IP CaS Table"}, "SingleIPCaSTable1Click",
             Prefix("Single IP Candidate Switch Management : "),
             Vars{.table = VnMib::SingleIpCandidateTable, .kind = VnKind::MVT_FMV, .keyCount = 1}),
    ListView({"Single IP Configuration", "Single IP Group Table"}, "SingleIPGroup1Click",
             Prefix("Single IP Group Management "),
             Vars{.table = VnMib::SingleIpGroupTable, .kind = VnKind::MVT_FMV, .keyCount = 1}),
    Menu({"Bridge"}),
    Editor({"Bridge", "Spanning Tree Algorithm"}, "SpanningTreeAlgorithm1Click", Title("Spanning Tree Algorithm"),
           Vars{.table = VnMib::StpAlgorithm, .kind = VnKind::SVT_SV}),
    Menu({"Bridge", "802.1d "}),
    Editor({"Bridge", "802.1d ", "Information"}, "Information1Click", Title("Bridge 802.1d Information"),
           Vars{.table = VnMib::BridgeInformation, .kind = VnKind::SVT_SV}),
    Viewer({"Bridge", "802.1d ", "Port Table"}, "PortTable1Click", "/TBridge_Port").Hidden(),
    Menu({"Bridge", "Spanning Tree"}),
    StpControl({"Bridge", "Spanning Tree", "STP Control "}, "Information2Click", VnDialog::TSTP_Info,
               Vars{.table = VnMib::StpVersion, .kind = VnKind::SVT_SV}),
    ListView({"Bridge", "Spanning Tree", "Port Table"}, "PortTable2Click", Title("Spanning Tree Port Table"),
             Vars{.table = VnMib::BridgeStpPortTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Hidden(),
    Editor({"Bridge", "Spanning Tree", "Configuration Identification"}, "ConfigurationIdentification1Click",
           Title("Configuration Identification"),
           Vars{.table = VnMib::MstpConfigurationIdentification, .kind = VnKind::SVT_SV}),
    ListView({"Bridge", "Spanning Tree", "Instance Information"}, "InstanceInformation1Click",
             Title("MSTP Instance Control"),
             Vars{.table = VnMib::MstpInstanceTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"Bridge", "Spanning Tree", "Port State Information"}, "PortStateInformation1Click",
             Title("MSTP Port State Information"),
             Vars{.table = VnMib::MstpPortTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"Bridge", "Spanning Tree", "Port MSTP Information"}, "PortMSTPInformation1Click",
             Title("Port MSTP Information"),
             Vars{.table = VnMib::MstpPortInstanceTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    Menu({"Bridge", "Transparent Bridge"}),
    Viewer({"Bridge", "Transparent Bridge", "Forwarding Table"}, "ForwardingTable1Click", "/TBridge_Forwarding"),
    Viewer({"Bridge", "Transparent Bridge", "Static Table"}, "StaticTable1Click", "/TBridge_StaticFilter").Hidden(),
    Viewer({"Bridge", "Transparent Bridge", "Port Counters"}, "PortCounters1Click", "/TBridge_TpPortInfo"),
    Menu({"VLAN"}),
    Menu({"VLAN", "802.1P"}).Hidden(),
    Viewer({"VLAN", "802.1P", "Basic Configure"}, "BasicConfigure2Click", "/TVLan_8021PConfig"),
    Viewer({"VLAN", "802.1P", "Priority Information"}, "PriorityInformation1Click", "/TVLan_8021DPriority"),
    Viewer({"VLAN", "802.1P", "GMRP"}, "GMRP1Click", "/TVLan_GMRP"),
    Viewer({"VLAN", "802.1P", "GARP"}, "GVRP1Click", "/TVLan_GARP"),
    Viewer({"VLAN", "802.1P", "Port Capability"}, "PortCapbility1Click", "/TVLan_PortCapability"),
    Menu({"VLAN", "802.1Q"}),
    Menu({"VLAN", "802.1Q", "802.1Q Bridge"}),
    Viewer({"VLAN", "802.1Q", "802.1Q Bridge", "Basic Configure"}, "BasicConfigureClick", "/TVLan_8021QConfig"),
    Viewer({"VLAN", "802.1Q", "802.1Q Bridge", "Ports Information"}, "PortsInfo1Click", "/TVLan_PortInfo"),
    ListView({"VLAN", "802.1Q", "Forwarding/Filtering"}, "N8021QVLAN1Click",
             Prefix("Unicast Forwarding Information : "),
             Vars{.table = VnMib::QBridgeFdbTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    Viewer({"VLAN", "802.1Q", "802.1Q VLAN "}, "StaticVLANEntry1Click", "/TVLan_8021QVlan"),
    Viewer({"VLAN", "802.1Q", "Unicast/Multicast Static Filtering "}, "UnicastMulticastStaticFilterTable1Click",
           "/TVLan_Tp8021QStatic"),
    RmonMenu({"RMON"}, "Menu_RMONClick"),
    Editor({"RMON", "RMON State"}, "RomState1Click", Title("RMON State"),
           Vars{.table = VnMib::RmonState, .kind = VnKind::SVT_SV}),
    Viewer({"RMON", "Statistics"}, "Statistics1Click", "/TRmon_Statistics"),
    Viewer({"RMON", "History"}, "History1Click", "/TRmon_History"),
    Viewer({"RMON", "Alarm/Event"}, "AlarmEvent1Click", "/TRmon_AlarmEvent"),
    Menu({"SNMP V3"}),
    Dialog({"SNMP V3", "SNMP Configure"}, "SNMPConfigure1Click", VnDialog::TfrmConfigSNMP, Own())
        .VersionPrompt()
        .EmsModeOnly(),
    Editor({"SNMP V3", "SNMP Engine"}, "snmpEngine1Click", Title("SNMP Engine"),
           Vars{.table = VnMib::SnmpEngine, .kind = VnKind::SVT_SV}),
    Leaf({"SNMP V3", "Snmp Framework MIB"}).Hidden(),
    Editor({"SNMP V3", "Message Processing and Dispatching"}, "MessageProcessingandDispatching1Click",
           Title("Message Processingand Dispatching"), Vars{.table = VnMib::SnmpMpdStatistics, .kind = VnKind::SVT_SV}),
    Menu({"SNMP V3", "SNMP Target MIB"}),
    Editor({"SNMP V3", "SNMP Target MIB", "General Information"}, "GeneralInformation1Click",
           Title("General Information"), Vars{.table = VnMib::SnmpTargetGeneral, .kind = VnKind::SVT_SV}),
    ListView({"SNMP V3", "SNMP Target MIB", "Target Address Table"}, "CommunityTargetAddressTableClick",
             Title("Target Address Table"),
             Vars{.table = VnMib::SnmpTargetAddressTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"SNMP V3", "SNMP Target MIB", "Target Parameters"}, "TargetParameters1Click", Title("Target Parameters"),
             Vars{.table = VnMib::SnmpTargetParamsTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Menu({"SNMP V3", "User-based Security Model"}),
    Editor({"SNMP V3", "User-based Security Model", "Statistics"}, "Statistics2Click", Title("Statistics"),
           Vars{.table = VnMib::UsmStatistics, .kind = VnKind::SVT_SV}),
    ListView({"SNMP V3", "User-based Security Model", "User Table"}, "UserTable1Click", Title("User Table"),
             Vars{.table = VnMib::UsmUserTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    Menu({"SNMP V3", "View-base Access Control Mode"}),
    ListView({"SNMP V3", "View-base Access Control Mode", "Security Group Table"}, "SecurityTable1Click",
             Title("Security Group Table"),
             Vars{.table = VnMib::VacmSecurityToGroupTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    ListView({"SNMP V3", "View-base Access Control Mode", "Access Table"}, "AccessTable1Click", Title("Access Table"),
             Vars{.table = VnMib::VacmAccessTable, .kind = VnKind::MVT_UMV, .keyCount = 4}),
    ListView({"SNMP V3", "View-base Access Control Mode", "View MIB Tree Family Table"}, "ViewTable1Click",
             Title("View MIB Tree Family Table"),
             Vars{.table = VnMib::VacmViewTreeFamilyTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    Menu({"SNMP V3", "Notifications"}),
    ListView({"SNMP V3", "Notifications", "Notify Table"}, "NotifyTable1Click", Title("Notify Table"),
             Vars{.table = VnMib::SnmpNotifyTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"SNMP V3", "Notifications", "Notify Filter Profile Table"}, "NotifyFilterProfileTale1Click",
             Title("Notify Filter Profile Table"),
             Vars{.table = VnMib::SnmpNotifyFilterProfileTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"SNMP V3", "Notifications", "Notify Filter Entry Table"}, "NotifyFilterEntryTable1Click",
             Title("Notify Filter Table"),
             Vars{.table = VnMib::SnmpNotifyFilterTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    Menu({"SNMP V3", "Community"}),
    ListView({"SNMP V3", "Community", "Community String Table"}, "CommunityStringTable1Click",
             Title("SNMP Community Table"),
             Vars{.table = VnMib::SnmpCommunityTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"SNMP V3", "Community", "Target Address Table"}, "TargetAddressTable1Click",
             Title("Target Address Table"),
             Vars{.table = VnMib::SnmpTargetAddrExtTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Menu({"802.1X"}),
    Editor({"802.1X", "Authentication Configuration"}, "Configuration2Click", Title("802.1X Configuration"),
           Vars{.table = VnMib::Dot1xSystemAuthControl, .kind = VnKind::SVT_SV}),
    ListView({"802.1X", "PAE Port Table"}, "PAEPortTable1Click", Title("Port Table"),
             Vars{.table = VnMib::Dot1xPaePortTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"802.1X", "Authentication Configuration Table"}, "PortAuthenticationConfiguration1Click",
             Title("802.1X Port Configuration"),
             Vars{.table = VnMib::Dot1xAuthConfigTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"802.1X", "Authentication Stats Table"}, "PortAuthStatistics1Click", Title("Port Statistics"),
             Vars{.table = VnMib::Dot1xAuthStatsTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"802.1X", "Authentication Diagnostics Table"}, "Diagnostics1Click", Title("Port Diagnostics"),
             Vars{.table = VnMib::Dot1xAuthDiagTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"802.1X", "Authentication Session Statistics"}, "PortSessionStatistics1Click",
             Title("Port Session Statistics"),
             Vars{.table = VnMib::Dot1xAuthSessionStatsTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Counter64Question(),
    ListView({"802.1X", "Supplicant Config Table"}, "SupplicantConfigTable1Click", Title("Supplicant Config Table"),
             Vars{.table = VnMib::Dot1xSuppConfigTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Hidden(),
    ListView({"802.1X", "Supplicant Stats Table"}, "SupplicantStatsTable1Click", Title("Supplicant Stats Table"),
             Vars{.table = VnMib::Dot1xSuppStatsTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Hidden(),
    Menu({"802.1X", "RADIUS Server"}),
    Leaf({"802.1X", "RADIUS Server", "Authentication Server"}).Hidden(),
    Editor({"802.1X", "RADIUS Server", "Authentication Control"}, "AuthcationControl1Click",
           Title("Authentication Control"), Vars{.table = VnMib::AuthenticationControl, .kind = VnKind::SVT_SV}),
    ListView({"802.1X", "RADIUS Server", "RADIUS Server Table"}, "RadiusServerTable1Click",
             Title("RADIUS Server Table"),
             Vars{.table = VnMib::RadiusServerTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Editor({"802.1X", "RADIUS Server", "Authentication Information"}, "AuthenticationInformation1Click",
           Title("Authentication Information"),
           Vars{.table = VnMib::RadiusAuthClientInformation, .kind = VnKind::SVT_SV})
        .Hidden(),
    ListView({"802.1X", "RADIUS Server", "RADIUS Authentication Server Table"}, "RadiusAuthenticationServerTable1Click",
             Title("RADIUS Authentication Server Table"),
             Vars{.table = VnMib::RadiusAuthenticationServerTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Editor({"802.1X", "RADIUS Server", "RADIUS Accounting Control"}, "RadiusAccountingControl1Click",
           Title("RADIUS Accounting Control"), Vars{.table = VnMib::RadiusAccountingControl, .kind = VnKind::SVT_SV}),
    ListView({"802.1X", "RADIUS Server", "RADIUS Accounting Service Table"}, "RadiusAccountingServiceTable1Click",
             Title("RADIUS Accounting Service Table"),
             Vars{.table = VnMib::RadiusAccountingServiceTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Editor({"802.1X", "RADIUS Server", "Radius Accounting Information"}, "RadiusAccountingInformation1Click",
           Title("RADIUS Accounting Information"),
           Vars{.table = VnMib::RadiusAcctClientInformation, .kind = VnKind::SVT_SV})
        .Hidden(),
    ListView({"802.1X", "RADIUS Server", "RADIUS Accounting Server Table"}, "RadiusAccountingServerTable1Click",
             Title("RADIUS Accounting Server Table"),
             Vars{.table = VnMib::RadiusAccountingServerTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Pages({"802.1X", "RADIUS Server", "MAC Authentication Base State Info"}, "MACAuthenticationBaseStateInfo1Click",
          "MAC Authentication Base State Information :",
          Vars{.table = VnMib::MacAuthStateTable, .kind = VnKind::MVT_FMV, .keyCount = 2}
              .Rows(4, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "MAC Auth State Table"),
          Vars{.table = VnMib::MacAuthStatsTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(11, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "MAC Auth Stats Table"),
          Vars{.table = VnMib::MacAuthDiagTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(17, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "MAC Auth Diag Table"),
          Vars{.table = VnMib::MacAuthSessionStatsTable, .kind = VnKind::MVT_UMV, .keyCount = 2}
              .Rows(8, "createAndGo", "destroy")
              .Page(VnPageKind::ListView, "MAC Auth Session Stats Table"))
        .Hidden()
        .Height(500),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication State Table"}, "MACAuthStateTable1Click",
             Title("MAC Authentication State Table"),
             Vars{.table = VnMib::MacAuthStateTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication Stats Table"}, "MACAuthStatsTable1Click",
             Title("MAC Authentication Stats Table"),
             Vars{.table = VnMib::MacAuthStatsTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication Diag Table"}, "MACAuthDiagTable1Click",
             Title("MAC Authentication Diag Table"),
             Vars{.table = VnMib::MacAuthDiagTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication Session Stats Table"}, "MACAuthSessionStatsTable1Click",
             Title("MAC Authentication Session Stats Table"),
             Vars{.table = VnMib::MacAuthSessionStatsTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Editor({"802.1X", "RADIUS Server", "RADIUS Authentication Client"}, "RadiusAuthClient1Click",
           Title("RADIUS Authentication Client"), Vars{.table = VnMib::RadiusAuthClient, .kind = VnKind::SVT_SV}),
    ListView({"802.1X", "RADIUS Server", "Radius Authentication Server Table"}, "RadiusAuthServerTable1Click",
             Title("RADIUS Authentication Server Table"),
             Vars{.table = VnMib::RadiusAuthServerTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Hidden(),
    Editor({"802.1X", "RADIUS Server", "RADIUS Accounting Client"}, "RadiusAccountingClient1Click",
           Title("RADIUS Accounting Client"), Vars{.table = VnMib::RadiusAcctClient, .kind = VnKind::SVT_SV}),
    ListView({"802.1X", "RADIUS Server", "Radius Accounting Server Table"}, "RadiusAccountingServerTable2Click",
             Title("RADIUS Accounting Server Table"),
             Vars{.table = VnMib::RadiusAcctServerTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Hidden(),
    Menu({"VRRP"}).Hidden(),
    Editor({"VRRP", "VRRP Operations"}, "VRRPOperations1Click", Title("VRRP Operation"),
           Vars{.table = VnMib::VrrpOperations, .kind = VnKind::SVT_SV}),
    ListView({"VRRP", "VRRP Oper Table"}, "VRRPOperTable1Click", Title("VRRP Oper Table"),
             Vars{.table = VnMib::VrrpOperTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    ListView({"VRRP", "VRRP Asso IP Addr Table "}, "VRRPAssoIPAddrTable1Click", Title("VRRP Asso IPAddr Table"),
             Vars{.table = VnMib::VrrpAssoIpAddrTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    Editor({"VRRP", "VRRP Statistics"}, "VRRPStatistics1Click", Title("VRRP Statistics"),
           Vars{.table = VnMib::VrrpStatistics, .kind = VnKind::SVT_SV}),
    ListView({"VRRP", "VRRP Router Stats Table"}, "VRRPRouterStatsTable1Click", Title("VRRP Router Stats Table"),
             Vars{.table = VnMib::VrrpRouterStatsTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    Menu({"SSH"}),
    Editor({"SSH", "SSH Control"}, "SSHControl1Click", Title("SSH Control"),
           Vars{.table = VnMib::SshControl, .kind = VnKind::SVT_SV}),
    Editor({"SSH", "SSH Encrypt Alg Control"}, "SSHEncryptAlgControl1Click", Title("SSH Encrypt Alg Control"),
           Vars{.table = VnMib::SshEncryptAlgorithmControl, .kind = VnKind::SVT_SV}),
    Editor({"SSH", "SSH Auth Method Control"}, "SSHAuthMethodControl1Click", Title("SSH Auth Method Control"),
           Vars{.table = VnMib::SshAuthMethodControl, .kind = VnKind::SVT_SV}),
    Editor({"SSH", "SSH Inte Alg Control"}, "SSHInteAlgControl1Click", Title("SSH Inte Alg Control"),
           Vars{.table = VnMib::SshIntegrityAlgorithmControl, .kind = VnKind::SVT_SV}),
    Editor({"SSH", "SSH Public Key Control"}, "SSHPublicKeyControl1Click", Title("SSH Public Key Control"),
           Vars{.table = VnMib::SshPublicKeyControl, .kind = VnKind::SVT_SV}),
    Menu({"SSL"}),
    Editor({"SSL", "SSL Control"}, "SSLControl1Click", Title("SSL Control"),
           Vars{.table = VnMib::SslControl, .kind = VnKind::SVT_SV}),
    Editor({"SSL", "SSL Certificate File"}, "SSLCertificateFile1Click", Title("SSL Certificate File"),
           Vars{.table = VnMib::SslCertificateFile, .kind = VnKind::SVT_SV}),
    Menu({"Layer2 Management"}),
    Leaf({"Layer2 Management", "General"}).Hidden(),
    Menu({"Layer2 Management", "Device Management"}),
    Editor({"Layer2 Management", "Device Management", "Device Information"}, "DeviceInformation1Click",
           Title("Device Information"), Vars{.table = VnMib::DeviceInformation, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "Device Management", "Stack Information "}, "Stack1Click",
             Title("Stack Information"), Vars{.table = VnMib::StackUnitTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Hidden()
        .Height(450),
    ListView({"Layer2 Management", "Device Management", "Power Information"}, "PowerInformation1Click",
             Title("Device Information Power Table"),
             Vars{.table = VnMib::DevicePowerTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Editor({"Layer2 Management", "Device Management", "Device Control"}, "DeviceControl1Click", Title("Device Control"),
           Vars{.table = VnMib::DeviceControl, .kind = VnKind::SVT_SV}),
    Editor({"Layer2 Management", "Device Management", "Alarm Control"}, "AlarmControl1Click", Title("Alarm Control"),
           Vars{.table = VnMib::AlarmControl, .kind = VnKind::SVT_SV}),
    Menu({"Layer2 Management", "Port Management"}),
    ListView({"Layer2 Management", "Port Management", "Port Information Table"}, "PortInformation1Click",
             Title("Port Information Table"),
             Vars{.table = VnMib::PortInformationTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    ListView({"Layer2 Management", "Port Management", "Port Control Table"}, "PortControl1Click",
             Title("Port Control Table"),
             Vars{.table = VnMib::PortControlTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Height(450),
    Editor({"Layer2 Management", "Port Management", "Port Trunk Mgmt"}, "PortTrunkMgmt1Click",
           Title("Port Trunk Management"), Vars{.table = VnMib::PortTrunkManagement, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "Port Management", "Port Trunk Table"}, "PortTrunk2Click", Title("Port Trunk Table"),
             Vars{.table = VnMib::PortTrunkTable, .kind = VnKind::MVT_FMV, .keyCount = 1}
                 .Rows(6, "createAndGo", "destroy")
                 .Picker(3)),
    Editor({"Layer2 Management", "Port Management", "Port Mirror Table"}, "PortMirrorTable1Click",
           Title("Port Mirror Information"), Vars{.table = VnMib::PortMirror, .kind = VnKind::SVT_SV}.Picker(1, 2)),
    ListView({"Layer2 Management", "Port Management", "Port Security Table"}, "PortSecurity1Click",
             Title("Port Security Table"),
             Vars{.table = VnMib::PortSecurityTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    ListView({"Layer2 Management", "Limited Multicast"}, "LimitedMulticast1Click", Title("Limited Multicast"),
             Vars{.table = VnMib::LimitedMulticastTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .RowRule(VnRowRuleId::LimitedMulticast)
        .WidthGrow(100),
    Menu({"Layer2 Management", "QOS Management"}),
    ListView({"Layer2 Management", "QOS Management", "Bandwidth Control Table"}, "BandwidthControlTable1Click",
             Title("Bandwidth Control Table"),
             Vars{.table = VnMib::BandwidthControlTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"Layer2 Management", "QOS Management", "Scheduling Table"}, "SchedulingTable1Click",
             Title("Scheduling Table"),
             Vars{.table = VnMib::QosSchedulingTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"Layer2 Management", "QOS Management", "802.1p User Priority Table"}, "N8021pUserPriorityTable1Click",
             Title("802.1p User Priority Table"),
             Vars{.table = VnMib::UserPriorityTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    ListView({"Layer2 Management", "QOS Management", "802.1p Default Priority Table"},
             "N8021pDefaultPriorityTable1Click", Title("802.1p Default Priority Table"),
             Vars{.table = VnMib::DefaultPriorityTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Menu({"Layer2 Management", "MAC Binding Management"}),
    Editor({"Layer2 Management", "MAC Binding Management", "MAC Binding Management"}, "MACBindingManagement1Click",
           Title("MAC Binding Management"), Vars{.table = VnMib::IpMacBindingManagement, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "MAC Binding Management", "MAC Binding Port"}, "MACBindingPort1Click",
             Title("MAC Binding Port"),
             Vars{.table = VnMib::IpMacBindingPortTable, .kind = VnKind::MVT_FMV, .keyCount = 1}),
    ListView({"Layer2 Management", "MAC Binding Management", "MAC Binding Information"}, "MACBindingInformation1Click",
             Title("MAC Binding Information"),
             Vars{.table = VnMib::IpMacBindingTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
                 .Rows(2, "createAndGo", "destroy")
                 .Picker(3)),
    ListView({"Layer2 Management", "MAC Binding Management", "MAC Binding Blocked"}, "MACBindingBlocked1Click",
             Title("MAC Binding Blocked"),
             Vars{.table = VnMib::IpMacBindingBlockedTable, .kind = VnKind::MVT_UMV, .keyCount = 2}),
    Menu({"Layer2 Management", "IGMP Management"}),
    Editor({"Layer2 Management", "IGMP Management", "IGMP Control"}, "IGMPControl1Click", Title("IGMP Management"),
           Vars{.table = VnMib::IgmpControl, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Control Table"}, "IGMPControlTable1Click",
             Title("IGMP Control"), Vars{.table = VnMib::IgmpControlTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Query Information"}, "IGMPQuery1Click",
             Title("IGMP Query Information"),
             Vars{.table = VnMib::IgmpQueryTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Height(450),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Information "}, "IGMPInformation1Click",
             Title("IGMP Information"),
             Vars{.table = VnMib::IgmpInformationTable, .kind = VnKind::MVT_UMV, .keyCount = 2})
        .Height(450),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Multicast VLAN"}, "IGMPMulticastVlan1Click",
             Title("IGMP Multicast VLAN"),
             Vars{.table = VnMib::IgmpMulticastVlanTable, .kind = VnKind::MVT_UMV, .keyCount = 1}
                 .Rows(4, "createAndGo", "destroy")
                 .Picker(2, 3)),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Router Port Table"}, "IGMPRouterPortTable1Click",
             Title("IGMP Router Port"),
             Vars{.table = VnMib::IgmpRouterPortTable, .kind = VnKind::MVT_UMV, .keyCount = 1}.Picker(2, 3, 4)),
    Menu({"Layer2 Management", "DHCP Relay"}),
    Editor({"Layer2 Management", "DHCP Relay", "Management"}, "DHCPRelayManagement2Click",
           Title("DHCP Relay Management"), Vars{.table = VnMib::DhcpRelayManagement, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "DHCP Relay", "Control"}, "Control1Click", Title("DHCP Relay Control"),
             Vars{.table = VnMib::DhcpRelayInterfaceTable, .kind = VnKind::MVT_UMV, .keyCount = 2}.Rows(2, "valid",
                                                                                                        "invalid")),
    Menu({"Layer2 Management", "Packet Storm Control Management"}),
    Editor({"Layer2 Management", "Packet Storm Control Management", "Packet Storm Trap Control"},
           "PacketStormControl1Click", Title("Packet Storm Trap Control"),
           Vars{.table = VnMib::PacketStormTrapControl, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "Packet Storm Control Management", "Packet Strom Control Table"},
             "PacketStromControlTable1Click", Title("Packet Strom Control Table"),
             Vars{.table = VnMib::PacketStormControlTable, .kind = VnKind::MVT_UMV, .keyCount = 1}),
    Menu({"Layer2 Management", "Tarnquil Management"}),
    Editor({"Layer2 Management", "Tarnquil Management", "Tarnquil Admin State"}, "TarnquilAdminState1Click",
           Title("Tarnquil Admin State"), Vars{.table = VnMib::TarnquilAdminState, .kind = VnKind::SVT_SV}),
    Editor({"Layer2 Management", "Tarnquil Management", "Tarnquil Control"}, "TarnquilControl1Click",
           Title("Tarnquil Control"), Vars{.table = VnMib::TarnquilControl, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "Traffic Control Table"}, "StormTrafficControlTable1Click",
             Title("Traffic Control Table"),
             Vars{.table = VnMib::StormTrafficControlTable, .kind = VnKind::MVT_UMV, .keyCount = 1})
        .Hidden()
        .Height(450),
    TitleThenDialog({"Layer2 Management", "Traffic Segmentation Table "}, "TrafficSegmentationTable1Click",
                    "Traffic Segmentation Table", VnDialog::TTrafficSegmentationForm),
    Menu({"Layer2 Management", "Access Control Information"}),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Control"}, "ZQVControl1Click",
           Title("ZQV Control Table"), Vars{.table = VnMib::ZqvAdminState, .kind = VnKind::SVT_SV}),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Info"}, "ZQVInfo1Click",
           Title("ZQV Information Table"), Vars{.table = VnMib::ZqvInformation, .kind = VnKind::SVT_SV}),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV Enable Method List"}, "ZQVEnableMethodList1Click",
           VnDialog::TEnableMethodForm, TitleColon("Enable Method Control")),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV Login Method List"}, "ZQVLoginMethodList1Click",
           VnDialog::TLoginMethodListForm, TitleColon("Login Method Control")),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Login Method"}, "ZQVLoginMethod1Click",
           Title("ZQV Login Method"), Vars{.table = VnMib::ZqvLoginMethod, .kind = VnKind::SVT_SV}),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Enable Method"}, "ZQVEnableMethod1Click",
           Title("ZQV Enable Method"), Vars{.table = VnMib::ZqvEnableMethod, .kind = VnKind::SVT_SV}),
    Editor({"Layer2 Management", "Access Control Information", "Authentication Para Table"},
           "AuthenticationParaTable1Click", Title("Authentication Parameter Table"),
           Vars{.table = VnMib::ZqvAuthenticationParameters, .kind = VnKind::SVT_SV}),
    ListView({"Layer2 Management", "Access Control Information", "ZQV Server Group Table"}, "ZQVServerGroupTable1Click",
             TitleColon("ZQV Server Table"),
             Vars{.table = VnMib::ZqvServerGroupTable, .kind = VnKind::MVT_FMV, .keyCount = 1}
                 .Rows(17, "createAndGo", "destroy")
                 .NoEdit()),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV Server Information"}, "a1Click",
           VnDialog::TServerInformationForm, Own()),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV  Server Control Table"}, "ZQVControlTable1Click",
           VnDialog::TfrmACCServerCtrl, Prefix("ZQV Server Control Table: ")),
    Menu({"Layer3 Management"}).Hidden(),
    Editor({"Layer3 Management", "Device Control"}, "L3DeviceControl1Click", Title("L3 Device Control"),
           Vars{.table = VnMib::L3DeviceControl, .kind = VnKind::SVT_SV})
        .Hidden(),
    Menu({"Layer3 Management", "IP Management"}).Hidden(),
    ListView({"Layer3 Management", "IP Management", "IP control"}, "L3IPcontrol1Click", Prefix("L3 IP Control Table: "),
             Vars{.table = VnMib::L3IpInterfaceTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Hidden(),
    ListView({"Layer3 Management", "IP Management", "IP Forwarding Table"}, "IPFDBInformation1Click",
             Prefix("IP Forwarding Information: "),
             Vars{.table = VnMib::L3IpFdbTable, .kind = VnKind::MVT_FMV, .keyCount = 1})
        .Hidden(),
    ListView({"Layer3 Management", "IP Static Route"}, "IPStaticRoute1Click", Prefix("IP Static Route Information: "),
             // Three key columns (destination, mask, backup state) make a route's
             // instance; with one, every Edit addressed a row that is not there.
             Vars{.table = VnMib::L3IpStaticRouteTable, .kind = VnKind::MVT_FMV, .keyCount = 3})
        .Hidden(),
    Viewer({"Layer3 Management", "RIP2 (RFC1724)"}, "RIP2RFC17241Click", "/TLayer3_RIP2"),
    Menu({"Layer3 Management", "OSPF (RFC1850)"}),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "OSPF General"}, "OSPFGeneral1Click", "/TLayer3_OSPF"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Area Info"}, "AreaInfo1Click", "/TLayer3_Area"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Lsdb  Info"}, "LsdbInfo1Click", "/TLayer3_Lsdb"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Neighbor Info"}, "NeighborInfo1Click", "/TLayer3_Neighbor"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Interface Table"}, "InterfaceTable1Click", "/TLayer3_Interface"),
    Leaf({"Layer3 Management", "OSPF (RFC1850)", "Virtual Interface Table"}).Hidden(),
    ListView({"Layer3 Management", "OSPF (RFC1850)", "Host Table"}, "HostTable1Click", Title("Host Table"),
             Vars{.table = VnMib::OspfHostTable, .kind = VnKind::MVT_UMV, .keyCount = 2})
        .Hidden(),
    Leaf({"Layer3 Management", "OSPF (RFC1850)", "OSPFTrap"}).Hidden(),
    Viewer({"Layer3 Management", "IpMroute"}, "IpMroute1Click", "/TLayer3_IPM"),
    Menu({"Help"}),
    HelpItem({"Help", "Help"}, "Help2Click"),
    AboutItem({"Help", "About"}, "About1Click", "About VRQ-6402 Module :"),
};

// Paths of the SNMP V3 entries listed here. Some are submenus (SNMP Target MIB, Notifications) and
// some are items (SNMP Engine). Each path is written only to its own depth; the remaining names
// are value-initialized to null, which Depth and SamePath read as the end of the path. The names
// must match kEntries exactly, trailing spaces included, or a path lookup finds nothing.
constinit const VnMenuPath kSnmpV3Groups[] = {
    {"SNMP V3", "SNMP Engine"},
    {"SNMP V3", "Message Processing and Dispatching"},
    {"SNMP V3", "SNMP Target MIB"},
    {"SNMP V3", "User-based Security Model"},
    {"SNMP V3", "View-base Access Control Mode"},
    {"SNMP V3", "Notifications"},
    {"SNMP V3", "Community"},
};

// The RMON gate's data: a variable table, the two labels "disabled" and "enabled", the path of the
// RMON State item, and the paths of the three other RMON items. These paths name entries of
// kEntries and must spell them exactly to be found by FindByPath.
constinit const VnRmonGate kRmonGate = {
    VnMib::RmonStateGate,
    "disabled",
    "enabled",
    {"RMON", "RMON State"},
    {{{"RMON", "Statistics"}, {"RMON", "History"}, {"RMON", "Alarm/Event"}}},
};

// Compares two paths name by name over their whole length: two names match when both are null, or
// both are non-null with equal text. Slots after the first null are compared too, so every path
// must keep those slots null, as the braces in the tables and Parent's truncation do. The match is
// exact, so "802.1d " and "802.1d" differ.
bool SamePath(const VnMenuPath& a, const VnMenuPath& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        // A null against a name means the depths differ, e.g. {"Bridge"} against {"Bridge",
        // "802.1d "}. strcmp is only reached when both names are present.
        if ((a[i] == nullptr) != (b[i] == nullptr)) return false;
        if (a[i] != nullptr && std::strcmp(a[i], b[i]) != 0) return false;
    }
    return true;
}

}  // namespace

namespace VnMenu {

// The catalogue as a span over the constinit array, valid for the whole run, in the menu's
// depth-first order. HelpAnchorOf numbers entries by their position in this span, so callers must
// pass references into it, not copies.
std::span<const VnMenuEntry> Entries()
{
    return kEntries;
}

// A span over the static SNMP V3 path table, valid for the whole run.
std::span<const VnMenuPath> SnmpV3Groups()
{
    return kSnmpV3Groups;
}

// A reference to the static gate record, valid for the whole run.
const VnRmonGate& RmonGate()
{
    return kRmonGate;
}

// The root of the MIB table that a var list's records belong to, or null when TableOfRecords finds
// no table for them.
const char* Root(const VnMenuVarList& list)
{
    const VnMibTable* table = VnMib::TableOfRecords(list.table);
    return table ? table->root : nullptr;
}

// The number of records in the list's table, as VnMib::RecordCount counts them.
int Descriptors(const VnMenuVarList& list)
{
    return VnMib::RecordCount(list.table);
}

// Counts the names before the first null, bounded by the path's size, so a path that fills every
// slot has full depth. For example, {"Bridge", "802.1d ", "Information"} has depth 3, and a path
// whose first name is null has depth 0.
int Depth(const VnMenuPath& path)
{
    int depth = 0;
    while (depth < static_cast<int>(path.size()) && path[static_cast<size_t>(depth)] != nullptr) ++depth;
    return depth;
}

// Joins the names with " > " and does not trim them. For example, {"Bridge", "802.1d ",
// "Information"} gives "Bridge > 802.1d  > Information", with two spaces after 802.1d.
std::string PathText(const VnMenuPath& path)
{
    std::string text;
    for (int i = 0; i < Depth(path); ++i) {
        if (i > 0) text += " > ";
        text += path[static_cast<size_t>(i)];
    }
    return text;
}

// A linear search in catalogue order, where the first entry whose handler equals the name wins.
// Entries without a handler, such as plain menus and leaves, never match, not even the empty name.
const VnMenuEntry* FindByHandler(std::string_view handler)
{
    for (const VnMenuEntry& entry : kEntries) {
        if (entry.handler != nullptr && handler == entry.handler) return &entry;
    }
    return nullptr;
}

// Maps an Item to its fixed handler name and returns that entry, aborting when none is found.
const VnMenuEntry& Find(Item item)
{
    // The handler names are the catalogue's own keys; the test of the
    // catalogue checks that each item has its entry.
    const char* handler = nullptr;
    switch (item) {
    case Item::PortControl: handler = "PortControl1Click"; break;
    case Item::IfCounters: handler = "IFCounter1Click"; break;
    }
    // An Item without a case leaves the handler null and searches for the empty name, which no
    // entry in kEntries has, so it aborts too. A new Item therefore needs both its case here and a
    // matching handler in the table.
    const VnMenuEntry* entry = FindByHandler(handler ? handler : "");
    if (!entry) std::abort();  // a catalogue without the item is a build fault
    return *entry;
}

// A linear search with SamePath that returns the first entry with exactly this path, or null.
const VnMenuEntry* FindByPath(const VnMenuPath& path)
{
    for (const VnMenuEntry& entry : kEntries) {
        if (SamePath(entry.path, path)) return &entry;
    }
    return nullptr;
}

// Finds the parent by path, not by position in the table. It nulls the last name and looks up the
// shorter path: for {"Bridge", "Spanning Tree", "Port Table"} that is the Spanning Tree menu.
const VnMenuEntry* Parent(const VnMenuEntry& entry)
{
    const int depth = Depth(entry.path);
    // Top-level entries have no parent, and neither does an entry whose shortened path has no
    // entry of its own (FindByPath returns null).
    if (depth <= 1) return nullptr;
    VnMenuPath parent = entry.path;
    // Only the last name needs clearing, because the slots after it are already null, as SamePath
    // requires.
    parent[static_cast<size_t>(depth - 1)] = nullptr;
    return FindByPath(parent);
}

// The RMON gate entry counts as a menu too, alongside plain submenus.
bool IsMenu(const VnMenuEntry& entry)
{
    return entry.action == VnMenuAction::Menu || entry.action == VnMenuAction::RmonGate;
}

// An entry is shown only when neither it nor any ancestor is marked hidden. The three Entity
// leaves carry no Hidden mark of their own, but the Entity menu does, so none of them is shown.
bool IsShown(const VnMenuEntry& entry)
{
    // The walk ends at a top-level entry, or at an ancestor path that has no entry, and then
    // counts as shown. Each step is a linear search of the whole catalogue.
    for (const VnMenuEntry* node = &entry; node != nullptr; node = Parent(*node)) {
        if (node->hidden) return false;
    }
    return true;
}

// Only editor, list-view and page windows count; viewers, dialogs, commands and menus do not, even
// where a dialog or command has a var list.
bool OpensConfigWindow(const VnMenuEntry& entry)
{
    return entry.action == VnMenuAction::Editor || entry.action == VnMenuAction::ListView ||
           entry.action == VnMenuAction::Pages;
}

// Builds the window caption from the entry's rule. A null caption text counts as empty. Title
// gives "text : address", TitleColon "text: address", NoAddress the text alone, and Prefix the
// text with the address appended directly. None and Own give an empty string, which OpensText
// treats as a dialog that makes its own caption.
std::string Caption(const VnMenuEntry& entry, std::string_view address)
{
    const std::string text = entry.caption != nullptr ? entry.caption : "";
    switch (entry.captionRule) {
    case VnCaptionRule::Title: return text + " : " + std::string(address);
    case VnCaptionRule::TitleColon: return text + ": " + std::string(address);
    case VnCaptionRule::NoAddress: return text;
    case VnCaptionRule::Prefix: return text + std::string(address);
    case VnCaptionRule::None:
    case VnCaptionRule::Own: break;
    }
    return {};
}

// The program that a viewer switch names: the part after "/T" up to the first underscore.
// "/TLayer3_RIP2" gives "Layer3", and "/TEthernetLike_dot3StatsTable" gives "EthernetLike". The
// result points into the argument, which must outlive it.
std::string_view ViewerExecutable(std::string_view viewerSwitch)
{
    // A switch that does not start with "/T" gives an empty name, and so does a switch shorter
    // than two characters.
    if (viewerSwitch.substr(0, 2) != "/T") return {};
    const std::string_view rest = viewerSwitch.substr(2);
    // Without an underscore, find returns npos and substr takes the whole rest, so "/TFoo" gives
    // "Foo".
    return rest.substr(0, rest.find('_'));
}

// Adds the kNeedsSnmpV2cText hint to a read error, after one space, only when the read was sent as
// SNMPv2c and the code is VnCode::Timeout. Any other error, or a timeout on another version, keeps
// its message unchanged.
std::string SnmpV2cReadError(bool sentAsV2c, int32_t code, const std::string& message)
{
    if (!sentAsV2c || code != VnCode::Timeout) return message;
    return message + " " + kNeedsSnmpV2cText;
}

}  // namespace VnMenu
