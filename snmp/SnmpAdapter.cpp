// The only unit that speaks net-snmp. See SnmpAdapter.h for the contract.
//
// All calls happen on the GUI thread: the library keeps global state (session
// list, USM user list) without locks.

#include "SnmpAdapter.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/keytools.h>
#include <net-snmp/library/lcd_time.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/snmpv3.h>
#include <net-snmp/library/transform_oids.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/select.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {

VnSnmpAdapter* g_instance = nullptr;

// ---- error translation: net-snmp codes to SNMP++ numbering ----------------
//
// One table for the library's error numbers, whether they come from a
// report PDU (snmpv3_get_report_type) or from a session's error state.
struct ErrorPair {
    int libCode;
    int result;
};

constexpr ErrorPair kErrorTable[] = {
    {SNMPERR_TIMEOUT, VnSnmpResult::Timeout},
    {SNMPERR_BAD_ADDRESS, VnSnmpResult::InvalidAddress},
    {SNMPERR_BAD_SENDTO, VnSnmpResult::TransportFailed},
    {SNMPERR_BAD_RECVFROM, VnSnmpResult::TransportFailed},
    {SNMPERR_NO_SOCKET, VnSnmpResult::TransportFailed},
    {SNMPERR_TOO_LONG, VnSnmpResult::InvalidPdu},
    {SNMPERR_BAD_ASN1_BUILD, VnSnmpResult::InvalidPdu},
    {SNMPERR_BAD_PARSE, VnSnmpResult::MpParseError},
    {SNMPERR_ASN_PARSE_ERR, VnSnmpResult::MpParseError},
    {SNMPERR_UNKNOWN_SEC_MODEL, VnSnmpResult::MpUnsupportedSecModel},
    {SNMPERR_INVALID_MSG, VnSnmpResult::MpInvalidMessage},
    {SNMPERR_UNKNOWN_PDU, VnSnmpResult::MpUnknownPduHandlers},
    {SNMPERR_BAD_CONTEXT, VnSnmpResult::MpUnknownContext},
    {SNMPERR_BAD_ENG_ID, VnSnmpResult::MpInvalidEngineId},
    {SNMPERR_UNKNOWN_ENG_ID, VnSnmpResult::UsmUnknownEngineId},
    {SNMPERR_USM_UNKNOWNENGINEID, VnSnmpResult::UsmUnknownEngineId},
    {SNMPERR_UNKNOWN_USER_NAME, VnSnmpResult::UsmUnknownSecurityName},
    {SNMPERR_USM_UNKNOWNSECURITYNAME, VnSnmpResult::UsmUnknownSecurityName},
    {SNMPERR_BAD_SEC_NAME, VnSnmpResult::UsmUnknownSecurityName},
    {SNMPERR_UNSUPPORTED_SEC_LEVEL, VnSnmpResult::UsmUnsupportedSecurityLevel},
    {SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL, VnSnmpResult::UsmUnsupportedSecurityLevel},
    {SNMPERR_BAD_SEC_LEVEL, VnSnmpResult::UsmUnsupportedSecurityLevel},
    {SNMPERR_AUTHENTICATION_FAILURE, VnSnmpResult::UsmAuthenticationFailure},
    {SNMPERR_USM_AUTHENTICATIONFAILURE, VnSnmpResult::UsmAuthenticationFailure},
    {SNMPERR_NOT_IN_TIME_WINDOW, VnSnmpResult::UsmNotInTimeWindow},
    {SNMPERR_USM_NOTINTIMEWINDOW, VnSnmpResult::UsmNotInTimeWindow},
    {SNMPERR_DECRYPTION_ERR, VnSnmpResult::UsmDecryptionError},
    {SNMPERR_USM_DECRYPTIONERROR, VnSnmpResult::UsmDecryptionError},
    {SNMPERR_USM_ENCRYPTIONERROR, VnSnmpResult::UsmEncryptionError},
    {SNMPERR_USM_PARSEERROR, VnSnmpResult::UsmParseError},
    {SNMPERR_USM_GENERICERROR, VnSnmpResult::UsmError},
    {SNMPERR_SC_GENERAL_FAILURE, VnSnmpResult::UsmError},
    {SNMPERR_SC_NOT_CONFIGURED, VnSnmpResult::UsmError},
    {SNMPERR_KT_NOT_AVAILABLE, VnSnmpResult::UsmError},
    {SNMPERR_UNKNOWN_REPORT, VnSnmpResult::UsmError},
};

int TranslateLibError(int libCode)
{
    for (const ErrorPair& e : kErrorTable) {
        if (e.libCode == libCode) return e.result;
    }
    return VnSnmpResult::ClassError;
}

int SessionError(netsnmp_session* ss)
{
    int liberr = 0;
    int syserr = 0;
    char* text = nullptr;
    snmp_error(ss, &liberr, &syserr, &text);
    SNMP_FREE(text);
    return liberr;
}

// ---- protocols -----------------------------------------------------------
struct ProtocolOid {
    const oid* id;
    size_t len;
};

bool AuthProtocolOid(int protocol, ProtocolOid& out)
{
    switch (protocol) {
    case 2: out = {usmHMACMD5AuthProtocol, OID_LENGTH(usmHMACMD5AuthProtocol)}; return true;
    case 3: out = {usmHMACSHA1AuthProtocol, OID_LENGTH(usmHMACSHA1AuthProtocol)}; return true;
    default: return false;
    }
}

bool PrivProtocolOid(int protocol, ProtocolOid& out, size_t& keyLen)
{
    switch (protocol) {
    case 2:
        out = {usmDESPrivProtocol, OID_LENGTH(usmDESPrivProtocol)};
        keyLen = 16;
        return true;
    case 19:
        out = {usmAESPrivProtocol, OID_LENGTH(usmAESPrivProtocol)};
        keyLen = 16;
        return true;
    default: return false;  // CBC-IDEA (9) and anything else: not offered by the library
    }
}

