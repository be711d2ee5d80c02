/*
 * Tests how session settings are read from and written to per-address .cfg files, and how the
 * stored installation path that locates those files is looked up. Each read case builds a file
 * with CfgText and parses the command line first. It then reads the file over that result and
 * compares it with the command-line result overlaid by the keys every file applies and by the
 * case's own changes. Store lookups are checked against files written by hand, against what
 * QSettings itself writes, and against the standard per-user and system directories, which
 * ScopedConfigDirs redirects into a temporary directory. Writer tests check the exact bytes, a
 * round trip through the reader, owner-only permissions, replacement by rename, and that a failed
 * write keeps the old file.
 */
#include "StartupConfig.h"
#include "StartupTestUtil.h"
#include "VnException.h"

#include <QSettings>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace startup_test;

namespace {

// A configuration file with the given key values, in the order the
// connection dialog writes them (keys mapped to nullptr are left out).
std::string CfgText(const std::map<std::string, const char*>& overrides)
{
    // Defaults listed in the order the file holds them; an override replaces a value, so
    // {{"PrivProtocol", "1"}} yields the line "PrivProtocol=1" in the same place.
    const std::vector<std::pair<std::string, const char*>> keys = {
        {"AgentIP", "192.0.2.1"},     {"AgentPort", "161"},          {"Version", "3"},
        {"SecurityName", "MD5_User"}, {"AuthPassword", "authpass1"}, {"PrivPassword", ""},
        {"AuthProtocol", "1"},        {"PrivProtocol", "0"},         {"ContextEngineID", ""},
        {"SecurityLevel", "1"},       {"ContextName", ""},           {"GetCommStr", "rdcomm"},
        {"SetCommStr", "wrcomm1"},    {"UpdateDate", "12/12/2026"},  {"UpdateTime", "13:00:00"},
        {"SecurityModel", "3"},
    };
    // The header starts the text and every key line is prefixed with CR LF, so the file ends
    // without a final line ending, as FormatCfgFile's output also does.
    std::string text = "[Program Information]";
    for (const auto& [key, value] : keys) {
        const auto o = overrides.find(key);
        const char* v = o == overrides.end() ? value : o->second;
        // A key overridden with nullptr is dropped entirely, which tests a missing key as distinct
        // from an empty value.
        if (v) text += "\r\n" + key + "=" + v;
    }
    return text;
}

// One read scenario: the command line parsed before the file, the file's changed keys, and the
// adjustments to the expected result beyond the base keys.
struct ReadCase {
    const char* name;
    std::vector<std::string> args;                                // command line before the file
    std::map<std::string, const char*> overrides;                 // of CfgText's values
    std::function<void(SessionSettings&, SessionTexts&)> expect;  // applied to the command line's result
};

// The file stores protocol and level numbers one lower than the settings use; reading adds one,
// with PrivProtocol 2 as the exception tested below.
TEST(CfgReader, AppliesKeysWithTheShiftedNumbering)
{
    // What every file of CfgText applies unless a case overrides it.
    const auto base = [](SessionSettings& s, SessionTexts& t) {
        // Base expectations follow from CfgText's defaults: AgentPort 161 as is, AuthProtocol 1
        // read as 2, PrivProtocol 0 as 1, SecurityLevel 1 as 2, while Version 3 and SecurityModel
        // 3 are kept. ContextName, PrivPassword and the community keys are not set here, so the
        // command line's values must survive.
        s.device.port = 161;
        t.port = "161";
        s.security.version = VnSnmpVersion::V3;
        t.version = "3";
        s.security.securityName = t.securityName = "MD5_User";
        s.security.authPassword = t.authPassword = "authpass1";
        s.security.authProtocol = 2;
        t.authProtocol = "2";
        s.security.privProtocol = 1;
        t.privProtocol = "1";
        // The file's empty ContextEngineID is applied, which clears any engine ID given on the
        // command line.
        s.scope.contextEngineID = t.contextEngineID = "";
        s.security.securityLevel = 2;
        t.securityLevel = "2";
        s.security.securityModel = 3;
        t.securityModel = "3";
    };
    // Cases whose expect lambda is empty rely on base alone. For the case with /t1161, /v1,
    // /d80001F88 and /m1, the file's values must win wherever both set a field. For the community
    // and AgentIP cases, the file's values must leave the command line's result untouched.
    const ReadCase cases[] = {
        {"the base file", {}, {}, [](SessionSettings&, SessionTexts&) {}},
        {"PrivProtocol 1 gives CBC-DES",
         {},
         {{"PrivProtocol", "1"}},
         [](SessionSettings& s, SessionTexts& t) {
             // PrivProtocol 1 follows the plain rule: 1 + 1 = 2.
             s.security.privProtocol = 2;
             t.privProtocol = "2";
         }},
        {"PrivProtocol 2 gives CBC-IDEA (9)",
         {},
         {{"PrivProtocol", "2"}},
         [](SessionSettings& s, SessionTexts& t) {
             // PrivProtocol 2 maps to 9 rather than to 3, the single exception to the shift.
             s.security.privProtocol = 9;
             t.privProtocol = "9";
         }},
        {"PrivProtocol 3 is only shifted",
         {},
         {{"PrivProtocol", "3"}},
         [](SessionSettings& s, SessionTexts& t) {
             // PrivProtocol 3 returns to the plain rule: 3 + 1 = 4.
             s.security.privProtocol = 4;
             t.privProtocol = "4";
         }},
        {"stored -1 (nothing chosen in the dialog) gives 0",
         {},
         {{"AuthProtocol", "-1"}, {"PrivProtocol", "-1"}, {"SecurityLevel", "-1"}},
         [](SessionSettings& s, SessionTexts& t) {
             // A stored -1 reads as 0 for all three keys, which is also what the shift by one
             // gives.
             s.security.authProtocol = s.security.privProtocol = s.security.securityLevel = 0;
             t.authProtocol = t.privProtocol = t.securityLevel = "0";
         }},
        {"authPriv with HMAC-SHA",
         {},
         {{"AuthProtocol", "2"}, {"SecurityLevel", "2"}},
         [](SessionSettings& s, SessionTexts& t) {
             // AuthProtocol 2 reads as 3 and SecurityLevel 2 as 3.
             s.security.authProtocol = 3;
             t.authProtocol = "3";
             s.security.securityLevel = 3;
             t.securityLevel = "3";
         }},
        {"the file overwrites the command line",
         {"/t1161", "/v1", "/d80001F88", "/m1"},
         {},
         [](SessionSettings&, SessionTexts&) {}},
        {"empty ContextName keeps /c",
         {"/cfromArgs"},
         {{"ContextName", ""}},
         [](SessionSettings& s, SessionTexts&) { s.scope.contextName = "fromArgs"; }},
        {"non-empty ContextName replaces /c",
         {"/cfromArgs"},
         {{"ContextName", "fromFile"}},
         [](SessionSettings& s, SessionTexts& t) { s.scope.contextName = t.contextName = "fromFile"; }},
        {"empty SecurityName clears /n",
         {"/nSHA_User"},
         {{"SecurityName", ""}},
         [](SessionSettings& s, SessionTexts& t) { s.security.securityName = t.securityName = ""; }},
        {"missing SecurityName clears /n as well",
         {"/nSHA_User"},
         {{"SecurityName", nullptr}},
         [](SessionSettings& s, SessionTexts& t) { s.security.securityName = t.securityName = ""; }},
        {"empty pass phrases keep /A and /P",
         {"/AargAuth", "/PargPriv"},
         {{"AuthPassword", ""}},
         [](SessionSettings& s, SessionTexts& t) {
             // An empty AuthPassword key empties the text but leaves the /A setting in place. The
             // default empty PrivPassword keeps /P in the settings and does not touch its text.
             s.security.authPassword = "argAuth";
             t.authPassword = "";
             s.security.privPassword = "argPriv";
         }},
        {"non-empty PrivPassword replaces /P",
         {"/PargPriv"},
         {{"PrivPassword", "filePriv"}},
         [](SessionSettings& s, SessionTexts& t) { s.security.privPassword = t.privPassword = "filePriv"; }},
        {"empty ContextEngineID clears /d",
         {"/d80001F88"},
         {{"ContextEngineID", ""}},
         [](SessionSettings& s, SessionTexts& t) { s.scope.contextEngineID = t.contextEngineID = ""; }},
        {"communities come only from the command line",
         {"/Rr1", "/Ww1"},
         {{"GetCommStr", "other"}, {"SetCommStr", "other2"}},
         [](SessionSettings&, SessionTexts&) {}},
        {"AgentIP is not read", {"/I192.0.2.9"}, {{"AgentIP", "10.9.9.9"}}, [](SessionSettings&, SessionTexts&) {}},
        {"port and version in 16 and 8 bits",
         {},
         {{"AgentPort", "65537"}, {"Version", "256"}},
         [](SessionSettings& s, SessionTexts& t) {
             // Out-of-range values are cut to their width, not rejected: 65537 in 16 bits is 65537
             // - 65536 = 1, and 256 in 8 bits is 0, which reads as V1 with the text "0".
             s.device.port = 1;
             t.port = "1";
             s.security.version = VnSnmpVersion::V1;
             t.version = "0";
         }},
    };
    // Each case gets its own temporary directory, so no file carries over between cases.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("192.0.2.1.cfg", CfgText(c.overrides));
        SessionSettings settings;
        SessionTexts texts;
        // The command line is parsed before the file is read, matching the order at startup;
        // expectations start from this result so that only the file's effect is spelled out.
        ParseCommandLine(c.args, settings, texts);
        SessionSettings expectedSettings = settings;
        SessionTexts expectedTexts = texts;
        // Base goes first so that a case's lambda can override any base value.
        base(expectedSettings, expectedTexts);
        c.expect(expectedSettings, expectedTexts);

        // True means the file existed and was read; conversion failures throw instead, as the next
        // test shows.
        ASSERT_TRUE(ReadCfgFile(path, settings, texts));
        ExpectSameSettings(settings, expectedSettings);
        ExpectSameTexts(texts, expectedTexts);
    }
}

