#include "WrappingMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room kept free at the end of a row, for rounding in the style's metrics.
constexpr int kRowSlack = 8;

QMenuBar* NewRow(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    return bar;
}

// An item of this text as the menu bar measures it: the text and the
// style's item size around it.
QSize MenuBarItemSize(const QMenuBar* bar, const QString& text)
{
    QStyleOptionMenuItem option;
    option.initFrom(bar);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.text = text;
    const QSize textSize = bar->fontMetrics().size(Qt::TextShowMnemonic, text);
    return bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, textSize, bar);
}

}  // namespace

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("MainMenu1"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_bars.push_back(NewRow(this));
    m_layout->addWidget(m_bars.front());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QMenu* WrappingMenuBar::AddMenu(const QString& title)
{
    auto* menu = new QMenu(title, this);
    QAction* action = menu->menuAction();
    m_actions.append(action);
    m_bars.back()->addAction(action);
    // Hiding, showing or renaming a menu moves the others.
    connect(action, &QAction::changed, this, [this, action] {
        m_itemWidths.remove(action);
        ScheduleRelayout();
    });
    ScheduleRelayout();
    return menu;
}

std::vector<QMenuBar*> WrappingMenuBar::Rows() const
{
    std::vector<QMenuBar*> rows;
    for (QMenuBar* bar : m_bars)
        if (!bar->isHidden()) rows.push_back(bar);
    return rows;
}

int WrappingMenuBar::ItemWidth(QAction* action) const
{
    if (const auto known = m_itemWidths.constFind(action); known != m_itemWidths.constEnd()) return *known;
    // The item and the spacing between items.
    const QMenuBar* bar = m_bars.front();
    const int width = MenuBarItemSize(bar, action->text()).width() +
                      bar->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    m_itemWidths.insert(action, width);
    return width;
}

int WrappingMenuBar::RowHeight() const
{
    if (m_rowHeight >= 0) return m_rowHeight;
    const QMenuBar* bar = m_bars.front();
    const QSize item = MenuBarItemSize(bar, QStringLiteral("Xg"));
    const int frame = bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    const int vmargin = bar->style()->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, bar);
    const int styled = item.height() + 2 * (frame + vmargin);
    // The bar's own measure counts once it has an item to measure.
    if (bar->actions().isEmpty()) return styled;
    m_rowHeight = std::max(styled, bar->sizeHint().height());
    return m_rowHeight;
}

std::vector<QList<QAction*>> WrappingMenuBar::Distribute(int width) const
{
    const QMenuBar* bar = m_bars.front();
    const int frame = bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    const int hmargin = bar->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar);
    const int room = width - 2 * (frame + hmargin) - kRowSlack;
    std::vector<QList<QAction*>> rows(1);
    int used = 0;
    bool rowHasMenu = false;
    for (QAction* action : m_actions) {
        if (!action->isVisible()) {
            rows.back().append(action);  // takes no room where it is
            continue;
        }
        const int needed = ItemWidth(action);
        if (rowHasMenu && used + needed > room) {
            rows.emplace_back();
            used = 0;
            rowHasMenu = false;
        }
        rows.back().append(action);
        used += needed;
        rowHasMenu = true;
    }
    return rows;
}

int WrappingMenuBar::heightForWidth(int width) const
{
    return static_cast<int>(Distribute(width).size()) * RowHeight();
}

QSize WrappingMenuBar::sizeHint() const
{
    // As wide as its widest menu: the bar never widens the window, it wraps.
    int widest = 0;
    for (QAction* action : m_actions)
        if (action->isVisible()) widest = std::max(widest, ItemWidth(action));
    const int w = widest + kRowSlack;
    return {w, heightForWidth(width() > 0 ? width() : w)};
}

QSize WrappingMenuBar::minimumSizeHint() const
{
    return sizeHint();
}

void WrappingMenuBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) Relayout();
}

void WrappingMenuBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_itemWidths.clear();
        m_rowHeight = -1;
        ScheduleRelayout();
    }
}

void WrappingMenuBar::ScheduleRelayout()
{
    updateGeometry();
    if (m_relayoutPending) return;
    m_relayoutPending = true;
    QMetaObject::invokeMethod(this, &WrappingMenuBar::Relayout, Qt::QueuedConnection);
}

void WrappingMenuBar::Relayout()
{
    m_relayoutPending = false;
    const int w = width() > 0 ? width() : sizeHint().width();
    const auto rows = Distribute(w);
    while (m_bars.size() < rows.size()) {
        m_bars.push_back(NewRow(this));
        m_layout->addWidget(m_bars.back());
    }
    for (size_t i = 0; i < m_bars.size(); ++i) {
        QMenuBar* bar = m_bars[i];
        const QList<QAction*> wanted = i < rows.size() ? rows[i] : QList<QAction*>();
        // Compared element by element: QList's own comparison of two empty
        // lists hands memcmp null pointers.
        const QList<QAction*> current = bar->actions();
        if (!std::equal(current.begin(), current.end(), wanted.begin(), wanted.end())) {
            for (QAction* action : current) bar->removeAction(action);
            bar->addActions(wanted);
        }
        // Distribute gives at least the first row, and a further one only
        // for a menu that shows.
        bar->setHidden(i >= rows.size());
    }
    updateGeometry();
}
