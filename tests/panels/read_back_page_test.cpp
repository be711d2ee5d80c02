// A SET that timed out on an editor page and on a table page: the time-out
// is shown at once as the failure it is, then the sent variables are read
// back, and the page's status line says whether the switch holds the new
// values or the old ones. Each test pauses its own simulator (SIGSTOP) or
// starts it with a write community the session does not use.

#include "BindingAccess.h"
#include "MibTables.h"
#include "ModalDriver.h"
#include "PanelTestUtil.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

const std::string kMirror = "1.3.6.1.4.1.32473.11.64.1.2.9.";
const std::string kTrunk = "1.3.6.1.4.1.32473.11.64.1.2.8.3.1.";
enum MirrorRow { TargetPort = 0 };
enum TrunkRow { Name = 1, TrunkState = 6 };

class ReadBackPageTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> extra = {}) { ASSERT_TRUE(sim.Start(std::move(extra))) << sim.sim.Output(); }
    QString LastLine(const TSNMPPanel& page) const { return page.MsgPanel()->Memo()->document()->lastBlock().text(); }
    bool LastLineIsError(const TSNMPPanel& page) const
    {
        auto* memo = qobject_cast<VnStatusMemo*>(page.MsgPanel()->Memo());
        return memo && memo->IsErrorLine(memo->document()->blockCount() - 1);
    }
    template <class Binding>
    bool WaitForVerdict(Binding& binding)
    {
        return vrqtest::RunEventsUntil([&] { return !binding.ReadBackRunning(); }, binding.ReadBackBoundMs() + 2000);
    }
    std::vector<std::vector<std::string>> CommittedSets() const { return paneltest::SetsWithoutTypes(sim); }

    // The agent committed `expected`: once, or twice when it took the
    // retry that queued up while it was paused as well.
    void ExpectCommitted(const std::vector<std::string>& expected) const
    {
        const auto sets = CommittedSets();
        ASSERT_FALSE(sets.empty());
        EXPECT_LE(sets.size(), 2u);
        for (const auto& set : sets) EXPECT_EQ(set, expected);
    }

    vrqtest::LoggingSimulator sim;
    QWidget host;
    vrqtest::MessageRecorder boxes;
};

