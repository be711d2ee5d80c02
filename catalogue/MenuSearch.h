#pragma once
// Finding a menu item by what the user remembers of it: words of its caption
// or of its menu path, of the title of the window it opens and of its pages,
// or the label or the object identifier of a variable behind it.
//
// Plain data in, ranked matches out; no widgets. The search window
// (MenuSearchWindow) shows the matches and opens the chosen item.

#include "MenuCatalogue.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where a word of the query was found, best first.
enum class VnMenuMatchField : uint8_t {
    Caption,        // the item's own caption
    Path,           // a menu above the item
    Window,         // the title of the window it opens, or a page's caption
    VariableLabel,  // the label of a variable the window shows
    VariableOid,    // a variable's object identifier
};

struct VnMenuMatch {
    const VnMenuEntry* entry = nullptr;
    // The weakest of the fields the query's words were found in (each word
    // counting its best field): the results are ranked by it first.
    VnMenuMatchField field = VnMenuMatchField::Caption;
    int score = 0;  // higher is better, among matches of the same field
    // The variable that matched, when the best field of some word was one
    // (its label and OID); null otherwise.
    const VnSNMPVarDef* variable = nullptr;
};

// An item the search may offer: a menu item (not a menu) with an action,
// shown in the menu tree (neither it nor a menu above it is hidden), and not
// an EmsMode-only item outside EmsMode.
bool IsSearchable(const VnMenuEntry& entry, bool emsMode);

// The items among `entries` that `IsSearchable` admits and that match every
// word of `query` (words are separated by blanks; case is ignored; a word
// matches a text that contains it, and an object identifier when one of the
// two is the other or begins it at a sub-identifier boundary, a leading dot
// ignored). Ranked first by field: matches whose every word is in the
// caption, then those that need the menus, the window, a variable's label,
// a variable's OID. Within a field by score: each word scores the best field
// it matches (VnMenuMatchField, best first), a caption that begins with the
// query scores more, and each word of the caption that the query does not
// name scores less; ties in menu order. An empty query matches nothing.
// A MIB viewer's item is found by the labels and OIDs of its pages' columns.
std::vector<VnMenuMatch> SearchMenu(std::string_view query, std::span<const VnMenuEntry> entries, bool emsMode);

// The same over the whole catalogue.
std::vector<VnMenuMatch> SearchMenu(std::string_view query, bool emsMode);

// The variables behind an item: those of its var lists that take part in a
// request or the display (excluded ones are not), in list order; for a MIB
// viewer's item, those of the viewer's pages.
std::vector<const VnSNMPVarDef*> VariablesOf(const VnMenuEntry& entry);
