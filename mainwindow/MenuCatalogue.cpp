/*
 * Describes the main window's whole menu tree as constant data and answers questions about it.
 * Small constexpr builders turn a path of captions, a handler name, an action, a caption rule and
 * the SNMP var lists into a VnMenuEntry. Because of that, kEntries, kSnmpV3Groups and kRmonGate
 * are constant-initialized before any code runs and never depend on start-up order. The VnMenu
 * functions only read these arrays: they return them as spans, find entries by handler name or
 * exact path, walk up through parent menus, decide visibility, build captions from the device
 * address, and derive a viewer's program name.
 */
#include "MenuCatalogue.h"

#include "MibTables.h"

#include <cstring>

namespace {

// Pairs a caption rule with its text, so one builder argument decides both. Window and Dialog
// unpack it into captionRule, caption and, depending on the rule, storedTitle.
struct CaptionSpec {
    VnCaptionRule rule;
    // A window title for Title, TitleColon and NoAddress, or a complete caption head for Prefix.
    // It is null for Own, and Caption treats a null caption as an empty string.
    const char* text;
};

// Caption gives the title, " : " and the device address, so Title("SSL Control") becomes "SSL
// Control : " followed by the address. Window also keeps the title as storedTitle.
constexpr CaptionSpec Title(const char* title) { return {VnCaptionRule::Title, title}; }
// Like Title but with no space before the colon: TitleColon("Login Method Control") gives "Login
// Method Control: " and then the address. In a Dialog this is the only rule whose title is kept as
// storedTitle.
constexpr CaptionSpec TitleColon(const char* title) { return {VnCaptionRule::TitleColon, title}; }
// The caption is the text alone, with no address, as for "ifX Table" or "If General Table". A
// Window still stores the text as its title; a Dialog does not.
constexpr CaptionSpec NoAddress(const char* title) { return {VnCaptionRule::NoAddress, title}; }
// Caption appends the address straight after the text, so the prefix must carry its own separator.
// "SNTP : " ends in a colon and a space, while "Single IP Group Management " ends in a space only.
// No title is stored for this rule.
constexpr CaptionSpec Prefix(const char* prefix) { return {VnCaptionRule::Prefix, prefix}; }
// No text at all: Caption returns an empty string for it, so whatever opens the item has to set
// the window's caption itself.
constexpr CaptionSpec Own() { return {VnCaptionRule::Own, nullptr}; }

// A var list of `descriptors` records under `root`; its page kind is set by
// the window that shows it, or by Page for a page window.
constexpr VnMenuVarList Vars(const VnSNMPVarDef* table, const char* root, int descriptors, int kind, int keyCount)
{
    // The counts are narrowed into int8_t and uint8_t fields, so a descriptor or key count must
    // stay within -128..127 and a kind within 0..255, or it wraps. In this table descriptors reach
    // at most 27 and key counts run from 0 to 4, with 0 used for the scalar groups. The page kind
    // starts as Editor, and every later field starts empty (null, -1 or false).
    return VnMenuVarList{table,
                         root,
                         static_cast<int8_t>(descriptors),
                         static_cast<uint8_t>(kind),
                         static_cast<int8_t>(keyCount),
                         VnPageKind::Editor,
                         nullptr,
                         -1,
                         nullptr,
                         nullptr,
                         {-1, -1, -1},
                         -1,
                         nullptr,
                         false};
}

// The common base of every builder below. It sets only the path, the handler name and the action,
// and leaves every other field empty for the builder to fill.
constexpr VnMenuEntry Node(const VnMenuPath& path, const char* handler, VnMenuAction action)
{
    // Value-initialization zeroes every field the builders do not set. Pointers such as dialog,
    // viewerSwitch, caption and storedTitle start null, listCount starts at zero, and the hidden
    // flag that IsShown reads starts false.
    VnMenuEntry entry{};
    entry.path = path;
    // The click handler's name is the key FindByHandler searches for. It stays null for Menu and
    // Leaf entries, which therefore can never be found by handler.
    entry.handler = handler;
    // The action is what the running code switches on; IsMenu and OpensConfigWindow also classify
    // entries by it alone.
    entry.action = action;
    // Caption rule and command are set by name rather than left at zero, because
    // value-initialization gives whichever enumerator has the value zero, which need not be None.
    // Caption relies on None to return an empty caption for menus, leaves, viewers, help and
    // commands.
    entry.captionRule = VnCaptionRule::None;
    entry.command = VnDeviceCommandId::None;
    return entry;
}

// A submenu entry with no handler. Parent finds a menu by dropping the last caption of a child's
// path and matching the rest exactly. So each submenu with items below it needs an entry of its
// own, spelled caption for caption, trailing spaces included ("Basic ", "802.1d ").
constexpr VnMenuEntry Menu(const VnMenuPath& path) { return Node(path, nullptr, VnMenuAction::Menu); }

// The "RMON" top menu. Unlike Menu, it carries a handler, yet its RmonGate action still counts as
// a menu for IsMenu. Per the main window's declarations, the RMON gating runs again each time this
// menu opens.
constexpr VnMenuEntry RmonMenu(const VnMenuPath& path, const char* handler)
{
    return Node(path, handler, VnMenuAction::RmonGate);
}

// An item that opens nothing: its action is NoHandler and its handler is null. FindByHandler never
// returns it, while FindByPath, Parent and IsShown still see it like any other entry.
constexpr VnMenuEntry Leaf(const VnMenuPath& path) { return Node(path, nullptr, VnMenuAction::NoHandler); }

// A window of one editor or list-view page. Every caption but a fixed prefix
// is made from a title that is first stored as the current title.
constexpr VnMenuEntry Window(const VnMenuPath& path, const char* handler, VnMenuAction action, VnPageKind page,
                             CaptionSpec caption, VnMenuVarList list)
{
    // Starts from Node, so handler, path and action are set. Everything else about the window
    // comes from the caption spec and the one var list.
    VnMenuEntry entry = Node(path, handler, action);
    entry.captionRule = caption.rule;
    entry.caption = caption.text;
    // storedTitle is the caption text for every rule except Prefix. For example, Title("Ping
    // Control Table") stores "Ping Control Table", TitleColon("ZQV Server Table") stores "ZQV
    // Server Table", and Prefix("Aggregator Table : ") stores null. With Own the text is null, so
    // nothing is stored either.
    entry.storedTitle = caption.rule == VnCaptionRule::Prefix ? nullptr : caption.text;
    // The page kind chosen by Editor or ListView overwrites whatever the var list carried, so a
    // Page(...) call on a list handed to Window has no lasting effect. Only Pages keeps the kinds
    // its lists bring.
    list.page = page;
    // A one-page window always has listCount 1. Only lists[0] is filled; any other slots keep the
    // empty state Node gave them.
    entry.listCount = 1;
    entry.lists[0] = list;
    return entry;
}

constexpr VnMenuEntry Editor(const VnMenuPath& path, const char* handler, CaptionSpec caption, VnMenuVarList list)
{
    // Action and page kind are both Editor, so the single list is shown as an editor page. The
    // table uses this mainly for scalar groups, whose key count is 0.
    return Window(path, handler, VnMenuAction::Editor, VnPageKind::Editor, caption, list);
}

constexpr VnMenuEntry ListView(const VnMenuPath& path, const char* handler, CaptionSpec caption, VnMenuVarList list)
{
    // Action and page kind are both ListView, so the single list is shown as a list-view page. In
    // the table these are the entries whose key counts run from 1 to 4.
    return Window(path, handler, VnMenuAction::ListView, VnPageKind::ListView, caption, list);
}

// A page window: always a fixed caption prefix, pages in tab order.
template <typename... Lists>
constexpr VnMenuEntry Pages(const VnMenuPath& path, const char* handler, const char* prefix, Lists... pages)
{
    // Two to four pages. A window with one page goes through Editor or ListView instead, and a
    // count outside 2..4 stops compilation. The "MAC Authentication Base State Info" entry uses
    // the full four.
    static_assert(sizeof...(pages) >= 2 && sizeof...(pages) <= 4);
    VnMenuEntry entry = Node(path, handler, VnMenuAction::Pages);
    // Unlike Window, Pages sets no storedTitle, so it stays null from Node. Caption simply appends
    // the address to the prefix; for example, "IP Table : " is followed directly by the address.
    entry.captionRule = VnCaptionRule::Prefix;
    entry.caption = prefix;
    // Records how many of the lists slots are in use, 2 to 4, matching the number of arguments
    // after the prefix.
    entry.listCount = sizeof...(pages);
    // The lists are placed in argument order, which is the tab order. Each keeps the page kind and
    // tab caption it was given with Page(...), since nothing here overrides them; a list with no
    // Page call keeps the Editor kind from Vars.
    entry.lists = {pages...};
    return entry;
}

// A MIB viewer item run as a separate program. Its switch is a string such as "/TMIB_IFCounters",
// from which ViewerExecutable takes the program part. Per the main window, the viewer starts
// detached unless SetViewerStarter installed another starter.
constexpr VnMenuEntry Viewer(const VnMenuPath& path, const char* handler, const char* viewerSwitch)
{
    VnMenuEntry entry = Node(path, handler, VnMenuAction::Viewer);
    // Viewer entries carry no var list and no caption rule, so Caption returns an empty string for
    // them and OpensConfigWindow is false.
    entry.viewerSwitch = viewerSwitch;
    return entry;
}

// A feature dialog; those captioned title + ": " store the title first.
constexpr VnMenuEntry Dialog(const VnMenuPath& path, const char* handler, const char* dialog, CaptionSpec caption)
{
    VnMenuEntry entry = Node(path, handler, VnMenuAction::Dialog);
    // Holds a form class name such as "TSummerTimeForm" for the code that runs the entry. Nothing
    // here checks that the name exists.
    entry.dialog = dialog;
    entry.captionRule = caption.rule;
    entry.caption = caption.text;
    // Only TitleColon keeps a title. A NoAddress dialog such as "Member Switch Information Table"
    // and a Prefix dialog such as "Daylight Saving Time/Summer Time : " store nothing, unlike a
    // Window with the same rule.
    entry.storedTitle = caption.rule == VnCaptionRule::TitleColon ? caption.text : nullptr;
    return entry;
}

// A dialog that sets its own caption (Own) yet still stores a title before it opens. Among these
// builders it is the only way an Own item gets a storedTitle, as the "Traffic Segmentation Table "
// item does with "Traffic Segmentation Table".
constexpr VnMenuEntry TitleThenDialog(const VnMenuPath& path, const char* handler, const char* title,
                                      const char* dialog)
{
    VnMenuEntry entry = Node(path, handler, VnMenuAction::TitleThenDialog);
    entry.dialog = dialog;
    // caption stays null here, so Caption returns an empty string and the dialog's own caption
    // stands.
    entry.captionRule = VnCaptionRule::Own;
    entry.storedTitle = title;
    return entry;
}

// The "STP Control" item. Its one var list is the version variable that, per the main window's
// OpenStpControl, is read into the device state before the dialog opens.
constexpr VnMenuEntry StpControl(const VnMenuPath& path, const char* handler, const char* dialog,
                                 VnMenuVarList versionRead)
{
    VnMenuEntry entry = Node(path, handler, VnMenuAction::StpControl);
    entry.dialog = dialog;
    // Own caption and no storedTitle, so Caption returns an empty string and the dialog captions
    // itself.
    entry.captionRule = VnCaptionRule::Own;
    entry.listCount = 1;
    entry.lists[0] = versionRead;
    return entry;
}

// A device command such as Save Changes or Reboot. The command id says which one, and the single
// var list names the variable that belongs to it. Per the main window, the outcome goes to its own
// status-bar panel, so the front panel's poll writing panel 0 does not overwrite it.
constexpr VnMenuEntry Command(const VnMenuPath& path, const char* handler, VnDeviceCommandId command,
                              VnMenuVarList variable)
{
    VnMenuEntry entry = Node(path, handler, VnMenuAction::DeviceCommand);
    // Only this builder sets command; every other entry keeps the None that Node gave it.
    entry.command = command;
    entry.listCount = 1;
    entry.lists[0] = variable;
    return entry;
}

// The Help item has neither a caption nor a var list. Per the main window, it opens the help file
// beside the executable through the desktop, or falls back to the module's own help window.
constexpr VnMenuEntry HelpItem(const VnMenuPath& path, const char* handler)
{
    return Node(path, handler, VnMenuAction::Help);
}

// About gets a Prefix caption, and Caption appends the address with no separator. The prefix ends
// in a colon with no trailing space, so the address follows the colon directly.
constexpr VnMenuEntry AboutItem(const VnMenuPath& path, const char* handler, const char* prefix)
{
    VnMenuEntry entry = Node(path, handler, VnMenuAction::About);
    entry.captionRule = VnCaptionRule::Prefix;
    entry.caption = prefix;
    return entry;
}

// The menu tree, depth first. Separators are not part of the data.
constinit const VnMenuEntry kEntries[] = {
    Menu({"Basic Configuration"}),
    Menu({"Basic Configuration", "Basic "}),
    Editor({"Basic Configuration", "Basic ", "Basic Information"},
            "BasicInfo1Click", Title("Basic Information"),
            Vars(VnMib::BasicInformation, "1.3.6.1.4.1.32473.12.1.1", 3, 0, 0)),
    ListView({"Basic Configuration", "Basic ", "Mib Capabilities"},
            "MibCapabilities1Click", Title("Mib Capabilities"),
            Vars(VnMib::MibCapabilitiesTable, "1.3.6.1.4.1.32473.12.1.1.2.1", 4, 3, 1)).Height(450),
    Editor({"Basic Configuration", "Basic ", "CPU Utilization"},
            "CPUUtilization1Click", Title("CPU Utilization"),
            Vars(VnMib::CpuUtilization, "1.3.6.1.4.1.32473.12.1.1.6", 3, 0, 0)),
    Editor({"Basic Configuration", "Basic ", "Basic Config"},
            "IpProtoConfigClick", Title("Basic Configuration"),
            Vars(VnMib::ResetAndConsolePort, "1.3.6.1.4.1.32473.12.1.2", 2, 0, 0)),
    Editor({"Basic Configuration", "Basic ", "IP Information"}, "IPConfig1Click", Title("IP Information"),
            Vars(VnMib::IpConfigInterfaceTable, "1.3.6.1.4.1.32473.11.48.2.1.1.1.3.2.1", 5, 0, 0)).Hidden(),
    ListView({"Basic Configuration", "Basic ", "File Table"},
            "FileTable1Click", Title("Configuration File Table"),
            Vars(VnMib::FileTable, "1.3.6.1.4.1.32473.12.1.2.1.1", 10, 2, 1)),
    Editor({"Basic Configuration", "Basic ", "IP Proto Config"},
            "IpProtoConfig1Click", Title("IP Information"),
            Vars(VnMib::IpProtocolConfig, "1.3.6.1.4.1.32473.12.1.3", 3, 2, 0)),
    ListView({"Basic Configuration", "Basic ", "Multi Image Information"},
            "MultiImageInfo1Click", Title("Multi Image Information"),
            Vars(VnMib::MultiImageInfoTable, "1.3.6.1.4.1.32473.12.1.2.7.1", 6, 3, 1)),
    Leaf({"Basic Configuration", "Basic ", "Trap Receiver"}).Hidden(),
    Editor({"Basic Configuration", "Basic ", "Agent Notify Management"},
            "NotifyMgmtClick", Title("Agent Notify Management"),
            Vars(VnMib::AgentNotifyManagement, "1.3.6.1.4.1.32473.12.1.4.1", 2, 0, 0)),
    Menu({"Basic Configuration", "Basic ", "Ping"}),
    Editor({"Basic Configuration", "Basic ", "Ping", "Max Concurrent Requests"},
            "MaxConcurrentRequests1Click", Title("Max Concurrent Requests"),
            Vars(VnMib::PingMaxConcurrentRequests, "1.3.6.1.2.1.80.1.1", 1, 0, 0)),
    ListView({"Basic Configuration", "Basic ", "Ping", "Control Table"},
            "ControlTable1Click", Title("Ping Control Table"),
            Vars(VnMib::PingControlTable, "1.3.6.1.2.1.80.1.2.1", 7, 3, 2).Rows(6, "createAndGo", "destroy")),
    ListView({"Basic Configuration", "Basic ", "Ping", "Result Table"},
            "ResultTable1Click", Title("Ping Results Table"),
            Vars(VnMib::PingResultsTable, "1.3.6.1.2.1.80.1.3.1", 12, 3, 2)),
    ListView({"Basic Configuration", "Basic ", "Ping", "Probe History Table"},
            "ProbeHistoryTable1Click", Title("Probe History Table"),
            Vars(VnMib::PingProbeHistoryTable, "1.3.6.1.2.1.80.1.4.1", 7, 3, 3)).Hidden(),
    Menu({"Basic Configuration", "Basic ", "Trace Route"}).Hidden(),
    Editor({"Basic Configuration", "Basic ", "Trace Route", "Max Concurrent Requests"},
            "MaxConcurrentRequests2Click", Title("Max Concurrent Requests"),
            Vars(VnMib::TraceRouteMaxConcurrentRequests, "1.3.6.1.2.1.81.1.1", 1, 0, 0)),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Control Table"},
            "ControlTable2Click", Title("Trace Route Control Table"),
            Vars(VnMib::TraceRouteControlTable, "1.3.6.1.2.1.81.1.2.1", 27, 3, 2).Rows(26, "createAndGo", "destroy")),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Result Table"},
            "ResultTable2Click", Title("Trace Route Results Table"),
            Vars(VnMib::TraceRouteResultsTable, "1.3.6.1.2.1.81.1.3.1", 10, 3, 2)),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Probe History Table"},
            "ProbeHistoryTable2Click", Title("Probe History Table"),
            Vars(VnMib::TraceRouteProbeHistoryTable, "1.3.6.1.2.1.81.1.4.1", 11, 3, 4)).Hidden(),
    ListView({"Basic Configuration", "Basic ", "Trace Route", "Route Hops Table"},
            "RouteHopsTable1Click", Title("Route Hops Table"),
            Vars(VnMib::TraceRouteHopsTable, "1.3.6.1.2.1.81.1.5.1", 12, 3, 3)),
    Menu({"Basic Configuration", "Equipment Management"}),
    Dialog({"Basic Configuration", "Equipment Management", "Basic Information"},
            "BasicInformation1Click", "TEquipmentBasicInfoForm", Own()),
    ListView({"Basic Configuration", "Equipment Management", "Unit Table"},
            "UnitTable1Click", Title("Unit Table"),
            Vars(VnMib::UnitTable, "1.3.6.1.4.1.32473.12.11.1.9.4.1", 8, 2, 1)).Height(450),
    ListView({"Basic Configuration", "Equipment Management", "Power Table"},
            "PowerTable1Click", Title("Power Table"),
            Vars(VnMib::PowerTable, "1.3.6.1.4.1.32473.12.11.1.6.1", 3, 2, 1)).Height(450),
    Leaf({"Basic Configuration", "Equipment Management", "Fan Information"}).Hidden(),
    Menu({"Basic Configuration", "Time Management"}),
    Pages({"Basic Configuration", "Time Management", "System Time"}, "SystemTime1Click", "System Time : ",
            Vars(VnMib::SystemTimeInformation, "1.3.6.1.4.1.32473.12.10", 2, 0, 0).Page(VnPageKind::Editor, "Information"),
            Vars(VnMib::SystemTime, "1.3.6.1.4.1.32473.12.10.10", 4, 0, 0)
                .Page(VnPageKind::Editor, "System Time").Format(3, "%i{n-779x839}")),
    Editor({"Basic Configuration", "Time Management", "SNTP"}, "SNTP1Click", Prefix("SNTP : "),
            Vars(VnMib::Sntp, "1.3.6.1.4.1.32473.12.10.11", 5, 0, 0).Format(4, "%i{n30x99999}")),
    Dialog({"Basic Configuration", "Time Management", "Daylight Saving Time/Summer Time"},
            "SummerTime1Click", "TSummerTimeForm", Prefix("Daylight Saving Time/Summer Time : ")),
    Menu({"Basic Configuration", "ACL Management"}),
    Dialog({"Basic Configuration", "ACL Management", "Ethernet Mask Information"},
            "EthernetMaskInformation1Click", "TEthernetMaskInformationForm", TitleColon("Ethernet Mask Information")).Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "Ethernet Rule Information"},
            "EthernetRuleInformation1Click", "TEthernetInformationRuleForm", TitleColon("Ethernet Rule Information")).Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "IP Mask Information"},
            "IPMaskInformation1Click", "TIPMaskInformationForm", TitleColon("IP Mask Information")).Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "IP Rule Information"},
            "IPRuleInformation1Click", "TIPRuleForm", TitleColon("IP Rule Information")).Hidden(),
    ListView({"Basic Configuration", "ACL Management", "ACL Packet Mask Table"},
            "ACLPacketMaskTable1Click", Title("ACL Packet Mask"),
            Vars(VnMib::AclPacketMaskTable, "1.3.6.1.4.1.32473.12.9.1.3.1", 8, 2, 1)
                .Rows(6, "createAndGo", "destroy")).Hidden(),
    Dialog({"Basic Configuration", "ACL Management", "ACL Packet Rule Table"},
            "ACLPacketMaskTable2Click", "TUserDefinedInformationRuleForm", TitleColon("ACL Packet Rule Information")).Hidden(),
    Pages({"Basic Configuration", "ACL Management", "Ethernet Table"},
            "EthernetTable1Click", "Ethernet Table : ",
            Vars(VnMib::AclEthernetMaskTable, "1.3.6.1.4.1.32473.12.9.1.1.1", 9, 3, 1)
                .Rows(7, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL Ethernet Table").NoEdit(),
            Vars(VnMib::AclEthernetRuleTable, "1.3.6.1.4.1.32473.12.9.2.1.1", 16, 3, 2)
                .Rows(14, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL Ethernet Rule Table").Picker(13)).Height(500),
    Pages({"Basic Configuration", "ACL Management", "IP Table"}, "IPTable1Click", "IP Table : ",
            Vars(VnMib::AclIpMaskTable, "1.3.6.1.4.1.32473.12.9.1.2.1", 20, 3, 1)
                .Rows(18, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL Ethernet IP Table").NoEdit(),
            Vars(VnMib::AclIpRuleTable, "1.3.6.1.4.1.32473.12.9.2.2.1", 23, 3, 2)
                .Rows(21, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL IP Rule Table").Picker(20)),
    Pages({"Basic Configuration", "ACL Management", "Packet Content Table"},
            "PacketCountTable1Click", "Packet Content Table : ",
            Vars(VnMib::AclPacketMaskTable, "1.3.6.1.4.1.32473.12.9.1.3.1", 8, 3, 1)
                .Rows(6, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL Packet Mask Table").NoEdit(),
            Vars(VnMib::AclPacketRuleTable, "1.3.6.1.4.1.32473.12.9.2.3.1", 16, 3, 2)
                .Rows(14, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL Packet Rule Table").Picker(13)),
    Pages({"Basic Configuration", "ACL Management", "IPV6 Table"}, "IPV61Click", "IPV6 Table : ",
            Vars(VnMib::AclIpv6MaskTable, "1.3.6.1.4.1.32473.12.9.1.4.1", 8, 3, 1)
                .Rows(6, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL Ethernet IPV6 Table"),
            Vars(VnMib::AclIpv6RuleTable, "1.3.6.1.4.1.32473.12.9.2.4.1", 13, 3, 2)
                .Rows(11, "createAndGo", "destroy").Page(VnPageKind::ListView, "ACL IPV6 Rule Table")).Hidden(),
    Menu({"Basic Configuration", "CPU Filter"}),
    Editor({"Basic Configuration", "CPU Filter", "CPU  Filter Control "},
            "CPUFilterControl1Click", Title("CPU Filter Control"),
            Vars(VnMib::CpuFilterControl, "1.3.6.1.4.1.32473.12.9.3.1", 1, 0, 0)),
    Pages({"Basic Configuration", "CPU Filter", "Ethernet Table : (CPU Filter)"},
            "E1Click", "Ethernet Table : (CPU Filter) ",
            Vars(VnMib::CpuFilterEthernetMaskTable, "1.3.6.1.4.1.32473.12.9.4.1.1", 8, 3, 1)
                .Rows(7, "createAndGo", "destroy").Page(VnPageKind::ListView, "Ethernet Table (CPU Filter)").NoEdit(),
            Vars(VnMib::CpuFilterEthernetRuleTable, "1.3.6.1.4.1.32473.12.9.5.1.1", 9, 3, 2)
                .Rows(8, "createAndGo", "destroy").Page(VnPageKind::ListView, "Ethernet Rule Table (CPU Filter)")).Height(500),
    Pages({"Basic Configuration", "CPU Filter", "IP Table :(CPU Filter)"},
            "IPTableCPUFilter1Click", "IP Table : (CPU Filter) ",
            Vars(VnMib::CpuFilterIpMaskTable, "1.3.6.1.4.1.32473.12.9.4.2.1", 19, 3, 1)
                .Rows(18, "createAndGo", "destroy").Page(VnPageKind::ListView, "IP Table (CPU Filter)").NoEdit(),
            Vars(VnMib::CpuFilterIpRuleTable, "1.3.6.1.4.1.32473.12.9.5.2.1", 16, 3, 2)
                .Rows(15, "createAndGo", "destroy").Page(VnPageKind::ListView, "IP Rule Table (CPU Filter)")).Height(500),
    Pages({"Basic Configuration", "CPU Filter", "Packet Content Table :(CPU Filter) "},
            "IPPacketConentTable1Click", "Packet Content Table : (CPU Filter) ",
            Vars(VnMib::CpuFilterPacketMaskTable, "1.3.6.1.4.1.32473.12.9.4.3.1", 7, 3, 1)
                .Rows(6, "createAndGo", "destroy").Page(VnPageKind::ListView, "Packet Content Table (CPU Filter)").NoEdit(),
            Vars(VnMib::CpuFilterPacketRuleTable, "1.3.6.1.4.1.32473.12.9.5.3.1", 9, 3, 2)
                .Rows(8, "createAndGo", "destroy").Page(VnPageKind::ListView, "Packet Content Table (CPU Filter)")).Height(500),
    Pages({"Basic Configuration", "CPU Filter", "IPV6 Table: (CPU Filter)  "},
            "IPV6Table1Click", "IPV6 Table : (CPU Filter) ",
            Vars(VnMib::CpuFilterIpv6MaskTable, "1.3.6.1.4.1.32473.12.9.4.4.1", 7, 3, 1)
                .Rows(6, "createAndGo", "destroy").Page(VnPageKind::ListView, "IPV6 Table (CPU Filter)"),
            Vars(VnMib::CpuFilterIpv6RuleTable, "1.3.6.1.4.1.32473.12.9.5.4.1", 8, 3, 2)
                .Rows(7, "createAndGo", "destroy").Page(VnPageKind::ListView, "IPV6 Table (CPU Filter)")).Hidden().Height(500),
    Menu({"Basic Configuration", "System Log Management"}),
    Editor({"Basic Configuration", "System Log Management", "Log Control State"},
            "LogControlState1Click", Title("System Log Control State"),
            Vars(VnMib::SystemLogControlState, "1.3.6.1.4.1.32473.12.12.1", 1, 0, 0)),
    ListView({"Basic Configuration", "System Log Management", "System Log Server Table"},
            "SystemLogServerTable1Click", Title("System Log Server Table"),
            Vars(VnMib::SystemLogServerTable, "1.3.6.1.4.1.32473.12.12.2.1", 7, 2, 1).Rows(6, "createAndGo", "destroy")),
    Menu({"Basic Configuration", "Link Aggregation"}),
    ListView({"Basic Configuration", "Link Aggregation", "Port List"},
            "PortList1Click", Prefix("Aggregator Port List : "),
            Vars(VnMib::AggregatorPortListTable, "1.3.6.1.4.1.32473.12.4.1.1.2.1.1", 2, 2, 1)
                .Picker(1)).WidthGrow(50).Height(450),
    ListView({"Basic Configuration", "Link Aggregation", "Aggregator Table"},
            "AggregatorTable1Click", Prefix("Aggregator Table : "),
            Vars(VnMib::AggregatorTable, "1.3.6.1.4.1.32473.12.4.1.1.1.1", 11, 2, 1)),
    ListView({"Basic Configuration", "Link Aggregation", "Aggregation Port Table"},
            "AggregationControl1Click", Prefix("Aggregation Port Table : "),
            Vars(VnMib::AggregationPortTable, "1.3.6.1.4.1.32473.12.4.1.2.1.1", 24, 2, 1)),
    ListView({"Basic Configuration", "Link Aggregation", "AggPort State Table"},
            "AggPortStateTable1Click", Prefix("Aggregation port State: "),
            Vars(VnMib::AggregationPortStatsTable, "1.3.6.1.4.1.32473.12.4.1.2.2.1", 9, 2, 1)).Hidden(),
    ListView({"Basic Configuration", "Link Aggregation", "AggPort Debug Table"},
            "AggPortDebugTable1Click", Prefix("Aggregation port Debug: "),
            Vars(VnMib::AggregationPortDebugTable, "1.3.6.1.4.1.32473.12.4.1.2.3.1", 13, 2, 1)).Hidden(),
    Menu({"Basic Configuration", "IF-MIB"}),
    Editor({"Basic Configuration", "IF-MIB", "General Table"},
            "GeneralTable1Click", NoAddress("If General Table"),
            Vars(VnMib::IfGeneralGroup, "1.3.6.1.2.1.31.1", 2, 0, 0)),
    ListView({"Basic Configuration", "IF-MIB", "IfX Table"}, "IFXTable1Click", NoAddress("ifX Table"),
            Vars(VnMib::IfXTable, "1.3.6.1.2.1.31.1.1.1", 20, 2, 1).Format(18, "%s{l32}")).IfxV2c(),
    Viewer({"Basic Configuration", "IF-MIB", "IfStack Table"},
            "IfStackTable1Click", "/TIFMib_ifStackTable").Hidden(),
    Viewer({"Basic Configuration", "IF-MIB", "Test Table"},
            "TestTable1Click", "/TIFMib_ifTestTable").Hidden(),
    Viewer({"Basic Configuration", "IF-MIB", "Receive Address Table"},
            "ReceiveAddressTable1Click", "/TIFMib_ifRcvAddressTable").Hidden(),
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
    Viewer({"Basic Configuration", "dot3 Statistics"},
            "dot3Statistics1Click", "/TEthernetLike_dot3StatsTable"),
    Command({"Basic Configuration", "Save Changes"}, "SaveChanges1Click", VnDeviceCommandId::SaveChanges,
            Vars(VnMib::SaveChanges, "1.3.6.1.4.1.32473.12.1.2.6", 1, 0, 0)),
    Command({"Basic Configuration", "Reboot"}, "Reset2Click", VnDeviceCommandId::Reboot,
            Vars(VnMib::SystemReset, "1.3.6.1.4.1.32473.12.1.2.3", 1, 0, 0)),
    Menu({"Single IP Configuration"}),
    Editor({"Single IP Configuration", "Single IP Information"},
            "SingleIPInforamtion1Click", Title("Single IP Information"),
            Vars(VnMib::SingleIpInformation, "1.3.6.1.4.1.32473.12.8.1.1", 3, 0, 0)),
    Editor({"Single IP Configuration", "Single IP Control"},
            "SingleIPControl1Click", Title("Single IP Control"),
            Vars(VnMib::SingleIpControl, "1.3.6.1.4.1.32473.12.8.1.2", 4, 0, 0)),
    Dialog({"Single IP Configuration", "Single IP MS Table"},
            "SingleIPMSTable1Click", "TMSInformationForm", NoAddress("Member Switch Information Table")),
    ListView({"Single IP Configuration", "Single IP CaS Table"},
            "SingleIPCaSTable1Click", Prefix("Single IP Candidate Switch Management : "),
            Vars(VnMib::SingleIpCandidateTable, "1.3.6.1.4.1.32473.12.8.1.4.1", 7, 2, 1)),
    ListView({"Single IP Configuration", "Single IP Group Table"},
            "SingleIPGroup1Click", Prefix("Single IP Group Management "),
            Vars(VnMib::SingleIpGroupTable, "1.3.6.1.4.1.32473.12.8.1.5.1", 8, 2, 1)),
    Menu({"Bridge"}),
    Editor({"Bridge", "Spanning Tree Algorithm"},
            "SpanningTreeAlgorithm1Click", Title("Spanning Tree Algorithm"),
            Vars(VnMib::StpAlgorithm, "1.3.6.1.4.1.32473.12.15.1.1", 1, 0, 0)),
    Menu({"Bridge", "802.1d "}),
    Editor({"Bridge", "802.1d ", "Information"}, "Information1Click", Title("Bridge 802.1d Information"),
            Vars(VnMib::BridgeInformation, "1.3.6.1.2.1.17", 3, 0, 0)),
    Viewer({"Bridge", "802.1d ", "Port Table"}, "PortTable1Click", "/TBridge_Port").Hidden(),
    Menu({"Bridge", "Spanning Tree"}),
    StpControl({"Bridge", "Spanning Tree", "STP Control "}, "Information2Click", "TSTP_Info",
            Vars(VnMib::StpVersion, "1.3.6.1.4.1.32473.12.15.1.2", 1, 0, 0)),
    ListView({"Bridge", "Spanning Tree", "Port Table"}, "PortTable2Click", Title("Spanning Tree Port Table"),
            Vars(VnMib::BridgeStpPortTable, "1.3.6.1.2.1.17.2", 8, 3, 1)).Hidden(),
    Editor({"Bridge", "Spanning Tree", "Configuration Identification"},
            "ConfigurationIdentification1Click", Title("Configuration Identification"),
            Vars(VnMib::MstpConfigurationIdentification, "1.3.6.1.4.1.32473.12.15.2", 2, 0, 0)),
    ListView({"Bridge", "Spanning Tree", "Instance Information"},
            "InstanceInformation1Click", Title("MSTP Instance Control"),
            Vars(VnMib::MstpInstanceTable, "1.3.6.1.4.1.32473.12.15.2.3.1", 24, 3, 1)),
    ListView({"Bridge", "Spanning Tree", "Port State Information"},
            "PortStateInformation1Click", Title("MSTP Port State Information"),
            Vars(VnMib::MstpPortTable, "1.3.6.1.4.1.32473.12.15.2.4.1", 12, 3, 1)),
    ListView({"Bridge", "Spanning Tree", "Port MSTP Information"},
            "PortMSTPInformation1Click", Title("Port MSTP Information"),
            Vars(VnMib::MstpPortInstanceTable, "1.3.6.1.4.1.32473.12.15.2.5.1", 7, 3, 2)),
    Menu({"Bridge", "Transparent Bridge"}),
    Viewer({"Bridge", "Transparent Bridge", "Forwarding Table"},
            "ForwardingTable1Click", "/TBridge_Forwarding"),
    Viewer({"Bridge", "Transparent Bridge", "Static Table"},
            "StaticTable1Click", "/TBridge_StaticFilter").Hidden(),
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
    Viewer({"VLAN", "802.1Q", "802.1Q Bridge", "Basic Configure"},
            "BasicConfigureClick", "/TVLan_8021QConfig"),
    Viewer({"VLAN", "802.1Q", "802.1Q Bridge", "Ports Information"}, "PortsInfo1Click", "/TVLan_PortInfo"),
    ListView({"VLAN", "802.1Q", "Forwarding/Filtering"},
            "N8021QVLAN1Click", Prefix("Unicast Forwarding Information : "),
            Vars(VnMib::QBridgeFdbTable, "1.3.6.1.2.1.17.7.1.2.2.1", 4, 3, 2)),
    Viewer({"VLAN", "802.1Q", "802.1Q VLAN "}, "StaticVLANEntry1Click", "/TVLan_8021QVlan"),
    Viewer({"VLAN", "802.1Q", "Unicast/Multicast Static Filtering "},
            "UnicastMulticastStaticFilterTable1Click", "/TVLan_Tp8021QStatic"),
    RmonMenu({"RMON"}, "Menu_RMONClick"),
    Editor({"RMON", "RMON State"}, "RomState1Click", Title("RMON State"),
            Vars(VnMib::RmonState, "1.3.6.1.4.1.32473.11.64.1.2.1.2.3", 1, 0, 0)),
    Viewer({"RMON", "Statistics"}, "Statistics1Click", "/TRmon_Statistics"),
    Viewer({"RMON", "History"}, "History1Click", "/TRmon_History"),
    Viewer({"RMON", "Alarm/Event"}, "AlarmEvent1Click", "/TRmon_AlarmEvent"),
    Menu({"SNMP V3"}),
    Dialog({"SNMP V3", "SNMP Configure"},
            "SNMPConfigure1Click", "TfrmConfigSNMP", Own()).VersionPrompt().EmsModeOnly(),
    Editor({"SNMP V3", "SNMP Engine"}, "snmpEngine1Click", Title("SNMP Engine"),
            Vars(VnMib::SnmpEngine, "1.3.6.1.6.3.10.2.1", 4, 0, 0)),
    Leaf({"SNMP V3", "Snmp Framework MIB"}).Hidden(),
    Editor({"SNMP V3", "Message Processing and Dispatching"},
            "MessageProcessingandDispatching1Click", Title("Message Processingand Dispatching"),
            Vars(VnMib::SnmpMpdStatistics, "1.3.6.1.6.3.11.2.1", 3, 0, 0)),
    Menu({"SNMP V3", "SNMP Target MIB"}),
    Editor({"SNMP V3", "SNMP Target MIB", "General Information"},
            "GeneralInformation1Click", Title("General Information"),
            Vars(VnMib::SnmpTargetGeneral, "1.3.6.1.6.3.12.1", 3, 0, 0)),
    ListView({"SNMP V3", "SNMP Target MIB", "Target Address Table"},
            "CommunityTargetAddressTableClick", Title("Target Address Table"),
            Vars(VnMib::SnmpTargetAddressTable, "1.3.6.1.6.3.12.1.2.1", 9, 3, 1)),
    ListView({"SNMP V3", "SNMP Target MIB", "Target Parameters"},
            "TargetParameters1Click", Title("Target Parameters"),
            Vars(VnMib::SnmpTargetParamsTable, "1.3.6.1.6.3.12.1.3.1", 7, 3, 1)),
    Menu({"SNMP V3", "User-based Security Model"}),
    Editor({"SNMP V3", "User-based Security Model", "Statistics"}, "Statistics2Click", Title("Statistics"),
            Vars(VnMib::UsmStatistics, "1.3.6.1.6.3.15.1.1", 6, 0, 0)),
    ListView({"SNMP V3", "User-based Security Model", "User Table"}, "UserTable1Click", Title("User Table"),
            Vars(VnMib::UsmUserTable, "1.3.6.1.6.3.15.1.2.2.1", 13, 3, 2)),
    Menu({"SNMP V3", "View-base Access Control Mode"}),
    ListView({"SNMP V3", "View-base Access Control Mode", "Security Group Table"},
            "SecurityTable1Click", Title("Security Group Table"),
            Vars(VnMib::VacmSecurityToGroupTable, "1.3.6.1.6.3.16.1.2.1", 5, 3, 2)),
    ListView({"SNMP V3", "View-base Access Control Mode", "Access Table"},
            "AccessTable1Click", Title("Access Table"),
            Vars(VnMib::VacmAccessTable, "1.3.6.1.6.3.16.1.4.1", 10, 3, 4)),
    ListView({"SNMP V3", "View-base Access Control Mode", "View MIB Tree Family Table"},
            "ViewTable1Click", Title("View MIB Tree Family Table"),
            Vars(VnMib::VacmViewTreeFamilyTable, "1.3.6.1.6.3.16.1.5.2.1", 6, 3, 2)),
    Menu({"SNMP V3", "Notifications"}),
    ListView({"SNMP V3", "Notifications", "Notify Table"}, "NotifyTable1Click", Title("Notify Table"),
            Vars(VnMib::SnmpNotifyTable, "1.3.6.1.6.3.13.1.1.1", 5, 3, 1)),
    ListView({"SNMP V3", "Notifications", "Notify Filter Profile Table"},
            "NotifyFilterProfileTale1Click", Title("Notify Filter Profile Table"),
            Vars(VnMib::SnmpNotifyFilterProfileTable, "1.3.6.1.6.3.13.1.2.1", 4, 3, 1)),
    ListView({"SNMP V3", "Notifications", "Notify Filter Entry Table"},
            "NotifyFilterEntryTable1Click", Title("Notify Filter Table"),
            Vars(VnMib::SnmpNotifyFilterTable, "1.3.6.1.6.3.13.1.3.1", 6, 3, 2)),
    Menu({"SNMP V3", "Community"}),
    ListView({"SNMP V3", "Community", "Community String Table"},
            "CommunityStringTable1Click", Title("SNMP Community Table"),
            Vars(VnMib::SnmpCommunityTable, "1.3.6.1.6.3.18.1.1.1", 8, 3, 1)),
    ListView({"SNMP V3", "Community", "Target Address Table"},
            "TargetAddressTable1Click", Title("Target Address Table"),
            Vars(VnMib::SnmpTargetAddrExtTable, "1.3.6.1.6.3.18.1.2.1", 3, 3, 1)),
    Menu({"802.1X"}),
    Editor({"802.1X", "Authentication Configuration"}, "Configuration2Click", Title("802.1X Configuration"),
            Vars(VnMib::Dot1xSystemAuthControl, "1.0.8802.1.1.1.1.1.1", 1, 0, 0)),
    ListView({"802.1X", "PAE Port Table"}, "PAEPortTable1Click", Title("Port Table"),
            Vars(VnMib::Dot1xPaePortTable, "1.0.8802.1.1.1.1.1.2.1", 5, 3, 1)),
    ListView({"802.1X", "Authentication Configuration Table"},
            "PortAuthenticationConfiguration1Click", Title("802.1X Port Configuration"),
            Vars(VnMib::Dot1xAuthConfigTable, "1.0.8802.1.1.1.1.2.1.1", 15, 3, 1)),
    ListView({"802.1X", "Authentication Stats Table"}, "PortAuthStatistics1Click", Title("Port Statistics"),
            Vars(VnMib::Dot1xAuthStatsTable, "1.0.8802.1.1.1.1.2.2.1", 13, 3, 1)),
    ListView({"802.1X", "Authentication Diagnostics Table"}, "Diagnostics1Click", Title("Port Diagnostics"),
            Vars(VnMib::Dot1xAuthDiagTable, "1.0.8802.1.1.1.1.2.3.1", 19, 3, 1)),
    ListView({"802.1X", "Authentication Session Statistics"},
            "PortSessionStatistics1Click", Title("Port Session Statistics"),
            Vars(VnMib::Dot1xAuthSessionStatsTable, "1.0.8802.1.1.1.1.2.4.1", 10, 2, 1)).Counter64Question(),
    ListView({"802.1X", "Supplicant Config Table"},
            "SupplicantConfigTable1Click", Title("Supplicant Config Table"),
            Vars(VnMib::Dot1xSuppConfigTable, "1.0.8802.1.1.1.1.3.1.1", 6, 3, 1)).Hidden(),
    ListView({"802.1X", "Supplicant Stats Table"},
            "SupplicantStatsTable1Click", Title("Supplicant Stats Table"),
            Vars(VnMib::Dot1xSuppStatsTable, "1.0.8802.1.1.1.1.3.2.1", 13, 3, 1)).Hidden(),
    Menu({"802.1X", "RADIUS Server"}),
    Leaf({"802.1X", "RADIUS Server", "Authentication Server"}).Hidden(),
    Editor({"802.1X", "RADIUS Server", "Authentication Control"},
            "AuthcationControl1Click", Title("Authentication Control"),
            Vars(VnMib::AuthenticationControl, "1.3.6.1.4.1.32473.12.3.1", 2, 0, 0)),
    ListView({"802.1X", "RADIUS Server", "RADIUS Server Table"},
            "RadiusServerTable1Click", Title("RADIUS Server Table"),
            Vars(VnMib::RadiusServerTable, "1.3.6.1.4.1.32473.12.3.2.4.1", 6, 3, 1)),
    Editor({"802.1X", "RADIUS Server", "Authentication Information"},
            "AuthenticationInformation1Click", Title("Authentication Information"),
            Vars(VnMib::RadiusAuthClientInformation, "1.3.6.1.2.1.67.1.2.1.1", 2, 0, 0)).Hidden(),
    ListView({"802.1X", "RADIUS Server", "RADIUS Authentication Server Table"},
            "RadiusAuthenticationServerTable1Click", Title("RADIUS Authentication Server Table"),
            Vars(VnMib::RadiusAuthenticationServerTable, "1.3.6.1.4.1.32473.12.3.3.3.1", 15, 3, 1)),
    Editor({"802.1X", "RADIUS Server", "RADIUS Accounting Control"},
            "RadiusAccountingControl1Click", Title("RADIUS Accounting Control"),
            Vars(VnMib::RadiusAccountingControl, "1.3.6.1.4.1.32473.12.3.4", 2, 0, 0)),
    ListView({"802.1X", "RADIUS Server", "RADIUS Accounting Service Table"},
            "RadiusAccountingServiceTable1Click", Title("RADIUS Accounting Service Table"),
            Vars(VnMib::RadiusAccountingServiceTable, "1.3.6.1.4.1.32473.12.3.4.3.1", 3, 3, 1)),
    Editor({"802.1X", "RADIUS Server", "Radius Accounting Information"},
            "RadiusAccountingInformation1Click", Title("RADIUS Accounting Information"),
            Vars(VnMib::RadiusAcctClientInformation, "1.3.6.1.2.1.67.2.2.1.1", 2, 0, 0)).Hidden(),
    ListView({"802.1X", "RADIUS Server", "RADIUS Accounting Server Table"},
            "RadiusAccountingServerTable1Click", Title("RADIUS Accounting Server Table"),
            Vars(VnMib::RadiusAccountingServerTable, "1.3.6.1.4.1.32473.12.3.5.3.1", 13, 3, 1)),
    Pages({"802.1X", "RADIUS Server", "MAC Authentication Base State Info"},
            "MACAuthenticationBaseStateInfo1Click", "MAC Authentication Base State Information :",
            Vars(VnMib::MacAuthStateTable, "1.3.6.1.4.1.32473.12.3.6.1.1", 5, 2, 2)
                .Rows(4, "createAndGo", "destroy").Page(VnPageKind::ListView, "MAC Auth State Table"),
            Vars(VnMib::MacAuthStatsTable, "1.3.6.1.4.1.32473.12.3.6.2.1", 12, 3, 2)
                .Rows(11, "createAndGo", "destroy").Page(VnPageKind::ListView, "MAC Auth Stats Table"),
            Vars(VnMib::MacAuthDiagTable, "1.3.6.1.4.1.32473.12.3.6.3.1", 18, 3, 2)
                .Rows(17, "createAndGo", "destroy").Page(VnPageKind::ListView, "MAC Auth Diag Table"),
            Vars(VnMib::MacAuthSessionStatsTable, "1.3.6.1.4.1.32473.12.3.6.4.1", 9, 3, 2)
                .Rows(8, "createAndGo", "destroy").Page(VnPageKind::ListView, "MAC Auth Session Stats Table")).Hidden().Height(500),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication State Table"},
            "MACAuthStateTable1Click", Title("MAC Authentication State Table"),
            Vars(VnMib::MacAuthStateTable, "1.3.6.1.4.1.32473.12.3.6.1.1", 5, 3, 1)),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication Stats Table"},
            "MACAuthStatsTable1Click", Title("MAC Authentication Stats Table"),
            Vars(VnMib::MacAuthStatsTable, "1.3.6.1.4.1.32473.12.3.6.2.1", 12, 3, 1)),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication Diag Table"},
            "MACAuthDiagTable1Click", Title("MAC Authentication Diag Table"),
            Vars(VnMib::MacAuthDiagTable, "1.3.6.1.4.1.32473.12.3.6.3.1", 18, 3, 1)),
    ListView({"802.1X", "RADIUS Server", "MAC Authentication Session Stats Table"},
            "MACAuthSessionStatsTable1Click", Title("MAC Authentication Session Stats Table"),
            Vars(VnMib::MacAuthSessionStatsTable, "1.3.6.1.4.1.32473.12.3.6.4.1", 9, 3, 1)),
    Editor({"802.1X", "RADIUS Server", "RADIUS Authentication Client"},
            "RadiusAuthClient1Click", Title("RADIUS Authentication Client"),
            Vars(VnMib::RadiusAuthClient, "1.3.6.1.2.1.67.1.2.1.1", 2, 0, 0)),
    ListView({"802.1X", "RADIUS Server", "Radius Authentication Server Table"},
            "RadiusAuthServerTable1Click", Title("RADIUS Authentication Server Table"),
            Vars(VnMib::RadiusAuthServerTable, "1.3.6.1.2.1.67.1.2.1.1.3.1", 15, 3, 1)).Hidden(),
    Editor({"802.1X", "RADIUS Server", "RADIUS Accounting Client"},
            "RadiusAccountingClient1Click", Title("RADIUS Accounting Client"),
            Vars(VnMib::RadiusAcctClient, "1.3.6.1.2.1.67.2.2.1.1", 2, 0, 0)),
    ListView({"802.1X", "RADIUS Server", "Radius Accounting Server Table"},
            "RadiusAccountingServerTable2Click", Title("RADIUS Accounting Server Table"),
            Vars(VnMib::RadiusAcctServerTable, "1.3.6.1.2.1.67.2.2.1.1.3.1", 13, 3, 1)).Hidden(),
    Menu({"VRRP"}).Hidden(),
    Editor({"VRRP", "VRRP Operations"}, "VRRPOperations1Click", Title("VRRP Operation"),
            Vars(VnMib::VrrpOperations, "1.3.6.1.2.1.68.1", 4, 0, 0)),
    ListView({"VRRP", "VRRP Oper Table"}, "VRRPOperTable1Click", Title("VRRP Oper Table"),
            Vars(VnMib::VrrpOperTable, "1.3.6.1.2.1.68.1.3.1", 15, 3, 1)).Height(450),
    ListView({"VRRP", "VRRP Asso IP Addr Table "},
            "VRRPAssoIPAddrTable1Click", Title("VRRP Asso IPAddr Table"),
            Vars(VnMib::VrrpAssoIpAddrTable, "1.3.6.1.2.1.68.1.4.1.2", 2, 3, 1)).Height(450),
    Editor({"VRRP", "VRRP Statistics"}, "VRRPStatistics1Click", Title("VRRP Statistics"),
            Vars(VnMib::VrrpStatistics, "1.3.6.1.2.1.68.2", 3, 0, 0)),
    ListView({"VRRP", "VRRP Router Stats Table"},
            "VRRPRouterStatsTable1Click", Title("VRRP Router Stats Table"),
            Vars(VnMib::VrrpRouterStatsTable, "1.3.6.1.2.1.68.2.4.1", 12, 3, 1)).Height(450),
    Menu({"SSH"}),
    Editor({"SSH", "SSH Control"}, "SSHControl1Click", Title("SSH Control"),
            Vars(VnMib::SshControl, "1.3.6.1.4.1.32473.12.6.1", 7, 0, 0)),
    Editor({"SSH", "SSH Encrypt Alg Control"}, "SSHEncryptAlgControl1Click", Title("SSH Encrypt Alg Control"),
            Vars(VnMib::SshEncryptAlgorithmControl, "1.3.6.1.4.1.32473.12.6.3.1", 10, 0, 0)),
    Editor({"SSH", "SSH Auth Method Control"}, "SSHAuthMethodControl1Click", Title("SSH Auth Method Control"),
            Vars(VnMib::SshAuthMethodControl, "1.3.6.1.4.1.32473.12.6.3.2", 3, 0, 0)),
    Editor({"SSH", "SSH Inte Alg Control"}, "SSHInteAlgControl1Click", Title("SSH Inte Alg Control"),
            Vars(VnMib::SshIntegrityAlgorithmControl, "1.3.6.1.4.1.32473.12.6.3.3", 2, 0, 0)),
    Editor({"SSH", "SSH Public Key Control"}, "SSHPublicKeyControl1Click", Title("SSH Public Key Control"),
            Vars(VnMib::SshPublicKeyControl, "1.3.6.1.4.1.32473.12.6.3.5", 2, 0, 0)),
    Menu({"SSL"}),
    Editor({"SSL", "SSL Control"}, "SSLControl1Click", Title("SSL Control"),
            Vars(VnMib::SslControl, "1.3.6.1.4.1.32473.12.7.1", 3, 0, 0)),
    Editor({"SSL", "SSL Certificate File"}, "SSLCertificateFile1Click", Title("SSL Certificate File"),
            Vars(VnMib::SslCertificateFile, "1.3.6.1.4.1.32473.12.7.2", 5, 0, 0)),
    Menu({"Layer2 Management"}),
    Leaf({"Layer2 Management", "General"}).Hidden(),
    Menu({"Layer2 Management", "Device Management"}),
    Editor({"Layer2 Management", "Device Management", "Device Information"},
            "DeviceInformation1Click", Title("Device Information"),
            Vars(VnMib::DeviceInformation, "1.3.6.1.4.1.32473.11.64.1.2.1.1", 5, 0, 0)),
    ListView({"Layer2 Management", "Device Management", "Stack Information "},
            "Stack1Click", Title("Stack Information"),
            Vars(VnMib::StackUnitTable, "1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1", 7, 3, 1)).Hidden().Height(450),
    ListView({"Layer2 Management", "Device Management", "Power Information"},
            "PowerInformation1Click", Title("Device Information Power Table"),
            Vars(VnMib::DevicePowerTable, "1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1", 3, 3, 1)),
    Editor({"Layer2 Management", "Device Management", "Device Control"},
            "DeviceControl1Click", Title("Device Control"),
            Vars(VnMib::DeviceControl, "1.3.6.1.4.1.32473.11.64.1.2", 12, 0, 0)),
    Editor({"Layer2 Management", "Device Management", "Alarm Control"},
            "AlarmControl1Click", Title("Alarm Control"),
            Vars(VnMib::AlarmControl, "1.3.6.1.4.1.32473.11.64.1.2.1.3", 3, 0, 0)),
    Menu({"Layer2 Management", "Port Management"}),
    ListView({"Layer2 Management", "Port Management", "Port Information Table"},
            "PortInformation1Click", Title("Port Information Table"),
            Vars(VnMib::PortInformationTable, "1.3.6.1.4.1.32473.11.64.1.2.4.1.1", 6, 3, 1)).Height(450),
    ListView({"Layer2 Management", "Port Management", "Port Control Table"},
            "PortControl1Click", Title("Port Control Table"),
            Vars(VnMib::PortControlTable, "1.3.6.1.4.1.32473.11.64.1.2.4.2.1", 8, 2, 1)).Height(450),
    Editor({"Layer2 Management", "Port Management", "Port Trunk Mgmt"},
            "PortTrunkMgmt1Click", Title("Port Trunk Management"),
            Vars(VnMib::PortTrunkManagement, "1.3.6.1.4.1.32473.11.64.1.2.8", 3, 0, 0)),
    ListView({"Layer2 Management", "Port Management", "Port Trunk Table"},
            "PortTrunk2Click", Title("Port Trunk Table"),
            Vars(VnMib::PortTrunkTable, "1.3.6.1.4.1.32473.11.64.1.2.8.3.1", 7, 2, 1)
                .Rows(6, "createAndGo", "destroy").Picker(3)),
    Editor({"Layer2 Management", "Port Management", "Port Mirror Table"},
            "PortMirrorTable1Click", Title("Port Mirror Information"),
            Vars(VnMib::PortMirror, "1.3.6.1.4.1.32473.11.64.1.2.9", 4, 0, 0).Picker(1, 2)),
    ListView({"Layer2 Management", "Port Management", "Port Security Table"},
            "PortSecurity1Click", Title("Port Security Table"),
            Vars(VnMib::PortSecurityTable, "1.3.6.1.4.1.32473.11.64.1.2.14.1.1", 4, 3, 1)).Height(450),
    ListView({"Layer2 Management", "Limited Multicast"}, "LimitedMulticast1Click", Title("Limited Multicast"),
            Vars(VnMib::LimitedMulticastTable, "1.3.6.1.4.1.32473.11.64.1.2.5.1.1", 5, 2, 1)).LimitedMulticast().WidthGrow(100),
    Menu({"Layer2 Management", "QOS Management"}),
    ListView({"Layer2 Management", "QOS Management", "Bandwidth Control Table"},
            "BandwidthControlTable1Click", Title("Bandwidth Control Table"),
            Vars(VnMib::BandwidthControlTable, "1.3.6.1.4.1.32473.11.64.1.2.6.1.1", 3, 3, 1)),
    ListView({"Layer2 Management", "QOS Management", "Scheduling Table"},
            "SchedulingTable1Click", Title("Scheduling Table"),
            Vars(VnMib::QosSchedulingTable, "1.3.6.1.4.1.32473.11.64.1.2.6.2.1", 3, 3, 1)),
    ListView({"Layer2 Management", "QOS Management", "802.1p User Priority Table"},
            "N8021pUserPriorityTable1Click", Title("802.1p User Priority Table"),
            Vars(VnMib::UserPriorityTable, "1.3.6.1.4.1.32473.11.64.1.2.6.3.1.2", 2, 3, 1)),
    ListView({"Layer2 Management", "QOS Management", "802.1p Default Priority Table"},
            "N8021pDefaultPriorityTable1Click", Title("802.1p Default Priority Table"),
            Vars(VnMib::DefaultPriorityTable, "1.3.6.1.4.1.32473.11.64.1.2.6.4.1.2", 2, 3, 1)),
    Menu({"Layer2 Management", "MAC Binding Management"}),
    Editor({"Layer2 Management", "MAC Binding Management", "MAC Binding Management"},
            "MACBindingManagement1Click", Title("MAC Binding Management"),
            Vars(VnMib::IpMacBindingManagement, "1.3.6.1.4.1.32473.11.64.1.2.7", 3, 0, 0)),
    ListView({"Layer2 Management", "MAC Binding Management", "MAC Binding Port"},
            "MACBindingPort1Click", Title("MAC Binding Port"),
            Vars(VnMib::IpMacBindingPortTable, "1.3.6.1.4.1.32473.11.64.1.2.7.1.1.2", 2, 2, 1)),
    ListView({"Layer2 Management", "MAC Binding Management", "MAC Binding Information"},
            "MACBindingInformation1Click", Title("MAC Binding Information"),
            Vars(VnMib::IpMacBindingTable, "1.3.6.1.4.1.32473.11.64.1.2.7.2.1", 6, 3, 1)
                .Rows(2, "createAndGo", "destroy").Picker(3)),
    ListView({"Layer2 Management", "MAC Binding Management", "MAC Binding Blocked"},
            "MACBindingBlocked1Click", Title("MAC Binding Blocked"),
            Vars(VnMib::IpMacBindingBlockedTable, "1.3.6.1.4.1.32473.11.64.1.2.7.3.1", 5, 3, 2)),
    Menu({"Layer2 Management", "IGMP Management"}),
    Editor({"Layer2 Management", "IGMP Management", "IGMP Control"},
            "IGMPControl1Click", Title("IGMP Management"),
            Vars(VnMib::IgmpControl, "1.3.6.1.4.1.32473.11.64.1.2.10", 2, 0, 0)),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Control Table"},
            "IGMPControlTable1Click", Title("IGMP Control"),
            Vars(VnMib::IgmpControlTable, "1.3.6.1.4.1.32473.11.64.1.2.10.3.1", 11, 3, 1)).Height(450),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Query Information"},
            "IGMPQuery1Click", Title("IGMP Query Information"),
            Vars(VnMib::IgmpQueryTable, "1.3.6.1.4.1.32473.11.64.1.2.10.4.1", 3, 3, 1)).Height(450),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Information "},
            "IGMPInformation1Click", Title("IGMP Information"),
            Vars(VnMib::IgmpInformationTable, "1.3.6.1.4.1.32473.11.64.1.2.10.5.1", 5, 3, 2)).Height(450),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Multicast VLAN"},
            "IGMPMulticastVlan1Click", Title("IGMP Multicast VLAN"),
            Vars(VnMib::IgmpMulticastVlanTable, "1.3.6.1.4.1.32473.11.64.1.2.10.6.1", 5, 3, 1)
                .Rows(4, "createAndGo", "destroy").Picker(2, 3)),
    ListView({"Layer2 Management", "IGMP Management", "IGMP Router Port Table"},
            "IGMPRouterPortTable1Click", Title("IGMP Router Port"),
            Vars(VnMib::IgmpRouterPortTable, "1.3.6.1.4.1.32473.11.64.1.2.10.7.1", 5, 3, 1).Picker(2, 3, 4)),
    Menu({"Layer2 Management", "DHCP Relay"}),
    Editor({"Layer2 Management", "DHCP Relay", "Management"},
            "DHCPRelayManagement2Click", Title("DHCP Relay Management"),
            Vars(VnMib::DhcpRelayManagement, "1.3.6.1.4.1.32473.11.64.1.2.11", 6, 0, 0)),
    ListView({"Layer2 Management", "DHCP Relay", "Control"}, "Control1Click", Title("DHCP Relay Control"),
            Vars(VnMib::DhcpRelayInterfaceTable, "1.3.6.1.4.1.32473.11.64.1.2.11.7.1.3", 3, 3, 2).Rows(2, "valid", "invalid")),
    Menu({"Layer2 Management", "Packet Storm Control Management"}),
    Editor({"Layer2 Management", "Packet Storm Control Management", "Packet Storm Trap Control"},
            "PacketStormControl1Click", Title("Packet Storm Trap Control"),
            Vars(VnMib::PacketStormTrapControl, "1.3.6.1.4.1.32473.12.25.1.2", 1, 0, 0)),
    ListView({"Layer2 Management", "Packet Storm Control Management", "Packet Strom Control Table"},
            "PacketStromControlTable1Click", Title("Packet Strom Control Table"),
            Vars(VnMib::PacketStormControlTable, "1.3.6.1.4.1.32473.12.25.3.1.1", 11, 3, 1)),
    Menu({"Layer2 Management", "Tarnquil Management"}),
    Editor({"Layer2 Management", "Tarnquil Management", "Tarnquil Admin State"},
            "TarnquilAdminState1Click", Title("Tarnquil Admin State"),
            Vars(VnMib::TarnquilAdminState, "1.3.6.1.4.1.32473.12.19.1.1", 1, 0, 0)),
    Editor({"Layer2 Management", "Tarnquil Management", "Tarnquil Control"},
            "TarnquilControl1Click", Title("Tarnquil Control"),
            Vars(VnMib::TarnquilControl, "1.3.6.1.4.1.32473.12.19.2", 5, 0, 0)),
    ListView({"Layer2 Management", "Traffic Control Table"},
            "StormTrafficControlTable1Click", Title("Traffic Control Table"),
            Vars(VnMib::StormTrafficControlTable, "1.3.6.1.4.1.32473.11.64.1.2.12.1.1", 6, 3, 1)).Hidden().Height(450),
    TitleThenDialog({"Layer2 Management", "Traffic Segmentation Table "}, "TrafficSegmentationTable1Click",
            "Traffic Segmentation Table", "TTrafficSegmentationForm"),
    Menu({"Layer2 Management", "Access Control Information"}),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Control"},
            "ZQVControl1Click", Title("ZQV Control Table"),
            Vars(VnMib::ZqvAdminState, "1.3.6.1.4.1.32473.12.5.1.1", 1, 0, 0)),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Info"},
            "ZQVInfo1Click", Title("ZQV Information Table"),
            Vars(VnMib::ZqvInformation, "1.3.6.1.4.1.32473.12.5.2", 4, 0, 0)),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV Enable Method List"},
            "ZQVEnableMethodList1Click", "TEnableMethodForm", TitleColon("Enable Method Control")),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV Login Method List"},
            "ZQVLoginMethodList1Click", "TLoginMethodListForm", TitleColon("Login Method Control")),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Login Method"},
            "ZQVLoginMethod1Click", Title("ZQV Login Method"),
            Vars(VnMib::ZqvLoginMethod, "1.3.6.1.4.1.32473.12.5.7.1", 4, 0, 0)),
    Editor({"Layer2 Management", "Access Control Information", "ZQV Enable Method"},
            "ZQVEnableMethod1Click", Title("ZQV Enable Method"),
            Vars(VnMib::ZqvEnableMethod, "1.3.6.1.4.1.32473.12.5.7.2", 4, 0, 0)),
    Editor({"Layer2 Management", "Access Control Information", "Authentication Para Table"},
            "AuthenticationParaTable1Click", Title("Authentication Parameter Table"),
            Vars(VnMib::ZqvAuthenticationParameters, "1.3.6.1.4.1.32473.12.5.8", 2, 0, 0)),
    ListView({"Layer2 Management", "Access Control Information", "ZQV Server Group Table"},
            "ZQVServerGroupTable1Click", TitleColon("ZQV Server Table"),
            Vars(VnMib::ZqvServerGroupTable, "1.3.6.1.4.1.32473.12.5.9.1", 18, 2, 1)
                .Rows(17, "createAndGo", "destroy").NoEdit()),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV Server Information"},
            "a1Click", "TServerInformationForm", Own()),
    Dialog({"Layer2 Management", "Access Control Information", "ZQV  Server Control Table"},
            "ZQVControlTable1Click", "TfrmACCServerCtrl", Prefix("ZQV Server Control Table: ")),
    Menu({"Layer3 Management"}).Hidden(),
    Editor({"Layer3 Management", "Device Control"}, "L3DeviceControl1Click", Title("L3 Device Control"),
            Vars(VnMib::L3DeviceControl, "1.3.6.1.4.1.32473.11.55.1.3.1.1", 3, 0, 0)).Hidden(),
    Menu({"Layer3 Management", "IP Management"}).Hidden(),
    ListView({"Layer3 Management", "IP Management", "IP control"},
            "L3IPcontrol1Click", Prefix("L3 IP Control Table: "),
            Vars(VnMib::L3IpInterfaceTable, "1.3.6.1.4.1.32473.11.55.1.3.2.1.1.1", 9, 2, 1)).Hidden(),
    ListView({"Layer3 Management", "IP Management", "IP Forwarding Table"},
            "IPFDBInformation1Click", Prefix("IP Forwarding Information: "),
            Vars(VnMib::L3IpFdbTable, "1.3.6.1.4.1.32473.11.55.1.3.2.2.1.1", 4, 2, 1)).Hidden(),
    ListView({"Layer3 Management", "IP Static Route"},
            "IPStaticRoute1Click", Prefix("IP Static Route Information: "),
            // Three key columns (destination, mask, backup state) make a route's
            // instance; with one, every Edit addressed a row that is not there.
            Vars(VnMib::L3IpStaticRouteTable, "1.3.6.1.4.1.32473.11.55.1.3.2.4.1", 6, 2, 3)).Hidden(),
    Viewer({"Layer3 Management", "RIP2 (RFC1724)"}, "RIP2RFC17241Click", "/TLayer3_RIP2"),
    Menu({"Layer3 Management", "OSPF (RFC1850)"}),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "OSPF General"}, "OSPFGeneral1Click", "/TLayer3_OSPF"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Area Info"}, "AreaInfo1Click", "/TLayer3_Area"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Lsdb  Info"}, "LsdbInfo1Click", "/TLayer3_Lsdb"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Neighbor Info"},
            "NeighborInfo1Click", "/TLayer3_Neighbor"),
    Viewer({"Layer3 Management", "OSPF (RFC1850)", "Interface Table"},
            "InterfaceTable1Click", "/TLayer3_Interface"),
    Leaf({"Layer3 Management", "OSPF (RFC1850)", "Virtual Interface Table"}).Hidden(),
    ListView({"Layer3 Management", "OSPF (RFC1850)", "Host Table"}, "HostTable1Click", Title("Host Table"),
            Vars(VnMib::OspfHostTable, "1.3.6.1.4.1.32473.11.59.4.3.6.1", 5, 3, 2)).Hidden(),
    Leaf({"Layer3 Management", "OSPF (RFC1850)", "OSPFTrap"}).Hidden(),
    Viewer({"Layer3 Management", "IpMroute"}, "IpMroute1Click", "/TLayer3_IPM"),
    Menu({"Help"}),
    HelpItem({"Help", "Help"}, "Help2Click"),
    AboutItem({"Help", "About"}, "About1Click", "About VRQ-6402 Module :"),
};

