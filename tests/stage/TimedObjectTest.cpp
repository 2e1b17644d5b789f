// Objects timed by the local player state: the placed event objects, the zone objects and the
// walkers show the shared opacity while their countdown runs and fade out and grow once it has
// run out; the state's update raises the opacities.
#include <vector>

#include "KindStepFixture.h"
#include "support/WalkerTileMap.h"

using kindfix::kMe;

namespace {

class TimedObjects : public kindfix::KindSteps {
protected:
    void SetUp() override {
        KindSteps::SetUp();
        Clear();
    }
    void TearDown() override {
        Clear();
        KindSteps::TearDown();
    }
    static void Clear() {
        for (auto& t : g_MyInfoState.m_anPlacedObjectTime) t.Set(0);
        for (auto& t : g_MyInfoState.m_anZoneObjectTime) t.Set(0);
        g_MyInfoState.m_nWalkerObjectTime.Set(0);
        for (float& a : g_afEventObjectAlpha) a = 0.0f;
        g_fWalkerObjectAlpha = 0.0f;
    }
    jObject_Effect* Object(int kind, double x, double y, fixture::EffectArt* a = nullptr) {
        jObject_Effect* e = Fresh(kind, x, y, kMe, a ? a : &looping);
        e->SetLoop(true);
        return e;
    }
    fixture::EffectArt looping = fixture::UniformEffectArt({4}, 2);
};

}  // namespace

TEST_F(TimedObjects, TheStateRaisesEachOpacityWhileItsCountdownRuns) {
    g_MyInfoState.m_anPlacedObjectTime[1].Set(3);
    g_MyInfoState.m_anZoneObjectTime[2].Set(2);  // the second countdown of the first zone object
    g_MyInfoState.m_nWalkerObjectTime.Set(1);
    std::vector<float> placed, zone, walker;
    for (int u = 0; u < 5; ++u) {
        g_MyInfoState.UpdateTimedObjects();
        placed.push_back(g_afEventObjectAlpha[1]);
        zone.push_back(g_afEventObjectAlpha[5]);
        walker.push_back(g_fWalkerObjectAlpha);
    }
    EXPECT_EQ(placed, (std::vector<float>{3, 6, 9, 0, 0}));
    EXPECT_EQ(zone, (std::vector<float>{3, 6, 0, 0, 0}));
    EXPECT_EQ(walker, (std::vector<float>{3, 0, 0, 0, 0}));
    EXPECT_EQ(g_MyInfoState.m_anPlacedObjectTime[1].Get(), 0);
    EXPECT_EQ(g_afEventObjectAlpha[0], 0.0f);
    EXPECT_EQ(g_afEventObjectAlpha[6], 0.0f);
    // It stops at 255.
    g_MyInfoState.m_anPlacedObjectTime[0].Set(200);
    for (int u = 0; u < 90; ++u) g_MyInfoState.UpdateTimedObjects();
    EXPECT_EQ(g_afEventObjectAlpha[0], 255.0f);
}

TEST_F(TimedObjects, EachKindReadsItsOwnCountdownAndOpacity) {
    const struct {
        int kind;
        bool zone;
        int time;
        int alpha;
    } cases[] = {
        {2605, false, 0, 0}, {2606, false, 1, 1}, {2607, false, 2, 2}, {2608, false, 4, 4}, {2609, false, 3, 3},
        {2739, true, 0, 5},  {2739, true, 2, 5},  {2740, true, 1, 6},  {2740, true, 3, 6},
    };
    for (const auto& c : cases) {
        for (int other = 0; other < 5; ++other) {
            Clear();
            for (int a = 0; a < kEventObjectAlphas; ++a) g_afEventObjectAlpha[a] = 10.0f * (a + 1);
            const bool mine = other == c.time;
            if (c.zone && other < 4) g_MyInfoState.m_anZoneObjectTime[other].Set(50);
            if (!c.zone) g_MyInfoState.m_anPlacedObjectTime[other].Set(50);
            if (c.zone && other >= 4) continue;
            jObject_Effect* e = Object(c.kind, 500, 300);
            Step(e);
            const bool runs = mine || (c.zone && other % 2 == c.time % 2);
            EXPECT_EQ(e->m_bFade, runs ? 0 : 1) << c.kind << " countdown " << other;
            if (runs) { EXPECT_EQ(e->m_fAlpha, 10.0f * (c.alpha + 1)) << c.kind << " countdown " << other; }
            EXPECT_TRUE(e->m_bFlag4) << c.kind;
            // The walk after the body stores 30 for the placed objects, which walk; the zone
            // objects keep the body's 20.
            EXPECT_EQ(e->m_fMaxSpeed, c.zone ? 20.0f : 30.0f) << c.kind;
            e->m_bActive = false;
        }
    }
}

