// The viewer's command line: both forms as the module's launch builds them
// (for all 36 switches, values with blanks joined again after the launch
// split them), the session they give, and every way a command line can be
// unusable.

#include "DeviceCommands.h"
#include "ViewerCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Converts the QStringList carried by a built ViewerCommand into the std::string vector that
// ParseViewerArguments takes, keeping the order. QString::toStdString gives UTF-8.
std::vector<std::string> Args(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

// Session texts for the community form. The test over every switch expects the parsed version to
// be kViewerDefaultVersion and texts.version to stay empty, so a command built from these texts
// carries no version switch.
SessionTexts CommunityTexts()
{
    SessionTexts t;
    t.address = "10.0.0.2";
    t.readCommunity = "c1";
    t.writeCommunity = "c2";
    t.version = "1";  // not "3": the community form
    return t;
}

// Fills every SNMPv3 field. The security name and both passwords contain blanks, and these are the
// three values the launch splits. The port 1161 differs from the default 161, so its passage
// through the command line is visible.
SessionTexts V3Texts()
{
    SessionTexts t;
    t.address = "192.168.1.20";
    t.port = "1161";
    t.version = "3";
    t.contextEngineID = "80001F8880";
    t.securityModel = "3";
    t.securityName = "SHA DES/User";  // a blank and a slash
    t.securityLevel = "3";
    t.authProtocol = "3";
    t.privProtocol = "2";
    t.authPassword = "pass word";
    t.privPassword = "priv pass";
    t.contextName = "ctx";
    return t;
}

}  // namespace

// Walks kViewerGroups up to the entry whose viewerSwitch is null and round-trips each switch.
// BuildViewerCommand makes the arguments and the program, and ParseViewerArguments must read them
// back under that same program name, so every built program accepts its own group. The group is
// compared by address with the catalogue entry.
TEST(ViewerCommandLine, CommunityFormOfEverySwitchAsTheModuleBuildsIt)
{
    for (const VnView::ViewerGroup* g = VnView::kViewerGroups; g->viewerSwitch; ++g) {
        const ViewerCommand command = BuildViewerCommand(g->viewerSwitch, std::string(), CommunityTexts());
        const ViewerArguments a = ParseViewerArguments(Args(command.arguments), command.program.toStdString());
        ASSERT_TRUE(a.Ok()) << g->viewerSwitch << ": " << a.error;
        EXPECT_EQ(a.group, g);
        EXPECT_EQ(a.viewerSwitch, g->viewerSwitch);
        EXPECT_EQ(a.settings.device.address, "10.0.0.2");
        // This form has no port switch, so the default 161 applies.
        EXPECT_EQ(a.settings.device.port, 161);
        EXPECT_EQ(a.settings.security.readCommunity, "c1");
        EXPECT_EQ(a.settings.security.writeCommunity, "c2");
        EXPECT_EQ(a.settings.security.version, kViewerDefaultVersion) << "no version given: SNMPv2c";
        EXPECT_EQ(a.texts.version, "");
    }
}

