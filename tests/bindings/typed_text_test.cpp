// Typed text checked before it is sent: for each type, the texts a person
// types and the value text that goes out, or the refusal that names the
// field's label; and one value spread over several edit boxes, shown and read
// back. No window and no agent.

#include "BoxCodec.h"
#include "TypedText.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"
#include "VnValueCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Two option labels for an integer field. The options test shows "enabled" goes out as typed, "3"
// (not in the list) still passes as a plain integer, and "on" is refused.
constexpr VnIntOption kOnOff[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const VnOptionList kOnOffList(kOnOff);

// One typed text: the value text sent, or nullptr when it is refused.
struct Typed {
    // The VnType code that picks which rule CheckTypedText applies to the text.
    uint32_t type;
    // Field label. A bracketed or parenthesised range, or an "Offset a to b" window inside it,
    // narrows what is accepted, and every refusal message starts with it.
    const char* label;
    const char* text;
    // Expected value text after normalising, e.g. "+5" goes out as "5"; kRefused (nullptr) means
    // the check must refuse the text.
    const char* sent;
};

// Runs each row through CheckTypedText with the same options and whole-value flag. An accepted row
// must carry the expected text and no message. A refused row must carry a non-empty expects text
// and a message that is exactly label, ": ", expects, so every refusal names its field.
void CheckTable(const std::vector<Typed>& table, const VnOptionList* options = nullptr, bool wholeValue = true)
{
    for (const Typed& c : table) {
        // Puts the type code and typed text into each failure report, since a table row has no
        // source line of its own.
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " '" + c.text + "'");
        const TypedTextDecision d = CheckTypedText(TypedField{c.type, c.label, options, wholeValue}, c.text);
        if (c.sent) {
            EXPECT_TRUE(d.Sends()) << d.message;
            EXPECT_EQ(d.value, c.sent);
            EXPECT_TRUE(d.message.empty());
        } else {
            EXPECT_FALSE(d.Sends()) << "sent " << d.value;
            EXPECT_EQ(d.message, std::string(c.label) + ": " + d.expects);
            // Guards against a refusal whose message is only the label and ": " with nothing to
            // tell the user.
            EXPECT_FALSE(d.expects.empty());
        }
    }
}

// A named null so refused rows read as such in the tables; CheckTable tests the sent pointer
// against null.
const char* const kRefused = nullptr;

TEST(TypedText, SignedIntegersAreWholeNumbersInThirtyTwoBits)
{
    using VnType::Integer;
    // Accepted forms trim blanks, drop a leading plus and leading zeros, and turn "-0" into "0".
    // The bounds are exactly -2147483648 and 2147483647, and one past either is refused. Hex,
    // decimals, doubled signs, inner blanks, and an empty or sign-only text are refused too.
    CheckTable({
        {Integer, "Port", "7", "7"},
        {Integer, "Port", "-5", "-5"},
        {Integer, "Port", "+5", "5"},
        {Integer, "Port", "007", "7"},
        {Integer, "Port", " 42\t", "42"},
        {Integer, "Port", "-0", "0"},
        {Integer, "Port", "2147483647", "2147483647"},
        {Integer, "Port", "-2147483648", "-2147483648"},
        {Integer, "Port", "2147483648", kRefused},
        {Integer, "Port", "-2147483649", kRefused},
        {Integer, "Port", "99999999999999999999999", kRefused},
        {Integer, "Port", "7x", kRefused},
        {Integer, "Port", "abc", kRefused},
        {Integer, "Port", "", kRefused},
        {Integer, "Port", "-", kRefused},
        {Integer, "Port", "1 2", kRefused},
        {Integer, "Port", "0x10", kRefused},
        {Integer, "Port", "1.5", kRefused},
        {Integer, "Port", "--1", kRefused},
    });
}

