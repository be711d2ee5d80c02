#pragma once
// The differences between two snapshots, window by window: values that
// changed, table rows only one side has, variables only one side has, and
// pages that one side could not read. Plain data in, plain data out.
//
// Variables are matched by window (menu captions), page and OID with its
// instance; rows by their instance part. Where a page could not be read on a
// side, only the variables both sides hold are compared for it: what the
// failing side lacks is not reported as missing. Only configuration
// variables (IsConfiguration) are compared: state such as counters and the
// device's up-time (IsClockVariable) is never a difference.

#include "SnapshotFile.h"

#include <string>
#include <vector>

namespace snapshot {

enum class DiffKind {
    Changed,         // both sides hold the variable, with different values
    RowOnlyInFirst,  // the first side has this table row, the second has not
    RowOnlyInSecond,
    VariableOnlyInFirst,  // the row is on both sides, this variable only on the first
    VariableOnlyInSecond,
    PageError,  // a side could not read this page, or both failed differently
};

struct Difference {
    DiffKind kind = DiffKind::Changed;
    std::vector<std::string> menu;
    std::string window;  // caption on the second side when it has the page, else on the first
    int page = 1;
    std::string tab;
    std::vector<std::string> keys;
    std::string instance;
    // For a variable: its label, OID with instance, type and access; empty for
    // rows and page errors.
    std::string label;
    std::string oid;
    std::string type;
    std::string access;
    // The value on each side. A row: the number of its variables on the side
    // that has it. A page error: each side's message, empty where it was read.
    std::string first;
    std::string second;
};

std::vector<Difference> Compare(const Snapshot& first, const Snapshot& second);

// Short texts for lists and reports.
const char* KindText(DiffKind kind);
// "old -> new", "row only in ...", ...
std::string DetailText(const Difference& difference);
// "Port=3, ..." made of the key values; empty for scalars.
std::string RowText(const Difference& difference);

}  // namespace snapshot