// The seven SNMPv3 groups that the main window enables together exactly when the session runs
// SNMPv3. Each path spells its captions exactly as kEntries does. Two groups are single items
// ("SNMP Engine", "Message Processing and Dispatching") and five are submenus. "SNMP Configure",
// which depends on EmsMode instead, is not among them.
constinit const VnMenuPath kSnmpV3Groups[] = {
    {"SNMP V3", "SNMP Engine"},
    {"SNMP V3", "Message Processing and Dispatching"},
    {"SNMP V3", "SNMP Target MIB"},
    {"SNMP V3", "User-based Security Model"},
    {"SNMP V3", "View-base Access Control Mode"},
    {"SNMP V3", "Notifications"},
    {"SNMP V3", "Community"},
};

// Everything the RMON gating works from: the variable to read, the two state words "disabled" and
// "enabled", the path of the "RMON State" item, and the three items under RMON that it enables or
// disables. All four paths are children of the RmonMenu entry in kEntries.
constinit const VnRmonGate kRmonGate = {
    VnMib::RmonStateGate,
    "disabled",
    "enabled",
    {"RMON", "RMON State"},
    {{{"RMON", "Statistics"}, {"RMON", "History"}, {"RMON", "Alarm/Event"}}},
};

// Compares two paths slot by slot over the array's full length. A null must face a null, and two
// captions must be equal by strcmp, so the match is exact and case-sensitive. For example,
// {"Bridge", "Spanning Tree"} differs from {"Bridge", "Spanning Tree", "Port Table"} at the third
// slot, and "Basic" does not match "Basic ".
bool SamePath(const VnMenuPath& a, const VnMenuPath& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        // Checked first, so strcmp below is reached only when both sides are non-null.
        if ((a[i] == nullptr) != (b[i] == nullptr))
            return false;
        if (a[i] != nullptr && std::strcmp(a[i], b[i]) != 0)
            return false;
    }
    // Also true for two all-null paths. Parent never searches for one, because it returns early
    // for depth 1 or less, and every entry in kEntries has at least one caption.
    return true;
}

}  // namespace

