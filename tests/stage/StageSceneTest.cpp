// The stage's scene slots: the fade in with its region banner and stage thread, the fade out
// into a stage change, the return, the quit, the first load and the particle manager hand-over.
#include <string>

#include "StageFixture.h"
#include "media/CParticleManager.h"
#include "support/ChatWindowHolder.h"
#include "support/MessageBoxProbe.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"

using stagefix::StageTest;

TEST(StageRegionBanner, ChosenByTheMapEnteredAndTheOneLeft) {
    // The first two numbers are the map entered, the next two the map left; current is the banner
    // already set.
    struct Case {
        int theme, stage, oldTheme, oldStage, current, banner;
    };
    // When no rule applies, the current banner is returned. The row with theme 99 shows it by
    // passing 7 and getting 7 back, so a result of -1 in the other rows means the -1 passed in was
    // left alone. Within one theme a banner is chosen on crossing between regions: 23/16 from 23/2
    // gives 26, but 23/17 from 23/16 stays on the same side and gives nothing.
    const Case cases[] = {
        // Another theme: the table.
        {2, 7, 1, 5, -1, 2},       {4, 1, 3, 1, -1, 5},        {1, 3, 2, 1, -1, 1},      {1, 42, 2, 1, -1, 13},
        {1, 43, 2, 1, -1, 14},     {1, 90, 2, 1, -1, -1},      {10, 4, 1, 1, -1, 10},    {10, 5, 1, 1, -1, 11},
        {10, 6, 1, 1, -1, -1},     {23, 17, 1, 1, -1, 26},     {23, 1, 1, 1, -1, 25},    {26, 11, 1, 1, -1, 29},
        {26, 12, 1, 1, -1, 30},    {26, 15, 1, 1, -1, -1},     {27, 21, 1, 1, -1, -1},   {27, 3, 1, 1, -1, 27},
        {51, 19, 1, 1, -1, 55},    {52, 19, 1, 1, -1, 55},     {52, 3, 1, 1, -1, 59},    {64, 96, 1, 1, -1, 68},
        {64, 97, 1, 1, -1, 69},    {64, 91, 1, 1, -1, -1},     {44, 1, 1, 1, -1, 44},    {37, 1, 1, 1, -1, 48},
        {40, 1, 1, 1, -1, 51},     {1041, 1, 1, 1, -1, 39},    {1011, 1, 1, 1, -1, 38},  {99, 1, 1, 1, 7, 7},
        // The same theme: the rules in order.
        {1, 5, 1, 42, -1, 1},      {1, 42, 1, 5, -1, 13},      {1, 43, 1, 42, -1, 14},   {1, 6, 1, 5, -1, -1},
        {10, 5, 10, 1, -1, 11},    {10, 2, 10, 5, -1, 10},     {23, 16, 23, 2, -1, 26},  {23, 17, 23, 16, -1, -1},
        {23, 2, 23, 18, -1, 25},   {103, 2, 103, 9, -1, 62},   {103, 12, 103, 2, -1, 63}, {51, 1, 51, 19, -1, 54},
        {51, 19, 51, 1, -1, 55},   {27, 0, 27, 22, -1, 27},    {26, 13, 26, 4, -1, 30},  {26, 4, 26, 13, -1, 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyStage::ChooseRegionBanner(c.theme, c.stage, c.oldTheme, c.oldStage, c.current), c.banner)
            << c.theme << "/" << c.stage << " from " << c.oldTheme << "/" << c.oldStage;
}

TEST_F(StageTest, FadeInLowersTheFadeBy20ThenRunsWithItsBannerAndThread) {
    // Entering 1/5 from 1/42 is a row of the table above that gives banner 1, which is the id
    // expected at the end.
    Entered(1, 5, 1, 42);
    stage->FadeIn();
    EXPECT_EQ(g_nScreenAlpha, 235);
    EXPECT_EQ(g_nScenePhase.load(), 3);
    EXPECT_EQ(stage->m_bRegionBanner, 0);
    // Starts at 1 for the call already made. The limit of 20 ends the loop if the phase never
    // changes.
    int steps = 1;
    while (g_nScenePhase.load() == 3 && steps < 20) stage->FadeIn(), ++steps;
    EXPECT_EQ(steps, 13);  // 255 = 12 x 20 + 15
    // Twelve steps leave 15, and the thirteenth stops at 0 instead of going below it.
    EXPECT_EQ(g_nScreenAlpha, 0);
    EXPECT_EQ(g_nScenePhase.load(), 4);
    EXPECT_EQ(g_byLoadingState, 3);
    EXPECT_EQ(stage->m_bRegionBanner, 1);
    EXPECT_EQ(stage->m_nRegionBannerId, 1);
    EXPECT_EQ(stage->m_nRegionBannerTime, 280);
    EXPECT_TRUE(stage->IsRunning());
}

TEST_F(StageTest, TheFortThemeShowsNoBannerAndTheNoMapWorldNothingAtAll) {
    Entered(11, 40, 1, 1);
    // One step's worth of fade, so a single call completes it and reaches the place where a banner
    // would be chosen.
    g_nScreenAlpha = 20;
    stage->FadeIn();
    EXPECT_EQ(g_nScenePhase.load(), 4);
    EXPECT_EQ(stage->m_nRegionBannerId, 0);
    EXPECT_EQ(stage->m_bRegionBanner, 0);

    // No map yet: nothing happens, not even the notice.
    project->m_pMap = nullptr;
    // The first half ended in phase 4, so the phase is put back to fading in; otherwise an
    // unchanged phase would say nothing about the missing map.
    g_nScenePhase = 3;
    g_nScreenAlpha = 255;
    stage->FadeIn();
    EXPECT_EQ(g_nScreenAlpha, 255);
    EXPECT_EQ(g_nScenePhase.load(), 3);
    // Gives the fixture's map back before its teardown.
    project->m_pMap = &map;
}

TEST_F(StageTest, EnteringTheFirstMapRunsAtOnceWithoutBannerOrThread) {
    Entered(0, 0, 1, 42);
    stage->FadeIn();
    EXPECT_EQ(g_nScenePhase.load(), 4);
    // Phase 4 is reached after a single step, with most of the fade still on the screen; other
    // maps wait for 0.
    EXPECT_EQ(g_nScreenAlpha, 235);
    EXPECT_EQ(stage->m_bRegionBanner, 0);
    EXPECT_FALSE(stage->IsRunning());
}

TEST_F(StageTest, APendingNoticeIsShownOnceAsTheOneButtonBox) {
    fixture::ResetMessageBox();
    const std::u16string text = u"The castle gate opens";
    std::copy(text.begin(), text.end(), g_szPendingNotice);
    // std::copy writes no terminator, so it is added here.
    g_szPendingNotice[text.size()] = 0;
    stage->FadeIn();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), text);
    // Emptying the first character marks the notice as shown, so a later step finds nothing
    // pending.
    EXPECT_EQ(g_szPendingNotice[0], 0);
}

