// The built client, headless on the sample data folder `scripts/run` writes, against the local servers a newcomer's first
// run starts, walks the readme's first road: into the world, west to the elder and a word with
// her (Space, then Escape), back east into the arch to the mall (Down) and the shop there. On
// the way no message box may stop it and no file of the sample may be missing from the log's
// "Cannot load" lines; only the first start's own key map, which the client writes then, is
// expected to be absent. The HP bar keeps inside its panel.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ServiceSelect.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalServers.h"

namespace {

using namespace std::chrono_literals;

// Windows key codes and DirectInput codes of the keys the road uses.
constexpr const char* kLeft = "37 203";
constexpr const char* kRight = "39 205";
constexpr const char* kDown = "40 208";

std::string SampleRoadScript() {
    std::string s = fixture::EnterWorldScript();
    // Steps by the clock: the game walks by it, so a key held as long goes as far.
    s += "+900 hold " + std::string(kLeft) + "\n+700ms release " + kLeft + "\n";
    s += "+500ms key 32 57\n+1500ms dump talk\n+10 key 27 1\n+500ms dump closed\n";
    s += "+10 hold " + std::string(kRight) + "\n+1400ms release " + kRight + "\n";
    s += "+200ms hold " + std::string(kDown) + "\n+300ms release " + kDown + "\n";
    s += "+3000ms dump last\n";
    return s;
}

// The log's lines holding text, but for the first start's key map.
std::vector<std::string> LinesWith(const std::string& log, const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos && line.find("./Data/key.cfg: the default key map") == std::string::npos)
            out.push_back(line);
    return out;
}

TEST(SampleRoadRun, TheReadmesFirstRoadOpensNoBoxAndMissesNoFile) {
    ASSERT_TRUE(std::filesystem::exists(fixture::LocalServersBinary())) << fixture::LocalServersBinary();
    fixture::FixtureDir dir("vdsampleroad");
    std::string why;
    ASSERT_TRUE(fixture::MakeSampleDataFolder(dir.Path(), &why)) << why;
    const auto dumps = dir.Path() / "dumps";
    std::filesystem::create_directories(dumps);
    const auto script = dir.Write("input.txt", SampleRoadScript());
    ASSERT_TRUE(SelectService("KOREA"));
    fixture::LocalServersProcess servers;
    ASSERT_TRUE(servers.Start(dir.Path(), static_cast<long>(g_nClientVersion), &why)) << why;

    fixture::ClientProcess client;
    ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", servers.Port(), "BAT", "--headless"},
                             fixture::HeadlessRunEnv(script, dumps), &why))
        << why;
    fixture::WaitForLastDump(client, dumps);
    ASSERT_TRUE(std::filesystem::exists(dumps / "last.png")) << client.Output() << client.Log() << servers.Output();
    ASSERT_TRUE(client.Signal(SIGTERM));
    int code = -1;
    ASSERT_TRUE(client.WaitEnd(60s, &code));
    EXPECT_EQ(code, 0) << client.Output();

    const std::string log = client.Log();
    for (const std::string& line : LinesWith(log, "[MessageBox]")) ADD_FAILURE() << line;
    for (const std::string& line : LinesWith(log, "Cannot load")) ADD_FAILURE() << line;
    // The HP bar of the character panel (300 pixels from the left edge, the bar from x 82) fills
    // its 173 pixels by the share of HP the sample character has (1,100 of 1,200), not past it.
    plat::image::Bitmap world;
    ASSERT_TRUE(fixture::ReadPng(dumps / "closed.png", world));
    constexpr uint32_t kHpRed = 0xC02828;
    EXPECT_GT(fixture::CountNearRgb(world, 82, 6, 82 + 173, 14, kHpRed), 100) << "the HP bar";
    EXPECT_EQ(fixture::CountNearRgb(world, 82 + 173, 6, 760, 14, kHpRed), 0) << "the HP bar beyond its panel";
    // The road reached the mall: its shop asked the local servers for the sale groups.
    EXPECT_NE(servers.Output().find("mall: sale groups sent"), std::string::npos) << servers.Output();
}

}  // namespace
