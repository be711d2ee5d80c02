#pragma once
// The request engine: turns a var list into GET, GET-NEXT and SET requests
// against the agent and writes the answers back into the var list as value
// texts. Every operation has a blocking and an asynchronous form; a table is
// walked one row per step, the caller repeating the step until the engine
// reports the end (one GET-NEXT per step, or with bulkRows one GET-BULK for
// many steps where the session and the agent allow it).

#include "BulkAgents.h"
#include "SessionSettings.h"
#include "VnCatalogue.h"
#include "VnSNMPVarList.h"
#include "VnValue.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class VnSNMPRequest;
// The library-independent PDU and reply of the SNMP adapter, which is private
// to the session library: callers of BuildPdu see them only when they are
// allowed to include the adapter's header.
struct VnPdu;
struct VnSnmpReply;

// Called when an asynchronous request has completed, with the context given
// when it was sent, the error record and the request's var list.
using VnSNMPCompletion = void (*)(void* context, const VnSNMPError& error, VnSNMPVarList& varList);

// One variable a SET sent: its instance OID, the entry it came from, and the
// codec's text of the typed value that went out (through the entry's option
// list), the form in which a value read back is compared with it.
struct VnSentVar {
    std::string oid;
    std::string label;
    uint32_t type = 0;
    const VnOptionList* options = nullptr;  // the entry's, shared
    std::string text;
};

class VnSNMPRequest {
public:
    enum class PduMode { FIRST, NEXT, SET };

    VnSNMPRequest();
    virtual ~VnSNMPRequest();
    VnSNMPRequest(const VnSNMPRequest&) = delete;
    VnSNMPRequest& operator=(const VnSNMPRequest&) = delete;

    // ---- the eight operations a subclass may replace, in slot order ----
    virtual std::string ExpandReferences(const std::string& text, bool quoteTexts, char marker);
    virtual std::string DecodeIndexKey(int keyIndex, const std::string& instance);
    virtual std::string EncodeIndexKey(int keyIndex);
    virtual void StoreResponseValue(int entryIndex, const VnValue& value);
    virtual VnValue PutSetValue(int entryIndex);
    virtual void PostProcess(int entryIndex, bool afterRead);
    virtual bool EvaluateCondition(const std::string& expression);
    virtual bool IsColumnFinished(const std::string& columnOid, const std::string& requestedOid,
                                  const std::string& returnedOid);

    // ---- operations ----
    // Blocking read: true when a table row was delivered and the walk goes
    // on, false otherwise. Raises VnException on failure.
    bool Fetch(bool first);
    // Asynchronous read; the completion runs later, inside the event pump.
    bool FetchAsync(VnSNMPCompletion completion, void* context, bool first);
    // Blocking SET of the entries chosen by indexList ("0,3"; empty: all),
    // with the value texts of valueSource at the matching positions. The var
    // list is restored afterwards, whatever the outcome.
    bool SetValues(bool processReply, const std::string& indexList = {},
                   const std::vector<std::string>* valueSource = nullptr);
    bool SetValuesAsync(VnSNMPCompletion completion, void* context, bool processReply,
                        const std::string& indexList = {}, const std::vector<std::string>* valueSource = nullptr);
    bool PassesRowFilter();
    // What the last SET built by this request sent, varbind by varbind
    // (kept whatever became of the SET: a time-out leaves it unknown whether
    // the agent took it).
    const std::vector<VnSentVar>& LastSent() const { return m_lastSent; }

    // The instance part of the current row: the encoded keys joined with ".".
    std::string BuildRowIndex();
    // Fills the key entries from an instance part.
    void DecodeRowIndex(const std::string& instance);
    // The PDU of a mode, which entry each of its varbinds belongs to, and the
    // OID text of each varbind.
    VnPdu BuildPdu(PduMode mode, std::vector<int>* entries = nullptr, std::vector<std::string>* oids = nullptr);

    void LoadSessionSettings();

    // Whether the request may send: an operation of a disabled request
    // sends nothing and returns false. Owners switch it off for a page
    // that is not shown and for a window that closes.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // The longest one request can take, in milliseconds: the time-out of
    // each try with every retry, twice over for SNMPv3 (its engine
    // discoveries, before the first try and again before a retry or the one
    // resend after an engine report, are answered round trips of their own),
    // and a margin for the tick that delivers the end. Every bounded wait
    // for this request uses it.
    int TimeLimitMs() const;
    // Whether the last answer to a read of a scalar var list brought entry
    // `entryIndex` no value: noSuchObject, noSuchInstance, a NULL, or no
    // varbind at all. Its value text cannot tell that from an empty value.
    bool LacksValue(int entryIndex) const;
    // The GET-NEXT and GET-BULK requests this request has put on the wire
    // (for measurements and tests; steps answered from a GET-BULK's reply
    // send nothing).
    int SentGetNexts() const { return m_sentGetNexts; }
    int SentGetBulks() const { return m_sentGetBulks; }

