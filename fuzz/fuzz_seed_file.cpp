// Reads arbitrary bytes as the simulator's seed ("OID|tag|value" lines): a
// bad line must give the seed-syntax error, never a crash. What is read is
// written again and must read back to the same text.
#include "SimModel.h"
#include "VnException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    vrqsim::Model model;
    try {
        model.LoadText(in, "seed");
    } catch (const VnException& e) {
        if (e.Message().empty()) std::abort();
        return 0;
    }
    const std::string text = model.SaveText();
    std::istringstream again(text);
    vrqsim::Model back;
    back.LoadText(again, "saved");  // an exception here escapes and is a finding
    if (back.SaveText() != text) std::abort();
    return 0;
}
