// The special-skill screen effects and 1804, the delayed two-action effects, the point-seeking
// shard and slanting shot, the fragments, the attack swings and the budgeted shots.
#include <cmath>
#include <vector>

#include "KindStepFixture.h"
#include "features/CItemProperty.h"
#include "media/PackLookup.h"

using kindfix::Durations;
using kindfix::kMe;

using Seeking = kindfix::KindSteps;

TEST_F(Seeking, ScreenEffectsAnd1804FadeWhenTheirActionEnds) {
    fixture::EffectArt art = fixture::UniformEffectArt({2}, 2);
    for (int kind : {400, 1804}) {
        jObject_Effect* e = Fresh(kind, 500, 500, kMe, &art);
        e->SetLoop(true);
        Step(e);
        EXPECT_FALSE(e->IsLoop()) << kind;
        // Frame 1 comes up in update 2; its delay runs out in update 4.
        Step(e);
        Step(e);
        EXPECT_EQ(e->m_bFade, 0) << kind;
        Step(e);
        EXPECT_EQ(e->m_bFade, 1) << kind;
        EXPECT_EQ(e->m_fFadeStep, -20.0f) << kind;
        // From 255 the fade takes 13 updates.
        EXPECT_EQ(Run(e, 20), 13) << kind;
    }
}

TEST_F(Seeking, ScreenCopyWaitsItsTurnLoopsAction2ThenFades) {
    // Action 1 of two frames of two updates; action 2 a single looping frame.
    fixture::EffectArt art = fixture::MakeEffectArt({Durations({1}), Durations({2, 2}), Durations({1})});
    for (int j : {0, 3}) {
        jObject_Effect* e = Fresh(401, 500, 500, kMe, &art);
        e->m_nLife = j;
        e->Timer() = 120;
        for (int u = 1; u <= j; ++u) {
            Step(e);
            EXPECT_EQ(e->GetAction(), 0) << j;
            EXPECT_EQ(e->Timer(), 120);
        }
        Step(e);
        EXPECT_EQ(e->GetAction(), 1) << j;
        // Action 1: frame 1 comes up after two updates and runs out after two more.
        int u = 0;
        while (e->GetAction() == 1 && u < 10) {
            Step(e);
            ++u;
        }
        EXPECT_EQ(u, 4);
        EXPECT_EQ(e->GetAction(), 2);
        EXPECT_TRUE(e->IsLoop());
        EXPECT_EQ(e->Timer(), 120);
        for (int k = 1; k < 120; ++k) Step(e);
        EXPECT_EQ(e->Timer(), 1);
        EXPECT_EQ(e->m_bFade, 0);
        Step(e);
        EXPECT_EQ(e->Timer(), 0);
        EXPECT_EQ(e->m_bFade, 1);
        EXPECT_EQ(e->m_fFadeStep, -20.0f);
        e->m_bActive = false;
    }
    // A negative timer never fades; an action past 2 is left alone.
    jObject_Effect* e = Fresh(401, 500, 500, kMe, &art);
    e->ChangeAction(2);
    e->SetLoop(true);
    e->Timer() = -1;
    for (int k = 0; k < 50; ++k) Step(e);
    EXPECT_EQ(e->m_bFade, 0);
    EXPECT_EQ(e->Timer(), -1);
}

TEST_F(Seeking, DelayedTwoActionEffects) {
    fixture::EffectArt art = fixture::MakeEffectArt({Durations({1}), Durations({2, 2})});
    jObject_Effect* a = Fresh(1632, 500, 500, kMe, &art);
    a->m_nLife = 5;
    for (int u = 1; u <= 5; ++u) {
        Step(a);
        EXPECT_EQ(a->GetAction(), 0) << u;
    }
    Step(a);
    EXPECT_EQ(a->GetAction(), 1);
    EXPECT_EQ(a->GetX(), 500.0);
    // Frame 1 comes up in update 8 and runs out in update 10.
    for (int u = 7; u <= 9; ++u) Step(a);
    EXPECT_EQ(a->m_bFade, 0);
    Step(a);
    EXPECT_EQ(a->m_bFade, 1);
    EXPECT_EQ(Run(a, 20), 13);

    // 1636 waits for its start counter, then its timer; a negative timer does not delay it.
    jObject_Effect* b = Fresh(1636, 500, 500, kMe, &art);
    b->m_nLife = 2;
    b->Timer() = 4;
    b->SetLoop(true);
    for (int u = 0; u < 6; ++u) Step(b);
    EXPECT_FALSE(b->IsLoop());
    EXPECT_EQ(b->GetAction(), 0);
    EXPECT_EQ(b->Timer(), 4);
    EXPECT_EQ(b->m_nLife, 0);
    b->Timer() = -3;
    Step(b);
    EXPECT_EQ(b->Timer(), 0);
    EXPECT_EQ(b->GetAction(), 1);
    // Frame 1 of action 1 comes up two updates later: it ends without waiting its delay.
    Step(b);
    EXPECT_TRUE(b->m_bActive);
    Step(b);
    EXPECT_FALSE(b->m_bActive);
}

