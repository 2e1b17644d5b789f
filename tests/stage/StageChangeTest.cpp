// A map change without the servers' side: the repeat guard, the darkness and the fishing-place
// sound of the first steps, the environment record, the theme-0 path with its own player record,
// the failure boxes and what follows their answer, the timed-quest panel and the minimap layout.
#include "StageChangeFixture.h"

#include "features/CQuestRuntimePanel.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Audio.h"
#include "support/SoundFixtures.h"
#include "support/SpriteWriter.h"
#include "world/jProjectEnv.h"

using changefix::StageChange;

namespace {

// The darkness test asks only whether a picture was loaded, so a single 2 x 2 frame is enough and
// its pixel values do not matter.
std::vector<uint8_t> OneFrameSprite() {
    fixture::FrameRecord frame;
    frame.hasImage = true;
    frame.image = fixture::Image16(1, 2, 2, {1, 2, 3, 4});
    return fixture::WriteSprite("mask", "", {frame});
}

}  // namespace

TEST_F(StageChange, ARepeatWhileAChangeRunsDoesNothing) {
    // The file exists before the first call, so the flag is the one thing that can stop that call.
    // Theme 1 is used because a project with nothing loaded already reads theme 0.
    WriteMap(1, 1);
    stage->m_bChangingStage = 1;
    stage->ChangeStage(1, 1, 300, 400);
    EXPECT_EQ(project->m_nTheme, 0);  // nothing loaded
    EXPECT_EQ(g_PrevChangeTheme, -1);
    EXPECT_FALSE(fixture::MessageBoxShown());
    stage->m_bChangingStage = 0;
    stage->ChangeStage(1, 1, 300, 400);
    EXPECT_EQ(project->m_nTheme, 1);
    EXPECT_EQ(project->m_nStage, 1);
    EXPECT_EQ(g_PrevChangeTheme, 1);
    EXPECT_EQ(g_PrevChangeStage, 1);
    // The warp waits for the field server's entry message: the flag stays set.
    EXPECT_EQ(stage->m_bChangingStage, 1);
}

TEST_F(StageChange, DarknessFollowsTheLightValueOnTheme9Only) {
    m_cwd.Dir().Write("mask.spr", OneFrameSprite());
    struct Case {
        int theme;
        uint16_t light;
        int index;
        bool picture;
    } cases[] = {{9, 2, 2, true}, {9, 1, 1, true}, {9, 0, 0, true}, {1, 2, -1, false}, {3, 1, -1, false}};
    for (const Case& c : cases) {
        // The reset leaves this flag set, which is checked below, so it is cleared for the check
        // to mean something in each case. The alpha starts at 0 for the same reason.
        stage->m_bChangingStage = 0;
        stage->m_fDarknessAlpha = 0.0f;
        g_MyInfoState.m_wTorchKind = c.light;
        ASSERT_TRUE(stage->ResetForStageChange(c.theme, 1)) << c.theme;
        // On theme 9 the index equals the light value 0, 1 or 2; elsewhere it is -1 whatever the
        // light. The cases off theme 9 come last, so they also prove that the picture of an
        // earlier theme 9 case is dropped.
        EXPECT_EQ(stage->m_nDarknessIndex, c.index) << c.theme << " " << c.light;
        EXPECT_EQ(stage->m_pSprDarkness != nullptr, c.picture) << c.theme;
        if (c.theme == 9) { EXPECT_EQ(stage->m_fDarknessAlpha, 225.0f); }
        EXPECT_EQ(stage->m_bChangingStage, 1);
        EXPECT_EQ(stage->m_nWorldTintR + stage->m_nWorldTintG + stage->m_nWorldTintB, 3 * 255);
    }
}

