/*
 * Pins down every text and wire conversion of the value codec: tick, hex, counter, real, address,
 * OID and date texts; the conversion of received values to text and of entered text to values for
 * each type code; and the encoding and decoding of table index keys. Each table-driven test feeds
 * inputs through one conversion and compares against a literal expectation. Many cases round-trip
 * through the opposite conversion, so a change to either direction shows up. Malformed, short,
 * overflowing and unknown inputs are covered alongside the normal ones.
 */
#include "CodecTestHelpers.h"
#include "VnCatalogue.h"
#include "VnException.h"
#include "VnValueCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using S = VnValue::Syntax;

// An integer option table ends at the first entry with a null label; the list built from it serves
// the option-list cases below.
const VnIntOption kEnabledDisabled[] = {{1, "Enabled"}, {2, "Disabled"}, {0, nullptr}};
const VnOptionList kEnabledList(kEnabledDisabled);

// Expected payload for Double and BcDateTime values: the octets Host produces for the double,
// which the codec must read back and write identically.
std::string DoubleOctets(double v)
{
    return Host(v);
}

}  // namespace

// GoogleTest finds this overload by argument lookup to print VnValue operands in failure messages,
// showing every accessor so a mismatch in any field is visible.
void PrintTo(const VnValue& v, std::ostream* os)
{
    *os << "syntax " << static_cast<int>(v.GetSyntax()) << " int " << v.AsInt32() << " u64 " << v.AsUInt64()
        << " bytes " << OctetsToHex(v.Bytes()) << " oid " << OidToText(v.Oid());
}

