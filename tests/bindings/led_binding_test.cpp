// The LED binding against the switch simulator: colours and blinking from
// the front-panel LED status string, LEDs beyond the string's end, the blink
// sequence after a poll, failed polls (a port nobody answers on), starting
// and stopping the polling, poll ticks while busy, and the binding's life
// against its owner window's.
//
// The simulator computes unit 1's LED string from its ports; the strings of
// the further units of a stack come from the seed, so a test chooses their
// octets there.

#include "BindingAccess.h"
#include "BindingTestUtil.h"
#include "GuiTestSupport.h"
#include "MibTables.h"
#include "VnConstants.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPLedColorMapList.h"
#include "VnSNMPRequest2Leds.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace bindingtest;

namespace {

constexpr char kLedOid[] = "1.3.6.1.4.1.32473.12.11.1.9.4.1.5";

// Seeded units. Unit 2: one status byte of each kind.
const std::vector<uint8_t> kUnit2 = {0x82, 0x05, 0x04, 0x07, 0x06, 0x03, 0x85, 0x01};
// Unit 3: 52 octets, each its position's low bits (the last one blinking).
std::vector<uint8_t> Unit3()
{
    std::vector<uint8_t> octets;
    for (int i = 0; i < 52; ++i) octets.push_back(static_cast<uint8_t>(i % 6));
    octets.back() = 0x83;
    return octets;
}

std::string HexLine(int unit, const std::vector<uint8_t>& octets)
{
    static const char digits[] = "0123456789abcdef";
    std::string line = std::string(kLedOid) + "." + std::to_string(unit) + "|4x|";
    for (uint8_t o : octets) {
        line += digits[o >> 4];
        line += digits[o & 15];
    }
    return line;
}

// The simulator with the shipped seed plus the LED strings of units 2 and 3.
struct LedSimulator {
    vrqtest::TempDir dir;
    vrqtest::Simulator sim;

    bool Start(const std::vector<std::string>& extraArgs = {})
    {
        const std::string seed = dir.Path() + "/seed.snmprec";
        {
            std::ifstream shipped(vrqtest::SeedPath(), std::ios::binary);
            std::ofstream out(seed, std::ios::binary);
            out << shipped.rdbuf() << '\n' << HexLine(2, kUnit2) << '\n' << HexLine(3, Unit3()) << '\n';
        }
        std::vector<std::string> args = {"--dir", dir.Path() + "/agent", "--seed", seed};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return sim.Start(args);
    }
};

const QColor kBlackQ = LedQColor(VnMib::kBlack);
const QColor kWhiteQ = LedQColor(VnMib::kWhite);
const QColor kGreenQ = LedQColor(VnMib::kGreen);
const QColor kRedQ = LedQColor(VnMib::kRed);
const QColor kBlueQ = LedQColor(VnMib::kBlue);

const QRegularExpression kTime(QStringLiteral("\\d\\d:\\d\\d:\\d\\d \\S+\\.$"));

// Counts what the binding is asked to show.
class CountingLeds : public VnSNMPRequest2Leds {
public:
    using VnSNMPRequest2Leds::VnSNMPRequest2Leds;
    void ShowRow() override
    {
        ++rows;
        VnSNMPRequest2Leds::ShowRow();
    }
    int rows = 0;
};

// The front panel's way of setting up a binding: the LED status of one unit,
// blocking polls, " Led Status" in the status lines. The blink timer is
// stopped so that a test drives the blink ticks itself.
template <typename Binding = VnSNMPRequest2Leds>
std::unique_ptr<Binding> MakeLeds(QWidget* owner, int port, int unit, int timeout = 100, int retries = 1)
{
    auto leds = std::make_unique<Binding>(owner);
    vrqtest::RequestOf(*leds).varList.Assign(VnSNMPVarList(VnMib::FrontPanelLedStatus, VnKind::MVT_SV, 0));
    vrqtest::RequestOf(*leds).varList.instanceSuffix = std::to_string(unit);
    vrqtest::RequestOf(*leds).varList.caption = " Led Status";
    leds->SetAsync(false);
    PointAt(*leds, port, timeout, retries);
    leds->BlinkTimer()->stop();
    return leds;
}

// One LED per byte index, in one row on a holder panel of the owner.
QFrame* AddRow(VnSNMPRequest2Leds& leds, const std::string& bytes, const VnSNMPLedColorMapList& map)
{
    auto* holder = new QFrame(leds.Owner());
    holder->setFrameShape(QFrame::Panel);
    holder->setGeometry(0, 0, 200, 8);
    leds.AddLedRow(0, bytes, &map, holder, 1, 6, VnShapeKind::Rectangle, 6, 6);
    return holder;
}

QColor ShapeColour(const VnSNMPRequest2Leds& leds, int i)
{
    return leds.Led(i).shape ? leds.Led(i).shape->Colour() : QColor();
}

void ExpectAllOff(const VnSNMPRequest2Leds& leds)
{
    for (int i = 0; i < leds.LedCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(leds.Led(i).blinking);
        EXPECT_EQ(leds.Led(i).colour, leds.Led(i).colourMap->OffColour());
        EXPECT_EQ(ShapeColour(leds, i), kBlackQ);
    }
}

class LedBindingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_sim = new LedSimulator;
        s_started = s_sim->Start();
    }
    static void TearDownTestSuite()
    {
        delete s_sim;
        s_sim = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_started) << s_sim->sim.Output(); }

    static int Port() { return s_sim->sim.Port(); }

    static LedSimulator* s_sim;
    static bool s_started;
    QWidget owner;
};

