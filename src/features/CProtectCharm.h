#pragma once
// The protect charm's short animation over the item-processing window (dialog 800000): started
// when the charm is used there, drawn a frame per 40 draws of the window's character preview.
#include <cstdint>

class jSprite;

class CProtectCharm {
public:
    static constexpr int kCharmItem = 8844103, kWindow = 800000;
    static constexpr int kTicksPerFrame = 40, kTicks = 280;

    CProtectCharm() = default;
    ~CProtectCharm();
    CProtectCharm(const CProtectCharm&) = delete;
    CProtectCharm& operator=(const CProtectCharm&) = delete;

    // Both sprite sets, when the window opens.
    void LoadResources();
    void SetActive(int active) { m_nActive = active; }
    int GetActive() const { return m_nActive; }
    void SetAnimating(int animating) { m_nAnimating = animating; }
    int GetAnimating() const { return m_nAnimating; }
    void SetFrameTick(int tick) { m_nFrameTick = tick; }
    int GetFrameTick() const { return m_nFrameTick; }
    // The frame of the tick centred at (x, y); nothing without the sprite.
    void DrawMain(int x, int y);
    // One draw of the animation over the window at (windowX, windowY): a frame and a tick, or
    // its end.
    void Animate(int windowX, int windowY);
    // At exit: the flags and both sprite sets.
    void Release();
    // When the window closes: the sprite sets only.
    void ReleaseSprites();

    int32_t m_nActive = 0;
    int32_t m_nPulseDirection = 0;
    int32_t m_nPulseAlpha = 0;
    int32_t m_nAnimating = 0;
    int32_t m_nFrameTick = 0;
    jSprite* m_pFirstImg = nullptr;
    jSprite* m_pMainImg = nullptr;
};

extern CProtectCharm g_ProtectCharm;
