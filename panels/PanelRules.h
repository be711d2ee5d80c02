#pragma once
// The decisions of the generic pages that need no window: which rows a Set
// Checked press leaves out of the SET or which message stops it, the hint
// text of a list row and the width of a list-view panel. The panels call these with the
// texts and states of their controls.

#include <QString>
#include <QStringList>

#include <vector>

// Message texts and captions the pages show.
namespace TPanelText {
inline const QString SomeItemsEmpty = QStringLiteral("Some items are empty!");
inline const QString Warning = QStringLiteral("Warning");
inline const QString Error = QStringLiteral("Error");
inline const QString SomeFieldsNeedChecked = QStringLiteral("Some fields need to be checked!");
inline const QString SureToDelete = QStringLiteral("Are you sure to delete ?");
inline const QString DeleteCaption = QStringLiteral("Delete");
inline const QString InitialCloseForm = QStringLiteral("Please initial close form");
}  // namespace TPanelText

// Raises the error exception for a page built the wrong way (a programming
// error of the window that builds it).
[[noreturn]] void RaisePanelMisuse(const QString& text);

// One editor row as the Set Checked handler sees it.
struct TSetCheckedRow {
    bool ticked = false;
    bool excluded = false;  // already left out of requests by its var list
    QString text;           // the editor's text
    bool sent = true;       // a ticked row goes out as a variable (not a key column)
};

// What a Set Checked press does: show `message` with `caption` and send
// nothing, or leave the rows of `exclude` out and send the rest.
struct TSetCheckedPlan {
    QString message;
    QString caption;
    std::vector<int> exclude;

    bool Sends() const { return message.isEmpty(); }
};

// A rule of one window's own about its editor rows, attached to the editor
// page by whoever builds the window (an item of the menu catalogue). Both
// functions are optional.
struct TRowRule {
    // Runs before the common checks of Set Checked; a plan with a message
    // stops the SET with it, an empty one lets the common checks go on.
    TSetCheckedPlan (*check)(const std::vector<TSetCheckedRow>& rows) = nullptr;
    // Whether a click that ticks this row ticks every row.
    bool (*ticksAll)(int row) = nullptr;
};

// The rule's check first, when there is one; then every unticked row not yet
// excluded is to be excluded, and a ticked row with an empty text stops the
// SET with "Some items are empty!". A press that would send no variable at
// all (nothing ticked but key columns) stops with "Some fields need to be
// checked!": a SET of nothing would be reported as done.
TSetCheckedPlan PlanSetChecked(const std::vector<TSetCheckedRow>& rows, const TRowRule* rule = nullptr);

// The hint over a list row: one "caption: cell" line per column, lines
// joined by line feeds. A cell longer than kRowHintWidth characters goes on
// over further lines of that width, indented, so that the hint is never
// wider than the screen (a tooltip does not wrap plain text).
inline constexpr int kRowHintWidth = 100;
QString RowHintText(const QStringList& captions, const QStringList& cells);

// Width of a list-view panel: 8 pixels per character of all column captions
// plus twice the border, at most 450.
int ListPanelWidth(const QStringList& captions, int border);
