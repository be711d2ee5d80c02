// Which SETs a restore sends for the differences ticked, and why the others
// are not sent, over the real menu catalogue.

#include "ActionObjects.h"
#include "MenuCatalogue.h"
#include "MibTables.h"
#include "SnapshotRestore.h"
#include "SnapshotScope.h"
#include "SnapshotTestUtil.h"
#include "VnOptionList.h"

#include <gtest/gtest.h>

#include <set>

using namespace snapshot;

namespace {

// These are menu paths of catalogue windows. kMaskHidden and kPacketPages show the same mask
// status OID, which the second test relies on.
const std::vector<std::string> kSntp{"Basic Configuration", "Time Management", "SNTP"};
const std::vector<std::string> kPorts{"Layer2 Management", "Port Management", "Port Control Table"};
const std::vector<std::string> kMaskHidden{"Basic Configuration", "ACL Management", "ACL Packet Mask Table"};
const std::vector<std::string> kPacketPages{"Basic Configuration", "ACL Management", "Packet Content Table"};
// OID prefixes of the SNTP scalars and of the port and mask table entries. Column numbers and
// instances are appended to them in the differences below.
const std::string kSntpRoot = "1.3.6.1.4.1.32473.12.10.11.";
const std::string kPortEntry = "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.";
const std::string kMaskEntry = "1.3.6.1.4.1.32473.12.9.1.3.1.";
// An empty snapshot, passed to plans that create no rows and so need no recorded columns.
const Snapshot kNoSnapshot;

Difference Diff(DiffKind kind, std::vector<std::string> menu, int page, std::string instance, std::string label,
                std::string oid, std::string first, std::string second)
{
    Difference d;
    d.kind = kind;
    d.menu = std::move(menu);
    d.window = d.menu.back() + " : 192.0.2.1";
    d.page = page;
    d.instance = instance;
    if (instance != "0") d.keys = {instance};
    d.label = std::move(label);
    d.oid = std::move(oid);
    d.first = std::move(first);
    d.second = std::move(second);
    return d;
}

Difference Changed(std::vector<std::string> menu, std::string instance, std::string label, std::string oid,
                   std::string first, std::string second, int page = 1)
{
    // Builds a Changed difference where first is the snapshot's value and second is the device's.
    // Page defaults to 1.
    return Diff(DiffKind::Changed, std::move(menu), page, std::move(instance), std::move(label), std::move(oid),
                std::move(first), std::move(second));
}

std::string Reason(const RestorePlan& plan, size_t difference)
{
    // Returns the first skip reason recorded for that difference index. "(sent)" therefore also
    // covers differences that were never ticked, as case 15 below shows.
    for (const RestoreSkip& s : plan.skipped)
        if (s.difference == difference) return s.reason;
    return "(sent)";
}

TEST(RestorePlan, SendsWritableValuesOfExistingRowsOnly)
{
    // Sixteen differences, each numbered by the index that ticks refer to.
    const std::vector<Difference> diffs = {
        /* 0 */ Changed(kPorts, "5", "Lock State", kPortEntry + "6.5", "enabled", "disabled"),
        /* 1 */ Changed(kSntp, "0", "SNTP Time Source", kSntpRoot + "2.0", "server1", "local"),
        /* 2 */ Changed(kPorts, "3", "Lock State", kPortEntry + "6.3", "enabled", "disabled"),
        /* 3 */ Changed(kSntp, "0", "SNTP Poll Interval", kSntpRoot + "5.0", "30", "60"),
        /* 4 */ Diff(DiffKind::RowOnlyInFirst, kPorts, 1, "27", "", "", "7 variables", ""),
        /* 5 */ Diff(DiffKind::RowOnlyInSecond, kPorts, 1, "28", "", "", "", "7 variables"),
        /* 6 */ Diff(DiffKind::VariableOnlyInFirst, kPorts, 1, "4", "Lock State", kPortEntry + "6.4", "enabled", ""),
        /* 7 */ Diff(DiffKind::VariableOnlyInSecond, kPorts, 1, "4", "Admin State", kPortEntry + "3.4", "", "enabled"),
        /* 8 */ Diff(DiffKind::PageError, kPorts, 1, "", "", "", "", "Request time out!"),
        /* 9 */ Changed(kPorts, "3", "Admin State", kPortEntry + "3.3", "enabled", "disabled"),
        /* 10 */ Changed(kSntp, "0", "SNTP State", kSntpRoot + "1.0", "enabled", "disabled"),
        /* 11 */ Changed({"No Such Menu", "Item"}, "0", "X", "1.3.6.1.4.1.1.0", "1", "2"),
        /* 12 */ Changed(kSntp, "0", "SNTP Server1 IP Address", kSntpRoot + "3.0", "(NULL)", "10.0.0.1"),
        /* 13 */ Changed(kPorts, "3", "Unit Index", kPortEntry + "2.3", "1", "2"),
        /* 14 */ Changed(kPorts, "3", "Speed", "1.3.6.1.4.1.9.9.3", "1", "2"),
        /* 15 */ Changed(kSntp, "0", "SNTP State", kSntpRoot + "1.0", "enabled", "disabled"),  // not ticked
    };
    // Ticked in no particular order, one twice.
    const RestorePlan plan = PlanRestore(kNoSnapshot, diffs, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 2});

