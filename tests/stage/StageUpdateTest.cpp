// One update step: the first Init, nothing without a map, a pending leave freezing the world,
// the darkness index, the region banner, the cafe clock and the particle manager hand-over.
#include "StageFixture.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "objects/WorldObjects.h"

using stagefix::StageTest;

namespace {

// Sets a few stage fields and globals, runs one or more steps and reads the same fields back.
// Timers and a live effect serve as probes: if they changed, that part of the step ran. The last
// test calls UpdateObjects directly, so it sees the object loop without the rest of the step. The
// darkness sprite belongs to the fixture and the stage only points at it, so TearDown takes the
// pointer away before the base class cleans up.
class StageStep : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage->m_bLoaded = true;
        // The value is global. A test that wants the cafe clock to count sets it to 2 itself.
        g_byMyPcBangType = 0;
    }
    void TearDown() override {
        g_byMyPcBangType = 0;
        stage->m_pSprDarkness = nullptr;
        StageTest::TearDown();
    }
    // A live effect that the object loop ages by one frame each step.
    jObject_Effect* LiveEffect() {
        jObject_Effect* e = stage->SpawnEffect(art.sprite.get(), art.motion.get(), 2101, 0, 10.0, 10.0, 0, 1);
        // A known starting delay lets a test tell a step that aged the effect from one that left
        // it frozen.
        e->SetFrameDelay(100);
        return e;
    }
    jSprite darkness;
};

}  // namespace

TEST_F(StageStep, WithoutAMapOnlyTheFirstInitRuns) {
    stage->m_bLoaded = false;
    stage->m_bRegionBanner = 1;
    // The banner time is the probe: a step that got past the map check would have counted it down
    // to 4.
    stage->m_nRegionBannerTime = 5;
    project->m_pMap = nullptr;
    stage->Update();
    EXPECT_TRUE(stage->m_bLoaded);
    EXPECT_EQ(stage->m_nRegionBannerTime, 5);
    project->m_pMap = &map;
}

TEST_F(StageStep, APendingLeaveFreezesTheWorldAndTheTimers) {
    jObject_Effect* e = LiveEffect();
    const int delay = e->GetFrameDelay();
    stage->m_bRegionBanner = 1;
    stage->m_nRegionBannerTime = 5;
    g_byMyPcBangType = 2;
    stage->m_nLeaveKind = 1;
    stage->Update();
    EXPECT_EQ(e->GetFrameDelay(), delay);
    EXPECT_EQ(stage->m_nRegionBannerTime, 5);
    EXPECT_EQ(stage->m_nCafeClockSteps, 0);
    // Nothing but the leave is changed before the second step, so the leave alone was holding the
    // world. The banner now goes from 5 to 4 and the clock from 0 to 1.
    stage->m_nLeaveKind = 0;
    stage->Update();
    EXPECT_NE(e->GetFrameDelay(), delay);
    EXPECT_EQ(stage->m_nRegionBannerTime, 4);
    EXPECT_EQ(stage->m_nCafeClockSteps, 1);
}

TEST_F(StageStep, TheDarknessIndexFollowsTheTorchOnTheme9) {
    struct Case {
        bool sprite;
        int theme;
        uint16_t torch;
        int index;
    };
    // With a sprite on theme 9, torch 1 gives 2, torch 2 gives -1 and no torch gives 0. Another
    // theme gives 0 whatever the torch, and without a sprite the index is -1 even on theme 9.
    const Case cases[] = {
        {true, 9, 1, 2}, {true, 9, 2, -1}, {true, 9, 0, 0}, {true, 8, 1, 0}, {false, 9, 1, -1}, {false, 1, 0, -1},
    };
    EXPECT_EQ(stage->m_nDarknessIndex, -1) << "no darkness is drawn before the first step";
    for (const Case& c : cases) {
        stage->m_pSprDarkness = c.sprite ? &darkness : nullptr;
        g_nTheme = c.theme;
        g_MyInfoState.m_wTorchKind = c.torch;
        // No case expects 77, so a step that left the index untouched would fail in every row.
        stage->m_nDarknessIndex = 77;
        stage->Update();
        EXPECT_EQ(stage->m_nDarknessIndex, c.index) << c.sprite << " " << c.theme << " " << c.torch;
    }
}

TEST_F(StageStep, TheRegionBannerEndsAfterItsStepsAndTheCafeClockCountsMinutes) {
    stage->m_bRegionBanner = 1;
    stage->m_nRegionBannerId = 13;
    // The first step leaves one step to go and the banner stays. The second brings the time to 0,
    // which clears the flag and sets the id to -1.
    stage->m_nRegionBannerTime = 2;
    stage->Update();
    EXPECT_EQ(stage->m_bRegionBanner, 1);
    stage->Update();
    EXPECT_EQ(stage->m_bRegionBanner, 0);
    EXPECT_EQ(stage->m_nRegionBannerTime, 0);
    EXPECT_EQ(stage->m_nRegionBannerId, -1);

    g_byMyPcBangType = 2;
    // 2400 steps make a minute, so the next step reaches 146400, which is 61 minutes and shows as
    // 1 hour and 1 minute.
    stage->m_nCafeClockSteps = 2400 * 61 - 1;  // one step short of an hour and a minute
    stage->Update();
    EXPECT_EQ(stage->m_nCafeClockMinutes, 1);
    EXPECT_EQ(stage->m_nCafeClockHours, 1);
}

TEST_F(StageStep, TheThreadsParticleManagerIsSwappedInAtTheStartOfAStep) {
    // The test does not delete this object: after the step the stage holds it as its current
    // manager. The hand-over field is emptied by the same step, so the swap happens once.
    auto* fresh = new CParticleManager();
    stage->m_pNewParticleManager = fresh;
    stage->Update();
    EXPECT_EQ(stage->m_pParticleManager, fresh);
    EXPECT_EQ(stage->m_pNewParticleManager.load(), nullptr);
}

TEST_F(StageStep, TheObjectLoopStartsWithNothingUnderTheMouse) {
    // The starting values differ from the -1 and 0 expected below, so a field the loop forgot to
    // reset would show. The test spawns no object that could set them again.
    stage->m_nHoverPlayerId = stage->m_nHoverPlayerId2 = 12;
    stage->m_nHoverShopOwnerId = stage->m_nHoverNpcKind = stage->m_nHoverSeanceId = stage->m_nNearNpcKind = 34;
    stage->m_nVisiblePlayers = stage->m_nVisiblePetsA = stage->m_nVisiblePetsB = stage->m_nVisibleSeances = 5;
    stage->UpdateObjects();
    for (int id : {stage->m_nHoverPlayerId, stage->m_nHoverPlayerId2, stage->m_nHoverShopOwnerId,
                   stage->m_nHoverNpcKind, stage->m_nHoverSeanceId, stage->m_nNearNpcKind})
        EXPECT_EQ(id, -1);
    for (int n : {stage->m_nVisiblePlayers, stage->m_nVisiblePetsA, stage->m_nVisiblePetsB, stage->m_nVisibleSeances})
        EXPECT_EQ(n, 0);
}
