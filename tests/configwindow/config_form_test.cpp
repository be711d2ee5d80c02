// The configuration window against the switch simulator: page kinds and
// their misuse, the menu handlers' build-and-show with its error path, the
// one first refresh, tab switching, and closing while a walk runs.

#include "BindingAccess.h"
#include "MibTables.h"
#include "ModalDriver.h"
#include "PanelTestUtil.h"
#include "TConfigForm.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"
#include "VnException.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using paneltest::CountingBinding;
using paneltest::MakeCounting;

// Returns the thrown message, or "(no error)" when the call returns normally, so a missing refusal
// shows up as a mismatch with the expected text.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const VnException& e) {
        return e.Message();
    }
    return "(no error)";
}

// A window whose page kind a test can spoil, to reach the refresh of an
// unknown kind.
class SpoiledForm : public TConfigForm {
public:
    // Casts any byte into the page kind, so a value outside the known kinds reaches
    // RefreshActivePage.
    void SetKind(uint8_t kind) { m_pageKind = static_cast<ConfigPageKind>(kind); }
};

// Tests get Trunks, a binding used for list-view pages, and Mirror, a binding used for editor
// pages, both aimed at the simulator's port.
class ConfigFormTest : public paneltest::SimulatorSuite {
public:
    std::unique_ptr<CountingBinding> Trunks(QWidget* owner)
    {
        return MakeCounting(owner, VnMib::PortTrunkTable, VnKind::MVT_FMV, 1, Port());
    }
    std::unique_ptr<CountingBinding> Mirror(QWidget* owner)
    {
        return MakeCounting(owner, VnMib::PortMirror, VnKind::SVT_SV, 0, Port());
    }

protected:
    // Collects message boxes raised during a test, so tests can tell boxes apart from status-line
    // errors.
    vrqtest::MessageRecorder boxes;
};

