#pragma once
// Paints a widget that changes in bursts once per burst instead of once per
// change. A table walk appends a row (and counts it) per reply, and replies
// come far faster than a window can be painted: painting after each one
// would cost many times the walk itself.
//
// Hold() before a change: the first change of a burst stops the widget's
// painting (its children's too) for `intervalMs`; then everything that
// changed meanwhile is painted at once, and the next change starts a new
// burst. A widget that is not visible is not held. Release() paints what is
// held at once: a held widget is left out of a picture taken of it
// (QWidget::grab), so whoever ends a burst or takes a picture releases first
// (ReleasePaintHolds).

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

class VnPaintHold : public QObject {
    Q_OBJECT
public:
    static constexpr int kBurstPaintMs = 40;

    explicit VnPaintHold(QWidget* widget, int intervalMs = kBurstPaintMs);

    // How a release paints what was held: at once, or when the event loop
    // next runs (a burst that has ended: nothing more comes to hold it, and
    // the walk that ends it returns without waiting for the paint).
    enum class Paint { Now, Later };

    void Hold();
    bool Held() const;
    void Release(Paint paint = Paint::Now);

    // Runs first in every Release, while the widget is still held: what
    // was kept back for the burst goes in before the widget paints.
    std::function<void()> beforeRelease;

private:
    QWidget* m_widget;
    QTimer* m_timer;
};

// Releases every hold on `window` and the widgets inside it.
void ReleasePaintHolds(QWidget* window, VnPaintHold::Paint paint = VnPaintHold::Paint::Now);
