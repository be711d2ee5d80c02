#include "PanelRules.h"

#include "VnCatalogue.h"
#include "VnException.h"

#include <algorithm>

void RaisePanelMisuse(const QString& text)
{
    throw VnException(text.toStdString(), EngineErrorCode(VnErrUnknown));
}

TSetCheckedPlan PlanSetChecked(const std::vector<TSetCheckedRow>& rows, const TRowRule* rule)
{
    TSetCheckedPlan plan;
    if (rule && rule->check) {
        TSetCheckedPlan stop = rule->check(rows);
        if (!stop.Sends()) return stop;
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
