// Snapshots of the simulator: complete and stable, a change shows as one
// difference, and putting values back (proven by the simulator's SET log).

#include "LoggingSimulator.h"
#include "SessionAt.h"
#include "ActionObjects.h"
#include "FakeAgent.h"
#include "SnapshotCompare.h"
#include "SnapshotHistory.h"
#include "SnapshotRestore.h"
#include "SnapshotScope.h"
#include "SnapshotTake.h"
#include "SnapshotTestUtil.h"

#include "MenuCatalogue.h"
#include "TypedText.h"
#include "VnConstants.h"
#include "VnLabelRange.h"
#include "VnSNMPRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <map>
#include <set>

using namespace snapshot;

namespace {

const std::string kSntpPoll = "1.3.6.1.4.1.32473.12.10.11.5.0";
const std::string kSntpState = "1.3.6.1.4.1.32473.12.10.11.1.0";
const std::string kSntpSource = "1.3.6.1.4.1.32473.12.10.11.2.0";

// One simulator for the suite, its traffic held still so that nothing changes
// on it unless a test writes.
class SnapshotDevice : public vrqtest::StillSimulatorSuite {
protected:
    static Snapshot TakeNow()
    {
        vrqtest::SessionAt session(s_sim->sim.Port());
        TakeResult r = Take();
        EXPECT_FALSE(r.cancelled);
        return r.snapshot;
    }

    // Writes one value the way a window does, then clears the log of it.
    static void SetOnDevice(const std::string& oid, uint32_t type, const std::string& value)
    {
        vrqtest::SessionAt session(s_sim->sim.Port());
        snaptest::SetOnDevice(oid, type, value);
        s_sim->ClearSets();
    }

