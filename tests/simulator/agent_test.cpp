// The simulator as a process, driven by Debian's net-snmp command-line tools
// (snmpget, snmpgetnext, snmpwalk, snmpbulkwalk, snmpset, snmptable) over
// loopback, and for the one thing the tools hide (the varbinds of an SNMPv1
// error reply) by a hand-built packet.

#include "SimDevice.h"
#include "TestProcess.h"
#include "ToolEnvironment.h"
#include "SimStandard.h"
#include "SimTables.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace vrqtest;
using vrqsim::Oid;

namespace {

const std::string kSysDescr = "1.3.6.1.2.1.1.1.0";
const std::string kSysUpTime = "1.3.6.1.2.1.1.3.0";
const std::string kSysContact = "1.3.6.1.2.1.1.4.0";
const std::string kSysName = "1.3.6.1.2.1.1.5.0";
const std::string kSysLocation = "1.3.6.1.2.1.1.6.0";
const std::string kProtocolCap = "1.3.6.1.4.1.32473.12.1.1.1.0";
const std::string kRmonState = "1.3.6.1.4.1.32473.11.64.1.2.1.2.3.0";
const std::string kStpVersion = "1.3.6.1.4.1.32473.12.15.1.2.0";
const std::string kStpMaxAge = "1.3.6.1.4.1.32473.12.15.1.3.0";
// No trailing dot here, unlike the panel tests: columns are appended with their own dot, as in
// kTrunk + ".7.5".
const std::string kTrunk = "1.3.6.1.4.1.32473.11.64.1.2.8.3.1";
const std::string kSave = "1.3.6.1.4.1.32473.12.1.2.6.0";
const std::string kReset = "1.3.6.1.4.1.32473.12.1.2.3.0";
const std::string kLeds = "1.3.6.1.4.1.32473.12.11.1.9.4.1.5.1";
const std::string kIfHCInOctets = "1.3.6.1.2.1.31.1.1.1.6";

// Registered at static initialisation, so the environment is set up before any test runs. gtest
// takes ownership of it, and every tool started afterwards inherits the emptied MIB variables and
// the temporary configuration directory.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ToolEnvironment);

// name labels the case in traces. args are the version and security options the net-snmp tools
// take.
struct Credentials {
    const char* name;
    std::vector<std::string> args;
};

const Credentials kV1Read = {"v1 rdcomm", {"-v1", "-c", "rdcomm"}};
const Credentials kV1Write = {"v1 wrcomm1", {"-v1", "-c", "wrcomm1"}};
const Credentials kV2Read = {"v2c rdcomm", {"-v2c", "-c", "rdcomm"}};
const Credentials kV2Write = {"v2c wrcomm1", {"-v2c", "-c", "wrcomm1"}};
// One user for each security level and protocol pair. Tests pick them by position: [0] noAuthUser,
// [1] MD5_User, [3] SHA_User and [4] SHA_DES_User.
const Credentials kUsers[] = {
    {"noAuthUser", {"-v3", "-u", "noAuthUser", "-l", "noAuthNoPriv"}},
    {"MD5_User", {"-v3", "-u", "MD5_User", "-l", "authNoPriv", "-a", "MD5", "-A", "md5password"}},
    {"MD5_DES_User",
     {"-v3", "-u", "MD5_DES_User", "-l", "authPriv", "-a", "MD5", "-A", "md5password", "-x", "DES", "-X",
      "despassword"}},
    {"SHA_User", {"-v3", "-u", "SHA_User", "-l", "authNoPriv", "-a", "SHA", "-A", "shapassword"}},
    {"SHA_DES_User",
     {"-v3", "-u", "SHA_DES_User", "-l", "authPriv", "-a", "SHA", "-A", "shapassword", "-x", "DES", "-X",
      "despassword"}},
};

// Builds one command line. For example, Tool("snmpget", kV2Read, t, {oid}) runs: snmpget -v2c -c
// rdcomm -t 2 -r 1 -On t oid. The default timing is a two-second time-out with one retry.
RunResult Tool(const std::string& tool, const Credentials& who, const std::string& target,
               const std::vector<std::string>& rest, const std::vector<std::string>& timing = {"-t", "2", "-r", "1"})
{
    std::vector<std::string> argv = {tool};
    argv.insert(argv.end(), who.args.begin(), who.args.end());
    argv.insert(argv.end(), timing.begin(), timing.end());
    // -On prints OIDs as numbers with a leading dot, which ValueOf and WalkOids rely on.
    argv.push_back("-On");
    argv.push_back(target);
    argv.insert(argv.end(), rest.begin(), rest.end());
    return RunProgram(argv);
}

// The value text of `oid` in numeric tool output ("STRING: \"x\"", "INTEGER: 3").
std::string ValueOf(const std::string& output, const std::string& oid)
{
    std::istringstream in(output);
    std::string line, prefix = "." + oid + " = ";
    while (std::getline(in, line)) {
        // A starts-with test. For the line `.1.3.6.1.2.1.1.5.0 = STRING: "VRQ-6402"` and sysName's
        // OID, it returns `STRING: "VRQ-6402"`. Only the first matching line counts.
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    // A text no expectation uses, so a missing variable fails visibly in the comparison.
    return "(missing)";
}

// OIDs of a walk's output, in order.
std::vector<std::string> WalkOids(const std::string& output)
{
    std::vector<std::string> oids;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find(" = ");
        bool end = line.find("= No more variables left") != std::string::npos;  // endOfMibView, printed
        // substr(1, eq - 1) drops the leading dot and stops at " = ". Lines without a dot at the
        // start or without " = " are not variables and are skipped.
        if (!line.empty() && line[0] == '.' && eq != std::string::npos && !end) oids.push_back(line.substr(1, eq - 1));
    }
    return oids;
}

// The store the agent boots with: the seed plus what the descriptor tables
// and the standard groups add to it.
vrqsim::Model SeedModel()
{
    vrqsim::Model model;
    // The same seed the agent loads, filled by the same table and standard-group functions. Its
    // Entries give the order the walk test expects.
    model.LoadFile(SeedPath());
    vrqsim::FillFromTables(model);
    vrqsim::FillStandardGroups(model, vrqsim::kDefaultFdbEntries);
    return model;
}

// The number of "Counter64: 12", "INTEGER: 3" or "Timeticks: (351) 0:00:03.51".
uint64_t Number(const std::string& valueText)
{
    size_t at = valueText.find(": ");
    // With no ": " the number is read from the start; otherwise it is read after the colon and
    // space.
    at = at == std::string::npos ? 0 : at + 2;
    if (at < valueText.size() && valueText[at] == '(') ++at;
    // stoull stops at the first non-digit. "Timeticks: (351) 0:00:03.51" becomes "351) ..." after
    // the '(' is skipped, which yields 351.
    return std::stoull(valueText.substr(at));
}

// The octets of a "Hex-STRING:" value, which the tools wrap over several lines.
std::string HexOctets(const std::string& output, const std::string& oid)
{
    size_t at = output.find("." + oid + " = Hex-STRING: ");
    if (at == std::string::npos) return {};
    // 12 is the length of "Hex-STRING: ". The octets are read as whitespace-separated tokens from
    // there.
    std::istringstream in(output.substr(output.find("Hex-STRING: ", at) + 12));
    std::string octets, hex;
    while (in >> hex && hex[0] != '.') octets.push_back(static_cast<char>(std::stoi(hex, nullptr, 16)));
    return octets;
}

// Each test gets its own temporary directory and simulator. m_sim is declared last, so it is
// destroyed before the directory it writes into.
class SimAgentTest : public ::testing::Test {
protected:
    void StartSim(std::vector<std::string> extra = {})
    {
        // The agent keeps its state file in this test's directory, where the restart tests look
        // for it.
        extra.insert(extra.end(), {"--dir", m_dir.Path()});
        // ASSERT in a helper returns only from the helper; the test is marked failed but goes on.
        ASSERT_TRUE(m_sim.Start(extra)) << m_sim.Output();
    }
    std::string Get(const std::string& oid, const Credentials& who = kV2Read)
    {
        RunResult r = Tool("snmpget", who, m_sim.Target(), {oid});
        // A failed tool run adds a failure, yet the parsed value is still returned ("(missing)" if
        // absent) for the caller's own check.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ValueOf(r.out, oid);
    }
    // Polls until the agent answers again (after a restart), at most `limit`.
    bool WaitUntilAnswering(std::chrono::seconds limit)
    {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            // Half a second per try and no retry, so the agent is polled repeatedly until it
            // answers or the limit passes.
            RunResult r = Tool("snmpget", kV2Read, m_sim.Target(), {kSysName}, {"-t", "0.5", "-r", "0"});
            if (r.exitCode == 0) return true;
        }
        return false;
    }

