/*
 * Seven numbered message catalogues, each with a built-in text table and a process-wide slot that
 * a text file can replace. LoadCatalogue fills a slot from a file's non-blank lines. Text serves
 * an entry from that slot and falls back to the built-in table by index. MapError turns
 * session-library results into one code space and picks the matching catalogue text. The Raise
 * functions build a VnException from that text and a code, so message files only change wording,
 * never codes.
 */
#include "VnCatalogue.h"

#include "VnException.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <memory>

namespace {

// The position in the table is the entry number: RaiseCommonError(n) throws entry n with code -n,
// so entry 0 is success and entry 1 is code -1.
const std::vector<std::string> kCommonBuiltIn = {
    "Ok!",
    "Bad logic operand!",
    "Bad format specifier of edit's constraint!",
    "Empty value is not allowed!",
    "Please enter a string whose length is less than [MAXLEN]!",
    "Please enter a string whose length is [LEN]!",
    "Please enter a hex string whose length is less than [MAXLEN]!",
    "Please enter a hex string whose length is [LEN]!",
    "Please enter a number between [MIN] and [MAX]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than "
    "[MAXCOUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to "
    "[COUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and "
    "[MAX]!",
    "Out of range at index of array or list!",
    "Destination buffer is undersize!",
    "The source to dncrypt is not encrypted!",
    "Fail to read data from file([FILENAME])!",
    "Fail to write data to file([FILENAME])!",
    "Fail to write value in ini file([FILENAME])!",
    "Fail to read option data from file([FILENAME])!",
};

// Entry i holds the text for PDU error status i + 1.
const std::vector<std::string> kSnmpBuiltIn = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Entry i holds the text for session result -1402 - i.
const std::vector<std::string> kSnmpV3BuiltIn = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Entry i holds the text for session result 1401 + i.
const std::vector<std::string> kSnmpUsmBuiltIn = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Entry i holds the text for session result -1 - i.
const std::vector<std::string> kSnmpClassBuiltIn = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Status-line templates; the bracketed names mark where values go. MapError never selects this
// catalogue.
const std::vector<std::string> kSnmpMsgBuiltIn = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// Entry n is engine error n with code -500 - n; entry 28 (VnErrUnknown) is also what MapError uses
// for any result it does not know.
const std::vector<std::string> kVnSnmpBuiltIn = {
    "(VnSNMP++) Ok!",
    "(VnSNMP++) Fail to read SNMP variables from file([FILENAME])!",
    "(VnSNMP++) Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VnSNMP++) Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VnSNMP++) Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VnSNMP++) Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VnSNMP++) Cannot create the global VnSNMP++ session!",
    "(VnSNMP++) Error when loading SNMP engine boots counter!",
    "(VnSNMP++) Error when saving SNMP engine boots counter!",
    "(VnSNMP++) Invalid IP Address or DNS name!",
    "(VnSNMP++) Can't send get-next command for a SNMP variable list with single value!",
    "(VnSNMP++) Bad SNMP syntax!",
    "(VnSNMP++) Null value in the expression!",
    "(VnSNMP++) Bad SNMP syntax in the expression!",
    "(VnSNMP++) Bad key count of SNMP variable list!",
    "(VnSNMP++) Bad item type of SNMP variable list!",
    "(VnSNMP++) Bad item type of associated SNMP variable list!",
    "(VnSNMP++) Bad syntax of the associated SNMP variable's (partial) data!",
    "(VnSNMP++) Bad value of the associated SNMP variable's (partial) data!",
    "(VnSNMP++) Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "(VnSNMP++) No reference option list for a SNMP variable's (partial) data associating with a optional visual "
    "control!",
    "(VnSNMP++) Bad type of the associated visual control!",
    "(VnSNMP++) Count of the associated visual controls is not enough!",
    "(VnSNMP++) No system start time for the time whose data source is the SNMP variable's (partial) data with syntax "
    "timeticks!",
    "(VnSNMP++) Count of the value items for the chart's history data is not enough!",
    "(VnSNMP++) Log database is not connected!",
    "(VnSNMP++) Log database field not found!",
    "(VnSNMP++) Bad syntax for the history chart of log!",
    "(VnSNMP++) Unknown error code!",
};

// Links a catalogue's file name, relative to the load directory, to its built-in table.
struct CatalogueInfo {
    const char* fileName;
    const std::vector<std::string>* builtIn;
};

// Slot() uses the enum value as the index, so this order must follow the VnCatalogue enumerators.
constexpr std::array<CatalogueInfo, kCatalogueCount> kCatalogues = {{
    {"errmsg/common.err", &kCommonBuiltIn},
    {"errmsg/snmp.err", &kSnmpBuiltIn},
    {"errmsg/snmpv3.err", &kSnmpV3BuiltIn},
    {"errmsg/snmpusm.err", &kSnmpUsmBuiltIn},
    {"errmsg/snmpclass.err", &kSnmpClassBuiltIn},
    {"errmsg/snmp.msg", &kSnmpMsgBuiltIn},
    {"errmsg/vnsnmp.err", &kVnSnmpBuiltIn},
}};

// The texts in use; empty optional state is represented by `loaded == false`.
struct CatalogueState {
    bool loaded = false;
    std::vector<std::string> texts;
};

// A function-local static, created on first use and shared by every call; each slot starts with
// loaded false.
std::array<CatalogueState, kCatalogueCount>& States()
{
    static std::array<CatalogueState, kCatalogueCount> states;
    return states;
}

size_t Slot(VnCatalogue catalogue)
{
    return static_cast<size_t>(catalogue);
}

// A line counts when something other than blanks and control characters is left.
bool IsCountingLine(const char* piece)
{
    // A byte counts if it is above a space and is not DEL, so bytes from 0x80 up (multi-byte text)
    // count. A line of only spaces, tabs and CR LF does not count.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(piece); *p; ++p) {
        if (*p > ' ' && *p != 0x7F) return true;
    }
    return false;
}

