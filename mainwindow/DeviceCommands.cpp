/*
 * Runs the two device commands, turns their outcome into status text and a restart decision, asks
 * about switching SNMP version, and starts the external table viewer. A device command goes
 * TextsOf, then a confirmation box, then one SET through VnSNMPRequest; a thrown VnException
 * becomes the DeviceCommandResult that DeviceCommandStatusText and RestartsTheSwitch read. The
 * viewer goes ViewerCommandLineText, then BuildViewerCommand, then FindViewerProgram, and
 * LaunchViewer starts it with the environment from ViewerProcessEnvironment.
 */
#include "DeviceCommands.h"

#include "SessionEnvironment.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

QString Q(const std::string& text)
{
    // fromStdString reads the bytes as UTF-8, so error texts and session values keep non-ASCII
    // characters.
    return QString::fromStdString(text);
}

}  // namespace

namespace {
// What both commands write: "set" (save) and "warm-start" (reboot).
constexpr char kCommandValue[] = "3";
}  // namespace

DeviceCommandTexts TextsOf(DeviceCommand command)
{
    switch (command) {
    case DeviceCommand::SaveChanges:
        return {"Are you sure?\nIt will spend a lot time !\nPlease wait !", "Device Save Changes",
                "1.3.6.1.4.1.32473.12.1.2.6"};
    // Reboot leaves the switch so that it and any value outside the enum share the reboot texts
    // below.
    case DeviceCommand::Reboot: break;
    }
    return {"Are you sure?", "Device Reboot", "1.3.6.1.4.1.32473.12.1.2.3"};
}

