// The request-to-controls base against the switch simulator: status lines,
// walks blocking and asynchronous, Set with and without the refresh after
// it, the busy guard, and where errors go without a status sink.

#include "BindingAccess.h"
#include "BindingTestUtil.h"
#include "GuiTestSupport.h"
#include "MibTables.h"
#include "SnmpSession.h"
#include "VnControls.h"
#include "VnException.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace bindingtest;

namespace {

// A binding that records what the base asks of it.
class RecordingBinding : public VnSNMPRequest2Controls {
public:
    using VnSNMPRequest2Controls::VnSNMPRequest2Controls;

    // Each hook only counts its calls, so tests can check how often the base asked for them.
    void BeforeRefresh() override { ++beforeRefresh; }
    void AfterRefresh() override { ++afterRefresh; }
    void AfterSet() override { ++afterSet; }
    // Copies the current value of every var list entry into one recorded row, once per row the
    // base delivers.
    void ShowRow() override
    {
        std::vector<std::string> row;
        for (int i = 0; i < request.varList.Count(); ++i) row.push_back(request.varList.Entry(i).value);
        rows.push_back(row);
        // With stopAfterRows at 0 it never stops. Otherwise the request is disabled on that row,
        // which the asynchronous walk test shows ends the walk there.
        if (stopAfterRows > 0 && static_cast<int>(rows.size()) == stopAfterRows) request.SetEnabled(false);
    }