TEST_F(StageChange, OnlyFishingPlaceStagesLoopTheirSoundOnChannel0) {
    // One second of tone, long enough to be still playing when the status is read right after the
    // reset.
    m_cwd.Dir().Write("sound/ETC/CY_fishingplace.wav",
                      fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 22050, 9000)));
    struct Case {
        int stage;
        bool plays;
    } cases[] = {{69, false}, {70, true}, {79, true}, {80, false}};
    // The fishing places are stages 70 to 79 of theme 3, both ends included; 69 and 80 lie just
    // outside. The calls follow each other without clearing the in-progress flag: the repeat guard
    // belongs to ChangeStage, and ResetForStageChange runs even with the flag set.
    for (const Case& c : cases) {
        // Stops the sound of the case before, so that stage 80 is not judged by the loop stage 79
        // started.
        sound->StopChannel(-1);
        ASSERT_TRUE(stage->ResetForStageChange(3, c.stage));
        // Channel 0 may hold no voice at all when nothing was started, so the pointer is tested
        // before its status.
        const bool playing = sound->m_ahChannelVoice[0] && sound->m_ahChannelVoice[0]->GetStatus() == plat::audio::kPlaying;
        EXPECT_EQ(playing, c.plays) << c.stage;
        if (c.plays) { EXPECT_NE(sound->m_apSoundData[478], nullptr); }
    }
}

TEST_F(StageChange, TheEnvironmentRecordIsTheMapsOrEmpty) {
    m_cwd.Dir().Write("Data/Project/proenv.env",
                      fixture::WriteProjectEnvFile({{"t5_s2.prj", {1, 2, 3, 4, 5, 6, 7, 8}}, {"t5_s3.prj", {9}}}));
    ASSERT_TRUE(g_ProjectEnv.Load(u"./Data/Project/proenv.env"));
    stage->CopyEnvRecord(5, 2);
    EXPECT_EQ(std::u16string(stage->m_EnvRecord.szName), u"t5_s2.prj");
    EXPECT_EQ(stage->m_EnvRecord.anValue[0], 1);
    EXPECT_EQ(stage->m_EnvRecord.anValue[7], 8);
    // Another map's record, then none: the record is emptied first.
    stage->CopyEnvRecord(5, 4);
    // The file has no record for t5_s4.prj. Without the emptying, the name and values of t5_s2.prj
    // copied above would still be here.
    EXPECT_EQ(stage->m_EnvRecord.szName[0], 0);
    EXPECT_EQ(stage->m_EnvRecord.anValue[0], 0);
    // The environment table is program-wide and the fixture's Reset does not cover it, so the test
    // empties it itself.
    g_ProjectEnv.m_bLoaded = g_ProjectEnv.m_bLoaded2 = 0;
    g_ProjectEnv.m_nCount = 0;
}

TEST_F(StageChange, Theme0Stage0EntersWithoutTheServerAndLendsItsValues) {
    WriteMap(0, 0);
    g_MyInfoState.m_nMP = 55;
    g_MyInfoState.m_nHP = 700;
    stage->ChangeStage(0, 0, 300, 400);
    EXPECT_FALSE(fixture::MessageBoxShown());
    // The player's own 55 and 700 are kept on the stage while 100 and 1000 take their place, so
    // whoever ends this stage must read them from these two fields.
    EXPECT_EQ(stage->m_Theme0SavedA, 55);
    EXPECT_EQ(stage->m_Theme0SavedB, 700);
    EXPECT_EQ(g_MyInfoState.m_nMP, 100);
    EXPECT_EQ(g_MyInfoState.m_nHP, 1000);
    EXPECT_EQ(g_nTheme, 0);
    EXPECT_EQ(g_nStage, 0);
    EXPECT_EQ(g_nScene.load(), 5);
    EXPECT_EQ(g_nScenePhase.load(), 3);
    // Theme 0 finishes inside the call: no entry message is awaited, so the flag is already clear,
    // unlike after a change to theme 1.
    EXPECT_EQ(stage->m_bChangingStage, 0);
    EXPECT_EQ(g_PrevChangeTheme, 0);
    // The fixture's Reset leaves these two values alone; they are put back here so that no later
    // test starts with them.
    g_MyInfoState.m_nMP = g_MyInfoState.m_nHP = 0;
}

// The lending belongs to stage 0 alone. Stage 1 of the same theme also finishes within the call,
// but leaves 55 and 700 as they were.
TEST_F(StageChange, Theme0OtherStagesKeepTheValues) {
    WriteMap(0, 1);
    g_MyInfoState.m_nMP = 55;
    g_MyInfoState.m_nHP = 700;
    stage->ChangeStage(0, 1, 300, 400);
    EXPECT_EQ(g_MyInfoState.m_nMP, 55);
    EXPECT_EQ(g_MyInfoState.m_nHP, 700);
    EXPECT_EQ(g_nStage, 1);
    EXPECT_EQ(stage->m_bChangingStage, 0);
    g_MyInfoState.m_nMP = g_MyInfoState.m_nHP = 0;
}