LedSimulator* LedBindingTest::s_sim = nullptr;
bool LedBindingTest::s_started = false;

TEST(LedRow, ShapesArePlacedInARowInTheOffColour)
{
    QWidget owner;
    VnSNMPRequest2Leds leds(&owner);
    auto* holder = new QFrame(&owner);
    holder->setFrameShape(QFrame::Panel);
    leds.AddLedRow(0, "3,5,7", &VnMib::LedColourMapA, holder, 2, 6, VnShapeKind::Rectangle, 6, 5);
    ASSERT_EQ(leds.LedCount(), 3);
    const int bytes[] = {3, 5, 7};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LedBinding& led = leds.Led(i);
        ASSERT_TRUE(led.shape);
        EXPECT_EQ(led.shape->parentWidget(), holder);
        EXPECT_EQ(led.shape->geometry(), QRect(2 + i * 12, 1, 6, 5));
        EXPECT_EQ(led.shape->Kind(), VnShapeKind::Rectangle);
        EXPECT_EQ(led.byteIndex, bytes[i]);
        EXPECT_EQ(led.colourMap, &VnMib::LedColourMapA);
        EXPECT_EQ(led.colour, VnMib::kBlack);
        EXPECT_FALSE(led.blinking);
        EXPECT_EQ(led.shape->Colour(), kBlackQ);
        EXPECT_FALSE(led.shape->isHidden());
    }
    EXPECT_EQ(holder->frameShape(), QFrame::NoFrame);
    EXPECT_THROW(leds.AddLed(0, 1, nullptr, new VnShape(VnShapeKind::Rectangle, holder)), std::invalid_argument);
}

