/*
 * Builds the IP rule dialog on TAclRuleDialog. It creates a control for each table column and a
 * tick box beside most of them, then places and registers each pair with the base class by var
 * index. FormCreate binds the controls to the rule table, presets the combo boxes and performs the
 * first read. This class supplies the IpAclCheck decision for Edit, Add and Delete and the rule
 * for which tick boxes bulk ticking may touch. It also supplies the row-state hooks that lock
 * Protocol and the port selector while a row is selected. PriorityComboBoxChange ties Enable
 * Priority to the Priority and Replace Priority controls and is rerun with each state change.
 */
#include "TIPRuleForm.h"

#include "IpAclCheck.h"
#include "MibTables.h"
#include "TPortUitForm.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPVarList.h"

#include <QLabel>

namespace {

// The object name of each variable's control, by var index ("" for none).
const char* const kControlNames[IpRule::kCount] = {
    "IPRuleEdit",       "AccessIDEdit",    "RuleVLANEdit",
    "SourceIPEdit",     "DestIPEdit",      "DSCPEdit",
    "ProtocolComboBox", "RuleTypeEdit",    "RuleCodEdit",
    "SourcePortEdit",   "DestPortEdit",    "FlagEdit",
    "ProtocolIDEdit",   "UserMaskEdit",    "PriorityComboBox",
    "PriorityEdit",     "ReplaceComboBox", "EnableReplComboBox",
    "DSCPValueEdit",    "PermitComboBox",  "",
    "RowComboBox",      "ST_Owner",
};

}  // namespace

// The base class gets the caption and a 795 by 610 size. Controls and tick boxes must exist before
// PlaceFields registers them, and FormCreate binds them last.
TIPRuleForm::TIPRuleForm(QWidget* owner, const QString& deviceAddress)
    : TAclRuleDialog(owner, QStringLiteral("IP Rule Information: ") + deviceAddress, 795, 610)
{
    setObjectName(QStringLiteral("IPRuleForm"));
    BuildFieldControls();
    BuildTickBoxes();
    PlaceFields();
    FormCreate();
}

TIPRuleForm::~TIPRuleForm() = default;

void TIPRuleForm::BuildFieldControls()
{
    using namespace IpRule;
    // Each control takes its object name from kControlNames at its own var index.
    IPRuleEdit = NewEdit(kControlNames[kProfileId]);
    AccessIDEdit = NewEdit(kControlNames[kAccessId]);
    RuleVLANEdit = NewEdit(kControlNames[kVlan]);
    SourceIPEdit = NewEdit(kControlNames[kSourceIp]);
    DestIPEdit = NewEdit(kControlNames[kDestinationIp]);
    DSCPEdit = NewEdit(kControlNames[kDscp]);
    ProtocolComboBox = NewCombo(kControlNames[kProtocol]);
    RuleTypeEdit = NewEdit(kControlNames[kType]);
    RuleCodEdit = NewEdit(kControlNames[kCode]);
    SourcePortEdit = NewEdit(kControlNames[kSourcePort]);
    DestPortEdit = NewEdit(kControlNames[kDestinationPort]);
    FlagEdit = NewEdit(kControlNames[kFlagBits]);
    ProtocolIDEdit = NewEdit(kControlNames[kProtoId]);
    UserMaskEdit = NewEdit(kControlNames[kUserMask]);
    PriorityComboBox = NewCombo(kControlNames[kEnablePriority]);
    PriorityEdit = NewEdit(kControlNames[kPriority]);
    ReplaceComboBox = NewCombo(kControlNames[kReplacePriority]);
    EnableReplComboBox = NewCombo(kControlNames[kEnableReplaceDscp]);
    DSCPValueEdit = NewEdit(kControlNames[kReplaceDscp]);
    PermitComboBox = NewCombo(kControlNames[kPermit]);
    RowComboBox = NewCombo(kControlNames[kRowStatus]);
    ST_Owner = NewStatic(kControlNames[kOwner], QStringLiteral("acl"));
}

// Profile ID, Access ID and Owner get no tick box. PlaceFields pairs them with nullptr.
void TIPRuleForm::BuildTickBoxes()
{
    cbxRuleVLAN = NewBox("cbxRuleVLAN");
    cbxSourceIP = NewBox("cbxSourceIP");
    cbxDestIP = NewBox("cbxDestIP");
    cbxDscp = NewBox("cbxDscp");
    cbxProtocol = NewBox("cbxProtocol");
    cbxRuleType = NewBox("cbxRuleType");
    cbxRuleCode = NewBox("cbxRuleCode");
    cbxSourcePort = NewBox("cbxSourcePort");
    cbxDestPort = NewBox("cbxDestPort");
    cbxFBs = NewBox("cbxFBs");
    cbxProtocolID = NewBox("cbxProtocolID");
    cbxUserMask = NewBox("cbxUserMask");
    cbxEnablePriority = NewBox("cbxEnablePriority");
    cbxPriority = NewBox("cbxPriority");
    cbxReplacePriority = NewBox("cbxReplacePriority");
    cbxEnableReplaceDscp = NewBox("cbxEnableReplaceDscp");
    cbxValue = NewBox("cbxValue");
    cbxPermit = NewBox("cbxPermit");
    cbxRow = NewBox("cbxRow");
}

