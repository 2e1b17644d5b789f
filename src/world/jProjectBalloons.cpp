// Speech balloons: the players' (local and remote) with the short form of the special maps,
// the NPCs' and the pets'. Each balloon is built from ten pieces of the balloon sprite around
// its wrapped text, then the text is queued and flushed over it.
#include <algorithm>

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "stage/WorldDrawState.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

using namespace worlddraw;

namespace {

constexpr int kPlayerWrap = 92, kNpcWrap = 110, kPetWrap = 92;
constexpr int kPlayerPieces = 5, kPetPieces = 15;

bool OnSpecialMap() {
    if (!g_bSpecialMap) return false;
    return (g_nTheme == 1 && g_nStage >= 91 && g_nStage <= 96) || (g_nTheme == 64 && g_nStage == 91);
}

// The balloon text of a remote player (a string) or of the local player (a fixed buffer).
const char16_t* BalloonText(const jString& text) { return text.c_str(); }
const char16_t* BalloonText(const char16_t* text) { return text; }

// The base of the text's bottom above the character's point, by the look flags.
template <typename Player>
int BalloonBase(int y, const Player& p, bool local) {
    static constexpr int kRows[5][4] = {
        {130, 148, 164, 90},   // another player
        {155, 165, 180, 100},  // the local player
        {175, 190, 200, 140},  // raised
        {160, 173, 189, 140},  // transformed
        {230, 240, 250, 190},  // transformed and raised
    };
    const int row = p.m_byTransformed ? (p.m_byRaise ? 4 : 3) : (p.m_byRaise ? 2 : (local ? 1 : 0));
    const int col = p.m_byRaiseClass <= 2 ? p.m_byRaiseClass : 3;
    return y - kRows[row][col];
}

// The ten pieces of a centred balloon (players and pets) from frame `first` on: L the text
// left, t the text bottom, W its width, h its height, x the tail's point.
void DrawCentredPieces(jSprite* s, int first, int x, int L, int t, int W, int h, int8_t dir) {
    const int top = t - h;
    const int E = static_cast<int>(1.16f * h + 10.0f);
    const float S = 1.06f * W;
    const auto w = [&](int k) { return FrameW(s, first + k); };
    const auto hh = [&](int k) { return FrameH(s, first + k); };
    constexpr uint32_t kWhite = 0xFFFFFFFF;
    s->DrawStretch(first + 3, L - 7, top + 5, w(3), E, dir, kWhite);
    s->DrawStretch(first + 4, L + 2, top + 5, static_cast<int>(S + w(4) - 2), E, dir, kWhite);
    s->DrawStretch(first + 5, L + W - 2, top + 5, w(5), E, dir, kWhite);
    s->DrawStretch(first + 1, L + 2, top - 4, static_cast<int>(S + w(1) - 2), hh(1), dir, kWhite);
    // The bottom edge is as wide as the top edge over the left edge's width.
    s->DrawStretch(first + 8, L + 2, t + 13, static_cast<int>(S + FrameW(s, 8) - 2), hh(8), dir, kWhite);
    s->DrawEx(first + 0, L - 7, top - 4, dir, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    s->DrawEx(first + 2, L + W - 2, top - 4, dir, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    s->DrawEx(first + 6, L - 7, t + 13, dir, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    s->DrawEx(first + 7, x - 5, t + 12, dir, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    s->DrawEx(first + 9, L + W - 2, t + 13, dir, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
}

// The short form of the special maps: one piece and the text in yellow, second font.
void DrawShortBalloon(jObject_Player& p, int x, int y) {
    SelectFont(kSecondFont);
    const std::u16string text = BalloonCopy(BalloonText(p.m_szBalloon));
    const int w = g_pFontManager->GetTextWidth(text.c_str());
    const int8_t dir = p.GetDirection();
    constexpr uint32_t kYellow = 0xFFFFFF00;
    if (w > 41) {
        if (w > 369) {
            if (g_pBalloonSprite) g_pBalloonSprite->DrawEx(12, x - 70, y - 200, dir, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
            g_pFontManager->DrawTextEx(x - 65, y - 190, 135.0f, 20.0f, text.c_str(), 1, 0.7f, kYellow, true, false,
                                       false);
        } else {
            if (g_pBalloonSprite) g_pBalloonSprite->DrawEx(11, x - 50, y - 143, dir, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
            g_pFontManager->DrawTextEx(x - 45, y - 140, 95.0f, 20.0f, text.c_str(), 1, 0.7f, kYellow, true, false,
                                       false);
        }
    } else {
        if (g_pBalloonSprite) g_pBalloonSprite->DrawEx(6, x - 30, y - 103, dir, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
        g_pFontManager->DrawText(x - 25, y - 100, text.c_str(), 1, 0.7f, kYellow, 255, 0xFF000000);
    }
    g_pFontManager->Flush();
    SelectFont(kNormalFont);
}

template <typename Player>
void DrawNormalBalloon(jProject& project, Player& p, bool local, uint32_t colour) {
    if (!g_pFontManager) return;
    const RECT view = ViewOf(project);
    int x, y;
    ScreenPos(p, view, x, y);
    const int t = BalloonBase(y, p, local);
    SelectFont(kNormalFont);
    const std::u16string text = BalloonCopy(BalloonText(p.m_szBalloon));
    const int W = std::min(g_pFontManager->GetTextWidth(text.c_str()), kPlayerWrap);
    const int h = BalloonTextHeight(text, kPlayerWrap);
    const int L = static_cast<int>(x - W / 2.0f);
    if (g_pBalloonSprite) DrawCentredPieces(g_pBalloonSprite, kPlayerPieces, x, L, t, W, h, 1);
    const float scale = p.m_fBalloonScale;
    g_pFontManager->DrawTextEx(L, t - h + 3, W * scale, 13.0f * scale, text.c_str(), 1, scale, colour, true, false,
                               false);
    g_pFontManager->Flush();
    SelectFont(kNormalFont);
}

}  // namespace

void jProject::DrawPlayerBalloon(jObject_Player* player, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    if (!player || !g_pFontManager) return;
    if (OnSpecialMap()) {
        int x, y;
        ScreenPos(*player, ViewOf(*this), x, y);
        DrawShortBalloon(*player, x, y);
        return;
    }
    DrawNormalBalloon(*this, *player, false, Argb(alpha, red, green, blue));
}

void jProject::DrawMyPlayerBalloon(jObject_MyPlayer* player, uint8_t alpha, uint8_t red, uint8_t green,
                                   uint8_t blue) {
    if (!player || OnSpecialMap()) return;
    DrawNormalBalloon(*this, *player, true, Argb(alpha, red, green, blue));
}

void jProject::DrawSpeechBalloon(jObject* object, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    auto* talk = dynamic_cast<NpcTalk*>(object);
    if (!talk || !g_pFontManager) return;
    SelectFont(kNameFont);
    int x, y;
    ScreenPos(*object, ViewOf(*this), x, y);
    const int t = y - FrameH(object->GetSprite(), 0) - 15;
    const std::u16string text = BalloonCopy(talk->m_szChat);
    const int W = std::min(g_pFontManager->GetTextWidth(text.c_str()), kNpcWrap);
    const int h = BalloonTextHeight(text, kNpcWrap);
    const int top = t - h;
    if (jSprite* s = g_pBalloonSprite) {
        // Sizes come from the player pieces (frames 5-14); the NPC pieces are drawn left-anchored.
        const int E = static_cast<int>(1.16f * h + 10.0f);
        const float S = 1.06f * W;
        constexpr uint32_t kWhite = 0xFFFFFFFF;
        s->DrawStretch(28, x - 14, top + 5, FrameW(s, 8), E, 1, kWhite);
        s->DrawStretch(29, x - 5, top + 5, static_cast<int>(S + FrameW(s, 9) + 4), E, 1, kWhite);
        s->DrawStretch(30, x + W - 2, top + 5, FrameW(s, 10), E, 1, kWhite);
        s->DrawStretch(26, x - 5, top - 4, static_cast<int>(S + FrameW(s, 6) + 4), FrameH(s, 6), 1, kWhite);
        s->DrawStretch(33, x + 6, t + 13, static_cast<int>(S + 1), FrameH(s, 13), 1, kWhite);
        s->DrawEx(25, x - 14, top - 4, 1, 1.0f, 0.0f, kWhite, 0, 0);
        s->DrawEx(27, x + W - 2, top - 4, 1, 1.0f, 0.0f, kWhite, 0, 0);
        s->DrawEx(31, x - 14, t + 13, 1, 1.0f, 0.0f, kWhite, 0, 0);
        s->DrawEx(32, x - 16, t + 13, 1, 1.0f, 0.0f, kWhite, 0, 0);
        s->DrawEx(34, x + W - 2, t + 13, 1, 1.0f, 0.0f, kWhite, 0, 0);
    }
    // The chat line's pop-in value is the balloon text scale. The box is as wide as the wrap
    // (W), as for the players: a box as wide as the text's height would be 0 wide for one line.
    const float scale = talk->m_fChatAlpha;
    g_pFontManager->DrawTextEx(x - 2, top + 3, scale * W, scale * 13.0f, text.c_str(), 1, scale,
                               Argb(alpha, red, green, blue), true, false, false);
    g_pFontManager->Flush();
    SelectFont(kNameFont);
}

void jProject::DrawPetBalloon(jObject_PET* pet, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    if (!pet || !g_pFontManager) return;
    if (pet->m_nSayIndex < 0 || pet->m_nSayIndex > 10) return;
    const int type = pet->m_nSayGroup.Get();
    const auto& talk = g_ItemManager.PetSay();
    if (type < 0 || type >= talk.GetCount()) return;
    const auto& lines = talk[type].lists[pet->m_nSayIndex * 2 + pet->GetSayBand()];
    if (pet->m_nSayLine < 0 || pet->m_nSayLine >= lines.GetCount()) return;
    jMotionFrame* mf = pet->GetFrameData();
    jSpriteFrame* first = mf && pet->GetSprite() ? pet->GetSprite()->GetFrame(mf->sSprite0) : nullptr;
    if (!first || !first->m_pImage) return;
    int sx, sy;
    ScreenPos(*pet, ViewOf(*this), sx, sy);
    int t = sy - (first->m_pImage->m_nHeight / 2 - mf->sY0) - 15;
    if (pet->m_cLevel.Get() > 5) t -= 17;
    const std::u16string text = BalloonCopy(lines[pet->m_nSayLine].c_str());
    if (text.empty()) return;
    SelectFont(kNormalFont);
    const int W = std::min(g_pFontManager->GetTextWidth(text.c_str()), kPetWrap);
    const int H = BalloonTextHeight(text, kPetWrap);
    const int L = sx - W / 2;
    if (g_pBalloonSprite) DrawCentredPieces(g_pBalloonSprite, kPetPieces, sx, L, t, W, H, 0);
    g_pFontManager->DrawTextEx(L, t - H + 3, static_cast<float>(W), 13.0f, text.c_str(), 1, 1.0f,
                               Argb(alpha, red, green, blue), true, false, false);
    g_pFontManager->Flush();
    SelectFont(kNormalFont);
}
