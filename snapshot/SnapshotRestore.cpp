/*
 * Turns the differences a user ticked into a restore plan and carries it out. A Planner takes each
 * ticked difference in ascending index order and either records why it is skipped or adds values
 * to a RestoreSet. There is one set per row, per page and per step, and Finish then orders the
 * sets so that rows others refer to exist before they are named and go only after.
 * CheckSnapshotValue decides whether a recorded text may be sent at all, and DeviceRefusal checks
 * that snapshot and device are the same kind. ExecuteRestore sends every set first, then reads
 * every set back and judges what the device took.
 */
#include "SnapshotRestore.h"

#include "ActionObjects.h"
#include "MenuCatalogue.h"
#include "MibTables.h"
#include "SetReadBack.h"
#include "SnapshotSecrets.h"
#include "TypedText.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnOptionList.h"
#include "VnSNMPRequest.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace snapshot {

namespace {

// Tables whose rows name a row of another table: the other table's row must
// exist first and may only go once nothing names it. A port's VLAN is a
// changed value, and values change after rows are created and before rows
// are deleted, so the VLAN tables need no line here.
struct RowDependency {
    const VnSNMPVarDef* table;      // the rows that refer
    const VnSNMPVarDef* dependsOn;  // the rows they refer to
};

// Each line pairs a rule table with the mask table its rows name; DependencyDepth follows these
// lines, so a rule table counts 1 and a mask table 0.
const std::array<RowDependency, 8> kRowDependencies = {{
    {VnMib::AclEthernetRuleTable, VnMib::AclEthernetMaskTable},
    {VnMib::AclIpRuleTable, VnMib::AclIpMaskTable},
    {VnMib::AclPacketRuleTable, VnMib::AclPacketMaskTable},
    {VnMib::AclIpv6RuleTable, VnMib::AclIpv6MaskTable},
    {VnMib::CpuFilterEthernetRuleTable, VnMib::CpuFilterEthernetMaskTable},
    {VnMib::CpuFilterIpRuleTable, VnMib::CpuFilterIpMaskTable},
    {VnMib::CpuFilterPacketRuleTable, VnMib::CpuFilterPacketMaskTable},
    {VnMib::CpuFilterIpv6RuleTable, VnMib::CpuFilterIpv6MaskTable},
}};

// How many tables a table's rows depend on, through the lines above.
int DependencyDepth(const VnSNMPVarDef* table)
{
    // The lines must form no cycle, or this recursion never ends; a table named by no line has
    // depth 0.
    for (const RowDependency& d : kRowDependencies)
        if (d.table == table) return 1 + DependencyDepth(d.dependsOn);
    return 0;
}

// The descriptor table a page reads: a window page's, or that of a table
// read outside the menu.
const VnSNMPVarDef* TableOf(const Target& target)
{
    // A null entry marks a table read outside the menu, so its descriptor comes from the read;
    // otherwise list selects one page among the window's lists.
    if (!target.entry) return target.read->table;
    return target.entry->lists[static_cast<size_t>(target.list)].table;
}

// Where a target stands in the order of a snapshot: the menu's windows in
// menu order, then the tables read outside the menu in the order they are
// read.
std::pair<ptrdiff_t, int> TakeOrder(const Target& target)
{
    // Windows sort by their position among the menu entries, then page; reads sort after every
    // window. For example, with 40 entries the third read gets (42, 0).
    if (target.entry) return {target.entry - VnMenu::Entries().data(), target.list};
    return {static_cast<ptrdiff_t>(VnMenu::Entries().size()) + (target.read - TableReads().data()), 0};
}

// The page a difference belongs to (a window's page, or a table read outside
// the menu), or none when this program reads no such page: every value, row
// and ordering below is decided from it.
std::optional<Target> TargetOf(const Difference& d)
{
    return FindTarget(d.menu, d.page);
}

// The var list that addresses one row of a page: the page's own list for a
// group of scalars, else its columns with the row's instance appended.
VnSNMPVarList RowList(const RestoreSet& set)
{
    // A table's list becomes MVT_SV with keyCount 0, so it addresses the single row that
    // PointAtRow names by its instance suffix; a scalar group keeps its own list.
    VnSNMPVarList list = VarListOf(set.target);
    if (list.kind != VnKind::SVT_SV) {
        list.kind = VnKind::MVT_SV;
        list.keyCount = 0;
    }
    return list;
}

// PrepareRequest runs first and its var list is then replaced; only a table row gets the instance
// suffix, since a scalar group is addressed as it stands.
void PointAtRow(VnSNMPRequest& request, const RestoreSet& set)
{
    PrepareRequest(request, set.target);
    request.varList = RowList(set);
    if (request.varList.kind == VnKind::MVT_SV) request.varList.instanceSuffix = set.instance;
}

std::string ColumnOf(const std::string& oid, const std::string& instance)
{
    return oid.size() > instance.size() + 1 ? oid.substr(0, oid.size() - instance.size() - 1) : std::string();
}

int EntryOf(const VnSNMPVarList& list, const std::string& column)
{
    // The first entry with that column OID wins; -1 when none matches.
    for (int i = 0; i < list.Count(); ++i)
        if (list.Entry(i).oid == column) return i;
    return -1;
}

bool IsRowDifference(DiffKind kind)
{
    return kind == DiffKind::RowOnlyInFirst || kind == DiffKind::RowOnlyInSecond;
}

// Kinds that Planner::Add handles itself get an empty reason; it is called only for the kinds it
// returns text for.
std::string SkipReason(DiffKind kind)
{
    switch (kind) {
    case DiffKind::VariableOnlyInFirst: return "the device has no such instance: not sent";
    case DiffKind::VariableOnlyInSecond: return "not in the snapshot: nothing to put back";
    case DiffKind::PageError: return "page not read: nothing to put back";
    case DiffKind::RowOnlyInFirst:
    case DiffKind::RowOnlyInSecond:
    case DiffKind::Changed: break;
    }
    return {};
}

// Holds references to the snapshot and the differences, so neither may go before Finish returns;
// it is used once, since Finish moves the plan out.
class Planner {
public:
    Planner(const Snapshot& snapshot, const std::vector<Difference>& differences)
        : m_snapshot(snapshot), m_differences(differences)
    {
    }

