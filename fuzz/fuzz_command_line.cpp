// The module's command line: arbitrary arguments (one per input line) applied
// to a session. A bad number gives the conversion error, never a crash.
#include "FuzzArgs.h"
#include "StartupConfig.h"
#include "VnException.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionSettings settings;
    SessionTexts texts;
    try {
        ParseCommandLine(FuzzArguments(data, size), settings, texts);
    } catch (const VnException& e) {
        if (e.Code() != kConversionErrorCode) std::abort();
    }
    return 0;
}
