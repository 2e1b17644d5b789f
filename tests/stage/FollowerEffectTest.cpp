// Effects that follow their owner, stepped through the stage's real pool: offsets by the
// owner's, the effect's or the local player's facing, the repeat counter, the casting follower
// that clears its owner's state, and the stealth fade.
#include "StayingEffectFixture.h"

using stayfix::kMe;

namespace {
class Followers : public stayfix::StayingEffects {};
}  // namespace

TEST_F(Followers, WithoutAnOwnerKind1457RisesThreeAStepAndDrifts) {
    jObject_Effect* e = Spawn(1457, 400, 300, 99, &longAction);
    e->m_fSpeed = 2.0f;
    for (int u = 1; u <= 5; ++u) {
        Step(e);
        EXPECT_EQ(e->GetY(), 300.0 - 3 * u);
        EXPECT_EQ(e->GetX(), 400.0 + 2 * u);
    }
    // With an owner: 3 above it, then the drift.
    jObject_Effect* f = Spawn(1476, 0, 0, kMe, &quick);
    f->m_fSpeed = 5.0f;
    f->SetDirection(-1);
    me.SetDirection(-1);
    Step(f);
    EXPECT_EQ(f->GetX(), 1000.0 - 20 - 5);
    EXPECT_EQ(f->GetY(), 470.0);
}

TEST_F(Followers, Kind1490WithNoRepeatsPlaysActionOneAndFadesAsItShowsAgain) {
    me.SetDirection(-1);
    jObject_Effect* e = Spawn(1490, 0, 0, kMe, &quick);
    e->m_nLife = 0;
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->m_nLife, 1);
    EXPECT_EQ(e->GetX(), 1110.0);  // 110 behind the player's facing
    EXPECT_EQ(e->GetY(), 465.0);
    EXPECT_EQ(e->GetDirection(), -1);
    Run(e, 3);
    EXPECT_EQ(e->m_bFade, 0);
    Step(e);  // the last frame with its delay spent: replayed, and the fade starts
    EXPECT_EQ(e->m_nLife, 0);
    EXPECT_EQ(e->GetFrame(), 0);
    EXPECT_EQ(e->m_fFadeStep, -40.0f);
}

TEST_F(Followers, Kind1918TakesItsOffsetFromTheLocalPlayersFacing) {
    Remote(2, 20, 300, 400, 1);
    me.SetDirection(-1);
    jObject_Effect* e = Spawn(1918, 0, 0, 20, &quick);
    e->SetDirection(-1);
    Step(e);
    EXPECT_EQ(e->GetX(), 330.0);
    EXPECT_EQ(e->GetDirection(), 1);
    stage->m_pMyPlayer = nullptr;  // no local player: no offset
    Step(e);
    EXPECT_EQ(e->GetX(), 300.0);
}

TEST_F(Followers, Kind1958FollowsWhileItsOwnerCastsAndClearsItsStateAtTheEnd) {
    me.m_bySpecialState = 3;
    jObject_Effect* idle = Spawn(1958, 50, 50, kMe, &quick);
    Step(idle);
    EXPECT_EQ(idle->GetX(), 50.0);  // not casting: not moved
    idle->m_bActive = false;
    me.m_nCastSkillId = 31101;
    jObject_Effect* e = Spawn(1958, 50, 50, kMe, &quick);
    Step(e);
    EXPECT_EQ(e->GetX(), 970.0);
    EXPECT_EQ(me.m_bySpecialState, 3);
    EXPECT_EQ(Run(e, 10), 2);  // freed as the last frame shows
    EXPECT_EQ(me.m_bySpecialState, 0);

    jObject_Player* p = Remote(5, 21, 200, 200);
    p->m_chSpecialState = 2;
    p->m_nCastSkillId = 12;
    jObject_Effect* r = Spawn(1958, 0, 0, 21, &quick);
    Run(r, 10);
    EXPECT_EQ(p->m_chSpecialState, 0);
}

TEST_F(Followers, Kinds2505And2506FadeAStealthedOwner) {
    jObject_Effect* e = Spawn(2505, 0, 0, kMe, &longAction);
    Step(e);
    EXPECT_EQ(me.m_fAlpha, 255.0f);  // not in stealth: only follows
    EXPECT_EQ(e->GetX(), 1000.0);
    me.SetStealth(1);
    me.m_fAlpha = 300.0f;  // clamped to 255 first
    Step(e);
    EXPECT_EQ(me.m_fAlpha, 245.0f);
    me.m_fAlpha = 4.0f;
    Step(e);
    EXPECT_EQ(me.m_fAlpha, 0.0f);
    jObject_Player* p = Remote(1, 30, 100, 100);
    p->m_bStealth = 1;
    jObject_Effect* r = Spawn(2506, 0, 0, 30, &longAction);
    Run(r, 3);
    EXPECT_EQ(p->m_fAlpha, 225.0f);
}

TEST_F(Followers, LocalOwnersByTheRuleOfTheirRow) {
    me.m_bActive = false;
    jObject_Effect* present = Spawn(1846, 0, 0, kMe, &quick);  // counts the player whenever it is there
    jObject_Effect* active = Spawn(1895, 7, 8, kMe, &quick);   // needs it active
    Step(present);
    Step(active);
    EXPECT_EQ(present->GetX(), 1000.0);
    EXPECT_EQ(present->GetY(), 450.0);
    EXPECT_EQ(active->GetX(), 7.0);
    me.m_bActive = true;
    me.SetDirection(-1);
    jObject_Effect* ahead = Spawn(1872, 0, 0, kMe, &quick);
    Step(ahead);
    EXPECT_EQ(ahead->GetX(), 950.0);
    EXPECT_EQ(ahead->GetY(), 470.0);
    EXPECT_EQ(ahead->GetDirection(), -1);
    EXPECT_TRUE(ahead->IsLoop());
}
