// Parsing of the viewer's command line.

#include "ViewerCommandLine.h"

#include "StartupConfig.h"
#include "VnException.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Exact, case-sensitive match against kViewerExecutables, so any name not spelled exactly as
// listed counts as not a viewer name.
bool IsViewerExecutable(const std::string& name)
{
    return std::find(std::begin(VnView::kViewerExecutables), std::end(VnView::kViewerExecutables), name) !=
           std::end(VnView::kViewerExecutables);
}

// "/l", "/a" and "/p" take an empty value as 0, as the module does.
int32_t IntOrZero(const std::string& value)
{
    return value.empty() ? 0 : StrToIntOrRaise(value);
}

// Applies one switch; returns false for a letter that is no switch.
bool ApplySwitch(char letter, const std::string& value, ViewerArguments& a, bool& versionGiven)
{
    SessionSettings& s = a.settings;
    SessionTexts& t = a.texts;
    switch (letter) {
    case 'I':
        s.device.address = value;
        t.address = value;
        return true;
    case 't': {
        const int32_t port = StrToIntOrRaise(value);
        // The range check comes before the narrowing cast: without it 70000 would wrap to 4464 as
        // a uint16_t.
        if (port < 1 || port > 65535) throw VnException("'" + value + "' is not a valid port", kConversionErrorCode);
        s.device.port = static_cast<uint16_t>(port);
        t.port = value;
        return true;
    }
    case 'v': {
        const int32_t version = StrToIntOrRaise(value);
        // Only 0, 1 and 3 pass; anything else, 2 included, is refused before VersionFromNumber
        // sees it.
        if (version != 0 && version != 1 && version != 3)
            throw VnException("'" + value + "' is not an SNMP version (0, 1 or 3)", kConversionErrorCode);
        s.security.version = VersionFromNumber(version);
        t.version = value;
        versionGiven = true;
        return true;
    }
    case 'd':
        s.scope.contextEngineID = value;
        t.contextEngineID = value;
        return true;
    case 'c':
        s.scope.contextName = value;
        t.contextName = value;
        return true;
    case 'R':
        s.security.readCommunity = value;
        t.readCommunity = value;
        return true;
    case 'W':
        s.security.writeCommunity = value;
        t.writeCommunity = value;
        return true;
    case 'm':
        s.security.securityModel = StrToIntOrRaise(value);
        t.securityModel = value;
        return true;
    case 'n':
        s.security.securityName = value;
        t.securityName = value;
        return true;
    case 'l':
        s.security.securityLevel = IntOrZero(value);
        t.securityLevel = value;
        return true;
    case 'a':
        s.security.authProtocol = IntOrZero(value);
        t.authProtocol = value;
        return true;
    case 'p':
        s.security.privProtocol = IntOrZero(value);
        t.privProtocol = value;
        return true;
    case 'A':
        s.security.authPassword = value;
        t.authPassword = value;
        return true;
    case 'P':
        s.security.privPassword = value;
        t.privPassword = value;
        return true;
    default: return false;
    }
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

}  // namespace

// Cuts after whichever separator comes last: "dir\sub/IFMib" gives "IFMib". A name with neither is
// returned whole, and a trailing separator gives an empty name.
std::string ViewerExecutableName(const std::string& argv0)
{
    const size_t slash = argv0.find_last_of("/\\");
    return slash == std::string::npos ? argv0 : argv0.substr(slash + 1);
}

SessionEnvironmentValues ViewerEnvironmentFromProcess()
{
    SessionEnvironmentValues values;
    // Only variables listed in kSessionEnvironment are read, in that list's order. An unset one is
    // skipped; a set but empty one is kept with an empty value.
    for (const SessionEnvironmentVariable& v : kSessionEnvironment)
        if (const char* value = std::getenv(v.name)) values.emplace_back(v.name, value);
    return values;
}

