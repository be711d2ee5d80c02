// Decodes every key type from arbitrary instance text, then re-encodes the
// value text: neither may crash or read out of bounds.
#include "VnException.h"
#include "VnValueCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>

static const uint32_t kTypes[] = {1, 2, 3, 4, 5, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 0, 200};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint32_t type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    const bool implied = (data[0] & 0x80) != 0;
    const std::string instance(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        std::string text;
        std::string rest = DecodeIndexKey(type, nullptr, implied, instance, text);
        (void)EncodeIndexKey(type, nullptr, text, implied);
        (void)TextToValue(type, nullptr, text);
        (void)DecodeIndexKey(type, nullptr, implied, rest, text);
    } catch (const VnException&) {
    }
    return 0;
}
