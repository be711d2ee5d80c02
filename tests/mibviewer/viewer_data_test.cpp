// The viewers' descriptor data: every switch of the module's menu has its
// group, every page's table is well-formed (OIDs, keys first, columns under
// the page's root, one record per object), lies under the MIB module of its
// viewer, names its objects as the standard modules do, and its enumerations
// are proper lists; a sample of objects is checked against the standard
// modules' OIDs, types and enumerations.

#include "MenuCatalogue.h"
#include "ViewerGroups.h"
#include "ViewerOptions.h"
#include "VnOptionList.h"
#include "VnSNMPVarList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace VnView;

namespace {

// Every page of every group, with the group it belongs to.
struct PageRef {
    // The group whose pages array holds this page, kept so failures can name the viewer switch and
    // its executable can be looked up.
    const ViewerGroup* group;
    const ViewerPage* page;
};

// Walks kViewerGroups until the entry whose viewerSwitch is null, and each group's pages until the
// one whose caption is null, so neither terminator is returned; results come in catalogue order,
// then page order.
std::vector<PageRef> AllPages()
{
    std::vector<PageRef> pages;
    for (const ViewerGroup* g = kViewerGroups; g->viewerSwitch; ++g)
        for (const ViewerPage* p = g->pages; p->caption; ++p) pages.push_back({g, p});
    return pages;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps to the text's length, so a prefix longer than the text compares unequal and
    // gives false; an empty prefix always matches.
    return text.substr(0, prefix.size()) == prefix;
}

bool UnderOid(std::string_view oid, std::string_view root)
{
    // Only strict descendants count: "1.3.6.1.2.1.1.5" is under "1.3.6.1.2.1.1" because a dot
    // follows the root, "1.3.6.1.2.1.11" is not because '1' follows, and the root itself fails the
    // length test, which also keeps oid[root.size()] in range.
    return oid.size() > root.size() && StartsWith(oid, root) && oid[root.size()] == '.';
}

// Dotted decimal: numbers without leading zeros joined by single dots.
bool WellFormedOid(std::string_view oid)
{
    // Empty text and a leading or trailing dot are rejected before the loop, so the loop only
    // meets arcs that have text on both sides of each dot.
    if (oid.empty() || oid.front() == '.' || oid.back() == '.') return false;
    size_t start = 0;
    // Each pass takes the text from start up to the next dot as one arc; the last arc has no dot
    // after it and ends the loop by the break.
    while (start <= oid.size()) {
        const size_t dot = oid.find('.', start);
        const std::string_view arc =
            oid.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty arc here means two adjacent dots, as in "1..3"; only the digit count is
        // bounded, not the arc's value.
        if (arc.empty() || arc.size() > 10) return false;
        for (char c : arc)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        // A lone "0" is a valid arc, but "01" or "007" is rejected.
        if (arc.size() > 1 && arc[0] == '0') return false;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}

// An ASN.1 value reference: a lower-case letter, then letters, digits and
// single hyphens.
bool IsObjectName(std::string_view name)
{
    // The first character must be a lower-case letter, so names starting with a digit, an
    // upper-case letter or a hyphen fail at once.
    if (name.empty() || !std::islower(static_cast<unsigned char>(name[0]))) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (std::isalnum(static_cast<unsigned char>(c))) continue;
        // A hyphen passes only when another character follows and it is not a hyphen: "a-b"
        // passes, "a-" and "a--b" fail.
        if (c == '-' && i + 1 < name.size() && name[i + 1] != '-') continue;
        // Any other character, such as an underscore, a blank or a dot, makes the name invalid.
        return false;
    }
    return true;
}

bool IsTablePage(const ViewerPage& page)
{
    // Only these two kinds count as tables; every other page is expected to be the scalar kind
    // SVT_SV with no keys.
    return page.kind == VnKind::MVT_FMV || page.kind == VnKind::MVT_UMV;
}

// The viewer switches of the module's menu, in menu order.
std::vector<std::string> MenuViewerSwitches()
{
    // Entries that are not Viewer actions or have no switch are dropped; menu order and any
    // duplicates are kept so the catalogue comparison can catch a switch listed twice.
    std::vector<std::string> switches;
    for (const VnMenuEntry& entry : VnMenu::Entries())
        if (entry.action == VnMenuAction::Viewer && entry.viewerSwitch) switches.emplace_back(entry.viewerSwitch);
    return switches;
}

}  // namespace

