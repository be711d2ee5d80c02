#pragma once
// The about box: the module's name and release over an Ok button. Not modal;
// each About command opens a new one, which frees itself when closed and
// never keeps the program running after the main window has closed.

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaptionPrefix = "About VRQ-6402 Module :";

    // `mainWindow` centres the box and owns it, so it goes with the main window.
    TAboutForm(QWidget* mainWindow, const QString& deviceAddress);

    QLabel* Image1 = nullptr;
    QLabel* ABoutLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QPushButton* BT_Ok = nullptr;
};
