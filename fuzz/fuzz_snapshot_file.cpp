// Reads arbitrary bytes as a configuration snapshot file: truncated lines,
// foreign JSON, bad hex, huge numbers and counts that do not match must give
// a message, never a crash. What is read is written again and must read back.
#include "SnapshotFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    snapshot::Snapshot s;
    std::string error;
    if (!snapshot::Parse(bytes, s, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string again = snapshot::Format(s);
    snapshot::Snapshot back;
    if (!snapshot::Parse(again, back, error) || snapshot::Format(back) != again) std::abort();
    (void)snapshot::ContentIdentity(s);
    return 0;
}
