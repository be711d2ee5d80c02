/*
 * Computes per-second counter rates between consecutive walks of a table. RateTracker keeps two
 * hashes of samples keyed by row. BeginWalk moves the current walk's samples into the previous
 * slot. Each AddRow parses the configured columns and compares them with the same key's previous
 * sample through CounterStep. It then stores the new sample for the next walk. BeginWalk must
 * therefore come before each walk's AddRow calls, and a key last seen two walks back is never
 * compared.
 */
#include "CounterRates.h"

#include <limits>

namespace counterrates {

namespace {
constexpr uint64_t kCounter32Modulus = uint64_t{1} << 32;
}

Step CounterStep(CounterKind kind, uint64_t before, uint64_t now, double seconds)
{
    // Written as !(seconds > 0) so that NaN, zero and negative intervals all give NoTime.
    if (!(seconds > 0)) return {Outcome::NoTime, 0};
    uint64_t delta = 0;
    if (now >= before) {
        delta = now - before;
    } else if (kind == CounterKind::Counter64) {
        return {Outcome::Restart, 0};
    } else {
        // A reading above 32 bits cannot come from a Counter32, so it is taken as a restart rather
        // than a wrap.
        if (before >= kCounter32Modulus || now >= kCounter32Modulus) return {Outcome::Restart, 0};
        // With before 4294967290 and now 5, the delta is 5 + 4294967296 - 4294967290 = 11, a wrap.
        delta = now + kCounter32Modulus - before;
        // With before 10 and now 5, the distance is 2^32 - 5, at least 2^31, so this is a restart.
        if (delta >= kMaxCounter32Wrap) return {Outcome::Restart, 0};
    }
    return {Outcome::Rate, static_cast<double>(delta) / seconds};
}

std::optional<uint64_t> ParseCounter(const QString& text, CounterKind kind)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Checking digits first rejects signs, blanks inside and any other character, so only plain
    // decimal reaches the conversion. ok then catches values beyond 64 bits.
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const qulonglong value = t.toULongLong(&ok);
    if (!ok) return std::nullopt;
    if (kind == CounterKind::Counter32 && value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint64_t>(value);
}

QString RateText(double perSecond)
{
    // 12.46 shows as "12.5/s" and 1234.6 as "1235/s".
    return QString::number(perSecond, 'f', perSecond < 100 ? 1 : 0) + QStringLiteral("/s");
}

RateTracker::RateTracker(std::vector<Column> columns) : m_columns(std::move(columns)) {}

void RateTracker::BeginWalk(std::optional<uint32_t> upTime)
{
    // Samples from two walks back are dropped here. Clearing after the move leaves m_current empty
    // and usable.
    m_previous = std::move(m_current);
    m_current.clear();
    // A restart is seen only when this walk and an earlier one both gave an uptime and it went
    // down. A walk without an uptime keeps the older value for the next comparison.
    m_agentRestarted = upTime && m_upTime && *upTime < *m_upTime;
    if (upTime) m_upTime = upTime;
}

RateTracker::Rates RateTracker::AddRow(const QString& key, const QStringList& cells, int64_t timeMs)
{
    Sample sample;
    sample.timeMs = timeMs;
    sample.values.reserve(m_columns.size());
    for (const Column& c : m_columns)
        sample.values.push_back(c.column >= 0 && c.column < cells.size() ? ParseCounter(cells[c.column], c.kind)
                                                                         : std::nullopt);
    Rates rates(m_columns.size());
    const auto before = m_previous.constFind(key);
    // After an agent restart no comparison is made, but the sample is still stored below so the
    // next walk has a base.
    if (!m_agentRestarted && before != m_previous.constEnd()) {
        // Readings further apart than an int64_t holds are not of one clock:
        // the difference would overflow (and a wrapped one could even look
        // like time going forward), so they give no rate.
        int64_t elapsedMs = 0;
        if (__builtin_sub_overflow(timeMs, before->timeMs, &elapsedMs)) elapsedMs = 0;
        const double seconds = static_cast<double>(elapsedMs) / 1000.0;
        bool restarted = false;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const auto& was = before->values[i];
            const auto& is = sample.values[i];
            // A missing reading skips only its own column and does not count as a restart.
            if (!was || !is) continue;
            const Step step = CounterStep(m_columns[i].kind, *was, *is, seconds);
            if (step.outcome == Outcome::Restart) restarted = true;
            if (step.outcome == Outcome::Rate) rates[i] = step.perSecond;
        }
        // One Restart also discards rates already computed for the row's other columns.
        if (restarted) rates.assign(m_columns.size(), std::nullopt);
    }
    m_current.insert(key, std::move(sample));
    return rates;
}

void RateTracker::Clear()
{
    m_previous.clear();
    m_current.clear();
    // Forgetting the uptime keeps the next walk from being compared with a walk from before the
    // Clear.
    m_upTime.reset();
    m_agentRestarted = false;
}

}  // namespace counterrates
