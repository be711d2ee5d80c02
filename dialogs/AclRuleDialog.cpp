/*
 * Builds the common window of the ACL rule dialogs and runs their shared behaviour. A list of
 * table rows, a grid of rule fields and a port selector sit in one vertical splitter, beside a
 * button column and a status bar. Subclasses place their fields with PlaceField, map them to var
 * indexes with RegisterField, then call BuildPortSelector, CreateBinding, BindPorts and
 * FirstRefresh. Button clicks snapshot the fields into an AclRuleInput, ask the subclass for an
 * AclDecision and hand it to TBindingDialog. The Add/Edit/Delete states follow the row selection,
 * and the virtual hooks let each dialog add its own steps.
 */
#include "AclRuleDialog.h"

#include "ListDialogFrame.h"
#include "TPortUitForm.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnRowModel.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

// Only builds the frame and the fixed controls; the field controls, the port selector and the
// binding come later from the subclass's own setup calls.
TAclRuleDialog::TAclRuleDialog(QWidget* owner, const QString& caption, int width, int height) : TBindingDialog(owner)
{
    setWindowTitle(caption);
    resize(width, height);

    const ListDialogFrame frame = MakeListDialogFrame(this);

    // Left: the rows, the fields and the ports, each resizable.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    frame.body->addWidget(splitter, 1);
    ListView1 = new VnListView(splitter);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    auto* fieldsPanel = new QWidget(splitter);
    fieldsPanel->setObjectName(QStringLiteral("FieldsPanel"));
    m_fields = new QGridLayout(fieldsPanel);
    m_fields->setContentsMargins(4, 4, 4, 4);
    m_fields->setHorizontalSpacing(6);
    m_fields->setVerticalSpacing(3);
    // Columns 2 and 6 hold the left and right controls, so only they take spare width. Column 3 is
    // the 24-pixel gap between the two field columns.
    m_fields->setColumnStretch(2, 1);
    m_fields->setColumnStretch(6, 1);
    m_fields->setColumnMinimumWidth(3, 24);
    StackingPortPanel = new QWidget(splitter);
    StackingPortPanel->setObjectName(QStringLiteral("StackingPortPanel"));
    auto* portLayout = new QVBoxLayout(StackingPortPanel);
    portLayout->setContentsMargins(0, 0, 0, 0);
    // Stretch 2:0:1 means resizing the window grows the row list and the port panel, while the
    // fields panel keeps its size.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 0);
    splitter->setStretchFactor(2, 1);
    splitter->setChildrenCollapsible(false);

    // Right: the row count and the buttons.
    QVBoxLayout* column = AddButtonColumn(frame.body);
    StaticText1 = AddRowCounter(this, column, "StaticText1");
    GetButton = AddColumnButton(this, column, "GetButton", "Refresh", [this] { GetButtonClick(); });
    EditButton = AddColumnButton(this, column, "EditButton", "Edit", [this] { EditButtonClick(); });
    AddButton = AddColumnButton(this, column, "AddButton", "Add", [this] { AddButtonClick(); });
    DeleteButton = AddColumnButton(this, column, "DeleteButton", "Delete", [this] { DeleteButtonClick(); });
    AddCheckButton = AddColumnButton(this, column, "AddCheckButton", "Check All", [this] { TickAllFields(true); });
    CleanCheButton = AddColumnButton(this, column, "CleanCheButton", "Clear Checks", [this] { TickAllFields(false); });
    column->addStretch(1);

    StatusBar1 = AddDialogStatusBar(this, frame.outer, true);
    // Keeps the row counter in step whenever the list's rows change.
    OnRowsChanged(ListView1, this, [this] { ListView1Change(); });
}

int TAclRuleDialog::exec()
{
    // m_ready is cleared only by CreateBinding when the var list has the wrong size, so such a
    // dialog returns Rejected without ever being shown.
    if (!m_ready) return QDialog::Rejected;
    return QDialog::exec();
}