    // Three sets: SNTP with 10 and 3 (1 is read-only, 12 has no value), row 5 with 0, and row 3
    // with 9 and 2 (13 is read-only, 14 is not the window's). The tick of 2 given twice yields one
    // value.
    ASSERT_EQ(plan.sets.size(), 3u);
    // SNTP comes first in the menu; its two writable values in one SET, in
    // the window's order.
    EXPECT_EQ(plan.sets[0].target.entry, VnMenu::FindByHandler("SNTP1Click"));
    ASSERT_EQ(plan.sets[0].values.size(), 2u);
    // The value sent is the difference's first, the snapshot side, and current keeps the device's
    // value. Case 10 therefore restores "enabled".
    EXPECT_EQ(plan.sets[0].values[0].oid, kSntpRoot + "1.0");
    EXPECT_EQ(plan.sets[0].values[0].value, "enabled");
    EXPECT_EQ(plan.sets[0].values[1].oid, kSntpRoot + "5.0");
    EXPECT_EQ(plan.sets[0].values[1].value, "30");
    EXPECT_EQ(plan.sets[0].values[1].current, "60");
    // One SET per row, rows in the order of the comparison: row 5, then
    // row 3 with Admin State before Lock State, as the window lists them.
    EXPECT_EQ(plan.sets[1].instance, "5");
    ASSERT_EQ(plan.sets[1].values.size(), 1u);
    EXPECT_EQ(plan.sets[2].instance, "3");
    ASSERT_EQ(plan.sets[2].values.size(), 2u);
    EXPECT_EQ(plan.sets[2].values[0].label, "Admin State");
    EXPECT_EQ(plan.sets[2].values[1].label, "Lock State");

    // Differences 1 and 13 are skipped as read-only, with the same reason text.
    EXPECT_EQ(Reason(plan, 1), "read-only: not sent");
    EXPECT_EQ(Reason(plan, 13), "read-only: not sent");
    // The port table has no row status: its rows are neither created nor deleted.
    EXPECT_EQ(Reason(plan, 4), "this table's rows cannot be created: not sent");
    EXPECT_EQ(Reason(plan, 5), "this table's rows cannot be deleted: not sent");
    EXPECT_EQ(Reason(plan, 6), "the device has no such instance: not sent");
    EXPECT_EQ(Reason(plan, 7), "not in the snapshot: nothing to put back");
    EXPECT_EQ(Reason(plan, 8), "page not read: nothing to put back");
    EXPECT_EQ(Reason(plan, 11), "not a page this program reads: not sent");
    // A snapshot value of "(NULL)" is not treated as a change, so nothing is sent for 12.
    EXPECT_EQ(Reason(plan, 12), "no value in the snapshot: not a change");
    EXPECT_EQ(Reason(plan, 14), "not a variable of this window: not sent");
    EXPECT_EQ(Reason(plan, 15), "(sent)");  // not ticked: neither sent nor skipped
    // Skipped are 1, 4, 5, 6, 7, 8, 11, 12, 13 and 14, which makes ten. The duplicate tick of 2
    // adds no entry.
    EXPECT_EQ(plan.skipped.size(), 10u);
    // The unticked difference 15 must appear in no set, even though it repeats 10's OID and
    // values.
    for (const RestoreSet& set : plan.sets)
        for (const RestoreValue& v : set.values) EXPECT_NE(v.difference, 15u);
}