TEST_F(LedBindingTest, StatusBytesGiveTheirMapsColoursAndBlinking)
{
    struct Case {
        const char* name;
        int byte;  // into unit 2's string
        const VnSNMPLedColorMapList* map;
        QColor colour;
        bool blinks;
    };
    const Case cases[] = {
        {"0x82 map A", 0, &VnMib::LedColourMapA, kGreenQ, true},
        {"0x05 map A", 1, &VnMib::LedColourMapA, kRedQ, false},
        {"0x04 map A", 2, &VnMib::LedColourMapA, kBlueQ, false},
        {"0x07 map A", 3, &VnMib::LedColourMapA, kBlackQ, false},
        {"0x06 map A", 4, &VnMib::LedColourMapA, kBlackQ, false},
        {"0x03 map A", 5, &VnMib::LedColourMapA, kGreenQ, false},
        {"0x85 map A", 6, &VnMib::LedColourMapA, kRedQ, true},
        {"0x01 map A", 7, &VnMib::LedColourMapA, kWhiteQ, false},
        {"0x82 map B", 0, &VnMib::LedColourMapB, kWhiteQ, true},
        {"0x03 map B", 5, &VnMib::LedColourMapB, kGreenQ, false},
    };
    auto leds = MakeLeds(&owner, Port(), 2);
    for (const Case& c : cases) AddRow(*leds, std::to_string(c.byte), *c.map);
    leds->Refresh();
    ASSERT_EQ(leds->LedCount(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < leds->LedCount(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LedQColor(leds->Led(i).colour), c.colour);
        EXPECT_EQ(leds->Led(i).blinking, c.blinks);
        // Right after a value every LED shows its colour, a blinking one in
        // its lit phase.
        EXPECT_EQ(ShapeColour(*leds, i), c.colour);
    }
    EXPECT_EQ(leds->RowCount(), 1);
    EXPECT_FALSE(leds->IsBusy());
}

TEST_F(LedBindingTest, LedBeyondTheEndOfTheStringIsWhite)
{
    // Unit 3's string has 52 octets (0..51).
    auto leds = MakeLeds(&owner, Port(), 3);
    AddRow(*leds, "4,5,51,52,53,200", VnMib::LedColourMapA);
    leds->Refresh();
    struct Expected {
        QColor colour;
        bool blinks;
    };
    const Expected expected[] = {
        {kBlueQ, false},  {kRedQ, false},   {kGreenQ, true},  // the last octet, 0x83
        {kWhiteQ, false}, {kWhiteQ, false}, {kWhiteQ, false},
    };
    for (int i = 0; i < leds->LedCount(); ++i) {
        SCOPED_TRACE(leds->Led(i).byteIndex);
        EXPECT_EQ(LedQColor(leds->Led(i).colour), expected[i].colour);
        EXPECT_EQ(leds->Led(i).blinking, expected[i].blinks);
        EXPECT_EQ(ShapeColour(*leds, i), expected[i].colour);
    }

    // The simulator's own unit 1: 55 octets; power lit green, no redundant
    // power supply (dark), nothing at 55.
    auto unit1 = MakeLeds(&owner, Port(), 1);
    AddRow(*unit1, "0,2,54,55", VnMib::LedColourMapA);
    unit1->Refresh();
    EXPECT_EQ(ShapeColour(*unit1, 0), kGreenQ);
    EXPECT_FALSE(unit1->Led(0).blinking);
    EXPECT_EQ(ShapeColour(*unit1, 1), kBlackQ);
    EXPECT_NE(ShapeColour(*unit1, 2), kWhiteQ);
    EXPECT_EQ(ShapeColour(*unit1, 3), kWhiteQ);
}

TEST_F(LedBindingTest, ByteBeyondTheEndWithoutMissingColourIsAnError)
{
    const VnLedColourOption source[] = {{5, VnMib::kRed}, {2, VnMib::kGreen}, {0, -1}};
    const VnSNMPLedColorMapList strict(source, 0x07, 0x80, VnMib::kBlack, -1);
    const std::string outOfRange = Text(VnCatalogue::VnSnmp, VnErrPartialOutOfRange);

    // Blocking: the refresh's caller gets the error.
    {
        auto leds = MakeLeds(&owner, Port(), 2);
        AddRow(*leds, "1,8", strict);
        try {
            leds->Refresh();
            ADD_FAILURE() << "no exception";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), VnCode::PartialOutOfRange);
            EXPECT_EQ(e.Message(), outOfRange);
        }
        EXPECT_FALSE(leds->IsBusy());
        // StartPolling raises the same and leaves the LEDs off.
        try {
            leds->StartPolling(300);
            ADD_FAILURE() << "no exception";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), VnCode::PartialOutOfRange);
        }
        ExpectAllOff(*leds);
        leds->StopPolling();
    }
    // Asynchronous: the error ends in the status line and the LEDs go off.
    {
        VnStatusBar bar;
        const int panel = bar.AddPanel();
        auto leds = MakeLeds(&owner, Port(), 2);
        leds->SetAsync(true);
        leds->SetStatusSink(&bar, panel);
        AddRow(*leds, "1", VnMib::LedColourMapA);
        AddRow(*leds, "8", strict);
        leds->Refresh();
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !leds->IsBusy(); }, 5000));
        ExpectAllOff(*leds);
        const QString line = bar.PanelText(panel);
        EXPECT_TRUE(line.startsWith(QString::fromStdString("Get: " + outOfRange + " Request: Led Status. Receive at ")))
            << line.toStdString();
    }
}