// ---- the catalogue against the module's menu ----

TEST(ViewerCatalogue, EveryViewerItemOfTheMenuHasItsGroup)
{
    const std::vector<std::string> menu = MenuViewerSwitches();
    // The menu must offer exactly 36 viewer items; the catalogue below is held to the same count.
    ASSERT_EQ(menu.size(), 36u);
    std::vector<std::string> catalogue;
    for (const ViewerGroup* g = kViewerGroups; g->viewerSwitch; ++g) catalogue.emplace_back(g->viewerSwitch);
    std::vector<std::string> sortedMenu = menu;
    // Sorting both lists makes the comparison independent of order while keeping duplicates, so a
    // switch repeated in one list or missing from the other fails the equality.
    std::sort(sortedMenu.begin(), sortedMenu.end());
    std::sort(catalogue.begin(), catalogue.end());
    EXPECT_EQ(catalogue, sortedMenu) << "the catalogue holds the menu's switches, each once";
    // ViewerGroupCount must agree with the sentinel walk above.
    EXPECT_EQ(ViewerGroupCount(), 36);
    for (const std::string& s : menu) {
        const ViewerGroup* group = FindViewerGroup(s);
        ASSERT_NE(group, nullptr) << s;
        EXPECT_EQ(group->viewerSwitch, s);
        EXPECT_GE(PageCount(*group), 1) << s;
        // The catalogue's derivation of the executable from a switch must match the menu's own
        // mapping for that item.
        EXPECT_EQ(ExecutableOfSwitch(s), std::string(VnMenu::ViewerExecutable(s))) << s;
    }
}

TEST(ViewerCatalogue, ExecutablesAreTheSevenViewerNames)
{
    std::set<std::string> used;
    // Collects the executable of every group; the set comparison then fails both on an executable
    // absent from kViewerExecutables and on a listed name no group uses.
    for (const ViewerGroup* g = kViewerGroups; g->viewerSwitch; ++g) used.insert(ExecutableOfSwitch(g->viewerSwitch));
    const std::set<std::string> expected(std::begin(kViewerExecutables), std::end(kViewerExecutables));
    EXPECT_EQ(used, expected);
}

TEST(ViewerCatalogue, LookupsOfSwitches)
{
    struct Case {
        const char* text;
        bool found;
        const char* executable;
    };
    // The cases show the executable is taken from the text between "/T" and the first "_" even
    // when no group matches: "/Tmib_iftable" still yields "mib", while text lacking "/T" or
    // lacking "_" yields the empty string.
    const Case cases[] = {
        {"/TMIB_IFTable", true, "MIB"},
        {"/TLayer3_IPM", true, "Layer3"},
        {"/TEthernetLike_dot3StatsTable", true, "EthernetLike"},
        {"/Tmib_iftable", false, "mib"},   // switches are case-sensitive
        {"/TMIB_IFTable ", false, "MIB"},  // a trailing blank is part of the text
        {"/TMIB_", false, "MIB"},
        {"/TMIB", false, ""},        // no "_": no executable
        {"MIB_IFTable", false, ""},  // no "/T"
        {"/IMIB_IFTable", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindViewerGroup(c.text) != nullptr, c.found) << '"' << c.text << '"';
        EXPECT_EQ(ExecutableOfSwitch(c.text), c.executable) << '"' << c.text << '"';
    }
}

// ---- every page's table ----

