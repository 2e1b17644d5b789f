// The dust, snow, petals and item looks that the local player's feet raise while it runs,
// takes off for the second jump and rises fast from it.
#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/StepDust.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "protocol/FieldStates.h"
#include "world/MapWeather.h"

namespace stepdust {
namespace {

int RMyPlayerDust() { return plat::Rand(); }

}  // namespace

// The same for the run and the take-off.
int KindEffect(int dust) {
    // Entry 0 is a filler so that kinds 1 to 7 can index the table directly. Kinds 8 to 15 are
    // computed instead, 8 giving 2259 and 15 giving 2266.
    static constexpr int kIds[8] = {0, 2234, 2235, 2236, 2237, 2243, 2248, 2249};
    if (dust >= 1 && dust <= 7) return kIds[dust];
    if (dust >= 8 && dust <= 15) return 2259 + dust - 8;
    return 0;
}

// The weather decides first, and the theme matters only for weather 0, 7 and 8. A result of 0
// means no dust, since Run has no branch for it.
int GroundEffect() {
    const int w = g_nWeather, t = g_nTheme;
    if (w == 0) {
        if (t == 9) return 2230;
        if (t == 8) return 2222;
        if (t == 2 || t == 4 || t == 44 || t == 45) return 2220;
        if (t == 5) return 2221;
        return 2201;
    }
    if (w == 1 || w == 2) return 2223;
    if (w >= 3 && w <= 6) return 2233;
    if (w == 7 || w == 8) return t == 42 || t == 43 ? 2201 : 0;
    return 0;
}

namespace {

// The first rows the run and the take-off share; plain is what kind 0 gives without events.
int Common(int dust, int plain) {
    // The order matters: event B wins over event A, and both touch only kind 0. With B at 0 and A
    // at 2, the first three tests fail and the fourth returns 2235.
    if (dust == 0 && g_cDustEventB == 1) return 2243;
    if (dust == 0 && g_cDustEventA != 2) return plain;
    if (dust >= 1 && dust <= 15) return KindEffect(dust);
    if (dust == 0) return 2235;
    return 0;
}

// Fills the next block with flag off and extra at 0, and returns it so that the caller can change
// those two in the same statement.
Block& Put(Blocks& out, int kind, int effect, int action, float x, float y, float value, float vx, float vy,
           float factor, int direction) {
    Block& b = out.Add();
    b = Block{kind, effect, action, x, y, value, false, vx, vy, 0.0f, factor, static_cast<int8_t>(direction)};
    return b;
}

}  // namespace

// Kind 16 is handled before Common, which would return 0 for it.
int RunEffect(int dust) { return dust == 16 ? 2268 : Common(dust, GroundEffect()); }

// Kind 16 raises nothing on take-off, although it does on running and rising.
int TakeOffEffect(int dust) { return dust == 16 ? 0 : Common(dust, 2202); }

// Unlike the other two lookups this one has gaps: kind 3 and kinds 8 to 15 leave no trail, and
// kind 0 leaves one only during an event.
int TrailEffect(int dust) {
    switch (dust) {
        case 16: return 2268;
        case 1: return 2234;
        case 2: return 2235;
        case 4: return 2237;
        case 5: return 2243;
        case 6: return 2248;
        case 7: return 2249;
        case 0: return g_cDustEventB == 1 ? 2243 : g_cDustEventA == 2 ? 2235 : 0;
        default: return 0;
    }
}

// Written for a player facing +1; m mirrors what the facing mirrors.
void Run(int e, int d, float X, float Y, Blocks& out, bool remote) {
    // A facing of 0 counts as 1.
    const int m = d < 0 ? -1 : 1;
    if (e == 2201) {
        static constexpr float kY[3] = {5, 3, 1}, kValue[3] = {-1.0f, -1.5f, -2.0f}, kFactor[3] = {0.4f, 0.6f, 0.8f};
        // Another player's puffs are a size larger when it faces left.
        const float grow = remote && m < 0 ? 0.2f : 0.0f;
        // Three puffs, each farther back, lower and larger: the first starts 15 to 24 behind the
        // feet, the last 35 to 44, with factors rising from 0.4 to 0.8.
        for (int i = 0; i < 3; ++i) {
            const float x = X + m * static_cast<float>(-(15 + 10 * i) - RMyPlayerDust() % 10);
            const float y = Y - RMyPlayerDust() % 7 - kY[i];
            Put(out, 1008, e, i, x, y, kValue[i], 0.0f, -0.5f, kFactor[i] + grow, m);
        }
    } else if (e >= 2220 && e <= 2222) {
        static constexpr int kAction[4] = {0, 1, 2, 0};
        static constexpr float kY[4] = {1, 2, 3, 1};
        for (int i = 0; i < 4; ++i) {
            // Each random number is drawn in a statement of its own. Written as arguments of one
            // call they could be evaluated in any order, and the same random sequence could give
            // other dust.
            const float x = X + m * static_cast<float>(-15 - RMyPlayerDust() % 30);
            const float y = Y - RMyPlayerDust() % 7 - kY[i];
            const float value = static_cast<float>(RMyPlayerDust() % 3 + 4);
            // The pieces fly backward at 2 to 6 and upward at 3 to 10.
            const float vx = static_cast<float>(m * (-(RMyPlayerDust() % 5) - 2));
            const float vy = static_cast<float>(-(RMyPlayerDust() % 8) - 3);
            Put(out, 1013, e, kAction[i], x, y, value, vx, vy, 0.8f, m).extra = 90.0f;
        }
    } else if (e == 2223 || e == 2230 || e == 2233) {
        for (int i = 0; i < 3; ++i) {
            const float x = X + m * static_cast<float>(-15 - RMyPlayerDust() % 10);
            const float y = Y - RMyPlayerDust() % 7 - (i + 1);
            const float value = static_cast<float>(RMyPlayerDust() % 6 + 3);
            const float vx = static_cast<float>(m * (-(RMyPlayerDust() % 3) - 3));
            const float vy = static_cast<float>(-(RMyPlayerDust() % 5) - 5);
            Put(out, 1014, e, i, x, y, value, vx, vy, 1.0f, m);
        }
    } else if (e == 2234 || e == 2235 || e == 2243 || e == 2249 || e == 2268) {
        for (int i = 0; i < 6; ++i) {
            const int action = RMyPlayerDust() % 9;
            // The start ranges from 15 ahead of the player to 24 behind.
            const float x = X + m * static_cast<float>(15 - RMyPlayerDust() % 40);
            const float y = static_cast<float>(Y - RMyPlayerDust() % 6 - 2);
            // The speed of -3 to 2 is mirrored only for another player; the local player's pieces
            // use it as drawn, whatever the facing.
            const float vx = static_cast<float>((remote ? m : 1) * (RMyPlayerDust() % 6 - 3)), vy = static_cast<float>(-(RMyPlayerDust() % 5) - 1);
            Put(out, 1031, e, action, x, y, 0.12f, vx, vy, 0.6f, 1).flag = true;
        }
    } else if (e == 2236) {
        for (int i = 0; i < 3; ++i) {
            const int action = RMyPlayerDust() % 4;
            const float x = X + m * static_cast<float>(-(RMyPlayerDust() % 10) + 2);
            Put(out, 1036, e, action, x, Y - 2, 0.12f, 0.0f, 0.0f, 0.6f, d).flag = true;
        }
        for (int i = 0; i < 2; ++i) {
            const float x = X + m * static_cast<float>(-10 - RMyPlayerDust() % 20);
            const float y = static_cast<float>(Y - RMyPlayerDust() % 6 - 10);
            // With r6 at 2, both cases give -4 when facing right. Facing left, another player's
            // flake gets 2 and the local player's gets 4.
            const int r6 = RMyPlayerDust() % 6;
            // Another player's flakes drift right either way: r6 - 6 facing right, r6 facing left.
            const float vx = static_cast<float>(remote ? (m > 0 ? r6 - 6 : r6) : m * (r6 - 6));
            const float vy = static_cast<float>(-(RMyPlayerDust() % 5) - 1);
            Put(out, 1031, e, 4, x, y, 0.0f, vx, vy, 0.4f, 1).flag = true;
        }
    } else if (e == 2237) {
        const int action = RMyPlayerDust() % 9;
        // For the local player this starts 6 to 15 ahead of the feet, for another player 6 to 15
        // behind, and 5 higher.
        const float x = X + m * static_cast<float>(remote ? RMyPlayerDust() % 10 - 15 : 15 - RMyPlayerDust() % 10);
        const float y = static_cast<float>(Y - RMyPlayerDust() % 6 - (remote ? 10 : 5));
        Put(out, 1038, e, action, x, y, 0.12f, 0.0f, 0.0f, 0.4f, 1).flag = true;
    } else if (e == 2248) {
        for (int i = 0; i < 2; ++i) {
            const int action = RMyPlayerDust() % 3;
            const float x = static_cast<float>(X + (remote ? m : 1) * (2 - RMyPlayerDust() % 10));
            Block& b = Put(out, 1052, e, action, x, Y - 2, 0.12f, 0.0f, 0.0f, 1.0f, -m);
            b.flag = true;
            b.extra = 255.0f;
        }
        for (int i = 0; i < 8; ++i) {
            const int action = RMyPlayerDust() % 5 + 4;
            // This loop multiplies by the facing itself instead of m, so it counts on d being 1 or
            // -1: the pieces start up to 19 behind and fly backward at 10 to 14.
            const float x = X - static_cast<float>((RMyPlayerDust() % 20) * d);
            const float y = static_cast<float>(Y - RMyPlayerDust() % 6 - 10);
            const float vx = static_cast<float>(-(RMyPlayerDust() % 5 + 10) * d), vy = static_cast<float>(-(RMyPlayerDust() % 5 + 4));
            Put(out, 1053, e, action, x, y, 0.15f, vx, vy, 1.0f, d);
        }
    } else if (e >= 2259 && e <= 2266) {
        // An even number picks action 2, an odd one action 0; no other action is used here.
        const int action = RMyPlayerDust() % 2 == 0 ? 2 : 0;
        const float x = X + m * static_cast<float>(-(RMyPlayerDust() % 3 + 5));
        const float y = static_cast<float>(Y - RMyPlayerDust() % 2);
        const float vy = static_cast<float>(-(RMyPlayerDust() % 8));
        Put(out, 1063, e, action, x, y, 0.12f, m * -3.0f, vy, 0.8f, 1);
    }
}

// The dust spreads to both sides, so the facing d matters only in the branch for 2248.
void TakeOff(int e, int d, float X, float Y, Blocks& out) {
    if (e == 2202) {
        Put(out, 1009, e, 0, X, Y, 0.0f, -2.0f, 0.0f, 0.6f, 1);
        Put(out, 1009, e, 0, X, Y, 0.0f, 2.0f, 0.0f, 0.6f, -1);
    } else if (e == 2234 || e == 2235 || e == 2243 || e == 2249) {
        for (int side = -1; side <= 1; side += 2) {
            for (int round = 0; round < 6; ++round) {
                // Each round throws one near and one far piece per side: near ones start 0 to 19
                // out at speed 25 to 39, far ones 20 to 39 out at 40 to 54. Two sides, six rounds
                // and two distances make 24 blocks.
                for (int far = 0; far < 2; ++far) {
                    const int action = RMyPlayerDust() % 9;
                    const float x = X + side * static_cast<float>(RMyPlayerDust() % 20 + 20 * far);
                    const float y = static_cast<float>(Y - RMyPlayerDust() % 20);
                    const float vx = static_cast<float>(side * (RMyPlayerDust() % 15 + (far ? 40 : 25)));
                    const float vy = static_cast<float>(RMyPlayerDust() % 30);
                    Put(out, 1032, e, action, x, y, -1.0f, vx, vy, 0.8f, 1);
                }
            }
        }
    } else if (e == 2236) {
        for (int side = -1; side <= 1; side += 2) {
            for (int round = 0; round < 2; ++round) {
                for (int i = 0; i < 3; ++i) {
                    const int action = RMyPlayerDust() % 4;
                    // Each step of i starts 5 farther out and flies 10 faster, so i 2 starts 20 to
                    // 29 out at speed 50 to 59.
                    const float x = X + side * static_cast<float>(RMyPlayerDust() % 10 + 10 + 5 * i);
                    const float vx = static_cast<float>(side * (RMyPlayerDust() % 10 + 30 + 10 * i));
                    Put(out, 1037, e, action, x, Y - 2, 0.12f, vx, 0.0f, 0.8f, -side).flag = true;
                }
            }
            for (int i = 0; i < 3; ++i) {
                const float x = X + side * static_cast<float>(60 + RMyPlayerDust() % 60);
                const float y = static_cast<float>(Y - RMyPlayerDust() % 6 - 10);
                // Both sides drift outward: -6 to -1 on the left, 0 to 5 on the right.
                const float vx = static_cast<float>(side < 0 ? RMyPlayerDust() % 6 - 6 : RMyPlayerDust() % 6);
                const float vy = static_cast<float>(-(RMyPlayerDust() % 5) - 1);
                Put(out, 1031, e, 4, x, y, 0.0f, vx, vy, 0.4f, 1).flag = true;
            }
        }
    } else if (e == 2237) {
        // Four fixed blocks in mirrored pairs, 20 and 40 from the feet, without random numbers.
        Put(out, 1039, e, 0, X - 20, Y - 10, 0.0f, 0, 0, 0.5f, -1).flag = true;
        Put(out, 1039, e, 5, X - 40, Y - 15, 0.0f, 0, 0, 0.5f, -1).flag = true;
        Put(out, 1039, e, 0, X + 20, Y - 10, 0.0f, 0, 0, 0.5f, 1).flag = true;
        Put(out, 1039, e, 5, X + 40, Y - 15, 0.0f, 0, 0, 0.5f, 1).flag = true;
    } else if (e == 2248) {
        static constexpr float kExtra[4] = {245, 215, 185, 155};
        // Each side adds 4 and 16 blocks, 40 in all, the most that one effect puts into a Blocks
        // here. Raising a count means checking the room there.
        for (int side = 1; side >= -1; side -= 2) {
            // The two rows overlap: with X at 100 the right one stands at 100, 120, 140 and 160,
            // the left one at 60, 80, 100 and 120.
            const float first = side > 0 ? X : X - 40;
            for (int i = 0; i < 4; ++i) {
                Block& b = Put(out, 1052, e, RMyPlayerDust() % 3, first + 20 * i, Y, 0.0f, 0, 0, 1.0f, side);
                b.flag = true;
                b.extra = kExtra[i];
            }
            for (int i = 0; i < 16; ++i) {
                const int action = RMyPlayerDust() % 5 + 4;
                // The start depends on the facing, not on the side: from 24 behind the player to
                // 45 ahead. Only the speed and the direction tell the two sides apart.
                const float x = X - static_cast<float>((RMyPlayerDust() % 70 - 45) * d);
                const float y = static_cast<float>(Y - RMyPlayerDust() % 6 - 10);
                const float vx = static_cast<float>(-side * (RMyPlayerDust() % 5 + 10)), vy = static_cast<float>(-(RMyPlayerDust() % 5 + 4));
                Put(out, 1053, e, action, x, y, 0.15f, vx, vy, 1.0f, side);
            }
        }
    } else if (e >= 2259 && e <= 2266) {
        // An odd number picks action 1, an even one action 3, and both blocks share the pick.
        const int action = RMyPlayerDust() % 2 == 1 ? 1 : 3;
        Put(out, 1064, e, action, X - 20, Y, 0.0f, -11.0f, -3.5f, 0.8f, 1);
        Put(out, 1064, e, action, X + 20, Y, 0.0f, 11.0f, -3.5f, 0.8f, 1);
    }
}

void Trail(int dust, int e, float X, float Y, Blocks& out) {
    // Stops before any random number is drawn, so a kind without a trail does not disturb the
    // sequence.
    if (e == 0) return;
    for (int i = 0; i < 2; ++i) {
        // The dust kind is needed beside the effect because kinds 4 and 6 have their own particle
        // kind and size. Both arguments should come from the same kind, as RiseTrail passes them.
        const int kind = dust == 6 || dust == 4 ? 1032 : 1031;
        // Kind 6 uses actions 7 to 10, the others 0 to 8.
        const int action = dust == 6 ? RMyPlayerDust() % 4 + 7 : RMyPlayerDust() % 9;
        const float factor = dust == 6 ? 1.0f : dust == 4 ? 0.5f : 0.8f;
        const float x = static_cast<float>(X - 10 + RMyPlayerDust() % 20), y = static_cast<float>(Y - 10 + RMyPlayerDust() % 20);
        const float vx = static_cast<float>(RMyPlayerDust() % 4 - 2), vy = static_cast<float>(RMyPlayerDust() % 4 - 2);
        Put(out, kind, e, action, x, y, 0.0f, vx, vy, factor, 1);
    }
}

}  // namespace stepdust

