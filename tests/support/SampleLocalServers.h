#pragma once
// The sample data writer and the local servers of tools/ (local_servers, beside the client's binary) run as a child process,
// as `scripts/run` starts them for a newcomer: output to servers.out of the folder, the channel
// port read from the port file they write once listening, stopped by their own id. Like the
// client, they are tied to the thread that starts them: they end when its process ends.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

std::filesystem::path LocalServersBinary();

// The sample data folder as `scripts/run` writes it: make_sample_data (beside the client's
// binary) run into dir, or the copy of what it wrote for an earlier run (kept beside it for each
// build of the writer); false with the reason when it did not end well.
bool MakeSampleDataFolder(const std::filesystem::path& dir, std::string* why);

class LocalServersProcess {
public:
    LocalServersProcess() = default;
    ~LocalServersProcess();
    LocalServersProcess(const LocalServersProcess&) = delete;
    LocalServersProcess& operator=(const LocalServersProcess&) = delete;

    // `options` follow the servers' own (their timing options, e.g. "--whisper-loop-steps", "400").
    bool Start(const std::filesystem::path& dir, long clientVersion, std::string* why,
               const std::vector<std::string>& options = {});
    const std::string& Port() const { return m_port; }
    // The second client's channel server: the port file's second line (empty when it has none).
    const std::string& SecondPort() const { return m_secondPort; }
    std::string Output() const;
    pid_t Pid() const { return m_pid; }

private:
    std::filesystem::path m_dir;
    pid_t m_pid = -1;
    std::string m_port;
    std::string m_secondPort;
};

}  // namespace fixture