    TempDir m_dir;
    Simulator m_sim;
};

// ---- reads ----------------------------------------------------------------------

TEST_F(SimAgentTest, AnswersEveryVersionAndUser)
{
    StartSim();
    // All four communities, including the write ones, may read, and so may all five users.
    std::vector<Credentials> all = {kV1Read, kV1Write, kV2Read, kV2Write};
    all.insert(all.end(), std::begin(kUsers), std::end(kUsers));
    for (const Credentials& who : all) {
        SCOPED_TRACE(who.name);
        RunResult r = Tool("snmpget", who, m_sim.Target(), {kSysName, kProtocolCap, kRmonState});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ValueOf(r.out, kSysName), "STRING: \"VRQ-6402\"");
        // Three values from different subtrees, read in one request per credential.
        EXPECT_EQ(ValueOf(r.out, kProtocolCap), "INTEGER: 2");
        EXPECT_EQ(ValueOf(r.out, kRmonState), "INTEGER: 3");
    }
}

TEST_F(SimAgentTest, RefusesWrongCredentials)
{
    StartSim();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;  // in the tool's error output; empty: a time-out
    } cases[] = {
        {"unknown community", {"-v2c", "-c", "public"}, "Timeout"},
        {"unknown user", {"-v3", "-u", "nobody", "-l", "noAuthNoPriv"}, "Unknown user name"},
        {"wrong auth pass phrase",
         {"-v3", "-u", "SHA_User", "-l", "authNoPriv", "-a", "SHA", "-A", "wrongpassword"},
         "Authentication failure"},
        {"auth user without auth", {"-v3", "-u", "MD5_User", "-l", "noAuthNoPriv"}, "authorizationError"},
        {"privacy for an auth-only user",
         {"-v3", "-u", "MD5_User", "-l", "authPriv", "-a", "MD5", "-A", "md5password", "-x", "DES", "-X",
          "despassword"},
         "Unsupported security level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Short time-out, no retry: an unknown community gets no reply at all, so the tool reports
        // "Timeout".
        RunResult r =
            Tool("snmpget", Credentials{c.name, c.args}, m_sim.Target(), {kSysName}, {"-t", "0.5", "-r", "0"});
        EXPECT_NE(r.exitCode, 0);
        // The tool may print the reason on either stream, so both are searched.
        EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << r.out << r.err;
        // A refused request must not leak the value.
        EXPECT_EQ(r.out.find("VRQ-6402"), std::string::npos);
    }
}

