#pragma once
// Points the process-wide session (which every new request copies) at an
// agent on loopback over SNMPv2c with the simulator's communities, and puts
// the previous session back when it goes.

#include "SessionSettings.h"

#include <cstdint>

namespace vrqtest {

class SessionAt {
public:
    explicit SessionAt(int port, int timeout = 100) : m_saved(GlobalSessionSettings())
    {
        SessionSettings& s = GlobalSessionSettings();
        s.device.address = "127.0.0.1";
        s.device.port = static_cast<uint16_t>(port);
        s.security.version = VnSnmpVersion::V2c;
        s.security.readCommunity = "rdcomm";
        s.security.writeCommunity = "wrcomm1";
        s.timeout = timeout;
    }
    ~SessionAt() { GlobalSessionSettings() = m_saved; }
    SessionAt(const SessionAt&) = delete;
    SessionAt& operator=(const SessionAt&) = delete;

private:
    SessionSettings m_saved;
};

}  // namespace vrqtest
