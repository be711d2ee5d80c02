#pragma once
// The suite of the main-window tests: the GUI application, the working
// directory in a temporary directory of the test's own (start-up may write
// files there), every message box recorded, and the SNMP session shut down
// after the suite.

#include "GuiTestSupport.h"
#include "Mainunit.h"
#include "Startup.h"
#include "MenuCatalogue.h"
#include "SnmpSession.h"
#include "StartupTestUtil.h"
#include "TConfigForm.h"
#include "TMsgPanel.h"
#include "TSNMPPanel.h"
#include "VnSNMPRequest2Edits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
    // /opt/orvex/bin (or at `exePath`) with no configuration store.
    std::unique_ptr<TMainForm> Start(const std::vector<std::string>& args,
                                     const std::string& exePath = "/opt/orvex/bin/vrq6402")
    {
        return StartMainForm(MainFormStart{args, exePath, QString::fromStdString(dir.Str("none.ini"))});
    }

    TempDir dir;
    fs::path previous;
    vrqtest::MessageRecorder boxes;
};

// Runs the menu item and, from a timer inside the modal loop of the window it
// opens, hands that window to `inspect` once `ended` says its first read has
// ended or `timeoutMs` have passed (`inspect` is told which); `inspect` closes
// the window. Returns whether a window of that class came up.
template <class Window>
bool RunItemAndInspect(TMainForm& form, const VnMenuEntry& entry, int timeoutMs,
                       const std::function<bool(Window&)>& ended,
                       const std::function<void(Window&, bool ended)>& inspect)
{
    bool seen = false;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        const bool late = clock.elapsed() > timeoutMs;
        if (!window) {
            if (late) poll.stop();
            return;
        }
        const bool done = ended(*window);
        if (!done && !late) return;
        poll.stop();
        seen = true;
        inspect(*window, done);
    });
    poll.start(10);
    form.RunMenuEntry(entry);
    return seen;
}

// A page's read has ended once its binding is idle and its status line is
// written.
inline bool PageReadEnded(TConfigForm& window, int index)
{
    TSNMPPanel* page = window.Page(index);
    VnSNMPRequest2Edits* binding = window.Binding(index);
    return page && binding && !binding->IsBusy() && page->MsgPanel() &&
           !page->MsgPanel()->Memo()->toPlainText().trimmed().isEmpty();
}

// What a feature dialog's status bars and memos show, one text.
inline QString DialogStatusText(const QWidget& dialog)
{
    QStringList texts;
    for (const QStatusBar* bar : dialog.findChildren<QStatusBar*>())
        for (const QLabel* label : bar->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text();
    for (const QPlainTextEdit* memo : dialog.findChildren<QPlainTextEdit*>())
        if (!memo->toPlainText().trimmed().isEmpty()) texts << memo->toPlainText().trimmed();
    return texts.join('\n');
}

// A configuration window's first refresh reads its first page.
inline bool FirstRefreshEnded(TConfigForm& window)
{
    return PageReadEnded(window, 0);
}

}  // namespace startup_test
