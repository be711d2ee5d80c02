// Request engine figures against the switch simulator, printed, nothing
// asserted. Run by hand: build/benchmarks/engine/engine_bench [runs]
//
//  - a table of 1,000 rows x 10 columns walked one GET-NEXT per row:
//    (a) a blocking Fetch loop, (b) an asynchronous walk driven by the event
//    pump with the socket trigger, (b') the same with the 20 ms timer alone;
//    compared in the same run with Debian's `snmptable -CB` (GET-NEXT only)
//    and `snmpwalk` over the same table, whole processes;
//  - the latency of a blocking GET (SNMPv2c and SNMPv3 SHA/DES);
//  - the CPU use of an idle module (pump running, nothing outstanding).

#include "../BenchStats.h"
#include "../NetSnmpTools.h"
#include "SessionSettings.h"
#include "SnmpSession.h"
#include "TestProcess.h"
#include "VnSNMPRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using bench::Median;
using bench::Spread;

constexpr int kRows = 1000;
constexpr int kColumns = 10;
const std::string kEntry = "1.3.6.1.4.1.32473.98.1.1";

// "min .. max" of the runs: on a shared machine one slow run is common, and
// the spread tells it from a slow median.
double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The simulator with the switch's seed plus the benchmark table.
struct BenchAgent {
    QTemporaryDir dir;
    vrqtest::Simulator process;
    uint16_t port = 0;

    bool Start()
    {
        const QString seed = dir.filePath("seed.snmprec");
        QFile shipped(QString::fromStdString(vrqtest::SeedPath()));
        QFile out(seed);
        if (!shipped.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
        out.write(shipped.readAll());
        out.write("\n");
        for (int r = 1; r <= kRows; ++r)
            for (int c = 2; c <= kColumns + 1; ++c)
                out.write((kEntry + "." + std::to_string(c) + "." + std::to_string(r) + "|2|" +
                           std::to_string(r * 100 + c) + "\n")
                              .c_str());
        out.close();
        QDir().mkpath(dir.filePath("sim"));
        if (!process.Start({"--dir", dir.filePath("sim").toStdString(), "--seed", seed.toStdString()})) {
            std::fprintf(stderr, "%s", process.Output().c_str());
            return false;
        }
        port = static_cast<uint16_t>(process.Port());
        return true;
    }
    void Stop() { process.Stop(); }
};

// Wall time of a whole external process, in ms; -1 when it failed.
double RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env, int& lines)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    double ms = clock.nsecsElapsed() / 1e6;
    lines = p.readAllStandardOutput().count('\n');
    return ms;
}

std::vector<std::string> g_oids;
std::vector<VnSNMPVarDef> g_defs;

