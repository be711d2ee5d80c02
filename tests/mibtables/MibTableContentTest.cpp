// Contents of the descriptor tables: the tables shown column by column in
// full, the text-valued enumerations, and the rules every record follows
// (well-formed OIDs, keys first, implied keys last, option lists present and
// of the right kind).

#include "MibCatalogue.h"
#include "MibTables.h"
#include "VnSNMPVarList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Expected content of one record: the OID, label, raw type and flag values compared one to one
// with the record's fields, and the option entries as (integer value, label) pairs in list order.
// An empty options vector means the record must have no option list at all.
struct FullRecord {
    const char* oid;
    const char* label;
    uint32_t type;
    int32_t flags;
    std::vector<std::pair<int32_t, const char*>> options;
};

// 1.3.6.1.4.1.32473.12.1.1: menu "Basic Information", kind 0, key count 0.
const FullRecord kBasicInformationInFull[] = {
    {"1.3.6.1.4.1.32473.12.1.1.1",
     "Protocol Capability",
     0x02,
     0x02,
     {{2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}}},
    {"1.3.6.1.4.1.32473.12.1.1.3", "Console In Use", 0x02, 0x02, {{2, "in-use"}, {3, "not-in-use"}}},
    {"1.3.6.1.4.1.32473.12.1.1.5",
     "File Transfer",
     0x02,
     0x02,
     {{1, "other"},
      {2, "in-process"},
      {3, "invalid-file"},
      {4, "violation"},
      {5, "file-not-found"},
      {6, "disk-full"},
      {7, "complete"},
      {8, "time-out"},
      {9, "not-format"},
      {10, "memory-full"}}},
};

