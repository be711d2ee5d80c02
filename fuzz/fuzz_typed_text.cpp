// Runs the check of typed text and the joining of several edit boxes on
// arbitrary texts: whatever a person types or pastes, the check gives a
// verdict without crashing, and what it accepts is exactly what goes out:
// checked again it is accepted unchanged, and for the exact types the codec
// reads it back to the same text. The input is a selector byte (type code,
// whole value or slice, options) and the text; newlines split it into boxes.
#include "BoxCodec.h"
#include "TypedText.h"
#include "VnException.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"
#include "VnValueCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const uint32_t kTypes[] = {1,  2,  3,  4,  5,  6,  64, 65,  66,  67,  68,  69,  70,
                           71, 72, 73, 74, 75, 76, 77, 193, 194, 195, 196, 197, 198};
const char* const kLabels[] = {"Aging Time[10-1000000]", "Rule Offset 0 to 15", "Hello Time (1-10)", "Plain"};
constexpr VnIntOption kOnOff[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const VnOptionList kOnOffList(kOnOff);

// Types whose accepted text the codec reads back to the same text.
bool Exact(uint32_t type)
{
    switch (type) {
    case VnType::Integer:
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::ObjectId:
    case VnType::IpAddress:
    case VnType::Counter:
    case VnType::Guage:
    case VnType::TimeTicks:
    case VnType::Opaque:
    case VnType::NsapAddr:
    case VnType::Counter64:
    case VnType::UInteger:
    case VnType::MacAddress:
    case VnType::Ipv6Address:
    case VnType::SliceInt8:
    case VnType::SliceUInt8:
    case VnType::SliceUInt16:
    case VnType::SliceUInt16b: return true;
    default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    TypedField field;
    field.type = kTypes[selector % (sizeof kTypes / sizeof kTypes[0])];
    field.label = kLabels[(selector >> 5) & 3];
    field.wholeValue = (selector & 0x80) == 0;
    if ((selector & 0x40) != 0 && field.type == VnType::Integer) field.options = &kOnOffList;

    const TypedTextDecision d = CheckTypedText(field, text);
    if (!d.Sends() && d.expects.empty()) __builtin_trap();
    if (d.Sends()) {
        const TypedTextDecision again = CheckTypedText(field, d.value);
        if (!again.Sends() || again.value != d.value) __builtin_trap();
        // (An empty octet string reads back as "(NULL)", the codec's text of
        // an empty slice.)
        if (Exact(field.type) && !d.value.empty() && d.value != "(NULL)" &&
            SliceToText(field.type, TextToSlice(field.type, d.value)) != d.value)
            __builtin_trap();
    }
    (void)TypedHexOctets(text);
    (void)OctetCountInLabel(text);

    std::vector<std::string> boxes(1);
    for (char c : text) {
        if (c == '\n')
            boxes.emplace_back();
        else
            boxes.back().push_back(c);
    }
    try {
        const TypedTextDecision joined = JoinBoxes(field, boxes);
        if (joined.Sends()) {
            const auto shown = SplitIntoBoxes(field.type, joined.value, boxes.size());
            (void)shown;
        }
    } catch (const VnException&) {
        // Too few boxes for the layout (-522), or a type the codec refuses.
    }
    return 0;
}
