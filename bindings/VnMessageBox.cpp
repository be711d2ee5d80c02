/*
 * Routes every message box through one function-local sink. ShowMessage fills a VnMessage,
 * defaulting the caption to the program's file name, and passes it to the installed sink if there
 * is one; otherwise ShowRealBox either prints it and returns the auto-close answer or runs a modal
 * QMessageBox. PostMessage defers ShowMessage to the event loop with a zero-delay timer.
 */
#include "VnMessageBox.h"

#include "AutomatedModes.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

VnMessageSink& Sink()
{
    // Empty until SetMessageSink installs a function; an empty sink sends boxes to ShowRealBox.
    static VnMessageSink sink;
    return sink;
}

QMessageBox::StandardButtons ButtonsOf(VnMessageButtons buttons)
{
    switch (buttons) {
    case VnMessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case VnMessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case VnMessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

VnMessageAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return VnMessageAnswer::Yes;
    case QMessageBox::No: return VnMessageAnswer::No;
    case QMessageBox::Cancel: return VnMessageAnswer::Cancel;
    // Ok and any other result, such as a box closed without a listed button, map to Ok.
    default: return VnMessageAnswer::Ok;
    }
}

VnMessageAnswer ShowRealBox(const VnMessage& message)
{
    if (MessageBoxesAutoClose()) {
        std::fprintf(stderr, "message: %s\n", message.text.toLocal8Bit().constData());
        // Flushed at once so the line appears even if the process ends right after.
        std::fflush(stderr);
        return AutoCloseAnswer(message.buttons);
    }
    QMessageBox box(message.icon, message.caption, message.text, ButtonsOf(message.buttons), message.parent);
    return AnswerOf(box.exec());
}

}  // namespace

VnMessageAnswer AutoCloseAnswer(VnMessageButtons buttons)
{
    // A question guards something (a write, a device command, leaving the
    // program): an automated run never says yes to it on anyone's behalf.
    switch (buttons) {
    case VnMessageButtons::YesNo: return VnMessageAnswer::No;
    case VnMessageButtons::OkCancel: return VnMessageAnswer::Cancel;
    case VnMessageButtons::Ok: break;
    }
    return VnMessageAnswer::Ok;
}

bool MessageBoxesAutoClose()
{
    return automated::AutoCloseMessages();
}

QString ProgramFileName()
{
    // applicationFilePath needs an application instance; without one the empty path falls back to
    // applicationName.
    const QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

VnMessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& caption, VnMessageButtons buttons,
                            QMessageBox::Icon icon)
{
    VnMessage message{parent, caption.isEmpty() ? ProgramFileName() : caption, text, buttons, icon};
    if (Sink()) return Sink()(message);
    return ShowRealBox(message);
}

void PostMessage(QWidget* parent, const QString& text, const QString& caption)
{
    QPointer<QWidget> guard(parent);
    // Tells a parent that was null from the start, whose box is still shown, from one destroyed
    // before the timer fires, whose box is dropped.
    const bool hadParent = parent != nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(), [guard, hadParent, text, caption] {
        if (hadParent && !guard) return;
        ShowMessage(guard.data(), text, caption);
    });
}

VnMessageSink SetMessageSink(VnMessageSink sink)
{
    // std::exchange installs the new sink and returns the old one for the caller to restore.
    return std::exchange(Sink(), std::move(sink));
}
