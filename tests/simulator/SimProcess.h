#pragma once
// Child processes for the simulator tests: the agent itself, started on a free
// loopback port and always stopped, and Debian's net-snmp command-line tools,
// each run with a time limit.

#include <chrono>
#include <string>
#include <vector>

namespace simtest {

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
    int exitCode = -1;      // -1 when killed at the time limit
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
    // 10 s) for its "listening" line. Returns false, with the output in
    // Output(), when it exits or does not report.
    bool Start(const std::vector<std::string>& extraArgs);
    // SIGTERM, then SIGKILL after 5 s; returns the exit status (-1 if killed).
    int Stop(int signal = 15);

    int Port() const { return m_port; }
    std::string Target() const { return "127.0.0.1:" + std::to_string(m_port); }
    const std::string& Output() const { return m_output; }
    bool Running() const { return m_pid > 0; }

private:
    void Drain(int timeoutMs);

    int m_pid = -1;
    int m_port = 0;
    int m_outFd = -1;
    std::string m_output;
};

std::string SimulatorPath();
std::string SeedPath();

}  // namespace simtest
