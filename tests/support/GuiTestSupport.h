#pragma once
// What the GUI suites share: an offscreen application object, and a recorder
// that takes every message box in place of the real one, so that no test can
// block on a modal box and each box can be checked (caption, text, buttons).

#include "VnMessageBox.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace vrqtest {

// Creates the QApplication (offscreen platform) once per process.
void EnsureGuiApplication();

// Runs the Qt event loop until pred() or the time is up; returns pred().
bool RunEventsUntil(const std::function<bool()>& pred, int timeoutMs);

// Lets queued events (posted messages, zero timers) run for a moment.
void ProcessPendingEvents(int ms = 20);

// While it lives, every message box goes to Boxes() instead of the screen.
// Boxes with Yes/No or OK/Cancel take their answer from Answer() in order,
// then the first button (Yes, OK).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<VnMessage>& Boxes() const { return m_boxes; }
    std::vector<QString> Texts() const;
    void Answer(VnMessageAnswer answer) { m_answers.push_back(answer); }
    void Clear() { m_boxes.clear(); }
    // Called with each box as it is shown (for a test that acts meanwhile).
    std::function<void(const VnMessage&)> onShow;

private:
    VnMessageSink m_previous;
    std::vector<VnMessage> m_boxes;
    std::deque<VnMessageAnswer> m_answers;
};

}  // namespace vrqtest
