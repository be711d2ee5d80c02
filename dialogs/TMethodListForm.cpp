/*
 * Builds and runs the window shared by the login and enable method-list dialogs. The constructor
 * lays out the list, the per-slot fields and the button column, then FormCreate makes one blocking
 * binding over the profile's table and ties each control to its variable index. A row click
 * switches between two states: with no row, Name and Add are usable; with a row, Edit is usable,
 * and so is Delete unless the row is the default list. The server-group rule is applied again on
 * each click. Edit, Add and Delete take a snapshot of the controls with Input() and let the
 * MethodList decision functions choose what to send. They ask the user once when a decision
 * requests it, and pass any decision that is not cancelled to RunDecision.
 */
#include "TMethodListForm.h"

#include "ListDialogFrame.h"
#include "MibTables.h"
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

using namespace MethodList;

// The profile is held by reference, so the one passed in must outlive the form.
TMethodListForm::TMethodListForm(QWidget* owner, const QString& deviceAddress, const MethodListProfile& profile)
    : TBindingDialog(owner), m_profile(profile)
{
    setObjectName(QString::fromLatin1(profile.objectName));
    setWindowTitle(QString::fromLatin1(profile.captionPrefix) + deviceAddress);
    resize(640, 470);

    const ListDialogFrame frame = MakeListDialogFrame(this);

    // Left: the lists above a splitter, the fields of one list below it.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Panes that cannot collapse keep the user from dragging either the list or the field grid
    // down to nothing.
    splitter->setChildrenCollapsible(false);
    frame.body->addWidget(splitter, 1);
    ListView1 = new VnListView(splitter);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    auto* fieldsPanel = new QWidget(splitter);
    fieldsPanel->setObjectName(QStringLiteral("FieldsPanel"));
    // The grid uses five columns: label and control for the left half (0 and 1), a spacer (2, at
    // least 16 pixels wide), and label and control for the right half (3 and 4). Only the two
    // control columns stretch.
    auto* grid = new QGridLayout(fieldsPanel);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, 16);
    // Extra height goes to the list, and the field panel keeps its natural height.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    // Takes the widget's own pointer type and returns it unchanged, so the result can be stored as
    // VnEdit* or VnComboBox*. The object name is the profile's controls entry at the same variable
    // index the binding uses.
    auto named = [this](auto* widget, int varIndex) {
        widget->setObjectName(QString::fromLatin1(m_profile.controls[static_cast<size_t>(varIndex)]));
        return widget;
    };
    // column * 3 gives the label column: half 0 puts the label at 0 and the control at 1, and half
    // 1 puts them at 3 and 4, leaving 2 as the spacer. The label text is the profile's labels
    // entry for the variable index.
    auto place = [&](int row, int column, int varIndex, QWidget* control) {
        auto* label = new QLabel(QString::fromLatin1(m_profile.labels[static_cast<size_t>(varIndex)]), fieldsPanel);
        grid->addWidget(label, row, column * 3);
        grid->addWidget(control, row, column * 3 + 1);
    };
    NameEdit = named(new VnEdit(fieldsPanel), kName);
    RowComboBox = named(new VnComboBox(fieldsPanel), kRowStatus);
    place(0, 0, kName, NameEdit);
    place(0, 1, kRowStatus, RowComboBox);
    // Row 0 holds Name and Row Status. Slot s takes row 1 + s, with its type on the left and its
    // group on the right.
    for (int slot = 0; slot < kSlots; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        TypeComboBox[s] = named(new VnComboBox(fieldsPanel), TypeIndex(slot));
        ServerGroupEdit[s] = named(new VnEdit(fieldsPanel), GroupIndex(slot));
        place(1 + slot, 0, TypeIndex(slot), TypeComboBox[s]);
        place(1 + slot, 1, GroupIndex(slot), ServerGroupEdit[s]);
    }

    // Right: the row count and the buttons.
    QVBoxLayout* column = AddButtonColumn(frame.body);
    StaticText1 = AddRowCounter(this, column, "StaticText1");
    GetButton = AddColumnButton(this, column, "GetButton", "Refresh", [this] { GetButtonClick(); });
    EditButton = AddColumnButton(this, column, "EditButton", "Edit", [this] { EditButtonClick(); });
    AddButton = AddColumnButton(this, column, "AddButton", "Add", [this] { AddButtonClick(); });
    DeleteButton = AddColumnButton(this, column, "DeleteButton", "Delete", [this] { DeleteButtonClick(); });
    column->addStretch(1);

    StatusBar1 = AddDialogStatusBar(this, frame.outer, true);

    // Keeps the row counter in step with the list whenever its rows change.
    OnRowsChanged(ListView1, this, [this] { ListView1Change(); });

    // Runs last because it binds the controls created above.
    FormCreate();
}

