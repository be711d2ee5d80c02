#pragma once
// The process-wide session: where the agent is, the SNMPv3 scope, version and
// credentials, and the request timeout. Every request copies it when made.

#include <cstdint>
#include <string>

struct VnSNMPDevice {
    std::string address = "127.0.0.1";
    uint16_t port = 161;
};

struct VnSNMPScope {
    std::string contextEngineID;
    std::string contextName;
};

// The SNMP version of a session. The numbers are those of the command line
// ("/v"), the configuration file ("Version") and the viewer's environment;
// text is converted at those edges. Any other number given there is kept as
// it came (a session of an unknown version goes out as SNMPv1).
enum class VnSnmpVersion : uint8_t { V1 = 0, V2c = 1, V3 = 3 };

constexpr int VersionNumber(VnSnmpVersion version)
{
    return static_cast<int>(version);
}
constexpr VnSnmpVersion VersionFromNumber(int number)
{
    return static_cast<VnSnmpVersion>(static_cast<uint8_t>(number));
}

struct VnSNMPSecurity {
    VnSnmpVersion version = VnSnmpVersion::V1;
    std::string readCommunity = "rdcomm";
    std::string writeCommunity = "wrcomm1";
    int32_t securityModel = 1;  // 1 = SNMPv1, 2 = SNMPv2c, 3 = USM
    int32_t securityLevel = 1;  // 1 = noAuthNoPriv, 2 = authNoPriv, 3 = authPriv
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    int32_t authProtocol = 1;  // 1 = none, 2 = HMAC-MD5, 3 = HMAC-SHA
    int32_t privProtocol = 1;  // 1 = none, 2 = CBC-DES, 9 = CBC-IDEA
};

struct SessionSettings {
    VnSNMPDevice device;
    VnSNMPScope scope;
    VnSNMPSecurity security;
    int32_t timeout = 100;  // hundredths of a second
};

// Text copies of the start-up values, for the external viewer's command line
// and the connection dialog. Each is empty unless set.
struct SessionTexts {
    std::string address;
    std::string readCommunity;
    std::string writeCommunity;
    std::string port;
    std::string version;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    std::string authProtocol;
    std::string privProtocol;
    std::string contextEngineID;
    std::string securityLevel;
    std::string contextName;
    std::string securityModel;
};

// The one process-wide instance.
SessionSettings& GlobalSessionSettings();
