#pragma once
// The readable forms (CellForms.h) of a table page's port-list and MAC
// columns: a port list's cell shows its ports as its tooltip ("1-3, 9, 26"),
// a MAC address's the address with colons, and the list's filter matches
// those forms too. The cells keep their hex text.

class TSNMPListViewPanel;

void InstallCellForms(TSNMPListViewPanel& page);
