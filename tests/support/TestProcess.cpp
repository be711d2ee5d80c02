/*
 * POSIX helpers for tests: a free loopback UDP port, a temporary directory removed with its
 * contents, and RunProgram, which runs a command to its end and captures its output within a time
 * limit. Simulator starts the switch simulator in the background and reads its combined output
 * through a non-blocking pipe. StartOnce waits for "listening on" in that output, Drain appends
 * whatever is readable, and Stop signals and reaps the child and closes the pipe. Start always
 * calls Stop first.
 */
#include "TestProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vrqtest {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The pointers point into args, so args must outlive their use in the exec call. The final null
// ends the list, as exec requires.
std::vector<char*> Argv(const std::vector<std::string>& args)
{
    std::vector<char*> out;
    for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Waits for a child at most `ms`; returns its exit status, or -1 (still running).
int WaitFor(int pid, int ms, bool& exited)
{
    // waitpid is polled without blocking every 10 ms until the deadline.
    auto deadline = SteadyClock::now() + std::chrono::milliseconds(ms);
    while (true) {
        int status = 0;
        int r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            exited = true;
            // A child ended by a signal also counts as exited, but gives -1.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // Any waitpid error other than an interrupt, such as a pid that is not a child, counts as
        // exited, so callers stop waiting.
        if (r < 0 && errno != EINTR) {
            exited = true;
            return -1;
        }
        if (SteadyClock::now() >= deadline) {
            exited = false;
            return -1;
        }
        usleep(10000);
    }
}

}  // namespace

int FreeUdpPort()
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back. The socket is
    // closed before returning, so the port is free again but not reserved.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    close(fd);
    return ntohs(addr.sin_port);
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vrq-test.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern string itself becomes the path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Errors during removal are caught in ec and ignored, so the destructor does not throw.
    std::filesystem::remove_all(m_path, ec);
}

RunResult RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit)
{
    RunResult result;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    auto start = SteadyClock::now();
    int pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    // In the child, stdout and stderr go to the pipes and stdin to /dev/null before the exec. If
    // the exec fails, the child exits with 127.
    if (pid == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        close(outPipe[1]);
        close(errPipe[1]);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, 0);
        std::vector<char*> args = Argv(argv);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // Counts the pipes still open; each pipe is closed at end of file or on a read error.
    int open = 2;
    auto deadline = start + limit;
    while (open > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        // Once the time limit has passed, the child is killed and reading stops, even with output
        // still pending.
        if (left <= 0) {
            kill(pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        int r = poll(fds, 2, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP and POLLERR also lead to a read, which then returns 0 or -1 and closes that
            // pipe.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd& p : fds) {
        if (p.fd >= 0) close(p.fd);
    }
    bool exited = false;
    // After both pipes are closed, the child gets 5 s to exit before it is killed.
    int code = WaitFor(pid, 5000, exited);
    if (!exited) {
        kill(pid, SIGKILL);
        WaitFor(pid, 5000, exited);
    }
    // A run that timed out reports -1, whatever status was reaped.
    result.exitCode = result.timedOut ? -1 : code;
    result.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    return result;
}

Simulator::~Simulator()
{
    Stop();
}

bool Simulator::Start(const std::vector<std::string>& extraArgs, int port)
{
    Stop();
    // A given port is tried only once; only ports chosen here get the retries below.
    if (port > 0) {
        m_port = port;
        return StartOnce(extraArgs);
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = FreeUdpPort();
        if (StartOnce(extraArgs)) return true;
        // Only a port taken between the look-up and the start is worth
        // another try; any other failure repeats itself.
        if (m_output.find("cannot listen on") == std::string::npos) return false;
    }
    return false;
}

bool Simulator::StartOnce(const std::vector<std::string>& extraArgs)
{
    // Port and address come before extraArgs, so the caller's options follow them.
    std::vector<std::string> args = {SimulatorPath(), "--port", std::to_string(m_port), "--address", "127.0.0.1"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    int outPipe[2];
    if (pipe(outPipe) != 0) throw std::runtime_error("pipe failed");
    m_output.clear();
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        dup2(outPipe[1], 1);
        dup2(outPipe[1], 2);
        close(outPipe[0]);
        close(outPipe[1]);
        std::vector<char*> argv = Argv(args);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(outPipe[1]);
    m_outFd = outPipe[0];
    // Non-blocking, so that Drain's read loop stops when no more data is at hand instead of
    // waiting for more.
    fcntl(m_outFd, F_SETFL, O_NONBLOCK);
    auto deadline = SteadyClock::now() + std::chrono::seconds(10);
    while (SteadyClock::now() < deadline) {
        // Each round waits up to 100 ms for output and checks for the ready text, then checks
        // whether the child has exited.
        Drain(100);
        if (m_output.find("listening on") != std::string::npos) return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            // The child exited before it was ready; its last output is still read into m_output
            // before the pipe is closed.
            Drain(0);
            close(m_outFd);
            m_outFd = -1;
            return false;
        }
    }
    // With no ready text after 10 s, the child is killed.
    Stop(SIGKILL);
    return false;
}

void Simulator::Drain(int timeoutMs)
{
    if (m_outFd < 0) return;
    pollfd p = {m_outFd, POLLIN, 0};
    // Waits once for data, then reads until the pipe is empty or closed.
    if (poll(&p, 1, timeoutMs) <= 0) return;
    char buf[4096];
    ssize_t n;
    while ((n = read(m_outFd, buf, sizeof buf)) > 0) m_output.append(buf, static_cast<size_t>(n));
}

int Simulator::Stop(int signal)
{
    // Returns -1 when nothing was running, when the child had to be killed or when it did not exit
    // normally.
    int code = -1;
    if (m_pid > 0) {
        kill(m_pid, signal);
        kill(m_pid, SIGCONT);  // a paused agent takes the signal once it goes on
        bool exited = false;
        code = WaitFor(m_pid, 5000, exited);
        if (!exited) {
            kill(m_pid, SIGKILL);
            WaitFor(m_pid, 5000, exited);
            code = -1;
        }
        m_pid = -1;
    }
    if (m_outFd >= 0) {
        Drain(0);
        close(m_outFd);
        m_outFd = -1;
    }
    return code;
}

void Simulator::Pause()
{
    // SIGSTOP pauses the simulator without ending it; Resume or Stop lets it go on.
    if (m_pid > 0) kill(m_pid, SIGSTOP);
}

void Simulator::Resume()
{
    if (m_pid > 0) kill(m_pid, SIGCONT);
}

std::string SimulatorPath()
{
#ifdef VRQSIM_EXE
    return VRQSIM_EXE;
#else
    return {};
#endif
}

std::string SeedPath()
{
    // VRQSIM_SEED must be defined when building, unlike VRQSIM_EXE, which may be absent.
    return VRQSIM_SEED;
}

}  // namespace vrqtest
