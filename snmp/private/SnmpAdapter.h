#pragma once
// The thin layer over the SNMP library (net-snmp). It owns the one
// process-wide SNMP session object and everything library-specific: the
// library sessions it opens per target, USM user registration, SNMPv3 engine
// discovery and the sockets. Nothing of the library leaks through this header.
//
// The header is private to the session library: snmp/private is on the
// include path of vnsnmp and of the engine tests only, and they alone define
// VNSNMP_PRIVATE_HEADERS. Everything else goes through VnSNMPRequest.h and
// SnmpSession.h.
//
// Every result is reported in SNMP++'s numbering, which the module's error
// mapping (MapError) expects: 0 success, -5 time-out, 1..18 PDU error status,
// 1401..1414 user-based security, -1402..-1418 message processing, -1..-23
// class errors.
//
// Replies and time-outs are never handed to the caller from inside the
// library: the library's callback only queues them, and Process() delivers
// the queue after the library has returned. A completion may therefore start
// another (even blocking) request without re-entering the library.

#ifndef VNSNMP_PRIVATE_HEADERS
#error "SnmpAdapter.h belongs to the vnsnmp library (and its engine tests); use VnSNMPRequest.h and SnmpSession.h"
#endif

#include "SessionSettings.h"
#include "VnValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VnSnmpResult {
constexpr int Success = 0;
constexpr int ClassError = -1;  // operation failed
constexpr int ClassInternal = -3;
constexpr int Timeout = -5;
constexpr int SessionDestroyed = -8;
constexpr int InvalidPdu = -11;
constexpr int InvalidTarget = -12;
constexpr int InvalidAddress = -18;
constexpr int TransportFailed = -22;
// Message processing.
constexpr int MpUnsupportedSecModel = -1402;
constexpr int MpNotInTimeWindow = -1403;
constexpr int MpDoubledMessage = -1404;
constexpr int MpInvalidMessage = -1405;
constexpr int MpInvalidEngineId = -1406;
constexpr int MpParseError = -1408;
constexpr int MpUnknownPduHandlers = -1415;
constexpr int MpUnavailableContext = -1416;
constexpr int MpUnknownContext = -1417;
// User-based security.
constexpr int UsmError = 1401;
constexpr int UsmUnsupportedSecurityLevel = 1403;
constexpr int UsmUnknownSecurityName = 1404;
constexpr int UsmEncryptionError = 1405;
constexpr int UsmDecryptionError = 1406;
constexpr int UsmAuthenticationError = 1407;
constexpr int UsmAuthenticationFailure = 1408;
constexpr int UsmParseError = 1409;
constexpr int UsmUnknownEngineId = 1410;
constexpr int UsmNotInTimeWindow = 1411;
constexpr int UsmUnsupportedAuthProtocol = 1412;
constexpr int UsmUnsupportedPrivProtocol = 1413;
}  // namespace VnSnmpResult

// Where and how a PDU is sent: the library-independent form of a target.
struct VnSnmpTarget {
    std::string address;  // numeric IPv4 address
    uint16_t port = 161;
    VnSnmpVersion version = VnSnmpVersion::V1;
    std::string readCommunity;
    std::string writeCommunity;
    int securityModel = 3;
    std::string securityName;
    int authProtocol = 1;  // 1 none, 2 HMAC-MD5, 3 HMAC-SHA
    int privProtocol = 1;  // 1 none, 2 CBC-DES, 9 CBC-IDEA (not offered), 19 AES-128
    std::string authPassword;
    std::string privPassword;
    int timeout = 100;  // hundredths of a second
    int retries = 1;
};

enum class VnPduType { Get, GetNext, Set, GetBulk };

struct VnVarBind {
    std::vector<uint32_t> oid;
    VnValue value;
};