    int beforeRefresh = 0;
    int afterRefresh = 0;
    int afterSet = 0;
    int stopAfterRows = 0;
    std::vector<std::vector<std::string>> rows;
};

// The oid fills both leading fields, and every optional pointer is null.
VnSNMPVarDef Def(const char* oid, uint32_t type, int32_t flags, const VnOptionList* options = nullptr)
{
    return VnSNMPVarDef{oid, oid, type, flags, options, nullptr, nullptr, nullptr, nullptr, nullptr};
}

VnSNMPVarList MakeList(std::vector<VnSNMPVarDef> defs, VnKind kind, int32_t keyCount)
{
    // The constructor gets a bare pointer with no count, so an all-null entry closes the list.
    defs.push_back(VnSNMPVarDef{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    return VnSNMPVarList(defs.data(), kind, keyCount);
}

// The capabilities table of the seed: four rows.
VnSNMPVarList CapabilitiesList()
{
    return VnSNMPVarList(VnMib::MibCapabilitiesTable, VnKind::MVT_UMV, 1);
}

// Matches "hh:mm:ss" followed by one non-space token such as "PM".
const QRegularExpression kTime(QStringLiteral("\\d\\d:\\d\\d:\\d\\d \\S+"));

// Tests built on this fixture share one switch simulator through s_sim. Each gets its own owner
// widget and a recorder that catches message boxes.
class RequestBindingTest : public vrqtest::SharedSimulatorSuite {
protected:
    QWidget owner;
    vrqtest::MessageRecorder boxes;
};

// The operation picks "Get:" or "Set:". A caption adds " Request:" followed by the caption, whose
// own leading space gives " Request: Led Status", and with no caption the text just ends in ".".
// The time follows "Receive at ".
TEST(StatusLine, ComposedFromTheTemplateOfTheLastOperation)
{
    QWidget owner;
    RecordingBinding b(&owner);
    struct Case {
        const char* name;
        VnOperation operation;
        const char* caption;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"refresh without caption", VnOperation::Refresh, "", "(VnSNMP++) Ok!",
         "Get: (VnSNMP++) Ok!. Receive at 03:07:09 PM."},
        {"set without caption", VnOperation::Set, "", "(SNMP) Bad value!",
         "Set: (SNMP) Bad value!. Receive at 03:07:09 PM."},
        {"refresh with caption", VnOperation::Refresh, " Led Status", "(VnSNMP++) Ok!",
         "Get: (VnSNMP++) Ok! Request: Led Status. Receive at 03:07:09 PM."},
        // Inserted texts are never scanned for tokens themselves.
        {"tokens inside the inserted texts", VnOperation::Refresh, "[ERROR]", "at [TIME] [VARLIST]",
         "Get: at [TIME] [VARLIST] Request:[ERROR]. Receive at 03:07:09 PM."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same binding is reused for every case, so the caption is set again each time.
        vrqtest::RequestOf(b).varList.caption = c.caption;
        EXPECT_EQ(b.ComposeStatus(c.operation, c.text, "03:07:09 PM"), c.expected);
    }
}

// The loaded catalogue's first line serves Refresh and its second serves Set. With an empty
// caption the [VARLIST] token stays as written, while a caption "C" replaces it.
TEST(StatusLine, TemplateWithoutVarlistBehindErrorKeepsIt)
{
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/snmp.msg";
    std::ofstream(file) << "[VARLIST] got [ERROR] at [TIME]\n[ERROR] only\n";
    ASSERT_TRUE(LoadCatalogue(VnCatalogue::SnmpMsg, file));
    QWidget owner;
    RecordingBinding b(&owner);
    EXPECT_EQ(b.ComposeStatus(VnOperation::Refresh, "E", "T"), "[VARLIST] got E at T");
    EXPECT_EQ(b.ComposeStatus(VnOperation::Set, "E", "T"), "E only");
    vrqtest::RequestOf(b).varList.caption = "C";
    EXPECT_EQ(b.ComposeStatus(VnOperation::Refresh, "E", "T"), "C got E at T");
    // The catalogue is shared by every test, so the default templates are put back for the tests
    // that follow.
    ResetCatalogues();
}

// The hour must be 01 to 12, never 00 or 13 to 23, followed by a marker token.
TEST(StatusLine, TimeOfDayUsesTheTwelveHourClock)
{
    const QString time = QString::fromStdString(VnSNMPRequest2Controls::TimeOfDayText());
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d \\S+$")).match(time).hasMatch())
        << time.toStdString();
}

// Each completed operation writes one line to the current sink. A later SetStatusSink replaces the
// earlier one rather than adding a second sink.
TEST_F(RequestBindingTest, StatusLinesGoToTheChosenSink)
{
    auto list = MakeList({Def("1.3.6.1.4.1.32473.12.6.1.2", VnType::Integer, VnFlag::ReadWrite)}, VnKind::SVT_SV, 0);
    QPlainTextEdit memo;
    VnStatusBar bar;
    const int panel = bar.AddPanel();
    RecordingBinding b(&owner);
    vrqtest::RequestOf(b).varList.Assign(list);
    // In blocking mode Refresh returns after the reply, so the memo can be read straight away.
    PointAt(b, s_sim->sim.Port());
    b.SetAsync(false);

    b.SetStatusSink(&memo);
    b.Refresh();
    b.Refresh();
    const QStringList lines = memo.toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Get: (VnSNMP++) Ok!. Receive at ")) << lines[0].toStdString();
    EXPECT_TRUE(kTime.match(lines[0]).hasMatch());
    ASSERT_EQ(b.rows.size(), 2u);
    EXPECT_FALSE(b.rows[0][0].empty());
    // The first value must be a real reading, neither empty nor the "(NULL)" text.
    EXPECT_NE(b.rows[0][0], "(NULL)");

    b.SetStatusSink(&bar, panel);
    vrqtest::RequestOf(b).varList.caption = " Basic";
    // A Set on a scalar list, so the status bar panel gets a "Set:" line with the caption.
    b.Set(true, false);
    EXPECT_TRUE(bar.PanelText(panel).startsWith("Set: (VnSNMP++) Ok! Request: Basic. Receive at "))
        << bar.PanelText(panel).toStdString();
    EXPECT_EQ(memo.toPlainText().split('\n').size(), 2);  // the last sink set wins
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RequestBindingTest, ErrorsGoToTheStatusLineOrAPostedMessageBox)
{
    // A port nobody answers on: a time-out after 0.2 s, no retry.
    const int silent = vrqtest::FreeUdpPort();
    auto list = MakeList({Def("1.3.6.1.4.1.32473.12.1.1.1", VnType::Integer, VnFlag::ReadWrite)}, VnKind::SVT_SV, 0);
    VnStatusBar bar;

    RecordingBinding withSink(&owner);
    vrqtest::RequestOf(withSink).varList.Assign(list);
    PointAt(withSink, silent, 20, 0);
    withSink.SetStatusSink(&bar);
    withSink.Refresh();
    // Refresh returns while the request is still waiting, since the binding is asynchronous unless
    // SetAsync(false) is called.
    EXPECT_TRUE(withSink.IsBusy());
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !withSink.IsBusy(); }, 3000));
    EXPECT_TRUE(bar.SimpleText().startsWith("Get: (SNMPClass) SNMP request timed out!. Receive at "))
        << bar.SimpleText().toStdString();
    // A failed Get never reaches AfterRefresh.
    EXPECT_EQ(withSink.afterRefresh, 0);

