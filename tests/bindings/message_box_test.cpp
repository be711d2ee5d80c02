// Message boxes that close themselves in automated runs: they must never
// confirm anything on the user's behalf.

#include "VnMessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets the auto-close variable and removes any sink for one test, so that
// ShowMessage takes the path a real run takes.
class AutoCloseRun {
public:
    AutoCloseRun() : m_previous(SetMessageSink({})) { ::setenv("VRQ6402_AUTOCLOSE_MESSAGES", "1", 1); }
    ~AutoCloseRun()
    {
        ::unsetenv("VRQ6402_AUTOCLOSE_MESSAGES");
        SetMessageSink(m_previous);
    }

private:
    VnMessageSink m_previous;
};

TEST(MessageBoxAutoClose, QuestionsAreAnsweredWithTheRefusal)
{
    AutoCloseRun run;
    ASSERT_TRUE(MessageBoxesAutoClose());
    struct Case {
        VnMessageButtons buttons;
        VnMessageAnswer expected;
    };
    const Case cases[] = {
        {VnMessageButtons::Ok, VnMessageAnswer::Ok},
        {VnMessageButtons::YesNo, VnMessageAnswer::No},
        {VnMessageButtons::OkCancel, VnMessageAnswer::Cancel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoCloseAnswer(c.buttons), c.expected);
        EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("Are you sure to reboot?"), QStringLiteral("Reboot"), c.buttons),
                  c.expected);
    }
}

}  // namespace
