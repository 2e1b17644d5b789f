// Job line 1's strikes and shots through the execution: what each row hands the player's action
// (damage, reach, effects, action, parameter, target entries), the free check's jump and action
// rules, the stance bonus, the target searches, the projectile bonuses and the shot-or-swing.
#include <gtest/gtest.h>

#include <vector>

#include "SkillRecords.h"
#include "SkillUseHelpers.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"
#include "support/TargetWorld.h"
#include "world/jProject.h"

namespace {

using skillrec::Record;
using skilluse::Ammunition;
using stageaction::StageActionTest;

// Rows 0-5 of every fixture record: row 1 the percentage, the others distinct values.
SkillDataRec Rows(int id, int weaponKind = 0) {
    // The values are chosen so that a result tells which row it came from: with a roll of 1000,
    // row 1 gives 1500 damage, row 2 cut to a whole number gives a reach of 2, and rows 3 and 4
    // show up as the parameters 3.5 and 4.2. Changing one of them changes the expected numbers
    // throughout the tests below.
    return Record(id, {{5, 0.0f}, {5, 150.0f}, {5, 2.7f}, {5, 3.5f}, {5, 4.2f}, {5, 200.7f}}, weaponKind);
}

// Runs strike and shot records through ExecuteSkill and reads what they hand to the player:
// damage, reach, effects, motion step, parameter and target entries. SetUp fixes the attack rolls
// and the weapon, so each expected number can be worked out from the rows of the record. Tests
// with shots also set the gun and the ammunition, and tests with searches place monsters at known
// distances.
class SkillJob1 : public StageActionTest {
protected:
    // No text numbers are passed, as no test in this fixture looks for a notice line.
    SkillJob1() : StageActionTest({}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.m_cJob2 = 0;
        g_MyInfoState.m_nGuildWarState = 0;  // no player combat
        // Rows that take their reach from the weapon and not from the record get this 3.
        g_MyInfoState.m_byWeaponReach = 3;
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = 0;
        // Physical 1000 and magic 2000 are kept apart so that the damage shows which roll a row
        // uses: 150 % gives 1500 from the first and 3000 from the second.
        Rolls(1000, 2000);
        me.m_bActive = me.m_bShow = true;
        me.SetDirection(1);
        fixture::TargetWorld::QuietStates();
    }
    // Ammunition, equipment state and the skill table live in globals, so what a shot test leaves
    // behind is emptied here before the base fixture goes down.
    void TearDown() override {
        fixture::TargetWorld::QuietStates();
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = 0;
        g_MyInfoState.m_aInven[2][0] = _ITEM_INFO();
        g_MyInfoState.m_cAmmoSlot = -1;
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    // The lower and upper bounds are set to the same value, which takes the chance out of the roll
    // and lets the tests compare damage exactly.
    static void Rolls(int phys, int magic) {
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = phys;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = magic;
    }
    // Runs the use with the player free (unless told otherwise) and the target list cleared.
    bool Execute(const SkillDataRec& rec, std::vector<SkillDataRec> more = {}, bool free = true) {
        // The extra records are loaded together with the one in use, for a skill whose result also
        // depends on another record, as the stance 33403 does.
        more.push_back(rec);
        skillrec::Load(more);
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        // An accepted strike leaves a motion or spell step behind; clearing it lets a loop run
        // many uses in a row. Pass false when the test sets these states itself.
        if (free) {
            me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
            me.SetKnockBack(0);
        }
        // An entry of -1 after the use therefore means that neither a search nor the row wrote to
        // it.
        for (int16_t& t : me.m_asSkillTargetId) t = -1;
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    // The distance dx is in pixels from the player, the unit in which the searches measure their
    // reach.
    jObject_Monster* Monster(int slot, int id, double dx) { return skilluse::PlaceMonster(*project, me, slot, id, dx); }
    _SKILL_INFO skill;
};

// Stored in the skill value before a use; finding it afterwards means that the row hands over no
// parameter. None of the fixture rows has this value.
constexpr int kNoParam = -999;

TEST_F(SkillJob1, TheStrikesWithoutASearchHandTheirRowToTheAction) {
    // Physical roll 1000, magic 2000; row 1 150, row 2 2.7, row 3 3.5, row 4 4.2; weapon reach 3.
    struct Case {
        int id, damage, reach, effect1, effect2, step;
        float param;
    } cases[] = {
        {10403, 1500, 2, 1302, 0, 2, kNoParam},   {10105, 1500, 2, 1203, 0, 3, kNoParam},
        {13102, 1500, 2, 1554, 0, 3, kNoParam},   {14502, 1500, 2, 1554, 0, 3, kNoParam},
        {10103, 1500, 3, 1202, 0, 2, kNoParam},   {14102, 1500, 3, 1556, 0, 2, kNoParam},
        {11203, 1500, 3, 1214, 0, 2, kNoParam},   {10108, 1500, 2, 1206, 0, 1, 3.5f},
        {14106, 1500, 2, 1560, 0, 1, 3.5f},       {10111, 1500, 1, 1324, 0, 1, kNoParam},
        {11511, 1500, 1, 1324, 0, 1, kNoParam},   {13109, 1500, 2, 1803, 0, 1, kNoParam},
        {11111, 1500, 1, 1326, 0, 2, kNoParam},   {14109, 1500, 2, 1805, 0, 2, kNoParam},
        {13403, 1500, 2, 1571, 0, 1, kNoParam},   {10405, 1500, 2, 1298, 0, 1, 4.2f},
        {13406, 1500, 2, 1594, 0, 1, 3.5f},       {11405, 1500, 2, 1298, 0, 1, 4.2f},
        {14406, 1500, 2, 1594, 0, 1, 3.5f},       {14507, 1500, 2, 1801, 0, 7, kNoParam},
        {10411, 1500, 1, 0, 1333, 13, kNoParam},  {14409, 1500, 1, 0, 1814, 13, kNoParam},
        {11212, 1500, 1, 1334, 0, 3, kNoParam},   {10604, 1500, 3, 1824, 0, 12, 3.5f},
        {13605, 1500, 2, 1852, 0, 2, kNoParam},   {10607, 1500, 0, 1826, 0, 12, 3.5f},
        {13608, 1500, 0, 1854, 0, 7, 3.5f},       {14410, 1500, 2, 1950, 0, 2, kNoParam},
        {13511, 35, 150, 2733, 0, 23, 4.2f},
    };
    // For 10108, 1000 x 150 % gives 1500, row 2 (2.7) gives reach 2 and row 3 goes over uncut as
    // 3.5. 13511 departs from the pattern: its reach is the 150 of row 1, and its damage of 35
    // matches 3.5 % of the physical roll.
    for (const Case& c : cases) {
        me.m_fSkillValue = kNoParam;
        me.m_chSkillSpawnMode = 0;
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
        // The damage must arrive in two places, on the stage and on the player, and both must hold
        // the same number.
        EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id;
        EXPECT_EQ(me.m_byRangeStep, c.reach) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect1) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.effect2) << c.id;
        EXPECT_EQ(me.m_nMotionState, c.step) << c.id;
        // A strike without a search runs on the motion state alone; the spell state stays at the 0
        // that Execute gave it.
        EXPECT_EQ(me.m_nSpellState, 0) << c.id;
        EXPECT_EQ(me.m_fSkillValue, c.param) << c.id;
        EXPECT_EQ(me.m_chSkillSpawnMode, 1) << c.id;
        EXPECT_EQ(me.m_chSkillTargetCount, 3) << c.id;
        EXPECT_EQ(me.m_nSkillID, c.id) << c.id;
    }
}

TEST_F(SkillJob1, TargetEntriesCarryAPerLevelNumber) {
    // 10106 and its repeats: entry 5 = row 3 x 10; 13511: entry 0 = row 5 as a signed byte.
    for (int id : {10106, 11505, 13106, 14506}) {
        ASSERT_TRUE(Execute(Rows(id))) << id;
        // Row 3 is 3.5, and multiplying before the fraction is dropped gives 35; dropping it first
        // would give 30.
        EXPECT_EQ(me.m_asSkillTargetId[5], 35) << id;
        EXPECT_EQ(me.m_nMotionState, 4) << id;
    }
    for (int id : {13511, 14511}) {
        ASSERT_TRUE(Execute(Rows(id))) << id;
        // Row 5 is 200.7, cut to 200; as a signed byte that wraps to 200 - 256 = -56. Values up to
        // 127 would come through unchanged.
        EXPECT_EQ(me.m_asSkillTargetId[0], -56) << id;
    }
}

TEST_F(SkillJob1, StrikesWithoutDamageLeaveTheLastAttackDamage) {
    struct Case {
        int id, reach;
        int16_t effect;
        int step;
    } cases[] = {{10509, 150, 1406, 23}, {11509, 150, 1406, 23}, {13408, 9, 2722, 12}, {14208, 9, 2722, 12},
                 {14408, 9, 2722, 12}};
    // The preset 77, 9 and 5 are values these rows do not yield, so finding them again proves that
    // nothing was written. 10509 does replace the reach, with the 150 of row 1, while 13408 and
    // its repeats leave the 9.
    for (const Case& c : cases) {
        me.SetAttackDamage(77);
        me.m_byRangeStep = 9;
        stage->m_nSkillDamage = 5;
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), 77) << c.id;
        EXPECT_EQ(stage->m_nSkillDamage, 5) << c.id;
        EXPECT_EQ(me.m_byRangeStep, c.reach) << c.id << ": 13408's family keeps the reach";
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect) << c.id;
        EXPECT_EQ(me.m_nMotionState, c.step) << c.id;
    }
}

