// Per-second rates of counter columns: one step of one counter, the parsing
// of value texts, and the tracker over walks of rows (new rows, wraps,
// restarts, Counter64, sysUpTime).

#include "CounterRates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace counterrates;
// The Counter32 modulus, 2^32.
constexpr uint64_t k2e32 = uint64_t{1} << 32;

// A Counter32 that reads lower counts as a wrap only when the forward distance modulo 2^32 is
// below 2^31: from 2^32-10 to 2^31-11 the distance is 2^31-1 (a rate), and to 2^31-10 it is 2^31
// (a restart). A drop from 5000 to 100 is a distance of nearly 2^32, so it is a restart. Any drop
// of a Counter64 is a restart, and zero or negative seconds give NoTime.
TEST(CounterStep, RatesWrapsAndRestarts)
{
    const struct {
        const char* name;
        CounterKind kind;
        uint64_t before, now;
        double seconds;
        Outcome outcome;
        double perSecond;
    } cases[] = {
        {"steady", CounterKind::Counter32, 1000, 3000, 2.0, Outcome::Rate, 1000},
        {"unchanged", CounterKind::Counter32, 500, 500, 5.0, Outcome::Rate, 0},
        {"fraction of a second", CounterKind::Counter32, 0, 50, 0.5, Outcome::Rate, 100},
        {"wrap just past the top", CounterKind::Counter32, k2e32 - 100, 100, 1.0, Outcome::Rate, 200},
        {"wrap from the top", CounterKind::Counter32, k2e32 - 1, 0, 1.0, Outcome::Rate, 1},
        {"largest wrap", CounterKind::Counter32, k2e32 - 10, (uint64_t{1} << 31) - 11, 1.0, Outcome::Rate,
         double((uint64_t{1} << 31) - 1)},
        {"half the range back is a restart", CounterKind::Counter32, k2e32 - 10, (uint64_t{1} << 31) - 10, 1.0,
         Outcome::Restart, 0},
        {"small drop is a restart", CounterKind::Counter32, 5000, 100, 10.0, Outcome::Restart, 0},
        {"drop to zero is a restart", CounterKind::Counter32, 123456, 0, 10.0, Outcome::Restart, 0},
        {"Counter32 reading above 32 bits", CounterKind::Counter32, k2e32 + 5, 3, 1.0, Outcome::Restart, 0},
        {"Counter64 steady", CounterKind::Counter64, 10'000'000'000ULL, 10'000'500'000ULL, 5.0, Outcome::Rate, 100'000},
        {"Counter64 past 2^32 is no wrap", CounterKind::Counter64, k2e32 - 100, k2e32 + 100, 2.0, Outcome::Rate, 100},
        {"Counter64 near its top", CounterKind::Counter64, UINT64_MAX - 1000, UINT64_MAX, 1.0, Outcome::Rate, 1000},
        {"Counter64 drop is a restart", CounterKind::Counter64, 5000, 4999, 1.0, Outcome::Restart, 0},
        {"Counter64 top to 0 is a restart", CounterKind::Counter64, UINT64_MAX, 0, 1.0, Outcome::Restart, 0},
        {"no time", CounterKind::Counter32, 1, 2, 0.0, Outcome::NoTime, 0},
        {"time backwards", CounterKind::Counter64, 1, 2, -1.0, Outcome::NoTime, 0},
    };
    // The rate is checked only for the Rate outcome; for the other outcomes its value is left
    // unchecked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Step step = CounterStep(c.kind, c.before, c.now, c.seconds);
        EXPECT_EQ(step.outcome, c.outcome);
        if (c.outcome == Outcome::Rate) {
            EXPECT_DOUBLE_EQ(step.perSecond, c.perSecond);
        }
    }
}

// ParseCounter takes digits with only surrounding blanks and within the kind's range. 2^32 is too
// large for Counter32, 2^64 is too large for Counter64, and a sign, an inner blank, a letter or
// empty text give no value.
TEST(ParseCounter, DigitsOnlyWithinTheKindsRange)
{
    const struct {
        const char* text;
        CounterKind kind;
        std::optional<uint64_t> value;
    } cases[] = {
        {"0", CounterKind::Counter32, 0},
        {" 42 ", CounterKind::Counter32, 42},
        {"4294967295", CounterKind::Counter32, 4294967295ULL},
        {"4294967296", CounterKind::Counter32, std::nullopt},
        {"4294967296", CounterKind::Counter64, 4294967296ULL},
        {"18446744073709551615", CounterKind::Counter64, UINT64_MAX},
        {"18446744073709551616", CounterKind::Counter64, std::nullopt},
        {"", CounterKind::Counter32, std::nullopt},
        {"-1", CounterKind::Counter32, std::nullopt},
        {"+1", CounterKind::Counter64, std::nullopt},
        {"12a", CounterKind::Counter32, std::nullopt},
        {"1 2", CounterKind::Counter32, std::nullopt},
        {"noSuchInstance", CounterKind::Counter64, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseCounter(QString::fromUtf8(c.text), c.kind), c.value);
    }
}

