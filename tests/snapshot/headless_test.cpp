// The module run without a window: `vrq6402 ... --snapshot FILE
// [--history DIR] [--allow-partial] [--redact]`, its exit codes and what it
// writes: an incomplete run never replaces FILE nor commits, files are
// owner-only, secrets can be redacted, and runs can share one history; and
// `vrq6402 ... --restore FILE [--apply] [--force]`, its plan, exit codes and
// what it sends.

#include "LoggingSimulator.h"
#include "MenuCatalogue.h"
#include "SessionAt.h"
#include "SnapshotCli.h"
#include "SnapshotFile.h"
#include "SnapshotSecrets.h"
#include "SnapshotTake.h"
#include "SnapshotTestUtil.h"
#include "TestAgent.h"
#include "TestProcess.h"
#include "VnAtomicFile.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

// Tests the snapshot and restore command lines end to end by starting the real module as a child
// process with no display and its configuration store inside a temporary directory, then checking
// its exit code, standard output and error, the files it leaves (contents and permission bits),
// the git history and the SET requests that LoggingSimulator logged. StartModule and FinishModule
// are separate so several runs can be started before any is waited for; RunModule joins them for a
// single run. Restore tests use the HeadlessRestore fixture: they first take a snapshot in-process
// through SessionAt and snapshot::Take, then change the device, then run `--restore` without and
// with `--apply` and compare the plan with sim.Sets(). Every run in one test shares that test's
// TempDir, so its configuration store and history persist from one run to the next.
struct ModuleRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The module's environment: the configuration store pointed into the
// temporary directory, and no display.
QProcessEnvironment ModuleEnvironment(const vrqtest::TempDir& dir)
{
    // Starts from the test's own environment so PATH and the rest still reach the module; only the
    // display variables go, and the minimal Qt platform lets a Qt program start without any
    // display server.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "minimal");
    // Both configuration variables point into the temporary directory, so no run reads or writes
    // the user's real settings, and successive runs in one test see each other's stored settings.
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.Path() + "/xdg-home"));
    env.insert("XDG_CONFIG_DIRS", QString::fromStdString(dir.Path() + "/xdg-dirs"));
    return env;
}

// Starts the module in its own working directory `work` under the temporary
// directory (its boot counter file goes there).
void StartModule(QProcess& process, const vrqtest::TempDir& dir, const std::vector<std::string>& args,
                 const std::string& work = "work")
{
    // The working directory is created before the start so the process has somewhere to run; a
    // distinct `work` per concurrent run keeps their boot counter files apart.
    std::filesystem::create_directories(dir.Path() + "/" + work);
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    process.setProcessEnvironment(ModuleEnvironment(dir));
    process.setWorkingDirectory(QString::fromStdString(dir.Path() + "/" + work));
    // Start is asynchronous: this returns at once, and FinishModule collects the result.
    process.start(QStringLiteral(VRQ6402_EXE), list);
}

