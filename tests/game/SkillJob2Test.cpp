// Job line 2's families through the execution: the area strike on the better roll and its
// stance bonus, the weapon stance strike whose effect and action follow the held weapon and
// whose roll follows the job, the toggles' notice, the bar switches and the ids between the
// families.
#include <gtest/gtest.h>

#include "SkillRecords.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"

namespace {

using skillrec::Record;
using stageaction::StageActionTest;

// Each test hands a record to Execute, which calls the stage's ExecuteSkill directly, and then
// reads the result from the player me. The rolls, the job, the held weapon and the stance flag are
// globals that the execution reads, so a test sets them before Execute. TearDown clears the stance
// flag and the skill table before the base class takes the stage down.
class SkillJob2 : public StageActionTest {
protected:
    SkillJob2() : StageActionTest({1090106, 1090102, 1015435, 1015441}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.m_cJob2 = 0;
        g_MyInfoState.m_nGuildWarState = 0;  // no player combat
        Rolls(1000, 1000);
        me.m_bActive = me.m_bShow = true;
    }
    void TearDown() override {
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = 0;
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    // Minimum and maximum are equal, so the random roll has one outcome and a case can expect an
    // exact damage.
    static void Rolls(int phys, int magic) {
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = phys;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = magic;
    }
    // Loads the record together with any others the skill depends on, then uses it at level 1 with
    // no cooldown running. The action and the condition are left as they are, so a test sets those
    // before the call and puts them back itself.
    bool Execute(const SkillDataRec& rec, std::vector<SkillDataRec> more = {}) {
        more.push_back(rec);
        skillrec::Load(more);
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        // A carried-out use leaves its step behind, such as spell state 1 after an area strike.
        // Without this the next case would not start with a free player.
        me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
        me.SetKnockBack(0);
        me.m_sSkillEffectKind = me.m_sSkillTargetEffectKind = 0;
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    // Rows 1 and 2 the two percentages, row 3 the reach.
    static SkillDataRec Area(int id) { return Record(id, {{5, 0.0f}, {5, 150.0f}, {5, 120.0f}, {5, 2.7f}}); }
    _SKILL_INFO skill;
};

// The higher roll picks the percentage row as well. Physical 2000 against magic 1000 gives 2000 x
// 150 % = 3000 from row 1, while the tie at 1000 gives 1000 x 120 % = 1200 from row 2. The reach
// 2.7 is cut to 2.
TEST_F(SkillJob2, TheAreaStrikeTakesTheBetterRollAndTheMagicOneOnATie) {
    struct Case {
        int id, phys, magic, damage, effect;
    } cases[] = {
        {21102, 1000, 1000, 1200, 1228}, {21602, 2000, 1000, 3000, 1228}, {22102, 1000, 3000, 3600, 1229},
        {22602, 1000, 1000, 1200, 1229}, {23102, 2000, 1000, 3000, 1343}, {23502, 1000, 1000, 1200, 1343},
        {23402, 1000, 1000, 1200, 1343},
    };
    for (const Case& c : cases) {
        Rolls(c.phys, c.magic);
        me.m_nAction = 0;
        ASSERT_TRUE(Execute(Area(c.id))) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, 0) << c.id;
        EXPECT_EQ(me.m_nSpellState, 1) << c.id;
        EXPECT_EQ(me.m_nMotionState, 0) << "no attack step: " << c.id;
        EXPECT_EQ(me.m_chSkillSpawnMode, 0) << c.id;
        EXPECT_EQ(me.m_byRangeStep, 2) << c.id;
    }
}

TEST_F(SkillJob2, TheAreaStrikeRefusesInActions12_25And26AndInJumpKind2) {
    struct Case {
        int action, ride;
        bool done;
    } cases[] = {{0, 0, true}, {12, 0, false}, {25, 0, false}, {26, 0, false}, {9, 1, true}, {0, 2, false}};
    // The use is built by hand because Execute would zero m_nRideState and lose the jump kind
    // under test. Kind 1 passes even in action 9, and kind 2 refuses in action 0.
    for (const Case& c : cases) {
        me.m_nAction = c.action;
        const SkillDataRec rec = Area(22302);
        skillrec::Load({rec});
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id, skill.cLevel = 1;
        me.m_nMotionState = me.m_nSpellState = me.m_nHitState = 0;
        me.m_nRideState = c.ride;
        EXPECT_EQ(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0), c.done)
            << "action " << c.action << " jump kind " << c.ride;
    }
    me.m_nAction = 0;
    me.m_nRideState = 0;
}

// The bonus is added to the percentage and does not multiply the damage: 150 + 20 = 170 % of 1000
// is 1700, not 1800. The neighbours 23102 and 23105 stay at 1500 with the stance on.
TEST_F(SkillJob2, TheStanceBonusJoinsOnly23402And23405) {
    const SkillDataRec stance = Record(33403, {{5, 0.0f}, {5, 0.0f}, {5, 20.0f}});
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
    list[5] = _SKILL_INFO();
    list[5].nSkillID = 33403, list[5].cLevel = 1;
    g_MyInfoState.m_cJob1 = 8;
    struct Case {
        int id;
        bool on;
        int damage;
    } cases[] = {{23402, true, 1700}, {23402, false, 1500}, {23102, true, 1500},
                 {23405, true, 1700}, {23405, false, 1500}, {23105, true, 1500}};
    for (const Case& c : cases) {
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = static_cast<uint8_t>(c.on);
        // Both rolls 1000: the area strike takes the magic roll and row 2.
        const SkillDataRec rec = c.id % 10 == 2 ? Record(c.id, {{5, 0.0f}, {5, 100.0f}, {5, 150.0f}, {5, 2.0f}})
                                                : Record(c.id, {{5, 0.0f}, {5, 2.0f}, {5, 150.0f}});
        // The stance's record goes into the table too, since its row 2 supplies the 20.
        ASSERT_TRUE(Execute(rec, {stance})) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << (c.on ? " on" : " off");
    }
    // The list belongs to the global g_MyInfoState, so the learned stance is taken out again.
    list[5] = _SKILL_INFO();
}

// With rolls 1000 and 3000 at 120 %, damage 1200 means the physical roll and 3600 the magic one.
// For 21105 job 3 takes magic and job 1 physical; for 23205 it is job 8 that takes magic, and job
// 3 gets physical. The weapon cases sit on the range edges: 7939999 still gives step 33 and
// 7940000 gives 32, as does an empty hand.
TEST_F(SkillJob2, TheStanceStrikeFollowsTheHeldWeaponAndTheJobPicksTheRoll) {
    Rolls(1000, 3000);
    struct Case {
        int id, job;
        int32_t weapon;
        int step, effect, second, damage;
    } cases[] = {
        {21105, 3, 7930000, 33, 2742, 1708, 3600}, {21105, 3, 7940000, 32, 2741, 1708, 3600},
        {21105, 3, 0, 32, 2741, 1708, 3600},       {21105, 1, 7930000, 33, 2742, 1708, 1200},
        {21605, 3, 7939999, 33, 2742, 1708, 3600}, {22105, 3, 7935000, 33, 2744, 1709, 3600},
        {22405, 3, 8010001, 32, 2743, 1709, 3600}, {23205, 8, 17949999, 33, 2753, 1752, 3600},
        {23205, 8, 17950000, 32, 2752, 1752, 3600}, {23205, 3, 17930000, 33, 2753, 1752, 1200},
        {23505, 8, 7930000, 32, 2752, 1752, 3600},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_cJob1 = static_cast<int8_t>(c.job);
        g_MyInfoState.m_aEquip[0].nItemID = c.weapon;
        ASSERT_TRUE(Execute(Record(c.id, {{5, 0.0f}, {5, 2.0f}, {5, 120.0f}}))) << c.id << " job " << c.job;
        EXPECT_EQ(me.m_nMotionState, c.step) << c.id << " weapon " << c.weapon;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect) << c.id << " weapon " << c.weapon;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.second) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << " job " << c.job;
        EXPECT_EQ(me.m_byRangeStep, 2) << c.id;
        EXPECT_EQ(me.m_chSkillSpawnMode, 1) << c.id;
    }
}

