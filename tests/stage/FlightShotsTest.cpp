// Shots and waves to a point, budget flights and homing bolts, run in the real pool through
// the stage's step, with their bursts heard on the headless sound player.
#include "FlightFixture.h"

using efffix::AngleOf;
using efffix::Flights;
using efffix::kMe;

namespace {

class Shots : public Flights {};

}  // namespace

TEST_F(Shots, AFadingShotFadesBelow150AndIsFreedOnAZeroMove) {
    jObject_Effect* e = Fly(1234, 500, 500, 160);
    e->m_fTargetX = 900.7f;
    e->m_fTargetY = 500.0f;
    Step(e);
    EXPECT_EQ(e->Timer(), 128);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -20.0f);
    EXPECT_TRUE(e->IsLoop());
    // Already standing on its point (in whole numbers): freed without a fade.
    jObject_Effect* f = Fly(1234, 300, 300, 1000);
    f->m_fTargetX = 300.9f;
    f->m_fTargetY = 300.2f;
    Step(f);
    EXPECT_FALSE(f->m_bActive);
    EXPECT_EQ(f->m_bFade, 0);
    // The budget frees it too.
    jObject_Effect* g = Fly(1234, 100, 100, 40);
    g->m_fTargetX = 900;
    g->m_fTargetY = 100;
    EXPECT_EQ(UntilFreed(g), 2);
}

TEST_F(Shots, ATargetedTurningShotFacesItsEndPoint) {
    jObject_Effect* e = Fly(1222, 500, 500, 1000);
    e->m_byTargetKind = 1;
    e->m_nTargetId = 55;
    e->m_fTargetX = 400;
    e->m_fTargetY = 400;  // up and left
    Step(e);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_NEAR(e->GetAngle(), AngleOf(-100, -100) + 90.0f, 1e-3);
    EXPECT_LT(e->GetX(), 500.0);
    EXPECT_LT(e->GetY(), 500.0);
    // 1250 keeps the direction and angle it was given.
    jObject_Effect* f = Fly(1250, 500, 500, 1000);
    f->m_byTargetKind = 1;
    f->m_nTargetId = 55;
    f->SetAngle(12.0f);
    f->m_fTargetX = 400;
    f->m_fTargetY = 400;
    Step(f);
    EXPECT_EQ(f->GetDirection(), 1);
    EXPECT_EQ(f->GetAngle(), 12.0f);
    // Fades at a budget of 100 or less; an untargeted one is freed when it stops.
    jObject_Effect* g = Fly(1287, 500, 500, 130);
    g->m_fTargetX = 900;
    g->m_fTargetY = 500;
    Step(g);
    EXPECT_EQ(g->m_bFade, 1);
    g->m_fTargetX = static_cast<float>(g->GetX());
    Step(g);
    EXPECT_FALSE(g->m_bActive);
}

TEST_F(Shots, BurstsPlayTheirSoundAtTheirScale) {
    struct Case {
        int kind;
        int burstAction, slot;
        float scale;
    } cases[] = {{1331, 1, 151, 1.0f}, {1812, 1, 151, 1.0f}, {1904, 1, 151, 1.0f}, {1906, 1, 151, 1.0f},
                 {1297, 2, 503, 2.0f}};
    for (const Case& c : cases) {
        StopSounds();
        jObject_Effect* e = Fly(c.kind, 500, 500, 40, 32.0f, kMe, &three);
        e->SetScale(3.0f);
        e->m_fTargetX = 900;
        e->m_fTargetY = 500;
        Step(e);
        EXPECT_EQ(e->GetAction(), 0) << c.kind;
        Step(e);  // 8 - 32: spent
        EXPECT_EQ(e->GetAction(), c.burstAction) << c.kind;
        EXPECT_EQ(Playing(c.slot), 0) << c.kind;
        const int updates = UntilFreed(e);
        EXPECT_EQ(Playing(c.slot), 1) << c.kind;
        EXPECT_EQ(e->GetScale(), c.scale) << c.kind;
        EXPECT_EQ(updates, 12) << c.kind;  // four frames of three, freed at the last one's 0
    }
}

TEST_F(Shots, AnotherPlayersBurstIsHeardOnlyWithin700Pixels) {
    for (double x : {1000.0 + 699.0, 1000.0 + 800.0}) {
        StopSounds();
        jObject_Effect* e = Fly(1331, x, 500, 0, 32.0f, 55, &three);
        e->m_fTargetX = static_cast<float>(x);
        e->m_fTargetY = 500;
        UntilFreed(e);
        EXPECT_EQ(Playing(151), x < 1700 ? 1 : 0) << x;
    }
    // The local player's own burst is heard wherever it is.
    StopSounds();
    jObject_Effect* mine = Fly(1331, 1900, 500, 0, 32.0f, kMe, &three);
    mine->m_fTargetX = 1900;
    mine->m_fTargetY = 500;
    UntilFreed(mine);
    EXPECT_EQ(Playing(151), 1);
}