// Lines are read with a buffer of 1024 characters, as the catalogue format has
// always been read: a piece holds at most 1023 characters (the buffer keeps
// one for its terminator), and a longer line becomes several pieces, each
// counting as a line of its own.
constexpr int kLineBuffer = 1024;

// A unique_ptr deleter, so the file is closed on every return path of LoadCatalogue.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

const char* CatalogueFileName(VnCatalogue catalogue)
{
    return kCatalogues[Slot(catalogue)].fileName;
}

bool LoadCatalogue(VnCatalogue catalogue, const std::string& fileName)
{
    // Binary mode, so CR LF reaches the loop unchanged and the code strips the line ending itself.
    std::unique_ptr<FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file) return false;

    // One pass collects the counting pieces; they replace the catalogue only
    // when at least one exists (a file of blank lines changes nothing).
    std::vector<std::string> texts;
    char buffer[kLineBuffer];
    while (std::fgets(buffer, kLineBuffer, file.get())) {
        // Blank pieces are skipped before they get an index, so entry numbers count only non-blank
        // lines and blank lines never shift the numbering.
        if (!IsCountingLine(buffer)) continue;
        std::string text(buffer);
        // "text\r\n" becomes "text"; a lone trailing "\n" is removed the same way.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
            if (!text.empty() && text.back() == '\r') text.pop_back();
        } else if (!text.empty() && text.back() == '\r') {
            // The buffer filled up right after a CR, so its LF (if any)
            // starts the next piece. Look ahead: a CR LF ending is removed
            // wherever the piece boundary falls; a CR followed by anything
            // else is part of the text. The LF is put back and read as a
            // blank piece, as any other line break at a piece boundary.
            const int next = std::getc(file.get());
            // Example: a 1023-character piece ending in CR, followed by LF. The CR is dropped, and
            // the LF is pushed back and then read as a blank piece.
            if (next != EOF) std::ungetc(next, file.get());
            if (next == '\n') text.pop_back();
        }
        texts.push_back(std::move(text));
    }
    // A read error or a file with no counting line leaves the slot as it was, whether built-in or
    // loaded earlier.
    if (std::ferror(file.get()) || texts.empty()) return false;

    CatalogueState& state = States()[Slot(catalogue)];
    state.loaded = true;
    state.texts = std::move(texts);
    return true;
}

