// The viewer suites run inside one offscreen application with one SNMP
// session; every message box is taken by a recorder, so nothing can wait for
// a click.

#include "GuiTestSupport.h"
#include "SnmpSession.h"
#include "TestProcess.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    vrqtest::EnsureGuiApplication();
    vrqtest::TempDir sessionDir;  // the boot counter file
    InitSnmpSession(sessionDir.Path());
    int result = 0;
    {
        vrqtest::MessageRecorder unexpectedBoxes;  // a test that expects boxes installs its own
        result = RUN_ALL_TESTS();
    }
    ShutdownSnmpSession();
    return result;
}
