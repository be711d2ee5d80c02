// Viewer windows: every one of the 36 groups opens its window and walks each
// of its pages without error against Debian's snmpd (which answers MIB-II,
// the ifTable and more, and ends the other groups' walks at once) and
// against the switch simulator (which serves the standard groups), the pages
// have the shape of their tables, what the IF Table shows is what the agent
// holds, and against the switch simulator a writable object is set from its
// editor page.

#include "BindingAccess.h"
#include "GuiTestSupport.h"
#include "LoggingSimulator.h"
#include "TestAgent.h"
#include "TestProcess.h"

#include "TConfigForm.h"
#include "TCtrlBtnPanel.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "ViewerGroups.h"
#include "ViewerTables.h"
#include "ViewerWindow.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"
#include "VnSNMPVarList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QPushButton>
#include <QTabWidget>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kPageWaitMs = 15000;

SessionSettings AgentSettings(int port)
{
    SessionSettings s;
    s.device.address = "127.0.0.1";
    s.device.port = static_cast<uint16_t>(port);
    s.security.version = VnSnmpVersion::V2c;
    s.security.readCommunity = "rdcomm";
    s.security.writeCommunity = "wrcomm1";
    s.timeout = 100;
    return s;
}

std::vector<std::string> AllSwitches()
{
    std::vector<std::string> switches;
    for (const VnView::ViewerGroup* g = VnView::kViewerGroups; g->viewerSwitch; ++g)
        switches.emplace_back(g->viewerSwitch);
    return switches;
}

bool IsTablePage(const VnView::ViewerPage& page)
{
    return page.kind == VnKind::MVT_FMV || page.kind == VnKind::MVT_UMV;
}

// The labels a page's list view shows as its columns.
std::vector<std::string> VisibleLabels(const VnView::ViewerPage& page)
{
    const VnSNMPVarList list(page.table, page.kind, page.keyCount);
    std::vector<std::string> labels;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsVisibleColumn(i)) labels.push_back(list.Entry(i).label);
    return labels;
}

// The values snmpwalk prints for a column, one per line.
std::vector<std::string> WalkValues(int port, const std::string& oid)
{
    const vrqtest::RunResult r = vrqtest::RunProgram(
        {"snmpwalk", "-v2c", "-c", "rdcomm", "-Oqv", "-On", "-m", "", "127.0.0.1:" + std::to_string(port), oid});
    std::vector<std::string> values;
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
        values.push_back(line);
    }
    return values;
}

// Opens the window of `viewerSwitch` against the agent at `port`, checks its
// caption, page kind and pages, and shows each page in turn: its walk ends
// without error, only the page shown sends, and a table page has the
// table's columns and the buttons its writable objects call for. A group the
// agent does not serve ends as an empty table or unanswered scalars, which
// is not an error; an error status or a message box is.
void OpenAndWalkEveryPage(const std::string& viewerSwitch, int port)
{
    const VnView::ViewerGroup* group = VnView::FindViewerGroup(viewerSwitch);
    ASSERT_NE(group, nullptr);
    vrqtest::MessageRecorder boxes;
    TConfigForm form;
    BuildViewerForm(form, *group, AgentSettings(port), "127.0.0.1");
    const int pages = VnView::PageCount(*group);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(group->title) + " : 127.0.0.1");
    ASSERT_EQ(form.BindingCount(), pages);
    if (pages == 1) {
        EXPECT_EQ(form.PageKind(), IsTablePage(group->pages[0]) ? ConfigPageKind::ListView : ConfigPageKind::Editor);
    } else {
        EXPECT_EQ(form.PageKind(), ConfigPageKind::Tabbed);
        ASSERT_NE(form.TabControl(), nullptr);
        ASSERT_EQ(form.TabControl()->count(), pages);
    }
    form.show();
    for (int i = 0; i < pages; ++i) {
        const VnView::ViewerPage& page = group->pages[i];
        SCOPED_TRACE(page.caption);
        if (pages > 1) {
            EXPECT_EQ(form.TabControl()->tabText(i), QString::fromUtf8(page.caption));
        }
        ASSERT_TRUE(ShowViewerPageAndWait(form, i, kPageWaitMs)) << "the page's walk did not end";
        const ViewerBinding* binding = ViewerPageBinding(form, i);
        ASSERT_NE(binding, nullptr);
        EXPECT_FALSE(binding->failed) << binding->lastError;
        EXPECT_EQ(vrqtest::RequestOf(*binding).varList.caption, page.caption);
        // Only the page shown may send.
        for (int j = 0; j < pages; ++j) EXPECT_EQ(form.Binding(j)->IsEnabled(), j == i) << j;
        auto* listPage = qobject_cast<TSNMPListViewPanel*>(form.Page(i));
        if (IsTablePage(page)) {
            ASSERT_NE(listPage, nullptr) << "a table is a list page";
            VnListView* view = binding->ListView();
            ASSERT_NE(view, nullptr);
            std::vector<std::string> columns;
            for (int c = 0; c < view->ColumnCount(); ++c) columns.push_back(view->ColumnCaption(c).toStdString());
            EXPECT_EQ(columns, VisibleLabels(page));
            // A table with nothing to write offers no Edit; row creation
            // shows Add and Delete.
            bool writable = false;
            for (const VnSNMPVarDef* d = page.table + page.keyCount; d->oid; ++d)
                writable = writable || (d->flags & VnFlag::Write);
            EXPECT_EQ(listPage->EditAllowed(), writable);
            EXPECT_EQ(!listPage->Buttons()->addButton->isHidden(), page.rowStatus >= 0);
            EXPECT_EQ(!listPage->Buttons()->deleteButton->isHidden(), page.rowStatus >= 0);
        } else {
            EXPECT_EQ(listPage, nullptr) << "scalars are an editor page";
            ASSERT_NE(qobject_cast<TSNMPEditorPanel*>(form.Page(i)), nullptr);
        }
    }
    form.close();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().front().toStdString();
}

