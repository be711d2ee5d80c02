/*
 * Builds and runs the authentication-server table dialog: a list of servers above a splitter, one
 * server's fields below it, and a button column. One blocking binding covers the table's seven
 * variables. The list, the fields and the buttons all go through that binding. Selecting a row
 * locks the key fields (IP and protocol) and enables Edit and Delete. With no row selected, Add is
 * enabled instead. Each button builds a ServerInput from the controls and passes the
 * AuthServerCheck decision to RunDecision. A successful send reloads the table.
 */
#include "TServerInformationForm.h"

#include "ListDialogFrame.h"
#include "MibTables.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnRowModel.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The object name of each variable's control, by var index ("" for none).
const char* const kControlNames[AuthServer::kCount] = {"IPEdit",      "ProtocolComboBox", "PortEdit",   "KeyEdit",
                                                       "TimeoutEdit", "RetryCEdit",       "RowComboBox"};

}  // namespace

using namespace AuthServer;

TServerInformationForm::TServerInformationForm(QWidget* owner, const QString& deviceAddress) : TBindingDialog(owner)
{
    setObjectName(QStringLiteral("ServerInformationForm"));
    setWindowTitle(QStringLiteral("ZQV Server Information Table: ") + deviceAddress);
    resize(600, 420);

    const ListDialogFrame frame = MakeListDialogFrame(this);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    frame.body->addWidget(splitter, 1);
    ListView1 = new VnListView(splitter);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    auto* fieldsPanel = new QWidget(splitter);
    auto* grid = new QGridLayout(fieldsPanel);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Columns 0 and 1 hold the left labels and controls, column 2 is an empty gap at least 16
    // wide, and columns 3 and 4 hold the right pair; only the control columns stretch.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, 16);
    // The list takes any extra height; the fields panel keeps its own.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    auto edit = [&](int index) {
        auto* e = new VnEdit(fieldsPanel);
        e->setObjectName(QString::fromLatin1(kControlNames[index]));
        return e;
    };
    auto combo = [&](int index) {
        auto* c = new VnComboBox(fieldsPanel);
        c->setObjectName(QString::fromLatin1(kControlNames[index]));
        return c;
    };
    IPEdit = edit(kAddress);
    PortEdit = edit(kPort);
    KeyEdit = edit(kKey);
    MakeSecretEdit(KeyEdit);
    TimeoutEdit = edit(kTimeout);
    ProtocolComboBox = combo(kProtocol);
    RetryCEdit = edit(kRetry);
    RowComboBox = combo(kRowStatus);
    // A label goes at grid column column*3 and its control just right of it, so column 1 puts the
    // label at 3 and the control at 4, past the gap column.
    auto place = [&](int row, int column, const char* caption, QWidget* control) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), fieldsPanel), row, column * 3);
        grid->addWidget(control, row, column * 3 + 1);
    };
    place(0, 0, "Server IP", IPEdit);
    place(1, 0, "Server Auth Port", PortEdit);
    place(2, 0, "Server Auth Key", KeyEdit);
    place(3, 0, "Server Timeout", TimeoutEdit);
    place(0, 1, "Server Auth Protocol", ProtocolComboBox);
    place(1, 1, "Server Retry Count", RetryCEdit);
    place(2, 1, "Server Row Status", RowComboBox);

    QVBoxLayout* column = AddButtonColumn(frame.body);
    Static = AddRowCounter(this, column, "Static");
    GetButton = AddColumnButton(this, column, "GetButton", "Refresh", [this] { GetButtonClick(); });
    EditButton = AddColumnButton(this, column, "EditButton", "Edit", [this] { EditButtonClick(); });
    AddButton = AddColumnButton(this, column, "AddButton", "Add", [this] { AddButtonClick(); });
    DeleteButton = AddColumnButton(this, column, "DeleteButton", "Delete", [this] { DeleteButtonClick(); });
    column->addStretch(1);

    StatusBar1 = AddDialogStatusBar(this, frame.outer, true);

    // Keeps the row counter in step whenever the list's rows change, not only after a refresh.
    OnRowsChanged(ListView1, this, [this] { ListView1Change(); });

    FormCreate();
}

void TServerInformationForm::FormCreate()
{
    SetStatusSink(StatusBar1, 0);
    try {
        MakeBinding(VnSNMPVarList(VnMib::ZqvServerTable, VnKind::MVT_UMV, 2), Mode::Blocking);
        Binding()->SetListView(ListView1, false);
        // ListView1Click runs after the binding has copied the selected row into the fields, so it
        // sees that row's protocol.
        AfterBindingSelects(ListView1, [this] { ListView1Click(); });
        Binding()->BindEdits(kAddress, "%s{l16}", {IPEdit});
        Binding()->BindComboBox(kProtocol, ProtocolComboBox);
        Binding()->BindEdits(kPort, "%i{n1x65535l5}", {PortEdit});
        Binding()->BindEdits(kKey, "%s{l254}", {KeyEdit});
        Binding()->BindEdits(kTimeout, "%i{n1x255}", {TimeoutEdit});
        Binding()->BindEdits(kRetry, "%i{n1x255}", {RetryCEdit});
        Binding()->BindComboBox(kRowStatus, RowComboBox);
        // Only a user change to the protocol runs the rule.
        ProtocolComboBox->OnChange = [this](QObject*) { ProtocolComboBoxChange(); };

        // Starts as a blank new server with row status createAndGo. If the box has no such item,
        // findText gives -1 and the box shows nothing.
        for (VnEdit* e : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit}) e->clear();
        RowComboBox->setCurrentIndex(RowComboBox->findText(QStringLiteral("createAndGo")));
        SetNoRowState();
        Binding()->Refresh();
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
    }
    // Runs on success and failure alike, so the counter shows the row count in both cases.
    ListView1Change();
}

