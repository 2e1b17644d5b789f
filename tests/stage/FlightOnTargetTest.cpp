// Skill projectiles on a target, the steps after a flight, and the projectiles whose flight
// the skill id picks; run in the real pool through the stage's step.
#include "FlightFixture.h"

using efffix::AngleOf;
using efffix::Flights;
using efffix::kMe;

namespace {

class OnTarget : public Flights {
protected:
    jObject_Effect* Shot(int kind, uint8_t targetKind, int16_t targetId, double x, double y, int timer = 1000,
                         float speed = 32.0f) {
        jObject_Effect* e = Spawn(kind, x, y);
        e->m_byTargetKind = targetKind;
        e->m_nTargetId = targetId;
        e->Timer() = timer;
        e->m_fSpeed = speed;
        return e;
    }
};

}  // namespace

TEST_F(OnTarget, EachTargetKindFindsItsCase) {
    jObject_Player* remote = Remote(3, 55, 300, 300);
    jObject_Monster* monster = Monster(5, 55, 400, 400);
    jObject_Monster* namesake = Monster(6, kMe, 450, 450);
    struct Case {
        uint8_t kind;
        int16_t id;
        jObject* want;
        int targetCase;
    } cases[] = {
        {1, kMe, &me, 1},      {1, 55, remote, 2},  {2, 55, monster, 3}, {4, kMe, &me, 4},
        {4, 55, remote, 5},    {1, 99, nullptr, 0}, {2, 99, nullptr, 0}, {3, 55, nullptr, 0},
        {0, 55, nullptr, 0},
    };
    jObject_Effect* e = Shot(1101, 0, -1, 500, 500);
    for (const Case& c : cases) {
        e->m_byTargetKind = c.kind;
        e->m_nTargetId = c.id;
        const flight::Target t = flight::FindTarget(*stage, *e);
        EXPECT_EQ(t.object, c.want) << int(c.kind) << "/" << c.id;
        EXPECT_EQ(t.targetCase, c.targetCase) << int(c.kind) << "/" << c.id;
    }
    // Kind 4 without the player falls back on a monster of that id (case 6); an inactive
    // local player counts as none, and kind 1 then finds nothing.
    remote->m_bActive = false;
    e->m_byTargetKind = 4;
    e->m_nTargetId = 55;
    EXPECT_EQ(flight::FindTarget(*stage, *e).object, monster);
    EXPECT_EQ(flight::FindTarget(*stage, *e).targetCase, 6);
    me.m_bActive = false;
    e->m_nTargetId = kMe;
    EXPECT_EQ(flight::FindTarget(*stage, *e).object, namesake);
    e->m_byTargetKind = 1;
    EXPECT_EQ(flight::FindTarget(*stage, *e).object, nullptr);
    me.m_bActive = true;
    stage->m_pMyPlayer = nullptr;
    EXPECT_EQ(flight::FindTarget(*stage, *e).object, nullptr);
}

TEST_F(OnTarget, NoTargetFoundEndsOnTheFirstUpdate) {
    // Target kind 0 with an id, and the local player missing from the stage.
    jObject_Effect* e = Shot(1101, 0, 5, 500, 500);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 500.0);
    stage->m_pMyPlayer = nullptr;
    jObject_Effect* f = Shot(1101, 1, kMe, 500, 500);
    Step(f);
    EXPECT_FALSE(f->m_bActive);
}

TEST_F(OnTarget, AimLettersTurnTheSprite) {
    // The aim point is 35 above the target: a target 100 right of (500, 465) + 35 lies at 90°.
    const float right = AngleOf(100, 0), left = AngleOf(-100, 0);
    struct Case {
        int kind;
        double tx;
        float angle;
        int8_t dir;
    } cases[] = {
        {1426, 600, 0.0f, 1},            // A
        {1101, 600, right - 90.0f, 1},   // D
        {1101, 400, left - 90.0f, 1},    // D keeps the facing
        {1568, 600, right - 90.0f, 1},   // B, right of -180..0
        {1568, 400, left + 90.0f, -1},   // B, inside -180..0
    };
    for (const Case& c : cases) {
        Remote(0, 55, c.tx, 500);
        jObject_Effect* e = Shot(c.kind, 1, 55, 500, 465);
        Step(e);
        EXPECT_NEAR(e->GetAngle(), c.angle, 1e-3) << c.kind << " to " << c.tx;
        EXPECT_EQ(e->GetDirection(), c.dir) << c.kind << " to " << c.tx;
        e->m_bActive = false;
    }
}

