// The summer-time dialog: the checks made before anything is sent, the rows
// each mode shows, and the octets of the start and end values as the
// simulator committed them, mode first in a SET of its own.

#include "BindingAccess.h"
#include "DialogTestUtil.h"
#include "GuiTestSupport.h"
#include "MibTables.h"
#include "SummerTimeCheck.h"
#include "TCtrlBtnPanel.h"
#include "TEditsPanel.h"
#include "TSNMPPanel.h"
#include "TSummerTimeForm.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QPushButton>

#include <set>

#include <gtest/gtest.h>

using namespace dialogtest;
namespace Row = TSummerTimeRow;

namespace {

// ---- the checks, without a window ------------------------------------------------

SummerTimeRowInput Repeating(QStringList parts)
{
    // Builds a repeating start row as the check sees it: the label that heads its range messages,
    // the flag true, the Repeating layout and the parts in screen order (month, which week,
    // weekday, hour, minute).
    return {QStringLiteral("Repeat Summer Time Start"), true, SummerRuleLayout::Repeating, std::move(parts)};
}

SummerTimeRowInput Annual(QStringList parts)
{
    // An annual end row. Its parts are day, month, hour and minute.
    return {QStringLiteral("Annual Summer Time End"), true, SummerRuleLayout::Annual, std::move(parts)};
}

SummerTimeRowInput Plain(QString text)
{
    // The offset row, with the flag false and its one text. In the cases below that text is only
    // held to being non-empty.
    return {QStringLiteral("Summer Time Offset"), false, SummerRuleLayout::Repeating, {std::move(text)}};
}

TEST(SummerTimeCheck, EmptyFieldsAndRanges)
{
    // Every empty-field case shares this warning. Range errors instead name the row's label and
    // carry the caption "Error".
    const QString empty = "Some items are empty!";
    struct Case {
        const char* name;
        std::vector<SummerTimeRowInput> rows;
        QString message;  // empty: both steps go out
        QString caption;
    };
    // Ranges are hour 0 to 23, minute 0 to 59 and day 1 to 31. An empty part in a later row is
    // reported ahead of a range error in an earlier one. A lone "-" is not treated as empty but
    // fails the minute range. Hour 300 is refused by range rather than passed on to wrap in its
    // octet.
    const Case cases[] = {
        {"nothing ticked", {}, "", ""},
        {"a full repeating rule", {Plain("60"), Repeating({"Mar", "last", "Sun", "2", "0"})}, "", ""},
        {"repeating at the upper bounds", {Repeating({"Dec", "4th", "Sat", "23", "59"})}, "", ""},
        {"annual at the bounds", {Annual({"1", "Jan", "0", "0"}), Annual({"31", "Dec", "23", "59"})}, "", ""},
        {"empty offset", {Plain("")}, empty, "Warning"},
        {"empty minute", {Repeating({"Mar", "last", "Sun", "2", ""})}, empty, "Warning"},
        {"no month chosen", {Repeating({"", "last", "Sun", "2", "0"})}, empty, "Warning"},
        {"empty day", {Annual({"", "Oct", "3", "0"})}, empty, "Warning"},
        {"an empty row wins over a range", {Repeating({"Mar", "last", "Sun", "24", "0"}), Plain("")}, empty, "Warning"},
        {"hour 24",
         {Repeating({"Mar", "last", "Sun", "24", "0"})},
         "Repeat Summer Time Start: the hour must be from 0 to 23!",
         "Error"},
        {"hour 300 would wrap",
         {Annual({"31", "Oct", "300", "0"})},
         "Annual Summer Time End: the hour must be from 0 to 23!",
         "Error"},
        {"negative hour",
         {Repeating({"Mar", "last", "Sun", "-1", "0"})},
         "Repeat Summer Time Start: the hour must be from 0 to 23!",
         "Error"},
        {"minute 60",
         {Repeating({"Mar", "last", "Sun", "2", "60"})},
         "Repeat Summer Time Start: the minute must be from 0 to 59!",
         "Error"},
        {"minus sign alone",
         {Annual({"31", "Oct", "3", "-"})},
         "Annual Summer Time End: the minute must be from 0 to 59!",
         "Error"},
        {"day 0", {Annual({"0", "Oct", "3", "0"})}, "Annual Summer Time End: the day must be from 1 to 31!", "Error"},
        {"day 32", {Annual({"32", "Oct", "3", "0"})}, "Annual Summer Time End: the day must be from 1 to 31!", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SummerTimeVerdict verdict = CheckSummerTimeInput(c.rows);
        EXPECT_EQ(verdict.message, c.message);
        EXPECT_EQ(verdict.caption, c.caption);
        // Sends() is true exactly when there is no message, in every case here.
        EXPECT_EQ(verdict.Sends(), c.message.isEmpty());
    }
}

// ---- the dialog against the simulator --------------------------------------------

const std::string kGroup = "1.3.6.1.4.1.32473.12.10.12.";

// A committed octet string as lower-case hex, whichever form the log used
// ("|4|" for printable octets, "|4x|" with hex digits for the rest).
std::string OctetsOf(const std::string& varbind)
{
    const size_t first = varbind.find('|');
    const size_t second = varbind.find('|', first + 1);
    // The type is the text between the first two bars.
    const std::string type = varbind.substr(first + 1, second - first - 1);
    const std::string value = varbind.substr(second + 1);
    // The "4x" form already carries hex digits, so they are returned unchanged.
    if (type == "4x") return value;
    // Any type other than "4" or "4x" records a failure, but the value is still converted.
    EXPECT_EQ(type, "4") << varbind;
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two lower-case hex digits, high nibble first. For example, the character
    // '0' (0x30) becomes "30".
    for (unsigned char c : value) hex += {digits[c >> 4], digits[c & 15]};
    return hex;
}

std::string OidOf(const std::string& varbind)
{
    return varbind.substr(0, varbind.find('|'));
}

class SummerTimeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a simulator of its own, and a failed start reports the simulator's
        // output.
        ASSERT_TRUE(sim.Start()) << sim.sim.Output();
        PointSessionAt(sim.sim.Port());
        // Every test starts from a device that keeps its repeating rule.
        SetDeviceMode("repeating");
    }

