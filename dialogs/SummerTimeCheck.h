#pragma once
// The checks the summer-time dialog makes before it sends anything. The
// dialog writes in two SETs, the mode first and then the offset with the
// chosen rule's start and end; both are checked before the first goes out,
// so that a refused second step never leaves the switch in a new mode with
// the old dates. A ticked row with an empty field stops both, and so does a
// day, hour or minute that its one-byte field would store as something else
// (hour 300 would wrap to 44).

#include <QString>
#include <QStringList>

#include <vector>

// The parts of a start or end value, left to right on screen:
// repeating: month, week of the month, weekday, hour, minute;
// annual: day of the month, month, hour, minute.
enum class SummerRuleLayout { Repeating, Annual };

// One row that goes out in one of the two SETs (a ticked row).
struct SummerTimeRowInput {
    QString label;  // the variable's label, named in the messages
    bool rule = false;
    SummerRuleLayout layout = SummerRuleLayout::Repeating;
    QStringList parts;  // a rule row's part texts; other rows: the editor's text
};

struct SummerTimeVerdict {
    QString message;  // empty: both steps may go out
    QString caption;

    bool Sends() const { return message.isEmpty(); }
};

// Ranges of the numeric parts.
inline constexpr int kSummerHourMax = 23;
inline constexpr int kSummerMinuteMax = 59;
inline constexpr int kSummerDayMin = 1;
inline constexpr int kSummerDayMax = 31;

// Empty texts first ("Some items are empty!", caption "Warning", as the
// page says it), then the ranges of the rule rows: hour 0 to 23, minute 0 to
// 59, day 1 to 31, each message naming the row ("Annual Summer Time End: the
// day must be from 1 to 31!", caption "Error").
SummerTimeVerdict CheckSummerTimeInput(const std::vector<SummerTimeRowInput>& rows);