namespace {

// Tick counts are hundredths of a second: 360000 is one hour and 8640000 one day; one day prints
// without a comma, more days with "days,".
TEST(TextForms, Ticks)
{
    struct Case {
        uint32_t ticks;
        const char* text;
    };
    // 12345678 splits into 1 day plus 3705678, which is 10:17:36.78; the largest uint32 gives 497
    // days with 887295 left, which is 2:27:52.95.
    const Case cases[] = {
        {0, "0:00:00.00"},
        {360000, "1:00:00.00"},
        {8640000, "1 day 0:00:00.00"},
        {2 * 8640000 + 1, "2 days, 0:00:00.01"},
        {12345678, "1 day 10:17:36.78"},
        {4294967295u, "497 days, 2:27:52.95"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TicksToText(c.ticks), c.text);
        EXPECT_EQ(TextToTicks(c.text), c.ticks) << c.text;
    }
    struct Input {
        const char* text;
        uint32_t ticks;
    };
    // Parsing is lenient: a bare number or empty text gives 0, hours:minutes:seconds works without
    // hundredths (0:00:07 is 700), and a day count too large for uint32 saturates at its maximum.
    const Input inputs[] = {
        {"5", 0},
        {"", 0},
        {"1:02:03.04", 372304},
        {"3 days", 3 * 8640000},
        {"0:00:07", 700},
        {"garbage:", 0},
        {"99999 days, 0:00:00.00", 4294967295u},
    };
    for (const Input& i : inputs) EXPECT_EQ(TextToTicks(i.text), i.ticks) << i.text;
}

TEST(TextForms, HexInput)
{
    struct Case {
        const char* text;
        std::string octets;
    };
    // Hex parsing pairs digits from an odd leading digit ("123" is 01 23), ignores spaces and
    // yields an empty string for empty text; the G and z cases pin what letters outside hex
    // produce.
    const Case cases[] = {
        {"1 23", Bytes({0x01, 0x23})},
        {"123", Bytes({0x01, 0x23})},
        {"G1", Bytes({0x01})},
        {"", ""},
        {"00a1FF", Bytes({0x00, 0xA1, 0xFF})},
        {"z", Bytes({0})},
    };
    for (const Case& c : cases) EXPECT_EQ(HexToOctets(c.text), c.octets) << c.text;
    // Output hex is upper case with no separators.
    EXPECT_EQ(OctetsToHex(Bytes({0x00, 0xA1, 0xFF})), "00A1FF");
    EXPECT_EQ(OctetsToHex(""), "");
}

TEST(TextForms, NumbersAddressesAndOids)
{
    // Counter64 text rounds fractions (12.6 to 13), clamps negatives and garbage to 0 and
    // saturates oversized values at the uint64 maximum.
    EXPECT_EQ(Counter64ToText(18446744073709551615ull), "18446744073709551615");
    EXPECT_EQ(TextToCounter64("18446744073709551615"), 18446744073709551615ull);
    EXPECT_EQ(TextToCounter64("12.6"), 13u);
    EXPECT_EQ(TextToCounter64("-4"), 0u);
    EXPECT_EQ(TextToCounter64("1e30"), 18446744073709551615ull);
    EXPECT_EQ(TextToCounter64("junk"), 0u);
    // Reals print with up to 15 significant digits, and parsing skips leading space and stops at
    // the first non-numeric character.
    EXPECT_EQ(RealToText(0.1), "0.1");
    EXPECT_EQ(RealToText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(TextToReal(" 2.5xyz"), 2.5);
    EXPECT_EQ(TextToIp("192.0.2.10"), Bytes({192, 0, 2, 10}));
    // An octet above 255 or fewer than four parts both give the all-zero address, while formatting
    // a short address pads it with zeros to four parts.
    EXPECT_EQ(TextToIp("300.1.1.1"), Bytes({0, 0, 0, 0}));
    EXPECT_EQ(TextToIp("1.2.3"), Bytes({0, 0, 0, 0}));
    EXPECT_EQ(IpToText(Bytes({10, 0})), "10.0.0.0");
    EXPECT_EQ(OidToText(TextToOid(".1.3.6.1")), "1.3.6.1");
    // A leading dot is dropped, a non-numeric sub-identifier reads as 0 and one beyond uint32
    // saturates at 4294967295.
    EXPECT_EQ(OidToText(TextToOid("1.x3.99999999999")), "1.0.4294967295");
}

TEST(TextForms, DateTime75)
{
    // The value counts days from 1899/12/30 with the fraction as time of day, so 45000.75 is
    // 18:00, printed as 06:00 pm, and 0.5 is noon.
    EXPECT_EQ(DateTime75ToText(0), "1899/12/30 12:00:00 am");
    EXPECT_EQ(DateTime75ToText(45000.75), "2023/03/15 06:00:00 pm");
    EXPECT_EQ(DateTime75ToText(45000.5), "2023/03/15 12:00:00 pm");
    EXPECT_DOUBLE_EQ(TextToDateTime75("2023/03/15 06:00:00 pm"), 45000.75);
    EXPECT_DOUBLE_EQ(TextToDateTime75("2023/03/15 12:00:00 am"), 45000.0);
    // Text that is not a date, or an impossible date such as February 30, parses to 0.
    EXPECT_DOUBLE_EQ(TextToDateTime75("not a date"), 0.0);
    EXPECT_DOUBLE_EQ(TextToDateTime75("2023/02/30"), 0.0);
    // A value too large to be a date falls back to plain real text.
    EXPECT_EQ(DateTime75ToText(1e300), RealToText(1e300));
}

TEST(DateTime, TextFormsAndOctets)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // Shown text drops leading zeros and omits a zone of +0:0; a date alone gets zero time fields,
    // and empty text gives all zeros.
    const Case cases[] = {
        {"2024-3-5,13:4:5.6", "2024-3-5,13:4:5.6"},
        {"2024-03-05,13:04:05.6,-5:0", "2024-3-5,13:4:5.6,-5:0"},
        {"2024-3-5,13:4:5.6,+2:30", "2024-3-5,13:4:5.6,+2:30"},
        {"2024-3-5,13:4:5.6,+0:0", "2024-3-5,13:4:5.6"},
        {"2024-3-5", "2024-3-5,0:0:0.0"},
        {"", "0-0-0,0:0:0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(VnDateTime(c.text).Text(), c.shown) << c.text;

    const VnDateTime dt("2024-3-5,13:4:5.6,-5:0");
    // Octets are the year in two big-endian bytes (2024 is 07 E8), then month, day, hour, minute,
    // second, deciseconds, the zone direction character and zone hours and minutes.
    EXPECT_EQ(dt.Octets(), Bytes({0x07, 0xE8, 3, 5, 13, 4, 5, 6, '-', 5, 0}));
    EXPECT_EQ(VnDateTime::FromOctets(dt.Octets()).Text(), dt.Text());
    // Fields missing from short octets read as zero.
    EXPECT_EQ(VnDateTime::FromOctets(Bytes({0x07, 0xE8, 3})).Text(), "2024-3-0,0:0:0.0");
    // A default-constructed value is expected to have a year of at least 2020, zero deciseconds
    // and a '+' direction.
    const VnDateTime now;
    EXPECT_GE(now.year, 2020);
    EXPECT_EQ(now.deciSeconds, 0);
    EXPECT_EQ(now.direction, '+');
}

TEST(NumList, ParsingAndLookup)
{
    struct Case {
        const char* text;
        char delimiter;
        std::vector<int32_t> values;
    };
    // Each field is read as an integer, so "1.5" gives 1, an empty field or non-number gives 0,
    // leading space is skipped and "," yields two zeros; empty text yields no values.
    const Case cases[] = {
        {"", ',', {}},      {"1,2,3", ',', {1, 2, 3}},       {"1.5,2", ',', {1, 2}},
        {",", ',', {0, 0}}, {"10.20.30", '.', {10, 20, 30}}, {" 7, -8,x", ',', {7, -8, 0}},
    };
    for (const Case& c : cases) {
        const VnNumList list(c.text, c.delimiter);
        EXPECT_EQ(list.Values(), c.values) << c.text;
        EXPECT_EQ(list.Count(), static_cast<int>(c.values.size()));
    }
    const VnNumList list("4,9,4", ',');
    // IndexOf answers with the first matching position, and -1 when absent.
    EXPECT_EQ(list.IndexOf(4), 0);
    EXPECT_EQ(list.IndexOf(9), 1);
    EXPECT_EQ(list.IndexOf(5), -1);
    EXPECT_EQ(list.Text(), "4,9,4");
}

TEST(ReceivedValues, EveryTypeCode)
{
    struct Case {
        uint32_t type;
        VnValue value;
        const char* text;
    };
    // Booleans print true for any nonzero integer; Integer reads a value of another syntax as 0
    // and prints Null or an exception as "(NULL)", while string types print them as empty.
    const Case cases[] = {
        {VnType::Boolean, VnValue::Integer(5), "true"},
        {VnType::Boolean, VnValue::Integer(0), "false"},
        {VnType::Integer, VnValue::Integer(-42), "-42"},
        {VnType::Integer, VnValue::Octets("x"), "0"},  // another type reads as 0
        {VnType::Integer, VnValue::Null(), "(NULL)"},
        {VnType::Integer, VnValue::Exception(S::NoSuchInstance), "(NULL)"},
        {VnType::BitStr, VnValue::Octets(Bytes({0x80, 0x01})), "8001"},
        {VnType::OctetStr, VnValue::Null(), ""},
        {VnType::OctetStr, VnValue::Octets(""), ""},
        {VnType::Opaque, VnValue::Octets(Bytes({1}), S::Opaque), "01"},
        {VnType::MacAddress, VnValue::Octets(Bytes({0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E})), "001A2B3C4D5E"},
        {VnType::Null, VnValue::Integer(3), "(NULL)"},
        {VnType::ObjectId, VnValue::ObjectId({1, 3, 6, 1}), "1.3.6.1"},
        {VnType::IpAddress, VnValue::IpAddress(192, 0, 2, 1), "192.0.2.1"},
        {VnType::NsapAddr, VnValue::IpAddress(10, 1, 2, 3), "10.1.2.3"},
        {VnType::Counter, VnValue::Unsigned(S::Counter32, 4294967295u), "4294967295"},
        {VnType::Guage, VnValue::Unsigned(S::Gauge32, 7), "7"},
        {VnType::UInteger, VnValue::Integer(-1), "0"},
        {VnType::TimeTicks, VnValue::Unsigned(S::TimeTicks, 8640000), "1 day 0:00:00.00"},
        {VnType::Counter64, VnValue::Counter64(1ull << 40), "1099511627776"},
        {VnType::Double, VnValue::Octets(DoubleOctets(2.5)), "2.5"},
        {VnType::Double, VnValue::Octets(Bytes({0})), "0"},  // short: missing octets are zero
        {VnType::DateTime, VnValue::Octets(Bytes({0x07, 0xE8, 3, 5, 13, 4, 5, 6, '-', 5, 0})),
         "2024-3-5,13:4:5.6,-5:0"},
        {VnType::DateTime, VnValue::Octets(Bytes({0x07, 0xE8})), "2024-0-0,0:0:0.0"},
        {VnType::BcDateTime, VnValue::Octets(DoubleOctets(45000.75)), "2023/03/15 06:00:00 pm"},
        {VnType::DisplayStr, VnValue::Octets("Switch 1"), "Switch 1"},
        {VnType::DisplayStr, VnValue::Null(), ""},
        {VnType::DisplayStr, VnValue::Exception(S::EndOfMibView), ""},
        {VnType::Ipv6Address, VnValue::Octets(std::string(16, '\xFE')), "FEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFE"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueToText(c.type, nullptr, c.value), c.text) << "type " << c.type;
}

TEST(ReceivedValues, OptionListsAndUnknownCodes)
{
    // With an option list a matching integer prints as its label, an unmatched one as the number,
    // and Null stays "(NULL)".
    EXPECT_EQ(ValueToText(VnType::Integer, &kEnabledList, VnValue::Integer(2)), "Disabled");
    EXPECT_EQ(ValueToText(VnType::Integer, &kEnabledList, VnValue::Integer(9)), "9");
    EXPECT_EQ(ValueToText(VnType::Integer, &kEnabledList, VnValue::Null()), "(NULL)");
    // Codes outside the known set, including 0 and 255, must be refused with -511 by all four
    // entry points.
    for (uint32_t bad : {0u, 7u, 63u, 78u, 193u, 255u}) {
        EXPECT_EQ(CodeOf([&] { ValueToText(bad, nullptr, VnValue::Integer(1)); }), -511) << bad;
        EXPECT_EQ(CodeOf([&] { TextToValue(bad, nullptr, "1"); }), -511) << bad;
        EXPECT_EQ(CodeOf([&] { EncodeIndexKey(bad, nullptr, "1", false); }), -511) << bad;
        std::string text;
        EXPECT_EQ(CodeOf([&] { DecodeIndexKey(bad, nullptr, false, "1", text); }), -511) << bad;
    }
}

TEST(SetValues, EveryTypeCode)
{
    struct Case {
        uint32_t type;
        const char* text;
        VnValue value;
    };
    // Only the exact lower-case "true" sets a Boolean to 1, so "True" gives 0; integers parse a
    // leading number and ignore the rest.
    const Case cases[] = {
        {VnType::Boolean, "true", VnValue::Integer(1)},
        {VnType::Boolean, "True", VnValue::Integer(0)},
        {VnType::Integer, "-17abc", VnValue::Integer(-17)},
        {VnType::Integer, "abc", VnValue::Integer(0)},
        {VnType::Integer, "(NULL)", VnValue::Null()},
        {VnType::BitStr, "8 0", VnValue::Octets(Bytes({0x80}))},
        {VnType::OctetStr, "0A0b", VnValue::Octets(Bytes({0x0A, 0x0B}))},
        {VnType::Opaque, "FF", VnValue::Octets(Bytes({0xFF}))},
        {VnType::Null, "anything", VnValue::Null()},
        {VnType::ObjectId, "1.3.6.1.6.3.10.1.1.2", VnValue::ObjectId({1, 3, 6, 1, 6, 3, 10, 1, 1, 2})},
        {VnType::IpAddress, "10.0.0.1", VnValue::IpAddress(10, 0, 0, 1)},
        {VnType::Counter, "4294967295", VnValue::Unsigned(S::Gauge32, 4294967295u)},
        {VnType::Guage, "12 units", VnValue::Unsigned(S::Gauge32, 12)},
        {VnType::UInteger, "99999999999", VnValue::Unsigned(S::Gauge32, 4294967295u)},
        {VnType::TimeTicks, "1 day 0:00:00.00", VnValue::Unsigned(S::TimeTicks, 8640000)},
        {VnType::Counter64, "1099511627776", VnValue::Counter64(1ull << 40)},
        {VnType::Double, "2.5", VnValue::Octets(DoubleOctets(2.5))},
        {VnType::DateTime, "2024-3-5,13:4:5.6,-5:0",
         VnValue::Octets(Bytes({0x07, 0xE8, 3, 5, 13, 4, 5, 6, '-', 5, 0}))},
        {VnType::BcDateTime, "2023/03/15 06:00:00 pm", VnValue::Octets(DoubleOctets(45000.75))},
        {VnType::DisplayStr, "Switch 1", VnValue::Octets("Switch 1")},
        {VnType::DisplayStr, "", VnValue::Octets("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToValue(c.type, nullptr, c.text), c.value) << "type " << c.type << " text " << c.text;
}

// The entry forms route through the entry's option list both ways: a received 2 is stored as
// "Disabled", and that label is sent back as 2.
TEST(SetValues, EntryFormsGoThroughTheOptionList)
{
    VnSNMPVar entry;
    entry.type = VnType::Integer;
    entry.options = &kEnabledList;
    StoreResponseValue(entry, VnValue::Integer(2));
    EXPECT_EQ(entry.value, "Disabled");
    EXPECT_EQ(PutSetValue(entry), VnValue::Integer(2));
    entry.value = "(NULL)";
    EXPECT_EQ(PutSetValue(entry), VnValue::Null());
}

TEST(IndexKeys, EncodeAndDecodeEveryTypeCode)
{
    struct Case {
        uint32_t type;
        bool implied;
        const char* text;
        const char* subids;
        const char* decoded;  // text read back
    };
    // Integer keys encode as unsigned sub-identifiers (-1 is 4294967295); variable-length strings
    // and OIDs carry a length prefix unless implied; Counter64 splits into two 32-bit parts
    // (4294967297 is 1.1); fixed-width types such as MAC, DateTime and non-implied IPv6 have no
    // prefix, with each octet one sub-identifier ('+' is 43).
    const Case cases[] = {
        {VnType::Boolean, false, "true", "1", "true"},
        {VnType::Integer, false, "-1", "4294967295", "-1"},
        {VnType::Counter, false, "4294967295", "4294967295", "4294967295"},
        {VnType::OctetStr, false, "616263", "3.97.98.99", "616263"},
        {VnType::OctetStr, true, "616263", "97.98.99", "616263"},
        {VnType::BitStr, false, "", "0", ""},
        {VnType::Null, false, "(NULL)", "", "(NULL)"},
        {VnType::ObjectId, false, "1.3.6", "3.1.3.6", "1.3.6"},
        {VnType::ObjectId, true, "1.3.6", "1.3.6", "1.3.6"},
        {VnType::IpAddress, false, "192.0.2.7", "192.0.2.7", "192.0.2.7"},
        {VnType::TimeTicks, false, "1:00:00.00", "360000", "1:00:00.00"},
        {VnType::Counter64, false, "4294967297", "1.1", "4294967297"},
        {VnType::Double, false, "2", "0.1073741824", "2"},
        {VnType::MacAddress, false, "001A2B3C4D5E", "0.26.43.60.77.94", "001A2B3C4D5E"},
        {VnType::DateTime, false, "2024-3-5,13:4:5.6", "7.232.3.5.13.4.5.6.43.0.0", "2024-3-5,13:4:5.6"},
        {VnType::DisplayStr, false, "ab", "2.97.98", "ab"},
        {VnType::DisplayStr, true, "ab", "97.98", "ab"},
        {VnType::Ipv6Address, false, "000102030405060708090A0B0C0D0E0F", "0.1.2.3.4.5.6.7.8.9.10.11.12.13.14.15",
         "000102030405060708090A0B0C0D0E0F"},
        {VnType::Ipv6Address, true, "FE80", "254.128", "FE80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeIndexKey(c.type, nullptr, c.text, c.implied), c.subids) << "type " << c.type;
        // An implied key takes the rest of the instance; any other key leaves
        // what follows it for the next key.
        const std::string instance = c.implied ? std::string(c.subids) : std::string(c.subids) + ".77";
        std::string text;
        const std::string rest = DecodeIndexKey(c.type, nullptr, c.implied, instance, text);
        EXPECT_EQ(text, c.decoded) << "type " << c.type;
        EXPECT_EQ(rest, c.implied ? "" : "77") << "type " << c.type;
    }
}

// Fixed-width types whose value is short produce no sub-identifiers rather than a padded key.
TEST(IndexKeys, ShortFixedWidthValuesEncodeToNothing)
{
    EXPECT_EQ(EncodeIndexKey(VnType::MacAddress, nullptr, "001A2B", false), "");
    EXPECT_EQ(EncodeIndexKey(VnType::Ipv6Address, nullptr, "FE80", false), "");
}

TEST(IndexKeys, RowIndexOfSeveralKeysAndOptionLists)
{
    std::string first, second;
    // Several keys of a row index decode in turn: the rest returned by one key is the instance
    // handed to the next, and option lists map key values to labels in both directions.
    const std::string rest = DecodeIndexKey(VnType::Integer, &kEnabledList, false, "2.3.97.98.99", first);
    EXPECT_EQ(first, "Disabled");
    EXPECT_EQ(rest, "3.97.98.99");
    EXPECT_EQ(DecodeIndexKey(VnType::DisplayStr, nullptr, false, rest, second), "");
    EXPECT_EQ(second, "abc");
    EXPECT_EQ(EncodeIndexKey(VnType::Integer, &kEnabledList, "Disabled", false), "2");
}

TEST(IndexKeys, TruncatedAndHostileInstancesNeverOverrun)
{
    struct Case {
        uint32_t type;
        const char* instance;
        const char* text;
        const char* rest;
    };
    // A declared length beyond the instance takes only the sub-identifiers present; missing
    // fixed-width parts read as zero (Counter64 "5" is 5 shifted up 32 bits, 21474836480; DateTime
    // "7" is year 7 × 256, 1792).
    const Case cases[] = {
        {VnType::OctetStr, "4294967295.65", "41", ""},  // huge length, one octet there
        {VnType::OctetStr, "", "", ""},
        {VnType::IpAddress, "10.1", "10.1.0.0", ""},
        {VnType::Counter64, "5", "21474836480", ""},
        {VnType::MacAddress, "1.2", "0102", ""},
        {VnType::DisplayStr, "3.300.65", ",A", ""},  // an octet takes the low 8 bits
        {VnType::Integer, "abc.7", "0", "7"},
        {VnType::ObjectId, "9.1.2", "1.2", ""},
        {VnType::DateTime, "7", "1792-0-0,0:0:0.0", ""},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(DecodeIndexKey(c.type, nullptr, false, c.instance, text), c.rest) << c.instance;
        EXPECT_EQ(text, c.text) << c.instance;
    }
}

TEST(IndexKeys, EntryFormsUseTheEntrysTypeAndValue)
{
    VnSNMPVar entry;
    entry.type = VnType::OctetStr;
    entry.value = "0102";
    // The entry forms take type and value from the entry, and decoding writes the text back into
    // entry.value.
    EXPECT_EQ(EncodeIndexKey(entry, false), "2.1.2");
    EXPECT_EQ(DecodeIndexKey(entry, true, "255.254"), "");
    EXPECT_EQ(entry.value, "FFFE");
}

}  // namespace
