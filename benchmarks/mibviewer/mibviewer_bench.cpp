// The forwarding table of a busy switch, walked several ways in one run
// against the simulator started with 10,000 entries: into the Bridge viewer's
// "Forwarding Table" window (offscreen; its page refreshed as a user's
// Refresh does, every row into the page's list view; the viewers walk with
// GET-BULK over SNMPv2c), by the request engine alone as that page reads
// dot1dTpFdbTable (a blocking Fetch loop, one GET-NEXT of the two non-key
// columns per row, the address taken from the index; then the same in bulk),
// and by Debian's `snmpwalk -v2c` (one GET-NEXT per cell) and `snmpbulkwalk
// -v2c` (GET-BULK, its default 10 repetitions) of the same table, whole
// processes. Prints the times and the ratios, and the resident size of this
// process with the viewer window empty and with the table in it; asserts
// nothing.
// Run by hand: build/benchmarks/mibviewer/mibviewer_bench [runs] [entries]

#include "../BenchStats.h"
#include "../NetSnmpTools.h"
#include "SnmpSession.h"
#include "TConfigForm.h"
#include "TestProcess.h"
#include "ViewerGroups.h"
#include "ViewerTables.h"
#include "ViewerWindow.h"
#include "VnControls.h"
#include "VnSNMPRequest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Median;
using bench::Spread;
using bench::StatusKb;

const char* const kFdbEntry = "1.3.6.1.2.1.17.4.3.1";
constexpr VnKind kTableKind = VnKind::MVT_UMV;  // a read-only table, as the viewer's list page

[[gnu::noinline]] int BlockingWalk(VnSNMPRequest& req)
{
    int rows = 0;
    for (bool first = true; req.Fetch(first); first = false) ++rows;
    return rows;
}

// Wall time of snmpwalk or snmpbulkwalk in ms and the lines it printed; -1
// when it failed.
double Snmpwalk(const char* tool, const QString& agent, const QProcessEnvironment& env, int& lines)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(tool, {"-v2c", "-c", "rdcomm", "-On", agent, kFdbEntry});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return -1;
    const double ms = clock.nsecsElapsed() / 1e6;
    lines = static_cast<int>(p.readAllStandardOutput().count('\n'));
    return ms;
}

