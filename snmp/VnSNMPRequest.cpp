#include "VnSNMPRequest.h"

#include "BulkAgents.h"
#include "SnmpAdapter.h"
#include "SnmpSession.h"
#include "SnmpTarget.h"
#include "VnException.h"
#include "VnExpression.h"
#include "VnValueCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>
#include <typeinfo>

namespace {

// Reads the arcs of a dotted OID text one at a time, without allocating (a
// walk compares several OIDs per column and row). A part that is not a number
// reads as its leading digits, as ParseSubids does.
class ArcReader {
public:
    explicit ArcReader(std::string_view text) : m_text(text) {}
    bool Next(uint32_t& arc)
    {
        if (m_pos > m_text.size() || m_text.empty()) return false;
        uint64_t v = 0;
        bool digits = true;
        size_t i = m_pos;
        for (; i < m_text.size() && m_text[i] != '.'; ++i) {
            char ch = m_text[i];
            if (digits && ch >= '0' && ch <= '9')
                v = std::min<uint64_t>(v * 10 + static_cast<uint64_t>(ch - '0'), 0xFFFFFFFFu);
            else
                digits = false;
        }
        m_pos = i + 1;
        arc = static_cast<uint32_t>(v);
        return true;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// r lies strictly under c, arc by arc.
bool UnderArcs(std::string_view r, std::string_view c)
{
    ArcReader rr(r);
    ArcReader rc(c);
    uint32_t x = 0;
    uint32_t y = 0;
    for (;;) {
        if (!rc.Next(x)) return rr.Next(y);
        if (!rr.Next(y) || x != y) return false;
    }
}

// Order of two OIDs: negative, zero or positive.
int CompareArcs(std::string_view a, std::string_view b)
{
    ArcReader ra(a);
    ArcReader rb(b);
    uint32_t x = 0;
    uint32_t y = 0;
    for (;;) {
        bool hasA = ra.Next(x);
        bool hasB = rb.Next(y);
        if (!hasA || !hasB) return hasA ? 1 : hasB ? -1 : 0;
        if (x != y) return x < y ? -1 : 1;
    }
}

size_t ArcCount(std::string_view text)
{
    if (text.empty()) return 0;
    return static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1;
}

// The text is exactly what OidToText makes of its own sub-identifiers: one or
// more decimal numbers of at most 32 bits, no leading zeros, single dots in
// between. For such a text, comparing sub-identifiers gives the same answers
// as comparing arc by arc the way IsColumnFinished reads texts; any other
// text (a leading or trailing dot, an empty or non-numeric part) is compared
// as text.
bool IsPlainOid(std::string_view text)
{
    if (text.empty()) return false;
    size_t i = 0;
    for (;;) {
        const size_t start = i;
        uint64_t v = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v = v * 10 + static_cast<uint64_t>(text[i] - '0');
            if (v > 0xFFFFFFFFu) return false;
            ++i;
        }
        if (i == start || (text[start] == '0' && i - start > 1)) return false;
        if (i == text.size()) return true;
        if (text[i] != '.') return false;
        ++i;
    }
}

// Appends sub-identifiers as dotted text, with a dot before them when the
// text is not empty.
void AppendArcs(std::string& text, const uint32_t* arcs, size_t count)
{
    char buffer[11];
    for (size_t i = 0; i < count; ++i) {
        if (!text.empty()) text += '.';
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, arcs[i]).ptr;
        text.append(buffer, static_cast<size_t>(end - buffer));
    }
}

// Integer part of an expression result, truncated toward zero and kept in the
// 64-bit range (a result that is not a number cannot be written as one).
int64_t Truncated(double x)
{
    if (std::isnan(x)) RaiseEngineError(VnErrBadExpressionSyntax);
    constexpr double lo = static_cast<double>(std::numeric_limits<int64_t>::min());
    constexpr double hi = 9223372036854774784.0;  // largest double below 2^63
    if (x <= lo) return std::numeric_limits<int64_t>::min();
    if (x >= hi) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::trunc(x));
}

// ---- the size of a GET-BULK reply ------------------------------------------------

// A reply is sized to stay within one datagram that crosses an Ethernet or a
// VPN link unfragmented: a lost fragment loses the whole reply, and some
// links drop fragments altogether.
constexpr int kBulkReplyBytes = 1400;
// The message around the varbinds: version, community or the SNMPv3 header
// with its security parameters, the PDU's own fields.
constexpr int kReplyOverheadBytes = 120;

// The BER length of an OID as it travels in a varbind, with its tag and
// length octets.
int EncodedOidBytes(const std::vector<uint32_t>& oid)
{
    int bytes = 2 + (oid.size() >= 2 ? 1 : 0);
    for (size_t i = 2; i < oid.size(); ++i) {
        uint32_t arc = oid[i];
        do {
            ++bytes;
            arc >>= 7;
        } while (arc != 0);
    }
    return bytes;
}

// The usual encoded size of a value of a column type, tag and length
// included (texts of unknown length as a short name; a reply that turns
// out larger is cut short by the agent or refused with tooBig).
int EncodedValueBytes(uint32_t type)
{
    switch (type) {
    case VnType::Counter64: return 11;
    case VnType::IpAddress: return 6;
    case VnType::MacAddress: return 8;
    case VnType::Ipv6Address: return 18;
    case VnType::ObjectId: return 16;
    case VnType::OctetStr:
    case VnType::DisplayStr:
    case VnType::BitStr:
    case VnType::Opaque:
    case VnType::NsapAddr:
    case VnType::DateTime:
    case VnType::BcDateTime: return 18;
    default: return 7;  // integers, counters, gauges, time ticks
    }
}

}  // namespace

// What was asked in one request, for matching its reply.
struct VnSNMPRequest::Asked {
    std::vector<int> entries;                 // entry index of each varbind
    std::vector<std::vector<uint32_t>> oids;  // the OID sent in each varbind
    std::vector<std::string> texts;           // the same as texts; kept unless byArcs
    // Every OID sent is a plain text (IsPlainOid) and the column test is the
    // class's own: the reply may be compared sub-identifier by sub-identifier.
    bool byArcs = false;
};

// An entry's column OID, and the instance OID the walk stands at. The
// instance is kept with the text it was read from or made into: the walk
// goes on from instanceOid, which a caller may also set.
struct VnSNMPRequest::Column {
    std::string oid;             // the entry's OID and the list's suffix
    std::string suffix;          // the column was made from
    std::string text;            // oid, or oid + "." + suffix
    std::vector<uint32_t> arcs;  // text as sub-identifiers
    bool plain = false;          // IsPlainOid(text)
    bool made = false;
    std::string instanceText;            // the last instanceOid seen or stored
    std::vector<uint32_t> instanceArcs;  // its sub-identifiers
    bool instancePlain = false;
};

