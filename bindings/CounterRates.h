#pragma once
// Per-second rates of the counter columns of a table that is walked again
// and again. Plain classes over row texts, no widgets.
//
// When a step gives a rate:
// - A row gives rates only when a row with the same key was in the walk just
//   before and time went forward in between. A new row, and a row that was
//   missing from the walk before (it vanished and came back), gives none.
// - A Counter64 never wraps: a value lower than before means the counter
//   started again (agent restart, counters cleared), and gives no rate.
// - A Counter32 lower than before has wrapped when the forward distance
//   modulo 2^32 is below 2^31, and the rate counts that distance. A larger
//   distance is a drop, not a wrap: the counter could not have run through
//   more than half of its range within one interval (the same reading as
//   serial-number arithmetic), so it is taken as a restart and gives no rate.
// - A restart seen in one counter of a row takes every rate of that row for
//   that step: the counters of a row start again together.
// - When the caller knows the agent's sysUpTime at each walk and it went
//   down, the agent restarted: no row of that walk gives a rate.
// - A cell that is not a plain unsigned decimal number (or a Counter32 above
//   2^32 - 1) gives no rate.
// A counter that restarted and then climbed past its old value within one
// interval cannot be told from traffic without sysUpTime.

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace counterrates {

enum class CounterKind { Counter32, Counter64 };

enum class Outcome { Rate, Restart, NoTime };

struct Step {
    Outcome outcome = Outcome::NoTime;
    double perSecond = 0;
};

// Below this forward distance a lower Counter32 has wrapped.
constexpr uint64_t kMaxCounter32Wrap = uint64_t{1} << 31;

// The rate of one counter between two readings `seconds` apart.
Step CounterStep(CounterKind kind, uint64_t before, uint64_t now, double seconds);

// A counter's value text: decimal digits only (surrounding blanks allowed);
// nothing for other texts and for values the kind cannot hold.
std::optional<uint64_t> ParseCounter(const QString& text, CounterKind kind);

// A rate as the list shows it: "12.5/s" below 100, "1234/s" from there on.
QString RateText(double perSecond);

class RateTracker {
public:
    struct Column {
        int column = 0;  // the cell of the row that holds the counter
        CounterKind kind = CounterKind::Counter32;
    };
    using Rates = std::vector<std::optional<double>>;

    RateTracker() = default;
    explicit RateTracker(std::vector<Column> columns);

    const std::vector<Column>& Columns() const { return m_columns; }

    // A walk begins: the rows of the walk before become the ones compared
    // with. `upTime` is the agent's sysUpTime (hundredths of a second) when
    // known for this walk.
    void BeginWalk(std::optional<uint32_t> upTime = std::nullopt);
    // One row of the current walk, read at `timeMs` (a monotonic clock in
    // milliseconds). Returns one entry per column, in the order given.
    Rates AddRow(const QString& key, const QStringList& cells, int64_t timeMs);
    // Forgets every walk.
    void Clear();

private:
    struct Sample {
        std::vector<std::optional<uint64_t>> values;
        int64_t timeMs = 0;
    };

    std::vector<Column> m_columns;
    QHash<QString, Sample> m_previous;
    QHash<QString, Sample> m_current;
    std::optional<uint32_t> m_upTime;
    bool m_agentRestarted = false;
};

}  // namespace counterrates
