// Editor pages against the switch simulator: which buttons a page shows, the
// tick boxes and what Set Checked sends, the grid's layout rules, the misuse
// errors, and the port picker.

#include "BindingAccess.h"
#include "MibTables.h"
#include "PanelRules.h"
#include "PanelTestUtil.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TPortPicker.h"
#include "TSNMPPanel.h"
#include "VnControls.h"
#include "VnException.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ModalDriver.h"

#include <gtest/gtest.h>

namespace {

using paneltest::MakeBinding;
using paneltest::ShownControls;

// OID prefix of the port mirror group. Row n's variable is this prefix plus n + 1 and ".0", so
// TargetPort is "1.0" and MirrorState is "4.0".
const std::string kMirror = "1.3.6.1.4.1.32473.11.64.1.2.9.";

// Rows of the port mirror group.
enum MirrorRow { TargetPort = 0, Ingress = 1, Egress = 2, MirrorState = 3 };

// Each test builds one editor page against the simulator. Message boxes are recorded in `boxes`
// instead of being shown, so their texts and counts can be checked.
class EditorPageTest : public paneltest::SimulatorSuite {
protected:
    // An editor page hosted by `host`, its binding owned by the fixture.
    TSNMPEditorPanel* MakePage(const VnSNMPVarDef* table)
    {
        // A scalar binding on port `Port()`. The fixture owns it, and the page is parented to
        // `host`.
        binding = MakeBinding(&host, table, VnKind::SVT_SV, 0, Port());
        page = new TSNMPEditorPanel(&host, binding.get());
        page->FitHostForm(&host);
        return page;
    }
    TEditsPanel& Grid() { return *page->EditsPanel(); }
    // Switches the binding to synchronous, so the read has finished and filled the editors when
    // `RefreshClick` returns. The asynchronous mode is then restored.
    void RefreshBlocking()
    {
        binding->SetAsync(false);
        page->RefreshClick();
        binding->SetAsync(true);
    }
    // `Edit()` is null for a row shown as a drop-down list; callers that loop over every row test
    // for that.
    VnEdit* EditOf(int row) { return Grid().Row(row).Edit(); }
    // The OIDs of the varbinds of the one SET the agent committed.
    std::vector<std::string> OnlySetOids()
    {
        // Each committed SET is a list of varbind strings of the form "oid|type|value". This keeps
        // the text before the first '|'.
        const auto sets = s_sim->Sets();
        EXPECT_EQ(sets.size(), 1u);
        std::vector<std::string> oids;
        // After the size expectation fails, an empty list is returned rather than reading
        // `sets[0]`.
        if (sets.size() != 1) return oids;
        for (const std::string& vb : sets[0]) oids.push_back(vb.substr(0, vb.find('|')));
        return oids;
    }

