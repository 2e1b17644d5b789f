#pragma once
// The layered HP bar over a boss fight: the boss's HP split into layers of one size, each in
// its own colour frame, the part lost to the last hit draining away in grey.
#include <cstdint>

class jSprite;

class CBossHpBar {
public:
    CBossHpBar() = default;
    ~CBossHpBar();
    CBossHpBar(const CBossHpBar&) = delete;
    CBossHpBar& operator=(const CBossHpBar&) = delete;

    // One hit: the bar of maximum HP falls from hp + damage to hp (never below 0), in level / 50
    // + 1 layers (twice as many when doubled, 8 with eightBars), shown for showTime steps.
    void Show(float maxHp, float hp, float damage, int level, bool doubled, int showTime, bool eightBars);
    // One step of the grey drain: (level / 50 + 1) x 150 HP, never below the HP.
    void Update();
    // The background at (x, y), the layers inside it from (x + 10, y + 8).
    void Draw(int x, int y);
    // The sprite freed; the values stay.
    void Release();
    // The last frame of the sprite that holds a layer colour.
    static constexpr int kLayerFrames = 8;

    int16_t m_nShowTime = 0;
    jSprite* m_pSprite = nullptr;
    float m_fShownHp = 0.0f;
    float m_fHp = 0.0f;
    float m_fMaxHp = 0.0f;
    int32_t m_nFrameWidth = 0, m_nFrameHeight = 0;
    int32_t m_nBars = 1;
    uint8_t m_nLevel = 0;

private:
    void DrawLayerPart(int frame, int x, int y, int width, uint32_t colour);
};
extern CBossHpBar g_BossHpBar;
