#pragma once
// What the values read back after a SET that timed out say about it. A
// time-out only says that no answer came: the agent may have taken the SET
// (it was slow, or the answer was lost) or not. Reading the sent variables
// back tells which. Plain functions over value texts, no widgets.
//
// Values are compared as the codec's texts of the typed values (the sent
// value as it went out on the wire, the read value as it came back), so
// "010" typed and 10 read back, or two notations of one MAC address, are
// the same value.
//
// Row creation and removal read back differently from what was written:
// - createAndGo and createAndWait took effect when the row is there (it
//   reads back as active, notInService or notReady);
// - destroy (and the older invalid and delete) took effect when the row is
//   gone; so did every other variable of that SET that is gone with it.
// A variable the agent does not hold otherwise keeps its old value (none).

#include <optional>
#include <string>
#include <vector>

class VnOptionList;

enum class VnReadBackOutcome { Applied, NotApplied, PartlyApplied, Unconfirmed };

// What a sent value does to its row.
enum class VnRowRole { None, Creates, Removes };

struct VnReadBackVar {
    std::string label;
    std::string sent;                 // the text of the value sent
    std::optional<std::string> read;  // the text read back; none: no such instance
    VnRowRole role = VnRowRole::None;
};

struct VnReadBackVerdict {
    VnReadBackOutcome outcome = VnReadBackOutcome::Unconfirmed;
    std::vector<std::string> applied;     // labels that hold the new value
    std::vector<std::string> notApplied;  // labels that hold another value
    std::string text;                     // for the status line; empty before any read-back
};

// The role of a sent value text of a variable with the option list
// `options`: a RowStatus-like list names createAndGo and destroy (or the
// older valid/invalid, add/delete pairs, whose creating value is kept and
// compared as it is; an RMON EntryStatus' createRequest creates, as the row
// then reads underCreation or valid).
VnRowRole RowRoleOf(const VnOptionList* options, const std::string& sentText);

// The verdict over the variables one read-back brought. `answered` false:
// the agent gave no usable answer within the read-back's bound, and nothing
// can be said (Unconfirmed, whatever `vars` hold).
VnReadBackVerdict JudgeReadBack(const std::vector<VnReadBackVar>& vars, bool answered);

// The status texts, one per outcome: the labels are named when some of each.
std::string ReadBackText(VnReadBackOutcome outcome, const std::vector<std::string>& applied,
                         const std::vector<std::string>& notApplied);
