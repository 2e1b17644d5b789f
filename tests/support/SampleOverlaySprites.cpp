/*
 * Keeps one table of overlay sprite names with their looks, and makes the bytes of the overlays
 * that need real drawing. OverlaySpriteNames and OverlaySpriteLook answer from the table, while
 * NoticeBoxSpriteBytes and OxQuizSpriteBytes paint four of the same names frame by frame and
 * return nothing for another name. Both sides take their sizes from the shared constants, which
 * keeps a table row in step with its painted frames. The remaining functions write the divination
 * pen's motion and two fortune tables, whose keys are built from the same values 200 to 203.
 */
#include "support/SampleOverlaySprites.h"

#include <array>

#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"
#include "support/TblWriter.h"

namespace fixture {
namespace {
struct OverlayLook {
    const char* name;
    InterfaceLook look;
};
// Each look gives width, height, number of frames and colour, in that order. A lookup stops at the
// first match, so a repeated name would hide its later row yet still be listed twice by
// OverlaySpriteNames. The two notice rows carry the narrower frame's width only: 300, and 300 - 2
// * 37 = 226 for the text area.
const OverlayLook kOverlayLooks[] = {
    {"noticebox.spr", {kSampleNoticeBoxW[0], kSampleNoticeBoxH, 2, 0x203050}},
    {"NoticeBox_Back.spr", {kSampleNoticeBoxW[0] - 2 * kSampleNoticeMarginX, kSampleNoticeBackH, 2, 0x101828}},
    {"dialog_runtime2.spr", {120, 50, 1, 0x302820}},
    {"quest_number.spr", {10, 14, 11, 0x808080}},
    {"Dialog_KB_Quest.spr", {420, 230, 1, 0x283040}},
    {"Btn_KB_Quest_OK.spr", {60, 20, 4, 0x406080}},
    {"Dialog_KB_Answer.spr", {420, 400, 1, 0x283040}},
    {"Btn_KB_Answer_OK.spr", {60, 20, 4, 0x406080}},
    {"Dialog_Round_Ranking.spr", {260, 220, 1, 0x302838}},
    {"Btn_Close5616.spr", {56, 16, 4, 0x604040}},
    {"Dialog_Final_Ranking.spr", {260, 360, 1, 0x302838}},
    // Digits 0-9, then the time's digits 10-19.
    {"OX_NUMBER.spr", {kSampleOxDigitW, kSampleOxDigitH, 20, 0x808080}},
    {"OX_GM_UI.spr", {400, 200, 1, 0x283040}},
    {"BTN_OX_O.spr", {60, 24, 4, 0x4060A0}},
    {"BTN_OX_X.spr", {60, 24, 4, 0xA04040}},
    {"OX_USER_UI.spr", {kSampleOxBoardW, kSampleOxBoardH, 1, 0x283828}},
    {"OX_WINNER_UI.spr", {400, 140, 1, 0x302838}},
    // Frame 0 the X mark, frame 1 the O mark.
    {"OX_RESULT.spr", {120, 120, 2, 0xC0C040}},
    // The arena duel's match-up, result and pass screens.
    {"battle_match.spr", {660, 180, 1, 0x283040}},
    {"battle_result.spr", {660, 160, 1, 0x302838}},
    {"battle_pass.spr", {660, 120, 1, 0x283828}},
    {"fatewar_timeAndScoreUI.spr", {200, 40, 1, 0x202020}},
    {"btn_lotteryresult_dropdown.spr", {16, 16, 4, 0x405060}},
    {"btn_lotteryresult_close.spr", {60, 20, 4, 0x604040}},
    {"btn_lottery_purchase.spr", {60, 20, 4, 0x406040}},
    {"btn_lottery_random.spr", {50, 20, 4, 0x406040}},
    {"btn_lottery_reset.spr", {50, 20, 4, 0x406040}},
    {"btn_lottery_receive.spr", {50, 20, 4, 0x406040}},
    {"btn_lottery_clear.spr", {50, 20, 4, 0x406040}},
    {"btn_lottery_result.spr", {60, 20, 4, 0x406040}},
    {"dialog_lotterymain.spr", {560, 500, 1, 0x283828}},
    {"dialog_lotteryresult.spr", {420, 320, 1, 0x283828}},
    {"btn_lottery_close.spr", {50, 20, 4, 0x604040}},
    {"divine_Lucky_Card.spr", {80, 120, 4, 0x806020}},
    {"divine_Monster_Card.spr", {80, 120, 4, 0x602080}},
    {"divine_Lucky_Text.spr", {100, 30, 4, 0xA08040}},
    {"divine_Monster_Text.spr", {100, 30, 4, 0x8040A0}},
    {"divine_Etc.spr", {100, 130, 13, 0x303840}},
    // The daily missions' check marks (their banner is SampleMissionBanner's) and the ceremony panel.
    {"img_DailyMissionProgressInfo.spr", {16, 16, 2, 0x40A040}},
    {"spr_IE_Char.spr", {160, 200, 4, 0x604830}},
    {"spr_IE_Name_BG.spr", {240, 34, 3, 0x302030}},
    {"spr_IE_Name.spr", {120, 24, 4, 0xA08050}},
    {"btn_IE_Close.spr", {34, 20, 4, 0x604040}},
    {"btn_IE_OK.spr", {34, 20, 4, 0x406040}},
    // The couple windows and the ceremony banner.
    {"Couple_LoverBindUi.spr", {220, 350, 1, 0x382838}},
    {"Couple_LoverDivorce.spr", {220, 350, 2, 0x382838}},
    {"Couple_LoverBind_appLiCant_UI.spr", {220, 310, 1, 0x382838}},
    {"Couple_LoverBind_Respondent_UI.spr", {220, 310, 1, 0x382838}},
    {"Couple_LoverBind_Respondent_BTN.spr", {60, 20, 4, 0x804060}},
    {"Btn_Msg_Divorce.spr", {60, 20, 4, 0x804060}},
    {"Couple_LoverMsgEnd.spr", {80, 60, 6, 0xC08090}},
    {"Couple_Shodow.spr", {40, 10, 1, 0x101010}},
    {"Couple_LoverInfo.spr", {430, 330, 1, 0x382838}},
    {"Staic_couplechange.spr", {60, 20, 4, 0x604060}},
    {"btn_CoupleMove.spr", {60, 20, 4, 0x604060}},
};
}  // namespace

// The list is built in table order on the first call and the same object is returned from then on,
// so callers may keep the reference.
const std::vector<std::string>& OverlaySpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const OverlayLook& l : kOverlayLooks) out.push_back(l.name);
        return out;
    }();
    return names;
}

