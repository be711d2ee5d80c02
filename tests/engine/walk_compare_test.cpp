// A table walk compares the OIDs of a reply either as sub-identifiers (the
// request's own column test, plain OID texts) or as texts handed to
// IsColumnFinished (a subclass, or OID texts that are not plain). Both ways
// must give the same rows, values and instance texts, step by step, and a
// subclass's IsColumnFinished must be consulted for every column.

#include "EngineTestUtil.h"
#include "FakeAgent.h"
#include "VnException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Arcs = std::vector<uint32_t>;

const char* const kBase = "1.3.6.1.4.1.32473.99.20";

Arcs Parse(const std::string& text)
{
    return ParseSubids(text);
}

// A v2c agent serving a sorted map of integer objects with GET-NEXT (and GET,
// and GET-BULK without non-repeaters, its reply kept to at most `bulkCap`
// varbinds, the last repetition cut short when it does not fit).
class MapAgent {
public:
    explicit MapAgent(std::map<Arcs, int32_t> objects)
        : m_objects(std::move(objects)), m_agent([this](const FakeRequest& r) { return Answer(r); })
    {
    }
    uint16_t Port() const { return m_agent.Port(); }
    bool Running() const { return m_agent.Running(); }
    // The OIDs of every request received, in order, and its PDU type.
    const std::vector<std::vector<Arcs>>& Asked() const { return m_asked; }
    const std::vector<int>& Types() const { return m_types; }
    // The max-repetitions of every GET-BULK received, in order.
    const std::vector<int>& Repetitions() const { return m_repetitions; }
    size_t bulkCap = 100;
    // How it answers a GET-BULK that asks for more than `tooBigAbove`
    // varbinds (every GET-BULK when 0), unless Answers.
    enum class Bulk { Answers, TooBig, GenErr, Silent, AllSilent };
    Bulk refusal = Bulk::Answers;
    size_t tooBigAbove = 0;

private:
    FakeResponse Answer(const FakeRequest& r)
    {
        m_asked.push_back(r.oids);
        m_types.push_back(r.pduType);
        FakeResponse response;
        if (refusal == Bulk::AllSilent) {
            response.noAnswer = true;
            return response;
        }
        if (r.pduType == 0xA5) m_repetitions.push_back(r.maxRepetitions);
        if (r.pduType == 0xA5 && refusal != Bulk::Answers &&
            static_cast<size_t>(r.maxRepetitions) * r.oids.size() > tooBigAbove) {
            response.noAnswer = refusal == Bulk::Silent;
            response.errorStatus = refusal == Bulk::TooBig ? 1 : 5;
            response.errorIndex = refusal == Bulk::TooBig ? 0 : 1;
            for (const Arcs& oid : r.oids) response.varbinds.push_back({oid, 0, false});
            return response;
        }
        if (r.pduType == 0xA5) {
            std::vector<Arcs> at = r.oids;
            for (int rep = 0; rep < r.maxRepetitions; ++rep) {
                for (Arcs& oid : at) {
                    if (response.varbinds.size() >= bulkCap) return response;
                    auto it = m_objects.upper_bound(oid);
                    if (it == m_objects.end()) {
                        response.varbinds.push_back({oid, 0, true});
                    } else {
                        response.varbinds.push_back({it->first, it->second, false});
                        oid = it->first;
                    }
                }
            }
            return response;
        }
        for (const Arcs& oid : r.oids) {
            auto it = r.pduType == 0xA1 ? m_objects.upper_bound(oid) : m_objects.find(oid);
            if (it == m_objects.end())
                response.varbinds.push_back({oid, 0, true});
            else
                response.varbinds.push_back({it->first, it->second, false});
        }
        return response;
    }

    std::map<Arcs, int32_t> m_objects;
    std::vector<std::vector<Arcs>> m_asked;
    std::vector<int> m_types;
    std::vector<int> m_repetitions;
    FakeAgent m_agent;
};

// Objects of table `table` under kBase: column c, instance `instance`.
void AddCell(std::map<Arcs, int32_t>& objects, int table, int column, const Arcs& instance, int32_t value)
{
    Arcs oid = Parse(std::string(kBase) + "." + std::to_string(table) + ".1." + std::to_string(column));
    oid.insert(oid.end(), instance.begin(), instance.end());
    objects[oid] = value;
}