TEST_F(LedBindingTest, BlinkingLedTogglesUntilTheBlinkLimitThenStaysLit)
{
    // Each blink tick (PaintLeds) toggles a blinking LED until the blink
    // count exceeds the limit: limit + 1 colour changes from dark, counting
    // the paint that shows the value.
    // A poll that finds the LED lit starts with its dark phase: one change more.
    struct Case {
        int limit;
        int toggles;         // from dark
        int togglesFromLit;  // the next poll
    };
    for (const Case& c : {Case{6, 7, 8}, Case{2, 3, 4}, Case{0, 1, 2}}) {
        SCOPED_TRACE(c.limit);
        auto leds = MakeLeds(&owner, Port(), 2);
        leds->blinkLimit = c.limit;
        AddRow(*leds, "0,1", VnMib::LedColourMapA);  // 0x82 blinking green, 0x05 steady red

        std::vector<QColor> seen = {ShapeColour(*leds, 0)};
        leds->Refresh();
        seen.push_back(ShapeColour(*leds, 0));
        for (int tick = 0; tick < 20; ++tick) {
            leds->PaintLeds();
            seen.push_back(ShapeColour(*leds, 0));
            EXPECT_EQ(ShapeColour(*leds, 1), kRedQ);  // a steady LED never goes dark
        }
        int toggles = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            EXPECT_TRUE(seen[i] == kGreenQ || seen[i] == kBlackQ);
            if (seen[i] != seen[i - 1]) ++toggles;
        }
        EXPECT_EQ(toggles, c.toggles);
        // The phases alternate, so the last change leaves it lit.
        EXPECT_EQ(seen.back(), kGreenQ);
        EXPECT_TRUE(leds->Led(0).blinking);

        // The next poll starts the count again and the LED blinks again.
        leds->Refresh();
        EXPECT_EQ(leds->blinkCount, 1);
        seen = {kGreenQ, ShapeColour(*leds, 0)};
        for (int tick = 0; tick < 20; ++tick) {
            leds->PaintLeds();
            seen.push_back(ShapeColour(*leds, 0));
        }
        toggles = 0;
        for (size_t i = 1; i < seen.size(); ++i)
            if (seen[i] != seen[i - 1]) ++toggles;
        EXPECT_EQ(toggles, c.togglesFromLit);
        EXPECT_EQ(seen.back(), kGreenQ);
    }
}

