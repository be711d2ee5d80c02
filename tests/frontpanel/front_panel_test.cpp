// The live front panel against the switch simulator: where its LEDs sit, which
// octet of the LED status string each one shows and in which colour, a
// device that does not answer, the polling set-up, and the stored picture
// (decoded with libjpeg, with its LED windows under the LEDs).
//
// The simulator computes unit 1's LED string from its ports; the strings of
// further stack units come from the seed, so the tests show units 2 and 3.

#include "BindingAccess.h"
#include "FrontPanelTestUtil.h"
#include "GuiTestSupport.h"
#include "JpegPicture.h"
#include "TestAgent.h"
#include "TPanelForm.h"
#include "VnControls.h"
#include "VnSNMPLedColorMapList.h"
#include "VnSNMPRequest2Leds.h"

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace frontpaneltest;

namespace {

const QColor kWhite(255, 255, 255), kGreen(0, 255, 0), kBlue(0, 0, 255), kRed(255, 0, 0), kBlack(0, 0, 0);

// Unit 2: a string of 50 octets, octet i = i mod 8 (every masked value).
std::vector<unsigned char> Unit2()
{
    std::vector<unsigned char> octets;
    for (int i = 0; i < 50; ++i) octets.push_back(static_cast<unsigned char>(i % 8));
    return octets;
}

// Unit 3: chosen octets at chosen positions, 0x03 (green on both maps)
// everywhere else.
struct OctetCase {
    int position;
    unsigned char octet;
    QColor colour;
    bool blinking;
};
const OctetCase kUnit3Cases[] = {
    {3, 0x82, kGreen, true},    // the first port LED: green and blinking
    {51, 0x02, kGreen, false},  // map A: 2 is green ...
    {52, 0x02, kWhite, false},  // ... map B: 2 is white
    {53, 0x02, kGreen, false}, {54, 0x02, kWhite, false},
    {5, 0x04, kBlue, false},  // blue and red: a byte-order swap shows
    {7, 0x05, kRed, false},    {1, 0x04, kBlue, false},
    {2, 0x05, kRed, false},    {9, 0x06, kBlack, false},  // 6 and 7 have no colour
    {0, 0x06, kBlack, false},  {49, 0x07, kBlack, false},
    {35, 0x85, kRed, true},    {19, 0x01, kWhite, false},
    {33, 0x00, kWhite, false},
};
std::vector<unsigned char> Unit3()
{
    std::vector<unsigned char> octets(55, 0x03);
    for (const OctetCase& c : kUnit3Cases) octets[static_cast<size_t>(c.position)] = c.octet;
    return octets;
}

// The colour each map gives a masked value.
const QColor kMapA[8] = {kWhite, kWhite, kGreen, kGreen, kBlue, kRed, kBlack, kBlack};
const QColor kMapB[8] = {kWhite, kWhite, kWhite, kGreen, kBlue, kRed, kBlack, kBlack};

// The LED holders as the front panel is designed.
struct HolderCase {
    const char* name;
    QRect geometry;
    std::vector<int> positions;
    char map;
    int firstLeft, gap, width, height;
};
const HolderCase kHolders[] = {
    {"PowerPanel", {42, 42, 6, 6}, {0}, 'A', 1, 10, 5, 5},
    {"ConsolePanel", {42, 57, 6, 6}, {1}, 'A', 1, 10, 5, 5},
    {"RPSLedPanel", {42, 69, 6, 6}, {2}, 'A', 1, 10, 5, 5},
    {"LedPanel1", {150, 20, 92, 7}, {3, 5, 7, 9, 11, 13, 15, 17}, 'A', 1, 6, 6, 6},
    {"LedPanel2", {258, 20, 92, 7}, {19, 21, 23, 25, 27, 29, 31, 33}, 'A', 1, 6, 6, 6},
    {"LedPanel3", {368, 20, 92, 7}, {35, 37, 39, 41, 43, 45, 47, 49}, 'A', 2, 6, 6, 6},
    {"Port26Panel", {503, 70, 6, 6}, {51}, 'A', 1, 10, 6, 6},
    {"Port25Panel", {503, 53, 6, 6}, {52}, 'B', 1, 10, 6, 6},
    {"Port28Panel", {625, 70, 6, 6}, {53}, 'A', 1, 10, 6, 6},
    {"Port27Panel", {625, 53, 6, 6}, {54}, 'B', 1, 10, 6, 6},
};

class FrontPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vrqtest::EnsureGuiApplication();
        s_sim = new LoggingSimulator;
        s_started = s_sim->Start({LedSeedLine(2, Unit2()), LedSeedLine(3, Unit3())});
    }
    static void TearDownTestSuite()
    {
        delete s_sim;
        s_sim = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_started) << s_sim->sim.Output(); }

    static int Port() { return s_sim->sim.Port(); }

    // The LED showing an octet of the string; fails the test when there is
    // not exactly one.
    static const LedBinding* LedAt(const VnSNMPRequest2Leds& leds, int position)
    {
        const LedBinding* found = nullptr;
        for (int i = 0; i < leds.LedCount(); ++i) {
            if (leds.Led(i).byteIndex != position) continue;
            EXPECT_EQ(found, nullptr) << "two LEDs show octet " << position;
            found = &leds.Led(i);
        }
        EXPECT_NE(found, nullptr) << "no LED shows octet " << position;
        return found;
    }

    static LoggingSimulator* s_sim;
    static bool s_started;
    VnStatusBar bar;
    int panel = bar.AddPanel();
};

