/*
 * Shows reported hit points as a stack of bars that moves smoothly. SetMax comes before StartFill,
 * which copies the maximum; after that FeedBossGauge and AddValue set a new target and the step
 * sizes. Update carries the solid value and the trail toward that target, one step per call, and
 * Render draws both. The two share the shake counter: Update counts it up and Render sets it back
 * after a flash, so they are meant to run in turn.
 */
#include "protocol/CBossGauge.h"

#include <cmath>

#include "gui/UILoaders.h"
#include "media/FillSprite.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"

CBossGauge g_BossGauge;
CBossGauge g_RaidGauge;

namespace {

// A drawn width from a float: nothing for a value that is not a number, never past the
// int range (a gauge whose values came from a packet may be anything).
int Pixels(float v) {
    if (!(v > 0.0f)) return 0;
    return v >= 65536.0f ? 65536 : static_cast<int>(v);
}
// A whole bar count, kept to the frames a gauge sprite can hold.
int Bars(float v) {
    if (!(v > 0.0f)) return 0;
    return v >= 64.0f ? 64 : static_cast<int>(v);
}
uint32_t AlphaColour(int alpha) {
    const uint32_t a = static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    return a << 24 | a << 16 | a << 8 | a;
}
// One move toward the target by the step's size; true on arrival (a step of 0 arrives at
// once). The direction is the target's side, whatever the step's sign, so that a heal that
// lands while the gauge still falls cannot send the bar away from its target for ever.
bool StepToward(float& value, float target, float step) {
    const float size = std::fabs(step);
    if (!(size > 0.0f) || !std::isfinite(size)) {
        value = target;
        return true;
    }
    if (target > value) {
        value += size;
        if (value < target) return false;
    } else {
        value -= size;
        if (value > target) return false;
    }
    value = target;
    return true;
}

}  // namespace

void FeedBossGauge(CBossGauge& gauge, int32_t hitPoints) {
    // The difference of two ints can leave the int range, so it is taken in 64 bits. With a target
    // of 5000, a report of 4200 passes -800 to AddValue.
    const int64_t delta = static_cast<int64_t>(hitPoints) - static_cast<int64_t>(std::lround(gauge.GetTarget()));
    gauge.AddValue(delta > INT32_MAX ? INT32_MAX : delta < INT32_MIN ? INT32_MIN : static_cast<int>(delta));
}

CBossGauge::~CBossGauge() { Free(); }

void CBossGauge::Reset() {
    m_fMax = m_fShown = m_fTrail = m_fTarget = 0.0f;
    m_fStep = m_fTrailStep = 0.0f;
    m_nBarCount = 1;
    m_nFillAlpha = 0;
    m_nShake = 0;
    m_nBarWidth = m_nBarHeight = 1;
    m_fScale = 1.0f;
    m_byFillMode = 0;
}

void CBossGauge::Free() {
    delete m_pSprite;
    m_pSprite = nullptr;
    // The size falls back to 1 and not 0, because the width is used as a divisor.
    m_nBarWidth = m_nBarHeight = 1;
}

bool CBossGauge::Load(const char16_t* fileName) {
    Free();
    if (!LoadSpriteByName(m_pSprite, fileName)) return false;
    if (m_pSprite->GetFrameCount() > 1) {
        jSpriteFrame* bar = m_pSprite->GetFrame(1);
        if (bar && bar->m_pImage) {
            m_nBarWidth = bar->m_pImage->m_nWidth > 0 ? bar->m_pImage->m_nWidth : 1;
            m_nBarHeight = bar->m_pImage->m_nHeight > 0 ? bar->m_pImage->m_nHeight : 1;
        }
    }
    return true;
}

void CBossGauge::SetMax(int maxValue, int barCount) {
    m_fMax = static_cast<float>(maxValue);
    m_nBarCount = barCount;
    m_fShown = m_fTrail = 0.0f;
}

void CBossGauge::StartFill(bool fill) {
    if (fill) {
        m_nFillAlpha = 0;
        m_byFillMode = 1;
        return;
    }
    m_nFillAlpha = 255;
    m_byFillMode = 0;
    m_fShown = m_fTrail = m_fTarget = m_fMax;
}

float CBossGauge::BarValue() const {
    if (!(m_fMax > 0.0f) || m_nBarCount <= 0) return 0.0f;
    return m_fMax / static_cast<float>(m_nBarCount);
}

