#pragma once
// One representative write of a page: the first editor row that can be set
// and that the tests know how to change gets another valid value, with the
// "type|value" text the simulator's SET log shows for it. Shared by the
// catalogue's write and fault tables.

#include "TEditsPanel.h"
#include "VnControls.h"
#include "VnLabelRange.h"
#include "VnOptionList.h"
#include "VnSNMPVarList.h"

#include <QCheckBox>
#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace startup_test {

// A changed value for one editor row, and the value text the SET log shows
// for it ("OID|type|value" without the OID).
struct Change {
    int row = -1;
    QString typed;         // the editor's new text (the combo box's label)
    std::string expected;  // "2|5", "64|10.1.2.4", ...
};

inline std::optional<long long> Number(const QString& text)
{
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

// Another valid text for an edit box of this type, with its logged form;
// none for types this test does not write.
inline std::optional<std::pair<QString, std::string>> OtherText(const VnSNMPVar& var, const QString& current)
{
    switch (var.type) {
    case VnType::Integer:
    case VnType::Guage:
    case VnType::UInteger: {
        long long n = Number(current).value_or(0);
        const std::optional<VnLabelRange> range = RangeInLabel(var.label);
        long long next = n + 1;
        if (range && !range->Contains(next)) next = range->Contains(n - 1) ? n - 1 : range->minimum;
        if (next < 0 && var.type != VnType::Integer) next = 1;
        const char* code = var.type == VnType::Integer ? "2|" : "66|";
        return std::make_pair(QString::number(next), code + std::to_string(next));
    }
    case VnType::IpAddress: {
        const QString text =
            current == QLatin1String("10.1.2.3") ? QStringLiteral("10.1.2.4") : QStringLiteral("10.1.2.3");
        return std::make_pair(text, "64|" + text.toStdString());
    }
    case VnType::DisplayStr: {
        const QString text = current == QLatin1String("vrqA") ? QStringLiteral("vrqB") : QStringLiteral("vrqA");
        return std::make_pair(text, "4|" + text.toStdString());
    }
    default: return std::nullopt;
    }
}

// The first row of the grid that can be set and that this test knows how to
// change: a drop-down list (another item that is no row-status label) or an
// edit box of a plain type.
inline std::optional<Change> PickChange(TEditsPanel& grid, const VnSNMPVarList& list)
{
    for (int i = 0; i < grid.RowCount() && i < list.Count(); ++i) {
        const EditorRow& row = grid.Row(i);
        if (!row.enabled || row.hidden || row.boxCount > 0 || !list.IsSettable(i)) continue;
        if (list.IsTable() && i < list.keyCount) continue;
        const VnSNMPVar& var = list.Entry(i);
        if (VnComboBox* combo = row.Combo()) {
            if (!var.options || combo->count() < 2) continue;
            for (int k = 0; k < combo->count(); ++k) {
                if (k == combo->currentIndex()) continue;
                const std::string label = combo->itemText(k).toStdString();
                if (label == "createAndGo" || label == "createAndWait" || label == "destroy" || label == "notReady" ||
                    label == "invalid" || label == "valid" || label == "notInService")
                    continue;
                const std::string value = var.options->LabelToValue(label);
                if (!Number(QString::fromStdString(value))) continue;
                return Change{i, combo->itemText(k), "2|" + value};
            }
            continue;
        }
        if (VnEdit* edit = row.Edit()) {
            if (edit->isReadOnly()) continue;
            if (const auto other = OtherText(var, edit->text())) return Change{i, other->first, other->second};
        }
    }
    return std::nullopt;
}

inline void Apply(TEditsPanel& grid, const Change& change)
{
    EditorRow& row = grid.Row(change.row);
    if (VnComboBox* combo = row.Combo())
        combo->setCurrentIndex(combo->findText(change.typed, Qt::MatchExactly));
    else if (VnEdit* edit = row.Edit())
        edit->setText(change.typed);
    if (!row.tick->isHidden()) row.tick->setChecked(true);
}

// The column OID of a variable, with the list's instance suffix.
inline std::string ColumnOid(const VnSNMPVarList& list, int index)
{
    std::string oid = list.Entry(index).oid;
    if (!list.instanceSuffix.empty()) oid += "." + list.instanceSuffix;
    return oid;
}

}  // namespace startup_test