// Waits up to 10 s for the start and 60 s for the end; if either times out, the process is killed
// and a default ModuleRun is returned (exit code -1, empty output), so the test's exit-code check
// fails instead of hanging.
ModuleRun FinishModule(QProcess& process)
{
    ModuleRun run;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    // A crash is reported as -1 as well, so a test that expects a real exit code cannot pass on a
    // crash; both streams are read only after the process has finished.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// One synchronous run in the default `work` directory.
ModuleRun RunModule(const vrqtest::TempDir& dir, const std::vector<std::string>& args)
{
    QProcess process;
    StartModule(process, dir, args);
    return FinishModule(process);
}

// Reads the whole file in binary mode so byte comparisons are exact; a missing file yields an
// empty string.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Permission bits of a file or directory; -1 when it is not there.
int ModeOf(const std::string& path)
{
    struct stat info {};
    // The mask keeps the setuid, setgid and sticky bits as well as rwx, so a comparison with 0600
    // requires exactly owner read and write and nothing else.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// git run in the history directory; its output, or "exit N: ..." on failure.
std::string Git(const std::string& dir, std::vector<std::string> args)
{
    // `-C dir` must come before the subcommand, so it is put at the front of the caller's
    // arguments; a successful output keeps git's trailing newline.
    args.insert(args.begin(), {"git", "-C", dir});
    const vrqtest::RunResult r = vrqtest::RunProgram(args);
    return r.exitCode == 0 ? r.out : "exit " + std::to_string(r.exitCode) + ": " + r.err;
}

// Number of commits reachable from HEAD.
int CommitCount(const std::string& dir)
{
    const std::string out = Git(dir, {"rev-list", "--count", "HEAD"});
    // rfind with position 0 is a prefix test for the failure form; a repository without HEAD, or
    // no repository at all, counts as 0 commits. stoi stops at the trailing newline.
    return out.rfind("exit", 0) == 0 ? 0 : std::stoi(out);
}

// Sets the process's umask for a test and puts the old one back.
struct Umask {
    // umask returns the previous mask, which the destructor restores; child processes inherit the
    // mask, so it applies to modules started while this object lives.
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

std::vector<std::string> Connection(int port)
{
    // The address, port and SNMP version switches, in the forms the bad-argument cases reject for
    // bad values.
    return {"/I127.0.0.1", "/t" + std::to_string(port), "/v1"};
}

// Takes the left vector by value and appends to that copy, so argument lists can be built as
// `Connection(port) + {...}` without changing either operand.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Assess alone, on snapshots built in memory: a page that ends with an error gives PagesNotRead,
// an identity error gives IdentityNotRead, and values only in standard tables, or none at all,
// give NoDeviceVariables.
TEST(Headless, WhatARunReadIsJudged)
{
    using snapshot::Completeness;
    using snaptest::PageEnd;
    using snaptest::Var;
    const std::vector<std::string> own{"Basic Configuration", "Time Management", "SNTP"};
    const std::vector<std::string> standard{"Basic Configuration", "IF-MIB", "General Table"};
    // Values under ownColumn stand for the switch's own variables, and standardColumn for a
    // standard table's; the fourth case shows that only the first kind counts toward a complete
    // run.
    const std::string ownColumn = "1.3.6.1.4.1.32473.12.10.11.5";
    const std::string standardColumn = "1.3.6.1.2.1.2.2.1.2";
    struct Case {
        const char* what;
        snapshot::Snapshot s;
        Completeness expected;
    };
    // Built before the case list because the identity error is set on the header after Make.
    snapshot::Snapshot noIdentity = snaptest::Make({Var(own, 1, "0", "Poll", ownColumn, "30"), PageEnd(own, 1, 1)});
    noIdentity.header.identityError = "Request time out!";
    // In the fourth case "(NULL)" and the empty string both count as no value for the switch's own
    // variables, while the standard table's "eth0" cannot rescue the run.
    const std::vector<Case> cases = {
        {"a value of the switch's own", snaptest::Make({Var(own, 1, "0", "Poll", ownColumn, "30"), PageEnd(own, 1, 1)}),
         Completeness::Complete},
        {"a failed page",
         snaptest::Make(
             {Var(own, 1, "0", "Poll", ownColumn, "30"), PageEnd(own, 1, 1), PageEnd(standard, 1, 0, "x", -5)}),
         Completeness::PagesNotRead},
        {"the system group not read", noIdentity, Completeness::IdentityNotRead},
        {"own variables without values, standard ones with",
         snaptest::Make({Var(own, 1, "0", "Poll", ownColumn, "(NULL)"), Var(own, 1, "0", "Mode", ownColumn + "1", ""),
                         PageEnd(own, 1, 1), Var(standard, 1, "1", "Descr", standardColumn, "eth0"),
                         PageEnd(standard, 1, 1)}),
         Completeness::NoDeviceVariables},
        {"nothing at all", snaptest::Make({PageEnd(own, 1, 0)}), Completeness::NoDeviceVariables},
    };
    // The case's description is streamed into the message, so a failure names the case.
    for (const Case& c : cases) EXPECT_EQ(snapshot::Assess(c.s), c.expected) << c.what;
}

// Every case must end with kExitBadArguments, name its problem on standard error, and create
// neither FILE nor the history directory, which shows that arguments are checked before anything
// is read or written.
TEST(Headless, BadArgumentsEndWithCode2AndReadNothing)
{
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/s.jsonl";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The empty `--snapshot=` form is refused like a missing value; without /I the module reports
    // no parameter input; `--history` alone needs `--snapshot`.
    const std::vector<Case> cases = {
        {{"/I127.0.0.1", "--snapshot"}, "--snapshot needs a value"},
        {{"/I127.0.0.1", "--snapshot="}, "--snapshot needs a value"},
        {{"/I127.0.0.1", "--snapshot", file, "--bogus"}, "unknown option --bogus"},
        {{"--snapshot", file}, "No parameter input"},
        {{"/I127.0.0.1", "--history", dir.Path() + "/h"}, "--snapshot FILE is needed"},
        {{"/I127.0.0.1", "/tx", "--snapshot", file}, "'x' is not a valid integer value"},
        // Switches the session cannot use: no port cut to 16 bits, no version
        // that reads nothing, no address that names nothing, no SNMPv3 user
        // without a name.
        {{"/I127.0.0.1", "/t99999", "--snapshot", file}, "'99999' is not a valid port"},
        {{"/I127.0.0.1", "/t0", "--snapshot", file}, "'0' is not a valid port"},
        {{"/I127.0.0.1", "/v7", "--snapshot", file}, "'7' is not an SNMP version (0, 1 or 3)"},
        {{"/Ino.such.host.invalid", "--snapshot", file},
         "'no.such.host.invalid' is neither an address nor a known host name"},
        {{"/I300.1.1.1", "--snapshot", file}, "'300.1.1.1' is neither an address nor a known host name"},
        {{"/I127.0.0.1", "/v3", "--snapshot", file}, "SNMPv3 needs a user name: give it with /n"},
    };
    for (const Case& c : cases) {
        const ModuleRun run = RunModule(dir, c.args);
        EXPECT_EQ(run.exitCode, snapshot::kExitBadArguments) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.message;
    }
    // Checked once after all the cases: no case, including the one that names this directory, may
    // create it.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/h"));
}

TEST(Headless, ACompleteSnapshotEndsWith0AndCommitsOnlyWhatChanged)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output();
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/s.jsonl";
    const std::string history = dir.Path() + "/history";
    // FILE and history are the same on both runs below, so the second run compares its reading
    // against the commit of the first.
    const auto args = Connection(sim.sim.Port()) + std::vector<std::string>{"--snapshot", file, "--history", history};

    // Owner-only whatever the umask: the files hold the switch's secrets.
    const Umask umask(022);
    // Umask 022 would leave new files at 0644 and directories at 0755, so the 0600 and 0700
    // checked next must come from the module itself.
    ModuleRun run = RunModule(dir, args);
    ASSERT_EQ(run.exitCode, snapshot::kExitComplete) << run.err;
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_EQ(ModeOf(history), 0700);
    // The history file is named after the switch's address and port.
    EXPECT_EQ(ModeOf(history + "/127.0.0.1_" + std::to_string(sim.sim.Port()) + ".jsonl"), 0600);
    // A complete run leaves no partial file beside FILE.
    EXPECT_FALSE(std::filesystem::exists(snapshot::PartialPath(file)));
    EXPECT_NE(run.err.find("[1/"), std::string::npos) << "progress goes to standard error";
    EXPECT_NE(run.err.find("history: committed"), std::string::npos) << run.err;
    snapshot::Snapshot s;
    std::string error;
    ASSERT_TRUE(snapshot::ReadFile(file, s, error)) << error;
    EXPECT_EQ(s.ErrorCount(), 0);
    // More than 6000 variables shows that the whole menu was read, not just a few pages.
    EXPECT_GT(s.VariableCount(), 6000);
    const std::string inHistory = history + "/127.0.0.1_" + std::to_string(sim.sim.Port()) + ".jsonl";
    snapshot::Snapshot committed;
    ASSERT_TRUE(snapshot::ReadFile(inHistory, committed, error)) << error;
    // The committed file must carry the same content identity as FILE, so the history records what
    // was read.
    EXPECT_EQ(snapshot::ContentIdentity(committed), snapshot::ContentIdentity(s));

    // A second reading of an unchanged switch makes no new commit; the empty SET log confirms that
    // taking a snapshot writes nothing to the device.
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

TEST(Headless, AnIncompleteRunLeavesFileAndHistoryAsTheyWere)
{
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/s.jsonl";
    const std::string history = dir.Path() + "/history";
    const std::string partial = snapshot::PartialPath(file);

    // A good copy first, from a switch that answers everything.
    std::string goodBytes;
    std::string tip;
    {
        // Scoped so this simulator is destroyed before the second one starts.
        vrqtest::LoggingSimulator good;
        ASSERT_TRUE(good.Start({"--still"})) << good.sim.Output();
        const ModuleRun run = RunModule(
            dir, Connection(good.sim.Port()) + std::vector<std::string>{"--snapshot", file, "--history", history});
        ASSERT_EQ(run.exitCode, snapshot::kExitComplete) << run.err;
        goodBytes = Slurp(file);
        // HEAD's commit hash, compared with HEAD after the failed run.
        tip = Git(history, {"rev-parse", "HEAD"});
        ASSERT_EQ(CommitCount(history), 1);
    }

    // The same switch (same port: same history file), now with a ping
    // control row whose instance is too short for the table's two keys.
    vrqtest::LoggingSimulator sim;
    // The seed entry adds one variable in the form OID|type|value, which makes exactly one page
    // fail to read.
    ASSERT_TRUE(sim.StartWithSeed({"1.3.6.1.2.1.80.1.2.1.3.3.97.98.99|2|1"}, {"--still"})) << sim.sim.Output();
    const auto args = Connection(sim.sim.Port()) + std::vector<std::string>{"--snapshot", file, "--history", history};
    const Umask umask(022);
    ModuleRun run = RunModule(dir, args);
    // The failing page is named with its menu path and the library's reason, and the run ends with
    // kExitPagesFailed rather than kExitComplete.
    EXPECT_EQ(run.exitCode, snapshot::kExitPagesFailed) << run.err;
    EXPECT_NE(run.err.find("1 pages not read:\n  Basic Configuration > Basic  > Ping > Control Table: "
                           "(VnSNMP++) Bad key count of SNMP variable list!"),
              std::string::npos)
        << run.err;
    // The incomplete snapshot still goes to the partial path, so what was read is not lost.
    EXPECT_NE(run.err.find("written to " + partial), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("left as it was, nothing committed"), std::string::npos) << run.err;
    // Byte comparison: FILE must not even be rewritten with equal content.
    EXPECT_TRUE(Slurp(file) == goodBytes) << "the good copy is kept";
    EXPECT_EQ(Git(history, {"rev-parse", "HEAD"}), tip) << "nothing committed";
    // An empty porcelain status means the history file in the working tree was not overwritten
    // either.
    EXPECT_EQ(Git(history, {"status", "--porcelain"}), "") << "the working tree is untouched";
    EXPECT_EQ(ModeOf(partial), 0600);
    snapshot::Snapshot s;
    std::string error;
    ASSERT_TRUE(snapshot::ReadFile(partial, s, error)) << error;
    // One error for the one failed page, while every other page was still read.
    EXPECT_EQ(s.ErrorCount(), 1);
    EXPECT_GT(s.VariableCount(), 6000) << "the other pages were read";

    // Asked for, the incomplete snapshot replaces FILE and is committed; the
    // exit code still tells it was incomplete.
    run = RunModule(dir, args + std::vector<std::string>{"--allow-partial"});
    EXPECT_EQ(run.exitCode, snapshot::kExitPagesFailed) << run.err;
    EXPECT_NE(run.err.find("history: committed"), std::string::npos) << run.err;
    ASSERT_TRUE(snapshot::ReadFile(file, s, error)) << error;
    EXPECT_EQ(s.ErrorCount(), 1);
    // Two commits: the complete run's and this partial one.
    EXPECT_EQ(CommitCount(history), 2);
}

TEST(Headless, AHostAgentWithoutTheSwitchMibIsAFailedRun)
{
    // Debian's snmpd answers the system group and the MIB-II tables, and
    // noSuchObject or the end of its view for every page of the switch's own.
    TestSnmpd agent({"rocommunity rdcomm 127.0.0.1"});
    // The agent's configuration line gives community `rdcomm` read-only access from 127.0.0.1.
    ASSERT_TRUE(agent.Running()) << agent.Log();
    vrqtest::TempDir dir;
    const std::string file = dir.Path() + "/s.jsonl";
    const std::string history = dir.Path() + "/history";
    // A run that reads the standard groups but none of the switch's own variables.
    const ModuleRun run = RunModule(
        dir, {"/I127.0.0.1", "/t" + std::to_string(agent.Port()), "/v1", "--snapshot", file, "--history", history});
    EXPECT_EQ(run.exitCode, snapshot::kExitPagesFailed) << run.err;
    EXPECT_NE(run.err.find("none of the switch's own variables"), std::string::npos) << run.err;
    // Neither FILE nor the history directory is created: a history appears only after an accepted
    // run.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(history));
    snapshot::Snapshot s;
    std::string error;
    // The partial file is written all the same, so the reading can be inspected.
    ASSERT_TRUE(snapshot::ReadFile(snapshot::PartialPath(file), s, error)) << error;
    EXPECT_EQ(s.ErrorCount(), 0) << "no page reports an error: the pages are merely empty";
    EXPECT_TRUE(s.header.identityError.empty()) << s.header.identityError;
    // Neither errors nor identity failure: only Assess's variable test makes this run fail.
    EXPECT_EQ(snapshot::Assess(s), snapshot::Completeness::NoDeviceVariables);
}

// SNMPv3 with credentials the switch refuses: every page fails with the
// switch's reason, the run ends with 3 (not with a crash at exit), and the
// good copy is left alone.
TEST(Headless, RefusedSnmpV3CredentialsEndWith3)
{
    // The simulator answers SNMPv3; each case's credentials are refused in a different way.
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output();
    vrqtest::TempDir dir;
    struct Case {
        std::vector<std::string> credentials;
        std::string reason;
    };
    // An unknown user, then a known user with a wrong password under two different /a settings;
    // the expected reason is the text the switch reports.
    const Case cases[] = {
        {{"/nnobody_here", "/l2", "/a2", "/Amd5password"}, "Unknown SecurityName"},
        {{"/nMD5_User", "/l2", "/a2", "/Awrongpass1"}, "Authentication failure"},
        {{"/nSHA_User", "/l2", "/a3", "/Awrongpass1"}, "Authentication failure"},
    };
    const std::string file = dir.Path() + "/v3.jsonl";
    for (const Case& c : cases) {
        const ModuleRun run =
            RunModule(dir, std::vector<std::string>{"/I127.0.0.1", "/t" + std::to_string(sim.sim.Port()), "/v3"} +
                               c.credentials + std::vector<std::string>{"--snapshot", file});
        EXPECT_EQ(run.exitCode, snapshot::kExitPagesFailed) << c.credentials[0] << ": " << run.err;
        // The reason is reported on the identity read, which comes first, with its source prefix.
        EXPECT_NE(run.err.find("system group not read: (SNMPv3USM) " + c.reason), std::string::npos) << run.err;
        // Nothing is written to FILE when every page fails.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(Headless, RedactWritesNoSecret)
{
    // A VRRP router with an authentication key.
    const std::string row = "1.3.6.1.2.1.68.1.3.1.";
    // The value of column 10 and the text searched for in every file written later.
    const std::string key = "VrrpS3cretKey";
    const std::vector<std::string> seed = {
        row + "1.5.1|2|1",          row + "2.5.1|4x|00005E000101",
        row + "3.5.1|2|1",          row + "4.5.1|2|1",
        row + "5.5.1|2|100",        row + "6.5.1|2|1",
        row + "7.5.1|64|192.0.2.1", row + "8.5.1|64|192.0.2.1",
        row + "9.5.1|2|2",          row + "10.5.1|4|" + key,
        row + "11.5.1|2|1",         row + "12.5.1|2|1",
        row + "13.5.1|67|100",      row + "14.5.1|2|1",
        row + "15.5.1|2|1",
    };
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.StartWithSeed(seed, {"--still"})) << sim.sim.Output();
    vrqtest::TempDir dir;
    const std::string plain = dir.Path() + "/plain.jsonl";
    const std::string shared = dir.Path() + "/shared.jsonl";
    const std::string history = dir.Path() + "/history";

    // First a run without `--redact`, to learn which records IsSecret marks and what they hold.
    ModuleRun run = RunModule(dir, Connection(sim.sim.Port()) + std::vector<std::string>{"--snapshot", plain});
    ASSERT_EQ(run.exitCode, snapshot::kExitComplete) << run.err;
    snapshot::Snapshot s;
    std::string error;
    ASSERT_TRUE(snapshot::ReadFile(plain, s, error)) << error;
    // The secrets as read: the seeded key among them.
    std::vector<std::string> secrets;
    for (const snapshot::Record& r : s.records)
        if (snapshot::IsSecret(r)) secrets.push_back(r.value);
    // If the seeded key were not among the secrets, the checks below would prove nothing.
    ASSERT_NE(std::find(secrets.begin(), secrets.end(), key), secrets.end()) << "the key is read unredacted";

    // The redacted run also writes the history, so both of its outputs are checked.
    run = RunModule(dir, Connection(sim.sim.Port()) +
                             std::vector<std::string>{"--snapshot", shared, "--history", history, "--redact"});
    ASSERT_EQ(run.exitCode, snapshot::kExitComplete) << run.err;
    const std::string inHistory = history + "/127.0.0.1_" + std::to_string(sim.sim.Port()) + ".jsonl";
    for (const std::string& path : {shared, inHistory}) {
        SCOPED_TRACE(path);
        const std::string bytes = Slurp(path);
        // Searching the raw bytes catches the key anywhere in the file, not only in the values.
        EXPECT_EQ(bytes.find(key), std::string::npos);
        snapshot::Snapshot r;
        ASSERT_TRUE(snapshot::ReadFile(path, r, error)) << error;
        int redacted = 0;
        for (const snapshot::Record& rec : r.records) {
            // Only secret records may be marked redacted; every other value is kept as read.
            if (!snapshot::IsSecret(rec)) {
                EXPECT_FALSE(rec.redacted) << rec.oid;
                continue;
            }
            EXPECT_TRUE(rec.redacted) << rec.oid;
            EXPECT_EQ(rec.value, snapshot::kRedactedValue) << rec.oid;
            ++redacted;
        }
        // At least as many redacted records as secrets read in the plain run, so no secret
        // escaped.
        EXPECT_GE(redacted, static_cast<int>(secrets.size()));
        // Redaction replaces values but keeps every record, so the counts match the plain run.
        EXPECT_EQ(r.VariableCount(), s.VariableCount()) << "only values are replaced";
    }
    // Nor does git keep the secret anywhere in its objects.
    EXPECT_EQ(Git(history, {"grep", "-c", key, "HEAD"}).rfind("exit 1", 0), 0u);
}

TEST(Headless, RunsAgainstSeveralSwitchesShareOneHistory)
{
    // Five switches read at once into one history: five commits, each
    // switch's file at the tip, a clean repository.
    constexpr int kSwitches = 5;
    // Held by pointer so that growing the vector never has to move a simulator.
    std::vector<std::unique_ptr<vrqtest::LoggingSimulator>> sims;
    for (int i = 0; i < kSwitches; ++i) {
        sims.push_back(std::make_unique<vrqtest::LoggingSimulator>());
        ASSERT_TRUE(sims.back()->Start({"--still"})) << sims.back()->sim.Output();
    }
    vrqtest::TempDir dir;
    const std::string history = dir.Path() + "/history";
    std::vector<std::unique_ptr<QProcess>> runs;
    // All five are started before any is waited for, so the runs overlap and contend for the one
    // history; each gets its own working directory and its own FILE.
    for (int i = 0; i < kSwitches; ++i) {
        runs.push_back(std::make_unique<QProcess>());
        StartModule(*runs.back(), dir,
                    Connection(sims[static_cast<size_t>(i)]->sim.Port()) +
                        std::vector<std::string>{"--snapshot", dir.Path() + "/s" + std::to_string(i) + ".jsonl",
                                                 "--history", history},
                    "work" + std::to_string(i));
    }
    // Waited for in start order; each must end complete, however the commits interleaved.
    for (auto& process : runs) {
        const ModuleRun run = FinishModule(*process);
        EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.err;
    }
    // One commit per run: no concurrent commit was lost or merged into another.
    EXPECT_EQ(CommitCount(history), kSwitches);
    const std::string tree = Git(history, {"ls-tree", "--name-only", "HEAD"});
    for (const auto& sim : sims) {
        const std::string name = "127.0.0.1_" + std::to_string(sim->sim.Port()) + ".jsonl";
        // ls-tree prints one name per line, so requiring the newline avoids matching a name that
        // is only a prefix of another.
        EXPECT_NE(tree.find(name + "\n"), std::string::npos) << name << " missing from the tip:\n" << tree;
        // The message names the switch with its port.
        const std::string subject = Git(history, {"log", "--format=%s", "-1", "--", name});
        EXPECT_EQ(subject.rfind("Configuration of 127.0.0.1:" + std::to_string(sim->sim.Port()) + " at ", 0), 0u)
            << subject;
    }
    // fsck prints nothing for a sound repository; `--no-dangling` keeps dangling objects from
    // being reported.
    EXPECT_EQ(Git(history, {"fsck", "--strict", "--no-dangling"}), "");
    EXPECT_EQ(Git(history, {"status", "--porcelain"}), "") << "index and working tree follow the tip";
}

// ---- restore ----

const std::string kSntpPoll = "1.3.6.1.4.1.32473.12.10.11.5.0";
// The two SNTP variables the restore tests edit; the trailing `.0` is the scalar instance.
const std::string kSntpServer1 = "1.3.6.1.4.1.32473.12.10.11.3.0";

// A snapshot of the SNTP window alone, as the device holds it now, with
// `change` applied to its records, written to `path`.
void WriteSntpSnapshot(int port, const std::string& path, const std::function<void(snapshot::Snapshot&)>& change = {})
{
    // SessionAt opens the in-process session to the simulator for as long as it lives, so Take
    // reads the device directly without the module.
    vrqtest::SessionAt session(port);
    snapshot::TakeOptions options;
    // One target: the page whose menu handler is "SNTP1Click", page 0.
    options.targets = {{VnMenu::FindByHandler("SNTP1Click"), 0}};
    snapshot::Snapshot s = snapshot::Take(options).snapshot;
    // A failed ASSERT here returns only from this function; the caller's run continues.
    ASSERT_EQ(s.ErrorCount(), 0);
    ASSERT_GT(s.VariableCount(), 3);
    if (change) change(s);
    // Written owner-only, like the module's own files.
    ASSERT_TRUE(WriteFileAtomically(path, snapshot::Format(s), 0600));
}

// Changes every variable record with this OID and skips page records, which share the records
// list.
void SetValue(snapshot::Snapshot& s, const std::string& oid, const std::string& value)
{
    for (snapshot::Record& r : s.records)
        if (!r.isPage && r.oid == oid) r.value = value;
}

// Each test gets a new simulator and a new temporary directory, so no device or file state carries
// over between tests.
class HeadlessRestore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.Start({"--still"})) << sim.sim.Output(); }

    // Adds the restore switch and the file to the connection; `extra` carries `--apply` or
    // `--force`.
    ModuleRun Restore(const std::string& file, const std::vector<std::string>& extra = {})
    {
        return RunModule(dir, Connection(sim.sim.Port()) + std::vector<std::string>{"--restore", file} + extra);
    }
    // Writes an integer through the in-process session, then clears the SET log so only the
    // module's own SETs are seen afterwards.
    void SetOnDevice(const std::string& oid, const std::string& value)
    {
        vrqtest::SessionAt session(sim.sim.Port());
        snaptest::SetOnDevice(oid, VnType::Integer, value);
        sim.ClearSets();
    }
    // A snapshot of these pages alone, as the device holds them now, in
    // `path`; `someValues`: it must hold at least one variable.
    void TakeInto(const std::vector<snapshot::Target>& targets, const std::string& path, bool someValues = true)
    {
        vrqtest::SessionAt session(sim.sim.Port());
        snapshot::TakeOptions options;
        options.targets = targets;
        const snapshot::Snapshot s = snapshot::Take(options).snapshot;
        ASSERT_EQ(s.ErrorCount(), 0);
        if (someValues) ASSERT_GT(s.VariableCount(), 0);
        ASSERT_TRUE(WriteFileAtomically(path, snapshot::Format(s), 0600));
    }

    vrqtest::LoggingSimulator sim;
    vrqtest::TempDir dir;
};

TEST_F(HeadlessRestore, TheDryRunPrintsThePlanAndSendsNothingApplySendsIt)
{
    const std::string file = dir.Path() + "/sntp.jsonl";
    // The snapshot holds poll interval 30, the device's value at this point.
    WriteSntpSnapshot(sim.sim.Port(), file);
    // The device now differs in one variable, so the plan has exactly one SET.
    SetOnDevice(kSntpPoll, "45");

    ModuleRun run = Restore(file);
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    // One line per variable: window, label, OID and instance, old and new value.
    EXPECT_NE(run.out.find("SET 1: SNTP : 127.0.0.1: SNTP Poll Interval " + kSntpPoll + " (instance 0): 45 -> 30\n"),
              std::string::npos)
        << run.out;
    // The dry run reports the request count, the differences it will not send and how many were
    // refused, then says nothing was sent.
    EXPECT_NE(run.out.find("1 SET requests, 0 differences not sent (0 refused)\nnothing sent (--apply sends the plan)"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(sim.Sets().empty()) << "a dry run sends nothing";

    // With `--apply` the same plan is sent, read back and reported as done; the simulator logs one
    // SET with the value 30.
    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("SET 1: done\nSET 1:   SNTP Poll Interval is now 30 (sent 30)\n1 of 1 SET requests done"),
              std::string::npos)
        << run.out;
    ASSERT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{kSntpPoll + "|2|30"});

    // Nothing left to put back.
    sim.ClearSets();
    // The device now matches the snapshot, so a third run plans no SET.
    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("0 SET requests"), std::string::npos) << run.out;
    EXPECT_TRUE(sim.Sets().empty());
}

