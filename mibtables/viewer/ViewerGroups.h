#pragma once
// The viewer catalogue: every "/T" switch the module passes to a MIB viewer,
// the window it opens and the pages of that window. A page is one descriptor
// table with the kind and key count its var list is built with: scalars
// become editor pages, tables list pages. A window of one page shows it
// alone; a window of several pages shows them on tabs.

#include "VnSNMPVarDef.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VnView {

struct ViewerPage {
    const char* caption;        // tab caption (also names the page when alone)
    const char* root;           // OID of the group or table entry the page shows
    const VnSNMPVarDef* table;  // its descriptor table
    VnKind kind;                // of the var list
    int32_t keyCount;
    // Entry of the RowStatus column through which rows are created
    // ("createAndGo") and destroyed ("destroy"), or -1 for none.
    int32_t rowStatus;
};

struct ViewerGroup {
    const char* viewerSwitch;  // "/TMIB_IFTable"
    const char* title;         // the window's caption before " : " + address
    const ViewerPage* pages;   // ended by a page whose caption is null
};

// Every group, in the order of the viewer switch table; the array ends with a
// group whose switch is null.
extern const ViewerGroup kViewerGroups[];

// The executables of the viewers, in the order of the catalogue.
inline constexpr const char* kViewerExecutables[] = {"MIB",  "IFMib", "EthernetLike", "Bridge",
                                                     "VLan", "Rmon",  "Layer3"};

// The number of groups and of a group's pages.
int ViewerGroupCount();
int PageCount(const ViewerGroup& group);

// The group of a switch (exact, case-sensitive), or null.
const ViewerGroup* FindViewerGroup(std::string_view viewerSwitch);

// The executable a switch belongs to: the text between "/T" and the first
// "_" ("" when the switch does not start with "/T" or has no "_").
std::string ExecutableOfSwitch(std::string_view viewerSwitch);

}  // namespace VnView
