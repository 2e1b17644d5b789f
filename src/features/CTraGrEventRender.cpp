// The TraGr event's sprites, its two windows and what it draws each frame: the join icon, the
// hall and play-map boards, the join tooltip and the damage effect.
#include <cstdio>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CTraGrEvent.h"
#include "gui/CGUIStatic.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "stage/Encyclopedia.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The order must match the slots in LoadSprites, which pairs names and pointers by index.
constexpr const char16_t* kTraGrSprites[] = {u"img_TraGr_Number1.spr", u"img_TraGr_Statusboard.spr",
                                              u"img_TraGr_GoldStore.spr", u"TraGr_join_icon.spr",
                                              u"img_TraGr_Result.spr"};
// The number sprite is drawn with frames 0 to 9 for the digits and this one for the colon.
constexpr int kColon = 10;

void TraGrDigit(jSprite* s, int frame, int x, int y) {
    if (s) s->Draw(frame, x, y);
}

}  // namespace

void CTraGrEvent::LoadSprites() {
    jSprite** slots[] = {&m_pNumber, &m_pStatusBoard, &m_pGoldStore, &m_pJoinIcon, &m_pResult};
    for (int i = 0; i < 5; ++i) LoadSpriteByName(*slots[i], kTraGrSprites[i]);
}

// This object owns the five sprites, while both windows only borrow theirs as a background. Those
// pointers are cleared too, or the windows would draw from freed memory. The slots become null, so
// a second call does no harm.
void CTraGrEvent::ReleaseSprites() {
    for (jSprite** s : {&m_pNumber, &m_pStatusBoard, &m_pGoldStore, &m_pJoinIcon, &m_pResult}) {
        delete *s;
        *s = nullptr;
    }
    m_pBackgroundSprite = nullptr;
    m_ResultDialog.m_pBackgroundSprite = nullptr;
}

// The sprites must be loaded before this runs, since both windows take their size from frame 0 of
// their background.
void CTraGrEvent::BuildDialogs() {
    CDialogBuild store(*this, 71900, nullptr);
    m_pBackgroundSprite = m_pGoldStore;
    SetSize(SpriteFrameW(m_pGoldStore, 0), SpriteFrameH(m_pGoldStore, 0));
    m_nCaptionHeight = 20;
    SetLocation(0, 105);
    // These texts repeat the gold column of kTraGrItems, which BuyItem checks; a price changed in
    // one place must be changed in the other.
    static constexpr const char16_t* kGoldNeeded[kItems] = {u"2", u"5", u"5", u"5", u"0"};
    for (int k = 0; k < kItems; ++k) {
        // Slots and price texts step by 37 pixels: for k = 2 the slot is 71903 at x 80 and its
        // price is 71908 at x 114.
        AddSlot(71901 + k, 6 + 37 * k, 22, 0, 34, 34, false);
        CGUIStatic* s = nullptr;
        if (AddStatic(71906 + k, 40 + 37 * k, 63, nullptr, 0, true, &s) && s) s->SetText(kGoldNeeded[k]);
    }
    AddStatic(71911, 185, 84, nullptr, 0, true);
    SetVisible(false);
    store.Finish(false);

    CGUIDialog& r = m_ResultDialog;
    CDialogBuild result(r, 71914, nullptr);
    r.m_pBackgroundSprite = m_pResult;
    r.SetSize(SpriteFrameW(m_pResult, 0), SpriteFrameH(m_pResult, 0));
    r.m_nCaptionHeight = 20;
    r.CenterOnScreen(0, 0);
    // Each row is a control number and its y position. OnResult fills the same three numbers, so
    // they have to agree.
    static constexpr int kResultLines[3][2] = {{71915, 96}, {71916, 130}, {71917, 160}};
    for (const auto& line : kResultLines) {
        CGUIStatic* s = nullptr;
        if (r.AddStatic(line[0], 177, line[1], nullptr, 0, true, &s) && s) s->SetText(u"0");
    }
    jSprite* close = DialogSprite(u"btn_CloseDialog.spr");
    // The x position leaves 10 pixels between the button and the window's right edge.
    r.AddButton(71918, SpriteFrameW(m_pResult, 0) - SpriteFrameW(close, 0) - 10, 10, close, 0, true);
    r.SetVisible(false);
    result.Finish(false);
    // Render centres the icon on this point and HandleMouse measures its circle from it, so moving
    // it moves both. Init sets it to zero and therefore has to run earlier.
    m_nIconX = 700, m_nIconY = 200;
    m_bDialogsBuilt = 1;
}

// 754000 ms are 754 seconds, drawn as 12:34. The remainder by 100 keeps the minutes to two digits,
// so that a digit frame never exceeds 9.
void CTraGrEvent::DrawTime(int x0) {
    const uint32_t seconds = GetShownTime() / 1000;
    const int minutes = static_cast<int>(seconds / 60 % 100), secs = static_cast<int>(seconds % 60);
    TraGrDigit(m_pNumber, minutes / 10, x0 + 150, 56);
    TraGrDigit(m_pNumber, minutes % 10, x0 + 167, 56);
    TraGrDigit(m_pNumber, kColon, x0 + 186, 58);
    TraGrDigit(m_pNumber, secs / 10, x0 + 201, 56);
    TraGrDigit(m_pNumber, secs % 10, x0 + 218, 56);
}

