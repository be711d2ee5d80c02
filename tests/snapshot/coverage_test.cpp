// What a snapshot covers, learnt from the simulator itself: its whole tree is
// walked, every instance is sent back its own value in a SET of its own, and
// each one the simulator takes must be in the snapshot as a configuration
// variable, or be one of the action objects a snapshot leaves out on purpose
// (and then not be in the snapshot at all).

#include "ActionObjects.h"
#include "LoggingSimulator.h"
#include "SessionAt.h"
#include "SnapshotScope.h"
#include "SnapshotTake.h"

#include "VnException.h"
#include "VnSNMPRequest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

using namespace snapshot;

namespace {

const VnSNMPVarDef kAnything[] = {
    {"1", "any", VnType::OctetStr, VnFlag::Read, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// A walk of everything under "1" that keeps each instance's typed value.
class TreeWalk : public VnSNMPRequest {
public:
    std::vector<std::pair<std::string, VnValue>> found;

    void StoreResponseValue(int entryIndex, const VnValue& value) override
    {
        m_last = value;
        varList.Entry(entryIndex).value = "-";
    }
    void Run()
    {
        varList = VnSNMPVarList(kAnything, VnKind::MVT_UMV, 0);
        bulkRows = 50;
        for (bool first = true; Fetch(first); first = false) found.emplace_back(varList.Entry(0).instanceOid, m_last);
    }

private:
    VnValue m_last;
};

// One SET of one instance with a value given as is.
class OwnValueSet : public VnSNMPRequest {
public:
    VnValue value;
    VnValue PutSetValue(int) override { return value; }

    // Whether the agent took `v` for `oid`.
    bool Takes(const std::string& oid, const VnValue& v)
    {
        static const VnSNMPVarDef table[] = {
            {"", "x", VnType::OctetStr, VnFlag::ReadWrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
        varList = VnSNMPVarList(table, VnKind::MVT_SV, 0);
        varList.Entry(0).oid = oid;
        value = v;
        try {
            SetValues(false);
            return true;
        } catch (const VnException&) {
            return false;
        }
    }
};

bool NeverWritable(const VnValue& v)
{
    using S = VnValue::Syntax;
    const S s = v.GetSyntax();
    return s == S::Counter32 || s == S::Counter64 || v.IsNullOrException();
}

TEST(SnapshotScope, ActionObjectsMatchWholeArcsAndTheReadmeListsThemAll)
{
    struct Case {
        const char* oid;
        bool leftOut;
    };
    const Case cases[] = {
        {"1.3.6.1.4.1.32473.12.1.2.3.0", true},                // System Reset
        {"1.3.6.1.4.1.32473.12.1.2.3", true},                  // the object itself
        {"1.3.6.1.4.1.32473.12.1.2.30.0", false},              // another arc that starts alike
        {"1.3.6.1.4.1.32473.12.1.2.4.0", false},               // RS232 Port, beside System Reset
        {"1.3.6.1.4.1.32473.12.1.2.1.1.8.3", true},            // a column of the file-transfer table
        {"1.3.6.1.2.1.80.1.2.1.23.1.97.1.98", true},           // a row of the ping control table
        {"1.3.6.1.2.1.80.1.1.0", false},                       // pingMaxConcurrentRequests
        {"1.3.6.1.6.3.15.1.2.2.1.5.5.1.2.3.4.5.1.97", false},  // usmUserAuthProtocol
        {"1.0.8802.1.1.1.1.1.2.1.4.7", true},                  // 802.1X initialise of port 7
        {"1.3.6.1.4.1.32473.11.64.1.2.1.2.8.0", true},         // Clean All Statistic Counter
        {"1.3.6.1.4.1.32473.11.64.1.2.1.2.2.0", false},        // IGMP Snooping, in the same window
    };
    for (const Case& c : cases) EXPECT_EQ(IsActionObject(c.oid), c.leftOut) << c.oid;

    // The README's table of them is this list, row by row.
    std::ifstream in(VRQ_README);
    ASSERT_TRUE(in) << VRQ_README;
    std::stringstream text;
    text << in.rdbuf();
    for (const ActionObject& n : ActionObjects())
        EXPECT_NE(text.str().find("| " + std::string(n.oid) + " | " + n.what + " |"), std::string::npos)
            << n.oid << " " << n.what;
    // And no row more: the table ends at the first line that is no row.
    const std::string header = "| OID | what |\n|---|---|\n";
    const size_t start = text.str().find(header);
    ASSERT_NE(start, std::string::npos);
    std::istringstream table(text.str().substr(start + header.size()));
    size_t rows = 0;
    for (std::string line; std::getline(table, line) && line.rfind("| ", 0) == 0;) ++rows;
    EXPECT_EQ(rows, ActionObjects().size());
}

TEST(SnapshotCoverage, EveryObjectTheSimulatorTakesIsConfigurationOrLeftOutOnPurpose)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output();
    vrqtest::SessionAt session(sim.sim.Port());

    const TakeResult taken = Take();
    ASSERT_EQ(taken.snapshot.ErrorCount(), 0);
    std::map<std::string, RecordKind> recorded;
    for (const Record& r : taken.snapshot.records)
        if (!r.isPage && (!recorded.count(r.oid) || r.kind == RecordKind::Configuration)) recorded[r.oid] = r.kind;

    TreeWalk walk;
    walk.Run();
    ASSERT_GT(walk.found.size(), 5000u);

    int writable = 0;
    std::set<std::string> missing, asState, leftOut;
    for (const auto& [oid, value] : walk.found) {
        if (NeverWritable(value)) continue;
        OwnValueSet set;
        if (!set.Takes(oid, value)) continue;
        ++writable;
        if (IsActionObject(oid)) {
            leftOut.insert(oid);
            EXPECT_FALSE(recorded.count(oid)) << oid << " is left out on purpose, yet in the snapshot";
            continue;
        }
        const auto it = recorded.find(oid);
        if (it == recorded.end())
            missing.insert(oid);
        else if (it->second != RecordKind::Configuration)
            asState.insert(oid);
    }
    std::string text;
    for (const std::string& oid : missing) text += "  missing " + oid + "\n";
    for (const std::string& oid : asState) text += "  as state " + oid + "\n";
    EXPECT_TRUE(missing.empty() && asState.empty()) << writable << " writable instances; not covered:\n" << text;
    EXPECT_GT(writable, 1000);

    // Each object of the list that the simulator serves is one it takes a
    // SET of: the list names action objects, not read-only ones. (Some, such
    // as the USM and VACM spin locks, the simulator does not serve.)
    const auto under = [](const std::string& oid, const char* object) {
        const std::string prefix = std::string(object) + ".";
        return oid.compare(0, prefix.size(), prefix) == 0;
    };
    int takenEntries = 0;
    for (const ActionObject& n : ActionObjects()) {
        bool served = false, taken = false;
        for (const auto& [oid, value] : walk.found) served = served || under(oid, n.oid);
        for (const std::string& oid : leftOut) taken = taken || under(oid, n.oid);
        EXPECT_TRUE(!served || taken) << n.oid << " (" << n.what << ") is served but never taken";
        takenEntries += taken ? 1 : 0;
    }
    EXPECT_GE(takenEntries, 16);
}

}  // namespace