TEST_F(Seeking, ShardCoversItsDiagonalInFourUpdatesThenBursts) {
    fixture::EffectArt art = fixture::MakeEffectArt({Durations({1, 1}), Durations({2, 2})});
    jObject_Effect* e = Fresh(1821, 500, 500, kMe, &art);
    e->SetTarget(580.0f, 580.0f, 0.0f);
    e->Timer() = 80;
    e->m_fSpeed = 32.0f;
    std::vector<double> xs;
    for (int u = 1; u <= 4; ++u) {
        Step(e);
        EXPECT_TRUE(e->IsLoop());
        EXPECT_EQ(e->GetAction(), 0) << u;
        xs.push_back(e->GetX());
    }
    EXPECT_EQ(xs[3], 580.0);
    EXPECT_EQ(e->GetY(), 580.0);
    EXPECT_NEAR(xs[0], 500.0 + 32.0 / std::sqrt(2.0), 0.06);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->m_fSpeed, 0.0f);
    EXPECT_EQ(e->Timer(), 0);
    // Action 1 loops: it ends in the last update of its last frame.
    Step(e);
    Step(e);
    EXPECT_TRUE(e->m_bActive);
    Step(e);
    EXPECT_FALSE(e->m_bActive);

    // A shard stopped from outside bursts where it stands.
    jObject_Effect* f = Fresh(1821, 100, 100, kMe, &art);
    f->SetTarget(500.0f, 100.0f, 0.0f);
    f->Timer() = 80;
    f->m_fSpeed = 32.0f;
    Step(f);
    f->Timer() = 0;
    Step(f);
    EXPECT_EQ(f->GetX(), 132.0);
    EXPECT_EQ(f->GetAction(), 1);
}

TEST_F(Seeking, SlantingShotLandsInItsEighthUpdateWithABurst) {
    stayfix::WithEffectPack pack({1648}, 39);
    ASSERT_TRUE(pack.ok);
    fixture::EffectArt art = fixture::UniformEffectArt({2}, 1);
    jObject_Effect* e = Fresh(1644, 380, 300, kMe, &art);
    e->SetTarget(500.0f, 500.0f, 0.0f);
    e->m_fSpeed = 30.0f;
    e->SetDirection(-1);
    e->SetMapLayer(1);
    for (int u = 1; u <= 7; ++u) {
        Step(e);
        EXPECT_TRUE(e->m_bActive) << u;
        EXPECT_TRUE(e->IsLoop());
    }
    EXPECT_EQ(pack.Count(1015), 0);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 500.0);
    EXPECT_EQ(e->GetY(), 500.0);
    const auto burst = pack.Of(1015);
    ASSERT_EQ(burst.size(), 1u);
    const tagPARTICLE& q = burst[0].first;
    EXPECT_EQ(q.sprite, GetEffectSprite(1648));
    EXPECT_NE(q.sprite, nullptr);
    EXPECT_EQ(q.x, 500.0f);
    EXPECT_EQ(q.y, 500.0f);
    EXPECT_EQ(q.layer, 1);
    EXPECT_EQ(q.direction, -1);  // mirrored with its caster
    EXPECT_EQ(q.scale, 0.7f);
    EXPECT_EQ(q.angle, e->GetAngle());

    // Without speed it never moves and is not ended by its step.
    jObject_Effect* still = Fresh(1644, 100, 100, kMe, &art);
    still->SetTarget(500.0f, 500.0f, 0.0f);
    still->m_fSpeed = 0.0f;
    for (int u = 0; u < 30; ++u) Step(still);
    EXPECT_TRUE(still->m_bActive);
    EXPECT_EQ(still->GetX(), 100.0);
}

TEST_F(Seeking, FragmentsDriftByTheirKindsOffset) {
    fixture::EffectArt art = fixture::MakeEffectArt({Durations({5})});
    struct Case {
        int kind;
        int8_t dir;
        double dx, dy;
    } cases[] = {{1546, -1, 25, 25},   {1547, 1, 25, -25},  {1548, -1, -25, 25}, {1549, 1, -25, -25},
                 {1550, -1, -30, 30},  {1551, 1, 30, 30},   {1552, 1, 30, -30},  {1553, -1, -30, -30}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fresh(c.kind, 500, 500, kMe, &art);
        e->SetDirection(c.dir);
        e->SetLoop(true);
        Step(e);
        EXPECT_FALSE(e->IsLoop()) << c.kind;
        EXPECT_EQ(e->GetX(), 500 + c.dx) << c.kind;
        EXPECT_EQ(e->GetY(), 500 + c.dy) << c.kind;
        // A single frame of five updates: four drifts, the end in the fifth without a move.
        EXPECT_EQ(Run(e, 10), 4) << c.kind;
        EXPECT_EQ(e->GetX(), 500 + 4 * c.dx) << c.kind;
        EXPECT_EQ(e->GetY(), 500 + 4 * c.dy) << c.kind;
    }
}

