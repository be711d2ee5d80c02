// A refused decision names a field; the window it is shown in must put the
// focus on the control it built for that field. Each dialog that carries out
// decisions is opened against the simulator and shown, its fields are filled
// so that one button is refused, and after the box the focus must be on the
// control of the expected object name.

#include "EthernetAclCheck.h"
#include "IpAclCheck.h"
#include "MethodListCheck.h"
#include "PacketRuleCheck.h"
#include "TEnableMethodForm.h"
#include "TEthernetInformationRuleForm.h"
#include "TEthernetMaskInformationForm.h"
#include "TIPMaskInformationForm.h"
#include "TIPRuleForm.h"
#include "TLoginMethodListForm.h"
#include "TServerInformationForm.h"
#include "TUserDefinedInformationRuleForm.h"
#include "VnControls.h"
#include "acl_dialog_test_util.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using acltest::Pick;

// One refusal: the dialog it happens in, what the user does (fills the
// fields so that a button is refused, then presses it), the message and the
// object name of the control that has the focus afterwards.
struct FocusCase {
    // Label for SCOPED_TRACE: the dialog's class name, ": ", then the case name.
    std::string name;
    // Builds the dialog under the given owner; it is the only place the concrete type is chosen,
    // which is what lets act downcast.
    std::function<std::unique_ptr<TBindingDialog>(QWidget* owner)> open;
    // Fills the fields and presses the refused button on the dialog that open returned.
    std::function<void(TBindingDialog&)> act;
    // The one message box text the case expects.
    QString message;
    // Object name of the control that must hold the focus after the box.
    std::string focused;
};

// Dialog is always given explicitly at the call: the captureless lambdas in Cases convert to
// void(*)(Dialog&) only once Dialog is known, since template deduction does not look through that
// conversion.
template <typename Dialog>
FocusCase Refusal(const char* name, void (*act)(Dialog&), const QString& message, const char* focused)
{
    return {Dialog::staticMetaObject.className() + std::string(": ") + name,
            [](QWidget* owner) { return std::unique_ptr<TBindingDialog>(new Dialog(owner, "127.0.0.1")); },
            [act](TBindingDialog& d) { act(static_cast<Dialog&>(d)); }, message, focused};
}

// ---- what each dialog is given before the one change that is refused -----------

void FillEthernetMask(TEthernetMaskInformationForm& d)
{
    // Every field the mask's decisions name gets a valid value, so the one field a case spoils is
    // the only cause of refusal; the two masks are twelve hex digits, while "00-11-22-33-44" has a
    // bad character and "66778899AAB" only eleven digits.
    d.IDEdit->setText("1");
    Pick(d.UseVLanComBo, "enabled");
    Pick(d.MacMaskStateComBo, "dst-src-mac-addr");
    Pick(d.Use8021pComBo, "disabled");
    Pick(d.UseEthTypeCombo, "enabled");
    Pick(d.RowStatusComBo, "active");
    d.MacAddMaskSourceEdit->setText("001122334455");
    d.MacMaskDstEdit->setText("66778899AABB");
}

void FillEthernetRule(TEthernetInformationRuleForm& d)
{
    // Leaves the rule addable with createAndGo and cbxRow ticked; the cases then set a mask ID of
    // a listed row, tick an empty VLAN box, or switch Row Status to active.
    d.MaskIDEdit->setText("6");
    d.AccessEdit->setText("1");
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
}

void FillIpMask(TIPMaskInformationForm& d)
{
    // Only the ID and Row Status are set; the cases add the mask state, protocol or flag fields
    // their refusal needs.
    d.IPIDEdit->setText("9");
    Pick(d.RowStatusComBo, "createAndGo");
}

void FillIpRule(TIPRuleForm& d)
{
    // Rule ID, access ID, createAndGo and cbxRow ticked; each case ticks or spoils one more field.
    d.IPRuleEdit->setText("9");
    d.AccessIDEdit->setText("5");
    Pick(d.RowComboBox, "createAndGo");
    d.cbxRow->setChecked(true);
}