    QWidget host;
    std::unique_ptr<VnSNMPRequest2Edits> binding;
    TSNMPEditorPanel* page = nullptr;
    vrqtest::MessageRecorder boxes;
};

TEST_F(EditorPageTest, ReadOnlyPageShowsOnlyRefreshAndClose)
{
    MakePage(VnMib::BasicInformation);
    EXPECT_EQ(ShownControls(*page->Buttons()), (std::vector<std::string>{"Refresh", "Close"}));
    for (int i = 0; i < Grid().RowCount(); ++i) {
        SCOPED_TRACE(i);
        const EditorRow& row = Grid().Row(i);
        EXPECT_EQ(row.kind, EditorRowKind::ReadOnlyChoice);  // read-only with options: an edit box showing the label
        EXPECT_FALSE(row.enabled);
        EXPECT_TRUE(row.tick->isHidden());
        EXPECT_TRUE(row.Edit()->isReadOnly());
        EXPECT_EQ(row.Edit()->focusPolicy(), Qt::NoFocus);
    }
    RefreshBlocking();
    // Labels of the options are shown, not their values.
    EXPECT_FALSE(EditOf(0)->text().isEmpty());
    // The first character is not a digit, so the row shows an option's label rather than its raw
    // value.
    EXPECT_FALSE(EditOf(0)->text().at(0).isDigit());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditorPageTest, OneWritableScalarGivesAPlainSetThatSendsIt)
{
    MakePage(VnMib::PortTrunkManagement);
    TCtrlBtnPanel& column = *page->Buttons();
    EXPECT_EQ(ShownControls(column), (std::vector<std::string>{"Refresh", "SetChecked", "Close"}));
    // With a single writable field, the button reads "Set" and is enabled without any tick; the
    // ticks stay hidden.
    EXPECT_EQ(column.setCheckedButton->text(), QStringLiteral("Set"));
    EXPECT_TRUE(column.setCheckedButton->isEnabled());
    for (int i = 0; i < Grid().RowCount(); ++i) EXPECT_TRUE(Grid().Row(i).tick->isHidden()) << i;

    RefreshBlocking();
    VnComboBox* algorithm = Grid().Row(2).Combo();
    ASSERT_NE(algorithm, nullptr);
    ASSERT_GE(algorithm->currentIndex(), 0);
    // Moves to the next option, wrapping around. For example, index 2 of 3 options becomes (2 + 1)
    // % 3 = 0.
    algorithm->setCurrentIndex((algorithm->currentIndex() + 1) % algorithm->count());
    // The expected sent value is the option value behind the new label, looked up from the
    // variable's own options.
    const std::string value =
        vrqtest::RequestOf(*binding).varList.Entry(2).options->LabelToValue(algorithm->currentText().toStdString());
    column.setCheckedButton->click();
    EXPECT_EQ(OnlySetOids(), (std::vector<std::string>{"1.3.6.1.4.1.32473.11.64.1.2.8.4.0"}));
    EXPECT_EQ(s_sim->Sets().at(0).at(0), "1.3.6.1.4.1.32473.11.64.1.2.8.4.0|2|" + value);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditorPageTest, SetCheckedIsEnabledExactlyWhileAShownBoxIsTicked)
{
    MakePage(VnMib::PortMirror);
    TCtrlBtnPanel& column = *page->Buttons();
    EXPECT_EQ(ShownControls(column),
              (std::vector<std::string>{"Refresh", "SetChecked", "CheckAll", "ClearChecks", "Close"}));
    EXPECT_EQ(column.setCheckedButton->text(), QStringLiteral("Set Checked"));
    // With ticks shown, the button starts disabled until a tick is set.
    EXPECT_FALSE(column.setCheckedButton->isEnabled());
    QCheckBox* tick = Grid().Row(TargetPort).tick;
    // A real mouse click, as the user makes it, toggles the tick on; a second click toggles it
    // off.
    QTest::mouseClick(tick, Qt::LeftButton);
    EXPECT_TRUE(tick->isChecked());
    EXPECT_TRUE(column.setCheckedButton->isEnabled());
    QTest::mouseClick(tick, Qt::LeftButton);
    EXPECT_FALSE(column.setCheckedButton->isEnabled());
    // Check All ticks every row and Clear Checks unticks them all. The button follows, enabled
    // only while some tick is set.
    column.checkAllButton->click();
    for (int i = 0; i < Grid().RowCount(); ++i) EXPECT_TRUE(Grid().Row(i).tick->isChecked()) << i;
    EXPECT_TRUE(column.setCheckedButton->isEnabled());
    column.clearChecksButton->click();
    for (int i = 0; i < Grid().RowCount(); ++i) EXPECT_FALSE(Grid().Row(i).tick->isChecked()) << i;
    EXPECT_FALSE(column.setCheckedButton->isEnabled());
}

// What the user changes in a field ticks its row (typing, choosing an
// item); a read or text set by the program ticks nothing; the user can
// untick the row again. Set Checked then sends the changed row alone.
TEST_F(EditorPageTest, AChangeTheUserMakesTicksItsRowAndAReadTicksNothing)
{
    MakePage(VnMib::PortMirror);
    RefreshBlocking();
    TCtrlBtnPanel& column = *page->Buttons();
    const auto ticked = [&] {
        std::vector<int> rows;
        for (int i = 0; i < Grid().RowCount(); ++i)
            if (Grid().Row(i).tick->isChecked()) rows.push_back(i);
        return rows;
    };
    EXPECT_EQ(ticked(), std::vector<int>{});
    EXPECT_FALSE(column.setCheckedButton->isEnabled());
    // The program's own texts tick nothing.
    Grid().SetEditorText(TargetPort, QStringLiteral("5"));
    RefreshBlocking();
    EXPECT_EQ(ticked(), std::vector<int>{});

    // Typing.
    VnEdit* target = EditOf(TargetPort);
    target->selectAll();
    // Typing into the field is a user change and ticks only that row.
    QTest::keyClicks(target, QStringLiteral("7"));
    EXPECT_EQ(ticked(), std::vector<int>{TargetPort});
    EXPECT_TRUE(column.setCheckedButton->isEnabled());
    // The user may untick it; the field keeps what was typed.
    QTest::mouseClick(Grid().Row(TargetPort).tick, Qt::LeftButton);
    EXPECT_EQ(ticked(), std::vector<int>{});
    EXPECT_FALSE(column.setCheckedButton->isEnabled());
    EXPECT_EQ(target->text(), QStringLiteral("7"));

    // Choosing an item of a drop-down list.
    VnComboBox* state = Grid().Row(MirrorState).Combo();
    ASSERT_NE(state, nullptr);
    const int before = state->currentIndex();
    // Up when an earlier item exists, otherwise Down, so the index is sure to change.
    QTest::keyClick(state, before > 0 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_NE(state->currentIndex(), before);
    EXPECT_EQ(ticked(), std::vector<int>{MirrorState});
    // A read after it ticks nothing more (and unticks nothing).
    RefreshBlocking();
    EXPECT_EQ(ticked(), std::vector<int>{MirrorState});

    // Typing again, then Set Checked sends exactly the changed rows.
    Grid().ClearChecks();
    target->selectAll();
    QTest::keyClicks(target, QStringLiteral("7"));
    page->Buttons()->setCheckedButton->click();
    EXPECT_EQ(OnlySetOids(), (std::vector<std::string>{kMirror + "1.0"}));
    ASSERT_EQ(s_sim->Sets().size(), 1u);
    // The sent varbind carries the typed 7.
    EXPECT_NE(s_sim->Sets().at(0).at(0).find("|2|7"), std::string::npos);
}

TEST_F(EditorPageTest, SetCheckedSendsTheTickedRowsOnlyAndPutsTheBindingBack)
{
    MakePage(VnMib::PortMirror);
    RefreshBlocking();
    // `setText` by the program ticks nothing, so the rows to send are ticked explicitly.
    EditOf(TargetPort)->setText(QStringLiteral("7"));
    Grid().Row(TargetPort).tick->setChecked(true);
    Grid().Row(MirrorState).tick->setChecked(true);
    page->Buttons()->setCheckedButton->click();
    // Only the two ticked rows are sent, in row order, with the target port first.
    EXPECT_EQ(OnlySetOids(), (std::vector<std::string>{kMirror + "1.0", kMirror + "4.0"}));
    EXPECT_NE(s_sim->Sets().at(0).at(0).find("|2|7"), std::string::npos);
    // The exclusions were for that one request; the mode is asynchronous again.
    for (int i = 0; i < vrqtest::RequestOf(*binding).varList.Count(); ++i)
        EXPECT_FALSE(vrqtest::RequestOf(*binding).varList.Entry(i).Has(VnFlag::Excluded)) << i;
    EXPECT_TRUE(binding->IsAsync());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditorPageTest, EmptyEditorStopsTheSetOnlyWhenTicked)
{
    const struct {
        const char* name;
        bool tickEmptyRow;
        bool sends;
    } cases[] = {
        {"the empty row ticked", true, false},
        {"the empty row unticked", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets and boxes are cleared for each case, because the simulator and the recorder outlive
        // the loop.
        s_sim->ClearSets();
        boxes.Clear();
        MakePage(VnMib::PortMirror);
        RefreshBlocking();
        // The target port field is emptied; whether it is ticked decides the case.
        EditOf(TargetPort)->setText(QString());
        Grid().Row(TargetPort).tick->setChecked(c.tickEmptyRow);
        Grid().Row(MirrorState).tick->setChecked(true);
        page->Buttons()->setCheckedButton->click();
        if (c.sends) {
            EXPECT_EQ(OnlySetOids(), (std::vector<std::string>{kMirror + "4.0"}));
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            EXPECT_TRUE(s_sim->Sets().empty());
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            // An empty ticked field stops the SET with a warning box and sends nothing.
            EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Some items are empty!"));
            EXPECT_EQ(boxes.Boxes()[0].caption, QStringLiteral("Warning"));
        }
        for (int i = 0; i < vrqtest::RequestOf(*binding).varList.Count(); ++i)
            EXPECT_FALSE(vrqtest::RequestOf(*binding).varList.Entry(i).Has(VnFlag::Excluded)) << i;
        EXPECT_TRUE(binding->IsAsync());
        // Each case removes its binding and page, so the next `MakePage` starts fresh.
        binding.reset();
        delete page;
    }
}

// What a person types goes out only when it is a value of the field's type
// as a whole (and within the range its label states); otherwise a box names
// the field and what it takes, nothing is sent, no status line claims
// success, and the editor keeps the text to be mended.
TEST_F(EditorPageTest, TypedTextsAreSentOnlyWhenTheyAreValuesOfTheirType)
{
    const std::string sntp = "1.3.6.1.4.1.32473.12.10.11.";
    const std::string aging = "1.3.6.1.2.1.17.4.2.0";
    struct Case {
        const VnSNMPVarDef* table;
        int row;
        const char* typed;
        std::string varbind;  // empty: refused
    };
    // Row 2 takes an address: a part over 255, too few parts and non-numeric text are refused, and
    // surrounding spaces are trimmed before sending. Row 4 takes a whole integer. On the bridge
    // page, 5 and 1000001 are refused and 300 is sent.
    const Case cases[] = {
        {VnMib::Sntp, 2, "10.90.300.1", ""},
        {VnMib::Sntp, 2, "10.1.2", ""},
        {VnMib::Sntp, 2, "hello", ""},
        {VnMib::Sntp, 2, " 10.90.90.7 ", sntp + "3.0|64|10.90.90.7"},
        {VnMib::Sntp, 4, "7x", ""},
        {VnMib::Sntp, 4, "abc", ""},
        {VnMib::Sntp, 4, "720", sntp + "5.0|2|720"},
        {VnMib::BridgeInformation, 2, "5", ""},
        {VnMib::BridgeInformation, 2, "1000001", ""},
        {VnMib::BridgeInformation, 2, "300", aging + "|2|300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        s_sim->ClearSets();
        boxes.Clear();
        MakePage(c.table);
        RefreshBlocking();
        // The variable's label is kept because the refusal box must begin with it.
        const std::string label = vrqtest::RequestOf(*binding).varList.Entry(c.row).label;
        QPlainTextEdit* memo = page->MsgPanel()->Memo();
        // The status text before the click is kept, so a refused SET can be shown to have added
        // nothing.
        const QString statusBefore = memo->toPlainText();
        EditOf(c.row)->setText(QString::fromLatin1(c.typed));
        Grid().Row(c.row).tick->setChecked(true);  // hidden and ticked already on a one-field page
        page->Buttons()->setCheckedButton->click();
        if (!c.varbind.empty()) {
            ASSERT_EQ(s_sim->Sets().size(), 1u) << memo->toPlainText().toStdString();
            EXPECT_EQ(s_sim->Sets()[0], (std::vector<std::string>{c.varbind}));
            EXPECT_TRUE(boxes.Boxes().empty());
            EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral(".")));
            // A sent SET appends a success line ending with a period.
            EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("Set: (VnSNMP++) Ok!")));
        } else {
            EXPECT_TRUE(s_sim->Sets().empty());
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_TRUE(boxes.Boxes()[0].text.startsWith(QString::fromStdString(label + ": Please enter")))
                << boxes.Boxes()[0].text.toStdString();
            EXPECT_EQ(memo->toPlainText(), statusBefore);  // no "Set: ... Ok!"
            // A refused text stays in the editor, unchanged.
            EXPECT_EQ(EditOf(c.row)->text(), QString::fromLatin1(c.typed));
        }
        for (int i = 0; i < vrqtest::RequestOf(*binding).varList.Count(); ++i)
            EXPECT_FALSE(vrqtest::RequestOf(*binding).varList.Entry(i).Has(VnFlag::Excluded)) << i;
        EXPECT_TRUE(binding->IsAsync());
        binding.reset();
        delete page;
    }
}

