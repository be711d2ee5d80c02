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
#include "VnControls.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace startup_test;

namespace {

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
            if (!selected && clock.elapsed() < 15000) return;
            poll.stop();
            title = window->windowTitle();
            if (selected) selectedPort = view->Cell(view->SelectedRow(), 0);
            if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
                vrqtest::ProcessPendingEvents(VnListView::kFitDelayMs * 4);
                window->grab().save(dir + QStringLiteral("/port-view-%1.png").arg(port));
            }
            window->close();
        });
        poll.start(20);
        QTest::mouseClick(panel->PortLayer(), Qt::LeftButton, {}, VnFrontPanel::PortJack(port).center());
        EXPECT_EQ(title, "Port Control Table : 127.0.0.1");
        EXPECT_EQ(selectedPort, QString::number(port));
    }
    EXPECT_TRUE(sim.Sets().empty()) << "opening sends nothing";
}

TEST_F(PortView, StatisticsStartTheInterfaceViewerOnThePort)
{
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
    TMainForm::SetViewerStarter([&](const QString& p, const QStringList& a, const QProcessEnvironment& e) {
        program = p;
        arguments = a;
        environment = e;
        return true;
    });
    struct Reset {
        ~Reset() { TMainForm::SetViewerStarter({}); }
    } reset;
    // A viewer named "MIB" beside the module.
    const std::string exe = dir.Write("bin/MIB", "#!/bin/sh\n");
    fs::permissions(exe, fs::perms::owner_all);
    auto inBin = StartMainForm(
        MainFormStart{{"/I127.0.0.1", "/t" + std::to_string(vrqtest::FreeUdpPort()), "/v1", "/Rrdcomm", "/Wwrcomm1"},
                      dir.Str("bin/vrq6402"),
                      QString::fromStdString(dir.Str("none.ini"))});
    inBin->FormCreate();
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
