// Effects held on the character that cast them, stepped through the stage's real pool: the
// owner forms, the offsets by the owner's or the effect's facing, the frame limits, the child
// ending and the ends one update apart.
#include "StayingEffectFixture.h"
#include "stage/MyStage.h"

using stayfix::kMe;

namespace {
class Anchored : public stayfix::StayingEffects {};
}  // namespace

TEST_F(Anchored, Kind1249SitsAheadAndAboveTheLocalPlayerButOnARemoteOne) {
    for (int8_t d : {int8_t(1), int8_t(-1)}) {
        me.SetDirection(d);
        jObject_Effect* e = Spawn(1249, 0, 0, kMe, &quick);
        e->SetDirection(-1);
        Step(e);
        EXPECT_EQ(e->GetX(), 1000.0 + 8 * d);
        EXPECT_EQ(e->GetY(), 470.0);
        EXPECT_EQ(e->GetDirection(), 1);  // turned right once placed
        e->m_bActive = false;
    }
    Remote(4, 20, 300, 400, -1);
    jObject_Effect* r = Spawn(1249, 0, 0, 20, &quick);
    Step(r);
    EXPECT_EQ(r->GetX(), 300.0);
    EXPECT_EQ(r->GetY(), 400.0);
}

TEST_F(Anchored, Kind1285AddsItsFacingTo28) {
    struct Case {
        int8_t ed;
        double x, childX;
    } cases[] = {{1, 1029.0, 1009.0}, {-1, 1027.0, 1007.0}};
    for (const Case& c : cases) {
        me.SetDirection(-1);  // the owner's facing plays no part
        jObject_Effect* e = Spawn(1285, 0, 0, kMe, &quick);
        e->SetDirection(c.ed);
        jObject_Effect* child = AttachCharacterEffect(e, quick.sprite.get(), quick.motion.get(), kFixedChildKind, 0);
        ASSERT_NE(child, nullptr);
        Step(e);
        EXPECT_EQ(e->GetX(), c.x) << int(c.ed);
        EXPECT_EQ(e->GetY(), 470.0);
        ASSERT_NE(e->m_pChild, nullptr);
        EXPECT_EQ(e->m_pChild->GetX(), c.childX);
        EXPECT_EQ(e->m_pChild->GetY(), 403.0);
        e->m_bActive = false;
        e->ReleaseChild();
    }
}

TEST_F(Anchored, Kind1245StopsFollowingAtFrame13) {
    jObject_Effect* e = Spawn(1245, 0, 0, kMe, &longAction);
    for (int u = 1; u <= 15; ++u) {
        me.SetPos(1000 + 10 * u, 500);
        Step(e);
        const double expected = 1000 + 10 * std::min(u, 12);
        EXPECT_EQ(e->GetFrame(), std::min(u, 15));
        EXPECT_EQ(e->GetX(), expected) << "update " << u;
    }
}

