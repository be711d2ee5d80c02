#pragma once
// What the rate graph of a table row plots, without any chart: one series
// per counter column, a point per walk at the seconds since the graph began
// and the counter's per-second rate then. A step that gives a counter no
// rate (the row's first walk, an agent restart) leaves that series without a
// point there. Only the last N steps are kept; a step that falls out takes
// its points from every series.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// The rate axis for a highest rate: a round top (1, 2 or 5 times a power of
// ten, at or above the rate; 1 when there is none) split into `ticks`
// intervals, and the unit the labels are in ("per second", "thousand per
// second", "million per second", "billion per second") with the divisor that
// brings rates into it, so that no label needs more than three digits
// before the point.
struct RateScale {
    double top = 1;      // in the unit
    int ticks = 5;       // intervals between labels
    double divisor = 1;  // rate / divisor = value in the unit
    QString unit;        // "per second", ...
    int decimals = 0;    // decimals the labels need
};
RateScale ChooseRateScale(double maxRate);

// How series `index` is drawn: kSeriesColours colours, solid lines for the
// first round of them, then dashed, dotted, dash-dotted and
// dash-dot-dotted lines over the colours again, so that no two series of a
// graph with up to kSeriesColours x 5 series look alike.
struct SeriesStyle {
    QColor colour;
    Qt::PenStyle line = Qt::SolidLine;
};
inline constexpr int kSeriesColours = 12;
SeriesStyle SeriesStyleOf(int index);

class RateGraphModel {
public:
    static constexpr int kDefaultSteps = 120;

    explicit RateGraphModel(QStringList seriesNames, int maxSteps = kDefaultSteps);

    const QStringList& SeriesNames() const { return m_names; }
    int SeriesCount() const { return static_cast<int>(m_names.size()); }
    int MaxSteps() const { return m_maxSteps; }

    // One walk's rates at `seconds`, one entry per series (missing entries
    // count as unknown). A step not later than the last one is ignored and
    // gives false.
    bool Append(double seconds, const std::vector<std::optional<double>>& rates);

    // The points of a series, oldest first; empty outside the range.
    const QList<QPointF>& Points(int series) const;
    int StepCount() const { return static_cast<int>(m_steps.size()); }
    // The seconds of the oldest and the newest step kept (0 without steps).
    double FirstSeconds() const { return m_steps.empty() ? 0 : m_steps.front(); }
    double LastSeconds() const { return m_steps.empty() ? 0 : m_steps.back(); }
    // The highest rate of any point kept (0 without points); with `shown`,
    // of the series marked true only (a series past its end counts as shown).
    double MaxRate() const;
    double MaxRate(const std::vector<bool>& shown) const;

    void Clear();

private:
    QStringList m_names;
    int m_maxSteps;
    std::deque<double> m_steps;
    std::vector<QList<QPointF>> m_points;
};
