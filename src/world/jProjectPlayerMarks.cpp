// What a remote player shows around its body besides the name plate: the blood-gate mark, shop
// signs and booth, board and second signs, the work marker, the TraGr count, the FateWar marker,
// the kite, the overhead object and icon. Values that pick a frame or a table row come from the
// server: one outside its table or its sprite's frames draws nothing for that piece.
#include <cstdio>
#include <iterator>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "features/CTraGrEvent.h"
#include "features/fatewar/CFateWar.h"
#include "media/PackLookup.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "tables/StringTbl.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

using namespace worlddraw;

namespace {

constexpr uint32_t kWhitePlayerMarks = 0xFFFFFFFF, kBrownPlayerMarks = 0xFF311000, kPalePlayerMarks = 0xFFE1E1E1;

// Rows are looked up by their first value, the kind, not by position: 17 is followed by 32. A kind
// without a row draws no sign. A new kind also needs a decision in SignBeforeBody, which puts
// kinds it does not list after the body.
constexpr TitleSign kSigns[] = {
    {1, true, {0, -45, -150}, SignAnim::None, {}, 20, -129, 80, kBrownPlayerMarks},
    {2, false, {0, -55, -174}, SignAnim::None, {}, 13, -118, 75, kBrownPlayerMarks},
    {3, false, {1, -58, -174}, SignAnim::None, {}, 12, -118, 75, kBrownPlayerMarks},
    {4, false, {2, -72, -182}, SignAnim::None, {}, -4, -118, 75, kBrownPlayerMarks},
    {5, false, {3, -57, -170}, SignAnim::Blink, {{4, -48, -167}}, 10, -158, 75, kBrownPlayerMarks},
    {6, false, {5, -65, -155}, SignAnim::Phases, {{6, 57, -44}, {7, 57, -44}, {8, 57, -44}, {7, 57, -44}}, 4, -148, 75,
     kBrownPlayerMarks},
    {7, false, {9, -72, -163}, SignAnim::None, {}, -4, -146, 75, kPalePlayerMarks},
    {8, false, {10, -66, -180}, SignAnim::None, {}, 2, -172, 75, kBrownPlayerMarks},
    {9, false, {11, -70, -184}, SignAnim::Blink, {{12, -70, -184}}, 0, -134, 75, kPalePlayerMarks},
    {10, false, {13, -65, -176}, SignAnim::Phases,
     {{14, -12, -116}, {15, -12, -116}, {16, -12, -116}, {17, -12, -116}}, 4, -171, 100, kBrownPlayerMarks},
    {11, false, {18, -70, -100}, SignAnim::Phases,
     {{19, -65, -173}, {20, -63, -175}, {21, -64, -174}, {22, -62, -174}}, 0, -164, 65, kBrownPlayerMarks},
    {12, false, {23, -68, -173}, SignAnim::None, {}, 4, -118, 60, kBrownPlayerMarks},
    {13, false, {24, -64, -174}, SignAnim::Phases, {{25, -64, -174}, {26, -64, -174}, {27, -64, -174}, {24, -64, -174}},
     4, -132, 100, kBrownPlayerMarks},
    {14, false, {28, -64, -182}, SignAnim::Phases, {{29, -64, -182}, {30, -64, -182}, {28, -64, -182}, {-1, 0, 0}}, 7,
     -129, 65, kBrownPlayerMarks},
    {15, false, {31, -64, -186}, SignAnim::Phases, {{32, -64, -186}, {33, -64, -186}, {34, -64, -186}, {31, -64, -186}},
     4, -130, 100, kBrownPlayerMarks},
    {16, false, {35, -68, -184}, SignAnim::None, {}, 4, -142, 55, 0xFFFAF303},
    {17, false, {36, -80, -171}, SignAnim::None, {}, 2, -149, 80, kBrownPlayerMarks},
    {32, false, {37, -64, -174}, SignAnim::Phases, {{38, -64, -174}, {39, -64, -174}, {40, -64, -174}, {38, -64, -174}},
     4, -120, 70, kBrownPlayerMarks},
    {33, false, {41, -64, -174}, SignAnim::Phases, {{42, -64, -174}, {41, -64, -174}, {42, -64, -174}, {41, -64, -174}},
     2, -139, 70, kBrownPlayerMarks},
    {34, false, {43, -64, -174}, SignAnim::Phases, {{44, -64, -174}, {45, -64, -174}, {46, -64, -174}, {43, -64, -174}},
     7, -139, 70, kBrownPlayerMarks},
};

// Kinds 2 to 9 are the ones in kSigns drawn over the body.
bool SignBeforeBody(int kind) { return kind == 1 || (kind >= 10 && kind <= 17) || (kind >= 32 && kind <= 34); }

}  // namespace

