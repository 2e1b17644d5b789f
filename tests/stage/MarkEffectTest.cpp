// Marks over a head, sparks on a body and marks on what a skill struck, stepped through the
// stage's real pool: the anchor on a character or a monster, the timed and fading ends, the
// rising sparks, the vanish, the lingering mark on its shared counter, and a golden struck
// mark drawn into the back buffer.
#include "StayingEffectFixture.h"
#include "stage/MyStage.h"

using stayfix::kMe;

namespace {
class Marks : public stayfix::StayingEffects {};
}  // namespace

TEST_F(Marks, TheAnchorFollowsItsMonsterThenDriftsWhenTheSlotIsFreed) {
    jObject_Monster* m = Monster(4, 77, 600, 300);
    jObject_Effect* e = Spawn(2530, 0, 0, 77, &longAction);
    e->m_byOwnerType = 1;
    e->m_fSpeed = 3.0f;
    Step(e);
    EXPECT_EQ(e->GetX(), 603.0);
    EXPECT_EQ(e->GetY(), 300.0);
    m->m_bActive = false;
    Run(e, 2);
    EXPECT_EQ(e->GetX(), 609.0);
    EXPECT_EQ(e->GetY(), 300.0);
    // A character anchor whose local owner is inactive is not placed either.
    me.m_bActive = false;
    jObject_Effect* c = Spawn(178, 20, 30, kMe, &longAction);
    Step(c);
    EXPECT_EQ(c->GetX(), 20.0);
    EXPECT_EQ(c->GetY(), 30.0);
}

TEST_F(Marks, Kind2629FadesInItsLastTenStepsAndEndsOnlyWhenInvisible) {
    jObject_Effect* e = Spawn(2629, 0, 0, kMe, &quick);
    e->Timer() = 12;
    Step(e);
    EXPECT_EQ(e->m_fAlpha, 255.0f);
    Step(e);
    EXPECT_EQ(e->m_fAlpha, 245.0f);
    // Its last frame holds from update 4; it stays until the alpha is 0 or less (update 27).
    EXPECT_EQ(Run(e, 60), 25);
    EXPECT_EQ(e->m_fAlpha, -5.0f);
    EXPECT_EQ(e->Timer(), 0);
}

TEST_F(Marks, Kind2745OnAnUnhittablePlayerCountsDownUnplaced) {
    jObject_Player* p = Remote(2, 40, 500, 200);
    p->m_bShow = false;
    jObject_Effect* e = Spawn(2745, 1, 2, 40, &longAction);
    e->Timer() = 3;
    EXPECT_EQ(Run(e, 10), 3);
    EXPECT_EQ(e->GetX(), 1.0);
    p->m_bShow = true;
    jObject_Effect* f = Spawn(2745, 1, 2, 40, &longAction);
    f->Timer() = 3;
    Step(f);
    EXPECT_EQ(f->GetX(), 500.0);
}

TEST_F(Marks, Kind2509StandsBehindAndAboveItsOwnerByItsTimer) {
    jObject_Effect* e = Spawn(2509, 0, 0, kMe, &longAction);
    e->Timer() = 100;
    Step(e);
    EXPECT_EQ(e->GetX(), 989.0);
    EXPECT_EQ(e->GetY(), 470.0);
    me.SetDirection(-1);
    jObject_Effect* f = Spawn(2511, 0, 0, kMe, &longAction);
    f->Timer() = 0;
    jObject_Effect* child = AttachCharacterEffect(f, longAction.sprite.get(), longAction.motion.get(), kFixedChildKind, 0);
    ASSERT_NE(child, nullptr);
    Step(f);
    EXPECT_EQ(f->GetX(), 1008.0);
    EXPECT_EQ(f->GetY(), 400.0);
    EXPECT_EQ(child->GetX(), 997.0);
    EXPECT_EQ(child->GetY(), 335.0);
}

TEST_F(Marks, Kind2516RaisesASparkOneUpdateInThree) {
    stayfix::WithEffectPack pack({2516});
    ASSERT_TRUE(pack.ok);
    plat::Srand(5);
    jObject_Effect* e = Spawn(2516, 0, 0, kMe, &longAction);
    e->SetLoop(true);
    Run(e, 90);
    EXPECT_EQ(e->GetX(), 0.0);  // the effect itself stays
    const auto sparks = pack.Of(1048);
    EXPECT_GT(sparks.size(), 15u);
    EXPECT_LT(sparks.size(), 45u);
    for (const auto& [p, g] : sparks) {
        EXPECT_GE(p.vy, -14.0f);
        EXPECT_LE(p.vy, -12.01f);
        EXPECT_GE(p.x, 970.0f);
        EXPECT_LT(p.x, 1030.0f);
        EXPECT_EQ(p.y, 500.0f);
        EXPECT_EQ(g, -1.0f);
    }
}

