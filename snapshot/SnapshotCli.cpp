#include "SnapshotCli.h"

#include "SessionSettings.h"
#include "SnapshotHistory.h"
#include "SnapshotTake.h"
#include "SnmpSession.h"
#include "StartupConfig.h"
#include "VnAtomicFile.h"
#include "VnCatalogue.h"
#include "VnException.h"

#include "MenuCatalogue.h"

namespace snapshot {

namespace {

constexpr char kSnapshotOption[] = "--snapshot";
constexpr char kHistoryOption[] = "--history";

// "--name VALUE" or "--name=VALUE"; true when args[i] is this option.
bool TakeOption(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value,
                std::string& error)
{
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = name + " needs a value";
            return true;
        }
        value = args[++i];
        return true;
    }
    if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
        if (value.empty()) error = name + " needs a value";
        return true;
    }
    return false;
}

std::string Where(const Record& r)
{
    return MenuText(r.menu) + (r.tab.empty() ? std::string() : " [" + r.tab + "]");
}

}  // namespace

bool WantsHeadless(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg.rfind(kSnapshotOption, 0) == 0 || arg.rfind(kHistoryOption, 0) == 0) return true;
    }
    return false;
}

bool ParseCli(const std::vector<std::string>& args, CliRequest& out, std::string& error)
{
    out = CliRequest{};
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (TakeOption(args, i, kSnapshotOption, out.file, error) ||
            TakeOption(args, i, kHistoryOption, out.history, error)) {
            if (!error.empty()) return false;
            continue;
        }
        if (arg.rfind("--", 0) == 0) {
            error = "unknown option " + arg;
            return false;
        }
        out.connectionArgs.push_back(arg);
    }
    if (out.file.empty()) {
        error = std::string(kSnapshotOption) + " FILE is needed";
        return false;
    }
    if (out.connectionArgs.empty()) {
        // What the window says when it is started without any.
        error = "No parameter input";
        return false;
    }
    return true;
}

int RunHeadless(const std::vector<std::string>& args, const std::string& exePath, std::FILE* err)
{
    CliRequest request;
    std::string error;
    if (!ParseCli(args, request, error)) {
        std::fprintf(err,
                     "vrq6402: %s\nusage: vrq6402 /I<address> [connection switches] --snapshot FILE [--history DIR]\n",
                     error.c_str());
        return kExitBadArguments;
    }

    // The session as the window sets it up: SNMP, catalogues, command line,
    // then the per-device configuration file.
    const std::string exeDirectory = ExecutableDirectory(exePath);
    SessionTexts texts;
    try {
        InitSnmpSession(std::string());
        LoadCatalogues(exeDirectory);
        ConfigureSession(request.connectionArgs, IsEmsMode(exePath), exeDirectory, GlobalSessionSettings(), texts);
    } catch (const VnException& e) {
        std::fprintf(err, "vrq6402: %s\n", e.Message().c_str());
        return kExitBadArguments;
    }

    const SessionSettings& session = GlobalSessionSettings();
    std::fprintf(err, "snapshot of %s:%u\n", session.device.address.c_str(), session.device.port);
    TakeOptions options;
    options.progress = [err](int done, int total, const Target* next) {
        if (next) std::fprintf(err, "[%d/%d] %s\n", done + 1, total, TargetText(*next).c_str());
        std::fflush(err);
        return true;
    };
    const TakeResult taken = Take(options);
    const Snapshot& s = taken.snapshot;

    if (!WriteFileAtomically(request.file, Format(s), DefaultFileMode(), &error)) {
        std::fprintf(err, "vrq6402: %s\n", error.c_str());
        return kExitFailed;
    }
    std::fprintf(err, "%d variables in %.2f s written to %s\n", s.VariableCount(), s.header.seconds,
                 request.file.c_str());
    if (!s.header.identityError.empty())
        std::fprintf(err, "system group not read: %s\n", s.header.identityError.c_str());

    const int failed = s.ErrorCount();
    if (failed > 0) {
        std::fprintf(err, "%d pages not read:\n", failed);
        for (const Record& r : s.records)
            if (r.Failed()) std::fprintf(err, "  %s: %s\n", Where(r).c_str(), r.error.c_str());
    }

    if (!request.history.empty()) {
        const HistoryResult h = CommitToHistory(request.history, s);
        if (!h.ok) {
            std::fprintf(err, "vrq6402: history: %s\n", h.error.c_str());
            return kExitFailed;
        }
        if (h.committed)
            std::fprintf(err, "history: committed %s as %s\n", h.file.c_str(), h.commit.c_str());
        else
            std::fprintf(err, "history: %s unchanged, nothing committed\n", h.file.c_str());
    }
    return failed > 0 ? kExitPagesFailed : kExitComplete;
}

}  // namespace snapshot
