/*
 * Builds lookup tables from null-label-terminated source arrays and maps between raw values and
 * labels. Integer lists match values numerically. Text lists match whole texts, and prefix lists
 * match a leading part and carry the rest of the text across. Matching honours the
 * case-sensitivity chosen at construction.
 */
#include "VnOptionList.h"

#include "VnConstants.h"
#include "VnNumbers.h"

#include <cctype>

VnOptionList::VnOptionList(const VnIntOption* source, bool caseSensitive)
    : m_kind(IntegerValues), m_caseSensitive(caseSensitive)
{
    Append(source);
}

VnOptionList::VnOptionList(const VnTextOption* source, Kind kind, bool caseSensitive)
    : m_kind(kind), m_caseSensitive(caseSensitive)
{
    Append(source);
}

void VnOptionList::Append(const VnIntOption* source)
{
    // A null source adds nothing. The decimal text is stored too, so ValueText works the same for
    // every kind.
    for (const VnIntOption* p = source; p && p->label; ++p) {
        Entry entry;
        entry.intValue = p->value;
        entry.textValue = std::to_string(p->value);
        entry.label = p->label;
        m_entries.push_back(std::move(entry));
    }
}

void VnOptionList::Append(const VnTextOption* source)
{
    for (const VnTextOption* p = source; p && p->label; ++p) {
        Entry entry;
        // A null value becomes empty. In a prefix list, an empty value then matches every text.
        entry.textValue = p->value ? p->value : "";
        entry.label = p->label;
        m_entries.push_back(std::move(entry));
    }
}

bool VnOptionList::Equal(const std::string& a, const std::string& b) const
{
    if (a.size() != b.size()) return false;
    return BeginsWith(a, b);
}

bool VnOptionList::BeginsWith(const std::string& text, const std::string& prefix) const
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(text[i]);
        const unsigned char y = static_cast<unsigned char>(prefix[i]);
        // Comparison is byte by byte; case folding uses std::tolower on each byte.
        if (m_caseSensitive ? x != y : std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

int VnOptionList::IndexOfLabel(const std::string& text) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& label = m_entries[i].label;
        // The first entry in order wins. For a prefix list the label only has to start the text,
        // so an earlier, shorter label shadows a longer one.
        if (m_kind == TextPrefixes ? BeginsWith(text, label) : Equal(text, label)) return static_cast<int>(i);
    }
    return -1;
}

int VnOptionList::IndexOfValue(const std::string& text) const
{
    if (m_kind == IntegerValues) {
        // The whole text must be a number: " 5" and "5x" match nothing. Duplicate values resolve
        // to the first entry.
        if (text == kNullText) return -1;
        int32_t number = 0;
        if (!ParseWholeInt32(text, number)) return -1;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].intValue == number) return static_cast<int>(i);
        }
        return -1;
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& value = m_entries[i].textValue;
        if (m_kind == TextPrefixes ? BeginsWith(text, value) : Equal(text, value)) return static_cast<int>(i);
    }
    return -1;
}

std::string VnOptionList::ValueToLabel(const std::string& text) const
{
    const int i = IndexOfValue(text);
    if (i < 0) return text;
    const Entry& entry = m_entries[static_cast<size_t>(i)];
    // The unmatched tail is kept. Value "ge" with label "Gigabit " turns "ge1/0" into "Gigabit
    // 1/0"; LabelToValue reverses it.
    if (m_kind == TextPrefixes) return entry.label + text.substr(entry.textValue.size());
    return entry.label;
}

std::string VnOptionList::LabelToValue(const std::string& text) const
{
    const int i = IndexOfLabel(text);
    if (i < 0) return text;
    const Entry& entry = m_entries[static_cast<size_t>(i)];
    if (m_kind == TextPrefixes) return entry.textValue + text.substr(entry.label.size());
    return entry.textValue;
}

std::string VnOptionList::ValueText(int index) const
{
    // GetEntry uses at(), so an index out of range throws std::out_of_range.
    return GetEntry(index).textValue;
}

std::vector<std::string> VnOptionList::Labels() const
{
    std::vector<std::string> labels;
    labels.reserve(m_entries.size());
    for (const Entry& entry : m_entries) labels.push_back(entry.label);
    return labels;
}

int VnOptionList::SelectionIndex(const std::string& text) const
{
    const int i = IndexOfLabel(text);
    // Labels are tried first, so a label that equals another entry's value text selects its own
    // entry.
    return i >= 0 ? i : IndexOfValue(text);
}
