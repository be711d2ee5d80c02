#pragma once
// "Tools" > "VLAN Membership..." and the front panel's "Port N VLANs...":
// the VLAN membership window over the main window, tied to the front panel
// (the VLAN of the grid's current row is outlined there, and what the window
// reads becomes the panel's VLANs for its tooltips and chooser).

class QMenu;
class TMainForm;

namespace vlanmenu {

constexpr const char* kItemText = "VLAN Membership...";

// Opens the window modally; `port` (1-26) selects that port's column.
void OpenVlanMembership(TMainForm& main, int port = 0);

// Adds the item to the Tools menu.
void AddItem(QMenu* tools, TMainForm& main);

}  // namespace vlanmenu
