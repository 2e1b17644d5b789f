// Skill effects that stand on their caster, stepped through the stage's real pool: the three
// bodies' places, the frame fades and the follow-ups cast through the owner, aimed through
// the shadow and given the skill records' hit counts.
#include "StayingEffectFixture.h"

using stayfix::kMe;

namespace {
class OwnerSkills : public stayfix::StayingEffects {
protected:
    // Frames of three updates: frame n's second update has 2 left, its third 1.
    fixture::EffectArt slow = fixture::UniformEffectArt({8}, 3);
    // The follow-up of the kind, the newest live one.
    jObject_Effect* FollowUp(int kind) {
        jObject_Effect* last = nullptr;
        for (jObject_Effect& e : project->m_Effects)
            if (e.m_bActive && e.m_nKind == kind) last = &e;
        return last;
    }
};
}  // namespace

TEST_F(OwnerSkills, BodyAStandsOnePixelAheadAndMovesOnWithoutItsOwner) {
    me.SetDirection(-1);
    jObject_Effect* e = Spawn(1233, 0, 0, kMe, &longAction);
    Step(e);
    EXPECT_EQ(e->GetX(), 999.0);
    EXPECT_EQ(e->GetY(), 500.0);
    jObject_Effect* lost = Spawn(1233, 300, 40, 99, &longAction);
    lost->SetDirection(1);
    Run(lost, 3);
    EXPECT_EQ(lost->GetX(), 303.0);
}

TEST_F(OwnerSkills, BodyCStandsAheadByItsSpeedAndDriftsWithoutItsOwner) {
    jObject_Effect* e = Spawn(1001, 0, 0, kMe, &longAction);
    e->m_fSpeed = 12.0f;
    for (int u = 0; u < 3; ++u) {
        me.SetPos(1000 + 5 * u, 500);
        Step(e);
        EXPECT_EQ(e->GetX(), 1012.0 + 5 * u);
    }
    jObject_Effect* lost = Spawn(1001, 300, 40, 99, &longAction);
    lost->m_fSpeed = 12.0f;
    Run(lost, 3);
    EXPECT_EQ(lost->GetX(), 336.0);
}

TEST_F(OwnerSkills, Kind1766FadesAtFrame5AndEndsTheMomentItsLastFrameShows) {
    fixture::EffectArt art = fixture::UniformEffectArt({8}, 2);
    jObject_Effect* e = Spawn(1766, 0, 0, kMe, &art);
    int u = 0;
    while (e->GetFrame() < 5) Step(e), ++u;
    EXPECT_EQ(e->m_fFadeStep, -10.0f);
    while (e->m_bActive && u < 40) Step(e), ++u;
    EXPECT_EQ(e->GetFrame(), 7);
    EXPECT_EQ(u, 14);  // the last frame shows on update 14, with one update still left on it
}

TEST_F(OwnerSkills, BodyBFadesScalesAndPlaces) {
    jObject_Effect* a = Spawn(2558, 10, 10, kMe, &longAction);
    Step(a);
    EXPECT_EQ(a->GetScale(), 2.5f);
    EXPECT_EQ(a->m_fFadeStep, -10.0f);
    EXPECT_EQ(a->GetX(), 10.0);  // body B leaves it where it is
    jObject_Effect* in = Spawn(1879, 10, 10, kMe, &longAction);
    in->m_fAlpha = 100.0f;
    Run(in, 3);
    EXPECT_EQ(in->m_fAlpha, 110.0f);
    Remote(3, 20, 100, 100);
    Remote(9, 20, 700, 300);
    jObject_Effect* on = Spawn(1764, 0, 0, 20, &longAction);
    Step(on);
    EXPECT_EQ(on->GetX(), 700.0);  // the last matching slot wins
}

TEST_F(OwnerSkills, Kind1806CastsItsFollowUp205AheadAtFrame2) {
    fixture::EffectArt art = fixture::UniformEffectArt({6}, 2);
    jObject_Effect* e = Spawn(1806, 0, 0, kMe, &art);
    e->SetDirection(-1);
    e->SetSkill(31205, 3);
    Run(e, 4);
    EXPECT_EQ(FollowUp(1807), nullptr);
    Step(e);  // frame 2 with one update left
    jObject_Effect* f = FollowUp(1807);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 1001.0 - 205.0);  // from where the effect stood
    EXPECT_EQ(f->GetDirection(), -1);
    EXPECT_EQ(f->m_byHitCount, 2);
    EXPECT_EQ(f->m_byTargetKind, 0);
    EXPECT_EQ(f->m_nTargetId, -1);
    EXPECT_EQ(f->m_nSkillId, 31205);
    EXPECT_EQ(f->m_bySkillLevel, 3);
    while (e->m_bActive && !e->m_bFade) Step(e);
    EXPECT_EQ(e->m_fFadeStep, -20.0f);
}