TEST(ViewerTables, RecordsAreWellFormedAndKeysComeFirst)
{
    // Every page of every group is checked in turn; the traces below name the switch, caption and
    // object of any failure.
    for (const PageRef& ref : AllPages()) {
        const ViewerPage& page = *ref.page;
        SCOPED_TRACE(std::string(ref.group->viewerSwitch) + " / " + page.caption);
        ASSERT_NE(page.table, nullptr);
        // The root must be well-formed before the per-object checks below compare each column OID
        // against it.
        ASSERT_TRUE(WellFormedOid(page.root)) << page.root;
        const VnSNMPVarList list(page.table, page.kind, page.keyCount);
        // (A table whose every column is an index walks a key column.)
        ASSERT_GE(list.Count(), page.keyCount);
        // The record at index Count must be the table's null-OID terminator, so the list neither
        // stops before the table's end nor runs past it.
        EXPECT_TRUE(page.table[list.Count()].oid == nullptr);
        int fetched = 0;
        std::set<std::string> labels;
        std::set<std::string> oids;
        for (int i = 0; i < list.Count(); ++i) {
            const VnSNMPVar& v = list.Entry(i);
            SCOPED_TRACE(v.label);
            const bool key = v.Has(VnFlag::Key);
            // Exactly the first keyCount records carry Key: with keyCount 2, entries 0 and 1 are
            // keys and none after them is.
            EXPECT_EQ(key, i < page.keyCount) << "keys, and only they, lead the table";
            EXPECT_TRUE(labels.insert(v.label).second) << "one record per object";
            // A single blank in place of an OID marks an index object from another table; such a
            // record must be a key with no other flag.
            if (v.oid == " ") {
                EXPECT_TRUE(key) << "only an index object from another table has no OID";
                EXPECT_EQ(v.flags, VnFlag::Key);
            } else {
                EXPECT_TRUE(WellFormedOid(v.oid)) << v.oid;
                EXPECT_TRUE(UnderOid(v.oid, page.root)) << v.oid << " under " << page.root;
                EXPECT_TRUE(oids.insert(v.oid).second) << v.oid;
                if (IsTablePage(page)) {
                    // A column is the entry's OID plus its column number.
                    const std::string column = v.oid.substr(std::string(page.root).size() + 1);
                    EXPECT_EQ(column.find('.'), std::string::npos) << v.oid;
                }
            }
            // Only these flag combinations are accepted; any other mix, for example a key that is
            // also writable, fails.
            const int32_t allowed[] = {VnFlag::Key, VnFlag::KeyImplied, VnFlag::Key | VnFlag::Read, VnFlag::Read,
                                       VnFlag::ReadWrite};
            EXPECT_NE(std::find(std::begin(allowed), std::end(allowed), v.flags), std::end(allowed)) << v.flags;
            // A record carrying the Implied bit must be the last of the keys, at index keyCount -
            // 1.
            if (v.Has(VnFlag::Implied)) {
                EXPECT_EQ(i, page.keyCount - 1) << "an implied key is the last key";
            }
            if (list.IsFetched(i)) ++fetched;
        }
        EXPECT_GT(fetched, 0) << "a page reads at least one object";
        // Table pages have between one and five keys; any other page must be scalar with no keys.
        if (IsTablePage(page)) {
            EXPECT_GE(page.keyCount, 1);
            EXPECT_LE(page.keyCount, 5);
        } else {
            EXPECT_EQ(page.kind, VnKind::SVT_SV);
            EXPECT_EQ(page.keyCount, 0);
        }
    }
}