// ---- values ------------------------------------------------------------------
VnValue FromVariable(const netsnmp_variable_list* v)
{
    switch (v->type) {
    case ASN_INTEGER: return VnValue::Integer(static_cast<int32_t>(*v->val.integer));
    case ASN_OCTET_STR: return VnValue::Octets(std::string(reinterpret_cast<const char*>(v->val.string), v->val_len));
    case ASN_OPAQUE:
        return VnValue::Octets(std::string(reinterpret_cast<const char*>(v->val.string), v->val_len),
                               VnValue::Syntax::Opaque);
    case ASN_OBJECT_ID:
        return VnValue::ObjectId(std::vector<uint32_t>(v->val.objid, v->val.objid + v->val_len / sizeof(oid)));
    case ASN_IPADDRESS: {
        uint8_t o[4] = {0, 0, 0, 0};
        std::memcpy(o, v->val.string, std::min<size_t>(4, v->val_len));
        return VnValue::IpAddress(o[0], o[1], o[2], o[3]);
    }
    case ASN_COUNTER: return VnValue::Unsigned(VnValue::Syntax::Counter32, static_cast<uint32_t>(*v->val.integer));
    case ASN_GAUGE: return VnValue::Unsigned(VnValue::Syntax::Gauge32, static_cast<uint32_t>(*v->val.integer));
    case ASN_TIMETICKS: return VnValue::Unsigned(VnValue::Syntax::TimeTicks, static_cast<uint32_t>(*v->val.integer));
    case ASN_COUNTER64:
        return VnValue::Counter64((static_cast<uint64_t>(v->val.counter64->high) << 32) |
                                  (v->val.counter64->low & 0xFFFFFFFFu));
    case SNMP_NOSUCHOBJECT: return VnValue::Exception(VnValue::Syntax::NoSuchObject);
    case SNMP_NOSUCHINSTANCE: return VnValue::Exception(VnValue::Syntax::NoSuchInstance);
    case SNMP_ENDOFMIBVIEW: return VnValue::Exception(VnValue::Syntax::EndOfMibView);
    default: return VnValue::Null();
    }
}

// A received message as the caller sees it: a report's result, or the
// agent's error status and index with the varbinds converted.
void ReadReply(netsnmp_pdu* pdu, VnSnmpReply& reply)
{
    if (pdu && pdu->command == SNMP_MSG_REPORT) {
        reply.result = TranslateLibError(snmpv3_get_report_type(pdu));
    } else if (pdu) {
        reply.result = static_cast<int>(pdu->errstat);
        reply.errorIndex = static_cast<int>(pdu->errindex);
        for (netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable) {
            reply.varbinds.push_back({std::vector<uint32_t>(v->name, v->name + v->name_length), FromVariable(v)});
        }
    } else {
        reply.result = VnSnmpResult::ClassError;
    }
}

bool AddVariable(netsnmp_pdu* pdu, const VnVarBind& vb, bool withValue)
{
    std::vector<oid> name(vb.oid.begin(), vb.oid.end());
    if (name.size() > MAX_OID_LEN) return false;
    if (!withValue) return snmp_add_null_var(pdu, name.data(), name.size()) != nullptr;
    const VnValue& v = vb.value;
    switch (v.GetSyntax()) {
    case VnValue::Syntax::Integer: {
        long n = v.AsInt32();
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_INTEGER, &n, sizeof n) != nullptr;
    }
    case VnValue::Syntax::OctetString:
    case VnValue::Syntax::Opaque: {
        u_char type = v.GetSyntax() == VnValue::Syntax::Opaque ? ASN_OPAQUE : ASN_OCTET_STR;
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), type, v.Bytes().data(), v.Bytes().size()) !=
               nullptr;
    }
    case VnValue::Syntax::ObjectId: {
        std::vector<oid> o(v.Oid().begin(), v.Oid().end());
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_OBJECT_ID, o.data(), o.size() * sizeof(oid)) !=
               nullptr;
    }
    case VnValue::Syntax::IpAddress: {
        std::string b = v.Bytes();
        b.resize(4, '\0');
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_IPADDRESS, b.data(), 4) != nullptr;
    }
    case VnValue::Syntax::Counter32:
    case VnValue::Syntax::Gauge32:
    case VnValue::Syntax::TimeTicks: {
        u_char type = v.GetSyntax() == VnValue::Syntax::Counter32 ? ASN_COUNTER
                      : v.GetSyntax() == VnValue::Syntax::Gauge32 ? ASN_GAUGE
                                                                  : ASN_TIMETICKS;
        u_long n = v.AsUInt32();
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), type, &n, sizeof n) != nullptr;
    }
    case VnValue::Syntax::Counter64: {
        struct counter64 c;
        c.high = static_cast<u_long>(v.AsUInt64() >> 32);
        c.low = static_cast<u_long>(v.AsUInt64() & 0xFFFFFFFFu);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_COUNTER64, &c, sizeof c) != nullptr;
    }
    default: return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_NULL, nullptr, 0) != nullptr;
    }
}

// The user the library's process-wide list holds for this engine ID and
// name, or null. Not usm_get_user(): for an empty name, that answers with
// the library's own nameless user, which lives in no list and which the
// library frees itself at exit; freeing it here as well crashed the process
// at exit.
usmUser* ListedUser(const std::string& engineId, const std::string& name)
{
    for (usmUser* user = usm_get_userList(); user; user = user->next) {
        if (!user->name || name != user->name || user->engineIDLen != engineId.size()) continue;
        if (engineId.empty() || (user->engineID && memcmp(user->engineID, engineId.data(), engineId.size()) == 0))
            return user;
    }
    return nullptr;
}

// Takes a listed user out of the list and frees it. usm_free_user() relinks
// the neighbours its own next and prev name, so those are cleared first.
void RemoveListedUser(usmUser* user)
{
    usm_remove_user(user);
    user->next = nullptr;
    user->prev = nullptr;
    usm_free_user(user);
}

int Command(VnPduType type)
{
    switch (type) {
    case VnPduType::Get: return SNMP_MSG_GET;
    case VnPduType::GetNext: return SNMP_MSG_GETNEXT;
    case VnPduType::Set: return SNMP_MSG_SET;
    case VnPduType::GetBulk: return SNMP_MSG_GETBULK;
    }
    return SNMP_MSG_GET;
}

}  // namespace

// ---- the adapter's state ----------------------------------------------------

struct VnSnmpAdapter::Impl {
    enum class State { Idle, Discovering, Ready };

    // One library session per distinct target (address, version, community or
    // user, time-out). SNMPv3 sessions first discover the agent's engine ID.
    //
    // An SNMPv3 session keeps the engine ID it discovered for as long as it
    // lives. When the agent comes back with another engine ID (a replaced or
    // reset switch), every request through it is refused with a report, or
    // goes unanswered. So a session whose request timed out, or was refused
    // with an unknown-engine-ID or not-in-time-window report, is retired: no
    // new request goes through it, and it is closed once nothing of it is in
    // flight. The request itself is not lost: it moves to a fresh session
    // for the target, which discovers the engine again (without waiting, like
    // the first time), and is sent once more through it (see Rediscover).
    struct LibSession {
        uint64_t id = 0;
        std::string key;
        VnSnmpTarget target;
        std::string community;
        netsnmp_session* ss = nullptr;     // the session requests go through
        netsnmp_session* probe = nullptr;  // SNMPv3 discovery session
        State state = State::Idle;
        bool probeAnswered = false;
        int probeResult = 0;
        std::string engineId;
        std::deque<uint64_t> queued;  // SNMPv3 requests (handles) waiting for discovery
        int inFlight = 0;
        uint64_t lastUse = 0;
        bool retired = false;  // see above; closed by AfterLibrary()
    };

