/*
 * Turns the agent program's command-line words into a SimOptions value and supplies its usage
 * text. ParseSimOptions reads the arguments once, left to right, splitting "--name=value" words,
 * and accepts the two flags and a fixed list of options that take a value, either inline or from
 * the next argument. Each value passes through one of the helpers Integer, Ratio or NonEmpty, and
 * every refusal throws VnException with SimError::BadOption. Rules that tie options together are
 * checked once the loop has finished.
 */
#include "SimOptions.h"

#include "SimModel.h"
#include "SimStandard.h"

#include <charconv>
#include <cstdlib>

namespace vrqsim {

namespace {

// Every refusal in this file comes through here, so each option error carries SimError::BadOption
// and a message that names the option.
[[noreturn]] void Bad(const std::string& message)
{
    throw VnException(message, SimError::BadOption);
}

// The whole text must be a base-10 integer in [min, max]: from_chars refuses leading blanks and a
// plus sign, and the end check refuses trailing text. So for --port "1610" gives 1610, while
// "1610x" and "70000" (above 65535) are refused, as is a number too large for long long.
long long Integer(const std::string& name, const std::string& text, long long min, long long max)
{
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        Bad(name + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not \"" +
            text + "\"");
    return v;
}

// strtod skips leading blanks and takes forms such as "5e-1", but the end check refuses trailing
// text. The negated range test also refuses NaN, since every comparison with NaN is false. So
// "0.25" is accepted and "1.5" is refused.
double Ratio(const std::string& name, const std::string& text)
{
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(v >= 0.0 && v <= 1.0))
        Bad(name + " needs a ratio from 0 to 1, not \"" + text + "\"");
    return v;
}

// Only emptiness is checked; any other text is taken as given.
std::string NonEmpty(const std::string& name, const std::string& text)
{
    if (text.empty()) Bad(name + " needs a value");
    return text;
}

}  // namespace

SimOptions ParseSimOptions(const std::vector<std::string>& args)
{
    SimOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Only words starting with "--" are split, at the first '=', so "--seed=a=b" gives the
        // name "--seed" and the value "a=b". "-h=x" is not split and is refused as unknown.
        if (name.rfind("--", 0) == 0) {
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        // A flag refuses an inline value rather than ignoring it.
        if (name == "--help" || name == "-h") {
            if (inlineValue) Bad("--help takes no value");
            o.help = true;
            continue;
        }
        if (name == "--still") {
            if (inlineValue) Bad("--still takes no value");
            o.still = true;
            continue;
        }
        // A name that is not on this list is refused. That includes every short form except -h.
        static const char* const valued[] = {"--port",        "--address",     "--state",     "--seed",
                                             "--dir",         "--loss",        "--delay",     "--restart-seconds",
                                             "--rocommunity", "--rwcommunity", "--engine-id", "--set-log",
                                             "--fdb",         "--versions"};
        bool known = false;
        for (const char* v : valued) known = known || name == v;
        if (!known) Bad("unknown option \"" + args[i] + "\"");
        // The next argument is taken as the value whatever it looks like, so "--dir --port" sets
        // dir to "--port".
        if (!inlineValue) {
            if (i + 1 >= args.size()) Bad(name + " needs a value");
            value = args[++i];
        }
        // A repeated option overwrites the earlier value, so the last occurrence wins.
        if (name == "--port")
            o.port = static_cast<uint16_t>(Integer(name, value, 1, 65535));
        else if (name == "--address")
            o.address = NonEmpty(name, value);
        else if (name == "--state")
            o.stateFile = NonEmpty(name, value);
        else if (name == "--seed")
            o.seedFile = NonEmpty(name, value);
        else if (name == "--dir")
            o.dir = NonEmpty(name, value);
        else if (name == "--loss")
            o.loss = Ratio(name, value);
        else if (name == "--delay")
            o.delayMs = static_cast<int>(Integer(name, value, 0, 60000));
        else if (name == "--restart-seconds")
            o.restartSeconds = static_cast<int>(Integer(name, value, 0, 600));
        else if (name == "--rocommunity")
            o.roCommunity = NonEmpty(name, value);
        else if (name == "--rwcommunity")
            o.rwCommunity = NonEmpty(name, value);
        else if (name == "--engine-id")
            o.engineId = NonEmpty(name, value);
        else if (name == "--set-log")
            o.setLog = NonEmpty(name, value);
        else if (name == "--fdb")
            o.fdbEntries = static_cast<int>(Integer(name, value, 0, kMaxFdbEntries));
        else if (name == "--versions") {
            // Only these four exact spellings are accepted: "1" answers v1 alone, "2c" answers v2c
            // alone, and either order of both answers both.
            if (value == "1")
                o.v1 = true, o.v2c = false;
            else if (value == "2c")
                o.v1 = false, o.v2c = true;
            else if (value == "1,2c" || value == "2c,1")
                o.v1 = o.v2c = true;
            else
                Bad("--versions needs 1, 2c or 1,2c, not \"" + value + "\"");
        }
    }
    // This runs after the loop, so a community given on the command line is also compared with the
    // other community's default.
    if (o.roCommunity == o.rwCommunity) Bad("--rocommunity and --rwcommunity must differ");
    // Defaults are checked here as well. A blank, tab, CR, LF or double quote anywhere in either
    // community or in the engine ID text refuses the options.
    for (const std::string* c : {&o.roCommunity, &o.rwCommunity, &o.engineId}) {
        if (c->find_first_of(" \t\r\n\"") != std::string::npos)
            Bad("communities and the engine ID take no blanks or quotes");
    }
    return o;
}