TEST(TypedText, UnsignedIntegersTakeNoSign)
{
    // Unsigned types refuse any sign, even "+1", and their width sets the top: 4294967295 for 32
    // bits, 18446744073709551615 for Counter64, 255 and 65535 for the 8- and 16-bit slices. The
    // signed 8-bit slice runs from -128 and refuses 128, and exponent forms such as "1e3" are
    // refused.
    CheckTable({
        {VnType::Counter, "Count", "0", "0"},
        {VnType::Guage, "Gauge", "4294967295", "4294967295"},
        {VnType::UInteger, "Unsigned", "4294967296", kRefused},
        {VnType::Guage, "Gauge", "-1", kRefused},
        {VnType::Guage, "Gauge", "+1", kRefused},
        {VnType::Counter64, "Octets", "18446744073709551615", "18446744073709551615"},
        {VnType::Counter64, "Octets", "18446744073709551616", kRefused},
        {VnType::Counter64, "Octets", "1e3", kRefused},
        {VnType::SliceInt8, "Byte", "-128", "-128"},
        {VnType::SliceInt8, "Byte", "128", kRefused},
        {VnType::SliceUInt8, "Byte", "255", "255"},
        {VnType::SliceUInt8, "Byte", "256", kRefused},
        {VnType::SliceUInt16, "Word", "65535", "65535"},
        {VnType::SliceUInt16b, "Word", "65536", kRefused},
    });
}

TEST(TypedText, ARangeInTheLabelNarrowsIntegerTypes)
{
    const char* aging = "Aging Time[10-1000000]";
    // With "[10-1000000]" in the label, 10 and 1000000 pass while 9 and 1000001 fail. Parentheses
    // work the same, and a negative lower bound as in "(-779-839)" keeps its sign. The TimeTicks
    // rows show the range applies to the typed hundredths: 500 passes and goes out formatted, 600
    // fails.
    CheckTable({
        {VnType::Integer, aging, "10", "10"},
        {VnType::Integer, aging, "1000000", "1000000"},
        {VnType::Integer, aging, "5", kRefused},
        {VnType::Integer, aging, "9", kRefused},
        {VnType::Integer, aging, "1000001", kRefused},
        {VnType::Guage, "Hello Time (1-10)", "0", kRefused},
        {VnType::Guage, "Hello Time (1-10)", "10", "10"},
        {VnType::Integer, "Offset (-779-839)", "-779", "-779"},
        {VnType::Integer, "Offset (-779-839)", "-780", kRefused},
        {VnType::TimeTicks, "Delay [100-500]", "600", kRefused},
        {VnType::TimeTicks, "Delay [100-500]", "500", "0:00:05.00"},
        // An octet string's label range names bits, not a value.
        {VnType::OctetStr, "VLAN Range [1-64]", "00FF", "00FF"},
    });
    // The message names the label and the range it states.
    const TypedTextDecision d = CheckTypedText(TypedField{VnType::Integer, aging}, "5");
    // The refusal text states the bounds exactly as read from the label.
    EXPECT_EQ(d.message, "Aging Time[10-1000000]: Please enter a number between 10 and 1000000!");
    // A slice of a variable is not what its label's range speaks of.
    CheckTable({{VnType::SliceUInt8, aging, "5", "5"}}, nullptr, false);
}

TEST(TypedText, TimeTicksAreHundredthsOrTheShownForm)
{
    using VnType::TimeTicks;
    // A bare number is hundredths of a second: 500 is 5 s, shown as "0:00:05.00". The top value,
    // 4294967295, is 42949672.95 s. That is 497 days (42940800 s) plus 8872.95 s, or 2:27:52.95.
    // One hundredth more is refused whether typed as a number or in the shown form. Shown forms
    // are normalised to two-digit hundredths, and 60 minutes or 24 hours in a day form is refused.
    CheckTable({
        {TimeTicks, "Up", "500", "0:00:05.00"},
        {TimeTicks, "Up", "0", "0:00:00.00"},
        {TimeTicks, "Up", "4294967295", "497 days, 2:27:52.95"},
        {TimeTicks, "Up", "4294967296", kRefused},
        {TimeTicks, "Up", "1 day 2:03:04.05", "1 day 2:03:04.05"},
        {TimeTicks, "Up", "2 days, 0:00:00.01", "2 days, 0:00:00.01"},
        {TimeTicks, "Up", "3:04:05", "3:04:05.00"},
        {TimeTicks, "Up", "0:00:01.5", "0:00:01.50"},
        {TimeTicks, "Up", "1:60:00.00", kRefused},
        {TimeTicks, "Up", "1 day 24:00:00.00", kRefused},
        {TimeTicks, "Up", "497 days, 2:27:52.96", kRefused},
        {TimeTicks, "Up", "5x", kRefused},
        {TimeTicks, "Up", "1:2", kRefused},
        {TimeTicks, "Up", "", kRefused},
    });
}

