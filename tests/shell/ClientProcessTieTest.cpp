// A client, or the local servers, a test started go when that test is killed outright, as a
// runner's time-out kills it: nothing is left running beside the tests that follow. The test's
// stand-in is a process forked for the purpose, which starts the child (a stand-in binary that
// only waits) and is then killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/SampleLocalServers.h"

namespace {

// Gone, or ended and waiting only to be reaped by whoever took it on.
bool ProcessEndedTie(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!stat || !std::getline(stat, line)) return true;
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

// A child a test starts, with the stand-in binary put in its place.
struct TiedChildCase {
    const char* what;
    const char* binary;  // the name it is found by beside the test executables
    const char* standIn;  // the stand-in's script: it only waits (once it has said it listens)
    pid_t (*start)(const std::filesystem::path& dir, std::string* why);
};

pid_t StartClientTie(const std::filesystem::path& dir, std::string* why) {
    auto* client = new fixture::ClientProcess;
    return client->Start(dir, {}, {}, why) ? client->Pid() : -1;
}

pid_t StartServersTie(const std::filesystem::path& dir, std::string* why) {
    auto* servers = new fixture::LocalServersProcess;
    return servers->Start(dir, 1, why) ? servers->Pid() : -1;
}

TEST(ClientProcessTie, EachChildEndsWhenTheTestThatStartedItIsKilled) {
    const TiedChildCase cases[] = {
        {"the client", "vardelune", "#!/bin/sh\nexec sleep 600\n", StartClientTie},
        // The servers' port file (after "--port-file") holds the port once they listen.
        {"the local servers", "local_servers", "#!/bin/sh\necho 1 > \"$2\"\nexec sleep 600\n", StartServersTie},
    };
    for (const TiedChildCase& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::FixtureDir dir("vdclienttie");
        const std::filesystem::path bin = dir.Write(std::string("bin/") + c.binary, std::string(c.standIn));
        std::filesystem::permissions(bin, std::filesystem::perms::owner_all);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t starter = fork();
        ASSERT_GE(starter, 0);
        if (starter == 0) {
            // The starter's own environment: the stand-in binary, and its scratch folders inside
            // the fixture's folder, which the test removes.
            setenv("VD_BINARY_DIR", bin.parent_path().c_str(), 1);
            setenv("TMPDIR", dir.Path().c_str(), 1);
            std::string why;
            pid_t pid = c.start(dir.Path(), &why);
            if (write(ready[1], &pid, sizeof pid) != sizeof pid) _exit(1);
            for (;;) pause();
        }
        close(ready[1]);
        pid_t child = -1;
        ASSERT_EQ(read(ready[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
        close(ready[0]);
        ASSERT_GT(child, 0) << "the starter could not start the stand-in";
        EXPECT_FALSE(ProcessEndedTie(child)) << "the stand-in runs while its starter does";
        ASSERT_EQ(kill(starter, SIGKILL), 0);
        ASSERT_EQ(waitpid(starter, nullptr, 0), starter);
        // The kill of its starter reaches the child at once; the limit only bounds a failure.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ProcessEndedTie(child) && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const bool ended = ProcessEndedTie(child);
        if (!ended) kill(child, SIGKILL);
        EXPECT_TRUE(ended) << c.what << " ran on after the test that started them was killed";
    }
}

}  // namespace
