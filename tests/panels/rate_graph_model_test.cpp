// The rate graph's plain model: which series it holds, which points a walk's
// rates add (none for an unknown rate), that steps must move forward, and
// that only the last N steps are kept, their points trimmed from every
// series alike.

#include "RateGraphModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rates = std::vector<std::optional<double>>;
using Points = std::vector<std::pair<double, double>>;

// Seconds of one Append, its rates by series, and whether Append is expected to take it.
struct Step {
    double seconds;
    Rates rates;
    bool taken;
};

struct Case {
    const char* name;
    int maxSteps;
    std::vector<Step> steps;
    // Expected points of each series after the last step has been appended.
    std::vector<Points> points;  // by series, after every step
    double firstSeconds;
    double lastSeconds;
    double maxRate;
};

// Copied into plain pairs so EXPECT_EQ can compare them and print them on failure.
Points PointsOf(const RateGraphModel& model, int series)
{
    Points points;
    for (const QPointF& p : model.Points(series)) points.emplace_back(p.x(), p.y());
    return points;
}

TEST(RateGraphModel, SeriesAreTheCounterNamesInOrder)
{
    const RateGraphModel model({"In Octets", "Out Octets", "In Errors"});
    EXPECT_EQ(model.SeriesCount(), 3);
    EXPECT_EQ(model.SeriesNames(), QStringList({"In Octets", "Out Octets", "In Errors"}));
    EXPECT_EQ(model.MaxSteps(), RateGraphModel::kDefaultSteps);
    EXPECT_EQ(model.StepCount(), 0);
    EXPECT_TRUE(model.Points(0).isEmpty());
    // Indexes outside the series give an empty list rather than failing.
    EXPECT_TRUE(model.Points(-1).isEmpty());
    EXPECT_TRUE(model.Points(3).isEmpty());
    EXPECT_EQ(model.MaxRate(), 0);
    // A limit of zero steps is raised to one.
    EXPECT_EQ(RateGraphModel({"a"}, 0).MaxSteps(), 1);  // at least one step is kept
}

TEST(RateGraphModel, StepsAddPointsAndTheOldestAreTrimmed)
{
    const std::optional<double> none;
    // In the last case only two steps are kept: step 1 is dropped with its point (1, 1) in a and
    // nothing in b; a keeps just (3, 3) because step 2 had no rate for a, b keeps (2, 2), and
    // FirstSeconds is 2 though a has no point there. In "only the last three steps are kept", the
    // 100 of step 1 is trimmed, so MaxRate falls to 5.
    const Case cases[] = {
        {"every rate known",
         10,
         {{2, {10, 20}, true}, {4, {30, 5}, true}},
         {{{2, 10}, {4, 30}}, {{2, 20}, {4, 5}}},
         2,
         4,
         30},
        {"an unknown rate leaves its series without that point",
         10,
         {{1, {none, 7}, true}, {3, {4, none}, true}, {5, {6, 8}, true}},
         {{{3, 4}, {5, 6}}, {{1, 7}, {5, 8}}},
         1,
         5,
         8},
        {"a missing entry counts as unknown", 10, {{1, {3}, true}}, {{{1, 3}}, {}}, 1, 1, 3},
        {"a step not later than the last is ignored",
         10,
         {{5, {1, 1}, true}, {5, {9, 9}, false}, {4, {9, 9}, false}, {6, {2, 2}, true}},
         {{{5, 1}, {6, 2}}, {{5, 1}, {6, 2}}},
         5,
         6,
         2},
        {"only the last three steps are kept",
         3,
         {{1, {100, 1}, true}, {2, {2, 2}, true}, {3, {3, 3}, true}, {4, {4, 4}, true}, {5, {5, 5}, true}},
         {{{3, 3}, {4, 4}, {5, 5}}, {{3, 3}, {4, 4}, {5, 5}}},
         3,
         5,
         5},
        {"a dropped step takes its points from every series, gaps and all",
         2,
         {{1, {1, none}, true}, {2, {none, 2}, true}, {3, {3, none}, true}},
         {{{3, 3}}, {{2, 2}}},
         2,
         3,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateGraphModel model({"a", "b"}, c.maxSteps);
        // Append returns false, adding nothing, for a step whose seconds are not later than the
        // last one taken.
        for (const Step& s : c.steps) EXPECT_EQ(model.Append(s.seconds, s.rates), s.taken) << s.seconds;
        ASSERT_EQ(model.SeriesCount(), static_cast<int>(c.points.size()));
        for (int i = 0; i < model.SeriesCount(); ++i)
            EXPECT_EQ(PointsOf(model, i), c.points[static_cast<size_t>(i)]) << i;
        int taken = 0;
        for (const Step& s : c.steps) taken += s.taken;
        // Steps taken, capped at the limit.
        EXPECT_EQ(model.StepCount(), std::min(taken, c.maxSteps));
        EXPECT_EQ(model.FirstSeconds(), c.firstSeconds);
        EXPECT_EQ(model.LastSeconds(), c.lastSeconds);
        EXPECT_EQ(model.MaxRate(), c.maxRate);
    }
}

TEST(RateGraphModel, ClearForgetsEveryStep)
{
    RateGraphModel model({"a"}, 5);
    ASSERT_TRUE(model.Append(3, {1.5}));
    model.Clear();
    EXPECT_EQ(model.StepCount(), 0);
    EXPECT_TRUE(model.Points(0).isEmpty());
    // Clear also forgets the last seconds, so a time earlier than before is taken again.
    EXPECT_TRUE(model.Append(1, {2.0}));  // time may start again after a clear
    EXPECT_EQ(PointsOf(model, 0), (Points{{1, 2}}));
}

}  // namespace

