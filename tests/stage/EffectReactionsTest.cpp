// What an effect does after a hit, by the place the reactions run.
#include "EffectStageFixture.h"

using efffix::EffectStage;
using efffix::kMe;

// Walks four effects through one rule for skill 31209: aimed, unaimed, already on the aim point,
// and with a hit left. The kind is 999, which has no step body of its own, so the skill id is what
// brings the reaction about.
TEST_F(EffectStage, Skill31209FliesOnPastItsVictim) {
    jObject_Effect* e = Spawn(999, 0, 0);
    e->m_nSkillId = 31209;
    e->m_byHitCount = 0;
    e->m_byTargetKind = 2;
    e->m_nTargetId = 4;
    jObject victim;
    victim.m_nServerId = 4;
    // The aim point lies 35 above the victim's position, here (300, 0), so the flight from (0, 0)
    // stays level. The timer of 400 fits 300 to that point plus 100 beyond it.
    victim.SetPos(300, 35);
    AfterHitReactions(*stage, *e, victim, kHitP);
    EXPECT_EQ(e->Timer(), 400);
    EXPECT_FLOAT_EQ(e->m_fTargetX, 401.0f);
    EXPECT_FLOAT_EQ(e->m_fTargetY, 0.0f);
    // The aim is dropped together with the new target point, so the effect no longer refers to the
    // victim it has passed.
    EXPECT_EQ(e->m_byTargetKind, 0);
    EXPECT_EQ(e->m_nTargetId, -1);

    // Unaimed: 100 ahead at its own height.
    jObject_Effect* f = Spawn(999, 50, 70);
    f->m_nSkillId = 31209;
    // Facing left turns the 100 ahead into a subtraction: 50 - 100 = -50. The result may lie off
    // the map, as nothing clamps it here.
    f->SetDirection(-1);
    AfterHitReactions(*stage, *f, victim, kHitT);
    EXPECT_FLOAT_EQ(f->m_fTargetX, -50.0f);
    EXPECT_FLOAT_EQ(f->m_fTargetY, 70.0f);

    // A victim whose aim point is on the effect: straight ahead, timer 100.
    jObject_Effect* g = Spawn(999, 300, 0);
    g->m_nSkillId = 31209;
    g->m_byTargetKind = 2;
    g->m_nTargetId = 4;
    AfterHitReactions(*stage, *g, victim, kHitP);
    EXPECT_EQ(g->Timer(), 100);
    EXPECT_FLOAT_EQ(g->m_fTargetX, 400.0f);

    // Hits left: rule 1 does not run.
    jObject_Effect* h = Spawn(999, 0, 0);
    h->m_nSkillId = 31209;
    // One hit left is enough to hold the rule back, so the odd timer value 7 must come through
    // unchanged.
    h->m_byHitCount = 1;
    h->Timer() = 7;
    AfterHitReactions(*stage, *h, victim, kHitP);
    EXPECT_EQ(h->Timer(), 7);
}

// Checks whether a hit frees the effect and which action it leaves it in. The answer hangs on
// kind, skill and place together: 1121 is freed at kHitT, yet with skill 10503 it survives kHitP,
// and with skill 33109 it goes to action 1 at three places but is freed at kHitT alone.
TEST_F(EffectStage, StopAndFreeByKindSkillAndPlace) {
    struct Case {
        int kind, skill;
        HitContext ctx;
        bool active;
        int action;
    } cases[] = {
        {1184, 0, kHitT, true, 0},   {1184, 0, kHitP, false, 0},  {1184, 0, kHitM2, false, 0},
        {1186, 0, kHitT, true, 0},   {1121, 0, kHitT, false, 0},  {10001, 0, kHitM1, false, 0},
        {10002, 0, kHitP, true, 0},  {1121, 10503, kHitP, true, 0}, {1121, 33109, kHitT, false, 1},
        {1121, 33109, kHitP, true, 1}, {1121, 33109, kHitM1, true, 1},
    };
    jObject victim;
    victim.m_nServerId = 4;
    for (const Case& c : cases) {
        jObject_Effect* e = Spawn(c.kind, 100, 100);
        e->m_nSkillId = c.skill;
        // A hit is left over, so an effect that ends here does so by its kind, skill or place and
        // not because its hits ran out.
        e->m_byHitCount = 1;
        e->Timer() = 50;
        AfterHitReactions(*stage, *e, victim, c.ctx);
        EXPECT_EQ(e->m_bActive, c.active) << c.kind << "/" << c.skill << "/" << int(c.ctx);
        EXPECT_EQ(e->GetAction(), c.action) << c.kind << "/" << c.skill << "/" << int(c.ctx);
        // Frees the survivors by hand, so that effects from earlier rows do not stay live in the
        // pool while later rows spawn theirs.
        e->m_bActive = false;
    }
}

