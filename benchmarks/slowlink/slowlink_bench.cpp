// The module's reads over a slow link: the simulator answers every request
// 20 ms late (--delay 20), as a switch behind a WAN or VPN link, and holds
// 1,000 forwarding-table entries (--fdb 1000, in the bridge's and the 802.1Q
// table alike). Measured in one run, in alternation:
//  - the "Forwarding/Filtering" window (dot1qTpFdbTable) until its list is
//    full, against snmpbulkwalk -v2c (its default 10 repetitions) of the
//    columns the window reads, one process per column, back to back;
//  - the "Port Control Table" window, likewise;
//  - a tabbed window ("IP Table", both list pages, each tab shown in turn
//    until its read ended), likewise;
//  - the front panel's LED poll, a blocking request: a click that comes
//    while it waits is held back; the time from the poll's end to the
//    click's handling;
//  - the VLAN state (static, port and current VLAN tables, management VLAN),
//    read blocking by the front panel's first port tooltip and by the VLAN
//    membership window, against snmpbulkwalk of the same columns.
// Every window is built from its menu item's var lists as the menu builds
// it, over SNMPv2c, shown offscreen. Prints the figures and the ratios;
// asserts nothing.
// Run by hand: build/benchmarks/slowlink/slowlink_bench [runs] [delay ms]

#include "../BenchStats.h"
#include "../NetSnmpTools.h"
#include "MenuCatalogue.h"
#include "SessionAt.h"
#include "SnmpSession.h"
#include "TConfigForm.h"
#include "TMsgPanel.h"
#include "TPanelForm.h"
#include "TSNMPPanel.h"
#include "TestProcess.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPRequest2Leds.h"
#include "VlanMembership.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Median;
using bench::Spread;

void Wait(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The window of a list-view or page item, its pages as the menu builds
// them (without the extras that play no part in a read).
std::unique_ptr<TConfigForm> BuildWindow(const VnMenuEntry& entry)
{
    auto form = std::make_unique<TConfigForm>();
    const bool multi = entry.action == VnMenuAction::Pages;
    const size_t count = multi ? entry.listCount : 1;
    if (multi) form->SetMultiPage();
    for (size_t i = 0; i < count; ++i) {
        const VnMenuVarList& list = entry.lists[i];
        auto binding = std::make_unique<VnSNMPRequest2Edits>(form.get());
        binding->AssignVarList(VnSNMPVarList(list.table, list.kind, list.keyCount));
        const QString caption = QString::fromLatin1(list.pageCaption ? list.pageCaption : "");
        if (!multi)
            form->SetListViewPage(std::move(binding));
        else if (list.page == VnPageKind::ListView)
            form->AddListViewPage(caption, std::move(binding));
        else
            form->AddEditorPage(caption, std::move(binding));
    }
    return form;
}

bool PageRead(TConfigForm& form, int index)
{
    TSNMPPanel* page = form.Page(index);
    VnSNMPRequest2Edits* binding = form.Binding(index);
    return page && binding && !binding->IsBusy() && page->MsgPanel() &&
           !page->MsgPanel()->Memo()->toPlainText().trimmed().isEmpty();
}

// A new window of the item, shown, until every page has been read (each
// tab in turn); ms, or -1 when a read did not end or failed.
double FillWindow(const VnMenuEntry& entry, int& rows)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<TConfigForm> form = BuildWindow(entry);
    form->show();
    rows = 0;
    bool ok = true;
    for (int i = 0; i < form->BindingCount(); ++i) {
        if (QTabWidget* tabs = form->TabControl()) tabs->setCurrentIndex(i);
        Wait([&] { return PageRead(*form, i); }, 120000);
        const QString status = form->Page(i)->MsgPanel()->Memo()->toPlainText();
        if (!PageRead(*form, i) || !status.contains("Ok!")) ok = false;
        rows += form->Binding(i)->RowCount();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    form->close();
    return ok ? ms : -1;
}

// The column OIDs a window's reads fetch.
std::vector<std::string> FetchedColumns(const VnMenuEntry& entry)
{
    std::vector<std::string> oids;
    const size_t count = entry.action == VnMenuAction::Pages ? entry.listCount : 1;
    for (size_t i = 0; i < count; ++i) {
        const VnMenuVarList& list = entry.lists[i];
        VnSNMPVarList vars(list.table, list.kind, list.keyCount);
        for (int k = 0; k < vars.Count(); ++k)
            if (vars.IsFetched(k)) oids.push_back(vars.Entry(k).oid);
    }
    return oids;
}

// snmpbulkwalk of every column, one after the other; ms and varbinds, -1
// when one failed.
double BulkWalkColumns(const std::vector<std::string>& oids, const QString& agent, const QProcessEnvironment& env,
                       int& lines)
{
    QElapsedTimer clock;
    clock.start();
    lines = 0;
    for (const std::string& oid : oids) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start("snmpbulkwalk", {"-v2c", "-c", "rdcomm", "-On", "-t", "5", agent, QString::fromStdString(oid)});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) return -1;
        lines += static_cast<int>(p.readAllStandardOutput().count('\n'));
    }
    return clock.nsecsElapsed() / 1e6;
}

