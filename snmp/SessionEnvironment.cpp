// The session as environment values for a started MIB viewer.

#include "SessionEnvironment.h"

#include <string_view>

namespace {

// Finds the variable for a viewer switch letter by scanning kSessionEnvironment; the time-out's 0
// finds its own entry, and a letter with no entry gives an empty name.
const char* NameOf(char viewerSwitch)
{
    for (const SessionEnvironmentVariable& v : kSessionEnvironment)
        if (v.viewerSwitch == viewerSwitch) return v.name;
    return "";
}

}  // namespace

SessionEnvironmentValues SessionEnvironment(const SessionSettings& session)
{
    const VnSNMPSecurity& s = session.security;
    SessionEnvironmentValues values;
    const auto add = [&values](char viewerSwitch, std::string value) {
        values.emplace_back(NameOf(viewerSwitch), std::move(value));
    };
    add('t', std::to_string(session.device.port));
    add('v', std::to_string(VersionNumber(s.version)));
    // Scope and credentials go out only for SNMPv3; other versions get just the port, the version
    // and the time-out.
    if (s.version == VnSnmpVersion::V3) {
        add('d', session.scope.contextEngineID);
        add('m', std::to_string(s.securityModel));
        add('n', s.securityName);
        add('l', std::to_string(s.securityLevel));
        add('a', std::to_string(s.authProtocol));
        add('p', std::to_string(s.privProtocol));
        add('A', s.authPassword);
        add('P', s.privPassword);
        add('c', session.scope.contextName);
    }
    // Switch 0 names the time-out variable, which comes last here as it does in the table.
    add(0, std::to_string(session.timeout));
    return values;
}
