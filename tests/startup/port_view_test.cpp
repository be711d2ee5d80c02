// The front panel's ports in the main window: a click on a port opens the
// port settings window ("Port Control Table") with that port's row
// selected; "Statistics" of its context menu starts the MIB viewer's
// "IF Counters" asking it to select the port's interface.

#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "PortLeds.h"
#include "SessionEnvironment.h"
#include "TestProcess.h"
#include "TPanelForm.h"
#include "GuiTestSupport.h"
#include "TEditsPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"
#include "VnSNMPRequest2Leds.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <map>

using namespace startup_test;

namespace {

// Adds nothing to MainFormSuite, so Start, StartMainForm and dir used below all come from that
// suite.
class PortView : public MainFormSuite {};

}  // namespace

TEST_F(PortView, ClickOnAPortOpensItsSettingsWithItsRowSelected)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.sim.Port()), "/v1", "/Rrdcomm", "/Wwrcomm1"});
    form->FormCreate();
    form->show();
    TPanelForm* panel = form->FrontPanel();
    ASSERT_NE(panel, nullptr);
    // One port from 1 to 24 and port 26, which the last test in this file expects to be typed
    // 1000Base-TX, so both kinds of port are clicked.
    for (int port : {9, 26}) {
        SCOPED_TRACE(port);
        QString title, selectedPort;
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* window = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
            if (!window) return;
            VnSNMPRequest2Edits* binding = window->Binding(0);
            VnListView* view = binding ? binding->ListView() : nullptr;
            const bool selected = view && view->SelectedRow() >= 0;
            // Keeps polling until the first binding's list has a selected row. After 15 seconds it
            // gives up but still records the title, leaving selectedPort empty, so the check fails
            // instead of hanging.
            if (!selected && clock.elapsed() < 15000) return;
            poll.stop();
            title = window->windowTitle();
            // The first cell of the selected row holds the port number, compared below with
            // QString::number(port).
            if (selected) selectedPort = view->Cell(view->SelectedRow(), 0);
            if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
                // Waits four fit delays before the image is taken.
                vrqtest::ProcessPendingEvents(VnListView::kFitDelayMs * 4);
                window->grab().save(dir + QStringLiteral("/port-view-%1.png").arg(port));
            }
            // Closing the modal window ends its loop, so the mouse click below returns and the
            // expectations see what the timer recorded.
            window->close();
        });
        poll.start(20);
        // The click blocks while the port window runs modally; the poll timer fires inside that
        // loop.
        QTest::mouseClick(panel->PortLayer(), Qt::LeftButton, {}, VnFrontPanel::PortJack(port).center());
        EXPECT_EQ(title, "Port Control Table : 127.0.0.1");
        EXPECT_EQ(selectedPort, QString::number(port));
    }
    // The simulator logs every set it receives; opening both windows must have logged none.
    EXPECT_TRUE(sim.Sets().empty()) << "opening sends nothing";
}

TEST_F(PortView, StatisticsStartTheInterfaceViewerOnThePort)
{
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
    // Stands in for starting a process: it records the program, arguments and environment and
    // reports success.
    TMainForm::SetViewerStarter([&](const QString& p, const QStringList& a, const QProcessEnvironment& e) {
        program = p;
        arguments = a;
        environment = e;
        return true;
    });
    // Puts back an empty starter on every way out of this test, including an early return from a
    // failed ASSERT.
    struct Reset {
        ~Reset() { TMainForm::SetViewerStarter({}); }
    } reset;
    // A viewer named "MIB" beside the module.
    const std::string exe = dir.Write("bin/MIB", "#!/bin/sh\n");
    // Gives the owner execute permission on the script, as a program to be started needs.
    fs::permissions(exe, fs::perms::owner_all);
    // The module path puts the main window in bin beside MIB. The port comes from FreeUdpPort, so
    // no agent is expected there; only the starter call is checked.
    auto inBin = StartMainForm(
        MainFormStart{{"/I127.0.0.1", "/t" + std::to_string(vrqtest::FreeUdpPort()), "/v1", "/Rrdcomm", "/Wwrcomm1"},
                      dir.Str("bin/vrq6402"),
                      QString::fromStdString(dir.Str("none.ini"))});
    inBin->FormCreate();
    // The unique_ptr owns the menu built for port 14, since it is given no parent.
    std::unique_ptr<QMenu> menu(inBin->FrontPanel()->BuildPortMenu(14, nullptr));
    for (QAction* action : menu->actions())
        if (action->text() == "Port 14 Statistics...") action->trigger();
    EXPECT_EQ(program.toStdString(), fs::path(exe).lexically_normal().string());
    ASSERT_FALSE(arguments.isEmpty());
    EXPECT_EQ(arguments.last(), "/TMIB_IFCounters");
    EXPECT_EQ(environment.value(kViewerRowVariable), "14");
    // The ordinary menu item asks for no row.
    program.clear();
    inBin->FindMenuAction({"Basic Configuration", "MIB II", "IF Counters"})->trigger();
    EXPECT_FALSE(program.isEmpty());
    EXPECT_FALSE(environment.contains(kViewerRowVariable));
}