TEST(TypedText, IpAddressesAreFourDottedNumbersUpTo255)
{
    // A label without a range, so only the address form itself is checked.
    const char* sntp = "SNTP Server1 IP Address";
    // Leading zeros are dropped from each part. Exactly four non-empty decimal parts from 0 to 255
    // are needed, with no sign, empty part, trailing dot or trailing text. NsapAddr follows the
    // same rule.
    CheckTable({
        {VnType::IpAddress, sntp, "10.90.90.1", "10.90.90.1"},
        {VnType::IpAddress, sntp, " 10.1.2.3 ", "10.1.2.3"},
        {VnType::IpAddress, sntp, "010.001.002.003", "10.1.2.3"},
        {VnType::IpAddress, sntp, "255.255.255.255", "255.255.255.255"},
        {VnType::NsapAddr, sntp, "0.0.0.0", "0.0.0.0"},
        {VnType::IpAddress, sntp, "10.90.300.1", kRefused},
        {VnType::IpAddress, sntp, "10.1.2", kRefused},
        {VnType::IpAddress, sntp, "hello", kRefused},
        {VnType::IpAddress, sntp, "1.2.3.4.5", kRefused},
        {VnType::IpAddress, sntp, "1..2.3", kRefused},
        {VnType::IpAddress, sntp, "1.2.3.", kRefused},
        {VnType::IpAddress, sntp, "-1.2.3.4", kRefused},
        {VnType::IpAddress, sntp, "1.2.3.0256", kRefused},
        {VnType::IpAddress, sntp, "1.2.3.4 x", kRefused},
        {VnType::IpAddress, sntp, "", kRefused},
    });
    // Only three parts, so the message is the label followed by the fixed IP-address wording.
    const TypedTextDecision d = CheckTypedText(TypedField{VnType::IpAddress, sntp}, "10.1.2");
    EXPECT_EQ(d.message,
              std::string(sntp) + ": Please enter an IP address: four numbers from 0 to 255 separated by dots!");
}

TEST(TypedText, MacAddressesTakeSixOctetsInTheUsualNotations)
{
    using VnType::MacAddress;
    const char* mac = "Rule Source MAC Address";
    // Six octets go out as twelve upper-case hex digits without separators. Colon-, dash- or
    // blank-separated groups may drop a leading zero ("2:64:2:F:5D:9"), and the dotted form takes
    // three groups of four. Mixed separators, empty groups, groups of three, a non-hex digit, or
    // more or fewer than six octets are refused.
    CheckTable({
        {MacAddress, mac, "02:64:02:0F:5D:09", "0264020F5D09"},
        {MacAddress, mac, "02-64-02-0f-5d-09", "0264020F5D09"},
        {MacAddress, mac, "0264.020F.5D09", "0264020F5D09"},
        {MacAddress, mac, "0264020F5D09", "0264020F5D09"},
        {MacAddress, mac, "02 64 02 0F 5D 09", "0264020F5D09"},
        {MacAddress, mac, "2:64:2:F:5D:9", "0264020F5D09"},
        {MacAddress, mac, " 0264020f5d09 ", "0264020F5D09"},
        {MacAddress, mac, "02:64:02:0F:5D", kRefused},
        {MacAddress, mac, "02:64:02:0F:5D:09:00", kRefused},
        {MacAddress, mac, "02:64-02:0F:5D:09", kRefused},
        {MacAddress, mac, "02::64:02:0F:5D", kRefused},
        {MacAddress, mac, "02:64:02:0F:5D:", kRefused},
        {MacAddress, mac, "026:402:0F5:D09", kRefused},
        {MacAddress, mac, "0264020F5D0G", kRefused},
        {MacAddress, mac, "0264020F5D0", kRefused},
        {MacAddress, mac, "02640.20F5D09", kRefused},
        {MacAddress, mac, "", kRefused},
    });
}

