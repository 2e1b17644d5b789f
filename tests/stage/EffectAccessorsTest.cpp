// The local player's accessors that the effect code leans on: the status it takes from a hit
// (kept under condition 12) and its bounded skill target list.
#include <gtest/gtest.h>

#include "objects/jObject_MyPlayer.h"

TEST(EffectAccessors, StatusUnderCondition12TakesOnly12) {
    jObject_MyPlayer me;
    me.m_nPendingCondition = 3;
    me.m_chCondition = 12;
    me.SetPendingCondition(5);
    EXPECT_EQ(me.m_nPendingCondition, 3);
    me.SetPendingCondition(12);
    EXPECT_EQ(me.m_nPendingCondition, 12);
    me.m_chCondition = 11;
    me.SetPendingCondition(5);
    EXPECT_EQ(me.m_nPendingCondition, 5);
}

TEST(EffectAccessors, SkillTargetListIsBounded) {
    jObject_MyPlayer me;
    me.m_asSkillTargetId[5] = 42;
    me.m_asSkillTargetId[0] = 9;
    EXPECT_EQ(me.GetSkillTargetId(5), 42);
    EXPECT_EQ(me.GetSkillTargetId(0), 9);
    EXPECT_EQ(me.GetSkillTargetId(6), -1);
    EXPECT_EQ(me.GetSkillTargetId(-1), -1);
}
