// Job line 3's strikes that choose their targets when the skill starts, and its bullet shots:
// the target list the search leaves, the preset charge distance, the parameter byte, the fixed
// speed, the bullet and projectile bonuses, the projectile the shot leaves and the weapon's
// reach.
#include <gtest/gtest.h>

#include "SkillRecords.h"
#include "SkillUseHelpers.h"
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
    // Equal minimum and maximum leave the roll no spread, so a 150 % row gives exactly 1500. The
    // base SetUp goes first because the lines after it adjust the player and world it prepares.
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
    // Free runs just before the use, so a jump or action state set by the test beforehand is
    // wiped. Tests that want a refusal therefore fill the skill and call ExecuteSkill themselves.
    // The target list is not cleared here.
    bool Execute(const SkillDataRec& rec) {
        skillrec::Load({rec});
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        Free();
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    // A use that is carried out leaves an attack step in m_nMotionState. Clearing it lets loops
    // start each row with a player who is free to act.
    void Free() {
        me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
        me.SetKnockBack(0);
    }
    // The id is the number the target list reports, the slot only the monster's place in the
    // project. With the player facing right, a positive dx is in front.
    jObject_Monster* Monster(int slot, int id, double dx) { return skilluse::PlaceMonster(*project, me, slot, id, dx); }
    // A member rather than a local, so a test can prepare it by hand or reuse what the last
    // Execute left in it.
    _SKILL_INFO skill;
};

// For a charge, entry 0 of the target list holds a distance in pixels, not a monster id, which is
// why 41 never appears. Row 2 presets it: 4.0 x 50 = 200. A monster 300 pixels ahead is beyond
// that preset and still shortens it to 180; one at 100 leaves no distance to cover.
TEST_F(SkillTargetStrikes, AChargePresetsItsDistanceAndTheNearestTargetInFrontReplacesIt) {
    const SkillDataRec charge = Record(31205, {{5, 0.0f}, {5, 100.0f}, {5, 4.0f}});
    struct Case {
        const char* what;
        double dx;  // 0: no monster
        int slot0;
    } cases[] = {{"nothing in front", 0, 200}, {"a monster 300 px ahead", 300, 180}, {"one 100 px ahead", 100, 0}};
    for (const Case& c : cases) {
        // The monster of the row before would otherwise still stand there and decide this row's
        // distance.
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
    // Row 1 is the percentage, 1000 x 150 % = 1500, and row 2 the reach, 4.0 x 50 = 200 pixels.
    // The monster at 150 is inside, the one at 400 outside.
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
    // Row 5 is cut to 200, which does not fit a signed byte: 200 - 256 = -56. The field itself is
    // a float, so the wrapped value comes back as -56.0. The fraction is lost only on this path;
    // 31308 below hands over its row 3 unconverted.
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
    // Set up by hand because Execute would reset the jump state and the refusal would never
    // happen. The refused use comes first, while the flag is still false; after a successful one
    // it could prove nothing.
    skillrec::Load({rec});
    skill = _SKILL_INFO();
    skill.nSkillID = rec.id;
    skill.cLevel = 1;
    me.m_nRideState = 2;  // the free check refuses in jump kind 2
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0));
    EXPECT_FALSE(stage->m_bFixedSpeed);
    ASSERT_TRUE(Execute(rec));
    EXPECT_TRUE(stage->m_bFixedSpeed);
    // No monster is placed, so the preset distance stays: 2.0 x 50.
    EXPECT_EQ(me.m_asSkillTargetId[0], 100);
    EXPECT_EQ(me.m_nMotionState, 8);
}

// The rows sit on the edges of the ranges: 1100 and 1121 just outside, 1111 and 1112 in the gap
// between 1110 and 1113. Kind 50 counts only with the flag set, while 1120 gives 88 either way.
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