LoggingSimulator* FrontPanelTest::s_sim = nullptr;
bool FrontPanelTest::s_started = false;

TEST_F(FrontPanelTest, LedsSitInTheirHoldersInTheDesignedRows)
{
    SessionAt session(Port());
    TPanelForm form(nullptr, &bar, panel, "2");
    ASSERT_NE(form.Leds(), nullptr);
    EXPECT_EQ(form.Image1()->geometry(), QRect(0, 0, 777, 105));
    const VnSNMPRequest2Leds& leds = *form.Leds();
    int index = 0;
    for (const HolderCase& h : kHolders) {
        QFrame* holder = form.Holder(QString::fromLatin1(h.name));
        ASSERT_NE(holder, nullptr) << h.name;
        EXPECT_EQ(holder->geometry(), h.geometry) << h.name;
        EXPECT_EQ(holder->frameShape(), QFrame::NoFrame) << h.name;
        for (size_t n = 0; n < h.positions.size(); ++n, ++index) {
            ASSERT_LT(index, leds.LedCount());
            const LedBinding& led = leds.Led(index);
            const std::string where = std::string(h.name) + " LED " + std::to_string(n);
            EXPECT_EQ(led.varIndex, 0) << where;
            EXPECT_EQ(led.byteIndex, h.positions[n]) << where;
            EXPECT_EQ(led.colourMap, h.map == 'A' ? &VnMib::LedColourMapA : &VnMib::LedColourMapB) << where;
            ASSERT_TRUE(led.shape) << where;
            EXPECT_EQ(led.shape->parentWidget(), holder) << where;
            EXPECT_EQ(led.shape->Kind(), VnShapeKind::Rectangle) << where;
            const int left = h.firstLeft + static_cast<int>(n) * (h.gap + h.width);
            EXPECT_EQ(led.shape->geometry(), QRect(left, 1, h.width, h.height)) << where;
        }
    }
    EXPECT_EQ(index, leds.LedCount());
}

TEST_F(FrontPanelTest, PollsBlockingEveryThreeSecondsWithOneSecondAndOneRetry)
{
    SessionAt session(Port());
    TPanelForm form(nullptr, &bar, panel, "2");
    ASSERT_NE(form.Leds(), nullptr);
    const VnSNMPRequest2Leds& leds = *form.Leds();
    EXPECT_FALSE(leds.IsAsync());
    EXPECT_EQ(vrqtest::RequestOf(leds).timeout, 100);
    EXPECT_EQ(vrqtest::RequestOf(leds).retries, 1);
    EXPECT_EQ(vrqtest::RequestOf(leds).varList.kind, VnKind::MVT_SV);
    EXPECT_EQ(vrqtest::RequestOf(leds).varList.keyCount, 0);
    EXPECT_EQ(vrqtest::RequestOf(leds).varList.instanceSuffix, "2");
    EXPECT_EQ(vrqtest::RequestOf(leds).varList.Entry(0).oid, "1.3.6.1.4.1.32473.12.11.1.9.4.1.5");
    ASSERT_NE(leds.PollTimer(), nullptr);
    EXPECT_TRUE(leds.PollTimer()->isActive());
    EXPECT_EQ(leds.PollTimer()->interval(), 3000);
    // The first poll has run: its status line names the LED status.
    const QString line = bar.PanelText(panel);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Get: (VnSNMP++) Ok! Request: Led Status. Receive at ")))
        << line.toStdString();
}

