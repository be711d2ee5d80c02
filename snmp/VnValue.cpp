/*
 * Factories that build a VnValue for one syntax each, setting only the member that syntax uses and
 * leaving the others zero or empty, so the defaulted comparison finds two values built alike
 * equal.
 */
#include "VnValue.h"

VnValue VnValue::Integer(int32_t v)
{
    VnValue value(Syntax::Integer);
    value.m_int = v;
    return value;
}

VnValue VnValue::Unsigned(Syntax syntax, uint32_t v)
{
    VnValue value(syntax);
    // The 32-bit value sits in the 64-bit member; AsUInt32 narrows it back.
    value.m_u64 = v;
    return value;
}

VnValue VnValue::Counter64(uint64_t v)
{
    VnValue value(Syntax::Counter64);
    value.m_u64 = v;
    return value;
}

VnValue VnValue::Octets(std::string bytes, Syntax syntax)
{
    VnValue value(syntax);
    value.m_bytes = std::move(bytes);
    return value;
}

VnValue VnValue::IpAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    VnValue value(Syntax::IpAddress);
    value.m_bytes = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)};
    return value;
}

VnValue VnValue::ObjectId(std::vector<uint32_t> subids)
{
    VnValue value(Syntax::ObjectId);
    value.m_oid = std::move(subids);
    return value;
}

bool VnValue::IsNullOrException() const
{
    // NULL and the three SNMPv2 exception syntaxes, none of which carries a value.
    return m_syntax == Syntax::Null || m_syntax == Syntax::NoSuchObject || m_syntax == Syntax::NoSuchInstance ||
           m_syntax == Syntax::EndOfMibView;
}

bool VnValue::IsUnsigned32() const
{
    return m_syntax == Syntax::Counter32 || m_syntax == Syntax::Gauge32 || m_syntax == Syntax::TimeTicks;
}