TEST(ViewerCommandLine, SnmpV3FormJoinsTheValuesTheLaunchSplitAtBlanks)
{
    // The module splits its command line at blanks: three values with a
    // blank arrive in two pieces each, and the viewer joins them again.
    const ViewerCommand command = BuildViewerCommand("/TRmon_Statistics", std::string(), V3Texts());
    // ASSERT rather than EXPECT: with a different split, the parse below would be checking some
    // other argument list.
    ASSERT_EQ(command.arguments.size(), 16);  // /I, eleven SNMPv3 switches, /T, three second pieces
    // "Rmon" as the program name must accept the Rmon viewer's group switch.
    const ViewerArguments a = ParseViewerArguments(Args(command.arguments), "Rmon");
    ASSERT_TRUE(a.Ok()) << a.error;
    EXPECT_EQ(a.group, VnView::FindViewerGroup("/TRmon_Statistics"));
    const SessionSettings& s = a.settings;
    EXPECT_EQ(s.device.address, "192.168.1.20");
    EXPECT_EQ(s.device.port, 1161);
    EXPECT_EQ(s.security.version, VnSnmpVersion::V3);
    EXPECT_EQ(s.scope.contextEngineID, "80001F8880");
    EXPECT_EQ(s.scope.contextName, "ctx");
    EXPECT_EQ(s.security.securityModel, 3);
    // The launch splits this value into "SHA" and "DES/User". The second piece does not start with
    // "/", so the parser appends it to the value before it with a blank, and the slash inside
    // stays part of the name.
    EXPECT_EQ(s.security.securityName, "SHA DES/User");
    EXPECT_EQ(s.security.securityLevel, 3);
    EXPECT_EQ(s.security.authProtocol, 3);
    EXPECT_EQ(s.security.privProtocol, 2);
    // Same rejoining: "pass word" arrives as two pieces and comes back with one blank between
    // them.
    EXPECT_EQ(s.security.authPassword, "pass word");
    EXPECT_EQ(s.security.privPassword, "priv pass");
}

TEST(ViewerCommandLine, ValuesAreTakenAsGiven)
{
    // The expected result of one argument list. level is the expected securityLevel, and version
    // is a number that VersionFromNumber turns into a VnSnmpVersion.
    struct Case {
        std::vector<std::string> args;
        std::string address, read, write;
        uint16_t port;
        int version;
        int32_t level;
    };
    // The defaults show here: port 161, version number 1 and level 1 when no switch gives them,
    // and "rdcomm" and "wrcomm1" for communities never named. A value runs to the end of its
    // piece, so "/Rmy community/T" keeps "/T" and "/W/W" gives "/W": only the start of a piece
    // picks the switch.
    const Case cases[] = {
        // Empty communities (a session without them) and an empty trailing argument.
        {{"/I10.1.1.1", "/R", "/W", "/TMIB_Info", ""}, "10.1.1.1", "", "", 161, 1, 1},
        // Order does not matter; a repeated switch: the last one counts.
        {{"/TMIB_Info", "/Rx", "/I1.2.3.4", "/Ry"}, "1.2.3.4", "y", "wrcomm1", 161, 1, 1},
        // The port and version switches work in the community form too.
        {{"/Ihost.example", "/t16161", "/v0", "/Rpublic", "/Wprivate", "/TMIB_Info"},
         "host.example",
         "public",
         "private",
         16161,
         0,
         1},
        // /l, /a and /p take an empty value as 0.
        {{"/I::1", "/v3", "/l", "/a", "/p", "/TMIB_Info"}, "::1", "rdcomm", "wrcomm1", 161, 3, 0},
        // A community with blanks and slashes.
        {{"/I10.0.0.9", "/Rmy community/T", "/W/W", "/TMIB_Info"}, "10.0.0.9", "my community/T", "/W", 161, 1, 1},
    };
    for (const Case& c : cases) {
        const ViewerArguments a = ParseViewerArguments(c.args, "MIB");
        ASSERT_TRUE(a.Ok()) << a.error;
        EXPECT_EQ(a.settings.device.address, c.address);
        EXPECT_EQ(a.settings.security.readCommunity, c.read);
        EXPECT_EQ(a.settings.security.writeCommunity, c.write);
        EXPECT_EQ(a.settings.device.port, c.port);
        // Compares enums, so 0, 1 and 3 here must each map to the version the parser sets.
        EXPECT_EQ(a.settings.security.version, VersionFromNumber(c.version));
        EXPECT_EQ(a.settings.security.securityLevel, c.level);
    }
}

