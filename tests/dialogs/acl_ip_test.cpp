// The IP ACL dialogs: profile and rule decisions as tables (these fields and
// ticks, this button -> this message or these variables left out), then the
// windows offscreen against the simulator, checked on the SETs it committed.

#include "IpAclCheck.h"
#include "TIPMaskInformationForm.h"
#include "TIPRuleForm.h"
#include "TPortUitForm.h"
#include "acl_dialog_test_util.h"
#include "VnControls.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Builds the set of every integer from first to last inclusive, so Span(3, 5) gives {3, 4, 5}, and
// a first above last gives an empty set; the tables use it for runs of consecutive field indices.
std::set<int> Span(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

// Takes s by value, so the caller's set is left as it was, and returns it with the extra indices
// added; an index already in s is stored only once.
std::set<int> Plus(std::set<int> s, std::initializer_list<int> more)
{
    s.insert(more);
    return s;
}

// ---- profiles -----------------------------------------------------------------

IpMaskInput Profile(const char* protocol)
{
    using namespace IpMask;
    // Every field gets a value that passes the checks, so each table case changes only the one or
    // two fields it is about; Field returns the input, which is what lets the calls chain.
    IpMaskInput in;
    in.Field(kProfileId, "4")
        .Field(kUseVlan, "enabled")
        .Field(kMaskState, "dst-src-ip-addr")
        .Field(kSourceMask, "255.255.0.0")
        .Field(kDestinationMask, "255.255.255.0")
        .Field(kUseDscp, "disabled")
        .Field(kProtocolType, protocol)
        .Field(kIcmpOption, "type")
        .Field(kIgmpOption, "enable")
        .Field(kTcpOption, "other")
        .Field(kUdpOption, "other")
        .Field(kSourcePortMask, "FF00")
        .Field(kDestinationPortMask, "00FF")
        .Field(kTcpFlagBit, "disable")
        .Field(kTcpFlagBitMask, "12")
        .Field(kProtoIdOption, "disable")
        .Field(kProtoId, "6")
        .Field(kProtoIdMask, "0000FFFF")
        .Field(kRowStatus, "active")
        .Field(kOwner, "acl");
    // These IDs stand for the profiles already listed; Add refuses an ID found here, as the check
    // with ID "2" further down shows.
    in.listedIds = {"1", "2", "3"};
    return in;
}

// Each case gives the set of field indices an accepted Set leaves out of its SET. kOwner is in
// every one, and a protocol keeps only its own option columns: "none" drops the whole run from
// kIcmpOption to kProtoIdMask.
TEST(IpMaskDecision, SendMarksByStateProtocolAndOptions)
{
    using namespace IpMask;
    // leaveOut lists the indices that are not sent; it is not the list of fields that are sent.
    struct Case {
        const char* name;
        IpMaskInput in;
        std::set<int> leaveOut;
    };
    const Case cases[] = {
        {"src-ip-addr keeps the source mask only", Profile("none").Field(kMaskState, "src-ip-addr"),
         Plus(Span(kIcmpOption, kProtoIdMask), {kDestinationMask, kOwner})},
        {"dst-ip-addr keeps the destination mask only", Profile("none").Field(kMaskState, "dst-ip-addr"),
         Plus(Span(kIcmpOption, kProtoIdMask), {kSourceMask, kOwner})},
        {"other keeps neither", Profile("none").Field(kMaskState, "other"),
         Plus(Span(kIcmpOption, kProtoIdMask), {kSourceMask, kDestinationMask, kOwner})},
        {"tcp with dst-addr and udp other: the destination port mask",
         Profile("tcp").Field(kTcpOption, "dst-addr"),
         {kIcmpOption, kIgmpOption, kUdpOption, kSourcePortMask, kTcpFlagBitMask, kProtoIdOption, kProtoId,
          kProtoIdMask, kOwner}},
        {"tcp with the flag bit enabled sends its mask",
         Profile("tcp").Field(kTcpOption, "dst-src-addr").Field(kTcpFlagBit, "enable"),
         {kIcmpOption, kIgmpOption, kUdpOption, kProtoIdOption, kProtoId, kProtoIdMask, kOwner}},
        {"tcp with the flag bit enabled and no mask typed",
         Profile("tcp").Field(kTcpOption, "src-addr").Field(kTcpFlagBit, "enable").Field(kTcpFlagBitMask, ""),
         {kIcmpOption, kIgmpOption, kUdpOption, kDestinationPortMask, kTcpFlagBitMask, kProtoIdOption, kProtoId,
          kProtoIdMask, kOwner}},
        {"tcp with its option other",
         Profile("tcp").Field(kUdpOption, "dst-addr"),
         {kIcmpOption, kIgmpOption, kTcpOption, kUdpOption, kSourcePortMask, kTcpFlagBitMask, kProtoIdOption, kProtoId,
          kProtoIdMask, kOwner}},
        {"udp: no ICMP, IGMP, TCP, flag or protocol ID columns", Profile("udp").Field(kUdpOption, "src-addr"),
         Plus(Span(kTcpFlagBit, kProtoIdMask), {kIcmpOption, kIgmpOption, kTcpOption, kDestinationPortMask, kOwner})},
        {"icmp", Profile("icmp"), Plus(Span(kIgmpOption, kProtoIdMask), {kOwner})},
        {"igmp", Profile("igmp"), Plus(Span(kTcpOption, kProtoIdMask), {kIcmpOption, kOwner})},
        {"protocolId with its option enabled sends option, ID and mask",
         Profile("protocolId").Field(kProtoIdOption, "enable"), Plus(Span(kIcmpOption, kTcpFlagBitMask), {kOwner})},
        {"protocolId with its option disabled: no mask", Profile("protocolId"),
         Plus(Span(kIcmpOption, kTcpFlagBitMask), {kProtoIdMask, kOwner})},
        {"protocolId with an empty ID", Profile("protocolId").Field(kProtoIdOption, "enable").Field(kProtoId, ""),
         Plus(Span(kIcmpOption, kTcpFlagBitMask), {kProtoId, kOwner})},
        {"combo boxes without a selection are not sent",
         Profile("none").Field(kUseVlan, "").Field(kUseDscp, "").Field(kRowStatus, ""),
         Plus(Span(kIcmpOption, kProtoIdMask), {kUseVlan, kUseDscp, kRowStatus, kOwner})},
        {"no protocol type", Profile(""), Plus(Span(kProtocolType, kProtoIdMask), {kOwner})},
        {"empty address masks", Profile("none").Field(kSourceMask, "").Field(kDestinationMask, ""),
         Plus(Span(kIcmpOption, kProtoIdMask), {kSourceMask, kDestinationMask, kOwner})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark function and a successful Set must agree on the fields left out, and Set must
        // also return an empty message.
        EXPECT_EQ(IpMaskSendMarks(c.in), c.leaveOut);
        const AclDecision set = IpMaskSet(c.in);
        EXPECT_EQ(set.message, "");
        EXPECT_EQ(set.leaveOut, c.leaveOut);
    }
}

// Each case names the message and the field that gets focus. An input that passes has an empty
// message and a default FieldId.
TEST(IpMaskDecision, ChecksOfSetAndAdd)
{
    using namespace IpMask;
    struct Case {
        const char* name;
        IpMaskInput in;
        const char* message;
        FieldId focus;
    };
    // A field is checked only when it would be sent. The source mask "x" passes under dst-ip-addr,
    // and a 7-digit protocol ID mask passes while its option is disabled. The bounds are shown by
    // pairs: protocol ID 255 passes and 256 fails, flag mask 63 passes and 64 fails.
    const Case cases[] = {
        {"no ID", Profile("none").Field(kProfileId, ""), kIpMaskIdNotSet, FieldId(kProfileId)},
        {"bad source mask", Profile("none").Field(kSourceMask, "255.255.0"), kIpMaskInvalidIp, FieldId(kSourceMask)},
        {"16-character destination mask", Profile("none").Field(kDestinationMask, "255.255.255.255"), "", FieldId()},
        {"16-character destination mask", Profile("none").Field(kDestinationMask, "255.255.255.2550"), kIpMaskInvalidIp,
         FieldId(kDestinationMask)},
        {"bad mask not sent is not checked", Profile("none").Field(kMaskState, "dst-ip-addr").Field(kSourceMask, "x"),
         "", FieldId()},
        {"protocol ID mask of 7 digits",
         Profile("protocolId").Field(kProtoIdOption, "enable").Field(kProtoIdMask, "0000FFF"), kIpMaskInvalidMask,
         FieldId(kProtoIdMask)},
        {"protocol ID mask not used", Profile("protocolId").Field(kProtoIdMask, "0000FFF"), "", FieldId()},
        {"protocol ID 256", Profile("protocolId").Field(kProtoId, "256"), kIpMaskInvalidValue, FieldId(kProtoId)},
        {"protocol ID x", Profile("protocolId").Field(kProtoId, "x"), kIpMaskInvalidValue, FieldId(kProtoId)},
        {"protocol ID 255", Profile("protocolId").Field(kProtoId, "255"), "", FieldId()},
        {"destination port mask of 3 digits",
         Profile("udp").Field(kUdpOption, "dst-addr").Field(kDestinationPortMask, "0FF"), kIpMaskInvalidMask,
         FieldId(kDestinationPortMask)},
        {"source port mask with a G", Profile("tcp").Field(kTcpOption, "dst-src-addr").Field(kSourcePortMask, "FFGF"),
         kIpMaskInvalidMask, FieldId(kSourcePortMask)},
        {"flag mask 64", Profile("tcp").Field(kTcpFlagBit, "enable").Field(kTcpFlagBitMask, "64"), kIpMaskInvalidValue,
         FieldId(kTcpFlagBitMask)},
        {"flag mask 63", Profile("tcp").Field(kTcpFlagBit, "enable").Field(kTcpFlagBitMask, "63"), "", FieldId()},
        {"flag mask 64, flag bit disabled", Profile("tcp").Field(kTcpFlagBitMask, "64"), "", FieldId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IpMaskSet(c.in).message, c.message);
        EXPECT_EQ(IpMaskSet(c.in).focus, c.focus);
        // The copy sets Row Status to createAndGo, so Add's own Row Status check cannot fire.
        // Getting the same message as Set then shows that Add runs the field checks first.
        EXPECT_EQ(IpMaskAdd(IpMaskInput(c.in).Field(kRowStatus, "createAndGo")).message, c.message);
    }
    // Add's own checks, after the field checks.
    EXPECT_EQ(IpMaskAdd(Profile("none").Field(kProfileId, "2").Field(kRowStatus, "createAndGo")).message,
              kIpMaskDuplicate);
    // Profile leaves Row Status "active", which Add refuses, putting focus on the Row Status
    // field.
    EXPECT_EQ(IpMaskAdd(Profile("none")).message, kIpMaskRowStatusForAdd);
    EXPECT_EQ(IpMaskAdd(Profile("none")).focus, FieldId(kRowStatus));
    // Destroy, by Set or Delete: Row Status alone.
    for (const AclDecision& d :
         {IpMaskSet(Profile("tcp").Field(kRowStatus, "destroy")), IpMaskDelete(Profile("tcp"))}) {
        EXPECT_EQ(d.message, "");
        EXPECT_EQ(d.leaveOut, Plus(Span(kUseVlan, kProtoIdMask), {kOwner}));
        EXPECT_EQ(d.rowStatus, "destroy");
    }
}

// ---- rules ------------------------------------------------------------------------

AclRuleInput RuleKeys()
{
    // These are the keys and protocol only, all unticked, with 64 port boxes all cleared. The two
    // rowKeys stand for rows already listed, used by the duplicate check.
    AclRuleInput in;
    in.Field(IpRule::kOwner, "", false);  // sizes the fields
    in.Field(IpRule::kProfileId, "1", false).Field(IpRule::kAccessId, "9", false);
    in.Field(IpRule::kProtocol, "tcp", false);
    in.ports.assign(64, false);
    in.rowKeys = {{"1", "1"}, {"2", "2"}};
    return in;
}

// For each protocol, the fields it uses are removed from the run kProtocol..kUserMask. kProtocol
// is never in a "used" set, so it is left out every time; "udp", for example, keeps only the
// source and destination ports.
TEST(IpRuleDecision, ProtocolRuleLeavesOutWhatTheProtocolDoesNotUse)
{
    using namespace IpRule;
    struct Case {
        const char* protocol;
        std::set<int> used;
    };
    const Case cases[] = {
        {"none", {}},
        {"icmp", {kType, kCode}},
        {"igmp", {kType}},
        {"tcp", {kSourcePort, kDestinationPort, kFlagBits}},
        {"udp", {kSourcePort, kDestinationPort}},
        {"protocolId", {kProtoId, kUserMask}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        std::set<int> expected = Span(kProtocol, kUserMask);
        for (int i : c.used) expected.erase(i);
        EXPECT_EQ(IpRuleProtocolLeavesOut(c.protocol), expected);
        // With every field ticked and filled, an Add sends exactly what the protocol uses.
        AclRuleInput in = RuleKeys();
        // Each tickable field is ticked with "1", except the user mask, which needs eight hex
        // digits to pass the check.
        for (int index : kTickedFields) in.Field(index, index == kUserMask ? "000000FF" : "1");
        // The source and destination IPs are overwritten with valid addresses. The protocol itself
        // is left unticked.
        in.Field(kSourceIp, "10.0.0.1").Field(kDestinationIp, "10.0.0.2").Field(kProtocol, c.protocol, false);
        in.Field(kEnablePriority, "enabled").Field(kRowStatus, "createAndGo");
        // Add keeps its SET to the fields the protocol uses, plus the ticked fields outside that
        // run, and always leaves kOwner out.
        EXPECT_EQ(IpRuleAdd(in).leaveOut, Plus(expected, {kOwner}));
    }
}

TEST(IpRuleDecision, ChecksInTheirOrder)
{
    using namespace IpRule;
    struct Case {
        const char* name;
        void (*change)(AclRuleInput&);
        const char* message;
        FieldId focus;
    };
    // The third argument false leaves a field unticked, and an unticked field is not checked, as
    // the bad destination IP case shows. The order is visible too: a bad source IP is reported
    // before an empty ticked DSCP, and an empty ticked VLAN is let through.
    const Case cases[] = {
        {"keys only", [](AclRuleInput&) {}, "", FieldId()},
        {"no rule ID", [](AclRuleInput& in) { in.Field(kProfileId, "", false); }, kIpRuleIdNotSet, FieldId(kProfileId)},
        {"no access ID", [](AclRuleInput& in) { in.Field(kAccessId, "", false); }, kIpRuleAccessIdNotSet,
         FieldId(kAccessId)},
        {"ticked empty VLAN is not checked", [](AclRuleInput& in) { in.Field(kVlan, ""); }, "", FieldId()},
        {"ticked empty DSCP", [](AclRuleInput& in) { in.Field(kDscp, ""); }, kIpRuleEmptyCheckedField, FieldId(kDscp)},
        {"ticked empty permit", [](AclRuleInput& in) { in.Field(kPermit, ""); }, kIpRuleEmptyCheckedField,
         FieldId(kPermit)},
        {"bad source IP before an empty DSCP",
         [](AclRuleInput& in) { in.Field(kSourceIp, "10.0.0"), in.Field(kDscp, ""); }, kIpRuleInvalidIp,
         FieldId(kSourceIp)},
        {"16-character destination IP", [](AclRuleInput& in) { in.Field(kDestinationIp, "192.168.100.100x"); },
         kIpRuleInvalidIp, FieldId(kDestinationIp)},
        {"bad destination IP not ticked", [](AclRuleInput& in) { in.Field(kDestinationIp, "x", false); }, "",
         FieldId()},
        {"user mask of 7 digits", [](AclRuleInput& in) { in.Field(kUserMask, "000000F"); }, kIpRuleInvalidUserMask,
         FieldId(kUserMask)},
        {"user mask of 9 digits", [](AclRuleInput& in) { in.Field(kUserMask, "000000FFF"); }, kIpRuleInvalidUserMask,
         FieldId(kUserMask)},
        {"user mask with a G", [](AclRuleInput& in) { in.Field(kUserMask, "0000000G"); }, kIpRuleInvalidUserMask,
         FieldId(kUserMask)},
        {"user mask of 8 digits", [](AclRuleInput& in) { in.Field(kUserMask, "ffff0000"); }, "", FieldId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclRuleInput in = RuleKeys();
        c.change(in);
        EXPECT_EQ(ValidateIpRule(in).message, c.message);
        EXPECT_EQ(ValidateIpRule(in).focus, c.focus);
        // Edit gives the same message as the plain validation for each of these inputs.
        EXPECT_EQ(IpRuleEdit(in).message, c.message);
    }
}

TEST(IpRuleDecision, AddEditAndDelete)
{
    using namespace IpRule;
    struct Case {
        const char* name;
        void (*change)(AclRuleInput&);
        const char* message;
    };
    // Every case starts from the keys with Row Status createAndGo ticked. Two ports below 32 are
    // refused, while ports 3 and 40 together are accepted. Keys "2"/"2" match a listed row, and
    // Row Status "active", or createAndGo left unticked, is refused for Add.
    const Case cases[] = {
        {"no port", [](AclRuleInput&) {}, ""},
        {"one port", [](AclRuleInput& in) { in.ports[25] = true; }, ""},
        {"two ports", [](AclRuleInput& in) { in.ports[0] = in.ports[31] = true; }, kAclOnePortOnly},
        {"a box beyond the bound 32 does not count", [](AclRuleInput& in) { in.ports[3] = in.ports[40] = true; }, ""},
        {"same keys as a listed row",
         [](AclRuleInput& in) { in.Field(kAccessId, "2", false).Field(kProfileId, "2", false); }, kIpRuleDuplicate},
        {"row status active", [](AclRuleInput& in) { in.Field(kRowStatus, "active"); }, kIpRuleRowStateForAdd},
        {"row status unticked", [](AclRuleInput& in) { in.Field(kRowStatus, "createAndGo", false); },
         kIpRuleRowStateForAdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AclRuleInput in = RuleKeys();
        in.Field(kRowStatus, "createAndGo");
        c.change(in);
        EXPECT_EQ(IpRuleAdd(in).message, c.message);
    }

    // Add with a source IP and flag bits ticked (tcp): those, the port list and Row Status go out.
    AclRuleInput add = RuleKeys();
    add.Field(kSourceIp, "10.1.1.1").Field(kFlagBits, "3").Field(kRowStatus, "createAndGo");
    // The start is the run kVlan..kPermit plus kOwner. Removing the ticked source IP and flag bits
    // leaves exactly what is not sent; the port list and Row Status lie outside that run, so they
    // go out.
    std::set<int> out = Plus(Span(kVlan, kPermit), {kOwner});
    out.erase(kSourceIp);
    out.erase(kFlagBits);
    EXPECT_EQ(IpRuleAdd(add).leaveOut, out);

    // Edit: no port list; destroy ticked sends Row Status alone.
    AclRuleInput edit = RuleKeys();
    edit.rowSelected = true;
    // Edit reads Enable Priority from the selected row, not from the form. With "enabled" the
    // ticked Priority is sent; with "disabled" it is left out.
    edit.selectedRow.assign(kCount, "");
    edit.selectedRow[kEnablePriority] = "enabled";
    edit.Field(kPriority, "5").Field(kRowStatus, "active", false);
    // Edit never sends the port list, and here Row Status is unticked, so both are left out
    // together with kOwner.
    std::set<int> editOut = Plus(Span(kVlan, kPermit), {kPort, kRowStatus, kOwner});
    editOut.erase(kPriority);
    EXPECT_EQ(IpRuleEdit(edit).leaveOut, editOut);
    edit.selectedRow[kEnablePriority] = "disabled";
    EXPECT_EQ(IpRuleEdit(edit).leaveOut, Plus(editOut, {kPriority}));
    edit.Field(kRowStatus, "destroy");
    // With destroy ticked, Edit leaves out the whole run kVlan..kPort and sends Row Status alone,
    // the same as Delete.
    EXPECT_EQ(IpRuleEdit(edit).leaveOut, Plus(Span(kVlan, kPort), {kOwner}));
    EXPECT_EQ(IpRuleDelete().leaveOut, Plus(Span(kVlan, kPort), {kOwner}));
    EXPECT_EQ(IpRuleDelete().rowStatus, "destroy");
}

// ---- the windows against the simulator -----------------------------------------------

const std::string kMask = "1.3.6.1.4.1.32473.12.9.1.2.1.";
// Rule columns are addressed by appending the column and then the rule and access IDs, so rule 5
// with access ID 7 gives the suffix "4.5.7" for column 4.
const std::string kRule = "1.3.6.1.4.1.32473.12.9.2.2.1.";

// Each test here runs its dialogs against the simulator that this suite provides. Sets() returns
// the SETs it accepted, and boxes collects the message-box texts.
class IpAclDialogTest : public acltest::SimulatorSuite<IpAclDialogTest> {};

using acltest::Pick;
using acltest::RowOf;

// Returns the first row whose first cell matches id exactly, or -1 when none does, which the
// Delete checks use to confirm a row is gone.
int RowWithId(const VnListView* list, const char* id)
{
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Cell(row, 0) == QLatin1String(id)) return row;
    return -1;
}

// Fills every field for a tcp profile and leaves Row Status for the caller to pick. The source
// mask, dst-addr TCP option and enabled flag bit decide which of these values the dialog actually
// sends.
void FillTcpProfile(TIPMaskInformationForm& d, const char* id)
{
    d.IPIDEdit->setText(QString::fromLatin1(id));
    Pick(d.UseVLANCBox, "enabled");
    Pick(d.IpAddMaskStateComboBox, "src-ip-addr");
    d.IpAddMaskSrcEdit->setText("255.255.255.0");
    d.IpAddMaskDstEdit->setText("255.0.0.0");
    Pick(d.UseDSCPComBo, "disabled");
    Pick(d.UseProTypeComBo, "tcp");
    Pick(d.TCPOptionComBo, "dst-addr");
    Pick(d.UDPOptionComBo, "other");
    d.TCPUDPSrcMaskEdit->setText("FF00");
    d.TCPUDPDstPortMaskEdit->setText("00FF");
    Pick(d.TCPFlagBitOptionComBo, "enable");
    d.TCPFlagBitMaskEdit->setText("18");
    d.ProtoIDEdit->setText("6");
    d.ProIDMaskEdit->setText("000000FF");
}

TEST_F(IpAclDialogTest, ProfileSetSendsWhatTheProtocolUsesTheFlagMaskIncluded)
{
    // Building the dialog reads the table from the simulator, which is why the status line already
    // shows a successful Get.
    TIPMaskInformationForm d(&mainWindow, "127.0.0.1");
    EXPECT_EQ(d.windowTitle(), "IP Mask Information: 127.0.0.1");
    EXPECT_TRUE(d.StatusText().startsWith("Get: (VnSNMP++) Ok!")) << d.StatusText().toStdString();
    ASSERT_GE(d.ListView1->RowCount(), 3);
    EXPECT_FALSE(d.SetBtn->isEnabled());
    EXPECT_EQ(d.IGMPOptionCBox->currentText(), "enable");
    // Until a row is chosen, the Use VLAN combo has no selection.
    EXPECT_EQ(d.UseVLANCBox->currentIndex(), -1);

    // Selecting a listed row turns the dialog into edit mode: Set is on, and Add and the ID field
    // are off.
    d.ListView1->SelectRow(RowWithId(d.ListView1, "1"));
    EXPECT_TRUE(d.SetBtn->isEnabled());
    EXPECT_FALSE(d.BT_Add->isEnabled());
    EXPECT_FALSE(d.IPIDEdit->isEnabled());
    FillTcpProfile(d, "1");
    Pick(d.RowStatusComBo, "active");
    d.SetBtnClick();
    EXPECT_TRUE(boxes.Texts().empty());
    // One accepted SET is expected; the status text is printed so a failure shows the device's
    // answer.
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kMask + "2.1|2|1", kMask + "3.1|2|3", kMask + "4.1|64|255.255.255.0",
                                                   kMask + "6.1|2|2", kMask + "7.1|2|4", kMask + "10.1|2|2",
                                                   kMask + "13.1|4x|00FF", kMask + "14.1|2|1", kMask + "15.1|2|18",
                                                   kMask + "19.1|2|1"}));
    // Taken: the table is read again and the fields are empty.
    EXPECT_TRUE(d.StatusText().startsWith("Get: (VnSNMP++) Ok!"));
    // After an accepted Set the fields are cleared and Add is enabled again.
    EXPECT_TRUE(d.IPIDEdit->text().isEmpty());
    EXPECT_TRUE(d.BT_Add->isEnabled());
}

TEST_F(IpAclDialogTest, ProfileKeepsTheFieldsOfARefusedSetAndShowsItsError)
{
    TIPMaskInformationForm d(&mainWindow, "127.0.0.1");
    FillTcpProfile(d, "200");  // no such profile: the device refuses the change
    Pick(d.RowStatusComBo, "active");
    d.SetBtnClick();
    // The refused SET is not among the accepted ones.
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(d.StatusText().startsWith("Set: ")) << d.StatusText().toStdString();
    EXPECT_FALSE(d.StatusText().contains("Ok!"));
    EXPECT_EQ(d.IPIDEdit->text(), "200");
    EXPECT_EQ(d.TCPUDPDstPortMaskEdit->text(), "00FF");
    EXPECT_EQ(d.UseProTypeComBo->currentText(), "tcp");

    // The marks came back: Add of the same profile sends its full set.
    Pick(d.RowStatusComBo, "createAndGo");
    // Add must send the full set for the profile, so the marks that the failed Set used are not
    // still left out.
    d.BT_AddClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0].size(), 10u);
    // The last variable is Row Status for instance 200.
    EXPECT_EQ(Sets()[0].back(), kMask + "19.200|2|4");
    ASSERT_GE(RowWithId(d.ListView1, "200"), 0);

    // Delete: Row Status 6 alone.
    s_sim->ClearSets();
    d.ListView1->SelectRow(RowWithId(d.ListView1, "200"));
    d.BT_DeleteClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kMask + "19.200|2|6"}));
    EXPECT_EQ(RowWithId(d.ListView1, "200"), -1);
}

