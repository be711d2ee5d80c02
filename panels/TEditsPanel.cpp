/*
 * Builds one row per variable of the binding's var list and binds each row's editor to that
 * binding. Tick boxes and user edits feed the tick logic. ApplyRowState turns a row's enabled,
 * hidden and tickLocked flags into widget state, and LayoutEditors places the shown rows and sizes
 * the inner grid widget. Once ArrangeCtrlBtn has been given the button column, every tick change
 * keeps its Set Checked button current through UpdateSetChecked, and SetCheckedClick turns the
 * ticked rows into one blocking SET. Rows with boxCount above zero open a port picker from the
 * event filter; while the dialog runs, the variable is bound to the picker's boxes, and afterwards
 * it is bound back to its edit box.
 */
#include "TEditsPanel.h"

#include "PanelRules.h"
#include "TCtrlBtnPanel.h"
#include "TScopeExit.h"
#include "TPortPicker.h"
#include "VnControls.h"
#include "VnEditConstraint.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace {

// Sets both the edit roles (Text, Base) and the button roles (ButtonText, Button) in all three
// colour groups. A line edit and a drop-down list therefore both take the colours, and a disabled
// widget looks the same as an enabled one.
void SetColours(QWidget* w, const QColor& text, const QColor& background)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Base, background);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::Button, background);
    }
    w->setPalette(p);
}

// Holder rows report their kHolderText property. A drop-down list with no current item reports an
// empty string, so Set Checked sees it as an empty row. Other widgets give an empty string.
QString EditorText(const EditorRow& row)
{
    if (row.kind == EditorRowKind::Holder) return row.editor->property(TEditsPanel::kHolderText).toString();
    if (VnEdit* e = row.Edit()) return e->text();
    if (VnComboBox* c = row.Combo()) return c->currentIndex() >= 0 ? c->currentText() : QString();
    return {};
}

}  // namespace

// qobject_cast yields null when the editor is of another type, so Edit() and Combo() also serve to
// tell a row's editor type; a Holder row has neither.
VnEdit* EditorRow::Edit() const
{
    return qobject_cast<VnEdit*>(editor);
}

VnComboBox* EditorRow::Combo() const
{
    return qobject_cast<VnComboBox*>(editor);
}

// disabledColor is taken from the panel's own button face before any row exists. Without a binding
// there are no rows, and the layout below gives a 40 by 40 grid.
TEditsPanel::TEditsPanel(QWidget* parent, VnSNMPRequest2Edits* binding)
    : QFrame(parent), m_binding(binding), m_scroll(new QScrollArea(this)), m_grid(new QWidget)
{
    disabledColor = palette().color(QPalette::Active, QPalette::Button);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area keeps the size LayoutEditors gives the grid and shows scroll bars when the
    // grid is larger, instead of squeezing it to the viewport.
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_grid);
    if (m_binding) BuildRows();
    LayoutEditors(EditorLayout::OneColumn, true);
}

TEditsPanel::~TEditsPanel() = default;

void TEditsPanel::DetachBinding()
{
    m_binding = nullptr;
}