TEST_F(Anchored, Kind1242DimsWhileItsChildFadesAndEndsOnceTheChildIsGone) {
    jObject_Effect* e = Spawn(1242, 0, 0, kMe, &quick);
    auto* child = AttachCharacterEffect(e, quick.sprite.get(), quick.motion.get(), kFixedChildKind, 0);
    ASSERT_NE(child, nullptr);
    child->SetLoop(false);
    Step(e);
    EXPECT_EQ(e->m_fAlpha, 255.0f);
    EXPECT_EQ(child->GetY(), 413.0);
    Step(e);
    Step(e);  // update 3: both show their last frame
    EXPECT_EQ(e->m_fAlpha, 245.0f);
    EXPECT_EQ(child->m_bFade, 1);
    EXPECT_EQ(child->m_fFadeStep, -20.0f);
    // The child loses 20 an update from update 4 and is gone on update 16 (255 - 13 x 20 < 0).
    for (int u = 4; u <= 15; ++u) {
        Step(e);
        ASSERT_TRUE(e->m_bActive) << u;
        ASSERT_NE(e->m_pChild, nullptr) << u;
    }
    EXPECT_EQ(e->m_fAlpha, 125.0f);
    Step(e);
    EXPECT_EQ(e->m_pChild, nullptr);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(Anchored, Kind1238WithoutAnOwnerKeepsItsPlaceAndFacing) {
    jObject_Effect* e = Spawn(1238, 50, 60, 99, &quick);
    e->SetDirection(-1);
    Step(e);
    EXPECT_EQ(e->GetX(), 50.0);
    EXPECT_EQ(e->GetY(), 60.0);
    EXPECT_EQ(e->GetDirection(), -1);
    me.SetDirection(-1);
    jObject_Effect* f = Spawn(1238, 0, 0, kMe, &quick);
    Step(f);
    EXPECT_EQ(f->GetX(), 984.0);
    me.SetDirection(1);
    Step(f);
    EXPECT_EQ(f->GetX(), 1000.0);
}

TEST_F(Anchored, Kind1841EndsOneUpdateBeforeAPlainFreeAtLastFrame) {
    // Four frames of one update: the last shows on update 3 with one update left on it.
    jObject_Effect* early = Spawn(1841, 0, 0, kMe, &quick);
    jObject_Effect* plain = Spawn(1850, 0, 0, kMe, &quick);
    EXPECT_EQ(Run(early, 10), 3);
    EXPECT_EQ(Run(plain, 10), 4);
}

TEST_F(Anchored, FormGFollowsTheRemoteSlotOfTheLocalIdWhenThePlayerIsMissing) {
    stage->m_pMyPlayer = nullptr;
    Remote(3, kMe, 640, 320);
    jObject_Effect* g = Spawn(1339, 0, 0, kMe, &quick);
    jObject_Effect* f = Spawn(1850, 5, 6, kMe, &quick);  // form F: no owner then
    Step(g);
    Step(f);
    EXPECT_EQ(g->GetX(), 640.0);
    EXPECT_EQ(g->GetY(), 320.0);
    EXPECT_EQ(f->GetX(), 5.0);
    EXPECT_EQ(f->GetY(), 6.0);
    // 1339 stops hitting from its last frame on while it fades.
    Run(g, 2);
    EXPECT_FALSE(g->m_bShow);
    EXPECT_EQ(g->m_fFadeStep, -20.0f);
}

TEST_F(Anchored, FormSFollowsTheShadowAndDriftsByItsSpeed) {
    Shadow(0, kMe, 200, 100, -1);
    jObject_Effect* e = Spawn(1298, 0, 0, kMe, &quick);
    e->m_byOwnerKind = 1;
    e->m_fSpeed = 6.0f;
    e->SetDirection(-1);
    Step(e);
    EXPECT_EQ(e->GetX(), 194.0);
    EXPECT_EQ(e->GetY(), 100.0);
    // Without the shadow's flag the player is the owner.
    jObject_Effect* p = Spawn(1302, 0, 0, kMe, &quick);
    Step(p);
    EXPECT_EQ(p->GetX(), 1005.0);
}

// A golden run: a kind-1868 flash on an owner that walks and turns, drawn every update into the
// device's back buffer at 20 pixels ahead of the owner in its facing.
TEST_F(Anchored, GoldenRunOfAFlashOnATurningOwner) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt art = fixture::UniformEffectArt({12}, 1, 8, 0xFC00, true);
    jObject_Effect* e = Spawn(1868, 0, 0, kMe, &art);
    const int left = 900, top = 400;
    for (int u = 1; u <= 10; ++u) {
        const int8_t d = (u / 3) % 2 ? int8_t(-1) : int8_t(1);
        me.SetDirection(d);
        me.SetPos(1000 + 7 * u, 500 - 2 * u);
        Step(e);
        ASSERT_TRUE(e->m_bActive);
        EXPECT_EQ(e->GetDirection(), d);
        const auto [x, y] = screen.Draw(*e, left, top);
        EXPECT_EQ(x, 1000 + 7 * u + 20 * d - left) << "update " << u;
        EXPECT_EQ(y, 500 - 2 * u - top) << "update " << u;
    }
}
