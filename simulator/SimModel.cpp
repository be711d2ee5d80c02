/*
 * Keeps the simulated agent's variables in an ordered store keyed by OID, together with a
 * description of which objects exist, how they may be written and how table rows are indexed.
 * Describe finds a variable's ColumnSpec by its longest described prefix, and the SET path uses it
 * in two steps. Validate checks the whole varbind list, including rows that other varbinds of the
 * same list create or destroy. Apply then writes creations, plain values and destructions in that
 * order, logging each prior value for Undo. The store loads from and saves to OID|type|value text
 * lines, and WriteFileAtomically puts such text on disk through a temporary file and a rename.
 */
#include "SimModel.h"

#include "VnLabelRange.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vrqsim {

namespace {

using Syntax = VnValue::Syntax;

// Accepts only a whole decimal number in 0..max. from_chars takes no sign or leading blank for an
// unsigned type, trailing characters fail the end check, and a value beyond 64 bits reports an
// error code. For example, "12x" and "" fail, and "255" with max 255 passes.
bool ParseUnsigned(std::string_view text, uint64_t max, uint64_t& out)
{
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out <= max;
}

// Follows the same whole-text rule for signed numbers: a leading '-' is accepted, a '+' is not,
// and the result must lie in min..max.
bool ParseSigned(std::string_view text, int64_t min, int64_t max, int64_t& out)
{
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= min && out <= max;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads pairs of hex digits into bytes and skips spaces and colons anywhere, so "0a:1B" and "0a1b"
// both give the bytes 0x0a 0x1b. A non-hex character fails, and so does an odd digit count, which
// leaves a high nibble dangling.
bool ParseHex(std::string_view text, std::string& out)
{
    out.clear();
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == ':') continue;
        int d = HexDigit(c);
        if (d < 0) return false;
        if (high < 0) {
            high = d;
        } else {
            out.push_back(static_cast<char>(high * 16 + d));
            high = -1;
        }
    }
    return high < 0;
}

// Writes lower-case hex, two digits per byte with no separators, which ParseHex reads back.
std::string ToHex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Accepts printable ASCII only, space through tilde. FormatLine writes other strings as hex, so
// tabs, line ends and high bytes survive the line-based text form.
bool Printable(std::string_view bytes)
{
    for (unsigned char c : bytes) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

// Counter64 is left out, so CheckValue applies enumerations and ranges only to these 32-bit kinds
// and to Integer.
bool IsUnsignedSyntax(Syntax s)
{
    return s == Syntax::Counter32 || s == Syntax::Gauge32 || s == Syntax::TimeTicks;
}

// Every text-form parse error ends here with the SeedSyntax code. Being noreturn lets ParseLine's
// switch end without a return.
[[noreturn]] void Bad(const std::string& message)
{
    throw VnException(message, SimError::SeedSyntax);
}

}  // namespace

// ---- OIDs -------------------------------------------------------------------

Oid ParseOid(std::string_view text)
{
    // One leading dot is allowed, as in ".1.3.6"; OidText never writes one. Empty parts, as in
    // "1..2" or a trailing dot, fail because ParseUnsigned refuses empty text, and each part must
    // fit in 32 bits.
    if (!text.empty() && text.front() == '.') text.remove_prefix(1);
    Oid oid;
    if (text.empty()) throw VnException("empty OID", SimError::BadOid);
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        uint64_t v = 0;
        if (!ParseUnsigned(part, std::numeric_limits<uint32_t>::max(), v))
            throw VnException("bad OID \"" + std::string(text) + "\"", SimError::BadOid);
        oid.push_back(static_cast<uint32_t>(v));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Requires between 2 and 128 sub-identifiers, matching Describe, which searches no prefix
    // shorter than two.
    if (oid.size() < 2 || oid.size() > 128)
        throw VnException("bad OID length \"" + std::string(text) + "\"", SimError::BadOid);
    return oid;
}

std::string OidText(const Oid& oid)
{
    std::string text;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i) text.push_back('.');
        text += std::to_string(oid[i]);
    }
    return text;
}

