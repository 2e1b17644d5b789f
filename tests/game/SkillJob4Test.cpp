// Job line 4 through the execution: the third skills' area strike on the larger roll, their
// effects by block, the stance bonus of 43403, the jump and action rules and the search; the
// second skills as the gauge request 113; 40001 as a bar switch; every other id without a case.
#include <gtest/gtest.h>

#include "SkillStrikeFixture.h"

namespace {

using skillrec::Record;
using skillstrike::Rows;

class SkillJob4 : public skillstrike::SkillStrikeTest {
protected:
    SkillJob4() : SkillStrikeTest({1081008, 1015435, 1015441}) {}
    // Rows 1 and 2 the two percentages, row 3 the reach.
    static SkillDataRec Area(int id, float phys = 200.0f, float magic = 300.0f) {
        return Record(id, {{5, 0.0f}, {5, phys}, {5, magic}, {5, 2.7f}});
    }
};

TEST_F(SkillJob4, TheThirdSkillsTakeTheLargerRollTiesGoingToMagic) {
    struct Case {
        int id, phys, magic, damage;
        int16_t effect1, effect2;
    } cases[] = {
        {41103, 800, 600, 1600, 1322, 1323},   // the physical branch, although magic would give more
        {42603, 500, 500, 1500, 1322, 1323},   // equal rolls: magic with row 2
        {41503, 400, 900, 2700, 1322, 1323},   {43103, 800, 600, 1600, 1769, 1770},
        {43503, 500, 500, 1500, 1769, 1770},   {43403, 800, 600, 1600, 1769, 1770},
    };
    for (const auto& c : cases) {
        Rolls(c.phys, c.magic);
        ASSERT_TRUE(Execute(Area(c.id))) << c.id;
        EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect1) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.effect2) << c.id;
        EXPECT_EQ(me.m_nSpellState, 2) << c.id;
        EXPECT_EQ(me.m_nMotionState, 0) << c.id << ": no attack step";
        EXPECT_EQ(me.m_chSkillSpawnMode, 0) << c.id;
        EXPECT_EQ(me.m_byRangeStep, 2) << c.id;
        EXPECT_EQ(me.m_nSkillID, c.id) << c.id;
        EXPECT_EQ(me.m_fSkillValue, skillstrike::kNoParam) << c.id;
    }
}

TEST_F(SkillJob4, Only43403AddsTheStanceBonus) {
    const SkillDataRec stance = LearnStance(20.0f);
    Rolls(1000, 500);
    struct Case {
        int id;
        bool on;
        int damage;
    } cases[] = {{43403, true, 2200}, {43403, false, 2000}, {43103, true, 2000}};
    for (const auto& c : cases) {
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = static_cast<uint8_t>(c.on);
        ASSERT_TRUE(Execute(Area(c.id), {stance})) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << (c.on ? " on" : " off");
    }
}

TEST_F(SkillJob4, TheAreaStrikeIsLenientRefusesIn25And26AndChecksNoJob) {
    struct Case {
        int jump, action, job;
        bool done;
    } cases[] = {{1, 0, 1, true}, {2, 0, 1, false}, {0, 25, 1, false}, {0, 26, 1, false},
                 {0, 12, 1, true}, {0, 0, 7, true}};
    for (const auto& c : cases) {
        g_MyInfoState.m_cJob1 = static_cast<int8_t>(c.job);
        stage->m_nSkillDamage = 0;
        EXPECT_EQ(ExecuteIn(Area(41103), c.jump, c.action), c.done) << "jump " << c.jump << " action " << c.action;
        EXPECT_EQ(stage->m_nSkillDamage, 2000 * 3) << "the damage is rolled before the free check";
    }
}

TEST_F(SkillJob4, TheAreaStrikeCollectsMonstersInItsReachAndGoesOnWithoutThem) {
    // Row 3 2.7: 135 pixels.
    Monster(0, 61, 90);
    Monster(1, 62, 200);
    ASSERT_TRUE(Execute(Area(42203)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 61);
    for (int16_t t : me.m_asSkillTargetId) EXPECT_NE(t, 62);
    project->GetMonster(0)->Reset();
    ASSERT_TRUE(Execute(Area(42203)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
}

TEST_F(SkillJob4, TheSecondSkillsAskForTheGaugeAndAreNeverCarriedOut) {
    // Gauge not full: the notice of 113, nothing sent.
    g_MyInfoState.m_sGaugeMax = 100;
    g_MyInfoState.m_sGauge = 10;
    EXPECT_FALSE(Execute(Rows(41102)));
    EXPECT_TRUE(HasLine(1081008, 255, 50, 50, 1800));
    // Full: request 98 goes out, the cast step is set, and the use still reports false.
    g_MyInfoState.m_sGauge = 100;
    g_MyInfoState.m_cFaction = 0;
    g_FieldServer.m_Sent.clear();
    EXPECT_FALSE(Execute(Rows(43502)));
    EXPECT_EQ(Sent(98).size(), 1u);
    EXPECT_EQ(me.m_nSpellState, 2);
    EXPECT_EQ(me.m_nSkillID, 0);
}

TEST_F(SkillJob4, TheBarSwitchAndTheIdsOfTheLine) {
    EXPECT_EQ(FindSkillCase(40001), FindSkillCase(1));
    EXPECT_FALSE(Execute(Rows(40001)));
    for (int32_t id : {41102, 41602, 42302, 43502}) EXPECT_EQ(FindSkillCase(id), FindSkillCase(113)) << id;
    for (int32_t id : {41103, 41603, 42603, 43103, 43503}) EXPECT_NE(FindSkillCase(id), nullptr) << id;
    for (int32_t id : {40002, 41101, 41104, 41703, 43603, 43602, 44103, 45000, 51100, 41003})
        EXPECT_EQ(FindSkillCase(id), nullptr) << id;
}

}  // namespace
