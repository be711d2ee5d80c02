/*
 * Checks how start-up reads its arguments: ParseCommandLine applying "/X" switches to
 * SessionSettings and SessionTexts, the conversion errors it raises, the address check, and the
 * path rules for EMS mode. The parse tests are table-driven. Each case's lambda edits
 * default-constructed objects into the expected result, and ParseCommandLine's output is compared
 * with them field by field through ExpectSameSettings and ExpectSameTexts.
 */
#include "StartupConfig.h"
#include "StartupTestUtil.h"
#include "VnException.h"

#include <functional>

using namespace startup_test;

namespace {

// One row of the parse table: a trace label, the argument list given to ParseCommandLine, and the
// edits that turn defaults into the expected result.
struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    // Turns the defaults into what the arguments must give.
    std::function<void(SessionSettings&, SessionTexts&)> expect;
};

// The cases pin down the lookup rule. A switch is found anywhere inside an argument ("x/I..."),
// and switches are tried in a fixed table order, so the first switch in the table wins over one
// that comes earlier in the text.
TEST(CommandLine, AppliesArgumentsAsTheSwitchTableSays)
{
    const ParseCase cases[] = {
        {"every switch once",
         {"/I192.0.2.10", "/t1161", "/v3", "/cctx", "/d8000ABCD", "/Rpublic", "/Wprivate", "/m3", "/l3",
          "/nMD5_DES_User", "/Aauthpass1", "/Pprivpass1", "/a2", "/p2"},
         [](SessionSettings& s, SessionTexts& t) {
             // The chained assignment sets both the settings field and its text copy, because the
             // address and the communities are written to both objects.
             s.device.address = t.address = "192.0.2.10";
             s.device.port = 1161;
             s.security.version = VnSnmpVersion::V3;
             s.scope.contextName = "ctx";
             s.scope.contextEngineID = "8000ABCD";
             s.security.readCommunity = t.readCommunity = "public";
             s.security.writeCommunity = t.writeCommunity = "private";
             s.security.securityModel = 3;
             s.security.securityLevel = 3;
             s.security.securityName = "MD5_DES_User";
             s.security.authPassword = "authpass1";
             s.security.privPassword = "privpass1";
             s.security.authProtocol = 2;
             s.security.privProtocol = 2;
         }},
        {"switch in the middle of an argument",
         {"x/I192.0.2.1"},
         [](SessionSettings& s, SessionTexts& t) { s.device.address = t.address = "192.0.2.1"; }},
        {"the table order decides, not the position",
         {"/Rpub/lic"},  // "/R" is tried before "/l"
         [](SessionSettings& s, SessionTexts& t) { s.security.readCommunity = t.readCommunity = "pub/lic"; }},
        {"empty /l, /a, /p give 0",
         {"/l", "/a", "/p"},
         [](SessionSettings& s, SessionTexts&) {
             // An empty /l, /a or /p yields 0, whereas an empty /t or /v raises a conversion error
             // in the next test.
             s.security.securityLevel = 0;
             s.security.authProtocol = 0;
             s.security.privProtocol = 0;
         }},
        {"later arguments overwrite earlier ones",
         {"/I192.0.2.1", "/t200", "/I192.0.2.2", "/t300"},
         [](SessionSettings& s, SessionTexts& t) {
             // Each argument is applied in turn, so for a repeated switch only the last value
             // survives.
             s.device.address = t.address = "192.0.2.2";
             s.device.port = 300;
         }},
        {"text switches take empty values",
         {"/Rx", "/R", "/W", "/I"},
         [](SessionSettings& s, SessionTexts& t) {
             // "/Rx" followed by "/R" leaves the community empty, so an empty value still
             // overwrites an earlier one.
             s.security.readCommunity = t.readCommunity = "";
             s.security.writeCommunity = t.writeCommunity = "";
             s.device.address = t.address = "";
         }},
        {"the ends of the port range and every version",
         {"/t1", "/v0", "/t65535", "/v1", "/v3"},
         [](SessionSettings& s, SessionTexts&) {
             // 1 and 65535 are both accepted as ports, and 0, 1 and 3 as versions; only the last
             // of each remains.
             s.device.port = 65535;
             s.security.version = VnSnmpVersion::V3;
         }},
        {"arguments without a switch and other letter cases are ignored",
         {"hello", "-t5", "/T5", "/i1.2.3.4", ""},
         [](SessionSettings&, SessionTexts&) {}},
        {"signed numbers",
         {"/m-1", "/l+2"},
         [](SessionSettings& s, SessionTexts&) {
             // A leading sign is accepted on these switches, so "/m-1" stores -1 rather than
             // failing.
             s.security.securityModel = -1;
             s.security.securityLevel = 2;
         }},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionSettings settings;
        SessionTexts texts;
        // Comparing against full default objects means a field changed by parsing but not listed
        // in the case also fails the test.
        ParseCommandLine(c.args, settings, texts);
        SessionSettings expectedSettings;
        SessionTexts expectedTexts;
        c.expect(expectedSettings, expectedTexts);
        ExpectSameSettings(settings, expectedSettings);
        ExpectSameTexts(texts, expectedTexts);
    }
}

