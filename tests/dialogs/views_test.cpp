// The equipment summary and the traffic segmentation table against the
// switch simulator: captions, design texts, what they show, the SET of a
// forward map (checked in the simulator's SET log), Set refused without a
// selected port row, the port display, and closing a view while its read is
// still on the way.

#include "GuiTestSupport.h"
#include "LoggingSimulator.h"
#include "MibTables.h"
#include "SessionAt.h"
#include "TEquipmentBasicInfoForm.h"
#include "TTrafficSegmentationForm.h"
#include "VnControls.h"
#include "VnSNMPRequest.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using vrqtest::LoggingSimulator;
using vrqtest::SessionAt;

namespace {

// Column OID of the forward map. The test expects the SET's varbind OID to be this value followed
// by "." and the selected port, so port 5 gives a log line starting with this OID plus ".5|".
constexpr char kForwardOid[] = "1.3.6.1.4.1.32473.11.64.1.2.13.1.1.2";
// Upper bound in milliseconds for each RunEventsUntil wait, so a read that never settles fails the
// test instead of hanging it.
constexpr int kWaitMs = 10000;

// The octets of a logged "OID|type|value" varbind (hex or printable form).
std::string LoggedOctets(const std::string& varbind)
{
    // The hex form "|4x|" is tried first. The printable form "|4|" yields the text after its three
    // marker characters. A varbind with neither marker yields an empty string, which BitSet reads
    // as all bits clear.
    const size_t hex = varbind.find("|4x|");
    if (hex == std::string::npos) {
        const size_t text = varbind.find("|4|");
        return text == std::string::npos ? std::string() : varbind.substr(text + 3);
    }
    std::string octets;
    const std::string digits = varbind.substr(hex + 4);
    // Takes the digits two at a time, so "c300" becomes the octets 0xC3, 0x00. The i + 1 bound
    // drops an odd trailing digit, and std::stoi throws on a pair that is not hex.
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        octets.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return octets;
}

// Bit 0 is the most significant bit of the first octet. Bit 9, for example, is byte 1 under mask
// 0x80 >> 1 = 0x40. A bit past the last octet counts as clear.
bool BitSet(const std::string& octets, int bit)
{
    const size_t byte = static_cast<size_t>(bit / 8);
    return byte < octets.size() && (static_cast<unsigned char>(octets[byte]) & (0x80 >> (bit % 8))) != 0;
}

class ViewsTest : public ::testing::Test {
protected:
    // One simulator serves the whole suite. A failed start is only recorded here and then reported
    // by every test's SetUp together with the simulator's output.
    static void SetUpTestSuite()
    {
        vrqtest::EnsureGuiApplication();
        s_sim = new LoggingSimulator;
        s_started = s_sim->StartWithSeed({});
    }
    static void TearDownTestSuite()
    {
        // Runs after the last test of the suite, so no view may still be using the simulator.
        delete s_sim;
        s_sim = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_started) << s_sim->sim.Output();
        // Empties the SET log so each test sees only the SETs it caused itself.
        s_sim->ClearSets();
    }

    // A null binding counts as busy, so the waits that use this keep going instead of passing.
    static bool Idle(VnSNMPRequest2Controls* binding) { return binding && !binding->IsBusy(); }

    static LoggingSimulator* s_sim;
    static bool s_started;
    vrqtest::MessageRecorder boxes;
};

LoggingSimulator* ViewsTest::s_sim = nullptr;
bool ViewsTest::s_started = false;

// ---- equipment ----

