#pragma once
// The counters of a table page: automatic refresh at a chosen interval and
// the per-second rate of each Counter32 and Counter64 column shown beside its
// value. It lives in the list's context menu ("Auto refresh" with Off, 1, 2,
// 5 and 10 seconds; "Show rates"), so the page's buttons stay as they are.
//
// Every walk of the table is sampled, whoever starts it: a walk begins when
// the binding clears the list, and each row is timed when it arrives. Rows
// are told apart by their key columns (by their place when the table has
// none). When a step gives a rate is CounterRates.h's rule. A tick of the
// automatic refresh that finds a walk still running starts none.
//
// Built with Qt Charts, the menu also has "Graph...": a window that plots
// the rates of the selected row as the walks go on (TRateGraph.h). Without
// Qt Charts the item is not there.

#include "CounterRates.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QTimer;
class QWidget;
class TRateGraph;
class VnListView;
class VnSNMPRequest2Edits;

class TCounterWatch : public QObject {
    Q_OBJECT
public:
    static inline const QString kAutoRefreshText = QStringLiteral("Auto refresh");
    static inline const QString kShowRatesText = QStringLiteral("Show rates");
    static constexpr int kIntervals[] = {0, 1, 2, 5, 10};  // seconds; 0 is off
    static inline const QString kGraphText = QStringLiteral("Graph...");
#ifdef VRQ_HAVE_CHARTS
    static constexpr bool kGraphAvailable = true;
#else
    static constexpr bool kGraphAvailable = false;
#endif

    // The list's counter columns, by the type of the variable each shows.
    static std::vector<counterrates::RateTracker::Column> CounterColumns(const VnSNMPRequest2Edits& binding);
    // The list's key columns.
    static std::vector<int> KeyColumns(const VnSNMPRequest2Edits& binding);

    // `refresh` starts a walk (the page's Refresh).
    TCounterWatch(VnListView* view, VnSNMPRequest2Edits* binding, std::function<void()> refresh);

    // 0 stops the automatic refresh.
    void SetInterval(int seconds);
    int Interval() const
    {
        return m_interval;
    }
    QTimer* Timer() const
    {
        return m_timer;
    }

    void SetShowRates(bool show);
    bool ShowRates() const
    {
        return m_showRates;
    }
    // The rate of a cell from the last walk, by model row and column.
    std::optional<double> Rate(int row, int column) const;

    // The rates of a row from the last walk, one per counter column, and
    // when the row arrived; null for a row the last walk did not read.
    const counterrates::RateTracker::Rates* RowRates(int row) const;
    std::optional<int64_t> RowTime(int row) const;
    // What tells a row apart from the others across walks.
    QString RowKey(int row) const;
    // The captions of the counter columns, in the order of the rates.
    QStringList CounterCaptions() const;

    // Adds the submenu, the rates item and, with Qt Charts, the graph item
    // (enabled while a row is selected).
    void AddMenuItems(QMenu& menu);

    // Opens a graph window of the rates of `row` (with Qt Charts; null
    // without, or for a row the list does not hold). The window belongs to
    // the list and goes with it.
    TRateGraph* OpenGraph(int row);
    // The graph windows open now.
    QList<TRateGraph*> Graphs() const;

    // The clock rows are timed with, in milliseconds (monotonic by default).
    void SetClock(std::function<int64_t()> clock)
    {
        m_clock = std::move(clock);
    }
    int64_t Now() const
    {
        return m_clock();
    }

    // The binding is going: the automatic refresh stops for good.
    void DetachBinding();

signals:
    // A row of the walk under way was read and rated: its key, when it was
    // read, and its rates (one per counter column).
    void rowRated(const QString& key, qint64 timeMs, const counterrates::RateTracker::Rates& rates);

private:
    void Tick();
    void OnWalkStarts();
    void OnRowsInserted(int first, int last);
    QString Note(int row, int column) const;

    QPointer<VnListView> m_view;
    VnSNMPRequest2Edits* m_binding;
    std::function<void()> m_refresh;
    std::function<int64_t()> m_clock;
    QTimer* m_timer;
    int m_interval = 0;
    bool m_showRates = false;
    counterrates::RateTracker m_tracker;
    std::vector<int> m_keyColumns;
    std::vector<int> m_counterOf;                           // by column: its place in the tracker's columns, or -1
    std::vector<counterrates::RateTracker::Rates> m_rates;  // by model row
    std::vector<std::optional<int64_t>> m_times;            // by model row
    QList<QPointer<QWidget>> m_graphs;                      // the graph windows
};