TEST_F(Shots, Kind1297FreesItsFirstActionWithoutASound) {
    jObject_Effect* e = Fly(1297, 500, 500, 0, 32.0f, kMe, &three);
    e->ChangeAction(1);
    EXPECT_EQ(UntilFreed(e), 12);
    EXPECT_EQ(PlayingAny(), 0);
}

TEST_F(Shots, WavesRollAhead) {
    // 1864: a budget of 40 at speed 20 switches to its second action on the second step.
    jObject_Effect* e = Fly(1864, 500, 500, 40, 20.0f);
    Step(e);
    EXPECT_EQ(e->GetAction(), 0);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->GetX(), 540.0);
    // A negative budget changes nothing.
    jObject_Effect* n = Fly(1864, 500, 600, -5, 20.0f);
    Step(n);
    EXPECT_EQ(n->GetAction(), 0);
    EXPECT_EQ(n->GetX(), 500.0);
    // 1203 keeps its owner's height.
    me.SetPos(100, 321);
    jObject_Effect* w = Fly(1203, 500, 500, 100);
    w->SetDirection(-1);
    Step(w);
    EXPECT_EQ(w->GetX(), 468.0);
    EXPECT_EQ(w->GetY(), 321.0);
}

TEST_F(Shots, ASparkToAPointEndsThereWithOneParticle) {
    jObject_Effect* e = Fly(1218, 500, 500, 0, 32.0f);
    e->m_fTargetX = 540.5f;
    e->m_fTargetY = 500.0f;
    Step(e);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_NEAR(e->GetAngle(), 0.0f, 1e-2);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 540.0);
    ASSERT_EQ(Particles(1015).size(), 1u);
    EXPECT_FLOAT_EQ(Particles(1015)[0].x, 540.0f);
}

// --- budget flights -------------------------------------------------------------------------

TEST_F(Shots, RocketsFlyOnlyWhileTheirTargetIsFound) {
    jObject_Effect* e = Fly(1722, 500, 500, 1000, 10.0f);
    e->m_byTargetKind = 1;
    e->m_nTargetId = 55;
    Step(e);
    EXPECT_EQ(e->GetX(), 500.0);  // no such player: hangs
    Remote(4, 55, 50, 50);
    Step(e);
    EXPECT_EQ(e->GetX(), 510.0);  // ahead; the target's place is never used
    EXPECT_EQ(e->m_fTargetX, 600.0f);
    EXPECT_EQ(e->Timer(), 990);
    // Target kind 2 without an id: freed as soon as any monster is there.
    jObject_Effect* f = Fly(1722, 500, 600, 1000, 10.0f);
    f->m_byTargetKind = 2;
    f->m_nTargetId = -1;
    Step(f);
    EXPECT_TRUE(f->m_bActive);
    Monster(7, 3, 1500, 900);
    Step(f);
    EXPECT_FALSE(f->m_bActive);
}

TEST_F(Shots, ARocketExplodesWithItsSound) {
    jObject_Effect* e = Fly(1723, 500, 500, 15, 10.0f, kMe, &three);
    Step(e);
    Step(e);  // 5 - 10 spent: action 1
    EXPECT_EQ(e->GetAction(), 1);
    const int updates = UntilFreed(e);
    EXPECT_EQ(updates, 12);
    EXPECT_EQ(Playing(503), 1);
}

TEST_F(Shots, Kind1634TurnsToItsPointBy135) {
    struct Case {
        double tx, ty;
        float angle;
        int8_t dir;
    } cases[] = {
        {500, 300, 135.0f, -1},                      // straight up: 0
        {500, 700, AngleOf(0, 200) - 135.0f, 1},     // straight down: just above 180 with pi as 3.1415
        {300, 500, AngleOf(-200, 0) + 135.0f, -1},  // left
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Fly(1634, 500, 500, 1000, 10.0f);
        e->m_fTargetX = static_cast<float>(c.tx);
        e->m_fTargetY = static_cast<float>(c.ty);
        Step(e);
        EXPECT_NEAR(e->GetAngle(), c.angle, 1e-3) << c.ty;
        EXPECT_EQ(e->GetDirection(), c.dir) << c.ty;
        e->m_bActive = false;
    }
    // The boundary of the left half: exactly -180 gives -45 facing left.
    jObject_Effect* b = Fly(1634, 500, 500, 1000, 10.0f);
    flight::TurnAndFace(*b, -180.0f, 135.0f);
    EXPECT_EQ(b->GetAngle(), -45.0f);
    EXPECT_EQ(b->GetDirection(), -1);
    b->m_bActive = false;
    // On its point: action 1, then freed at the last frame with a delay of 1 or less.
    jObject_Effect* f = Fly(1634, 500, 500, 1000, 10.0f);
    f->m_fTargetX = 500;
    f->m_fTargetY = 500;
    Step(f);
    EXPECT_EQ(f->GetAction(), 1);
    EXPECT_EQ(UntilFreed(f), 11);
}

