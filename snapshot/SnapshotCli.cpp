/*
 * Runs the program without its window, either to take a snapshot or to restore one. ParseCli and
 * ParseRestoreCli split the arguments into their own options and the connection arguments, which
 * StartHeadlessSession turns into the global session settings. RunHeadless reads every page,
 * judges the run with Assess, can redact secrets, writes FILE (or FILE.partial), and can then
 * commit to a history directory. RunRestore reads a snapshot file and then reads only that file's
 * pages from the device. It refuses a different device unless forced, compares the two, and prints
 * a plan of SET requests; with --apply it sends them and prints what each variable reads back.
 * Each run returns one of the kExit codes: bad arguments, failure, pages not read, or an
 * incomplete restore.
 */
#include "SnapshotCli.h"

#include "SessionSettings.h"
#include "SnapshotCompare.h"
#include "SnapshotHistory.h"
#include "SnapshotRestore.h"
#include "SnapshotSecrets.h"
#include "SnapshotTake.h"
#include "SnmpSession.h"
#include "StartupConfig.h"
#include "VnAtomicFile.h"
#include "VnCatalogue.h"
#include "VnConstants.h"
#include "VnException.h"

#include "MenuCatalogue.h"

#include <set>
#include <utility>

namespace snapshot {

namespace {

// These names are matched exactly or as "NAME=VALUE" by TakeOption, and only as prefixes by
// WantsHeadless and WantsRestore.
constexpr char kSnapshotOption[] = "--snapshot";
constexpr char kHistoryOption[] = "--history";
constexpr char kAllowPartialOption[] = "--allow-partial";
constexpr char kRedactOption[] = "--redact";

// The switches without a value of the snapshot run; true when args[i] is
// one of them.
bool TakeSnapshotFlag(const std::string& arg, CliRequest& out)
{
    // The assignment's result is returned, so a matched flag is set and reported together; only an
    // exact match counts, so "--redact=yes" later fails as an unknown option.
    if (arg == kAllowPartialOption) return out.allowPartial = true;
    if (arg == kRedactOption) return out.redact = true;
    return false;
}

// Writes the snapshot where the run's completeness says: FILE, or
// FILE.partial when the run is incomplete and that was not allowed. Returns
// the path written, empty (with the reason in `error`) when it failed.
std::string WriteSnapshotFile(const CliRequest& request, const Snapshot& s, bool complete, std::string& error)
{
    // An incomplete run that was not allowed goes to a side file, so an existing FILE keeps its
    // earlier snapshot: "snap.txt" becomes "snap.txt.partial".
    const std::string path = complete || request.allowPartial ? request.file : PartialPath(request.file);
    if (!WriteFileAtomically(path, Format(s), kOwnerOnlyFileMode, &error)) return {};
    return path;
}

// What standard error is told about an incomplete run.
void ReportIncomplete(std::FILE* err, Completeness completeness, const Snapshot& s)
{
    // Only NoDeviceVariables gets its own message here; failed pages are listed by RunHeadless,
    // and an identity error is printed below.
    switch (completeness) {
    case Completeness::NoDeviceVariables:
        std::fprintf(err,
                     "the device answered, but none of the switch's own variables (%s...): "
                     "not a VRQ-6402, or its agent lacks the switch's MIB\n",
                     kPrivateArc);
        break;
    case Completeness::IdentityNotRead:
    case Completeness::PagesNotRead:
    case Completeness::Complete: break;
    }
    // Told whatever else went wrong: it often says why.
    if (!s.header.identityError.empty())
        std::fprintf(err, "system group not read: %s\n", s.header.identityError.c_str());
}

// "--name VALUE" or "--name=VALUE"; true when args[i] is this option.
bool TakeOption(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value,
                std::string& error)
{
    const std::string& arg = args[i];
    if (arg == name) {
        // A missing or empty next argument sets the error but still returns true, so the caller
        // stops instead of taking the option for a connection argument; the empty argument is not
        // consumed.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = name + " needs a value";
            return true;
        }
        value = args[++i];
        return true;
    }
    // rfind at position 0 is a prefix test, so this matches "--snapshot=FILE"; "--snapshotX"
    // matches neither form and is later rejected as an unknown option.
    if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
        if (value.empty()) error = name + " needs a value";
        return true;
    }
    return false;
}

// A record's place for messages: its menu's text, followed by " [tab]" only when the record has a
// tab.
std::string Where(const Record& r)
{
    return MenuText(r.menu) + (r.tab.empty() ? std::string() : " [" + r.tab + "]");
}

}  // namespace

