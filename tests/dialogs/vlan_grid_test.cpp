// The VLAN membership window against the simulator: what Apply sends, read
// from the simulator's SET log (a membership change, a new VLAN with
// members, a PVID change, a deletion, in that order), that a plan with
// problems or an unconfirmed one sends nothing, that a SET the switch
// refuses stops the run and keeps the edits, and the grid's cells, keys and
// whole-row and whole-column edits. With VRQ_RENDER_DIR set, the window is
// saved as vlan-membership.png.

#include "DialogTestUtil.h"
#include "GuiTestSupport.h"
#include "TVlanMembershipForm.h"
#include "VlanGridModel.h"
#include "VnException.h"
#include "VnSNMPRequest.h"

#include <QDir>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace dialogtest;
using vlan::Member;

namespace {

const std::string kStatic = "1.3.6.1.2.1.17.7.1.4.3.1.";
const std::string kPvid = "1.3.6.1.2.1.17.7.1.4.5.1.1.";

class VlanGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output();
        PointSessionAt(sim.sim.Port());
        form = std::make_unique<TVlanMembershipForm>(nullptr, QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(form->ReadFromSwitch()) << form->Status().toStdString();
        sim.ClearSets();
    }

    VlanGridModel& M() { return *form->Model(); }
    int Row(int vid) { return M().RowOfVid(vid); }
    static int Col(int port) { return VlanGridModel::ColumnOfPort(port); }

    void Render(const char* name)
    {
        const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        form->show();
        vrqtest::ProcessPendingEvents(50);
        form->grab().save(dir + QLatin1Char('/') + QLatin1String(name));
    }

    LoggingSimulator sim;
    vrqtest::MessageRecorder boxes;
    std::unique_ptr<TVlanMembershipForm> form;
};

TEST_F(VlanGridTest, ShowsTheSwitchsVlansAndPvids)
{
    ASSERT_EQ(M().rowCount(), 3);  // VLANs 1 and 20, then the PVIDs
    EXPECT_EQ(M().headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "1 default (mgmt)");
    EXPECT_EQ(M().headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "20 voice");
    EXPECT_EQ(M().headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), "PVID");
    EXPECT_EQ(M().headerData(Col(25), Qt::Horizontal, Qt::DisplayRole).toString(), "25\nC");
    EXPECT_EQ(M().headerData(Col(24), Qt::Horizontal, Qt::DisplayRole).toString(), "24\n");
    EXPECT_EQ(M().index(Row(1), Col(5)).data().toString(), "U");
    EXPECT_EQ(M().index(Row(20), Col(21)).data().toString(), "T");
    EXPECT_EQ(M().index(Row(20), Col(5)).data().toString(), "");
    EXPECT_EQ(M().index(M().PvidRow(), Col(7)).data().toString(), "1");
    EXPECT_EQ(M().Before().managementVlan, 1);
    EXPECT_TRUE(M().Before().currentRead);
    EXPECT_TRUE(vlan::CurrentDifferences(M().Before()).empty());
    EXPECT_TRUE(form->PlanText()->toPlainText().startsWith("No changes."));
}

TEST_F(VlanGridTest, CellsCycleAndKeysAndWholeRowsAndColumnsSetThem)
{
    QTableView* grid = form->Grid();
    const QModelIndex cell = M().index(Row(20), Col(3));
    M().Cycle(cell.row(), cell.column());
    EXPECT_EQ(cell.data().toString(), "U");
    M().Cycle(cell.row(), cell.column());
    EXPECT_EQ(cell.data().toString(), "T");
    M().Cycle(cell.row(), cell.column());
    EXPECT_EQ(cell.data().toString(), "F");
    M().Cycle(cell.row(), cell.column());
    EXPECT_EQ(cell.data().toString(), "");
    EXPECT_FALSE(M().Edited());

    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_T);
    EXPECT_EQ(cell.data().toString(), "T");
    EXPECT_TRUE(cell.data(VlanGridModel::EditedRole).toBool());
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(cell.data().toString(), "");
    QTest::keyClick(grid, Qt::Key_F);
    EXPECT_EQ(cell.data().toString(), "F");

    // The context menu: the cell, the whole VLAN, the port in every VLAN.
    auto trigger = [&](const QModelIndex& at, const QString& submenu, const QString& text) {
        std::unique_ptr<QMenu> menu(form->BuildCellMenu(at));
        QMenu* in = menu.get();
        if (!submenu.isEmpty())
            for (QAction* a : menu->actions())
                if (a->menu() && a->text() == submenu) in = a->menu();
        for (QAction* a : in->actions())
            if (a->text() == text) return a->trigger(), true;
        return false;
    };
    ASSERT_TRUE(trigger(cell, {}, "Untagged (U)"));
    EXPECT_EQ(cell.data().toString(), "U");
    ASSERT_TRUE(trigger(cell, "Whole VLAN 20", "Tagged (T)"));
    for (int port = 1; port <= vlan::kPortCount; ++port)
        EXPECT_EQ(M().index(Row(20), Col(port)).data().toString(), "T") << port;
    ASSERT_TRUE(trigger(M().index(Row(1), Col(9)), "Port 9 in every VLAN", "Not a member (Delete)"));
    EXPECT_EQ(M().index(Row(1), Col(9)).data().toString(), "");
    EXPECT_EQ(M().index(Row(20), Col(9)).data().toString(), "");
    EXPECT_TRUE(form->PlanText()->toPlainText().contains("Change VLAN 20"));

    // The PVID row is edited in place, only to a VLAN ID.
    EXPECT_FALSE(M().setData(M().index(M().PvidRow(), Col(2)), 0, Qt::EditRole));
    EXPECT_TRUE(M().setData(M().index(M().PvidRow(), Col(2)), 20, Qt::EditRole));
    EXPECT_EQ(M().After().pvid[1], 20);
    EXPECT_EQ(sim.Sets().size(), 0u);
}