TEST_F(SkillJob1, TheFreeCheckIsLenientOrStrictAndSomeRowsRefuseInActions) {
    struct Case {
        int id, ride, action;
        bool done;
    } cases[] = {
        {10403, 1, 0, true},   {10403, 2, 0, false},  {10412, 1, 0, false}, {10412, 0, 0, true},
        {13511, 1, 0, false},  {10105, 0, 25, false}, {10105, 0, 26, false}, {10105, 0, 24, true},
        {10403, 0, 25, true},  {11404, 0, 26, false}, {10312, 0, 12, false}, {13311, 0, 12, false},
        {13311, 1, 0, false},  {10303, 1, 0, true},   {10509, 1, 0, false},
    };
    // Two rules meet here. Ride state 1 passes the lenient rows (10403, 10303) and stops the
    // strict ones (10412, 13511), while 2 stops 10403 as well. Separately, some rows refuse during
    // certain actions: 10105 in 25 and 26 but not in 24, and 10312 in 12, whereas 10403 does not
    // mind 25.
    for (const Case& c : cases) {
        me.m_nMotionState = me.m_nSpellState = me.m_nHitState = 0;
        me.SetKnockBack(0);
        me.m_nRideState = c.ride;
        me.m_nAction = c.action;
        // Zeroed so that a value above 0 can only come from this use, even when the use is
        // refused.
        stage->m_nSkillDamage = 0;
        EXPECT_EQ(Execute(Rows(c.id), {}, false), c.done) << c.id << " ride " << c.ride << " action " << c.action;
        // 10509 rolls no damage, so its stage damage stays 0. For the others a refusal still
        // changes the stage's damage, which means that this field alone does not tell whether a
        // strike took place.
        if (c.id != 10509) {
            EXPECT_GT(stage->m_nSkillDamage, 0) << "the damage is rolled before the check: " << c.id;
        }
    }
    me.m_nAction = 0;
    me.m_nRideState = 0;
}

