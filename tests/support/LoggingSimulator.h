#pragma once
// The switch simulator started with a SET log, so that a test can check
// exactly which varbinds the agent committed, and the request settings that
// point a binding's request at it over SNMPv2c.

#include "TestProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vrqtest {

struct LoggingSimulator {
    TempDir dir;
    Simulator sim;
    std::string log = dir.Path() + "/sets.log";

    // Extra options (such as "--delay", "700") go to the simulator as well.
    // A given port brings the agent back where it was (after Stop), with the
    // state it kept in its directory.
    bool Start(std::vector<std::string> extra = {}, int port = 0)
    {
        std::vector<std::string> args{"--dir", dir.Path() + "/agent", "--set-log", log};
        args.insert(args.end(), extra.begin(), extra.end());
        return sim.Start(args, port);
    }

    // The same with the shipped seed plus `extraSeed` lines ("OID|type|value"),
    // which replace what the seed or the generated defaults hold.
    bool StartWithSeed(const std::vector<std::string>& extraSeed, std::vector<std::string> extra = {})
    {
        const std::string seed = dir.Path() + "/seed.snmprec";
        {
            std::ifstream shipped(SeedPath(), std::ios::binary);
            std::ofstream out(seed, std::ios::binary);
            out << shipped.rdbuf() << '\n';
            for (const std::string& line : extraSeed) out << line << '\n';
        }
        extra.insert(extra.begin(), {"--seed", seed});
        return Start(extra);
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

// A test suite sharing one simulator with a SET log: started before the
// suite's first test, stopped after its last; every test fails at once when
// it did not start.
class SharedSimulatorSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartShared({}); }
    // For a suite that starts the simulator with options of its own.
    static void StartShared(std::vector<std::string> extra)
    {
        s_sim = new LoggingSimulator;
        s_started = s_sim->Start(std::move(extra));
    }
    static void TearDownTestSuite()
    {
        delete s_sim;
        s_sim = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_started) << s_sim->sim.Output(); }

    static inline LoggingSimulator* s_sim = nullptr;
    static inline bool s_started = false;
};

// The same with the simulated traffic held still ("--still"): nothing
// changes on the device unless a test writes to it. Each test starts with an
// empty SET log.
class StillSimulatorSuite : public SharedSimulatorSuite {
protected:
    static void SetUpTestSuite() { StartShared({"--still"}); }
    void SetUp() override
    {
        SharedSimulatorSuite::SetUp();
        s_sim->ClearSets();
    }
};

// Request settings for the simulator: 127.0.0.1, SNMPv2c, its communities.
template <typename Request>
void PointRequestAt(Request& request, int port, int timeout = 100, int retries = 1)
{
    request.device.address = "127.0.0.1";
    request.device.port = static_cast<uint16_t>(port);
    request.security.version = decltype(request.security.version){1};  // SNMPv2c
    request.security.readCommunity = "rdcomm";
    request.security.writeCommunity = "wrcomm1";
    request.timeout = timeout;
    request.retries = retries;
}

}  // namespace vrqtest
