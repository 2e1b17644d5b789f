// Job line 3's last groups (33402-33512) through the execution: what each strike row hands the
// player's action, the two stances, the jump and action rules, the stance bonus, the shots and
// their refusal without a projectile, the dash distance, the running strike and the searches.
#include <gtest/gtest.h>

#include "SkillStrikeFixture.h"

namespace {

using skillrec::Record;
using skillstrike::kNoParam;
using skillstrike::Rows;

class SkillJob3Last : public skillstrike::SkillStrikeTest {
protected:
    void SetUp() override {
        SkillStrikeTest::SetUp();
        // A gun in the main hand: it fits weapon kind 0's range, so the shots spend ammunition.
        g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    }
};

TEST_F(SkillJob3Last, EachStrikeRowHandsItsValuesToTheAction) {
    // Physical roll 1000 x row 1 150 % = 1500; the shots fire kind 1125, which adds 10; -1 is no
    // damage (the last damage stays).
    const Handed cases[] = {
        {33402, 1500, 2, 2683, 1952, 3, 4.2f},     {33404, 1500, 2, 1953, 0, 2, kNoParam},
        {33405, 1500, 2, 2685, 1954, 1, kNoParam}, {33407, 1500, 2, 0, 1955, 6, 3.5f},
        {33408, 1500, 2, 0, 0, 2, kNoParam},       {33409, 1500, 2, 0, 0, 12, 3.5f},
        {33410, 1500, 135, 0, 1958, 29, kNoParam}, {33411, 1500, 2, 2687, 0, 2, kNoParam},
        {33501, 1510, 2, 1872, 0, 3, 3.5f},        {33502, 1500, 2, 1873, 0, 2, 3.5f},
        {33503, 1500, 2, 1874, 0, 7, 3.5f},        {33504, 1510, 2, 2665, 0, 2, 4.2f},
        {33505, 1500, 2, 1876, 0, 29, 3.5f},       {33506, -1, 0, 2666, 0, 12, 2.7f},
        {33507, 1510, 2, 1878, 0, 18, 3.5f},       {33508, 1500, 2, 1881, 0, 3, kNoParam},
        {33509, -1, 0, 2667, 0, 12, kNoParam},     {33511, 1510, 2, 2668, 1882, 22, 4.2f},
        {33512, 1500, 2, 1883, 0, 2, 3.5f},
    };
    for (const Handed& c : cases) {
        Ammunition(8880351);
        ExpectHanded(c, Rows(c.id));
    }
    // 33507 presets target entry 0 to 100; nothing stands in front to replace it.
    Ammunition(8880351);
    ASSERT_TRUE(Execute(Rows(33507)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 100);
}

TEST_F(SkillJob3Last, TheStancesCastWithoutDamageAndNeedTheSecondJobAndTheGround) {
    ExpectStance(33403, 2684);
    ExpectStance(33406, 2686);
    g_MyInfoState.m_cJob2 = 4;
    EXPECT_FALSE(Execute(Rows(33403))) << "another second job";
}

TEST_F(SkillJob3Last, TheJumpRuleAndTheActionsOfEachRow) {
    struct Case {
        int id, jump, action;
        bool done;
    } cases[] = {
        {33502, 1, 0, true},  {33501, 1, 0, false}, {33505, 1, 0, false}, {33502, 2, 0, false},
        {33501, 2, 0, false}, {33511, 2, 0, true},  {33511, 1, 0, true},  {33402, 1, 0, true},
        {33405, 0, 25, false}, {33410, 0, 26, false}, {33404, 0, 25, true}, {33405, 0, 24, true},
    };
    for (const auto& c : cases) {
        Ammunition(8880351);
        EXPECT_EQ(ExecuteIn(Rows(c.id), c.jump, c.action), c.done)
            << c.id << " jump " << c.jump << " action " << c.action;
    }
}

TEST_F(SkillJob3Last, TheCooldownAndTheJobTestsRefuse) {
    SkillDataRec rec = Rows(33502);
    skillrec::Load({rec});
    skill = _SKILL_INFO();
    skill.nSkillID = 33502, skill.cLevel = 1, skill.nCoolTime = 1;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(33502), 1, 0, 0));
    skill.nCoolTime = 0;
    EXPECT_TRUE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(33502), 1, 0, 0));
    rec.b1 = 2;  // another job's skill
    EXPECT_FALSE(Execute(rec));
    // The 334xx strikes test the second job instead.
    EXPECT_TRUE(Execute(Rows(33404)));
    g_MyInfoState.m_cJob2 = 3;
    EXPECT_FALSE(Execute(Rows(33404)));
}

TEST_F(SkillJob3Last, TheStanceBonusJoinsThePercentageOfThe334Strikes) {
    const SkillDataRec stance = LearnStance(20.0f);
    struct Case {
        int id;
        bool on;
        int damage;
    } cases[] = {{33404, true, 1700}, {33404, false, 1500}, {33408, true, 1700}, {33411, true, 1700},
                 {33502, true, 1500}};
    for (const auto& c : cases) {
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = static_cast<uint8_t>(c.on);
        ASSERT_TRUE(Execute(Rows(c.id), {stance})) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << (c.on ? " on" : " off");
    }
}

