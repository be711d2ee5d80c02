#include "SnapshotTake.h"

#include "ActionObjects.h"
#include "MenuCatalogue.h"
#include "MibCatalogue.h"
#include "MibTables.h"
#include "SystemIdentity.h"
#include "ViewerGroups.h"
#include "SessionSettings.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnSNMPRequest.h"

#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <map>
#include <memory>

namespace snapshot {

namespace {

Record BaseRecord(const Target& target, const std::string& address)
{
    Record r;
    r.menu = MenuOf(target);
    if (target.entry) {
        const VnMenuEntry& entry = *target.entry;
        r.window = VnMenu::Caption(entry, address);
        r.page = target.list + 1;
        if (entry.action == VnMenuAction::Pages && entry.lists[static_cast<size_t>(target.list)].pageCaption)
            r.tab = entry.lists[static_cast<size_t>(target.list)].pageCaption;
    } else {
        r.window = std::string(target.read->name) + " : " + address;
        r.page = target.read->page;
        if (target.read->tab) r.tab = target.read->tab;
    }
    return r;
}

// One record per fetched entry of the row the var list holds now. A column
// that ended before the others ("(NOTDONE)") has no instance in this row;
// the action objects are left out.
void AppendRow(const VnSNMPVarList& list, const Record& base, std::vector<Record>& out)
{
    std::vector<std::string> keys;
    for (int k = 0; k < list.keyCount && k < list.Count(); ++k) keys.push_back(list.Entry(k).value);
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.IsFetched(i)) continue;
        const VnSNMPVar& e = list.Entry(i);
        if (e.value == kNotDoneText) continue;
        Record r = base;
        r.keys = keys;
        const std::string column = list.instanceSuffix.empty() ? e.oid : e.oid + "." + list.instanceSuffix;
        r.oid = e.instanceOid.empty() ? column + ".0" : e.instanceOid;
        if (IsActionObject(r.oid)) continue;
        r.instance = r.oid.size() > column.size() + 1 && r.oid.compare(0, column.size() + 1, column + ".") == 0
                         ? r.oid.substr(column.size() + 1)
                         : "0";
        r.label = e.label;
        r.type = TypeName(e.type);
        r.access = AccessName(e.flags);
        r.kind = (e.flags & VnFlag::Write) != 0 ? RecordKind::Configuration : RecordKind::State;
        r.value = e.value;
        out.push_back(std::move(r));
    }
}

// The record that closes a page: its rows, and why it failed if it did.
// The error a failed page records: a page that went out as SNMPv2c on an
// SNMPv1 session says, on a time-out, that the table needs SNMPv2c.
std::string PageErrorText(const Target& target, int code, const std::string& message)
{
    const bool sentAsV2c =
        target.entry && VnMenu::ReadsAsSnmpV2c(*target.entry, GlobalSessionSettings().security.version);
    return VnMenu::SnmpV2cReadError(sentAsV2c, code, message);
}

Record PageRecord(const Record& base, int rows, const std::string& error = {}, int code = 0)
{
    Record r = base;
    r.isPage = true;
    r.rows = rows;
    r.error = error;
    r.code = code;
    return r;
}

std::string StopText(int rows)
{
    return "the walk was stopped after " + std::to_string(rows) + " rows";
}

// The columns a var list reads, with whether it writes each.
std::vector<std::pair<std::string, bool>> ColumnsOf(const VnSNMPVarList& list)
{
    std::vector<std::pair<std::string, bool>> columns;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsFetched(i)) columns.emplace_back(list.Entry(i).oid, (list.Entry(i).flags & VnFlag::Write) != 0);
    return columns;
}

