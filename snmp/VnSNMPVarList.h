#pragma once
// The run-time, owned and editable copy of a descriptor table: each entry
// carries its current value text and the instance OID last seen.

#include "VnOptionList.h"
#include "VnSNMPVarDef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One owned entry of a var list.
struct VnSNMPVar {
    std::string oid;
    std::string label;
    uint32_t type = 0;
    int32_t flags = 0;
    const VnOptionList* options = nullptr;  // shared with the static table
    std::optional<std::string> readExpression;
    std::optional<std::string> writeExpression;
    std::optional<std::string> extra;
    std::string value;
    std::string instanceOid;

    bool Has(int32_t flag) const { return (flags & flag) != 0; }
};

class VnSNMPVarList {
public:
    VnSNMPVarList() = default;
    VnSNMPVarList(const VnSNMPVarDef* table, VnKind kind, int32_t keyCount);
    VnSNMPVarList(const VnSNMPVarList& other);
    VnSNMPVarList& operator=(const VnSNMPVarList& other);
    ~VnSNMPVarList();

    // Appends one entry per record up to the null-oid terminator.
    void Append(const VnSNMPVarDef* table);
    // Replaces entries, kind, key count and caption by deep copies of the
    // other list's; keeps this list's instanceSuffix and owned option lists.
    void Assign(const VnSNMPVarList& other);
    // oid becomes oid + "." + suffix for every entry.
    void AppendOidSuffix(const std::string& suffix);

    int Count() const { return static_cast<int>(m_entries.size()); }
    VnSNMPVar& Entry(int index);
    const VnSNMPVar& Entry(int index) const;

    bool IsFetched(int index) const;
    bool IsSettable(int index) const;
    bool IsVisibleColumn(int index) const;
    bool IsHiddenColumn(int index) const;
    bool IsImplied(int index) const;
    int VisibleColumnCount() const;
    int HiddenColumnCount() const;

    bool IsTable() const { return kind == VnKind::MVT_FMV || kind == VnKind::MVT_UMV; }

    // Takes ownership of an option list made at run time for this var list.
    const VnOptionList* AddOwnedOptionList(std::unique_ptr<VnOptionList> list);

    std::string instanceSuffix;
    int32_t keyCount = 0;
    VnKind kind = VnKind::SVT_SV;
    std::string caption;

private:
    // Entries are held by pointer so that Entry() stays stable while the list grows.
    std::vector<std::unique_ptr<VnSNMPVar>> m_entries;
    std::vector<std::unique_ptr<VnOptionList>> m_ownedOptionLists;
};