TEST_F(ViewsTest, EquipmentViewShowsTheDesignTextUntilTheDevicesValuesArrive)
{
    // Built before the form so the form's read, which starts at construction, goes to the
    // simulator's port.
    SessionAt session(s_sim->sim.Port());
    TEquipmentBasicInfoForm form(nullptr, QStringLiteral("127.0.0.1"));
    // These checks run before any event is processed, so they see the form's design texts and
    // read-only flags, not device values.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Equipment Basic Information :127.0.0.1"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Redundant Power and Stacking"));
    EXPECT_FALSE(form.Edit1->isReadOnly());
    for (VnEdit* e : {form.Edit2, form.Edit3, form.Edit4}) EXPECT_TRUE(e->isReadOnly());
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return Idle(form.Binding()); }, kWaitMs));

    // What the device holds, read on its own.
    VnSNMPRequest direct;
    // An independent read of the same group for comparison. Entries 1, 2 and 3 land in Edit4,
    // Edit2 and Edit3, in that order, not in edit order.
    direct.varList.Assign(VnSNMPVarList(VnMib::EquipmentBasicInformation, VnKind::SVT_SV, 0));
    direct.Fetch(true);
    const VnSNMPVarList& values = direct.varList;
    EXPECT_EQ(form.Edit4->text().toStdString(), values.Entry(1).value);  // stacking version
    EXPECT_EQ(form.Edit2->text().toStdString(), values.Entry(2).value);  // max supported units
    EXPECT_EQ(form.Edit3->text().toStdString(), values.Entry(3).value);  // number of units
    EXPECT_FALSE(form.Edit3->text().isEmpty());
    EXPECT_NE(form.Edit1->text(), QStringLiteral("Redundant Power and Stacking"));
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith(QStringLiteral("Get: (VnSNMP++) Ok!. Receive at ")))
        << form.Memo1->toPlainText().toStdString();
}

TEST_F(ViewsTest, EquipmentViewThatGetsNoAnswerKeepsItsTextsAndSaysWhy)
{
    // No one listens on a free UDP port, so the form's read never gets an answer.
    SessionAt session(vrqtest::FreeUdpPort(), 20);
    TEquipmentBasicInfoForm form(nullptr, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return Idle(form.Binding()); }, kWaitMs));
    // On failure the design text stays, the count stays empty, and the memo reports the Get
    // without "Ok!".
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Redundant Power and Stacking"));
    EXPECT_TRUE(form.Edit3->text().isEmpty());
    const QString memo = form.Memo1->toPlainText();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("Get: "))) << memo.toStdString();
    EXPECT_FALSE(memo.contains(QStringLiteral("Ok!"))) << memo.toStdString();
}

// ---- traffic segmentation ----

class TrafficSegmentationTest : public ViewsTest {
protected:
    void OpenAndWalk()
    {
        // The form starts its walk in its constructor, so waiting for the binding to go idle waits
        // for that walk.
        form = std::make_unique<TTrafficSegmentationForm>(nullptr, QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return Idle(form->Binding()); }, kWaitMs));
        // One row per port of the single 26-port unit.
        ASSERT_EQ(form->LV_TrafficForward->RowCount(), 26);
    }
    // The list row of a port, by its port cell.
    int RowOf(int port) const
    {
        // Matches on the port cell's text rather than the row index, so row order does not matter.
        // Returns -1 when no row has that port.
        for (int r = 0; r < form->LV_TrafficForward->RowCount(); ++r)
            if (form->LV_TrafficForward->Cell(r, 0) == QString::number(port)) return r;
        return -1;
    }
    bool SetAllowed() const
    {
        // The local name shadows the member recorder. Set counts as allowed only if every box is
        // enabled, and the EXPECT checks that the button agrees with the boxes.
        bool boxes = true;
        for (VnCheckBox* box : form->CheckBoxes) boxes = boxes && box->isEnabled();
        EXPECT_EQ(boxes, form->BT_Set->isEnabled());
        return form->BT_Set->isEnabled();
    }

    // Declared before form, so it is destroyed after the form and the session outlives the form's
    // last request.
    SessionAt session{s_sim->sim.Port()};
    std::unique_ptr<TTrafficSegmentationForm> form;
};

