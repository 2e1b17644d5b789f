// Turning shots with spark trails, straight flights, arcing throws and fireworks, run in the
// real pool through the stage's step.
#include "FlightFixture.h"
#include "data/M000011Tbl.h"
#include "media/PackLookup.h"
#include "support/ScrambledFileWriter.h"

using efffix::AngleOf;
using efffix::Flights;
using efffix::kMe;

namespace {

class Trails : public Flights {};

}  // namespace

// --- turning shots ----------------------------------------------------------------------------

TEST_F(Trails, TheLaunchSetsTheFlightSpeed) {
    struct Case {
        int kind;
        float speed;
    } cases[] = {{1228, 15.0f}, {1229, 15.0f}, {1343, 15.0f}, {1286, 50.0f}, {1296, 5.0f}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fly(c.kind, 500, 500, 1000, 0.0f);
        EXPECT_EQ(UntilAction(e, 1), 12) << c.kind;
        EXPECT_EQ(e->m_fSpeed, c.speed) << c.kind;
        EXPECT_FALSE(e->IsLoop());
        e->m_bActive = false;
    }
}

TEST_F(Trails, Kind1293IsHeldBeforeItsOwnerAndAimsUntilFrame8) {
    fixture::EffectArt ten = fixture::UniformEffectArt({10, 4}, 2);
    me.SetPos(300, 400);
    me.SetDirection(-1);
    jObject_Effect* e = Fly(1293, 0, 0, 1000, 0.0f, kMe, &ten);
    int updates = 0;
    while (e->GetAction() == 0 && updates < 40) {
        Step(e);
        ++updates;
        if (e->GetAction() != 0) break;
        EXPECT_EQ(e->GetX(), 318.0) << updates;
        EXPECT_EQ(e->GetY(), 348.0) << updates;
        // 500 from where it is held, to the left and up.
        const double dx = e->m_fTargetX - 318.0, dy = e->m_fTargetY - 348.0;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 500.0, 0.5) << updates;
        EXPECT_LT(dx, 0.0);
        EXPECT_LT(dy, 0.0);
    }
    // Frame 8 shows on update 16 (delay 2) and its delay is 1 on update 17.
    EXPECT_EQ(updates, 17);
    EXPECT_EQ(e->m_fSpeed, 15.0f);
    EXPECT_EQ(e->GetAction(), 1);
}

TEST_F(Trails, ATargetedShotTurnsTowardItsEndPoint) {
    struct Case {
        double tx, ty;
        float angle;
        int8_t dir;
    } cases[] = {{900, 500, AngleOf(400, 0) - 90.0f, 1}, {500, 100, 90.0f, -1}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fly(1228, 500, 500, 1000, 0.0f);
        e->m_byTargetKind = 1;
        e->m_nTargetId = 55;
        e->m_fTargetX = static_cast<float>(c.tx);
        e->m_fTargetY = static_cast<float>(c.ty);
        Step(e);  // in the launch
        EXPECT_NEAR(e->GetAngle(), c.angle, 1e-3) << c.ty;
        EXPECT_EQ(e->GetDirection(), c.dir) << c.ty;
        e->m_bActive = false;
    }
}

