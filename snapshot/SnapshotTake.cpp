#include "SnapshotTake.h"

#include "MenuCatalogue.h"
#include "MibTables.h"
#include "SessionSettings.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnSNMPRequest.h"

#include <chrono>
#include <ctime>
#include <exception>

namespace snapshot {

namespace {

// The MIB-II system group the header names the device by.
const VnSNMPVarDef kIdentity[] = {
    {"1.3.6.1.2.1.1.1", "sysDescr", VnType::DisplayStr, VnFlag::Read, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.2.1.1.2", "sysObjectID", VnType::ObjectId, VnFlag::Read, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.2.1.1.3", "sysUpTime", VnType::TimeTicks, VnFlag::Read, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

Record BaseRecord(const Target& target, const std::string& address)
{
    const VnMenuEntry& entry = *target.entry;
    Record r;
    r.menu = MenuOf(entry);
    r.window = VnMenu::Caption(entry, address);
    r.page = target.list + 1;
    if (entry.action == VnMenuAction::Pages && entry.lists[static_cast<size_t>(target.list)].pageCaption)
        r.tab = entry.lists[static_cast<size_t>(target.list)].pageCaption;
    return r;
}

// One record per fetched entry of the row the var list holds now. A column
// that ended before the others ("(NOTDONE)") has no instance in this row.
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
        r.instance = r.oid.size() > column.size() + 1 && r.oid.compare(0, column.size() + 1, column + ".") == 0
                         ? r.oid.substr(column.size() + 1)
                         : "0";
        r.label = e.label;
        r.type = TypeName(e.type);
        r.access = AccessName(e.flags);
        r.value = e.value;
        out.push_back(std::move(r));
    }
}

// The record that closes a page: its rows, and why it failed if it did.
Record PageRecord(const Record& base, int rows, const std::string& error = {}, int code = 0)
{
    Record r = base;
    r.isPage = true;
    r.rows = rows;
    r.error = error;
    r.code = code;
    return r;
}

}  // namespace

void PrepareRequest(VnSNMPRequest& request, const Target& target)
{
    if (target.entry->ifxV2c && request.security.version == VnSnmpVersion::V1)
        request.security.version = VnSnmpVersion::V2c;
}

std::vector<Target> Targets()
{
    std::vector<Target> targets;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (!VnMenu::OpensConfigWindow(entry)) continue;
        for (int i = 0; i < entry.listCount; ++i) targets.push_back({&entry, i});
    }
    return targets;
}

std::vector<std::string> MenuOf(const VnMenuEntry& entry)
{
    std::vector<std::string> menu;
    for (int i = 0; i < VnMenu::Depth(entry.path); ++i) menu.emplace_back(entry.path[static_cast<size_t>(i)]);
    return menu;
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

VnSNMPVarList VarListOf(const Target& target)
{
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
                out.push_back(PageRecord(base, rows, "the walk was stopped after " + std::to_string(rows) + " rows"));
                return false;
            }
        }
        out.push_back(PageRecord(base, rows));
        return true;
    } catch (const VnException& error) {
        const bool sentAsV2c = target.entry->ifxV2c && GlobalSessionSettings().security.version == VnSnmpVersion::V1;
        out.push_back(
            PageRecord(base, rows, VnMenu::SnmpV2cReadError(sentAsV2c, error.Code(), error.Message()), error.Code()));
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
        request.varList = VnSNMPVarList(kIdentity, VnKind::SVT_SV, 0);
        request.Fetch(true);
        h.sysDescr = request.varList.Entry(0).value;
        h.sysObjectID = request.varList.Entry(1).value;
        h.sysUpTime = request.varList.Entry(2).value;
    } catch (const VnException& error) {
        h.identityError = error.Message();
        if (error.Code() == VnCode::Timeout) {
            unreachable = true;
            unreachableText = "not read, the device does not answer: " + error.Message();
            unreachableCode = error.Code();
        }
    }

    const int total = static_cast<int>(options.targets.size());
    for (int i = 0; i < total; ++i) {
        const Target& target = options.targets[static_cast<size_t>(i)];
        if (options.progress && !options.progress(i, total, &target)) {
            result.cancelled = true;
            break;
        }
        if (unreachable)
            result.snapshot.records.push_back(
                PageRecord(BaseRecord(target, h.address), 0, unreachableText, unreachableCode));
        else
            ReadTarget(target, h.address, options.maxRows, result.snapshot.records);
    }
    h.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.cancelled && options.progress) options.progress(total, total, nullptr);
    return result;
}

}  // namespace snapshot
