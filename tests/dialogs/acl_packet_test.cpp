// The packet-content rule dialog: its decisions as tables (offset groups,
// the two-group limit, the permit rule, Row Status on Add), then the window
// offscreen against the simulator, checked on the SETs it committed.

#include "BindingAccess.h"
#include "PacketRuleCheck.h"
#include "acl_dialog_test_util.h"
#include "TPortUitForm.h"
#include "TUserDefinedInformationRuleForm.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace PacketRule;

// Thirty-two hex digits, which is one full 16-byte offset group. The mix of upper and lower case
// shows that both cases are accepted. The 31- and 33-character cases below are cut from or grown
// on this value.
const std::string kData = "0123456789ABCDEF0123456789abcdef";

// Builds the baseline input that every decision case starts from: owner, profile and access
// unticked, Row Status createAndGo but unticked, 32 cleared ports, and the (profile, access) pairs
// Add compares against for duplicates. Keys("3", "1") matches a listed pair and is refused as
// kPacketDuplicate.
AclRuleInput Keys(const char* profile, const char* access)
{
    AclRuleInput in;
    in.Field(kOwner, "", false);
    in.Field(kProfileId, profile, false).Field(kAccessId, access, false);
    in.Field(kRowStatus, "createAndGo", false);
    // 32 ports, the same count the window's PortSelector shows.
    in.ports.assign(32, false);
    in.rowKeys = {{"1", "1"}, {"2", "2"}, {"3", "1"}};
    return in;
}

// Group ids 2 to 6 each cover 16 bytes starting at (id - 2) * 16. For example, id 4 gives 32 to
// 47.
TEST(PacketRuleDecision, OffsetMessagesNameTheirGroup)
{
    EXPECT_EQ(PacketOffsetMessage(2), "Packet(s) Offset [0 to 15] can not contain invalid character(s).");
    EXPECT_EQ(PacketOffsetMessage(3), "Packet(s) Offset [16 to 31] can not contain invalid character(s).");
    EXPECT_EQ(PacketOffsetMessage(4), "Packet(s) Offset [32 to 47] can not contain invalid character(s).");
    EXPECT_EQ(PacketOffsetMessage(5), "Packet(s) Offset [48 to 63] can not contain invalid character(s).");
    EXPECT_EQ(PacketOffsetMessage(6), "Packet(s) Offset [64 to 79] can not contain invalid character(s).");
}

// Field without a third argument ticks the field, as the unticked cases pass false. A group counts
// toward the two-group limit only when it is ticked and not kPacketEmptyGroup. A ticked group must
// hold exactly 32 hex digits, even when it is empty. An unticked group is not checked at all.
TEST(PacketRuleDecision, GroupsAndTheirTexts)
{
    struct Case {
        const char* name;
        void (*change)(AclRuleInput&);
        std::string message;
        FieldId focus;
    };
    const Case cases[] = {
        {"two groups", [](AclRuleInput& in) { in.Field(2, kData).Field(6, kData); }, "", FieldId()},
        {"three groups", [](AclRuleInput& in) { in.Field(2, kData).Field(3, kData).Field(5, kData); },
         kPacketTooManyGroups, FieldId(2)},
        {"a third group of 32 zeros does not count",
         [](AclRuleInput& in) { in.Field(2, kData).Field(3, kData).Field(4, kPacketEmptyGroup); }, "", FieldId()},
        {"a third group not ticked does not count",
         [](AclRuleInput& in) { in.Field(2, kData).Field(3, kData).Field(4, kData, false); }, "", FieldId()},
        {"lower-case hex", [](AclRuleInput& in) { in.Field(3, "abcdefabcdefabcdefabcdefabcdefab"); }, "", FieldId()},
        {"a G", [](AclRuleInput& in) { in.Field(3, "0123456789ABCDEF0123456789ABCDEG"); }, PacketOffsetMessage(3),
         FieldId(3)},
        {"a G first", [](AclRuleInput& in) { in.Field(6, "G123456789ABCDEF0123456789ABCDEF"); }, PacketOffsetMessage(6),
         FieldId(6)},
        {"33 characters", [](AclRuleInput& in) { in.Field(4, kData + "0"); }, PacketOffsetMessage(4), FieldId(4)},
        {"ABC would shift by a nibble", [](AclRuleInput& in) { in.Field(2, "ABC"); }, PacketOffsetMessage(2),
         FieldId(2)},
        {"31 digits", [](AclRuleInput& in) { in.Field(5, kData.substr(1)); }, PacketOffsetMessage(5), FieldId(5)},
        {"ticked and empty", [](AclRuleInput& in) { in.Field(2, ""); }, PacketOffsetMessage(2), FieldId(2)},
        {"not ticked, anything", [](AclRuleInput& in) { in.Field(2, "xyz", false); }, "", FieldId()},
        {"no profile ID", [](AclRuleInput& in) { in.Field(kProfileId, "", false); }, kPacketProfileIdNotSet,
         FieldId(kProfileId)},
        {"no access ID", [](AclRuleInput& in) { in.Field(kAccessId, "", false); }, kPacketAccessIdNotSet,
         FieldId(kAccessId)},
    };
    // Each case starts from a fresh baseline. Add is checked for both message and focus, Edit only
    // for its message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclRuleInput in = Keys("4", "4");
        c.change(in);
        AclDecision add = PacketRuleAdd(in);
        EXPECT_EQ(add.message, c.message);
        EXPECT_EQ(add.focus, c.focus);
        EXPECT_EQ(PacketRuleEdit(in).message, c.message);
    }
    // Worked count: group 2 counts; group 3 is all zeros; group 4 is ticked but empty; group 5 is
    // unticked. That leaves a count of 1.
    AclRuleInput in = Keys("4", "4");
    in.Field(2, kData).Field(3, kPacketEmptyGroup).Field(4, "").Field(5, kData, false);
    EXPECT_EQ(CountPacketOffsetGroups(in), 1);
}

