// The Seance's skills through the execution's Seance branch: what each id leaves on the Seance
// (damage, reach, effects, option, attack type and step, targets), the card step's second forms,
// the level-scaled damage with its unsigned maximum, the marks of 91005, the bonus skill, the
// choice window of 91014, the refusals, and the key's use reaching the field server as the
// 24-byte card record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "features/CSeanceAlbum.h"
#include "SkillRecords.h"
#include "SkillUseHelpers.h"
#include "core/MapNumbers.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "protocol/MessengerGuild.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Seance.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/MyStageChoiceWindow.h"
#include "support/StageActionFixture.h"
#include "support/TargetWorld.h"
#include "world/jProject.h"
#include "support/CastleWarReply.h"

namespace {

using skillrec::Record;
using stageaction::StageActionTest;

// Row 0 120.7, row 1 2.5 (reach 2, 125 pixels), row 2 3.5 (reach 3, 175 pixels), row 3 6.8.
SkillDataRec Rows(int id) { return Record(id, {{5, 120.7f}, {5, 2.5f}, {5, 3.5f}, {5, 6.8f}}); }

class SkillSeance : public StageActionTest {
protected:
    SkillSeance() : StageActionTest({}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.m_nGuildWarState = 0;  // no player combat
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 100;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = 2000;
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = 7;
        me.m_byLevel = 50;
        map.SetCameraPos(0, 0);
        me.SetPos(300, 400);
        me.SetDirection(1);
        seance = project->m_Seances.Get(0);
        seance->Reset();
        seance->m_bActive = seance->m_bShow = true;
        seance->SetOwner(&me);
        seance->SetPos(300, 400);
        seance->SetDirection(1);
        seance->m_cEffectAttr = 40;
        g_SeanceAlbum.m_aSlots[1].nStep = 0;
        g_nSeanceBonusSkill = 0;
        fixture::ResetCastleWarState();
        fixture::TargetWorld::QuietStates();
        g_nMyPlayerIndex = 7;  // the Seance's owner
    }
    void TearDown() override {
        fixture::TargetWorld::QuietStates();
        for (int i = 0; i < jProject::kMonsters; ++i) project->GetMonster(i)->Reset();
        seance->Reset();
        g_SeanceAlbum.m_aSlots[1].nStep = 0;
        g_SeanceAlbum.m_aSlots[1].nId = -1;
        g_SeanceAlbum.m_bSummonPending = g_SeanceAlbum.m_bUseReady = false;
        g_MyInfoState.m_nSeanceSummonIndex = -1;
        g_nSeanceBonusSkill = 0;
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    // The use by the Seance (or, with bySeance false, by the player), the Seance free, its
    // order fields and targets as the last use left them.
    bool Execute(const SkillDataRec& rec, std::vector<SkillDataRec> more = {}, int level = 1, bool bySeance = true) {
        more.push_back(rec);
        skillrec::Load(more);
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = static_cast<int8_t>(level);
        me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
        me.SetKnockBack(0);
        seance->m_nOrder.Set(0);
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 0, 4, bySeance ? 1 : 0);
    }
    jObject_Monster* Monster(int slot, int id, double dx) {
        jObject_Monster* m = skilluse::PlaceMonster(*project, me, slot, id, dx);
        return m;
    }
    jObject_Seance* seance = nullptr;
    _SKILL_INFO skill;
};

TEST_F(SkillSeance, EveryIdSetsItsFormOnTheSeance) {
    // The player (level 50) is not below the Seance (40): the level-scaled damage is row 0.
    // Magic 2000 x row 0 % for the magic-scaled ids.
    struct Case {
        int id, damage, reach;
        int16_t e1, e2;
        int option, type, step;
    } cases[] = {
        {91001, 120, 3, 8001, 0, 2, 1, 1},    {91002, 120, 3, 8002, 0, 1, 1, 1}, {91003, 0, 0, 8004, 0, 0, 2, 1},
        {91004, 120, 2, 8006, 8005, 2, 1, 1}, {91005, 0, 0, 8008, 0, 0, 2, 1},  {91006, 0, 0, 8011, 0, 0, 2, 1},
        {91007, 120, 2, 8012, 0, 0, 1, 1},    {91008, 120, 2, 8013, 0, 0, 1, 1}, {91009, 120, 2, 8017, 0, 2, 1, 1},
        {91010, 120, 2, 8020, 0, 1, 1, 1},    {91011, 0, 0, 8021, 0, 0, 2, 1},  {91013, 120, 2, 8022, 0, 1, 1, 1},
        {91014, 0, 0, 8023, 0, 0, 2, 1},      {91015, 120, 2, 8026, 0, 2, 1, 1}, {91016, 120, 2, 8028, 0, 1, 1, 1},
        {91017, 2414, 2, 8030, 0, 1, 1, 1},   {91018, 2414, 2, 8032, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        stage->m_nSkillDamage = -5;
        seance->m_nEffectValue.Set(-5);
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
        EXPECT_EQ(seance->m_nEffectValue.Get(), c.damage) << c.id;
        if (c.damage) EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.id;
        else EXPECT_EQ(stage->m_nSkillDamage, -5) << c.id << ": the stage's damage is left";
        EXPECT_EQ(seance->m_cReach, c.reach) << c.id;
        EXPECT_EQ(seance->m_sSkillEffect, c.e1) << c.id;
        EXPECT_EQ(seance->m_sSkillEffect2, c.e2) << c.id;
        EXPECT_EQ(seance->m_cOrderKind, c.option) << c.id;
        EXPECT_EQ(seance->m_cAttackType, c.type) << c.id;
        EXPECT_EQ(seance->m_nOrder.Get(), c.step) << c.id;
        EXPECT_EQ(seance->m_cSkillAttr, 3) << c.id << ": the record's target count";
        EXPECT_EQ(seance->m_nSkillID, c.id) << c.id;
        EXPECT_EQ(seance->m_cSkillLevel, 1) << c.id;
    }
    // The player's own skill fields are left alone.
    EXPECT_EQ(me.m_nSkillID, 0);
    EXPECT_EQ(me.m_nSpellState, 0);
}

TEST_F(SkillSeance, ACardOfStep5TakesTheSecondForms) {
    struct Case {
        int id;
        int16_t e1, e2;
        int option, type, step;
    } cases[] = {
        {91002, 8003, 0, 1, 1, 1}, {91004, 8007, 0, 1, 2, 2}, {91009, 8019, 0, 2, 1, 2},
        {91016, 8029, 0, 1, 1, 1}, {91017, 8031, 0, 2, 1, 1}, {91018, 8033, 0, 2, 1, 1},
    };
    for (int step : {5, 9}) {
        g_SeanceAlbum.m_aSlots[1].nStep = step;
        for (const Case& c : cases) {
            ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
            EXPECT_EQ(seance->m_sSkillEffect, c.e1) << c.id;
            EXPECT_EQ(seance->m_sSkillEffect2, c.e2) << c.id;
            EXPECT_EQ(seance->m_cOrderKind, c.option) << c.id;
            EXPECT_EQ(seance->m_cAttackType, c.type) << c.id;
            EXPECT_EQ(seance->m_nOrder.Get(), c.step) << c.id;
        }
    }
    // Below 5, and -1, the first forms.
    for (int step : {4, -1}) {
        g_SeanceAlbum.m_aSlots[1].nStep = step;
        for (const Case& c : cases) {
            ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
            EXPECT_NE(seance->m_sSkillEffect, c.e1) << c.id << " at step " << step;
        }
    }
}

TEST_F(SkillSeance, TheLevelScaledDamageGrowsFromTheUnsignedMaximum) {
    me.m_byLevel = 30;  // below the Seance's 40
    for (unsigned seed = 1; seed <= 30; ++seed) {
        plat::Srand(seed);
        ASSERT_TRUE(Execute(Rows(91002)));
        EXPECT_GE(stage->m_nSkillDamage, 101) << seed;
        EXPECT_LE(stage->m_nSkillDamage, 110) << seed;
        EXPECT_EQ(seance->m_nEffectValue.Get(), stage->m_nSkillDamage) << seed;
    }
    // A tenth of 5 is 0: n is 1 and the roll adds nothing.
    g_MyInfoState.m_lAttackMax = 5;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        plat::Srand(seed);
        ASSERT_TRUE(Execute(Rows(91002)));
        EXPECT_EQ(stage->m_nSkillDamage, 6) << seed;
    }
    // A maximum read as unsigned: -1 is 4294967295, and the damage is held at the int maximum.
    g_MyInfoState.m_lAttackMax = -1;
    ASSERT_TRUE(Execute(Rows(91002)));
    EXPECT_EQ(stage->m_nSkillDamage, std::numeric_limits<int>::max());
    // At or above the Seance's level, row 0; a level outside 1-40 reads no row.
    me.m_byLevel = 40;
    ASSERT_TRUE(Execute(Rows(91002)));
    EXPECT_EQ(stage->m_nSkillDamage, 120);
    ASSERT_TRUE(Execute(Rows(91002), {}, 41));
    EXPECT_EQ(stage->m_nSkillDamage, 0);
    ASSERT_TRUE(Execute(Rows(91002), {}, 0));
    EXPECT_EQ(stage->m_nSkillDamage, 0);
}

TEST_F(SkillSeance, TheSearchesFillTheSeancesTargets) {
    // 91001: row 2, 175 pixels, band 100 / -70, pick 0 outside player combat (a list of the
    // record's count, the last one repeated); 91004 and 91015: row 1, 125 pixels, band 300 / -80,
    // pick 2 (the farthest).
    Monster(0, 61, 60);
    Monster(1, 62, 110);
    Monster(2, 63, 160);
    ASSERT_TRUE(Execute(Rows(91001)));
    EXPECT_EQ(seance->m_cTargetKind, 2);
    EXPECT_EQ(seance->m_asTarget[0], 61);
    EXPECT_EQ(seance->m_asTarget[1], 62);
    EXPECT_EQ(seance->m_asTarget[2], 63);
    for (int id : {91004, 91015, 91017}) {
        ASSERT_TRUE(Execute(Rows(id))) << id;
        EXPECT_EQ(seance->m_asTarget[0], 62) << id;
        EXPECT_EQ(seance->m_asTarget[1], -1) << id << ": the frame cleared the list";
    }
    // A monster 250 pixels below is inside 300 but not inside 100.
    for (int i = 0; i < 3; ++i) project->GetMonster(i)->Reset();
    Monster(0, 64, 60)->SetPos(me.GetX() + 60, me.GetY() + 250);
    ASSERT_TRUE(Execute(Rows(91001)));
    EXPECT_EQ(seance->m_asTarget[0], -1);
    ASSERT_TRUE(Execute(Rows(91004)));
    EXPECT_EQ(seance->m_asTarget[0], 64);
    // At step 5, 91004 searches nothing.
    g_SeanceAlbum.m_aSlots[1].nStep = 5;
    ASSERT_TRUE(Execute(Rows(91004)));
    EXPECT_EQ(seance->m_asTarget[0], -1);
    EXPECT_EQ(seance->m_cAttackType, 2);
    EXPECT_EQ(seance->m_nOrder.Get(), 2);
}

TEST_F(SkillSeance, InPlayerCombatTheMixedFormEntersPlayersAbove10000) {
    g_nTheme = 10, g_nStage = 63;  // a map of player combat outside the team matches
    jObject_Player* p = project->GetPlayer(0);
    p->Reset();
    p->m_bActive = p->m_bShow = true;
    p->m_nServerId = 33;
    p->SetPos(me.GetX() + 80, me.GetY());
    ASSERT_TRUE(Execute(Rows(91015)));
    EXPECT_EQ(seance->m_cTargetKind, 4);
    EXPECT_EQ(seance->m_asTarget[0], 10033);
    p->Reset();
}

TEST_F(SkillSeance, Skill91005MarksTheFirstTenQualifyingMonsters) {
    // Left out, in the first slots: a dead one, a type-5 one, a faded one and one outside the view.
    Monster(0, 90, 40)->m_nDeath = 1;
    Monster(1, 91, 40)->m_nType = 5;
    Monster(2, 92, 40)->m_fAlpha = 254.0f;
    Monster(3, 93, 40)->SetPos(5000, 400);
    for (int i = 0; i < 12; ++i) Monster(4 + i, 100 + i, 20 + 30 * i);
    ASSERT_TRUE(Execute(Rows(91005)));
    for (int k = 0; k < 10; ++k) EXPECT_EQ(seance->m_abHitList[k], 100 + k) << k;
    // While a team match runs here or the castle war is in phase 2, none.
    std::fill(std::begin(seance->m_abHitList), std::end(seance->m_abHitList), uint8_t(0xFF));
    fixture::SendCastleWarState(77, 2, 11, 12);
    ASSERT_TRUE(Execute(Rows(91005))) << "carried out whether or not any monster was marked";
    EXPECT_EQ(seance->m_abHitList[0], 0xFF);
}

TEST_F(SkillSeance, TheBonusSkillGivesItsRow0AtTheCastingLevel) {
    SkillDataRec bonus = Record(92001, {{5, 0.0f}});
    for (int l = 0; l < kSkillLevels; ++l) bonus.effects[0].values[l] = 10.9f + l;
    seance->m_fSkillValue = 1.5f;
    seance->m_nSkillParam = 7;
    // Another bonus: both stay.
    g_nSeanceBonusSkill = 92004;
    ASSERT_TRUE(Execute(Rows(91007), {bonus}, 3));
    EXPECT_EQ(seance->m_nSkillParam, 7);
    EXPECT_EQ(seance->m_fSkillValue, 1.5f);
    g_nSeanceBonusSkill = 92001;
    for (int id : {91007, 91008}) {
        ASSERT_TRUE(Execute(Rows(id), {bonus}, 3)) << id;
        EXPECT_EQ(seance->m_nSkillParam, 92001) << id;
        EXPECT_EQ(seance->m_fSkillValue, 12.0f) << id << ": 12.9 at level 3, truncated";
    }
    // 92004 for 91015 and 91016; without its record the values stay.
    seance->m_nSkillParam = 7;
    g_nSeanceBonusSkill = 92004;
    ASSERT_TRUE(Execute(Rows(91016), {}, 3));
    EXPECT_EQ(seance->m_nSkillParam, 7);
    SkillDataRec second = bonus;
    second.id = 92004;
    ASSERT_TRUE(Execute(Rows(91015), {second}, 2));
    EXPECT_EQ(seance->m_nSkillParam, 92004);
    EXPECT_EQ(seance->m_fSkillValue, 11.0f);
    // 91017 and 91018 take row 3 truncated.
    ASSERT_TRUE(Execute(Rows(91018)));
    EXPECT_EQ(seance->m_fSkillValue, 6.0f);
}

TEST_F(SkillSeance, RefusalsLeaveNothingDone) {
    // A running Seance skill refuses every id, after the damage.
    for (int id : {91001, 91002, 91003, 91014, 91018}) {
        skillrec::Load({Rows(id)});
        skill = _SKILL_INFO();
        skill.nSkillID = id;
        skill.cLevel = 1;
        seance->m_nOrder.Set(1);
        EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(id), 0, 4, 1)) << id;
    }
    // The cooldown, jump kind 2, a hit reaction or a knock-back of the player.
    skill.nSkillID = 91010;
    skillrec::Load({Rows(91010)});
    const SkillDataRec* rec = g_M000011Tbl.Find(91010);
    seance->m_nOrder.Set(0);
    skill.nCoolTime = 1;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, rec, 0, 4, 1));
    skill.nCoolTime = 0;
    me.m_nRideState = 2;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, rec, 0, 4, 1));
    me.m_nRideState = 1;
    EXPECT_TRUE(stage->ExecuteSkill(&skill, rec, 0, 4, 1)) << "jump kind 1 passes";
    seance->m_nOrder.Set(0);
    me.m_nRideState = 0, me.m_nHitState = 1;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, rec, 0, 4, 1));
    me.m_nHitState = 0;
    me.SetKnockBack(3);
    EXPECT_FALSE(stage->ExecuteSkill(&skill, rec, 0, 4, 1));
    me.SetKnockBack(0);
    // 91012 and the ids around the range have no case; without the Seance, or without the
    // Seance key, the player branch has none either.
    for (int id : {91012, 91000, 91019, 92001}) EXPECT_FALSE(Execute(Rows(id))) << id;
    EXPECT_FALSE(Execute(Rows(91001), {}, 1, false));
    seance->m_bActive = false;
    EXPECT_FALSE(Execute(Rows(91001)));
}