TEST_F(HeadlessRestore, AMalformedValueIsNamedAndNotSentAndTheRunEndsWith3)
{
    const std::string file = dir.Path() + "/sntp.jsonl";
    WriteSntpSnapshot(sim.sim.Port(), file, [](snapshot::Snapshot& s) {
        // An address with an octet above 255, which the window's check refuses, next to a valid
        // poll value.
        SetValue(s, kSntpServer1, "300.1.1.1");
        SetValue(s, kSntpPoll, "50");
    });

    ModuleRun run = Restore(file);
    // A refused value already ends the dry run with kExitRestoreIncomplete, and the line names its
    // menu path, variable, OID and the window's message.
    EXPECT_EQ(run.exitCode, snapshot::kExitRestoreIncomplete) << run.out << run.err;
    EXPECT_NE(run.out.find("not sent: Basic Configuration > Time Management > SNTP: SNTP Server1 IP Address " +
                           kSntpServer1 + " - refused: SNTP Server1 IP Address: Please enter an IP address"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(sim.Sets().empty());

    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitRestoreIncomplete) << run.out << run.err;
    // With `--apply` the valid poll value is still sent; only the refused one is held back.
    ASSERT_EQ(sim.Sets().size(), 1u) << "the valid value is sent";
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{kSntpPoll + "|2|50"});
    // Puts the poll interval back to the value the device had before.
    SetOnDevice(kSntpPoll, "30");
}

