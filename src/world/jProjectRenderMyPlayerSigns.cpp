// What floats over the local player beside its name plate: the title banners (those drawn
// before the body and those after it), the board-game sign, the shop board, the held-item
// marks, and under the plate the second name line with its badge, the FateWar marks, the
// animated badge pair and the kite.
#include <iterator>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CWhisperOfMonster.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "tables/StringTbl.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

using namespace worlddraw;

namespace {

constexpr uint32_t kWhiteRenderMyPlayerSigns = 0xFFFFFFFF, kBrownRenderMyPlayerSigns = 0xFF311000, kPaleRenderMyPlayerSigns = 0xFFE1E1E1;

// The banners drawn before the body (titles 10-17 and 32-34).
constexpr TitleSign kHighTitles[] = {
    {10, false, {13, -65, -176}, SignAnim::Phases, {{14, -12, -116}, {15, -12, -116}, {16, -12, -116}, {17, -12, -116}},
     4, -171, 100, kBrownRenderMyPlayerSigns},
    {11, false, {18, -70, -100}, SignAnim::Phases, {{19, -65, -173}, {20, -63, -175}, {21, -64, -174}, {22, -62, -174}},
     0, -164, 60, kBrownRenderMyPlayerSigns},
    {12, false, {23, -68, -173}, SignAnim::None, {}, 4, -118, 100, kBrownRenderMyPlayerSigns},
    {13, false, {24, -64, -174}, SignAnim::Phases, {{25, -64, -174}, {26, -64, -174}, {27, -64, -174}, {24, -64, -174}},
     4, -132, 100, kBrownRenderMyPlayerSigns},
    {14, false, {28, -64, -179}, SignAnim::Phases, {{29, -64, -179}, {30, -64, -179}, {28, -64, -179}, {-1, 0, 0}}, 7,
     -128, 63, kBrownRenderMyPlayerSigns},
    {15, false, {31, -64, -186}, SignAnim::Phases, {{32, -64, -186}, {33, -64, -186}, {34, -64, -186}, {31, -64, -186}},
     4, -130, 100, kBrownRenderMyPlayerSigns},
    {16, false, {35, -68, -184}, SignAnim::None, {}, 4, -142, 55, 0xFFFAF303},
    {17, false, {36, -80, -171}, SignAnim::None, {}, 2, -149, 100, kBrownRenderMyPlayerSigns},
    {32, false, {37, -64, -174}, SignAnim::Phases, {{38, -64, -174}, {39, -64, -174}, {40, -64, -174}, {38, -64, -174}},
     4, -120, 70, kBrownRenderMyPlayerSigns},
    {33, false, {41, -64, -174}, SignAnim::Phases, {{42, -64, -174}, {41, -64, -174}, {42, -64, -174}, {41, -64, -174}},
     2, -139, 70, kBrownRenderMyPlayerSigns},
    {34, false, {43, -64, -174}, SignAnim::Phases, {{44, -64, -174}, {45, -64, -174}, {46, -64, -174}, {43, -64, -174}},
     7, -139, 70, kBrownRenderMyPlayerSigns},
};

// The banners drawn after the body (titles 2-9).
constexpr TitleSign kLowTitles[] = {
    {2, false, {0, -55, -174}, SignAnim::None, {}, 13, -118, 90, kBrownRenderMyPlayerSigns},
    {3, false, {1, -58, -174}, SignAnim::None, {}, 12, -118, 90, kBrownRenderMyPlayerSigns},
    {4, false, {2, -72, -182}, SignAnim::None, {}, -4, -118, 90, kBrownRenderMyPlayerSigns},
    {5, false, {3, -57, -170}, SignAnim::Blink, {{4, -48, -167}}, 10, -158, 100, kBrownRenderMyPlayerSigns},
    {6, false, {5, -65, -155}, SignAnim::Phases, {{6, 57, -44}, {7, 57, -44}, {8, 57, -44}, {7, 57, -44}}, 4, -148, 100,
     kBrownRenderMyPlayerSigns},
    {7, false, {9, -72, -163}, SignAnim::None, {}, -4, -146, 90, kPaleRenderMyPlayerSigns},
    {8, false, {10, -66, -180}, SignAnim::None, {}, 2, -172, 90, kBrownRenderMyPlayerSigns},
    {9, false, {11, -70, -184}, SignAnim::Blink, {{12, -70, -184}}, 0, -134, 90, kPaleRenderMyPlayerSigns},
};

// The title 1 banner of the second title sprite.
constexpr TitleSign kFirstTitle = {1, false, {0, -45, -150}, SignAnim::None, {}, 20, -129, 75, kBrownRenderMyPlayerSigns};

// N is deduced from the table, so rows can be added without a count to maintain. A title missing
// from the table finds no row and draws nothing, which lets both title passes run for any title
// above 0. No title is in both tables, so none is drawn twice.
template <size_t N>
void DrawTitle(const TitleSign (&table)[N], jSprite* sprite, int title, int x, int y, const char16_t* text) {
    if (const TitleSign* t = FindTitleSign(table, static_cast<int>(N), title)) DrawTitleSign(*t, sprite, x, y, text);
}

void Flush() {
    if (g_pFontManager) g_pFontManager->Flush();
}

bool InRangeRenderMyPlayerSigns(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void jProject::RenderMyPlayerHighTitle(const RECT& view, jObject_MyPlayer& me) {
    if (me.m_nTitle <= 0) return;
    int x, y;
    ScreenPos(me, view, x, y);
    // The second font is only for the banner text; the normal font is put back and the text
    // flushed here, before the signs and the body are drawn over it.
    SelectFont(kSecondFont);
    DrawTitle(kHighTitles, g_pTitleSprite, me.m_nTitle, x, y, me.m_szTitle);
    SelectFont(kNormalFont);
    Flush();
}

void jProject::RenderMyPlayerSigns(const RECT& view, jObject_MyPlayer& me) {
    int x, y;
    ScreenPos(me, view, x, y);
    if (me.m_nTitle > 0) {
        SelectFont(kSecondFont);
        // Title 1 has its own sprite, so it is handled apart from the two tables, here in the pass
        // before the body.
        if (me.m_nTitle == 1) DrawTitleSign(kFirstTitle, g_pTitleSprite2, x, y, me.m_szTitle);
        SelectFont(kNormalFont);
        Flush();
    }
    // The board-game sign: idle beside the player, or open with its title and state.
    if (me.m_cBoardGameA != -1 && me.m_cBoardGameB != -1) {
        if (!me.m_bSignOpen) {
            if (g_pSignIdleSprite && g_pSignIdleSprite->GetFrameCount() > 0) g_pSignIdleSprite->Draw(0, x + 45, y - 30);
        } else {
            const int state = me.m_cBoardGameB;
            // State 1 shows string 1030006 in green and state 2 string 1030005 in red; other
            // states pass 0 as the string number and keep the red.
            DrawSignBoard(g_pSignSprite, x, y, me.m_szSignText, state == 1 ? 1030006 : state == 2 ? 1030005 : 0,
                          state == 1 ? 0xFF00FF00 : 0xFFFF0000, 1030054);
        }
    }
    // The shop board: the work icon over the rows, or the board with its title and state.
    const int board = me.m_nShopKind;
    if (board != 0 && board != -1) {
        SelectFont(kSecondFont);
        if (board == 200 || board == 203) {
            if (g_pWorkIconObject) {
                // Each board level raises the icon 18 pixels above a base of 138: level 3 puts it
                // at y - 192. The position is already a screen point, hence the screen view in the
                // draw below instead of the world view.
                g_pWorkIconObject->SetPos(x, y + me.m_nBoardLevel * -18 - 138);
                g_pWorkIconObject->Draw(g_rcScreenView, kWhiteRenderMyPlayerSigns);
            }
        } else if ((board == 201 || board == 202) && g_pFontManager) {
            if (g_pSignSprite && g_pSignSprite->GetFrameCount() > 0) g_pSignSprite->Draw(0, x - 45, y - 162);
            // The line step is scaled by the same 0.75 as the text, so a font height of 16 gives a
            // step of 12; change both together.
            const float line = g_pFontManager->GetFontHeight() * 0.75f;
            g_pFontManager->DrawTextEx(x + 20, y - 136, 100.0f, line, me.m_szShopSign, 0x1001, 0.75f, kBrownRenderMyPlayerSigns, true, false,
                                       false);
            g_pFontManager->DrawText(x + 20, y - 104, GetStringText(board == 201 ? 1030006 : 1010186), 0x1001, 0.75f,
                                     board == 201 ? 0xFF00FF00 : 0xFFFF0000, 255, 0xFF000000);
            SelectFont(kNormalFont);
            Flush();
        }
    }
    if (me.m_nHeldMarkStyle > 0 && g_pTitleSprite2)
        DrawHeldMarks(me, g_pTitleSprite2, view, me.m_nHeldMarkStyle == 1, me.m_nHeldMarkKind);
}

void jProject::RenderMyPlayerLowTitle(const RECT& view, jObject_MyPlayer& me) {
    if (me.m_nTitle <= 0) return;
    int x, y;
    ScreenPos(me, view, x, y);
    SelectFont(kSecondFont);
    DrawTitle(kLowTitles, g_pTitleSprite, me.m_nTitle, x, y, me.m_szTitle);
    SelectFont(kNormalFont);
    Flush();
}

// Draws four independent groups: the second name or the monster field's score, the war marks, the
// badge pair and the kite. The function runs even when RenderMyPlayer skips the plate, so the
// stealth and hidden-name rules have to be tested again here.
void jProject::RenderMyPlayerLines(const RECT& view, jObject_MyPlayer& me, int relation, bool war) {
    int x, y;
    ScreenPos(me, view, x, y);
    SelectFont(kNormalFont);
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
        if (g_WhisperOfMonster.m_nPhase == 3) g_WhisperOfMonster.DrawMyScore();
    } else if (me.m_szSecondName[0] && !me.IsStealth() && relation == 0 && !g_bHideMyName && g_pFontManager) {
        // The 8 pixel shift keeps badge and name centred as a pair. With x 400 and a text width of
        // 60, sx is 408, the box runs from 376 to 440 and the badge starts at 360, so the whole
        // spans 360 to 440 around x.
        const int sx = x + (me.m_pNameBadge ? 8 : 0);
        // The width returned here places the badge and sizes the box, so the text call has to come
        // before both.
        const int w = g_pFontManager->DrawText(sx, y + 48, me.m_szSecondName, 0x1001, 1.0f, kWhiteRenderMyPlayerSigns, 255, 0xFF000000);
        if (me.m_pNameBadge) me.DrawNameBadge(sx - (w + 4) / 2 - 16, y + 46, 1, 1.0f, 0.0f, kWhiteRenderMyPlayerSigns, 0, 0);
        uint32_t box = 0xC83232FF;
        // Box style 2 forces the default colour; under any other, second-name styles 0 to 2 pick
        // from the table and a value outside that range falls back to the default.
        if (g_nNameBoxStyle != 2) {
            static constexpr uint32_t kStyles[3] = {0xC8089200, 0xC8FF8A00, 0xC84300AB};
            if (me.m_nSecondNameStyle >= 0 && me.m_nSecondNameStyle < 3) box = kStyles[me.m_nSecondNameStyle];
        }
        if (g_sprNamePlate) g_sprNamePlate->DrawStretchCenter(0, sx, y + 54, w + 4, 16, 1, box);
    }
    if (g_FateWar.GetState() == 1 && war && (g_nTheme == 10 || g_nTheme == 15) && InRangeRenderMyPlayerSigns(g_nStage, 21, 28) &&
        g_MyInfoState.m_nMatchSide != -1) {
        // The marks move down 17 pixels to clear a second name line: icons at y + 57 instead of y
        // + 40, with the plate 10 below them. The test is on the text alone, so the gap stays when
        // stealth or a war side hides the line.
        const int fy = y + (me.m_szSecondName[0] ? 57 : 40);
        g_FateWar.DrawKillPlate(x, fy + 10);
        g_FateWar.DrawKillIcons(x, fy, g_FateWar.GetMyKillCount());
    }
    jSprite* back = me.m_pBadgeBack;
    jSprite* anim = me.m_pBadgeAnim;
    if (me.m_bBadgeAnim == 1 && back && anim) {
        // The badge pair is placed by its own stored coordinates, not by x and y. One flip sign
        // goes to both sprites so that they mirror together.
        const int8_t d = me.m_bBadgeFlip == 1 ? -1 : 1;
        if (back->GetFrameCount() > 0)
            back->DrawExXY(0, me.m_nBadgeBackX, me.m_nBadgeBackY, d, me.m_fBadgeScaleX, me.m_fBadgeScaleY, 0.0f, kWhiteRenderMyPlayerSigns,
                           0, 0);
        // An animated sprite without frames would divide by zero: it shows no frame.
        const int frames = anim->GetFrameCount();
        if (frames > 0) {
            // The cycle is 10 ticks per frame of the sprite, but only ticks 0 to 39 show anything,
            // one frame per 10. With 6 frames the cycle is 60: tick 25 shows frame 2, and ticks 40
            // to 59 show none. With fewer than 4 frames the cycle ends sooner.
            const int t = g_nFrameCount % (10 * frames);
            const int frame = t >= 0 && t < 40 ? t / 10 : -1;
            if (frame >= 0 && frame < frames)
                anim->DrawCenterEx(frame, me.m_nBadgeAnimX + me.m_nBadgeOffsetX, me.m_nBadgeAnimY + me.m_nBadgeOffsetY + 24,
                                   d, 1.0f, 0.0f, kWhiteRenderMyPlayerSigns, 0, 0);
        }
    }
    worlddraw::DrawKite(me.m_Kite, me.m_byKiteFlag);
}
