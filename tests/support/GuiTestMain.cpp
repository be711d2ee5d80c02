// The main program of every GUI suite: one offscreen application with one
// SNMP session (its boot counter in a temporary directory), and every message
// box taken by a recorder, so that nothing can wait for a click. A test that
// expects boxes installs a recorder of its own.

#include "GuiTestSupport.h"
#include "SnmpSession.h"
#include "TestProcess.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    vrqtest::EnsureGuiApplication();
    vrqtest::TempDir sessionDir;
    InitSnmpSession(sessionDir.Path());
    int result = 0;
    {
        vrqtest::MessageRecorder unexpectedBoxes;
        result = RUN_ALL_TESTS();
    }
    ShutdownSnmpSession();
    return result;
}