    static bool Logged(const std::string& varbindStart)
    {
        for (const auto& set : s_sim->Sets())
            for (const std::string& vb : set)
                if (vb.rfind(varbindStart, 0) == 0) return true;
        return false;
    }
};

const Record* Find(const Snapshot& s, const std::string& oid)
{
    for (const Record& r : s.records)
        if (!r.isPage && r.oid == oid) return &r;
    return nullptr;
}

size_t IndexOf(const std::vector<Difference>& diffs, const std::string& oid)
{
    for (size_t i = 0; i < diffs.size(); ++i)
        if (diffs[i].oid == oid) return i;
    return diffs.size();
}

TEST_F(SnapshotDevice, EveryCatalogueVariableIsPresentOrItsErrorRecorded)
{
    const Snapshot s = TakeNow();
    const std::vector<Target> targets = Targets();
    EXPECT_EQ(s.PageCount(), static_cast<int>(targets.size()));
    EXPECT_EQ(s.ErrorCount(), 0);
    EXPECT_TRUE(s.header.identityError.empty()) << s.header.identityError;
    EXPECT_NE(s.header.sysDescr.find("VRQ-6402"), std::string::npos);

    // Per page: the columns seen in each row, and the row count its closing record gives.
    std::map<std::pair<std::string, int>, std::map<std::string, std::set<std::string>>> rows;
    std::map<std::pair<std::string, int>, const Record*> pages;
    for (const Record& r : s.records) {
        const auto key = std::make_pair(MenuText(r.menu), r.page);
        if (r.isPage)
            pages[key] = &r;
        else
            rows[key][r.instance].insert(r.ColumnOid());
    }
    // Pages come in target order (menu windows first), whatever order the
    // answers of the pages read at once arrived in.
    std::vector<std::pair<std::string, int>> order;
    for (const Record& r : s.records)
        if (r.isPage) order.emplace_back(MenuText(r.menu), r.page);
    ASSERT_EQ(order.size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(order[i], std::make_pair(MenuText(MenuOf(targets[i])),
                                           targets[i].entry ? targets[i].list + 1 : targets[i].read->page));
    int tablesWithRows = 0;
    for (const Target& t : targets) {
        const auto key = std::make_pair(MenuText(MenuOf(t)), t.entry ? t.list + 1 : t.read->page);
        ASSERT_TRUE(pages.count(key)) << key.first << " page " << key.second << " has no closing record";
        const Record& page = *pages[key];
        if (page.Failed()) continue;  // its error is recorded
        // A table read outside the menu leaves out what earlier pages hold.
        if (!t.entry) continue;
        const VnSNMPVarList list = VarListOf(t);
        std::set<std::string> fetched;
        for (int i = 0; i < list.Count(); ++i)
            if (list.IsFetched(i) && !IsActionObject(list.Entry(i).oid)) fetched.insert(list.Entry(i).oid);
        const auto& pageRows = rows[key];
        if (fetched.empty()) {
            // A window of action objects alone (file transfer, tests):
            // its rows are counted, none of its variables is recorded.
            EXPECT_TRUE(pageRows.empty()) << key.first;
            continue;
        }
        EXPECT_EQ(page.rows, list.IsTable() ? static_cast<int>(pageRows.size()) : 1) << key.first;
        if (!list.IsTable()) {
            ASSERT_EQ(pageRows.size(), 1u) << key.first;
            EXPECT_EQ(pageRows.begin()->second, fetched) << key.first;
            continue;
        }
        tablesWithRows += pageRows.empty() ? 0 : 1;
        // Every column of the window appears, and a row holds no column the
        // window does not read.
        std::set<std::string> seen;
        for (const auto& [instance, columns] : pageRows) {
            for (const std::string& c : columns) EXPECT_TRUE(fetched.count(c)) << key.first << " " << c;
            seen.insert(columns.begin(), columns.end());
        }
        if (!pageRows.empty()) {
            EXPECT_EQ(seen, fetched) << key.first;
        }
    }
    EXPECT_GT(tablesWithRows, 80);
    EXPECT_GT(s.VariableCount(), 6000);
}

TEST_F(SnapshotDevice, TwoSnapshotsOfAnUnchangedDeviceDifferInTheirTimesOnly)
{
    const Snapshot a = TakeNow();
    // The device's up-time moves from one hundredth of a second to the next.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const Snapshot b = TakeNow();
    EXPECT_TRUE(ContentIdentity(a) == ContentIdentity(b));
    EXPECT_TRUE(Compare(a, b).empty());
    // Line by line: apart from the header, only up-time lines and state
    // (the agent's own SNMP counters move with every request) differ.
    ASSERT_EQ(a.records.size(), b.records.size());
    std::vector<std::string> differing;
    for (size_t i = 0; i < a.records.size(); ++i) {
        if (FormatRecord(a.records[i]) == FormatRecord(b.records[i])) continue;
        EXPECT_TRUE(IsClockVariable(a.records[i]) || !IsConfiguration(a.records[i]))
            << FormatRecord(a.records[i]) << "\n"
            << FormatRecord(b.records[i]);
        if (IsClockVariable(a.records[i])) differing.push_back(a.records[i].label);
    }
    EXPECT_FALSE(differing.empty()) << "the up-time in hundredths of a second moved";
    EXPECT_TRUE(s_sim->Sets().empty()) << "a snapshot writes nothing";
}

TEST_F(SnapshotDevice, AChangeMadeThroughSetIsOneDifferenceAndRestorePutsItBack)
{
    const Snapshot before = TakeNow();
    ASSERT_NE(Find(before, kSntpPoll), nullptr);
    ASSERT_EQ(Find(before, kSntpPoll)->value, "30");

    SetOnDevice(kSntpPoll, VnType::Integer, "45");
    const Snapshot after = TakeNow();
    const std::vector<Difference> diffs = Compare(before, after);
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].kind, DiffKind::Changed);
    EXPECT_EQ(diffs[0].oid, kSntpPoll);
    EXPECT_EQ(diffs[0].first, "30");
    EXPECT_EQ(diffs[0].second, "45");
    EXPECT_EQ(diffs[0].menu, (std::vector<std::string>{"Basic Configuration", "Time Management", "SNTP"}));

    const RestorePlan plan = PlanRestore(before, diffs, {0});
    ASSERT_EQ(plan.sets.size(), 1u);
    vrqtest::SessionAt session(s_sim->sim.Port());
    const std::vector<SetOutcome> outcomes = ExecuteRestore(plan);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].ok) << outcomes[0].message;
    ASSERT_EQ(s_sim->Sets().size(), 1u);
    EXPECT_EQ(s_sim->Sets()[0], (std::vector<std::string>{kSntpPoll + "|2|30"}));
    EXPECT_EQ(outcomes[0].readBack, (std::vector<std::string>{"30"}));
    EXPECT_TRUE(Compare(before, TakeNow()).empty());
}