TEST_F(LedBindingTest, BlinkTimerAnimatesFromConstruction)
{
    auto leds = MakeLeds(&owner, Port(), 2);
    EXPECT_EQ(leds->BlinkTimer()->interval(), VnSNMPRequest2Leds::kBlinkIntervalMs);
    leds->BlinkTimer()->start();
    AddRow(*leds, "0", VnMib::LedColourMapA);
    bool wentDark = false;
    QObject::connect(leds->BlinkTimer(), &QTimer::timeout, &owner,
                     [&] { wentDark = wentDark || ShapeColour(*leds, 0) == kBlackQ; });
    leds->Refresh();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return leds->blinkCount > leds->blinkLimit + 1; }, 5000));
    EXPECT_TRUE(wentDark);
    EXPECT_EQ(ShapeColour(*leds, 0), kGreenQ);
    EXPECT_FALSE(leds->PollTimer()->isActive());  // nothing polls before StartPolling
}

TEST_F(LedBindingTest, BlinkTimerRunsOnlyWhileAnLedBlinks)
{
    // Unit 2: byte 0 0x82 blinking green, 1 0x05 red, 3 0x07 black, 6 0x85
    // blinking red.
    struct Case {
        const char* bytes;
        bool blinks;
    };
    for (const Case& c : {Case{"1", false}, Case{"1,3", false}, Case{"0", true}, Case{"1,6", true}, Case{"0,1,6", true},
                          Case{"60", false}}) {
        SCOPED_TRACE(c.bytes);
        auto leds = MakeLeds(&owner, Port(), 2);
        AddRow(*leds, c.bytes, VnMib::LedColourMapA);
        ASSERT_FALSE(leds->BlinkTimer()->isActive());
        leds->Refresh();
        EXPECT_EQ(leds->AnyBlinking(), c.blinks);
        EXPECT_EQ(leds->BlinkTimer()->isActive(), c.blinks);
        if (!c.blinks) continue;

        // The timer toggles the blinking LEDs, then goes to sleep once they
        // stay lit: from there on a tick would change nothing.
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !leds->BlinkTimer()->isActive(); }, 5000));
        EXPECT_EQ(leds->blinkCount, leds->blinkLimit + 2);
        for (int i = 0; i < leds->LedCount(); ++i) EXPECT_EQ(ShapeColour(*leds, i), LedQColor(leds->Led(i).colour));

        // The next value blinks again; a failed poll turns everything off
        // and stops the timer.
        leds->Refresh();
        EXPECT_TRUE(leds->BlinkTimer()->isActive());
        PointAt(*leds, vrqtest::FreeUdpPort(), 20, 0);
        leds->PollTick();
        EXPECT_FALSE(leds->BlinkTimer()->isActive());
        ExpectAllOff(*leds);

        // After StopPolling a value does not start the blinking; StartPolling
        // brings it back.
        PointAt(*leds, Port());
        leds->StopPolling();
        leds->Refresh();
        EXPECT_TRUE(leds->AnyBlinking());
        EXPECT_FALSE(leds->BlinkTimer()->isActive());
        leds->StartPolling(300);
        EXPECT_TRUE(leds->BlinkTimer()->isActive());
        leds->StopPolling();
        EXPECT_FALSE(leds->BlinkTimer()->isActive());
    }
}