// Only what is ticked has to be a value: an unticked row holding text of the
// wrong type neither stops the SET nor goes out.
TEST_F(EditorPageTest, AnUntickedRowIsNotCheckedNorSent)
{
    MakePage(VnMib::Sntp);
    RefreshBlocking();
    // Row 2 holds text that row 4's check would refuse. Because row 2 is unticked, it is neither
    // checked nor sent.
    EditOf(2)->setText(QStringLiteral("hello"));
    EditOf(4)->setText(QStringLiteral("720"));
    Grid().Row(2).tick->setChecked(false);
    Grid().Row(4).tick->setChecked(true);
    page->Buttons()->setCheckedButton->click();
    EXPECT_EQ(OnlySetOids(), (std::vector<std::string>{"1.3.6.1.4.1.32473.12.10.11.5.0"}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditorPageTest, RowIndexBeyondTheRowsIsReportedAndChangesNothing)
{
    MakePage(VnMib::PortMirror);
    // Index 4 is past the four mirror rows: a box states the limit and no row changes.
    Grid().SetRowEnabled(4, false);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("aIdx is overtop!\n you may define < 4"));
    EXPECT_EQ(Grid().EnabledRowCount(), 4);
    // Disabling row 3 lowers the enabled count to 3, disables its drop-down, hides its tick and
    // paints its base in the grid's disabled colour.
    Grid().SetRowEnabled(3, false);
    EXPECT_EQ(Grid().EnabledRowCount(), 3);
    const EditorRow& row = Grid().Row(3);
    EXPECT_FALSE(row.Combo()->isEnabled());
    EXPECT_TRUE(row.tick->isHidden());
    EXPECT_EQ(row.Combo()->palette().color(QPalette::Base), Grid().disabledColor);
}

TEST_F(EditorPageTest, MisuseIsReportedWithItsOwnText)
{
    MakePage(VnMib::PortMirror);
    // Runs a call and returns the text of the VnException it throws, or "(no error)" if it throws
    // nothing.
    auto message = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const VnException& e) {
            return e.Message();
        }
        return "(no error)";
    };
    // Panels made with a null binding, on their own parent, are used to provoke the
    // missing-binding errors.
    QWidget other;
    TEditsPanel unbound(&other, nullptr);
    TListViewPanel unboundList(&other, nullptr);
    TCtrlBtnPanel column(&other);
    const struct {
        const char* name;
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {"ArrangeCtrlBtn without binding", [&] { unbound.ArrangeCtrlBtn(&column); },
         "TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!"},
        {"list ArrangeCtrlBtn without binding", [&] { unboundList.ArrangeCtrlBtn(&column); },
         "TListViewPanel:ArrangeCtrlBtn - EditCtrl is NULL!"},
        {"port picker on a drop-down list", [&] { Grid().AssignOctetItem(MirrorState, 26, 26); },
         "You can only assign Octet Item to a Edit!"},
        {"format of a drop-down list", [&] { page->SetVarFormat(MirrorState, "%i"); },
         "Can not set Var format to a ComboBox!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(message(c.call), c.text);
    }
    // A read-only row with options (kind 4) has no format to change either.
    TSNMPEditorPanel* basic = nullptr;
    // A separate binding and page over the read-only table; the page is deleted explicitly at the
    // end.
    auto basicBinding = MakeBinding(&host, VnMib::BasicInformation, VnKind::SVT_SV, 0, Port());
    basic = new TSNMPEditorPanel(&host, basicBinding.get());
    // The read-only row's format cannot be set either, and this raises its own error text.
    EXPECT_EQ(message([&] { basic->SetVarFormat(0, "%s{l32}"); }), "Unknow UI Control type!");
    delete basic;
}