void CTraGrEvent::DrawResultBoard(int x0) {
    jSprite& piece = g_sprTooltipPiece;
    constexpr uint32_t kEdge = 0xFF969696u;
    // The backdrop is put together from one sprite: frame 0 is the dark fill, 1 to 4 the stretched
    // edges and 5 to 8 the corners.
    piece.DrawStretch(0, x0 + 53, 81, 201, 119, 1, 0xDC000000u);
    piece.DrawStretch(1, x0 + 60, 79, 188, 4, 1, kEdge);
    piece.DrawStretch(2, x0 + 50, 81, 4, 116, 1, kEdge);
    piece.DrawStretch(3, x0 + 60, 200, 188, 4, 1, kEdge);
    piece.DrawStretch(4, x0 + 254, 85, 4, 110, 1, kEdge);
    const int corners[4][2] = {{50, 79}, {247, 79}, {50, 193}, {247, 193}};
    for (int i = 0; i < 4; ++i) piece.DrawEx(5 + i, x0 + corners[i][0], corners[i][1], 1, 1.0f, 0.0f, kEdge, 0.0f, 0.0f);
    if (!g_pFontManager) return;
    const char16_t* title = GetStringText(1065269);
    g_pFontManager->DrawText(x0 + 155, 91, title ? title : u"", kTextDraw | kTextCentre, 1.0f, 0xFFFFFFFFu, 255, 0);
    const char16_t* line = GetStringText(1065270);
    for (int i = 1; i <= kResultValues; ++i) {
        const int32_t v = m_anResult[i - 1];
        // Only 1 and 2 have a text; any other value leaves a blank after the line's number.
        const char16_t* name = v == 1 ? GetStringText(1065271) : v == 2 ? GetStringText(1065272) : u" ";
        const std::u16string text =
            FormatSafe(line ? line : u"", {int64_t{i}, std::u16string(name ? name : u"")});
        const int x = i <= 4 ? x0 + 65 : x0 + 165, y = 117 + 20 * ((i - 1) % 4);
        g_pFontManager->DrawText(x, y, text.c_str(), kTextDraw, 1.0f, 0xFFFFFFFFu, 255, 0);
    }
}

// Both animations advance by the clock and not by frames drawn, so their speed does not depend on
// the frame rate.
void CTraGrEvent::Render() {
    const uint32_t now = plat::clock::Ms();
    if (!g_bOnTheme77 && m_bJoinIconShown && m_pJoinIcon) {
        const int frames = m_pJoinIcon->GetFrameCount();
        if (now - m_dwIconTime >= 200) {
            m_dwIconTime = now;
            m_nIconFrame = frames > 0 ? (m_nIconFrame + 1) % frames : 0;
        }
        m_pJoinIcon->DrawCenter(m_nIconFrame, m_nIconX, m_nIconY);
    }
    // Everything on the board is placed relative to this x, which puts the board against the right
    // edge of the screen.
    const int x0 = GetScreenWidth() - SpriteFrameW(m_pStatusBoard, 0);
    if (g_nTheme == 106 && (g_nStage == 1 || g_nStage == 2)) DrawTime(x0);
    if (g_nTheme == 106 && g_nStage == 2) DrawResultBoard(x0);
    if ((m_nState == 2 || m_nState == 3) && IsTraGrGameMap()) {
        if (m_pStatusBoard) m_pStatusBoard->Draw(0, x0, 51);
        DrawTime(x0);
        // A negative counter would give negative frame numbers, so it is drawn as 0.
        const int c = m_nCounter < 0 ? 0 : m_nCounter;
        if (c / 100 > 0) TraGrDigit(m_pNumber, c / 100 % 10, x0 + 158, 89);
        if (c / 10 % 10 > 0) TraGrDigit(m_pNumber, c / 10 % 10, x0 + 175, 89);
        TraGrDigit(m_pNumber, c % 10, x0 + 192, 89);
    }
    // 0 is also the value before any reply, so the ordinary tooltip shows until the server
    // answers; -3 turns it into a red refusal. Other results show no tooltip.
    if (m_bIconHovered && g_pFontManager && (m_nJoinResult == -3 || m_nJoinResult == 0)) {
        const bool refused = m_nJoinResult == -3;
        const char16_t* t = GetStringText(refused ? 1063006 : 1065251);
        g_pFontManager->AddBoxText(t ? t : u"", 0, 1.0f, refused ? 0xFFFF0000u : 0xFFFFFFFFu, false);
        g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 40, false, false, false);
    }
    // The effect shows only while a phase runs and no protective item is active, the same test
    // that lets Update apply damage.
    if (g_nStage != 1 && g_nStage != 2 && m_nPhaseLeft > 0 && !Protected() && g_pMyPlayer && g_pProject &&
        g_pProject->GetMap())
        if (jSprite* effect = GetEffectSprite(2108)) {
            const int frames = effect->GetFrameCount();
            if (now - m_dwEffectTime >= 100) {
                m_dwEffectTime = now;
                // Comparing with >= also brings the frame back to 0 when the sprite has no frames.
                if (++m_nEffectFrame >= frames) m_nEffectFrame = 0;
            }
            int sx = 0, sy = 0;
            if (g_pMyPlayer->GetScreenPos(g_pProject->GetMap()->GetViewRect(), &sx, &sy))
                effect->DrawCenter(m_nEffectFrame, sx - 8, sy - 100);
        }
}
