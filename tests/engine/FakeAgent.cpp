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
        if (pos + 2 > n) throw std::runtime_error("short");
        tag = p[pos++];
        size_t len = p[pos++];
        if (len & 0x80) {
            size_t bytes = len & 0x7F;
            len = 0;
            for (size_t i = 0; i < bytes; ++i) {
                if (pos >= n) throw std::runtime_error("short");
                len = (len << 8) | p[pos++];
            }
        }
        if (pos + len > n) throw std::runtime_error("short");
        Reader sub{p + pos, len};
        pos += len;
        return sub;
    }
    bool AtEnd() const { return pos >= n; }
};

int64_t ReadInteger(const Reader& r)
{
    int64_t v = r.n > 0 && (r.p[0] & 0x80) ? -1 : 0;
    for (size_t i = 0; i < r.n; ++i) v = (v << 8) | r.p[i];
    return v;
}

std::vector<uint32_t> ReadOid(const Reader& r)
{
    std::vector<uint32_t> oid;
    uint32_t v = 0;
    for (size_t i = 0; i < r.n; ++i) {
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
        std::string part(1, static_cast<char>(v & 0x7F));
        for (v >>= 7; v > 0; v >>= 7) part.insert(part.begin(), static_cast<char>(0x80 | (v & 0x7F)));
        body += part;
    };
    put(oid.size() >= 2 ? oid[0] * 40 + oid[1] : 0);
    for (size_t i = 2; i < oid.size(); ++i) put(oid[i]);
    return Tlv(0x06, body);
}

}  // namespace

FakeAgent::FakeAgent(Handler handler) : m_handler(std::move(handler))
{
    m_fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (m_fd < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(m_fd);
        m_fd = -1;
        return;
    }
    m_port = ntohs(addr.sin_port);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
}

FakeAgent::~FakeAgent()
{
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
        request.nonRepeaters = static_cast<int>(ReadInteger(pdu.Next(tag)));    // error status
        request.maxRepetitions = static_cast<int>(ReadInteger(pdu.Next(tag)));  // error index
        Reader list = pdu.Next(tag);
        while (!list.AtEnd()) {
            Reader vb = list.Next(tag);
            request.oids.push_back(ReadOid(vb.Next(tag)));
        }

        FakeResponse response = m_handler(request);
        std::string vbs;
        for (const FakeVarBind& v : response.varbinds) {
            std::string value = v.endOfMibView ? Tlv(0x82, "") : Integer(v.value);
            vbs += Tlv(0x30, Oid(v.oid) + value);
        }
        std::string body = Integer(requestId) + Integer(response.errorStatus) + Integer(response.errorIndex) +
                           Tlv(0x30, vbs);
        std::string reply = Tlv(0x30, Integer(request.version) +
                                          Tlv(0x04, std::string(reinterpret_cast<const char*>(community.p),
                                                                community.n)) +
                                          Tlv(0xA2, body));
        sendto(m_fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    } catch (const std::exception&) {
        // Not a message this agent understands: no answer, like a real one.
    }
}