// A failed change shows its box and is over; once the box is answered the game leaves for
// character select (it is never left blocked behind the in-progress flag).
TEST_F(StageChange, AFailedChangeShowsItsBoxClearsTheFlagAndLeavesOnceAnswered) {
    struct Case {
        int theme, stage, fileStage;  // fileStage -1: no file
        int text;
    } cases[] = {{7, 3, -1, 1150014}, {0, 4, -1, 1150014}, {0, 5, 6, 1150079}};
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        // The case before ended with the game leaving, so this is cleared or the check for a
        // waiting repeat would fail at once.
        g_bLeaving = false;
        if (c.fileStage >= 0) WriteMap(c.theme, c.stage, c.theme, c.fileStage);
        stage->ChangeStage(c.theme, c.stage, 300, 400);
        EXPECT_TRUE(fixture::MessageBoxShows(31103)) << c.theme << " " << c.stage;
        EXPECT_EQ(fixture::MessageBoxText(), T(c.text));
        EXPECT_EQ(stage->m_bChangingStage, 0);
        // The in-progress flag is already clear, so this second flag is what makes the next calls
        // wait for the answer instead of starting the change over. It falls when the leaving
        // begins.
        EXPECT_EQ(stage->m_bStageChangeFailed, 1);
        // The fade's repeats wait while the box is up, and show no second box.
        stage->ChangeStage(c.theme, c.stage, 300, 400);
        EXPECT_FALSE(g_bLeaving);
        g_MessageBoxDialog.SetVisible(false);  // answered
        stage->ChangeStage(c.theme, c.stage, 300, 400);
        EXPECT_TRUE(g_bLeaving);
        EXPECT_EQ(stage->m_bStageChangeFailed, 0);
    }
}

TEST_F(StageChange, TheAnswerIsSeenByTheUpdateStepToo) {
    stage->ChangeStage(7, 3, 300, 400);
    ASSERT_EQ(stage->m_bStageChangeFailed, 1);
    stage->m_bLoaded = true;
    g_MessageBoxDialog.SetVisible(false);
    // No further ChangeStage call is made, so the leaving has to come from the update step, for a
    // failure that nobody repeats.
    stage->Update();
    EXPECT_TRUE(g_bLeaving);
}

TEST_F(StageChange, AForeignPairOnAWarpIsToldButTheChangeGoesOn) {
    WriteMap(5, 2, 5, 9);
    stage->ChangeStage(5, 2, 300, 400);
    EXPECT_TRUE(fixture::MessageBoxShows(31103));
    EXPECT_EQ(fixture::MessageBoxText(), T(1150079));
    EXPECT_EQ(stage->m_bStageChangeFailed, 0);
    EXPECT_EQ(g_PrevChangeTheme, 5);
    // A game master is not told.
    fixture::ResetMessageBox();
    // The change went through despite the box, so its flag still waits for the server. It is
    // cleared by hand or the second change would be refused and the missing box would prove
    // nothing.
    stage->m_bChangingStage = 0;
    g_nAccountGrade = 1;
    stage->ChangeStage(5, 2, 300, 400);
    EXPECT_FALSE(fixture::MessageBoxShown());
    g_nAccountGrade = 0;
}

TEST_F(StageChange, OnlyTheExactArrivalPointStartsTheTimedQuestPanel) {
    WriteMap(100, 41);
    // One unit off in y: the map is right, but the panel must not start. The second call differs
    // only in arriving at (100, 500).
    stage->ChangeStage(100, 41, 100, 501);
    EXPECT_FALSE(g_pQuestRuntimePanel->IsRunning());
    EXPECT_EQ(g_pQuestRuntimePanel->m_nState, 1);
    stage->m_bChangingStage = 0;
    stage->ChangeStage(100, 41, 100, 500);
    EXPECT_TRUE(g_pQuestRuntimePanel->IsRunning());
    EXPECT_EQ(g_pQuestRuntimePanel->m_nTicks, CQuestRuntimePanel::kTicks);
}

