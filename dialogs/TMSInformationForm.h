#pragma once
// The member switches of a single-IP commander: the member table in a list
// view with its status lines in a memo, and Add and Delete through the add
// dialog (TMSEditForm), which it owns. Both bindings are asynchronous.

#include "TBindingDialog.h"

#include <functional>

class QPlainTextEdit;
class QPushButton;
class TMSEditForm;
class VnListView;

class TMSInformationForm : public TBindingDialog {
    Q_OBJECT
public:
    static constexpr int kTimeout = 500;  // hundredths of a second

    explicit TMSInformationForm(QWidget* owner);
    ~TMSInformationForm() override;

    void FormCreate();
    void GetButtonClick();
    void ListView1Click();
    void AddButtonClick();
    void DeleteButtonClick();

    VnSNMPRequest2Edits& TableBinding() { return *Binding(); }
    TMSEditForm* EditForm() const { return m_edit; }
    // Lets Add show the add dialog some other way than modally (a test).
    std::function<void(TMSEditForm&)> showEditForm;

    VnListView* ListView1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* AddButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Append(const std::string& text);
    void Release();

    TMSEditForm* m_edit = nullptr;  // child of this window
};
