// The front panel's VLANs against the simulator: the chooser lists the
// switch's VLANs, a chosen VLAN outlines its untagged ports in solid green
// and its tagged ports in dashed orange (seen in the picture's pixels), the
// tooltips name each port's VLANs, and "Port N VLANs..." asks for the
// membership window. With VRQ_RENDER_DIR set: front-panel-vlan.png.

#include "FrontPanelTestUtil.h"
#include "GuiTestSupport.h"
#include "PortLeds.h"
#include "TPanelForm.h"
#include "VnControls.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

using namespace frontpaneltest;
using namespace VnFrontPanel;

namespace {

class PanelVlanTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vrqtest::EnsureGuiApplication(); }
    VnStatusBar bar;
    int panel = bar.AddPanel();
};

// The colour a few pixels left of a jack, where its outline runs.
QColor LeftEdge(const QImage& image, int port)
{
    const QRect jack = PortJack(port);
    return QColor(image.pixel(jack.left() - 2, jack.center().y()));
}

TEST_F(PanelVlanTest, AChosenVlanOutlinesItsPortsAndTooltipsNameThem)
{
    LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({}, {"--still"})) << sim.sim.Output();
    SessionAt session(sim.sim.Port());
    TPanelForm form(nullptr, &bar, panel);
    form.show();
    vrqtest::ProcessPendingEvents();
    ASSERT_TRUE(form.Answered());

    // Nothing known, nothing outlined; the first tooltip reads the VLANs.
    EXPECT_FALSE(form.VlansKnown());
    const QImage plain = form.grab().toImage();
    form.EnsureVlans();
    ASSERT_TRUE(form.VlansKnown());
    EXPECT_EQ(form.PortToolTip(21).section('\n', 1).toStdString(), "VLAN 1 U, 20 T");
    EXPECT_EQ(form.PortToolTip(3).section('\n', 1).toStdString(), "VLAN 1 U");

    // The chooser lists them; choosing VLAN 20 outlines 21-26 (tagged) only.
    QComboBox* chooser = form.VlanChooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->count(), 3);
    EXPECT_EQ(chooser->itemText(2), "20 voice");
    chooser->setCurrentIndex(2);
    emit chooser->activated(2);
    EXPECT_EQ(form.ShownVlan(), 20);
    vrqtest::ProcessPendingEvents();
    const QImage voice = form.grab().toImage();
    const QColor tagged = LeftEdge(voice, 21);
    EXPECT_GT(tagged.red(), 200);
    EXPECT_GT(tagged.green(), 120);
    EXPECT_LT(tagged.blue(), 60) << "orange";
    EXPECT_EQ(LeftEdge(voice, 5), LeftEdge(plain, 5)) << "port 5 is no member of VLAN 20";

    // VLAN 1 handed over (as the membership window does): untagged, solid green.
    form.ShowVlan(1);
    vrqtest::ProcessPendingEvents();
    const QImage all = form.grab().toImage();
    const QColor untagged = LeftEdge(all, 5);
    EXPECT_GT(untagged.green(), 180);
    EXPECT_LT(untagged.red(), 100) << "green";
    EXPECT_EQ(chooser->currentText(), "1 default");
    if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
        form.ShowVlan(20);
        vrqtest::ProcessPendingEvents();
        form.grab().save(dir + "/front-panel-vlan.png");
    }

    // Nothing chosen: the picture as it was.
    form.ShowVlan(0);
    vrqtest::ProcessPendingEvents();
    EXPECT_EQ(LeftEdge(form.grab().toImage(), 5), LeftEdge(plain, 5));

    // The context menu's last item asks for the membership window.
    std::vector<int> asked;
    form.onPortVlans = [&](int port) { asked.push_back(port); };
    std::unique_ptr<QMenu> menu(form.BuildPortMenu(7, nullptr));
    ASSERT_EQ(menu->actions().last()->text(), "Port 7 VLANs...");
    menu->actions().last()->trigger();
    EXPECT_EQ(asked, std::vector<int>{7});
}

}  // namespace