// Everything the tests walk: table 1 full (5 rows x 3 columns), table 2
// sparse (column 3 rows 1 and 3, column 4 rows 1 and 2), table 3 with
// column 1 and column 10 (whose text begins with column 1's), table 4
// behind an instance suffix 7, and one object after them all.
std::map<Arcs, int32_t> Objects()
{
    std::map<Arcs, int32_t> o;
    for (uint32_t r = 1; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c) AddCell(o, 1, c, {r}, static_cast<int32_t>(100 * c + r));
    for (uint32_t r = 1; r <= 3; ++r) {
        AddCell(o, 2, 1, {r}, static_cast<int32_t>(r));
        AddCell(o, 2, 2, {r}, static_cast<int32_t>(20 + r));
    }
    AddCell(o, 2, 3, {1}, 31);
    AddCell(o, 2, 3, {3}, 33);
    AddCell(o, 2, 4, {1}, 41);
    AddCell(o, 2, 4, {2}, 42);
    AddCell(o, 3, 1, {1}, 11);
    AddCell(o, 3, 1, {2}, 12);
    AddCell(o, 3, 10, {5}, 105);
    for (uint32_t r = 1; r <= 4; ++r) {
        AddCell(o, 4, 1, {7, r}, static_cast<int32_t>(r));
        AddCell(o, 4, 2, {7, r}, static_cast<int32_t>(40 + r));
        AddCell(o, 4, 2, {8, r}, static_cast<int32_t>(80 + r));
    }
    o[Parse("1.3.6.1.4.1.32473.99.21.0")] = 1;
    return o;
}

// A subclass that replaces nothing: the walk hands texts to IsColumnFinished.
class TextRequest : public VnSNMPRequest {};

// Counts the column tests it is asked and ends every column at one instance.
class StoppingRequest : public VnSNMPRequest {
public:
    bool IsColumnFinished(const std::string& columnOid, const std::string& requestedOid,
                          const std::string& returnedOid) override
    {
        ++calls;
        asked.push_back(returnedOid);
        if (!stopAt.empty() && returnedOid == columnOid + "." + stopAt) return true;
        return VnSNMPRequest::IsColumnFinished(columnOid, requestedOid, returnedOid);
    }
    int calls = 0;
    std::string stopAt;
    std::vector<std::string> asked;
};

struct Column {
    std::string oid;
    int32_t flags;
};

VnSNMPVarList MakeTable(const std::vector<Column>& columns, int32_t keyCount, std::vector<std::string>& keep)
{
    keep.clear();
    for (const Column& c : columns) keep.push_back(c.oid);
    std::vector<VnSNMPVarDef> defs;
    for (size_t i = 0; i < columns.size(); ++i) defs.push_back(Def(keep[i].c_str(), VnType::Integer, columns[i].flags));
    return MakeList(defs, VnKind::MVT_UMV, keyCount);
}

std::string Col(int table, int column)
{
    return std::string(kBase) + "." + std::to_string(table) + ".1." + std::to_string(column);
}

// What a walk leaves behind after each step: whether a row came, and every
// entry's value and instance text.
struct Step {
    bool row = false;
    std::vector<std::string> values;
    std::vector<std::string> instances;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& s, std::ostream* os)
{
    *os << (s.row ? "row" : "end");
    for (size_t i = 0; i < s.values.size(); ++i) *os << " [" << s.values[i] << " @" << s.instances[i] << "]";
}

Step Snapshot(const VnSNMPRequest& req, bool row)
{
    Step s;
    s.row = row;
    for (int i = 0; i < req.varList.Count(); ++i) {
        s.values.push_back(req.varList.Entry(i).value);
        s.instances.push_back(req.varList.Entry(i).instanceOid);
    }
    return s;
}

// Walks to the end, blocking or asynchronously, recording every step.
std::vector<Step> Trace(VnSNMPRequest& req, bool async, int maxSteps = 50)
{
    std::vector<Step> steps;
    if (!async) {
        for (bool first = true; static_cast<int>(steps.size()) < maxSteps; first = false) {
            const bool row = req.Fetch(first);
            steps.push_back(Snapshot(req, row));
            if (!row) break;
        }
        return steps;
    }
    struct Walk {
        VnSNMPRequest* req;
        std::vector<Step>* steps;
        int maxSteps;
        bool finished = false;
        int code = 0;
        static void Next(void* context, const VnSNMPError& error, VnSNMPVarList&)
        {
            auto* self = static_cast<Walk*>(context);
            const bool row = error.code == 0 && !error.done;
            self->steps->push_back(Snapshot(*self->req, row));
            self->code = error.code;
            if (!row || static_cast<int>(self->steps->size()) >= self->maxSteps)
                self->finished = true;
            else
                self->req->FetchAsync(&Walk::Next, self, false);
        }
    } walk{&req, &steps, maxSteps};
    req.FetchAsync(&Walk::Next, &walk, true);
    EXPECT_TRUE(RunEventsUntil([&] { return walk.finished; }, 10000));
    EXPECT_EQ(walk.code, 0);
    return steps;
}