// The checks run in this order, so any failed page wins over an identity error. A run with
// everything read but no non-page record under kPrivateArc holding a real value is
// NoDeviceVariables, e.g. an agent that answers only the standard MIBs.
Completeness Assess(const Snapshot& snapshot)
{
    if (snapshot.ErrorCount() > 0) return Completeness::PagesNotRead;
    if (!snapshot.header.identityError.empty()) return Completeness::IdentityNotRead;
    for (const Record& r : snapshot.records)
        if (!r.isPage && r.oid.rfind(kPrivateArc, 0) == 0 && !r.value.empty() && !IsNoValueText(r.value))
            return Completeness::Complete;
    return Completeness::NoDeviceVariables;
}

// The only check made: SNMPv3 without a security name; any other settings give an empty string.
std::string SessionProblem(const SessionSettings& settings)
{
    if (settings.security.version == VnSnmpVersion::V3 && settings.security.securityName.empty())
        return "SNMPv3 needs a user name: give it with /n";
    return {};
}

std::string PartialPath(const std::string& file)
{
    return file + ".partial";
}

// Prefix matching, so "--snapshot=FILE" and "--history=DIR" also select the headless run; a lone
// "--history" selects it too, and ParseCli then fails for want of --snapshot.
bool WantsHeadless(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg.rfind(kSnapshotOption, 0) == 0 || arg.rfind(kHistoryOption, 0) == 0) return true;
    }
    return false;
}