void CBossGauge::AddValue(int delta) {
    // A change during the fade or fill ends it at once, so that delta counts from a full gauge.
    if (m_byFillMode) {
        m_byFillMode = 0;
        m_fShown = m_fTrail = m_fTarget = m_fMax;
    }
    m_fTarget += static_cast<float>(delta);
    // The target is the boss's hit points: never below empty nor above full.
    const float top = m_fMax > 0.0f ? m_fMax : 0.0f;
    if (!(m_fTarget > 0.0f)) m_fTarget = 0.0f;
    if (m_fTarget > top) m_fTarget = top;
    if (m_fTarget == m_fShown) return;
    m_fStep = (m_fTarget - m_fShown) / 40.0f;
    m_fTrailStep = (m_fTarget - m_fTrail) / 30.0f;
    const float bar = BarValue();
    const float pixel = bar / static_cast<float>(m_nBarWidth > 0 ? m_nBarWidth : 1);
    // A target below the shown value gives a negative step, so this test then holds and the bar
    // falls one pixel per update, however big the loss. With 8000 points in 8 bars of 200 pixels,
    // a pixel is 5 points: a loss of 1000 steps by -5, a heal of 100 is raised from 2.5 to 5, and
    // a heal of 1000 keeps its 25.
    if (pixel > m_fStep) {
        m_fStep = m_fTarget > m_fShown ? pixel : -pixel;
        m_fTrailStep = m_fStep * 0.75f;
    }
    m_nShake = 0;
}

void CBossGauge::Update() {
    if (m_byFillMode) {
        m_nFillAlpha += 7;
        // The fade comes first: the 37th call passes 255 (37 * 7 = 259). From then on each call
        // adds a twentieth of a bar, so 8 bars take about 160 calls.
        if (m_nFillAlpha < 256) return;
        m_nFillAlpha = 255;
        m_fShown += BarValue() / 20.0f;
        if (m_fShown > m_fMax || !(BarValue() > 0.0f)) {
            m_byFillMode = 0;
            m_fShown = m_fTrail = m_fTarget = m_fMax;
        }
        return;
    }
    if (m_fShown != m_fTarget) {
        if (StepToward(m_fShown, m_fTarget, m_fStep)) {
            m_fStep = 0.0f;
            // With the increment below this makes 10, so the next Render flashes a bar that is not
            // empty without waiting for the tenth count.
            m_nShake = 9;
        }
        ++m_nShake;
    }
    if (m_fTrail != m_fTarget) StepToward(m_fTrail, m_fTarget, m_fTrailStep);
}

void CBossGauge::Render(int x, int y) {
    if (!m_pSprite || m_nBarCount <= 0) return;
    const int c = m_nShake;
    const int X = c >= 2 && c <= 5 ? x - 3 : c > 8 ? x : x + 3;
    const int Y = c > 8 ? y : y - 3;
    m_pSprite->DrawEx(0, X, Y, 1, 1.0f, 0.0f, m_byFillMode ? AlphaColour(m_nFillAlpha) : 0xFFFFFFFFu, 0.0f, 0.0f);
    const float v = BarValue();
    const int bx = X + 10, by = Y + 8;
    if (v > 0.0f) {
        const float width = static_cast<float>(m_nBarWidth);
        // Frame n is drawn whole and frame n + 1 partly over it. At 2500 points, with 1000 points
        // and 200 pixels a bar, that is frame 2 in full and frame 3 at 100 pixels. The trail goes
        // between the two, so that the solid part covers it.
        const int n = Bars(m_fShown / v);
        if (n > 0) m_pSprite->Draw(n, bx, by);
        if (m_fTrail != m_fShown && m_fTrail > 0.0f) {
            const int m = Bars(m_fTrail / v);
            m_pSprite->DrawStretch(m + 1, bx, by, Pixels((m_fTrail - v * static_cast<float>(m)) / v * width),
                                   m_nBarHeight, 1, 0x7DFFFFFFu);
        }
        if (m_fShown > 0.0f) {
            const float r = m_fShown - v * static_cast<float>(n);
            m_pSprite->DrawStretch(n + 1, bx, by, Pixels(r / v * width), m_nBarHeight, 1, 0xFFFFFFFFu);
            if (m_nShake >= 10) {
                m_nShake = 0;
                const int whole = Pixels(r);
                g_sprFill.DrawStretch(0, bx, by, Pixels(static_cast<float>(whole) / (v / width)), m_nBarHeight, 1,
                                      0xAAFFFFFFu);
            }
        }
    }
    if (!(m_fShown > 0.0f)) m_pSprite->DrawEx(9, X, Y, 1, 1.0f, 0.0f, AlphaColour(m_nFillAlpha), 0.0f, 0.0f);
}
