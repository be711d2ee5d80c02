/*
 * Builds the Ethernet mask window: a list view over a two-group grid of fields, a button column
 * and a status bar, bound in blocking mode to the mask table. FormCreate points status lines at
 * the bar's simple text before the binding exists, then binds each control and reads. Input()
 * takes a snapshot of the fields. Set, Add and Delete each turn that snapshot into a decision
 * through EthernetAclCheck.h and pass it to RunDecision, which asks FieldWidget where to put the
 * focus after a refusal and calls AfterSend to re-read.
 */
#include "TEthernetMaskInformationForm.h"

#include "EthernetAclCheck.h"
#include "ListDialogFrame.h"
#include "MibTables.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* owner, const QString& deviceAddress)
    : TBindingDialog(owner)
{
    setObjectName(QStringLiteral("EthernetMaskInformationForm"));
    setWindowTitle(QStringLiteral("Ethernet Mask Information: ") + deviceAddress);
    resize(696, 363);

    const ListDialogFrame frame = MakeListDialogFrame(this);

    auto* left = new QVBoxLayout;
    frame.body->addLayout(left, 1);
    ListView1 = new VnListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setFixedHeight(150);
    left->addWidget(ListView1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 120);
    left->addLayout(grid);
    left->addStretch(1);
    // The lambda returns a QWidget*, so each use below casts back to the type it has just created.
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    IDEdit = static_cast<VnEdit*>(named(new VnEdit(this), "IDEdit"));
    UseVLanComBo = static_cast<VnComboBox*>(named(new VnComboBox(this), "UseVLanComBo"));
    Use8021pComBo = static_cast<VnComboBox*>(named(new VnComboBox(this), "Use8021pComBo"));
    MacMaskStateComBo = static_cast<VnComboBox*>(named(new VnComboBox(this), "MacMaskStateComBo"));
    MacMaskDstEdit = static_cast<VnEdit*>(named(new VnEdit(this), "MacMaskDstEdit"));
    MacAddMaskSourceEdit = static_cast<VnEdit*>(named(new VnEdit(this), "MacAddMaskSourceEdit"));
    UseEthTypeCombo = static_cast<VnComboBox*>(named(new VnComboBox(this), "UseEthTypeCombo"));
    RowStatusComBo = static_cast<VnComboBox*>(named(new VnComboBox(this), "RowStatusComBo"));
    ST_Ower = static_cast<QLabel*>(named(new VnLabel(QStringLiteral("acl"), this), "ST_Ower"));
    ST_Ower->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Each field takes two grid columns, caption then control. For example, field(3, 1, ...) puts
    // "Owner" in column 2 and ST_Ower in column 3, so the stretch on columns 1 and 3 widens only
    // controls, and the 120 minimum on column 2 gives the second group's captions room.
    auto field = [&](int row, int column, const char* caption, QWidget* control) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, column * 2);
        grid->addWidget(control, row, column * 2 + 1);
    };
    field(0, 0, "Ethernet Mask ID", IDEdit);
    field(1, 0, "Use VLAN", UseVLanComBo);
    field(2, 0, "Use 8021p", Use8021pComBo);
    field(3, 0, "MAC Address Mask State", MacMaskStateComBo);
    field(4, 0, "MAC Address Mask Destination", MacMaskDstEdit);
    field(0, 1, "MAC Address Mask Source", MacAddMaskSourceEdit);
    field(1, 1, "Use Ethernet Type", UseEthTypeCombo);
    field(2, 1, "Row Status", RowStatusComBo);
    field(3, 1, "Owner", ST_Ower);

    QVBoxLayout* column = AddButtonColumn(frame.body);
    // Object names and captions differ: BT_Set is the Add button and SetBtn is the Set button.
    BT_Get = AddColumnButton(this, column, "BT_Get", "Refresh", [this] { BT_GetClick(); });
    SetBtn = AddColumnButton(this, column, "SetBtn", "Set", [this] { SetBtnClick(); });
    BT_Set = AddColumnButton(this, column, "BT_Set", "Add", [this] { BT_SetClick(); });
    BT_Delete = AddColumnButton(this, column, "BT_Delete", "Delete", [this] { BT_DeleteClick(); });
    column->addStretch(1);

    StatusBar1 = AddDialogStatusBar(this, frame.outer, false);

    FormCreate();
}

