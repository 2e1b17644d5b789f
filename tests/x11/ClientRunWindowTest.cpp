// The built client, run on sample data under the test's X server, opens its window at the
// configured size and ends by itself once the window has shown a number of its frames.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "XvfbDisplay.h"
#include "support/FixtureDir.h"
#include "support/SampleData.h"

extern char** environ;

namespace x11test {
namespace {

std::filesystem::path ClientBinary() {
    const char* bin = std::getenv("VD_BINARY_DIR");
    std::filesystem::path dir = bin && *bin ? std::filesystem::path(bin)
                                            : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::absolute(dir / "vardelune");
}

// The client process, started in a folder; killed (by its own id) if a test leaves it running.
class ClientProcess {
public:
    ~ClientProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool Start(const std::filesystem::path& exe, const std::filesystem::path& dir, std::string* why) {
        const std::string out = (dir / "client.out").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // The direct form for a local server, as scripts/run starts it.
        const char* argv[] = {"vardelune", "KOREA", "127.0.0.1", "10000", "BAT", nullptr};
        // A runtime folder of its own, so the single-instance lock of parallel runs never collides.
        const std::filesystem::path runtime = dir / "runtime";
        std::filesystem::create_directories(runtime);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0) env.emplace_back(*e);
        env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        int rc = posix_spawn(&m_pid, exe.c_str(), &actions, nullptr, const_cast<char* const*>(argv), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            m_pid = -1;
            *why = "cannot start " + exe.string() + ": " + std::strerror(rc);
            return false;
        }
        return true;
    }
    // True once the process has ended; its exit code (or -1 for a signal) in code.
    bool Ended(int* code) {
        if (m_pid <= 0) return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_pid = -1;
        *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }

private:
    pid_t m_pid = -1;
};

using ClientRun = XvfbTest;

// Off until its cause is found: run by CTest it sometimes sees no window titled "Vardelune"
// for 90 s while the client keeps running (never by hand or from the executable itself).
// The window and text tests of this folder show the client's window through the shell's calls.
TEST_F(ClientRun, DISABLED_WindowHasTheConfiguredSizeAndShowsItsFrames) {
    fixture::FixtureDir dir("x11client");
    ASSERT_TRUE(fixture::WriteSampleData(dir.Path()));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VD_CLOSE_AFTER_FRAMES", "400", 1);
    // As for this executable (see XvfbDisplay.cpp): the display libraries' own leaks at exit
    // would turn the exit code; the headless client run checks the client's.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string savedAsan = asan ? asan : "";
    setenv("ASAN_OPTIONS", (savedAsan.empty() ? std::string("detect_leaks=0") : savedAsan + ":detect_leaks=0").c_str(), 1);
    ClientProcess client;
    std::string why;
    ASSERT_TRUE(client.Start(ClientBinary(), dir.Path(), &why)) << why;
    unsetenv("VD_CLOSE_AFTER_FRAMES");
    if (asan) setenv("ASAN_OPTIONS", savedAsan.c_str(), 1);
    else unsetenv("ASAN_OPTIONS");

    // The window title is the game's name from the string table.
    Screenshot shot;
    bool grabbed = false, ended = false;
    int code = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        if (!grabbed) {
            if (uint64_t w = FindTopLevelByTitle(m_xvfb.Display(), "Vardelune"))
                grabbed = GrabWindow(m_xvfb.Display(), w, &shot, &why);
        }
        ended = client.Ended(&code);
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    auto output = [&] {
        auto bytes = fixture::ReadAll(dir.Path() / "client.out");
        return std::string(bytes.begin(), bytes.end());
    };
    ASSERT_TRUE(grabbed) << "no window titled Vardelune was shown; " << why << "\n" << output();
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
    // The window layer closes the client only once it has shown that many frames in the window.
    ASSERT_TRUE(ended) << "the client did not end after its frame limit\n" << output();
    EXPECT_EQ(code, 0) << output();
}

}  // namespace
}  // namespace x11test
