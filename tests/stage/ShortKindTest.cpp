// The short kinds: marks and sparks that end with their animation, effects that stay on their
// owner, the aura 6463 that lasts while its owner lives, and the walkers.
#include <vector>

#include "KindStepFixture.h"

using kindfix::kMe;

namespace {

class ShortKinds : public kindfix::KindSteps {
protected:
    void SetUp() override {
        KindSteps::SetUp();
        g_MyInfoState.m_nWalkerObjectTime.Set(0);
        g_fWalkerObjectAlpha = 0.0f;
    }
    // Four frames of three updates: the last comes up in the ninth update.
    fixture::EffectArt fourByThree = fixture::UniformEffectArt({4}, 3);
};

}  // namespace

// Every kind of the family has its row: within a few updates of its last frame each one is
// freed or fading, except the aura of a living owner, which loops on.
TEST_F(ShortKinds, EveryKindOfTheFamilyEndsOrLastsByItsRow) {
    std::vector<int> kinds;
    for (int kind = 1; kind < 60000; ++kind)
        if (EffectBodyOf(kind) == kBodyAnimationOrGround) kinds.push_back(kind);
    ASSERT_EQ(kinds.size(), 94u);
    for (int kind : kinds) {
        jObject_Effect* e = Fresh(kind, 500, 300, kMe, &fourByThree);
        e->SetLoop(false);
        for (int u = 0; u < 12 && e->m_bActive; ++u) Step(e);
        if (kind == 6463) {
            EXPECT_TRUE(e->m_bActive);
            EXPECT_TRUE(e->IsLoop());
        } else {
            EXPECT_TRUE(!e->m_bActive || e->m_bFade) << kind;
        }
        e->m_bActive = false;
    }
}

TEST_F(ShortKinds, FreedOnOrAtTheLastFrame) {
    const struct {
        int kind;
        bool stopsLooping;
        bool waitsForTheDelay;
    } cases[] = {
        {1891, false, false}, {1966, false, false}, {2614, false, false}, {2758, false, false}, {1532, false, false},
        {1590, true, true},   {1685, true, true},   {3300, true, true},   {3405, true, true},   {8006, true, true},
        {8033, true, true},
    };
    for (const auto& c : cases) {
        jObject_Effect* e = Fresh(c.kind, 500, 300, kMe, &fourByThree);
        e->SetLoop(true);
        for (int u = 1; u <= 8; ++u) Step(e);
        EXPECT_TRUE(e->m_bActive) << c.kind;
        EXPECT_EQ(e->IsLoop(), !c.stopsLooping) << c.kind;
        Step(e);  // the last frame comes up, its delay still running
        EXPECT_EQ(e->m_bActive, c.waitsForTheDelay) << c.kind;
        EXPECT_LE(Run(e, 5), 3) << c.kind;
        EXPECT_FALSE(e->m_bActive) << c.kind;
        EXPECT_EQ(e->GetX(), 500.0) << c.kind;
    }
}

TEST_F(ShortKinds, FadingKindsFadeOnTheirLastFrameAndSomeFollowTheirOwner) {
    me.SetDirection(-1);
    const struct {
        int kind;
        float step;
        bool follows;
    } cases[] = {{1486, -15.0f, true}, {1489, -15.0f, true}, {2568, -15.0f, true}, {2571, -15.0f, true},
                 {1498, -20.0f, false}, {1538, -20.0f, false}, {1542, -20.0f, false}, {2577, -20.0f, false}};
    for (const auto& c : cases) {
        jObject_Effect* e = Fresh(c.kind, 100, 100, kMe, &fourByThree);
        for (int u = 1; u <= 8; ++u) Step(e);
        EXPECT_EQ(e->m_bFade, 0) << c.kind;
        EXPECT_EQ(e->GetX(), c.follows ? 1000.0 : 100.0) << c.kind;
        EXPECT_EQ(e->GetDirection(), c.follows ? -1 : 1) << c.kind;
        Step(e);
        EXPECT_EQ(e->m_bFade, 1) << c.kind;
        EXPECT_EQ(e->m_fFadeStep, c.step) << c.kind;
        // It keeps following while it fades.
        me.SetPos(1010, 505);
        Step(e);
        EXPECT_EQ(e->GetX(), c.follows ? 1010.0 : 100.0) << c.kind;
        me.SetPos(1000, 500);
        e->m_bActive = false;
    }
}

