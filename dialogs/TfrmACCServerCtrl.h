#pragma once
// The server-group control: adds a server (IP address and protocol) to a
// named server group, or removes it, by writing the one "Row State" column
// of the three-key table 1.3.6.1.4.1.32473.12.5.12.1 at the instance of the
// group name, the address and the protocol. One blocking binding without a
// list view; Set reports the SET's own outcome, and the table is read again
// afterwards without touching what the user typed.

#include "TBindingDialog.h"

class QPushButton;
class VnComboBox;
class VnEdit;
class VnStatusBar;

class TfrmACCServerCtrl : public TBindingDialog {
    Q_OBJECT
public:
    // Caption "ZQV Server Control Table: " + the device address.
    TfrmACCServerCtrl(QWidget* owner, const QString& deviceAddress);

    void Button1Click();  // Set
    void Button2Click();  // Close

    VnEdit* edtGroupName = nullptr;
    VnEdit* edtIPAddr = nullptr;
    VnComboBox* cbAuthProtocol = nullptr;
    VnComboBox* cbRowState = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    VnStatusBar* StatusBar1 = nullptr;

private:
    void FormCreate();
};
