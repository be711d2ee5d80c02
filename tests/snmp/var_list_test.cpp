/*
 * Checks how a variable list is built from a definition table that ends at an entry with a null
 * OID, and how each entry's flags and the list's kind decide whether it is fetched, settable,
 * shown or hidden. Copying and Assign must deep-copy entries. The copy constructor drops
 * instanceSuffix, and Assign keeps the target's own suffix. The list stores option-list pointers
 * without owning them unless they are added as owned lists.
 */
#include "VnSNMPVarList.h"

#include <gtest/gtest.h>

namespace {

const VnIntOption kStatus[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const VnOptionList kStatusList(kStatus);

// Each definition holds OID, label, type, flags, option list, read and write expressions, an extra
// text, an initial value and a last field left null here.
const VnSNMPVarDef kTable[] = {
    {"1.3.6.1.4.1.32473.1.1", "Index", VnType::Integer, VnFlag::Key, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.32473.1.2", "Name", VnType::DisplayStr, VnFlag::ReadWrite, nullptr, "x*2", "x/2", "spare", nullptr,
     nullptr},
    {"1.3.6.1.4.1.32473.1.3", "Counter", VnType::Counter, VnFlag::Read, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.32473.1.4", "Status", VnType::Integer, VnFlag::Write, &kStatusList, nullptr, nullptr, nullptr,
     "active", nullptr},
    {"1.3.6.1.4.1.32473.1.5", "Derived", VnType::Integer, VnFlag::Shown, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};
const VnSNMPVarDef kEmpty[] = {
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

TEST(VarList, ConstructionCopiesEveryField)
{
    VnSNMPVarList list(kTable, VnKind::MVT_UMV, 1);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.kind, VnKind::MVT_UMV);
    EXPECT_EQ(list.keyCount, 1);
    EXPECT_TRUE(list.instanceSuffix.empty());
    EXPECT_TRUE(list.caption.empty());
    const VnSNMPVar& name = list.Entry(1);
    EXPECT_EQ(name.oid, "1.3.6.1.4.1.32473.1.2");
    EXPECT_EQ(name.label, "Name");
    EXPECT_EQ(name.readExpression, "x*2");
    EXPECT_EQ(name.writeExpression, "x/2");
    EXPECT_EQ(name.extra, "spare");
    EXPECT_FALSE(list.Entry(0).readExpression.has_value());
    EXPECT_EQ(list.Entry(3).value, "active");
    EXPECT_EQ(list.Entry(3).options, &kStatusList);
    // Entry checks bounds in both directions and throws std::out_of_range.
    EXPECT_THROW(list.Entry(5), std::out_of_range);
    EXPECT_THROW(list.Entry(-1), std::out_of_range);
}

TEST(VarList, DerivedTestsOnATable)
{
    VnSNMPVarList list(kTable, VnKind::MVT_UMV, 1);
    struct Case {
        int index;
        bool fetched, settable, visible, hidden;
    };
    // A key is settable only because MVT_UMV is a table kind; an entry whose flags are exactly
    // Write is never fetched and is kept as a hidden column.
    const Case cases[] = {
        {0, false, true, true, false},  // key: settable only because the list is a table
        {1, true, true, true, false},   {2, true, false, true, false},
        {3, false, true, false, true},   // flags exactly 0x04: sent by SET, never fetched
        {4, false, false, true, false},  // shown
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.IsFetched(c.index), c.fetched) << c.index;
        EXPECT_EQ(list.IsSettable(c.index), c.settable) << c.index;
        EXPECT_EQ(list.IsVisibleColumn(c.index), c.visible) << c.index;
        EXPECT_EQ(list.IsHiddenColumn(c.index), c.hidden) << c.index;
    }
    EXPECT_EQ(list.VisibleColumnCount(), 4);
    EXPECT_EQ(list.HiddenColumnCount(), 1);

    // Excluded overrides the other flags: the entry is neither fetched nor settable and becomes
    // hidden, which drops the visible count from 4 to 3, and Hidden on entry 2 drops it to 2.
    list.Entry(1).flags |= VnFlag::Excluded;
    EXPECT_FALSE(list.IsFetched(1));
    EXPECT_FALSE(list.IsSettable(1));
    EXPECT_TRUE(list.IsHiddenColumn(1));
    list.Entry(2).flags |= VnFlag::Hidden;
    EXPECT_FALSE(list.IsVisibleColumn(2));
    EXPECT_EQ(list.VisibleColumnCount(), 2);
}

TEST(VarList, KeysOfScalarGroupsAreNotSettable)
{
    // Under SVT_SV the same key is not settable and is not implied.
    VnSNMPVarList list(kTable, VnKind::SVT_SV, 1);
    EXPECT_FALSE(list.IsSettable(0));
    EXPECT_FALSE(list.IsImplied(0));
}

TEST(VarList, TerminatorFirstGivesAnEmptyList)
{
    VnSNMPVarList list(kEmpty, VnKind::SVT_SV, 0);
    EXPECT_EQ(list.Count(), 0);
    VnSNMPVarList other(kTable, VnKind::SVT_SV, 0);
    // Appending a table whose first entry is the terminator adds nothing; appending a full table
    // adds all five entries again.
    other.Append(kEmpty);
    EXPECT_EQ(other.Count(), 5);
    other.Append(kTable);
    EXPECT_EQ(other.Count(), 10);
}

TEST(VarList, AssignKeepsOwnSuffixAndCopiesDeeply)
{
    VnSNMPVarList source(kTable, VnKind::MVT_UMV, 1);
    source.instanceSuffix = "7";
    source.caption = "Trunks";
    source.Entry(1).value = "abc";
    source.Entry(1).instanceOid = "1.3.6.1.4.1.32473.1.2.7";

    // The copy constructor copies caption and entry state but starts with an empty instanceSuffix.
    VnSNMPVarList copy(source);
    EXPECT_TRUE(copy.instanceSuffix.empty());
    EXPECT_EQ(copy.caption, "Trunks");
    EXPECT_EQ(copy.Entry(1).value, "abc");
    EXPECT_EQ(copy.Entry(1).instanceOid, "1.3.6.1.4.1.32473.1.2.7");

    VnSNMPVarList target;
    target.instanceSuffix = "own";
    target.Assign(source);
    EXPECT_EQ(target.instanceSuffix, "own");
    EXPECT_EQ(target.kind, VnKind::MVT_UMV);
    EXPECT_EQ(target.keyCount, 1);

    // Entries are deep copies, so changing the copy leaves the source unchanged.
    copy.Entry(1).value = "changed";
    EXPECT_EQ(source.Entry(1).value, "abc");
    target.Assign(target);  // self-assignment keeps everything
    EXPECT_EQ(target.Count(), 5);
}

TEST(VarList, AppendOidSuffixTwiceAppendsTwice)
{
    VnSNMPVarList list(kTable, VnKind::MVT_SV, 0);
    // Each call appends its suffix to every OID, so two calls stack as ".1.2".
    list.AppendOidSuffix("1");
    list.AppendOidSuffix("2");
    EXPECT_EQ(list.Entry(0).oid, "1.3.6.1.4.1.32473.1.1.1.2");
}

TEST(VarList, OptionListsOutliveVarLists)
{
    {
        // Destroying lists and their copies must leave borrowed option lists intact.
        VnSNMPVarList a(kTable, VnKind::MVT_UMV, 1);
        VnSNMPVarList b(a);
    }
    EXPECT_EQ(kStatusList.ValueToLabel("6"), "destroy");
}

TEST(VarList, OwnedOptionListsLiveWithTheList)
{
    VnSNMPVarList list(kTable, VnKind::MVT_UMV, 1);
    // AddOwnedOptionList keeps the list alive with the variable list and returns a pointer an
    // entry can use.
    const VnOptionList* owned = list.AddOwnedOptionList(std::make_unique<VnOptionList>(kStatus));
    list.Entry(0).options = owned;
    EXPECT_EQ(list.Entry(0).options->ValueToLabel("4"), "createAndGo");
}

}  // namespace