TEST(CommandLine, NumericSwitchWithoutAnIntegerIsAConversionError)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Values must be whole integers in range: ports 1 to 65535 and versions 0, 1 or 3. For
    // example, in "/Rab/tc" the /t switch is matched first, so its value "c" is converted and
    // refused.
    const Case cases[] = {
        {{"/t"}, "'' is not a valid integer value"},
        {{"/Rab/tc"}, "'c' is not a valid integer value"},  // "/t" is tried before "/R"
        {{"/I192.0.2.1", "/t16x1"}, "'16x1' is not a valid integer value"},
        {{"/v"}, "'' is not a valid integer value"},
        {{"/vthree"}, "'three' is not a valid integer value"},
        {{"/m 3"}, "' 3' is not a valid integer value"},
        {{"/lhigh"}, "'high' is not a valid integer value"},
        {{"/a1.5"}, "'1.5' is not a valid integer value"},
        {{"/p99999999999"}, "'99999999999' is not a valid integer value"},
        // Numbers the session cannot use are refused, not cut to 16 or 8 bits.
        {{"/t99999"}, "'99999' is not a valid port"},
        {{"/t65536"}, "'65536' is not a valid port"},
        {{"/t0"}, "'0' is not a valid port"},
        {{"/t-161"}, "'-161' is not a valid port"},
        {{"/v7"}, "'7' is not an SNMP version (0, 1 or 3)"},
        {{"/v2"}, "'2' is not an SNMP version (0, 1 or 3)"},
        {{"/v259"}, "'259' is not an SNMP version (0, 1 or 3)"},
        {{"/v-1"}, "'-1' is not an SNMP version (0, 1 or 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SessionSettings settings;
        SessionTexts texts;
        try {
            ParseCommandLine(c.args, settings, texts);
            // Reached only if parsing returned without throwing.
            ADD_FAILURE() << "no conversion error";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Message(), c.message);
            // Every refusal, whether malformed or out of range, carries the same conversion error
            // code.
            EXPECT_EQ(e.Code(), kConversionErrorCode);
        }
    }
}

TEST(CommandLine, AnAddressMustBeNumericOrAKnownName)
{
    // Numeric IPv4 and IPv6 forms and a resolvable name pass. A port suffix, an out-of-range
    // octet, an empty string or an unresolvable name all raise an error.
    for (const char* good : {"127.0.0.1", "192.0.2.10", "::1", "fe80::1", "localhost"}) {
        SCOPED_TRACE(good);
        EXPECT_NO_THROW(RaiseUnlessUsableAddress(good));
    }
    for (const char* bad : {"", "300.1.1.1", "192.0.2.1:161", "no.such.host.invalid", "a b"}) {
        SCOPED_TRACE(bad);
        try {
            RaiseUnlessUsableAddress(bad);
            ADD_FAILURE() << "accepted";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is neither an address nor a known host name");
            EXPECT_EQ(e.Code(), kConversionErrorCode);
        }
    }
    // Start-up refuses it before anything is looked up or sent.
    SessionSettings settings;
    SessionTexts texts;
    EXPECT_THROW(ConfigureSession({"/Ino.such.host.invalid"}, false, "/x", settings, texts,
                                  QStringLiteral("/nonexistent/store.ini")),
                 VnException);
}

// True only when the executable's directory has a parent named exactly varnok_ems. For example,
// "/opt/varnok_ems/y/vrq6402" has directory "/opt/varnok_ems/y", whose parent is varnok_ems, so
// the result is true. For "/opt/varnok_ems/y/z/vrq6402" the parent is y, so the result is false.
TEST(EmsMode, TrueOnlyForADirectoryDirectlyBelowVarnokEms)
{
    struct Case {
        const char* exePath;
        bool emsMode;
    };
    const Case cases[] = {
        {"/opt/varnok_ems/y/vrq6402", true},
        {"/varnok_ems/y/vrq6402", true},
        {"varnok_ems/y/vrq6402", true},
        {"/home/u/a b/varnok_ems/bin/vrq6402", true},
        {"/opt/varnok_ems/vrq6402", false},      // in varnok_ems itself
        {"/varnok_ems/vrq6402", false},          // varnok_ems directly under the root
        {"/opt/varnok_ems/y/z/vrq6402", false},  // two levels below
        {"/opt/Varnok_EMS/y/vrq6402", false},    // the name is case-sensitive
        {"/opt/varnok_ems_2/y/vrq6402", false},
        {"/opt/xvarnok_ems/y/vrq6402", false},
        {"vrq6402", false},
        {"/vrq6402", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsEmsMode(c.exePath), c.emsMode) << c.exePath;
}

TEST(EmsMode, ExecutableDirectoryHasNoTrailingSeparator)
{
    // Only the last component is dropped. An executable at the root or with no separator at all
    // gives "" rather than "/".
    EXPECT_EQ(ExecutableDirectory("/opt/varnok_ems/y/vrq6402"), "/opt/varnok_ems/y");
    EXPECT_EQ(ExecutableDirectory("/vrq6402"), "");
    EXPECT_EQ(ExecutableDirectory("vrq6402"), "");
    EXPECT_EQ(ExecutableDirectory("bin/vrq6402"), "bin");
}

}  // namespace