// Names must match exactly, capitals included. On false, out keeps what the caller had in it; on a
// match it is written through, so it must not be null.
bool OverlaySpriteLook(const std::string& name, InterfaceLook* out) {
    for (const OverlayLook& l : kOverlayLooks)
        if (name == l.name) {
            *out = l.look;
            return true;
        }
    return false;
}

// Paints one frame for each box width, narrow one first, because the frame number stands for the
// screen size. The text area's widths come from the same loop, 300 giving 226 and 350 giving 276,
// so frame n of one sprite fits frame n of the other.
std::vector<uint8_t> NoticeBoxSpriteBytes(const std::string& name) {
    const bool box = name == "noticebox.spr";
    // Past this test a false box can only mean NoticeBox_Back.spr, which the choices below rely
    // on.
    if (!box && name != "NoticeBox_Back.spr") return {};
    std::vector<FrameRecord> frames;
    for (int w0 : kSampleNoticeBoxW) {
        const int w = box ? w0 : w0 - 2 * kSampleNoticeMarginX, h = box ? kSampleNoticeBoxH : kSampleNoticeBackH;
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | (box ? 0x203050u : 0x101828u));
        if (box) {
            Frame(px, w, 0, 0, w, h, 0xFF000000u | 0x6A84A8u);
            // The title is centred in the 26 pixels above the text area, so the back picture does
            // not cover it; a font 12 pixels high would start at (26 - 12) / 2 = 7.
            const int band = kSampleNoticeBackTop;
            DrawText(px, w, h, (w - TextWidth(kSampleNoticeTitle)) / 2, (band - TextHeight()) / 2, kSampleNoticeTitle, 0xFFE0A0);
        }
        FrameRecord f;
        f.hasImage = true;
        f.body = {std::array<int32_t, 4>{0, 0, w, h}};
        f.image = Image32(w, h, px);
        frames.push_back(std::move(f));
    }
    return WriteSprite(name, "sample", frames);
}