// The graded swing kind of an attack effect grade (1-5), a swing number and a weapon family.
TEST(AttackSwingKind, GradeSwingAndFamilyGiveTheKind) {
    struct Case {
        int grade, swing, family, kind;
    } cases[] = {{3, 2, 1, 1508}, {5, 1, 2, 1524}, {2, 1, 3, 1527}, {1, 1, 1, 1501}, {5, 3, 1, 1515},
                 {1, 2, 2, 1517}, {5, 9, 3, 1530}, {0, 2, 1, 2},    {6, 2, 1, 2},    {3, 2, 4, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CItemProperty::GetSkillEffectKind(c.grade, c.swing, c.family), c.kind) << c.grade << c.swing << c.family;
}

TEST_F(Seeking, SwingsStandAheadAndFadeOnTheirLastFrame) {
    fixture::EffectArt held = fixture::MakeEffectArt({Durations({1})});
    Remote(5, 40, 300, 200, 1);
    jObject_Effect* e = Fresh(1508, 0, 0, 40, &held);
    e->m_fSpeed = 15.0f;
    e->SetDirection(-1);
    e->m_fAlpha = 295.0f;
    EXPECT_EQ(e->GetAlpha(), 255.0f);
    Step(e);
    EXPECT_EQ(e->GetX(), 285.0);
    EXPECT_EQ(e->GetY(), 200.0);
    EXPECT_EQ(e->m_fAlpha, 241.0f);
    // From 255 a held last frame takes 19 updates.
    e->m_fAlpha = 255.0f;
    EXPECT_EQ(Run(e, 30), 19);
    EXPECT_EQ(e->m_fAlpha, 0.0f);

    // Before the last frame it fades in, the stored value at most 295.
    fixture::EffectArt two = fixture::MakeEffectArt({Durations({3, 1})});
    jObject_Effect* f = Fresh(1527, 0, 0, kMe, &two);
    me.SetPos(700, 300);
    f->m_fAlpha = 200.0f;
    Step(f);
    EXPECT_EQ(f->m_fAlpha, 240.0f);
    EXPECT_EQ(f->GetX(), 700.0);
    Step(f);
    EXPECT_EQ(f->m_fAlpha, 280.0f);
    Step(f);  // the last frame comes up
    EXPECT_EQ(f->m_fAlpha, 241.0f);

    // Its owner gone, a swing with a speed drifts along its facing.
    jObject_Effect* g = Fresh(1520, 100, 100, 77, &held);
    g->m_fSpeed = 10.0f;
    g->SetDirection(1);
    Step(g);
    Step(g);
    EXPECT_EQ(g->GetX(), 120.0);
}

TEST_F(Seeking, BudgetShotsSpendWhatTheyFly) {
    fixture::EffectArt art = fixture::UniformEffectArt({2}, 1);
    struct Case {
        int kind;
        float speed;
    } cases[] = {{1239, 9.9f}, {1253, 10.5f}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fresh(c.kind, 100, 100, kMe, &art);
        e->SetTarget(900.0f, 100.0f, 0.0f);
        e->m_fSpeed = c.speed;
        e->Timer() = 10;
        Step(e);
        EXPECT_TRUE(e->IsLoop()) << c.kind;
        EXPECT_FALSE(e->m_bActive) << c.kind;
        EXPECT_EQ(e->Timer(), 0) << c.kind;
    }
    // Flown toward the whole point, turned toward the exact one.
    jObject_Effect* e = Fresh(1239, 50, 50, kMe, &art);
    e->SetTarget(100.7f, 50.2f, 0.0f);
    e->m_fSpeed = 32.0f;
    e->Timer() = 1000;
    Step(e);
    EXPECT_EQ(e->Timer(), 968);
    Step(e);
    EXPECT_EQ(e->GetX(), 100.0);
    EXPECT_EQ(e->GetY(), 50.0);
    EXPECT_EQ(e->Timer(), 950);
    const float want = static_cast<float>(std::atan2(100.7f - 100.0, 50.0 - 50.2f) * 180.0 / 3.1415) - 90.0f;
    EXPECT_NEAR(e->GetAngle(), want, 0.01f);
    // On the point it stays, its timer kept.
    Step(e);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(e->Timer(), 950);
}
