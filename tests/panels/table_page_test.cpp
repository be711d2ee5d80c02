// Table pages against the switch simulator, over the Port Trunk table: the
// buttons and the selection, the row counter and hint, Add, Edit and Delete
// through their dialogs (each checked by what the agent committed), and the
// guards around a running walk.

#include "BindingAccess.h"
#include "MibTables.h"
#include "ModalDriver.h"
#include "PanelRules.h"
#include "PanelTestUtil.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TSNMPListViewPanel.h"
#include "VnControls.h"
#include "VnEditConstraint.h"
#include "VnException.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using paneltest::CountingBinding;
using paneltest::MakeBinding;
using paneltest::ShownControls;

// The trunk table's column prefix with its trailing dot; the column number and the row index are
// appended. The Add case shows the arithmetic: Name is 1 in TrunkRow, yet its value goes to kTrunk
// + "2.5", which is column 2 of row 5.
const std::string kTrunk = "1.3.6.1.4.1.32473.11.64.1.2.8.3.1.";
// Zero-based positions of the grid's editor rows and the list's columns, which share one order.
// The table's column number is one higher, so TrunkState (6) is column 7, the column that takes
// createAndGo (4) and destroy (6).
enum TrunkRow { Index = 0, Name = 1, MasterPort = 2, Member = 3, FloodingPort = 4, TrunkType = 5, TrunkState = 6 };

// Each test builds its page over a fresh binding pointed at the suite's simulator (s_sim, Port()).
// Cases that add a row delete it again before they end, so later cases see the seeded table.
class TablePageTest : public paneltest::SimulatorSuite {
protected:
    void SetUp() override
    {
        SimulatorSuite::SetUp();
        // The page's title is set before any page is made. The Add dialog appends " (Add)" to it,
        // and the Edit dialog copies it unchanged, as the Add and Edit cases check.
        host.setWindowTitle(QStringLiteral("Port Trunk Table : 127.0.0.1"));
    }
    // With rowStatus the page gets Add and Delete on TrunkState, using the labels createAndGo and
    // destroy. Without it, both buttons stay hidden. A port of 0 means the suite's own simulator;
    // the slow suite passes the port of its delayed one.
    TSNMPListViewPanel* MakePage(bool rowStatus = true, const VnSNMPVarDef* table = VnMib::PortTrunkTable, int port = 0)
    {
        binding = std::make_unique<CountingBinding>(&host);
        // The request carries the whole table definition, so the grid and the list get one row or
        // column per table column.
        vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(table, VnKind::MVT_FMV, 1));
        // Zero selects the shared simulator.
        vrqtest::PointRequestAt(vrqtest::RequestOf(*binding), port ? port : Port());
        page = new TSNMPListViewPanel(&host, binding.get());
        if (rowStatus) {
            page->SetAddStatus(TrunkState, "createAndGo");
            page->SetDeleteStatus(TrunkState, "destroy");
            // Only the rowStatus pages give the Member column its octet editor.
            page->EditsPanel()->AssignOctetItem(Member, 26, 26);
        }
        page->FitHostForm(&host);
        return page;
    }
    VnListView& List() { return *page->ListViewPanel()->ListView(); }
    TEditsPanel& Grid() { return *page->EditsPanel(); }
    // Refresh starts a walk, and the event loop runs until the binding is idle, for at most 5 s.
    // The ASSERT ends only this helper on time-out; the caller still fails, because gtest records
    // the failure.
    void RefreshAndWait()
    {
        page->RefreshClick();
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
    }
    // The list row whose index cell is `index`, or -1.
    int RowOf(const QString& index)
    {
        // A linear scan of column 0, the Index column. RowOf("5") gives the list row of trunk 5,
        // or -1 when the table has no such row. The Add cases use this to prove their row is new.
        for (int r = 0; r < List().RowCount(); ++r)
            if (List().Cell(r, 0) == index) return r;
        return -1;
    }
    // One inner vector per SET the simulator received, each varbind as "oid=value" without its
    // type. Tests call ClearSets between steps so each comparison sees only the last action.
    std::vector<std::vector<std::string>> CommittedSets() { return paneltest::SetsWithoutTypes(*s_sim); }

    QWidget host;
    std::unique_ptr<CountingBinding> binding;
    TSNMPListViewPanel* page = nullptr;
    // Records each message box the page shows and answers it with what Answer() last set. This
    // lets Delete's confirmation run without a person.
    vrqtest::MessageRecorder boxes;
};

