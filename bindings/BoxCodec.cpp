/*
 * Converts the text of a typed value to and from the boxes of a split entry, one box per part of
 * the value. SplitIntoBoxes spreads a value's text over boxes: octets as hex pairs, addresses and
 * ticks as decimal parts, and dates as calendar fields. JoinBoxes reads the boxes back, checks
 * each box against its range, rebuilds the value's text and hands it to CheckTypedText for the
 * final decision. BoxesFor fixes the box count that both directions expect for each fixed-size
 * type. Too few boxes raise VnErrTooFewControls through NeedBoxes, while bad box contents give a
 * Refuse decision with a message stating the expected form.
 */
#include "BoxCodec.h"

#include "VnConstants.h"
#include "VnException.h"
#include "VnSNMPVarDef.h"
#include "VnValueCodec.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::string HexPair(unsigned char octet)
{
    char pair[3];
    // The buffer holds two uppercase digits and the terminator, so an octet of 10 gives "0A".
    std::snprintf(pair, sizeof pair, "%02X", octet);
    return pair;
}

std::string Trimmed(const std::string& text)
{
    // Only spaces and tabs are trimmed, and an all-blank text gives an empty string.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A box's decimal number, nothing else in it, at most `max`.
std::optional<uint64_t> BoxNumber(const std::string& box, uint64_t max)
{
    const std::string t = Trimmed(box);
    // The uint64_t maximum has 20 digits, so a longer text cannot fit and is refused before the
    // loop.
    if (t.empty() || t.size() > 20) return std::nullopt;
    uint64_t value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Refuses before value * 10 + digit could wrap past the uint64_t maximum.
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value > max) return std::nullopt;
    return value;
}

// A box's octet: one or two hex digits, "00" for an empty box.
std::optional<std::string> BoxOctet(const std::string& box)
{
    const std::string t = Trimmed(box);
    if (t.empty()) return std::string("00");
    if (t.size() > 2) return std::nullopt;
    for (char c : t) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex) return std::nullopt;
    }
    // A one-digit box is padded on the left, so "a" gives "0a"; the case stays as typed.
    return t.size() == 1 ? "0" + t : t;
}

// Day 0 of the day numbers, which DayNumber and CalendarOf both count from.
const sys_days kDayOrigin =
    sys_days(year_month_day(std::chrono::year(1899), std::chrono::month(12), std::chrono::day(30)));

// Day number (days since 1899-12-30, the fraction the time of day) of a
// calendar date and time; an invalid date counts as the origin.
double DayNumber(int year, int month, int day, int hour, int minute, int second, int ms)
{
    const year_month_day date(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day)));
    const double count = date.ok() ? static_cast<double>((sys_days(date) - kDayOrigin).count()) : 0.0;
    const double time = ((hour * 60.0 + minute) * 60.0 + second + ms / 1000.0) / 86400.0;
    // For a negative day number the time is subtracted, so the fraction keeps the sign of the
    // whole part. One day before the origin at 06:00 gives -1 - 0.25 = -1.25, and CalendarOf turns
    // that back into day -1 and 06:00.
    return count >= 0 ? count + time : count - time;
}

// Calendar fields of a day number.
void CalendarOf(double value, int fields[7])
{
    for (int i = 0; i < 7; ++i) fields[i] = 0;
    // A non-finite value or one beyond three million days in either direction leaves every field
    // at zero.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) return;
    const double whole = std::trunc(value);
    const year_month_day date(kDayOrigin + days(static_cast<long>(whole)));
    // The fraction's magnitude becomes milliseconds, so 0.5 gives 43200000, which is 12:00:00.000.
    // Rounding a fraction just under one could reach a whole day, which is clamped to
    // 23:59:59.999.
    long long ms = std::llround(std::fabs(value - whole) * 86400000.0);
    if (ms >= 86400000) ms = 86399999;
    fields[0] = static_cast<int>(date.year());
    fields[1] = static_cast<int>(static_cast<unsigned>(date.month()));
    fields[2] = static_cast<int>(static_cast<unsigned>(date.day()));
    fields[3] = static_cast<int>(ms / 3600000);
    fields[4] = static_cast<int>(ms / 60000 % 60);
    fields[5] = static_cast<int>(ms / 1000 % 60);
    fields[6] = static_cast<int>(ms % 1000);
}

