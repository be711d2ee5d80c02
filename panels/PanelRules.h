#pragma once
// The decisions of the generic pages that need no window: which rows a Set
// Checked press leaves out of the SET or which message stops it, the
// multicast-address test of the limited multicast mode, the hint text of a
// list row and the width of a list-view panel. The panels call these with the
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
inline const QString BadFromIp = QStringLiteral("Bad value of FromIP field!");
inline const QString BadToIp = QStringLiteral("Bad value of ToIP field!");
inline const QString BadAccess = QStringLiteral("Bad value of Access field!");
inline const QString SureToDelete = QStringLiteral("Are you sure to delete ?");
inline const QString DeleteCaption = QStringLiteral("Delete");
inline const QString InitialCloseForm = QStringLiteral("Please initial close form");
}  // namespace TPanelText

// Raises the error exception for a page built the wrong way (a programming
// error of the window that builds it).
[[noreturn]] void RaisePanelMisuse(const QString& text);

// A multicast address as the limited multicast mode accepts it: at most 24
// characters, four dot-separated parts of one to three decimal digits each,
// every part below 256 and the first from 224 to 239.
bool IsMulticastAddress(const QString& text);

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

// Rows of the limited multicast table.
namespace TMulticastRow {
constexpr int FromIp = 1;
constexpr int ToIp = 2;
constexpr int Access = 3;
constexpr int State = 4;
}  // namespace TMulticastRow

// Limited multicast checks first (State ticked; From IP, To IP and Access
// ticked all together or not at all; both addresses multicast; Access not
// "none"), then every unticked row not yet excluded is to be excluded, and a
// ticked row with an empty text stops the SET with "Some items are empty!".
// A press that would send no variable at all (nothing ticked but key
// columns) stops with "Some fields need to be checked!": a SET of nothing
// would be reported as done.
TSetCheckedPlan PlanSetChecked(const std::vector<TSetCheckedRow>& rows, bool limitedMulticast);

// The hint over a list row: one line per column, the caption padded with one
// tab for each character it is shorter than the longest caption, two blanks,
// the cell text and a line feed.
QString RowHintText(const QStringList& captions, const QStringList& cells);

// Width of a list-view panel: 8 pixels per character of all column captions
// plus twice the border, at most 450.
int ListPanelWidth(const QStringList& captions, int border);
