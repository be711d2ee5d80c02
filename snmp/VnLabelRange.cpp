/*
 * Reads a value range out of a variable's label and says which type codes such a range constrains.
 * RangeInLabel tries each "[" and "(" against the next matching closer and hands the text between
 * them to RangeBetween. RangeBetween parses it with SkipBlanks and ReadNumber.
 */
#include "VnLabelRange.h"

#include "VnSNMPVarDef.h"

#include <cctype>
#include <limits>

namespace {

void SkipBlanks(std::string_view text, size_t& pos)
{
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

// A decimal number with an optional leading "-" at pos; advances pos past it.
std::optional<int64_t> ReadNumber(std::string_view text, size_t& pos)
{
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    const size_t start = pos;
    int64_t value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        const int digit = text[pos] - '0';
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
        ++pos;
    }
    if (pos == start) return std::nullopt;
    return negative ? -value : value;
}

// The range in text[open + 1, close) when it reads "a-b" exactly.
std::optional<VnLabelRange> RangeBetween(std::string_view text, size_t open, size_t close)
{
    // Whole-text match: "10-1000000" gives {10, 1000000}, and "-5 - 5" gives {-5, 5}. "1-10x"
    // fails, and so does "10-1" because low exceeds high.
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    size_t pos = 0;
    SkipBlanks(inner, pos);
    const std::optional<int64_t> low = ReadNumber(inner, pos);
    if (!low) return std::nullopt;
    SkipBlanks(inner, pos);
    if (pos >= inner.size() || inner[pos] != '-') return std::nullopt;
    ++pos;
    SkipBlanks(inner, pos);
    const std::optional<int64_t> high = ReadNumber(inner, pos);
    if (!high) return std::nullopt;
    SkipBlanks(inner, pos);
    if (pos != inner.size() || *low > *high) return std::nullopt;
    return VnLabelRange{*low, *high};
}

}  // namespace

std::optional<VnLabelRange> RangeInLabel(std::string_view label)
{
    std::optional<VnLabelRange> found;
    // Every opener is tried and a later valid range replaces an earlier one. In "[(1-2)]" the "["
    // part fails and the "(" part gives {1, 2}.
    for (size_t open = 0; open < label.size(); ++open) {
        const char opener = label[open];
        if (opener != '[' && opener != '(') continue;
        const char closer = opener == '[' ? ']' : ')';
        const size_t close = label.find(closer, open + 1);
        if (close == std::string_view::npos) continue;
        if (const std::optional<VnLabelRange> range = RangeBetween(label, open, close)) found = range;
    }
    return found;
}

bool LabelRangeApplies(uint32_t typeCode)
{
    switch (typeCode) {
    case VnType::Integer:
    case VnType::Counter:
    case VnType::Guage:
    case VnType::UInteger:
    case VnType::TimeTicks: return true;
    default: return false;
    }
}
