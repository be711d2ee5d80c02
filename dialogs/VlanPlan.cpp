/*
 * Checks an edited VLAN state against the state read from the switch and turns the difference into
 * ordered SETs. CheckPlan runs several passes and makes one Problem per fault: VLAN IDs and names
 * of the edited VLANs, then deleted VLANs, then the management VLAN, then each port, then the
 * access port. Refuses decides from the severities whether anything may be sent, and FixPvids
 * mends the PVIDs that have exactly one candidate VLAN. PlanSets builds creations, changes, PVIDs
 * and deletions as separate groups and joins them in that order. DescribeSet and ProblemsText turn
 * the results into text for the window.
 */
#include "VlanPlan.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace vlanplan {

using vlan::Member;
using vlan::PortSet;
using vlan::Vlan;
using vlan::VlanState;

namespace {

std::string Vid(int vid)
{
    return "VLAN " + std::to_string(vid);
}

std::string Port(int port)
{
    return "Port " + std::to_string(port);
}

// Ports count from 1 and bit sets from 0, so port 1 is bit 0 and port 26 is bit 25; callers pass
// ports from 1 to kPortCount.
size_t Bit(int port)
{
    return static_cast<size_t>(port - 1);
}

// The VLANs a port is an untagged member of.
std::vector<int> UntaggedIn(const VlanState& s, int port)
{
    std::vector<int> vids;
    for (const Vlan& v : s.vlans)
        if (v.untagged[Bit(port)] && !v.forbidden[Bit(port)]) vids.push_back(v.vid);
    return vids;
}

bool InSomeVlan(const VlanState& s, int port)
{
    // Membership is judged by the egress list alone; an untagged bit without its egress bit does
    // not count here.
    return std::any_of(s.vlans.begin(), s.vlans.end(), [port](const Vlan& v) { return v.egress[Bit(port)]; });
}

std::string JoinVids(const std::vector<int>& vids)
{
    std::string text;
    for (size_t i = 0; i < vids.size(); ++i) {
        // {10} gives "10", {10, 20} gives "10 and 20", {10, 20, 30} gives "10, 20 and 30"; an
        // empty list gives an empty string.
        if (i) text += i + 1 == vids.size() ? " and " : ", ";
        text += std::to_string(vids[i]);
    }
    return text;
}

std::string NormalMac(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) out.push_back(static_cast<char>(std::toupper(c)));
    // Separators of any kind are dropped, so "aa:bb:cc:dd:ee:ff" and "AA-BB-CC-DD-EE-FF" both
    // become "AABBCCDDEEFF". Text with any count of hex digits other than 12 gives the empty
    // string, which callers treat as no MAC.
    return out.size() == 12 ? out : std::string();
}

}  // namespace

