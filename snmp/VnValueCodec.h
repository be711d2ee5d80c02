#pragma once
// Conversions between SNMP values and the value texts that travel through
// the engine, the bindings and the controls: received value to text, text to
// the value of a SET, index keys in the instance part of a table OID, and
// slices of an octet string bound to single controls.
//
// Errors raise VnException: -511 unknown type code, -518 a slice shorter than
// its type needs, -519 a slice beyond the end of the value.

#include "VnSNMPVarList.h"
#include "VnValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---- text forms ----------------------------------------------------------
std::string OctetsToHex(std::string_view octets);  // "00A1FF"
std::string HexToOctets(std::string_view text);    // blanks removed, odd first digit alone, non-hex = 0
std::string TicksToText(uint32_t ticks);           // "1 day 0:00:00.00"
uint32_t TextToTicks(std::string_view text);
std::string Counter64ToText(uint64_t value);
uint64_t TextToCounter64(std::string_view text);  // decimal real rounded into 64 bits
std::string RealToText(double value);             // up to 15 significant digits
double TextToReal(std::string_view text);
std::string DateTime75ToText(double days);  // "yyyy/mm/dd hh:nn:ss am/pm"
double TextToDateTime75(std::string_view text);
std::string OidToText(const std::vector<uint32_t>& subids);
std::vector<uint32_t> TextToOid(std::string_view text);
std::string IpToText(std::string_view fourOctets);  // missing octets read as 0
std::string TextToIp(std::string_view text);        // 4 octets; unreadable parts give 0

// ---- received values and SET values ---------------------------------------
// Text of a received value for a variable of type code `type`, through the
// option list when there is one.
std::string ValueToText(uint32_t type, const VnOptionList* options, const VnValue& value);
// Value a SET sends for a value text.
VnValue TextToValue(uint32_t type, const VnOptionList* options, const std::string& text);

// Stores the text of a received value in the entry's value text.
void StoreResponseValue(VnSNMPVar& entry, const VnValue& value);
// The value a SET sends for the entry's value text.
VnValue PutSetValue(const VnSNMPVar& entry);

// ---- index keys ----------------------------------------------------------
// Sub-identifiers (dotted text, possibly empty) that encode a key's value text.
std::string EncodeIndexKey(uint32_t type, const VnOptionList* options, const std::string& valueText, bool implied);
// Reads one key from the front of an instance text ("3.97.98.99.7"): the value
// text is stored in `valueText`, the rest of the instance (without its leading
// dot) is returned. A truncated instance yields what is there.
std::string DecodeIndexKey(uint32_t type, const VnOptionList* options, bool implied, std::string_view instance,
                           std::string& valueText);

// Entry forms: `implied` is true for the last key of an implied-flagged entry.
std::string EncodeIndexKey(const VnSNMPVar& entry, bool implied);
std::string DecodeIndexKey(VnSNMPVar& entry, bool implied, std::string_view instance);

// Splits dotted sub-identifier text; a part that is not a number reads as its
// leading digits (0 if none), kept in 32 bits.
std::vector<uint32_t> ParseSubids(std::string_view text);

// ---- slices (partial data) -----------------------------------------------
// The slice of `octets` at `offset` for a slice type (1..77, 193..198).
std::string ExtractSlice(uint32_t sliceType, const std::string& octets, size_t offset);
// Text of a slice already extracted.
std::string SliceToText(uint32_t sliceType, const std::string& slice);
// Octets of a slice for a text.
std::string TextToSlice(uint32_t sliceType, const std::string& text);

// ---- DateAndTime -----------------------------------------------------------
class VnDateTime {
public:
    VnDateTime();                                           // now, local time, +0:0
    explicit VnDateTime(const std::string& text);           // "y-m-d,h:m:s.d[,+h:m]"
    static VnDateTime FromOctets(std::string_view octets);  // missing octets are 0

    std::string Text() const;
    std::string Octets() const;  // 11 octets, year in network order

    uint16_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minutes = 0, seconds = 0, deciSeconds = 0;
    char direction = '+';
    uint8_t utcHours = 0, utcMinutes = 0;

private:
    struct Raw {};
    explicit VnDateTime(Raw) {}
};

// ---- delimited number lists --------------------------------------------------
class VnNumList {
public:
    explicit VnNumList(char delimiter = '.') : m_delimiter(delimiter) {}
    VnNumList(const std::string& text, char delimiter);

    void Parse(const std::string& text);
    int Count() const { return static_cast<int>(m_values.size()); }
    int32_t Value(int index) const { return m_values.at(static_cast<size_t>(index)); }
    const std::vector<int32_t>& Values() const { return m_values; }
    int IndexOf(int32_t value) const;
    char Delimiter() const { return m_delimiter; }
    std::string Text() const;

private:
    char m_delimiter;
    std::vector<int32_t> m_values;
};
