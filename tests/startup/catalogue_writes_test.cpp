// Every write path of the menu's configuration windows, against the
// simulator's SET log: on every editor page one writable variable is changed
// to another valid value and sent with the page's Set button; on every table
// page with an Edit dialog the first row is edited the same way. The log must
// hold exactly that one varbind, at the variable's instance (the first row's
// for a table), with the value typed. A window that sends nothing, sends more,
// or sends to another row fails here, whichever window it is.

#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "ModalDriver.h"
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

// A changed value for one editor row, and the value text the SET log shows
// for it ("OID|type|value" without the OID).
struct Change {
    int row = -1;
    QString typed;         // the editor's new text (the combo box's label)
    std::string expected;  // "2|5", "64|10.1.2.4", ...
};

std::optional<long long> Number(const QString& text)
{
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

// Another valid text for an edit box of this type, with its logged form;
// none for types this test does not write.
std::optional<std::pair<QString, std::string>> OtherText(const VnSNMPVar& var, const QString& current)
{
    switch (var.type) {
    case VnType::Integer:
    case VnType::Guage:
    case VnType::UInteger: {
        long long n = Number(current).value_or(0);
        const std::optional<VnLabelRange> range = RangeInLabel(var.label);
        long long next = n + 1;
        if (range && !range->Contains(next)) next = range->Contains(n - 1) ? n - 1 : range->minimum;
        if (next < 0 && var.type != VnType::Integer) next = 1;
        const char* code = var.type == VnType::Integer ? "2|" : "66|";
        return std::make_pair(QString::number(next), code + std::to_string(next));
    }
    case VnType::IpAddress: {
        const QString text = current == QLatin1String("10.1.2.3") ? QStringLiteral("10.1.2.4") : QStringLiteral("10.1.2.3");
        return std::make_pair(text, "64|" + text.toStdString());
    }
    case VnType::DisplayStr: {
        const QString text = current == QLatin1String("vrqA") ? QStringLiteral("vrqB") : QStringLiteral("vrqA");
        return std::make_pair(text, "4|" + text.toStdString());
    }
    default:
        return std::nullopt;
    }
}

// The first row of the grid that can be set and that this test knows how to
// change: a drop-down list (another item that is no row-status label) or an
// edit box of a plain type.
std::optional<Change> PickChange(TEditsPanel& grid, const VnSNMPVarList& list)
{
    for (int i = 0; i < grid.RowCount() && i < list.Count(); ++i) {
        const EditorRow& row = grid.Row(i);
        if (!row.enabled || row.hidden || row.boxCount > 0 || !list.IsSettable(i)) continue;
        if (list.IsTable() && i < list.keyCount) continue;
        const VnSNMPVar& var = list.Entry(i);
        if (VnComboBox* combo = row.Combo()) {
            if (!var.options || combo->count() < 2) continue;
            for (int k = 0; k < combo->count(); ++k) {
                if (k == combo->currentIndex()) continue;
                const std::string label = combo->itemText(k).toStdString();
                if (label == "createAndGo" || label == "createAndWait" || label == "destroy" || label == "notReady" ||
                    label == "invalid" || label == "valid" || label == "notInService")
                    continue;
                const std::string value = var.options->LabelToValue(label);
                if (!Number(QString::fromStdString(value))) continue;
                return Change{i, combo->itemText(k), "2|" + value};
            }
            continue;
        }
        if (VnEdit* edit = row.Edit()) {
            if (edit->isReadOnly()) continue;
            if (const auto other = OtherText(var, edit->text())) return Change{i, other->first, other->second};
        }
    }
    return std::nullopt;
}

void Apply(TEditsPanel& grid, const Change& change)
{
    EditorRow& row = grid.Row(change.row);
    if (VnComboBox* combo = row.Combo())
        combo->setCurrentIndex(combo->findText(change.typed, Qt::MatchExactly));
    else if (VnEdit* edit = row.Edit())
        edit->setText(change.typed);
    if (!row.tick->isHidden()) row.tick->setChecked(true);
}

// The column OID of a variable, with the list's instance suffix.
std::string ColumnOid(const VnSNMPVarList& list, int index)
{
    std::string oid = list.Entry(index).oid;
    if (!list.instanceSuffix.empty()) oid += "." + list.instanceSuffix;
    return oid;
}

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
    const VnSNMPVarList& list = binding.request.varList;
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
    const std::string instance = binding.request.BuildRowIndex();
    agent.ClearSets();
    vrqtest::ModalDriver driver([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        if (!dialog || !dialog->EditsPanel()) {
            modal->close();
            return;
        }
        const VnSNMPVarList& list = binding.request.varList;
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
        const bool opened = RunItemAndInspect<TConfigForm>(
            *form, entry, 10000, FirstRefreshEnded, [&](TConfigForm& window, bool) {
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
                    const Outcome out = table ? WriteFirstRow(*table, *binding, agent)
                                              : WriteEditorPage(*panel, *binding, agent);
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
