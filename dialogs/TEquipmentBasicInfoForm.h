#pragma once
// The equipment summary: capacity, supported and present units and the
// stacking version, read asynchronously when the window opens and again on
// "Refresh"; status lines go to the memo at the bottom.
//
// Closing the window stops its binding: no further request is sent, the
// outstanding read is waited for (bounded) and the binding goes before the
// controls it fills, so a late answer never reaches a destroyed control.

#include "TBindingDialog.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QWidget;
class VnEdit;
class VnLabel;

class TEquipmentBasicInfoForm : public TBindingDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Equipment Basic Information :";
    static constexpr const char* kDesignCapacity = "Redundant Power and Stacking";

    // `address` is the device address that ends the caption. Starts the
    // first read.
    TEquipmentBasicInfoForm(QWidget* parent, const QString& address);

    // "Refresh": reads again; an error that stops the read from starting
    // becomes the status line.
    void BitBtn1Click();

    QWidget* Panel1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    VnLabel* Label1 = nullptr;
    VnLabel* Label2 = nullptr;
    VnLabel* Label3 = nullptr;
    VnLabel* Label4 = nullptr;
    VnEdit* Edit1 = nullptr;
    VnEdit* Edit2 = nullptr;
    VnEdit* Edit3 = nullptr;
    VnEdit* Edit4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

private:
    void BuildWindow();
    void FormCreate(const QString& address);
};