TEST_F(SnapshotDevice, SettingsNoMenuWindowShowsAreComparedToo)
{
    // The system name (MIB-II system group) and a port's administrative
    // state (ifTable): read from the viewer groups' tables, not a window.
    const std::string sysName = "1.3.6.1.2.1.1.5.0";
    const std::string adminPort5 = "1.3.6.1.2.1.2.2.1.7.5";
    const Snapshot before = TakeNow();
    ASSERT_NE(Find(before, sysName), nullptr);
    ASSERT_NE(Find(before, adminPort5), nullptr);
    EXPECT_EQ(Find(before, sysName)->kind, RecordKind::Configuration);
    EXPECT_EQ(Find(before, adminPort5)->value, "up");

    const std::string name = Find(before, sysName)->value;
    SetOnDevice(sysName, VnType::DisplayStr, "core-sw-7");
    SetOnDevice(adminPort5, VnType::Integer, "2");
    const Snapshot after = TakeNow();
    const std::vector<Difference> diffs = Compare(before, after);
    SetOnDevice(sysName, VnType::DisplayStr, name);
    SetOnDevice(adminPort5, VnType::Integer, "1");

    // Exactly these two, although the port's operational state and
    // counters moved with it: they are state.
    ASSERT_EQ(diffs.size(), 2u);
    EXPECT_EQ(diffs[0].oid, sysName);
    EXPECT_EQ(diffs[0].second, "core-sw-7");
    EXPECT_EQ(diffs[0].menu, (std::vector<std::string>{kViewerMenu, "Information"}));
    EXPECT_EQ(diffs[1].oid, adminPort5);
    EXPECT_EQ(diffs[1].first, "up");
    EXPECT_EQ(diffs[1].second, "down");
    EXPECT_EQ(diffs[1].menu, (std::vector<std::string>{kViewerMenu, "IF Table"}));
    EXPECT_TRUE(Compare(before, TakeNow()).empty());
}