TEST_F(StageTest, FadeOutRaisesTheFadeThenChangesTheStage) {
    g_nScenePhase = 6;
    g_nNextTheme = 3, g_nNextStage = 7, g_nNextX = 120, g_nNextY = 440;
    g_nScreenAlpha = 0;
    // 12 x 20 = 240, one step short of full cover, so no change may have been asked for yet.
    for (int i = 0; i < 12; ++i) stage->FadeOut();
    EXPECT_EQ(g_nScreenAlpha, 240);
    EXPECT_EQ(stage->m_nStageChanges, 0);
    stage->FadeOut();
    // 240 + 20 would be 260; the fade stops at 255, and the same step asks for the stage change.
    EXPECT_EQ(g_nScreenAlpha, 255);
    ASSERT_EQ(stage->m_nStageChanges, 1);
    EXPECT_EQ(stage->m_aStageChanges[0].theme, 3);
    EXPECT_EQ(stage->m_aStageChanges[0].stage, 7);
    EXPECT_EQ(stage->m_aStageChanges[0].x, 120);
    EXPECT_EQ(stage->m_aStageChanges[0].y, 440);
    // The phase stays at fading out, unlike the change to theme 0 below.
    EXPECT_EQ(g_nScenePhase.load(), 6);
}

TEST_F(StageTest, FadeOutWithoutANamedTargetHoldsTheCoverAndChangesNothing) {
    g_nScene = 5;
    g_nScenePhase = 6;
    g_nNextTheme = kNoNextTheme, g_nNextStage = -1;
    // The first of the three steps reaches 255. The other two find the cover complete and must
    // neither move it nor ask for a change.
    g_nScreenAlpha = 250;
    for (int i = 0; i < 3; ++i) stage->FadeOut();
    EXPECT_EQ(g_nScreenAlpha, 255);
    EXPECT_EQ(stage->m_nStageChanges, 0);
    EXPECT_EQ(g_nScene.load(), 5);
    EXPECT_EQ(g_nScenePhase.load(), 6);
}

