// A client a test started goes when that test is killed outright, as a runner's time-out kills
// it: nothing is left running beside the tests that follow. The test's stand-in is a process
// forked for the purpose, which starts the client (a stand-in binary that only waits) and is
// then killed.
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

namespace {

// Gone, or ended and waiting only to be reaped by whoever took it on.
bool ProcessEndedTie(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!stat || !std::getline(stat, line)) return true;
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

TEST(ClientProcessTie, TheClientEndsWhenTheTestThatStartedItIsKilled) {
    fixture::FixtureDir dir("vdclienttie");
    const std::filesystem::path bin = dir.Write("bin/vardelune", std::string("#!/bin/sh\nexec sleep 600\n"));
    std::filesystem::permissions(bin, std::filesystem::perms::owner_all);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        // The starter's own environment: the stand-in binary, and its runtime folder inside the
        // fixture's folder, which the test removes.
        setenv("VD_BINARY_DIR", bin.parent_path().c_str(), 1);
        setenv("TMPDIR", dir.Path().c_str(), 1);
        auto* client = new fixture::ClientProcess;
        std::string why;
        pid_t pid = client->Start(dir.Path(), {}, {}, &why) ? client->Pid() : -1;
        if (write(ready[1], &pid, sizeof pid) != sizeof pid) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    pid_t client = -1;
    ASSERT_EQ(read(ready[0], &client, sizeof client), static_cast<ssize_t>(sizeof client));
    close(ready[0]);
    ASSERT_GT(client, 0) << "the starter could not start the stand-in client";
    EXPECT_FALSE(ProcessEndedTie(client)) << "the stand-in client runs while its starter does";
    ASSERT_EQ(kill(starter, SIGKILL), 0);
    ASSERT_EQ(waitpid(starter, nullptr, 0), starter);
    // The kill of its starter reaches the client at once; the limit only bounds a failure.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ProcessEndedTie(client) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool ended = ProcessEndedTie(client);
    if (!ended) kill(client, SIGKILL);
    EXPECT_TRUE(ended) << "the client ran on after the test that started it was killed";
}

}  // namespace
