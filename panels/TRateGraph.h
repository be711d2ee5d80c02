#pragma once
// The live graph of one table row's counter rates: a window of its own (not
// modal) with a chart of one line per counter column, x the seconds since
// the graph began and y the per-second rate, a point added each time the
// counter watch rates that row again (each walk, by hand or by the automatic
// refresh), the last RateGraphModel::kDefaultSteps walks kept. The row is
// followed by its key, so it is found again wherever the next walk puts it.
// The window belongs to the list view: it goes when the page goes.
// Built only with Qt Charts.

#include "CounterRates.h"
#include "RateGraphModel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;
class TCounterWatch;

class TRateGraph : public QWidget {
    Q_OBJECT
public:
    // Follows `row` of the watch's list; `owner` is the list view.
    TRateGraph(TCounterWatch* watch, int row, QWidget* owner);

    const RateGraphModel& Model() const { return m_model; }
    // The key of the row followed.
    const QString& RowKey() const { return m_key; }
    QChartView* ChartView() const { return m_chartView; }
    const std::vector<QLineSeries*>& Series() const { return m_series; }
    QValueAxis* TimeAxis() const { return m_timeAxis; }
    QValueAxis* RateAxis() const { return m_rateAxis; }

private:
    void OnRowRated(const QString& key, qint64 timeMs, const counterrates::RateTracker::Rates& rates);
    void Redraw();

    QPointer<TCounterWatch> m_watch;
    QString m_key;
    int64_t m_originMs = 0;
    RateGraphModel m_model;
    QChartView* m_chartView;
    QLabel* m_note;
    std::vector<QLineSeries*> m_series;
    QValueAxis* m_timeAxis;
    QValueAxis* m_rateAxis;
};
