// The local player's attack values: the damage rolls with and without the attack mastery, the
// delay between normal attacks, the movement and jump strengths and the passive percent bonus.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/ScrambledFileWriter.h"

namespace {

// A skill whose rows have the given kinds, each with value v at every level.
SkillDataRec Skill(int32_t id, std::initializer_list<std::pair<uint16_t, float>> rows, int job = 0, int weapon = 0) {
    SkillDataRec r;
    r.id = id;
    r.name[0] = u'S';
    // The job and weapon conditions go into `v2` and `v3`. The mastery skill leaves both at 0,
    // while the passive skills set them to be matched against the player.
    r.v2 = job;
    r.v3 = weapon;
    for (const auto& [kind, v] : rows) {
        SkillEffect e;
        e.kind = kind;
        for (float& x : e.values) x = v;
        r.effects.push_back(e);
    }
    return r;
}

// Replaces the whole global table, so skills from an earlier call are gone. The records are turned
// into file bytes and read back by the real loader. A failed ASSERT leaves this helper but does
// not stop the calling test.
void LoadSkills(const std::vector<SkillDataRec>& records) {
    g_M000011Tbl = M000011Tbl();
    const auto bytes = fixture::SkillDataFile(records);
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
}

class AttackValues : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<MyInfoState>();
        s->m_bLoaded = true;
        s->m_cJob1 = 1;
        // No guild war: a fresh state starts in war state 2, which opens player combat.
        g_MyInfoState.m_nGuildWarState = 0;
        // A fixed seed makes the rolls, and so the measured spreads, the same on each run.
        plat::Srand(1);
        g_M000011Tbl = M000011Tbl();
    }
    void TearDown() override {
        g_M000011Tbl = M000011Tbl();
        g_MyStage.m_bDuelArena = 0;
        // One test points this global at a player on its own stack, so it must not stay set for
        // the next test.
        g_pMyPlayer = nullptr;
    }
    // Skill 5 learned at level 3 with both mastery rows at 150 percent.
    void LearnMastery() {
        // Mastery needs the skill rows, a learned level and player combat together, so this sets
        // all three. Tests then take one away to see the bonus vanish.
        LoadSkills({Skill(5, {{12, 150.0f}, {13, 150.0f}})});
        s->m_aSkillList[0].nSkillID = 5;
        s->m_aSkillList[0].cLevel = 3;
        g_MyStage.m_bDuelArena = 1;
    }
    // The smallest and largest of many rolls.
    template <typename Roll>
    std::pair<int, int> Spread(Roll roll) {
        // The start values lie far outside any roll used here, so the first roll replaces both.
        // With at most 16 possible results, 3000 rolls reach both ends in practice.
        int lo = 1 << 30, hi = -(1 << 30);
        for (int i = 0; i < 3000; ++i) {
            const int v = roll();
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return {lo, hi};
    }
    std::unique_ptr<MyInfoState> s;
};

TEST_F(AttackValues, ThePlainRollCoversMinToMaxWithTheBonuses) {
    s->m_lAttackMin = 10;
    s->m_lAttackMax = 20;
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(false); }), std::make_pair(10, 20));
    // Both timer values are added to each end: 10 + 3 + 4 = 17 and 20 + 3 + 4 = 27.
    s->m_wTimer507Value = 3;
    s->m_wTimer87Value = 4;
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(false); }), std::make_pair(17, 27));
    // The draw is the runtime generator's next number modulo the range.
    plat::Srand(99);
    // Reads the number the roll is going to draw, then seeds again so that the roll gets the same
    // one. The range is 20 - 10 + 1 = 11 and the two bonuses add 7.
    const int r = plat::Rand();
    plat::Srand(99);
    EXPECT_EQ(s->RollAttackDamage(false), 10 + 7 + r % 11);
}

TEST_F(AttackValues, MasteryScalesBothEndsInPlayerCombat) {
    LearnMastery();
    s->m_lAttackMin = 10;
    s->m_lAttackMax = 20;
    // 150 percent scales the ends before the draw: 10 becomes 15 and 20 becomes 30.
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(true); }), std::make_pair(15, 30));
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(false); }), std::make_pair(10, 20)) << "not asked";
    g_MyStage.m_bDuelArena = 0;
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(true); }), std::make_pair(10, 20)) << "no player combat";
    g_MyStage.m_bDuelArena = 1;
    s->m_aSkillList[0].cLevel = 41;  // no value past level 40
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(true); }), std::make_pair(10, 20));
}