// A PDU as the engine builds it.
struct VnPdu {
    VnPduType type = VnPduType::Get;
    int securityLevel = 1;  // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    std::string contextName;
    std::string contextEngineId;  // octets; empty: the agent's engine ID
    int maxRepetitions = 0;       // GET-BULK (no non-repeaters): successors asked per varbind
    std::vector<VnVarBind> varbinds;
};

// What came back for one request.
struct VnSnmpReply {
    int result = 0;  // SNMP++ numbering (see above); PDU error status 1..18
    int errorIndex = 0;
    std::vector<VnVarBind> varbinds;
    std::string agentAddress;  // the target's address and port
    uint16_t agentPort = 0;
};

using VnSnmpCallback = std::function<void(const VnSnmpReply&)>;

class VnSnmpAdapter {
public:
    // The process-wide instance; null until Create() has succeeded.
    static VnSnmpAdapter* Instance();

    // Initialises the library with private configuration and persistence
    // directories (nothing of the system's SNMP configuration is read or
    // written) and creates the instance. Returns 0 or a non-zero status.
    static int Create();
    // Fails every outstanding request with SessionDestroyed and closes all
    // library sessions. The library itself is initialised once per process
    // and shut down at exit.
    static void Destroy();

    // Local SNMPv3 engine identity: engine ID octets and boots value.
    void SetLocalEngine(const std::string& engineId, uint32_t boots);

    // Sends a PDU. Returns 0 and a handle when it was handed over (the
    // callback then runs exactly once, from Process(), unless the handle is
    // cancelled first), or a non-zero result when it could not be sent (the
    // callback never runs).
    int Send(const VnSnmpTarget& target, const VnPdu& pdu, VnSnmpCallback callback, uint64_t& handle);

    // Forgets a request: its callback will never run, whatever arrives later.
    void Cancel(uint64_t handle);

    // Queues a reply that needs no network request (one a walk already
    // holds): its callback runs from the next Process(), like any other, and
    // it counts as pending until then. Returns its handle, which Cancel
    // accepts.
    uint64_t Post(VnSnmpCallback callback, VnSnmpReply reply);

    // Reads whatever has arrived, fires due time-outs, then runs the queued
    // callbacks. Waits at most waitMs for something to arrive first (0: no
    // wait). A readableFd (one of Descriptors(), known to be readable) is
    // read at once without a wait, and the other sockets are left for later.
    // Returns the number of callbacks run.
    int Process(int waitMs, int readableFd = -1);

    // Socket descriptors of the open library sessions.
    std::vector<int> Descriptors() const;
    // Called after the set of descriptors may have changed.
    void SetDescriptorsChangedHook(std::function<void()> hook);

    // Called after a request has been handed over (Send returned 0).
    void SetSentHook(std::function<void()> hook);

    // Number of requests handed over (or replies posted) and not yet
    // delivered or cancelled.
    int Pending() const;
    // Replies wait to be delivered (posted, or received and not yet run).
    bool Queued() const;
    // Milliseconds until the library's next timer (a request's retry or
    // time-out, or an alarm of its own) is due; 0 when completions wait to
    // be delivered; -1 when nothing is due at all.
    int DueInMs() const;

    ~VnSnmpAdapter();

    struct Impl;

private:
    VnSnmpAdapter();
    std::unique_ptr<Impl> m_impl;
};

// Forgets the SNMPv3 user the library registered for this engine ID and
// name (its user list is process-wide, one user per engine ID and name):
// taken out of the list and freed. Returns false when the list holds no such
// user; the library's own nameless user, which belongs to no list, is never
// freed here.
bool VnForgetUsmUser(const std::string& engineId, const std::string& name);

// Parses one SNMPv1 or SNMPv2c message (community form) with the library's
// own message and PDU parser, and converts the PDU as a received reply is
// converted. Returns false, leaving `reply` as it was, when the library
// rejects the bytes. Lets the conversion of what arrives from the network be
// driven by arbitrary datagrams without a socket.
bool VnDecodeCommunityMessage(const uint8_t* data, size_t size, VnSnmpReply& reply);
