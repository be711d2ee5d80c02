/*
 * Builds the packet-content ACL rule dialog on top of TAclRuleDialog. The constructor creates each
 * control under the name kControlNames gives its variable index, lays them out with their tick
 * boxes, registers them against those indexes and hands the key edits and the row-status combo to
 * the base. FormCreate then creates the SNMP binding over AclPacketRuleTable, binds each variable
 * to its control, clears the fields and starts the first refresh. The Permit box, or the Permit
 * cell of a clicked list row, enables or disables the priority and DSCP controls. The add, edit
 * and delete decisions come from the PacketRuleCheck functions.
 */
#include "TUserDefinedInformationRuleForm.h"

#include "MibTables.h"
#include "PacketRuleCheck.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>

namespace {

// The object name of each variable's control, by var index ("" for none).
const char* const kControlNames[PacketRule::kCount] = {
    "ProfileIDEdit",        "AccessIDEdit",
    "OffsetGroupFirstEdit", "OffsetGroupSecondEdit",
    "OffsetGroupThirdEdit", "OffsetGroupForthEdit",
    "OffsetGroupFifthEdit", "EnablePriComboBox",
    "PriorityEdit",         "ReplPriyComboBox",
    "EnableReplComboBox",   "ReplDSCPEdit",
    "PermitComboBox",       "",
    "RowComboBox",          "ST_Owner",
};

}  // namespace

