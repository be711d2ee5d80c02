#include "TSNMPListViewPanel.h"

#include "CellForms.h"
#include "PanelRules.h"
#include "TCtrlBtnPanel.h"
#include "TCounterWatch.h"
#include "TScopeExit.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"
#include "VnException.h"
#include "ListCellForms.h"
#include "VnListViewTools.h"
#include "VnMessageBox.h"
#include "VnRowModel.h"
#include "VnSNMPRequest2Edits.h"

#include <QItemSelectionModel>
#include <QPointer>

namespace {

// The form of a list column's cells: by its variable's type and label, and
// whether the variable's editor is a port picker.
cellforms::Form ColumnForm(const VnSNMPRequest2Edits& binding, const TEditsPanel* edits, int column)
{
    const VnSNMPVarList& vars = binding.VarList();
    const int var = binding.ColumnVariable(column);
    if (var < 0 || var >= vars.Count()) return cellforms::Form::Plain;
    const VnSNMPVar& v = vars.Entry(var);
    const bool picker = edits && var < edits->RowCount() && edits->Row(var).boxCount > 0;
    return cellforms::FormOf(v.type, v.label.c_str(), picker);
}

}  // namespace

// ---- TRowDialog ---------------------------------------------------------------

TRowDialog::TRowDialog(QWidget* owner, Mode mode, const QString& title, VnSNMPRequest2Edits* binding,
                       TMsgPanel* pageMsgPanel)
    : QDialog(owner), m_mode(mode), m_frame(new TSNMPPanel(this, pageMsgPanel, binding))
{
    setWindowTitle(title);
    setModal(true);
}

void TRowDialog::Borrow(TEditsPanel* grid)
{
    m_edits = grid;
    TCtrlBtnPanel* buttons = m_frame->Buttons();
    grid->ArrangeCtrlBtn(buttons);
    // The dialog's Set: shown even when nothing could be ticked yet; a
    // successful press closes the dialog.
    buttons->refreshButton->hide();
    buttons->setCheckedButton->show();
    buttons->setCheckedButton->setText(QStringLiteral("Set"));
    grid->UpdateSetChecked();
    buttons->LayoutColumn();
    m_frame->SetContent(grid);
    m_frame->FitHostForm(this);
    connect(buttons->setCheckedButton, &QPushButton::clicked, this, [this] {
        if (m_edits->SetCheckedClick()) {
            m_sent = true;
            accept();
            return;
        }
        // Refused or unanswered: the dialog stays with what was typed, and a
        // box says why (the page's status line is behind the dialog).
        VnSNMPRequest2Edits* binding = m_edits->Binding();
        if (binding && binding->LastOutcome() == VnOutcome::Failed)
            ShowMessage(this, QString::fromStdString(binding->LastError()));
    });
    connect(buttons->checkAllButton, &QPushButton::clicked, this, [this] { m_edits->CheckAll(); });
    connect(buttons->clearChecksButton, &QPushButton::clicked, this, [this] { m_edits->ClearChecks(); });
}

// ---- TSNMPListViewPanel -------------------------------------------------------

