// Skill projectiles without a target: the head, the free flight and the end kinds, run in the
// real pool through the stage's pass.
#include "EffectStageFixture.h"

using efffix::EffectStage;
using efffix::kMe;

namespace {
class Projectiles : public EffectStage {
protected:
    // For a flying kind the timer is the distance left, not a count of updates: each step takes
    // the speed off it. Standing kinds count the same field down by 3.
    jObject_Effect* Fly(int kind, double x, double y, int timer, float speed = 32.0f) {
        jObject_Effect* e = Spawn(kind, x, y);
        e->Timer() = timer;
        e->m_fSpeed = speed;
        return e;
    }
};
}  // namespace

TEST_F(Projectiles, AFlightWithTenLeftEndsInTheStepThatOvershoots) {
    jObject_Effect* e = Fly(1101, 500, 500, 10);
    // With 10 left and a speed of 32 the timer stops at 0 and does not go to -22, yet the whole
    // step is moved: 500 + 32 = 532.
    Step(e);
    EXPECT_EQ(e->Timer(), 0);
    EXPECT_FALSE(e->m_bActive);  // vanished in the same update
    EXPECT_DOUBLE_EQ(e->GetX(), 532.0);
}

TEST_F(Projectiles, ATimerOfZeroEndsOnTheFirstUpdateWithoutMoving) {
    jObject_Effect* e = Fly(1101, 500, 500, 0);
    // The timer is tested before the move, so a projectile that starts with nothing left ends
    // where it was spawned.
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 500.0);
}

TEST_F(Projectiles, FlightSpendsTheDistanceMovedAndLoops) {
    jObject_Effect* e = Fly(1101, 500, 500, 100, 20.0f);
    e->SetDirection(-1);
    // Direction -1 turns only the movement around: x goes from 500 to 480, while the timer still
    // falls by 20, from 100 to 80.
    Step(e);
    EXPECT_TRUE(e->IsLoop());
    EXPECT_EQ(e->Timer(), 80);
    EXPECT_DOUBLE_EQ(e->GetX(), 480.0);
    EXPECT_DOUBLE_EQ(e->GetY(), 500.0);
}

TEST_F(Projectiles, StandingKindsEndAfterCeilOfATThird) {
    for (int kind : {1428, 1454, 1822}) {
        // The three timers surround a multiple of 3: 9 takes 3 updates, 10 and 11 take 4, which is
        // what (timer + 2) / 3 gives in whole numbers.
        for (int timer : {9, 10, 11}) {
            jObject_Effect* e = Fly(kind, 500, 500, timer);
            int updates = 0;
            // Leaving action 0 marks the end of the standing phase. The limit of 20 makes a
            // projectile that never ends fail the count and not hang the test.
            while (e->GetAction() == 0 && updates < 20) {
                Step(e);
                ++updates;
            }
            EXPECT_EQ(updates, (timer + 2) / 3) << kind << "/" << timer;
            EXPECT_EQ(e->GetX(), 500.0);
            // The loop stops before the effect has gone from the pool, so it is released by hand
            // before the next one is spawned.
            e->m_bActive = false;
        }
    }
}

TEST_F(Projectiles, BurstPlaysTheSecondActionAndIsFreedAtItsLastFrame) {
    jObject_Effect* e = Fly(1338, 500, 500, 0);
    // This one update finds the timer at 0 and starts the burst: second action, speed 0 and scale
    // 1.5.
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->m_fSpeed, 0.0f);
    EXPECT_EQ(e->GetScale(), 1.5f);
    // Action 1: four frames of three updates; freed when the last frame's delay is 1 or less.
    int updates = 0;
    while (e->m_bActive && updates < 40) {
        Step(e);
        ++updates;
    }
    EXPECT_FALSE(e->m_bActive);
    // Four frames of three updates would make 12, but the effect is freed with 1 still left on the
    // last frame, hence 11.
    EXPECT_EQ(updates, 11);

    // These two kinds also shift down as they end, 1828 by 20 and 1845 by 25.
    jObject_Effect* f = Fly(1828, 500, 500, 0);
    Step(f);
    EXPECT_EQ(f->GetY(), 520.0);
    jObject_Effect* g = Fly(1845, 500, 500, 0);
    Step(g);
    EXPECT_EQ(g->GetY(), 525.0);
}

TEST_F(Projectiles, Kind1725LingersOnTheSharedCounter) {
    // Each update takes 10 off the counter, so 59 updates bring 600 down to 10 with the alpha
    // still full.
    g_nLingerCount1 = 600;
    jObject_Effect* e = Fly(1725, 500, 500, 0);
    for (int u = 1; u <= 59; ++u) {
        Step(e);
        ASSERT_EQ(e->m_fAlpha, 255.0f) << u;
    }
    EXPECT_EQ(g_nLingerCount1, 10);
    // The counter reaches 0 and the first fade step of 10 follows in the same update, so the alpha
    // is already 245.
    Step(e);  // update 60
    EXPECT_EQ(g_nLingerCount1, 0);
    EXPECT_EQ(e->m_fAlpha, 245.0f);
    for (int u = 61; u <= 80; ++u) Step(e);
    EXPECT_TRUE(e->m_bActive);
    // This is the 22nd fade step: 255 - 220 = 35. At 45, one update earlier, the effect was still
    // active. Freeing it puts the shared counter back to 600 for the next one.
    Step(e);  // update 81
    EXPECT_EQ(e->m_fAlpha, 35.0f);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(g_nLingerCount1, 600);
}