void NeedBoxes(size_t have, size_t needed)
{
    if (have < needed) RaiseEngineError(VnErrTooFewControls);
}

// Reads each box as a number up to its bound; the first that is not gives
// false.
bool BoxNumbers(const std::vector<std::string>& boxes, const std::vector<uint64_t>& bounds, std::vector<uint64_t>& out)
{
    // Reads only as many boxes as there are bounds, and the caller must supply at least that many
    // boxes. Results are appended to out, which is not cleared.
    for (size_t i = 0; i < bounds.size(); ++i) {
        const std::optional<uint64_t> n = BoxNumber(boxes[i], bounds[i]);
        if (!n) return false;
        out.push_back(*n);
    }
    return true;
}

// Joins the hex pairs of the first count boxes into one hex text, with empty boxes counting as
// "00". For example, "a", "" and "ff" give "0a00ff".
TypedTextDecision JoinOctets(const TypedField& field, const std::vector<std::string>& boxes, size_t count)
{
    std::string hex;
    for (size_t i = 0; i < count; ++i) {
        const std::optional<std::string> pair = BoxOctet(boxes[i]);
        if (!pair)
            return TypedTextDecision::Refuse(field.label,
                                             "Please enter one octet as one or two hex digits in each box!");
        hex += *pair;
    }
    return CheckTypedText(field, hex);
}

}  // namespace

// DateTime takes seven numbers, a direction and the offset's hours and minutes. BcDateTime takes
// year to millisecond, and TimeTicks takes days, hours, minutes, seconds and hundredths.
size_t BoxesFor(uint32_t partType)
{
    switch (partType) {
    case VnType::IpAddress:
    case VnType::NsapAddr: return 4;
    case VnType::TimeTicks: return 5;
    case VnType::MacAddress: return 6;
    case VnType::DateTime: return 10;
    case VnType::BcDateTime: return 7;
    case VnType::Ipv6Address: return 16;
    default: return 1;
    }
}

