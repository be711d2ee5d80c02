/*
 * Builds a dialog whose four fields (group name, IP address, protocol, row state) are bound to
 * columns 0 to 3 of a server-group member table through one blocking binding. The constructor
 * makes the controls and only then calls FormCreate, which binds them, reads the table once and
 * empties the fields. Set checks the four values, sends them, reports the outcome and reads the
 * table again. After that read it puts back what the user had entered.
 */
#include "TfrmACCServerCtrl.h"

#include "AuthServerCheck.h"
#include "MibTables.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {
// Column numbers within the bound var list, one per control, in the same order as the form's rows.
constexpr int kGroupName = 0;
constexpr int kAddress = 1;
constexpr int kProtocol = 2;
constexpr int kRowState = 3;
}  // namespace

TfrmACCServerCtrl::TfrmACCServerCtrl(QWidget* owner, const QString& deviceAddress) : TBindingDialog(owner)
{
    setObjectName(QStringLiteral("frmACCServerCtrl"));
    setWindowTitle(QStringLiteral("ZQV Server Control Table: ") + deviceAddress);
    resize(330, 200);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);

    edtGroupName = new VnEdit(this);
    edtGroupName->setObjectName(QStringLiteral("edtGroupName"));
    edtIPAddr = new VnEdit(this);
    edtIPAddr->setObjectName(QStringLiteral("edtIPAddr"));
    cbAuthProtocol = new VnComboBox(this);
    cbAuthProtocol->setObjectName(QStringLiteral("cbAuthProtocol"));
    cbRowState = new VnComboBox(this);
    cbRowState->setObjectName(QStringLiteral("cbRowState"));
    // Each caption goes in column 0 and its control in column 1; only column 1 stretches when the
    // window grows.
    const std::pair<const char*, QWidget*> fields[] = {{"Group Name", edtGroupName},
                                                       {"IP Addr", edtIPAddr},
                                                       {"Auth Protocol", cbAuthProtocol},
                                                       {"Row State", cbRowState}};
    int row = 0;
    for (const auto& [caption, control] : fields) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(control, row++, 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 4, 10, 8);
    buttons->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Set"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Without auto-default, Enter in a field presses neither Set nor Close.
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("Close"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    outer->addLayout(buttons);
    outer->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    StatusBar1 = new VnStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->AddPanel(0);
    outer->addWidget(StatusBar1);

    // Runs last because it binds the controls made above and sends its status to StatusBar1.
    FormCreate();
}

void TfrmACCServerCtrl::FormCreate()
{
    // Errors from the read below go to panel 0 of the status bar.
    SetStatusSink(StatusBar1, 0);
    try {
        MakeBinding(VnSNMPVarList(VnMib::ZqvServerGroupMemberTable, VnKind::MVT_UMV, 3), Mode::Blocking);
        Binding()->BindEdits(kGroupName, "%s{l16}", {edtGroupName});
        Binding()->BindEdits(kAddress, "%s{l16}", {edtIPAddr});
        Binding()->BindComboBox(kProtocol, cbAuthProtocol);
        Binding()->BindComboBox(kRowState, cbRowState);
        // A walk without a list view leaves the last row in the controls;
        // the form starts empty all the same.
        Binding()->Refresh();
    } catch (const VnException& e) {
        // The table could not be read: say so, the form starts empty all
        // the same.
        ReportError(VnOperation::Refresh, e.Message());
    }
    // Reached after both a good and a failed read, so the form always opens with empty fields and
    // no combo choice (index -1).
    edtGroupName->clear();
    edtIPAddr->clear();
    cbAuthProtocol->setCurrentIndex(-1);
    cbRowState->setCurrentIndex(-1);
}

void TfrmACCServerCtrl::Button1Click()
{
    // Set does nothing while there is no binding.
    if (!Binding()) return;
    // A combo with nothing chosen is passed to the check as empty text.
    auto shown = [](const VnComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentText(); };
    // A returned message means the values cannot be sent; it goes to the status line and nothing
    // is sent.
    if (auto message = CheckServerGroupMember(edtGroupName->text().toStdString(), edtIPAddr->text().toStdString(),
                                              shown(cbAuthProtocol).toStdString(), shown(cbRowState).toStdString())) {
        ShowStatusText(QString::fromStdString(*message));
        return;
    }
    // Done and Started both go on to the success text and the reread. NothingToSend returns
    // silently, and Rejected only shows a box.
    const VnSendResult sent = Binding()->Send({});
    switch (sent.outcome) {
    case VnSendOutcome::Done:
    case VnSendOutcome::Started: break;
    case VnSendOutcome::NothingToSend: return;
    case VnSendOutcome::Rejected: ShowMessage(this, QString::fromStdString(sent.error)); return;
    case VnSendOutcome::Failed:
        // The status line tells what the device answered; no earlier
        // success may stay beside the failure box.
        if (!sent.error.empty()) ReportError(VnOperation::Set, sent.error);
        ShowMessage(this, QString::fromLatin1(kServerGroupSetFailed));
        return;
    }
    // The time of day is taken right after the send, before the reread.
    const QString done = QString::fromStdString(ServerGroupSetOkText(VnSNMPRequest2Controls::TimeOfDayText()));

    // Read the table again; the walk would leave its last row in the fields,
    // so what the user typed is put back.
    const QString group = edtGroupName->text(), address = edtIPAddr->text();
    // An index of -1 is saved and restored too, so an empty combo stays empty after the reread.
    const int protocol = cbAuthProtocol->currentIndex(), rowState = cbRowState->currentIndex();
    QString refreshError;
    try {
        Binding()->Refresh();
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
        // The status text is captured after ReportError so it can be added to the success text
        // instead of replacing it, e.g. "<done text> <refresh error>".
        refreshError = StatusText();
    }
    edtGroupName->setText(group);
    edtIPAddr->setText(address);
    cbAuthProtocol->setCurrentIndex(protocol);
    cbRowState->setCurrentIndex(rowState);
    ShowStatusText(refreshError.isEmpty() ? done : done + QStringLiteral(" ") + refreshError);
}

void TfrmACCServerCtrl::Button2Click()
{
    close();
}