TEST_F(SimAgentTest, VersionsLimitTheCommunitiesToOneVersion)
{
    // Each community version answers, reads and writes exactly when it is
    // listed; SNMPv3 users are not affected.
    struct Case {
        const char* versions;
        bool v1, v2c;
    } cases[] = {{"1", true, false}, {"2c", false, true}, {"1,2c", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--versions ") + c.versions);
        // A second simulator with its own --versions; m_sim is never started in this test.
        Simulator sim;
        ASSERT_TRUE(sim.Start({"--versions", c.versions})) << sim.Output();
        const std::pair<const Credentials*, bool> reads[] = {
            {&kV1Read, c.v1}, {&kV1Write, c.v1}, {&kV2Read, c.v2c}, {&kV2Write, c.v2c}, {&kUsers[3], true}};
        for (const auto& [who, answers] : reads) {
            SCOPED_TRACE(who->name);
            RunResult r = Tool("snmpget", *who, sim.Target(), {kSysName}, {"-t", "0.5", "-r", "0"});
            EXPECT_EQ(r.exitCode == 0, answers) << r.out << r.err;
            EXPECT_EQ(r.out.find("VRQ-6402") != std::string::npos, answers) << r.out;
        }
        // The writable version is chosen; with "1,2c" the SNMPv1 pair is used.
        const Credentials& writer = c.v1 ? kV1Write : kV2Write;
        const Credentials& reader = c.v1 ? kV1Read : kV2Read;
        RunResult w = Tool("snmpset", writer, sim.Target(), {kSysContact, "s", "versions"}, {"-t", "1", "-r", "0"});
        EXPECT_EQ(w.exitCode, 0) << w.err;
        RunResult refused = Tool("snmpset", reader, sim.Target(), {kSysContact, "s", "read"}, {"-t", "1", "-r", "0"});
        // The read community of the allowed version must still be refused a SET.
        EXPECT_NE(refused.exitCode, 0) << "the read community cannot write";
        RunResult r = Tool("snmpget", reader, sim.Target(), {kSysContact}, {"-t", "1", "-r", "0"});
        // Reading the value back proves the first SET landed and the refused one did not.
        EXPECT_EQ(ValueOf(r.out, kSysContact), "STRING: \"versions\"") << r.out << r.err;
        EXPECT_EQ(sim.Stop(), 0);
    }
}

TEST_F(SimAgentTest, WalksInOrderToTheEndOfTheView)
{
    StartSim();
    vrqsim::Model seed = SeedModel();
    std::vector<std::string> all, noCounter64;
    const Oid internet = {1, 3, 6, 1};
    for (const auto& [oid, value] : seed.Entries()) {
        if (!vrqsim::StartsWith(oid, internet)) continue;  // the 802.1X arc comes before the walk's start
        all.push_back(vrqsim::OidText(oid));
        // The list for the SNMPv1 walk omits Counter64 values, which SNMPv1 cannot carry.
        if (value.GetSyntax() != VnValue::Syntax::Counter64) noCounter64.push_back(all.back());
    }

    struct Case {
        const char* tool;
        Credentials who;
        const std::vector<std::string>* expected;
    } cases[] = {
        {"snmpwalk", kV2Read, &all},
        {"snmpbulkwalk", kV2Read, &all},
        {"snmpwalk", kUsers[4], &all},
        {"snmpwalk", kV1Read, &noCounter64},  // SNMPv1 never sees Counter64
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.who.name);
        RunResult r = Tool(c.tool, c.who, m_sim.Target(), {"1.3.6.1"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> walked = WalkOids(r.out);
        // RMON history samples appear as their intervals complete, some
        // during a walk this long: they are not part of the booted store.
        const std::string history = vrqsim::OidText(vrqsim::StdOid::EtherHistoryEntry) + ".";
        // Samples added while the walk runs are dropped before comparing against the booted store.
        std::erase_if(walked, [&history](const std::string& oid) { return oid.rfind(history, 0) == 0; });
        EXPECT_EQ(walked.size(), c.expected->size());
        // mismatch finds the first OID where the walk and the seed differ, so the failure names it
        // rather than only a size.
        auto [mine, theirs] = std::mismatch(walked.begin(), walked.end(), c.expected->begin(), c.expected->end());
        EXPECT_TRUE(mine == walked.end() && theirs == c.expected->end())
            << "first difference: " << (mine == walked.end() ? "(end)" : *mine) << " against "
            << (theirs == c.expected->end() ? "(end)" : *theirs);
    }

    // Past the last variable.
    const std::string last = all.back();
    RunResult v2 = Tool("snmpgetnext", kV2Read, m_sim.Target(), {last});
    // SNMPv2c marks the end with endOfMibView, which the tool prints as this text.
    EXPECT_NE(v2.out.find("No more variables left in this MIB View"), std::string::npos) << v2.out << v2.err;
    RunResult v1 = Tool("snmpgetnext", kV1Read, m_sim.Target(), {last});
    EXPECT_NE(v1.exitCode, 0);
    // SNMPv1 has no endOfMibView: the agent answers noSuchName, and the tool names the failed OID.
    EXPECT_NE(v1.err.find("noSuchName"), std::string::npos) << v1.err;
    EXPECT_NE(v1.err.find("Failed object: ." + last), std::string::npos) << v1.err;
}

TEST_F(SimAgentTest, Counter64OnlyForV2cAndV3)
{
    StartSim();
    const std::string oid = kIfHCInOctets + ".1";
    RunResult v2 = Tool("snmpget", kV2Read, m_sim.Target(), {oid});
    EXPECT_EQ(ValueOf(v2.out, oid).rfind("Counter64: ", 0), 0u) << v2.out;
    RunResult v3 = Tool("snmpget", kUsers[1], m_sim.Target(), {oid});
    EXPECT_EQ(ValueOf(v3.out, oid).rfind("Counter64: ", 0), 0u) << v3.out;
    RunResult v1 = Tool("snmpget", kV1Read, m_sim.Target(), {oid});
    // Under SNMPv1 the Counter64 variable reads as noSuchName.
    EXPECT_NE(v1.err.find("noSuchName"), std::string::npos) << v1.out << v1.err;
}

// ---- SNMPv1 end of walk, at the packet level -------------------------------------

std::string Tlv(uint8_t tag, const std::string& content)
{
    std::string out(1, static_cast<char>(tag));
    size_t n = content.size();
    // BER short form for lengths up to 127. Longer contents use 0x80 plus the count of length
    // bytes, then the length big-endian, so 300 bytes gives 0x82 0x01 0x2C.
    if (n < 128) {
        out.push_back(static_cast<char>(n));
    } else {
        std::string len;
        for (; n; n >>= 8) len.insert(len.begin(), static_cast<char>(n & 0xff));
        out.push_back(static_cast<char>(0x80 | len.size()));
        out += len;
    }
    return out + content;
}

std::string BerInteger(int v)
{
    // Big-endian bytes, fewest first; the do-while gives 0 the single byte 0x00.
    std::string bytes;
    do {
        bytes.insert(bytes.begin(), static_cast<char>(v & 0xff));
        v >>= 8;
    } while (v > 0);
    // A leading zero keeps a value with its top bit set positive: 128 becomes 0x00 0x80. 4242
    // needs none and encodes as 0x10 0x92.
    if (static_cast<uint8_t>(bytes[0]) & 0x80) bytes.insert(bytes.begin(), '\0');
    return Tlv(0x02, bytes);
}

std::string BerOid(const Oid& oid)
{
    // The first two arcs share one byte, 40·a + b, so 1.3 becomes 43.
    std::string out(1, static_cast<char>(oid[0] * 40 + oid[1]));
    for (size_t i = 2; i < oid.size(); ++i) {
        std::string part;
        uint32_t v = oid[i];
        part.insert(part.begin(), static_cast<char>(v & 0x7f));
        // Later arcs go out in base 128, with the high bit on all but the last byte. 32473 becomes
        // 0x81 0xFD 0x59, since 1·16384 + 125·128 + 89 = 32473.
        for (v >>= 7; v; v >>= 7) part.insert(part.begin(), static_cast<char>(0x80 | (v & 0x7f)));
        out += part;
    }
    return Tlv(0x06, out);
}

// Reads one TLV at `pos`: returns the tag, sets the content range, moves pos past it.
uint8_t ReadTlv(const std::string& data, size_t& pos, size_t& start, size_t& length)
{
    // Needs the tag and first length byte; anything shorter throws.
    if (pos + 2 > data.size()) throw std::runtime_error("short packet");
    uint8_t tag = static_cast<uint8_t>(data[pos]);
    size_t n = static_cast<uint8_t>(data[pos + 1]);
    pos += 2;
    if (n & 0x80) {
        size_t count = n & 0x7f;
        n = 0;
        // Long-form length: the low seven bits count the length bytes that follow. data.at throws
        // if those bytes run past the end.
        for (size_t i = 0; i < count; ++i) n = (n << 8) | static_cast<uint8_t>(data.at(pos++));
    }
    start = pos;
    length = n;
    if (start + length > data.size()) throw std::runtime_error("truncated TLV");
    // pos moves past the content. Callers step inside a constructed value by setting pos = start.
    pos = start + length;
    return tag;
}

int ReadInteger(const std::string& data, size_t& pos)
{
    size_t start, length;
    if (ReadTlv(data, pos, start, length) != 0x02) throw std::runtime_error("integer expected");
    // Sign-extends from the first byte's top bit, then shifts in each byte.
    int v = (length && (data[start] & 0x80)) ? -1 : 0;
    for (size_t i = 0; i < length; ++i) v = (v << 8) | static_cast<uint8_t>(data[start + i]);
    return v;
}

// Sends a hand-built message to the agent on loopback and returns its reply
// (empty when none came within a second, after each of `attempts` tries).
std::string Exchange(int port, const std::string& message, int attempts = 3)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return {};
    // Each try waits at most one second for a reply.
    timeval tv = {1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // Resends only while nothing has come; the first reply ends the loop. A recv failure or
    // time-out leaves reply empty for the next try.
    for (int attempt = 0; attempt < attempts && reply.empty(); ++attempt) {
        sendto(fd, message.data(), message.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        char buf[2048];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n > 0) reply.assign(buf, static_cast<size_t>(n));
    }
    close(fd);
    return reply;
}

TEST_F(SimAgentTest, V1GetNextPastTheEndEchoesTheRequest)
{
    StartSim();
    vrqsim::Model seed = SeedModel();
    // The seed's very last OID (the map's greatest key), so a GET-NEXT on it has nothing after it.
    const Oid last = seed.Entries().rbegin()->first;
    const Oid sysName = vrqsim::ParseOid(kSysName);
    // Two varbinds with NULL values (tag 0x05): sysName, which has a successor, and the last OID,
    // which has none.
    std::string varbinds =
        Tlv(0x30, Tlv(0x30, BerOid(sysName) + Tlv(0x05, "")) + Tlv(0x30, BerOid(last) + Tlv(0x05, "")));
    // 0xA1 is GetNextRequest, with request-id 4242, error-status 0 and error-index 0.
    std::string pdu = Tlv(0xA1, BerInteger(4242) + BerInteger(0) + BerInteger(0) + varbinds);
    // Version 0 means SNMPv1; rdcomm is the read community.
    std::string message = Tlv(0x30, BerInteger(0) + Tlv(0x04, "rdcomm") + pdu);

    const std::string reply = Exchange(m_sim.Port(), message);
    ASSERT_FALSE(reply.empty()) << "no reply";

    size_t pos = 0, start, length;
    ASSERT_EQ(ReadTlv(reply, pos, start, length), 0x30);
    pos = start;
    EXPECT_EQ(ReadInteger(reply, pos), 0);  // version 1
    ReadTlv(reply, pos, start, length);     // community
    // 0xA2 is the response PDU.
    ASSERT_EQ(ReadTlv(reply, pos, start, length), 0xA2);
    pos = start;
    EXPECT_EQ(ReadInteger(reply, pos), 4242);
    EXPECT_EQ(ReadInteger(reply, pos), 2);   // noSuchName
    // The error index counts varbinds from 1.
    EXPECT_EQ(ReadInteger(reply, pos), 2);   // the second varbind ran off the end
    // An SNMPv1 error reply must carry the request's varbinds unchanged, with no values filled in.
    EXPECT_EQ(reply.substr(pos), varbinds);  // both varbinds exactly as sent
}

// ---- SET ---------------------------------------------------------------------------

TEST_F(SimAgentTest, IpAddressOfAnotherLengthChangesNothing)
{
    // The tools only send dotted quads. The agent library drops a message
    // whose IpAddress is not 4 octets as unparsable (no reply), so such a
    // SET never changes anything; one of 4 octets goes through.
    StartSim();
    const Oid serverIp = vrqsim::ParseOid("1.3.6.1.4.1.32473.12.12.2.1.2.1");  // syslog server 1
    const Oid name = vrqsim::ParseOid(kSysName);
    const std::string before = Get(vrqsim::OidText(serverIp));
    struct Case {
        const char* what;
        std::string octets;
        bool answered;
    } cases[] = {
        {"5 octets", std::string("\x0a\x01\x01\x01\x01", 5), false},
        {"3 octets", std::string("\x0a\x01\x01", 3), false},
        {"4 octets", std::string("\x0a\x01\x01\x07", 4), true},
    };
    // Request ids start at 101 and differ between cases, so each reply can be matched to its
    // request.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string varbinds =
            Tlv(0x30, Tlv(0x30, BerOid(name) + Tlv(0x04, "kept")) + Tlv(0x30, BerOid(serverIp) + Tlv(0x40, c.octets)));
        // 0xA3 is SetRequest.
        const std::string pdu = Tlv(0xA3, BerInteger(++id) + BerInteger(0) + BerInteger(0) + varbinds);
        const std::string reply =
            Exchange(m_sim.Port(), Tlv(0x30, BerInteger(1) + Tlv(0x04, "wrcomm1") + pdu), c.answered ? 3 : 1);
        ASSERT_EQ(reply.empty(), !c.answered);
        if (!c.answered) {
            // The whole message was dropped, so even the valid sysName stays unchanged.
            EXPECT_EQ(Get(kSysName), "STRING: \"VRQ-6402\"");
            EXPECT_EQ(Get(vrqsim::OidText(serverIp)), before);
            continue;
        }
        size_t pos = 0, start, length;
        ASSERT_EQ(ReadTlv(reply, pos, start, length), 0x30);
        pos = start;
        EXPECT_EQ(ReadInteger(reply, pos), 1);
        ReadTlv(reply, pos, start, length);  // community
        ASSERT_EQ(ReadTlv(reply, pos, start, length), 0xA2);
        pos = start;
        EXPECT_EQ(ReadInteger(reply, pos), id);
        EXPECT_EQ(ReadInteger(reply, pos), 0);  // noError
        EXPECT_EQ(Get(kSysName), "STRING: \"kept\"");
        EXPECT_EQ(Get(vrqsim::OidText(serverIp)), "IpAddress: 10.1.1.7");
    }
}

TEST_F(SimAgentTest, SetRefusalsCarryStatusAndIndexAndChangeNothing)
{
    StartSim();
    const std::string newName = "changed-name";
    struct Case {
        const char* name;
        Credentials who;
        std::vector<std::string> varbinds;  // OID type value triples; the first one sets sysName
        const char* reason;
        size_t failedIndex;  // from 0, in triples
    } cases[] = {
        {"read-only object", kV2Write, {kSysName, "s", newName, kSysDescr, "s", "x"}, "notWritable", 1},
        {"unknown object", kV2Write, {kSysName, "s", newName, "1.3.6.1.4.1.32473.99.0", "i", "1"}, "notWritable", 1},
        {"wrong type", kV2Write, {kSysName, "s", newName, kStpVersion, "s", "rstp"}, "wrongType", 1},
        {"outside the enumeration", kV2Write, {kSysName, "s", newName, kStpVersion, "i", "7"}, "wrongValue", 1},
        {"outside the range", kV2Write, {kSysName, "s", newName, kStpMaxAge, "i", "100"}, "wrongValue", 1},
        {"too long", kV2Write, {kSysName, "s", newName, kSysContact, "s", std::string(300, 'x')}, "wrongLength", 1},
        {"column of a missing row", kV2Write, {kSysName, "s", newName, kTrunk + ".2.9", "s", "t9"}, "noCreation", 1},
        {"createAndGo on an existing row",
         kV2Write,
         {kSysName, "s", newName, kTrunk + ".7.1", "i", "4"},
         "inconsistentValue",
         1},
        {"active on a missing row",
         kV2Write,
         {kSysName, "s", newName, kTrunk + ".7.9", "i", "1"},
         "inconsistentValue",
         1},
        {"SNMPv1 read-only object", kV1Write, {kSysName, "s", newName, kSysDescr, "s", "x"}, "noSuchName", 1},
        {"SNMPv1 outside the enumeration", kV1Write, {kSysName, "s", newName, kStpVersion, "i", "9"}, "badValue", 1},
        {"SNMPv1 column of a missing row",
         kV1Write,
         {kSysName, "s", newName, kTrunk + ".2.9", "s", "t9"},
         "noSuchName",
         1},
        {"read community, SNMPv2c", kV2Read, {kSysName, "s", newName}, "noAccess", 0},
        {"read community, SNMPv1", kV1Read, {kSysName, "s", newName}, "noSuchName", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets sysName and then a bad second varbind; the agent must refuse the whole
        // PDU.
        RunResult r = Tool("snmpset", c.who, m_sim.Target(), c.varbinds);
        EXPECT_NE(r.exitCode, 0);
        size_t reason = r.err.find("Reason: ");
        ASSERT_NE(reason, std::string::npos) << r.err;
        // The status starts right after "Reason: " (8 characters), or one later for SNMPv1, whose
        // status is printed in parentheses as "(noSuchName)".
        EXPECT_EQ(r.err.substr(reason, r.err.find('\n', reason) - reason).find(c.reason), 8 + (c.who.args[0] == "-v1"))
            << r.err;  // SNMPv1 statuses come in parentheses
        // The trailing "\n" keeps a shorter OID from matching the start of a longer one.
        EXPECT_NE(r.err.find("Failed object: ." + c.varbinds[c.failedIndex * 3] + "\n"), std::string::npos) << r.err;
        // The good first varbind was not applied either.
        EXPECT_EQ(Get(kSysName), "STRING: \"VRQ-6402\"");
    }
    // The same first varbind alone goes through, with each kind of credentials.
    for (const Credentials& who : {kV1Write, kV2Write, kUsers[0], kUsers[4]}) {
        SCOPED_TRACE(who.name);
        // Each credential writes its own name, so each success changes the value that is read
        // back.
        RunResult r = Tool("snmpset", who, m_sim.Target(), {kSysName, "s", std::string(who.name)});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(Get(kSysName), "STRING: \"" + std::string(who.name) + "\"");
    }
}

TEST_F(SimAgentTest, CreatesAndDestroysTableRowsInOnePdu)
{
    StartSim();
    // One PDU creates row 5: status 4 (createAndGo), then name, type and member octets. The
    // columns not given get defaults.
    RunResult create = Tool("snmpset", kV2Write, m_sim.Target(),
                            {kTrunk + ".7.5", "i", "4", kTrunk + ".2.5", "s", "Backbone", kTrunk + ".6.5", "i", "3",
                             kTrunk + ".4.5", "x", "0F000000"});
    ASSERT_EQ(create.exitCode, 0) << create.err;

    // snmptable reads the whole table, given a small MIB of it.
    RunResult table = RunProgram({"env", "MIBS=VRQ-SIM-TEST-MIB", "MIBDIRS=" + std::string(VRQSIM_TEST_MIB_DIR),
                                  "snmptable", "-v2c", "-c", "rdcomm", "-t", "2", "-r", "1", "-Cf", ",", "-CH",
                                  m_sim.Target(), "VRQ-SIM-TEST-MIB::trunkTable"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("1,\"Trunk1\",1,\"C0 00 00 00 \",1,2,1\n"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("2,\"Uplink\",9,\"00 F0 00 00 \",9,3,1\n"), std::string::npos) << table.out;
    // Unset columns got their defaults; the state went to active.
    EXPECT_NE(table.out.find("5,\"Backbone\",0,\"0F 00 00 00 \",0,3,1\n"), std::string::npos) << table.out;

    RunResult destroy = Tool("snmpset", kV2Write, m_sim.Target(), {kTrunk + ".7.5", "i", "6"});
    ASSERT_EQ(destroy.exitCode, 0) << destroy.err;
    RunResult walk = Tool("snmpwalk", kV2Read, m_sim.Target(), {kTrunk});
    std::vector<std::string> rows;
    // The last arc of each OID is the row index.
    for (const std::string& oid : WalkOids(walk.out)) rows.push_back(oid.substr(oid.rfind('.') + 1));
    // 14 variables are 7 columns for each of the 2 rows left after row 5 is destroyed.
    EXPECT_EQ(rows.size(), 14u);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "5"), 0);

    // active on an existing row is accepted; destroy of a missing row is harmless.
    EXPECT_EQ(Tool("snmpset", kV2Write, m_sim.Target(), {kTrunk + ".7.2", "i", "1"}).exitCode, 0);
    EXPECT_EQ(Tool("snmpset", kV2Write, m_sim.Target(), {kTrunk + ".7.8", "i", "6"}).exitCode, 0);
    EXPECT_EQ(WalkOids(Tool("snmpwalk", kV2Read, m_sim.Target(), {kTrunk}).out).size(), 14u);
}

// ---- device commands ------------------------------------------------------------------

TEST_F(SimAgentTest, SavedConfigurationSurvivesARestartAndUnsavedChangesDoNot)
{
    StartSim({"--restart-seconds", "2"});
    const std::string state = m_dir.Path() + "/state.snmprec";
    // The contact and save command 3 go in one SET, so the save stores the new contact.
    ASSERT_EQ(Tool("snmpset", kV2Write, m_sim.Target(), {kSysContact, "s", "saved contact", kSave, "i", "3"}).exitCode,
              0);
    // The save command reads back as 2 once done.
    EXPECT_EQ(Get(kSave), "INTEGER: 2");  // back to idle
    ASSERT_TRUE(std::filesystem::exists(state));
    {
        std::ifstream in(state);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The state file keeps lines of OID|type|value; 4 is the type of an octet string.
        EXPECT_NE(text.find(kSysContact + "|4|saved contact\n"), std::string::npos);
    }
    // No temporary file may be left beside the state file after the save.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    ASSERT_EQ(Tool("snmpset", kV2Write, m_sim.Target(), {kSysLocation, "s", "unsaved location"}).exitCode, 0);
    // Lets up-time pass 1.2 s before the restart, so that a counter which did not restart would
    // clearly exceed the bound below.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    uint64_t upBefore = Number(Get(kSysUpTime));
    auto before = std::chrono::steady_clock::now();
    // The reply of the restart command may be lost; the agent then goes silent.
    Tool("snmpset", kV2Write, m_sim.Target(), {kReset, "i", "3"}, {"-t", "1", "-r", "0"});
    RunResult silent = Tool("snmpget", kV2Read, m_sim.Target(), {kSysName}, {"-t", "0.5", "-r", "0"});
    EXPECT_NE(silent.exitCode, 0);
    EXPECT_NE(silent.err.find("Timeout"), std::string::npos) << silent.out << silent.err;
    ASSERT_TRUE(WaitUntilAnswering(std::chrono::seconds(15)));

    EXPECT_EQ(Get(kSysContact), "STRING: \"saved contact\"");
    // The unsaved location is lost; the seed's empty value is back.
    EXPECT_EQ(Get(kSysLocation), "\"\"");
    EXPECT_EQ(Get(kReset), "INTEGER: 4");
    // Up-time counts from the restart: well below what it would be without one.
    uint64_t upAfter = Number(Get(kSysUpTime));
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    // Timeticks are hundredths of a second. Without a restart, up-time would be about upBefore +
    // elapsed·100, and it must be more than 80 ticks below that. With upBefore 130 and 3 s
    // elapsed, upAfter must be under 350.
    EXPECT_LT(upAfter + 80, upBefore + static_cast<uint64_t>(elapsed * 100)) << upAfter << " " << upBefore;

    // A later start with the same state file comes up with the saved configuration.
    m_sim.Stop();
    StartSim();
    EXPECT_EQ(Get(kSysContact), "STRING: \"saved contact\"");
}

TEST_F(SimAgentTest, RestartWithoutSaveReturnsToTheSeed)
{
    StartSim({"--restart-seconds", "1"});
    // A scalar, a table row (row 2 destroyed) and an RMON value are changed in one SET and never
    // saved.
    ASSERT_EQ(Tool("snmpset", kV2Write, m_sim.Target(),
                   {kSysName, "s", "renamed", kTrunk + ".7.2", "i", "6", kRmonState, "i", "2"})
                  .exitCode,
              0);
    EXPECT_EQ(Get(kRmonState), "INTEGER: 2");
    Tool("snmpset", kV2Write, m_sim.Target(), {kReset, "i", "3"}, {"-t", "1", "-r", "0"});
    ASSERT_TRUE(WaitUntilAnswering(std::chrono::seconds(15)));
    EXPECT_EQ(Get(kSysName), "STRING: \"VRQ-6402\"");
    EXPECT_EQ(Get(kRmonState), "INTEGER: 3");
    EXPECT_EQ(Get(kTrunk + ".2.2"), "STRING: \"Uplink\"");
    // Without a save the agent writes no state file.
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() + "/state.snmprec"));
}

