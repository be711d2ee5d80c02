// The Ethernet ACL dialogs: profile and rule decisions as tables (these
// fields and ticks, this button -> this message or these variables left
// out), then the windows offscreen against the simulator, checked on the
// SETs it committed.

#include "BindingAccess.h"
#include "EthernetAclCheck.h"
#include "acl_dialog_test_util.h"
#include "TEthernetInformationRuleForm.h"
#include "TEthernetMaskInformationForm.h"
#include "TPortUitForm.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Builds the set of every integer from first to last, both included, so Span(2, 4) gives {2, 3,
// 4}. If first is above last, the set is empty. The tests use it for runs of consecutive var
// indexes, such as every field from kVlan to kPermit.
std::set<int> Span(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

// Takes the set by value, so the caller's set is unchanged. Values already present collapse into
// one. For example, Plus({1, 2}, {2, 3}) gives {1, 2, 3}.
std::set<int> Plus(std::set<int> s, std::initializer_list<int> more)
{
    s.insert(more);
    return s;
}

// ---- profiles -----------------------------------------------------------------

EthernetMaskInput ValidMask(const char* state)
{
    // Every field is filled with a value that passes the checks, and only the mask state comes
    // from the caller. A case can then break exactly one field by chaining one more Field call on
    // the result.
    EthernetMaskInput in;
    in.Field(EthMask::kProfileId, "1")
        .Field(EthMask::kUseVlan, "enabled")
        .Field(EthMask::kMaskState, state)
        .Field(EthMask::kSourceMask, "001122334455")
        .Field(EthMask::kDestinationMask, "66778899AABB")
        .Field(EthMask::kUse8021p, "disabled")
        .Field(EthMask::kUseEtherType, "enabled")
        .Field(EthMask::kRowStatus, "active")
        .Field(EthMask::kOwner, "acl");
    return in;
}

// The leaveOut column lists the var indexes that the decision keeps out of the SET. An empty
// rowStatusSent means the decision names no Row Status of its own.
TEST(EthernetMaskDecision, SetByMaskStateAndRowStatus)
{
    using namespace EthMask;
    struct Case {
        const char* state;
        const char* rowStatus;
        std::set<int> leaveOut;
        const char* rowStatusSent;
    };
    // The mask state decides which masks go: "other" drops both, dst-mac-addr drops the source,
    // src-mac-addr drops the destination, and dst-src-mac-addr keeps both. Owner is dropped in
    // every case. With destroy, indexes 1 through 6 are also dropped whatever the state is.
    const Case cases[] = {
        {"other", "active", {kSourceMask, kDestinationMask, kOwner}, ""},
        {"dst-mac-addr", "active", {kSourceMask, kOwner}, ""},
        {"src-mac-addr", "active", {kDestinationMask, kOwner}, ""},
        {"dst-src-mac-addr", "active", {kOwner}, ""},
        {"src-mac-addr", "destroy", {1, 2, 3, 4, 5, 6, kOwner}, "destroy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.rowStatus);
        // The Row Status given by the case replaces the "active" that ValidMask wrote.
        AclDecision d = EthernetMaskSet(ValidMask(c.state).Field(kRowStatus, c.rowStatus));
        EXPECT_EQ(d.message, "");
        EXPECT_EQ(d.leaveOut, c.leaveOut);
        EXPECT_EQ(d.rowStatus, c.rowStatusSent);
    }
}

// Each case names the box text and the field that should get focus. An empty message together with
// FieldId() means the input was accepted and no field is focused.
TEST(EthernetMaskDecision, RefusesWhatWouldGoOutWrong)
{
    using namespace EthMask;
    struct Case {
        const char* name;
        EthernetMaskInput in;
        const char* message;
        FieldId focus;
    };
    // The two mask errors differ. Separated text that is not six octets gives kAclMacBadCharacter,
    // while 11 bare digits or an empty mask that would be sent give kAclMacBadLength. A mask the
    // state does not send is not checked at all, even "xx". Destroy needs nothing beyond the ID.
    const Case cases[] = {
        {"empty ID", ValidMask("other").Field(kProfileId, ""), "Mask ID must be set.", FieldId(kProfileId)},
        {"no Use VLAN", ValidMask("other").Field(kUseVlan, ""), "Use VLAN must be set.", FieldId(kUseVlan)},
        {"no mask state", ValidMask("other").Field(kMaskState, ""), "MAC Address Mask State must be set.",
         FieldId(kMaskState)},
        {"no Use 8021p", ValidMask("other").Field(kUse8021p, ""), "Use 8021p must be set.", FieldId(kUse8021p)},
        {"no Use Ethernet Type", ValidMask("other").Field(kUseEtherType, ""), "Use Ethernet Type must be set.",
         FieldId(kUseEtherType)},
        {"no Row Status", ValidMask("other").Field(kRowStatus, ""), "Row Status must be set.", FieldId(kRowStatus)},
        {"source mask with separators", ValidMask("src-mac-addr").Field(kSourceMask, "00-11-22-33-44-55"), "",
         FieldId()},
        {"source mask of five separated octets", ValidMask("src-mac-addr").Field(kSourceMask, "00-11-22-33-44"),
         kAclMacBadCharacter, FieldId(kSourceMask)},
        {"destination mask of 11 digits", ValidMask("dst-mac-addr").Field(kDestinationMask, "66778899AAB"),
         kAclMacBadLength, FieldId(kDestinationMask)},
        {"empty destination mask that is sent", ValidMask("dst-src-mac-addr").Field(kDestinationMask, ""),
         kAclMacBadLength, FieldId(kDestinationMask)},
        {"a mask not sent is not checked", ValidMask("src-mac-addr").Field(kDestinationMask, "xx"), "", FieldId()},
        {"destroy needs only the ID", EthernetMaskInput().Field(kProfileId, "2").Field(kRowStatus, "destroy"), "",
         FieldId()},
    };
    // SCOPED_TRACE puts the case name on any failure, because all the cases share one test body.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclDecision d = EthernetMaskSet(c.in);
        EXPECT_EQ(d.message, c.message);
        EXPECT_EQ(d.focus, c.focus);
    }
}

TEST(EthernetMaskDecision, AddCreatesAndDeleteDestroys)
{
    using namespace EthMask;
    // Add picks createAndGo itself: an empty Row Status box is no reason to refuse.
    AclDecision add = EthernetMaskAdd(ValidMask("dst-mac-addr").Field(kRowStatus, ""));
    // Add accepts an empty Row Status box and names createAndGo itself.
    EXPECT_EQ(add.message, "");
    EXPECT_EQ(add.rowStatus, "createAndGo");
    // Add leaves out the same fields a Set with dst-mac-addr would, which are the source mask and
    // Owner.
    EXPECT_EQ(add.leaveOut, (std::set<int>{kSourceMask, kOwner}));
    // Add still runs the field checks, so a missing ID is refused with the same text as on Set.
    EXPECT_EQ(EthernetMaskAdd(ValidMask("other").Field(kProfileId, "")).message, "Mask ID must be set.");

    // Delete needs only the profile ID. The other fields of the input stay unset.
    AclDecision del = EthernetMaskDelete(EthernetMaskInput().Field(kProfileId, "3"));
    EXPECT_EQ(del.message, "");
    EXPECT_EQ(del.rowStatus, "destroy");
    // Delete leaves out the same indexes as a Set with destroy, so only Row Status goes out under
    // the ID.
    EXPECT_EQ(del.leaveOut, (std::set<int>{1, 2, 3, 4, 5, 6, kOwner}));
    // A wholly empty input is refused on its first check, the ID.
    EXPECT_EQ(EthernetMaskDelete(EthernetMaskInput()).message, "Mask ID must be set.");
}

// ---- rules ------------------------------------------------------------------------

AclRuleInput RuleKeys()
{
    // Rule input that holds only the two keys. The third argument to Field says whether the
    // field's box is ticked; the two-argument form is what the ticked cases use.
    AclRuleInput in;
    in.Field(EthRule::kOwner, "", false);  // sizes the fields
    // Both keys are unticked, yet the no-mask-ID and no-access-ID cases are still refused. The
    // keys are therefore checked whether or not they are ticked.
    in.Field(EthRule::kProfileId, "1", false).Field(EthRule::kAccessId, "9", false);
    // There are 32 port flags, all clear, matching the 32 port boxes of the rule dialog. Add
    // accepts zero or one set flag.
    in.ports.assign(32, false);
    // These keys stand for the rows already listed, and the duplicate check compares against them.
    // Profile 3 with access 1 repeats a row. Profile 1 with access 2 does not, because each key
    // must match within the same pair.
    in.rowKeys = {{"1", "1"}, {"2", "2"}, {"3", "1"}};
    return in;
}

AclRuleInput AddableRule()
{
    // Only Row Status is added, ticked and set to createAndGo, because Add refuses any other Row
    // Status and also refuses an unticked one.
    AclRuleInput in = RuleKeys();
    in.Field(EthRule::kRowStatus, "createAndGo");
    return in;
}

// The checks run in a fixed order, and the first failure decides the message and the focus. In the
// case with an empty field before a bad MAC, the source MAC "G" would fail, but the ticked empty
// VLAN is reported first. Unticked fields are never checked, whatever they hold.
TEST(EthernetRuleDecision, FieldChecksInTheirOrder)
{
    using namespace EthRule;
    struct Case {
        const char* name;
        void (*change)(AclRuleInput&);
        const char* message;
        FieldId focus;
    };
    // The ranges shown here are priority 0 to 7 and replace DSCP 0 to 63. An ether type passes as
    // four hex digits without a prefix: "86DD" passes, while "86D" and "0x86" fail.
    const Case cases[] = {
        {"keys only", [](AclRuleInput&) {}, "", FieldId()},
        {"no mask ID", [](AclRuleInput& in) { in.Field(kProfileId, "", false); }, "Mask ID must be set.",
         FieldId(kProfileId)},
        {"no access ID", [](AclRuleInput& in) { in.Field(kAccessId, "", false); }, "Access ID must be set.",
         FieldId(kAccessId)},
        {"ticked empty VLAN", [](AclRuleInput& in) { in.Field(kVlan, ""); }, kAclEmptyCheckedField, FieldId(kVlan)},
        {"unticked empty VLAN", [](AclRuleInput& in) { in.Field(kVlan, "", false); }, "", FieldId()},
        {"ticked permit without selection", [](AclRuleInput& in) { in.Field(kPermit, ""); }, kAclEmptyCheckedField,
         FieldId(kPermit)},
        {"empty field before a bad MAC", [](AclRuleInput& in) { in.Field(kSourceMac, "G"), in.Field(kVlan, ""); },
         kAclEmptyCheckedField, FieldId(kVlan)},
        {"source MAC of 11 hex digits", [](AclRuleInput& in) { in.Field(kSourceMac, "00112233445"); }, kAclMacBadLength,
         FieldId(kSourceMac)},
        {"source MAC with a G", [](AclRuleInput& in) { in.Field(kSourceMac, "00112233445G"); }, kAclMacBadCharacter,
         FieldId(kSourceMac)},
        {"source MAC with a colon", [](AclRuleInput& in) { in.Field(kSourceMac, "001122:33445"); }, kAclMacBadCharacter,
         FieldId(kSourceMac)},
        {"bad source MAC not ticked", [](AclRuleInput& in) { in.Field(kSourceMac, "00:11", false); }, "", FieldId()},
        {"destination MAC with a G", [](AclRuleInput& in) { in.Field(kDestinationMac, "G01122334455"); },
         kAclMacBadCharacter, FieldId(kDestinationMac)},
        {"destination MAC of 13 digits", [](AclRuleInput& in) { in.Field(kDestinationMac, "0011223344556"); },
         kAclMacBadLength, FieldId(kDestinationMac)},
        {"ether type 0x86", [](AclRuleInput& in) { in.Field(kEtherType, "0x86"); }, kAclInvalidEtherType,
         FieldId(kEtherType)},
        {"ether type 86D", [](AclRuleInput& in) { in.Field(kEtherType, "86D"); }, kAclInvalidEtherType,
         FieldId(kEtherType)},
        {"ether type 86DD", [](AclRuleInput& in) { in.Field(kEtherType, "86DD"); }, "", FieldId()},
        {"priority a", [](AclRuleInput& in) { in.Field(kPriority, "a"); }, kAclPriorityRange, FieldId(kPriority)},
        {"priority 8", [](AclRuleInput& in) { in.Field(kPriority, "8"); }, kAclPriorityRange, FieldId(kPriority)},
        {"priority 7", [](AclRuleInput& in) { in.Field(kPriority, "7"); }, "", FieldId()},
        {"priority a not ticked", [](AclRuleInput& in) { in.Field(kPriority, "a", false); }, "", FieldId()},
        {"DSCP 63", [](AclRuleInput& in) { in.Field(kReplaceDscp, "63"); }, "", FieldId()},
        {"DSCP 64", [](AclRuleInput& in) { in.Field(kReplaceDscp, "64"); }, kAclReplaceDscpRange,
         FieldId(kReplaceDscp)},
    };
    // Each case starts from a fresh copy of the keys, so one case's change never carries into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclRuleInput in = RuleKeys();
        c.change(in);
        // This is the field checks alone. Edit, called just below, must reach the same message
        // with no port or duplicate rule added.
        AclDecision d = ValidateEthernetRule(in);
        EXPECT_EQ(d.message, c.message);
        EXPECT_EQ(d.focus, c.focus);
        // Add and Edit run the same checks.
        EXPECT_EQ(EthernetRuleEdit(in).message, c.message);
    }
}

