#include "support/SampleWarArt.h"

#include <functional>
#include <string>
#include <vector>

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
    // What each frame says, one line or two split at '\n': one caption for every frame, or one per
    // frame ("" none); "#" is the digit (n - digitsFrom) % 10 from frame digitsFrom on.
    std::vector<std::string> captions;
    int digitsFrom = 0;
    bool titleOnTop = false;  // a window's ground: its caption in a band along its top
    int captionTop = -1;      // where the caption starts; -1 centred
};

// The score board's pieces: the board behind the team scores, the band between them (covered by
// the one of the player's pair of war fields), the war's name over them and the mark that stands
// under the player's own team.
const std::vector<std::string> kScoreBoardCaptions = {
    "SCORE", "VS", "", "CHAOS WAR", "VS  FIELDS A", "VS  FIELDS B", "", "YOUR TEAM", "YOUR TEAM"};

const std::vector<WarLook>& SampleWarArtLooks() {
    static const std::vector<WarLook> looks = {
        {"ChaosWar_Icon_Join.spr", 4, 84, 40, 0x2E7D32, false, {"JOIN\nCHAOS WAR"}},
        {"ChaosWar_Icon_Full.spr", 4, 84, 40, 0x8E2424, false, {"CHAOS WAR\nFULL"}},
        // The name above the logo's middle, which stays its plain ground: the runs know the
        // logo is up by that colour at the screen's centre.
        {"ChaosWar_Logo.spr", 4, 220, 56, 0x4A2C6E, true, {"CHAOS WAR"}, 0, false, 6},
        {"ChaosWar_Score_Board.spr", 9, 110, 28, 0x23303F, true, kScoreBoardCaptions},
        {"ChaosWar_Score_Number.spr", 20, 24, 28, 0x1C1C1C, true, {"#"}},
        {"pvpleague_win.spr", 9, 200, 60, 0x8C6A12, true, {"YOU WIN"}},
        {"pvpleague_lose.spr", 9, 200, 60, 0x3A3A46, true, {"YOU LOSE"}},
        {"fatewar_timenumber.spr", 10, 10, 14, 0x101010, false, {"#"}},
        // The attack window's ground, one for each of its tabs.
        {"Dialog_CW_ATT_Rank.spr", 3, 640, 520, 0x2A2F3A, false, {"Chaos war ranking", "Chaos war donations", "Chaos war sign-up"}, 0, true},
        {"Radio_CW_ATT_Ranking.spr", 3, 60, 40, 0x3E5A7A, false, {"Ranking"}},
        {"Radio_CW_ATT_Donate.spr", 3, 60, 40, 0x3E7A5A, false, {"Donate"}},
        {"Radio_CW_ATT_Apply.spr", 3, 60, 40, 0x7A5A3E, false, {"Sign up"}},
        {"btn_CW_ATT_Donate.spr", 4, 90, 26, 0x4C6C4C, false, {"Donate"}},
        {"btn_CW_ATT_Apply.spr", 4, 90, 26, 0x6C4C4C, false, {"Apply"}},
        // The frame of a donated item's slot: the item's own icon stands on it.
        {"Screen_Donation_Item.spr", 1, 36, 36, 0x30343C, false, {""}},
        // The league of the fifth channel: its icon in three states (sign-up, running, full), its
        // logo, the countdown's digits, the banners' backs (the names are written on them) and
        // titles (the match-up's, its versus, the notice's, the countdown's), the league score
        // board (board, clock, versus, two teams' digits 3-22, the clock's digits 23-32) and the
        // start banner.
        {"gt_icon_join.spr", 4, 64, 40, 0x2E7D32, false, {"JOIN\nLEAGUE"}},
        {"gt_icon_progress.spr", 4, 64, 40, 0x2E5A8E, false, {"LEAGUE\nON NOW"}},
        {"gt_icon_full.spr", 4, 64, 40, 0x8E2424, false, {"LEAGUE\nFULL"}},
        {"gt_logo.spr", 4, 220, 56, 0x2C4A6E, true, {"PVP LEAGUE"}},
        {"img_gt_number.spr", 10, 40, 48, 0x1C1C1C, true, {"#"}},
        {"img_gt_back.spr", 4, 300, 60, 0x2A2F3A, true, {""}},
        {"img_gt_title.spr", 4, 200, 24, 0x3E5A7A, true, {"NEXT MATCH", "VS", "LEAGUE NOTICE", "MATCH STARTS IN"}},
        {"pvpleague_score.spr", 33, 24, 28, 0x1C1C1C, true, {"#"}, 3},
        {"pvpleague_start.spr", 16, 200, 60, 0x2E7D32, true, {"FIGHT!"}},
    };
    return looks;
}

std::string CaptionOf(const WarLook& l, int n) {
    const std::string& c = l.captions.size() == 1 ? l.captions[0] : l.captions[static_cast<size_t>(n)];
    if (c != "#") return c;
    return n < l.digitsFrom ? "" : std::string(1, static_cast<char>('0' + (n - l.digitsFrom) % 10));
}

const char* const kMotions[] = {"ChaosWar_Icon.mot", "ChaosWar_Logo.mot", "gt_icon.mot", "gt_logo.mot"};

}  // namespace

const std::vector<std::string>& WarSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const WarLook& l : SampleWarArtLooks()) out.emplace_back(l.name);
        return out;
    }();
    return names;
}

std::vector<uint32_t> SampleWarFramePixels(const std::string& name, int n, int* w, int* h) {
    for (const WarLook& l : SampleWarArtLooks()) {
        if (name != l.name || n < 0 || n >= l.frames) continue;
        if (w) *w = l.w;
        if (h) *h = l.h;
        std::vector<uint32_t> px(static_cast<size_t>(l.w) * l.h, 0);
        Fill(px, l.w, 0, 0, l.w, l.h, 0xFF000000u | Shade(l.rgb, 100 + 8 * (n % 4)));
        Frame(px, l.w, 0, 0, l.w, l.h, 0xFF000000u | Shade(l.rgb, 180));
        // The second team's digits (frames 10-19) are warm, the first's cool.
        const uint32_t ink = l.frames == 20 && n >= 10 ? 0xFFB070 : 0xE8F0FF;
        std::vector<std::string> lines;
        const std::string text = CaptionOf(l, n);
        for (size_t from = 0;;) {
            const size_t cut = text.find('\n', from);
            lines.push_back(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
            if (cut == std::string::npos) break;
            from = cut + 1;
        }
        const int lineH = TextHeight(), blockH = lineH * static_cast<int>(lines.size());
        const int top = l.titleOnTop ? 6 : l.captionTop >= 0 ? l.captionTop : (l.h - blockH) / 2;
        if (l.titleOnTop) Fill(px, l.w, 0, 0, l.w, lineH + 12, 0xFF000000u | Shade(l.rgb, 160));
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].empty())
                DrawText(px, l.w, l.h, (l.w - TextWidth(lines[i])) / 2, top + lineH * static_cast<int>(i), lines[i], ink);
        return px;
    }
    return {};
}

std::vector<uint8_t> SampleWarSpriteBytes(const std::string& name) {
    for (const WarLook& l : SampleWarArtLooks()) {
        if (name != l.name) continue;
        return Looks(name, l.frames, l.w, l.h, l.centred, [&](int n) { return SampleWarFramePixels(name, n, nullptr, nullptr); });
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
