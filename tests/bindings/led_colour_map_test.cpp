// The LED colour maps: the two maps of the front panel and how a map is built
// from its source pairs.

#include "VnSNMPLedColorMapList.h"

#include <QColor>

#include <gtest/gtest.h>

TEST(LedColourMap, LedColourMapsShareMasksAndEdgeColours)
{
    for (const VnSNMPLedColorMapList* map : {&VnMib::LedColourMapA, &VnMib::LedColourMapB}) {
        EXPECT_EQ(map->KeyMask(), 0x07);
        EXPECT_EQ(map->BlinkMask(), 0x80);
        EXPECT_EQ(map->OffColour(), VnMib::kBlack);
        EXPECT_EQ(map->MissingColour(), VnMib::kWhite);
        EXPECT_EQ(map->Count(), 6);
    }
}

TEST(LedColourMap, LedColourOfStatusBytes)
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
        {0x0D, VnMib::kRed, VnMib::kRed, false},  // bits above the key mask are ignored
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

TEST(LedColourMap, ColourMapEndsAtTheFirstMinusOneColour)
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

TEST(LedColourMap, StoredColoursConvertToQtWithRedInTheLowestByte)
{
    EXPECT_EQ(LedQColor(VnMib::kRed), QColor(255, 0, 0));
    EXPECT_EQ(LedQColor(VnMib::kGreen), QColor(0, 255, 0));
    EXPECT_EQ(LedQColor(VnMib::kBlue), QColor(0, 0, 255));
    EXPECT_EQ(LedQColor(0x563412), QColor(0x12, 0x34, 0x56));
}