    std::unique_ptr<TSummerTimeForm> Open()
    {
        auto form = std::make_unique<TSummerTimeForm>(&mainWindow, "127.0.0.1");
        // Cleared after construction, so the log holds only SETs made once the dialog exists.
        sim.ClearSets();
        return form;
    }

    // Puts the device's status to a mode, as another manager would.
    void SetDeviceMode(const char* mode)
    {
        // A binding with no parent window, given the summer-time variable alone.
        VnSNMPRequest2Edits binding(nullptr);
        vrqtest::RequestOf(binding).varList.Assign(VnSNMPVarList(VnMib::SummerTime, VnKind::SVT_SV, 0));
        // Runs synchronously, so the device holds the mode when the call returns. The SET is then
        // cleared from the log.
        binding.SetAsync(false);
        const std::vector<std::string> values{mode};
        binding.Set(false, false, "0", &values);
        sim.ClearSets();
    }

    // Picks an item as the user does, so the box's own handler runs.
    static void Pick(VnComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        // A missing item fails the test but returns only from Pick.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // here to run the dialog's handler.
        emit box->activated(index);
    }

    // Fills a rule row's parts in screen order: drop-down lists by label,
    // edit boxes by text.
    static void Fill(TSummerTimeForm& form, int row, const QStringList& parts)
    {
        const TCtrlsList& controls = form.RowControls(row);
        // controls[0] is the row's container and the parts follow it, so a five-part row holds six
        // controls.
        ASSERT_EQ(controls.size(), size_t(parts.size()) + 1);
        for (int i = 0; i < parts.size(); ++i) {
            QWidget* part = controls[size_t(i) + 1];
            // A text not in the list gives findText −1 and leaves no item chosen, unless the list
            // holds such an item. That is how cases leave a month or weekday unchosen. These
            // writes emit no activated signal.
            if (auto* box = qobject_cast<VnComboBox*>(part))
                box->setCurrentIndex(box->findText(parts[i]));
            else
                qobject_cast<VnEdit*>(part)->setText(parts[i]);
        }
    }

    // Reads a row back in the same order and form that Fill writes, so the two compare directly.
    static QStringList Shown(const TSummerTimeForm& form, int row)
    {
        QStringList texts;
        const TCtrlsList& controls = form.RowControls(row);
        for (size_t i = 1; i < controls.size(); ++i) {
            if (auto* box = qobject_cast<VnComboBox*>(controls[i]))
                texts << box->currentText();
            else
                texts << qobject_cast<VnEdit*>(controls[i])->text();
        }
        return texts;
    }

