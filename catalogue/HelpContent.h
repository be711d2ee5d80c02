#pragma once
// The module's own help, as HTML for a text browser: a short guide to using
// the module, and a reference made from the menu catalogue, so that it always
// lists what this build's menu opens. No widgets.

#include "MenuCatalogue.h"

#include <span>
#include <string>

// Start-up, the front panel and its colours, reading and writing in a
// configuration window, ticks and "Set Checked", the list tools, the menu
// search.
std::string HelpGuideHtml();

// Every menu item the menu shows (EmsMode decides "SNMP Configure"), menu by
// menu: what it opens (window title, or program, dialog or command), its
// pages (a MIB viewer's pages too), and for each variable behind it (each
// column of a viewer's page) its label, object identifier, type and access;
// then the Tools menu.
std::string HelpReferenceHtml(bool emsMode);

// The whole help document: contents, guide, reference.
std::string HelpHtml(bool emsMode);

// The anchor of an item's section in the reference.
std::string HelpAnchorOf(const VnMenuEntry& entry);

// How the reference names a variable's access: "read-write", "read-only",
// "write-only", "index" (a key column) or "not accessible".
std::string HelpAccessText(const VnSNMPVarDef& variable);

// The items of the module's own "Tools" menu, which the catalogue does not
// hold: caption as the menu shows it, shortcut (empty: none), what it does.
struct HelpToolsItem {
    const char* caption;
    const char* shortcut;
    const char* description;
};
std::span<const HelpToolsItem> HelpToolsItems();

// The reference's section of the Tools menu (anchor "tools").
std::string ToolsReferenceHtml();
