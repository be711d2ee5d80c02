#include "ToolsMenu.h"

#include "WrappingMenuBar.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr char kToolsTitle[] = "Tools";
}  // namespace

QMenu* ToolsMenu(WrappingMenuBar* bar)
{
    if (!bar) return nullptr;
    for (QAction* action : bar->MenuActions())
        if (action->menu() && action->menu()->title() == QLatin1String(kToolsTitle)) return action->menu();
    return bar->AddMenu(QString::fromLatin1(kToolsTitle));
}
