#pragma once
// The IP rule dialog: one row per rule (an access entry of an IP profile)
// with the values a packet must match, the action, priority and DSCP
// rewriting and the ingress port. Built on the ACL rule-dialog skeleton; the
// checks and what each button sends are the plain functions of IpAclCheck.h
// (the protocol rule there says which columns each protocol sends).
//
// The port selector has 64 boxes, 26 of them shown; the port list is bound
// to the first 32. The rule's Protocol follows its profile: it is shown,
// and locked while a row is selected. The VLAN box keeps its tick through
// Clear and Check All / Clear Checks, and Priority and Replace Priority are
// ticked or unticked by them only while they are enabled.

#include "AclRuleDialog.h"

class TIPRuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    // Caption "IP Rule Information: " + the device address.
    TIPRuleForm(QWidget* owner, const QString& deviceAddress);
    ~TIPRuleForm() override;

    void CheckButtonClick() { TickAllFields(true); }
    void UncheckButtonClick() { TickAllFields(false); }
    // "enabled" in the Enable Priority box opens Priority and Replace
    // Priority, "disabled" closes them; both untick their boxes; no
    // selection changes nothing. Runs when the user picks an entry and with
    // every change of the button states.
    void PriorityComboBoxChange();
    // Attached to the Permit box; does nothing.
    void PermitComboBoxChange() {}

    VnEdit* IPRuleEdit = nullptr;
    VnEdit* AccessIDEdit = nullptr;
    VnEdit* RuleVLANEdit = nullptr;
    VnEdit* SourceIPEdit = nullptr;
    VnEdit* DestIPEdit = nullptr;
    VnEdit* DSCPEdit = nullptr;
    VnComboBox* ProtocolComboBox = nullptr;
    VnEdit* RuleTypeEdit = nullptr;
    VnEdit* RuleCodEdit = nullptr;
    VnEdit* SourcePortEdit = nullptr;
    VnEdit* DestPortEdit = nullptr;
    VnEdit* FlagEdit = nullptr;
    VnEdit* ProtocolIDEdit = nullptr;
    VnEdit* UserMaskEdit = nullptr;
    VnComboBox* PriorityComboBox = nullptr;
    VnEdit* PriorityEdit = nullptr;
    VnComboBox* ReplaceComboBox = nullptr;
    VnComboBox* EnableReplComboBox = nullptr;
    VnEdit* DSCPValueEdit = nullptr;
    VnComboBox* PermitComboBox = nullptr;
    VnComboBox* RowComboBox = nullptr;
    QLabel* ST_Owner = nullptr;

    VnCheckBox* cbxRuleVLAN = nullptr;
    VnCheckBox* cbxSourceIP = nullptr;
    VnCheckBox* cbxDestIP = nullptr;
    VnCheckBox* cbxDscp = nullptr;
    VnCheckBox* cbxProtocol = nullptr;
    VnCheckBox* cbxRuleType = nullptr;
    VnCheckBox* cbxRuleCode = nullptr;
    VnCheckBox* cbxSourcePort = nullptr;
    VnCheckBox* cbxDestPort = nullptr;
    VnCheckBox* cbxFBs = nullptr;
    VnCheckBox* cbxProtocolID = nullptr;
    VnCheckBox* cbxUserMask = nullptr;
    VnCheckBox* cbxEnablePriority = nullptr;
    VnCheckBox* cbxPriority = nullptr;
    VnCheckBox* cbxReplacePriority = nullptr;
    VnCheckBox* cbxEnableReplaceDscp = nullptr;
    VnCheckBox* cbxValue = nullptr;
    VnCheckBox* cbxPermit = nullptr;
    VnCheckBox* cbxRow = nullptr;

protected:
    AclDecision EditDecision(const AclRuleInput& in) const override;
    AclDecision AddDecision(const AclRuleInput& in) const override;
    AclDecision DeleteDecision() const override;
    void OnRowState() override;
    void OnNoRowState() override;
    bool TouchesTick(const VnCheckBox* box) const override;

private:
    // The constructor's steps: the field controls in the table's order, the
    // tick boxes beside them, then both placed in two columns of eleven.
    void BuildFieldControls();
    void BuildTickBoxes();
    void PlaceFields();
    void FormCreate();
};
