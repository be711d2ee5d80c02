// The module's start-up: static option lists, the application, the session
// (app/Startup), the main window built for it, then the event loop.
//
// For automated runs: VRQ6402_AUTOCLOSE_MESSAGES=1 makes message boxes close
// themselves (their texts go to standard error; questions are answered No or
// Cancel), and VRQ6402_PRINT_TITLE=1 prints the main window's caption and
// EmsMode to standard output once start-up is done and ends instead of
// running the event loop.
//
// With --snapshot FILE (and optionally --history DIR) beside the connection
// switches, no window is shown: the switch's configuration is written to FILE
// (snapshot/SnapshotCli.h) and the exit code tells how it went. With
// --restore FILE [--apply] [--force] the file's values are compared with the
// switch's, the plan printed and, with --apply only, sent.
//
// For long runs (scripts/soak): VRQ6402_SOAK_SECONDS=<n> opens the counter
// page "Port Statistics" (802.1X > Authentication Stats Table) once the main
// window is up, refreshes it every second beside the front panel's LED poll,
// opens the rate graph of its first row, prints the failure count every ten
// seconds and ends the program after n seconds (panels/SoakRun.h).

#include "AutomatedModes.h"
#include "Mainunit.h"
#include "MenuCatalogue.h"
#include "Startup.h"
#include "SnapshotCli.h"
#include "SoakRun.h"
#include "VnMessageBox.h"
#include "SnmpSession.h"
#include "VnException.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

// Static initialisation: the option lists and LED colour maps are constant
// tables built before main by their own translation units (mibtables/,
// frontpanel/); linking them into this executable is all they need.

namespace {

// The soak run's counter page, opened as its menu item (modal: the run's
// own timer ends it).
void StartSoak(TMainForm& mainForm, int seconds)
{
    soak::Start(seconds, true);
    QTimer::singleShot(0, &mainForm, [&mainForm] {
        if (const VnMenuEntry* entry = VnMenu::FindByPath({"802.1X", "Authentication Stats Table"}))
            mainForm.RunMenuEntry(*entry);
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (snapshot::WantsRestore(args)) {
        // QtCore alone, as for --snapshot.
        QCoreApplication app(argc, argv);
        const int exitCode =
            snapshot::RunRestore(args, QCoreApplication::applicationFilePath().toStdString(), stdout, stderr);
        ShutdownSnmpSession();
        return exitCode;
    }
    if (snapshot::WantsHeadless(args)) {
        // QtCore alone: the event pump's timer, no display.
        QCoreApplication app(argc, argv);
        const int exitCode = snapshot::RunHeadless(args, QCoreApplication::applicationFilePath().toStdString(), stderr);
        ShutdownSnmpSession();
        return exitCode;
    }

    QApplication app(argc, argv);

    MainFormStart start;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) start.args.push_back(arguments[i].toStdString());
    start.exePath = QCoreApplication::applicationFilePath().toStdString();

    int exitCode = 0;
    try {
        const std::unique_ptr<TMainForm> form = StartMainForm(start);
        TMainForm& mainForm = *form;

        if (automated::PrintTitle()) {
            std::printf("title=%s\nemsMode=%d\n", mainForm.windowTitle().toStdString().c_str(),
                        mainForm.EmsMode() ? 1 : 0);
            std::fflush(stdout);
        } else if (!mainForm.TerminationRequested()) {  // "No parameter input" ends at once
            mainForm.FormCreate();
            mainForm.show();
            if (const int soakSeconds = soak::RequestedSeconds()) StartSoak(mainForm, soakSeconds);
            exitCode = app.exec();
        }
    } catch (const VnException& error) {
        // A failed start-up shows its message and ends without the main window.
        ShowMessage(nullptr, QString::fromStdString(error.Message()), QString(), VnMessageButtons::Ok,
                    QMessageBox::Critical);
        exitCode = 1;
    } catch (const std::exception& error) {
        ShowMessage(nullptr, QString::fromLocal8Bit(error.what()), QString(), VnMessageButtons::Ok,
                    QMessageBox::Critical);
        exitCode = 1;
    }
    ShutdownSnmpSession();
    return exitCode;
}
