#include "StartupConfig.h"

#include "SnmpSession.h"
#include "VnAtomicFile.h"
#include "VnCatalogue.h"
#include "VnException.h"
#include "VnIni.h"
#include "VnNumbers.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QTime>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>

namespace {

enum class Switch {
    Address,
    Port,
    Version,
    ContextName,
    ContextEngineID,
    ReadCommunity,
    WriteCommunity,
    SecurityModel,
    SecurityLevel,
    SecurityName,
    AuthPassword,
    PrivPassword,
    AuthProtocol,
    PrivProtocol
};

struct SwitchEntry {
    const char* text;
    Switch which;
};

// The order in which the switches are tried; the first found decides the argument.
constexpr std::array<SwitchEntry, 14> kSwitches = {{
    {"/I", Switch::Address},
    {"/t", Switch::Port},
    {"/v", Switch::Version},
    {"/c", Switch::ContextName},
    {"/d", Switch::ContextEngineID},
    {"/R", Switch::ReadCommunity},
    {"/W", Switch::WriteCommunity},
    {"/m", Switch::SecurityModel},
    {"/l", Switch::SecurityLevel},
    {"/n", Switch::SecurityName},
    {"/A", Switch::AuthPassword},
    {"/P", Switch::PrivPassword},
    {"/a", Switch::AuthProtocol},
    {"/p", Switch::PrivProtocol},
}};

// "/l", "/a" and "/p" take an empty value as 0.
int32_t IntOrZero(const std::string& value)
{
    return value.empty() ? 0 : StrToIntOrRaise(value);
}

// A port the session can reach: 1 to 65535. A larger number is not cut to
// 16 bits, which would reach some other port.
uint16_t PortOrRaise(const std::string& value)
{
    const int32_t port = StrToIntOrRaise(value);
    if (port < 1 || port > 65535) throw VnException("'" + value + "' is not a valid port", kConversionErrorCode);
    return static_cast<uint16_t>(port);
}

// SNMPv1, v2c or v3 in the session's numbering (0, 1, 3); any other number
// would leave a session that can read nothing.
VnSnmpVersion VersionOrRaise(const std::string& value)
{
    const int32_t version = StrToIntOrRaise(value);
    if (version != 0 && version != 1 && version != 3)
        throw VnException("'" + value + "' is not an SNMP version (0, 1 or 3)", kConversionErrorCode);
    return VersionFromNumber(version);
}

void ApplySwitch(Switch which, const std::string& value, SessionSettings& s, SessionTexts& t)
{
    switch (which) {
    case Switch::Address:
        s.device.address = value;
        t.address = value;
        break;
    case Switch::Port: s.device.port = PortOrRaise(value); break;
    case Switch::Version: s.security.version = VersionOrRaise(value); break;
    case Switch::ContextName: s.scope.contextName = value; break;
    case Switch::ContextEngineID: s.scope.contextEngineID = value; break;
    case Switch::ReadCommunity:
        s.security.readCommunity = value;
        t.readCommunity = value;
        break;
    case Switch::WriteCommunity:
        s.security.writeCommunity = value;
        t.writeCommunity = value;
        break;
    case Switch::SecurityModel: s.security.securityModel = StrToIntOrRaise(value); break;
    case Switch::SecurityLevel: s.security.securityLevel = IntOrZero(value); break;
    case Switch::SecurityName: s.security.securityName = value; break;
    case Switch::AuthPassword: s.security.authPassword = value; break;
    case Switch::PrivPassword: s.security.privPassword = value; break;
    case Switch::AuthProtocol: s.security.authProtocol = IntOrZero(value); break;
    case Switch::PrivProtocol: s.security.privProtocol = IntOrZero(value); break;
    }
}

// Stored levels and protocols count from 0, the session's from 1. Computed in
// 64 bits so that the largest stored number wraps instead of overflowing.
int32_t PlusOne(int32_t stored)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(stored) + 1));
}

constexpr const char* kCfgSection = "Program Information";

