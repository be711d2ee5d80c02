#include "TFillParent.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches the parent and resizes the child with it.
class ParentFiller : public QObject {
public:
    ParentFiller(QWidget* parent, QWidget* child) : QObject(child), m_child(child) { parent->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_child && watched == m_child->parentWidget())
            m_child->setGeometry(0, 0, m_child->parentWidget()->width(), m_child->parentWidget()->height());
        return false;
    }

private:
    QPointer<QWidget> m_child;
};

}  // namespace

void FillParent(QWidget* child)
{
    QWidget* parent = child ? child->parentWidget() : nullptr;
    if (!parent) return;
    // One filler per child and parent: a second call only sizes again.
    const char* key = "vrqFillParent";
    if (child->property(key).value<QObject*>() != parent) {
        new ParentFiller(parent, child);
        child->setProperty(key, QVariant::fromValue<QObject*>(parent));
    }
    child->setGeometry(0, 0, parent->width(), parent->height());
}