// Thirty-two hex digits given as the first offset group, so the packet rule has one valid ticked
// group before a case spoils another.
const QString kGroupData = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

void FillPacketRule(TUserDefinedInformationRuleForm& d)
{
    d.ProfileIDEdit->setText("7");
    d.AccessIDEdit->setText("1");
    Pick(d.RowComboBox, "createAndGo");
    d.OffsetGroupFirstEdit->setText(kGroupData);
    d.cbxGroupFirst->setChecked(true);
}

void FillServer(TServerInformationForm& d)
{
    // As with the type boxes, ProtocolComboBoxChange is called after Pick so the dialog reacts as
    // it would to the user's choice.
    d.IPEdit->setText("10.1.1.1");
    Pick(d.ProtocolComboBox, "radius");
    d.ProtocolComboBoxChange();
    Pick(d.RowComboBox, "createAndGo");
}

void FillMethodList(TMethodListForm& d, const char* name)
{
    // Fills a method list with radius in slot 0 and createAndGo; the name decides whether the name
    // check refuses ("" or the listed "default") or leaves Row Status as the cause ("fresh").
    d.NameEdit->setText(QString::fromLatin1(name));
    Pick(d.TypeComboBox[0], "radius");
    d.TypeComboBoxChange(0);
    Pick(d.RowComboBox, "createAndGo");
}