TEST_F(StageChange, Theme33CollapsesTheMinimapAndTheNextMapRestoresIt) {
    // Frames: collapsed, normal, enlarged.
    CGUIDialog* panel = AddDialog(28000, {{218, 40, 0x101010}, {218, 170, 0x202020}, {300, 260, 0x303030}});
    // The panel starts in its normal frame at that frame's size, so the collapse to frame 0 and
    // height 40 is a visible change.
    panel->m_nBackgroundFrame = 1;
    panel->SetSize(218, 170);
    // The layout finds these controls by id and moves or resizes them, so they must exist before
    // the change.
    for (int id : {28001, 28002, 28003, 28012, 28099, 28098}) ASSERT_TRUE(panel->AddStatic(id, 5, 5, nullptr, 0, true));
    // Emptied first, so a line found by the search below can only come from this change.
    g_SystemMsg = CSystemMsg();
    WriteMap(33, 1);
    WriteMap(34, 1);
    stage->ChangeStage(33, 1, 300, 400);
    EXPECT_EQ(panel->m_nBackgroundFrame, 0);
    EXPECT_EQ(panel->m_height, 40);
    CGUIControl* map = panel->FindControl(28003);
    EXPECT_EQ(map->m_width, 0);
    EXPECT_EQ(map->m_height, 0);
    EXPECT_EQ(panel->FindControl(28012)->m_y, 28);
    EXPECT_EQ(panel->FindControl(28002)->m_x, 190);
    EXPECT_EQ(panel->FindControl(28002)->m_y, 32);
    int line = -1;
    // The notice may stand on any line, so all are searched; unused lines can have no text, hence
    // the null test before the comparison.
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.GetText(i) && T(1100055) == g_SystemMsg.GetText(i)) line = i;
    ASSERT_GE(line, 0);
    EXPECT_EQ(g_SystemMsg.m_anRed[line], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[line], 50);
    EXPECT_EQ(g_SystemMsg.m_anBlue[line], 50);
    EXPECT_EQ(g_SystemMsg.GetLife(line), 1600);

    stage->m_bChangingStage = 0;
    // Nothing resets the panel in between: theme 34 has to undo the collapse itself. The map
    // control went to 0 x 0 but was not removed, so the pointer taken above still serves.
    stage->ChangeStage(34, 1, 300, 400);
    EXPECT_EQ(panel->m_nBackgroundFrame, 1);
    EXPECT_EQ(panel->m_height, 170);
    EXPECT_EQ(map->m_width, 218);
    EXPECT_EQ(map->m_height, 130);
    EXPECT_EQ(panel->FindControl(28012)->m_y, 138);
    EXPECT_EQ(panel->FindControl(28098)->m_x, 62);
    EXPECT_EQ(panel->FindControl(28001)->m_x, 178);
    EXPECT_EQ(panel->FindControl(28001)->m_y, 142);
    g_SystemMsg = CSystemMsg();
}

// One shown flag serves every guided map: the first guided arrival shows its guide, later ones
// only clear the index while walking past the records of other maps.
TEST_F(StageChange, TheFirstVisitGuideShowsOnceForAllGuidedMaps) {
    // The third value is the showing time: 10 becomes 400 steps, 40 to the unit. The record of map
    // 1/1 stands first so that the later arrival on 1/2 has a foreign record to walk past, which
    // is what sets the index to -1.
    stage->m_StageGuides = {{1, 1, 5}, {1, 2, 10}};
    WriteMap(1, 2);
    WriteMap(2, 1);
    stage->ChangeStage(1, 2, 300, 400);
    EXPECT_EQ(stage->m_nGuideIndex, 1);
    EXPECT_EQ(stage->m_nGuideTime, 400);
    EXPECT_EQ(stage->m_bStageGuideShown, 1);
    // Theme 2 has no guide: nothing is walked.
    stage->m_bChangingStage = 0;
    stage->ChangeStage(2, 1, 300, 400);
    // Still the value of the first arrival, which shows that a theme without guides leaves index
    // and time alone rather than clearing them.
    EXPECT_EQ(stage->m_nGuideIndex, 1);
    stage->m_bChangingStage = 0;
    stage->ChangeStage(1, 2, 300, 400);
    EXPECT_EQ(stage->m_nGuideIndex, -1);
    EXPECT_EQ(stage->m_nGuideTime, -1);
}