// The settings only the viewer groups' tables hold are put back too: a
// deleted VLAN is re-created from its recorded columns before the port
// whose PVID names it is set, and the system name and a port's
// administrative state are written back.
TEST_F(SnapshotDevice, ADeletedVlanAndSettingsNoWindowShowsAreRestored)
{
    const std::string staticEntry = "1.3.6.1.2.1.17.7.1.4.3.1.";
    const std::string vlanStatus = staticEntry + "5.20";
    const std::string pvid21 = "1.3.6.1.2.1.17.7.1.4.5.1.1.21";
    const std::string sysName = "1.3.6.1.2.1.1.5.0";
    const std::string adminPort7 = "1.3.6.1.2.1.2.2.1.7.7";
    SetOnDevice(pvid21, VnType::Guage, "20");
    const Snapshot before = TakeNow();
    ASSERT_NE(Find(before, vlanStatus), nullptr);
    ASSERT_EQ(Find(before, staticEntry + "1.20")->value, "voice");
    ASSERT_EQ(Find(before, pvid21)->value, "20");
    const std::string name = Find(before, sysName)->value;

    // Port 21 back in VLAN 1, VLAN 20 deleted, another name, port 7 down.
    SetOnDevice(pvid21, VnType::Guage, "1");
    SetOnDevice(vlanStatus, VnType::Integer, "6");
    SetOnDevice(sysName, VnType::DisplayStr, "core-sw-7");
    SetOnDevice(adminPort7, VnType::Integer, "2");
    const Snapshot after = TakeNow();
    ASSERT_EQ(Find(after, vlanStatus), nullptr);
    const std::vector<Difference> diffs = Compare(before, after);

    const RestorePlan plan = PlanRestore(before, diffs, Restorable(diffs));
    for (const RestoreSkip& skip : plan.skipped)
        ADD_FAILURE() << diffs[skip.difference].oid << " " << diffs[skip.difference].label << ": " << skip.reason;
    ASSERT_EQ(plan.sets.size(), 4u);
    EXPECT_EQ(plan.sets[0].step, RestoreStep::CreateRow);
    EXPECT_EQ(plan.sets[0].instance, "20");
    vrqtest::SessionAt session(s_sim->sim.Port());
    const std::vector<SetOutcome> outcomes = ExecuteRestore(plan);
    for (size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i].result, SetResult::Done) << i << ": " << outcomes[i].message;

    // The VLAN's row in one SET with its columns, before the PVID that names it.
    const std::vector<std::vector<std::string>> sets = s_sim->Sets();
    ASSERT_EQ(sets.size(), 4u);
    const std::vector<std::string>& create = sets[0];
    const auto has = [](const std::vector<std::string>& set, const std::string& start) {
        return std::any_of(set.begin(), set.end(), [&](const std::string& vb) { return vb.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has(create, vlanStatus + "|2|4"));
    // Its name, ports 21 to 26 tagged, none untagged.
    EXPECT_TRUE(has(create, staticEntry + "1.20|4|voice"));
    EXPECT_TRUE(has(create, staticEntry + "2.20|4x|00000fc0"));
    EXPECT_TRUE(has(create, staticEntry + "4.20|4x|00000000"));
    size_t pvidAt = sets.size(), sysNameAt = sets.size(), adminAt = sets.size();
    for (size_t i = 0; i < sets.size(); ++i) {
        if (has(sets[i], pvid21 + "|66|20")) pvidAt = i;
        if (has(sets[i], sysName + "|4|")) sysNameAt = i;
        if (has(sets[i], adminPort7 + "|2|1")) adminAt = i;
    }
    EXPECT_GT(pvidAt, 0u);
    EXPECT_LT(pvidAt, sets.size());
    EXPECT_LT(sysNameAt, sets.size());
    EXPECT_LT(adminAt, sets.size());

    // Read back as the snapshot holds it.
    const Snapshot now = TakeNow();
    ASSERT_NE(Find(now, vlanStatus), nullptr);
    EXPECT_EQ(Find(now, staticEntry + "1.20")->value, "voice");
    EXPECT_EQ(Find(now, staticEntry + "2.20")->value, Find(before, staticEntry + "2.20")->value);
    EXPECT_EQ(Find(now, staticEntry + "4.20")->value, Find(before, staticEntry + "4.20")->value);
    EXPECT_EQ(Find(now, pvid21)->value, "20");
    EXPECT_EQ(Find(now, sysName)->value, name);
    EXPECT_TRUE(Compare(before, now).empty());
    SetOnDevice(pvid21, VnType::Guage, "1");
}

TEST_F(SnapshotDevice, ARefusedSetIsReportedAndTheOthersAreStillSent)
{
    Snapshot wanted = TakeNow();
    const Snapshot live = TakeNow();
    // A writable DisplayString of a group of scalars: a text longer than the
    // device takes passes every check of its own and is refused by the device.
    Record* text = nullptr;
    for (Record& r : wanted.records)
        if (!text && !r.isPage && r.instance == "0" && r.type == TypeName(VnType::DisplayStr) &&
            r.access == AccessName(VnFlag::ReadWrite) && !IsNoValueText(r.value))
            text = &r;
    ASSERT_NE(text, nullptr);
    const std::string textOid = text->oid;
    text->value = std::string(300, 'a');
    // A value of a port, in another window.
    const std::string portLock = "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.6.2";
    ASSERT_NE(Find(wanted, portLock), nullptr);
    const std::string lockNow = Find(wanted, portLock)->value;
    const std::string lockWanted = lockNow == "enabled" ? "disabled" : "enabled";
    const_cast<Record*>(Find(wanted, portLock))->value = lockWanted;

    const std::vector<Difference> diffs = Compare(wanted, live);
    ASSERT_EQ(diffs.size(), 2u);
    const RestorePlan plan = PlanRestore(wanted, diffs, {0, 1});
    ASSERT_EQ(plan.sets.size(), 2u);
    vrqtest::SessionAt session(s_sim->sim.Port());
    const std::vector<SetOutcome> outcomes = ExecuteRestore(plan);
    ASSERT_EQ(outcomes.size(), 2u);
    const size_t refused = plan.sets[0].values[0].oid == textOid ? 0 : 1;
    EXPECT_FALSE(outcomes[refused].ok);
    EXPECT_EQ(outcomes[refused].result, SetResult::Refused);
    EXPECT_EQ(outcomes[refused].code, -108) << outcomes[refused].message;  // wrongLength
    EXPECT_EQ(outcomes[refused].readBack, (std::vector<std::string>{Find(live, textOid)->value}));
    EXPECT_TRUE(outcomes[1 - refused].ok) << outcomes[1 - refused].message;
    EXPECT_EQ(outcomes[1 - refused].result, SetResult::Done);
    EXPECT_EQ(outcomes[1 - refused].readBack, (std::vector<std::string>{lockWanted}));

    EXPECT_FALSE(Logged(textOid));
    EXPECT_TRUE(Logged(portLock + "|2|"));

    // Putting the port back the same way leaves the suite's device as it was.
    const std::vector<Difference> back = Compare(live, TakeNow());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(ExecuteRestore(PlanRestore(live, back, {0})).at(0).result, SetResult::Done);
    EXPECT_TRUE(Compare(live, TakeNow()).empty());
}

// The first writable variable of a type the snapshot holds, outside the
// windows of `avoid`, with no option list unless `enumerated`, and no range
// or octet count in its label.
Record* FirstWritable(Snapshot& s, uint32_t type, bool enumerated, const std::set<std::string>& avoid)
{
    for (Record& r : s.records) {
        if (r.isPage || r.type != TypeName(type) || r.access != AccessName(VnFlag::ReadWrite) ||
            IsNoValueText(r.value) || avoid.count(MenuText(r.menu)) || IsActionObject(r.oid))
            continue;
        const VnMenuEntry* entry = FindWindow(r.menu);
        if (!entry) continue;
        const VnSNMPVarList list = VarListOf({entry, r.page - 1});
        for (int i = 0; i < list.Count(); ++i) {
            const VnSNMPVar& var = list.Entry(i);
            if (var.oid != r.ColumnOid()) continue;
            // An enumeration with another label to choose.
            const bool hasOptions = var.options != nullptr && var.options->Count() > 1;
            if (hasOptions == enumerated && (enumerated || !var.options) && !RangeInLabel(var.label) &&
                !OctetCountInLabel(var.label))
                return &r;
        }
    }
    return nullptr;
}

TEST_F(SnapshotDevice, MalformedValuesAreRefusedAndTheValidOnesSent)
{
    const Snapshot live = TakeNow();
    struct Case {
        const char* what;
        uint32_t type;
        bool enumerated;
        std::string bad;
        std::string good;
    };
    const std::vector<Case> cases = {
        {"bad IP", VnType::IpAddress, false, "300.1.1.1", "10.9.8.7"},
        {"bad enum", VnType::Integer, true, "bogus-enum", ""},
        {"negative gauge", VnType::Guage, false, "-5", "77"},
        {"odd hex", VnType::OctetStr, false, "F", ""},
        {"out-of-range integer", VnType::Integer, false, "2147483648", "44"},
        {"wrong-length MAC", VnType::MacAddress, false, "00:11:22:33:44", "0264020F5D09"},
    };
    // One variable of each kind, each in a window of its own.
    Snapshot bad = live;
    Snapshot good = live;
    std::set<std::string> windows;
    std::vector<std::string> oids;
    for (const Case& c : cases) {
        Record* r = FirstWritable(bad, c.type, c.enumerated, windows);
        ASSERT_NE(r, nullptr) << c.what;
        windows.insert(MenuText(r->menu));
        oids.push_back(r->oid);
        r->value = c.bad;
        Record* g = const_cast<Record*>(Find(good, r->oid));
        if (!c.good.empty()) {
            g->value = c.good;
        } else if (c.enumerated) {
            // Another label of its list.
            const VnSNMPVarList list = VarListOf({FindWindow(g->menu), g->page - 1});
            for (int i = 0; i < list.Count(); ++i)
                if (list.Entry(i).oid == g->ColumnOid())
                    for (const std::string& label : list.Entry(i).options->Labels())
                        if (label != g->value) {
                            g->value = label;
                            break;
                        }
        } else {
            g->value = g->value == "0A0B" ? "0C0D" : "0A0B";
        }
    }
    vrqtest::SessionAt session(s_sim->sim.Port());

    // The malformed ones: each named and refused; nothing reaches the device.
    const std::vector<Difference> badDiffs = Compare(bad, live);
    ASSERT_EQ(badDiffs.size(), cases.size());
    const RestorePlan badPlan = PlanRestore(bad, badDiffs, Restorable(badDiffs));
    EXPECT_TRUE(badPlan.sets.empty());
    EXPECT_EQ(badPlan.RefusedCount(), static_cast<int>(cases.size()));
    for (const RestoreSkip& skip : badPlan.skipped)
        EXPECT_EQ(skip.reason.rfind("refused: " + badDiffs[skip.difference].label + ": ", 0), 0u) << skip.reason;
    EXPECT_TRUE(ExecuteRestore(badPlan).empty());
    EXPECT_TRUE(s_sim->Sets().empty());

    // The well-formed ones of the same variables are sent, taken and read back equal.
    const std::vector<Difference> goodDiffs = Compare(good, live);
    ASSERT_EQ(goodDiffs.size(), cases.size());
    const RestorePlan goodPlan = PlanRestore(good, goodDiffs, Restorable(goodDiffs));
    EXPECT_TRUE(goodPlan.skipped.empty()) << goodPlan.skipped[0].reason;
    const std::vector<SetOutcome> outcomes = ExecuteRestore(goodPlan);
    for (size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i].result, SetResult::Done)
            << DescribeSet(goodPlan.sets[i])[0] << ": " << outcomes[i].message;
    for (size_t i = 0; i < oids.size(); ++i) EXPECT_TRUE(Logged(oids[i] + "|")) << cases[i].what << " " << oids[i];
    EXPECT_TRUE(Compare(good, TakeNow()).empty());

    // Back as it was.
    const std::vector<Difference> back = Compare(live, TakeNow());
    for (const SetOutcome& o : ExecuteRestore(PlanRestore(live, back, Restorable(back))))
        EXPECT_EQ(o.result, SetResult::Done) << o.message;
    EXPECT_TRUE(Compare(live, TakeNow()).empty());
}

