// The context menu of table pages against the switch simulator: every list
// has Copy, Export CSV and Filter; a table with counter columns (the IF-MIB
// ifXTable, Counter32 and Counter64) adds the automatic refresh, whose timer
// starts a walk on each tick, and the per-second rates beside the counters.

#include "MibTables.h"
#include "PanelTestUtil.h"
#include "TCounterWatch.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "VnControls.h"
#include "VnListViewTools.h"
#include "VnRowFilterModel.h"

#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using paneltest::CountingBinding;

class CounterPageTest : public paneltest::SimulatorSuite {
protected:
    TSNMPListViewPanel* MakePage(const VnSNMPVarDef* table, uint8_t kind)
    {
        binding = std::make_unique<CountingBinding>(&host);
        binding->request.varList.Assign(VnSNMPVarList(table, kind, 1));
        vrqtest::PointRequestAt(binding->request, Port());
        page = new TSNMPListViewPanel(&host, binding.get());
        page->FitHostForm(&host);
        return page;
    }
    VnListView& List() { return *page->ListViewPanel()->ListView(); }
    void RefreshAndWait()
    {
        page->RefreshClick();
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->busy; }, 5000));
    }
    // The menu's item texts; a submenu as "title: item, item".
    static QStringList Texts(QMenu& menu)
    {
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
    static QAction* Find(QMenu& menu, const QString& text)
    {
        for (QAction* a : menu.actions()) {
            if (a->text() == text) return a;
            if (a->menu())
                if (QAction* sub = Find(*a->menu(), text)) return sub;
        }
        return nullptr;
    }
    static void FireTimer(QTimer* timer) { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); }

    QWidget host;
    std::unique_ptr<CountingBinding> binding;
    TSNMPListViewPanel* page = nullptr;
};

TEST_F(CounterPageTest, MenuOfEveryTableAndTheCounterItemsOfCounterTables)
{
    const QStringList common{VnListViewTools::kCopyText, VnListViewTools::kExportText, VnListViewTools::kFilterText};
    const struct {
        const char* name;
        const VnSNMPVarDef* table;
        uint8_t kind;
        QStringList extra;
    } cases[] = {
        {"no counters", VnMib::PortTrunkTable, VnKind::MVT_FMV, {}},
        {"counters", VnMib::IfXTable, VnKind::MVT_UMV,
         {"Auto refresh: Off*, 1 s, 2 s, 5 s, 10 s", TCounterWatch::kShowRatesText}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakePage(c.table, c.kind);
        EXPECT_EQ(page->CounterWatch() != nullptr, !c.extra.isEmpty());
        const auto menu = List().Tools()->BuildMenu();
        EXPECT_EQ(Texts(*menu), common + c.extra);
        delete page;
        page = nullptr;
    }
}

TEST_F(CounterPageTest, CounterColumnsAreTheCounterVariablesAndTheKeyTheIndex)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    std::vector<std::pair<QString, counterrates::CounterKind>> counters;
    for (const auto& c : TCounterWatch::CounterColumns(*binding))
        counters.emplace_back(List().ColumnCaption(c.column), c.kind);
    ASSERT_EQ(counters.size(), 12u);  // 4 Counter32, 8 Counter64
    EXPECT_EQ(counters.front(), std::make_pair(QStringLiteral("IF In Multicast Packets"), counterrates::CounterKind::Counter32));
    EXPECT_EQ(counters[4], std::make_pair(QStringLiteral("IF HC In Octets"), counterrates::CounterKind::Counter64));
    const std::vector<int> keys = TCounterWatch::KeyColumns(*binding);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(List().ColumnCaption(keys[0]), QStringLiteral("IF Index"));
}

