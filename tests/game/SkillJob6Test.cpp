// Job line 6 through the execution: what each strike of place 3 hands the player's action, the
// fourth job code (63103: the second), the actions of 63103, 62303's cast step, 63403's bonus
// and search, the stances of place 1 and the places without a case.
#include <gtest/gtest.h>

#include "SkillStrikeFixture.h"

namespace {

using skillstrike::Rows;


// These tests switch the two stance auras by hand. They are cleared in TearDown as well, because a
// failed ASSERT skips the resets in the test body.
class SkillJob6 : public skillstrike::SkillStrikeTest {
protected:
    void TearDown() override {
        me.m_Server.abAura[0] = me.m_Server.abAura[1] = 0;
        SkillStrikeTest::TearDown();
    }
};

// The strikes of block 3 use the magic roll, 2000 x 150 % = 3000, and the others the physical one,
// 1500. In block 6 the reach byte comes from row 3 (3.5 gives 3) and the value from row 2 (2.7),
// while 61103 hands on row 4.
TEST_F(SkillJob6, EachStrikeHandsItsValuesToTheAction) {
    // Physical 1000, magic 2000, row 1 150 %; row 2 2.7, row 3 3.5, row 4 4.2.
    const Handed cases[] = {
        {61103, 1500, 2, 2672, 1888, 2, 4.2f},  {61203, 1500, 2, 1891, 0, 2, 3.5f},
        {61303, 3000, 2, 1892, 0, 2, 3.5f},     {61403, 1500, 2, 1895, 0, 12, 3.5f},
        {61503, 1500, 2, 1896, 0, 12, 3.5f},    {61603, 1500, 3, 1897, 0, 3, 2.7f},
        {62103, 1500, 2, 2673, 1898, 12, 3.5f}, {62203, 1500, 2, 1907, 0, 2, 3.5f},
        {62303, 3000, 2, 1908, 0, kCast, 3.5f}, {62403, 1500, 2, 1909, 0, 12, 3.5f},
        {62503, 1500, 2, 1910, 0, 12, 3.5f},    {62603, 1500, 3, 2674, 1911, 3, 2.7f},
        {63103, 1500, 2, 1939, 0, 2, 3.5f},     {63203, 1500, 2, 1912, 0, 1, 3.5f},
        {63303, 3000, 2, 1913, 0, 1, 3.5f},     {63403, 1500, 2, 2690, 0, 2, 3.5f},
        {63503, 1500, 2, 1914, 0, 12, 3.5f},
    };
    for (const Handed& c : cases) {
        ExpectHanded(c, Rows(c.id));
    }
}

// Wrong values in codes that must be ignored are tried too: 61203 passes with a changed m_cJob1 or
// m_cJob2, and 63103 with a changed m_cField05.
TEST_F(SkillJob6, TheStrikesTestTheFourthJobCodeAnd63103TheSecond) {
    struct Case {
        int id;
        int8_t* field;
        int8_t value;
        bool done;
    } cases[] = {
        {61203, &g_MyInfoState.m_cField05, 2, false}, {61203, &g_MyInfoState.m_cJob1, 2, true},
        {61203, &g_MyInfoState.m_cJob2, 2, true},     {63103, &g_MyInfoState.m_cJob2, 2, false},
        {63103, &g_MyInfoState.m_cField05, 2, true},  {63403, &g_MyInfoState.m_cField05, 2, false},
    };
    for (const auto& c : cases) {
        const int8_t kept = *c.field;
        *c.field = c.value;
        EXPECT_EQ(Execute(Rows(c.id)), c.done) << c.id;
        *c.field = kept;
    }
    // A fourth job code of -1 in the record's byte matches a player's -1.
    g_MyInfoState.m_cField05 = -1;
    SkillDataRec rec = Rows(62203);
    // The byte has to be compared as a signed value. 0xFF read as int8_t is -1 and matches, while
    // 255 would not equal the player's -1 and the strike would be refused.
    rec.b11 = 0xFF;
    EXPECT_TRUE(Execute(rec));
}

// Jump 1 is accepted and 2 refused, as 61103 shows. 63203 in action 25 and 62603 in action 26 set
// the limit to the refusal of 63103.
TEST_F(SkillJob6, TheStrikesAreLenientAndOnly63103RefusesIn25And26) {
    struct Case {
        int id, jump, action;
        bool done;
    } cases[] = {{61103, 1, 0, true}, {61103, 2, 0, false}, {63103, 0, 25, false}, {63103, 0, 26, false},
                 {63203, 0, 25, true}, {62603, 0, 26, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExecuteIn(Rows(c.id), c.jump, c.action), c.done)
            << c.id << " jump " << c.jump << " action " << c.action;
    }
}

// The stance adds its 20 to the 150 % of row 1, so 63403 deals 1000 x 170 % = 1700, while 63303
// keeps 2000 x 150 % = 3000. Monster 61 is nearer and sits in the first slot, so finding 62 rules
// out a nearest or slot order search. The second strike must also leave no trace of target 62.
TEST_F(SkillJob6, Only63403AddsTheStanceBonusAndSearches) {
    const SkillDataRec stance = LearnStance(20.0f);
    if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = 1;
    Monster(0, 61, 90);
    Monster(1, 62, 120);
    ASSERT_TRUE(Execute(Rows(63403), {stance}));
    EXPECT_EQ(me.GetAttackDamage(), 1700);
    EXPECT_EQ(me.m_asSkillTargetId[0], 62) << "the farthest within row 2 x 50 = 135 pixels";
    ASSERT_TRUE(Execute(Rows(63303), {stance}));
    EXPECT_EQ(me.GetAttackDamage(), 3000);
    EXPECT_EQ(me.m_asSkillTargetId[0], -1) << "no search";
}

TEST_F(SkillJob6, ThePlace1StancesCastAndRefuseWhileStanceAIsOn) {
    for (int id : {61101, 62601, 63501}) ExpectStance(id, 2671);
    me.m_Server.abAura[1] = 1;
    EXPECT_TRUE(Execute(Rows(61301))) << "stance B does not matter";
    me.m_Server.abAura[1] = 0;
    me.m_Server.abAura[0] = 1;
    EXPECT_FALSE(Execute(Rows(61301)));
    me.m_Server.abAura[0] = 0;
    g_MyInfoState.m_cField05 = 4;
    EXPECT_FALSE(Execute(Rows(63401))) << "another fourth job code";
}

// The 63 group ends at block 5: 63503 has a case, 63601 and 63603 have none, although 61603 and
// 62601 do.
TEST_F(SkillJob6, OnlyPlaces1And3HaveACase) {
    for (int32_t id : {61101, 61103, 61603, 62601, 63101, 63503}) EXPECT_NE(FindSkillCase(id), nullptr) << id;
    for (int32_t id : {61102, 61104, 61105, 63504, 63505, 63603, 63601, 61703, 64103, 61100, 60103})
        EXPECT_EQ(FindSkillCase(id), nullptr) << id;
}

}  // namespace