// Each required numeric key must parse as a whole integer; trailing letters, a decimal point or a
// name all throw VnException with the conversion error code.
TEST(CfgReader, RequiredNumberThatIsNotAnIntegerIsAConversionError)
{
    struct Case {
        std::map<std::string, const char*> overrides;
        const char* message;
    };
    // A missing AgentPort key yields the same message as an empty one, so absence reads as empty
    // text.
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
        // Reaching the line after ReadCfgFile means nothing was thrown, which fails the case.
        try {
            ReadCfgFile(path, settings, texts);
            ADD_FAILURE() << "no conversion error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.Code(), kConversionErrorCode);
        }
    }
}

// Neither a missing file nor a directory counts as readable; both return false and change nothing
// already set from the command line.
TEST(CfgReader, MissingFileLeavesEverything)
{
    TempDir dir;
    SessionSettings settings;
    SessionTexts texts;
    ParseCommandLine({"/I192.0.2.1", "/t1161", "/nx"}, settings, texts);
    const SessionSettings before = settings;
    const SessionTexts beforeTexts = texts;
    EXPECT_FALSE(ReadCfgFile(dir.Str("192.0.2.1.cfg"), settings, texts));
    EXPECT_FALSE(ReadCfgFile(dir.Str(), settings, texts));  // a directory is no file
    ExpectSameSettings(settings, before);
    ExpectSameTexts(texts, beforeTexts);
}