std::optional<std::vector<std::string>> SplitIntoBoxes(uint32_t partType, const std::string& text, size_t boxCount)
{
    // A single box gets the text unchanged, whatever the type.
    if (boxCount <= 1) return std::vector<std::string>{text};
    std::vector<std::string> out;
    switch (partType) {
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::Opaque: {
        const std::string octets = TextToSlice(partType, text);
        // For octet strings the caller's boxCount, not BoxesFor, sets the box count. More octets
        // than boxes raise an error, and boxes past the value stay empty.
        NeedBoxes(boxCount, octets.size());
        for (size_t i = 0; i < boxCount; ++i)
            out.push_back(i < octets.size() ? HexPair(static_cast<unsigned char>(octets[i])) : std::string());
        return out;
    }
    case VnType::ObjectId: {
        std::vector<std::string> parts;
        // Empty parts are skipped, so "1..3." fills two boxes with 1 and 3. An empty or null text
        // leaves every box empty.
        if (!text.empty() && text != kNullText) {
            size_t start = 0;
            // The dot is clamped to the text's size and the loop runs while start <= size, so the
            // part after the last dot is still taken.
            while (start <= text.size()) {
                const size_t dot = std::min(text.find('.', start), text.size());
                if (dot > start) parts.push_back(text.substr(start, dot - start));
                start = dot + 1;
            }
        }
        NeedBoxes(boxCount, parts.size());
        for (size_t i = 0; i < boxCount; ++i) out.push_back(i < parts.size() ? parts[i] : std::string());
        return out;
    }
    default: break;
    }
    const size_t needed = BoxesFor(partType);
    NeedBoxes(boxCount, needed);
    if (needed == 1) return std::vector<std::string>{text};
    // Reached only by types with several fixed boxes, after the box count has been checked.
    if (text == kNullText) return std::nullopt;
    switch (partType) {
    case VnType::IpAddress:
    case VnType::NsapAddr: {
        const std::string ip = TextToSlice(VnType::IpAddress, text);
        for (size_t i = 0; i < 4; ++i)
            out.push_back(std::to_string(i < ip.size() ? static_cast<unsigned char>(ip[i]) : 0));
        return out;
    }
    case VnType::TimeTicks: {
        const uint32_t t = TextToTicks(text);
        // A day is 8640000 hundredths, so 9000000 splits into 1 day, 1 hour and zeros in the other
        // three boxes.
        for (uint32_t part : {t / 8640000, t % 8640000 / 360000, t % 360000 / 6000, t % 6000 / 100, t % 100})
            out.push_back(std::to_string(part));
        return out;
    }
    case VnType::MacAddress:
    case VnType::Ipv6Address: {
        const std::string octets = TextToSlice(partType, text);
        for (size_t i = 0; i < needed; ++i)
            out.push_back(i < octets.size() ? HexPair(static_cast<unsigned char>(octets[i])) : std::string());
        return out;
    }
    case VnType::DateTime: {
        const VnDateTime d = VnDateTime::FromOctets(TextToSlice(VnType::DateTime, text));
        for (int field :
             {int(d.year), int(d.month), int(d.day), int(d.hour), int(d.minutes), int(d.seconds), int(d.deciSeconds)})
            out.push_back(std::to_string(field));
        // Box 7 holds the direction character, and boxes 8 and 9 hold the offset.
        out.push_back(std::string(1, d.direction));
        out.push_back(std::to_string(d.utcHours));
        out.push_back(std::to_string(d.utcMinutes));
        return out;
    }
    case VnType::BcDateTime: {
        int fields[7];
        // The day number is split by CalendarOf, so a value it cannot place shows as zeros in
        // every box.
        CalendarOf(TextToDateTime75(text), fields);
        for (int field : fields) out.push_back(std::to_string(field));
        return out;
    }
    default: return std::vector<std::string>{text};
    }
}

