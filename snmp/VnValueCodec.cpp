#include "VnValueCodec.h"

#include "VnCatalogue.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnNumbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

namespace {

// ---- small helpers ------------------------------------------------------------

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;  // anything else counts as the digit 0
}

// Dotted text of sub-identifiers; a table walk turns every returned OID into
// text, so this writes into one buffer instead of joining temporaries.
std::string JoinSubids(const std::vector<uint32_t>& subids, size_t from = 0)
{
    std::string text;
    if (from >= subids.size()) return text;
    // Sized for the worst case of ten digits and a dot per sub-identifier, then cut back to what
    // was written; a start at or past the end gives the empty text.
    text.resize((subids.size() - from) * 11);
    char* out = text.data();
    char* const end = text.data() + text.size();
    for (size_t i = from; i < subids.size(); ++i) {
        if (i > from) *out++ = '.';
        out = std::to_chars(out, end, subids[i]).ptr;
    }
    text.resize(static_cast<size_t>(out - text.data()));
    return text;
}

void AppendSubid(std::string& text, uint32_t subid)
{
    // The first sub-identifier gets no dot, so appending 1 and then 2 to an empty text gives 1.2.
    if (!text.empty()) text += '.';
    text += std::to_string(subid);
}

void AppendOctetSubids(std::string& text, std::string_view octets)
{
    // Each octet becomes one sub-identifier from 0 to 255.
    for (unsigned char c : octets) AppendSubid(text, c);
}

template <typename T>
std::string HostBytes(T value)
{
    // The value's bytes in host order, as they lie in memory; FromHostBytes reads them back.
    std::string bytes(sizeof(T), '\0');
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// Reads a T from the front of `bytes`; missing octets read as zero.
template <typename T>
T FromHostBytes(std::string_view bytes)
{
    std::array<char, sizeof(T)> buffer{};
    // At most sizeof(T) octets go into a zeroed buffer, so two octets read as a uint32_t keep
    // their place and the other two count as zero.
    std::memcpy(buffer.data(), bytes.data(), std::min(bytes.size(), sizeof(T)));
    T value;
    std::memcpy(&value, buffer.data(), sizeof(T));
    return value;
}

std::string BigEndian16(uint16_t value)
{
    return std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

uint16_t FromBigEndian16(std::string_view bytes)
{
    // Needs two octets; SliceToText checks the slice against its width of 2 before calling this.
    return static_cast<uint16_t>((static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]));
}

uint64_t DoubleBits(double value)
{
    // The double's bits unchanged, so index keys carry a double exactly.
    return std::bit_cast<uint64_t>(value);
}
double BitsDouble(uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

// Whole-number part of a text starting at `pos`: digits only, kept in 32 bits.
uint32_t DigitsAt(std::string_view text, size_t pos)
{
    uint64_t value = 0;
    // Stops at the first non-digit; a run past the 32-bit maximum stays there, so 99999999999
    // gives 4294967295.
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        if (value > std::numeric_limits<uint32_t>::max()) value = std::numeric_limits<uint32_t>::max();
    }
    return static_cast<uint32_t>(value);
}

// The number that ends right before `end` (blanks in between are skipped).
uint32_t NumberBefore(std::string_view text, size_t end)
{
    // Walks back over blanks and then over digits: in "12 days" with end at the d the result is
    // 12, and with no digits before end it is 0.
    size_t stop = end;
    while (stop > 0 && (text[stop - 1] == ' ' || text[stop - 1] == '\t')) --stop;
    size_t start = stop;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    return DigitsAt(text.substr(0, stop), start);
}

// ---- calendar (days since 1899-12-30, the date-time double's origin) ----------

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Counts days from the Unix epoch day, which gives 0, to a proleptic Gregorian date; the year
    // is taken to start in March, so the leap day falls last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d)
{
    // Inverse of DaysFromCivil: a day count from the epoch back to year, month and day, with
    // January and February moved back into their calendar year.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// A negative epoch-day count: subtracting it gives days from the date-time double's origin, and
// adding it turns such days back into epoch days.
const int64_t kDateTimeOrigin = DaysFromCivil(1899, 12, 30);

bool ValidDate(int64_t y, unsigned m, unsigned d)
{
    // Years 1 to 9999 only; February has 29 days in years divisible by 4 but not by 100, or
    // divisible by 400.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + ((m == 2 && leap) ? 1u : 0u);
}

// ---- slice widths ----------------------------------------------------------------

constexpr int kRestOfValue = -1;
constexpr int kUnknownType = -2;

// Octets per slice of each VnType code: 4 for booleans, 32-bit numbers and IPv4 addresses, 8 for
// Counter64 and both doubles, 6 for a MAC, 11 for a DateTime, 16 for IPv6, 1 or 2 for the
// slice-only types, and 0 for Null; strings, Opaque and OIDs take the rest of the value.
int SliceWidth(uint32_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 64:
    case 69:
    case 65:
    case 66:
    case 71:
    case 67: return 4;
    case 3:
    case 4:
    case 68:
    case 6:
    case 76: return kRestOfValue;
    case 5: return 0;
    case 70:
    case 72:
    case 75: return 8;
    case 73: return 6;
    case 74: return 11;
    case 77: return 16;
    case 193:
    case 194:
    case 195: return 1;
    case 196:
    case 197:
    case 198: return 2;
    default: return kUnknownType;
    }
}

std::string TextOfOctetDouble(uint32_t type, std::string_view octets)
{
    // Up to 8 octets read as a host-order double, zero-filled when shorter, and shown as a number
    // for Double or as a date-time otherwise.
    const double value = FromHostBytes<double>(octets);
    return type == VnType::Double ? RealToText(value) : DateTime75ToText(value);
}

}  // namespace

