#include "StartupConfig.h"

#include "VnException.h"
#include "VnIni.h"
#include "VnNumbers.h"

#include <QDate>
#include <QLocale>
#include <QSettings>
#include <QTime>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

namespace {

enum class Switch { Address, Port, Version, ContextName, ContextEngineID, ReadCommunity,
                    WriteCommunity, SecurityModel, SecurityLevel, SecurityName, AuthPassword,
                    PrivPassword, AuthProtocol, PrivProtocol };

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

void ApplySwitch(Switch which, const std::string& value, SessionSettings& s, SessionTexts& t)
{
    switch (which) {
    case Switch::Address:
        s.device.address = value;
        t.address = value;
        break;
    case Switch::Port:
        s.device.port = static_cast<uint16_t>(StrToIntOrRaise(value));
        break;
    case Switch::Version:
        s.security.version = static_cast<uint8_t>(StrToIntOrRaise(value));
        break;
    case Switch::ContextName:
        s.scope.contextName = value;
        break;
    case Switch::ContextEngineID:
        s.scope.contextEngineID = value;
        break;
    case Switch::ReadCommunity:
        s.security.readCommunity = value;
        t.readCommunity = value;
        break;
    case Switch::WriteCommunity:
        s.security.writeCommunity = value;
        t.writeCommunity = value;
        break;
    case Switch::SecurityModel:
        s.security.securityModel = StrToIntOrRaise(value);
        break;
    case Switch::SecurityLevel:
        s.security.securityLevel = IntOrZero(value);
        break;
    case Switch::SecurityName:
        s.security.securityName = value;
        break;
    case Switch::AuthPassword:
        s.security.authPassword = value;
        break;
    case Switch::PrivPassword:
        s.security.privPassword = value;
        break;
    case Switch::AuthProtocol:
        s.security.authProtocol = IntOrZero(value);
        break;
    case Switch::PrivProtocol:
        s.security.privProtocol = IntOrZero(value);
        break;
    }
}

// Stored levels and protocols count from 0, the session's from 1. Computed in
// 64 bits so that the largest stored number wraps instead of overflowing.
int32_t PlusOne(int32_t stored)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(stored) + 1));
}

constexpr const char* kCfgSection = "Program Information";

} // namespace

void RaiseConversionError(const std::string& text)
{
    throw VnException("'" + text + "' is not a valid integer value", kConversionErrorCode);
}

int32_t StrToIntOrRaise(const std::string& text)
{
    int32_t value = 0;
    if (!ParseWholeInt32(text, value))
        RaiseConversionError(text);
    return value;
}

void ParseCommandLine(const std::vector<std::string>& args, SessionSettings& settings,
                      SessionTexts& texts)
{
    for (const std::string& arg : args) {
        for (const SwitchEntry& entry : kSwitches) {
            const size_t at = arg.find(entry.text);
            if (at == std::string::npos)
                continue;
            ApplySwitch(entry.which, arg.substr(at + 2), settings, texts);
            break;
        }
    }
}

std::string ExecutableDirectory(const std::string& exePath)
{
    const size_t slash = exePath.rfind('/');
    if (slash == std::string::npos)
        return {};
    return exePath.substr(0, slash);
}

bool IsEmsMode(const std::string& exePath)
{
    const std::string directory = ExecutableDirectory(exePath);
    const size_t last = directory.rfind('/');
    if (last == std::string::npos)
        return false;
    // The component between the second-to-last and the last separator; with
    // no second-to-last one it runs from the start (empty below the root).
    const size_t previous = last == 0 ? std::string::npos : directory.rfind('/', last - 1);
    const size_t begin = previous == std::string::npos ? 0 : previous + 1;
    return directory.compare(begin, last - begin, "varnok_ems") == 0;
}

std::optional<std::string> LookupNmsPath(const QString& storeFile)
{
    // QSettings writes only when a value is set, so merely looking never
    // creates the file or its directory.
    const auto lookup = [](const QSettings& store) -> std::optional<std::string> {
        if (store.status() != QSettings::NoError || !store.contains(QStringLiteral("ExePath/Path")))
            return std::nullopt;
        return store.value(QStringLiteral("ExePath/Path")).toString().toStdString();
    };
    if (!storeFile.isEmpty())
        return lookup(QSettings(storeFile, QSettings::IniFormat));
    return lookup(QSettings(QSettings::IniFormat, QSettings::UserScope,
                            QStringLiteral("Varnok"), QStringLiteral("Orvex5.1")));
}

std::optional<std::string> CfgFilePath(bool emsMode, const std::string& exeDirectory,
                                       const std::string& address, const QString& storeFile)
{
    if (emsMode)
        return exeDirectory + "/" + address + ".cfg";
    const std::optional<std::string> nmsPath = LookupNmsPath(storeFile);
    if (!nmsPath)
        return std::nullopt;
    return *nmsPath + "../Conf/MBF/" + address + ".cfg";
}

bool ReadCfgFile(const std::string& path, SessionSettings& settings, SessionTexts& texts)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;

    const VnIni ini(path);
    const auto read = [&](const char* key) { return ini.ReadString(kCfgSection, key, ""); };
    VnSNMPSecurity& security = settings.security;

    settings.device.port = static_cast<uint16_t>(StrToIntOrRaise(read("AgentPort")));
    texts.port = std::to_string(settings.device.port);

    security.version = static_cast<uint8_t>(StrToIntOrRaise(read("Version")));
    texts.version = std::to_string(security.version);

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
    if (security.privProtocol == 3)
        security.privProtocol = 9;   // stored 2 is CBC-IDEA, the session's 9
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

SessionStartup ConfigureSession(const std::vector<std::string>& args, bool emsMode,
                                const std::string& exeDirectory, SessionSettings& settings,
                                SessionTexts& texts, const QString& storeFile)
{
    SessionStartup result;
    ParseCommandLine(args, settings, texts);
    const std::optional<std::string> path = CfgFilePath(emsMode, exeDirectory, texts.address, storeFile);
    if (!path)
        return result;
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
    for (const auto& [key, value] : lines)
        text += std::string("\r\n") + key + "=" + *value;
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
    const auto fail = [error](const std::string& what, int code) {
        if (error)
            *error = what + ": " + std::strerror(code);
        return false;
    };

    // mkstemp creates the file with mode 0600; fchmod keeps it so whatever
    // the process's umask.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fail("cannot create a temporary file beside " + path, errno);
    const auto abandon = [&](const std::string& what) {
        const int code = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return fail(what, code);
    };
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        return abandon("cannot restrict the permissions of " + temporary);

    const std::string bytes = FormatCfgFile(contents);
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon("cannot write " + temporary);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        return abandon("cannot flush " + temporary);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail("cannot close " + temporary, code);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail("cannot replace " + path, code);
    }

    // Make the rename itself durable. The file is complete and in place
    // already, so a directory that cannot be opened here is not a failure.
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