// These are Add's own rules on top of the field checks: at most one port, Row Status ticked and
// createAndGo, and keys that match no listed row.
TEST(EthernetRuleDecision, AddRules)
{
    using namespace EthRule;
    struct Case {
        const char* name;
        void (*change)(AclRuleInput&);
        const char* message;
    };
    // The case that refuses two ports before the field checks also clears the profile ID. The port
    // rule therefore runs before the field checks. The last case shows the field checks running
    // before the duplicate check: the keys repeat row 3.1, but priority 9 is reported.
    const Case cases[] = {
        {"no port", [](AclRuleInput&) {}, ""},
        {"one port", [](AclRuleInput& in) { in.ports[25] = true; }, ""},
        {"two ports", [](AclRuleInput& in) { in.ports[0] = in.ports[1] = true; }, kAclOnePortOnly},
        {"two ports are refused before the field checks",
         [](AclRuleInput& in) { in.ports[0] = in.ports[31] = true, in.Field(kProfileId, "", false); }, kAclOnePortOnly},
        {"same keys as a listed row",
         [](AclRuleInput& in) { in.Field(kProfileId, "3", false).Field(kAccessId, "1", false); }, kEthRuleDuplicate},
        {"keys of two rows crossed",
         [](AclRuleInput& in) { in.Field(kProfileId, "1", false).Field(kAccessId, "2", false); }, ""},
        {"row status active", [](AclRuleInput& in) { in.Field(kRowStatus, "active"); }, kEthRuleRowStateForAdd},
        {"row status not ticked", [](AclRuleInput& in) { in.Field(kRowStatus, "createAndGo", false); },
         kEthRuleRowStateForAdd},
        {"field check before the duplicate",
         [](AclRuleInput& in) { in.Field(kProfileId, "3", false).Field(kAccessId, "1", false).Field(kPriority, "9"); },
         kAclPriorityRange},
    };
    // Each case starts from AddableRule, so only the case's change stands between the input and
    // acceptance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclRuleInput in = AddableRule();
        c.change(in);
        EXPECT_EQ(EthernetRuleAdd(in).message, c.message);
    }
}

