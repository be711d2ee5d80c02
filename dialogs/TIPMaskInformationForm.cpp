/*
 * Builds the IP mask dialog: the mask table's list above two columns of captioned field controls,
 * with Refresh, Set, Add and Delete buttons beside them and a status bar below. Each field control
 * is created once and stored in m_controls at its var index, so the captions, the binding, Input
 * and FieldWidget all reach a field by that one index. FormCreate binds the controls to a blocking
 * binding over the table, presets the combo boxes and reads the table. Selecting a row switches to
 * the row state (Set and Delete); clearing it switches back to the no-row state (Add, with the ID
 * editable). Each button passes the decision built from Input() to RunDecision.
 */
#include "TIPMaskInformationForm.h"

#include "ListDialogFrame.h"
#include "MibTables.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name of each variable's control, by var index ("" for none).
const char* const kControlNames[IpMask::kCount] = {
    "IPIDEdit",       "UseVLANCBox",       "IpAddMaskStateComboBox", "IpAddMaskSrcEdit",      "IpAddMaskDstEdit",
    "UseDSCPComBo",   "UseProTypeComBo",   "ICMPOptionCBox",         "IGMPOptionCBox",        "TCPOptionComBo",
    "UDPOptionComBo", "TCPUDPSrcMaskEdit", "TCPUDPDstPortMaskEdit",  "TCPFlagBitOptionComBo", "TCPFlagBitMaskEdit",
    "ProOptionComBo", "ProtoIDEdit",       "ProIDMaskEdit",          "RowStatusComBo",        "ST_Ower",
};

}  // namespace

using namespace IpMask;

// The order of steps matters: PlaceFields reads m_controls, so the controls must exist first.
// FormCreate needs the buttons, because SetNoRowState enables and disables them, and it needs
// StatusBar1, because it makes that bar the status sink.
TIPMaskInformationForm::TIPMaskInformationForm(QWidget* owner, const QString& deviceAddress) : TBindingDialog(owner)
{
    setObjectName(QStringLiteral("IPMaskInformationForm"));
    setWindowTitle(QStringLiteral("IP Mask Information: ") + deviceAddress);
    resize(736, 497);

    const ListDialogFrame frame = MakeListDialogFrame(this);

    auto* left = new QVBoxLayout;
    // A stretch of 1 gives the list and the grid all spare width, so the button column keeps its
    // own width.
    frame.body->addLayout(left, 1);
    ListView1 = new VnListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    left->addWidget(ListView1, 1);

    BuildFieldControls();
    PlaceFields(left);
    BuildButtonColumn(frame.body);
    StatusBar1 = AddDialogStatusBar(this, frame.outer, true);

    FormCreate();
}

void TIPMaskInformationForm::BuildFieldControls()
{
    // Both helpers name the control from kControlNames and store it in m_controls by the same
    // index, so a control's slot and object name always match its var index.
    auto edit = [this](int index) {
        auto* e = new VnEdit(this);
        e->setObjectName(QString::fromLatin1(kControlNames[index]));
        m_controls[index] = e;
        return e;
    };
    auto combo = [this](int index) {
        auto* c = new VnComboBox(this);
        c->setObjectName(QString::fromLatin1(kControlNames[index]));
        m_controls[index] = c;
        return c;
    };
    IPIDEdit = edit(kProfileId);
    UseVLANCBox = combo(kUseVlan);
    IpAddMaskStateComboBox = combo(kMaskState);
    IpAddMaskSrcEdit = edit(kSourceMask);
    IpAddMaskDstEdit = edit(kDestinationMask);
    UseDSCPComBo = combo(kUseDscp);
    UseProTypeComBo = combo(kProtocolType);
    ICMPOptionCBox = combo(kIcmpOption);
    IGMPOptionCBox = combo(kIgmpOption);
    TCPOptionComBo = combo(kTcpOption);
    UDPOptionComBo = combo(kUdpOption);
    TCPUDPSrcMaskEdit = edit(kSourcePortMask);
    TCPUDPDstPortMaskEdit = edit(kDestinationPortMask);
    TCPFlagBitOptionComBo = combo(kTcpFlagBit);
    TCPFlagBitMaskEdit = edit(kTcpFlagBitMask);
    ProOptionComBo = combo(kProtoIdOption);
    ProtoIDEdit = edit(kProtoId);
    ProIDMaskEdit = edit(kProtoIdMask);
    RowStatusComBo = combo(kRowStatus);
    // The owner is a sunken label preset to "acl", not an edit, so Input reads it through its
    // QLabel branch.
    ST_Ower = new VnLabel(QStringLiteral("acl"), this);
    ST_Ower->setObjectName(QString::fromLatin1(kControlNames[kOwner]));
    ST_Ower->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_controls[kOwner] = ST_Ower;
}

