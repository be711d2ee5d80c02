#pragma once
// The automated modes that environment variables switch on, read here and
// nowhere else. They serve scripted runs (tests, the soak script, the
// viewer's page grabs); an ordinary start sets none of them. None of them
// confirms anything: a self-closing message box answers a question No or
// Cancel, so no mode ever says Yes to a write, a device command or the exit.
//
// Each call reads the environment as it is then, so a test may switch a
// mode on and off while it runs.
//
//   VRQ6402_AUTOCLOSE_MESSAGES=1   message boxes close by themselves
//   VRQ6402_SOAK_SECONDS=<n>       the main window's soak run, n seconds
//   VRQ6402_PRINT_TITLE=1          the main window prints its caption, ends
//   VRQ6402_VIEWER_PRINT=1         a viewer reads and prints its pages, ends
//   VRQ6402_VIEWER_GRAB=<file.png> ... and saves its first page as a picture
//   VRQ6402_VIEWER_TIMEOUT_MS=<n>  ... waiting at most n ms for each page

#include <string>

namespace automated {

// Message boxes close by themselves (VnMessageBox).
bool AutoCloseMessages();
// The soak run's length in seconds; 0 when none was asked for.
int SoakSeconds();
// The main window prints its caption and EMS mode, then ends.
bool PrintTitle();
// A viewer reads every page, prints it and ends.
bool ViewerPrint();
// Where a printing viewer saves its first page; empty for nowhere.
std::string ViewerGrabFile();
// How long a printing viewer waits for each page's read.
int ViewerPageWaitMs();

}  // namespace automated