    void Add(size_t index)
    {
        const Difference& d = m_differences[index];
        // Kinds other than a change or a row difference are skipped before any page is looked up;
        // every path below ends in a skip or in values added to a set.
        if (d.kind != DiffKind::Changed && !IsRowDifference(d.kind)) return Skip(index, SkipReason(d.kind));
        const std::optional<Target> target = TargetOf(d);
        if (!target) return Skip(index, "not a page this program reads: not sent");
        switch (d.kind) {
        case DiffKind::Changed: return AddChange(index, *target);
        case DiffKind::RowOnlyInFirst: return AddCreation(index, *target);
        case DiffKind::RowOnlyInSecond: return AddDeletion(index, *target);
        default: break;
        }
    }

    // Sorting by step's enum value first puts whole phases in RestoreStep's declared order; within
    // a step, creation ascends by depth and deletion by minus depth.
    RestorePlan Finish()
    {
        // Creations, changes, deletions; rows others refer to are created
        // first and deleted last; otherwise windows in menu order, then
        // pages, rows as the comparison met them.
        const auto position = [](const RestoreSet& s) {
            const int depth = DependencyDepth(TableOf(s.target));
            // For example, a mask row (depth 0) is created before a rule row (depth 1), and on
            // deletion the rule row (-1) goes before the mask row (0).
            const int order = s.step == RestoreStep::PrepareRow || s.step == RestoreStep::CreateRow ? depth
                              : s.step == RestoreStep::DeleteRow                                    ? -depth
                                                                                                    : 0;
            return std::make_tuple(static_cast<int>(s.step), order, TakeOrder(s.target));
        };
        // Being stable, the sort keeps sets that tie on every part of the position in the order
        // they were first made, which follows the ascending difference indexes.
        std::stable_sort(m_plan.sets.begin(), m_plan.sets.end(),
                         [&](const RestoreSet& x, const RestoreSet& y) { return position(x) < position(y); });
        // Values within a set go out in entry order, whatever order the differences added them in.
        for (RestoreSet& set : m_plan.sets)
            std::stable_sort(set.values.begin(), set.values.end(),
                             [](const RestoreValue& x, const RestoreValue& y) { return x.entry < y.entry; });
        return std::move(m_plan);
    }

private:
    // The reason names the difference by its index; RefusedCount counts only those marked
    // SkipKind::Refused.
    void Skip(size_t index, std::string reason, SkipKind kind = SkipKind::NothingToSend)
    {
        m_plan.skipped.push_back({index, std::move(reason), kind});
    }

