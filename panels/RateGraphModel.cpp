#include "RateGraphModel.h"

#include <algorithm>

RateGraphModel::RateGraphModel(QStringList seriesNames, int maxSteps)
    : m_names(std::move(seriesNames)), m_maxSteps(std::max(1, maxSteps)), m_points(static_cast<size_t>(m_names.size()))
{
}

bool RateGraphModel::Append(double seconds, const std::vector<std::optional<double>>& rates)
{
    if (!m_steps.empty() && seconds <= m_steps.back()) return false;
    m_steps.push_back(seconds);
    for (size_t i = 0; i < m_points.size(); ++i)
        if (i < rates.size() && rates[i]) m_points[i].append(QPointF(seconds, *rates[i]));
    while (static_cast<int>(m_steps.size()) > m_maxSteps) {
        const double dropped = m_steps.front();
        m_steps.pop_front();
        for (QList<QPointF>& points : m_points)
            while (!points.isEmpty() && points.front().x() <= dropped) points.removeFirst();
    }
    return true;
}

const QList<QPointF>& RateGraphModel::Points(int series) const
{
    static const QList<QPointF> none;
    return series >= 0 && series < SeriesCount() ? m_points[static_cast<size_t>(series)] : none;
}

double RateGraphModel::MaxRate() const
{
    double highest = 0;
    for (const QList<QPointF>& points : m_points)
        for (const QPointF& p : points) highest = std::max(highest, p.y());
    return highest;
}

void RateGraphModel::Clear()
{
    m_steps.clear();
    for (QList<QPointF>& points : m_points) points.clear();
}
