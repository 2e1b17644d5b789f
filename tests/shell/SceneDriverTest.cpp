/*
 * Steers the scene driver by writing g_nScene and g_nScenePhase, then checks which scene
 * operations run, how the loading fade moves and which phase comes next. The tests call
 * ChangeScene, RunScenePhase or RequestStageReturn directly, except the last two, which go in
 * through the window procedure and the frame pass. The fixture puts one recording scene into slots
 * 0 to 5, so m_scene logs the calls whichever of them is current. Cases in a loop share these
 * globals, so each sets what it depends on before the call.
 */
#include "game/MyInfoState.h"
#include "support/MyInfoStateReset.h"
#include "scenes/Scenes.h"
#include "support/EtbWriter.h"
#include "support/ScopedCwd.h"
#include "shell/ShellFixture.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

namespace {

using SceneDriverTest = ShellTest;
using Ops = std::vector<std::string>;

TEST_F(SceneDriverTest, EachPhaseCallsItsOneSceneOperation) {
    struct Case {
        int phase;
        Ops ops;
    };
    // Phases 3 to 7 map to one call each; 0, 1, 2 and the values beyond 7 must leave the scene
    // alone.
    const Case cases[] = {{0, {}},           {1, {}},          {2, {}},        {3, {"FadeIn"}}, {4, {"Update"}},
                          {5, {"Return"}},   {6, {"FadeOut"}}, {7, {"Quit"}},  {8, {}},         {42, {}}};
    for (const Case& c : cases) {
        m_scene.Clear();
        g_nScene = 4;  // the loading scene: no fades of its own
        g_nScenePhase = c.phase;
        RunScenePhase();
        EXPECT_EQ(m_scene.Ops(), c.ops) << c.phase;
    }
}

TEST_F(SceneDriverTest, NullSceneAndOutOfRangeIndexAreSkipped) {
    g_apScene[6] = nullptr;
    g_nScene = 6;
    // The range covers phase 0, where ChangeScene acts, and phases 3 to 7, where RunScenePhase
    // would call the scene, so both functions meet the null slot.
    for (int phase = 0; phase <= 8; ++phase) {
        g_nScenePhase = phase;
        ChangeScene();
        RunScenePhase();
    }
    g_nScene = 9;
    g_nScenePhase = 4;
    RunScenePhase();
    EXPECT_TRUE(m_scene.calls.empty());
}

TEST_F(SceneDriverTest, ChangeSceneStartsTheNamedSceneOnlyInPhaseZero) {
    struct Case {
        int scene;
        int phaseAfter;
    };
    // 0 intro enters, 1 login and 2 server list wait, 3 stays silent, 5 the stage waits.
    const Case cases[] = {{0, 3}, {1, 1}, {2, 1}, {3, 0}, {5, 1}, {6, 0}};
    // Entering scene 1 or 2 reads the channel sheet of the table folder (here the working one).
    fixture::ScopedCwd cwd("vdsheet");
    fixture::EtbWriter sheet(fixture::EtbLetterColumns(10, 0));
    sheet.AddNamedRow({{u"A", int32_t{7}}, {u"I", int32_t{3}}});
    sheet.AddNamedRow({{u"A", int32_t{8}}});
    cwd.Dir().Write("ChannelExp.etb", sheet.Plain());
    // This table is global and SetUp does not clear it, so rows left from before would spoil the
    // count below.
    g_MyCharSelect.ClearChannelExp();
    fixture::ResetMyInfoState();
    for (const Case& c : cases) {
        g_nScene = c.scene;
        g_nScenePhase = 0;
        ChangeScene();
        EXPECT_EQ(g_nScenePhase.load(), c.phaseAfter) << c.scene;
        g_nScenePhase = 4;
        ChangeScene();  // any other phase: nothing
        EXPECT_EQ(g_nScenePhase.load(), 4);
    }
    // Entering the stage prepared the local player's state for a new game.
    EXPECT_TRUE(g_MyInfoState.m_bLoaded);
    EXPECT_EQ(g_MyInfoState.m_nGuildWarState, 0);
    // Scenes 1 and 2 are both entered in the loop, so a size of 2 also shows that the second read
    // does not append the rows again. It is an ASSERT because the next lines index them.
    ASSERT_EQ(g_MyCharSelect.m_ChannelExp.size(), 2u);
    EXPECT_EQ(g_MyCharSelect.m_ChannelExp[0].wValue, 7);
    EXPECT_EQ(g_MyCharSelect.m_ChannelExp[0].abValues[7], 3);
    EXPECT_EQ(g_MyCharSelect.m_ChannelExp[1].wValue, 8);
    g_MyCharSelect.ClearChannelExp();
}

TEST_F(SceneDriverTest, LoadingFadeRisesWhileWaitingAndFallsWhileRunning) {
    struct Case {
        int scene, phase, fadeBefore, fadeAfter, tickAdded;
    };
    // The fade moves by 20 a call, capped at 254 when rising (250 gives 254) and at 0 when falling
    // (15 gives 0). A fade of 0 stays 0: the tick still counts in phase 1 but not in phases 4 and
    // 6. In phases 3 and 6 scene 5 fades while scene 3 is left alone, and a full 255 does not fall
    // in phase 3.
    const Case cases[] = {
        {3, 0, 1, 21, 1},    {5, 2, 250, 254, 1}, {3, 1, 0, 0, 1},     {4, 1, 1, 1, 0},   // rises
        {5, 3, 30, 10, 1},   {5, 3, 10, 0, 1},    {5, 3, 255, 255, 1}, {3, 3, 30, 30, 0}, // entering
        {3, 4, 30, 10, 1},   {5, 4, 15, 0, 1},    {5, 4, 0, 0, 0},     {2, 4, 30, 30, 0}, // running
        {5, 6, 100, 120, 1}, {5, 6, 0, 0, 0},     {5, 6, 254, 254, 1}, {3, 6, 100, 100, 0},
    };
    for (const Case& c : cases) {
        g_nScene = c.scene;
        g_nScenePhase = c.phase;
        g_nLoadFade = c.fadeBefore;
        g_nLoadFadeTick = 0;
        RunScenePhase();
        EXPECT_EQ(g_nLoadFade, c.fadeAfter) << c.scene << "/" << c.phase << "/" << c.fadeBefore;
        EXPECT_EQ(g_nLoadFadeTick, c.tickAdded) << c.scene << "/" << c.phase << "/" << c.fadeBefore;
    }
}

TEST_F(SceneDriverTest, AutomaticReloginHoldsTheServerListAndSendsTheSelectionOnce) {
    g_nScene = 2;
    g_nScenePhase = 4;
    g_bAutoRelogin = true;
    g_nReloginStep = 1;
    // Step 1 only holds the scene back; the selection goes out once the step is 2.
    RunScenePhase();
    EXPECT_FALSE(g_bReloginServerSent.load());
    g_nReloginStep = 2;
    RunScenePhase();
    EXPECT_TRUE(g_bReloginServerSent.load());
    RunScenePhase();
    EXPECT_TRUE(m_scene.calls.empty());  // no Update of the server list meanwhile
    g_bAutoRelogin = false;
    // With the relogin flag down the same phase reaches the scene again, so the log holds this one
    // Update.
    RunScenePhase();
    EXPECT_EQ(m_scene.Ops(), Ops{"Update"});
}

TEST_F(SceneDriverTest, StageReturnTargetsTheTownAndLeavesThroughTheFadeOut) {
    g_MyInfoState.m_nSavedLong = 77;
    g_MyInfoState.m_nSavedShort = 5;
    g_nScene = 3;
    g_nScenePhase = 4;
    RequestStageReturn();
    EXPECT_EQ(g_nNextTheme, 1);
    EXPECT_EQ(g_nNextStage, 90);
    EXPECT_EQ(g_nNextX, 200);
    EXPECT_EQ(g_nNextY, 644);
    EXPECT_EQ(g_MyInfoState.m_nCurrentLong, 77);
    EXPECT_EQ(g_MyInfoState.m_nCurrentShort, 5);
    // The request moves the index from 3 to 5 along with the phase, so the FadeOut of phase 6 is
    // called on scene 5.
    EXPECT_EQ(g_nScene.load(), 5);
    EXPECT_EQ(g_nScenePhase.load(), 6);
}

// The input gate: mouse and keyboard reach the scene only while it runs or the message box is up.
TEST_F(SceneDriverTest, InputReachesTheSceneOnlyInTheRunningPhase) {
    g_nScene = 2;
    for (int phase = 0; phase <= 7; ++phase) {
        for (bool box : {false, true}) {
            m_scene.Clear();
            g_nScenePhase = phase;
            g_MessageBoxDialog.SetVisible(box);
            MainWndProc(m_wnd, plat::WM_LBUTTONDOWN, 0, plat::win::MakeLParam(5, 6));
            MainWndProc(m_wnd, plat::WM_KEYDOWN, 'A', 0x001E0001);
            // Either condition is enough: phase 4 passes both messages without the box, and a
            // visible box passes them in the other phases too.
            bool gated = phase == 4 || box;
            EXPECT_EQ(m_scene.Ops(), gated ? Ops({"OnLButtonDown", "OnKeyDown"}) : Ops{}) << phase << box;
        }
    }
}

TEST_F(SceneDriverTest, FramePassesDriveTheIntroFromStartToRunning) {
    // Slot 0 only borrows this local object, which is gone before TearDown empties the slot. The
    // override moves the phase on itself, since the recorder's FadeIn alone would leave it at 3.
    struct Intro : fixture::RecordingScene {
        void FadeIn() override {
            RecordingScene::FadeIn();
            g_nScenePhase = 4;
        }
    } intro;
    g_apScene[0] = &intro;
    g_nScene = 0;
    g_nScenePhase = 0;
    Pass(0);
    Pass(25);  // ChangeScene: intro enters (phase 3), then its FadeIn sets phase 4
    // The phase is 4 by now, so this pass adds the Update.
    Pass(25);
    EXPECT_EQ(intro.Ops(), (Ops{"FadeIn", "Update"}));
    EXPECT_EQ(g_nScenePhase.load(), 4);
}

}  // namespace