// Precedence: a switch on the command line beats the environment, and the environment beats the
// defaults (port 161, the default version, timeout 100, level 1). The two sources also mix. In the
// SNMPv3 case, the version, name, level and password come from the environment while /Rc1 still
// sets the read community.
TEST(ViewerCommandLine, EnvironmentGivesWhatTheCommandLineLacksAndSwitchesWin)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        SessionEnvironmentValues environment;
        uint16_t port;
        int version;
        int32_t timeout;
        std::string securityName, authPassword, read;
        int32_t level;
    };
    // Ends in an empty argument, which ValuesAreTakenAsGiven shows the parser accepts.
    const std::vector<std::string> community = {"/I127.0.0.1", "/Rc1", "/Wc2", "/TMIB_IFTable", ""};
    const Case cases[] = {
        {"nothing in the environment: port 161, SNMPv2c",
         community,
         {},
         161,
         VersionNumber(kViewerDefaultVersion),
         100,
         "",
         "",
         "c1",
         1},
        {"port and SNMPv1 from the module",
         community,
         {{"VRQ6402_SNMP_PORT", "16161"}, {"VRQ6402_SNMP_VERSION", "0"}, {"VRQ6402_SNMP_TIMEOUT", "250"}},
         16161,
         0,
         250,
         "",
         "",
         "c1",
         1},
        {"the command line's switches win",
         {"/I127.0.0.1", "/t1161", "/v1", "/Rc1", "/Wc2", "/TMIB_IFTable"},
         {{"VRQ6402_SNMP_PORT", "16161"}, {"VRQ6402_SNMP_VERSION", "0"}},
         1161,
         1,
         100,
         "",
         "",
         "c1",
         1},
        {"SNMPv3 settings the community form lacks",
         community,
         {{"VRQ6402_SNMP_VERSION", "3"},
          {"VRQ6402_SNMP_SECURITY_NAME", "SHA_User"},
          {"VRQ6402_SNMP_SECURITY_LEVEL", "2"},
          {"VRQ6402_SNMP_AUTH_PASSWORD", "sha pass"}},
         161,
         3,
         100,
         "SHA_User",
         "sha pass",
         "c1",
         2},
        {"unknown variables are ignored",
         community,
         {{"VRQ6402_SNMP_COLOUR", "x"}},
         161,
         VersionNumber(kViewerDefaultVersion),
         100,
         "",
         "",
         "c1",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ViewerArguments a = ParseViewerArguments(c.args, "MIB", c.environment);
        ASSERT_TRUE(a.Ok()) << a.error;
        EXPECT_EQ(a.settings.device.port, c.port);
        EXPECT_EQ(a.settings.security.version, VersionFromNumber(c.version));
        // In these cases the timeout comes only from the environment: 250 when set, 100 otherwise.
        EXPECT_EQ(a.settings.timeout, c.timeout);
        EXPECT_EQ(a.settings.security.securityName, c.securityName);
        EXPECT_EQ(a.settings.security.authPassword, c.authPassword);
        EXPECT_EQ(a.settings.security.readCommunity, c.read);
        EXPECT_EQ(a.settings.security.securityLevel, c.level);
    }
}

// Each environment value is checked like the matching switch: port 0 and SNMP version 2 are
// refused here just as /t0 and /v2 are on the command line. Every message must also contain
// "Environment variable", which tells these refusals apart from those for the command line itself.
TEST(ViewerCommandLine, EnvironmentValuesTheSwitchWouldRefuseAreRefused)
{
    const std::pair<SessionEnvironmentValues, const char*> cases[] = {
        {{{"VRQ6402_SNMP_PORT", "0"}}, "VRQ6402_SNMP_PORT"},
        {{{"VRQ6402_SNMP_PORT", "x"}}, "'x' is not a valid integer value"},
        {{{"VRQ6402_SNMP_VERSION", "2"}}, "not an SNMP version"},
        {{{"VRQ6402_SNMP_TIMEOUT", "0"}}, "VRQ6402_SNMP_TIMEOUT"},
        {{{"VRQ6402_SNMP_SECURITY_LEVEL", "high"}}, "'high'"},
    };
    for (const auto& [environment, mentions] : cases) {
        // The command line alone is usable, so any refusal comes from the environment.
        const ViewerArguments a = ParseViewerArguments({"/I10.0.0.1", "/TMIB_Info"}, "MIB", environment);
        EXPECT_FALSE(a.Ok()) << mentions;
        EXPECT_NE(a.error.find(mentions), std::string::npos) << a.error;
        EXPECT_NE(a.error.find("Environment variable"), std::string::npos) << a.error;
    }
}

