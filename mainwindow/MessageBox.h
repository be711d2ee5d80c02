#pragma once
// Modal message boxes with one OK button, as every window of the module shows
// them. When the environment variable VRQ6402_AUTOCLOSE_MESSAGES is set to a
// non-empty value (automated runs without anyone at the screen), each box is
// also written to standard error as "message: <text>" and closes itself.

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows `text` modally with an OK button; returns when the box is closed.
void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// True when message boxes close themselves (see above).
bool MessageBoxesAutoClose();