DeviceCommandResult RunDeviceCommand(QWidget* parent, DeviceCommand command)
{
    const DeviceCommandTexts texts = TextsOf(command);
    const VnMessageAnswer answer =
        ShowMessage(parent, QString::fromLatin1(texts.question), QString::fromLatin1(texts.caption),
                    VnMessageButtons::OkCancel, QMessageBox::Information);
    // Any answer but Ok returns the default result, whose outcome is Cancelled and whose reason is
    // empty, before anything is sent.
    if (answer != VnMessageAnswer::Ok) return {};

    // A scalar group of the one control variable.
    const VnSNMPVarDef defs[] = {
        VnSNMPVarDef{texts.oid, texts.caption, VnType::Integer, VnFlag::ReadWrite, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr},
        VnSNMPVarDef{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    // SetValues reports every failure by throwing, so reaching the end of the try block means the
    // switch accepted the SET.
    try {
        VnSNMPRequest request;
        request.varList.Assign(VnSNMPVarList(defs, VnKind::SVT_SV, 0));
        request.timeout = 500;
        // The value is written on the list the request now holds, after Assign, so it is what
        // SetValues sends.
        request.varList.Entry(0).value = std::string(kCommandValue);
        request.SetValues(false);
    } catch (const VnException& error) {
        ShowMessage(parent, Q(error.Message()));
        // An error status is the switch's answer; anything else (a
        // time-out, a request that could not be sent) is none.
        const bool answered = error.Code() <= -101 && error.Code() >= -118;
        // For example, a code of -105 falls inside the range and gives Refused, while -1 gives
        // NoAnswer; both keep the error's text as the reason.
        return {answered ? DeviceCommandOutcome::Refused : DeviceCommandOutcome::NoAnswer, error.Message()};
    }
    return {DeviceCommandOutcome::Taken, {}};
}

QString DeviceCommandStatusText(DeviceCommand command, const DeviceCommandResult& result)
{
    const QString what = command == DeviceCommand::Reboot ? QStringLiteral("Reboot") : QStringLiteral("Save Changes");
    switch (result.outcome) {
    case DeviceCommandOutcome::Cancelled: return {};
    case DeviceCommandOutcome::Taken:
        return command == DeviceCommand::Reboot ? what + QStringLiteral(": taken; the switch is restarting.")
                                                : what + QStringLiteral(": taken; the configuration is saved.");
    case DeviceCommandOutcome::Refused: return what + QStringLiteral(": refused by the switch: ") + Q(result.reason);
    case DeviceCommandOutcome::NoAnswer:
        return what + QStringLiteral(": no answer from the switch (") + Q(result.reason) +
               (command == DeviceCommand::Reboot ? QStringLiteral("); it may be restarting.") : QStringLiteral(")."));
    }
    // Only reached with a value outside the enum; it then gives an empty text, as Cancelled does.
    return {};
}

bool RestartsTheSwitch(DeviceCommand command, const DeviceCommandResult& result)
{
    // An unanswered reboot still counts, because the switch may restart before it sends its
    // answer.
    return command == DeviceCommand::Reboot &&
           (result.outcome == DeviceCommandOutcome::Taken || result.outcome == DeviceCommandOutcome::NoAnswer);
}

bool AskToSwitchVersion(QWidget* parent, bool versionModified)
{
    // Without a version change no box is shown and the window stays open.
    if (!versionModified) return false;
    return ShowMessage(parent, QString::fromLatin1(kVersionChangedText), QString(), VnMessageButtons::YesNo,
                       QMessageBox::Question) == VnMessageAnswer::Yes;
}

QString ViewerCommandLineText(const std::string& viewerSwitch, const std::string& extra, const SessionTexts& t)
{
    // "/T" + program + "_" + table.
    const std::string afterT = viewerSwitch.size() > 2 ? viewerSwitch.substr(2) : std::string();
    // For a switch such as "/TPortView_ifTable" this gives the program "PortView". A switch of two
    // characters or fewer leaves afterT empty, and a remainder with no "_" is used whole, since
    // find returns npos.
    QString line = Q(afterT.substr(0, afterT.find('_'))) + " /I" + Q(t.address);
    if (t.version == "3") {
        line += " /t" + Q(t.port) + " /v" + Q(t.version) + " /d" + Q(t.contextEngineID) + " /m" + Q(t.securityModel) +
                " /n" + Q(t.securityName) + " /l" + Q(t.securityLevel) + " /a" + Q(t.authProtocol) + " /p" +
                Q(t.privProtocol) + " /A" + Q(t.authPassword) + " /P" + Q(t.privPassword) + " /c" + Q(t.contextName);
    } else {
        line += " /R" + Q(t.readCommunity) + " /W" + Q(t.writeCommunity);
    }
    return line + ' ' + Q(viewerSwitch) + ' ' + Q(extra);
}

ViewerCommand BuildViewerCommand(const std::string& viewerSwitch, const std::string& extra, const SessionTexts& texts)
{
    // The command line is split at runs of blanks, as the viewer's command
    // line always has been: a value with blanks reaches it in pieces. No
    // shell sees it, so no value can run a command.
    QStringList words = ViewerCommandLineText(viewerSwitch, extra, texts).split(' ', Qt::SkipEmptyParts);
    ViewerCommand command;
    // An empty line would leave no program, so the command stays empty and FindViewerProgram then
    // rejects it.
    if (words.isEmpty()) return command;
    command.program = words.takeFirst();
    command.arguments = words;
    return command;
}

QString FindViewerProgram(const QString& program, const QString& moduleDirectory)
{
    // A name with a "/" or one that is "." or ".." could point outside the directories searched
    // below, so it is refused outright.
    if (program.isEmpty() || program.contains('/') || program == "." || program == "..") return QString();
    auto executableIn = [&program](const QString& directory) {
        const QFileInfo info(QDir(directory).filePath(program));
        // A directory or a file without the execute bit does not count as found, and the search
        // moves on to the next place.
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    };
    if (const QString beside = executableIn(moduleDirectory); !beside.isEmpty()) return beside;
    // The search path, without its relative entries (an empty entry or "."
    // would mean the current directory, where anyone may have put a file of
    // that name).
    const QStringList path = qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts);
    for (const QString& directory : path) {
        // A relative entry would resolve against the current directory, so it is skipped.
        if (!QDir::isAbsolutePath(directory)) continue;
        if (const QString found = executableIn(directory); !found.isEmpty()) return found;
    }
    return QString();
}

QProcessEnvironment ViewerProcessEnvironment(const SessionSettings& session)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values this process inherited would otherwise pass on where the session
    // has none (the SNMPv3 settings of a v2c session).
    for (const SessionEnvironmentVariable& v : kSessionEnvironment) environment.remove(QString::fromLatin1(v.name));
    // The session's own values go in after the removal, so only those it sets reach the viewer.
    for (const auto& [name, value] : SessionEnvironment(session)) environment.insert(Q(name), Q(value));
    return environment;
}

bool LaunchViewer(const std::string& viewerSwitch, const SessionTexts& texts, const SessionSettings& session,
                  const QString& moduleDirectory, const ProgramStarter& starter,
                  const std::vector<std::pair<std::string, std::string>>& extra)
{
    const ViewerCommand command = BuildViewerCommand(viewerSwitch, std::string(), texts);
    const QString path = FindViewerProgram(command.program, moduleDirectory);
    if (path.isEmpty()) return false;
    QProcessEnvironment environment = ViewerProcessEnvironment(session);
    // An inherited row variable is removed so that only a row passed in `extra` selects one.
    environment.remove(QString::fromLatin1(kViewerRowVariable));
    for (const auto& [name, value] : extra) environment.insert(Q(name), Q(value));
    // When a starter has been set, it takes the start in place of QProcess and its result is
    // returned.
    if (starter) return starter(path, command.arguments, environment);
    QProcess process;
    process.setProgram(path);
    process.setArguments(command.arguments);
    process.setProcessEnvironment(environment);
    // startDetached leaves the viewer running on its own and returns false when it cannot start.
    return process.startDetached();
}