TEST_F(TrafficSegmentationTest, WindowIsLaidOutForOneUnitOf26Ports)
{
    OpenAndWalk();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Traffic Segmentation Table:127.0.0.1"));
    // One bit per port, 0 to 25, so port p maps to bit p - 1.
    EXPECT_EQ(TTrafficSegmentationForm::ForwardBitList(),
              "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25");
    ASSERT_EQ(form->CheckBoxes.size(), 26u);
    // Boxes are laid out in pairs: even indices (odd ports) at top 24, odd indices at top 60, with
    // a step of 28 from x 16. Box 5 (i = 4), for example, sits at left 72, top 24.
    for (int i = 0; i < 26; ++i) {
        const QRect g = form->CheckBoxes[static_cast<size_t>(i)]->geometry();
        EXPECT_EQ(g.left(), 16 + 28 * (i / 2)) << "box " << i + 1;
        EXPECT_EQ(g.top(), i % 2 == 0 ? 24 : 60) << "box " << i + 1;
    }
    EXPECT_TRUE(form->PageControl1->isTabVisible(0));
    for (int t = 1; t < 8; ++t) EXPECT_FALSE(form->PageControl1->isTabVisible(t)) << "Unit" << t + 1;
    EXPECT_TRUE(form->Combo_Unit->isHidden());
    EXPECT_TRUE(form->Label_Unit->isHidden());
    EXPECT_FALSE(form->Combo_Port->isEnabled());
    EXPECT_EQ(form->Combo_Port->x(), 37);
    EXPECT_EQ(form->Label_Port->x(), 8);
}

TEST_F(TrafficSegmentationTest, SetSendsExactlyTheTickedPortsOfTheSelectedRow)
{
    OpenAndWalk();
    const int port = 5;
    form->LV_TrafficForward->SelectRow(RowOf(port));
    ASSERT_TRUE(SetAllowed());
    EXPECT_EQ(form->ST_Port->text(), QString::number(port));
    const std::set<int> ticked = {1, 2, 7, 8, 13, 24, 26};
    // Unticks every other box too, so the SET must carry the clear bits as well as the set ones.
    for (int p = 1; p <= 26; ++p) form->CheckBoxes[static_cast<size_t>(p - 1)]->setChecked(ticked.count(p) > 0);
    ASSERT_TRUE(form->BT_SetClick());
    // Waits both for idle and for a logged SET, so an idle state seen before the SET is logged
    // does not end the wait.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return Idle(form->Binding()) && !s_sim->Sets().empty(); }, kWaitMs));

    const auto sets = s_sim->Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    const std::string prefix = std::string(kForwardOid) + "." + std::to_string(port) + "|";
    // rfind with position 0 is a starts-with test: the OID must be the forward column with the
    // selected port as its instance.
    ASSERT_EQ(sets[0][0].rfind(prefix, 0), 0u) << sets[0][0];
    const std::string octets = LoggedOctets(sets[0][0]);
    // 26 port bits need four octets.
    ASSERT_GE(octets.size(), 4u) << sets[0][0];
    // With ticks {1,2,7,8} the first octet must be 0xC3: bits 0, 1, 6 and 7, that is 0x80 | 0x40 |
    // 0x02 | 0x01.
    for (int p = 1; p <= 26; ++p) EXPECT_EQ(BitSet(octets, p - 1), ticked.count(p) > 0) << "port " << p;
    // The walk after the SET selects the same port's row again: the port
    // beside the boxes and the boxes are that row's, as the device holds it.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return Idle(form->Binding()); }, kWaitMs));
    EXPECT_TRUE(SetAllowed());
    ASSERT_GE(form->LV_TrafficForward->SelectedRow(), 0);
    EXPECT_EQ(form->ST_Port->text(), QString::number(port));
    EXPECT_EQ(form->Combo_Port->currentText(), QString::number(port));
    for (int p = 1; p <= 26; ++p)
        EXPECT_EQ(form->CheckBoxes[static_cast<size_t>(p - 1)]->isChecked(), ticked.count(p) > 0) << "port " << p;

    // A walk with no row selected leaves no port's list in the boxes.
    form->LV_TrafficForward->ClearSelection();
    // The click handler is called directly, without a mouse event, to run its no-selection path.
    form->LV_TrafficForwardClick();
    for (VnCheckBox* box : form->CheckBoxes) EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(SetAllowed());
}

