// The rules by which the session learns an agent's GET-BULK, one answer at a
// time (no agent: the engine's walks against agents are in
// walk_compare_test.cpp).

#include "BulkAgents.h"
#include "SnmpAdapter.h"

#include <gtest/gtest.h>

namespace {

using bulkagents::Send;
using bulkagents::Step;
using bulkagents::Support;

// Error statuses as an agent reports them. 18 is the highest value Judge treats as an error
// status, so the case with 19 is taken as a plain result.
constexpr int kTooBig = 1;
constexpr int kGenErr = 5;
constexpr int kLastErrorStatus = 18;

// The learned state is global and kept per scope name, so each test starts and ends with
// everything forgotten, and no case leaks into the next.
class BulkAgents : public ::testing::Test {
protected:
    void SetUp() override { bulkagents::ForgetAll(); }
    void TearDown() override { bulkagents::ForgetAll(); }
};

TEST_F(BulkAgents, JudgeTakesShrinksOrFallsBack)
{
    // Judge shrinks a GET-BULK only while it asks for more than one row, and falls back to
    // GET-NEXT for any other error status. Timeouts and security failures say nothing about
    // GET-BULK, so they are taken as they are.
    struct Case {
        int result;
        int maxRepetitions;
        Step step;
    } cases[] = {
        {VnSnmpResult::Success, 10, Step::Take},
        {kTooBig, 10, Step::Shrink},
        {kTooBig, 2, Step::Shrink},
        {kTooBig, 1, Step::GetNext},  // one row is already too big: no smaller GET-BULK
        {kGenErr, 10, Step::GetNext},
        {kLastErrorStatus, 10, Step::GetNext},
        {kLastErrorStatus + 1, 10, Step::Take},  // not an error status
        {VnSnmpResult::Timeout, 10, Step::Take},
        {VnSnmpResult::UsmAuthenticationFailure, 10, Step::Take},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "result " << c.result << ", rows " << c.maxRepetitions);
        EXPECT_EQ(bulkagents::Judge(c.result, c.maxRepetitions), c.step);
    }
}

