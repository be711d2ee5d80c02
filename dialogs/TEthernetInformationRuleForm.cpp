/*
 * Builds the Ethernet rule window on the ACL rule-dialog skeleton. It creates each control under
 * the object name its var index gives, lays the controls out with their tick boxes and registers
 * each var index with its control. It then binds everything to the Ethernet rule table and starts
 * the first read. Order matters here: controls must exist before RegisterField and the binding,
 * and the choice combos are cleared before the Enable Priority check runs, so the check sees no
 * selection. The row and no-row hooks only switch the port selector and re-run that check.
 */
#include "TEthernetInformationRuleForm.h"

#include "EthernetAclCheck.h"
#include "MibTables.h"
#include "TPortUitForm.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>

namespace {

// The object name of each variable's control, by var index ("" for none).
const char* const kControlNames[EthRule::kCount] = {
    "MaskIDEdit",
    "AccessEdit",
    "VlanRuleEdit",
    "SourceMACEdit",
    "DestMACEdit",
    "IEEE8021pEdit",
    "EthTypeEdit",
    "EnablePriorityComboBox",
    "PriorityEdit",
    "ReplacePriorityComboBox",
    "EnableReplaceDSCPCBox",
    "ReplaceDSCPEdit",
    "PermitComboBox",
    "",
    "RowComboBox",
    "ST_Ower",
};

}  // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget* owner, const QString& deviceAddress)
    : TAclRuleDialog(owner, QStringLiteral("Ethernet Rule Information: ") + deviceAddress, 715, 633)
{
    setObjectName(QStringLiteral("EthernetInformationRuleForm"));
    using namespace EthRule;
    // Each name is looked up by var index, so a control's object name follows the table; the
    // table's one empty entry is never looked up here.
    MaskIDEdit = NewEdit(kControlNames[kProfileId]);
    AccessEdit = NewEdit(kControlNames[kAccessId]);
    VlanRuleEdit = NewEdit(kControlNames[kVlan]);
    SourceMACEdit = NewEdit(kControlNames[kSourceMac]);
    DestMACEdit = NewEdit(kControlNames[kDestinationMac]);
    IEEE8021pEdit = NewEdit(kControlNames[k8021p]);
    EthTypeEdit = NewEdit(kControlNames[kEtherType]);
    EnablePriorityComboBox = NewCombo(kControlNames[kEnablePriority]);
    PriorityEdit = NewEdit(kControlNames[kPriority]);
    ReplacePriorityComboBox = NewCombo(kControlNames[kReplacePriority]);
    EnableReplaceDSCPCBox = NewCombo(kControlNames[kEnableReplaceDscp]);
    ReplaceDSCPEdit = NewEdit(kControlNames[kReplaceDscp]);
    PermitComboBox = NewCombo(kControlNames[kPermit]);
    RowComboBox = NewCombo(kControlNames[kRowStatus]);
    ST_Ower = NewStatic(kControlNames[kOwner], QStringLiteral("acl"));

    cbxVlan = NewBox("cbxVlan");
    cbxSource = NewBox("cbxSource");
    cbxDestination = NewBox("cbxDestination");
    cbxIEEE802dot1P = NewBox("cbxIEEE802dot1P");
    cbxEtherType = NewBox("cbxEtherType");
    cbxEnablePriority = NewBox("cbxEnablePriority");
    cbxPriority = NewBox("cbxPriority");
    cbxReplacePriority = NewBox("cbxReplacePriority");
    cbxEnabledReplaceDSCP = NewBox("cbxEnabledReplaceDSCP");
    cbxReplaceDSCP = NewBox("cbxReplaceDSCP");
    cbxPermit = NewBox("cbxPermit");
    cbxRow = NewBox("cbxRow");

    // Mask ID, Access ID and Owner get no tick box (nullptr). The first argument splits the fields
    // into a group of eight (0) and a group of seven (1).
    PlaceField(0, 0, QStringLiteral("Mask ID"), nullptr, MaskIDEdit);
    PlaceField(0, 1, QStringLiteral("Access ID"), nullptr, AccessEdit);
    PlaceField(0, 2, QStringLiteral("VLAN Rule"), cbxVlan, VlanRuleEdit);
    PlaceField(0, 3, QStringLiteral("Source MAC Address Rule"), cbxSource, SourceMACEdit);
    PlaceField(0, 4, QStringLiteral("Destination MAC Address Rule"), cbxDestination, DestMACEdit);
    PlaceField(0, 5, QStringLiteral("8021P Rule"), cbxIEEE802dot1P, IEEE8021pEdit);
    PlaceField(0, 6, QStringLiteral("Ethernet Type Rule"), cbxEtherType, EthTypeEdit);
    PlaceField(0, 7, QStringLiteral("Enable Priority Rule"), cbxEnablePriority, EnablePriorityComboBox);
    PlaceField(1, 0, QStringLiteral("Priority Rule"), cbxPriority, PriorityEdit);
    PlaceField(1, 1, QStringLiteral("Replace Priority Rule"), cbxReplacePriority, ReplacePriorityComboBox);
    PlaceField(1, 2, QStringLiteral("Enable Replace DSCP"), cbxEnabledReplaceDSCP, EnableReplaceDSCPCBox);
    PlaceField(1, 3, QStringLiteral("Replace DSCP"), cbxReplaceDSCP, ReplaceDSCPEdit);
    PlaceField(1, 4, QStringLiteral("Permit"), cbxPermit, PermitComboBox);
    PlaceField(1, 5, QStringLiteral("Rule Row Status"), cbxRow, RowComboBox);
    PlaceField(1, 6, QStringLiteral("Owner"), nullptr, ST_Ower);

    RegisterField(kProfileId, MaskIDEdit);
    RegisterField(kAccessId, AccessEdit);
    RegisterField(kVlan, VlanRuleEdit, cbxVlan);
    RegisterField(kSourceMac, SourceMACEdit, cbxSource);
    RegisterField(kDestinationMac, DestMACEdit, cbxDestination);
    RegisterField(k8021p, IEEE8021pEdit, cbxIEEE802dot1P);
    RegisterField(kEtherType, EthTypeEdit, cbxEtherType);
    RegisterField(kEnablePriority, EnablePriorityComboBox, cbxEnablePriority);
    RegisterField(kPriority, PriorityEdit, cbxPriority);
    RegisterField(kReplacePriority, ReplacePriorityComboBox, cbxReplacePriority);
    RegisterField(kEnableReplaceDscp, EnableReplaceDSCPCBox, cbxEnabledReplaceDSCP);
    RegisterField(kReplaceDscp, ReplaceDSCPEdit, cbxReplaceDSCP);
    RegisterField(kPermit, PermitComboBox, cbxPermit);
    // The port var gets no control of its own; its value is bound to the port selector in
    // FormCreate through BindPorts.
    RegisterField(kPort, nullptr);
    RegisterField(kRowStatus, RowComboBox, cbxRow);
    RegisterField(kOwner, ST_Ower);
    // Mask ID and Access ID are handed over as the key edits, and RowComboBox as the row status
    // combo.
    SetKeyEdits(MaskIDEdit, AccessEdit);
    SetRowStatusCombo(RowComboBox);

    FormCreate();
}

