/*
 * Checks the summer-time rows before either SET. Every row is first tested for empty parts, and
 * only when none are empty are the rule rows' day, hour and minute parts checked against their
 * ranges. The first failure fills the verdict's message and caption; an empty message lets both
 * steps go out.
 */
#include "SummerTimeCheck.h"

#include "PanelRules.h"

#include <algorithm>

namespace {

struct RangedPart {
    int index;
    const char* name;
    int minimum;
    int maximum;
};

// index is a position in the row's parts. Month, week and weekday are not range-checked here.
const std::vector<RangedPart>& RangedParts(SummerRuleLayout layout)
{
    static const std::vector<RangedPart> repeating{
        {3, "hour", 0, kSummerHourMax},
        {4, "minute", 0, kSummerMinuteMax},
    };
    static const std::vector<RangedPart> annual{
        {0, "day", kSummerDayMin, kSummerDayMax},
        {2, "hour", 0, kSummerHourMax},
        {3, "minute", 0, kSummerMinuteMax},
    };
    return layout == SummerRuleLayout::Repeating ? repeating : annual;
}

}  // namespace

SummerTimeVerdict CheckSummerTimeInput(const std::vector<SummerTimeRowInput>& rows)
{
    SummerTimeVerdict verdict;
    for (const SummerTimeRowInput& row : rows) {
        // A row with no parts counts as empty. All rows pass this loop before any range check, so
        // an empty field anywhere wins over a range error.
        const bool empty = row.parts.isEmpty() || std::any_of(row.parts.begin(), row.parts.end(),
                                                              [](const QString& t) { return t.isEmpty(); });
        if (empty) {
            verdict.message = TPanelText::SomeItemsEmpty;
            verdict.caption = TPanelText::Warning;
            return verdict;
        }
    }
    for (const SummerTimeRowInput& row : rows) {
        // Non-rule rows are only tested for emptiness.
        if (!row.rule) continue;
        for (const RangedPart& part : RangedParts(row.layout)) {
            bool ok = false;
            // Trimming lets " 7" pass. A missing part or a non-number leaves ok false and gives
            // the range message; hour "24" gives "<label>: the hour must be from 0 to 23!".
            const int value = part.index < row.parts.size() ? row.parts.at(part.index).trimmed().toInt(&ok) : 0;
            if (ok && value >= part.minimum && value <= part.maximum) continue;
            verdict.message = QStringLiteral("%1: the %2 must be from %3 to %4!")
                                  .arg(row.label, QLatin1String(part.name))
                                  .arg(part.minimum)
                                  .arg(part.maximum);
            verdict.caption = TPanelText::Error;
            return verdict;
        }
    }
    return verdict;
}