TEST_F(Shots, Kind1403DivesForItsLast150) {
    jObject_Effect* e = Fly(1403, 500, 500, 180, 32.0f);
    Step(e);
    EXPECT_EQ(e->GetY(), 500.0);
    Step(e);  // 148 left before this step: dives
    EXPECT_GT(e->GetY(), 500.0);
    // A budget smaller than its first step ends on that step.
    jObject_Effect* f = Fly(1403, 500, 700, 10, 32.0f);
    Step(f);
    EXPECT_FALSE(f->m_bActive);
}

TEST_F(Shots, Kinds1946To1949CountDownUntilTheirLastFrame) {
    jObject_Effect* e = Fly(1947, 500, 500, 20, 32.0f);
    Step(e);
    EXPECT_EQ(e->Timer(), -12);
    EXPECT_EQ(UntilFreed(e), 8);  // the last frame shows on the 10th update
}

// --- bolts ----------------------------------------------------------------------------------------

TEST_F(Shots, UntargetedBoltsFlyTheirDistance) {
    struct Case {
        int kind;
        double flown;
    } cases[] = {{1533, 500}, {1534, 500}, {1782, 800}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fly(c.kind, 100, 500, 800, 50.0f);
        int updates = 0;
        while (e->GetAction() == 0 && updates < 40) {
            Step(e);
            ++updates;
        }
        EXPECT_EQ(e->GetX() - 100.0, c.flown) << c.kind;
        e->m_bActive = false;
    }
    // 1494 multiplies its speed by its acceleration: at 1 it flies the whole 800.
    jObject_Effect* f = Fly(1494, 100, 600, 800, 49.0f);
    f->m_fAccel = 1.0f;
    while (f->GetAction() == 0 && f->GetX() < 2000) Step(f);
    EXPECT_GE(f->GetX() - 100.0, 800.0);
    EXPECT_LT(f->GetX() - 100.0, 800.0 + 70.0);
}

TEST_F(Shots, ABoltThatStopsBurstsOnTheNextUpdate) {
    jObject_Effect* e = Fly(1494, 500, 500, 800, 20.0f);
    e->m_fAccel = 0.0f;
    Step(e);
    EXPECT_EQ(e->GetX(), 520.0);
    EXPECT_EQ(e->m_fSpeed, 0.0f);
    EXPECT_EQ(e->GetAction(), 0);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->Timer(), 0);
    // Waiting first: m_nLife updates without a move.
    jObject_Effect* w = Fly(1782, 500, 700, 800, 20.0f);
    w->m_nLife = 2;
    Step(w);
    Step(w);
    EXPECT_EQ(w->GetX(), 500.0);
    Step(w);
    EXPECT_EQ(w->GetX(), 520.0);
}

TEST_F(Shots, BoltsOnATargetEndByItsRule) {
    // 100 px to the aim point at speed 32 (the target faces right: aimed 17 px in front).
    Remote(0, 55, 583, 535);
    jObject_Effect* theirs = Fly(1782, 500, 500, 1000);
    theirs->m_byTargetKind = 1;
    theirs->m_nTargetId = 55;
    me.SetPos(583, 835);
    jObject_Effect* mine = Fly(1782, 500, 800, 1000);
    mine->m_byTargetKind = 1;
    mine->m_nTargetId = kMe;
    int theirsEnd = 0, mineEnd = 0;
    for (int u = 1; u <= 8; ++u) {
        Step(theirs);
        Step(mine);
        if (!theirsEnd && theirs->GetAction() == 1) theirsEnd = u;
        if (!mineEnd && mine->GetAction() == 1) mineEnd = u;
    }
    EXPECT_EQ(theirsEnd, 4);
    EXPECT_EQ(mineEnd, 5);
    EXPECT_EQ(theirs->GetX(), 583.0);  // put on the target's x
}

TEST_F(Shots, BoltsWithoutTheirTarget) {
    // Kind 4 with an id of nobody flies straight, without the 500 cap.
    jObject_Effect* e = Fly(1533, 100, 500, 800, 50.0f);
    e->m_byTargetKind = 4;
    e->m_nTargetId = 999;
    while (e->GetAction() == 0 && e->GetX() < 2000) Step(e);
    EXPECT_EQ(e->GetX(), 900.0);
    // Kind 2 whose monster has gone stays with its distance.
    jObject_Effect* f = Fly(1533, 500, 700, 300, 50.0f);
    f->m_byTargetKind = 2;
    f->m_nTargetId = 12;
    Step(f);
    Step(f);
    EXPECT_EQ(f->GetX(), 500.0);
    EXPECT_EQ(f->Timer(), 300);
    EXPECT_TRUE(f->m_bActive);
}
