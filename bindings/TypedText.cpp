/*
 * Checks text typed for a SET against the field's type and turns it into the exact value text to
 * send, or into a refusal that names the label and what the field expects. CheckTypedText is the
 * entry. It passes the null text and option labels through, trims blanks, then hands the text to
 * one reader per notation: integers, ticks, IP addresses, hex octets, object identifiers, reals
 * and two date forms. The readers share small helpers: Digits for overflow-checked decimal runs,
 * Split, Trim and ReadFields. The integer and ticks checks narrow their bounds by a range found in
 * the label. Accepted texts are rewritten into one form, with leading zeros and a plus sign
 * dropped and hex written without separators.
 */
#include "TypedText.h"

#include "VnCatalogue.h"
#include "VnConstants.h"
#include "VnLabelRange.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"
#include "VnValueCodec.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Wide = __int128;

// Bounds for the unsigned types, sub-identifiers, hours and tick totals; both convert to Wide
// without loss.
constexpr uint64_t kU32Max = std::numeric_limits<uint32_t>::max();
constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();

// The texts that follow the label in a refusal; the integer, ticks and fixed octet count checks
// build theirs with the bounds instead.
const char* const kExpectsIp = "Please enter an IP address: four numbers from 0 to 255 separated by dots!";
const char* const kExpectsHex =
    "Please enter hex digits in pairs, separated by ':', '-' or blanks or not at all, or in groups of four "
    "separated by dots!";
const char* const kExpectsOid = "Please enter an object identifier: numbers from 0 to 4294967295 separated by dots!";
const char* const kExpectsBoolean = "Please enter true or false!";
const char* const kExpectsReal = "Please enter a decimal number!";
const char* const kExpectsDateTime =
    "Please enter a date and time as year-month-day,hours:minutes:seconds.deciseconds, optionally followed by "
    ",+hours:minutes or ,-hours:minutes!";
const char* const kExpectsDateTime75 = "Please enter a date and time as yyyy/mm/dd hh:nn:ss am or pm!";