// Problems come grouped by pass, not sorted: ID and name problems first, then deletions, then the
// management VLAN, then ports 1 upward, then the access port. One VLAN or port can raise several
// problems.
std::vector<Problem> CheckPlan(const VlanState& before, const VlanState& after, AccessPort access)
{
    std::vector<Problem> problems;
    auto add = [&](ProblemKind kind, Severity severity, int vid, int port, std::string message) {
        problems.push_back({kind, severity, vid, port, std::move(message)});
    };

    // The VLAN IDs and names.
    std::set<int> seen;
    for (const Vlan& v : after.vlans) {
        // An out-of-range ID never enters seen, so two VLANs with the same out-of-range ID each
        // get a range problem and no VidInUse.
        if (v.vid < vlan::kMinVid || v.vid > vlan::kMaxVid)
            add(ProblemKind::VidOutOfRange, Severity::Refusal, v.vid, 0,
                "VLAN ID " + std::to_string(v.vid) + " is out of range: a VLAN ID is 1 to 4094.");
        else if (!seen.insert(v.vid).second)
            add(ProblemKind::VidInUse, Severity::Refusal, v.vid, 0,
                "VLAN ID " + std::to_string(v.vid) + " is already used by another VLAN.");
        // The name is checked whatever the ID check found, so one VLAN can give both an ID problem
        // and a name problem.
        if (v.name.size() > static_cast<size_t>(vlan::kNameLength))
            add(ProblemKind::NameTooLong, Severity::Refusal, v.vid, 0,
                Vid(v.vid) + ": the name is longer than " + std::to_string(vlan::kNameLength) + " characters.");
    }

    // Deletions.
    for (const Vlan& old : before.vlans) {
        // A VLAN is a deletion only when it was read from the switch and is missing from the
        // edited state.
        if (after.Find(old.vid)) continue;
        if (after.managementVlan == old.vid)
            add(ProblemKind::DeletesManagementVlan, Severity::Refusal, old.vid, 0,
                Vid(old.vid) +
                    " is the management VLAN (\"Management VLAN ID\" of Device Control) and cannot be "
                    "deleted: the switch could no longer be managed through it.");
        // This is judged on the edited PVIDs. A deleted VLAN that is only some ports' PVID is not
        // refused here; each of those ports gets PvidNoVlan in the per-port pass instead.
        const bool everyPort = std::all_of(after.pvid.begin(), after.pvid.end(), [&](int p) { return p == old.vid; });
        if (everyPort)
            add(ProblemKind::DeletesEveryPortsPvid, Severity::Refusal, old.vid, 0,
                Vid(old.vid) + " is the PVID of every port and cannot be deleted: give the ports another PVID first.");
    }

    // The management VLAN keeps member ports.
    if (after.managementVlan) {
        // Refused only when the edit empties the VLAN. A management VLAN that already had no
        // members when read is not reported, but a new one with none is. A deleted management VLAN
        // has no now and was already reported above.
        const Vlan* was = before.Find(after.managementVlan);
        const Vlan* now = after.Find(after.managementVlan);
        if (now && now->egress.none() && (!was || was->egress.any()))
            add(ProblemKind::ManagementVlanEmpty, Severity::Refusal, now->vid, 0,
                "The management " + Vid(now->vid) +
                    " would have no member ports: the switch could no longer be "
                    "managed through it.");
    }

    // Per port: forbidden members, untagged in several VLANs, its PVID.
    for (int port = 1; port <= vlan::kPortCount; ++port) {
        // The forbidden bit is checked against both the egress and the untagged list of every
        // VLAN.
        for (const Vlan& v : after.vlans)
            if (v.forbidden[Bit(port)] && (v.egress[Bit(port)] || v.untagged[Bit(port)]))
                add(ProblemKind::ForbiddenMember, Severity::Refusal, v.vid, port,
                    Port(port) + " is both forbidden and a member of " + Vid(v.vid) + ".");
        // The same list serves the several-VLANs check and the PVID mend below.
        const std::vector<int> untagged = UntaggedIn(after, port);
        if (untagged.size() > 1)
            add(ProblemKind::UntaggedInSeveral, Severity::Refusal, 0, port,
                Port(port) + " is untagged in VLANs " + JoinVids(untagged) +
                    ": a port can leave untagged in one VLAN only.");
        const int pvid = after.pvid[Bit(port)];
        // A PVID of 0 is not checked, and PlanSets never sends it either.
        if (pvid == 0) continue;
        const Vlan* v = after.Find(pvid);
        const bool everyPortDeleted =
            !v && before.Find(pvid) &&
            std::all_of(after.pvid.begin(), after.pvid.end(), [&](int p) { return p == pvid; });
        // Without this skip, deleting the VLAN that every port uses as PVID would give one
        // PvidNoVlan per port besides the single DeletesEveryPortsPvid.
        if (everyPortDeleted) continue;  // said once above
        // Fixable only when exactly one candidate exists. For example, port 5 untagged only in
        // VLAN 20 with a PVID of 30 that names no VLAN gives "Port 5: its PVID 30 names no VLAN
        // (it can be set to 20)." With no candidate or several, it is a Refusal without the hint.
        const Severity severity = untagged.size() == 1 ? Severity::Fixable : Severity::Refusal;
        const std::string mend =
            untagged.size() == 1 ? " (it can be set to " + std::to_string(untagged.front()) + ")" : std::string();
        if (!v)
            add(ProblemKind::PvidNoVlan, severity, pvid, port,
                Port(port) + ": its PVID " + std::to_string(pvid) + " names no VLAN" + mend + ".");
        else if (!v->untagged[Bit(port)] || v->forbidden[Bit(port)])
            add(ProblemKind::PvidNotUntagged, severity, pvid, port,
                Port(port) + ": its PVID " + std::to_string(pvid) + " is a VLAN the port is no untagged member of" +
                    mend + ".");
    }

    // The port the module's own requests come through.
    if (access.port >= 1 && access.port <= vlan::kPortCount && InSomeVlan(before, access.port) &&
        !InSomeVlan(after, access.port))
        add(ProblemKind::RemovesAccessPort, Severity::Question, 0, access.port,
            Port(access.port) +
                ", through which this module reaches the switch, would be in no VLAN: the switch "
                "may stop answering. Send the changes all the same?");
    return problems;
}

