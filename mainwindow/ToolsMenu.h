#pragma once
// The "Tools" menu of the main window: the module's own items beside the
// menus of the catalogue. Every unit that adds items finds the menu here, so
// that there is one such menu whichever unit comes first.

class QMenu;
class WrappingMenuBar;

// The bar's menu titled "Tools", or a new one added last when it has none.
QMenu* ToolsMenu(WrappingMenuBar* bar);
