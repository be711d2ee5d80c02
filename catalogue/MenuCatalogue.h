#pragma once
// The main window's menu as data: one record per node of the menu tree
// (top-level menus, submenus and items, hidden ones included), in menu order,
// each with what its handler opens. The main window builds its menu from this
// table and runs every item through one generic handler; the only code of an
// item is the handful of special actions below.
//
// Pure data and small lookups; no widgets. Texts are exactly what the user
// sees: trailing blanks and irregular spellings are deliberate.

#include "SessionSettings.h"
#include "VnSNMPVarDef.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Captions from the top-level menu down to the node; unused places are null.
// The deepest node of the menu is four levels down.
using VnMenuPath = std::array<const char*, 4>;

enum class VnMenuAction : uint8_t {
    Menu,             // a top-level menu or a submenu without a handler of its own
    RmonGate,         // the "RMON" menu: runs the RMON gating each time it opens
    NoHandler,        // an item that only exists in the tree
    Editor,           // E: one var list as a column of editors
    ListView,         // L: one table var list in a list view with a row editor
    Pages,            // P: a tab control of editor and list-view pages
    Viewer,           // V: starts the external MIB table viewer with `viewerSwitch`
    Dialog,           // D: opens the feature dialog `dialog` modally
    TitleThenDialog,  // stores `storedTitle` as the current title, then opens `dialog` (own caption)
    StpControl,       // blocking read of the list into the remembered STP version, then opens `dialog`
    DeviceCommand,    // confirmation, then a blocking SET of value 3 to the list's one variable
    Help,             // opens the help file
    About,            // opens a new, non-modal about box
};

enum class VnCaptionRule : uint8_t {
    None,        // no window caption of the catalogue's making
    Title,       // title + " : " + address
    TitleColon,  // title + ": " + address
    NoAddress,   // title alone
    Prefix,      // prefix (ends in its own separator, if any) + address
    Own,         // the dialog composes its own caption
};

enum class VnDeviceCommandId : uint8_t { None, SaveChanges, Reboot };

// The windows a menu item opens besides the configuration window, one tag per
// window class and named after it. The main window resolves each tag to its
// class at compile time (mainwindow/CatalogueWindows): a tag without a class
// does not build.
enum class VnDialog : uint8_t {
    None,
    TEquipmentBasicInfoForm,
    TTrafficSegmentationForm,
    TEthernetMaskInformationForm,
    TEthernetInformationRuleForm,
    TUserDefinedInformationRuleForm,
    TSummerTimeForm,
    TLoginMethodListForm,
    TEnableMethodForm,
    TServerInformationForm,
    TfrmACCServerCtrl,
    TIPMaskInformationForm,
    TIPRuleForm,
    TMSInformationForm,
    TSTP_Info,
    TfrmConfigSNMP,
};
inline constexpr int kDialogCount = static_cast<int>(VnDialog::TfrmConfigSNMP) + 1;

// A rule of a window's own about its editor rows, checked by the page before
// the common checks; the window that builds the pages attaches it.
enum class VnRowRuleId : uint8_t {
    None,
    LimitedMulticast,  // the limited multicast rows go together (mainwindow/LimitedMulticastRule)
};

// Page kinds of a var list: what the panel shows it as.
enum class VnPageKind : uint8_t { Editor, ListView };

// One var list an item builds: the descriptor table with the kind and key
// count given to the var list constructor, and the per-panel settings. The
// catalogue writes it with designated initialisers; what it leaves out keeps
// the defaults below (no row status, no pickers, no input format).
struct VnMenuVarList {
    // A descriptor table of mibtables; its root and record count are the
    // descriptor catalogue's (VnMenu::Root, VnMenu::Descriptors).
    const VnSNMPVarDef* table = nullptr;
    VnKind kind = VnKind::SVT_SV;
    int8_t keyCount = 0;
    // Set by the window that shows the list, or by Page for a page window.
    VnPageKind page = VnPageKind::Editor;
    const char* pageCaption = nullptr;  // tab caption of a page window's page, else null
    // Row status of a list view: the RowStatus variable and the labels written
    // to add and to delete a row; -1 and null labels when the list has none.
    int8_t rowStatus = -1;
    const char* addLabel = nullptr;
    const char* deleteLabel = nullptr;
    // Octet-string port lists edited with the port picker; -1 fills the rest.
    std::array<int8_t, 3> pickers = {-1, -1, -1};
    // One variable whose editor gets an input constraint spec; -1 for none.
    int8_t formatVar = -1;
    const char* format = nullptr;
    bool noEdit = false;  // list view without "Edit": rows are only added or deleted