TEST_F(CounterPageTest, AutoRefreshWalksOnEachTickOfItsInterval)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    TCounterWatch& watch = *page->CounterWatch();
    EXPECT_FALSE(watch.Timer()->isActive());
    for (int seconds : {1, 2, 5, 10}) {
        const auto menu = List().Tools()->BuildMenu();
        Find(*menu, QStringLiteral("%1 s").arg(seconds))->trigger();
        EXPECT_TRUE(watch.Timer()->isActive());
        EXPECT_EQ(watch.Timer()->interval(), seconds * 1000);
        EXPECT_TRUE(Texts(*List().Tools()->BuildMenu()).contains(
            QStringLiteral("Auto refresh: Off, 1 s, 2 s, 5 s, 10 s").replace(QStringLiteral("%1 s").arg(seconds),
                                                                             QStringLiteral("%1 s*").arg(seconds))));
    }
    const int before = binding->refreshes;
    for (int tick = 1; tick <= 3; ++tick) {
        FireTimer(watch.Timer());
        EXPECT_EQ(binding->refreshes, before + tick);
        ASSERT_TRUE(binding->busy);
        FireTimer(watch.Timer());  // the walk is still running: no second walk
        EXPECT_EQ(binding->refreshes, before + tick);
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->busy; }, 5000));
        EXPECT_GE(List().RowCount(), 2);
    }
    const auto menu = List().Tools()->BuildMenu();
    Find(*menu, QStringLiteral("Off"))->trigger();
    EXPECT_FALSE(watch.Timer()->isActive());
    watch.SetInterval(1);
    page->DetachBinding();
    EXPECT_FALSE(watch.Timer()->isActive());
    FireTimer(watch.Timer());
    EXPECT_EQ(binding->refreshes, before + 3);
}

TEST_F(CounterPageTest, RatesOfTheSecondWalkShowBesideTheCounters)
{
    MakePage(VnMib::IfXTable, VnKind::MVT_UMV);
    TCounterWatch& watch = *page->CounterWatch();
    int64_t now = 0;
    watch.SetClock([&] { return now; });
    const auto columns = TCounterWatch::CounterColumns(*binding);

    RefreshAndWait();
    ASSERT_GE(List().RowCount(), 2);
    std::vector<QStringList> first;
    for (int r = 0; r < List().RowCount(); ++r) first.push_back(List().Row(r));
    for (int r = 0; r < List().RowCount(); ++r)
        for (const auto& c : columns) EXPECT_FALSE(watch.Rate(r, c.column).has_value());

    vrqtest::ProcessPendingEvents(300);  // the simulated traffic goes on
    now = 4000;
    RefreshAndWait();
    ASSERT_EQ(List().RowCount(), static_cast<int>(first.size()));
    int rated = 0;
    for (int r = 0; r < List().RowCount(); ++r) {
        ASSERT_EQ(List().Cell(r, 0), first[static_cast<size_t>(r)][0]);
        for (const auto& c : columns) {
            SCOPED_TRACE(List().ColumnCaption(c.column).toStdString() + " row " + std::to_string(r));
            bool ok1 = false, ok2 = false;
            const qulonglong was = first[static_cast<size_t>(r)][c.column].toULongLong(&ok1);
            const qulonglong is = List().Cell(r, c.column).toULongLong(&ok2);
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
    const int column = columns[4].column;  // IF HC In Octets
    ASSERT_TRUE(watch.Rate(row, column).has_value());
    const auto shown = [&] {
        return List().model()->data(List().model()->index(List().ViewRow(row), column)).toString();
    };
    EXPECT_EQ(shown(), List().Cell(row, column));
    Find(*List().Tools()->BuildMenu(), TCounterWatch::kShowRatesText)->trigger();
    EXPECT_TRUE(watch.ShowRates());
    EXPECT_EQ(shown(), List().Cell(row, column) + QStringLiteral("  (") +
                           counterrates::RateText(*watch.Rate(row, column)) + QStringLiteral(")"));
    // Copy takes the values, not the rates.
    List().SelectRow(row);
    EXPECT_TRUE(List().Tools()->SelectionText().contains(List().Cell(row, column)));
    EXPECT_FALSE(List().Tools()->SelectionText().contains(QStringLiteral("/s")));
    Find(*List().Tools()->BuildMenu(), TCounterWatch::kShowRatesText)->trigger();
    EXPECT_FALSE(watch.ShowRates());
    EXPECT_EQ(shown(), List().Cell(row, column));
}

}  // namespace
