/*
 * Checks how a range such as [10-1000000] or (1-10) is read out of a variable's label, that a
 * range includes both of its bounds, and which type codes a label range is applied to. Spaces and
 * negative bounds are accepted, and the last bracketed range in a label wins. A reversed,
 * unclosed, half-empty, non-numeric or overflowing range, a bracket with no range in it, and an
 * empty label all yield no range.
 */
#include "VnLabelRange.h"
#include "VnSNMPVarDef.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct RangeCase {
    std::string label;
    std::optional<VnLabelRange> expected;
};

TEST(LabelRange, ReadsTheRangeALabelStates)
{
    const RangeCase cases[] = {
        {"Aging Time[10-1000000]", VnLabelRange{10, 1000000}},
        {"Hello Time (1-10)", VnLabelRange{1, 10}},
        {"Offset [ -779 - 839 ]", VnLabelRange{-779, 839}},
        {"Priority [0-7] (0-7 used)", VnLabelRange{0, 7}},
        {"Port (1-26) [1-24]", VnLabelRange{1, 24}},  // the last one wins
        {"Aging Time", std::nullopt},
        {"Mode (sec)", std::nullopt},
        {"Bad [10-5]", std::nullopt},
        {"Open [10-20", std::nullopt},
        {"Half [10-]", std::nullopt},
        {"Word [a-b]", std::nullopt},
        {"Huge [1-99999999999999999999]", std::nullopt},
        {"", std::nullopt},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<VnLabelRange> range = RangeInLabel(c.label);
        ASSERT_EQ(range.has_value(), c.expected.has_value());
        if (range) {
            EXPECT_EQ(range->minimum, c.expected->minimum);
            EXPECT_EQ(range->maximum, c.expected->maximum);
        }
    }
}

TEST(LabelRange, ContainsItsBoundsOnly)
{
    const VnLabelRange range{10, 1000000};
    EXPECT_FALSE(range.Contains(9));
    EXPECT_TRUE(range.Contains(10));
    EXPECT_TRUE(range.Contains(1000000));
    EXPECT_FALSE(range.Contains(1000001));
}

TEST(LabelRange, AppliesToIntegerTypesOnly)
{
    // Only the 32-bit integer-like types take a label range; Counter64, strings, addresses and
    // Boolean do not.
    for (uint32_t type : {VnType::Integer, VnType::Counter, VnType::Guage, VnType::UInteger, VnType::TimeTicks})
        EXPECT_TRUE(LabelRangeApplies(type)) << type;
    for (uint32_t type : {VnType::OctetStr, VnType::BitStr, VnType::DisplayStr, VnType::IpAddress, VnType::MacAddress,
                          VnType::Boolean, VnType::Counter64})
        EXPECT_FALSE(LabelRangeApplies(type)) << type;
}

}  // namespace
