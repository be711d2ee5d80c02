/*
 * Reads the environment variables of scripted runs afresh on each call, so a mode follows changes
 * made while the process runs.
 */
#include "AutomatedModes.h"

#include <QString>
#include <QtGlobal>

namespace automated {

namespace {

bool IsSet(const char* name)
{
    // Any non-empty text, even "0", switches a mode on.
    return !qEnvironmentVariableIsEmpty(name);
}

}  // namespace

bool AutoCloseMessages()
{
    return IsSet("VRQ6402_AUTOCLOSE_MESSAGES");
}

int SoakSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VRQ6402_SOAK_SECONDS", &ok);
    // Non-numeric, zero or negative values give 0: no soak run.
    return ok && seconds > 0 ? seconds : 0;
}

bool PrintTitle()
{
    return IsSet("VRQ6402_PRINT_TITLE");
}

bool ViewerPrint()
{
    return IsSet("VRQ6402_VIEWER_PRINT");
}

std::string ViewerGrabFile()
{
    return qEnvironmentVariable("VRQ6402_VIEWER_GRAB").toStdString();
}

int ViewerPageWaitMs()
{
    constexpr int kDefaultMs = 20000;
    // Unset or empty gives the 20-second default.
    return IsSet("VRQ6402_VIEWER_TIMEOUT_MS") ? qEnvironmentVariableIntValue("VRQ6402_VIEWER_TIMEOUT_MS") : kDefaultMs;
}

}  // namespace automated
