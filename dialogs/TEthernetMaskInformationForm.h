#pragma once
// The Ethernet profile dialog: one row per profile (a mask) saying which
// fields of a frame the rules of that profile look at. One blocking binding
// over the profile table; Set, Add and Delete compose their one SET through
// the plain functions of EthernetAclCheck.h under send marks, and every
// outcome, a refused SET included, ends up in the status bar.

#include "EthernetAclCheck.h"
#include "TBindingDialog.h"

class QLabel;
class QPushButton;
class VnComboBox;
class VnEdit;
class VnListView;
class VnStatusBar;

class TEthernetMaskInformationForm : public TBindingDialog {
    Q_OBJECT
public:
    // Caption "Ethernet Mask Information: " + the device address.
    TEthernetMaskInformationForm(QWidget* owner, const QString& deviceAddress);

    void BT_GetClick();
    void SetBtnClick();
    void BT_SetClick();
    void BT_DeleteClick();

    EthernetMaskInput Input() const;

    VnListView* ListView1 = nullptr;
    VnEdit* IDEdit = nullptr;
    VnComboBox* UseVLanComBo = nullptr;
    VnComboBox* Use8021pComBo = nullptr;
    VnComboBox* MacMaskStateComBo = nullptr;
    VnEdit* MacMaskDstEdit = nullptr;
    VnEdit* MacAddMaskSourceEdit = nullptr;
    VnComboBox* UseEthTypeCombo = nullptr;
    VnComboBox* RowStatusComBo = nullptr;
    QLabel* ST_Ower = nullptr;
    VnStatusBar* StatusBar1 = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* BT_Set = nullptr;
    QPushButton* BT_Delete = nullptr;

private:
    void FormCreate();
    // Every outcome of a send stays in the status bar, a typed text the
    // binding refused included; what the user typed stays in the fields.
    void AfterSend() override { BT_GetClick(); }
    void TypedTextRejected(const std::string& message) override;
    QWidget* FieldWidget(FieldId field) const override;
};