    struct Request {
        VnSnmpCallback callback;
        uint64_t session = 0;
        std::string address;
        uint16_t port = 0;
        // The PDU the library holds for this request once it is sent (the
        // library renumbers its message ID on every retry). Valid for as long
        // as the request is listed here: the library frees it only after the
        // callback that finishes the request, or when the session is closed,
        // and a session is closed only with nothing of it listed.
        netsnmp_pdu* sent = nullptr;
        // SNMPv3 only. The library sends each message once (no retries of
        // its own): a time-out is followed by a new discovery of the engine
        // before the next try. A try is any message of the request, its own
        // or a discovery probe, that goes unanswered.
        int triesLeft = 1;
        bool resent = false;  // sent once more after an engine report already
        bool moving = false;  // between sessions (see Rediscover)
        VnPdu pdu;            // what is sent again
    };

    struct Done {
        uint64_t handle;
        VnSnmpCallback callback;
        VnSnmpReply reply;
    };

    std::map<uint64_t, std::unique_ptr<LibSession>> sessions;
    std::map<uint64_t, Request> requests;
    std::deque<Done> done;
    std::vector<uint64_t> moving;  // requests to send again through a fresh session
    struct Sending {
        uint64_t handle = 0;  // the request SendNow hands to the library right now
        bool called = false;  // its callback ran meanwhile,
        int result = 0;       // with this result
    } sending;
    std::map<std::string, std::string> kuCache;  // (hash, pass phrase) -> Ku
    std::function<void()> descriptorsChanged;
    std::function<void()> sent;
    uint64_t nextHandle = 1;
    uint64_t nextSession = 1;
    uint64_t useClock = 0;
    bool inLibrary = false;
    static constexpr size_t kMaxSessions = 16;

    static int RequestCallback(int op, netsnmp_session* session, int reqid, netsnmp_pdu* pdu, void* magic);
    static int ProbeCallback(int op, netsnmp_session* session, int reqid, netsnmp_pdu* pdu, void* magic);
    static int AfterParse(netsnmp_session* session, netsnmp_pdu* pdu, int status);

    // A result after which an SNMPv3 session's engine ID can no longer be
    // trusted.
    static bool LosesEngine(int result)
    {
        return result == VnSnmpResult::Timeout || result == VnSnmpResult::UsmUnknownEngineId ||
               result == VnSnmpResult::UsmNotInTimeWindow;
    }

    LibSession* FindSession(uint64_t id)
    {
        auto it = sessions.find(id);
        return it == sessions.end() ? nullptr : it->second.get();
    }

    void Finish(uint64_t handle, VnSnmpReply reply)
    {
        auto it = requests.find(handle);
        if (it == requests.end()) return;  // cancelled, or already finished by an earlier callback
        reply.agentAddress = it->second.address;
        reply.agentPort = it->second.port;
        if (LibSession* s = FindSession(it->second.session)) {
            --s->inFlight;
            if (s->target.version == VnSnmpVersion::V3 && s->ss && LosesEngine(reply.result)) s->retired = true;
        }
        done.push_back({handle, std::move(it->second.callback), std::move(reply)});
        requests.erase(it);
    }

    static std::string SessionKey(const VnSnmpTarget& t, const std::string& community)
    {
        std::string key = t.address + '\x1f' + std::to_string(t.port) + '\x1f' + std::to_string(VersionNumber(t.version)) + '\x1f' +
                          std::to_string(t.timeout) + '\x1f' + std::to_string(t.retries);
        if (t.version == VnSnmpVersion::V3) {
            key += '\x1f' + t.securityName + '\x1f' + std::to_string(t.authProtocol) + '\x1f' + t.authPassword +
                   '\x1f' + std::to_string(t.privProtocol) + '\x1f' + t.privPassword;
        } else {
            key += '\x1f' + community;
        }
        return key;
    }

    void InitLibSession(netsnmp_session& s, const VnSnmpTarget& t, std::string& peer)
    {
        snmp_sess_init(&s);
        peer = "udp:" + t.address + ":" + std::to_string(t.port);
        s.peername = peer.data();
        s.timeout = static_cast<long>(std::max(t.timeout, 1)) * 10000L;  // hundredths to microseconds
        // SNMPv3: one message per try; the adapter rediscovers the engine
        // before it tries again (see Rediscover).
        s.retries = t.version == VnSnmpVersion::V3 ? 0 : std::max(t.retries, 0);
    }

    int OpenCommunity(LibSession& ls)
    {
        netsnmp_session s;
        std::string peer;
        InitLibSession(s, ls.target, peer);
        s.version = ls.target.version == VnSnmpVersion::V1 ? SNMP_VERSION_1 : SNMP_VERSION_2c;
        s.community = reinterpret_cast<u_char*>(ls.community.data());
        s.community_len = ls.community.size();
        s.callback = RequestCallback;
        ls.ss = snmp_open(&s);
        if (!ls.ss) return TranslateLibError(s.s_snmp_errno ? s.s_snmp_errno : snmp_errno);
        ls.state = State::Ready;
        return 0;
    }

    // Opens a session with an empty user and no probing of its own, and sends
    // it an empty GET: the agent answers with an unknown-engine-ID report that
    // carries its engine ID. Nothing here waits.
    int StartDiscovery(LibSession& ls)
    {
        netsnmp_session s;
        std::string peer;
        InitLibSession(s, ls.target, peer);
        s.version = SNMP_VERSION_3;
        s.securityModel = SNMP_SEC_MODEL_USM;
        s.securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        s.securityName = const_cast<char*>("");
        s.securityNameLen = 0;
        s.flags |= SNMP_FLAGS_DONT_PROBE;
        s.callback = ProbeCallback;
        s.callback_magic = reinterpret_cast<void*>(static_cast<uintptr_t>(ls.id));
        ls.probe = snmp_open(&s);
        if (!ls.probe) return TranslateLibError(s.s_snmp_errno ? s.s_snmp_errno : snmp_errno);
        // Set on the open session: without it the library would probe by
        // itself, synchronously, inside the send below.
        ls.probe->flags |= SNMP_FLAGS_DONT_PROBE;
        netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
        pdu->securityModel = SNMP_SEC_MODEL_USM;
        pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        pdu->securityName = strdup("");  // an empty name, not a missing one
        pdu->securityNameLen = 0;
        ls.probeAnswered = false;
        ls.probeResult = 0;
        if (snmp_async_send(ls.probe, pdu, ProbeCallback, reinterpret_cast<void*>(static_cast<uintptr_t>(ls.id))) ==
            0) {
            int err = TranslateLibError(SessionError(ls.probe));
            snmp_free_pdu(pdu);
            snmp_close(ls.probe);
            ls.probe = nullptr;
            return err;
        }
        ls.state = State::Discovering;
        return 0;
    }