TEST(TypedText, OctetStringsAreHexPairsAndFixedSizesAreExact)
{
    // Offsets 0 to 15 span 16 octets, so a whole value here must be exactly 32 hex digits.
    const char* offset = "Rule Offset 0 to 15";
    const std::string thirtyTwo = "000102030405060708090A0B0C0D0E0F";
    // Hex text goes out in upper case with blanks removed. "1 23" becomes "0123" and "0264 020F"
    // becomes "0264020F", but "123" and "12 345" are refused, as are non-hex digits and a "0x"
    // prefix. An empty octet string passes, but an Ipv6Address needs its full 16 octets: the
    // 30-digit text and the empty text are refused, while colon groups are joined.
    CheckTable({
        {VnType::OctetStr, "Ether Type", "", ""},
        {VnType::OctetStr, "Ether Type", "86dd", "86DD"},
        {VnType::OctetStr, "Ether Type", "00A1FF", "00A1FF"},
        {VnType::BitStr, "Ports", "1 23", "0123"},
        {VnType::Opaque, "Blob", "0264 020F", "0264020F"},
        {VnType::OctetStr, "Ether Type", "123", kRefused},
        {VnType::OctetStr, "Ether Type", "G1", kRefused},
        {VnType::OctetStr, "Ether Type", "0x1F", kRefused},
        {VnType::OctetStr, "Ether Type", "12 345", kRefused},
        {VnType::Ipv6Address, "Rule Source IPV6 Address", thirtyTwo.c_str(), thirtyTwo.c_str()},
        {VnType::Ipv6Address, "Rule Source IPV6 Address", "FE80:0000:0000:0000:0202:B3FF:FE1E:8329",
         "FE800000000000000202B3FFFE1E8329"},
        {VnType::Ipv6Address, "Rule Source IPV6 Address", "000102030405060708090A0B0C0D0E", kRefused},
        {VnType::Ipv6Address, "Rule Source IPV6 Address", "", kRefused},
        {VnType::OctetStr, offset, thirtyTwo.c_str(), thirtyTwo.c_str()},
        {VnType::OctetStr, offset, "0001", kRefused},
        {VnType::OctetStr, offset, "", kRefused},
    });
    // A slice is not the window its label names.
    CheckTable({{VnType::OctetStr, offset, "0001", "0001"}}, nullptr, false);
    // Both ends count: 79 - 64 + 1 = 16 octets, the same as 0 to 15.
    EXPECT_EQ(OctetCountInLabel("Mask Offset 64 to 79"), 16u);
    EXPECT_EQ(OctetCountInLabel("Rule Offset 0 to 15"), 16u);
    // A window whose end is below its start, or a label without one, yields no count, so no fixed
    // size applies.
    EXPECT_EQ(OctetCountInLabel("Rule Offset 15 to 0"), std::nullopt);
    EXPECT_EQ(OctetCountInLabel("Rule Ether Type"), std::nullopt);
}

TEST(TypedText, OtherTypes)
{
    // Object identifiers need dot-separated decimal arcs, no leading or doubled dot, and each arc
    // at most 4294967295. Booleans take only lower-case true or false. Doubles keep exponents,
    // drop a leading plus and refuse "inf". DateTime needs both date and time and checks the
    // month. BcDateTime checks the day against the month, refuses "pm" with an hour above 12, and
    // accepts a date alone.
    CheckTable({
        {VnType::ObjectId, "Trap OID", "1.3.6.1", "1.3.6.1"},
        {VnType::ObjectId, "Trap OID", "1.3.6.1.4294967295", "1.3.6.1.4294967295"},
        {VnType::ObjectId, "Trap OID", "1.3.6.1.4294967296", kRefused},
        {VnType::ObjectId, "Trap OID", ".1.3", kRefused},
        {VnType::ObjectId, "Trap OID", "1..3", kRefused},
        {VnType::ObjectId, "Trap OID", "iso", kRefused},
        {VnType::Boolean, "Flag", "true", "true"},
        {VnType::SliceBool8, "Flag", "false", "false"},
        {VnType::SliceBool16, "Flag", "yes", kRefused},
        {VnType::Boolean, "Flag", "TRUE", kRefused},
        {VnType::Double, "Ratio", "1.5", "1.5"},
        {VnType::Double, "Ratio", "+1.5", "1.5"},
        {VnType::Double, "Ratio", "-2e3", "-2e3"},
        {VnType::Double, "Ratio", "inf", kRefused},
        {VnType::Double, "Ratio", "1.5x", kRefused},
        {VnType::DateTime, "Clock", "2024-3-9,13:5:0.0", "2024-3-9,13:5:0.0"},
        {VnType::DateTime, "Clock", "2024-3-9,13:5:0.0,-5:30", "2024-3-9,13:5:0.0,-5:30"},
        {VnType::DateTime, "Clock", "2024-13-9,13:5:0.0", kRefused},
        {VnType::DateTime, "Clock", "2024-3-9", kRefused},
        {VnType::BcDateTime, "Date", "2024/03/09 01:05:00 pm", "2024/03/09 01:05:00 pm"},
        {VnType::BcDateTime, "Date", "2024/03/09 13:05", "2024/03/09 13:05"},
        {VnType::BcDateTime, "Date", "2024/03/09", "2024/03/09"},
        {VnType::BcDateTime, "Date", "2024/02/30 01:05:00 pm", kRefused},
        {VnType::BcDateTime, "Date", "2024/03/09 13:05:00 pm", kRefused},
        // DisplayStrings go as typed, blanks included.
        {VnType::DisplayStr, "Name", " any text ", " any text "},
        {VnType::DisplayStr, "Name", "", ""},
    });
}

