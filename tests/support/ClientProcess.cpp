#include "support/ClientProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include "support/FixtureDir.h"

extern char** environ;

namespace fixture {

std::filesystem::path ClientBinary() {
    const char* bin = std::getenv("VD_BINARY_DIR");
    std::filesystem::path dir = bin && *bin ? std::filesystem::path(bin)
                                            : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::absolute(dir / "vardelune");
}

ClientProcess::~ClientProcess() {
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    std::error_code ec;
    if (!m_runtimeDir.empty()) std::filesystem::remove_all(m_runtimeDir, ec);
}

bool ClientProcess::Start(const std::filesystem::path& dir, const std::vector<std::string>& args,
                          const std::map<std::string, std::string>& env, std::string* why) {
    m_dir = dir;
    // In the test's own temporary folder (TMPDIR), as its other scratch folders are.
    std::string runtimeTemplate = (std::filesystem::temp_directory_path() / "vdrunXXXXXX").string();
    if (!mkdtemp(runtimeTemplate.data())) {
        *why = std::string("cannot make a runtime folder: ") + std::strerror(errno);
        return false;
    }
    m_runtimeDir = runtimeTemplate;
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq) vars[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    vars["XDG_RUNTIME_DIR"] = m_runtimeDir.string();
    for (const auto& [name, value] : env) {
        if (value.empty()) vars.erase(name);
        else vars[name] = value;
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : vars) envStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::filesystem::path exe = ClientBinary();
    std::vector<std::string> argStrings{"vardelune"};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    const std::string out = (dir / "client.out").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The child starts with default signal handling whatever the test runner set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    int rc = posix_spawn(&m_pid, exe.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        m_pid = -1;
        *why = "cannot start " + exe.string() + ": " + std::strerror(rc);
        return false;
    }
    m_ended = false;
    return true;
}

bool ClientProcess::Signal(int sig) const { return m_pid > 0 && !m_ended && kill(m_pid, sig) == 0; }

bool ClientProcess::Ended(int* exitCode, int* endSignal) {
    if (m_pid <= 0) return true;
    if (!m_ended) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_ended = true;
        m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    if (exitCode) *exitCode = m_code;
    if (endSignal) *endSignal = m_signal;
    return true;
}

bool ClientProcess::WaitEnd(std::chrono::milliseconds limit, int* exitCode, int* endSignal) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Ended(exitCode, endSignal)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool ClientProcess::WaitForLog(const std::string& text, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (Log().find(text) != std::string::npos) return true;
        if (Ended(nullptr) || std::chrono::steady_clock::now() >= deadline) return Log().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string ClientProcess::Log() const {
    std::error_code ec;
    if (!std::filesystem::exists(m_dir / "Vesk.log", ec)) return {};
    auto bytes = ReadAll(m_dir / "Vesk.log");
    return std::string(bytes.begin(), bytes.end());
}

std::string ClientProcess::Output() const {
    std::error_code ec;
    if (!std::filesystem::exists(m_dir / "client.out", ec)) return {};
    auto bytes = ReadAll(m_dir / "client.out");
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace fixture