TEST_F(TablePageTest, ButtonsFollowTheSelection)
{
    MakePage(false);
    // The column of controls beside the list. ShownControls reads the visible ones in order.
    TCtrlBtnPanel& column = *page->Buttons();
    // Without SetAddStatus and SetDeleteStatus there is no Add and no Delete.
    EXPECT_EQ(ShownControls(column), (std::vector<std::string>{"counter", "Samples", "Refresh", "Edit", "Close"}));
    // Edit needs a selected row, and no rows exist before the first walk.
    EXPECT_FALSE(column.editButton->isEnabled());
    RefreshAndWait();
    ASSERT_GE(List().RowCount(), 2);
    // The counter shows the number of rows the walk brought.
    EXPECT_EQ(column.counter->text(), QString::number(List().RowCount()));
    EXPECT_FALSE(column.editButton->isEnabled());
    List().SelectRow(0);
    EXPECT_TRUE(column.editButton->isEnabled());
    // Selecting a row copies its cells into the grid row by row, using the same TrunkRow index for
    // the list column and the grid row.
    EXPECT_EQ(Grid().Row(Name).Edit()->text(), List().Cell(0, Name));
    List().ClearSelection();
    EXPECT_FALSE(column.editButton->isEnabled());
    // Clearing the selection empties the grid and also the request's value for that column. The
    // grid and the request's var list stay in step.
    EXPECT_TRUE(Grid().Row(Name).Edit()->text().isEmpty());
    EXPECT_TRUE(vrqtest::RequestOf(*binding).varList.Entry(Name).value.empty());
    // The page's content is the list; the grid waits hidden for the dialogs.
    EXPECT_EQ(page->Content(), page->ListViewPanel());
    EXPECT_TRUE(Grid().isHidden());
}

// Each label must be an item of the chosen column's combo. createAndWait and remove are not items
// of TrunkState, and Name has no items at all. Each bad call must throw VnException with exactly
// this text.
TEST_F(TablePageTest, RowStatusLabelsMustBeItemsOfTheColumn)
{
    MakePage(false);
    const struct {
        const char* name;
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {"add", [&] { page->SetAddStatus(TrunkState, "createAndWait"); },
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndWait"},
        {"delete", [&] { page->SetDeleteStatus(TrunkState, "remove"); },
         "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:remove"},
        {"a column without options", [&] { page->SetAddStatus(Name, "createAndGo"); },
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndGo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Message(), c.text);
        }
    }
    // A refused label leaves the button hidden; only an accepted one shows it.
    EXPECT_TRUE(page->Buttons()->addButton->isHidden());
    EXPECT_TRUE(page->Buttons()->deleteButton->isHidden());
    page->SetAddStatus(TrunkState, "createAndGo");
    EXPECT_FALSE(page->Buttons()->addButton->isHidden());
}

TEST_F(TablePageTest, HintListsTheRowUnderTheMouse)
{
    MakePage();
    RefreshAndWait();
    ASSERT_GE(List().RowCount(), 1);
    QStringList captions;
    for (int c = 0; c < List().ColumnCount(); ++c) captions << List().ColumnCaption(c);
    // The hint pairs each caption with the row's cell, built by RowHintText from the same
    // captions.
    EXPECT_EQ(page->ListViewPanel()->RowHint(0), RowHintText(captions, List().Row(0)));
    // An index one past the last row yields no hint.
    EXPECT_TRUE(page->ListViewPanel()->RowHint(List().RowCount()).isEmpty());
    // The panel's size: 8 pixels per caption character plus the border, 350 high.
    EXPECT_EQ(page->ListViewPanel()->height() >= 350, true);
}

