/*
 * A fake SNMP agent on a loopback UDP port, for the engine tests, built on a small BER reader and
 * writer. FakeAgent reads each datagram as a v1/v2c message and passes the version, PDU type, two
 * header integers and the OIDs to the handler. It then encodes the handler's varbinds as INTEGERs
 * or endOfMibView in a GetResponse that echoes the community. FakeV3Agent logs each v3 message and
 * answers an empty-engine-ID discovery with a Report; for any other message the handler picks a
 * GET response, a Report or silence. Both read only from a QSocketNotifier, so replies go out only
 * while the Qt event loop runs, and any message that breaks the reader is dropped unanswered.
 */
#include "FakeAgent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// ---- BER reading -----------------------------------------------------------

struct Reader {
    const uint8_t* p;
    size_t n;
    size_t pos = 0;

    // Reads one TLV; the value is returned as a sub-reader.
    Reader Next(uint8_t& tag)
    {
        // A TLV needs at least a tag and a length byte; every read past n throws, which OnReadable
        // catches, and then it drops the whole datagram.
        if (pos + 2 > n) throw std::runtime_error("short");
        tag = p[pos++];
        size_t len = p[pos++];
        // Long-form length: the low 7 bits count the big-endian length bytes that follow, so 82 01
        // 00 gives 256.
        if (len & 0x80) {
            size_t bytes = len & 0x7F;
            len = 0;
            for (size_t i = 0; i < bytes; ++i) {
                if (pos >= n) throw std::runtime_error("short");
                len = (len << 8) | p[pos++];
            }
        }
        if (pos + len > n) throw std::runtime_error("short");
        // The sub-reader points into the same buffer without copying, so it is valid only while
        // that buffer lives.
        Reader sub{p + pos, len};
        pos += len;
        return sub;
    }
    bool AtEnd() const { return pos >= n; }
};

int64_t ReadInteger(const Reader& r)
{
    // Sign-extends from the top bit of the first byte: FF 7F starts at -1 and ends at -129, while
    // an empty value reads as 0.
    int64_t v = r.n > 0 && (r.p[0] & 0x80) ? -1 : 0;
    for (size_t i = 0; i < r.n; ++i) v = (v << 8) | r.p[i];
    return v;
}

std::vector<uint32_t> ReadOid(const Reader& r)
{
    std::vector<uint32_t> oid;
    uint32_t v = 0;
    for (size_t i = 0; i < r.n; ++i) {
        // Base-128 subidentifiers, where a set high bit means more bytes follow; the first one
        // packs two arcs, so 43 gives 1.3, and 80 or more gives arc 2 with v - 80.
        v = (v << 7) | (r.p[i] & 0x7F);
        if (!(r.p[i] & 0x80)) {
            if (oid.empty()) {
                oid.push_back(v < 80 ? v / 40 : 2);
                oid.push_back(v < 80 ? v % 40 : v - 80);
            } else {
                oid.push_back(v);
            }
            v = 0;
        }
    }
    return oid;
}

// ---- BER writing -----------------------------------------------------------

std::string Tlv(uint8_t tag, const std::string& value)
{
    std::string out(1, static_cast<char>(tag));
    size_t len = value.size();
    // Short form below 128; otherwise the big-endian length bytes follow 0x80 ORed with their
    // count, so a length of 300 is written 82 01 2C.
    if (len < 0x80) {
        out += static_cast<char>(len);
    } else {
        std::string bytes;
        for (; len > 0; len >>= 8) bytes.insert(bytes.begin(), static_cast<char>(len & 0xFF));
        out += static_cast<char>(0x80 | bytes.size());
        out += bytes;
    }
    return out + value;
}

std::string Integer(int64_t v)
{
    std::string bytes;
    // Minimal two's complement: the loop stops once the rest of v is only sign and the top byte's
    // high bit agrees with it, so 128 becomes 00 80 and -1 becomes FF.
    do {
        bytes.insert(bytes.begin(), static_cast<char>(v & 0xFF));
        v >>= 8;
    } while (!((v == 0 && !(bytes[0] & 0x80)) || (v == -1 && (bytes[0] & 0x80))));
    return Tlv(0x02, bytes);
}

