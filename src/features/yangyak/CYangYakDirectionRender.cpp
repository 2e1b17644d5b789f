// What the YangYak presentation draws each frame: the picture story's panels, lines and pages,
// the message box and the title.
#include <algorithm>

#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/OverlayDialogs.h"
#include "features/yangyak/CYangYakDirection.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"

namespace {

constexpr uint32_t kYangYakWhite = 0xFFFFFFFFu;
// The message text's font slot, and the default one selected again after it.
constexpr int kYangYakMessageFont = 2, kYangYakDefaultFont = 0;

void YangYakBand(int x, int y, int w, int h, uint32_t colour) {
    if (g_pWhiteSprite) g_pWhiteSprite->DrawStretch(0, x, y, w, h, 1, colour);
}
void YangYakAt(jSprite* s, int frame, int x, int y) {
    if (s) s->Draw(frame, x, y);
}
// The clamp matters during the fade-out, where UpdateMessage lets alpha fall below zero: -15
// shifted unclamped would give 0xF1, almost opaque.
uint32_t YangYakWhiteAlpha(int alpha) { return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | 0xFFFFFFu; }
// Remainders 0-4 and 10-14 of the step counter take the first offset, 5-9 and 15-19 the second.
bool YangYakJitterFirst() { return ((g_nFrameCount % 20) + 20) % 20 % 10 < 5; }

}  // namespace

// Later parts cover earlier ones: the message box lies over the story, and the title over both.
void CYangYakDirection::Render() {
    if (IsLeagueArenaMap2()) return;
    DrawDirection();
    DrawMessage();
    if (m_pTitle && m_pTitle->m_bActive) {
        const RECT screen{0, 0, 0, 0};
        m_pTitle->Draw(screen, kYangYakWhite);
    }
}

// Reads the state set by UpdateDirection and changes none of it. Positions come from the sizes of
// frames 1 to 3, so new artwork shifts the panels, speech and pages together.
void CYangYakDirection::DrawDirection() {
    if (!m_bDirActive || !m_pDirectionSprite || !m_pMessageSprite) return;
    jSprite* d = m_pDirectionSprite;
    const int W = GetScreenWidth();
    const int w1 = OverlayFrameWidth(d, 1), h1 = OverlayFrameHeight(d, 1);
    const int w2 = OverlayFrameWidth(d, 2), h2 = OverlayFrameHeight(d, 2);
    const int w3 = OverlayFrameWidth(d, 3), h3 = OverlayFrameHeight(d, 3);
    const uint32_t dim = 0x7F000000u;
    // Centred on the screen, so when m_nBarWidth jumps from 158 to the full width the line opens
    // to both sides.
    const auto line = [&](int y) { d->DrawStretchCenter(8, W / 2, y, m_nBarWidth, 6, 1, kYangYakWhite); };
    const auto upperSpeech = [&] {
        if (m_nDirSub == 1) d->Draw(5, w1 / 2 - 5, 190);
        else d->Draw(4, w1 / 2 + 15, 190);
    };
    const auto lowerSpeech = [&] { d->Draw(m_nDirSub == 5 ? 7 : 6, W - 140 - w3 / 2, h2 + 190); };
    const auto upperPage = [&] {
        // No page is drawn in sub-state 1, because the page turns on leaving it; lowerPage does
        // the same for sub-state 5. The two offsets make the page tremble by 2 pixels.
        if (m_nDirSub != 1) m_pMessageSprite->Draw(m_nPage, w1 / 2 + (YangYakJitterFirst() ? 16 : 14), 220);
    };
    // The distances are measured leftwards from the panel's middle. State 10 passes values 20
    // larger than state 6, so its page sits 20 pixels further left.
    const auto lowerPage = [&](int near, int far) {
        if (m_nDirSub != 5) m_pMessageSprite->Draw(m_nPage, W - w3 / 2 - (YangYakJitterFirst() ? near : far), h2 + 220);
    };
    // The upper panel (F1 on its band), the short lower strip (F2) and the tall lower panel (F3).
    const auto upperPanel = [&] {
        YangYakBand(0, 180, W, 120, dim);
        YangYakAt(d, 1, 0, 180);
    };
    const auto lowerStrip = [&](int top) {
        YangYakBand(0, top + 180, W, 60, dim);
        YangYakAt(d, 2, W - w2, top + 180);
    };
    const auto lowerPanel = [&] {
        YangYakBand(0, h2 + 180, W, 120, dim);
        YangYakAt(d, 3, W - w3, h2 + 180);
    };
    const auto upperStrip = [&] {
        YangYakBand(0, 180, W, 60, dim);
        YangYakAt(d, 0, 0, 180);
    };
    switch (m_nDirState) {
    case 1: line(230); break;
    case 2:
        YangYakBand(0, 200, W, 60, dim);
        YangYakAt(d, 0, 0, 200);
        break;
    case 3:
        upperPanel();
        upperSpeech();
        upperPage();
        // State 3 comes up twice, from step 13 and again from step 480. The test tells the passes
        // apart, so the lower strip appears only in the second.
        if (m_nDirCounter >= 255) lowerStrip(h1);
        break;
    case 4:
        upperPanel();
        d->Draw(4, w1 / 2 + 15, 190);
        line(h1 + 200);
        break;
    case 5:
        upperPanel();
        lowerStrip(h1);
        break;
    case 6:
        upperStrip();
        lowerPanel();
        lowerSpeech();
        lowerPage(439, 441);
        break;
    case 7:
        upperPanel();
        lowerStrip(h1);
        upperSpeech();
        break;
    case 8:
        upperStrip();
        lowerPanel();
        break;
    case 9:
        line(225);
        lowerPanel();
        break;
    case 10:
        lowerPanel();
        lowerSpeech();
        lowerPage(459, 461);
        break;
    case 11: lowerPanel(); break;
    case 12: lowerStrip(h3); break;
    case 13: line(h3 + 210); break;
    default: break;
    }
}

