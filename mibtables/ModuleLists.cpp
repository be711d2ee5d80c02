// Module-wide lists: the names of the value types, var-list kinds and access
// flags, and the one-port bit maps.
// Constructed before main in the order defined here, destroyed in reverse
// order at exit.

#include "MibTables.h"

namespace {

constexpr VnIntOption kTypeNames[] = {
    {1, "boolean"},     {2, "integer"},    {3, "bitstr"},      {4, "octetstr"},
    {5, "null"},        {6, "objectid"},   {64, "ipaddress"},  {65, "counter"},
    {66, "guage"},      {67, "timeticks"}, {68, "opaque"},     {69, "nsapaddr"},
    {70, "counter64"},  {71, "uinteger"},  {72, "double"},     {73, "macaddress"},
    {74, "datetime"},   {75, "bcdatetime"}, {76, "displaystr"}, {77, "ipv6address"},
    {193, "bool8"},     {194, "int8"},     {195, "uint8"},     {196, "bool16"},
    {197, "int16"},     {198, "uint16"},   {0, nullptr},
};

constexpr VnIntOption kKindNames[] = {
    {KindNumber(VnKind::SVT_SV), "SVT_SV"}, {KindNumber(VnKind::MVT_SV), "MVT_SV"},
    {KindNumber(VnKind::MVT_FMV), "MVT_FMV"}, {KindNumber(VnKind::MVT_UMV), "MVT_UMV"},
    {0, nullptr},
};

constexpr VnIntOption kAccessNames[] = {
    {VnFlag::Key, "notaccess"}, {VnFlag::Read, "readonly"}, {VnFlag::Write, "writeonly"},
    {VnFlag::ReadWrite, "readwrite"}, {VnFlag::Shown, "derived"}, {VnFlag::Hidden, "hidden"},
    {VnFlag::Excluded, "invalid"}, {0, nullptr},
};

// One bit per port, port 1 in the most significant bit of the first octet;
// seven octets written as 14 hex digits.
constexpr VnTextOption kPortBitmaps[] = {
    {"80000000000000", "Port 1"},
    {"40000000000000", "Port 2"},
    {"20000000000000", "Port 3"},
    {"10000000000000", "Port 4"},
    {"08000000000000", "Port 5"},
    {"04000000000000", "Port 6"},
    {"02000000000000", "Port 7"},
    {"01000000000000", "Port 8"},
    {"00800000000000", "Port 9"},
    {"00400000000000", "Port 10"},
    {"00200000000000", "Port 11"},
    {"00100000000000", "Port 12"},
    {"00080000000000", "Port 13"},
    {"00040000000000", "Port 14"},
    {"00020000000000", "Port 15"},
    {"00010000000000", "Port 16"},
    {"00008000000000", "Port 17"},
    {"00004000000000", "Port 18"},
    {"00002000000000", "Port 19"},
    {"00001000000000", "Port 20"},
    {"00000800000000", "Port 21"},
    {"00000400000000", "Port 22"},
    {"00000200000000", "Port 23"},
    {"00000100000000", "Port 24"},
    {"00000080000000", "Port 25"},
    {"00000040000000", "Port 26"},
    {nullptr, nullptr},
};

}  // namespace

namespace VnMib {

const VnOptionList TypeNames(kTypeNames);
const VnOptionList KindNames(kKindNames);
const VnOptionList AccessNames(kAccessNames);
const VnOptionList PortBitmaps(kPortBitmaps, VnOptionList::TextValues);

}  // namespace VnMib