TEST_F(FrontPanelTest, FiftyOctetsShowTheirColoursAndTheCombosWhite)
{
    SessionAt session(Port());
    TPanelForm form(nullptr, &bar, panel, "2");
    ASSERT_NE(form.Leds(), nullptr);
    const VnSNMPRequest2Leds& leds = *form.Leds();
    ASSERT_EQ(leds.LedCount(), 31);
    for (int i = 0; i < leds.LedCount(); ++i) {
        const LedBinding& led = leds.Led(i);
        const int p = led.byteIndex;
        const QColor expected = p >= 50 ? kWhite : (led.colourMap == &VnMib::LedColourMapA ? kMapA : kMapB)[p % 8];
        EXPECT_EQ(LedQColor(led.colour), expected) << "octet " << p;
        EXPECT_FALSE(led.blinking) << "octet " << p;
        EXPECT_EQ(led.shape->Colour(), expected) << "octet " << p;
    }
    for (int p : {51, 52, 53, 54}) {
        const LedBinding* led = LedAt(leds, p);
        ASSERT_NE(led, nullptr);
        EXPECT_EQ(led->shape->Colour(), kWhite) << "octet " << p;
    }
}

TEST_F(FrontPanelTest, EachOctetColoursItsOwnLed)
{
    SessionAt session(Port());
    TPanelForm form(nullptr, &bar, panel, "3");
    ASSERT_NE(form.Leds(), nullptr);
    const VnSNMPRequest2Leds& leds = *form.Leds();
    for (const OctetCase& c : kUnit3Cases) {
        const LedBinding* led = LedAt(leds, c.position);
        ASSERT_NE(led, nullptr);
        EXPECT_EQ(LedQColor(led->colour), c.colour) << "octet " << c.position;
        EXPECT_EQ(led->blinking, c.blinking) << "octet " << c.position;
        // A blinking LED is in its colour or dark, depending on the tick.
        if (c.blinking)
            EXPECT_TRUE(led->shape->Colour() == c.colour || led->shape->Colour() == kBlack) << "octet " << c.position;
        else
            EXPECT_EQ(led->shape->Colour(), c.colour) << "octet " << c.position;
    }
    // The first port LED is the first shape of LedPanel1; octet 51 lights the
    // lower LED of the first combo port, octet 52 the upper one.
    EXPECT_EQ(LedAt(leds, 3)->shape->parentWidget(), form.Holder(QStringLiteral("LedPanel1")));
    EXPECT_EQ(LedAt(leds, 3)->shape->x(), 1);
    EXPECT_EQ(LedAt(leds, 51)->shape->parentWidget(), form.Holder(QStringLiteral("Port26Panel")));
    EXPECT_EQ(LedAt(leds, 52)->shape->parentWidget(), form.Holder(QStringLiteral("Port25Panel")));
    // Steady octets elsewhere keep green.
    EXPECT_EQ(LedAt(leds, 11)->shape->Colour(), kGreen);
}

TEST_F(FrontPanelTest, BlinkingLedTogglesAfterEachPollThenStaysLit)
{
    SessionAt session(Port());
    TPanelForm form(nullptr, &bar, panel, "3");
    ASSERT_NE(form.Leds(), nullptr);
    VnSNMPRequest2Leds& leds = *form.Leds();
    const LedBinding* led = LedAt(leds, 3);
    ASSERT_NE(led, nullptr);
    leds.PollTick();  // a fresh value: the blink sequence starts again
    std::vector<QColor> seen;
    for (int tick = 0; tick < 10; ++tick) {
        leds.PaintLeds();
        seen.push_back(led->shape->Colour());
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(seen.back(), kGreen);
}

TEST_F(FrontPanelTest, UnreachableDeviceTurnsEveryLedBlackWithTheErrorLine)
{
    const int nobody = vrqtest::FreeUdpPort();
    SessionAt session(nobody);
    TPanelForm form(nullptr, &bar, panel, "2");
    ASSERT_NE(form.Leds(), nullptr);
    VnSNMPRequest2Leds& leds = *form.Leds();
    auto expectDark = [&](const char* when) {
        for (int i = 0; i < leds.LedCount(); ++i) {
            EXPECT_EQ(leds.Led(i).shape->Colour(), kBlack) << when << ", octet " << leds.Led(i).byteIndex;
            EXPECT_FALSE(leds.Led(i).blinking) << when;
        }
        const QString line = bar.PanelText(panel);
        EXPECT_TRUE(line.startsWith(QStringLiteral("Get: "))) << when << ": " << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral(" Request: Led Status. Receive at "))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("Ok!"))) << line.toStdString();
    };
    // The first poll, run by the construction, has failed ...
    expectDark("after the first poll");
    // ... and polling goes on.
    ASSERT_NE(leds.PollTimer(), nullptr);
    EXPECT_TRUE(leds.PollTimer()->isActive());
    bar.SetPanelText(panel, QString());
    leds.PollTick();
    expectDark("after a later poll");
}