TUserDefinedInformationRuleForm::TUserDefinedInformationRuleForm(QWidget* owner, const QString& deviceAddress)
    : TAclRuleDialog(owner, QStringLiteral("ACL Packet Rule Information: ") + deviceAddress, 657, 577)
{
    setObjectName(QStringLiteral("UserDefinedInformationRuleForm"));
    using namespace PacketRule;
    ProfileIDEdit = NewEdit(kControlNames[kProfileId]);
    AccessIDEdit = NewEdit(kControlNames[kAccessId]);
    // The five offset-group edits take their names from slots 2 to 6 of kControlNames, the slots
    // between Access ID and Enable Priority.
    OffsetGroupFirstEdit = NewEdit(kControlNames[2]);
    OffsetGroupSecondEdit = NewEdit(kControlNames[3]);
    OffsetGroupThirdEdit = NewEdit(kControlNames[4]);
    OffsetGroupForthEdit = NewEdit(kControlNames[5]);
    OffsetGroupFifthEdit = NewEdit(kControlNames[6]);
    EnablePriComboBox = NewCombo(kControlNames[kEnablePriority]);
    PriorityEdit = NewEdit(kControlNames[kPriority]);
    ReplPriyComboBox = NewCombo(kControlNames[kReplacePriority]);
    EnableReplComboBox = NewCombo(kControlNames[kEnableReplaceDscp]);
    ReplDSCPEdit = NewEdit(kControlNames[kReplaceDscp]);
    PermitComboBox = NewCombo(kControlNames[kPermit]);
    RowComboBox = NewCombo(kControlNames[kRowStatus]);
    // The owner is shown in a label that starts empty and is never edited.
    ST_Owner = NewStatic(kControlNames[kOwner], QString());

    // Each tick box is paired with its field in PlaceField and RegisterField below. Profile ID,
    // Access ID and Owner get no tick box and are passed nullptr instead.
    cbxGroupFirst = NewBox("cbxGroupFirst");
    cbxGroupSecond = NewBox("cbxGroupSecond");
    cbxGroupThird = NewBox("cbxGroupThird");
    cbxGroupForth = NewBox("cbxGroupForth");
    cbxGroupFifth = NewBox("cbxGroupFifth");
    cbxEnablePriority = NewBox("cbxEnablePriority");
    cbxPriority = NewBox("cbxPriority");
    cbxReplace = NewBox("cbxReplace");
    cbxEnableReplace = NewBox("cbxEnableReplace");
    cbxReplaceDscp = NewBox("cbxReplaceDscp");
    cbxPermit = NewBox("cbxPermit");
    cbxRow = NewBox("cbxRow");

    // The offset groups are 32 digits wide: they run on over the right column.
    PlaceField(0, 0, QStringLiteral("Profile ID"), nullptr, ProfileIDEdit);
    PlaceField(1, 0, QStringLiteral("Access ID"), nullptr, AccessIDEdit);
    const std::pair<VnCheckBox*, VnEdit*> groups[] = {{cbxGroupFirst, OffsetGroupFirstEdit},
                                                      {cbxGroupSecond, OffsetGroupSecondEdit},
                                                      {cbxGroupThird, OffsetGroupThirdEdit},
                                                      {cbxGroupForth, OffsetGroupForthEdit},
                                                      {cbxGroupFifth, OffsetGroupFifthEdit}};
    const char* groupCaptions[] = {"Packet(s) Offset [0 to 15]", "Packet(s) Offset [16 to 31]",
                                   "Packet(s) Offset [32 to 47]", "Packet(s) Offset [48 to 63]",
                                   "Packet(s) Offset [64 to 79]"};
    // Group g goes in column 0 of rows 1 to 5. The trailing true lets it run over the right
    // column, as the comment above says.
    for (int g = 0; g < 5; ++g)
        PlaceField(0, 1 + g, QString::fromLatin1(groupCaptions[g]), groups[g].first, groups[g].second, true);
    PlaceField(0, 6, QStringLiteral("Enable Priority"), cbxEnablePriority, EnablePriComboBox);
    PlaceField(1, 6, QStringLiteral("Priority"), cbxPriority, PriorityEdit);
    PlaceField(0, 7, QStringLiteral("Replace Priority"), cbxReplace, ReplPriyComboBox);
    PlaceField(1, 7, QStringLiteral("Enable Replace DSCP"), cbxEnableReplace, EnableReplComboBox);
    PlaceField(0, 8, QStringLiteral("Replace DSCP"), cbxReplaceDscp, ReplDSCPEdit);
    PlaceField(1, 8, QStringLiteral("Permit"), cbxPermit, PermitComboBox);
    PlaceField(0, 9, QStringLiteral("Row Status"), cbxRow, RowComboBox);
    PlaceField(1, 9, QStringLiteral("Owner"), nullptr, ST_Owner);

    RegisterField(kProfileId, ProfileIDEdit);
    RegisterField(kAccessId, AccessIDEdit);
    // Group g is registered at variable kFirstGroup + g with its own tick box, in the same order
    // used for placing.
    for (int g = 0; g < 5; ++g) RegisterField(kFirstGroup + g, groups[g].second, groups[g].first);
    RegisterField(kEnablePriority, EnablePriComboBox, cbxEnablePriority);
    RegisterField(kPriority, PriorityEdit, cbxPriority);
    RegisterField(kReplacePriority, ReplPriyComboBox, cbxReplace);
    RegisterField(kEnableReplaceDscp, EnableReplComboBox, cbxEnableReplace);
    RegisterField(kReplaceDscp, ReplDSCPEdit, cbxReplaceDscp);
    RegisterField(kPermit, PermitComboBox, cbxPermit);
    // The port variable has no control here. FormCreate binds it with BindPorts instead.
    RegisterField(kPort, nullptr);
    RegisterField(kRowStatus, RowComboBox, cbxRow);
    RegisterField(kOwner, ST_Owner);
    SetKeyEdits(ProfileIDEdit, AccessIDEdit);
    SetRowStatusCombo(RowComboBox);
    // Any change of the Permit box reapplies the permit rule at once, so picking "deny" greys the
    // priority and DSCP controls.
    PermitComboBox->OnChange = [this](QObject*) { PermitComboBoxChange(); };

    FormCreate();
}

TUserDefinedInformationRuleForm::~TUserDefinedInformationRuleForm() = default;

