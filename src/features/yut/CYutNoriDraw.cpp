// The yut board's frame: the backdrop, the window, the gauge, the board, the sticks and the
// result picture, then the throw button's hint and the entry window on top.
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/yut/CYutNori.h"
#include "gui/CGUIDialog.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"

namespace {
constexpr uint32_t kYutDrawWhite = 0xFFFFFFFFu;

// Skips a null sprite and a frame out of range, so callers can pass computed frames such as the
// throw result plus 4.
void YutCentred(jSprite* s, int frame, int x, int y, float scale, uint32_t colour) {
    if (s && frame >= 0 && frame < s->GetFrameCount()) s->DrawCenterEx(frame, x, y, 1, scale, 0.0f, colour, 0, 0);
}
}  // namespace

void CYutNori::Draw() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (jSprite* back = m_apSprites[Back1024]) {
        jSpriteFrame* f = back->GetFrame(0);
        const int w = f && f->m_pImage ? f->m_pImage->m_nWidth : 0, h = f && f->m_pImage ? f->m_pImage->m_nHeight : 0;
        back->DrawEx(0, W / 2 - w / 2, H / 2 - h / 2, 1, 1.0f, 0.0f, kYutDrawWhite, 0, 0);
    }
    const bool shown = g_Dialog71642.IsVisible();
    if (shown) g_Dialog71642.OnRender();
    // State 0 leaves only the backdrop and the windows. The gauge also stands still then, since
    // StepGauge runs inside this block.
    if (m_apSprites[Sticks] && m_apSprites[Horse] && m_apSprites[Items] && m_nBoardState != 0) {
        const int x = g_Dialog71642.m_x, y = g_Dialog71642.m_y;
        StepGauge();
        // The marker and the gauge share the window's x origin. The gauge's left edge, 576, must
        // match kYutGaugeX, or the picture would disagree with the hit test.
        YutCentred(m_apSprites[Pinpoint], 0, x + m_nGaugeTarget, y + 460, 1.0f, kYutDrawWhite);
        if (jSprite* g = m_apSprites[Gauge]; g && g->GetFrameCount() > 0)
            g->DrawStretch(0, x + 576, y + 449, m_nGauge, 25, 1, kYutDrawWhite);
        for (int32_t cell : m_anItemShownCell) {
            int frame = 0;
            if (const int p = CellPosition(cell, &frame))
                YutCentred(m_apSprites[Items], frame, x + m_aPositions[p].x, y + m_aPositions[p].y, 1.0f, kYutDrawWhite);
        }
        // Position 0 is off the board and 20 is the finish, so the horse is hidden at both.
        if (m_nPieceShownCell >= 1 && m_nPieceShownCell <= 19) {
            const Place& p = m_aPositions[m_nPieceShownCell];
            YutCentred(m_apSprites[Horse], 0, x + p.x, y + p.y, 1.0f, kYutDrawWhite);
        }
        for (int i = 0; i < kSticks; ++i) {
            const CYutStick& s = m_aSticks[i];
            // Result 6 marks the first stick with its own frame; otherwise the face value is the
            // frame number.
            const int frame = i == 0 && m_nThrowResult == 6 ? 2 : s.byFace;
            YutCentred(m_apSprites[Sticks], frame, s.nX, s.nY, 1.0f, kYutDrawWhite);
        }
        // The alpha goes into the top byte over white: 128 gives 0x80FFFFFF. Both result pictures
        // fade together, but only frame 11 grows with m_fResultScale.
        const uint32_t tint = static_cast<uint32_t>(m_nResultAlpha & 0xFF) << 24 | 0x00FFFFFFu;
        YutCentred(m_apSprites[ResultImage], 11, W / 2 - 110, H / 2, m_fResultScale, tint);
        YutCentred(m_apSprites[ResultImage], m_nThrowResult + 4, W / 2 - 110, H / 2, 1.0f, tint);
    }
    if (shown && MyStage::ControlUnderMouse(71642, 71645))
        MyStage::DrawHintBox(g_nMouseX, g_nMouseY, nullptr, 0, 1.0f, GetStringText(1030092), kYutDrawWhite);
    // Drawn last so that this window lies over the board and the hint.
    if (g_Dialog71652.IsVisible()) g_Dialog71652.OnRender();
}
