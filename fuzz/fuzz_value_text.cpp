// Turns arbitrary bytes into received values of every syntax and shows them
// as every type code, and parses arbitrary texts as SET values.
#include "VnException.h"
#include "VnValueCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>

static const uint32_t kTypes[] = {1, 2, 3, 4, 5, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    // The first byte picks one of the 20 type codes and the second picks the value's syntax; the
    // content starts at the third byte.
    const uint32_t type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    VnValue value;
    // Only Octets and ObjectId use the bytes themselves; the other syntaxes use only their count,
    // so 3 bytes give TimeTicks 291.
    switch (data[1] % 6) {
    case 0: value = VnValue::Octets(bytes); break;
    case 1: value = VnValue::ObjectId(ParseSubids(bytes)); break;
    case 2: value = VnValue::Integer(static_cast<int32_t>(bytes.size() * 2654435761u)); break;
    case 3: value = VnValue::Counter64(bytes.size() * 11400714819323198485ull); break;
    case 4: value = VnValue::Null(); break;
    default: value = VnValue::Unsigned(VnValue::Syntax::TimeTicks, static_cast<uint32_t>(bytes.size() * 97u)); break;
    }
    // Only VnException is caught; any other exception leaves the fuzz entry. The shown text is
    // parsed back under the same type, and the raw bytes are parsed directly.
    try {
        const std::string text = ValueToText(type, nullptr, value);
        (void)TextToValue(type, nullptr, text);
        (void)TextToValue(type, nullptr, bytes);
        (void)VnDateTime(bytes).Text();
        (void)VnNumList(bytes, ',').Text();
    } catch (const VnException&) {
    }
    return 0;
}