TEST_F(VlanGridTest, AMembershipChangeSendsOneSetOfThatVlan)
{
    M().SetMember(Row(20), Col(5), Member::Tagged);
    Render("vlan-membership.png");
    EXPECT_TRUE(form->Apply());
    ASSERT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{kStatic + "2.20|4x|08000fc0"});
    // The confirmation named the SET with its ports both ways, then the report.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_TRUE(boxes.Texts()[0].contains("dot1qVlanStaticEgressPorts.20 = 08000FC0 (5, 21-26)"))
        << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[1].contains(": Ok")) << boxes.Texts()[1].toStdString();
    EXPECT_TRUE(boxes.Texts()[1].contains("the switch holds every change"));
    EXPECT_FALSE(M().Edited());
    EXPECT_EQ(M().index(Row(20), Col(5)).data().toString(), "T");
}

TEST_F(VlanGridTest, ANewVlanPvidsAndADeletionGoOutInDependencyOrder)
{
    ASSERT_EQ(M().AddVlan(30, QStringLiteral("cameras")), QString());
    EXPECT_EQ(M().AddVlan(30, QStringLiteral("again")), "VLAN ID 30 is already used by another VLAN.");
    EXPECT_EQ(M().AddVlan(4095, QString()), "VLAN ID 4095 is out of range: a VLAN ID is 1 to 4094.");
    for (int port : {1, 2, 3}) {
        M().SetMember(Row(1), Col(port), Member::None);
        M().SetMember(Row(30), Col(port), Member::Untagged);
        M().SetPvid(port, 30);
    }
    M().DeleteVlan(Row(20));
    EXPECT_TRUE(M().IsDeletedRow(Row(20)));
    Render("vlan-membership-plan.png");
    ASSERT_TRUE(form->Apply()) << form->Status().toStdString();
    const std::vector<std::vector<std::string>> expected = {
        {kStatic + "1.30|4|cameras", kStatic + "2.30|4x|e0000000", kStatic + "4.30|4x|e0000000", kStatic + "5.30|2|4"},
        {kStatic + "2.1|4x|1fffffc0", kStatic + "4.1|4x|1fffffc0"},
        {kPvid + "1|66|30"},
        {kPvid + "2|66|30"},
        {kPvid + "3|66|30"},
        {kStatic + "5.20|2|6"},
    };
    EXPECT_EQ(sim.Sets(), expected);
    // Read back: the switch holds it, nothing is left to send.
    EXPECT_FALSE(M().Edited());
    EXPECT_EQ(M().Before().Find(20), nullptr);
    ASSERT_NE(M().Before().Find(30), nullptr);
    EXPECT_EQ(vlan::PortRangeText(M().Before().Find(30)->untagged), "1-3");
    EXPECT_EQ(M().Before().pvid[0], 30);
    EXPECT_TRUE(vlan::CurrentDifferences(M().Before()).empty());
}

TEST_F(VlanGridTest, APlanWithProblemsOrWithoutConfirmationSendsNothing)
{
    // Port 21 untagged in VLAN 20 as well: refused, whatever the answers.
    M().SetMember(Row(20), Col(21), Member::Untagged);
    EXPECT_TRUE(
        form->PlanText()->toPlainText().contains("To mend before Apply:\nPort 21 is untagged in VLANs 1 and 20"));
    Render("vlan-membership-problems.png");
    EXPECT_FALSE(form->Apply());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains("Port 21 is untagged in VLANs 1 and 20")) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(M().Edited());

    // Deleting the management VLAN (every port's PVID too).
    boxes.Clear();
    M().SetMember(Row(20), Col(21), Member::Tagged);
    M().DeleteVlan(Row(1));
    EXPECT_FALSE(form->Apply());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains("VLAN 1 is the management VLAN")) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains("VLAN 1 is the PVID of every port"));

    // A good plan not confirmed.
    boxes.Clear();
    M().SetState(M().Before(), M().Before());
    M().SetMember(Row(20), Col(5), Member::Tagged);
    boxes.Answer(VnMessageAnswer::No);
    EXPECT_FALSE(form->Apply());
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(sim.Sets().size(), 0u);
    EXPECT_TRUE(M().Edited());
}