TEST_F(IpAclDialogTest, ProfileRefusalsSendNothing)
{
    TIPMaskInformationForm d(&mainWindow, "127.0.0.1");
    struct Case {
        const char* name;
        void (*change)(TIPMaskInformationForm&);
        bool add;
        const char* message;
    };
    // Each case is checked by exactly one box text and by no SET going out. Only the duplicate ID
    // and the Add-with-active cases use Add; the rest use Set.
    const Case cases[] = {
        {"listed ID", [](TIPMaskInformationForm& f) { f.IPIDEdit->setText("2"); }, true, kIpMaskDuplicate},
        {"Add with active", [](TIPMaskInformationForm& f) { Pick(f.RowStatusComBo, "active"); }, true,
         kIpMaskRowStatusForAdd},
        {"16-character mask", [](TIPMaskInformationForm& f) { f.IpAddMaskSrcEdit->setText("255.255.255.2550"); }, false,
         kIpMaskInvalidIp},
        {"flag mask 99", [](TIPMaskInformationForm& f) { f.TCPFlagBitMaskEdit->setText("99"); }, false,
         kIpMaskInvalidValue},
        {"no ID", [](TIPMaskInformationForm& f) { f.IPIDEdit->clear(); }, false, kIpMaskIdNotSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass clears the boxes, refills profile 9 and picks createAndGo again, so only the
        // case's own change differs from a valid Add or Set.
        boxes.Clear();
        FillTcpProfile(d, "9");
        Pick(d.RowStatusComBo, "createAndGo");
        c.change(d);
        if (c.add)
            d.BT_AddClick();
        else
            d.SetBtnClick();
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{c.message}));
        EXPECT_TRUE(Sets().empty());
    }
}