TEST_F(HeadlessRestore, AnotherKindOfDeviceEndsWith2UnlessForced)
{
    const std::string file = dir.Path() + "/sntp.jsonl";
    WriteSntpSnapshot(sim.sim.Port(), file, [](snapshot::Snapshot& s) {
        // A sysObjectID that differs from the device's marks the snapshot as taken of another kind
        // of device.
        s.header.sysObjectID = "1.3.6.1.4.1.32473.10.99";
        SetValue(s, kSntpPoll, "50");
    });
    ModuleRun run = Restore(file, {"--apply"});
    // Refused before any plan: bad-arguments code, empty standard output and no SET, even with
    // `--apply`.
    EXPECT_EQ(run.exitCode, snapshot::kExitBadArguments) << run.out << run.err;
    EXPECT_NE(run.err.find("refused: the snapshot was taken of another kind of device (sysObjectID "
                           "1.3.6.1.4.1.32473.10.99, this device "),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(sim.Sets().empty());

    // `--force` warns on standard error and then restores as usual.
    run = Restore(file, {"--apply", "--force"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.err.find("restoring all the same (--force)"), std::string::npos) << run.err;
    ASSERT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{kSntpPoll + "|2|50"});
    SetOnDevice(kSntpPoll, "30");
}

TEST_F(HeadlessRestore, RowsAreCreatedAndDeletedOverSnmpV1)
{
    // The ACL Ethernet profiles as the device holds them now (none), and
    // with profile 9 (made as the window makes it).
    const VnMenuEntry* ethernet = VnMenu::FindByHandler("EthernetTable1Click");
    ASSERT_NE(ethernet, nullptr);
    // Status column of the window's first variable list, at row instance 9.
    const std::string status = snapshot::VarListOf({ethernet, 0}).Entry(ethernet->lists[0].rowStatus).oid + ".9";
    const std::string without = dir.Path() + "/without.jsonl";
    const std::string with = dir.Path() + "/with.jsonl";
    // Taken before the row exists, so the table may be empty.
    ASSERT_NO_FATAL_FAILURE(TakeInto({{ethernet, 0}}, without, false));
    // Makes row 9 through the status column, as the window does; the plan below names this value
    // createAndGo.
    SetOnDevice(status, "4");
    ASSERT_NO_FATAL_FAILURE(TakeInto({{ethernet, 0}}, with, false));

    // The row the snapshot lacks is deleted; over SNMPv1 a row that is gone
    // reads back as noSuchName, which confirms the deletion.
    ModuleRun run = Restore(without, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("(delete row): Row Status " + status + " (instance 9): (row) -> destroy\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("SET 1: done\n"), std::string::npos) << run.out;
    ASSERT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{status + "|2|6"});

    // And created again from the snapshot that has it.
    sim.ClearSets();
    // Restoring the snapshot with the row creates it with createAndGo (value 4), sent together
    // with its other columns, hence the search in the varbind list.
    run = Restore(with, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("(create row): Row Status " + status + " (instance 9): (no row) -> createAndGo\n"),
              std::string::npos)
        << run.out;
    ASSERT_EQ(sim.Sets().size(), 1u);
    const std::vector<std::string> sent = sim.Sets()[0];
    EXPECT_NE(std::find(sent.begin(), sent.end(), status + "|2|4"), sent.end());
    sim.ClearSets();
    // Afterwards the dry run finds no difference, so the created row reads back as the snapshot
    // holds it.
    run = Restore(with);
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("0 SET requests"), std::string::npos) << run.out;
}

// The first page read outside the menu that reads `column`, for each.
std::vector<snapshot::Target> ReadsOf(const std::vector<std::string>& columns)
{
    // For each column, the first TableReads entry whose variable table holds it; the inner scan
    // stops at the entry with a null OID. A column no read holds adds nothing, so callers check
    // the count.
    std::vector<snapshot::Target> targets;
    for (const std::string& column : columns) {
        for (const snapshot::TableRead& read : snapshot::TableReads()) {
            bool reads = false;
            for (const VnSNMPVarDef* def = read.table; def->oid && !reads; ++def) reads = def->oid == column;
            if (reads) {
                // The target carries no menu entry, only the read.
                targets.push_back({nullptr, 0, &read});
                break;
            }
        }
    }
    return targets;
}

TEST_F(HeadlessRestore, ADeletedVlanOfTheViewerTablesIsCreatedAgain)
{
    // The 802.1Q static VLANs and the ports' VLANs, read as the viewer
    // groups' pages: no menu window shows them.
    const std::vector<snapshot::Target> targets = ReadsOf({"1.3.6.1.2.1.17.7.1.4.3.1.1", "1.3.6.1.2.1.17.7.1.4.5.1.1"});
    ASSERT_EQ(targets.size(), 2u);
    const std::string file = dir.Path() + "/vlans.jsonl";
    ASSERT_NO_FATAL_FAILURE(TakeInto(targets, file));
    // Row status of VLAN 20, a row the snapshot holds.
    const std::string status = "1.3.6.1.2.1.17.7.1.4.3.1.5.20";
    // Value 6 removes the row, so the plan has to create it again.
    SetOnDevice(status, "6");

    ModuleRun run = Restore(file);
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(
        run.out.find("(create row): dot1qVlanStaticRowStatus " + status + " (instance 20): (no row) -> createAndGo\n"),
        std::string::npos)
        << run.out;
    EXPECT_TRUE(sim.Sets().empty()) << "a dry run sends nothing";

    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("SET 1: done\n"), std::string::npos) << run.out;
    ASSERT_EQ(sim.Sets().size(), 1u);
    const std::vector<std::string> sent = sim.Sets()[0];
    EXPECT_NE(std::find(sent.begin(), sent.end(), status + "|2|4"), sent.end());
    // The create also sends the row's other columns, here the VLAN's name as the snapshot holds
    // it.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "1.3.6.1.2.1.17.7.1.4.3.1.1.20|4|voice"), sent.end());
    sim.ClearSets();
    run = Restore(file);
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("0 SET requests"), std::string::npos) << run.out;
}