// An editor page: Set Checked against a paused agent, and against one that
// never takes the SET.
TEST_F(ReadBackPageTest, EditorPageSaysWhatTheSwitchHoldsAfterATimeOut)
{
    const struct {
        const char* name;
        bool paused;  // else: the agent drops the SET (another write community)
        bool applied;
        const char* says;
    } cases[] = {
        {"paused agent takes the SET later", true, true, "the switch holds the new values"},
        {"agent never takes it", false, false, "the switch holds the old values (read back): Mirror Logic Target Port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.paused)
            Start();
        else
            Start({"--rwcommunity", "othercomm"});
        auto binding = paneltest::MakeBinding(&host, VnMib::PortMirror, VnKind::SVT_SV, 0, sim.sim.Port());
        vrqtest::RequestOf(*binding).timeout = 50;
        auto* page = new TSNMPEditorPanel(&host, binding.get());
        page->FitHostForm(&host);
        binding->SetAsync(false);
        page->RefreshClick();
        binding->SetAsync(true);
        TEditsPanel& grid = *page->EditsPanel();
        const QString old = grid.Row(TargetPort).Edit()->text();
        const QString port = old == "5" ? "3" : "5";
        // Typed with a leading zero: compared as the number it is.
        grid.Row(TargetPort).Edit()->setText("0" + port);
        grid.Row(TargetPort).tick->setChecked(true);
        sim.ClearSets();

        if (c.paused) sim.sim.Pause();
        page->Buttons()->setCheckedButton->click();
        EXPECT_EQ(binding->LastOutcome(), VnOutcome::Failed);
        EXPECT_TRUE(LastLineIsError(*page));
        EXPECT_TRUE(LastLine(*page).contains("timed out")) << LastLine(*page).toStdString();
        EXPECT_TRUE(binding->ReadBackRunning());
        if (c.paused) sim.sim.Resume();
        ASSERT_TRUE(WaitForVerdict(*binding));

        if (c.applied)
            ExpectCommitted({kMirror + "1.0=" + port.toStdString()});
        else
            EXPECT_TRUE(CommittedSets().empty());
        EXPECT_TRUE(LastLine(*page).contains(c.says)) << LastLine(*page).toStdString();
        EXPECT_EQ(LastLineIsError(*page), !c.applied);
        const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR");
        if (!dir.isEmpty()) host.grab().save(QDir(dir).filePath(c.applied ? "read_back_new.png" : "read_back_old.png"));
        delete page;
        binding.reset();
        sim.sim.Stop();
    }
}

// A table page: Edit through its row dialog and Delete (a destroyed row is
// read back as gone), both against a paused agent.
TEST_F(ReadBackPageTest, TablePageEditAndDeleteAgainstAPausedAgent)
{
    Start();
    host.setWindowTitle(QStringLiteral("Port Trunk Table : 127.0.0.1"));
    auto binding = std::make_unique<VnSNMPRequest2Edits>(&host);
    vrqtest::RequestOf(*binding).varList.Assign(VnSNMPVarList(VnMib::PortTrunkTable, VnKind::MVT_FMV, 1));
    vrqtest::PointRequestAt(vrqtest::RequestOf(*binding), sim.sim.Port(), 50, 1);
    auto* page = new TSNMPListViewPanel(&host, binding.get());
    page->SetAddStatus(TrunkState, "createAndGo");
    page->SetDeleteStatus(TrunkState, "destroy");
    page->FitHostForm(&host);
    VnListView& list = *page->ListViewPanel()->ListView();
    auto refresh = [&] {
        page->RefreshClick();
        return vrqtest::RunEventsUntil([&] { return !binding->IsBusy(); }, 5000);
    };
    ASSERT_TRUE(refresh());
    ASSERT_GE(list.RowCount(), 1);
    const std::string index = list.Cell(0, 0).toStdString();
    sim.ClearSets();

    // ---- Edit: the dialog stays open after the time-out; the verdict comes meanwhile ----
    list.SelectRow(0);
    bool verdictInDialog = false;
    vrqtest::ModalDriver edit([&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TEditsPanel* grid = modal->findChild<TEditsPanel*>();
        ASSERT_NE(grid, nullptr);
        grid->Row(Name).Edit()->setText(QStringLiteral("Later"));
        grid->Row(Name).tick->setChecked(true);
        sim.sim.Pause();
        modal->findChild<TCtrlBtnPanel*>()->setCheckedButton->click();
        EXPECT_TRUE(dialog->isVisible());  // the device did not answer: the dialog stays
        EXPECT_TRUE(LastLine(*page).contains("timed out")) << LastLine(*page).toStdString();
        sim.sim.Resume();
        verdictInDialog = WaitForVerdict(*binding);
        dialog->reject();
    });
    page->Buttons()->editButton->click();
    ASSERT_EQ(edit.Calls(), 1);
    EXPECT_TRUE(verdictInDialog);
    ExpectCommitted({kTrunk + "2." + index + "=Later"});
    EXPECT_EQ(binding->LastReadBack().outcome, VnReadBackOutcome::Applied);
    EXPECT_TRUE(LastLine(*page).contains("the switch holds the new values")) << LastLine(*page).toStdString();

    // ---- Delete ----
    ASSERT_TRUE(refresh());
    sim.ClearSets();
    list.SelectRow(0);
    ASSERT_EQ(list.Cell(0, 0).toStdString(), index);
    boxes.Answer(VnMessageAnswer::Yes);
    QPlainTextEdit* memo = page->MsgPanel()->Memo();
    const int before = memo->document()->blockCount();
    sim.sim.Pause();
    page->Buttons()->deleteButton->click();
    EXPECT_TRUE(LastLine(*page).contains("timed out")) << LastLine(*page).toStdString();
    EXPECT_TRUE(binding->ReadBackRunning());
    sim.sim.Resume();
    ASSERT_TRUE(WaitForVerdict(*binding));
    ExpectCommitted({kTrunk + "7." + index + "=6"});
    EXPECT_EQ(binding->LastReadBack().outcome, VnReadBackOutcome::Applied);
    // The page walks the table again meanwhile: its line may come last.
    QStringList written;
    for (int b = before; b < memo->document()->blockCount(); ++b)
        written << memo->document()->findBlockByNumber(b).text();
    EXPECT_TRUE(written.filter("timed out, but the switch holds the new values").size() == 1)
        << written.join('\n').toStdString();
    delete page;
}

}  // namespace
