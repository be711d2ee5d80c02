/*
 * Decision helpers for the generic pages that work on plain lists of captions, cells or row states
 * and return a plan, a text or a width, without touching any widget. PlanSetChecked runs an
 * optional window rule before its own checks and returns a plan whose message, when set, means
 * nothing is sent; the other two helpers turn column captions into a tooltip text and a pixel
 * width.
 */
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
        // A stopping plan from the rule is returned as is; a plan that would send is discarded,
        // and the common checks build their own.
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
        // Exclusions are dropped whenever a warning is returned, so a stopping plan never carries
        // row indexes.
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
    QStringList lines;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QString cell = i < cells.size() ? cells[i] : QString();
        QString line = captions[i].trimmed() + QLatin1String(": ");
        // Long cells go on over indented lines of at most kRowHintWidth.
        qsizetype at = 0;
        // At least 20 cell characters stay on the first line even after a long caption. "Name: "
        // leaves 94, so a 250-character cell gets continuation lines starting at offsets 94 and
        // 194.
        const qsizetype first = std::max<qsizetype>(kRowHintWidth - line.size(), 20);
        line += cell.left(first);
        at = first;
        lines << line;
        while (at < cell.size()) {
            lines << QLatin1String("    ") + cell.mid(at, kRowHintWidth);
            at += kRowHintWidth;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

int ListPanelWidth(const QStringList& captions, int border)
{
    qsizetype characters = 0;
    for (const QString& c : captions) characters += c.size();
    // For example, 40 caption characters with border 5 give 330 pixels, while 60 give 490, which
    // is capped to 450.
    return static_cast<int>(std::min<qsizetype>(450, characters * 8 + 2 * border));
}
