/*
 * Builds a fixed-size, non-modal about dialog from hand-placed widgets, centres it over the main
 * window and has it delete itself when closed.
 */
#include "TAboutForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// The flags give a title bar, a system menu and a close button, but no minimise or maximise
// buttons.
TAboutForm::TAboutForm(QWidget* mainWindow, const QString& deviceAddress)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open about box does not count as a reason to keep running once the
    // main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setWindowTitle(QString::fromLatin1(kCaptionPrefix) + deviceAddress);
    setFixedSize(384, 105);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(9, 32, 32, 32);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));

    ABoutLabel = new QLabel(QStringLiteral("Varnok VRQ-6402 Management Module"), this);
    ABoutLabel->setObjectName(QStringLiteral("ABoutLabel"));
    QFont bold = ABoutLabel->font();
    bold.setBold(true);
    ABoutLabel->setFont(bold);
    ABoutLabel->move(65, 16);
    // Fits the label to its bold text, keeping the top-left corner just set.
    ABoutLabel->adjustSize();

    VersionLabel = new QLabel(QStringLiteral("Release Version V4.01R21"), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->move(65, 46);
    VersionLabel->adjustSize();

    BT_Ok = new QPushButton(QStringLiteral("Ok"), this);
    BT_Ok->setObjectName(QStringLiteral("BT_Ok"));
    BT_Ok->setGeometry(289, 48, 51, 25);
    connect(BT_Ok, &QPushButton::clicked, this, &QDialog::close);

    if (mainWindow) {
        const QPoint centre = mainWindow->geometry().center();
        // width() and height() are already the fixed 384 by 105, so the box's centre lands on the
        // main window's centre; without a main window it is not moved.
        move(centre - QPoint(width() / 2, height() / 2));
    }
}
