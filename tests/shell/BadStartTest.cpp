// The real client, headless, on a copy of the sample data with one fault put in by hand: what
// it shows or logs, how often, whether it goes on, and its exit code.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <signal.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/ProtocolPeers.h"
#include "support/SampleDataCache.h"

namespace {

using namespace std::chrono_literals;

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A loopback port nobody listens on.
std::string ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return std::to_string(ntohs(a.sin_port));
}

// Types an account and a password into the login dialog once it is up and Enter, as a player
// does.
std::string LoginScriptBadStart() {
    return "log \"[Data Init End]\" move 1 1\n" + fixture::LoginShownTrigger() +
           "text \"alice\"\n"
           "+2 click 450 697\n"
           "+2 text \"secret\"\n"
           "+2 key 13\n";
}

enum class Server { None, Listening, Closed };

struct Fault {
    const char* name;
    std::vector<const char*> removed;  // files of the sample data taken away
    Server server;                     // None: the client runs its frames alone and ends
    const char* line;                  // what the log says ("{port}" stands for the server's)
    size_t times;                      // how often it says it
    const char* terminal;              // what standard error says, "" for nothing
    const char* fatal;                 // the box of a fault that ends the client, "" for none
    bool endsItself;                   // with a server: the client ends without being stopped
};

const Fault kFaults[] = {
    {"font", {"Image/Font/vlfont1.fnt"}, Server::None, "[MessageBox] ERROR: Font Load Fail[Image/Font/vlfont1.fnt]", 1,
     "ERROR: Font Load Fail[Image/Font/vlfont1.fnt]\n", "", true},
    {"font configuration", {"Config/Font.cfg"}, Server::None,
     "Cannot load ./Config/Font.cfg: the interface font sizes stay at their defaults", 1,
     "vardelune: cannot load ./Config/Font.cfg: the interface font sizes stay at their defaults\n", "", true},
    {"login picture", {"zKorea/Ui/Main/Login.spr"}, Server::None,
     "Cannot load ./zKorea/Ui/Main/Login.spr: not found or unreadable; the client goes on without it", 1,
     "vardelune: cannot load ./zKorea/Ui/Main/Login.spr: not found or unreadable; the client goes on without it\n", "",
     true},
    // The sample data has none, as at a first start: the client makes it, and only the log says so.
    {"key map", {}, Server::None, "Cannot load ./Data/key.cfg: the default key map is used and written to it", 1, "", "",
     true},
    {"skill counts", {"zKorea/table/skillcnt.cnt"}, Server::None,
     "Cannot load ././zKorea/table/skillcnt.cnt: the game data is incomplete without it; the client ends", 1,
     "vardelune: cannot load ././zKorea/table/skillcnt.cnt: the game data is incomplete without it; the client "
     "ends\nerror: Start fail\n",
     "[MessageBox] error: Start fail", true},
    {"table file", {"zKorea/Chart/tb_GameTip.tbl"}, Server::None,
     "[MessageBox] ERROR: LinkFail - ././zKorea/Chart/tb_GameTip.tbl", 1,
     "ERROR: LinkFail - ././zKorea/Chart/tb_GameTip.tbl\n", "[MessageBox] CurDir: ", true},
    {"login layout", {"Data/Project/login.prj"}, Server::Listening,
     "Cannot load ./Data/Project/login.prj: the login layout is missing: the server list has no server buttons and "
     "cannot be used",
     1, "vardelune: cannot load ./Data/Project/login.prj: the login layout is missing", "", false},
    // The login scene's one attempt fails: its box, then the client quits.
    {"channel server down", {}, Server::Closed,
     "Connection to 127.0.0.1:{port} failed (connect): connection refused (10061)", 1,
     "connectFail: ChannelServerConnectFail\n", "", true},
};

TEST(BadStart, EachFaultIsToldOnceWhereThePlayerSeesItAndTheExitCodeIsTheClients) {
    for (const Fault& f : kFaults) {
        SCOPED_TRACE(f.name);
        fixture::FixtureDir dir("vdbadstart");
        ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
        for (const char* file : f.removed) ASSERT_TRUE(std::filesystem::remove(dir.Path() / file)) << file;

        std::map<std::string, std::string> env = {
            {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
        std::unique_ptr<fixture::LoopbackChannelPeer> peer;
        std::string port = "10000";
        if (f.server == Server::None) {
            // Without a login the log never opens: what it keeps is written when the client ends.
            env["VD_HEADLESS_CLOSE_AFTER_FRAMES"] = "120";
        } else {
            // The input script waits on the log, so it is open from the start.
            ASSERT_FALSE(fixture::LoginShownTrigger().empty()) << "the login picture has a white title";
            env["VD_HEADLESS_LOG_FROM_START"] = "1";
            env["VD_HEADLESS_INPUT_SCRIPT"] = dir.Write("input.txt", LoginScriptBadStart()).string();
            if (f.server == Server::Listening) {
                peer = std::make_unique<fixture::LoopbackChannelPeer>();
                port = peer->PortText();
            } else {
                port = ClosedPort();
            }
        }
        std::string line = f.line;
        if (size_t at = line.find("{port}"); at != std::string::npos) line.replace(at, 6, port);

        fixture::ClientProcess client;
        std::string why;
        ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", port, "BAT", "--headless"}, env, &why)) << why;
        int code = -1, endSignal = 0;
        if (!f.endsItself) {
            ASSERT_TRUE(client.WaitForLog(line, 120s)) << client.Log() << client.Output();
            // The client shows the fault and goes on: a stop ends it as a player's close would.
            int ignored = -1;
            EXPECT_FALSE(client.Ended(&ignored));
            ASSERT_TRUE(client.Signal(SIGTERM));
        }
        ASSERT_TRUE(client.WaitEnd(120s, &code, &endSignal)) << client.Log();
        EXPECT_EQ(endSignal, 0);
        EXPECT_EQ(code, 0) << client.Output();

        const std::string log = client.Log(), out = client.Output();
        EXPECT_EQ(Count(log, line), f.times) << log;
        if (*f.terminal) { EXPECT_NE(out.find(f.terminal), std::string::npos) << out; }
        else EXPECT_EQ(out, "") << out;
        // The start-up lines are in the log whether or not it was opened, and the end ran once.
        EXPECT_NE(log.find("] Window backend: headless (--headless given)\r\n"), std::string::npos) << log;
        EXPECT_EQ(Count(log, "] Shutdown start\r\n"), 1u) << log;
        EXPECT_EQ(Count(log, "] Shutdown end (0)\r\n"), 1u) << log;
        if (*f.fatal) { EXPECT_EQ(Count(log, f.fatal), 1u) << log; }
        else EXPECT_EQ(log.find("Start fail"), std::string::npos) << log;
    }
}

}  // namespace