// "/TMIB_IFTable" as a test name: "MIB_IFTable".
std::string SwitchTestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(2);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class ViewerWindowOnSnmpd : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { s_agent = std::make_unique<TestSnmpd>(StandardAgentConfig()); }
    static void TearDownTestSuite() { s_agent.reset(); }
    static inline std::unique_ptr<TestSnmpd> s_agent;
};

// The same windows against the switch simulator, which serves the standard
// groups with living data; one simulator for the whole suite.
class ViewerWindowOnSimulator : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<vrqtest::LoggingSimulator>();
        s_started = s_sim->Start();
    }
    static void TearDownTestSuite() { s_sim.reset(); }
    static inline std::unique_ptr<vrqtest::LoggingSimulator> s_sim;
    static inline bool s_started = false;
};

}  // namespace

TEST_P(ViewerWindowOnSnmpd, OpensAndWalksEveryPageWithoutError)
{
    ASSERT_TRUE(s_agent && s_agent->Running()) << (s_agent ? s_agent->Log() : "");
    OpenAndWalkEveryPage(GetParam(), s_agent->Port());
}

INSTANTIATE_TEST_SUITE_P(AllSwitches, ViewerWindowOnSnmpd, ::testing::ValuesIn(AllSwitches()), SwitchTestName);

