#pragma once
// The session handed to a MIB viewer through its environment. The viewer's
// command line is fixed and carries no port, no version and, in its community
// form, no SNMPv3 settings; the module puts what its session uses into the
// started viewer's environment, and the viewer takes those values as the
// defaults its own command-line switches override.
//
// Each variable stands for one of the viewer's switches (the same letter, the
// same text of the value), except the time-out, which has no switch.

#include "SessionSettings.h"

#include <string>
#include <utility>
#include <vector>

struct SessionEnvironmentVariable {
    const char* name;
    char viewerSwitch;  // the viewer's switch letter, 0 for the time-out
};

// Every variable, in the order a command line gives its switches.
inline constexpr SessionEnvironmentVariable kSessionEnvironment[] = {
    {"VRQ6402_SNMP_PORT", 't'},           {"VRQ6402_SNMP_VERSION", 'v'},       {"VRQ6402_SNMP_CONTEXT_ENGINE_ID", 'd'},
    {"VRQ6402_SNMP_SECURITY_MODEL", 'm'}, {"VRQ6402_SNMP_SECURITY_NAME", 'n'}, {"VRQ6402_SNMP_SECURITY_LEVEL", 'l'},
    {"VRQ6402_SNMP_AUTH_PROTOCOL", 'a'},  {"VRQ6402_SNMP_PRIV_PROTOCOL", 'p'}, {"VRQ6402_SNMP_AUTH_PASSWORD", 'A'},
    {"VRQ6402_SNMP_PRIV_PASSWORD", 'P'},  {"VRQ6402_SNMP_CONTEXT_NAME", 'c'},  {"VRQ6402_SNMP_TIMEOUT", 0},
};

// Not of the session: asks our viewer to select, on its first page, the row
// whose first cell is the value (the front panel's port statistics: the
// port's interface).
inline constexpr char kViewerRowVariable[] = "VRQ6402_VIEWER_ROW";

using SessionEnvironmentValues = std::vector<std::pair<std::string, std::string>>;

// What a viewer started for this session gets: the port, the version and the
// time-out (hundredths of a second) always; the SNMPv3 scope and credentials
// only for an SNMPv3 session. Values are texts in the session's numbering.
SessionEnvironmentValues SessionEnvironment(const SessionSettings& session);
