// The small monster effects: lobbed shots, rollers and their sparks, marks on their monster,
// sparks to a stored point, the growing flash, the shared attack sound and its latch, and the
// sweep off the map.
#include <vector>

#include "MonsterEffectFixture.h"

namespace {

using monfix::MonsterEffects;
using monfix::Tiles;

// Drives single monster effects by hand, one update at a time, and checks position, action, timer,
// alpha, sparks and sound after chosen updates. A case casts a kind, overwrites the fields its
// movement reads, then steps it until it lands, bursts, fades or is freed. The update counts are
// exact, so a change in frame timing or in the order of work inside an update shows up here. The
// attack sound cases also share a global latch and its holder, which outlive a single effect, so
// cases that loop over several effects reset the latch between passes.
class SmallMonsterEffects : public MonsterEffects {
protected:
    // The timer is the distance the shot may still travel, in pixels: each moving update takes the
    // speed off it. A shot with speed 10 and timer 10 has 0 left after one update.
    jObject_Effect* Lob(int kind, double x, double y, double tx, double ty, float speed, int timer) {
        jObject_Effect* e = Cast(kind, x, y);
        e->m_fTargetX = static_cast<float>(tx);
        e->m_fTargetY = static_cast<float>(ty);
        e->m_fSpeed = speed;
        e->Timer() = timer;
        return e;
    }
};

// The shot starts 35 pixels short with 300 still to travel, so closeness to the target lands it,
// not a spent distance. Y then gains only the kind's drop, with no flight step: 465 + 30 = 495 for
// 3095.
TEST_F(SmallMonsterEffects, AShotLobbed35PixelsAboveItsTargetLandsOnItsFirstUpdate) {
    const struct {
        int32_t kind;
        double drop;
        float scale;
    } cases[] = {{3092, 40, 2.0f}, {3093, 40, 2.0f}, {3095, 30, 1.0f}, {3848, 30, 1.0f}, {6408, 30, 1.0f},
                 {6413, 30, 1.0f}};
    for (const auto& c : cases) {
        jObject_Effect* e = Lob(c.kind, 500, 465, 500, 500, 10.0f, 300);
        Step(e);
        EXPECT_EQ(e->GetAction(), 1) << c.kind;
        EXPECT_EQ(e->GetX(), 500.0) << c.kind;
        EXPECT_EQ(e->GetY(), 465 + c.drop) << c.kind;
        EXPECT_EQ(e->GetScale(), c.scale) << c.kind;
        e->m_bActive = false;
    }
}

// The target is 100 pixels away, so only the spent distance can end this flight. The update that
// brings the timer to 0 still counts as flying; the next one moves 10 more, to 320, and then adds
// the landing drop of 30.
TEST_F(SmallMonsterEffects, ADistanceThatTruncatesToZeroWhileMovingLandsOnTheNextUpdate) {
    jObject_Effect* e = Lob(3095, 500, 300, 500, 400, 10.0f, 10);
    Step(e);
    EXPECT_EQ(e->GetAction(), 0);
    EXPECT_EQ(e->GetY(), 310.0);
    EXPECT_EQ(e->Timer(), 0);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->Timer(), -10);
    EXPECT_EQ(e->GetY(), 320.0 + 30);
}

TEST_F(SmallMonsterEffects, ALandedShotBurstsOnceAndIsFreedAtItsLastFrame) {
    jObject_Effect* e = Lob(3092, 500, 465, 500, 500, 10.0f, 300);
    Step(e);
    // Looping is switched on after the landing, so the final check proves that the burst's own
    // updates clear it. A burst left looping would not end at its last frame.
    e->SetLoop(true);
    // Four frames of three updates: the last shows on the tenth update and runs out on the twelfth.
    int u = 0;
    while (e->m_bActive && u < 30) Step(e), ++u;
    EXPECT_EQ(u, 12);
    EXPECT_FALSE(e->IsLoop());
}

