/*
 * Draws the two-frame logo picture for the intro scene and stores it as one sprite.
 * IntroLogoPixels paints a white ground, then the crescent, the shadowed title, the rule and the
 * small line, each over what is already there; WriteSampleIntroLogo wraps both frames in records
 * and writes them. The header's marks are screen positions, so kIntroLogoLeft and kIntroLogoTop
 * are subtracted before painting.
 */
#include "support/SampleIntroLogo.h"

#include <string>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

constexpr uint32_t kIntroLogoOpaque = 0xFF000000u, kIntroLogoWhite = 0xFFFFFFFFu;

void IntroLogoDisc(std::vector<uint32_t>& px, int cx, int cy, int r, uint32_t argb) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Fill(px, kIntroLogoW, x, y, x + 1, y + 1, argb);
}

}  // namespace

std::vector<uint32_t> IntroLogoPixels(int frame) {
    std::vector<uint32_t> px(static_cast<size_t>(kIntroLogoW) * kIntroLogoH, kIntroLogoWhite);
    // The crescent: a gold disc with a white one bitten out of its upper right.
    const int cx = kIntroCrescentX - kIntroLogoLeft + 16, cy = kIntroCrescentY - kIntroLogoTop;
    // In the picture cx is 60 and cy 100. The 16 added to cx keeps the marked point (44, 100)
    // gold: it lies inside this disc but about 39.8 from the white disc's centre (82, 88), just
    // past that one's radius of 38.
    IntroLogoDisc(px, cx, cy, 46, kIntroLogoOpaque | kIntroCrescentRgb);
    IntroLogoDisc(px, cx + 22, cy - 12, 38, kIntroLogoWhite);
    const uint32_t title = frame == 0 ? kIntroLogoTitleRgb : 0x206830;
    const int titleLeft = kIntroTitleLeft - kIntroLogoLeft, titleTop = kIntroTitleTop - kIntroLogoTop;
    // The shadow goes first so that the title covers it.
    DrawTextScaled(px, kIntroLogoW, titleLeft + 3, titleTop + 3, 4, "Vardelune", Shade(title, 40) | 0x404040);
    DrawTextScaled(px, kIntroLogoW, titleLeft, titleTop, 4, "Vardelune", title);
    Fill(px, kIntroLogoW, titleLeft, titleTop + 4 * TextHeight() + 8, kIntroLogoW - 10, titleTop + 4 * TextHeight() + 11,
         kIntroLogoOpaque | kIntroCrescentRgb);
    DrawTextScaled(px, kIntroLogoW, titleLeft + 4, titleTop + 4 * TextHeight() + 18, 2, "the sample world", Shade(title, 160));
    return px;
}

bool WriteSampleIntroLogo(const std::filesystem::path& localeRoot) {
    try {
        std::vector<FrameRecord> frames;
        for (int frame : {0, 1}) {
            FrameRecord f;
            f.hasImage = true;
            f.body = {{0, 0, kIntroLogoW, kIntroLogoH}};
            f.image = Image32(kIntroLogoW, kIntroLogoH, IntroLogoPixels(frame));
            frames.push_back(f);
        }
        WriteAll(localeRoot / "Ui" / "Main" / "intro.spr", WriteSprite("intro.spr", "sample", frames));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