// ---- faults ----------------------------------------------------------------------------

TEST_F(SimAgentTest, LossDropsRequests)
{
    struct Case {
        const char* loss;
        int minAnswered, maxAnswered;  // of 30 single tries
        const char* timeout;           // seconds: short where silence is expected
    } cases[] = {{"1", 0, 0, "0.2"}, {"0.5", 1, 29, "0.5"}, {"0", 30, 30, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("loss ") + c.loss);
        Simulator sim;
        ASSERT_TRUE(sim.Start({"--loss", c.loss})) << sim.Output();
        int answered = 0;
        for (int i = 0; i < 30; ++i) {
            // One try per request, so each dropped request is one unanswered run.
            RunResult r = Tool("snmpget", kV2Read, sim.Target(), {kSysName}, {"-t", c.timeout, "-r", "0"});
            if (r.exitCode == 0) ++answered;
        }
        EXPECT_GE(answered, c.minAnswered);
        EXPECT_LE(answered, c.maxAnswered);
        EXPECT_EQ(sim.Stop(), 0);
    }
}

TEST_F(SimAgentTest, DelayHoldsEveryReply)
{
    StartSim({"--delay", "800"});
    // A 0.3 s time-out is shorter than the 800 ms delay.
    RunResult tooImpatient = Tool("snmpget", kV2Read, m_sim.Target(), {kSysName}, {"-t", "0.3", "-r", "0"});
    EXPECT_NE(tooImpatient.exitCode, 0);
    EXPECT_NE(tooImpatient.err.find("Timeout"), std::string::npos);
    RunResult patient = Tool("snmpget", kV2Read, m_sim.Target(), {kSysName}, {"-t", "3", "-r", "0"});
    EXPECT_EQ(patient.exitCode, 0) << patient.err;
    EXPECT_EQ(ValueOf(patient.out, kSysName), "STRING: \"VRQ-6402\"");
    // A little under 0.8 s, allowing for timer rounding.
    EXPECT_GE(patient.seconds, 0.75);
    // v3 needs discovery and a request: two delayed replies.
    RunResult v3 = Tool("snmpget", kUsers[4], m_sim.Target(), {kSysName}, {"-t", "3", "-r", "0"});
    EXPECT_EQ(v3.exitCode, 0) << v3.err;
    // SNMPv3 first discovers the engine, so two replies are delayed.
    EXPECT_GE(v3.seconds, 1.5);
}