TEST_F(SnapshotDevice, ADeletedAclRuleIsRecreatedAndARowTheSnapshotLacksIsDeleted)
{
    const Snapshot original = TakeNow();
    // A profile with a rule, made as the window makes them.
    const VnMenuEntry* ethernet = VnMenu::FindByHandler("EthernetTable1Click");
    ASSERT_NE(ethernet, nullptr);
    const VnSNMPVarList masks = VarListOf({ethernet, 0});
    const VnSNMPVarList rules = VarListOf({ethernet, 1});
    const std::string maskStatus = masks.Entry(ethernet->lists[0].rowStatus).oid;
    const std::string ruleStatus = rules.Entry(ethernet->lists[1].rowStatus).oid;
    const std::string rulePriority = "1.3.6.1.4.1.32473.12.9.2.1.1.9";
    SetOnDevice(maskStatus + ".5", VnType::Integer, "4");
    SetOnDevice(ruleStatus + ".5.2", VnType::Integer, "4");
    SetOnDevice(rulePriority + ".5.2", VnType::Integer, "6");
    const Snapshot withRule = TakeNow();
    ASSERT_NE(Find(withRule, ruleStatus + ".5.2"), nullptr);
    ASSERT_EQ(Find(withRule, rulePriority + ".5.2")->value, "6");

    // The rule is deleted on the device; restoring the snapshot brings it back.
    SetOnDevice(ruleStatus + ".5.2", VnType::Integer, "6");
    std::vector<Difference> diffs = Compare(withRule, TakeNow());
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].kind, DiffKind::RowOnlyInFirst);
    vrqtest::SessionAt session(s_sim->sim.Port());
    RestorePlan plan = PlanRestore(withRule, diffs, {0});
    ASSERT_EQ(plan.sets.size(), 1u);
    EXPECT_EQ(plan.sets[0].step, RestoreStep::CreateRow);
    std::vector<SetOutcome> outcomes = ExecuteRestore(plan);
    EXPECT_EQ(outcomes.at(0).result, SetResult::Done) << outcomes[0].message;
    // One SET: the row's columns and its createAndGo, in one PDU.
    ASSERT_EQ(s_sim->Sets().size(), 1u);
    const std::vector<std::string> sent = s_sim->Sets()[0];
    EXPECT_NE(std::find(sent.begin(), sent.end(), ruleStatus + ".5.2|2|4"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), rulePriority + ".5.2|2|6"), sent.end());
    EXPECT_TRUE(Compare(withRule, TakeNow()).empty()) << "the row reads back as the snapshot holds it";

    // The original snapshot lacks both rows: deleting them, the rule first.
    s_sim->ClearSets();
    diffs = Compare(original, TakeNow());
    ASSERT_EQ(diffs.size(), 2u);
    plan = PlanRestore(original, diffs, Restorable(diffs));
    ASSERT_EQ(plan.sets.size(), 2u);
    outcomes = ExecuteRestore(plan);
    for (const SetOutcome& o : outcomes) EXPECT_EQ(o.result, SetResult::Done) << o.message;
    ASSERT_EQ(s_sim->Sets().size(), 2u);
    EXPECT_EQ(s_sim->Sets()[0], std::vector<std::string>{ruleStatus + ".5.2|2|6"});
    EXPECT_EQ(s_sim->Sets()[1], std::vector<std::string>{maskStatus + ".5|2|6"});
    EXPECT_TRUE(Compare(original, TakeNow()).empty());
}

