// The module's start-up time to its shown main window, and the CPU use of the
// idle module with the window open; against the switch simulator, printed,
// nothing asserted. Run by hand:
//   build/benchmarks/startup/startup_bench [runs] [idle seconds]
//
// Every measured module runs in a process of its own, offscreen
// (QT_QPA_PLATFORM=offscreen), in a fresh temporary directory that is its
// working directory and its XDG_CONFIG_HOME (and cache, data and runtime
// directory), so no file of the user's is read or written. The command line is
// the one an operator gives: /I127.0.0.1 /t<port> /v1 /Rrdcomm /Wwrcomm1.
//
// (a) Start-up. The executable prints nothing when its window is up, so the
//     window is built the way app/main.cpp builds it in a child process of
//     this benchmark (linked with the same main-window library): QApplication,
//     StartMainForm (start-up and TMainForm), FormCreate(), show(), and then the first
//     expose of the window and the end of the event-loop turn that painted it.
//     Every step is stamped with CLOCK_MONOTONIC, which the parent shares, so
//     the times count from just before the parent's fork(): exec, loading
//     and static initialisation included. The real executable runs in the
//     same rounds with VRQ6402_PRINT_TITLE=1 (it ends after constructing its
//     window, before FormCreate and show): its time to the printed title
//     should match the child's "constructed" column, which tells that the
//     child stands for the executable.
// (b) Idle CPU. The real executable with its window open (the front panel
//     polls the LED string every 3 s; its 60 ms blink timer runs while an LED
//     blinks; the SNMP event pump's 20 ms timer runs while a request is
//     outstanding), left to settle and then measured from outside over the
//     idle period: the CPU time of all its threads (/proc/PID/task/*/schedstat,
//     nanoseconds) against the wall time, in % of one core, and its resident
//     size (VmRSS). Then the same inside the child, with getrusage and a count
//     of what woke the event loop (timers by interval, socket notifications,
//     paints by widget class): as it is, and with the 3 s LED poll stopped
//     (then nothing at all is left to do), to tell what the poll costs.

#include "Mainunit.h"
#include "Startup.h"
#include "SnmpSession.h"
#include "TestProcess.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

int64_t NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::vector<std::string> ModuleArguments(int port)
{
    return {"/I127.0.0.1", "/t" + std::to_string(port), "/v1", "/Rrdcomm", "/Wwrcomm1"};
}

// ============================================================================
// The child: the main window built as app/main.cpp builds it.
// ============================================================================

// Watches the application's events for the form: its window's first expose,
// paints of its widgets, and, while counting, what wakes the event loop.
class Watcher : public QObject {
public:
    explicit Watcher(QWidget& form) : m_form(form) {}

    int64_t exposedNs = 0;
    int64_t firstPaintNs = 0;
    int64_t paintedNs = 0;
    int paintsBeforePainted = 0;
    bool counting = false;
    std::map<int, int> timerTicks;      // QTimer interval (ms) -> timeouts
    std::map<std::string, int> paints;  // widget class -> paint events
    int socketEvents = 0;
    int updateRequests = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            if (!exposedNs && object == m_form.windowHandle() && m_form.windowHandle()->isExposed()) {
                exposedNs = NowNs();
                // The expose is handled (and the window painted) within this
                // turn of the event loop; a zero timer runs once it is over.
                QTimer::singleShot(0, this, [this] {
                    paintedNs = NowNs();
                    QCoreApplication::exit(0);
                });
            }
            break;
        case QEvent::Paint:
            if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->window() == &m_form) {
                if (!firstPaintNs) firstPaintNs = NowNs();
                if (!paintedNs) ++paintsBeforePainted;
                if (counting) ++paints[widget->metaObject()->className()];
            }
            break;
        case QEvent::Timer:
            if (counting)
                if (auto* timer = qobject_cast<QTimer*>(object)) ++timerTicks[timer->interval()];
            break;
        case QEvent::SockAct:
            if (counting) ++socketEvents;
            break;
        case QEvent::UpdateRequest:
            if (counting) ++updateRequests;
            break;
        default: break;
        }
        return false;
    }

private:
    QWidget& m_form;
};

void Stamp(const char* name, int64_t ns)
{
    std::printf("stamp %s %lld\n", name, static_cast<long long>(ns));
}

