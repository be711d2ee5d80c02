// The viewer program: built beside the module under the seven viewer names,
// found there by the module's viewer lookup, started as the module's launch
// starts it (over SNMPv3 to snmpd), its automated mode against the switch
// simulator, and unusable command lines ending in a message and exit code 2.

#include "DeviceCommands.h"
#include "LoggingSimulator.h"
#include "TestAgent.h"
#include "TestProcess.h"
#include "ViewerGroups.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string ModuleDirectory() { return QFileInfo(QString::fromUtf8(VRQ_MODULE_PROGRAM)).absolutePath().toStdString(); }

// The viewer under one of its names, beside the module.
std::string ViewerPath(const std::string& name) { return ModuleDirectory() + "/" + name; }

// Message boxes close themselves and go to standard error; the automated
// mode reads every page and prints it.
class ViewerProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("VRQ6402_AUTOCLOSE_MESSAGES", "1", 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    void TearDown() override
    {
        ::unsetenv("VRQ6402_AUTOCLOSE_MESSAGES");
        ::unsetenv("VRQ6402_VIEWER_PRINT");
        ::unsetenv("VRQ6402_VIEWER_TIMEOUT_MS");
    }
    static void PrintMode() { ::setenv("VRQ6402_VIEWER_PRINT", "1", 1); }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(ViewerProgram, EveryViewerNameIsFoundBesideTheModule)
{
    const QString moduleDir = QString::fromStdString(ModuleDirectory());
    for (const char* name : VnView::kViewerExecutables) {
        const QString found = FindViewerProgram(QString::fromLatin1(name), moduleDir);
        EXPECT_EQ(found, QDir(moduleDir).filePath(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(QFileInfo(found).isExecutable()) << name;
        EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(QString::fromUtf8(VRQ_VIEWER_PROGRAM)).canonicalFilePath())
            << name << " is the viewer program";
    }
}

TEST_F(ViewerProgram, UnusableCommandLinesEndWithAMessageAndExitCode2)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"MIB", {"/I127.0.0.1", "/Ra", "/Wb", "/TBridge_Port"}, "belongs to the viewer \"Bridge\", not to \"MIB\""},
        {"Rmon", {"/I127.0.0.1", "/Ra", "/Wb"}, "No group given"},
        {"Layer3", {"/I127.0.0.1", "/Ra", "/Wb", "/TLayer3_Nothing"}, "Unknown group switch \"/TLayer3_Nothing\""},
        {"VLan", {"/TVLan_GMRP"}, "No device address"},
        {"IFMib", {"/I127.0.0.1", "/tabc", "/TIFMib_ifStackTable"}, "'abc' is not a valid integer value"},
        {"EthernetLike", {}, "No device address"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{ViewerPath(c.name)};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const vrqtest::RunResult r = vrqtest::RunProgram(argv, std::chrono::seconds(30));
        EXPECT_EQ(r.exitCode, 2) << c.name << "\n" << r.err;
        EXPECT_TRUE(Contains(r.err, std::string("message: ")) && Contains(r.err, c.message)) << c.name << "\n" << r.err;
    }
}

TEST_F(ViewerProgram, PrintsWhatEachPageShowsFromTheSimulator)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    PrintMode();
    const std::string port = "/t" + std::to_string(sim.sim.Port());
    {
        const vrqtest::RunResult r = vrqtest::RunProgram(
            {ViewerPath("MIB"), "/I127.0.0.1", "/Rrdcomm", "/Wwrcomm1", port, "/TMIB_Info"}, std::chrono::seconds(60));
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_TRUE(Contains(r.out, "title\tInformation : 127.0.0.1\n")) << r.out;
        EXPECT_TRUE(Contains(r.out, "page\tSystem\trows=7\tok\n")) << r.out;
        EXPECT_TRUE(Contains(r.out, "value\tsysName = VRQ-6402\n")) << r.out;
        EXPECT_TRUE(Contains(r.out, "page\tInterfaces\trows=1\tok\nvalue\tifNumber = 26\n")) << r.out;
    }
    {
        const vrqtest::RunResult r = vrqtest::RunProgram(
            {ViewerPath("Bridge"), "/I127.0.0.1", "/Rrdcomm", "/Wwrcomm1", port, "/TBridge_Forwarding"},
            std::chrono::seconds(60));
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_TRUE(Contains(r.out, "columns\tdot1dTpFdbAddress\tdot1dTpFdbPort\tdot1dTpFdbStatus\n")) << r.out;
        EXPECT_TRUE(Contains(r.out, "page\tdot1dTp\trows=2\tok\n")) << r.out;
    }
    EXPECT_TRUE(sim.Sets().empty()) << "reading sends no SET";
}

TEST_F(ViewerProgram, AReadThatFailsEndsWithExitCode3)
{
    PrintMode();
    ::setenv("VRQ6402_VIEWER_TIMEOUT_MS", "15000", 1);
    const int silentPort = vrqtest::FreeUdpPort();  // nobody answers there
    const vrqtest::RunResult r = vrqtest::RunProgram({ViewerPath("MIB"), "/I127.0.0.1", "/Rrdcomm", "/Wwrcomm1",
                                                      "/t" + std::to_string(silentPort), "/TMIB_SNMPCounters"},
                                                     std::chrono::seconds(60));
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "page\tsnmp\t")) << r.out;
    EXPECT_TRUE(Contains(r.out, "\terror=")) << r.out;
}

TEST_F(ViewerProgram, ModuleLaunchStartsTheViewerBesideItOverSnmpV3)
{
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    // The session as the module holds it after reading a configuration file
    // of an SNMPv3 device (levels and protocols in the session's numbering).
    SessionTexts texts;
    texts.address = "127.0.0.1";
    texts.port = std::to_string(agent.Port());
    texts.version = "3";
    texts.securityModel = "3";
    texts.securityName = "SHA_User";
    texts.securityLevel = "2";
    texts.authProtocol = "3";
    texts.privProtocol = "1";
    texts.authPassword = "shapassword";
    PrintMode();
    vrqtest::RunResult result;
    QString started;
    const bool launched = LaunchViewer("/TMIB_Info", texts, QString::fromStdString(ModuleDirectory()),
                                       [&](const QString& program, const QStringList& arguments) {
                                           started = program;
                                           std::vector<std::string> argv{program.toStdString()};
                                           for (const QString& a : arguments) argv.push_back(a.toStdString());
                                           result = vrqtest::RunProgram(argv, std::chrono::seconds(60));
                                           return result.exitCode >= 0;
                                       });
    ASSERT_TRUE(launched) << result.err;
    EXPECT_EQ(started.toStdString(), ViewerPath("MIB"));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_TRUE(Contains(result.out, "title\tInformation : 127.0.0.1\n")) << result.out;
    EXPECT_TRUE(Contains(result.out, "page\tSystem\trows=7\tok\n")) << result.out;
    EXPECT_TRUE(Contains(result.out, "value\tsysServices = 72\n")) << result.out;  // from the agent's configuration
}
