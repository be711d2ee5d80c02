#pragma once
// What every test suite needs to run agents: a free loopback port, a private
// temporary directory, the switch simulator as a child process (started on a
// free port, with a new port when another process took it first, and always
// stopped), and programs such as Debian's net-snmp tools run with a time limit.

#include <chrono>
#include <string>
#include <vector>

namespace vrqtest {

// A UDP port on 127.0.0.1 that nobody uses right now.
int FreeUdpPort();

// A directory under the system's temporary directory, removed with its
// contents when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

struct RunResult {
    int exitCode = -1;  // -1 when killed at the time limit
    bool timedOut = false;
    std::string out;
    std::string err;
    double seconds = 0;
};

// Runs a program (searched in PATH) with a hard time limit.
RunResult RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit = std::chrono::seconds(20));

// The simulator as a child process.
class Simulator {
public:
    Simulator() = default;
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Starts vrq6402-sim with --port and --address added, and waits (at most
    // 10 s) for its "listening" line. With port 0 a free port is chosen, and a
    // new one (three tries in all) when another process took it in between;
    // a given port is used as it is (to bring an agent back where it was).
    // Returns false, with the output in Output(), when it exits or does not
    // report.
    bool Start(const std::vector<std::string>& extraArgs, int port = 0);
    // SIGTERM, then SIGKILL after 5 s; returns the exit status (-1 if killed).
    int Stop(int signal = 15);

    // SIGSTOP and SIGCONT: a paused agent receives but answers nothing, and
    // handles what it received once it goes on. Stop ends a paused one too.
    void Pause();
    void Resume();

    int Port() const { return m_port; }
    std::string Target() const { return "127.0.0.1:" + std::to_string(m_port); }
    const std::string& Output() const { return m_output; }
    bool Running() const { return m_pid > 0; }

private:
    bool StartOnce(const std::vector<std::string>& extraArgs);
    void Drain(int timeoutMs);

    int m_pid = -1;
    int m_port = 0;
    int m_outFd = -1;
    std::string m_output;
};

std::string SimulatorPath();
std::string SeedPath();

}  // namespace vrqtest