TEST_F(BulkAgents, ProbeAnswerDecidesSupportOnce)
{
    // Each case feeds one probe answer. For "tooBig for 8 rows of 3" the cap becomes 4 * 3 = 12
    // varbinds: half the rows times the columns. A tooBig for a single row counts as a refusal
    // instead.
    struct Case {
        const char* name;
        int result;
        bool getNextAnsweredMeanwhile;
        Support support;
        int varbindCap;
    } cases[] = {
        {"answered", VnSnmpResult::Success, false, Support::Answered, bulkagents::kVarbinds},
        {"tooBig for 8 rows of 3", kTooBig, false, Support::Answered, 4 * 3},
        {"tooBig for one row", kTooBig, false, Support::Refused, bulkagents::kVarbinds},
        {"genErr", kGenErr, false, Support::Refused, bulkagents::kVarbinds},
        {"silent while GET-NEXT answered", VnSnmpResult::Timeout, true, Support::Refused, bulkagents::kVarbinds},
        {"silent to everything", VnSnmpResult::Timeout, false, Support::Unknown, bulkagents::kVarbinds},
        {"security failure", VnSnmpResult::UsmAuthenticationFailure, false, Support::Unknown, bulkagents::kVarbinds},
        {"session gone", VnSnmpResult::SessionDestroyed, true, Support::Unknown, bulkagents::kVarbinds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is forgotten and each case uses its own scope, so the probe is the first
        // thing learned.
        bulkagents::ForgetAll();
        const std::string scope = c.name;
        const int rows = std::string(c.name) == "tooBig for one row" ? 1 : 8;
        bulkagents::Of(scope).probing = true;
        // LearnFromProbe compares the answered count with this earlier value. The Unprobed success
        // below raises the count, and that turns a timed-out probe into Refused instead of
        // Unknown; after SessionDestroyed the support stays Unknown even so.
        const uint64_t before = bulkagents::Of(scope).answered;
        if (c.getNextAnsweredMeanwhile) bulkagents::LearnFromAnswer(scope, Send::Unprobed, 0, 0, VnSnmpResult::Success);
        bulkagents::LearnFromProbe(scope, before, rows, 3, c.result);
        EXPECT_FALSE(bulkagents::Of(scope).probing);
        EXPECT_EQ(bulkagents::Of(scope).support, c.support);
        EXPECT_EQ(bulkagents::VarbindCap(scope), c.varbindCap);
    }
}

TEST_F(BulkAgents, LaterProbesDoNotOverturnWhatIsKnown)
{
    // Scope "a" learns Answered first and "b" learns Refused first. The second probe is ignored in
    // both scopes, so support, once decided, stays.
    bulkagents::LearnFromProbe("a", 0, 8, 2, VnSnmpResult::Success);
    bulkagents::LearnFromProbe("a", 0, 8, 2, kGenErr);
    EXPECT_EQ(bulkagents::Of("a").support, Support::Answered);
    bulkagents::LearnFromProbe("b", 0, 8, 2, kGenErr);
    bulkagents::LearnFromProbe("b", 0, 8, 2, VnSnmpResult::Success);
    EXPECT_EQ(bulkagents::Of("b").support, Support::Refused);
}

TEST_F(BulkAgents, StepAnswersTeachAndSayWhatComesNext)
{
    // A GET-BULK of 10 rows of 4 columns refused as too big: half the rows.
    EXPECT_EQ(bulkagents::LearnFromAnswer("s", Send::Bulk, 10, 4, kTooBig), Step::Shrink);
    // Ten rows refused as too big: 10 / 2 = 5 rows of 4 columns, so the cap is 20 varbinds.
    EXPECT_EQ(bulkagents::VarbindCap("s"), 5 * 4);
    EXPECT_EQ(bulkagents::LearnFromAnswer("s", Send::Bulk, 1, 4, kTooBig), Step::GetNext);
    EXPECT_EQ(bulkagents::VarbindCap("s"), 5 * 4) << "a one-row refusal does not shrink further";
    // The fallback GET-NEXT answered: GET-NEXT for the rest of the session.
    bulkagents::Of("s").support = Support::Answered;
    EXPECT_EQ(bulkagents::LearnFromAnswer("s", Send::Fallback, 0, 0, kGenErr), Step::Take);
    EXPECT_EQ(bulkagents::Of("s").support, Support::Answered) << "an unanswered fallback decides nothing";
    EXPECT_EQ(bulkagents::LearnFromAnswer("s", Send::Fallback, 0, 0, VnSnmpResult::Success), Step::Take);
    EXPECT_EQ(bulkagents::Of("s").support, Support::Refused);
    // Unprobed GET-NEXT steps are counted only when answered.
    bulkagents::LearnFromAnswer("u", Send::Unprobed, 0, 0, VnSnmpResult::Timeout);
    EXPECT_EQ(bulkagents::Of("u").answered, 0u);
    bulkagents::LearnFromAnswer("u", Send::Unprobed, 0, 0, VnSnmpResult::Success);
    EXPECT_EQ(bulkagents::Of("u").answered, 1u);
    // With nothing sent there is nothing to learn, and even an error status gives Take.
    EXPECT_EQ(bulkagents::LearnFromAnswer("u", Send::None, 0, 0, kGenErr), Step::Take);
}

TEST_F(BulkAgents, ScopesAreApartAndForgotten)
{
    // A refusal in scope "one" leaves scope "two" at its defaults, and ForgetAll resets "one" too.
    bulkagents::LearnFromProbe("one", 0, 8, 2, kGenErr);
    EXPECT_EQ(bulkagents::Of("one").support, Support::Refused);
    EXPECT_EQ(bulkagents::VarbindCap("two"), bulkagents::kVarbinds);
    EXPECT_EQ(bulkagents::Of("two").support, Support::Unknown);
    bulkagents::ForgetAll();
    EXPECT_EQ(bulkagents::Of("one").support, Support::Unknown);
}

}  // namespace