TEST_F(OnTarget, PlayersEndOnAZeroMoveRemotePlayersOnAShortStep) {
    // 100 px from the aim point at speed 32: steps of 32, 32, 32 and 4.
    me.SetPos(600, 535);
    jObject_Effect* mine = Shot(1101, 1, kMe, 500, 500);
    Remote(0, 55, 600, 535);
    jObject_Effect* theirs = Shot(1101, 1, 55, 500, 500);
    int mineEnd = 0, theirsEnd = 0;
    for (int u = 1; u <= 8; ++u) {
        Step(mine);
        Step(theirs);
        if (!mineEnd && !mine->m_bActive) mineEnd = u;
        if (!theirsEnd && !theirs->m_bActive) theirsEnd = u;
    }
    EXPECT_EQ(theirsEnd, 4);  // 4 < 32 - 1
    EXPECT_EQ(mineEnd, 5);    // the step after reaching the point moves 0
}

TEST_F(OnTarget, TheFirstUpdateOnTheAimPointNeverEnds) {
    me.SetPos(500, 535);
    jObject_Effect* e = Shot(1101, 1, kMe, 500, 500);
    Step(e);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(e->m_nLife, 1);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(OnTarget, TheDistanceEndsTheFlight) {
    Remote(0, 55, 900, 535);
    jObject_Effect* e = Shot(1338, 1, 55, 500, 500, 70);
    Step(e);
    EXPECT_EQ(e->Timer(), 38);
    Step(e);
    EXPECT_EQ(e->Timer(), 6);
    Step(e);  // 6 - 32 is below 0: burst
    EXPECT_EQ(e->Timer(), 0);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->GetScale(), 1.5f);
    EXPECT_EQ(e->m_fSpeed, 0.0f);
}

TEST_F(OnTarget, WaitingKindsHoldWhileTheirCounterLasts) {
    Remote(0, 55, 900, 535);
    jObject_Effect* e = Shot(1606, 1, 55, 500, 500);
    e->m_nLife = 5;
    for (int u = 1; u <= 5; ++u) {
        Step(e);
        EXPECT_EQ(e->GetX(), 500.0) << u;
    }
    Step(e);
    EXPECT_GT(e->GetX(), 500.0);
    EXPECT_EQ(e->m_nLife, -1);
}

