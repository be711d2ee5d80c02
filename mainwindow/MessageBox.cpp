/*
 * Shows one-button modal boxes titled with the application name, and can make them close at once
 * for unattended runs.
 */
#include "MessageBox.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

bool MessageBoxesAutoClose()
{
    return !qEnvironmentVariableIsEmpty("VRQ6402_AUTOCLOSE_MESSAGES");
}

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    if (MessageBoxesAutoClose()) {
        std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        // Fires once exec's event loop starts, accepting the box immediately.
        QTimer::singleShot(0, &box, &QDialog::accept);
    }
    box.exec();
}
