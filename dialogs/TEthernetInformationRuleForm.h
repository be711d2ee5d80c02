#pragma once
// The Ethernet rule dialog: one row per rule (an access entry of a profile)
// with the values a frame must match, the action, priority and DSCP
// rewriting and the ingress port. Built on the ACL rule-dialog skeleton; the
// checks and what each button sends are the plain functions of
// EthernetAclCheck.h.
//
// The port of an existing rule is not changed by Edit, so the port selector
// is disabled while a row is selected and enabled again in the no-row state
// (where Add sends the ticked port).

#include "AclRuleDialog.h"

class TEthernetInformationRuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    // Caption "Ethernet Rule Information: " + the device address.
    TEthernetInformationRuleForm(QWidget* owner, const QString& deviceAddress);
    ~TEthernetInformationRuleForm() override;

    void AddCheckButtonClick() { TickAllFields(true); }
    void CleanCheButtonClick() { TickAllFields(false); }
    // Enables Priority and Replace Priority by the Enable Priority box and
    // unticks both; runs at creation and at a row click only.
    void EnablePriorityComboBoxChange();
    // Published for the form's handler table; does nothing.
    void PermitComboBoxChange() {}

    VnEdit* MaskIDEdit = nullptr;
    VnEdit* AccessEdit = nullptr;
    VnEdit* VlanRuleEdit = nullptr;
    VnEdit* SourceMACEdit = nullptr;
    VnEdit* DestMACEdit = nullptr;
    VnEdit* IEEE8021pEdit = nullptr;
    VnEdit* EthTypeEdit = nullptr;
    VnComboBox* EnablePriorityComboBox = nullptr;
    VnEdit* PriorityEdit = nullptr;
    VnComboBox* ReplacePriorityComboBox = nullptr;
    VnComboBox* EnableReplaceDSCPCBox = nullptr;
    VnEdit* ReplaceDSCPEdit = nullptr;
    VnComboBox* PermitComboBox = nullptr;
    VnComboBox* RowComboBox = nullptr;
    QLabel* ST_Ower = nullptr;

    VnCheckBox* cbxVlan = nullptr;
    VnCheckBox* cbxSource = nullptr;
    VnCheckBox* cbxDestination = nullptr;
    VnCheckBox* cbxIEEE802dot1P = nullptr;
    VnCheckBox* cbxEtherType = nullptr;
    VnCheckBox* cbxEnablePriority = nullptr;
    VnCheckBox* cbxPriority = nullptr;
    VnCheckBox* cbxReplacePriority = nullptr;
    VnCheckBox* cbxEnabledReplaceDSCP = nullptr;
    VnCheckBox* cbxReplaceDSCP = nullptr;
    VnCheckBox* cbxPermit = nullptr;
    VnCheckBox* cbxRow = nullptr;

protected:
    AclDecision EditDecision(const AclRuleInput& in) const override;
    AclDecision AddDecision(const AclRuleInput& in) const override;
    AclDecision DeleteDecision() const override;
    void OnRowState() override;
    void OnNoRowState() override;
    void OnRowClicked() override;

private:
    void FormCreate();
};
