// The module-wide lists: names of the value types, kinds and access flags,
// the one-port bit maps and the lists of the summer-time dialog.

#include "MibTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each case is checked both ways, value to label and label back to value, with the integer passed
// as its decimal text because both lookups work on strings. Only some entries of each list are
// named here, so the counts below keep a list from gaining or losing entries unnoticed.
TEST(MibModuleLists, NamesOfTypesKindsAndAccess)
{
    struct Case {
        const VnOptionList* list;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {
        {&VnMib::TypeNames, VnType::Boolean, "boolean"},         {&VnMib::TypeNames, VnType::Integer, "integer"},
        {&VnMib::TypeNames, VnType::BitStr, "bitstr"},           {&VnMib::TypeNames, VnType::Guage, "guage"},
        {&VnMib::TypeNames, VnType::Counter64, "counter64"},     {&VnMib::TypeNames, VnType::BcDateTime, "bcdatetime"},
        {&VnMib::TypeNames, VnType::Ipv6Address, "ipv6address"}, {&VnMib::TypeNames, VnType::SliceBool8, "bool8"},
        {&VnMib::TypeNames, VnType::SliceUInt16b, "uint16"},     {&VnMib::KindNames, KindNumber(VnKind::SVT_SV), "SVT_SV"},
        {&VnMib::KindNames, KindNumber(VnKind::MVT_SV), "MVT_SV"},           {&VnMib::KindNames, KindNumber(VnKind::MVT_FMV), "MVT_FMV"},
        {&VnMib::KindNames, KindNumber(VnKind::MVT_UMV), "MVT_UMV"},         {&VnMib::AccessNames, VnFlag::Key, "notaccess"},
        {&VnMib::AccessNames, VnFlag::Read, "readonly"},         {&VnMib::AccessNames, VnFlag::Write, "writeonly"},
        {&VnMib::AccessNames, VnFlag::ReadWrite, "readwrite"},   {&VnMib::AccessNames, VnFlag::Shown, "derived"},
        {&VnMib::AccessNames, VnFlag::Hidden, "hidden"},         {&VnMib::AccessNames, VnFlag::Excluded, "invalid"},
    };
    for (const Case& c : cases) {
        // std::to_string gives the text form the list compares against, so a constant such as
        // VnFlag::Read is looked up by its decimal digits.
        EXPECT_EQ(c.list->ValueToLabel(std::to_string(c.value)), c.name);
        EXPECT_EQ(c.list->LabelToValue(c.name), std::to_string(c.value));
    }
    EXPECT_EQ(VnMib::TypeNames.Count(), 26);
    EXPECT_EQ(VnMib::KindNames.Count(), 4);
    EXPECT_EQ(VnMib::AccessNames.Count(), 7);
}

// Each of the 26 entries must be labelled "Port n" and carry 14 hexadecimal digits, that is 7
// octets or 56 bits, of which exactly one is set.
TEST(MibModuleLists, PortBitmapsHaveOneBitPerPort)
{
    const VnOptionList& list = VnMib::PortBitmaps;
    EXPECT_EQ(list.GetKind(), VnOptionList::TextValues);
    ASSERT_EQ(list.Count(), 26);
    for (int i = 0; i < list.Count(); ++i) {
        const std::string& value = list.GetEntry(i).textValue;
        EXPECT_EQ(list.GetEntry(i).label, "Port " + std::to_string(i + 1));
        ASSERT_EQ(value.size(), 14u);
        // Decode the 7 octets and find the single set bit: port n is bit n-1
        // counted from the most significant bit of the first octet.
        int setBits = 0;
        int position = -1;
        for (int octet = 0; octet < 7; ++octet) {
            // Each pair of hex digits is one octet; std::stoi with base 16 turns "80" into 128 and
            // "40" into 64.
            const int byte = std::stoi(value.substr(octet * 2, 2), nullptr, 16);
            for (int bit = 0; bit < 8; ++bit) {
                // Shifting 0x80 right by bit numbers the most significant bit as 0. For
                // "00000040000000", octet 3 is 0x40, which matches at bit 1, so position is 3 * 8
                // + 1 = 25, entry 25, "Port 26".
                if (byte & (0x80 >> bit)) {
                    ++setBits;
                    position = octet * 8 + bit;
                }
            }
        }
        EXPECT_EQ(setBits, 1) << value;
        EXPECT_EQ(position, i) << value;
    }
    EXPECT_EQ(list.ValueToLabel("80000000000000"), "Port 1");
    EXPECT_EQ(list.ValueToLabel("00000040000000"), "Port 26");
    // Values compare as texts: the same bits with 13 digits are not a port.
    EXPECT_EQ(list.ValueToLabel("8000000000000"), "8000000000000");
}

// Months carry integer values in calendar order. The weekday and week lists are checked through
// their labels and lookups, where week value "0" gives "last" and each ordinal week gives its
// digit.
TEST(MibModuleLists, SummerTimeLists)
{
    const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    ASSERT_EQ(VnMib::SummerTimeMonths.Count(), 12);
    for (int i = 0; i < 12; ++i) {
        // intValue is i + 1, so entry 0, "Jan", has value 1 and entry 11, "Dec", has value 12.
        EXPECT_EQ(VnMib::SummerTimeMonths.GetEntry(i).intValue, i + 1);
        EXPECT_EQ(VnMib::SummerTimeMonths.GetEntry(i).label, months[i]);
    }
    EXPECT_EQ(VnMib::SummerTimeWeekdays.Labels(),
              (std::vector<std::string>{"Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"}));
    EXPECT_EQ(VnMib::SummerTimeWeekdays.ValueToLabel("1"), "Sun");
    EXPECT_EQ(VnMib::SummerTimeWeekdays.ValueToLabel("7"), "Sat");
    EXPECT_EQ(VnMib::SummerTimeWeeks.Labels(), (std::vector<std::string>{"1st", "2nd", "3rd", "4th", "last"}));
    EXPECT_EQ(VnMib::SummerTimeWeeks.ValueToLabel("0"), "last");
    EXPECT_EQ(VnMib::SummerTimeWeeks.LabelToValue("4th"), "4");
}