TEST_F(TrafficSegmentationTest, SetIsRefusedWithoutASelectedRow)
{
    OpenAndWalk();
    // A fresh walk selects no row, so both the button and the click must refuse.
    EXPECT_FALSE(SetAllowed());
    EXPECT_FALSE(form->BT_SetClick());  // before any selection

    form->LV_TrafficForward->SelectRow(RowOf(9));
    EXPECT_TRUE(SetAllowed());
    // A click on empty space drops the selection.
    QWidget* viewport = form->LV_TrafficForward->viewport();
    // The form is sized and shown so the viewport has real geometry. The point near its right edge
    // is asserted to hit no item before it is clicked.
    form->resize(500, 384);
    form->show();
    vrqtest::ProcessPendingEvents();
    const QPoint empty(viewport->width() - 2, 5);
    ASSERT_FALSE(form->LV_TrafficForward->indexAt(empty).isValid());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
    EXPECT_FALSE(SetAllowed());
    // Dropping the selection also resets the port, unit and tab displays to their first entries.
    EXPECT_EQ(form->Combo_Port->currentIndex(), 0);
    EXPECT_EQ(form->Combo_Unit->currentIndex(), 0);
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(form->BT_SetClick());
    // Lets any queued request go out before the log is checked for no SETs.
    vrqtest::ProcessPendingEvents();
    EXPECT_TRUE(s_sim->Sets().empty());
}

TEST_F(TrafficSegmentationTest, SelectedRowSetsThePortDisplay)
{
    OpenAndWalk();
    for (int port : {1, 25, 26}) {
        form->LV_TrafficForward->SelectRow(RowOf(port));
        // The port combo's index is port - 1, checked at the first, second-last and last ports.
        EXPECT_EQ(form->Combo_Port->currentIndex(), port - 1) << "port " << port;
        EXPECT_EQ(form->Combo_Port->currentText(), QString::number(port));
        EXPECT_EQ(form->Combo_Unit->currentIndex(), 0);
    }
}

TEST_F(TrafficSegmentationTest, RefreshWhileAWalkRunsIsIgnored)
{
    form = std::make_unique<TTrafficSegmentationForm>(nullptr, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(form->Binding()->IsBusy());
    // Called while the constructor's walk is still busy. The list must end with 26 rows, not a
    // doubled or broken list.
    form->BT_GetClick();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return Idle(form->Binding()); }, kWaitMs));
    EXPECT_EQ(form->LV_TrafficForward->RowCount(), 26);
}

// ---- closing while a read is on the way ----

TEST(ViewClose, ClosingAViewDuringADelayedReadWaitsForItAndDropsIt)
{
    vrqtest::EnsureGuiApplication();
    vrqtest::MessageRecorder boxes;
    LoggingSimulator slow;
    // A simulator of its own whose "--delay" run makes each read still be on the way when the
    // views are closed.
    ASSERT_TRUE(slow.StartWithSeed({}, {"--delay", "300"})) << slow.sim.Output();
    SessionAt session(slow.sim.Port());
    struct Case {
        const char* name;
        std::function<QDialog*()> open;
        std::function<VnSNMPRequest2Edits*(QDialog*)> binding;
    };
    // The static_casts match because each case's binding lambda receives the dialog created by its
    // own open lambda.
    const Case cases[] = {
        {"equipment", [] { return new TEquipmentBasicInfoForm(nullptr, QStringLiteral("127.0.0.1")); },
         [](QDialog* d) { return static_cast<TEquipmentBasicInfoForm*>(d)->Binding(); }},
        {"traffic segmentation", [] { return new TTrafficSegmentationForm(nullptr, QStringLiteral("127.0.0.1")); },
         [](QDialog* d) { return static_cast<TTrafficSegmentationForm*>(d)->Binding(); }},
    };
    for (const Case& c : cases) {
        // Closed, then destroyed.
        QDialog* view = c.open();
        VnSNMPRequest2Edits* binding = c.binding(view);
        ASSERT_NE(binding, nullptr) << c.name;
        ASSERT_TRUE(binding->IsBusy()) << c.name;
        // After reject() the binding must be neither busy nor enabled, before the view is deleted.
        view->reject();
        EXPECT_FALSE(binding->IsBusy()) << c.name;
        EXPECT_FALSE(binding->IsEnabled()) << c.name;
        delete view;
        // Destroyed at once, the read still on the way.
        delete c.open();
        // Late answers, if any, find nobody.
        vrqtest::ProcessPendingEvents(700);
    }
    // Neither closing path may raise a message box.
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
