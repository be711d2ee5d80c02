// The rule-dialog skeleton itself: a var list of the wrong layout, a device
// that does not answer, Check All / Clear Checks and close.

#include "AclRuleDialog.h"
#include "acl_dialog_test_util.h"
#include "MibTables.h"
#include "TEthernetInformationRuleForm.h"
#include "TPortUitForm.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dialogtest;

namespace {

// A rule dialog built over a table of another layout than it expects.
class MismatchedRuleDialog : public TAclRuleDialog {
public:
    MismatchedRuleDialog(QWidget* owner, const VnSNMPVarDef* table, int expected)
        : TAclRuleDialog(owner, QStringLiteral("Mismatched"), 400, 300)
    {
        BuildPortSelector(32);
        if (!CreateBinding(VnSNMPVarList(table, VnKind::MVT_UMV, 2), expected)) return;
        FirstRefresh();
    }

protected:
    // Every button is refused with its own name, so a test sees which ran.
    AclDecision EditDecision(const AclRuleInput&) const override { return AclDecision::Refuse("edit"); }
    AclDecision AddDecision(const AclRuleInput&) const override { return AclDecision::Refuse("add"); }
    AclDecision DeleteDecision() const override { return AclDecision::Refuse("delete"); }
};

TEST(AclRuleDialog, AVarListOfAnotherLayoutStopsTheDialogBeforeItOpens)
{
    vrqtest::MessageRecorder boxes;
    QWidget mainWindow;
    struct Case {
        const char* name;
        const VnSNMPVarDef* table;
        int expected;
    };
    // The IP rule table is longer than 16, the packet mask table shorter.
    const Case cases[] = {{"longer", VnMib::AclIpRuleTable, 16}, {"shorter", VnMib::AclPacketMaskTable, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        MismatchedRuleDialog d(&mainWindow, c.table, c.expected);
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{"Array overflow!"}));
        EXPECT_FALSE(d.Ready());
        EXPECT_EQ(d.exec(), QDialog::Rejected);  // returns at once, no modal loop
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(AclRuleDialog, AnUnansweredFirstReadLandsInTheStatusPanel)
{
    vrqtest::MessageRecorder boxes;
    QWidget mainWindow;
    PointSessionAt(vrqtest::FreeUdpPort(), 20);
    MismatchedRuleDialog d(&mainWindow, VnMib::AclEthernetRuleTable, 16);
    ASSERT_TRUE(d.Ready());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(d.StatusText().startsWith("Get: ")) << d.StatusText().toStdString();
    EXPECT_FALSE(d.StatusText().contains("Ok!"));
    EXPECT_EQ(d.StaticText1->text(), "0");
    EXPECT_EQ(d.ListView1->RowCount(), 0);

    // The buttons reach the dialog's decisions; Delete needs a selected row.
    d.EditButtonClick();
    d.AddButton->click();
    d.DeleteButtonClick();
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{"edit", "add"}));
}

class AclRuleDialogSimTest : public acltest::SimulatorSuite<AclRuleDialogSimTest> {};

TEST_F(AclRuleDialogSimTest, CheckAllClearChecksAndRefreshClears)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    const VnCheckBox* fieldBoxes[] = {d.cbxVlan,         d.cbxSource,          d.cbxDestination,
                                      d.cbxIEEE802dot1P, d.cbxEtherType,       d.cbxEnablePriority,
                                      d.cbxPriority,     d.cbxReplacePriority, d.cbxEnabledReplaceDSCP,
                                      d.cbxReplaceDSCP,  d.cbxPermit,          d.cbxRow};
    d.AddCheckButton->click();
    for (const VnCheckBox* box : fieldBoxes) EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    d.CleanCheButton->click();
    for (const VnCheckBox* box : fieldBoxes) EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();

    // Refresh empties the edits, unticks boxes and ports, keeps combo selections.
    d.AddCheckButtonClick();
    d.MaskIDEdit->setText("3");
    d.VlanRuleEdit->setText("x");
    d.RowComboBox->setCurrentIndex(d.RowComboBox->findText("createAndGo"));
    d.PortSelector->Ports()[7]->setChecked(true);
    d.GetButton->click();
    EXPECT_TRUE(d.MaskIDEdit->text().isEmpty());
    EXPECT_TRUE(d.VlanRuleEdit->text().isEmpty());
    for (const VnCheckBox* box : fieldBoxes) EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(d.PortSelector->Ports()[7]->isChecked());
    EXPECT_EQ(d.RowComboBox->currentText(), "createAndGo");
    EXPECT_TRUE(s_sim->Sets().empty());
}

TEST_F(AclRuleDialogSimTest, CloseStopsAndDropsTheBinding)
{
    TEthernetInformationRuleForm d(&mainWindow, "127.0.0.1");
    ASSERT_NE(d.Binding(), nullptr);
    d.done(QDialog::Rejected);
    EXPECT_EQ(d.Binding(), nullptr);
    // Buttons of a closed dialog send nothing and do not crash.
    d.GetButtonClick();
    d.MaskIDEdit->setText("6");
    d.AccessEdit->setText("6");
    d.cbxRow->setChecked(true);
    d.RowComboBox->setCurrentIndex(d.RowComboBox->findText("createAndGo"));
    d.AddButtonClick();
    EXPECT_TRUE(s_sim->Sets().empty());
}

}  // namespace
