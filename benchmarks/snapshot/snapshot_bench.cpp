// A whole-switch configuration snapshot against the simulator, printed,
// nothing asserted. Run by hand:
//   build/benchmarks/snapshot/snapshot_bench [runs] [reply delay in ms]
//
//  - snapshot::Take over every page it reads (the configuration windows of
//    the menu, the viewer groups and descriptor tables that add settings):
//    GET-BULK walks over SNMPv2c, several pages at once;
//  - Debian's snmpbulkwalk of the same subtrees, one walk per subtree, run
//    back to back: for a table the entry its columns share, for a group of
//    scalars the prefix its variables share (which may hold more objects than
//    the page reads; the varbind count is printed). Subtrees that several
//    pages share, or that lie inside another, are walked once. Both ask for
//    the same number of rows per GET-BULK (snapshot::kBulkRows);
//  - one snmpbulkwalk of the whole tree, the strictest reference: a single
//    process, and every object of the device (more than the snapshot reads).
//
// The simulator runs with --still, so that every run reads the same values,
// and with --delay when a reply delay is given (a link with that latency).
// The targets: the snapshot at most 1.0x the walks on loopback, at most 0.5x
// with a 20 ms reply delay. `taskset -c 0` before the command keeps the
// benchmark, the simulator and the walks on one core.

#include "../BenchStats.h"
#include "../NetSnmpTools.h"
#include "MenuCatalogue.h"
#include "SessionAt.h"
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
    const int delayMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    QTemporaryDir work;
    InitSnmpSession(work.path().toStdString());

    vrqtest::Simulator sim;
    std::vector<std::string> simArgs{"--still", "--dir", work.filePath("agent").toStdString()};
    if (delayMs > 0) simArgs.insert(simArgs.end(), {"--delay", std::to_string(delayMs)});
    if (!sim.Start(simArgs)) {
        std::fprintf(stderr, "the simulator did not start:\n%s\n", sim.Output().c_str());
        return 1;
    }
    // A reply comes after the delay: the time-out must outlast it.
    const vrqtest::SessionAt session(sim.Port(), std::max(100, delayMs / 10 * 4));

    const std::vector<snapshot::Target> targets = snapshot::Targets();
    std::set<const VnSNMPVarDef*> tables;
    for (const snapshot::Target& t : targets)
        tables.insert(t.entry ? t.entry->lists[static_cast<size_t>(t.list)].table : t.read->table);
    // Each subtree once, and none that lies inside another.
    std::set<std::string> distinct;
    for (const snapshot::Target& t : targets) distinct.insert(Subtree(t));
    std::vector<std::string> subtrees;
    for (const std::string& s : distinct) {
        bool inside = false;
        for (const std::string& other : distinct)
            inside = inside || (other != s && s.size() > other.size() && s.compare(0, other.size(), other) == 0 &&
                                s[other.size()] == '.');
        if (!inside) subtrees.push_back(s);
    }

    const QProcessEnvironment env = bench::NetSnmpToolEnvironment(work.filePath("tools"));
    const QString agent = QString::fromStdString(sim.Target());

    // One snmpbulkwalk; its varbind count, or -1 when it did not finish.
    const auto walk = [&](const std::string& subtree) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("snmpbulkwalk"),
                {"-v2c", "-c", "rdcomm", "-On", "-Oq", QStringLiteral("-Cr%1").arg(snapshot::kBulkRows), "-t",
                 QString::number(std::max(1.0, delayMs * 4 / 1000.0)), agent, QString::fromStdString(subtree)});
        if (!p.waitForFinished(120000)) {
            std::fprintf(stderr, "snmpbulkwalk %s did not finish\n", subtree.c_str());
            return -1;
        }
        return static_cast<int>(p.readAllStandardOutput().count('\n'));
    };

    std::vector<double> takeMs, walkMs, wholeMs;
    int variables = 0, pages = 0, errors = 0, varbinds = 0, wholeVarbinds = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternately, so that a slow moment of the machine hits all three.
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
            const int n = walk(subtree);
            if (n < 0) return 1;
            lines += n;
        }
        walkMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        varbinds = lines;

        // The whole tree in one process: no start-up per subtree, and more
        // than the snapshot reads.
        clock.restart();
        wholeVarbinds = walk("1");
        if (wholeVarbinds < 0) return 1;
        wholeMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    std::printf(
        "whole-switch snapshot of the simulator (%zu pages: %zu of the menu's windows, %zu read outside "
        "the menu; %zu descriptor tables)\n",
        targets.size(),
        static_cast<size_t>(std::count_if(targets.begin(), targets.end(),
                                          [](const snapshot::Target& t) { return t.entry != nullptr; })),
        snapshot::TableReads().size(), tables.size());
    std::printf("  reply delay %d ms; %d variable instances, %d pages, %d pages not read; %d runs, medians\n\n",
                delayMs, variables, pages, errors, runs);
    std::printf("snapshot::Take (GET-BULK, %d pages at once)         %9.1f ms%s\n", snapshot::kPagesInFlight,
                Median(takeMs), Spread(takeMs).c_str());
    std::printf("snmpbulkwalk -Cr%d, one walk per subtree (%zu)       %9.1f ms%s  (%d varbinds)\n", snapshot::kBulkRows,
                subtrees.size(), Median(walkMs), Spread(walkMs).c_str(), varbinds);
    std::printf("snmpbulkwalk -Cr%d of the whole tree, one process     %9.1f ms%s  (%d varbinds)\n",
                snapshot::kBulkRows, Median(wholeMs), Spread(wholeMs).c_str(), wholeVarbinds);
    std::printf("\nratio snapshot / walks per subtree: %.2fx; snapshot / one walk of the whole tree: %.2fx\n",
                Median(walkMs) > 0 ? Median(takeMs) / Median(walkMs) : 0.0,
                Median(wholeMs) > 0 ? Median(takeMs) / Median(wholeMs) : 0.0);
    std::printf("(targets: <= 1.0x on loopback, <= 0.5x with a 20 ms reply delay)\n");
    sim.Stop();
    ShutdownSnmpSession();
    return 0;
}
