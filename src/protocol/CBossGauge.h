#pragma once
// A boss's hit points as a layered gauge: up to eight stacked bars of one sprite, a solid bar
// that moves to its target a pixel's worth (or a 40th of a large heal) per frame, and a trail
// behind it. Six of them run: the stage's boss gauge, the first raid map's gauge and the four
// of the second raid display.
#include <cstdint>

class jSprite;

class CBossGauge {
public:
    CBossGauge() { Reset(); }
    ~CBossGauge();
    CBossGauge(const CBossGauge&) = delete;
    CBossGauge& operator=(const CBossGauge&) = delete;

    // Every value back to its default; the sprite stays loaded.
    void Reset();
    void Free();
    // Frame 1's image gives the bar's size; false (no sprite) when the file does not load.
    bool Load(const char16_t* fileName);
    void SetMax(int maxValue, int barCount);
    // true: fades in and fills from empty; false: full at once.
    void StartFill(bool fill);
    // Moves the target by delta (negative for damage), kept within 0..max.
    void AddValue(int delta);
    void Update();
    void Render(int x, int y);

    float GetTarget() const { return m_fTarget; }
    float GetShown() const { return m_fShown; }
    float GetTrail() const { return m_fTrail; }
    float GetMax() const { return m_fMax; }
    int GetBarCount() const { return m_nBarCount; }
    bool IsFilling() const { return m_byFillMode != 0; }
    int GetFillAlpha() const { return m_nFillAlpha; }
    int GetShake() const { return m_nShake; }
    int GetBarWidth() const { return m_nBarWidth; }
    bool HasSprite() const { return m_pSprite != nullptr; }

private:
    // The value of one whole bar; 0 when the gauge has no maximum or no bars.
    float BarValue() const;

    float m_fMax = 0.0f, m_fShown = 0.0f, m_fTrail = 0.0f, m_fTarget = 0.0f;
    float m_fStep = 0.0f, m_fTrailStep = 0.0f;
    int m_nBarCount = 1;
    int m_nFillAlpha = 0;
    int m_nShake = 0;
    int m_nBarWidth = 1, m_nBarHeight = 1;
    float m_fScale = 1.0f;
    uint8_t m_byFillMode = 0;
    jSprite* m_pSprite = nullptr;
};

// What the monster results do with a boss's reported hit points: the gauge's target becomes
// them (AddValue with the hit points less the target, rounded).
void FeedBossGauge(CBossGauge& gauge, int32_t hitPoints);

extern CBossGauge g_BossGauge;
extern CBossGauge g_RaidGauge;
