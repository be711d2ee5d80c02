#pragma once
// A deliberately faulty SNMPv1/v2c agent for tests: it decodes each request
// (BER, community messages only) and answers whatever the test's handler
// says, wrong OIDs included. It runs on the test's Qt event loop.

#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct FakeRequest {
    int version = 0;  // 0 SNMPv1, 1 SNMPv2c
    int pduType = 0;  // 0xA0 GET, 0xA1 GET-NEXT, 0xA3 SET, 0xA5 GET-BULK
    int nonRepeaters = 0;    // GET-BULK: the error-status field
    int maxRepetitions = 0;  // GET-BULK: the error-index field
    std::vector<std::vector<uint32_t>> oids;
};

struct FakeVarBind {
    std::vector<uint32_t> oid;
    int32_t value = 0;
    bool endOfMibView = false;
};

struct FakeResponse {
    int errorStatus = 0;
    int errorIndex = 0;
    std::vector<FakeVarBind> varbinds;
};

class FakeAgent {
public:
    using Handler = std::function<FakeResponse(const FakeRequest&)>;

    explicit FakeAgent(Handler handler);
    ~FakeAgent();

    bool Running() const { return m_fd >= 0; }
    uint16_t Port() const { return m_port; }
    int Requests() const { return m_requests; }

private:
    void OnReadable();

    Handler m_handler;
    int m_fd = -1;
    uint16_t m_port = 0;
    int m_requests = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
