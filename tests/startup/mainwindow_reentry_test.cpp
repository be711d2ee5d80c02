// The main window while something of its own is still running: a second
// menu item started meanwhile opens nothing, a close that comes during a
// blocking wait is put off until the wait is over, and the RMON-state read is
// not started again while it waits. Timers fire inside blocking waits and
// modal loops, so each case acts from a timer, as the window's own timers and
// completions would. The agent answers late (400 ms, within the one-second
// request timeout) so that there is a wait to act in.

#include "GuiTestSupport.h"
#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "Mainunit.h"
#include "MenuCatalogue.h"
#include "ModalDriver.h"
#include "SnmpSession.h"
#include "TConfigForm.h"
#include "VnSNMPRequest2Edits.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <string>

using namespace startup_test;

namespace {

constexpr const char* kAgentDelayMs = "400";

class MainWindowReentry : public MainFormSuite {
protected:
    void SetUp() override
    {
        MainFormSuite::SetUp();
        ASSERT_TRUE(agent.Start({"--delay", kAgentDelayMs})) << agent.sim.Output();
        form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.sim.Port()), "/v1"});
    }

    vrqtest::LoggingSimulator agent;
    std::unique_ptr<TMainForm> form;
};

// When the second item is tried while the first one runs.
enum class While { WindowOpen, WindowReading, CommandWaiting };

TEST_F(MainWindowReentry, ASecondMenuItemOpensNothingWhileTheFirstRuns)
{
    struct Case {
        const char* name;
        const char* first;
        While moment;
    };
    const Case cases[] = {
        {"its window open, read done", "BasicInfo1Click", While::WindowOpen},
        {"its window still reading", "MibCapabilities1Click", While::WindowReading},
        {"a device command waiting for its answer", "SaveChanges1Click", While::CommandWaiting},
    };
    const VnMenuEntry* second = VnMenu::FindByHandler("CPUUtilization1Click");
    ASSERT_NE(second, nullptr);
    QAction* secondItem = form->ActionOf(*second);
    ASSERT_NE(secondItem, nullptr);
    ASSERT_TRUE(secondItem->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent.ClearSets();
        boxes.Clear();
        const VnMenuEntry* first = VnMenu::FindByHandler(c.first);
        ASSERT_NE(first, nullptr);
        if (c.moment == While::CommandWaiting) boxes.Answer(VnMessageAnswer::Ok);  // its confirmation
        bool tried = false;
        int depthWhenTried = -1;
        int secondWindows = 0;
        bool firstWindow = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (tried) return;
            auto* window = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
            bool now = false;
            switch (c.moment) {
            case While::WindowOpen: now = window && FirstRefreshEnded(*window); break;
            case While::WindowReading: now = window && window->Binding(0) && window->Binding(0)->IsBusy(); break;
            case While::CommandWaiting: now = BlockingWaitDepth() > 0; break;
            }
            if (!now) return;
            tried = true;
            firstWindow = window != nullptr;
            depthWhenTried = BlockingWaitDepth();
            // A window the second item would open (modally, in here) is
            // counted and closed.
            vrqtest::ModalDriver nested([&](QWidget* w) {
                if (qobject_cast<TConfigForm*>(w)) ++secondWindows;
                w->close();
            });
            secondItem->trigger();
            if (window) window->close();
        });
        poll.start(5);
        form->RunMenuEntry(*first);
        poll.stop();
        ASSERT_TRUE(tried);
        EXPECT_EQ(secondWindows, 0);
        if (c.moment == While::CommandWaiting) {
            EXPECT_EQ(depthWhenTried, 1);
            EXPECT_FALSE(firstWindow);
            // The command itself went through.
            EXPECT_EQ(agent.Sets().size(), 1u);
        } else {
            EXPECT_TRUE(firstWindow);
        }
        // Once the first item is over, the second opens as usual.
        bool opened = false;
        EXPECT_TRUE(RunItemAndInspect<TConfigForm>(*form, *second, 8000, FirstRefreshEnded, [&](TConfigForm& w, bool) {
            opened = w.windowTitle().startsWith("CPU Utilization");
            w.close();
        }));
        EXPECT_TRUE(opened);
    }
}

TEST_F(MainWindowReentry, ACloseDuringABlockingWaitComesAfterTheWait)
{
    form->show();
    form->ST_RmonState->setText("unchanged");
    int depthAtClose = -1;
    bool closedInTheWait = true;
    int depthAtQuestion = -1;
    QString stateAtQuestion;
    boxes.onShow = [&](const VnMessage&) {
        depthAtQuestion = BlockingWaitDepth();
        stateAtQuestion = form->ST_RmonState->text();
    };
    boxes.Answer(VnMessageAnswer::Yes);
    QTimer::singleShot(50, form.get(), [&] {
        depthAtClose = BlockingWaitDepth();
        closedInTheWait = form->close();
    });
    form->RmonGating();  // blocking: the agent answers after 400 ms
    EXPECT_EQ(depthAtClose, 1) << "the close came during the read";
    EXPECT_FALSE(closedInTheWait);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->StatusText().isEmpty()) << form->StatusText().toStdString();
    const QString state = form->ST_RmonState->text();
    EXPECT_TRUE(state == "enabled" || state == "disabled") << state.toStdString();

    // Then the window asks, with nothing waiting any more, and closes.
    EXPECT_TRUE(vrqtest::RunEventsUntil([&] { return !form->isVisible(); }, 3000));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].toStdString(), "Are you sure to exit?");
    EXPECT_EQ(depthAtQuestion, 0);
    EXPECT_EQ(stateAtQuestion.toStdString(), state.toStdString());
    boxes.onShow = nullptr;
}

TEST_F(MainWindowReentry, TheRmonMenuOpenedDuringItsReadStartsNoSecondRead)
{
    QMenu* rmon = form->FindMenuAction({"RMON"})->menu();
    ASSERT_NE(rmon, nullptr);
    form->ST_RmonState->setText("unchanged");
    int deepest = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { deepest = std::max(deepest, BlockingWaitDepth()); });
    sample.start(5);
    bool reopened = false;
    QString stateAfterReopen;
    int depthAfterReopen = -1;
    QTimer::singleShot(50, form.get(), [&] {
        reopened = true;
        emit rmon->aboutToShow();
        // Back at once: no read of its own has run.
        stateAfterReopen = form->ST_RmonState->text();
        depthAfterReopen = BlockingWaitDepth();
    });
    emit rmon->aboutToShow();
    sample.stop();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(stateAfterReopen.toStdString(), "unchanged");
    EXPECT_EQ(depthAfterReopen, 1);
    EXPECT_EQ(deepest, 1);
    const QString state = form->ST_RmonState->text();
    EXPECT_TRUE(state == "enabled" || state == "disabled") << state.toStdString();

    // Once it is over, the next opening reads again.
    form->ST_RmonState->setText("unchanged");
    emit rmon->aboutToShow();
    EXPECT_EQ(form->ST_RmonState->text().toStdString(), state.toStdString());
}

}  // namespace
