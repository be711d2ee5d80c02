// What reading the sent variables back after a timed-out SET says: the
// verdict over sent and read value texts (row creation and removal
// included), the status texts, and the codec texts both sides are compared
// in.

#include "BindingAccess.h"
#include "BindingTestUtil.h"
#include "GuiTestSupport.h"
#include "MibTables.h"
#include "SetReadBack.h"
#include "SnmpSession.h"
#include "VnConstants.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"
#include "VnValue.h"
#include "VnValueCodec.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

namespace {

using Outcome = VnReadBackOutcome;
using Labels = std::vector<std::string>;

// Option tables end with a {0, nullptr} entry. kRowStatus uses the SNMPv2 RowStatus labels and
// values; the others give labels that RowRoleOf must or must not treat as row control.
const VnIntOption kRowStatus[] = {{1, "active"},        {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
                                  {5, "createAndWait"}, {6, "destroy"},      {0, nullptr}};
const VnIntOption kValid[] = {{1, "valid"}, {2, "invalid"}, {0, nullptr}};
const VnIntOption kAddDelete[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};
// Holds no row-control label, so it serves as the case with no row role and as the label list for
// the codec cases.
const VnIntOption kEnable[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
// RMON's EntryStatus.
const VnIntOption kEntryStatus[] = {
    {1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}, {0, nullptr}};

// Builds one sent variable. read stays nullopt when the read-back found no instance, and role
// defaults to None, so plain variables are compared text for text.
VnReadBackVar Var(const char* label, const char* sent, std::optional<std::string> read,
                  VnRowRole role = VnRowRole::None)
{
    return {label, sent, std::move(read), role};
}

// As the cases show, a variable counts as applied when its read text equals the sent one exactly,
// case included. A missing read counts as not applied unless a removing row role is among the
// vars. An unanswered read or an empty list gives Unconfirmed with both lists empty.
TEST(ReadBackVerdict, OutcomesAndLabels)
{
    const auto none = std::nullopt;
    // applied and notApplied list labels in the order of vars, e.g. A and C on either side of a B
    // that was not taken.
    const struct {
        const char* name;
        std::vector<VnReadBackVar> vars;
        bool answered;
        Outcome outcome;
        Labels applied, notApplied;
    } cases[] = {
        {"one value taken", {Var("Speed", "100", "100")}, true, Outcome::Applied, {"Speed"}, {}},
        {"every value taken", {Var("A", "1", "1"), Var("B", "x", "x")}, true, Outcome::Applied, {"A", "B"}, {}},
        {"one value not taken", {Var("Speed", "100", "10")}, true, Outcome::NotApplied, {}, {"Speed"}},
        {"none taken", {Var("A", "1", "2"), Var("B", "x", "y")}, true, Outcome::NotApplied, {}, {"A", "B"}},
        {"some of each",
         {Var("A", "1", "1"), Var("B", "x", "y"), Var("C", "3", "3")},
         true,
         Outcome::PartlyApplied,
         {"A", "C"},
         {"B"}},
        {"texts compared exactly", {Var("Name", "abc", "ABC")}, true, Outcome::NotApplied, {}, {"Name"}},
        {"an empty text taken", {Var("Name", "", "")}, true, Outcome::Applied, {"Name"}, {}},
        {"no such instance holds no new value", {Var("A", "1", none)}, true, Outcome::NotApplied, {}, {"A"}},
        {"no answer", {Var("A", "1", "1")}, false, Outcome::Unconfirmed, {}, {}},
        {"nothing to compare", {}, true, Outcome::Unconfirmed, {}, {}},
        // A row created reads back as active (or notInService, notReady).
        {"row created",
         {Var("Port", "5", "5"), Var("Row Status", "createAndGo", "active", VnRowRole::Creates)},
         true,
         Outcome::Applied,
         {"Port", "Row Status"},
         {}},
        {"row created to wait",
         {Var("Row Status", "createAndWait", "notInService", VnRowRole::Creates)},
         true,
         Outcome::Applied,
         {"Row Status"},
         {}},
        {"row not created",
         {Var("Port", "5", none), Var("Row Status", "createAndGo", none, VnRowRole::Creates)},
         true,
         Outcome::NotApplied,
         {},
         {"Port", "Row Status"}},
        // A row removed takes its other variables with it.
        {"row removed",
         {Var("Row Status", "destroy", none, VnRowRole::Removes)},
         true,
         Outcome::Applied,
         {"Row Status"},
         {}},
        {"row removed with a column",
         {Var("Port", "5", none), Var("Row Status", "destroy", none, VnRowRole::Removes)},
         true,
         Outcome::Applied,
         {"Port", "Row Status"},
         {}},
        {"row still there",
         {Var("Row Status", "destroy", "active", VnRowRole::Removes)},
         true,
         Outcome::NotApplied,
         {},
         {"Row Status"}},
        {"older style removal",
         {Var("Entry Status", "invalid", none, VnRowRole::Removes)},
         true,
         Outcome::Applied,
         {"Entry Status"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // JudgeReadBack alone decides; answered false stands for a read that got no reply.
        const VnReadBackVerdict verdict = JudgeReadBack(c.vars, c.answered);
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.applied, c.applied);
        EXPECT_EQ(verdict.notApplied, c.notApplied);
        // The verdict text must be exactly what ReadBackText builds from the expected outcome and
        // lists, so the wording comes from one function, checked separately below.
        EXPECT_EQ(verdict.text, ReadBackText(c.outcome, c.applied, c.notApplied));
    }
}

TEST(ReadBackVerdict, StatusTexts)
{
    // The Applied text names no variables; NotApplied joins its labels with a comma and a space,
    // e.g. A, B.
    EXPECT_EQ(ReadBackText(Outcome::Applied, {"A"}, {}), "timed out, but the switch holds the new values (read back)");
    EXPECT_EQ(ReadBackText(Outcome::NotApplied, {}, {"A", "B"}),
              "timed out; the switch holds the old values (read back): A, B");
    // PartlyApplied names both groups, new values first.
    EXPECT_EQ(ReadBackText(Outcome::PartlyApplied, {"A", "C"}, {"B"}),
              "timed out; the switch holds some of each (read back): new values of A, C, old values of B");
    // Unconfirmed names no variables, since nothing was read back to compare.
    EXPECT_EQ(ReadBackText(Outcome::Unconfirmed, {}, {}),
              "timed out; whether the switch holds the new values could not be confirmed");
}

// RowRoleOf looks only at the option list and the sent label, so one label can give different
// roles under different lists. createRequest creates under EntryStatus but not under kValid, and
// valid or add are compared rather than treated as creating. destroy, invalid and delete remove.
// With no option list every label gives None, even destroy.
TEST(ReadBackVerdict, RowRoles)
{
    const VnOptionList rowStatus(kRowStatus), valid(kValid), addDelete(kAddDelete), enable(kEnable),
        entryStatus(kEntryStatus);
    const struct {
        const char* name;
        const VnOptionList* options;
        const char* sent;
        VnRowRole role;
    } cases[] = {
        {"createAndGo", &rowStatus, "createAndGo", VnRowRole::Creates},
        {"createAndWait", &rowStatus, "createAndWait", VnRowRole::Creates},
        {"destroy", &rowStatus, "destroy", VnRowRole::Removes},
        {"active is compared", &rowStatus, "active", VnRowRole::None},
        {"notInService is compared", &rowStatus, "notInService", VnRowRole::None},
        {"valid is kept and compared", &valid, "valid", VnRowRole::None},
        {"invalid removes", &valid, "invalid", VnRowRole::Removes},
        {"createRequest creates", &entryStatus, "createRequest", VnRowRole::Creates},
        {"EntryStatus valid is compared", &entryStatus, "valid", VnRowRole::None},
        {"EntryStatus invalid removes", &entryStatus, "invalid", VnRowRole::Removes},
        {"createRequest without EntryStatus", &valid, "createRequest", VnRowRole::None},
        {"add is kept and compared", &addDelete, "add", VnRowRole::None},
        {"delete removes", &addDelete, "delete", VnRowRole::Removes},
        {"no row control", &enable, "disable", VnRowRole::None},
        {"no option list", nullptr, "destroy", VnRowRole::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowRoleOf(c.options, c.sent), c.role);
    }
}

// Both sides are the codec's texts of typed values: what was typed in
// another notation compares equal to what the device sends back.
TEST(ReadBackVerdict, ComparedInTheCodecsTexts)
{
    const VnOptionList enable(kEnable);
    // typed is what a user enters and read is a value an agent might return; same says whether
    // both should render to the same codec text.
    const struct {
        const char* name;
        uint32_t type;
        const VnOptionList* options;
        std::string typed;
        VnValue read;
        bool same;
    } cases[] = {
        {"leading zero", VnType::Integer, nullptr, "010", VnValue::Integer(10), true},
        {"another number", VnType::Integer, nullptr, "010", VnValue::Integer(11), false},
        {"lower-case MAC", VnType::MacAddress, nullptr, "00a1ff0b0c0d",
         VnValue::Octets(std::string("\x00\xa1\xff\x0b\x0c\x0d", 6)), true},
        {"spaced MAC", VnType::MacAddress, nullptr, "00 A1 FF 0B 0C 0D",
         VnValue::Octets(std::string("\x00\xa1\xff\x0b\x0c\x0d", 6)), true},
        {"another MAC", VnType::MacAddress, nullptr, "00A1FF0B0C0D",
         VnValue::Octets(std::string("\x00\xa1\xff\x0b\x0c\x0e", 6)), false},
        {"label", VnType::Integer, &enable, "disable", VnValue::Integer(3), true},
        {"other label", VnType::Integer, &enable, "disable", VnValue::Integer(2), false},
        {"gauge", VnType::Guage, nullptr, "0300", VnValue::Unsigned(VnValue::Syntax::Gauge32, 300), true},
        {"address", VnType::IpAddress, nullptr, "10.0.0.1", VnValue::IpAddress(10, 0, 0, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sent side goes from typed text to a value and back to text, so a leading zero,
        // lower-case or spaced hex, or a label disappears before the comparison. For example, 010
        // becomes the integer 10 and renders just as the read value 10 does.
        const std::string sent = ValueToText(c.type, c.options, TextToValue(c.type, c.options, c.typed));
        const std::string read = ValueToText(c.type, c.options, c.read);
        // There is a single answered variable, so the outcome can only be Applied or NotApplied.
        const VnReadBackVerdict verdict = JudgeReadBack({Var("V", sent.c_str(), read)}, true);
        EXPECT_EQ(verdict.outcome, c.same ? Outcome::Applied : Outcome::NotApplied) << sent << " / " << read;
    }
    // A variable the agent does not hold reads as the null text.
    EXPECT_EQ(ValueToText(VnType::Integer, nullptr, VnValue::Exception(VnValue::Syntax::NoSuchInstance)), kNullText);
}

// ---- a binding against the simulator ----------------------------------------------

const std::string kMirror = "1.3.6.1.4.1.32473.11.64.1.2.9.";
// Positions in the port mirror variable list: the binding's index string 0 names the target port,
// and 0,3 adds the state.
enum MirrorEntry { TargetPort = 0, MirrorState = 3 };

// A binding over the port mirror group with a status memo, pointed at its
// own simulator with a time-out of 500 ms and one retry.
class ReadBackBindingTest : public ::testing::Test {
protected:
    // Starts the simulator with the extra arguments, builds a blocking binding on window and reads
    // the group once, so oldPort and oldState hold the device's values before any SET. Clearing
    // the simulator's log last leaves only the SETs a test sends.
    void Start(std::vector<std::string> extra = {})
    {
        ASSERT_TRUE(sim.Start(std::move(extra))) << sim.sim.Output();
        binding = std::make_unique<VnSNMPRequest2Edits>(&window);
        vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(VnMib::PortMirror, VnKind::SVT_SV, 0));
        bindingtest::PointAt(*binding, sim.sim.Port(), 50, 1);
        // The memo is parented to window, and LastLine reads the status lines written to it.
        memo = new VnStatusMemo(&window);
        binding->SetStatusSink(memo);
        // Blocking here, so Refresh has finished before the old values are read; tests switch to
        // asynchronous mode afterwards where needed.
        binding->SetAsync(false);
        binding->Refresh();
        oldPort = vrqtest::RequestOf(*binding).varList.Entry(TargetPort).value;
        oldState = vrqtest::RequestOf(*binding).varList.Entry(MirrorState).value;
        sim.ClearSets();
    }
    // Sends the target port (and the state, when given) and expects the time-out.
    void SetTimingOut(const std::string& port, const std::string& state = {})
    {
        // Values and index string go together: one value for index 0, or two for 0,3.
        std::vector<std::string> values{port};
        std::string index = "0";
        if (!state.empty()) {
            values.push_back(state);
            index = "0,3";
        }
        try {
            // A blocking Set reports failure by throwing; returning normally means no time-out
            // happened.
            binding->Set(false, false, index, &values);
            ADD_FAILURE() << "the SET did not time out";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), VnCode::Timeout);
            // A blocking SET's failure is the caller's to report (as pages and dialogs do).
            binding->ReportError(VnOperation::Set, e.Message());
        }
        // The time-out is a failure, shown at once.
        EXPECT_EQ(binding->LastOutcome(), VnOutcome::Failed);
    }
    QString LastLine() const { return memo->document()->lastBlock().text(); }
    bool LastLineIsError() const { return memo->IsErrorLine(memo->document()->blockCount() - 1); }
    // Pumps events until the read-back ends, allowing its bound plus 2 s; returns false if it
    // never ends.
    bool WaitForVerdict()
    {
        return vrqtest::RunEventsUntil([&] { return !binding->ReadBackRunning(); }, binding->ReadBackBoundMs() + 2000);
    }
    // Picks a value unlike the current one, so a SET the agent took changes what reads back.
    std::string OtherState() const { return oldState == "enabled" ? "disabled" : "enabled"; }
    std::string OtherPort() const { return oldPort == "5" ? "3" : "5"; }

    // Members are destroyed in reverse order: binding goes before window, whose child memo it
    // writes to, and sim goes last.
    vrqtest::LoggingSimulator sim;
    QWidget window;
    VnStatusMemo* memo = nullptr;
    std::unique_ptr<VnSNMPRequest2Edits> binding;
    std::string oldPort, oldState;
};

TEST_F(ReadBackBindingTest, PausedAgentThatAppliesLaterIsReportedAsHoldingTheNewValues)
{
    // Runs once blocking and once asynchronous. Start is called on each pass, and the pass ends by
    // dropping the binding and stopping the simulator, so every pass begins fresh.
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        Start();
        binding->SetAsync(async);
        const std::string port = OtherPort();
        // The paused agent answers nothing, so the SET times out, yet the agent can still take it
        // after Resume.
        sim.sim.Pause();
        if (async) {
            // Typed with a leading zero: it went out, and reads back, as the number.
            const std::vector<std::string> values{"0" + port};
            binding->Set(false, false, "0", &values);
            // In asynchronous mode Set returns at once; the time-out shows once the binding is no
            // longer busy, within the request's time limit plus 1 s.
            ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); },
                                                vrqtest::RequestOf(*binding).TimeLimitMs() + 1000));
            EXPECT_EQ(binding->LastOutcome(), VnOutcome::Failed);
        } else {
            SetTimingOut("0" + port);
        }
        // The time-out is reported first, as an error line, and the read-back is already running.
        EXPECT_TRUE(LastLineIsError());
        EXPECT_TRUE(LastLine().contains("timed out")) << LastLine().toStdString();
        EXPECT_TRUE(binding->ReadBackRunning());
        // Nothing was applied during the pause.
        EXPECT_TRUE(sim.Sets().empty());
        sim.sim.Resume();
        ASSERT_TRUE(WaitForVerdict());
        // The agent took the SET it received while paused.
        // (Once, or twice when it took the retry that queued up as well.)
        ASSERT_FALSE(sim.Sets().empty());
        EXPECT_LE(sim.Sets().size(), 2u);
        // Each logged SET holds the target-port variable alone, with the port as a number, without
        // the typed leading zero.
        for (const auto& set : sim.Sets()) EXPECT_EQ(set, (std::vector<std::string>{kMirror + "1.0|2|" + port}));
        // The verdict adds a line that is not an error, while the SET's own outcome stays Failed.
        EXPECT_EQ(binding->LastReadBack().outcome, VnReadBackOutcome::Applied);
        EXPECT_TRUE(LastLine().contains("the switch holds the new values")) << LastLine().toStdString();
        EXPECT_FALSE(LastLineIsError());
        // Still no success: the SET itself was not answered.
        EXPECT_EQ(binding->LastOutcome(), VnOutcome::Failed);
        // Drops the binding before stopping the simulator, so the next pass starts both anew.
        binding.reset();
        sim.sim.Stop();
    }
}

