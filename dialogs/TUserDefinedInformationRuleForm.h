#pragma once
// The packet-content rule dialog: a rule matches up to two 16-byte windows
// of a frame's first 80 bytes (five offset groups of 32 hex digits) and
// carries the action, priority and DSCP rewriting and its ports. Built on
// the ACL rule-dialog skeleton; the checks and what each button sends are
// the plain functions of PacketRuleCheck.h. A "deny" rule neither uses nor
// sends the priority and DSCP fields (the permit rule disables them).

#include "AclRuleDialog.h"

class TUserDefinedInformationRuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    // Caption "ACL Packet Rule Information: " + the device address.
    TUserDefinedInformationRuleForm(QWidget* owner, const QString& deviceAddress);
    ~TUserDefinedInformationRuleForm() override;

    void CheckButtonClick() { TickAllFields(true); }
    void UncheckButtonClick() { TickAllFields(false); }
    // The permit rule on the Permit box.
    void PermitComboBoxChange();

    VnEdit* ProfileIDEdit = nullptr;
    VnEdit* AccessIDEdit = nullptr;
    VnEdit* OffsetGroupFirstEdit = nullptr;
    VnEdit* OffsetGroupSecondEdit = nullptr;
    VnEdit* OffsetGroupThirdEdit = nullptr;
    VnEdit* OffsetGroupForthEdit = nullptr;
    VnEdit* OffsetGroupFifthEdit = nullptr;
    VnComboBox* EnablePriComboBox = nullptr;
    VnEdit* PriorityEdit = nullptr;
    VnComboBox* ReplPriyComboBox = nullptr;
    VnComboBox* EnableReplComboBox = nullptr;
    VnEdit* ReplDSCPEdit = nullptr;
    VnComboBox* PermitComboBox = nullptr;
    VnComboBox* RowComboBox = nullptr;
    QLabel* ST_Owner = nullptr;

    VnCheckBox* cbxGroupFirst = nullptr;
    VnCheckBox* cbxGroupSecond = nullptr;
    VnCheckBox* cbxGroupThird = nullptr;
    VnCheckBox* cbxGroupForth = nullptr;
    VnCheckBox* cbxGroupFifth = nullptr;
    VnCheckBox* cbxEnablePriority = nullptr;
    VnCheckBox* cbxPriority = nullptr;
    VnCheckBox* cbxReplace = nullptr;
    VnCheckBox* cbxEnableReplace = nullptr;
    VnCheckBox* cbxReplaceDscp = nullptr;
    VnCheckBox* cbxPermit = nullptr;
    VnCheckBox* cbxRow = nullptr;

protected:
    AclDecision EditDecision(const AclRuleInput& in) const override;
    AclDecision AddDecision(const AclRuleInput& in) const override;
    AclDecision DeleteDecision() const override;
    void OnRowClicked() override;
    void OnRowReleased() override;
    void AfterReset() override;

private:
    void FormCreate();
    // Enables or disables the ten priority and DSCP controls.
    void SetPriorityControlsEnabled(bool enabled);
};
