// The ACL dialogs' shared pieces without a window: the send marks over real
// var lists, the field checks and the priority rule.

#include "AclRuleSupport.h"
#include "MibTables.h"
#include "VnSNMPVarList.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Collects the flag word of each variable in list order, so a test can compare a whole list before
// and after the marks with one EXPECT_EQ.
std::vector<int32_t> Flags(const VnSNMPVarList& list)
{
    std::vector<int32_t> flags;
    for (int i = 0; i < list.Count(); ++i) flags.push_back(list.Entry(i).flags);
    return flags;
}

// AclSendMarks saves every flag word when it is built, LeaveOut sets only the given entries to
// Excluded, and Restore writes the saved words back; the checks on entry 5 show that neither a
// second Restore nor the destructor overwrites a change the caller made after the first Restore.
TEST(AclSendMarks, LeaveOutExcludesAloneAndRestoreGivesEveryFlagBack)
{
    VnSNMPVarList list(VnMib::AclEthernetRuleTable, VnKind::MVT_UMV, 2);
    const std::vector<int32_t> before = Flags(list);
    {
        AclSendMarks marks(list);
        EXPECT_EQ(marks.Size(), 16);
        marks.LeaveOut({3, 8, 13});
        EXPECT_EQ(list.Entry(3).flags, VnFlag::Excluded);
        EXPECT_EQ(list.Entry(8).flags, VnFlag::Excluded);
        EXPECT_EQ(list.Entry(13).flags, VnFlag::Excluded);
        EXPECT_EQ(list.Entry(4).flags, before[4]);
        marks.Restore();
        EXPECT_EQ(Flags(list), before);
        // A second restore does not undo later changes of the caller.
        list.Entry(5).flags = VnFlag::Read;
        marks.Restore();
        EXPECT_EQ(list.Entry(5).flags, VnFlag::Read);
    }
    EXPECT_EQ(list.Entry(5).flags, VnFlag::Read);
}

// The throw leaves the block through the marks' destructor, which must put the six excluded words
// back; EXPECT_THROW catches the runtime_error so the flags can still be compared afterwards.
TEST(AclSendMarks, AreRestoredWhenTheSendThrows)
{
    VnSNMPVarList list(VnMib::AclPacketRuleTable, VnKind::MVT_UMV, 2);
    const std::vector<int32_t> before = Flags(list);
    EXPECT_THROW(
        {
            AclSendMarks marks(list);
            marks.LeaveOut({2, 3, 4, 5, 6, 14});
            throw std::runtime_error("refused");
        },
        std::runtime_error);
    EXPECT_EQ(Flags(list), before);
}

TEST(AclSendMarks, AreSizedFromTheVarList)
{
    // A list longer than the rule tables: its last variables are marked and
    // restored like the first ones, nothing is written past the saved words.
    VnSNMPVarList list(VnMib::AclIpRuleTable, VnKind::MVT_UMV, 2);
    // Without more than 16 variables this test could not show that the saved words follow the
    // list's own length rather than the rule tables' 16.
    ASSERT_GT(list.Count(), 16);
    const std::vector<int32_t> before = Flags(list);
    AclSendMarks marks(list);
    EXPECT_EQ(marks.Size(), list.Count());
    // Count() and -1 lie outside the list; the later comparison with before holds only if LeaveOut
    // ignores them, while Count()-1 is a real entry and is excluded.
    marks.LeaveOut({list.Count() - 1, list.Count(), 40, -1});
    EXPECT_EQ(list.Entry(list.Count() - 1).flags, VnFlag::Excluded);
    marks.Restore();
    EXPECT_EQ(Flags(list), before);

    // AclVarCountFits compares a list's variable count with a limit: the Ethernet rule list fits
    // 16, while the longer IP rule list and the Ethernet mask list do not.
    EXPECT_TRUE(AclVarCountFits(VnSNMPVarList(VnMib::AclEthernetRuleTable, VnKind::MVT_UMV, 2), 16));
    EXPECT_FALSE(AclVarCountFits(list, 16));
    EXPECT_FALSE(AclVarCountFits(VnSNMPVarList(VnMib::AclEthernetMaskTable, VnKind::MVT_UMV, 1), 16));
}

