#include "Startup.h"

#include "SessionSettings.h"
#include "SnmpSession.h"
#include "StartupConfig.h"
#include "VnCatalogue.h"
#include "VnMessageBox.h"

MainFormSession StartSession(const MainFormStart& start)
{
    // The session, the boot counter in the working directory, the default
    // session settings and the event pump. Its errors come with the built-in
    // message texts: the catalogues are loaded after it.
    InitSnmpSession(std::string());

    MainFormSession session;
    session.emsMode = IsEmsMode(start.exePath);
    session.exeDirectory = ExecutableDirectory(start.exePath);
    LoadCatalogues(session.exeDirectory);

    if (start.args.empty()) {
        ShowMessage(nullptr, QStringLiteral("No parameter input"));
        session.terminationRequested = true;
        return session;
    }

    const SessionStartup configured = ConfigureSession(start.args, session.emsMode, session.exeDirectory,
                                                       GlobalSessionSettings(), session.texts, start.storeFile);
    session.addressInCaption = configured.cfgPathKnown;
    return session;
}

std::unique_ptr<TMainForm> StartMainForm(const MainFormStart& start, QWidget* parent)
{
    return std::make_unique<TMainForm>(StartSession(start), parent);
}
