// The built client, headless on the sample data, logs in to a loopback channel server the way
// a player does: it types into the login dialog, presses Enter, watches the intro and waits
// at the server list. Input comes from the headless input script, pictures from its dumps.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/ServiceSelect.h"
#include "net/CPacket.h"
#include "platform/ImageFile.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/LoginDigest.h"
#include "support/ProtocolPeers.h"
#include "support/SampleDataCache.h"
#include "support/SampleCaptions.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleIntroLogo.h"
#include "support/SampleSceneSprites.h"
#include "ui/PackText.h"

namespace {

using namespace std::chrono_literals;

constexpr int kIntroDumps = 300;
constexpr int kIntroDumpEvery = 2;
constexpr int kBandTop = fixture::kIntroCrescentY - 8, kBandRows = 16;  // the logo's crescent is row 8 of the band

// A colour as it comes back from the 16-bit back buffer, widened again.
uint32_t Through565(uint32_t rgb) {
    const uint32_t r = (rgb >> 19) & 0x1F, g = (rgb >> 10) & 0x3F, b = (rgb >> 3) & 0x1F;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

std::string Script() {
    std::string s =
        "log \"[Data Init End]\" move 1 1\n" + fixture::LoginShownTrigger() +
        "dump login\n"
        "+1 text \"alice\"\n"
        "+2 click 450 697\n"  // the password box: dialog (360, 622) + box (85, 70)
        "+2 text \"secret\"\n"
        "+2 key 13\n"
        "+1 key 13\n";
    // The intro: a band of rows through the logo's crescent, cheap enough for every few frames.
    for (int i = 1; i <= kIntroDumps; ++i)
        s += "+" + std::to_string(kIntroDumpEvery) + " dump intro_" + std::to_string(i) + " 0 " +
             std::to_string(kBandTop) + " 1024 " + std::to_string(kBandRows) + "\n";
    return s;
}

TEST(LoginRun, HeadlessLoginTypesEntersShowsTheIntroAndWaitsAtTheServerList) {
    ASSERT_FALSE(fixture::LoginShownTrigger().empty()) << "the login picture has a white title";
    fixture::FixtureDir dir("vdloginrun");
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    const auto dumps = dir.Path() / "dumps";
    std::filesystem::create_directories(dumps);
    const auto script = dir.Write("input.txt", Script());

    fixture::LoopbackChannelPeer peer;
    const std::map<std::string, std::string> env = fixture::HeadlessRunEnv(script, dumps);
    fixture::ClientProcess client;
    std::string why;
    ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", peer.PortText(), "BAT", "--headless"}, env, &why))
        << why;

    // The login request: Enter twice, one request.
    ASSERT_TRUE(peer.WaitRequests(1, 120000)) << client.Output() << client.Log();
    // Then the intro's two server-list requests (its start and its end).
    for (int i = 0; i < 1200 && peer.RequestsOf('2').size() < 2; ++i) std::this_thread::sleep_for(100ms);
    ASSERT_EQ(peer.RequestsOf('2').size(), 2u) << client.Output();
    // The script's last dump, after the intro.
    const auto last = dumps / ("intro_" + std::to_string(kIntroDumps) + ".png");
    for (int i = 0; i < 1200 && !std::filesystem::exists(last); ++i) std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(500ms);
    int code = -1;
    EXPECT_FALSE(client.Ended(&code)) << "the client waits at the server list";

    const auto logins = peer.RequestsOf('0');
    ASSERT_EQ(logins.size(), 1u) << "the second Enter finds the request out";
    EXPECT_EQ(peer.RequestsOf('2').size(), 2u) << "nothing more is asked while waiting";
    CPacketLogin login;
    ASSERT_TRUE(login.ReadFrom(logins[0].body.data(), static_cast<int>(logins[0].body.size())));
    EXPECT_EQ(login.m_strAccount, "ALICE");
    EXPECT_GE(login.m_wValueA, 1000);
    EXPECT_LE(login.m_wValueA, 9999);
    EXPECT_EQ(login.m_wServiceCode, 0);
    ASSERT_TRUE(SelectService("KOREA"));
    EXPECT_EQ(login.m_dwClientVersion, static_cast<uint32_t>(g_nClientVersion));
    ASSERT_EQ(login.m_strTicket.size(), 32u);
    const std::string packed = support::RecoverLoginText(login.m_wValueA, login.m_strTicket.c_str(), login.m_dwValueC);
    ASSERT_EQ(packed.size(), 14u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(UnpackText(packed.c_str(), login.m_wValueA))), "secret");
    EXPECT_EQ(client.Log().find("secret"), std::string::npos) << "the password is never logged";

    ASSERT_TRUE(client.Signal(SIGTERM));
    int endSignal = 0;
    ASSERT_TRUE(client.WaitEnd(60s, &code, &endSignal));
    EXPECT_EQ(code, 0) << client.Output();

    // The login scene: the picture stretched over 1024 x 768, the two buttons on the dialog.
    plat::image::Bitmap shot;
    ASSERT_TRUE(fixture::ReadPng(dumps / "login.png", shot));
    ASSERT_EQ(shot.w, 1024);
    ASSERT_EQ(shot.h, 768);
    const std::vector<uint32_t> picture = fixture::LoginPicturePixels();
    for (auto [x, y] : {std::pair{2, 2}, {1020, 200}, {2, 765}})
        EXPECT_TRUE(Near(shot.At(x, y), Through565(picture[static_cast<size_t>(y) * 1024 + x] & 0xFFFFFF), 8))
            << std::hex << shot.At(x, y) << " at " << std::dec << x << ", " << y;
    for (auto [number, x] : {std::pair{252, 83}, {253, 154}})
        EXPECT_TRUE(Near(shot.At(360 + x + 5, 622 + 98 + 5),
                         Through565(fixture::LoginButtonPixels(number)[5 * fixture::kLoginButtonW + 5] & 0xFFFFFF), 16))
            << number;

    // The intro: a white screen with the logo in its centre, its alpha rising to full, then
    // falling again; read from the blue of the logo's gold crescent over the white.
    const int crescentBlue = static_cast<int>(Through565(fixture::kIntroCrescentRgb) & 0xFF);
    std::vector<int> alphas;
    for (int i = 1; i <= kIntroDumps; ++i) {
        plat::image::Bitmap f;
        if (!fixture::ReadPng(dumps / ("intro_" + std::to_string(i) + ".png"), f)) continue;
        ASSERT_EQ(f.w, 1024);
        ASSERT_EQ(f.h, kBandRows);
        const int row = fixture::kIntroCrescentY - kBandTop;
        if ((f.At(5, row) & 0xFFFFFF) != 0xFFFFFF || (f.At(1018, row) & 0xFFFFFF) != 0xFFFFFF) continue;
        const int blue = static_cast<int>(f.At(fixture::kIntroCrescentX, row) & 0xFF);
        alphas.push_back((255 - blue) * 255 / (255 - crescentBlue));
    }
    ASSERT_GE(alphas.size(), 5u) << "intro frames among the dumps";
    size_t peak = 0;
    for (size_t i = 0; i < alphas.size(); ++i)
        if (alphas[i] > alphas[peak]) peak = i;
    EXPECT_GE(alphas[peak], 248) << "the logo reaches full alpha";
    bool rising = false, falling = false;
    for (size_t i = 0; i < alphas.size(); ++i) {
        if (i < peak && alphas[i] > 8 && alphas[i] < 240) rising = true;
        if (i > peak && alphas[i] > 8 && alphas[i] < 240) falling = true;
        if (i > 0 && i <= peak) { EXPECT_GE(alphas[i] + 8, alphas[i - 1]) << "rising at " << i; }
        if (i > peak) { EXPECT_LE(alphas[i], alphas[i - 1] + 8) << "falling at " << i; }
    }
    EXPECT_TRUE(rising) << "a frame on the way in";
    EXPECT_TRUE(falling) << "a frame on the way out";
}

}  // namespace