TEST_F(OnTarget, Skill13207LetsAHeldMonsterGoAndFliesOn) {
    jObject_Monster* m = Monster(0, 9, 510, 535);
    m->m_nAction = 8;
    jObject_Effect* e = Shot(1101, 2, 9, 500, 500);
    e->m_nSkillId = 13207;
    Step(e);  // reaches the aim point; the first update never ends
    EXPECT_TRUE(e->m_bActive);
    Step(e);  // moved 0: over, the monster is let go
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(m->GetAction(), 0);
    Step(e);  // the monster is no longer held: the flight ends
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(OnTarget, EndsAtTheTargetByKind) {
    me.SetPos(500, 535);
    // Fade at end: 8001 is freed at its animation's last frame, not at once.
    jObject_Effect* fade = Shot(8001, 1, kMe, 500, 500, 0);
    Step(fade);
    EXPECT_TRUE(fade->m_bActive);
    fade->SetFrame(3);
    stage->ProcessEffect(fade);
    EXPECT_FALSE(fade->m_bActive);
    // Casts 1777: one follow-up for a player target, then gone.
    jObject_Effect* casts = Shot(1776, 1, kMe, 500, 500, 0);
    Step(casts);
    EXPECT_FALSE(casts->m_bActive);
    EXPECT_EQ(LiveOfKind(1777), 1);
    // Second action: action 1, then freed at its last frame.
    jObject_Effect* second = Shot(1601, 1, kMe, 500, 500, 0);
    Step(second);
    EXPECT_EQ(second->GetAction(), 1);
    EXPECT_TRUE(second->m_bActive);
}

// --- the steps after a flight ------------------------------------------------------------------

TEST_F(OnTarget, Kind1254LeavesATrailAboveAHundredAndFadesAt150) {
    jObject_Effect* e = Spawn(1254, 500, 500);
    e->Timer() = 180;  // 148 left after the first step
    e->m_fSpeed = 32.0f;
    e->SetDirection(-1);
    Step(e);
    EXPECT_EQ(e->Timer(), 148);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -20.0f);
    std::vector<tagPARTICLE> p = Particles(1033);
    ASSERT_EQ(p.size(), 2u);
    // Facing left at angle 0: one pixel to its left, moving (0, 40) and the other way.
    EXPECT_FLOAT_EQ(p[0].x, 467.0f);
    EXPECT_FLOAT_EQ(p[0].y, 500.0f);
    EXPECT_FLOAT_EQ(std::fabs(p[0].vy), 40.0f);
    EXPECT_NEAR(p[0].vx, 0.0f, 1e-5);
    EXPECT_EQ(e->m_nLife, 1);
    // From then on angle 0 facing right; the flight keeps going left.
    EXPECT_EQ(e->GetDirection(), 1);
    EXPECT_EQ(e->GetAngle(), 0.0f);
    Step(e);
    p = Particles(1033);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[2].x, 437.0f);  // at 436, one pixel to its right
    Step(e);  // 84 left: fades only
    EXPECT_EQ(Particles(1033).size(), 4u);
}

TEST_F(OnTarget, Kind1276SparksAtRandomPlacesOfItsFrame) {
    plat::Srand(11);
    const int rx = plat::Rand() % 64, ry = plat::Rand() % 21;  // frame 64 x 64: w 64, h / 3 21
    plat::Srand(11);
    jObject_Effect* e = Spawn(1276, 500, 500);
    e->Timer() = 1000;
    e->m_fSpeed = 32.0f;
    Step(e);
    std::vector<tagPARTICLE> p = Particles(1043);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FLOAT_EQ(p[0].x, static_cast<float>(532 - rx));
    EXPECT_FLOAT_EQ(p[0].y, static_cast<float>(500 + ry));
    ASSERT_EQ(Blocks(1043).size(), 1u);
    EXPECT_EQ(Blocks(1043)[0]->gravity, -2.0f);
    // A frame lower than three pixels has no row to spark from: nothing, and no draw.
    fixture::EffectArt flat = fixture::UniformEffectArt({4, 4}, 3, 2);
    jObject_Effect* f = Spawn(1276, 500, 700, kMe, &flat);
    f->Timer() = 1000;
    plat::Srand(11);
    const int first = plat::Rand();
    plat::Srand(11);
    Step(f);
    EXPECT_EQ(Particles(1043).size(), 1u);
    EXPECT_EQ(plat::Rand(), first);  // no draw was taken
}