    std::string Ku(const ProtocolOid& hash, const std::string& pass, int& err)
    {
        std::string key = std::to_string(hash.id[hash.len - 1]) + '\x1f' + pass;
        auto it = kuCache.find(key);
        if (it != kuCache.end()) return it->second;
        u_char ku[USM_LENGTH_KU_HASHBLOCK];
        size_t kuLen = sizeof ku;
        std::string p = pass;
        if (generate_Ku(hash.id, static_cast<u_int>(hash.len), reinterpret_cast<u_char*>(p.data()), p.size(), ku,
                        &kuLen) != SNMPERR_SUCCESS) {
            err = VnSnmpResult::UsmError;  // pass phrase refused (shorter than 8 characters)
            return {};
        }
        std::string result(reinterpret_cast<char*>(ku), kuLen);
        kuCache.emplace(key, result);
        return result;
    }

    std::string Kul(const ProtocolOid& hash, const std::string& engineId, const std::string& ku, int& err)
    {
        u_char kul[USM_LENGTH_KU_HASHBLOCK];
        size_t kulLen = sizeof kul;
        std::string e = engineId;
        std::string k = ku;
        if (generate_kul(hash.id, static_cast<u_int>(hash.len), reinterpret_cast<u_char*>(e.data()), e.size(),
                         reinterpret_cast<u_char*>(k.data()), k.size(), kul, &kulLen) != SNMPERR_SUCCESS) {
            err = VnSnmpResult::UsmError;
            return {};
        }
        return std::string(reinterpret_cast<char*>(kul), kulLen);
    }

    // Makes the library's user list hold exactly this user for the engine:
    // the list is process-wide and keyed by (engine ID, name), so a user whose
    // pass phrases or protocols changed is evicted and registered afresh.
    int EnsureUser(const LibSession& ls, int securityLevel)
    {
        const VnSnmpTarget& t = ls.target;
        ProtocolOid auth{nullptr, 0};
        ProtocolOid priv{nullptr, 0};
        size_t privKeyLen = 0;
        bool hasAuth = AuthProtocolOid(t.authProtocol, auth);
        bool hasPriv = PrivProtocolOid(t.privProtocol, priv, privKeyLen);
        int err = 0;
        std::string authKey;
        std::string privKey;
        if (hasAuth) {
            authKey = Kul(auth, ls.engineId, Ku(auth, t.authPassword, err), err);
            if (hasPriv && err == 0) {
                privKey = Kul(auth, ls.engineId, Ku(auth, t.privPassword, err), err);
                if (privKey.size() < privKeyLen) err = VnSnmpResult::UsmError;
                privKey.resize(privKeyLen);
            }
        }
        if (err != 0 && securityLevel >= 2) return err;

        usmUser* user = ListedUser(ls.engineId, t.securityName);
        if (!hasAuth) auth = {usmNoAuthProtocol, OID_LENGTH(usmNoAuthProtocol)};
        if (!hasAuth || !hasPriv) priv = {usmNoPrivProtocol, OID_LENGTH(usmNoPrivProtocol)};
        auto sameOid = [](const oid* a, size_t alen, const ProtocolOid& b) {
            return a && snmp_oid_compare(a, alen, b.id, b.len) == 0;
        };
        auto sameKey = [](const u_char* k, size_t klen, const std::string& expected) {
            return (k ? std::string(reinterpret_cast<const char*>(k), klen) : std::string()) == expected;
        };
        if (user) {
            bool same = sameOid(user->authProtocol, user->authProtocolLen, auth) &&
                        sameOid(user->privProtocol, user->privProtocolLen, priv) &&
                        sameKey(user->authKey, user->authKeyLen, authKey) &&
                        sameKey(user->privKey, user->privKeyLen, privKey);
            if (same) return 0;
            RemoveListedUser(user);
        }
        user = usm_create_user();
        if (!user) return VnSnmpResult::UsmError;
        user->engineID = static_cast<u_char*>(netsnmp_memdup(ls.engineId.data(), ls.engineId.size()));
        user->engineIDLen = ls.engineId.size();
        user->name = strdup(t.securityName.c_str());
        user->secName = strdup(t.securityName.c_str());
        SNMP_FREE(user->authProtocol);
        user->authProtocol = snmp_duplicate_objid(auth.id, auth.len);
        user->authProtocolLen = auth.len;
        SNMP_FREE(user->privProtocol);
        user->privProtocol = snmp_duplicate_objid(priv.id, priv.len);
        user->privProtocolLen = priv.len;
        if (hasAuth) {
            user->authKey = static_cast<u_char*>(netsnmp_memdup(authKey.data(), authKey.size()));
            user->authKeyLen = authKey.size();
        }
        if (hasAuth && hasPriv) {
            user->privKey = static_cast<u_char*>(netsnmp_memdup(privKey.data(), privKey.size()));
            user->privKeyLen = privKey.size();
        }
        user->userStatus = RS_ACTIVE;
        user->userStorageType = ST_VOLATILE;
        usm_add_user(user);
        return 0;
    }

    int OpenUserSession(LibSession& ls)
    {
        netsnmp_session s;
        std::string peer;
        InitLibSession(s, ls.target, peer);
        s.version = SNMP_VERSION_3;
        s.securityModel = SNMP_SEC_MODEL_USM;
        s.securityName = const_cast<char*>(ls.target.securityName.c_str());
        s.securityNameLen = ls.target.securityName.size();
        s.securityEngineID = reinterpret_cast<u_char*>(ls.engineId.data());
        s.securityEngineIDLen = ls.engineId.size();
        s.contextEngineID = reinterpret_cast<u_char*>(ls.engineId.data());
        s.contextEngineIDLen = ls.engineId.size();
        s.flags |= SNMP_FLAGS_DONT_PROBE;
        s.callback = RequestCallback;
        // AfterParse sees the reports the library drops (see there).
        ls.ss = snmp_open_ex(&s, nullptr, nullptr, AfterParse, nullptr, nullptr, nullptr);
        if (!ls.ss) return TranslateLibError(s.s_snmp_errno ? s.s_snmp_errno : snmp_errno);
        ls.ss->flags |= SNMP_FLAGS_DONT_PROBE;
        ls.state = State::Ready;
        return 0;
    }