TEST(EthernetRuleDecision, WhatEachOperationLeavesOut)
{
    using namespace EthRule;
    // Unticked fields, Owner, and Priority/Replace Priority by the priority rule.
    AclRuleInput add = AddableRule();
    // Only VLAN and Source MAC are ticked, along with Row Status from AddableRule. Everything else
    // should land in the leave-out set.
    add.Field(kVlan, "10").Field(kSourceMac, "001122334455");
    const std::set<int> untickedAdd = {
        kDestinationMac,    k8021p,       kEtherType, kEnablePriority, kPriority, kReplacePriority,
        kEnableReplaceDscp, kReplaceDscp, kPermit,    kOwner};
    // Add sends its own ticked Row Status among the fields. The decision's rowStatus therefore
    // stays empty, unlike Delete's "destroy".
    AclDecision d = EthernetRuleAdd(add);
    EXPECT_EQ(d.message, "");
    EXPECT_EQ(d.leaveOut, untickedAdd);  // the port list and Row Status go out
    EXPECT_EQ(d.rowStatus, "");

    // Priority ticked, Enable Priority ticked and enabled: both priorities go out.
    add.Field(kEnablePriority, "enabled").Field(kPriority, "5").Field(kReplacePriority, "enabled");
    // With Enable Priority ticked and "enabled", all three priority fields leave the set. Only the
    // other unticked fields and Owner remain.
    EXPECT_EQ(EthernetRuleAdd(add).leaveOut,
              (std::set<int>{kDestinationMac, k8021p, kEtherType, kEnableReplaceDscp, kReplaceDscp, kPermit, kOwner}));
    // Enable Priority ticked and disabled: Priority and Replace Priority stay home, ticked or not.
    add.Field(kEnablePriority, "disabled");
    // With "disabled", Enable Priority itself still goes out, but Priority and Replace Priority
    // are left out even though Priority is ticked.
    EXPECT_EQ(EthernetRuleAdd(add).leaveOut,
              (std::set<int>{kDestinationMac, k8021p, kEtherType, kPriority, kReplacePriority, kEnableReplaceDscp,
                             kReplaceDscp, kPermit, kOwner}));

    // Edit of a selected row whose Enable Priority is enabled: the row decides.
    AclRuleInput edit = RuleKeys();
    // Marking a row as selected makes this an Edit of that row. selectedRow holds kCount cells,
    // all empty except Enable Priority. Enable Priority's box is not ticked here, so that cell is
    // what decides.
    edit.rowSelected = true;
    edit.selectedRow.assign(kCount, "");
    edit.selectedRow[kEnablePriority] = "enabled";
    edit.Field(kPriority, "3");
    edit.Field(kRowStatus, "active", false);
    // This is the baseline for Edit: every field from kVlan to kPermit, plus Port, Row Status and
    // Owner. Edit never sends the port list. Only Priority is ticked, so it is the one taken back
    // out of the set.
    std::set<int> editOut = Plus(Span(kVlan, kPermit), {kPort, kRowStatus, kOwner});
    editOut.erase(kPriority);  // Replace Priority stays out: its box is not ticked
    EXPECT_EQ(EthernetRuleEdit(edit).leaveOut, editOut);
    edit.selectedRow[kEnablePriority] = "disabled";
    // With the row disabled, Priority rejoins the leave-out set even though it is ticked.
    // kReplacePriority was already in the set and collapses into one entry.
    EXPECT_EQ(EthernetRuleEdit(edit).leaveOut, Plus(editOut, {kPriority, kReplacePriority}));

    // Edit with Row Status destroy ticked: only Row Status.
    edit.Field(kRowStatus, "destroy").Field(kVlan, "7");
    // The VLAN was just ticked with "7", but destroy still leaves out every index from kVlan to
    // kPort as well as Owner.
    EXPECT_EQ(EthernetRuleEdit(edit).leaveOut, Plus(Span(kVlan, kPort), {kOwner}));
    // ... not ticked: an ordinary edit that leaves Row Status out.
    edit.Field(kRowStatus, "destroy", false);
    // Destroy unticked is an ordinary edit. Row Status stays out and the ticked VLAN goes, as the
    // next check shows.
    EXPECT_EQ(EthernetRuleEdit(edit).leaveOut.count(kRowStatus), 1u);
    EXPECT_EQ(EthernetRuleEdit(edit).leaveOut.count(kVlan), 0u);

    // Delete takes no input at all. Its leave-out set equals that of an Edit with destroy ticked,
    // and it names destroy itself.
    AclDecision del = EthernetRuleDelete();
    EXPECT_EQ(del.leaveOut, Plus(Span(kVlan, kPort), {kOwner}));
    EXPECT_EQ(del.rowStatus, "destroy");
}

