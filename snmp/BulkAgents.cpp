#include "BulkAgents.h"

#include "SnmpAdapter.h"

#include <algorithm>
#include <map>

namespace bulkagents {

namespace {

constexpr int kTooBig = 1;
constexpr int kLastErrorStatus = 18;

bool IsErrorStatus(int result)
{
    return result >= kTooBig && result <= kLastErrorStatus;
}

std::map<std::string, Agent>& Agents()
{
    static std::map<std::string, Agent> agents;
    return agents;
}

// Half the rows of a reply refused with tooBig, in varbinds.
int HalvedCap(int maxRepetitions, int columns)
{
    return std::max(1, maxRepetitions / 2) * columns;
}

}  // namespace

Agent& Of(const std::string& scope)
{
    return Agents()[scope];
}

int VarbindCap(const std::string& scope)
{
    const auto known = Agents().find(scope);
    return known == Agents().end() ? kVarbinds : known->second.varbindCap;
}

void ForgetAll()
{
    Agents().clear();
}

Step Judge(int result, int maxRepetitions)
{
    if (result == kTooBig && maxRepetitions > 1) return Step::Shrink;
    // An error status (tooBig with one row, genErr, anything an agent says
    // when it does not take the PDU type): a GET-NEXT may still be answered.
    if (IsErrorStatus(result)) return Step::GetNext;
    // Success, or a failure a GET-NEXT would have met the same (a time-out
    // of an agent that answers GET-BULK is a lost packet or an agent down).
    return Step::Take;
}

void LearnFromProbe(const std::string& scope, uint64_t answeredBefore, int maxRepetitions, int columns, int result)
{
    Agent& agent = Of(scope);
    agent.probing = false;
    if (agent.support != Support::Unknown || result == VnSnmpResult::SessionDestroyed) return;
    if (result == VnSnmpResult::Success) {
        agent.support = Support::Answered;
    } else if (result == kTooBig && maxRepetitions > 1) {
        agent.support = Support::Answered;  // it takes GET-BULK, not that many rows
        agent.varbindCap = HalvedCap(maxRepetitions, columns);
    } else if (IsErrorStatus(result)) {
        agent.support = Support::Refused;
    } else if (result == VnSnmpResult::Timeout && agent.answered != answeredBefore) {
        // Silence to a GET-BULK while GET-NEXTs were answered.
        agent.support = Support::Refused;
    }
    // Otherwise (no answer to anything, a security failure) a later step asks again.
}

Step LearnFromAnswer(const std::string& scope, Send send, int maxRepetitions, int columns, int result)
{
    Agent& agent = Of(scope);
    const bool answered = result == VnSnmpResult::Success;
    switch (send) {
    case Send::None: return Step::Take;
    case Send::Unprobed:
        if (answered) ++agent.answered;
        return Step::Take;
    case Send::Fallback:
        // The GET-NEXT was answered where the GET-BULK was refused: this
        // agent is walked with GET-NEXT from now on.
        if (answered) agent.support = Support::Refused;
        return Step::Take;
    case Send::Bulk: break;
    }
    const Step step = Judge(result, maxRepetitions);
    if (step == Step::Shrink) agent.varbindCap = HalvedCap(maxRepetitions, columns);
    return step;
}

}  // namespace bulkagents