// A store path whose directories do not exist must not be created by looking it up.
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
    // A missing group or key gives nullopt; an empty Path gives an empty string rather than
    // nullopt; a trailing slash is kept or left out exactly as stored.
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
        // The byte comparison makes sure the lookup never writes the store back, even to normalise
        // it.
        EXPECT_EQ(ReadBytes(store), c.content) << "the lookup changed the store";
    }
}

// Outside EMS mode, the stored path is joined with "../Conf/MBF/<address>.cfg" without adding a
// slash, so "/opt/orvex/bin" gives "bin../Conf". Without a store the result is nullopt. In EMS
// mode, the given directory, "/", the address and ".cfg" are joined, so an empty address gives
// "/.cfg".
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

// The session reads the .cfg file only when the store gives a path and a file exists for the /I
// address.
TEST(ConfigStore, ConfigureSessionReadsTheFileOnlyWhenThePathIsKnown)
{
    TempDir dir;
    dir.Write("Conf/MBF/192.0.2.1.cfg", CfgText({{"AgentPort", "1161"}}));
    // The stored path resolves through "bin/..", which needs an existing bin directory.
    fs::create_directories(dir.Path() / "bin");  // the path goes through bin/..
    const QString store = QString::fromStdString(dir.Write("store.ini", "[ExePath]\nPath=" + dir.Str("bin/") + "\n"));
    const QString noStore = QString::fromStdString(dir.Str("none.ini"));
    const std::vector<std::string> args = {"/I192.0.2.1", "/t2000", "/Rr"};

    {
        SessionSettings settings;
        SessionTexts texts;
        // The file's AgentPort 1161 overrides /t2000, while /Rr's read community, which the file
        // never sets, stays "r".
        const SessionStartup result = ConfigureSession(args, false, "/x", settings, texts, store);
        EXPECT_TRUE(result.cfgPathKnown);
        EXPECT_TRUE(result.cfgFileRead);
        EXPECT_EQ(result.cfgPath, dir.Str("bin/") + "../Conf/MBF/192.0.2.1.cfg");
        EXPECT_EQ(settings.device.port, 1161);
        EXPECT_EQ(texts.port, "1161");
        EXPECT_EQ(settings.security.readCommunity, "r");
    }
    {  // The store entry is missing: command-line values stand.
        SessionSettings settings;
        SessionTexts texts;
        const SessionStartup result = ConfigureSession(args, false, "/x", settings, texts, noStore);
        EXPECT_FALSE(result.cfgPathKnown);
        EXPECT_FALSE(result.cfgFileRead);
        EXPECT_EQ(settings.device.port, 2000);
        // /t alone leaves the port text empty; only a file read fills it.
        EXPECT_EQ(texts.port, "");
    }
    {  // The path is known but no file is there for this address.
        SessionSettings settings;
        SessionTexts texts;
        const SessionStartup result = ConfigureSession({"/I192.0.2.2", "/t2000"}, false, "/x", settings, texts, store);
        EXPECT_TRUE(result.cfgPathKnown);
        EXPECT_FALSE(result.cfgFileRead);
        EXPECT_EQ(settings.device.port, 2000);
    }
}