VnSNMPVarList BenchTable()
{
    g_oids.clear();
    g_defs.clear();
    for (int c = 1; c <= kColumns + 1; ++c) g_oids.push_back(kEntry + "." + std::to_string(c));
    for (int c = 0; c <= kColumns; ++c)
        g_defs.push_back({g_oids[c].c_str(), g_oids[c].c_str(), 2, c == 0 ? 0x01 : 0x02, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr});
    g_defs.push_back({nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    return VnSNMPVarList(g_defs.data(), VnKind::MVT_UMV, 1);
}

void Configure(VnSNMPRequest& req, uint16_t port)
{
    req.device.address = "127.0.0.1";
    req.device.port = port;
    req.security.version = VnSnmpVersion::V2c;
}

// One timed walk: its rows, wall time and the CPU this process spent.
struct WalkTime {
    int rows = 0;
    double ms = 0;
    double cpuSeconds = 0;
};

template <class Walk>
WalkTime TimeWalk(Walk walk)
{
    WalkTime t;
    const double cpu0 = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    t.rows = walk();
    t.ms = clock.nsecsElapsed() / 1e6;
    t.cpuSeconds = CpuSeconds() - cpu0;
    return t;
}

// (a) blocking walk; returns rows. Kept out of line so that a profiler can
// single it out (valgrind --tool=callgrind --toggle-collect='*BlockingWalk*').
[[gnu::noinline]] int BlockingWalk(VnSNMPRequest& req)
{
    int rows = 0;
    for (bool first = true; req.Fetch(first); first = false) ++rows;
    return rows;
}

// (b) asynchronous walk, continuing from each completion; stops after maxRows.
// The walk's end leaves the event loop from the last completion, as a window
// that waits for nothing in particular would simply go on.
struct AsyncWalk {
    VnSNMPRequest* req = nullptr;
    QEventLoop* loop = nullptr;
    int rows = 0;
    int maxRows = kRows;
    bool done = false;
    int code = 0;

    static void Step(void* context, const VnSNMPError& error, VnSNMPVarList&)
    {
        auto* self = static_cast<AsyncWalk*>(context);
        if (error.done || error.code != 0) {
            self->code = error.code;
            self->Finish();
            return;
        }
        if (++self->rows >= self->maxRows) {
            self->Finish();
            return;
        }
        self->req->FetchAsync(&AsyncWalk::Step, self, false);
    }

    void Finish()
    {
        done = true;
        if (loop) loop->quit();
    }

    int Run(VnSNMPRequest& r)
    {
        req = &r;
        QEventLoop events;
        loop = &events;
        r.FetchAsync(&AsyncWalk::Step, this, true);
        if (!done) events.exec();
        loop = nullptr;
        return rows;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // --profile async|blocking [walks]: only that walk, again and again, for
    // a profiler (perf, valgrind, strace -c) to see it alone.
    const bool profile = argc > 2 && std::string(argv[1]) == "--profile";
    const std::string profiled = profile ? argv[2] : "";
    const int profileWalks = profile && argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    const int runs = !profile && argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    QTemporaryDir work;
    InitSnmpSession(work.path().toStdString());
    SnmpEventProcessor& pump = SnmpEventProcessor::Global();

    BenchAgent sim;
    if (!sim.Start()) {
        std::fprintf(stderr, "engine_bench: the simulator did not start\n");
        ShutdownSnmpSession();
        return 1;
    }
    if (profile) {
        VnSNMPRequest req;
        Configure(req, sim.port);
        req.varList.Assign(BenchTable());
        const bool async = profiled == "async";
        int rows = 0;
        const double cpu0 = CpuSeconds();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < profileWalks; ++i) {
            AsyncWalk walk;
            rows += async ? walk.Run(req) : BlockingWalk(req);
        }
        std::printf("%s walk: %d rows in %.1f ms, CPU %.1f us/row\n", async ? "asynchronous" : "blocking", rows,
                    clock.nsecsElapsed() / 1e6, (CpuSeconds() - cpu0) * 1e6 / std::max(rows, 1));
        sim.Stop();
        ShutdownSnmpSession();
        return 0;
    }
    std::printf(
        "engine_bench: table of %d rows x %d columns on the simulator (udp 127.0.0.1:%u), %d runs, "
        "medians\n\n",
        kRows, kColumns, sim.port, runs);

    // ---- references: Debian's tools, whole processes ----
    const QProcessEnvironment env = bench::NetSnmpToolEnvironment(work.filePath("tools"), QStringLiteral(BENCH_MIB_DIR),
                                                                  QStringLiteral("+VRQ-BENCH-MIB"));
    const QString agent = QString("127.0.0.1:%1").arg(sim.port);
    int lines = 0;

    // ---- snmptable -CB, (a) the blocking Fetch loop and (b) the
    // asynchronous walk driven by the pump with its socket trigger, in turn ----
    // Timed in rotation, so that a busy spell of the shared machine falls on
    // all three alike; one untimed round first (the tool's MIB cache, the
    // library session). On a virtual machine with two cores the round trips
    // are dominated by waking the other core: `taskset -c 0` shows what the
    // client itself costs.
    VnSNMPRequest req;
    Configure(req, sim.port);
    req.varList.Assign(BenchTable());
    pump.SetSocketTrigger(true);
    std::vector<double> table, blocking, async;
    double aCpu = 0;
    double bCpu = 0;
    int rows = 0;
    int asyncRows = 0;
    for (int i = -1; i < runs; ++i) {
        const double toolMs =
            RunTool("snmptable", {"-v2c", "-c", "rdcomm", "-CB", "-Cb", "-Cf", ",", agent, "VRQ-BENCH-MIB::benchTable"},
                    env, lines);
        const WalkTime a = TimeWalk([&] { return BlockingWalk(req); });
        AsyncWalk walk;
        const WalkTime b = TimeWalk([&] { return walk.Run(req); });
        if (walk.code != 0) std::printf("    walk ended with code %d\n", walk.code);
        rows = a.rows;
        asyncRows = b.rows;
        if (i < 0) continue;
        aCpu += a.cpuSeconds;
        bCpu += b.cpuSeconds;
        table.push_back(toolMs);
        blocking.push_back(a.ms);
        async.push_back(b.ms);
    }

    // ---- snmpwalk references ----
    std::vector<double> walkAll, walkColumn;
    for (int i = 0; i < runs; ++i) {
        walkAll.push_back(
            RunTool("snmpwalk", {"-v2c", "-c", "rdcomm", "-On", agent, QString::fromStdString(kEntry)}, env, lines));
        walkColumn.push_back(
            RunTool("snmpwalk", {"-v2c", "-c", "rdcomm", "-On", "-Cc", agent, QString::fromStdString(kEntry + ".2")},
                    env, lines));
    }
    const double snmptableMs = Median(table);
    std::printf("snmptable -CB (1000 GET-NEXT of 10 varbinds)      %8.1f ms%s\n", snmptableMs, Spread(table).c_str());
    std::printf("snmpwalk of the table (10000 GET-NEXT of 1)       %8.1f ms\n", Median(walkAll));
    std::printf("snmpwalk of one column (1000 GET-NEXT of 1)       %8.1f ms\n\n", Median(walkColumn));

    const double aMs = Median(blocking);
    const double aCpuUs = aCpu * 1e6 / (runs * std::max(rows, 1));
    std::printf(
        "(a) blocking Fetch loop                           %8.1f ms  %d rows  %8.0f rows/s  (CPU %.0f us/row)%s\n", aMs,
        rows, rows / (aMs / 1000), aCpuUs, Spread(blocking).c_str());

    const double bMs = Median(async);
    std::printf(
        "(b) asynchronous walk, pump + socket trigger      %8.1f ms  %d rows  %8.0f rows/s  (CPU %.0f us/row)%s\n", bMs,
        asyncRows, asyncRows / (bMs / 1000), bCpu * 1e6 / (runs * std::max(asyncRows, 1)), Spread(async).c_str());

    // ---- (b') asynchronous walk, 20 ms timer alone (first 100 rows) ----
    pump.SetSocketTrigger(false);
    {
        AsyncWalk walk;
        walk.maxRows = 100;
        QElapsedTimer clock;
        clock.start();
        int r = walk.Run(req);
        double ms = clock.nsecsElapsed() / 1e6;
        std::printf(
            "(b') asynchronous walk, 20 ms timer alone         %8.1f ms  %d rows  %8.0f rows/s"
            "  (1000 rows: about %.1f s)\n",
            ms, r, r / (ms / 1000), ms * kRows / r / 1000);
    }
    pump.SetSocketTrigger(true);

    std::printf("\nratio (a) / snmptable -CB                         %8.2f   (target <= 0.95)\n", aMs / snmptableMs);
    std::printf("client CPU per row of (a)                         %8.1f us (target <= 30)\n", aCpuUs);
    std::printf("ratio (b) / (a)                                   %8.2f   (target <= 1.1)\n", bMs / aMs);
    std::printf("ratio (b) / snmptable -CB                         %8.2f   (target <= 0.9)\n\n", bMs / snmptableMs);

    // ---- blocking GET latency ----
    struct LatencyCase {
        const char* name;
        uint8_t version;
        int level, auth, priv;
    };
    for (const LatencyCase& c : {LatencyCase{"SNMPv2c", 1, 1, 1, 1}, LatencyCase{"SNMPv3 SHA/DES", 3, 3, 3, 2}}) {
        static const VnSNMPVarDef sysName[] = {
            {"1.3.6.1.2.1.1.5", "sysName", 76, 0x02, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
        VnSNMPRequest get;
        Configure(get, sim.port);
        get.security.version = VersionFromNumber(c.version);
        if (c.version == 3) {
            get.security.securityName = "SHA_DES_User";
            get.security.securityLevel = c.level;
            get.security.authProtocol = c.auth;
            get.security.authPassword = "shapassword";
            get.security.privProtocol = c.priv;
            get.security.privPassword = "despassword";
        }
        get.varList.Assign(VnSNMPVarList(sysName, VnKind::SVT_SV, 0));
        get.Fetch(true);  // session set-up and discovery out of the figure
        std::vector<double> us;
        for (int i = 0; i < 1000; ++i) {
            QElapsedTimer clock;
            clock.start();
            get.Fetch(true);
            us.push_back(clock.nsecsElapsed() / 1e3);
        }
        std::sort(us.begin(), us.end());
        std::printf("blocking GET latency, %-15s  median %6.0f us  p90 %6.0f us  p99 %6.0f us\n", c.name,
                    us[us.size() / 2], us[us.size() * 9 / 10], us[us.size() * 99 / 100]);
    }

    // ---- idle ----
    {
        const double cpu0 = CpuSeconds();
        const uint64_t ticks0 = pump.Ticks();
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wall = clock.nsecsElapsed() / 1e9;
        std::printf("\nidle module (pump running, nothing outstanding): %.2f %% of one core, %.0f ticks/s\n",
                    100.0 * (CpuSeconds() - cpu0) / wall, (pump.Ticks() - ticks0) / wall);
    }

    sim.Stop();
    ShutdownSnmpSession();
    return 0;
}