// ---- text forms --------------------------------------------------------------------

std::string OctetsToHex(std::string_view octets)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(octets.size() * 2);
    // Two upper-case digits per octet with no separator, so octets 0x0A and 0xFF give 0AFF.
    for (unsigned char c : octets) {
        text += kDigits[c >> 4];
        text += kDigits[c & 0x0F];
    }
    return text;
}

std::string HexToOctets(std::string_view text)
{
    // Blanks and tabs are dropped first, so "0A FF" and "0AFF" give the same two octets.
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t') digits += c;
    }
    std::string octets;
    octets.reserve(digits.size() / 2 + 1);
    size_t i = 0;
    // An odd digit count makes the first digit an octet of its own: ABC gives 0x0A and 0xBC.
    if (digits.size() % 2 == 1) {
        octets += static_cast<char>(HexDigitValue(digits[0]));
        i = 1;
    }
    for (; i + 1 < digits.size(); i += 2)
        octets += static_cast<char>(HexDigitValue(digits[i]) * 16 + HexDigitValue(digits[i + 1]));
    return octets;
}

std::string TicksToText(uint32_t t)
{
    // Ticks are hundredths of a second: 8640123 is 1 day plus 123 hundredths and prints as 1 day
    // 0:00:01.23, while 17280000 prints as 2 days, 0:00:00.00.
    const unsigned long days = t / 8640000UL;
    const unsigned long rest = t % 8640000UL;
    const unsigned long h = rest / 360000UL;
    const unsigned long m = rest / 6000UL % 60;
    const unsigned long s = rest / 100UL % 60;
    const unsigned long c = rest % 100UL;
    char buffer[64];
    if (days == 0)
        std::snprintf(buffer, sizeof buffer, "%lu:%02lu:%02lu.%02lu", h, m, s, c);
    else if (days == 1)
        std::snprintf(buffer, sizeof buffer, "1 day %lu:%02lu:%02lu.%02lu", h, m, s, c);
    else
        std::snprintf(buffer, sizeof buffer, "%lu days, %lu:%02lu:%02lu.%02lu", days, h, m, s, c);
    return buffer;
}

uint32_t TextToTicks(std::string_view text)
{
    uint64_t days = 0;
    std::string_view rest = text;
    // "days" is looked for before "day" so the plural's s is not left in the rest; the number just
    // before the word becomes the day count.
    size_t dayPos = text.find("days");
    size_t dayLen = 4;
    if (dayPos == std::string_view::npos) {
        dayPos = text.find("day");
        dayLen = 3;
    }
    if (dayPos != std::string_view::npos) {
        days = NumberBefore(text, dayPos);
        rest = text.substr(dayPos + dayLen);
    }
    const size_t comma = rest.find(',');
    // Drops everything through the comma of the plural form, leaving h:mm:ss.cc.
    if (comma != std::string_view::npos) rest = rest.substr(comma + 1);

    uint64_t hours = 0, minutes = 0, seconds = 0, hundredths = 0;
    // Hours need one colon and minutes a second one; without a dot the digits after the second
    // colon are whole seconds, so 1 day 0:00:01.23 reads back as 8640123.
    const size_t c1 = rest.find(':');
    if (c1 != std::string_view::npos) {
        hours = NumberBefore(rest, c1);
        const size_t c2 = rest.find(':', c1 + 1);
        if (c2 != std::string_view::npos) {
            minutes = NumberBefore(rest, c2);
            const size_t dot = rest.find('.', c2 + 1);
            if (dot != std::string_view::npos) {
                seconds = NumberBefore(rest, dot);
                hundredths = DigitsAt(rest, dot + 1);
            } else {
                seconds = DigitsAt(rest, c2 + 1);
            }
        }
    }
    // Summed in 64 bits and capped at the 32-bit maximum, so a day count too large for TimeTicks
    // gives the largest tick value.
    const uint64_t total = days * 8640000ULL + hours * 360000ULL + minutes * 6000ULL + seconds * 100ULL + hundredths;
    return static_cast<uint32_t>(std::min<uint64_t>(total, std::numeric_limits<uint32_t>::max()));
}

std::string Counter64ToText(uint64_t value)
{
    return std::to_string(value);
}

