// The update step's own countdowns: each counts in the step and does its end work once.
#include "StageFixture.h"
#include "stage/StageTextRecords.h"

using stagefix::StageTest;

namespace {

class StepTimers : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage->m_bLoaded = true;
        g_nTheme = 1, g_nStage = 1;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) stage->Update();
    }
};

// The raid messages set the blood room's countdown; the step lowers it to 40, not below.
TEST_F(StepTimers, TheBloodRoomCountdownStopsAtForty) {
    stage->m_nBloodRoomCountdown = 43;
    Steps(2);
    EXPECT_EQ(stage->m_nBloodRoomCountdown, 41);
    Steps(3);
    EXPECT_EQ(stage->m_nBloodRoomCountdown, 40);
    stage->m_nBloodRoomCountdown = 12;
    Steps(1);
    EXPECT_EQ(stage->m_nBloodRoomCountdown, 12);
}

// A first-visit guide's time runs out into the stage notice whose row is the guide's theme,
// once; afterwards the time rests at -1.
TEST_F(StepTimers, TheFirstVisitGuideShowsItsNoticeWhenItsTimeRunsOut) {
    InDunEntry row;
    row.nId = 42;
    row.nDuration = 3;
    stage->m_vecDungeonText.push_back(row);
    stage->m_StageGuides.push_back({42, 2, 5});
    stage->m_nGuideIndex = 0;
    stage->m_nGuideTime = 2;
    Steps(1);
    EXPECT_EQ(stage->m_nGuideTime, 1);
    EXPECT_NE(stage->m_nStageNoticeId, 42);
    Steps(1);
    EXPECT_EQ(stage->m_nGuideTime, 0);
    EXPECT_EQ(stage->m_nStageNoticeId, 42);
    EXPECT_EQ(stage->m_nStageNoticeKind, 1);
    EXPECT_EQ(stage->m_nStageNoticeTime, 3 * 40);
    stage->m_nStageNoticeId = -1;
    Steps(2);
    EXPECT_EQ(stage->m_nGuideTime, -1);
    EXPECT_EQ(stage->m_nStageNoticeId, -1);
}

// The cut-in's after-effect counts down only while the local player is active.
TEST_F(StepTimers, TheCutInsAfterEffectCountsDownWhileTheLocalPlayerIsActive) {
    jObject_MyPlayer me;
    stage->m_pMyPlayer = &me;
    me.m_nCutInAfterEffect = 5;
    me.m_bActive = true;
    Steps(3);
    EXPECT_EQ(me.m_nCutInAfterEffect, 2);
    me.m_bActive = false;
    Steps(3);
    EXPECT_EQ(me.m_nCutInAfterEffect, 2);
    me.m_bActive = true;
    Steps(4);
    EXPECT_EQ(me.m_nCutInAfterEffect, 0);
    stage->m_pMyPlayer = nullptr;
}

}  // namespace
