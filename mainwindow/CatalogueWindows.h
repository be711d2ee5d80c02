#pragma once
// What the menu's items open: configuration windows built from the menu
// catalogue's var lists and extras, and the feature dialogs by their tag.

#include <functional>

class TConfigForm;
class TMainForm;
struct VnMenuEntry;

// Builds, shows modally and destroys the configuration window of an editor,
// list-view or page item. `extra` runs on the built window before it is
// shown (the front panel's port view selects its port through it).
void OpenCatalogueWindow(TMainForm& main, const VnMenuEntry& entry,
                         const std::function<void(TConfigForm&)>& extra = {});

// Opens the window of an item's VnDialog tag modally (nothing for None).
void OpenCatalogueDialog(TMainForm& main, const VnMenuEntry& entry);
