// The VLAN membership plan without a window: port lists as hex and as
// "1-3, 9, 26", the checks of a plan (one table of cases, each naming the
// problems it must give), the mending of PVIDs, the way in of the module's
// own requests, and the SETs in dependency order.

#include "VlanGridModel.h"
#include "VlanMembership.h"
#include "VlanPlan.h"

#include <QFont>

#include <gtest/gtest.h>

#include <functional>

using namespace vlanplan;
using vlan::Member;
using vlan::PortSet;
using vlan::Vlan;
using vlan::VlanState;

namespace {

// Port p goes to bit p - 1, so Ports({1, 9}) sets bits 0 and 8; the hex cases show bit 0 is read
// as the top bit of the first byte.
PortSet Ports(std::initializer_list<int> ports)
{
    PortSet s;
    for (int p : ports) s.set(static_cast<size_t>(p - 1));
    return s;
}

// Inclusive run with the same mapping: Range(21, 26) sets bits 20 through 25, and a first past
// last gives an empty set.
PortSet Range(int first, int last)
{
    PortSet s;
    for (int p = first; p <= last; ++p) s.set(static_cast<size_t>(p - 1));
    return s;
}

// The switch as it leaves the factory: every port untagged in VLAN 1 with
// PVID 1, a voice VLAN carried tagged on 21-26, management VLAN 1.
VlanState Factory()
{
    VlanState s;
    // A Vlan is ID, name, egress, untagged and forbidden, the order the cameras VLAN is written
    // out in below; VLAN 1 holds every port in both egress and untagged.
    s.vlans.push_back({1, "default", Range(1, 26), Range(1, 26), {}});
    // Egress 21-26 with an empty untagged list makes those six ports tagged members.
    s.vlans.push_back({20, "voice", Range(21, 26), {}, {}});
    // pvid is indexed by port minus one, as pvid[2] = 99 is reported below as Port 3.
    s.pvid.fill(1);
    s.managementVlan = 1;
    return s;
}

TEST(VlanPortLists, HexAndRangeTextAgree)
{
    struct Case {
        const char* hex;
        PortSet ports;
        const char* text;
    } cases[] = {
        {"00000000", {}, "none"},
        {"E0800000", Ports({1, 2, 3, 9}), "1-3, 9"},
        {"FFFFFFC0", Range(1, 26), "1-26"},
        {"80000040", Ports({1, 26}), "1, 26"},
        {"00000FC0", Range(21, 26), "21-26"},
    };
    // Each case is checked three ways: hex to ports, ports back to the same upper-case hex, and
    // range text; in "E0800000", E0 is 11100000 for ports 1-3 and the 80 of the second byte is
    // port 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        // ASSERT so that a case that does not parse ends the test before the optional is
        // dereferenced.
        ASSERT_TRUE(vlan::PortsFromHex(c.hex).has_value());
        EXPECT_EQ(*vlan::PortsFromHex(c.hex), c.ports);
        EXPECT_EQ(vlan::PortsToHex(c.ports), c.hex);
        EXPECT_EQ(vlan::PortRangeText(c.ports), c.text);
    }
    // Lower case is read; bits past port 26 are no ports; a longer list keeps its length.
    EXPECT_EQ(*vlan::PortsFromHex("ffffffff"), Range(1, 26));
    // The second argument asks for 8 bytes, so a single port gives 16 hex digits, zero-padded
    // after the first.
    EXPECT_EQ(vlan::PortsToHex(Ports({1}), 8), "8000000000000000");
    // An odd number of digits or a non-hex digit gives no value at all rather than a partial set.
    EXPECT_FALSE(vlan::PortsFromHex("ABC").has_value());
    EXPECT_FALSE(vlan::PortsFromHex("GG000000").has_value());
}

