// The context menu of table pages against the switch simulator: every list
// has Copy, Export CSV and Filter; a table with counter columns (the IF-MIB
// ifXTable, Counter32 and Counter64) adds the automatic refresh, whose timer
// starts a walk on each tick, and the per-second rates beside the counters.
// Built with Qt Charts, the menu also offers the graph of the selected row,
// whose model follows that row's rates walk after walk.

#include "BindingAccess.h"
#include "MibTables.h"
#include "PanelTestUtil.h"
#include "TCounterWatch.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "VnControls.h"
#include "VnListViewTools.h"
#include "VnPaintHold.h"
#include "VnRowFilterModel.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

#ifdef VRQ_HAVE_CHARTS
#include "TRateGraph.h"
#include <QListWidget>

#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#endif

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using paneltest::CountingBinding;

// Each test builds one table page against the simulator on port `Port()`. The binding is held in
// the fixture and the page is parented to `host`.
class CounterPageTest : public paneltest::SimulatorSuite {
protected:
    // Unlike a refresh-first helper, this only builds the page. No walk has run when it returns,
    // so the tests control when readings, and their clock times, occur.
    TSNMPListViewPanel* MakePage(const VnSNMPVarDef* table, VnKind kind)
    {
        binding = std::make_unique<CountingBinding>(&host);
        vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(table, kind, 1));
        vrqtest::PointRequestAt(vrqtest::RequestOf(*binding), Port());
        page = new TSNMPListViewPanel(&host, binding.get());
        page->FitHostForm(&host);
        return page;
    }
    VnListView& List() { return *page->ListViewPanel()->ListView(); }
    // Starts one walk and waits up to 5000 ms of event processing for the binding to go idle. A
    // walk that is still running fails the test.
    void RefreshAndWait()
    {
        page->RefreshClick();
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
    }
    // The menu's item texts; a submenu as "title: item, item".
    static QStringList Texts(QMenu& menu)
    {
        // Separators are dropped, and a checked item gets a trailing "*". For example, the
        // auto-refresh submenu reads "Auto refresh: Off*, 1 s, …" while no interval is chosen.
        QStringList texts;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                QStringList items;
                for (QAction* sub : a->menu()->actions()) items << sub->text() + (sub->isChecked() ? "*" : "");
                texts << a->text() + ": " + items.join(", ");
            } else {
                texts << a->text() + (a->isChecked() ? "*" : "");
            }
        }
        return texts;
    }
    // A depth-first search that checks each item's own text before descending into its submenu. It
    // returns nullptr when nothing matches, and the callers dereference the result directly.
    static QAction* Find(QMenu& menu, const QString& text)
    {
        for (QAction* a : menu.actions()) {
            if (a->text() == text) return a;
            if (a->menu())
                if (QAction* sub = Find(*a->menu(), text)) return sub;
        }
        return nullptr;
    }
    // Emits the timer's timeout signal by name, so a tick happens at once instead of after the
    // interval.
    static void FireTimer(QTimer* timer) { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); }

    QWidget host;
    std::unique_ptr<CountingBinding> binding;
    TSNMPListViewPanel* page = nullptr;
};