TEST_F(SnapshotDevice, ReadOnlyChangesAreNoDifferenceAndRowDifferencesReachNothing)
{
    const Snapshot live = TakeNow();
    Snapshot wanted = live;
    const_cast<Record*>(Find(wanted, kSntpSource))->value = "local";
    // A row the device lacks (creation) and a row it has that the snapshot
    // lacks (deletion), in the port table.
    const std::string row2 = ".2";
    std::vector<Record> extra;
    for (auto it = wanted.records.begin(); it != wanted.records.end();) {
        const bool portTable = MenuText(it->menu) == "Layer2 Management > Port Management > Port Control Table";
        if (portTable && !it->isPage && it->instance == "2") {
            Record created = *it;
            created.instance = "99";
            created.oid = created.ColumnOid() + ".99";
            created.keys = {"99"};
            extra.push_back(created);
            it = wanted.records.erase(it);
            continue;
        }
        if (portTable && it->isPage) {
            it = wanted.records.insert(it, extra.begin(), extra.end()) + static_cast<std::ptrdiff_t>(extra.size()) + 1;
            continue;
        }
        ++it;
    }
    ASSERT_FALSE(extra.empty());
    // The read-only SNTP source is state: never a difference.
    EXPECT_EQ(Find(wanted, kSntpSource)->kind, RecordKind::State);
    const std::vector<Difference> diffs = Compare(wanted, live);
    ASSERT_EQ(diffs.size(), 2u);
    std::multiset<DiffKind> kinds;
    for (const Difference& d : diffs) kinds.insert(d.kind);
    EXPECT_EQ(kinds, (std::multiset<DiffKind>{DiffKind::RowOnlyInFirst, DiffKind::RowOnlyInSecond}));
    EXPECT_EQ(IndexOf(diffs, kSntpSource), diffs.size());

    const RestorePlan plan = PlanRestore(wanted, diffs, {0, 1});
    EXPECT_TRUE(plan.sets.empty());
    EXPECT_EQ(plan.skipped.size(), 2u);
    vrqtest::SessionAt session(s_sim->sim.Port());
    EXPECT_TRUE(ExecuteRestore(plan).empty());
    EXPECT_TRUE(s_sim->Sets().empty());
}

