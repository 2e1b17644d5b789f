// Runs the real client binary headless on a small data folder of our own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "support/FixtureDir.h"
#include "support/SampleData.h"

namespace {

struct ClientResult {
    int exitCode = -1;
    std::string log;
};

ClientResult RunClient(const fixture::FixtureDir& dir, const std::string& args, const std::string& env = "") {
    // The client is built beside the test executables.
    const char* bin = std::getenv("VD_BINARY_DIR");
    std::filesystem::path binDir = bin && *bin ? std::filesystem::path(bin)
                                               : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::path exe = std::filesystem::absolute(binDir / "vardelune");
    // Each run takes the single-instance lock in a runtime folder of its own (unless the
    // caller names one), so parallel runs never see each other.
    std::filesystem::path runtime = dir.Path() / "runtime";
    std::filesystem::create_directories(runtime);
    std::string runtimeEnv = env.find("XDG_RUNTIME_DIR=") == std::string::npos
                                 ? "XDG_RUNTIME_DIR='" + runtime.string() + "' "
                                 : std::string();
    std::string cmd = "cd '" + dir.Path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy " +
                      runtimeEnv +
                      "SDL_AUDIODRIVER=dummy VD_HEADLESS_LOG_FROM_START=1 " + env + " timeout 60 '" + exe.string() +
                      "' " + args + " > client.out 2>&1";
    int status = std::system(cmd.c_str());
    ClientResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::path log = dir.Path() / "Vesk.log";
    if (std::filesystem::exists(log)) {
        auto bytes = fixture::ReadAll(log);
        r.log.assign(bytes.begin(), bytes.end());
    }
    return r;
}

TEST(ClientRun, HeadlessRunStartsRunsFramesAndEndsOnClose) {
    fixture::FixtureDir dir("vdclient");
    ASSERT_TRUE(fixture::WriteSampleData(dir.Path()));
    ClientResult r = RunClient(dir, "KOREA 127.0.0.1 10000 FBLOGIN --headless", "VD_HEADLESS_CLOSE_AFTER_FRAMES=10");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.log.find("] WinShell 3D Init\r\n"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("Start fail"), std::string::npos) << r.log;
    // The whole start-up data loading ran on the sample data and found every file.
    EXPECT_NE(r.log.find("[Data Init End]"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("FileLoadFail"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("LinkFail"), std::string::npos) << r.log;
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "UserData"));
}

TEST(ClientRun, UnknownServiceShowsTheVersionErrorAndExitsZero) {
    fixture::FixtureDir dir("vdclientnope");
    ASSERT_TRUE(fixture::WriteSampleData(dir.Path()));
    ClientResult r = RunClient(dir, "NOPE --headless");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.log.find("Game Service Version Error"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("WinShell 3D Init"), std::string::npos) << r.log;
}

TEST(ClientRun, LauncherTokenMustMatchCommonDatExactly) {
    struct Case {
        const char* common;
        bool starts;
    };
    for (const Case& c : {Case{"ABC", true}, Case{"ABC\r\n", false}, Case{"ABD", false}}) {
        fixture::FixtureDir dir("vdclientabc");
        ASSERT_TRUE(fixture::WriteSampleData(dir.Path()));
        dir.Write("DATA/common.dat", std::string(c.common));
        ClientResult r = RunClient(dir, "KOREA 127.0.0.1 10000 ABC --headless", "VD_HEADLESS_CLOSE_AFTER_FRAMES=3");
        EXPECT_EQ(r.exitCode, 0) << c.common;
        EXPECT_EQ(r.log.find("WinShell 3D Init") != std::string::npos, c.starts) << c.common << r.log;
    }
}

}  // namespace
