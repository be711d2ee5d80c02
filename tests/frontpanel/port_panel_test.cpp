// The live ports of the front panel: every port has its place on the picture
// and its number on its jack; its tooltip tells its link state and speed as
// its LEDs show them; a click and the context menu ask for its view and its
// statistics; a switch that does not answer greys the panel with a message.

#include "FrontPanelTestUtil.h"
#include "GuiTestSupport.h"
#include "PanelGeometry.h"
#include "PortLeds.h"
#include "TPanelForm.h"
#include "VnControls.h"
#include "VnSNMPLedColorMapList.h"
#include "VnSNMPRequest2Leds.h"

#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace frontpaneltest;
using namespace VnFrontPanel;

namespace {

// An LED status string of `size` octets, every octet "off" (6) unless set.
std::string Octets(std::initializer_list<std::pair<int, unsigned char>> set, size_t size = 55)
{
    std::string octets(size, '\x06');
    for (const auto& [position, value] : set) octets[static_cast<size_t>(position)] = static_cast<char>(value);
    return octets;
}

}  // namespace

TEST(PortLeds, StateTextSaysWhatTheLedsShow)
{
    struct Case {
        int port;
        std::string octets;
        bool answered;
        const char* text;
    };
    const Case cases[] = {
        // Port 5: link octet 11, speed octet 12.
        {5, Octets({{11, 0x83}, {12, 0x03}}), true, "Port 5: link up, 100M, traffic"},
        {5, Octets({{11, 0x03}, {12, 0x06}}), true, "Port 5: link up, 10M"},
        {5, Octets({{11, 0x02}, {12, 0x02}}), true, "Port 5: link up, 100M"},
        {6, Octets({}), true, "Port 6: no link"},
        {1, Octets({{3, 0x05}}), true, "Port 1: fault (red LED)"},
        {24, Octets({{49, 0x04}, {50, 0x03}}), true, "Port 24: link up (blue LED), 100M"},
        {2, Octets({{5, 0x01}}), true, "Port 2: state not reported (white LED)"},
        // The combo ports: map B for the speed LED.
        {25, Octets({{51, 0x03}, {52, 0x03}}), true, "Port 25: link up, 1000M"},
        {26, Octets({{53, 0x83}, {54, 0x02}}), true, "Port 26: link up, 10/100M, traffic"},
        // A string too short for the port, no answer, no such port.
        {25, Octets({}, 50), true, "Port 25: not reported"},
        {5, Octets({{11, 0x03}}), false, "Port 5: no answer from the switch"},
        {27, Octets({}), true, "Port 27: no such port"},
    };
    for (const Case& c : cases) EXPECT_EQ(PortStateText(c.port, c.octets, c.answered), c.text);
}

TEST(PortLeds, EveryPortHasItsOwnPlaceOnThePicture)
{
    const QRect picture(0, 0, kPictureWidth, kPictureHeight);
    for (int port = 1; port <= kPortCount; ++port) {
        SCOPED_TRACE(port);
        const QRect jack = PortJack(port);
        ASSERT_FALSE(jack.isEmpty());
        EXPECT_TRUE(picture.contains(jack));
        EXPECT_EQ(PortAt(jack.center()), port);
        for (int other = port + 1; other <= kPortCount; ++other)
            EXPECT_FALSE(jack.intersects(PortJack(other))) << other;
    }
    // Odd ports on the upper row, even ones below, three blocks of eight.
    EXPECT_LT(PortJack(1).top(), PortJack(2).top());
    EXPECT_EQ(PortJack(1).left(), PortJack(2).left());
    EXPECT_LT(PortJack(8).right(), PortJack(9).left());
    // A port's link LED is the port too; the console and the vents are none.
    for (const LedPlace& led : LedPlaces()) {
        if (led.position >= 3 && led.position <= 49)
            EXPECT_EQ(PortAt(QPoint(led.left + 1, led.top + 1)), (led.position - 3) / 2 + 1) << led.position;
    }
    EXPECT_EQ(PortAt({45, 45}), 0);   // power LED
    EXPECT_EQ(PortAt({90, 55}), 0);   // console
    EXPECT_EQ(PortAt({740, 50}), 0);  // vents
    EXPECT_EQ(PortAt(PortJack(25).center() + QPoint(40, 0)), 25) << "the SFP cage of port 25";
}