void TIPRuleForm::PlaceFields()
{
    using namespace IpRule;
    struct Field {
        int index;
        const char* caption;
        QWidget* control;
        VnCheckBox* box;
    };
    // The entries follow the table's order. With 22 of them, placed / 11 is 0 or 1 and placed % 11
    // runs 0 to 10. For example, Enable Priority is entry 14, which gives 1 and 3.
    const Field fields[] = {
        {kProfileId, "IP Rule ID", IPRuleEdit, nullptr},
        {kAccessId, "IP Rule Access ID", AccessIDEdit, nullptr},
        {kVlan, "Rule VLAN", RuleVLANEdit, cbxRuleVLAN},
        {kSourceIp, "Source IP Address", SourceIPEdit, cbxSourceIP},
        {kDestinationIp, "Destination IP address", DestIPEdit, cbxDestIP},
        {kDscp, "DSCP", DSCPEdit, cbxDscp},
        {kProtocol, "Rule Protocol", ProtocolComboBox, cbxProtocol},
        {kType, "Rule Type", RuleTypeEdit, cbxRuleType},
        {kCode, "Rule Code", RuleCodEdit, cbxRuleCode},
        {kSourcePort, "Source Port", SourcePortEdit, cbxSourcePort},
        {kDestinationPort, "Destination Port", DestPortEdit, cbxDestPort},
        {kFlagBits, "Flag Bits", FlagEdit, cbxFBs},
        {kProtoId, "Protocol ID", ProtocolIDEdit, cbxProtocolID},
        {kUserMask, "User Mask", UserMaskEdit, cbxUserMask},
        {kEnablePriority, "Enable Priority", PriorityComboBox, cbxEnablePriority},
        {kPriority, "Priority", PriorityEdit, cbxPriority},
        {kReplacePriority, "Replace Priority", ReplaceComboBox, cbxReplacePriority},
        {kEnableReplaceDscp, "Enable Replace DSCP", EnableReplComboBox, cbxEnableReplaceDscp},
        {kReplaceDscp, "Replace DSCP", DSCPValueEdit, cbxValue},
        {kPermit, "Permit", PermitComboBox, cbxPermit},
        {kRowStatus, "Row Status", RowComboBox, cbxRow},
        {kOwner, "Owner", ST_Owner, nullptr},
    };
    int placed = 0;
    for (const Field& f : fields) {
        PlaceField(placed / 11, placed % 11, QString::fromLatin1(f.caption), f.box, f.control);
        RegisterField(f.index, f.control, f.box);
        ++placed;
    }
    // The port column is registered with no control; its value comes from the port selector
    // through BindPorts.
    RegisterField(kPort, nullptr);
    // The rule ID and access ID edits are passed as the key edits; they are the two fields placed
    // without a tick box apart from Owner.
    SetKeyEdits(IPRuleEdit, AccessIDEdit);
    SetRowStatusCombo(RowComboBox);
}