std::vector<TableRead> MakeTableReads()
{
    // Column OID -> whether a page already reads it as configuration. A read
    // outside the menu is made for the settings it adds: one that only adds
    // state (counters, status) is left to the windows that show it.
    std::map<std::string, bool> read;
    const auto adds = [&read](const VnSNMPVarList& list) {
        bool any = false;
        for (const auto& [column, writes] : ColumnsOf(list)) {
            const auto it = read.find(column);
            if (it == read.end() || (writes && !it->second)) {
                any = any || writes;
                read[column] = writes;
            }
        }
        return any;
    };
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (!VnMenu::OpensConfigWindow(entry)) continue;
        for (int i = 0; i < entry.listCount; ++i) {
            const VnSNMPVarList list = VarListOf(Target{&entry, i});
            // One instance of a table is not the table.
            if (list.IsTable() || list.kind == VnKind::SVT_SV) adds(list);
        }
    }
    std::vector<TableRead> reads;
    for (int g = 0; g < VnView::ViewerGroupCount(); ++g) {
        const VnView::ViewerGroup& group = VnView::kViewerGroups[g];
        for (int p = 0; p < VnView::PageCount(group); ++p) {
            const VnView::ViewerPage& page = group.pages[p];
            // A group of scalars is walked as well: an object the device
            // lacks then ends its column instead of failing the page (as
            // one GET of them all does on SNMPv1).
            const VnKind kind = page.kind == VnKind::SVT_SV ? VnKind::MVT_UMV : page.kind;
            TableRead r{TableSource::Viewer, group.title, page.caption, p + 1, page.table, kind, page.keyCount};
            if (adds(VnSNMPVarList(r.table, r.kind, r.keyCount))) reads.push_back(r);
        }
    }
    // Walked, all of them: a descriptor table without key records may be a
    // group of scalars or a table whose index its window knows, and a walk
    // reads either (a scalar is a column of one row, instance "0").
    for (const VnMibTable& table : VnMib::Tables()) {
        TableRead r{TableSource::Descriptor,
                    table.name,
                    nullptr,
                    1,
                    table.records,
                    VnKind::MVT_UMV,
                    VnMib::LeadingKeyCount(table.records)};
        if (adds(VnSNMPVarList(r.table, r.kind, r.keyCount))) reads.push_back(r);
    }
    return reads;
}

// Reads the targets, up to kPagesInFlight at once, each through a request of
// its own. Completions only record and go on with their own walk; pages are
// started (and progress told) from Run alone, never from inside a completion,
// so that a progress function may run the event loop.
class Reader {
public:
    Reader(const std::vector<Target>& targets, const std::string& address, int maxRows)
        : m_targets(targets), m_address(address), m_maxRows(maxRows), m_pages(targets.size())
    {
    }

    // False when the progress function cancelled.
    bool Run(const ProgressFn& progress)
    {
        const int total = static_cast<int>(m_targets.size());
        bool cancelled = false;
        size_t next = 0;
        for (;;) {
            while (!cancelled && next < m_targets.size() && m_active < kPagesInFlight) {
                if (progress && !progress(static_cast<int>(next), total, &m_targets[next])) {
                    cancelled = true;
                    break;
                }
                Start(next++);
            }
            if (m_active == 0) break;
            if (!m_woken) {
                QEventLoop loop;
                m_loop = &loop;
                loop.exec();
                m_loop = nullptr;
            }
            m_woken = false;
        }
        return !cancelled;
    }

    // The records of every page started, in page order, each variable once:
    // one that a table read outside the menu brings again is dropped there,
    // unless only that read has it as configuration.
    void TakeRecords(std::vector<Record>& out)
    {
        std::map<std::string, RecordKind> seen;
        for (Page& page : m_pages) {
            for (Record& r : page.records) {
                if (!r.isPage) {
                    const auto it = seen.find(r.oid);
                    if (it != seen.end() && !page.target->entry &&
                        (it->second == RecordKind::Configuration || r.kind == RecordKind::State))
                        continue;
                    if (it == seen.end() || r.kind == RecordKind::Configuration) seen[r.oid] = r.kind;
                }
                out.push_back(std::move(r));
            }
        }
    }

private:
    struct Page {
        Reader* reader = nullptr;
        const Target* target = nullptr;
        Record base;
        std::unique_ptr<VnSNMPRequest> request;
        std::vector<Record> records;
        int rows = 0;
    };

    void Start(size_t index)
    {
        Page& page = m_pages[index];
        page.reader = this;
        page.target = &m_targets[index];
        page.base = BaseRecord(*page.target, m_address);
        ++m_active;
        try {
            page.request = std::make_unique<VnSNMPRequest>();
            PrepareRequest(*page.request, *page.target);
            page.request->bulkRows = kFirstBulkRows;
            page.request->varList = VarListOf(*page.target);
            page.request->FetchAsync(&Reader::Fetched, &page, true);
        } catch (const VnException& error) {
            Finish(page, error.Message(), error.Code());
        } catch (const std::exception& error) {
            Finish(page, error.what(), 0);
        }
    }

