// The help document: guide text and the reference built from the catalogue.

#include "HelpContent.h"

#include "MenuSearch.h"
#include "MibTables.h"
#include "ViewerGroups.h"
#include "VnOptionList.h"

#include <string_view>

namespace {

// Makes text fit for HTML element content or a double-quoted attribute: each &, <, > and " becomes
// its entity, and every other byte is copied as it is, so UTF-8 passes through. Each character is
// handled once, so an already escaped "&lt;" becomes "&amp;lt;" and shows literally; pass raw text
// only, never text that holds markup. The apostrophe is left as it is, so the result must not go
// into a single-quoted attribute.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Drops the space character, and only that, from both ends; tabs and inner spaces stay. Path names
// such as "802.1d " or "CPU  Filter Control " become "802.1d" and "CPU  Filter Control" in
// headings and contents links.
std::string Trimmed(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

// The deepest name of an entry's path. Depth counts the leading non-null names, so the last of
// them sits at Depth - 1: {"Bridge", "802.1d ", "Information"} has depth 3 and gives
// "Information". The path must hold at least one name.
const char* CaptionOf(const VnMenuEntry& entry)
{
    return entry.path[static_cast<size_t>(VnMenu::Depth(entry.path) - 1)];
}

// Names a variable's type: the number's decimal text is looked up in VnMib::TypeNames. When the
// lookup gives an empty label, the digits themselves are shown, so an unlisted type still fills
// its cell.
std::string TypeText(uint32_t type)
{
    const std::string name = VnMib::TypeNames.ValueToLabel(std::to_string(type));
    return name.empty() ? std::to_string(type) : name;
}

// What the item does, in one line.
std::string OpensText(const VnMenuEntry& entry)
{
    // Builds the window caption with the placeholder "<address>" and then escapes it, so the
    // reader sees <address> literally. Caption returns empty under the None and Own rules, which
    // is why an Own dialog falls to "Opens its own dialog." below.
    const std::string window = Escaped(VnMenu::Caption(entry, "<address>"));
    switch (entry.action) {
    case VnMenuAction::Editor: return "Opens the editor window <b>" + window + "</b>.";
    case VnMenuAction::ListView: return "Opens the table window <b>" + window + "</b>.";
    case VnMenuAction::Pages: return "Opens the window <b>" + window + "</b> with one tab per page.";
    // A viewer is a separate program: ViewerExecutable takes the part of the switch between "/T"
    // and the first underscore, so "/TMIB_IFTable" yields MIB, and the full switch is quoted after
    // it.
    case VnMenuAction::Viewer:
        return "Starts the MIB table viewer <b>" + Escaped(VnMenu::ViewerExecutable(entry.viewerSwitch)) +
               "</b> with the group switch <tt>" + Escaped(entry.viewerSwitch) + "</tt>.";
    case VnMenuAction::Dialog:
    case VnMenuAction::TitleThenDialog:
        // The entry marked as the version prompt describes the connection settings instead of its
        // caption; in the catalogue that is SNMP V3 > SNMP Configure, which is also EmsModeOnly.
        if (entry.versionPrompt) return "Opens the SNMP connection settings (EmsMode only).";
        return window.empty() ? "Opens its own dialog." : "Opens the dialog <b>" + window + "</b>.";
    case VnMenuAction::StpControl:
        return "Reads the spanning-tree version, then opens the spanning tree settings dialog.";
    case VnMenuAction::DeviceCommand:
        return "Asks for confirmation, then writes the value 3 to the control variable below.";
    case VnMenuAction::Help: return "Opens this help.";
    case VnMenuAction::About: return "Shows the module's version.";
    // Menus, the RMON gate, leaves and any other action get an empty line, so the item's paragraph
    // shows only its path.
    default: return {};
    }
}

// Renders one var table as an HTML table of label, object identifier, type, access and values. A
// null table pointer gives the header row alone, and records flagged Excluded are left out.
std::string VariableTable(const VnSNMPVarDef* table)
{
    std::string html =
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
        "<tr><th align=\"left\">Label</th><th align=\"left\">Object identifier</th>"
        "<th align=\"left\">Type</th><th align=\"left\">Access</th><th align=\"left\">Values</th></tr>";
    // The loop stops at the first record whose oid is null, so every table needs such a
    // terminator; nothing after it is read.
    for (const VnSNMPVarDef* def = table; def && def->oid; ++def) {
        if (def->flags & VnFlag::Excluded) continue;
        std::string values;
        if (def->options) {
            // Lists each option as its value text, a space and its label, with ", " between
            // options. ValueText(i) and labels[i] are read by the same index, so the two must
            // describe the same option.
            const std::vector<std::string> labels = def->options->Labels();
            for (size_t i = 0; i < labels.size(); ++i) {
                if (i) values += ", ";
                values += def->options->ValueText(static_cast<int>(i)) + " " + labels[i];
            }
        }
        // A record without a label gets an empty cell, and the object identifier stays on one line
        // in monospace. HelpAccessText returns only fixed words without markup characters, so it
        // is inserted unescaped.
        html += "<tr><td>" + Escaped(def->label ? def->label : "") + "</td><td style=\"white-space:nowrap\"><tt>" +
                Escaped(def->oid) + "</tt></td><td>" + Escaped(TypeText(def->type)) + "</td><td>" +
                HelpAccessText(*def) + "</td><td>" + Escaped(values) + "</td></tr>";
    }
    return html + "</table>";
}

// Only a list-view page is called a table; every other page kind is called an editor.
std::string PageKindText(const VnMenuVarList& list)
{
    return list.page == VnPageKind::ListView ? "table" : "editor";
}

}  // namespace

// The anchor is the entry's index in the catalogue, found by subtracting the address of the first
// entry: the first entry gets "item0", the tenth "item9". The entry must be an element of
// VnMenu::Entries() itself, not a copy, or the difference means nothing. Headings and contents
// links both use this function, so they stay in step when entries move.
std::string HelpAnchorOf(const VnMenuEntry& entry)
{
    const auto entries = VnMenu::Entries();
    return "item" + std::to_string(&entry - entries.data());
}

// Key is tested first, so an index column reads "index" even when it is also readable or writable.
// Otherwise Read and Write together give read-write, either one alone read-only or write-only, and
// neither of them not accessible.
std::string HelpAccessText(const VnSNMPVarDef& variable)
{
    if (variable.flags & VnFlag::Key) return "index";
    const bool read = variable.flags & VnFlag::Read;
    const bool write = variable.flags & VnFlag::Write;
    if (read && write) return "read-write";
    if (read) return "read-only";
    if (write) return "write-only";
    return "not accessible";
}

// Fixed text, not built from the catalogue, so the menu names, keys and numbers it mentions must
// be kept in step by hand. Its heading carries the id "guide" that HelpHtml's contents line links
// to.
std::string HelpGuideHtml()
{
    return R"(<h1 id="guide">Using the module</h1>
<h2>Start-up</h2>
<p>The management system starts the module for one switch, with the switch's address and SNMP settings on the
command line; the per-device configuration file adds to them. The main window shows the switch's front panel and,
above it, the menus. Its status bar (at the bottom) shows what went wrong with the last background read, for example
<i>SNMP request timed out!</i> when the switch does not answer.</p>
<h2>The front panel and its colours</h2>
<p>The picture shows the switch's LEDs as the switch reports them, read every three seconds:</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td bgcolor="#00ff00">&nbsp;&nbsp;&nbsp;</td><td>green: link up (a port), power on</td></tr>
<tr><td bgcolor="#0000ff">&nbsp;&nbsp;&nbsp;</td><td>blue: the state the switch reports as colour 4 (for a port: link at the other speed)</td></tr>
<tr><td bgcolor="#ff0000">&nbsp;&nbsp;&nbsp;</td><td>red: a fault the switch reports</td></tr>
<tr><td bgcolor="#ffffff">&nbsp;&nbsp;&nbsp;</td><td>white: nothing reported for this LED</td></tr>
<tr><td bgcolor="#000000">&nbsp;&nbsp;&nbsp;</td><td>black: off, or no answer from the switch</td></tr>
</table>
<p>A blinking LED shows traffic. Rest the mouse on a port for its number, link state and speed; click it to open the
port's settings; its context menu shows the port's statistics. When the switch does not answer, the panel is greyed
and says <i>No answer from the switch</i>: its dark LEDs then mean that nothing was read, not that the switch is
off.</p>
<h2>Configuration windows: reading and writing</h2>
<p>Most menu items open a configuration window. It reads its values when it opens; <b>Refresh</b> reads them again.
Each read and write writes one status line into the message panel at the bottom, with the time and any error.</p>
<p><u>Ticks and Set Checked.</u> Changing a field (typing in it, choosing an item, picking ports) ticks it; you can
untick it again. <b>Set Checked</b> writes only the ticked values, so that other values stay as the switch has them;
<b>Check All</b> ticks every writable value and <b>Clear Checks</b> unticks them all. A page with one writable value
has a <b>Set</b> button instead, which writes it. After a write the switch took, the page reads the written values
back and the ticks stay; after a refused write the values stay as typed and the status line gives the switch's
reason. <b>Close</b> closes the window.</p>
<p><u>Tables.</u> A table window lists one row per table entry, with the number of rows beside the buttons
(<i>n of N</i> while a filter hides some). <b>Edit</b> (or a double click) opens the selected row in a dialog;
<b>Add</b> creates a row (with the row status "createAndGo" where the table has one); <b>Delete</b> removes the
selected row. Port lists are edited with a row of port boxes.</p>
<h2>List tools</h2>
<p>Every list has a context menu (right click): <b>Copy selected rows</b>, <b>Export CSV...</b> and <b>Filter...</b>
(also Ctrl+F), a box that keeps the rows containing the text. Tables with counters add <b>Auto refresh</b>,
<b>Show rates</b> (per second, beside the counters) and <b>Graph...</b>, a graph of the selected row's rates whose
lines you choose. Resting the mouse on a cell of a port list or a MAC address shows the ports or the address with
colons; on any other cell, the whole row.</p>
<h2>VLAN membership</h2>
<p><b>Tools &gt; VLAN Membership...</b> (or <b>Port N VLANs...</b> in a front-panel port's context menu) shows the
switch's static VLANs as rows and its 26 ports as columns (25 and 26, marked C, are the combo ports). A cell reads
<i>U</i> (untagged member), <i>T</i> (tagged member), <i>F</i> (forbidden) or nothing; a click cycles it, the keys U,
T, F and Delete set the selected cells, and the context menu sets a cell, a whole VLAN or a port in every VLAN. The
last row holds each port's PVID (double click to change it). <b>Add VLAN...</b> (VLAN ID 1-4094 and a name),
<b>Rename...</b> and <b>Delete VLAN</b> change the rows; a deleted VLAN stays struck out until Apply, and its context menu
takes the deletion back. Changed cells are yellow; red cells are where the switch's
current VLAN table differs from its static one.</p>
<p>Nothing is sent while you edit: the pane beneath lists the SETs <b>Apply...</b> would send, each port list both as
hex and as "1-3, 9, 26". Apply first checks the plan: a port untagged in more than one VLAN, a PVID naming a VLAN that
does not exist or that the port is no untagged member of (Apply offers to set it to the port's untagged VLAN), a port
both forbidden and a member, a VLAN ID out of range or used twice, deleting the VLAN that is every port's PVID, deleting
the management VLAN or leaving it without member ports. When the switch's own address is the session's and it has
learnt this computer on a port, taking that port out of every VLAN is asked about. Then it shows the SETs in the order
they go out (new VLANs, memberships, PVIDs, deletions) and asks once. After sending it reads the VLANs back and says
per SET what the switch answered; a refused SET stops the run, and the changes not on the switch stay in the grid.</p>
<p>The VLAN of the grid's current row, or the one chosen in the small <i>VLAN</i> list at the right of the front panel,
is outlined on the panel: untagged ports in solid green, tagged ports in dashed orange. A port's tooltip names its
VLANs ("VLAN 1 U, 20 T").</p>
<h2>The Tools menu</h2>
<p><b>Tools &gt; Find Menu Item...</b> (Ctrl+K) finds an item by words of its caption or menus, by the window it
opens, or by the label or object identifier of a variable it shows (the columns of the MIB viewers included).
Enter opens the chosen item.</p>
<p><b>Tools &gt; Export Configuration...</b> reads every configuration window of the menu and writes the values to
one snapshot file. <b>Tools &gt; Compare Configuration...</b> lists what differs between a snapshot and the switch,
or between two snapshots, and puts ticked values back on the switch. <b>Tools &gt; VLAN Membership...</b> is described
above.</p>
<h2>Saving and restarting</h2>
<p>The two device commands ask first, then say in the status bar whether the switch took the command, refused it
(with its reason) or did not answer. After a reboot the front panel says <i>The switch is restarting</i> until the
switch answers again.</p>
<h2>Finding in this help</h2>
<p>Type in the find box above the text; Enter finds the next place, Shift+Enter the previous one. The reference
below lists every item of the menu with its variables, the pages and columns of the MIB viewers, and the Tools
menu.</p>
)";
}

// Walks the catalogue in its depth-first order, so each item lands under the heading of the
// top-level menu before it. A top-level entry becomes an h2 only when IsShown finds neither it nor
// an ancestor hidden. Deeper entries skip that test and are kept or dropped by IsSearchable with
// emsMode.
std::string HelpReferenceHtml(bool emsMode)
{
    std::string html = "<h1 id=\"reference\">Menu reference</h1>";
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        const int depth = VnMenu::Depth(entry.path);
        if (depth == 1) {
            if (!VnMenu::IsShown(entry)) continue;
            html += "<h2 id=\"" + HelpAnchorOf(entry) + "\">" + Escaped(Trimmed(entry.path[0])) + "</h2>";
            continue;
        }
        if (!IsSearchable(entry, emsMode)) continue;
        // Each kept item gets an h3 with its anchor, then a paragraph with its full path and the
        // OpensText line, then one variable table per var list.
        html += "<h3 id=\"" + HelpAnchorOf(entry) + "\">" + Escaped(Trimmed(CaptionOf(entry))) + "</h3>";
        html += "<p><i>" + Escaped(VnMenu::PathText(entry.path)) + "</i><br>" + OpensText(entry) + "</p>";
        const bool pages = entry.action == VnMenuAction::Pages;
        // The loop is bounded by both listCount and the array's size, so a count larger than the
        // array cannot step past its end.
        for (size_t i = 0; i < entry.listCount && i < entry.lists.size(); ++i) {
            const VnMenuVarList& list = entry.lists[i];
            // A page window names each page and its kind before that page's table; single-window
            // items show their one table without a heading.
            if (pages)
                html += "<p>Page <b>" + Escaped(list.pageCaption ? list.pageCaption : "") + "</b> (" +
                        PageKindText(list) + "):</p>";
            html += VariableTable(list.table);
        }
        // A viewer's pages and their columns, as the viewer shows them.
        if (entry.action == VnMenuAction::Viewer && entry.viewerSwitch) {
            if (const VnView::ViewerGroup* group = VnView::FindViewerGroup(entry.viewerSwitch)) {
                html += "<p>The viewer's window <b>" + Escaped(group->title) + " : &lt;address&gt;</b>:</p>";
                // The viewer group's pages end with a page whose caption is null. A page is called
                // a table when its kind is MVT_FMV or MVT_UMV, and an editor otherwise.
                for (const VnView::ViewerPage* page = group->pages; page->caption; ++page) {
                    const bool table = page->kind == VnKind::MVT_FMV || page->kind == VnKind::MVT_UMV;
                    html += "<p>Page <b>" + Escaped(page->caption) + "</b> (" + (table ? "table" : "editor") + "):</p>";
                    html += VariableTable(page->table);
                }
            }
        }
    }
    // The Tools section comes last, matching the contents line, where its link follows the
    // catalogue's menus.
    html += ToolsReferenceHtml();
    return html;
}

// The array has static storage, so the span stays valid for the whole run. No pointer in it may be
// null, because ToolsReferenceHtml reads the first character of the shortcut.
std::span<const HelpToolsItem> HelpToolsItems()
{
    static const HelpToolsItem kItems[] = {
        {"Find Menu Item...", "Ctrl+K",
         "Finds a menu item by words of its caption, its menus or its window, or by the label or object identifier "
         "of a variable it shows (the columns of the MIB viewers included), and opens it."},
        {"Export Configuration...", "",
         "Reads every variable of every configuration window of the menu and writes them to one snapshot file."},
        {"Compare Configuration...", "",
         "Lists what differs between a snapshot and the switch, or between two snapshots, and puts ticked values "
         "back on the switch."},
        {"VLAN Membership...", "",
         "Shows and edits which ports carry each static VLAN untagged, tagged or forbidden, and each port's PVID; "
         "checks the changes, lists the SETs they take and sends them only when confirmed."},
    };
    return kItems;
}

std::string ToolsReferenceHtml()
{
    std::string html = "<h2 id=\"tools\">Tools</h2>";
    for (const HelpToolsItem& item : HelpToolsItems()) {
        html += "<h3>" + Escaped(item.caption) + "</h3><p><i>Tools &gt; " + Escaped(item.caption) + "</i>";
        // Reading the first character tests for the empty shortcut; "Ctrl+K" adds " (Ctrl+K)"
        // after the item's path.
        if (*item.shortcut) html += " (" + Escaped(item.shortcut) + ")";
        html += "<br>" + Escaped(item.description) + "</p>";
    }
    return html;
}

// Builds the contents line first: links to the guide and the reference, one link per top-level
// menu that IsShown accepts, and then the Tools link. These use the same anchors and trimmed names
// as the h2 headings of HelpReferenceHtml, which applies the same test.
std::string HelpHtml(bool emsMode)
{
    std::string contents =
        "<h1>VRQ-6402 Management Module Help</h1><p><a href=\"#guide\">Using the module</a><br>"
        "<a href=\"#reference\">Menu reference</a>:";
    // The module's own Tools menu is listed after the catalogue's menus.
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (VnMenu::Depth(entry.path) != 1 || !VnMenu::IsShown(entry)) continue;
        contents += " <a href=\"#" + HelpAnchorOf(entry) + "\">" + Escaped(Trimmed(entry.path[0])) + "</a>";
    }
    contents += " <a href=\"#tools\">Tools</a></p>";
    // The guide and then the reference follow the contents line in a single body, so every anchor
    // is in the same document as its link.
    return "<html><body>" + contents + HelpGuideHtml() + HelpReferenceHtml(emsMode) + "</body></html>";
}
