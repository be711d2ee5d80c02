/*
 * Provides the helpers the ACL dialogs share below their windows. AclSendMarks saves a var list's
 * flag words on construction; LeaveOut overwrites chosen entries with the excluded flag, and
 * Restore or the destructor writes the saved words back exactly once. The field checks are plain
 * functions on text: hex, MAC, decimal integer, range, duplicate keys and tick counts.
 * PriorityFieldsLeftOut combines a tick, a combo text and the selected row into one leave-out
 * answer. AclRuleInput's accessors return empty or false for any index outside its vectors, and
 * Field grows them as needed.
 */
#include "AclRuleSupport.h"

#include "TypedText.h"
#include "VnSNMPVarList.h"

#include <algorithm>
#include <cctype>
#include <climits>

AclSendMarks::AclSendMarks(VnSNMPVarList& list) : m_list(list)
{
    m_saved.reserve(static_cast<size_t>(list.Count()));
    // One saved word per variable, taken in the constructor, so the marks must be made before any
    // LeaveOut changes a flag.
    for (int i = 0; i < list.Count(); ++i) m_saved.push_back(list.Entry(i).flags);
}

AclSendMarks::~AclSendMarks()
{
    Restore();
}

void AclSendMarks::LeaveOut(int index)
{
    if (index < 0 || index >= Size() || index >= m_list.Count()) return;
    // The whole flag word is replaced, not just one bit ORed in, which is why the saved words must
    // be written back afterwards.
    m_list.Entry(index).flags = VnFlag::Excluded;
}

void AclSendMarks::LeaveOut(const std::set<int>& indexes)
{
    for (int index : indexes) LeaveOut(index);
}

void AclSendMarks::Restore()
{
    // The flag makes the destructor's Restore a no-op after an explicit call, so the saved words
    // are written back at most once.
    if (m_restored) return;
    m_restored = true;
    // The smaller of the saved count and the current count bounds the loop, so a list that shrank
    // since construction is not written past its end.
    const int n = std::min(Size(), m_list.Count());
    for (int i = 0; i < n; ++i) m_list.Entry(i).flags = m_saved[static_cast<size_t>(i)];
}

bool AclVarCountFits(const VnSNMPVarList& list, int expected)
{
    return list.Count() == expected;
}

namespace {

bool IsHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool IsHexText(std::string_view text, size_t length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), IsHexDigit);
}

std::optional<std::string> CheckMacText(std::string_view text)
{
    // The notations a MAC address is written in (02:64:02:0F:5D:09,
    // 02-64-02-0F-5D-09, 0264.020F.5D09, 0264020F5D09) all pass; what is in
    // none of them is judged as 12 plain digits.
    if (const std::optional<std::string> octets = TypedHexOctets(text); octets && octets->size() == 6)
        return std::nullopt;
    // Only the first 12 characters are checked for hex digits. For example, "0264020F5D0G" gives
    // the bad-character message, while ten valid hex digits that are not six octets give the
    // bad-length message.
    const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 12));
    if (!std::all_of(head.begin(), head.end(), IsHexDigit)) return std::string(kAclMacBadCharacter);
    if (text.size() != 12) return std::string(kAclMacBadLength);
    return std::nullopt;
}

int ReadIntOr(std::string_view text, int fallback)
{
    size_t i = 0;
    bool negative = false;
    // A lone sign with nothing after it is rejected by the next line, as is an empty text.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return fallback;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return fallback;
        value = value * 10 + (text[i] - '0');
        // Allowing INT_MAX+1 lets "-2147483648" reach INT_MIN. Any larger magnitude stops early,
        // before the long long could overflow.
        if (value > static_cast<long long>(INT_MAX) + 1) return fallback;
    }
    value = negative ? -value : value;
    if (value > INT_MAX || value < INT_MIN) return fallback;
    return static_cast<int>(value);
}

bool IsIntInRange(std::string_view text, int lo, int hi)
{
    // A text that is no number reads as -1, which no range of these dialogs holds.
    const int v = ReadIntOr(text, -1);
    return v >= lo && v <= hi;
}

bool HasRowWithKeys(const std::vector<std::pair<std::string, std::string>>& rows, std::string_view first,
                    std::string_view second)
{
    return std::any_of(rows.begin(), rows.end(),
                       [&](const auto& row) { return row.first == first && row.second == second; });
}

int CountTicked(const std::vector<bool>& ticks)
{
    return static_cast<int>(std::count(ticks.begin(), ticks.end(), true));
}

bool PriorityFieldsLeftOut(bool enablePriorityTicked, std::string_view comboText, bool rowSelected,
                           std::string_view rowEnablePriority)
{
    std::string_view meant;
    if (enablePriorityTicked)
        meant = comboText;
    else if (rowSelected && !rowEnablePriority.empty())
        meant = rowEnablePriority;
    // If the box is unticked and a row is selected with "enabled", the meant text is "enabled".
    // The function then returns false, so the priority fields are sent.
    if (meant == "disabled") return true;
    // With no row and no tick there is nothing to base a priority on, so the fields are left out
    // whatever the combo shows.
    return !rowSelected && !enablePriorityTicked;
}

const std::string& AclRuleInput::Text(int index) const
{
    // Returning a reference to a static empty string keeps the reference valid for out-of-range
    // indexes.
    static const std::string empty;
    return index >= 0 && static_cast<size_t>(index) < text.size() ? text[static_cast<size_t>(index)] : empty;
}

bool AclRuleInput::Ticked(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < ticked.size() && ticked[static_cast<size_t>(index)];
}

std::string AclRuleInput::SelectedCell(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < selectedRow.size() ? selectedRow[static_cast<size_t>(index)]
                                                                         : std::string();
}

AclRuleInput& AclRuleInput::Field(int index, std::string value, bool tick)
{
    // A negative index becomes a very large size_t here, so callers must pass index 0 or above.
    const size_t i = static_cast<size_t>(index);
    if (text.size() <= i) text.resize(i + 1);
    if (ticked.size() <= i) ticked.resize(i + 1, false);
    text[i] = std::move(value);
    ticked[i] = tick;
    return *this;
}