    // The set of a row of a page for one step, made when first needed.
    RestoreSet& SetFor(const Difference& d, const Target& target, RestoreStep step)
    {
        // One set per page, row instance and step. The map stores the set's index, not a pointer,
        // because m_plan.sets grows; the reference returned lasts only until the next SetFor call.
        const auto key = std::make_tuple(target.entry, target.list, target.read, d.instance, step);
        auto it = m_setOf.find(key);
        if (it == m_setOf.end()) {
            RestoreSet set;
            set.step = step;
            set.target = target;
            set.window = d.window;
            set.tab = d.tab;
            set.instance = d.instance;
            set.keys = d.keys;
            m_plan.sets.push_back(std::move(set));
            it = m_setOf.emplace(key, m_plan.sets.size() - 1).first;
        }
        return m_plan.sets[it->second];
    }

    // True (and the difference skipped) when another window sends `what` already.
    bool SentElsewhere(size_t index, const std::string& what, const std::string& window)
    {
        // The first difference to claim an OID keeps it and later ones are skipped, even when they
        // come from the same window. A creation and a deletion of one row claim the same
        // row-status OID, so only the lower index is sent.
        const auto sent = m_sentThrough.find(what);
        if (sent != m_sentThrough.end()) {
            Skip(index, "already sent through " + sent->second);
            return true;
        }
        m_sentThrough.emplace(what, window);
        return false;
    }

    void AddChange(size_t index, const Target& target)
    {
        const Difference& d = m_differences[index];
        const VnSNMPVarList list = VarListOf(target);
        const int at = EntryOf(list, ColumnOf(d.oid, d.instance));
        // A scalar group holds only instance "0"; any other instance, or a column this page does
        // not list, is not a variable of this window.
        if (at < 0 || (list.kind == VnKind::SVT_SV && d.instance != "0"))
            return Skip(index, "not a variable of this window: not sent");
        const VnSNMPVar& var = list.Entry(at);
        // The checks run in this order, so a missing value is reported before an action or
        // read-only refusal; only action and value refusals count as Refused.
        if (IsNoValueText(d.first)) return Skip(index, "no value in the snapshot: not a change");
        if (IsNoValueText(d.second)) return Skip(index, "no value on the device: not a change");
        if (IsActionObject(d.oid)) return Skip(index, "an action, never restored: not sent", SkipKind::Refused);
        if (!var.Has(VnFlag::Write)) return Skip(index, "read-only: not sent");
        // The text sent is check.value as CheckSnapshotValue converted it, and d.second is kept as
        // the device's current text for DescribeSet.
        const ValueCheck check = CheckSnapshotValue(var, d.oid, d.first);
        if (!check.Sends()) return Skip(index, "refused: " + check.refusal, SkipKind::Refused);
        // The OID is claimed only after every check passed, so a refused change leaves it free for
        // a later difference.
        if (SentElsewhere(index, d.oid, d.window)) return;
        SetFor(d, target, RestoreStep::Change).values.push_back({index, at, d.label, d.oid, check.value, d.second});
    }

    // The row-status variable of a row difference's row in `list`; none (and
    // the difference skipped) when the table has none or it is an action.
    struct RowStatusVar {
        RowControl control;
        std::string label;
        std::string oid;  // with the row's instance
    };
    // Looks for the row-status column in the page's list with its keyCount intact, so key columns
    // are never taken for it; `what` only words the skip reason.
    std::optional<RowStatusVar> RowStatusOf(size_t index, const VnSNMPVarList& list, const char* what)
    {
        const std::optional<RowControl> rows = RowControlOfList(list);
        if (!rows) {
            Skip(index, std::string("this table's rows cannot be ") + what + ": not sent");
            return std::nullopt;
        }
        const VnSNMPVar& status = list.Entry(rows->column);
        RowStatusVar row{*rows, status.label, status.oid + "." + m_differences[index].instance};
        if (IsActionObject(row.oid)) {
            Skip(index, "an action, never restored: not sent", SkipKind::Refused);
            return std::nullopt;
        }
        return row;
    }

