/*
 * Starts a private snmpd for one test and reads back its log. FreeUdpPort lets the kernel pick a
 * loopback port. TestSnmpd's constructor then runs Start up to three times, each with a fresh
 * port: Start writes the given lines into snmpd.conf in its own temporary directory, launches the
 * agent in the foreground with only that configuration, and polls the agent's log until the
 * start-up banner appears. Stop terminates the process, or kills it if needed, and clears the
 * ready flag; the destructor calls Stop, and Log reads the same file that Start named.
 * StandardAgentConfig supplies the configuration lines most tests use.
 */
#include "TestAgent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Every table object in StandardAgentConfig lies under this arc, and the tests build their OIDs by
// appending relative paths to it.
const char* const kTestArc = "1.3.6.1.4.1.32473.99";

uint16_t FreeUdpPort()
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    // Zero doubles as the failure value here; Start treats a zero port as a failed attempt.
    if (fd < 0) return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for any free port, and getsockname then reads back the one it picked.
    // The port is released at close, so another process can take it before snmpd binds; the
    // constructor's retry with a fresh port is the only answer to that.
    addr.sin_port = 0;
    uint16_t port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    // The socket is closed on every path, so the port is free again when it is returned.
    close(fd);
    return port;
}

std::vector<std::string> StandardAgentConfig()
{
    // Held as a std::string so that each configuration line can be joined with "+".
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

TestSnmpd::TestSnmpd(const std::vector<std::string>& configLines)
{
    // Stops after three attempts or at the first success. A failed attempt is stopped before the
    // next one, so a half-started agent does not keep running. If all three fail, m_ready stays
    // false and Running reports it.
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
        if (Start(configLines)) break;
        Stop();
    }
}

TestSnmpd::~TestSnmpd() { Stop(); }

bool TestSnmpd::Start(const std::vector<std::string>& configLines)
{
    // If the temporary directory could not be created, every attempt fails here.
    if (!m_dir.isValid()) return false;
    m_port = FreeUdpPort();
    if (m_port == 0) return false;
    const QString conf = m_dir.filePath("snmpd.conf");
    const QString log = m_dir.filePath("snmpd.log");
    // Removes the log of an earlier attempt, so an old banner cannot be taken as this agent's.
    QFile::remove(log);
    {
        QFile f(conf);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        // Each line gets its own newline. The block scope closes the file before snmpd is started.
        for (const std::string& line : configLines) f.write((line + "\n").c_str());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Empty MIBS and MIBDIRS keep the agent from loading MIB files. The persistent directory and
    // the configuration path point into the temporary directory, so the system's own files are
    // neither read nor written.
    env.insert("MIBS", "");
    env.insert("MIBDIRS", "");
    env.insert("SNMP_PERSISTENT_DIR", m_dir.path());
    env.insert("SNMPCONFPATH", m_dir.path());
    m_process.setProcessEnvironment(env);
    m_process.setProgram("/usr/sbin/snmpd");
    // -C: no configuration but ours; -I -smux: no SMUX listener on TCP 199.
    m_process.setArguments({"-f", "-C", "-c", conf, "-Lf", log, "-I", "-smux",
                            QString("udp:127.0.0.1:%1").arg(m_port)});
    m_process.start();
    // waitForStarted only shows that the process was launched; readiness is judged below from the
    // log.
    if (!m_process.waitForStarted(5000)) return false;
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for at most 10 s. An agent that exits early, for instance because its port
    // was taken, fails the attempt at once instead of waiting out the time.
    while (clock.elapsed() < 10000) {
        if (m_process.state() != QProcess::Running) return false;
        QFile f(log);
        // The banner marks a finished start-up; a substring test accepts any log lines before it.
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("NET-SNMP version")) {
            m_ready = true;
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

void TestSnmpd::Stop()
{
    // Cleared first, so Running is false even when the process has already exited.
    m_ready = false;
    if (m_process.state() == QProcess::NotRunning) return;
    // terminate asks for an orderly exit; kill follows only if the agent is still running after 3
    // s.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

std::string TestSnmpd::Log() const
{
    // The same file that Start passes with -Lf. The result is empty while the file does not exist.
    QFile f(QString(m_dir.filePath("snmpd.log")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}
