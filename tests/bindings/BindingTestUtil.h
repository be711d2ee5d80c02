#pragma once
// A switch simulator per suite that logs every SET it commits, and a binding
// pointed at it.

#include "TestProcess.h"
#include "VnSNMPRequest2Controls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bindingtest {

// The simulator with its SET log; started once per suite.
struct LoggingSimulator {
    vrqtest::TempDir dir;
    vrqtest::Simulator sim;
    std::string log = dir.Path() + "/sets.log";

    bool Start() { return sim.Start({"--dir", dir.Path() + "/agent", "--set-log", log}); }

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

// Points a binding's request at the simulator over SNMPv2c.
inline void PointAt(VnSNMPRequest2Controls& binding, int port, int timeout = 100, int retries = 1)
{
    binding.request.device.address = "127.0.0.1";
    binding.request.device.port = static_cast<uint16_t>(port);
    binding.request.security.version = 1;
    binding.request.security.readCommunity = "rdcomm";
    binding.request.security.writeCommunity = "wrcomm1";
    binding.request.timeout = timeout;
    binding.request.retries = retries;
}

}  // namespace bindingtest