TEST_F(IpAclDialogTest, RuleDialogPortsPriorityAndTicks)
{
    TIPRuleForm d(&mainWindow, "127.0.0.1");
    ASSERT_TRUE(d.Ready());
    EXPECT_EQ(d.windowTitle(), "IP Rule Information: 127.0.0.1");
    EXPECT_EQ(d.StaticText1->text(), QString::number(d.ListView1->RowCount()));
    // The selector builds 64 port boxes, of which 26 are shown.
    ASSERT_EQ(d.PortSelector->Ports().size(), 64u);
    int visible = 0;
    for (VnCheckBox* box : d.PortSelector->Ports()) visible += box->isVisibleTo(d.PortSelector) ? 1 : 0;
    EXPECT_EQ(visible, 26);
    EXPECT_EQ(d.PortSelector->UnitPageControl()->tabText(0), "Unit1 VRQ-6402");
    EXPECT_EQ(d.ProtocolComboBox->currentText(), "none");
    EXPECT_EQ(d.PermitComboBox->currentText(), "permit");
    EXPECT_EQ(d.RowComboBox->currentText(), "createAndGo");
    EXPECT_FALSE(d.PriorityEdit->isEnabled());

    // Picking Enable Priority opens or closes Priority and Replace Priority at once.
    struct Step {
        const char* label;
        bool open;
    };
    // Before each pick the Priority tick is set. Calling the change handler must then open or
    // close both edits and clear that tick, whichever direction the step goes.
    for (const Step& s : {Step{"enabled", true}, Step{"disabled", false}, Step{"enabled", true}}) {
        d.cbxPriority->setChecked(true);
        Pick(d.PriorityComboBox, s.label);
        d.PriorityComboBoxChange();
        EXPECT_EQ(d.PriorityEdit->isEnabled(), s.open) << s.label;
        EXPECT_EQ(d.ReplaceComboBox->isEnabled(), s.open) << s.label;
        EXPECT_FALSE(d.cbxPriority->isChecked()) << s.label;
    }

    // Check All and Clear Checks leave the VLAN box alone.
    d.cbxRuleVLAN->setChecked(true);
    d.CleanCheButton->click();
    EXPECT_TRUE(d.cbxRuleVLAN->isChecked());
    EXPECT_FALSE(d.cbxSourceIP->isChecked());
    d.cbxRuleVLAN->setChecked(false);
    d.AddCheckButton->click();
    EXPECT_FALSE(d.cbxRuleVLAN->isChecked());
    EXPECT_TRUE(d.cbxUserMask->isChecked());
    EXPECT_TRUE(d.cbxPriority->isChecked());  // open: Enable Priority is "enabled"

    // A row click locks the protocol; leaving the row opens it again.
    ASSERT_GE(d.ListView1->RowCount(), 1);
    // While a row is selected, the protocol combo and the port selector are locked, and the
    // protocol is unticked.
    d.ListView1->SelectRow(0);
    EXPECT_FALSE(d.ProtocolComboBox->isEnabled());
    EXPECT_FALSE(d.cbxProtocol->isChecked());
    EXPECT_FALSE(d.PortSelector->isEnabled());
    d.ListView1->ClearSelection();
    EXPECT_TRUE(d.ProtocolComboBox->isEnabled());
    EXPECT_TRUE(d.PortSelector->isEnabled());
}