// ---- the windows against the simulator -----------------------------------------------

const std::string kMask = "1.3.6.1.4.1.32473.12.9.1.1.1.";
// OID prefixes of the two tables. A committed varbind appends the column number and then the row's
// keys. For example, kMask + "2.9" is column 2 of profile 9, and kRule + "3.5.7" is column 3 of
// profile 5 with access 7.
const std::string kRule = "1.3.6.1.4.1.32473.12.9.2.1.1.";

// The suite passes its own type to the template, so it gets its own static simulator and SET log,
// separate from any other suite built on SimulatorSuite.
class EthernetAclDialogTest : public acltest::SimulatorSuite<EthernetAclDialogTest> {};

using acltest::Pick;
using acltest::RowOf;

// Fills every control of the mask dialog. Both masks always hold text, so only the mask state
// decides which of them go out. The local pick does not assert the way acltest::Pick does: a label
// that is not found leaves the combo at index -1.
void FillMask(TEthernetMaskInformationForm& d, const char* id, const char* state, const char* rowStatus)
{
    d.IDEdit->setText(QString::fromLatin1(id));
    auto pick = [](VnComboBox* c, const char* label) { c->setCurrentIndex(c->findText(QString::fromLatin1(label))); };
    pick(d.UseVLanComBo, "enabled");
    pick(d.MacMaskStateComBo, state);
    pick(d.Use8021pComBo, "disabled");
    pick(d.UseEthTypeCombo, "enabled");
    pick(d.RowStatusComBo, rowStatus);
    d.MacAddMaskSourceEdit->setText("001122334455");
    d.MacMaskDstEdit->setText("66778899AABB");
}

