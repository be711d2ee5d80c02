#pragma once
// The window of the login and enable method-list dialogs: the lists of the
// table above a splitter, the fields of one list under it (name, four method
// slots of type and server group, Row Status), a button column on the right
// (row count, Refresh, Edit, Add, Delete) and a status bar with one panel.
// One blocking binding over the method-list table reads the rows and sends
// the SETs; what Edit, Add and Delete send is decided by the plain functions
// of MethodListCheck.h, and the profile says which twin this is.
//
// Server groups: a slot's group box is enabled only while its type is
// "server-group". A row click shows the row's stored group names, so an Edit
// keeps them unless the user changes them; changing a slot's type by hand
// away from "server-group" disables and empties the slot's group box.

#include "MethodListCheck.h"
#include "TBindingDialog.h"

#include <array>

class QLabel;
class QPushButton;
class VnComboBox;
class VnEdit;
class VnListView;
class VnStatusBar;

class TMethodListForm : public TBindingDialog {
    Q_OBJECT
public:
    const MethodListProfile& Profile() const { return m_profile; }
    MethodListInput Input() const;

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void ListView1Click();
    void ListView1Change();
    // The change handler of slot 0 to 3's type box (the user picked a type).
    void TypeComboBoxChange(int slot);

    VnListView* ListView1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    VnEdit* NameEdit = nullptr;
    std::array<VnComboBox*, MethodList::kSlots> TypeComboBox{};
    std::array<VnEdit*, MethodList::kSlots> ServerGroupEdit{};
    VnComboBox* RowComboBox = nullptr;
    VnStatusBar* StatusBar1 = nullptr;

protected:
    TMethodListForm(QWidget* owner, const QString& deviceAddress, const MethodListProfile& profile);

private:
    void FormCreate();
    void Run(const MethodListDecision& decision);
    // Enables each slot's group box by its type; never changes a text.
    void ApplyTypeRule();
    void SetNoRowState();
    void SetRowState();
    void ClearFields();
    void ResetFields() override;
    void AfterSend() override { Reload(); }
    void SendFailed(const std::string& message) override;
    QWidget* FieldWidget(FieldId field) const override;

    const MethodListProfile& m_profile;
};

// Login method lists, table 1.3.6.1.4.1.32473.12.5.3.1.
class TLoginMethodListForm : public TMethodListForm {
    Q_OBJECT
public:
    // Caption "Login Method Control: " + the device address.
    TLoginMethodListForm(QWidget* owner, const QString& deviceAddress);
};

// Enable method lists, table 1.3.6.1.4.1.32473.12.5.4.1.
class TEnableMethodForm : public TMethodListForm {
    Q_OBJECT
public:
    // Caption "Enable Method Control: " + the device address.
    TEnableMethodForm(QWidget* owner, const QString& deviceAddress);
};
