#pragma once
// The stage the strike-row tests of job lines 3 (its last groups), 4, 5 and 6 share: the player
// free and facing right, of job 1 with every second, third and fourth job code 0, the physical
// roll 1000 and the magic roll 2000, no player combat, and records of our writer whose value
// rows 0-5 hold distinct values.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "SkillRecords.h"
#include "SkillUseHelpers.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"
#include "support/TargetWorld.h"
#include "world/jProject.h"

namespace skillstrike {

constexpr float kNoParam = -999.0f;

// Rows 0-5: row 1 the percentage 150, row 2 2.7, row 3 3.5, row 4 4.2, row 5 200.7.
inline SkillDataRec Rows(int id, int weaponKind = 0) {
    return skillrec::Record(id, {{5, 0.0f}, {5, 150.0f}, {5, 2.7f}, {5, 3.5f}, {5, 4.2f}, {5, 200.7f}}, weaponKind);
}

class SkillStrikeTest : public stageaction::StageActionTest {
protected:
    explicit SkillStrikeTest(std::initializer_list<int32_t> texts = {}) : StageActionTest(texts) {}
    void SetUp() override {
        StageActionTest::SetUp();
        fixture::TargetWorld::QuietStates();
        g_nMyPlayerIndex = 7;
        g_MyInfoState.m_cJob2 = g_MyInfoState.m_cField04 = g_MyInfoState.m_cField05 = 0;
        g_MyInfoState.m_byWeaponReach = 3;
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = 0;
        Rolls(1000, 2000);
        me.m_bActive = me.m_bShow = true;
        me.SetDirection(1);
    }
    void TearDown() override {
        fixture::TargetWorld::QuietStates();
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = 0;
        stage->m_bPlayerCombat = false;
        for (_ITEM_INFO& item : g_MyInfoState.m_aInven[2]) item = _ITEM_INFO();
        g_MyInfoState.m_cAmmoSlot = -1;
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    static void Rolls(int phys, int magic) {
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = phys;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = magic;
    }
    // The player free (unless told otherwise), its skill fields and target list cleared.
    void Free() {
        me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
        me.SetKnockBack(0);
    }
    bool Execute(const SkillDataRec& rec, std::vector<SkillDataRec> more = {}, bool free = true) {
        more.push_back(rec);
        skillrec::Load(more);
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        if (free) Free();
        me.m_sSkillEffectKind = me.m_sSkillTargetEffectKind = -1;
        me.m_fSkillValue = kNoParam;
        me.m_chSkillSpawnMode = 9;
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    jObject_Monster* Monster(int slot, int id, double dx) { return skilluse::PlaceMonster(*project, me, slot, id, dx); }
    // Another player in the slot, a duel opponent, dx pixels ahead on the player's line.
    jObject_Player* Player(int slot, int number, double dx) {
        jObject_Player* p = project->GetPlayer(slot);
        p->Reset();
        p->m_bActive = p->m_bShow = true;
        p->m_nServerId = number;
        p->m_bDuelParticipant = 1;
        p->SetPos(me.GetX() + dx, me.GetY());
        return p;
    }
    static _ITEM_INFO& Ammunition(int32_t item, int count = 5) { return skilluse::Ammunition(item, count); }
    // The use with the player in this jump and action, both 0 again afterwards.
    bool ExecuteIn(const SkillDataRec& rec, int jump, int action) {
        Free();
        me.m_nRideState = jump;
        me.m_nAction = action;
        const bool done = Execute(rec, {}, false);
        me.m_nRideState = me.m_nAction = 0;
        return done;
    }
    // A stance of the id carried out: cast step 2 with its effect, no reach, attack type 2, and
    // the last attack damage left alone; refused in a jump.
    void ExpectStance(int id, int16_t effect) {
        me.SetAttackDamage(77);
        ASSERT_TRUE(Execute(skillstrike::Rows(id))) << id;
        EXPECT_EQ(me.m_nSpellState, 2) << id;
        EXPECT_EQ(me.m_nMotionState, 0) << id;
        EXPECT_EQ(me.m_sSkillEffectKind, effect) << id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, 0) << id;
        EXPECT_EQ(me.m_byRangeStep, 0) << id;
        EXPECT_EQ(me.m_chSkillSpawnMode, 2) << id;
        EXPECT_EQ(me.m_nSkillID, id) << id;
        EXPECT_EQ(me.GetAttackDamage(), 77) << id;
        EXPECT_FALSE(ExecuteIn(skillstrike::Rows(id), 1, 0)) << id << " in a jump";
    }
    // What a strike row hands the action: the damage (-1: none, the last one stays), the reach
    // byte, the effects, the attack step (kCast: cast step 2) and the parameter.
    struct Handed {
        int id, damage, reach;
        int16_t effect1, effect2;
        int step;
        float param;
    };
    static constexpr int kCast = -2;
    void ExpectHanded(const Handed& c, const SkillDataRec& rec) {
        me.SetAttackDamage(77);
        stage->m_nSkillDamage = 5;
        ASSERT_TRUE(Execute(rec)) << c.id;
        EXPECT_EQ(stage->m_nSkillDamage, c.damage < 0 ? 5 : c.damage) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage < 0 ? 77 : c.damage) << c.id;
        EXPECT_EQ(me.m_byRangeStep, c.reach) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect1) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.effect2) << c.id;
        EXPECT_EQ(me.m_nMotionState, c.step == kCast ? 0 : c.step) << c.id;
        EXPECT_EQ(me.m_nSpellState, c.step == kCast ? 2 : 0) << c.id;
        EXPECT_EQ(me.m_fSkillValue, c.param) << c.id;
        EXPECT_EQ(me.m_chSkillSpawnMode, 1) << c.id;
        EXPECT_EQ(me.m_chSkillTargetCount, 3) << c.id;
        EXPECT_EQ(me.m_nSkillID, c.id) << c.id;
        EXPECT_EQ(me.m_chSkillLevel, 1) << c.id;
    }
    // Skill 33403 learned at level 1 in list 1, entry 5, its row 2 the bonus; its record to load
    // beside the skill's.
    static SkillDataRec LearnStance(float bonus) {
        int cap = 0;
        _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
        list[5] = _SKILL_INFO();
        list[5].nSkillID = 33403, list[5].cLevel = 1;
        return skillrec::Record(33403, {{5, 0.0f}, {5, 0.0f}, {5, bonus}});
    }
    _SKILL_INFO skill;
};

}  // namespace skillstrike
