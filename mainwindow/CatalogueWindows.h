#pragma once
// What the menu's items open: configuration windows built from the menu
// catalogue's var lists and extras, and the feature dialogs by class name.

class TMainForm;
struct VnMenuEntry;

// Builds, shows modally and destroys the configuration window of an editor,
// list-view or page item.
void OpenCatalogueWindow(TMainForm& main, const VnMenuEntry& entry);

// Registers the configuration window opener and every feature dialog that
// this build has with the main window (once per process).
void RegisterCatalogueWindows();