TEST_F(Trails, AFlightFadesOverItsLast200AndEndsWhenSpent) {
    jObject_Effect* e = Fly(1228, 500, 500, 250, 25.0f);
    e->ChangeAction(1);
    e->m_fTargetX = 2000;
    e->m_fTargetY = 500;
    Step(e);
    EXPECT_EQ(e->m_bFade, 0);
    Step(e);
    EXPECT_EQ(e->Timer(), 200);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -20.0f);
    EXPECT_TRUE(e->IsLoop());
    e->m_bFade = 0;  // the fade alone would free it first; the distance frees it whatever its alpha
    for (int u = 0; u < 7; ++u) Step(e);
    EXPECT_TRUE(e->m_bActive);
    e->m_bFade = 0;
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(Trails, SparkPairsComeEverySixthFlightUpdate) {
    plat::Srand(5);
    const int b = plat::Rand() % 20;
    plat::Srand(5);
    jObject_Effect* e = Fly(1228, 500, 500, 1000, 10.0f);
    e->ChangeAction(1);
    e->m_nLife = 3;
    e->m_fTargetX = 2000;
    e->m_fTargetY = 500;
    std::vector<size_t> pairs;
    for (int u = 0; u < 4; ++u) {
        Step(e);
        pairs.push_back(Blocks(1033).size());
    }
    EXPECT_EQ(pairs, (std::vector<size_t>{0, 0, 0, 1}));
    EXPECT_EQ(e->m_nLife, 7);
    EXPECT_EQ(e->GetScale(), 1.0f);
    // Half the frame's width and three times the speed ahead, a random 0-19 up.
    const std::vector<tagPARTICLE> p = Particles(1033);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[0].x, 540.0f + 32.0f + 30.0f);
    EXPECT_FLOAT_EQ(p[0].y, 500.0f - b);
    EXPECT_EQ(Blocks(1033)[0]->gravity, 0.5f);
    // 1286 leaves none and is drawn at double size.
    jObject_Effect* f = Fly(1286, 500, 700, 1000, 10.0f);
    f->ChangeAction(1);
    f->m_fTargetX = 2000;
    f->m_fTargetY = 700;
    Step(f);
    EXPECT_EQ(f->GetScale(), 2.0f);
    EXPECT_EQ(Blocks(1033).size(), 1u);
}

TEST_F(Trails, Kind1296EndsItsFlightAtTheLastFrameAndAChildIsReleased) {
    jObject_Effect* e = Fly(1296, 500, 500, 100000, 5.0f);
    e->ChangeAction(1);
    e->m_fTargetX = 2000;
    e->m_fTargetY = 500;
    EXPECT_EQ(UntilFreed(e), 12);  // the last frame's delay reaches 0 on update 12
    // A child that has played to its end goes.
    jObject_Effect* g = Fly(1228, 500, 700, 1000, 5.0f);
    auto* child = new jObject_Effect;
    child->SetSprite(art.sprite.get());
    child->m_pMotion = art.motion.get();
    child->ChangeAction(0);
    child->SetLoop(true);
    child->m_bActive = true;
    child->m_nKind = kFixedChildKind;  // the effect's update leaves its loop flag alone
    g->m_pChild = child;
    Step(g);
    ASSERT_EQ(g->m_pChild, child);
    EXPECT_FALSE(child->IsLoop());
    int released = 0;
    for (int u = 2; u <= 30 && !released; ++u) {
        Step(g);
        if (!g->m_pChild) released = u;
    }
    EXPECT_EQ(released, 12);  // the effect's update plays it: its last frame's delay reaches 0 on the 12th
    EXPECT_TRUE(g->m_bActive);
}

// --- straight flights ----------------------------------------------------------------------------

TEST_F(Trails, TheMoveComesBeforeTheSubtraction) {
    jObject_Effect* e = Fly(1885, 500, 500, 100);
    EXPECT_EQ(UntilFreed(e), 4);
    EXPECT_EQ(e->GetX(), 628.0);
    EXPECT_EQ(e->m_fTargetX, 596.0f + 250.0f);
}

TEST_F(Trails, FadingFlightsFadeOnTheUpdateTheirDistanceRunsOut) {
    jObject_Effect* e = Fly(1483, 500, 500, 40);
    Step(e);
    EXPECT_EQ(e->m_bFade, 0);
    Step(e);
    EXPECT_EQ(e->Timer(), 0);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -15.0f);
    const double x = e->GetX();
    Step(e);
    EXPECT_EQ(e->GetX(), x);  // stands while it fades
    // 1496 waits in action 0 first, then flies and fades at -20.
    jObject_Effect* w = Fly(1496, 500, 700, 30);
    w->m_nLife = 2;
    EXPECT_EQ(UntilAction(w, 1), 3);
    EXPECT_EQ(w->GetX(), 500.0);
    Step(w);
    EXPECT_EQ(w->m_fFadeStep, -20.0f);
}