TEST_F(SkillJob1, CooldownAndJobRefuse) {
    SkillDataRec rec = Rows(10403);
    skillrec::Load({rec});
    skill = _SKILL_INFO();
    skill.nSkillID = 10403;
    skill.cLevel = 1;
    // Execute of this fixture builds an entry without a cooldown, so this refusal needs the entry
    // and the call written out. A cooldown of 1 is already enough to refuse.
    skill.nCoolTime = 1;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(10403), 1, 0, 0));
    rec.b1 = 2;  // another job's skill
    EXPECT_FALSE(Execute(rec));
}

TEST_F(SkillJob1, TheStanceBonusJoinsOnlyTheRowsThatTakeIt) {
    // Row 2 holds the bonus of 20. It is added to the percentage and not multiplied onto the
    // damage: 150 + 20 = 170 % of 1000 is 1700, where raising 1500 by a fifth would give 1800.
    const SkillDataRec stance = Record(33403, {{5, 0.0f}, {5, 0.0f}, {5, 20.0f}});
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
    list[5] = _SKILL_INFO();
    list[5].nSkillID = 33403, list[5].cLevel = 1;
    struct Case {
        int id;
        bool on;
        int damage;
    } cases[] = {{11403, true, 1700}, {11403, false, 1500}, {10403, true, 1500}, {14403, true, 1700},
                 {11412, true, 1700}, {14409, true, 1700}, {14402, true, 1700}, {13402, true, 1500},
                 {11406, true, 1700}, {14407, true, 1700}};
    // The stance stays learned for the whole loop, so the state flag on the player decides: 11403
    // gives 1700 with it and 1500 without. 10403 and 13402 stay at 1500 with the flag on because
    // their rows do not take the bonus.
    for (const Case& c : cases) {
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = static_cast<uint8_t>(c.on);
        ASSERT_TRUE(Execute(Rows(c.id), {stance})) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << (c.on ? " on" : " off");
    }
    // The skill list is global; a stance left in it would still be learned in later tests.
    list[5] = _SKILL_INFO();
}

