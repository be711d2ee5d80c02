// The bindings suites run inside one offscreen application, every message box
// taken by a recorder so that nothing can wait for a click.

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    vrqtest::EnsureGuiApplication();
    vrqtest::MessageRecorder unexpectedBoxes;  // a test that expects boxes installs its own
    return RUN_ALL_TESTS();
}
