#pragma once
// Port and unit arithmetic of the port views, without any window: which unit
// and port a port number of the stack stands for, which check boxes of the
// port selector belong to a unit, and where the selector places its boxes.
//
// A stack holds at most kMaxUnits units of kPortsPerUnit ports each; port
// numbers run on across the units (port 27 is the first port of unit 2).
// Every function checks its input and answers "nothing" instead of an index
// outside its range.

#include <QString>

#include <optional>
#include <vector>

namespace VnPorts {

constexpr int kPortsPerUnit = 26;
constexpr int kMaxUnits = 8;
constexpr int kMaxPort = kPortsPerUnit * kMaxUnits;  // 208

// The items of the unit and port combo boxes that show a stack port number:
// unitIndex 0..7 ("1".."8"), portIndex 0..25 ("1".."26").
struct ComboItems {
    int unitIndex = 0;
    int portIndex = 0;
    bool operator==(const ComboItems&) const = default;
};

// Port 1..208 to its combo items; nothing for 0, negative numbers and ports
// beyond the eighth unit.
std::optional<ComboItems> PortToComboItems(int port);
// The same for a port number as text ("27"); nothing for a text that is not
// a whole decimal number.
std::optional<ComboItems> PortTextToComboItems(const QString& text);

// The check boxes of one unit of the port selector: their first index in the
// selector's list of boxes and how many of them to show.
struct BoxRange {
    int first = 0;
    int count = 0;
    bool operator==(const BoxRange&) const = default;
};

// Unit unitText (1-based, as text) of a selector whose units were added with
// the given port counts, in order: the first visiblePorts of its boxes (no
// more than it has; none for a negative count). Nothing when the text is not
// a number or names no unit.
std::optional<BoxRange> UnitBoxRange(const std::vector<int>& unitPortCounts, const QString& unitText, int visiblePorts);

// Columns of the selector's boxes: the caller's count, or 10 when the device
// information file is present; at least one.
int SelectorColumns(int requested, bool deviceInfoPresent);

// Place of box i (from 0) of a unit page: column i mod columns, row i div
// columns; left = 20 + 5 x fontSize x column, top = 4 + row x boxHeight,
// width = (caption length + 3) x fontSize.
struct BoxPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    bool operator==(const BoxPlace&) const = default;
};
BoxPlace SelectorBoxPlace(int index, int columns, int fontSize, int captionLength, int boxHeight);

}  // namespace VnPorts
