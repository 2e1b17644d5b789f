#include "support/SampleLocalServers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/ClientProcess.h"

namespace fixture {

using namespace std::chrono_literals;

std::filesystem::path LocalServersBinary() { return ClientBinary().parent_path() / "local_servers"; }

namespace {

// Runs make_sample_data into dir; false with the reason when it did not end well.
bool WriteSampleDataFolder(const std::filesystem::path& exe, const std::filesystem::path& dir, std::string* why) {
    const pid_t pid = StartTiedChild(exe, {"make_sample_data", dir.string()}, OwnEnvironment(), {}, {}, why);
    if (pid < 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *why = exe.string() + " did not end well";
        return false;
    }
    return true;
}

// A lock on a file of its own, held until it goes out of scope.
class FolderLockSampleServers {
public:
    FolderLockSampleServers(const std::filesystem::path& file, int how) : m_fd(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        while (m_fd >= 0 && flock(m_fd, how) != 0 && errno == EINTR) {
        }
    }
    ~FolderLockSampleServers() {
        if (m_fd >= 0) close(m_fd);
    }
    FolderLockSampleServers(const FolderLockSampleServers&) = delete;
    FolderLockSampleServers& operator=(const FolderLockSampleServers&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd;
};

}  // namespace

bool MakeSampleDataFolder(const std::filesystem::path& dir, std::string* why) {
    namespace fs = std::filesystem;
    const fs::path exe = ClientBinary().parent_path() / "make_sample_data";
    // Every run's folder is the same writer's same output: it is written once for each build of
    // the writer, beside it, and copied (a copy takes a tenth of the writing's time and none of
    // its processor). Its name holds the writer's time and size, so that a writer built again
    // writes a folder of its own; the folder is written under the exclusive lock and read under
    // a shared one, and put in its place whole (renamed), so that a writer killed half-way
    // leaves nothing that a copy would take.
    struct stat st {};
    if (stat(exe.c_str(), &st) != 0) {
        *why = exe.string() + ": " + std::strerror(errno);
        return false;
    }
    const fs::path cache = exe.parent_path() / "sample-data-cache";
    const std::string key = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + "-" +
                            std::to_string(st.st_size);
    const fs::path made = cache / key;
    std::error_code ec;
    fs::create_directories(cache, ec);
    {
        FolderLockSampleServers shared(cache / "lock", LOCK_SH);
        if (shared.Held() && fs::exists(made / "written", ec)) {
            fs::copy(made / "folder", dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            if (!ec) return true;
        }
    }
    FolderLockSampleServers exclusive(cache / "lock", LOCK_EX);
    if (!exclusive.Held()) return WriteSampleDataFolder(exe, dir, why);
    if (!fs::exists(made / "written", ec)) {
        // The folders of earlier builds of the writer, and what a killed writer left, go.
        for (const fs::directory_entry& e : fs::directory_iterator(cache, ec))
            if (e.is_directory(ec)) fs::remove_all(e.path(), ec);
        const fs::path part = cache / (key + ".part");
        fs::create_directories(part / "folder", ec);
        if (!WriteSampleDataFolder(exe, part / "folder", why)) return false;
        std::ofstream(part / "written") << exe.string() << "\n";
        fs::rename(part, made, ec);
        if (ec) return WriteSampleDataFolder(exe, dir, why);
    }
    fs::copy(made / "folder", dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        *why = "cannot copy the sample data folder " + made.string() + ": " + ec.message();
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