bool ParseCli(const std::vector<std::string>& args, CliRequest& out, std::string& error)
{
    // Reset first so values from an earlier call never carry over.
    out = CliRequest{};
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Given twice, an option keeps its last value, since each match overwrites the field.
        if (TakeOption(args, i, kSnapshotOption, out.file, error) ||
            TakeOption(args, i, kHistoryOption, out.history, error)) {
            if (!error.empty()) return false;
            continue;
        }
        // Flags are tried before the "--" test below, which would otherwise reject them.
        if (TakeSnapshotFlag(arg, out)) continue;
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

namespace {

// The session as the window sets it up: SNMP, catalogues, command line,
// then the per-device configuration file. False, with the reason on `err`,
// when the command line or the session it gives cannot be used.
bool StartHeadlessSession(const std::vector<std::string>& connectionArgs, const std::string& exePath, std::FILE* err)
{
    // BeginSession must come first: it yields the executable's directory that ConfigureSession
    // needs. Only VnException is caught here; other exceptions leave this function.
    SessionTexts texts;
    try {
        const std::string exeDirectory = BeginSession(exePath);
        ConfigureSession(connectionArgs, IsEmsMode(exePath), exeDirectory, GlobalSessionSettings(), texts);
    } catch (const VnException& e) {
        std::fprintf(err, "vrq6402: %s\n", e.Message().c_str());
        return false;
    }
    // Checked after ConfigureSession, since the global settings are only filled in by it.
    if (const std::string problem = SessionProblem(GlobalSessionSettings()); !problem.empty()) {
        std::fprintf(err, "vrq6402: %s\n", problem.c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args, const std::string& exePath, std::FILE* err)
{
    CliRequest request;
    std::string error;
    if (!ParseCli(args, request, error)) {
        std::fprintf(err,
                     "vrq6402: %s\nusage: vrq6402 /I<address> [connection switches] --snapshot FILE [--history DIR] "
                     "[--allow-partial] [--redact]\n",
                     error.c_str());
        return kExitBadArguments;
    }

    if (!StartHeadlessSession(request.connectionArgs, exePath, err)) return kExitBadArguments;
    const SessionSettings& session = GlobalSessionSettings();
    std::fprintf(err, "snapshot of %s:%u\n", session.device.address.c_str(), session.device.port);
    TakeOptions options;
    // Progress goes to standard error as "[n/total]" for the target about to be read (done + 1).
    // Nothing is printed when there is no next target, but err is still flushed; the callback
    // always returns true.
    options.progress = [err](int done, int total, const Target* next) {
        if (next) std::fprintf(err, "[%d/%d] %s\n", done + 1, total, TargetText(*next).c_str());
        std::fflush(err);
        return true;
    };
    TakeResult taken = Take(options);
    Snapshot& s = taken.snapshot;
    const Completeness completeness = Assess(s);
    const bool complete = completeness == Completeness::Complete;
    // Redaction runs before Format, so both the written file and any history commit get the
    // redacted snapshot.
    if (request.redact) std::fprintf(err, "%d secrets redacted\n", Redact(s));

    // The file is written before completeness decides the exit, so even an incomplete run leaves
    // its data in FILE.partial.
    const std::string written = WriteSnapshotFile(request, s, complete, error);
    if (written.empty()) {
        std::fprintf(err, "vrq6402: %s\n", error.c_str());
        return kExitFailed;
    }
    std::fprintf(err, "%d variables in %.2f s written to %s\n", s.VariableCount(), s.header.seconds, written.c_str());
    ReportIncomplete(err, completeness, s);

    const int failed = s.ErrorCount();
    if (failed > 0) {
        std::fprintf(err, "%d pages not read:\n", failed);
        for (const Record& r : s.records)
            if (r.Failed()) std::fprintf(err, "  %s: %s\n", Where(r).c_str(), r.error.c_str());
    }
    // Without --allow-partial an incomplete run stops here: the history is not touched and FILE
    // still holds what it held before.
    if (!complete && !request.allowPartial) {
        std::fprintf(err, "incomplete: %s left as it was%s (--allow-partial takes an incomplete snapshot)\n",
                     request.file.c_str(), request.history.empty() ? "" : ", nothing committed");
        return kExitPagesFailed;
    }

    // The history is reached only when the run is complete or --allow-partial was given.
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
    // With --allow-partial an incomplete run is written and committed but still returns
    // kExitPagesFailed.
    return complete ? kExitComplete : kExitPagesFailed;
}

// ---- restore ----

namespace {

constexpr char kRestoreOption[] = "--restore";
constexpr char kApplyOption[] = "--apply";
constexpr char kForceOption[] = "--force";

// The pages of the catalogue the snapshot holds: only those are read.
std::vector<Target> TargetsIn(const Snapshot& s)
{
    // Pages are keyed by menu text and page number, so pages from different menus with the same
    // number stay apart.
    std::set<std::pair<std::string, int>> pages;
    for (const Record& r : s.records)
        if (r.isPage) pages.emplace(MenuText(r.menu), r.page);
    std::vector<Target> out;
    for (const Target& t : Targets()) {
        // A table read outside the menu is filed under its viewer page's number.
        const int page = t.entry ? t.list + 1 : t.read->page;
        if (pages.count({MenuText(MenuOf(t)), page})) out.push_back(t);
    }
    return out;
}

// SET requests are numbered from 1 in plan order. Skipped differences are then listed with their
// menu, row and label, followed by one summary line.
void PrintPlan(const RestorePlan& plan, const std::vector<Difference>& diffs, std::FILE* out)
{
    for (size_t s = 0; s < plan.sets.size(); ++s)
        for (const std::string& line : DescribeSet(plan.sets[s]))
            std::fprintf(out, "SET %zu: %s\n", s + 1, line.c_str());
    for (const RestoreSkip& skip : plan.skipped) {
        // skip.difference is an index into diffs, so `diffs` must be the vector the plan was built
        // from.
        const Difference& d = diffs[skip.difference];
        std::string what = MenuText(d.menu);
        if (!RowText(d).empty()) what += " row " + RowText(d);
        if (!d.label.empty()) what += ": " + d.label + " " + d.oid;
        std::fprintf(out, "not sent: %s - %s\n", what.c_str(), skip.reason.c_str());
    }
    std::fprintf(out, "%zu SET requests, %zu differences not sent (%d refused)\n", plan.sets.size(),
                 plan.skipped.size(), plan.RefusedCount());
}

}  // namespace

// A prefix match, as in WantsHeadless, so "--restore=FILE" also counts.
bool WantsRestore(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
        if (arg.rfind(kRestoreOption, 0) == 0) return true;
    return false;
}

bool ParseRestoreCli(const std::vector<std::string>& args, RestoreRequest& out, std::string& error)
{
    out = RestoreRequest{};
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (TakeOption(args, i, kRestoreOption, out.file, error)) {
            if (!error.empty()) return false;
            continue;
        }
        // --apply and --force count only as exact matches; "--apply=1" is an unknown option.
        if (arg == kApplyOption) {
            out.apply = true;
            continue;
        }
        if (arg == kForceOption) {
            out.force = true;
            continue;
        }
        if (arg.rfind("--", 0) == 0) {
            error = "unknown option " + arg;
            return false;
        }
        out.connectionArgs.push_back(arg);
    }
    if (out.file.empty()) {
        error = std::string(kRestoreOption) + " FILE is needed";
        return false;
    }
    if (out.connectionArgs.empty()) {
        error = "No parameter input";
        return false;
    }
    return true;
}

int RunRestore(const std::vector<std::string>& args, const std::string& exePath, std::FILE* out, std::FILE* err)
{
    RestoreRequest request;
    std::string error;
    if (!ParseRestoreCli(args, request, error)) {
        std::fprintf(err,
                     "vrq6402: %s\nusage: vrq6402 /I<address> [connection switches] --restore FILE [--apply] "
                     "[--force]\n",
                     error.c_str());
        return kExitBadArguments;
    }
    // The file is read before the session starts, so a bad file fails without reaching the device.
    Snapshot wanted;
    if (!ReadFile(request.file, wanted, error)) {
        std::fprintf(err, "vrq6402: %s\n", error.c_str());
        return kExitBadArguments;
    }

    if (!StartHeadlessSession(request.connectionArgs, exePath, err)) return kExitBadArguments;
    const SessionSettings& session = GlobalSessionSettings();
    std::fprintf(err, "reading %s:%u to compare with %s\n", session.device.address.c_str(), session.device.port,
                 request.file.c_str());
    TakeOptions options;
    // Only the pages the file holds are read, so pages the snapshot never had do not appear as
    // differences.
    options.targets = TargetsIn(wanted);
    const Snapshot live = Take(options).snapshot;

    const std::string refusal = DeviceRefusal(wanted.header, live.header);
    if (!refusal.empty()) {
        // A non-empty refusal stops the run unless --force is given; with --force it is only
        // reported.
        if (!request.force) {
            std::fprintf(err, "vrq6402: refused: %s (%s restores it all the same)\n", refusal.c_str(), kForceOption);
            return kExitBadArguments;
        }
        std::fprintf(err, "vrq6402: %s; restoring all the same (%s)\n", refusal.c_str(), kForceOption);
    }
    // Pages that could not be read are counted, and any such page makes the plan incomplete.
    const int unread = live.ErrorCount();
    for (const Record& r : live.records)
        if (r.Failed()) std::fprintf(err, "page not read: %s: %s\n", Where(r).c_str(), r.error.c_str());

    const std::vector<Difference> diffs = Compare(wanted, live);
    const RestorePlan plan = PlanRestore(wanted, diffs, Restorable(diffs));
    PrintPlan(plan, diffs, out);
    // Complete means no difference was refused and every page was read; a dry run's exit code
    // reports just this.
    const bool planComplete = plan.RefusedCount() == 0 && unread == 0;
    if (!request.apply) {
        std::fprintf(out, "nothing sent (%s sends the plan)\n", kApplyOption);
        std::fflush(out);
        return planComplete ? kExitComplete : kExitRestoreIncomplete;
    }

    // The outcomes run parallel to plan.sets, so outcomes[s] belongs to plan.sets[s].
    const std::vector<SetOutcome> outcomes = ExecuteRestore(plan);
    int done = 0;
    for (size_t s = 0; s < outcomes.size(); ++s) {
        const SetOutcome& o = outcomes[s];
        const RestoreSet& set = plan.sets[s];
        if (o.result == SetResult::Done) ++done;
        std::string line = ResultText(o.result);
        if (o.result == SetResult::Refused) line += ": " + o.message + " (" + std::to_string(o.code) + ")";
        if (!o.readBackError.empty()) line += "; read back failed: " + o.readBackError;
        std::fprintf(out, "SET %zu: %s\n", s + 1, line.c_str());
        // Read-back lines stop at the shorter of the sent values and the values read back.
        for (size_t v = 0; v < set.values.size() && v < o.readBack.size(); ++v)
            std::fprintf(out, "SET %zu:   %s is now %s (sent %s)\n", s + 1, set.values[v].label.c_str(),
                         o.readBack[v].c_str(), set.values[v].value.c_str());
    }
    std::fprintf(out, "%d of %zu SET requests done\n", done, outcomes.size());
    std::fflush(out);
    // Success needs a complete plan and every SET done: with 3 SETs and 2 done, the result is
    // kExitRestoreIncomplete.
    return planComplete && done == static_cast<int>(outcomes.size()) ? kExitComplete : kExitRestoreIncomplete;
}

}  // namespace snapshot
