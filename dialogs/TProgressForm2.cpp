#include "TProgressForm2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

TProgressForm2::TProgressForm2(QWidget* parentDialog)
    : QDialog(parentDialog, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ProgressForm2"));
    setWindowTitle(QStringLiteral("Progress"));
    setFixedSize(358, 66);

    LB_Prompt = new QLabel(this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->move(16, 7);
    LB_Prompt->resize(329, 20);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(16, 32, 329, 16);
    ProgressBar->setRange(0, kBarMaximum);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm2::Tick);
    ProgressTimer->start();

    if (parentDialog) {
        const QPoint centre = parentDialog->window()->geometry().center();
        move(centre - QPoint(width() / 2, height() / 2));
    }
}

void TProgressForm2::Tick()
{
    if (ProgressBar->value() >= stepLimit) {
        m_finished = true;
        close();
        return;
    }
    ProgressBar->setValue(ProgressBar->value() + 1);
}

void TProgressForm2::keyPressEvent(QKeyEvent* event)
{
    // Esc would reject the dialog before the switch is done.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TProgressForm2::reject()
{
    // Only the timer ends the wait (it calls close(), which accepts).
}

void TProgressForm2::closeEvent(QCloseEvent* event)
{
    // The window has no close box; a close asked for by the window system
    // (Alt+F4) before the switch is done is refused like Esc.
    if (!m_finished) {
        event->ignore();
        return;
    }
    ProgressTimer->stop();
    QDialog::closeEvent(event);
    done(QDialog::Accepted);
}
