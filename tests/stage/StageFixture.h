#pragma once
// A stage of the test's own over a current project with a map, and the scene globals it
// changes put back afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/QuitFlag.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "objects/jObject_MyPlayer.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace stagefix {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        stage = std::make_unique<MyStage>();
        ResetGlobals();
        g_nScene = 5;
        g_nScenePhase = 3;
        g_nScreenAlpha = 255;
    }
    void TearDown() override {
        stage.reset();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        ResetGlobals();
    }
    // The scene globals a stage changes, as a test starts and leaves them.
    static void ResetGlobals() {
        g_nTheme = g_nStage = 0;
        g_nScene = 0;
        g_nScenePhase = 0;
        g_nScreenAlpha = 0;
        g_byLoadingState = 0;
        g_szPendingNotice[0] = 0;
        g_nNextTheme = g_nNextStage = -1;
        g_nNextX = g_nNextY = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nMyPlayerIndex = -1;
        g_bGameExit = false;
        g_MyInfoState.m_byCharState = 0;
        g_MyInfoState.m_wTorchKind = 0;
        g_MyInfoState.m_bShowEffectsOverride = 0;
        g_MyInfoState.m_byPickLock = g_MyInfoState.m_bPickingOff = 0;
        g_MyInfoState.m_nRaidState = 0;
        g_MyInfoState.m_bTalkBlock = false;
        g_MyInfoState.m_bEntryGuardA = g_MyInfoState.m_bEntryGuardB = false;
        // A stage change with no field server shows the connection error box; the next test
        // starts without it.
        g_MessageBoxDialog.SetVisible(false);
        g_MessageBoxDialog.m_bFocus = false;
        g_nMessageBoxKind = -1;
    }
    // The project's record of the map entered and the one before it.
    void Entered(int theme, int stage_, int oldTheme, int oldStage) {
        project->m_nTheme = theme, project->m_nStage = stage_;
        project->m_nPrevTheme = oldTheme, project->m_nPrevStage = oldStage;
        g_nTheme = theme, g_nStage = stage_;
    }

    jMap map;
    std::unique_ptr<jProject> project;
    std::unique_ptr<MyStage> stage;
    fixture::EffectArt art = fixture::UniformEffectArt({3}, 1);
};

}  // namespace stagefix
