// Message 790 end to end: the loopback field server sends the header alone and the client leaves
// the game for the character select, unless a running timed quest keeps it in (with its box).
#include <gtest/gtest.h>

#include "StageMessageFixture.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/MapNumbers.h"
#include "ui/events/SharedHandlerOps.h"
#include "game/MyInfoState.h"
#include "ui/events/LeavingSequences.h"

namespace {

using namespace statefix;

class CharSelectReturnMessage : public StageMessageTest {
protected:
    CharSelectReturnMessage() : StageMessageTest({{1032016, "A timed quest runs."}}) {}
    // The other refusals of the leave kept out: no mini-game pair, no map (so no dungeon), no
    // guild war for a guild officer.
    void Reset() override {
        g_nTimedQuestActive = 0;
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = -1;
        g_nMemberGrade = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nTheme = g_nStage = 0;
        SwitchScene(kSceneStage, kPhaseRun);
    }
};

}  // namespace

TEST_F(CharSelectReturnMessage, TheMessageLeavesTheGameUnlessATimedQuestRuns) {
    struct Case {
        bool wrapped;
        int32_t timedQuest;
        int scene, phase;
    } const cases[] = {
        {false, 1, kSceneStage, kPhaseRun},
        {true, 1, kSceneStage, kPhaseRun},
        {false, 0, kSceneServerSelect, kPhaseChange},
        {true, 0, kSceneServerSelect, kPhaseChange},
    };
    for (const Case& c : cases) {
        Reset();
        fixture::ResetMessageBox();
        g_nTimedQuestActive = c.timedQuest;
        ASSERT_TRUE(Send(790, {}, c.wrapped));
        EXPECT_EQ(g_nScene.load(), c.scene) << c.timedQuest << c.wrapped;
        EXPECT_EQ(g_nScenePhase.load(), c.phase) << c.timedQuest << c.wrapped;
        EXPECT_EQ(fixture::MessageBoxShows(16020), c.timedQuest != 0) << c.timedQuest << c.wrapped;
    }
}