    // Hands one PDU to the library on a ready session. Returns 0 or a result.
    int SendNow(LibSession& ls, uint64_t handle, const VnPdu& vp)
    {
        if (ls.target.version == VnSnmpVersion::V3) {
            int err = EnsureUser(ls, vp.securityLevel);
            if (err != 0) return err;
        }
        netsnmp_pdu* pdu = snmp_pdu_create(Command(vp.type));
        if (ls.target.version == VnSnmpVersion::V3) {
            pdu->securityLevel = vp.securityLevel >= 3   ? SNMP_SEC_LEVEL_AUTHPRIV
                                 : vp.securityLevel == 2 ? SNMP_SEC_LEVEL_AUTHNOPRIV
                                                         : SNMP_SEC_LEVEL_NOAUTH;
            if (!vp.contextName.empty()) {
                pdu->contextName = static_cast<char*>(netsnmp_memdup(vp.contextName.data(), vp.contextName.size()));
                pdu->contextNameLen = vp.contextName.size();
            }
            if (!vp.contextEngineId.empty()) {
                pdu->contextEngineID =
                    static_cast<u_char*>(netsnmp_memdup(vp.contextEngineId.data(), vp.contextEngineId.size()));
                pdu->contextEngineIDLen = vp.contextEngineId.size();
            }
        }
        if (vp.type == VnPduType::GetBulk) {
            pdu->non_repeaters = 0;
            pdu->max_repetitions = std::max(vp.maxRepetitions, 1);
        }
        for (const VnVarBind& vb : vp.varbinds) {
            if (!AddVariable(pdu, vb, vp.type == VnPduType::Set)) {
                snmp_free_pdu(pdu);
                return VnSnmpResult::InvalidPdu;
            }
        }
        // The callback data is the request's handle, not a pointer: a reply for
        // a request that was cancelled finds no record and is dropped.
        // The library may run the callback from inside the send (SEND_FAILED):
        // that result is caught here rather than finishing the request,
        // because the caller gets the failure as the return value.
        inLibrary = true;
        sending = {handle, false, 0};
        int sent =
            snmp_async_send(ls.ss, pdu, RequestCallback, reinterpret_cast<void*>(static_cast<uintptr_t>(handle)));
        const Sending caught = sending;
        sending = {};
        inLibrary = false;
        if (sent == 0) {
            // Not sent: the PDU is still ours.
            int err = caught.called && caught.result != 0 ? caught.result : TranslateLibError(SessionError(ls.ss));
            snmp_free_pdu(pdu);
            return err == 0 || err == VnSnmpResult::ClassError ? VnSnmpResult::TransportFailed : err;
        }
        auto it = requests.find(handle);
        if (it != requests.end()) it->second.sent = pdu;
        if (caught.called) {
            VnSnmpReply reply;
            reply.result = caught.result;
            Finish(handle, std::move(reply));
        }
        return 0;
    }

    void CloseSession(LibSession& ls)
    {
        if (ls.probe) snmp_close(ls.probe);
        if (ls.ss) snmp_close(ls.ss);
        ls.probe = nullptr;
        ls.ss = nullptr;
    }

    // Forgets what the library keeps process-wide about a retired session's
    // engine: the user registered under the old engine ID and the agent's
    // boots and time (kept once authenticated, they would outweigh what a new
    // discovery learns of an agent that came back with the same engine ID and
    // fewer boots). Left alone while another SNMPv3 session still uses that
    // engine ID or talks to the same agent (it may be discovering it right
    // now); the last one to be retired forgets it. A fresh session registers
    // the user again under the engine ID it discovers.
    void ForgetEngine(const LibSession& ls)
    {
        if (ls.engineId.empty()) return;
        for (auto& [id, other] : sessions) {
            if (other.get() == &ls || other->retired || other->target.version != VnSnmpVersion::V3) continue;
            if (other->engineId == ls.engineId ||
                (other->target.address == ls.target.address && other->target.port == ls.target.port))
                return;
        }
        VnForgetUsmUser(ls.engineId, ls.target.securityName);
        auto* eid = reinterpret_cast<u_char*>(const_cast<char*>(ls.engineId.data()));
        free_enginetime(eid, ls.engineId.size());
    }

    // Closes the retired sessions that have nothing in flight. Returns true
    // when one was closed.
    bool CloseRetired()
    {
        bool closed = false;
        for (auto it = sessions.begin(); it != sessions.end();) {
            LibSession& ls = *it->second;
            if (!ls.retired || ls.inFlight > 0 || ls.state == State::Discovering || !ls.queued.empty()) {
                ++it;
                continue;
            }
            CloseSession(ls);
            ForgetEngine(ls);
            it = sessions.erase(it);
            closed = true;
        }
        return closed;
    }

    // Keeps the number of library sessions bounded: closes the least recently
    // used session that has nothing in flight.
    void Trim()
    {
        while (sessions.size() > kMaxSessions) {
            auto victim = sessions.end();
            for (auto it = sessions.begin(); it != sessions.end(); ++it) {
                LibSession& s = *it->second;
                if (s.inFlight > 0 || s.state == State::Discovering || !s.queued.empty()) continue;
                if (victim == sessions.end() || s.lastUse < victim->second->lastUse) victim = it;
            }
            if (victim == sessions.end()) return;
            CloseSession(*victim->second);
            sessions.erase(victim);
        }
    }

    // Called from a library callback when an SNMPv3 request ended with a
    // result that says the session's engine may be gone: a time-out with
    // tries left, or the first unknown-engine-ID or not-in-time-window report
    // of the request. The session is retired and the request is marked to
    // move; AfterLibrary() sends it again through a fresh session, which
    // discovers the engine first. Returns false when the result stands (a
    // request that is resent after a report only once, so an agent that
    // keeps refusing ends it with its report, and one out of tries ends with
    // the time-out).
    bool Rediscover(uint64_t handle, int result)
    {
        auto it = requests.find(handle);
        if (it == requests.end()) return false;
        Request& req = it->second;
        LibSession* ls = FindSession(req.session);
        if (!ls || ls->target.version != VnSnmpVersion::V3 || req.moving) return false;
        if (result == VnSnmpResult::Timeout) {
            if (--req.triesLeft <= 0) return false;
        } else if (result == VnSnmpResult::UsmUnknownEngineId || result == VnSnmpResult::UsmNotInTimeWindow) {
            if (req.resent) return false;
            req.resent = true;
        } else {
            return false;
        }
        ls->retired = true;
        req.moving = true;
        req.sent = nullptr;  // the library's record of the old message is no longer ours
        moving.push_back(handle);
        return true;
    }

    // The session requests to a target go through: a live one, or a new one.
    LibSession& SessionFor(const LibSession& like)
    {
        for (auto& [id, s] : sessions) {
            if (s->key == like.key && !s->retired) return *s;
        }
        auto fresh = std::make_unique<LibSession>();
        fresh->id = nextSession++;
        fresh->key = like.key;
        fresh->target = like.target;
        fresh->community = like.community;
        LibSession& ls = *fresh;
        sessions.emplace(fresh->id, std::move(fresh));
        return ls;
    }