TEST_F(TablePageTest, AddEditAndDeleteSendExactlyTheirVariables)
{
    MakePage();
    RefreshAndWait();
    // Row 5 must not exist yet, or Add's createAndGo would be refused (the agent tests show
    // createAndGo on an existing row failing).
    ASSERT_EQ(RowOf(QStringLiteral("5")), -1);
    // The grid's parent on the page. Each dialog borrows the grid, and the checks below prove that
    // it comes back here.
    QWidget* const gridHome = Grid().parentWidget();

    // ---- Add ----
    vrqtest::ModalDriver add([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Port Trunk Table : 127.0.0.1 (Add)"));
        TEditsPanel& grid = *dialog->EditsPanel();
        // The page's grid has moved into the dialog's content panel.
        EXPECT_EQ(grid.parentWidget(), dialog->Frame()->ContentPanel());
        const EditorRow& key = grid.Row(Index);
        EXPECT_TRUE(key.enabled);
        EXPECT_TRUE(key.tick->isChecked());
        // The key is ticked and locked, because a new row cannot be created without its index.
        EXPECT_FALSE(key.tick->isEnabled());  // the key's tick cannot be removed
        const EditorRow& state = grid.Row(TrunkState);
        // The row status is fixed to the Add label and sent with every Add.
        EXPECT_FALSE(state.Combo()->isEnabled());
        EXPECT_EQ(state.Combo()->currentText(), QStringLiteral("createAndGo"));
        EXPECT_TRUE(state.tick->isChecked());
        TCtrlBtnPanel& column = *dialog->Frame()->Buttons();
        EXPECT_EQ(column.setCheckedButton->text(), QStringLiteral("Set"));
        EXPECT_TRUE(column.refreshButton->isHidden());
        grid.Row(Index).Edit()->setText(QStringLiteral("5"));
        grid.Row(Name).Edit()->setText(QStringLiteral("Test5"));
        grid.Row(Name).tick->setChecked(true);
        grid.Row(MasterPort).Edit()->setText(QStringLiteral("3"));
        grid.Row(MasterPort).tick->setChecked(true);
        grid.SetEditorText(TrunkType, QStringLiteral("lacp"));
        grid.Row(TrunkType).tick->setChecked(true);
        // Set sends only ticked rows. Member and FloodingPort stay unticked, so nothing of them is
        // sent.
        column.setCheckedButton->click();
    });
    page->Buttons()->addButton->click();
    ASSERT_EQ(add.Calls(), 1);
    // One SET with four varbinds, each on row .5: Name, MasterPort 3, TrunkType as 3 (what "lacp"
    // became), and status 4, which is createAndGo. The index travels only in the OID suffix, never
    // as a value.
    EXPECT_EQ(CommittedSets(), (std::vector<std::vector<std::string>>{
                                   {kTrunk + "2.5=Test5", kTrunk + "3.5=3", kTrunk + "6.5=3", kTrunk + "7.5=4"}}));
    // The page walks again after the SET; this waits for that walk to bring row 5.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy() && RowOf(QStringLiteral("5")) >= 0; }, 5000));
    EXPECT_EQ(Grid().parentWidget(), gridHome);
    EXPECT_TRUE(Grid().isHidden());
    // A successful Add shows no message.
    EXPECT_TRUE(boxes.Boxes().empty());

    // ---- Edit ----
    s_sim->ClearSets();
    // The page's own combo is captured before Edit narrows its items, so the restore can be
    // checked afterwards.
    VnComboBox* stateCombo = Grid().Row(TrunkState).Combo();
    const QStringList allStates = stateCombo->Items();
    List().SelectRow(RowOf(QStringLiteral("5")));
    vrqtest::ModalDriver edit([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Port Trunk Table : 127.0.0.1"));
        TEditsPanel& grid = *dialog->EditsPanel();
        EXPECT_EQ(grid.Row(Name).Edit()->text(), QStringLiteral("Test5"));
        // In Edit, the key and FloodingPort cannot be changed.
        EXPECT_FALSE(grid.Row(Index).enabled);
        EXPECT_FALSE(grid.Row(FloodingPort).enabled);
        // Edit offers only the two states valid for an existing row, unlike the full list the page
        // keeps.
        EXPECT_EQ(grid.Row(TrunkState).Combo()->Items(),
                  (QStringList{QStringLiteral("enable"), QStringLiteral("disable")}));
        EXPECT_EQ(grid.Row(Name).editor->width(), 200);
        TCtrlBtnPanel& column = *dialog->Frame()->Buttons();
        // Set stays disabled until some row is ticked; the real mouse click on the tick enables
        // it.
        EXPECT_FALSE(column.setCheckedButton->isEnabled());
        grid.Row(Name).Edit()->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(grid.Row(Name).tick, Qt::LeftButton);
        EXPECT_TRUE(column.setCheckedButton->isEnabled());
        column.setCheckedButton->click();
    });
    page->Buttons()->editButton->click();
    ASSERT_EQ(edit.Calls(), 1);
    // Only the ticked Name goes out, again addressed by row 5's suffix.
    EXPECT_EQ(CommittedSets(), (std::vector<std::vector<std::string>>{{kTrunk + "2.5=Renamed"}}));
    // Every label is back, in its old order; the Edit dialog's width stays.
    EXPECT_EQ(stateCombo->Items(), allStates);
    EXPECT_EQ(Grid().Row(Name).editor->width(), 200);
    EXPECT_EQ(Grid().parentWidget(), gridHome);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy() && RowOf(QStringLiteral("5")) >= 0; }, 5000));
    EXPECT_EQ(List().Cell(RowOf(QStringLiteral("5")), Name), QStringLiteral("Renamed"));

    // ---- Delete ----
    s_sim->ClearSets();
    List().SelectRow(RowOf(QStringLiteral("5")));
    boxes.Answer(VnMessageAnswer::Yes);
    page->Buttons()->deleteButton->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Are you sure to delete ?"));
    EXPECT_EQ(boxes.Boxes()[0].caption, QStringLiteral("Delete"));
    EXPECT_EQ(boxes.Boxes()[0].buttons, VnMessageButtons::YesNo);
    // Delete sends only the status column with destroy (6) on the selected row's index.
    EXPECT_EQ(CommittedSets(), (std::vector<std::vector<std::string>>{{kTrunk + "7.5=6"}}));
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
    EXPECT_EQ(RowOf(QStringLiteral("5")), -1);
    // No variable of the request may stay excluded after Delete, or later reads and sets of the
    // page would skip it.
    for (int i = 0; i < vrqtest::RequestOf(*binding).varList.Count(); ++i)
        EXPECT_FALSE(vrqtest::RequestOf(*binding).varList.Entry(i).Has(VnFlag::Excluded)) << i;
    EXPECT_TRUE(binding->IsAsync());
}

