// Effects that play once and end with their animation, stepped through the stage's real pool:
// the ends by frame and delay, the fades, the fixed and rising ones, the ends by scale and the
// particles of kinds 1325 and 1295 from a seeded generator.
#include "StayingEffectFixture.h"

using stayfix::kMe;

namespace {
class OneShots : public stayfix::StayingEffects {};
}  // namespace

TEST_F(OneShots, Kind1258HoldsItsLastFrameUntilTheDelayRunsOut) {
    fixture::EffectArt art = fixture::MakeEffectArt({{{1, 0}, {1, 0}, {3, 0}}});
    jObject_Effect* e = Spawn(1258, 0, 0, kMe, &art);
    EXPECT_EQ(Run(e, 4), 4);
    EXPECT_TRUE(e->m_bActive);  // the last frame shows with 0 left only on the fifth
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(OneShots, PlainKindsEndAtTheLastFrameWithTheDelaySpent) {
    for (int kind : {1761, 2731, 1790, 1271, 1957}) {
        jObject_Effect* e = Spawn(kind, 0, 0, kMe, &quick);
        EXPECT_EQ(Run(e, 10), 4) << kind;
    }
    // 1967 also stops.
    jObject_Effect* f = Spawn(1967, 0, 0, kMe, &quick);
    f->m_fSpeed = 7.0f;
    EXPECT_EQ(Run(f, 10), 4);
    EXPECT_EQ(f->m_fSpeed, 0.0f);
}

TEST_F(OneShots, Kind1873CreatedLoopingEndsAtItsFirstLastFrame) {
    jObject_Effect* e = Spawn(1873, 0, 0, kMe, &quick);
    e->SetLoop(true);
    EXPECT_EQ(Run(e, 20), 3);
}

TEST_F(OneShots, Kind1543FadesByEightFromItsLastFrame) {
    jObject_Effect* e = Spawn(1543, 0, 0, kMe, &quick);
    Run(e, 3);
    EXPECT_EQ(e->m_fFadeStep, -8.0f);
    // 255 falls to 0 in 32 updates of the fade, which start on update 4.
    EXPECT_EQ(Run(e, 31), 31);
    EXPECT_TRUE(e->m_bActive);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(OneShots, HeldFadingInAndRisingKinds) {
    jObject_Effect* held = Spawn(1902, 0, 0, kMe, &quick);
    Step(held);
    EXPECT_EQ(held->m_fAlpha, 230.0f);
    EXPECT_EQ(Run(held, 10), 2);  // freed as the last frame shows on update 3

    jObject_Effect* in = Spawn(1965, 0, 0, kMe, &longAction);
    in->m_fAlpha = 100.0f;
    Run(in, 5);
    EXPECT_EQ(in->m_fAlpha, 140.0f);  // the fade set on update 1 adds 10 from update 2
    EXPECT_EQ(in->m_fFadeStep, 10.0f);

    jObject_Effect* up = Spawn(2222, 300, 200, kMe, &quick);
    EXPECT_EQ(Run(up, 50), 50);
    EXPECT_TRUE(up->m_bActive);
    EXPECT_EQ(up->GetY(), 175.0);
}

TEST_F(OneShots, KindsThatEndByTheirScale) {
    jObject_Effect* big = Spawn(2102, 300, 200, kMe, &quick);
    big->SetScale(1.25f);
    big->m_fSpeed = 4.0f;
    big->SetDirection(-1);
    Step(big);
    EXPECT_FALSE(big->m_bActive);
    EXPECT_EQ(big->GetX(), 296.0);  // one slide step on the freed effect

    jObject_Effect* shrink = Spawn(2245, 300, 200, kMe, &quick);
    shrink->SetScale(0.5f);
    shrink->m_bGrow = 1;
    shrink->m_fGrowStep = -0.125f;
    EXPECT_EQ(Run(shrink, 10), 3);  // 0.375, 0.25, then 0.125
    EXPECT_TRUE(shrink->IsLoop());
}

TEST_F(OneShots, Kinds1330And1758DimOnlyWhileTheLastFrameShows) {
    jObject_Effect* e = Spawn(1330, 0, 0, kMe, &quick);
    e->SetLoop(true);
    Run(e, 8);  // the last frame of the loop shows on updates 3 and 7
    EXPECT_EQ(e->m_fAlpha, 227.0f);
    EXPECT_TRUE(e->IsLoop());
    jObject_Effect* f = Spawn(1758, 0, 0, kMe, &quick);
    f->m_fAlpha = 20.0f;
    Run(f, 3);
    EXPECT_EQ(f->m_fAlpha, 6.0f);
    Step(f);
    EXPECT_FALSE(f->m_bActive);
    EXPECT_EQ(f->m_bFade, 1);
    EXPECT_EQ(f->m_fFadeStep, -10.0f);
}

TEST_F(OneShots, Kind1241FadesFromFrame4WhileItFlies) {
    jObject_Effect* e = Spawn(1241, 100, 100, kMe, &longAction);
    e->SetTarget(900, 100, 0);
    e->m_fSpeed = 10.0f;
    Run(e, 3);
    EXPECT_EQ(e->m_bFade, 0);
    Step(e);
    EXPECT_EQ(e->GetFrame(), 4);
    EXPECT_EQ(e->m_fFadeStep, -15.0f);
    EXPECT_GT(e->GetX(), 100.0);
}

TEST_F(OneShots, Kind1325ThrowsFourTrailSparksAnUpdateAndMovesTen) {
    stayfix::WithEffectPack pack({2234});
    ASSERT_TRUE(pack.ok);
    me.SetSprite(art.sprite.get());  // a 64-pixel frame: spread over 32
    me.m_pMotion = art.motion.get();
    me.ChangeAction(0);
    plat::Srand(41);
    jObject_Effect* e = Spawn(1325, 800, 400, kMe, &longAction);
    e->SetDirection(-1);
    Step(e);
    EXPECT_EQ(e->GetX(), 790.0);
    const auto sparks = pack.Of(1059);
    ASSERT_EQ(sparks.size(), 4u);
    // The first spark from the same seed, its numbers drawn in the order the trail takes them.
    plat::Srand(41);
    const int s = plat::Rand() % 2 != 0 ? 1 : -1;
    const int py = 400 - plat::Rand() % 32 - 15;
    plat::Rand();  // the action, which the one-action art of the pack cannot show
    const int vx = -(10 + plat::Rand() % 12);
    const int vy = (-1 - plat::Rand() % 2) * s;
    const tagPARTICLE& p = sparks[0].first;
    EXPECT_EQ(p.x, 770.0f);
    EXPECT_EQ(p.y, static_cast<float>(py));
    EXPECT_EQ(p.vx, static_cast<float>(vx));
    EXPECT_EQ(p.vy, static_cast<float>(vy));
    EXPECT_EQ(p.direction, -1);
    EXPECT_EQ(sparks[0].second, 1.0f);
    for (const auto& [q, g] : sparks) {
        EXPECT_GE(q.y, 400.0f - 31 - 15);
        EXPECT_LE(q.y, 400.0f - 15);
        EXPECT_LE(q.vx, -10.0f);
        EXPECT_GE(q.vx, -21.0f);
    }
}

TEST_F(OneShots, Kind1325MakesNoSparksWithoutAPlayerFrameOrOnItsLastFrame) {
    stayfix::WithEffectPack pack({2234});
    ASSERT_TRUE(pack.ok);
    g_pMyPlayer = nullptr;
    jObject_Effect* e = Spawn(1325, 800, 400, kMe, &quick);
    Step(e);
    EXPECT_EQ(pack.Count(1059), 0);
    EXPECT_EQ(e->GetX(), 810.0);
    g_pMyPlayer = &me;
    // A frame one pixel high has no half height to spread over.
    fixture::EffectArt tiny = fixture::UniformEffectArt({4}, 1, 1);
    me.SetSprite(tiny.sprite.get());
    me.m_pMotion = tiny.motion.get();
    me.ChangeAction(0);
    Step(e);
    EXPECT_EQ(pack.Count(1059), 0);
    me.SetSprite(art.sprite.get());
    me.m_pMotion = art.motion.get();
    me.ChangeAction(0);
    Step(e);  // update 3: the last frame
    EXPECT_TRUE(e->IsLastFrame());
    EXPECT_EQ(pack.Count(1059), 0);
}

TEST_F(OneShots, Kind1295ThrowsTwoSparksOnEvenDraws) {
    stayfix::WithEffectPack pack({2242});
    ASSERT_TRUE(pack.ok);
    plat::Srand(7);
    jObject_Effect* e = Spawn(1295, 500, 300, kMe, &longAction);
    int evens = 0, made = 0;
    for (int u = 0; u < 12; ++u) {
        const int before = pack.Count(1022);
        Step(e);
        const int now = pack.Count(1022);
        EXPECT_TRUE(now - before == 0 || now - before == 2) << u;
        evens += now - before == 2;
        made = now;
    }
    EXPECT_GT(evens, 0);
    EXPECT_LT(evens, 12);
    for (const auto& [p, g] : pack.Of(1022)) {
        EXPECT_GE(p.x, 500.0f);
        EXPECT_LT(p.x, 500.0f + 164);
        EXPECT_GE(p.y, 268.0f);
        EXPECT_LT(p.y, 332.0f);
        EXPECT_GE(p.vx, -10.0f);
        EXPECT_LT(p.vx, 10.0f);
        EXPECT_EQ(g, 0.0f);
    }
    EXPECT_EQ(made, 2 * evens);
}
