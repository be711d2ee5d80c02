/*
 * Starts and stops an SNMP agent process for tests. Launch picks a free loopback UDP port, builds
 * the arguments for that port and calls StartOnce. StartOnce runs the program with its output
 * appended to agent.log in a temporary directory and waits for a ready text there. Restart starts
 * the stored program, arguments and environment again on the same port. TestSnmpd launches snmpd
 * on a configuration written from given lines, TestSimulator launches the switch simulator on a
 * seed extended with test tables, and each fills an AgentProfile naming the objects that SET tests
 * write.
 */
#include "TestAgent.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

const char* const kTestArc = "1.3.6.1.4.1.32473.99";

std::vector<std::string> StandardAgentConfig()
{
    std::string a = kTestArc;
    std::vector<std::string> lines = {
        "rocommunity rdcomm 127.0.0.1",
        "rwcommunity wrcomm1 127.0.0.1",
        "view testview included " + a,
        "rocommunity v1comm 127.0.0.1 -V testview",
        "engineID vrqtestagent",
        "sysservices 72",
        "createUser noAuthUser",
        "createUser MD5_User MD5 md5password",
        "createUser MD5_DES_User MD5 md5password DES despassword",
        "createUser SHA_User SHA shapassword",
        "createUser SHA_DES_User SHA shapassword DES despassword",
        "rouser noAuthUser noauth",
        "rwuser MD5_User auth",
        "rwuser MD5_DES_User priv",
        "rwuser SHA_User auth",
        "rwuser SHA_DES_User priv",
        // Full table .1.1: columns 2 (writable integer) and 3 (string), rows 1..3.
        "override -rw " + a + ".1.1.2.1 integer 21",
        "override -rw " + a + ".1.1.2.2 integer 22",
        "override -rw " + a + ".1.1.2.3 integer 23",
        "override " + a + ".1.1.3.1 octet_str \"one\"",
        "override " + a + ".1.1.3.2 octet_str \"two\"",
        "override " + a + ".1.1.3.3 octet_str \"three\"",
        // Sparse table .2.1: column 2 rows 1..3, column 3 only row 1,
        // column 4 rows 1 and 3 (a hole at row 2).
        "override " + a + ".2.1.2.1 integer 1",
        "override " + a + ".2.1.2.2 integer 2",
        "override " + a + ".2.1.2.3 integer 3",
        "override " + a + ".2.1.3.1 integer 31",
        "override " + a + ".2.1.4.1 integer 41",
        "override " + a + ".2.1.4.3 integer 43",
        // Table .3.1 stays empty. Table .4.1: column 1 rows 1 and 2, column 10
        // row 5 (text-prefix trap: ...4.1.10.5 is not in column ...4.1.1).
        "override " + a + ".4.1.1.1 integer 11",
        "override " + a + ".4.1.1.2 integer 12",
        "override " + a + ".4.1.10.5 integer 105",
        // Scalars .5.1.0 to .5.4.0, writable, and a read-only .5.5.0.
        "override -rw " + a + ".5.1.0 integer 1",
        "override -rw " + a + ".5.2.0 integer 2",
        "override -rw " + a + ".5.3.0 integer 3",
        "override -rw " + a + ".5.4.0 integer 4",
        "override " + a + ".5.5.0 integer 5",
        // The end of the v1 view.
        "override " + a + ".9.0 integer 9",
    };
    return lines;
}

TestAgent::~TestAgent()
{
    Stop();
}

void TestAgent::Launch(const QString& program, const std::function<QStringList(uint16_t port)>& arguments,
                       const QProcessEnvironment& env, const char* readyText)
{
    // Without a temporary directory there is nowhere to put the log, so nothing starts and
    // Running() stays false.
    if (!m_dir.isValid()) return;
    m_program = program;
    m_env = env;
    m_readyText = readyText;
    // Each try takes a fresh port, since a port found free can be taken before the agent binds it.
    // The loop ends as soon as StartOnce sets m_ready. After three failures the process is
    // stopped, so no half-started agent is left behind.
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
        Stop();
        m_port = static_cast<uint16_t>(FreeUdpPort());
        m_arguments = arguments(m_port);
        StartOnce();
    }
    if (!m_ready) Stop();
}

