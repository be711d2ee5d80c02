/*
 * Samples an SNMP table's counter columns as the binding walks it. The constructor takes counter
 * and key columns from the variable types and flags of the binding's columns and maps each view
 * column to its counter slot. The model's cleared signal starts a tracker walk; rowsAppended hands
 * each new row to the tracker with the clock's time, stores rates and times by model row and emits
 * rowRated, which every open graph receives. Tick starts the page's refresh only when no walk or
 * foreign modal window is in the way, and Note supplies rate text to the filter model's cells.
 */
#include "TCounterWatch.h"

#include "VnControls.h"
#include "VnRowFilterModel.h"
#include "VnRowModel.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarDef.h"

#ifdef VRQ_HAVE_CHARTS
#include "TRateGraph.h"
#endif

#include <QApplication>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <memory>

using counterrates::CounterKind;
using counterrates::RateTracker;

// A column whose variable index is outside the list is skipped and other types give no entry, so
// the counters come out in view order.
std::vector<RateTracker::Column> TCounterWatch::CounterColumns(const VnSNMPRequest2Edits& binding)
{
    std::vector<RateTracker::Column> columns;
    const VnSNMPVarList& list = binding.VarList();
    const int count = binding.ListView() ? binding.ListView()->ColumnCount() : 0;
    for (int c = 0; c < count; ++c) {
        const int var = binding.ColumnVariable(c);
        if (var < 0 || var >= list.Count()) continue;
        const uint32_t type = list.Entry(var).type;
        if (type == VnType::Counter) columns.push_back({c, CounterKind::Counter32});
        if (type == VnType::Counter64) columns.push_back({c, CounterKind::Counter64});
    }
    return columns;
}

std::vector<int> TCounterWatch::KeyColumns(const VnSNMPRequest2Edits& binding)
{
    std::vector<int> keys;
    const VnSNMPVarList& list = binding.VarList();
    const int count = binding.ListView() ? binding.ListView()->ColumnCount() : 0;
    for (int c = 0; c < count; ++c) {
        const int var = binding.ColumnVariable(c);
        if (var >= 0 && var < list.Count() && list.Entry(var).Has(VnFlag::Key)) keys.push_back(c);
    }
    return keys;
}

TCounterWatch::TCounterWatch(VnListView* view, VnSNMPRequest2Edits* binding, std::function<void()> refresh)
    : QObject(view),
      m_view(view),
      m_binding(binding),
      m_refresh(std::move(refresh)),
      m_timer(new QTimer(this)),
      m_tracker(CounterColumns(*binding)),
      m_keyColumns(KeyColumns(*binding))
{
    // The elapsed timer is held by a shared pointer so that the lambda stays copyable, as
    // std::function needs.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_clock = [elapsed] { return elapsed->elapsed(); };
    // With six columns and counters at 2 and 4, m_counterOf becomes {-1, -1, 0, -1, 1, -1}.
    m_counterOf.assign(static_cast<size_t>(view->ColumnCount()), -1);
    for (size_t i = 0; i < m_tracker.Columns().size(); ++i) {
        const int column = m_tracker.Columns()[i].column;
        if (column >= 0 && column < static_cast<int>(m_counterOf.size()))
            m_counterOf[static_cast<size_t>(column)] = static_cast<int>(i);
    }

    connect(m_timer, &QTimer::timeout, this, [this] { Tick(); });
    VnRowModel* rows = view->Model();
    connect(rows, &VnRowModel::cleared, this, [this] { OnWalkStarts(); });
    // Each row is timed when it comes, also while the view holds it back.
    connect(rows, &VnRowModel::rowsAppended, this, [this](int first, int last) { OnRowsInserted(first, last); });
}

void TCounterWatch::SetInterval(int seconds)
{
    // Without a binding every interval turns into 0, which stops the timer.
    m_interval = seconds > 0 && m_binding ? seconds : 0;
    if (m_interval > 0)
        m_timer->start(m_interval * 1000);
    else
        m_timer->stop();
}

void TCounterWatch::SetShowRates(bool show)
{
    // The same state or a destroyed view changes nothing.
    if (show == m_showRates || !m_view) return;
    m_showRates = show;
    if (show)
        m_view->FilterModel()->SetCellNote([this](int row, int column) { return Note(row, column); });
    else
        m_view->FilterModel()->SetCellNote({});
}

std::optional<double> TCounterWatch::Rate(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_rates.size())) return std::nullopt;
    if (column < 0 || column >= static_cast<int>(m_counterOf.size())) return std::nullopt;
    const int at = m_counterOf[static_cast<size_t>(column)];
    if (at < 0) return std::nullopt;
    const RateTracker::Rates& rates = m_rates[static_cast<size_t>(row)];
    // A row rated with fewer values than this slot gives no rate.
    return static_cast<size_t>(at) < rates.size() ? rates[static_cast<size_t>(at)] : std::nullopt;
}

QString TCounterWatch::Note(int row, int column) const
{
    const std::optional<double> rate = Rate(row, column);
    return rate ? counterrates::RateText(*rate) : QString();
}

