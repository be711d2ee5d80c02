// The module run without a window: `vrq6402 ... --snapshot FILE
// [--history DIR]`, its exit codes and what it writes.

#include "LoggingSimulator.h"
#include "SnapshotCli.h"
#include "SnapshotFile.h"
#include "TestProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct ModuleRun {
    int exitCode = -1;
    std::string err;
};

// The module in its own working directory (its boot counter file goes
// there), with the configuration store pointed into the temporary directory
// and no display.
ModuleRun RunModule(const vrqtest::TempDir& dir, const std::vector<std::string>& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "minimal");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.Path() + "/xdg-home"));
    env.insert("XDG_CONFIG_DIRS", QString::fromStdString(dir.Path() + "/xdg-dirs"));
    std::filesystem::create_directories(dir.Path() + "/work");
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(dir.Path() + "/work"));
    process.start(QStringLiteral(VRQ6402_EXE), list);
    ModuleRun run;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = process.readAllStandardError().toStdString();
    return run;
}

std::vector<std::string> Connection(int port)
{
    return {"/I127.0.0.1", "/t" + std::to_string(port), "/v1"};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Headless, BadArgumentsEndWithCode2AndReadNothing)
{
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/s.jsonl";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"/I127.0.0.1", "--snapshot"}, "--snapshot needs a value"},
        {{"/I127.0.0.1", "--snapshot="}, "--snapshot needs a value"},
        {{"/I127.0.0.1", "--snapshot", file, "--bogus"}, "unknown option --bogus"},
        {{"--snapshot", file}, "No parameter input"},
        {{"/I127.0.0.1", "--history", dir.Path() + "/h"}, "--snapshot FILE is needed"},
        {{"/I127.0.0.1", "/tx", "--snapshot", file}, "'x' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        const ModuleRun run = RunModule(dir, c.args);
        EXPECT_EQ(run.exitCode, snapshot::kExitBadArguments) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.message;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/h"));
}

TEST(Headless, ACompleteSnapshotEndsWith0AndCommitsOnlyWhatChanged)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output();
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/s.jsonl";
    const std::string history = dir.Path() + "/history";
    const auto args = Connection(sim.sim.Port()) + std::vector<std::string>{"--snapshot", file, "--history", history};

    ModuleRun run = RunModule(dir, args);
    ASSERT_EQ(run.exitCode, snapshot::kExitComplete) << run.err;
    EXPECT_NE(run.err.find("[1/"), std::string::npos) << "progress goes to standard error";
    EXPECT_NE(run.err.find("history: committed"), std::string::npos) << run.err;
    snapshot::Snapshot s;
    std::string error;
    ASSERT_TRUE(snapshot::ReadFile(file, s, error)) << error;
    EXPECT_EQ(s.ErrorCount(), 0);
    EXPECT_GT(s.VariableCount(), 6000);
    const std::string inHistory = history + "/127.0.0.1_" + std::to_string(sim.sim.Port()) + ".jsonl";
    snapshot::Snapshot committed;
    ASSERT_TRUE(snapshot::ReadFile(inHistory, committed, error)) << error;
    EXPECT_EQ(snapshot::ContentIdentity(committed), snapshot::ContentIdentity(s));

    run = RunModule(dir, args);
    ASSERT_EQ(run.exitCode, snapshot::kExitComplete) << run.err;
    EXPECT_NE(run.err.find("unchanged, nothing committed"), std::string::npos) << run.err;
    EXPECT_TRUE(sim.Sets().empty());

    // The file cannot be written: code 1, nothing left behind.
    run = RunModule(
        dir, Connection(sim.sim.Port()) + std::vector<std::string>{"--snapshot", dir.Path() + "/no/such/dir/s.jsonl"});
    EXPECT_EQ(run.exitCode, snapshot::kExitFailed) << run.err;
    EXPECT_NE(run.err.find("cannot create a temporary file"), std::string::npos) << run.err;
}

TEST(Headless, PagesThatFailAreListedAndEndWithCode3)
{
    // A ping control row whose instance is too short for the table's two keys.
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.StartWithSeed({"1.3.6.1.2.1.80.1.2.1.3.3.97.98.99|2|1"}, {"--still"})) << sim.sim.Output();
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/s.jsonl";
    const ModuleRun run = RunModule(dir, Connection(sim.sim.Port()) + std::vector<std::string>{"--snapshot", file});
    EXPECT_EQ(run.exitCode, snapshot::kExitPagesFailed) << run.err;
    EXPECT_NE(run.err.find("1 pages not read:\n  Basic Configuration > Basic  > Ping > Control Table: "
                           "(VnSNMP++) Bad key count of SNMP variable list!"),
              std::string::npos)
        << run.err;
    snapshot::Snapshot s;
    std::string error;
    ASSERT_TRUE(snapshot::ReadFile(file, s, error)) << error;
    EXPECT_EQ(s.ErrorCount(), 1);
    EXPECT_GT(s.VariableCount(), 6000) << "the other pages were read";
}

}  // namespace