TEST_F(Trails, Kind1962CountsWholePixelsPastZero) {
    jObject_Effect* e = Fly(1962, 500, 500, 20, 7.5f);
    Step(e);
    Step(e);
    Step(e);
    EXPECT_EQ(e->Timer(), 20 - 7 - 7 - 7);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(UntilFreed(e), 6);  // the last frame shows on update 9
}

TEST_F(Trails, WaitingFlightsCountDownFirst) {
    jObject_Effect* e = Fly(1545, 500, 500, 100, 50.0f);
    e->m_nLife = 0;
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->m_nLife, -1);
    Step(e);
    EXPECT_EQ(e->GetX(), 550.0);
    EXPECT_EQ(e->Timer(), 50);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    // With a target it flies along its stored direction, not capped at 32.
    jObject_Effect* f = Fly(1810, 500, 700, 1000, 40.0f);
    f->m_nLife = 1;
    f->m_byTargetKind = 2;
    f->SetMoveDirection(0.6f, 0.8f, 0.0f);
    Step(f);
    Step(f);
    EXPECT_DOUBLE_EQ(f->GetX(), 524.0);
    EXPECT_DOUBLE_EQ(f->GetY(), 732.0);
    EXPECT_EQ(f->Timer(), 960);
}

TEST_F(Trails, SkillSpeedFactorFromValueRow5) {
    SkillDataRec rec;
    rec.id = 31501;
    for (int r = 0; r < 6; ++r) {
        SkillEffect fx;
        for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = r == 5 ? 0.5f : 9.0f;
        rec.effects.push_back(fx);
    }
    const auto bytes = fixture::SkillDataFile({rec});
    g_M000011Tbl = M000011Tbl();
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    jObject_Effect* e = Fly(1492, 500, 500, 1000, 40.0f);
    e->SetSkill(31501, 3);
    Step(e);
    EXPECT_EQ(e->GetX(), 540.0);
    EXPECT_EQ(e->m_fSpeed, 20.0f);
    Step(e);
    EXPECT_EQ(e->GetX(), 560.0);
    // Without a record the factor is 0: from the second update it moves by its acceleration.
    jObject_Effect* f = Fly(1493, 500, 700, 1000, 40.0f);
    f->SetSkill(99999, 3);
    f->m_fAccel = 2.0f;
    Step(f);
    EXPECT_EQ(f->GetX(), 542.0);
    Step(f);
    EXPECT_EQ(f->GetX(), 544.0);
    // Without acceleration it stalls in action 0 with its distance.
    jObject_Effect* g = Fly(1493, 500, 900, 1000, 40.0f);
    Step(g);
    Step(g);
    Step(g);
    EXPECT_EQ(g->GetX(), 540.0);
    EXPECT_EQ(g->GetAction(), 0);
    EXPECT_EQ(g->Timer(), 960);
    g_M000011Tbl = M000011Tbl();
}

TEST_F(Trails, TargetedFlightsHoldOnANegativeDistance) {
    struct Case {
        int kind;
        uint8_t targetKind;
        bool moves;
    } cases[] = {{1911, 1, false}, {1932, 4, false}, {1882, 1, false}, {1925, 1, false}, {1925, 2, true}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fly(c.kind, 500, 500, -5);
        e->m_byTargetKind = c.targetKind;
        e->m_nTargetId = 3;
        Step(e);
        EXPECT_EQ(e->GetX() != 500.0, c.moves) << c.kind;
        EXPECT_TRUE(e->m_bActive) << c.kind;
        e->m_bActive = false;
    }
    // A distance of exactly 0 ends them at once.
    jObject_Effect* f = Fly(1911, 500, 500, 0);
    f->m_byTargetKind = 1;
    Step(f);
    EXPECT_FALSE(f->m_bActive);
    EXPECT_EQ(f->GetX(), 500.0);
    jObject_Effect* g = Fly(1882, 500, 500, 0);
    g->m_byTargetKind = 1;
    Step(g);
    EXPECT_EQ(g->GetAction(), 1);
}

