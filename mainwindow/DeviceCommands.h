#pragma once
// What the main window does without opening a configuration window: the two
// device commands (write one control variable after a confirmation), the
// prompt after the connection settings changed the SNMP version, and the
// start of an external MIB table viewer with a command line built from the
// session.

#include "SessionSettings.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// ---- device commands ----

enum class DeviceCommand { SaveChanges, Reboot };

struct DeviceCommandTexts {
    const char* question;
    const char* caption;
    const char* oid;  // the control variable (a scalar; ".0" is its instance)
};
DeviceCommandTexts TextsOf(DeviceCommand command);

// How a device command ended.
enum class DeviceCommandOutcome {
    Cancelled,  // the question was answered Cancel: nothing sent
    Taken,      // the switch answered the SET without an error
    Refused,    // the switch answered with an error (the reason)
    NoAnswer,   // the SET went unanswered, or could not be sent (the reason)
};
struct DeviceCommandResult {
    DeviceCommandOutcome outcome = DeviceCommandOutcome::Cancelled;
    std::string reason;  // the error's text for Refused and NoAnswer
};

// Asks, then sends one blocking SET of the value 3 (five-second time-out).
// The SET's error is shown in a message box. Returns how it ended.
DeviceCommandResult RunDeviceCommand(QWidget* parent, DeviceCommand command);

// The main window's status text for a command's outcome; empty after Cancel.
// A reboot left unanswered may well have been taken (the switch restarts at
// once), and the text says so.
QString DeviceCommandStatusText(DeviceCommand command, const DeviceCommandResult& result);
// Whether the switch is to be taken as restarting after the command.
bool RestartsTheSwitch(DeviceCommand command, const DeviceCommandResult& result);

// ---- the prompt after the connection settings ----

inline constexpr char kVersionChangedText[] =
    "SNMP Version has been modified!\r\nIf you want to run the module in new version,please rerun it again.\r\n\n"
    "Switch to new version?";

// When the version was modified, asks whether to switch; true when the user
// wants the main window closed (which still asks for the exit itself).
bool AskToSwitchVersion(QWidget* parent, bool versionModified);

// ---- the MIB table viewer ----

// The viewer's command line as one text: the program (the name between "/T"
// and the first "_" of the switch), " /I" + address, then either the eleven
// SNMPv3 switches (when the session's version text is exactly "3") or " /R"
// and " /W" with the communities, then " " + the switch and " " + the extra
// argument, so that it ends with a blank when the extra is empty. Values are
// inserted as they are.
QString ViewerCommandLineText(const std::string& viewerSwitch, const std::string& extra, const SessionTexts& texts);

// That line split at runs of blanks into the program and its arguments (a
// trailing blank adds none; a value with blanks arrives in pieces). Started
// without a shell, nothing in a value is ever interpreted.
struct ViewerCommand {
    QString program;
    QStringList arguments;
};
ViewerCommand BuildViewerCommand(const std::string& viewerSwitch, const std::string& extra, const SessionTexts& texts);

// The viewer's executable: beside the module first, then the absolute
// directories of the search path, never the current directory. Empty when
// none is found.
QString FindViewerProgram(const QString& program, const QString& moduleDirectory);

// The environment a viewer is started with: this process's environment, its
// session variables (SessionEnvironment.h) replaced by those of `session`, so
// that the viewer reaches the device on the session's port, with its SNMP
// version, time-out and SNMPv3 settings, which the fixed command line does
// not carry (the viewer's own switches still win).
QProcessEnvironment ViewerProcessEnvironment(const SessionSettings& session);

// Starts the viewer detached, through no shell, with the command line built
// from `texts` and the environment built from `session`. A viewer that cannot
// be found or started is ignored, as the module has nothing to show for it.
// Returns whether a process was started.
using ProgramStarter =
    std::function<bool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)>;
// `extra` adds variables of its own (the row the viewer selects, see
// kViewerRowVariable).
bool LaunchViewer(const std::string& viewerSwitch, const SessionTexts& texts, const SessionSettings& session,
                  const QString& moduleDirectory, const ProgramStarter& starter = {},
                  const std::vector<std::pair<std::string, std::string>>& extra = {});