TEST_F(Marks, Kind2515SitsOnTheOwnersHead) {
    jObject_Effect* e = Spawn(2515, 0, 0, kMe, &longAction);
    Step(e);
    EXPECT_EQ(e->GetX(), 1000.0);
    EXPECT_EQ(e->GetY(), 468.0);
}

TEST_F(Marks, TheVanishHidesItsOwnerOnEveryUpdateOfFrame0) {
    fixture::EffectArt art = fixture::UniformEffectArt({3}, 3);
    jObject_Effect* e = Spawn(2590, 0, 0, kMe, &art);
    for (int u = 1; u <= 3; ++u) {
        me.m_fAlpha = 255.0f;
        me.SetCountdown(0);
        Step(e);
        const bool frame0 = u <= 2;
        EXPECT_EQ(me.m_fAlpha, frame0 ? 0.0f : 255.0f) << u;
        EXPECT_EQ(me.GetCountdown(), frame0 ? 28 : 0) << u;
    }
    jObject_Player* p = Remote(1, 50, 10, 10);
    jObject_Effect* r = Spawn(2598, 0, 0, 50, &art);
    Step(r);
    EXPECT_EQ(p->m_fAlpha, 0.0f);
    EXPECT_EQ(p->GetCountdown(), 28);
}

TEST_F(Marks, TheLingeringMarkSpendsTheSharedCounter) {
    fixture::EffectArt art = fixture::UniformEffectArt({4, 4, 16}, 1);
    Remote(0, 60, 300, 300);
    jObject_Effect* e = Spawn(2595, 0, 0, kMe, &art);
    e->m_byTargetKind = 1;
    e->m_nTargetId = 60;
    Run(e, 3);  // action 0's last frame: action 1 and its first 20
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(g_nLingerCount1, 580);
    EXPECT_EQ(e->GetY(), 280.0);
    Run(e, 23);
    EXPECT_EQ(e->GetAction(), 1);
    Step(e);  // the 25th update of action 1
    EXPECT_EQ(e->GetAction(), 2);
    EXPECT_EQ(g_nLingerCount1, 80);
    EXPECT_EQ(Run(e, 10), 4);
    EXPECT_EQ(g_nLingerCount1, 600);
}

TEST_F(Marks, TheLingeringMarkOfTheNearestKindEndsOnTheMonster) {
    Remote(0, 61, 300, 300);
    Monster(2, 61, 700, 400);
    jObject_Effect* e = Spawn(2595, 0, 0, kMe, &quick);
    e->m_byTargetKind = 4;
    e->m_nTargetId = 61;
    Step(e);
    EXPECT_EQ(e->GetX(), 700.0);
    EXPECT_EQ(e->GetY(), 360.0);
    // Any other kind is not placed.
    jObject_Effect* f = Spawn(2595, 5, 5, kMe, &quick);
    f->m_byTargetKind = 3;
    f->m_nTargetId = 61;
    Step(f);
    EXPECT_EQ(f->GetX(), 5.0);
}

// A golden run: a kind-2588 mark on a struck player who walks away, drawn on it every update
// until its last frame.
TEST_F(Marks, GoldenRunOfAStruckMark) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt art = fixture::UniformEffectArt({6}, 2, 8, 0xFC00, true);
    jObject_Player* p = Remote(7, 62, 400, 300);
    jObject_Effect* e = Spawn(2588, 0, 0, kMe, &art);
    e->m_nTargetId = 62;
    int u = 0;
    while (e->m_bActive && u < 20) {
        ++u;
        p->SetPos(400 + 9 * u, 300 + u);
        Step(e);
        const auto [x, y] = screen.Draw(*e, 300, 200);
        EXPECT_EQ(x, 100 + 9 * u) << u;
        EXPECT_EQ(y, 100 + u) << u;
    }
    EXPECT_EQ(u, 10);  // frame k of two updates first shows on update 2k: the last on the 10th
}