TEST(PortLeds, EveryJackCarriesItsNumber)
{
    const QImage plain = FrontPanelPicture();
    ASSERT_FALSE(plain.isNull());
    QImage numbered = plain;
    DrawPortNumbers(numbered);
    for (int port = 1; port <= kPortCount; ++port) {
        SCOPED_TRACE(port);
        const QRect jack = PortJack(port);
        int bright = 0, changed = 0;
        for (int y = jack.top(); y <= jack.bottom(); ++y) {
            for (int x = jack.left(); x <= jack.right(); ++x) {
                const QColor c(numbered.pixel(x, y));
                if (c.lightness() > 200) ++bright;
                if (numbered.pixel(x, y) != plain.pixel(x, y)) ++changed;
            }
        }
        EXPECT_GT(bright, 10) << "light digits";
        EXPECT_GT(changed, 60) << "a plate with the number";
    }
}

// Every LED of the panel as `picture` (a grab of the form) shows it: in its
// own colour, or greyed by the port layer; either way the mouse over its
// middle goes to the port layer.
void ExpectLedsUnderLayer(TPanelForm& form, const QImage& picture, bool greyed)
{
    ASSERT_NE(form.Leds(), nullptr);
    ASSERT_GT(form.Leds()->LedCount(), 0);
    for (int i = 0; i < form.Leds()->LedCount(); ++i) {
        const VnShape* shape = form.Leds()->Led(i).shape;
        ASSERT_NE(shape, nullptr);
        SCOPED_TRACE(i);
        const QPoint middle = shape->mapTo(&form, shape->rect().center());
        const QColor shown(picture.pixel(middle));
        if (greyed)
            EXPECT_NE(shown, shape->Colour()) << "greyed";
        else
            EXPECT_EQ(shown, shape->Colour()) << "in its own colour";
        EXPECT_EQ(form.MainPanel()->childAt(shape->mapTo(form.MainPanel(), shape->rect().center())), form.PortLayer());
    }
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class PortPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vrqtest::EnsureGuiApplication(); }
    VnStatusBar bar;
    int panel = bar.AddPanel();
};

TEST_F(PortPanelTest, TooltipsClicksAndTheContextMenuFollowThePorts)
{
    LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    SessionAt session(sim.sim.Port());
    TPanelForm form(nullptr, &bar, panel);
    form.show();
    vrqtest::ProcessPendingEvents();
    ASSERT_TRUE(form.Answered());
    ASSERT_NE(form.Leds(), nullptr);
    // Each copper port's tooltip agrees with its link LED.
    int up = 0;
    for (int i = 0; i < form.Leds()->LedCount(); ++i) {
        const LedBinding& led = form.Leds()->Led(i);
        if (led.byteIndex < 3 || led.byteIndex > 49) continue;
        const int port = (led.byteIndex - 3) / 2 + 1;
        const std::string tip = form.PortToolTip(port).toStdString();
        SCOPED_TRACE(tip);
        EXPECT_EQ(tip.rfind("Port " + std::to_string(port) + ": ", 0), 0u);
        if (led.colour == VnMib::kGreen) {
            ++up;
            EXPECT_NE(tip.find("link up, 10"), std::string::npos) << "with its speed";
        } else {
            EXPECT_NE(tip.find("no link"), std::string::npos);
        }
    }
    EXPECT_GT(up, 0);

    // The tooltip event over a jack shows that text.
    QWidget* layer = form.PortLayer();
    ASSERT_NE(layer, nullptr);
    const QPoint jack = PortJack(3).center();
    QHelpEvent help(QEvent::ToolTip, jack, layer->mapToGlobal(jack));
    QApplication::sendEvent(layer, &help);
    EXPECT_EQ(QToolTip::text(), form.PortToolTip(3));

    // A click on a jack, an LED or the SFP cage names the port; elsewhere nothing.
    std::vector<int> clicked, statistics;
    form.onPortClicked = [&](int port) { clicked.push_back(port); };
    form.onPortStatistics = [&](int port) { statistics.push_back(port); };
    QTest::mouseClick(layer, Qt::LeftButton, {}, PortJack(9).center());
    QTest::mouseClick(layer, Qt::LeftButton, {}, PortJack(26).center() + QPoint(40, 0));
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(90, 55));
    EXPECT_EQ(clicked, (std::vector<int>{9, 26}));
    // The context menu: the port's state, its settings and its statistics.
    std::unique_ptr<QMenu> menu(form.BuildPortMenu(14, nullptr));
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts,
              (QStringList{form.PortToolTip(14), "Port 14 Settings...", "Port 14 Statistics...", "Port 14 VLANs..."}));
    menu->actions().at(menu->actions().size() - 2)->trigger();
    EXPECT_EQ(statistics, (std::vector<int>{14}));
}