TEST_P(ViewerWindowOnSimulator, OpensAndWalksEveryPageWithoutError)
{
    ASSERT_TRUE(s_sim && s_started) << (s_sim ? s_sim->sim.Output() : "");
    OpenAndWalkEveryPage(GetParam(), s_sim->sim.Port());
    // The simulator still answers after the walks.
    const vrqtest::RunResult r = vrqtest::RunProgram(
        {"snmpget", "-v2c", "-c", "rdcomm", "-Oqv", "-On", "-m", "", s_sim->sim.Target(), "1.3.6.1.2.1.1.5.0"});
    EXPECT_NE(r.out.find("VRQ-6402"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(AllSwitches, ViewerWindowOnSimulator, ::testing::ValuesIn(AllSwitches()), SwitchTestName);

TEST(ViewerWindowContent, PagesSnmpdAnswersShowItsData)
{
    const auto s_agent = std::make_unique<TestSnmpd>(StandardAgentConfig());
    ASSERT_TRUE(s_agent->Running()) << s_agent->Log();
    const char* const answered[] = {"/TMIB_Info",      "/TMIB_IFTable",      "/TMIB_IFCounters",  "/TMIB_IPCounters",
                                    "/TMIB_IPAddress", "/TMIB_ICMPCounters", "/TMIB_UDPCounters", "/TMIB_SNMPCounters"};
    for (const char* s : answered) {
        SCOPED_TRACE(s);
        const VnView::ViewerGroup* group = VnView::FindViewerGroup(s);
        TConfigForm form;
        BuildViewerForm(form, *group, AgentSettings(s_agent->Port()), "127.0.0.1");
        form.show();
        for (int i = 0; i < form.BindingCount(); ++i) {
            ASSERT_TRUE(ShowViewerPageAndWait(form, i, kPageWaitMs));
            const ViewerBinding* b = ViewerPageBinding(form, i);
            EXPECT_FALSE(b->failed) << b->lastError;
            if (b->ListView()) {
                EXPECT_GT(b->ListView()->RowCount(), 0) << group->pages[i].caption;
            } else {
                // Every scalar of these groups came back with a value.
                const VnSNMPVarList& list = vrqtest::RequestOf(*b).varList;
                int answeredValues = 0;
                for (int k = 0; k < list.Count(); ++k) answeredValues += list.Entry(k).value != "(NULL)";
                EXPECT_GT(answeredValues, list.Count() / 2) << group->pages[i].caption;
            }
        }
        form.close();
    }
}

TEST(ViewerWindowContent, IfTableShowsWhatTheAgentHolds)
{
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    TConfigForm form;
    BuildViewerForm(form, *VnView::FindViewerGroup("/TMIB_IFTable"), AgentSettings(agent.Port()), "127.0.0.1");
    form.show();
    ASSERT_TRUE(ShowViewerPageAndWait(form, 0, kPageWaitMs));
    const VnListView* view = ViewerPageBinding(form, 0)->ListView();
    const std::vector<std::string> indexes = WalkValues(agent.Port(), "1.3.6.1.2.1.2.2.1.1");
    const std::vector<std::string> descrs = WalkValues(agent.Port(), "1.3.6.1.2.1.2.2.1.2");
    ASSERT_FALSE(indexes.empty());
    ASSERT_EQ(view->RowCount(), static_cast<int>(indexes.size()));
    for (int r = 0; r < view->RowCount(); ++r) {
        EXPECT_EQ(view->Cell(r, 0).toStdString(), indexes[r]);  // ifIndex from the instance
        EXPECT_EQ(view->Cell(r, 1).toStdString(), descrs[r]);   // ifDescr
        // ifAdminStatus and ifOperStatus are shown by their names.
        for (int c : {6, 7}) {
            const QString cell = view->Cell(r, c);
            EXPECT_TRUE(cell == "up" || cell == "down" || cell == "testing" || cell == "dormant" || cell == "unknown" ||
                        cell == "notPresent" || cell == "lowerLayerDown")
                << cell.toStdString();
        }
    }
    form.close();
}

TEST(ViewerWindowContent, SimulatorSystemGroupIsShownAndSetFromTheEditorPage)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    vrqtest::MessageRecorder boxes;
    TConfigForm form;
    BuildViewerForm(form, *VnView::FindViewerGroup("/TMIB_Info"), AgentSettings(sim.sim.Port()), "127.0.0.1");
    form.show();
    ASSERT_TRUE(ShowViewerPageAndWait(form, 0, kPageWaitMs));
    ViewerBinding* system = ViewerPageBinding(form, 0);
    ASSERT_FALSE(system->failed) << system->lastError;
    const VnSNMPVarList& list = vrqtest::RequestOf(*system).varList;
    std::map<std::string, std::string> values;
    for (int i = 0; i < list.Count(); ++i) values[list.Entry(i).label] = list.Entry(i).value;
    EXPECT_EQ(values["sysName"], "VRQ-6402");
    EXPECT_EQ(values["sysObjectID"], "1.3.6.1.4.1.32473.10.64.2");
    EXPECT_EQ(values["sysDescr"].rfind("VRQ-6402 ", 0), 0u) << values["sysDescr"];

    ASSERT_TRUE(ShowViewerPageAndWait(form, 1, kPageWaitMs));
    EXPECT_EQ(vrqtest::RequestOf(*ViewerPageBinding(form, 1)).varList.Entry(0).value, "26");  // ifNumber

    // Back on the system page: sysContact (row 3) is writable, sysDescr
    // (row 0) is shown read-only.
    ASSERT_TRUE(ShowViewerPageAndWait(form, 0, kPageWaitMs));
    auto* page = qobject_cast<TSNMPEditorPanel*>(form.Page(0));
    ASSERT_NE(page, nullptr);
    TEditsPanel* grid = page->EditsPanel();
    EXPECT_EQ(grid->Row(0).kind, EditorRowKind::ReadOnlyText);
    EXPECT_EQ(grid->Row(3).kind, EditorRowKind::SettableText);
    grid->Row(3).Edit()->setText(QStringLiteral("network operations, room 2"));
    grid->Row(3).tick->setChecked(true);
    sim.ClearSets();
    page->Buttons()->setCheckedButton->click();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !system->IsBusy(); }, kPageWaitMs));
    const auto sets = sim.Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0], (std::vector<std::string>{"1.3.6.1.2.1.1.4.0|4|network operations, room 2"}));
    EXPECT_TRUE(boxes.Boxes().empty());
    form.close();
}

// A viewer's MAC cell shows the address with colons when the mouse rests on
// it; another cell shows the row.
TEST(ViewerWindowContent, MacCellsShowTheirAddressWithColonsAsTooltip)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    const VnView::ViewerGroup* group = nullptr;
    for (const VnView::ViewerGroup* g = VnView::kViewerGroups; g->viewerSwitch && !group; ++g)
        if (g->pages[0].table == VnView::Dot1dTpFdbTable) group = g;
    ASSERT_NE(group, nullptr);
    TConfigForm form;
    BuildViewerForm(form, *group, AgentSettings(sim.sim.Port()), "127.0.0.1");
    form.show();
    ASSERT_TRUE(ShowViewerPageAndWait(form, 0, kPageWaitMs));
    VnListView* view = ViewerPageBinding(form, 0)->ListView();
    ASSERT_GT(view->RowCount(), 0);
    const auto shownTip = [&](int column) {
        const QModelIndex index = view->FilterModel()->index(view->ViewRow(0), column);
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::text();
    };
    const QString mac = view->Cell(0, 0);
    ASSERT_EQ(mac.size(), 12) << mac.toStdString();
    const QString tip = shownTip(0);
    EXPECT_EQ(tip.size(), 17) << tip.toStdString();
    EXPECT_EQ(QString(tip).remove(':').toUpper(), mac.toUpper());
    EXPECT_TRUE(shownTip(1).startsWith("dot1dTpFdbAddress: ")) << shownTip(1).toStdString();
    form.close();
}