TEST_F(HeadlessRestore, ASecondViewerPageAloneIsReadAgainAndPutBack)
{
    // The RMON events, the second page of their viewer window, and nothing else.
    const std::vector<snapshot::Target> targets = ReadsOf({"1.3.6.1.2.1.16.9.1.1.2"});
    ASSERT_EQ(targets.size(), 1u);
    // The read found for this column is the viewer's second page, read alone.
    ASSERT_EQ(targets[0].read->page, 2);
    const std::string file = dir.Path() + "/events.jsonl";
    ASSERT_NO_FATAL_FAILURE(TakeInto(targets, file));
    const std::string description = "1.3.6.1.2.1.16.9.1.1.2.1";
    {
        vrqtest::SessionAt session(sim.sim.Port());
        // A text variable, so SetOnDevice's integer form cannot be used.
        snaptest::SetOnDevice(description, VnType::DisplayStr, "changed");
        sim.ClearSets();
    }

    // The restore sends the snapshot's description back in one SET of that single variable.
    const ModuleRun run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("eventDescription " + description +
                           " (instance 1): changed -> Port 1 packet rate out of "
                           "range\n"),
              std::string::npos)
        << run.out;
    ASSERT_EQ(sim.Sets().size(), 1u);
    EXPECT_EQ(sim.Sets()[0], std::vector<std::string>{description + "|4|Port 1 packet rate out of range"});
}

