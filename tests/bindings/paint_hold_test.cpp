// Rows that stream into a shown list view (a walk appends one per reply) are
// painted once per burst, not once per row; the rows themselves are there at
// once, and a picture shows them once the window's holds are released. The
// view hears of a burst's rows in one insertion, when the hold ends or when a
// call that takes or gives the view's rows needs them.

#include "BindingAccess.h"
#include "GuiTestSupport.h"
#include "MibTables.h"
#include "VnControls.h"
#include "VnPaintHold.h"
#include "VnRowFilterModel.h"
#include "VnRowModel.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Delivers events until `done` holds or `ms` have passed.
template <typename Done>
bool Deliver(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class PaintHoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = new VnListView(&host);
        view->SetColumns({{"MAC", 120}, {"Port", 40}});
        host.resize(300, 200);
        view->setGeometry(0, 0, 300, 200);
    }
    static QStringList RowText(int i)
    {
        return {QStringLiteral("00:1A:2B:00:%1").arg(i, 4, 10, QLatin1Char('0')), QString::number(i % 26 + 1)};
    }

    QWidget host;
    VnListView* view = nullptr;
};

TEST_F(PaintHoldTest, RowsStreamingInArePaintedOncePerBurstNotOncePerRow)
{
    host.show();
    ASSERT_TRUE(Deliver([&] { return view->isVisible(); }, 2000));
    PaintCounter counter(view->viewport());
    constexpr int kRows = 300;
    for (int i = 0; i < kRows; ++i) {
        view->AppendRow(RowText(i));
        // The next reply: whatever the event loop has to do runs between two rows.
        QApplication::processEvents();
        EXPECT_EQ(view->RowCount(), i + 1);
    }
    EXPECT_EQ(view->Cell(kRows - 1, 0), RowText(kRows - 1)[0]);
    ASSERT_TRUE(Deliver([&] { return !view->PaintHold()->Held(); }, 2000));
    Deliver([] { return false; }, 50);
    EXPECT_TRUE(view->updatesEnabled());
    EXPECT_GE(counter.paints, 1);
    EXPECT_LT(counter.paints, kRows / 5) << "the list was painted after nearly every row";
}

TEST_F(PaintHoldTest, AHiddenListHoldsNothingAndReleaseShowsTheRowsAtOnce)
{
    view->AppendRow(RowText(1));
    EXPECT_FALSE(view->PaintHold()->Held());
    EXPECT_TRUE(view->updatesEnabled());

    host.show();
    ASSERT_TRUE(Deliver([&] { return view->isVisible(); }, 2000));
    view->AppendRow(RowText(2));
    EXPECT_TRUE(view->PaintHold()->Held());
    EXPECT_FALSE(view->updatesEnabled());
    view->PaintHold()->Release();
    EXPECT_FALSE(view->PaintHold()->Held());
    EXPECT_TRUE(view->updatesEnabled());

    // The end of a walk into the list releases what its rows held.
    VnSNMPRequest2Edits binding(&host);
    vrqtest::RequestOf(binding).varList.Assign(VnSNMPVarList(VnMib::ZqvServerGroupTable, VnKind::MVT_UMV, 1));
    binding.SetListView(view, false);
    PaintCounter counter(view->viewport());
    view->update();
    ASSERT_TRUE(Deliver([&] { return counter.paints > 0; }, 2000)) << "the list was never painted";
    view->AppendRow(RowText(3));
    ASSERT_TRUE(view->PaintHold()->Held());
    counter.paints = 0;
    binding.AfterRefresh();
    EXPECT_FALSE(view->PaintHold()->Held());
    EXPECT_TRUE(view->updatesEnabled());
    // The rows are in the view at once; the paint waits for the event loop.
    EXPECT_EQ(view->model()->rowCount(), view->RowCount());
    EXPECT_EQ(counter.paints, 0);
    ASSERT_TRUE(Deliver([&] { return counter.paints > 0; }, 2000)) << "the released list was never painted";
}