// The columns vlan::ReadVlanState fetches.
std::vector<std::string> VlanStateColumns()
{
    std::vector<std::string> oids;
    for (const VnSNMPVarDef* table :
         {vlan::kStaticTable, vlan::kPortVlanTable, vlan::kCurrentTable, vlan::kManagementVlan}) {
        const VnSNMPVarList vars(table, VnKind::MVT_UMV, 0);
        for (int k = 0; k < vars.Count(); ++k)
            if (vars.IsFetched(k)) oids.push_back(vars.Entry(k).oid);
    }
    return oids;
}

// The VLAN state read as the front panel and the VLAN window read it; ms, -1
// when it failed.
double ReadVlans(int& vlans)
{
    QElapsedTimer clock;
    clock.start();
    try {
        vlans = static_cast<int>(vlan::ReadVlanState().vlans.size());
    } catch (const std::exception&) {
        return -1;
    }
    return clock.nsecsElapsed() / 1e6;
}

// The front panel's LED poll with a click that comes while it waits: the
// time from the end of the poll's blocking wait to the click's handling.
double PollThenClick(TPanelForm& panel, QWidget& window, QPushButton& button)
{
    QElapsedTimer clock;
    clock.start();
    qint64 polledNs = -1, clickedNs = -1;
    const QMetaObject::Connection c =
        QObject::connect(&button, &QPushButton::clicked, [&] { clickedNs = clock.nsecsElapsed(); });
    QTimer::singleShot(5, [&] {
        const QPointF local(button.width() / 2.0, button.height() / 2.0);
        const QPointF inWindow = button.mapTo(&window, local.toPoint());
        const QPointF global = button.mapToGlobal(local.toPoint());
        QWindowSystemInterface::handleMouseEvent(window.windowHandle(), inWindow, global, Qt::LeftButton,
                                                 Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(window.windowHandle(), inWindow, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
    });
    QTimer::singleShot(0, [&] {
        panel.Leds()->PollTick();  // blocking: returns when the reply has been shown
        polledNs = clock.nsecsElapsed();
    });
    Wait([&] { return clickedNs >= 0 && polledNs >= 0; }, 10000);
    QObject::disconnect(c);
    if (clickedNs < 0 || polledNs < 0) return -1;
    return (clickedNs - polledNs) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int delayMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 20;
    QTemporaryDir work;
    InitSnmpSession(work.path().toStdString());

    vrqtest::Simulator sim;
    QDir().mkpath(work.filePath("sim"));
    if (!sim.Start({"--dir", work.filePath("sim").toStdString(), "--still", "--delay", std::to_string(delayMs), "--fdb",
                    "1000"})) {
        std::fprintf(stderr, "slowlink_bench: the simulator did not start\n%s", sim.Output().c_str());
        ShutdownSnmpSession();
        return 1;
    }
    const vrqtest::SessionAt session(sim.Port());
    const QProcessEnvironment env = bench::NetSnmpToolEnvironment(work.filePath("tools"));
    const QString agent = QString::fromStdString(sim.Target());

    struct Window {
        const char* name;
        const char* handler;
        const VnMenuEntry* entry = nullptr;
        std::vector<std::string> columns;
        std::vector<double> module, tool;
        int rows = 0, lines = 0;
    };
    Window windows[] = {
        {"Forwarding/Filtering (1,000 entries)", "N8021QVLAN1Click"},
        {"Port Control Table", "PortControl1Click"},
        {"tabbed window \"IP Table\" (all pages)", "IPTable1Click"},
    };
    for (Window& w : windows) {
        w.entry = VnMenu::FindByHandler(w.handler);
        if (!w.entry) {
            std::fprintf(stderr, "slowlink_bench: no menu item %s\n", w.name);
            return 1;
        }
        w.columns = FetchedColumns(*w.entry);
    }
    std::printf("slowlink_bench: simulator on udp %s answering %d ms late, SNMPv2c, %d runs, medians\n\n",
                sim.Target().c_str(), delayMs, runs);

    // The front panel in a window with a button to click.
    QWidget panelWindow;
    auto* layout = new QVBoxLayout(&panelWindow);
    auto* status = new QLabel(&panelWindow);
    auto* button = new QPushButton("click", &panelWindow);
    auto* panel = new TPanelForm(&panelWindow, status);
    layout->addWidget(panel);
    layout->addWidget(button);
    layout->addWidget(status);
    panelWindow.show();
    Wait([] { return false; }, 300);
    if (panel->Leds() && panel->Leds()->PollTimer()) panel->Leds()->PollTimer()->stop();
    std::vector<double> clicks;
    const std::vector<std::string> vlanColumns = VlanStateColumns();
    std::vector<double> vlanModule, vlanTool;
    int vlans = 0, vlanLines = 0;

    // In alternation; one untimed round first.
    for (int run = -1; run < runs; ++run) {
        for (Window& w : windows) {
            const double ms = FillWindow(*w.entry, w.rows);
            const double toolMs = BulkWalkColumns(w.columns, agent, env, w.lines);
            if (run < 0) continue;
            w.module.push_back(ms);
            w.tool.push_back(toolMs);
        }
        const double click = panel->Leds() ? PollThenClick(*panel, panelWindow, *button) : -1;
        if (run >= 0) clicks.push_back(click);
        const double vlanMs = ReadVlans(vlans);
        const double vlanToolMs = BulkWalkColumns(vlanColumns, agent, env, vlanLines);
        if (run >= 0) {
            vlanModule.push_back(vlanMs);
            vlanTool.push_back(vlanToolMs);
        }
    }

    for (const Window& w : windows) {
        const double m = Median(w.module), t = Median(w.tool);
        std::printf("%s\n", w.name);
        std::printf("  window filled                                  %9.1f ms  %5d rows%s\n", m, w.rows,
                    Spread(w.module).c_str());
        std::printf("  snmpbulkwalk -v2c of its %2zu columns, one by one %9.1f ms  %5d varbinds%s\n", w.columns.size(),
                    t, w.lines, Spread(w.tool).c_str());
        std::printf("  ratio window / snmpbulkwalk                    %9.2f   (target <= 1.0)\n",
                    m > 0 && t > 0 ? m / t : -1.0);
    }
    std::printf("front panel LED poll (blocking) with a click held back while it waits\n");
    std::printf("  click handled after the poll's end             %9.1f ms%s  (target <= 100)\n", Median(clicks),
                Spread(clicks).c_str());
    if (std::any_of(clicks.begin(), clicks.end(), [](double v) { return v < 0; }))
        std::printf("  (a click was not handled within 10 s: its figure is -1)\n");
    {
        const double m = Median(vlanModule), t = Median(vlanTool);
        std::printf("VLAN state (front panel tooltip, VLAN window), blocking\n");
        std::printf("  read                                           %9.1f ms  %5d VLANs%s\n", m, vlans,
                    Spread(vlanModule).c_str());
        std::printf("  snmpbulkwalk -v2c of its %2zu columns, one by one %9.1f ms  %5d varbinds%s\n",
                    vlanColumns.size(), t, vlanLines, Spread(vlanTool).c_str());
        std::printf("  ratio VLAN read / snmpbulkwalk                 %9.2f   (target <= 1.0)\n",
                    m > 0 && t > 0 ? m / t : -1.0);
    }

    sim.Stop();
    ShutdownSnmpSession();
    return 0;
}
