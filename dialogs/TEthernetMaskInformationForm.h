#pragma once
// The Ethernet profile dialog: one row per profile (a mask) saying which
// fields of a frame the rules of that profile look at. One blocking binding
// over the profile table; Set, Add and Delete compose their one SET through
// the plain functions of EthernetAclCheck.h under send marks, and every
// outcome, a refused SET included, ends up in the status bar.

#include "EthernetAclCheck.h"

#include <QDialog>

#include <memory>

enum class VnOperation;
class QLabel;
class QPushButton;
class VnComboBox;
class VnEdit;
class VnListView;
class VnSNMPRequest2Edits;
class VnStatusBar;

class TEthernetMaskInformationForm : public QDialog {
    Q_OBJECT
public:
    // Caption "Ethernet Mask Information: " + the device address.
    TEthernetMaskInformationForm(QWidget* owner, const QString& deviceAddress);
    ~TEthernetMaskInformationForm() override;

    void done(int result) override;

    void BT_GetClick();
    void SetBtnClick();
    void BT_SetClick();
    void BT_DeleteClick();

    EthernetMaskInput Input() const;
    QString StatusText() const;
    VnSNMPRequest2Edits* Binding() const { return m_binding.get(); }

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
    void Run(const AclDecision& decision);
    void ReportError(VnOperation operation, const std::string& message);
    void Shutdown();

    std::unique_ptr<VnSNMPRequest2Edits> m_binding;
};