TEST(VlanPortLists, CellsSetTheThreeListsTogether)
{
    Vlan v{30, "x", {}, {}, {}};
    // Untagged sets the port in egress and untagged together; Tagged then keeps egress but clears
    // untagged.
    vlan::SetMember(v, 5, Member::Untagged);
    EXPECT_EQ(v.egress, Ports({5}));
    EXPECT_EQ(v.untagged, Ports({5}));
    vlan::SetMember(v, 5, Member::Tagged);
    EXPECT_EQ(v.untagged, PortSet{});
    EXPECT_EQ(vlan::MemberOf(v, 5), Member::Tagged);
    // Forbidden clears egress and sets forbidden; None clears all three, so the forbidden bit goes
    // too.
    vlan::SetMember(v, 5, Member::Forbidden);
    EXPECT_EQ(v.egress, PortSet{});
    EXPECT_EQ(v.forbidden, Ports({5}));
    vlan::SetMember(v, 5, Member::None);
    EXPECT_EQ(vlan::MemberOf(v, 5), Member::None);
    EXPECT_TRUE(v.forbidden.none());
}

TEST(VlanPortLists, TooltipAndCurrentTableDifferences)
{
    VlanState s = Factory();
    // Port 21 is untagged in VLAN 1 and tagged in voice VLAN 20, each given with U or T.
    EXPECT_EQ(vlan::PortVlansText(s, 21), "VLAN 1 U, 20 T");
    EXPECT_EQ(vlan::PortVlansText(s, 3), "VLAN 1 U");
    // Bit 4 is port 5; once out of VLAN 1 it is in no VLAN and its text is empty.
    s.vlans[0].egress.reset(4);
    s.vlans[0].untagged.reset(4);
    EXPECT_EQ(vlan::PortVlansText(s, 5), "");

    VlanState c = Factory();
    c.current = c.vlans;
    c.currentRead = true;
    EXPECT_TRUE(vlan::CurrentDifferences(c).empty());
    // Two differences: VLAN 20 carries only 21-24 now, and VLAN 30 exists only in the static
    // table; the lines come in that order.
    c.current[1].egress = Range(21, 24);
    c.vlans.push_back({30, "new", Ports({1}), {}, {}});
    const std::vector<std::string> lines = vlan::CurrentDifferences(c);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "VLAN 20: current egress 21-24, static 21-26");
    EXPECT_EQ(lines[1], "VLAN 30: in the static table only, not current");
    // Port 25 is in the static egress 21-26 but not in the current 21-24, so its cell differs;
    // port 21 is in both.
    EXPECT_TRUE(vlan::CurrentDiffers(c, 20, 25));
    EXPECT_FALSE(vlan::CurrentDiffers(c, 20, 21));
    // With currentRead false no difference is reported, even though current still holds the
    // changed rows.
    c.currentRead = false;
    EXPECT_TRUE(vlan::CurrentDifferences(c).empty());
}

// One check case: an edit applied to a copy of Factory(), the problem kinds expected, and the
// access port, where 0 is the unknown case that asks nothing.
struct PlanCase {
    const char* name;
    std::function<void(VlanState&)> edit;
    std::vector<ProblemKind> problems;  // in the order given
    int accessPort = 0;
};