TEST_F(SnapshotDevice, SnmpV1SessionReadsEveryPageWithGetNext)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    GlobalSessionSettings().security.version = VnSnmpVersion::V1;
    const Snapshot v1 = Take().snapshot;
    // No GET-BULK on SNMPv1, and a group of scalars of which the device
    // lacks some objects (the viewer groups' dot1dExtBase, ospfGeneralGroup,
    // ipMRoute) is still read: its walk skips them.
    EXPECT_EQ(v1.ErrorCount(), 0);
    for (const Record& r : v1.records)
        if (r.Failed()) ADD_FAILURE() << MenuText(r.menu) << ": " << r.error;
    // The same settings as over SNMPv2c, apart from what SNMPv1 cannot carry
    // (Counter64 is state).
    GlobalSessionSettings().security.version = VnSnmpVersion::V2c;
    const Snapshot v2c = Take().snapshot;
    EXPECT_TRUE(Compare(v2c, v1).empty());
}

TEST_F(SnapshotDevice, AWalkLongerThanTheRowLimitIsStoppedWithAnError)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    TakeOptions options;
    options.maxRows = 3;
    const Snapshot s = Take(options).snapshot;
    int stopped = 0;
    std::map<std::pair<std::string, int>, std::set<std::string>> rows;
    for (const Record& r : s.records)
        if (!r.isPage) rows[std::make_pair(MenuText(r.menu), r.page)].insert(r.instance);
    for (const Record& r : s.records) {
        if (!r.isPage) continue;
        // Never more rows than the limit, and a page that reached it says so.
        const size_t read = rows[std::make_pair(MenuText(r.menu), r.page)].size();
        EXPECT_LE(read, 3u) << MenuText(r.menu);
        if (r.rows < 3) {
            EXPECT_FALSE(r.Failed()) << MenuText(r.menu) << ": " << r.error;
            continue;
        }
        EXPECT_EQ(r.error, "the walk was stopped after 3 rows") << MenuText(r.menu);
        ++stopped;
    }
    // The port tables (26 rows) among them.
    EXPECT_GT(stopped, 40);
    EXPECT_EQ(s.ErrorCount(), stopped);
}

TEST_F(SnapshotDevice, CancelStartsNoFurtherPageAndKeepsThoseStarted)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    TakeOptions options;
    const std::vector<Target> targets = Targets();
    int calls = 0;
    options.progress = [&](int done, int total, const Target* next) {
        // Told before each page is started, with the pages started before it.
        EXPECT_EQ(done, calls);
        ++calls;
        EXPECT_EQ(total, static_cast<int>(targets.size()));
        EXPECT_NE(next, nullptr);
        return done < 3;
    };
    const TakeResult r = Take(options);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(calls, 4);
    // The three pages started were read to their end, in page order.
    ASSERT_EQ(r.snapshot.PageCount(), 3);
    EXPECT_EQ(r.snapshot.ErrorCount(), 0);
    std::vector<std::string> read;
    for (const Record& rec : r.snapshot.records)
        if (rec.isPage) read.push_back(MenuText(rec.menu) + " " + std::to_string(rec.page));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(read[i], MenuText(MenuOf(targets[i])) + " " + std::to_string(targets[i].list + 1));
}

// A switch that passes traffic: its counters, CPU load and link states move
// between two snapshots, its settings do not.
TEST(SnapshotLiveSwitch, AnUnchangedSwitchThatPassesTrafficMakesNoCommitAndNoDifference)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    vrqtest::SessionAt session(sim.sim.Port());
    const Snapshot a = Take().snapshot;
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const Snapshot b = Take().snapshot;
    ASSERT_EQ(a.ErrorCount(), 0);
    ASSERT_EQ(b.ErrorCount(), 0);

    // The state did move (else this proves nothing), and only the state.
    int stateMoved = 0;
    std::map<std::string, const Record*> before;
    for (const Record& r : a.records)
        if (!r.isPage) before[r.oid] = &r;
    for (const Record& r : b.records) {
        if (r.isPage || !before.count(r.oid) || before[r.oid]->value == r.value || IsClockVariable(r)) continue;
        EXPECT_EQ(r.kind, RecordKind::State) << r.oid << " " << r.label;
        ++stateMoved;
    }
    EXPECT_GT(stateMoved, 50);

    EXPECT_TRUE(Compare(a, b).empty());
    vrqtest::TempDir dir;
    const HistoryResult first = CommitToHistory(dir.Path() + "/history", a);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(first.committed);
    const HistoryResult second = CommitToHistory(dir.Path() + "/history", b);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_FALSE(second.committed) << "an unchanged switch made a commit";
    EXPECT_TRUE(sim.Sets().empty()) << "a snapshot writes nothing";
}