bool TestAgent::Restart(const std::function<void(QStringList& arguments, QProcessEnvironment& env)>& change)
{
    Stop();
    // Restart needs an earlier Launch; with no program or port stored it returns false and starts
    // nothing.
    if (m_program.isEmpty() || m_port == 0) return false;
    // change edits the stored arguments and environment in place, so any later Restart keeps those
    // edits.
    if (change) change(m_arguments, m_env);
    // The port was just released; a failed bind is retried a little later.
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
        // Before each retry, the failed process is stopped and the port gets 200 ms to be
        // released.
        if (attempt > 0) {
            Stop();
            QThread::msleep(200);
        }
        StartOnce();
    }
    if (!m_ready) Stop();
    return m_ready;
}

void TestAgent::StartOnce()
{
    const QString log = m_dir.filePath("agent.log");
    // The old log is removed first, so any ready text found below comes from this start and not an
    // earlier one.
    QFile::remove(log);
    m_process.setProcessEnvironment(m_env);
    m_process.setProgram(m_program);
    m_process.setArguments(m_arguments);
    // Standard output and standard error both append to the same file.
    m_process.setStandardOutputFile(log, QIODevice::Append);
    m_process.setStandardErrorFile(log, QIODevice::Append);
    m_process.start();
    // If the process has not started within 5 s, m_ready stays false and Launch or Restart may try
    // again.
    if (!m_process.waitForStarted(5000)) return;
    QElapsedTimer clock;
    clock.start();
    // The whole log is read again every 20 ms for up to 10 s. The loop also ends if the process
    // exits, and m_ready then stays false.
    while (clock.elapsed() < 10000 && m_process.state() == QProcess::Running) {
        QFile f(log);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(m_readyText)) {
            m_ready = true;
            return;
        }
        QThread::msleep(20);
    }
}

