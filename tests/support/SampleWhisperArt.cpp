/*
 * Draws the event's entry icon and its two banners in code, lists the sprite names and writes the
 * motion files. One table of bare names feeds both the sprite list and the motions, so an animated
 * sprite and its motion share a stem. WhisperSpriteBytes picks the drawing by exact file name and
 * returns nothing for names without one, which leaves the plain frame to the caller.
 */
#include "support/SampleWhisperArt.h"

#include <cmath>

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"

namespace fixture {

namespace {
// Bare stems: the name list appends ".spr" and the motion writer ".mot", so an entry added here
// appears in both.
const char* const kAnimated[] = {"WisperOfMonsterStartIcon", "WisperOfMonsterStartDir", "WisperOfMonsterEndDir",
                                 "WisperOfMonsterSuhoSkill", "Whisper_Punish"};
// The event's entry icon at the top right of the world: a round purple badge with the event's
// exclamation mark, its rim glowing brighter frame by frame (frame 1 is also the hovered look).
std::vector<uint8_t> WhisperEntryIcon(const std::string& name) {
    constexpr int side = kWhisperIconSide;
    return Looks(name, 4, side, side, false, [](int f) {
        std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0);
        const double c = (side - 1) / 2.0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // The centre is 13.5 for a side of 28, between two pixels, which keeps the badge
                // symmetric. Pixels farther than 14 stay fully transparent, and those beyond 11
                // form the rim.
                const double d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
                if (d > c + 0.5) continue;
                const bool rim = d > c - 2.5;
                px[static_cast<size_t>(y * side + x)] =
                    0xFF000000u | (rim ? Shade(0xC080E0, 70 + 10 * f) : kWhisperBannerRgb);
            }
        // The mark's stroke covers rows 6 to 16 and its dot rows 19 to 22, both four pixels wide
        // around the middle.
        Fill(px, side, side / 2 - 2, 6, side / 2 + 2, side - 11, 0xFFFFE0A0u);
        Fill(px, side, side / 2 - 2, side - 9, side / 2 + 2, side - 5, 0xFFFFE0A0u);
        return px;
    });
}

}  // namespace

const std::vector<std::string>& WhisperSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const char* a : kAnimated) out.push_back(std::string(a) + ".spr");
        for (const char* n : {"Whisper_direction.spr", "Whisper_Message.spr", "f_number1.spr",
                              "WisperOfMonsterScoreUtil.spr", "WisperOfMonsterTaeHwaWin.spr",
                              "WisperOfMonsterSkeletonWin.spr", "fatewar_timeAndScoreUI.spr", "cwtime.spr",
                              "wisperofmonstermonskill.spr", "fatewar_mygetscore.spr", "cooltime.spr",
                              "Dialog_Whisper_ItemJoin.spr", "Dialog_Whisper_Channel.spr",
                              "Dialog_Whisper_hostResult.spr", "Dialog_Whisper_Result.spr", "Dialog_Whisper_Explane.spr",
                              "BTN_Whisper_Join.spr", "BTN_Whisper_Channel_OK.spr", "BTN_Whisper_Channel_CANCEL.spr",
                              "BTN_Whisper_Explane_Close.spr"})
            out.emplace_back(n);
        return out;
    }();
    return names;
}

// The name must match with its extension and exact case; the other animated sprites also come back
// empty.
std::vector<uint8_t> WhisperSpriteBytes(const std::string& name) {
    if (name == "WisperOfMonsterStartIcon.spr") return WhisperEntryIcon(name);
    const bool start = name == "WisperOfMonsterStartDir.spr";
    if (!start && name != "WisperOfMonsterEndDir.spr") return {};
    const std::string caption = start ? "The monsters are whispering!" : "The monsters fall silent.";
    // A band centred on the place it is shown at, its words brightening frame by frame.
    return Looks(name, 4, kWhisperBannerW, kWhisperBannerH, true, [&caption](int f) {
        constexpr int w = kWhisperBannerW, h = kWhisperBannerH;
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | kWhisperBannerRgb);
        Frame(px, w, 0, 0, w, h, 0xFFE0C060u);
        // Only the words change between frames, their shade going 70, 80, 90, 100; ground and edge
        // stay the same.
        DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption, Shade(0xFFE0A0, 70 + 10 * f));
        return px;
    });
}

bool WriteWhisperMotions(const std::filesystem::path& interfaceFolder) {
    try {
        for (const char* a : kAnimated) {
            MotionRecord rec;
            rec.name = a;
            // Each motion gets three identical actions, each stepping through frames 0 to 3, the
            // four frames the drawn sprites have.
            for (int action = 0; action < 3; ++action) {
                MotionActionRecord act;
                act.name = "a";
                for (int f = 0; f < 4; ++f) act.frames.push_back(Frame(4, static_cast<int16_t>(f % 4)));
                rec.actions.push_back(act);
            }
            WriteAll(interfaceFolder / (std::string(a) + ".mot"), WriteMotion(rec));
        }
    } catch (...) {
        // A failure on one file ends the loop, and motions already written stay in the folder.
        return false;
    }
    return true;
}

}  // namespace fixture
