#pragma once
// Catalogue of every descriptor table and every static option list, for code
// that has to go through all of them (the simulated device, the tests) or
// find one by name.

#include "VnOptionList.h"
#include "VnSNMPVarDef.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The MIB groups the tables are filed under (one source file each).
enum class VnMibGroup : uint8_t {
    Ieee8021x,         // 1.0.8802.1.1.1
    Bridge,            // 1.3.6.1.2.1.17
    IfMib,             // 1.3.6.1.2.1.31
    Radius,            // 1.3.6.1.2.1.67
    Vrrp,              // 1.3.6.1.2.1.68
    Disman,            // 1.3.6.1.2.1.80 and .81
    EnterpriseModel,   // 1.3.6.1.4.1.32473.11
    EnterpriseCommon,  // 1.3.6.1.4.1.32473.12
    SnmpFramework,     // 1.3.6.1.6.3
    Module,            // module-wide lists that belong to no MIB group
};

// One descriptor table: the one place its OID root is declared. Its record
// count is that of its array (RecordCount).
struct VnMibTable {
    const char* name;             // the array's name in namespace VnMib
    const VnSNMPVarDef* records;  // ended by a record whose oid is null
    const char* root;             // OID root by which windows and dialogs name the table
    VnMibGroup group;
};

struct VnMibOptionList {
    const char* name;         // the object's name in namespace VnMib
    const VnOptionList* list;
    VnMibGroup group;
    bool referenced;          // pointed to by descriptor records (else used by controls directly)
};

namespace VnMib {

// Every descriptor table, in OID-root order; tables sharing a root follow
// each other.
std::span<const VnMibTable> Tables();

// Every static option list, in construction order within each group.
std::span<const VnMibOptionList> OptionLists();

// The table of that array name, or null.
const VnMibTable* FindTable(std::string_view name);

// The table of that array, or null.
const VnMibTable* TableOfRecords(const VnSNMPVarDef* records);

// The tables filed under exactly that root, in catalogue order.
std::vector<const VnMibTable*> TablesWithRoot(std::string_view root);

// Records before the terminator.
int RecordCount(const VnSNMPVarDef* table);

// Number of leading records flagged as keys: the index columns of a table,
// in index order (0 for a group of scalars).
int LeadingKeyCount(const VnSNMPVarDef* table);

const char* GroupName(VnMibGroup group);

}  // namespace VnMib
