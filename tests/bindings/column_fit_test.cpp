// List columns fit their content once rows have come: they grow to the text
// (a rate note included), bounded, never below the width given; a column
// the user resized keeps the user's width; hidden columns stay hidden.
// While rows keep coming (a walk), the fit runs once early and once when they
// stop; a view that is not visible fits when it is shown.

#include "GuiTestSupport.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"
#include "VnRowModel.h"

#include <QElapsedTimer>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace {

class ColumnFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vrqtest::EnsureGuiApplication(); }
    void SetUp() override
    {
        view = new VnListView(&host);
        view->SetColumns({{"Port", 40}, {"Hidden", 0}, {"Speed", 30}, {"Octets", 50}, {"Name", 200}});
        view->setGeometry(0, 0, 700, 300);
        host.resize(700, 300);
        host.show();
    }
    // The fit runs a little after the rows come.
    void Settle() { vrqtest::ProcessPendingEvents(VnListView::kFitDelayMs * 4); }
    int TextWidth(const QString& text) const { return view->fontMetrics().horizontalAdvance(text); }

    QWidget host;
    VnListView* view = nullptr;
};

TEST_F(ColumnFitTest, ColumnsGrowToTheirTextBoundedAndNeverShrink)
{
    const QString speed = QStringLiteral("nway-disabled-100M-full");
    const QString octets = QStringLiteral("16552561234");
    const QString longName = QString(400, QChar('x'));
    view->AppendRow({"1", "h", speed, octets, "a"});
    view->AppendRow({"2", "h", "auto", "7", longName});
    EXPECT_EQ(view->ColumnWidth(2), 30) << "not before the rows have settled";
    Settle();
    EXPECT_GE(view->ColumnWidth(2), TextWidth(speed)) << "\"nway-disa...\" no more";
    EXPECT_GE(view->ColumnWidth(3), TextWidth(octets));
    EXPECT_EQ(view->ColumnWidth(0), 40) << "short content keeps the width given";
    EXPECT_EQ(view->ColumnWidth(4), VnListView::kMaxFitWidth) << "bounded";
    EXPECT_TRUE(view->isColumnHidden(1));
    EXPECT_EQ(view->ColumnWidth(1), 0);
    // Fewer, shorter rows later: the widths stay.
    const int speedWidth = view->ColumnWidth(2);
    view->ClearRows();
    view->AppendRow({"1", "h", "auto", "1", "a"});
    Settle();
    EXPECT_EQ(view->ColumnWidth(2), speedWidth);
}

TEST_F(ColumnFitTest, ANoteBesideTheTextWidensItsColumn)
{
    view->AppendRow({"1", "h", "auto", "1655256", "a"});
    Settle();
    const int before = view->ColumnWidth(3);
    const QString note = QStringLiteral("123456.7/s");
    view->FilterModel()->SetCellNote([&](int, int column) { return column == 3 ? note : QString(); });
    Settle();
    EXPECT_GE(view->ColumnWidth(3), TextWidth(QStringLiteral("1655256  (") + note + ")"));
    EXPECT_GT(view->ColumnWidth(3), before);
}

TEST_F(ColumnFitTest, AColumnTheUserResizedKeepsItsWidthUntilNewColumns)
{
    view->horizontalHeader()->resizeSection(2, 33);  // as a drag of the header does
    EXPECT_TRUE(view->ColumnSizedByUser(2));
    EXPECT_FALSE(view->ColumnSizedByUser(3));
    view->AppendRow({"1", "h", "nway-disabled-100M-full", "16552561234", "a"});
    Settle();
    EXPECT_EQ(view->ColumnWidth(2), 33);
    EXPECT_GT(view->ColumnWidth(3), 50);
    // New columns: the widths given count again.
    view->SetColumns({{"Port", 40}, {"Speed", 30}});
    EXPECT_FALSE(view->ColumnSizedByUser(1));
    EXPECT_EQ(view->ColumnWidth(1), 30);
}
TEST_F(ColumnFitTest, WhileChangesKeepComingTheFitWaitsForThemToStop)
{
    const QString shortText = QStringLiteral("nway-auto");
    const QString longText = QStringLiteral("nway-disabled-100M-full");
    view->AppendRow({"1", "h", shortText, "1", "a"});
    // The first fit of a burst comes while it goes on.
    QElapsedTimer clock;
    clock.start();
    while (view->ColumnWidth(2) == 30 && clock.elapsed() < 5000) {
        view->AppendRow({"2", "h", "x", "1", "a"});
        QCoreApplication::processEvents();
    }
    const int early = view->ColumnWidth(2);
    ASSERT_GE(early, TextWidth(shortText));
    ASSERT_LT(early, TextWidth(longText));
    // Changes keep coming, each before the fit's next tick: none runs.
    clock.restart();
    while (clock.elapsed() < VnListView::kFitDelayMs * 5) {
        view->Model()->SetRow(0, {"1", "h", longText, "1", "a"});
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(view->ColumnWidth(2), early) << "no fit while the changes go on";
    Settle();
    EXPECT_GE(view->ColumnWidth(2), TextWidth(longText)) << "the fit once they have stopped";
}

TEST_F(ColumnFitTest, AHiddenViewFitsWhenItIsShown)
{
    // A hidden view would measure every row, not the few in sight.
    const QString speed = QStringLiteral("nway-disabled-100M-full");
    view->hide();
    view->AppendRow({"1", "h", speed, "1", "a"});
    Settle();
    EXPECT_EQ(view->ColumnWidth(2), 30);
    view->show();
    Settle();
    EXPECT_GE(view->ColumnWidth(2), TextWidth(speed));
}
}  // namespace
