/*
 * Builds and queries the owned copy of a descriptor table. Append turns each constant record into
 * a heap entry with its texts copied, and Assign deep-copies the entries of another list. The flag
 * tests decide for each entry whether it is fetched, sent by SET or shown as a column. Entries may
 * point at option lists the list owns, so the entries are cleared before those lists.
 */
#include "VnSNMPVarList.h"

#include <stdexcept>

namespace {

// Keeps an absent expression apart from an empty one: null gives no text, while "" gives an empty
// string.
std::optional<std::string> CopyText(const char* text)
{
    if (!text) return std::nullopt;
    return std::string(text);
}

}  // namespace

VnSNMPVarList::VnSNMPVarList(const VnSNMPVarDef* table, VnKind listKind, int32_t keys) : keyCount(keys), kind(listKind)
{
    Append(table);
}

VnSNMPVarList::VnSNMPVarList(const VnSNMPVarList& other)
{
    // Starts from an empty list, and Assign copies neither instanceSuffix nor owned option lists.
    Assign(other);
}

VnSNMPVarList& VnSNMPVarList::operator=(const VnSNMPVarList& other)
{
    if (this != &other) Assign(other);
    return *this;
}

VnSNMPVarList::~VnSNMPVarList()
{
    // Entries may point at owned option lists: free them first.
    m_entries.clear();
    m_ownedOptionLists.clear();
}

void VnSNMPVarList::Append(const VnSNMPVarDef* table)
{
    // A null table adds nothing; the record with a null oid ends the loop and is not copied.
    for (const VnSNMPVarDef* def = table; def && def->oid; ++def) {
        auto entry = std::make_unique<VnSNMPVar>();
        entry->oid = def->oid;
        entry->label = def->label ? def->label : "";
        entry->type = def->type;
        entry->flags = def->flags;
        entry->options = def->options;
        entry->readExpression = CopyText(def->readExpression);
        entry->writeExpression = CopyText(def->writeExpression);
        entry->extra = CopyText(def->extra);
        entry->value = def->value ? def->value : "";
        entry->instanceOid = def->instanceOid ? def->instanceOid : "";
        m_entries.push_back(std::move(entry));
    }
}

void VnSNMPVarList::Assign(const VnSNMPVarList& other)
{
    if (this == &other) return;
    // The copies are built aside and moved in at the end, so a throw while copying leaves this
    // list as it was.
    std::vector<std::unique_ptr<VnSNMPVar>> copies;
    copies.reserve(other.m_entries.size());
    for (const auto& entry : other.m_entries) copies.push_back(std::make_unique<VnSNMPVar>(*entry));
    m_entries = std::move(copies);
    kind = other.kind;
    keyCount = other.keyCount;
    caption = other.caption;
}

void VnSNMPVarList::AppendOidSuffix(const std::string& suffix)
{
    for (auto& entry : m_entries) entry->oid += "." + suffix;
}

VnSNMPVar& VnSNMPVarList::Entry(int index)
{
    if (index < 0 || index >= Count()) throw std::out_of_range("VnSNMPVarList::Entry");
    return *m_entries[static_cast<size_t>(index)];
}

const VnSNMPVar& VnSNMPVarList::Entry(int index) const
{
    if (index < 0 || index >= Count()) throw std::out_of_range("VnSNMPVarList::Entry");
    return *m_entries[static_cast<size_t>(index)];
}

bool VnSNMPVarList::IsFetched(int i) const
{
    const VnSNMPVar& e = Entry(i);
    return !e.Has(VnFlag::Excluded) && e.Has(VnFlag::Read);
}

bool VnSNMPVarList::IsSettable(int i) const
{
    const VnSNMPVar& e = Entry(i);
    if (e.Has(VnFlag::Excluded)) return false;
    // The first keyCount entries of a table are settable even without the Write flag.
    return e.Has(VnFlag::Write) || (IsTable() && i < keyCount);
}

bool VnSNMPVarList::IsVisibleColumn(int i) const
{
    const VnSNMPVar& e = Entry(i);
    if (e.Has(VnFlag::Excluded) || e.Has(VnFlag::Hidden)) return false;
    return e.Has(VnFlag::Key) || e.Has(VnFlag::Read) || e.Has(VnFlag::Shown);
}

bool VnSNMPVarList::IsHiddenColumn(int i) const
{
    const VnSNMPVar& e = Entry(i);
    // Not the complement of IsVisibleColumn: flags of exactly Write are hidden, while flags 0 are
    // neither visible nor hidden.
    return e.flags == VnFlag::Write || e.Has(VnFlag::Excluded) || e.Has(VnFlag::Hidden);
}

bool VnSNMPVarList::IsImplied(int i) const
{
    return Entry(i).Has(VnFlag::Implied);
}

int VnSNMPVarList::VisibleColumnCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) n += IsVisibleColumn(i) ? 1 : 0;
    return n;
}

int VnSNMPVarList::HiddenColumnCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) n += IsHiddenColumn(i) ? 1 : 0;
    return n;
}

const VnOptionList* VnSNMPVarList::AddOwnedOptionList(std::unique_ptr<VnOptionList> list)
{
    m_ownedOptionLists.push_back(std::move(list));
    return m_ownedOptionLists.back().get();
}