std::vector<FocusCase> Cases()
{
    using EthMask = TEthernetMaskInformationForm;
    using EthRule = TEthernetInformationRuleForm;
    using IpMaskForm = TIPMaskInformationForm;
    using IpRuleForm = TIPRuleForm;
    using PacketForm = TUserDefinedInformationRuleForm;
    using Server = TServerInformationForm;
    using Login = TLoginMethodListForm;
    using Enable = TEnableMethodForm;
    // Each act is one comma expression: fill, spoil one field, press a button; the button is the
    // one whose handler makes that decision (SetBtnClick, BT_SetClick, BT_AddClick or
    // AddButtonClick), and the second packet group's message comes from PacketOffsetMessage for
    // kFirstGroup + 1.
    return {
        // The Ethernet profile: every field its decisions name.
        Refusal<EthMask>(
            "no ID", [](EthMask& d) { FillEthernetMask(d), d.IDEdit->clear(), d.SetBtnClick(); }, kAclMaskIdNotSet,
            "IDEdit"),
        Refusal<EthMask>(
            "no Use VLAN",
            [](EthMask& d) { FillEthernetMask(d), d.UseVLanComBo->setCurrentIndex(-1), d.SetBtnClick(); },
            "Use VLAN must be set.", "UseVLanComBo"),
        Refusal<EthMask>(
            "no mask state",
            [](EthMask& d) { FillEthernetMask(d), d.MacMaskStateComBo->setCurrentIndex(-1), d.SetBtnClick(); },
            "MAC Address Mask State must be set.", "MacMaskStateComBo"),
        Refusal<EthMask>(
            "no Use 8021p",
            [](EthMask& d) { FillEthernetMask(d), d.Use8021pComBo->setCurrentIndex(-1), d.SetBtnClick(); },
            "Use 8021p must be set.", "Use8021pComBo"),
        Refusal<EthMask>(
            "no Use Ethernet Type",
            [](EthMask& d) { FillEthernetMask(d), d.UseEthTypeCombo->setCurrentIndex(-1), d.SetBtnClick(); },
            "Use Ethernet Type must be set.", "UseEthTypeCombo"),
        Refusal<EthMask>(
            "no Row Status",
            [](EthMask& d) { FillEthernetMask(d), d.RowStatusComBo->setCurrentIndex(-1), d.SetBtnClick(); },
            "Row Status must be set.", "RowStatusComBo"),
        Refusal<EthMask>(
            "bad source mask",
            [](EthMask& d) { FillEthernetMask(d), d.MacAddMaskSourceEdit->setText("00-11-22-33-44"), d.BT_SetClick(); },
            kAclMacBadCharacter, "MacAddMaskSourceEdit"),
        Refusal<EthMask>(
            "bad destination mask",
            [](EthMask& d) { FillEthernetMask(d), d.MacMaskDstEdit->setText("66778899AAB"), d.BT_SetClick(); },
            kAclMacBadLength, "MacMaskDstEdit"),

        // The Ethernet rule.
        Refusal<EthRule>(
            "keys of a listed row",
            [](EthRule& d) { FillEthernetRule(d), d.MaskIDEdit->setText("3"), d.AddButtonClick(); }, kEthRuleDuplicate,
            "MaskIDEdit"),
        Refusal<EthRule>(
            "ticked empty VLAN",
            [](EthRule& d) { FillEthernetRule(d), d.cbxVlan->setChecked(true), d.AddButtonClick(); },
            kAclEmptyCheckedField, "VlanRuleEdit"),
        Refusal<EthRule>(
            "Row Status active",
            [](EthRule& d) { FillEthernetRule(d), Pick(d.RowComboBox, "active"), d.AddButtonClick(); },
            kEthRuleRowStateForAdd, "RowComboBox"),

        // The IP profile.
        Refusal<IpMaskForm>(
            "no ID", [](IpMaskForm& d) { FillIpMask(d), d.IPIDEdit->clear(), d.BT_AddClick(); }, kIpMaskIdNotSet,
            "IPIDEdit"),
        Refusal<IpMaskForm>(
            "bad source mask",
            [](IpMaskForm& d) {
                FillIpMask(d), Pick(d.IpAddMaskStateComboBox, "src-ip-addr"), d.IpAddMaskSrcEdit->setText("255.255.0"),
                    d.SetBtnClick();
            },
            kIpMaskInvalidIp, "IpAddMaskSrcEdit"),
        Refusal<IpMaskForm>(
            "flag mask 99",
            [](IpMaskForm& d) {
                FillIpMask(d), Pick(d.UseProTypeComBo, "tcp"), Pick(d.TCPFlagBitOptionComBo, "enable"),
                    d.TCPFlagBitMaskEdit->setText("99"), d.SetBtnClick();
            },
            kIpMaskInvalidValue, "TCPFlagBitMaskEdit"),
        Refusal<IpMaskForm>(
            "Add with active", [](IpMaskForm& d) { FillIpMask(d), Pick(d.RowStatusComBo, "active"), d.BT_AddClick(); },
            kIpMaskRowStatusForAdd, "RowStatusComBo"),

        // The IP rule.
        Refusal<IpRuleForm>(
            "ticked empty DSCP", [](IpRuleForm& d) { FillIpRule(d), d.cbxDscp->setChecked(true), d.AddButtonClick(); },
            kIpRuleEmptyCheckedField, "DSCPEdit"),
        Refusal<IpRuleForm>(
            "bad source IP",
            [](IpRuleForm& d) {
                FillIpRule(d), d.SourceIPEdit->setText("10.0.0"), d.cbxSourceIP->setChecked(true), d.AddButtonClick();
            },
            kIpRuleInvalidIp, "SourceIPEdit"),
        Refusal<IpRuleForm>(
            "Row Status active",
            [](IpRuleForm& d) { FillIpRule(d), Pick(d.RowComboBox, "active"), d.AddButtonClick(); },
            kIpRuleRowStateForAdd, "RowComboBox"),

        // The packet-content rule.
        Refusal<PacketForm>(
            "no access ID", [](PacketForm& d) { FillPacketRule(d), d.AccessIDEdit->clear(), d.AddButtonClick(); },
            kPacketAccessIdNotSet, "AccessIDEdit"),
        Refusal<PacketForm>(
            "bad second group",
            [](PacketForm& d) {
                FillPacketRule(d), d.OffsetGroupSecondEdit->setText("ABC"), d.cbxGroupSecond->setChecked(true),
                    d.AddButtonClick();
            },
            QString::fromStdString(PacketOffsetMessage(PacketRule::kFirstGroup + 1)), "OffsetGroupSecondEdit"),
        Refusal<PacketForm>(
            "Row Status active",
            [](PacketForm& d) { FillPacketRule(d), Pick(d.RowComboBox, "active"), d.AddButtonClick(); },
            kPacketRowStateForAdd, "RowComboBox"),

        // The server table: every field its decisions name.
        Refusal<Server>(
            "bad address", [](Server& d) { FillServer(d), d.IPEdit->setText("10.1.1"), d.AddButtonClick(); },
            kServerInvalidIp, "IPEdit"),
        Refusal<Server>(
            "no protocol",
            [](Server& d) { FillServer(d), d.ProtocolComboBox->setCurrentIndex(-1), d.AddButtonClick(); },
            kServerProtocolNotSet, "ProtocolComboBox"),
        Refusal<Server>(
            "Row Status active", [](Server& d) { FillServer(d), Pick(d.RowComboBox, "active"), d.AddButtonClick(); },
            kServerRowStateForAdd, "RowComboBox"),

        // The method-list twins, whose name boxes have different names.
        Refusal<Login>(
            "no name", [](Login& d) { FillMethodList(d, ""), d.AddButtonClick(); }, kLoginMethodListProfile.nameNotSet,
            "ListnameEdit"),
        Refusal<Login>(
            "Row Status active",
            [](Login& d) { FillMethodList(d, "fresh"), Pick(d.RowComboBox, "active"), d.AddButtonClick(); },
            kMethodRowStateForAdd, "RowComboBox"),
        Refusal<Enable>(
            "listed name", [](Enable& d) { FillMethodList(d, "default"), d.AddButtonClick(); },
            kEnableMethodListProfile.duplicate, "NameEdit"),
        Refusal<Enable>(
            "Row Status active",
            [](Enable& d) { FillMethodList(d, "fresh"), Pick(d.RowComboBox, "active"), d.AddButtonClick(); },
            kMethodRowStateForAdd, "RowComboBox"),
    };
}