TEST_F(EthernetAclDialogTest, ProfileSetSendsTheMasksItsStateKeeps)
{
    // Building the dialog runs its Get. The rows and the "Ok!" status checked below come from that
    // first read of the simulator.
    TEthernetMaskInformationForm d(&mainWindow, "127.0.0.1");
    EXPECT_EQ(d.windowTitle(), "Ethernet Mask Information: 127.0.0.1");
    EXPECT_GE(d.ListView1->RowCount(), 3);
    EXPECT_TRUE(d.StatusText().startsWith("Get: (VnSNMP++) Ok!")) << d.StatusText().toStdString();

    const std::string common = kMask + "2.1|2|1";
    struct Case {
        const char* state;
        const char* stateValue;
        bool source;
        bool destination;
    };
    // stateValue is the INTEGER that the chosen mask state goes out as, in column 3.
    const Case cases[] = {{"other", "1", false, false},
                          {"dst-mac-addr", "2", false, true},
                          {"src-mac-addr", "3", true, false},
                          {"dst-src-mac-addr", "4", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // One dialog serves all four cases, so the log is emptied before each Set.
        s_sim->ClearSets();
        FillMask(d, "1", c.state, "active");
        d.SetBtnClick();
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), 1u) << d.StatusText().toStdString();
        // The varbinds go out in column order: ID, mask state, whichever masks the state sends,
        // then columns 6 to 8. Column 8 is Row Status, and 1 is the RowStatus value for active.
        std::vector<std::string> expected{kMask + "2.1|2|1", kMask + "3.1|2|" + c.stateValue};
        // Octet strings are compared after HexVarbind, so a mask reads as 12 upper-case hex
        // digits, however the dialog encoded it.
        if (c.source) expected.push_back(kMask + "4.1|4x|001122334455");
        if (c.destination) expected.push_back(kMask + "5.1|4x|66778899AABB");
        expected.insert(expected.end(), {kMask + "6.1|2|2", kMask + "7.1|2|1", kMask + "8.1|2|1"});
        EXPECT_EQ(sets[0], expected);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    // Masks written with separators go out as their six octets.
    s_sim->ClearSets();
    FillMask(d, "1", "dst-src-mac-addr", "active");
    // A colon-separated source and a dot-grouped lower-case destination must produce the same
    // octets as the bare hex used above.
    d.MacAddMaskSourceEdit->setText("00:11:22:33:44:55");
    d.MacMaskDstEdit->setText("6677.8899.aabb");
    d.SetBtnClick();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kMask + "2.1|2|1", kMask + "3.1|2|4", kMask + "4.1|4x|001122334455",
                                                   kMask + "5.1|4x|66778899AABB", kMask + "6.1|2|2", kMask + "7.1|2|1",
                                                   kMask + "8.1|2|1"}));
}

TEST_F(EthernetAclDialogTest, ProfileAddDestroyAndRefusals)
{
    TEthernetMaskInformationForm d(&mainWindow, "127.0.0.1");
    const int rows = d.ListView1->RowCount();
    // Add: createAndGo picked by the dialog.
    FillMask(d, "9", "src-mac-addr", "active");
    // Add sends Row Status 4, which is createAndGo, even though the combo says "active". The
    // destination mask is absent because src-mac-addr does not send it.
    d.BT_SetClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kMask + "2.9|2|1", kMask + "3.9|2|3", kMask + "4.9|4x|001122334455",
                                                   kMask + "6.9|2|2", kMask + "7.9|2|1", kMask + "8.9|2|4"}));
    // A committed Add shows up as one more row in the list.
    EXPECT_EQ(d.ListView1->RowCount(), rows + 1);

    // Set with destroy: only Row Status.
    s_sim->ClearSets();
    FillMask(d, "9", "other", "destroy");
    d.SetBtnClick();
    ASSERT_EQ(Sets().size(), 1u);
    // A Set with destroy sends only column 8 with 6, the RowStatus value for destroy, and the row
    // then leaves the list.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kMask + "8.9|2|6"}));
    EXPECT_EQ(d.ListView1->RowCount(), rows);

    // Nothing goes out for fields that would be sent wrong.
    s_sim->ClearSets();
    struct Case {
        const char* name;
        void (*change)(TEthernetMaskInformationForm&);
        const char* message;
    };
    const Case cases[] = {
        {"empty ID", [](TEthernetMaskInformationForm& f) { f.IDEdit->clear(); }, "Mask ID must be set."},
        {"no Use VLAN", [](TEthernetMaskInformationForm& f) { f.UseVLanComBo->setCurrentIndex(-1); },
         "Use VLAN must be set."},
        {"mask of five separated octets",
         [](TEthernetMaskInformationForm& f) { f.MacAddMaskSourceEdit->setText("00:11:22:33:44"); },
         kAclMacBadCharacter},
    };
    // Each case presses both Set and Add. Both must show the same single box text, and neither may
    // commit a SET.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box log is cleared per case so that each comparison sees only that case's two texts.
        boxes.Clear();
        FillMask(d, "2", "dst-src-mac-addr", "active");
        c.change(d);
        d.SetBtnClick();
        d.BT_SetClick();
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{c.message, c.message}));
        EXPECT_TRUE(Sets().empty());
    }
    boxes.Clear();
    d.IDEdit->clear();
    // Delete checks only the ID, so an empty ID gives one box and no SET.
    d.BT_DeleteClick();
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{"Mask ID must be set."}));
    EXPECT_TRUE(Sets().empty());
}

TEST_F(EthernetAclDialogTest, ProfileReportsARefusedSetInTheStatusBar)
{
    TEthernetMaskInformationForm d(&mainWindow, "127.0.0.1");
    ASSERT_TRUE(d.StatusText().contains("Ok!"));
    // Profile 200 does not exist: the device refuses to change it.
    FillMask(d, "200", "other", "active");
    d.SetBtnClick();
    // The log holds only SETs the simulator committed, so the refused one leaves it empty. The
    // refusal shows only in the status line.
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(d.StatusText().startsWith("Set: ")) << d.StatusText().toStdString();
    EXPECT_FALSE(d.StatusText().contains("Ok!")) << d.StatusText().toStdString();
    // The marks came back: a good Set afterwards sends its full set.
    FillMask(d, "1", "dst-src-mac-addr", "active");
    d.SetBtnClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // Seven varbinds means ID, state, both masks and columns 6 to 8. A refused Set that had left
    // some varbinds out of the request would give fewer here.
    EXPECT_EQ(Sets()[0].size(), 7u);
    EXPECT_TRUE(d.StatusText().contains("Ok!"));
}