TEST_F(CounterPageTest, MenuOfEveryTableAndTheCounterItemsOfCounterTables)
{
    // Every table's menu starts with these three items in this order. Counter tables append their
    // own items after them.
    const QStringList common{VnListViewTools::kCopyText, VnListViewTools::kExportText, VnListViewTools::kFilterText};
    const struct {
        const char* name;
        const VnSNMPVarDef* table;
        VnKind kind;
        QStringList extra;
    } cases[] = {
        {"no counters", VnMib::PortTrunkTable, VnKind::MVT_FMV, {}},
        {"counters",
         VnMib::IfXTable,
         VnKind::MVT_UMV,
         {
             "Auto refresh: Off*, 1 s, 2 s, 5 s, 10 s", TCounterWatch::kShowRatesText
#ifdef VRQ_HAVE_CHARTS
             ,
             TCounterWatch::kGraphText  // only when Qt Charts is built in
#endif
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakePage(c.table, c.kind);
        // A counter watch is made only for a table with counter columns, which is exactly the case
        // that expects extra menu items.
        EXPECT_EQ(page->CounterWatch() != nullptr, !c.extra.isEmpty());
        const auto menu = List().Tools()->BuildMenu();
        EXPECT_EQ(Texts(*menu), common + c.extra);
        // The page is deleted before the next iteration's `MakePage` replaces the binding it uses.
        delete page;
        page = nullptr;
    }
}

TEST_F(CounterPageTest, CounterColumnsAreTheCounterVariablesAndTheKeyTheIndex)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    std::vector<std::pair<QString, counterrates::CounterKind>> counters;
    // Each counter column comes with its list column index and its counter kind. The captions are
    // looked up so that the expectations can name the columns.
    for (const auto& c : TCounterWatch::CounterColumns(*binding))
        counters.emplace_back(List().ColumnCaption(c.column), c.kind);
    ASSERT_EQ(counters.size(), 12u);  // 4 Counter32, 8 Counter64
    EXPECT_EQ(counters.front(),
              std::make_pair(QStringLiteral("IF In Multicast Packets"), counterrates::CounterKind::Counter32));
    EXPECT_EQ(counters[4], std::make_pair(QStringLiteral("IF HC In Octets"), counterrates::CounterKind::Counter64));
    // The key columns identify a row across walks; for ifXTable this is the single index column.
    const std::vector<int> keys = TCounterWatch::KeyColumns(*binding);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(List().ColumnCaption(keys[0]), QStringLiteral("IF Index"));
}

TEST_F(CounterPageTest, AutoRefreshWalksOnEachTickOfItsInterval)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    TCounterWatch& watch = *page->CounterWatch();
    EXPECT_FALSE(watch.Timer()->isActive());
    // Each interval is picked from a freshly built menu. After each pick, the timer runs at that
    // many seconds in milliseconds.
    for (int seconds : {1, 2, 5, 10}) {
        const auto menu = List().Tools()->BuildMenu();
        Find(*menu, QStringLiteral("%1 s").arg(seconds))->trigger();
        EXPECT_TRUE(watch.Timer()->isActive());
        EXPECT_EQ(watch.Timer()->interval(), seconds * 1000);
        // The expected text is the unmarked submenu line with only the chosen interval given a
        // "*". For 5 this becomes "… 2 s, 5 s*, 10 s", so exactly one interval is marked.
        EXPECT_TRUE(
            Texts(*List().Tools()->BuildMenu())
                .contains(QStringLiteral("Auto refresh: Off, 1 s, 2 s, 5 s, 10 s")
                              .replace(QStringLiteral("%1 s").arg(seconds), QStringLiteral("%1 s*").arg(seconds))));
    }
    // Counted walks are compared against this baseline, because the interval picks above may
    // already have started some.
    const int before = binding->refreshes;
    for (int tick = 1; tick <= 3; ++tick) {
        FireTimer(watch.Timer());
        EXPECT_EQ(binding->refreshes, before + tick);
        ASSERT_TRUE(binding->IsBusy());
        // The walk started by the first tick has not finished, so a second tick while busy must
        // not start another.
        FireTimer(watch.Timer());  // the walk is still running: no second walk
        EXPECT_EQ(binding->refreshes, before + tick);
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
        EXPECT_GE(List().RowCount(), 2);
    }
    const auto menu = List().Tools()->BuildMenu();
    // Choosing "Off" stops the timer.
    Find(*menu, QStringLiteral("Off"))->trigger();
    EXPECT_FALSE(watch.Timer()->isActive());
    // The interval is set again so that detaching is what is shown to stop the timer.
    watch.SetInterval(1);
    page->DetachBinding();
    EXPECT_FALSE(watch.Timer()->isActive());
    // With the binding detached, even a forced tick starts no walk: the count stays at three ticks
    // past the baseline.
    FireTimer(watch.Timer());
    EXPECT_EQ(binding->refreshes, before + 3);
}