// The Path value is read as QSettings would read it. Commas, semicolons and '=' stay part of the
// value, and surrounding quotes are removed while blanks inside them stay. Unquoted blanks at
// either end are trimmed, "\\" becomes one backslash and "@@" becomes "@".
TEST(ConfigStore, PathIsTakenAsWrittenWithCommasSemicolonsAndBlanks)
{
    struct Case {
        const char* name;
        std::string line;  // the "Path" line as written in the store
        std::string path;
    };
    const Case cases[] = {
        {"plain", "Path=/opt/orvex/bin/", "/opt/orvex/bin/"},
        {"comma", "Path=/opt/nms,v2/bin/", "/opt/nms,v2/bin/"},
        {"comma and blank", "Path=/opt/nms, v2/bin/", "/opt/nms, v2/bin/"},
        {"semicolon", "Path=/opt/a;b/", "/opt/a;b/"},
        {"semicolon and comma", "Path=/opt/a;b,c/", "/opt/a;b,c/"},
        {"semicolon first", "Path=;/opt/x/", ";/opt/x/"},
        {"equals sign", "Path=/opt/a=b/", "/opt/a=b/"},
        {"quoted", "Path=\"/opt/a;b,c/\"", "/opt/a;b,c/"},
        {"quoted with blanks inside the quotes", "Path=\" /opt/x/ \"", " /opt/x/ "},
        {"quoted with blanks outside the quotes", "Path = \t\"/opt/x/\"  ", "/opt/x/"},
        {"quotes inside the value are kept", "Path=/opt/\"a\"/", "/opt/\"a\"/"},
        {"a lone quote is kept", "Path=\"/opt/x/", "\"/opt/x/"},
        {"blanks inside", "Path=/opt/my nms/bin/", "/opt/my nms/bin/"},
        {"blanks around", "Path=  /opt/x/ \t", "/opt/x/"},
        {"escaped backslash", "Path=/opt/a\\\\b/", "/opt/a\\b/"},
        {"escaped quote", "Path=\"/opt/\\\"q\\\"/\"", "/opt/\"q\"/"},
        {"doubled at sign", "Path=@@/opt/x/", "@/opt/x/"},
        {"non-ASCII",
         "Path=/opt/\xC3\xBC"
         "ber/",
         "/opt/\xC3\xBC"
         "ber/"},
        {"empty", "Path=", ""},
    };
    // Each case runs with LF, with CR LF, and with the Path line last and unterminated.
    const char* const endings[] = {"\n", "\r\n", ""};
    TempDir dir;
    for (const Case& c : cases) {
        for (const char* ending : endings) {
            SCOPED_TRACE(std::string(c.name) + (ending[0] == '\r' ? ", CR LF" : ending[0] ? ", LF" : ", last line"));
            // An earlier group with its own Path and a following Next key make sure the right
            // group's key is found and the value stops at its line end.
            const std::string content = ending[0] ? "[Other]\nPath=/other/\n[ExePath]" + std::string(ending) + c.line +
                                                        ending + "Next=x" + ending
                                                  : "[ExePath]\n" + c.line;
            const std::string store = dir.Write("store.ini", content);
            EXPECT_EQ(LookupNmsPath(QString::fromStdString(store)), c.path);
        }
    }
}

