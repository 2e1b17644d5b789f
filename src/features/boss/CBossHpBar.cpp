#include "features/boss/CBossHpBar.h"

#include <climits>

#include "gui/UILoaders.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"

CBossHpBar g_BossHpBar;

namespace {
constexpr uint32_t kBossBarWhite = 0xFFFFFFFFu;
constexpr uint32_t kBossBarGrey = 0xFF808080u;
constexpr float kBossBarDrainPer50Levels = 150.0f;

// A value of the bar as a whole number; one past what an int holds (a sum of two large HP
// values, say) is held at the limit rather than left undefined.
int BossBarInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

CBossHpBar::~CBossHpBar() { Release(); }

void CBossHpBar::Release() {
    delete m_pSprite;
    m_pSprite = nullptr;
}

void CBossHpBar::Show(float maxHp, float hp, float damage, int level, bool doubled, int showTime, bool eightBars) {
    if (!m_pSprite) LoadSpriteByName(m_pSprite, u"bossgauge.spr");
    m_fShownHp = hp + damage;
    m_fMaxHp = maxHp;
    m_fHp = hp < 0.0f ? 0.0f : hp;
    m_nBars = level / 50 + 1;
    if (doubled) m_nBars *= 2;
    // A sprite without a first layer frame gives no layer size: nothing of the layers draws.
    m_nFrameWidth = m_nFrameHeight = 0;
    if (m_pSprite && m_pSprite->GetFrameCount() > 1)
        if (jSpriteFrame* f = m_pSprite->GetFrame(1); f && f->m_pImage)
            m_nFrameWidth = f->m_pImage->m_nWidth, m_nFrameHeight = f->m_pImage->m_nHeight;
    m_nLevel = static_cast<uint8_t>(level);
    m_nShowTime = static_cast<int16_t>(showTime);
    if (eightBars) m_nBars = 8;
}

void CBossHpBar::Update() {
    if (m_fHp >= m_fShownHp) return;
    m_fShownHp -= static_cast<float>(m_nLevel / 50 + 1) * kBossBarDrainPer50Levels;
    if (m_fShownHp < m_fHp) m_fShownHp = m_fHp;
}

void CBossHpBar::DrawLayerPart(int frame, int x, int y, int width, uint32_t colour) {
    if (frame < 1 || frame >= m_pSprite->GetFrameCount()) return;
    m_pSprite->DrawStretch(frame, x, y, width, m_nFrameHeight, 1, colour);
}

void CBossHpBar::Draw(int x, int y) {
    if (!m_pSprite) return;
    m_pSprite->DrawEx(0, x, y, 1, 1.0f, 0.0f, kBossBarWhite, 0.0f, 0.0f);
    const int bars = m_nBars > 0 ? m_nBars : 1;
    float perLayer = m_fMaxHp / static_cast<float>(bars);
    if (!(perLayer >= 1.0f)) perLayer = 1.0f;  // a NaN maximum too
    const float pixelsPerHp = static_cast<float>(m_nFrameWidth) / perLayer;
    const int hpLayer = BossBarInt(m_fHp / perLayer);
    const int shownLayer = BossBarInt(m_fShownHp / perLayer);
    const int whole = BossBarInt(perLayer);
    const float hpRest = static_cast<float>(BossBarInt(m_fHp) % whole) * pixelsPerHp;
    const float shownRest = static_cast<float>(BossBarInt(m_fShownHp) % whole) * pixelsPerHp;
    const bool draining = shownLayer > hpLayer;
    const int lx = x + 10, ly = y + 8;
    int b = hpLayer > kLayerFrames ? hpLayer - kLayerFrames : hpLayer;
    if (b >= 1) {
        if (b < m_pSprite->GetFrameCount()) m_pSprite->DrawEx(b, lx, ly, 1, 1.0f, 0.0f, kBossBarWhite, 0.0f, 0.0f);
        if (b >= kLayerFrames) b -= kLayerFrames;
    }
    if (b < 1) b = 0;
    const int s = shownLayer >= kLayerFrames ? shownLayer - kLayerFrames : shownLayer;
    DrawLayerPart(s + 1, lx, ly, BossBarInt(shownRest), kBossBarGrey);
    DrawLayerPart(b + 1, lx, ly, BossBarInt(hpRest), kBossBarWhite);
    // The grey of the higher layer lies over the HP it drains toward.
    if (draining) DrawLayerPart(s + 1, lx, ly, BossBarInt(shownRest), kBossBarGrey);
}