// Every real OID of a page must lie strictly under one of the subtrees listed for its group's
// executable; blank OIDs have no position and are skipped.
TEST(ViewerTables, ObjectsLieUnderTheModulesOfTheirViewer)
{
    // The MIB subtrees each viewer shows.
    const std::map<std::string, std::vector<std::string>> roots = {
        {"MIB",
         {"1.3.6.1.2.1.1", "1.3.6.1.2.1.2", "1.3.6.1.2.1.4", "1.3.6.1.2.1.5", "1.3.6.1.2.1.7", "1.3.6.1.2.1.11"}},
        {"IFMib", {"1.3.6.1.2.1.31"}},
        {"EthernetLike", {"1.3.6.1.2.1.10.7"}},
        {"Bridge", {"1.3.6.1.2.1.17.1", "1.3.6.1.2.1.17.4", "1.3.6.1.2.1.17.5"}},
        {"VLan", {"1.3.6.1.2.1.17.6", "1.3.6.1.2.1.17.7"}},
        {"Rmon", {"1.3.6.1.2.1.16"}},
        {"Layer3", {"1.3.6.1.2.1.23", "1.3.6.1.2.1.14", "1.3.6.1.2.1.83"}},
    };
    for (const PageRef& ref : AllPages()) {
        const std::string exe = ExecutableOfSwitch(ref.group->viewerSwitch);
        // An executable missing from the map stops the test, since roots.at below would otherwise
        // throw.
        ASSERT_TRUE(roots.count(exe)) << exe;
        const VnSNMPVarList list(ref.page->table, ref.page->kind, ref.page->keyCount);
        for (int i = 0; i < list.Count(); ++i) {
            const std::string& oid = list.Entry(i).oid;
            if (oid == " ") continue;
            bool under = false;
            // The object passes if any one of the executable's subtrees contains it.
            for (const std::string& root : roots.at(exe)) under = under || UnderOid(oid, root);
            EXPECT_TRUE(under) << ref.group->viewerSwitch << ": " << list.Entry(i).label << " " << oid;
        }
    }
}

// Names are checked against the prefixes their subtree uses; because each root ends with a dot,
// "1.3.6.1.2.1.1." never claims an OID under "1.3.6.1.2.1.11".
TEST(ViewerTables, LabelsAreObjectNamesOfTheirModule)
{
    // The prefix every object name of a subtree carries in its module.
    const std::pair<const char*, std::vector<const char*>> prefixes[] = {
        {"1.3.6.1.2.1.1.", {"sys"}},
        {"1.3.6.1.2.1.2.", {"if"}},
        {"1.3.6.1.2.1.4.", {"ip"}},
        {"1.3.6.1.2.1.5.", {"icmp"}},
        {"1.3.6.1.2.1.7.", {"udp"}},
        {"1.3.6.1.2.1.11.", {"snmp"}},
        {"1.3.6.1.2.1.31.", {"if"}},
        {"1.3.6.1.2.1.10.7.", {"dot3"}},
        {"1.3.6.1.2.1.17.", {"dot1d", "dot1q"}},
        {"1.3.6.1.2.1.16.1.", {"etherStats"}},
        {"1.3.6.1.2.1.16.2.", {"history", "etherHistory"}},
        {"1.3.6.1.2.1.16.3.", {"alarm"}},
        {"1.3.6.1.2.1.16.9.", {"event", "log"}},
        {"1.3.6.1.2.1.23.", {"rip2"}},
        {"1.3.6.1.2.1.14.", {"ospf"}},
        {"1.3.6.1.2.1.83.", {"ipMRoute"}},
    };
    for (const PageRef& ref : AllPages()) {
        const VnSNMPVarList list(ref.page->table, ref.page->kind, ref.page->keyCount);
        for (int i = 0; i < list.Count(); ++i) {
            const VnSNMPVar& v = list.Entry(i);
            // Every label, including those of blank-OID index objects, must be a valid object
            // name, but only records with a real OID are checked against the prefix table.
            EXPECT_TRUE(IsObjectName(v.label)) << '"' << v.label << '"';
            if (v.oid == " ") continue;
            bool matched = false;
            // Every root that prefixes the OID is tried, not just the first, so
            // "1.3.6.1.2.1.17.7.1.4.5.1.1" labelled dot1qPvid matches through "dot1q"; an OID
            // under no listed root stays unmatched and fails.
            for (const auto& [root, names] : prefixes) {
                if (!StartsWith(v.oid, root)) continue;
                for (const char* name : names) matched = matched || StartsWith(v.label, name);
            }
            EXPECT_TRUE(matched) << v.label << " at " << v.oid;
        }
    }
}

