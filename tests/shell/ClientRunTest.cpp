// Runs the real client binary headless on a small data folder of our own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/SampleDataCache.h"

namespace {

// Starts the headless client as a child process in scratch folders and judges it from outside, by
// its exit code, its terminal output and the text of Vesk.log. RunClient builds a shell command,
// blocks until the client has ended and hands back a ClientResult; tests that must act on a live
// client use fixture::ClientProcess to start it, wait for a log line, signal it and wait for its
// end. An exitCode of -1 means that no normal exit was seen, and an empty log can also mean that
// no log file was written.
struct ClientResult {
    int exitCode = -1;
    std::string log;
};

// Blocks until the client has ended, so the log is read only after its last line. Both args and
// env go into the command unquoted and are split by the shell: env takes NAME=value words, and a
// value with spaces needs quotes of its own.
ClientResult RunClient(const fixture::FixtureDir& dir, const std::string& args, const std::string& env = "") {
    // The client is built beside the test executables.
    const char* bin = std::getenv("VD_BINARY_DIR");
    // An empty VD_BINARY_DIR counts as unset; the folder then comes from the link to the running
    // test executable.
    std::filesystem::path binDir = bin && *bin ? std::filesystem::path(bin)
                                               : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Absolute because the command first changes into the test folder, from where a relative path
    // would no longer lead to the binary.
    std::filesystem::path exe = std::filesystem::absolute(binDir / "vardelune");
    // Each run takes the single-instance lock in a runtime folder of its own (unless the
    // caller names one), so parallel runs never see each other.
    std::filesystem::path runtime = dir.Path() / "runtime";
    std::filesystem::create_directories(runtime);
    std::string runtimeEnv = env.find("XDG_RUNTIME_DIR=") == std::string::npos
                                 ? "XDG_RUNTIME_DIR='" + runtime.string() + "' "
                                 : std::string();
    // The caller's env stands after the fixed settings, since the env tool lets the later of two
    // assignments to one name win. A client that hangs is ended by timeout after 60 seconds, which
    // then reports 124 and so fails a test that expects 0.
    std::string cmd = "cd '" + dir.Path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy " +
                      runtimeEnv +
                      "SDL_AUDIODRIVER=dummy VD_HEADLESS_LOG_FROM_START=1 " + env + " timeout 60 '" + exe.string() +
                      "' " + args + " > client.out 2>&1";
    int status = std::system(cmd.c_str());
    ClientResult r;
    // std::system gives a wait status, not the exit code: on Linux an exit with 3 arrives as 768,
    // and WEXITSTATUS takes the 3 out of it.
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
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    ClientResult r = RunClient(dir, "KOREA 127.0.0.1 10000 FBLOGIN --headless", "VD_HEADLESS_CLOSE_AFTER_FRAMES=10");
    EXPECT_EQ(r.exitCode, 0);
    // The checks for absent text would pass on an empty log as well; this search and the one for
    // the end of data loading prove that there is a log to judge.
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
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    ClientResult r = RunClient(dir, "NOPE --headless");
    // A refused start also ends with 0, so the log has to tell it from a full run.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.log.find("Game Service Version Error"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("WinShell 3D Init"), std::string::npos) << r.log;
}

using namespace std::chrono_literals;

// The headless client on the sample data, with its log from the first line, started as
// scripts/run starts it.
const std::map<std::string, std::string> kHeadlessEnv = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
    {"VD_HEADLESS_LOG_FROM_START", "1"}};
const std::vector<std::string> kRunArgs = {"KOREA", "127.0.0.1", "10000", "BAT", "--headless"};

// Counts overlapping matches too, as the search goes on one character after each hit: "aa" is
// found twice in "aaa". An empty what would give the text's length plus one.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ClientRun, StopSignalsEndTheClientThroughItsNormalShutdown) {
    struct Case {
        int sig;
        const char* line;
    };
    for (const Case& c : {Case{SIGTERM, "Signal 15: closing the window"}, Case{SIGHUP, "Signal 1: closing the window"},
                          Case{SIGINT, "Signal 2: closing the window"}}) {
        // A new folder for each signal, so a log left by the signal before cannot satisfy the wait
        // for the end of data loading.
        fixture::FixtureDir dir("vdclientsig");
        ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
        fixture::ClientProcess client;
        std::string why;
        ASSERT_TRUE(client.Start(dir.Path(), kRunArgs, kHeadlessEnv, &why)) << why;
        ASSERT_TRUE(client.WaitForLog("[Data Init End]", 60s)) << client.Log() << client.Output();
        // Sent only after the log shows that loading has ended. Left unhandled, each of these
        // signals kills the process, and endSignal would then be nonzero.
        ASSERT_TRUE(client.Signal(c.sig));
        int code = -1, endSignal = 0;
        ASSERT_TRUE(client.WaitEnd(60s, &code, &endSignal)) << c.sig << client.Log();
        EXPECT_EQ(endSignal, 0) << c.sig;  // it ended by itself, not by the signal
        EXPECT_EQ(code, 0) << c.sig << client.Output();
        const std::string log = client.Log();
        // The close came from the loop, and the whole shutdown ran after it.
        const size_t closing = log.find(c.line), start = log.find("] Shutdown start"),
                     end = log.find("] Shutdown end (0)");
        // The npos checks must come before the order checks: npos is the largest size_t, so a
        // missing "Shutdown start" would still pass closing < start.
        ASSERT_NE(closing, std::string::npos) << log;
        ASSERT_NE(start, std::string::npos) << log;
        ASSERT_NE(end, std::string::npos) << log;
        EXPECT_LT(closing, start);
        EXPECT_LT(start, end);
    }
}