TEST_F(TablePageTest, ARefusedEditKeepsTheDialogAndWhatWasTyped)
{
    MakePage();
    RefreshAndWait();
    ASSERT_GE(List().RowCount(), 1);
    List().SelectRow(0);
    // The index of row 0, used to predict the OID of the SET that goes through.
    const std::string key = List().Cell(0, Index).toStdString();
    bool openAfterRefusal = false;
    QString typedAfterRefusal;
    vrqtest::ModalDriver edit([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TEditsPanel& grid = *dialog->EditsPanel();
        TCtrlBtnPanel& column = *dialog->Frame()->Buttons();
        grid.Row(Name).Edit()->setText(QStringLiteral("Typed9"));
        grid.Row(Name).tick->setChecked(true);
        // Written with the read community: the device refuses it.
        vrqtest::RequestOf(*binding).security.writeCommunity = vrqtest::RequestOf(*binding).security.readCommunity;
        column.setCheckedButton->click();
        // A refusal neither closes nor accepts the dialog; result() stays 0.
        openAfterRefusal = dialog->isVisible() && dialog->result() == 0;
        typedAfterRefusal = grid.Row(Name).Edit()->text();
        // Put right, the same dialog sends what is still typed and closes.
        vrqtest::RequestOf(*binding).security.writeCommunity = "wrcomm1";
        column.setCheckedButton->click();
    });
    page->Buttons()->editButton->click();
    ASSERT_EQ(edit.Calls(), 1);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(typedAfterRefusal, QStringLiteral("Typed9"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.contains("No Access")) << boxes.Boxes()[0].text.toStdString();
    // The refused SET changed nothing, so the only committed SET is the second one, carrying the
    // text still typed.
    EXPECT_EQ(CommittedSets(), (std::vector<std::vector<std::string>>{{kTrunk + "2." + key + "=Typed9"}}));
    // Only when VRQ_RENDER_DIR names a directory, the page is saved as an image after its walk
    // ends.
    if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
        host.grab().save(dir + "/table-page-after-refused-edit.png");
    }
}

TEST_F(TablePageTest, DeleteAnsweredNoSendsNothing)
{
    MakePage();
    RefreshAndWait();
    List().SelectRow(0);
    // No is answered before the click because the box is modal.
    boxes.Answer(VnMessageAnswer::No);
    page->Buttons()->deleteButton->click();
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    // The sets recorded by the suite's simulator, read without ClearSets. An empty list means this
    // case sent none.
    EXPECT_TRUE(s_sim->Sets().empty());
}