TEST(ViewerTables, EnumerationsAreProperIntegerLists)
{
    for (const PageRef& ref : AllPages()) {
        const VnSNMPVarList list(ref.page->table, ref.page->kind, ref.page->keyCount);
        for (int i = 0; i < list.Count(); ++i) {
            const VnSNMPVar& v = list.Entry(i);
            // Records without an option list are not enumerations and are skipped.
            if (!v.options) continue;
            SCOPED_TRACE(v.label);
            EXPECT_EQ(v.type, VnType::Integer) << "enumerations are INTEGERs";
            EXPECT_EQ(v.options->GetKind(), VnOptionList::IntegerValues);
            EXPECT_GE(v.options->Count(), 1);
            std::set<int32_t> values;
            std::set<std::string> labels;
            for (int k = 0; k < v.options->Count(); ++k) {
                // Values and labels must each be distinct within one list, and every label must
                // itself have the form of an object name.
                EXPECT_TRUE(values.insert(v.options->GetEntry(k).intValue).second);
                EXPECT_TRUE(labels.insert(v.options->GetEntry(k).label).second);
                EXPECT_TRUE(IsObjectName(v.options->GetEntry(k).label)) << v.options->GetEntry(k).label;
            }
        }
    }
}

// Only pages with a rowStatus index of zero or more are checked; a negative index means the page
// has no row-status column.
TEST(ViewerTables, RowCreationGoesThroughAWritableRowStatusColumn)
{
    int withRowStatus = 0;
    for (const PageRef& ref : AllPages()) {
        const ViewerPage& page = *ref.page;
        if (page.rowStatus < 0) continue;
        ++withRowStatus;
        SCOPED_TRACE(page.caption);
        ASSERT_TRUE(IsTablePage(page));
        const VnSNMPVarList list(page.table, page.kind, page.keyCount);
        // The index must fall inside the list and past the keys, so the status column is never one
        // of the indices.
        ASSERT_LT(page.rowStatus, list.Count());
        ASSERT_GE(page.rowStatus, page.keyCount);
        const VnSNMPVar& status = list.Entry(page.rowStatus);
        // Every status column must share the single RowStatusOptions list by pointer, not an equal
        // copy, and that list must offer both createAndGo and destroy.
        EXPECT_EQ(status.options, &RowStatusOptions) << status.label;
        EXPECT_EQ(status.flags, VnFlag::ReadWrite);
        EXPECT_GE(status.options->IndexOfLabel("createAndGo"), 0);
        EXPECT_GE(status.options->IndexOfLabel("destroy"), 0);
    }
    // At least one page must support row creation, so the checks above cannot pass vacuously.
    EXPECT_GT(withRowStatus, 0);
}

// ---- a sample of objects against the standard modules ----