TEST(VlanPlanCheck, EachFaultIsNamed)
{
    const PlanCase cases[] = {
        {"no change", [](VlanState&) {}, {}},
        {"a port moved to another untagged VLAN with its PVID",
         [](VlanState& s) {
             // Port 5 leaves VLAN 1 and becomes untagged in VLAN 20 with PVID 20: a consistent
             // move, so no problem.
             vlan::SetMember(s.vlans[0], 5, Member::None);
             vlan::SetMember(s.vlans[1], 5, Member::Untagged);
             s.pvid[4] = 20;
         },
         {}},
        {"a port untagged in two VLANs",
         [](VlanState& s) { vlan::SetMember(s.vlans[1], 21, Member::Untagged); },
         {ProblemKind::UntaggedInSeveral}},
        {"a PVID naming no VLAN", [](VlanState& s) { s.pvid[2] = 99; }, {ProblemKind::PvidNoVlan}},
        {"a PVID of a VLAN the port is only tagged in",
         [](VlanState& s) { s.pvid[21] = 20; },
         {ProblemKind::PvidNotUntagged}},
        {"a port both forbidden and a member (as read)",
         [](VlanState& s) { s.vlans[1].forbidden.set(21); },
         {ProblemKind::ForbiddenMember}},
        {"a VLAN ID of 0",
         [](VlanState& s) {
             // ID 0 is put first; with the 4095 and 4094 cases these show the accepted range is 1
             // through 4094.
             s.vlans.insert(s.vlans.begin(), Vlan{0, "zero", {}, {}, {}});
         },
         {ProblemKind::VidOutOfRange}},
        {"a VLAN ID of 4095",
         [](VlanState& s) {
             s.vlans.push_back({4095, "big", {}, {}, {}});
         },
         {ProblemKind::VidOutOfRange}},
        {"a VLAN ID of 4094",
         [](VlanState& s) {
             s.vlans.push_back({4094, "top", {}, {}, {}});
         },
         {}},
        {"a VLAN ID used twice",
         [](VlanState& s) {
             // VLAN 20 already exists in Factory(), so a second row with that ID gives VidInUse.
             s.vlans.push_back({20, "again", {}, {}, {}});
         },
         {ProblemKind::VidInUse}},
        {"a name too long", [](VlanState& s) { s.vlans[1].name = std::string(33, 'n'); }, {ProblemKind::NameTooLong}},
        {"a 32-character name", [](VlanState& s) { s.vlans[1].name = std::string(32, 'n'); }, {}},
        {"deleting the VLAN of every port's PVID (not the management VLAN)",
         [](VlanState& s) {
             // Management moved to 20 so that only the loss of VLAN 1, every port's PVID, is
             // reported: one problem rather than a PvidNoVlan for each of the 26 ports.
             s.managementVlan = 20;
             s.vlans.erase(s.vlans.begin());
         },
         {ProblemKind::DeletesEveryPortsPvid}},
        {"deleting the management VLAN",
         [](VlanState& s) {
             // With management on 20, removing the last row (VLAN 20) deletes the management VLAN.
             s.managementVlan = 20;
             s.vlans.pop_back();
         },
         {ProblemKind::DeletesManagementVlan}},
        {"deleting a VLAN that is some ports' PVID",
         [](VlanState& s) {
             // Only port 5 names VLAN 20 as its PVID, so deleting it gives one PvidNoVlan and not
             // the every-port problem.
             vlan::SetMember(s.vlans[0], 5, Member::None);
             vlan::SetMember(s.vlans[1], 5, Member::Untagged);
             s.pvid[4] = 20;
             s.vlans.pop_back();
         },
         {ProblemKind::PvidNoVlan}},
        {"deleting an unused VLAN", [](VlanState& s) { s.vlans.pop_back(); }, {}},
        {"the management VLAN left without members",
         [](VlanState& s) {
             // Afterwards VLAN 1, still management, has no member ports while every port is
             // untagged in VLAN 20 with PVID 20, so only the emptiness is reported.
             for (int p = 1; p <= 26; ++p) vlan::SetMember(s.vlans[0], p, Member::Tagged);
             for (int p = 1; p <= 26; ++p) vlan::SetMember(s.vlans[0], p, Member::None);
             for (int p = 1; p <= 26; ++p) vlan::SetMember(s.vlans[1], p, Member::Untagged);
             s.pvid.fill(20);
         },
         {ProblemKind::ManagementVlanEmpty}},
        {"the access port left in no VLAN: asked",
         [](VlanState& s) {
             // Port 7 (PVID index 6) leaves its only VLAN; as the access port this gives a
             // Question, which the loop expects not to refuse.
             vlan::SetMember(s.vlans[0], 7, Member::None);
             s.pvid[6] = 0;
         },
         {ProblemKind::RemovesAccessPort},
         7},
        {"the access port still in a VLAN",
         [](VlanState& s) {
             // Port 21 stays a tagged member of VLAN 20, so leaving VLAN 1 raises nothing, PVID 0
             // included.
             vlan::SetMember(s.vlans[0], 21, Member::None);
             s.pvid[20] = 0;
         },
         {},
         21},
        {"another port left in no VLAN: nothing to ask",
         [](VlanState& s) {
             // Port 8 ends in no VLAN, but the access port is 7, so nothing is asked.
             vlan::SetMember(s.vlans[0], 8, Member::None);
             s.pvid[7] = 0;
         },
         {},
         7},
        {"the access port unknown",
         [](VlanState& s) {
             // The same edit as the asked case; with access port 0 no question arises.
             vlan::SetMember(s.vlans[0], 7, Member::None);
             s.pvid[6] = 0;
         },
         {},
         0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh Factory() copy so that edits never carry over.
        const VlanState before = Factory();
        VlanState after = before;
        c.edit(after);
        const std::vector<Problem> problems = CheckPlan(before, after, AccessPort{c.accessPort});
        std::vector<ProblemKind> kinds;
        for (const Problem& p : problems) kinds.push_back(p.kind);
        // The problem texts are streamed only when the kinds differ, to show what was found.
        EXPECT_EQ(kinds, c.problems) << ProblemsText(problems);
        for (const Problem& p : problems) EXPECT_FALSE(p.message.empty());
        // Refuses must hold exactly when there are problems and the first is not a Question; an
        // empty list and a list led by a Question both give false.
        const bool asksOnly = !problems.empty() && problems.front().severity == Severity::Question;
        EXPECT_EQ(Refuses(problems), !problems.empty() && !asksOnly);
    }
}

TEST(VlanPlanCheck, MessagesNameThePortsAndVlans)
{
    VlanState after = Factory();
    // Two faults at once; the expected order puts port 3's PVID before port 21's double untagged.
    vlan::SetMember(after.vlans[1], 21, Member::Untagged);
    after.pvid[2] = 99;
    const std::vector<Problem> problems = CheckPlan(Factory(), after);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "Port 3: its PVID 99 names no VLAN (it can be set to 1).");
    // A PVID naming no VLAN is Fixable, and its message offers the VLAN the port is untagged in;
    // being untagged in two VLANs is a Refusal.
    EXPECT_EQ(problems[0].severity, Severity::Fixable);
    EXPECT_EQ(problems[1].message,
              "Port 21 is untagged in VLANs 1 and 20: a port can leave untagged in one VLAN only.");
    EXPECT_EQ(problems[1].severity, Severity::Refusal);
}