TSNMPListViewPanel::TSNMPListViewPanel(QWidget* parent, VnSNMPRequest2Edits* binding)
    : TSNMPEditorPanel(parent, binding), m_list(new TListViewPanel(ContentPanel(), binding))
{
    m_list->ArrangeCtrlBtn(Buttons());
    if (EditsPanel()->EnabledRowCount() == 0) Buttons()->editButton->hide();
    Buttons()->LayoutColumn();
    SetContent(m_list);
    EditsPanel()->SetButtons(nullptr);

    connect(Buttons()->editButton, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(Buttons()->addButton, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(Buttons()->deleteButton, &QPushButton::clicked, this, [this] { DeleteClick(); });

    VnListView* view = m_list->ListView();
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { OnSelectionChanged(); });
    connect(view, &QAbstractItemView::doubleClicked, this, [this] {
        if (EditAllowed() && m_list->ListView()->SelectedRow() >= 0) EditClick();
    });
    VnRowModel* model = view->Model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { UpdateRowCounter(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateRowCounter(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { UpdateRowCounter(); });
    // The filter re-lays its rows out in one step.
    connect(view->FilterModel(), &QAbstractItemModel::layoutChanged, this, [this] { UpdateRowCounter(); });
    connect(view->FilterModel(), &QAbstractItemModel::modelReset, this, [this] { UpdateRowCounter(); });

    InstallCellForms(*view, *this,
                     {[this] { return m_binding != nullptr; },
                      [this](int column) {
                          return m_binding ? ColumnForm(*m_binding, EditsPanel(), column) : cellforms::Form::Plain;
                      }});
    if (binding && !TCounterWatch::CounterColumns(*binding).empty()) {
        m_watch = new TCounterWatch(view, binding, [this] { RefreshClick(); });
        view->Tools()->OnBuildMenu = [this](QMenu& menu) {
            if (m_watch) m_watch->AddMenuItems(menu);
        };
    }
}

void TSNMPListViewPanel::DetachBinding()
{
    TSNMPEditorPanel::DetachBinding();
    m_list->DetachBinding();
    if (m_watch) m_watch->DetachBinding();
}

void TSNMPListViewPanel::UpdateRowCounter()
{
    VnListView* view = m_list->ListView();
    const int rows = view->RowCount();
    // The filter model has taken the new rows in before this is told of
    // them (it was connected to the row model first).
    Buttons()->SetRowCount(view->FilterText().isEmpty() ? rows : view->FilterModel()->rowCount(), rows);
}

bool TSNMPListViewPanel::EditAllowed() const
{
    return !m_noEdit && !Buttons()->editButton->isHidden();
}

void TSNMPListViewPanel::SetNoEdit()
{
    m_noEdit = true;
    Buttons()->editButton->hide();
    Buttons()->LayoutColumn();
}

void TSNMPListViewPanel::SetAddStatus(int column, const std::string& label)
{
    const EditorRow* row = column >= 0 && column < EditsPanel()->RowCount() ? &EditsPanel()->Row(column) : nullptr;
    if (!row || !row->Combo() || row->Combo()->findText(QString::fromStdString(label), Qt::MatchExactly) < 0)
        RaisePanelMisuse(QStringLiteral("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:") +
                         QString::fromStdString(label));
    m_list->addStatusColumn = column;
    m_list->addStatusLabel = label;
    Buttons()->addButton->show();
    Buttons()->LayoutColumn();
}

void TSNMPListViewPanel::SetDeleteStatus(int column, const std::string& label)
{
    const EditorRow* row = column >= 0 && column < EditsPanel()->RowCount() ? &EditsPanel()->Row(column) : nullptr;
    if (!row || !row->Combo() || row->Combo()->findText(QString::fromStdString(label), Qt::MatchExactly) < 0)
        RaisePanelMisuse(QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:") +
                         QString::fromStdString(label));
    m_list->deleteStatusColumn = column;
    m_list->deleteStatusLabel = label;
    Buttons()->deleteButton->show();
    Buttons()->deleteButton->setEnabled(m_list->ListView()->SelectedRow() >= 0);
    Buttons()->LayoutColumn();
}

void TSNMPListViewPanel::OnSelectionChanged()
{
    const bool selected = m_list->ListView()->SelectedRow() >= 0;
    Buttons()->editButton->setEnabled(selected);
    Buttons()->deleteButton->setEnabled(selected);
    if (!selected) EditsPanel()->ClearEditors();
}

void TSNMPListViewPanel::RefreshClick()
{
    if (!m_binding) return;
    // A walk is running, or a row dialog is open over the list.
    if ((m_binding->IsAsync() && m_binding->IsBusy()) || m_binding->RefreshHeld()) return;
    Buttons()->editButton->setEnabled(false);
    Buttons()->deleteButton->setEnabled(false);
    try {
        m_binding->Refresh();
    } catch (const VnException& e) {
        ReportError(e.Message(), VnOperation::Refresh);
    }
}

bool TSNMPListViewPanel::EndWalk()
{
    if (m_binding->StopWalk()) return true;
    ReportError(Text(VnCatalogue::VnSnmp, VnErrUnknown), VnOperation::Refresh);
    return false;
}

int TSNMPListViewPanel::StatusColumn() const
{
    return m_list->addStatusColumn >= 0 ? m_list->addStatusColumn : m_list->deleteStatusColumn;
}

void TSNMPListViewPanel::EditClick()
{
    if (!m_binding || !EditAllowed() || m_list->ListView()->SelectedRow() < 0) return;
    // A running walk keeps writing rows into the var list and would change
    // the rows beneath the dialog: it ends first (its outstanding step ends
    // within the request's time limit), or the dialog does not open.
    if (!EndWalk()) return;
    if (!m_binding || m_list->ListView()->SelectedRow() < 0) return;
    if (RunRowDialog(TRowDialog::Mode::Edit)) RefreshClick();
}

void TSNMPListViewPanel::AddClick()
{
    if (!m_binding || m_list->addStatusColumn < 0) return;
    if (!EndWalk()) return;
    m_list->ListView()->ClearSelection();
    EditsPanel()->ClearEditors();
    if (RunRowDialog(TRowDialog::Mode::Add)) RefreshClick();
}

void TSNMPListViewPanel::DeleteClick()
{
    if (!m_binding || m_list->deleteStatusColumn < 0 || m_list->ListView()->SelectedRow() < 0) return;
    if (ShowMessage(window(), TPanelText::SureToDelete, TPanelText::DeleteCaption, VnMessageButtons::YesNo) !=
        VnMessageAnswer::Yes)
        return;
    if (!m_binding) return;  // the window closed while the box was open
    // The walk's next step would be sent with Delete's exclusions and would
    // overwrite the row's keys: stop it first.
    try {
        m_binding->DeleteSelectedRow(m_list->deleteStatusColumn, m_list->deleteStatusLabel);
    } catch (const VnException& e) {
        ReportError(e.Message(), VnOperation::Set);
    }
    RefreshClick();
}

bool TSNMPListViewPanel::RunRowDialog(TRowDialog::Mode mode)
{
    TEditsPanel* grid = EditsPanel();
    VnSNMPRequest2Edits* binding = m_binding;
    const QString title = mode == TRowDialog::Mode::Add ? PageCaption() + QStringLiteral(" (Add)")
                                                        : (HostForm() ? HostForm() : window())->windowTitle();
    const int statusColumn = StatusColumn();
    VnComboBox* statusCombo =
        statusColumn >= 0 && statusColumn < grid->RowCount() ? grid->Row(statusColumn).Combo() : nullptr;
    const QStringList statusItems = statusCombo ? statusCombo->Items() : QStringList();

    // The dialog is created before the guard below, so that the guard runs
    // first on the way out and takes the grid back before the dialog (and
    // with it every child widget) is destroyed.
    auto dialog = std::make_unique<TRowDialog>(HostForm() ? HostForm() : window(), mode, title, binding, MsgPanel());
    const TEditsPanel::GridState savedState = grid->SaveRowStates();
    QWidget* const gridParent = grid->parentWidget();
    const QRect gridGeometry = grid->geometry();
    const bool gridHidden = grid->isHidden();
    const QPointer<TSNMPListViewPanel> self(this);
    const TScopeExit giveBack([&] {
        if (!self) return;
        grid->hide();
        grid->setParent(gridParent);
        grid->setGeometry(gridGeometry);
        grid->setVisible(!gridHidden);
        grid->SetButtons(nullptr);
        if (statusCombo) {
            // All labels again, in the order they had.
            const QString current = statusCombo->currentText();
            statusCombo->SetItems(statusItems);
            statusCombo->setCurrentIndex(statusCombo->findText(current, Qt::MatchExactly));
        }
        grid->RestoreRowStates(savedState);
        if (m_binding == binding) binding->SetConstraintOwner(binding->Owner());
    });
    binding->SetConstraintOwner(dialog.get());
    // No walk while the dialog is open: it would clear the rows, and with the
    // selection the editors the dialog shows.
    const VnSNMPRequest2Controls::RefreshHold hold = binding->HoldRefresh();

    if (mode == TRowDialog::Mode::Add)
        PrepareAddGrid(*grid);
    else
        PrepareEditGrid(*grid, statusCombo, statusColumn);
    // The grid takes the size its rows need now: an earlier Edit dialog
    // widened the editors, and the page gave the grid back its old size.
    grid->LayoutEditors(grid->LayoutMode(), true);
    dialog->Borrow(grid);
    dialog->exec();
    return self && dialog->Sent();
}

void TSNMPListViewPanel::PrepareAddGrid(TEditsPanel& grid)
{
    // Keys are typed in and always sent along (they make the row's index);
    // the add-status row holds the add label and cannot change.
    const VnSNMPVarList& list = m_binding->VarList();
    for (int i = 0; i < grid.RowCount(); ++i) {
        if (list.IsTable() && i < list.keyCount) {
            grid.SetRowEnabled(i, true);
            grid.LockTick(i, true);
        } else if (grid.Row(i).enabled) {
            grid.Row(i).tick->setChecked(false);
        }
    }
    grid.SetRowEnabled(m_list->addStatusColumn, false);
    grid.LockTick(m_list->addStatusColumn, true);
    grid.SetEditorText(m_list->addStatusColumn, QString::fromStdString(m_list->addStatusLabel));
}

void TSNMPListViewPanel::PrepareEditGrid(TEditsPanel& grid, VnComboBox* statusCombo, int statusColumn)
{
    if (statusCombo) {
        for (const std::string& label : {m_list->addStatusLabel, m_list->deleteStatusLabel}) {
            const int at = label.empty() ? -1 : statusCombo->findText(QString::fromStdString(label), Qt::MatchExactly);
            if (at >= 0) statusCombo->removeItem(at);
        }
        if (statusCombo->count() == 0) grid.HideVariable(statusColumn);
    }
    for (int i = 0; i < grid.RowCount(); ++i)
        if (grid.Row(i).enabled) grid.Row(i).tick->setChecked(false);
    try {
        m_binding->ReadSelectedRow();
        m_binding->ShowValues(-1);
    } catch (const VnException& e) {
        ReportError(e.Message(), VnOperation::Refresh);
    }
    grid.SetEditorWidth(kEditDialogEditorWidth);
}
