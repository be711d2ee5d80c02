// Port lists and MAC addresses in table pages read from the switch
// simulator: the cells keep their hex text, their tooltips show the ports
// and the address with colons, and the filter matches those forms.

#include "BindingAccess.h"
#include "CellForms.h"
#include "MibTables.h"
#include "PanelTestUtil.h"
#include "TCtrlBtnPanel.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

class CellFormsPageTest : public paneltest::SimulatorSuite {
protected:
    void TearDown() override
    {
        delete page;  // before its binding
        page = nullptr;
    }
    TSNMPListViewPanel* MakePage(const VnSNMPVarDef* table, VnKind kind)
    {
        binding = std::make_unique<paneltest::CountingBinding>(&host);
        vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(table, kind, 1));
        vrqtest::PointRequestAt(vrqtest::RequestOf(*binding), Port());
        page = new TSNMPListViewPanel(&host, binding.get());
        page->FitHostForm(&host);
        page->RefreshClick();
        EXPECT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
        return page;
    }
    VnListView& List() { return *page->ListViewPanel()->ListView(); }
    int Column(const QString& caption)
    {
        for (int c = 0; c < List().ColumnCount(); ++c)
            if (List().ColumnCaption(c) == caption) return c;
        return -1;
    }
    QString Tip(int row, int column)
    {
        VnRowFilterModel* model = List().FilterModel();
        return model->data(model->index(List().ViewRow(row), column), Qt::ToolTipRole).toString();
    }

    // What the list shows when the mouse rests on the cell: the tooltip the
    // viewport's help event brings up.
    QString ShownTip(int row, int column)
    {
        host.show();
        const QModelIndex index = List().FilterModel()->index(List().ViewRow(row), column);
        List().scrollTo(index);
        const QPoint at = List().visualRect(index).center();
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, List().viewport()->mapToGlobal(at));
        QApplication::sendEvent(List().viewport(), &help);
        return QToolTip::text();
    }

    QWidget host;
    std::unique_ptr<paneltest::CountingBinding> binding;
    TSNMPListViewPanel* page = nullptr;
};

TEST_F(CellFormsPageTest, TrunkMembersShowTheirPortsAndFilterByThem)
{
    MakePage(VnMib::PortTrunkTable, VnKind::MVT_FMV);
    const int member = Column("Member");
    ASSERT_GE(member, 0);
    ASSERT_EQ(List().RowCount(), 2);
    // The seed's trunks: ports 1-2 ("c0000000") and 9-12 ("00f00000").
    EXPECT_EQ(List().Cell(0, member).toUpper(), "C0000000");
    EXPECT_EQ(Tip(0, member), "1-2");
    EXPECT_EQ(Tip(1, member), "9-12");
    EXPECT_TRUE(Tip(0, Column("Name")).isEmpty());
    // Resting on the cell shows its ports, on another cell the row's hint.
    EXPECT_EQ(ShownTip(0, member), "1-2");
    const QString hint = ShownTip(0, Column("Name"));
    EXPECT_EQ(hint, page->ListViewPanel()->RowHint(0));
    EXPECT_TRUE(hint.contains("Member: ")) << hint.toStdString();
    // The counter says how many of the rows the filter shows.
    EXPECT_EQ(page->Buttons()->counter->text(), "2");
    List().SetFilterText("9-12");
    EXPECT_EQ(List().ShownRowCount(), 1);
    EXPECT_EQ(List().SourceRow(0), 1);
    EXPECT_EQ(page->Buttons()->counter->text(), "1 of 2");
    if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
        host.resize(700, 400);
        vrqtest::ProcessPendingEvents(100);
        host.grab().save(dir + "/table-page-filtered.png");
    }
    List().SetFilterText("no such text");
    EXPECT_EQ(page->Buttons()->counter->text(), "0 of 2");
    List().SetFilterText("");
    EXPECT_EQ(page->Buttons()->counter->text(), "2");
}

TEST_F(CellFormsPageTest, MacAndPortColumnsOfTheSameTable)
{
    MakePage(VnMib::IpMacBindingTable, VnKind::MVT_UMV);
    const int mac = Column("MAC");
    const int ports = Column("Ports");
    ASSERT_GE(mac, 0);
    ASSERT_GE(ports, 0);
    ASSERT_GE(List().RowCount(), 1);
    for (int row = 0; row < List().RowCount(); ++row) {
        SCOPED_TRACE(row);
        const QString cell = List().Cell(row, mac);
        EXPECT_EQ(cell.size(), 12) << "hex text as the value model gives it: " << cell.toStdString();
        EXPECT_EQ(Tip(row, mac), cellforms::MacText(cell));
        EXPECT_FALSE(Tip(row, mac).isEmpty());
        EXPECT_EQ(Tip(row, ports), cellforms::PortListText(List().Cell(row, ports)));
    }
    EXPECT_EQ(ShownTip(0, mac), cellforms::MacText(List().Cell(0, mac)));
    // The address with colons finds its row.
    const QString withColons = Tip(0, mac);
    List().SetFilterText(withColons);
    EXPECT_GE(List().ShownRowCount(), 1);
    EXPECT_EQ(List().SourceRow(0), 0);
}

TEST_F(CellFormsPageTest, PageThatLetItsBindingGoShowsNoReadableForms)
{
    MakePage(VnMib::PortTrunkTable, VnKind::MVT_FMV);
    const int member = Column("Member");
    ASSERT_GE(member, 0);
    ASSERT_EQ(List().RowCount(), 2);
    EXPECT_EQ(Tip(0, member), "1-2");
    page->DetachBinding();
    EXPECT_EQ(List().RowCount(), 2) << "the rows stay";
    EXPECT_TRUE(Tip(0, member).isEmpty());
    List().SetFilterText("9-12");
    EXPECT_EQ(List().ShownRowCount(), 0);
}

}  // namespace