    // ---- fields ----
    bool useGetNext = false;
    int32_t timeout = 100;
    int32_t retries = 1;
    VnSNMPDevice device;
    VnSNMPScope scope;
    VnSNMPSecurity security;
    VnSNMPVarList varList;
    std::string rowFilter;
    int32_t outstanding = 0;
    // Rows a table walk asks for in one GET-BULK when the session is SNMPv2c
    // or SNMPv3 (0: one GET-NEXT per row, as the module's own windows walk).
    // Each step still delivers one row, the same row a GET-NEXT would have
    // brought: the steps after a GET-BULK are answered from its reply.
    int32_t bulkRows = 0;

    // What a walk step's PDU on the wire is, when bulkRows is set.
    using BulkSend = bulkagents::Send;

    // How long the destructor waits for outstanding replies.
    static constexpr int kDestroyWaitMs = 6000;

private:
    bool m_enabled = true;
    // The instance part of the last row a walk delivered; a table var list
    // without key columns addresses its SET with it.
    std::string m_lastRowInstance;
    std::vector<VnSentVar> m_lastSent;
    // The entries the last scalar read brought no value (LacksValue).
    std::vector<int> m_lacking;

    struct Sent;
    struct Asked;
    struct Column;
    struct BulkRuns;
    struct Outcome {
        bool row = false;    // a table row was delivered
        bool ended = false;  // the walk has ended (or the list is not a table)
    };

    // The column OID of an entry (its OID, plus the list's instance suffix),
    // as text and as sub-identifiers, kept until the entry's OID or the
    // suffix changes.
    const Column& ColumnOf(int entryIndex) const;
    const std::string& ColumnOid(int entryIndex) const;
    // True when IsColumnFinished is this class's own: only then may a walk
    // compare sub-identifiers instead of handing texts to that operation.
    bool OwnColumnTest() const;
    VnPdu BuildPdu(PduMode mode, Asked& asked, bool keepTexts);
    Outcome ProcessFetchReply(const VnSnmpReply& reply, const Asked& asked, int code);
    Outcome TakeRowByArcs(const VnSnmpReply& reply, const Asked& asked);
    Outcome TakeRowByTexts(const VnSnmpReply& reply, const std::vector<int>& entries,
                           const std::vector<std::string>& requested);
    Outcome EndWalk(const std::vector<int>& entries);
    void ProcessSetReply(const VnSnmpReply& reply, const std::vector<int>& entries);
    void SendPdu(VnPdu& pdu, Asked& asked, bool isFetch, bool processReply, VnSNMPCompletion completion, void* context,
                 bool async, VnSnmpReply* syncReply, BulkSend bulk = BulkSend::None);
    void OnReply(const std::shared_ptr<Sent>& sent, const VnSnmpReply& reply);
    // A walk step with bulkRows: answered from what earlier GET-BULKs of the
    // walk brought, or by a new GET-BULK (its reply kept for the next steps).
    // An agent that does not take GET-BULK gets the step's GET-NEXT instead,
    // and only GET-NEXTs for the rest of the session once one was answered.
    bool WalksInBulk(const VnPdu& pdu) const;
    std::string BulkScope() const;
    void FetchInBulk(VnPdu& pdu, Asked& asked, bool first, VnSNMPCompletion completion, void* context, bool async,
                     VnSnmpReply* syncReply);
    // Sends one GET-BULK of the step in `pdu` beside it, asking an agent of
    // unknown support; its answer is recorded for the session.
    void ProbeBulk(const VnPdu& step, const std::vector<int>& entries, const std::string& where);
    // Rows one GET-BULK of the step in `pdu` asks for.
    int BulkRepetitions(const VnPdu& pdu, const std::vector<int>& entries) const;
    // The answer to an asynchronous step's GET-BULK or its fallback: sent
    // again smaller, as a GET-NEXT, or handed to OnReply.
    void OnBulkAnswer(const std::shared_ptr<Sent>& sent, const VnSnmpReply& reply);
    VnSnmpReply TakeBulkReply(const std::vector<std::vector<uint32_t>>& asked, VnSnmpReply bulk);
    void RecordSent(const VnPdu& pdu, const Asked& asked);
    bool RunSet(bool async, VnSNMPCompletion completion, void* context, bool processReply, const std::string& indexList,
                const std::vector<std::string>* valueSource);
    [[noreturn]] static void Raise(int result);

    mutable std::vector<Column> m_columns;  // by entry index
    std::shared_ptr<BulkRuns> m_bulk;       // what this walk's GET-BULKs brought
    std::set<uint64_t> m_pending;           // adapter handles of the asynchronous requests in flight
    std::shared_ptr<bool> m_alive;          // false once destroyed (seen by a completion that destroyed us)
    int m_completing = 0;                   // completions running right now
    int m_sentGetNexts = 0;
    int m_sentGetBulks = 0;
};