// ---- life --------------------------------------------------------------------------------

TEST_F(SimAgentTest, CountersGrowAndLedsFollowTheLinks)
{
    StartSim();
    vrqsim::Model seed = SeedModel();
    auto leds = [&] {
        RunResult r =
            RunProgram({"snmpget", "-v2c", "-c", "rdcomm", "-t", "2", "-r", "1", "-On", "-Ox", m_sim.Target(), kLeds});
        return HexOctets(r.out, kLeds);
    };
    std::string first = leds();
    ASSERT_EQ(first.size(), vrqsim::kLedCount);
    // Only the low three bits of each LED octet are compared; the first octet is the power LED.
    EXPECT_EQ(first[0] & 7, 3);  // power: green
    for (int port = 1; port <= vrqsim::kPortCount; ++port) {
        SCOPED_TRACE(port);
        // ifHighSpeed of the port in the seed. The link LED's colour must follow whether it is
        // above zero.
        const VnValue* speed = seed.Find(vrqsim::ParseOid("1.3.6.1.2.1.31.1.1.1.15." + std::to_string(port)));
        ASSERT_NE(speed, nullptr);
        int colour = first[vrqsim::LinkLedPosition(port)] & 7;
        EXPECT_EQ(colour, speed->AsUInt32() > 0 ? 3 : 6);
    }

    const std::string up = kIfHCInOctets + ".1", down = kIfHCInOctets + ".4";
    // The test expects port 1's counter to grow and port 4's to stay the same.
    uint64_t up1 = Number(Get(up)), down1 = Number(Get(down));
    std::string changed;
    // Polls for up to 10 s (20 × 500 ms) for any change in the LED string.
    for (int i = 0; i < 20 && changed.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::string now = leds();
        if (now != first) changed = now;
    }
    EXPECT_FALSE(changed.empty()) << "the LED string never changed";
    EXPECT_GT(Number(Get(up)), up1);
    EXPECT_EQ(Number(Get(down)), down1);
}

