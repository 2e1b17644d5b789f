// Stance and aura intros, stepped through the stage's real pool: the pulse of 2507 and the
// decoration it leaves (drawn), the opaque stance decorations, the intro whose stance ended,
// the held aura of a player out of view and the one-per-kind list.
#include "StayingEffectFixture.h"
#include "stage/MyStage.h"

using stayfix::kMe;

namespace {
class Stances : public stayfix::StayingEffects {
protected:
    // One short frame, then a last frame of 61 updates (59 left on its third update).
    fixture::EffectArt intro = fixture::MakeEffectArt({{{1, 0}, {61, 0}}, {{5, 0}}});
    jObject_Effect* Decoration(std::vector<jObject_Effect*>& list, int kind) {
        for (jObject_Effect* e : list)
            if (e->m_nKind == kind) return e;
        return nullptr;
    }
};
}  // namespace

TEST_F(Stances, Kind2507PulsesItsChildAndLeavesAFadingInDecoration) {
    me.m_bStance31105 = 1;
    jObject_Effect* e = Spawn(2507, 0, 0, kMe, &intro);
    Run(e, 2);
    EXPECT_EQ(e->m_pChild, nullptr);
    EXPECT_EQ(e->GetY(), 462.0);  // 38 above the owner
    Step(e);  // the last frame with 59 left: the child is made and grows at once
    auto* c = static_cast<jObject_Effect*>(e->m_pChild);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_nKind, kFixedChildKind);
    EXPECT_FALSE(c->IsLoop());
    EXPECT_FLOAT_EQ(c->GetScale(), 0.10f);
    EXPECT_FLOAT_EQ(e->GetAngle(), 24.0f);
    bool faded = false;
    int u = 3;
    float childBefore = 0.0f;
    while (e->m_bActive && u < 80) {
        const float introBefore = e->GetScale();
        childBefore = c->GetScale();
        Step(e);
        ++u;
        const float introNow = std::max(introBefore - 0.05f, 0.0f);
        EXPECT_FLOAT_EQ(e->GetScale(), introNow) << u;
        const float grow = introNow > 0.1f && introNow < 0.3f ? 0.03f : 0.05f;
        EXPECT_NEAR(c->GetScale() - childBefore, grow, 1e-5) << u;
        EXPECT_EQ(c->GetY(), 435.0) << u;  // 27 above the intro
        if (c->m_bFade && !faded) {
            faded = true;
            EXPECT_GE(childBefore, 1.3f) << u;
            EXPECT_EQ(c->m_fFadeStep, -15.0f);
        }
    }
    EXPECT_TRUE(faded);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_GT(c->GetScale(), 2.0f);
    EXPECT_LE(childBefore, 2.0f);  // ended on the first update past 2.0
    EXPECT_LT(u, 62);              // before the last frame's delay ran out
    jObject_Effect* d = Decoration(me.m_AttachedEffects, 2508);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_fAlpha, 0.1f);
    EXPECT_EQ(d->m_bFade, 1);
    EXPECT_EQ(d->m_fFadeStep, 12.75f);
    EXPECT_EQ(d->GetAction(), 0);
    me.ClearAttachedEffects();
}

// A golden run of the same intro's end: the decoration it leaves is drawn on the owner.
TEST_F(Stances, GoldenRunOfAnIntroLeavingItsDecoration) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    stayfix::WithEffectPack pack({2508});
    ASSERT_TRUE(pack.ok);
    me.m_bStance31105 = 1;
    jObject_Effect* e = Spawn(2507, 0, 0, kMe, &intro);
    EXPECT_LT(Run(e, 80), 62);
    jObject_Effect* d = Decoration(me.m_AttachedEffects, 2508);
    ASSERT_NE(d, nullptr);
    const auto [x, y] = screen.Draw(*d, 900, 400);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    me.ClearAttachedEffects();
}

TEST_F(Stances, Kind2646UnderStance32606LeavesAnOpaqueDecoration) {
    Remote(3, 70, 300, 200);
    project->GetPlayer(3)->m_bStance32606 = 1;
    jObject_Effect* e = Spawn(2646, 0, 0, 70, &intro);
    Run(e, 80);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 300.0);
    EXPECT_EQ(e->GetY(), 200.0);
    jObject_Effect* d = Decoration(project->GetPlayer(3)->m_AttachedEffects, 2647);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_fAlpha, 255.0f);
    EXPECT_EQ(d->m_bFade, 0);
    EXPECT_EQ(d->GetScale(), 1.0f);
}

TEST_F(Stances, AnIntroWhoseStanceEndedLeavesNothing) {
    fixture::EffectArt art = fixture::UniformEffectArt({8, 4, 4}, 1);
    me.m_bStance32105 = 1;
    jObject_Effect* e = Spawn(2510, 0, 0, kMe, &art);
    Run(e, 5);
    EXPECT_EQ(e->GetScale(), 2.0f);
    EXPECT_EQ(e->m_pChild, nullptr);
    Step(e);  // frame 6 with one update left: the child
    ASSERT_NE(e->m_pChild, nullptr);
    EXPECT_EQ(e->m_pChild->GetScale(), 2.0f);
    me.m_bStance32105 = 0;
    Run(e, 10);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_TRUE(me.m_AttachedEffects.empty());
    // With the flag held to the end the decoration fades in at scale 2.0, on action 2.
    me.m_bStance32105 = 1;
    jObject_Effect* f = Spawn(2510, 0, 0, kMe, &art);
    Run(f, 20);
    jObject_Effect* d = Decoration(me.m_AttachedEffects, 2510);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetScale(), 2.0f);
    EXPECT_EQ(d->m_fAlpha, 0.1f);
    me.ClearAttachedEffects();
}

TEST_F(Stances, TheHeldAuraWaitsOnItsLastFrameForAPlayerOutOfView) {
    jObject_Effect* e = Spawn(2677, 0, 0, 71, &quick);
    EXPECT_EQ(Run(e, 30), 30);  // no such player: held
    EXPECT_TRUE(e->IsLastFrame());
    jObject_Player* p = Remote(8, 71, 100, 100);
    p->m_bAura2677 = 1;
    Run(e, 5);
    EXPECT_TRUE(e->m_bActive);  // kept while the flag holds, one decoration in the list
    EXPECT_EQ(p->m_AttachedEffects.size(), 1u);
    EXPECT_EQ(p->m_AttachedEffects[0]->m_nKind, 2677);
    p->m_bAura2677 = 0;
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(Stances, TheRenewedAuraAddsNothingToAListHoldingItsKindAndStillEnds) {
    me.m_bAura2751 = 1;
    ASSERT_NE(AddMyPlayerEffect(&me, nullptr, nullptr, 2751, 1, 0), nullptr);
    jObject_Effect* e = Spawn(2751, 0, 0, kMe, &quick);
    EXPECT_EQ(Run(e, 10), 4);
    EXPECT_EQ(me.m_AttachedEffects.size(), 1u);
    me.ClearAttachedEffects();
    jObject_Effect* f = Spawn(2514, 0, 0, kMe, &quick);
    Run(f, 10);
    ASSERT_EQ(me.m_AttachedEffects.size(), 1u);
    EXPECT_EQ(me.m_AttachedEffects[0]->m_nKind, 2514);
    me.ClearAttachedEffects();
    // 2625 leaves 2626 under its aura.
    me.m_bAura2626 = 1;
    jObject_Effect* g = Spawn(2625, 0, 0, kMe, &quick);
    Run(g, 10);
    jObject_Effect* d = Decoration(me.m_AttachedEffects, 2626);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_fFadeStep, 12.75f);
    me.ClearAttachedEffects();
}
