/*
 * Shows the member switch table: a list over a read-only memo for errors, with Refresh, Delete and
 * Add buttons. It owns one TMSEditForm, made in FormCreate, and reuses it. For Add, that form is
 * set to mode 2 with createAndGo and shown through showEditForm. For Delete, it is set to mode 1
 * and its binding sends a destroy SET addressed by the selected ID, without showing the form.
 * Release, from both closeEvent and the destructor, stops both bindings before destroying them and
 * the edit form.
 */
#include "TMSInformationForm.h"

#include "MemberSwitchCheck.h"
#include "MibTables.h"
#include "TMSEditForm.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

TMSInformationForm::TMSInformationForm(QWidget* owner) : TBindingDialog(owner)
{
    setObjectName(QStringLiteral("MSInformationForm"));
    setWindowTitle(QStringLiteral("Member Switch Information Table"));
    resize(558, 294);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(3);
    ListView1 = new VnListView(splitter);
    Memo1 = new QPlainTextEdit(splitter);
    Memo1->setReadOnly(true);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(8, 8, 8, 8);
    GetButton = new QPushButton(QStringLiteral("Refresh"), this);
    DeleteButton = new QPushButton(QStringLiteral("Delete"), this);
    AddButton = new QPushButton(QStringLiteral("Add"), this);
    for (QPushButton* b : {GetButton, DeleteButton, AddButton}) {
        b->setFixedWidth(80);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    DeleteButton->setEnabled(false);
    connect(GetButton, &QPushButton::clicked, this, &TMSInformationForm::GetButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TMSInformationForm::DeleteButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TMSInformationForm::AddButtonClick);
    // Selecting a row only decides whether Delete is enabled.
    ListView1->OnSelectItem = [this](QObject*, int, bool) { ListView1Click(); };

    // The window is centred on the primary screen's free area, and only if there is a primary
    // screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // By default the edit form is shown modally, so AddButtonClick resumes only after it closes.
    showEditForm = [](TMSEditForm& form) { form.exec(); };
    FormCreate();
}

TMSInformationForm::~TMSInformationForm()
{
    Release();
}

void TMSInformationForm::Append(const std::string& text)
{
    Memo1->appendPlainText(QString::fromStdString(text));
}

void TMSInformationForm::FormCreate()
{
    // The edit form is parented to this window. Its list of IDs is column 0 of each listed row,
    // read at check time, and its errors go to the memo.
    m_edit = new TMSEditForm(this);
    m_edit->listedIds = [this] {
        std::vector<std::string> ids;
        for (int r = 0; r < ListView1->RowCount(); ++r) ids.push_back(ListView1->Cell(r, 0).toStdString());
        return ids;
    };
    m_edit->reportError = [this](const std::string& text) { Append(text); };

    // The memo is made the sink before the binding exists, so errors from creating and reading it
    // appear there.
    SetStatusSink(Memo1);
    try {
        VnSNMPRequest2Edits& table =
            MakeBinding(VnSNMPVarList(VnMib::SingleIpMemberTable, VnKind::MVT_UMV, 1), Mode::Async);
        table.SetListView(ListView1, true);
        table.Configure({.timeout = kTimeout});
        table.Refresh();
    } catch (const VnException& e) {
        Append(e.Message());
    }
}

void TMSInformationForm::GetButtonClick()
{
    if (!Binding()) return;
    try {
        Binding()->Refresh();
    } catch (const VnException& e) {
        Append(e.Message());
    }
    // After a refresh, Delete waits for a new selection.
    DeleteButton->setEnabled(false);
}

void TMSInformationForm::ListView1Click()
{
    DeleteButton->setEnabled(ListView1->SelectedRow() >= 0);
}

void TMSInformationForm::AddButtonClick()
{
    if (!m_edit) return;
    try {
        m_edit->mode = 2;
        // createAndGo is preset before the form shows. The table is re-read only once the form
        // returns.
        m_edit->Row_Status->setCurrentIndex(m_edit->Row_Status->findText(QStringLiteral("createAndGo")));
        showEditForm(*m_edit);
        if (Binding()) Binding()->Refresh();
    } catch (const VnException& e) {
        Append(e.Message());
    }
}

void TMSInformationForm::DeleteButtonClick()
{
    const int row = ListView1->SelectedRow();
    // With no row selected, the user is told to choose one first, and nothing is sent.
    if (row < 0) {
        ShowMessage(this, QString::fromLatin1(kMemberChooseFirst));
        DeleteButton->setFocus();
        return;
    }
    if (!m_edit) return;
    // The ID becomes the instance suffix of the SET: only a member ID may.
    const std::string id = ListView1->Cell(row, 0).toStdString();
    if (!IsMemberId(id)) {
        Append("Not a member switch ID: " + id);
        return;
    }
    // The edit form's own binding sends the Delete. The edit form is never shown for it.
    VnSNMPRequest2Edits* edit = m_edit->Binding();
    if (!edit) return;
    m_edit->mode = 1;
    edit->Configure({.instanceSuffix = id});
    // Candidate and password are left out of this SET (their flag words
    // come back as they were, whatever the SET does); the row is destroyed.
    VnSendPlan plan;
    // Var indexes 1 and 2 of the edit binding are the candidate ID and password. The row status is
    // forced to "destroy" through the edit form's Row Status box.
    plan.leaveOut = {1, 2};
    plan.rowStatusBox = m_edit->Row_Status;
    plan.rowStatus = "destroy";
    plan.after = VnAfterSend::RefreshTable;
    const VnSendResult sent = edit->Send(plan);
    // Rejected shows a message box, Failed writes any error text to the memo, and NothingToSend
    // does nothing. Done and Started re-read the table. Every outcome disables Delete afterwards.
    switch (sent.outcome) {
    case VnSendOutcome::Rejected: ShowMessage(this, QString::fromStdString(sent.error)); break;
    case VnSendOutcome::Failed:
        if (!sent.error.empty()) Append(sent.error);
        break;
    case VnSendOutcome::NothingToSend: break;
    case VnSendOutcome::Done:
    case VnSendOutcome::Started:
        try {
            if (Binding()) Binding()->Refresh();
        } catch (const VnException& e) {
            Append(e.Message());
        }
        break;
    }
    DeleteButton->setEnabled(false);
}

void TMSInformationForm::Release()
{
    // Neither binding may send again, then both wait (bounded) for what is
    // still on its way; only then do the bindings go, and the windows after
    // them.
    VnSNMPRequest2Edits* bindings[] = {m_edit ? m_edit->Binding() : nullptr, Binding()};
    for (VnSNMPRequest2Edits* b : bindings)
        if (b) b->SetEnabled(false);
    for (VnSNMPRequest2Edits* b : bindings)
        if (b) b->StopAndWait();
    Shutdown();
    // The edit form's binding is destroyed before the form itself, ahead of its controls.
    if (m_edit) m_edit->ReleaseBinding();
    delete m_edit;
    // Setting m_edit to null means a later Release, such as the destructor's after a close, skips
    // the edit form entirely.
    m_edit = nullptr;
}

void TMSInformationForm::closeEvent(QCloseEvent* event)
{
    Release();
    QDialog::closeEvent(event);
}