// ---- the program -------------------------------------------------------------------------

TEST(SimProgramTest, HelpAndBadOptions)
{
    RunResult help = RunProgram({SimulatorPath(), "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--port"), std::string::npos);
    EXPECT_NE(help.out.find("--loss"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--port", "abc"}, "--port"},
        {{"--port", "70000"}, "--port"},
        {{"--loss", "1.5"}, "--loss"},
        {{"--delay", "-3"}, "--delay"},
        {{"--delay"}, "--delay needs a value"},
        {{"--verbose"}, "unknown option \"--verbose\""},
        {{"--rocommunity", "same", "--rwcommunity", "same"}, "must differ"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = {SimulatorPath()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        RunResult r = RunProgram(argv);
        SCOPED_TRACE(c.message);
        // Each bad option exits with 2, names the option on stderr and points to --help.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos);
    }
}

TEST(SimProgramTest, BadSeedAndBusyPortFailClearly)
{
    TempDir dir;
    const std::string seed = dir.Path() + "/bad.snmprec";
    // The second line has type 99, which the seed loader must reject, naming the file and the
    // line.
    std::ofstream(seed) << "1.3.6.1.2.1.1.5.0|4|fine\n1.3.6.1.2.1.1.6.0|99|what\n";
    Simulator bad;
    // Each run gets its own state directory, so the runs do not share state.
    EXPECT_FALSE(bad.Start({"--seed", seed, "--dir", dir.Path() + "/a"}));
    EXPECT_NE(bad.Output().find("bad.snmprec:2"), std::string::npos) << bad.Output();

    Simulator first;
    ASSERT_TRUE(first.Start({"--dir", dir.Path() + "/b"})) << first.Output();
    // A second agent on the first one's port must exit with 1 rather than wait; the 10 s limit
    // bounds the run if it did not.
    RunResult second = RunProgram({SimulatorPath(), "--port", std::to_string(first.Port()), "--dir", dir.Path() + "/c"},
                                  std::chrono::seconds(10));
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("cannot listen on udp:127.0.0.1:" + std::to_string(first.Port())), std::string::npos)
        << second.err;
}

TEST(SimProgramTest, StopsCleanlyOnSignalsAndRemovesItsTemporaryDirectory)
{
    // Both termination signals must stop the agent with exit status 0.
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        Simulator sim;
        ASSERT_TRUE(sim.Start({})) << sim.Output();
        // "listening on udp:... (state DIR/state.snmprec)"
        const std::string& out = sim.Output();
        size_t at = out.find("(state ");
        ASSERT_NE(at, std::string::npos);
        // 7 is the length of "(state ". The path runs up to the closing parenthesis.
        std::string state = out.substr(at + 7, out.find(')', at) - at - 7);
        std::string dir = std::filesystem::path(state).parent_path().string();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_EQ(sim.Stop(sig), 0);
        // Started without --dir, the agent removes its own state directory when it stops.
        EXPECT_FALSE(std::filesystem::exists(dir));
    }
}

}  // namespace
