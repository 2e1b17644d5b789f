#include "support/SampleWarArt.h"

#include <functional>

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"

namespace fixture {

namespace {

struct WarLook {
    const char* name;
    int frames, w, h;
    uint32_t rgb;
    bool centred;
    // The caption of frame n ("" none; "#" the digit (n - digitsFrom) % 10 from frame digitsFrom on).
    const char* caption;
    int digitsFrom = 0;
};

constexpr WarLook kSampleWarArtLooks[] = {
    {"ChaosWar_Icon_Join.spr", 4, 64, 40, 0x2E7D32, false, "JOIN"},
    {"ChaosWar_Icon_Full.spr", 4, 64, 40, 0x8E2424, false, "FULL"},
    {"ChaosWar_Logo.spr", 4, 220, 56, 0x4A2C6E, true, "VADED EZO"},
    {"ChaosWar_Score_Board.spr", 9, 110, 28, 0x23303F, true, ""},
    {"ChaosWar_Score_Number.spr", 20, 24, 28, 0x1C1C1C, true, "#"},
    {"pvpleague_win.spr", 9, 200, 60, 0x8C6A12, true, "WIN"},
    {"pvpleague_lose.spr", 9, 200, 60, 0x3A3A46, true, "LOSE"},
    {"fatewar_timenumber.spr", 10, 10, 14, 0x101010, false, "#"},
    {"Dialog_CW_ATT_Rank.spr", 3, 640, 520, 0x2A2F3A, false, ""},
    {"Radio_CW_ATT_Ranking.spr", 3, 60, 40, 0x3E5A7A, false, "RANK"},
    {"Radio_CW_ATT_Donate.spr", 3, 60, 40, 0x3E7A5A, false, "GIVE"},
    {"Radio_CW_ATT_Apply.spr", 3, 60, 40, 0x7A5A3E, false, "JOIN"},
    {"btn_CW_ATT_Donate.spr", 4, 90, 26, 0x4C6C4C, false, "Donate"},
    {"btn_CW_ATT_Apply.spr", 4, 90, 26, 0x6C4C4C, false, "Apply"},
    {"Screen_Donation_Item.spr", 1, 36, 36, 0x30343C, false, ""},
    // The gt event of the fifth channel: its icon in three states (sign-up, running, full), its
    // logo, the countdown's digits, the banners' backs and titles, the league score board (board,
    // clock, versus, two teams' digits 3-22, the clock's digits 23-32) and the start banner.
    {"gt_icon_join.spr", 4, 64, 40, 0x2E7D32, false, "JOIN"},
    {"gt_icon_progress.spr", 4, 64, 40, 0x2E5A8E, false, "GT"},
    {"gt_icon_full.spr", 4, 64, 40, 0x8E2424, false, "FULL"},
    {"gt_logo.spr", 4, 220, 56, 0x2C4A6E, true, "GT"},
    {"img_gt_number.spr", 10, 40, 48, 0x1C1C1C, true, "#"},
    {"img_gt_back.spr", 4, 300, 60, 0x2A2F3A, true, ""},
    {"img_gt_title.spr", 4, 200, 24, 0x3E5A7A, true, ""},
    {"pvpleague_score.spr", 33, 24, 28, 0x1C1C1C, true, "#", 3},
    {"pvpleague_start.spr", 16, 200, 60, 0x2E7D32, true, "START"},
};

const char* const kMotions[] = {"ChaosWar_Icon.mot", "ChaosWar_Logo.mot", "gt_icon.mot", "gt_logo.mot"};

}  // namespace

const std::vector<std::string>& WarSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const WarLook& l : kSampleWarArtLooks) out.emplace_back(l.name);
        return out;
    }();
    return names;
}

std::vector<uint8_t> SampleWarSpriteBytes(const std::string& name) {
    for (const WarLook& l : kSampleWarArtLooks) {
        if (name != l.name) continue;
        return Looks(name, l.frames, l.w, l.h, l.centred, [&](int n) {
            std::vector<uint32_t> px(static_cast<size_t>(l.w) * l.h, 0);
            Fill(px, l.w, 0, 0, l.w, l.h, 0xFF000000u | Shade(l.rgb, 100 + 8 * (n % 4)));
            Frame(px, l.w, 0, 0, l.w, l.h, 0xFF000000u | Shade(l.rgb, 180));
            std::string text = l.caption;
            if (text == "#")
                text = n < l.digitsFrom ? "" : std::string(1, static_cast<char>('0' + (n - l.digitsFrom) % 10));
            // The second team's digits (frames 10-19) are warm, the first's cool.
            const uint32_t ink = l.frames == 20 && n >= 10 ? 0xFFB070 : 0xE8F0FF;
            if (!text.empty())
                DrawText(px, l.w, l.h, (l.w - TextWidth(text)) / 2, (l.h - TextHeight()) / 2, text, ink);
            return px;
        });
    }
    return {};
}

bool WriteWarMotions(const std::filesystem::path& interfaceFolder) {
    try {
        for (const char* m : kMotions) {
            MotionRecord rec;
            rec.name = m;
            MotionActionRecord act;
            act.name = "a";
            for (int f = 0; f < 4; ++f) act.frames.push_back(Frame(6, static_cast<int16_t>(f)));
            rec.actions.push_back(act);
            WriteAll(interfaceFolder / m, WriteMotion(rec));
        }
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
