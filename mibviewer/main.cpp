// The MIB viewer: one program started under seven names ("MIB", "IFMib",
// "EthernetLike", "Bridge", "VLan", "Rmon", "Layer3") with the command line
// the module's viewer launch builds. It opens the group named by its "/T"
// switch in a configuration window and runs until the window closes. A
// command line it cannot use is reported in a message box and ends the
// program with exit code 2.
//
// For automated runs: VRQ6402_VIEWER_PRINT=1 shows the window (any platform,
// offscreen included), reads each page in turn, writes what each page shows
// to standard output (see DumpViewerPage) and ends: exit code 0 when every
// page was read, 3 when a read failed. VRQ6402_VIEWER_TIMEOUT_MS bounds the
// wait for each page (default 20000). VRQ6402_VIEWER_GRAB=<file.png> then
// saves a picture of the window (showing its first page) to that file.
// VRQ6402_AUTOCLOSE_MESSAGES=1 makes message boxes close themselves as in the
// module.
//
// The variables of SessionEnvironment.h (VRQ6402_SNMP_PORT, _VERSION, ...)
// give the session's values that the command line does not carry; the module
// sets them when it starts a viewer. VRQ6402_VIEWER_ROW=<key> selects the
// first page's row whose first cell is the key once it has been read (the
// automated mode prints "selected <key> yes|no").
//
// For long runs (scripts/soak): VRQ6402_SOAK_SECONDS=<n> refreshes the
// window's counter pages every second, opens the rate graph of the first
// page's first row and ends the program after n seconds (panels/SoakRun.h).

#include "AutomatedModes.h"
#include "RowSelection.h"
#include "SessionEnvironment.h"
#include "SessionSettings.h"
#include "SnmpSession.h"
#include "SoakRun.h"
#include "TConfigForm.h"
#include "ViewerCommandLine.h"
#include "ViewerWindow.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnPaintHold.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kReadError = 3;

int PrintPages(TConfigForm& form)
{
    bool ok = true;
    const int limit = automated::ViewerPageWaitMs();
    std::printf("title\t%s\n", form.windowTitle().toStdString().c_str());
    for (int i = 0; i < form.BindingCount(); ++i) {
        const bool ended = ShowViewerPageAndWait(form, i, limit);
        const ViewerBinding* binding = ViewerPageBinding(form, i);
        if (!ended || !binding || binding->failed) ok = false;
        std::fputs(DumpViewerPage(form, i).c_str(), stdout);
        if (!ended) std::printf("unfinished\t%d\n", i);
    }
    std::fflush(stdout);
    return ok ? 0 : kReadError;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name under which the program was started, not the file a link
    // leads to: it decides which viewer this is.
    const std::string executable = ViewerExecutableName(argc > 0 ? argv[0] : "");
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

    // The module hands its session's port, version and SNMPv3 settings over
    // in the environment; the command line's switches win over them.
    const ViewerArguments parsed = ParseViewerArguments(args, executable, ViewerEnvironmentFromProcess());
    if (!parsed.Ok()) {
        ShowMessage(nullptr, QString::fromStdString(parsed.error), QString(), VnMessageButtons::Ok,
                    QMessageBox::Critical);
        return kUsageError;
    }

    int exitCode = 0;
    try {
        InitSnmpSession(std::string());
        GlobalSessionSettings() = parsed.settings;
        TConfigForm form;
        BuildViewerForm(form, *parsed.group, parsed.settings, parsed.texts.address);
        // The row the module asks to show (a port's interface).
        const QString row = qEnvironmentVariable(kViewerRowVariable);
        if (automated::ViewerPrint()) {
            form.show();
            exitCode = PrintPages(form);
            const QString grabFile = QString::fromStdString(automated::ViewerGrabFile());
            if (!grabFile.isEmpty() || !row.isEmpty()) {
                // Back on the first tab, whose page is read again: the
                // picture and the selection show it once that read has ended.
                if (form.TabControl() && form.TabControl()->currentIndex() != 0 &&
                    !ShowViewerPageAndWait(form, 0, automated::ViewerPageWaitMs()))
                    exitCode = kReadError;
            }
            if (!row.isEmpty()) {
                const bool selected = SelectRowByKey(form, 0, row);
                std::printf("selected\t%s\t%s\n", row.toStdString().c_str(), selected ? "yes" : "no");
                std::fflush(stdout);
            }
            if (!grabFile.isEmpty()) {
                QCoreApplication::processEvents();
                ReleasePaintHolds(&form);  // rows still streaming in are drawn as they stand
                if (!form.grab().save(grabFile)) exitCode = kReadError;
            }
            form.close();
        } else {
            if (!row.isEmpty()) SelectRowWhenRead(form, 0, row);
            if (const int soakSeconds = soak::RequestedSeconds()) soak::Start(soakSeconds, true);
            form.exec();
        }
    } catch (const VnException& error) {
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