TEST_F(Projectiles, Kind1470LandsItsVariantBelowItself) {
    jObject_Effect* e = Fly(1470, 300, 200, 0);
    // Variant 3 of kind 1470 lands as kind 2552, at the same x and 40 lower. Its server id of -1
    // is checked as well.
    e->m_byVariant = 3;
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    jObject_Effect* l = FirstOfKind(2552);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetX(), 300.0);
    EXPECT_EQ(l->GetY(), 240.0);
    EXPECT_EQ(l->m_nServerId, -1);
    // Outside 0-5: nothing lands.
    jObject_Effect* f = Fly(1471, 300, 200, 0);
    f->m_byVariant = 6;
    Step(f);
    EXPECT_FALSE(f->m_bActive);
    EXPECT_EQ(LiveOfKind(2550) + LiveOfKind(2559) + LiveOfKind(2553) + LiveOfKind(2554), 0);
}

TEST_F(Projectiles, Kind1283WaitsInActionZero) {
    jObject_Effect* e = Fly(1283, 500, 500, 100);
    // The loop is switched on by hand to show that this kind turns it off. Despite a timer of 100
    // and a speed of 32 it must not move either.
    e->SetLoop(true);
    for (int u = 0; u < 11; ++u) Step(e);
    EXPECT_FALSE(e->IsLoop());
    EXPECT_EQ(e->GetAction(), 0);
    EXPECT_EQ(e->GetX(), 500.0);
    Step(e);  // the last frame's delay ran out
    EXPECT_EQ(e->GetAction(), 1);
}

TEST_F(Projectiles, Kind1112TurnsAndDropsBelow280) {
    // The distance is compared with 280 before a step is spent. The first two steps start at 300
    // and 285 and fly straight; the third starts at 270 and turns by 6.
    jObject_Effect* e = Fly(1112, 500, 500, 300, 15.0f);
    Step(e);
    EXPECT_EQ(e->Timer(), 285);
    EXPECT_EQ(e->GetAngle(), 0.0f);
    Step(e);  // 270 left after it: the turn starts on the next step
    EXPECT_EQ(e->Timer(), 270);
    Step(e);
    EXPECT_EQ(e->GetAngle(), 6.0f);
    EXPECT_GT(e->GetY(), 500.0);
}

TEST_F(Projectiles, FadeAwayAndSecondAction) {
    jObject_Effect* e = Fly(1500, 500, 500, 0);
    Step(e);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -50.0f);
    jObject_Effect* f = Fly(1601, 500, 500, 0);
    Step(f);
    EXPECT_EQ(f->GetAction(), 1);
    EXPECT_TRUE(f->m_bActive);
    jObject_Effect* g = Fly(1606, 500, 500, 50);
    // The life is a delay in updates: two steps only count it down to 0, and the third makes the
    // first move, 500 to 532.
    g->m_nLife = 2;
    Step(g);
    Step(g);
    EXPECT_EQ(g->GetX(), 500.0);
    EXPECT_EQ(g->m_nLife, 0);
    Step(g);
    EXPECT_DOUBLE_EQ(g->GetX(), 532.0);
}

TEST_F(Projectiles, Kind1776CastsItsFollowUpWhenItVanishes) {
    jObject_Effect* e = Fly(1776, 500, 500, 0);
    // Attack, skill and direction get unusual values so that the follow-up can be seen to inherit
    // them. Its hit count of 2 and its place 20 higher are not set here.
    e->m_nAttack = 88;
    e->m_nSkillId = 33301;
    e->SetDirection(-1);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    jObject_Effect* f = FirstOfKind(1777);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_nAttack, 88);
    EXPECT_EQ(f->m_byHitCount, 2);
    EXPECT_EQ(f->m_nSkillId, 33301);
    EXPECT_EQ(f->GetY(), 480.0);
    EXPECT_EQ(f->GetDirection(), -1);
}

// A seeded run of a mixed volley through the stage's pass: key positions against the rules
// of the free flight (speed 32, a point 200 ahead, the distance spent per step).
TEST_F(Projectiles, GoldenRunOfAVolley) {
    plat::Srand(47);
    struct Shot {
        int kind;
        double x, y;
        int timer;
        int8_t dir;
    };
    std::vector<Shot> shots;
    for (int i = 0; i < 12; ++i) {
        const int kinds[] = {1101, 1338, 1428, 1500, 1601};
        // A braced list evaluates its elements from left to right, so kind, x, y, timer and
        // direction are drawn in that order. Timers run from 32 to 32 * 6 + 31 = 223.
        shots.push_back({kinds[plat::Rand() % 5], double(200 + plat::Rand() % 1600), double(100 + plat::Rand() % 800),
                         32 * (1 + plat::Rand() % 6) + plat::Rand() % 32, plat::Rand() % 2 ? int8_t(1) : int8_t(-1)});
    }
    std::vector<jObject_Effect*> live;
    for (const Shot& s : shots) {
        jObject_Effect* e = Fly(s.kind, s.x, s.y, s.timer);
        e->SetDirection(s.dir);
        live.push_back(e);
    }
    for (int u = 1; u <= 3; ++u) {
        stage->UpdateObjects();
        for (size_t i = 0; i < shots.size(); ++i) {
            const Shot& s = shots[i];
            jObject_Effect* e = live[i];
            const bool standing = s.kind == 1428;
            const int spentPerStep = standing ? 3 : 32;
            const int left = s.timer - spentPerStep * u;
            // Shots are compared only while distance remains, because an ended one changes action
            // or leaves the pool. A flight with 100 is checked at 68, 36 and 4; one with 64 drops
            // out at the second pass. Kind 1428 loses at most 9 and is checked in all three.
            if (left > 0) {
                EXPECT_EQ(e->Timer(), left) << i << " at " << u;
                EXPECT_DOUBLE_EQ(e->GetX(), standing ? s.x : s.x + 32.0 * s.dir * u) << i << " at " << u;
                EXPECT_EQ(e->GetAction(), 0);
            }
        }
    }
}