TEST_F(HeadlessRestore, RemovedRmonAlarmAndEventComeBackThroughCreateRequest)
{
    // An alarm and the event it raises, removed on the device: an RMON row
    // is created by createRequest alone (a SET of valid names no row), then
    // filled and made valid.
    const std::vector<snapshot::Target> targets = ReadsOf({"1.3.6.1.2.1.16.3.1.1.2", "1.3.6.1.2.1.16.9.1.1.2"});
    ASSERT_EQ(targets.size(), 2u);
    const std::string file = dir.Path() + "/rmon.jsonl";
    ASSERT_NO_FATAL_FAILURE(TakeInto(targets, file));
    const std::string alarmStatus = "1.3.6.1.2.1.16.3.1.1.12.1";
    const std::string eventStatus = "1.3.6.1.2.1.16.9.1.1.7.1";
    // Both status columns are set to 4, which the plan then reports as no row.
    SetOnDevice(alarmStatus, "4");
    SetOnDevice(eventStatus, "4");

    ModuleRun run = Restore(file);
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    // The plan names createRequest and valid for the alarm; for the event it names createRequest
    // and one of the columns it fills.
    for (const std::string& line : std::vector<std::string>{
             "(create row): alarmStatus " + alarmStatus + " (instance 1): (no row) -> createRequest\n",
             "(create row): alarmStatus " + alarmStatus + " (instance 1): (no row) -> valid\n",
             "(create row): eventStatus " + eventStatus + " (instance 1): (no row) -> createRequest\n",
             "(create row): eventDescription 1.3.6.1.2.1.16.9.1.1.2.1 (instance 1): (no row) -> Port 1 packet rate out "
             "of range\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    // A dry run, however many rows it would create, sends nothing.
    EXPECT_TRUE(sim.Sets().empty()) << "a dry run sends nothing";

    run = Restore(file, {"--apply"});
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    const std::vector<std::vector<std::string>> sets = sim.Sets();
    ASSERT_EQ(sets.size(), 4u) << run.out;
    // First each row's createRequest alone, then its columns with valid.
    const std::set<std::vector<std::string>> requests(sets.begin(), sets.begin() + 2);
    EXPECT_EQ(requests, (std::set<std::vector<std::string>>{{alarmStatus + "|2|2"}, {eventStatus + "|2|2"}}));
    // Each of the remaining SETs holds one row's status with valid (1) and at least one of that
    // row's columns.
    for (size_t i = 2; i < 4; ++i) {
        const std::vector<std::string>& fill = sets[i];
        const bool alarm = std::find(fill.begin(), fill.end(), alarmStatus + "|2|1") != fill.end();
        EXPECT_TRUE(alarm || std::find(fill.begin(), fill.end(), eventStatus + "|2|1") != fill.end());
        const std::string column = alarm ? "1.3.6.1.2.1.16.3.1.1.7.1|2|100000" : "1.3.6.1.2.1.16.9.1.1.3.1|2|4";
        EXPECT_NE(std::find(fill.begin(), fill.end(), column), fill.end()) << column;
    }
    EXPECT_NE(run.out.find("4 of 4 SET requests done"), std::string::npos) << run.out;

    // The rows are back as the snapshot has them: nothing left to restore.
    sim.ClearSets();
    run = Restore(file);
    EXPECT_EQ(run.exitCode, snapshot::kExitComplete) << run.out << run.err;
    EXPECT_NE(run.out.find("0 SET requests"), std::string::npos) << run.out;
}

TEST(Headless, ARestoreWithABadCommandLineOrFileEndsWith2)
{
    vrqtest::TempDir dir;
    const std::string missing = dir.Path() + "/missing.jsonl";
    const std::string cut = dir.Path() + "/cut.jsonl";
    // A file cut short after the format field, which cannot be read as a snapshot.
    std::ofstream(cut, std::ios::binary) << "{\"format\":\"vrq6402-config-snapshot\"";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // A restore does not take `--snapshot`; a file that is missing or unreadable is named by its
    // path on standard error.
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
        // Nothing goes to standard output: no plan is printed when the arguments or the file are
        // refused.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
