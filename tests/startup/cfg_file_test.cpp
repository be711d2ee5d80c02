#include "StartupConfig.h"
#include "StartupTestUtil.h"
#include "VnException.h"

#include <QSettings>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace startup_test;

namespace {

// A configuration file with the given key values, in the order the
// connection dialog writes them (keys mapped to nullptr are left out).
std::string CfgText(const std::map<std::string, const char*>& overrides)
{
    const std::vector<std::pair<std::string, const char*>> keys = {
        {"AgentIP", "192.0.2.1"}, {"AgentPort", "161"},   {"Version", "3"},
        {"SecurityName", "MD5_User"}, {"AuthPassword", "authpass1"}, {"PrivPassword", ""},
        {"AuthProtocol", "1"},    {"PrivProtocol", "0"},  {"ContextEngineID", ""},
        {"SecurityLevel", "1"},   {"ContextName", ""},    {"GetCommStr", "rdcomm"},
        {"SetCommStr", "wrcomm1"}, {"UpdateDate", "12/12/2026"}, {"UpdateTime", "13:00:00"},
        {"SecurityModel", "3"},
    };
    std::string text = "[Program Information]";
    for (const auto& [key, value] : keys) {
        const auto o = overrides.find(key);
        const char* v = o == overrides.end() ? value : o->second;
        if (v)
            text += "\r\n" + key + "=" + v;
    }
    return text;
}

struct ReadCase {
    const char* name;
    std::vector<std::string> args;                 // command line before the file
    std::map<std::string, const char*> overrides;  // of CfgText's values
    std::function<void(SessionSettings&, SessionTexts&)> expect;   // applied to the command line's result
};

TEST(CfgReader, AppliesKeysWithTheShiftedNumbering)
{
    // What every file of CfgText applies unless a case overrides it.
    const auto base = [](SessionSettings& s, SessionTexts& t) {
        s.device.port = 161;
        t.port = "161";
        s.security.version = 3;
        t.version = "3";
        s.security.securityName = t.securityName = "MD5_User";
        s.security.authPassword = t.authPassword = "authpass1";
        s.security.authProtocol = 2;
        t.authProtocol = "2";
        s.security.privProtocol = 1;
        t.privProtocol = "1";
        s.scope.contextEngineID = t.contextEngineID = "";
        s.security.securityLevel = 2;
        t.securityLevel = "2";
        s.security.securityModel = 3;
        t.securityModel = "3";
    };
    const ReadCase cases[] = {
        {"the base file", {}, {}, [](SessionSettings&, SessionTexts&) {}},
        {"PrivProtocol 1 gives CBC-DES", {}, {{"PrivProtocol", "1"}},
         [](SessionSettings& s, SessionTexts& t) { s.security.privProtocol = 2; t.privProtocol = "2"; }},
        {"PrivProtocol 2 gives CBC-IDEA (9)", {}, {{"PrivProtocol", "2"}},
         [](SessionSettings& s, SessionTexts& t) { s.security.privProtocol = 9; t.privProtocol = "9"; }},
        {"PrivProtocol 3 is only shifted", {}, {{"PrivProtocol", "3"}},
         [](SessionSettings& s, SessionTexts& t) { s.security.privProtocol = 4; t.privProtocol = "4"; }},
        {"stored -1 (nothing chosen in the dialog) gives 0", {},
         {{"AuthProtocol", "-1"}, {"PrivProtocol", "-1"}, {"SecurityLevel", "-1"}},
         [](SessionSettings& s, SessionTexts& t) {
             s.security.authProtocol = s.security.privProtocol = s.security.securityLevel = 0;
             t.authProtocol = t.privProtocol = t.securityLevel = "0";
         }},
        {"authPriv with HMAC-SHA", {}, {{"AuthProtocol", "2"}, {"SecurityLevel", "2"}},
         [](SessionSettings& s, SessionTexts& t) {
             s.security.authProtocol = 3;
             t.authProtocol = "3";
             s.security.securityLevel = 3;
             t.securityLevel = "3";
         }},
        {"the file overwrites the command line", {"/t1161", "/v1", "/d80001F88", "/m1"}, {},
         [](SessionSettings&, SessionTexts&) {}},
        {"empty ContextName keeps /c", {"/cfromArgs"}, {{"ContextName", ""}},
         [](SessionSettings& s, SessionTexts&) { s.scope.contextName = "fromArgs"; }},
        {"non-empty ContextName replaces /c", {"/cfromArgs"}, {{"ContextName", "fromFile"}},
         [](SessionSettings& s, SessionTexts& t) { s.scope.contextName = t.contextName = "fromFile"; }},
        {"empty SecurityName clears /n", {"/nSHA_User"}, {{"SecurityName", ""}},
         [](SessionSettings& s, SessionTexts& t) { s.security.securityName = t.securityName = ""; }},
        {"missing SecurityName clears /n as well", {"/nSHA_User"}, {{"SecurityName", nullptr}},
         [](SessionSettings& s, SessionTexts& t) { s.security.securityName = t.securityName = ""; }},
        {"empty pass phrases keep /A and /P", {"/AargAuth", "/PargPriv"}, {{"AuthPassword", ""}},
         [](SessionSettings& s, SessionTexts& t) {
             s.security.authPassword = "argAuth";
             t.authPassword = "";
             s.security.privPassword = "argPriv";
         }},
        {"non-empty PrivPassword replaces /P", {"/PargPriv"}, {{"PrivPassword", "filePriv"}},
         [](SessionSettings& s, SessionTexts& t) { s.security.privPassword = t.privPassword = "filePriv"; }},
        {"empty ContextEngineID clears /d", {"/d80001F88"}, {{"ContextEngineID", ""}},
         [](SessionSettings& s, SessionTexts& t) { s.scope.contextEngineID = t.contextEngineID = ""; }},
        {"communities come only from the command line", {"/Rr1", "/Ww1"},
         {{"GetCommStr", "other"}, {"SetCommStr", "other2"}}, [](SessionSettings&, SessionTexts&) {}},
        {"AgentIP is not read", {"/I192.0.2.9"}, {{"AgentIP", "10.9.9.9"}}, [](SessionSettings&, SessionTexts&) {}},
        {"port and version in 16 and 8 bits", {}, {{"AgentPort", "65537"}, {"Version", "256"}},
         [](SessionSettings& s, SessionTexts& t) {
             s.device.port = 1;
             t.port = "1";
             s.security.version = 0;
             t.version = "0";
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("192.0.2.1.cfg", CfgText(c.overrides));
        SessionSettings settings;
        SessionTexts texts;
        ParseCommandLine(c.args, settings, texts);
        SessionSettings expectedSettings = settings;
        SessionTexts expectedTexts = texts;
        base(expectedSettings, expectedTexts);
        c.expect(expectedSettings, expectedTexts);

        ASSERT_TRUE(ReadCfgFile(path, settings, texts));
        ExpectSameSettings(settings, expectedSettings);
        ExpectSameTexts(texts, expectedTexts);
    }
}

TEST(CfgReader, RequiredNumberThatIsNotAnIntegerIsAConversionError)
{
    struct Case {
        std::map<std::string, const char*> overrides;
        const char* message;
    };
    const Case cases[] = {
        {{{"AgentPort", "16x"}}, "'16x' is not a valid integer value"},
        {{{"AgentPort", nullptr}}, "'' is not a valid integer value"},
        {{{"Version", ""}}, "'' is not a valid integer value"},
        {{{"SecurityModel", "USM"}}, "'USM' is not a valid integer value"},
        {{{"SecurityLevel", "authPriv"}}, "'authPriv' is not a valid integer value"},
        {{{"AuthProtocol", "MD5"}}, "'MD5' is not a valid integer value"},
        {{{"PrivProtocol", "2.0"}}, "'2.0' is not a valid integer value"},
        // Keys are read AgentPort first: its error is the one reported.
        {{{"Version", "v3"}, {"AgentPort", "p"}}, "'p' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempDir dir;
        const std::string path = dir.Write("a.cfg", CfgText(c.overrides));
        SessionSettings settings;
        SessionTexts texts;
        try {
            ReadCfgFile(path, settings, texts);
            ADD_FAILURE() << "no conversion error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.Code(), kConversionErrorCode);
        }
    }
}

TEST(CfgReader, MissingFileLeavesEverything)
{
    TempDir dir;
    SessionSettings settings;
    SessionTexts texts;
    ParseCommandLine({"/I192.0.2.1", "/t1161", "/nx"}, settings, texts);
    const SessionSettings before = settings;
    const SessionTexts beforeTexts = texts;
    EXPECT_FALSE(ReadCfgFile(dir.Str("192.0.2.1.cfg"), settings, texts));
    EXPECT_FALSE(ReadCfgFile(dir.Str(), settings, texts));   // a directory is no file
    ExpectSameSettings(settings, before);
    ExpectSameTexts(texts, beforeTexts);
}

TEST(ConfigStore, LooksUpThePathWithoutCreatingTheStore)
{
    TempDir dir;
    const QString missing = QString::fromStdString(dir.Str("xdg/Varnok/Orvex5.1.ini"));
    EXPECT_FALSE(LookupNmsPath(missing).has_value());
    EXPECT_FALSE(fs::exists(dir.Path() / "xdg")) << "the lookup created the store";

    struct Case {
        const char* content;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"[Other]\nPath=/opt/orvex/\n", std::nullopt},
        {"[ExePath]\nOther=/opt/orvex/\n", std::nullopt},
        {"[ExePath]\nPath=/opt/orvex/bin/\n", std::string("/opt/orvex/bin/")},
        {"[ExePath]\nPath=/opt/orvex/bin\n", std::string("/opt/orvex/bin")},
        {"[ExePath]\nPath=\n", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string store = dir.Write("store.ini", c.content);
        EXPECT_EQ(LookupNmsPath(QString::fromStdString(store)), c.path);
        EXPECT_EQ(ReadBytes(store), c.content) << "the lookup changed the store";
    }
}

TEST(ConfigStore, CfgPathJoinsTheStoredPathAsStored)
{
    TempDir dir;
    const QString store = QString::fromStdString(dir.Write("store.ini", "[ExePath]\nPath=/opt/orvex/bin\n"));
    const QString noStore = QString::fromStdString(dir.Str("none.ini"));

    EXPECT_EQ(CfgFilePath(false, "/x", "192.0.2.1", store), "/opt/orvex/bin../Conf/MBF/192.0.2.1.cfg");
    EXPECT_EQ(CfgFilePath(false, "/x", "192.0.2.1", noStore), std::nullopt);
    // EmsMode never consults the store.
    EXPECT_EQ(CfgFilePath(true, "/opt/varnok_ems/y", "192.0.2.1", noStore), "/opt/varnok_ems/y/192.0.2.1.cfg");
    EXPECT_EQ(CfgFilePath(true, "/opt/varnok_ems/y", "", store), "/opt/varnok_ems/y/.cfg");
}

TEST(ConfigStore, ConfigureSessionReadsTheFileOnlyWhenThePathIsKnown)
{
    TempDir dir;
    dir.Write("Conf/MBF/192.0.2.1.cfg", CfgText({{"AgentPort", "1161"}}));
    fs::create_directories(dir.Path() / "bin");   // the path goes through bin/..
    const QString store = QString::fromStdString(dir.Write("store.ini", "[ExePath]\nPath=" + dir.Str("bin/") + "\n"));
    const QString noStore = QString::fromStdString(dir.Str("none.ini"));
    const std::vector<std::string> args = {"/I192.0.2.1", "/t2000", "/Rr"};

    {
        SessionSettings settings;
        SessionTexts texts;
        const SessionStartup result = ConfigureSession(args, false, "/x", settings, texts, store);
        EXPECT_TRUE(result.cfgPathKnown);
        EXPECT_TRUE(result.cfgFileRead);
        EXPECT_EQ(result.cfgPath, dir.Str("bin/") + "../Conf/MBF/192.0.2.1.cfg");
        EXPECT_EQ(settings.device.port, 1161);
        EXPECT_EQ(texts.port, "1161");
        EXPECT_EQ(settings.security.readCommunity, "r");
    }
    {   // The store entry is missing: command-line values stand.
        SessionSettings settings;
        SessionTexts texts;
        const SessionStartup result = ConfigureSession(args, false, "/x", settings, texts, noStore);
        EXPECT_FALSE(result.cfgPathKnown);
        EXPECT_FALSE(result.cfgFileRead);
        EXPECT_EQ(settings.device.port, 2000);
        EXPECT_EQ(texts.port, "");
    }
    {   // The path is known but no file is there for this address.
        SessionSettings settings;
        SessionTexts texts;
        const SessionStartup result =
            ConfigureSession({"/I192.0.2.2", "/t2000"}, false, "/x", settings, texts, store);
        EXPECT_TRUE(result.cfgPathKnown);
        EXPECT_FALSE(result.cfgFileRead);
        EXPECT_EQ(settings.device.port, 2000);
    }
}

CfgFileContents SampleContents()
{
    CfgFileContents c;
    c.agentIP = "192.0.2.1";
    c.agentPort = "1161";
    c.version = "3";
    c.securityName = "SHA_DES_User";
    c.authPassword = "auth pass 1";
    c.privPassword = "priv=pass";
    c.authProtocol = "2";
    c.privProtocol = "2";
    c.contextEngineID = "80001F8880";
    c.securityLevel = "2";
    c.contextName = "ctx";
    c.getCommStr = "ctx";
    c.setCommStr = "";
    c.updateDate = "12/12/26";
    c.updateTime = "1:02:03 PM UTC";
    return c;
}

TEST(CfgWriter, WritesTheKeysInOrderJoinedByCrLf)
{
    EXPECT_EQ(FormatCfgFile(SampleContents()),
              "[Program Information]\r\n"
              "AgentIP=192.0.2.1\r\n"
              "AgentPort=1161\r\n"
              "Version=3\r\n"
              "SecurityName=SHA_DES_User\r\n"
              "AuthPassword=auth pass 1\r\n"
              "PrivPassword=priv=pass\r\n"
              "AuthProtocol=2\r\n"
              "PrivProtocol=2\r\n"
              "ContextEngineID=80001F8880\r\n"
              "SecurityLevel=2\r\n"
              "ContextName=ctx\r\n"
              "GetCommStr=ctx\r\n"
              "SetCommStr=\r\n"
              "UpdateDate=12/12/26\r\n"
              "UpdateTime=1:02:03 PM UTC\r\n"
              "SecurityModel=3");
}

TEST(CfgWriter, RoundTripThroughTheReader)
{
    struct Case {
        const char* name;
        CfgFileContents contents;
        std::function<void(SessionSettings&)> expect;
    };
    CfgFileContents v1;   // what the dialog writes for SNMPv1 with its defaults
    v1.agentIP = "192.0.2.1";
    v1.agentPort = "161";
    v1.version = "0";
    v1.authProtocol = v1.privProtocol = v1.securityLevel = "-1";
    v1.contextName = v1.getCommStr = "rdcomm";
    v1.setCommStr = "wrcomm1";
    SetUpdateStamp(v1);
    const Case cases[] = {
        {"SNMPv3 authPriv with CBC-IDEA", SampleContents(),
         [](SessionSettings& s) {
             s.device.port = 1161;
             s.security.version = 3;
             s.security.securityName = "SHA_DES_User";
             s.security.authPassword = "auth pass 1";
             s.security.privPassword = "priv=pass";
             s.security.authProtocol = 3;
             s.security.privProtocol = 9;
             s.scope.contextEngineID = "80001F8880";
             s.security.securityLevel = 3;
             s.scope.contextName = "ctx";
             s.security.securityModel = 3;
         }},
        {"SNMPv1 with the dialog's defaults", v1,
         [](SessionSettings& s) {
             s.device.port = 161;
             s.security.version = 0;
             s.security.authProtocol = s.security.privProtocol = s.security.securityLevel = 0;
             s.scope.contextName = "rdcomm";
             s.security.securityModel = 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Str("192.0.2.1.cfg");
        std::string error;
        ASSERT_TRUE(WriteCfgFile(path, c.contents, &error)) << error;
        EXPECT_EQ(ReadBytes(path), FormatCfgFile(c.contents));

        SessionSettings settings;
        SessionTexts texts;
        ASSERT_TRUE(ReadCfgFile(path, settings, texts));
        SessionSettings expected;
        c.expect(expected);
        ExpectSameSettings(settings, expected);
    }
    EXPECT_FALSE(v1.updateDate.empty());
    EXPECT_FALSE(v1.updateTime.empty());
}

TEST(CfgWriter, FileIsReadableByItsOwnerOnly)
{
    TempDir dir;
    const std::string path = dir.Write("a.cfg", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const mode_t oldMask = ::umask(0);
    const bool written = WriteCfgFile(path, SampleContents());
    const bool writtenNew = WriteCfgFile(dir.Str("b.cfg"), SampleContents());
    ::umask(oldMask);
    ASSERT_TRUE(written);
    ASSERT_TRUE(writtenNew);
    for (const char* name : {"a.cfg", "b.cfg"}) {
        struct stat info {};
        ASSERT_EQ(::stat(dir.Str(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode_t(0600)) << name;
    }
}

TEST(CfgWriter, ReplacesTheFileAsAWhole)
{
    TempDir dir;
    const std::string path = dir.Write("a.cfg", "old contents");
    // A reader that opened the old file keeps seeing it whole: the new file
    // is renamed over it, never truncated and rewritten in place.
    const int oldFd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(oldFd, 0);
    ASSERT_TRUE(WriteCfgFile(path, SampleContents()));
    char buffer[64] = {};
    const ssize_t n = ::pread(oldFd, buffer, sizeof buffer, 0);
    ::close(oldFd);
    EXPECT_EQ(std::string(buffer, n > 0 ? size_t(n) : 0), "old contents");
    EXPECT_EQ(ReadBytes(path), FormatCfgFile(SampleContents()));
    // Nothing but the file itself is left in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(CfgWriter, FailedWriteKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.Write("a.cfg", "old contents");

    // The disk "fills up" after 16 bytes: every write beyond fails.
    struct rlimit oldLimit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = oldLimit;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteCfgFile(path, SampleContents(), &error);
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(path), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "the temporary file was left behind";

    // A directory that does not exist: nothing is created.
    EXPECT_FALSE(WriteCfgFile(dir.Str("missing/a.cfg"), SampleContents(), &error));
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

} // namespace