TEST_F(AttackValues, EachRollTakesItsPairAndItsJobs) {
    LearnMastery();
    // Four maximum and minimum pairs, all 10 to 20, so the highest roll tells the mastery apart by
    // itself: 30 with it, 20 without.
    s->m_lAttackMax = 20, s->m_lAttackMin = 10;
    s->m_lField20 = 20, s->m_lField21 = 10;
    s->m_lField22 = 20, s->m_lField23 = 10;
    s->m_lField24 = 20, s->m_lField25 = 10;
    struct Case {
        int job;
        // Job 1 gets the mastery on the first two rolls, job 3 on the last two, and job 8 on the
        // skill roll and the job 3 attack roll.
        bool attack, skill, job3Skill, job3Attack;  // whether each roll gets the mastery
    } cases[] = {{1, true, true, false, false}, {3, false, false, true, true}, {8, false, true, false, true}};
    auto top = [&](auto roll) { return Spread(roll).second; };
    for (const Case& c : cases) {
        s->m_cJob1 = static_cast<int8_t>(c.job);
        EXPECT_EQ(top([&] { return s->RollAttackDamage(true); }), c.attack ? 30 : 20) << c.job;
        EXPECT_EQ(top([&] { return s->RollSkillDamage(true); }), c.skill ? 30 : 20) << c.job;
        EXPECT_EQ(top([&] { return s->RollJob3SkillDamage(true); }), c.job3Skill ? 30 : 20) << c.job;
        EXPECT_EQ(top([&] { return s->RollJob3AttackDamage(true); }), c.job3Attack ? 30 : 20) << c.job;
    }
}

TEST_F(AttackValues, AMaximumBelowItsMinimumRollsTheMinimum) {
    s->m_lAttackMin = 20;
    s->m_lAttackMax = 10;
    // The range would be 10 - 20 + 1 = -9, so the roll has to fall back to the minimum instead of
    // using it as a modulus.
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(false); }), std::make_pair(20, 20));
    // 19 - 20 + 1 = 0, and a modulo by zero is undefined in C++; the minimum must come back
    // without a draw on that range.
    s->m_lAttackMax = 19;  // a range of exactly zero
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(false); }), std::make_pair(20, 20));
    LearnMastery();
    EXPECT_EQ(Spread([&] { return s->RollAttackDamage(true); }), std::make_pair(30, 30));
}

TEST_F(AttackValues, NothingIsRolledBeforeTheStateIsLoaded) {
    // All inputs are given usable values first, so the zeros below can come from nothing but the
    // cleared loaded flag.
    s->m_lAttackMin = s->m_lField21 = s->m_lField23 = s->m_lField25 = 10;
    s->m_lAttackMax = s->m_lField20 = s->m_lField22 = s->m_lField24 = 20;
    s->m_sGauge = s->m_sGaugeMax = 5;
    s->m_nField28 = 9;
    s->m_bLoaded = false;
    EXPECT_EQ(s->RollAttackDamage(false), 0);
    EXPECT_EQ(s->RollSkillDamage(false), 0);
    EXPECT_EQ(s->RollJob3SkillDamage(false), 0);
    EXPECT_EQ(s->RollJob3AttackDamage(false), 0);
    EXPECT_FALSE(s->StartAttackDelay());
    EXPECT_FALSE(s->IsGaugeFull());
    EXPECT_EQ(s->GetField28(), 0);
    // The passive bonus does not fall to 0 when unloaded; it gives 0.5, the same as a loaded state
    // without passives.
    EXPECT_EQ(s->GetPassiveBonus25(false), 0.5f);
    s->m_bLoaded = true;
    EXPECT_TRUE(s->IsGaugeFull());
    EXPECT_EQ(s->GetField28(), 9);
}

TEST_F(AttackValues, TheAttackDelayFollowsTheSpeedGrade) {
    struct Case {
        int grade, timer, frames;
    } cases[] = {{2, 0, 20}, {3, 0, 28}, {4, 0, 36}, {5, 0, 44}, {6, 0, 80}, {7, 2, 44}, {1, 0, 80}};
    for (const Case& c : cases) {
        // A running countdown refuses a new start, as the last check in this loop shows, so it is
        // cleared for each case.
        s->m_nFrameCountdown2 = 0;
        s->m_cField26 = static_cast<int8_t>(c.grade);
        s->m_wTimer84Value = static_cast<uint16_t>(c.timer);
        EXPECT_TRUE(s->StartAttackDelay()) << c.grade;
        EXPECT_EQ(s->m_nFrameCountdown2, c.frames) << c.grade;
        EXPECT_FALSE(s->StartAttackDelay()) << "a second start in the same frame";
    }
    jObject_MyPlayer me;
    // Grade 6 gave 80 frames in the table above; with `m_bSoul` set the delay is 20 regardless.
    me.m_bSoul = true;
    g_pMyPlayer = &me;
    s->m_nFrameCountdown2 = 0;
    s->m_cField26 = 6;
    EXPECT_TRUE(s->StartAttackDelay());
    EXPECT_EQ(s->m_nFrameCountdown2, 20);
}