// The same mask status OID reached through two windows is sent only through the first ticked
// difference. The second is skipped with a reason naming the first's window.
TEST(RestorePlan, AVariableTwoWindowsShowIsSentOnce)
{
    const std::vector<Difference> diffs = {
        Changed(kPacketPages, "1", "Packet Mask Status", kMaskEntry + "7.1", "active", "notInService"),
        Changed(kMaskHidden, "1", "Packet Mask Status", kMaskEntry + "7.1", "active", "notInService"),
    };
    const RestorePlan plan = PlanRestore(kNoSnapshot, diffs, {0, 1});
    ASSERT_EQ(plan.sets.size(), 1u);
    ASSERT_EQ(plan.sets[0].values.size(), 1u);
    EXPECT_EQ(plan.sets[0].values[0].difference, 0u);
    EXPECT_EQ(Reason(plan, 1), "already sent through Packet Content Table : 192.0.2.1");
}

TEST(RestorePlan, DescribesEachValueOfASet)
{
    const std::vector<Difference> diffs = {
        Changed(kPorts, "3", "Lock State", kPortEntry + "6.3", "enabled", "disabled"),
    };
    const RestorePlan plan = PlanRestore(kNoSnapshot, diffs, {0});
    ASSERT_EQ(plan.sets.size(), 1u);
    // The description gives window, row, label, OID and instance, then the device's value, an
    // arrow, and the value to be restored.
    EXPECT_EQ(DescribeSet(plan.sets[0]),
              std::vector<std::string>{"Port Control Table : 192.0.2.1 row 3: Lock State " + kPortEntry +
                                       "6.3 (instance 3): disabled -> enabled"});
}

TEST(RestorePlan, NothingTickedSendsNothing)
{
    const std::vector<Difference> diffs = {Changed(kSntp, "0", "SNTP State", kSntpRoot + "1.0", "enabled", "disabled")};
    const RestorePlan plan = PlanRestore(kNoSnapshot, diffs, {});
    EXPECT_TRUE(plan.sets.empty());
    EXPECT_TRUE(plan.skipped.empty());
    // Ticking index 7, which lies beyond the single difference, yields no sets.
    EXPECT_TRUE(PlanRestore(kNoSnapshot, diffs, {7}).sets.empty());
}

// ---- values checked before they are sent ----

VnSNMPVar Field(uint32_t type, std::string label, const VnOptionList* options = nullptr)
{
    // Builds a read-write variable with a fixed OID. The integer and ranged cases below differ
    // only in label, so the "(1-10)" range that refuses 11 is taken from the label text.
    VnSNMPVar v;
    v.oid = "1.3.6.1.4.1.32473.99.1";
    v.label = std::move(label);
    v.type = type;
    v.flags = VnFlag::ReadWrite;
    v.options = options;
    return v;
}

TEST(RestoreValues, EachValueIsCheckedByItsTypeOptionsAndRange)
{
    const VnSNMPVar ip = Field(VnType::IpAddress, "Server IP");
    const VnSNMPVar state = Field(VnType::Integer, "SNTP State", &VnMib::Sntp_SNTPState);
    const VnSNMPVar gauge = Field(VnType::Guage, "Cache Timeout");
    const VnSNMPVar octets = Field(VnType::OctetStr, "Ether Type");
    const VnSNMPVar integer = Field(VnType::Integer, "Poll Interval");
    const VnSNMPVar ranged = Field(VnType::Integer, "Hello Time (1-10)");
    const VnSNMPVar mac = Field(VnType::MacAddress, "MAC");
    const VnSNMPVar text = Field(VnType::DisplayStr, "Name");
    struct Case {
        const VnSNMPVar* field;
        std::string text;
        // An empty sent value marks a case that must be refused.
        std::string sent;  // empty: refused
    };
    // Gauge accepts 0 to 4294967295 and Integer accepts the signed 32-bit range. Octets need whole
    // hex pairs, with colons dropped. A MAC needs exactly six bytes, with dashes dropped.
    // Enumerated values must be names or numbers held by the option list. The "(REDACTED)" and
    // "(NULL)" markers are refused as text.
    const std::vector<Case> cases = {
        {&ip, "300.1.1.1", ""},
        {&ip, "10.1.2", ""},
        {&ip, "10.1.2.3", "10.1.2.3"},
        {&state, "bogus-enum", ""},
        {&state, "7", ""},  // a number the list does not hold
        {&state, "enabled", "enabled"},
        {&state, "3", "3"},  // a number the list holds
        {&gauge, "-5", ""},
        {&gauge, "4294967296", ""},
        {&gauge, "4294967295", "4294967295"},
        {&octets, "F", ""},
        {&octets, "0G", ""},
        {&octets, "88:00", "8800"},
        {&integer, "2147483648", ""},
        {&integer, "7x", ""},
        {&integer, "-2147483648", "-2147483648"},
        {&ranged, "11", ""},
        {&ranged, "10", "10"},
        {&mac, "00:11:22:33:44", ""},
        {&mac, "00:11:22:33:44:55:66", ""},
        {&mac, "02-64-02-0F-5D-09", "0264020F5D09"},
        {&text, "(REDACTED)", ""},
        {&text, "(NULL)", ""},
        {&text, "any text at all", "any text at all"},
    };
    for (const Case& c : cases) {
        // ".0" is appended as the instance. The check at the end of the test passes an empty OID
        // and gets the same refusal, so the refusal does not depend on the OID.
        const ValueCheck check = CheckSnapshotValue(*c.field, c.field->oid + ".0", c.text);
        if (c.sent.empty()) {
            EXPECT_FALSE(check.Sends()) << c.field->label << " = " << c.text << " went out as " << check.value;
            // Every refusal starts with the variable's label and ": ", which lets plan reasons
            // name the variable.
            EXPECT_EQ(check.refusal.rfind(c.field->label + ": ", 0), 0u) << "the refusal names the variable";
        } else {
            EXPECT_TRUE(check.Sends()) << c.field->label << " = " << c.text << ": " << check.refusal;
            EXPECT_EQ(check.value, c.sent) << c.field->label << " = " << c.text;
        }
    }
    EXPECT_EQ(CheckSnapshotValue(state, "", "bogus-enum").refusal,
              "SNTP State: Please choose one of disabled, enabled!");
}