TEST(ViewerTables, SampleObjectsMatchTheStandardModules)
{
    struct Known {
        const char* name;
        const char* oid;  // " " for an index object from another table
        uint32_t type;
        bool writable;
    };
    const Known known[] = {
        {"sysName", "1.3.6.1.2.1.1.5", VnType::DisplayStr, true},
        {"sysUpTime", "1.3.6.1.2.1.1.3", VnType::TimeTicks, false},
        {"ifAdminStatus", "1.3.6.1.2.1.2.2.1.7", VnType::Integer, true},
        {"ifOperStatus", "1.3.6.1.2.1.2.2.1.8", VnType::Integer, false},
        {"ifInOctets", "1.3.6.1.2.1.2.2.1.10", VnType::Counter, false},
        {"ifOutQLen", "1.3.6.1.2.1.2.2.1.21", VnType::Guage, false},
        {"ipRoutingDiscards", "1.3.6.1.2.1.4.23", VnType::Counter, false},
        {"ipAdEntNetMask", "1.3.6.1.2.1.4.20.1.3", VnType::IpAddress, false},
        {"ipRouteNextHop", "1.3.6.1.2.1.4.21.1.7", VnType::IpAddress, true},
        {"icmpOutAddrMaskReps", "1.3.6.1.2.1.5.26", VnType::Counter, false},
        {"snmpEnableAuthenTraps", "1.3.6.1.2.1.11.30", VnType::Integer, true},
        {"ifStackStatus", "1.3.6.1.2.1.31.1.2.1.3", VnType::Integer, true},
        {"ifRcvAddressType", "1.3.6.1.2.1.31.1.4.1.3", VnType::Integer, true},
        {"dot3StatsFCSErrors", "1.3.6.1.2.1.10.7.2.1.3", VnType::Counter, false},
        {"dot3StatsDuplexStatus", "1.3.6.1.2.1.10.7.2.1.19", VnType::Integer, false},
        {"dot1dBaseBridgeAddress", "1.3.6.1.2.1.17.1.1", VnType::MacAddress, false},
        {"dot1dTpFdbPort", "1.3.6.1.2.1.17.4.3.1.2", VnType::Integer, false},
        {"dot1dTpAgingTime", "1.3.6.1.2.1.17.4.2", VnType::Integer, true},
        {"dot1dStaticAllowedToGoTo", "1.3.6.1.2.1.17.5.1.1.3", VnType::OctetStr, true},
        {"dot1dGmrpStatus", "1.3.6.1.2.1.17.6.1.1.3", VnType::Integer, true},
        {"dot1dPortGarpLeaveAllTime", "1.3.6.1.2.1.17.6.1.3.1.1.3", VnType::Integer, true},
        {"dot1qNumVlans", "1.3.6.1.2.1.17.7.1.1.4", VnType::Guage, false},
        {"dot1qPvid", "1.3.6.1.2.1.17.7.1.4.5.1.1", VnType::Guage, true},
        {"dot1qVlanStaticRowStatus", "1.3.6.1.2.1.17.7.1.4.3.1.5", VnType::Integer, true},
        {"dot1qStaticUnicastAllowedToGoTo", "1.3.6.1.2.1.17.7.1.3.1.1.3", VnType::OctetStr, true},
        {"etherStatsPkts", "1.3.6.1.2.1.16.1.1.1.5", VnType::Counter, false},
        {"etherStatsStatus", "1.3.6.1.2.1.16.1.1.1.21", VnType::Integer, true},
        {"etherHistoryUtilization", "1.3.6.1.2.1.16.2.2.1.15", VnType::Integer, false},
        {"alarmVariable", "1.3.6.1.2.1.16.3.1.1.3", VnType::ObjectId, true},
        {"eventType", "1.3.6.1.2.1.16.9.1.1.3", VnType::Integer, true},
        {"rip2IfConfReceive", "1.3.6.1.2.1.23.3.1.6", VnType::Integer, true},
        {"rip2PeerLastUpdate", "1.3.6.1.2.1.23.4.1.3", VnType::TimeTicks, false},
        {"ospfRouterId", "1.3.6.1.2.1.14.1.1", VnType::IpAddress, true},
        {"ospfNbrState", "1.3.6.1.2.1.14.10.1.6", VnType::Integer, false},
        {"ospfIfState", "1.3.6.1.2.1.14.7.1.12", VnType::Integer, false},
        {"ospfLsdbAdvertisement", "1.3.6.1.2.1.14.4.1.8", VnType::OctetStr, false},
        {"ipMRouteEnable", "1.3.6.1.2.1.83.1.1.1", VnType::Integer, true},
        {"ipMRouteHCOctets", "1.3.6.1.2.1.83.1.1.2.1.16", VnType::Counter64, false},
        {"ipMRouteInterfaceTtl", "1.3.6.1.2.1.83.1.1.4.1.2", VnType::Integer, true},
    };
    // Counts how often each sample name occurs across all pages; an object shown on several pages
    // is checked on each of them.
    std::map<std::string, int> seen;
    for (const PageRef& ref : AllPages()) {
        const VnSNMPVarList list(ref.page->table, ref.page->kind, ref.page->keyCount);
        for (int i = 0; i < list.Count(); ++i) {
            const VnSNMPVar& v = list.Entry(i);
            for (const Known& k : known) {
                if (v.label != k.name) continue;
                ++seen[k.name];
                EXPECT_EQ(v.oid, k.oid) << k.name;
                EXPECT_EQ(v.type, k.type) << k.name;
                // Writability is read from the Write bit, so a sample marked writable needs a
                // record whose flags include it.
                EXPECT_EQ(v.Has(VnFlag::Write), k.writable) << k.name;
            }
        }
    }
    // seen[k.name] inserts zero for a name never met, so each sample object must appear on at
    // least one page.
    for (const Known& k : known) EXPECT_GT(seen[k.name], 0) << k.name << " is on no page";
}