    // Gathers the row's recorded values from the snapshot, sends the creating label with every
    // writable, non-key value, and may add a preceding prepare step.
    void AddCreation(size_t index, const Target& target)
    {
        const Difference& d = m_differences[index];
        const VnSNMPVarList list = VarListOf(target);
        const std::optional<RowStatusVar> status = RowStatusOf(index, list, "created");
        if (!status) return;
        const RowControl& rows = status->control;

        // The row's recorded values, by column.
        std::map<std::string, const Record*> recorded;
        // Records match by menu, page and instance; emplace keeps the first when a column repeats.
        for (const Record& r : m_snapshot.records)
            if (!r.isPage && r.page == d.page && r.instance == d.instance && r.menu == d.menu)
                recorded.emplace(r.ColumnOid(), &r);
        // Without a single recorded value the row could be created with nothing but its status, so
        // it is not sent.
        if (recorded.empty()) return Skip(index, "the snapshot holds none of the row's values: not sent");

        std::vector<RestoreValue> values;
        for (int i = 0; i < list.Count(); ++i) {
            const VnSNMPVar& var = list.Entry(i);
            const std::string oid = var.oid + "." + d.instance;
            // The row-status column always carries the creating label, whatever the snapshot
            // recorded for it.
            if (i == rows.column) {
                values.push_back({index, i, var.label, oid, rows.createLabel, "(no row)"});
                continue;
            }
            const auto r = recorded.find(var.oid);
            // Columns that cannot or need not be sent are left out silently; they do not stop the
            // creation.
            if (!var.Has(VnFlag::Write) || var.Has(VnFlag::Key) || r == recorded.end() ||
                IsNoValueText(r->second->value) || IsActionObject(oid))
                continue;
            const ValueCheck check = CheckSnapshotValue(var, oid, r->second->value);
            // One refused value drops the whole creation: nothing is added and the status OID
            // stays unclaimed.
            if (!check.Sends()) return Skip(index, "row not created, refused: " + check.refusal, SkipKind::Refused);
            values.push_back({index, i, var.label, oid, check.value, "(no row)"});
        }
        if (SentElsewhere(index, status->oid, d.window)) return;
        // Only a column that also offers createRequest and underCreation gets a separate set
        // holding just createRequest, which Finish orders by its own step.
        if (!rows.prepareLabel.empty())
            SetFor(d, target, RestoreStep::PrepareRow)
                .values.push_back({index, rows.column, status->label, status->oid, rows.prepareLabel, "(no row)"});
        RestoreSet& set = SetFor(d, target, RestoreStep::CreateRow);
        set.values.insert(set.values.end(), values.begin(), values.end());
    }

    // A deletion sends only the row-status column with the deleting label; the row's other values
    // are neither checked nor sent.
    void AddDeletion(size_t index, const Target& target)
    {
        const Difference& d = m_differences[index];
        const VnSNMPVarList list = VarListOf(target);
        const std::optional<RowStatusVar> status = RowStatusOf(index, list, "deleted");
        if (!status) return;
        if (SentElsewhere(index, status->oid, d.window)) return;
        SetFor(d, target, RestoreStep::DeleteRow)
            .values.push_back(
                {index, status->control.column, status->label, status->oid, status->control.deleteLabel, "(row)"});
    }

    const Snapshot& m_snapshot;
    const std::vector<Difference>& m_differences;
    RestorePlan m_plan;
    // Keyed by page identity, instance and step; the value indexes m_plan.sets.
    std::map<std::tuple<const VnMenuEntry*, int, const TableRead*, std::string, RestoreStep>, size_t> m_setOf;
    std::map<std::string, std::string> m_sentThrough;  // OID -> window that sends it
};

// The read-back of one SET: the row's sent variables read through the
// window's own entries, so that what was sent and what is read are texts of
// the same codec and option list.
std::vector<std::optional<std::string>> ReadBack(const RestoreSet& set, SetOutcome& outcome)
{
    // The result lines up with set.values: nullopt where an entry was not fetched or read as
    // kNullText.
    VnSNMPRequest request;
    PointAtRow(request, set);
    std::vector<bool> wanted(static_cast<size_t>(request.varList.Count()), false);
    for (const RestoreValue& v : set.values) wanted[static_cast<size_t>(v.entry)] = true;
    for (int i = 0; i < request.varList.Count(); ++i)
        if (!wanted[static_cast<size_t>(i)]) request.varList.Entry(i).flags |= VnFlag::Excluded;
    std::vector<std::optional<std::string>> read(set.values.size());
    try {
        request.Fetch(true);
        for (size_t i = 0; i < set.values.size(); ++i) {
            const int entry = set.values[i].entry;
            if (request.varList.IsFetched(entry) && request.varList.Entry(entry).value != kNullText)
                read[i] = request.varList.Entry(entry).value;
        }
    } catch (const VnException& error) {
        // On failure the message goes to the outcome and the result is empty; callers must test
        // readBackError before indexing it.
        outcome.readBackError = error.Message();
        return {};
    }
    return read;
}

}  // namespace