TEST(RestoreValues, ActionObjectsAreNeverSent)
{
    struct Case {
        std::string oid;
        bool action;
    };
    // Matching works on whole OID arcs: ".60.0" beside ".6.0" is not an action, and a leading dot
    // is ignored.
    const std::vector<Case> cases = {
        {"1.3.6.1.4.1.32473.12.1.2.6.0", true},                    // save
        {"1.3.6.1.4.1.32473.12.1.2.3.0", true},                    // reboot
        {"1.3.6.1.4.1.32473.11.64.1.2.1.2.8.0", true},             // clear counters
        {"1.3.6.1.4.1.32473.12.1.2.1.1.5.2", true},                // file-transfer table
        {"1.3.6.1.4.1.32473.12.7.2.4.0", true},                    // certificate load
        {"1.3.6.1.2.1.80.1.2.1.23.3.97.98.99.1.120", true},        // ping control
        {"1.3.6.1.2.1.81.1.2.1.4.1.97.1.98", true},                // trace-route control
        {"1.0.8802.1.1.1.1.1.2.1.4.7", true},                      // 802.1X initialise
        {"1.0.8802.1.1.1.1.1.2.1.5.7", true},                      // 802.1X reauthenticate
        {"1.3.6.1.2.1.17.2.19.1.1.3", true},                       // STP protocol migration
        {"1.3.6.1.6.3.1.1.6.1.0", true},                           // snmpSetSerialNo
        {"1.3.6.1.6.3.15.1.2.2.1.6.5.1.2.3.4.5.2.117.49", true},   // key change
        {"1.3.6.1.6.3.15.1.2.2.1.4.5.1.2.3.4.5.2.117.49", true},   // clone from
        {".1.3.6.1.4.1.32473.12.1.2.6.0", true},                   // with a leading dot
        {"1.3.6.1.4.1.32473.12.1.2.60.0", false},                  // a neighbour, not a prefix
        {"1.3.6.1.4.1.32473.12.1.2.4.0", false},                   // the console port beside the reset
        {"1.0.8802.1.1.1.1.1.2.1.3.7", false},                     // another 802.1X port column
        {"1.3.6.1.4.1.32473.12.10.11.5.0", false},                 // SNTP poll interval
        {"1.3.6.1.6.3.15.1.2.2.1.5.5.1.2.3.4.5.2.117.49", false},  // usmUserAuthProtocol
    };
    for (const Case& c : cases) EXPECT_EQ(IsActionObject(c.oid), c.action) << c.oid;

    // In a plan: a hand-edited file that "changes" the 802.1X Initialize of
    // a port is refused and named, the port's other change goes out.
    const std::vector<std::string> pae{"802.1X", "PAE Port Table"};
    const std::vector<Difference> diffs = {
        Changed(pae, "7", "Initialize", "1.0.8802.1.1.1.1.1.2.1.4.7", "true", "false"),
        Changed(pae, "7", "Reauthenticate", "1.0.8802.1.1.1.1.1.2.1.5.7", "true", "false"),
    };
    // Both OIDs are listed above as actions, so both are refused, no set is built, and both count
    // as refused.
    const RestorePlan plan = PlanRestore(kNoSnapshot, diffs, {0, 1});
    EXPECT_TRUE(plan.sets.empty());
    EXPECT_EQ(plan.RefusedCount(), 2);
    EXPECT_EQ(Reason(plan, 0), "an action, never restored: not sent");
}