    static void Fetched(void* context, const VnSNMPError& error, VnSNMPVarList& list)
    {
        Page& page = *static_cast<Page*>(context);
        Reader& self = *page.reader;
        if (error.code != 0) {
            self.Finish(page, error.message, error.code);
            return;
        }
        if (!list.IsTable()) {
            AppendRow(page.request->varList, page.base, page.records);
            page.rows = 1;
            self.Finish(page);
            return;
        }
        if (error.done) {
            self.Finish(page);
            return;
        }
        AppendRow(page.request->varList, page.base, page.records);
        if (++page.rows >= self.m_maxRows) {
            self.Finish(page, StopText(page.rows), 0);
            return;
        }
        try {
            // Most tables are short: ask for few rows first, then for as
            // many as have come so far (at most kBulkRows), so that the
            // last GET-BULK of a walk brings little past the table's end.
            page.request->bulkRows = std::min(kBulkRows, std::max(kFirstBulkRows, page.rows));
            page.request->FetchAsync(&Reader::Fetched, &page, false);
        } catch (const VnException& e) {
            self.Finish(page, e.Message(), e.Code());
        } catch (const std::exception& e) {
            self.Finish(page, e.what(), 0);
        }
    }

    void Finish(Page& page, const std::string& error = {}, int code = 0)
    {
        const std::string text = error.empty() ? error : PageErrorText(*page.target, code, error);
        page.records.push_back(PageRecord(page.base, page.rows, text, code));
        --m_active;
        m_woken = true;
        if (m_loop) m_loop->quit();
    }

    const std::vector<Target>& m_targets;
    std::string m_address;
    int m_maxRows;
    std::vector<Page> m_pages;  // by target; never resized while requests run
    int m_active = 0;
    bool m_woken = false;
    QEventLoop* m_loop = nullptr;
};

}  // namespace

void PrepareRequest(VnSNMPRequest& request, const Target& target)
{
    if (target.entry && VnMenu::ReadsAsSnmpV2c(*target.entry, request.security.version))
        request.security.version = VnSnmpVersion::V2c;
    request.bulkRows = kBulkRows;
}

const std::vector<TableRead>& TableReads()
{
    static const std::vector<TableRead> reads = MakeTableReads();
    return reads;
}

std::vector<Target> Targets()
{
    std::vector<Target> targets;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (!VnMenu::OpensConfigWindow(entry)) continue;
        for (int i = 0; i < entry.listCount; ++i) targets.push_back({&entry, i, nullptr});
    }
    for (const TableRead& read : TableReads()) targets.push_back({nullptr, 0, &read});
    return targets;
}

std::vector<std::string> MenuOf(const VnMenuEntry& entry)
{
    std::vector<std::string> menu;
    for (int i = 0; i < VnMenu::Depth(entry.path); ++i) menu.emplace_back(entry.path[static_cast<size_t>(i)]);
    return menu;
}

std::vector<std::string> MenuOf(const Target& target)
{
    if (target.entry) return MenuOf(*target.entry);
    return {target.read->source == TableSource::Viewer ? kViewerMenu : kTablesMenu, target.read->name};
}

std::string TargetText(const Target& target)
{
    std::string text = MenuText(MenuOf(target));
    const Record base = BaseRecord(target, {});
    if (!base.tab.empty()) text += " [" + base.tab + "]";
    return text;
}

const VnMenuEntry* FindWindow(const std::vector<std::string>& menu)
{
    if (menu.empty() || menu.size() > VnMenuPath{}.size()) return nullptr;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (!VnMenu::OpensConfigWindow(entry) || VnMenu::Depth(entry.path) != static_cast<int>(menu.size())) continue;
        bool same = true;
        for (size_t i = 0; i < menu.size() && same; ++i) same = menu[i] == entry.path[i];
        if (same) return &entry;
    }
    return nullptr;
}

