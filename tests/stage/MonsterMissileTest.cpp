// The monsters' missiles: the flight that spends the budget, the aimed flight, the kinds with a
// flight or an ending of their own, the fan of kind 6528 and the burst.
#include <cmath>
#include <utility>
#include <vector>

#include "KindStepFixture.h"
#include "core/CLog.h"
#include "objects/MonsterEffectFlag.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "support/WalkerTileMap.h"

using kindfix::kMe;

namespace {

constexpr int kCaster = 900;

std::string LogOf(const fixture::ScopedCwd& cwd) {
    const auto bytes = fixture::ReadAll(cwd.Path() / "Vesk.log");
    return std::string(bytes.begin(), bytes.end());
}
// Positions are kept to a tenth of a pixel.
constexpr double kTenth = 0.051;

class Missiles : public kindfix::KindSteps {
protected:
    void SetUp() override {
        KindSteps::SetUp();
        g_bEffect6422Active = 0;
    }
    void TearDown() override {
        g_bEffect6422Active = 0;
        KindSteps::TearDown();
    }
    // A missile of the caster at (x, y): budget, speed, target kind and facing.
    jObject_Effect* Missile(int kind, double x, double y, int timer, float speed, uint8_t targetKind = 0,
                            int8_t d = 1, fixture::EffectArt* a = nullptr) {
        jObject_Effect* e = Fresh(kind, x, y, kCaster, a ? a : &longAction);
        e->Timer() = timer;
        e->m_fSpeed = speed;
        e->m_byTargetKind = targetKind;
        e->SetDirection(d);
        e->SetLoop(true);
        return e;
    }
    // Aimed at the local player's point (tx, ty) with an aim angle.
    jObject_Effect* Aimed(int kind, double x, double y, float tx, float ty, float aim, int target = kMe) {
        jObject_Effect* e = Missile(kind, x, y, 2000, 32.0f, 1);
        e->m_nTargetId = static_cast<int16_t>(target);
        e->m_fTargetX = tx;
        e->m_fTargetY = ty;
        e->m_fAimAngle = aim;
        return e;
    }
};

}  // namespace

TEST_F(Missiles, TheBudgetAtZeroStartsTheBurst) {
    const struct {
        int kind;
        int timer;
        float speed;
        int action;  // after one update
        int timerAfter;
    } cases[] = {
        {3002, 0, 32.0f, 1, 0},     // made with nothing to spend
        {3002, 32, 31.6f, 1, 0},    // 0.4 left truncates to exactly 0
        {3002, 33, 31.6f, 0, 1},    // 1.4 left truncates to 1: flies on
        {3002, 20, 32.0f, 1, 0},    // below 0
        {6532, 0, 12.0f, 1, 0},     // a fan missile that bursts
        {3130, 0, 32.0f, 1, 0},
    };
    for (const auto& c : cases) {
        jObject_Effect* e = Missile(c.kind, 100, 500, c.timer, c.speed);
        Step(e);
        EXPECT_TRUE(e->m_bActive) << c.kind << " " << c.timer;
        EXPECT_EQ(e->GetAction(), c.action) << c.kind << " " << c.timer;
        EXPECT_EQ(e->Timer(), c.timerAfter) << c.kind << " " << c.timer;
        e->m_bActive = false;
    }
}

TEST_F(Missiles, SomeKindsAreFreedInsteadOfBursting) {
    const int freed[] = {3060, 3080, 3781, 3990, 6401, 6411, 6416, 6420, 6422, 6528, 6529, 6530, 6531};
    for (int kind : freed) {
        g_bEffect6422Active = 1;
        jObject_Effect* e = Missile(kind, 100, 500, 0, 32.0f);
        Step(e);
        EXPECT_FALSE(e->m_bActive) << kind;
        EXPECT_EQ(e->GetAction(), 0) << kind;
        // Only the end of a kind-6422 missile clears the barrage flag.
        EXPECT_EQ(g_bEffect6422Active, kind == 6422 ? 0 : 1) << kind;
    }
}

