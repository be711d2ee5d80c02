#pragma once
// The IP profile dialog: one row per profile (a mask) saying which fields of
// an IP packet the rules of that profile look at. One blocking binding over
// the profile table; Set, Add and Delete compose their one SET through the
// plain functions of IpAclCheck.h under send marks. A SET the device takes
// re-reads the table and empties the fields; one it refuses shows its error
// in the status bar and leaves the fields as the user typed them.

#include "IpAclCheck.h"
#include "TBindingDialog.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class VnComboBox;
class VnEdit;
class VnListView;
class VnStatusBar;
class QVBoxLayout;

class TIPMaskInformationForm : public TBindingDialog {
    Q_OBJECT
public:
    // Caption "IP Mask Information: " + the device address.
    TIPMaskInformationForm(QWidget* owner, const QString& deviceAddress);

    IpMaskInput Input() const;

    void BT_GetClick();
    void SetBtnClick();
    void BT_AddClick();
    void BT_DeleteClick();
    void ListView1Click();

    VnListView* ListView1 = nullptr;
    VnEdit* IPIDEdit = nullptr;
    VnComboBox* UseVLANCBox = nullptr;
    VnComboBox* IpAddMaskStateComboBox = nullptr;
    VnEdit* IpAddMaskSrcEdit = nullptr;
    VnEdit* IpAddMaskDstEdit = nullptr;
    VnComboBox* UseDSCPComBo = nullptr;
    VnComboBox* UseProTypeComBo = nullptr;
    VnComboBox* ICMPOptionCBox = nullptr;
    VnComboBox* IGMPOptionCBox = nullptr;
    VnComboBox* TCPOptionComBo = nullptr;
    VnComboBox* UDPOptionComBo = nullptr;
    VnEdit* TCPUDPSrcMaskEdit = nullptr;
    VnEdit* TCPUDPDstPortMaskEdit = nullptr;
    VnComboBox* TCPFlagBitOptionComBo = nullptr;
    VnEdit* TCPFlagBitMaskEdit = nullptr;
    VnComboBox* ProOptionComBo = nullptr;
    VnEdit* ProtoIDEdit = nullptr;
    VnEdit* ProIDMaskEdit = nullptr;
    VnComboBox* RowStatusComBo = nullptr;
    QLabel* ST_Ower = nullptr;
    VnStatusBar* StatusBar1 = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* BT_Add = nullptr;
    QPushButton* BT_Delete = nullptr;

private:
    // The constructor's steps: the field controls in the table's order, the
    // two columns of captions and controls under the list, the buttons.
    void BuildFieldControls();
    void PlaceFields(QVBoxLayout* left);
    void BuildButtonColumn(QHBoxLayout* body);
    void FormCreate();
    void Reload();
    // A SET the device took re-reads; one it refused leaves the fields.
    void AfterSend() override { Reload(); }
    QWidget* FieldWidget(FieldId field) const override;
    void SetNoRowState();
    void SetRowState();
    void ClearFields();

    QWidget* m_controls[IpMask::kCount] = {};
};