void CYangYakDirection::DrawMessage() {
    if (!m_bMsgVisible || !m_pIllustSprite || !m_pNameSprite || !m_pPlateSprite) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // Frame 0 of the illustration and of the plate fixes the vertical layout, so the box stays in
    // place whichever frames are chosen.
    const int hI0 = OverlayFrameHeight(m_pIllustSprite, 0), wI0 = OverlayFrameWidth(m_pIllustSprite, 0);
    const int hP0 = OverlayFrameHeight(m_pPlateSprite, 0);
    const int hPk = OverlayFrameHeight(m_pPlateSprite, m_nPlateFrame), wPk = OverlayFrameWidth(m_pPlateSprite, m_nPlateFrame);
    // Follows the box's fade but stops at 127, so the bands never get darker than about half.
    const uint32_t band = static_cast<uint32_t>(std::clamp(std::min(m_nMsgAlpha, 127), 0, 255)) << 24;
    const uint32_t box = YangYakWhiteAlpha(m_nMsgAlpha), text = YangYakWhiteAlpha(m_nTextAlpha);
    const bool illustrated = m_nIllustFrame != -1;
    YangYakBand(0, H - 284, W, 230, band);
    m_pPlateSprite->DrawEx(m_nPlateFrame, 1, hI0 + 176, 1, 1.0f, 0.0f, box, 0.0f, 0.0f);
    YangYakBand(0, hI0 + hP0 + 176, W, 160, band);
    if (g_pFontManager) {
        SelectFontSlot(kYangYakMessageFont);
        g_pFontManager->DrawTextEx(m_nTextX, hPk + hI0 + 192, static_cast<float>(wPk + (illustrated ? 200 : 300)), 33.0f,
                                   m_szMsg, 1, 1.2f, text, true, false, false);
        // The selected slot outlasts this call, so the default is restored for text drawn
        // afterwards.
        SelectFontSlot(kYangYakDefaultFont);
    }
    if (illustrated) {
        // Direction 255 slides in from the right edge, others from beyond the left. With a 1024
        // screen and a width of 400, x goes from 1024 to 624, or from -400 to 0.
        const int x = m_byIllustDir == 255 ? W - m_nMsgWidth : m_nMsgWidth - wI0;
        // Subtracting the frame's own height gives illustrations of different heights a common
        // bottom at hI0 + hP0 + 336, which is also where the lower band ends (176 + 160).
        const int y = hP0 - OverlayFrameHeight(m_pIllustSprite, m_nIllustFrame) + hI0 + 336;
        m_pIllustSprite->DrawEx(m_nIllustFrame, x, y, static_cast<int8_t>(m_byIllustDir), 1.0f, 0.0f, box, 0.0f, 0.0f);
    }
    // Shares its x with the message text and is drawn last, so the illustration cannot cover it.
    m_pNameSprite->DrawEx(m_nNameFrame, m_nTextX, hI0 + 181, 1, 1.0f, 1.0f, box, 0.0f, 0.0f);
}