TEST_F(EthernetAclDialogTest, ProfileReportsATypedTextOutOfRangeInTheStatusBar)
{
    TEthernetMaskInformationForm d(&mainWindow, "127.0.0.1");
    ASSERT_TRUE(d.StatusText().contains("Ok!"));
    // 300 is beyond the profile ID's range: nothing goes out, and the reason
    // is the Set status line of this dialog, not a box.
    FillMask(d, "300", "dst-src-mac-addr", "active");
    d.SetBtnClick();
    // A value outside the range is stopped before anything is sent. There is no box and no SET,
    // and the typed text stays in the edit.
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(d.StatusText().startsWith("Set: ")) << d.StatusText().toStdString();
    EXPECT_FALSE(d.StatusText().contains("Ok!")) << d.StatusText().toStdString();
    EXPECT_EQ(d.IDEdit->text(), "300");
    // The marks came back: the mended ID sends the full set.
    d.IDEdit->setText("1");
    d.SetBtnClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // After the refused attempt, all seven varbinds go again once the ID is mended.
    EXPECT_EQ(Sets()[0].size(), 7u);
}

TEST_F(EthernetAclDialogTest, RuleDialogOpensWithItsRowsAndPorts)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    // The rule dialog must finish its opening reads before its controls and list mean anything.
    ASSERT_TRUE(d.Ready());
    EXPECT_EQ(d.windowTitle(), "Ethernet Rule Information: 127.0.0.1");
    EXPECT_GE(d.ListView1->RowCount(), 3);  // the simulator's rules and what other cases added
    // The count label shows the number of rows in the list as a plain number.
    EXPECT_EQ(d.StaticText1->text(), QString::number(d.ListView1->RowCount()));
    ASSERT_EQ(d.PortSelector->Ports().size(), 32u);
    int visible = 0;
    for (VnCheckBox* box : d.PortSelector->Ports()) visible += box->isVisibleTo(d.PortSelector) ? 1 : 0;
    // All 32 port boxes exist, but only 26 are shown on the single unit tab.
    EXPECT_EQ(visible, 26);
    EXPECT_EQ(d.PortSelector->UnitPageControl()->tabText(0), "Unit1 VRQ-6402");
    EXPECT_TRUE(d.AddButton->isEnabled());
    // With no row selected, only Add is enabled. Edit and Delete need a selected row.
    EXPECT_FALSE(d.EditButton->isEnabled());
    EXPECT_FALSE(d.DeleteButton->isEnabled());
    EXPECT_EQ(d.ST_Ower->text(), "acl");
    EXPECT_FALSE(d.PriorityEdit->isEnabled());  // Enable Priority shows nothing yet

    // A row click: keys in the key boxes, row buttons, priority by the row.
    const int row = RowOf(d.ListView1, "2", "2");  // Enable Priority enabled
    ASSERT_GE(row, 0);
    // Selecting a row copies its keys into the key boxes and locks the mask ID. It enables Edit in
    // place of Add and disables the port selector, so a row's port cannot be changed by Edit. The
    // priority edit follows the row's Enable Priority.
    d.ListView1->SelectRow(row);
    EXPECT_EQ(d.MaskIDEdit->text(), "2");
    EXPECT_EQ(d.AccessEdit->text(), "2");
    EXPECT_FALSE(d.MaskIDEdit->isEnabled());
    EXPECT_TRUE(d.EditButton->isEnabled());
    EXPECT_FALSE(d.AddButton->isEnabled());
    EXPECT_TRUE(d.PriorityEdit->isEnabled());
    EXPECT_FALSE(d.PortSelector->isEnabled());
    // Clearing the selection returns the dialog to its Add state, with empty keys and the port
    // selector enabled.
    d.ListView1->ClearSelection();
    EXPECT_TRUE(d.AddButton->isEnabled());
    EXPECT_TRUE(d.MaskIDEdit->text().isEmpty());
    EXPECT_TRUE(d.PortSelector->isEnabled());
}

TEST_F(EthernetAclDialogTest, RuleAddSendsTheTickedFieldsAndPortInOneSet)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    const int rows = d.ListView1->RowCount();
    d.MaskIDEdit->setText("5");
    d.AccessEdit->setText("7");
    // The VLAN text goes out as an octet string, and the SET log shows its bytes in hex.
    d.VlanRuleEdit->setText("default");
    d.cbxVlan->setChecked(true);
    d.SourceMACEdit->setText("00112233445A");
    d.cbxSource->setChecked(true);
    d.EthTypeEdit->setText("86DD");
    d.cbxEtherType->setChecked(true);
    d.PriorityEdit->setText("6");
    d.cbxPriority->setChecked(true);  // no Enable Priority meant: not sent
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
    // Port index 2 sets the third bit from the top of the first octet. With 32 ports the port list
    // is four octets, so it goes out as 20000000.
    d.PortSelector->Ports()[2]->setChecked(true);
    d.AddButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u) << d.StatusText().toStdString();
    // Only ticked fields go out: VLAN in column 3, source MAC in 4, ether type in 7, the port list
    // in 14, and Row Status createAndGo, value 4, in column 15. The ticked Priority is absent.
    EXPECT_EQ(sets[0],
              (std::vector<std::string>{kRule + "3.5.7|4x|64656661756C74", kRule + "4.5.7|4x|00112233445A",
                                        kRule + "7.5.7|4x|86DD", kRule + "14.5.7|4x|20000000", kRule + "15.5.7|2|4"}));
    // After a committed Add, the list and its count grow by one, and the used fields and ticks are
    // cleared.
    EXPECT_EQ(d.ListView1->RowCount(), rows + 1);
    EXPECT_EQ(d.StaticText1->text(), QString::number(rows + 1));
    EXPECT_TRUE(d.VlanRuleEdit->text().isEmpty());
    EXPECT_FALSE(d.cbxVlan->isChecked());
    EXPECT_FALSE(d.PortSelector->Ports()[2]->isChecked());
}

