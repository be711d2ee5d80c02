/*
 * Sets up the session for the main window: the executable's directory and EmsMode come from its
 * path, then the command line configures the session and fills the session texts. StartMainForm
 * passes the result to TMainForm.
 */
#include "Startup.h"

#include "SessionSettings.h"
#include "SnmpSession.h"
#include "StartupConfig.h"
#include "VnCatalogue.h"
#include "VnMessageBox.h"

MainFormSession StartSession(const MainFormStart& start)
{
    MainFormSession session;
    session.exeDirectory = BeginSession(start.exePath);
    session.emsMode = IsEmsMode(start.exePath);

    if (start.args.empty()) {
        ShowMessage(nullptr, QStringLiteral("No parameter input"));
        session.terminationRequested = true;
        return session;
    }

    const SessionStartup configured = ConfigureSession(start.args, session.emsMode, session.exeDirectory,
                                                       GlobalSessionSettings(), session.texts, start.storeFile);
    // The caption carries the address only when configuration reported its path as known.
    session.addressInCaption = configured.cfgPathKnown;
    return session;
}

std::unique_ptr<TMainForm> StartMainForm(const MainFormStart& start, QWidget* parent)
{
    return std::make_unique<TMainForm>(StartSession(start), parent);
}
