#pragma once
// The simulated switch's MIB: a sorted store of OID -> typed value, the
// description of which objects are writable and how (scalars and table
// columns, enumerations, ranges, RowStatus, creation defaults), all-or-nothing
// SET validation and application, and the recorded-agent text format
// ("OID|tag|value" lines) used for the seed and for the saved configuration.
//
// The model knows nothing of any SNMP library; the agent program translates
// varbinds into VnValue and back.

#include "VnException.h"
#include "VnValue.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VnSNMPVarDef;

namespace vrqsim {

using Oid = std::vector<uint32_t>;

// Dotted decimal, an optional leading dot; throws VnException(SimError::BadOid).
Oid ParseOid(std::string_view text);
std::string OidText(const Oid& oid);
bool StartsWith(const Oid& oid, const Oid& prefix);
Oid Concat(Oid prefix, std::initializer_list<uint32_t> tail);

// Error codes of the simulator's own failures (a block outside the module's).
namespace SimError {
constexpr int32_t BadOid = -601;
constexpr int32_t SeedSyntax = -602;
constexpr int32_t FileIo = -603;
constexpr int32_t BadDescription = -604;
constexpr int32_t BadOption = -605;
}  // namespace SimError

// SNMPv2 error statuses a SET can end with (RFC 3416 numbering).
namespace SetStatus {
constexpr int NoError = 0;
constexpr int GenErr = 5;
constexpr int NoAccess = 6;
constexpr int WrongType = 7;
constexpr int WrongLength = 8;
constexpr int WrongValue = 10;
constexpr int NoCreation = 11;
constexpr int InconsistentValue = 12;
constexpr int CommitFailed = 14;
constexpr int NotWritable = 17;
}  // namespace SetStatus

// RowStatus values.
namespace RowStatus {
constexpr int32_t Active = 1;
constexpr int32_t NotInService = 2;
constexpr int32_t NotReady = 3;
constexpr int32_t CreateAndGo = 4;
constexpr int32_t CreateAndWait = 5;
constexpr int32_t Destroy = 6;
}  // namespace RowStatus

// RMON EntryStatus values (RFC 2819): a row is created by createRequest,
// stays underCreation until its status is set to valid, and goes with
// invalid. Only the agent sets underCreation.
namespace EntryStatus {
constexpr int32_t Valid = 1;
constexpr int32_t CreateRequest = 2;
constexpr int32_t UnderCreation = 3;
constexpr int32_t Invalid = 4;
}  // namespace EntryStatus

// What the agent knows of one object: a scalar (instance .0) or a column of a
// table (instances are the row indexes). Objects without a description are
// served read-only as they are stored.
struct ColumnSpec {
    Oid oid;  // scalar: the object OID; column: entry OID + column number
    VnValue::Syntax syntax = VnValue::Syntax::Integer;
    bool writable = false;
    bool rowStatus = false;  // RowStatus semantics: createAndGo, destroy, active, notInService
    // The values of a row-status column that create and remove a row. A
    // RowStatus column uses createAndGo and destroy. Tables of the older
    // style create a row by writing a value such as "valid" or "add" to their
    // status column, which keeps that value, and remove it with "invalid" or
    // "delete"; there the creating value is accepted again on an existing row.
    int32_t createValue = RowStatus::CreateAndGo;
    int32_t destroyValue = RowStatus::Destroy;
    bool IsRowStatusStyle() const { return createValue == RowStatus::CreateAndGo; }
    // An RMON EntryStatus column (EntryStatusColumn): createRequest makes
    // the row underCreation, valid on an existing row makes it valid, invalid
    // removes it; valid never creates a row and createRequest never touches
    // an existing one.
    bool entryStatus = false;
    bool indexColumn = false;         // holds the row's one-sub-identifier index, filled at creation
    std::vector<int32_t> enumValues;  // the allowed values of an enumeration; empty: any
    std::optional<int64_t> minValue;  // numeric range (Integer, Gauge32, ...)
    std::optional<int64_t> maxValue;
    std::optional<size_t> minLength;  // octet string size
    std::optional<size_t> maxLength;
    // The allowed values of an enumeration that is not of integers (the
    // protocol OIDs of the USM user table); empty: any.
    std::vector<VnValue> valueSet;
    std::optional<VnValue> defaultValue;  // value of a row created by createAndGo without this column
};

// An RMON EntryStatus column at `oid` (the values of EntryStatus).
ColumnSpec EntryStatusColumn(Oid oid);

// One component of a table's index as the device reads it from the instance
// of a row being created. An instance that does not read as the index, part
// by part to its last sub-identifier, names no row that could ever exist.
struct IndexSpec {
    enum class Form : uint8_t {
        Number,           // one sub-identifier: an integer key
        Octets,           // a length, then that many octets (sub-identifiers up to 255)
        ImpliedOctets,    // octets to the end of the instance (IMPLIED, last key only)
        FixedOctets,      // `size` octets without a length (IpAddress, MAC address)
        ObjectId,         // a length, then that many sub-identifiers
        ImpliedObjectId,  // sub-identifiers to the end of the instance
    };
    Form form = Form::Number;
    size_t size = 0;       // FixedOctets: the number of octets
    int64_t minValue = 0;  // Number: the values a new row's key may take
    int64_t maxValue = 2147483647;
    std::vector<int32_t> enumValues;  // Number: when not empty, the only values
};

// A conceptual table: its entry OID, the number of sub-identifiers of an
// instance (0: any non-empty instance) and its columns.
struct TableSpec {
    Oid entry;
    size_t indexLength = 0;
    std::vector<ColumnSpec> columns;
    // The index, component by component; empty: only indexLength is checked.
    std::vector<IndexSpec> index;
};

// True when `instance` reads as the index `index` exactly: every component
// well formed (octets up to 255, lengths that match, integer keys in their
// range or enumeration) and no sub-identifier left over.
bool IndexFits(const std::vector<IndexSpec>& index, const Oid& instance);

// Description of an object from a descriptor record of the module: OID,
// value type code, access flags (0x04 writable), an integer option list (its
// values become the enumeration) and a range its label states. The caller
// adds what a descriptor does not say: RowStatus, other ranges, defaults.
ColumnSpec ColumnSpecFromVarDef(const VnSNMPVarDef& def);
// Syntax on the wire of a descriptor type code; throws for codes without one.
VnValue::Syntax SyntaxOfTypeCode(uint32_t typeCode);
// What a descriptor's type code and label say of the values the device
// takes: the syntax, the size of a fixed-size octet string (a MAC address 6
// octets, an IPv6 address 16), the longest display string, and the range
// that the label of an integer-valued variable states ("Aging
// Time[10-1000000]"), narrowing a range already set.
void ConstrainToDescriptor(ColumnSpec& spec, uint32_t typeCode, std::string_view label);

class Model {
public:
    using Store = std::map<Oid, VnValue>;
    using Entry = Store::value_type;

