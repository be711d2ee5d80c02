/*
 * Builds, once per process, a layout of every scalar and table entry named in the MIB descriptor
 * tables, and uses it to describe and fill a `Model`. `Build` walks `VnMib::Tables()` and merges
 * every record naming an object into one `ObjectInfo`: type, label, writability, ranges stated in
 * labels, row-control values and option lists. Tables without key records take their index and row
 * count from `KeylessEntries`. `DescribeFromTables` turns that state into scalar and table specs,
 * skipping anything the model already describes. `FillFromTables` stores generated values for
 * every missing scalar instance and table cell, picked by label words and a hash of the object
 * OID, so each object always gets the same value.
 */
#include "SimTables.h"

#include "MibCatalogue.h"
#include "VnLabelRange.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"
#include "VnValueCodec.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace vrqsim {

namespace {

using Syntax = VnValue::Syntax;

// Prefix of the enterprise subtree; `Build` serves a single integer key as a read-only column only
// for entries under it.
const Oid kEnterprise = {1, 3, 6, 1, 4, 1, 32473};
// Port count used where every port must appear, as in the traffic-segmentation forward list.
constexpr int kPorts = 26;

// Engine ID of the agent ("engineID vrq6402-sim": net-snmp's text format).
std::string EngineIdOctets()
{
    // The length is given because the literal holds a zero byte, which would end a plain C-string
    // conversion early.
    return std::string("\x80\x00\x1f\x88\x04", 5) + "vrq6402-sim";
}

// What the device knows of one object, merged over every record naming it.
struct ObjectInfo {
    // Type code of the first record seen, or the `TypeOverrides` value for that OID.
    uint32_t type = 0;
    std::string label;
    // Set when any record naming the object carries the write flag; it is never cleared by a later
    // read-only record.
    bool writable = false;
    // Set when a column's option list holds a create/destroy label pair; `createValue` and
    // `destroyValue` then hold that pair's numbers.
    bool rowStatus = false;
    int32_t createValue = RowStatus::CreateAndGo;  // of a row-status column
    int32_t destroyValue = RowStatus::Destroy;
    // Fixed by the first record; a later record that disagrees makes `Merge` throw.
    bool column = false;
    std::vector<int32_t> enums;                 // union of the integer option values
    const VnOptionList* textOptions = nullptr;  // first text-valued list
    std::optional<VnLabelRange> range;          // what the labels state, narrowest
};

// Syntax of the real MIB where two descriptor tables disagree on an object's
// type. radiusAccClientInvalidServerAddresses is a Counter32; one accounting
// window calls it an IP address.
const std::map<Oid, uint32_t>& TypeOverrides()
{
    // Checked only when `Merge` first sees an object, so every later record keeps the overridden
    // type.
    static const std::map<Oid, uint32_t> overrides = {
        {{1, 3, 6, 1, 2, 1, 67, 2, 2, 1, 1, 1}, VnType::Counter},
    };
    return overrides;
}

// Tables whose windows walk them with a key count although no record is
// flagged as a key: their index, the columns that mirror it and their size.
struct KeylessEntry {
    // Dotted text of the entry OID, compared against `OidText` of a column's parent in `Build`.
    const char* entry;
    std::vector<IndexPart> index;
    // Number of rows `FillFromTables` generates when the store has none.
    int rows;
};

// A `mirror` of 0 means no column of the entry repeats this key.
IndexPart Part(uint32_t type, const char* label, uint32_t mirror = 0)
{
    IndexPart p;
    p.type = type;
    p.label = label;
    p.mirrorColumn = mirror;
    return p;
}

const std::vector<KeylessEntry>& KeylessEntries()
{
    using T = uint32_t;
    const T I = VnType::Integer, IP = VnType::IpAddress, MAC = VnType::MacAddress;
    // The third argument of `Part` is the column number that mirrors the key; a table listed in
    // `KeylessTableNames` needs an entry here for each of its entry OIDs, or `Build` throws.
    static const std::vector<KeylessEntry> entries = {
        {"1.3.6.1.2.1.17.2.15.1", {Part(I, "Port", 1)}, 26},  // dot1dStpPortTable
        {"1.3.6.1.2.1.17.2.19.1", {Part(I, "Port")}, 26},     // its RSTP extension
        {"1.3.6.1.2.1.68.2.4.1", {Part(I, "VrId")}, 3},       // statistics of the VRRP routers
        {"1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1", {Part(I, "Unit ID", 1)}, 1},
        {"1.3.6.1.4.1.32473.11.59.4.3.6.1", {Part(IP, "IpAddress", 1), Part(I, "Tye Of Service", 2)}, 3},
        {"1.3.6.1.4.1.32473.11.64.1.2.4.1.1", {Part(I, "Port", 1)}, 26},
        {"1.3.6.1.4.1.32473.11.64.1.2.10.3.1", {Part(I, "VID", 1)}, 2},
        {"1.3.6.1.4.1.32473.11.64.1.2.10.4.1", {Part(I, "VID", 1)}, 2},
        {"1.3.6.1.4.1.32473.11.64.1.2.12.1.1", {Part(I, "Group Index", 1)}, 3},
        {"1.3.6.1.4.1.32473.11.64.1.2.13.1.1", {Part(I, "Port", 1)}, 26},
        {"1.3.6.1.4.1.32473.11.64.1.2.14.1.1", {Part(I, "Port", 1)}, 26},
        // The MAC-based authentication tables share the state table's index.
        {"1.3.6.1.4.1.32473.12.3.6.2.1", {Part(MAC, "PAE MAC Address"), Part(I, "PAE Port Number")}, 3},
        {"1.3.6.1.4.1.32473.12.3.6.3.1", {Part(MAC, "PAE MAC Address"), Part(I, "PAE Port Number")}, 3},
        {"1.3.6.1.4.1.32473.12.3.6.4.1", {Part(MAC, "PAE MAC Address"), Part(I, "PAE Port Number")}, 3},
        {"1.3.6.1.4.1.32473.12.11.1.6.1", {Part(I, "Power Unit Index", 1), Part(I, "Power ID", 2)}, 2},
        // The unit table; the front-panel LED string is its column 5.
        {"1.3.6.1.4.1.32473.12.11.1.9.4.1", {Part(I, "Unit ID", 1)}, 1},
    };
    return entries;
}

// Descriptor tables without key records that are walked as tables (the rest
// of the keyless tables are groups of scalars).
const std::set<std::string>& KeylessTableNames()
{
    // Matched against `VnMibTable::name`; only tables named here and lacking key records are
    // treated as tables rather than scalar groups.
    static const std::set<std::string> names = {
        "BridgeStpPortTable",       "VrrpRouterStatsTable", "StackUnitTable",    "OspfHostTable",
        "PortInformationTable",     "IgmpControlTable",     "IgmpQueryTable",    "StormTrafficControlTable",
        "TrafficSegmentationTable", "PortSecurityTable",    "MacAuthStatsTable", "MacAuthDiagTable",
        "MacAuthSessionStatsTable", "PowerTable",           "UnitTable",         "FrontPanelLedStatus",
    };
    return names;
}

// Keyed tables whose first key is a port although its label does not say so.
const std::set<Oid>& PerPortEntries()
{
    // `DefaultRows` gives these entries 26 rows, one per port.
    static const std::set<Oid> entries = {
        {1, 3, 6, 1, 2, 1, 31, 1, 1, 1},                   // ifXTable
        {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 4, 2, 1},  // port control
        {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 6, 4, 1},  // 802.1p default priority
    };
    return entries;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char keeps `std::tolower` defined for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Has(const std::string& lowerLabel, std::string_view word)
{
    return lowerLabel.find(word) != std::string::npos;
}

bool IsPortLabel(const std::string& label)
{
    std::string l = Lower(label);
    // A label such as "Port Profile ID" contains "port" but is not taken as a port key.
    return Has(l, "port") && !Has(l, "profile");
}

bool IsUnitLabel(const std::string& label)
{
    return Has(Lower(label), "unit");
}

uint32_t Hash(const Oid& oid)
{
    // FNV-1a over whole sub-identifiers rather than bytes; it is deterministic, so generated
    // values stay the same from run to run.
    uint32_t h = 2166136261u;
    for (uint32_t s : oid) {
        h ^= s;
        h *= 16777619u;
    }
    return h;
}

bool IsBlank(const char* oid)
{
    // A descriptor record whose OID text is only spaces carries no object; `Build` skips it.
    for (const char* p = oid; *p; ++p)
        if (*p != ' ') return false;
    return true;
}

// The values by which a status column creates and removes rows, if it is
// one: RowStatus (createAndGo, destroy) or the older valid/invalid and
// add/delete pairs.
std::optional<std::pair<int32_t, int32_t>> RowControlValues(const VnOptionList* list)
{
    // Labels are matched exactly and case-sensitively. Example: a list {valid=1, invalid=2} yields
    // (1, 2). RowStatus labels are tried first, so a list holding both styles uses
    // createAndGo/destroy.
    if (!list || list->GetKind() != VnOptionList::IntegerValues) return std::nullopt;
    std::map<std::string, int32_t> byLabel;
    // If two entries share a label, the later one's value is kept.
    for (int i = 0; i < list->Count(); ++i) byLabel[list->GetEntry(i).label] = list->GetEntry(i).intValue;
    const std::pair<const char*, const char*> styles[] = {
        {"createAndGo", "destroy"}, {"valid", "invalid"}, {"add", "delete"}};
    for (const auto& [create, destroy] : styles) {
        if (byLabel.count(create) && byLabel.count(destroy)) return std::make_pair(byLabel[create], byLabel[destroy]);
    }
    return std::nullopt;
}

Oid Parent(const Oid& oid)
{
    // Drops the last sub-identifier, turning a column OID into its entry OID; the OID must not be
    // empty.
    return Oid(oid.begin(), oid.end() - 1);
}

// The whole result of `Build`, kept behind `TheBuilt` and read by every public function below.
struct Built {
    TablesLayout layout;
    std::map<Oid, ObjectInfo> objects;  // scalars and columns, by object OID
    std::map<Oid, size_t> entryIndex;   // entry OID -> position in layout.entries
};

void Merge(std::map<Oid, ObjectInfo>& objects, const Oid& oid, const VnSNMPVarDef& def, bool column)
{
    // The first record for an OID sets type, label and kind; later records only add flags, ranges
    // and options.
    auto [it, fresh] = objects.try_emplace(oid);
    ObjectInfo& info = it->second;
    if (fresh) {
        info.type = def.type;
        info.label = def.label ? def.label : "";
        info.column = column;
        auto o = TypeOverrides().find(oid);
        if (o != TypeOverrides().end()) info.type = o->second;
    } else if (info.column != column) {
        throw VnException("object " + OidText(oid) + " is a scalar in one table and a column in another",
                          SimError::BadDescription);
    }
    // Writability is an OR over all records.
    if (def.flags & VnFlag::Write) info.writable = true;
    // Ranges from several labels intersect: stated ranges 1..100 and 10..200 leave 10..100. The
    // first range found is copied in, then narrowed by itself, which changes nothing.
    if (const auto range = LabelRangeApplies(info.type) && def.label ? RangeInLabel(def.label) : std::nullopt) {
        if (!info.range) info.range = range;
        info.range->minimum = std::max(info.range->minimum, range->minimum);
        info.range->maximum = std::min(info.range->maximum, range->maximum);
    }
    if (column) {
        // Only columns can be row-status columns; if several records carry control lists, the last
        // one's values win.
        if (auto control = RowControlValues(def.options)) {
            info.rowStatus = true;
            info.createValue = control->first;
            info.destroyValue = control->second;
        }
    }
    // Integer option values are unioned in first-seen order without duplicates, for use as the
    // enum set and in `Generate`.
    if (def.options && def.options->GetKind() == VnOptionList::IntegerValues) {
        for (int i = 0; i < def.options->Count(); ++i) {
            int32_t v = def.options->GetEntry(i).intValue;
            if (std::find(info.enums.begin(), info.enums.end(), v) == info.enums.end()) info.enums.push_back(v);
        }
    } else if (def.options && !info.textOptions) {
        info.textOptions = def.options;
    }
}

// The first call for an entry fixes its index and row count; later calls return it unchanged and
// ignore their arguments. Positions rather than pointers are stored because `push_back` may
// reallocate, which also means the returned reference is good only until the next new entry.
EntryLayout& EntryFor(Built& b, const Oid& entry, const std::vector<IndexPart>& index, int rows)
{
    auto it = b.entryIndex.find(entry);
    if (it != b.entryIndex.end()) return b.layout.entries[it->second];
    EntryLayout e;
    e.entry = entry;
    e.index = index;
    e.rows = rows;
    b.entryIndex.emplace(entry, b.layout.entries.size());
    b.layout.entries.push_back(std::move(e));
    return b.layout.entries.back();
}

void AddColumn(EntryLayout& e, uint32_t column)
{
    // Keeps each column number once; `Build` sorts them afterwards.
    if (std::find(e.columns.begin(), e.columns.end(), column) == e.columns.end()) e.columns.push_back(column);
}

int DefaultRows(const Oid& entry, const std::vector<IndexPart>& index)
{
    // Example: a first key labelled "Port Number" gives 26 rows, "Unit ID" gives 1, an enumerated
    // key with two options gives 2, anything else 3. The port test runs first, so a label with
    // both words counts as a port.
    if (index.empty()) return 0;
    if (PerPortEntries().count(entry) || IsPortLabel(index[0].label)) return 26;
    if (IsUnitLabel(index[0].label)) return 1;
    if (index[0].options && index[0].options->GetKind() == VnOptionList::IntegerValues)
        return std::min(3, index[0].options->Count());
    return 3;
}

Built Build()
{
    Built b;
    std::set<Oid> scalars;
    std::map<std::string, const KeylessEntry*> keyless;
    for (const KeylessEntry& k : KeylessEntries()) keyless.emplace(k.entry, &k);

    for (const VnMibTable& table : VnMib::Tables()) {
        // Number of leading key records; 0 means either a scalar group or one of the keyless
        // tables.
        const int lead = VnMib::LeadingKeyCount(table.records);
        const bool keylessTable = KeylessTableNames().count(table.name) > 0;
        if (lead == 0 && !keylessTable) {
            // A group of scalars; notification-only records are never read.
            for (const VnSNMPVarDef* r = table.records; r->oid; ++r) {
                // Records with no flags are skipped here as well as in tables.
                if (IsBlank(r->oid) || r->flags == 0) continue;
                Oid oid = ParseOid(r->oid);
                Merge(b.objects, oid, *r, false);
                scalars.insert(oid);
            }
            continue;
        }
        std::vector<IndexPart> index;
        for (int i = 0; i < lead; ++i) {
            const VnSNMPVarDef& k = table.records[i];
            IndexPart p;
            p.type = k.type;
            p.options = k.options;
            p.label = k.label ? k.label : "";
            // The implied flag must be fully set, not merely overlapping.
            p.implied = (k.flags & VnFlag::KeyImplied) == VnFlag::KeyImplied;
            index.push_back(p);
        }
        for (const VnSNMPVarDef* r = table.records + lead; r->oid; ++r) {
            if (IsBlank(r->oid) || r->flags == 0) continue;
            Oid oid = ParseOid(r->oid);
            Oid entry = Parent(oid);
            // Every column record of this table starts from the same index; columns with different
            // parent OIDs become separate entries sharing it.
            std::vector<IndexPart> entryIndex = index;
            int rows = DefaultRows(entry, index);
            // Keyless tables replace both the index and the row count by their `KeylessEntries`
            // record, looked up by the entry's dotted text.
            if (keylessTable) {
                auto k = keyless.find(OidText(entry));
                if (k == keyless.end())
                    throw VnException("no index known for " + OidText(entry), SimError::BadDescription);
                entryIndex = k->second->index;
                rows = k->second->rows;
            }
            EntryLayout& e = EntryFor(b, entry, entryIndex, rows);
            Merge(b.objects, oid, *r, true);
            AddColumn(e, oid.back());
        }
        // A single integer key that is a column of the entry itself: the
        // enterprise tables serve it read-only (standard MIBs keep their
        // indexes not-accessible).
        if (lead == 1 && (index[0].type == VnType::Integer || index[0].type == VnType::Guage) &&
            !IsBlank(table.records[0].oid)) {
            Oid key = ParseOid(table.records[0].oid);
            auto it = b.entryIndex.find(Parent(key));
            // Only applies when the key's parent entry was built from this table's columns and
            // lies under the enterprise prefix; the size check leaves multi-part indexes alone.
            if (it != b.entryIndex.end() && StartsWith(key, kEnterprise)) {
                EntryLayout& e = b.layout.entries[it->second];
                if (e.index.size() == 1) {
                    e.index[0].mirrorColumn = key.back();
                    Merge(b.objects, key, table.records[0], true);
                    // Forced read-only after `Merge`, which may have set writable from the key
                    // record's flags.
                    b.objects[key].writable = false;
                    AddColumn(e, key.back());
                }
            }
        }
    }
    // Final pass over all entries: mirror columns are added, the list is sorted ascending, and
    // each column gets an `ObjectInfo` if none exists.
    for (EntryLayout& e : b.layout.entries) {
        std::sort(e.columns.begin(), e.columns.end());
        for (const IndexPart& p : e.index) {
            if (p.mirrorColumn) AddColumn(e, p.mirrorColumn);
        }
        std::sort(e.columns.begin(), e.columns.end());
        // An entry may hold at most one row-status column; more is a description error.
        int rowStatusColumns = 0;
        for (uint32_t c : e.columns) {
            Oid oid = Concat(e.entry, {c});
            auto it = b.objects.find(oid);
            if (it == b.objects.end()) {
                // A mirror column no table reads: serve it with the key's type.
                for (const IndexPart& p : e.index) {
                    if (p.mirrorColumn != c) continue;
                    ObjectInfo info;
                    info.type = p.type;
                    info.label = p.label;
                    info.column = true;
                    it = b.objects.emplace(oid, info).first;
                }
            }
            if (it->second.rowStatus) ++rowStatusColumns;
        }
        if (rowStatusColumns > 1)
            throw VnException("two RowStatus columns in " + OidText(e.entry), SimError::BadDescription);
    }
    // Taken from a `std::set`, so scalars are ascending and without duplicates.
    b.layout.scalars.assign(scalars.begin(), scalars.end());
    return b;
}

const Built& TheBuilt()
{
    // Built on first use; C++ guarantees a single thread-safe initialisation, and if `Build`
    // throws, the next call tries again.
    static const Built built = Build();
    return built;
}

// ---- generated values ---------------------------------------------------------

std::string Octets(std::initializer_list<int> bytes)
{
    // Each int is truncated to one char, so values must be 0-255 to mean what they say.
    std::string out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

// Value text of index part `p` for generated row `row` (the codec's text forms).
std::string KeyText(const IndexPart& p, int row, bool first)
{
    // Enumerated keys cycle through their options for the first part (row 3 of a two-option key
    // gives option 1) and always use the first option in later parts.
    std::string l = Lower(p.label);
    if (p.options && p.options->GetKind() == VnOptionList::IntegerValues && p.options->Count() > 0)
        return p.options->ValueText(first ? row % p.options->Count() : 0);
    switch (p.type) {
    case VnType::Integer:
    case VnType::Guage:
    case VnType::UInteger:
    case VnType::Counter:
        if (IsUnitLabel(p.label)) return "1";
        if (!first && IsPortLabel(p.label)) return "1";
        if (Has(l, "inst")) return std::to_string(first ? row : 0);
        if (Has(l, "service")) return "0";
        // First parts count 1, 2, 3 by row; later parts alternate 1, 2, 1 so multi-part keys stay
        // distinct.
        return std::to_string(first ? row + 1 : 1 + row % 2);
    case VnType::IpAddress:
        if (Has(l, "mask")) return "255.255.255.0";
        if (Has(l, "group")) return "224.1.1." + std::to_string(row + 1);
        if (Has(l, "dest")) return "10." + std::to_string(row + 1) + ".0.0";
        return "10.90.90." + std::to_string(10 + row);
    case VnType::MacAddress: {
        char text[13];
        // Twelve hex digits plus the terminator; only the last byte varies, as row + 1, so row 0
        // gives "026402100001".
        std::snprintf(text, sizeof text, "026402%02X%02X%02X", 0x10u, 0u, static_cast<unsigned>(row + 1) & 0xFFu);
        return text;
    }
    case VnType::DisplayStr:
        // The checks run in order and the first match wins, so a label with both "user name" and
        // "group" takes a user name.
        if (Has(l, "methodlist")) return row == 0 ? "default" : "list" + std::to_string(row);
        if (Has(l, "owner")) return "admin";
        if (Has(l, "user name") || Has(l, "security name")) {
            static const char* users[] = {"noAuthUser", "MD5_User", "SHA_User"};
            return users[row % 3];
        }
        if (Has(l, "group")) return "group" + std::to_string(row + 1);
        if (Has(l, "context")) return "";
        if (Has(l, "view")) return row == 0 ? "all" : "view" + std::to_string(row + 1);
        if (Has(l, "interface")) return "System";
        if (l == "index") return row == 0 ? "public" : "community" + std::to_string(row + 1);
        {
            // Last word of the label plus the row number: "test1", "name2".
            std::string word = l.substr(l.find_last_of(' ') == std::string::npos ? 0 : l.find_last_of(' ') + 1);
            return word + std::to_string(row + 1);
        }
    case VnType::ObjectId: {
        static const char* subtrees[] = {"1.3.6.1", "1.3.6.1.2.1", "1.3.6.1.6.3"};
        // Rows cycle through three OID subtrees, so row 3 repeats row 0's value.
        return subtrees[row % 3];
    }
    case VnType::BitStr:
    case VnType::OctetStr:
        // Hex text, the codec's form for octet-string keys; other octet keys are a single byte of
        // row + 1.
        if (Has(l, "engine")) return OctetsToHex(EngineIdOctets());
        return OctetsToHex(std::string(1, static_cast<char>(row + 1)));
    default: return std::to_string(row + 1);
    }
}

bool IsPortList(const std::string& l)
{
    // Labels with "mask" are excluded so masks are never built as port lists.
    if (Has(l, "mask")) return false;
    return Has(l, "port") || Has(l, "member") || Has(l, "ports");
}

VnValue OctetValue(const Oid& object, const std::string& l, int row, uint32_t h)
{
    (void)object;
    // First match wins: specific labels are tested before the generic port-list case, and anything
    // unmatched gets four zero bytes.
    if (Has(l, "repeat summer time start")) return VnValue::Octets(Octets({0x00, 0x00, 0x01, 0x03, 0x02, 0x00}));
    if (Has(l, "repeat summer time end")) return VnValue::Octets(Octets({0x00, 0x00, 0x01, 0x0A, 0x03, 0x00}));
    if (Has(l, "annual summer time start")) return VnValue::Octets(Octets({0x1F, 0x03, 0x02, 0x00}));
    if (Has(l, "annual summer time end")) return VnValue::Octets(Octets({0x1F, 0x0A, 0x03, 0x00}));
    if (Has(l, "engine id")) return VnValue::Octets(EngineIdOctets());
    if (Has(l, "taddress")) return VnValue::Octets(Octets({10, 90, 90, 1, 0, 162}));
    if (Has(l, "offset")) return VnValue::Octets(std::string(2, '\xff') + std::string(14, '\0'));
    if (Has(l, "port mask")) return VnValue::Octets(std::string(2, '\xff'));
    if (Has(l, "proto id mask") || Has(l, "user mask")) return VnValue::Octets(std::string(4, '\xff'));
    if (Has(l, "ether type")) return VnValue::Octets(Octets({0x08, 0x00}));
    if (Has(l, "ipv6"))
        return VnValue::Octets(Octets({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 0, 0}));
    if (Has(l, "flow label")) return VnValue::Octets(std::string(3, '\0'));
    // Eight bytes; only row 0 of a label naming "[1-64]" gets the top bit of the first byte, which
    // is the first-item bit `PortListOctets` uses for port 1.
    if (Has(l, "vlan range"))
        return VnValue::Octets((row == 0 && Has(l, "[1-64]") ? std::string(1, '\x80') : std::string(1, '\0')) +
                               std::string(7, '\0'));
    if (Has(l, "admin state") || Has(l, "oper state")) return VnValue::Octets(std::string(1, '\x3d'));
    if (Has(l, "capabilit")) return VnValue::Octets(std::string(1, '\x40'));
    if (Has(l, "capacity")) return VnValue::Octets(std::string(1, '\0'));
    if (Has(l, "cipher")) return VnValue::Octets(Octets({0xf0, 0x00}));
    if (IsPortList(l)) {
        if (Has(l, "forbidden") || Has(l, "dynamic")) return VnValue::Octets(PortListOctets({}, 4));
        if (Has(l, "forward ports")) {
            // Traffic segmentation: every port may forward to every other port.
            std::vector<int> all;
            for (int p = 1; p <= kPorts; ++p) all.push_back(p);
            return VnValue::Octets(PortListOctets(all, 4));
        }
        // Yields 1..25, so `first + 1` never exceeds 26. Example: row 1 with h % 5 == 3 gives (2 +
        // 3) % 25 = 5, so ports 6 and 7.
        int first = 1 + (2 * row + static_cast<int>(h % 5)) % 25;
        return VnValue::Octets(PortListOctets({first, first + 1}, 4));
    }
    return VnValue::Octets(std::string(4, '\0'));
}

std::string DisplayText(const std::string& label, const std::string& l, int row, bool scalar)
{
    // Order matters: "up time" is tested before "time", and "vlan" and "device name" before the
    // general "name", so "VLAN Name" gives "default".
    std::string n = std::to_string(row + 1);
    if (Has(l, "version") || Has(l, "firmware")) return "3.10.B014";
    if (Has(l, "platform") || Has(l, "module")) return "VRQ-6402";
    if (Has(l, "device name")) return "VRQ-6402-" + std::to_string(row + 2);
    if (Has(l, "capability")) return "L2 switch";
    if (Has(l, "vlan")) return "default";
    if (Has(l, "up time")) return "0 days 00:10:00";
    if (Has(l, "time")) return "2026-12-12 08:00:00";
    if (Has(l, "path") || l == "file") return "vrq6402-" + n + ".cfg";
    if (Has(l, "address") || Has(l, "haddr")) return "10.90.90." + std::to_string(row + 1);
    if (Has(l, "login method") || Has(l, "enable method")) return "default";
    if (Has(l, "server group")) return "radius";
    if (Has(l, "key") || Has(l, "password")) return "secret" + n;
    if (Has(l, "bridge")) return "32768/02:64:02:00:00:01";
    if (Has(l, "mask") || Has(l, "change") || Has(l, "trap generation")) return "";
    if (Has(l, "user name") || Has(l, "security name")) return "user" + n;
    if (Has(l, "tag")) return "vrq-traps";
    if (Has(l, "params")) return "params" + n;
    if (Has(l, "mux reason")) return "port enabled";
    if (Has(l, "session id") || l == "id") return "session-" + n;
    if (Has(l, "name")) return (Has(l, "interface") ? "System" : "name" + n);
    // Readable fallback: the column's label, numbered in tables.
    std::string text = label;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return scalar ? text : text + " " + n;
}

// `v`, or the nearest bound of the range the labels state.
int32_t InRange(const ObjectInfo& info, int64_t v)
{
    // The clamp happens in 64 bits before narrowing, so only the label's range bounds the result.
    if (info.range) v = std::clamp(v, info.range->minimum, info.range->maximum);
    return static_cast<int32_t>(v);
}

// The standard DISMAN columns that are DateAndTime on the wire although the
// windows show them as text.
bool IsDismanDateAndTime(const Oid& object, const std::string& l)
{
    const Oid ping = {1, 3, 6, 1, 2, 1, 80}, trace = {1, 3, 6, 1, 2, 1, 81};
    // Only the ping and traceroute subtrees (mib-2 80 and 81) are affected, and only for the
    // history and last-good-probe time columns.
    if (!StartsWith(object, ping) && !StartsWith(object, trace)) return false;
    return Has(l, "last good") || Has(l, "historytime") || Has(l, "history time");
}

VnValue Generate(const Oid& object, const ObjectInfo& info, int row, bool scalar)
{
    // Depends only on the object OID, so each object gets a fixed value and different objects
    // usually differ.
    const uint32_t h = Hash(object);
    const std::string l = Lower(info.label);
    // Generated rows are always live: active for RowStatus, or the create value itself for
    // valid/invalid and add/delete styles.
    if (info.rowStatus)
        return VnValue::Integer(info.createValue == RowStatus::CreateAndGo ? RowStatus::Active : info.createValue);
    // Text option lists cycle by row; OID lists are parsed as OIDs, and every other list is parsed
    // as hex octets.
    if (info.textOptions && info.textOptions->Count() > 0) {
        std::string v = info.textOptions->ValueText(row % info.textOptions->Count());
        if (info.type == VnType::ObjectId) return VnValue::ObjectId(TextToOid(v));
        return VnValue::Octets(HexToOctets(v));
    }
    switch (SyntaxOfTypeCode(info.type)) {
    case Syntax::Integer: {
        // Values equal to createAndGo or destroy are left out unless nothing else remains.
        // Example: enums {1, 2, 4} leave {1, 2}, and an even h + row picks 1.
        if (!info.enums.empty()) {
            std::vector<int32_t> values;
            for (int32_t v : info.enums)
                if (v != RowStatus::CreateAndGo && v != RowStatus::Destroy) values.push_back(v);
            if (values.empty()) values = info.enums;
            return VnValue::Integer(values[(h + static_cast<uint32_t>(row)) % values.size()]);
        }
        int32_t v;
        // First matching label word wins: "Hello Time" gives 30, "Max Entries" 1..8 from the hash,
        // and a generic port label gives 1 + row % 26, so row 27 gives port 2.
        if (Has(l, "auth port") || Has(l, "authentication port"))
            v = 1812;
        else if (Has(l, "acct port") || Has(l, "accouting port"))
            v = 1813;
        else if (Has(l, "udp port"))
            v = 514;
        else if (Has(l, "listened port"))
            v = 22;
        else if (Has(l, "port range"))
            v = 26;
        else if (Has(l, "start port"))
            v = 1;
        else if (Has(l, "number of port") || Has(l, "total number"))
            v = 26;
        else if (Has(l, "port") && !Has(l, "profile"))
            v = 1 + row % 26;
        else if (Has(l, "vid") || Has(l, "vlan"))
            v = 1;
        else if (Has(l, "dscp"))
            v = static_cast<int32_t>(h % 64);  // a DSCP is 0-63
        else if (Has(l, "priority"))
            v = static_cast<int32_t>(h % 8);
        else if (Has(l, "timeout") || Has(l, "time out"))
            v = 5;
        else if (Has(l, "interval") || Has(l, "period") || Has(l, "time"))
            v = 30;
        else if (Has(l, "threshold"))
            v = 128;
        else if (Has(l, "cost"))
            v = 200000;
        else if (Has(l, "max") || Has(l, "num") || Has(l, "count"))
            v = static_cast<int32_t>(1 + h % 8);
        else if (Has(l, "index") || Has(l, " id"))
            v = row + 1;
        else
            v = static_cast<int32_t>(h % 100) + row;
        // Every integer chosen above is clamped into the range the labels state.
        return VnValue::Integer(InRange(info, v));
    }
    case Syntax::Gauge32: {
        uint32_t v;
        // Port-number labels get the RADIUS ports; "rtt" or "response" give below 50, anything
        // else the hash below 1000 plus the row.
        if (Has(l, "auth port"))
            v = 1812;
        else if (Has(l, "acct port") || Has(l, "acct client server port"))
            v = 1813;
        else if (Has(l, "port number"))
            v = 1812;
        else if (Has(l, "rtt") || Has(l, "response"))
            v = h % 50;
        else
            v = h % 1000 + static_cast<uint32_t>(row);
        return VnValue::Unsigned(Syntax::Gauge32, v);
    }
    // Rows differ by 97, so row 2 is 194 above row 0.
    case Syntax::Counter32: return VnValue::Unsigned(Syntax::Counter32, h % 50000 + 97u * static_cast<uint32_t>(row));
    case Syntax::Counter64:
        // Row steps of 1000 are added to a hash-derived base.
        return VnValue::Counter64(static_cast<uint64_t>(h % 1000000) * 7919 + 1000u * static_cast<uint64_t>(row));
    // Always below 8640000 hundredths, which is one day.
    case Syntax::TimeTicks: return VnValue::Unsigned(Syntax::TimeTicks, h % 8640000);
    case Syntax::IpAddress: {
        if (Has(l, "mask")) return VnValue::IpAddress(255, 255, 255, 0);
        if (Has(l, "router") || Has(l, "next hop") || Has(l, "gateway")) return VnValue::IpAddress(10, 90, 90, 254);
        if (Has(l, "from ip")) return VnValue::IpAddress(224, 0, 1, 0);
        if (Has(l, "to ip")) return VnValue::IpAddress(224, 0, 1, 255);
        if (Has(l, "group ip")) return VnValue::IpAddress(224, 1, 1, static_cast<uint8_t>(row + 1));
        // Default addresses are 10.90.x.y with x in 90..99 from the hash and y = 10 + row.
        return VnValue::IpAddress(10, 90, static_cast<uint8_t>(90 + h % 10), static_cast<uint8_t>(10 + row));
    }
    case Syntax::ObjectId:
        if (Has(l, "domain")) return VnValue::ObjectId({1, 3, 6, 1, 6, 1, 1});
        if (Has(l, "type")) return VnValue::ObjectId({1, 3, 6, 1, 2, 1, 81, 2, 1});
        return VnValue::ObjectId({0, 0});
    case Syntax::OctetString:
        switch (info.type) {
        case VnType::MacAddress:
            return VnValue::Octets(
                Octets({0x02, 0x64, 0x02, static_cast<int>((h >> 8) & 0xff), static_cast<int>(h & 0xff), row + 1}));
        case VnType::Ipv6Address:
            return VnValue::Octets(Octets({0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0x00, 0x64, 0x02, 0xff, 0xfe, 0, 0, row + 1}));
        case VnType::DisplayStr:
            // Encoded through `VnDateTime` so these columns carry DateAndTime octets rather than
            // text.
            if (IsDismanDateAndTime(object, l)) return VnValue::Octets(VnDateTime("2026-12-12,8:0:0.0,+0:0").Octets());
            return VnValue::Octets(DisplayText(info.label, l, row, scalar));
        default: return OctetValue(object, l, row, h);
        }
    default: return VnValue::Null();
    }
}

// The value a column holds in a row created by createAndGo without it.
VnValue CreationDefault(const ObjectInfo& info)
{
    // Zero-like values for each syntax: the first text option, the first enum (clamped to the
    // label range) or 0, zero addresses, and an empty port list for port-list columns.
    const std::string l = Lower(info.label);
    if (info.textOptions && info.textOptions->Count() > 0) {
        std::string v = info.textOptions->ValueText(0);
        if (info.type == VnType::ObjectId) return VnValue::ObjectId(TextToOid(v));
        return VnValue::Octets(HexToOctets(v));
    }
    switch (SyntaxOfTypeCode(info.type)) {
    case Syntax::Integer: return VnValue::Integer(InRange(info, info.enums.empty() ? 0 : info.enums.front()));
    case Syntax::Gauge32:
    case Syntax::Counter32:
    case Syntax::TimeTicks: return VnValue::Unsigned(SyntaxOfTypeCode(info.type), 0);
    case Syntax::Counter64: return VnValue::Counter64(0);
    case Syntax::IpAddress: return VnValue::IpAddress(0, 0, 0, 0);
    case Syntax::ObjectId: return VnValue::ObjectId({0, 0});
    case Syntax::OctetString:
        if (info.type == VnType::MacAddress) return VnValue::Octets(std::string(6, '\0'));
        if (info.type == VnType::Ipv6Address) return VnValue::Octets(std::string(16, '\0'));
        if ((info.type == VnType::OctetStr || info.type == VnType::BitStr) && IsPortList(l))
            return VnValue::Octets(PortListOctets({}, 4));
        return VnValue::Octets("");
    default: return VnValue::Null();
    }
}

// A key text as the value of the column that mirrors it.
VnValue MirrorValue(const ObjectInfo& info, const IndexPart& part, const std::string& keyText)
{
    switch (SyntaxOfTypeCode(info.type)) {
    // Key texts come from `KeyText` or from an instance sub-identifier; `std::stol` and
    // `std::stoul` parse them as decimal numbers.
    case Syntax::Integer: return VnValue::Integer(static_cast<int32_t>(std::stol(keyText)));
    case Syntax::Gauge32:
    case Syntax::Counter32:
    case Syntax::TimeTicks:
        return VnValue::Unsigned(SyntaxOfTypeCode(info.type), static_cast<uint32_t>(std::stoul(keyText)));
    case Syntax::IpAddress: {
        std::string b = TextToIp(keyText);
        return VnValue::IpAddress(static_cast<uint8_t>(b[0]), static_cast<uint8_t>(b[1]), static_cast<uint8_t>(b[2]),
                                  static_cast<uint8_t>(b[3]));
    }
    // DisplayString keys are stored as they are; other octet keys arrive as hex text and are
    // decoded.
    case Syntax::OctetString: return VnValue::Octets(part.type == VnType::DisplayStr ? keyText : HexToOctets(keyText));
    default: return VnValue::Null();
    }
}

// The description of an object of the tables: what its records' type code,
// labels and option lists say of the values it takes.
ColumnSpec SpecOf(const Oid& oid, const ObjectInfo& info)
{
    // Type constraints come first; a label range then overrides the bounds they set.
    ColumnSpec spec;
    spec.oid = oid;
    ConstrainToDescriptor(spec, info.type, "");
    if (info.range) {
        spec.minValue = info.range->minimum;
        spec.maxValue = info.range->maximum;
    }
    spec.writable = info.writable;
    spec.enumValues = info.enums;
    // OID-valued text options become an explicit value set; integer options go into `enumValues`.
    if (info.textOptions && info.type == VnType::ObjectId) {
        for (int i = 0; i < info.textOptions->Count(); ++i)
            spec.valueSet.push_back(VnValue::ObjectId(TextToOid(info.textOptions->ValueText(i))));
    }
    return spec;
}

// How a key of the descriptor tables is read from a row's instance.
IndexSpec IndexSpecOf(const IndexPart& part, bool last)
{
    using Form = IndexSpec::Form;
    // IMPLIED is honoured only for the last index part, as the caller signals.
    const bool implied = part.implied && last;
    IndexSpec spec;
    switch (part.type) {
    case VnType::Guage:
    case VnType::UInteger:
    case VnType::Counter:
    // Unsigned key types may reach 2^32 - 1.
    case VnType::TimeTicks: spec.maxValue = 4294967295; break;
    case VnType::IpAddress:
        spec.form = Form::FixedOctets;
        spec.size = 4;
        break;
    case VnType::MacAddress:
        spec.form = Form::FixedOctets;
        spec.size = 6;
        break;
    case VnType::Ipv6Address:
        spec.form = implied ? Form::ImpliedOctets : Form::FixedOctets;
        spec.size = 16;
        break;
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::DisplayStr: spec.form = implied ? Form::ImpliedOctets : Form::Octets; break;
    case VnType::ObjectId: spec.form = implied ? Form::ImpliedObjectId : Form::ObjectId; break;
    default:  // INTEGER: not negative
        break;
    }
    // Only numeric keys take label ranges and enumerated values.
    if (spec.form == Form::Number) {
        if (const auto range = RangeInLabel(part.label)) {
            spec.minValue = std::max(spec.minValue, range->minimum);
            spec.maxValue = std::min(spec.maxValue, range->maximum);
        }
        if (part.options && part.options->GetKind() == VnOptionList::IntegerValues)
            for (int i = 0; i < part.options->Count(); ++i)
                spec.enumValues.push_back(part.options->GetEntry(i).intValue);
    }
    return spec;
}

}  // namespace

const TablesLayout& Layout()
{
    return TheBuilt().layout;
}

VnValue::Syntax ServedSyntax(const Oid& object)
{
    // Throws for an OID that is neither a scalar nor a column of the built layout.
    const auto& objects = TheBuilt().objects;
    auto it = objects.find(object);
    if (it == objects.end())
        throw VnException("not an object of the tables: " + OidText(object), SimError::BadDescription);
    return SyntaxOfTypeCode(it->second.type);
}

std::string PortListOctets(const std::vector<int>& ports, size_t width)
{
    // Port 1 is the top bit of the first byte; port 10 is bit 9, so byte 1 gets 0x40. Ports below
    // 1 or beyond width * 8 are silently skipped.
    std::string bits(width, '\0');
    for (int p : ports) {
        if (p < 1 || static_cast<size_t>(p) > width * 8) continue;
        size_t bit = static_cast<size_t>(p - 1);
        bits[bit / 8] = static_cast<char>(static_cast<unsigned char>(bits[bit / 8]) | (0x80u >> (bit % 8)));
    }
    return bits;
}

Oid EncodeRowIndex(const EntryLayout& entry, const std::vector<std::string>& keyTexts)
{
    Oid out;
    // Stops at the shorter of the index and `keyTexts`; a part whose encoding is empty adds no
    // sub-identifiers.
    for (size_t i = 0; i < entry.index.size() && i < keyTexts.size(); ++i) {
        const IndexPart& p = entry.index[i];
        // IMPLIED only counts for the last part of the index.
        bool implied = p.implied && i + 1 == entry.index.size();
        std::string text = EncodeIndexKey(p.type, nullptr, keyTexts[i], implied);
        std::vector<uint32_t> subids = ParseSubids(text);
        if (!text.empty()) out.insert(out.end(), subids.begin(), subids.end());
    }
    return out;
}

void DescribeFromTables(Model& model)
{
    const Built& b = TheBuilt();
    // Scalars already described are left as they are.
    for (const Oid& s : b.layout.scalars) {
        if (model.IsDescribed(s)) continue;
        model.DescribeScalar(SpecOf(s, b.objects.at(s)));
    }
    for (const EntryLayout& e : b.layout.entries) {
        // If any column of an entry is already described, the whole entry is skipped.
        bool described = false;
        for (uint32_t c : e.columns) described = described || model.IsDescribed(Concat(e.entry, {c}));
        if (described) continue;
        TableSpec table;
        table.entry = e.entry;
        for (size_t i = 0; i < e.index.size(); ++i)
            table.index.push_back(IndexSpecOf(e.index[i], i + 1 == e.index.size()));
        // A fixed-size index gives the instance length; string keys vary.
        size_t length = 0;
        bool fixed = true;
        for (const IndexPart& p : e.index) {
            switch (p.type) {
            case VnType::Integer:
            case VnType::Guage:
            case VnType::UInteger:
            case VnType::Counter: length += 1; break;
            case VnType::IpAddress: length += 4; break;
            case VnType::MacAddress: length += 6; break;
            default: fixed = false;
            }
        }
        // Zero marks a variable-length index. Example: an IpAddress key followed by an Integer key
        // gives 5.
        table.indexLength = fixed ? length : 0;
        bool creatable = false;
        // A table is creatable when any column is a row-status column.
        for (uint32_t c : e.columns) creatable = creatable || b.objects.at(Concat(e.entry, {c})).rowStatus;
        for (uint32_t c : e.columns) {
            const Oid oid = Concat(e.entry, {c});
            const ObjectInfo& info = b.objects.at(oid);
            ColumnSpec spec = SpecOf(oid, info);
            spec.rowStatus = info.rowStatus;
            spec.createValue = info.createValue;
            spec.destroyValue = info.destroyValue;
            bool mirror = false;
            for (const IndexPart& p : e.index) mirror = mirror || p.mirrorColumn == c;
            // Only a single integer key with a one-sub-identifier instance is an index column, and
            // it is read-only; in creatable tables every other non-status column gets a creation
            // default.
            if (mirror && e.index.size() == 1 && table.indexLength == 1 && spec.syntax == Syntax::Integer) {
                spec.indexColumn = true;
                spec.writable = false;
            } else if (creatable && !info.rowStatus) {
                spec.defaultValue = CreationDefault(info);
            }
            table.columns.push_back(std::move(spec));
        }
        model.DescribeTable(std::move(table));
    }
}

void FillFromTables(Model& model)
{
    const Built& b = TheBuilt();
    for (const Oid& s : b.layout.scalars) {
        Oid instance = Concat(s, {0});
        // Scalar instances end in .0; an existing value, such as one loaded from a saved
        // configuration, is kept.
        if (!model.Find(instance)) model.Put(instance, Generate(s, b.objects.at(s), 0, true));
    }
    for (const EntryLayout& e : b.layout.entries) {
        // Rows the store already has (from the seed) are the table's rows.
        std::set<Oid> existing;
        // Collects the instance part, everything after the column sub-identifier, of each row
        // already under the entry; the entry's own OID and bare columns add nothing.
        for (const Model::Entry* it = model.Next(e.entry, true); it && StartsWith(it->first, e.entry);
             it = model.Next(it->first)) {
            if (it->first.size() > e.entry.size() + 1)
                existing.emplace(it->first.begin() + static_cast<std::ptrdiff_t>(e.entry.size() + 1), it->first.end());
        }
        // Generated rows pair each encoded instance with the key texts that produced it.
        std::vector<std::pair<Oid, std::vector<std::string>>> rows;
        for (int r = 0; r < e.rows; ++r) {
            std::vector<std::string> keys;
            for (size_t i = 0; i < e.index.size(); ++i) keys.push_back(KeyText(e.index[i], r, i == 0));
            rows.emplace_back(EncodeRowIndex(e, keys), std::move(keys));
        }
        // Rows already in the store replace the generated set entirely, so a seeded table never
        // gains generated rows.
        if (!existing.empty()) {
            // Keep the seed's rows; key texts are only known for rows that match generated ones.
            std::vector<std::pair<Oid, std::vector<std::string>>> kept;
            for (const Oid& inst : existing) {
                auto same = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == inst; });
                kept.emplace_back(inst, same != rows.end() ? same->second : std::vector<std::string>{});
            }
            rows = std::move(kept);
        }
        // Numbered by position in `rows`; for seed rows that is ascending instance order.
        int rowNumber = 0;
        for (const auto& [inst, keys] : rows) {
            for (uint32_t c : e.columns) {
                Oid oid = Concat(e.entry, {c});
                oid.insert(oid.end(), inst.begin(), inst.end());
                // Cells already in the store are kept; only missing ones are generated.
                if (model.Find(oid)) continue;
                const ObjectInfo& info = b.objects.at(Concat(e.entry, {c}));
                std::optional<VnValue> value;
                for (size_t i = 0; i < e.index.size(); ++i) {
                    // A mirror column takes its value from the key text of its own index part.
                    if (e.index[i].mirrorColumn == c && i < keys.size()) value = MirrorValue(info, e.index[i], keys[i]);
                }
                // A seed row that matched no generated row has no key texts; for a single
                // one-sub-identifier key, the mirror comes from the instance number itself.
                if (!value && e.index.size() == 1 && inst.size() == 1) {
                    for (const IndexPart& p : e.index)
                        if (p.mirrorColumn == c) value = MirrorValue(info, p, std::to_string(inst[0]));
                }
                // Any cell with no mirror value gets a generated value, with the row number
                // driving row-dependent choices.
                model.Put(oid, value ? *value : Generate(Concat(e.entry, {c}), info, rowNumber, false));
            }
            ++rowNumber;
        }
    }
}

}  // namespace vrqsim