// Groups and keys match case-sensitively, and a later occurrence overrides an earlier one. Comment
// lines are skipped, blanks around names are ignored, and a "ExePath\Path" key under General
// counts as the entry.
TEST(ConfigStore, GroupsKeysAndCommentsAreRecognisedAsQSettingsDoes)
{
    struct Case {
        const char* name;
        std::string content;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"comment lines", "; Path=/no/\n[ExePath]\n  ; Path=/no/\nPath=/yes;x/\n; Path=/no/\n", "/yes;x/"},
        {"blanks around the group and the key", "  [ ExePath ]\n  Path  =/yes/\n", "/yes/"},
        {"top-level key with the group in its name", "[General]\nExePath\\Path=/yes,1/\n", "/yes,1/"},
        {"escaped group name", "[%45xePath]\nPath=/yes/\n", "/yes/"},
        {"the last of two lines counts", "[ExePath]\nPath=/first/\n[Other]\n[ExePath]\nPath=/second/\n", "/second/"},
        {"byte order mark", "\xEF\xBB\xBF[ExePath]\nPath=/yes/\n", "/yes/"},
        {"lines ended by CR alone", "[ExePath]\rPath=/yes/\rNext=x\r", "/yes/"},
        {"names differ in case", "[exepath]\nPath=/no/\n[ExePath]\npath=/no/\n", std::nullopt},
        {"a line without equals sign", "[ExePath]\nPath\n", std::nullopt},
        {"a key in another group", "[ExePath/Sub]\nPath=/no/\n[General]\nPath=/no/\n", std::nullopt},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string store = dir.Write("store.ini", c.content);
        EXPECT_EQ(LookupNmsPath(QString::fromStdString(store)), c.path);
    }
}