std::vector<uint8_t> OxQuizSpriteBytes(const std::string& name) {
    std::vector<FrameRecord> frames;
    if (name == "OX_USER_UI.spr") {
        constexpr int w = kSampleOxBoardW, h = kSampleOxBoardH;
        WindowArtPixels px = WindowArtGround(w, h, "OX quiz");
        // Taking off the text's width makes the label end 4 pixels before the number, whatever the
        // font: the number stands at x 67, so the label ends at 63.
        WindowArtLabel(px, w, h, kSampleOxNumberX - 4 - TextWidth(kSampleOxNumberLabel), kSampleOxNumberY + 2, kSampleOxNumberLabel);
        WindowArtLabel(px, w, h, kSampleOxSecondsX - 4 - TextWidth(kSampleOxSecondsLabel), kSampleOxSecondsY + 2,
                       kSampleOxSecondsLabel);
        frames.push_back(WindowArtPicture(w, h, px));
    } else if (name == "OX_NUMBER.spr") {
        constexpr int w = kSampleOxDigitW, h = kSampleOxDigitH;
        // The digits run through twice, so frame 13 shows a 3 just as frame 3 does.
        for (int f = 0; f < 20; ++f) {
            // The ground starts with alpha 0 and DrawText makes only the glyph's own pixels
            // opaque, so the board shows between the strokes.
            WindowArtPixels px(static_cast<size_t>(w) * h, 0);
            const std::string digit(1, static_cast<char>('0' + f % 10));
            DrawText(px, w, h, (w - TextWidth(digit)) / 2, (h - TextHeight()) / 2, digit, kSampleOxDigitRgb);
            frames.push_back(WindowArtPicture(w, h, px));
        }
    } else {
        return {};
    }
    return WriteSprite(name, "sample", frames);
}

std::vector<uint8_t> DivinePenMotion() {
    MotionRecord pen;
    pen.name = "divine_pen";
    for (int a = 0; a < 3; ++a) {
        MotionActionRecord act;
        act.key = a;
        act.name = "pen";
        // The second argument runs 4, 5, 6, 4, 5 over the five frames, the same in each action.
        for (int f = 0; f < 5; ++f) act.frames.push_back(Frame(3, static_cast<int16_t>(4 + f % 3)));
        pen.actions.push_back(act);
    }
    return WriteMotion(pen);
}

std::vector<uint8_t> SampleFortuneBaseFile() {
    TblWriter base(TblLayout(17, 4, {13}));
    // The fourth cell follows the value, from 2 for 200 to 5 for 203.
    for (int64_t value = 200; value <= 203; ++value) base.Row({value, int64_t{0}, int64_t{8820001}, value - 198, std::string("")});
    return base.Bytes();
}

// Writes 20 rows, four texts for each of five groups, with the group's value times ten plus r as
// the key.
std::vector<uint8_t> SampleFortuneTextFile() {
    TblWriter text(TblLayout(6, 2, {2}));
    // These keys, 1000 to 1003, are what the formula below would give for a value of 100.
    for (int r = 0; r < 4; ++r) text.Row({int64_t{1000 + r}, std::string("Luck smiles on you today.")});
    // Value 200 gives the keys 2000 to 2003 and 203 gives 2030 to 2033. The groups cannot collide
    // as long as r stays below 10.
    for (int64_t value = 200; value <= 203; ++value)
        for (int r = 0; r < 4; ++r) text.Row({value * 10 + r, std::string("Beware of the slime in the east.")});
    return text.Bytes();
}

}  // namespace fixture