void Configure(VnSNMPRequest& req, uint16_t port)
{
    req.device.address = "127.0.0.1";
    req.device.port = port;
    req.security.version = VnSnmpVersion::V2c;
}

struct WalkCase {
    const char* name;
    std::vector<Column> columns;
    int32_t keyCount;
    std::string suffix;
    size_t rows;  // rows the walk delivers
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

const int32_t K = VnFlag::Key;
const int32_t R = VnFlag::Read;

// Lets the session learn that the agent answers GET-BULK (a walk's first
// step asks for it beside its GET-NEXT), so that walks after it go in bulk
// from their first step.
void LearnBulk(uint16_t port)
{
    std::vector<std::string> keep;
    VnSNMPRequest req;
    Configure(req, port);
    req.bulkRows = 2;
    req.varList.Assign(MakeTable({{Col(1, 2), R}}, 0, keep));
    req.Fetch(true);
    RunEventsUntil([] { return false; }, 20);
}

class WalkComparison : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkComparison, ArcsAndTextsGiveTheSameStepsAndAskTheSameOids)
{
    const WalkCase& c = GetParam();
    MapAgent agent(Objects());
    ASSERT_TRUE(agent.Running());
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "blocking");
        std::vector<std::string> keepA, keepB;
        VnSNMPRequest byArcs;
        TextRequest byTexts;
        Configure(byArcs, agent.Port());
        Configure(byTexts, agent.Port());
        byArcs.varList.Assign(MakeTable(c.columns, c.keyCount, keepA));
        byArcs.varList.instanceSuffix = c.suffix;
        byTexts.varList.Assign(MakeTable(c.columns, c.keyCount, keepB));
        byTexts.varList.instanceSuffix = c.suffix;

        size_t before = agent.Asked().size();
        const std::vector<Step> arcSteps = Trace(byArcs, async);
        const std::vector<std::vector<Arcs>> arcAsked(agent.Asked().begin() + static_cast<long>(before),
                                                      agent.Asked().end());
        before = agent.Asked().size();
        const std::vector<Step> textSteps = Trace(byTexts, async);
        const std::vector<std::vector<Arcs>> textAsked(agent.Asked().begin() + static_cast<long>(before),
                                                       agent.Asked().end());

        EXPECT_EQ(arcSteps, textSteps);
        EXPECT_EQ(arcAsked, textAsked);
        ASSERT_FALSE(arcSteps.empty());
        EXPECT_EQ(arcSteps.size(), c.rows + 1);  // every row, then the end
        EXPECT_FALSE(arcSteps.back().row);
        // The same request walks again from the start.
        EXPECT_EQ(Trace(byArcs, async), arcSteps);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WalkComparison,
    ::testing::Values(
        WalkCase{"full", {{Col(1, 1), K}, {Col(1, 2), R}, {Col(1, 3), R}}, 1, "", 5},
        WalkCase{"sparse_with_hole_and_early_end",
                 {{Col(2, 1), K}, {Col(2, 2), R}, {Col(2, 3), R}, {Col(2, 4), R}},
                 1,
                 "",
                 3},
        WalkCase{"column_text_prefix_of_the_next_column", {{Col(3, 1), R}}, 0, "", 2},
        WalkCase{"instance_suffix", {{Col(4, 1), K}, {Col(4, 2), R}}, 1, "7", 4},
        WalkCase{"leading_dot", {{"." + Col(1, 2), R}, {"." + Col(1, 3), R}}, 0, "", 0},
        WalkCase{"trailing_dot", {{Col(1, 2) + ".", R}}, 0, "", 0},
        WalkCase{"leading_zero_in_one_column", {{Col(1, 2), R}, {std::string(kBase) + ".1.1.03", R}}, 0, "", 5},
        WalkCase{"last_table_runs_into_the_next_object", {{Col(4, 2), R}}, 0, "", 8}),
    [](const auto& info) { return std::string(info.param.name); });

