// The walking keys: both directions or none stop the player, the facing follows the key (swapped
// in forms 4 and 12), and the walk speed follows map, mount, walking skill, decoration, form and
// slow flags.
#include <gtest/gtest.h>

#include "features/FeaturesPending.h"
#include "support/LearnedSkills.h"
#include "support/StageActionFixture.h"

namespace {

using namespace stageaction;

class StageMoveWalk : public StageActionTest {
protected:
    StageMoveWalk() : StageActionTest({}) {}
    // The walking skill (1 on foot, 101 mounted) at a level, switched on or off.
    void LearnWalk(int id, int level, bool on) {
        fixture::SetLearnedSkills({{id, level}});
        int cap = 0;
        g_MyInfoState.SkillList(1, &cap)[0].bValue3 = on;
    }
    // A decoration on page 4, which adds 0.5 to walking on foot.
    void WearDecoration() { g_MyInfoState.m_aInven[3][0].nItemID = 8950101; }
    float Walk() {
        Hold({kRight});
        stage->ProcessJumpAndWalkKeys(&me);
        return me.m_fSpeed;
    }
};

TEST_F(StageMoveWalk, BothDirectionsOrNoneStopThePlayer) {
    me.m_fSpeed = 8.0f;
    Hold({kLeft, kRight});
    EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    me.m_fSpeed = 8.0f;
    Hold({});
    EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    // Releasing one of the two walks the other way.
    LearnWalk(1, 1, true);
    me.SetDirection(1);
    Hold({kLeft});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_EQ(me.GetDirection(), -1);
    EXPECT_FLOAT_EQ(me.m_fSpeed, 7.0f);
}

TEST_F(StageMoveWalk, FormsFourAndTwelveSwapTheFacing) {
    LearnWalk(1, 1, true);
    struct Case {
        int form, key;
        int8_t facing;
    } cases[] = {{0, kLeft, -1}, {0, kRight, 1}, {4, kLeft, 1}, {4, kRight, -1}, {12, kLeft, 1}, {12, kRight, -1}};
    for (const Case& c : cases) {
        stage->m_KeyGame.byForm = static_cast<uint8_t>(c.form);
        Hold({c.key});
        stage->ProcessJumpAndWalkKeys(&me);
        EXPECT_EQ(me.GetDirection(), c.facing) << c.form << " " << c.key;
    }
}

TEST_F(StageMoveWalk, TheSpeedFollowsTheMapTheMountAndTheWalkingSkill) {
    struct Case {
        const char* name;
        int theme, stage;
        bool cashShop, runMode, mounted, decoration;
        int skill, level;
        bool on;
        uint8_t slowForm, slowFlag;
        float speed;
    } cases[] = {
        // Theme 0: 9 in run mode, else the base speed (1.0 with the state's levels equal).
        {"theme 0 run", 0, 1, false, true, false, false, 1, 5, true, 0, 0, 9.0f},
        {"theme 0 base", 0, 1, false, false, false, false, 1, 5, true, 0, 0, 1.0f},
        {"cash shop", 2, 1, true, false, false, false, 1, 5, true, 0, 0, 7.0f},
        {"battle on foot", 103, 12, false, false, false, false, 1, 5, true, 0, 0, 9.5f},
        {"battle mounted", 103, 12, false, false, true, false, 101, 5, true, 0, 0, 11.0f},
        {"battle slow", 103, 12, false, false, false, false, 1, 5, true, 8, 0, 4.5f},
        {"battle slow mounted", 103, 12, false, false, true, false, 101, 5, true, 28, 0, 5.5f},
        {"skill 1 level 1", 2, 1, false, false, false, false, 1, 1, true, 0, 0, 7.0f},
        {"skill 1 level 5", 2, 1, false, false, false, false, 1, 5, true, 0, 0, 9.0f},
        {"skill 1 with a decoration", 2, 1, false, false, false, true, 1, 5, true, 0, 0, 9.5f},
        {"skill 1 switched off", 2, 1, false, false, false, false, 1, 5, false, 0, 0, 1.0f},
        {"mounted level 3", 2, 1, false, false, true, false, 101, 3, true, 0, 0, 10.0f},
        {"mounted, no decoration bonus", 2, 1, false, false, true, true, 101, 3, true, 0, 0, 10.0f},
        {"slow form with the skill", 2, 1, false, false, false, false, 1, 5, true, 12, 0, 4.5f},
        {"slow form with the skill and a slow flag", 2, 1, false, false, false, false, 1, 5, true, 12, 1, 2.25f},
        {"slow form without the skill", 2, 1, false, false, false, false, 1, 5, false, 8, 0, 0.5f},
        {"slow form and flag without the skill", 2, 1, false, false, false, false, 1, 5, false, 8, 1, 0.25f},
        {"slow form mounted", 2, 1, false, false, true, false, 101, 3, true, 28, 0, 5.0f},
        {"slow flag alone", 2, 1, false, false, false, false, 1, 5, true, 0, 1, 1.0f},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        stage->m_bCashShopOpen = c.cashShop;
        stage->m_bRunMode = c.runMode;
        stage->m_KeyPlayer.bMounted = c.mounted;
        stage->m_KeyPlayer.bySlowForm = c.slowForm;
        stage->m_KeyPlayer.abSlow[1] = c.slowFlag;
        LearnWalk(c.skill, c.level, c.on);
        g_MyInfoState.m_aInven[3][0].nItemID = 0;
        if (c.decoration) WearDecoration();
        me.m_fSpeed = 0.0f;
        EXPECT_FLOAT_EQ(Walk(), c.speed) << c.name;
    }
}

TEST_F(StageMoveWalk, AMountedPlayerWithoutTheWalkingSkillKeepsItsSpeed) {
    stage->m_KeyPlayer.bMounted = 1;
    fixture::SetLearnedSkills({{2, 1}});
    me.m_fSpeed = 6.5f;
    EXPECT_FLOAT_EQ(Walk(), 6.5f);
    // The report value takes the skill rules' result.
    EXPECT_FLOAT_EQ(stage->m_fReportValue, 6.5f);
    LearnWalk(101, 2, true);
    EXPECT_FLOAT_EQ(Walk(), 9.5f);
    EXPECT_FLOAT_EQ(stage->m_fReportValue, 9.5f);
}

TEST_F(StageMoveWalk, NoWalkWhileBusyGuardingOrInTheBlockingActions) {
    LearnWalk(1, 1, true);
    me.m_fSpeed = 0.0f;
    me.m_nBusyValue = 1;
    EXPECT_EQ(Walk(), 0.0f);
    me.m_nBusyValue = 0;
    stage->m_KeyPlayer.nDefence = 1;
    EXPECT_EQ(Walk(), 0.0f);
    stage->m_KeyPlayer.nDefence = 0;
    stage->m_nMyActionPhase = 1;
    EXPECT_EQ(Walk(), 0.0f);
    stage->m_nMyActionPhase = 0;
    me.m_nSkillID = 115;
    EXPECT_EQ(Walk(), 0.0f);
    me.m_nSkillID = 0;
    EXPECT_FLOAT_EQ(Walk(), 7.0f);
}

TEST_F(StageMoveWalk, TheTimedSceneAndTheWeddingArrowEndTheHandler) {
    LearnWalk(1, 1, true);
    stage->m_nTimedSceneCount = 3;
    stage->m_byTimedSceneKind = 1;
    Hold({kRight});
    EXPECT_TRUE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    stage->m_nTimedSceneCount = 0;
    stage->m_bWeddingWindowShown = 1;
    stage->m_KeyPlayer.nWedding = 2;
    // Only a fresh arrow press ends it; holding walks on.
    Press({kRight});
    EXPECT_TRUE(stage->ProcessJumpAndWalkKeys(&me));
    Hold({kRight});
    EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_FLOAT_EQ(me.m_fSpeed, 7.0f);
}

}  // namespace