bool StartsWith(const Oid& oid, const Oid& prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

// Takes the prefix by value and appends the tail, so Concat(entry, {5, 3}) gives entry.5.3.
Oid Concat(Oid prefix, std::initializer_list<uint32_t> tail)
{
    prefix.insert(prefix.end(), tail.begin(), tail.end());
    return prefix;
}

// ---- descriptors --------------------------------------------------------------

VnValue::Syntax SyntaxOfTypeCode(uint32_t typeCode)
{
    // Gives the SNMP syntax a value of the descriptor type must carry. Boolean becomes Integer,
    // which ColumnSpecFromVarDef limits to 1 and 2, and several string-like codes share
    // OctetString. An unmapped code throws BadDescription.
    switch (typeCode) {
    case VnType::Boolean:
    case VnType::Integer: return Syntax::Integer;
    case VnType::BitStr:
    case VnType::OctetStr:
    case VnType::MacAddress:
    case VnType::DateTime:
    case VnType::DisplayStr:
    case VnType::Ipv6Address: return Syntax::OctetString;
    case VnType::Null: return Syntax::Null;
    case VnType::ObjectId: return Syntax::ObjectId;
    case VnType::IpAddress: return Syntax::IpAddress;
    case VnType::Counter: return Syntax::Counter32;
    case VnType::Guage:
    case VnType::UInteger: return Syntax::Gauge32;
    case VnType::TimeTicks: return Syntax::TimeTicks;
    case VnType::Opaque: return Syntax::Opaque;
    case VnType::Counter64: return Syntax::Counter64;
    default:
        throw VnException("type code " + std::to_string(typeCode) + " has no SNMP syntax", SimError::BadDescription);
    }
}

void ConstrainToDescriptor(ColumnSpec& spec, uint32_t typeCode, std::string_view label)
{
    spec.syntax = SyntaxOfTypeCode(typeCode);
    switch (typeCode) {
    case VnType::MacAddress: spec.minLength = spec.maxLength = 6; break;
    case VnType::Ipv6Address: spec.minLength = spec.maxLength = 16; break;
    case VnType::DisplayStr: spec.maxLength = 255; break;
    default: break;
    }
    // A range in the label only narrows limits already set. With a minValue of 0 present and a
    // label range of 1..100, the minimum becomes 1 and the maximum 100.
    if (!LabelRangeApplies(typeCode)) return;
    if (const std::optional<VnLabelRange> range = RangeInLabel(label)) {
        spec.minValue = spec.minValue ? std::max(*spec.minValue, range->minimum) : range->minimum;
        spec.maxValue = spec.maxValue ? std::min(*spec.maxValue, range->maximum) : range->maximum;
    }
}

ColumnSpec ColumnSpecFromVarDef(const VnSNMPVarDef& def)
{
    if (!def.oid) throw VnException("descriptor without OID", SimError::BadDescription);
    ColumnSpec spec;
    spec.oid = ParseOid(def.oid);
    ConstrainToDescriptor(spec, def.type, def.label ? def.label : "");
    // The Write and Key flags decide whether a SET may touch the column and whether the column
    // holds the row's own index value.
    spec.writable = (def.flags & VnFlag::Write) != 0;
    spec.indexColumn = (def.flags & VnFlag::Key) != 0;
    // Boolean columns accept only 1 and 2. An integer option list appends its values to the
    // enumeration; other option kinds add nothing.
    if (def.type == VnType::Boolean) spec.enumValues = {1, 2};
    if (def.options && def.options->GetKind() == VnOptionList::IntegerValues) {
        for (int i = 0; i < def.options->Count(); ++i) spec.enumValues.push_back(def.options->GetEntry(i).intValue);
    }
    return spec;
}

bool IndexFits(const std::vector<IndexSpec>& index, const Oid& instance)
{
    // Walks the instance through the index parts in order, with pos counting the sub-identifiers
    // consumed. The instance fits only if each part matches and nothing is left over.
    size_t pos = 0;
    auto left = [&] { return instance.size() - pos; };
    // `n` sub-identifiers that are octets.
    auto octets = [&](size_t n) {
        // Fails when fewer than n sub-identifiers remain or any of them exceeds 255; on success it
        // advances pos by n.
        if (left() < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (instance[pos + i] > 255) return false;
        pos += n;
        return true;
    };
    for (const IndexSpec& part : index) {
        using Form = IndexSpec::Form;
        switch (part.form) {
        case Form::Number: {
            if (left() < 1) return false;
            const int64_t v = instance[pos++];
            // A number must lie in the part's range and, if the part lists values, be one of them.
            if (v < part.minValue || v > part.maxValue) return false;
            if (!part.enumValues.empty() &&
                std::find(part.enumValues.begin(), part.enumValues.end(), v) == part.enumValues.end())
                return false;
            break;
        }
        case Form::Octets:
            if (left() < 1) return false;
            if (!octets(instance[pos++])) return false;
            break;
        case Form::ImpliedOctets:
            // An implied string takes every remaining sub-identifier, leaving nothing for later
            // parts.
            if (!octets(left())) return false;
            break;
        case Form::FixedOctets:
            if (!octets(part.size)) return false;
            break;
        case Form::ObjectId: {
            if (left() < 1) return false;
            // An object identifier is length-prefixed too, but its sub-identifiers are not
            // range-checked.
            const size_t n = instance[pos++];
            if (left() < n) return false;
            pos += n;
            break;
        }
        case Form::ImpliedObjectId: pos = instance.size(); break;
        }
    }
    return pos == instance.size();
}

// ---- description --------------------------------------------------------------

void Model::CheckSpec(const ColumnSpec& spec) const
{
    // Applies the rules shared by scalars and columns. The OID needs at least two sub-identifiers
    // and must not already be described. The default must have the column's own syntax, and a
    // RowStatus column must be Integer.
    if (spec.oid.size() < 2) throw VnException("description without OID", SimError::BadDescription);
    if (m_described.count(spec.oid))
        throw VnException("object described twice: " + OidText(spec.oid), SimError::BadDescription);
    if (spec.defaultValue && spec.defaultValue->GetSyntax() != spec.syntax)
        throw VnException("default of another syntax: " + OidText(spec.oid), SimError::BadDescription);
    if (spec.rowStatus && spec.syntax != Syntax::Integer)
        throw VnException("RowStatus column not an integer: " + OidText(spec.oid), SimError::BadDescription);
    // A row created without the column gets a value the device would take.
    if (spec.defaultValue && CheckValue(spec, *spec.defaultValue) != SetStatus::NoError)
        throw VnException("default the column refuses: " + OidText(spec.oid), SimError::BadDescription);
}

ColumnSpec EntryStatusColumn(Oid oid)
{
    ColumnSpec spec;
    spec.oid = std::move(oid);
    spec.writable = true;
    spec.rowStatus = true;
    spec.entryStatus = true;
    spec.createValue = EntryStatus::CreateRequest;
    spec.destroyValue = EntryStatus::Invalid;
    spec.enumValues = {EntryStatus::Valid, EntryStatus::CreateRequest, EntryStatus::UnderCreation,
                       EntryStatus::Invalid};
    return spec;
}

void Model::DescribeScalar(ColumnSpec spec)
{
    CheckSpec(spec);
    // A scalar is addressed as oid.0 and has no row, so a row-status or index role is refused for
    // it.
    if (spec.rowStatus || spec.indexColumn)
        throw VnException("a scalar cannot be a RowStatus or index column: " + OidText(spec.oid),
                          SimError::BadDescription);
    Oid key = spec.oid;
    // Table number -1 marks a scalar, which Describe reports with a null table.
    m_described.emplace(std::move(key), Described{std::move(spec), -1});
}

void Model::DescribeTable(TableSpec table)
{
    int rowStatusColumns = 0;
    for (const ColumnSpec& c : table.columns) {
        CheckSpec(c);
        // Each column must sit exactly one sub-identifier below the entry, so its last
        // sub-identifier is its column number. RowExists builds row OIDs from that.
        if (c.oid.size() != table.entry.size() + 1 || !StartsWith(c.oid, table.entry))
            throw VnException("column " + OidText(c.oid) + " not directly under " + OidText(table.entry),
                              SimError::BadDescription);
        if (c.rowStatus) ++rowStatusColumns;
        // Apply fills an index column from instance[0], which stands for the whole index only when
        // the index is one sub-identifier long.
        if (c.indexColumn && table.indexLength != 1)
            throw VnException("an index column needs a one-sub-identifier index: " + OidText(c.oid),
                              SimError::BadDescription);
    }
    if (rowStatusColumns > 1)
        throw VnException("two RowStatus columns in " + OidText(table.entry), SimError::BadDescription);
    // Columns record the table's position in m_tables, taken before the push_back, so Describe can
    // hand back the TableSpec.
    int index = static_cast<int>(m_tables.size());
    for (const ColumnSpec& c : table.columns) m_described.emplace(c.oid, Described{c, index});
    m_tables.push_back(std::move(table));
}

const ColumnSpec* Model::Describe(const Oid& var, Oid* instance, const TableSpec** table) const
{
    // Starts one sub-identifier short of the variable and drops one at a time, so the first match
    // is the longest described prefix. For example, entry.3.7 finds column entry.3 with instance
    // {7}, and a scalar x.0 finds x with instance {0}.
    Oid prefix(var.begin(), var.end() - (var.empty() ? 0 : 1));
    while (prefix.size() >= 2) {
        auto it = m_described.find(prefix);
        if (it != m_described.end()) {
            if (instance) instance->assign(var.begin() + static_cast<std::ptrdiff_t>(prefix.size()), var.end());
            if (table) *table = it->second.table >= 0 ? &m_tables[static_cast<size_t>(it->second.table)] : nullptr;
            return &it->second.spec;
        }
        prefix.pop_back();
    }
    // Nothing is described down to two sub-identifiers; Validate refuses such a variable as not
    // writable.
    return nullptr;
}

// ---- store --------------------------------------------------------------------

const VnValue* Model::Find(const Oid& oid) const
{
    auto it = m_store.find(oid);
    return it == m_store.end() ? nullptr : &it->second;
}

VnValue* Model::FindMutable(const Oid& oid)
{
    auto it = m_store.find(oid);
    return it == m_store.end() ? nullptr : &it->second;
}

const Model::Entry* Model::Next(const Oid& oid, bool inclusive) const
{
    // Inclusive gives the first OID at or after the given one, exclusive the first strictly after
    // it. Repeated exclusive calls therefore step through the store in OID order.
    auto it = inclusive ? m_store.lower_bound(oid) : m_store.upper_bound(oid);
    return it == m_store.end() ? nullptr : &*it;
}

bool Model::HasPrefix(const Oid& prefix) const
{
    // In lexicographic order, the OIDs beginning with the prefix form one run starting at
    // lower_bound(prefix). Checking that single entry tells whether any of them exist.
    auto it = m_store.lower_bound(prefix);
    return it != m_store.end() && StartsWith(it->first, prefix);
}

bool Model::RowExists(const TableSpec& table, const Oid& instance) const
{
    // Builds entry.0.instance once and swaps each column's number into the slot after the entry. A
    // row counts as existing if any of its columns has a value.
    Oid oid = table.entry;
    oid.push_back(0);
    oid.insert(oid.end(), instance.begin(), instance.end());
    for (const ColumnSpec& c : table.columns) {
        oid[table.entry.size()] = c.oid.back();
        if (m_store.count(oid)) return true;
    }
    return false;
}

// ---- SET ----------------------------------------------------------------------

int Model::CheckValue(const ColumnSpec& spec, const VnValue& value) const
{
    // Checks, in turn, syntax, the IpAddress length of 4, string length limits, then enumeration
    // and range for Integer and the 32-bit unsigned kinds, and finally any explicit value set. The
    // first failure is the result, and callers treat any nonzero result as a refusal.
    if (value.GetSyntax() != spec.syntax) return SetStatus::WrongType;
    if (value.GetSyntax() == Syntax::IpAddress && value.Bytes().size() != 4) return SetStatus::WrongLength;
    if (value.IsOctets()) {
        size_t n = value.Bytes().size();
        if ((spec.minLength && n < *spec.minLength) || (spec.maxLength && n > *spec.maxLength))
            return SetStatus::WrongLength;
    }
    if (value.GetSyntax() == Syntax::Integer || IsUnsignedSyntax(value.GetSyntax())) {
        // Unsigned values are widened to int64_t, so a Gauge32 of 4294967295 compares against the
        // limits as a large positive number.
        int64_t v = value.GetSyntax() == Syntax::Integer ? value.AsInt32() : static_cast<int64_t>(value.AsUInt32());
        if (!spec.enumValues.empty() &&
            std::find(spec.enumValues.begin(), spec.enumValues.end(), v) == spec.enumValues.end())
            return SetStatus::WrongValue;
        if ((spec.minValue && v < *spec.minValue) || (spec.maxValue && v > *spec.maxValue))
            return SetStatus::WrongValue;
    }
    // valueSet is compared by whole value, so it also constrains strings and OIDs.
    if (!spec.valueSet.empty() && std::find(spec.valueSet.begin(), spec.valueSet.end(), value) == spec.valueSet.end())
        return SetStatus::WrongValue;
    return SetStatus::NoError;
}

Model::SetError Model::Validate(const std::vector<VarBind>& vbs) const
{
    // Rows the PDU creates or destroys, keyed by (table, instance).
    std::set<std::pair<const TableSpec*, Oid>> creates, destroys;
    // The first pass notes each row the list creates or destroys. This lets the second pass accept
    // a plain column on a row created in the same list and refuse one that is both created and
    // destroyed.
    for (const VarBind& vb : vbs) {
        Oid instance;
        const TableSpec* table = nullptr;
        const ColumnSpec* spec = Describe(vb.oid, &instance, &table);
        if (spec && table && spec->rowStatus && vb.value.GetSyntax() == Syntax::Integer) {
            int32_t v = vb.value.AsInt32();
            // For an older-style status column, the create value creates only a missing row; on an
            // existing row it is an ordinary write and is not counted.
            if (v == spec->createValue &&
                (spec->IsRowStatusStyle() || spec->entryStatus || !RowExists(*table, instance)))
                creates.emplace(table, instance);
            if (v == spec->destroyValue) destroys.emplace(table, instance);
        }
    }

    // The second pass checks varbinds in list order and returns the first refusal with its index;
    // an empty list passes.
    for (size_t i = 0; i < vbs.size(); ++i) {
        const VarBind& vb = vbs[i];
        auto refuse = [i](int status) { return SetError{status, i}; };
        Oid instance;
        const TableSpec* table = nullptr;
        const ColumnSpec* spec = Describe(vb.oid, &instance, &table);
        if (!spec || !spec->writable) return refuse(SetStatus::NotWritable);
        if (!table) {
            // A scalar must be addressed with exactly the instance 0.
            if (instance != Oid{0}) return refuse(SetStatus::NoCreation);
            if (int s = CheckValue(*spec, vb.value)) return refuse(s);
            continue;
        }
        if (int s = CheckValue(*spec, vb.value)) return refuse(s);
        // Existence is judged from the store as it was before this list, not from earlier
        // varbinds.
        bool exists = RowExists(*table, instance);
        auto key = std::make_pair(table, instance);
        if (spec->entryStatus) {
            const int32_t v = vb.value.AsInt32();
            if (v == EntryStatus::CreateRequest) {
                // A createRequest for an existing row is inconsistent. A new row needs a non-empty
                // instance of the table's index length that fits its index parts; otherwise the
                // result is noCreation.
                if (exists) return refuse(SetStatus::InconsistentValue);
                if (instance.empty() || (table->indexLength && instance.size() != table->indexLength) ||
                    (!table->index.empty() && !IndexFits(table->index, instance)))
                    return refuse(SetStatus::NoCreation);
            } else if (v == EntryStatus::UnderCreation) {
                // underCreation is the state Apply gives a new row, and a manager may not write
                // it.
                return refuse(SetStatus::WrongValue);
            } else if (!exists) {
                // valid and invalid name an existing row; only createRequest creates one
                return refuse(SetStatus::NoCreation);
            }
        } else if (spec->rowStatus) {
            const int32_t v = vb.value.AsInt32();
            if (v == spec->createValue && (spec->IsRowStatusStyle() || !exists)) {
                // Creation is refused if the row exists, if the instance does not fit the index,
                // or if the same list also destroys the row.
                if (exists) return refuse(SetStatus::InconsistentValue);
                if (instance.empty() || (table->indexLength && instance.size() != table->indexLength) ||
                    (!table->index.empty() && !IndexFits(table->index, instance)))
                    return refuse(SetStatus::NoCreation);
                if (destroys.count(key)) return refuse(SetStatus::InconsistentValue);
            } else if (v == spec->destroyValue) {
                // Destroying a row the same list creates is inconsistent. Destroying a missing row
                // passes, and Apply then erases nothing.
                if (creates.count(key)) return refuse(SetStatus::InconsistentValue);
            } else if (!spec->IsRowStatusStyle()) {
                // Any other value of an older-style status column: a plain write.
                if (!exists) return refuse(SetStatus::NoCreation);
            } else if (v == RowStatus::Active || v == RowStatus::NotInService) {
                // active and notInService only change a row that already exists.
                if (!exists) return refuse(SetStatus::InconsistentValue);
            } else {
                // notReady cannot be set; createAndWait is not offered
                return refuse(SetStatus::WrongValue);
            }
        } else {
            // A plain column needs a row that exists or that this list creates, and may not be
            // written on a row this list destroys.
            if (!exists && !creates.count(key)) return refuse(SetStatus::NoCreation);
            if (destroys.count(key)) return refuse(SetStatus::InconsistentValue);
        }
    }
    return {};
}

void Model::Remember(UndoLog& log, const Oid& oid) const
{
    const VnValue* v = Find(oid);
    // Logs the OID with its current value, or with nullopt if it is absent, so Undo can erase what
    // did not exist.
    log.emplace_back(oid, v ? std::optional<VnValue>(*v) : std::nullopt);
}

Model::UndoLog Model::Apply(const std::vector<VarBind>& vbs)
{
    UndoLog log;
    // Destroys are collected now and carried out after all writes, so no value this list writes
    // remains on a destroyed row.
    std::vector<std::pair<const TableSpec*, Oid>> destroys;
    // Creations first, so that the row's other columns land on the new row.
    for (const VarBind& vb : vbs) {
        Oid instance;
        const TableSpec* table = nullptr;
        const ColumnSpec* spec = Describe(vb.oid, &instance, &table);
        if (!spec || !table || !spec->rowStatus) continue;
        const int32_t v = vb.value.AsInt32();
        if (v == spec->destroyValue) {
            destroys.emplace_back(table, instance);
            continue;
        }
        // Existing rows are skipped here, so an older-style create value on an existing row falls
        // to the write loop as a plain value.
        if (v != spec->createValue || RowExists(*table, instance)) continue;
        for (const ColumnSpec& c : table->columns) {
            Oid oid = c.oid;
            oid.insert(oid.end(), instance.begin(), instance.end());
            std::optional<VnValue> value;
            // Fills each column of a new row. An EntryStatus column starts at underCreation, a
            // RowStatus-style one is active at once, and an older-style one takes its create
            // value. An index column takes the index and other columns take their default; a
            // column with none of these stays absent.
            if (c.entryStatus)
                value = VnValue::Integer(EntryStatus::UnderCreation);
            else if (c.rowStatus)
                value = VnValue::Integer(c.IsRowStatusStyle() ? RowStatus::Active : c.createValue);
            else if (c.indexColumn)
                value = VnValue::Integer(static_cast<int32_t>(instance[0]));
            else if (c.defaultValue)
                value = *c.defaultValue;
            if (!value) continue;
            Remember(log, oid);
            Put(oid, *value);
        }
    }
    for (const VarBind& vb : vbs) {
        Oid instance;
        const TableSpec* table = nullptr;
        const ColumnSpec* spec = Describe(vb.oid, &instance, &table);
        if (spec && spec->rowStatus) {
            int32_t v = vb.value.AsInt32();
            // Status values that created or destroyed the row are not stored as written. An
            // older-style create value is still written, the same value the creation loop stored.
            if (v == spec->destroyValue || (v == spec->createValue && (spec->IsRowStatusStyle() || spec->entryStatus)))
                continue;
        }
        // An OID can be logged twice, once by the creation loop and once here. A created column
        // logged as absent and then as its default is put back to the default and then erased,
        // which leaves it absent.
        Remember(log, vb.oid);
        Put(vb.oid, vb.value);
    }
    // Erases each present column of each destroyed row, logging it first so Undo can restore it.
    for (const auto& [table, instance] : destroys) {
        for (const ColumnSpec& c : table->columns) {
            Oid oid = c.oid;
            oid.insert(oid.end(), instance.begin(), instance.end());
            if (!Find(oid)) continue;
            Remember(log, oid);
            Erase(oid);
        }
    }
    return log;
}

void Model::Undo(const UndoLog& log)
{
    // Replays the log from its end, so for an OID logged more than once the earliest recorded
    // state is the one left.
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->second)
            Put(it->first, *it->second);
        else
            Erase(it->first);
    }
}