// What an asynchronous request remembers until its reply is handled.
struct VnSNMPRequest::Sent {
    uint64_t handle = 0;
    Asked asked;
    bool isFetch = true;
    bool processReply = true;
    BulkSend bulk = BulkSend::None;
    VnPdu header;  // a walk step's PDU without its varbinds, to send it again
    VnSNMPCompletion completion = nullptr;
    void* context = nullptr;
};

// Stretches of the agent's MIB that a GET-BULK brought during a walk. Each
// starts after an OID the walk asked for and holds the successors the agent
// returned for it, in order, up to the end of its view or of the
// repetitions: a GET-NEXT of any OID inside a stretch has its answer there,
// the very varbind the agent would return. So the rows of a walk answered
// from here are those of a walk of one GET-NEXT per row, holes and the end
// of the view included.
struct VnSNMPRequest::BulkRuns {
    struct Run {
        std::vector<uint32_t> from;   // the OID asked
        std::vector<VnVarBind> next;  // its successors, increasing
        bool viewEnded = false;       // nothing follows the last of them
    };
    std::string scope;  // agent and context they were read from
    std::vector<Run> runs;
    std::string agentAddress;
    uint16_t agentPort = 0;

    void Clear()
    {
        runs.clear();
        scope.clear();
    }

    // The agent's answer to a GET-NEXT of q, when a run holds it.
    bool Next(const std::vector<uint32_t>& q, VnVarBind& out) const
    {
        for (const Run& run : runs) {
            if (q < run.from) continue;
            auto it =
                std::upper_bound(run.next.begin(), run.next.end(), q,
                                 [](const std::vector<uint32_t>& oid, const VnVarBind& vb) { return oid < vb.oid; });
            if (it != run.next.end()) {
                out = *it;
                return true;
            }
            if (run.viewEnded) {  // an SNMPv2 agent echoes the OID with endOfMibView
                out = {q, VnValue::Exception(VnValue::Syntax::EndOfMibView)};
                return true;
            }
        }
        return false;
    }

    bool Answer(const std::vector<std::vector<uint32_t>>& asked, VnSnmpReply& reply) const
    {
        reply = VnSnmpReply{};
        reply.varbinds.reserve(asked.size());
        for (const std::vector<uint32_t>& q : asked) {
            VnVarBind vb;
            if (!Next(q, vb)) return false;
            reply.varbinds.push_back(std::move(vb));
        }
        reply.agentAddress = agentAddress;
        reply.agentPort = agentPort;
        return true;
    }

    // Takes a GET-BULK reply (no non-repeaters): repetition r of varbind k
    // is at r * n + k. The walk has moved on, so earlier runs go.
    void Add(const std::vector<std::vector<uint32_t>>& asked, const VnSnmpReply& bulk)
    {
        runs.clear();
        agentAddress = bulk.agentAddress;
        agentPort = bulk.agentPort;
        const size_t n = asked.size();
        for (size_t k = 0; k < n; ++k) {
            Run run;
            run.from = asked[k];
            for (size_t i = k; i < bulk.varbinds.size(); i += n) {
                const VnVarBind& vb = bulk.varbinds[i];
                if (vb.value.GetSyntax() == VnValue::Syntax::EndOfMibView) {
                    run.viewEnded = true;
                    break;
                }
                // An agent that does not go forward ends the run: the step
                // that asks there takes the reply as it came.
                if (!((run.next.empty() ? run.from : run.next.back().oid) < vb.oid)) break;
                run.next.push_back(vb);
            }
            runs.push_back(std::move(run));
        }
    }
};

VnSNMPRequest::VnSNMPRequest() : m_alive(std::make_shared<bool>(true))
{
    LoadSessionSettings();
}

bool VnSNMPRequest::LacksValue(int entryIndex) const
{
    return std::find(m_lacking.begin(), m_lacking.end(), entryIndex) != m_lacking.end();
}

int VnSNMPRequest::TimeLimitMs() const
{
    const int64_t perTry = static_cast<int64_t>(std::max(timeout, 1)) * 10;
    const int64_t discovery = security.version == VnSnmpVersion::V3 ? 2 : 1;
    const int64_t limit = discovery * perTry * (std::max(retries, 0) + 1) + 1000;
    return static_cast<int>(std::min<int64_t>(limit, std::numeric_limits<int>::max()));
}

VnSNMPRequest::~VnSNMPRequest()
{
    m_enabled = false;
    // Wait for the replies still outstanding, letting the pump deliver them.
    // A completion that is running right now (one that destroys its own
    // request) is not waited for: it is on the stack below us.
    WaitWhileProcessing([this] { return outstanding - m_completing <= 0; }, kDestroyWaitMs);
    // A reply arriving after this point must never reach this object. The
    // only road from a reply to a request is the adapter's record of the
    // handle (the library itself is given the numeric handle as callback
    // data, never a pointer); cancelling every handle still pending removes
    // those records, so a late reply finds none and is dropped.
    if (VnSnmpAdapter* adapter = VnSnmpAdapter::Instance()) {
        for (uint64_t handle : m_pending) adapter->Cancel(handle);
    }
    m_pending.clear();
    *m_alive = false;
}

void VnSNMPRequest::LoadSessionSettings()
{
    const SessionSettings& s = GlobalSessionSettings();
    device = s.device;
    scope = s.scope;
    security = s.security;
    timeout = s.timeout;
}

void VnSNMPRequest::Raise(int result)
{
    VnMappedError mapped = MapError(result);
    throw VnException(mapped.message, mapped.code);
}

const VnSNMPRequest::Column& VnSNMPRequest::ColumnOf(int entryIndex) const
{
    const VnSNMPVar& e = varList.Entry(entryIndex);
    if (m_columns.size() < static_cast<size_t>(varList.Count())) m_columns.resize(static_cast<size_t>(varList.Count()));
    Column& c = m_columns[static_cast<size_t>(entryIndex)];
    if (!c.made || c.oid != e.oid || c.suffix != varList.instanceSuffix) {
        c.oid = e.oid;
        c.suffix = varList.instanceSuffix;
        c.text = c.suffix.empty() ? c.oid : c.oid + "." + c.suffix;
        c.arcs = ParseSubids(c.text);
        c.plain = IsPlainOid(c.text);
        c.made = true;
    }
    return c;
}