TEST_F(CounterPageTest, RatesOfTheSecondWalkShowBesideTheCounters)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    TCounterWatch& watch = *page->CounterWatch();
    // A fake millisecond clock replaces real time, so the elapsed time between walks is exact.
    int64_t now = 0;
    watch.SetClock([&] { return now; });
    const auto columns = TCounterWatch::CounterColumns(*binding);

    // The first walk is the first reading of each row, so no rate exists yet.
    RefreshAndWait();
    ASSERT_GE(List().RowCount(), 2);
    std::vector<QStringList> first;
    for (int r = 0; r < List().RowCount(); ++r) first.push_back(List().Row(r));
    for (int r = 0; r < List().RowCount(); ++r)
        for (const auto& c : columns) EXPECT_FALSE(watch.Rate(r, c.column).has_value());

    // The simulator's counters advance while events are processed, so the second walk reads larger
    // values.
    vrqtest::ProcessPendingEvents(300);  // the simulated traffic goes on
    // With readings at 0 and 4000 ms, each rate is the difference divided by 4 seconds. For
    // example, a counter going from 1000 to 1400 gives 100 per second.
    now = 4000;
    RefreshAndWait();
    ASSERT_EQ(List().RowCount(), static_cast<int>(first.size()));
    int rated = 0;
    for (int r = 0; r < List().RowCount(); ++r) {
        // The same first cell shows that the rows came back in the same order, so row r of both
        // walks is the same interface.
        ASSERT_EQ(List().Cell(r, 0), first[static_cast<size_t>(r)][0]);
        for (const auto& c : columns) {
            SCOPED_TRACE(List().ColumnCaption(c.column).toStdString() + " row " + std::to_string(r));
            bool ok1 = false, ok2 = false;
            const qulonglong was = first[static_cast<size_t>(r)][c.column].toULongLong(&ok1);
            const qulonglong is = List().Cell(r, c.column).toULongLong(&ok2);
            // A cell that does not parse as an unsigned number has no rate.
            if (!ok1 || !ok2) {
                EXPECT_FALSE(watch.Rate(r, c.column).has_value());
                continue;
            }
            ASSERT_GE(is, was);  // the simulator's counters only grow
            ASSERT_TRUE(watch.Rate(r, c.column).has_value());
            EXPECT_DOUBLE_EQ(*watch.Rate(r, c.column), double(is - was) / 4.0);
            ++rated;
        }
    }
    EXPECT_GT(rated, 0);

    // Shown beside the value once asked for; the row itself keeps the value.
    const int row = 0;
    // `columns[4]` was checked earlier as the IF HC In Octets column.
    const int column = columns[4].column;  // IF HC In Octets
    ASSERT_TRUE(watch.Rate(row, column).has_value());
    // Reads the text the view shows for the row, mapped through `ViewRow`. This is what the
    // display model gives, not the stored cell.
    const auto shown = [&] {
        return List().model()->data(List().model()->index(List().ViewRow(row), column)).toString();
    };
    EXPECT_EQ(shown(), List().Cell(row, column));
    Find(*List().Tools()->BuildMenu(), TCounterWatch::kShowRatesText)->trigger();
    EXPECT_TRUE(watch.ShowRates());
    // With rates shown, the display text is the value, two spaces, and the formatted rate in
    // parentheses. The stored cell stays unchanged.
    EXPECT_EQ(shown(), List().Cell(row, column) + QStringLiteral("  (") +
                           counterrates::RateText(*watch.Rate(row, column)) + QStringLiteral(")"));
    // Copy takes the values, not the rates.
    List().SelectRow(row);
    EXPECT_TRUE(List().Tools()->SelectionText().contains(List().Cell(row, column)));
    // The copied text holds the plain values, so no rate text ("/s") appears in it.
    EXPECT_FALSE(List().Tools()->SelectionText().contains(QStringLiteral("/s")));
    // Triggering the same item again hides the rates; the item toggles.
    Find(*List().Tools()->BuildMenu(), TCounterWatch::kShowRatesText)->trigger();
    EXPECT_FALSE(watch.ShowRates());
    EXPECT_EQ(shown(), List().Cell(row, column));
}

TEST_F(CounterPageTest, ARowIsTimedWhenItComesAlsoWhileTheListHoldsItBack)
{
    // A shown list takes a burst's rows into its view together; the rates
    // still count from each row's own arrival.
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    TCounterWatch& watch = *page->CounterWatch();
    // The first walk's rows are stamped at 1000 ms.
    int64_t now = 1000;
    watch.SetClock([&] { return now; });
    // The list must be shown, and visible, for the paint hold to be engaged by appended rows.
    host.show();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return List().isVisible(); }, 2000));
    RefreshAndWait();
    const int rows = List().RowCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(watch.RowTime(0), std::optional<int64_t>(1000));
    const QStringList row = List().Row(0);
    now = 5000;
    List().AppendRow(row);
    // The first appended row engages the hold, so the view has not taken the row in yet.
    ASSERT_TRUE(List().PaintHold()->Held());
    now = 6000;
    List().AppendRow(row);
    now = 7000;
    // Release happens at 7000 ms. The held rows still keep the times they arrived at (5000 and
    // 6000 ms), not the time they reached the view.
    List().PaintHold()->Release();
    EXPECT_EQ(List().ShownRowCount(), rows + 2);
    EXPECT_EQ(watch.RowTime(rows), std::optional<int64_t>(5000));
    EXPECT_EQ(watch.RowTime(rows + 1), std::optional<int64_t>(6000));
}