TEST_F(ConfigFormTest, MisuseIsRefusedWithItsOwnText)
{
    // Each case misuses a fresh form and expects exactly this text from the thrown VnException.
    const struct {
        const char* name;
        std::function<void(TConfigForm&, ConfigFormTest&)> call;
        const char* text;
    } cases[] = {
        {"editor page after a table page",
         [](TConfigForm& f, ConfigFormTest& t) {
             f.SetListViewPage(t.Trunks(&f));
             f.SetEditorPage(t.Mirror(&f));
         },
         "Can not change Type of a Config Form!"},
        {"tabs after an editor page",
         [](TConfigForm& f, ConfigFormTest& t) {
             f.SetEditorPage(t.Mirror(&f));
             f.SetMultiPage();
         },
         "Can not change Type of a Config Form!"},
        {"editor tab without tabs", [](TConfigForm& f, ConfigFormTest& t) { f.AddEditorPage("Mirror", t.Mirror(&f)); },
         "Can not add editor page to a none-page pannel!"},
        {"table tab without tabs", [](TConfigForm& f, ConfigFormTest& t) { f.AddListViewPage("Trunks", t.Trunks(&f)); },
         "Can not add listview page to a none-page pannel!"},
        {"a wrong add label",
         [](TConfigForm& f, ConfigFormTest& t) { f.SetListViewPage(t.Trunks(&f), 6, "createAndWait", 6, "destroy"); },
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndWait"},
        {"an unknown page kind",
         [](TConfigForm& f, ConfigFormTest&) {
             // The form passed in is the SpoiledForm created below, so this downcast holds.
             static_cast<SpoiledForm&>(f).SetKind(7);
             f.RefreshActivePage();
         },
         "Refresh a Form with unknown Form Type!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form per case keeps one case's page kind from affecting the next.
        SpoiledForm form;
        EXPECT_EQ(ErrorOf([&] { c.call(form, *this); }), c.text);
    }
}

TEST_F(ConfigFormTest, BuildErrorIsShownAndFreesWindowAndBindings)
{
    bool destroyed = false;
    bool shown = false;
    vrqtest::ModalDriver driver([&](QWidget*) { shown = true; });
    // The builder sets an editor page twice, and the second call throws. ExecConfigForm must then
    // return -1, show the text in one box, destroy the first binding and never run the modal.
    const int result = ExecConfigForm(nullptr, [&](TConfigForm& form) {
        auto binding = Mirror(&form);
        binding->destroyed = &destroyed;
        form.SetEditorPage(std::move(binding));
        form.SetEditorPage(Mirror(&form));
    });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(destroyed);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Can not change Type of a Config Form!"));
    // Lets any queued show run before checking that the driver never saw a modal window.
    vrqtest::ProcessPendingEvents();
    EXPECT_FALSE(shown);
}

TEST_F(ConfigFormTest, BuiltWindowIsShownRefreshedAndFreedAfterClosing)
{
    bool destroyed = false;
    int refreshesSeen = -1;
    CountingBinding* seen = nullptr;
    // Runs once the window is modal. It waits up to 5000 for the first refresh to finish, records
    // the count, then clicks the page's close button so ExecConfigForm returns.
    vrqtest::ModalDriver driver([&](QWidget* modal) {
        auto* form = qobject_cast<TConfigForm*>(modal);
        ASSERT_NE(form, nullptr);
        // seen is set by the builder below, which runs before the window is shown.
        vrqtest::RunEventsUntil([&] { return seen->refreshes == 1 && !seen->IsBusy(); }, 5000);
        refreshesSeen = seen->refreshes;
        form->Page(0)->Buttons()->closeButton->click();
    });
    ExecConfigForm(nullptr, [&](TConfigForm& form) {
        form.setWindowTitle(QStringLiteral("Port Mirror Information : 127.0.0.1"));
        auto binding = Mirror(&form);
        binding->destroyed = &destroyed;
        seen = binding.get();
        form.SetEditorPage(std::move(binding));
    });
    // Exactly one modal, one refresh, the binding freed on closing, and no boxes.
    EXPECT_EQ(driver.Calls(), 1);
    EXPECT_EQ(refreshesSeen, 1);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ConfigFormTest, WindowWithoutPageShowsNothingAndRefreshesNothing)
{
    TConfigForm form;
    // A form without a page reports kind None and has no active binding even after being shown.
    EXPECT_EQ(form.PageKind(), ConfigPageKind::None);
    EXPECT_EQ(form.size(), QSize(159, 105));
    form.show();
    vrqtest::ProcessPendingEvents(50);
    EXPECT_EQ(form.ActiveBinding(), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ConfigFormTest, FirstRefreshRunsOnceAfterTheWindowIsShown)
{
    TConfigForm form;
    auto binding = Mirror(&form);
    CountingBinding* b = binding.get();
    form.SetEditorPage(std::move(binding));
    vrqtest::ProcessPendingEvents(50);
    // No refresh runs before the window is shown, even with events processed.
    EXPECT_EQ(b->refreshes, 0);  // not before the window is shown
    form.show();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b->refreshes == 1 && !b->IsBusy(); }, 5000));
    // Hiding and showing again starts no second refresh; the count stays at 1.
    form.hide();
    form.show();
    vrqtest::ProcessPendingEvents(100);
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_EQ(form.ActiveBinding(), b);
    // The status line of that refresh is in the page's message panel.
    const QString status = form.Page(0)->MsgPanel()->Memo()->toPlainText();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Get: (VnSNMP++) Ok!"))) << status.toStdString();
}