uint64_t TextToCounter64(std::string_view text)
{
    // The double gives sign and range first: negative, zero and unparsable texts give 0, and
    // values at or above 2^64 give the maximum.
    const double value = std::round(TextToReal(text));
    if (!(value > 0)) return 0;
    if (value >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
    // Exact for whole numbers below 2^53; above, the decimal digits decide.
    if (value < 9007199254740992.0) return static_cast<uint64_t>(value);
    // Above 2^53 a double cannot hold every whole number, so the digits are read again as an
    // integer, after trimming the plus sign that from_chars does not take; digits followed by e
    // keep the rounded double.
    uint64_t exact = 0;
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '+')) trimmed.remove_prefix(1);
    const auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), exact);
    if (ec == std::errc() && (end == trimmed.data() + trimmed.size() || *end != 'e')) return exact;
    return static_cast<uint64_t>(value);
}

std::string RealToText(double value)
{
    char buffer[64];
    // At most 15 significant digits, switching to exponent form for large or small magnitudes: 0.1
    // gives 0.1 and 1e20 gives 1e+20.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

double TextToReal(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // from_chars takes no leading plus sign, so it is dropped after the blanks; text after the
    // number is ignored.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range and unparsable texts both give 0.
    if (result.ec == std::errc::result_out_of_range) return 0;
    return result.ec == std::errc() ? value : 0;
}

std::string DateTime75ToText(double value)
{
    // Beyond the calendar (years 1 to 9999) there is no date to show: the
    // number itself is shown instead.
    if (!std::isfinite(value) || value < -693593.0 || value > 2958465.99999) return RealToText(value);
    const double whole = std::trunc(value);
    int64_t day = static_cast<int64_t>(whole);
    // The time of day comes from the fraction's magnitude, so the times of negative days also
    // count forward from midnight; rounding up to a whole day's milliseconds moves one day away
    // from zero.
    int64_t ms = std::llround(std::fabs(value - whole) * 86400000.0);
    if (ms >= 86400000) {
        ms -= 86400000;
        day += value < 0 ? -1 : 1;
    }
    int64_t year = 0;
    unsigned month = 0, dayOfMonth = 0;
    // Adding the origin turns the day count into the epoch days CivilFromDays takes.
    CivilFromDays(kDateTimeOrigin + day, year, month, dayOfMonth);
    const int64_t secondsOfDay = ms / 1000;
    const int hour = static_cast<int>(secondsOfDay / 3600);
    const int minute = static_cast<int>(secondsOfDay / 60 % 60);
    const int second = static_cast<int>(secondsOfDay % 60);
    // 12-hour clock: hour 0 prints as 12 am, 12 as 12 pm and 13 as 1 pm.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld/%02u/%02u %02d:%02d:%02d %s", static_cast<long long>(year), month,
                  dayOfMonth, hour12, minute, second, hour < 12 ? "am" : "pm");
    return buffer;
}

double TextToDateTime75(std::string_view text)
{
    // Accepts "yyyy/mm/dd[ hh:nn[:ss]][ am|pm]" ("-" also separates the date);
    // a text that holds no valid date gives the origin, 0.
    std::array<uint32_t, 6> fields{};
    size_t count = 0;
    size_t pos = 0;
    // Collects up to six digit runs; every non-digit separates them, so slash, dash, blank and
    // colon act alike.
    while (pos < text.size() && count < fields.size()) {
        if (text[pos] >= '0' && text[pos] <= '9') {
            fields[count++] = DigitsAt(text, pos);
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        } else {
            ++pos;
        }
    }
    // Fewer than three numbers, or a day that does not exist in that month, gives 0.
    if (count < 3 || !ValidDate(fields[0], fields[1], fields[2])) return 0;
    uint32_t hour = fields[3];
    const uint32_t minute = fields[4], second = fields[5];
    // am or pm may appear anywhere in the text; 12 am becomes hour 0, 12 pm stays 12 and 2 pm
    // becomes 14.
    const bool pm = text.find("pm") != std::string_view::npos || text.find("PM") != std::string_view::npos;
    const bool am = text.find("am") != std::string_view::npos || text.find("AM") != std::string_view::npos;
    if ((am || pm) && hour == 12) hour = 0;
    if (pm) hour += 12;
    // Checked after the pm shift, so 13 pm becomes 25 and gives 0.
    if (hour > 23 || minute > 59 || second > 59) return 0;
    const double day = static_cast<double>(DaysFromCivil(fields[0], fields[1], fields[2]) - kDateTimeOrigin);
    const double fraction = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the origin the time is subtracted, matching the magnitude DateTime75ToText takes the
    // time from.
    return day >= 0 ? day + fraction : day - fraction;
}

std::string OidToText(const std::vector<uint32_t>& subids)
{
    return JoinSubids(subids);
}

