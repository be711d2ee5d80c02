#pragma once
// The member-switch add dialog: ID, candidate source, password and row
// status of one member, sent as one asynchronous SET addressed through the
// var list's instance suffix (the member ID). Mode 2 adds a new member and
// checks the fields first; mode 1 acts on an existing one (Delete).
// Its binding has no status sink: a failed answer shows a message box once
// the answer arrives, after the dialog has closed.

#include "TBindingDialog.h"

#include <functional>
#include <string>
#include <vector>

class QPushButton;
class VnComboBox;
class VnEdit;

class TMSEditForm : public TBindingDialog {
    Q_OBJECT
public:
    explicit TMSEditForm(QWidget* owner);
    ~TMSEditForm() override;

    void FormActivate();
    void SetButtonClick();

    // 1: an existing member; 2: a new one.
    int mode = 2;
    // The IDs the member table lists, for the duplicate check.
    std::function<std::vector<std::string>()> listedIds;
    // Where an error raised while starting the SET goes (the table's memo).
    std::function<void(const std::string&)> reportError;

    // Stops the binding (the answer still on its way waited for, bounded)
    // and destroys it ahead of the dialog's controls.
    void ReleaseBinding() { Shutdown(); }

    VnEdit* MSIDEdit = nullptr;
    VnEdit* KeyIDEdit = nullptr;
    VnEdit* MS_Password = nullptr;
    VnComboBox* Row_Status = nullptr;
    QPushButton* SetButton = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
