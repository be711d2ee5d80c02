#pragma once
// The module's own "Tools" menu, beside the menus of the catalogue: found by
// its title, or added after the last menu when there is none yet, so that
// every tool that adds an item to it shares the one menu.

class QMenu;
class WrappingMenuBar;

QMenu* ToolsMenu(WrappingMenuBar* bar);
