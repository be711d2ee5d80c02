#pragma once
// Taking a snapshot: every page of every configuration window of the menu
// catalogue (hidden items included) is read the way its window reads it, and
// every variable instance read becomes one record. A page that fails leaves
// an error record and the reading goes on with the next page.
//
// Runs the request engine's blocking requests with the process-wide session
// settings; no widgets.

#include "SnapshotFile.h"

#include <functional>
#include <string>
#include <vector>

struct VnMenuEntry;
class VnSNMPRequest;
class VnSNMPVarList;

namespace snapshot {

// One var list of a configuration window: a page of a page window, or the
// one list of an editor or list-view window.
struct Target {
    const VnMenuEntry* entry = nullptr;
    int list = 0;  // index into entry->lists
};

// Every page of every configuration window of the catalogue, in menu order.
std::vector<Target> Targets();

// The catalogue window whose menu captions these are, or null.
const VnMenuEntry* FindWindow(const std::vector<std::string>& menu);

// Menu captions of a catalogue entry, from the top down.
std::vector<std::string> MenuOf(const VnMenuEntry& entry);

// Told before each page is read (done pages so far, all pages) and once at
// the end (done == total, target null); returning false cancels.
using ProgressFn = std::function<bool(int done, int total, const Target* next)>;

struct TakeOptions {
    std::vector<Target> targets = Targets();
    ProgressFn progress;
    // A table walk that delivers more rows than this is stopped, with an
    // error record: an agent that never ends a walk cannot hang the snapshot.
    int maxRows = 100000;
};

struct TakeResult {
    Snapshot snapshot;
    bool cancelled = false;
};

// Reads the device the process-wide session settings point at.
TakeResult Take(const TakeOptions& options = {});

// The records of one page, appended to `out`; an error record when its
// reading fails. Returns false when it failed.
bool ReadTarget(const Target& target, const std::string& address, int maxRows, std::vector<Record>& out);

// A request as the window of `target` makes it: the session's settings, and
// SNMPv2c for the one window that reads its Counter64 columns that way on an
// SNMPv1 session.
void PrepareRequest(VnSNMPRequest& request, const Target& target);

// The var list a window builds for one of its pages.
VnSNMPVarList VarListOf(const Target& target);

// The type name and access name of the record of a var-list entry.
std::string TypeName(uint32_t type);
std::string AccessName(int32_t flags);

// The current UTC time as "yyyy-MM-ddThh:mm:ssZ".
std::string UtcNow();

}  // namespace snapshot
