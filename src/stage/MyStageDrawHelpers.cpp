// The stage's small drawing helpers that the frame drawing calls at fixed points: the big
// digits, the guide arrows, the fading panel and the screen picture. Each draws nothing while
// its picture is missing.
#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

}  // namespace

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
