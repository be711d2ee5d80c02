#include "SnmpTarget.h"

#include "VnCatalogue.h"
#include "VnSNMPRequest.h"
#include "VnValueCodec.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>

namespace {

// The numeric IPv4 address of an address text, or false. Host names are
// resolved here (blocking, as the session library would) so that an unusable
// address is reported before anything is sent.
bool ResolveAddress(const std::string& text, std::string& numeric)
{
    if (text.empty()) return false;  // would silently mean the local host
    struct in_addr literal {};
    if (inet_pton(AF_INET, text.c_str(), &literal) == 1) {  // the usual case: no resolver involved
        numeric = text;
        return true;
    }
    struct addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    struct addrinfo* found = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    char buffer[INET_ADDRSTRLEN] = {};
    const auto* sin = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    bool ok = inet_ntop(AF_INET, &sin->sin_addr, buffer, sizeof buffer) != nullptr;
    freeaddrinfo(found);
    if (ok) numeric = buffer;
    return ok;
}

}  // namespace

std::string ContextEngineIdOctets(const std::string& text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        bool allHex = true;
        for (size_t i = 2; i < text.size(); ++i) allHex = allHex && std::isxdigit(static_cast<unsigned char>(text[i]));
        if (allHex) return HexToOctets(text.substr(2));
    }
    return text;
}

VnSnmpTarget MakeTarget(const VnSNMPRequest& request)
{
    VnSnmpTarget t;
    if (!ResolveAddress(request.device.address, t.address)) RaiseEngineError(VnErrInvalidAddress);
    t.port = request.device.port;
    t.timeout = request.timeout;
    t.retries = request.retries;
    const VnSNMPSecurity& sec = request.security;
    if (sec.version == VnSnmpVersion::V3) {
        t.version = VnSnmpVersion::V3;
        t.securityModel = sec.securityModel;
        t.securityName = sec.securityName;
        t.authProtocol = sec.authProtocol;
        t.privProtocol = sec.privProtocol;
        t.authPassword = sec.authPassword;
        t.privPassword = sec.privPassword;
    } else {
        t.version = sec.version == VnSnmpVersion::V2c ? VnSnmpVersion::V2c : VnSnmpVersion::V1;
        t.readCommunity = sec.readCommunity;
        t.writeCommunity = sec.writeCommunity;
    }
    return t;
}