TEST(RestorePlan, RefusedValuesAndMissingValuesAreNamedAndNotSent)
{
    // Cases 0, 1 and 3 are refused. Case 2 has "(NULL)" on the device side, so it is a skip and
    // not a refusal. Case 4 is padded with spaces.
    const std::vector<Difference> diffs = {
        /* 0 */ Changed(kSntp, "0", "SNTP Server1 IP Address", kSntpRoot + "3.0", "300.1.1.1", "10.0.0.1"),
        /* 1 */ Changed(kSntp, "0", "SNTP State", kSntpRoot + "1.0", "bogus-enum", "disabled"),
        /* 2 */ Changed(kSntp, "0", "SNTP Poll Interval", kSntpRoot + "5.0", "45", "(NULL)"),
        /* 3 */ Changed(kSntp, "0", "SNTP Server2 IP Address", kSntpRoot + "4.0", "(REDACTED)", "10.0.0.2"),
        /* 4 */ Changed(kSntp, "0", "SNTP Server2 IP Address", kSntpRoot + "4.0", " 10.0.0.3 ", "10.0.0.2"),
    };
    const RestorePlan plan = PlanRestore(kNoSnapshot, diffs, {0, 1, 2, 3, 4});
    EXPECT_EQ(Reason(plan, 0),
              "refused: SNTP Server1 IP Address: Please enter an IP address: four numbers from 0 to 255 separated by "
              "dots!");
    EXPECT_EQ(Reason(plan, 1), "refused: SNTP State: Please choose one of disabled, enabled!");
    EXPECT_EQ(Reason(plan, 2), "no value on the device: not a change");
    EXPECT_EQ(Reason(plan, 3), "refused: SNTP Server2 IP Address: the value was left out of the snapshot (redacted)");
    // The refused count covers 0, 1 and 3, but not 2, whose skip is "not a change".
    EXPECT_EQ(plan.RefusedCount(), 3);
    // The good one goes out in the form the codec reads exactly.
    ASSERT_EQ(plan.sets.size(), 1u);
    ASSERT_EQ(plan.sets[0].values.size(), 1u);
    EXPECT_EQ(plan.sets[0].values[0].difference, 4u);
    // The surrounding spaces of case 4 are trimmed before the value is sent.
    EXPECT_EQ(plan.sets[0].values[0].value, "10.0.0.3");
}

// ---- rows ----

const std::vector<std::string> kEthernet{"Basic Configuration", "ACL Management", "Ethernet Table"};
// Entry prefixes of the Ethernet mask profile table and its rule table. Rules are indexed by
// profile and rule number.
const std::string kMaskEntryEth = "1.3.6.1.4.1.32473.12.9.1.1.1.";
const std::string kRuleEntryEth = "1.3.6.1.4.1.32473.12.9.2.1.1.";