TEST_F(StageTest, FadeOutToThemeZeroFadesThisSceneInAgainFirst) {
    g_nScene = 5;
    g_nScenePhase = 6;
    g_nNextTheme = 0, g_nNextStage = 0, g_nNextX = 50, g_nNextY = 60;
    g_nScreenAlpha = 250;
    stage->FadeOut();
    EXPECT_EQ(g_nScene.load(), 5);
    // Phase 3 is the fade in. The phase is set and the change is still asked for in the same step,
    // with its position.
    EXPECT_EQ(g_nScenePhase.load(), 3);
    ASSERT_EQ(stage->m_nStageChanges, 1);
    EXPECT_EQ(stage->m_aStageChanges[0].theme, 0);
    EXPECT_EQ(stage->m_aStageChanges[0].x, 50);
}

TEST_F(StageTest, ReturnGoesToCharacterSelectAndQuitEndsTheGame) {
    g_nScenePhase = 5;
    stage->Return();
    EXPECT_EQ(g_nScene.load(), 3);
    EXPECT_EQ(g_nScenePhase.load(), 1);
    // Returning only switches the scene; ending the game is left to Quit.
    EXPECT_FALSE(g_bGameExit.load());
    stage->Quit();
    EXPECT_TRUE(g_bGameExit.load());
}

// Init replaces the chat window present before it, so the old line is gone and the history starts
// with the welcome text. m_bLoaded marks the load as done, and a second call leaves the window
// alone.
TEST_F(StageTest, InitLoadsOnceAndOpensAFreshChatWindowWithItsWelcomeLine) {
    fixture::ChatWindowHolder chat;
    chat.window.AddLine(1, u"an old line");
    stage->Init();
    EXPECT_TRUE(stage->m_bLoaded);
    ASSERT_NE(g_pChatWindow, nullptr);
    EXPECT_NE(g_pChatWindow, &chat.window);
    ASSERT_EQ(g_pChatWindow->m_History.size(), 1u);
    EXPECT_EQ(g_pChatWindow->m_History[0].text, std::u16string(GetStringText(100210)));
    // No data folder here: every picture stays null and no marker object is made.
    EXPECT_EQ(stage->m_pSprWorldMap, nullptr);
    EXPECT_EQ(stage->m_pSprBuffBoard, nullptr);
    EXPECT_EQ(stage->m_pWorldMapCurPosObj, nullptr);
    // A second Init keeps the window.
    CChatWindow* first = g_pChatWindow;
    stage->Init();
    EXPECT_EQ(g_pChatWindow, first);
    // Destroying the stage also clears the global pointer, so nothing can reach the window through
    // it afterwards.
    stage.reset();
    EXPECT_EQ(g_pChatWindow, nullptr);
}

// The hand-over has two steps. RunThread builds a manager and leaves it in m_pNewParticleManager,
// without touching the one in use. TakeNewParticleManager then moves it to m_pParticleManager and
// empties the slot, so the manager in use is never replaced from the other thread.
TEST_F(StageTest, TheThreadsParticleManagerIsTakenOverOnlyByTheMainThread) {
    stage->m_bThreadQuit = true;  // the run builds the manager and ends without waiting
    // Called directly on the test's own thread, so the result is ready when it returns and no
    // waiting is needed.
    stage->RunThread();
    EXPECT_EQ(stage->m_pParticleManager, nullptr);
    CParticleManager* built = stage->m_pNewParticleManager.load();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->IsActive());
    stage->TakeNewParticleManager();
    EXPECT_EQ(stage->m_pParticleManager, built);
    EXPECT_EQ(stage->m_pNewParticleManager.load(), nullptr);
    // Nothing waiting: the manager in use stays.
    stage->TakeNewParticleManager();
    EXPECT_EQ(stage->m_pParticleManager, built);
}