// The order shows in the number: 1000 x 150 % + 2 = 1502, whereas adding the bonus first would
// give 1002 x 150 % = 1503.
TEST_F(SkillTargetStrikes, AShotTakesItsProjectileAndAddsTheBonusAfterThePercentage) {
    // Only the second weapon fits: its projectile kind 1101 is shot and nothing is spent.
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    g_MyInfoState.m_aEquip[21].nItemID = 8040005;
    // The last argument is the weapon kind the skill asks for. Item 8040005 meets kind 6, as
    // 7930011 meets kind 14 in the projectile tests.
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

TEST_F(SkillTargetStrikes, AShotsBulletAddsItsBonus) {
    // The main weapon fits: 31207 spends a bullet of the ammunition page, 31208 asks for the
    // unlimited ammunition, whose kind 50 counts only for it.
    struct Case {
        int32_t skill, ammoItem;
        int damage;  // 1000 x 150 % and the bonus
        int16_t left;
    } cases[] = {
        {31207, 8880181, 1588, 4},  // bullet kind 1120
        {31207, 8880011, 1502, 4},  // bullet kind 1101
        {31207, 8880051, 1511, 4},  // bullet kind 1105
        {31208, 8880201, 1550, 5},  // unlimited: kind 50
        {31208, 8880181, 1502, 5},  // no unlimited ammunition: kind 1101
    };
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    // Page numbers count from 1, so page 3 is m_aInven[2], where the stack is placed.
    g_MyInfoState.m_cAmmoPage = 3;
    for (const Case& c : cases) {
        g_MyInfoState.m_cAmmoSlot = 0;
        // A reference into the inventory, so the count read after the shot shows what was spent.
        // Each row lays a fresh stack of 5: 31207 leaves 4, 31208 leaves 5 even when it falls back
        // to kind 1101.
        _ITEM_INFO& ammo = g_MyInfoState.m_aInven[2][0];
        ammo = _ITEM_INFO();
        ammo.nItemID = c.ammoItem;
        ammo.sCount = 5;
        ASSERT_TRUE(Execute(Record(c.skill, {{5, 0.0f}, {5, 150.0f}, {5, 2.0f}, {5, 3.0f}}, 6))) << c.skill;
        EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.skill << " " << c.ammoItem;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.skill << " " << c.ammoItem;
        EXPECT_EQ(ammo.sCount, c.left) << c.skill << " " << c.ammoItem;
    }
    // TearDown does not touch the ammunition, so the stack and the slot are cleared here.
    g_MyInfoState.m_aInven[2][0] = _ITEM_INFO();
    g_MyInfoState.m_cAmmoSlot = -1;
}

// Two separate ranges, 1121 to 1134 and 1151 to 1155, with 0 directly outside each. The table is
// not the bullet one: 1120 is worth 88 there and nothing here.
TEST_F(SkillTargetStrikes, TheProjectileBonusByKind) {
    struct Case {
        int kind, bonus;
    } cases[] = {{1120, 0}, {1121, 1}, {1124, 7}, {1130, 34}, {1134, 60}, {1135, 0},
                 {1150, 0}, {1151, 5}, {1154, 33}, {1155, 60}, {1156, 0},  {1101, 0}};
    for (const Case& c : cases) EXPECT_EQ(MyStage::GetProjectileBonus(c.kind), c.bonus) << c.kind;
}

TEST_F(SkillTargetStrikes, AProjectileShotAddsItsKindsBonusAndLeavesTheKindWhereItsRowSays) {
    // Only the second weapon fits: it shoots projectile 1121 (bonus 1) without spending.
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    g_MyInfoState.m_aEquip[21].nItemID = 7930011;
    // Projectile kind 1121 can end up in m_nProjectileKind (31501), in the target effect (32504),
    // in both (32508) or in neither (32502). Damage 1001 is 1000 x 100 % + 1; 31508 and 31510 add
    // no bonus. A reach of 2 matches row 2, while 31508 and 32509 give 1 in spite of it.
    struct Case {
        int id;
        int effect1, effect2, step, damage, storedKind;
        uint8_t reach;
    } cases[] = {
        {31501, 1420, 1421, 21, 1001, 1121, 2}, {31504, 1425, 1426, 21, 1001, 1121, 2},
        {32502, 2531, 1451, 22, 1001, 0, 2},    {32504, 2533, 1121, 21, 1001, 0, 2},
        {32508, 2536, 1121, 21, 1001, 1121, 2}, {31508, 1431, 0, 21, 1000, 0, 1},
        {31510, 2582, 2583, 21, 1000, 0, 2},    {32509, 1456, 0, 26, 1001, 0, 1},
        {31502, 1422, 0, 24, 1001, 0, 2},
    };
    for (const Case& k : cases) {
        // Without this, a kind stored by an earlier row would show up in the rows that expect 0.
        me.m_nProjectileKind = 0;
        ASSERT_TRUE(Execute(Record(k.id, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}, {5, 3.0f}, {5, 4.0f}}, 14))) << k.id;
        EXPECT_EQ(me.m_sSkillEffectKind, k.effect1) << k.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, k.effect2) << k.id;
        EXPECT_EQ(me.m_nMotionState, k.step) << k.id;
        EXPECT_EQ(stage->m_nSkillDamage, k.damage) << k.id;
        EXPECT_EQ(me.GetAttackDamage(), k.damage) << k.id;
        EXPECT_EQ(me.m_nProjectileKind, k.storedKind) << k.id;
        EXPECT_EQ(me.m_byRangeStep, k.reach) << k.id;
    }
    // Neither weapon fits: nothing to shoot.
    g_MyInfoState.m_aEquip[21].nItemID = 0;
    EXPECT_FALSE(Execute(Record(31501, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}}, 14)));
}