TEST_F(EditorPageTest, CloseClosesTheHostingWindowOnceItIsKnown)
{
    binding = MakeBinding(&host, VnMib::PortMirror, VnKind::SVT_SV, 0, Port());
    page = new TSNMPEditorPanel(&host, binding.get());
    host.show();
    // Before `FitHostForm` names the window, Close only shows a box and the window stays open.
    page->Buttons()->closeButton->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Please initial close form"));
    EXPECT_TRUE(host.isVisible());
    page->FitHostForm(&host);
    // After `FitHostForm`, Close hides the host, and no second box appears.
    page->Buttons()->closeButton->click();
    EXPECT_FALSE(host.isVisible());
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(EditorPageTest, SetVarFormatBindsTheEditBoxWithTheNewSpec)
{
    MakePage(VnMib::PortMirror);
    // The new spec is stored on the row. It limits the edit box to two characters and drops a
    // non-digit as it is entered.
    page->SetVarFormat(TargetPort, "%i{n1x26l2}");
    EXPECT_EQ(Grid().Row(TargetPort).format, "%i{n1x26l2}");
    VnEdit* edit = EditOf(TargetPort);
    EXPECT_EQ(edit->maxLength(), 2);
    edit->setText(QStringLiteral("x"));  // not a digit: dropped as it is typed
    EXPECT_EQ(edit->text(), QString());
    int bound = 0;
    // Applying the format rebinds the edit box, leaving exactly one binding for the variable
    // rather than adding a second.
    for (const auto& b : binding->Bindings())
        if (b->varIndex == TargetPort) ++bound;
    EXPECT_EQ(bound, 1);
}

TEST_F(EditorPageTest, GridRowsFollowTheLayoutRules)
{
    MakePage(VnMib::PortMirror);
    TEditsPanel& grid = Grid();
    // `true` makes the grid size itself to its rows; the size is checked after each layout.
    grid.LayoutEditors(EditorLayout::OneColumn, true);  // the page made it fill its content panel
    int widest = 0;
    // The editors line up after the widest label, so every row's editor x depends on this maximum.
    for (int i = 0; i < grid.RowCount(); ++i) widest = std::max(widest, grid.Row(i).label->sizeHint().width());
    // The tick and label are centred on the editor with integer division. For example, a 24-pixel
    // editor and a 20-pixel tick give an offset of (24 − 20) / 2 = 2.
    auto checkCentred = [](const EditorRow& row) {
        EXPECT_EQ(row.tick->y(), row.editor->y() + (row.editor->height() - row.tick->height()) / 2);
        EXPECT_EQ(row.label->y(), row.editor->y() + (row.editor->height() - row.label->height()) / 2);
    };
    // One column.
    int top = 20;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < grid.RowCount(); ++i) {
        SCOPED_TRACE(i);
        const EditorRow& row = grid.Row(i);
        EXPECT_EQ(row.editor->y(), top);
        EXPECT_GE(row.editor->height(), 20);
        EXPECT_EQ(row.tick->x(), 20);
        EXPECT_EQ(row.tick->width(), 20);
        EXPECT_EQ(row.label->x(), 45);
        EXPECT_EQ(row.editor->x(), 45 + widest + 5);
        EXPECT_EQ(row.editor->width(), 121);
        checkCentred(row);
        top = row.editor->y() + row.editor->height() + 5;
        right = std::max(right, row.editor->x() + row.editor->width());
        bottom = std::max(bottom, row.editor->y() + row.editor->height());
    }
    // The grid's size is the rows' rightmost and lowest extents, plus 40 each way.
    EXPECT_EQ(grid.size(), QSize(right + 40, bottom + 40));

    // A hidden variable takes no room; the next row moves up.
    const int secondTop = grid.Row(1).editor->y();
    // Hiding sets the Hidden flag and hides the row's editor; the following row moves up to its
    // place.
    grid.HideVariable(1);
    EXPECT_TRUE(vrqtest::RequestOf(*binding).varList.Entry(1).Has(VnFlag::Hidden));
    EXPECT_TRUE(grid.Row(1).editor->isHidden());
    EXPECT_EQ(grid.Row(2).editor->y(), secondTop);
    grid.ShowVariable(1);
    EXPECT_FALSE(vrqtest::RequestOf(*binding).varList.Entry(1).Has(VnFlag::Hidden));
    EXPECT_EQ(grid.Row(1).editor->y(), secondTop);

    // One line.
    grid.LayoutEditors(EditorLayout::OneLine, true);
    // One line: every row sits at y 20. Each row starts where the previous editor ended, plus 5,
    // and its editor follows its own label's width rather than the widest.
    int x = 20;
    right = 0;
    bottom = 0;
    for (int i = 0; i < grid.RowCount(); ++i) {
        SCOPED_TRACE(i);
        const EditorRow& row = grid.Row(i);
        EXPECT_EQ(row.editor->y(), 20);
        EXPECT_EQ(row.tick->x(), x);
        EXPECT_EQ(row.label->x(), x + 25);
        EXPECT_EQ(row.editor->x(), x + 25 + row.label->sizeHint().width() + 5);
        checkCentred(row);
        x = row.editor->x() + row.editor->width() + 5;
        right = std::max(right, row.editor->x() + row.editor->width());
        bottom = std::max(bottom, row.editor->y() + row.editor->height());
    }
    EXPECT_EQ(grid.size(), QSize(right + 40, bottom + 40));

    // A new editor width lays the grid out in one column again.
    grid.SetEditorWidth(200);
    EXPECT_EQ(grid.Row(0).editor->width(), 200);
    EXPECT_EQ(grid.Row(1).editor->x(), grid.Row(0).editor->x());
    EXPECT_GT(grid.Row(1).editor->y(), grid.Row(0).editor->y());
}