TEST_F(PortPanelTest, NoAnswerGreysThePanelWithAMessageUntilTheSwitchAnswers)
{
    const int port = vrqtest::FreeUdpPort();
    SessionAt session(port);
    TPanelForm form(nullptr, &bar, panel);
    form.show();
    vrqtest::ProcessPendingEvents();
    EXPECT_FALSE(form.Answered());
    EXPECT_EQ(form.PortToolTip(4).toStdString(), "Port 4: no answer from the switch");
    const QImage dark = form.grab().toImage();
    if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty())
        dark.save(dir + "/front-panel-no-answer.png");
    // Greyed: the picture's light jack shields are dimmed.
    const QRect jack = PortJack(1);
    EXPECT_LT(QColor(dark.pixel(jack.left(), jack.top())).lightness(), 100);
    // The LEDs are greyed as well, and the mouse over them reaches the layer.
    ExpectLedsUnderLayer(form, dark, true);

    vrqtest::TempDir dir;
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Path() + "/agent"}, port)) << sim.Output();
    form.Leds()->PollTick();
    vrqtest::ProcessPendingEvents();
    EXPECT_TRUE(form.Answered());
    const QImage lit = form.grab().toImage();
    if (const QString out = qEnvironmentVariable("VRQ_RENDER_DIR"); !out.isEmpty()) lit.save(out + "/front-panel.png");
    EXPECT_GT(QColor(lit.pixel(jack.left(), jack.top())).lightness(), 120);
    ExpectLedsUnderLayer(form, lit, false);

    sim.Stop();
    form.Leds()->PollTick();
    EXPECT_FALSE(form.Answered()) << "a later poll without an answer greys it again";
}

TEST_F(PortPanelTest, AnLedThatChangesIsRepaintedAloneWhileTheSwitchAnswers)
{
    // A blink tick or a poll changes a few LEDs; repainting the picture and
    // the port layer under and over each of them was most of an idle
    // module's work.
    LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    SessionAt session(sim.sim.Port());
    TPanelForm form(nullptr, &bar, panel);
    form.Leds()->StopPolling();  // nothing changes the LEDs but this test
    form.show();
    vrqtest::ProcessPendingEvents();
    ASSERT_TRUE(form.Answered());
    VnShape* led = form.Leds()->Led(5).shape;
    ASSERT_NE(led, nullptr);
    PaintCounter picture, layer, shape;
    form.Image1()->installEventFilter(&picture);
    form.PortLayer()->installEventFilter(&layer);
    led->installEventFilter(&shape);
    for (const QColor& colour : {QColor(Qt::green), QColor(Qt::red), QColor(Qt::yellow)}) {
        led->SetColour(colour);
        vrqtest::ProcessPendingEvents();
    }
    EXPECT_EQ(shape.paints, 3);
    EXPECT_EQ(picture.paints, 0) << "the picture under the LED";
    EXPECT_EQ(layer.paints, 0) << "the port layer";
    // And the LED shows its last colour.
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(led->mapTo(&form, led->rect().center()))), QColor(Qt::yellow));
}
