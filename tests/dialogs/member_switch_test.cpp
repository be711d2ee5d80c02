// The member-switch windows: the add dialog's checks as a table, and Add and
// Delete against the simulator, checked on the simulator's SET log.

#include "BindingAccess.h"
#include "DialogTestUtil.h"
#include "GuiTestSupport.h"
#include "MemberSwitchCheck.h"
#include "TMSEditForm.h"
#include "TMSInformationForm.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dialogtest;

namespace {

// CheckMemberAdd returns nothing when the fields pass, otherwise a message, a field to focus and a
// warning flag; the duplicate check runs first, even before empty fields, and IDs must be whole
// numbers from 1 to 32.
TEST(MemberSwitchCheck, FieldsOfANewMember)
{
    struct Case {
        const char* name;
        MemberAddFields fields;
        std::vector<std::string> listed;
        const char* message;  // empty: sent
        MemberField focus;
    };
    const Case cases[] = {
        {"complete", {"5", "3", "createAndGo"}, {"1", "2"}, "", MemberField::None},
        {"duplicate ID", {"2", "3", "createAndGo"}, {"1", "2"}, kMemberDuplicate, MemberField::None},
        {"duplicate ID before an empty candidate", {"2", "", ""}, {"2"}, kMemberDuplicate, MemberField::None},
        {"empty ID, empty list", {"", "3", "createAndGo"}, {}, kMemberIdNeeded, MemberField::SwitchId},
        {"empty ID, list with rows", {"", "3", "createAndGo"}, {"1"}, kMemberIdNeeded, MemberField::SwitchId},
        {"empty candidate", {"5", "", "createAndGo"}, {}, kMemberCandidateNeeded, MemberField::CandidateId},
        {"no row status chosen", {"5", "3", ""}, {}, kMemberRowStateCreate, MemberField::RowStatus},
        {"another row status", {"5", "3", "active"}, {}, kMemberRowStateCreate, MemberField::RowStatus},
        {"ID 0", {"0", "3", "createAndGo"}, {}, kMemberIdRange, MemberField::SwitchId},
        {"ID 32", {"32", "3", "createAndGo"}, {}, "", MemberField::None},
        {"ID 33", {"33", "3", "createAndGo"}, {}, kMemberIdRange, MemberField::SwitchId},
        {"ID with a dot", {"1.2", "3", "createAndGo"}, {}, kMemberIdRange, MemberField::SwitchId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = CheckMemberAdd(c.fields, c.listed);
        EXPECT_EQ(problem ? problem->message : "", c.message);
        if (problem) {
            EXPECT_EQ(problem->focus, c.focus);
        }
        // Only the duplicate is flagged as a warning.
        if (problem) {
            EXPECT_EQ(problem->warning, std::string(c.message) == kMemberDuplicate);
        }
    }
}

class MemberSwitchTest : public vrqtest::SharedSimulatorSuite {
protected:
    // SetUp stops after a fatal failure in the base suite, aims the session at the shared
    // simulator and clears its SET log, so each test sees only its own SETs.
    void SetUp() override
    {
        SharedSimulatorSuite::SetUp();
        if (HasFatalFailure()) return;
        PointSessionAt(s_sim->sim.Port());
        s_sim->ClearSets();
    }

    // The table window with its first walk done.
    std::unique_ptr<TMSInformationForm> Open()
    {
        auto form = std::make_unique<TMSInformationForm>(&mainWindow);
        EXPECT_TRUE(vrqtest::RunEventsUntil([&] { return !form->TableBinding().IsBusy(); }, 5000));
        return form;
    }

    // Both the table binding and the edit form's binding must be idle, because Add and Delete send
    // through the edit binding and the table re-reads afterwards.
    static void WaitIdle(TMSInformationForm& form)
    {
        EXPECT_TRUE(vrqtest::RunEventsUntil(
            [&] { return !form.TableBinding().IsBusy() && !form.EditForm()->Binding()->IsBusy(); }, 5000));
    }

    // Matches the exact text of column 0, returning -1 when no row holds the ID.
    static int RowOf(const VnListView& list, const std::string& id)
    {
        for (int r = 0; r < list.RowCount(); ++r)
            if (list.Cell(r, 0).toStdString() == id) return r;
        return -1;
    }

    QWidget mainWindow;
    vrqtest::MessageRecorder boxes;
};

const std::string kColumn = "1.3.6.1.4.1.32473.12.8.1.3.1.";

TEST_F(MemberSwitchTest, AddSendsOneSetForTheNewIdThenDeleteRemovesIt)
{
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Member Switch Information Table");
    EXPECT_FALSE(form->DeleteButton->isEnabled());
    ASSERT_EQ(RowOf(*form->ListView1, "7"), -1);

    // Add: the dialog opens with the fields emptied and no row status.
    form->showEditForm = [](TMSEditForm& edit) {
        edit.show();
        EXPECT_TRUE(edit.MSIDEdit->text().isEmpty());
        EXPECT_EQ(edit.Row_Status->currentIndex(), -1);
        EXPECT_TRUE(edit.KeyIDEdit->isEnabled());
        edit.MSIDEdit->setText("7");
        edit.KeyIDEdit->setText("3");
        edit.MS_Password->setText("pw");
        edit.Row_Status->setCurrentIndex(edit.Row_Status->findText("createAndGo"));
        edit.SetButtonClick();
        EXPECT_FALSE(edit.isVisible());
    };
    form->AddButtonClick();
    WaitIdle(*form);
    auto sets = s_sim->Sets();
    ASSERT_EQ(sets.size(), 1u) << form->Memo1->toPlainText().toStdString();
    // One SET of three variables at instance 7: candidate 3 as an integer in column 8, the
    // password as a string in column 9, and Row Status 4 (createAndGo) in column 10.
    EXPECT_EQ(sets[0], (std::vector<std::string>{kColumn + "8.7|2|3", kColumn + "9.7|4|pw", kColumn + "10.7|2|4"}));
    EXPECT_TRUE(boxes.Boxes().empty());

    // Get re-reads the table so that the new member can be found and selected.
    form->GetButtonClick();
    WaitIdle(*form);
    const int row = RowOf(*form->ListView1, "7");
    ASSERT_GE(row, 0);

    // Delete: exactly the row status, 6, at the selected ID; the flag words
    // of the two variables it leaves out come back as they were.
    s_sim->ClearSets();
    VnSNMPVarList& editList = vrqtest::RequestOf(*form->EditForm()->Binding()).varList;
    // Entry 2 is given a flag word of its own before Delete, so the later check shows the saved
    // word is restored exactly.
    editList.Entry(2).flags = VnFlag::ReadWrite | VnFlag::Shown;
    form->ListView1->SelectRow(row);
    EXPECT_TRUE(form->DeleteButton->isEnabled());
    form->DeleteButtonClick();
    WaitIdle(*form);
    sets = s_sim->Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0], std::vector<std::string>{kColumn + "10.7|2|6"});
    EXPECT_FALSE(form->DeleteButton->isEnabled());
    // The exclusions are undone.
    EXPECT_EQ(editList.Entry(1).flags, VnFlag::ReadWrite);
    EXPECT_EQ(editList.Entry(2).flags, VnFlag::ReadWrite | VnFlag::Shown);
    form->GetButtonClick();
    WaitIdle(*form);
    EXPECT_EQ(RowOf(*form->ListView1, "7"), -1);
}