TEthernetInformationRuleForm::~TEthernetInformationRuleForm() = default;

void TEthernetInformationRuleForm::FormCreate()
{
    using namespace EthRule;
    // The port selector is built first because BindPorts below binds it and the row hooks enable
    // or disable it.
    BuildPortSelector(32);
    // If no binding can be made, FormCreate returns here, so the fields are not bound and no first
    // read happens.
    if (!CreateBinding(VnSNMPVarList(VnMib::AclEthernetRuleTable, VnKind::MVT_UMV, 2), kCount)) return;
    try {
        Binding()->BindEdits(kProfileId, "%i{n1x6}", {MaskIDEdit});
        Binding()->BindEdits(kAccessId, "%i{n1x128}", {AccessEdit});
        Binding()->BindEdits(kVlan, "%s{l32}", {VlanRuleEdit});
        // 17 characters: a MAC address written with separators
        // (02:64:02:0F:5D:09) as well as its 12 plain digits.
        Binding()->BindEdits(kSourceMac, "%s{l17}", {SourceMACEdit});
        Binding()->BindEdits(kDestinationMac, "%s{l17}", {DestMACEdit});
        Binding()->BindEdits(k8021p, "%i{n0x7}", {IEEE8021pEdit});
        Binding()->BindEdits(kEtherType, "%s{l4}", {EthTypeEdit});
        Binding()->BindComboBox(kEnablePriority, EnablePriorityComboBox);
        Binding()->BindEdits(kPriority, "%i{n0x7}", {PriorityEdit});
        Binding()->BindComboBox(kReplacePriority, ReplacePriorityComboBox);
        Binding()->BindComboBox(kEnableReplaceDscp, EnableReplaceDSCPCBox);
        Binding()->BindEdits(kReplaceDscp, "%i{n0x63l2}", {ReplaceDSCPEdit});
        Binding()->BindComboBox(kPermit, PermitComboBox);
        BindPorts(kPort);
        Binding()->BindComboBox(kRowStatus, RowComboBox);
        Binding()->Bind(kOwner, ST_Ower);

        // Clearing comes after every bind, so each bound control is emptied. The four choice
        // combos then lose their selection, which EnablePriorityComboBoxChange reads as not
        // enabled, so Priority and Replace Priority start disabled.
        ClearFields();
        for (VnComboBox* combo :
             {EnablePriorityComboBox, ReplacePriorityComboBox, PermitComboBox, EnableReplaceDSCPCBox})
            combo->setCurrentIndex(-1);
        EnablePriorityComboBoxChange();
        RowComboBox->setCurrentIndex(-1);
        // The row combo is emptied first, then the no-row state is entered; its hook enables the
        // port selector, so Add can take a ticked port.
        SetNoRowState();
    } catch (const VnException& e) {
        // A bind that throws leaves the remaining vars unbound. The error becomes the Refresh
        // status line, and FirstRefresh below still runs.
        ReportError(VnOperation::Refresh, e.Message());
    }
    FirstRefresh();
}

