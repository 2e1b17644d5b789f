#include "support/SampleMallRun.h"

#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleCashShopArt.h"

namespace fixture {

std::string MallShownTrigger() { return PixelTrigger(700, 220, 0xE7B631); }

std::string IntoTheSampleMallScript() {
    std::string s = InTheWorldScript();
    // East from the entry point (x 600) until the player stands inside the arch (x 700-780),
    // then Down inside it; the shop's gold button says the mall's shop is up and faded in, and
    // the sale window comes once the sale groups are in.
    s += WalkEastScript(InTheMallArch()) + "+200ms hold 40 208\n+300ms release 40 208\n";
    s += MallShownTrigger() + "dump mall\n";
    s += std::string("drawn \"") + kMallSaleText + "\" dump sale\n";
    return s;
}

std::string MallClickScript(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "+1 move " + at + "\n+5 click " + at + "\n";
}

int MallControlMisses(const plat::image::Bitmap& shot, const std::string& sprite, int look, int x, int y) {
    InterfaceLook size{};
    const std::vector<uint32_t> painted = CashShopControlPixels(sprite, look);
    if (painted.empty() || !CashShopSpriteLook(sprite, &size)) return -1;
    int misses = 0;
    for (int py = 0; py < size.h; ++py)
        for (int px = 0; px < size.w; ++px) {
            const int sx = x + px, sy = y + py;
            const bool inside = sx >= 0 && sy >= 0 && sx < shot.w && sy < shot.h;
            misses += inside && NearRgb(shot.At(sx, sy), painted[static_cast<size_t>(py) * size.w + px]) ? 0 : 1;
        }
    return misses;
}

}  // namespace fixture
