#pragma once
// What the front-panel suites share: the simulator (with a SET log and extra
// seed lines), the process-wide session pointed at it for as long as a test
// runs, and reading the SET log.

#include "LoggingSimulator.h"
#include "SessionAt.h"
#include "TestProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace frontpaneltest {

// The simulator with the shipped seed plus `extraSeed` lines, logging every
// SET it commits.
struct LoggingSimulator : vrqtest::LoggingSimulator {
    bool Start(const std::vector<std::string>& extraSeed = {}, const std::vector<std::string>& extraArgs = {})
    {
        return StartWithSeed(extraSeed, extraArgs);
    }
};

using vrqtest::SessionAt;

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