// A walk with GET-BULK delivers, step by step, exactly what a walk of one
// GET-NEXT per row delivers: the same rows, holes, early ends of columns,
// "(NOTDONE)" texts and instance OIDs, up to the end of the agent's MIB view
// (its last objects are the walked table's) and with replies cut short.
TEST_P(WalkComparison, BulkWalkGivesTheStepsOfAGetNextWalk)
{
    const WalkCase& c = GetParam();
    struct Bulk {
        const char* name;
        int rows;
        size_t cap;  // varbinds the agent puts into a reply
    };
    const Bulk bulks[] = {{"1 row", 1, 100},
                          {"2 rows", 2, 100},
                          {"3 rows", 3, 100},
                          {"50 rows", 50, 100},
                          {"50 rows, replies of 5", 50, 5}};
    for (bool viewEnds : {false, true}) {
        SCOPED_TRACE(viewEnds ? "the MIB view ends after the tables" : "an object after the tables");
        std::map<Arcs, int32_t> objects = Objects();
        if (viewEnds) objects.erase(Parse("1.3.6.1.4.1.32473.99.21.0"));
        MapAgent agent(objects);
        ASSERT_TRUE(agent.Running());
        LearnBulk(agent.Port());
        for (bool async : {false, true}) {
            SCOPED_TRACE(async ? "async" : "blocking");
            std::vector<std::string> keep;
            VnSNMPRequest getNext;
            Configure(getNext, agent.Port());
            getNext.varList.Assign(MakeTable(c.columns, c.keyCount, keep));
            getNext.varList.instanceSuffix = c.suffix;
            const std::vector<Step> expected = Trace(getNext, async);
            ASSERT_EQ(expected.size(), c.rows + 1);
            for (const Bulk& b : bulks) {
                SCOPED_TRACE(b.name);
                agent.bulkCap = b.cap;
                std::vector<std::string> keepBulk;
                VnSNMPRequest bulk;
                Configure(bulk, agent.Port());
                bulk.bulkRows = b.rows;
                bulk.varList.Assign(MakeTable(c.columns, c.keyCount, keepBulk));
                bulk.varList.instanceSuffix = c.suffix;
                const size_t before = agent.Types().size();
                EXPECT_EQ(Trace(bulk, async), expected);
                const std::vector<int> types(agent.Types().begin() + static_cast<long>(before), agent.Types().end());
                for (int type : types) EXPECT_EQ(type, 0xA5);
                // Several rows to a request once a reply holds several.
                if (b.rows >= 3 && b.cap >= 100 && c.rows >= 3) {
                    EXPECT_LT(types.size(), expected.size() - 1);
                }
                // A reply that holds the whole walk (the end of the view too)
                // leaves nothing to ask again.
                if (b.rows == 50 && b.cap >= 100) {
                    EXPECT_EQ(types.size(), 1u);
                }
                // Walked again, from the start.
                EXPECT_EQ(Trace(bulk, async), expected);
            }
        }
    }
}