TEST_F(MemberSwitchTest, RefusedAddsSendNothing)
{
    auto form = Open();
    // The first listed ID serves as the duplicate case; with an empty table that case is skipped.
    const std::string listed = form->ListView1->RowCount() > 0 ? form->ListView1->Cell(0, 0).toStdString() : "";
    struct Case {
        const char* name;
        std::string id;
        const char* candidate;
        const char* status;
        const char* message;
    };
    const Case cases[] = {
        {"empty ID", "", "3", "createAndGo", kMemberIdNeeded},
        {"empty candidate", "9", "", "createAndGo", kMemberCandidateNeeded},
        {"status left blank", "9", "3", nullptr, kMemberRowStateCreate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        // A refused Set keeps the dialog open, so the hook closes it itself.
        form->showEditForm = [&](TMSEditForm& edit) {
            edit.show();
            edit.MSIDEdit->setText(QString::fromStdString(c.id));
            edit.KeyIDEdit->setText(c.candidate);
            if (c.status) edit.Row_Status->setCurrentIndex(edit.Row_Status->findText(c.status));
            edit.SetButtonClick();
            EXPECT_TRUE(edit.isVisible());  // the dialog stays open
            edit.close();
        };
        form->AddButtonClick();
        WaitIdle(*form);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{c.message});
    }
    if (!listed.empty()) {
        boxes.Clear();
        form->showEditForm = [&](TMSEditForm& edit) {
            edit.show();
            edit.MSIDEdit->setText(QString::fromStdString(listed));
            edit.KeyIDEdit->setText("3");
            edit.Row_Status->setCurrentIndex(edit.Row_Status->findText("createAndGo"));
            edit.SetButtonClick();
            edit.close();
        };
        form->AddButtonClick();
        WaitIdle(*form);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, kMemberDuplicate);
        // The duplicate is the one refusal shown with a warning icon.
        EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Warning);
    }
    EXPECT_TRUE(s_sim->Sets().empty());

    // Delete without a selected row.
    boxes.Clear();
    form->ListView1->ClearSelection();
    form->DeleteButtonClick();
    // Delete with no row selected asks for a choice and sends nothing.
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{kMemberChooseFirst});
    EXPECT_TRUE(s_sim->Sets().empty());
}