TEST(VlanPlanCheck, FixPvidsMendsWhatHasOneAnswer)
{
    VlanState after = Factory();
    vlan::SetMember(after.vlans[0], 5, Member::None);
    vlan::SetMember(after.vlans[1], 5, Member::Untagged);  // PVID 1 is stale: 20 is the answer
    after.pvid[8] = 77;                                    // no such VLAN: 1 is the answer
    vlan::SetMember(after.vlans[0], 6, Member::None);      // untagged nowhere: left
    after.pvid[5] = 1;
    // A PVID changes only where one VLAN holds the port untagged: port 5 goes to 20, port 9 from
    // 77 to 1, and port 6, untagged nowhere, keeps 1.
    const VlanState fixed = FixPvids(after);
    EXPECT_EQ(fixed.pvid[4], 20);
    EXPECT_EQ(fixed.pvid[8], 1);
    EXPECT_EQ(fixed.pvid[5], 1);
    // Port 6 remains as the one refusal once the other PVIDs are mended.
    const std::vector<Problem> left = CheckPlan(Factory(), fixed);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].port, 6);
    EXPECT_EQ(left[0].severity, Severity::Refusal);
}

TEST(VlanPlanCheck, AccessPortIsKnownOnlyWhenItCanBeTold)
{
    // Own MACs use colons and dashes while the learnt table uses bare upper-case hex; the first
    // case matching shows the comparison ignores case and separators.
    const std::vector<std::string> own = {"00:1a:2b:3c:4d:5e", "02-00-00-00-00-01"};
    const std::vector<std::pair<std::string, int>> fdb = {{"001A2B3C4D5E", 7}, {"0240AABBCCDD", 3}};
    struct Case {
        const char* name;
        std::string session;
        std::vector<std::pair<std::string, int>> learnt;
        int port;
    } cases[] = {
        {"the switch's address, our MAC learnt on 7", "192.0.2.10", fdb, 7},
        {"through a router or the simulator on loopback", "127.0.0.1", fdb, 0},
        {"our MAC not learnt", "192.0.2.10", {{"0240AABBCCDD", 3}}, 0},
        {"our MACs learnt on two ports", "192.0.2.10", {{"001A2B3C4D5E", 7}, {"020000000001", 9}}, 0},
        {"a learnt port beyond the switch", "192.0.2.10", {{"001A2B3C4D5E", 40}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In these cases a port comes back when the session address is one of the switch's,
        // exactly one port learnt our MACs and that port is on the switch, and 0 otherwise.
        EXPECT_EQ(FindAccessPort(c.session, {"192.0.2.10"}, own, c.learnt), c.port);
    }
}

TEST(VlanPlanSets, GoOutInDependencyOrder)
{
    const VlanState before = Factory();
    VlanState after = before;
    // A new VLAN with members, a port moved into it with its PVID, a name
    // changed, the voice VLAN deleted.
    Vlan cams{30, "cameras", Ports({1, 2, 3, 9}), Ports({1, 2, 3}), Ports({26})};
    after.vlans.push_back(cams);
    // Ports 1-3 leave VLAN 1 entirely and take PVID 30, so each stays untagged in exactly one
    // VLAN.
    for (int p : {1, 2, 3}) {
        vlan::SetMember(after.vlans[0], p, Member::None);
        after.pvid[static_cast<size_t>(p - 1)] = 30;
    }
    after.vlans[0].name = "office";
    // Deleting voice VLAN 20 raises nothing: it is not management and no PVID names it.
    after.vlans.erase(after.vlans.begin() + 1);
    EXPECT_TRUE(CheckPlan(before, after).empty()) << ProblemsText(CheckPlan(before, after));

    // VLAN 30 is created before any PVID names it, the VLAN 1 change comes next, then the PVIDs in
    // port order, and VLAN 20 is destroyed last.
    const std::vector<PlannedSet> sets = PlanSets(before, after);
    std::vector<std::string> lines;
    for (const PlannedSet& s : sets) lines.push_back(DescribeSet(s));
    // A creation lists every column; a change lists only those that differ, so VLAN 1's unchanged
    // forbidden list is absent.
    const std::vector<std::string> expected = {
        "Create VLAN 30: dot1qVlanStaticName.30 = \"cameras\", dot1qVlanStaticEgressPorts.30 = E0800000 (1-3, 9), "
        "dot1qVlanForbiddenEgressPorts.30 = 00000040 (26), dot1qVlanStaticUntaggedPorts.30 = E0000000 (1-3), "
        "dot1qVlanStaticRowStatus.30 = createAndGo",
        "Change VLAN 1: dot1qVlanStaticName.1 = \"office\", dot1qVlanStaticEgressPorts.1 = 1FFFFFC0 (4-26), "
        "dot1qVlanStaticUntaggedPorts.1 = 1FFFFFC0 (4-26)",
        "PVID of port 1: dot1qPvid.1 = 30",
        "PVID of port 2: dot1qPvid.2 = 30",
        "PVID of port 3: dot1qPvid.3 = 30",
        "Delete VLAN 20: dot1qVlanStaticRowStatus.20 = destroy",
    };
    EXPECT_EQ(lines, expected);
    // Raw values are plain: createAndGo goes out as 4 and destroy as 6 (the RowStatus numbers),
    // and the egress list as bare hex without its range text.
    EXPECT_EQ(sets[0].vars.back().value, "4");
    EXPECT_EQ(sets[0].vars[1].value, "E0800000");
    EXPECT_EQ(sets.back().vars.front().value, "6");
    // A PVID set goes to the port table with the port number as its instance.
    EXPECT_EQ(sets[2].table, SetTable::PortVlan);
    EXPECT_EQ(sets[2].Instance(), "1");
    EXPECT_TRUE(PlanSets(before, before).empty());
}

TEST(VlanGridCells, MarkEditsAndWhereTheCurrentTableDiffers)
{
    VlanState read = Factory();
    read.current = read.vlans;
    // The current table leaves out ports 25 and 26 of VLAN 20.
    read.current[1].egress = Range(21, 24);  // the switch runs 25 and 26 outside VLAN 20
    read.currentRead = true;
    VlanGridModel model;
    model.SetState(read, read);
    const QModelIndex differs = model.index(model.RowOfVid(20), VlanGridModel::ColumnOfPort(25));
    const QModelIndex agrees = model.index(model.RowOfVid(20), VlanGridModel::ColumnOfPort(21));
    EXPECT_TRUE(differs.data(VlanGridModel::CurrentDiffersRole).toBool());
    EXPECT_FALSE(agrees.data(VlanGridModel::CurrentDiffersRole).toBool());
    EXPECT_TRUE(differs.data(Qt::ToolTipRole).toString().contains("the current table differs"));
    // Only a cell where the current table differs gets a background.
    EXPECT_TRUE(differs.data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(agrees.data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.Edited());

    // Port 21 of VLAN 20 goes from tagged to untagged, so the cell is edited and its tooltip names
    // the value as read.
    model.SetMember(agrees.row(), agrees.column(), Member::Untagged);
    EXPECT_TRUE(agrees.data(VlanGridModel::EditedRole).toBool());
    EXPECT_EQ(agrees.data(Qt::ToolTipRole).toString(), "Port 21, VLAN 20: untagged member (was tagged member)");
    EXPECT_TRUE(model.Edited());
    // Back as it was read: no longer an edit.
    model.SetMember(agrees.row(), agrees.column(), Member::Tagged);
    EXPECT_FALSE(model.Edited());
    EXPECT_FALSE(agrees.data(VlanGridModel::EditedRole).toBool());
}

TEST(VlanGridCells, ADeletedVlanKeepsItsRowStruckOutUntilTakenBack)
{
    VlanGridModel model;
    model.SetState(Factory(), Factory());
    const int row = model.RowOfVid(20);
    model.DeleteVlan(row);
    // The deleted VLAN's row stays, so rowCount is still 3.
    ASSERT_EQ(model.rowCount(), 3) << "the row stays";
    EXPECT_TRUE(model.IsDeletedRow(row));
    EXPECT_FALSE(model.IsVlanRow(row));
    EXPECT_EQ(model.VlanOfRow(row), nullptr);
    // The header keeps ID and name, adds "(deleted)" and uses a struck-out font.
    EXPECT_EQ(model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString(), "20 voice (deleted)");
    EXPECT_TRUE(model.headerData(row, Qt::Vertical, Qt::FontRole).value<QFont>().strikeOut());
    const QModelIndex cell = model.index(row, VlanGridModel::ColumnOfPort(21));
    EXPECT_EQ(cell.data().toString(), "T") << "as it was read";
    // Its cells take no edit.
    model.SetMember(row, VlanGridModel::ColumnOfPort(21), Member::Untagged);
    model.Cycle(row, VlanGridModel::ColumnOfPort(3));
    EXPECT_EQ(model.After().Find(20), nullptr);
    EXPECT_EQ(PlanSets(model.Before(), model.After()).size(), 1u);

    // A VLAN of that ID added again is a change of it, not a second row.
    EXPECT_EQ(model.AddVlan(20, QStringLiteral("phones")), QString());
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.IsVlanRow(model.RowOfVid(20)));
    EXPECT_EQ(model.index(model.RowOfVid(20), VlanGridModel::ColumnOfPort(21)).data().toString(), "");
    model.DeleteVlan(model.RowOfVid(20));

    // Restoring brings back VLAN 20 as read, not as re-added, so nothing is left edited.
    model.RestoreVlan(model.RowOfVid(20));
    EXPECT_FALSE(model.Edited());
    EXPECT_TRUE(model.IsVlanRow(model.RowOfVid(20)));
}

}  // namespace