TEST(WalkComparison, BulkWalksOnlyOverSnmpV2cAndV3Tables)
{
    MapAgent agent(Objects());
    ASSERT_TRUE(agent.Running());
    LearnBulk(agent.Port());
    struct Case {
        const char* name;
        uint8_t version;
        int bulkRows;
        VnKind kind;
        int type;  // of every request
    };
    const Case cases[] = {
        {"SNMPv2c table in bulk", 1, 10, VnKind::MVT_UMV, 0xA5},
        {"SNMPv1 keeps GET-NEXT", 0, 10, VnKind::MVT_UMV, 0xA1},
        {"no bulk rows: GET-NEXT", 1, 0, VnKind::MVT_UMV, 0xA1},
        {"one instance read with GET-NEXT", 1, 10, VnKind::MVT_SV, 0xA1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> keep;
        VnSNMPRequest req;
        Configure(req, agent.Port());
        req.security.version = VersionFromNumber(c.version);
        req.bulkRows = c.bulkRows;
        req.useGetNext = true;
        VnSNMPVarList list = MakeTable({{Col(1, 2), R}, {Col(1, 3), R}}, 0, keep);
        list.kind = c.kind;
        req.varList.Assign(list);
        const size_t before = agent.Types().size();
        req.Fetch(true);
        if (list.IsTable()) req.Fetch(false);
        const std::vector<int> types(agent.Types().begin() + static_cast<long>(before), agent.Types().end());
        ASSERT_FALSE(types.empty());
        for (int type : types) EXPECT_EQ(type, c.type);
        EXPECT_EQ(req.varList.Entry(0).value, list.IsTable() ? "202" : "201");
    }
}

TEST(WalkComparison, ASetBetweenTwoStepsIsSeenByTheNextStep)
{
    // The steps of a walk in bulk are answered from what the last GET-BULK
    // brought; a SET of the same request starts reading afresh.
    std::map<Arcs, int32_t> objects = Objects();
    MapAgent agent(objects);
    ASSERT_TRUE(agent.Running());
    LearnBulk(agent.Port());
    std::vector<std::string> keep;
    VnSNMPRequest req;
    Configure(req, agent.Port());
    req.bulkRows = 50;
    req.varList.Assign(MakeTable({{Col(1, 1), K}, {Col(1, 2), R}}, 1, keep));
    ASSERT_TRUE(req.Fetch(true));
    ASSERT_TRUE(req.Fetch(false));
    const size_t requests = agent.Types().size();
    req.SetValues(false, "1");  // the fake agent answers a SET like a GET
    ASSERT_TRUE(req.Fetch(false));
    EXPECT_EQ(req.varList.Entry(1).value, "203");
    EXPECT_EQ(agent.Types().size(), requests + 2);  // the SET, then a new GET-BULK
    EXPECT_EQ(agent.Types().back(), 0xA5);
}

TEST(WalkComparison, AnInstanceSetByTheCallerIsWhereTheWalkGoesOn)
{
    MapAgent agent(Objects());
    ASSERT_TRUE(agent.Running());
    const std::vector<Column> columns{{Col(1, 1), K}, {Col(1, 2), R}, {Col(1, 3), R}};
    for (int bulkRows : {0, 2})
        for (bool subclass : {false, true}) {
            SCOPED_TRACE(subclass ? "texts" : "arcs");
            SCOPED_TRACE(bulkRows);
            std::vector<std::string> keep;
            TextRequest textRequest;
            VnSNMPRequest plainRequest;
            VnSNMPRequest& req = subclass ? textRequest : plainRequest;
            Configure(req, agent.Port());
            req.bulkRows = bulkRows;  // two rows a GET-BULK: the skip leaves what it read
            req.varList.Assign(MakeTable(columns, 1, keep));
            ASSERT_TRUE(req.Fetch(true));
            EXPECT_EQ(req.varList.Entry(1).value, "201");
            // Skip ahead: rows 2 and 3 are passed over.
            req.varList.Entry(1).instanceOid = Col(1, 2) + ".3";
            req.varList.Entry(2).instanceOid = Col(1, 3) + ".3";
            ASSERT_TRUE(req.Fetch(false));
            EXPECT_EQ(req.varList.Entry(0).value, "4");
            EXPECT_EQ(req.varList.Entry(1).value, "204");
            EXPECT_EQ(req.varList.Entry(2).value, "304");
            EXPECT_EQ(req.varList.Entry(2).instanceOid, Col(1, 3) + ".4");
            // Back again: row 2 follows row 1, before anything the walk read
            // after skipping.
            req.varList.Entry(1).instanceOid = Col(1, 2) + ".1";
            req.varList.Entry(2).instanceOid = Col(1, 3) + ".1";
            ASSERT_TRUE(req.Fetch(false));
            EXPECT_EQ(req.varList.Entry(1).value, "202");
            EXPECT_EQ(req.varList.Entry(2).value, "302");
            // An instance text that is not plain is sent as it reads.
            req.varList.Entry(1).instanceOid = Col(1, 2) + ".04";
            req.varList.Entry(2).instanceOid = Col(1, 3) + ".04";
            ASSERT_TRUE(req.Fetch(false));
            EXPECT_EQ(req.varList.Entry(1).value, "205");
            EXPECT_EQ(req.varList.Entry(2).value, "305");
            EXPECT_FALSE(req.Fetch(false));
        }
}

TEST(WalkComparison, NewColumnsOnTheSameRequestAreWalkedAsTheyAreNow)
{
    MapAgent agent(Objects());
    ASSERT_TRUE(agent.Running());
    std::vector<std::string> keep;
    VnSNMPRequest req;
    Configure(req, agent.Port());
    req.varList.Assign(MakeTable({{Col(1, 1), K}, {Col(1, 2), R}}, 1, keep));
    const std::vector<Step> first = Trace(req, false);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0].values, (std::vector<std::string>{"1", "201"}));

    // Same number of entries, other OIDs: the columns are made anew.
    req.varList.Assign(MakeTable({{Col(2, 1), K}, {Col(2, 2), R}}, 1, keep));
    const std::vector<Step> second = Trace(req, false);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[2].values, (std::vector<std::string>{"3", "23"}));
    EXPECT_EQ(second[2].instances[1], Col(2, 2) + ".3");

    // The suffix alone changes: table 4's column 2 under 8 instead of 7.
    req.varList.Assign(MakeTable({{Col(4, 2), R}}, 0, keep));
    req.varList.instanceSuffix = "7";
    std::vector<Step> seven = Trace(req, false);
    req.varList.instanceSuffix = "8";
    std::vector<Step> eight = Trace(req, false);
    ASSERT_EQ(seven.size(), 5u);
    ASSERT_EQ(eight.size(), 5u);
    EXPECT_EQ(seven[0].values[0], "41");
    EXPECT_EQ(eight[0].values[0], "81");
    EXPECT_EQ(eight[3].instances[0], Col(4, 2) + ".8.4");

    // An edited entry OID is picked up between two steps of one walk.
    req.varList.Assign(MakeTable({{Col(1, 2), R}}, 0, keep));
    req.varList.instanceSuffix.clear();
    ASSERT_TRUE(req.Fetch(true));
    EXPECT_EQ(req.varList.Entry(0).value, "201");
    req.varList.Entry(0).oid = Col(1, 3);
    req.varList.Entry(0).instanceOid = Col(1, 3) + ".1";
    ASSERT_TRUE(req.Fetch(false));
    EXPECT_EQ(req.varList.Entry(0).value, "302");
}