// Add accepts only createAndGo, whether or not Row Status is ticked. A blank selection is refused
// like any other state.
TEST(PacketRuleDecision, AddChecksRowStatusTickedOrNot)
{
    struct Case {
        const char* name;
        const char* rowStatus;
        bool ticked;
        const char* message;
    };
    const Case cases[] = {
        {"createAndGo ticked", "createAndGo", true, ""},
        {"createAndGo unticked", "createAndGo", false, ""},
        {"active ticked", "active", true, kPacketRowStateForAdd},
        {"active unticked", "active", false, kPacketRowStateForAdd},
        {"destroy unticked", "destroy", false, kPacketRowStateForAdd},
        {"no selection", "", false, kPacketRowStateForAdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclRuleInput in = Keys("4", "4");
        in.Field(kRowStatus, c.rowStatus, c.ticked);
        AclDecision d = PacketRuleAdd(in);
        EXPECT_EQ(d.message, c.message);
        // leaveOut is compared only for accepted decisions.
        if (!d.Refused()) {
            EXPECT_EQ(d.leaveOut.count(kRowStatus), 0u);  // always sent by Add
        }
    }
    // Runs with the baseline's createAndGo, so the duplicate refusal is the only one that can
    // apply. Focus goes to the profile ID.
    AclRuleInput dup = Keys("3", "1");
    EXPECT_EQ(PacketRuleAdd(dup).message, kPacketDuplicate);
    EXPECT_EQ(PacketRuleAdd(dup).focus, FieldId(kProfileId));
}

// leaveOut holds the field ids that are not sent. Unticked fields and the owner are always in it
// for these cases.
TEST(PacketRuleDecision, WhatEachOperationLeavesOut)
{
    const std::set<int> priorityAndDscp = {kEnablePriority, kPriority, kReplacePriority, kEnableReplaceDscp,
                                           kReplaceDscp};
    struct Case {
        const char* name;
        bool add;
        void (*change)(AclRuleInput&);
        std::set<int> leaveOut;
    };
    const Case cases[] = {
        {"add, nothing ticked", true, [](AclRuleInput&) {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kOwner}},
        {"add, priority ticked, permit",
         true,
         [](AclRuleInput& in) { in.Field(kPriority, "3").Field(kPermit, "permit").Field(2, kData); },
         {3, 4, 5, 6, 7, 9, 10, 11, kOwner}},
        {"add, deny drops priority and DSCP even ticked",
         true,
         [](AclRuleInput& in) {
             // Ticks every field from kEnablePriority through kReplaceDscp, which relies on their
             // ids being consecutive. A ticked deny then drops all of them.
             for (int i = kEnablePriority; i <= kReplaceDscp; ++i) in.Field(i, "1");
             in.Field(kPermit, "deny");
         },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kOwner}},
        {"add, deny unticked leaves permit out, priorities stay",
         true,
         [](AclRuleInput& in) {
             // With deny unticked, the permit field itself is left out, and the ticked priority
             // and DSCP fields are sent.
             for (int i = kEnablePriority; i <= kReplaceDscp; ++i) in.Field(i, "1");
             in.Field(kPermit, "deny", false);
         },
         {2, 3, 4, 5, 6, kPermit, kOwner}},
        {"edit, row status unticked",
         false,
         [](AclRuleInput& in) { in.Field(kPermit, "permit"); },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kRowStatus, kOwner}},
        {"edit, row status ticked",
         false,
         [](AclRuleInput& in) { in.Field(kRowStatus, "active"); },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kOwner}},
        {"edit, destroy ticked sends only row status",
         false,
         [](AclRuleInput& in) { in.Field(kRowStatus, "destroy").Field(2, kData).Field(kPermit, "permit"); },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kPort, kOwner}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclRuleInput in = Keys("4", "4");
        c.change(in);
        AclDecision d = c.add ? PacketRuleAdd(in) : PacketRuleEdit(in);
        EXPECT_EQ(d.message, "");
        EXPECT_EQ(d.leaveOut, c.leaveOut);
        // Ports are left out only by a ticked destroy on Edit. Every other Add and Edit case sends
        // them.
        EXPECT_EQ(d.leaveOut.count(kPort), c.leaveOut.count(kPort));  // the ports go out with Add and Edit
    }
    // Delete takes no input. It leaves out every field but Row Status, which it sets to destroy.
    AclDecision del = PacketRuleDelete();
    EXPECT_EQ(del.leaveOut, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kPort, kOwner}));
    EXPECT_EQ(del.rowStatus, "destroy");
}