namespace {

void Emit(const stepdust::Blocks& blocks, int layer) {
    // Without a particle manager the blocks are simply dropped. Only the first n entries have been
    // filled, so the loop stops there.
    if (!g_pParticleManager) return;
    for (int i = 0; i < blocks.n; ++i) {
        const stepdust::Block& b = blocks.b[i];
        g_pParticleManager->AddEffect(b.kind, GetEffectSprite(b.effect), GetEffectMotion(b.effect), b.action, b.x, b.y,
                                      1, b.value, static_cast<uint32_t>(layer), b.flag, 0, b.vx, b.vy, b.extra,
                                      b.factor, b.direction, false);
    }
}

}  // namespace

void jObject_MyPlayer::RunDust() {
    // The list lives for this call only: the dust kind picks the effect, Run fills the blocks and
    // Emit hands them on. An effect of 0 leaves the list empty, so nothing is emitted.
    stepdust::Blocks blocks;
    stepdust::Run(stepdust::RunEffect(m_cStepDust), GetDirection(), static_cast<float>(GetX()),
                  static_cast<float>(GetY()), blocks);
    Emit(blocks, m_byLayer);
}

void jObject_MyPlayer::TakeOffDust() {
    stepdust::Blocks blocks;
    // The step dust kind is read anew on each call, so a change of it shows from the next take-off
    // on.
    stepdust::TakeOff(stepdust::TakeOffEffect(m_cStepDust), GetDirection(), static_cast<float>(GetX()),
                      static_cast<float>(GetY()), blocks);
    Emit(blocks, m_byLayer);
}

void jObject_MyPlayer::RiseTrail() {
    stepdust::Blocks blocks;
    // The kind goes in twice, once to find the effect and once to shape the particles.
    stepdust::Trail(m_cStepDust, stepdust::TrailEffect(m_cStepDust), static_cast<float>(GetX()),
                    static_cast<float>(GetY()), blocks);
    Emit(blocks, m_byLayer);
}