std::string Oid(const std::vector<uint32_t>& oid)
{
    std::string body;
    auto put = [&](uint32_t v) {
        // Every byte but the last of a subidentifier carries the 0x80 continuation bit, so 300 is
        // written 82 2C.
        std::string part(1, static_cast<char>(v & 0x7F));
        for (v >>= 7; v > 0; v >>= 7) part.insert(part.begin(), static_cast<char>(0x80 | (v & 0x7F)));
        body += part;
    };
    // The first two arcs are joined as 40 * a + b; an OID with fewer than two arcs is written as a
    // single 0.
    put(oid.size() >= 2 ? oid[0] * 40 + oid[1] : 0);
    for (size_t i = 2; i < oid.size(); ++i) put(oid[i]);
    return Tlv(0x06, body);
}

std::string Text(const Reader& r)
{
    return std::string(reinterpret_cast<const char*>(r.p), r.n);
}

// A UDP socket on a free loopback port; -1 when none could be had.
int OpenLoopbackSocket(uint16_t& port)
{
    // Binding with the zeroed sin_port lets the kernel choose a free port, and getsockname reads
    // that port back; port is written only on success.
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

FakeAgent::FakeAgent(Handler handler) : m_handler(std::move(handler))
{
    m_fd = OpenLoopbackSocket(m_port);
    if (m_fd < 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    // Datagrams are read only from the Qt event loop through this notifier, so the agent answers
    // only while the test processes events.
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
}

FakeAgent::~FakeAgent()
{
    // The notifier is destroyed before the descriptor it watches is closed.
    m_notifier.reset();
    if (m_fd >= 0) close(m_fd);
}

void FakeAgent::OnReadable()
{
    uint8_t buffer[65536];
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    ssize_t got = recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (got <= 0) return;
    // Counted before parsing, so a datagram later dropped or left unanswered still counts.
    ++m_requests;
    try {
        Reader msg{buffer, static_cast<size_t>(got)};
        uint8_t tag = 0;
        Reader top = msg.Next(tag);
        FakeRequest request;
        request.version = static_cast<int>(ReadInteger(top.Next(tag)));
        Reader community = top.Next(tag);
        Reader pdu = top.Next(tag);
        request.pduType = tag;
        int64_t requestId = ReadInteger(pdu.Next(tag));
        // These positions are read into these fields whatever the PDU type; in a GetBulk they hold
        // non-repeaters and max-repetitions.
        request.nonRepeaters = static_cast<int>(ReadInteger(pdu.Next(tag)));    // error status
        request.maxRepetitions = static_cast<int>(ReadInteger(pdu.Next(tag)));  // error index
        Reader list = pdu.Next(tag);
        while (!list.AtEnd()) {
            Reader vb = list.Next(tag);
            // Only each varbind's OID is kept; its value is skipped.
            request.oids.push_back(ReadOid(vb.Next(tag)));
        }

        FakeResponse response = m_handler(request);
        // With noAnswer the request goes unanswered, leaving the manager to time out.
        if (response.noAnswer) return;
        std::string vbs;
        for (const FakeVarBind& v : response.varbinds) {
            // Each value is either endOfMibView (context tag 2, empty) or an INTEGER.
            std::string value = v.endOfMibView ? Tlv(0x82, "") : Integer(v.value);
            vbs += Tlv(0x30, Oid(v.oid) + value);
        }
        std::string body =
            Integer(requestId) + Integer(response.errorStatus) + Integer(response.errorIndex) + Tlv(0x30, vbs);
        // The reply is always a GetResponse (0xA2) carrying the request's own version, community
        // and request ID.
        std::string reply =
            Tlv(0x30, Integer(request.version) +
                          Tlv(0x04, std::string(reinterpret_cast<const char*>(community.p), community.n)) +
                          Tlv(0xA2, body));
        sendto(m_fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    } catch (const std::exception&) {
        // Not a message this agent understands: no answer, like a real one.
    }
}

// ---- the SNMPv3 agent ------------------------------------------------------------

FakeV3Agent::FakeV3Agent(std::string engineId, Handler handler)
    : m_engineId(std::move(engineId)), m_handler(std::move(handler))
{
    m_fd = OpenLoopbackSocket(m_port);
    if (m_fd < 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
}

FakeV3Agent::~FakeV3Agent()
{
    m_notifier.reset();
    if (m_fd >= 0) close(m_fd);
}

int FakeV3Agent::Requests() const
{
    int n = 0;
    // Counts the logged messages that were not discoveries; Discoveries is the remainder of the
    // log.
    for (const FakeV3Message& m : m_log) n += m.discovery ? 0 : 1;
    return n;
}

int FakeV3Agent::Discoveries() const
{
    return static_cast<int>(m_log.size()) - Requests();
}

void FakeV3Agent::OnReadable()
{
    uint8_t buffer[65536];
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    ssize_t got = recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (got <= 0) return;
    try {
        // msgVersion, msgGlobalData, msgSecurityParameters, scoped PDU.
        Reader msg{buffer, static_cast<size_t>(got)};
        uint8_t tag = 0;
        Reader top = msg.Next(tag);
        // A message that is not version 3 is dropped without a log entry.
        if (ReadInteger(top.Next(tag)) != 3) return;
        Reader header = top.Next(tag);
        const int64_t msgId = ReadInteger(header.Next(tag));
        // The msgSecurityModel field after the flags is not read.
        header.Next(tag);  // msgMaxSize
        Reader flags = header.Next(tag);
        Reader securityParameters = top.Next(tag);
        // msgSecurityParameters is an OCTET STRING that wraps the USM SEQUENCE, so a second Next
        // opens it.
        Reader usm = securityParameters.Next(tag);
        FakeV3Message m;
        m.flags = flags.n > 0 ? flags.p[0] : 0;
        m.engineId = Text(usm.Next(tag));
        usm.Next(tag);  // boots
        usm.Next(tag);  // time
        m.user = Text(usm.Next(tag));
        // An empty engine ID marks a discovery; these are logged but never reach the handler.
        m.discovery = m.engineId.empty();
        Reader scoped = top.Next(tag);
        int64_t requestId = 0;
        std::string contextEngineId;
        std::string contextName;
        // A plaintext scoped PDU is a SEQUENCE; an encrypted one comes as an OCTET STRING and is
        // not parsed, leaving request ID 0 and no OIDs.
        if (tag == 0x30) {
            contextEngineId = Text(scoped.Next(tag));
            contextName = Text(scoped.Next(tag));
            Reader pdu = scoped.Next(tag);
            m.pduType = tag;
            requestId = ReadInteger(pdu.Next(tag));
            pdu.Next(tag);
            pdu.Next(tag);
            Reader list = pdu.Next(tag);
            while (!list.AtEnd()) {
                Reader vb = list.Next(tag);
                m.oids.push_back(ReadOid(vb.Next(tag)));
            }
        }
        // Logged before answering, so the Report counter below includes this message.
        m_log.push_back(m);

        FakeV3Answer answer = m.discovery ? FakeV3Answer::UnknownEngineId : m_handler(m);
        if (answer == FakeV3Answer::None) return;
        std::string engine = m_engineId;
        std::string pdu;
        if (answer == FakeV3Answer::Response) {
            // The low two flag bits are auth and priv; each OID of a plain GET is answered with
            // INTEGER 7.
            if (m.pduType != 0xA0 || (m.flags & 3) != 0) return;  // only plain GETs are answered
            std::string vbs;
            for (const auto& oid : m.oids) vbs += Tlv(0x30, Oid(oid) + Integer(7));
            pdu = Tlv(0xA2, Integer(requestId) + Integer(0) + Integer(0) + Tlv(0x30, vbs));
            engine = m.engineId;  // as addressed: the manager checks that it is echoed
        } else {
            // usmStatsUnknownEngineIDs.0 or usmStatsNotInTimeWindows.0, a Counter32.
            const uint32_t which = answer == FakeV3Answer::UnknownEngineId ? 4 : 2;
            // Integer's encoding begins with its tag byte, which is overwritten with Counter32
            // (0x41); the value is the number of messages logged so far, this one included.
            std::string counter = Integer(static_cast<int64_t>(m_log.size()));
            counter[0] = 0x41;
            pdu = Tlv(0xA8, Integer(requestId) + Integer(0) + Integer(0) +
                                Tlv(0x30, Tlv(0x30, Oid({1, 3, 6, 1, 6, 3, 15, 1, 1, which, 0}) + counter)));
            contextEngineId = m_engineId;
            contextName.clear();
        }
        // USM parameters going out: engine boots 1, engine time 100, the user as sent, and empty
        // authentication and privacy parameters.
        std::string usmOut = Tlv(
            0x30, Tlv(0x04, engine) + Integer(1) + Integer(100) + Tlv(0x04, m.user) + Tlv(0x04, "") + Tlv(0x04, ""));
        std::string reply =
            Tlv(0x30, Integer(3) +
                          Tlv(0x30, Integer(msgId) + Integer(65507) + Tlv(0x04, std::string(1, '\0')) + Integer(3)) +
                          Tlv(0x04, usmOut) + Tlv(0x30, Tlv(0x04, contextEngineId) + Tlv(0x04, contextName) + pdu));
        sendto(m_fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    } catch (const std::exception&) {
        // Not a message this agent understands: no answer, like a real one.
    }
}
