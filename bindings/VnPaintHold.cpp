#include "VnPaintHold.h"

#include <QTimer>
#include <QWidget>

VnPaintHold::VnPaintHold(QWidget* widget, int intervalMs) : QObject(widget), m_widget(widget), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] { Release(); });
}

void VnPaintHold::Hold()
{
    if (m_timer->isActive() || !m_widget->isVisible()) return;
    m_widget->setUpdatesEnabled(false);
    m_timer->start();
}

bool VnPaintHold::Held() const
{
    return m_timer->isActive();
}

void VnPaintHold::Release(Paint paint)
{
    m_timer->stop();
    if (beforeRelease) beforeRelease();
    if (m_widget->updatesEnabled()) return;
    // Enabling the updates posts a paint of the widget.
    m_widget->setUpdatesEnabled(true);
    // At once: a change that comes before a posted repaint would hold the
    // painting again and so put it off for as long as the burst lasts.
    if (paint == Paint::Now) m_widget->repaint();
}

void ReleasePaintHolds(QWidget* window, VnPaintHold::Paint paint)
{
    if (!window) return;
    for (VnPaintHold* hold : window->findChildren<VnPaintHold*>()) hold->Release(paint);
}
