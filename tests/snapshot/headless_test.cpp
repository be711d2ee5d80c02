// The module run without a window: `vrq6402 ... --snapshot FILE
// [--history DIR]` and `vrq6402 ... --restore FILE [--apply] [--force]`, their
// exit codes and what they write and send.

#include "LoggingSimulator.h"
#include "MenuCatalogue.h"
#include "SessionAt.h"
#include "SnapshotCli.h"
#include "SnapshotFile.h"
#include "SnapshotTake.h"
#include "SnapshotTestUtil.h"
#include "TestProcess.h"
#include "VnAtomicFile.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct ModuleRun {
    int exitCode = -1;
    std::string out;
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
    run.out = process.readAllStandardOutput().toStdString();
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

// ---- restore ----

const std::string kSntpPoll = "1.3.6.1.4.1.32473.12.10.11.5.0";
const std::string kSntpServer1 = "1.3.6.1.4.1.32473.12.10.11.3.0";

// A snapshot of the SNTP window alone, as the device holds it now, with
// `change` applied to its records, written to `path`.
void WriteSntpSnapshot(int port, const std::string& path, const std::function<void(snapshot::Snapshot&)>& change = {})
{
    vrqtest::SessionAt session(port);
    snapshot::TakeOptions options;
    options.targets = {{VnMenu::FindByHandler("SNTP1Click"), 0}};
    snapshot::Snapshot s = snapshot::Take(options).snapshot;
    ASSERT_EQ(s.ErrorCount(), 0);
    ASSERT_GT(s.VariableCount(), 3);
    if (change) change(s);
    ASSERT_TRUE(WriteFileAtomically(path, snapshot::Format(s), 0600));
}

void SetValue(snapshot::Snapshot& s, const std::string& oid, const std::string& value)
{
    for (snapshot::Record& r : s.records)
        if (!r.isPage && r.oid == oid) r.value = value;
}

class HeadlessRestore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output(); }

    ModuleRun Restore(const std::string& file, const std::vector<std::string>& extra = {})
    {
        return RunModule(dir, Connection(sim.sim.Port()) + std::vector<std::string>{"--restore", file} + extra);
    }
    void SetOnDevice(const std::string& oid, const std::string& value)
    {
        vrqtest::SessionAt session(sim.sim.Port());
        snaptest::SetOnDevice(oid, VnType::Integer, value);
        sim.ClearSets();
    }

    vrqtest::LoggingSimulator sim;
    vrqtest::TempDir dir;
};

TEST_F(HeadlessRestore, TheDryRunPrintsThePlanAndSendsNothingApplySendsIt)
{
    const std::string file = dir.Path() + "/sntp.jsonl";
    WriteSntpSnapshot(sim.sim.Port(), file);
    SetOnDevice(kSntpPoll, "45");

    ModuleRun run = Restore(file);
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    // One line per variable: window, label, OID and instance, old and new value.
    EXPECT_NE(run.out.find("SET 1: SNTP : 127.0.0.1: SNTP Poll Interval " + kSntpPoll + " (instance 0): 45 -> 30\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("1 SET requests, 0 differences not sent (0 refused)\nnothing sent (--apply sends the plan)"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(sim.Sets().empty()) << "a dry run sends nothing";

    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("SET 1: done\nSET 1:   SNTP Poll Interval is now 30 (sent 30)\n1 of 1 SET requests done"),
              std::string::npos)
        << run.out;
    ASSERT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{kSntpPoll + "|2|30"});

    // Nothing left to put back.
    sim.ClearSets();
    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("0 SET requests"), std::string::npos) << run.out;
    EXPECT_TRUE(sim.Sets().empty());
}

TEST_F(HeadlessRestore, AMalformedValueIsNamedAndNotSentAndTheRunEndsWith3)
{
    const std::string file = dir.Path() + "/sntp.jsonl";
    WriteSntpSnapshot(sim.sim.Port(), file, [](snapshot::Snapshot& s) {
        SetValue(s, kSntpServer1, "300.1.1.1");
        SetValue(s, kSntpPoll, "50");
    });

    ModuleRun run = Restore(file);
    EXPECT_EQ(run.exitCode, snapshot::kExitRestoreIncomplete) << run.out << run.err;
    EXPECT_NE(run.out.find("not sent: Basic Configuration > Time Management > SNTP: SNTP Server1 IP Address " +
                           kSntpServer1 + " - refused: SNTP Server1 IP Address: Please enter an IP address"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(sim.Sets().empty());

    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitRestoreIncomplete) << run.out << run.err;
    ASSERT_EQ(sim.Sets().size(), 1u) << "the valid value is sent";
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{kSntpPoll + "|2|50"});
    SetOnDevice(kSntpPoll, "30");
}

TEST_F(HeadlessRestore, AnotherKindOfDeviceEndsWith2UnlessForced)
{
    const std::string file = dir.Path() + "/sntp.jsonl";
    WriteSntpSnapshot(sim.sim.Port(), file, [](snapshot::Snapshot& s) {
        s.header.sysObjectID = "1.3.6.1.4.1.32473.10.99";
        SetValue(s, kSntpPoll, "50");
    });
    ModuleRun run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitBadArguments) << run.out << run.err;
    EXPECT_NE(run.err.find("refused: the snapshot was taken of another kind of device (sysObjectID "
                           "1.3.6.1.4.1.32473.10.99, this device "),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(sim.Sets().empty());

    run = Restore(file, {"--apply", "--force"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.err.find("restoring all the same (--force)"), std::string::npos) << run.err;
    ASSERT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{kSntpPoll + "|2|50"});
    SetOnDevice(kSntpPoll, "30");
}

TEST(Headless, ARestoreWithABadCommandLineOrFileEndsWith2)
{
    vrqtest::TempDir dir;
    const std::string missing = dir.Path() + "/missing.jsonl";
    const std::string cut = dir.Path() + "/cut.jsonl";
    std::ofstream(cut, std::ios::binary) << "{\"format\":\"vrq6402-config-snapshot\"";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"/I127.0.0.1", "--restore"}, "--restore needs a value"},
        {{"/I127.0.0.1", "--restore", missing, "--bogus"}, "unknown option --bogus"},
        {{"/I127.0.0.1", "--restore", missing, "--snapshot", missing}, "unknown option --snapshot"},
        {{"--restore", missing}, "No parameter input"},
        {{"/I127.0.0.1", "--restore", missing}, missing},
        {{"/I127.0.0.1", "--restore", cut}, cut},
    };
    for (const Case& c : cases) {
        const ModuleRun run = RunModule(dir, c.args);
        EXPECT_EQ(run.exitCode, snapshot::kExitBadArguments) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