TEST_F(CounterPageTest, GraphItemOnlyWithChartsAndOnlyForASelectedRow)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    RefreshAndWait();
    ASSERT_GE(List().RowCount(), 2);
    // The graph item is in the menu exactly when graphs are built in.
    EXPECT_EQ(TCounterWatch::kGraphAvailable, Find(*List().Tools()->BuildMenu(), TCounterWatch::kGraphText) != nullptr);
    if (!TCounterWatch::kGraphAvailable) {
        // Nothing opens a graph either.
        EXPECT_EQ(page->CounterWatch()->OpenGraph(0), nullptr);
        EXPECT_TRUE(page->CounterWatch()->Graphs().isEmpty());
        return;
    }
    List().ClearSelection();
    // With no row selected, the item is present but disabled; selecting a row enables it.
    EXPECT_FALSE(Find(*List().Tools()->BuildMenu(), TCounterWatch::kGraphText)->isEnabled());
    List().SelectRow(1);
    EXPECT_TRUE(Find(*List().Tools()->BuildMenu(), TCounterWatch::kGraphText)->isEnabled());
}

#ifdef VRQ_HAVE_CHARTS
TEST_F(CounterPageTest, GraphFollowsTheRatesOfTheSelectedRowAndGoesWithThePage)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    TCounterWatch& watch = *page->CounterWatch();
    int64_t now = 1000;
    watch.SetClock([&] { return now; });
    const auto columns = TCounterWatch::CounterColumns(*binding);

    RefreshAndWait();
    ASSERT_GE(List().RowCount(), 3);
    // Row 2 needs at least three rows, hence the earlier check for 3.
    const int selected = 2;
    List().SelectRow(selected);
    // The row's key is kept because later walks may place the row at another index. It is found
    // again by this key.
    const QString key = watch.RowKey(selected);
    Find(*List().Tools()->BuildMenu(), TCounterWatch::kGraphText)->trigger();
    ASSERT_EQ(watch.Graphs().size(), 1);
    // A QPointer lets the test see when the graph is deleted.
    QPointer<TRateGraph> graph = watch.Graphs().front();
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->isWindow());
    EXPECT_FALSE(graph->isModal());
    EXPECT_EQ(graph->RowKey(), key);
    // One series per counter column, named by its caption.
    const RateGraphModel& model = graph->Model();
    ASSERT_EQ(model.SeriesCount(), static_cast<int>(columns.size()));
    ASSERT_EQ(graph->Series().size(), columns.size());
    // Each line drawn apart from every other (the table has more counters
    // than the chart's own palette has colours).
    ASSERT_GT(columns.size(), 5u);
    // Each line's colour and pen style are put into a set as one pair. The set has one entry per
    // column only when no two lines share both.
    std::set<std::pair<QRgb, int>> pens;
    for (const QLineSeries* series : graph->Series())
        pens.insert({series->pen().color().rgb(), static_cast<int>(series->pen().style())});
    EXPECT_EQ(pens.size(), columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(model.SeriesNames()[static_cast<qsizetype>(i)], List().ColumnCaption(columns[i].column));
        EXPECT_EQ(graph->Series()[i]->name(), List().ColumnCaption(columns[i].column));
    }
    // The first walk gave no rates yet.
    EXPECT_EQ(model.StepCount(), 0);

    // Each later walk adds the row's rates at its seconds since the walk
    // the graph began from (the row's first reading, at 1000 ms).
    const struct {
        int64_t atMs;
        double seconds;
    } walks[] = {{5000, 4.0}, {7000, 6.0}};
    // The seconds are counted from the 1000 ms first reading: 5000 ms gives (5000 − 1000) / 1000 =
    // 4.0 and 7000 ms gives 6.0. Each walk adds exactly one step.
    for (size_t w = 0; w < std::size(walks); ++w) {
        SCOPED_TRACE(w);
        vrqtest::ProcessPendingEvents(200);  // the simulated traffic goes on
        now = walks[w].atMs;
        RefreshAndWait();
        // The row is found again by its key. If several rows matched, the last one would win.
        int row = -1;
        for (int r = 0; r < List().RowCount(); ++r)
            if (watch.RowKey(r) == key) row = r;
        ASSERT_GE(row, 0) << "the row is still there";
        ASSERT_EQ(model.StepCount(), static_cast<int>(w) + 1);
        EXPECT_EQ(model.LastSeconds(), walks[w].seconds);
        int rated = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            const std::optional<double> rate = watch.Rate(row, columns[i].column);
            const QList<QPointF>& points = model.Points(static_cast<int>(i));
            // Counters without a rate this walk are skipped; at least one must have one.
            if (!rate) continue;
            ++rated;
            ASSERT_FALSE(points.isEmpty()) << i;
            EXPECT_EQ(points.back(), QPointF(walks[w].seconds, *rate)) << i;
            // The chart shows what the model holds, in the axis' unit.
            const QList<QPointF> shown = graph->Series()[i]->points();
            ASSERT_EQ(shown.size(), points.size()) << i;
            for (qsizetype p = 0; p < shown.size(); ++p) {
                EXPECT_EQ(shown[p].x(), points[p].x()) << i;
                // The chart plots the model's rate divided by the scale's divisor, so the axis
                // shows the chosen unit. The x values, in seconds, are left unchanged.
                EXPECT_DOUBLE_EQ(shown[p].y(), points[p].y() / graph->Scale().divisor) << i;
            }
        }
        EXPECT_GT(rated, 0);
        // The time axis starts at the model's first point and reaches at least its last. The rate
        // axis, brought back to per-second units, covers the highest rate.
        EXPECT_EQ(graph->TimeAxis()->min(), model.FirstSeconds());
        EXPECT_GE(graph->TimeAxis()->max(), model.LastSeconds());
        EXPECT_GE(graph->RateAxis()->max() * graph->Scale().divisor, model.MaxRate());
        // A row with traffic gets an axis top no more than five times its highest rate. An idle
        // row gets the fixed range 0 to 1.
        if (model.MaxRate() > 0)
            EXPECT_LE(graph->RateAxis()->max() * graph->Scale().divisor, model.MaxRate() * 5) << "a sensible range";
        else
            EXPECT_EQ(graph->RateAxis()->max(), 1) << "an idle row: 0 to 1";
        EXPECT_TRUE(graph->RateAxis()->titleText().endsWith("per second)"))
            << graph->RateAxis()->titleText().toStdString();
    }
    // The legend names every series by its full column label, in its line's
    // colour; unticking one hides its line and the axis follows the others.
    ASSERT_EQ(graph->Legend()->count(), static_cast<int>(columns.size()));
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(graph->Legend()->item(static_cast<int>(i))->text(), List().ColumnCaption(columns[i].column));
        EXPECT_EQ(graph->Legend()->item(static_cast<int>(i))->checkState(), Qt::Checked);
    }
    // Finds the series with the largest maximum by comparing each single-series mask against the
    // current best's mask. `MaxRate(mask)` takes only the series marked true.
    int highest = 0;
    for (int i = 0; i < model.SeriesCount(); ++i) {
        std::vector<bool> one(static_cast<size_t>(model.SeriesCount()), false);
        one[static_cast<size_t>(i)] = true;
        std::vector<bool> best(static_cast<size_t>(model.SeriesCount()), false);
        best[static_cast<size_t>(highest)] = true;
        if (model.MaxRate(one) > model.MaxRate(best)) highest = i;
    }
    // Hiding the tallest line must rescale the axis to the largest rate of the visible series
    // only.
    graph->ShowSeries(highest, false);
    EXPECT_FALSE(graph->Series()[static_cast<size_t>(highest)]->isVisible());
    std::vector<bool> rest(static_cast<size_t>(model.SeriesCount()), true);
    rest[static_cast<size_t>(highest)] = false;
    EXPECT_DOUBLE_EQ(graph->Scale().top, ChooseRateScale(model.MaxRate(rest)).top);
    // Only when a render directory is set: the series is shown again and the graph is saved as an
    // image.
    if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
        graph->ShowSeries(highest, true);
        graph->grab().save(dir + "/rate-graph.png");
    }
    // A second graph of another row opens beside it; closing one deletes it.
    List().SelectRow(0);
    Find(*List().Tools()->BuildMenu(), TCounterWatch::kGraphText)->trigger();
    ASSERT_EQ(watch.Graphs().size(), 2);
    QPointer<TRateGraph> second = watch.Graphs().back();
    EXPECT_EQ(second->RowKey(), watch.RowKey(0));
    // It starts from the row's last reading, which gave rates.
    EXPECT_EQ(second->Model().StepCount(), 1);
    EXPECT_EQ(second->Model().LastSeconds(), 0.0);
    second->close();
    EXPECT_FALSE(second->isVisible());
    // `close()` only schedules the deletion. With no event loop running, the deferred deletes are
    // processed here, so that the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // outside an event loop
    EXPECT_TRUE(second.isNull());
    // The watch drops the closed graph and keeps the first one.
    ASSERT_EQ(watch.Graphs().size(), 1);

    // The page goes: so does its graph, and nothing is left behind.
    delete page;
    page = nullptr;
    EXPECT_TRUE(graph.isNull());
}
#endif

}  // namespace