namespace VnMenu {

// The table as a span over the static array, in depth-first menu order. The span stays valid for
// the whole run, even for callers running during static initialization, because the array is
// constinit.
std::span<const VnMenuEntry> Entries() { return kEntries; }

// The seven group paths, in menu order.
std::span<const VnMenuPath> SnmpV3Groups() { return kSnmpV3Groups; }

// A reference to the single constant gate description, valid for the whole run.
const VnRmonGate& RmonGate() { return kRmonGate; }

// Counts captions from the front up to the first null slot or the end of the array. {"RMON",
// "Statistics"} gives 2, a full path gives the array's size, and an all-null path gives 0.
// Anything after a null slot is ignored.
int Depth(const VnMenuPath& path)
{
    int depth = 0;
    // The bound is compared as int so the result can feed the int loops of PathText and Parent;
    // the cast to size_t is only for indexing.
    while (depth < static_cast<int>(path.size()) && path[static_cast<size_t>(depth)] != nullptr)
        ++depth;
    return depth;
}

// Joins the captions with " > ", keeping their own spaces. {"Bridge", "Spanning Tree", "STP
// Control "} gives "Bridge > Spanning Tree > STP Control ", and an empty path gives an empty
// string.
std::string PathText(const VnMenuPath& path)
{
    std::string text;
    for (int i = 0; i < Depth(path); ++i) {
        // The separator goes before every caption but the first, so a one-caption path gives that
        // caption alone.
        if (i > 0)
            text += " > ";
        text += path[static_cast<size_t>(i)];
    }
    return text;
}

// Looks up an entry by its click handler's name, such as "RomState1Click", by scanning the table
// in order. The first match wins, and nullptr means no entry has that name. Menu and Leaf entries
// are never found since they carry no handler; the RMON menu is found by "Menu_RMONClick".
const VnMenuEntry* FindByHandler(std::string_view handler)
{
    for (const VnMenuEntry& entry : kEntries) {
        // The null test comes first because comparing a string_view with a null char pointer would
        // build a string_view from a null pointer, which is undefined behaviour.
        if (entry.handler != nullptr && handler == entry.handler)
            return &entry;
    }
    return nullptr;
}

// Finds the first entry whose path equals the given one exactly, by a linear scan with SamePath.
// Returns nullptr when no entry has that caption sequence, for example when a trailing space
// differs.
const VnMenuEntry* FindByPath(const VnMenuPath& path)
{
    for (const VnMenuEntry& entry : kEntries) {
        if (SamePath(entry.path, path))
            return &entry;
    }
    return nullptr;
}

// The submenu entry directly above an entry, or nullptr at the top level. It drops the last
// caption and searches again by path, so {"RMON", "History"} leads to {"RMON"}, the RmonMenu
// entry. A parent that has no entry of its own in the table also gives nullptr.
const VnMenuEntry* Parent(const VnMenuEntry& entry)
{
    const int depth = Depth(entry.path);
    // A path with one caption is a top-level menu, and a path with none has no parent either.
    if (depth <= 1)
        return nullptr;
    VnMenuPath parent = entry.path;
    // Only the last used slot is cleared. The slots after it are already null, so the copy is a
    // proper shorter path for SamePath.
    parent[static_cast<size_t>(depth - 1)] = nullptr;
    return FindByPath(parent);
}

// True for entries that open a submenu: plain menus and the RMON menu, which also has a handler.
// Leaves, windows, dialogs, viewers, commands, help and about are not menus.
bool IsMenu(const VnMenuEntry& entry)
{
    return entry.action == VnMenuAction::Menu || entry.action == VnMenuAction::RmonGate;
}

// An entry is shown only if neither it nor any menu above it is hidden. For example, an item under
// "VRRP" is not shown whenever the VRRP menu entry is hidden, even if its own flag is clear. The
// walk ends at the top level or at a parent missing from the table.
bool IsShown(const VnMenuEntry& entry)
{
    // Each step up costs a full table scan in Parent, so a four-caption item takes up to three
    // scans before reaching the top.
    for (const VnMenuEntry* node = &entry; node != nullptr; node = Parent(*node)) {
        if (node->hidden)
            return false;
    }
    return true;
}

// True for the three actions whose var lists are shown as pages, built by Editor, ListView and
// Pages. Dialogs, viewers, STP Control and commands return false, even those that hold a var list.
bool OpensConfigWindow(const VnMenuEntry& entry)
{
    return entry.action == VnMenuAction::Editor || entry.action == VnMenuAction::ListView ||
           entry.action == VnMenuAction::Pages;
}

// Builds a window caption from the entry's rule and the device address. With address A,
// Title("Host Table") gives "Host Table : A", TitleColon("Enable Method Control") gives "Enable
// Method Control: A", NoAddress gives the text alone, and Prefix("L3 IP Control Table: ") gives
// "L3 IP Control Table: A".
std::string Caption(const VnMenuEntry& entry, std::string_view address)
{
    // A null caption becomes an empty string. A rule with no text would then yield just the
    // separator and the address, such as " : A" for Title.
    const std::string text = entry.caption != nullptr ? entry.caption : "";
    switch (entry.captionRule) {
    case VnCaptionRule::Title:
        return text + " : " + std::string(address);
    case VnCaptionRule::TitleColon:
        return text + ": " + std::string(address);
    case VnCaptionRule::NoAddress:
        return text;
    case VnCaptionRule::Prefix:
        return text + std::string(address);
    // Menus, leaves, viewers, commands and help (None), and items that caption themselves (Own),
    // get no caption from here.
    case VnCaptionRule::None:
    case VnCaptionRule::Own:
        break;
    }
    // Also reached for a rule value outside the listed enumerators, which likewise gives an empty
    // string.
    return {};
}

// Takes the program name out of a viewer switch: the text between the leading "/T" and the first
// underscore. "/TMIB_IFCounters" gives "MIB", "/TRmon_History" gives "Rmon", and "/TLayer3_OSPF"
// gives "Layer3". The result views into the argument, so it is valid only while the switch's
// characters live; the catalogue's literals live for the whole run.
std::string_view ViewerExecutable(std::string_view viewerSwitch)
{
    // A switch that does not start with "/T", including an empty or one-character one, gives an
    // empty view. substr cannot throw here because position 0 is always in range.
    if (viewerSwitch.substr(0, 2) != "/T")
        return {};
    const std::string_view rest = viewerSwitch.substr(2);
    // With no underscore, find gives npos and the whole rest is returned, so "/TMIB" gives "MIB".
    // A bare "/T" gives an empty view.
    return rest.substr(0, rest.find('_'));
}

}  // namespace VnMenu