    struct VarBind {
        Oid oid;
        VnValue value;
    };
    struct SetError {
        int status = SetStatus::NoError;
        size_t index = 0;  // position of the refused varbind in the list, from 0
        bool Ok() const { return status == SetStatus::NoError; }
    };
    // Prior state of every OID a SET touched: the value, or nothing if absent.
    using UndoLog = std::vector<std::pair<Oid, std::optional<VnValue>>>;

    // ---- description ----
    // Throws VnException(SimError::BadDescription) for a malformed description.
    void DescribeScalar(ColumnSpec spec);
    void DescribeTable(TableSpec table);
    // Description of the object a variable belongs to, or null. For a column,
    // `instance` receives the row index and `table` the table.
    const ColumnSpec* Describe(const Oid& var, Oid* instance = nullptr, const TableSpec** table = nullptr) const;
    // True when exactly this object (scalar or column OID) has a description.
    bool IsDescribed(const Oid& object) const { return m_described.count(object) > 0; }

    // ---- store ----
    void Put(const Oid& oid, VnValue value) { m_store[oid] = std::move(value); }
    bool Erase(const Oid& oid) { return m_store.erase(oid) > 0; }
    const VnValue* Find(const Oid& oid) const;
    VnValue* FindMutable(const Oid& oid);
    // The first entry after `oid` in SNMP order (at or after it when inclusive).
    const Entry* Next(const Oid& oid, bool inclusive = false) const;
    // True when some stored OID lies under `prefix`.
    bool HasPrefix(const Oid& prefix) const;
    const Store& Entries() const { return m_store; }
    size_t Size() const { return m_store.size(); }
    void Clear() { m_store.clear(); }
    bool RowExists(const TableSpec& table, const Oid& instance) const;

    // ---- SET ----
    // Checks every varbind before anything changes; the first refusal wins.
    SetError Validate(const std::vector<VarBind>& vbs) const;
    // Applies a validated list: row creations first (defaults, index column,
    // RowStatus active), then the values, then destructions.
    UndoLog Apply(const std::vector<VarBind>& vbs);
    void Undo(const UndoLog& log);
    // Validate and, if accepted, apply.
    SetError Set(const std::vector<VarBind>& vbs);

    // ---- text form: one "OID|tag|value" line per variable, '#' comments ----
    // Replaces the store; throws VnException(SimError::SeedSyntax) naming the
    // source and line of the first bad line (the store is then unchanged).
    void LoadText(std::istream& in, const std::string& sourceName);
    void LoadFile(const std::string& path);
    void SaveText(std::ostream& out) const;
    std::string SaveText() const;

private:
    struct Described {
        ColumnSpec spec;
        int table = -1;  // index into m_tables, -1 for a scalar
    };
    void CheckSpec(const ColumnSpec& spec) const;
    int CheckValue(const ColumnSpec& spec, const VnValue& value) const;
    void Remember(UndoLog& log, const Oid& oid) const;

    Store m_store;
    std::map<Oid, Described> m_described;
    std::vector<TableSpec> m_tables;
};

// One line of the text form for a variable; ParseLine is its inverse and
// returns false for blank and comment lines. ParseLine throws
// VnException(SimError::SeedSyntax) for a malformed line.
std::string FormatLine(const Oid& oid, const VnValue& value);
bool ParseLine(std::string_view line, Oid& oid, VnValue& value);

// Writes `content` to `path` through a temporary file in the same directory,
// flushed to disk, then renamed over the old file: a reader sees the old or
// the new content, never a part. Throws VnException(SimError::FileIo).
void WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace vrqsim
