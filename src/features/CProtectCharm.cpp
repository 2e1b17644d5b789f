/*
 * Loads and frees the charm's two sprites and plays the main one as a counted animation. Animate
 * draws the current tick through DrawMain and then advances it, so the speed follows the number of
 * calls, not a clock.
 */
#include "features/CProtectCharm.h"

#include "gui/UILoaders.h"
#include "media/device/jSprite.h"

CProtectCharm g_ProtectCharm;

CProtectCharm::~CProtectCharm() { ReleaseSprites(); }

void CProtectCharm::LoadResources() {
    LoadSpriteByName(m_pFirstImg, u"ProtectCharm_1stImg.spr");
    LoadSpriteByName(m_pMainImg, u"ProtectCharm_MainImg.spr");
}

void CProtectCharm::DrawMain(int x, int y) {
    if (!m_pMainImg) return;
    m_pMainImg->DrawCenterEx(m_nFrameTick / kTicksPerFrame, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void CProtectCharm::Animate(int windowX, int windowY) {
    if (m_nAnimating != 1) return;
    // Ticks 0 to 279 give frames 0 to 6 (279 / 40 = 6); the call that finds 280 draws nothing and
    // rewinds.
    if (m_nFrameTick < kTicks) {
        DrawMain(windowX + 126, windowY + 200);
        ++m_nFrameTick;
        return;
    }
    m_nAnimating = 0;
    m_nFrameTick = 0;
}

void CProtectCharm::Release() {
    m_nActive = m_nPulseDirection = m_nPulseAlpha = m_nAnimating = m_nFrameTick = 0;
    ReleaseSprites();
}

void CProtectCharm::ReleaseSprites() {
    delete m_pFirstImg;
    m_pFirstImg = nullptr;
    delete m_pMainImg;
    m_pMainImg = nullptr;
}