TEST_F(EditorPageTest, ClearEditorsAndSetEditorText)
{
    MakePage(VnMib::PortMirror);
    RefreshBlocking();
    Grid().ClearEditors();
    for (int i = 0; i < Grid().RowCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(vrqtest::RequestOf(*binding).varList.Entry(i).value.empty());
        if (VnEdit* e = EditOf(i)) {
            EXPECT_TRUE(e->text().isEmpty());
        }
        if (VnComboBox* c = Grid().Row(i).Combo()) {
            EXPECT_EQ(c->currentIndex(), -1);
        }
    }
    // Set on a drop-down row, the text picks the matching item and is written into the variable's
    // value.
    Grid().SetEditorText(MirrorState, QStringLiteral("enabled"));
    EXPECT_EQ(Grid().Row(MirrorState).Combo()->currentText(), QStringLiteral("enabled"));
    EXPECT_EQ(vrqtest::RequestOf(*binding).varList.Entry(MirrorState).value, "enabled");
    Grid().SetEditorText(TargetPort, QStringLiteral("12"));
    EXPECT_EQ(EditOf(TargetPort)->text(), QStringLiteral("12"));
    EXPECT_EQ(vrqtest::RequestOf(*binding).varList.Entry(TargetPort).value, "12");
}

// ---- a window's own row rule --------------------------------------------------