TEST_F(OnTarget, Kind1820LaunchesARingOfFour1821OnItsBurstTick) {
    jObject_Effect* e = Spawn(1820, 500, 500);
    e->m_nAttack = 77;
    e->SetSkill(20101, 4);
    e->ChangeAction(1);
    e->SetFrame(1);
    e->SetFrameDelay(2);
    stage->ProcessEffect(e);  // not the tick
    EXPECT_EQ(LiveOfKind(1821), 0);
    e->SetFrameDelay(1);
    stage->ProcessEffect(e);
    ASSERT_EQ(LiveOfKind(1821), 4);
    const float targets[4][2] = {{580, 580}, {580, 420}, {420, 580}, {420, 420}};
    int i = 0;
    for (jObject_Effect& f : project->m_Effects) {
        if (!f.m_bActive || f.m_nKind != 1821) continue;
        EXPECT_EQ(f.m_fTargetX, targets[i][0]) << i;
        EXPECT_EQ(f.m_fTargetY, targets[i][1]) << i;
        EXPECT_EQ(f.Timer(), 80);
        EXPECT_EQ(f.m_fSpeed, 32.0f);
        EXPECT_EQ(f.m_nAttack, 77);
        EXPECT_EQ(f.m_byHitCount, 1);
        EXPECT_EQ(f.m_nSkillId, 20101);
        EXPECT_EQ(f.m_bySkillLevel, 4);
        EXPECT_EQ(f.m_byTargetKind, 0);
        EXPECT_FALSE(f.IsLoop());
        EXPECT_EQ(f.GetX(), 500.0);
        ++i;
    }
}

TEST_F(OnTarget, AnotherPlayersRingTakesThatPlayersCastValue) {
    jObject_Player* p = Remote(2, 55, 300, 300);
    p->m_fCastHitValue = 2.5f;
    p->m_nCastSkillId = 777;
    jObject_Effect* e = Spawn(1820, 500, 500, 55);
    e->SetSkill(20101, 4);
    e->ChangeAction(1);
    e->SetFrame(1);
    e->SetFrameDelay(1);
    stage->ProcessEffect(e);
    ASSERT_EQ(LiveOfKind(1821), 4);
    jObject_Effect* f = FirstOfKind(1821);
    EXPECT_EQ(f->m_fHitExtraValue, 2.5f);
    EXPECT_EQ(f->m_nSkillId, 20101);  // then this effect's skill
    EXPECT_EQ(f->m_nServerId, 55);
    // Without its owner on the map, no ring.
    for (jObject_Effect& x : project->m_Effects)
        if (x.m_nKind == 1821) x.m_bActive = false;
    p->m_bActive = false;
    stage->ProcessEffect(e);
    EXPECT_EQ(LiveOfKind(1821), 0);
}

TEST_F(OnTarget, Kind1667TurnsTwoOfItsRing) {
    jObject_Effect* e = Spawn(1667, 500, 500);
    me.SetDirection(1);
    e->ChangeAction(1);
    e->SetFrame(1);
    e->SetFrameDelay(1);
    stage->ProcessEffect(e);
    for (int kind = 1550; kind <= 1553; ++kind) {
        jObject_Effect* f = FirstOfKind(kind);
        ASSERT_NE(f, nullptr) << kind;
        EXPECT_EQ(f->GetDirection(), kind == 1551 || kind == 1553 ? -1 : 1) << kind;
    }
    jObject_Effect* g = Spawn(1663, 500, 500);
    g->ChangeAction(1);
    g->SetFrame(1);
    g->SetFrameDelay(1);
    stage->ProcessEffect(g);
    for (int kind = 1546; kind <= 1549; ++kind) EXPECT_EQ(LiveOfKind(kind), 1) << kind;
}

// --- flights by skill id ---------------------------------------------------------------------------

namespace {
class BySkill : public OnTarget {
protected:
    jObject_Effect* Free(int skill, int timer, double x = 500, double y = 500) {
        jObject_Effect* e = Shot(1121, 0, -1, x, y, timer);
        e->m_nSkillId = skill;
        return e;
    }
};
}  // namespace

TEST_F(BySkill, AStraightShotSpendsItsDistanceAndIsFreedBelowZero) {
    jObject_Effect* e = Free(10505, 100);
    std::vector<int> left;
    for (int u = 0; u < 3; ++u) {
        Step(e);
        left.push_back(e->Timer());
    }
    EXPECT_EQ(left, (std::vector<int>{68, 36, 4}));
    EXPECT_TRUE(e->m_bActive);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_TRUE(e->IsLoop());
}

