/*
 * Builds and updates the live rate graph window: a chart with one line per counter column, a
 * checkable legend beside it and a note below. RateGraphModel keeps the raw points. The
 * constructor makes one series per model series name and may seed the model from the starting
 * reading. AddRates appends readings for the followed key only, and Redraw copies every series'
 * points into the chart, scaled by ChooseRateScale, and resets both axes. Legend ticks toggle a
 * series and call Redraw, so the rate axis fits the lines shown.
 */
#include "TRateGraph.h"

#include "VnControls.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "3" for a one-column key, "10.0.0.1, 2" for two; a row number for a
// table without keys.
QString ReadableKey(const QString& key)
{
    // The key is split at its separator character. A trailing empty part, left by a closing
    // separator, is dropped before the parts are joined with commas.
    QStringList parts = key.split(QChar(0x1f));
    if (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
    return parts.join(QStringLiteral(", "));
}

}  // namespace

TRateGraph::TRateGraph(const RateGraphStart& start, QWidget* owner)
    : QWidget(owner, Qt::Window),
      m_key(start.key),
      m_originMs(start.originMs),
      m_model(start.captions),
      m_chartView(new QChartView(this)),
      m_note(new QLabel(this)),
      m_timeAxis(new QValueAxis),  // the chart takes both axes
      m_rateAxis(new QValueAxis),
      m_legend(new QListWidget(this))
{
    // The window deletes itself when closed; as a child of owner it also goes when the owner goes.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = owner && owner->window() ? owner->window()->windowTitle() : QString();
    const QString rowText = ReadableKey(m_key);
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Rates of %1").arg(rowText)
                                     : QStringLiteral("Rates of %1 - %2").arg(rowText, caption));

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Row %1, per second").arg(rowText));
    m_timeAxis->setTitleText(QStringLiteral("Seconds"));
    m_timeAxis->setLabelFormat(QStringLiteral("%.0f"));

    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_rateAxis, Qt::AlignLeft);
    for (const QString& name : m_model.SeriesNames()) {
        auto* series = new QLineSeries;
        series->setName(name);
        // Each style is chosen by series index, and the legend swatches below are drawn with the
        // same pens, so swatches and lines match.
        const SeriesStyle style = SeriesStyleOf(static_cast<int>(m_series.size()));
        QPen pen(style.colour);
        pen.setWidth(2);
        pen.setStyle(style.line);
        series->setPen(pen);
        chart->addSeries(series);  // the chart owns it
        series->attachAxis(m_timeAxis);
        series->attachAxis(m_rateAxis);
        m_series.push_back(series);
    }
    // The legend beside the chart names each line in full and lets the user
    // pick the lines; the chart's own would cut long labels short.
    chart->legend()->hide();
    m_chartView->setChart(chart);  // the view owns the chart
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_legend->setObjectName(QStringLiteral("Legend"));
    m_legend->setSelectionMode(QAbstractItemView::NoSelection);
    m_legend->setIconSize(QSize(28, 14));
    // Legend rows are created in series order, so a legend row number is a series index; the
    // itemChanged handler and ShowSeries rely on this.
    for (size_t i = 0; i < m_series.size(); ++i) {
        auto* item = new QListWidgetItem(m_model.SeriesNames().value(static_cast<int>(i)), m_legend);
        // The swatch shows the line as drawn: its colour and its dashes.
        QPixmap swatch(28, 14);
        swatch.fill(Qt::white);
        {
            QPainter painter(&swatch);
            QPen pen = m_series[i]->pen();
            pen.setWidth(3);
            painter.setPen(pen);
            painter.drawLine(1, 7, 27, 7);
        }
        item->setIcon(QIcon(swatch));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The legend is connected only after this loop, so these first ticks fire no handler and
        // cause no redraw.
        item->setCheckState(Qt::Checked);
        item->setToolTip(item->text());
    }
    connect(m_legend, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int series = m_legend->row(item);
        if (series < 0 || series >= static_cast<int>(m_series.size())) return;
        m_series[static_cast<size_t>(series)]->setVisible(item->checkState() == Qt::Checked);
        Redraw();
    });
    // The legend is as wide as its widest label plus 40, and never narrower than 160.
    m_legend->setMaximumWidth(std::max(160, m_legend->sizeHintForColumn(0) + 40));

    m_note->setText(QStringLiteral("A point is added each time the table is read again (Refresh or Auto refresh)."));
    m_note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(m_chartView, 1);
    chartRow->addWidget(m_legend);
    layout->addLayout(chartRow, 1);
    layout->addWidget(m_note);
    resize(860, 440);

    // The row's last reading starts the graph when it already gave rates.
    if (const auto& rates = start.rates;
        rates && std::any_of(rates->begin(), rates->end(), [](const auto& r) { return r.has_value(); }))
        m_model.Append(0, *rates);
    Redraw();
}

void TRateGraph::AddRates(const QString& key, qint64 timeMs, const counterrates::RateTracker::Rates& rates)
{
    if (key != m_key) return;
    // Time is counted in seconds from originMs: a reading 2500 ms after the origin lands at x =
    // 2.5. The chart is redrawn only when Append reports that it took the point.
    if (m_model.Append(static_cast<double>(timeMs - m_originMs) / 1000.0, rates)) Redraw();
}

void TRateGraph::ShowSeries(int series, bool shown)
{
    // Changing the tick fires itemChanged, whose handler sets the series' visibility and redraws.
    // An index with no legend row gives a null item and changes nothing.
    if (QListWidgetItem* item = m_legend->item(series)) item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
}

void TRateGraph::Redraw()
{
    std::vector<bool> shown;
    for (QLineSeries* series : m_series) shown.push_back(series->isVisible());
    // The scale is chosen from the highest rate among visible series only, so hiding the tallest
    // line can lower the axis.
    m_scale = ChooseRateScale(m_model.MaxRate(shown));
    for (size_t i = 0; i < m_series.size(); ++i) {
        QList<QPointF> points = m_model.Points(static_cast<int>(i));
        // The chart gets copies divided by the scale's divisor, so the points match the axis unit
        // while the model keeps the raw rates.
        for (QPointF& p : points) p.setY(p.y() / m_scale.divisor);
        m_series[i]->replace(points);
    }
    const double first = m_model.FirstSeconds();
    // The time axis always spans at least 10 seconds: with points from 0 to 3 it runs from 0 to
    // 10.
    m_timeAxis->setRange(first, std::max(m_model.LastSeconds(), first + 10));
    m_rateAxis->setRange(0, m_scale.top);
    // The tick count includes the marks at both ends of the axis, hence one more than
    // m_scale.ticks.
    m_rateAxis->setTickCount(m_scale.ticks + 1);
    m_rateAxis->setLabelFormat(QStringLiteral("%.") + QString::number(m_scale.decimals) + QStringLiteral("f"));
    m_rateAxis->setTitleText(QStringLiteral("Rate (") + m_scale.unit + u')');
}
