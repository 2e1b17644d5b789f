#include "support/SampleFateWarArt.h"

#include "support/SamplePainter.h"

namespace fixture {

namespace {

struct FateWarLook {
    int w, h;
    uint32_t rgb;
    const char* caption;
};

struct FateWarSprite {
    const char* name;
    bool centred;
    std::vector<FateWarLook> frames;
};

const std::vector<FateWarSprite>& FateWarSprites() {
    static const std::vector<FateWarSprite> sprites = {
        // The join icon: open and full for each faction, then the third faction's two.
        {"FB_OutsideIcon.spr", false,
         {{64, 40, 0x2E5D9A, "WAR"}, {64, 40, 0x9A2E2E, "WAR"}, {64, 40, 0x4A4A4A, "FULL"},
          {64, 40, 0x4A4A4A, "FULL"}, {64, 40, 0x2E8A4A, "WAR"}, {64, 40, 0x4A4A4A, "FULL"}}},
        // The board: its back, the two side plates, the four area names, the score row, the
        // title and the area frame.
        {"Faction_War_Score_Board.spr", true,
         {{420, 70, 0x1C2430, ""}, {110, 28, 0x2E5D9A, "SIDE A"}, {110, 28, 0x9A2E2E, "SIDE B"},
          {90, 18, 0x303C4C, "AREA 1"}, {90, 18, 0x303C4C, "AREA 2"}, {90, 18, 0x303C4C, "AREA 3"},
          {90, 18, 0x303C4C, "AREA 4"}, {60, 18, 0x283040, "VS"}, {120, 20, 0x6A5A20, "FACTION WAR"},
          {100, 22, 0x222A36, ""}}},
        // The banners: start (two lines), end, side A and side B won; the back plate and its two
        // ornaments.
        {"Faction_War_Start_End.spr", true,
         {{340, 40, 0x1E3A5E, "THE WAR BEGINS"}, {340, 26, 0x1E3A5E, "TO YOUR WAR MAP"},
          {340, 40, 0x5E3A1E, "THE WAR IS OVER"}, {340, 40, 0x2E5D9A, "SIDE A WINS"},
          {340, 40, 0x9A2E2E, "SIDE B WINS"}, {8, 8, 0, ""}, {28, 126, 0x6A5A20, ""},
          {400, 126, 0x101418, ""}, {28, 126, 0x6A5A20, ""}}},
        // The kill plate, ten tier icons and the enemy mark.
        {"fate_kill.spr", true,
         {{44, 12, 0x202830, ""}, {4, 10, 0xE0C040, ""}, {4, 10, 0xE0C040, ""}, {4, 10, 0xE0C040, ""},
          {4, 10, 0xE0C040, ""}, {4, 10, 0xE0A040, ""}, {4, 10, 0xE0A040, ""}, {4, 10, 0xE08040, ""},
          {4, 10, 0xE08040, ""}, {4, 10, 0xE06040, ""}, {4, 10, 0xE04040, ""}, {10, 10, 0xD02020, "!"}}},
        {"fatewar_currstate.spr", false, {{60, 20, 0x303840, ""}}},
        // The briefing: the pictures (frames 0-3), the left and right captions (4-7) and the
        // white highlight line (8).
        {"fatewar_direction.spr", false,
         {{300, 60, 0x24324A, "YOUR SIDE"}, {360, 120, 0x24324A, "THE WAR MAPS"}, {300, 60, 0x4A3224, "THE ENEMY"},
          {360, 120, 0x4A3224, "THE SCORES"}, {140, 30, 0x3A4A5A, "LISTEN"}, {140, 30, 0x5A6A7A, "LISTEN"},
          {140, 30, 0x3A4A5A, "READ"}, {140, 30, 0x5A6A7A, "READ"}, {8, 6, 0xFFFFFF, ""}}},
        {"fatewar_message.spr", false,
         {{320, 60, 0x202020, "KILL FOR YOUR SIDE"}, {320, 60, 0x202020, "HOLD YOUR AREA"},
          {320, 60, 0x202020, "WATCH THE CLOCK"}, {320, 60, 0x202020, "THE TOP FIVE WIN MORE"}}},
        {"static_fb_faction_help.spr", false, {{200, 100, 0x283040, "FACTION WAR"}}},
    };
    return sprites;
}

}  // namespace

const std::vector<std::string>& FateWarSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const FateWarSprite& s : FateWarSprites()) out.emplace_back(s.name);
        return out;
    }();
    return names;
}

std::vector<uint8_t> SampleFateWarSpriteBytes(const std::string& name) {
    for (const FateWarSprite& s : FateWarSprites()) {
        if (name != s.name) continue;
        // Looks takes one size for every frame: the largest, each frame's own box painted in it.
        int w = 0, h = 0;
        for (const FateWarLook& f : s.frames) w = f.w > w ? f.w : w, h = f.h > h ? f.h : h;
        return Looks(name, static_cast<int>(s.frames.size()), w, h, s.centred, [&](int n) {
            const FateWarLook& f = s.frames[static_cast<size_t>(n)];
            std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
            const int x0 = (w - f.w) / 2, y0 = (h - f.h) / 2;
            Fill(px, w, x0, y0, x0 + f.w, y0 + f.h, 0xFF000000u | f.rgb);
            if (f.w > 12 && f.h > 12) Frame(px, w, x0, y0, x0 + f.w, y0 + f.h, 0xFF000000u | Shade(f.rgb, 180));
            const std::string text = f.caption;
            if (!text.empty() && TextWidth(text) <= f.w)
                DrawText(px, w, h, x0 + (f.w - TextWidth(text)) / 2, y0 + (f.h - TextHeight()) / 2, text, 0xF0F0F0);
            return px;
        });
    }
    return {};
}

}  // namespace fixture
