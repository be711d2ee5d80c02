#pragma once
// The main window's menu bar: the top-level menus in order, wrapped onto as
// many rows as the window's width needs, the way the platform the module was
// designed for wraps a menu bar that does not fit. A single QMenuBar would
// hide the menus beyond the fixed window width behind its overflow button.
//
// Each row is a QMenuBar of its own; a menu's action moves between rows when
// the width or the menus' visibility changes. The window's layout asks for
// heightForWidth, so the client area below keeps its size.

#include <QHash>
#include <QList>
#include <QWidget>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QVBoxLayout;

class WrappingMenuBar : public QWidget {
    Q_OBJECT
public:
    explicit WrappingMenuBar(QWidget* parent = nullptr);

    // A new top-level menu, last in the order; the bar owns it.
    QMenu* AddMenu(const QString& title);
    // The top-level menus' actions, in order, whichever row shows them.
    QList<QAction*> MenuActions() const { return m_actions; }

    // The rows that show at least one menu, top to bottom.
    std::vector<QMenuBar*> Rows() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The menus' actions of each row for this width: every row takes menus
    // in order while they fit. There is always a first row; every further
    // row holds at least one visible menu.
    std::vector<QList<QAction*>> Distribute(int width) const;
    // Moves the menus to the rows Distribute gives for the current width.
    void Relayout();
    // Relayout once, after the menus being added or changed now.
    void ScheduleRelayout();
    int ItemWidth(QAction* action) const;
    int RowHeight() const;

    QVBoxLayout* m_layout;
    QList<QAction*> m_actions;
    std::vector<QMenuBar*> m_bars;
    bool m_relayoutPending = false;
    // Measured once per menu title and font.
    mutable QHash<const QAction*, int> m_itemWidths;
    mutable int m_rowHeight = -1;
};