TEST_F(Missiles, StraightFlightSpendsTheStepAndSomeKindsHoldTheirAngle) {
    const struct {
        int kind;
        int8_t d;
        float angleAfter;  // set to 40 before the update
    } cases[] = {
        {3002, 1, 40.0f}, {3002, -1, 40.0f}, {3060, 1, 0.0f}, {3130, -1, 0.0f}, {6416, 1, 0.0f}, {6401, 1, 55.0f},
    };
    for (const auto& c : cases) {
        jObject_Effect* e = Missile(c.kind, 500, 500, 100, 32.0f, 0, c.d);
        e->SetAngle(40.0f);
        Step(e);
        EXPECT_EQ(e->GetX(), 500.0 + 32 * c.d) << c.kind;
        EXPECT_EQ(e->GetY(), 500.0) << c.kind;
        EXPECT_EQ(e->Timer(), 68) << c.kind;
        EXPECT_EQ(e->GetAngle(), c.angleAfter) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(Missiles, AimedFlightTurnsToTheAimAndFliesToThePoint) {
    Monster(0, kCaster, 300, 300)->SetDirection(-1);
    const struct {
        int kind;
        float tx, ty;
        double x, y;  // after one update from (100, 500)
        float angle;
        int8_t d;
    } cases[] = {
        {3002, 400, 535, 132, 500, -60.0f, 1},  // 35 above the point
        {3840, 100, 600, 100, 532, -60.0f, 1},  // the exact point
        {6489, 100, 600, 100, 532, -60.0f, 1},
        {6401, 400, 535, 132, 500, 15.0f, 1},   // no aim turn; it spins
        {3875, 400, 535, 132, 500, 0.0f, -1},   // no aim turn; its monster's facing
        {6490, 400, 535, 132, 500, 0.0f, -1},
    };
    for (const auto& c : cases) {
        jObject_Effect* e = Aimed(c.kind, 100, 500, c.tx, c.ty, 30.0f);
        Step(e);
        EXPECT_NEAR(e->GetX(), c.x, 0.01) << c.kind;
        EXPECT_NEAR(e->GetY(), c.y, 0.01) << c.kind;
        EXPECT_EQ(e->Timer(), 1968) << c.kind;
        EXPECT_EQ(e->GetAngle(), c.angle) << c.kind;
        EXPECT_EQ(e->GetDirection(), c.d) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(Missiles, AMissileAimedAtAnAbsentPlayerBurstsWhereItIs) {
    Remote(0, 43, 400, 500);
    jObject_Effect* e = Aimed(3002, 100, 500, 400, 535, 30.0f, 42);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->GetX(), 100.0);
    EXPECT_EQ(e->GetAngle(), 0.0f);  // nothing else of the aimed flight ran
    e->m_bActive = false;
    // With the player among the remote ones it flies.
    Remote(3, 42, 400, 500);
    jObject_Effect* f = Aimed(3002, 100, 500, 400, 535, 30.0f, 42);
    Step(f);
    EXPECT_EQ(f->GetAction(), 0);
    EXPECT_EQ(f->GetX(), 132.0);
    // The local player must be active.
    me.m_bActive = false;
    jObject_Effect* g = Aimed(3002, 100, 500, 400, 535, 30.0f, kMe);
    Step(g);
    EXPECT_EQ(g->GetAction(), 1);
}

TEST_F(Missiles, Kind3874FliesAtItsMonstersHeightAndEndsWithoutIt) {
    Monster(0, kCaster, 500, 300);
    jObject_Effect* e = Aimed(3874, 100, 500, 400, 535, 30.0f);
    Step(e);
    // Toward (400, 300): 32 along (300, -200).
    const double len = std::sqrt(300.0 * 300.0 + 200.0 * 200.0);
    EXPECT_NEAR(e->GetX(), 100.0 + 32.0 * 300.0 / len, kTenth);
    EXPECT_NEAR(e->GetY(), 500.0 - 32.0 * 200.0 / len, kTenth);
    EXPECT_EQ(e->Timer(), 1968);
    EXPECT_EQ(e->GetAngle(), 0.0f);
    e->m_bActive = false;
    // No monster of its id: the step has no length, the flight ends and the missile goes,
    // with a log line.
    fixture::ScopedCwd cwd("missile_log");
    g_Log.Open();
    project->GetMonster(0)->m_nServerId = kCaster + 1;
    jObject_Effect* f = Aimed(3874, 100, 500, 400, 535, 30.0f);
    Step(f);
    EXPECT_FALSE(f->m_bActive);
    EXPECT_FALSE(f->m_bShow);
    EXPECT_EQ(f->GetX(), 100.0);
    EXPECT_EQ(f->GetY(), 500.0);
    EXPECT_NE(LogOf(cwd).find("kind 3874 without a monster of id 900"), std::string::npos);
}

// With its monster facing left kind 6426 turns the other way by 15 a step (the rule as written
// would flip between two angles).
TEST_F(Missiles, Kind6426SpinsWithItsMonstersFacing) {
    const struct {
        bool monster;
        int8_t facing;
        std::vector<float> angles;
    } cases[] = {
        {true, 1, {15.0f, 30.0f, 45.0f}},
        {true, -1, {-15.0f, -30.0f, -45.0f}},
        {false, 1, {15.0f, 30.0f, 45.0f}},
    };
    for (const auto& c : cases) {
        if (c.monster)
            Monster(0, kCaster, 300, 300)->SetDirection(c.facing);
        else
            project->GetMonster(0)->Reset();
        jObject_Effect* e = Missile(6426, 100, 500, 1000, 10.0f);
        std::vector<float> got;
        for (int u = 0; u < 3; ++u) {
            Step(e);
            got.push_back(e->GetAngle());
        }
        EXPECT_EQ(got, c.angles) << int(c.facing) << c.monster;
        e->m_bActive = false;
    }
}

TEST_F(Missiles, KindsThatStepWithoutSpendingTheBudget) {
    const struct {
        int kind;
        int8_t d;
        double x;
    } cases[] = {{3088, 1, 489}, {3088, -1, 511}, {6452, 1, 513}, {6452, -1, 487}, {3418, 1, 510}, {3418, -1, 490}};
    for (const auto& c : cases) {
        jObject_Effect* e = Missile(c.kind, 500, 400, 300, 32.0f, 0, c.d);
        Step(e);
        Step(e);
        EXPECT_EQ(e->GetX(), 500 + 2 * (c.x - 500)) << c.kind << " " << int(c.d);
        EXPECT_EQ(e->GetY(), 400.0) << c.kind;
        EXPECT_EQ(e->Timer(), 300) << c.kind;
        EXPECT_EQ(e->GetAction(), 0) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(Missiles, Kind3140FliesToItsPointWhateverItsTarget) {
    jObject_Effect* e = Missile(3140, 100, 100, 100, 32.0f, 7);
    e->m_fTargetX = 100;
    e->m_fTargetY = 300;
    Step(e);
    EXPECT_EQ(e->GetY(), 132.0);
    EXPECT_EQ(e->Timer(), 68);
    // Kinds without their own row take no step for such a target kind.
    jObject_Effect* f = Missile(3002, 100, 100, 100, 32.0f, 7);
    Step(f);
    EXPECT_EQ(f->GetX(), 100.0);
    EXPECT_EQ(f->Timer(), 100);
}

TEST_F(Missiles, Kind3488TurnsSixDegreesAStepAndGoesWhenItsFlightEnds) {
    for (int8_t d : {int8_t(1), int8_t(-1)}) {
        jObject_Effect* e = Missile(3488, 500, 500, 40, 32.0f, 0, d);
        Step(e);
        EXPECT_EQ(e->GetAngle(), 6.0f * d);
        EXPECT_EQ(e->Timer(), 8);
        EXPECT_EQ(e->GetX(), 500.0 + 32 * d);
        Step(e);
        EXPECT_FALSE(e->m_bActive) << int(d);
    }
}

TEST_F(Missiles, Kinds6513To6520EndOnAStepOfHalfAPixelOrLess) {
    const struct {
        int kind;
        float speed;
        int action;
    } cases[] = {{6513, 0.5f, 1}, {6520, 0.4f, 1}, {6517, 0.6f, 0}, {3002, 0.5f, 0}};
    for (const auto& c : cases) {
        jObject_Effect* e = Missile(c.kind, 500, 500, 100, c.speed);
        Step(e);
        EXPECT_EQ(e->GetAction(), c.action) << c.kind << " " << c.speed;
        e->m_bActive = false;
    }
}

TEST_F(Missiles, Kind3484WandersBetweenSixPointsPickedEachStep) {
    const double points[6][2] = {{100, 100}, {200, 200}, {400, 400}, {800, 800}, {700, 700}, {500, 500}};
    plat::Srand(77);
    std::vector<int> picks;
    for (int u = 0; u < 6; ++u) picks.push_back(plat::Rand() % 6);
    plat::Srand(77);
    jObject_Effect* e = Missile(3484, 600, 300, 5000, 32.0f);
    for (int u = 0; u < 6; ++u) {
        const double x0 = e->GetX(), y0 = e->GetY();
        Step(e);
        const double dx = points[picks[u]][0] - x0, dy = points[picks[u]][1] - y0;
        const double len = std::sqrt(dx * dx + dy * dy);
        const double f = len < 32.0 ? 1.0 : 32.0 / len;
        // Both the start and the end read to a tenth.
        EXPECT_NEAR(e->GetX(), x0 + dx * f, 2 * kTenth) << "update " << u;
        EXPECT_NEAR(e->GetY(), y0 + dy * f, 2 * kTenth) << "update " << u;
    }
    // At its end the burst replaces the action 2 it first asks for.
    e->Timer() = 10;
    Step(e);
    EXPECT_EQ(e->Timer(), 0);
    EXPECT_EQ(e->GetAction(), 1);
}

TEST_F(Missiles, Kind3880SinksTowardTheGroundAndBurstsOnIt) {
    walkerfix::WalkerTileMap tiles(*project);
    Monster(0, kCaster, 300, 300);
    jObject_Effect* e = Missile(3880, 100, 500, 300, 32.0f);
    Step(e);
    const double s = 32.0 / std::sqrt(2.0);
    EXPECT_NEAR(e->GetX(), 100.0 + s, kTenth);
    EXPECT_NEAR(e->GetY(), 500.0 + s, kTenth);
    EXPECT_EQ(e->GetAction(), 0);
    EXPECT_EQ(e->Timer(), 300);
    // From just above the ground row the step reaches it.
    jObject_Effect* f = Missile(3880, 100, walkerfix::kGroundRow1 * 32 - 10, 300, 32.0f);
    Step(f);
    EXPECT_EQ(f->GetAction(), 1);
    // A wall cell is no ground: it flies on into it.
    jObject_Effect* w = Missile(3880, walkerfix::kWallColumn * 32 - 20, 500, 300, 32.0f);
    Step(w);
    EXPECT_GE(w->GetX(), walkerfix::kWallColumn * 32.0);
    EXPECT_EQ(w->GetAction(), 0);
    // Without an active monster of its id it does not move.
    project->GetMonster(0)->m_bActive = false;
    jObject_Effect* g = Missile(3880, 100, 500, 300, 32.0f);
    Step(g);
    EXPECT_EQ(g->GetX(), 100.0);
    EXPECT_EQ(g->GetY(), 500.0);
}

TEST_F(Missiles, Kinds3509And3513LiftOnTheirFirstFrameThenFlyTheirBurst) {
    fixture::EffectArt six = fixture::UniformEffectArt({2, 30}, 6);
    const struct {
        int kind;
        double x, y;
    } cases[] = {{3509, 1350, 400}, {3513, 1250, 250}};
    for (const auto& c : cases) {
        jObject_Effect* e = Missile(c.kind, 1500, 500, 100, 32.0f, 0, 1, &six);
        Step(e);
        EXPECT_EQ(e->GetX(), c.x) << c.kind;
        EXPECT_EQ(e->GetY(), c.y) << c.kind;
        EXPECT_EQ(e->GetDirection(), -1) << c.kind;
        int u = 1;
        while (e->GetAction() == 0 && u < 20) Step(e), ++u;
        ASSERT_EQ(e->GetAction(), 1) << c.kind;
        EXPECT_EQ(e->Timer(), 800) << c.kind;
        // The burst flies 32 a step to the left; a budget of 800 goes below 0 on the 26th step.
        const double x = e->GetX();
        for (int b = 1; b <= 25; ++b) {
            Step(e);
            ASSERT_TRUE(e->m_bActive) << c.kind << " burst " << b;
        }
        EXPECT_EQ(e->GetX(), x - 25 * 32);
        EXPECT_EQ(e->Timer(), 0);
        Step(e);
        EXPECT_FALSE(e->m_bActive) << c.kind;
    }
}

TEST_F(Missiles, Kind3512HoldsThenDrivesItsBurstWithoutFreeingAtTheBudget) {
    fixture::EffectArt art = fixture::UniformEffectArt({1, 40}, 1);
    jObject_Effect* e = Missile(3512, 500, 500, 100, 32.0f, 0, 1, &art);
    Step(e);
    ASSERT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->Timer(), 200);
    for (int b = 1; b <= 11; ++b) Step(e);
    // 200 - 11 × 20 is below 0: the budget is 0 and it stays.
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(e->Timer(), 0);
    EXPECT_EQ(e->GetX(), 500.0 + 11 * 20);
    EXPECT_EQ(e->m_fSpeed, 20.0f);
}

TEST_F(Missiles, ABurstWithoutAUsableMotionIsFreedAtOnce) {
    fixture::EffectArt oneAction = fixture::UniformEffectArt({4}, 3);
    fixture::EffectArt emptyBurst = fixture::UniformEffectArt({4, 0}, 3);
    jObject_Effect* a = Missile(3002, 100, 500, 0, 32.0f, 0, 1, &oneAction);
    Step(a);
    EXPECT_FALSE(a->m_bActive);
    jObject_Effect* b = Missile(3002, 100, 500, 0, 32.0f, 0, 1, &emptyBurst);
    Step(b);
    Step(b);
    EXPECT_FALSE(b->m_bActive);
    jObject_Effect* c = Missile(3002, 100, 500, 0, 32.0f);
    c->m_pMotion = nullptr;
    Step(c);
    EXPECT_FALSE(c->m_bActive);
    // With a burst to show it plays it out, without looping.
    jObject_Effect* d = Missile(3002, 100, 500, 0, 32.0f, 0, 1, &quick);
    Step(d);
    EXPECT_EQ(d->GetAction(), 1);
    int u = 0;
    while (d->m_bActive && u < 20) {
        Step(d);
        EXPECT_FALSE(d->IsLoop());
        ++u;
    }
    EXPECT_FALSE(d->m_bActive);
    EXPECT_EQ(u, 4);
}

TEST_F(Missiles, Kind3462And6489HoldAngleZeroInTheirBurst) {
    for (int kind : {3462, 6489, 3002}) {
        jObject_Effect* e = Missile(kind, 100, 500, 0, 32.0f);
        Step(e);
        e->SetAngle(33.0f);
        Step(e);
        EXPECT_EQ(e->GetAngle(), kind == 3002 ? 33.0f : 0.0f) << kind;
        e->m_bActive = false;
    }
}

// A golden run of the fan: kind 6528 made with a budget of 2000 and speed 12 spends 12 on its
// first update (frame 0, budget 1988) and fans out seven missiles that fly 12 a step, drawn into
// the device's back buffer where the table puts them.
TEST_F(Missiles, GoldenRunOfTheFanOf6528) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt drawn = fixture::UniformEffectArt({8, 8}, 6, 8, 0xFC00, true);
    Monster(0, kCaster, 1000, 300);
    for (int8_t d : {int8_t(1), int8_t(-1)}) {
        jObject_Effect* e = Missile(6528, 1000, 300, 2000, 12.0f, 0, d, &drawn);
        e->m_nAttack = 77;
        Step(e);
        ASSERT_EQ(e->Timer(), 1988);
        const double x = 1000 + 12 * d, y = 300;
        const struct {
            int kind;
            double x, y;
            int8_t facing;
        } fan[] = {
            {6529, x - 10 * d, y + 100, d},  {6530, x - 10 * d, y + 200, d},  {6531, x - 10 * d, y + 300, d},
            {6532, x - 250 * d, y, int8_t(-d)},       {6533, x - 250 * d, y + 100, int8_t(-d)},
            {6534, x - 250 * d, y + 200, int8_t(-d)}, {6535, x - 250 * d, y + 300, int8_t(-d)},
        };
        std::vector<jObject_Effect*> made;
        for (const auto& f : fan) {
            const auto all = AllOfKind(f.kind);
            ASSERT_EQ(all.size(), 1u) << f.kind;
            jObject_Effect* m = all[0];
            EXPECT_EQ(m->GetX(), f.x) << f.kind;
            EXPECT_EQ(m->GetY(), f.y) << f.kind;
            EXPECT_EQ(m->GetDirection(), f.facing) << f.kind;
            EXPECT_EQ(m->m_byTargetKind, 0) << f.kind;
            EXPECT_EQ(m->m_nTargetId, -1) << f.kind;
            EXPECT_EQ(m->m_fSpeed, 12.0f) << f.kind;
            EXPECT_EQ(m->Timer(), 2000) << f.kind;
            EXPECT_EQ(m->m_nAttack, 77) << f.kind;
            m->SetSprite(drawn.sprite.get());
            m->m_pMotion = drawn.motion.get();
            m->ChangeAction(0);
            made.push_back(m);
        }
        // Its next update is no fan update.
        Step(e);
        EXPECT_EQ(e->Timer(), 1976);
        for (const auto& f : fan) EXPECT_EQ(LiveOfKind(f.kind), 1) << f.kind;
        for (int u = 1; u <= 5; ++u)
            for (size_t i = 0; i < made.size(); ++i) {
                Step(made[i]);
                const double wx = fan[i].x + 12.0 * u * fan[i].facing;
                const int left = static_cast<int>(wx) - 160, top = static_cast<int>(fan[i].y) - 120;
                const auto [px, py] = screen.Draw(*made[i], left, top);
                EXPECT_EQ(px, 160) << fan[i].kind << " update " << u;
                EXPECT_EQ(py, 120) << fan[i].kind << " update " << u;
                EXPECT_EQ(made[i]->Timer(), 2000 - 12 * u) << fan[i].kind;
            }
        for (jObject_Effect* m : made) m->m_bActive = false;
        e->m_bActive = false;
    }
    // No fan on another budget or another frame.
    jObject_Effect* late = Missile(6528, 1000, 300, 1990, 12.0f, 0, 1, &drawn);
    Step(late);
    EXPECT_EQ(LiveOfKind(6529), 0);
    late->m_bActive = false;
    jObject_Effect* later = Missile(6528, 1000, 300, 2000, 12.0f, 0, 1, &drawn);
    later->SetFrame(1);
    Step(later);
    EXPECT_EQ(LiveOfKind(6529), 0);
    later->m_bActive = false;
    // Its monster gone (no slot holds its id; an inactive slot would still be found), none of
    // the fan can be made: a log line says so.
    fixture::ScopedCwd cwd("fan_log");
    g_Log.Open();
    project->GetMonster(0)->m_bActive = false;
    project->GetMonster(0)->m_nServerId = -900;
    jObject_Effect* alone = Missile(6528, 1000, 300, 2000, 12.0f, 0, 1, &drawn);
    Step(alone);
    EXPECT_EQ(LiveOfKind(6529), 0);
    EXPECT_NE(LogOf(cwd).find("kind 6528 of monster 900 made 0 of its 7 fan missiles"), std::string::npos);
}