namespace {

// The rows of a table window's first page, by the first cell, as column
// caption -> cell.
using Rows = std::map<QString, std::map<QString, QString>>;
// Keyed by each row's first cell, so a repeated first cell overwrites the earlier row. An unknown
// handler gives an empty map, which the size assertions in the caller reject.
Rows ReadTableWindow(TMainForm& form, const char* handler)
{
    Rows rows;
    const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
    if (!entry) return rows;
    // Opens the item and inspects its window once its first refresh has ended, within 8000 ms.
    RunItemAndInspect<TConfigForm>(form, *entry, 8000, FirstRefreshEnded, [&](TConfigForm& window, bool) {
        VnListView* view = window.Binding(0) ? window.Binding(0)->ListView() : nullptr;
        for (int r = 0; view && r < view->RowCount(); ++r)
            for (int c = 0; c < view->ColumnCount(); ++c)
                rows[view->Cell(r, 0)][view->ColumnCaption(c)] = view->Cell(r, c);
        window.close();
    });
    return rows;
}

// The text of an editor window's field, by its label.
QString ReadEditorField(TMainForm& form, const char* handler, const QString& label)
{
    QString text;
    const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
    if (!entry) return text;
    RunItemAndInspect<TConfigForm>(form, *entry, 8000, FirstRefreshEnded, [&](TConfigForm& window, bool) {
        // Only an editor page is read; any other page leaves the text empty. When several rows
        // carry the label, the last one wins.
        if (auto* page = dynamic_cast<TSNMPEditorPanel*>(window.Page(0))) {
            TEditsPanel* grid = page->EditsPanel();
            for (int i = 0; i < grid->RowCount(); ++i)
                if (grid->Row(i).label && grid->Row(i).label->text() == label && grid->Row(i).Edit())
                    text = grid->Row(i).Edit()->text();
        }
        window.close();
    });
    return text;
}

}  // namespace

// The front panel, "Port Information Table", "Port Control Table" and
// "Device Information" tell the same story of every port.
TEST_F(PortView, EveryWindowThatShowsAPortAgrees)
{
    vrqtest::TempDir agentDir;
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", agentDir.Path() + "/agent", "--still"})) << sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v1"});
    form->FormCreate();
    TPanelForm* panel = form->FrontPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Leds(), nullptr);
    // One LED poll fills the panel's port tool tips from the agent before any window is read.
    panel->Leds()->PollTick();
    ASSERT_TRUE(panel->Answered());

    const Rows info = ReadTableWindow(*form, "PortInformation1Click");
    const Rows control = ReadTableWindow(*form, "PortControl1Click");
    const QString inUse = ReadEditorField(*form, "DeviceInformation1Click", "Number Of Port In Use");
    // One row for each of the 26 ports in both tables.
    ASSERT_EQ(info.size(), 26u);
    ASSERT_EQ(control.size(), 26u);
    int up = 0;
    for (int port = 1; port <= 26; ++port) {
        const QString key = QString::number(port);
        SCOPED_TRACE(port);
        const QString tip = panel->PortToolTip(port);
        const bool linked = tip.contains("link up");
        // The bool adds 1 for each port whose tool tip says link up.
        up += linked;
        const auto& row = info.at(key);
        EXPECT_EQ(row.at("Type"), port <= 24 ? "portType-100Base-TX" : "portType-1000Base-TX");
        EXPECT_EQ(row.at("Link Status"), linked ? "link-pass" : "link-fail") << tip.toStdString();
        // The expected Nway status comes from the speed in the tool tip. For example, ", 1000M"
        // expects full-1Gigabps, and a tip with no speed expects auto.
        QString nway = "auto";
        if (tip.contains(", 1000M"))
            nway = "full-1Gigabps";
        else if (tip.contains(", 100M") || tip.contains(", 10/100M"))
            nway = "full-100Mbps";
        else if (tip.contains(", 10M"))
            nway = "full-10Mbps";
        // A gigabit port shown as 10/100M may report either full duplex speed, so both are
        // accepted.
        if (port > 24 && tip.contains(", 10/100M"))
            EXPECT_TRUE(row.at("Nway Status") == "full-100Mbps" || row.at("Nway Status") == "full-10Mbps");
        else
            EXPECT_EQ(row.at("Nway Status"), nway) << tip.toStdString();
        EXPECT_EQ(control.at(key).at("Admin State"), "enabled");
        EXPECT_EQ(control.at(key).at("Nway State"), "nway-enabled");
    }
    // At least one port up and one down, so the count compared below can tell agreement from a
    // constant.
    EXPECT_GT(up, 0);
    EXPECT_LT(up, 26);
    // Device Information's ports in use must equal the link-up count, for example "5" when five
    // tool tips say link up.
    EXPECT_EQ(inUse, QString::number(up));
}
