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
    int version = 0;         // 0 SNMPv1, 1 SNMPv2c
    int pduType = 0;         // 0xA0 GET, 0xA1 GET-NEXT, 0xA3 SET, 0xA5 GET-BULK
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
    bool noAnswer = false;  // the agent stays silent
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

// A scripted SNMPv3 agent for tests (user-based security model, no keys). It
// answers an engine discovery (a message with an empty engine ID) with an
// unknown-engine-ID report that carries its engine ID, and every other
// message as the test's handler says: not at all, with a report (unknown
// engine ID or not in time window, unauthenticated, as an agent sends them
// for a message it cannot take), or, for a noAuthNoPriv GET, with a response
// that gives each asked OID the value 7. It logs every message it receives.
struct FakeV3Message {
    bool discovery = false;  // the manager did not name an engine ID
    std::string engineId;    // the engine ID the manager addressed
    std::string user;
    int flags = 0;    // msgFlags: 1 auth, 2 priv, 4 reportable
    int pduType = 0;  // 0xA0 GET, ...; 0 when the scoped PDU is encrypted
    std::vector<std::vector<uint32_t>> oids;
};

enum class FakeV3Answer { None, UnknownEngineId, NotInTimeWindow, Response };

class FakeV3Agent {
public:
    using Handler = std::function<FakeV3Answer(const FakeV3Message&)>;

    FakeV3Agent(std::string engineId, Handler handler);
    ~FakeV3Agent();

    bool Running() const { return m_fd >= 0; }
    uint16_t Port() const { return m_port; }
    // The engine ID later discoveries learn (a replaced agent).
    void SetEngineId(std::string engineId) { m_engineId = std::move(engineId); }
    const std::vector<FakeV3Message>& Log() const { return m_log; }
    // Messages received that were not discoveries.
    int Requests() const;
    int Discoveries() const;

private:
    void OnReadable();

    std::string m_engineId;
    Handler m_handler;
    int m_fd = -1;
    uint16_t m_port = 0;
    std::vector<FakeV3Message> m_log;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