void TMethodListForm::FormCreate()
{
    SetStatusSink(StatusBar1, 0);
    try {
        MakeBinding(VnSNMPVarList(m_profile.table, VnKind::MVT_UMV, 1), Mode::Blocking);
        Binding()->SetListView(ListView1, false);
        AfterBindingSelects(ListView1, [this] { ListView1Click(); });
        Binding()->BindEdits(kName, "%s{l15}", {NameEdit});
        for (int slot = 0; slot < kSlots; ++slot) {
            const size_t s = static_cast<size_t>(slot);
            Binding()->BindComboBox(TypeIndex(slot), TypeComboBox[s]);
            Binding()->BindEdits(GroupIndex(slot), "%s{l15}", {ServerGroupEdit[s]});
            // The slot is captured by value, so each box reports its own index to
            // TypeComboBoxChange.
            TypeComboBox[s]->OnChange = [this, slot](QObject*) { TypeComboBoxChange(slot); };
        }
        Binding()->BindComboBox(kRowStatus, RowComboBox);

        // The form starts empty with Row Status on "createAndGo", ready for an Add. findText gives
        // -1 when the box has no such entry, which leaves the box with no selection.
        ClearFields();
        RowComboBox->setCurrentIndex(RowComboBox->findText(QStringLiteral("createAndGo")));
        SetNoRowState();
        Binding()->Refresh();
    } catch (const VnException& e) {
        // A failed setup or first read is reported as a Refresh error, and the rest of the try
        // block is skipped.
        ReportError(VnOperation::Refresh, e.Message());
    }
    // Runs outside the try, so the group boxes and the counter are set even when the binding
    // failed.
    ApplyTypeRule();
    ListView1Change();
}

MethodListInput TMethodListForm::Input() const
{
    // A box with no selection gives an empty string, the same as an unset field.
    auto shown = [](const VnComboBox* c) {
        return c->currentIndex() < 0 ? std::string() : c->currentText().toStdString();
    };
    MethodListInput in;
    in.name = NameEdit->text().toStdString();
    for (size_t s = 0; s < static_cast<size_t>(kSlots); ++s) {
        in.type[s] = shown(TypeComboBox[s]);
        in.group[s] = ServerGroupEdit[s]->text().toStdString();
    }
    in.rowStatus = shown(RowComboBox);
    // Every listed name, from column 0, goes to the decision functions along with the fields.
    for (int row = 0; row < ListView1->RowCount(); ++row)
        in.listedNames.push_back(ListView1->Cell(row, 0).toStdString());
    return in;
}

void TMethodListForm::TypeComboBoxChange(int slot)
{
    // Out-of-range slots are ignored; the change lambdas pass only 0 to kSlots - 1.
    if (slot < 0 || slot >= kSlots) return;
    const size_t s = static_cast<size_t>(slot);
    // Needs a selection and the exact kServerGroup text; any other type, or none, disables the
    // box.
    const bool serverGroup =
        TypeComboBox[s]->currentIndex() >= 0 && TypeComboBox[s]->currentText() == QLatin1String(kServerGroup);
    ServerGroupEdit[s]->setEnabled(serverGroup);
    // A new choice starts with an empty group: a group name is only meant
    // for a "server-group" method, and one left from before is not the
    // user's choice for it.
    ServerGroupEdit[s]->clear();
}

void TMethodListForm::ApplyTypeRule()
{
    // Uses the same test as TypeComboBoxChange but does not clear the box, so group names just
    // loaded from a row survive.
    for (size_t s = 0; s < static_cast<size_t>(kSlots); ++s) {
        ServerGroupEdit[s]->setEnabled(TypeComboBox[s]->currentIndex() >= 0 &&
                                       TypeComboBox[s]->currentText() == QLatin1String(kServerGroup));
    }
}

void TMethodListForm::SetNoRowState()
{
    if (ListView1->SelectedRow() >= 0) ListView1->ClearSelection();
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    // With no row, the name can be typed for a new list and only Add applies.
    NameEdit->setEnabled(true);
    AddButton->setEnabled(true);
}