std::vector<uint32_t> ParseSubids(std::string_view text)
{
    std::vector<uint32_t> subids;
    // Room for one sub-identifier per dot plus one.
    subids.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1);
    size_t pos = 0;
    // A leading dot is skipped, and each part is read as digits from its start: 1..2 gives 1, 0
    // and 2, 1.x gives 1 and 0, a trailing dot adds nothing, and an empty text gives nothing.
    if (!text.empty() && text.front() == '.') pos = 1;
    while (pos < text.size()) {
        const size_t dot = text.find('.', pos);
        const size_t end = dot == std::string_view::npos ? text.size() : dot;
        subids.push_back(DigitsAt(text.substr(0, end), pos));
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    return subids;
}

std::vector<uint32_t> TextToOid(std::string_view text)
{
    return ParseSubids(text);
}

std::string IpToText(std::string_view octets)
{
    // Missing octets print as 0, so a two-octet value ends in .0.0.
    const auto octet = [&](size_t i) { return i < octets.size() ? static_cast<unsigned char>(octets[i]) : 0; };
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u", octet(0), octet(1), octet(2), octet(3));
    return buffer;
}

std::string TextToIp(std::string_view text)
{
    // A dotted quad of decimal numbers 0..255; anything else is no address
    // and gives 0.0.0.0.
    std::string octets;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.') return std::string(4, '\0');
            ++pos;
        }
        const size_t start = pos;
        unsigned value = 0;
        // Each part takes one to three digits; 256, an empty part, a fourth digit or anything
        // after the fourth part gives 0.0.0.0.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 3)
            value = value * 10 + static_cast<unsigned>(text[pos++] - '0');
        if (pos == start || value > 255) return std::string(4, '\0');
        octets += static_cast<char>(value);
    }
    if (pos != text.size()) return std::string(4, '\0');
    return octets;
}

// ---- received values and SET values --------------------------------------------

std::string ValueToText(uint32_t type, const VnOptionList* options, const VnValue& v)
{
    using S = VnValue::Syntax;
    const bool octets = v.IsOctets();
    std::string text;
    // A value whose syntax does not fit the descriptor type gives that type's default text, such
    // as false, 0 or empty, and only an unknown type code raises.
    switch (type) {
    // Any nonzero INTEGER is true.
    case VnType::Boolean: text = (v.GetSyntax() == S::Integer && v.AsInt32() != 0) ? "true" : "false"; break;
    case VnType::Integer: text = std::to_string(v.GetSyntax() == S::Integer ? v.AsInt32() : 0); break;
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::Opaque:
    case VnType::MacAddress:
    case VnType::Ipv6Address:
        // Hex forms: an empty or missing value is the empty text, not "(NULL)".
        text = octets ? OctetsToHex(v.Bytes()) : std::string();
        // Labels are mapped here because this branch returns before the null handling below.
        return options ? options->ValueToLabel(text) : text;
    case VnType::Null: text = kNullText; break;
    case VnType::ObjectId: text = v.GetSyntax() == S::ObjectId ? OidToText(v.Oid()) : std::string(); break;
    case VnType::IpAddress:
    case VnType::NsapAddr: text = v.GetSyntax() == S::IpAddress ? IpToText(v.Bytes()) : std::string(); break;
    case VnType::Counter:
    case VnType::Guage:
    // Counter32, Gauge32 and TimeTicks syntaxes all satisfy each of the three unsigned descriptor
    // types.
    case VnType::UInteger: text = std::to_string(v.IsUnsigned32() ? v.AsUInt32() : 0u); break;
    case VnType::TimeTicks: text = v.IsUnsigned32() ? TicksToText(v.AsUInt32()) : std::string(); break;
    case VnType::Counter64: text = v.GetSyntax() == S::Counter64 ? Counter64ToText(v.AsUInt64()) : std::string(); break;
    case VnType::Double:
    case VnType::BcDateTime:
        // Double and BcDateTime values travel as octets holding a host-order double.
        text = octets && !v.Bytes().empty() ? TextOfOctetDouble(type, v.Bytes()) : std::string();
        break;
    case VnType::DateTime:
        text = octets && !v.Bytes().empty() ? VnDateTime::FromOctets(v.Bytes()).Text() : std::string();
        break;
    case VnType::DisplayStr: text = octets ? v.Bytes() : std::string(); break;
    default: RaiseEngineError(VnErrBadSyntax);
    }
    // A value that carries nothing (NULL, the SNMPv2 exceptions, an empty
    // octet string) shows as "(NULL)", or as the empty text for a DisplayString.
    if (v.IsNullOrException() || (octets && v.Bytes().empty()))
        text = type == VnType::DisplayStr ? std::string() : std::string(kNullText);
    // Labels are looked up on the final text, kNullText included.
    return options ? options->ValueToLabel(text) : text;
}

