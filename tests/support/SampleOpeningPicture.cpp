#include "support/SampleOpeningPicture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

constexpr int kOpeningW = 1024, kOpeningH = 768;
constexpr uint32_t kOpeningOpaque = 0xFF000000u;

uint32_t& OpeningAt(std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * kOpeningW + x]; }

// A text in the sample font's large letters, centred on cx.
void OpeningText(std::vector<uint32_t>& px, int cx, int top, int scale, const std::string& text, uint32_t rgb) {
    DrawTextScaled(px, kOpeningW, cx - TextWidth(text) * scale / 2, top, scale, text, rgb);
}

// A filled disc, clipped to the screen.
void OpeningDisc(std::vector<uint32_t>& px, int cx, int cy, int r, uint32_t rgb) {
    for (int y = std::max(0, cy - r); y <= std::min(kOpeningH - 1, cy + r); ++y)
        for (int x = std::max(0, cx - r); x <= std::min(kOpeningW - 1, cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) OpeningAt(px, x, y) = kOpeningOpaque | rgb;
}

// A ridge of hills from `base` up by as much as `rise`, filled down to the screen's foot.
void OpeningHills(std::vector<uint32_t>& px, int base, int rise, int period, int phase, uint32_t rgb) {
    for (int x = 0; x < kOpeningW; ++x) {
        const int d = std::abs((x + phase) % period - period / 2);
        const int top = base - rise + rise * 2 * d / period;
        Fill(px, kOpeningW, x, top, x + 1, kOpeningH, kOpeningOpaque | Shade(rgb, 100 - 20 * d / period));
    }
}

// The castle on the far hill's first crest: a wall with battlements, two towers and a lit gate and windows.
void OpeningCastle(std::vector<uint32_t>& px, int left, int base) {
    const uint32_t stone = kOpeningOpaque | 0x3A3448, dark = kOpeningOpaque | 0x2A2636, lit = kOpeningOpaque | 0xE8B050;
    Fill(px, kOpeningW, left, base - 60, left + 160, base, stone);
    for (int x = left; x < left + 160; x += 20) Fill(px, kOpeningW, x, base - 72, x + 10, base - 60, stone);
    for (int t : {left - 20, left + 150}) {
        Fill(px, kOpeningW, t, base - 110, t + 30, base, dark);
        Fill(px, kOpeningW, t - 4, base - 122, t + 34, base - 110, stone);
        Fill(px, kOpeningW, t + 11, base - 90, t + 19, base - 76, lit);
    }
    Fill(px, kOpeningW, left + 66, base - 34, left + 94, base, lit);
}

}  // namespace

std::vector<uint32_t> OpeningPicturePixels() {
    std::vector<uint32_t> px(static_cast<size_t>(kOpeningW) * kOpeningH);
    // Night sky, deep blue at the top to dusk violet at the horizon.
    for (int y = 0; y < kOpeningH; ++y) {
        const int k = std::min(y, 560) * 100 / 560;
        const uint32_t rgb = static_cast<uint32_t>(0x10 + k * 0x50 / 100) << 16 | static_cast<uint32_t>(0x18 + k * 0x20 / 100) << 8 |
                             static_cast<uint32_t>(0x40 + k * 0x30 / 100);
        Fill(px, kOpeningW, 0, y, kOpeningW, y + 1, kOpeningOpaque | rgb);
    }
    // Stars scattered by a fixed rule, so that every folder shows the same sky.
    for (int i = 0; i < 160; ++i) {
        const int x = (i * 397 + 61) % kOpeningW, y = (i * 211 + 17) % 420;
        Fill(px, kOpeningW, x, y, x + 1 + i % 2, y + 1 + i % 2, kOpeningOpaque | Shade(0xE0E8FF, 60 + i % 5 * 10));
    }
    // The moon with two shadowed seas.
    OpeningDisc(px, kOpeningMoonX, kOpeningMoonY - 20, 56, kOpeningMoonRgb);
    OpeningDisc(px, kOpeningMoonX - 22, kOpeningMoonY - 40, 12, Shade(kOpeningMoonRgb, 85));
    OpeningDisc(px, kOpeningMoonX + 24, kOpeningMoonY - 6, 8, Shade(kOpeningMoonRgb, 88));
    OpeningHills(px, 560, 70, 420, 90, 0x283A50);
    OpeningCastle(px, 60, 528);
    OpeningHills(px, 640, 60, 300, 0, 0x1C2A24);
    OpeningText(px, kOpeningW / 2, kOpeningTitleTop + 2, 4, "Vardelune", 0x000000);
    OpeningText(px, kOpeningW / 2 - 2, kOpeningTitleTop, 4, "Vardelune", kOpeningTitleRgb);
    OpeningText(px, kOpeningW / 2, kOpeningTitleBottom + 30, 2, "A small world of our own, to walk and to try", 0xD8D8F0);
    return px;
}

bool WriteSampleOpeningPicture(const std::filesystem::path& localeRoot) {
    try {
        FrameRecord f;
        f.hasImage = true;
        f.body = {{0, 0, kOpeningW, kOpeningH}};
        f.image = Image32(kOpeningW, kOpeningH, OpeningPicturePixels());
        WriteAll(localeRoot / "Ui" / "Select" / "Review_Image.spr", WriteSprite("Review_Image.spr", "sample", {f}));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
