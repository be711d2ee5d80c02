// "Tools" > "VLAN Membership..." and the front panel's "Port N VLANs..." in
// the main window: the window opens over the switch's VLANs, the VLAN of its
// current row is outlined on the front panel, the port's column is selected
// when opened from a port, and opening and looking send nothing.

#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "ModalDriver.h"
#include "TPanelForm.h"
#include "TVlanMembershipForm.h"
#include "ToolsMenu.h"
#include "VlanGridModel.h"
#include "VlanMembershipMenu.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

using namespace startup_test;

namespace {

class VlanMembershipMenu : public MainFormSuite {};

}  // namespace

TEST_F(VlanMembershipMenu, ToolsItemOpensTheGridAndThePanelOutlinesItsVlan)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.sim.Port()), "/v1", "/Rrdcomm", "/Wwrcomm1"});
    form->FormCreate();
    form->show();
    TPanelForm* panel = form->FrontPanel();
    ASSERT_NE(panel, nullptr);

    QAction* item = nullptr;
    for (QAction* a : ToolsMenu(form->MenuBarRows())->actions())
        if (a->text() == vlanmenu::kItemText) item = a;
    ASSERT_NE(item, nullptr);

    QString title;
    int rows = 0, outlined = -1;
    vrqtest::ModalDriver driver([&](QWidget* w) {
        auto* grid = qobject_cast<TVlanMembershipForm*>(w);
        if (grid) {
            title = grid->windowTitle();
            rows = grid->Model()->rowCount();
            grid->SelectVlan(20);
            outlined = panel->ShownVlan();
            if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty())
                form->grab().save(dir + QStringLiteral("/main-window-vlan.png"));
        }
        w->close();
    });
    item->trigger();
    EXPECT_EQ(title, "VLAN Membership : 127.0.0.1");
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(outlined, 20);
    EXPECT_EQ(panel->ShownVlan(), 20) << "the outline stays after the window closes";
    EXPECT_TRUE(panel->VlansKnown());

    // From a port's context menu: that port's column selected.
    QList<int> columns;
    vrqtest::ModalDriver fromPort([&](QWidget* w) {
        if (auto* grid = qobject_cast<TVlanMembershipForm*>(w))
            for (const QModelIndex& i : grid->Grid()->selectionModel()->selectedColumns()) columns << i.column();
        w->close();
    });
    std::unique_ptr<QMenu> menu(panel->BuildPortMenu(7, nullptr));
    menu->actions().last()->trigger();
    EXPECT_EQ(columns, QList<int>{VlanGridModel::ColumnOfPort(7)});
    EXPECT_TRUE(sim.Sets().empty()) << "opening sends nothing";
}
