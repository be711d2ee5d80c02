// Starts the real module offscreen with a command line and checks how it
// ends and which caption its main window got.

#include "StartupTestUtil.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

using namespace startup_test;

namespace {

struct RunResult {
    bool finished = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the executable in `workDir` with the configuration store directories
// pointed into `xdgRoot` so that nothing of the machine's own store is seen.
RunResult RunModule(const std::string& exe, const QStringList& args, const TempDir& dir, bool printTitle)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VRQ6402_AUTOCLOSE_MESSAGES", "1");
    if (printTitle)
        env.insert("VRQ6402_PRINT_TITLE", "1");
    else
        env.remove("VRQ6402_PRINT_TITLE");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.Str("xdg-home")));
    env.insert("XDG_CONFIG_DIRS", QString::fromStdString(dir.Str("xdg-dirs")));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.Str("runtime")));
    fs::create_directories(dir.Path() / "runtime");
    fs::permissions(dir.Path() / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(dir.Path() / "work");

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(dir.Str("work")));
    process.start(QString::fromStdString(exe), args);
    RunResult result;
    if (!process.waitForStarted(10000)) return result;
    result.finished = process.waitForFinished(30000);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

std::string CfgWithPort(const char* port)
{
    return std::string("[Program Information]\r\nAgentPort=") + port +
           "\r\nVersion=1\r\nSecurityName=\r\nAuthProtocol=0\r\nPrivProtocol=0\r\nContextEngineID="
           "\r\nSecurityLevel=0\r\nSecurityModel=3";
}

struct AppCase {
    const char* name;
    bool emsLayout;   // run a copy of the executable placed in varnok_ems/y/
    bool store;       // the store names dir/nms/bin/ as the installation path
    const char* cfg;  // configuration file for 192.0.2.1 in the place that counts, or nullptr
    QStringList args;
    int exitCode;
    std::string title;               // empty: not printed (start-up failed)
    std::string message;             // a message box's text that must have been shown, or empty
    bool brokenBootCounter = false;  // the boot counter's name is taken by a directory
};

TEST(ModuleStartup, EndsAndTitlesAsTheCommandLineAndFilesSay)
{
    const std::string cfgOk = CfgWithPort("1161");
    const std::string cfgBad = CfgWithPort("16x");
    const AppCase cases[] = {
        {"no argument", false, true, nullptr, {}, 0, "VRQ-6402", "No parameter input"},
        {"no store entry: no address in the title", false, false, nullptr, {"/I192.0.2.1"}, 0, "VRQ-6402", ""},
        {"store entry, no file", false, true, nullptr, {"/I192.0.2.1", "/Rr", "/Ww"}, 0, "VRQ-6402 : 192.0.2.1", ""},
        {"store entry and file", false, true, cfgOk.c_str(), {"/I192.0.2.1"}, 0, "VRQ-6402 : 192.0.2.1", ""},
        {"bad number in the file",
         false,
         true,
         cfgBad.c_str(),
         {"/I192.0.2.1"},
         1,
         "",
         "'16x' is not a valid integer value"},
        {"bad port switch",
         false,
         true,
         nullptr,
         {"/I192.0.2.1", "/Rab/tc"},
         1,
         "",
         "'c' is not a valid integer value"},
        {"empty port switch", false, false, nullptr, {"/t"}, 1, "", "'' is not a valid integer value"},
        // Switches the session cannot use end start-up the same way.
        {"port out of range", false, false, nullptr, {"/I192.0.2.1", "/t99999"}, 1, "", "'99999' is not a valid port"},
        {"no such SNMP version",
         false,
         false,
         nullptr,
         {"/I192.0.2.1", "/v7"},
         1,
         "",
         "'7' is not an SNMP version (0, 1 or 3)"},
        {"address that names nothing",
         false,
         false,
         nullptr,
         {"/Ino.such.host.invalid"},
         1,
         "",
         "'no.such.host.invalid' is neither an address nor a known host name"},
        {"EmsMode: file beside the executable",
         true,
         false,
         cfgOk.c_str(),
         {"/I192.0.2.1"},
         0,
         "VRQ-6402 : 192.0.2.1",
         ""},
        {"EmsMode: bad file beside the executable",
         true,
         false,
         cfgBad.c_str(),
         {"/I192.0.2.1"},
         1,
         "",
         "'16x' is not a valid integer value"},
        {"the SNMP initialisation fails",
         false,
         true,
         nullptr,
         {"/I192.0.2.1"},
         1,
         "",
         "(VnSNMP++) Error when loading SNMP engine boots counter!",
         true},
    };
    for (const AppCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string exe = VRQ6402_EXE;
        if (c.emsLayout) {
            fs::create_directories(dir.Path() / "varnok_ems" / "y");
            exe = dir.Str("varnok_ems/y/vrq6402");
            fs::copy_file(VRQ6402_EXE, exe);
        }
        fs::create_directories(dir.Path() / "nms" / "bin");
        if (c.store) dir.Write("xdg-home/Varnok/Orvex5.1.ini", "[ExePath]\nPath=" + dir.Str("nms/bin/") + "\n");
        if (c.brokenBootCounter) fs::create_directories(dir.Path() / "work" / "VnSNMP_PP_BootCounter");
        if (c.cfg) dir.Write(c.emsLayout ? "varnok_ems/y/192.0.2.1.cfg" : "nms/Conf/MBF/192.0.2.1.cfg", c.cfg);

        const RunResult r = RunModule(exe, c.args, dir, true);
        ASSERT_TRUE(r.finished) << "the module did not end by itself";
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // The SNMP initialisation runs before anything can fail.
        EXPECT_TRUE(fs::exists(dir.Path() / "work" / "VnSNMP_PP_BootCounter"));
        if (c.title.empty()) {
            EXPECT_EQ(r.out.find("title="), std::string::npos) << r.out;
        } else {
            EXPECT_NE(r.out.find("title=" + c.title + "\n"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(c.emsLayout ? "emsMode=1" : "emsMode=0"), std::string::npos) << r.out;
        }
        if (!c.message.empty()) {
            EXPECT_NE(r.err.find("message: " + c.message + "\n"), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err.find("message: "), std::string::npos) << r.err;
        }
    }
}

TEST(ModuleStartup, WithoutArgumentsTheEventLoopEndsByItself)
{
    // No title printing: the module runs its normal start-up and must end
    // once "No parameter input" has been dismissed.
    TempDir dir;
    const RunResult r = RunModule(VRQ6402_EXE, {}, dir, false);
    ASSERT_TRUE(r.finished) << "the module did not end by itself";
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("message: No parameter input\n"), std::string::npos) << r.err;
}

}  // namespace
