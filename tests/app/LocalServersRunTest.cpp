// The built client, headless on the sample data, against the local servers of tools/ as a
// newcomer's first run starts them: it logs in, takes the first character into the world, and
// that character stands drawn where it entered.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "app/ServiceSelect.h"
#include "platform/ImageFile.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/SampleDataCache.h"
#include "support/SampleLocalServers.h"
#include "support/SampleWorld.h"

namespace {

using namespace std::chrono_literals;
using fixture::LocalServersBinary;
using fixture::LocalServersProcess;

// The sample character enters at (600, 640) on the 2,048-pixel map, some 500 pixels right of
// the view's left edge, its feet on the ground line where the view shows it. The band holds it
// and the sky beside it; the second player walks from world x 640 east, right of the figure's box.
constexpr int kBandX = 432, kBandY = 300, kBandW = 160, kBandH = 400;
constexpr int kGroundInBand = fixture::kSampleFieldGroundScreenY - kBandY;
// The figure's box in the band (screen x 492-523, the hundred rows above the ground), and a
// column of bare sky left of it.
constexpr int kBoxX0 = 60, kBoxX1 = 92, kBoxY0 = kGroundInBand - 100, kBoxY1 = kGroundInBand, kSkyX = 8;
// The figure's face, 43 rows above its feet.
constexpr int kFaceX = 509, kFaceY = fixture::kSampleFieldGroundScreenY - 43;

std::string LocalRunScript() {
    std::string s = fixture::EnterWorldScript();
    // In the world: the figure's face where it entered, once the quests of the entry are set.
    s += "log \"SetQuest End\" move 1 1\n" + fixture::PixelTrigger(kFaceX, kFaceY, 0x947963) + "dump last " + std::to_string(kBandX) + " " + std::to_string(kBandY) + " " + std::to_string(kBandW) +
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
    ASSERT_TRUE(fixture::WaitForLastDump(client, dumps, script)) << client.Output() << client.Log() << servers.Output();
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
