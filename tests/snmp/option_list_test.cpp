/*
 * Checks how an option list maps between stored values and shown labels, for integer tables,
 * text-value tables and OID prefix tables. Mapping a value tries the table and otherwise returns
 * the text unchanged. Mapping a label does the same in reverse, ignoring case unless the list is
 * built as case-sensitive. Duplicate labels resolve to the first entry, and a list can start empty
 * from a null table and grow by appending.
 */
#include "VnOptionList.h"

#include <gtest/gtest.h>

namespace {

const VnIntOption kEnabledDisabled[] = {{1, "Enabled"}, {2, "Disabled"}, {0, nullptr}};
const VnIntOption kDuplicateLabels[] = {{5, "Same"}, {6, "Same"}, {-3, "Minus"}, {0, nullptr}};
// Text tables end at an entry whose value is null.
const VnTextOption kPortBits[] = {{"80000000000000", "Port 1"}, {"40000000000000", "Port 2"}, {nullptr, nullptr}};
const VnTextOption kPrefixes[] = {{"1.3.6.1.4.1", "enterprises"}, {"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};

TEST(OptionList, IntegerListConversions)
{
    const VnOptionList list(kEnabledDisabled);
    struct Case {
        const char* text;
        const char* label;  // ValueToLabel
        const char* value;  // LabelToValue
    };
    // Only text that is a whole decimal integer maps to a label ("+1" does, "2x" does not), and
    // text over the int range passes through unchanged in both directions.
    const Case cases[] = {
        {"2", "Disabled", "2"},
        {"3", "3", "3"},
        {"abc", "abc", "abc"},
        {"Disabled", "Disabled", "2"},
        {"disabled", "disabled", "2"},  // labels compare without case
        {"(NULL)", "(NULL)", "(NULL)"},
        {"2x", "2x", "2x"},  // not a decimal integer
        {"+1", "Enabled", "+1"},
        {"", "", ""},
        {"99999999999", "99999999999", "99999999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.ValueToLabel(c.text), c.label) << c.text;
        EXPECT_EQ(list.LabelToValue(c.text), c.value) << c.text;
    }
}

TEST(OptionList, CaseSensitivityDecidesLabelMatching)
{
    // The second constructor argument makes label matching exact.
    const VnOptionList exact(kEnabledDisabled, true);
    EXPECT_EQ(exact.IndexOfLabel("disabled"), -1);
    EXPECT_EQ(exact.IndexOfLabel("Disabled"), 1);
    const VnOptionList loose(kEnabledDisabled, false);
    EXPECT_EQ(loose.IndexOfLabel("DISABLED"), 1);
}

TEST(OptionList, SelectionPrefersLabelThenValue)
{
    const VnOptionList list(kEnabledDisabled);
    // SelectionIndex accepts either a label or a value text and gives -1 when neither matches.
    EXPECT_EQ(list.SelectionIndex("2"), 1);
    EXPECT_EQ(list.SelectionIndex("Disabled"), 1);
    EXPECT_EQ(list.SelectionIndex("7"), -1);
    EXPECT_EQ(list.Labels(), (std::vector<std::string>{"Enabled", "Disabled"}));
}

TEST(OptionList, DuplicateLabelsAnswerWithTheFirst)
{
    const VnOptionList list(kDuplicateLabels);
    EXPECT_EQ(list.LabelToValue("Same"), "5");
    EXPECT_EQ(list.ValueToLabel("6"), "Same");
    EXPECT_EQ(list.LabelToValue("minus"), "-3");
}

TEST(OptionList, TextListsCompareValuesAsTexts)
{
    const VnOptionList list(kPortBits, VnOptionList::TextValues);
    EXPECT_EQ(list.GetKind(), VnOptionList::TextValues);
    EXPECT_EQ(list.ValueToLabel("80000000000000"), "Port 1");
    // Text values must match exactly; a shorter digit string is not a match.
    EXPECT_EQ(list.ValueToLabel("8000000000000"), "8000000000000");  // 13 digits: no match
    EXPECT_EQ(list.LabelToValue("port 2"), "40000000000000");
}

TEST(OptionList, PrefixListsReplaceTheLeadingPart)
{
    const VnOptionList list(kPrefixes, VnOptionList::TextPrefixes);
    // A prefix list swaps the matching leading part for its label and keeps the tail, and converts
    // a label with a tail back the same way; text shorter than every prefix passes through.
    EXPECT_EQ(list.ValueToLabel("1.3.6.1.4.1.9"), "enterprises.9");
    EXPECT_EQ(list.LabelToValue("enterprises.9"), "1.3.6.1.4.1.9");
    EXPECT_EQ(list.ValueToLabel("1.3.6"), "1.3.6");  // shorter than every value
    EXPECT_EQ(list.LabelToValue("mib-2"), "1.3.6.1.2.1");
}

TEST(OptionList, AppendAndEmptySources)
{
    VnOptionList list(static_cast<const VnIntOption*>(nullptr));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ValueToLabel("1"), "1");
    // Appending the same table twice keeps the duplicates, so indices 2 and 3 repeat entries 0 and
    // 1.
    list.Append(kEnabledDisabled);
    list.Append(kEnabledDisabled);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetEntry(3).label, "Disabled");
    EXPECT_EQ(list.ValueText(3), "2");
    EXPECT_THROW(list.GetEntry(4), std::out_of_range);
}

}  // namespace
