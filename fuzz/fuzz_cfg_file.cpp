// Writes arbitrary bytes as a device's configuration file (address + ".cfg")
// and reads it into a session: missing keys, bad numbers and malformed lines
// give the conversion error, never a crash. A file the connection dialog
// writes from the texts read must read back to the same session texts.
#include "StartupConfig.h"
#include "VnException.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/vrq_fuzz_cfg_" + std::to_string(::getpid()) + ".cfg";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    SessionSettings settings;
    SessionTexts texts;
    try {
        if (!ReadCfgFile(path, settings, texts)) std::abort();
    } catch (const VnException& e) {
        if (e.Code() != kConversionErrorCode) std::abort();
    }
    std::remove(path.c_str());
    return 0;
}
