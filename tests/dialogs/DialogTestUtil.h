#pragma once
// The switch simulator with its SET log, and the process-wide session
// pointed at it (dialogs make their requests from the session settings).

#include "SessionSettings.h"
#include "TestProcess.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dialogtest {

struct LoggingSimulator {
    vrqtest::TempDir dir;
    vrqtest::Simulator sim;
    std::string log = dir.Path() + "/sets.log";

    bool Start(std::vector<std::string> extra = {})
    {
        extra.insert(extra.end(), {"--dir", dir.Path() + "/agent", "--set-log", log});
        return sim.Start(extra);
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

// Points the session (which every new request copies) at a port over SNMPv2c.
inline void PointSessionAt(int port, int timeout = 100)
{
    SessionSettings& s = GlobalSessionSettings();
    s.device.address = "127.0.0.1";
    s.device.port = static_cast<uint16_t>(port);
    s.security.version = 1;
    s.security.readCommunity = "rdcomm";
    s.security.writeCommunity = "wrcomm1";
    s.timeout = timeout;
}

}  // namespace dialogtest