void TCounterWatch::AddMenuItems(QMenu& menu)
{
    QMenu* intervals = menu.addMenu(kAutoRefreshText);
    auto* group = new QActionGroup(intervals);
    for (int seconds : kIntervals) {
        QAction* item =
            intervals->addAction(seconds == 0 ? QStringLiteral("Off") : QStringLiteral("%1 s").arg(seconds));
        item->setCheckable(true);
        // Only the entry equal to the current interval is checked.
        item->setChecked(seconds == m_interval);
        item->setEnabled(m_binding != nullptr);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, seconds] { SetInterval(seconds); });
    }
    QAction* rates = menu.addAction(kShowRatesText);
    rates->setCheckable(true);
    rates->setChecked(m_showRates);
    connect(rates, &QAction::toggled, this, [this](bool on) { SetShowRates(on); });
    if (kGraphAvailable) {
        QAction* graph = menu.addAction(kGraphText);
        // The row is fixed when the menu is built, so the graph opens for the row selected at that
        // moment.
        const int row = m_view ? m_view->SelectedRow() : -1;
        graph->setEnabled(row >= 0);
        connect(graph, &QAction::triggered, this, [this, row] { OpenGraph(row); });
    }
}

const RateTracker::Rates* TCounterWatch::RowRates(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rates.size()) ? &m_rates[static_cast<size_t>(row)] : nullptr;
}

std::optional<int64_t> TCounterWatch::RowTime(int row) const
{
    return row >= 0 && row < static_cast<int>(m_times.size()) ? m_times[static_cast<size_t>(row)] : std::nullopt;
}

QString TCounterWatch::RowKey(int row) const
{
    // Without key columns the row's place is its key, even for a row the view does not hold.
    if (m_keyColumns.empty()) return QString::number(row);
    if (!m_view || row < 0 || row >= m_view->RowCount()) return QString();
    const QStringList& cells = m_view->Model()->Row(row);
    QString key;
    // Each key cell is followed by the 0x1f unit separator, so cells "ab","c" and "a","bc" give
    // different keys.
    for (int c : m_keyColumns) key += cells.value(c) + QChar(0x1f);
    return key;
}

QStringList TCounterWatch::CounterCaptions() const
{
    QStringList captions;
    for (const RateTracker::Column& c : m_tracker.Columns())
        captions << (m_view ? m_view->ColumnCaption(c.column) : QString::number(c.column));
    return captions;
}

TRateGraph* TCounterWatch::OpenGraph(int row)
{
#ifdef VRQ_HAVE_CHARTS
    if (!m_view || row < 0 || row >= m_view->RowCount()) return nullptr;
    RateGraphStart start{RowKey(row), CounterCaptions(), Now(), std::nullopt};
    // When the last walk rated this row, the graph starts from that row's time and rates instead
    // of now.
    if (const RateTracker::Rates* rates = RowRates(row); rates && RowTime(row)) {
        start.originMs = *RowTime(row);
        start.rates = *rates;
    }
    auto* graph = new TRateGraph(start, m_view);
    // Every rated row of later walks reaches the graph, whatever its key.
    connect(this, &TCounterWatch::rowRated, graph, &TRateGraph::AddRates);
    // QPointers of graphs already destroyed are null; dropping them keeps the list to live
    // windows.
    m_graphs.removeAll(nullptr);
    m_graphs.append(graph);
    graph->show();
    return graph;
#else
    (void)row;
    return nullptr;
#endif
}

QList<TRateGraph*> TCounterWatch::Graphs() const
{
    QList<TRateGraph*> open;
#ifdef VRQ_HAVE_CHARTS
    for (const QPointer<QWidget>& g : m_graphs)
        if (auto* graph = qobject_cast<TRateGraph*>(g.data())) open.append(graph);
#endif
    return open;
}

void TCounterWatch::DetachBinding()
{
    m_binding = nullptr;
    SetInterval(0);
}

void TCounterWatch::Tick()
{
    if (!m_binding || !m_refresh) return;
    if (m_binding->IsBusy() || m_binding->RefreshHeld()) return;  // the walk before is still running
    // A modal window over the list's own (a row dialog, a message box, a
    // port picker) is working with what the list shows: no walk under it.
    if (m_view) {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal window that is the list's own window does not hold the walk back.
        if (modal && modal != m_view->window()) return;
    }
    m_refresh();
}

void TCounterWatch::OnWalkStarts()
{
    // Row indexes restart with each walk, so the rates and times of the walk before are dropped.
    m_tracker.BeginWalk();
    m_rates.clear();
    m_times.clear();
}

void TCounterWatch::OnRowsInserted(int first, int last)
{
    if (!m_view) return;
    // One time serves the whole batch of rows appended together.
    const int64_t now = m_clock();
    VnRowModel* rows = m_view->Model();
    for (int r = first; r <= last; ++r) {
        const QString key = RowKey(r);
        // The vectors grow to the highest row seen; rows skipped in between keep empty rates and
        // no time.
        if (static_cast<int>(m_rates.size()) <= r) {
            m_rates.resize(static_cast<size_t>(r) + 1);
            m_times.resize(static_cast<size_t>(r) + 1);
        }
        m_rates[static_cast<size_t>(r)] = m_tracker.AddRow(key, rows->Row(r), now);
        m_times[static_cast<size_t>(r)] = now;
        // Emitted after storing, so a receiver that calls RowRates sees this row's values.
        emit rowRated(key, now, m_rates[static_cast<size_t>(r)]);
    }
}