void TMethodListForm::SetRowState()
{
    // Called only with a row selected (see ListView1Click), so row is at least 0 here.
    const int row = ListView1->SelectedRow();
    EditButton->setEnabled(true);
    // The list named kDefaultList can be edited but never deleted.
    DeleteButton->setEnabled(ListView1->Cell(row, 0) != QLatin1String(kDefaultList));
    // The name identifies the row, so it is locked while a row is selected.
    NameEdit->setEnabled(false);
    AddButton->setEnabled(false);
}

void TMethodListForm::ClearFields()
{
    NameEdit->clear();
    // The type and Row Status boxes keep their choices; only the texts are emptied.
    for (VnEdit* edit : ServerGroupEdit) edit->clear();
    // When rows remain, the counter is left to ListView1Change.
    if (ListView1->RowCount() == 0) StaticText1->setText(QStringLiteral("0"));
}

void TMethodListForm::ListView1Click()
{
    if (ListView1->SelectedRow() >= 0)
        SetRowState();
    else
        SetNoRowState();
    // Runs in both branches, because a selection change can bring new type values.
    ApplyTypeRule();
}

void TMethodListForm::ListView1Change()
{
    StaticText1->setText(QString::number(ListView1->RowCount()));
}

void TMethodListForm::GetButtonClick()
{
    Reload();
}

void TMethodListForm::ResetFields()
{
    // Returns the form to its no-row state: no selection, empty texts, and group boxes enabled by
    // the types they still show.
    SetNoRowState();
    ClearFields();
    ApplyTypeRule();
}

void TMethodListForm::SendFailed(const std::string& message)
{
    // A failed send is reported as a Set error through Fail.
    Fail(VnOperation::Set, message);
}

QWidget* TMethodListForm::FieldWidget(FieldId field) const
{
    // Maps a binding variable index back to its control, or to nullptr for an index the form has
    // no control for.
    const int index = field.VarIndex();
    if (index == kName) return NameEdit;
    if (index == kRowStatus) return RowComboBox;
    for (int slot = 0; slot < kSlots; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        if (index == TypeIndex(slot)) return TypeComboBox[s];
        if (index == GroupIndex(slot)) return ServerGroupEdit[s];
    }
    return nullptr;
}

namespace {

MethodAnswer AskAboutIneffectiveMethods(QWidget* parent)
{
    const VnMessageAnswer answer = ShowMessage(parent, QString::fromLatin1(kMethodIneffectiveQuestion), QString(),
                                               VnMessageButtons::YesNo, QMessageBox::Question);
    // Any answer other than Yes, including closing the box, counts as No.
    return answer == VnMessageAnswer::Yes ? MethodAnswer::Yes : MethodAnswer::No;
}

}  // namespace

void TMethodListForm::EditButtonClick()
{
    // The same input is decided in up to two passes. The first pass decides without an answer;
    // only if it asks does the user see the question, and that answer feeds a second pass whose
    // decision replaces the first.
    const MethodListInput in = Input();
    MethodListDecision d = MethodListEdit(in, m_profile);
    if (d.ask) d = MethodListEdit(in, m_profile, AskAboutIneffectiveMethods(this));
    // A cancelled decision sends nothing.
    if (!d.cancelled) RunDecision(d, RowComboBox);
}

void TMethodListForm::AddButtonClick()
{
    const MethodListInput in = Input();
    MethodListDecision d = MethodListAdd(in, m_profile);
    if (d.ask) d = MethodListAdd(in, m_profile, AskAboutIneffectiveMethods(this));
    if (!d.cancelled) RunDecision(d, RowComboBox);
}

void TMethodListForm::DeleteButtonClick()
{
    // With no selected row there is nothing to delete, so the click is ignored.
    if (ListView1->SelectedRow() < 0) return;
    // Delete never asks the question; its decision is run as it comes.
    const MethodListDecision d = MethodListDelete(Input(), m_profile);
    if (!d.cancelled) RunDecision(d, RowComboBox);
}

TLoginMethodListForm::TLoginMethodListForm(QWidget* owner, const QString& deviceAddress)
    : TMethodListForm(owner, deviceAddress, kLoginMethodListProfile)
{
}

TEnableMethodForm::TEnableMethodForm(QWidget* owner, const QString& deviceAddress)
    : TMethodListForm(owner, deviceAddress, kEnableMethodListProfile)
{
}