TEST_F(OwnerSkills, Kind2728LeavesAKind2735EffectOnItsOwner) {
    jObject_Effect* e = Spawn(2728, 0, 0, kMe, &quick);
    EXPECT_EQ(Run(e, 10), 4);
    ASSERT_EQ(me.m_AttachedEffects.size(), 1u);
    EXPECT_EQ(me.m_AttachedEffects[0]->m_nKind, 2735);
    jObject_Player* p = Remote(6, 22, 50, 60);
    jObject_Effect* r = Spawn(2728, 0, 0, 22, &quick);
    Run(r, 10);
    ASSERT_EQ(p->m_AttachedEffects.size(), 1u);
    EXPECT_EQ(p->m_AttachedEffects[0]->GetX(), 50.0);
    me.ClearAttachedEffects();
}

TEST_F(OwnerSkills, Kind1753GivesItsFollowUpTwoHitsLocallyAndTheRecordsCountRemotely) {
    Skills({{33204, 5}});
    jObject_Effect* e = Spawn(1753, 0, 0, kMe, &slow);
    e->Timer() = 77;
    e->SetSkill(33204, 2);
    for (int u = 0; u < 14 && !FollowUp(1754); ++u) Step(e);
    jObject_Effect* f = FollowUp(1754);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(e->GetFrame(), 4);
    EXPECT_EQ(f->m_byHitCount, 2);
    EXPECT_EQ(f->Timer(), 77);
    EXPECT_EQ(f->m_nParam2, 77);
    f->m_bActive = false;
    Remote(2, 23, 100, 100, -1);
    jObject_Effect* r = Spawn(1753, 0, 0, 23, &slow);
    for (int u = 0; u < 14 && !FollowUp(1754); ++u) Step(r);
    jObject_Effect* g = FollowUp(1754);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_byHitCount, 5);
    EXPECT_EQ(g->GetDirection(), -1);
}

TEST_F(OwnerSkills, Kind1584AimsItsFollowUpThroughTheShadow) {
    Skills({{13206, 4}, {14206, 6}});
    jObject_PlayerShadow* s = Shadow(0, kMe, 200, 100, -1);
    s->m_chSkillTargetKind = 4;
    s->m_asSkillTargetId[1] = 10003;
    s->m_byChargeLevel = 3;
    me.m_chCharClass = 2;
    jObject_Effect* e = Spawn(1584, 0, 0, kMe, &slow);
    e->m_byOwnerKind = 1;
    e->m_nAttack = 321;
    e->Timer() = 9;
    for (int u = 0; u < 17 && !FollowUp(1585); ++u) Step(e);
    jObject_Effect* f = FollowUp(1585);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_byOwnerKind, 1);
    EXPECT_EQ(f->m_byTargetKind, 4);
    EXPECT_EQ(f->m_nTargetId, 3);
    // Nothing of id 3 to follow: (charge - 1) x 50 ahead of the shadow.
    EXPECT_EQ(f->GetX(), 100.0);
    EXPECT_EQ(f->GetY(), 100.0);
    EXPECT_EQ(f->m_byHitCount, 4);
    EXPECT_EQ(f->m_nAttack, 321);
    EXPECT_EQ(f->Timer(), 9);
    EXPECT_EQ(f->GetDirection(), -1);  // the owner's place is the shadow's

    // Class 3 picks no record: the follow-up keeps what it was made with.
    f->m_bActive = false;
    me.m_chCharClass = 3;
    jObject_Effect* plain = Spawn(1584, 0, 0, kMe, &slow);
    plain->m_nAttack = 99;
    for (int u = 0; u < 17 && !FollowUp(1585); ++u) Step(plain);
    jObject_Effect* g = FollowUp(1585);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_byHitCount, 0);
    EXPECT_EQ(g->m_nAttack, 0);  // the local player's attack value it was made with
    // Aimed by the player itself, which has no targets.
    EXPECT_EQ(g->m_byTargetKind, 0);
    EXPECT_EQ(g->m_nTargetId, -1);
}
