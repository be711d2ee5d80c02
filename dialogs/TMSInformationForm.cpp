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

TMSInformationForm::TMSInformationForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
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
    ListView1->OnSelectItem = [this](QObject*, int, bool) { ListView1Click(); };

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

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
    m_edit = new TMSEditForm(this);
    m_edit->listedIds = [this] {
        std::vector<std::string> ids;
        for (int r = 0; r < ListView1->RowCount(); ++r) ids.push_back(ListView1->Cell(r, 0).toStdString());
        return ids;
    };
    m_edit->reportError = [this](const std::string& text) { Append(text); };

    m_table = std::make_unique<VnSNMPRequest2Edits>(this);
    try {
        m_table->request.varList.Assign(VnSNMPVarList(VnMib::SingleIpMemberTable, VnKind::MVT_UMV, 1));
        m_table->SetListView(ListView1, true);
        m_table->SetStatusSink(Memo1);
        m_table->request.timeout = kTimeout;
        m_table->Refresh();
    } catch (const VnException& e) {
        Append(e.Message());
    }
}

void TMSInformationForm::GetButtonClick()
{
    if (!m_table) return;
    try {
        m_table->Refresh();
    } catch (const VnException& e) {
        Append(e.Message());
    }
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
        m_edit->Row_Status->setCurrentIndex(m_edit->Row_Status->findText(QStringLiteral("createAndGo")));
        showEditForm(*m_edit);
        if (m_table) m_table->Refresh();
    } catch (const VnException& e) {
        Append(e.Message());
    }
}

void TMSInformationForm::DeleteButtonClick()
{
    const int row = ListView1->SelectedRow();
    if (row < 0) {
        ShowMessage(this, QString::fromLatin1(kMemberChooseFirst));
        DeleteButton->setFocus();
        return;
    }
    if (!m_edit) return;
    VnSNMPRequest2Edits& edit = m_edit->Binding();
    VnSNMPVarList& list = edit.request.varList;
    auto restore = [&list] {
        list.Entry(1).flags = VnFlag::ReadWrite;
        list.Entry(2).flags = VnFlag::ReadWrite;
    };
    try {
        m_edit->mode = 1;
        m_edit->Row_Status->setCurrentIndex(m_edit->Row_Status->findText(QStringLiteral("destroy")));
        list.Entry(1).flags = VnFlag::Excluded;
        list.Entry(2).flags = VnFlag::Excluded;
        list.instanceSuffix = ListView1->Cell(row, 0).toStdString();
        edit.Set(true, true, std::string());
        restore();
        if (m_table) m_table->Refresh();
    } catch (const VnException& e) {
        Append(e.Message());
        restore();
    }
    DeleteButton->setEnabled(false);
}

void TMSInformationForm::Release()
{
    // The add dialog and the table binding wait (bounded) for their
    // outstanding answers; the bindings go before the controls.
    delete m_edit;
    m_edit = nullptr;
    m_table.reset();
}

void TMSInformationForm::closeEvent(QCloseEvent* event)
{
    Release();
    QDialog::closeEvent(event);
}
