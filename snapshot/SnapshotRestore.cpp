#include "SnapshotRestore.h"

#include "MenuCatalogue.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnSNMPRequest.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace snapshot {

namespace {

// The var list that addresses one row of a page: the page's own list for a
// group of scalars, else its columns with the row's instance appended.
VnSNMPVarList RowList(const RestoreSet& set)
{
    VnSNMPVarList list = VarListOf(set.target);
    if (list.kind != VnKind::SVT_SV) {
        list.kind = VnKind::MVT_SV;
        list.keyCount = 0;
    }
    return list;
}

void PointAtRow(VnSNMPRequest& request, const RestoreSet& set)
{
    PrepareRequest(request, set.target);
    request.varList = RowList(set);
    if (request.varList.kind == VnKind::MVT_SV) request.varList.instanceSuffix = set.instance;
}

std::string SkipReason(DiffKind kind)
{
    switch (kind) {
    case DiffKind::RowOnlyInFirst: return "row creation: left to the user";
    case DiffKind::RowOnlyInSecond: return "row deletion: left to the user";
    case DiffKind::VariableOnlyInFirst: return "the device has no such instance: not sent";
    case DiffKind::VariableOnlyInSecond: return "not in the snapshot: nothing to put back";
    case DiffKind::PageError: return "page not read: nothing to put back";
    case DiffKind::Changed: break;
    }
    return {};
}

}  // namespace

RestorePlan PlanRestore(const std::vector<Difference>& differences, const std::vector<size_t>& ticked)
{
    RestorePlan plan;
    std::vector<size_t> order(ticked);
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());

    std::map<std::tuple<const VnMenuEntry*, int, std::string>, size_t> setOf;
    std::map<std::string, std::string> sentThrough;  // OID -> window that sends it
    for (const size_t index : order) {
        if (index >= differences.size()) continue;
        const Difference& d = differences[index];
        const auto skip = [&](const std::string& reason) { plan.skipped.push_back({index, reason}); };
        if (d.kind != DiffKind::Changed) {
            skip(SkipReason(d.kind));
            continue;
        }
        const VnMenuEntry* entry = FindWindow(d.menu);
        if (!entry || d.page < 1 || d.page > entry->listCount) {
            skip("not a window of this program's menu: not sent");
            continue;
        }
        const Target target{entry, d.page - 1};
        const VnSNMPVarList list = VarListOf(target);
        const std::string column = d.oid.size() > d.instance.size() + 1
                                       ? d.oid.substr(0, d.oid.size() - d.instance.size() - 1)
                                       : std::string();
        int at = -1;
        for (int i = 0; i < list.Count() && at < 0; ++i)
            if (list.Entry(i).oid == column) at = i;
        if (at < 0 || (list.kind == VnKind::SVT_SV && d.instance != "0")) {
            skip("not a variable of this window: not sent");
            continue;
        }
        if (!list.Entry(at).Has(VnFlag::Write)) {
            skip("read-only: not sent");
            continue;
        }
        if (IsNoValueText(d.first)) {
            skip("no value in the snapshot: not sent");
            continue;
        }
        if (const auto sent = sentThrough.find(d.oid); sent != sentThrough.end()) {
            skip("already sent through " + sent->second);
            continue;
        }
        sentThrough.emplace(d.oid, d.window);

        const auto key = std::make_tuple(entry, target.list, d.instance);
        auto it = setOf.find(key);
        if (it == setOf.end()) {
            RestoreSet set;
            set.target = target;
            set.window = d.window;
            set.tab = d.tab;
            set.instance = d.instance;
            set.keys = d.keys;
            plan.sets.push_back(std::move(set));
            it = setOf.emplace(key, plan.sets.size() - 1).first;
        }
        plan.sets[it->second].values.push_back({index, at, d.label, d.oid, d.first, d.second});
    }
    // Windows in menu order, then pages, rows as the comparison met them.
    const auto position = [](const Target& t) { return std::make_pair(t.entry - VnMenu::Entries().data(), t.list); };
    std::stable_sort(plan.sets.begin(), plan.sets.end(),
                     [&](const RestoreSet& x, const RestoreSet& y) { return position(x.target) < position(y.target); });
    for (RestoreSet& set : plan.sets)
        std::stable_sort(set.values.begin(), set.values.end(),
                         [](const RestoreValue& x, const RestoreValue& y) { return x.entry < y.entry; });
    return plan;
}

std::vector<std::string> DescribeSet(const RestoreSet& set)
{
    std::string where = set.window;
    if (!set.tab.empty()) where += " [" + set.tab + "]";
    std::string row;
    for (const std::string& key : set.keys) row += (row.empty() ? "" : ", ") + key;
    if (!row.empty()) where += " row " + row;
    std::vector<std::string> lines;
    for (const RestoreValue& v : set.values)
        lines.push_back(where + ": " + v.label + " (" + v.oid + ") = " + v.value + "   [now " + v.current + "]");
    return lines;
}

std::vector<SetOutcome> ExecuteRestore(const RestorePlan& plan)
{
    std::vector<SetOutcome> outcomes(plan.sets.size());
    for (size_t s = 0; s < plan.sets.size(); ++s) {
        const RestoreSet& set = plan.sets[s];
        SetOutcome& outcome = outcomes[s];
        std::string indexList;
        std::vector<std::string> values;
        for (const RestoreValue& v : set.values) {
            indexList += (indexList.empty() ? "" : ",") + std::to_string(v.entry);
            values.push_back(v.value);
        }
        try {
            VnSNMPRequest request;
            PointAtRow(request, set);
            request.SetValues(false, indexList, &values);
            outcome.ok = true;
        } catch (const VnException& error) {
            outcome.message = error.Message();
            outcome.code = error.Code();
        }
    }
    // What the device holds now, refused SETs included.
    for (size_t s = 0; s < plan.sets.size(); ++s) {
        const RestoreSet& set = plan.sets[s];
        SetOutcome& outcome = outcomes[s];
        try {
            VnSNMPRequest request;
            PointAtRow(request, set);
            std::vector<bool> wanted(static_cast<size_t>(request.varList.Count()), false);
            for (const RestoreValue& v : set.values) wanted[static_cast<size_t>(v.entry)] = true;
            for (int i = 0; i < request.varList.Count(); ++i)
                if (!wanted[static_cast<size_t>(i)]) request.varList.Entry(i).flags |= VnFlag::Excluded;
            request.Fetch(true);
            for (const RestoreValue& v : set.values)
                outcome.readBack.push_back(request.varList.IsFetched(v.entry) ? request.varList.Entry(v.entry).value
                                                                              : std::string("(not readable)"));
        } catch (const VnException& error) {
            outcome.readBackError = error.Message();
        }
    }
    return outcomes;
}

}  // namespace snapshot