TEST_F(ConfigFormTest, RefreshErrorGoesToTheStatusLine)
{
    TConfigForm form;
    auto binding = Mirror(&form);
    vrqtest::RequestOf(*binding).device.address = "300.1.1.1";  // no such address: the request cannot start
    form.SetEditorPage(std::move(binding));
    // Called directly: a request that cannot start writes a "Get: " status line without "Ok!" and
    // raises no box.
    form.RefreshActivePage();
    const QString status = form.Page(0)->MsgPanel()->Memo()->toPlainText();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Get: "))) << status.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("Ok!")));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ConfigFormTest, TabsGrowTheWindowAndOnlyTheVisibleTabSends)
{
    TConfigForm form;
    form.SetMultiPage();
    auto first = Trunks(&form);
    auto second = Mirror(&form);
    CountingBinding* b1 = first.get();
    CountingBinding* b2 = second.get();
    // Passing the add label and value makes the list page show its add button.
    TSNMPPanel* p1 = form.AddListViewPage("Trunks", std::move(first), 6, "createAndGo", 6, "destroy");
    TSNMPPanel* p2 = form.AddEditorPage("Mirror", std::move(second));
    EXPECT_EQ(form.PageKind(), ConfigPageKind::Tabbed);
    ASSERT_EQ(form.TabControl()->count(), 2);
    EXPECT_EQ(form.TabControl()->tabText(0), QStringLiteral("Trunks"));
    EXPECT_EQ(p1->PageCaption(), QStringLiteral("Trunks"));
    EXPECT_FALSE(static_cast<TSNMPListViewPanel*>(p1)->Buttons()->addButton->isHidden());
    // Adding the tabs refreshed nothing; the window holds the larger page.
    EXPECT_EQ(b1->refreshes + b2->refreshes, 0);
    // The form is at least as wide as the wider of its two tab pages.
    EXPECT_GE(form.width(), std::max(p1->width(), p2->width()));
    form.show();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b1->refreshes == 1 && !b1->IsBusy(); }, 5000));
    // Only the visible tab's binding is enabled, so only that one sends.
    EXPECT_TRUE(b1->IsEnabled());
    EXPECT_FALSE(b2->IsEnabled());
    // Switching tabs disables the first binding, enables the second and refreshes it once; the
    // first binding is not refreshed again.
    form.TabControl()->setCurrentIndex(1);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b2->refreshes == 1 && !b2->IsBusy(); }, 5000));
    EXPECT_FALSE(b1->IsEnabled());
    EXPECT_TRUE(b2->IsEnabled());
    EXPECT_EQ(form.ActiveBinding(), b2);
    EXPECT_EQ(b1->refreshes, 1);
}

// Tab switching and closing while walks are slow.
class SlowConfigFormTest : public ::testing::Test {
protected:
    // One simulator serves the whole suite and replies after the given delay. Its start result is
    // kept so SetUp can fail each test with the simulator's output.
    static void SetUpTestSuite()
    {
        s_slow = new vrqtest::LoggingSimulator;
        s_started = s_slow->Start({"--delay", "300"});
    }
    // SilentConfigFormTest inherits this teardown, which also frees the simulator that suite
    // starts.
    static void TearDownTestSuite()
    {
        delete s_slow;
        s_slow = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_started) << s_slow->sim.Output(); }
    // A table binding to the slow simulator, with the request's timeout set to 100 unless the
    // caller passes another.
    static std::unique_ptr<CountingBinding> Table(QWidget* owner, const VnSNMPVarDef* table, int timeout = 100)
    {
        auto b = MakeCounting(owner, table, VnKind::MVT_UMV, 1, s_slow->sim.Port());
        vrqtest::RequestOf(*b).timeout = timeout;
        return b;
    }
    // Reads column 0 of every row; page must be a list-view page, as the cast assumes.
    static QStringList FirstColumn(TSNMPPanel* page)
    {
        VnListView* list = static_cast<TSNMPListViewPanel*>(page)->ListViewPanel()->ListView();
        QStringList cells;
        for (int r = 0; r < list->RowCount(); ++r) cells << list->Cell(r, 0);
        return cells;
    }

    // Inline statics, so SilentConfigFormTest shares these same two variables rather than getting
    // its own.
    static inline vrqtest::LoggingSimulator* s_slow = nullptr;
    static inline bool s_started = false;
    vrqtest::MessageRecorder boxes;
};

TEST_F(SlowConfigFormTest, LeavingATabStopsItsWalkAndTheNewTabRefreshesOnce)
{
    TConfigForm form;
    form.SetMultiPage();
    auto first = Table(&form, VnMib::PortTrunkTable);
    auto second = Table(&form, VnMib::MibCapabilitiesTable);
    CountingBinding* b1 = first.get();
    CountingBinding* b2 = second.get();
    TSNMPPanel* p1 = form.AddListViewPage("Trunks", std::move(first));
    TSNMPPanel* p2 = form.AddListViewPage("Capabilities", std::move(second));
    form.show();
    // Switches only once the first walk has a request outstanding.
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b1->IsBusy(); }, 5000));
    form.TabControl()->setCurrentIndex(1);
    // The new tab's refresh is counted as soon as the index changes.
    EXPECT_EQ(b2->refreshes, 1);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !b1->IsBusy() && !b2->IsBusy(); }, 10000));
    // The first tab's walk ended with the answer that was on its way.
    EXPECT_EQ(b1->refreshes, 1);
    // The first tab keeps only the one row from the answer that was in flight; the second tab's
    // walk completes with four rows.
    EXPECT_EQ(FirstColumn(p1).size(), 1);
    EXPECT_EQ(FirstColumn(p2).size(), 4);
    EXPECT_EQ(b2->refreshes, 1);
}