TEST_F(LedBindingTest, FailedPollTurnsEveryLedOffAndWritesTheStatusLine)
{
    const int silent = vrqtest::FreeUdpPort();
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        VnStatusBar bar;
        const int panel = bar.AddPanel();
        auto leds = MakeLeds(&owner, Port(), 2);
        leds->SetAsync(async);
        leds->SetStatusSink(&bar, panel);
        AddRow(*leds, "0,1,2,5", VnMib::LedColourMapA);
        AddRow(*leds, "6,60", VnMib::LedColourMapB);
        leds->PollTick();
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !leds->IsBusy(); }, 5000));
        ASSERT_TRUE(bar.PanelText(panel).startsWith("Get: (VnSNMP++) Ok! Request: Led Status. Receive at "))
            << bar.PanelText(panel).toStdString();
        ASSERT_EQ(ShapeColour(*leds, 1), kRedQ);
        ASSERT_TRUE(leds->Led(0).blinking);

        // Nobody answers: a time-out after 0.2 s, no retry.
        PointAt(*leds, silent, 20, 0);
        leds->PollTick();  // never raises
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !leds->IsBusy(); }, 5000));
        ExpectAllOff(*leds);
        const QString line = bar.PanelText(panel);
        EXPECT_TRUE(line.startsWith("Get: (SNMPClass) SNMP request timed out! Request: Led Status. Receive at "))
            << line.toStdString();
        EXPECT_TRUE(kTime.match(line).hasMatch()) << line.toStdString();
        EXPECT_EQ(leds->LastOperation(), VnOperation::Refresh);

        // Blink ticks keep the LEDs off until a value comes.
        for (int tick = 0; tick < 10; ++tick) leds->PaintLeds();
        ExpectAllOff(*leds);

        // The next good answer brings them back.
        PointAt(*leds, Port());
        leds->PollTick();
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !leds->IsBusy(); }, 5000));
        EXPECT_EQ(ShapeColour(*leds, 1), kRedQ);
        EXPECT_EQ(ShapeColour(*leds, 5), kWhiteQ);  // beyond unit 2's eight octets
        EXPECT_TRUE(bar.PanelText(panel).startsWith("Get: (VnSNMP++) Ok!"));
    }
}

TEST_F(LedBindingTest, StartPollingRefreshesAtOnceAndRaisesAFailureAfterResettingTheLeds)
{
    struct Case {
        const char* name;
        bool reachable;
        int32_t code;  // of the first refresh
    };
    const Case cases[] = {
        {"answering simulator", true, VnCode::Ok},
        {"nobody listening", false, VnCode::Timeout},
    };
    const int silent = vrqtest::FreeUdpPort();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VnStatusBar bar;
        auto leds = MakeLeds(&owner, Port(), 2);
        leds->SetStatusSink(&bar);
        AddRow(*leds, "0,1,2", VnMib::LedColourMapA);
        leds->Refresh();  // the LEDs show something to reset
        ASSERT_EQ(ShapeColour(*leds, 2), kBlueQ);
        if (!c.reachable) PointAt(*leds, silent, 20, 0);

        // What a plain refresh raises, for comparison.
        int32_t refreshCode = VnCode::Ok;
        std::string refreshMessage;
        if (!c.reachable) {
            try {
                leds->Refresh();
            } catch (const VnException& e) {
                refreshCode = e.Code();
                refreshMessage = e.Message();
            }
        }

        int32_t code = VnCode::Ok;
        std::string message;
        try {
            leds->StartPolling(300);
        } catch (const VnException& e) {
            code = e.Code();
            message = e.Message();
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(code, refreshCode);
        EXPECT_EQ(message, refreshMessage);
        EXPECT_FALSE(leds->IsBusy());
        // Polling goes on either way, every 300 x 10 ms.
        EXPECT_TRUE(leds->PollTimer()->isActive());
        EXPECT_EQ(leds->PollTimer()->interval(), 3000);
        if (c.reachable) {
            // (LED 0 blinks, and blink ticks ran during the wait: its shape
            // may show either phase.)
            EXPECT_EQ(LedQColor(leds->Led(0).colour), kGreenQ);
            EXPECT_TRUE(leds->Led(0).blinking);
            EXPECT_EQ(ShapeColour(*leds, 1), kRedQ);
            EXPECT_EQ(ShapeColour(*leds, 2), kBlueQ);
        } else {
            ExpectAllOff(*leds);
        }
        leds->StopPolling();
    }
}

TEST_F(LedBindingTest, PollTimerTriesAgainAfterAFailedPoll)
{
    VnStatusBar bar;
    auto leds = MakeLeds(&owner, vrqtest::FreeUdpPort(), 2, 20, 0);
    leds->SetStatusSink(&bar);
    AddRow(*leds, "1", VnMib::LedColourMapA);
    EXPECT_THROW(leds->StartPolling(5), VnException);
    ExpectAllOff(*leds);
    // The device answers again: a later tick of the poll timer shows its LEDs.
    PointAt(*leds, Port());
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return ShapeColour(*leds, 0) == kRedQ; }, 5000));
    EXPECT_TRUE(bar.SimpleText().startsWith("Get: (VnSNMP++) Ok! Request: Led Status. Receive at "))
        << bar.SimpleText().toStdString();
    leds->StopPolling();
}