    // Hands the requests marked by Rediscover to a fresh session of their
    // target: queued behind its discovery, or sent at once when another
    // request has discovered the engine already. Returns true when a session
    // was opened.
    bool MoveRequests()
    {
        bool opened = false;
        std::vector<uint64_t> handles;
        handles.swap(moving);
        for (uint64_t handle : handles) {
            auto it = requests.find(handle);
            if (it == requests.end()) continue;  // cancelled meanwhile
            Request& req = it->second;
            LibSession* old = FindSession(req.session);
            if (!old) continue;
            LibSession& ls = SessionFor(*old);
            --old->inFlight;
            ++ls.inFlight;
            req.session = ls.id;
            req.moving = false;
            ls.lastUse = ++useClock;
            int err = 0;
            if (ls.state == State::Idle) {
                err = StartDiscovery(ls);
                opened = opened || err == 0;
            }
            if (err == 0 && ls.state == State::Discovering)
                ls.queued.push_back(handle);
            else if (err == 0)
                err = SendNow(ls, handle, req.pdu);
            if (err != 0) {
                VnSnmpReply reply;
                reply.result = err;
                Finish(handle, std::move(reply));
            }
        }
        return opened;
    }

    // Work that must not run inside a library callback: requests that wait
    // for a new discovery move to a fresh session; discoveries that ended
    // open their user session and send what waited for them; retired
    // sessions are closed.
    void AfterLibrary()
    {
        bool changed = MoveRequests();
        changed = CloseRetired() || changed;
        for (auto& [id, sp] : sessions) {
            LibSession& ls = *sp;
            if (ls.state != State::Discovering) continue;
            // The agent's report fills the probe session's engine ID (the
            // library may call back twice for it, security error first).
            const bool known = ls.probe->securityEngineIDLen > 0;
            if (!known && !ls.probeAnswered) continue;
            int result = 0;
            if (known) {
                ls.engineId.assign(reinterpret_cast<char*>(ls.probe->securityEngineID), ls.probe->securityEngineIDLen);
            } else {
                result = ls.probeResult != 0 ? ls.probeResult : VnSnmpResult::UsmUnknownEngineId;
            }
            snmp_close(ls.probe);
            ls.probe = nullptr;
            ls.state = State::Idle;
            changed = true;
            std::deque<uint64_t> waiting;
            waiting.swap(ls.queued);
            if (result == VnSnmpResult::Timeout) {
                // The unanswered probe was a try of every request waiting
                // for it; those with tries left wait for the next probe.
                std::deque<uint64_t> still;
                for (uint64_t handle : waiting) {
                    auto it = requests.find(handle);
                    if (it == requests.end()) continue;  // cancelled meanwhile
                    if (--it->second.triesLeft > 0) {
                        still.push_back(handle);
                    } else {
                        VnSnmpReply reply;
                        reply.result = VnSnmpResult::Timeout;
                        Finish(handle, std::move(reply));
                    }
                }
                if (still.empty()) continue;
                result = StartDiscovery(ls);
                if (result == 0) {
                    ls.queued.swap(still);
                    continue;
                }
                waiting.swap(still);
            }
            if (result == 0) result = OpenUserSession(ls);
            for (uint64_t handle : waiting) {
                auto it = requests.find(handle);
                if (it == requests.end()) continue;  // cancelled meanwhile
                int err = result != 0 ? result : SendNow(ls, handle, it->second.pdu);
                if (err != 0) {
                    VnSnmpReply reply;
                    reply.result = err;
                    Finish(handle, std::move(reply));
                }
            }
        }
        if (changed && descriptorsChanged) descriptorsChanged();
    }
};

int VnSnmpAdapter::Impl::RequestCallback(int op, netsnmp_session* session, int, netsnmp_pdu* pdu, void* magic)
{
    if (!g_instance || op == NETSNMP_CALLBACK_OP_RESEND) return 1;
    Impl& self = *g_instance->m_impl;
    auto handle = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(magic));
    auto it = self.requests.find(handle);
    if (it == self.requests.end()) return 1;  // cancelled, or finished already
    // An earlier message of a request that is being sent again (through
    // another session, or soon): its late answers and time-out are not the
    // request's.
    if (it->second.moving) return 1;
    if (LibSession* ls = self.FindSession(it->second.session); ls && ls->ss != session) return 1;
    if (self.sending.handle == handle && op == NETSNMP_CALLBACK_OP_SEND_FAILED) {
        self.sending.called = true;
        self.sending.result = session ? TranslateLibError(SessionError(session)) : VnSnmpResult::TransportFailed;
        if (self.sending.result == VnSnmpResult::ClassError) self.sending.result = VnSnmpResult::TransportFailed;
        return 1;
    }
    VnSnmpReply reply;
    switch (op) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE: ReadReply(pdu, reply); break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT: reply.result = VnSnmpResult::Timeout; break;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        if (pdu && pdu->command == SNMP_MSG_REPORT) {
            reply.result = TranslateLibError(snmpv3_get_report_type(pdu));
        } else {
            int err = session ? SessionError(session) : 0;
            reply.result = err != 0 ? TranslateLibError(err) : VnSnmpResult::UsmError;
        }
        break;
    default:  // SEND_FAILED, DISCONNECT
        reply.result = session ? TranslateLibError(SessionError(session)) : VnSnmpResult::TransportFailed;
        if (reply.result == VnSnmpResult::ClassError) reply.result = VnSnmpResult::TransportFailed;
        break;
    }
    if (!self.Rediscover(handle, reply.result)) self.Finish(handle, std::move(reply));
    return 1;
}

// Runs for every message that reaches an SNMPv3 user session, once the library
// has parsed it, with the library's status. The library drops a report it
// could not process, and the request it answers would then only time out. An
// agent that no longer knows the session's engine ID answers with an
// unknown-engine-ID report under its new engine ID, for which the library
// holds no user; a not-in-time-window report whose boots and time the library
// cannot accept is dropped too. Such a report ends the request it answers
// (matched by message ID) with the report's own result.
int VnSnmpAdapter::Impl::AfterParse(netsnmp_session* session, netsnmp_pdu* pdu, int status)
{
    if (status == SNMPERR_SUCCESS || !g_instance || !pdu || pdu->command != SNMP_MSG_REPORT) return 1;
    Impl& self = *g_instance->m_impl;
    LibSession* ls = nullptr;
    for (auto& [id, s] : self.sessions) {
        if (s->ss == session) {
            ls = s.get();
            break;
        }
    }
    if (!ls) return 1;
    VnSnmpReply reply;
    reply.result = TranslateLibError(snmpv3_get_report_type(pdu));
    if (LosesEngine(reply.result)) ls->retired = true;
    for (auto& [handle, req] : self.requests) {
        if (req.session == ls->id && req.sent && req.sent->msgid == pdu->msgid) {
            if (!self.Rediscover(handle, reply.result)) self.Finish(handle, std::move(reply));
            break;
        }
    }
    return 1;  // the library's own status stands
}

