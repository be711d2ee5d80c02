#pragma once
// The seven message catalogues: numbered texts compiled in, replaceable at
// start-up by text files beside the executable; and the mapping of every
// session-library result into the module's single code space.

#include <cstdint>
#include <string>
#include <vector>

enum class VnCatalogue {
    Common,     // "errmsg/common.err": input constraints and expressions, code -n
    Snmp,       // "errmsg/snmp.err": PDU error status 1..18
    SnmpV3,     // "errmsg/snmpv3.err": SNMPv3 message processing
    SnmpUsm,    // "errmsg/snmpusm.err": user-based security
    SnmpClass,  // "errmsg/snmpclass.err": session library class errors
    SnmpMsg,    // "errmsg/snmp.msg": status line templates
    VnSnmp,     // "errmsg/vnsnmp.err": the engine's own messages, code -500 - n
};

constexpr int kCatalogueCount = 7;

// Relative file name of a catalogue ("errmsg/common.err", ...).
const char* CatalogueFileName(VnCatalogue catalogue);

// Replaces the catalogue's texts by the counting lines of the file. A file
// that cannot be opened, or that holds only blank lines, changes nothing.
// Returns true when the catalogue was replaced.
bool LoadCatalogue(VnCatalogue catalogue, const std::string& fileName);

// Loads all seven catalogues from directory + "/" + their relative names.
void LoadCatalogues(const std::string& directory);

// Restores the built-in texts of every catalogue.
void ResetCatalogues();

// Entry `index` of the catalogue. An index beyond a catalogue loaded from a
// shorter file falls back to the built-in text of that index, so a partly
// translated file never blanks a message; beyond the built-in texts as well
// the result is empty.
std::string Text(VnCatalogue catalogue, int index);

// Number of entries the catalogue holds now.
int CatalogueSize(VnCatalogue catalogue);

// Built-in entry count of each catalogue.
int BuiltInCatalogueSize(VnCatalogue catalogue);

struct VnMappedError {
    int32_t code = 0;
    std::string message;
};

// Maps a session-library result (its numbering: 0/1400/-1401 success, 1..18
// PDU error status, 1401..1414 USM, -1402..-1418 message processing, -1..-23
// class errors) into the module's code and message.
VnMappedError MapError(int result);

// Engine error n of "vnsnmp.err" (code -500 - n).
enum VnEngineError : int {
    VnOk = 0,
    VnErrCreateSession = 6,
    VnErrLoadBoots = 7,
    VnErrSaveBoots = 8,
    VnErrInvalidAddress = 9,
    VnErrGetNextSingle = 10,
    VnErrBadSyntax = 11,
    VnErrNullInExpression = 12,
    VnErrBadExpressionSyntax = 13,
    VnErrBadKeyCount = 14,
    VnErrBadItemType = 15,
    VnErrBadAssociatedItemType = 16,
    VnErrBadPartialSyntax = 17,
    VnErrBadPartialValue = 18,
    VnErrPartialOutOfRange = 19,
    VnErrNoOptionList = 20,
    VnErrBadControlType = 21,
    VnErrTooFewControls = 22,
    VnErrNoStartTime = 23,
    VnErrUnknown = 28,
};

// Code of engine error n.
constexpr int32_t EngineErrorCode(int n)
{
    return -500 - n;
}

// Throws VnException with the catalogue text and code of engine error n.
[[noreturn]] void RaiseEngineError(int n);

// Throws VnException with the text and code (-n) of common.err entry n.
[[noreturn]] void RaiseCommonError(int n);

// The record an asynchronous completion receives.
struct VnSNMPError {
    int32_t code = 0;
    int32_t errorIndex = 0;
    std::string message;
    std::string agentAddress;
    uint16_t agentPort = 0;
    bool done = false;
};