TEST_F(TimedObjects, AZoneObjectStaysWhileEitherCountdownRuns) {
    g_MyInfoState.m_anZoneObjectTime[0].Set(2);
    g_MyInfoState.m_anZoneObjectTime[2].Set(4);
    g_afEventObjectAlpha[5] = 100.0f;
    jObject_Effect* e = Object(2739, 500, 300);
    for (int u = 1; u <= 4; ++u) {
        Step(e);
        g_MyInfoState.UpdateTimedObjects();
        EXPECT_EQ(e->m_bFade, 0) << u;
    }
    Step(e);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -8.0f);
}

TEST_F(TimedObjects, TwoObjectsOfAKindShowTheOneSharedOpacity) {
    g_MyInfoState.m_anPlacedObjectTime[2].Set(100);
    jObject_Effect* a = Object(2607, 400, 300);
    jObject_Effect* b = Object(2607, 900, 300);
    for (int u = 1; u <= 5; ++u) {
        g_MyInfoState.UpdateTimedObjects();
        Step(a);
        Step(b);
        EXPECT_EQ(a->m_fAlpha, 3.0f * u);
        EXPECT_EQ(b->m_fAlpha, 3.0f * u);
    }
}

// An object that stands still for longer than the stuck-effect limit lives on while its
// countdown runs: the countdown always ends it.
TEST_F(TimedObjects, AStillObjectOutlivesTheStuckLimitWhileItsCountdownRuns) {
    walkerfix::WalkerTileMap tiles(*project);
    g_MyInfoState.m_anPlacedObjectTime[0].Set(3000);
    g_afEventObjectAlpha[0] = 255.0f;
    jObject_Effect* e = Object(2605, 500, walkerfix::kGroundY1 - 1);
    for (int u = 0; u < 2600; ++u) Step(e);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 500.0);
    EXPECT_EQ(e->GetY(), walkerfix::kGroundY1 - 1.0);
}