// Returns fixed text that ParseSimOptions never reads, so an option added to the parser must be
// described here separately.
std::string SimUsage()
{
    return "Usage: vrq6402-sim [options]\n"
           "The VRQ-6402 switch's SNMP agent, simulated: SNMPv1, v2c and v3 (USM) on UDP.\n"
           "\n"
           "  --port N             UDP port to listen on (default 161)\n"
           "  --address A          IPv4 address to listen on (default 127.0.0.1)\n"
           "  --dir DIR            private directory for the agent's own files\n"
           "                       (default: a temporary directory removed at exit)\n"
           "  --state FILE         saved configuration, written by the Save command and\n"
           "                       loaded at start and restart (default DIR/state.snmprec)\n"
           "  --seed FILE          factory configuration, used while nothing is saved\n"
           "                       (default: vrq6402.snmprec beside the program)\n"
           "  --loss RATIO         drop this share of requests unanswered, 0 to 1 (default 0)\n"
           "  --delay MS           send every reply this many milliseconds late (default 0)\n"
           "  --restart-seconds N  silence after a Restart command (default 3)\n"
           "  --rocommunity NAME   read community (default rdcomm)\n"
           "  --rwcommunity NAME   write community (default wrcomm1)\n"
           "  --engine-id TEXT     text the SNMPv3 engine ID is made from (default vrq6402-sim)\n"
           "  --set-log FILE       append every SET the agent applies to FILE: one line per\n"
           "                       request, its varbinds as OID|type|value joined by tabs\n"
           "  --fdb N              fill the bridge forwarding table (dot1dTpFdbTable) with N\n"
           "                       entries, the bridge's own address first (default 24),\n"
           "                       and the 802.1Q one (dot1qTpFdbTable, database 1) with the same\n"
           "  --versions LIST      community versions answered: 1, 2c or 1,2c (default 1,2c);\n"
           "                       requests of another version go unanswered\n"
           "  --still              no simulated traffic: port counters, CPU load and LEDs\n"
           "                       keep their start values\n"
           "  --help               show this text\n"
           "\n"
           "SNMPv3 users (pass phrases): noAuthUser (none); MD5_User (auth md5password);\n"
           "MD5_DES_User (auth md5password, priv despassword); SHA_User (auth shapassword);\n"
           "SHA_DES_User (auth shapassword, priv despassword).\n"
           "Device commands: 3 to 1.3.6.1.4.1.32473.12.1.2.6.0 saves, 3 to\n"
           "1.3.6.1.4.1.32473.12.1.2.3.0 restarts. SIGTERM or SIGINT stops the agent.\n";
}

}  // namespace vrqsim