TEST_F(SkillJob1, TheSearchingStrikesTakeTheirRollAndCollectTargetsInReach) {
    struct Case {
        int id, damage;
        int16_t effect1, effect2;
        int step, spell;
        float param;
        uint8_t type;
    } cases[] = {
        {10303, 3000, 1210, 1211, 2, 0, 3.0f, 1},    {14302, 3000, 1575, 1568, 2, 0, 3.0f, 1},
        {10304, 3000, 1212, 1213, 1, 0, 3.0f, 1},    {13306, 3000, 1586, 1587, 1, 0, 3.5f, 1},
        {13308, 3000, 1592, 1593, 1, 0, 3.5f, 1},    {13402, 1500, 1577, 1570, 2, 0, kNoParam, 1},
        {10305, 3000, 1217, 1218, 2, 0, kNoParam, 1}, {14207, 1500, 1596, 1597, 2, 0, kNoParam, 1},
        {10312, 3000, 1330, 1331, 0, 1, kNoParam, 0}, {13311, 3000, 1811, 1812, 6, 0, kNoParam, 1},
        {10610, 1500, 2644, 1828, 12, 0, 3.5f, 1},   {13609, 1500, 2659, 1855, 12, 0, 3.5f, 1},
    };
    // A damage of 3000 marks a row that uses the magic roll and 1500 one that uses the physical
    // roll. The parameter is row 3, but 10303, 14302 and 10304 drop its fraction and give 3.0
    // where 13306 gives 3.5. 10312 stands apart with a spell step instead of a motion step, and
    // type 0.
    for (const Case& c : cases) {
        // Both monsters are set up afresh for each case, so that nothing an earlier strike did to
        // them affects the next search.
        project->GetMonster(0)->Reset();
        project->GetMonster(1)->Reset();
        Monster(0, 61, 90);
        Monster(1, 62, 500);  // beyond row 2 x 50 = 135 pixels
        me.m_fSkillValue = kNoParam;
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect1) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.effect2) << c.id;
        EXPECT_EQ(me.m_nMotionState, c.step) << c.id;
        EXPECT_EQ(me.m_nSpellState, c.spell) << c.id;
        EXPECT_EQ(me.m_fSkillValue, c.param) << c.id;
        EXPECT_EQ(me.m_chSkillSpawnMode, c.type) << c.id;
        // This search stores the monster's number as it is; the slot search of 13203 further down
        // stores it with 10000 added.
        EXPECT_EQ(me.m_asSkillTargetId[0], 61) << c.id;
        // Every entry is looked at, since the far monster must not turn up in a later place
        // either.
        for (int16_t t : me.m_asSkillTargetId) EXPECT_NE(t, 62) << c.id;
    }
}

TEST_F(SkillJob1, AFoundNothingSearchStillCarriesOut) {
    // An empty search is no reason to refuse: the strike runs and the first entry keeps the -1
    // from Execute. Code that reads the entries must be ready for that.
    for (int id : {10303, 10406, 10610, 13108}) {
        project->GetMonster(0)->Reset();
        ASSERT_TRUE(Execute(Rows(id))) << id;
        EXPECT_EQ(me.m_asSkillTargetId[0], -1) << id;
    }
}

