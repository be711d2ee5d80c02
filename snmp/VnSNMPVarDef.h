#pragma once
// Static description of one MIB variable. Descriptor tables are constant
// arrays of these, ended by a record whose oid is null.

#include <cstdint>

class VnOptionList;

// Value type codes of a descriptor (names as in the type-name list).
namespace VnType {
constexpr uint32_t Boolean = 1;
constexpr uint32_t Integer = 2;
constexpr uint32_t BitStr = 3;
constexpr uint32_t OctetStr = 4;
constexpr uint32_t Null = 5;
constexpr uint32_t ObjectId = 6;
constexpr uint32_t IpAddress = 64;
constexpr uint32_t Counter = 65;
constexpr uint32_t Guage = 66;
constexpr uint32_t TimeTicks = 67;
constexpr uint32_t Opaque = 68;
constexpr uint32_t NsapAddr = 69;
constexpr uint32_t Counter64 = 70;
constexpr uint32_t UInteger = 71;
constexpr uint32_t Double = 72;
constexpr uint32_t MacAddress = 73;
constexpr uint32_t DateTime = 74;
constexpr uint32_t BcDateTime = 75;
constexpr uint32_t DisplayStr = 76;
constexpr uint32_t Ipv6Address = 77;
// Slice-only types of partial data.
constexpr uint32_t SliceBool8 = 193;
constexpr uint32_t SliceInt8 = 194;
constexpr uint32_t SliceUInt8 = 195;
constexpr uint32_t SliceBool16 = 196;
constexpr uint32_t SliceUInt16 = 197;
constexpr uint32_t SliceUInt16b = 198;
}  // namespace VnType

// Flag bits of a descriptor.
namespace VnFlag {
constexpr int32_t Key = 0x01;    // index column: value from the instance part, not fetched
constexpr int32_t Read = 0x02;   // fetched by GET and GET-NEXT
constexpr int32_t Write = 0x04;  // sent by SET
constexpr int32_t ReadWrite = 0x06;
constexpr int32_t Shown = 0x08;     // a list-view column although neither key nor read
constexpr int32_t Hidden = 0x10;    // never a visible column
constexpr int32_t Excluded = 0x20;  // left out of every request and display
constexpr int32_t Implied = 0x40;   // last key without a length sub-identifier
constexpr int32_t KeyImplied = 0x41;
}  // namespace VnFlag

// Kinds of a var list.
enum class VnKind : uint8_t {
    SVT_SV = 0,   // group of scalars
    MVT_SV = 1,   // one instance
    MVT_FMV = 2,  // table edited in place
    MVT_UMV = 3,  // table
};

// The kind's number, as the descriptor files and option lists write it.
constexpr int32_t KindNumber(VnKind kind)
{
    return static_cast<int32_t>(kind);
}

struct VnSNMPVarDef {
    const char* oid;              // dotted decimal, without instance part
    const char* label;            // editor caption, list-view column header
    uint32_t type;                // VnType code
    int32_t flags;                // VnFlag bits
    const VnOptionList* options;  // shared, never owned
    const char* readExpression;   // applied after a read, or null
    const char* writeExpression;  // applied before a write, or null
    const char* extra;            // spare text, copied, not interpreted
    const char* value;            // initial value text, usually null
    const char* instanceOid;      // usually null
};