TEST_F(Trails, Kind1875BurstsOnTouchingAPlayer) {
    jObject_Player* p = Remote(2, 40, 520, 500);
    p->SetSprite(art.sprite.get());
    p->m_pMotion = art.motion.get();
    p->ChangeAction(0);
    jObject_Effect* e = Fly(1875, 500, 500, 1000, 10.0f);
    e->m_nTargetId = -1;  // no touch test
    Step(e);
    EXPECT_EQ(e->GetAction(), 0);
    e->m_nTargetId = 40;
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->GetX(), 520.0);  // the flight step of the same update still runs
}

// --- throws ------------------------------------------------------------------------------------

TEST_F(Trails, AThrowRisesLevelsAndFalls) {
    jObject_Effect* e = Fly(1928, 500, 500, 200, 10.0f);
    e->m_nLife = 200;
    e->SetMoveDirection(1.0f, 0.0f, 0.0f);
    e->m_fTargetX = 700;
    e->m_fTargetY = 520;
    std::vector<double> rise;
    int landed = 0;
    for (int u = 1; u <= 30 && !landed; ++u) {
        const double y = e->GetY();
        Step(e);
        if (e->GetAction() == 1) landed = u;
        else rise.push_back(y - e->GetY());
    }
    ASSERT_EQ(rise.size(), 20u);
    EXPECT_DOUBLE_EQ(rise[0], 27.0);     // 190 left: nearly 30 up
    EXPECT_DOUBLE_EQ(rise[4], 15.0);     // 150 left
    EXPECT_DOUBLE_EQ(rise[9], 0.0);      // 100 left: level
    EXPECT_DOUBLE_EQ(rise[18], -27.0);   // 10 left
    EXPECT_DOUBLE_EQ(rise[19], -30.0);   // 0 left is not yet a landing
    EXPECT_EQ(landed, 21);               // below 0
    EXPECT_EQ(e->GetX(), 700.0);
    EXPECT_EQ(e->GetY(), 520.0);
    EXPECT_EQ(e->GetScale(), 1.0f);
    EXPECT_EQ(UntilFreed(e), 9);  // 1928 goes as its last frame shows
}

TEST_F(Trails, ShortThrowsLandAtOnceAndTheLargeKindsGrow) {
    jObject_Effect* e = Fly(1266, 500, 500, 300, 10.0f);
    e->m_nLife = 9;
    e->SetMoveDirection(1.0f, 0.0f, 0.0f);
    e->m_fTargetX = 600;
    e->m_fTargetY = 450;
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->GetX(), 600.0);
    EXPECT_EQ(e->GetScale(), 4.5f);
    EXPECT_EQ(UntilFreed(e), 12);  // at the last frame once its delay is 0
    EXPECT_EQ(e->m_fSpeed, 0.0f);
    // The flight step keeps the speed at 32 or less.
    jObject_Effect* f = Fly(1268, 500, 700, 300, 40.0f);
    f->m_nLife = 300;
    f->SetMoveDirection(1.0f, 0.0f, 0.0f);
    Step(f);
    EXPECT_EQ(f->GetX(), 532.0);
}

// --- fireworks ------------------------------------------------------------------------------------

namespace {
class Fireworks : public Trails {
protected:
    // A rocket in its flight, on its point: it bursts on its next update.
    jObject_Effect* Ready(int kind, double x, double y) {
        jObject_Effect* e = Fly(kind, x, y, 0, 0.0f, kMe, &three);
        e->ChangeAction(2);
        e->SetTarget(static_cast<float>(x), static_cast<float>(y), 0.0f);
        return e;
    }
};
}  // namespace

