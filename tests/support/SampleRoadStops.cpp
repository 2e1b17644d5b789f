#include "support/SampleRoadStops.h"

#include <algorithm>
#include <cstdint>

#include "support/HeadlessRun.h"
#include "support/SampleWorld.h"

namespace fixture {
namespace {

// The quick slots' panel, along the screen's foot from this row down.
constexpr int kQuickSlotsTopRoadStops = 672;
// The name's letters lie within this far of the plate's middle, which stands under the feet.
constexpr int kNameHalfWidthRoadStops = 20;
// The name is white, dimmed by the map's light as all the world is: a grey of equal channels,
// lighter than the ground's stones and the plate, which are darker or coloured.
constexpr int kNameLeastRoadStops = 0x80, kNameSpreadRoadStops = 16;
// The HP bar in its own colour: the stage's fade-in over, the world drawn at its own light.
constexpr int kHpBarXRoadStops = 100, kHpBarYRoadStops = 10;
constexpr uint32_t kHpBarRgbRoadStops = 0xC02828;

bool NameLetterRoadStops(uint32_t c) {
    const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
    return std::min({r, g, b}) >= kNameLeastRoadStops && std::max({r, g, b}) - std::min({r, g, b}) <= kNameSpreadRoadStops;
}

}  // namespace

std::string ThroughTheArchScript(const char* map, const char* dump) {
    return std::string("+10 hold 40 208\n+300ms release 40 208\ndrawn \"Loading\" move 1 1\n") +
           "gone \"Loading\" move 1 1\ndrawn \"" + map + "\" move 1 1\n" +
           PixelTrigger(kHpBarXRoadStops, kHpBarYRoadStops, kHpBarRgbRoadStops) + "dump " + dump + "\n";
}

int ArrivalX(int theme, int stage, int toTheme, int toStage) {
    for (const SamplePortal& p : SampleRunPortals())
        if (p.theme == theme && p.stage == stage && p.toTheme == toTheme && p.toStage == toStage) return p.toX;
    ADD_FAILURE() << "no portal from " << theme << "/" << stage << " to " << toTheme << "/" << toStage;
    return 0;
}

int PlayerScreenX(int worldX, int mapWidth) { return worldX - std::clamp(worldX - 1024 / 2, 0, mapWidth - 1024); }

::testing::AssertionResult NameClearsTheQuickSlots(const plat::image::Bitmap& bmp, int x, int feet) {
    int lowest = -1;
    for (int y = feet; y < kQuickSlotsTopRoadStops; ++y)
        for (int i = x - kNameHalfWidthRoadStops; i < x + kNameHalfWidthRoadStops; ++i)
            if (NameLetterRoadStops(bmp.At(i, y))) lowest = y;
    if (lowest == -1)
        return ::testing::AssertionFailure() << "no name under the feet (screen y " << feet << ") above the panel";
    if (lowest > kQuickSlotsTopRoadStops - 8)
        return ::testing::AssertionFailure() << "the name's lowest row " << lowest << " against the panel's top "
                                             << kQuickSlotsTopRoadStops;
    return ::testing::AssertionSuccess();
}

}  // namespace fixture