// SessionEnvironment turns settings into the variables the viewer reads. The command is built from
// CommunityTexts without version or port switches, so the port, the version and every SNMPv3 field
// reach the parse only through the environment, while /R still gives "c1". In the SNMPv1 session,
// the SNMPv3 fields stay at their defaults on both sides and must still compare equal.
TEST(ViewerCommandLine, TheModulesEnvironmentReadByTheViewerGivesItsSession)
{
    // Both ends together: what the module puts into a viewer's environment
    // is what the viewer then uses, for each kind of session.
    SessionSettings v1;
    v1.device.port = 2161;
    v1.security.version = VnSnmpVersion::V1;
    SessionSettings v3;
    v3.device.port = 3161;
    v3.security.version = VnSnmpVersion::V3;
    v3.security.securityModel = 3;
    v3.security.securityName = "MD5_DES_User";
    v3.security.securityLevel = 3;
    v3.security.authProtocol = 2;
    v3.security.privProtocol = 2;
    v3.security.authPassword = "md5password";
    v3.security.privPassword = "despassword";
    v3.scope.contextName = "ctx";
    for (const SessionSettings& session : {v1, v3}) {
        // The trace shows the version as its integer value.
        SCOPED_TRACE(int(session.security.version));
        const ViewerCommand command = BuildViewerCommand("/TMIB_IFTable", std::string(), CommunityTexts());
        const ViewerArguments a =
            ParseViewerArguments(Args(command.arguments), command.program.toStdString(), SessionEnvironment(session));
        ASSERT_TRUE(a.Ok()) << a.error;
        const SessionSettings& s = a.settings;
        EXPECT_EQ(s.device.port, session.device.port);
        EXPECT_EQ(s.security.version, session.security.version);
        EXPECT_EQ(s.security.securityName, session.security.securityName);
        EXPECT_EQ(s.security.securityLevel, session.security.securityLevel);
        EXPECT_EQ(s.security.authProtocol, session.security.authProtocol);
        EXPECT_EQ(s.security.privProtocol, session.security.privProtocol);
        EXPECT_EQ(s.security.authPassword, session.security.authPassword);
        EXPECT_EQ(s.security.privPassword, session.security.privPassword);
        EXPECT_EQ(s.scope.contextName, session.scope.contextName);
        EXPECT_EQ(s.security.readCommunity, "c1");
    }
}

// The viewer part of a /T<Viewer>_<Group> switch must match the program name, so "MIB" refuses a
// Bridge group and "VLan" refuses a Layer3 one. Under its own name, the program accepts every
// group. A refusal message names both the switch and the program.
TEST(ViewerCommandLine, ProgramNameDecidesWhichGroupsAreAccepted)
{
    struct Case {
        const char* executable;
        const char* viewerSwitch;
        bool ok;
    };
    const Case cases[] = {
        {"MIB", "/TMIB_IFTable", true},
        {"Bridge", "/TBridge_Forwarding", true},
        {"MIB", "/TBridge_Forwarding", false},
        {"VLan", "/TLayer3_OSPF", false},
        {"Layer3", "/TLayer3_OSPF", true},
        // The program under a name of its own serves every group.
        {"vrq6402-mibviewer", "/TLayer3_OSPF", true},
        {"vrq6402-mibviewer", "/TMIB_Info", true},
    };
    for (const Case& c : cases) {
        const ViewerArguments a = ParseViewerArguments({"/I10.0.0.1", "/Ra", "/Wb", c.viewerSwitch}, c.executable);
        EXPECT_EQ(a.Ok(), c.ok) << c.executable << " " << c.viewerSwitch << ": " << a.error;
        // The group stays null exactly when the line is refused.
        EXPECT_EQ(a.group != nullptr, c.ok);
        if (!c.ok) {
            EXPECT_NE(a.error.find(c.viewerSwitch), std::string::npos) << a.error;
            EXPECT_NE(a.error.find(c.executable), std::string::npos) << a.error;
        }
    }
}

