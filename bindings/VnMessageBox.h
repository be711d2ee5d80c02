#pragma once
// The one way the module shows a message box. Every box of every window goes
// through ShowMessage, so that:
// - a test replaces the sink and sees each box (parent, caption, text,
//   buttons) without a modal loop that could block it;
// - automated runs (VRQ6402_AUTOCLOSE_MESSAGES set to a non-empty value)
//   write each box to standard error as "message: <text>" and close it at
//   once: an OK box with OK, a question with No or Cancel, so that no
//   environment setting ever confirms a write or a device command;
// - code running inside an SNMP completion posts its box with PostMessage,
//   so that the modal loop runs after the completion has returned and never
//   holds up the replies of other requests.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

enum class VnMessageButtons { Ok, YesNo, OkCancel };
enum class VnMessageAnswer { Ok, Yes, No, Cancel };

struct VnMessage {
    QWidget* parent = nullptr;
    QString caption;
    QString text;
    VnMessageButtons buttons = VnMessageButtons::Ok;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

using VnMessageSink = std::function<VnMessageAnswer(const VnMessage&)>;

// Shows a modal box and returns the button pressed. An empty caption means
// the program's own file name (without directory).
VnMessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& caption = QString(),
                            VnMessageButtons buttons = VnMessageButtons::Ok,
                            QMessageBox::Icon icon = QMessageBox::NoIcon);

// Shows an OK box once control is back in the event loop; nothing is shown
// when the parent is destroyed first.
void PostMessage(QWidget* parent, const QString& text, const QString& caption = QString());

// Replaces where boxes go; an empty sink restores the real boxes. Returns the
// previous sink.
VnMessageSink SetMessageSink(VnMessageSink sink);

// The caption of boxes without one of their own: the program's file name.
QString ProgramFileName();

// True when message boxes close themselves (see above).
bool MessageBoxesAutoClose();

// The answer a box that closes itself gives: the one that goes ahead with
// nothing (OK for a plain message, No or Cancel for a question).
VnMessageAnswer AutoCloseAnswer(VnMessageButtons buttons);