VnEdit* TAclRuleDialog::NewEdit(const char* name)
{
    auto* edit = new VnEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

VnComboBox* TAclRuleDialog::NewCombo(const char* name)
{
    auto* combo = new VnComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

VnCheckBox* TAclRuleDialog::NewBox(const char* name)
{
    auto* box = new VnCheckBox(QString(), this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* TAclRuleDialog::NewStatic(const char* name, const QString& text)
{
    auto* label = new VnLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

void TAclRuleDialog::PlaceField(int column, int row, const QString& caption, VnCheckBox* box, QWidget* control,
                                bool wide)
{
    // Grid columns: box, caption, control; a spacer; box, caption, control.
    const int base = column * 3 + (column > 0 ? 1 : 0);
    if (box) m_fields->addWidget(box, row, base);
    m_fields->addWidget(new QLabel(caption, control->parentWidget()), row, base + 1);
    // A wide control spans up to grid column 6. From the left column that is 7-2 = 5 cells,
    // covering the spacer and the right field column; from the right column it is one cell.
    m_fields->addWidget(control, row, base + 2, 1, wide ? 7 - (base + 2) : 1);
}

void TAclRuleDialog::RegisterField(int varIndex, QWidget* control, VnCheckBox* box, bool clearedEdit)
{
    const size_t i = static_cast<size_t>(varIndex);
    // Both vectors grow together with null slots, so they stay the same length and var indexes
    // with no field read as null.
    if (m_fieldControls.size() <= i) m_fieldControls.resize(i + 1, nullptr);
    if (m_fieldBoxes.size() <= i) m_fieldBoxes.resize(i + 1, nullptr);
    m_fieldControls[i] = control;
    m_fieldBoxes[i] = box;
    // Only edits go to the clear list. A combo or label registered here keeps its value when
    // ClearFields runs, as does an edit registered with clearedEdit false.
    if (auto* edit = qobject_cast<VnEdit*>(control); edit && clearedEdit) m_clearedEdits.push_back(edit);
}

VnCheckBox* TAclRuleDialog::FieldBox(int varIndex) const
{
    // An out-of-range or negative index gives null rather than failing, so callers can probe any
    // var index.
    return varIndex >= 0 && static_cast<size_t>(varIndex) < m_fieldBoxes.size()
               ? m_fieldBoxes[static_cast<size_t>(varIndex)]
               : nullptr;
}

QWidget* TAclRuleDialog::FieldControl(int varIndex) const
{
    return varIndex >= 0 && static_cast<size_t>(varIndex) < m_fieldControls.size()
               ? m_fieldControls[static_cast<size_t>(varIndex)]
               : nullptr;
}

void TAclRuleDialog::BuildPortSelector(int portCount)
{
    PortSelector = new TPortUitForm(this);
    PortSelector->setParent(StackingPortPanel);
    StackingPortPanel->layout()->addWidget(PortSelector);
    PortSelector->show();
    // One unit of portCount boxes is added, and its boxes become PortSelector->Ports(), which
    // BindPorts and Input read in order.
    PortSelector->AddUnit(QStringLiteral("Unit1"), 1, portCount, 12, false);
    PortSelector->ShowUnit(QStringLiteral("1"), QStringLiteral("VRQ-6402"), 26);
}

bool TAclRuleDialog::CreateBinding(const VnSNMPVarList& list, int expectedCount)
{
    // Status panel 0 of the status bar is set to receive the binding's messages before the binding
    // exists.
    SetStatusSink(StatusBar1, 0);
    MakeBinding(list, Mode::Blocking);
    // The size check runs before the list view is attached, so a mismatched list never fills the
    // rows. The dialog is then marked not ready and exec refuses to open it.
    if (!AclVarCountFits(Binding()->VarList(), expectedCount)) {
        ShowMessage(this, QString::fromLatin1(kAclArrayOverflow));
        m_ready = false;
        return false;
    }
    Binding()->SetListView(ListView1, false);
    // Each selection made through the binding also runs the row-click step that loads the key
    // edits and sets the button states.
    AfterBindingSelects(ListView1, [this] { ListView1Click(); });
    return true;
}

void TAclRuleDialog::BindPorts(int varIndex, int boxCount)
{
    std::string bits;
    std::vector<QWidget*> boxes;
    size_t count = PortSelector->Ports().size();
    // A negative boxCount leaves count at the number of ports. Otherwise the smaller value wins,
    // so a larger boxCount cannot reach past the existing boxes.
    if (boxCount >= 0) count = std::min(count, static_cast<size_t>(boxCount));
    for (size_t k = 0; k < count; ++k) {
        if (k) bits += ',';
        // Bit k is paired with box k. For example, boxCount 3 gives the text "0,1,2" and the first
        // three port boxes.
        bits += std::to_string(k);
        boxes.push_back(PortSelector->Ports()[k]);
    }
    Binding()->BindCheckBoxes(varIndex, bits, boxes);
}

void TAclRuleDialog::FirstRefresh()
{
    try {
        Binding()->Refresh();
    } catch (const VnException& e) {
        // A failed first read is reported, not thrown, so the dialog still opens with whatever
        // rows it has.
        ReportError(VnOperation::Refresh, e.Message());
    }
    // Runs whether or not the read failed, so the counter always shows the current row count.
    ListView1Change();
}

AclRuleInput TAclRuleDialog::Input() const
{
    AclRuleInput in;
    const size_t n = m_fieldControls.size();
    in.text.resize(n);
    in.ticked.resize(n, false);
    for (size_t i = 0; i < n; ++i) {
        QWidget* control = m_fieldControls[i];
        if (auto* edit = qobject_cast<VnEdit*>(control)) {
            in.text[i] = edit->text().toStdString();
        } else if (auto* combo = qobject_cast<VnComboBox*>(control)) {
            // A combo with no current item gives "" rather than any stale text.
            in.text[i] = combo->currentIndex() < 0 ? std::string() : combo->currentText().toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            in.text[i] = label->text().toStdString();
        }
        // Var indexes that were never registered stay "" and unticked, so decisions can index any
        // slot up to n.
        in.ticked[i] = m_fieldBoxes[i] && m_fieldBoxes[i]->isChecked();
    }
    if (PortSelector) {
        for (VnCheckBox* box : PortSelector->Ports()) in.ports.push_back(box->isChecked());
    }
    const int selected = ListView1->SelectedRow();
    in.rowSelected = selected >= 0;
    if (in.rowSelected && Binding()) {
        in.selectedRow.resize(n);
        // Each list column is placed at the var index the binding maps it to. Columns that map to
        // no variable, or to one past n, are dropped.
        for (int column = 0; column < ListView1->ColumnCount(); ++column) {
            const int var = Binding()->ColumnVariable(column);
            if (var >= 0 && static_cast<size_t>(var) < n)
                in.selectedRow[static_cast<size_t>(var)] = ListView1->Cell(selected, column).toStdString();
        }
    }
    for (int row = 0; row < ListView1->RowCount(); ++row)
        in.rowKeys.emplace_back(ListView1->Cell(row, 0).toStdString(), ListView1->Cell(row, 1).toStdString());
    return in;
}

void TAclRuleDialog::RunDecision(const AclDecision& decision)
{
    // The row-status combo set by the subclass is passed along so the base dialog can show a
    // decision's rowStatus label for the send.
    TBindingDialog::RunDecision(decision, m_rowStatusCombo);
}

void TAclRuleDialog::EditButtonClick()
{
    RunDecision(EditDecision(Input()));
}

void TAclRuleDialog::AddButtonClick()
{
    RunDecision(AddDecision(Input()));
}

void TAclRuleDialog::DeleteButtonClick()
{
    // Without a selected row, Delete does nothing and no decision is asked for.
    if (ListView1->SelectedRow() < 0) return;
    RunDecision(DeleteDecision());
}

void TAclRuleDialog::GetButtonClick()
{
    Reload();
}

void TAclRuleDialog::ResetFields()
{
    // The selection is dropped and the buttons reset before the fields are emptied, so AfterReset
    // sees the no-row state with cleared fields.
    SetNoRowState();
    ClearFields();
    AfterReset();
}

void TAclRuleDialog::SendFailed(const std::string& message)
{
    Fail(VnOperation::Set, message);
}

void TAclRuleDialog::SetNoRowState()
{
    // Clears the selection only when there is one.
    if (ListView1->SelectedRow() >= 0) ListView1->ClearSelection();
    AddButton->setEnabled(true);
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    for (VnEdit* key : m_keyEdits) {
        if (key) key->setEnabled(true);
    }
    // The subclass hook runs last, so it can override the enabled states set here.
    OnNoRowState();
}

void TAclRuleDialog::SetRowState()
{
    AddButton->setEnabled(false);
    EditButton->setEnabled(true);
    DeleteButton->setEnabled(true);
    // The key edits are locked while a row is selected, because they hold the keys of that row.
    for (VnEdit* key : m_keyEdits) {
        if (key) key->setEnabled(false);
    }
    OnRowState();
}

void TAclRuleDialog::ClearFields()
{
    for (VnEdit* edit : m_clearedEdits) edit->clear();
    for (VnCheckBox* box : m_fieldBoxes) {
        // The TouchesTick filter lets a dialog keep some field boxes ticked across clears, the
        // same boxes Check All leaves alone.
        if (box && TouchesTick(box)) box->setChecked(false);
    }
    if (PortSelector) PortSelector->ClearPorts();
    // With rows still listed the counter is left as ListView1Change set it; only an empty list is
    // forced to "0".
    if (ListView1->RowCount() == 0) StaticText1->setText(QStringLiteral("0"));
}

void TAclRuleDialog::ListView1Click()
{
    const int row = ListView1->SelectedRow();
    // A click that leaves nothing selected returns to the no-row state, and the default
    // OnRowReleased also clears the fields.
    if (row < 0) {
        SetNoRowState();
        OnRowReleased();
        return;
    }
    // The keys are copied before SetRowState disables the key edits, so they show the selected
    // row's keys.
    if (m_keyEdits[0]) m_keyEdits[0]->setText(ListView1->Cell(row, 0));
    if (m_keyEdits[1]) m_keyEdits[1]->setText(ListView1->Cell(row, 1));
    SetRowState();
    OnRowClicked();
}

void TAclRuleDialog::ListView1Change()
{
    // Called on every row change and after the first read, so the counter follows the list's
    // current row count.
    StaticText1->setText(QString::number(ListView1->RowCount()));
}

void TAclRuleDialog::TickAllFields(bool tick)
{
    for (VnCheckBox* box : m_fieldBoxes) {
        if (box && TouchesTick(box)) box->setChecked(tick);
    }
}
