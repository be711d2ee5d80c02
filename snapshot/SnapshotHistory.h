#pragma once
// The history of a switch's configuration: each snapshot is committed into a
// git repository, one file per switch, so that `git log` and `git diff` show
// what changed and when. A snapshot whose configuration equals the last
// committed one (ContentIdentity: the configuration records and the pages
// that failed, not the state variables, row counts or the header's times)
// makes no commit.
//
// Through libgit2; no git program is run.

#include "SnapshotFile.h"

#include <string>

namespace snapshot {

struct HistoryResult {
    bool ok = false;
    bool committed = false;  // false with ok: the content had not changed
    std::string file;        // the file's path inside the repository
    std::string commit;      // the new commit's id (hex), when committed
    std::string error;       // why it failed, when not ok
};

// The file of a switch inside the repository: its address (with the port
// when it is not 161), characters other than letters, digits, ".", "-" and
// "_" replaced by "_", and ".jsonl".
std::string HistoryFileName(const std::string& address, uint16_t port);

// Commits `snapshot` into the repository at `directory`. The directory is
// made owner-only (0700), with its repository, when absent or empty; one
// that holds other files and no repository is refused, and so is a bare
// repository. Runs that share the directory take turns (an exclusive flock
// on the directory): each commit is the tip's tree with this switch's file
// put in, never the index's, so no run loses another's file. The working
// tree's file (0600) and the index then follow the new tip. Author and
// committer name the switch; their time is the snapshot's start; the
// message names the switch with its port when that is not 161.
HistoryResult CommitToHistory(const std::string& directory, const Snapshot& snapshot);

}  // namespace snapshot