TEST_F(SlowConfigFormTest, ComingBackToATabWhoseWalkIsStillOutstandingRestartsItCleanly)
{
    TConfigForm form;
    form.SetMultiPage();
    auto first = Table(&form, VnMib::PortTrunkTable);
    auto second = Table(&form, VnMib::MibCapabilitiesTable);
    CountingBinding* b1 = first.get();
    CountingBinding* b2 = second.get();
    TSNMPPanel* p1 = form.AddListViewPage("Trunks", std::move(first));
    form.AddListViewPage("Capabilities", std::move(second));
    form.show();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b1->IsBusy(); }, 5000));
    form.TabControl()->setCurrentIndex(1);
    // Returns to the first tab before that tab's outstanding answer has arrived.
    form.TabControl()->setCurrentIndex(0);  // the first walk's answer is still on its way
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !b1->IsBusy() && !b2->IsBusy(); }, 10000));
    // A new walk of the first tab, and the stale one did not go on beside it:
    // every row once.
    EXPECT_EQ(b1->refreshes, 2);
    // Rows "1" and "2" appear once each: the stale walk's late answer added nothing beside the new
    // walk's rows.
    EXPECT_EQ(FirstColumn(p1), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(form.ActiveBinding(), b1);
    EXPECT_FALSE(b2->IsEnabled());
}

TEST_F(SlowConfigFormTest, ClosingDuringAWalkShowsTheOutstandingAnswerAndSendsNoMore)
{
    TConfigForm form;
    auto binding = Table(&form, VnMib::PortTrunkTable);
    CountingBinding* b = binding.get();
    bool destroyed = false;
    b->destroyed = &destroyed;
    TSNMPPanel* page = form.SetListViewPage(std::move(binding));
    form.show();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b->IsBusy(); }, 5000));
    // Clicking close during a walk frees the binding at once and hides the form.
    page->Buttons()->closeButton->click();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(form.BindingCount(), 0);
    EXPECT_FALSE(form.isVisible());
    // The page still holds the one row that was answered before closing.
    EXPECT_EQ(FirstColumn(page).size(), 1);
    // Nothing the window still has reacts to the posted refresh or a click.
    QCoreApplication::postEvent(&form, new QEvent(TConfigForm::kRefreshMessage));
    page->Buttons()->refreshButton->click();
    vrqtest::ProcessPendingEvents(50);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Replies later than the request's time-out and retries.
class SilentConfigFormTest : public SlowConfigFormTest {
protected:
    // Hides the base suite's set-up to start the simulator with a far longer delay, so replies
    // arrive after the time-out.
    static void SetUpTestSuite()
    {
        s_slow = new vrqtest::LoggingSimulator;
        s_started = s_slow->Start({"--delay", "4000"});
    }
};

TEST_F(SilentConfigFormTest, ClosingWaitsNoLongerThanTheRequestsTimeOutAndRetries)
{
    TConfigForm form;
    auto binding = Table(&form, VnMib::PortTrunkTable, 50);  // 0.5 s, one retry
    CountingBinding* b = binding.get();
    // With timeout 50 and one retry, 50 × 10 × (1 + 1) = 1000, compared below with the elapsed
    // milliseconds.
    const int limitMs = vrqtest::RequestOf(*b).timeout * 10 * (vrqtest::RequestOf(*b).retries + 1);
    bool destroyed = false;
    b->destroyed = &destroyed;
    form.SetListViewPage(std::move(binding));
    form.show();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b->IsBusy(); }, 5000));
    QElapsedTimer clock;
    clock.start();
    // The time close takes, including any wait for the outstanding request, is what gets measured.
    form.close();
    const qint64 elapsed = clock.elapsed();
    EXPECT_TRUE(destroyed);
    // The bound plus room for a loaded machine; far below the reply's delay.
    EXPECT_LT(elapsed, limitMs + 1500) << elapsed;
}

}  // namespace