void LoadCatalogues(const std::string& directory)
{
    // Results are ignored; a catalogue whose file is missing keeps its current texts.
    for (int i = 0; i < kCatalogueCount; ++i) {
        const auto catalogue = static_cast<VnCatalogue>(i);
        LoadCatalogue(catalogue, directory + "/" + CatalogueFileName(catalogue));
    }
}

void ResetCatalogues()
{
    // Assigning a fresh state sets loaded to false, so Text and CatalogueSize use the built-in
    // tables again.
    for (CatalogueState& state : States()) state = CatalogueState{};
}

std::string Text(VnCatalogue catalogue, int index)
{
    // Negative indices give an empty text and do not fall back.
    if (index < 0) return {};
    const CatalogueState& state = States()[Slot(catalogue)];
    // Example: a loaded common.err with 5 lines serves entries 0 to 4 from the file; entry 8 comes
    // from the built-in table.
    if (state.loaded && static_cast<size_t>(index) < state.texts.size()) return state.texts[static_cast<size_t>(index)];
    // Beyond a shorter loaded file: the built-in text of that index.
    const std::vector<std::string>& builtIn = *kCatalogues[Slot(catalogue)].builtIn;
    if (static_cast<size_t>(index) < builtIn.size()) return builtIn[static_cast<size_t>(index)];
    return {};
}

int CatalogueSize(VnCatalogue catalogue)
{
    const CatalogueState& state = States()[Slot(catalogue)];
    // A loaded catalogue reports its file's line count, even when Text still serves more entries
    // from the built-in table.
    return static_cast<int>(state.loaded ? state.texts.size() : kCatalogues[Slot(catalogue)].builtIn->size());
}

int BuiltInCatalogueSize(VnCatalogue catalogue)
{
    return static_cast<int>(kCatalogues[Slot(catalogue)].builtIn->size());
}

VnMappedError MapError(int c)
{
    // Every success value maps to code 0 with engine entry 0.
    if (c == 0 || c == 1400 || c == -1401) return {0, Text(VnCatalogue::VnSnmp, 0)};
    // Example: status 2 gives code -102 and Snmp entry 1 ("Variable does not exist").
    if (c >= 1 && c <= 18) return {-100 - c, Text(VnCatalogue::Snmp, c - 1)};
    // Example: 1401 gives code -301 and SnmpUsm entry 0.
    if (c >= 1401 && c <= 1414) return {1100 - c, Text(VnCatalogue::SnmpUsm, c - 1401)};
    // Example: -1402 gives code -201 and SnmpV3 entry 0; -1418 gives code -217 and entry 16.
    if (c <= -1402 && c >= -1418) return {c + 1201, Text(VnCatalogue::SnmpV3, -c - 1402)};
    // Example: -5 gives code -405 (the time-out) and SnmpClass entry 4.
    if (c <= -1 && c >= -23) return {c - 400, Text(VnCatalogue::SnmpClass, -c - 1)};
    // Anything outside these ranges gives code -528 and engine entry 28.
    return {EngineErrorCode(VnErrUnknown), Text(VnCatalogue::VnSnmp, VnErrUnknown)};
}

void RaiseEngineError(int n)
{
    throw VnException(Text(VnCatalogue::VnSnmp, n), EngineErrorCode(n));
}

void RaiseCommonError(int n)
{
    // Example: n = 1 throws "Bad logic operand!" (or its loaded replacement) with code -1.
    throw VnException(Text(VnCatalogue::Common, n), -n);
}