Model::SetError Model::Set(const std::vector<VarBind>& vbs)
{
    SetError e = Validate(vbs);
    // Apply's undo log is dropped here, and on a refusal the store is left untouched.
    if (e.Ok()) Apply(vbs);
    return e;
}

// ---- text form ----------------------------------------------------------------

std::string FormatLine(const Oid& oid, const VnValue& value)
{
    // Writes OID|tag|value with the tags ParseLine reads back. Strings are written as plain text
    // only when printable and otherwise as hex with the x suffix; an IpAddress is written as
    // dotted octets.
    std::string line = OidText(oid);
    switch (value.GetSyntax()) {
    case Syntax::Integer: return line + "|2|" + std::to_string(value.AsInt32());
    case Syntax::OctetString:
        if (Printable(value.Bytes())) return line + "|4|" + value.Bytes();
        return line + "|4x|" + ToHex(value.Bytes());
    case Syntax::Null: return line + "|5|";
    case Syntax::ObjectId: return line + "|6|" + OidText(value.Oid());
    case Syntax::IpAddress: {
        const std::string& b = value.Bytes();
        std::string text;
        for (size_t i = 0; i < b.size(); ++i) {
            if (i) text.push_back('.');
            text += std::to_string(static_cast<unsigned char>(b[i]));
        }
        return line + "|64|" + text;
    }
    case Syntax::Counter32: return line + "|65|" + std::to_string(value.AsUInt32());
    case Syntax::Gauge32: return line + "|66|" + std::to_string(value.AsUInt32());
    case Syntax::TimeTicks: return line + "|67|" + std::to_string(value.AsUInt32());
    case Syntax::Opaque: return line + "|68x|" + ToHex(value.Bytes());
    case Syntax::Counter64: return line + "|70|" + std::to_string(value.AsUInt64());
    // Values of the remaining syntaxes have no line form and throw.
    default: throw VnException("no text form for an exception value at " + OidText(oid), SimError::SeedSyntax);
    }
}