// Below a hundred the rate is rounded to one decimal; 1234.4 shows no decimal.
TEST(RateText, OneDecimalBelowAHundred)
{
    EXPECT_EQ(RateText(0), QStringLiteral("0.0/s"));
    EXPECT_EQ(RateText(12.24), QStringLiteral("12.2/s"));
    EXPECT_EQ(RateText(12.26), QStringLiteral("12.3/s"));
    EXPECT_EQ(RateText(99.94), QStringLiteral("99.9/s"));
    EXPECT_EQ(RateText(1234.4), QStringLiteral("1234/s"));
}

// Rows: key, Counter32 in column 1, Counter64 in column 2.
struct Walk {
    // The sysUpTime reading handed to BeginWalk; empty when the walk has none.
    std::optional<uint32_t> upTime;
    // The clock reading, in milliseconds, that every row of the walk is added at.
    int64_t timeMs;
    std::vector<QStringList> rows;
    // Expected rates per row (column 1, column 2); NAN for none.
    std::vector<std::pair<double, double>> rates;
};

// One tracker, with Counter32 in column 1 and Counter64 in column 2, lives across all the walks.
// Each walk starts with BeginWalk, and each row is added under its key in column 0. Every AddRow
// must give two rates, and each rate is present exactly when the expected value is not NaN.
void RunWalks(const char* name, const std::vector<Walk>& walks)
{
    SCOPED_TRACE(name);
    RateTracker tracker({{1, CounterKind::Counter32}, {2, CounterKind::Counter64}});
    for (size_t w = 0; w < walks.size(); ++w) {
        SCOPED_TRACE("walk " + std::to_string(w));
        tracker.BeginWalk(walks[w].upTime);
        ASSERT_EQ(walks[w].rows.size(), walks[w].rates.size());
        for (size_t r = 0; r < walks[w].rows.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const QStringList& row = walks[w].rows[r];
            const RateTracker::Rates rates = tracker.AddRow(row.value(0), row, walks[w].timeMs);
            ASSERT_EQ(rates.size(), 2u);
            const double expected[] = {walks[w].rates[r].first, walks[w].rates[r].second};
            for (int i = 0; i < 2; ++i) {
                if (std::isnan(expected[i])) {
                    EXPECT_FALSE(rates[i].has_value()) << "column " << i;
                } else {
                    EXPECT_TRUE(rates[i].has_value()) << "column " << i;
                    if (rates[i]) {
                        EXPECT_DOUBLE_EQ(*rates[i], expected[i]) << "column " << i;
                    }
                }
            }
        }
    }
}