TEST(TypedText, NullAndLabelsOfTheOptionsPassAsTheyAre)
{
    // "(NULL)" passes unchanged for integer, address and MAC fields, skipping their format rules.
    CheckTable({
        {VnType::Integer, "Port", "(NULL)", "(NULL)"},
        {VnType::IpAddress, "Server", "(NULL)", "(NULL)"},
        {VnType::MacAddress, "MAC", "(NULL)", "(NULL)"},
    });
    // With an option list, a label from the list goes out as typed rather than as its number.
    CheckTable(
        {
            {VnType::Integer, "State", "enabled", "enabled"},
            {VnType::Integer, "State", "3", "3"},
            {VnType::Integer, "State", "on", kRefused},
        },
        &kOnOffList);
}

// Every accepted value text reads back through the codec to itself: the
// codec's lenient reading never changes what the check let through.
TEST(TypedText, AcceptedValuesSurviveTheCodec)
{
    // The sent fields stay null here because the text to read back is whatever CheckTypedText
    // sends.
    const std::vector<Typed> table = {
        {VnType::Integer, "n", "-2147483648", nullptr},
        {VnType::Guage, "n", "4294967295", nullptr},
        {VnType::Counter64, "n", "18446744073709551615", nullptr},
        {VnType::TimeTicks, "n", "2 days, 3:04:05.06", nullptr},
        {VnType::IpAddress, "n", "010.1.2.3", nullptr},
        {VnType::MacAddress, "n", "0264.020F.5D09", nullptr},
        {VnType::OctetStr, "n", "1 23", nullptr},
        {VnType::ObjectId, "n", "1.3.6.1.4.1", nullptr},
        {VnType::SliceUInt16, "n", "65535", nullptr},
        {VnType::DateTime, "n", "2024-3-9,13:5:0.0,+5:30", nullptr},
    };
    for (const Typed& c : table) {
        SCOPED_TRACE(c.text);
        const TypedTextDecision d = CheckTypedText(TypedField{c.type, c.label}, c.text);
        // ASSERT ends this row when the text is refused, since a refused value has nothing to read
        // back.
        ASSERT_TRUE(d.Sends());
        EXPECT_EQ(SliceToText(c.type, TextToSlice(c.type, d.value)), d.value);
    }
}

TEST(TypedText, TheRejectionCarriesLabelExpectationAndCode)
{
    // Message joins label and expectation with ": ", the same shape CheckTable requires of
    // refusals, and Code is the fixed kInputRejectedCode.
    const VnInputRejected e("Aging Time[10-1000000]", "Please enter a number between 10 and 1000000!");
    EXPECT_EQ(e.Label(), "Aging Time[10-1000000]");
    EXPECT_EQ(e.Expects(), "Please enter a number between 10 and 1000000!");
    EXPECT_EQ(e.Message(), "Aging Time[10-1000000]: Please enter a number between 10 and 1000000!");
    EXPECT_EQ(e.Code(), kInputRejectedCode);
}

