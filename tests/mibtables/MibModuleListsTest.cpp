// The module-wide lists: LED colour maps of the front panel, names of the
// value types, kinds and access flags, the one-port bit maps and the lists of
// the summer-time dialog.

#include "MibTables.h"
#include "VnSNMPLedColorMapList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MibModuleLists, LedColourMapsShareMasksAndEdgeColours)
{
    for (const VnSNMPLedColorMapList* map : {&VnMib::LedColourMapA, &VnMib::LedColourMapB}) {
        EXPECT_EQ(map->KeyMask(), 0x07);
        EXPECT_EQ(map->BlinkMask(), 0x80);
        EXPECT_EQ(map->OffColour(), VnMib::kBlack);
        EXPECT_EQ(map->MissingColour(), VnMib::kWhite);
        EXPECT_EQ(map->Count(), 6);
    }
}

TEST(MibModuleLists, LedColourOfStatusBytes)
{
    struct Case {
        uint8_t status;
        int32_t colourA;
        int32_t colourB;
        bool blinks;
    };
    const Case cases[] = {
        {0x00, VnMib::kWhite, VnMib::kWhite, false},
        {0x01, VnMib::kWhite, VnMib::kWhite, false},
        {0x02, VnMib::kGreen, VnMib::kWhite, false},  // the one status the maps differ in
        {0x82, VnMib::kGreen, VnMib::kWhite, true},
        {0x03, VnMib::kGreen, VnMib::kGreen, false},
        {0x84, VnMib::kBlue, VnMib::kBlue, true},
        {0x05, VnMib::kRed, VnMib::kRed, false},
        {0x06, VnMib::kBlack, VnMib::kBlack, false},  // no entry
        {0x07, VnMib::kBlack, VnMib::kBlack, false},
        {0x0D, VnMib::kRed, VnMib::kRed, false},      // bits above the key mask are ignored
        {0xFA, VnMib::kGreen, VnMib::kWhite, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_EQ(VnMib::LedColourMapA.ColourOf(c.status), c.colourA);
        EXPECT_EQ(VnMib::LedColourMapB.ColourOf(c.status), c.colourB);
        EXPECT_EQ(VnMib::LedColourMapA.Blinks(c.status), c.blinks);
        EXPECT_EQ(VnMib::LedColourMapB.Blinks(c.status), c.blinks);
    }
    // Colours are RGB with red in the lowest byte.
    EXPECT_EQ(VnMib::kRed, 0x0000FF);
    EXPECT_EQ(VnMib::kBlue, 0xFF0000);
}

TEST(MibModuleLists, ColourMapEndsAtTheFirstMinusOneColour)
{
    const VnLedColourOption source[] = {{1, 0x123456}, {0x102, VnMib::kRed}, {3, -1}, {4, VnMib::kBlue}};
    const VnSNMPLedColorMapList map(source, 0x0F, 0x40, VnMib::kBlack, -1);
    ASSERT_EQ(map.Count(), 2);
    EXPECT_EQ(map.GetEntry(1).key, 2);  // keys compare on their low byte
    EXPECT_EQ(map.ColourOf(0x12), VnMib::kRed);
    EXPECT_EQ(map.ColourOf(4), 0);
    EXPECT_TRUE(map.Blinks(0x41));
    EXPECT_FALSE(map.Blinks(0x81));
    EXPECT_EQ(map.MissingColour(), -1);
}

TEST(MibModuleLists, NamesOfTypesKindsAndAccess)
{
    struct Case {
        const VnOptionList* list;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {
        {&VnMib::TypeNames, VnType::Boolean, "boolean"},
        {&VnMib::TypeNames, VnType::Integer, "integer"},
        {&VnMib::TypeNames, VnType::BitStr, "bitstr"},
        {&VnMib::TypeNames, VnType::Guage, "guage"},
        {&VnMib::TypeNames, VnType::Counter64, "counter64"},
        {&VnMib::TypeNames, VnType::BcDateTime, "bcdatetime"},
        {&VnMib::TypeNames, VnType::Ipv6Address, "ipv6address"},
        {&VnMib::TypeNames, VnType::SliceBool8, "bool8"},
        {&VnMib::TypeNames, VnType::SliceUInt16b, "uint16"},
        {&VnMib::KindNames, VnKind::SVT_SV, "SVT_SV"},
        {&VnMib::KindNames, VnKind::MVT_SV, "MVT_SV"},
        {&VnMib::KindNames, VnKind::MVT_FMV, "MVT_FMV"},
        {&VnMib::KindNames, VnKind::MVT_UMV, "MVT_UMV"},
        {&VnMib::AccessNames, VnFlag::Key, "notaccess"},
        {&VnMib::AccessNames, VnFlag::Read, "readonly"},
        {&VnMib::AccessNames, VnFlag::Write, "writeonly"},
        {&VnMib::AccessNames, VnFlag::ReadWrite, "readwrite"},
        {&VnMib::AccessNames, VnFlag::Shown, "derived"},
        {&VnMib::AccessNames, VnFlag::Hidden, "hidden"},
        {&VnMib::AccessNames, VnFlag::Excluded, "invalid"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list->ValueToLabel(std::to_string(c.value)), c.name);
        EXPECT_EQ(c.list->LabelToValue(c.name), std::to_string(c.value));
    }
    EXPECT_EQ(VnMib::TypeNames.Count(), 26);
    EXPECT_EQ(VnMib::KindNames.Count(), 4);
    EXPECT_EQ(VnMib::AccessNames.Count(), 7);
}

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
            const int byte = std::stoi(value.substr(octet * 2, 2), nullptr, 16);
            for (int bit = 0; bit < 8; ++bit) {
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

TEST(MibModuleLists, SummerTimeLists)
{
    const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    ASSERT_EQ(VnMib::SummerTimeMonths.Count(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(VnMib::SummerTimeMonths.GetEntry(i).intValue, i + 1);
        EXPECT_EQ(VnMib::SummerTimeMonths.GetEntry(i).label, months[i]);
    }
    EXPECT_EQ(VnMib::SummerTimeWeekdays.Labels(),
              (std::vector<std::string>{"Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"}));
    EXPECT_EQ(VnMib::SummerTimeWeekdays.ValueToLabel("1"), "Sun");
    EXPECT_EQ(VnMib::SummerTimeWeekdays.ValueToLabel("7"), "Sat");
    EXPECT_EQ(VnMib::SummerTimeWeeks.Labels(),
              (std::vector<std::string>{"1st", "2nd", "3rd", "4th", "last"}));
    EXPECT_EQ(VnMib::SummerTimeWeeks.ValueToLabel("0"), "last");
    EXPECT_EQ(VnMib::SummerTimeWeeks.LabelToValue("4th"), "4");
}