std::optional<Target> FindTarget(const std::vector<std::string>& menu, int page)
{
    if (const VnMenuEntry* entry = FindWindow(menu)) {
        if (page < 1 || page > entry->listCount) return std::nullopt;
        return Target{entry, page - 1, nullptr};
    }
    if (menu.size() != 2) return std::nullopt;
    for (const TableRead& read : TableReads()) {
        const Target t{nullptr, 0, &read};
        if (read.page == page && MenuOf(t) == menu) return t;
    }
    return std::nullopt;
}

VnSNMPVarList VarListOf(const Target& target)
{
    if (!target.entry) return VnSNMPVarList(target.read->table, target.read->kind, target.read->keyCount);
    const VnMenuVarList& list = target.entry->lists[static_cast<size_t>(target.list)];
    return VnSNMPVarList(list.table, list.kind, list.keyCount);
}

std::string TypeName(uint32_t type)
{
    return VnMib::TypeNames.ValueToLabel(std::to_string(type));
}

std::string AccessName(int32_t flags)
{
    return VnMib::AccessNames.ValueToLabel(std::to_string(flags & (VnFlag::Key | VnFlag::ReadWrite)));
}

std::string UtcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

bool ReadTarget(const Target& target, const std::string& address, int maxRows, std::vector<Record>& out)
{
    const Record base = BaseRecord(target, address);
    int rows = 0;
    try {
        VnSNMPRequest request;
        PrepareRequest(request, target);
        request.varList = VarListOf(target);
        if (!request.varList.IsTable()) {
            request.Fetch(true);
            AppendRow(request.varList, base, out);
            out.push_back(PageRecord(base, 1));
            return true;
        }
        for (bool first = true; request.Fetch(first); first = false) {
            AppendRow(request.varList, base, out);
            if (++rows >= maxRows) {
                out.push_back(PageRecord(base, rows, StopText(rows)));
                return false;
            }
        }
        out.push_back(PageRecord(base, rows));
        return true;
    } catch (const VnException& error) {
        out.push_back(PageRecord(base, rows, PageErrorText(target, error.Code(), error.Message()), error.Code()));
    } catch (const std::exception& error) {
        out.push_back(PageRecord(base, rows, error.what()));
    }
    return false;
}

TakeResult Take(const TakeOptions& options)
{
    TakeResult result;
    Header& h = result.snapshot.header;
    const SessionSettings& session = GlobalSessionSettings();
    h.address = session.device.address;
    h.port = session.device.port;
    h.taken = UtcNow();
    const auto start = std::chrono::steady_clock::now();

    // Who the device is. A device that does not answer at all is not asked
    // for each window in turn: every page gets the same error at once.
    bool unreachable = false;
    std::string unreachableText;
    int unreachableCode = 0;
    try {
        VnSNMPRequest request;
        request.varList = VnSNMPVarList(VnMib::SystemIdentity, VnKind::SVT_SV, 0);
        request.Fetch(true);
        h.sysDescr = request.varList.Entry(VnMib::kSysDescr).value;
        h.sysObjectID = request.varList.Entry(VnMib::kSysObjectID).value;
        h.sysUpTime = request.varList.Entry(VnMib::kSysUpTime).value;
    } catch (const VnException& error) {
        h.identityError = error.Message();
        if (error.Code() == VnCode::Timeout) {
            unreachable = true;
            unreachableText = "not read, the device does not answer: " + error.Message();
            unreachableCode = error.Code();
        }
    }

    const int total = static_cast<int>(options.targets.size());
    if (unreachable) {
        for (int i = 0; i < total; ++i) {
            const Target& target = options.targets[static_cast<size_t>(i)];
            if (options.progress && !options.progress(i, total, &target)) {
                result.cancelled = true;
                break;
            }
            result.snapshot.records.push_back(
                PageRecord(BaseRecord(target, h.address), 0, unreachableText, unreachableCode));
        }
    } else {
        Reader reader(options.targets, h.address, options.maxRows);
        result.cancelled = !reader.Run(options.progress);
        reader.TakeRecords(result.snapshot.records);
    }
    h.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.cancelled && options.progress) options.progress(total, total, nullptr);
    return result;
}

}  // namespace snapshot
