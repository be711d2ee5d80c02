#pragma once
// Start-up configuration of the session without any window: the command-line
// grammar, EmsMode, the lookup of the management system's installation
// directory, and the per-device configuration file (address + ".cfg").

#include "SessionSettings.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Code carried by the conversion error "'%s' is not a valid integer value".
// It is an input error, so it lives in the block of input messages.
constexpr int32_t kConversionErrorCode = -1;

// Throws VnException("'<text>' is not a valid integer value", kConversionErrorCode).
[[noreturn]] void RaiseConversionError(const std::string& text);

// The whole text as a decimal 32-bit integer, or the conversion error.
int32_t StrToIntOrRaise(const std::string& text);

// Applies the arguments (without the program name) to the session and its
// texts, first to last. Each argument is decided by the first switch of
// "/I /t /v /c /d /R /W /m /l /n /A /P /a /p" that occurs anywhere in it; its
// value is the rest of the argument after the two switch characters. An
// argument holding no switch is ignored. Throws the conversion error for a
// numeric value that is not a decimal integer ("/l", "/a", "/p" take an empty
// value as 0), and, with the same code, for a "/t" outside 1 to 65535
// ("'<text>' is not a valid port") and a "/v" other than 0, 1 or 3
// ("'<text>' is not an SNMP version (0, 1 or 3)"): such a session would
// reach another port or read nothing.
void ParseCommandLine(const std::vector<std::string>& args, SessionSettings& settings, SessionTexts& texts);

// Throws VnException("'<address>' is neither an address nor a known host
// name", kConversionErrorCode) unless the address is a numeric IPv4 or IPv6
// address or a name that resolves (which may ask the name service).
void RaiseUnlessUsableAddress(const std::string& address);

// The directory of the executable, without a trailing "/" ("" for a bare name).
std::string ExecutableDirectory(const std::string& exePath);

// True when the directory one level above the executable's directory is named
// exactly "varnok_ems", that is the executable lies in .../varnok_ems/<dir>/.
bool IsEmsMode(const std::string& exePath);

// The management system's installation directory, the value "Path" of the
// group "ExePath" in the configuration store of organisation "Varnok",
// application "Orvex5.1": the INI files QSettings uses for them, looked at in
// its order ($XDG_CONFIG_HOME/Varnok/Orvex5.1.ini, $XDG_CONFIG_HOME/Varnok.ini,
// then Varnok/Orvex5.1.ini and then Varnok.ini in each of $XDG_CONFIG_DIRS,
// by default /etc/xdg); the first file holding the entry gives it.
// `storeFile` replaces that lookup with one INI file. The value is the whole
// rest of its line: "," and ";" are part of it. Blanks around it and what
// QSettings adds when writing a text (enclosing quotes, escapes) are removed,
// so a value written through QSettings reads back unchanged. The store is only
// read, never created. Empty when the entry is missing.
std::optional<std::string> LookupNmsPath(const QString& storeFile = QString());

// Where the address's configuration file is: in EmsMode beside the executable,
// otherwise the stored installation path (used as stored) + "../Conf/MBF/".
// Empty when not in EmsMode and the store has no installation path.
std::optional<std::string> CfgFilePath(bool emsMode, const std::string& exeDirectory, const std::string& address,
                                       const QString& storeFile = QString());

// Reads the configuration file into the session and its texts, keys in the
// order AgentPort, Version, ContextName, ContextEngineID, SecurityModel,
// SecurityLevel, SecurityName, AuthProtocol, PrivProtocol, AuthPassword,
// PrivPassword. Stored levels and protocols count from 0; the session counts
// from 1 (a stored PrivProtocol 2 becomes 9, CBC-IDEA). Returns false and
// changes nothing when no file exists at `path`. Throws the conversion error
// for a required number that is missing, empty or not an integer.
bool ReadCfgFile(const std::string& path, SessionSettings& settings, SessionTexts& texts);

// The outcome of the session part of start-up.
struct SessionStartup {
    bool cfgPathKnown = false;  // EmsMode, or the store gave the installation path
    bool cfgFileRead = false;   // a configuration file was found and read
    std::string cfgPath;        // the path looked at (when known)
};

// The start of a process's session, alike for the window and the headless
// snapshot: the SNMP session (boot counter in the working directory, default
// settings, event pump), then the message catalogues beside the executable.
// Its errors come with the built-in message texts. Returns the executable's
// directory (ExecutableDirectory). The command line and the configuration
// file come next (ConfigureSession).
std::string BeginSession(const std::string& exePath);

// Command line (whose address must be usable, RaiseUnlessUsableAddress),
// then the configuration file. The title gets the address only when
// `cfgPathKnown` is true.
SessionStartup ConfigureSession(const std::vector<std::string>& args, bool emsMode, const std::string& exeDirectory,
                                SessionSettings& settings, SessionTexts& texts, const QString& storeFile = QString());

// The texts the connection dialog writes, one per key of the file.
struct CfgFileContents {
    std::string agentIP;
    std::string agentPort;
    std::string version;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    std::string authProtocol;
    std::string privProtocol;
    std::string contextEngineID;
    std::string securityLevel;
    std::string contextName;
    std::string getCommStr;
    std::string setCommStr;
    std::string updateDate;
    std::string updateTime;
};

// The file's bytes: "[Program Information]" and one "key=value" line per key
// in the fixed order, SecurityModel always "3", lines joined by CR LF and no
// line break after the last.
std::string FormatCfgFile(const CfgFileContents& contents);

// The date and time of writing in the locale's short date and long time formats.
void SetUpdateStamp(CfgFileContents& contents);

// Writes the file so that it is replaced as a whole or not at all: the bytes
// go to a temporary file beside it, which is then renamed over it. The file
// holds pass phrases in clear text, so it is readable by its owner only.
// Returns false (and the reason in `error` when given) if it cannot be written;
// an existing file is then left as it was.
bool WriteCfgFile(const std::string& path, const CfgFileContents& contents, std::string* error = nullptr);