TEST(WalkComparison, AReplacedColumnTestIsAskedForEveryColumnOfEveryStep)
{
    MapAgent agent(Objects());
    ASSERT_TRUE(agent.Running());
    struct Case {
        const char* stopAt;
        size_t rows;
    };
    for (const Case& c : {Case{"", 5}, Case{"3", 2}}) {
        SCOPED_TRACE(std::string("stop at '") + c.stopAt + "'");
        std::vector<std::string> keep;
        StoppingRequest req;
        req.stopAt = c.stopAt;
        Configure(req, agent.Port());
        req.varList.Assign(MakeTable({{Col(1, 1), K}, {Col(1, 2), R}, {Col(1, 3), R}}, 1, keep));
        const size_t before = agent.Asked().size();
        const std::vector<Step> steps = Trace(req, false);
        EXPECT_EQ(steps.size(), c.rows + 1);
        const size_t requests = agent.Asked().size() - before;
        EXPECT_EQ(requests, c.rows + 1);
        // Two fetched columns per request, the returned OID as text.
        EXPECT_EQ(req.calls, static_cast<int>(2 * requests));
        ASSERT_FALSE(req.asked.empty());
        EXPECT_EQ(req.asked[0], Col(1, 2) + ".1");
        EXPECT_EQ(req.asked[1], Col(1, 3) + ".1");
    }
}

}  // namespace

// ---- agents that do not take GET-BULK -------------------------------------------

// The types of the requests an agent received since `from`.
std::vector<int> TypesSince(const MapAgent& agent, size_t from)
{
    return {agent.Types().begin() + static_cast<long>(from), agent.Types().end()};
}

TEST(BulkFallback, TheFirstWalkOfAnAgentAsksForGetBulkBesideItsGetNext)
{
    // Until the agent has answered a GET-BULK, a walk goes on with GET-NEXT
    // and one GET-BULK beside its first step asks; the steps after the
    // answer are read in bulk.
    bulkagents::ForgetAll();
    MapAgent agent(Objects());
    ASSERT_TRUE(agent.Running());
    const std::vector<Column> columns{{Col(1, 1), K}, {Col(1, 2), R}, {Col(1, 3), R}};
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "blocking");
        bulkagents::ForgetAll();
        std::vector<std::string> keep;
        VnSNMPRequest getNext;
        Configure(getNext, agent.Port());
        getNext.varList.Assign(MakeTable(columns, 1, keep));
        const std::vector<Step> expected = Trace(getNext, async);
        std::vector<std::string> keepBulk;
        VnSNMPRequest bulk;
        Configure(bulk, agent.Port());
        bulk.bulkRows = 2;
        bulk.varList.Assign(MakeTable(columns, 1, keepBulk));
        const size_t before = agent.Types().size();
        EXPECT_EQ(Trace(bulk, async), expected);
        // The asking GET-BULK, the first step's GET-NEXT, then GET-BULKs of
        // two rows: rows 2-3, rows 4-5, and the end after them.
        EXPECT_EQ(TypesSince(agent, before), (std::vector<int>{0xA5, 0xA1, 0xA5, 0xA5, 0xA5}));
        EXPECT_EQ(bulk.SentGetBulks(), 4);
        EXPECT_EQ(bulk.SentGetNexts(), 1);
    }
    bulkagents::ForgetAll();
}