TEST_F(BySkill, TwoZigzagsShareOnePhaseAndEachKeepsOneSide) {
    jObject_Effect* a = Free(10503, 1000, 500, 500);
    jObject_Effect* b = Free(10503, 1000, 500, 700);
    for (int u = 0; u < 3; ++u) stage->UpdateObjects();
    EXPECT_LT(a->GetY(), 500.0);  // always found the flag clear: up
    EXPECT_GT(b->GetY(), 700.0);  // always found it set: down
    EXPECT_EQ(g_bZigzagPhase, 0);
    EXPECT_NEAR(a->GetAngle(), -0.6f, 1e-5);
    EXPECT_NEAR(b->GetAngle(), 0.6f, 1e-5);
}

TEST_F(BySkill, AWaveGoesThroughItsPhases) {
    jObject_Effect* e = Free(13502, 1000);
    std::vector<int> phases;
    std::vector<int> rise;
    for (int u = 0; u < 4; ++u) {
        const double y = e->GetY();
        Step(e);
        phases.push_back(g_nWavePhase);
        rise.push_back(e->GetY() < y ? -1 : (e->GetY() > y ? 1 : 0));
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 3, 0, 1}));
    EXPECT_EQ(rise, (std::vector<int>{-1, 1, 0, -1}));
}

TEST_F(BySkill, OtherSkillsDiveUnder150) {
    jObject_Effect* e = Free(0, 200);
    Step(e);
    Step(e);
    EXPECT_EQ(e->Timer(), 136);
    EXPECT_EQ(e->GetY(), 500.0);
    EXPECT_EQ(e->GetAngle(), 0.0f);
    Step(e);
    EXPECT_EQ(e->GetAngle(), 3.0f);
    EXPECT_GT(e->GetY(), 500.0);
}

TEST_F(BySkill, Skill32508WaitsCountsThenHomes) {
    jObject_Effect* e = Free(32508, 400);
    e->m_nLife = 10;
    e->m_byTargetKind = 0;
    e->m_fTargetX = 300;
    e->m_fTargetY = 500;
    for (int u = 0; u < 10; ++u) Step(e);
    EXPECT_EQ(e->Timer(), 400);
    EXPECT_EQ(e->m_nLife, 0);
    std::vector<int> left;
    for (int u = 0; u < 3; ++u) {
        Step(e);
        left.push_back(e->Timer());
        EXPECT_EQ(e->GetX(), 500.0);
    }
    EXPECT_EQ(left, (std::vector<int>{380, 360, 340}));
    Step(e);  // below 360: turns toward the point on its left and homes
    EXPECT_EQ(e->GetX(), 468.0);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->Timer(), 308);
    // A state outside 0-3 ends it on its first update under 360.
    jObject_Effect* f = Free(32508, 359);
    f->m_nState = 5;
    Step(f);
    EXPECT_FALSE(f->m_bActive);
}

TEST_F(BySkill, Skill32508WithoutATargetFliesTowardTheOrigin) {
    jObject_Effect* e = Free(32508, 300, 100, 0);
    e->m_byTargetKind = 2;
    e->m_nTargetId = 44;
    Step(e);
    EXPECT_EQ(e->GetX(), 68.0);
    EXPECT_EQ(e->GetY(), 0.0);
}

TEST_F(BySkill, Skill13506LeavesABurstAtItsEnd) {
    jObject_Effect* e = Free(13506, 20);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    std::vector<tagPARTICLE> p = Particles(1015);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FLOAT_EQ(p[0].x, 532.0f);
}

TEST_F(BySkill, OnATargetItHomesAndIsFreedWhenTheTargetIsGone) {
    Remote(0, 55, 800, 535);
    jObject_Effect* e = Shot(1121, 1, 55, 500, 500);
    Step(e);
    EXPECT_EQ(e->GetX(), 532.0);
    EXPECT_NEAR(e->GetAngle(), AngleOf(300, 0) - 90.0f, 1e-3);
    project->GetPlayer(0)->m_bActive = false;
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}