VnValue TextToValue(uint32_t type, const VnOptionList* options, const std::string& valueText)
{
    // Labels become value texts first, so the kNullText test below sees the mapped text.
    const std::string text = options ? options->LabelToValue(valueText) : valueText;
    // Slice-only and unknown type codes cannot be sent as a varbind.
    if (type >= VnType::SliceBool8 || SliceWidth(type) == kUnknownType) RaiseEngineError(VnErrBadSyntax);
    // kNullText sends a NULL whatever the descriptor type.
    if (text == kNullText) return VnValue::Null();
    switch (type) {
    case VnType::Boolean: return VnValue::Integer(text == "true" ? 1 : 0);
    case VnType::Integer: return VnValue::Integer(LeadingInt32(text));
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::Opaque:
    case VnType::MacAddress:
    case VnType::Ipv6Address: return VnValue::Octets(HexToOctets(text));
    case VnType::Null: return VnValue::Null();
    case VnType::ObjectId: return VnValue::ObjectId(TextToOid(text));
    case VnType::IpAddress:
    case VnType::NsapAddr: {
        const std::string ip = TextToIp(text);
        // TextToIp returns four octets in every case, so these four indexes are in range.
        return VnValue::IpAddress(static_cast<uint8_t>(ip[0]), static_cast<uint8_t>(ip[1]), static_cast<uint8_t>(ip[2]),
                                  static_cast<uint8_t>(ip[3]));
    }
    case VnType::Counter:
    case VnType::Guage:
    // All three unsigned types are sent with the Gauge32 syntax.
    case VnType::UInteger: return VnValue::Unsigned(VnValue::Syntax::Gauge32, LeadingUInt32(text));
    case VnType::TimeTicks: return VnValue::Unsigned(VnValue::Syntax::TimeTicks, TextToTicks(text));
    case VnType::Counter64: return VnValue::Counter64(TextToCounter64(text));
    // The host-order bytes of the double, the form ValueToText reads back.
    case VnType::Double: return VnValue::Octets(HostBytes(TextToReal(text)));
    case VnType::DateTime: return VnValue::Octets(VnDateTime(text).Octets());
    case VnType::BcDateTime: return VnValue::Octets(HostBytes(TextToDateTime75(text)));
    case VnType::DisplayStr: return VnValue::Octets(text);
    default: RaiseEngineError(VnErrBadSyntax);
    }
}

// Entry forms of the codec that pass the entry's type and option list along.
void StoreResponseValue(VnSNMPVar& entry, const VnValue& value)
{
    entry.value = ValueToText(entry.type, entry.options, value);
}

VnValue PutSetValue(const VnSNMPVar& entry)
{
    return TextToValue(entry.type, entry.options, entry.value);
}

// ---- index keys --------------------------------------------------------------------

std::string EncodeIndexKey(uint32_t type, const VnOptionList* options, const std::string& valueText, bool implied)
{
    const std::string text = options ? options->LabelToValue(valueText) : valueText;
    std::string out;
    switch (type) {
    case VnType::Boolean: AppendSubid(out, text == "true" ? 1 : 0); break;
    // A negative INTEGER becomes its two's-complement sub-identifier: -1 gives 4294967295, which
    // DecodeIndexKey reads back as -1.
    case VnType::Integer: AppendSubid(out, static_cast<uint32_t>(LeadingInt32(text))); break;
    case VnType::Counter:
    case VnType::Guage:
    case VnType::UInteger: AppendSubid(out, LeadingUInt32(text)); break;
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::Opaque:
    case VnType::DisplayStr: {
        // Strings get a length sub-identifier unless implied: DisplayStr ab gives 2.97.98, or
        // 97.98 when implied; the other string types take their text as hex.
        const std::string octets = type == VnType::DisplayStr ? text : HexToOctets(text);
        if (!implied) AppendSubid(out, static_cast<uint32_t>(octets.size()));
        AppendOctetSubids(out, octets);
        break;
    }
    // A Null key adds no sub-identifiers.
    case VnType::Null: break;
    case VnType::ObjectId: {
        const std::vector<uint32_t> oid = TextToOid(text);
        if (!implied) AppendSubid(out, static_cast<uint32_t>(oid.size()));
        for (uint32_t subid : oid) AppendSubid(out, subid);
        break;
    }
    case VnType::IpAddress:
    case VnType::NsapAddr: AppendOctetSubids(out, TextToIp(text)); break;
    case VnType::TimeTicks: AppendSubid(out, TextToTicks(text)); break;
    // Two sub-identifiers, high word first.
    case VnType::Counter64: {
        const uint64_t value = TextToCounter64(text);
        AppendSubid(out, static_cast<uint32_t>(value >> 32));
        AppendSubid(out, static_cast<uint32_t>(value));
        break;
    }
    case VnType::Double:
    case VnType::BcDateTime: {
        // The double's bits as two sub-identifiers, low word first, the reverse of Counter64's
        // order.
        const uint64_t bits = DoubleBits(type == VnType::Double ? TextToReal(text) : TextToDateTime75(text));
        AppendSubid(out, static_cast<uint32_t>(bits));
        AppendSubid(out, static_cast<uint32_t>(bits >> 32));
        break;
    }
    case VnType::MacAddress: {
        // A MAC address of fewer than 6 octets has no index form.
        const std::string octets = HexToOctets(text);
        if (octets.size() >= 6) AppendOctetSubids(out, std::string_view(octets).substr(0, 6));
        break;
    }
    case VnType::DateTime: AppendOctetSubids(out, VnDateTime(text).Octets()); break;
    case VnType::Ipv6Address: {
        const std::string octets = HexToOctets(text);
        // An implied IPv6 key takes all its octets; otherwise fewer than 16 octets give nothing
        // and more are cut to 16.
        if (implied)
            AppendOctetSubids(out, octets);
        else if (octets.size() >= 16)
            AppendOctetSubids(out, std::string_view(octets).substr(0, 16));
        break;
    }
    default: RaiseEngineError(VnErrBadSyntax);
    }
    // No leading dot; a Null key or a short MAC or IPv6 key gives the empty text.
    return out;
}