TEST(ClientRun, ASecondInterruptDuringShutdownChangesNothing) {
    fixture::FixtureDir dir("vdclientsig2");
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    fixture::ClientProcess client;
    std::string why;
    ASSERT_TRUE(client.Start(dir.Path(), kRunArgs, kHeadlessEnv, &why)) << why;
    ASSERT_TRUE(client.WaitForLog("[Data Init End]", 60s)) << client.Log();
    ASSERT_TRUE(client.Signal(SIGINT));
    // The result is not tested here, because the count of this line at the end fails if it never
    // came. The wait puts the next two signals after the first one has been noticed.
    client.WaitForLog("Signal 2: closing the window", 30s);
    client.Signal(SIGINT);  // the client may already be gone: then there is nothing to change
    client.Signal(SIGINT);
    int code = -1, endSignal = 0;
    ASSERT_TRUE(client.WaitEnd(60s, &code, &endSignal)) << client.Log();
    EXPECT_EQ(endSignal, 0);
    EXPECT_EQ(code, 0) << client.Output();
    const std::string log = client.Log();
    // Exactly one of each line: two would mean that a later interrupt was taken as a new close,
    // none that the shutdown did not run through.
    EXPECT_EQ(Count(log, "Signal 2: closing the window"), 1u) << log;
    EXPECT_EQ(Count(log, "] Shutdown start"), 1u) << log;
    EXPECT_EQ(Count(log, "] Shutdown end (0)"), 1u) << log;
}

TEST(ClientRun, ARefusalAtStartIsShownOnStandardError) {
    fixture::FixtureDir dir("vdclientnopeerr");
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    fixture::ClientProcess client;
    std::string why;
    std::map<std::string, std::string> env = kHeadlessEnv;
    env["VD_HEADLESS_LOG_FROM_START"] = "";  // the terminal shows it even with the log off
    ASSERT_TRUE(client.Start(dir.Path(), {"NOPE", "--headless"}, env, &why)) << why;
    int code = -1;
    ASSERT_TRUE(client.WaitEnd(60s, &code));
    EXPECT_EQ(code, 0);
    EXPECT_NE(client.Output().find("Error: Game Service Version Error\n"), std::string::npos) << client.Output();
}

TEST(ClientRun, NoAudioDeviceIsQuietOnTheTerminalAndLoggedOnce) {
    fixture::FixtureDir dir("vdclientnosound");
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    fixture::ClientProcess client;
    std::string why;
    std::map<std::string, std::string> env = kHeadlessEnv;
    // A machine without a sound card: SDL finds no driver that opens.
    env["SDL_AUDIODRIVER"] = "alsa";
    // The path names a file that does not exist in the test folder, so ALSA finds no configuration
    // whatever sound hardware the machine has.
    env["ALSA_CONFIG_PATH"] = (dir.Path() / "no-such-alsa.conf").string();
    env["VD_HEADLESS_CLOSE_AFTER_FRAMES"] = "3";
    ASSERT_TRUE(client.Start(dir.Path(), kRunArgs, env, &why)) << why;
    int code = -1;
    ASSERT_TRUE(client.WaitEnd(60s, &code)) << client.Log();
    EXPECT_EQ(code, 0);
    // The client must carry on without sound and say so once; three frames later it closes by
    // itself with code 0.
    EXPECT_EQ(Count(client.Log(), "sound: no audio device, running silently"), 1u) << client.Log();
    EXPECT_EQ(client.Output().find("ALSA"), std::string::npos) << client.Output();
    EXPECT_EQ(client.Output(), "") << client.Output();
}

TEST(ClientRun, LauncherTokenMustMatchCommonDatExactly) {
    struct Case {
        const char* common;
        bool starts;
    };
    // The file is compared byte for byte with the token ABC: "ABC\r\n" differs only by its line
    // end and is still refused.
    for (const Case& c : {Case{"ABC", true}, Case{"ABC\r\n", false}, Case{"ABD", false}}) {
        fixture::FixtureDir dir("vdclientabc");
        ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
        // Written after the sample data is copied, so that the copy cannot replace it.
        dir.Write("DATA/common.dat", std::string(c.common));
        ClientResult r = RunClient(dir, "KOREA 127.0.0.1 10000 ABC --headless", "VD_HEADLESS_CLOSE_AFTER_FRAMES=3");
        EXPECT_EQ(r.exitCode, 0) << c.common;
        EXPECT_EQ(r.log.find("WinShell 3D Init") != std::string::npos, c.starts) << c.common << r.log;
    }
}