// An Edit with no field ticked would send a SET without a variable, which an
// agent answers without error: it is refused before anything goes out, and
// the same row with one field ticked sends that field alone.
TEST_F(IpAclDialogTest, RuleEditWithNothingTickedSendsNothingAndSaysSo)
{
    TIPRuleForm d(&mainWindow, "127.0.0.1");
    ASSERT_GE(d.ListView1->RowCount(), 1);
    d.ListView1->SelectRow(0);
    // The rule instance is the first two cells joined by ".", the same form as the "5.7" suffix
    // used by Add below.
    const std::string instance = d.ListView1->Cell(0, 0).toStdString() + "." + d.ListView1->Cell(0, 1).toStdString();
    // Clear Checks is followed by unticking Row Status, so the Edit has no field ticked at all.
    d.CleanCheButton->click();
    d.cbxRow->setChecked(false);
    d.EditButtonClick();
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{"Some fields need to be checked!"}));
    EXPECT_TRUE(Sets().empty());
    // The refusal happens before any SET, so the status line never reports a Set.
    EXPECT_FALSE(d.StatusText().startsWith("Set")) << d.StatusText().toStdString();

    boxes.Clear();
    d.ListView1->SelectRow(0);
    Pick(d.PermitComboBox, "deny");
    d.cbxPermit->setChecked(true);
    d.EditButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // With only Permit ticked, the Edit's SET holds that one column for the selected row's
    // instance.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kRule + "20." + instance + "|2|1"}));
}