TEST(BulkFallback, AnAgentThatRefusesGetBulkIsWalkedWithGetNextForTheSession)
{
    struct Case {
        const char* name;
        MapAgent::Bulk refusal;
    };
    const Case cases[] = {{"tooBig even for one row", MapAgent::Bulk::TooBig},
                          {"genErr", MapAgent::Bulk::GenErr},
                          {"no answer", MapAgent::Bulk::Silent}};
    const std::vector<Column> columns{{Col(2, 1), K}, {Col(2, 2), R}, {Col(2, 3), R}, {Col(2, 4), R}};
    for (const Case& c : cases)
        for (bool async : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(async ? "async" : "blocking");
            bulkagents::ForgetAll();
            MapAgent agent(Objects());
            ASSERT_TRUE(agent.Running());
            agent.refusal = c.refusal;
            std::vector<std::string> keep;
            VnSNMPRequest getNext;
            Configure(getNext, agent.Port());
            getNext.timeout = 30;  // 300 ms a try
            getNext.varList.Assign(MakeTable(columns, 1, keep));
            const std::vector<Step> expected = Trace(getNext, async);
            ASSERT_EQ(expected.size(), 4u);

            // Walked until the agent's answer (or silence) to GET-BULK is
            // known, and once more: the same rows, holes and end every time,
            // and no failure on the way.
            for (int walk = 0; walk < 20; ++walk) {
                std::vector<std::string> keepBulk;
                VnSNMPRequest bulk;
                Configure(bulk, agent.Port());
                bulk.timeout = 30;
                bulk.bulkRows = 50;
                bulk.varList.Assign(MakeTable(columns, 1, keepBulk));
                EXPECT_EQ(Trace(bulk, async), expected);
                RunEventsUntil([] { return false; }, 50);
            }
            // The session remembers: another walk, another request, the
            // same agent: GET-NEXT only.
            std::vector<std::string> keepAgain;
            VnSNMPRequest again;
            Configure(again, agent.Port());
            again.bulkRows = 50;
            again.varList.Assign(MakeTable(columns, 1, keepAgain));
            const size_t before = agent.Types().size();
            EXPECT_EQ(Trace(again, async), expected);
            EXPECT_EQ(TypesSince(agent, before), std::vector<int>(expected.size(), 0xA1));
            // Few GET-BULKs in all: one asked, and on tooBig a few smaller
            // ones, down to one row.
            const long bulks = std::count(agent.Types().begin(), agent.Types().end(), 0xA5);
            if (c.refusal == MapAgent::Bulk::TooBig) {
                EXPECT_LE(bulks, 8);
                EXPECT_EQ(agent.Repetitions().back(), 1);
            } else {
                EXPECT_EQ(bulks, c.refusal == MapAgent::Bulk::Silent ? 2 : 1);  // a try and its retry
            }
        }
    bulkagents::ForgetAll();
}

TEST(BulkFallback, TooBigAsksForFewerRowsAndTheSessionKeepsTheSize)
{
    const std::vector<Column> columns{{Col(1, 1), K}, {Col(1, 2), R}, {Col(1, 3), R}};
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "blocking");
        bulkagents::ForgetAll();
        MapAgent agent(Objects());
        ASSERT_TRUE(agent.Running());
        agent.refusal = MapAgent::Bulk::TooBig;
        agent.tooBigAbove = 4;  // two columns, two rows
        std::vector<std::string> keep;
        VnSNMPRequest getNext;
        Configure(getNext, agent.Port());
        getNext.varList.Assign(MakeTable(columns, 1, keep));
        const std::vector<Step> expected = Trace(getNext, async);
        ASSERT_EQ(expected.size(), 6u);

        std::vector<std::string> keepBulk;
        VnSNMPRequest bulk;
        Configure(bulk, agent.Port());
        bulk.bulkRows = 50;
        bulk.varList.Assign(MakeTable(columns, 1, keepBulk));
        EXPECT_EQ(Trace(bulk, async), expected);
        ASSERT_GE(agent.Repetitions().size(), 2u);
        EXPECT_GT(agent.Repetitions().front(), 2);  // sized from the two columns at first
        for (size_t i = 1; i < agent.Repetitions().size(); ++i)
            EXPECT_LE(agent.Repetitions()[i], agent.Repetitions()[i - 1]);  // halved on each tooBig
        EXPECT_EQ(agent.Repetitions().back(), 2);

        // A later walk asks for the size that was taken, in GET-BULKs only,
        // three for five rows and the end.
        const size_t before = agent.Types().size();
        const size_t asked = agent.Repetitions().size();
        EXPECT_EQ(Trace(bulk, async), expected);
        EXPECT_EQ(TypesSince(agent, before), (std::vector<int>{0xA5, 0xA5, 0xA5}));
        for (size_t i = asked; i < agent.Repetitions().size(); ++i) EXPECT_EQ(agent.Repetitions()[i], 2);
    }
    bulkagents::ForgetAll();
}

