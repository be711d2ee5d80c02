#pragma once
// The command line a MIB viewer is started with: the module's viewer launch
// passes "/I<address>", then either "/R<read>" "/W<write>" or the eleven
// SNMPv3 switches "/t /v /d /m /n /l /a /p /A /P /c", then the group switch
// "/T<Executable>_<Group>", each value in the same argument as its switch
// and each argument whole (a value may hold blanks or further slashes).

#include "SessionEnvironment.h"
#include "SessionSettings.h"
#include "ViewerGroups.h"

#include <string>
#include <vector>

struct ViewerArguments {
    SessionSettings settings;
    SessionTexts texts;
    std::string viewerSwitch;                    // the "/T" argument as given
    const VnView::ViewerGroup* group = nullptr;  // set when parsing succeeded
    std::string error;                           // empty when parsing succeeded
    bool Ok() const { return error.empty(); }
};

// The SNMP version a viewer uses when its command line names none (the
// community form): SNMPv2c, so that Counter64 columns can be read.
inline constexpr VnSnmpVersion kViewerDefaultVersion = VnSnmpVersion::V2c;

// Parses the arguments (without the program name). `executable` is the name
// the viewer was started under (without directory): when it is one of the
// seven viewer names, the "/T" switch must belong to it; under any other name
// every group is accepted. An argument begins with one of the switches and
// the value is the rest of it; an argument that does not begin with "/"
// continues the value before it (the module's launch splits its command line
// at blanks), joined by one blank. Empty arguments are ignored. On failure
// `error` holds a message for the user.
//
// `environment` holds the values of the session variables set in the
// viewer's environment (SessionEnvironment.h; a module-started viewer gets
// its session's port, version, time-out and SNMPv3 settings there). They are
// applied first, as if given by their switches, so that a switch on the
// command line wins; a value that its switch would refuse is refused the same
// way, naming the variable.
ViewerArguments ParseViewerArguments(const std::vector<std::string>& args, const std::string& executable,
                                     const SessionEnvironmentValues& environment = {});

// The session variables present in this process's environment.
SessionEnvironmentValues ViewerEnvironmentFromProcess();

// The program name without directory.
std::string ViewerExecutableName(const std::string& argv0);
