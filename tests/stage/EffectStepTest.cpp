// The stage's effect step: guards, the kind index, the order of body and hit processing, the
// pass over the pool, and the shared steps.
#include "EffectStageFixture.h"

using efffix::EffectStage;
using efffix::kMe;

namespace {
// One action's frames as (duration, marker) pairs.
std::vector<fixture::EffectFrameSpec> Frames(std::initializer_list<std::pair<int16_t, int16_t>> list) {
    std::vector<fixture::EffectFrameSpec> out;
    for (const auto& [d, m] : list) out.push_back({d, m});
    return out;
}
}  // namespace

TEST_F(EffectStage, NothingHappensBeforeTheStageIsReadyOrWithoutAWorld) {
    jObject_Effect* e = Spawn(1101, -500, 100);  // off the map: the edge removal would free it
    e->Timer() = 100;
    stage->m_bLoaded = false;
    stage->ProcessEffect(e);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(e->Timer(), 100);
    stage->m_bLoaded = true;
    g_pProject = nullptr;
    stage->ProcessEffect(e);
    EXPECT_TRUE(e->m_bActive);
    stage->ProcessEffect(nullptr);
    g_pProject = project.get();
    stage->ProcessEffect(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(EffectStage, KindIndexRowsHoldTheirCounts) {
    struct Row {
        EffectBody body;
        int count;
    } rows[] = {{kBodyOwnerAnchored, 37}, {kBodyOneShot, 57},         {kBodyHandOver, 14},
                {kBodyVolley, 4},         {kBodyFlyToPoint, 18},      {kBodyStaged, 9},
                {kBodyPlayerChain, 9},    {kBodySteppingChain, 5},    {kBodyFollowingChain, 6},
                {kBodyBudgetFlight, 8},   {kBodyAimedJump, 5},        {kBodyCompanionChain, 4},
                {kBodyLaunchFollowUps, 28}, {kBodyHomingBolt, 6},     {kBodyTurningTrail, 6},
                {kBodySpendDistance, 19}, {kBodyArcingThrow, 3},      {kBodyFirework, 5},
                {kBodyFollowOwner, 24},   {kBodyEndWithAnimation, 52}, {kBodyChargedFollowUp, 8},
                {kBodyVolleyFollowUp, 6}, {kBodyOwnerFollowingSkill, 147}, {kBodyAnchoredOneShot, 133},
                {kBodyTargetAnchored, 9}, {kBodyStance, 9},           {kBodyEventObject, 7},
                {kBodyCastFollowUps, 9},  {kBodyAnimationOrGround, 94}, {kBodyMonsterSmallShot, 21},
                {kBodyMonsterMissile, 107}, {kBodyMonsterAttack, 432}, {kBodyFallingObject, 11},
                {kBodySeance, 24},        {kBodySkillProjectile, 296}, {kBodySkillIdProjectile, 199},
                {kBodyFlightOrCut, 13},   {kBodyVolleyLauncher, 4},   {kBodyOwnerGlued, 2},
                {kBodyTimedFollowUp, 3},  {kBodySpecialFade, 3},      {kBodyPointSeeker, 2},
                {kBodyFragment, 8},       {kBodyOwnerBoundFollowUp, 1}, {kBodyDelayedTwoAction, 2},
                {kBodyAttackSwing, 30},   {kBodyBudgetShot, 2}};
    int counted[kBodyCount] = {};
    int twoRows = 0, served = 0;
    for (int kind = 0; kind <= 60000; ++kind) {
        const EffectBody b = EffectBodyOf(kind);
        if (b == kBodyNone) {
            EXPECT_EQ(EffectSecondBodyOf(kind), kBodyNone) << kind;
            continue;
        }
        ++served;
        ++counted[b];
        if (const EffectBody s = EffectSecondBodyOf(kind); s != kBodyNone) {
            ++counted[s];
            ++twoRows;
            EXPECT_EQ(b, kBodyMonsterAttack) << kind;
            EXPECT_EQ(s, kBodyFallingObject) << kind;
        }
    }
    for (const Row& r : rows) {
        EXPECT_EQ(counted[r.body], r.count) << int(r.body);
        EXPECT_EQ(EffectBodyRowCount(r.body), r.count) << int(r.body);
    }
    EXPECT_EQ(twoRows, 11);
    EXPECT_EQ(served, 1820 + 70);
    int shotsAndSwings = 0;
    for (int b = kBodyFlightOrCut; b <= kBodyBudgetShot; ++b) shotsAndSwings += counted[b];
    EXPECT_EQ(shotsAndSwings, 70);
    // Spot checks at the edges of rows.
    EXPECT_EQ(EffectBodyOf(10326), kBodySkillProjectile);
    EXPECT_EQ(EffectBodyOf(10327), kBodySkillIdProjectile);
    EXPECT_EQ(EffectBodyOf(10328), kBodyNone);
    EXPECT_EQ(EffectBodyOf(53403), kBodySeance);
    EXPECT_EQ(EffectBodyOf(999), kBodyNone);
    EXPECT_EQ(EffectBodyOf(-5), kBodyNone);
    EXPECT_EQ(EffectBodyOf(3058), kBodyMonsterAttack);
    EXPECT_EQ(EffectSecondBodyOf(3058), kBodyFallingObject);
}

TEST_F(EffectStage, AKindWithoutABodyStillGetsTheHitProcessing) {
    Monster(0, 3, 500, 500);
    jObject_Effect* e = Spawn(999, 500, 500);
    e->m_byHitCount = 1;
    stage->ProcessEffect(e);
    EXPECT_EQ(e->m_byHitCount, 0);
    EXPECT_FALSE(e->m_bShow);
    EXPECT_EQ(project->GetMonster(0)->m_nLastAttackerId, kMe);
}

TEST_F(EffectStage, AFreedEffectGetsNoHits) {
    Monster(0, 3, 500, 500);
    jObject_Effect* e = Spawn(1101, 500, 500);  // a projectile that ends at once and vanishes
    e->Timer() = 0;
    e->m_byHitCount = 1;
    stage->ProcessEffect(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->m_byHitCount, 1);
    EXPECT_EQ(project->GetMonster(0)->m_nLastAttackerId, -1);
}

TEST_F(EffectStage, PassRunsAnEffectCreatedIntoAHigherSlotInTheSamePass) {
    // A burst kind with a landing in a later slot: 1470's landing 2559 is made in this pass
    // and runs its first update in it too.
    jObject_Effect* e = Spawn(1470, 500, 500);
    e->Timer() = 0;
    e->m_byVariant = 0;
    stage->UpdateObjects();
    jObject_Effect* landing = FirstOfKind(2559);
    ASSERT_NE(landing, nullptr);
    EXPECT_GT(landing, e);
    EXPECT_EQ(landing->GetY(), 540.0);
    // Its step ran in this pass: the step's watch over unchanged effects has seen it.
    EXPECT_EQ(landing->m_dWatchY, 540.0);
}

TEST_F(EffectStage, AnEffectThatNeverChangesIsFreedAfter2400Updates) {
    jObject_Effect* e = Spawn(999, 500, 500);
    stage->ProcessEffect(e);  // the first step sees it where it was put
    for (int i = 1; i < 2400; ++i) stage->ProcessEffect(e);
    EXPECT_TRUE(e->m_bActive);
    stage->ProcessEffect(e);
    EXPECT_FALSE(e->m_bActive);

    // A timer that moves keeps it.
    jObject_Effect* f = Spawn(999, 600, 500);
    for (int i = 0; i < 3000; ++i) {
        f->Timer() = i;
        stage->ProcessEffect(f);
    }
    EXPECT_TRUE(f->m_bActive);
}

// --- shared steps ---------------------------------------------------------------------------

TEST_F(EffectStage, FreeAtLastFrameOneFreesOneUpdateBeforeZero) {
    // One action of two frames, the last lasting three updates.
    fixture::EffectArt a = fixture::MakeEffectArt({Frames({{1, 0}, {3, 0}})});
    for (int d : {0, 1}) {
        jObject_Effect* e = Spawn(999, 500, 500, kMe, &a);
        int freedAt = 0;
        for (int u = 1; u <= 6 && e->m_bActive; ++u) {
            e->Update();
            effstep::FreeAtLastFrame(*e, d);
            if (!e->m_bActive) freedAt = u;
        }
        // Update 1 moves to the last frame with its delay reloaded to 3; 3 leaves 1, 4 leaves 0.
        EXPECT_EQ(freedAt, d == 1 ? 3 : 4) << d;
    }
}

TEST_F(EffectStage, AtFrameTickHoldsOncePerShowingAndNeverOnAShortFrame) {
    fixture::EffectArt a = fixture::MakeEffectArt({Frames({{4, 0}, {2, 0}})});
    jObject_Effect* e = Spawn(999, 500, 500, kMe, &a);
    e->SetLoop(true);
    int tick0 = 0, tick1 = 0;
    for (int u = 0; u < 12; ++u) {  // two showings of each frame
        e->Update();
        tick0 += effstep::AtFrameTick(*e, 0, 3);
        tick1 += effstep::AtFrameTick(*e, 1, 3);  // frame 1 lasts 2: delay 3 never shows
    }
    EXPECT_EQ(tick1, 0);
    EXPECT_EQ(tick0, 2);
}

TEST_F(EffectStage, OnFrameStartAndMarker) {
    fixture::EffectArt a = fixture::MakeEffectArt({Frames({{3, 0}, {2, 77}})});
    jObject_Effect* e = Spawn(999, 500, 500, kMe, &a);
    std::vector<int> starts, markers;
    for (int u = 0; u < 5; ++u) {
        e->Update();
        starts.push_back(effstep::OnFrameStart(*e, 1));
        markers.push_back(effstep::AtFrameMarker(*e, 77));
    }
    // A frame's delay is reloaded to its duration as it shows and counts down from the next
    // update, so the delay of duration - 1 is seen on its second update.
    EXPECT_EQ(starts, (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(markers, (std::vector<int>{0, 0, 1, 1, 1}));
}

TEST_F(EffectStage, TargetPairSplitsMonsterAndPlayerIds) {
    struct Case {
        int16_t t;
        int kind, id;
    } cases[] = {{10005, 2, 5}, {10000, 2, 0}, {9999, 1, 9999}, {0, 1, 0}, {-1, 0, -1}, {-32768, 0, -1}};
    for (const Case& c : cases) {
        const auto p = effstep::TargetPair(c.t);
        EXPECT_EQ(p.kind, c.kind) << c.t;
        EXPECT_EQ(p.id, c.id) << c.t;
    }
}

TEST_F(EffectStage, FlyTowardEndsOnNoMoveAndFlyToTargetOnlyWhenShort) {
    jObject_Effect* e = Spawn(999, 100, 100);
    e->m_fSpeed = 10.0f;
    e->Timer() = 50;
    effstep::FlyToward(*e, 100, 100, 32);  // already there
    EXPECT_EQ(e->Timer(), 0);
    e->Timer() = 50;
    effstep::FlyToTarget(*e, 200, 100, 32);  // full step of 10
    EXPECT_EQ(e->Timer(), 40);
    EXPECT_DOUBLE_EQ(e->GetX(), 110.0);
    effstep::FlyToTarget(*e, 112, 100, 32);  // 2 of 10: cut short
    EXPECT_EQ(e->Timer(), 0);
}

TEST_F(EffectStage, JumpArcLandsShortJumpsWithoutArithmetic) {
    jObject_Effect* e = Spawn(999, 100, 100);
    e->m_nLife = 0;
    e->Timer() = 0;
    e->m_fTargetX = 130;
    e->m_fTargetY = 90;
    EXPECT_TRUE(effstep::JumpArc(*e, e->GetX(), 40.0f));
    EXPECT_EQ(e->GetX(), 130.0);
    EXPECT_EQ(e->GetY(), 90.0);
}

TEST_F(EffectStage, AimAtAZeroVectorAimsStraightAhead) {
    jObject_Effect* e = Spawn(999, 100, 100);
    e->SetDirection(-1);
    jObject target;
    target.SetPos(100, 100);
    effstep::AimAt(*e, target);
    EXPECT_EQ(e->m_fDirX, -1.0f);
    EXPECT_EQ(e->m_fDirY, 0.0f);
    EXPECT_EQ(e->Timer(), 0);
    target.SetPos(130, 140);
    effstep::AimAt(*e, target);
    EXPECT_FLOAT_EQ(e->m_fDirX, 0.6f);
    EXPECT_FLOAT_EQ(e->m_fDirY, 0.8f);
    EXPECT_EQ(e->Timer(), 30);
    EXPECT_EQ(e->m_nLife, 30);
    EXPECT_EQ(e->m_byTargetKind, 0);
}

TEST_F(EffectStage, OwnerPlaceFollowsTheOwnerOrItsShadow) {
    jObject_Effect* e = Spawn(999, 10, 20);
    e->SetDirection(1);
    me.SetPos(300, 400);
    me.SetDirection(-1);
    double x = 0, y = 0;
    int8_t d = 0;
    int action = -5;
    stage->GetOwnerPlace(e, &x, &y, &d, &action);
    EXPECT_EQ(x, 300.0);
    EXPECT_EQ(y, 400.0);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(action, 0);
    // Shadow-owned, the local shadow inactive: own place, the shadow's facing.
    e->m_byOwnerKind = 1;
    jObject_PlayerShadow* s = project->m_Shadows.Get(0);
    s->SetPos(50, 60);
    s->SetDirection(-1);
    s->m_bActive = false;
    stage->GetOwnerPlace(e, &x, &y, &d);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(d, -1);
    s->m_bActive = true;
    stage->GetOwnerPlace(e, &x, &y, &d);
    EXPECT_EQ(x, 50.0);
    EXPECT_EQ(y, 60.0);
    // Another owner who left the map: the effect's own place.
    e->m_byOwnerKind = 0;
    e->m_nServerId = 99;
    stage->GetOwnerPlace(e, &x, &y, &d);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(d, 1);
    // The last matching slot decides.
    for (int slot : {3, 8}) {
        jObject_Player* p = project->GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = 99;
        p->SetPos(slot * 100, 5);
    }
    stage->GetOwnerPlace(e, &x, &y, &d);
    EXPECT_EQ(x, 800.0);
}

TEST(EffectBowKinds, ClassByParity) {
    EXPECT_TRUE(MyStage::IsBowEffectKind(10001));
    EXPECT_FALSE(MyStage::IsBowEffectKind(10000));
    EXPECT_FALSE(MyStage::IsBowEffectKind(11001));
    EXPECT_EQ(MyStage::GetBowEffectClass(10001), 2);
    EXPECT_EQ(MyStage::GetBowEffectClass(10000), 1);
    EXPECT_EQ(MyStage::GetBowEffectClass(9999), -1);
}