// Falling and bursting take separate updates: the one that reaches the surface leaves the action
// at 0 and makes no sparks, and the next one bursts.
TEST_F(SmallMonsterEffects, ARollerSpeedsUpFallsOntoTheFloorAndScattersFourSparkBursts) {
    stayfix::WithEffectPack pack({3401}, 44);
    ASSERT_TRUE(pack.ok);
    jObject_Effect* e = Cast(3401, 600, 600);
    e->m_fSpeed = 4.0f;
    e->SetMapLayer(1);
    // Its fall step grows by 1 an update: 1, 2, ... 8 pixels down and 4 ahead each update, then
    // onto the surface 3 below, found 4 ahead.
    double y = 600;
    for (int u = 1; u <= 8; ++u) {
        Step(e);
        y += u;
        ASSERT_EQ(e->GetY(), y) << u;
        ASSERT_EQ(e->GetX(), 600 + 4 * u) << u;
        // The fall step is kept in m_fMaxSpeed, so while the roller falls it equals the number of
        // updates so far.
        ASSERT_EQ(e->m_fMaxSpeed, static_cast<float>(u));
        ASSERT_TRUE(e->IsLoop());
    }
    // Eight updates have brought it to (632, 636). The ninth would fall 9, but the surface 3 below
    // stops it at 639, while X still gains its 4.
    Step(e);
    EXPECT_EQ(e->GetY(), Tiles::kFloorY - 1.0);
    EXPECT_EQ(e->GetX(), 636.0);
    EXPECT_EQ(e->GetAction(), 0);
    EXPECT_EQ(pack.Count(1044), 0);
    // Resting on the surface it bursts. Each burst draws its parity, vertical speed, horizontal
    // speed, gravity and action in that order; the particle's own creation then draws three.
    plat::Srand(77);
    struct Burst {
        float vx, vy, gravity;
    };
    std::vector<Burst> want;
    for (int i = 0; i < 4; ++i) {
        // The draws are separate statements because their order decides which value each field
        // gets. Joining them in one expression would leave that order to the language.
        const bool odd = plat::Rand() % 2;
        const float vy = -static_cast<float>(10 + plat::Rand() % 5);
        const float s = static_cast<float>(6 + plat::Rand() % 3);
        const float g = static_cast<float>(3 + plat::Rand() % 6);
        // The action draw is thrown away but has to be made, as do the three creation draws after
        // it; skipping one would shift the values expected for the later bursts.
        plat::Rand();
        for (int k = 0; k < 3; ++k) plat::Rand();
        want.push_back({odd ? -s : s, vy, g});
    }
    // Seeding again with the same number makes the real burst draw the sequence just predicted.
    plat::Srand(77);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    const auto sparks = pack.Of(1044);
    ASSERT_EQ(sparks.size(), 4u);
    for (size_t i = 0; i < sparks.size(); ++i) {
        EXPECT_EQ(sparks[i].first.vx, want[i].vx) << i;
        EXPECT_EQ(sparks[i].first.vy, want[i].vy) << i;
        EXPECT_EQ(sparks[i].second, want[i].gravity) << i;
        EXPECT_EQ(sparks[i].first.x, 636.0f) << i;
        EXPECT_EQ(sparks[i].first.y, Tiles::kFloorY - 1.0f) << i;
        EXPECT_EQ(sparks[i].first.layer, 1) << i;
    }
    // Then it fades by 10 an update: 25 updates leave 5, the 26th frees it.
    EXPECT_EQ(Run(e, 40), 26);
    EXPECT_EQ(pack.Count(1044), 4);
}

TEST_F(SmallMonsterEffects, ARollersFallStepStopsGrowingAt20) {
    jObject_Effect* e = Cast(3402, 600, 100);
    // 19.5 + 1 would be 20.5, so the first update already meets the cap, and the second shows that
    // it holds. Starting at Y 100 keeps the floor out of reach.
    e->SetSpeed(19.5f);
    Step(e);
    EXPECT_EQ(e->m_fMaxSpeed, 20.0f);
    Step(e);
    EXPECT_EQ(e->m_fMaxSpeed, 20.0f);
    EXPECT_EQ(e->GetAction(), 0);
}

TEST_F(SmallMonsterEffects, MarksStayOnTheirMonsterAndEndByTimerOrAnimation) {
    jObject_Monster* m = Monster(5, 40, 300, 200);
    m->SetDirection(-1);
    // Both marks are cast at (0, 0), so the position and direction checked below can only have
    // come from the monster.
    jObject_Effect* timed = Cast(3438, 0, 0, 40, &quick);
    timed->Timer() = 3;
    jObject_Effect* framed = Cast(3441, 0, 0, 40, &quick);
    Step(timed);
    Step(framed);
    for (jObject_Effect* e : {timed, framed}) {
        EXPECT_EQ(e->GetX(), 300.0);
        EXPECT_EQ(e->GetY(), 200.0);
        EXPECT_EQ(e->GetDirection(), -1);
    }
    EXPECT_EQ(timed->Timer(), 2);
    // The monster dies: the marks stay where they were until they end.
    m->m_bActive = false;
    // The dead monster is moved so that a mark still following it would be caught at 900.
    m->SetPos(900, 900);
    Step(timed);
    EXPECT_TRUE(timed->m_bActive);
    EXPECT_EQ(timed->GetX(), 300.0);
    Step(timed);
    EXPECT_FALSE(timed->m_bActive);
    Step(framed);
    EXPECT_TRUE(framed->m_bActive);
    Step(framed);
    EXPECT_FALSE(framed->m_bActive);  // the last of four one-update frames
    EXPECT_EQ(framed->GetX(), 300.0);
}

