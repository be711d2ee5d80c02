// The list-view binding's walk of a large table against the request engine's
// walk alone, and the process's peak memory; printed, nothing asserted.
// Run by hand: build/benchmarks/bindings/bindings_bench [runs]
//
// A table of 10,000 rows x 10 columns (plus its index column; integers,
// texts, addresses, counters, MAC addresses) on the simulator, walked one
// GET-NEXT per row, blocking, in the same run:
//  (e) the engine alone: VnSNMPRequest::Fetch until the table's end;
//  (l) VnSNMPRequest2Edits with a VnListView (shown, offscreen): a blocking
//      Refresh that fills one list row per table row.
// The two walks alternate, each run starting with the other one than the run
// before; printed are medians of the wall time and of this process's CPU time
// (user + system, the simulator's not in it), and the ratios. Then the peak
// memory, VmHWM of /proc/self/status: before any walk, after the engine's
// first walk, and at the end with the 10,000 rows in the list. Last, the list
// view's own part without the network: clearing and showing 10,000 rows,
// with the view shown and hidden.

#include "../BenchStats.h"
#include "SnmpSession.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnSNMPRequest.h"
#include "VnSNMPRequest2Edits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bench::Median;
using bench::StatusKb;

constexpr int kRows = 10000;
const std::string kEntry = "1.3.6.1.4.1.32473.98.2.1";

