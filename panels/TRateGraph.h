#pragma once
// The live graph of one table row's counter rates: a window of its own (not
// modal) with a chart of one line per counter column, x the seconds since
// the graph began and y the per-second rate, a point added each time the
// counter watch rates that row again (each walk, by hand or by the automatic
// refresh), the last RateGraphModel::kDefaultSteps walks kept. The row is
// followed by its key, so it is found again wherever the next walk puts it.
// The window belongs to the list view: it goes when the page goes.
// Beside the chart, its legend: every counter column by its full label, in
// its line's colour, with a tick that shows or hides its line. The rate axis
// runs from 0 to a round top over the lines shown, in a unit that keeps its
// labels short (ChooseRateScale). Built only with Qt Charts.
//
// The graph knows nothing of where the rates come from: it starts from a
// RateGraphStart and takes each new reading through AddRates (the counter
// watch connects its rowRated signal there).

#include "CounterRates.h"
#include "RateGraphModel.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QChartView;
class QLabel;
class QLineSeries;
class QListWidget;
class QValueAxis;

// What a graph starts from: the row it follows and what is known of it now.
struct RateGraphStart {
    // What tells the row apart from the others across walks.
    QString key;
    // The captions of the counter columns, in the order of the rates.
    QStringList captions;
    // When the graph begins, in the watch's milliseconds: the row's reading
    // in the last walk, or now when that walk did not read it.
    int64_t originMs = 0;
    // The rates of that reading (one per counter column); none when the last
    // walk did not read the row.
    std::optional<counterrates::RateTracker::Rates> rates;
};

class TRateGraph : public QWidget {
    Q_OBJECT
public:
    // Follows the row `start` describes; `owner` is the list view.
    TRateGraph(const RateGraphStart& start, QWidget* owner);

    const RateGraphModel& Model() const { return m_model; }
    // The key of the row followed.
    const QString& RowKey() const { return m_key; }
    QChartView* ChartView() const { return m_chartView; }
    const std::vector<QLineSeries*>& Series() const { return m_series; }
    QValueAxis* TimeAxis() const { return m_timeAxis; }
    QValueAxis* RateAxis() const { return m_rateAxis; }
    // The legend: one checkable item per series, in series order.
    QListWidget* Legend() const { return m_legend; }
    // Shows or hides one series' line (as its legend tick does).
    void ShowSeries(int series, bool shown);
    const RateScale& Scale() const { return m_scale; }

public slots:
    // A row was read and rated: its key, when it was read and its rates (one
    // per counter column). Rows other than the one followed are passed by.
    void AddRates(const QString& key, qint64 timeMs, const counterrates::RateTracker::Rates& rates);

private:
    void Redraw();

    QString m_key;
    int64_t m_originMs = 0;
    RateGraphModel m_model;
    QChartView* m_chartView;
    QLabel* m_note;
    std::vector<QLineSeries*> m_series;
    QValueAxis* m_timeAxis;
    QValueAxis* m_rateAxis;
    QListWidget* m_legend;
    RateScale m_scale;
};