TEST(RestorePlan, TablesReadOutsideTheMenuArePlannedAfterTheWindows)
{
    using snaptest::Var;
    // Paths under kViewerMenu are pages read outside the menu windows. Their sets target no menu
    // entry.
    const std::vector<std::string> system{kViewerMenu, "Information"};
    const std::vector<std::string> vlans{kViewerMenu, "802.1Q VLAN"};
    const std::vector<std::string> ports{kViewerMenu, "Ports Information"};
    const std::string vlanEntry = "1.3.6.1.2.1.17.7.1.4.3.1.";
    const std::string pvid = "1.3.6.1.2.1.17.7.1.4.5.1.1.";
    // The snapshot holds VLAN 30; the device lacks it and has VLAN 40.
    Snapshot snap = snaptest::Make({
        Var(vlans, 1, "30", "dot1qVlanStaticName", vlanEntry + "1", "lab", "readwrite", {"30"}),
        Var(vlans, 1, "30", "dot1qVlanStaticEgressPorts", vlanEntry + "2", "0000000C", "readwrite", {"30"}),
        Var(vlans, 1, "30", "dot1qVlanStaticUntaggedPorts", vlanEntry + "4", "00000004", "readwrite", {"30"}),
        Var(vlans, 1, "30", "dot1qVlanStaticRowStatus", vlanEntry + "5", "active", "readwrite", {"30"}),
    });
    const std::vector<Difference> diffs = {
        /* 0 */ Changed(ports, "30", "dot1qPvid", pvid + "30", "30", "1"),
        /* 1 */ Diff(DiffKind::RowOnlyInSecond, vlans, 1, "40", "", "", "", "5 variables"),
        /* 2 */ Changed(system, "0", "sysName", "1.3.6.1.2.1.1.5.0", "core-sw-1", "lab-sw"),
        /* 3 */ Diff(DiffKind::RowOnlyInFirst, vlans, 1, "30", "", "", "5 variables", ""),
        /* 4 */ Changed(kSntp, "0", "SNTP Poll Interval", kSntpRoot + "5.0", "30", "60"),
        /* 5 */ Changed(system, "0", "sysUpTime", "1.3.6.1.2.1.1.3.0", "1", "2"),
    };
    // Five sets: create VLAN 30 (3), SNTP (4), sysName (2), the port's PVID (0) and delete VLAN 40
    // (1). sysUpTime (5) is skipped.
    const RestorePlan plan = PlanRestore(snap, diffs, {0, 1, 2, 3, 4, 5});
    // The VLAN created first, then the window's change, then the viewer
    // pages' changes in the order they are read (the port's VLAN after
    // the VLAN exists), the VLAN the snapshot lacks deleted last.
    ASSERT_EQ(plan.sets.size(), 5u);
    EXPECT_EQ(plan.sets[0].step, RestoreStep::CreateRow);
    EXPECT_EQ(plan.sets[0].instance, "30");
    std::vector<std::pair<std::string, std::string>> sent;
    for (const RestoreValue& v : plan.sets[0].values) sent.emplace_back(v.oid, v.value);
    // Creation sends the recorded columns in order, each OID being the column plus ".30". The
    // recorded "active" row status becomes "createAndGo".
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{
                        {vlanEntry + "1.30", "lab"},
                        {vlanEntry + "2.30", "0000000C"},
                        {vlanEntry + "4.30", "00000004"},
                        {vlanEntry + "5.30", "createAndGo"},
                    }));
    EXPECT_EQ(plan.sets[1].target.entry, VnMenu::FindByHandler("SNTP1Click"));
    ASSERT_EQ(plan.sets[2].values.size(), 1u);
    EXPECT_EQ(plan.sets[2].values[0].oid, "1.3.6.1.2.1.1.5.0");
    // A viewer page's set carries a null menu entry.
    EXPECT_EQ(plan.sets[2].target.entry, nullptr);
    ASSERT_EQ(plan.sets[3].values.size(), 1u);
    EXPECT_EQ(plan.sets[3].values[0].oid, pvid + "30");
    EXPECT_EQ(plan.sets[3].values[0].value, "30");
    EXPECT_EQ(plan.sets[4].step, RestoreStep::DeleteRow);
    // The deletion writes "destroy" to column 5 of instance 40. at() stops the test on an empty
    // set instead of reading past the end.
    EXPECT_EQ(plan.sets[4].values.at(0).oid, vlanEntry + "5.40");
    EXPECT_EQ(plan.sets[4].values.at(0).value, "destroy");
    // A read-only variable of a viewer page is named, not sent.
    EXPECT_EQ(Reason(plan, 5), "read-only: not sent");
}

