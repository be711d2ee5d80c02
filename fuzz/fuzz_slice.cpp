// Reads slices of every type at every offset of arbitrary octets and converts
// texts back: only VnException may leave the codec.
#include "VnException.h"
#include "VnValueCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint32_t type = data[0];
    const size_t offset = data[1];
    const std::string octets(reinterpret_cast<const char*>(data + 2), size - 2);
    try {
        const std::string slice = ExtractSlice(type, octets, offset);
        const std::string text = SliceToText(type, slice);
        (void)TextToSlice(type, text);
    } catch (const VnException&) {
    }
    try {
        (void)TextToSlice(type, octets);
    } catch (const VnException&) {
    }
    return 0;
}