TEST_F(SkillTargetStrikes, AShotRefusedByTheFreeCheckSpendsNoAmmunition) {
    g_MyInfoState.m_aEquip[0].nItemID = 7930011;
    g_MyInfoState.m_cAmmoPage = 3;
    g_MyInfoState.m_cAmmoSlot = 0;
    _ITEM_INFO& ammo = g_MyInfoState.m_aInven[2][0];
    ammo.nItemID = 8880311;
    ammo.sCount = 10;
    const SkillDataRec rec = Record(31511, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}, {5, 3.0f}}, 14);
    skillrec::Load({rec});
    skill = _SKILL_INFO();
    skill.nSkillID = rec.id;
    skill.cLevel = 1;
    // Jump kind 2 makes the free check refuse. The stack must still hold 10 afterwards, so
    // spending has to come after that check; the accepted use then takes exactly one.
    me.m_nRideState = 2;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0));
    EXPECT_EQ(ammo.sCount, 10);
    ASSERT_TRUE(Execute(rec));
    EXPECT_EQ(ammo.sCount, 9);
    EXPECT_EQ(stage->m_nSkillDamage, 1001);
    ammo = _ITEM_INFO();
    g_MyInfoState.m_cAmmoSlot = -1;
}

TEST_F(SkillTargetStrikes, TheWeaponReachSetsTheReachByteAndTheSearchOfItsShots) {
    g_MyInfoState.m_byWeaponReach = 7;
    // 7 x 50 pixels. The reach byte below is 7 as well, not the 2 of the record's row 2.
    EXPECT_EQ(g_MyInfoState.GetWeaponReach(), 350);
    for (int id : {31110, 32110, 31111, 32111}) {
        ASSERT_TRUE(Execute(Record(id, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}}))) << id;
        EXPECT_EQ(me.m_byRangeStep, 7) << id;
        EXPECT_EQ(me.m_nMotionState, id % 10 == 0 ? 7 : 1) << id;
    }
    // These strikes check the player is free before they roll: a refusal leaves the damage.
    stage->m_nSkillDamage = -5;
    skill.nSkillID = 31110;
    me.m_nRideState = 2;
    skillrec::Load({Record(31110, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}})});
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(31110), 1, 0, 0));
    EXPECT_EQ(stage->m_nSkillDamage, -5);
    // 31209 searches as far as the weapon reaches: 300 pixels ahead is inside 20 + 350.
    g_MyInfoState.m_aEquip[21].nItemID = 8040005;
    Monster(0, 41, 300.0);
    ASSERT_TRUE(Execute(Record(31209, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}}, 6)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 41);
    EXPECT_EQ(stage->m_nSkillDamage, 1002) << "bullet 1101";
    // Now the search ends at 20 + 4 x 50 = 220 pixels, short of the monster at 300. The -1 also
    // shows that a search without a find replaces the 41 left by the use before.
    g_MyInfoState.m_byWeaponReach = 4;
    ASSERT_TRUE(Execute(Record(31209, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}}, 6)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
    // The reach is global and TearDown does not reset it.
    g_MyInfoState.m_byWeaponReach = 0;
}

TEST_F(SkillTargetStrikes, Shot33111StartsItsShotCountAgain) {
    g_MyInfoState.m_aEquip[21].nItemID = 8040005;
    // Starts above 0 so that the reset can be seen. The damage is 1000 x 100 % plus 2, the bonus
    // of bullet kind 1101.
    me.m_nSpawnCount = 3;
    ASSERT_TRUE(Execute(Record(33111, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}, {5, 3.0f}}, 6)));
    EXPECT_EQ(me.m_nSpawnCount, 0);
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1928);
    EXPECT_EQ(stage->m_nSkillDamage, 1002);
}

}  // namespace