TEST_F(TablePageTest, AddWarningKeepsTheDialogOpenAndClosingSendsNothing)
{
    MakePage();
    RefreshAndWait();
    QWidget* const gridHome = Grid().parentWidget();
    bool stillOpen = false;
    vrqtest::ModalDriver add([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Input messages of the borrowed editors are parented to the dialog.
        EXPECT_EQ(binding->Constraints().Owner(), dialog);
        // The key is ticked for good and empty: the warning, nothing sent.
        dialog->Frame()->Buttons()->setCheckedButton->click();
        // The empty-key warning does not close the dialog.
        stillOpen = dialog->isVisible();
        // Close discards the dialog without any SET.
        dialog->Frame()->Buttons()->closeButton->click();
    });
    page->Buttons()->addButton->click();
    ASSERT_EQ(add.Calls(), 1);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Some items are empty!"));
    EXPECT_TRUE(s_sim->Sets().empty());
    // The grid is back on the page with the page's row states.
    EXPECT_EQ(Grid().parentWidget(), gridHome);
    // Back on the page, the grid has the page's row states again: the key is disabled and
    // unticked, and the status is enabled and unticked, not the Add dialog's locked and ticked
    // rows.
    EXPECT_FALSE(Grid().Row(Index).enabled);
    EXPECT_FALSE(Grid().Row(Index).tick->isChecked());
    EXPECT_TRUE(Grid().Row(TrunkState).enabled);
    EXPECT_FALSE(Grid().Row(TrunkState).tick->isChecked());
    // ... and its input messages go to the page's window again.
    EXPECT_EQ(binding->Constraints().Owner(), &host);
}

// An Add dialog whose typed field is no value of its type shows a box naming
// the field, sends nothing and stays open; mended, the same dialog sends the
// row and closes.
TEST_F(TablePageTest, AddRefusesATypedTextOfTheWrongTypeAndStaysOpen)
{
    MakePage();
    RefreshAndWait();
    ASSERT_EQ(RowOf(QStringLiteral("6")), -1);
    bool openAfterRefusal = false;
    std::vector<std::vector<std::string>> setsAfterRefusal;
    vrqtest::ModalDriver add([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TEditsPanel& grid = *dialog->EditsPanel();
        grid.Row(Index).Edit()->setText(QStringLiteral("6"));
        grid.Row(Name).Edit()->setText(QStringLiteral("Test6"));
        grid.Row(Name).tick->setChecked(true);
        // "3x" is no number, so the check refuses it before anything is sent and names the field
        // by its caption.
        grid.Row(MasterPort).Edit()->setText(QStringLiteral("3x"));
        grid.Row(MasterPort).tick->setChecked(true);
        grid.SetEditorText(TrunkType, QStringLiteral("lacp"));
        grid.Row(TrunkType).tick->setChecked(true);
        QPushButton* set = dialog->Frame()->Buttons()->setCheckedButton;
        set->click();
        openAfterRefusal = dialog->isVisible();
        // Read while the dialog is still open: the refusal sent nothing.
        setsAfterRefusal = CommittedSets();
        // The same dialog, mended, sends the full row on the second click.
        grid.Row(MasterPort).Edit()->setText(QStringLiteral("3"));
        set->click();
    });
    page->Buttons()->addButton->click();
    ASSERT_EQ(add.Calls(), 1);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(setsAfterRefusal.empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.startsWith(QStringLiteral("Master Port: Please enter a number between")))
        << boxes.Boxes()[0].text.toStdString();
    EXPECT_EQ(CommittedSets(), (std::vector<std::vector<std::string>>{
                                   {kTrunk + "2.6=Test6", kTrunk + "3.6=3", kTrunk + "6.6=3", kTrunk + "7.6=4"}}));
    // The suite's later cases find the table as it was.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy() && RowOf(QStringLiteral("6")) >= 0; }, 5000));
    // Row 6 is deleted through the binding, without a dialog, so the suite's later cases find the
    // seeded table.
    List().SelectRow(RowOf(QStringLiteral("6")));
    EXPECT_TRUE(binding->DeleteSelectedRow(TrunkState, "destroy"));
}

