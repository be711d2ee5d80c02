#include "VnOptionControls.h"

#include "VnControls.h"
#include "VnOptionList.h"

#include <QStringList>

namespace {

QStringList LabelsOf(const VnOptionList& options)
{
    QStringList labels;
    labels.reserve(options.Count());
    for (const std::string& label : options.Labels()) labels << QString::fromStdString(label);
    return labels;
}

// The entry index for a label, else for a value; -1 when the text is neither
// or the index has no item (the control was filled from another list).
int ItemFor(const VnOptionList& options, const std::string& text, int itemCount)
{
    int index = options.IndexOfLabel(text);
    if (index < 0) index = options.IndexOfValue(text);
    return index < itemCount ? index : -1;
}

}  // namespace

void FillComboBox(const VnOptionList& options, VnComboBox* combo)
{
    if (combo) combo->SetItems(LabelsOf(options));
}

void SelectInComboBox(const VnOptionList& options, VnComboBox* combo, const std::string& text)
{
    if (combo) combo->setCurrentIndex(ItemFor(options, text, combo->count()));
}

void FillRadioGroup(const VnOptionList& options, VnRadioGroup* group)
{
    if (group) group->SetItems(LabelsOf(options));
}

void SelectInRadioGroup(const VnOptionList& options, VnRadioGroup* group, const std::string& text)
{
    if (group) group->SetItemIndex(ItemFor(options, text, static_cast<int>(group->Items().size())));
}
