// Job line 3's strikes that choose their targets when the skill starts, and its bullet shots:
// the target list the search leaves, the preset charge distance, the parameter byte, the fixed
// speed and the projectile bonus.
#include <gtest/gtest.h>

#include "SkillRecords.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"
#include "support/TargetWorld.h"
#include "world/jProject.h"

namespace {

using skillrec::Record;
using stageaction::StageActionTest;

class SkillTargetStrikes : public StageActionTest {
protected:
    SkillTargetStrikes() : StageActionTest({}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.m_cJob2 = 0;
        g_MyInfoState.m_nGuildWarState = 0;  // no player combat
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 1000;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = 1000;
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        me.m_bActive = me.m_bShow = true;
        me.SetDirection(1);
        fixture::TargetWorld::QuietStates();
    }
    void TearDown() override {
        fixture::TargetWorld::QuietStates();
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    bool Execute(const SkillDataRec& rec) {
        skillrec::Load({rec});
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        Free();
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    void Free() {
        me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
        me.SetKnockBack(0);
    }
    jObject_Monster* Monster(int slot, int id, double dx) {
        jObject_Monster* m = project->GetMonster(slot);
        m->Reset();
        m->m_bActive = m->m_bShow = true;
        m->m_nServerId = id;
        m->m_nKind = 1001001;
        m->m_fAlpha = 255.0f;
        m->SetPos(me.GetX() + dx, me.GetY());
        return m;
    }
    _SKILL_INFO skill;
};

TEST_F(SkillTargetStrikes, AChargePresetsItsDistanceAndTheNearestTargetInFrontReplacesIt) {
    const SkillDataRec charge = Record(31205, {{5, 0.0f}, {5, 100.0f}, {5, 4.0f}});
    struct Case {
        const char* what;
        double dx;  // 0: no monster
        int slot0;
    } cases[] = {{"nothing in front", 0, 200}, {"a monster 300 px ahead", 300, 180}, {"one 100 px ahead", 100, 0}};
    for (const Case& c : cases) {
        project->GetMonster(0)->Reset();
        if (c.dx != 0) Monster(0, 41, c.dx);
        ASSERT_TRUE(Execute(charge)) << c.what;
        EXPECT_EQ(me.m_asSkillTargetId[0], c.slot0) << c.what;
        EXPECT_EQ(me.m_nMotionState, 5) << c.what;
        EXPECT_EQ(me.m_sSkillEffectKind, 1282) << c.what;
        EXPECT_EQ(me.GetAttackDamage(), 1000) << c.what;
    }
}

TEST_F(SkillTargetStrikes, AnAreaStrikeCollectsMonstersInItsReachAndStillGoesOnWithoutTargets) {
    const SkillDataRec area = Record(31301, {{5, 0.0f}, {5, 150.0f}, {5, 4.0f}});
    ASSERT_TRUE(Execute(area)) << "no target: the strike is still carried out";
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
    EXPECT_EQ(me.m_nMotionState, 2);
    EXPECT_EQ(me.m_sSkillEffectKind, 1233);
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1232);
    EXPECT_EQ(me.GetAttackDamage(), 1500) << "the magic roll times row 1";

    Monster(0, 51, 150);
    Monster(1, 52, 400);  // beyond 4 x 50 pixels
    ASSERT_TRUE(Execute(area));
    // The collector may repeat its last target; the monster out of reach is never in the list.
    EXPECT_EQ(me.m_asSkillTargetId[0], 51);
    for (int16_t t : me.m_asSkillTargetId) EXPECT_NE(t, 52);
}

TEST_F(SkillTargetStrikes, TheParameterByteIsTheTruncatedValueAsASignedByte) {
    ASSERT_TRUE(Execute(Record(33305, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}, {5, 0.0f}, {5, 0.0f}, {5, 200.7f}})));
    EXPECT_EQ(me.m_fSkillValue, -56.0f);
    EXPECT_EQ(me.m_nMotionState, 6);
    // Another row keeps its value as it is.
    ASSERT_TRUE(Execute(Record(31308, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}, {5, 200.7f}})));
    EXPECT_EQ(me.m_fSkillValue, 200.7f);
}

TEST_F(SkillTargetStrikes, TheFixedSpeedIsSetOnlyWhenTheChargeIsCarriedOut) {
    const SkillDataRec rec = Record(32201, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}});
    stage->m_bFixedSpeed = false;
    skillrec::Load({rec});
    skill = _SKILL_INFO();
    skill.nSkillID = rec.id;
    skill.cLevel = 1;
    me.m_nRideState = 2;  // the free check refuses in jump kind 2
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0));
    EXPECT_FALSE(stage->m_bFixedSpeed);
    ASSERT_TRUE(Execute(rec));
    EXPECT_TRUE(stage->m_bFixedSpeed);
    EXPECT_EQ(me.m_asSkillTargetId[0], 100);
    EXPECT_EQ(me.m_nMotionState, 8);
}

TEST_F(SkillTargetStrikes, TheBulletBonusByKind) {
    struct Case {
        int kind;
        bool unlimitedCounts;
        int bonus;
    } cases[] = {{1101, false, 2}, {1105, false, 11}, {1110, false, 30}, {1111, false, 0}, {1112, false, 0},
                 {1113, false, 35}, {1120, false, 88}, {1121, false, 0}, {1100, false, 0}, {50, true, 50},
                 {50, false, 0}, {1120, true, 88}};
    for (const Case& c : cases) EXPECT_EQ(BulletBonus(c.kind, c.unlimitedCounts), c.bonus) << c.kind;
}

TEST_F(SkillTargetStrikes, AShotTakesItsProjectileAndAddsTheBonusAfterThePercentage) {
    // Only the second weapon fits: its projectile kind 1101 is shot and nothing is spent.
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    g_MyInfoState.m_aEquip[21].nItemID = 8040005;
    const SkillDataRec shot = Record(31207, {{5, 0.0f}, {5, 150.0f}, {5, 2.0f}, {5, 3.0f}}, 6);
    ASSERT_TRUE(Execute(shot));
    EXPECT_EQ(stage->m_nSkillDamage, 1502);
    EXPECT_EQ(me.GetAttackDamage(), 1502);
    EXPECT_EQ(me.m_sSkillEffectKind, 1235);
    EXPECT_EQ(me.m_fSkillValue, 3.0f);
    // Neither weapon fits: nothing to shoot.
    g_MyInfoState.m_aEquip[21].nItemID = 0;
    EXPECT_FALSE(Execute(shot));
}

}  // namespace
