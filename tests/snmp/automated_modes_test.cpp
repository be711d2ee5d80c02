// The automated modes are read from the environment as it is at each call,
// and a malformed or non-positive soak length asks for no run.

#include "AutomatedModes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets (or, with nullptr, removes) one variable for the scope.
class ScopedVariable {
public:
    // The name is kept only as a pointer, so the caller's string must outlive the object; the
    // string literals used here do.
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied, because the pointer from getenv may not survive the setenv
        // below. A variable set to an empty string still counts as present here.
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restores exactly what was there, so an empty value is put back rather than removed, and each
    // case leaves the environment as it found it.
    ~ScopedVariable()
    {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// Each switch is read three times in one process with a different value each time, so a mode that
// kept its first reading would fail. Unset and empty both mean off, and "1" means on.
TEST(AutomatedModes, SwitchesFollowTheEnvironmentAtEachCall)
{
    struct Case {
        const char* name;
        bool (*mode)();
    };
    const Case cases[] = {{"VRQ6402_AUTOCLOSE_MESSAGES", automated::AutoCloseMessages},
                          {"VRQ6402_PRINT_TITLE", automated::PrintTitle},
                          {"VRQ6402_VIEWER_PRINT", automated::ViewerPrint}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ScopedVariable unset(c.name, nullptr);
            EXPECT_FALSE(c.mode());
        }
        {
            ScopedVariable empty(c.name, "");
            EXPECT_FALSE(c.mode());
        }
        {
            ScopedVariable on(c.name, "1");
            EXPECT_TRUE(c.mode());
        }
    }
}

// A value that does not parse ("abc") and a value that is zero or negative ("0", "-5") both give
// 0, meaning no soak run. Only "12" gives 12.
TEST(AutomatedModes, SoakSecondsAreAPositiveNumberOrNone)
{
    const struct {
        const char* value;
        int seconds;
    } cases[] = {{nullptr, 0}, {"", 0}, {"abc", 0}, {"0", 0}, {"-5", 0}, {"12", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        ScopedVariable v("VRQ6402_SOAK_SECONDS", c.value);
        EXPECT_EQ(automated::SoakSeconds(), c.seconds);
    }
}

// With both variables unset, the grab file is empty and the page wait is 20000 ms.
TEST(AutomatedModes, ViewerGrabAndPageWait)
{
    {
        ScopedVariable grab("VRQ6402_VIEWER_GRAB", nullptr);
        ScopedVariable wait("VRQ6402_VIEWER_TIMEOUT_MS", nullptr);
        EXPECT_EQ(automated::ViewerGrabFile(), "");
        EXPECT_EQ(automated::ViewerPageWaitMs(), 20000);
    }
    // This second pair stays in force until the end of the test.
    ScopedVariable grab("VRQ6402_VIEWER_GRAB", "/tmp/page.png");
    ScopedVariable wait("VRQ6402_VIEWER_TIMEOUT_MS", "1500");
    EXPECT_EQ(automated::ViewerGrabFile(), "/tmp/page.png");
    EXPECT_EQ(automated::ViewerPageWaitMs(), 1500);
}

}  // namespace
