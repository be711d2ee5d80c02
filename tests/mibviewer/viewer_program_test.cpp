// The viewer program: built beside the module under the seven viewer names,
// found there by the module's viewer lookup, started as the module's launch
// starts it (over SNMPv3 to snmpd; from the main window's menu over SNMPv1 to
// a simulator on another port that answers SNMPv1 only), its automated mode
// against the switch simulator, and unusable command lines ending in a
// message and exit code 2.

#include "DeviceCommands.h"
#include "LoggingSimulator.h"
#include "Mainunit.h"
#include "Startup.h"
#include "SessionEnvironment.h"
#include "TestAgent.h"
#include "TestProcess.h"
#include "ViewerGroups.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string ModuleDirectory()
{
    return QFileInfo(QString::fromUtf8(VRQ_MODULE_PROGRAM)).absolutePath().toStdString();
}

// The viewer under one of its names, beside the module.
std::string ViewerPath(const std::string& name)
{
    return ModuleDirectory() + "/" + name;
}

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

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Runs a started viewer in place, as the module starts it: its program and
// arguments, and the session variables of its environment (the rest of the
// environment is this process's own).
vrqtest::RunResult RunAsStarted(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment)
{
    std::vector<std::string> argv{"env"};
    for (const SessionEnvironmentVariable& v : kSessionEnvironment) {
        const QString name = QString::fromLatin1(v.name);
        if (environment.contains(name))
            argv.push_back(name.toStdString() + "=" + environment.value(name).toStdString());
    }
    argv.push_back(program.toStdString());
    for (const QString& a : arguments) argv.push_back(a.toStdString());
    return vrqtest::RunProgram(argv, std::chrono::seconds(60));
}

}  // namespace