// Only space and tab count as blanks; any other whitespace stays in the text and fails the
// readers.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of one hex digit of either case, or -1 for any other character, which every caller
// treats as a refusal.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Always gives at least one part: the empty text gives one empty part, and "1..2" gives "1", ""
// and "2", so callers that check each part refuse doubled or trailing separators.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A run of decimal digits, nothing else, that fits 64 bits.
std::optional<uint64_t> Digits(std::string_view text)
{
    // An empty run is refused, and so is a sign, since only digits pass the loop.
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Refuses before the next step would pass 2^64-1. With value 1844674407370955161 and digit
        // 6, (max-6)/10 is 1844674407370955160, so "18446744073709551616" is refused, while digit
        // 5 passes and gives 18446744073709551615.
        if (value > (kU64Max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Writes through uint64_t, which holds every magnitude used here, from the magnitude of
// -2147483648 to the 64-bit maximum.
std::string WideText(Wide value)
{
    if (value < 0) return "-" + std::to_string(static_cast<uint64_t>(-value));
    return std::to_string(static_cast<uint64_t>(value));
}

// "Please enter a number between [MIN] and [MAX]!" of the common catalogue,
// the bounds as integers.
std::string NumberBetween(Wide lo, Wide hi)
{
    std::string text = Text(VnCatalogue::Common, 8);
    // Replaces every occurrence, and the search resumes after the inserted text, so a replacement
    // is never matched again.
    auto replace = [&text](const std::string& token, const std::string& by) {
        for (size_t pos = text.find(token); pos != std::string::npos; pos = text.find(token, pos + by.size()))
            text.replace(pos, token.size(), by);
    };
    replace("[MIN]", WideText(lo));
    replace("[MAX]", WideText(hi));
    return text;
}

// Bounds of an integer type, kept in Wide so that the full 64-bit unsigned range and negative
// 32-bit values compare in one type, plus whether a sign may be typed.
struct IntegerKind {
    Wide lo;
    Wide hi;
    bool isSigned;
};

// Types not listed here are not integers to CheckTypedText and go on to its switch.
std::optional<IntegerKind> IntegerKindOf(uint32_t type)
{
    switch (type) {
    case VnType::Integer:
        return IntegerKind{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), true};
    case VnType::Counter:
    case VnType::Guage:
    case VnType::UInteger: return IntegerKind{0, kU32Max, false};
    case VnType::Counter64: return IntegerKind{0, static_cast<Wide>(kU64Max), false};
    case VnType::SliceInt8: return IntegerKind{-128, 127, true};
    case VnType::SliceUInt8: return IntegerKind{0, 255, false};
    case VnType::SliceUInt16:
    case VnType::SliceUInt16b: return IntegerKind{0, 65535, false};
    default: return std::nullopt;
    }
}

// A whole decimal integer, a sign allowed when `isSigned`.
std::optional<Wide> ReadInteger(std::string_view text, bool isSigned)
{
    // A sign is taken only for signed kinds; for an unsigned kind "+5" reaches Digits with its '+'
    // and is refused, and so is "-0".
    bool negative = false;
    if (isSigned && !text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<uint64_t> magnitude = Digits(text);
    if (!magnitude) return std::nullopt;
    // The magnitude is at most 2^64-1, so negating it in Wide cannot overflow; CheckInteger
    // refuses magnitudes too large for the kind.
    return negative ? -static_cast<Wide>(*magnitude) : static_cast<Wide>(*magnitude);
}

// The bounds of a field: the type's, narrowed by the label's range.
void NarrowByLabel(const TypedField& field, Wide& lo, Wide& hi)
{
    // Only whole values of types that LabelRangeApplies accepts are narrowed; a label range of 1
    // to 10 on an Integer narrows -2147483648..2147483647 to 1..10.
    if (!field.wholeValue || !LabelRangeApplies(field.type)) return;
    const std::optional<VnLabelRange> range = RangeInLabel(field.label);
    if (!range) return;
    lo = std::max<Wide>(lo, range->minimum);
    hi = std::min<Wide>(hi, range->maximum);
    if (lo > hi) {
        // A label range the type cannot hold: nothing passes, and the
        // message states the label's range.
        lo = range->minimum;
        hi = range->maximum;
    }
}

TypedTextDecision CheckInteger(const TypedField& field, std::string_view text, const IntegerKind& kind)
{
    // Both the narrowed bounds and the type's own are tested below. When NarrowByLabel put back a
    // range the type cannot hold, such as 300-400 on a SliceUInt8, no value meets both, and the
    // message still shows 300 and 400.
    Wide lo = kind.lo, hi = kind.hi;
    NarrowByLabel(field, lo, hi);
    const std::optional<Wide> value = ReadInteger(text, kind.isSigned);
    if (!value || *value < lo || *value > hi || *value < kind.lo || *value > kind.hi)
        return TypedTextDecision::Refuse(field.label, NumberBetween(lo, hi));
    // WideText writes the value in one form: "+007" on an Integer is sent as "7".
    return TypedTextDecision::Send(WideText(*value));
}

// "3:04:05.06", "1 day 3:04:05.06" or "2 days, 3:04:05.06" (hundredths
// optional, one or two digits) in hundredths of a second.
std::optional<uint64_t> ReadTicksText(std::string_view text)
{
    // Everything before "day" must be a bare count; after it come an optional "s" and ",", so "2
    // days, 3:04:05.06" leaves "3:04:05.06".
    uint64_t days = 0;
    const size_t day = text.find("day");
    if (day != std::string_view::npos) {
        const std::optional<uint64_t> count = Digits(Trim(text.substr(0, day)));
        if (!count || *count > kU32Max) return std::nullopt;
        days = *count;
        text.remove_prefix(day + 3);
        if (!text.empty() && text.front() == 's') text.remove_prefix(1);
        if (!text.empty() && text.front() == ',') text.remove_prefix(1);
        text = Trim(text);
    }
    const std::vector<std::string_view> clock = Split(text, ':');
    if (clock.size() != 3) return std::nullopt;
    std::string_view secondsText = clock[2];
    std::string_view hundredthsText;
    if (const size_t dot = secondsText.find('.'); dot != std::string_view::npos) {
        hundredthsText = secondsText.substr(dot + 1);
        secondsText = secondsText.substr(0, dot);
        // A dot needs one or two digits after it.
        if (hundredthsText.empty() || hundredthsText.size() > 2) return std::nullopt;
    }
    const std::optional<uint64_t> hours = Digits(clock[0]);
    const std::optional<uint64_t> minutes = Digits(clock[1]);
    const std::optional<uint64_t> seconds = Digits(secondsText);
    // Minutes and seconds take at most two digits; hours take any number that fits 32 bits.
    if (!hours || !minutes || !seconds || clock[1].size() > 2 || secondsText.size() > 2) return std::nullopt;
    if (*minutes > 59 || *seconds > 59 || *hours > kU32Max) return std::nullopt;
    // With a day count the hours must stay below a day; without one, "30:00:00" counts as 30
    // hours.
    if (day != std::string_view::npos && *hours > 23) return std::nullopt;
    uint64_t hundredths = 0;
    if (!hundredthsText.empty()) {
        const std::optional<uint64_t> h = Digits(hundredthsText);
        if (!h) return std::nullopt;
        // A single digit counts as tenths: ".5" gives 50 hundredths, while ".06" gives 6.
        hundredths = hundredthsText.size() == 1 ? *h * 10 : *h;
    }
    // "2 days, 3:04:05.06" gives 2*8640000 + 3*360000 + 4*6000 + 5*100 + 6 = 18384506. Each part
    // is bounded, so the sum fits 64 bits and CheckTicks can refuse totals past 32 bits.
    return days * 8640000u + *hours * 360000u + *minutes * 6000u + *seconds * 100u + hundredths;
}

TypedTextDecision CheckTicks(const TypedField& field, std::string_view text)
{
    Wide lo = 0, hi = kU32Max;
    NarrowByLabel(field, lo, hi);
    // Plain hundredths are tried first; the clock form is read only when the text is not all
    // digits. Either result must fit 32 bits and the label's range.
    std::optional<uint64_t> ticks = Digits(text);
    if (!ticks) ticks = ReadTicksText(text);
    if (!ticks || *ticks > kU32Max || static_cast<Wide>(*ticks) < lo || static_cast<Wide>(*ticks) > hi) {
        return TypedTextDecision::Refuse(field.label, "Please enter a time in hundredths of a second between " +
                                                          WideText(lo) + " and " + WideText(hi) +
                                                          ", or as days, h:mm:ss.cc!");
    }
    // Sent in the form TicksToText writes, whichever form was typed.
    return TypedTextDecision::Send(TicksToText(static_cast<uint32_t>(*ticks)));
}

std::optional<std::string> ReadIp(std::string_view text)
{
    const std::vector<std::string_view> parts = Split(text, '.');
    if (parts.size() != 4) return std::nullopt;
    std::string out;
    for (std::string_view part : parts) {
        const std::optional<uint64_t> octet = Digits(part);
        if (!octet || part.size() > 3 || *octet > 255) return std::nullopt;
        if (!out.empty()) out += '.';
        out += std::to_string(*octet);
    }
    return out;
}

// Any number of sub-identifiers, each 0 to 4294967295; an empty text or a doubled dot gives an
// empty part and is refused.
std::optional<std::string> ReadOid(std::string_view text)
{
    std::string out;
    for (std::string_view part : Split(text, '.')) {
        const std::optional<uint64_t> subid = Digits(part);
        if (!subid || *subid > kU32Max) return std::nullopt;
        if (!out.empty()) out += '.';
        out += std::to_string(*subid);
    }
    return out;
}

bool ReadReal(std::string_view text)
{
    // std::from_chars takes no leading '+', so one is stripped here and a second, as in "++1", is
    // refused. The whole text must be read, and the value must be finite.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Reads fields of digits separated by the given characters in order:
// "2024-3-9,13:05:00.0" with "--,::." gives seven numbers.
bool ReadFields(std::string_view& text, std::string_view separators, std::vector<uint64_t>& out)
{
    // Reads separators.size()+1 fields of 1 to 5 digits each, which keeps the dereferenced Digits
    // result present and small. The text is advanced past what was read, and the caller checks any
    // rest.
    for (size_t i = 0; i <= separators.size(); ++i) {
        size_t end = 0;
        while (end < text.size() && IsDigit(text[end])) ++end;
        if (end == 0 || end > 5) return false;
        out.push_back(*Digits(text.substr(0, end)));
        text.remove_prefix(end);
        if (i == separators.size()) break;
        if (text.empty() || text.front() != separators[i]) return false;
        text.remove_prefix(1);
    }
    return true;
}

bool ValidDate(uint64_t year, uint64_t month, uint64_t day)
{
    using namespace std::chrono;
    // The explicit limits keep the casts in range. std::chrono then refuses month 0, day 0 and
    // days past the month's end, counting leap years: 2023-02-29 fails and 2024-02-29 passes.
    if (year > 9999 || month > 12 || day > 31) return false;
    return year_month_day(std::chrono::year(static_cast<int>(year)), std::chrono::month(static_cast<unsigned>(month)),
                          std::chrono::day(static_cast<unsigned>(day)))
        .ok();
}

// "year-month-day,hours:minutes:seconds.deciseconds[,+h:m]" of a DateAndTime.
bool ReadDateAndTime(std::string_view text)
{
    std::vector<uint64_t> f;
    if (!ReadFields(text, "--,::.", f)) return false;
    // Year up to 65535, month 1-12, day 1-31, hours 0-23, minutes 0-59, seconds up to 60, and one
    // decisecond digit.
    if (f[0] > 65535 || f[1] < 1 || f[1] > 12 || f[2] < 1 || f[2] > 31 || f[3] > 23 || f[4] > 59 || f[5] > 60 ||
        f[6] > 9)
        return false;
    if (text.empty()) return true;
    // An offset comes as ",+h:m" or ",-h:m", with hours up to 13, minutes up to 59 and nothing
    // after it.
    if (text.size() < 2 || text[0] != ',' || (text[1] != '+' && text[1] != '-')) return false;
    text.remove_prefix(2);
    std::vector<uint64_t> zone;
    if (!ReadFields(text, ":", zone) || !text.empty()) return false;
    return zone[0] <= 13 && zone[1] <= 59;
}

// "yyyy/mm/dd[ hh:nn[:ss]][ am|pm]" ("-" may separate the date as well).
bool ReadDateTime75(std::string_view text)
{
    // The separator is '/' if the text holds one anywhere, else '-', and both date separators must
    // be that one.
    const char separator = text.find('/') != std::string_view::npos ? '/' : '-';
    const char dateSeparators[] = {separator, separator, '\0'};
    std::vector<uint64_t> date;
    // Year 0 passes ValidDate but is refused here.
    if (!ReadFields(text, dateSeparators, date) || !ValidDate(date[0], date[1], date[2]) || date[0] < 1) return false;
    text = Trim(text);
    bool twelveHour = false;
    if (text.size() >= 2) {
        const std::string_view tail = text.substr(text.size() - 2);
        // An am/pm suffix in all lower or all upper case switches to a 12-hour clock; a mixed-case
        // "Am" is not taken and fails later as leftover text.
        if (tail == "am" || tail == "pm" || tail == "AM" || tail == "PM") {
            twelveHour = true;
            text = Trim(text.substr(0, text.size() - 2));
        }
    }
    // A bare date passes; a bare date followed by am or pm does not.
    if (text.empty()) return !twelveHour;
    std::vector<uint64_t> clock;
    // Two colons read hours, minutes and seconds; otherwise only hours and minutes are read, so
    // "1:2:3:4" fails on the leftover ":3:4".
    const std::string_view separators = std::count(text.begin(), text.end(), ':') == 2 ? "::" : ":";
    if (!ReadFields(text, separators, clock) || !text.empty()) return false;
    const uint64_t hour = clock[0];
    // A 12-hour time takes hours 1-12 and a 24-hour time 0-23.
    if (twelveHour ? (hour < 1 || hour > 12) : hour > 23) return false;
    return clock[1] <= 59 && (clock.size() < 3 || clock[2] <= 59);
}

// The octet count a field takes exactly, or none for any count.
std::optional<size_t> FixedOctets(const TypedField& field)
{
    // The MAC and IPv6 types fix their counts; otherwise only a whole value whose label names an
    // offset window fixes one.
    if (field.type == VnType::MacAddress) return 6;
    if (field.type == VnType::Ipv6Address) return 16;
    if (field.wholeValue) return OctetCountInLabel(field.label);
    return std::nullopt;
}

std::string ExpectsOctets(size_t count)
{
    const std::string n = std::to_string(count);
    // A count of 6 gets the MAC wording whatever the field's type.
    if (count == 6)
        return "Please enter a MAC address of 6 octets: 12 hex digits, in pairs separated by ':', '-' or blanks "
               "(02:64:02:0F:5D:09) or not at all, or in groups of four separated by dots (0264.020F.5D09)!";
    return "Please enter " + n + " octets: " + std::to_string(2 * count) +
           " hex digits, in pairs separated by ':', '-' or blanks or not at all, or in groups of four separated by "
           "dots!";
}

TypedTextDecision CheckOctets(const TypedField& field, std::string_view text)
{
    const std::optional<size_t> fixed = FixedOctets(field);
    const std::optional<std::string> octets = TypedHexOctets(text);
    // Refused when no notation reads or when a fixed count differs: "02:64" in a MAC address field
    // gives 2 octets and is refused.
    if (!octets || (fixed && octets->size() != *fixed))
        return TypedTextDecision::Refuse(field.label, fixed ? ExpectsOctets(*fixed) : std::string(kExpectsHex));
    // Sent as OctetsToHex writes it, so "02-64" and "0264" go out alike.
    return TypedTextDecision::Send(OctetsToHex(*octets));
}

// Hex digit groups of one kind: every group 1 or 2 digits (one octet each),
// or every group 4 digits (two octets each).
std::optional<std::string> GroupsToOctets(const std::vector<std::string_view>& groups, bool pairsOnly)
{
    if (groups.empty()) return std::nullopt;
    // The first group decides the form: four digits make every group a quad, and otherwise every
    // group must have one or two digits. With pairsOnly a quad is never taken.
    const bool quads = !pairsOnly && groups.front().size() == 4;
    std::string octets;
    for (std::string_view g : groups) {
        if (quads ? g.size() != 4 : (g.empty() || g.size() > 2)) return std::nullopt;
        int value = 0;
        for (size_t i = 0; i < g.size(); ++i) {
            const int digit = HexValue(g[i]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
            // A quad yields two octets: after its second digit the high octet is stored and the
            // value restarts, so "0264" gives 0x02 and then 0x64.
            if (quads && i == 1) {
                octets += static_cast<char>(value);
                value = 0;
            }
        }
        // A pair stores its single octet here, so "F" gives 0x0F; a quad stores its low octet.
        octets += static_cast<char>(value);
    }
    return octets;
}

std::optional<std::string> PlainPairs(std::string_view text)
{
    // An odd digit count is refused; "0264020F5D09" gives six octets.
    if (text.size() % 2 != 0) return std::nullopt;
    std::string octets;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]), low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        octets += static_cast<char>(high * 16 + low);
    }
    return octets;
}

}  // namespace

TypedTextDecision TypedTextDecision::Send(std::string value)
{
    // The message stays empty, which is what makes Sends() true.
    TypedTextDecision d;
    d.value = std::move(value);
    return d;
}

TypedTextDecision TypedTextDecision::Refuse(const std::string& label, std::string expects)
{
    TypedTextDecision d;
    // The message is built before expects is moved into its field. RefusalText always contains ":
    // ", so the message is never empty, even for an empty label.
    d.message = RefusalText(label, expects);
    d.expects = std::move(expects);
    return d;
}

std::string RefusalText(const std::string& label, const std::string& expects)
{
    return label + ": " + expects;
}

std::optional<std::string> TypedHexOctets(std::string_view text)
{
    // Trims the text itself, so callers may pass it untrimmed.
    text = Trim(text);
    // The empty text gives zero octets, which CheckOctets refuses only when a count is fixed.
    if (text.empty()) return std::string();
    const bool colon = text.find(':') != std::string_view::npos;
    const bool dash = text.find('-') != std::string_view::npos;
    const bool dot = text.find('.') != std::string_view::npos;
    const bool blank = text.find_first_of(" \t") != std::string_view::npos;
    // Each flag adds 0 or 1: "02:64 02" holds both a colon and a blank and is refused.
    if (colon + dash + dot + blank > 1) return std::nullopt;  // one kind of separator
    // With ':' or '-', a first group of four digits also makes every group a quad.
    if (colon) return GroupsToOctets(Split(text, ':'), false);
    if (dash) return GroupsToOctets(Split(text, '-'), false);
    if (dot) {
        const std::vector<std::string_view> groups = Split(text, '.');
        // Dotted text must start with a four-digit group, so every group is read as a quad and
        // "02.64" is refused.
        if (groups.front().size() != 4) return std::nullopt;
        return GroupsToOctets(groups, false);
    }
    if (blank) {
        // Blank-separated groups: a single digit stands for one octet, an
        // even run for its pairs ("1 23" and "0264 020F" both read).
        std::string octets;
        size_t pos = 0;
        // Trim removed the outer blanks, so each group found here is non-empty, and runs of blanks
        // between groups are skipped.
        while (pos < text.size()) {
            while (pos < text.size() && IsBlank(text[pos])) ++pos;
            size_t end = pos;
            while (end < text.size() && !IsBlank(text[end])) ++end;
            const std::string_view group = text.substr(pos, end - pos);
            // One digit stands for one octet; longer groups go to PlainPairs, which refuses odd
            // lengths such as "123".
            const std::optional<std::string> part =
                group.size() == 1 ? GroupsToOctets({group}, true) : PlainPairs(group);
            if (!part) return std::nullopt;
            octets += *part;
            pos = end;
        }
        return octets;
    }
    return PlainPairs(text);
}

std::optional<size_t> OctetCountInLabel(std::string_view label)
{
    // The last "Offset" in the label counts: "Rule Offset 0 to 15" gives 15 - 0 + 1 = 16.
    const size_t at = label.rfind("Offset");
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = label.substr(at + 6);
    auto number = [&rest]() -> std::optional<uint64_t> {
        rest = Trim(rest);
        size_t end = 0;
        while (end < rest.size() && IsDigit(rest[end])) ++end;
        // Each bound takes at most nine digits.
        if (end == 0 || end > 9) return std::nullopt;
        const std::optional<uint64_t> n = Digits(rest.substr(0, end));
        rest.remove_prefix(end);
        return n;
    };
    const std::optional<uint64_t> first = number();
    rest = Trim(rest);
    if (!first || rest.substr(0, 2) != "to") return std::nullopt;
    rest.remove_prefix(2);
    const std::optional<uint64_t> last = number();
    // A window that runs backwards, or one followed by more text, fixes no count.
    if (!last || *last < *first || !Trim(rest).empty()) return std::nullopt;
    return static_cast<size_t>(*last - *first + 1);
}

TypedTextDecision CheckTypedText(const TypedField& field, std::string_view typed)
{
    // The null text is matched exactly, before trimming, so a padded " (NULL)" is checked like any
    // other text.
    if (typed == kNullText) return TypedTextDecision::Send(kNullText);
    // Option labels are matched as typed, untrimmed, and sent unchanged whatever the type.
    if (field.options && field.options->IndexOfLabel(std::string(typed)) >= 0)
        return TypedTextDecision::Send(std::string(typed));
    const std::string_view text = Trim(typed);
    // The integer types are settled before the switch.
    if (const std::optional<IntegerKind> kind = IntegerKindOf(field.type)) return CheckInteger(field, text, *kind);
    switch (field.type) {
    case VnType::Boolean:
    case VnType::SliceBool8:
    case VnType::SliceBool16:
        if (text == "true" || text == "false") return TypedTextDecision::Send(std::string(text));
        return TypedTextDecision::Refuse(field.label, kExpectsBoolean);
    case VnType::TimeTicks: return CheckTicks(field, text);
    case VnType::IpAddress:
    case VnType::NsapAddr:
        if (const std::optional<std::string> ip = ReadIp(text)) return TypedTextDecision::Send(*ip);
        return TypedTextDecision::Refuse(field.label, kExpectsIp);
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::Opaque:
    case VnType::MacAddress:
    case VnType::Ipv6Address: return CheckOctets(field, text);
    case VnType::ObjectId:
        if (const std::optional<std::string> oid = ReadOid(text)) return TypedTextDecision::Send(*oid);
        return TypedTextDecision::Refuse(field.label, kExpectsOid);
    case VnType::Double:
        // ReadReal succeeded, so the text is non-empty; a leading '+' is dropped from what is
        // sent.
        if (ReadReal(text)) return TypedTextDecision::Send(std::string(text.front() == '+' ? text.substr(1) : text));
        return TypedTextDecision::Refuse(field.label, kExpectsReal);
    case VnType::DateTime:
        // The date forms are checked, then sent as trimmed, without rewriting.
        if (ReadDateAndTime(text)) return TypedTextDecision::Send(std::string(text));
        return TypedTextDecision::Refuse(field.label, kExpectsDateTime);
    case VnType::BcDateTime:
        if (ReadDateTime75(text)) return TypedTextDecision::Send(std::string(text));
        return TypedTextDecision::Refuse(field.label, kExpectsDateTime75);
    default:
        // DisplayStrings, NULL and types the codec refuses itself: as typed.
        return TypedTextDecision::Send(std::string(typed));
    }
}

// The base is initialised before the members, so its message is built from label and expects
// before they are moved into m_label and m_expects.
VnInputRejected::VnInputRejected(std::string label, std::string expects)
    : VnException(RefusalText(label, expects), kInputRejectedCode),
      m_label(std::move(label)),
      m_expects(std::move(expects))
{
}