void TEthernetMaskInformationForm::FormCreate()
{
    using namespace EthMask;
    // Panel -1 selects the bar's simple text. It is set before MakeBinding so the binding's status
    // lines go there from the start.
    SetStatusSink(StatusBar1, -1);
    try {
        MakeBinding(VnSNMPVarList(VnMib::AclEthernetMaskTable, VnKind::MVT_UMV, 1), Mode::Blocking);
        Binding()->SetListView(ListView1, false);
        Binding()->BindEdits(kProfileId, "%i{n1x255}", {IDEdit});
        Binding()->BindComboBox(kUseVlan, UseVLanComBo);
        Binding()->BindComboBox(kMaskState, MacMaskStateComBo);
        Binding()->BindEdits(kSourceMask, "%s", {MacAddMaskSourceEdit});
        Binding()->BindEdits(kDestinationMask, "%s", {MacMaskDstEdit});
        Binding()->BindComboBox(kUse8021p, Use8021pComBo);
        Binding()->BindComboBox(kUseEtherType, UseEthTypeCombo);
        Binding()->BindComboBox(kRowStatus, RowStatusComBo);
        Binding()->Bind(kOwner, ST_Ower);
        // The combos lose their selection before the read, so a read that fails or finds no row
        // leaves them with no selection.
        for (VnComboBox* combo : {UseVLanComBo, MacMaskStateComBo, Use8021pComBo, UseEthTypeCombo, RowStatusComBo})
            combo->setCurrentIndex(-1);
        // This calls the binding's own Refresh inside the try, so a throw becomes the Refresh
        // status line; Refresh clicks go through Reread instead.
        Binding()->Refresh();
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
    }
}

EthernetMaskInput TEthernetMaskInformationForm::Input() const
{
    EthernetMaskInput in;
    auto combo = [](const VnComboBox* c) {
        // No selection gives an empty string rather than the combo's text, so a value that was
        // never chosen reaches the checks as empty.
        return c->currentIndex() < 0 ? std::string() : c->currentText().toStdString();
    };
    // The ID, both masks and Owner are taken exactly as typed or shown; the combo values go
    // through the lambda above.
    in.Field(EthMask::kProfileId, IDEdit->text().toStdString())
        .Field(EthMask::kUseVlan, combo(UseVLanComBo))
        .Field(EthMask::kMaskState, combo(MacMaskStateComBo))
        .Field(EthMask::kSourceMask, MacAddMaskSourceEdit->text().toStdString())
        .Field(EthMask::kDestinationMask, MacMaskDstEdit->text().toStdString())
        .Field(EthMask::kUse8021p, combo(Use8021pComBo))
        .Field(EthMask::kUseEtherType, combo(UseEthTypeCombo))
        .Field(EthMask::kRowStatus, combo(RowStatusComBo))
        .Field(EthMask::kOwner, ST_Ower->text().toStdString());
    return in;
}

QWidget* TEthernetMaskInformationForm::FieldWidget(FieldId field) const
{
    using namespace EthMask;
    // Maps the var index a refusal names back to its control; any other index returns null, so no
    // control gets the focus.
    switch (field.VarIndex()) {
    case kProfileId: return IDEdit;
    case kUseVlan: return UseVLanComBo;
    case kMaskState: return MacMaskStateComBo;
    case kSourceMask: return MacAddMaskSourceEdit;
    case kDestinationMask: return MacMaskDstEdit;
    case kUse8021p: return Use8021pComBo;
    case kUseEtherType: return UseEthTypeCombo;
    case kRowStatus: return RowStatusComBo;
    case kOwner: return ST_Ower;
    }
    return nullptr;
}

void TEthernetMaskInformationForm::BT_GetClick()
{
    Reread();
}

void TEthernetMaskInformationForm::TypedTextRejected(const std::string& message)
{
    // A rejected typed text goes to the status bar as a Set error instead of the base class's
    // message box.
    ReportError(VnOperation::Set, message);
}

void TEthernetMaskInformationForm::SetBtnClick()
{
    // Each click takes a fresh snapshot of the fields; RowStatusComBo is where RunDecision shows
    // the decision's row status.
    RunDecision(EthernetMaskSet(Input()), RowStatusComBo);
}

void TEthernetMaskInformationForm::BT_SetClick()
{
    RunDecision(EthernetMaskAdd(Input()), RowStatusComBo);
}

void TEthernetMaskInformationForm::BT_DeleteClick()
{
    // Delete builds its decision from the same full snapshot that Set and Add use.
    RunDecision(EthernetMaskDelete(Input()), RowStatusComBo);
}