TEST(BulkFallback, AnAgentThatIsDownTimesOutAsAGetNextWalkDoesAndIsAskedAgainLater)
{
    const std::vector<Column> columns{{Col(1, 1), K}, {Col(1, 2), R}};
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "blocking");
        bulkagents::ForgetAll();
        MapAgent agent(Objects());
        ASSERT_TRUE(agent.Running());
        agent.refusal = MapAgent::Bulk::AllSilent;
        std::vector<int> nexts;
        std::vector<int> codes;
        for (int rows : {0, 50}) {
            std::vector<std::string> keep;
            VnSNMPRequest req;
            Configure(req, agent.Port());
            req.timeout = 20;
            req.retries = 1;
            req.bulkRows = rows;
            req.varList.Assign(MakeTable(columns, 1, keep));
            const size_t before = agent.Types().size();
            int code = 0;
            if (async) {
                bool done = false;
                struct Ctx {
                    bool* done;
                    int* code;
                } ctx{&done, &code};
                req.FetchAsync(
                    [](void* context, const VnSNMPError& error, VnSNMPVarList&) {
                        auto* c = static_cast<Ctx*>(context);
                        *c->code = error.code;
                        *c->done = true;
                    },
                    &ctx, true);
                EXPECT_TRUE(RunEventsUntil([&] { return done; }, 5000));
            } else {
                try {
                    req.Fetch(true);
                } catch (const VnException& e) {
                    code = e.Code();
                }
            }
            codes.push_back(code);
            const std::vector<int> types = TypesSince(agent, before);
            nexts.push_back(static_cast<int>(std::count(types.begin(), types.end(), 0xA1)));
        }
        EXPECT_NE(codes[0], 0);
        EXPECT_EQ(codes[1], codes[0]);  // the same time-out
        EXPECT_EQ(nexts[0], 2);         // a try and a retry
        EXPECT_EQ(nexts[1], nexts[0]);  // the GET-BULK beside it waited for nothing
        RunEventsUntil([] { return false; }, 100);

        // Back again: GET-BULK is asked for again, and taken.
        agent.refusal = MapAgent::Bulk::Answers;
        std::vector<std::string> keep;
        VnSNMPRequest req;
        Configure(req, agent.Port());
        req.bulkRows = 50;
        req.varList.Assign(MakeTable(columns, 1, keep));
        const std::vector<Step> steps = Trace(req, async);
        EXPECT_EQ(steps.size(), 6u);
        EXPECT_EQ(req.SentGetNexts(), 1);
        EXPECT_EQ(req.SentGetBulks(), 2);  // the asking one, then the rest in one
    }
    bulkagents::ForgetAll();
}

TEST(BulkFallback, AnAgentThatAnsweredGetBulkKeepsItAfterATimeOut)
{
    // Once the agent has answered a GET-BULK, silence is a time-out like any
    // other: the walk fails as a GET-NEXT walk would, after a try and its
    // retry, and the next walk asks in bulk again.
    bulkagents::ForgetAll();
    MapAgent agent(Objects());
    ASSERT_TRUE(agent.Running());
    const std::vector<Column> columns{{Col(1, 1), K}, {Col(1, 2), R}};
    std::vector<std::string> keep;
    VnSNMPRequest req;
    Configure(req, agent.Port());
    req.timeout = 20;
    req.retries = 1;
    req.bulkRows = 2;
    req.varList.Assign(MakeTable(columns, 1, keep));
    ASSERT_TRUE(req.Fetch(true));   // GET-NEXT, and a GET-BULK asking
    ASSERT_TRUE(req.Fetch(false));  // rows 2 and 3 in bulk
    ASSERT_TRUE(req.Fetch(false));
    agent.refusal = MapAgent::Bulk::AllSilent;
    size_t before = agent.Types().size();
    EXPECT_THROW(req.Fetch(false), VnException);
    EXPECT_EQ(TypesSince(agent, before), (std::vector<int>{0xA5, 0xA5}));
    agent.refusal = MapAgent::Bulk::Answers;
    before = agent.Types().size();
    ASSERT_TRUE(req.Fetch(true));
    EXPECT_EQ(TypesSince(agent, before), (std::vector<int>{0xA5}));
    bulkagents::ForgetAll();
}