TEST_F(ShortKinds, OwnerFollowersTakeOrKeepTheFacingAndEndOnTheLastFrame) {
    Remote(4, 60, 700, 250, -1);
    const struct {
        int kind;
        int8_t facing;  // after an update; the effect faces +1
    } cases[] = {{2578, -1}, {2579, 1}, {2582, 1}, {2584, 1}, {2586, 1}, {2587, 1}};
    for (const auto& c : cases) {
        jObject_Effect* e = Fresh(c.kind, 100, 100, 60, &fourByThree);
        Step(e);
        EXPECT_EQ(e->GetX(), 700.0) << c.kind;
        EXPECT_EQ(e->GetY(), 250.0) << c.kind;
        EXPECT_EQ(e->GetDirection(), c.facing) << c.kind;
        EXPECT_EQ(Run(e, 20), 8) << c.kind;
    }
}

TEST_F(ShortKinds, Kind2628StandsAheadOfALocalOwnerAndOnARemoteOne) {
    Remote(1, 61, 700, 250, -1);
    const struct {
        int owner;
        int8_t d;
        double x, y;
    } cases[] = {{kMe, 1, 1040, 500}, {kMe, -1, 960, 500}, {61, 1, 700, 250}, {61, -1, 700, 250}, {62, 1, 100, 100}};
    for (const auto& c : cases) {
        jObject_Effect* e = Fresh(2628, 100, 100, c.owner, &fourByThree);
        e->SetDirection(c.d);
        Step(e);
        EXPECT_EQ(e->GetX(), c.x) << c.owner << " " << int(c.d);
        EXPECT_EQ(e->GetY(), c.y) << c.owner << " " << int(c.d);
        EXPECT_EQ(Run(e, 20), 8) << c.owner;
    }
}

TEST_F(ShortKinds, Kinds2684And2686StayWithoutTheirOwnerAndStillEnd) {
    for (int kind : {2684, 2686}) {
        jObject_Effect* e = Fresh(kind, 100, 100, kMe, &fourByThree);
        Step(e);
        EXPECT_EQ(e->GetX(), 1000.0) << kind;
        e->m_bActive = false;
        // The local player's object missing or inactive: it stays.
        stage->m_pMyPlayer = nullptr;
        jObject_Effect* f = Fresh(kind, 100, 100, kMe, &fourByThree);
        EXPECT_EQ(Run(f, 20), 9) << kind;
        EXPECT_EQ(f->GetX(), 100.0) << kind;
        stage->m_pMyPlayer = &me;
        me.m_bActive = false;
        jObject_Effect* g = Fresh(kind, 100, 100, kMe, &fourByThree);
        EXPECT_EQ(Run(g, 20), 9) << kind;
        EXPECT_EQ(g->GetX(), 100.0) << kind;
        me.m_bActive = true;
        // A remote owner that is not there.
        jObject_Effect* h = Fresh(kind, 100, 100, 63, &fourByThree);
        EXPECT_EQ(Run(h, 20), 9) << kind;
        EXPECT_EQ(h->GetX(), 100.0) << kind;
    }
}

TEST_F(ShortKinds, TheAura6463LastsWhileItsOwnerLives) {
    // The local owner: on it, looping, until it dies.
    jObject_Effect* e = Fresh(6463, 100, 100, kMe, &fourByThree);
    e->SetLoop(false);
    for (int u = 0; u < 20; ++u) Step(e);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_TRUE(e->IsLoop());
    EXPECT_EQ(e->GetX(), 1000.0);
    me.m_bDead = 1;
    me.SetPos(1020, 500);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 1020.0);
    me.m_bDead = 0;
    // Without the local player's object it is neither moved nor freed.
    stage->m_pMyPlayer = nullptr;
    jObject_Effect* f = Fresh(6463, 100, 100, kMe, &fourByThree);
    for (int u = 0; u < 20; ++u) Step(f);
    EXPECT_TRUE(f->m_bActive);
    EXPECT_EQ(f->GetX(), 100.0);
    f->m_bActive = false;
    stage->m_pMyPlayer = &me;
    // A remote owner: the server's state 1 or its death ends it.
    jObject_Player* p = Remote(3, 64, 600, 300);
    for (int end = 0; end < 2; ++end) {
        jObject_Effect* g = Fresh(6463, 100, 100, 64, &fourByThree);
        Step(g);
        EXPECT_TRUE(g->m_bActive);
        EXPECT_EQ(g->GetX(), 600.0);
        if (end == 0) p->m_byServerEffectState = 1;
        if (end == 1) p->m_bDead = 1;
        Step(g);
        EXPECT_FALSE(g->m_bActive) << end;
        p->m_byServerEffectState = 0;
        p->m_bDead = 0;
    }
    // No such player: nothing.
    jObject_Effect* h = Fresh(6463, 100, 100, 65, &fourByThree);
    for (int u = 0; u < 20; ++u) Step(h);
    EXPECT_TRUE(h->m_bActive);
    EXPECT_EQ(h->GetX(), 100.0);
}