const std::string& VnSNMPRequest::ColumnOid(int entryIndex) const
{
    return ColumnOf(entryIndex).text;
}

bool VnSNMPRequest::OwnColumnTest() const
{
    return typeid(*this) == typeid(VnSNMPRequest);
}

// ---- slots 0 to 7 ------------------------------------------------------------

std::string VnSNMPRequest::ExpandReferences(const std::string& text, bool quoteTexts, char marker)
{
    std::string result;
    size_t pos = 0;
    for (;;) {
        size_t at = text.find(marker, pos);
        if (at == std::string::npos) {
            result += text.substr(pos);
            break;
        }
        size_t digitsEnd = at + 1;
        while (digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9') ++digitsEnd;
        // A marker without a number, or a number beyond the list, names no
        // variable: the expression is malformed.
        if (digitsEnd == at + 1 || digitsEnd - at - 1 > 9) RaiseEngineError(VnErrBadExpressionSyntax);
        int n = std::stoi(text.substr(at + 1, digitsEnd - at - 1));
        if (n >= varList.Count()) RaiseEngineError(VnErrBadExpressionSyntax);
        const VnSNMPVar& e = varList.Entry(n);
        std::string value = e.options ? e.options->LabelToValue(e.value) : e.value;
        if (value == "(NULL)" || e.value == "(NULL)") RaiseEngineError(VnErrNullInExpression);
        std::string replacement;
        switch (e.type) {
        case VnType::Boolean:
        case VnType::SliceBool8:
        case VnType::SliceBool16: replacement = value == "true" ? "1" : "0"; break;
        case VnType::Integer:
        case VnType::Counter:
        case VnType::Guage:
        case VnType::Counter64:
        case VnType::UInteger:
        case VnType::Double:
        case VnType::SliceInt8:
        case VnType::SliceUInt8:
        case VnType::SliceUInt16:
        case VnType::SliceUInt16b: replacement = value; break;
        case VnType::TimeTicks: replacement = std::to_string(TextToTicks(value)); break;
        case VnType::BcDateTime: replacement = RealToText(TextToDateTime75(value)); break;
        default:
            if (!quoteTexts) RaiseEngineError(VnErrBadExpressionSyntax);
            replacement = "\"" + value + "\"";
            break;
        }
        // The replacement is not scanned again: a "$" inside a value text is
        // not a reference.
        result += text.substr(pos, at - pos) + replacement;
        pos = digitsEnd;
    }
    return result;
}

std::string VnSNMPRequest::DecodeIndexKey(int keyIndex, const std::string& instance)
{
    bool implied = keyIndex == varList.keyCount - 1 && varList.IsImplied(keyIndex);
    return ::DecodeIndexKey(varList.Entry(keyIndex), implied, instance);
}

std::string VnSNMPRequest::EncodeIndexKey(int keyIndex)
{
    bool implied = keyIndex == varList.keyCount - 1 && varList.IsImplied(keyIndex);
    return ::EncodeIndexKey(varList.Entry(keyIndex), implied);
}

void VnSNMPRequest::StoreResponseValue(int entryIndex, const VnValue& value)
{
    ::StoreResponseValue(varList.Entry(entryIndex), value);
}

VnValue VnSNMPRequest::PutSetValue(int entryIndex)
{
    return ::PutSetValue(varList.Entry(entryIndex));
}

void VnSNMPRequest::PostProcess(int entryIndex, bool afterRead)
{
    VnSNMPVar& e = varList.Entry(entryIndex);
    const std::optional<std::string>& expression = afterRead ? e.readExpression : e.writeExpression;
    if (!expression) return;
    double x = EvaluateArithmetic(ExpandReferences(*expression, false, '$'));
    std::string text;
    switch (e.type) {
    case VnType::Boolean: text = x != 0 ? "true" : "false"; break;
    case VnType::Integer: {
        int64_t v = Truncated(x);
        v = std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        text = std::to_string(v);
        break;
    }
    case VnType::Counter:
    case VnType::Guage:
    case VnType::UInteger: text = std::to_string(static_cast<uint32_t>(Truncated(x))); break;
    case VnType::TimeTicks: text = TicksToText(static_cast<uint32_t>(Truncated(x))); break;
    case VnType::Counter64: text = Counter64ToText(static_cast<uint64_t>(Truncated(x))); break;
    case VnType::Double: text = RealToText(x); break;
    case VnType::BcDateTime: text = DateTime75ToText(x); break;
    default: RaiseEngineError(VnErrBadExpressionSyntax);
    }
    e.value = e.options ? e.options->ValueToLabel(text) : text;
}

bool VnSNMPRequest::EvaluateCondition(const std::string& expression)
{
    if (expression.empty()) return true;
    return EvaluateBoolean(ExpandReferences(expression, true, '$'));
}

bool VnSNMPRequest::IsColumnFinished(const std::string& columnOid, const std::string& requestedOid,
                                     const std::string& returnedOid)
{
    if (!varList.IsTable()) return false;
    // Under the column arc by arc: the text 1.3.6.1.2.1.2.2.1.1 is a prefix of
    // 1.3.6.1.2.1.2.2.1.10.5, but that OID belongs to column 10, not column 1.
    if (!UnderArcs(returnedOid, columnOid)) return true;
    // An OID not beyond the one asked for ends the column: an echoed OID (as
    // with endOfMibView) as well as one that goes backwards, so that a faulty
    // agent can never keep a walk going forever.
    return CompareArcs(returnedOid, requestedOid) <= 0;
}

bool VnSNMPRequest::PassesRowFilter()
{
    return EvaluateCondition(rowFilter);
}

// ---- PDUs --------------------------------------------------------------------

std::string VnSNMPRequest::BuildRowIndex()
{
    std::string index;
    for (int i = 0; i < varList.keyCount && i < varList.Count(); ++i) {
        std::string part = EncodeIndexKey(i);
        if (part.empty()) continue;  // a key that encodes to nothing adds no empty arc
        if (!index.empty()) index += ".";
        index += part;
    }
    return index;
}

void VnSNMPRequest::DecodeRowIndex(const std::string& instance)
{
    std::string rest = instance;
    for (int i = 0; i < varList.keyCount; ++i) {
        if (rest.empty() || i >= varList.Count()) RaiseEngineError(VnErrBadKeyCount);
        if (!varList.IsFetched(i)) varList.Entry(i).instanceOid = ColumnOid(i) + "." + instance;
        rest = DecodeIndexKey(i, rest);
    }
}

VnPdu VnSNMPRequest::BuildPdu(PduMode mode, std::vector<int>* entries, std::vector<std::string>* oids)
{
    Asked asked;
    VnPdu pdu = BuildPdu(mode, asked, oids != nullptr);
    if (entries) *entries = std::move(asked.entries);
    if (oids) *oids = std::move(asked.texts);
    return pdu;
}

VnPdu VnSNMPRequest::BuildPdu(PduMode mode, Asked& asked, bool keepTexts)
{
    if (varList.kind > VnKind::MVT_UMV) RaiseEngineError(VnErrBadItemType);
    const bool table = varList.IsTable();
    VnPdu pdu;
    pdu.securityLevel = security.securityLevel;
    pdu.contextName = scope.contextName;
    pdu.contextEngineId = ContextEngineIdOctets(scope.contextEngineID);
    switch (mode) {
    case PduMode::FIRST:
        pdu.type = table || (varList.kind == VnKind::MVT_SV && useGetNext) ? VnPduType::GetNext : VnPduType::Get;
        break;
    case PduMode::NEXT:
        if (!table) RaiseEngineError(VnErrGetNextSingle);
        pdu.type = VnPduType::GetNext;
        break;
    case PduMode::SET: pdu.type = VnPduType::Set; break;
    }
    asked.entries.clear();
    asked.oids.clear();
    asked.texts.clear();
    asked.byArcs = mode != PduMode::SET && OwnColumnTest();
    pdu.varbinds.reserve(static_cast<size_t>(varList.Count()));
    asked.entries.reserve(static_cast<size_t>(varList.Count()));
    for (int i = 0; i < varList.Count(); ++i) {
        VnSNMPVar& e = varList.Entry(i);
        const Column& c = ColumnOf(i);
        VnValue value = VnValue::Null();
        if (mode == PduMode::SET) {
            if (table && i < varList.keyCount) continue;
            if (!varList.IsSettable(i)) continue;
            std::string oid;
            if (varList.kind == VnKind::SVT_SV)
                oid = c.text + ".0";
            else if (varList.kind == VnKind::MVT_SV)
                oid = c.text;
            else if (varList.keyCount > 0)
                oid = c.text + "." + BuildRowIndex();
            else if (!m_lastRowInstance.empty())
                // A table without key columns has no index of its own: the
                // row is addressed by the instance the last walk read.
                oid = c.text + "." + m_lastRowInstance;
            else
                RaiseEngineError(VnErrBadKeyCount);
            value = PutSetValue(i);
            pdu.varbinds.push_back({ParseSubids(oid), std::move(value)});
            asked.entries.push_back(i);
            asked.texts.push_back(std::move(oid));
            continue;
        }
        if (!varList.IsFetched(i)) continue;
        // The OID asked for: the column (with ".0" for a scalar) at the
        // start, then the instance the walk stands at; an entry that has not
        // taken part in the walk yet starts at its column.
        std::vector<uint32_t> arcs;
        bool plain = c.plain;
        if (mode == PduMode::FIRST) e.instanceOid.clear();
        if (e.instanceOid.empty()) {
            if (mode == PduMode::FIRST && varList.kind == VnKind::SVT_SV) {
                if (c.plain) {
                    arcs.reserve(c.arcs.size() + 1);
                    arcs = c.arcs;
                    arcs.push_back(0);
                } else {
                    arcs = ParseSubids(c.text + ".0");
                }
            } else {
                arcs = c.arcs;
            }
        } else {
            Column& w = m_columns[static_cast<size_t>(i)];
            if (w.instanceText != e.instanceOid) {
                w.instanceText = e.instanceOid;
                w.instanceArcs = ParseSubids(w.instanceText);
                w.instancePlain = IsPlainOid(w.instanceText);
            }
            arcs = w.instanceArcs;
            plain = w.instancePlain;
        }
        asked.byArcs = asked.byArcs && plain;
        pdu.varbinds.push_back({std::move(arcs), std::move(value)});
        asked.entries.push_back(i);
    }
    if (mode != PduMode::SET && (keepTexts || !asked.byArcs)) {
        // The texts sent, for the caller or for comparing the reply as text.
        for (int i : asked.entries) {
            const VnSNMPVar& e = varList.Entry(i);
            const std::string& c = ColumnOid(i);
            if (!e.instanceOid.empty())
                asked.texts.push_back(e.instanceOid);
            else
                asked.texts.push_back(mode == PduMode::FIRST && varList.kind == VnKind::SVT_SV ? c + ".0" : c);
        }
    }
    return pdu;
}

// ---- replies -------------------------------------------------------------------

VnSNMPRequest::Outcome VnSNMPRequest::ProcessFetchReply(const VnSnmpReply& reply, const Asked& asked, int code)
{
    Outcome outcome;
    const bool table = varList.IsTable();
    const std::vector<int>& entries = asked.entries;
    const size_t n = entries.size();

    if (code == -102 && table) {
        // SNMPv1 ends a walk with noSuchName and every varbind echoed as sent.
        bool echoed = reply.varbinds.size() == n;
        for (size_t k = 0; echoed && k < n; ++k)
            echoed = asked.byArcs ? reply.varbinds[k].oid == asked.oids[k]
                                  : OidToText(reply.varbinds[k].oid) == asked.texts[k];
        if (!echoed) Raise(2);
        outcome.ended = true;
        return outcome;
    }

    if (!table) {
        m_lacking.clear();
        for (size_t k = 0; k < n; ++k) {
            if (k < reply.varbinds.size()) {
                StoreResponseValue(entries[k], reply.varbinds[k].value);
                varList.Entry(entries[k]).instanceOid = OidToText(reply.varbinds[k].oid);
                if (reply.varbinds[k].value.IsNullOrException()) m_lacking.push_back(entries[k]);
            } else {
                StoreResponseValue(entries[k], VnValue::Null());
                varList.Entry(entries[k]).instanceOid.clear();
                m_lacking.push_back(entries[k]);
            }
        }
        for (int i = 0; i < varList.Count(); ++i) PostProcess(i, true);
        outcome.ended = true;
        return outcome;
    }

    // The columns may have changed since the request was sent (an
    // asynchronous reply): compare sub-identifiers only while every column
    // is still a plain text.
    bool byArcs = asked.byArcs;
    for (size_t k = 0; byArcs && k < n; ++k) byArcs = ColumnOf(entries[k]).plain;
    if (byArcs) return TakeRowByArcs(reply, asked);
    if (!asked.texts.empty() || n == 0) return TakeRowByTexts(reply, entries, asked.texts);
    std::vector<std::string> texts;
    texts.reserve(n);
    for (const std::vector<uint32_t>& oid : asked.oids) texts.push_back(OidToText(oid));
    return TakeRowByTexts(reply, entries, texts);
}

VnSNMPRequest::Outcome VnSNMPRequest::EndWalk(const std::vector<int>& entries)
{
    // Every column has left its subtree: the walk has ended.
    Outcome outcome;
    std::string index = BuildRowIndex();
    for (int i : entries) {
        VnSNMPVar& e = varList.Entry(i);
        e.value = "(NOTDONE)";
        e.instanceOid = index.empty() ? ColumnOid(i) : ColumnOid(i) + "." + index;
    }
    outcome.ended = true;
    return outcome;
}

// One step of a walk, every OID compared as sub-identifiers. Gives the same
// row, values and instance texts as TakeRowByTexts (see IsPlainOid), with no
// text made but those stored in the var list.
VnSNMPRequest::Outcome VnSNMPRequest::TakeRowByArcs(const VnSnmpReply& reply, const Asked& asked)
{
    const std::vector<int>& entries = asked.entries;
    const size_t n = entries.size();
    // Which columns have run past their end (IsColumnFinished: not under
    // the column, or not beyond the OID asked for), and the row: the lowest
    // instance any column returned.
    std::vector<unsigned char> live(n, 0);
    const uint32_t* row = nullptr;
    size_t rowLength = 0;
    for (size_t k = 0; k < n && k < reply.varbinds.size(); ++k) {
        const std::vector<uint32_t>& column = ColumnOf(entries[k]).arcs;
        const std::vector<uint32_t>& r = reply.varbinds[k].oid;
        const std::vector<uint32_t>& q = asked.oids[k];
        if (r.size() <= column.size() || !std::equal(column.begin(), column.end(), r.begin())) continue;
        if (!std::lexicographical_compare(q.begin(), q.end(), r.begin(), r.end())) continue;
        live[k] = 1;
        const uint32_t* instance = r.data() + column.size();
        const size_t length = r.size() - column.size();
        if (!row || std::lexicographical_compare(instance, instance + length, row, row + rowLength)) {
            row = instance;
            rowLength = length;
        }
    }
    if (!row) return EndWalk(entries);

    std::string rowText;
    AppendArcs(rowText, row, rowLength);
    DecodeRowIndex(rowText);
    m_lastRowInstance = rowText;
    const std::string index = varList.keyCount > 0 ? BuildRowIndex() : rowText;
    for (size_t k = 0; k < n; ++k) {
        VnSNMPVar& e = varList.Entry(entries[k]);
        if (!live[k]) {
            e.value = "(NOTDONE)";
            e.instanceOid = index.empty() ? ColumnOid(entries[k]) : ColumnOid(entries[k]) + "." + index;
            continue;
        }
        const std::vector<uint32_t>& r = reply.varbinds[k].oid;
        const size_t columnLength = ColumnOf(entries[k]).arcs.size();
        if (r.size() - columnLength == rowLength &&
            std::equal(row, row + rowLength, r.begin() + static_cast<long>(columnLength)))
            StoreResponseValue(entries[k], reply.varbinds[k].value);
        else
            e.value = "(NULL)";  // no value in this row; the next step asks again from here
        // The column's instance of this row: the OID returned when it is in
        // the row, and where the next step asks from either way.
        Column& c = m_columns[static_cast<size_t>(entries[k])];
        e.instanceOid.reserve(c.text.size() + 1 + rowText.size());
        e.instanceOid.assign(c.text).append(1, '.').append(rowText);
        c.instanceText = e.instanceOid;
        c.instanceArcs.assign(c.arcs.begin(), c.arcs.end());
        c.instanceArcs.insert(c.instanceArcs.end(), row, row + rowLength);
        c.instancePlain = true;
    }
    for (int i = 0; i < varList.Count(); ++i) PostProcess(i, true);
    Outcome outcome;
    outcome.row = true;
    return outcome;
}

// One step of a walk, the OIDs handed to IsColumnFinished as texts.
VnSNMPRequest::Outcome VnSNMPRequest::TakeRowByTexts(const VnSnmpReply& reply, const std::vector<int>& entries,
                                                     const std::vector<std::string>& requested)
{
    Outcome outcome;
    const size_t n = entries.size();
    std::vector<std::string> returnedText(n);
    for (size_t k = 0; k < n && k < reply.varbinds.size(); ++k) returnedText[k] = OidToText(reply.varbinds[k].oid);
    auto returned = [&](size_t k) -> const std::string& { return returnedText[k]; };
    auto value = [&](size_t k) { return k < reply.varbinds.size() ? reply.varbinds[k].value : VnValue::Null(); };

    // Which columns have run past their end, and the instance each returned.
    std::vector<bool> finished(n);
    std::vector<std::vector<uint32_t>> instance(n);
    bool haveRow = false;
    std::vector<uint32_t> row;
    for (size_t k = 0; k < n; ++k) {
        const std::string c = ColumnOid(entries[k]);
        finished[k] = IsColumnFinished(c, requested[k], returned(k));
        if (finished[k]) continue;
        const std::vector<uint32_t>& rs = reply.varbinds[k].oid;
        const size_t arcs = std::min(ArcCount(c), rs.size());
        instance[k].assign(rs.begin() + static_cast<long>(arcs), rs.end());
        // The row is the lowest instance any column returned: a column that
        // skipped ahead (a hole in a sparse table) must not put its value
        // into this row.
        if (!haveRow || instance[k] < row) row = instance[k];
        haveRow = true;
    }

    if (!haveRow) return EndWalk(entries);

    const std::string rowText = OidToText(row);
    DecodeRowIndex(rowText);
    m_lastRowInstance = rowText;
    std::string index = varList.keyCount > 0 ? BuildRowIndex() : rowText;
    for (size_t k = 0; k < n; ++k) {
        VnSNMPVar& e = varList.Entry(entries[k]);
        const std::string c = ColumnOid(entries[k]);
        if (finished[k]) {
            e.value = "(NOTDONE)";
            e.instanceOid = index.empty() ? c : c + "." + index;
        } else if (instance[k] != row) {
            // No value in this row; the next step asks again from here.
            e.value = "(NULL)";
            e.instanceOid = c + "." + rowText;
        } else {
            StoreResponseValue(entries[k], value(k));
            e.instanceOid = returned(k);
        }
    }
    for (int i = 0; i < varList.Count(); ++i) PostProcess(i, true);
    outcome.row = true;
    return outcome;
}

void VnSNMPRequest::ProcessSetReply(const VnSnmpReply& reply, const std::vector<int>& entries)
{
    for (size_t k = 0; k < entries.size() && k < reply.varbinds.size(); ++k) {
        StoreResponseValue(entries[k], reply.varbinds[k].value);
        varList.Entry(entries[k]).instanceOid = OidToText(reply.varbinds[k].oid);
    }
    for (int i : entries) PostProcess(i, true);
}

// ---- sending ---------------------------------------------------------------------

void VnSNMPRequest::SendPdu(VnPdu& pdu, Asked& asked, bool isFetch, bool processReply, VnSNMPCompletion completion,
                            void* context, bool async, VnSnmpReply* syncReply, BulkSend bulk)
{
    VnSnmpTarget target = MakeTarget(*this);
    if (pdu.type == VnPduType::GetBulk) ++m_sentGetBulks;
    if (pdu.type == VnPduType::GetNext) ++m_sentGetNexts;
    VnSnmpAdapter* adapter = VnSnmpAdapter::Instance();
    if (!adapter) RaiseEngineError(VnErrCreateSession);
    // Once handed over, the PDU's OIDs are the record of what was asked: kept
    // in `asked` for a blocking request, moved into the request's record for
    // an asynchronous one.
    auto keepOids = [&] {
        asked.oids.clear();
        asked.oids.reserve(pdu.varbinds.size());
        for (VnVarBind& vb : pdu.varbinds) asked.oids.push_back(std::move(vb.oid));
    };

    if (!async) {
        struct Wait {
            bool finished = false;
            VnSnmpReply reply;
        };
        auto wait = std::make_shared<Wait>();
        uint64_t handle = 0;
        int r = adapter->Send(
            target, pdu,
            [wait](const VnSnmpReply& reply) {
                wait->reply = reply;
                wait->finished = true;
            },
            handle);
        if (r != 0) Raise(r);
        keepOids();
        // The library ends the request by itself within the time limit; the
        // bound only guards against a reply that never comes.
        if (!WaitWhileProcessing([wait] { return wait->finished; }, TimeLimitMs())) {
            if (VnSnmpAdapter* a = VnSnmpAdapter::Instance()) a->Cancel(handle);
            wait->reply.result = VnSnmpResult::Timeout;
        }
        *syncReply = std::move(wait->reply);
        return;
    }

    auto sent = std::make_shared<Sent>();
    sent->isFetch = isFetch;
    sent->processReply = processReply;
    sent->bulk = bulk;
    if (bulk != BulkSend::None) {
        sent->header.type = pdu.type;
        sent->header.securityLevel = pdu.securityLevel;
        sent->header.contextName = pdu.contextName;
        sent->header.contextEngineId = pdu.contextEngineId;
        sent->header.maxRepetitions = pdu.maxRepetitions;
    }
    sent->completion = completion;
    sent->context = context;
    uint64_t handle = 0;
    // The callback may hold `this`: the destructor cancels every handle still
    // pending, after which the adapter never calls it.
    int r = adapter->Send(
        target, pdu,
        [this, sent](const VnSnmpReply& reply) {
            if (sent->bulk != BulkSend::None)
                OnBulkAnswer(sent, reply);
            else
                OnReply(sent, reply);
        },
        handle);
    if (r != 0) Raise(r);
    keepOids();
    sent->asked = std::move(asked);
    sent->handle = handle;
    m_pending.insert(handle);
    ++outstanding;
}

void VnSNMPRequest::OnReply(const std::shared_ptr<Sent>& sent, const VnSnmpReply& reply)
{
    m_pending.erase(sent->handle);
    if (reply.result == VnSnmpResult::SessionDestroyed) {
        --outstanding;
        return;
    }
    VnMappedError mapped = MapError(reply.result);
    VnSNMPError error;
    error.code = mapped.code;
    error.message = mapped.message;
    error.errorIndex = reply.errorIndex;
    error.agentAddress = reply.agentAddress;
    error.agentPort = reply.agentPort;
    const bool table = varList.IsTable();
    const bool process =
        (error.code == 0 && (sent->isFetch || sent->processReply)) || (error.code == -102 && table && sent->isFetch);
    error.done = true;
    if (process) {
        try {
            if (sent->isFetch) {
                Outcome outcome = ProcessFetchReply(reply, sent->asked, error.code);
                if (error.code == -102) {
                    error.code = 0;
                    error.message = Text(VnCatalogue::VnSnmp, VnOk);
                }
                error.done = !table || outcome.ended;
            } else {
                ProcessSetReply(reply, sent->asked.entries);
            }
        } catch (const VnException& e) {
            error.code = e.Code();
            error.message = e.Message();
            error.done = true;
        }
    }
    // The completion may destroy this request: it is then no longer waited
    // for, and nothing of it is touched once the completion has returned.
    std::shared_ptr<bool> alive = m_alive;
    ++m_completing;
    struct Finish {
        VnSNMPRequest* self;
        std::shared_ptr<bool> alive;
        ~Finish()
        {
            if (!*alive) return;
            --self->m_completing;
            --self->outstanding;
        }
    } finish{this, alive};
    if (sent->completion) sent->completion(sent->context, error, varList);
}

// ---- walks in bulk ------------------------------------------------------------------

bool VnSNMPRequest::WalksInBulk(const VnPdu& pdu) const
{
    return bulkRows > 0 && security.version != VnSnmpVersion::V1 && varList.IsTable() &&
           pdu.type == VnPduType::GetNext && !pdu.varbinds.empty();
}

std::string VnSNMPRequest::BulkScope() const
{
    const char sep = '\x1f';
    return device.address + sep + std::to_string(device.port) + sep + std::to_string(VersionNumber(security.version)) +
           sep + security.readCommunity + sep + security.securityName + sep + scope.contextName + sep +
           scope.contextEngineID;
}

int VnSNMPRequest::BulkRepetitions(const VnPdu& pdu, const std::vector<int>& entries) const
{
    // One row: every column's next varbind, its OID as long as the one asked
    // (the instance the walk stands at; at the start, a row's index is
    // guessed at six sub-identifiers).
    int rowBytes = 0;
    for (size_t k = 0; k < pdu.varbinds.size(); ++k) {
        const std::vector<uint32_t>& oid = pdu.varbinds[k].oid;
        int oidBytes = EncodedOidBytes(oid);
        if (k < entries.size() && oid.size() == ColumnOf(entries[k]).arcs.size()) oidBytes += 6;
        const uint32_t type = k < entries.size() ? varList.Entry(entries[k]).type : VnType::Integer;
        rowBytes += 2 + oidBytes + EncodedValueBytes(type);
    }
    const int columns = static_cast<int>(pdu.varbinds.size());
    const int varbindCap = bulkagents::VarbindCap(BulkScope());
    const int byBytes = (kBulkReplyBytes - kReplyOverheadBytes) / std::max(rowBytes, 1);
    return std::clamp(std::min(byBytes, varbindCap / columns), 1, static_cast<int>(std::max(bulkRows, 1)));
}

VnSnmpReply VnSNMPRequest::TakeBulkReply(const std::vector<std::vector<uint32_t>>& asked, VnSnmpReply bulk)
{
    // An error stands for the step, as it would for its GET-NEXT.
    if (bulk.result != 0 || !m_bulk) return bulk;
    m_bulk->Add(asked, bulk);
    VnSnmpReply answer;
    if (m_bulk->Answer(asked, answer)) return answer;
    // Not even one repetition for every varbind (a truncated reply, or an
    // agent that went backwards): the first repetition is this step's reply.
    if (bulk.varbinds.size() > asked.size()) bulk.varbinds.resize(asked.size());
    return bulk;
}

namespace {

// The GET-NEXT or GET-BULK of a walk step, sent again.
VnPdu StepPdu(const VnPdu& header, VnPduType type, int maxRepetitions, const std::vector<std::vector<uint32_t>>& oids)
{
    VnPdu pdu;
    pdu.type = type;
    pdu.securityLevel = header.securityLevel;
    pdu.contextName = header.contextName;
    pdu.contextEngineId = header.contextEngineId;
    pdu.maxRepetitions = type == VnPduType::GetBulk ? maxRepetitions : 0;
    pdu.varbinds.reserve(oids.size());
    for (const std::vector<uint32_t>& oid : oids) pdu.varbinds.push_back({oid, VnValue::Null()});
    return pdu;
}

}  // namespace

void VnSNMPRequest::ProbeBulk(const VnPdu& step, const std::vector<int>& entries, const std::string& where)
{
    bulkagents::Agent& agent = bulkagents::Of(where);
    VnSnmpAdapter* adapter = VnSnmpAdapter::Instance();
    if (agent.probing || !adapter) return;
    std::vector<std::vector<uint32_t>> oids;
    for (const VnVarBind& vb : step.varbinds) oids.push_back(vb.oid);
    const VnPdu probe = StepPdu(step, VnPduType::GetBulk, BulkRepetitions(step, entries), oids);
    const int columns = static_cast<int>(oids.size());
    const uint64_t answeredBefore = agent.answered;
    const int maxRepetitions = probe.maxRepetitions;
    try {
        uint64_t handle = 0;
        // The answer reaches the session's record of the agent, never this
        // request, which may be gone by then.
        const int r = adapter->Send(
            MakeTarget(*this), probe,
            [where, answeredBefore, maxRepetitions, columns](const VnSnmpReply& reply) {
                bulkagents::LearnFromProbe(where, answeredBefore, maxRepetitions, columns, reply.result);
            },
            handle);
        if (r != 0) return;
    } catch (const VnException&) {
        return;  // the step's own GET-NEXT meets the same failure
    }
    agent.probing = true;
    ++m_sentGetBulks;
}

void VnSNMPRequest::FetchInBulk(VnPdu& pdu, Asked& asked, bool first, VnSNMPCompletion completion, void* context,
                                bool async, VnSnmpReply* syncReply)
{
    if (!m_bulk) m_bulk = std::make_shared<BulkRuns>();
    const std::string where = BulkScope();
    if (first || m_bulk->scope != where) {
        m_bulk->Clear();
        m_bulk->scope = where;
    }
    const bulkagents::Support support = bulkagents::Of(where).support;
    if (support != bulkagents::Support::Answered) {
        BulkSend send = BulkSend::None;
        if (support == bulkagents::Support::Unknown) {
            ProbeBulk(pdu, asked.entries, where);
            send = BulkSend::Unprobed;
        }
        SendPdu(pdu, asked, true, true, completion, context, async, syncReply, send);
        if (!async) bulkagents::LearnFromAnswer(where, send, 0, 0, syncReply->result);
        return;
    }
    std::vector<std::vector<uint32_t>> wanted;
    wanted.reserve(pdu.varbinds.size());
    for (const VnVarBind& vb : pdu.varbinds) wanted.push_back(vb.oid);
    VnSnmpReply answer;
    if (m_bulk->Answer(wanted, answer)) {
        asked.oids = std::move(wanted);
        if (!async) {
            *syncReply = std::move(answer);
            return;
        }
        VnSnmpAdapter* adapter = VnSnmpAdapter::Instance();
        if (!adapter) RaiseEngineError(VnErrCreateSession);
        // Delivered from the pump like a reply that came over the network.
        auto sent = std::make_shared<Sent>();
        sent->completion = completion;
        sent->context = context;
        sent->asked = std::move(asked);
        sent->handle =
            adapter->Post([this, sent](const VnSnmpReply& reply) { OnReply(sent, reply); }, std::move(answer));
        m_pending.insert(sent->handle);
        ++outstanding;
        return;
    }
    pdu.type = VnPduType::GetBulk;
    pdu.maxRepetitions = BulkRepetitions(pdu, asked.entries);
    if (async) {
        SendPdu(pdu, asked, true, true, completion, context, true, nullptr, BulkSend::Bulk);
        return;
    }
    const int columns = static_cast<int>(pdu.varbinds.size());
    VnPdu header = StepPdu(pdu, VnPduType::GetBulk, pdu.maxRepetitions, {});
    BulkSend send = BulkSend::Bulk;
    VnSnmpReply reply;
    SendPdu(pdu, asked, true, true, nullptr, nullptr, false, &reply, send);
    for (;;) {
        const bulkagents::Step step =
            bulkagents::LearnFromAnswer(where, send, header.maxRepetitions, columns, reply.result);
        if (step == bulkagents::Step::Take || !m_enabled) break;
        if (step == bulkagents::Step::Shrink) {
            header.maxRepetitions = std::max(1, header.maxRepetitions / 2);
        } else {
            header.type = VnPduType::GetNext;
            send = BulkSend::Fallback;
        }
        VnPdu again = StepPdu(header, header.type, header.maxRepetitions, asked.oids);
        reply = VnSnmpReply{};
        SendPdu(again, asked, true, true, nullptr, nullptr, false, &reply, send);
    }
    *syncReply = send == BulkSend::Bulk ? TakeBulkReply(asked.oids, std::move(reply)) : std::move(reply);
}

void VnSNMPRequest::OnBulkAnswer(const std::shared_ptr<Sent>& sent, const VnSnmpReply& reply)
{
    const int columns = static_cast<int>(sent->asked.oids.size());
    const bulkagents::Step step =
        bulkagents::LearnFromAnswer(BulkScope(), sent->bulk, sent->header.maxRepetitions, columns, reply.result);
    if (step != bulkagents::Step::Take && m_enabled) {
        VnPdu again;
        if (step == bulkagents::Step::Shrink)
            again = StepPdu(sent->header, VnPduType::GetBulk, std::max(1, sent->header.maxRepetitions / 2),
                            sent->asked.oids);
        else
            again = StepPdu(sent->header, VnPduType::GetNext, 0, sent->asked.oids);
        Asked asked = sent->asked;
        try {
            SendPdu(again, asked, true, true, sent->completion, sent->context, true, nullptr,
                    again.type == VnPduType::GetBulk ? BulkSend::Bulk : BulkSend::Fallback);
            // The step goes on under the new send.
            m_pending.erase(sent->handle);
            --outstanding;
            return;
        } catch (const VnException&) {
            // Not sent: the GET-BULK's own failure ends the step.
        }
    }
    if (sent->bulk == BulkSend::Bulk)
        OnReply(sent, TakeBulkReply(sent->asked.oids, reply));
    else
        OnReply(sent, reply);
}

// ---- public operations -------------------------------------------------------------

bool VnSNMPRequest::Fetch(bool first)
{
    if (!m_enabled) return false;
    Asked asked;
    VnPdu pdu = BuildPdu(first ? PduMode::FIRST : PduMode::NEXT, asked, false);
    VnSnmpReply reply;
    if (WalksInBulk(pdu))
        FetchInBulk(pdu, asked, first, nullptr, nullptr, false, &reply);
    else
        SendPdu(pdu, asked, true, true, nullptr, nullptr, false, &reply);
    const int code = MapError(reply.result).code;
    const bool table = varList.IsTable();
    if (code != 0 && !(code == -102 && table)) Raise(reply.result);
    Outcome outcome = ProcessFetchReply(reply, asked, code);
    return table && outcome.row;
}

bool VnSNMPRequest::FetchAsync(VnSNMPCompletion completion, void* context, bool first)
{
    if (!m_enabled) return false;
    Asked asked;
    VnPdu pdu = BuildPdu(first ? PduMode::FIRST : PduMode::NEXT, asked, false);
    if (WalksInBulk(pdu))
        FetchInBulk(pdu, asked, first, completion, context, true, nullptr);
    else
        SendPdu(pdu, asked, true, true, completion, context, true, nullptr);
    return true;
}

bool VnSNMPRequest::SetValues(bool processReply, const std::string& indexList,
                              const std::vector<std::string>* valueSource)
{
    return RunSet(false, nullptr, nullptr, processReply, indexList, valueSource);
}

bool VnSNMPRequest::SetValuesAsync(VnSNMPCompletion completion, void* context, bool processReply,
                                   const std::string& indexList, const std::vector<std::string>* valueSource)
{
    return RunSet(true, completion, context, processReply, indexList, valueSource);
}

void VnSNMPRequest::RecordSent(const VnPdu& pdu, const Asked& asked)
{
    m_lastSent.clear();
    m_lastSent.reserve(pdu.varbinds.size());
    for (size_t k = 0; k < pdu.varbinds.size() && k < asked.entries.size(); ++k) {
        const VnSNMPVar& e = varList.Entry(asked.entries[k]);
        VnSentVar sent;
        sent.oid = k < asked.texts.size() ? asked.texts[k] : OidToText(pdu.varbinds[k].oid);
        sent.label = e.label;
        sent.type = e.type;
        sent.options = e.options;
        // The text of the value as typed on the wire: "010" went out as 10
        // and reads back as "10", a MAC address as its octets.
        try {
            sent.text = ValueToText(e.type, e.options, pdu.varbinds[k].value);
        } catch (const VnException&) {
            sent.text = e.value;
        }
        m_lastSent.push_back(std::move(sent));
    }
}

bool VnSNMPRequest::RunSet(bool async, VnSNMPCompletion completion, void* context, bool processReply,
                           const std::string& indexList, const std::vector<std::string>* valueSource)
{
    if (!m_enabled) return false;
    if (m_bulk) m_bulk->Clear();  // what a walk read ahead may change now
    const VnSNMPVarList saved(varList);
    Asked asked;
    VnPdu pdu;
    try {
        if (!indexList.empty()) {
            VnNumList list(indexList, ',');
            for (int i = 0; i < varList.Count(); ++i) {
                VnSNMPVar& e = varList.Entry(i);
                int p = list.IndexOf(i);
                if (p < 0) {
                    e.flags |= VnFlag::Excluded;
                } else {
                    e.flags &= ~VnFlag::Excluded;
                    if (valueSource && p < static_cast<int>(valueSource->size()))
                        e.value = (*valueSource)[static_cast<size_t>(p)];
                }
            }
        }
        for (int i = 0; i < varList.Count(); ++i) PostProcess(i, false);
        pdu = BuildPdu(PduMode::SET, asked, false);
        RecordSent(pdu, asked);
    } catch (...) {
        // The selection never outlives the call, not even a failed one.
        varList.Assign(saved);
        throw;
    }
    // The PDU holds the values; the var list is as it was before the call.
    varList.Assign(saved);

    if (async) {
        SendPdu(pdu, asked, false, processReply, completion, context, true, nullptr);
        return true;
    }
    VnSnmpReply reply;
    SendPdu(pdu, asked, false, processReply, nullptr, nullptr, false, &reply);
    if (MapError(reply.result).code != 0) Raise(reply.result);
    if (!processReply) return false;
    ProcessSetReply(reply, asked.entries);
    return varList.IsTable();
}
