// A MIB viewer's command line and session environment: the first input line
// picks the name the viewer was started under, the lines up to an empty one
// are the arguments, the rest are environment values. Parsing either
// succeeds with a group or fails with a message, never a crash.
#include "FuzzArgs.h"
#include "SessionEnvironment.h"
#include "ViewerCommandLine.h"
#include "ViewerGroups.h"

#include <cstdlib>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    constexpr size_t kNames = std::size(VnView::kViewerExecutables);
    const std::string executable = data[0] % (kNames + 1) == kNames
                                       ? std::string("vrq6402-mibviewer")
                                       : VnView::kViewerExecutables[data[0] % (kNames + 1)];
    std::vector<std::string> lines = FuzzArguments(data + 1, size - 1);
    std::vector<std::string> args;
    SessionEnvironmentValues environment;
    size_t i = 0;
    for (; i < lines.size() && !lines[i].empty(); ++i) args.push_back(lines[i]);
    size_t variable = 0;
    for (++i; i < lines.size(); ++i, ++variable)
        environment.emplace_back(kSessionEnvironment[variable % std::size(kSessionEnvironment)].name, lines[i]);
    const ViewerArguments parsed = ParseViewerArguments(args, executable, environment);
    if (parsed.Ok() != (parsed.group != nullptr)) std::abort();
    return 0;
}
