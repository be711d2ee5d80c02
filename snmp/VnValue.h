#pragma once
// The syntax and value of one varbind, independent of any SNMP library.

#include <cstdint>
#include <string>
#include <vector>

class VnValue {
public:
    // ASN.1 tags of the SNMP syntaxes.
    enum class Syntax : uint8_t {
        Integer = 0x02,
        OctetString = 0x04,
        Null = 0x05,
        ObjectId = 0x06,
        IpAddress = 0x40,
        Counter32 = 0x41,
        Gauge32 = 0x42,
        TimeTicks = 0x43,
        Opaque = 0x44,
        Counter64 = 0x46,
        NoSuchObject = 0x80,
        NoSuchInstance = 0x81,
        EndOfMibView = 0x82,
    };

    VnValue() = default;

    static VnValue Null() { return VnValue(Syntax::Null); }
    static VnValue Exception(Syntax syntax) { return VnValue(syntax); }
    static VnValue Integer(int32_t v);
    static VnValue Unsigned(Syntax syntax, uint32_t v);  // Counter32, Gauge32 or TimeTicks
    static VnValue Counter64(uint64_t v);
    static VnValue Octets(std::string bytes, Syntax syntax = Syntax::OctetString);  // or Opaque
    static VnValue IpAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    static VnValue ObjectId(std::vector<uint32_t> subids);

    Syntax GetSyntax() const { return m_syntax; }
    bool IsNullOrException() const;
    bool IsOctets() const { return m_syntax == Syntax::OctetString || m_syntax == Syntax::Opaque; }
    bool IsUnsigned32() const;

    int32_t AsInt32() const { return m_int; }
    uint32_t AsUInt32() const { return static_cast<uint32_t>(m_u64); }
    uint64_t AsUInt64() const { return m_u64; }
    // Octets of an octet string or Opaque; the 4 octets of an IpAddress.
    const std::string& Bytes() const { return m_bytes; }
    const std::vector<uint32_t>& Oid() const { return m_oid; }

    bool operator==(const VnValue& other) const = default;

private:
    explicit VnValue(Syntax syntax) : m_syntax(syntax) {}

    Syntax m_syntax = Syntax::Null;
    int32_t m_int = 0;
    uint64_t m_u64 = 0;
    std::string m_bytes;
    std::vector<uint32_t> m_oid;
};