TEST_F(SmallMonsterEffects, SparksFlyToTheirStoredPointThenFadeOrBurst) {
    jObject_Effect* fade = Cast(3446, 100, 100);
    // The spark flies 32 to X 132, then covers the remaining 8 without overshooting. Fading waits
    // for the update after arrival and takes 14 each time: 255 to 241.
    fade->SetTarget(140.7f, 100.0f, 0.0f);
    fade->m_fSpeed = 32.0f;
    Step(fade);
    EXPECT_EQ(fade->GetX(), 132.0);
    EXPECT_EQ(fade->m_fAlpha, 255.0f);
    Step(fade);
    EXPECT_EQ(fade->GetX(), 140.0);  // the point is taken in whole pixels
    EXPECT_EQ(fade->m_fAlpha, 255.0f);
    Step(fade);
    EXPECT_EQ(fade->m_fAlpha, 241.0f);
    // With 10 left, a step of 14 would go below zero; alpha stops at 0 and the spark is freed in
    // the same update.
    fade->m_fAlpha = 10.0f;
    Step(fade);
    EXPECT_EQ(fade->m_fAlpha, 0.0f);
    EXPECT_FALSE(fade->m_bActive);

    jObject_Effect* burst = Cast(3472, 100, 100, 40, &quick);
    // The point is 20 pixels off, less than one step of 32, yet the burst action starts only on
    // the following update.
    burst->SetTarget(120.0f, 100.0f, 0.0f);
    burst->m_fSpeed = 32.0f;
    Step(burst);
    EXPECT_TRUE(burst->IsLoop());
    EXPECT_EQ(burst->GetAction(), 0);
    Step(burst);
    EXPECT_EQ(burst->GetAction(), 1);
    burst->SetLoop(false);
    EXPECT_EQ(Run(burst, 10), 3);
}

TEST_F(SmallMonsterEffects, TheGrowingFlashStopsAtFullSize) {
    jObject_Effect* e = Cast(3836, 100, 100);
    e->SetScale(0.98f);
    e->m_bGrow = 1;
    e->m_fGrowStep = 0.01f;
    Step(e);
    EXPECT_EQ(e->m_bGrow, 1);
    // Scale is about 1.0 after this step, and float rounding decides whether the limit is met now
    // or on the next one, so the flag is checked only after both.
    Step(e);
    Step(e);
    EXPECT_EQ(e->GetScale(), 1.0f);
    EXPECT_EQ(e->m_bGrow, 0);
    EXPECT_EQ(Run(e, 20), 9);
}

TEST_F(SmallMonsterEffects, OfTwoSharedSoundEffectsOnlyOnePlaysUntilOneEnds) {
    jObject_Effect* a = Cast(6500, 1000, 550, 40, &longAction);
    Step(a);
    jObject_Effect* b = Cast(6500, 1000, 560, 40, &longAction);
    for (int u = 0; u < 3; ++u) Step(a), Step(b);
    // a showed frame 3 first and played; b showed it one update later and stayed silent.
    EXPECT_EQ(Playing(289), 1);
    EXPECT_EQ(g_bAttackSoundLatch, 1);
    // Silencing what has played lets the later count see only the sound that c starts.
    StopSounds();
    while (a->m_bActive) Step(a), Step(b);
    EXPECT_EQ(g_bAttackSoundLatch, 0);  // a's last frame let it go
    jObject_Effect* c = Cast(6500, 1000, 570, 40, &longAction);
    for (int u = 0; u < 3; ++u) Step(c);
    EXPECT_EQ(Playing(289), 1);
}