class RefusalFocusTest : public acltest::SimulatorSuite<RefusalFocusTest> {};

TEST_F(RefusalFocusTest, TheControlOfTheFieldARefusalNamesGetsTheFocus)
{
    for (const FocusCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        // Each case opens a fresh dialog, shows it and waits until it is the active window, since
        // QApplication::focusWidget reports the focus of the active window only.
        const std::unique_ptr<TBindingDialog> d = c.open(&mainWindow);
        d->show();
        d->activateWindow();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return d->isActiveWindow(); }, 2000));
        // The focus starts on the list of rows, away from every field (as
        // after a click: the list picks no row on its own).
        auto* list = d->findChild<QWidget*>(QStringLiteral("ListView1"));
        ASSERT_NE(list, nullptr);
        // MouseFocusReason stands for a click on the list; waiting until the list holds the focus
        // makes any later change the refusal's doing.
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return QApplication::focusWidget() == list; }, 2000));

        c.act(*d);
        // Exactly the expected message, and no SET committed.
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{c.message}));
        EXPECT_TRUE(Sets().empty());
        // The focus moves once the button's handler has returned.
        vrqtest::RunEventsUntil([&] { return QApplication::focusWidget() != list; }, 2000);
        // The wait above checks no result of its own; a focus that never left the list fails the
        // object-name check below instead.
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName().toStdString(), c.focused);
        // The focus must be inside the dialog itself, not left in the message box or the main
        // window.
        EXPECT_EQ(focus->window(), d.get());
    }
}

}  // namespace