// The first pair is searched across every column before the second is tried, so a
// createAndGo/destroy column wins over a valid/invalid one anywhere in the list.
std::optional<RowControl> RowControlOfList(const VnSNMPVarList& list)
{
    // The pairs of labels a row-status column offers, the creating one first.
    static const std::pair<const char*, const char*> kPairs[] = {{"createAndGo", "destroy"}, {"valid", "invalid"}};
    for (const auto& [create, remove] : kPairs) {
        // Starting at keyCount skips the leading key columns; a column must be writable, non-key
        // and have an integer option list offering both labels.
        for (int i = list.keyCount; i < list.Count(); ++i) {
            const VnSNMPVar& var = list.Entry(i);
            const VnOptionList* options = var.options;
            if (!var.Has(VnFlag::Write) || var.Has(VnFlag::Key) || !options ||
                options->GetKind() != VnOptionList::IntegerValues)
                continue;
            if (options->IndexOfLabel(create) < 0 || options->IndexOfLabel(remove) < 0) continue;
            RowControl control{i, create, remove, {}};
            // Without both labels, prepareLabel stays empty and AddCreation makes no PrepareRow
            // set.
            if (options->IndexOfLabel("createRequest") >= 0 && options->IndexOfLabel("underCreation") >= 0)
                control.prepareLabel = "createRequest";
            return control;
        }
    }
    return std::nullopt;
}

int RestorePlan::RefusedCount() const
{
    return static_cast<int>(std::count_if(skipped.begin(), skipped.end(),
                                          [](const RestoreSkip& s) { return s.kind == SkipKind::Refused; }));
}

// The checks run in a fixed order: action, redacted, no value, enumeration, then typed text. The
// first failure gives the refusal and leaves value empty.
ValueCheck CheckSnapshotValue(const VnSNMPVar& entry, const std::string& oid, const std::string& text)
{
    ValueCheck check;
    if (IsActionObject(oid)) {
        check.refusal = RefusalText(entry.label, "an action, never restored");
        return check;
    }
    if (text == kRedactedValue) {
        check.refusal = RefusalText(entry.label, "the value was left out of the snapshot (redacted)");
        return check;
    }
    if (IsNoValueText(text)) {
        check.refusal = RefusalText(entry.label, "no value in the snapshot");
        return check;
    }
    // An enumerated integer takes its labels, or a number that is one of
    // its values: anything else would go out as a value the list does not know.
    const VnOptionList* options = entry.options;
    // With labels "enabled" and "disabled", the text "on" matches neither a label nor a value, so
    // it is refused with "Please choose one of enabled, disabled!".
    if (options && options->GetKind() == VnOptionList::IntegerValues && options->IndexOfLabel(text) < 0 &&
        options->IndexOfValue(text) < 0) {
        std::string labels;
        for (const std::string& label : options->Labels()) labels += (labels.empty() ? "" : ", ") + label;
        check.refusal = RefusalText(entry.label, "Please choose one of " + labels + "!");
        return check;
    }
    const TypedTextDecision typed = CheckTypedText(TypedField{entry.type, entry.label, entry.options, true}, text);
    if (!typed.Sends()) {
        check.refusal = typed.message;
        return check;
    }
    check.value = typed.value;
    return check;
}

RestorePlan PlanRestore(const Snapshot& snapshot, const std::vector<Difference>& differences,
                        const std::vector<size_t>& ticked)
{
    // Sorting and de-duplicating makes each difference count once and gives the lower index first
    // claim in SentElsewhere; indexes past the end are ignored.
    std::vector<size_t> order(ticked);
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    Planner planner(snapshot, differences);
    for (const size_t index : order)
        if (index < differences.size()) planner.Add(index);
    return planner.Finish();
}

// The same kinds that Planner::Add does not skip before looking up the page.
std::vector<size_t> Restorable(const std::vector<Difference>& differences)
{
    std::vector<size_t> out;
    for (size_t i = 0; i < differences.size(); ++i)
        if (differences[i].kind == DiffKind::Changed || IsRowDifference(differences[i].kind)) out.push_back(i);
    return out;
}

// An empty result means the restore may go on. It is refused when either sysObjectID is missing or
// the two differ, and the device's identityError is appended when there is one.
std::string DeviceRefusal(const Header& snapshot, const Header& device)
{
    if (snapshot.sysObjectID.empty() || IsNoValueText(snapshot.sysObjectID))
        return "the snapshot does not say which kind of device it was taken of (no sysObjectID)";
    if (device.sysObjectID.empty() || IsNoValueText(device.sysObjectID))
        return "the device's sysObjectID could not be read" +
               (device.identityError.empty() ? std::string() : ": " + device.identityError);
    if (snapshot.sysObjectID != device.sysObjectID)
        return "the snapshot was taken of another kind of device (sysObjectID " + snapshot.sysObjectID +
               ", this device " + device.sysObjectID + ")";
    return {};
}

