// Every write path of the menu's configuration windows, against the
// simulator's SET log: on every editor page one writable variable is changed
// to another valid value and sent with the page's Set button; on every table
// page with an Edit dialog the first row is edited the same way. The log must
// hold exactly that one varbind, at the variable's instance (the first row's
// for a table), with the value typed. A window that sends nothing, sends more,
// or sends to another row fails here, whichever window it is.

#include "BindingAccess.h"
#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "ModalDriver.h"
#include "PageChanges.h"
#include "StartupTestUtil.h"
#include "TConfigForm.h"
#include "TCtrlBtnPanel.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"
#include "VnLabelRange.h"
#include "VnOptionList.h"
#include "VnSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

using namespace startup_test;

namespace {

struct Outcome {
    bool tried = false;
    std::string expected;  // the one varbind the log must hold
    std::vector<std::vector<std::string>> sets;
    QString status;
};

// An editor page: change one variable, Set, and what was sent.
Outcome WriteEditorPage(TSNMPPanel& panel, VnSNMPRequest2Edits& binding, const vrqtest::LoggingSimulator& agent)
{
    Outcome out;
    auto* page = dynamic_cast<TSNMPEditorPanel*>(&panel);
    if (!page) return out;
    const VnSNMPVarList& list = vrqtest::RequestOf(binding).varList;
    const std::optional<Change> change = PickChange(*page->EditsPanel(), list);
    if (!change) return out;
    out.tried = true;
    const std::string instance = list.instanceSuffix.empty() ? ".0" : "";
    out.expected = ColumnOid(list, change->row) + instance + "|" + change->expected;
    agent.ClearSets();
    Apply(*page->EditsPanel(), *change);
    page->Buttons()->setCheckedButton->click();
    vrqtest::RunEventsUntil([&] { return !binding.IsBusy(); }, 10000);
    out.sets = agent.Sets();
    out.status = page->MsgPanel() ? page->MsgPanel()->Memo()->toPlainText() : QString();
    return out;
}

// A table page: edit the first row in the Edit dialog, Set, and what was sent.
Outcome WriteFirstRow(TSNMPListViewPanel& page, VnSNMPRequest2Edits& binding, const vrqtest::LoggingSimulator& agent)
{
    Outcome out;
    VnListView& view = *page.ListViewPanel()->ListView();
    TCtrlBtnPanel& buttons = *page.Buttons();
    if (view.RowCount() == 0 || buttons.editButton->isHidden()) return out;
    view.SelectRow(0);
    if (!buttons.editButton->isEnabled()) return out;
    // The row's instance, from its key cells.
    binding.ReadSelectedRow();
    const std::string instance = vrqtest::RequestOf(binding).BuildRowIndex();
    agent.ClearSets();
    vrqtest::ModalDriver driver([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        if (!dialog || !dialog->EditsPanel()) {
            modal->close();
            return;
        }
        const VnSNMPVarList& list = vrqtest::RequestOf(binding).varList;
        const std::optional<Change> change = PickChange(*dialog->EditsPanel(), list);
        if (!change) {
            modal->close();
            return;
        }
        out.tried = true;
        out.expected = ColumnOid(list, change->row) + "." + instance + "|" + change->expected;
        Apply(*dialog->EditsPanel(), *change);
        dialog->Frame()->Buttons()->setCheckedButton->click();
        if (dialog->isVisible()) dialog->close();
    });
    buttons.editButton->click();
    vrqtest::RunEventsUntil([&] { return !binding.IsBusy(); }, 10000);
    out.sets = agent.Sets();
    out.status = page.MsgPanel() ? page.MsgPanel()->Memo()->toPlainText() : QString();
    return out;
}

class CatalogueWrites : public MainFormSuite {};

TEST_F(CatalogueWrites, EveryPageSendsExactlyTheChangedVariableAtItsInstance)
{
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start()) << agent.sim.Output();
    const auto form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.sim.Port()), "/v1"});
    int editorPages = 0;
    int tablePages = 0;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        // The limited multicast rows go together; their own tests send them.
        if (!VnMenu::OpensConfigWindow(entry) || entry.rowRule != VnRowRuleId::None) continue;
        SCOPED_TRACE(VnMenu::PathText(entry.path));
        const bool opened =
            RunItemAndInspect<TConfigForm>(*form, entry, 10000, FirstRefreshEnded, [&](TConfigForm& window, bool) {
                for (int i = 0; i < window.BindingCount(); ++i) {
                    SCOPED_TRACE(i);
                    if (QTabWidget* tabs = window.TabControl(); tabs && i > 0) tabs->setCurrentIndex(i);
                    if (!vrqtest::RunEventsUntil([&] { return PageReadEnded(window, i); }, 10000)) {
                        ADD_FAILURE() << "the page's read did not end";
                        continue;
                    }
                    TSNMPPanel* panel = window.Page(i);
                    VnSNMPRequest2Edits* binding = window.Binding(i);
                    auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
                    const Outcome out =
                        table ? WriteFirstRow(*table, *binding, agent) : WriteEditorPage(*panel, *binding, agent);
                    if (!out.tried) continue;
                    ++(table ? tablePages : editorPages);
                    EXPECT_EQ(out.sets, std::vector<std::vector<std::string>>{{out.expected}})
                        << out.status.toStdString();
                }
                window.close();
            });
        ASSERT_TRUE(opened);
    }
    // The catalogue's writable pages were all reached, not a handful.
    EXPECT_GE(editorPages, 35);
    EXPECT_GE(tablePages, 50);
    std::printf("written: %d editor pages, %d table rows\n", editorPages, tablePages);
}

}  // namespace
