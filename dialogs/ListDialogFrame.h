#pragma once
// The frame the list dialogs share (the ACL rule skeleton, the ACL
// profiles, the method lists, the authentication servers): the window's
// column of a body row over a status bar, the body's right-hand button
// column, and the hooks each such dialog puts on its list view. A dialog
// lays its list and fields out on the left of the body itself, adds the
// column after them, and names its own controls.

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QVBoxLayout;
class QWidget;
class VnListView;
class VnStatusBar;

struct ListDialogFrame {
    QVBoxLayout* outer = nullptr;  // the window's layout: the body, then the status bar
    QHBoxLayout* body = nullptr;   // the dialog's list and fields, then the button column
};

// Gives `window` its layout: a column without margins or spacing holding a
// body row with 4-pixel margins that takes all the height there is.
ListDialogFrame MakeListDialogFrame(QWidget* window);

// The right-hand button column, appended to the body.
QVBoxLayout* AddButtonColumn(QHBoxLayout* body);

// The sunken 80 x 22 row counter at the top of the column, showing "0".
QLabel* AddRowCounter(QWidget* window, QBoxLayout* column, const char* name);

// A button of the column: 80 x 25, never a default button; a click runs
// `onClick`.
QPushButton* AddColumnButton(QWidget* window, QBoxLayout* column, const char* name, const char* text,
                             std::function<void()> onClick);

// The status bar under the body; `withPanel` gives it the one panel that the
// dialog's status lines go to.
VnStatusBar* AddDialogStatusBar(QWidget* window, QBoxLayout* outer, bool withPanel);

// Runs `handler` whenever rows come into or leave the list's model or the
// model is reset, for as long as `context` lives.
void OnRowsChanged(VnListView* list, QObject* context, std::function<void()> handler);

// Puts `step` after the selection handler the list has now (the one a
// binding's SetListView gave it, which shows the selected row in the
// fields): it runs when a row is selected, and when the selection is gone
// altogether, not for the deselection that comes before another row's
// selection.
void AfterBindingSelects(VnListView* list, std::function<void()> step);