void TIPMaskInformationForm::PlaceFields(QVBoxLayout* left)
{
    // Grid columns: 0 caption, 1 control, 2 a 16-pixel gap, 3 caption, 4 control. Only the two
    // control columns stretch.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, 16);
    left->addLayout(grid);

    const char* captions[kCount] = {"IP Mask ID",
                                    "Use VLAN",
                                    "IP Address Mask State",
                                    "IP Address Mask Source",
                                    "IP Address Mask Destination",
                                    "Use DSCP",
                                    "Use Protocol Type",
                                    "ICMP Option",
                                    "IGMP Option",
                                    "TCP Option",
                                    "UDP Option",
                                    "TCP or UDP Srouce Port Mask",
                                    "TCP or UDP Destination Port Mask",
                                    "TCP Flag Bit Option",
                                    "TCP Flag Bit Mask (0-63)",
                                    "Protocol ID Option",
                                    "ProtoID (0-255)",
                                    "Protocol ID Mask",
                                    "Row Status",
                                    "Owner "};
    // Two columns of ten fields, in the table's order.
    for (int i = 0; i < kCount; ++i) {
        // Example: i = 13 (TCP Flag Bit Option) gives row 3 and column 1, so its caption goes in
        // grid column 3 and its control in column 4.
        const int row = i % 10, column = i / 10;
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), row, column * 3);
        grid->addWidget(m_controls[i], row, column * 3 + 1);
    }
}

void TIPMaskInformationForm::BuildButtonColumn(QHBoxLayout* body)
{
    // AddColumnButton connects each button to its handler. The trailing stretch keeps the buttons
    // at the top of the column.
    QVBoxLayout* column = AddButtonColumn(body);
    BT_Get = AddColumnButton(this, column, "BT_Get", "Refresh", [this] { BT_GetClick(); });
    SetBtn = AddColumnButton(this, column, "SetBtn", "Set", [this] { SetBtnClick(); });
    BT_Add = AddColumnButton(this, column, "BT_Add", "Add", [this] { BT_AddClick(); });
    BT_Delete = AddColumnButton(this, column, "BT_Delete", "Delete", [this] { BT_DeleteClick(); });
    column->addStretch(1);
}

void TIPMaskInformationForm::FormCreate()
{
    // The sink is set before the binding is made, so errors raised while binding and reading have
    // a place to show.
    SetStatusSink(StatusBar1, 0);
    // If any step throws, the rest of this block is skipped and only the error is reported. The
    // state and field reset below still run, because they do not use the binding.
    try {
        MakeBinding(VnSNMPVarList(VnMib::AclIpMaskTable, VnKind::MVT_UMV, 1), Mode::Blocking);
        Binding()->SetListView(ListView1, false);
        AfterBindingSelects(ListView1, [this] { ListView1Click(); });
        Binding()->BindEdits(kProfileId, "%i{n1x255l3}", {IPIDEdit});
        // The static_casts rely on BuildFieldControls having made a VnEdit at each of these
        // indexes. The masks are bound as strings, and the flag-bit mask and protocol ID as
        // integers.
        for (int index : {kSourceMask, kDestinationMask, kSourcePortMask, kDestinationPortMask, kProtoIdMask})
            Binding()->BindEdits(index, "%s", {static_cast<VnEdit*>(m_controls[index])});
        for (int index : {kTcpFlagBitMask, kProtoId})
            Binding()->BindEdits(index, "%i", {static_cast<VnEdit*>(m_controls[index])});
        for (int index : kComboFields) Binding()->BindComboBox(index, static_cast<VnComboBox*>(m_controls[index]));
        Binding()->Bind(kOwner, ST_Ower);

        // Presets are made before the first read. A label that findText cannot find gives index
        // -1, which leaves that box empty.
        const std::pair<int, const char*> initial[] = {
            {kMaskState, "other"},       {kUseDscp, "disabled"}, {kProtocolType, "none"}, {kIcmpOption, "none"},
            {kIgmpOption, "enable"},     {kTcpOption, "other"},  {kUdpOption, "other"},   {kTcpFlagBit, "disable"},
            {kProtoIdOption, "disable"}, {kRowStatus, "active"}};
        // Use VLAN starts with no entry, so Input sends an empty string for it until the user
        // picks one.
        UseVLANCBox->setCurrentIndex(-1);
        for (const auto& [index, label] : initial) {
            auto* c = static_cast<VnComboBox*>(m_controls[index]);
            c->setCurrentIndex(c->findText(QString::fromLatin1(label)));
        }
        Binding()->Refresh();
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
    }
    SetNoRowState();
    ClearFields();
}