// ---- several boxes -------------------------------------------------------------

struct Boxes {
    uint32_t type;
    std::vector<std::string> boxes;
    // Expected joined text, or null when the boxes must be refused.
    const char* joined;  // nullptr: refused
};

TEST(BoxCodec, JoinChecksWhatEachBoxHolds)
{
    // Each box is trimmed and checked alone before joining. IP boxes run 0 to 255. MAC and octet
    // boxes hold up to two hex digits, padded, with an empty box read as 00. Trailing empty OID
    // boxes are dropped, but an empty one inside refuses. TimeTicks boxes are days, hours,
    // minutes, seconds and hundredths. DateTime's eighth box is the offset sign, empty for none.
    // BcDateTime takes a 24-hour hour and shows it with am or pm. An Integer reads only its first
    // box.
    const std::vector<Boxes> table = {
        {VnType::IpAddress, {"192", "168", "0", "9"}, "192.168.0.9"},
        {VnType::IpAddress, {" 10", "1", "2", "3 "}, "10.1.2.3"},
        {VnType::IpAddress, {"192", "168", "", "9"}, kRefused},
        {VnType::IpAddress, {"192", "168", "256", "9"}, kRefused},
        {VnType::IpAddress, {"192", "168", "1x", "9"}, kRefused},
        {VnType::MacAddress, {"A", "", "2b", "3C", "4D", "5E"}, "0A002B3C4D5E"},
        {VnType::MacAddress, {"ABC", "", "2b", "3C", "4D", "5E"}, kRefused},
        {VnType::MacAddress, {"G", "", "2b", "3C", "4D", "5E"}, kRefused},
        {VnType::OctetStr, {"1", "", "0f"}, "01000F"},
        {VnType::OctetStr, {"1", ":", "0f"}, kRefused},
        {VnType::ObjectId, {"1", "3", "9"}, "1.3.9"},
        {VnType::ObjectId, {"1", "3", "9", ""}, "1.3.9"},
        {VnType::ObjectId, {"1", "", "9"}, kRefused},
        {VnType::ObjectId, {"1", "3", "x"}, kRefused},
        {VnType::TimeTicks, {"2", "0", "0", "1", "7"}, "2 days, 0:00:01.07"},
        {VnType::TimeTicks, {"497", "2", "27", "52", "95"}, "497 days, 2:27:52.95"},
        {VnType::TimeTicks, {"497", "2", "27", "52", "96"}, kRefused},
        // Far beyond 32 bits: refused, not wrapped.
        {VnType::TimeTicks, {"2000000000000", "0", "0", "0", "0"}, kRefused},
        {VnType::TimeTicks, {"0", "24", "0", "0", "0"}, kRefused},
        {VnType::TimeTicks, {"0", "", "0", "0", "0"}, kRefused},
        {VnType::DateTime, {"2024", "3", "9", "13", "5", "0", "0", "-", "5", "30"}, "2024-3-9,13:5:0.0,-5:30"},
        {VnType::DateTime, {"2024", "3", "9", "13", "5", "0", "0", "", "0", "0"}, "2024-3-9,13:5:0.0"},
        {VnType::DateTime, {"2024", "13", "9", "13", "5", "0", "0", "+", "0", "0"}, kRefused},
        {VnType::DateTime, {"2024", "3", "9", "13", "5", "0", "0", "*", "0", "0"}, kRefused},
        {VnType::BcDateTime, {"2024", "3", "9", "13", "5", "0", "0"}, "2024/03/09 01:05:00 pm"},
        {VnType::BcDateTime, {"2024", "2", "30", "13", "5", "0", "0"}, kRefused},
        {VnType::Integer, {"7", "ignored"}, "7"},
        {VnType::Integer, {"7x", ""}, kRefused},
    };
    for (const Boxes& c : table) {
        // The trace names the type code and the expected outcome, since rows have no source line
        // of their own.
        SCOPED_TRACE(std::to_string(c.type) + (c.joined ? std::string(" -> ") + c.joined : " refused"));
        // The label "Field" lets refusals be checked by their prefix below.
        const TypedTextDecision d = JoinBoxes(TypedField{c.type, "Field"}, c.boxes);
        if (c.joined) {
            EXPECT_TRUE(d.Sends()) << d.message;
            EXPECT_EQ(d.value, c.joined);
        } else {
            EXPECT_FALSE(d.Sends()) << d.value;
            // rfind at position 0 is a starts-with test: the message must begin with "Field: ".
            EXPECT_EQ(d.message.rfind("Field: ", 0), 0u) << d.message;
        }
    }
}