// An agent that answers without the LED string (another device's agent:
// noSuchObject; the switch asked for a unit it does not have:
// noSuchInstance) has no LEDs to show: every LED stays dark, not in the
// missing colour, and the status line carries the agent's "does not exist"
// error. The device did answer: the panel is not greyed as unreachable. The
// same panel on a unit the switch has lights up.
TEST_F(FrontPanelTest, AgentWithoutTheLedStringLeavesEveryLedDarkWithTheError)
{
    TestSnmpd snmpd({"rocommunity rdcomm 127.0.0.1"});
    ASSERT_TRUE(snmpd.Running()) << snmpd.Log();
    struct Case {
        const char* name;
        int port;
        const char* unit;
        bool lit;
    };
    const Case cases[] = {
        {"snmpd: noSuchObject", snmpd.Port(), "1", false},
        {"simulator, unit 9: noSuchInstance", Port(), "9", false},
        {"simulator, unit 2", Port(), "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionAt session(c.port);
        bar.SetPanelText(panel, QString());
        TPanelForm form(nullptr, &bar, panel, c.unit);
        ASSERT_NE(form.Leds(), nullptr);
        VnSNMPRequest2Leds& leds = *form.Leds();
        for (int round = 0; round < 2; ++round) {  // the first poll, then a later one
            if (round == 1) leds.PollTick();
            int dark = 0;
            for (int i = 0; i < leds.LedCount(); ++i)
                if (leds.Led(i).shape->Colour() == kBlack) ++dark;
            const QString line = bar.PanelText(panel);
            EXPECT_TRUE(form.Answered()) << round;
            if (c.lit) {
                // Unit 2's octets: i mod 8, so only 6 and 7 are black.
                EXPECT_EQ(LedAt(leds, 2)->shape->Colour(), kGreen) << round;
                EXPECT_TRUE(line.contains(QStringLiteral("Ok!"))) << line.toStdString();
                continue;
            }
            EXPECT_EQ(dark, leds.LedCount()) << round;
            EXPECT_TRUE(line.startsWith(QStringLiteral("Get: (SNMP) Variable does not exist! Request: Led Status.")))
                << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("Ok!"))) << line.toStdString();
        }
    }
}

TEST_F(FrontPanelTest, DeviceThatComesBackLightsTheLedsAgain)
{
    const int port = vrqtest::FreeUdpPort();
    SessionAt session(port);
    TPanelForm form(nullptr, &bar, panel, "3");
    ASSERT_NE(form.Leds(), nullptr);
    EXPECT_EQ(LedAt(*form.Leds(), 5)->shape->Colour(), kBlack);
    // The panel polls the port it was made for; bring an agent up there.
    vrqtest::TempDir dir;
    vrqtest::Simulator there;
    const std::string seed = dir.Path() + "/seed.snmprec";
    {
        std::ifstream shipped(vrqtest::SeedPath(), std::ios::binary);
        std::ofstream out(seed, std::ios::binary);
        out << shipped.rdbuf() << '\n' << LedSeedLine(3, Unit3()) << '\n';
    }
    ASSERT_TRUE(there.Start({"--dir", dir.Path() + "/agent", "--seed", seed}, port)) << there.Output();
    form.Leds()->PollTick();
    EXPECT_EQ(LedAt(*form.Leds(), 5)->shape->Colour(), kBlue);
    EXPECT_TRUE(bar.PanelText(panel).contains(QStringLiteral("Ok!"))) << bar.PanelText(panel).toStdString();
}

// After a reboot was sent, the panel says the switch is restarting: while it
// still answers, while it is silent (not "No answer"), until it answers again
// having been silent. A switch that never falls silent frees the panel after
// a few answered polls.
TEST_F(FrontPanelTest, RebootGreysThePanelUntilTheSwitchAnswersAgain)
{
    SessionAt session(Port());
    TPanelForm form(nullptr, &bar, panel, "1");
    ASSERT_NE(form.Leds(), nullptr);
    form.Leds()->PollTick();
    EXPECT_TRUE(form.GreyText().isEmpty());
    form.ExpectRestart();
    EXPECT_TRUE(form.Restarting());
    EXPECT_EQ(form.GreyText(), TPanelForm::kRestartingText);
    if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
        form.show();
        vrqtest::ProcessPendingEvents();
        form.grab().save(dir + "/front-panel-restarting.png");
    }
    form.Leds()->PollTick();  // still answering: not restarted yet
    EXPECT_EQ(form.GreyText(), TPanelForm::kRestartingText);
    s_sim->sim.Pause();
    form.Leds()->PollTick();
    s_sim->sim.Resume();
    EXPECT_FALSE(form.Answered());
    EXPECT_EQ(form.GreyText(), TPanelForm::kRestartingText);
    form.Leds()->PollTick();
    EXPECT_TRUE(form.Answered());
    EXPECT_FALSE(form.Restarting());
    EXPECT_TRUE(form.GreyText().isEmpty());

    form.ExpectRestart();
    for (int i = 0; i < TPanelForm::kRestartAnswers; ++i) {
        EXPECT_TRUE(form.Restarting()) << i;
        form.Leds()->PollTick();
    }
    EXPECT_FALSE(form.Restarting());
    EXPECT_TRUE(form.GreyText().isEmpty());
}