int VnSnmpAdapter::Impl::ProbeCallback(int op, netsnmp_session*, int, netsnmp_pdu*, void* magic)
{
    if (!g_instance || op == NETSNMP_CALLBACK_OP_RESEND) return 1;
    Impl& self = *g_instance->m_impl;
    LibSession* ls = self.FindSession(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(magic)));
    if (!ls || ls->probeAnswered || op == NETSNMP_CALLBACK_OP_SEC_ERROR) return 1;
    ls->probeAnswered = true;
    // Any answer at all (normally the unknown-engine-ID report) has filled the
    // probe session's engine ID; AfterLibrary() checks that.
    ls->probeResult = op == NETSNMP_CALLBACK_OP_TIMED_OUT     ? VnSnmpResult::Timeout
                      : op == NETSNMP_CALLBACK_OP_SEND_FAILED ? VnSnmpResult::TransportFailed
                                                              : 0;
    return 1;
}

// ---- public interface ---------------------------------------------------------

VnSnmpAdapter::VnSnmpAdapter() : m_impl(std::make_unique<Impl>()) {}

VnSnmpAdapter::~VnSnmpAdapter() = default;

VnSnmpAdapter* VnSnmpAdapter::Instance()
{
    return g_instance;
}

// The library is initialised once per process and shut down at exit: a
// second init_snmp() after snmp_shutdown() loses memory inside the library,
// so a session that is shut down and started again (tests, a restarted main
// window) reuses the initialised library and only renews the adapter.
namespace {

std::unique_ptr<QTemporaryDir> g_privateDir;

bool InitLibrary()
{
    if (g_privateDir) return true;
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return false;
    const std::string path = dir->path().toStdString();
    // Made beforehand, so that the library does not announce it on stderr.
    QDir(dir->path()).mkpath("cert_indexes");
    // The module works with numeric OIDs only: no MIB file is ever read. The
    // configuration and persistence directories are private, so the system's
    // SNMP configuration is neither read nor written.
    // The two variables are set only for the library's start-up and put back
    // afterwards, so that programs this process starts see the environment
    // it was given.
    struct SavedVariable {
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<SavedVariable> saved;
    for (const char* name : {"MIBS", "MIBDIRS"}) {
        const char* old = std::getenv(name);
        saved.push_back({name, old != nullptr, old ? old : ""});
        setenv(name, "", 1);
    }
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, path.c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, path.c_str());
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    init_snmp("vnsnmp");
    for (const SavedVariable& v : saved) {
        if (v.had)
            setenv(v.name, v.value.c_str(), 1);
        else
            unsetenv(v.name);
    }
    g_privateDir = std::move(dir);
    // Registered after the directory exists, so it runs before the
    // directory's own removal at exit.
    std::atexit([] {
        snmp_shutdown("vnsnmp");
        g_privateDir.reset();
    });
    return true;
}

}  // namespace

int VnSnmpAdapter::Create()
{
    if (g_instance) return 0;
    if (!InitLibrary()) return SNMPERR_GENERR;
    g_instance = new VnSnmpAdapter();
    return 0;
}

void VnSnmpAdapter::Destroy()
{
    if (!g_instance) return;
    Impl& self = *g_instance->m_impl;
    // Everything still outstanding is told that the session is going away.
    std::deque<Impl::Done> pending;
    pending.swap(self.done);
    for (auto& [handle, req] : self.requests) {
        VnSnmpReply reply;
        reply.result = VnSnmpResult::SessionDestroyed;
        reply.agentAddress = req.address;
        reply.agentPort = req.port;
        pending.push_back({handle, std::move(req.callback), std::move(reply)});
    }
    self.requests.clear();
    for (auto& [id, ls] : self.sessions) self.CloseSession(*ls);
    self.sessions.clear();
    VnSnmpAdapter* adapter = g_instance;
    g_instance = nullptr;
    for (Impl::Done& d : pending) {
        if (d.reply.result != VnSnmpResult::SessionDestroyed) d.reply.result = VnSnmpResult::SessionDestroyed;
        if (d.callback) d.callback(d.reply);
    }
    delete adapter;
}