// A rule of the window's own, as its builder attaches it: a tick on any row
// but the last ticks every row, and a From IP with an empty part stops the SET.
constexpr int kLastRow = 4;
// Stops the SET when row 1's text contains "..", meaning an address with an empty part. An empty
// plan is returned when fewer than two rows are given or the text passes.
TSetCheckedPlan StopOnEmptyPart(const std::vector<TSetCheckedRow>& rows)
{
    TSetCheckedPlan plan;
    if (rows.size() > 1 && rows[1].text.contains(QLatin1String(".."))) {
        plan.message = QStringLiteral("Row 1 has an empty part");
        plan.caption = QStringLiteral("Error");
    }
    return plan;
}
// Every row except `kLastRow` belongs to the group that a single click ticks together.
bool AllButLast(int row)
{
    return row != kLastRow;
}
const TRowRule kTestRule{StopOnEmptyPart, AllButLast};

TEST_F(EditorPageTest, RowRuleDecidesWhatAClickTicksAndStopsTheSetFirst)
{
    // The limited multicast table's rows, shown as one instance.
    binding = MakeBinding(&host, VnMib::LimitedMulticastTable, VnKind::MVT_SV, 0, Port());
    page = new TSNMPEditorPanel(&host, binding.get());
    TEditsPanel& grid = Grid();
    // The rule is attached directly to the grid, as the builder of such a window would attach it.
    grid.rowRule = &kTestRule;
    ASSERT_EQ(grid.RowCount(), 5);
    // A click on the last row, which is outside the rule's group, ticks that row alone.
    QTest::mouseClick(grid.Row(kLastRow).tick, Qt::LeftButton);
    EXPECT_TRUE(grid.Row(kLastRow).tick->isChecked());
    EXPECT_FALSE(grid.Row(2).tick->isChecked());
    grid.ClearChecks();
    // A click on a row inside the group ticks every enabled row.
    QTest::mouseClick(grid.Row(2).tick, Qt::LeftButton);
    for (int i = 0; i < grid.RowCount(); ++i)
        if (grid.Row(i).enabled) {
            EXPECT_TRUE(grid.Row(i).tick->isChecked()) << i;
        }

    // A failing check shows its box and sends nothing.
    grid.SetEditorText(1, QStringLiteral("224..1.1.1"));
    grid.SetEditorText(2, QStringLiteral("239.1.1.1"));
    grid.SetEditorText(3, QStringLiteral("permit"));
    // The rule's plan fails before anything is sent, so the click returns false and shows the
    // plan's text and caption.
    EXPECT_FALSE(grid.SetCheckedClick());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Row 1 has an empty part"));
    EXPECT_EQ(boxes.Boxes()[0].caption, QStringLiteral("Error"));
    EXPECT_TRUE(s_sim->Sets().empty());
    EXPECT_TRUE(binding->IsAsync());

    // Without the rule a click ticks its row alone.
    grid.rowRule = nullptr;
    grid.ClearChecks();
    QTest::mouseClick(grid.Row(2).tick, Qt::LeftButton);
    EXPECT_TRUE(grid.Row(2).tick->isChecked());
    EXPECT_FALSE(grid.Row(1).tick->isChecked());
}