TEST_F(ViewerProgram, EveryViewerNameIsFoundBesideTheModule)
{
    const QString moduleDir = QString::fromStdString(ModuleDirectory());
    for (const char* name : VnView::kViewerExecutables) {
        const QString found = FindViewerProgram(QString::fromLatin1(name), moduleDir);
        EXPECT_EQ(found, QDir(moduleDir).filePath(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(QFileInfo(found).isExecutable()) << name;
        EXPECT_EQ(QFileInfo(found).canonicalFilePath(),
                  QFileInfo(QString::fromUtf8(VRQ_VIEWER_PROGRAM)).canonicalFilePath())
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
    // The session those texts came from.
    SessionSettings session;
    session.device.port = static_cast<uint16_t>(agent.Port());
    session.security.version = VnSnmpVersion::V3;
    session.security.securityModel = 3;
    session.security.securityName = "SHA_User";
    session.security.securityLevel = 2;
    session.security.authProtocol = 3;
    session.security.authPassword = "shapassword";
    PrintMode();
    vrqtest::RunResult result;
    QString started;
    const bool launched =
        LaunchViewer("/TMIB_Info", texts, session, QString::fromStdString(ModuleDirectory()),
                     [&](const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
                         started = program;
                         result = RunAsStarted(program, arguments, environment);
                         return result.exitCode >= 0;
                     });
    ASSERT_TRUE(launched) << result.err;
    EXPECT_EQ(started.toStdString(), ViewerPath("MIB"));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_TRUE(Contains(result.out, "title\tInformation : 127.0.0.1\n")) << result.out;
    EXPECT_TRUE(Contains(result.out, "page\tSystem\trows=7\tok\n")) << result.out;
    EXPECT_TRUE(Contains(result.out, "value\tsysServices = 72\n")) << result.out;  // from the agent's configuration
}

TEST_F(ViewerProgram, MenuItemsReachASwitchOnAnotherPortThatAnswersSnmpV1Only)
{
    // The switch listens on a port other than 161 and answers SNMPv1 only;
    // the module was started for it with /t and /v0. The viewer's command
    // line carries neither: the environment brings them.
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--versions", "1"})) << sim.sim.Output();
    ASSERT_NE(sim.sim.Port(), 161);
    const std::string port = std::to_string(sim.sim.Port());

    // The main window keeps its boot counter in the working directory.
    vrqtest::TempDir work;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    struct Back {
        std::filesystem::path to;
        ~Back() { std::filesystem::current_path(to); }
    } back{before};
    auto main = StartMainForm(MainFormStart{{"/I127.0.0.1", "/t" + port, "/v0", "/Rrdcomm", "/Wwrcomm1"},
                                            VRQ_MODULE_PROGRAM,
                                            QString::fromStdString(work.Path() + "/none.ini")});

    PrintMode();
    struct Started {
        QString program;
        QStringList arguments;
        QProcessEnvironment environment;
        vrqtest::RunResult result;
    };
    std::vector<Started> runs;
    TMainForm::SetViewerStarter(
        [&](const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
            runs.push_back({program, arguments, environment, RunAsStarted(program, arguments, environment)});
            return true;
        });
    struct Reset {
        ~Reset() { TMainForm::SetViewerStarter({}); }
    } reset;

    struct Item {
        QStringList path;
        const char* page;  // a page the viewer must have read
    } items[] = {
        {{"Basic Configuration", "MIB II", "IF Table"}, "page\tifTable\trows=26\tok\n"},
        {{"Bridge", "Transparent Bridge", "Forwarding Table"}, "page\tdot1dTp\trows=2\tok\n"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.path.join(" > ").toStdString());
        QAction* action = main->FindMenuAction(item.path);
        ASSERT_NE(action, nullptr);
        runs.clear();
        action->trigger();
        ASSERT_EQ(runs.size(), 1u);
        const Started& run = runs.front();
        // The command line as it always was: no port, no version.
        EXPECT_EQ(run.arguments.filter(QRegularExpression("^/[tv]")), QStringList())
            << run.arguments.join(' ').toStdString();
        EXPECT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
        EXPECT_TRUE(Contains(run.result.out, item.page)) << run.result.out;
    }

    // The same command line without the environment asks port 161 with
    // SNMPv2c and gets no answer; with the port alone SNMPv2c still gets none
    // from this switch.
    ::setenv("VRQ6402_VIEWER_TIMEOUT_MS", "15000", 1);
    const Started& last = runs.front();
    std::vector<std::string> argv{last.program.toStdString()};
    for (const QString& a : last.arguments) argv.push_back(a.toStdString());
    const vrqtest::RunResult bare = vrqtest::RunProgram(argv, std::chrono::seconds(60));
    EXPECT_EQ(bare.exitCode, 3) << bare.out << bare.err;
    QProcessEnvironment portOnly;
    portOnly.insert("VRQ6402_SNMP_PORT", QString::fromStdString(port));
    const vrqtest::RunResult v2c = RunAsStarted(last.program, last.arguments, portOnly);
    EXPECT_EQ(v2c.exitCode, 3) << v2c.out << v2c.err;
    EXPECT_TRUE(sim.Sets().empty()) << "reading sends no SET";
}

TEST_F(ViewerProgram, SelectsTheRowTheModuleAsksFor)
{
    // The front panel's port statistics: IF Counters with the port's
    // interface selected; a key that no row has selects nothing.
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    PrintMode();
    for (const auto& [row, answer] : {std::pair{"14", "yes"}, std::pair{"99", "no"}}) {
        SCOPED_TRACE(row);
        const vrqtest::RunResult r =
            vrqtest::RunProgram({"env", std::string(kViewerRowVariable) + "=" + row, ViewerPath("MIB"), "/I127.0.0.1",
                                 "/Rrdcomm", "/Wwrcomm1", "/t" + std::to_string(sim.sim.Port()), "/TMIB_IFCounters"},
                                std::chrono::seconds(60));
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_TRUE(Contains(r.out, std::string("selected\t") + row + "\t" + answer + "\n")) << r.out;
    }
}