TEST_F(LedBindingTest, StopPollingLeavesEveryLedOffAndStopsBlinking)
{
    auto leds = MakeLeds<CountingLeds>(&owner, Port(), 2);
    AddRow(*leds, "0,1,6", VnMib::LedColourMapA);
    leds->StartPolling(5);
    ASSERT_TRUE(leds->BlinkTimer()->isActive());
    ASSERT_TRUE(leds->Led(0).blinking);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return leds->rows >= 2; }, 5000));  // the timer polls

    leds->StopPolling();
    EXPECT_FALSE(leds->PollTimer()->isActive());
    EXPECT_FALSE(leds->BlinkTimer()->isActive());
    ExpectAllOff(*leds);
    // Nothing polls or blinks afterwards.
    const int rows = leds->rows;
    vrqtest::ProcessPendingEvents(200);
    EXPECT_EQ(leds->rows, rows);
    ExpectAllOff(*leds);

    // A new start brings back both the polling and the blinking.
    leds->StartPolling(300);
    EXPECT_TRUE(leds->PollTimer()->isActive());
    EXPECT_TRUE(leds->BlinkTimer()->isActive());
    EXPECT_TRUE(leds->Led(0).blinking);
    EXPECT_EQ(ShapeColour(*leds, 1), kRedQ);
    leds->StopPolling();
    ExpectAllOff(*leds);
}

TEST(LedBindingBusy, PollTicksWhileARequestIsOutstandingAreSkipped)
{
    // Every answer 0.3 s late.
    LedSimulator slow;
    ASSERT_TRUE(slow.Start({"--delay", "300"})) << slow.sim.Output();
    QWidget owner;

    // Blocking: the first poll of StartPolling waits for its answer while the
    // poll timer (every 10 ms) keeps firing.
    {
        QPlainTextEdit memo;
        auto leds = MakeLeds<CountingLeds>(&owner, slow.sim.Port(), 2);
        leds->SetStatusSink(&memo);
        AddRow(*leds, "1", VnMib::LedColourMapA);
        int ticks = 0;
        QObject::connect(leds->PollTimer(), &QTimer::timeout, &owner, [&] { ++ticks; });
        leds->StartPolling(1);
        ASSERT_GT(ticks, 0) << "no tick came during the wait";
        EXPECT_EQ(leds->rows, 1);
        EXPECT_EQ(memo.toPlainText().count("Get: "), 1) << memo.toPlainText().toStdString();
        EXPECT_EQ(ShapeColour(*leds, 0), kRedQ);
        leds->StopPolling();
    }
    // Asynchronous: ticks while the answer is outstanding send nothing.
    {
        QPlainTextEdit memo;
        auto leds = MakeLeds<CountingLeds>(&owner, slow.sim.Port(), 2);
        leds->SetAsync(true);
        leds->SetStatusSink(&memo);
        AddRow(*leds, "1", VnMib::LedColourMapA);
        leds->PollTick();
        ASSERT_TRUE(leds->IsBusy());
        for (int i = 0; i < 3; ++i) {
            leds->PollTick();
            vrqtest::ProcessPendingEvents(20);
        }
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !leds->IsBusy(); }, 5000));
        vrqtest::ProcessPendingEvents(700);  // a second request would have answered by now
        EXPECT_EQ(leds->rows, 1);
        EXPECT_EQ(memo.toPlainText().count("Get: "), 1) << memo.toPlainText().toStdString();
        EXPECT_EQ(ShapeColour(*leds, 0), kRedQ);
    }
}