TypedTextDecision JoinBoxes(const TypedField& field, const std::vector<std::string>& boxes)
{
    if (boxes.size() == 1) return CheckTypedText(field, boxes[0]);
    switch (field.type) {
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::Opaque: return JoinOctets(field, boxes, boxes.size());
    case VnType::ObjectId: {
        // Boxes after the last sub-identifier stay empty.
        size_t used = boxes.size();
        while (used > 0 && Trimmed(boxes[used - 1]).empty()) --used;
        std::string oid;
        for (size_t i = 0; i < used; ++i) {
            const std::optional<uint64_t> subid = BoxNumber(boxes[i], std::numeric_limits<uint32_t>::max());
            if (!subid)
                return TypedTextDecision::Refuse(field.label,
                                                 "Please enter an object identifier: one number from 0 to "
                                                 "4294967295 in each box, from the first box on!");
            if (i) oid += '.';
            oid += std::to_string(*subid);
        }
        return CheckTypedText(field, oid);
    }
    default: break;
    }
    const size_t needed = BoxesFor(field.type);
    // The fixed-size types below index boxes directly, so the count must be checked first.
    NeedBoxes(boxes.size(), needed);
    std::vector<uint64_t> n;
    switch (field.type) {
    case VnType::IpAddress:
    case VnType::NsapAddr:
        if (!BoxNumbers(boxes, {255, 255, 255, 255}, n))
            return TypedTextDecision::Refuse(
                field.label, "Please enter an IP address: a number from 0 to 255 in each of the four boxes!");
        return CheckTypedText(field, std::to_string(n[0]) + "." + std::to_string(n[1]) + "." + std::to_string(n[2]) +
                                         "." + std::to_string(n[3]));
    case VnType::TimeTicks: {
        // The sum is computed in 64 bits, where even the largest day box cannot overflow. A failed
        // read sets the maximum, so one range test refuses both bad boxes and totals above
        // 4294967295 hundredths, which is 497 days, 2:27:52.95.
        const uint64_t total = BoxNumbers(boxes, {std::numeric_limits<uint32_t>::max(), 23, 59, 59, 99}, n)
                                   ? n[0] * 8640000u + n[1] * 360000u + n[2] * 6000u + n[3] * 100u + n[4]
                                   : std::numeric_limits<uint64_t>::max();
        if (total > std::numeric_limits<uint32_t>::max())
            return TypedTextDecision::Refuse(field.label,
                                             "Please enter days, hours (0-23), minutes (0-59), seconds (0-59) and "
                                             "hundredths (0-99) of at most 497 days, 2:27:52.95!");
        return CheckTypedText(field, std::to_string(total));
    }
    case VnType::MacAddress:
    case VnType::Ipv6Address: return JoinOctets(field, boxes, needed);
    case VnType::DateTime: {
        const std::string direction = Trimmed(boxes[7]);
        const std::vector<std::string> numbers{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4],
                                               boxes[5], boxes[6], boxes[8], boxes[9]};
        // BoxNumbers checks only upper bounds, so month and day are checked for a minimum of 1
        // here. The day is not checked against the month's length.
        if (!BoxNumbers(numbers, {65535, 12, 31, 23, 59, 60, 9, 13, 59}, n) || n[1] < 1 || n[2] < 1 ||
            !(direction.empty() || direction == "+" || direction == "-"))
            return TypedTextDecision::Refuse(
                field.label,
                "Please enter year, month (1-12), day (1-31), hours (0-23), minutes (0-59), seconds "
                "(0-60), deciseconds (0-9), + or -, and the offset's hours (0-13) and minutes (0-59)!");
        // The value starts from eleven zero octets and then has each field set; an empty direction
        // becomes '+'.
        VnDateTime d = VnDateTime::FromOctets(std::string(11, '\0'));
        d.year = static_cast<uint16_t>(n[0]);
        d.month = static_cast<uint8_t>(n[1]);
        d.day = static_cast<uint8_t>(n[2]);
        d.hour = static_cast<uint8_t>(n[3]);
        d.minutes = static_cast<uint8_t>(n[4]);
        d.seconds = static_cast<uint8_t>(n[5]);
        d.deciSeconds = static_cast<uint8_t>(n[6]);
        d.direction = direction.empty() ? '+' : direction[0];
        d.utcHours = static_cast<uint8_t>(n[7]);
        d.utcMinutes = static_cast<uint8_t>(n[8]);
        return CheckTypedText(field, d.Text());
    }
    case VnType::BcDateTime: {
        const bool read = BoxNumbers(boxes, {9999, 12, 31, 23, 59, 59, 999}, n);
        // year_month_day::ok refuses days that do not exist, such as 2023-02-29. Year 0 is refused
        // separately because it passes the bound check.
        if (!read ||
            !year_month_day(std::chrono::year(static_cast<int>(n[0])), std::chrono::month(static_cast<unsigned>(n[1])),
                            std::chrono::day(static_cast<unsigned>(n[2])))
                 .ok() ||
            n[0] < 1)
            return TypedTextDecision::Refuse(field.label,
                                             "Please enter a date (year, month, day) and a time (hour 0-23, minute, "
                                             "second, millisecond) that exist!");
        // The calendar fields become a day number from 1899-12-30, which DateTime75ToText turns
        // into the value's text.
        return CheckTypedText(field, DateTime75ToText(DayNumber(int(n[0]), int(n[1]), int(n[2]), int(n[3]), int(n[4]),
                                                                int(n[5]), int(n[6]))));
    }
    // Types with a single box are checked from the first box as typed.
    default: return CheckTypedText(field, boxes[0]);
    }
}
