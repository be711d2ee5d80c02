/*
 * Checks the codec for slices, fixed or variable runs of octets cut out of a larger value and
 * shown as text by a numeric slice type. Each known type must round-trip between octets and text,
 * and ExtractSlice must take the right width at an offset. Short or wrongly sized octets are
 * refused with -518, a slice that does not fit in the value with -519, and an unknown type with
 * -511.
 */
#include "CodecTestHelpers.h"
#include "VnException.h"
#include "VnValueCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Slices, RoundTripOfEverySliceType)
{
    struct Case {
        uint32_t type;
        std::string octets;
        const char* text;
    };
    // Multi-byte integers in most types are in host order, and the pair of host words for 70 reads
    // high word first (1 and 1 make 4294967297); the single- and two-byte types at 194 to 198 are
    // big-endian, so 12 34 is 4660.
    const Case cases[] = {
        {1, Host<int32_t>(1), "true"},
        {1, Host<int32_t>(0), "false"},
        {2, Host<int32_t>(-5), "-5"},
        {3, Bytes({0xAB, 0x01}), "AB01"},
        {6, Host<uint32_t>(1) + Host<uint32_t>(3), "1.3"},
        {64, Bytes({10, 0, 0, 1}), "10.0.0.1"},
        {65, Host<uint32_t>(4000000000u), "4000000000"},
        {67, Host<uint32_t>(360000), "1:00:00.00"},
        {70, Host<uint32_t>(1) + Host<uint32_t>(1), "4294967297"},
        {72, Host<double>(0.5), "0.5"},
        {73, Bytes({0, 1, 2, 3, 4, 5}), "000102030405"},
        {74, Bytes({0x07, 0xE8, 3, 5, 13, 4, 5, 6, '+', 2, 30}), "2024-3-5,13:4:5.6,+2:30"},
        {75, Host<double>(45000.75), "2023/03/15 06:00:00 pm"},
        {76, "abc", "abc"},
        {77, std::string(16, '\x11'), "11111111111111111111111111111111"},
        {193, Bytes({1}), "true"},
        {194, Bytes({0xFF}), "-1"},
        {195, Bytes({0xFF}), "255"},
        {196, Bytes({0, 1}), "true"},
        {197, Bytes({0x12, 0x34}), "4660"},
        {198, Bytes({0xFF, 0xFF}), "65535"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SliceToText(c.type, c.octets), c.text) << "type " << c.type;
        EXPECT_EQ(TextToSlice(c.type, c.text), c.octets) << "type " << c.type;
    }
}

TEST(Slices, ExtractionByOffsetAndWidth)
{
    const std::string value = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // A fixed-width type takes its width from the offset, while 3, 70 and 76 take the rest of the
    // value; 70 needs eight octets, so offset 3 of a ten-octet value leaves too few.
    EXPECT_EQ(ExtractSlice(197, value, 2), Bytes({3, 4}));
    EXPECT_EQ(ExtractSlice(3, value, 8), Bytes({9, 10}));
    EXPECT_EQ(ExtractSlice(76, value, 10), "");  // rest of the value, nothing left
    EXPECT_EQ(ExtractSlice(70, value, 2), value.substr(2, 8));
    EXPECT_EQ(ExtractSlice(2, "", 100), "");  // an empty value gives an empty slice
    EXPECT_EQ(CodeOf([&] { ExtractSlice(70, value, 3); }), -519);
    EXPECT_EQ(CodeOf([&] { ExtractSlice(3, value, 11); }), -519);
    // An offset past the end, even the largest size_t, is refused rather than wrapped.
    EXPECT_EQ(CodeOf([&] { ExtractSlice(193, value, static_cast<size_t>(-1)); }), -519);
    EXPECT_EQ(CodeOf([&] { ExtractSlice(100, value, 0); }), -511);
}

TEST(Slices, EmptyShortAndUnknown)
{
    // Empty octets show as "(NULL)" for numeric types but as empty text for 76.
    EXPECT_EQ(SliceToText(2, ""), "(NULL)");
    EXPECT_EQ(SliceToText(76, ""), "");
    EXPECT_EQ(SliceToText(5, ""), "(NULL)");
    EXPECT_EQ(CodeOf([] { SliceToText(2, Bytes({1, 2})); }), -518);
    EXPECT_EQ(CodeOf([] { SliceToText(74, Bytes({1})); }), -518);
    EXPECT_EQ(CodeOf([] { SliceToText(6, Bytes({1, 0, 0, 0, 2})); }), -518);
    EXPECT_EQ(CodeOf([] { SliceToText(199, Bytes({1})); }), -511);
    for (uint32_t type : {1u, 2u, 3u, 70u, 76u, 193u, 198u}) EXPECT_EQ(TextToSlice(type, "(NULL)"), "") << type;
    EXPECT_EQ(CodeOf([] { TextToSlice(199, "(NULL)"); }), -511);
    // Text out of range keeps the low bits: 70000 is 0x11170, stored as 11 70, and "-2x" parses as
    // -2.
    EXPECT_EQ(TextToSlice(194, "-2x"), Bytes({0xFE}));
    EXPECT_EQ(TextToSlice(197, "70000"), Bytes({0x11, 0x70}));
}

}  // namespace
