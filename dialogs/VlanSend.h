#pragma once
// Carrying out a checked VLAN plan (VlanPlan.h): each SET through the request
// engine with the session's settings, blocking, in the plan's order. The
// plan's order is a dependency order, so the first SET the switch refuses
// ends the run: the SETs after it are not sent. Then the state is read back
// by the caller (vlan::ReadVlanState) and ReportText says, per SET, what the
// switch answered. No widgets.

#include "VlanPlan.h"

#include <string>
#include <vector>

namespace vlanplan {

// NoAnswer: the SET timed out; the switch may have taken it or not (the
// read-back tells), and nothing after it is sent.
enum class SetAnswer { Taken, Refused, NoAnswer, NotSent };

struct SetOutcome {
    SetAnswer answer = SetAnswer::NotSent;
    int code = 0;
    std::string message;  // the engine's text of a refusal
};

// One outcome per SET of `sets`.
std::vector<SetOutcome> SendSets(const std::vector<PlannedSet>& sets);

// One numbered line per SET with its answer ("1. Create VLAN 30: ...: Ok",
// "...: refused: <message>", "...: no answer in time ...", "...: not sent"),
// then what the read-back shows:
// whether the switch now holds the whole plan. `left` are the SETs the plan
// still takes after the read-back.
std::string ReportText(const std::vector<PlannedSet>& sets, const std::vector<SetOutcome>& outcomes,
                       const std::vector<PlannedSet>& left, const std::string& readBackError);

// The text of the confirmation: every SET numbered, in order.
std::string ConfirmText(const std::vector<PlannedSet>& sets);

// Where the module's own requests enter the switch, when it can be told
// (FindAccessPort): reads the switch's addresses and, only when the session
// is addressed to one of them, its forwarding table; this machine's MAC
// addresses come from the system. 0 when it cannot be told or the reads fail.
int DetectAccessPort();

}  // namespace vlanplan
