#pragma once
// Starts an SNMP agent for one test on a free loopback port and always stops
// it: Debian's snmpd with a private configuration and persistent directory
// (never the system's), or the module's own simulator when it is built.

#include "TestProcess.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A free UDP port on 127.0.0.1, from the shared test support. It returns an
// int that always fits the 16-bit ports the session and the agents take (it
// throws instead of returning an unusable port).
using vrqtest::FreeUdpPort;

// Objects of an agent that the SET tests write: four writable INTEGER
// scalars (OIDs without ".0") with their values at start, a read-only one.
struct AgentProfile {
    std::vector<std::string> writable;
    std::vector<std::string> initial;
    std::string readOnly;
    std::string readOnlyValue;
    std::string readCommunityForEndOfView;  // sees nothing after the test arc
};

class TestAgent {
public:
    virtual ~TestAgent();
    TestAgent(const TestAgent&) = delete;
    TestAgent& operator=(const TestAgent&) = delete;

    bool Running() const { return m_ready; }
    uint16_t Port() const { return m_port; }
    std::string Log() const;
    const AgentProfile& Profile() const { return m_profile; }
    void Stop();
    // Stops the agent and starts the same program again on the same port,
    // after `change` (if any) has edited its arguments and environment; waits
    // at most 10 s for it to come up. Returns Running().
    bool Restart(const std::function<void(QStringList& arguments, QProcessEnvironment& env)>& change = {});

protected:
    TestAgent() = default;
    // Starts the program on a free port (three tries) and waits at most 10 s
    // for `readyText` in its log.
    void Launch(const QString& program, const std::function<QStringList(uint16_t port)>& arguments,
                const QProcessEnvironment& env, const char* readyText);

    QTemporaryDir m_dir;
    QProcess m_process;
    uint16_t m_port = 0;
    bool m_ready = false;
    AgentProfile m_profile;

private:
    // Starts what the fields below describe on m_port and waits for it.
    void StartOnce();

    // What was started last, for Restart().
    QString m_program;
    QStringList m_arguments;
    QProcessEnvironment m_env;
    QByteArray m_readyText;
};

// Debian's snmpd with a private configuration and persistent directory
// (SNMP_PERSISTENT_DIR; kept apart from the configuration file, which snmpd
// would otherwise overwrite with its persistent data when it stops).
class TestSnmpd : public TestAgent {
public:
    explicit TestSnmpd(const std::vector<std::string>& configLines);
};

// The switch simulator, seeded with the switch's factory data plus the test
// tables; extra options such as "--loss" or "--delay" are passed on.
class TestSimulator : public TestAgent {
public:
    explicit TestSimulator(const QStringList& extraArguments = {});
    static bool Available();
};

// The agent most engine tests run against: the switch simulator when it is
// built, else snmpd with StandardAgentConfig().
std::unique_ptr<TestAgent> StartSwitchAgent(const QStringList& simulatorArguments = {});

// The configuration most engine tests use: communities "rdcomm" and
// "wrcomm1", a v1 community "v1comm" limited to the test tables, the SNMPv3
// users of the switch, and small test tables under 1.3.6.1.4.1.32473.99.
std::vector<std::string> StandardAgentConfig();

// Arc of the test tables.
extern const char* const kTestArc;  // "1.3.6.1.4.1.32473.99"
