#pragma once
// The switch simulator with its SET log, and the process-wide session
// pointed at it (dialogs make their requests from the session settings).

#include "LoggingSimulator.h"
#include "SessionSettings.h"
#include "TestProcess.h"

#include <string>
#include <vector>

namespace dialogtest {

using vrqtest::LoggingSimulator;

// Points the session (which every new request copies) at a port over SNMPv2c.
inline void PointSessionAt(int port, int timeout = 100)
{
    SessionSettings& s = GlobalSessionSettings();
    s.device.address = "127.0.0.1";
    s.device.port = static_cast<uint16_t>(port);
    s.security.version = VnSnmpVersion::V2c;
    s.security.readCommunity = "rdcomm";
    s.security.writeCommunity = "wrcomm1";
    s.timeout = timeout;
}

}  // namespace dialogtest
