// The duel display: the count-in with its banner and numbers, the fight clock, the result
// banner and the winner's falling particles.
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/Pvp.h"
#include "stage/WorldDrawState.h"

namespace {
constexpr int kStepsPerSecond = 40;

// Only the low eight bits of alpha survive, so 256 would turn fully transparent; callers keep it
// within 0 to 255.
uint32_t Black(int alpha) { return static_cast<uint32_t>(alpha & 0xFF) << 24; }
uint32_t White(int alpha) { return static_cast<uint32_t>(alpha & 0xFF) << 24 | 0xFFFFFF; }
}  // namespace

int PVP::MyId() const {
    // No local player can win: an id no duel state takes.
    return m_pOwner && m_pOwner->m_pMyPlayer ? m_pOwner->m_pMyPlayer->m_nServerId : -3;
}

bool PVP::IsArenaMap() const { return (g_nTheme == 10 || g_nTheme == 110) && g_nStage >= 63 && g_nStage <= 68; }

// The caller checks the particle manager. A particle starts at the top edge at a random x, with a
// between 0.6 and 1.5 in either sign and b between 1.5 and 2.4. The width test keeps the remainder
// from dividing by zero.
void PVP::AddWinnerParticle() {
    const int w = GetScreenWidth();
    const int d = 118 + plat::Rand() % 5;
    float a = static_cast<float>(plat::Rand() % 10 + 6) / 10.0f;
    if (plat::Rand() % 2 == 0) a = -a;
    const float b = static_cast<float>(plat::Rand() % 10 + 15) / 10.0f;
    const int x = w > 0 ? plat::Rand() % w : 0;
    const float c = static_cast<float>(plat::Rand() % 10 + 1) / 10.0f + 1.0f;
    const float e = static_cast<float>(plat::Rand() % 10 + 1) / 50.0f + 0.1f;
    const float g = static_cast<float>(plat::Rand() % 10 + 1) / 3.0f + 2.0f;
    m_pParticleManager->AddEffect(1003, GetEffectSprite(d), GetEffectMotion(d), 0, static_cast<float>(x), 0.0f, 1, e,
                                  0, true, 0, a, b, g, c, 1, true);
}

void PVP::Update(int left, int total) {
    TakeLoaded();
    if (!m_bLoaded) return;
    // The second s is rounded up from the steps left, and f runs down from 39 to 0 within it. With
    // total 2400, t is 60, and left 2399 gives s 60 and f 39.
    const int s = left / kStepsPerSecond + 1, t = total / kStepsPerSecond, f = left % kStepsPerSecond;
    if (m_nState == -2) {
        // True for a single step, so the sound plays once: with total 2400 it is the step where
        // left is 2159.
        if (s == t - 6 && f == 39) PlayEffectSound(461, u"sound/ETC/fightstart.wav");
        return;
    }
    if (left > 0) {
        // New particles stop for the last 200 steps, five seconds, while the update below still
        // moves those already in the air.
        if (m_nState == MyId() && left > 200) {
            if (m_pOwner) m_pOwner->m_bDuelLong = IsArenaMap() ? 1 : 0;
            if (plat::Rand() % 4 == 0 && m_pParticleManager) AddWinnerParticle();
        }
        if (m_pParticleManager) m_pParticleManager->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
        g_nDuelOpponentId = -1;
        return;
    }
    if (m_pOwner) {
        m_pOwner->m_bDuel = 0;
        m_pOwner->m_bDuelLong = 0;
        m_pOwner->m_nDuelTimeLeft = m_pOwner->m_nDuelTimeTotal = 0;
    }
    g_nDuelOpponentId = -1;
    Release();
    // Has to follow the clearing above, which sets this flag to 0 on every map; arena maps get it
    // back once the duel is over.
    if (m_pOwner && IsArenaMap()) m_pOwner->m_bDuelLong = 1;
}