struct Column {
    const char* label;
    uint32_t type;         // VnType
    const char* seedType;  // the simulator's seed type
};
// Column 1 is the index; columns 2 to 11 are read.
const Column kColumns[] = {
    {"Index", 2, "2"},       {"Port", 2, "2"},          {"Description", 76, "4"},    {"Address", 64, "64"},
    {"In Octets", 65, "65"}, {"MAC Address", 73, "4x"}, {"Speed", 66, "66"},         {"Last Change", 67, "67"},
    {"VLAN", 2, "2"},        {"Name", 76, "4"},         {"HC Out Octets", 70, "70"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

std::string SeedValue(int column, int row)
{
    char buf[64];
    switch (column) {
    case 1: return std::to_string(row % 26 + 1);
    case 2: std::snprintf(buf, sizeof buf, "uplink %05d to rack %d", row, row % 40); return buf;
    case 3: std::snprintf(buf, sizeof buf, "10.%d.%d.%d", row / 65536 % 256, row / 256 % 256, row % 256); return buf;
    case 4: return std::to_string(row * 7919u);
    case 5: std::snprintf(buf, sizeof buf, "0011223%05x", row); return buf;
    case 6: return std::to_string(row % 2 ? 100000000 : 1000000000);
    case 7: return std::to_string(row * 100u);
    case 8: return std::to_string(row % 4094 + 1);
    case 9: std::snprintf(buf, sizeof buf, "entry-%d", row); return buf;
    default: return std::to_string(row * 1234567ull);
    }
}

std::vector<std::string> g_oids;
std::vector<VnSNMPVarDef> g_defs;

VnSNMPVarList BenchTable()
{
    g_oids.clear();
    g_defs.clear();
    for (int c = 1; c <= kColumnCount; ++c) g_oids.push_back(kEntry + "." + std::to_string(c));
    for (int c = 0; c < kColumnCount; ++c)
        g_defs.push_back({g_oids[c].c_str(), kColumns[c].label, kColumns[c].type, c == 0 ? 0x01 : 0x02, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr});
    g_defs.push_back({nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    return VnSNMPVarList(g_defs.data(), VnKind::MVT_UMV, 1);
}

// The shipped seed plus the benchmark table.
bool WriteSeed(const std::string& path)
{
    std::ifstream shipped(vrqtest::SeedPath(), std::ios::binary);
    std::ofstream out(path, std::ios::binary);
    if (!shipped || !out) return false;
    out << shipped.rdbuf() << '\n';
    for (int c = 2; c <= kColumnCount; ++c)
        for (int r = 1; r <= kRows; ++r)
            out << kEntry << '.' << c << '.' << r << '|' << kColumns[c - 1].seedType << '|' << SeedValue(c - 1, r)
                << '\n';
    return static_cast<bool>(out);
}

double CpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Wall and CPU time of one walk, in ms.
struct Figure {
    std::vector<double> wall, cpu;

    template <typename Walk>
    void Measure(Walk&& walk)
    {
        const double cpu0 = CpuMs();
        QElapsedTimer clock;
        clock.start();
        walk();
        wall.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(CpuMs() - cpu0);
    }
};

void Point(VnSNMPRequest& request, int port)
{
    request.device.address = "127.0.0.1";
    request.device.port = static_cast<uint16_t>(port);
    request.security.version = VnSnmpVersion::V2c;
    request.security.readCommunity = "rdcomm";
}

void Point(VnSNMPRequest2Controls& binding, int port)
{
    SessionSettings session;
    session.device.address = "127.0.0.1";
    session.device.port = static_cast<uint16_t>(port);
    session.security.version = VnSnmpVersion::V2c;
    session.security.readCommunity = "rdcomm";
    binding.Configure({.session = &session});
}

[[gnu::noinline]] int EngineWalk(VnSNMPRequest& request)
{
    int rows = 0;
    for (bool first = true; request.Fetch(first); first = false) ++rows;
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir work;
    InitSnmpSession(work.path().toStdString());

    vrqtest::TempDir dir;
    const std::string seed = dir.Path() + "/seed.snmprec";
    vrqtest::Simulator sim;
    if (!WriteSeed(seed) || !sim.Start({"--dir", dir.Path() + "/agent", "--seed", seed})) {
        std::fprintf(stderr, "bindings_bench: the simulator did not start\n%s\n", sim.Output().c_str());
        ShutdownSnmpSession();
        return 1;
    }

    // The page: a window with the list view, shown (offscreen), the way a
    // list-view page holds it.
    QWidget window;
    window.resize(800, 550);
    auto* list = new VnListView(&window);
    list->setGeometry(0, 0, 800, 500);
    window.show();
    QApplication::processEvents();

    VnSNMPRequest engine;
    Point(engine, sim.Port());
    engine.varList.Assign(BenchTable());

    VnSNMPRequest2Edits binding(&window);
    binding.AssignVarList(BenchTable());
    Point(binding, sim.Port());
    // The same walk as the engine's, one GET-NEXT per row: the difference is
    // the list view's own cost (bindings walk in bulk by default).
    binding.Configure({.bulkRows = 0});
    binding.SetAsync(false);
    binding.SetListView(list);

    std::printf(
        "bindings_bench: table of %d rows x %d columns (+ index) on the simulator (udp 127.0.0.1:%d), "
        "%d runs, medians\n\n",
        kRows, kColumnCount - 1, sim.Port(), runs);
    const long hwmStart = StatusKb("VmHWM");
    long hwmEngine = -1;

    Figure engineFig, listFig;
    int engineRows = 0;
    auto engineWalk = [&] {
        engineFig.Measure([&] { engineRows = EngineWalk(engine); });
        if (hwmEngine < 0) hwmEngine = StatusKb("VmHWM");
    };
    auto listWalk = [&] {
        listFig.Measure([&] { binding.Refresh(); });
        QApplication::processEvents();  // the view paints what it got, out of the figure
    };
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            engineWalk();
            listWalk();
        } else {
            listWalk();
            engineWalk();
        }
    }
    const double e = Median(engineFig.wall);
    const double l = Median(listFig.wall);
    const double ec = Median(engineFig.cpu);
    const double lc = Median(listFig.cpu);
    std::printf("(e) engine alone, blocking Fetch loop     wall %8.1f ms  CPU %8.1f ms  %d rows  %7.0f rows/s\n", e, ec,
                engineRows, engineRows / (e / 1000));
    std::printf("(l) list-view binding, blocking Refresh   wall %8.1f ms  CPU %8.1f ms  %d rows  %7.0f rows/s\n", l, lc,
                list->RowCount(), list->RowCount() / (l / 1000));
    auto printRuns = [](const char* name, const std::vector<double>& v) {
        std::printf("    %s", name);
        for (double ms : v) std::printf(" %.0f", ms);
        std::printf("\n");
    };
    printRuns("wall runs (e):", engineFig.wall);
    printRuns("wall runs (l):", listFig.wall);
    printRuns("CPU runs (e): ", engineFig.cpu);
    printRuns("CPU runs (l): ", listFig.cpu);
    // Each run's two walks lie side by side in time: their ratio is the
    // least disturbed by what else the machine is doing meanwhile.
    std::vector<double> paired;
    for (int i = 0; i < runs; ++i) paired.push_back(listFig.wall[i] / engineFig.wall[i]);
    const double le = *std::min_element(engineFig.wall.begin(), engineFig.wall.end());
    const double ll = *std::min_element(listFig.wall.begin(), listFig.wall.end());
    std::printf("fastest run: (e) %.1f ms, (l) %.1f ms\n", le, ll);
    std::printf("ratio (l) / (e), medians of the wall times         %6.3f  (target <= 1.10)\n", l / e);
    std::printf("ratio (l) / (e), median of the runs' own ratios    %6.3f\n", Median(paired));
    std::printf("ratio (l) / (e), fastest runs                      %6.3f\n", ll / le);
    std::printf("ratio (l) / (e), CPU of this process               %6.3f\n", lc / ec);
    std::printf("list view's own CPU per row                        %6.1f us\n\n", (lc - ec) * 1e3 / kRows);

    // The list view's own part, without the network: the clear at the start
    // of a refresh (10,000 rows) and 10,000 rows shown from the var list (the
    // last row of the walk, again and again), with the view shown, then
    // hidden.
    for (bool shown : {true, false}) {
        list->setVisible(shown);
        QApplication::processEvents();
        Figure clear, rows;
        for (int i = 0; i < runs; ++i) {
            clear.Measure([&] { binding.BeforeRefresh(); });
            rows.Measure([&] {
                for (int r = 0; r < kRows; ++r) binding.ShowRow();
            });
            QApplication::processEvents();
        }
        std::printf("list view %s: clearing %d rows %6.1f ms, showing %d rows %6.1f ms (%.2f us a row)\n",
                    shown ? "shown " : "hidden", kRows, Median(clear.wall), kRows, Median(rows.wall),
                    Median(rows.wall) * 1e3 / kRows);
    }
    list->show();
    std::printf("\n");

    const long hwmEnd = StatusKb("VmHWM");
    std::printf("peak memory (VmHWM) before the walks            %9.1f MB\n", hwmStart / 1024.0);
    std::printf("peak memory (VmHWM) after one engine walk       %9.1f MB\n", hwmEngine / 1024.0);
    std::printf("peak memory (VmHWM) with %d rows in the list  %9.1f MB  (target < 50 MB)\n", list->RowCount(),
                hwmEnd / 1024.0);
    std::printf("    of which the walks into the list view       %9.1f MB\n", (hwmEnd - hwmStart) / 1024.0);
    std::printf("resident now (VmRSS)                            %9.1f MB\n", StatusKb("VmRSS") / 1024.0);

    sim.Stop();
    ShutdownSnmpSession();
    return 0;
}