// Runs the event loop for ms milliseconds.
void Idle(int ms)
{
    QTimer::singleShot(ms, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// --start PORT: stamps each start-up step and ends once the window is painted.
// --idle PORT SECONDS [--stop-poll]: then stays idle and reports its CPU use,
// with the 3 s LED poll timer stopped or not.
int ChildMain(int argc, char* argv[])
{
    const int64_t mainNs = NowNs();
    const std::string mode = argv[1];
    const int port = std::atoi(argv[2]);
    const double idleSeconds = mode == "--idle" && argc > 3 ? std::atof(argv[3]) : 0;
    const std::string stop = argc > 4 ? argv[4] : "";
    const bool stopPoll = stop == "--stop-poll";

    QApplication app(argc, argv);
    const int64_t appNs = NowNs();
    int exitCode = 0;
    {
        MainFormStart start;
        start.args = ModuleArguments(port);
        start.exePath = QCoreApplication::applicationFilePath().toStdString();
        const std::unique_ptr<TMainForm> started = StartMainForm(start);
        TMainForm& form = *started;
        const int64_t constructedNs = NowNs();
        if (form.TerminationRequested()) {
            std::printf("error the module asked to end at start-up\n");
            return 1;
        }
        form.FormCreate();
        const int64_t createdNs = NowNs();
        Watcher watcher(form);
        app.installEventFilter(&watcher);
        form.show();
        const int64_t shownNs = NowNs();
        // Never more than 30 s for the first frame.
        QTimer::singleShot(30000, [] { QCoreApplication::exit(2); });
        exitCode = QCoreApplication::exec();
        if (exitCode != 0) {
            std::printf("error the window was not exposed within 30 s\n");
            return exitCode;
        }
        Stamp("main", mainNs);
        Stamp("app", appNs);
        Stamp("constructed", constructedNs);
        Stamp("created", createdNs);
        Stamp("shown", shownNs);
        Stamp("firstpaint", watcher.firstPaintNs);
        Stamp("exposed", watcher.exposedNs);
        Stamp("painted", watcher.paintedNs);
        std::printf("paints %d\n", watcher.paintsBeforePainted);

        if (idleSeconds > 0) {
            int stopped = 0;
            if (stopPoll)
                for (QTimer* timer : form.findChildren<QTimer*>())
                    if (timer->interval() == 3000 && timer->isActive()) {
                        timer->stop();
                        ++stopped;
                    }
            Idle(2000);  // settle: the first polls and blinks after showing
            watcher.counting = true;
            const uint64_t ticks0 = SnmpEventProcessor::Global().Ticks();
            const double cpu0 = CpuSeconds();
            const int64_t wall0 = NowNs();
            Idle(static_cast<int>(idleSeconds * 1000));
            const double wall = (NowNs() - wall0) / 1e9;
            const double cpu = CpuSeconds() - cpu0;
            watcher.counting = false;
            std::printf("  %s: %.3f %% of one core (%.3f s CPU in %.1f s)\n",
                        stopPoll ? "3 s LED poll stopped" : "as it is", 100.0 * cpu / wall, cpu, wall);
            if (stopPoll) std::printf("    (%d timer(s) of 3000 ms stopped)\n", stopped);
            std::printf("    SNMP pump ticks: %llu\n",
                        static_cast<unsigned long long>(SnmpEventProcessor::Global().Ticks() - ticks0));
            std::printf("    status line at the end: \"%s\"\n", form.StatusText().toStdString().c_str());
            std::string timers, painted;
            for (const auto& [interval, ticks] : watcher.timerTicks)
                timers += "  " + std::to_string(interval) + " ms: " + std::to_string(ticks);
            for (const auto& [name, count] : watcher.paints) painted += "  " + name + ": " + std::to_string(count);
            std::printf("    timer timeouts by interval:%s\n", timers.empty() ? "  none" : timers.c_str());
            std::printf("    socket notifications: %d, update requests: %d\n", watcher.socketEvents,
                        watcher.updateRequests);
            std::printf("    paint events:%s\n", painted.empty() ? "  none" : painted.c_str());
        }
        app.removeEventFilter(&watcher);
    }
    ShutdownSnmpSession();
    return 0;
}

// ============================================================================
// The parent: processes, their environment and their figures.
// ============================================================================

struct Child {
    pid_t pid = -1;
    int outFd = -1;
    int64_t forkNs = 0;
};

// Starts argv in dir (its working directory and XDG directories), offscreen.
// Standard output comes through a pipe when wanted, otherwise it goes to a
// file in dir; standard error always goes to dir/stderr.txt.
Child Spawn(const std::vector<std::string>& args, const std::string& dir, bool printTitle, bool pipeOut)
{
    const std::string runtime = dir + "/runtime";
    ::mkdir(runtime.c_str(), 0700);
    int fds[2] = {-1, -1};
    if (pipeOut && pipe(fds) != 0) return {};
    Child child;
    child.forkNs = NowNs();
    child.pid = fork();
    if (child.pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        setenv("XDG_CACHE_HOME", dir.c_str(), 1);
        setenv("XDG_DATA_HOME", dir.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("VRQ6402_AUTOCLOSE_MESSAGES", "1", 1);
        if (printTitle)
            setenv("VRQ6402_PRINT_TITLE", "1", 1);
        else
            unsetenv("VRQ6402_PRINT_TITLE");
        const int out = pipeOut ? fds[1] : open((dir + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((dir + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        if (pipeOut) close(fds[0]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pipeOut) {
        close(fds[1]);
        child.outFd = fds[0];
    }
    return child;
}

// Reads the child's output until it closes it (or the time limit), noting
// when a line starting with marker first arrived; then waits for the exit.
struct Finished {
    std::string out;
    int64_t markerNs = 0;
    int status = -1;
    int64_t exitNs = 0;
};

Finished Collect(Child& child, const char* marker, int limitMs)
{
    Finished f;
    const int64_t deadline = NowNs() + int64_t(limitMs) * 1000000;
    char buf[4096];
    while (child.outFd >= 0) {
        const int64_t left = (deadline - NowNs()) / 1000000;
        if (left <= 0) break;
        pollfd p = {child.outFd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
        const ssize_t n = read(child.outFd, buf, sizeof buf);
        if (n <= 0) break;
        f.out.append(buf, static_cast<size_t>(n));
        if (marker && !f.markerNs && f.out.find(marker) != std::string::npos) f.markerNs = NowNs();
    }
    if (child.outFd >= 0) close(child.outFd);
    child.outFd = -1;
    int status = 0;
    if (waitpid(child.pid, &status, WNOHANG) != child.pid) {
        // Still running past the output's end: give it the rest of the limit.
        while (NowNs() < deadline && waitpid(child.pid, &status, WNOHANG) != child.pid) usleep(1000);
        if (NowNs() >= deadline) {
            kill(child.pid, SIGKILL);
            waitpid(child.pid, &status, 0);
            status = -1;
        }
    }
    f.exitNs = NowNs();
    f.status = status;
    return f;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// CPU time of all the process's threads, in seconds (schedstat's run time).
double ProcessCpuSeconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    double total = 0;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
        unsigned long long runNs = 0;
        if (in >> runNs) total += runNs / 1e9;
    }
    closedir(dir);
    return total;
}

// A line of /proc/PID/status in kB ("VmRSS"), -1 when missing.
long StatusKb(pid_t pid, const char* key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

// The same from /proc/PID/stat (user + system, clock ticks), as a check.
double ProcessStatSeconds(pid_t pid)
{
    const std::string text = FileText("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream in(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && in >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / sysconf(_SC_CLK_TCK);
}

struct Figures {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    std::string Text() const
    {
        if (values.empty()) return "     -";
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        char text[96];
        std::snprintf(text, sizeof text, "%7.1f  [%.1f .. %.1f]", v[v.size() / 2], v.front(), v.back());
        return text;
    }
};

std::string SelfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    path[n] = 0;
    return path;
}

int ParentMain(int runs, double idleSeconds)
{
    vrqtest::TempDir agentDir;
    vrqtest::Simulator sim;
    if (!sim.Start({"--dir", agentDir.Path()})) {
        std::fprintf(stderr, "simulator did not start:\n%s\n", sim.Output().c_str());
        return 1;
    }
    const int port = sim.Port();
    const std::string self = SelfPath();
    std::vector<std::string> module = {VRQ6402_EXE};
    for (const std::string& a : ModuleArguments(port)) module.push_back(a);

    std::printf("VRQ-6402 module start-up and idle CPU, simulator on 127.0.0.1:%d, offscreen\n", port);
    std::printf("module: %s\n\n", VRQ6402_EXE);

    // ---- (a) start-up ----
    const char* const steps[] = {"main", "app", "constructed", "created", "shown", "firstpaint", "exposed", "painted"};
    const char* const labels[] = {
        "main() entered (exec, loading, static init)",
        "QApplication constructed",
        "TMainForm constructed (session, menu)",
        "FormCreate() done (RMON read, front panel)",
        "show() returned",
        "first paint event of the window",
        "window exposed",
        "first frame painted (expose handled)",
    };
    std::map<std::string, Figures> fromFork;
    Figures constructToPainted, titleLine, titleExit;
    int paints = 0;
    std::printf("(a) start-up, %d runs, each in a new process (ms, median [min .. max])\n", runs);
    for (int run = 0; run < runs; ++run) {
        // The two processes alternate which one goes first.
        for (int turn = 0; turn < 2; ++turn) {
            const bool real = (turn + run) % 2 == 1;
            vrqtest::TempDir dir;
            if (real) {
                Child c = Spawn(module, dir.Path(), true, true);
                Finished f = Collect(c, "emsMode=", 30000);
                if (!f.markerNs || f.out.find("title=") == std::string::npos) {
                    std::printf("  the module printed no title (status %d): %s%s\n", f.status, f.out.c_str(),
                                FileText(dir.Path() + "/stderr.txt").c_str());
                    continue;
                }
                titleLine.Add((f.markerNs - c.forkNs) / 1e6);
                titleExit.Add((f.exitNs - c.forkNs) / 1e6);
                continue;
            }
            Child c = Spawn({self, "--start", std::to_string(port)}, dir.Path(), false, true);
            Finished f = Collect(c, nullptr, 60000);
            std::map<std::string, int64_t> stamp;
            std::istringstream lines(f.out);
            std::string line;
            while (std::getline(lines, line)) {
                std::istringstream words(line);
                std::string kind, name;
                long long value = 0;
                words >> kind;
                if (kind == "stamp" && words >> name >> value) stamp[name] = value;
                if (kind == "paints" && words >> value) paints = static_cast<int>(value);
            }
            if (!stamp.count("painted")) {
                std::printf("  run %d failed (status %d): %s%s\n", run + 1, f.status, f.out.c_str(),
                            FileText(dir.Path() + "/stderr.txt").c_str());
                continue;
            }
            for (const char* step : steps) fromFork[step].Add((stamp[step] - c.forkNs) / 1e6);
            constructToPainted.Add((stamp["painted"] - stamp["app"]) / 1e6);
        }
    }
    std::printf("  from the fork() of the process:\n");
    for (size_t i = 0; i < std::size(steps); ++i)
        std::printf("    %-46s %s\n", labels[i], fromFork[steps[i]].Text().c_str());
    std::printf("  from before TMainForm's construction (after QApplication) to the first frame:\n");
    std::printf("    %-46s %s\n", "", constructToPainted.Text().c_str());
    std::printf("  (last run: %d paint events of the window's widgets until the first frame was done)\n", paints);
    std::printf("  the real executable, VRQ6402_PRINT_TITLE=1 (ends after construction, never shows):\n");
    std::printf("    %-46s %s\n", "title printed", titleLine.Text().c_str());
    std::printf("    %-46s %s\n", "process ended", titleExit.Text().c_str());

    // ---- (b) idle CPU ----
    std::printf("\n(b) idle CPU with the window open, %.0f s after 5 s to settle; target: at most 0.1 %% of one core\n",
                idleSeconds);
    {
        vrqtest::TempDir dir;
        Child c = Spawn(module, dir.Path(), false, false);
        usleep(5000000);
        int status = 0;
        if (waitpid(c.pid, &status, WNOHANG) == c.pid) {
            std::printf("  the module ended at start-up (status %d): %s\n", status,
                        FileText(dir.Path() + "/stderr.txt").c_str());
        } else {
            const double cpu0 = ProcessCpuSeconds(c.pid), stat0 = ProcessStatSeconds(c.pid);
            const int64_t wall0 = NowNs();
            usleep(static_cast<useconds_t>(idleSeconds * 1e6));
            const double cpu = ProcessCpuSeconds(c.pid) - cpu0, stat = ProcessStatSeconds(c.pid) - stat0;
            const double wall = (NowNs() - wall0) / 1e9;
            const double percent = 100.0 * cpu / wall;
            std::printf(
                "  the real executable, measured from outside: %.3f %% of one core (%.3f s CPU in %.1f s; "
                "/proc/PID/stat: %.2f s) -> %s\n",
                percent, cpu, wall, stat, percent <= 0.1 ? "at most 0.1 %" : "ABOVE 0.1 %");
            std::printf("  its resident size (VmRSS) with the main window open: %.1f MB (peak VmHWM %.1f MB)\n",
                        StatusKb(c.pid, "VmRSS") / 1024.0, StatusKb(c.pid, "VmHWM") / 1024.0);
            kill(c.pid, SIGTERM);
            waitpid(c.pid, &status, 0);
        }
    }
    std::printf("  the main window in the benchmark's child, from inside (after 2 s to settle):\n");
    for (const char* stop : {"", "--stop-poll"}) {
        vrqtest::TempDir dir;
        std::vector<std::string> args = {self, "--idle", std::to_string(port), std::to_string(idleSeconds)};
        if (*stop) args.push_back(stop);
        Child c = Spawn(args, dir.Path(), false, true);
        Finished f = Collect(c, nullptr, static_cast<int>(idleSeconds * 1000) + 60000);
        std::istringstream lines(f.out);
        std::string line;
        while (std::getline(lines, line))
            if (line.rfind("stamp ", 0) != 0 && line.rfind("paints ", 0) != 0) std::printf("%s\n", line.c_str());
        if (f.status != 0)
            std::printf("  (the child ended with status %d) %s\n", f.status,
                        FileText(dir.Path() + "/stderr.txt").c_str());
    }
    sim.Stop();
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && (std::strcmp(argv[1], "--start") == 0 || std::strcmp(argv[1], "--idle") == 0))
        return ChildMain(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const double idleSeconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20.0;
    return ParentMain(runs, idleSeconds);
}
