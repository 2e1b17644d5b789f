/*
 * Runs the client by fork and exec, with an environment rebuilt from this process's own, and
 * follows it by pid. Start makes the runtime folder and calls StartTiedChild, which returns only
 * once the exec is known to have worked or failed. Ended reaps the child once and keeps the result
 * in m_ended, m_code and m_signal. Signal and the destructor check m_ended first, because a reaped
 * pid may already belong to another process.
 */
#include "support/ClientProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include "support/FixtureDir.h"

extern char** environ;

namespace fixture {

// An empty VD_BINARY_DIR counts as unset. The path is made absolute because the child changes
// folder before its exec.
std::filesystem::path ClientBinary() {
    const char* bin = std::getenv("VD_BINARY_DIR");
    std::filesystem::path dir = bin && *bin ? std::filesystem::path(bin)
                                            : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::absolute(dir / "vardelune");
}

ClientProcess::~ClientProcess() {
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGKILL);
        // Reaping after the kill leaves no zombie and makes sure the client is gone before its
        // runtime folder is removed.
        waitpid(m_pid, nullptr, 0);
    }
    std::error_code ec;
    if (!m_runtimeDir.empty()) std::filesystem::remove_all(m_runtimeDir, ec);
}

std::vector<std::string> OwnEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

pid_t StartTiedChild(const std::filesystem::path& exe, std::vector<std::string> args, std::vector<std::string> env,
                     const std::filesystem::path& dir, const std::filesystem::path& out, std::string* why) {
    // The pointers lead into this call's own copies of args and env. All allocation happens before
    // the fork, since another thread may hold the allocator's lock at that moment and the child
    // would wait for it forever.
    std::vector<char*> argv, envp;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    const std::string outPath = out.string(), dirPath = dir.string();
    // A pipe closed on exec tells an exec that failed (its errno) from one that ran.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        *why = std::string("cannot make a pipe: ") + std::strerror(errno);
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        // Saved first, as close may overwrite errno.
        const int e = errno;
        close(report[0]);
        close(report[1]);
        *why = "cannot start " + exe.string() + ": " + std::strerror(e);
        return -1;
    }
    if (pid == 0) {
        // Only calls safe after a fork from here to the exec. The child goes when the test goes,
        // however the test ends: a runner's time-out kills it outright, and a child left behind
        // would run on beside the tests that follow.
        int e = 0;
        // The death signal covers only a parent that dies after this call. If it died earlier,
        // getppid() no longer matches the pid taken before the fork, and the child gives up with
        // ESRCH.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) e = ESRCH;
        // The child starts with default signal handling whatever the test runner set.
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        // An exec resets caught signals but keeps ignored ones and the blocked mask, so both are
        // cleared here. SIGKILL and SIGSTOP refuse the change, and that result is ignored.
        for (int sig = 1; sig < NSIG && e == 0; ++sig) sigaction(sig, &dfl, nullptr);
        sigset_t none;
        sigemptyset(&none);
        if (e == 0) sigprocmask(SIG_SETMASK, &none, nullptr);
        if (e == 0 && !dirPath.empty() && chdir(dirPath.c_str()) != 0) e = errno;
        const int in = e == 0 ? open("/dev/null", O_RDONLY) : -1;
        // The value 1 means that the inherited output and error are kept; the dup2 calls for
        // output are then skipped.
        const int output = e == 0 && !outPath.empty() ? open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) : 1;
        if (e == 0 && (in < 0 || output < 0)) e = errno;
        if (e == 0 && (dup2(in, 0) < 0 || (output != 1 && (dup2(output, 1) < 0 || dup2(output, 2) < 0)))) e = errno;
        if (e == 0) {
            if (in > 2) close(in);
            if (output > 2) close(output);
            execve(exe.c_str(), argv.data(), envp.data());
            e = errno;
        }
        // Reached only with e set. _exit skips the exit handlers and stdio buffers copied from the
        // parent, which would otherwise run or be flushed twice.
        ssize_t unused = write(report[1], &e, sizeof e);
        (void)unused;
        _exit(127);
    }
    // While this write end stays open, the read below would never see end of file after a
    // successful exec.
    close(report[1]);
    int childError = 0;
    ssize_t got;
    while ((got = read(report[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // A successful exec closes the pipe and read gives 0. Bytes mean failure: a missing binary
    // sends ENOENT, and the child is reaped here because the caller gets no pid.
    if (got > 0) {
        waitpid(pid, nullptr, 0);
        *why = "cannot start " + exe.string() + ": " + std::strerror(childError);
        return -1;
    }
    return pid;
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
    // mkdtemp has replaced the X's in place, so the string now holds the real folder name.
    m_runtimeDir = runtimeTemplate;
    // Later settings win: inherited variables, then the runtime folder, then the caller's, which
    // can therefore replace or remove XDG_RUNTIME_DIR too.
    std::map<std::string, std::string> vars;
    for (const std::string& e : OwnEnvironment()) {
        // Splitting at the first '=' keeps later ones in the value: "A=b=c" gives A and "b=c".
        const size_t eq = e.find('=');
        if (eq != std::string::npos) vars[e.substr(0, eq)] = e.substr(eq + 1);
    }
    vars["XDG_RUNTIME_DIR"] = m_runtimeDir.string();
    for (const auto& [name, value] : env) {
        if (value.empty()) vars.erase(name);
        else vars[name] = value;
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : vars) envStrings.push_back(name + "=" + value);
    std::vector<std::string> argStrings{"vardelune"};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    const pid_t pid = StartTiedChild(ClientBinary(), std::move(argStrings), std::move(envStrings), dir,
                                     dir / "client.out", why);
    if (pid < 0) return false;
    m_pid = pid;
    m_ended = false;
    return true;
}

bool ClientProcess::Signal(int sig) const { return m_pid > 0 && !m_ended && kill(m_pid, sig) == 0; }

bool ClientProcess::Ended(int* exitCode, int* endSignal) {
    // With no child started this is true at once, and the out parameters are left untouched.
    if (m_pid <= 0) return true;
    if (!m_ended) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_ended = true;
        // Exit code 3 gives m_code 3 and m_signal 0; a SIGKILL gives -1 and 9. Later calls answer
        // from these fields, as a child can be reaped only once.
        m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    if (exitCode) *exitCode = m_code;
    if (endSignal) *endSignal = m_signal;
    return true;
}

bool ClientProcess::WaitEnd(std::chrono::milliseconds limit, int* exitCode, int* endSignal) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Ended is asked before the clock, so even a limit of zero gets one check.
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
        // The log is read once more because the text may have been written between the first look
        // and the end of the process.
        if (Ended(nullptr) || std::chrono::steady_clock::now() >= deadline) return Log().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string ClientProcess::Log() const {
    std::error_code ec;
    // A log the client has not created yet reads as empty, so WaitForLog can poll from the start.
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
