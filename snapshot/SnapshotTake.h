#pragma once
// Taking a snapshot: every page of every configuration window of the menu
// catalogue (hidden items included) is read the way its window reads it,
// then the tables read outside the menu (SnapshotScope.h), and every
// variable instance read becomes one record: configuration when its
// descriptor writes it, state otherwise. The action objects
// (ActionObjects.h) are left out, and a variable that an earlier page
// already holds is not recorded again by a table read outside the menu. A
// page that fails leaves an error record and the reading goes on.
//
// Tables are walked with GET-BULK on SNMPv2c and SNMPv3 (GET-NEXT on SNMPv1),
// and several pages are read at once (kPagesInFlight), through the request
// engine's asynchronous requests with the process-wide session settings. The
// records come out in page order whatever order the answers arrive in.
// Blocking for the caller: it runs the event loop until every page is read.
// No widgets.

#include "SnapshotFile.h"
#include "SnapshotScope.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct VnMenuEntry;
class VnSNMPRequest;
class VnSNMPVarList;

namespace snapshot {

// Pages read at once, at most.
inline constexpr int kPagesInFlight = 8;
// Rows a table walk asks for in one GET-BULK (the engine asks for fewer when
// the page has many columns, to keep a reply near 100 varbinds).
inline constexpr int kBulkRows = 50;
// Rows the first GET-BULK of a page's walk asks for.
inline constexpr int kFirstBulkRows = 8;

// One var list a snapshot reads: a page of a page window, or the one list of
// an editor or list-view window, or (entry null) a table read outside the
// menu.
struct Target {
    const VnMenuEntry* entry = nullptr;
    int list = 0;                     // index into entry->lists
    const TableRead* read = nullptr;  // when entry is null
};

// Every page of every configuration window of the catalogue in menu order,
// then the table reads (TableReads).
std::vector<Target> Targets();

// The pages of the viewer groups in catalogue order, then every descriptor
// table of the module in catalogue order, each only when it writes a column
// that no configuration window and no earlier read reads as configuration.
// Built once.
const std::vector<TableRead>& TableReads();

// The catalogue window whose menu captions these are, or null.
const VnMenuEntry* FindWindow(const std::vector<std::string>& menu);

// The target whose records carry these menu captions and page number.
std::optional<Target> FindTarget(const std::vector<std::string>& menu, int page);

// Menu captions of a catalogue entry, from the top down.
std::vector<std::string> MenuOf(const VnMenuEntry& entry);
// Menu captions of a target's records.
std::vector<std::string> MenuOf(const Target& target);
// "Menu > Item" of a target, with its tab caption in brackets when it has one.
std::string TargetText(const Target& target);

// Told before each page is started (pages started before it, all pages) and
// once at the end (done == total, target null); returning false cancels: no
// further page is started, and the pages being read are read to their end.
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
// SNMPv1 session, and tables walked in bulk (kBulkRows).
void PrepareRequest(VnSNMPRequest& request, const Target& target);

// The var list a window builds for one of its pages.
VnSNMPVarList VarListOf(const Target& target);

// The type name and access name of the record of a var-list entry.
std::string TypeName(uint32_t type);
std::string AccessName(int32_t flags);

// The current UTC time as "yyyy-MM-ddThh:mm:ssZ".
std::string UtcNow();

}  // namespace snapshot