void TEditsPanel::BuildRows()
{
    const VnSNMPVarList& list = m_binding->VarList();
    // Reserves one row per variable, so the vector does not reallocate while the rows are appended
    // below.
    m_rows.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const VnSNMPVar& var = list.Entry(i);
        const bool settable = list.IsSettable(i);
        const bool options = var.options != nullptr;
        EditorRow row;
        row.kind = settable ? (options ? EditorRowKind::SettableChoice : EditorRowKind::SettableText)
                            : (options ? EditorRowKind::ReadOnlyChoice : EditorRowKind::ReadOnlyText);
        // Tick boxes take no focus, so Tab moves only between the editors.
        row.tick = new QCheckBox(m_grid);
        row.tick->setFocusPolicy(Qt::NoFocus);
        row.tick->setProperty("tag", i);
        row.tick->resize(20, row.tick->sizeHint().height());
        // toggled also fires when code sets the tick, while clicked fires only for the user; the
        // two slots rely on that difference.
        connect(row.tick, &QCheckBox::toggled, this, [this, i] { OnTickToggled(i); });
        connect(row.tick, &QCheckBox::clicked, this, [this, i] { OnTickClicked(i); });
        row.label = new QLabel(QString::fromStdString(var.label), m_grid);
        row.label->setProperty("tag", i);
        row.label->adjustSize();
        // What the user changes (typing, choosing; not a read filling the
        // field) ticks the row.
        if (row.kind == EditorRowKind::SettableChoice) {
            auto* combo = new VnComboBox(m_grid);
            combo->tag = i;
            row.editor = combo;
            m_rows.push_back(row);
            m_binding->BindComboBox(i, combo);
            // activated, unlike currentIndexChanged, fires only for a choice the user makes, not
            // when the binding sets the index.
            connect(combo, &QComboBox::activated, this, [this, i] { TickChangedRow(i); });
        } else {
            auto* edit = new VnEdit(m_grid);
            edit->tag = i;
            row.editor = edit;
            m_rows.push_back(row);
            m_binding->BindEdits(i, row.format, {edit});
            // textEdited, unlike textChanged, ignores setText calls, so a read that fills the
            // field ticks nothing.
            connect(edit, &QLineEdit::textEdited, this, [this, i] { TickChangedRow(i); });
        }
        EditorRow& added = m_rows.back();
        // Key columns of a table stay read-only even when settable: with keyCount 2, rows 0 and 1
        // are never enabled.
        added.enabled = settable && !(list.IsTable() && i < list.keyCount);
        added.hidden = var.Has(VnFlag::Hidden);
    }
    // State is applied only after every row exists, each row's tick and editor showing or hiding
    // by its hidden flag.
    for (EditorRow& row : m_rows) {
        ApplyRowState(row);
        ShowRowControls(row, !row.hidden);
    }
}

// ---- rows -------------------------------------------------------------------

void TEditsPanel::ApplyRowState(EditorRow& row)
{
    // Re-applying state resets the tick to tickLocked or enabledTick, so any tick the user set is
    // lost. An edit box carrying a port picker (boxCount above zero) stays read-only, because the
    // picker is its only input.
    if (row.enabled) {
        row.tick->setEnabled(!row.tickLocked);
        row.tick->setVisible(!row.hidden && !m_ticksHidden);
        row.tick->setChecked(row.tickLocked || enabledTick);
        if (VnEdit* e = row.Edit()) {
            e->setReadOnly(row.boxCount > 0);
            e->setFocusPolicy(Qt::StrongFocus);
        } else if (VnComboBox* c = row.Combo()) {
            c->setEnabled(true);
        }
        SetColours(row.editor, Qt::black, Qt::white);
    } else {
        // A disabled row hides its tick box but keeps it checked when locked, so saved states and
        // plans still see the lock.
        row.tick->setEnabled(false);
        row.tick->setVisible(false);
        row.tick->setChecked(row.tickLocked);
        if (VnEdit* e = row.Edit()) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        } else if (VnComboBox* c = row.Combo()) {
            c->setEnabled(false);
        }
        SetColours(row.editor, disabledFontColor, disabledColor);
    }
}

void TEditsPanel::SetRowEnabled(int index, bool enabled)
{
    // Out-of-range indexes are reported to the user and change nothing.
    if (index < 0 || index >= RowCount()) {
        ShowMessage(window(), QStringLiteral("aIdx is overtop!\n you may define < ") + QString::number(RowCount()));
        return;
    }
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    row.enabled = enabled;
    ApplyRowState(row);
}

int TEditsPanel::EnabledRowCount() const
{
    int n = 0;
    for (const EditorRow& row : m_rows)
        if (row.enabled) ++n;
    return n;
}