TEST_F(SkillSeance, Skill91014OpensAFreshChoiceWindow) {
    ASSERT_EQ(stage->m_pChoiceWindow, nullptr);
    ASSERT_TRUE(Execute(Rows(91014)));
    ASSERT_NE(stage->m_pChoiceWindow, nullptr);
    EXPECT_EQ(stage->m_pChoiceWindow->m_Dialog.m_nID, 50501);
    EXPECT_TRUE(stage->m_pChoiceWindow->m_Dialog.GetVisible());
    stage->m_pChoiceWindow->m_nValue = 3;
    ASSERT_TRUE(Execute(Rows(91014)));
    ASSERT_NE(stage->m_pChoiceWindow, nullptr);
    EXPECT_EQ(stage->m_pChoiceWindow->m_nValue, 0) << "the old window went";
}

TEST_F(SkillSeance, TheSeanceKeysUseReachesTheFieldServerAsTheCardRecord) {
    constexpr int kLeftAlt = 0x38;
    skillrec::Load({Rows(91010)});
    g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
    g_MyInfoState.m_nMP = g_MyInfoState.m_nMaxMP = 100;
    g_MyInfoState.m_aEquip[0].nItemID = 8010001;
    g_MyInfoState.m_aEquip[1].nItemID = 8110001;
    int cap = 0;
    _SKILL_INFO* list0 = g_MyInfoState.SkillList(0, &cap);
    ASSERT_GT(cap, 4);
    list0[4] = _SKILL_INFO();
    list0[4].nSkillID = 91010;
    list0[4].cLevel = 1;
    g_SeanceAlbum.m_aSlots[1].nId = 6800001;
    g_SeanceAlbum.m_bUseReady = true;
    g_MyInfoState.m_nSeanceSummonIndex = 4;
    Connect();
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    ASSERT_EQ(stage->m_nUseSkillCalls, 1);
    EXPECT_EQ(seance->m_nSkillID, 91010);
    EXPECT_EQ(seance->m_nOrder.Get(), 1);
    const auto r = LastRequest(1, 581, 24, 0);  // the card record carries no sequence word
    ASSERT_FALSE(r.empty());
    int32_t card = 0, id = 0;
    std::memcpy(&card, r.data() + 12, 4);
    std::memcpy(&id, r.data() + 16, 4);
    EXPECT_EQ(card, 6800001);
    EXPECT_EQ(id, 91010);
    EXPECT_EQ(r[20], 3) << "the record's target count";
    list0[4] = _SKILL_INFO();
}

}  // namespace
