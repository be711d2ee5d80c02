// Port lists and MAC addresses in table pages read from the switch
// simulator: the cells keep their hex text, their tooltips show the ports
// and the address with colons, and the filter matches those forms.

#include "BindingAccess.h"
#include "CellForms.h"
#include "MibTables.h"
#include "PanelTestUtil.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"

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
    List().SetFilterText("9-12");
    EXPECT_EQ(List().ShownRowCount(), 1);
    EXPECT_EQ(List().SourceRow(0), 1);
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
    // The address with colons finds its row.
    const QString withColons = Tip(0, mac);
    List().SetFilterText(withColons);
    EXPECT_GE(List().ShownRowCount(), 1);
    EXPECT_EQ(List().SourceRow(0), 0);
}

}  // namespace