void TEditsPanel::ShowRowControls(EditorRow& row, bool shown)
{
    row.label->setVisible(shown);
    row.editor->setVisible(shown);
    // A tick box is shown only for a shown, enabled row, and not while the single-row arrangement
    // hides all tick boxes.
    row.tick->setVisible(shown && row.enabled && !m_ticksHidden);
}

void TEditsPanel::ReplaceEditor(int index, QWidget* holder)
{
    if (index < 0 || index >= RowCount() || !holder) return;
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    QWidget* old = row.editor;
    // The holder copies the old editor's parent, geometry, enabled state and explicit visibility.
    // isHidden is used rather than isVisible so that this also works before the page is on screen.
    // The old editor is deleted only after everything has been copied.
    holder->setParent(old->parentWidget());
    holder->setGeometry(old->geometry());
    holder->setEnabled(old->isEnabled());
    holder->setVisible(!old->isHidden());
    // The kind changes before ApplyRowState, so the holder gets the row's colours, while the Edit
    // and Combo branches skip it.
    row.kind = EditorRowKind::Holder;
    row.editor = holder;
    delete old;
    ApplyRowState(row);
}

void TEditsPanel::HideVariable(int index)
{
    if (index < 0 || index >= RowCount()) return;
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    // The binding is told first, then the grid is laid out again without resizing, so the grid
    // only grows and never shrinks.
    if (m_binding) m_binding->SetHidden(index, true);
    row.hidden = true;
    ShowRowControls(row, false);
    LayoutEditors(m_layoutMode, false);
}

void TEditsPanel::ShowVariable(int index)
{
    if (index < 0 || index >= RowCount()) return;
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    if (m_binding) m_binding->SetHidden(index, false);
    row.hidden = false;
    ShowRowControls(row, true);
    LayoutEditors(m_layoutMode, false);
}

void TEditsPanel::ClearEditors()
{
    for (EditorRow& row : m_rows) {
        if (VnEdit* e = row.Edit()) e->setText(QString());
        // Index -1 leaves a drop-down list with no current item. Holder rows are left as they are.
        if (VnComboBox* c = row.Combo()) c->setCurrentIndex(-1);
    }
    if (!m_binding) return;
    // The binding's stored value texts are cleared as well, for every variable in its list.
    for (int i = 0; i < m_binding->VarList().Count(); ++i) m_binding->SetValueText(i, std::string());
}

void TEditsPanel::SetEditorText(int index, const QString& text)
{
    if (index < 0 || index >= RowCount()) return;
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    if (VnEdit* e = row.Edit()) {
        // With a binding, the text passes through the binding's input constraints, which are given
        // the device's text; without one, it is set as is.
        if (m_binding)
            m_binding->Constraints().SetTextFromDevice(e, text);
        else
            e->setText(text);
    } else if (VnComboBox* c = row.Combo()) {
        // findText returns -1 for text that is not an item, which leaves the list with no current
        // item rather than a wrong one.
        c->setCurrentIndex(c->findText(text, Qt::MatchExactly));
    }
    if (m_binding) m_binding->SetValueText(index, text.toStdString());
}

void TEditsPanel::SetEditorWidth(int width)
{
    m_editorWidth = width;
    // Changing the width always switches to one column and resizes.
    LayoutEditors(EditorLayout::OneColumn, true);
}