void jProject::DrawBloodGateMark(jObject_Player* p, int sx, int sy) {
    const int n = p->m_nBloodGateMark;
    // Marks count from 1 and frames from 0: with 5 frames, marks 1 to 5 draw frames 0 to 4, while
    // 6 gives 5 >= 5 and draws nothing.
    if (n <= 0 || !g_pBloodGateSprite || n - 1 >= g_pBloodGateSprite->GetFrameCount()) return;
    g_pBloodGateSprite->DrawEx(n - 1, sx + 30, sy - 100, 1, 1.0f, 0.0f, kWhitePlayerMarks, 0, 0);
}

void jProject::DrawShopSign(jObject_Player* p, int sx, int sy, bool afterBody) {
    const TitleSign* sign = FindTitleSign(kSigns, static_cast<int>(std::size(kSigns)), p->m_byShopSign);
    // DrawPlayer calls twice, with afterBody false and then true, and this test lets exactly one
    // through: kind 10 is drawn in the first call, kind 5 in the second.
    if (!sign || SignBeforeBody(sign->kind) == afterBody || !g_pFontManager) return;
    SelectFont(kSecondFont);
    DrawTitleSign(*sign, sign->pshop ? g_pPShopSprite : g_MyStage.m_pShopSignSprite, sx, sy, p->m_szShopTitle.c_str());
    // Flushed before the normal font is selected again, so the title goes out while the second
    // font is set.
    g_pFontManager->Flush();
    SelectFont(kNormalFont);
}

void jProject::DrawBoardSign(jObject_Player* p, int sx, int sy) {
    // Both bytes at 255 mean no sign; one alone does not.
    if (p->m_abBoardSign[0] == 255 && p->m_abBoardSign[1] == 255) return;
    if (!p->m_byBoardFlag) {
        if (g_pBadukBoardSprite && g_pBadukBoardSprite->GetFrameCount() > 0)
            g_pBadukBoardSprite->DrawEx(0, sx - 65, sy - 36, 1, 1.0f, 0.0f, kWhitePlayerMarks, 0, 0);
        return;
    }
    if (!g_pFontManager) return;
    // The second byte picks string and colour: 1 gives 1030006 in green, 2 gives 1030005 in red,
    // anything else passes 0 with the red.
    const uint8_t b = p->m_abBoardSign[1];
    DrawSignBoard(g_pSignBoardSprite, sx, sy, p->m_szBoardTitle.c_str(), b == 1 ? 1030006 : b == 2 ? 1030005 : 0,
                  b == 1 ? 0xFF00FF00 : 0xFFFF0000, 1030054);
}

void jProject::DrawSecondSign(jObject_Player* p, int sx, int sy) {
    const int s = p->m_nSecondSign;
    if (s == 200 || s == 203) {
        // Each overhead row lifts the marker by 18: two rows give 2 * 18 + 138 = 174 above sy.
        // DrawWorkMarker uses the same sum, so change both together.
        PlaceAndDraw(g_pWorkMarker, sx, sy - (p->m_byOverheadRows * 18 + 138));
    } else if ((s == 201 || s == 202) && g_pFontManager) {
        DrawSignBoard(g_pSignBoardSprite, sx, sy, p->m_szSecondTitle.c_str(), s == 201 ? 1030006 : 1010211,
                      s == 201 ? 0xFF00FF00 : 0xFFFF0000, 1030078);
    }
}

void jProject::DrawWorkMarker(jObject_Player* p, int sx, int sy) {
    if (p->m_byWork) PlaceAndDraw(g_pWorkMarker, sx, sy - (p->m_byOverheadRows * 18 + 138));
}

void jProject::DrawBooth(jObject_Player* p, const RECT& view) {
    if (p->m_byBoothState == 0 || !g_pPShopSprite) return;
    DrawHeldMarks(*p, g_pPShopSprite, view, p->m_byBoothState == 1, p->m_byBoothKind);
}