// Starts every timer at 50 and asks whether the reaction set it to 0. The place matters as much as
// the kind: 1112 ends at kHitM1 but not at kHitM2, while 1568 does the reverse.
TEST_F(EffectStage, TimerEndsByKindAndPlace) {
    struct Case {
        int kind;
        HitContext ctx;
        bool ended;
    } cases[] = {
        {1421, kHitM1, true},  {1835, kHitM2, true}, {1835, kHitP, true},  {1844, kHitM2, false},
        {1112, kHitM1, true},  {1112, kHitM2, false}, {1568, kHitM1, false}, {1568, kHitM2, true},
        {1494, kHitM1, true},  {1101, kHitP, false},  {1855, kHitT, true},
    };
    jObject victim;
    victim.m_nServerId = 4;
    for (const Case& c : cases) {
        jObject_Effect* e = Spawn(c.kind, 100, 100);
        e->m_byHitCount = 1;
        e->Timer() = 50;
        AfterHitReactions(*stage, *e, victim, c.ctx);
        EXPECT_EQ(e->Timer() == 0, c.ended) << c.kind << "/" << int(c.ctx);
        e->m_bActive = false;
    }
}

// Two separate lists remember victims. For kind 1101, kHitM2 writes to m_anHitIds, kHitP and kHitT
// write to m_anHitPlayerIds, and kHitM1 writes to neither; 1849 and 1245 record nothing in the
// places tried.
TEST_F(EffectStage, RecordingTheVictim) {
    jObject victim;
    victim.m_nServerId = 4;
    struct Case {
        int kind;
        HitContext ctx;
        bool monster, player;
    } cases[] = {
        {1101, kHitM2, true, false}, {1101, kHitM1, false, false}, {1101, kHitP, false, true},
        {1101, kHitT, false, true},  {1849, kHitM2, false, false}, {1849, kHitP, false, false},
        {1245, kHitM2, false, false},
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Spawn(c.kind, 100, 100);
        e->m_byHitCount = 3;
        // Fills the first place beforehand, so a recorded victim must be appended at index 1
        // rather than overwrite the 9. The player list is left as spawned, which is why its entry
        // is expected at index 0.
        e->m_anHitIds[0] = 9;
        AfterHitReactions(*stage, *e, victim, c.ctx);
        EXPECT_EQ(e->m_anHitIds[1] == 4, c.monster) << c.kind << "/" << int(c.ctx);
        EXPECT_EQ(e->m_anHitPlayerIds[0] == 4, c.player) << c.kind << "/" << int(c.ctx);
        e->m_bActive = false;
    }
}

// The effect is aimed at exactly the victim it hits. Being freed and being hidden are separate
// results: 1101 gets both at kHitM2, 1844 is hidden there but lives on, and 1111 keeps both flags.
TEST_F(EffectStage, AnAimedVictimEndsTheEffectUnlessItStays) {
    jObject victim;
    victim.m_nServerId = 4;
    struct Case {
        int kind;
        HitContext ctx;
        bool active, show;
    } cases[] = {
        {1101, kHitM2, false, false}, {1101, kHitM1, true, true},   {1844, kHitM2, true, false},
        {1844, kHitP, false, false},  {1875, kHitP, true, false},   {1875, kHitM2, true, false},
        {1111, kHitM2, true, true},   // lingering
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Spawn(c.kind, 100, 100);
        e->m_byHitCount = 3;
        e->m_byTargetKind = 2;
        e->m_nTargetId = 4;
        AfterHitReactions(*stage, *e, victim, c.ctx);
        EXPECT_EQ(e->m_bActive, c.active) << c.kind << "/" << int(c.ctx);
        EXPECT_EQ(e->m_bShow, c.show) << c.kind << "/" << int(c.ctx);
        e->m_bActive = false;
    }
}

// A caught victim pins the effect: motion, timer and fade stop at once, and the alpha returns to
// full even though a fade was under way at 100.
TEST_F(EffectStage, CatchKindsStopOnTheirVictim) {
    jObject victim;
    victim.m_nServerId = 4;
    victim.SetPos(200, 300);
    jObject_Effect* e = Spawn(8001, 100, 100);
    e->m_byHitCount = 3;
    e->Timer() = 90;
    e->m_bFade = 1;
    e->m_fAlpha = 100.0f;
    e->m_fSpeed = 12.0f;
    AfterHitReactions(*stage, *e, victim, kHitM1);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->Timer(), 0);
    EXPECT_EQ(e->m_fSpeed, 0.0f);
    EXPECT_EQ(e->m_bFade, 0);
    EXPECT_EQ(e->m_fAlpha, 255.0f);
    EXPECT_EQ(e->GetX(), 200.0);
    // The effect is placed 12 above the victim's position: 300 - 12 = 288.
    EXPECT_EQ(e->GetY(), 288.0);
}

TEST_F(EffectStage, HitBonusIsResetByLandingKindsOnPlayers) {
    jObject victim;
    victim.m_nServerId = 4;
    for (HitContext ctx : {kHitP, kHitM2}) {
        // The bonus state is global and outlives the effect, so it is set anew for both places;
        // otherwise the reset at kHitP would leave nothing pending for kHitM2 to keep.
        g_nHitBonusA = g_nHitBonusB = 5;
        g_bHitBonusPending = true;
        jObject_Effect* e = Spawn(1458, 100, 100);
        e->m_byHitCount = 3;
        AfterHitReactions(*stage, *e, victim, ctx);
        EXPECT_EQ(g_bHitBonusPending, ctx != kHitP) << int(ctx);
        e->m_bActive = false;
    }
}