void TEditsPanel::LayoutEditors(EditorLayout mode, bool resize)
{
    m_layoutMode = mode;
    int widest = 0;
    // The widest label is taken over all rows, hidden ones included, so the editor column does not
    // move when variables are hidden or shown.
    for (const EditorRow& row : m_rows) widest = std::max(widest, row.label->sizeHint().width());
    int right = 0;
    int bottom = 0;
    int top = 20;
    int x = 20;
    for (EditorRow& row : m_rows) {
        if (row.hidden) continue;
        int h = row.editor->sizeHint().height();
        // Editors lower than 20 become 21 high; an editor exactly 20 high stays 20.
        if (h < 20) h = 21;
        const int tickH = row.tick->height();
        const QSize labelSize = row.label->sizeHint();
        if (m_layoutMode == EditorLayout::OneColumn) {
            // Tick at left 20, 20 wide, then 5 apart: labels start at 45. With a widest label of
            // 80, editors start at 45 + 80 + 5 = 130.
            const int labelLeft = 20 + 20 + 5;
            row.editor->setGeometry(labelLeft + widest + 5, top, m_editorWidth, h);
            // Tick and label are centred on the editor: a 21-high editor and a 13-high tick put
            // the tick 4 below the editor's top.
            row.tick->setGeometry(20, top + (h - tickH) / 2, 20, tickH);
            row.label->setGeometry(labelLeft, top + (h - labelSize.height()) / 2, labelSize.width(),
                                   labelSize.height());
            top += h + 5;
        } else {
            row.tick->setGeometry(x, 20 + (h - tickH) / 2, 20, tickH);
            x += 20 + 5;
            row.label->setGeometry(x, 20 + (h - labelSize.height()) / 2, labelSize.width(), labelSize.height());
            x += labelSize.width() + 5;
            row.editor->setGeometry(x, 20, m_editorWidth, h);
            // In one line each row starts 5 right of the previous editor; every row's top is 20.
            x = row.editor->x() + row.editor->width() + 5;
        }
        right = std::max(right, row.editor->x() + row.editor->width());
        bottom = std::max(bottom, row.editor->y() + row.editor->height());
    }
    // A resize sets both the grid and the panel to the editors' extent plus 40; otherwise the grid
    // only grows to fit.
    if (resize) {
        const QSize size(right + 40, bottom + 40);
        m_grid->resize(size);
        this->resize(size);
    } else {
        m_grid->resize(std::max(m_grid->width(), right + 40), std::max(m_grid->height(), bottom + 40));
    }
}

void TEditsPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The scroll area always fills the whole panel.
    m_scroll->setGeometry(rect());
}

