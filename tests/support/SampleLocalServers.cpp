#include "support/SampleLocalServers.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/ClientProcess.h"

extern char** environ;

namespace fixture {

using namespace std::chrono_literals;

std::filesystem::path LocalServersBinary() { return ClientBinary().parent_path() / "local_servers"; }

bool MakeSampleDataFolder(const std::filesystem::path& dir, std::string* why) {
    const std::string exe = (ClientBinary().parent_path() / "make_sample_data").string();
    std::vector<std::string> args{"make_sample_data", dir.string()};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        *why = exe + ": " + std::strerror(rc);
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *why = exe + " did not end well";
        return false;
    }
    return true;
}

LocalServersProcess::~LocalServersProcess() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

bool LocalServersProcess::Start(const std::filesystem::path& dir, long clientVersion, std::string* why,
                                const std::vector<std::string>& options) {
    m_dir = dir;
    const std::string exe = LocalServersBinary().string();
    const std::string portFile = (dir / "servers.port").string(), out = (dir / "servers.out").string();
    std::vector<std::string> args{"local_servers", "--port-file", portFile, "--client-version",
                                  std::to_string(clientVersion)};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int rc = posix_spawn(&m_pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        m_pid = -1;
        *why = exe + ": " + std::strerror(rc);
        return false;
    }
    // Listening once the port file holds a line; the servers ending first is a failure.
    for (int i = 0; i < 1200; ++i) {
        std::ifstream in(portFile);
        std::string line;
        if (in && std::getline(in, line) && !line.empty()) {
            m_port = line;
            // Both lines are written at once, before the file is closed.
            if (std::getline(in, line)) m_secondPort = line;
            return true;
        }
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            *why = "the local servers ended: " + Output();
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    *why = "the local servers wrote no port: " + Output();
    return false;
}

std::string LocalServersProcess::Output() const {
    std::ifstream in(m_dir / "servers.out");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fixture