TEST(RestorePlan, RowsAreCreatedFirstFromTheirColumnsAndDeletedLast)
{
    using snaptest::Var;
    // The snapshot holds profile 3 with its rule 3.1; the device has neither,
    // but has profile 4 with rule 4.2 that the snapshot lacks.
    Snapshot snap = snaptest::Make({
        Var(kEthernet, 1, "3", "Use VLAN", kMaskEntryEth + "2", "enabled", "readwrite", {"3"}),
        Var(kEthernet, 1, "3", "MAC Address Mask State", kMaskEntryEth + "3", "src-mac-addr", "readwrite", {"3"}),
        Var(kEthernet, 1, "3", "Source MAC Address Mask", kMaskEntryEth + "4", "FF-FF-FF-00-00-00", "readwrite", {"3"}),
        Var(kEthernet, 1, "3", "Row Status", kMaskEntryEth + "8", "active", "readwrite", {"3"}),
        Var(kEthernet, 2, "3.1", "Rule VLAN", kRuleEntryEth + "3", "default", "readwrite", {"3", "1"}),
        Var(kEthernet, 2, "3.1", "Rule 8021P", kRuleEntryEth + "6", "(NULL)", "readwrite", {"3", "1"}),
        Var(kEthernet, 2, "3.1", "Rule Row Status", kRuleEntryEth + "15", "active", "readwrite", {"3", "1"}),
    });
    // Builds row differences carrying the tab name of page 1 or page 2, which DescribeSet prints
    // in brackets.
    auto row = [](DiffKind kind, int page, std::string instance) {
        Difference d = Diff(kind, kEthernet, page, instance, "", "", "", "");
        d.tab = page == 1 ? "ACL Ethernet Table" : "ACL Ethernet Rule Table";
        return d;
    };
    const std::vector<Difference> diffs = {
        /* 0 */ row(DiffKind::RowOnlyInSecond, 1, "4"),
        /* 1 */ row(DiffKind::RowOnlyInFirst, 1, "3"),
        /* 2 */ row(DiffKind::RowOnlyInSecond, 2, "4.2"),
        /* 3 */ row(DiffKind::RowOnlyInFirst, 2, "3.1"),
        /* 4 */ Changed(kSntp, "0", "SNTP Poll Interval", kSntpRoot + "5.0", "30", "60"),
    };
    const RestorePlan plan = PlanRestore(snap, diffs, {0, 1, 2, 3, 4});
    // If the count is wrong, the first skip reason is printed to show which row was dropped.
    ASSERT_EQ(plan.sets.size(), 5u) << (plan.skipped.empty() ? "" : plan.skipped[0].reason);
    // Profile before its rule, then the change, then the rule before its profile.
    EXPECT_EQ(plan.sets[0].step, RestoreStep::CreateRow);
    EXPECT_EQ(plan.sets[0].instance, "3");
    EXPECT_EQ(plan.sets[1].step, RestoreStep::CreateRow);
    EXPECT_EQ(plan.sets[1].instance, "3.1");
    EXPECT_EQ(plan.sets[2].step, RestoreStep::Change);
    EXPECT_EQ(plan.sets[3].step, RestoreStep::DeleteRow);
    EXPECT_EQ(plan.sets[3].instance, "4.2");
    EXPECT_EQ(plan.sets[4].step, RestoreStep::DeleteRow);
    EXPECT_EQ(plan.sets[4].instance, "4");

    // The profile: its recorded writable columns, checked (the mask in the
    // codec's form), and the table's creating row status in place of "active".
    std::vector<std::pair<std::string, std::string>> sent;
    for (const RestoreValue& v : plan.sets[0].values) sent.emplace_back(v.oid, v.value);
    // The mask "FF-FF-FF-00-00-00" is sent in codec form as "FFFFFF000000", and the row status as
    // "createAndGo".
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{
                        {kMaskEntryEth + "2.3", "enabled"},
                        {kMaskEntryEth + "3.3", "src-mac-addr"},
                        {kMaskEntryEth + "4.3", "FFFFFF000000"},
                        {kMaskEntryEth + "8.3", "createAndGo"},
                    }));
    // The rule: no value for its 802.1p, so none is sent.
    sent.clear();
    for (const RestoreValue& v : plan.sets[1].values) sent.emplace_back(v.oid, v.value);
    // The "(NULL)" 802.1p column is left out without refusing the row. The two-part instance gives
    // OIDs ending in ".3.1".
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{
                        {kRuleEntryEth + "3.3.1", "default"},
                        {kRuleEntryEth + "15.3.1", "createAndGo"},
                    }));
    // A deletion is the row status alone.
    ASSERT_EQ(plan.sets[4].values.size(), 1u);
    EXPECT_EQ(plan.sets[4].values[0].oid, kMaskEntryEth + "8.4");
    EXPECT_EQ(plan.sets[4].values[0].value, "destroy");
    // A deletion's description adds the tab and "(delete row)", and shows "(row)" as the current
    // value.
    EXPECT_EQ(
        DescribeSet(plan.sets[4]),
        std::vector<std::string>{"Ethernet Table : 192.0.2.1 [ACL Ethernet Table] row 4 (delete row): Row Status " +
                                 kMaskEntryEth + "8.4 (instance 4): (row) -> destroy"});

    // Unticked rows are neither created nor deleted.
    const RestorePlan changeOnly = PlanRestore(snap, diffs, {4});
    ASSERT_EQ(changeOnly.sets.size(), 1u);
    EXPECT_EQ(changeOnly.sets[0].step, RestoreStep::Change);
}