// ---- buttons and ticks --------------------------------------------------------

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons)
{
    // A missing binding or button column is reported through RaisePanelMisuse.
    if (!m_binding) RaisePanelMisuse(QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!"));
    if (!buttons) RaisePanelMisuse(QStringLiteral("TEditsPanel:ArrangeCtrlBtn - CtrlBtnPanel is NULL!"));
    m_buttons = buttons;
    // Editor pages use Refresh, Set Checked, Check All, Clear Checks and Close; the counter, the
    // label and the row buttons belong to table pages.
    for (QWidget* w : {static_cast<QWidget*>(buttons->refreshButton), static_cast<QWidget*>(buttons->setCheckedButton),
                       static_cast<QWidget*>(buttons->checkAllButton),
                       static_cast<QWidget*>(buttons->clearChecksButton), static_cast<QWidget*>(buttons->closeButton)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(buttons->counter), static_cast<QWidget*>(buttons->samplesLabel),
                       static_cast<QWidget*>(buttons->editButton), static_cast<QWidget*>(buttons->addButton),
                       static_cast<QWidget*>(buttons->deleteButton)})
        w->hide();
    // The caption and state are reset because a single-row arrangement may have renamed the button
    // "Set" and enabled it.
    buttons->setCheckedButton->setText(QStringLiteral("Set Checked"));
    buttons->setCheckedButton->setEnabled(false);
    // An arrangement made before (the page's, when a row dialog borrows the
    // grid) may have hidden the tick boxes: count and show them afresh.
    if (m_ticksHidden) {
        m_ticksHidden = false;
        for (EditorRow& row : m_rows) ShowRowControls(row, !row.hidden);
    }

    // With no enabled row, only Refresh and Close remain.
    if (EnabledRowCount() == 0) {
        buttons->setCheckedButton->hide();
        buttons->checkAllButton->hide();
        buttons->clearChecksButton->hide();
    } else {
        int shownTicks = 0;
        // Only enabled, shown rows count, since only they can show a tick box.
        for (const EditorRow& row : m_rows)
            if (row.enabled && !row.hidden) ++shownTicks;
        if (shownTicks <= 1) {
            buttons->checkAllButton->hide();
            buttons->clearChecksButton->hide();
            buttons->setCheckedButton->setText(QStringLiteral("Set"));
            // The one editable row goes out with every press: it is ticked
            // here, whatever an earlier arrangement or dialog left.
            int ticked = 0;
            for (EditorRow& row : m_rows) {
                if (row.enabled && !row.hidden) row.tick->setChecked(true);
                // The count covers every row's tick, whatever the row's state. So when another row
                // is also ticked (a locked one, for instance), the tick boxes stay shown.
                if (row.tick->isChecked()) ++ticked;
            }
            if (ticked <= 1) {
                m_ticksHidden = true;
                for (EditorRow& row : m_rows) row.tick->hide();
            }
            // Enabled at once, because UpdateSetChecked leaves the button alone while the ticks
            // are hidden.
            buttons->setCheckedButton->setEnabled(true);
        } else {
            UpdateSetChecked();
        }
    }
    // The column is laid out again after the visibility changes above, so hidden buttons take no
    // room.
    buttons->LayoutColumn();
}

bool TEditsPanel::AnyVisibleTicked() const
{
    // isHidden checks the explicit hide, so the answer is right before the page is shown.
    for (const EditorRow& row : m_rows)
        if (!row.tick->isHidden() && row.tick->isChecked()) return true;
    return false;
}

void TEditsPanel::UpdateSetChecked()
{
    // Without a column, or while the ticks are hidden, the button is left as it is.
    if (m_buttons && !m_ticksHidden) m_buttons->setCheckedButton->setEnabled(AnyVisibleTicked());
}

void TEditsPanel::OnTickToggled(int)
{
    // During CheckAll and ClearChecks each toggle is skipped, and the button is updated once at
    // the end.
    if (!m_inCheckAll) UpdateSetChecked();
}

void TEditsPanel::TickChangedRow(int index)
{
    if (index < 0 || index >= RowCount()) return;
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    // Rows already ticked return early, so the window's rule runs only when the tick actually
    // changes from off to on.
    if (!row.enabled || row.hidden || row.tickLocked || !row.tick->isEnabled() || row.tick->isChecked()) return;
    row.tick->setChecked(true);
    // As if the user had ticked it: the window's rule applies.
    OnTickClicked(index);
}

void TEditsPanel::OnTickClicked(int index)
{
    // A click (not a tick set by code): the window's rule may make ticking
    // this row tick every row.
    const bool ticked = m_rows[static_cast<size_t>(index)].tick->isChecked();
    // The rule is asked only when the click left the row ticked; unticking never ticks every row.
    if (rowRule && rowRule->ticksAll && rowRule->ticksAll(index) && ticked) CheckAll();
    UpdateSetChecked();
}

void TEditsPanel::CheckAll()
{
    m_inCheckAll = true;
    // Locked rows are ticked too, which they already are; ClearChecks leaves them alone.
    for (EditorRow& row : m_rows)
        if (row.enabled && !row.hidden) row.tick->setChecked(true);
    m_inCheckAll = false;
    UpdateSetChecked();
}

void TEditsPanel::ClearChecks()
{
    m_inCheckAll = true;
    for (EditorRow& row : m_rows)
        if (row.enabled && !row.hidden && !row.tickLocked) row.tick->setChecked(false);
    m_inCheckAll = false;
    UpdateSetChecked();
}

bool TEditsPanel::SetCheckedClick()
{
    if (!m_binding) return false;
    const VnSNMPVarList& list = m_binding->VarList();
    std::vector<TSetCheckedRow> rows;
    rows.reserve(m_rows.size());
    // The loop stops at the shorter of the grid and the var list. Key rows of a table are passed
    // as not settable.
    for (int i = 0; i < RowCount() && i < list.Count(); ++i) {
        const EditorRow& row = m_rows[static_cast<size_t>(i)];
        const bool key = list.IsTable() && i < list.keyCount;
        rows.push_back({row.tick->isChecked(), list.Entry(i).Has(VnFlag::Excluded), EditorText(row), !key});
    }
    const TSetCheckedPlan plan = PlanSetChecked(rows, rowRule);
    if (!plan.Sends()) {
        ShowMessage(window(), plan.message, plan.caption);
        return false;
    }
    // The unticked rows are left out for this one blocking SET, before the
    // editors are read (only what is sent has to be a value of its type).
    // A group is read back afterwards with them still left out, so what was
    // typed but not ticked stays as typed.
    VnSendPlan send;
    send.leaveOut = plan.exclude;
    send.blocking = true;
    send.after = list.IsTable() ? VnAfterSend::Nothing : VnAfterSend::Refresh;
    const VnSendResult sent = m_binding->Send(send);
    switch (sent.outcome) {
    case VnSendOutcome::Done:
    // Only Done returns true. A send that has only Started also returns false, so a row dialog
    // stays open.
    case VnSendOutcome::Started: return sent.outcome == VnSendOutcome::Done;
    case VnSendOutcome::Rejected:
        // Nothing was sent, and a row dialog stays open to mend the text.
        ShowMessage(window(), QString::fromStdString(sent.error));
        return false;
    case VnSendOutcome::Failed:
    case VnSendOutcome::NothingToSend:
        // Failures without an error text are not reported.
        if (!sent.error.empty()) m_binding->ReportError(VnOperation::Set, sent.error);
        return false;
    }
    // Reached only by an outcome value outside the cases above.
    return false;
}

// ---- row states -------------------------------------------------------------

TEditsPanel::GridState TEditsPanel::SaveRowStates() const
{
    GridState state;
    state.ticksHidden = m_ticksHidden;
    for (const EditorRow& row : m_rows)
        state.rows.push_back({row.enabled, row.hidden, row.tick->isChecked(), row.tickLocked, row.tick->isEnabled()});
    return state;
}

void TEditsPanel::LockTick(int index, bool locked)
{
    if (index < 0 || index >= RowCount()) return;
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    row.tickLocked = locked;
    // The lock takes effect at once: the tick is checked and disabled if the row is enabled.
    ApplyRowState(row);
}

void TEditsPanel::RestoreRowStates(const GridState& state)
{
    // m_ticksHidden is restored first, so the HideVariable, ShowVariable and ApplyRowState calls
    // below see it.
    m_ticksHidden = state.ticksHidden;
    const std::vector<RowState>& states = state.rows;
    for (size_t i = 0; i < states.size() && i < m_rows.size(); ++i) {
        EditorRow& row = m_rows[i];
        row.enabled = states[i].enabled;
        row.tickLocked = states[i].tickLocked;
        // Rows are hidden or shown only when that state differs, since each such call lays the
        // grid out again.
        if (row.hidden != states[i].hidden) {
            if (states[i].hidden)
                HideVariable(static_cast<int>(i));
            else
                ShowVariable(static_cast<int>(i));
        }
        ApplyRowState(row);
        // The saved tick and its enabled state override what ApplyRowState has just worked out.
        row.tick->setChecked(states[i].ticked);
        row.tick->setEnabled(states[i].tickEnabled);
    }
}

// ---- port picker --------------------------------------------------------------

void TEditsPanel::AssignOctetItem(int index, int boxesPerLine, int boxCount)
{
    // Only edit boxes of free text can carry a picker; drop-down lists and holders are refused.
    if (index < 0 || index >= RowCount() || !m_rows[size_t(index)].IsTextEdit())
        RaisePanelMisuse(QStringLiteral("You can only assign Octet Item to a Edit!"));
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    row.boxesPerLine = boxesPerLine;
    row.boxCount = boxCount;
    VnEdit* edit = row.Edit();
    edit->setReadOnly(true);
    edit->setCursor(Qt::PointingHandCursor);
    // Clicks and keys on the edit reach eventFilter below.
    edit->installEventFilter(this);
}

bool TEditsPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<VnEdit*>(watched);
    // Events pass on unless the edit is still its row's editor and has boxes; after ReplaceEditor
    // the old tag would name another widget.
    if (!edit || edit->tag < 0 || edit->tag >= RowCount() || m_rows[size_t(edit->tag)].editor != edit ||
        m_rows[size_t(edit->tag)].boxCount <= 0)
        return QFrame::eventFilter(watched, event);
    bool open = false;
    if (event->type() == QEvent::MouseButtonPress) {
        open = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::KeyPress) {
        // A character key opens the picker; Tab, Enter, arrows and the
        // modifier keys keep their usual meaning.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        open = !command && !text.isEmpty() && text.at(0).isPrint();
    }
    if (!open) return QFrame::eventFilter(watched, event);
    const int index = edit->tag;
    // Opened once the input handler has returned, so that the press is not
    // delivered in the middle of the dialog's modal loop.
    QTimer::singleShot(0, this, [this, index] { OpenPortPicker(index); });
    // Returning true swallows the press, so the edit never handles it itself.
    return true;
}