// The first client holds the single-instance lock while it runs: a second one started in the
// same runtime folder shows text 1150006 and ends with exit code 0.
TEST(ClientRun, ASecondClientFindsTheFirstAndEnds) {
    // Separate data folders keep the two logs apart, while the shared runtime folder makes the
    // clients compete for one lock. RunClient sees the name XDG_RUNTIME_DIR in its env argument
    // and adds no folder of its own.
    fixture::FixtureDir first("vdclientfirst"), second("vdclientsecond"), runtime("vdclientrt");
    ASSERT_TRUE(fixture::CopySampleData(first.Path()));
    ASSERT_TRUE(fixture::CopySampleData(second.Path()));
    const std::string runtimeEnv = "XDG_RUNTIME_DIR='" + runtime.Path().string() + "'";
    const char* bin = std::getenv("VD_BINARY_DIR");
    std::filesystem::path binDir = bin && *bin ? std::filesystem::path(bin)
                                               : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::path exe = std::filesystem::absolute(binDir / "vardelune");
    // The first one runs in the background until this test ends it (by its own process id).
    const std::string dir = first.Path().string();
    // The exec lets the client take over the background subshell's process, so the id from $! is
    // the client's own. The shell does not wait for it, and the id file is complete when
    // std::system returns.
    std::string start = "(cd '" + dir + "' && exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy " +
                        "SDL_AUDIODRIVER=dummy VD_HEADLESS_LOG_FROM_START=1 " + runtimeEnv + " '" + exe.string() +
                        "' KOREA 127.0.0.1 10000 FBLOGIN --headless > client.out 2>&1) & echo $! > '" + dir +
                        "/client.pid'";
    ASSERT_EQ(std::system(start.c_str()), 0);
    auto pidBytes = fixture::ReadAll(first.Path() / "client.pid");
    const pid_t pid = static_cast<pid_t>(std::atoi(std::string(pidBytes.begin(), pidBytes.end()).c_str()));
    // atoi gives 0 for text that is no number, and kill with 0 would signal the test's own process
    // group; this check has to stand before the Stopper is made.
    ASSERT_GT(pid, 0);
    // Ends the background client on every way out of the test, a failed ASSERT included. Being
    // declared after the folders, it is destroyed before them, so the client is killed before its
    // folders are cleaned up.
    struct Stopper {
        pid_t pid;
        ~Stopper() { kill(pid, SIGKILL); }
    } stopper{pid};
    bool started = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Reads the whole log again every 100 ms until the line appears. Starting the second client
    // earlier could let it take the lock first.
    while (!started && std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(first.Path() / "Vesk.log")) {
            auto log = fixture::ReadAll(first.Path() / "Vesk.log");
            started = std::string(log.begin(), log.end()).find("WinShell 3D Init") != std::string::npos;
        }
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(started) << "the first client did not get past the single-instance check";

    ClientResult r = RunClient(second, "KOREA 127.0.0.1 10000 FBLOGIN --headless", runtimeEnv);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.log.find("[MessageBox] Message: Vardelune is already running."), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("WinShell 3D Init"), std::string::npos) << r.log;
    // Signal 0 delivers nothing and only asks whether the process exists.
    EXPECT_EQ(kill(pid, 0), 0) << "the first client should still run";
}

// A client run by the tests keeps its runtime folder in the test's temporary folder (TMPDIR), as
// the test's other scratch folders are, and that folder goes with the run.
TEST(ClientRun, TheRunsRuntimeFolderLiesInTheTemporaryFolderAndGoesWithTheRun) {
    fixture::FixtureDir tmp("vdclienttmp"), dir("vdclientrun");
    const char* was = std::getenv("TMPDIR");
    // Keeps a copy of the old value, since setenv may invalidate the pointer from getenv, and
    // notes whether it was set at all: an unset TMPDIR is removed again, not left empty.
    struct TmpDirBack {
        std::string value;
        bool set;
        ~TmpDirBack() { set ? setenv("TMPDIR", value.c_str(), 1) : unsetenv("TMPDIR"); }
    } back{was ? was : "", was != nullptr};
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    const auto runtimeFolders = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(tmp.Path()))
            if (e.path().filename().string().rfind("vdrun", 0) == 0) names.push_back(e.path().filename().string());
        return names;
    };
    {
        // The inner block ends the client object's life before the last check; the folder has to
        // exist while the object lives and be gone after its destructor.
        fixture::ClientProcess client;
        std::string why;
        ASSERT_TRUE(client.Start(dir.Path(), {"NOPE", "--headless"}, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, &why))
            << why;
        EXPECT_EQ(runtimeFolders().size(), 1u);
    }
    EXPECT_TRUE(runtimeFolders().empty());
}

}  // namespace