    static void Tick(TSummerTimeForm& form, std::initializer_list<int> rows)
    {
        // Every tick is cleared first, so only the listed rows end up ticked.
        form.Edits()->ClearChecks();
        for (int row : rows) form.Edits()->Row(row).tick->setChecked(true);
    }

    static bool RowShown(const TSummerTimeForm& form, int row)
    {
        // A row counts as shown only when it is not marked hidden and its container is visible
        // within the edits panel.
        return !form.Edits()->Row(row).hidden && form.RowControls(row).front()->isVisibleTo(form.Edits());
    }

    LoggingSimulator sim;
    QWidget mainWindow;
    vrqtest::MessageRecorder boxes;
};

TEST_F(SummerTimeDialogTest, OpensWithTheDeviceRuleInItsRows)
{
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Daylight Saving Time/Summer Time : 127.0.0.1");
    EXPECT_EQ(form->StatusBox()->currentText(), "repeating");
    EXPECT_EQ(form->Edits()->Row(Row::Status).label->text(), "Summer Time Status");
    // The device keeps the last Sunday of March 02:00 to the last Sunday of
    // October 03:00.
    EXPECT_EQ(Shown(*form, Row::RepeatStart), (QStringList{"Mar", "last", "Sun", "2", "0"}));
    EXPECT_EQ(Shown(*form, Row::RepeatEnd), (QStringList{"Oct", "last", "Sun", "3", "0"}));
    EXPECT_TRUE(RowShown(*form, Row::RepeatStart));
    EXPECT_TRUE(RowShown(*form, Row::RepeatEnd));
    EXPECT_FALSE(RowShown(*form, Row::AnnualStart));
    EXPECT_FALSE(RowShown(*form, Row::AnnualEnd));
    // The annual pair was not read.
    EXPECT_EQ(Shown(*form, Row::AnnualEnd), (QStringList{"", "", "", ""}));
    // Every part sits inside its row, left to right.
    for (int row : {Row::RepeatStart, Row::AnnualStart}) {
        const TCtrlsList& controls = form->RowControls(row);
        // Each rule row's container has the fixed editor width.
        EXPECT_EQ(controls.front()->width(), TSummerTimeForm::kEditorWidth);
        for (size_t i = 1; i < controls.size(); ++i) {
            // A part's geometry is relative to its parent. Comparing it with the container's own
            // rect(), whose origin is 0,0, checks that the part lies inside the container.
            EXPECT_TRUE(controls.front()->rect().contains(controls[i]->geometry())) << row << " part " << i;
            if (i > 1) {
                EXPECT_GT(controls[i]->x(), controls[i - 1]->x());
            }
        }
    }
    const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR");
    // A screenshot is saved only when VRQ_RENDER_DIR is set.
    if (!dir.isEmpty()) form->grab().save(QDir(dir).filePath("summer_time.png"));
}

TEST_F(SummerTimeDialogTest, AnnualDeviceShowsTheAnnualRowsAndUnticksTheOthers)
{
    auto form = Open();
    form->Edits()->CheckAll();
    ASSERT_TRUE(form->Edits()->Row(Row::RepeatStart).tick->isChecked());
    // The mode is changed on the device behind the open dialog, and the refresh button then
    // re-reads it.
    SetDeviceMode("annual");
    form->Page()->Buttons()->refreshButton->click();
    EXPECT_EQ(form->StatusBox()->currentText(), "annual");
    EXPECT_EQ(Shown(*form, Row::AnnualStart), (QStringList{"31", "Mar", "2", "0"}));
    EXPECT_EQ(Shown(*form, Row::AnnualEnd), (QStringList{"31", "Oct", "3", "0"}));
    for (int row : {Row::RepeatStart, Row::RepeatEnd}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(RowShown(*form, row));
        // Rows that the mode hides also lose their ticks, so they are not sent.
        EXPECT_FALSE(form->Edits()->Row(row).tick->isChecked());
    }
    for (int row : {Row::AnnualStart, Row::AnnualEnd}) EXPECT_TRUE(RowShown(*form, row)) << row;
    const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR");
    if (!dir.isEmpty()) form->grab().save(QDir(dir).filePath("summer_time_annual.png"));

    // A dialog opened on the annual device starts so too.
    auto second = Open();
    EXPECT_EQ(second->StatusBox()->currentText(), "annual");
    EXPECT_TRUE(RowShown(*second, Row::AnnualEnd));
    EXPECT_FALSE(RowShown(*second, Row::RepeatEnd));
}

