#pragma once
// What the front-panel suites share: the simulator (with a SET log and extra
// seed lines), the process-wide session pointed at it for as long as a test
// runs, and reading the SET log.

#include "SessionSettings.h"
#include "TestProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace frontpaneltest {

// The simulator with the shipped seed plus `extraSeed` lines, logging every
// SET it commits.
struct LoggingSimulator {
    vrqtest::TempDir dir;
    vrqtest::Simulator sim;
    std::string log = dir.Path() + "/sets.log";

    bool Start(const std::vector<std::string>& extraSeed = {}, const std::vector<std::string>& extraArgs = {})
    {
        const std::string seed = dir.Path() + "/seed.snmprec";
        {
            std::ifstream shipped(vrqtest::SeedPath(), std::ios::binary);
            std::ofstream out(seed, std::ios::binary);
            out << shipped.rdbuf() << '\n';
            for (const std::string& line : extraSeed) out << line << '\n';
        }
        std::vector<std::string> args = {"--dir", dir.Path() + "/agent", "--seed", seed, "--set-log", log};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return sim.Start(args);
    }

    // Each committed SET request: its varbinds as "OID|type|value".
    std::vector<std::vector<std::string>> Sets() const
    {
        std::vector<std::vector<std::string>> sets;
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> vbs;
            std::stringstream parts(line);
            std::string vb;
            while (std::getline(parts, vb, '\t')) vbs.push_back(vb);
            sets.push_back(vbs);
        }
        return sets;
    }
    void ClearSets() const { std::ofstream(log, std::ios::trunc); }
};

// Points the process-wide session (which every new request copies) at an
// agent on loopback over SNMPv2c, and puts the previous session back when it
// goes.
class SessionAt {
public:
    explicit SessionAt(int port, int timeout = 100) : m_saved(GlobalSessionSettings())
    {
        SessionSettings& s = GlobalSessionSettings();
        s.device.address = "127.0.0.1";
        s.device.port = static_cast<uint16_t>(port);
        s.security.version = 1;
        s.security.readCommunity = "rdcomm";
        s.security.writeCommunity = "wrcomm1";
        s.timeout = timeout;
    }
    ~SessionAt() { GlobalSessionSettings() = m_saved; }
    SessionAt(const SessionAt&) = delete;
    SessionAt& operator=(const SessionAt&) = delete;

private:
    SessionSettings m_saved;
};

// A seed line giving a unit's LED status string the octets.
inline std::string LedSeedLine(int unit, const std::vector<unsigned char>& octets)
{
    static const char digits[] = "0123456789abcdef";
    std::string line = "1.3.6.1.4.1.32473.12.11.1.9.4.1.5." + std::to_string(unit) + "|4x|";
    for (unsigned char o : octets) {
        line += digits[o >> 4];
        line += digits[o & 15];
    }
    return line;
}

}  // namespace frontpaneltest