TEST_F(SkillJob1, Pick4TakesNoMonster) {
    // The monster stands at 90 pixels, a distance at which the searching strikes above do take it,
    // so the empty entry is due to the kind of search and not to the reach.
    Monster(0, 61, 90);
    ASSERT_TRUE(Execute(Rows(10507)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
    EXPECT_EQ(me.m_sSkillEffectKind, 1402);
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1403);
    EXPECT_EQ(me.m_fSkillValue, 3.5f);
}

TEST_F(SkillJob1, TheCastStrike10306KeepsTheAttackTypeAndRollsRow2) {
    // The searching strikes above write 1 or 0 here, so a 7 that survives shows that this row
    // leaves the field alone.
    me.m_chSkillSpawnMode = 7;
    ASSERT_TRUE(Execute(Rows(10306)));
    EXPECT_EQ(me.m_chSkillSpawnMode, 7);
    EXPECT_EQ(me.GetAttackDamage(), 54) << "magic 2000 x 2.7 %";
    EXPECT_EQ(me.m_nSpellState, 1);
    EXPECT_EQ(me.m_nMotionState, 0);
    // The rows swap their usual parts in this skill: row 1 (150) is the reach and row 2 the
    // percentage.
    EXPECT_EQ(me.m_byRangeStep, 150);
}

TEST_F(SkillJob1, The13108SearchReachesTheWholeRowTimes50And120) {
    // Row 2 3.7: 3 x 50 + 120 = 270 pixels (3.7 x 50 + 120 would be 305); row 3 9 goes to entry 4.
    const SkillDataRec rec = Record(13108, {{5, 0.0f}, {5, 100.0f}, {5, 3.7f}, {5, 9.0f}});
    struct Case {
        double dx;
        bool found;
    } cases[] = {{250, true}, {320, false}};
    // 250 lies inside the 270 pixels and 320 outside. The same monster slot is placed again for
    // each distance, so there is never a second candidate.
    for (const Case& c : cases) {
        Monster(0, 71, c.dx);
        ASSERT_TRUE(Execute(rec)) << c.dx;
        // Row 3 arrives as it is, 9, without the factor of 10 that 10106 applies to its own entry.
        EXPECT_EQ(me.m_asSkillTargetId[4], 9) << c.dx;
        EXPECT_EQ(me.m_asSkillTargetId[0] != -1, c.found) << c.dx;
        EXPECT_EQ(me.m_nMotionState, 31) << c.dx;
        EXPECT_EQ(me.m_sSkillEffectKind, 2714) << c.dx;
    }
}

TEST_F(SkillJob1, The1002And1003RepeatsShareTheirBodies) {
    struct Case {
        int id;
        int16_t effect1, effect2;
        float param;
    } cases[] = {{10211, 1543, 0, kNoParam}, {11211, 1543, 0, kNoParam}, {13209, 1808, 0, 3.5f},
                 {14209, 1808, 0, 3.5f},     {10212, 2614, 1545, 4.2f},    {13210, 2729, 1810, 4.2f}};
    // The gun goes with the weapon kind 6 passed to Rows below; the weapon from SetUp is used with
    // kind 0.
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    for (const Case& c : cases) {
        // This ammunition adds 2 to shots such as 11106, so the plain 1500 below shows that these
        // rows skip the bonus, not that the item has none.
        Ammunition(8880011);
        me.m_fSkillValue = kNoParam;
        ASSERT_TRUE(Execute(Rows(c.id, 6))) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), 1500) << c.id << ": no projectile bonus";
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect1) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.effect2) << c.id;
        EXPECT_EQ(me.m_fSkillValue, c.param) << c.id;
        EXPECT_EQ(me.m_nMotionState, 1) << c.id;
    }
    // The ranged repeats need a projectile; the melee ones do not. An item of no ammunition
    // series gives none.
    Ammunition(8880012);
    EXPECT_FALSE(Execute(Rows(14110, 6)));
    EXPECT_TRUE(Execute(Rows(14209, 6)));
}

