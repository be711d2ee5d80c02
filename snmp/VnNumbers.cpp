#include "VnNumbers.h"

#include <limits>

// Bytes from the text are only ever read, never kept. The lenient readers never fail and saturate;
// the strict reader rejects anything but sign and digits.
bool ParseWholeInt32(std::string_view text, int32_t& value)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text or a lone sign is not a number.
    if (i == text.size()) return false;
    int64_t number = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
        // The bound is one above the int32 maximum so that "-2147483648" still parses. It also
        // stops accumulation long before int64 overflow.
        if (number > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) number = -number;
    // Rejects "+2147483648", which passed the magnitude check above.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(number);
    return true;
}

int64_t LeadingInt64(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so that the 64-bit minimum fits.
    int64_t number = 0;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    bool saturated = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (saturated) continue;
        // Tests whether number * 10 - digit would fall below the minimum. Once saturated, the
        // remaining digits are still skipped.
        if (number < (kMin + digit) / 10) {
            saturated = true;
            number = kMin;
            continue;
        }
        number = number * 10 - digit;
    }
    if (negative) return number;
    // "9223372036854775808" reaches exactly kMin without saturating, so it is returned as the
    // positive maximum.
    if (number == kMin) return std::numeric_limits<int64_t>::max();
    return -number;
}

int32_t LeadingInt32(std::string_view text)
{
    const int64_t v = LeadingInt64(text);
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

uint32_t LeadingUInt32(std::string_view text)
{
    // As the C library's unsigned conversion: saturates on overflow, and a
    // negative number that fits is taken modulo 2^32.
    const int64_t v = LeadingInt64(text);
    constexpr int64_t kMax = std::numeric_limits<uint32_t>::max();
    // Values in [-4294967295, 4294967295] pass, so "-1" gives 4294967295. Anything outside gives
    // the maximum, including an int64 that LeadingInt64 saturated.
    if (v > kMax || v < -kMax) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(static_cast<uint64_t>(v));
}

std::string TrimBlanksAndControls(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    // Bytes 0x80 and above count as text and are kept. A text of only blanks gives an empty
    // string.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; };
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}
