#pragma once
// Test environment for suites that run net-snmp's command-line tools: the
// tools read no configuration, persistent data or MIB file of the machine.

#include "TestProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace vrqtest {

class ToolEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<TempDir>();
        setenv("MIBS", "", 1);
        setenv("MIBDIRS", "", 1);
        setenv("SNMPCONFPATH", m_dir->Path().c_str(), 1);
        setenv("SNMP_PERSISTENT_DIR", m_dir->Path().c_str(), 1);
    }
    void TearDown() override { m_dir.reset(); }

private:
    std::unique_ptr<TempDir> m_dir;
};

}  // namespace vrqtest
