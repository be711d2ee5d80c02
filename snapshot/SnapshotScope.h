#pragma once
// What a snapshot reads besides the menu's configuration windows, and what it
// leaves out on purpose.
//
// Besides every page of every configuration window, a snapshot reads the
// pages of the MIB viewer groups (the standard MIBs: system group,
// interfaces, bridge and VLANs, RMON, ...) and then every descriptor table of
// the module (those of the feature dialogs and the special windows among
// them) that reads a column no earlier page has read. It leaves out the
// action objects (ActionObjects.h): writing one starts something (a save, a
// restart, a file transfer, a test) instead of setting a value, so a backup
// must never replay it.
//
// Plain data; no SNMP, no widgets.

#include "VnSNMPVarDef.h"

#include <cstdint>

namespace snapshot {

// Where a read outside the menu comes from; its records are filed under
// menu {kViewerMenu, <viewer window title>} or {kTablesMenu, <table name>}.
enum class TableSource { Viewer, Descriptor };

inline constexpr char kViewerMenu[] = "MIB Viewer";
inline constexpr char kTablesMenu[] = "Descriptor Tables";

// A descriptor table read outside the menu's configuration windows: one page
// of a viewer window, or one table of the module's descriptor catalogue.
struct TableRead {
    TableSource source = TableSource::Descriptor;
    const char* name = nullptr;  // the viewer window's title, or the table's array name
    const char* tab = nullptr;   // the viewer page's caption; null for a descriptor table
    int page = 1;                // page of the viewer window, from 1
    const VnSNMPVarDef* table = nullptr;
    VnKind kind = VnKind::SVT_SV;
    int keyCount = 0;
};

}  // namespace snapshot
