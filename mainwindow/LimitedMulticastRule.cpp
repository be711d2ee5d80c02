/*
 * Checks the rows of the Limited Multicast table before they are set and says which one stops the
 * set. IsMulticastAddress parses a dotted address, CheckLimitedMulticast uses it on the From and
 * To rows, and kLimitedMulticastRule pairs that check with the tick rule.
 */
#include "LimitedMulticastRule.h"

#include <QStringList>

bool IsMulticastAddress(const QString& text)
{
    // Twenty-four is above the longest valid text of fifteen characters, so longer input is
    // refused before it is split.
    if (text.isEmpty() || text.size() > 24) return false;
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // Four parts, none empty: "224..1.1.1" and ".224.1.1.1" have an empty one.
    if (parts.size() != 4) return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > 3) return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        values[i] = part.toInt();
        if (values[i] > 255) return false;
    }
    return values[0] >= 224 && values[0] <= 239;
}

TSetCheckedPlan CheckLimitedMulticast(const std::vector<TSetCheckedRow>& rows)
{
    TSetCheckedPlan plan;
    // A row index beyond the rows passed counts as unticked with empty text, so a short vector
    // never reads out of range.
    auto ticked = [&](int row) { return row < static_cast<int>(rows.size()) && rows[size_t(row)].ticked; };
    auto text = [&](int row) { return row < static_cast<int>(rows.size()) ? rows[size_t(row)].text : QString(); };
    const bool from = ticked(TMulticastRow::FromIp);
    const bool to = ticked(TMulticastRow::ToIp);
    const bool access = ticked(TMulticastRow::Access);
    plan.caption = TPanelText::Error;
    // For example, State, From IP and To IP ticked without Access is a partial group and stops
    // with SomeFieldsNeedChecked.
    if (!ticked(TMulticastRow::State) || !((from && to && access) || (!from && !to && !access)))
        plan.message = TPanelText::SomeFieldsNeedChecked;
    else if (!IsMulticastAddress(text(TMulticastRow::FromIp)))
        plan.message = TMulticastText::BadFromIp;
    else if (!IsMulticastAddress(text(TMulticastRow::ToIp)))
        plan.message = TMulticastText::BadToIp;
    else if (text(TMulticastRow::Access) == QLatin1String("none"))
        plan.message = TMulticastText::BadAccess;
    else
        plan.caption.clear();
    return plan;
}

namespace {

bool TicksAll(int row)
{
    // State is the only row that ticks by itself.
    return row != TMulticastRow::State;
}

}  // namespace

const TRowRule kLimitedMulticastRule{CheckLimitedMulticast, TicksAll};