    constexpr VnMenuVarList Rows(int index, const char* add, const char* remove) const
    {
        VnMenuVarList copy = *this;
        copy.rowStatus = static_cast<int8_t>(index);
        copy.addLabel = add;
        copy.deleteLabel = remove;
        return copy;
    }
    constexpr VnMenuVarList Picker(int a, int b = -1, int c = -1) const
    {
        VnMenuVarList copy = *this;
        copy.pickers = {static_cast<int8_t>(a), static_cast<int8_t>(b), static_cast<int8_t>(c)};
        return copy;
    }
    constexpr VnMenuVarList Format(int var, const char* spec) const
    {
        VnMenuVarList copy = *this;
        copy.formatVar = static_cast<int8_t>(var);
        copy.format = spec;
        return copy;
    }
    constexpr VnMenuVarList NoEdit() const
    {
        VnMenuVarList copy = *this;
        copy.noEdit = true;
        return copy;
    }
    constexpr VnMenuVarList Page(VnPageKind kind, const char* caption) const
    {
        VnMenuVarList copy = *this;
        copy.page = kind;
        copy.pageCaption = caption;
        return copy;
    }
};

// One node of the menu tree.
//
// A window item is built as: store `storedTitle` (when set) as the main
// window's current title, create the configuration window, caption it by
// `captionRule`, add the var lists (one editor or list-view page, or the pages
// in order), then apply the extras in this order: pickers and input formats,
// the row rule, width growth, height, no edit; show it modally.
struct VnMenuEntry {
    VnMenuPath path;
    bool hidden;          // the item's own mark; see IsShown for the tree's
    const char* handler;  // event handler name, null for nodes without one
    VnMenuAction action;
    VnCaptionRule captionRule;
    const char* caption;      // the title or prefix of the caption rule
    const char* storedTitle;  // stored as the current title before opening, or null
    uint8_t listCount;
    std::array<VnMenuVarList, 4> lists;
    int16_t height;            // window height after building, 0 to keep
    int16_t widthGrow;         // pixels added to the width after building
    VnRowRuleId rowRule;       // the rule the editor of every page checks
    bool ifxV2c;               // an SNMPv1 request of this window goes out as SNMPv2c
    bool counter64Question;    // on SNMPv1, offers to switch the session to SNMPv2c
    bool emsModeOnly;          // visible only in EMS mode
    bool versionPrompt;        // after the dialog, the prompt when the version changed
    const char* viewerSwitch;  // V: "/T" + executable + "_" + table
    VnDialog dialog;           // the window class opened (D, StpControl, TitleThenDialog)
    VnDeviceCommandId command;

    constexpr VnMenuEntry Hidden() const
    {
        VnMenuEntry copy = *this;
        copy.hidden = true;
        return copy;
    }
    constexpr VnMenuEntry Height(int pixels) const
    {
        VnMenuEntry copy = *this;
        copy.height = static_cast<int16_t>(pixels);
        return copy;
    }
    constexpr VnMenuEntry WidthGrow(int pixels) const
    {
        VnMenuEntry copy = *this;
        copy.widthGrow = static_cast<int16_t>(pixels);
        return copy;
    }
    constexpr VnMenuEntry RowRule(VnRowRuleId rule) const
    {
        VnMenuEntry copy = *this;
        copy.rowRule = rule;
        return copy;
    }
    constexpr VnMenuEntry IfxV2c() const
    {
        VnMenuEntry copy = *this;
        copy.ifxV2c = true;
        return copy;
    }
    constexpr VnMenuEntry Counter64Question() const
    {
        VnMenuEntry copy = *this;
        copy.counter64Question = true;
        return copy;
    }
    constexpr VnMenuEntry EmsModeOnly() const
    {
        VnMenuEntry copy = *this;
        copy.emsModeOnly = true;
        return copy;
    }
    constexpr VnMenuEntry VersionPrompt() const
    {
        VnMenuEntry copy = *this;
        copy.versionPrompt = true;
        return copy;
    }
};