TEST_F(SkillJob3Last, AShotAddsItsProjectilesBonusAfterTheTruncatedPercentage) {
    // 1000 x 120 % = 1200, kind 1125 adds 10; a bullet kind adds nothing by kind.
    const SkillDataRec rec = Record(33501, {{5, 0.0f}, {5, 120.0f}, {5, 2.0f}});
    struct Case {
        int32_t ammo;
        int damage;
    } cases[] = {{8880351, 1210}, {8880051, 1200}, {8880551, 1260}};
    for (const auto& c : cases) {
        _ITEM_INFO& ammo = Ammunition(c.ammo);
        ASSERT_TRUE(Execute(rec)) << c.ammo;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.ammo;
        EXPECT_EQ(ammo.sCount, 4) << c.ammo << ": one spent";
    }
}

TEST_F(SkillJob3Last, AShotWithoutAProjectileIsRefusedAndNothingIsBooked) {
    // An item of no ammunition series: no projectile. 33504 is refused like the other shots.
    for (int id : {33501, 33504, 33507, 33511}) {
        Ammunition(8880012);
        me.m_nMotionState = 0;
        EXPECT_FALSE(Execute(Rows(id))) << id;
        EXPECT_EQ(me.m_nMotionState, 0) << id;
        EXPECT_EQ(me.m_sSkillEffectKind, -1) << id << ": nothing set up";
        EXPECT_EQ(me.m_asSkillTargetId[0], -1) << id;
    }
    // From its slot, the refused shot sends no use and starts no cooldown.
    skillrec::Load({Rows(33504)});
    _SKILL_INFO& learned = skilluse::LearnInFirstEntry(33504);
    Ammunition(8880012);
    g_FieldServer.m_Sent.clear();
    stage->UseSkill(1, 0, 0);
    EXPECT_TRUE(Sent(118).empty());
    EXPECT_EQ(learned.nCoolTime, 0);
    learned = _SKILL_INFO();
}

TEST_F(SkillJob3Last, TheDashPresetsItsReachAndTheNearestTargetLeavesTheDistanceBeyond120) {
    // Row 2 3.9: the search reaches 3 x 50 + 120 = 270 pixels ahead, entry 0 starts at 150.
    const SkillDataRec rec = Record(33402, {{5, 0.0f}, {5, 100.0f}, {5, 3.9f}, {5, 1.0f}, {5, 2.0f}});
    struct Case {
        double dx;
        int entry;
    } cases[] = {{200, 80}, {100, 0}, {280, 160}, {320, 150}};
    for (const auto& c : cases) {
        project->GetMonster(0)->Reset();
        Monster(0, 41, c.dx);
        ASSERT_TRUE(Execute(rec)) << c.dx;
        EXPECT_EQ(me.m_asSkillTargetId[0], c.entry) << c.dx;
        EXPECT_EQ(me.m_nMotionState, 3) << c.dx;
    }
    project->GetMonster(0)->Reset();
    ASSERT_TRUE(Execute(rec));
    EXPECT_EQ(me.m_asSkillTargetId[0], 150) << "nothing found: the full reach";

    // A row 2 far past the int range keeps the preset and the reach at their tops, not wrapped.
    for (const float huge : {-1e12f, 1e12f}) {
        project->GetMonster(0)->Reset();
        ASSERT_TRUE(Execute(Record(33402, {{5, 0.0f}, {5, 100.0f}, {5, huge}, {5, 1.0f}, {5, 2.0f}})));
        EXPECT_EQ(me.m_asSkillTargetId[0], huge > 0 ? 32767 : -32768) << huge;
    }
}

TEST_F(SkillJob3Last, TheRunningStrikeStoresItsReachInPixelsAndItsMoveSpeed) {
    const SkillDataRec rec = Record(33410, {{5, 0.0f}, {5, 100.0f}, {5, 2.5f}, {5, 6.5f}});
    me.m_fSpeed = 0.0f;
    ASSERT_TRUE(Execute(rec));
    EXPECT_EQ(me.m_byRangeStep, 125);
    EXPECT_EQ(me.m_fSpeed, 6.5f);
    EXPECT_EQ(me.m_nMotionState, 29);
}

TEST_F(SkillJob3Last, TheSearchesTakeTheirTargetsInReach) {
    // Row 2 2.7: the reach byte 2 (100 pixels), value row 2 x 50 = 135 pixels.
    struct Case {
        int id;
        std::vector<int> targets;  // the list's first entries, in order
    } cases[] = {
        {33407, {51, 52}},  // nearest first within 100
        {33408, {52}},      // the farthest within 100
        {33411, {53}},      // the farthest within 135
        {33504, {51}},      // the nearest within 135
        {33404, {}},        // no search
    };
    for (const auto& c : cases) {
        Ammunition(8880351);
        Monster(0, 52, 90);
        Monster(1, 51, 40);
        Monster(2, 53, 130);
        Monster(3, 54, 400);
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
        for (size_t i = 0; i < 6; ++i) {
            const int want = i < c.targets.size() ? c.targets[i] : -1;
            EXPECT_EQ(me.m_asSkillTargetId[i], want) << c.id << " entry " << i;
        }
    }
}

TEST_F(SkillJob3Last, OnlyTheListedIdsHaveACase) {
    for (int32_t id = 33402; id <= 33512; ++id) {
        const bool listed = id <= 33411 || (id >= 33501 && id != 33510);
        EXPECT_EQ(FindSkillCase(id) != nullptr, listed) << id;
    }
}

}  // namespace