TEST_F(SkillJob1, AShotAddsItsProjectilesBonusAfterThePercentage) {
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    struct Case {
        int id;
        int32_t ammo;
        int damage;
        int16_t effect2;  // the projectile itself where the row shows it
        int storedKind;
    } cases[] = {
        {10203, 8880081, 1521, 1108, 0},  // table: kind 1108 adds 21
        {10203, 8880211, 1500, 1111, 0},  // kind 1111 adds nothing and still shoots
        {11106, 8880011, 1502, 1101, 0},  {13207, 8880011, 1502, 1101, 0},
        {10512, 8880441, 1560, 1338, 0},  // by kind: 1134 adds 60
        {10512, 8880551, 1560, 1338, 0},  // and 1155 adds 60
        {10512, 8880011, 1500, 1338, 0},  // a bullet kind adds nothing by kind
        {10503, 8880311, 1501, 1121, 1121}, {13509, 8880321, 1502, 1122, 1122},
        {10504, 8880331, 1504, 0, 0},     {13510, 8880341, 1507, 1820, 0},
    };
    // The bonus is added after the percentage: 1000 x 150 % + 21 = 1521, whereas adding it to the
    // roll first would give 1531. 10512 looks its bonus up by kind, so the bullet 8880011, worth 2
    // to 11106, adds nothing there.
    for (const Case& c : cases) {
        _ITEM_INFO& ammo = Ammunition(c.ammo);
        // Zeroed because 10503 and 13509 store the projectile kind and the other rows do not;
        // without this a kind from the case before could remain.
        me.m_nProjectileKind = 0;
        ASSERT_TRUE(Execute(Rows(c.id, 6))) << c.id << " " << c.ammo;
        EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.id << " " << c.ammo;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << " " << c.ammo;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.effect2) << c.id << " " << c.ammo;
        EXPECT_EQ(me.m_nProjectileKind, c.storedKind) << c.id << " " << c.ammo;
        // Ammunition hands out a stack of five, so 4 means exactly one was taken.
        EXPECT_EQ(ammo.sCount, 4) << c.id << ": one projectile spent";
    }
    // 10504 always reaches 1.
    ASSERT_TRUE(Execute(Rows(10504, 6)));
    // This shot uses up one more from the stack of the last case. Row 2 would give a reach of 2
    // and the weapon 3, so the 1 comes from neither.
    EXPECT_EQ(me.m_byRangeStep, 1);
}

TEST_F(SkillJob1, AShotWithoutAProjectileIsRefusedAndSpendsNothingWhenNotFree) {
    // The gun fits, but the ammunition item is of no series: no projectile.
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    for (int id : {10203, 10503, 10512, 13207, 10204}) {
        Ammunition(8880012);
        EXPECT_FALSE(Execute(Rows(id, 6))) << id;
        // The refusal comes before the action starts, so no motion step is set.
        EXPECT_EQ(me.m_nMotionState, 0) << id;
    }
    // A refused free check spends no projectile.
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    _ITEM_INFO& ammo = Ammunition(8880011);
    // Ride state 2 fails even the lenient check, so the projectile is not the reason for this
    // refusal.
    me.m_nRideState = 2;
    me.m_nMotionState = 0;
    EXPECT_FALSE(Execute(Rows(10203, 6), {}, false));
    // The free check has to come before the projectile is taken; in the other order a refused shot
    // would still cost one.
    EXPECT_EQ(ammo.sCount, 5);
    me.m_nRideState = 0;
}

TEST_F(SkillJob1, The13203ShotIsCarriedOutEvenWithoutAProjectile) {
    // The gun fits, but the ammunition item is of no series: no projectile.
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    for (int id : {13203, 14103}) {
        Ammunition(8880012);
        ASSERT_TRUE(Execute(Rows(id, 6))) << id;
        // The plain 1500 is row 1 without a bonus, as there is no projectile to give one.
        EXPECT_EQ(me.GetAttackDamage(), 1500) << id;
        EXPECT_EQ(me.m_sSkillEffectKind, 1566) << id;
    }
    // With one, the table bonus applies; its slot search fills the monster in reach.
    Ammunition(8880081);
    Monster(0, 81, 90);
    ASSERT_TRUE(Execute(Rows(13203, 6)));
    EXPECT_EQ(me.GetAttackDamage(), 1521);
    // For the monster 81 the entry is 81 + 10000 = 10081, so a reader of these entries must know
    // which kind of search filled them.
    EXPECT_EQ(me.m_asSkillTargetId[0], 10081) << "a slot search codes a monster as its number + 10000";
}