TEST_F(PaintHoldTest, TheRowsOfABurstReachTheViewInOneInsertion)
{
    int insertions = 0, appended = 0;
    QObject::connect(view->FilterModel(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    QObject::connect(view->Model(), &VnRowModel::rowsAppended,
                     [&](int first, int last) { appended += last - first + 1; });
    // Hidden: nothing is held, every row goes in on its own.
    view->AppendRow(RowText(0));
    view->AppendRow(RowText(1));
    EXPECT_EQ(insertions, 2);
    EXPECT_EQ(view->model()->rowCount(), 2);

    host.show();
    ASSERT_TRUE(Deliver([&] { return view->isVisible(); }, 2000));
    for (int i = 2; i < 50; ++i) {
        view->AppendRow(RowText(i));
        EXPECT_EQ(view->RowCount(), i + 1) << "counted at once";
        EXPECT_EQ(view->Cell(i, 0), RowText(i)[0]);
    }
    EXPECT_EQ(appended, 50) << "each row told of at once";
    EXPECT_EQ(insertions, 2) << "the view not yet told";
    EXPECT_EQ(view->model()->rowCount(), 2);
    // A held row changed in place: the view hears of it with its insertion.
    view->Model()->SetRow(40, {"changed", "1"});
    EXPECT_EQ(view->Cell(40, 0), "changed");
    // Calls on the view's rows bring the held rows in, in one insertion.
    EXPECT_EQ(view->ShownRowCount(), 50);
    EXPECT_EQ(insertions, 3);
    EXPECT_EQ(view->model()->index(40, 0).data().toString(), "changed");
    for (int i = 50; i < 60; ++i) view->AppendRow(RowText(i));
    EXPECT_EQ(view->ViewRow(58), 58);
    EXPECT_EQ(insertions, 4);
    for (int i = 60; i < 70; ++i) view->AppendRow(RowText(i));
    view->SelectRow(65);
    EXPECT_EQ(view->SelectedRow(), 65);
    EXPECT_EQ(insertions, 5);
    for (int i = 70; i < 80; ++i) view->AppendRow(RowText(i));
    view->SetFilterText(QStringLiteral("00:1A:2B:00:0077"));
    EXPECT_EQ(view->ShownRowCount(), 1);
    EXPECT_EQ(view->SourceRow(0), 77);
    view->SetFilterText(QString());
    // The end of the hold brings in the rest.
    for (int i = 80; i < 100; ++i) view->AppendRow(RowText(i));
    const int before = insertions;
    ASSERT_TRUE(Deliver([&] { return !view->PaintHold()->Held(); }, 2000));
    EXPECT_EQ(insertions, before + 1);
    EXPECT_EQ(view->model()->rowCount(), 100);
    EXPECT_EQ(appended, 100);
    // A clear drops held rows with the others.
    view->AppendRow(RowText(100));
    ASSERT_TRUE(view->PaintHold()->Held());
    view->ClearRows();
    EXPECT_EQ(view->RowCount(), 0);
    EXPECT_EQ(view->ShownRowCount(), 0);
    view->PaintHold()->Release();
    EXPECT_EQ(view->model()->rowCount(), 0);
}

TEST_F(PaintHoldTest, PictureTakenAfterTheWindowsHoldsAreReleasedShowsTheRows)
{
    view->setFocusPolicy(Qt::NoFocus);  // no focus frame that comes and goes
    host.show();
    ASSERT_TRUE(Deliver([&] { return view->isVisible(); }, 2000));
    const QImage empty = view->grab().toImage();
    view->AppendRow(RowText(7));
    ASSERT_TRUE(view->PaintHold()->Held());
    ReleasePaintHolds(&host);
    EXPECT_FALSE(view->PaintHold()->Held());
    const QImage released = view->grab().toImage();
    EXPECT_NE(released, empty);
    // The same picture as once everything pending has been painted.
    Deliver([] { return false; }, 100);
    EXPECT_EQ(view->grab().toImage(), released);
}

}  // namespace
