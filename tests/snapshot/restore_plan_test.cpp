// Which SETs a restore sends for the differences ticked, and why the others
// are not sent, over the real menu catalogue.

#include "MenuCatalogue.h"
#include "SnapshotRestore.h"

#include <gtest/gtest.h>

using namespace snapshot;

namespace {

const std::vector<std::string> kSntp{"Basic Configuration", "Time Management", "SNTP"};
const std::vector<std::string> kPorts{"Layer2 Management", "Port Management", "Port Control Table"};
const std::vector<std::string> kMaskHidden{"Basic Configuration", "ACL Management", "ACL Packet Mask Table"};
const std::vector<std::string> kPacketPages{"Basic Configuration", "ACL Management", "Packet Content Table"};
const std::string kSntpRoot = "1.3.6.1.4.1.32473.12.10.11.";
const std::string kPortEntry = "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.";
const std::string kMaskEntry = "1.3.6.1.4.1.32473.12.9.1.3.1.";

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
    return Diff(DiffKind::Changed, std::move(menu), page, std::move(instance), std::move(label), std::move(oid),
                std::move(first), std::move(second));
}

std::string Reason(const RestorePlan& plan, size_t difference)
{
    for (const RestoreSkip& s : plan.skipped)
        if (s.difference == difference) return s.reason;
    return "(sent)";
}

TEST(RestorePlan, SendsWritableValuesOfExistingRowsOnly)
{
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
    const RestorePlan plan = PlanRestore(diffs, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 2});

    ASSERT_EQ(plan.sets.size(), 3u);
    // SNTP comes first in the menu; its two writable values in one SET, in
    // the window's order.
    EXPECT_EQ(plan.sets[0].target.entry, VnMenu::FindByHandler("SNTP1Click"));
    ASSERT_EQ(plan.sets[0].values.size(), 2u);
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

    EXPECT_EQ(Reason(plan, 1), "read-only: not sent");
    EXPECT_EQ(Reason(plan, 13), "read-only: not sent");
    EXPECT_EQ(Reason(plan, 4), "row creation: left to the user");
    EXPECT_EQ(Reason(plan, 5), "row deletion: left to the user");
    EXPECT_EQ(Reason(plan, 6), "the device has no such instance: not sent");
    EXPECT_EQ(Reason(plan, 7), "not in the snapshot: nothing to put back");
    EXPECT_EQ(Reason(plan, 8), "page not read: nothing to put back");
    EXPECT_EQ(Reason(plan, 11), "not a window of this program's menu: not sent");
    EXPECT_EQ(Reason(plan, 12), "no value in the snapshot: not sent");
    EXPECT_EQ(Reason(plan, 14), "not a variable of this window: not sent");
    EXPECT_EQ(Reason(plan, 15), "(sent)");  // not ticked: neither sent nor skipped
    EXPECT_EQ(plan.skipped.size(), 10u);
    for (const RestoreSet& set : plan.sets)
        for (const RestoreValue& v : set.values) EXPECT_NE(v.difference, 15u);
}

TEST(RestorePlan, AVariableTwoWindowsShowIsSentOnce)
{
    const std::vector<Difference> diffs = {
        Changed(kPacketPages, "1", "Packet Mask Status", kMaskEntry + "7.1", "active", "notInService"),
        Changed(kMaskHidden, "1", "Packet Mask Status", kMaskEntry + "7.1", "active", "notInService"),
    };
    const RestorePlan plan = PlanRestore(diffs, {0, 1});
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
    const RestorePlan plan = PlanRestore(diffs, {0});
    ASSERT_EQ(plan.sets.size(), 1u);
    EXPECT_EQ(DescribeSet(plan.sets[0]), std::vector<std::string>{"Port Control Table : 192.0.2.1 row 3: Lock State (" +
                                                                  kPortEntry + "6.3) = enabled   [now disabled]"});
}

TEST(RestorePlan, NothingTickedSendsNothing)
{
    const std::vector<Difference> diffs = {Changed(kSntp, "0", "SNTP State", kSntpRoot + "1.0", "enabled", "disabled")};
    const RestorePlan plan = PlanRestore(diffs, {});
    EXPECT_TRUE(plan.sets.empty());
    EXPECT_TRUE(plan.skipped.empty());
    EXPECT_TRUE(PlanRestore(diffs, {7}).sets.empty());
}

}  // namespace