TEST_F(SkillJob1, The13207ShotTakesMonstersForTwoSlots) {
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    Ammunition(8880011);
    Monster(0, 91, 60);
    Monster(1, 92, 100);
    Monster(2, 93, 120);
    // Three monsters compete for two slots. The checks ask for two different targets and an empty
    // third entry, and leave open which monsters are picked.
    ASSERT_TRUE(Execute(Rows(13207, 6)));
    EXPECT_NE(me.m_asSkillTargetId[0], -1);
    EXPECT_NE(me.m_asSkillTargetId[1], -1);
    EXPECT_NE(me.m_asSkillTargetId[0], me.m_asSkillTargetId[1]);
    EXPECT_EQ(me.m_asSkillTargetId[2], -1) << "two slots only";
}

TEST_F(SkillJob1, The10204ShootsWithAGunAndSwingsOtherwise) {
    struct Case {
        int32_t weapon;
        bool ammo;
        int16_t effect1, effect2;
        int damage;
    } cases[] = {{8040005, true, 1209, 1108, 48}, {8010001, false, 1208, 0, 27}};
    // The weapon decides the branch: the gun gives 1000 x 2.7 % + 21 = 48 and spends a projectile,
    // the other weapon gives 27 and leaves the stack at five although the same ammunition is at
    // hand.
    for (const Case& c : cases) {
        g_MyInfoState.m_aEquip[0].nItemID = c.weapon;
        _ITEM_INFO& ammo = Ammunition(8880081);
        ASSERT_TRUE(Execute(Rows(10204, c.weapon == 8040005 ? 6 : 0))) << c.weapon;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect1) << c.weapon;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.effect2) << c.weapon;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.weapon << ": row 2 (2.7 %), plus 21 for the shot";
        // Row 1 serves as the parameter here, not as the percentage, so it is handed over as 150.
        EXPECT_EQ(me.m_fSkillValue, 150.0f) << c.weapon;
        EXPECT_EQ(me.m_byRangeStep, 3) << c.weapon;
        EXPECT_EQ(me.m_nMotionState, 1) << c.weapon;
        EXPECT_EQ(ammo.sCount, c.ammo ? 4 : 5) << c.weapon;
    }
}

TEST_F(SkillJob1, AStrikeFromItsSlotReachesTheFieldServerAs118) {
    skillrec::Load({Rows(10105)});
    // UseSkill is given a list and a slot instead of an entry, so the skill has to be learned in
    // the player's list first. The reference is kept to empty that entry at the end.
    _SKILL_INFO& learned = skilluse::LearnInFirstEntry(10105);
    Connect();
    stage->UseSkill(1, 0, 0);
    EXPECT_EQ(me.m_nSkillID, 10105);
    EXPECT_EQ(me.m_nMotionState, 3);
    EXPECT_EQ(me.GetAttackDamage(), 1500);
    const auto r = LastRequest(1, 118, 32, 0x0102);
    // Stops the test when no such request was sent, since the lines below index into the bytes.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[12], 1) << "the list";
    EXPECT_EQ(r[13], 0) << "the slot";
    EXPECT_EQ(r[14], 1) << "the level";
    EXPECT_EQ(r[15], 3) << "the record's target count";
    learned = _SKILL_INFO();
}

TEST_F(SkillJob1, EveryRowHasACaseAndTheGapsHaveNone) {
    for (int32_t id : {10103, 10204, 10211, 10212, 10610, 11112, 11211, 13210, 14110, 14209, 14511})
        EXPECT_NE(FindSkillCase(id), nullptr) << id;
    // The lookup must answer null both for numbers between the families and for the one right
    // after the last repeat: 14511 has a case, 14512 has none.
    for (int32_t id : {10999, 12000, 13999, 14512})
        EXPECT_EQ(FindSkillCase(id), nullptr) << id;
}

}  // namespace
