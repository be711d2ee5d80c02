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

struct VnSNMPSecurity {
    uint8_t version = 0;           // 0 = SNMPv1, 1 = SNMPv2c, 3 = SNMPv3
    std::string readCommunity = "rdcomm";
    std::string writeCommunity = "wrcomm1";
    int32_t securityModel = 1;     // 1 = SNMPv1, 2 = SNMPv2c, 3 = USM
    int32_t securityLevel = 1;     // 1 = noAuthNoPriv, 2 = authNoPriv, 3 = authPriv
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    int32_t authProtocol = 1;      // 1 = none, 2 = HMAC-MD5, 3 = HMAC-SHA
    int32_t privProtocol = 1;      // 1 = none, 2 = CBC-DES, 9 = CBC-IDEA
};

struct SessionSettings {
    VnSNMPDevice device;
    VnSNMPScope scope;
    VnSNMPSecurity security;
    int32_t timeout = 100;         // hundredths of a second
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