// Fixable problems refuse as well; only Question problems let the plan go on, and an empty list
// refuses nothing.
bool Refuses(const std::vector<Problem>& problems)
{
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& p) { return p.severity != Severity::Question; });
}

// The state is taken by value and the mended copy returned. The keep test repeats CheckPlan's PVID
// test, so every Fixable PVID problem disappears, while ports untagged in none or several VLANs,
// and PVIDs of 0, are left as they were.
VlanState FixPvids(VlanState after)
{
    for (int port = 1; port <= vlan::kPortCount; ++port) {
        int& pvid = after.pvid[Bit(port)];
        if (pvid == 0) continue;
        const Vlan* v = after.Find(pvid);
        if (v && v->untagged[Bit(port)] && !v->forbidden[Bit(port)]) continue;
        const std::vector<int> untagged = UntaggedIn(after, port);
        if (untagged.size() == 1) pvid = untagged.front();
    }
    return after;
}

int FindAccessPort(const std::string& sessionAddress, const std::vector<std::string>& switchAddresses,
                   const std::vector<std::string>& ownMacs, const std::vector<std::pair<std::string, int>>& learnt)
{
    // The session's address must match one of the switch's addresses as exact text; otherwise the
    // port cannot be told and 0 comes back.
    if (std::find(switchAddresses.begin(), switchAddresses.end(), sessionAddress) == switchAddresses.end()) return 0;
    std::set<std::string> own;
    for (const std::string& mac : ownMacs)
        if (std::string m = NormalMac(mac); !m.empty()) own.insert(m);
    std::set<int> ports;
    for (const auto& [mac, port] : learnt)
        if (port >= 1 && port <= vlan::kPortCount && own.count(NormalMac(mac))) ports.insert(port);
    // Learnt on more than one port: the way in is not known.
    return ports.size() == 1 ? *ports.begin() : 0;
}

// ---- the SETs ----

namespace {

SetVar ListVar(vlan::StaticEntry entry, const char* label, const PortSet& ports, size_t octets)
{
    const std::string hex = vlan::PortsToHex(ports, octets);
    // The sent value and the readable text share the hex string; the readable one adds the port
    // ranges in parentheses.
    return {entry, label, hex, hex + " (" + vlan::PortRangeText(ports) + ")"};
}

void AddChangedColumns(PlannedSet& set, const Vlan* was, const Vlan& now)
{
    // For a new VLAN (was null) a column goes out only when it holds something: a non-empty name
    // or a non-empty list. For an existing VLAN it goes out only when it differs. For example, a
    // new VLAN with no name and egress {1, 2} sends only the egress list. Columns keep the order
    // name, egress, forbidden, untagged.
    if (!was ? !now.name.empty() : was->name != now.name)
        set.vars.push_back({vlan::StaticName, "dot1qVlanStaticName", now.name, "\"" + now.name + "\""});
    if (!was ? now.egress.any() : was->egress != now.egress)
        set.vars.push_back(ListVar(vlan::StaticEgress, "dot1qVlanStaticEgressPorts", now.egress, now.octets));
    if (!was ? now.forbidden.any() : was->forbidden != now.forbidden)
        set.vars.push_back(ListVar(vlan::StaticForbidden, "dot1qVlanForbiddenEgressPorts", now.forbidden, now.octets));
    if (!was ? now.untagged.any() : was->untagged != now.untagged)
        set.vars.push_back(ListVar(vlan::StaticUntagged, "dot1qVlanStaticUntaggedPorts", now.untagged, now.octets));
}

}  // namespace

