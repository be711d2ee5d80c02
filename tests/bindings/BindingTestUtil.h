#pragma once
// A switch simulator per suite that logs every SET it commits, and a binding
// pointed at it.

#include "BindingAccess.h"
#include "LoggingSimulator.h"
#include "TestProcess.h"
#include "VnSNMPRequest2Controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bindingtest {

using vrqtest::LoggingSimulator;

// Points a binding's request at the simulator over SNMPv2c.
inline void PointAt(VnSNMPRequest2Controls& binding, int port, int timeout = 100, int retries = 1)
{
    vrqtest::PointRequestAt(vrqtest::RequestOf(binding), port, timeout, retries);
}

}  // namespace bindingtest