TEST(RateScale, RoundTopsShortLabelsAndAUnit)
{
    struct Case {
        double maxRate;
        double top;
        int ticks;
        double divisor;
        const char* unit;
        int decimals;
    };
    // Rates of zero or less get a top of 1. Otherwise the rate is divided into units, thousands,
    // millions or billions and rounded up to a short top: 16552 is 16.552 thousand, which rises to
    // 20 with 4 ticks and no decimals, while 0.07 rises to 0.1 and needs 2 decimals.
    const Case cases[] = {
        {0, 1, 5, 1, "per second", 1},
        {-3, 1, 5, 1, "per second", 1},
        {0.3, 0.5, 5, 1, "per second", 1},
        {0.07, 0.1, 5, 1, "per second", 2},
        {1, 1, 5, 1, "per second", 1},
        {7, 10, 5, 1, "per second", 0},
        {12, 20, 4, 1, "per second", 0},
        {480, 500, 5, 1, "per second", 0},
        {999, 1000, 5, 1, "per second", 0},
        {1000, 1, 5, 1e3, "thousand per second", 1},
        {16552, 20, 4, 1e3, "thousand per second", 0},
        {1655256, 2, 4, 1e6, "million per second", 1},
        {125000000, 200, 4, 1e6, "million per second", 0},
        {3.2e9, 5, 5, 1e9, "billion per second", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxRate);
        const RateScale s = ChooseRateScale(c.maxRate);
        EXPECT_DOUBLE_EQ(s.top, c.top);
        EXPECT_EQ(s.ticks, c.ticks);
        EXPECT_DOUBLE_EQ(s.divisor, c.divisor);
        EXPECT_EQ(s.unit.toStdString(), c.unit);
        EXPECT_EQ(s.decimals, c.decimals);
        // The top, multiplied back by the divisor, always covers the largest rate.
        if (c.maxRate > 0) EXPECT_GE(s.top * s.divisor, c.maxRate);
    }
}

TEST(RateGraphModel, MaxRateOfTheSeriesShown)
{
    RateGraphModel model({"a", "b", "c"});
    model.Append(1, {10.0, 300.0, std::nullopt});
    model.Append(2, {20.0, 100.0, 5.0});
    EXPECT_EQ(model.MaxRate(), 300);
    EXPECT_EQ(model.MaxRate({true, false, true}), 20);
    EXPECT_EQ(model.MaxRate({false, false, true}), 5);
    EXPECT_EQ(model.MaxRate({false, false, false}), 0);
    // A mask shorter than the series treats the rest as shown: {false} hides a but shows b, so the
    // maximum is still 300.
    EXPECT_EQ(model.MaxRate({false}), 300) << "series past the end count as shown";
}

// Every series of a graph is told apart: a dozen colours, then the same
// colours in other line styles; the first series keep solid lines.
TEST(SeriesStyle, NoTwoOfSixtySeriesLookAlike)
{
    std::set<std::pair<QRgb, int>> seen;
    std::set<QRgb> colours;
    // Five rounds of the colours are checked, and each (colour, line style) pair must be new.
    for (int i = 0; i < kSeriesColours * 5; ++i) {
        const SeriesStyle style = SeriesStyleOf(i);
        EXPECT_TRUE(seen.insert({style.colour.rgb(), static_cast<int>(style.line)}).second) << i;
        if (i < kSeriesColours) {
            EXPECT_EQ(style.line, Qt::SolidLine) << i;
            colours.insert(style.colour.rgb());
        }
    }
    EXPECT_EQ(colours.size(), static_cast<size_t>(kSeriesColours));
    EXPECT_GE(kSeriesColours, 12);
}