// Member 5 as the device lists it.
std::vector<std::string> MemberFiveSeed()
{
    // Member 5's row in ten columns, with Row Status 1 (active) in column 10.
    return {kColumn + "1.5|2|5",    kColumn + "2.5|4|ms5", kColumn + "3.5|4x|0011223344AA",
            kColumn + "4.5|4|1.00", kColumn + "5.5|4|L2",  kColumn + "6.5|4|VRQ",
            kColumn + "7.5|2|60",   kColumn + "8.5|2|3",   kColumn + "9.5|4|pw",
            kColumn + "10.5|2|1"};
}

TEST_F(MemberSwitchTest, AFailedDeleteSaysWhyAndTheMemberStays)
{
    enum class Failure { Refused, NoAnswer };
    struct Case {
        const char* name;
        Failure failure;
        const char* message;  // the box the add dialog's binding shows
    };
    const Case cases[] = {
        {"refused: written with the read community", Failure::Refused, "(SNMP) Cannot access variable, No Access!"},
        {"no answer: the agent stopped", Failure::NoAnswer, "(SNMPClass) SNMP request timed out!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own agent seeded with member 5, so stopping it or refusing a SET does
        // not touch the shared simulator.
        LoggingSimulator agent;
        ASSERT_TRUE(agent.StartWithSeed(MemberFiveSeed())) << agent.sim.Output();
        const int port = agent.sim.Port();
        PointSessionAt(port, 20);
        auto form = Open();
        ASSERT_GE(RowOf(*form->ListView1, "5"), 0);
        VnSNMPRequest2Edits& edit = *form->EditForm()->Binding();
        VnSNMPVarList& editList = vrqtest::RequestOf(edit).varList;
        const int32_t flags1 = editList.Entry(1).flags;
        const int32_t flags2 = editList.Entry(2).flags;
        if (c.failure == Failure::Refused) {
            // The edit binding writes with the community that the case name calls the read one, so
            // the agent refuses the SET.
            vrqtest::RequestOf(edit).security.writeCommunity = "rdcomm";
        } else {
            agent.sim.Stop();
            // With the agent stopped, the table's re-read would otherwise wait out the binding's
            // default timeout.
            vrqtest::RequestOf(form->TableBinding()).timeout = 20;  // its re-read fails as quickly
        }
        boxes.Clear();
        const QString memoBefore = form->Memo1->toPlainText();
        form->ListView1->SelectRow(RowOf(*form->ListView1, "5"));
        form->DeleteButtonClick();
        // The Delete button is disabled at once, before the answer arrives.
        EXPECT_FALSE(form->DeleteButton->isEnabled());
        // The answer comes later: a box with the reason, and nothing else
        // claims the member gone.
        EXPECT_TRUE(vrqtest::RunEventsUntil([&] { return !boxes.Boxes().empty(); }, 5000));
        WaitIdle(*form);
        // Extra event processing lets any late box or memo line arrive, so the count of one box is
        // meaningful.
        vrqtest::ProcessPendingEvents(50);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].toStdString(), c.message);
        EXPECT_TRUE(agent.Sets().empty());
        const QString memo = form->Memo1->toPlainText();
        // The memo may only grow, and no new line may report a Set as Ok.
        EXPECT_TRUE(memo.startsWith(memoBefore));
        for (const QString& line : memo.mid(memoBefore.size()).split('\n', Qt::SkipEmptyParts))
            EXPECT_FALSE(line.startsWith("Set:") && line.contains("Ok!")) << line.toStdString();
        if (c.failure == Failure::Refused) {
            EXPECT_GE(RowOf(*form->ListView1, "5"), 0) << "the re-read after Delete still lists it";
        }
        // Even after a failed Delete the edit list's flag words come back as they were.
        EXPECT_EQ(editList.Entry(1).flags, flags1);
        EXPECT_EQ(editList.Entry(2).flags, flags2);

        // Put right, the same Delete goes through: the member was there all along.
        if (c.failure == Failure::Refused) {
            vrqtest::RequestOf(edit).security.writeCommunity = "wrcomm1";
        } else {
            // The agent restarts on the same port with the same directory, SET log and seed, so
            // member 5 is listed again.
            ASSERT_TRUE(agent.sim.Start({"--dir", agent.dir.Path() + "/agent", "--set-log", agent.log, "--seed",
                                         agent.dir.Path() + "/seed.snmprec"},
                                        port))
                << agent.sim.Output();
            // The first Delete's read-back, answered now, ends before the
            // next one starts (a slow build may still be running it).
            EXPECT_TRUE(
                vrqtest::RunEventsUntil([&] { return !edit.ReadBackRunning(); }, edit.ReadBackBoundMs() + 2000));
        }
        form->GetButtonClick();
        WaitIdle(*form);
        const int row = RowOf(*form->ListView1, "5");
        ASSERT_GE(row, 0);
        boxes.Clear();
        form->ListView1->SelectRow(row);
        form->DeleteButtonClick();
        WaitIdle(*form);
        vrqtest::ProcessPendingEvents(50);
        EXPECT_TRUE(boxes.Texts().empty()) << (boxes.Texts().empty() ? std::string() : boxes.Texts()[0].toStdString());
        ASSERT_EQ(agent.Sets().size(), 1u);
        EXPECT_EQ(agent.Sets()[0], std::vector<std::string>{kColumn + "10.5|2|6"});
        form->GetButtonClick();
        WaitIdle(*form);
        EXPECT_EQ(RowOf(*form->ListView1, "5"), -1);
    }
}

TEST_F(MemberSwitchTest, ClosingDuringAWalkWaitsForItsAnswer)
{
    LoggingSimulator slow;
    // Every answer is delayed by 300 ms, so the first walk is still running when the form closes.
    ASSERT_TRUE(slow.Start({"--delay", "300"})) << slow.sim.Output();
    PointSessionAt(slow.sim.Port());
    auto form = std::make_unique<TMSInformationForm>(&mainWindow);
    ASSERT_TRUE(form->TableBinding().IsBusy());
    form->close();
    // Closing drops the edit form while the walk is still busy.
    EXPECT_EQ(form->EditForm(), nullptr);
    form.reset();
    // 400 ms is longer than the 300 ms delay, so the answer arrives after the form is gone.
    vrqtest::ProcessPendingEvents(400);  // a late answer finds nothing to write into
}

}  // namespace