// Values written by QSettings itself, including control characters, line breaks and quotes, must
// come back byte for byte.
TEST(ConfigStore, PathWrittenThroughQSettingsReadsBackUnchanged)
{
    const std::string values[] = {
        "/opt/orvex/bin/",
        "/opt/nms,v2/bin/",
        "/opt/a;b/",
        "/opt/a;b, c=d/",
        "/opt/my nms/bin/",
        " /opt/leading/",
        "/opt/trailing/ ",
        "/opt/back\\slash\\",
        "/opt/\"quoted\"/",
        "\"/opt/in quotes/\"",
        "@/opt/at/",
        "@@/opt/at/",
        "/opt/tab\there/",
        "/opt/line\nbreak/",
        "/opt/\x01"
        "ab/",
        "/opt/\xC3\xBC"
        "ber/",
        "",
    };
    TempDir dir;
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        const QString store = QString::fromStdString(dir.Str("written.ini"));
        // Removing the file first makes each value's store hold only that value.
        fs::remove(dir.Path() / "written.ini");
        {
            // The inner scope destroys the QSettings object before the lookup, so nothing of its
            // cache is involved.
            QSettings settings(store, QSettings::IniFormat);
            settings.setValue(QStringLiteral("ExePath/Path"), QString::fromStdString(value));
            settings.sync();
            ASSERT_EQ(settings.status(), QSettings::NoError);
        }
        EXPECT_EQ(LookupNmsPath(store), value) << "stored as: " << ReadBytes(dir.Str("written.ini"));
    }
}

