#pragma once
// The suite of the main-window tests: the GUI application, the working
// directory in a temporary directory of the test's own (start-up may write
// files there), every message box recorded, and the SNMP session shut down
// after the suite.

#include "GuiTestSupport.h"
#include "Mainunit.h"
#include "SnmpSession.h"
#include "StartupTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace startup_test {

class MainFormSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vrqtest::EnsureGuiApplication(); }
    static void TearDownTestSuite() { ShutdownSnmpSession(); }
    void SetUp() override
    {
        previous = fs::current_path();
        fs::current_path(dir.Path());
    }
    void TearDown() override { fs::current_path(previous); }

    // A main window started with these arguments, as a module installed in
    // /opt/orvex/bin with no configuration store.
    std::unique_ptr<TMainForm> Start(const std::vector<std::string>& args)
    {
        return std::make_unique<TMainForm>(
            MainFormStart{args, "/opt/orvex/bin/vrq6402", QString::fromStdString(dir.Str("none.ini"))});
    }

    TempDir dir;
    fs::path previous;
    vrqtest::MessageRecorder boxes;
};

}  // namespace startup_test