void TUserDefinedInformationRuleForm::FormCreate()
{
    using namespace PacketRule;
    // The port selector is built before CreateBinding, so it exists even when the binding cannot
    // be created and the method returns early.
    BuildPortSelector(32);
    // When the binding cannot be created, nothing is bound and FirstRefresh is not reached.
    if (!CreateBinding(VnSNMPVarList(VnMib::AclPacketRuleTable, VnKind::MVT_UMV, 2), kCount)) return;
    // A VnException from any bind, the clear or the row-status preset is reported as a refresh
    // error. FirstRefresh below still runs, so a partly bound form still tries its first walk.
    try {
        Binding()->BindEdits(kProfileId, "%i{n1x255}", {ProfileIDEdit});
        Binding()->BindEdits(kAccessId, "%i{n1x255}", {AccessIDEdit});
        VnEdit* groupEdits[] = {OffsetGroupFirstEdit, OffsetGroupSecondEdit, OffsetGroupThirdEdit, OffsetGroupForthEdit,
                                OffsetGroupFifthEdit};
        for (int g = 0; g < 5; ++g) Binding()->BindEdits(kFirstGroup + g, "%s{l64}", {groupEdits[g]});
        Binding()->BindComboBox(kEnablePriority, EnablePriComboBox);
        Binding()->BindEdits(kPriority, "%i{n0x7l1}", {PriorityEdit});
        Binding()->BindComboBox(kReplacePriority, ReplPriyComboBox);
        Binding()->BindComboBox(kEnableReplaceDscp, EnableReplComboBox);
        Binding()->BindEdits(kReplaceDscp, "%i{n0x63l2}", {ReplDSCPEdit});
        Binding()->BindComboBox(kPermit, PermitComboBox);
        BindPorts(kPort);
        Binding()->BindComboBox(kRowStatus, RowComboBox);
        Binding()->Bind(kOwner, ST_Owner);

        ClearFields();
        // If the combo has no "createAndGo" entry, findText gives -1 and the combo is left with no
        // current item.
        RowComboBox->setCurrentIndex(RowComboBox->findText(QStringLiteral("createAndGo")));
        SetNoRowState();
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
    }
    FirstRefresh();
}

void TUserDefinedInformationRuleForm::SetPriorityControlsEnabled(bool enabled)
{
    // Five value controls and their five tick boxes. Permit, Row Status and the offset groups are
    // not touched.
    for (QWidget* w : std::initializer_list<QWidget*>{EnablePriComboBox, PriorityEdit, ReplPriyComboBox,
                                                      EnableReplComboBox, ReplDSCPEdit, cbxEnablePriority, cbxPriority,
                                                      cbxReplace, cbxEnableReplace, cbxReplaceDscp})
        w->setEnabled(enabled);
}

void TUserDefinedInformationRuleForm::PermitComboBoxChange()
{
    // With no Permit item chosen (index -1) the controls stay enabled. Only the exact,
    // case-sensitive text "deny" disables them.
    SetPriorityControlsEnabled(PermitComboBox->currentIndex() < 0 ||
                               PermitComboBox->currentText() != QLatin1String("deny"));
}

void TUserDefinedInformationRuleForm::OnRowClicked()
{
    // The row's own action decides, not the box.
    const int row = ListView1->SelectedRow();
    const QString permit = ListView1->Cell(row, PacketRule::kPermit);
    // Unlike the Permit box check, this comparison ignores case, so "Deny" or "DENY" in the row
    // also disables the ten controls.
    SetPriorityControlsEnabled(permit.compare(QLatin1String("deny"), Qt::CaseInsensitive) != 0);
}

void TUserDefinedInformationRuleForm::OnRowReleased()
{
    // Releasing the row re-enables all ten controls, whatever the Permit box shows.
    SetPriorityControlsEnabled(true);
}

void TUserDefinedInformationRuleForm::AfterReset()
{
    // After a reset, the enable state is taken from whatever the Permit box shows now.
    PermitComboBoxChange();
}

// Each decision is handed straight to the matching PacketRuleCheck function with the dialog's
// input unchanged.
AclDecision TUserDefinedInformationRuleForm::EditDecision(const AclRuleInput& in) const
{
    return PacketRuleEdit(in);
}

AclDecision TUserDefinedInformationRuleForm::AddDecision(const AclRuleInput& in) const
{
    return PacketRuleAdd(in);
}

AclDecision TUserDefinedInformationRuleForm::DeleteDecision() const
{
    return PacketRuleDelete();
}
