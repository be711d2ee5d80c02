#pragma once
// What the rate graph of a table row plots, without any chart: one series
// per counter column, a point per walk at the seconds since the graph began
// and the counter's per-second rate then. A step that gives a counter no
// rate (the row's first walk, an agent restart) leaves that series without a
// point there. Only the last N steps are kept; a step that falls out takes
// its points from every series.

#include <QList>
#include <QPointF>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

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
    // The highest rate of any point kept (0 without points).
    double MaxRate() const;

    void Clear();

private:
    QStringList m_names;
    int m_maxSteps;
    std::deque<double> m_steps;
    std::vector<QList<QPointF>> m_points;
};