// 1.3.6.1.4.1.32473.11.64.1.2.8.3.1: menu "Port Trunk Table", kind 2, key count 1.
const FullRecord kPortTrunkTableInFull[] = {
    {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.1", "Index", 0x02, 0x01, {}},
    {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.2", "Name", 0x4C, 0x06, {}},
    {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.3", "Master Port", 0x02, 0x06, {}},
    {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.4", "Member", 0x04, 0x06, {}},
    {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.5", "Flooding Port", 0x02, 0x02, {}},
    {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.6", "Trunk Type", 0x02, 0x06, {{2, "static"}, {3, "lacp"}}},
    {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.7",
     "Trunk State",
     0x02,
     0x06,
     {{1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {6, "destroy"}}},
};

// 1.3.6.1.2.1.31.1.1.1: menu "IfX Table", kind 2, key count 1.
const FullRecord kIfXTableInFull[] = {
    {" ", "IF Index", 0x02, 0x01, {}},
    {"1.3.6.1.2.1.31.1.1.1.1", "IF Name", 0x4C, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.2", "IF In Multicast Packets", 0x41, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.3", "IF In Broadcast Packets", 0x41, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.4", "IF Out Multicast Packets", 0x41, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.5", "IF Ou tBroadcast Packets", 0x41, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.6", "IF HC In Octets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.7", "IF HC In Unicast Packets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.8", "IF HC In Multicast Packets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.9", "IF HC In Broadcast Packets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.10", "IF HC Out Octets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.11", "IF HC Out Ucast Packets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.12", "IF HC Out Multicast Packets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.13", "IF HC Out Broadcast Packets", 0x46, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.14", "IF Link Up Down Trap Enable", 0x02, 0x06, {{1, "enabled"}, {2, "disabled"}}},
    {"1.3.6.1.2.1.31.1.1.1.15", "IF High Speed", 0x42, 0x02, {}},
    {"1.3.6.1.2.1.31.1.1.1.16", "IF Promiscuous Mode", 0x02, 0x06, {{1, "true"}, {2, "false"}}},
    {"1.3.6.1.2.1.31.1.1.1.17", "IF Connector Present", 0x02, 0x02, {{1, "true"}, {2, "false"}}},
    {"1.3.6.1.2.1.31.1.1.1.18", "IF Alias", 0x4C, 0x06, {}},
    {"1.3.6.1.2.1.31.1.1.1.19", "IF Counter Discontinuity Time", 0x43, 0x02, {}},
};

// 1.3.6.1.6.3.16.1.4.1: menu "Access Table", kind 3, key count 4.
const FullRecord kVacmAccessTableInFull[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", 0x4C, 0x01, {}},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", 0x4C, 0x01, {}},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", 0x02, 0x01, {}},
    {"1.3.6.1.6.3.16.1.4.1.3",
     "Access Security Level",
     0x02,
     0x01,
     {{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}}},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", 0x02, 0x06, {{1, "exact"}, {2, "prefix"}}},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", 0x4C, 0x06, {}},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", 0x4C, 0x06, {}},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", 0x4C, 0x06, {}},
    {"1.3.6.1.6.3.16.1.4.1.8",
     "Access Storage Type",
     0x02,
     0x06,
     {{2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}}},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", 0x02, 0x06, {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}}},
};

// 1.3.6.1.6.3.13.1.2.1: menu "Notify Filter Profile Table", kind 3, key count 1.
const FullRecord kSnmpNotifyFilterProfileTableInFull[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", 0x4C, 0x41, {}},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", 0x4C, 0x06, {}},
    {"1.3.6.1.6.3.13.1.2.1.2",
     "Notify Filter Profile Stor Type",
     0x02,
     0x06,
     {{2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}}},
    {"1.3.6.1.6.3.13.1.2.1.3",
     "Notify Filter Profile Row Status",
     0x02,
     0x06,
     {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}}},
};

// Pairs a table's catalogue name, as VnMib::FindTable takes it, with its expected records and
// their count.
struct FullTable {
    const char* name;
    const FullRecord* records;
    size_t count;
};

const FullTable kTablesInFull[] = {
    {"BasicInformation", kBasicInformationInFull, std::size(kBasicInformationInFull)},
    {"PortTrunkTable", kPortTrunkTableInFull, std::size(kPortTrunkTableInFull)},
    {"IfXTable", kIfXTableInFull, std::size(kIfXTableInFull)},
    {"VacmAccessTable", kVacmAccessTableInFull, std::size(kVacmAccessTableInFull)},
    {"SnmpNotifyFilterProfileTable", kSnmpNotifyFilterProfileTableInFull,
     std::size(kSnmpNotifyFilterProfileTableInFull)},
};

// Accepts digits separated by single dots with at least two components. "1.3" passes with two
// components; "1" fails with one; "1..3", ".1", "1." and " " all fail.
bool IsDottedDecimal(std::string_view text)
{
    // A leading or trailing dot would leave an empty component that the loop cannot see, so those
    // cases are rejected before it.
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    // Starts at 1 because n dots separate n + 1 components.
    int components = 1;
    char previous = 0;
    for (char c : text) {
        if (c == '.') {
            // Two dots in a row mean an empty component.
            if (previous == '.') return false;
            ++components;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
        previous = c;
    }
    return components >= 2;
}

// True for the root itself or for any OID that continues it after a dot. "1.3.6.1.2.1.17" is not
// below "1.3.6.1.2.1.1": the prefix matches, but the next character is '7', not '.'.
bool IsBelowOrAt(std::string_view oid, std::string_view root)
{
    // The size check comes first so that oid[root.size()] is only read when that index exists.
    return oid == root || (oid.size() > root.size() && oid.substr(0, root.size()) == root && oid[root.size()] == '.');
}

bool IsKey(const VnSNMPVarDef& record)
{
    return (record.flags & VnFlag::Key) != 0;
}

// Calls visit(table, record, index) for every record of every catalogue table, in catalogue order.
template <typename Visit>
void ForEachRecord(Visit visit)
{
    for (const VnMibTable& table : VnMib::Tables()) {
        int index = 0;
        // A record array ends at the first record whose oid is null; index restarts at 0 for each
        // table and matches the record's position in its array.
        for (const VnSNMPVarDef* p = table.records; p->oid; ++p) visit(table, *p, index++);
    }
}

}  // namespace

// Each table listed in kTablesInFull must match its expected records exactly, in count, order,
// every field and every option entry.
TEST(MibTableContent, TablesGivenInFullColumnByColumn)
{
    for (const FullTable& expected : kTablesInFull) {
        SCOPED_TRACE(expected.name);
        const VnMibTable* table = VnMib::FindTable(expected.name);
        ASSERT_NE(table, nullptr);
        // The count is asserted, not just expected, so that indexing table->records[i] below never
        // runs past the terminating record.
        ASSERT_EQ(VnMib::RecordCount(table->records), static_cast<int>(expected.count));
        for (size_t i = 0; i < expected.count; ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            const FullRecord& want = expected.records[i];
            const VnSNMPVarDef& have = table->records[i];
            EXPECT_STREQ(have.oid, want.oid);
            EXPECT_STREQ(have.label, want.label);
            EXPECT_EQ(have.type, want.type);
            EXPECT_EQ(have.flags, want.flags);
            // A record expected without options must hold a null list pointer, not an empty list.
            if (want.options.empty()) {
                EXPECT_EQ(have.options, nullptr);
                continue;
            }
            ASSERT_NE(have.options, nullptr);
            // Every option list in these tables maps integers to labels.
            EXPECT_EQ(have.options->GetKind(), VnOptionList::IntegerValues);
            ASSERT_EQ(have.options->Count(), static_cast<int>(want.options.size()));
            for (int k = 0; k < have.options->Count(); ++k) {
                EXPECT_EQ(have.options->GetEntry(k).intValue, want.options[k].first);
                EXPECT_EQ(have.options->GetEntry(k).label, want.options[k].second);
            }
        }
    }
}

// These records take strings as values: OIDs for the two protocol lists and a numeric text for the
// capacity list. Each entry's textValue and label are compared in order.
TEST(MibTableContent, TextValuedEnumerations)
{
    struct Case {
        const char* table;
        const char* label;
        std::vector<std::pair<const char*, const char*>> pairs;
    };
    const Case cases[] = {
        {"UsmUserTable",
         "Authentication Protocol",
         {{"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"}, {"1.3.6.1.6.3.10.1.1.3", "SHA"}}},
        {"UsmUserTable", "Privacy Protocol", {{"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}}},
        {"EquipmentBasicInformation", "Equipment Capacity", {{"40", "Redundant Power"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const VnMibTable* table = VnMib::FindTable(c.table);
        ASSERT_NE(table, nullptr);
        const VnSNMPVarDef* record = table->records;
        while (record->oid && std::string_view(record->label) != c.label) ++record;
        // Stopping at the terminator (null oid) means no record of the table has the label sought.
        ASSERT_NE(record->oid, nullptr);
        ASSERT_NE(record->options, nullptr);
        const VnOptionList& list = *record->options;
        EXPECT_EQ(list.GetKind(), VnOptionList::TextValues);
        ASSERT_EQ(list.Count(), static_cast<int>(c.pairs.size()));
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.GetEntry(i).textValue, c.pairs[i].first);
            EXPECT_EQ(list.GetEntry(i).label, c.pairs[i].second);
        }
        // The value text goes to its label and back.
        EXPECT_EQ(list.ValueToLabel(c.pairs[0].first), c.pairs[0].second);
        // Only the first pair is taken to its label and back.
        EXPECT_EQ(list.LabelToValue(c.pairs[0].second), c.pairs[0].first);
    }
}

// Table roots and record OIDs must be dotted decimal. The exception is a record whose OID is a
// single space, which must be a key.
TEST(MibTableContent, EveryOidWellFormed)
{
    // Roots are checked on their own because no record carries them.
    for (const VnMibTable& table : VnMib::Tables()) EXPECT_TRUE(IsDottedDecimal(table.root)) << table.name;
    ForEachRecord([](const VnMibTable& table, const VnSNMPVarDef& record, int index) {
        SCOPED_TRACE(std::string(table.name) + " record " + std::to_string(index));
        ASSERT_NE(record.label, nullptr);
        const std::string_view oid = record.oid;
        // The single-space OID is handled before IsDottedDecimal, which would reject the space.
        if (oid == " ") {
            // An external index: its value comes from the row's instance suffix only.
            EXPECT_TRUE(IsKey(record));
            return;
        }
        EXPECT_TRUE(IsDottedDecimal(oid)) << oid;
        // A record outside its table's root is always an index taken from another table.
        if (!IsBelowOrAt(oid, table.root)) {
            // Such records are borrowed indexes, like the first record of the notify filter
            // profile table, whose OID lies outside the subtree its other records share.
            EXPECT_TRUE(IsKey(record)) << oid;
        }
    });
}

// Catalogue records only describe variables, so the fields for read and write expressions, extra
// data, a current value and an instance OID must all be null.
TEST(MibTableContent, StaticRecordsCarryNoExpressionsOrValues)
{
    ForEachRecord([](const VnMibTable& table, const VnSNMPVarDef& record, int index) {
        SCOPED_TRACE(std::string(table.name) + " record " + std::to_string(index));
        EXPECT_EQ(record.readExpression, nullptr);
        EXPECT_EQ(record.writeExpression, nullptr);
        EXPECT_EQ(record.extra, nullptr);
        EXPECT_EQ(record.value, nullptr);
        EXPECT_EQ(record.instanceOid, nullptr);
    });
}

// A table lands in found when a key record turns up after any non-key record. The sets are
// compared whole, so the test fails both when a new table breaks the order and when the one listed
// table no longer does.
TEST(MibTableContent, KeysLeadEveryTable)
{
    // Tables where a key record follows a non-key record. The RADIUS server
    // table flags its "RADIUS Server Key" column (the shared secret) as a key
    // behind a readable column; it is kept as the device's windows use it.
    const std::set<std::string> keysNotLeading = {"RadiusServerTable"};
    std::set<std::string> found;
    for (const VnMibTable& table : VnMib::Tables()) {
        bool seenNonKey = false;
        for (const VnSNMPVarDef* p = table.records; p->oid; ++p) {
            // Once a non-key has been seen, every later key in the same table adds the table
            // again; the set keeps one copy.
            if (!IsKey(*p))
                seenNonKey = true;
            else if (seenNonKey)
                found.insert(table.name);
        }
    }
    EXPECT_EQ(found, keysNotLeading);
}

// Every implied-key record must have flags exactly KeyImplied, belong to the SnmpFramework group,
// have a string-like type, and be the last of the table's leading keys.
TEST(MibTableContent, ImpliedKeysAreLastStringKeysOfFrameworkTables)
{
    int implied = 0;
    ForEachRecord([&](const VnMibTable& table, const VnSNMPVarDef& record, int index) {
        // Records without the Implied bit are skipped, so implied counts only implied keys.
        if (!(record.flags & VnFlag::Implied)) return;
        ++implied;
        SCOPED_TRACE(std::string(table.name) + " record " + std::to_string(index));
        EXPECT_EQ(record.flags, VnFlag::KeyImplied);
        EXPECT_EQ(table.group, VnMibGroup::SnmpFramework);
        EXPECT_TRUE(record.type == VnType::DisplayStr || record.type == VnType::ObjectId ||
                    record.type == VnType::OctetStr);
        // index is zero-based, so an implied key at index 3 requires the table to start with
        // exactly 4 keys.
        EXPECT_EQ(index + 1, VnMib::LeadingKeyCount(table.records));
    });
    // The count across the whole catalogue catches implied flags being added or lost.
    EXPECT_EQ(implied, 7);
}

// Limits every record's flags to a few combinations, lists the records with no flags, and checks
// that an OID is used consistently as a key or a non-key within its own table's subtree.
TEST(MibTableContent, FlagsAndKeyUseAgreeAcrossTables)
{
    // Flags must equal one of these values exactly; the set is not a bit mask test.
    const std::set<int32_t> allowed = {VnFlag::Key, VnFlag::KeyImplied, VnFlag::Read, VnFlag::ReadWrite, 0};
    std::vector<std::string> unflagged;
    // Within a table's own subtree an OID is a key everywhere or nowhere.
    std::map<std::string, std::set<bool>> ownKeyUse;
    // Records borrowed from outside the root, and the single-space OIDs, are left out of
    // ownKeyUse, so a column used as a key in another table does not clash with its plain use in
    // its own table.
    ForEachRecord([&](const VnMibTable& table, const VnSNMPVarDef& record, int) {
        EXPECT_TRUE(allowed.count(record.flags)) << table.name << " " << record.label;
        if (record.flags == 0) unflagged.push_back(std::string(table.name) + "/" + record.label);
        if (std::string_view(record.oid) != " " && IsBelowOrAt(record.oid, table.root))
            ownKeyUse[record.oid].insert(IsKey(record));
    });
    const std::vector<std::string> notificationOnly = {"VrrpOperations/vrrp Trap Packet Src",
                                                       "VrrpOperations/vrrp Trap Auth Error Type"};
    // The vector is compared in order, so these two records must stay the only unflagged ones and
    // keep their catalogue order.
    EXPECT_EQ(unflagged, notificationOnly);
    // A set holding both true and false means the OID is a key in one table and not in another.
    for (const auto& [oid, uses] : ownKeyUse) EXPECT_EQ(uses.size(), 1u) << oid;
}

// Only lists the catalogue marks as referenced count as registered. Every record's list must be
// one of them, non-empty and case-insensitive, and integer-valued exactly when the record's type
// is Integer.
TEST(MibTableContent, OptionListsMatchTheirRecords)
{
    std::set<const VnOptionList*> registered;
    for (const VnMibOptionList& entry : VnMib::OptionLists()) {
        if (entry.referenced) registered.insert(entry.list);
    }
    // Records sharing one list object describe one and the same object.
    std::map<const VnOptionList*, std::set<std::string>> oidsOfList;
    ForEachRecord([&](const VnMibTable& table, const VnSNMPVarDef& record, int index) {
        if (!record.options) return;
        SCOPED_TRACE(std::string(table.name) + " record " + std::to_string(index));
        // A record pointing at a list missing from the referenced ones fails here.
        EXPECT_TRUE(registered.count(record.options));
        EXPECT_GT(record.options->Count(), 0);
        EXPECT_FALSE(record.options->CaseSensitive());
        const VnOptionList::Kind kind =
            record.type == VnType::Integer ? VnOptionList::IntegerValues : VnOptionList::TextValues;
        EXPECT_EQ(record.options->GetKind(), kind);
        // Keyed by list pointer: records that share a list object gather their OIDs in one set.
        oidsOfList[record.options].insert(record.oid);
    });
    // The keys of oidsOfList are all registered lists, so equal sizes mean every referenced list
    // is used by at least one record.
    EXPECT_EQ(oidsOfList.size(), registered.size());
    // One OID per list: the same variable may appear in several tables, but different variables
    // never share a list object.
    for (const auto& [list, oids] : oidsOfList) EXPECT_EQ(oids.size(), 1u) << *oids.begin();
}

// Names and list objects in the option-list catalogue must be unique, every list must hold
// entries, and no list may be of the TextPrefixes kind.
TEST(MibTableContent, OptionListCatalogueIsComplete)
{
    std::set<std::string> names;
    std::set<const VnOptionList*> objects;
    int textValued = 0;
    for (const VnMibOptionList& entry : VnMib::OptionLists()) {
        SCOPED_TRACE(entry.name);
        // insert returns false in .second for a name seen before, which marks a duplicate.
        EXPECT_TRUE(names.insert(entry.name).second);
        EXPECT_TRUE(objects.insert(entry.list).second);
        EXPECT_GT(entry.list->Count(), 0);
        EXPECT_NE(entry.list->GetKind(), VnOptionList::TextPrefixes);
        if (entry.list->GetKind() == VnOptionList::TextValues) ++textValued;
    }
    // 345 lists of the records, the summer-time dialog's months, weekdays and
    // weeks, and the type, kind, access and port bit-map lists.
    EXPECT_EQ(VnMib::OptionLists().size(), 345u + 3u + 4u);
    // The two protocol OID lists, the power unit list and the port bit maps.
    EXPECT_EQ(textValued, 4);
}

// Tables are grouped by root. For every root, TablesWithRoot must return as many tables as the
// catalogue holds. Tables sharing a root must differ in their (OID, label) sequence and must use
// distinct record arrays.
TEST(MibTableContent, TablesSharingARootAreDistinctArrays)
{
    std::map<std::string, std::vector<const VnMibTable*>> byRoot;
    std::set<std::string> names;
    for (const VnMibTable& table : VnMib::Tables()) {
        // Table names are checked for uniqueness in the same pass.
        byRoot[table.root].push_back(&table);
        EXPECT_TRUE(names.insert(table.name).second) << table.name;
    }
    int sharedRoots = 0;
    for (const auto& [root, tables] : byRoot) {
        // Runs for every root, shared or not, so a root with one table must also be found once.
        EXPECT_EQ(VnMib::TablesWithRoot(root).size(), tables.size());
        if (tables.size() < 2) continue;
        ++sharedRoots;
        // Each array has its own order or selection of variables.
        std::set<std::vector<std::pair<std::string, std::string>>> contents;
        for (const VnMibTable* table : tables) {
            std::vector<std::pair<std::string, std::string>> content;
            for (const VnSNMPVarDef* p = table->records; p->oid; ++p) content.emplace_back(p->oid, p->label);
            contents.insert(content);
        }
        // The two RMON state tables hold the same one variable: one serves
        // the start-up gate of the RMON menu, the other the RMON state window.
        const size_t identical = root == "1.3.6.1.4.1.32473.11.64.1.2.1.2.3" ? 1 : 0;
        // The set collapses identical sequences, so on the RMON state root two tables with equal
        // content count as one.
        EXPECT_EQ(contents.size(), tables.size() - identical) << root;
        std::set<const VnSNMPVarDef*> arrays;
        for (const VnMibTable* table : tables) arrays.insert(table->records);
        // Even identical contents must sit in separate arrays, so the array pointers are all
        // distinct.
        EXPECT_EQ(arrays.size(), tables.size()) << root;
    }
    // Exactly five roots are shared by more than one table.
    EXPECT_EQ(sharedRoots, 5);
}

// Each table must yield a VnSNMPVarList whose entries mirror its records in order: same count,
// OID, label and option list.
TEST(MibTableContent, EveryTableBuildsAVarList)
{
    for (const VnMibTable& table : VnMib::Tables()) {
        SCOPED_TRACE(table.name);
        const int keys = VnMib::LeadingKeyCount(table.records);
        // A table that starts with keys is built as MVT_UMV with that key count; one without keys
        // is built as SVT_SV with a key count of 0.
        const VnSNMPVarList list(table.records, keys ? VnKind::MVT_UMV : VnKind::SVT_SV, keys);
        ASSERT_EQ(list.Count(), VnMib::RecordCount(table.records));
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.Entry(i).oid, table.records[i].oid);
            EXPECT_EQ(list.Entry(i).label, table.records[i].label);
            EXPECT_EQ(list.Entry(i).options, table.records[i].options);
        }
    }
}

// Each table's root must lie under a prefix of its group, and the catalogue must list the groups
// in order, with a fixed number of tables in each.
TEST(MibTableContent, TablesAreFiledUnderTheGroupOfTheirRoot)
{
    struct GroupRoot {
        VnMibGroup group;
        std::vector<const char*> prefixes;
    };
    const GroupRoot groups[] = {
        {VnMibGroup::Ieee8021x, {"1.0.8802.1.1.1"}},
        {VnMibGroup::Bridge, {"1.3.6.1.2.1.17"}},
        {VnMibGroup::IfMib, {"1.3.6.1.2.1.31"}},
        {VnMibGroup::Radius, {"1.3.6.1.2.1.67"}},
        {VnMibGroup::Vrrp, {"1.3.6.1.2.1.68"}},
        {VnMibGroup::Disman, {"1.3.6.1.2.1.80", "1.3.6.1.2.1.81"}},
        {VnMibGroup::EnterpriseModel, {"1.3.6.1.4.1.32473.11"}},
        {VnMibGroup::EnterpriseCommon, {"1.3.6.1.4.1.32473.12"}},
        {VnMibGroup::SnmpFramework, {"1.3.6.1.6.3"}},
    };
    std::map<VnMibGroup, int> tablesPerGroup;
    // Starting at Ieee8021x means a first table whose group's enum value is below it would fail
    // the order check.
    VnMibGroup previous = VnMibGroup::Ieee8021x;
    for (const VnMibTable& table : VnMib::Tables()) {
        SCOPED_TRACE(table.name);
        // The catalogue keeps the groups in order, each group's tables together.
        EXPECT_GE(static_cast<int>(table.group), static_cast<int>(previous));
        previous = table.group;
        ++tablesPerGroup[table.group];
        // under is ORed over every prefix of the table's group, so either of Disman's two prefixes
        // is enough.
        bool under = false;
        for (const GroupRoot& g : groups) {
            if (g.group != table.group) continue;
            for (const char* prefix : g.prefixes) under = under || IsBelowOrAt(table.root, prefix);
        }
        EXPECT_TRUE(under) << table.root;
    }
    // The counts add up to 173 tables, so the catalogue holds exactly 173 tables across these
    // groups.
    const std::map<VnMibGroup, int> expected = {
        {VnMibGroup::Ieee8021x, 8},
        {VnMibGroup::Bridge, 3},
        {VnMibGroup::IfMib, 2},
        {VnMibGroup::Radius, 6},
        {VnMibGroup::Vrrp, 5},
        {VnMibGroup::Disman, 9},
        {VnMibGroup::EnterpriseModel, 38},
        {VnMibGroup::EnterpriseCommon, 87},
        {VnMibGroup::SnmpFramework, 15},
    };
    EXPECT_EQ(tablesPerGroup, expected);
}
