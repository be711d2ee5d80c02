#pragma once
// Acting on a modal dialog from a test: the action is scheduled before the
// code that opens the dialog runs, and is called once with the dialog when it
// has become the active modal window (inside its modal loop).

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vrqtest {

class ModalDriver {
public:
    // `action` runs once, with the first modal window that is not the one
    // active now.
    explicit ModalDriver(std::function<void(QWidget*)> action) : m_action(std::move(action))
    {
        m_before = QApplication::activeModalWidget();
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_before || !modal->isVisible()) return;
            m_timer.stop();
            m_seen = modal;
            ++m_calls;
            m_action(modal);
        });
        m_timer.start();
    }

    int Calls() const { return m_calls; }
    QWidget* Seen() const { return m_seen; }

private:
    std::function<void(QWidget*)> m_action;
    QPointer<QWidget> m_before;
    QPointer<QWidget> m_seen;
    QTimer m_timer;
    int m_calls = 0;
};

}  // namespace vrqtest