TEST_F(EthernetAclDialogTest, RuleAddRefusalsSendNothing)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    const int rows = d.ListView1->RowCount();
    struct Case {
        const char* name;
        void (*change)(TEthernetInformationRuleForm&);
        const char* message;
    };
    // The base of each case already ticks port 4. The two-ports case adds port 0. The listed-row
    // case changes the mask ID to 3, which, with the base access ID 1, matches the listed row 3.1.
    const Case cases[] = {
        {"two ports", [](TEthernetInformationRuleForm& f) { f.PortSelector->Ports()[0]->setChecked(true); },
         kAclOnePortOnly},
        {"row status active", [](TEthernetInformationRuleForm& f) { Pick(f.RowComboBox, "active"); },
         kEthRuleRowStateForAdd},
        {"row status unticked", [](TEthernetInformationRuleForm& f) { f.cbxRow->setChecked(false); },
         kEthRuleRowStateForAdd},
        {"keys of a listed row", [](TEthernetInformationRuleForm& f) { f.MaskIDEdit->setText("3"); },
         kEthRuleDuplicate},
        {"bad MAC",
         [](TEthernetInformationRuleForm& f) {
             // The comma operator runs both calls in order inside one expression statement.
             f.SourceMACEdit->setText("0011:2233445"), f.cbxSource->setChecked(true);
         },
         kAclMacBadCharacter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        // The key boxes, Row Status and ports are reset before each case, so only the case's own
        // change makes the Add fail.
        d.MaskIDEdit->setText("6");
        d.AccessEdit->setText("1");
        Pick(d.RowComboBox, "createAndGo");
        d.cbxRow->setChecked(true);
        d.PortSelector->ClearPorts();
        d.PortSelector->Ports()[4]->setChecked(true);
        c.change(d);
        d.AddButtonClick();
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{c.message}));
        EXPECT_TRUE(Sets().empty());
        EXPECT_EQ(d.ListView1->RowCount(), rows);
    }
}

// A MAC address written with separators is taken whole (the box holds 17
// characters, not 12) and goes out as its six octets; a separated text that
// is no six octets keeps the dialog's own message and sends nothing.
TEST_F(EthernetAclDialogTest, RuleTakesMacAddressesWrittenWithSeparators)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    struct Case {
        const char* access;
        const char* typed;
        const char* message;  // nullptr: sent
    };
    // Each accepted case uses its own access ID so that its Add does not hit the duplicate check
    // on a row an earlier case created. Both refused cases can share 11 because nothing is added
    // for them.
    const Case cases[] = {
        {"8", "02:64:02:0F:5D:09", nullptr},
        {"9", "0264.020F.5D09", nullptr},
        {"10", "02-64-02-0f-5d-09", nullptr},
        {"11", "02:64:02:0F:5D", kAclMacBadCharacter},
        {"11", "02:64:02:0F:5D:0G", kAclMacBadCharacter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        s_sim->ClearSets();
        boxes.Clear();
        d.MaskIDEdit->setText("5");
        d.AccessEdit->setText(c.access);
        d.SourceMACEdit->setText(c.typed);
        EXPECT_EQ(d.SourceMACEdit->text(), c.typed);  // not cut at 12 characters
        d.cbxSource->setChecked(true);
        Pick(d.RowComboBox, "createAndGo");
        d.cbxRow->setChecked(true);
        d.AddButtonClick();
        // A refused case expects its one box text and no SET, and then moves to the next case.
        if (c.message) {
            EXPECT_EQ(boxes.Texts(), (std::vector<QString>{c.message}));
            EXPECT_TRUE(Sets().empty());
            continue;
        }
        EXPECT_TRUE(boxes.Texts().empty());
        const std::string at = std::string(".5.") + c.access;
        // No port is ticked, yet Add still sends the port list as four zero octets, together with
        // Row Status 4.
        EXPECT_EQ(Sets(), (std::vector<std::vector<std::string>>{{kRule + "4" + at + "|4x|0264020F5D09",
                                                                  kRule + "14" + at + "|4x|00000000",
                                                                  kRule + "15" + at + "|2|4"}}))
            << d.StatusText().toStdString();
    }
}

// A key typed beyond its type passes the dialog's checks but is no INTEGER:
// the box names it, nothing is sent, and the fields stay as typed.
TEST_F(EthernetAclDialogTest, RuleAddRefusesAKeyBeyondItsTypeAndKeepsTheFields)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    const int rows = d.ListView1->RowCount();
    d.MaskIDEdit->setText("5");
    // 99999999999 does not fit a 32-bit INTEGER, though it passes the dialog's own key checks.
    d.AccessEdit->setText("99999999999");
    d.SourceMACEdit->setText("02:64:02:0F:5D:09");
    d.cbxSource->setChecked(true);
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
    // Records each var's flags before the click. The refused Add must leave every flag as it found
    // it, which the loop at the end checks.
    VnSNMPVarList& list = vrqtest::RequestOf(*d.Binding()).varList;
    std::vector<int32_t> flags;
    for (int i = 0; i < list.Count(); ++i) flags.push_back(list.Entry(i).flags);
    d.AddButtonClick();
    // The bounds in the text are those of a signed 32-bit integer.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{"Access ID: Please enter a number between -2147483648 and 2147483647!"}));
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(d.ListView1->RowCount(), rows);
    EXPECT_EQ(d.AccessEdit->text(), "99999999999");
    EXPECT_EQ(d.SourceMACEdit->text(), "02:64:02:0F:5D:09");
    EXPECT_TRUE(d.cbxSource->isChecked());
    // A flag changed by the refused Add would shape the next request, so each one is compared
    // index by index.
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Entry(i).flags, flags[static_cast<size_t>(i)]) << i;
}