// Each field is read by its control's type: an edit's text, a combo's current text (or an empty
// string when nothing is selected), or a label's text. A slot holding none of these types adds no
// field.
IpMaskInput TIPMaskInformationForm::Input() const
{
    IpMaskInput in;
    for (int i = 0; i < kCount; ++i) {
        if (auto* e = qobject_cast<VnEdit*>(m_controls[i]))
            in.Field(i, e->text().toStdString());
        else if (auto* c = qobject_cast<VnComboBox*>(m_controls[i]))
            in.Field(i, c->currentIndex() < 0 ? std::string() : c->currentText().toStdString());
        else if (auto* l = qobject_cast<QLabel*>(m_controls[i]))
            in.Field(i, l->text().toStdString());
    }
    // Column 0 of every listed row is collected into listedIds, in list order.
    for (int row = 0; row < ListView1->RowCount(); ++row) in.listedIds.push_back(ListView1->Cell(row, 0).toStdString());
    return in;
}

// No row: only Add applies, and the ID edit opens so a new row's ID can be typed.
void TIPMaskInformationForm::SetNoRowState()
{
    if (ListView1->SelectedRow() >= 0) ListView1->ClearSelection();
    SetBtn->setEnabled(false);
    BT_Add->setEnabled(true);
    BT_Delete->setEnabled(false);
    IPIDEdit->setEnabled(true);
}

// A row is selected: Set and Delete act on it, so its ID edit is locked.
void TIPMaskInformationForm::SetRowState()
{
    SetBtn->setEnabled(true);
    BT_Add->setEnabled(false);
    BT_Delete->setEnabled(true);
    IPIDEdit->setEnabled(false);
}

// Only the edits are emptied. The combo boxes keep their values and the owner label keeps its
// text.
void TIPMaskInformationForm::ClearFields()
{
    for (VnEdit* e : {IPIDEdit, IpAddMaskSrcEdit, IpAddMaskDstEdit, TCPUDPSrcMaskEdit, TCPUDPDstPortMaskEdit,
                      TCPFlagBitMaskEdit, ProIDMaskEdit, ProtoIDEdit})
        e->clear();
}

// A selection enters the row state and leaves the fields alone. Losing the selection also empties
// the edits.
void TIPMaskInformationForm::ListView1Click()
{
    if (ListView1->SelectedRow() >= 0) {
        SetRowState();
    } else {
        SetNoRowState();
        ClearFields();
    }
}

QWidget* TIPMaskInformationForm::FieldWidget(FieldId field) const
{
    const int index = field.VarIndex();
    // Any index outside 0..kCount-1 yields nullptr instead of reading past m_controls.
    return index >= 0 && index < IpMask::kCount ? m_controls[index] : nullptr;
}

void TIPMaskInformationForm::BT_GetClick()
{
    Reload();
}

void TIPMaskInformationForm::Reload()
{
    // With no binding (its creation threw in FormCreate) this does nothing. Otherwise it re-reads
    // the table and drops back to the no-row state with empty edits.
    if (!Binding()) return;
    Reread();
    SetNoRowState();
    ClearFields();
}

void TIPMaskInformationForm::SetBtnClick()
{
    // The decision is built from a snapshot of the fields and the listed IDs taken at click time,
    // and RowStatusComBo is handed over with it.
    RunDecision(IpMaskSet(Input()), RowStatusComBo);
}

void TIPMaskInformationForm::BT_AddClick()
{
    RunDecision(IpMaskAdd(Input()), RowStatusComBo);
}

void TIPMaskInformationForm::BT_DeleteClick()
{
    RunDecision(IpMaskDelete(Input()), RowStatusComBo);
}
