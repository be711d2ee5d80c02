#pragma once
// The VLAN membership window's edits as a plan: the state read from the
// switch and the state the user made of it. Before anything goes out the plan
// is checked (CheckPlan: one problem per fault, with its message), the PVIDs
// it breaks can be mended (FixPvids), and PlanSets says exactly which SETs it
// takes, in the order the switch needs them: new VLANs first (so that ports
// and PVIDs can name them), then memberships and names of existing VLANs,
// then PVIDs, and deletions last (after no PVID names them any more).
// Plain functions over vlan::VlanState; no widgets, nothing sent.

#include "VlanMembership.h"

#include <string>
#include <vector>

namespace vlanplan {

enum class ProblemKind {
    UntaggedInSeveral,      // a port untagged in more than one VLAN
    PvidNoVlan,             // a PVID naming a VLAN that does not exist
    PvidNotUntagged,        // a PVID naming a VLAN the port is no untagged member of
    ForbiddenMember,        // a port both forbidden and a member
    VidOutOfRange,          // a new VLAN's ID outside 1-4094
    VidInUse,               // two VLANs with one ID
    NameTooLong,            // a name longer than the switch keeps
    DeletesEveryPortsPvid,  // deleting the VLAN that is every port's PVID
    DeletesManagementVlan,  // deleting the management VLAN
    ManagementVlanEmpty,    // the management VLAN left without member ports
    RemovesAccessPort,      // the port the module's requests arrive through left in no VLAN
};

// How a problem stops Apply.
enum class Severity {
    Refusal,   // nothing is sent until it is mended
    Fixable,   // a refusal that FixPvids can mend (the window offers it)
    Question,  // the user is asked; Yes goes on
};

struct Problem {
    ProblemKind kind;
    Severity severity;
    int vid = 0;   // the VLAN concerned, 0 for none
    int port = 0;  // the port concerned, 0 for none
    std::string message;
};

// Where the module's own requests enter the switch, when that can be told.
struct AccessPort {
    int port = 0;  // 0: not known, the check is left out
};

// Every problem of going from `before` (as read) to `after` (as edited), in
// the order of the VLANs and ports concerned. Empty: the plan may be sent.
std::vector<Problem> CheckPlan(const vlan::VlanState& before, const vlan::VlanState& after, AccessPort access = {});

// True when some problem is a refusal (fixable or not).
bool Refuses(const std::vector<Problem>& problems);

// The PVIDs mended: a port whose PVID names no VLAN, or a VLAN it is no
// untagged member of, gets the one VLAN it is an untagged member of. Ports
// untagged in none or in several are left (their problem remains).
vlan::VlanState FixPvids(vlan::VlanState after);

// The port the module's requests arrive through: when the session's address
// is one of the switch's own addresses and the switch has learnt one of this
// machine's MAC addresses on a port, that port; else 0 (not known).
// Addresses as dotted text, MAC addresses as 12 upper- or lower-case hex
// digits; `learnt` holds (MAC, port) of the forwarding table.
int FindAccessPort(const std::string& sessionAddress, const std::vector<std::string>& switchAddresses,
                   const std::vector<std::string>& ownMacs, const std::vector<std::pair<std::string, int>>& learnt);

// ---- the SETs ----

enum class SetKind { CreateVlan, ChangeVlan, ChangePvid, DeleteVlan };

// Which descriptor table a SET writes, at which instance.
enum class SetTable { StaticVlan, PortVlan };

struct SetVar {
    int entry = 0;         // entry of the table's descriptor (vlan::StaticEntry, or 1 for dot1qPvid)
    std::string label;     // the variable's name
    std::string value;     // the value text sent
    std::string readable;  // the value as the user reads it ("1-3, 9, 26", "createAndGo")
};

struct PlannedSet {
    SetKind kind = SetKind::ChangeVlan;
    SetTable table = SetTable::StaticVlan;
    int vid = 0;   // the VLAN (0 for a PVID)
    int port = 0;  // the port of a PVID
    std::vector<SetVar> vars;
    std::string Instance() const { return std::to_string(table == SetTable::PortVlan ? port : vid); }
};

// The SETs that take the switch from `before` to `after`, in dependency
// order; empty when they agree. One SET per VLAN (its row creation, name
// and port lists together) and one per PVID.
std::vector<PlannedSet> PlanSets(const vlan::VlanState& before, const vlan::VlanState& after);

// One line per SET: "Create VLAN 30: dot1qVlanStaticRowStatus = createAndGo,
// dot1qVlanStaticName = "cameras", dot1qVlanStaticEgressPorts = E0800000
// (1-3, 9)". Numbered from 1 by the caller.
std::string DescribeSet(const PlannedSet& set);

// All problems' messages, one per line.
std::string ProblemsText(const std::vector<Problem>& problems);

}  // namespace vlanplan
