/*
 * Looks among the bar's top-level menus, in order, for one titled Tools and returns it, or adds
 * one last.
 */
#include "ToolsMenu.h"

#include "WrappingMenuBar.h"

#include <QAction>
#include <QMenu>

QMenu* ToolsMenu(WrappingMenuBar* bar)
{
    static const QString kTitle = QStringLiteral("Tools");
    for (QAction* action : bar->MenuActions()) {
        if (action->menu() && action->menu()->title() == kTitle) return action->menu();
    }
    return bar->AddMenu(kTitle);
}