std::string DecodeIndexKey(uint32_t type, const VnOptionList* options, bool implied, std::string_view instance,
                           std::string& valueText)
{
    const std::vector<uint32_t> subids = ParseSubids(instance);
    size_t next = 0;
    // Sub-identifiers missing from a truncated instance read as 0.
    const auto take = [&]() -> uint32_t { return next < subids.size() ? subids[next++] : 0; };
    const auto takeOctets = [&](size_t n) {
        std::string octets;
        // Each sub-identifier gives its low byte as one octet; a short instance gives fewer
        // octets.
        for (size_t i = 0; i < n && next < subids.size(); ++i) octets += static_cast<char>(subids[next++] & 0xFF);
        return octets;
    };
    const auto remaining = [&]() { return subids.size() - std::min(next, subids.size()); };
    const auto takeFixedOctets = [&](size_t n) {
        std::string octets = takeOctets(n);
        // Padded with zero octets, so a truncated IPv4 key still prints four parts.
        octets.resize(n, '\0');
        return octets;
    };

    std::string text;
    switch (type) {
    case VnType::Boolean: text = take() != 0 ? "true" : "false"; break;
    // Read back as signed, mirroring EncodeIndexKey's cast.
    case VnType::Integer: text = std::to_string(static_cast<int32_t>(take())); break;
    case VnType::Counter:
    case VnType::Guage:
    case VnType::UInteger: text = std::to_string(take()); break;
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::Opaque:
    case VnType::DisplayStr: {
        // An implied key takes every remaining sub-identifier; otherwise the first one gives the
        // length.
        const size_t length = implied ? remaining() : take();
        const std::string octets = takeOctets(length);
        text = type == VnType::DisplayStr ? octets : OctetsToHex(octets);
        break;
    }
    case VnType::Null: text = kNullText; break;
    case VnType::ObjectId: {
        const size_t length = implied ? remaining() : take();
        std::vector<uint32_t> oid;
        for (size_t i = 0; i < length && next < subids.size(); ++i) oid.push_back(subids[next++]);
        text = OidToText(oid);
        break;
    }
    case VnType::IpAddress:
    case VnType::NsapAddr: text = IpToText(takeFixedOctets(4)); break;
    case VnType::TimeTicks: text = TicksToText(take()); break;
    case VnType::Counter64: {
        const uint64_t high = take();
        const uint64_t low = take();
        // High word first, as EncodeIndexKey wrote it.
        text = Counter64ToText(high << 32 | low);
        break;
    }
    case VnType::Double:
    case VnType::BcDateTime: {
        const uint64_t low = take();
        const uint64_t high = take();
        const double value = BitsDouble(high << 32 | low);
        text = type == VnType::Double ? RealToText(value) : DateTime75ToText(value);
        break;
    }
    // Up to six octets, with no padding.
    case VnType::MacAddress: text = OctetsToHex(takeOctets(6)); break;
    case VnType::DateTime: text = VnDateTime::FromOctets(takeFixedOctets(11)).Text(); break;
    case VnType::Ipv6Address: text = OctetsToHex(takeOctets(implied ? remaining() : 16)); break;
    default: RaiseEngineError(VnErrBadSyntax);
    }
    valueText = options ? options->ValueToLabel(text) : text;
    // A start past the end gives the empty text, so the last key leaves nothing over.
    return JoinSubids(subids, std::min(next, subids.size()));
}

std::string EncodeIndexKey(const VnSNMPVar& entry, bool implied)
{
    return EncodeIndexKey(entry.type, entry.options, entry.value, implied);
}

std::string DecodeIndexKey(VnSNMPVar& entry, bool implied, std::string_view instance)
{
    return DecodeIndexKey(entry.type, entry.options, implied, instance, entry.value);
}

// ---- slices --------------------------------------------------------------------------

std::string ExtractSlice(uint32_t sliceType, const std::string& octets, size_t offset)
{
    // An empty value gives an empty slice at any offset; otherwise an offset past the end, or a
    // fixed width that does not fit, raises: of 8 octets, a 4-octet slice fits at offset 4 but
    // raises at offset 5.
    const int width = SliceWidth(sliceType);
    if (width == kUnknownType) RaiseEngineError(VnErrBadSyntax);
    if (octets.empty()) return {};
    if (offset > octets.size()) RaiseEngineError(VnErrPartialOutOfRange);
    if (width == kRestOfValue) return octets.substr(offset);
    if (static_cast<size_t>(width) > octets.size() - offset) RaiseEngineError(VnErrPartialOutOfRange);
    return octets.substr(offset, static_cast<size_t>(width));
}

