// A whole-switch configuration snapshot against the simulator, printed,
// nothing asserted. Run by hand: build/benchmarks/snapshot/snapshot_bench [runs]
//
//  - snapshot::Take over every page of every configuration window of the
//    menu (the engine's blocking GET and GET-NEXT walks, one row per request,
//    as the windows read them);
//  - Debian's snmpbulkwalk (GETBULK) of the same subtrees, one process per
//    page, run back to back: for a table the entry its columns share, for a
//    group of scalars the prefix its variables share (which may hold more
//    objects than the window shows; the varbind count is printed).
//
// The simulator runs with --still, so that every run reads the same values.

#include "../BenchStats.h"
#include "../NetSnmpTools.h"
#include "MenuCatalogue.h"
#include "SessionSettings.h"
#include "SnapshotFile.h"
#include "SnapshotTake.h"
#include "SnmpSession.h"
#include "TestProcess.h"
#include "VnSNMPVarList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using bench::Median;
using bench::Spread;

std::vector<std::string> Arcs(const std::string& oid)
{
    std::vector<std::string> arcs;
    size_t pos = 0;
    while (pos <= oid.size()) {
        const size_t dot = oid.find('.', pos);
        arcs.push_back(oid.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos));
        if (dot == std::string::npos) break;
        pos = dot + 1;
    }
    return arcs;
}

// The longest OID prefix the page's fetched variables share.
std::string Subtree(const snapshot::Target& target)
{
    const VnSNMPVarList list = snapshot::VarListOf(target);
    std::vector<std::string> common;
    bool first = true;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.IsFetched(i)) continue;
        const std::vector<std::string> arcs = Arcs(list.Entry(i).oid);
        if (first) {
            common = arcs;
            first = false;
            continue;
        }
        size_t n = 0;
        while (n < common.size() && n < arcs.size() && common[n] == arcs[n]) ++n;
        common.resize(n);
    }
    std::string text;
    for (const std::string& a : common) text += (text.empty() ? "" : ".") + a;
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir work;
    InitSnmpSession(work.path().toStdString());

    vrqtest::Simulator sim;
    if (!sim.Start({"--still", "--dir", work.filePath("agent").toStdString()})) {
        std::fprintf(stderr, "the simulator did not start:\n%s\n", sim.Output().c_str());
        return 1;
    }
    SessionSettings& session = GlobalSessionSettings();
    session.device.address = "127.0.0.1";
    session.device.port = static_cast<uint16_t>(sim.Port());
    session.security.version = VnSnmpVersion::V2c;
    session.security.readCommunity = "rdcomm";
    session.security.writeCommunity = "wrcomm1";

    const std::vector<snapshot::Target> targets = snapshot::Targets();
    std::set<const VnSNMPVarDef*> tables;
    for (const snapshot::Target& t : targets) tables.insert(t.entry->lists[static_cast<size_t>(t.list)].table);
    std::vector<std::string> subtrees;
    for (const snapshot::Target& t : targets) subtrees.push_back(Subtree(t));

    const QProcessEnvironment env = bench::NetSnmpToolEnvironment(work.filePath("tools"));
    const QString agent = QString::fromStdString(sim.Target());

    std::vector<double> takeMs, walkMs;
    int variables = 0, pages = 0, errors = 0, varbinds = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternately, so that a slow moment of the machine hits both.
        QElapsedTimer clock;
        clock.start();
        const snapshot::TakeResult r = snapshot::Take();
        takeMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        variables = r.snapshot.VariableCount();
        pages = r.snapshot.PageCount();
        errors = r.snapshot.ErrorCount();

        clock.restart();
        int lines = 0;
        for (const std::string& subtree : subtrees) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("snmpbulkwalk"),
                    {"-v2c", "-c", "rdcomm", "-On", "-Oq", "-Cr25", agent, QString::fromStdString(subtree)});
            if (!p.waitForFinished(30000)) {
                std::fprintf(stderr, "snmpbulkwalk %s did not finish\n", subtree.c_str());
                return 1;
            }
            lines += static_cast<int>(p.readAllStandardOutput().count('\n'));
        }
        walkMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        varbinds = lines;
    }

    std::printf("whole-switch snapshot of the simulator (%zu pages of %zu windows' var lists, %zu descriptor tables)\n",
                targets.size(),
                static_cast<size_t>(std::count_if(targets.begin(), targets.end(),
                                                  [](const snapshot::Target& t) { return t.list == 0; })),
                tables.size());
    std::printf("  %d variable instances, %d pages, %d pages not read; %d runs, medians\n\n", variables, pages, errors,
                runs);
    std::printf("snapshot::Take (GET / GET-NEXT, one row per request)  %8.1f ms%s\n", Median(takeMs),
                Spread(takeMs).c_str());
    std::printf("snmpbulkwalk -Cr25 of the %zu subtrees, back to back   %8.1f ms%s  (%d varbinds)\n", subtrees.size(),
                Median(walkMs), Spread(walkMs).c_str(), varbinds);
    std::printf("\ntarget: the snapshot under 2000 ms\n");
    sim.Stop();
    ShutdownSnmpSession();
    return 0;
}
