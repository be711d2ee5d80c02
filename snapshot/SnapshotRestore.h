#pragma once
// Putting a snapshot's values back. From the differences between a snapshot
// (the first side) and the device as it is now (the second side), the user
// ticks what to put back; PlanRestore decides which SETs that takes and why
// the rest is not sent, ExecuteRestore sends them and reads back what the
// device then holds. The window shows the plan and asks before executing it;
// the run without a window prints it and sends it only when told to.
//
// What is sent:
// - a changed value of a writable variable, one SET per window page and row;
// - a row the snapshot has and the device lacks: one SET that creates it
//   with the table's creating row status and every writable column the
//   snapshot recorded for it (an RMON table, whose EntryStatus creates a row
//   by createRequest only, first gets a SET of createRequest alone, and the
//   SET of the columns then makes the row valid);
// - a row the device has and the snapshot lacks: one SET of the table's
//   deleting row status.
// Every value is first checked by its type, its option list and the range
// its label states, as typed text is (bindings/TypedText); a value that does
// not pass is named and not sent, and a row with such a column is not
// created. Action objects (ActionObjects.h) and redacted values are never
// sent. "(NULL)" on either side is a missing value, not a change.
//
// Order: rows are created first, tables that other rows refer to before
// those rows; then values are changed (a port's VLAN after the VLAN exists);
// rows are deleted last, the referring rows before the ones they refer to.
// A variable (or row) that several windows show is sent once.

#include "SnapshotCompare.h"
#include "SnapshotTake.h"
#include "VnSNMPVarList.h"

#include <optional>
#include <string>
#include <vector>

namespace snapshot {

enum class RestoreStep {
    PrepareRow,  // createRequest of an RMON row, before its CreateRow
    CreateRow,
    Change,
    DeleteRow
};

struct RestoreValue {
    size_t difference = 0;  // index into the comparison
    int entry = 0;          // index into the window page's var list
    std::string label;
    std::string oid;      // with the instance
    std::string value;    // the checked value text to be sent
    std::string current;  // the device's value text when compared
};

// One SET request: the values of one row of one window page.
struct RestoreSet {
    RestoreStep step = RestoreStep::Change;
    Target target;
    std::string window;
    std::string tab;
    std::string instance;
    std::vector<std::string> keys;
    std::vector<RestoreValue> values;  // in var-list order
};

enum class SkipKind {
    NothingToSend,  // nothing of the snapshot's to put back there (read-only, page not read, ...)
    Refused,        // the snapshot holds a value that must not be sent
};

struct RestoreSkip {
    size_t difference = 0;
    std::string reason;
    SkipKind kind = SkipKind::NothingToSend;
};

struct RestorePlan {
    std::vector<RestoreSet> sets;
    std::vector<RestoreSkip> skipped;  // ticked, but not sent

    int RefusedCount() const;
};

// `ticked` are indexes into `differences` (any order; duplicates ignored);
// `snapshot` is the first side of the comparison, whose recorded columns
// re-create the rows it has.
RestorePlan PlanRestore(const Snapshot& snapshot, const std::vector<Difference>& differences,
                        const std::vector<size_t>& ticked);

// Every difference a restore of the whole snapshot would tick: changed
// values, rows to create and rows to delete.
std::vector<size_t> Restorable(const std::vector<Difference>& differences);

// How the rows of a table are created and deleted: its row-status column and
// the labels written to it.
struct RowControl {
    int column = -1;  // index into the var list
    std::string createLabel;
    std::string deleteLabel;
    // Not empty: the label sent alone first, which creates the row
    // ("createRequest" of an RMON EntryStatus); createLabel then makes it valid.
    std::string prepareLabel;
};
// A table's row control as its var list shows it: the writable column whose
// option list offers "createAndGo" and "destroy" (or the older "valid" and
// "invalid", with "createRequest" first where it also offers that and
// "underCreation"). Decided from the list alone, so that it serves every table a
// snapshot reads, and so that a window whose Add and Delete name a column
// that is no row status (a read-only state column) never has it written.
std::optional<RowControl> RowControlOfList(const VnSNMPVarList& list);

// Whether the snapshot's value text may be sent to the var-list entry
// `entry` at `oid`: the text to send, or why not (the label named).
struct ValueCheck {
    std::string value;    // accepted: the text to send
    std::string refusal;  // refused: the message

    bool Sends() const { return refusal.empty(); }
};
ValueCheck CheckSnapshotValue(const VnSNMPVar& entry, const std::string& oid, const std::string& text);

// Why the device whose system group is `device` must not be given the
// values of a snapshot of `snapshot`: another sysObjectID, or one side's
// unknown. Empty when it is the same kind of device.
std::string DeviceRefusal(const Header& snapshot, const Header& device);

// One line per value of a SET: "window [tab] row keys: label oid (instance
// i): old -> new", creations and deletions marked.
std::vector<std::string> DescribeSet(const RestoreSet& set);

enum class SetResult {
    Done,             // the device took the SET and reads back what was sent
    Refused,          // the device refused the SET
    ReadBackDiffers,  // it took the SET but reads back something else
    NotConfirmed,     // it took the SET but the values could not be read back
};

struct SetOutcome {
    SetResult result = SetResult::NotConfirmed;
    bool ok = false;  // the device took the SET
    int code = 0;
    std::string message;                 // the device's answer when refused
    std::vector<std::string> readBack;   // per value, what the device holds afterwards
    std::string readBackError;           // why the read-back failed, if it did
    std::vector<std::string> differing;  // labels whose value read back differs from what was sent
};

// Sends each SET of the plan in order (a refused one does not stop the
// others), then reads every value back and compares it with what was sent.
// One outcome per SET.
std::vector<SetOutcome> ExecuteRestore(const RestorePlan& plan);

const char* ResultText(SetResult result);

}  // namespace snapshot
