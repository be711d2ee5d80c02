#include "MemberSwitchCheck.h"

#include <algorithm>

std::optional<MemberAddProblem> CheckMemberAdd(const MemberAddFields& f, const std::vector<std::string>& listedIds)
{
    if (std::find(listedIds.begin(), listedIds.end(), f.switchId) != listedIds.end())
        return MemberAddProblem{kMemberDuplicate, MemberField::None, true};
    if (f.switchId.empty()) return MemberAddProblem{kMemberIdNeeded, MemberField::SwitchId, false};
    if (f.candidateId.empty()) return MemberAddProblem{kMemberCandidateNeeded, MemberField::CandidateId, false};
    if (f.rowStatus != "createAndGo") return MemberAddProblem{kMemberRowStateCreate, MemberField::RowStatus, false};
    return std::nullopt;
}