void TEthernetInformationRuleForm::EnablePriorityComboBoxChange()
{
    // True only for a selection whose text is exactly "enabled" (the compare is case-sensitive).
    // No selection (-1) or "disabled" gives false, which disables all four priority controls.
    const bool enabled = EnablePriorityComboBox->currentIndex() >= 0 &&
                         EnablePriorityComboBox->currentText() == QLatin1String("enabled");
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbxPriority, PriorityEdit, cbxReplacePriority, ReplacePriorityComboBox})
        w->setEnabled(enabled);
    // Both ticks are cleared whatever the result, so a field that has just been disabled is not
    // left ticked.
    cbxPriority->setChecked(false);
    cbxReplacePriority->setChecked(false);
}

void TEthernetInformationRuleForm::OnRowState()
{
    // Edit never sends the port list: the rule keeps its port.
    PortSelector->setEnabled(false);
}

void TEthernetInformationRuleForm::OnNoRowState()
{
    PortSelector->setEnabled(true);
}

void TEthernetInformationRuleForm::OnRowClicked()
{
    // Re-runs the Enable Priority check on every row click, which also clears the Priority and
    // Replace Priority ticks.
    EnablePriorityComboBoxChange();
}

AclDecision TEthernetInformationRuleForm::EditDecision(const AclRuleInput& in) const
{
    return EthernetRuleEdit(in);
}

AclDecision TEthernetInformationRuleForm::AddDecision(const AclRuleInput& in) const
{
    return EthernetRuleAdd(in);
}

AclDecision TEthernetInformationRuleForm::DeleteDecision() const
{
    // Unlike Edit and Add, Delete passes no field input to its check function.
    return EthernetRuleDelete();
}