TEST(BoxCodec, SplitShowsEachPartAndJoinReadsItBack)
{
    struct Case {
        uint32_t type;
        std::string value;
        std::vector<std::string> boxes;
    };
    // Each value splits into the box texts shown, and joining those must give the value back.
    // TimeTicks and BcDateTime boxes drop leading zeros, and BcDateTime shows "01:05 pm" as hour
    // 13.
    const std::vector<Case> table = {
        {VnType::IpAddress, "10.1.2.3", {"10", "1", "2", "3"}},
        {VnType::MacAddress, "001A2B3C4D5E", {"00", "1A", "2B", "3C", "4D", "5E"}},
        {VnType::OctetStr, "0102FF", {"01", "02", "FF"}},
        {VnType::ObjectId, "1.3.6", {"1", "3", "6"}},
        {VnType::TimeTicks, "1 day 2:03:04.05", {"1", "2", "3", "4", "5"}},
        {VnType::DateTime, "2024-3-9,13:5:0.0,-5:30", {"2024", "3", "9", "13", "5", "0", "0", "-", "5", "30"}},
        {VnType::BcDateTime, "2024/03/09 01:05:00 pm", {"2024", "3", "9", "13", "5", "0", "0"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.value);
        // The box count passed is the number of boxes expected, so the split must fill them
        // exactly.
        const std::optional<std::vector<std::string>> shown = SplitIntoBoxes(c.type, c.value, c.boxes.size());
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(*shown, c.boxes);
        const TypedTextDecision back = JoinBoxes(TypedField{c.type, "Field"}, *shown);
        EXPECT_TRUE(back.Sends()) << back.message;
        EXPECT_EQ(back.value, c.value);
    }
    // Boxes beyond the value stay empty; "(NULL)" leaves a fixed layout alone.
    EXPECT_EQ(SplitIntoBoxes(VnType::OctetStr, "01", 3), (std::vector<std::string>{"01", "", ""}));
    // For kNullText, fixed-layout types give nullopt instead of filling their boxes.
    EXPECT_EQ(SplitIntoBoxes(VnType::IpAddress, kNullText, 4), std::nullopt);
    EXPECT_EQ(SplitIntoBoxes(VnType::TimeTicks, kNullText, 5), std::nullopt);
    // An integer fills a single entry even when two boxes are offered.
    EXPECT_EQ(SplitIntoBoxes(VnType::Integer, "5", 2), (std::vector<std::string>{"5"}));
}

TEST(BoxCodec, TooFewBoxesRaiseMinus522)
{
    // Returns the code of a thrown VnException, or 0 when the step returns normally, so a missing
    // throw fails the comparison.
    auto code = [](const auto& step) {
        try {
            step();
        } catch (const VnException& e) {
            return e.Code();
        }
        return 0;
    };
    // Three boxes cannot hold four IP parts. The same goes for three octets in two boxes, three
    // OID arcs in two, three MAC boxes and two date boxes. Each throws TooFewControls rather than
    // truncating.
    EXPECT_EQ(code([] { SplitIntoBoxes(VnType::IpAddress, "10.0.0.1", 3); }), VnCode::TooFewControls);
    EXPECT_EQ(code([] { SplitIntoBoxes(VnType::OctetStr, "010203", 2); }), VnCode::TooFewControls);
    EXPECT_EQ(code([] { SplitIntoBoxes(VnType::ObjectId, "1.3.6", 2); }), VnCode::TooFewControls);
    EXPECT_EQ(code([] {
                  JoinBoxes(TypedField{VnType::MacAddress, "MAC"}, {"00", "11", "22"});
              }),
              VnCode::TooFewControls);
    EXPECT_EQ(code([] { JoinBoxes(TypedField{VnType::DateTime, "Clock"}, {"2024", "3"}); }), VnCode::TooFewControls);
}

}  // namespace