bool ParseLine(std::string_view line, Oid& oid, VnValue& value)
{
    // Strips a trailing carriage return so CRLF files read like LF ones. Blank lines, and lines
    // whose first non-blank character is #, return false.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') return false;
    size_t bar1 = line.find('|');
    // Only the first two bars split the line, so the value after the second bar may itself contain
    // bars.
    size_t bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
    if (bar2 == std::string_view::npos) Bad("expected OID|type|value");
    std::string_view oidText = line.substr(first, bar1 - first);
    while (!oidText.empty() && (oidText.back() == ' ' || oidText.back() == '\t')) oidText.remove_suffix(1);
    std::string_view tag = line.substr(bar1 + 1, bar2 - bar1 - 1);
    std::string_view text = line.substr(bar2 + 1);
    try {
        oid = ParseOid(oidText);
    } catch (const VnException& e) {
        Bad(e.Message());
    }
    // A trailing x on the tag means a hex value, so 4x|0a0b gives a two-byte string. The hex is
    // parsed before the switch, so bad hex fails whatever the tag.
    bool hex = !tag.empty() && tag.back() == 'x';
    if (hex) tag.remove_suffix(1);
    uint64_t code = 0;
    // The tag must be a number up to 255; a number that none of the cases below handles fails at
    // the default.
    if (!ParseUnsigned(tag, 255, code)) Bad("unknown type tag \"" + std::string(tag) + "\"");
    std::string bytes;
    if (hex && !ParseHex(text, bytes)) Bad("bad hex value \"" + std::string(text) + "\"");
    auto number = [&](uint64_t max) {
        uint64_t v = 0;
        if (!ParseUnsigned(text, max, v)) Bad("bad number \"" + std::string(text) + "\" for type " + std::string(tag));
        return v;
    };
    switch (code) {
    // Integer accepts only decimal text within int32_t; hex is refused for it.
    case 2: {
        int64_t v = 0;
        if (hex || !ParseSigned(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
            Bad("bad integer \"" + std::string(text) + "\"");
        value = VnValue::Integer(static_cast<int32_t>(v));
        return true;
    }
    // Tag 4 keeps the text byte for byte, including any spaces after the bar.
    case 4: value = VnValue::Octets(hex ? bytes : std::string(text)); return true;
    case 5: value = VnValue::Null(); return true;
    // ParseOid's error is rethrown through Bad, so it carries SeedSyntax like every other parse
    // error.
    case 6: try { value = VnValue::ObjectId(ParseOid(text));
        } catch (const VnException& e) {
            Bad(e.Message());
        }
        return true;
    case 64: {
        // The dotted form needs exactly four decimal octets. The check wants a dot after each of
        // the first three parts and none after the fourth, so "1.2.3" and "1.2.3.4.5" both fail.
        if (!hex) {
            bytes.clear();
            size_t start = 0;
            for (int i = 0; i < 4; ++i) {
                size_t dot = text.find('.', start);
                if ((i < 3) == (dot == std::string_view::npos)) Bad("bad IpAddress \"" + std::string(text) + "\"");
                uint64_t part = 0;
                if (!ParseUnsigned(text.substr(start, i < 3 ? dot - start : std::string_view::npos), 255, part))
                    Bad("bad IpAddress \"" + std::string(text) + "\"");
                bytes.push_back(static_cast<char>(part));
                start = dot + 1;
            }
        }
        // With the x suffix, the hex must give exactly four bytes.
        if (bytes.size() != 4) Bad("an IpAddress has 4 octets");
        value = VnValue::IpAddress(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                                   static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
        return true;
    }
    case 65:
    case 66:
    case 67: {
        if (hex) Bad("hex is for octet strings");
        // Counter32, Gauge32 and TimeTicks share one decimal parse limited to 32 bits and refuse
        // hex.
        Syntax s = code == 65 ? Syntax::Counter32 : code == 66 ? Syntax::Gauge32 : Syntax::TimeTicks;
        value = VnValue::Unsigned(s, static_cast<uint32_t>(number(std::numeric_limits<uint32_t>::max())));
        return true;
    }
    case 68: value = VnValue::Octets(hex ? bytes : std::string(text), Syntax::Opaque); return true;
    case 70:
        if (hex) Bad("hex is for octet strings");
        value = VnValue::Counter64(number(std::numeric_limits<uint64_t>::max()));
        return true;
    default: Bad("unknown type tag \"" + std::string(tag) + "\"");
    }
}

void Model::LoadText(std::istream& in, const std::string& sourceName)
{
    // Parses into a fresh store and replaces m_store only after the last line, so any error leaves
    // the current values as they were. A repeated OID keeps the value of its last line.
    Store loaded;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Oid oid;
        VnValue value;
        try {
            if (!ParseLine(line, oid, value)) continue;
        } catch (const VnException& e) {
            // Prefixes the message with the source name and the line number; skipped comment and
            // blank lines count toward it.
            throw VnException(sourceName + ":" + std::to_string(number) + ": " + e.Message(), SimError::SeedSyntax);
        }
        loaded[std::move(oid)] = std::move(value);
    }
    // bad() marks a read error, as distinct from reaching the end of the file.
    if (in.bad()) throw VnException(sourceName + ": read error", SimError::FileIo);
    m_store = std::move(loaded);
}

void Model::LoadFile(const std::string& path)
{
    // Binary mode keeps line ends as written; ParseLine drops the carriage return itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw VnException(path + ": cannot open: " + std::strerror(errno), SimError::FileIo);
    LoadText(in, path);
}

void Model::SaveText(std::ostream& out) const
{
    // The header is a comment line that ParseLine skips, so LoadText reads SaveText's output back;
    // the lines follow the store's OID order.
    out << "# VRQ-6402 simulator: saved configuration, one OID|type|value line per variable\n";
    for (const auto& [oid, value] : m_store) out << FormatLine(oid, value) << '\n';
}

std::string Model::SaveText() const
{
    std::ostringstream out;
    SaveText(out);
    return out.str();
}

// ---- files --------------------------------------------------------------------

void WriteFileAtomically(const std::string& path, const std::string& content)
{
    auto fail = [&](const std::string& what) {
        throw VnException(path + ": " + what + ": " + std::strerror(errno), SimError::FileIo);
    };
    // The temporary file is made in the target's own directory, so the rename stays within one
    // file system. mkstemp replaces the X's with a unique name and opens the file.
    std::string tmp = path + ".tmpXXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) fail("cannot create a temporary file");
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        // An interrupted write is retried, and a short write continues from done. A zero-byte or
        // failed write removes the temporary file and throws.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // errno is saved across close and unlink, so the message reports the write's own
            // error.
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            fail("write failed");
        }
        done += static_cast<size_t>(n);
    }
    // mkstemp creates the file readable by its owner only, so the mode is widened to 0644. fsync
    // puts the content on disk before the rename makes it visible under the target name.
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        fail("cannot flush");
    }
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        fail("cannot close");
    }
    // rename replaces an existing target in one step, so a reader sees either the old file or the
    // new one.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        fail("cannot rename");
    }
    // Make the rename itself durable.
    std::string dir = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    // The directory is the part before the last slash, or "." for a bare file name. A failure to
    // open or sync it is ignored and does not throw.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace vrqsim
