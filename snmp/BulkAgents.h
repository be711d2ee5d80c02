#pragma once
// What the session has learned of each agent's GET-BULK, and the rules it
// learns by. No I/O: the request engine sends, and hands the answers here.
//
// - An agent is known by its scope text (address, port, version, community
//   or user, context: VnSNMPRequest::BulkScope). What is learned lasts until
//   ForgetAll (a session ends).
// - Until an agent is known, a walk goes on with GET-NEXT while one GET-BULK
//   of the same step, sent beside it (the probe), asks the agent: so an agent
//   that is down, slow or drops GET-BULKs costs a walk nothing that a
//   GET-NEXT walk would not cost.
// - A probe answered (or refused with tooBig for more than one row) makes
//   the agent Answered; an error status, or silence while GET-NEXTs of the
//   same agent were answered, makes it Refused. Silence to everything and
//   security failures decide nothing: a later step asks again.
// - Every tooBig halves the varbinds a reply may carry (never below one
//   row); an agent that refuses a GET-BULK whose GET-NEXT fallback is then
//   answered is walked with GET-NEXT for the rest of the session.
// Results are in the session library's numbering (0 success, 1..18 error
// status, negative: the library's own).

#include <cstdint>
#include <string>

namespace bulkagents {

// About 100 varbinds a reply at most: as many as the usual agent returns
// (net-snmp's caps a GET-BULK reply there).
inline constexpr int kVarbinds = 100;

enum class Support { Unknown, Answered, Refused };

struct Agent {
    Support support = Support::Unknown;
    int varbindCap = kVarbinds;  // lowered by every tooBig
    bool probing = false;        // a probe is under way
    uint64_t answered = 0;       // GET-NEXT steps answered while unknown
};

// What a walk step's PDU on the wire is: the plain request, the GET-NEXT of
// a step while the agent's GET-BULK is not yet known, a GET-BULK standing
// for the step's GET-NEXT, or that GET-NEXT sent after the agent did not
// take the GET-BULK.
enum class Send { None, Unprobed, Bulk, Fallback };

// What the step does with the answer to its GET-BULK.
enum class Step {
    Take,    // the answer (or its failure) stands for the step
    Shrink,  // tooBig: the same step again with fewer rows
    GetNext  // the agent refuses GET-BULK: the step as the GET-NEXT it stands for
};

// The record of an agent, made Unknown when there is none yet.
Agent& Of(const std::string& scope);
// The varbinds a reply of the agent may carry (kVarbinds while unknown);
// makes no record.
int VarbindCap(const std::string& scope);
// Forgets every agent: a new session asks afresh.
void ForgetAll();

// The step's verdict on the answer to a GET-BULK of `maxRepetitions` rows.
Step Judge(int result, int maxRepetitions);
// Records the answer to a probe of `maxRepetitions` rows of `columns`
// columns; `answeredBefore` is the agent's `answered` count when it was sent.
void LearnFromProbe(const std::string& scope, uint64_t answeredBefore, int maxRepetitions, int columns, int result);
// Records the answer to a walk step sent as `send` and says what the step
// does next.
Step LearnFromAnswer(const std::string& scope, Send send, int maxRepetitions, int columns, int result);

}  // namespace bulkagents