TEST_F(FrontPanelTest, StatusLinesMayGoToALabel)
{
    SessionAt session(Port());
    QLabel status;
    TPanelForm form(nullptr, &status, "2");
    EXPECT_TRUE(status.text().startsWith(QStringLiteral("Get: (VnSNMP++) Ok! Request: Led Status.")))
        << status.text().toStdString();
}

// ---- the picture ----

TEST(FrontPanelPicture, StoredPictureDecodesToTheFrontsSize)
{
    vrqtest::EnsureGuiApplication();
    const QImage picture = FrontPanelPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(775, 96));
}

// Mean brightness (0 to 255) of a rectangle of an image.
double Brightness(const QImage& image, const QRect& r)
{
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n) sum += qGray(image.pixel(x, y));
    return n ? sum / n : 0;
}

TEST(FrontPanelPicture, LedWindowsAreDrawnWhereTheLedsSit)
{
    vrqtest::EnsureGuiApplication();
    const QImage picture = FrontPanelPicture();
    ASSERT_FALSE(picture.isNull());
    for (const HolderCase& h : kHolders) {
        for (size_t n = 0; n < h.positions.size(); ++n) {
            const int left = h.geometry.left() + h.firstLeft + static_cast<int>(n) * (h.gap + h.width);
            // The LED as its holder clips it.
            const QRect led = QRect(left, h.geometry.top() + 1, h.width, h.height) & h.geometry;
            const std::string where = std::string(h.name) + " LED " + std::to_string(n);
            EXPECT_LT(Brightness(picture, led), 30) << where;
            // Around the window the face is lighter.
            const QRect around = led.adjusted(-4, -4, 4, 4);
            const double ring = (Brightness(picture, around) * around.width() * around.height() -
                                 Brightness(picture, led) * led.width() * led.height()) /
                                (around.width() * around.height() - led.width() * led.height());
            EXPECT_GT(ring, Brightness(picture, led) + 15) << where;
        }
    }
}

TEST(FrontPanelPicture, DamagedJpegDataDecodesToNothing)
{
    QFile file(QStringLiteral(":/frontpanel/vrq6402-front.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture"), good.left(2), QByteArray(1000, '\xff')};
    for (const QByteArray& data : cases) EXPECT_TRUE(DecodeJpeg(data).isNull()) << data.size() << " bytes";
    // Cut short after the header: either nothing or the whole size, never a crash.
    const QImage half = DecodeJpeg(good.left(good.size() / 2));
    EXPECT_TRUE(half.isNull() || half.size() == QSize(775, 96));
}

TEST_F(FrontPanelTest, RenderedPanelShowsTheLedsOnThePicture)
{
    SessionAt session(Port());
    TPanelForm form(nullptr, &bar, panel, "3");
    ASSERT_NE(form.Leds(), nullptr);
    form.show();
    vrqtest::ProcessPendingEvents();
    const QImage shot = form.grab().toImage();
    if (const QByteArray path = qgetenv("VRQ_FRONTPANEL_PNG"); !path.isEmpty()) shot.save(QString::fromLocal8Bit(path));
    ASSERT_EQ(shot.size(), QSize(777, 105));
    // Below the picture: the panel's own grey.
    EXPECT_EQ(QColor(shot.pixel(400, 100)), QColor(84, 84, 84));
    // A steady LED's colour, in the middle of its place on the picture.
    const std::map<int, QColor> steady = {{5, kBlue}, {7, kRed}, {52, kWhite}, {51, kGreen}, {9, kBlack}};
    for (const auto& [position, colour] : steady) {
        const LedBinding* led = LedAt(*form.Leds(), position);
        ASSERT_NE(led, nullptr);
        const QPoint centre = led->shape->mapTo(&form, QPoint(2, 2));
        EXPECT_EQ(QColor(shot.pixel(centre)), colour) << "octet " << position;
    }
}

}  // namespace