// The configuration store: the INI files QSettings uses for organisation
// "Varnok", application "Orvex5.1", and the entry "Path" of group "ExePath".
constexpr const char* kStoreOrganisation = "Varnok";
constexpr const char* kStoreApplication = "Orvex5.1";
constexpr const char* kStoreKey = "ExePath/Path";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// A group or key name as QSettings writes it: "\" stands for "/", "%XX" and
// "%UXXXX" for the character of that hexadecimal code.
QString UnescapedIniName(std::string_view text)
{
    QString name;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\\') {
            name += QLatin1Char('/');
            ++i;
            continue;
        }
        if (text[i] == '%' && i + 1 < text.size()) {
            const bool wide = text[i + 1] == 'U';
            const size_t first = i + (wide ? 2 : 1);
            const size_t digits = wide ? 4 : 2;
            if (first + digits <= text.size()) {
                bool ok = false;
                const uint code = QByteArray(text.data() + first, static_cast<qsizetype>(digits)).toUInt(&ok, 16);
                if (ok) {
                    name += QChar(static_cast<char16_t>(code));
                    i = first + digits;
                    continue;
                }
            }
        }
        name += QLatin1Char(text[i]);
        ++i;
    }
    return name;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True when the character at `at` is preceded by an odd number of backslashes.
bool IsEscaped(std::string_view text, size_t at)
{
    size_t backslashes = 0;
    while (backslashes < at && text[at - 1 - backslashes] == '\\') ++backslashes;
    return backslashes % 2 == 1;
}

// The text of a stored value, everything after "=" up to the end of its line.
// Unlike QSettings' own reading, "," does not split the value into a list and
// ";" does not start a comment, so a directory holding either is used as it
// is. What QSettings adds when it writes a text is undone, so a value it wrote
// reads back unchanged: blanks around the value, one pair of double quotes
// enclosing the whole value, the escapes \a \b \f \n \r \t \v \" \? \' \\,
// \x (hexadecimal) and \0.. (octal), and the "@" doubled at the start of a
// text that begins with "@". Other escaped characters are dropped with their
// backslash, as QSettings does.
std::string UnescapedIniValue(std::string_view raw)
{
    std::string_view text = Trimmed(raw);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"' && !IsEscaped(text, text.size() - 1))
        text = text.substr(1, text.size() - 2);

    std::string value;
    const auto appendCode = [&value](uint32_t code) {
        value += QString(QChar(static_cast<char16_t>(code))).toStdString();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\\') {
            value += text[i++];
            continue;
        }
        if (++i == text.size()) break;  // a backslash ending the value stands for nothing
        const char c = text[i++];
        switch (c) {
        case 'a': value += '\a'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'v': value += '\v'; break;
        case '"':
        case '?':
        case '\'':
        case '\\': value += c; break;
        case 'x': {
            uint32_t code = 0;
            bool any = false;
            for (int digit; i < text.size() && (digit = HexDigit(text[i])) >= 0; ++i) {
                code = code * 16 + static_cast<uint32_t>(digit);
                any = true;
            }
            if (any) appendCode(code);
            break;
        }
        default:
            if (c >= '0' && c <= '7') {
                uint32_t code = static_cast<uint32_t>(c - '0');
                for (; i < text.size() && text[i] >= '0' && text[i] <= '7'; ++i)
                    code = code * 8 + static_cast<uint32_t>(text[i] - '0');
                appendCode(code);
            }
            break;
        }
    }
    if (value.size() >= 2 && value[0] == '@' && value[1] == '@') value.erase(0, 1);
    return value;
}

// The raw text after "=" of the line giving `key` ("group/name") in the INI
// file, or nothing when the file is missing, unreadable or has no such line.
// Lines, groups, comments and keys are recognised as QSettings does: lines end
// at CR or LF, "[name]" opens a group ("[General]" the top level), a line
// starting with ";" is a comment, names are compared exactly after undoing
// QSettings' escapes, and of several lines for one key the last counts.
std::optional<std::string> RawIniValue(const QString& fileName, const QString& key)
{
    if (!QFileInfo(fileName).isFile()) return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();

    std::string_view rest(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    QString group;  // "" or "name/"
    std::optional<std::string> found;
    while (!rest.empty()) {
        const size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);

        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            const std::string_view name =
                Trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            if (EqualsIgnoringCase(name, "general")) {
                group.clear();
            } else {
                group = EqualsIgnoringCase(name, "%general")
                            ? QString::fromLatin1(name.data() + 1, static_cast<qsizetype>(name.size() - 1))
                            : UnescapedIniName(name);
                group += QLatin1Char('/');
            }
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (group + UnescapedIniName(Trimmed(line.substr(0, equals))) == key)
            found = std::string(line.substr(equals + 1));
    }
    return found;
}