ViewerArguments ParseViewerArguments(const std::vector<std::string>& args, const std::string& executable,
                                     const SessionEnvironmentValues& environment)
{
    ViewerArguments a;
    // Set before the environment and the switches are applied, so either may replace it.
    a.settings.security.version = kViewerDefaultVersion;
    bool versionGiven = false;
    bool addressGiven = false;
    bool switchGiven = false;
    // Every failure returns a copy of the partly filled arguments with the message set and no
    // group, so Ok() is false.
    const auto fail = [&a](const std::string& message) {
        a.error = message;
        a.group = nullptr;
        return a;
    };

    // The session the module started the viewer with: the defaults that the
    // command line's own switches then override.
    for (const auto& variable : environment) {
        // Named apart rather than bound: clang before 16 cannot capture a
        // structured binding in the lambda below.
        const std::string& name = variable.first;
        const std::string& value = variable.second;
        // Entries whose name is not a known session variable are skipped without an error.
        const auto known = std::find_if(std::begin(kSessionEnvironment), std::end(kSessionEnvironment),
                                        [&name](const SessionEnvironmentVariable& v) { return name == v.name; });
        if (known == std::end(kSessionEnvironment)) continue;
        try {
            // A variable with a switch letter goes through that switch's checks. One without a
            // letter is taken as the time-out, which must be at least 1.
            if (known->viewerSwitch) {
                ApplySwitch(known->viewerSwitch, value, a, versionGiven);
            } else {
                const int32_t timeout = StrToIntOrRaise(value);
                if (timeout < 1) throw VnException("'" + value + "' is not a time-out", kConversionErrorCode);
                a.settings.timeout = timeout;
            }
        } catch (const VnException& e) {
            // The first bad variable ends parsing before any command-line argument is looked at.
            return fail("Environment variable " + name + ": " + e.Message() + ".");
        }
    }

    // The module splits its command line at blanks, so a value with blanks
    // (a pass phrase, a community) arrives in pieces: a piece that starts
    // with no "/" continues the switch before it, joined by one blank.
    std::vector<std::string> joined;
    for (const std::string& arg : args) {
        if (arg.empty()) continue;
        // A piece is joined only when an argument came before it and that argument is not a "/T"
        // switch. For example, "/Amy" "pass" becomes "/Amy pass", while a piece after
        // "/TMIB_IFTable" or at the very start stays alone and is refused below.
        if (arg[0] != '/' && !joined.empty() && joined.back().size() >= 2 && joined.back()[1] != 'T')
            joined.back() += " " + arg;
        else
            joined.push_back(arg);
    }

    for (const std::string& arg : joined) {
        // Anything shorter than two characters or not starting with "/" is refused, so "/" alone
        // fails here.
        if (arg.size() < 2 || arg[0] != '/') return fail("Unknown argument " + Quoted(arg) + ".");
        const char letter = arg[1];
        const std::string value = arg.substr(2);
        // The group switch is kept whole and resolved only after all arguments are read, so it may
        // stand anywhere on the line.
        if (letter == 'T') {
            if (switchGiven)
                return fail("More than one group switch: " + Quoted(a.viewerSwitch) + " and " + Quoted(arg) + ".");
            switchGiven = true;
            a.viewerSwitch = arg;
            continue;
        }
        try {
            if (!ApplySwitch(letter, value, a, versionGiven)) return fail("Unknown switch " + Quoted(arg) + ".");
        } catch (const VnException& e) {
            // Only the two-character switch is quoted, not its value, so a refused password or
            // community does not appear in the message.
            return fail("Switch " + Quoted(arg.substr(0, 2)) + ": " + e.Message() + ".");
        }
        // Set only here, after the switch was accepted. An address from the environment alone does
        // not count, and "/I" with an empty value is refused below.
        if (letter == 'I') addressGiven = true;
    }

    if (!addressGiven || a.settings.device.address.empty()) return fail("No device address given (/I<address>).");
    if (!switchGiven)
        return fail("No group given: the viewer needs a switch /T<Viewer>_<Group>, for example /TMIB_IFTable.");
    const VnView::ViewerGroup* group = VnView::FindViewerGroup(a.viewerSwitch);
    if (!group) return fail("Unknown group switch " + Quoted(a.viewerSwitch) + ".");
    const std::string owner = VnView::ExecutableOfSwitch(a.viewerSwitch);
    // Under a name that is not a viewer name the ownership check is skipped and any known group is
    // accepted.
    if (IsViewerExecutable(executable) && owner != executable)
        return fail("The group switch " + Quoted(a.viewerSwitch) + " belongs to the viewer " + Quoted(owner) +
                    ", not to " + Quoted(executable) + ".");
    if (!versionGiven) a.texts.version.clear();
    a.group = group;
    return a;
}