std::string SliceToText(uint32_t sliceType, const std::string& slice)
{
    const int width = SliceWidth(sliceType);
    if (width == kUnknownType) RaiseEngineError(VnErrBadSyntax);
    // An empty slice prints as kNullText, or as the empty text for DisplayStr (76).
    if (slice.empty()) return sliceType == VnType::DisplayStr ? std::string() : std::string(kNullText);
    // A slice shorter than its width raises; a longer one is read from its front.
    if (width > 0 && slice.size() < static_cast<size_t>(width)) RaiseEngineError(VnErrBadPartialValue);

    switch (sliceType) {
    // The 32-bit types are read in host order, while the 16-bit slice types 196 to 198 are read
    // big-endian.
    case 1: return FromHostBytes<int32_t>(slice) != 0 ? "true" : "false";
    case 2: return std::to_string(FromHostBytes<int32_t>(slice));
    case 3:
    case 4:
    case 68:
    case 73:
    // Rest-of-value types print the whole slice; MAC and IPv6 print only their fixed width.
    case 77: return OctetsToHex(width > 0 ? slice.substr(0, static_cast<size_t>(width)) : slice);
    case 5: return kNullText;
    case 6: {
        // A sequence of 32-bit words; a trailing part word is no sub-identifier.
        if (slice.size() % 4 != 0) RaiseEngineError(VnErrBadPartialValue);
        std::vector<uint32_t> oid;
        for (size_t i = 0; i < slice.size(); i += 4)
            oid.push_back(FromHostBytes<uint32_t>(std::string_view(slice).substr(i, 4)));
        return OidToText(oid);
    }
    case 64:
    case 69: return IpToText(slice);
    case 65:
    case 66:
    case 71: return std::to_string(FromHostBytes<uint32_t>(slice));
    case 67: return TicksToText(FromHostBytes<uint32_t>(slice));
    case 70: {
        const uint64_t low = FromHostBytes<uint32_t>(slice);
        // Counter64 slices hold the low word first.
        const uint64_t high = FromHostBytes<uint32_t>(std::string_view(slice).substr(4));
        return Counter64ToText(high << 32 | low);
    }
    case 72:
    case 75: return TextOfOctetDouble(sliceType, slice);
    case 74: return VnDateTime::FromOctets(slice).Text();
    case 76: return slice;
    case 193: return slice[0] != 0 ? "true" : "false";
    // The octet as a signed byte: 0xFF prints as -1.
    case 194: return std::to_string(static_cast<int>(static_cast<int8_t>(slice[0])));
    case 195: return std::to_string(static_cast<unsigned>(static_cast<uint8_t>(slice[0])));
    case 196: return FromBigEndian16(slice) != 0 ? "true" : "false";
    case 197:
    case 198: return std::to_string(FromBigEndian16(slice));
    default: RaiseEngineError(VnErrBadSyntax);
    }
}

std::string TextToSlice(uint32_t sliceType, const std::string& text)
{
    if (SliceWidth(sliceType) == kUnknownType) RaiseEngineError(VnErrBadSyntax);
    // kNullText gives an empty slice, which SliceToText prints as kNullText again.
    if (text == kNullText) return {};
    switch (sliceType) {
    case 1: return HostBytes<int32_t>(text == "true" ? 1 : 0);
    case 2: return HostBytes<int32_t>(LeadingInt32(text));
    case 3:
    case 4:
    case 68:
    case 73:
    case 77: return HexToOctets(text);
    case 5: return {};
    case 6: {
        std::string octets;
        // Each sub-identifier becomes four host-order octets, the words SliceToText reads.
        for (uint32_t subid : TextToOid(text)) octets += HostBytes(subid);
        return octets;
    }
    case 64:
    case 69: return TextToIp(text);
    case 65:
    case 66:
    case 71: return HostBytes<uint32_t>(LeadingUInt32(text));
    case 67: return HostBytes<uint32_t>(TextToTicks(text));
    case 70: {
        const uint64_t value = TextToCounter64(text);
        // Low word first, matching SliceToText.
        return HostBytes(static_cast<uint32_t>(value)) + HostBytes(static_cast<uint32_t>(value >> 32));
    }
    case 72: return HostBytes(TextToReal(text));
    case 74: return VnDateTime(text).Octets();
    case 75: return HostBytes(TextToDateTime75(text));
    case 76: return text;
    case 193: return std::string(1, text == "true" ? '\1' : '\0');
    // Only the low octet is kept: 300 becomes 44.
    case 194: return std::string(1, static_cast<char>(LeadingInt32(text)));
    case 195: return std::string(1, static_cast<char>(LeadingUInt32(text)));
    case 196: return BigEndian16(text == "true" ? 1 : 0);
    case 197:
    // Cut to 16 bits: 70000 becomes 4464.
    case 198: return BigEndian16(static_cast<uint16_t>(LeadingUInt32(text)));
    default: RaiseEngineError(VnErrBadSyntax);
    }
}