// Points the per-user and system-wide configuration directories (and HOME)
// at a test's own directory, so that the standard store lookup never sees the
// real configuration; the previous values come back afterwards.
class ScopedConfigDirs {
public:
    // HOME and both XDG variables are redirected; XDG_CONFIG_DIRS lists two system directories,
    // separated by a colon, to test their order.
    explicit ScopedConfigDirs(const TempDir& dir)
    {
        Set("HOME", dir.Str("home"));
        Set("XDG_CONFIG_HOME", dir.Str("user"));
        Set("XDG_CONFIG_DIRS", dir.Str("system1") + ":" + dir.Str("system2"));
    }
    // Each saved variable is restored to its value, or unset if it was unset before.
    ~ScopedConfigDirs()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // Copying is deleted because a copy would restore the environment a second time.
    ScopedConfigDirs(const ScopedConfigDirs&) = delete;
    ScopedConfigDirs& operator=(const ScopedConfigDirs&) = delete;

private:
    // The old value is saved before it is overwritten; std::getenv's pointer is copied into a
    // string at once, since setenv may invalidate it.
    void Set(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // Each variable name paired with its earlier value, or nullopt when it was unset.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Application files come before organisation files; within each kind, the user directory comes
// before the system directories in their listed order. For example, places 4 and 3 give 3: the
// second system directory's application file beats the first's organisation file.
TEST(ConfigStore, StandardStoreIsLookedUpInQSettingsOrder)
{
    // The places, most specific first.
    const char* const places[] = {
        "user/Varnok/Orvex5.1.ini",    "user/Varnok.ini",    "system1/Varnok/Orvex5.1.ini",
        "system2/Varnok/Orvex5.1.ini", "system1/Varnok.ini", "system2/Varnok.ini",
    };
    constexpr int kNone = -1;
    struct Case {
        const char* name;
        std::vector<int> withPath;     // places holding the entry, each with its own path
        std::vector<int> withoutPath;  // places holding a store without the entry
        // The index into places whose path must be found, or kNone for nullopt.
        int expected;                  // the place whose path is found
    };
    const Case cases[] = {
        {"no store anywhere", {}, {}, kNone},
        {"stores without the entry", {}, {0, 1, 2, 5}, kNone},
        {"each place alone", {0}, {}, 0},
        {"the organisation's file alone", {1}, {}, 1},
        {"a system-wide application file alone", {2}, {}, 2},
        {"the second system directory alone", {5}, {}, 5},
        {"the user's application file first", {0, 1, 2, 3, 4, 5}, {}, 0},
        {"the user's organisation file before system-wide ones", {1, 2, 4}, {}, 1},
        {"a file without the entry is passed over", {1, 3}, {0}, 1},
        {"system directories in their order", {3, 2}, {}, 2},
        {"every application file before any organisation file", {4, 3}, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const ScopedConfigDirs env(dir);
        // Each place gets a distinct path containing a comma and a semicolon, so a wrong place or
        // a split value shows as a mismatch.
        const auto pathOf = [&](int place) { return dir.Str("nms" + std::to_string(place) + ",v2;x/bin/"); };
        for (int place : c.withPath) dir.Write(places[place], "[ExePath]\nPath=" + pathOf(place) + "\n");
        for (int place : c.withoutPath) dir.Write(places[place], "[ExePath]\nOther=/no/\n");

        // Without an argument the lookup searches the standard locations, which are now under the
        // test's directory.
        const std::optional<std::string> found = LookupNmsPath();
        if (c.expected == kNone)
            EXPECT_EQ(found, std::nullopt);
        else
            EXPECT_EQ(found, pathOf(c.expected));
    }
    {  // Merely looking creates nothing.
        TempDir dir;
        const ScopedConfigDirs env(dir);
        EXPECT_EQ(LookupNmsPath(), std::nullopt);
        // The empty temporary directory shows that the lookup created neither the user nor the
        // system directories.
        EXPECT_TRUE(fs::is_empty(dir.Path()));
    }
}

// Values with blanks and '=' check that the writer stores them raw; SampleContents sets no
// security model.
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
    // The expected text has no CR LF after the last line, and SecurityModel=3 comes last although
    // SampleContents sets none.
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
    // These defaults mirror an SNMPv1 entry: -1 for the unused protocols and level, with the read
    // community also used as context name.
    CfgFileContents v1;  // what the dialog writes for SNMPv1 with its defaults
    v1.agentIP = "192.0.2.1";
    v1.agentPort = "161";
    v1.version = "0";
    v1.authProtocol = v1.privProtocol = v1.securityLevel = "-1";
    v1.contextName = v1.getCommStr = "rdcomm";
    v1.setCommStr = "wrcomm1";
    // SetUpdateStamp fills the date and time; the checks after the loop require both to be
    // non-empty.
    SetUpdateStamp(v1);
    const Case cases[] = {
        {"SNMPv3 authPriv with CBC-IDEA", SampleContents(),
         [](SessionSettings& s) {
             s.device.port = 1161;
             s.security.version = VnSnmpVersion::V3;
             s.security.securityName = "SHA_DES_User";
             s.security.authPassword = "auth pass 1";
             s.security.privPassword = "priv=pass";
             // The stored "2" values read back shifted: AuthProtocol 3, PrivProtocol 9,
             // SecurityLevel 3.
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
             s.security.version = VnSnmpVersion::V1;
             // -1 reads back as 0, and Version "0" as V1.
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
        // The file on disk must equal FormatCfgFile's text exactly, so the writer adds nothing of
        // its own.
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
    // A umask of 0 removes masking, so the mode seen is the one the writer chose; it is restored
    // before the assertions.
    const mode_t oldMask = ::umask(0);
    const bool written = WriteCfgFile(path, SampleContents());
    const bool writtenNew = WriteCfgFile(dir.Str("b.cfg"), SampleContents());
    ::umask(oldMask);
    ASSERT_TRUE(written);
    ASSERT_TRUE(writtenNew);
    for (const char* name : {"a.cfg", "b.cfg"}) {
        struct stat info {};
        ASSERT_EQ(::stat(dir.Str(name).c_str(), &info), 0);
        // Both the replaced file, which was 0644, and the new file must end up 0600.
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
    // The old file's bytes are intact and the single directory entry shows that the partial
    // temporary file was removed.
    EXPECT_EQ(ReadBytes(path), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "the temporary file was left behind";

    // A directory that does not exist: nothing is created.
    EXPECT_FALSE(WriteCfgFile(dir.Str("missing/a.cfg"), SampleContents(), &error));
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

}  // namespace