// ---- port picker ----------------------------------------------------------

class PortPickerTest : public EditorPageTest {
protected:
    // The ingress row is given to the 26-port picker before the first read, so its edit box
    // already holds that read's value.
    void SetUp() override
    {
        EditorPageTest::SetUp();
        MakePage(VnMib::PortMirror);
        Grid().AssignOctetItem(Ingress, 26, 26);
        RefreshBlocking();
    }
    // The bindings of the ingress variable: their controls.
    std::vector<std::vector<QWidget*>> IngressBindings() const
    {
        std::vector<std::vector<QWidget*>> result;
        for (const auto& b : binding->Bindings())
            if (b->varIndex == Ingress) result.push_back(b->controls);
        return result;
    }
};

// The 26 labels are numbered from 1 and set 20 pixels apart from a 10-pixel margin, with each box
// directly below its label. The buttons sit 10 below the boxes, giving a width of 10 + 26 × 20 +
// 10 = 540.
TEST_F(PortPickerTest, BoxesFollowTheLayoutMetrics)
{
    vrqtest::ModalDriver driver([](QWidget* modal) {
        auto* picker = qobject_cast<TPortPicker*>(modal);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("Mirror Port Source Ingress"));
        ASSERT_EQ(picker->Boxes().size(), 26u);
        for (int k = 0; k < 26; ++k) {
            const QLabel* label = picker->Labels()[size_t(k)];
            const QWidget* box = picker->Boxes()[size_t(k)];
            EXPECT_EQ(label->text(), QString::number(k + 1));
            EXPECT_EQ(label->x(), 10 + k * 20);
            EXPECT_EQ(label->y(), 10);
            EXPECT_EQ(box->x(), label->x());
            EXPECT_EQ(box->y(), label->y() + label->height());
            EXPECT_EQ(box->width(), 20);
            EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        }
        const QWidget* lastBox = picker->Boxes().back();
        EXPECT_EQ(picker->okButton->x(), 10);
        EXPECT_EQ(picker->okButton->y(), lastBox->y() + lastBox->height() + 10);
        EXPECT_EQ(picker->cancelButton->x(), picker->okButton->x() + picker->okButton->width() + 10);
        EXPECT_EQ(picker->width(), 10 + 26 * 20 + 10);
        EXPECT_EQ(picker->height(), picker->okButton->y() + picker->okButton->height() + 10);
        // The picker is modal, so the driver must close it for `OpenPortPicker` to return.
        picker->reject();
    });
    // Opens the picker modally. The driver's callback runs inside the modal loop, and exactly
    // once.
    Grid().OpenPortPicker(Ingress);
    EXPECT_EQ(driver.Calls(), 1);
}