void VnSnmpAdapter::SetLocalEngine(const std::string& engineId, uint32_t boots)
{
    set_exact_engineID(reinterpret_cast<const u_char*>(engineId.data()), engineId.size());
    // The library reads the boots value as a stored one and counts this
    // start on top of it; feed it one less, and check.
    std::string previous = std::to_string(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", previous.data());
    if (snmpv3_local_snmpEngineBoots() != boots) {
        std::string exact = std::to_string(boots);
        engineBoots_conf("engineBoots", exact.data());
    }
}

int VnSnmpAdapter::Send(const VnSnmpTarget& target, const VnPdu& pdu, VnSnmpCallback callback, uint64_t& handle)
{
    Impl& self = *m_impl;
    handle = 0;
    if (target.version == VnSnmpVersion::V3) {
        // USM has no user without a name: refused before anything is sent.
        if (target.securityName.empty()) return VnSnmpResult::UsmUnknownSecurityName;
        ProtocolOid p{nullptr, 0};
        size_t keyLen = 0;
        if (target.authProtocol != 1 && !AuthProtocolOid(target.authProtocol, p))
            return VnSnmpResult::UsmUnsupportedAuthProtocol;
        if (target.privProtocol != 1 && !PrivProtocolOid(target.privProtocol, p, keyLen))
            return VnSnmpResult::UsmUnsupportedPrivProtocol;
        if ((pdu.securityLevel >= 2 && target.authProtocol == 1) ||
            (pdu.securityLevel >= 3 && target.privProtocol == 1))
            return VnSnmpResult::UsmUnsupportedSecurityLevel;
    }
    const std::string& community = pdu.type == VnPduType::Set ? target.writeCommunity : target.readCommunity;
    std::string key = Impl::SessionKey(target, community);
    Impl::LibSession* ls = nullptr;
    for (auto& [id, s] : self.sessions) {
        if (s->key == key && !s->retired) {
            ls = s.get();
            break;
        }
    }
    if (!ls) {
        auto fresh = std::make_unique<Impl::LibSession>();
        fresh->id = self.nextSession++;
        fresh->key = key;
        fresh->target = target;
        fresh->community = community;
        ls = fresh.get();
        self.sessions.emplace(fresh->id, std::move(fresh));
    }
    ls->lastUse = ++self.useClock;

    bool opened = false;
    if (ls->state == Impl::State::Idle) {
        int err = target.version == VnSnmpVersion::V3 ? self.StartDiscovery(*ls) : self.OpenCommunity(*ls);
        if (err != 0) {
            self.sessions.erase(ls->id);
            return err;
        }
        opened = true;
    }

    handle = self.nextHandle++;
    Impl::Request& req = self.requests[handle];
    req.callback = std::move(callback);
    req.session = ls->id;
    req.address = target.address;
    req.port = target.port;
    if (target.version == VnSnmpVersion::V3) {
        req.triesLeft = std::max(target.retries, 0) + 1;
        req.pdu = pdu;
    }
    ++ls->inFlight;
    int err = 0;
    if (ls->state == Impl::State::Discovering) {
        ls->queued.push_back(handle);
    } else {
        err = self.SendNow(*ls, handle, pdu);
    }
    if (err != 0) {
        self.requests.erase(handle);
        --ls->inFlight;
        handle = 0;
    }
    if (opened) {
        self.Trim();
        if (self.descriptorsChanged) self.descriptorsChanged();
    }
    if (err == 0 && self.sent) self.sent();
    return err;
}

void VnSnmpAdapter::Cancel(uint64_t handle)
{
    Impl& self = *m_impl;
    auto it = self.requests.find(handle);
    if (it != self.requests.end()) {
        if (Impl::LibSession* s = self.FindSession(it->second.session)) --s->inFlight;
        self.requests.erase(it);
    }
    for (auto d = self.done.begin(); d != self.done.end(); ++d) {
        if (d->handle == handle) {
            self.done.erase(d);
            break;
        }
    }
}

uint64_t VnSnmpAdapter::Post(VnSnmpCallback callback, VnSnmpReply reply)
{
    Impl& self = *m_impl;
    const uint64_t handle = self.nextHandle++;
    self.done.push_back({handle, std::move(callback), std::move(reply)});
    if (self.sent) self.sent();
    return handle;
}

namespace {

// What the library waits for: its sockets, and when its next timer is due
// (none while `block` is set).
struct LibraryWait {
    int numfds = 0;
    fd_set fds;
    struct timeval tv = {0, 0};
    int block = 1;
};

LibraryWait AskLibrary()
{
    LibraryWait w;
    FD_ZERO(&w.fds);
    snmp_select_info(&w.numfds, &w.fds, &w.tv, &w.block);
    return w;
}

}  // namespace

int VnSnmpAdapter::Process(int waitMs, int readableFd)
{
    Impl& self = *m_impl;
    // Posted replies are delivered at once: no wait, and no look at the
    // library unless a socket is known to be readable (what else arrived is
    // read by the next tick).
    const bool onlyQueued = !self.done.empty() && readableFd < 0;
    if (onlyQueued || self.inLibrary) {
        // nothing to read now
    } else if (readableFd >= 0 && readableFd < FD_SETSIZE) {
        // The library receives with MSG_DONTWAIT: should another read have
        // taken the datagram since the notifier saw it (a blocking request
        // waiting inside a completion), this read finds nothing and returns.
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(readableFd, &fds);
        self.inLibrary = true;
        snmp_read(&fds);
        snmp_timeout();
        self.inLibrary = false;
        self.AfterLibrary();
    } else {
        LibraryWait library = AskLibrary();
        struct timeval wait = {waitMs / 1000, (waitMs % 1000) * 1000};
        const timeval& tv = library.tv;
        if (!library.block && (tv.tv_sec < wait.tv_sec || (tv.tv_sec == wait.tv_sec && tv.tv_usec < wait.tv_usec)))
            wait = tv;
        if (library.numfds > 0 || wait.tv_sec > 0 || wait.tv_usec > 0) {
            fd_set& fds = library.fds;
            int n = select(library.numfds, &fds, nullptr, nullptr, &wait);
            self.inLibrary = true;
            if (n > 0) snmp_read(&fds);
            snmp_timeout();
            self.inLibrary = false;
        }
        self.AfterLibrary();
    }
    int delivered = 0;
    while (!self.done.empty()) {
        Impl::Done d = std::move(self.done.front());
        self.done.pop_front();
        ++delivered;
        if (d.callback) d.callback(d.reply);
    }
    return delivered;
}

std::vector<int> VnSnmpAdapter::Descriptors() const
{
    const LibraryWait library = AskLibrary();
    std::vector<int> result;
    for (int fd = 0; fd < library.numfds; ++fd) {
        if (FD_ISSET(fd, &library.fds)) result.push_back(fd);
    }
    return result;
}

void VnSnmpAdapter::SetDescriptorsChangedHook(std::function<void()> hook)
{
    m_impl->descriptorsChanged = std::move(hook);
}

void VnSnmpAdapter::SetSentHook(std::function<void()> hook)
{
    m_impl->sent = std::move(hook);
}

int VnSnmpAdapter::Pending() const
{
    return static_cast<int>(m_impl->requests.size() + m_impl->done.size());
}

bool VnSnmpAdapter::Queued() const
{
    return !m_impl->done.empty();
}

int VnSnmpAdapter::DueInMs() const
{
    if (!m_impl->done.empty()) return 0;
    const LibraryWait library = AskLibrary();
    if (library.block) return -1;
    const long long ms = (static_cast<long long>(library.tv.tv_sec) * 1000000 + library.tv.tv_usec + 999) / 1000;
    return static_cast<int>(std::min<long long>(ms, 24LL * 3600 * 1000));
}

bool VnForgetUsmUser(const std::string& engineId, const std::string& name)
{
    usmUser* user = ListedUser(engineId, name);
    if (!user) return false;
    RemoveListedUser(user);
    return true;
}

bool VnDecodeCommunityMessage(const uint8_t* data, size_t size, VnSnmpReply& reply)
{
    if (!InitLibrary()) return false;
    // The library parses in place and wants a writable buffer.
    std::vector<u_char> bytes(data, data + size);
    size_t length = bytes.size();
    u_char community[256];
    size_t communityLength = sizeof community;
    long version = 0;
    u_char* rest = snmp_comstr_parse(bytes.data(), &length, community, &communityLength, &version);
    if (!rest || (version != SNMP_VERSION_1 && version != SNMP_VERSION_2c)) return false;
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_RESPONSE);
    if (!pdu) return false;
    pdu->version = version;
    const bool parsed = snmp_pdu_parse(pdu, rest, &length) == SNMPERR_SUCCESS;
    if (parsed) {
        reply = VnSnmpReply();
        ReadReply(pdu, reply);
    }
    snmp_free_pdu(pdu);
    return parsed;
}
