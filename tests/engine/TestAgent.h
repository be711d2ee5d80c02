#pragma once
// Starts an SNMP agent for one test on a free loopback port and always stops
// it: Debian's snmpd with a private configuration and persistent directory
// (never the system's), or the module's own simulator when it is built.

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

// A free UDP port on 127.0.0.1 (bound once, released, handed out).
uint16_t FreeUdpPort();

class TestSnmpd {
public:
    // configLines: snmpd.conf lines. Waits at most 10 s for the agent.
    explicit TestSnmpd(const std::vector<std::string>& configLines);
    ~TestSnmpd();
    TestSnmpd(const TestSnmpd&) = delete;
    TestSnmpd& operator=(const TestSnmpd&) = delete;

    bool Running() const { return m_ready; }
    uint16_t Port() const { return m_port; }
    std::string Log() const;

    void Stop();

private:
    bool Start(const std::vector<std::string>& configLines);

    QTemporaryDir m_dir;
    QProcess m_process;
    uint16_t m_port = 0;
    bool m_ready = false;
};

// The configuration most engine tests use: communities "rdcomm" and
// "wrcomm1", a v1 community "v1comm" limited to the test tables, the SNMPv3
// users of the switch, and small test tables under 1.3.6.1.4.1.32473.99.
std::vector<std::string> StandardAgentConfig();

// Arc of the test tables.
extern const char* const kTestArc;  // "1.3.6.1.4.1.32473.99"
