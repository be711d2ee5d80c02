#pragma once
// Option lists shown in drop-down lists and radio groups. Filling puts every
// label in entry order, so an item's index is its entry's index and a
// selection maps back to an entry directly. Selecting takes a label first,
// else a raw value text; a text that is neither leaves nothing selected
// (index -1), which reads back as "no value" rather than as the first item.

#include <string>

class VnComboBox;
class VnOptionList;
class VnRadioGroup;

void FillComboBox(const VnOptionList& options, VnComboBox* combo);
void SelectInComboBox(const VnOptionList& options, VnComboBox* combo, const std::string& text);
void FillRadioGroup(const VnOptionList& options, VnRadioGroup* group);
void SelectInRadioGroup(const VnOptionList& options, VnRadioGroup* group, const std::string& text);
