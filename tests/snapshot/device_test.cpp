// Snapshots of the simulator: complete and stable, a change shows as one
// difference, and putting values back (proven by the simulator's SET log).

#include "LoggingSimulator.h"
#include "SessionAt.h"
#include "SnapshotCompare.h"
#include "SnapshotRestore.h"
#include "SnapshotTake.h"
#include "SnapshotTestUtil.h"

#include "MenuCatalogue.h"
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
    int tablesWithRows = 0;
    for (const Target& t : targets) {
        const auto key = std::make_pair(VnMenu::PathText(t.entry->path), t.list + 1);
        ASSERT_TRUE(pages.count(key)) << key.first << " page " << key.second << " has no closing record";
        const Record& page = *pages[key];
        if (page.Failed()) continue;  // its error is recorded
        const VnSNMPVarList list = VarListOf(t);
        std::set<std::string> fetched;
        for (int i = 0; i < list.Count(); ++i)
            if (list.IsFetched(i)) fetched.insert(list.Entry(i).oid);
        const auto& pageRows = rows[key];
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
    // Line by line: apart from the header, only up-time lines differ.
    ASSERT_EQ(a.records.size(), b.records.size());
    std::vector<std::string> differing;
    for (size_t i = 0; i < a.records.size(); ++i) {
        if (FormatRecord(a.records[i]) == FormatRecord(b.records[i])) continue;
        EXPECT_TRUE(IsClockVariable(a.records[i])) << FormatRecord(a.records[i]) << "\n" << FormatRecord(b.records[i]);
        differing.push_back(a.records[i].label);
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

    const RestorePlan plan = PlanRestore(diffs, {0});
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

TEST_F(SnapshotDevice, ARefusedSetIsReportedAndTheOthersAreStillSent)
{
    Snapshot wanted = TakeNow();
    // A value the device refuses (no such enumeration value), and a good one.
    const_cast<Record*>(Find(wanted, kSntpState))->value = "7";
    const_cast<Record*>(Find(wanted, kSntpPoll))->value = "90";
    const Snapshot live = TakeNow();
    // A value of a port, in another window.
    const std::string portLock = "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.6.2";
    ASSERT_NE(Find(wanted, portLock), nullptr);
    const std::string lockNow = Find(wanted, portLock)->value;
    const std::string lockWanted = lockNow == "enabled" ? "disabled" : "enabled";
    const_cast<Record*>(Find(wanted, portLock))->value = lockWanted;

    const std::vector<Difference> diffs = Compare(wanted, live);
    ASSERT_EQ(diffs.size(), 3u);
    std::vector<size_t> all{0, 1, 2};
    // SNTP State and Poll Interval go in one SET, refused as a whole; the
    // port's SET is a separate request.
    const RestorePlan plan = PlanRestore(diffs, all);
    ASSERT_EQ(plan.sets.size(), 2u);
    vrqtest::SessionAt session(s_sim->sim.Port());
    const std::vector<SetOutcome> outcomes = ExecuteRestore(plan);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].code, -110) << outcomes[0].message;  // wrongValue
    EXPECT_FALSE(outcomes[0].message.empty());
    EXPECT_EQ(outcomes[0].readBack, (std::vector<std::string>{Find(live, kSntpState)->value, "30"}));
    EXPECT_TRUE(outcomes[1].ok) << outcomes[1].message;
    EXPECT_EQ(outcomes[1].readBack, (std::vector<std::string>{lockWanted}));

    EXPECT_FALSE(Logged(kSntpState));
    EXPECT_FALSE(Logged(kSntpPoll));
    EXPECT_TRUE(Logged(portLock + "|2|"));

    // Putting the port back the same way leaves the suite's device as it was.
    const std::vector<Difference> back = Compare(live, TakeNow());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(ExecuteRestore(PlanRestore(back, {0})).at(0).ok);
    EXPECT_TRUE(Compare(live, TakeNow()).empty());
}

TEST_F(SnapshotDevice, ReadOnlyAndRowDifferencesReachNothing)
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
    const std::vector<Difference> diffs = Compare(wanted, live);
    ASSERT_EQ(diffs.size(), 3u);
    std::multiset<DiffKind> kinds;
    for (const Difference& d : diffs) kinds.insert(d.kind);
    EXPECT_EQ(kinds, (std::multiset<DiffKind>{DiffKind::Changed, DiffKind::RowOnlyInFirst, DiffKind::RowOnlyInSecond}));
    EXPECT_NE(IndexOf(diffs, kSntpSource), diffs.size());

    const RestorePlan plan = PlanRestore(diffs, {0, 1, 2});
    EXPECT_TRUE(plan.sets.empty());
    EXPECT_EQ(plan.skipped.size(), 3u);
    vrqtest::SessionAt session(s_sim->sim.Port());
    EXPECT_TRUE(ExecuteRestore(plan).empty());
    EXPECT_TRUE(s_sim->Sets().empty());
}

TEST_F(SnapshotDevice, CancelStopsBeforeTheNextPage)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    TakeOptions options;
    int calls = 0;
    options.progress = [&](int done, int total, const Target* next) {
        ++calls;
        EXPECT_EQ(total, static_cast<int>(Targets().size()));
        EXPECT_NE(next, nullptr);
        return done < 3;
    };
    const TakeResult r = Take(options);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(r.snapshot.PageCount(), 3);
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

}  // namespace