// ---- the window against the simulator -------------------------------------------

const std::string kTable = "1.3.6.1.4.1.32473.12.9.2.3.1.";

// The tests below use mainWindow, boxes, s_sim and Sets() from this base.
class PacketRuleDialogTest : public acltest::SimulatorSuite<PacketRuleDialogTest> {};

using acltest::Pick;
using acltest::RowOf;

// The table is read while the window opens. The count label must equal the listed rows, and Edit
// stays disabled until a row is selected.
TEST_F(PacketRuleDialogTest, OpensWithRowsAndCreateAndGo)
{
    TUserDefinedInformationRuleForm d(&mainWindow, "127.0.0.1");
    ASSERT_TRUE(d.Ready());
    EXPECT_EQ(d.windowTitle(), "ACL Packet Rule Information: 127.0.0.1");
    EXPECT_GE(d.ListView1->RowCount(), 3);
    EXPECT_EQ(d.StaticText1->text(), QString::number(d.ListView1->RowCount()));
    EXPECT_EQ(d.RowComboBox->currentText(), "createAndGo");
    EXPECT_EQ(d.PortSelector->Ports().size(), 32u);
    EXPECT_FALSE(d.EditButton->isEnabled());

    // The permit rule follows the box, and a row's own action on a click.
    Pick(d.PermitComboBox, "deny");
    // The handler runs right after each Pick, and the enable state is read after it.
    d.PermitComboBoxChange();
    EXPECT_FALSE(d.PriorityEdit->isEnabled());
    EXPECT_FALSE(d.cbxReplaceDscp->isEnabled());
    Pick(d.PermitComboBox, "permit");
    d.PermitComboBoxChange();
    EXPECT_TRUE(d.PriorityEdit->isEnabled());
    // RowOf returns the list row holding that profile/access pair, or -1 when there is none.
    const int denyRow = RowOf(d.ListView1, "1", "1");  // Rule Permit 1: deny
    ASSERT_GE(denyRow, 0);
    d.ListView1->SelectRow(denyRow);
    EXPECT_FALSE(d.EnablePriComboBox->isEnabled());
    EXPECT_TRUE(d.PortSelector->isEnabled());  // Edit sends the ports here
    // With no row selected, the fields follow the box again, and it still says permit.
    d.ListView1->ClearSelection();
    EXPECT_TRUE(d.EnablePriComboBox->isEnabled());
    EXPECT_TRUE(d.AddButton->isEnabled());
}