TEST_F(SkillJob2, OnlyTheFirstTwoBlocksStanceStrikesRefuseInActions25And26) {
    g_MyInfoState.m_cJob1 = 3;
    struct Case {
        int id, action;
        bool done;
    } cases[] = {{22105, 25, false}, {21305, 26, false}, {23105, 25, true}, {23405, 26, true}, {22105, 12, true}};
    // 22105 is refused in action 25 but carried out in action 12, which the area strike refuses.
    for (const Case& c : cases) {
        me.m_nAction = c.action;
        EXPECT_EQ(Execute(Record(c.id, {{5, 0.0f}, {5, 2.0f}, {5, 120.0f}})), c.done) << c.id << " action " << c.action;
    }
    me.m_nAction = 0;
}

TEST_F(SkillJob2, TheTogglesShowTheirOwnNoticeAndTheSwitchesAreNeverCarriedOut) {
    // Condition 9 makes both toggles refuse, and the notice then shows which text each one uses.
    me.m_chCondition = 9;
    EXPECT_FALSE(Execute(Record(21104, {{5, 0.0f}, {5, 0.0f}, {5, 10.0f}})));
    EXPECT_TRUE(HasLine(1090106, 0, 255, 0, 1000));
    ClearLines();
    EXPECT_FALSE(Execute(Record(108, {{5, 0.0f}, {5, 0.0f}, {5, 10.0f}})));
    EXPECT_TRUE(HasLine(1090102, 0, 255, 0, 1000)) << "the basic toggle keeps its text";
    me.m_chCondition = 0;
    // A switch not shown on the active-skill bar does nothing.
    EXPECT_FALSE(Execute(Record(23503, {{5, 0.0f}})));
    EXPECT_EQ(me.m_nSpellState, 0);
}

TEST_F(SkillJob2, TheIdsBetweenTheFamiliesHaveNoCase) {
    for (int32_t id : {21101, 21106, 21702, 22702, 23602, 23605, 21002, 24102, 21100})
        EXPECT_EQ(FindSkillCase(id), nullptr) << id;
    // These ids must be found, otherwise a lookup that returned null for everything would satisfy
    // the loop above.
    for (int32_t id : {21102, 21603, 22604, 23505, 23402}) EXPECT_NE(FindSkillCase(id), nullptr) << id;
}

}  // namespace
