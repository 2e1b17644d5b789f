// The soul skills through the execution: the fresh rolls and which kind wins, what each step of
// the eight groups hands the player's action (damage, reach, effects, parameter, cast step), the
// searches with their bands and picks, the refusals, the ids without a case, and the soul's extra
// strike rolled from the damage.
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "SkillRecords.h"
#include "SkillUseHelpers.h"
#include "core/MapNumbers.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"
#include "support/TargetWorld.h"
#include "ui/QuickSlotEntry.h"
#include "world/jProject.h"

namespace {

using skillrec::Record;
using stageaction::StageActionTest;

// Rows 0-5: row 1 the physical percentage, rows 2-4 reach, parameter and magic values whose whole
// parts differ, row 5 the widest magic percentage.
SkillDataRec Rows(int id) {
    return Record(id, {{5, 0.0f}, {5, 150.0f}, {5, 2.5f}, {5, 3.5f}, {5, 4.5f}, {5, 250.0f}});
}

class SkillSoul : public StageActionTest {
protected:
    SkillSoul() : StageActionTest({}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.m_nGuildWarState = 0;  // no player combat
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        Rolls(1000, 2000);
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = 7;
        me.SetDirection(1);
        fixture::TargetWorld::QuietStates();
    }
    void TearDown() override {
        fixture::TargetWorld::QuietStates();
        for (int i = 0; i < jProject::kMonsters; ++i) project->GetMonster(i)->Reset();
        g_VLMSoulPanel.~CVLMSoulPanel();
        new (&g_VLMSoulPanel) CVLMSoulPanel();
        for (int& e : g_anThemeElement) e = 0;
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& slot : row) slot.Reset();
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    static void Rolls(int phys, int magic) {
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = phys;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = magic;
    }
    // Runs the use with the player free (unless told otherwise) and the target list cleared.
    bool Execute(const SkillDataRec& rec, bool free = true, int cooldown = 0) {
        skillrec::Load({rec});
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = 1;
        skill.nCoolTime = cooldown;
        if (free) {
            me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
            me.SetKnockBack(0);
        }
        me.m_chSkillTargetKind = 0;
        for (int16_t& t : me.m_asSkillTargetId) t = -1;
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    jObject_Monster* Monster(int slot, int id, double dx) { return skilluse::PlaceMonster(*project, me, slot, id, dx); }
    // Soul mode with the soul of element 2 (item 8843802) selected.
    static void EquipSoul() {
        g_MyInfoState.m_bAltSkillSet = 1;
        g_VLMSoulPanel.Init();
        g_VLMSoulPanel.m_aSlot[0].nItemId = 8843802;
        g_VLMSoulPanel.m_nSelected = 0;
    }
    _SKILL_INFO skill;
};

constexpr float kNone = -999.0f;

TEST_F(SkillSoul, EveryStepHandsItsRowsAndEffectsToTheAction) {
    // Magic 2000 wins over physical 1000: damage = 2000 x row M (2: 2.5 %, 3: 3.5 %, 4: 4.5 %,
    // 5: 250 %); reach = the whole part of row R; the parameter as the table gives it.
    struct Case {
        int id, damage, reach;
        float param;
        int16_t e1, e2;
    } cases[] = {
        {2011, 5000, 3, 2, 1600, 1601},   {2012, 70, 2, kNone, 1600, 1602}, {2013, 90, 2, kNone, 1600, 1606},
        {2014, 90, 2, kNone, 1600, 1603}, {2015, 5000, 3, 2, 1600, 1604},   {2016, 70, 2, kNone, 1600, 1605},
        {2017, 90, 2, kNone, 1600, 1609}, {2021, 50, 3, kNone, 1630, 1631}, {2022, 50, 4, 3.5f, 1630, 1632},
        {2023, 50, 3, kNone, 1630, 1633}, {2024, 50, 4, 3.5f, 1630, 1634},  {2025, 50, 3, kNone, 1630, 1635},
        {2026, 50, 4, 3.5f, 1630, 1636},  {2027, 50, 3, kNone, 1630, 1637}, {2031, 50, 4, 3, 1668, 1669},
        {2032, 50, 3, kNone, 1668, 1670}, {2033, 50, 4, 3, 1668, 1671},     {2034, 50, 4, 3, 1668, 1672},
        {2035, 50, 4, 3, 1668, 1673},     {2036, 50, 3, kNone, 1668, 1674}, {2037, 50, 4, 3, 1668, 1675},
        {2041, 50, 4, 3, 1650, 1651},     {2042, 50, 3, kNone, 1650, 1652}, {2043, 50, 4, 3, 1650, 1653},
        {2044, 50, 4, 3, 1650, 1654},     {2045, 50, 4, 3, 1650, 1655},     {2046, 50, 3, kNone, 1650, 1656},
        {2047, 50, 4, 3, 1650, 1658},     {3011, 5000, 3, 2, 1620, 1621},   {3012, 70, 2, kNone, 1620, 1622},
        {3013, 90, 2, kNone, 1620, 1623}, {3014, 70, 2, kNone, 1620, 1624}, {3015, 5000, 3, 2, 1620, 1625},
        {3016, 70, 2, kNone, 1620, 1626}, {3017, 90, 2, kNone, 1620, 1627}, {3021, 50, 4, 3, 1640, 1641},
        {3022, 50, 4, 3.5f, 1640, 1642},  {3023, 50, 4, 3.5f, 1640, 1643},  {3024, 50, 4, 3, 1640, 1644},
        {3025, 50, 4, 3, 1640, 1645},     {3026, 50, 4, 3.5f, 1640, 1646},  {3027, 50, 4, 3.5f, 1640, 1647},
        {3031, 50, 4, 3, 1660, 1661},     {3032, 50, 3, kNone, 1660, 1662}, {3033, 50, 4, 3, 1660, 1663},
        {3034, 50, 4, 3, 1660, 1664},     {3035, 50, 4, 3, 1660, 1665},     {3036, 50, 3, kNone, 1660, 1666},
        {3037, 50, 4, 3, 1660, 1667},     {3041, 50, 4, 3, 1677, 1678},     {3042, 50, 3, kNone, 1677, 1679},
        {3043, 50, 4, 3, 1677, 1680},     {3044, 50, 4, 3, 1677, 1681},     {3045, 50, 4, 3, 1677, 1682},
        {3046, 50, 3, kNone, 1677, 1684}, {3047, 50, 4, 3, 1677, 1685},
    };
    ASSERT_EQ(std::size(cases), 56u);
    for (const Case& c : cases) {
        me.m_fSkillValue = kNone;
        me.m_chSkillSpawnMode = 0;
        me.m_chSkillTargetCount = 0;
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
        EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id;
        EXPECT_EQ(me.m_byRangeStep, c.reach) << c.id;
        EXPECT_EQ(me.m_fSkillValue, c.param) << c.id;
        EXPECT_EQ(me.m_sSkillEffectKind, c.e1) << c.id;
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.e2) << c.id;
        EXPECT_EQ(me.m_chSkillSpawnMode, 1) << c.id;
        EXPECT_EQ(me.m_chSkillTargetCount, 3) << c.id;
        EXPECT_EQ(me.m_nSkillID, c.id) << c.id;
        EXPECT_EQ(me.m_nSpellState, 1) << c.id;
        EXPECT_EQ(me.m_nMotionState, 0) << c.id;
    }
}

TEST_F(SkillSoul, TheGreaterRollDecidesTheKindAndATieTakesMagic) {
    struct Case {
        int phys, magic, damage;
    } cases[] = {
        {3000, 2000, 4500},  // physical wins: row 1, 150 %
        {2000, 2000, 50},    // a tie: the magic row 2, 2.5 %
        {1999, 2000, 50},
    };
    for (const Case& c : cases) {
        Rolls(c.phys, c.magic);
        ASSERT_TRUE(Execute(Rows(2021))) << c.phys;
        EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.phys;
    }
}

TEST_F(SkillSoul, TheDamageIsASecondRollOfTheWinningKind) {
    // Physical 1000-30000 against a fixed magic 1: the physical kind wins, and the damage is row 1
    // of the roll after the one that won (the frame rolls both kinds first).
    g_MyInfoState.m_lAttackMin = 1000, g_MyInfoState.m_lAttackMax = 30000;
    g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = 1;
    for (unsigned seed : {1u, 7u, 99u}) {
        plat::Srand(seed);
        g_MyInfoState.RollAttackDamage(false), g_MyInfoState.RollSkillDamage(false);
        const int won = g_MyInfoState.RollAttackDamage(false);
        g_MyInfoState.RollSkillDamage(false);
        const int second = g_MyInfoState.RollAttackDamage(false);
        ASSERT_NE(won, second) << seed;
        plat::Srand(seed);
        ASSERT_TRUE(Execute(Rows(3012))) << seed;
        EXPECT_EQ(stage->m_nSkillDamage, SkillCall::Scaled(second, 150.0f)) << seed;
    }
}

TEST_F(SkillSoul, CooldownAndTheFreeCheckRefuseAndTheDamageStays) {
    EXPECT_FALSE(Execute(Rows(2014), true, 1));
    EXPECT_TRUE(Execute(Rows(2014), true, 0));
    // The lenient free check: jump kind 1 passes; jump kind 2, a running cast step or attack step,
    // a hit reaction and a knock-back refuse, each after the damage was rolled.
    struct Case {
        int ride, spell, motion, hit, knock;
        bool done;
    } cases[] = {
        {1, 0, 0, 0, 0, true}, {2, 0, 0, 0, 0, false}, {0, 1, 0, 0, 0, false},
        {0, 0, 3, 0, 0, false}, {0, 0, 0, 1, 0, false}, {0, 0, 0, 0, 5, false},
    };
    for (const Case& c : cases) {
        me.m_nRideState = c.ride, me.m_nSpellState = c.spell, me.m_nMotionState = c.motion;
        me.m_nHitState = c.hit;
        me.SetKnockBack(c.knock);
        stage->m_nSkillDamage = 0;
        EXPECT_EQ(Execute(Rows(2014), false), c.done) << c.ride << c.spell << c.motion << c.hit << c.knock;
        EXPECT_EQ(stage->m_nSkillDamage, 90) << "the damage is rolled before the free check";
    }
}

TEST_F(SkillSoul, TheBoxSearchReachesRowTimes50OrRowPixelsWithItsBandAndPick) {
    // Row 2 2.5 gives 125 pixels (2014, pick 2: the farthest); row 3 3.5 175 (2023, band +150/-50);
    // 2035 and 3043 take row 4 itself as pixels (a record with row 4 150).
    struct Case {
        int id;
        float row4;
        double near, far, dy;
        int first;  // entry 0
    } cases[] = {
        {2014, 4.5f, 60, 100, 0, 12},    // farthest of the two
        {2021, 4.5f, 60, 100, 0, 11},    // pick 1: the nearest
        {2023, 4.5f, 60, 100, 120, 11},  // 120 below: inside +150
        {2035, 150.0f, 60, 100, 0, 11},
        {3043, 150.0f, 60, 100, 0, 11},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < jProject::kMonsters; ++i) project->GetMonster(i)->Reset();
        Monster(0, 11, c.near)->SetPos(me.GetX() + c.near, me.GetY() + c.dy);
        Monster(1, 12, c.far)->SetPos(me.GetX() + c.far, me.GetY() + c.dy);
        Monster(2, 13, 170)->SetPos(me.GetX() + 170, me.GetY() + c.dy);  // past 125 and 150, inside 175
        SkillDataRec rec = Rows(c.id);
        for (float& v : rec.effects[4].values) v = c.row4;
        ASSERT_TRUE(Execute(rec)) << c.id;
        EXPECT_EQ(me.m_asSkillTargetId[0], c.first) << c.id;
        EXPECT_EQ(me.m_chSkillTargetKind, 2) << c.id;
    }
    // 2014's band +50/-70 leaves a monster 60 pixels below out; 2023's +150 takes it.
    for (int i = 0; i < jProject::kMonsters; ++i) project->GetMonster(i)->Reset();
    Monster(0, 21, 60)->SetPos(me.GetX() + 60, me.GetY() + 60);
    ASSERT_TRUE(Execute(Rows(2014)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
    ASSERT_TRUE(Execute(Rows(2023)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 21);
    // Row 4 x 50 for 2043 reaches 225 pixels; 2035 with row 4 4.5 only 4 pixels.
    project->GetMonster(0)->Reset();
    Monster(0, 22, 200);
    ASSERT_TRUE(Execute(Rows(2043)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 22);
    ASSERT_TRUE(Execute(Rows(2035)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
    EXPECT_EQ(me.m_byRangeStep, 4) << "the reach byte still comes from row 4";
}

TEST_F(SkillSoul, SearchesThatFindNothingStillCarryOut) {
    // No monster anywhere, and the 20 steps without a search.
    for (int id : {2011, 2013, 2014, 2035, 3024, 2012, 2016, 2022, 2026, 2031, 2032, 2034, 2036, 2041, 2042, 2045,
                   3012, 3014, 3016, 3022, 3023, 3026, 3027, 3042, 3046}) {
        ASSERT_TRUE(Execute(Rows(id))) << id;
        EXPECT_EQ(me.m_asSkillTargetId[0], -1) << id;
        EXPECT_EQ(me.m_nSpellState, 1) << id;
    }
    // A monster in every box: the steps without a search leave the list empty.
    Monster(0, 31, 60);
    for (int id : {2012, 2016, 2022, 2026, 2031, 2032, 2034, 2036, 2041, 2042, 2045, 3012, 3014, 3016, 3022, 3023,
                   3026, 3027, 3042, 3046}) {
        ASSERT_TRUE(Execute(Rows(id))) << id;
        EXPECT_EQ(me.m_asSkillTargetId[0], -1) << id;
    }
}

TEST_F(SkillSoul, Step2047AsksPick5AndTakesNoTarget) {
    Monster(0, 41, 60);
    ASSERT_TRUE(Execute(Rows(2043)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 41) << "the same box with pick 1";
    ASSERT_TRUE(Execute(Rows(2047)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
    // In player combat too.
    g_nTheme = 15, g_nStage = 21;
    ASSERT_TRUE(Execute(Rows(2047)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1);
    ASSERT_TRUE(Execute(Rows(2043)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 41);
}

TEST_F(SkillSoul, TheThreeSlotStepsFillAtMostSlots0To2) {
    for (int i = 0; i < 5; ++i) Monster(i, 51 + i, 70 + 10 * i);
    for (int id : {2013, 2017}) {
        ASSERT_TRUE(Execute(Rows(id))) << id;
        EXPECT_EQ(me.m_asSkillTargetId[0], 10051) << id;
        EXPECT_EQ(me.m_asSkillTargetId[1], 10052) << id;
        EXPECT_EQ(me.m_asSkillTargetId[2], 10053) << id;
        for (int s = 3; s < 6; ++s) EXPECT_EQ(me.m_asSkillTargetId[s], -1) << id << " slot " << s;
    }
}

TEST_F(SkillSoul, InPlayerCombat3024TakesTheMixedList) {
    g_nTheme = 15, g_nStage = 21;
    Monster(0, 61, 60);
    ASSERT_TRUE(Execute(Rows(3024)));
    EXPECT_EQ(me.m_chSkillTargetKind, 4);
    EXPECT_EQ(me.m_asSkillTargetId[0], 10061);
    ASSERT_TRUE(Execute(Rows(3025)));
    EXPECT_EQ(me.m_chSkillTargetKind, 2) << "the others take the nearest of both";
    EXPECT_EQ(me.m_asSkillTargetId[0], 61);
}

TEST_F(SkillSoul, TheGroupIdsAndTheLastThreeOfADecadeHaveNoCase) {
    for (int32_t id : {2010, 2018, 2019, 2020, 2028, 2029, 2030, 2038, 2040, 3010, 3018, 3019, 3020, 3030, 3040,
                       3048}) {
        EXPECT_EQ(FindSkillCase(id), nullptr) << id;
        EXPECT_FALSE(Execute(Rows(id))) << id;
    }
    for (int32_t id : {2011, 2017, 2021, 2047, 3011, 3047}) EXPECT_NE(FindSkillCase(id), nullptr) << id;
}

TEST_F(SkillSoul, TheSoulsExtraStrikeIsRolledFromTheDamage) {
    // Soul mode, soul of element 2: 5 % of the damage (10 % with the panel's resonance), x 0.17.
    EquipSoul();
    ASSERT_TRUE(Execute(Rows(2011)));  // damage 5000
    EXPECT_EQ(me.m_nSoulStrikeValue, 42);  // 250 x 0.17
    EXPECT_EQ(me.m_nSoulStrikeKind, 6);
    g_VLMSoulPanel.m_bResonance = 1;
    ASSERT_TRUE(Execute(Rows(2011)));
    EXPECT_EQ(me.m_nSoulStrikeValue, 85);
    // A refused use keeps the strike it rolled.
    me.m_nRideState = 2;
    me.m_nSoulStrikeValue = 0;
    EXPECT_FALSE(Execute(Rows(2011), false));
    EXPECT_EQ(me.m_nSoulStrikeValue, 85);
}

TEST_F(SkillSoul, TheSoulBonusFollowsTheModeTheSoulAndTheMapsElement) {
    me.m_nSoulStrikeValue = 9, me.m_nSoulStrikeKind = 9;
    EXPECT_EQ(g_MyInfoState.RollSoulBonus(1000), 0) << "outside soul mode";
    EXPECT_EQ(me.m_nSoulStrikeValue, 0);
    EXPECT_EQ(me.m_nSoulStrikeKind, -1);
    g_MyInfoState.m_bAltSkillSet = 1;
    EXPECT_EQ(g_MyInfoState.RollSoulBonus(1000), 0) << "no soul selected";
    EquipSoul();
    g_VLMSoulPanel.m_nSelected = CVLMSoulPanel::kSlots;
    EXPECT_EQ(g_MyInfoState.RollSoulBonus(1000), 0) << "a selection past the slots";
    g_VLMSoulPanel.m_nSelected = 0;
    // 1000 x 0.05 = 50, x 0.17 = 8 on a map of no element or of the soul's own.
    for (int element : {0, 2}) {
        g_anThemeElement[g_nTheme] = element;
        EXPECT_EQ(g_MyInfoState.RollSoulBonus(1000), 8) << element;
    }
    g_anThemeElement[g_nTheme] = -1;
    EXPECT_EQ(g_MyInfoState.RollSoulBonus(1000), 0);
    EXPECT_EQ(me.m_nSoulStrikeKind, 6) << "the kind is kept even when the amount is 0";
    // Another element lets the roll of 1-20 through: seeded, the draw decides.
    g_anThemeElement[g_nTheme] = 3;
    int through = 0, stopped = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        plat::Srand(seed);
        const int r = plat::Rand() % 100 + 1;
        plat::Srand(seed);
        const int v = g_MyInfoState.RollSoulBonus(1000);
        EXPECT_EQ(v, r <= 20 ? 8 : 0) << seed;
        (v ? through : stopped)++;
    }
    EXPECT_GT(through, 0);
    EXPECT_GT(stopped, 0);
    // A theme outside the table has no element.
    g_nTheme = kThemeElementRows + 5;
    EXPECT_EQ(GetThemeElement(g_nTheme), 0);
    EXPECT_EQ(g_MyInfoState.RollSoulBonus(1000), 8);
    EXPECT_EQ(GetThemeElement(-1), 0);
}

TEST_F(SkillSoul, ASoulSkillsKeyPressReachesTheFieldServerAs118) {
    skillrec::Load({Rows(2011)});
    _SKILL_INFO& learned = skilluse::LearnInFirstEntry(2011);
    g_QuickSlots[0][0] = QuickSlotEntry{2011, 1, 0};
    Connect();
    constexpr int kFirstSlotKey = 0x2C;  // Z
    Press({kFirstSlotKey});
    stage->ProcessQuickSlotKeys(&me);
    EXPECT_EQ(me.m_nSkillID, 2011);
    EXPECT_EQ(me.m_nSpellState, 1);
    EXPECT_EQ(me.GetAttackDamage(), 5000);
    const auto r = LastRequest(1, 118, 32, 0x0102);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[12], 1) << "the list";
    EXPECT_EQ(r[13], 0) << "the slot";
    EXPECT_EQ(r[14], 1) << "the level";
    EXPECT_EQ(r[15], 3) << "the record's target count";
    learned = _SKILL_INFO();
}

}  // namespace
