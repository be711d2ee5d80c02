// A feature dialog whose SET timed out: the time-out shows at once in its
// status bar, then the sent variables are read back and the status bar says
// whether the switch holds the new values. The dialog's simulator is its
// own, paused (SIGSTOP) while the SET goes out.

#include "DialogTestUtil.h"
#include "GuiTestSupport.h"
#include "TServerInformationForm.h"
#include "VnControls.h"
#include "acl_dialog_test_util.h"

#include <gtest/gtest.h>

namespace {

const std::string kServer = "1.3.6.1.4.1.32473.12.5.10.1.";

TEST(ReadBackDialogTest, ServerAddedWhilePausedIsReportedAsHeld)
{
    vrqtest::MessageRecorder boxes;
    QWidget mainWindow;
    dialogtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    dialogtest::PointSessionAt(sim.sim.Port(), 50);
    TServerInformationForm d(&mainWindow, "127.0.0.1");
    ASSERT_TRUE(d.StatusText().startsWith("Get: (VnSNMP++) Ok!")) << d.StatusText().toStdString();
    const int rows = d.ListView1->RowCount();
    sim.ClearSets();

    d.ListView1->ClearSelection();
    d.IPEdit->setText("10.9.9.9");
    acltest::Pick(d.ProtocolComboBox, "radius");
    d.ProtocolComboBoxChange();
    d.PortEdit->setText("1812");
    d.KeyEdit->setText("abc");
    d.TimeoutEdit->setText("7");
    d.RetryCEdit->setText("3");
    acltest::Pick(d.RowComboBox, "createAndGo");

    sim.sim.Pause();
    d.AddButtonClick();
    EXPECT_TRUE(d.StatusText().contains("timed out")) << d.StatusText().toStdString();
    EXPECT_TRUE(sim.Sets().empty());
    sim.sim.Resume();
    // The row status is read back as "active": the row was created.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return d.StatusText().contains("read back"); }, 15000))
        << d.StatusText().toStdString();
    EXPECT_TRUE(d.StatusText().contains("the switch holds the new values")) << d.StatusText().toStdString();
    const auto sets = sim.Sets();
    ASSERT_FALSE(sets.empty());
    const std::string key = ".10.9.9.9.4";
    EXPECT_EQ(acltest::HexVarbind(sets[0][0]), kServer + "3" + key + "|2|1812");
    EXPECT_EQ(sets[0].back(), kServer + "7" + key + "|2|4");
    EXPECT_TRUE(boxes.Texts().empty());
    // The row is there once the list is walked again.
    d.GetButtonClick();
    EXPECT_TRUE(vrqtest::RunEventsUntil([&] { return d.ListView1->RowCount() == rows + 1; }, 5000));
}

}  // namespace