ServerInput TServerInformationForm::Input() const
{
    // A combo with no current item counts as empty, not as its last text.
    auto shown = [](const VnComboBox* c) {
        return c->currentIndex() < 0 ? std::string() : c->currentText().toStdString();
    };
    ServerInput in;
    in.Field(kAddress, IPEdit->text().toStdString())
        .Field(kProtocol, shown(ProtocolComboBox))
        .Field(kPort, PortEdit->text().toStdString())
        .Field(kKey, KeyEdit->text().toStdString())
        .Field(kTimeout, TimeoutEdit->text().toStdString())
        .Field(kRetry, RetryCEdit->text().toStdString())
        .Field(kRowStatus, shown(RowComboBox));
    // Every listed server's IP and protocol (columns 0 and 1) go into rowKeys, so the checks can
    // look for a duplicate key.
    for (int row = 0; row < ListView1->RowCount(); ++row)
        in.rowKeys.emplace_back(ListView1->Cell(row, 0).toStdString(), ListView1->Cell(row, 1).toStdString());
    return in;
}

void TServerInformationForm::ApplyProtocolRule()
{
    // An unselected protocol box gives an empty protocol, and the AuthServerCheck functions decide
    // what that allows.
    const std::string protocol =
        ProtocolComboBox->currentIndex() < 0 ? std::string() : ProtocolComboBox->currentText().toStdString();
    const std::pair<VnEdit*, bool> fields[] = {{KeyEdit, ServerKeyUsed(protocol)},
                                               {RetryCEdit, ServerRetryUsed(protocol)}};
    for (const auto& [field, used] : fields) {
        // An unused field is emptied before it is disabled, so a stale key or retry count is never
        // read into Input.
        if (!used) field->clear();
        field->setEnabled(used);
    }
}

void TServerInformationForm::ProtocolComboBoxChange()
{
    ApplyProtocolRule();
}

void TServerInformationForm::SetNoRowState()
{
    // Only clears a selection that exists.
    if (ListView1->SelectedRow() >= 0) ListView1->ClearSelection();
    // With no row there is nothing to edit or delete. The key fields open so that a new server can
    // be added.
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    IPEdit->setEnabled(true);
    ProtocolComboBox->setEnabled(true);
    AddButton->setEnabled(true);
}

void TServerInformationForm::SetRowState()
{
    EditButton->setEnabled(true);
    DeleteButton->setEnabled(true);
    // The IP and protocol form the row key, so they stay locked while an existing row is shown.
    IPEdit->setEnabled(false);
    ProtocolComboBox->setEnabled(false);
    AddButton->setEnabled(false);
}

void TServerInformationForm::ClearFields()
{
    for (VnEdit* e : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit}) e->clear();
    // With no protocol chosen, the rule no longer applies, so the key and retry fields are opened
    // again.
    KeyEdit->setEnabled(true);
    RetryCEdit->setEnabled(true);
    ProtocolComboBox->setCurrentIndex(-1);
    RowComboBox->setCurrentIndex(-1);
    // Sets the counter to 0 only when the list is empty. Otherwise ListView1Change keeps the real
    // count.
    if (ListView1->RowCount() == 0) Static->setText(QStringLiteral("0"));
}

void TServerInformationForm::ListView1Click()
{
    if (ListView1->SelectedRow() >= 0) {
        SetRowState();
        // Applies the protocol rule to the protocol of the row just shown, which the user has not
        // picked.
        ApplyProtocolRule();
    } else {
        SetNoRowState();
        ClearFields();
    }
}

void TServerInformationForm::ListView1Change()
{
    Static->setText(QString::number(ListView1->RowCount()));
}

void TServerInformationForm::GetButtonClick()
{
    Reload();
}

void TServerInformationForm::ResetFields()
{
    SetNoRowState();
    ClearFields();
}

void TServerInformationForm::SendFailed(const std::string& message)
{
    Fail(VnOperation::Set, message);
}

QWidget* TServerInformationForm::FieldWidget(FieldId field) const
{
    switch (field.VarIndex()) {
    case kAddress: return IPEdit;
    case kProtocol: return ProtocolComboBox;
    case kPort: return PortEdit;
    case kKey: return KeyEdit;
    case kTimeout: return TimeoutEdit;
    case kRetry: return RetryCEdit;
    case kRowStatus: return RowComboBox;
    }
    return nullptr;
}

void TServerInformationForm::EditButtonClick()
{
    RunDecision(ServerEdit(Input()), RowComboBox);
}

void TServerInformationForm::AddButtonClick()
{
    RunDecision(ServerAdd(Input()), RowComboBox);
}

void TServerInformationForm::DeleteButtonClick()
{
    // Without a selected row there is nothing to delete, so no decision runs.
    if (ListView1->SelectedRow() < 0) return;
    RunDecision(ServerDelete(), RowComboBox);
}
