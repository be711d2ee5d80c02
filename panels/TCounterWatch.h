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

#include "CounterRates.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QTimer;
class VnListView;
class VnSNMPRequest2Edits;

class TCounterWatch : public QObject {
    Q_OBJECT
public:
    static inline const QString kAutoRefreshText = QStringLiteral("Auto refresh");
    static inline const QString kShowRatesText = QStringLiteral("Show rates");
    static constexpr int kIntervals[] = {0, 1, 2, 5, 10};  // seconds; 0 is off

    // The list's counter columns, by the type of the variable each shows.
    static std::vector<counterrates::RateTracker::Column> CounterColumns(const VnSNMPRequest2Edits& binding);
    // The list's key columns.
    static std::vector<int> KeyColumns(const VnSNMPRequest2Edits& binding);

    // `refresh` starts a walk (the page's Refresh).
    TCounterWatch(VnListView* view, VnSNMPRequest2Edits* binding, std::function<void()> refresh);

    // 0 stops the automatic refresh.
    void SetInterval(int seconds);
    int Interval() const { return m_interval; }
    QTimer* Timer() const { return m_timer; }

    void SetShowRates(bool show);
    bool ShowRates() const { return m_showRates; }
    // The rate of a cell from the last walk, by model row and column.
    std::optional<double> Rate(int row, int column) const;

    // Adds the submenu and the rates item.
    void AddMenuItems(QMenu& menu);

    // The clock rows are timed with, in milliseconds (monotonic by default).
    void SetClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }

    // The binding is going: the automatic refresh stops for good.
    void DetachBinding();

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
    std::vector<int> m_counterOf;  // by column: its place in the tracker's columns, or -1
    std::vector<counterrates::RateTracker::Rates> m_rates;  // by model row
};
