#pragma once
// The checks of the member-switch add dialog, as a plain function of its
// field texts and the IDs the member table lists.

#include <optional>
#include <string>
#include <vector>

inline constexpr char kMemberDuplicate[] =
    "There is already a record with the same Member Siwitch ID. Please modified it.";
inline constexpr char kMemberIdNeeded[] = "Member Siwitch ID is needed.";
inline constexpr char kMemberCandidateNeeded[] = "Member Candidate ID is needed.";
inline constexpr char kMemberRowStateCreate[] = "Member Row State must be createAndGo.";
inline constexpr char kMemberChooseFirst[] = "Choose the item first.";
inline constexpr char kMemberIdRange[] = "Member Siwitch ID must be a number from 1 to 32.";

// A member switch ID: a decimal number from 1 to 32 (it addresses the row).
bool IsMemberId(const std::string& text);

struct MemberAddFields {
    std::string switchId;     // MSIDEdit
    std::string candidateId;  // KeyIDEdit
    std::string rowStatus;    // Row_Status's text; empty without selection
};

// Which field the user is sent back to with the message.
enum class MemberField { None, SwitchId, CandidateId, RowStatus };

struct MemberAddProblem {
    std::string message;
    MemberField focus = MemberField::None;
    bool warning = false;  // the duplicate is a warning box
};

// The first problem of a new member (checked in this order: duplicate ID,
// empty ID, empty candidate ID, row status not "createAndGo"), or none.
std::optional<MemberAddProblem> CheckMemberAdd(const MemberAddFields& fields,
                                               const std::vector<std::string>& listedIds);
