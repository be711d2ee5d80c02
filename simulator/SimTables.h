#pragma once
// The simulated switch's MIB as the module's descriptor tables see it: every
// object that a descriptor table of mibtables/ names becomes a scalar or a
// column of the device, with its description (writability, enumeration,
// RowStatus) and plausible, deterministic data (one unit, 26 ports where a
// table is per port, a few rows elsewhere).
//
// Where several descriptor tables name the same OID, the device keeps one
// object: one syntax (the real MIB's where the tables disagree), writable when
// any table writes it, enumerated by the union of the tables' values.

#include "SimModel.h"

#include <cstdint>
#include <string>
#include <vector>

class VnOptionList;

namespace vrqsim {

// One component of a table's index, in index order.
struct IndexPart {
    uint32_t type = 0;  // descriptor type code
    const VnOptionList* options = nullptr;
    std::string label;
    bool implied = false;       // IMPLIED: no length sub-identifier
    uint32_t mirrorColumn = 0;  // column of the entry that holds this part's value, or 0
};

// A conceptual table of the device as the descriptor tables define it.
struct EntryLayout {
    Oid entry;
    std::vector<IndexPart> index;
    std::vector<uint32_t> columns;  // column numbers served, ascending
    int rows = 0;                   // rows generated when the seed has none
};

// Every scalar (without the .0) and every table the descriptor tables name.
struct TablesLayout {
    std::vector<Oid> scalars;
    std::vector<EntryLayout> entries;
};

// Built once from VnMib::Tables(); throws VnException(SimError::BadDescription)
// when two tables disagree in a way the device cannot serve.
const TablesLayout& Layout();

// The syntax the device serves for an object of the layout.
VnValue::Syntax ServedSyntax(const Oid& object);

// Describes every object of the layout that `model` does not describe yet;
// tables already described (even in part) are left as they are.
void DescribeFromTables(Model& model);

// Stores a value for every object of the layout that has none: scalars at
// .0, columns for each row. A table the store already has rows of keeps
// exactly those rows; others get their generated rows. Deterministic.
void FillFromTables(Model& model);

// Sub-identifiers of a row's index for the key value texts (one per index
// part, in the codec's text forms), through the module's own index codec.
Oid EncodeRowIndex(const EntryLayout& entry, const std::vector<std::string>& keyTexts);

// Port-list octets (port 1 in the most significant bit of the first octet).
std::string PortListOctets(const std::vector<int>& ports, size_t width);

}  // namespace vrqsim
