// The pictures, gauges, icons and portraits of the league, lottery, war, energy and quiz windows.
#include <cstdint>

#include "core/ScreenSize.h"
#include "core/Truncate.h"
#include "features/CKBQuiz.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/PackLookup.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "ui/GameLookups.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderEvent.h"
#include "ui/StaticRenderEventState.h"

namespace event_pictures {

constexpr uint32_t kGrey = 0xFF969696u;
constexpr int kFbMessage = 692, kFbResult = 698, kWinMark = 702, kLoseMark = 703;
constexpr int32_t kLotteryTicket = 8950611;

// Frame `frame` of a sprite that has it; any other frame draws nothing.
void DrawFrame(jSprite* sprite, int frame, int x, int y) {
    if (sprite && frame >= 0 && frame < sprite->GetFrameCount()) sprite->Draw(frame, x, y);
}

// The fill of gauge `value` of `maximum`, 0-100; an empty or unknown maximum shows an empty gauge.
int GaugeFill(int32_t value, int32_t maximum) {
    // Also keeps both divisions below away from zero.
    if (value <= 0 || maximum <= 0) return 0;
    // A value of 30 of 120 gives 100 / 4 = 25, and 1 of 3 gives 33, as the fraction is dropped. A
    // value above the maximum is held at 100.
    const int p = TruncToInt32(100.0 / (static_cast<double>(maximum) / static_cast<double>(value)));
    return p > 100 ? 100 : p;
}

void DrawGauge(CGUIStatic& s, const StaticOrigin& o) {
    // Ids 70813 to 70816 become indexes 0 to 3. The range check in DrawEventPictureStatic is what
    // keeps i inside the two arrays, so both must change together.
    const int i = s.m_nID - 70813;
    const EventWindowValues& v = g_EventWindowValues;
    const int p = GaugeFill(v.anGauge70812[i], v.anGaugeMax70812[i]);
    // An empty gauge draws nothing at all, and the control's state must name a frame that the
    // sprite has.
    if (p <= 0 || !s.m_pSprite || s.m_nButtonState < 0 || s.m_nButtonState >= s.m_pSprite->GetFrameCount()) return;
    s.m_pSprite->DrawPercent(s.m_nButtonState, o.x, o.y, 0.0f, 0.0f, static_cast<float>(p), 100.0f, kWhiteText);
}

void DrawEnergy(CGUIStatic& s, const StaticOrigin& o) {
    const EventWindowValues& v = g_EventWindowValues;
    if (s.m_nID == 70821) {
        // 100 percent is 34 pixels, so 50 percent is drawn 17 wide.
        const int w = TruncToInt32(v.nGauge70820 / 100.0 * 34.0);
        if (w > 0 && s.m_pSprite && s.m_pSprite->GetFrameCount() > 0)
            s.m_pSprite->DrawStretch(0, o.x, o.y, w, 6, 1, kWhiteText);
    } else if (s.m_nID == 70822) {
        // No skill means no icon. A skill at level 0 is shown in grey, one above 0 in its normal
        // colours.
        if (jSpriteFrame* icon = v.nSkill70820 > 0 ? GetSkillIcon(v.nSkill70820) : nullptr)
            icon->DrawEx(o.x, o.y, 1, 1.0f, 0.0f, v.nSkillLevel70820 > 0 ? kWhiteText : kGrey, 0.0f, 0.0f);
    } else if (s.m_pSprite && s.m_pSprite->GetFrameCount() > 1) {
        // The glow byte becomes the opacity over plain white: 128 gives 0x80FFFFFF. The remaining
        // ids, 70823 to 70825, all come here and share this one value.
        const uint32_t colour = (static_cast<uint32_t>(v.byGlow70820) << 24) | 0xFFFFFFu;
        s.m_pSprite->DrawEx(1, o.x, o.y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
        // The player state's skill effect over the dialog is named but never described, so nothing
        // more is drawn here.
    }
}

void DrawPortrait(const StaticOrigin& o) {
    if (!g_pMyPlayer || !g_pPreviewPlayer) return;
    // The flag is read from the first preview figure even when the second one is drawn, and the
    // draw mode below must follow the same flag.
    jObject_Player* figure = g_pPreviewPlayer->m_bVlm ? g_pPreviewPlayer2 : g_pPreviewPlayer;
    if (!figure) return;
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    figure->SetPos(o.x + 75, o.y + 170);
    figure->DrawCharacter(view, kWhiteText, 1.0f, g_pPreviewPlayer->m_bVlm ? 1 : 0);
}

void DrawQuiz(CGUIStatic& s, const StaticOrigin& o) {
    const CKBQuiz* q = g_pKBQuiz;
    jSprite* digits = q ? q->m_apSprite[CKBQuiz::Digits] : nullptr;
    // Nothing is drawn outside the answer window's time on screen or without the digit sprite.
    if (!q || !q->IsAnswerWindowShown() || !digits) return;
    if (s.m_nID == 71122) {
        const int t = q->m_nAnswerTimer;
        if (t < 0) return;
        // At 40 ticks a second, t / 400 counts tens of seconds and the other value the single
        // seconds. For t = 1000 they are 2 and 5, which reads as 25 seconds.
        const int minutes = t / 400, seconds = (t / 40) % 10;
        // Less than one full second left, t below 40, shows no digits.
        if (minutes <= 0 && seconds <= 0) return;
        // There is room for two digits only, so from 100 seconds (t = 4000) on nothing is shown.
        if (minutes > 9) return;
        // The timer uses frames 10 to 19 of the sprite, while the question number below uses
        // frames 0 to 9.
        DrawFrame(digits, 10 + minutes, o.x + 10, o.y - 14);
        DrawFrame(digits, 10 + seconds, o.x + 23, o.y - 14);
        return;
    }
    const int c = q->m_nQuestionNumber;
    if (c < 0 || c > 99) return;
    // Question 12 draws frames 1 and 2 side by side; question 7 draws frame 7 alone in the left
    // place, without a leading zero.
    if (c / 10 > 0) {
        DrawFrame(digits, c / 10, o.x - 4, o.y - 10);
        DrawFrame(digits, c % 10, o.x + 3, o.y - 10);
    } else {
        DrawFrame(digits, c % 10, o.x - 4, o.y - 10);
    }
}

}  // namespace event_pictures

// Several cases choose their frame or place by the control's state k. A case without its own lower
// bound relies on DrawFrame, which ignores negative frames.
void DrawEventPictureStatic(CGUIStatic& s) {
    using namespace event_pictures;
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    const int k = s.m_nButtonState, dialogX = s.m_pDialog->m_x;
    const EventWindowValues& v = g_EventWindowValues;
    switch (s.m_nID) {
    case 70636: if (k <= 7) DrawFrame(GetGUISprite(kFbMessage), k, o.x, o.y); return;
    case 70643: if (k <= 3) DrawFrame(GetGUISprite(kFbResult), k, o.x, o.y); return;
    case 70910:
        // The state picks the sprite here, not the frame. The x position counts from the dialog
        // and the y position from the control.
        if (k == 0 || k == 1) DrawFrame(GetGUISprite(k == 0 ? kWinMark : kLoseMark), 0, dialogX + 95, o.y + 2);
        return;
    case 70947:
        // One marker sprite serves both states, which only move it between x offsets 135 and 350
        // in the dialog.
        if (k == 0 || k == 1) DrawFrame(v.pMarker70947, 0, dialogX + (k == 0 ? 135 : 350), o.y - 30);
        return;
    case 70806:
        // The picture needs both its flag and a second frame, as frame 1 is the one shown.
        if (v.bPicture70800 && v.pPicture70800 && v.pPicture70800->GetFrameCount() > 1)
            if (jSpriteFrame* f = v.pPicture70800->GetFrame(1)) f->Draw(o.x + 6, o.y + 6);
        return;
    case 70878:
        // The icon shows only while the inventory holds at least one of this item.
        if (CountItemInInventory(kLotteryTicket) > 0)
            if (jSprite* icon = GetItemIconSprite(kLotteryTicket))
                icon->DrawEx(0, o.x, o.y, 1, 0.8f, 0.0f, kWhiteText, 0.0f, 0.0f);
        return;
    case 70932: DrawPortrait(o); return;
    case 71122:
    case 71123: DrawQuiz(s, o); return;
    default:
        // These two bounds are what DrawGauge relies on for its array index.
        if (s.m_nID >= 70813 && s.m_nID <= 70816) DrawGauge(s, o);
        else if (s.m_nID >= 70821 && s.m_nID <= 70825) DrawEnergy(s, o);
        return;
    }
}
