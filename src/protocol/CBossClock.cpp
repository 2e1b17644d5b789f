#include "protocol/CBossClock.h"

#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "platform/Clock.h"

CBossClock g_BossClock;

CBossClock::CBossClock() : m_dwStart(plat::clock::Ms()) {}

CBossClock::~CBossClock() { Free(); }

void CBossClock::Start() { m_dwStart = plat::clock::Ms(); }

int CBossClock::Duration(int64_t ms) {
    if (ms > INT32_MAX) return INT32_MAX;
    if (ms < INT32_MIN) return INT32_MIN;
    return static_cast<int>(ms);
}

int CBossClock::GetRemaining() {
    const uint32_t now = plat::clock::Ms();
    m_dwLast = now;
    // The tick wraps: the time gone is the unsigned difference.
    return Duration(static_cast<int64_t>(m_nDuration) - static_cast<int64_t>(now - m_dwStart));
}

bool CBossClock::Load() {
    Free();
    return LoadSpriteByName(m_pSprite, u"BossTime.spr");
}

void CBossClock::Free() {
    delete m_pSprite;
    m_pSprite = nullptr;
}

void CBossClock::Render(int x, int y) {
    if (!m_bActive || !m_pSprite) return;
    const int d = GetRemaining();
    // A digit drawn highlighted takes the frame 10 above it; a negative digit (the time has
    // run out) stays negative and draws nothing.
    auto digit = [&](int value, bool lit, int at) {
        m_pSprite->DrawCenter(value >= 0 && lit ? value + 10 : value, at, y);
    };
    const int tenths = d % 1000 / 100;
    const int seconds = d % 10000 / 1000, tens = d % 60000 / 10000;
    const int minutes = d % 600000 / 60000, tenMinutes = d / 600000;
    // The second half of each tenth, as the time runs down.
    digit(tenths, d % 100 < 50, x + 164);
    m_pSprite->DrawCenter(20, x + 139, y);
    m_pSprite->DrawCenter(20, x + 57, y);
    // The first 100 ms of each second light the seconds and every higher digit whose lower
    // digits are all 0.
    const bool tick = d % 1000 >= 900;
    digit(seconds, tick, x + 114);
    digit(tens, tick && seconds == 0, x + 82);
    digit(minutes, tick && seconds == 0 && tens == 0, x + 32);
    digit(tenMinutes, tick && seconds == 0 && tens == 0 && minutes == 0, x);
}