void TestAgent::Stop()
{
    // m_ready is cleared even when no process is running, so Running() is false after any Stop.
    m_ready = false;
    if (m_process.state() == QProcess::NotRunning) return;
    // The process is asked to end and given 3 s; if it has not finished by then, it is killed and
    // given 3 s more.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

std::string TestAgent::Log() const
{
    QFile f(m_dir.filePath("agent.log"));
    // The log cannot be opened before the first start, for example; the result is then an empty
    // string.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

TestSnmpd::TestSnmpd(const std::vector<std::string>& configLines)
{
    const std::string a = kTestArc;
    // The profile names the writable and read-only scalars that StandardAgentConfig sets under the
    // test arc, whatever configLines actually holds.
    m_profile.writable = {a + ".5.1", a + ".5.2", a + ".5.3", a + ".5.4"};
    m_profile.initial = {"1", "2", "3", "4"};
    m_profile.readOnly = a + ".5.5";
    m_profile.readOnlyValue = "5";
    m_profile.readCommunityForEndOfView = "v1comm";
    const QString conf = m_dir.filePath("snmpd.conf");
    {
        QFile f(conf);
        // If the configuration cannot be written, the constructor returns before Launch and the
        // agent is not running.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        for (const std::string& line : configLines) f.write((line + "\n").c_str());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // MIBS and MIBDIRS are set empty, so no MIB settings from the caller's environment reach
    // snmpd.
    env.insert("MIBS", "");
    env.insert("MIBDIRS", "");
    const QString persistent = m_dir.filePath("persist");
    QDir().mkpath(persistent);
    env.insert("SNMP_PERSISTENT_DIR", persistent);
    env.insert("SNMPCONFPATH", m_dir.path());
    const QString log = m_dir.filePath("agent.log");
    // -C: no configuration but ours; -I -smux: no SMUX listener on TCP 199.
    Launch(
        "/usr/sbin/snmpd",
        [&](uint16_t port) {
            // -f keeps snmpd in the foreground as the process QProcess started. -Lf sends its log
            // to the same agent.log in which StartOnce looks for the ready text.
            return QStringList{
                "-f", "-C", "-c", conf, "-Lf", log, "-I", "-smux", QString("udp:127.0.0.1:%1").arg(port)};
        },
        env, "NET-SNMP version");
}

namespace {

// The test tables of StandardAgentConfig() in the simulator's seed format.
std::vector<std::string> SimulatorTestLines()
{
    // These are the same OIDs and values as the override lines of StandardAgentConfig, without the
    // .5 scalars, which the simulator's profile does not use.
    const std::string a = kTestArc;
    return {
        a + ".1.1.2.1|2|21",  a + ".1.1.2.2|2|22",    a + ".1.1.2.3|2|23",   a + ".1.1.3.1|4|one",
        a + ".1.1.3.2|4|two", a + ".1.1.3.3|4|three", a + ".2.1.2.1|2|1",    a + ".2.1.2.2|2|2",
        a + ".2.1.2.3|2|3",   a + ".2.1.3.1|2|31",    a + ".2.1.4.1|2|41",   a + ".2.1.4.3|2|43",
        a + ".4.1.1.1|2|11",  a + ".4.1.1.2|2|12",    a + ".4.1.10.5|2|105", a + ".9.0|2|9",
    };
}

}  // namespace

bool TestSimulator::Available()
{
    // An empty path means the simulator was not built; a non-empty path must also exist on disk.
    const std::string program = vrqtest::SimulatorPath();
    return !program.empty() && QFile::exists(QString::fromStdString(program));
}

TestSimulator::TestSimulator(const QStringList& extraArguments)
{
    // Without the simulator the constructor returns before Launch, so Running() is false.
    if (!Available()) return;
    const std::string control = "1.3.6.1.4.1.32473.11.64.1.2.1.2";
    // For the simulator, the SET objects lie outside the test arc, and each of them starts at 1.
    m_profile.writable = {control + ".9", control + ".11", control + ".12", control + ".14"};
    m_profile.initial = {"1", "1", "1", "1"};
    m_profile.readOnly = "1.3.6.1.2.1.1.7";  // sysServices
    m_profile.readOnlyValue = "2";
    m_profile.readCommunityForEndOfView = "rdcomm";  // the test arc ends the simulator's tree
    // The switch's factory seed with the test tables appended.
    const QString seed = m_dir.filePath("seed.snmprec");
    {
        QFile shipped(QString::fromStdString(vrqtest::SeedPath()));
        QFile f(seed);
        // If either file cannot be opened, the agent is not launched.
        if (!shipped.open(QIODevice::ReadOnly) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(shipped.readAll());
        // The newline keeps the first test line apart from a last seed line that lacks one.
        f.write("\n");
        for (const std::string& line : SimulatorTestLines()) f.write((line + "\n").c_str());
    }
    const QString dir = m_dir.filePath("sim");
    QDir().mkpath(dir);
    Launch(
        QString::fromStdString(vrqtest::SimulatorPath()),
        [&](uint16_t port) {
            // extraArguments come after the fixed options.
            return QStringList{"--port", QString::number(port), "--address", "127.0.0.1", "--dir", dir, "--seed",
                               seed} +
                   extraArguments;
        },
        QProcessEnvironment::systemEnvironment(), "listening on");
}

std::unique_ptr<TestAgent> StartSwitchAgent(const QStringList& simulatorArguments)
{
    // snmpd is used only when the simulator is absent, and then always with StandardAgentConfig().
    if (TestSimulator::Available()) return std::make_unique<TestSimulator>(simulatorArguments);
    return std::make_unique<TestSnmpd>(StandardAgentConfig());
}
