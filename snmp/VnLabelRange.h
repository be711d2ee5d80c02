#pragma once
// A range that a variable's label states, as in "Aging Time[10-1000000]" or
// "Hello Time (1-10)": the device refuses a value outside it, so typed text
// is checked against it before it is sent and the simulator refuses what the
// device refuses. Only integer-valued types are meant; a label of an octet
// string ("VLAN Range [1-64]") names which bits it shows, not a value range.

#include <cstdint>
#include <optional>
#include <string_view>

struct VnLabelRange {
    int64_t minimum = 0;
    int64_t maximum = 0;
    bool Contains(int64_t value) const { return value >= minimum && value <= maximum; }
};

// The last "[a-b]" or "(a-b)" of the label (a and b decimal, a may carry a
// leading "-", blanks around the numbers allowed, a <= b), or none.
std::optional<VnLabelRange> RangeInLabel(std::string_view label);

// True for the type codes whose value is an integer a label range applies to
// (INTEGER, Counter, Gauge, Unsigned32, TimeTicks).
bool LabelRangeApplies(uint32_t typeCode);