TEST_F(IpAclDialogTest, RuleAddSendsTheTickedFieldsTheProtocolUsesAndThePort)
{
    TIPRuleForm d(&mainWindow, "127.0.0.1");
    // The row count is kept so the new rule can be seen added to the list.
    const int rows = d.ListView1->RowCount();
    d.IPRuleEdit->setText("5");
    d.AccessIDEdit->setText("7");
    Pick(d.ProtocolComboBox, "udp");
    d.SourceIPEdit->setText("10.1.2.3");
    d.cbxSourceIP->setChecked(true);
    d.DestPortEdit->setText("53");
    d.cbxDestPort->setChecked(true);
    d.FlagEdit->setText("3");
    d.cbxFBs->setChecked(true);  // tcp only: not sent for udp
    d.RuleTypeEdit->setText("8");
    d.cbxRuleType->setChecked(true);  // icmp and igmp only
    Pick(d.PermitComboBox, "deny");
    d.cbxPermit->setChecked(true);
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
    d.PortSelector->Ports()[9]->setChecked(true);
    d.AddButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // The instance "5.7" comes from rule ID 5 and access ID 7. Flag bits (tcp only) and rule type
    // (icmp and igmp only) are ticked but missing for udp, and the checked port box adds one
    // column.
    EXPECT_EQ(Sets()[0],
              (std::vector<std::string>{kRule + "4.5.7|64|10.1.2.3", kRule + "11.5.7|2|53", kRule + "20.5.7|2|1",
                                        kRule + "21.5.7|4x|00400000", kRule + "22.5.7|2|4"}));
    EXPECT_EQ(d.ListView1->RowCount(), rows + 1);
    // A successful Add clears the port boxes.
    EXPECT_FALSE(d.PortSelector->Ports()[9]->isChecked());

    // Refusals: two bound ports, a bad address, the same keys again.
    s_sim->ClearSets();
    struct Case {
        const char* name;
        void (*change)(TIPRuleForm&);
        const char* message;
    };
    const Case cases[] = {
        {"two ports", [](TIPRuleForm& f) { f.PortSelector->Ports()[0]->setChecked(true); }, kAclOnePortOnly},
        {"16-character address",
         [](TIPRuleForm& f) { f.SourceIPEdit->setText("192.168.100.100x"), f.cbxSourceIP->setChecked(true); },
         kIpRuleInvalidIp},
        {"keys of a listed row", [](TIPRuleForm& f) { f.AccessIDEdit->setText("7"); }, kIpRuleDuplicate},
    };
    // Each pass resets to keys 5/8 with only port 4 checked, the source IP unticked and
    // createAndGo ticked. "Two ports" then adds port 0, and access ID 7 recreates the keys of the
    // rule just added.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        d.IPRuleEdit->setText("5");
        d.AccessIDEdit->setText("8");
        d.cbxSourceIP->setChecked(false);
        Pick(d.RowComboBox, "createAndGo");
        d.cbxRow->setChecked(true);
        d.PortSelector->ClearPorts();
        d.PortSelector->Ports()[4]->setChecked(true);
        c.change(d);
        d.AddButtonClick();
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{c.message}));
        EXPECT_TRUE(Sets().empty());
    }

    // Delete the rule again: Row Status 6 alone.
    boxes.Clear();
    // RowOf finds the row by its two keys; after the Delete it returns -1, so the row has left the
    // list.
    d.ListView1->SelectRow(RowOf(d.ListView1, "5", "7"));
    d.DeleteButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kRule + "22.5.7|2|6"}));
    EXPECT_EQ(RowOf(d.ListView1, "5", "7"), -1);
}

}  // namespace