TEST_F(ReadBackBindingTest, AgentThatNeverAppliesIsReportedAsHoldingTheOldValues)
{
    // The agent drops SETs of a write community it does not know (no
    // answer: a time-out) and answers reads.
    Start({"--rwcommunity", "othercomm"});
    const struct {
        const char* name;
        bool withState;
        VnReadBackOutcome outcome;
        std::vector<std::string> applied, notApplied;
    } cases[] = {
        {"one variable", false, VnReadBackOutcome::NotApplied, {}, {"Mirror Logic Target Port"}},
        // The state sent is the one the device holds already.
        {"some of each", true, VnReadBackOutcome::PartlyApplied, {"Mirror Port State"}, {"Mirror Logic Target Port"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends the port alone, or with the state the device already holds; that state reads back
        // unchanged and so counts as applied.
        SetTimingOut(OtherPort(), c.withState ? oldState : std::string());
        EXPECT_TRUE(binding->ReadBackRunning());
        ASSERT_TRUE(WaitForVerdict());
        // The agent dropped every SET, so the log stays empty.
        EXPECT_TRUE(sim.Sets().empty());
        // Labels come from the mirror group's variable names, and the target port is the one that
        // lands in notApplied.
        const VnReadBackVerdict& verdict = binding->LastReadBack();
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.applied, c.applied);
        EXPECT_EQ(verdict.notApplied, c.notApplied);
        // A verdict of old values stays an error line.
        EXPECT_TRUE(LastLineIsError());
        EXPECT_TRUE(LastLine().contains("old values")) << LastLine().toStdString();
        EXPECT_TRUE(LastLine().contains("Mirror Logic Target Port")) << LastLine().toStdString();
    }
}

TEST_F(ReadBackBindingTest, AgentThatStaysDownEndsUnconfirmedWithinTheBoundAndInputFlows)
{
    Start();
    // The agent stays paused throughout. The test checks that the read-back gives up as
    // Unconfirmed within its bound, that no blocking wait is entered meanwhile, and that a queued
    // click is handled promptly.
    binding->SetReadBackPolicy({2, 300});
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setGeometry(10, 10, 80, 30);
    window.resize(300, 200);
    window.show();
    // Lets the window show before mouse events are injected into it.
    vrqtest::ProcessPendingEvents(50);
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    QObject::connect(button, &QPushButton::clicked, [&] { clickedAt = clock.elapsed(); });

    sim.sim.Pause();
    SetTimingOut(OtherPort());
    // The clock starts after the SET has timed out, so elapsed times measure the read-back alone.
    clock.start();
    ASSERT_TRUE(binding->ReadBackRunning());

    // Nothing waits in a blocking loop meanwhile, and a click the window
    // system queues while the first attempt waits for its answer is
    // delivered at once.
    int deepest = 0;
    QTimer probe;
    // Samples BlockingWaitDepth every 10 ms; any nested blocking wait during the read-back would
    // raise deepest above 0.
    QObject::connect(&probe, &QTimer::timeout, [&] { deepest = std::max(deepest, BlockingWaitDepth()); });
    probe.start(10);
    const qint64 clickAt = 300;
    // At 300 ms a press and a release are injected through the window system interface, so the
    // click reaches the button only if the event loop keeps running.
    QTimer::singleShot(int(clickAt), [&] {
        const QPoint local(40, 15);
        QWindow* handle = window.windowHandle();
        const QPointF inWindow = button->mapTo(&window, local);
        const QPointF global = button->mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent(handle, inWindow, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(handle, inWindow, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
    });
    EXPECT_TRUE(vrqtest::RunEventsUntil([&] { return clickedAt >= 0; }, int(clickAt) + 500));
    // The click must land no earlier than it was queued and within 200 ms of it.
    EXPECT_GE(clickedAt, clickAt);
    EXPECT_LT(clickedAt, clickAt + 200);
    EXPECT_TRUE(binding->ReadBackRunning());

    ASSERT_TRUE(WaitForVerdict());
    // The verdict must come within the read-back bound plus 300 ms.
    EXPECT_LE(clock.elapsed(), binding->ReadBackBoundMs() + 300);
    EXPECT_GE(clock.elapsed(), vrqtest::RequestOf(*binding).TimeLimitMs());  // it did try before it gave up
    EXPECT_EQ(deepest, 0);
    EXPECT_EQ(binding->LastReadBack().outcome, VnReadBackOutcome::Unconfirmed);
    EXPECT_TRUE(LastLine().contains("could not be confirmed")) << LastLine().toStdString();
    EXPECT_TRUE(LastLineIsError());
    sim.sim.Resume();
}

// A successful SET sent while a read-back waits must end that read-back and suppress its verdict.
TEST_F(ReadBackBindingTest, SetTakenMeanwhileEndsTheReadBackOfItsVariables)
{
    Start();
    // With {3, 2000} a later attempt waits 2 s, which leaves time to send the new SET.
    binding->SetReadBackPolicy({3, 2000});
    sim.sim.Pause();
    SetTimingOut(OtherPort());
    ASSERT_TRUE(binding->ReadBackRunning());
    // The first attempt times out in the pause too; the next one waits 2 s.
    vrqtest::ProcessPendingEvents(vrqtest::RequestOf(*binding).TimeLimitMs() + 300);
    ASSERT_TRUE(binding->ReadBackRunning());
    sim.sim.Resume();
    const std::vector<std::string> values{oldPort};
    // Sends the old port back after Resume: the agent answers, so the outcome is Done and the
    // read-back stops at once.
    binding->Set(false, false, "0", &values);
    EXPECT_EQ(binding->LastOutcome(), VnOutcome::Done);
    EXPECT_FALSE(binding->ReadBackRunning());
    const QString line = LastLine();
    EXPECT_TRUE(line.contains("Ok!")) << line.toStdString();
    // Waits past the 2 s attempt that would otherwise have run, then checks that no verdict line
    // followed the Ok line.
    vrqtest::ProcessPendingEvents(2300);
    EXPECT_EQ(LastLine(), line);  // no verdict about values the device has answered for
}

}  // namespace