// A switch that speaks SNMPv1 only, read over SNMPv1: the IfX table, which
// goes out as SNMPv2c, fails with a page error that says why; a page read
// over SNMPv1 is read as usual.
TEST(SnapshotSnmpV1Only, TheIfXPageErrorSaysTheTableNeedsSnmpV2c)
{
    vrqtest::TempDir dir;
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Path() + "/agent", "--versions", "1"})) << sim.Output();
    vrqtest::SessionAt session(sim.Port(), 20);  // 0.2 s a try
    GlobalSessionSettings().security.version = VnSnmpVersion::V1;
    const VnMenuEntry* ifx = VnMenu::FindByHandler("IFXTable1Click");
    const VnMenuEntry* basic = VnMenu::FindByHandler("BasicInfo1Click");
    ASSERT_NE(ifx, nullptr);
    ASSERT_NE(basic, nullptr);
    std::vector<Record> out;
    EXPECT_FALSE(ReadTarget({ifx, 0}, "127.0.0.1", 1000, out));
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(out.back().isPage);
    EXPECT_EQ(out.back().code, -405);
    EXPECT_NE(out.back().error.find("SNMP request timed out!"), std::string::npos) << out.back().error;
    EXPECT_NE(out.back().error.find(VnMenu::kNeedsSnmpV2cText), std::string::npos) << out.back().error;
    out.clear();
    EXPECT_TRUE(ReadTarget({basic, 0}, "127.0.0.1", 1000, out));
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(out.back().error.empty()) << out.back().error;

    // A whole snapshot, its pages read side by side, says the same.
    TakeOptions options;
    options.targets = {{ifx, 0}, {basic, 0}};
    const Snapshot taken = Take(options).snapshot;
    std::vector<const Record*> pages;
    for (const Record& r : taken.records)
        if (r.isPage) pages.push_back(&r);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->code, -405);
    EXPECT_NE(pages[0]->error.find(VnMenu::kNeedsSnmpV2cText), std::string::npos) << pages[0]->error;
    EXPECT_TRUE(pages[1]->error.empty()) << pages[1]->error;
}

TEST(SnapshotUnreachable, EveryPageGetsTheErrorWithoutAskingEachWindow)
{
    const int port = vrqtest::FreeUdpPort();
    vrqtest::SessionAt session(port, 10);  // 0.1 s
    const auto start = std::chrono::steady_clock::now();
    const TakeResult r = Take();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.snapshot.header.identityError.empty());
    EXPECT_EQ(r.snapshot.VariableCount(), 0);
    EXPECT_EQ(r.snapshot.ErrorCount(), static_cast<int>(Targets().size()));
    for (const Record& rec : r.snapshot.records) {
        EXPECT_NE(rec.error.find("does not answer"), std::string::npos) << rec.error;
        EXPECT_EQ(rec.code, -405);
    }
    // One time-out (with its retry), not one per page.
    EXPECT_LT(seconds, 5.0);
}

TEST(RestoreReadBack, ASetTakenButReadBackOtherwiseIsAFailure)
{
    // An agent that takes every SET and reads back 99 for everything.
    int sets = 0;
    FakeAgent agent([&](const FakeRequest& r) {
        FakeResponse response;
        if (r.pduType == 0xA3) ++sets;
        for (const auto& oid : r.oids) response.varbinds.push_back({oid, r.pduType == 0xA3 ? 45 : 99, false});
        return response;
    });
    ASSERT_TRUE(agent.Running());
    const std::vector<std::string> sntp{"Basic Configuration", "Time Management", "SNTP"};
    Snapshot wanted =
        snaptest::Make({snaptest::Var(sntp, 1, "0", "SNTP Poll Interval", "1.3.6.1.4.1.32473.12.10.11.5", "45"),
                        snaptest::PageEnd(sntp, 1, 1)});
    Snapshot live = wanted;
    live.records[0].value = "30";
    const std::vector<Difference> diffs = Compare(wanted, live);
    ASSERT_EQ(diffs.size(), 1u);
    const RestorePlan plan = PlanRestore(wanted, diffs, {0});
    ASSERT_EQ(plan.sets.size(), 1u);

    vrqtest::SessionAt session(agent.Port());
    const std::vector<SetOutcome> outcomes = ExecuteRestore(plan);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(outcomes[0].ok) << outcomes[0].message;
    EXPECT_EQ(outcomes[0].result, SetResult::ReadBackDiffers);
    EXPECT_EQ(outcomes[0].readBack, std::vector<std::string>{"99"});
    EXPECT_EQ(outcomes[0].differing, std::vector<std::string>{"SNTP Poll Interval"});
}

}  // namespace
