#pragma once
// Number reading shared by the codec, the option lists and the INI reader:
// lenient "leading number" reads that never fail, and strict whole-text reads.

#include <cstdint>
#include <string>
#include <string_view>

// The whole text is an optional sign followed by decimal digits and fits 32 bits.
bool ParseWholeInt32(std::string_view text, int32_t& value);

// The leading decimal number of the text (blanks, optional sign, digits; the
// rest is ignored; no digits give 0), saturated to the 64-bit range.
int64_t LeadingInt64(std::string_view text);

// The leading number in 32 bits: signed saturates at the range; unsigned
// saturates on overflow and takes a negative number modulo 2^32.
int32_t LeadingInt32(std::string_view text);
uint32_t LeadingUInt32(std::string_view text);

// Removes leading and trailing blanks and control characters.
std::string TrimBlanksAndControls(std::string_view text);
