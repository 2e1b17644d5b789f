// The crash filter: the four server connections end at once, and a report is asked for by the
// start-up draw or the account grade. The last test crashes a child process for real.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "core/MiniDumper.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "net/MyTcp.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "platform/Crt.h"
#include "scenes/CrashFilter.h"
#include "support/ScopedCwd.h"

namespace {

// A TCP listener on 127.0.0.1 standing for one server.
struct Listener {
    Listener() {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd, 4);
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Listener() {
        if (client >= 0) close(client);
        close(fd);
    }
    bool Accept(int ms) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) != 1) return false;
        client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        return client >= 0;
    }
    // The client's end of the stream (or a reset) arrives within ms.
    bool SeesEnd(int ms) const {
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, ms) != 1) return false;
        char b;
        return recv(client, &b, 1, MSG_DONTWAIT) <= 0;
    }
    std::string PortText() const { return std::to_string(port); }
    int fd = -1, client = -1;
    uint16_t port = 0;
};

std::array<MyTcp*, 4> Connections() { return {&g_ChannelServer, &g_CharSelServer, &g_FieldServer, &g_MessengerServer}; }

struct GlobalsGuard {
    ~GlobalsGuard() {
        g_nAccountGrade = 0;
        SetCrashReportDrawn(false);
        g_pMiniDumper = &g_MiniDumper;
        for (MyTcp* c : Connections()) c->Close();
    }
};

TEST(CrashFilter, ClosesTheFourConnectionsAndAsksForAReportByDrawOrGrade) {
    fixture::ScopedCwd cwd("vdfilter");
    GlobalsGuard guard;
    struct Case {
        int grade;
        bool drawn, dumper;
        int result;
    } cases[] = {
        {0, false, true, 0}, {0, true, true, 1},  {1, false, true, 1}, {2, false, true, 1},
        {3, false, true, 1}, {4, false, true, 0}, {-1, false, true, 0}, {1, true, false, 0},
    };
    for (const Case& c : cases) {
        std::array<Listener, 4> servers;
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_EQ(Connections()[i]->MyTcp::Connect("127.0.0.1", servers[i].PortText().c_str()), 1) << i;
            ASSERT_TRUE(servers[i].Accept(3000)) << i;
        }
        g_nAccountGrade = c.grade;
        SetCrashReportDrawn(c.drawn);
        g_pMiniDumper = c.dumper ? &g_MiniDumper : nullptr;
        CrashInfo info;
        info.signal = SIGSEGV;
        info.address = 0x401000;
        std::filesystem::remove_all(cwd.Path() / "UserData");
        EXPECT_EQ(TopLevelExceptionFilter(&info), c.result) << c.grade << " " << c.drawn << " " << c.dumper;
        // A report asked for and written stays in UserData; none is there otherwise.
        const bool written = std::filesystem::exists(cwd.Path() / "UserData") &&
                             !std::filesystem::is_empty(cwd.Path() / "UserData");
        EXPECT_EQ(written, c.result == 1) << c.grade;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(servers[i].SeesEnd(3000)) << "connection " << i << ", grade " << c.grade;
            EXPECT_EQ(Connections()[i]->GetSocket(), -1);
            EXPECT_FALSE(Connections()[i]->IsConnected());
        }
    }
}

TEST(CrashFilter, AboutOneStartUpInTenDrawsAReport) {
    int drawn = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        plat::Srand(seed * 7919u);
        DrawCrashReport();
        drawn += CrashReportDrawn();
    }
    SetCrashReportDrawn(false);
    EXPECT_GT(drawn, 140);
    EXPECT_LT(drawn, 260);
}

// A child connects to the four servers, leaves a copy of its descriptors in a process of its
// own (so that its death alone would not end the streams) and aborts: the servers still see
// every connection end, which only the filter's shutdown does.
TEST(CrashFilter, ACrashedProcessEndsItsConnectionsAtOnce) {
    std::array<Listener, 4> servers;
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RegisterCrashFilter();
        close(pipefd[0]);
        for (size_t i = 0; i < 4; ++i)
            if (Connections()[i]->MyTcp::Connect("127.0.0.1", servers[i].PortText().c_str()) != 1) _exit(3);
        const pid_t holder = fork();
        if (holder == 0) {
            for (int i = 0; i < 300; ++i) usleep(100000);
            _exit(0);
        }
        [[maybe_unused]] ssize_t w = write(pipefd[1], &holder, sizeof holder);
        g_nAccountGrade = 0;
        SetCrashReportDrawn(false);
        abort();
    }
    close(pipefd[1]);
    pid_t holder = -1;
    ASSERT_EQ(read(pipefd[0], &holder, sizeof holder), static_cast<ssize_t>(sizeof holder));
    close(pipefd[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << status;
    if (WIFSIGNALED(status)) { EXPECT_EQ(WTERMSIG(status), SIGABRT); }
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(servers[i].Accept(3000)) << i;
        EXPECT_TRUE(servers[i].SeesEnd(5000)) << "connection " << i;
    }
    ASSERT_GT(holder, 0);
    EXPECT_EQ(kill(holder, 0), 0) << "the holder must still keep the descriptors";
    kill(holder, SIGKILL);
}

}  // namespace
