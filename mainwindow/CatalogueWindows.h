#pragma once
// What the menu's items open: configuration windows built from the menu
// catalogue's var lists and extras, and the feature dialogs by their tag.

#include <QString>

#include <functional>

class QWidget;
class TConfigForm;
struct VnMenuEntry;

// What the windows need of the window that opens them: their parent, the
// device address their captions and dialogs name, and the two dialogs that
// window runs itself.
struct CatalogueHost {
    QWidget* parent = nullptr;
    QString address;
    // "STP Control": reads the device's version first, then the dialog.
    std::function<void(const VnMenuEntry&)> openStpControl;
    // The connection settings dialog.
    std::function<void()> openSnmpConfigure;
};

// Builds, shows modally and destroys the configuration window of an editor,
// list-view or page item. `extra` runs on the built window before it is
// shown (the front panel's port view selects its port through it).
void OpenCatalogueWindow(const CatalogueHost& host, const VnMenuEntry& entry,
                         const std::function<void(TConfigForm&)>& extra = {});

// Opens the window of an item's VnDialog tag modally (nothing for None).
void OpenCatalogueDialog(const CatalogueHost& host, const VnMenuEntry& entry);
