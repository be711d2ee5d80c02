#include "VnSNMPRequest.h"

#include "SnmpSession.h"
#include "SnmpTarget.h"
#include "VnException.h"
#include "VnExpression.h"
#include "VnValueCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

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

}  // namespace

// What an asynchronous request remembers until its reply is handled.
struct VnSNMPRequest::Sent {
    uint64_t handle = 0;
    std::vector<int> entries;             // entry index of each varbind
    std::vector<std::string> requested;   // the OID sent in each varbind
    bool isFetch = true;
    bool processReply = true;
    VnSNMPCompletion completion = nullptr;
    void* context = nullptr;
};

VnSNMPRequest::VnSNMPRequest()
    : m_alive(std::make_shared<bool>(true))
{
    LoadSessionSettings();
}

VnSNMPRequest::~VnSNMPRequest()
{
    enabled = false;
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

std::string VnSNMPRequest::ColumnOid(int entryIndex) const
{
    const std::string& oid = varList.Entry(entryIndex).oid;
    return varList.instanceSuffix.empty() ? oid : oid + "." + varList.instanceSuffix;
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
        case VnType::SliceBool16:
            replacement = value == "true" ? "1" : "0";
            break;
        case VnType::Integer:
        case VnType::Counter:
        case VnType::Guage:
        case VnType::Counter64:
        case VnType::UInteger:
        case VnType::Double:
        case VnType::SliceInt8:
        case VnType::SliceUInt8:
        case VnType::SliceUInt16:
        case VnType::SliceUInt16b:
            replacement = value;
            break;
        case VnType::TimeTicks:
            replacement = std::to_string(TextToTicks(value));
            break;
        case VnType::BcDateTime:
            replacement = RealToText(TextToDateTime75(value));
            break;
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

VnValue VnSNMPRequest::PutSetValue(int entryIndex) { return ::PutSetValue(varList.Entry(entryIndex)); }

void VnSNMPRequest::PostProcess(int entryIndex, bool afterRead)
{
    VnSNMPVar& e = varList.Entry(entryIndex);
    const std::optional<std::string>& expression = afterRead ? e.readExpression : e.writeExpression;
    if (!expression) return;
    double x = EvaluateArithmetic(ExpandReferences(*expression, false, '$'));
    std::string text;
    switch (e.type) {
    case VnType::Boolean:
        text = x != 0 ? "true" : "false";
        break;
    case VnType::Integer: {
        int64_t v = Truncated(x);
        v = std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        text = std::to_string(v);
        break;
    }
    case VnType::Counter:
    case VnType::Guage:
    case VnType::UInteger:
        text = std::to_string(static_cast<uint32_t>(Truncated(x)));
        break;
    case VnType::TimeTicks:
        text = TicksToText(static_cast<uint32_t>(Truncated(x)));
        break;
    case VnType::Counter64:
        text = Counter64ToText(static_cast<uint64_t>(Truncated(x)));
        break;
    case VnType::Double:
        text = RealToText(x);
        break;
    case VnType::BcDateTime:
        text = DateTime75ToText(x);
        break;
    default:
        RaiseEngineError(VnErrBadExpressionSyntax);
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

bool VnSNMPRequest::PassesRowFilter() { return EvaluateCondition(rowFilter); }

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
    case PduMode::SET:
        pdu.type = VnPduType::Set;
        break;
    }
    if (entries) entries->clear();
    if (oids) oids->clear();
    for (int i = 0; i < varList.Count(); ++i) {
        VnSNMPVar& e = varList.Entry(i);
        const std::string c = ColumnOid(i);
        std::string oid;
        VnValue value = VnValue::Null();
        if (mode == PduMode::SET) {
            if (table && i < varList.keyCount) continue;
            if (!varList.IsSettable(i)) continue;
            if (varList.kind == VnKind::SVT_SV)
                oid = c + ".0";
            else if (varList.kind == VnKind::MVT_SV)
                oid = c;
            else
                oid = c + "." + BuildRowIndex();
            value = PutSetValue(i);
        } else {
            if (!varList.IsFetched(i)) continue;
            if (mode == PduMode::FIRST) {
                e.instanceOid.clear();
                oid = varList.kind == VnKind::SVT_SV ? c + ".0" : c;
            } else {
                // An entry that has not taken part in the walk yet starts at its column.
                oid = e.instanceOid.empty() ? c : e.instanceOid;
            }
        }
        pdu.varbinds.push_back({ParseSubids(oid), value});
        if (entries) entries->push_back(i);
        if (oids) oids->push_back(std::move(oid));
    }
    return pdu;
}

// ---- replies -------------------------------------------------------------------

VnSNMPRequest::Outcome VnSNMPRequest::ProcessFetchReply(const VnSnmpReply& reply, const std::vector<int>& entries,
                                                         const std::vector<std::string>& requested, int code)
{
    Outcome outcome;
    const bool table = varList.IsTable();
    const size_t n = entries.size();
    std::vector<std::string> returnedText(n);
    for (size_t k = 0; k < n && k < reply.varbinds.size(); ++k) returnedText[k] = OidToText(reply.varbinds[k].oid);
    auto returned = [&](size_t k) -> const std::string& { return returnedText[k]; };
    auto value = [&](size_t k) { return k < reply.varbinds.size() ? reply.varbinds[k].value : VnValue::Null(); };

    if (code == -102 && table) {
        // SNMPv1 ends a walk with noSuchName and every varbind echoed as sent.
        bool echoed = reply.varbinds.size() == n;
        for (size_t k = 0; echoed && k < n; ++k) echoed = returned(k) == requested[k];
        if (!echoed) Raise(2);
        outcome.ended = true;
        return outcome;
    }

    if (!table) {
        for (size_t k = 0; k < n; ++k) {
            StoreResponseValue(entries[k], value(k));
            varList.Entry(entries[k]).instanceOid = returned(k);
        }
        for (int i = 0; i < varList.Count(); ++i) PostProcess(i, true);
        outcome.ended = true;
        return outcome;
    }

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

    if (!haveRow) {
        // Every column has left its subtree: the walk has ended.
        std::string index = BuildRowIndex();
        for (size_t k = 0; k < n; ++k) {
            VnSNMPVar& e = varList.Entry(entries[k]);
            e.value = "(NOTDONE)";
            e.instanceOid = index.empty() ? ColumnOid(entries[k]) : ColumnOid(entries[k]) + "." + index;
        }
        outcome.ended = true;
        return outcome;
    }

    const std::string rowText = OidToText(row);
    DecodeRowIndex(rowText);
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

int VnSNMPRequest::SendPdu(const VnPdu& pdu, const std::vector<int>& entries, std::vector<std::string> requested,
                           bool isFetch, bool processReply, VnSNMPCompletion completion, void* context, bool async,
                           VnSnmpReply* syncReply)
{
    VnSnmpTarget target = MakeTarget(*this);
    VnSnmpAdapter* adapter = VnSnmpAdapter::Instance();
    if (!adapter) RaiseEngineError(VnErrCreateSession);

    if (!async) {
        struct Wait {
            bool finished = false;
            VnSnmpReply reply;
        };
        auto wait = std::make_shared<Wait>();
        uint64_t handle = 0;
        int r = adapter->Send(target, pdu, [wait](const VnSnmpReply& reply) {
            wait->reply = reply;
            wait->finished = true;
        }, handle);
        if (r != 0) Raise(r);
        // The library answers within timeout x (retries + 1), twice over for
        // an SNMPv3 discovery first; the bound only guards against a reply
        // that never comes.
        const int64_t perTry = static_cast<int64_t>(std::max(timeout, 1)) * 10;
        const int64_t bound = 2 * perTry * (std::max(retries, 0) + 1) + 5000;
        if (!WaitWhileProcessing([wait] { return wait->finished; },
                                 static_cast<int>(std::min<int64_t>(bound, std::numeric_limits<int>::max())))) {
            if (VnSnmpAdapter* a = VnSnmpAdapter::Instance()) a->Cancel(handle);
            wait->reply.result = VnSnmpResult::Timeout;
        }
        *syncReply = wait->reply;
        return 0;
    }

    auto sent = std::make_shared<Sent>();
    sent->entries = entries;
    sent->requested = std::move(requested);
    sent->isFetch = isFetch;
    sent->processReply = processReply;
    sent->completion = completion;
    sent->context = context;
    uint64_t handle = 0;
    // The callback may hold `this`: the destructor cancels every handle still
    // pending, after which the adapter never calls it.
    int r = adapter->Send(target, pdu, [this, sent](const VnSnmpReply& reply) { OnReply(sent, reply); }, handle);
    if (r != 0) Raise(r);
    sent->handle = handle;
    m_pending.insert(handle);
    ++outstanding;
    return 0;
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
    const bool process = (error.code == 0 && (sent->isFetch || sent->processReply)) ||
                         (error.code == -102 && table && sent->isFetch);
    error.done = true;
    if (process) {
        try {
            if (sent->isFetch) {
                Outcome outcome = ProcessFetchReply(reply, sent->entries, sent->requested, error.code);
                if (error.code == -102) {
                    error.code = 0;
                    error.message = Text(VnCatalogue::VnSnmp, VnOk);
                }
                error.done = !table || outcome.ended;
            } else {
                ProcessSetReply(reply, sent->entries);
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

// ---- public operations -------------------------------------------------------------

bool VnSNMPRequest::Fetch(bool first)
{
    if (!enabled) return false;
    std::vector<int> entries;
    std::vector<std::string> requested;
    VnPdu pdu = BuildPdu(first ? PduMode::FIRST : PduMode::NEXT, &entries, &requested);
    VnSnmpReply reply;
    SendPdu(pdu, entries, requested, true, true, nullptr, nullptr, false, &reply);
    const int code = MapError(reply.result).code;
    const bool table = varList.IsTable();
    if (code != 0 && !(code == -102 && table)) Raise(reply.result);
    Outcome outcome = ProcessFetchReply(reply, entries, requested, code);
    return table && outcome.row;
}

bool VnSNMPRequest::FetchAsync(VnSNMPCompletion completion, void* context, bool first)
{
    if (!enabled) return false;
    std::vector<int> entries;
    std::vector<std::string> requested;
    VnPdu pdu = BuildPdu(first ? PduMode::FIRST : PduMode::NEXT, &entries, &requested);
    SendPdu(pdu, entries, std::move(requested), true, true, completion, context, true, nullptr);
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

bool VnSNMPRequest::RunSet(bool async, VnSNMPCompletion completion, void* context, bool processReply,
                           const std::string& indexList, const std::vector<std::string>* valueSource)
{
    if (!enabled) return false;
    const VnSNMPVarList saved(varList);
    std::vector<int> entries;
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
        pdu = BuildPdu(PduMode::SET, &entries);
    } catch (...) {
        // The selection never outlives the call, not even a failed one.
        varList.Assign(saved);
        throw;
    }
    // The PDU holds the values; the var list is as it was before the call.
    varList.Assign(saved);

    if (async) {
        SendPdu(pdu, entries, {}, false, processReply, completion, context, true, nullptr);
        return true;
    }
    VnSnmpReply reply;
    SendPdu(pdu, entries, {}, false, processReply, nullptr, nullptr, false, &reply);
    if (MapError(reply.result).code != 0) Raise(reply.result);
    if (!processReply) return false;
    ProcessSetReply(reply, entries);
    return varList.IsTable();
}