std::vector<PlannedSet> PlanSets(const VlanState& before, const VlanState& after)
{
    std::vector<PlannedSet> creates, changes, pvids, deletes;
    for (const Vlan& now : after.vlans) {
        const Vlan* was = before.Find(now.vid);
        PlannedSet set;
        set.vid = now.vid;
        set.table = SetTable::StaticVlan;
        // A new VLAN always gets a SET, even if only its row status goes out; an existing VLAN
        // with no changed column gets none.
        set.kind = was ? SetKind::ChangeVlan : SetKind::CreateVlan;
        AddChangedColumns(set, was, now);
        if (!was) {
            // The row status last, as the row's columns are in the descriptor.
            set.vars.push_back(
                {vlan::StaticRowStatus, "dot1qVlanStaticRowStatus", std::to_string(vlan::kCreateAndGo), "createAndGo"});
            creates.push_back(std::move(set));
        } else if (!set.vars.empty()) {
            changes.push_back(std::move(set));
        }
    }
    for (int port = 1; port <= vlan::kPortCount; ++port) {
        const int now = after.pvid[Bit(port)];
        // Unchanged PVIDs and PVIDs of 0 are not sent, and deletions never touch PVIDs.
        if (now == 0 || now == before.pvid[Bit(port)]) continue;
        PlannedSet set;
        set.kind = SetKind::ChangePvid;
        set.table = SetTable::PortVlan;
        set.port = port;
        set.vars.push_back({1, "dot1qPvid", std::to_string(now), std::to_string(now)});
        pvids.push_back(std::move(set));
    }
    for (const Vlan& was : before.vlans) {
        // A deletion sends only the row status, none of the VLAN's columns.
        if (after.Find(was.vid)) continue;
        PlannedSet set;
        set.kind = SetKind::DeleteVlan;
        set.table = SetTable::StaticVlan;
        set.vid = was.vid;
        set.vars.push_back(
            {vlan::StaticRowStatus, "dot1qVlanStaticRowStatus", std::to_string(vlan::kDestroy), "destroy"});
        deletes.push_back(std::move(set));
    }
    std::vector<PlannedSet> sets;
    // The groups are moved into the result, so each SET appears once. Within a group, VLAN SETs
    // follow the order of the state's vlans and PVID SETs follow port order.
    for (auto* group : {&creates, &changes, &pvids, &deletes})
        for (PlannedSet& s : *group) sets.push_back(std::move(s));
    return sets;
}

std::string DescribeSet(const PlannedSet& set)
{
    std::string text;
    switch (set.kind) {
    case SetKind::CreateVlan: text = "Create " + Vid(set.vid); break;
    case SetKind::ChangeVlan: text = "Change " + Vid(set.vid); break;
    case SetKind::ChangePvid: text = "PVID of port " + std::to_string(set.port); break;
    case SetKind::DeleteVlan: text = "Delete " + Vid(set.vid); break;
    }
    text += ": ";
    for (size_t i = 0; i < set.vars.size(); ++i) {
        if (i) text += ", ";
        // The instance is the port for a PVID and the VID otherwise. For example, port 4 set to 20
        // reads "PVID of port 4: dot1qPvid.4 = 20".
        text += set.vars[i].label + "." + set.Instance() + " = " + set.vars[i].readable;
    }
    return text;
}

std::string ProblemsText(const std::vector<Problem>& problems)
{
    std::string text;
    // Messages are separated by newlines with no trailing one; no problems give an empty string.
    for (const Problem& p : problems) text += (text.empty() ? "" : "\n") + p.message;
    return text;
}

}  // namespace vlanplan