TEST_F(VlanGridTest, ABrokenPvidIsMendedWhenTheUserAgrees)
{
    // Port 5 moved to VLAN 20 untagged, its PVID left at 1.
    M().SetMember(Row(1), Col(5), Member::None);
    M().SetMember(Row(20), Col(5), Member::Untagged);
    boxes.Answer(VnMessageAnswer::No);
    EXPECT_FALSE(form->Apply());
    EXPECT_EQ(sim.Sets().size(), 0u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains("Port 5: its PVID 1 is a VLAN the port is no untagged member of"));

    boxes.Clear();
    EXPECT_TRUE(form->Apply());  // Yes to the mend, Yes to the SETs
    ASSERT_EQ(sim.Sets().size(), 3u);
    EXPECT_EQ(sim.Sets()[2], std::vector<std::string>{kPvid + "5|66|20"});
}

TEST_F(VlanGridTest, ARefusedSetStopsTheRunAndKeepsThePlan)
{
    // Someone else makes VLAN 30 after the window read the switch.
    {
        VnSNMPRequest other;
        other.varList = VnSNMPVarList(vlan::kStaticTable, VnKind::MVT_SV, 0);
        other.varList.instanceSuffix = "30";
        const std::vector<std::string> values = {"4"};
        other.SetValues(false, "5", &values);
    }
    sim.ClearSets();
    M().SetMember(Row(20), Col(5), Member::Tagged);  // sent after the creation
    ASSERT_EQ(M().AddVlan(30, QStringLiteral("cameras")), QString());
    M().SetMember(Row(30), Col(9), Member::Tagged);
    EXPECT_FALSE(form->Apply());
    EXPECT_EQ(sim.Sets().size(), 0u);  // the creation was refused, the change after it not sent
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    const QString report = boxes.Texts()[1];
    EXPECT_TRUE(report.contains("1. Create VLAN 30: ")) << report.toStdString();
    EXPECT_TRUE(report.contains("refused: (SNMP) Cannot create/set variable, Inconsistent Value!"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("2. Change VLAN 20: dot1qVlanStaticEgressPorts.20 = 08000FC0 (5, 21-26): not sent"))
        << report.toStdString();
    EXPECT_TRUE(form->Status().startsWith("SET 1 refused: ")) << form->Status().toStdString();
    // The plan is as it was; VLAN 30 as read back is the other one's.
    EXPECT_TRUE(M().Edited());
    EXPECT_EQ(M().index(Row(20), Col(5)).data().toString(), "T");
    EXPECT_NE(M().Before().Find(30), nullptr);
}

TEST(VlanGridUnread, ApplyBeforeTheVlansWereReadSendsNothing)
{
    LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output();
    vrqtest::MessageRecorder boxes;
    // Nobody answers the first read.
    PointSessionAt(vrqtest::FreeUdpPort(), 10);
    TVlanMembershipForm form(nullptr, QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(form.ReadFromSwitch());
    EXPECT_TRUE(form.Status().startsWith("The VLANs could not be read: ")) << form.Status().toStdString();
    // The switch is back, but the window never read it: VLAN 1 "created" would clash.
    PointSessionAt(sim.sim.Port());
    ASSERT_EQ(form.Model()->AddVlan(1, QStringLiteral("default")), QString());
    EXPECT_FALSE(form.Apply());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains("have not been read")) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(sim.Sets().empty());
}

TEST_F(VlanGridTest, ASetWithoutAnswerStopsTheRunAndMayStillBeTaken)
{
    M().RenameVlan(Row(1), QStringLiteral("office"));
    M().SetMember(Row(20), Col(5), Member::Tagged);
    // The switch takes the requests in but answers nothing until it goes on.
    PointSessionAt(sim.sim.Port(), 10);
    sim.sim.Pause();
    EXPECT_FALSE(form->Apply());
    sim.sim.Resume();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    const QString report = boxes.Texts()[1];
    EXPECT_TRUE(report.contains("1. Change VLAN 1: dot1qVlanStaticName.1 = \"office\": no answer in time ("))
        << report.toStdString();
    EXPECT_TRUE(report.contains("the switch may have taken it")) << report.toStdString();
    EXPECT_TRUE(report.contains("2. Change VLAN 20: dot1qVlanStaticEgressPorts.20 = 08000FC0 (5, 21-26): not sent"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("The VLANs could not be read back: ")) << report.toStdString();
    EXPECT_TRUE(form->Status().startsWith("SET 1 not answered in time: ")) << form->Status().toStdString();
    EXPECT_TRUE(M().Edited()) << "the plan is kept";
    // Late, the switch took the first SET (once per try), and nothing else.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !sim.Sets().empty(); }, 3000));
    for (const std::vector<std::string>& set : sim.Sets())
        EXPECT_EQ(set, std::vector<std::string>{kStatic + "1.1|4|office"});
}

}  // namespace