    // Without a sink the error becomes a box captioned with the program's
    // name, shown after the completion has returned.
    RecordingBinding noSink(&owner);
    vrqtest::RequestOf(noSink).varList.Assign(list);
    PointAt(noSink, silent, 20, 0);
    bool boxInsideCompletion = false;
    // Records whether the binding was still busy when the box appeared. False means the box was
    // shown only after the completion had finished.
    boxes.onShow = [&](const VnMessage&) { boxInsideCompletion = noSink.IsBusy(); };
    noSink.Set(false, false);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !boxes.Boxes().empty(); }, 3000));
    EXPECT_EQ(boxes.Boxes()[0].text, "(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(boxes.Boxes()[0].caption, ProgramFileName());
    EXPECT_EQ(boxes.Boxes()[0].parent, &owner);
    EXPECT_FALSE(boxInsideCompletion);
    // The failed Set is still recorded as the last operation.
    EXPECT_EQ(noSink.LastOperation(), VnOperation::Set);

    // A blocking failure reaches the caller with busy already cleared.
    noSink.SetAsync(false);
    // In blocking mode the time-out is thrown to the caller instead of shown as a box.
    try {
        noSink.Refresh();
        ADD_FAILURE() << "no exception";
    } catch (const VnException& e) {
        EXPECT_EQ(e.Code(), -405);
    }
    // Busy is cleared before the exception leaves Refresh, so the binding can be used again.
    EXPECT_FALSE(noSink.IsBusy());
}

TEST_F(RequestBindingTest, WalksBlockingAndAsynchronous)
{
    // Both modes must give the same four rows and exactly one BeforeRefresh and one AfterRefresh.
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        RecordingBinding b(&owner);
        vrqtest::RequestOf(b).varList.Assign(CapabilitiesList());
        PointAt(b, s_sim->sim.Port());
        b.SetAsync(async);
        b.Refresh();
        // Lets an asynchronous walk finish. A blocking walk is already done, so the wait ends at
        // once.
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !b.IsBusy(); }, 5000));
        ASSERT_EQ(b.rows.size(), 4u);
        EXPECT_EQ(b.RowCount(), 4);
        EXPECT_EQ(b.rows[0][0], "1");
        EXPECT_EQ(b.rows[3][1], "VRQ6402-MGMT-MIB");
        EXPECT_EQ(b.beforeRefresh, 1);
        EXPECT_EQ(b.afterRefresh, 1);
    }
}

TEST_F(RequestBindingTest, AsynchronousWalkStopsWhenTheWindowDisablesTheRequest)
{
    VnStatusBar bar;
    RecordingBinding b(&owner);
    vrqtest::RequestOf(b).varList.Assign(CapabilitiesList());
    PointAt(b, s_sim->sim.Port());
    b.SetStatusSink(&bar);
    // ShowRow disables the request on the third row, so the fourth row is never shown.
    b.stopAfterRows = 3;
    b.Refresh();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !b.IsBusy(); }, 5000));
    EXPECT_EQ(b.rows.size(), 3u);
    // A walk stopped this way still ends normally: AfterRefresh runs once and the status says Ok.
    EXPECT_EQ(b.afterRefresh, 1);
    EXPECT_TRUE(bar.SimpleText().startsWith("Get: (VnSNMP++) Ok!.")) << bar.SimpleText().toStdString();

    // Disabled from the start: nothing is sent, nothing is reported.
    bar.SetSimpleText(QString());
    // The request is still disabled from the walk above, so neither call becomes busy.
    b.Refresh();
    EXPECT_FALSE(b.IsBusy());
    b.Set(true, false);
    EXPECT_FALSE(b.IsBusy());
    EXPECT_TRUE(bar.SimpleText().isEmpty());
}