// Twelve boxes are ticked, then groups 2, 4 and 5 are unticked. That leaves group 1 with data and
// group 3 as kPacketEmptyGroup: one counting group, yet both go out (columns 3 and 5). The ticked
// priority and DSCP fields are dropped because of deny.
TEST_F(PacketRuleDialogTest, DenyRuleWithTwoPortsGoesOutWithoutPriorityOrDscp)
{
    TUserDefinedInformationRuleForm d(&mainWindow, "127.0.0.1");
    d.ProfileIDEdit->setText("4");
    d.AccessIDEdit->setText("4");
    d.OffsetGroupFirstEdit->setText(QString::fromStdString(kData));
    d.OffsetGroupThirdEdit->setText(kPacketEmptyGroup);
    d.CheckButtonClick();  // all twelve boxes, the empty groups among them
    d.cbxGroupSecond->setChecked(false);
    d.cbxGroupForth->setChecked(false);
    d.cbxGroupFifth->setChecked(false);
    Pick(d.EnablePriComboBox, "enabled");
    d.PriorityEdit->setText("5");
    Pick(d.ReplPriyComboBox, "enabled");
    Pick(d.EnableReplComboBox, "enabled");
    d.ReplDSCPEdit->setText("12");
    Pick(d.PermitComboBox, "deny");
    // Port indices 0 and 25 line up with the top bit and bit 6 of the bitmap: 0x80000000 | 0x40 =
    // 80000040 in column 14.
    d.PortSelector->Ports()[0]->setChecked(true);
    d.PortSelector->Ports()[25]->setChecked(true);
    d.AddButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    const auto sets = Sets();
    // Exactly one SET. The status text is printed if that fails. Column 13 carries 1 for deny, and
    // column 15 carries 4 (createAndGo in the SNMP RowStatus convention).
    ASSERT_EQ(sets.size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(sets[0], (std::vector<std::string>{
                           kTable + "3.4.4|4x|0123456789ABCDEF0123456789ABCDEF",
                           kTable + "5.4.4|4x|00000000000000000000000000000000",
                           kTable + "13.4.4|2|1",
                           kTable + "14.4.4|4x|80000040",
                           kTable + "15.4.4|2|4",
                       }));
    // The new 4/4 row is listed and the edits are emptied after Add. The priority field stays
    // disabled because the permit box was not reset.
    ASSERT_GE(RowOf(d.ListView1, "4", "4"), 0);
    EXPECT_TRUE(d.OffsetGroupFirstEdit->text().isEmpty());
    EXPECT_FALSE(d.PriorityEdit->isEnabled());  // the box still says deny
}

// A single dialog is reused across cases. Each refused Add must show exactly its own message, send
// no SET and leave every var-list flag as it was.
TEST_F(PacketRuleDialogTest, RefusalsSendNothingAndLeaveTheMarks)
{
    TUserDefinedInformationRuleForm d(&mainWindow, "127.0.0.1");
    struct Case {
        const char* name;
        void (*change)(TUserDefinedInformationRuleForm&);
        std::string message;
    };
    const Case cases[] = {
        {"ABC", [](TUserDefinedInformationRuleForm& f) { f.OffsetGroupFirstEdit->setText("ABC"); },
         PacketOffsetMessage(2)},
        {"a G",
         [](TUserDefinedInformationRuleForm& f) {
             f.OffsetGroupFirstEdit->setText("G123456789ABCDEF0123456789ABCDEF");
         },
         PacketOffsetMessage(2)},
        {"three groups",
         [](TUserDefinedInformationRuleForm& f) {
             for (VnEdit* e : {f.OffsetGroupFirstEdit, f.OffsetGroupSecondEdit, f.OffsetGroupFifthEdit})
                 e->setText(QString::fromStdString(kData));
             f.cbxGroupSecond->setChecked(true);
             f.cbxGroupFifth->setChecked(true);
         },
         kPacketTooManyGroups},
        {"row status active, unticked",
         [](TUserDefinedInformationRuleForm& f) { Pick(f.RowComboBox, "active"), f.cbxRow->setChecked(false); },
         kPacketRowStateForAdd},
        {"keys of a listed row",
         [](TUserDefinedInformationRuleForm& f) { f.ProfileIDEdit->setText("2"), f.AccessIDEdit->setText("2"); },
         kPacketDuplicate},
    };
    // Resets the keys, the row state and group 1 before each case. The keys 7/1 are not in the
    // list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        d.ProfileIDEdit->setText("7");
        d.AccessIDEdit->setText("1");
        Pick(d.RowComboBox, "createAndGo");
        d.OffsetGroupFirstEdit->setText(QString::fromStdString(kData));
        d.cbxGroupFirst->setChecked(true);
        c.change(d);
        // Flags are snapshotted before the click so a refusal can be shown to touch none of them.
        VnSNMPVarList& list = vrqtest::RequestOf(*d.Binding()).varList;
        std::vector<int32_t> flags;
        for (int i = 0; i < list.Count(); ++i) flags.push_back(list.Entry(i).flags);
        d.AddButtonClick();
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{QString::fromStdString(c.message)}));
        EXPECT_TRUE(s_sim->Sets().empty());
        for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Entry(i).flags, flags[static_cast<size_t>(i)]) << i;
        // Undoes the ticks and the second and fifth group text that the three-groups case leaves
        // behind, so later cases start with one group.
        d.UncheckButtonClick();
        for (VnEdit* e : {d.OffsetGroupSecondEdit, d.OffsetGroupFifthEdit}) e->clear();
    }
}