// The files QSettings consults for an INI store of the user scope, most
// specific first: the application's and then the organisation's file in the
// user's configuration directory, then the application's files and then the
// organisation's files in each system-wide configuration directory.
QStringList StoreFiles()
{
    QStringList directories = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (directories.isEmpty())
        directories.append(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString organisationFile = QString::fromLatin1(kStoreOrganisation) + QStringLiteral(".ini");
    const QString applicationFile = QString::fromLatin1(kStoreOrganisation) + QLatin1Char('/') +
                                    QString::fromLatin1(kStoreApplication) + QStringLiteral(".ini");

    const QString user = directories.takeFirst() + QLatin1Char('/');
    QStringList files = {user + applicationFile, user + organisationFile};
    for (const QString& directory : std::as_const(directories))
        files.append(directory + QLatin1Char('/') + applicationFile);
    for (const QString& directory : std::as_const(directories))
        files.append(directory + QLatin1Char('/') + organisationFile);
    return files;
}

}  // namespace

void RaiseConversionError(const std::string& text)
{
    throw VnException("'" + text + "' is not a valid integer value", kConversionErrorCode);
}

int32_t StrToIntOrRaise(const std::string& text)
{
    int32_t value = 0;
    if (!ParseWholeInt32(text, value)) RaiseConversionError(text);
    return value;
}

void ParseCommandLine(const std::vector<std::string>& args, SessionSettings& settings, SessionTexts& texts)
{
    for (const std::string& arg : args) {
        for (const SwitchEntry& entry : kSwitches) {
            const size_t at = arg.find(entry.text);
            if (at == std::string::npos) continue;
            ApplySwitch(entry.which, arg.substr(at + 2), settings, texts);
            break;
        }
    }
}

void RaiseUnlessUsableAddress(const std::string& address)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = address.empty() ? EAI_NONAME : ::getaddrinfo(address.c_str(), nullptr, &hints, &found);
    if (found) ::freeaddrinfo(found);
    if (rc != 0)
        throw VnException("'" + address + "' is neither an address nor a known host name", kConversionErrorCode);
}

std::string ExecutableDirectory(const std::string& exePath)
{
    const size_t slash = exePath.rfind('/');
    if (slash == std::string::npos) return {};
    return exePath.substr(0, slash);
}

bool IsEmsMode(const std::string& exePath)
{
    const std::string directory = ExecutableDirectory(exePath);
    const size_t last = directory.rfind('/');
    if (last == std::string::npos) return false;
    // The component between the second-to-last and the last separator; with
    // no second-to-last one it runs from the start (empty below the root).
    const size_t previous = last == 0 ? std::string::npos : directory.rfind('/', last - 1);
    const size_t begin = previous == std::string::npos ? 0 : previous + 1;
    return directory.compare(begin, last - begin, "varnok_ems") == 0;
}

std::optional<std::string> LookupNmsPath(const QString& storeFile)
{
    // The files are only read, so merely looking never creates a file or a
    // directory. The value's line is read here rather than through QSettings,
    // whose reading would turn a path holding "," into a list and cut one
    // holding ";".
    const QStringList files = storeFile.isEmpty() ? StoreFiles() : QStringList{storeFile};
    const QString key = QString::fromLatin1(kStoreKey);
    for (const QString& file : files) {
        if (const std::optional<std::string> raw = RawIniValue(file, key)) return UnescapedIniValue(*raw);
    }
    return std::nullopt;
}

std::optional<std::string> CfgFilePath(bool emsMode, const std::string& exeDirectory, const std::string& address,
                                       const QString& storeFile)
{
    if (emsMode) return exeDirectory + "/" + address + ".cfg";
    const std::optional<std::string> nmsPath = LookupNmsPath(storeFile);
    if (!nmsPath) return std::nullopt;
    return *nmsPath + "../Conf/MBF/" + address + ".cfg";
}