TEST_F(RequestBindingTest, SecondRefreshWhileBusyIsIgnored)
{
    RecordingBinding b(&owner);
    vrqtest::RequestOf(b).varList.Assign(CapabilitiesList());
    PointAt(b, s_sim->sim.Port());
    b.Refresh();
    ASSERT_TRUE(b.IsBusy());
    // Ignored: the first walk is still busy.
    b.Refresh();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !b.IsBusy(); }, 5000));
    // Gives a second walk, had one started, time to deliver rows before counting.
    vrqtest::ProcessPendingEvents(100);  // a second walk would deliver more rows now
    EXPECT_EQ(b.rows.size(), 4u);
    EXPECT_EQ(b.beforeRefresh, 1);
}

// A walk follows a blocking Set only for a table whose refresh was asked for. A scalar list is
// never walked, even when asked.
TEST_F(RequestBindingTest, BlockingSetRefreshesOnlyATableAskedTo)
{
    // The server-group table: a row made and removed through its status.
    auto table = VnSNMPVarList(VnMib::ZqvServerGroupTable, VnKind::MVT_UMV, 1);
    // In this table the status entry is the last one.
    const int status = table.Count() - 1;
    auto scalar = MakeList({Def("1.3.6.1.4.1.32473.12.6.1.2", VnType::Integer, VnFlag::ReadWrite)}, VnKind::SVT_SV, 0);
    struct Case {
        const char* name;
        bool isTable;
        bool refreshAfter;
        int walks;
    };
    const Case cases[] = {
        {"table, refresh", true, true, 1},
        {"table, no refresh", true, false, 0},
        {"scalar list", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must send exactly one SET, so the simulator's record is cleared first.
        s_sim->ClearSets();
        RecordingBinding b(&owner);
        vrqtest::RequestOf(b).varList.Assign(c.isTable ? table : scalar);
        PointAt(b, s_sim->sim.Port());
        b.SetAsync(false);
        if (c.isTable) {
            // Entry 0 is the key. Every other entry except the status is excluded, so the SET
            // carries only the status.
            for (int i = 1; i < vrqtest::RequestOf(b).varList.Count(); ++i)
                if (i != status) vrqtest::RequestOf(b).varList.Entry(i).flags |= VnFlag::Excluded;
            vrqtest::RequestOf(b).varList.Entry(0).value = "grp";
            vrqtest::RequestOf(b).varList.Entry(status).value = "createAndGo";
        } else {
            vrqtest::RequestOf(b).varList.Entry(0).value = "3";
        }
        b.Set(c.refreshAfter, false);
        EXPECT_EQ(b.afterSet, 1);
        EXPECT_EQ(b.beforeRefresh, c.walks);
        const auto sets = s_sim->Sets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0], std::vector<std::string>{c.isTable ? "1.3.6.1.4.1.32473.12.5.9.1.18.3.103.114.112|2|4"
                                                              : "1.3.6.1.4.1.32473.12.6.1.2.0|2|3"});
        // Removes the row made above, so each case starts from the same table.
        if (c.isTable) {
            // The walk after the SET left its last row in the var list.
            vrqtest::RequestOf(b).varList.Entry(0).value = "grp";
            vrqtest::RequestOf(b).varList.Entry(status).value = "destroy";
            b.Set(false, false);
        }
    }
}

// During a blocking wait, timers still fire, but a mouse click queued meanwhile is held back until
// the wait ends.
TEST(BlockingWait, HoldsBackUserInputUntilTheWaitEnds)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setGeometry(10, 10, 80, 30);
    window.resize(200, 100);
    window.show();
    vrqtest::ProcessPendingEvents(50);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // A blocking GET to a port nobody answers on; meanwhile a timer queues a
    // click the way the window system does.
    RecordingBinding b(&window);
    vrqtest::RequestOf(b).varList.Assign(
        MakeList({Def("1.3.6.1.4.1.32473.12.1.1.1", VnType::Integer, VnFlag::Read)}, VnKind::SVT_SV, 0));
    PointAt(b, vrqtest::FreeUdpPort(), 30, 0);
    b.SetAsync(false);
    bool timerRan = false;
    // The timer fires during the blocking wait and queues a press and a release over the button,
    // the way the window system delivers them.
    QTimer::singleShot(50, [&] {
        timerRan = true;
        const QPointF local(40, 15);
        const QPointF global = button->mapToGlobal(local.toPoint());
        QWindow* handle = window.windowHandle();
        const QPointF inWindow = button->mapTo(&window, local.toPoint());
        QWindowSystemInterface::handleMouseEvent(handle, inWindow, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(handle, inWindow, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
    });
    // Nobody answers on this port, so the blocking Refresh times out and throws.
    EXPECT_THROW(b.Refresh(), VnException);
    EXPECT_TRUE(timerRan);  // timers run during the wait
    EXPECT_EQ(clicks, 0);   // the click did not
    // Once the wait is over, the held-back click reaches the button.
    vrqtest::ProcessPendingEvents(50);
    EXPECT_EQ(clicks, 1);  // and is delivered afterwards
}

}  // namespace