// The first two ways end the effect inside its own step. The last two never give it another step,
// so the latch is still marked as held by a slot that is free or has another kind, and the next
// effect must be able to take it anyway.
TEST_F(SmallMonsterEffects, TheLatchIsLetGoWhenItsEffectEndsAnyOtherWay) {
    using Ender = void (*)(jObject_Effect&, MonsterEffects&);
    const struct {
        const char* how;
        Ender end;
    } ways[] = {
        {"a fade that runs out", [](jObject_Effect& e, MonsterEffects&) { e.m_bFade = 1, e.m_fFadeStep = -255.0f; }},
        {"the map's edge", [](jObject_Effect& e, MonsterEffects&) { e.SetPos(-100, 300); }},
        {"freed where no step saw it", [](jObject_Effect& e, MonsterEffects&) { e.m_bActive = false; }},
        {"its slot taken by another kind", [](jObject_Effect& e, MonsterEffects&) { e.Reset(), e.m_nKind = 3003, e.m_bActive = true; }},
    };
    for (const auto& w : ways) {
        jObject_Effect* a = Cast(6500, 1000, 550, 40, &longAction);
        Run(a, 3);
        ASSERT_EQ(g_bAttackSoundLatch, 1) << w.how;
        StopSounds();
        w.end(*a, *this);
        // Only the fade and the map edge still need an update to end the effect; the other two
        // ways skip this step.
        if (a->m_bActive && a->m_nKind == 6500) Step(a);
        EXPECT_FALSE(a->m_bActive && a->m_nKind == 6500) << w.how;
        jObject_Effect* b = Cast(6500, 1000, 560, 40, &longAction);
        Run(b, 3);
        EXPECT_EQ(Playing(289), 1) << w.how;
        StopSounds();
        b->m_bActive = false;
        a->m_bActive = false;
        // b was freed by hand while it could still hold the latch, so the latch is cleared before
        // the next way is tried.
        ResetAttackSoundLatch();
    }
}

TEST_F(SmallMonsterEffects, ANewMapStartsWithTheLatchClear) {
    jObject_Effect* a = Cast(6500, 1000, 550, 40, &longAction);
    Run(a, 3);
    ASSERT_EQ(g_bAttackSoundLatch, 1);
    project->m_pMap = nullptr;
    project->ClearWorld();
    // The effect was still holding the latch when the world was cleared. The flag and the holder
    // have to go together, or a later effect would be judged against one from the old map.
    EXPECT_EQ(g_bAttackSoundLatch, 0);
    EXPECT_EQ(g_pAttackSoundLatchHolder, nullptr);
}

TEST_F(SmallMonsterEffects, WithoutTheLocalPlayerTheSharedSoundIsHeardWhereItPlays) {
    for (bool player : {true, false}) {
        g_pMyPlayer = player ? &me : nullptr;
        jObject_Effect* e = Cast(6500, 100, 100, 40, &longAction);
        Run(e, 3);
        // The latch is taken even when distance keeps the sound from being heard, so it does not
        // tell whether anything is audible.
        EXPECT_EQ(g_bAttackSoundLatch, 1);
        EXPECT_EQ(Playing(289), player ? 0 : 1) << player;  // 1,000 pixels from the player
        StopSounds();
        e->m_bActive = false;
        ResetAttackSoundLatch();
    }
}

TEST_F(SmallMonsterEffects, TheSweepOffTheMapHeadsPastItsCornerAndSpendsItsDistance) {
    // The target of (0, 0) has no say in the heading: the sweep moves away from it, by about 25.95
    // across and 15.05 down.
    jObject_Effect* right = Lob(6501, 1000, 500, 0, 0, 30.0f, 1000);
    Step(right);
    // Toward (2048 + 200, 1024 + 200): 30 pixels along (1248, 724).
    const double len = std::sqrt(1248.0 * 1248.0 + 724.0 * 724.0);
    EXPECT_NEAR(right->GetX(), 1000 + 30 * 1248.0 / len, 0.06);
    EXPECT_NEAR(right->GetY(), 500 + 30 * 724.0 / len, 0.06);
    EXPECT_EQ(right->Timer(), 970);
    jObject_Effect* left = Lob(6501, 1000, 500, 0, 0, 30.0f, 1000);
    left->SetDirection(-1);
    Step(left);
    EXPECT_LT(left->GetX(), 1000.0);
    EXPECT_GT(left->GetY(), 500.0);
    project->m_pMap = nullptr;
    // Without a map there is no corner to head for, so the effect neither moves nor spends any of
    // its 1000.
    jObject_Effect* still = Lob(6501, 1000, 500, 0, 0, 30.0f, 1000);
    Step(still);
    EXPECT_EQ(still->GetX(), 1000.0);
    EXPECT_EQ(still->GetY(), 500.0);
    EXPECT_EQ(still->Timer(), 1000);
}

}  // namespace