// ---- VnDateTime ------------------------------------------------------------------------

VnDateTime::VnDateTime()
{
    // The date and time fields come from the current local time through POSIX localtime_r.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = static_cast<uint16_t>(local.tm_year + 1900);
    month = static_cast<uint8_t>(local.tm_mon + 1);
    day = static_cast<uint8_t>(local.tm_mday);
    hour = static_cast<uint8_t>(local.tm_hour);
    minutes = static_cast<uint8_t>(local.tm_min);
    seconds = static_cast<uint8_t>(local.tm_sec);
}

VnDateTime::VnDateTime(const std::string& text)
{
    // Tries the form with a + offset, then with a - offset, then without any; in the last case the
    // fields that matched are kept, the others and the offset stay 0, and direction is +.
    int f[9] = {};
    if (std::sscanf(text.c_str(), "%d-%d-%d,%d:%d:%d.%d,+%d:%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                    &f[8]) == 9) {
        direction = '+';
    } else {
        int g[9] = {};
        if (std::sscanf(text.c_str(), "%d-%d-%d,%d:%d:%d.%d,-%d:%d", &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6],
                        &g[7], &g[8]) == 9) {
            std::memcpy(f, g, sizeof f);
            direction = '-';
        } else {
            int h[7] = {};
            std::sscanf(text.c_str(), "%d-%d-%d,%d:%d:%d.%d", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6]);
            std::memset(f, 0, sizeof f);
            std::memcpy(f, h, sizeof h);
            direction = '+';
        }
    }
    year = static_cast<uint16_t>(f[0]);
    month = static_cast<uint8_t>(f[1]);
    day = static_cast<uint8_t>(f[2]);
    hour = static_cast<uint8_t>(f[3]);
    minutes = static_cast<uint8_t>(f[4]);
    seconds = static_cast<uint8_t>(f[5]);
    deciSeconds = static_cast<uint8_t>(f[6]);
    utcHours = static_cast<uint8_t>(f[7]);
    utcMinutes = static_cast<uint8_t>(f[8]);
}

VnDateTime VnDateTime::FromOctets(std::string_view octets)
{
    std::array<unsigned char, 11> b{};
    std::memcpy(b.data(), octets.data(), std::min(octets.size(), b.size()));
    VnDateTime value{Raw{}};
    // Layout: a two-octet big-endian year, then month, day, hour, minutes, seconds and
    // deciseconds, the direction character, and the offset hours and minutes; missing octets read
    // as 0.
    value.year = static_cast<uint16_t>(b[0] << 8 | b[1]);
    value.month = b[2];
    value.day = b[3];
    value.hour = b[4];
    value.minutes = b[5];
    value.seconds = b[6];
    value.deciSeconds = b[7];
    value.direction = static_cast<char>(b[8]);
    value.utcHours = b[9];
    value.utcMinutes = b[10];
    return value;
}

std::string VnDateTime::Text() const
{
    char buffer[96];
    // The offset prints only when nonzero and the direction is + or -; fields are not zero-padded,
    // in the form the text constructor reads.
    if ((utcHours != 0 || utcMinutes != 0) && (direction == '+' || direction == '-'))
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d,%c%d:%d", year, month, day, hour, minutes, seconds,
                      deciSeconds, direction, utcHours, utcMinutes);
    else
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d", year, month, day, hour, minutes, seconds,
                      deciSeconds);
    return buffer;
}

std::string VnDateTime::Octets() const
{
    // Eleven octets in the layout FromOctets reads.
    std::string octets = BigEndian16(year);
    for (uint8_t b : {month, day, hour, minutes, seconds, deciSeconds}) octets += static_cast<char>(b);
    octets += direction;
    octets += static_cast<char>(utcHours);
    octets += static_cast<char>(utcMinutes);
    return octets;
}

// ---- VnNumList -------------------------------------------------------------------------

VnNumList::VnNumList(const std::string& text, char delimiter) : m_delimiter(delimiter)
{
    Parse(text);
}

void VnNumList::Parse(const std::string& text)
{
    m_values.clear();
    // Empty text gives no numbers; otherwise each delimited part, empty ones included, gives one
    // number, so 1,,3 gives three.
    if (text.empty()) return;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(m_delimiter, start);
        const std::string_view part =
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        m_values.push_back(LeadingInt32(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

int VnNumList::IndexOf(int32_t value) const
{
    // Position of the first equal value, or -1 when none matches.
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i] == value) return static_cast<int>(i);
    }
    return -1;
}

std::string VnNumList::Text() const
{
    std::string text;
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0) text += m_delimiter;
        text += std::to_string(m_values[i]);
    }
    return text;
}