std::vector<std::string> DescribeSet(const RestoreSet& set)
{
    std::string where = set.window;
    if (!set.tab.empty()) where += " [" + set.tab + "]";
    std::string row;
    for (const std::string& key : set.keys) row += (row.empty() ? "" : ", ") + key;
    if (!row.empty()) where += " row " + row;
    if (set.step == RestoreStep::PrepareRow || set.step == RestoreStep::CreateRow) where += " (create row)";
    if (set.step == RestoreStep::DeleteRow) where += " (delete row)";
    std::vector<std::string> lines;
    for (const RestoreValue& v : set.values)
        lines.push_back(where + ": " + v.label + " " + v.oid + " (instance " + set.instance + "): " + v.current +
                        " -> " + v.value);
    return lines;
}

const char* ResultText(SetResult result)
{
    switch (result) {
    case SetResult::Done: return "done";
    case SetResult::Refused: return "refused";
    case SetResult::ReadBackDiffers: return "taken, but reads back otherwise";
    case SetResult::NotConfirmed: return "taken, but not read back";
    }
    return "";
}

// Every SET goes out, in plan order, before any read-back, so each read-back sees the device after
// all the sets, including ones that touched the same row.
std::vector<SetOutcome> ExecuteRestore(const RestorePlan& plan)
{
    std::vector<SetOutcome> outcomes(plan.sets.size());
    std::vector<std::vector<VnSentVar>> sent(plan.sets.size());
    for (size_t s = 0; s < plan.sets.size(); ++s) {
        const RestoreSet& set = plan.sets[s];
        SetOutcome& outcome = outcomes[s];
        std::string indexList;
        std::vector<std::string> values;
        for (const RestoreValue& v : set.values) {
            indexList += (indexList.empty() ? "" : ",") + std::to_string(v.entry);
            values.push_back(v.value);
        }
        VnSNMPRequest request;
        try {
            PointAtRow(request, set);
            // Entries and values are parallel, the entries joined by commas; ok is set only when
            // no exception came.
            request.SetValues(false, indexList, &values);
            outcome.ok = true;
        } catch (const VnException& error) {
            outcome.message = error.Message();
            outcome.code = error.Code();
            outcome.result = SetResult::Refused;
        }
        // What went out is kept even for a refused SET, so the read-back can compare against the
        // wire text.
        sent[s] = request.LastSent();
    }
    // What the device holds now, refused SETs included.
    for (size_t s = 0; s < plan.sets.size(); ++s) {
        const RestoreSet& set = plan.sets[s];
        SetOutcome& outcome = outcomes[s];
        // Refused sets are read back too, so the outcome shows what the device holds.
        const std::vector<std::optional<std::string>> read = ReadBack(set, outcome);
        // On a read-back failure readBack stays empty and the result stays as the SET left it.
        if (!outcome.readBackError.empty()) continue;
        std::vector<VnReadBackVar> vars;
        for (size_t i = 0; i < set.values.size(); ++i) {
            const RestoreValue& v = set.values[i];
            // A value the device did not return is shown as "(no such instance)".
            outcome.readBack.push_back(read[i].value_or("(no such instance)"));
            VnReadBackVar var;
            var.label = v.label;
            // The text that went out on the wire, as the codec gives it back.
            var.sent = v.value;
            // When several sent variables share the OID, the last one gives the wire text.
            for (const VnSentVar& out : sent[s])
                if (out.oid == v.oid) var.sent = out.text;
            var.read = read[i];
            const VnSNMPVarList rowList = RowList(set);
            var.role = RowRoleOf(rowList.Entry(v.entry).options, v.value);
            vars.push_back(std::move(var));
        }
        // A refused set keeps its read-back texts but gets no verdict.
        if (!outcome.ok) continue;
        const VnReadBackVerdict verdict = JudgeReadBack(vars, true);
        outcome.differing = verdict.notApplied;
        // Anything other than Applied counts as ReadBackDiffers, with notApplied naming the values
        // that differ.
        outcome.result = verdict.outcome == VnReadBackOutcome::Applied ? SetResult::Done : SetResult::ReadBackDiffers;
    }
    return outcomes;
}

}  // namespace snapshot