TEST_F(TablePageTest, DoubleClickEditsUnlessEditIsOff)
{
    const struct {
        const char* name;
        bool noEdit;
        int dialogs;
    } cases[] = {
        {"normal page", false, 1},
        {"no edit on this list", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakePage();
        // SetNoEdit hides the Edit button, and a double-click on a row then opens no dialog.
        if (c.noEdit) page->SetNoEdit();
        EXPECT_EQ(page->Buttons()->editButton->isHidden(), c.noEdit);
        host.show();
        RefreshAndWait();
        List().SelectRow(0);
        // Any dialog that does open is rejected at once, so the case never sends a SET.
        vrqtest::ModalDriver driver([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        const QRect cell = List().visualRect(List().model()->index(0, 1));
        // A single click selects the cell under the mouse before the double-click.
        QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // With no dialog expected, the wait is cut to 100 ms so this case does not spend 5 s
        // proving a negative.
        vrqtest::RunEventsUntil([&] { return driver.Calls() > 0; }, c.dialogs ? 5000 : 100);
        EXPECT_EQ(driver.Calls(), c.dialogs);
        // The binding goes before the list view it is set on.
        binding.reset();
        // The page is deleted by hand; the next case's MakePage builds a new one over a new
        // binding.
        delete page;
    }
}

TEST_F(TablePageTest, ReadOnlyTableHasNoEdit)
{
    binding = std::make_unique<CountingBinding>(&host);
    // MVT_UMV where the other pages use MVT_FMV; the read-only capability table gives a page with
    // no Edit.
    vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(VnMib::MibCapabilitiesTable, VnKind::MVT_UMV, 1));
    vrqtest::PointRequestAt(vrqtest::RequestOf(*binding), Port());
    page = new TSNMPListViewPanel(&host, binding.get());
    EXPECT_EQ(ShownControls(*page->Buttons()), (std::vector<std::string>{"counter", "Samples", "Refresh", "Close"}));
    EXPECT_FALSE(page->EditAllowed());
}

TEST_F(TablePageTest, RefreshIsIgnoredWhileAWalkRuns)
{
    MakePage();
    page->RefreshClick();
    // The first click started a walk; the two that follow land while it runs.
    ASSERT_TRUE(binding->IsBusy());
    page->RefreshClick();
    page->RefreshClick();
    // refreshes counts walks started, so the ignored clicks leave it at one.
    EXPECT_EQ(binding->refreshes, 1);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
    // Once the walk ends, Refresh works again.
    page->RefreshClick();
    EXPECT_EQ(binding->refreshes, 2);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
}

// Edit and Delete during a walk, with every reply later than the request's
// one-second time-out (one retry): the wait for the walk's end must outlast
// a try, or the walk goes on under the dialog.
class SlowTablePageTest : public TablePageTest {
protected:
    static void SetUpTestSuite()
    {
        // One delayed simulator is shared by the suite's tests. Each reply takes 1500 ms, longer
        // than the request's one-second time-out, so each request is answered only after its retry
        // has gone out.
        s_slow = new vrqtest::LoggingSimulator;
        // The result is kept rather than asserted, because an assertion here would not stop the
        // tests; each test's SetUp checks it instead.
        s_slowStarted = s_slow->Start({"--delay", "1500"});
    }
    static void TearDownTestSuite()
    {
        delete s_slow;
        s_slow = nullptr;
    }
    void SetUp() override
    {
        // This SetUp does not call SimulatorSuite::SetUp. Its tests reach the delayed simulator
        // only through the port they pass to MakePage.
        ASSERT_TRUE(s_slowStarted) << s_slow->sim.Output();
        host.setWindowTitle(QStringLiteral("Port Trunk Table : 127.0.0.1"));
    }
    // A walk in bulk of this short table may bring every row and its end in
    // one reply; one row a GET-BULK keeps the walk under way after its first
    // row, as a walk of a long table is (the suite's first walk of the agent
    // goes with GET-NEXT while it learns that the agent answers GET-BULK).
    void UnderWayAfterTheFirstRow() { binding->Configure({.bulkRows = 1}); }
    // Static inline, so the suite's tests share one process, started once and deleted in
    // TearDownTestSuite.
    static inline vrqtest::LoggingSimulator* s_slow = nullptr;
    static inline bool s_slowStarted = false;
};

TEST_F(SlowTablePageTest, EditDuringAWalkStopsItBeforeTheDialogOpens)
{
    MakePage(true, VnMib::PortTrunkTable, s_slow->sim.Port());
    UnderWayAfterTheFirstRow();
    page->RefreshClick();
    // Waits for the first row. With one row per GET-BULK, the walk still has rows to fetch.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return List().RowCount() >= 1; }, 5000));
    ASSERT_TRUE(binding->IsBusy());
    List().SelectRow(0);
    bool busyInDialog = true;
    bool enabledInDialog = false;
    QString nameInDialog;
    vrqtest::ModalDriver edit([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Read inside the dialog: the walk had to stop before the dialog opened.
        busyInDialog = binding->IsBusy();
        enabledInDialog = binding->IsEnabled();
        nameInDialog = dialog->EditsPanel()->Row(Name).Edit()->text();
        dialog->reject();
    });
    page->Buttons()->editButton->click();
    ASSERT_EQ(edit.Calls(), 1);
    EXPECT_FALSE(busyInDialog);
    EXPECT_TRUE(enabledInDialog);
    // The grid holds the selected row, not the last answer the walk brought.
    EXPECT_EQ(nameInDialog, List().Cell(0, Name));  // the selected row, not the walk's last answer
    // Rejecting sends nothing.
    EXPECT_TRUE(s_slow->Sets().empty());
}

TEST_F(SlowTablePageTest, NoWalkChangesTheRowsWhileARowDialogIsOpen)
{
    MakePage(true, VnMib::PortTrunkTable, s_slow->sim.Port());
    UnderWayAfterTheFirstRow();
    page->RefreshClick();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return List().RowCount() >= 1; }, 5000));
    ASSERT_TRUE(binding->IsBusy());
    List().SelectRow(0);
    int rowsAtOpen = -1;
    int rowsLater = -1;
    int refreshesAtOpen = -1;
    int refreshesLater = -1;
    bool busyLater = true;
    vrqtest::ModalDriver edit([&](QWidget* modal) {
        // The row count and walk count when the dialog opens, to compare after the wait.
        rowsAtOpen = List().RowCount();
        refreshesAtOpen = binding->refreshes;
        // What the automatic refresh and the Refresh button do meanwhile.
        page->RefreshClick();
        // The predicate never holds, so this always runs events for the full 2.5 s, longer than
        // one delayed reply.
        vrqtest::RunEventsUntil([] { return false; }, 2500);
        rowsLater = List().RowCount();
        refreshesLater = binding->refreshes;
        busyLater = binding->IsBusy();
        modal->close();
    });
    page->Buttons()->editButton->click();
    ASSERT_EQ(edit.Calls(), 1);
    // Neither a late reply nor the Refresh click changed the list under the open dialog.
    EXPECT_EQ(rowsLater, rowsAtOpen);
    // The Refresh click started no new walk while the dialog was open.
    EXPECT_EQ(refreshesLater, refreshesAtOpen);
    EXPECT_FALSE(busyLater);
}

