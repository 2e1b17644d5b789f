#include "support/SampleLocalServers.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/ClientProcess.h"

namespace fixture {

using namespace std::chrono_literals;

std::filesystem::path LocalServersBinary() { return ClientBinary().parent_path() / "local_servers"; }

bool MakeSampleDataFolder(const std::filesystem::path& dir, std::string* why) {
    const std::filesystem::path exe = ClientBinary().parent_path() / "make_sample_data";
    const pid_t pid = StartTiedChild(exe, {"make_sample_data", dir.string()}, OwnEnvironment(), {}, {}, why);
    if (pid < 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *why = exe.string() + " did not end well";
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
    const std::string portFile = (dir / "servers.port").string();
    std::vector<std::string> args{"local_servers", "--port-file", portFile, "--client-version",
                                  std::to_string(clientVersion)};
    args.insert(args.end(), options.begin(), options.end());
    // Tied to the test as the client is: a test killed by a time-out, or one that crashed, takes
    // its servers with it, so that none of them runs on beside the tests that follow.
    m_pid = StartTiedChild(LocalServersBinary(), std::move(args), OwnEnvironment(), {}, dir / "servers.out", why);
    if (m_pid < 0) return false;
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