void TEditsPanel::OpenPortPicker(int index)
{
    // m_pickerOpen stops a second queued open while a picker is already running.
    if (!m_binding || m_pickerOpen || index < 0 || index >= RowCount()) return;
    EditorRow& row = m_rows[static_cast<size_t>(index)];
    VnEdit* edit = row.Edit();
    if (!edit || row.boxCount <= 0) return;
    m_pickerOpen = true;
    VnSNMPRequest2Edits* binding = m_binding;
    const VnSNMPVarList& list = binding->VarList();
    try {
        binding->CollectFromControls(index);
    } catch (const VnException&) {
        // Cannot matter: the picker starts from the variable's value, and a
        // read-only edit whose text is no port list leaves the value last
        // read or picked in place; ShowValues below copes with a value it
        // cannot show.
    }
    TPortPicker picker(this, QString::fromStdString(list.Entry(index).label), row.boxesPerLine, row.boxCount,
                       list.IsSettable(index));
    std::string bits;
    // The box numbers as a comma list: boxCount 3 gives "0,1,2".
    for (int k = 0; k < row.boxCount; ++k) bits += (k ? "," : "") + std::to_string(k);
    binding->BindCheckBoxes(index, bits, picker.BoxWidgets());
    // However the dialog ends (OK, Cancel, the close box, an exception), the
    // variable goes back to its edit box before the boxes are destroyed.
    const QPointer<TEditsPanel> self(this);
    const TScopeExit giveBack([&] {
        if (!self) return;
        m_pickerOpen = false;
        // If the binding was detached or replaced meanwhile, the old binding is not touched.
        if (m_binding != binding) return;
        binding->Unbind(index);
        binding->BindEdits(index, row.format, {edit});
        edit->setReadOnly(true);
        try {
            binding->ShowValues(index);
            binding->CollectFromControls(index);
        } catch (const VnException& e) {
            // The edit keeps its text and the variable its value; the page
            // says why rather than show a list that differs from the boxes.
            binding->ShowStatus(VnOperation::Set, e.Message(), true);
        }
    });
    try {
        binding->ShowValues(index);
    } catch (const VnException&) {
        // A value the boxes cannot show leaves an empty edit, an empty value and no box ticked.
        binding->Constraints().SetTextFromDevice(edit, QString());
        binding->SetValueText(index, std::string());
        picker.SetAll(false);
    }
    // The result is used only if the panel and its binding survived the dialog.
    if (picker.exec() == QDialog::Accepted && self && m_binding == binding) {
        // Ports clicked and taken with OK are the user's change.
        if (list.IsSettable(index)) TickChangedRow(index);
        try {
            binding->CollectFromControls(index);
        } catch (const VnException& e) {
            // The picked ports did not become the variable's value: say so,
            // or a later Set would send the old list without a word.
            binding->ShowStatus(VnOperation::Set, e.Message(), true);
        }
    }
}
