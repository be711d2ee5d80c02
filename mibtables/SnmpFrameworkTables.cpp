// Descriptor tables and option lists of the SNMP framework, target, notification, USM, VACM and community MIBs (1.3.6.1.6.3).
//
// The option lists are static objects: they are constructed before main in
// the order they are defined here and destroyed in reverse order at exit.
// The tables themselves are constant-initialised and refer to the lists by
// address only.

#include "MibTables.h"
#include "MibTableDefs.h"

namespace {

// Value/label pairs, one array per distinct enumeration of this group.
constexpr VnIntOption kStorageType[] = {
    {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}, {0, nullptr},
};
// The array holds three row-status codes, and their numbers are sparse (1, 4 and 6), so an entry's
// position is not its value: createAndGo is second in the array but carries 4. Like the other
// integer arrays in the module, it ends with a {0, nullptr} row. It backs ten lists below, one for
// each RowStatus or Status column, and each list is a separate named object over this single
// array.
constexpr VnIntOption kRowStatus[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr},
};
// These three security levels are contiguous, so position plus one equals the value: authPriv is
// third and carries 3. Two lists share the array, one for the target-params table and one for the
// VACM access table, where the same column is flagged as part of the row key.
constexpr VnIntOption kNoAuthNoPrivAuthNoPrivAuthPriv[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {0, nullptr},
};
// Notification kind, where 1 labels trap and 2 labels inform. Only SnmpNotifyTable_Type is built
// from this array, and it is attached to the Type column of SnmpNotifyTable.
constexpr VnIntOption kTrapInform[] = {{1, "trap"}, {2, "inform"}, {0, nullptr}};
// This two-value inclusion flag is read by both the notify-filter type column and the VACM
// view-tree-family type column. Each of those columns gets its own VnOptionList, and both lists
// sit over this one array.
constexpr VnIntOption kIncludedExcluded[] = {{1, "included"}, {2, "excluded"}, {0, nullptr}};
// Unlike the arrays above, the values here are dotted object identifiers held as strings, and the
// terminating row is {nullptr, nullptr} rather than {0, nullptr}. The three identifiers differ
// only in their last arc (1, 2 or 3) under 1.3.6.1.6.3.10.1.1, so the label None maps to
// 1.3.6.1.6.3.10.1.1.1.
constexpr VnTextOption kNoneMD5SHA[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"},
    {"1.3.6.1.6.3.10.1.1.3", "SHA"}, {nullptr, nullptr},
};
// Privacy identifiers sit under 1.3.6.1.6.3.10.1.2, a sibling of the authentication subtree. As a
// result, the None label here maps to 1.3.6.1.6.3.10.1.2.1, which differs from the None entry in
// kNoneMD5SHA even though both entries show the same text.
constexpr VnTextOption kNoneDES[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {nullptr, nullptr},
};
// Context match mode, where 1 labels exact and 2 labels prefix. It feeds only
// VacmAccessTable_AccessContextMatch, the first non-key column of the access table.
constexpr VnIntOption kExactPrefix[] = {{1, "exact"}, {2, "prefix"}, {0, nullptr}};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList SnmpTargetAddressTable_TargetAddressStorageType(kStorageType);
// The kStorageType and kRowStatus arrays each back ten lists in this block, so changing a label in
// either array changes it for every one of those columns at once. The arrays are constexpr and
// therefore constant-initialised, which means they are already in place before any of these
// constructors runs.
const VnOptionList SnmpTargetAddressTable_TargetAddressRowStatus(kRowStatus);
// This security-level list for target params is built over the same three-entry array that
// VacmAccessTable_AccessSecurityLevel uses further down.
const VnOptionList SnmpTargetParamsTable_TargetParamsSecurityLevel(kNoAuthNoPrivAuthNoPrivAuthPriv);
const VnOptionList SnmpTargetParamsTable_TargetParamsStorageType(kStorageType);
// The descriptor tables below take the addresses of these lists during constant initialisation,
// which is allowed before the objects are constructed. Reading through such a pointer, however, is
// valid only once this file's dynamic initialisation has run. The language leaves the order of
// that step unspecified relative to static objects in other files.
const VnOptionList SnmpTargetParamsTable_TargetParamsRowStatus(kRowStatus);
// This is the only list over kTrapInform, and the Type record of SnmpNotifyTable is the only
// record that points to it.
const VnOptionList SnmpNotifyTable_Type(kTrapInform);
const VnOptionList SnmpNotifyTable_StorageType(kStorageType);
const VnOptionList SnmpNotifyTable_RowStatus(kRowStatus);
// The name uses StorType rather than StorageType, matching its record's label, Notify Filter
// Profile Stor Type. The array underneath is still kStorageType.
const VnOptionList SnmpNotifyFilterProfileTable_NotifyFilterProfileStorType(kStorageType);
const VnOptionList SnmpNotifyFilterProfileTable_NotifyFilterProfileRowStatus(kRowStatus);
// This list gives the included or excluded choice for notify-filter rows. The VACM view-tree
// family type, defined further down, uses a separate list over the same array.
const VnOptionList SnmpNotifyFilterTable_NotifyFilterType(kIncludedExcluded);
const VnOptionList SnmpNotifyFilterTable_NotifyFilterStorageType(kStorageType);
const VnOptionList SnmpNotifyFilterTable_NotifyFilterRowStatus(kRowStatus);
// The second argument marks the values as text, and every list here built over a VnTextOption
// array passes it, as PortBitmaps does. The integer-valued lists pass only their array. The
// Authentication Protocol record that uses this list is typed ObjectId, not Integer.
const VnOptionList UsmUserTable_AuthenticationProtocol(kNoneMD5SHA, VnOptionList::TextValues);
// Like the list above, this one is text-valued, here over the two-entry kNoneDES array. Its
// record, Privacy Protocol, is also typed ObjectId.
const VnOptionList UsmUserTable_PrivacyProtocol(kNoneDES, VnOptionList::TextValues);
const VnOptionList UsmUserTable_StorageType(kStorageType);
// The user table labels this column Status rather than Row Status, but it draws on the same
// kRowStatus array as the Row Status columns.
const VnOptionList UsmUserTable_Status(kRowStatus);
const VnOptionList VacmSecurityToGroupTable_SecurityGroupStorageType(kStorageType);
const VnOptionList VacmSecurityToGroupTable_SecurityGroupStatus(kRowStatus);
// This list is attached to the Access Security Level record, which is flagged VnFlag::Key. That
// makes it the one place in this file where a key column carries labelled options.
const VnOptionList VacmAccessTable_AccessSecurityLevel(kNoAuthNoPrivAuthNoPrivAuthPriv);
// The only list over kExactPrefix, so the exact and prefix labels appear nowhere else in these
// tables.
const VnOptionList VacmAccessTable_AccessContextMatch(kExactPrefix);
const VnOptionList VacmAccessTable_AccessStorageType(kStorageType);
const VnOptionList VacmAccessTable_AccessStatus(kRowStatus);
// This is the second list over kIncludedExcluded, and it is used by the VACM View Tree Family Type
// record.
const VnOptionList VacmViewTreeFamilyTable_VACMViewTreeFamilyType(kIncludedExcluded);
const VnOptionList VacmViewTreeFamilyTable_VACMViewTreeFamilyStorageType(kStorageType);
const VnOptionList VacmViewTreeFamilyTable_VACMViewTreeFamilyStatus(kRowStatus);
// The community-table lists are the last ones defined. SnmpTargetAddrExtTable, which follows the
// community table, has no option lists: none of its three records passes a list address.
const VnOptionList SnmpCommunityTable_StorageType(kStorageType);
const VnOptionList SnmpCommunityTable_Status(kRowStatus);