// Rates are the difference over the seconds between walks: (300-100)/2 = 100 and (5000-1000)/2 =
// 2000.
TEST(RateTracker, WalkAfterWalk)
{
    const double none = NAN;
    RunWalks("first walk has no rates, the second has",
             {{{}, 0, {{"1", "100", "1000"}, {"2", "0", "0"}}, {{none, none}, {none, none}}},
              {{}, 2000, {{"1", "300", "5000"}, {"2", "10", "0"}}, {{100, 2000}, {5, 0}}}});
    // 4294967000 to 704 is 296 + 704 = 1000 past a Counter32 wrap, while the same step in
    // Counter64 is simply +1000.
    RunWalks("Counter32 wraps, Counter64 keeps counting", {{{}, 0, {{"1", "4294967000", "4294967000"}}, {{none, none}}},
                                                           {{}, 1000, {{"1", "704", "4294968000"}}, {{1000, 1000}}}});
    // The restart from 5000 to 100 in column 1 also drops column 2's rate, and the next walk
    // measures from the restart's readings: (150-100)/1 = 50.
    RunWalks("a restart in one counter takes the whole row's rates",
             {{{}, 0, {{"1", "5000", "9000"}, {"2", "10", "10"}}, {{none, none}, {none, none}}},
              {{}, 1000, {{"1", "100", "9100"}, {"2", "20", "20"}}, {{none, none}, {10, 10}}},
              {{}, 2000, {{"1", "150", "9150"}, {"2", "30", "30"}}, {{50, 50}, {10, 10}}}});
    RunWalks("Counter64 going down is a restart",
             {{{}, 0, {{"1", "10", "500000"}}, {{none, none}}}, {{}, 1000, {{"1", "20", "499999"}}, {{none, none}}}});
    // A row compares only with the walk just before: row 1 is missing from the second walk, so the
    // third gives it nothing, and row 2 first seen in the second walk gets (10-0)/1 = 10.
    RunWalks("new rows and rows that vanished for a walk give none",
             {{{}, 0, {{"1", "0", "0"}}, {{none, none}}},
              {{}, 1000, {{"2", "0", "0"}}, {{none, none}}},
              {{}, 2000, {{"1", "50", "50"}, {"2", "10", "10"}}, {{none, none}, {10, 10}}}});
    RunWalks("an empty walk breaks the chain", {{{}, 0, {{"1", "0", "0"}}, {{none, none}}},
                                                {{}, 1000, {}, {}},
                                                {{}, 2000, {{"1", "50", "50"}}, {{none, none}}}});
    // When sysUpTime drops from 100000 to 500, every rate of that walk is dropped, and the next
    // walk compares with it: 25-20 = 5 and 40-20 = 20 over one second.
    RunWalks("sysUpTime going down takes every rate of the walk",
             {{100000, 0, {{"1", "10", "10"}, {"2", "10", "10"}}, {{none, none}, {none, none}}},
              {500, 1000, {{"1", "20", "20"}, {"2", "30", "30"}}, {{none, none}, {none, none}}},
              {600, 2000, {{"1", "25", "40"}, {"2", "30", "35"}}, {{5, 20}, {0, 5}}}});
    RunWalks("sysUpTime going up changes nothing",
             {{100, 0, {{"1", "10", "10"}}, {{none, none}}}, {200, 1000, {{"1", "20", "20"}}, {{10, 10}}}});
    // A cell that does not parse removes only its own column's rate, both in the walk where it
    // appears and in the walk after it.
    RunWalks("a cell that is no number gives none for its column only",
             {{{}, 0, {{"1", "", "10"}, {"2", "1", "x"}}, {{none, none}, {none, none}}},
              {{}, 1000, {{"1", "5", "20"}, {"2", "2", "3"}}, {{none, 10}, {1, none}}}});
    RunWalks("the same time gives none",
             {{{}, 500, {{"1", "1", "1"}}, {{none, none}}}, {{}, 500, {{"1", "2", "2"}}, {{none, none}}}});
    // From kMax to kMin+999 the 64-bit difference wraps to exactly 1000 ms, and from kMin to kMax
    // it overflows; neither gives a rate. From -1000 to kMax-1000 the difference is exactly kMax,
    // which still fits.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    RunWalks("clock readings whose difference wraps to one second give none",
             {{{}, kMax, {{"1", "1", "1"}}, {{none, none}}}, {{}, kMin + 999, {{"1", "2", "2"}}, {{none, none}}}});
    RunWalks("clock readings whose difference overflows forward give none",
             {{{}, kMin, {{"1", "1", "1"}}, {{none, none}}}, {{}, kMax, {{"1", "2", "2"}}, {{none, none}}}});
    RunWalks("the widest difference that fits still gives a rate",
             {{{}, -1000, {{"1", "0", "0"}}, {{none, none}}}, {{}, kMax - 1000, {{"1", "0", "0"}}, {{0, 0}}}});
    // Column 2 is absent from the row, so only column 1 gets a rate: (3-1)/1 = 2.
    RunWalks("a short row has no counter there",
             {{{}, 0, {{"1", "1"}}, {{none, none}}}, {{}, 1000, {{"1", "3"}}, {{2, none}}}});
}

// Clear drops the stored rows and the last sysUpTime, so the lower sysUpTime of 10 is no restart,
// and the first row afterwards has nothing to compare with. The next walk gives (40-20)/1 = 20.
TEST(RateTracker, ClearForgetsEverything)
{
    RateTracker tracker({{1, CounterKind::Counter32}});
    tracker.BeginWalk(1000);
    tracker.AddRow("1", {"1", "10"}, 0);
    tracker.Clear();
    tracker.BeginWalk(10);  // lower than before Clear: no restart, nothing to compare
    EXPECT_FALSE(tracker.AddRow("1", {"1", "20"}, 1000)[0].has_value());
    tracker.BeginWalk(20);
    const auto rates = tracker.AddRow("1", {"1", "40"}, 2000);
    ASSERT_TRUE(rates[0].has_value());
    EXPECT_DOUBLE_EQ(*rates[0], 20);
}

}  // namespace