// Every refusal also leaves group null. When no group switch is found, the message shows the
// expected form /T<Viewer>_<Group>. A piece without "/" that comes before any switch has no value
// to join, so it is refused and named in the message.
TEST(ViewerCommandLine, UnusableCommandLinesAreRefusedWithAMessage)
{
    struct Case {
        std::vector<std::string> args;
        const char* mentions;  // a text the message must hold
    };
    // "/t70000" does not fit the uint16_t port and is named in its message, and "/t0" is refused
    // as a port. "/v" with no value fails the integer parse, unlike /l, /a and /p, which take an
    // empty value as 0.
    const Case cases[] = {
        {{"/I10.0.0.1", "/Ra", "/Wb"}, "/T<Viewer>_<Group>"},
        {{"/I10.0.0.1", "/TMIB_Nothing"}, "/TMIB_Nothing"},
        {{"/I10.0.0.1", "/TMIB_IFTable", "/TMIB_Info"}, "More than one group switch"},
        {{"/I10.0.0.1", "/T"}, "Unknown group switch"},
        {{"/Ra", "/TMIB_Info"}, "No device address"},
        {{"/I", "/TMIB_Info"}, "No device address"},
        {{"/I10.0.0.1", "/x1", "/TMIB_Info"}, "/x1"},
        // A piece without "/" belongs to the value before it: no group then.
        {{"/I10.0.0.1", "-TMIB_Info"}, "/T<Viewer>_<Group>"},
        {{"/I10.0.0.1", "/", "/TMIB_Info"}, "Unknown argument"},
        {{"/I10.0.0.1", "MIB_Info"}, "/T<Viewer>_<Group>"},
        {{"MIB_Info", "/I10.0.0.1", "/TMIB_Info"}, "MIB_Info"},
        {{"/I10.0.0.1", "/tport", "/TMIB_Info"}, "'port' is not a valid integer value"},
        {{"/I10.0.0.1", "/t70000", "/TMIB_Info"}, "70000"},
        {{"/I10.0.0.1", "/t0", "/TMIB_Info"}, "not a valid port"},
        {{"/I10.0.0.1", "/v2", "/TMIB_Info"}, "not an SNMP version"},
        {{"/I10.0.0.1", "/v", "/TMIB_Info"}, "'' is not a valid integer value"},
        {{"/I10.0.0.1", "/mUSM", "/TMIB_Info"}, "'USM'"},
        {{"/I10.0.0.1", "/l3x", "/TMIB_Info"}, "'3x'"},
        {{}, "No device address"},
    };
    // Every case is parsed as the "MIB" program and uses only MIB group switches, so refusals come
    // from the line's content and not from the program name.
    for (const Case& c : cases) {
        const ViewerArguments a = ParseViewerArguments(c.args, "MIB");
        EXPECT_FALSE(a.Ok()) << c.mentions;
        EXPECT_EQ(a.group, nullptr);
        EXPECT_NE(a.error.find(c.mentions), std::string::npos) << "message: " << a.error;
    }
}

// The name is the text after the last "/" or "\", and both separators are accepted. A path without
// either separator is its own name, and an empty path gives an empty name.
TEST(ViewerCommandLine, ExecutableNameIsTheLastPathPart)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/vrq/app/MIB", "MIB"}, {"MIB", "MIB"}, {"./Layer3", "Layer3"}, {"C:\\nms\\Rmon", "Rmon"}, {"", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(ViewerExecutableName(path), name) << path;
}
