/*
 * Builds a fixed-layout form of four captioned fields with Set and Close buttons, bound to the
 * single-member var list through an asynchronous binding. Showing the form runs FormActivate,
 * which prepares the fields by mode: mode 1 locks the candidate ID, and mode 2 opens it and
 * empties the fields. SetButtonClick checks the fields in mode 2 against the listed IDs and
 * requires a valid member ID in both modes, because that ID addresses the SET. It then sends and
 * closes the form, unless the send was rejected.
 */
#include "TMSEditForm.h"

#include "MemberSwitchCheck.h"
#include "MibTables.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>
#include <QPushButton>

TMSEditForm::TMSEditForm(QWidget* owner) : TBindingDialog(owner)
{
    setObjectName(QStringLiteral("MSEditForm"));
    setWindowTitle(QStringLiteral("MS Edit"));
    resize(427, 173);

    int y = 12;
    // Each row sits 30 pixels below the last, starting at y = 12 (so rows at 12, 42, 72 and 102).
    // The caption drops 3 pixels to line up with its 22-pixel field.
    auto row = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setGeometry(16, y + 3, 150, 18);
        field->setParent(this);
        field->setGeometry(170, y, 140, 22);
        y += 30;
    };
    // These controls are made without a parent; row() gives them the dialog as parent.
    MSIDEdit = new VnEdit;
    KeyIDEdit = new VnEdit;
    MS_Password = new VnEdit;
    MakeSecretEdit(MS_Password);
    Row_Status = new VnComboBox;
    row("Member Siwitch ID", MSIDEdit);
    row("Member Candidate ID", KeyIDEdit);
    row("Member Password", MS_Password);
    row("Member Row Status", Row_Status);
    // The candidate ID starts locked. Only mode 2 opens it, in FormActivate.
    KeyIDEdit->setEnabled(false);
    SetButton = new QPushButton(QStringLiteral("Set"), this);
    SetButton->setGeometry(330, 12, 80, 25);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setGeometry(330, 44, 80, 25);
    connect(SetButton, &QPushButton::clicked, this, &TMSEditForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // The window is shown for each Add and Delete: closing it leaves the
    // SET it started on its way.
    LeaveBindingRunningOnClose();
    VnSNMPRequest2Edits& binding =
        MakeBinding(VnSNMPVarList(VnMib::SingleIpMemberEdit, VnKind::MVT_SV, 1), Mode::Async);
    // Var indexes: 0 member ID, 1 candidate ID, 2 password, 3 row status. The Delete in the member
    // table leaves out 1 and 2 by these numbers.
    binding.BindEdits(0, "%i{n1x32l2a}", {MSIDEdit});
    binding.BindEdits(1, "%i{n1x32l2a}", {KeyIDEdit});
    binding.BindEdits(2, "%s", {MS_Password});
    binding.BindComboBox(3, Row_Status);
}

TMSEditForm::~TMSEditForm() = default;

void TMSEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TMSEditForm::FormActivate()
{
    // Mode values other than 1 and 2 leave the fields as they are.
    if (mode == 1) {
        KeyIDEdit->setEnabled(false);
        return;
    }
    if (mode == 2) {
        KeyIDEdit->setEnabled(true);
        MSIDEdit->clear();
        KeyIDEdit->clear();
        // Row Status is left with no entry selected.
        Row_Status->setCurrentIndex(-1);
    }
}

void TMSEditForm::SetButtonClick()
{
    if (mode == 2) {
        const MemberAddFields fields{
            MSIDEdit->text().toStdString(), KeyIDEdit->text().toStdString(),
            Row_Status->currentIndex() >= 0 ? Row_Status->currentText().toStdString() : std::string()};
        // If no provider of listed IDs is set, the add check runs against an empty list.
        const std::vector<std::string> ids = listedIds ? listedIds() : std::vector<std::string>();
        if (const auto problem = CheckMemberAdd(fields, ids)) {
            ShowMessage(this, QString::fromStdString(problem->message), QString(), VnMessageButtons::Ok,
                        problem->warning ? QMessageBox::Warning : QMessageBox::NoIcon);
            switch (problem->focus) {
            // The problem names the field to focus, so the user lands on what to correct.
            case MemberField::SwitchId: MSIDEdit->setFocus(); break;
            case MemberField::CandidateId: KeyIDEdit->setFocus(); break;
            case MemberField::RowStatus: Row_Status->setFocus(); break;
            case MemberField::None: break;
            }
            return;
        }
    }
    VnSNMPRequest2Edits* binding = Binding();
    if (!binding) return;
    const std::string id = MSIDEdit->text().toStdString();
    // This check runs in both modes, after the mode 2 checks.
    if (!IsMemberId(id)) {
        // The ID becomes the instance suffix of the SET: only a member ID may.
        ShowMessage(this, QString::fromLatin1(kMemberIdRange));
        MSIDEdit->setFocus();
        return;
    }
    binding->Configure({.instanceSuffix = id});
    const VnSendResult sent = binding->Send({.after = VnAfterSend::RefreshTable});
    if (sent.outcome == VnSendOutcome::Rejected) {
        // Nothing was sent: the form stays open to mend the text.
        ShowMessage(this, QString::fromStdString(sent.error));
        return;
    }
    // A failed send is passed to reportError only when both an error text and a handler exist. The
    // form closes anyway, as it does on every outcome other than Rejected.
    if (sent.outcome == VnSendOutcome::Failed && !sent.error.empty() && reportError) reportError(sent.error);
    close();
}