TEST_F(AttackValues, MoveSpeedAndJumpPowerFollowTheirGrades) {
    struct Case {
        int grade, timer;
        float speed, jump;
    } cases[] = {{1, 0, 4.2f, 24.0f}, {2, 0, 3.6f, 22.0f}, {3, 0, 3.0f, 20.0f},
                 {4, 0, 1.0f, 7.0f},  {5, 3, 3.6f, 22.0f}, {0, 0, 1.0f, 7.0f}};
    for (const Case& c : cases) {
        s->m_byField48 = s->m_byField49 = static_cast<uint8_t>(c.grade);
        s->m_byTimer85Value = s->m_byTimer86Value = static_cast<uint8_t>(c.timer);
        EXPECT_EQ(s->GetMoveSpeed(), c.speed) << c.grade;
        EXPECT_EQ(s->GetJumpPower(), c.jump) << c.grade;
    }
    s->m_byField48 = s->m_byField49 = 1;
    // Grade 1 would give 4.2 and 24, so the fallback values must come from the unloaded state.
    s->m_bLoaded = false;
    EXPECT_EQ(s->GetMoveSpeed(), 1.0f);
    EXPECT_EQ(s->GetJumpPower(), 7.0f);
}

TEST_F(AttackValues, ThePassiveBonusMultipliesMatchingPassives) {
    EXPECT_EQ(s->GetPassiveBonus25(false), 0.5f);
    EXPECT_EQ(s->GetPassiveBonus25(true), 1.0f);
    EXPECT_EQ(s->GetDamageTakenFactor(false), 0.5f);
    EXPECT_EQ(s->GetDamageTakenFactor(true), 1.0f);
    // Job 1, weapon kind 1: a weapon of 8010001-8019999.
    LoadSkills({Skill(13211, {{3, 7.0f}, {25, 120.0f}}, 1, 1), Skill(10110, {{25, 200.0f}}, 1, 0)});
    int cap = 0;
    // The returned pointer leads into the state's own list, so later edits through `list1` change
    // what the bonus methods see. Slots 2 and 5 are used to show that gaps between skills do not
    // matter.
    _SKILL_INFO* list1 = s->SkillList(1, &cap);
    list1[2] = {};
    list1[2].nSkillID = 13211, list1[2].cLevel = 4, list1[2].bValue3 = true;
    list1[5] = {};
    list1[5].nSkillID = 10110, list1[5].cLevel = 1, list1[5].bValue3 = true;
    s->m_aEquip[0].nItemID = 8010001;
    EXPECT_FLOAT_EQ(s->GetPassiveBonus25(true), 1.2f) << "10110 counts only when not full";
    // When not full, the base 0.5 and both skills multiply: 0.5 * 1.2 * 2.0 = 1.2.
    EXPECT_FLOAT_EQ(s->GetPassiveBonus25(false), 0.5f * 1.2f * 2.0f);
    // What a hit on the player takes of its damage is that same product.
    EXPECT_FLOAT_EQ(s->GetDamageTakenFactor(true), 1.2f);
    EXPECT_FLOAT_EQ(s->GetDamageTakenFactor(false), 0.5f * 1.2f * 2.0f);
    // 8020001 lies outside the range for weapon kind 1, so skill 13211 drops out and the full
    // bonus is back to 1.0.
    s->m_aEquip[0].nItemID = 8020001;  // a weapon of the other kind
    EXPECT_FLOAT_EQ(s->GetPassiveBonus25(true), 1.0f);
    s->m_aEquip[0].nItemID = 8010001;
    s->m_cJob1 = 2;  // not the skills' job
    EXPECT_FLOAT_EQ(s->GetPassiveBonus25(false), 0.5f);
    s->m_cJob1 = 1;
    // Job and weapon match again, so `bValue3` alone now switches skill 13211 off.
    list1[2].bValue3 = false;
    EXPECT_FLOAT_EQ(s->GetPassiveBonus25(true), 1.0f);
    // With 13211 still off, 10110 was the last skill that could count; its level 0 leaves the bare
    // base of 0.5.
    list1[5].cLevel = 0;  // no value at level 0
    EXPECT_FLOAT_EQ(s->GetPassiveBonus25(false), 0.5f);
}

}  // namespace
