/*
 * Judges a SET that timed out from the values read back afterwards. RowRoleOf classifies each sent
 * value by its variable's option list. The caller fills a VnReadBackVar with the sent and read
 * texts for each variable. JudgeReadBack sorts the labels into applied and not applied, picks an
 * outcome and phrases it through ReadBackText.
 */
#include "SetReadBack.h"

#include "VnOptionList.h"

#include <algorithm>

namespace {

std::string Joined(const std::vector<std::string>& labels)
{
    std::string text;
    for (const std::string& label : labels) {
        if (!text.empty()) text += ", ";
        text += label;
    }
    return text;
}

bool HasLabel(const VnOptionList& options, const char* label)
{
    for (int i = 0; i < options.Count(); ++i)
        if (options.GetEntry(i).label == label) return true;
    return false;
}

}  // namespace

VnRowRole RowRoleOf(const VnOptionList* options, const std::string& sentText)
{
    // Only integer-valued option lists carry row roles. Null options and other kinds give None.
    if (!options || options->GetKind() != VnOptionList::IntegerValues) return VnRowRole::None;
    if (HasLabel(*options, "createAndGo") && HasLabel(*options, "destroy")) {
        if (sentText == "createAndGo" || sentText == "createAndWait") return VnRowRole::Creates;
        if (sentText == "destroy") return VnRowRole::Removes;
        // Other values of a RowStatus-like list, such as active or notInService, have no role and
        // are compared as text.
        return VnRowRole::None;
    }
    // The older styles keep their creating value: it is compared as it is.
    // An RMON EntryStatus' createRequest leaves a row underCreation (valid
    // once filled): a row that is there took it.
    if (HasLabel(*options, "valid") && HasLabel(*options, "invalid")) {
        if (sentText == "invalid") return VnRowRole::Removes;
        // createRequest creates a row only when the list itself names it.
        if (sentText == "createRequest" && HasLabel(*options, "createRequest")) return VnRowRole::Creates;
    }
    // In the add/delete style only delete has a role, so add is compared as text.
    if (HasLabel(*options, "add") && HasLabel(*options, "delete") && sentText == "delete") return VnRowRole::Removes;
    return VnRowRole::None;
}

std::string ReadBackText(VnReadBackOutcome outcome, const std::vector<std::string>& applied,
                         const std::vector<std::string>& notApplied)
{
    switch (outcome) {
    case VnReadBackOutcome::Applied: return "timed out, but the switch holds the new values (read back)";
    case VnReadBackOutcome::NotApplied:
        return "timed out; the switch holds the old values (read back): " + Joined(notApplied);
    case VnReadBackOutcome::PartlyApplied:
        return "timed out; the switch holds some of each (read back): new values of " + Joined(applied) +
               ", old values of " + Joined(notApplied);
    case VnReadBackOutcome::Unconfirmed: break;
    }
    return "timed out; whether the switch holds the new values could not be confirmed";
}

VnReadBackVerdict JudgeReadBack(const std::vector<VnReadBackVar>& vars, bool answered)
{
    VnReadBackVerdict verdict;
    // Without an answer or any variable, the verdict is Unconfirmed and both label lists stay
    // empty.
    if (!answered || vars.empty()) {
        verdict.text = ReadBackText(VnReadBackOutcome::Unconfirmed, {}, {});
        return verdict;
    }
    // A removal that took effect takes the row's other variables with it.
    const bool removed = std::any_of(vars.begin(), vars.end(),
                                     [](const VnReadBackVar& v) { return v.role == VnRowRole::Removes && !v.read; });
    for (const VnReadBackVar& v : vars) {
        bool holdsNew = false;
        switch (v.role) {
        case VnRowRole::Creates: holdsNew = v.read.has_value(); break;
        case VnRowRole::Removes: holdsNew = !v.read; break;
        // A plain variable that reads back counts as applied when its text equals the sent text.
        // One that is gone counts only if a removal in the same SET took effect: destroy sent with
        // a column, both gone, puts both labels in applied.
        case VnRowRole::None: holdsNew = v.read ? *v.read == v.sent : removed; break;
        }
        (holdsNew ? verdict.applied : verdict.notApplied).push_back(v.label);
    }
    // Applied when nothing is left unapplied, and NotApplied when nothing was applied. Any mix
    // gives PartlyApplied.
    verdict.outcome = verdict.notApplied.empty() ? VnReadBackOutcome::Applied
                      : verdict.applied.empty()  ? VnReadBackOutcome::NotApplied
                                                 : VnReadBackOutcome::PartlyApplied;
    verdict.text = ReadBackText(verdict.outcome, verdict.applied, verdict.notApplied);
    return verdict;
}
