// The idle reset: a local player standing still in action 0 gets its pose value, or else its
// action phase, back to 0 after more than 40 such steps; any move starts the count again.
#include "StageFixture.h"
#include "objects/jObject_MyPlayer.h"

using stagefix::StageTest;

namespace {

class StageIdleReset : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage->m_pMyPlayer = &me;
        stage->m_wIdleSteps = 0;
    }
    void TearDown() override {
        stage->m_pMyPlayer = nullptr;
        me.m_nActionPhase = 0;
        stage->m_wIdleSteps = 0;
        StageTest::TearDown();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) stage->UpdateIdleReset();
    }
    jObject_MyPlayer me;
};

}  // namespace

TEST_F(StageIdleReset, TheAttackPhaseEndsOnTheFortyFirstStillStep) {
    me.m_nActionPhase = 1;
    Steps(40);
    EXPECT_EQ(me.m_nActionPhase, 1);
    Steps(1);
    EXPECT_EQ(me.m_nActionPhase, 0);
    EXPECT_EQ(stage->m_wIdleSteps, 0);
}

TEST_F(StageIdleReset, MovingOrAnotherActionStartsTheCountAgain) {
    me.m_nActionPhase = 2;
    Steps(30);
    me.m_fSpeed = 7.0f;
    Steps(1);
    EXPECT_EQ(stage->m_wIdleSteps, 0);
    me.m_fSpeed = 0.0f;
    Steps(40);
    EXPECT_EQ(me.m_nActionPhase, 2);
    me.m_nPoseState = 3;  // a pose value other than 0 keeps everything
    Steps(100);
    EXPECT_EQ(me.m_nActionPhase, 2);
    EXPECT_EQ(stage->m_wIdleSteps, 0);
    me.m_nPoseState = 0;
    Steps(41);
    EXPECT_EQ(me.m_nActionPhase, 0);
    // Without a player nothing counts.
    stage->m_pMyPlayer = nullptr;
    me.m_nActionPhase = 1;
    Steps(100);
    EXPECT_EQ(me.m_nActionPhase, 1);
}

TEST_F(StageIdleReset, AHeldPoseGoesFirstAndThePhaseAfterIt) {
    me.m_nActionPhase = 1;
    me.m_cPoseHold = 1;
    Steps(41);
    EXPECT_EQ(me.m_cPoseHold, 0);
    EXPECT_EQ(me.m_nActionPhase, 1);
    Steps(41);
    EXPECT_EQ(me.m_nActionPhase, 0);
}