TEST_F(EthernetAclDialogTest, RuleEditDestroySendsOnlyRowStatus)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    // Creates row 4.4 through Add first, so the Edit below has a row of its own to destroy.
    d.MaskIDEdit->setText("4");
    d.AccessEdit->setText("4");
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
    d.AddButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // The SET from the Add is cleared so that only the Edit's SET is counted.
    s_sim->ClearSets();

    const int row = RowOf(d.ListView1, "4", "4");
    ASSERT_GE(row, 0);
    d.ListView1->SelectRow(row);
    // A ticked field is not sent with destroy: Row Status goes alone.
    d.VlanRuleEdit->setText("x");
    d.cbxVlan->setChecked(true);
    d.cbxRow->setChecked(true);
    Pick(d.RowComboBox, "destroy");
    // The VLAN is ticked, but with destroy picked only column 15, Row Status, goes out.
    d.EditButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kRule + "15.4.4|2|6"}));
    // The destroyed row leaves the list.
    EXPECT_EQ(RowOf(d.ListView1, "4", "4"), -1);
}

TEST_F(EthernetAclDialogTest, RuleMarksAreBackAfterARefusedSetAndAddAfterEditSendsThePort)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    // Edit of row 1.1 with Row Status createAndGo ticked: the row exists, refused.
    int row = RowOf(d.ListView1, "1", "1");
    ASSERT_GE(row, 0);
    // Row 1.1 already exists, so the device refuses an Edit that asks for createAndGo. Nothing is
    // committed and the status line reports the Set without "Ok!".
    d.ListView1->SelectRow(row);
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
    d.EditButtonClick();
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(d.StatusText().startsWith("Set: ")) << d.StatusText().toStdString();
    EXPECT_FALSE(d.StatusText().contains("Ok!"));
    EXPECT_TRUE(d.AddButton->isEnabled());  // back in the no-row state
    EXPECT_TRUE(d.MaskIDEdit->text().isEmpty());

    // The next Edit sends its own ticks, none left out by the failed one.
    row = RowOf(d.ListView1, "1", "1");
    // The row is found again by its keys, because the failed Edit cleared the selection.
    d.ListView1->SelectRow(row);
    d.VlanRuleEdit->setText("vlan7");
    d.cbxVlan->setChecked(true);
    d.IEEE8021pEdit->setText("3");
    d.cbxIEEE802dot1P->setChecked(true);
    Pick(d.PermitComboBox, "permit");
    d.cbxPermit->setChecked(true);
    d.EditButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // VLAN goes in column 3, 802.1p in column 6 and permit in column 13. Edit sends neither the
    // port list nor the unticked Row Status.
    EXPECT_EQ(Sets()[0],
              (std::vector<std::string>{kRule + "3.1.1|4x|766C616E37", kRule + "6.1.1|2|3", kRule + "13.1.1|2|2"}));
    EXPECT_TRUE(d.StatusText().contains("Ok!"));

    // After that Edit the port selector takes ticks again and Add sends them.
    s_sim->ClearSets();
    EXPECT_TRUE(d.PortSelector->isEnabled());
    d.MaskIDEdit->setText("6");
    d.AccessEdit->setText("8");
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
    // Port index 4 sets the fifth bit from the top of the first octet, which gives 08000000.
    d.PortSelector->Ports()[4]->setChecked(true);
    d.AddButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // Only the port list and Row Status go out, because no other field is ticked for this Add.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kRule + "14.6.8|4x|08000000", kRule + "15.6.8|2|4"}));
}

TEST_F(EthernetAclDialogTest, RuleDeleteDestroysTheSelectedRow)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    d.MaskIDEdit->setText("5");
    d.AccessEdit->setText("5");
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
    d.AddButtonClick();
    s_sim->ClearSets();
    // Without a selected row, Delete sends nothing.
    d.DeleteButtonClick();  // no row selected: nothing
    EXPECT_TRUE(Sets().empty());
    // Row 5.5 was just created by Add, so Delete destroys a row that no other case relies on.
    d.ListView1->SelectRow(RowOf(d.ListView1, "5", "5"));
    d.DeleteButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // Delete sends only Row Status destroy, value 6, under the selected row's keys.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kRule + "15.5.5|2|6"}));
    EXPECT_EQ(RowOf(d.ListView1, "5", "5"), -1);
}

}  // namespace

namespace {

TEST_F(EthernetAclDialogTest, RuleEditTakesEnablePriorityFromTheSelectedRow)
{
    // Enable Priority not ticked: the selected row's own value decides
    // whether a ticked Priority goes out (row 2.2 enabled, row 3.1 disabled).
    struct Case {
        const char* profile;
        const char* access;
        bool prioritySent;
    };
    // Rows 2.2 and 3.1 come from the simulator. The assertion in the loop confirms their Enable
    // Priority values before the outcome is checked.
    const Case cases[] = {{"2", "2", true}, {"3", "1", false}};
    // One dialog serves both cases, and each case empties the SET log first.
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + "." + c.access);
        s_sim->ClearSets();
        const int row = RowOf(d.ListView1, c.profile, c.access);
        ASSERT_GE(row, 0);
        d.ListView1->SelectRow(row);
        // The list's column index is the rule's var index, so kEnablePriority reads that column of
        // the row.
        ASSERT_EQ(d.ListView1->Cell(row, EthRule::kEnablePriority), c.prioritySent ? "enabled" : "disabled");
        // The priority edit is enabled only when the selected row has Enable Priority set to
        // enabled.
        EXPECT_EQ(d.PriorityEdit->isEnabled(), c.prioritySent);
        d.PriorityEdit->setText("3");
        d.cbxPriority->setChecked(true);
        d.VlanRuleEdit->setText("v");
        d.cbxVlan->setChecked(true);
        d.EditButtonClick();
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), 1u) << d.StatusText().toStdString();
        const std::string suffix = std::string(".") + c.profile + "." + c.access;
        // The ticked VLAN "v" always goes out in column 3. The ticked Priority goes out in column
        // 9 only when the row's Enable Priority is enabled.
        std::vector<std::string> expected{kRule + "3" + suffix + "|4x|76"};
        if (c.prioritySent) expected.push_back(kRule + "9" + suffix + "|2|3");
        EXPECT_EQ(sets[0], expected);
    }
}

}  // namespace