TEST_F(SummerTimeDialogTest, StatusBoxChoosesTheRows)
{
    struct Case {
        const char* mode;
        bool repeating;
        bool annual;
    };
    const Case cases[] = {{"annual", false, true}, {"repeating", true, false}, {"disable", false, false}};
    auto form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Everything is ticked again for each case, so any unticking seen is the mode's doing.
        form->Edits()->CheckAll();
        Pick(form->StatusBox(), c.mode);
        for (int row : {Row::RepeatStart, Row::RepeatEnd, Row::AnnualStart, Row::AnnualEnd}) {
            // Relies on the row order: the repeating rows come no later than RepeatEnd, and the
            // annual rows come after it.
            const bool shown = row <= Row::RepeatEnd ? c.repeating : c.annual;
            EXPECT_EQ(RowShown(*form, row), shown) << row;
            if (!shown) {
                EXPECT_FALSE(form->Edits()->Row(row).tick->isChecked()) << row;
            }
        }
        // The offset row stays ticked in every mode.
        EXPECT_TRUE(form->Edits()->Row(Row::Offset).tick->isChecked());
    }
}

TEST_F(SummerTimeDialogTest, RepeatingRuleGoesOutAsSixOctetsAfterTheMode)
{
    struct Case {
        const char* name;
        QStringList start;
        QStringList end;
        std::string startOctets;
        std::string endOctets;
    };
    // Six octets: which week (last 00, 1st 01, 2nd 02), an octet that is 00 in every case here,
    // the weekday (Sun 01, Tues 03, Sat 07), then month, hour and minute. For example, Nov 2nd
    // Tues 23:59 gives 02 00 03 0b 17 3b, with 0x0b = 11, 0x17 = 23 and 0x3b = 59.
    const Case cases[] = {
        {"last Sunday of March to last Sunday of October",
         {"Mar", "last", "Sun", "2", "0"},
         {"Oct", "last", "Sun", "3", "0"},
         "000001030200",
         "0000010a0300"},
        {"second Tuesday of November 23:59 to first Saturday of April 00:30",
         {"Nov", "2nd", "Tues", "23", "59"},
         {"Apr", "1st", "Sat", "0", "30"},
         "0200030b173b",
         "01000704001e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a disabled device and switches it to repeating itself.
        SetDeviceMode("disable");
        auto form = Open();
        Pick(form->StatusBox(), "repeating");
        Fill(*form, Row::RepeatStart, c.start);
        Fill(*form, Row::RepeatEnd, c.end);
        Tick(*form, {Row::Status, Row::RepeatStart, Row::RepeatEnd});
        form->Page()->Buttons()->setCheckedButton->click();
        EXPECT_TRUE(boxes.Boxes().empty());
        const auto sets = sim.Sets();
        ASSERT_EQ(sets.size(), 2u) << form->StatusText().toStdString();
        // The first SET carries the mode alone, 1 for repeating. The second carries both rule
        // rows, start at 3.0 and end at 4.0.
        EXPECT_EQ(sets[0], (std::vector<std::string>{kGroup + "1.0|2|1"}));
        ASSERT_EQ(sets[1].size(), 2u);
        EXPECT_EQ(OidOf(sets[1][0]), kGroup + "3.0");
        EXPECT_EQ(OctetsOf(sets[1][0]), c.startOctets);
        EXPECT_EQ(OidOf(sets[1][1]), kGroup + "4.0");
        EXPECT_EQ(OctetsOf(sets[1][1]), c.endOctets);
        // Read back by a new dialog.
        auto again = Open();
        // A fresh dialog parses the committed octets back into the same parts.
        EXPECT_EQ(Shown(*again, Row::RepeatStart), c.start);
        EXPECT_EQ(Shown(*again, Row::RepeatEnd), c.end);
    }
}

TEST_F(SummerTimeDialogTest, AnnualRuleGoesOutAsFourOctetsAfterTheMode)
{
    struct Case {
        const char* name;
        int row;
        QStringList parts;
        std::string oid;
        std::string octets;
    };
    // Four octets: day, month, hour, minute. For example, 15 December 23:59 gives 0f 0c 17 3b. The
    // start goes to 5.0 and the end to 6.0.
    const Case cases[] = {
        {"end 31 October 03:00", Row::AnnualEnd, {"31", "Oct", "3", "0"}, kGroup + "6.0", "1f0a0300"},
        {"start 1 January 00:00", Row::AnnualStart, {"1", "Jan", "0", "0"}, kGroup + "5.0", "01010000"},
        {"start 15 December 23:59", Row::AnnualStart, {"15", "Dec", "23", "59"}, kGroup + "5.0", "0f0c173b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Open();
        Pick(form->StatusBox(), "annual");
        Fill(*form, c.row, c.parts);
        Tick(*form, {Row::Status, c.row});
        form->SetSummerTime();
        const auto sets = sim.Sets();
        ASSERT_EQ(sets.size(), 2u) << form->StatusText().toStdString();
        // The annual mode is sent alone as 2, ahead of the rule row.
        EXPECT_EQ(sets[0], (std::vector<std::string>{kGroup + "1.0|2|2"}));
        ASSERT_EQ(sets[1].size(), 1u);
        EXPECT_EQ(OidOf(sets[1][0]), c.oid);
        EXPECT_EQ(OctetsOf(sets[1][0]), c.octets);
        auto again = Open();
        EXPECT_EQ(Shown(*again, c.row), c.parts);
    }
}

TEST_F(SummerTimeDialogTest, DisableSendsOnlyTheTickedStatusAndOffset)
{
    struct Case {
        const char* name;
        std::initializer_list<int> ticked;
        std::vector<std::vector<std::string>> sets;
    };
    const std::string status = kGroup + "1.0|2|0";
    const std::string offset = kGroup + "2.0|2|30";
    // The disable mode, 0 at 1.0, and the offset, 30 at 2.0, each go in a SET of their own, and
    // only when ticked.
    const Case cases[] = {
        {"status and offset", {Row::Status, Row::Offset}, {{status}, {offset}}},
        {"status alone", {Row::Status}, {{status}}},
        {"offset alone", {Row::Offset}, {{offset}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Open();
        form->Edits()->CheckAll();  // the repeating rows too, until the mode changes
        Pick(form->StatusBox(), "disable");
        Pick(form->OffsetBox(), "30");
        Tick(*form, c.ticked);
        form->SetSummerTime();
        // The whole log must match. The repeating rows, unticked by the mode change, never appear
        // in it.
        EXPECT_EQ(sim.Sets(), c.sets) << form->StatusText().toStdString();
    }
}

TEST_F(SummerTimeDialogTest, RefusedInputSendsNothingAtAll)
{
    struct Case {
        const char* name;
        const char* mode;
        int row;
        QStringList parts;
        QString message;
        QString caption;
    };
    const QString empty = "Some items are empty!";
    const Case cases[] = {
        {"empty minute of the repeating end",
         "repeating",
         Row::RepeatEnd,
         {"Oct", "last", "Sun", "3", ""},
         empty,
         "Warning"},
        {"no weekday chosen", "repeating", Row::RepeatStart, {"Mar", "last", "", "2", "0"}, empty, "Warning"},
        {"empty day of the annual start", "annual", Row::AnnualStart, {"", "Mar", "2", "0"}, empty, "Warning"},
        {"hour 24",
         "repeating",
         Row::RepeatStart,
         {"Mar", "last", "Sun", "24", "0"},
         "Repeat Summer Time Start: the hour must be from 0 to 23!",
         "Error"},
        {"minute 60",
         "annual",
         Row::AnnualEnd,
         {"31", "Oct", "3", "60"},
         "Annual Summer Time End: the minute must be from 0 to 59!",
         "Error"},
        {"day 32",
         "annual",
         Row::AnnualEnd,
         {"32", "Oct", "3", "0"},
         "Annual Summer Time End: the day must be from 1 to 31!",
         "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message recorder is shared across cases, so it is emptied before each case.
        boxes.Clear();
        auto form = Open();
        Pick(form->StatusBox(), c.mode);
        Fill(*form, c.row, c.parts);
        Tick(*form, {Row::Status, Row::Offset, c.row});
        form->SetSummerTime();
        // Exactly one box reports the first failing check.
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
        // Not even the mode went out.
        EXPECT_TRUE(sim.Sets().empty());
        if (c.caption == "Warning") {
            // After an empty-part warning, the row's container text reads "".
            EXPECT_EQ(form->RowControls(c.row).front()->property("text").toString(), "");
        }
    }
}

TEST_F(SummerTimeDialogTest, UntickedRowsAreNeitherCheckedNorSent)
{
    auto form = Open();
    // The start row lacks its hour and minute but is left unticked.
    Fill(*form, Row::RepeatStart, {"Mar", "last", "Sun", "", ""});
    Pick(form->OffsetBox(), "60");
    Tick(*form, {Row::Status, Row::Offset, Row::RepeatEnd});
    form->SetSummerTime();
    EXPECT_TRUE(boxes.Boxes().empty());
    const auto sets = sim.Sets();
    ASSERT_EQ(sets.size(), 2u) << form->StatusText().toStdString();
    // Status is ticked and the device keeps its repeating mode, so 1 goes out first.
    EXPECT_EQ(sets[0], (std::vector<std::string>{kGroup + "1.0|2|1"}));
    ASSERT_EQ(sets[1].size(), 2u);
    // The offset 60 shares the second SET with the end row. The end row still holds the device's
    // values, last Sunday of October 03:00.
    EXPECT_EQ(sets[1][0], kGroup + "2.0|2|60");
    EXPECT_EQ(OidOf(sets[1][1]), kGroup + "4.0");
    EXPECT_EQ(OctetsOf(sets[1][1]), "0000010a0300");
    // The composite rows still read as filled or empty for the page.
    EXPECT_EQ(form->RowControls(Row::RepeatStart).front()->property("text").toString(), "");
    EXPECT_EQ(form->RowControls(Row::RepeatEnd).front()->property("text").toString(), "-");
}

TEST_F(SummerTimeDialogTest, ClosedDialogSendsNothing)
{
    auto form = Open();
    form->Edits()->CheckAll();
    form->close();
    // Closing drops the binding. Later set and refresh calls find none and send nothing.
    EXPECT_EQ(form->Binding(), nullptr);
    form->SetSummerTime();
    form->RefreshSummerTime();
    EXPECT_TRUE(sim.Sets().empty());
}

}  // namespace

namespace {

// Both SETs time out against a paused agent, which takes them once it goes
// on: the read-back covers the variables of both and finds the new values.
TEST_F(SummerTimeDialogTest, BothStepsTimedOutWhilePausedAreReadBackAsHeld)
{
    SetDeviceMode("disable");
    auto form = Open();
    // A short timeout lets both SETs time out while the agent is paused.
    vrqtest::RequestOf(*form->Binding()).timeout = 50;
    Pick(form->StatusBox(), "repeating");
    Fill(*form, Row::RepeatStart, {"Nov", "2nd", "Tues", "23", "59"});
    Fill(*form, Row::RepeatEnd, {"Apr", "1st", "Sat", "0", "30"});
    Tick(*form, {Row::Status, Row::RepeatStart, Row::RepeatEnd});
    sim.sim.Pause();
    form->Page()->Buttons()->setCheckedButton->click();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(form->StatusText().contains("timed out")) << form->StatusText().toStdString();
    // The timeout starts a read-back instead of ending the exchange.
    EXPECT_TRUE(form->Binding()->ReadBackRunning());
    // Nothing is committed while the agent is paused.
    EXPECT_TRUE(sim.Sets().empty());
    sim.sim.Resume();
    // Waits for the read-back to end, for at most the binding's own bound plus 2000 ms.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !form->Binding()->ReadBackRunning(); },
                                        form->Binding()->ReadBackBoundMs() + 2000));
    // The mode first, then the rule (each perhaps twice: the retries queued too).
    const auto sets = sim.Sets();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets[0], (std::vector<std::string>{kGroup + "1.0|2|1"}));
    std::set<std::string> committed;
    for (const auto& set : sets)
        for (const std::string& vb : set)
            committed.insert(OidOf(vb) == kGroup + "1.0" ? vb : OidOf(vb) + "=" + OctetsOf(vb));
    EXPECT_EQ(committed,
              (std::set<std::string>{kGroup + "1.0|2|1", kGroup + "3.0=0200030b173b", kGroup + "4.0=01000704001e"}));
    EXPECT_EQ(form->Binding()->LastReadBack().outcome, VnReadBackOutcome::Applied);
    // The read-back finds all three variables, the mode and both rule rows, at their new values.
    EXPECT_EQ(form->Binding()->LastReadBack().applied.size(), 3u);
    EXPECT_TRUE(form->StatusText().contains("the switch holds the new values")) << form->StatusText().toStdString();
}

}  // namespace