// The result steers DrawPlayer: 0, for no event or another map, lets it go on; 1, for nothing to
// show, and 2, for the count drawn, both end it once the body and its signs are done.
int jProject::DrawTraGrCount(jObject_Player* p, int sx, int sy) {
    if (!g_pTraGrEvent || !IsTraGrMap()) return 0;
    // A count of 0 is still shown; only a negative one is not.
    if ((g_pTraGrEvent->GetState() != 2 && g_pTraGrEvent->GetState() != 3) || p->GetTraGrCount() < 0) return 1;
    if (jSprite* icon = GetItemIconSprite(8990186))
        if (icon->GetFrameCount() > 0) icon->DrawEx(0, sx - 30, sy - 120, 1, 1.0f, 0.0f, kWhitePlayerMarks, 0, 0);
    if (g_pFontManager) {
        char16_t text[24];
        std::string narrow = "X " + std::to_string(p->GetTraGrCount());
        size_t i = 0;
        // Widens the text one character at a time; i + 1 keeps the last of the 24 places for the
        // terminator, so a longer text is cut at 23.
        for (; i < narrow.size() && i + 1 < std::size(text); ++i) text[i] = static_cast<char16_t>(narrow[i]);
        text[i] = 0;
        g_pFontManager->DrawText(sx + 10, sy - 108, text, 1, 1.0f, kWhitePlayerMarks, 255, 0xFF000000);
        g_pFontManager->Flush();
    }
    return 2;
}

void jProject::DrawFateWarMarker(jObject_Player* p, int sx, int sy, bool channelFlag, jObject_MyPlayer* me) {
    if (g_FateWar.GetState() != 1 || !channelFlag || p->m_byFaction == 255) return;
    if (!((g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 28)) return;
    // Without a guild name the marks move up 17, into the place of the guild line.
    const int y = sy + (p->m_szGuildName.IsEmpty() ? 43 : 60);
    // Without an own player the last argument is false, whatever the faction.
    g_FateWar.DrawKillMarks(sx, y, g_FateWar.GetKillCount(p->m_nServerId), me && p->m_byFaction != me->m_byFaction);
}

void jProject::DrawKite(jObject_Player* p) { worlddraw::DrawKite(p->m_Kite, p->m_byKiteFlag); }

void jProject::DrawOverheadObject(jObject_Player* p, int sx, int sy) {
    if (!p->m_byOverheadFlag || !p->m_pOverhead) return;
    DrawOverhead(p->m_pOverhead, sx, sy, p->m_bRiding, p->m_byIconFlag, p->m_nCaptionDy,
                 p->m_szOverheadCaption.c_str(), p->m_dwCaptionColour);
}

// Finds the pool slot of p by its server id because the rectangle is kept per slot. The loop runs
// on after a match, so each active slot with that id gets its rectangle and icon.
void jProject::DrawOverheadIcon(jObject_Player* p, int sx, int sy) {
    if (!p->m_byIconFlag) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        jObject_Player* q = m_Players.Get(slot);
        if (!q || !q->m_bActive || q->m_nServerId != p->m_nServerId) continue;
        g_IconRects.x = g_awIconPoint[0];
        g_IconRects.y = g_awIconPoint[1];
        jSprite* icon = g_pOverheadIconSprite;
        if (!icon || icon->GetFrameCount() < 1) continue;
        const int w = FrameW(icon, 0), h = FrameH(icon, 0);
        const int b = p->m_bRiding ? 150 : 100;
        const int e = p->GetDirection() == -1 ? 5 : 0;
        // Shifted by one: slot 0 writes rc[1] and rc[0] is left alone, so rc needs kPlayers + 1
        // entries.
        IconRectTable::Rect& r = g_IconRects.rc[slot + 1];
        // The rectangle covers the middle two thirds of the icon: w = 30 reaches from sx - 10 to
        // sx + 10, and both edges move 5 right when the direction is -1.
        r.left = sx - w / 3 + e;
        r.top = sy - h / 3 - b;
        r.right = sx + w / 3 + e;
        r.bottom = sy + h / 3 - b;
        // A hidden icon still has its rectangle updated above.
        if (!g_abIconHide[0] && !g_abIconHide[1]) icon->DrawCenterEx(0, sx + e, sy - b, 1, 1.0f, 0.0f, kWhitePlayerMarks, 0, 0);
    }
}