TEST(RestorePlan, ARowWithARefusedColumnIsNotCreated)
{
    using snaptest::Var;
    // "FF-FF-FF" holds three bytes where a MAC needs six, so the mask column is refused.
    Snapshot snap = snaptest::Make({
        Var(kEthernet, 1, "3", "Use VLAN", kMaskEntryEth + "2", "enabled", "readwrite", {"3"}),
        Var(kEthernet, 1, "3", "Source MAC Address Mask", kMaskEntryEth + "4", "FF-FF-FF", "readwrite", {"3"}),
        Var(kEthernet, 1, "3", "Row Status", kMaskEntryEth + "8", "active", "readwrite", {"3"}),
    });
    Difference d = Diff(DiffKind::RowOnlyInFirst, kEthernet, 1, "3", "", "", "", "");
    const RestorePlan plan = PlanRestore(snap, {d}, {0});
    EXPECT_TRUE(plan.sets.empty());
    EXPECT_EQ(plan.RefusedCount(), 1);
    // The whole row is withheld, counted once as refused, and its reason starts by naming the
    // refused column.
    EXPECT_EQ(Reason(plan, 0).rfind("row not created, refused: Source MAC Address Mask: ", 0), 0u) << Reason(plan, 0);
}

TEST(RestorePlan, TheRowStatusATableOffersIsTheOneItsWindowNames)
{
    // Every page of the catalogue whose Add and Delete write a row status:
    // its list alone tells the same column and labels. Where the window
    // names a column that is no row status, the list tells none.
    int pages = 0;
    std::set<std::string> noRowStatus;
    // Targets without a menu entry are skipped, the same as viewer pages, whose sets have a null
    // entry.
    for (const Target& t : Targets()) {
        if (!t.entry) continue;
        const VnMenuVarList& rows = t.entry->lists[static_cast<size_t>(t.list)];
        // A negative rowStatus means the window names no row status column for its Add and Delete.
        if (rows.rowStatus < 0) continue;
        const VnSNMPVarList list = VarListOf(t);
        const std::optional<RowControl> found = RowControlOfList(list);
        const std::string where = VnMenu::PathText(t.entry->path) + " page " + std::to_string(t.list + 1);
        const VnSNMPVar& named = list.Entry(rows.rowStatus);
        // A named column that is not writable is recorded, and RowControlOfList must then find no
        // row control in the list.
        if (!named.Has(VnFlag::Write)) {
            noRowStatus.insert(where);
            EXPECT_FALSE(found.has_value()) << where;
            continue;
        }
        ++pages;
        ASSERT_TRUE(found.has_value()) << where;
        // The column, and the add and delete labels, found from the list alone must match the ones
        // the window names.
        EXPECT_EQ(found->column, rows.rowStatus) << where;
        EXPECT_EQ(found->createLabel, rows.addLabel) << where;
        EXPECT_EQ(found->deleteLabel, rows.deleteLabel) << where;
    }
    // The lower bound of 25 keeps the loop from passing while checking almost nothing.
    EXPECT_GE(pages, 25);
    // The pages of one window name a read-only state column for Add and
    // Delete: a restore never writes it.
    const std::string mac = "802.1X > RADIUS Server > MAC Authentication Base State Info page ";
    // Exactly these four pages name a read-only column, and no other page may join them.
    EXPECT_EQ(noRowStatus, (std::set<std::string>{mac + "1", mac + "2", mac + "3", mac + "4"}));
    // A table without such a column has none (the port table).
    EXPECT_FALSE(RowControlOfList(VarListOf({VnMenu::FindByHandler("PortControl1Click"), 0})).has_value());
}

TEST(RestoreDevice, AnotherKindOfDeviceIsRefused)
{
    Header snap;
    snap.sysObjectID = "1.3.6.1.4.1.32473.10.64.2";
    Header same = snap;
    Header other = snap;
    other.sysObjectID = "1.3.6.1.4.1.32473.10.64.9";
    Header unread;
    unread.identityError = "Request time out!";
    // Matching sysObjectIDs give an empty refusal. A mismatch names both IDs, and an unread device
    // identity passes on its error text.
    EXPECT_EQ(DeviceRefusal(snap, same), "");
    EXPECT_EQ(DeviceRefusal(snap, other),
              "the snapshot was taken of another kind of device (sysObjectID "
              "1.3.6.1.4.1.32473.10.64.2, this device 1.3.6.1.4.1.32473.10.64.9)");
    EXPECT_EQ(DeviceRefusal(snap, unread), "the device's sysObjectID could not be read: Request time out!");
    // A default-constructed snapshot header is refused as well.
    EXPECT_NE(DeviceRefusal(Header{}, same), "");
}

}  // namespace
