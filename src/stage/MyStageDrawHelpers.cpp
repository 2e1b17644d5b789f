// The stage's small drawing helpers that the frame drawing calls at fixed points: the waiting
// text, the centre message, the big digits, the guide arrows, the fading panel and the screen
// picture. Each draws nothing while its picture or the font manager is missing.
#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

constexpr uint32_t kBlack = 0xFF000000;

}  // namespace

void MyStage::DrawWaitingText() {
    if (!g_pFontManager) return;
    SelectFontSlot(2);
    const char16_t* text = GetStringText(1150082);
    g_pFontManager->DrawText(440, 720, text, 1, 1.0f, 0xFFFF0000, 255, kBlack);
    // The dots grow for 30 frames of each 40-frame second and are gone for the last 10.
    static const char16_t* const kDots[4] = {u".", u"..", u"...", u""};
    const char16_t* dots = kDots[(g_nFrameCount % 40) / 10];
    if (*dots) g_pFontManager->DrawText(440 + g_pFontManager->GetTextWidth(text), 720, dots, 1, 1.0f, 0xFFFF0000, 255,
                                        kBlack);
    SelectFontSlot(0);
}

void MyStage::DrawCenterMessage() {
    const int w = GetScreenWidth(), h = GetScreenHeight();
    g_sprFill.DrawStretchCenter(0, w / 2, h / 2, w, 60, 1, 0xA0000000);
    if (!g_pFontManager) return;
    SelectFontSlot(1);
    g_pFontManager->DrawText(w / 2, h / 2 - 10, m_szCenterMessage.c_str(), 0x11001, 1.0f, 0xFF64FF64, 255, kBlack);
}

void MyStage::DrawBigNumber(int kind, int x, int y, int value, uint8_t alpha, float scale) {
    // Only kind 0 has a digit sheet; a value past three digits has no layout and is not drawn.
    if (kind != 0 || !m_pSprBigNumber || !m_pSprBigNumber->m_bLoaded) return;
    if (value < 0 || value > 999) return;
    const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | 0xFFFFFF;
    auto digit = [&](int d, int at) { m_pSprBigNumber->DrawCenterEx(d, at, y, 1, scale, 0.0f, colour, 0, 0); };
    if (value >= 100) {
        digit(value / 100, x - 40);
        digit(value / 10 % 10, x);
        digit(value % 10, x + 40);
    } else if (value >= 10) {
        digit(value / 10, x - 20);
        digit(value % 10, x + 20);
    } else {
        digit(value, x);
    }
}

void MyStage::DrawGuideArrow(int kind, int x, int y) {
    if (!m_pSprGuideArrow) return;
    // Five frames of each kind, one step every 8 frames of the 40-frame second.
    const int base = (kind >= 0 && kind <= 7) ? 5 * kind : 0;
    const int step = (g_nFrameCount % 40) / 8;
    m_pSprGuideArrow->DrawCenterEx(base + step, x, y, 1, 1.0f, 0.0f, kWhite, 0, 0);
}

void MyStage::DrawFadingPanel() {
    if (!m_pSprFadePanel) return;
    jSpriteFrame* f = m_pSprFadePanel->GetFrame(0);
    RECT rc{};
    if (!f || !f->GetSizeRect(&rc)) return;
    const int w = rc.right - rc.left;
    m_pSprFadePanel->DrawEx(0, GetScreenWidth() / 2 - w / 2, 200, 1, 1.0f, 0.0f,
                            static_cast<uint32_t>(m_nFadePanelAlpha) << 24 | 0xFFFFFF, 0, 0);
}

void MyStage::DrawScreenPicture() {
    if (m_chScreenMode < 0 || !m_pSprScreenPicture) return;
    m_pSprScreenPicture->DrawStretch(m_chScreenMode + 1, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, kWhite);
}

int MyStage::CountIconSlots(int a1, int, int, int a4, int, int a6, int, int a8, int a9, int, int a11, int a12, int,
                            int a14) {
    // Each argument names one icon of the row; an icon that is shown counts when the caller
    // lists it. The first icon itself takes no room, so a caller without it starts at -1.
    int n = a1 == 1 ? 0 : -1;
    if (a4 == 4 && m_nCastleWarState >= 1 && m_nCastleWarState <= 4) ++n;
    if (a6 == 6 && g_MyCharSelect.GetChannelIndex() + 1 != 6) ++n;
    if (a8 == 8 && (m_abyEventIconBytes[0] || m_abyEventIconBytes[1] || m_abyEventIconBytes[2])) ++n;
    if (a9 == 9 && m_abyEventFlags[9] == 1) ++n;
    if (a11 == 11 && m_byIconFlag == 1) ++n;
    if (a12 == 12 && m_abyEventFlags[12] == 1) ++n;
    if (a14 == 14) ++n;
    return n < 0 ? 0 : n;
}
