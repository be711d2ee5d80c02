/*
 * Support for GUI tests: a single offscreen QApplication, two ways to let the Qt event loop run
 * for a while, and a MessageRecorder. For its lifetime the recorder is the message sink, and it
 * puts the sink it replaced back when destroyed.
 */
#include "GuiTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vrqtest {

void EnsureGuiApplication()
{
    // Only the first call creates the application; any later call returns at once.
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QApplication keeps references to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "vrq6402-test";
    static char* argv[] = {name, nullptr};
    // The application is never deleted here, so it lasts until the process ends.
    new QApplication(argc, argv);
}

bool RunEventsUntil(const std::function<bool()>& pred, int timeoutMs)
{
    if (pred()) return true;
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    // pred is checked every 2 ms inside the loop, which quits when pred holds or timeoutMs has
    // passed; the last call to pred decides the result.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (pred() || clock.elapsed() >= timeoutMs) loop.quit();
    });
    check.start(2);
    loop.exec();
    return pred();
}

void ProcessPendingEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (clock.elapsed() < ms);
}

MessageRecorder::MessageRecorder()
{
    m_previous = SetMessageSink([this](const VnMessage& message) {
        m_boxes.push_back(message);
        if (onShow) onShow(message);
        // Yes/No boxes get Yes and all others get Ok, unless an answer is queued. Queued answers
        // are used only by boxes that have more than an Ok button.
        VnMessageAnswer answer =
            message.buttons == VnMessageButtons::YesNo ? VnMessageAnswer::Yes : VnMessageAnswer::Ok;
        if (message.buttons != VnMessageButtons::Ok && !m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        return answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageSink(std::move(m_previous));
}

std::vector<QString> MessageRecorder::Texts() const
{
    std::vector<QString> texts;
    for (const VnMessage& box : m_boxes) texts.push_back(box.text);
    return texts;
}

}  // namespace vrqtest