// 1.3.6.1.6.3.10.2.1, 4 records.
constinit const VnSNMPVarDef SnmpEngine[] = {
    Var("1.3.6.1.6.3.10.2.1.1", "Engine ID", VnType::OctetStr, VnFlag::Read),
    Var("1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.6.3.10.2.1.3", "Engine Time", VnType::Integer, VnFlag::Read),
    Var("1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", VnType::Integer, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.6.3.11.2.1, 3 records.
constinit const VnSNMPVarDef SnmpMpdStatistics[] = {
    Var("1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.11.2.1.2", "Invalid Message", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.6.3.12.1, 3 records.
constinit const VnSNMPVarDef SnmpTargetGeneral[] = {
    Var("1.3.6.1.6.3.12.1.1", "Target Spin Lock", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.4", "Unavailable Contexts", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.12.1.5", "Unknown Contexts", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.6.3.12.1.2.1, 9 records.
constinit const VnSNMPVarDef SnmpTargetAddressTable[] = {
    Var("1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", VnType::DisplayStr, VnFlag::KeyImplied),
    Var("1.3.6.1.6.3.12.1.2.1.2", "Target Address TDomain", VnType::ObjectId, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.2.1.3", "Target Address TAddress", VnType::BitStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.2.1.4", "Target Address Timeout", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.2.1.5", "Target Address Retry Count", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.2.1.6", "Target Address Tag List", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.2.1.7", "Target Address Params", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.2.1.8", "Target Address Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpTargetAddressTable_TargetAddressStorageType),
    Var("1.3.6.1.6.3.12.1.2.1.9", "Target Address Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SnmpTargetAddressTable_TargetAddressRowStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.12.1.3.1, 7 records.
constinit const VnSNMPVarDef SnmpTargetParamsTable[] = {
    Var("1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", VnType::DisplayStr, VnFlag::KeyImplied),
    Var("1.3.6.1.6.3.12.1.3.1.2", "Target Params MP Model", VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.3.1.3", "Target Params Security Model",
        VnType::Integer, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.3.1.4", "Target Params Security Name",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.12.1.3.1.5", "Target Params Security Level",
        VnType::Integer, VnFlag::ReadWrite, &SnmpTargetParamsTable_TargetParamsSecurityLevel),
    Var("1.3.6.1.6.3.12.1.3.1.6", "Target Params Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpTargetParamsTable_TargetParamsStorageType),
    Var("1.3.6.1.6.3.12.1.3.1.7", "Target Params Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SnmpTargetParamsTable_TargetParamsRowStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.13.1.1.1, 5 records.
constinit const VnSNMPVarDef SnmpNotifyTable[] = {
    Var("1.3.6.1.6.3.13.1.1.1.1", "Name", VnType::DisplayStr, VnFlag::KeyImplied),
    Var("1.3.6.1.6.3.13.1.1.1.2", "Tag", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.13.1.1.1.3", "Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyTable_Type),
    Var("1.3.6.1.6.3.13.1.1.1.4", "Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyTable_StorageType),
    Var("1.3.6.1.6.3.13.1.1.1.5", "Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyTable_RowStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.13.1.2.1, 4 records.
constinit const VnSNMPVarDef SnmpNotifyFilterProfileTable[] = {
    Var("1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", VnType::DisplayStr, VnFlag::KeyImplied),
    Var("1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyFilterProfileTable_NotifyFilterProfileStorType),
    Var("1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyFilterProfileTable_NotifyFilterProfileRowStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.13.1.3.1, 6 records.
constinit const VnSNMPVarDef SnmpNotifyFilterTable[] = {
    Var("1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.6.3.13.1.3.1.1", "Notify Filter Subtree", VnType::ObjectId, VnFlag::KeyImplied),
    Var("1.3.6.1.6.3.13.1.3.1.2", "Notify Filter Mask", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.13.1.3.1.3", "Notify Filter Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyFilterTable_NotifyFilterType),
    Var("1.3.6.1.6.3.13.1.3.1.4", "Notify Filter Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyFilterTable_NotifyFilterStorageType),
    Var("1.3.6.1.6.3.13.1.3.1.5", "Notify Filter Row Status",
        VnType::Integer, VnFlag::ReadWrite, &SnmpNotifyFilterTable_NotifyFilterRowStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.15.1.1, 6 records.
constinit const VnSNMPVarDef UsmStatistics[] = {
    Var("1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets",
        VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.15.1.1.4", "Unknown Engine ID Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", VnType::Counter, VnFlag::Read),
    Var("1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.3.6.1.6.3.15.1.2.2.1, 13 records.
constinit const VnSNMPVarDef UsmUserTable[] = {
    Var("1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", VnType::BitStr, VnFlag::Key),
    Var("1.3.6.1.6.3.15.1.2.2.1.2", "User Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", VnType::ObjectId, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol",
        VnType::ObjectId, VnFlag::ReadWrite, &UsmUserTable_AuthenticationProtocol),
    Var("1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol",
        VnType::ObjectId, VnFlag::ReadWrite, &UsmUserTable_PrivacyProtocol),
    Var("1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.15.1.2.2.1.11", "Public", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &UsmUserTable_StorageType),
    Var("1.3.6.1.6.3.15.1.2.2.1.13", "Status",
        VnType::Integer, VnFlag::ReadWrite, &UsmUserTable_Status),
    kEndOfTable,
};

// 1.3.6.1.6.3.16.1.2.1, 5 records.
constinit const VnSNMPVarDef VacmSecurityToGroupTable[] = {
    Var("1.3.6.1.6.3.16.1.2.1.1", "Security Model", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.6.3.16.1.2.1.2", "Security Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.6.3.16.1.2.1.3", "Group Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &VacmSecurityToGroupTable_SecurityGroupStorageType),
    Var("1.3.6.1.6.3.16.1.2.1.5", "Security Group Status",
        VnType::Integer, VnFlag::ReadWrite, &VacmSecurityToGroupTable_SecurityGroupStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.16.1.4.1, 10 records.
constinit const VnSNMPVarDef VacmAccessTable[] = {
    Var("1.3.6.1.6.3.16.1.2.1.3", "Group Name", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", VnType::Integer, VnFlag::Key),
    Var("1.3.6.1.6.3.16.1.4.1.3", "Access Security Level",
        VnType::Integer, VnFlag::Key, &VacmAccessTable_AccessSecurityLevel),
    Var("1.3.6.1.6.3.16.1.4.1.4", "Access Context Match",
        VnType::Integer, VnFlag::ReadWrite, &VacmAccessTable_AccessContextMatch),
    Var("1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &VacmAccessTable_AccessStorageType),
    Var("1.3.6.1.6.3.16.1.4.1.9", "Access Status",
        VnType::Integer, VnFlag::ReadWrite, &VacmAccessTable_AccessStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.16.1.5.2.1, 6 records.
constinit const VnSNMPVarDef VacmViewTreeFamilyTable[] = {
    Var("1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family View Name",
        VnType::DisplayStr, VnFlag::Key),
    Var("1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", VnType::ObjectId, VnFlag::Key),
    Var("1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask",
        VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type",
        VnType::Integer, VnFlag::ReadWrite, &VacmViewTreeFamilyTable_VACMViewTreeFamilyType),
    Var("1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &VacmViewTreeFamilyTable_VACMViewTreeFamilyStorageType),
    Var("1.3.6.1.6.3.16.1.5.2.1.6", "VACM View Tree Family Status",
        VnType::Integer, VnFlag::ReadWrite, &VacmViewTreeFamilyTable_VACMViewTreeFamilyStatus),
    kEndOfTable,
};

// 1.3.6.1.6.3.18.1.1.1, 8 records.
constinit const VnSNMPVarDef SnmpCommunityTable[] = {
    Var("1.3.6.1.6.3.18.1.1.1.1", "Index", VnType::DisplayStr, VnFlag::KeyImplied),
    Var("1.3.6.1.6.3.18.1.1.1.2", "Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.18.1.1.1.3", "Security Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", VnType::OctetStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.18.1.1.1.5", "Context Name", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.18.1.1.1.7", "Storage Type",
        VnType::Integer, VnFlag::ReadWrite, &SnmpCommunityTable_StorageType),
    Var("1.3.6.1.6.3.18.1.1.1.8", "Status",
        VnType::Integer, VnFlag::ReadWrite, &SnmpCommunityTable_Status),
    kEndOfTable,
};

// 1.3.6.1.6.3.18.1.2.1, 3 records.
constinit const VnSNMPVarDef SnmpTargetAddrExtTable[] = {
    Var("1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", VnType::DisplayStr, VnFlag::KeyImplied),
    Var("1.3.6.1.6.3.18.1.2.1.1", "Target Address TMask", VnType::DisplayStr, VnFlag::ReadWrite),
    Var("1.3.6.1.6.3.18.1.2.1.2", "Target Address MMS", VnType::Integer, VnFlag::ReadWrite),
    kEndOfTable,
};

}  // namespace VnMib
