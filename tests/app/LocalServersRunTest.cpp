// The built client, headless on the sample data, against the local servers of tools/ as a
// newcomer's first run starts them: it logs in, takes the first character into the world, and
// that character stands drawn where it entered.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/ServiceSelect.h"
#include "platform/ImageFile.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/SampleDataCache.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The local servers' binary beside the client's.
std::filesystem::path LocalServersBinary() { return fixture::ClientBinary().parent_path() / "local_servers"; }

// The local servers run as a child process: output to a file of the folder, the channel port read
// from the port file they write once listening, stopped by their own id.
class LocalServersProcess {
public:
    ~LocalServersProcess() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    bool Start(const std::filesystem::path& dir, long clientVersion, std::string* why) {
        m_dir = dir;
        const std::string exe = LocalServersBinary().string();
        const std::string portFile = (dir / "servers.port").string(), out = (dir / "servers.out").string();
        std::vector<std::string> args{"local_servers", "--port-file", portFile, "--client-version",
                                      std::to_string(clientVersion)};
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
    const std::string& Port() const { return m_port; }
    std::string Output() const {
        std::ifstream in(m_dir / "servers.out");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_dir;
    pid_t m_pid = -1;
    std::string m_port;
};

// The sample character enters at (600, 640) on the 2,048-pixel map, some 500 pixels right of
// the view's left edge, its feet on the ground line at the screen's row 640. The band holds it
// and the sky beside it; the second player walks from world x 640 east, right of the figure's box.
constexpr int kBandX = 432, kBandY = 300, kBandW = 160, kBandH = 400;
// The figure's box in the band (screen x 492-523, the hundred rows above the ground), and a
// column of bare sky left of it.
constexpr int kBoxX0 = 60, kBoxX1 = 92, kBoxY0 = 240, kBoxY1 = 340, kSkyX = 8;

std::string LocalRunScript() {
    std::string s = fixture::EnterWorldScript();
    s += "+600 dump last " + std::to_string(kBandX) + " " + std::to_string(kBandY) + " " + std::to_string(kBandW) +
         " " + std::to_string(kBandH) + "\n";
    return s;
}

// The pixels of the figure's box unlike the bare sky of their row: a standing character's figure
// (a body some 12 pixels wide and 45 tall, in its dress) covers hundreds; a figure whose
// pictures are missing leaves a few.
int FigurePixels(const plat::image::Bitmap& bmp) {
    int n = 0;
    for (int y = kBoxY0; y < kBoxY1; ++y) {
        const uint32_t sky = bmp.At(kSkyX, y);
        for (int x = kBoxX0; x < kBoxX1; ++x) {
            const uint32_t c = bmp.At(x, y);
            int most = 0;
            for (int shift : {0, 8, 16}) {
                const int d = static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((sky >> shift) & 0xFF);
                most = std::max(most, d < 0 ? -d : d);
            }
            n += most > 24 ? 1 : 0;
        }
    }
    return n;
}

TEST(LocalServersRun, TheFirstCharacterStandsDrawnWhereItEntersTheWorld) {
    ASSERT_TRUE(std::filesystem::exists(LocalServersBinary())) << LocalServersBinary() << " is not built";
    fixture::FixtureDir dir("vdlocalrun");
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    const auto dumps = dir.Path() / "dumps";
    std::filesystem::create_directories(dumps);
    const auto script = dir.Write("input.txt", LocalRunScript());
    ASSERT_TRUE(SelectService("KOREA"));
    LocalServersProcess servers;
    std::string why;
    ASSERT_TRUE(servers.Start(dir.Path(), static_cast<long>(g_nClientVersion), &why)) << why;

    const std::map<std::string, std::string> env = fixture::HeadlessRunEnv(script, dumps);
    fixture::ClientProcess client;
    ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", servers.Port(), "BAT", "--headless"}, env, &why))
        << why;
    const auto last = dumps / "last.png";
    fixture::WaitForLastDump(client, dumps);
    ASSERT_TRUE(std::filesystem::exists(last)) << client.Output() << client.Log() << servers.Output();
    ASSERT_TRUE(client.Signal(SIGTERM));
    int code = -1, endSignal = 0;
    ASSERT_TRUE(client.WaitEnd(60s, &code, &endSignal));
    EXPECT_EQ(code, 0) << client.Output();

    plat::image::Bitmap band;
    ASSERT_TRUE(fixture::ReadPng(last, band));
    ASSERT_EQ(band.w, kBandW);
    ASSERT_EQ(band.h, kBandH);
    EXPECT_GT(FigurePixels(band), 300) << "the first character drawn where it entered";
}

}  // namespace