bool ReadCfgFile(const std::string& path, SessionSettings& settings, SessionTexts& texts)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;

    const VnIni ini(path);
    const auto read = [&](const char* key) { return ini.ReadString(kCfgSection, key, ""); };
    VnSNMPSecurity& security = settings.security;

    settings.device.port = static_cast<uint16_t>(StrToIntOrRaise(read("AgentPort")));
    texts.port = std::to_string(settings.device.port);

    security.version = VersionFromNumber(StrToIntOrRaise(read("Version")));
    texts.version = std::to_string(VersionNumber(security.version));

    if (const std::string contextName = read("ContextName"); !contextName.empty()) {
        settings.scope.contextName = contextName;
        texts.contextName = contextName;
    }

    settings.scope.contextEngineID = read("ContextEngineID");
    texts.contextEngineID = settings.scope.contextEngineID;

    security.securityModel = StrToIntOrRaise(read("SecurityModel"));
    texts.securityModel = std::to_string(security.securityModel);

    security.securityLevel = PlusOne(StrToIntOrRaise(read("SecurityLevel")));
    texts.securityLevel = std::to_string(security.securityLevel);

    security.securityName = read("SecurityName");
    texts.securityName = security.securityName;

    security.authProtocol = PlusOne(StrToIntOrRaise(read("AuthProtocol")));
    texts.authProtocol = std::to_string(security.authProtocol);

    security.privProtocol = PlusOne(StrToIntOrRaise(read("PrivProtocol")));
    if (security.privProtocol == 3) security.privProtocol = 9;  // stored 2 is CBC-IDEA, the session's 9
    texts.privProtocol = std::to_string(security.privProtocol);

    if (const std::string authPassword = read("AuthPassword"); !authPassword.empty()) {
        security.authPassword = authPassword;
        texts.authPassword = authPassword;
    }
    if (const std::string privPassword = read("PrivPassword"); !privPassword.empty()) {
        security.privPassword = privPassword;
        texts.privPassword = privPassword;
    }
    return true;
}

std::string BeginSession(const std::string& exePath)
{
    InitSnmpSession(std::string());
    const std::string directory = ExecutableDirectory(exePath);
    LoadCatalogues(directory);
    return directory;
}

SessionStartup ConfigureSession(const std::vector<std::string>& args, bool emsMode, const std::string& exeDirectory,
                                SessionSettings& settings, SessionTexts& texts, const QString& storeFile)
{
    SessionStartup result;
    ParseCommandLine(args, settings, texts);
    RaiseUnlessUsableAddress(settings.device.address);
    const std::optional<std::string> path = CfgFilePath(emsMode, exeDirectory, texts.address, storeFile);
    if (!path) return result;
    result.cfgPathKnown = true;
    result.cfgPath = *path;
    result.cfgFileRead = ReadCfgFile(*path, settings, texts);
    return result;
}

std::string FormatCfgFile(const CfgFileContents& c)
{
    const std::pair<const char*, const std::string*> lines[] = {
        {"AgentIP", &c.agentIP},
        {"AgentPort", &c.agentPort},
        {"Version", &c.version},
        {"SecurityName", &c.securityName},
        {"AuthPassword", &c.authPassword},
        {"PrivPassword", &c.privPassword},
        {"AuthProtocol", &c.authProtocol},
        {"PrivProtocol", &c.privProtocol},
        {"ContextEngineID", &c.contextEngineID},
        {"SecurityLevel", &c.securityLevel},
        {"ContextName", &c.contextName},
        {"GetCommStr", &c.getCommStr},
        {"SetCommStr", &c.setCommStr},
        {"UpdateDate", &c.updateDate},
        {"UpdateTime", &c.updateTime},
    };
    std::string text = std::string("[") + kCfgSection + "]";
    for (const auto& [key, value] : lines) text += std::string("\r\n") + key + "=" + *value;
    text += "\r\nSecurityModel=3";
    return text;
}

void SetUpdateStamp(CfgFileContents& contents)
{
    const QLocale locale = QLocale::system();
    contents.updateDate = locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    contents.updateTime = locale.toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
}

bool WriteCfgFile(const std::string& path, const CfgFileContents& contents, std::string* error)
{
    // The file holds pass phrases in clear text: readable by its owner only.
    return WriteFileAtomically(path, FormatCfgFile(contents), S_IRUSR | S_IWUSR, error);
}
