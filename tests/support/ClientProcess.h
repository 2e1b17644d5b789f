#pragma once
// The built client binary run as a child process in a folder of its own: standard output and
// error go to client.out there, and the test can signal it, wait for it and read its log.
// Each run gets its own runtime folder (XDG_RUNTIME_DIR), so runs never share a lock.
// The client is tied to the thread that starts it: it is killed when that thread's process
// ends, even by a kill that leaves no clean-up (a runner's time-out), or when the thread ends.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fixture {

// The vardelune binary beside the test executables (or in VD_BINARY_DIR).
std::filesystem::path ClientBinary();

// A child process tied to the thread that starts it, as the client is: killed when that thread's
// process ends, however it ends. It runs `exe` with `args` (the first is its name) and `env`
// ("NAME=value" each), in `dir` when it is not empty, its input /dev/null and its standard output
// and error written to `out` (kept as this process's when `out` is empty). The child's pid, or -1 with the reason when it could not be started
// or its exec failed.
pid_t StartTiedChild(const std::filesystem::path& exe, std::vector<std::string> args, std::vector<std::string> env,
                     const std::filesystem::path& dir, const std::filesystem::path& out, std::string* why);
// This process's environment, one "NAME=value" an entry.
std::vector<std::string> OwnEnvironment();

class ClientProcess {
public:
    ClientProcess() = default;
    ~ClientProcess();  // a client still running is killed by its own id
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // env: variables set for the child ("" removes one); the rest of this process's
    // environment is passed on.
    bool Start(const std::filesystem::path& dir, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env, std::string* why);
    bool Signal(int sig) const;
    // True once the process has ended: exitCode is its code, or -1 when a signal ended it.
    bool Ended(int* exitCode, int* endSignal = nullptr);
    bool WaitEnd(std::chrono::milliseconds limit, int* exitCode, int* endSignal = nullptr);
    // Waits until the log (Vesk.log of the folder) holds text; false when the limit passed
    // or the process ended first.
    bool WaitForLog(const std::string& text, std::chrono::milliseconds limit);
    std::string Log() const;
    std::string Output() const;  // client.out
    pid_t Pid() const { return m_pid; }

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_runtimeDir;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_code = -1, m_signal = 0;
};

}  // namespace fixture
