#pragma once
// The readable forms (CellForms.h) of a list's port-list and MAC columns: a
// port list's cell shows its ports as its tooltip ("1-3, 9, 26"), a MAC
// address's the address with colons, and the list's filter matches those
// forms too. The cells keep their hex text. Which column holds which form is
// the list's owner's to say (a table page tells it from its binding and its
// editor grid); this unit only asks and shows.

#include "CellForms.h"

#include <functional>

class QObject;
class VnListView;

// Where the forms of a list's columns come from.
struct CellFormSource {
    // False while the forms cannot be told (a page that has let its binding
    // go): no cell shows a readable form then.
    std::function<bool()> known;
    // The form of a column's cells, asked for every column at the first use
    // and again whenever the number of columns changes.
    std::function<cellforms::Form(int column)> formOf;
};

// Gives the cells of `view` their readable forms for as long as `owner`
// (whose state `source` reads) lives.
void InstallCellForms(VnListView& view, const QObject& owner, CellFormSource source);
