// Writes arbitrary bytes as a catalogue file and loads it, then reads every
// index: long lines, NULs and missing line breaks must be handled.
#include "VnCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/vrq_fuzz_catalogue_" + std::to_string(::getpid()) + ".err";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    ResetCatalogues();
    LoadCatalogue(VnCatalogue::Snmp, path);
    for (int i = -1; i <= CatalogueSize(VnCatalogue::Snmp) + 1; ++i) (void)Text(VnCatalogue::Snmp, i);
    (void)MapError(static_cast<int>(size) - 20);
    std::remove(path.c_str());
    return 0;
}