void TIPRuleForm::FormCreate()
{
    using namespace IpRule;
    // The selector is built before the binding, because BindPorts below attaches it to the kPort
    // column.
    BuildPortSelector(64);
    // If the binding cannot be made, everything below is skipped, including the presets, the state
    // setup and FirstRefresh.
    if (!CreateBinding(VnSNMPVarList(VnMib::AclIpRuleTable, VnKind::MVT_UMV, 2), kCount)) return;
    try {
        Binding()->BindEdits(kProfileId, "%i{n1x6}", {IPRuleEdit});
        Binding()->BindEdits(kAccessId, "%i{n1x128}", {AccessIDEdit});
        Binding()->BindEdits(kVlan, "%s{l32}", {RuleVLANEdit});
        Binding()->BindEdits(kSourceIp, "%s{l16}", {SourceIPEdit});
        Binding()->BindEdits(kDestinationIp, "%s{l16}", {DestIPEdit});
        Binding()->BindEdits(kDscp, "%i{n0x63l2}", {DSCPEdit});
        Binding()->BindComboBox(kProtocol, ProtocolComboBox);
        Binding()->BindEdits(kType, "%i{n0x255l3}", {RuleTypeEdit});
        Binding()->BindEdits(kCode, "%i{n0x255l3}", {RuleCodEdit});
        Binding()->BindEdits(kSourcePort, "%i{n0x65535l5}", {SourcePortEdit});
        Binding()->BindEdits(kDestinationPort, "%i{n0x65535l5}", {DestPortEdit});
        Binding()->BindEdits(kFlagBits, "%i{n0x63l2}", {FlagEdit});
        Binding()->BindEdits(kProtoId, "%i{n0x255l3}", {ProtocolIDEdit});
        Binding()->BindEdits(kUserMask, "%s", {UserMaskEdit});
        Binding()->BindComboBox(kEnablePriority, PriorityComboBox);
        Binding()->BindEdits(kPriority, "%i{n0x7l1}", {PriorityEdit});
        Binding()->BindComboBox(kReplacePriority, ReplaceComboBox);
        Binding()->BindComboBox(kEnableReplaceDscp, EnableReplComboBox);
        Binding()->BindEdits(kReplaceDscp, "%i{n0x63l2}", {DSCPValueEdit});
        Binding()->BindComboBox(kPermit, PermitComboBox);
        BindPorts(kPort, kBoundPorts);
        Binding()->BindComboBox(kRowStatus, RowComboBox);
        Binding()->Bind(kOwner, ST_Owner);
        // The change hooks are attached after binding and before the presets below.
        PriorityComboBox->OnChange = [this](QObject*) { PriorityComboBoxChange(); };
        PermitComboBox->OnChange = [this](QObject*) { PermitComboBoxChange(); };

        ClearFields();
        const std::pair<VnComboBox*, const char*> initial[] = {
            {ProtocolComboBox, "none"},       {PriorityComboBox, "disabled"}, {ReplaceComboBox, "disabled"},
            {EnableReplComboBox, "disabled"}, {PermitComboBox, "permit"},     {RowComboBox, "createAndGo"}};
        // A label that findText cannot find gives index -1, which leaves that box empty.
        for (const auto& [combo, label] : initial) combo->setCurrentIndex(combo->findText(QString::fromLatin1(label)));
        // This is called directly, so Priority and Replace Priority match the preset "disabled"
        // however OnChange treats a change made in code.
        PriorityComboBoxChange();
        SetNoRowState();
    } catch (const VnException& e) {
        ReportError(VnOperation::Refresh, e.Message());
    }
    // This runs even if a bind step threw, because it sits outside the try. It is skipped only
    // when CreateBinding failed.
    FirstRefresh();
}

void TIPRuleForm::PriorityComboBoxChange()
{
    // With no entry selected, this returns before touching anything.
    if (PriorityComboBox->currentIndex() < 0) return;
    // Only the exact text "enabled" opens the four controls. "disabled" or any other text closes
    // them. Either way, both tick boxes are unticked below.
    const bool enabled = PriorityComboBox->currentText() == QLatin1String("enabled");
    for (QWidget* w : std::initializer_list<QWidget*>{cbxPriority, PriorityEdit, cbxReplacePriority, ReplaceComboBox})
        w->setEnabled(enabled);
    cbxPriority->setChecked(false);
    cbxReplacePriority->setChecked(false);
}

void TIPRuleForm::OnRowState()
{
    // The rule's protocol is its profile's, and Edit never changes its port.
    ProtocolComboBox->setEnabled(false);
    cbxProtocol->setEnabled(false);
    cbxProtocol->setChecked(false);
    PortSelector->setEnabled(false);
    // The row's Enable Priority value is reapplied, which also unticks Priority and Replace
    // Priority.
    PriorityComboBoxChange();
}

void TIPRuleForm::OnNoRowState()
{
    // With no row selected, Protocol and the port selector open again so a new rule can set them.
    ProtocolComboBox->setEnabled(true);
    cbxProtocol->setEnabled(true);
    PortSelector->setEnabled(true);
    PriorityComboBoxChange();
}

bool TIPRuleForm::TouchesTick(const VnCheckBox* box) const
{
    // The answer, per box, says whether bulk ticking or unticking may change it. A missing box and
    // the VLAN box are never touched. Priority and Replace Priority are touched only while
    // enabled: for example, under "disabled" they stay unticked. Every other box is touched.
    if (!box || box == cbxRuleVLAN) return false;
    if (box == cbxPriority || box == cbxReplacePriority) return box->isEnabled();
    return true;
}

AclDecision TIPRuleForm::EditDecision(const AclRuleInput& in) const
{
    return IpRuleEdit(in);
}

AclDecision TIPRuleForm::AddDecision(const AclRuleInput& in) const
{
    return IpRuleAdd(in);
}

AclDecision TIPRuleForm::DeleteDecision() const
{
    // Deleting needs no field values, so no input is passed.
    return IpRuleDelete();
}