// With t = 60, second 60 fades the banner in, seconds 59 to 55 count 5 to 1, second 54 shows 0
// with the start word, and from 53 down only the clock is drawn.
void PVP::DrawCountIn(int left, int total) {
    const int w = GetScreenWidth(), h = GetScreenHeight();
    const int s = left / kStepsPerSecond + 1, t = total / kStepsPerSecond, f = left % kStepsPerSecond;
    jSprite* banner = g_pTitleSprite;
    if (s >= t - 6 && s <= t && banner) {
        const int bx = w / 2, by = h / 2 - 200;
        if (s == t) {
            const int alpha = static_cast<int>(static_cast<float>(40 - f) / 40.0f * 160.0f);
            banner->DrawCenterEx(0, bx, by, 1, 1.0f, 0.0f, Black(alpha), 0, 0);
            // The picture comes down from above: at f 39 it is 19/40 of the screen height higher,
            // and at f 20 it has reached its place.
            const int raise = f >= 20 ? h * (f - 20) / 40 : 0;
            if (m_pSprState) m_pSprState->DrawCenter(0, bx, by - raise);
        } else {
            banner->DrawCenterEx(0, bx, by, 1, 1.0f, 0.0f, Black(160), 0, 0);
            if (s == t - 6) {
                if (m_pSprStart) {
                    if (f >= 20) {
                        m_pSprStart->DrawCenter(0, bx, by);
                    } else if (f >= 18) {
                        m_pSprStart->DrawCenter(1, bx, by);
                    } else if (f >= 16) {
                        // The lower bound of 2 keeps div at 1 or more. Both halves meet in the
                        // middle at f 15; on a screen 1000 wide, f 14 puts them at 429 and 571.
                        m_pSprStart->DrawCenter(2, bx, by);
                    } else if (f >= 2) {
                        // The two halves of the start word fly apart to the screen's sides.
                        const int half = w / 2, div = f / 2;
                        m_pSprStart->DrawCenter(3, half + half / div * (f - 15), h / 2 - 224);
                        m_pSprStart->DrawCenter(4, half - (f - 15) * half / div, h / 2 - 175);
                    }
                }
            } else if (m_pSprState) {
                m_pSprState->DrawCenter(0, bx, by);
            }
        }
    }
    if (s >= t - 6 && s <= t - 1) {
        const int y = h / 2 - 100 + (f >= 30 ? h * (f - 10) / 40 : 0);
        const int alpha = f >= 20 ? 255 : f * 255 / 20;
        // Only the final 0 grows, from 1.1 at f 39 to 5.0 at f 0, while its alpha falls to 0 over
        // the last 20 steps.
        const float scale = s == t - 6 ? static_cast<float>(40 - f) / 10.0f + 1.0f : 1.0f;
        DrawNumber(0, w / 2, y, s - t + 6, static_cast<uint8_t>(alpha), scale);
    }
    if (s <= t - 7) DrawNumber(1, w / 2, 25, s, 255, 1.0f);
}

// A winner sees the banner from 600 steps left down to 40, others from 200 to 0. Both fade over 40
// steps at each end, and the winner's picture also grows as it leaves, from 1.25 at 80 left to
// 11.25 at 40.
void PVP::DrawResult(int left) {
    const int w = GetScreenWidth(), h = GetScreenHeight();
    const bool win = m_nState == MyId();
    float shade = 0.0f, scale = 1.0f;  // shade: the banner's share of its full alpha
    if (win) {
        if (left >= 601 || left < 40) return;
        if (left >= 561)
            shade = static_cast<float>(600 - left) / 40.0f;
        else if (left >= 81)
            shade = 1.0f;
        else {
            shade = static_cast<float>(left - 40) / 40.0f;
            scale = static_cast<float>(81 - left) * 0.25f + 1.0f;
        }
    } else {
        if (left >= 201) return;
        if (left >= 161)
            shade = static_cast<float>(200 - left) / 40.0f;
        else if (left >= 41)
            shade = 1.0f;
        else
            shade = static_cast<float>(left) / 40.0f;
    }
    const int x = w / 2, y = h / 2 - 150;
    if (g_pTitleSprite) g_pTitleSprite->DrawCenterEx(0, x, y, 1, 1.0f, 0.0f, Black(static_cast<int>(shade * 160.0f)), 0, 0);
    const int frame = win ? 1 : m_nState == -1 ? 2 : 3;
    if (m_pSprState)
        m_pSprState->DrawCenterEx(frame, x, y, 1, scale, 0.0f, White(static_cast<int>(shade * 255.0f)), 0, 0);
}

void PVP::Render(int left, int total) {
    // Taken here as well as in Update, so a frame drawn between two steps can already use a
    // finished build.
    TakeLoaded();
    if (!m_bLoaded) return;
    if (m_nState == -2)
        DrawCountIn(left, total);
    else
        DrawResult(left);
    if (m_pParticleManager) {
        const RECT screen{0, 0, GetScreenWidth(), GetScreenHeight()};
        m_pParticleManager->Render(screen, 0, 255, 255, 255, 0, 0);
    }
}

void PVP::DrawNumber(int kind, int x, int y, int value, uint8_t alpha, float scale) {
    const int h = value / 100, t = value % 100 / 10, u = value % 10;
    auto digit = [](int d) { return d < 0 ? 0 : d; };
    if (kind == 0) {
        if (!m_pSprNumber1) return;
        const uint32_t colour = White(alpha);
        auto draw = [&](int d, int at) { m_pSprNumber1->DrawCenterEx(digit(d), at, y, 1, scale, 0.0f, colour, 0, 0); };
        if (h > 0) {
            draw(h, x - 40), draw(t, x), draw(u, x + 40);
        } else if (t > 0) {
            // Two digits sit half a pitch either side of x, so 42 stays centred. A zero in the
            // middle of three digits is still drawn, as in 305.
            draw(t, x - 20), draw(u, x + 20);
        } else {
            draw(value > 0 ? u : 0, x);
        }
    } else if (kind == 1) {
        if (!m_pSprNumber2) return;
        auto draw = [&](int d, int at) { m_pSprNumber2->DrawCenter(digit(d), at, y); };
        if (h > 0) {
            draw(h, x - 30), draw(t, x), draw(u, x + 30);
        } else if (t > 0) {
            draw(t, x - 15), draw(u, x + 15);
        } else {
            draw(value > 0 ? u : 0, x);
        }
    }
}
