// Writes arbitrary bytes as an INI file and reads sections and keys taken
// from the input itself: malformed headers, missing '=', NULs and very long
// lines must be handled.
#include "VnIni.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/vrq_fuzz_ini_" + std::to_string(::getpid()) + ".cfg";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const VnIni ini(path);
    (void)ini.ReadString("Program Information", "AgentPort", "");
    const size_t cut = size / 2;
    (void)ini.ReadString(text.substr(0, cut), text.substr(cut, 8), "default");
    std::remove(path.c_str());
    return 0;
}