TEST_F(SlowTablePageTest, DeleteDuringAWalkStopsItFirstAndDeletesTheSelectedRow)
{
    MakePage(true, VnMib::PortTrunkTable, s_slow->sim.Port());
    UnderWayAfterTheFirstRow();
    page->RefreshClick();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return List().RowCount() >= 1; }, 5000));
    ASSERT_TRUE(binding->IsBusy());  // the next row is on its way
    List().SelectRow(0);
    const std::string key = List().Cell(0, Index).toStdString();
    boxes.Answer(VnMessageAnswer::Yes);
    // The confirmation is answered Yes; Delete stops the running walk before it sends.
    page->Buttons()->deleteButton->click();
    std::vector<std::string> oids;
    for (const auto& set : s_slow->Sets())
        for (const std::string& vb : set) oids.push_back(vb.substr(0, vb.find('|')));
    // A reply later than the time-out is met by the retry: the agent may
    // apply the same SET twice, and each holds only the row's delete status.
    ASSERT_FALSE(oids.empty());
    // Each recorded SET, including one the agent may apply twice after the retry, names only the
    // status column of the selected row.
    for (const std::string& oid : oids) EXPECT_EQ(oid, kTrunk + "7." + key);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000));
    // After the page's next walk, the deleted row is gone.
    EXPECT_EQ(RowOf(QString::fromStdString(key)), -1);
}

}  // namespace