// Walks the raw descriptor tables up to their null-OID terminators instead of building lists, and
// checks every occurrence of each name; counts and order must match exactly, and gaps are kept as
// listed, as ospfIfType has no 4.
TEST(ViewerTables, SampleEnumerationsMatchTheStandardModules)
{
    struct Known {
        const char* name;
        std::vector<std::pair<int32_t, const char*>> pairs;
    };
    const Known known[] = {
        {"ifAdminStatus", {{1, "up"}, {2, "down"}, {3, "testing"}}},
        {"ifOperStatus",
         {{1, "up"},
          {2, "down"},
          {3, "testing"},
          {4, "unknown"},
          {5, "dormant"},
          {6, "notPresent"},
          {7, "lowerLayerDown"}}},
        {"ipRouteType", {{1, "other"}, {2, "invalid"}, {3, "direct"}, {4, "indirect"}}},
        {"dot1dTpFdbStatus", {{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}}},
        {"dot1dStaticStatus",
         {{1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"}}},
        {"dot1qPortAcceptableFrameTypes", {{1, "admitAll"}, {2, "admitOnlyVlanTagged"}}},
        {"dot1qVlanStatus", {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}}},
        {"etherStatsStatus", {{1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}}},
        {"eventType", {{1, "none"}, {2, "log"}, {3, "snmptrap"}, {4, "logandtrap"}}},
        {"alarmSampleType", {{1, "absoluteValue"}, {2, "deltaValue"}}},
        {"rip2IfConfSend",
         {{1, "doNotSend"},
          {2, "ripVersion1"},
          {3, "rip1Compatible"},
          {4, "ripVersion2"},
          {5, "ripV1Demand"},
          {6, "ripV2Demand"}}},
        {"ospfNbrState",
         {{1, "down"},
          {2, "attempt"},
          {3, "init"},
          {4, "twoWay"},
          {5, "exchangeStart"},
          {6, "exchange"},
          {7, "loading"},
          {8, "full"}}},
        {"ospfIfType", {{1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}}},
        {"ipMRouteNextHopState", {{1, "pruned"}, {2, "forwarding"}}},
        {"dot3StatsDuplexStatus", {{1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}}},
    };
    for (const Known& k : known) {
        bool found = false;
        for (const PageRef& ref : AllPages()) {
            for (const VnSNMPVarDef* d = ref.page->table; d->oid; ++d) {
                if (std::string_view(d->label) != k.name) continue;
                found = true;
                // An ASSERT here ends the whole test at the first sample lacking an option list or
                // with a wrong entry count, since the entry loop would otherwise index past the
                // list.
                ASSERT_NE(d->options, nullptr) << k.name;
                ASSERT_EQ(d->options->Count(), static_cast<int>(k.pairs.size())) << k.name;
                for (size_t i = 0; i < k.pairs.size(); ++i) {
                    EXPECT_EQ(d->options->GetEntry(static_cast<int>(i)).intValue, k.pairs[i].first) << k.name;
                    EXPECT_EQ(d->options->GetEntry(static_cast<int>(i)).label, k.pairs[i].second) << k.name;
                }
            }
        }
        // A sample name found on no page fails rather than passing with nothing checked.
        EXPECT_TRUE(found) << k.name;
    }
}
