#pragma once
// The module without a window: `vrq6402 <connection switches> --snapshot FILE
// [--history DIR] [--allow-partial] [--redact]` reads the switch the way
// "Export Configuration..." does, writes FILE (owner-only, replaced as a
// whole), optionally commits it into the history repository DIR, prints its
// progress to standard error and ends with one of the exit codes below.
//
// A run that did not read everything (a page failed, the system group was
// not read, or the device has none of the switch's own variables) leaves
// FILE and the history as they were: its snapshot goes to FILE.partial and
// the exit code is 3. With --allow-partial it replaces FILE and is committed
// all the same (still exit 3). --redact writes secrets as "(REDACTED)"
// (SnapshotSecrets.h), in FILE and in the history.

#include "SessionSettings.h"
#include "SnapshotFile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace snapshot {

enum ExitCode : int {
    kExitComplete = 0,      // every page was read and the file written
    kExitFailed = 1,        // the file or the history could not be written
    kExitBadArguments = 2,  // the command line is wrong; nothing was read
    kExitPagesFailed = 3,   // not everything was read: FILE.partial written (FILE with --allow-partial)
};

// True when the command line asks for the snapshot without a window.
bool WantsHeadless(const std::vector<std::string>& args);

// What the command line asks for.
struct CliRequest {
    std::string file;
    std::string history;                      // empty: no history
    std::vector<std::string> connectionArgs;  // the usual switches (/I, /R, ...)
    bool allowPartial = false;                // an incomplete run replaces FILE and is committed
    bool redact = false;                      // secrets written as "(REDACTED)"
};

// How complete a snapshot is, worst first.
enum class Completeness {
    NoDeviceVariables,  // the device answered, but with none of the switch's own variables
    PagesNotRead,       // some pages could not be read
    IdentityNotRead,    // the system group could not be read
    Complete,
};

// The OID arc under which the switch's own variables lie.
inline constexpr char kPrivateArc[] = "1.3.6.1.4.1.32473.";

// What a run read, judged: a device that answers only the MIB-II groups (a
// plain host agent) leaves every page of the switch's own windows empty or
// "(NULL)" without any error, which is not a snapshot of a switch.
Completeness Assess(const Snapshot& snapshot);

// Why the session cannot take a snapshot (empty: it can): an SNMPv3 session
// without a user name.
std::string SessionProblem(const SessionSettings& settings);

// Where an incomplete run writes its snapshot instead of FILE.
std::string PartialPath(const std::string& file);

// Splits the command line (without the program name); false with a message
// for an unknown option, a missing value or a missing --snapshot.
bool ParseCli(const std::vector<std::string>& args, CliRequest& out, std::string& error);

// Runs it all: session start-up (command line, then the per-device
// configuration file, as the window does), the snapshot, the file, the
// history. `exePath` places the message catalogues and decides EmsMode.
int RunHeadless(const std::vector<std::string>& args, const std::string& exePath, std::FILE* err);

// Putting a snapshot back without a window:
// `vrq6402 <connection switches> --restore FILE [--apply] [--force]` reads
// the switch's pages the file holds, compares, and prints the plan to `out`
// (one line per variable to set: window, label, OID and instance, old and
// new value; then what is not sent and why). Nothing is sent without
// --apply; with it each SET's outcome and the values read back follow.
// A file of another kind of device (sysObjectID) is refused unless --force.
// Exit codes: 0 when every SET was taken and read back equal (a dry run: when
// nothing in the plan is refused), 3 otherwise, 2 for a bad command line, a
// file that cannot be read, or a refused device.
inline constexpr int kExitRestoreIncomplete = 3;

// True when the command line asks for a restore.
bool WantsRestore(const std::vector<std::string>& args);

struct RestoreRequest {
    std::string file;
    bool apply = false;
    bool force = false;
    std::vector<std::string> connectionArgs;
};

// Splits a restore command line (without the program name); false with a
// message for an unknown option, a missing value or a missing --restore.
bool ParseRestoreCli(const std::vector<std::string>& args, RestoreRequest& out, std::string& error);

int RunRestore(const std::vector<std::string>& args, const std::string& exePath, std::FILE* out, std::FILE* err);

}  // namespace snapshot