// A golden run: a kind-2606 object standing on the ground at full opacity whose countdown runs
// out fades by 8 and grows by 0.001 an update, drawn into the device's back buffer each update,
// and is gone 32 updates later at 1.032 times its size.
TEST_F(TimedObjects, GoldenRunOfAnEventObjectFadingOut) {
    walkerfix::WalkerTileMap tiles(*project);
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt drawn = fixture::UniformEffectArt({4}, 2, 8, 0xFC00, true);
    g_MyInfoState.m_anPlacedObjectTime[1].Set(3);
    g_afEventObjectAlpha[1] = 255.0f;
    jObject_Effect* e = Object(2606, 600, walkerfix::kGroundY1 - 1, &drawn);
    const int left = 440, top = walkerfix::kGroundY1 - 1 - 120;
    for (int u = 1; u <= 3; ++u) {
        Step(e);
        g_MyInfoState.UpdateTimedObjects();
        g_afEventObjectAlpha[1] = 255.0f;
        EXPECT_EQ(e->m_fAlpha, 255.0f);
        EXPECT_EQ(screen.Draw(*e, left, top), std::make_pair(160, 120)) << u;
    }
    Step(e);  // the countdown is out: the fade starts
    ASSERT_EQ(e->m_bFade, 1);
    uint16_t last = screen.Draw(*e, left, top) == std::make_pair(160, 120) ? screen.Px(160, 120) : 0;
    for (int u = 1; u <= 32; ++u) {
        Step(e);
        if (u < 32) {
            ASSERT_TRUE(e->m_bActive) << u;
            EXPECT_EQ(e->m_fAlpha, 255.0f - 8.0f * u) << u;
            EXPECT_NEAR(e->GetScale(), 1.0f + 0.001f * u, 1e-5) << u;
            EXPECT_EQ(screen.Draw(*e, left, top), std::make_pair(160, 120)) << u;
            // Fading over a black screen the pixel grows darker (or stays).
            const uint16_t now = screen.Px(160, 120);
            EXPECT_LE(now >> 10 & 31, last >> 10 & 31) << u;
            last = now;
        }
    }
    EXPECT_FALSE(e->m_bActive);
    EXPECT_NEAR(e->GetScale(), 1.032f, 1e-5);
}

TEST_F(TimedObjects, WalkersFollowTheWalkersCountdown) {
    for (int kind : {2616, 2750, 2801, 2802}) {
        Clear();
        // Made while the countdown is 0 it starts to fade at once.
        jObject_Effect* e = Object(kind, 500, 300);
        Step(e);
        EXPECT_EQ(e->m_bFade, 1) << kind;
        EXPECT_EQ(e->m_fFadeStep, -8.0f) << kind;
        EXPECT_EQ(e->m_bGrow, 1) << kind;
        EXPECT_EQ(e->m_fGrowStep, 0.001f) << kind;
        EXPECT_TRUE(e->m_bFlag4) << kind;
        e->m_bActive = false;
        g_MyInfoState.m_nWalkerObjectTime.Set(10);
        g_fWalkerObjectAlpha = 42.0f;
        jObject_Effect* f = Object(kind, 500, 300);
        Step(f);
        EXPECT_EQ(f->m_bFade, 0) << kind;
        EXPECT_EQ(f->m_fAlpha, 42.0f) << kind;
        // The event objects' countdowns do not keep it.
        g_MyInfoState.m_nWalkerObjectTime.Set(0);
        g_MyInfoState.m_anPlacedObjectTime[0].Set(10);
        Step(f);
        EXPECT_EQ(f->m_bFade, 1) << kind;
        f->m_bActive = false;
    }
}

TEST_F(TimedObjects, AWalkerAndAnEventObjectDropOntoTheGround) {
    walkerfix::WalkerTileMap tiles(*project);
    g_MyInfoState.m_nWalkerObjectTime.Set(100);
    g_MyInfoState.m_anPlacedObjectTime[0].Set(100);
    for (int kind : {2616, 2605}) {
        // 20 above the surface of layer 1: the search of up to 30 below finds it in one step.
        jObject_Effect* e = Object(kind, 300, walkerfix::kGroundY1 - 21);
        e->SetMapLayer(1);
        Step(e);
        EXPECT_EQ(e->GetY(), walkerfix::kGroundY1 - 1.0) << kind;
        EXPECT_EQ(e->GetX(), 300.0) << kind;
        Step(e);
        EXPECT_EQ(e->GetY(), walkerfix::kGroundY1 - 1.0) << kind;
        e->m_bActive = false;
    }
    // On layer 2 it lands on that layer's ground and keeps the layer.
    jObject_Effect* w = Object(2801, 300, walkerfix::kGroundY2 - 11);
    w->SetMapLayer(2);
    Step(w);
    EXPECT_EQ(w->GetY(), walkerfix::kGroundY2 - 1.0);
    EXPECT_EQ(w->GetMapLayer(), 2);
}