TEST_F(PortPickerTest, EveryWayOutGivesTheVariableBackToItsEditBox)
{
    VnEdit* edit = EditOf(Ingress);
    const QString before = edit->text();
    ASSERT_FALSE(before.isEmpty());
    const struct {
        const char* name;
        std::function<void(TPortPicker*)> leave;
    } cases[] = {
        {"Cancel", [](TPortPicker* p) { p->cancelButton->click(); }},
        {"the close box", [](TPortPicker* p) { p->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vrqtest::ModalDriver driver([&](QWidget* modal) {
            auto* picker = qobject_cast<TPortPicker*>(modal);
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(IngressBindings().size(), 2u);  // the edit box and the boxes
            // Every box is ticked before leaving, so an unchanged edit box shows that the choice
            // was dropped.
            picker->SetAll(true);
            c.leave(picker);
        });
        // A click on the edit box opens the picker; the test waits for the modal callback.
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return driver.Calls() == 1; }, 5000));
        // The pending events are processed so that the picker's cleanup, which unbinds its boxes,
        // has run before the check.
        vrqtest::ProcessPendingEvents();
        EXPECT_EQ(IngressBindings(), (std::vector<std::vector<QWidget*>>{{edit}}));
        EXPECT_EQ(edit->text(), before);
        // The next refresh shows into the edit box alone.
        RefreshBlocking();
        EXPECT_EQ(edit->text(), before);
        EXPECT_TRUE(edit->isReadOnly());
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PortPickerTest, OkWritesTheTickedPortsIntoTheVariable)
{
    VnEdit* edit = EditOf(Ingress);
    vrqtest::ModalDriver driver([](QWidget* modal) {
        auto* picker = qobject_cast<TPortPicker*>(modal);
        ASSERT_NE(picker, nullptr);
        picker->SetAll(false);
        // The hex text follows from these bits. Port 1 sets the first byte to 80, and port 26,
        // index 25, falls in byte 25 / 8 = 3 at bit 25 % 8 = 1 from the top, which is 40. This
        // gives "80000040…".
        picker->Boxes()[0]->setChecked(true);   // port 1: the first byte's top bit
        picker->Boxes()[25]->setChecked(true);  // port 26: bit 1 of the fourth byte
        picker->okButton->click();
    });
    EXPECT_FALSE(Grid().Row(Ingress).tick->isChecked());
    Grid().OpenPortPicker(Ingress);
    ASSERT_EQ(driver.Calls(), 1);
    // Ports clicked and taken are the user's change: the row is ticked.
    EXPECT_TRUE(Grid().Row(Ingress).tick->isChecked());
    EXPECT_TRUE(edit->text().startsWith(QStringLiteral("80000040"))) << edit->text().toStdString();
    EXPECT_EQ(vrqtest::RequestOf(*binding).varList.Entry(Ingress).value, edit->text().toStdString());
    EXPECT_EQ(IngressBindings(), (std::vector<std::vector<QWidget*>>{{edit}}));
}

TEST_F(PortPickerTest, OpensOnACharacterKeyButNotOnTabOrModifiers)
{
    VnEdit* edit = EditOf(Ingress);
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, false},
        {"Control", Qt::Key_Control, Qt::ControlModifier, false},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, false},
        {"a letter", Qt::Key_A, Qt::NoModifier, true},
        {"a digit", Qt::Key_5, Qt::NoModifier, true},
        {"blank", Qt::Key_Space, Qt::NoModifier, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rejects the picker at once, if the picker opens.
        vrqtest::ModalDriver driver([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        QTest::keyClick(edit, c.key, c.modifiers);
        // Waits up to 5000 ms for keys that should open the picker, and only 100 ms for those that
        // should not.
        vrqtest::RunEventsUntil([&] { return driver.Calls() > 0; }, c.opens ? 5000 : 100);
        EXPECT_EQ(driver.Calls(), c.opens ? 1 : 0);
        vrqtest::ProcessPendingEvents();
    }
}

TEST_F(PortPickerTest, ReadOnlyVariableGetsDisabledBoxesAndOnlyOk)
{
    // Clearing the Write flag makes the variable read-only: the picker then has disabled boxes and
    // only OK.
    vrqtest::RequestOf(*binding).varList.Entry(Ingress).flags &= ~VnFlag::Write;
    vrqtest::ModalDriver driver([](QWidget* modal) {
        auto* picker = qobject_cast<TPortPicker*>(modal);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->cancelButton, nullptr);
        EXPECT_EQ(picker->checkAllButton, nullptr);
        for (VnCheckBox* box : picker->Boxes()) EXPECT_FALSE(box->isEnabled());
        picker->okButton->click();
    });
    Grid().OpenPortPicker(Ingress);
    EXPECT_EQ(driver.Calls(), 1);
}

}  // namespace
