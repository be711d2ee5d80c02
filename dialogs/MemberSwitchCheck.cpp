/*
 * Checks the member-switch add dialog's texts: IsMemberId tests the ID's form and range, and
 * CheckMemberAdd runs its checks in a fixed order and returns the first problem, with the field to
 * focus.
 */
#include "MemberSwitchCheck.h"

#include <algorithm>

bool IsMemberId(const std::string& text)
{
    // Two digits at most, each checked as a digit, keep std::stoi from seeing signs, spaces or
    // overflow; "07" passes as 7, while "0" and "33" fail the range.
    if (text.empty() || text.size() > 2) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const int id = std::stoi(text);
    return id >= 1 && id <= 32;
}

std::optional<MemberAddProblem> CheckMemberAdd(const MemberAddFields& f, const std::vector<std::string>& listedIds)
{
    // The duplicate test comes first and is the only one flagged as a warning.
    if (std::find(listedIds.begin(), listedIds.end(), f.switchId) != listedIds.end())
        return MemberAddProblem{kMemberDuplicate, MemberField::None, true};
    if (f.switchId.empty()) return MemberAddProblem{kMemberIdNeeded, MemberField::SwitchId, false};
    if (!IsMemberId(f.switchId)) return MemberAddProblem{kMemberIdRange, MemberField::SwitchId, false};
    if (f.candidateId.empty()) return MemberAddProblem{kMemberCandidateNeeded, MemberField::CandidateId, false};
    if (f.rowStatus != "createAndGo") return MemberAddProblem{kMemberRowStateCreate, MemberField::RowStatus, false};
    return std::nullopt;
}
