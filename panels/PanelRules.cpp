#include "PanelRules.h"

#include "VnCatalogue.h"
#include "VnException.h"

#include <algorithm>

#include <algorithm>

void RaisePanelMisuse(const QString& text)
{
    throw VnException(text.toStdString(), EngineErrorCode(VnErrUnknown));
}

bool IsMulticastAddress(const QString& text)
{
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

TSetCheckedPlan PlanSetChecked(const std::vector<TSetCheckedRow>& rows, bool limitedMulticast)
{
    TSetCheckedPlan plan;
    if (limitedMulticast) {
        auto ticked = [&](int row) { return row < static_cast<int>(rows.size()) && rows[size_t(row)].ticked; };
        auto text = [&](int row) { return row < static_cast<int>(rows.size()) ? rows[size_t(row)].text : QString(); };
        const bool from = ticked(TMulticastRow::FromIp);
        const bool to = ticked(TMulticastRow::ToIp);
        const bool access = ticked(TMulticastRow::Access);
        plan.caption = TPanelText::Error;
        if (!ticked(TMulticastRow::State) || !((from && to && access) || (!from && !to && !access))) {
            plan.message = TPanelText::SomeFieldsNeedChecked;
            return plan;
        }
        if (!IsMulticastAddress(text(TMulticastRow::FromIp))) {
            plan.message = TPanelText::BadFromIp;
            return plan;
        }
        if (!IsMulticastAddress(text(TMulticastRow::ToIp))) {
            plan.message = TPanelText::BadToIp;
            return plan;
        }
        if (text(TMulticastRow::Access) == QLatin1String("none")) {
            plan.message = TPanelText::BadAccess;
            return plan;
        }
        plan.caption.clear();
    }
    bool empty = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TSetCheckedRow& row = rows[i];
        if (row.excluded) continue;
        if (!row.ticked)
            plan.exclude.push_back(static_cast<int>(i));
        else if (row.text.isEmpty())
            empty = true;
    }
    if (empty) {
        plan.message = TPanelText::SomeItemsEmpty;
        plan.caption = TPanelText::Warning;
        plan.exclude.clear();
        return plan;
    }
    const bool anySent = std::any_of(rows.begin(), rows.end(),
                                     [](const TSetCheckedRow& row) { return !row.excluded && row.ticked && row.sent; });
    if (!anySent) {
        plan.message = TPanelText::SomeFieldsNeedChecked;
        plan.caption = TPanelText::Warning;
        plan.exclude.clear();
    }
    return plan;
}

QString RowHintText(const QStringList& captions, const QStringList& cells)
{
    qsizetype longest = 0;
    for (const QString& c : captions) longest = std::max(longest, c.size());
    QString hint;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        hint += captions[i];
        hint += QString(longest - captions[i].size(), QLatin1Char('\t'));
        hint += QLatin1String("  ");
        if (i < cells.size()) hint += cells[i];
        hint += QLatin1Char('\n');
    }
    return hint;
}

int ListPanelWidth(const QStringList& captions, int border)
{
    qsizetype characters = 0;
    for (const QString& c : captions) characters += c.size();
    return static_cast<int>(std::min<qsizetype>(450, characters * 8 + 2 * border));
}
