#pragma once
// Putting a snapshot's values back. From the differences between a snapshot
// (the first side) and the device as it is now (the second side), the user
// ticks what to put back; PlanRestore decides which SETs that takes and why
// the rest is not sent, ExecuteRestore sends them and reads back what the
// device then holds. The window shows the plan and asks before executing it.
//
// Only writable variables of rows that exist on the device are sent, one SET
// per window page and row, windows in menu order. Creating and deleting rows
// is left to the user. A variable that several windows show is sent once.

#include "SnapshotCompare.h"
#include "SnapshotTake.h"

#include <string>
#include <vector>

namespace snapshot {

struct RestoreValue {
    size_t difference = 0;  // index into the comparison
    int entry = 0;          // index into the window page's var list
    std::string label;
    std::string oid;      // with the instance
    std::string value;    // the snapshot's value text, to be sent
    std::string current;  // the device's value text when compared
};

// One SET request: the values of one row of one window page.
struct RestoreSet {
    Target target;
    std::string window;
    std::string tab;
    std::string instance;
    std::vector<std::string> keys;
    std::vector<RestoreValue> values;  // in var-list order
};

struct RestoreSkip {
    size_t difference = 0;
    std::string reason;
};

struct RestorePlan {
    std::vector<RestoreSet> sets;
    std::vector<RestoreSkip> skipped;  // ticked, but not sent
};

// `ticked` are indexes into `differences` (any order; duplicates ignored).
RestorePlan PlanRestore(const std::vector<Difference>& differences, const std::vector<size_t>& ticked);

// One line per value of a SET: "window [tab] row: label (oid) = value".
std::vector<std::string> DescribeSet(const RestoreSet& set);

struct SetOutcome {
    bool ok = false;
    int code = 0;
    std::string message;                // the device's answer when refused
    std::vector<std::string> readBack;  // per value, what the device holds afterwards
    std::string readBackError;          // why the read-back failed, if it did
};

// Sends each SET of the plan in order (a refused one does not stop the
// others), then reads every value back. One outcome per SET.
std::vector<SetOutcome> ExecuteRestore(const RestorePlan& plan);

}  // namespace snapshot
