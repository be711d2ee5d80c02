#pragma once
// Command line of vrq6402-sim.

#include <cstdint>
#include <string>
#include <vector>

namespace vrqsim {

struct SimOptions {
    uint16_t port = 161;
    std::string address = "127.0.0.1";
    std::string stateFile;   // empty: DIR/state.snmprec
    std::string seedFile;    // empty: the seed shipped beside the program
    std::string dir;         // empty: a temporary directory, removed at exit
    double loss = 0.0;       // share of requests dropped unanswered, 0..1
    int delayMs = 0;         // every reply is sent this much later
    int restartSeconds = 3;  // silence after a Restart command
    std::string roCommunity = "rdcomm";
    std::string rwCommunity = "wrcomm1";
    std::string engineId = "vrq6402-sim";
    std::string setLog;   // empty: no log of the SETs applied
    int fdbEntries = -1;  // forwarding-table entries; -1: the device's default
    bool v1 = true;       // the communities answer SNMPv1 requests
    bool v2c = true;      // the communities answer SNMPv2c requests
    bool still = false;   // no simulated traffic: counters and CPU load keep their values
    bool help = false;
};

// Parses argv[1..]; throws VnException(SimError::BadOption) with a message
// that names the offending option.
SimOptions ParseSimOptions(const std::vector<std::string>& args);

std::string SimUsage();

}  // namespace vrqsim
