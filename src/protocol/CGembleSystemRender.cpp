// The wheel's drawing: the pieces sliding in, the ring with its highlight and the prize of the
// highlighted place, the prize shown large and the confetti.
#include "core/ScreenSize.h"
#include "gui/GuiEvents.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "protocol/CGembleSystem.h"
#include "ui/DialogBuild.h"
#include "ui/GuiEventWindows.h"

namespace {

constexpr int32_t kPlaces = 8;
// The ring's pieces at rest, from the wheel's corner.
constexpr int kPiece[kPlaces][2] = {{123, 44}, {123, 66}, {123, 121}, {124, 121},
                                    {67, 121}, {45, 122}, {45, 65},   {67, 44}};
// While they slide in: which way each moves with the two intro delays (a across, b down).
constexpr int kSlide[kPlaces][2] = {{1, -1}, {1, 0}, {1, 0}, {1, 1}, {-1, 1}, {-1, 0}, {-1, 0}, {-1, -1}};
// The prize picture of each place.
constexpr int kPrizeAt[kPlaces][2] = {{126, 53}, {88, 53},   {57, 85},   {57, 125},
                                      {88, 150}, {126, 150}, {158, 125}, {155, 85}};

uint32_t Alpha(int alpha) {
    const uint32_t a = static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    return a << 24 | 0xFFFFFF;
}

RECT Screen() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

}  // namespace

void CGembleSystem::RenderPieces(int X, int Y, int highlighted, int a, int b) {
    for (int i = 0; i < kPlaces; ++i) {
        const int x = X + kPiece[i][0] + kSlide[i][0] * a, y = Y + kPiece[i][1] + kSlide[i][1] * b;
        m_sprPieces.DrawEx(i, x, y, 1, 1.0f, 0.0f, i == highlighted ? Alpha(m_nHighlightAlpha) : 0xFFFFFFFFu, 0.0f,
                           0.0f);
    }
}

void CGembleSystem::RenderPrize() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int px = W / 2 - SpriteFrameW(&m_sprBackground) / 2 + 130;
    const int py = H / 2 - SpriteFrameH(&m_sprBackground) / 2 + 195;
    if (m_nTicketItem != kTicket296) {
        m_sprPrize.DrawCenterEx(m_nTarget, px, py, 1, 3.5f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
        return;
    }
    if (g_pD3DDevice) g_pD3DDevice->SetTextureFilter(1);
    // This ticket's prize waits 40 frames, then pulses, then fades: its own counter runs faster.
    if (m_nFrame < 40) {
        ++m_nFrame;
        return;
    }
    m_sprPrize2.DrawCenterEx(m_nTarget, px, py, 1, m_fCentreScale, 0.0f, Alpha(m_nCentreAlpha), 0.0f, 0.0f);
    if (m_fCentreScale > 2.0f)
        m_sprPrize2.DrawCenterEx(m_nTarget, px, py, 1, m_fCentreScale + 1.0f, 0.0f, 0x96FFFFFFu, 0.0f, 0.0f);
    if (!m_bPulse) {
        m_fCentreScale += 0.2f;
        if (m_fCentreScale >= 3.0f) m_bPulse = 1;
    } else if (m_fCentreScale > 2.0f) {
        m_fCentreScale -= 0.2f;
    } else {
        m_fCentreScale = 2.0f;
        if (m_nFrame < 120) ++m_nFrame;
        else m_nCentreAlpha = m_nCentreAlpha > 2 ? m_nCentreAlpha - 2 : 0;
    }
}

void CGembleSystem::Render() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (!m_bShown) {
        if (m_nState != kConfirmed) return;
        // After the confirmation the wheel closes at its next drawing.
        m_pParticles->Render(Screen(), 0, 255, 255, 255, 0, 0);
        m_nCentreAlpha = 255;
        if (g_pD3DDevice) g_pD3DDevice->SetTextureFilter(2);
        m_Dialog.SetVisible(false);
        if (CGUIDialog* second = GetGambleSecondWindow()) second->SetVisible(false);
        Reset();
        return;
    }
    if (m_nState == kConfirming) return;
    const int X = W / 2 - SpriteFrameW(&m_sprBackground) / 2 - 6;
    const int Y = H / 2 - SpriteFrameH(&m_sprBackground) / 2 + 133;
    jSprite& prizes = PrizePictures();
    if (m_nState == kIntro) {
        RenderPieces(X, Y, 0, m_anIntroDelay[0], m_anIntroDelay[1]);
        prizes.DrawCenterEx(0, X + 142, Y + 70, 1, m_fCentreScale, 0.0f, Alpha(m_nCentreAlpha), 0.0f, 0.0f);
        return;
    }
    const int p = m_nStepsLeft % kPlaces;
    if (p < 0) return;
    RenderPieces(X, Y, p, 0, 0);
    const uint32_t colour = &prizes == &m_sprPrize2 ? 0xFFFFFFFFu : Alpha(m_nCentreAlpha);
    prizes.DrawEx(p, X + kPrizeAt[p][0], Y + kPrizeAt[p][1], 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    if (m_nState == kPrize) {
        RenderPrize();
        m_pParticles->Render(Screen(), 0, 255, 255, 255, 0, 0);
    }
}