TEST_F(PacketRuleDialogTest, EditSendsTicksAndPortsAndDestroyRemovesTheRow)
{
    TUserDefinedInformationRuleForm d(&mainWindow, "127.0.0.1");
    d.ProfileIDEdit->setText("8");
    d.AccessIDEdit->setText("2");
    // Nothing is ticked, so only the all-zero port bitmap (column 14) and createAndGo (column 15,
    // value 4) go out.
    d.AddButtonClick();  // Row Status unticked: createAndGo is sent anyway
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kTable + "14.8.2|4x|00000000", kTable + "15.8.2|2|4"}));
    s_sim->ClearSets();

    d.ListView1->SelectRow(RowOf(d.ListView1, "8", "2"));
    d.OffsetGroupSecondEdit->setText(QString::fromStdString(kData));
    d.cbxGroupSecond->setChecked(true);
    d.PriorityEdit->setText("3");
    d.cbxPriority->setChecked(true);
    Pick(d.PermitComboBox, "permit");
    d.cbxPermit->setChecked(true);
    // Only ports 1 and 2 remain ticked, which gives 0x40000000 | 0x20000000 = 60000000.
    d.PortSelector->ClearPorts();
    d.PortSelector->Ports()[1]->setChecked(true);
    d.PortSelector->Ports()[2]->setChecked(true);
    // Expected out: group 2 in column 4, priority 3 in column 9, permit as 2 in column 13, and the
    // ports. There is no Row Status, since it is unticked.
    d.EditButtonClick();
    auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(sets[0],
              (std::vector<std::string>{kTable + "4.8.2|4x|0123456789ABCDEF0123456789ABCDEF", kTable + "9.8.2|2|3",
                                        kTable + "13.8.2|2|2", kTable + "14.8.2|4x|60000000"}));
    s_sim->ClearSets();

    d.ListView1->SelectRow(RowOf(d.ListView1, "8", "2"));
    // With destroy ticked, Edit sends only column 15 = 6, despite the ticked permit. The row then
    // leaves the list, so RowOf gives -1.
    Pick(d.RowComboBox, "destroy");
    d.cbxRow->setChecked(true);
    d.cbxPermit->setChecked(true);
    d.EditButtonClick();
    sets = Sets();
    ASSERT_EQ(sets.size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(sets[0], (std::vector<std::string>{kTable + "15.8.2|2|6"}));
    EXPECT_EQ(RowOf(d.ListView1, "8", "2"), -1);
}

}  // namespace
