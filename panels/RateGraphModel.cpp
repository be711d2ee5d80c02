/*
 * Keeps a sliding window of rate samples per series. Append records each step time in m_steps and
 * a point in each series that had a rate, then drops the oldest steps with their points once the
 * window is too long. MaxRate feeds ChooseRateScale for the axis, and SeriesStyleOf gives each
 * series index a colour and line style.
 */
#include "RateGraphModel.h"

#include <algorithm>
#include <cmath>

// A maxSteps below 1 becomes 1; there is one empty point list per series name.
RateGraphModel::RateGraphModel(QStringList seriesNames, int maxSteps)
    : m_names(std::move(seriesNames)), m_maxSteps(std::max(1, maxSteps)), m_points(static_cast<size_t>(m_names.size()))
{
}

bool RateGraphModel::Append(double seconds, const std::vector<std::optional<double>>& rates)
{
    // Strictly rising times keep each x unique, so trimming by x below removes exactly the points
    // of the dropped step.
    if (!m_steps.empty() && seconds <= m_steps.back()) return false;
    m_steps.push_back(seconds);
    for (size_t i = 0; i < m_points.size(); ++i)
        if (i < rates.size() && rates[i]) m_points[i].append(QPointF(seconds, *rates[i]));
    // With maxSteps 2 and steps 1, 2, 3, step 1 goes, and every point at x <= 1 goes with it.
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
    // A static empty list lets an out-of-range series still get a valid reference.
    static const QList<QPointF> none;
    return series >= 0 && series < SeriesCount() ? m_points[static_cast<size_t>(series)] : none;
}

double RateGraphModel::MaxRate() const
{
    return MaxRate({});
}

double RateGraphModel::MaxRate(const std::vector<bool>& shown) const
{
    double highest = 0;
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (i < shown.size() && !shown[i]) continue;
        for (const QPointF& p : m_points[i]) highest = std::max(highest, p.y());
    }
    return highest;
}

RateScale ChooseRateScale(double maxRate)
{
    RateScale scale;
    struct Unit {
        double divisor;
        const char* name;
    };
    static constexpr Unit kUnits[] = {
        {1e9, "billion per second"}, {1e6, "million per second"}, {1e3, "thousand per second"}, {1, "per second"}};
    scale.unit = QStringLiteral("per second");
    scale.decimals = 1;  // 0 to 1 in steps of 0.2
    if (!(maxRate > 0)) return scale;
    for (const Unit& u : kUnits) {
        // The divisor 1 entry catches rates below 1000, fractions included.
        if (maxRate >= u.divisor || u.divisor == 1) {
            scale.divisor = u.divisor;
            scale.unit = QString::fromLatin1(u.name);
            break;
        }
    }
    const double value = maxRate / scale.divisor;
    // The smallest 1, 2 or 5 times a power of ten not below the value.
    double power = std::pow(10.0, std::floor(std::log10(value)));
    double top = power;
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        top = step * power;
        // For 3500 the divisor is 1000, the value 3.5 and the power 1; tops 1 and 2 fail, 5 is
        // taken, giving 5 ticks of 1 and 0 decimals. For 0.3 the power is 0.1, the top 0.5, the
        // interval 0.1 and the decimals 1. The tolerance keeps a value a hair above a round top
        // from stepping up.
        if (top >= value * (1 - 1e-12)) break;
    }
    scale.top = top;
    const double first = top / power;  // 1, 2, 5 or 10
    scale.ticks = first == 2 ? 4 : 5;
    const double interval = top / scale.ticks;
    scale.decimals = interval >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(interval) - 1e-9));
    return scale;
}

void RateGraphModel::Clear()
{
    m_steps.clear();
    for (QList<QPointF>& points : m_points) points.clear();
}

SeriesStyle SeriesStyleOf(int index)
{
    // Twelve colours apart in hue and lightness, readable on white.
    static const QRgb kColours[kSeriesColours] = {
        0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b,
        0xe377c2, 0x4d4d4d, 0xbcbd22, 0x17becf, 0x000080, 0x808000,
    };
    static const Qt::PenStyle kLines[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    constexpr int kLineCount = static_cast<int>(sizeof kLines / sizeof kLines[0]);
    const int i = std::max(index, 0);
    SeriesStyle style;
    style.colour = QColor(kColours[i % kSeriesColours]);
    style.line = kLines[(i / kSeriesColours) % kLineCount];
    return style;
}