TEST(AclFieldChecks, MacAddressText)
{
    struct Case {
        const char* text;
        const char* message;  // "" passes
    };
    // Bare hex texts are judged on length before characters, so "0011223344556G" reports its
    // length although it holds a G; separated texts report a bad character when they do not give
    // six octets in one notation, even if only a separator differs.
    const Case cases[] = {
        {"001122334455", ""},
        {"00aAbBcCdDeF", ""},
        {"00112233445", kAclMacBadLength},    // 11 digits
        {"0011223344556", kAclMacBadLength},  // 13 digits
        {"", kAclMacBadLength},
        {"0011223344G5", kAclMacBadCharacter},  // a G among 12 characters
        {"G01122334455", kAclMacBadCharacter},
        // The notations a MAC address is written in pass.
        {"00:11:22:33:44:55", ""},
        {"00-11-22-33-44-55", ""},
        {"0011.2233.4455", ""},
        {"00 11 22 33 44 55", ""},
        {"0:11:2:33:4:55", ""},
        // Separated texts that are no six octets keep their message.
        {"00:11:22:33:44", kAclMacBadCharacter},
        {"00:11:22:33:44:55:66", kAclMacBadCharacter},
        {"00:11:22:33:44:5G", kAclMacBadCharacter},
        {"00:11-22:33:44:55", kAclMacBadCharacter},
        {"0011.2233.445", kAclMacBadCharacter},
        {"0011223344556G", kAclMacBadLength},  // the G lies behind the first 12
        {"00112233 445", kAclMacBadCharacter},
    };
    // value_or("") turns a passing check, an empty optional, into the empty message the table uses
    // for passing texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckMacText(c.text).value_or(""), c.message);
    }
}

TEST(AclFieldChecks, HexTextsAndNumbers)
{
    // IsHexText wants exactly the given number of hex digits in either case, with no "0x" prefix;
    // a length of 0 accepts only the empty text.
    EXPECT_TRUE(IsHexText("86DD", 4));
    EXPECT_TRUE(IsHexText("86dd", 4));
    EXPECT_FALSE(IsHexText("0x86", 4));
    EXPECT_FALSE(IsHexText("86D", 4));
    EXPECT_FALSE(IsHexText("86DD0", 4));
    EXPECT_FALSE(IsHexText("", 4));
    EXPECT_TRUE(IsHexText("", 0));

    struct Case {
        const char* text;
        int value;
    };
    // ReadIntOr returns -1 for anything that is not a whole decimal integer with an optional sign,
    // including a leading space and a value too large for int, so a real "-1" reads the same as a
    // failure.
    const Case numbers[] = {{"0", 0},   {"63", 63}, {"-5", -5}, {"+7", 7},  {"a", -1},
                            {"7a", -1}, {"", -1},   {"-", -1},  {" 7", -1}, {"99999999999", -1}};
    for (const Case& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadIntOr(c.text), c.value);
    }
    // The range is inclusive at both ends: "63" passes 0..63 and "64" does not; text that does not
    // read as a number also fails.
    EXPECT_TRUE(IsIntInRange("63", 0, 63));
    EXPECT_FALSE(IsIntInRange("64", 0, 63));
    EXPECT_FALSE(IsIntInRange("a", 0, 7));
    EXPECT_FALSE(IsIntInRange("-1", 0, 7));
}

TEST(AclFieldChecks, RowsPortsAndKeys)
{
    // Both keys must match within one row: "3","1" is the third row, but "1","2" pairs keys from
    // different rows, and "31","" does not match by joining the keys.
    const std::vector<std::pair<std::string, std::string>> rows = {{"1", "1"}, {"2", "2"}, {"3", "1"}};
    EXPECT_TRUE(HasRowWithKeys(rows, "3", "1"));
    EXPECT_FALSE(HasRowWithKeys(rows, "1", "2"));
    EXPECT_FALSE(HasRowWithKeys(rows, "31", ""));
    EXPECT_FALSE(HasRowWithKeys({}, "1", "1"));

    // CountTicked counts the true entries, including the first and the last.
    std::vector<bool> ports(32, false);
    EXPECT_EQ(CountTicked(ports), 0);
    ports[0] = ports[31] = true;
    EXPECT_EQ(CountTicked(ports), 2);
}

// With the box ticked the combo decides, whatever the selected row says; unticked, a selected
// row's "disabled" leaves the fields out and any other text, even empty, keeps them; unticked with
// no row selected always leaves them out.
TEST(AclFieldChecks, PriorityRuleEveryBranch)
{
    struct Case {
        const char* name;
        bool ticked;
        const char* combo;
        bool rowSelected;
        const char* rowText;
        bool leftOut;
    };
    const Case cases[] = {
        {"ticked, combo enabled", true, "enabled", false, "", false},
        {"ticked, combo disabled", true, "disabled", false, "", true},
        {"ticked, combo enabled beats the row's disabled", true, "enabled", true, "disabled", false},
        {"ticked, combo disabled beats the row's enabled", true, "disabled", true, "enabled", true},
        {"not ticked, the row's enabled", false, "disabled", true, "enabled", false},
        {"not ticked, the row's disabled", false, "enabled", true, "disabled", true},
        {"not ticked, the row's text empty", false, "disabled", true, "", false},
        {"not ticked, no row", false, "enabled", false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PriorityFieldsLeftOut(c.ticked, c.combo, c.rowSelected, c.rowText), c.leftOut);
    }
}

}  // namespace