// The RMON gating: one blocking read of the RMON state, then the items of the
// "RMON" menu are enabled by the label read. Any other label changes nothing.
struct VnRmonGate {
    const VnSNMPVarDef* table;  // the one-variable scalar group read (kind 0, no keys)
    const char* disabledLabel;
    const char* enabledLabel;
    VnMenuPath stateItem;                  // enabled in both states
    std::array<VnMenuPath, 3> gatedItems;  // enabled only in the enabled state
};

namespace VnMenu {

// Every node of the menu tree, depth first in menu order.
std::span<const VnMenuEntry> Entries();

// The menu groups under "SNMP V3" that are enabled only when the window is
// built for an SNMPv3 session (disabled, still visible, otherwise).
std::span<const VnMenuPath> SnmpV3Groups();

const VnRmonGate& RmonGate();

// The OID root of a list's table as the descriptor catalogue declares it;
// null for a table the catalogue lacks.
const char* Root(const VnMenuVarList& list);
// The number of records of a list's table.
int Descriptors(const VnMenuVarList& list);

// Number of captions in a path.
int Depth(const VnMenuPath& path);
// Captions joined by " > ".
std::string PathText(const VnMenuPath& path);

// The items that other windows open by themselves (the front panel's port
// views), named by type rather than by their handler's text.
enum class Item {
    PortControl,  // Layer2 Management > Port Management > Port Control Table
    IfCounters,   // Basic Configuration > MIB II > IF Counters (a viewer)
};
// The catalogue's entry of `item`; every item has one.
const VnMenuEntry& Find(Item item);

// Node lookups; null when there is none.
const VnMenuEntry* FindByHandler(std::string_view handler);
const VnMenuEntry* FindByPath(const VnMenuPath& path);
const VnMenuEntry* Parent(const VnMenuEntry& entry);

// A menu node: a top-level menu or a submenu.
bool IsMenu(const VnMenuEntry& entry);
// Visible in the menu: neither the node nor any node above it is hidden.
bool IsShown(const VnMenuEntry& entry);
// An item that opens a configuration window of its own (E, L or P).
bool OpensConfigWindow(const VnMenuEntry& entry);

// The window caption by the entry's caption rule for a device address; empty
// for the rules None and Own.
std::string Caption(const VnMenuEntry& entry, std::string_view address);

// The executable part of a viewer switch: between "/T" and the first "_".
std::string_view ViewerExecutable(std::string_view viewerSwitch);

// What is added to the error of a read that an SNMPv1 session sent as
// SNMPv2c (the ifxV2c windows) when the switch did not answer it: a switch
// that speaks SNMPv1 only never will.
inline constexpr char kNeedsSnmpV2cText[] = "This table needs SNMPv2c, and the switch did not answer SNMPv2c.";
// Whether a read of `entry`'s window goes out as SNMPv2c: its 64-bit
// counters need it when the session speaks SNMPv1.
constexpr bool ReadsAsSnmpV2c(const VnMenuEntry& entry, VnSnmpVersion sessionVersion)
{
    return entry.ifxV2c && sessionVersion == VnSnmpVersion::V1;
}
// The error of a read: for one sent as SNMPv2c on an SNMPv1 session, a
// time-out's text with the note; any other error as it is.
std::string SnmpV2cReadError(bool sentAsV2c, int32_t code, const std::string& message);

// Said when the Counter64 question was answered OK but the switch did not
// answer a trial SNMPv2c request: the session stays on SNMPv1.
inline constexpr char kStaysOnSnmpV1Text[] =
    "The switch did not answer SNMPv2c: the session stays on SNMPv1.\n"
    "Counter64 columns cannot be read over SNMPv1.";

}  // namespace VnMenu
