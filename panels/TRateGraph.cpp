#include "TRateGraph.h"

#include "TCounterWatch.h"
#include "VnControls.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "3" for a one-column key, "10.0.0.1, 2" for two; a row number for a
// table without keys.
QString ReadableKey(const QString& key)
{
    QStringList parts = key.split(QChar(0x1f));
    if (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
    return parts.join(QStringLiteral(", "));
}

}  // namespace

TRateGraph::TRateGraph(TCounterWatch* watch, int row, QWidget* owner)
    : QWidget(owner, Qt::Window),
      m_watch(watch),
      m_key(watch->RowKey(row)),
      m_model(watch->CounterCaptions()),
      m_chartView(new QChartView(this)),
      m_note(new QLabel(this)),
      m_timeAxis(new QValueAxis),  // the chart takes both axes
      m_rateAxis(new QValueAxis)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = owner && owner->window() ? owner->window()->windowTitle() : QString();
    const QString rowText = ReadableKey(m_key);
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Rates of %1").arg(rowText)
                                     : QStringLiteral("Rates of %1 - %2").arg(rowText, caption));

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Row %1, per second").arg(rowText));
    m_timeAxis->setTitleText(QStringLiteral("Seconds"));
    m_timeAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_rateAxis->setTitleText(QStringLiteral("Rate (/s)"));
    m_rateAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_rateAxis, Qt::AlignLeft);
    for (const QString& name : m_model.SeriesNames()) {
        auto* series = new QLineSeries;
        series->setName(name);
        chart->addSeries(series);  // the chart owns it
        series->attachAxis(m_timeAxis);
        series->attachAxis(m_rateAxis);
        m_series.push_back(series);
    }
    m_chartView->setChart(chart);  // the view owns the chart
    m_chartView->setRenderHint(QPainter::Antialiasing);

    m_note->setText(QStringLiteral("A point is added each time the table is read again (Refresh or Auto refresh)."));
    m_note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chartView, 1);
    layout->addWidget(m_note);
    resize(720, 420);

    // The row's last reading starts the graph when it already gave rates.
    m_originMs = watch->Now();
    if (const auto* rates = watch->RowRates(row); rates && watch->RowTime(row)) {
        m_originMs = *watch->RowTime(row);
        if (std::any_of(rates->begin(), rates->end(), [](const auto& r) { return r.has_value(); }))
            m_model.Append(0, *rates);
    }
    connect(watch, &TCounterWatch::rowRated, this,
            [this](const QString& key, qint64 timeMs, const counterrates::RateTracker::Rates& rates) {
                OnRowRated(key, timeMs, rates);
            });
    Redraw();
}

void TRateGraph::OnRowRated(const QString& key, qint64 timeMs, const counterrates::RateTracker::Rates& rates)
{
    if (key != m_key) return;
    if (m_model.Append(static_cast<double>(timeMs - m_originMs) / 1000.0, rates)) Redraw();
}

void TRateGraph::Redraw()
{
    for (size_t i = 0; i < m_series.size(); ++i) m_series[i]->replace(m_model.Points(static_cast<int>(i)));
    const double first = m_model.FirstSeconds();
    m_timeAxis->setRange(first, std::max(m_model.LastSeconds(), first + 10));
    const double top = m_model.MaxRate();
    m_rateAxis->setRange(0, top > 0 ? top * 1.1 : 1);
}