TEST_F(RequestBindingTest, SendCarriesOutItsPlanAndPutsTheFlagsBack)
{
    // The spanning-tree group as the switch holds it, written back unchanged
    // (the controls are not read): what goes out is what the plan leaves in.
    const VnSNMPVarList group(VnMib::StpBridgeSettings, VnKind::SVT_SV, 0);
    // Every index of the group, 0 up to Count-1, so the third case leaves out all entries.
    std::vector<int> everything(static_cast<size_t>(group.Count()));
    for (int i = 0; i < group.Count(); ++i) everything[static_cast<size_t>(i)] = i;
    struct Case {
        const char* name;
        std::vector<int> leaveOut;
        bool reachable;
        VnAfterSend after;
        VnSendOutcome outcome;
        int refreshes;  // reads after the SET
    };
    const Case cases[] = {
        {"one entry left out", {1}, true, VnAfterSend::Nothing, VnSendOutcome::Done, 0},
        {"read again after", {1, 2}, true, VnAfterSend::Refresh, VnSendOutcome::Done, 1},
        {"everything left out", everything, true, VnAfterSend::Refresh, VnSendOutcome::NothingToSend, 0},
        {"nobody answers", {1}, false, VnAfterSend::Refresh, VnSendOutcome::Failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBinding b(&owner);
        b.AssignVarList(group);
        PointAt(b, s_sim->sim.Port());
        b.SetAsync(false);
        // The group is read first, so the values sent are the switch's own.
        b.Refresh();
        ASSERT_EQ(b.LastOutcome(), VnOutcome::Done);
        if (!c.reachable) {
            PointAt(b, vrqtest::FreeUdpPort(), 20, 0);
            b.SetReadBackPolicy({1, 0});
        }
        // Snapshot of every flag word, compared after Send whatever its outcome.
        std::vector<int32_t> flagsBefore;
        for (int i = 0; i < b.VarList().Count(); ++i) flagsBefore.push_back(b.VarList().Entry(i).flags);
        std::vector<std::string> expected;
        // Expected varbinds: each settable entry not left out, in var list order, with the scalar
        // suffix ".0".
        for (int i = 0; i < b.VarList().Count(); ++i) {
            const bool left = std::find(c.leaveOut.begin(), c.leaveOut.end(), i) != c.leaveOut.end();
            if (!left && b.VarList().IsSettable(i)) expected.push_back(b.VarList().Entry(i).oid + ".0");
        }
        s_sim->ClearSets();
        const int refreshesBefore = b.beforeRefresh;

        VnSendPlan plan;
        plan.leaveOut = c.leaveOut;
        plan.collect = false;
        plan.after = c.after;
        const VnSendResult sent = b.Send(plan);

        EXPECT_EQ(sent.outcome, c.outcome);
        // An error text is present exactly when the send failed.
        EXPECT_EQ(sent.error.empty(), c.outcome != VnSendOutcome::Failed);
        EXPECT_EQ(b.beforeRefresh - refreshesBefore, c.refreshes);
        // Whatever became of the send, every flag word is as it was.
        for (int i = 0; i < b.VarList().Count(); ++i)
            EXPECT_EQ(b.VarList().Entry(i).flags, flagsBefore[size_t(i)]) << i;
        const auto sets = s_sim->Sets();
        // When nothing is sent or nobody answers, the simulator receives no SET.
        if (c.outcome != VnSendOutcome::Done) {
            EXPECT_TRUE(sets.empty());
            continue;
        }
        ASSERT_EQ(sets.size(), 1u);
        std::vector<std::string> oids;
        // Each recorded varbind is text that begins with its oid up to the first '|'.
        for (const std::string& varbind : sets[0]) oids.push_back(varbind.substr(0, varbind.find('|')));
        EXPECT_EQ(oids, expected);
        // A non-empty expected list keeps the comparison above from passing on two empty lists.
        EXPECT_FALSE(expected.empty());
    }
}