TEST_F(Fireworks, WaitLaunchAndSlowFlight) {
    jObject_Effect* e = Fly(130, 1000, 600, 0, 10.0f, kMe, &three);
    e->m_nLife = 2;
    e->SetTarget(1000, 100, 0);
    Step(e);
    Step(e);
    EXPECT_EQ(e->GetAction(), 0);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(UntilAction(e, 2), 12);
    EXPECT_EQ(Playing(470), 1);
    EXPECT_EQ(Particles(1017).size(), 0u);
    Step(e);
    EXPECT_EQ(e->GetY(), 590.0);
    EXPECT_FLOAT_EQ(e->m_fSpeed, 9.7f);
    EXPECT_TRUE(e->IsLoop());
    // Slowing by 0.3 an update: it stops short of its point and bursts where it stands.
    const int updates = UntilFreed(e, 200);
    EXPECT_GT(updates, 0);
    EXPECT_GT(e->GetY(), 100.0);
    EXPECT_FALSE(Particles(1017).empty());
}

TEST_F(Fireworks, FourPatternsOfSparksEachWithItsSound) {
    const size_t sparks[4] = {12, 32, 30, 25};
    const int slots[4] = {471, 472, 473, 473};
    bool seen[4] = {};
    for (unsigned seed = 1; seed < 40; ++seed) {
        plat::Srand(seed);
        const int pattern = plat::Rand() % 4;
        if (seen[pattern]) continue;
        seen[pattern] = true;
        particles.Clear();
        StopSounds();
        jObject_Effect* e = Ready(131, 1000, 500);
        plat::Srand(seed);
        Step(e);
        EXPECT_FALSE(e->m_bActive);
        const std::vector<tagPARTICLE> p = Particles(1017);
        ASSERT_EQ(p.size(), sparks[pattern]) << pattern;
        for (const tagPARTICLE& s : p) {
            EXPECT_EQ(s.sprite, GetEffectSprite(2253));
            EXPECT_EQ(s.scale, 1.5f);
        }
        // 24 voices: the sparks past them find no free one.
        EXPECT_EQ(Playing(slots[pattern]), std::min<int>(24, static_cast<int>(sparks[pattern]))) << pattern;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(Fireworks, TheRingTakesItsRandomValuesInOrder) {
    unsigned seed = 1;
    for (;; ++seed) {
        plat::Srand(seed);
        plat::Rand();  // the spark sprite of 101
        if (plat::Rand() % 4 == 0) break;
    }
    plat::Srand(seed);
    const int sprite = 2224 + plat::Rand() % 3;
    plat::Rand();
    const int r = plat::Rand() % 50 + 50, s = plat::Rand() % 5;
    jObject_Effect* e = Ready(101, 900, 400);
    plat::Srand(seed);
    Step(e);
    const std::vector<tagPARTICLE> p = Particles(1017);
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[0].sprite, GetEffectSprite(sprite));
    EXPECT_FLOAT_EQ(p[0].x, 900.0f);
    EXPECT_NEAR(p[0].vx, static_cast<float>(r), 1e-4);  // angle 0: straight along x
    EXPECT_NEAR(p[0].vy, 0.0f, 1e-4);
    EXPECT_NEAR(p[3].vy, -static_cast<float>(r), 1e-3);  // angle 90
    EXPECT_EQ(Blocks(1017)[0]->gravity, static_cast<float>(s));
}

TEST_F(Fireworks, WithoutALocalPlayerTheSoundsSitAtTheRocket) {
    stage->m_pMyPlayer = nullptr;
    jObject_Effect* e = Fly(132, 1900, 100, 0, 0.0f, kMe, &three);
    e->ChangeAction(1);
    UntilAction(e, 2);
    EXPECT_EQ(Playing(470), 1);
}