TEST_F(LedBindingTest, BindingGoesBeforeItsOwnerWindow)
{
    auto window = std::make_unique<QWidget>();
    auto leds = MakeLeds(window.get(), Port(), 2);
    QFrame* holder = AddRow(*leds, "0,1", VnMib::LedColourMapA);
    leds->StartPolling(1);  // a poll due every 10 ms, a blink every 60 ms
    const QPointer<QTimer> poll = leds->PollTimer();
    const QPointer<QTimer> blink = leds->BlinkTimer();
    const QPointer<VnShape> shape = leds->Led(1).shape;
    ASSERT_EQ(poll->parent(), window.get());

    leds.reset();
    EXPECT_TRUE(poll.isNull());
    EXPECT_TRUE(blink.isNull());
    EXPECT_TRUE(window->findChildren<QTimer*>().isEmpty());
    vrqtest::ProcessPendingEvents(200);  // ticks that were due find nothing to run
    ASSERT_FALSE(shape.isNull());        // the shapes are the window's
    EXPECT_EQ(shape->parentWidget(), holder);
    window.reset();
    EXPECT_TRUE(shape.isNull());
}

TEST_F(LedBindingTest, OwnerWindowGoesBeforeItsBinding)
{
    VnStatusBar bar;  // not the window's
    auto window = std::make_unique<QWidget>();
    auto leds = MakeLeds(window.get(), Port(), 2);
    leds->SetStatusSink(&bar);
    AddRow(*leds, "0,1", VnMib::LedColourMapA);
    leds->StartPolling(300);

    window.reset();  // takes the shapes and both timers along
    EXPECT_EQ(leds->PollTimer(), nullptr);
    EXPECT_EQ(leds->BlinkTimer(), nullptr);
    EXPECT_TRUE(leds->Led(0).shape.isNull());
    // The binding still reads and computes; there is just nothing to paint.
    leds->Refresh();
    EXPECT_EQ(leds->Led(1).colour, VnMib::kRed);
    leds->PaintLeds();
    leds->PollTick();
    EXPECT_TRUE(bar.SimpleText().startsWith("Get: (VnSNMP++) Ok!")) << bar.SimpleText().toStdString();
    EXPECT_NO_THROW(leds->StartPolling(300));
    leds->StopPolling();
    EXPECT_EQ(leds->Led(1).colour, VnMib::kBlack);
    vrqtest::ProcessPendingEvents(100);
    leds.reset();
}

TEST_F(LedBindingTest, BindingDestroyedFromItsOwnFailedPollTick)
{
    // A window that closes when its LEDs report an error: the binding goes
    // from inside the poll timer's tick, while that timer is delivering.
    QPlainTextEdit memo;
    auto* leds = MakeLeds(&owner, vrqtest::FreeUdpPort(), 2, 20, 0).release();
    leds->SetStatusSink(&memo);
    AddRow(*leds, "1", VnMib::LedColourMapA);
    const QPointer<QTimer> poll = leds->PollTimer();
    bool destroyed = false;
    bool timerOutlivedTheBinding = false;
    QObject::connect(&memo, &QPlainTextEdit::textChanged, &owner, [&] {
        if (destroyed) return;
        destroyed = true;
        delete leds;
        // The delivering timer goes once its delivery has returned, stopped.
        timerOutlivedTheBinding = !poll.isNull() && !poll->isActive();
    });
    EXPECT_THROW(leds->StartPolling(1), VnException);  // raised, not written
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return destroyed; }, 5000));
    EXPECT_TRUE(timerOutlivedTheBinding);
    vrqtest::ProcessPendingEvents(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(poll.isNull());
    EXPECT_TRUE(owner.findChildren<QTimer*>().isEmpty());
    EXPECT_EQ(memo.toPlainText().count("Get: "), 1);
    EXPECT_TRUE(memo.toPlainText().contains("timed out")) << memo.toPlainText().toStdString();
}

}  // namespace
