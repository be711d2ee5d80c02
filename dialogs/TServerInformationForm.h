#pragma once
// The authentication-server table: one row per server, keyed by IP address
// and protocol, with port, key, time-out and retry count. The servers above
// a splitter, one server's fields under it, a button column on the right
// (row count, Refresh, Edit, Add, Delete) and a status bar with one panel.
// One blocking binding over the table; what each button sends is decided by
// the plain functions of AuthServerCheck.h. Fields the chosen protocol does
// not use (the key for TACACS and XTACACS, the retry count for TACACS+) are
// disabled, emptied and never sent.

#include "AuthServerCheck.h"
#include "TBindingDialog.h"

class QLabel;
class QPushButton;
class VnComboBox;
class VnEdit;
class VnListView;
class VnStatusBar;

class TServerInformationForm : public TBindingDialog {
    Q_OBJECT
public:
    // Caption "ZQV Server Information Table: " + the device address.
    TServerInformationForm(QWidget* owner, const QString& deviceAddress);

    ServerInput Input() const;

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void ListView1Click();
    void ListView1Change();
    // The user picked a protocol: the protocol rule.
    void ProtocolComboBoxChange();

    VnListView* ListView1 = nullptr;
    QLabel* Static = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    VnEdit* IPEdit = nullptr;
    VnEdit* PortEdit = nullptr;
    VnEdit* KeyEdit = nullptr;
    VnEdit* TimeoutEdit = nullptr;
    VnComboBox* ProtocolComboBox = nullptr;
    VnEdit* RetryCEdit = nullptr;
    VnComboBox* RowComboBox = nullptr;
    VnStatusBar* StatusBar1 = nullptr;

private:
    void FormCreate();
    // Disables and empties the fields the shown protocol does not use and
    // opens the others.
    void ApplyProtocolRule();
    void SetNoRowState();
    void SetRowState();
    void ClearFields();
    void ResetFields() override;
    void AfterSend() override { Reload(); }
    void SendFailed(const std::string& message) override;
    QWidget* FieldWidget(FieldId field) const override;
};