// The viewer window's page refresh: from the start of the refresh until the
// page's binding says it ended; -1 when it did not end in time or failed.
double ViewerRefresh(TConfigForm& form, int& rows)
{
    QElapsedTimer clock;
    clock.start();
    const bool ended = ShowViewerPageAndWait(form, 0, 120000);
    const double ms = clock.nsecsElapsed() / 1e6;
    const ViewerBinding* binding = ViewerPageBinding(form, 0);
    if (!ended || !binding || binding->failed) return -1;
    rows = binding->ListView() ? binding->ListView()->RowCount() : 0;
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int entries = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    QTemporaryDir work;
    InitSnmpSession(work.path().toStdString());

    vrqtest::Simulator sim;
    QDir().mkpath(work.filePath("sim"));
    if (!sim.Start({"--dir", work.filePath("sim").toStdString(), "--fdb", std::to_string(entries)})) {
        std::fprintf(stderr, "mibviewer_bench: the simulator did not start\n%s", sim.Output().c_str());
        ShutdownSnmpSession();
        return 1;
    }
    std::printf(
        "mibviewer_bench: dot1dTpFdbTable of %d entries x 3 columns on the simulator (udp 127.0.0.1:%d), "
        "%d runs, medians\n\n",
        entries, sim.Port(), runs);

    const QProcessEnvironment env = bench::NetSnmpToolEnvironment(work.filePath("tools"));
    const QString agent = QString::fromStdString(sim.Target());

    VnSNMPRequest req;
    req.device.address = "127.0.0.1";
    req.device.port = static_cast<uint16_t>(sim.Port());
    req.security.version = VnSnmpVersion::V2c;
    req.varList.Assign(VnSNMPVarList(VnView::Dot1dTpFdbTable, kTableKind, 1));
    VnSNMPRequest bulkReq;
    bulkReq.device = req.device;
    bulkReq.security = req.security;
    bulkReq.bulkRows = 50;
    bulkReq.varList.Assign(VnSNMPVarList(VnView::Dot1dTpFdbTable, kTableKind, 1));

    // The Bridge viewer's forwarding window, shown offscreen; its first
    // refresh (posted when it appeared) is the untimed round.
    SessionSettings settings;
    settings.device.address = "127.0.0.1";
    settings.device.port = static_cast<uint16_t>(sim.Port());
    settings.security.version = VnSnmpVersion::V2c;
    settings.security.readCommunity = "rdcomm";
    settings.security.writeCommunity = "wrcomm1";
    settings.timeout = 100;
    auto form = std::make_unique<TConfigForm>();
    BuildViewerForm(*form, *VnView::FindViewerGroup("/TBridge_Forwarding"), settings, "127.0.0.1");
    form->show();
    // The empty window: shown, its first refresh posted but not yet run.
    const long rssEmptyKb = StatusKb("VmRSS");
    long rssLoadedKb = -1;

    // In alternation, so that a busy spell of the shared machine falls on
    // all alike; one untimed round first.
    std::vector<double> viewer, engine, engineBulk, tool, bulkTool;
    int viewerRows = 0, rows = 0, bulkRows = 0, lines = 0, bulkLines = 0;
    for (int i = -1; i < runs; ++i) {
        const double toolMs = Snmpwalk("snmpwalk", agent, env, lines);
        const double bulkToolMs = Snmpwalk("snmpbulkwalk", agent, env, bulkLines);
        const double viewerMs = ViewerRefresh(*form, viewerRows);
        if (rssLoadedKb < 0) rssLoadedKb = StatusKb("VmRSS");
        QElapsedTimer clock;
        clock.start();
        rows = BlockingWalk(req);
        const double engineMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        bulkRows = BlockingWalk(bulkReq);
        const double engineBulkMs = clock.nsecsElapsed() / 1e6;
        if (i < 0) continue;
        tool.push_back(toolMs);
        bulkTool.push_back(bulkToolMs);
        viewer.push_back(viewerMs);
        engine.push_back(engineMs);
        engineBulk.push_back(engineBulkMs);
    }
    const long rssEndKb = StatusKb("VmRSS");
    form.reset();
    const double toolMs = Median(tool), bulkToolMs = Median(bulkTool), viewerMs = Median(viewer),
                 engineMs = Median(engine), engineBulkMs = Median(engineBulk);
    std::printf("snmpwalk -v2c of the table (one GET-NEXT per cell)   %9.1f ms  %6d lines%s\n", toolMs, lines,
                Spread(tool).c_str());
    std::printf("snmpbulkwalk -v2c of the table (GET-BULK of 10)      %9.1f ms  %6d lines%s\n", bulkToolMs, bulkLines,
                Spread(bulkTool).c_str());
    std::printf("viewer window, page refresh into its list view       %9.1f ms  %6d rows %s\n", viewerMs, viewerRows,
                Spread(viewer).c_str());
    std::printf("engine, blocking Fetch loop (one GET-NEXT per row)   %9.1f ms  %6d rows %s\n", engineMs, rows,
                Spread(engine).c_str());
    std::printf("engine, blocking Fetch loop in bulk (50 rows)        %9.1f ms  %6d rows %s\n", engineBulkMs, bulkRows,
                Spread(engineBulk).c_str());
    std::printf("\nratio viewer / snmpbulkwalk                          %9.2f   (target <= 1.0)\n",
                bulkToolMs > 0 && viewerMs > 0 ? viewerMs / bulkToolMs : 0.0);
    std::printf("ratio viewer / snmpwalk                              %9.2f\n",
                toolMs > 0 && viewerMs > 0 ? viewerMs / toolMs : 0.0);
    std::printf("ratio engine / snmpwalk                              %9.2f\n", toolMs > 0 ? engineMs / toolMs : 0.0);
    std::printf("ratio engine in bulk / snmpbulkwalk                  %9.2f\n",
                bulkToolMs > 0 ? engineBulkMs / bulkToolMs : 0.0);
    if (*std::min_element(viewer.begin(), viewer.end()) < 0)
        std::printf("(a viewer refresh failed or did not end; its figure is -1)\n");
    std::printf("\nresident size (VmRSS), viewer window shown and empty %9.1f MB\n", rssEmptyKb / 1024.0);
    std::printf("resident size with the %d rows in its list       %9.1f MB  (+%.1f MB; target < 15 MB)\n", viewerRows,
                rssLoadedKb / 1024.0, (rssLoadedKb - rssEmptyKb) / 1024.0);
    std::printf("resident size after all runs                         %9.1f MB\n", rssEndKb / 1024.0);

    sim.Stop();
    ShutdownSnmpSession();
    return 0;
}
