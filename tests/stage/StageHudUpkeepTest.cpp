// The stage's HUD upkeep and per-step routines step by step: the forced return's hidden groups,
// the slides, the map panels' states, the chat notice, the quit countdowns, the item cooldowns
// on the virtual clock, the buff bar's place, name completion, the castle-war portal rule, the
// linked monsters and the shop that closes when its owner walks away.
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "protocol/MessengerGuild.h"
#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/ClientFolder.h"
#include "core/MousePosition.h"
#include "core/QuitFlag.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "features/CWorldMap.h"
#include "features/fatewar/CFateWar.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "scenes/MyCharSelect.h"
#include "platform/MessageBox.h"
#include "stage/MyStageCountdowns.h"
#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "support/StageRulesSound.h"
#include "support/MessageBoxProbe.h"
#include "ui/GameDialogs.h"
#include "support/SolidSprite.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/ScopedWorldMap.h"
#include "../stage/StageFixture.h"
#include "support/CastleWarReply.h"

// The linker does not compare a variable's type with its definition, so these hand-written
// declarations have to be kept equal to the definitions by whoever changes either side.
extern int g_nForcedReturnMode;
extern uint8_t g_bHudHidden;
extern int g_nLinkedMonsterX, g_nLinkedMonsterY;
extern jObject* g_pLetterObj;
extern uint8_t g_bLetterSoundPlayed;

namespace {

using fixture::ScopedGameDialog;

// Fixture for the stepwise routines. Much of what they use is process-wide state, so SetUp puts
// the quit countdowns, cooldowns, forced return and castle war at idle, and TearDown does so again
// for whatever runs next. A test that changes other globals, such as the mouse place or the player
// pointer, restores them itself.
class HudUpkeep : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Time stands still until a test advances it. The start is not 0 because a cooldown start
        // of 0 marks a free slot, and a test takes its start from this clock.
        plat::clock::UseVirtualClock(true, 500000);
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        // -1 is the idle value of a quit countdown. 0 would not do, since it is the last value of
        // a running one, on which the quit is requested.
        g_nQuitCountdownA = g_nQuitCountdownB = -1;
        g_nForcedReturnMode = 0;
        // The start time decides whether a slot is in use. Length and step are cleared with it so
        // that a later check of step 0 cannot be met or missed through an old value.
        for (int i = 0; i < 10; ++i) g_anCooldownLength[i] = g_anCooldownStep[i] = 0, g_adwCooldownStart[i] = 0;
        g_nCastleWarState = 0;
    }
    void TearDown() override {
        // As a member the list would live until the fixture is destroyed, which is after
        // StageTest::TearDown. Clearing it here removes the dialogs while the stage is still up.
        dialogs.clear();
        g_nQuitCountdownA = g_nQuitCountdownB = -1;
        g_nForcedReturnMode = 0;
        g_bHudHidden = 0;
        g_nCastleWarState = 0;
        for (int i = 0; i < 10; ++i) g_anCooldownLength[i] = g_anCooldownStep[i] = 0, g_adwCooldownStart[i] = 0;
        g_SystemMsg = CSystemMsg();
        g_MessageBoxDialog.SetVisible(false);
        plat::clock::UseVirtualClock(false);
        StageTest::TearDown();
    }
    // Opens a game dialog that stays registered until TearDown. The reference stays good when
    // further dialogs are opened, because the vector holds pointers and its growth does not move
    // the dialogs themselves.
    CGUIDialog& Open(int id, bool shown = true) {
        dialogs.push_back(std::make_unique<ScopedGameDialog>(id, 10, 300));
        (*dialogs.back())->SetVisible(shown);
        return **dialogs.back();
    }
    // The newest system message stands in the last line, index kLines - 1. A line without text
    // comes back as an empty string, so callers can compare without a null check.
    static std::u16string Newest() {
        const char16_t* t = g_SystemMsg.GetText(CSystemMsg::kLines - 1);
        return t ? t : u"";
    }

    std::vector<std::unique_ptr<ScopedGameDialog>> dialogs;
    // The texts the routines look up by number. The countdown test compares complete lines, so the
    // two quit formats here and its expected strings have to change together.
    fixture::ScopedTextTables texts{{{1010115, "Quit in %d s"}, {1010114, "Quit in %d min"},
                                     {1043007, "Notice "}, {1060064, "Wait a moment."}, {1100035, "Not yet."}},
                                    {}};
};

// The hiding step has to remember which groups were visible, not merely hide them all: the chat
// dialog starts hidden and must still be hidden after the return.
TEST_F(HudUpkeep, ForcedReturnHidesTheShownGroupsThenWarpsAndBringsBackExactlyThose) {
    CGUIDialog& bar = Open(29000);
    CGUIDialog& minimap = Open(28000);
    CGUIDialog& chat = Open(20000, false);
    CGUIDialog& other = Open(33000);
    g_nForcedReturnMode = 2;
    // One step short of the warp: the groups are already hidden while the mode still reads 2.
    for (int i = 0; i < 199; ++i) stage->UpdateForcedReturn();
    EXPECT_EQ(g_bHudHidden, 1);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_FALSE(minimap.IsVisible());
    EXPECT_FALSE(other.IsVisible());
    EXPECT_EQ(g_nForcedReturnMode, 2);
    stage->UpdateForcedReturn();
    EXPECT_EQ(g_nForcedReturnMode, 0) << "the warp went out on the 200th step";
    // The warp step only sets the mode back to 0. The groups come back on the step after it, so
    // one more call is needed before they are checked.
    stage->UpdateForcedReturn();
    EXPECT_EQ(g_bHudHidden, 0);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_TRUE(minimap.IsVisible());
    EXPECT_FALSE(chat.IsVisible()) << "a group that was hidden stays hidden";
}

// The way is 298 long, which nineteen equal whole steps cannot make up, so this also covers a
// slide that has to end exactly on 332 instead of running past it.
TEST_F(HudUpkeep, TheSidePanelSlidesFrom34To332InNineteenSteps) {
    CGUIDialog& side = Open(71542);
    ASSERT_TRUE(side.AddStatic(71500, 34, 0, nullptr, 0, false));
    ASSERT_TRUE(side.AddStatic(71499, 0, 0, nullptr, 0, false));
    stage->m_bSidePanelOpen = 1;
    int steps = 0;
    while (side.FindControl(71500)->m_x != 332 && steps < 100) stage->UpdateSidePanels(), ++steps;
    EXPECT_EQ(steps, 19);
    // Control 71499 travels with 71500 at a fixed distance of 311 and so ends at 643, although it
    // started at 0.
    EXPECT_EQ(side.FindControl(71499)->m_x, 332 + 311);
    // A further step at the end position must change nothing; the panel stays open without
    // drifting.
    stage->UpdateSidePanels();
    EXPECT_EQ(side.FindControl(71500)->m_x, 332);
}

// One flag runs the slide both ways, and m_bCharWide tells the direction: 0 widens the strip, 1
// brings it back. The slide clears its own flag and flips m_bCharWide when it ends.
TEST_F(HudUpkeep, TheCharacterWindowsStripSlidesFiveAStepAndShowsTheChosenTab) {
    CGUIDialog& chr = Open(10000);
    auto frame = fixture::MakeSolidSprite({{300, 200, 0x808080}});
    ASSERT_TRUE(frame);
    // The dialog only borrows the sprite. It outlives the local frame, because dialogs go in
    // TearDown, so the pointer is taken back at the end of the test.
    chr.m_pBackgroundSprite = frame.get();
    ASSERT_TRUE(chr.AddStatic(10030, 210, 0, nullptr, 0, false));
    ASSERT_TRUE(chr.AddStatic(10031, 0, 0, nullptr, 0, false));
    stage->m_bCharSlide = 1, stage->m_bCharWide = 0, stage->m_bCharTab2 = 1;
    int steps = 0;
    while (stage->m_bCharSlide && steps < 100) stage->UpdateSidePanels(), ++steps;
    // The limit is 300 - 22 = 278, but in fives from 210 the strip passes 275 and stops at 280,
    // the first place at or beyond the limit.
    EXPECT_EQ(chr.FindControl(10030)->m_x, 280) << "from 210 to the frame width - 22 by 5";
    EXPECT_EQ(chr.FindControl(10031)->m_x, 370);
    // Fourteen moves of 5 cover the 70 from 210 to 280, so one of the fifteen steps does not move
    // the strip.
    EXPECT_EQ(steps, 15);
    EXPECT_EQ(stage->m_bCharWide, 1);
    EXPECT_EQ(stage->m_nCharTabShown, 2);
    // The step count runs on from the first slide, so 200 bounds both slides together. The bound
    // turns a slide that never ends into a failure instead of a hang.
    stage->m_bCharSlide = 1;
    while (stage->m_bCharSlide && steps < 200) stage->UpdateSidePanels(), ++steps;
    EXPECT_EQ(chr.FindControl(10030)->m_x, 210);
    EXPECT_EQ(stage->m_bCharWide, 0);
    chr.m_pBackgroundSprite = nullptr;
}

// Follows the world map's state through the queue: 5 while it waits for the total map to close, 4
// while it opens, 1 once it is open.
TEST_F(HudUpkeep, TheWorldMapQueuedBehindAClosingTotalMapOpensAfterIt) {
    jSprite sprite;
    stage->m_bLoaded = true;
    jObject_MyPlayer me;
    stage->m_pMyPlayer = &me;
    stage->m_pSprWorldMap = &sprite;
    stage->m_pSprWorldMapTotal = &sprite;
    fixture::ScopedWorldMap worldMap({fixture::WorldMapPlace(1, 0, 1, 1, 10, 10, u"Field")});
    ASSERT_TRUE(worldMap.Loaded());
    g_nTheme = g_nStage = 1;
    // State 3 is the total map on its way out. With it in this state OpenWorldMap can only queue
    // the world map, which then shows 5 instead of 4.
    stage->m_nTotalMapState = 3;
    stage->m_nMapSlidePos = 40;
    stage->m_nMapSlideStep = 40;
    stage->OpenWorldMap();
    EXPECT_EQ(stage->m_nWorldMapState, 5);
    std::vector<int> states;
    // Each state is recorded because the opening state 4 is passed through; looking at the end
    // state alone would not show that the map opened by its normal way.
    for (int i = 0; i < 10 && stage->m_nWorldMapState != 1; ++i) {
        stage->StepMapPanels();
        states.push_back(stage->m_nWorldMapState);
    }
    EXPECT_EQ(stage->m_nTotalMapState, 0);
    EXPECT_NE(std::find(states.begin(), states.end(), 4), states.end());
    EXPECT_EQ(stage->m_nWorldMapState, 1);
    // The sprite and the player are locals of this test, so the stage must let go of them before
    // they are destroyed.
    stage->m_pSprWorldMap = stage->m_pSprWorldMapTotal = nullptr;
    stage->m_pMyPlayer = nullptr;
}

// Stage 1 has no record at all, stage 2 has one with an empty name and stage 3 a named one. Only
// the last leaves state 0, and it goes straight to 4 because no total map is closing.
TEST_F(HudUpkeep, TheWorldMapOpensOnlyOnAMapWithANamedRecord) {
    jSprite sprite;
    stage->m_bLoaded = true;
    jObject_MyPlayer me;
    stage->m_pMyPlayer = &me;
    stage->m_pSprWorldMap = &sprite;
    fixture::ScopedWorldMap worldMap(
        {fixture::WorldMapPlace(1, 0, 1, 2, 10, 10, u""), fixture::WorldMapPlace(2, 0, 1, 3, 10, 10, u"Field")});
    ASSERT_TRUE(worldMap.Loaded());
    struct Case {
        int stage, state;
    } cases[] = {{1, 0}, {2, 0}, {3, 4}};
    for (const Case& c : cases) {
        g_nTheme = 1, g_nStage = c.stage;
        stage->m_nWorldMapState = 0;
        stage->OpenWorldMap();
        EXPECT_EQ(stage->m_nWorldMapState, c.state) << "stage " << c.stage;
    }
    stage->m_nWorldMapState = 0;
    stage->m_pSprWorldMap = nullptr;
    stage->m_pMyPlayer = nullptr;
}

TEST_F(HudUpkeep, TheOpenWorldMapLooksUpTheRecordUnderTheMouseInTheRegionShown) {
    jSprite sprite;  // no frames: the panel's origin is the screen's centre
    stage->m_pSprWorldMap = &sprite;
    g_nTheme = 3, g_nStage = 1;
    fixture::ScopedWorldMap worldMap(
        {fixture::WorldMapPlace(1, 0, 3, 1, 40, 40, u"Here"), fixture::WorldMapPlace(2, 1, 8, 1, 40, 40, u"There")});
    ASSERT_TRUE(worldMap.Loaded());
    // Both records lie 40 right of and below the panel's origin, so the mouse is over each of them
    // alike and only the region shown can decide which one is found.
    g_nMouseX = GetScreenWidth() / 2 + 40, g_nMouseY = GetScreenHeight() / 2 + 40;
    // View -1 stands for the region of the current map, here theme 3, and finds the first record.
    // View 7 finds the record of theme 8. View 12 has neither, and must also drop the hover left
    // by the case before it.
    struct Case {
        int view;
        const char16_t* name;
    } cases[] = {{-1, u"Here"}, {7, u"There"}, {12, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        stage->m_nWorldMapState = 2;
        stage->m_nWorldMapHoverTime = 0;
        g_WorldMap.m_nRegionView = c.view;
        stage->StepMapPanels();
        // The second step shows that the hover time counts on while the same record stays under
        // the mouse: 2 after two steps, and 0 when nothing is hit.
        stage->StepMapPanels();
        ASSERT_EQ(stage->m_pWorldMapHover != nullptr, c.name != nullptr);
        EXPECT_EQ(g_WorldMap.m_pHover, stage->m_pWorldMapHover);
        EXPECT_EQ(stage->m_nWorldMapHoverTime, c.name ? 2 : 0);
        if (c.name) EXPECT_EQ(std::u16string(stage->m_pWorldMapHover->m_szName), c.name);
    }
    stage->m_pWorldMapHover = nullptr;
    stage->m_nWorldMapState = 0;
    stage->m_pSprWorldMap = nullptr;
    g_nMouseX = g_nMouseY = 0;
}

// A notice is used up by one call whether or not it adds a line. If the flag stayed up for the
// silent kind, the same notice would be handled again on the next step.
TEST_F(HudUpkeep, AChatNoticeOfKindOneWithAValueAddsNoLineButClearsTheFlag) {
    CGUIDialog& chat = Open(20000);
    ASSERT_TRUE(chat.AddListBox(20002, 0, 0, 200, 100, nullptr, 0));
    auto* list = static_cast<CGUIListBox*>(chat.FindControl(20002));
    stage->m_bPendingChatNotice = 1;
    stage->m_cChatNoticeKind = 1;
    stage->m_nChatNoticeValue = 5;
    stage->UpdateChatNotice();
    EXPECT_EQ(list->GetSize(), 0);
    EXPECT_EQ(stage->m_bPendingChatNotice, 0);
    // The first call took the flag down, so it is raised again. The value is still 5, which leaves
    // the kind as the only difference between the two calls.
    stage->m_bPendingChatNotice = 1;
    stage->m_cChatNoticeKind = 2;
    stage->UpdateChatNotice();
    ASSERT_EQ(list->GetSize(), 1);
    EXPECT_EQ(list->GetItem(0)->dwColor, 0xFFFF0000u);
}

// The countdown runs at 40 steps a second and writes a line at multiples of 40: the call that
// finds 400 says 10 s, the one that finds 40 says 1 s. The call that finds 0, the 401st, requests
// the quit and sets the counter to -1.
TEST_F(HudUpkeep, AQuitCountdownOf400CountsTenSecondsAndQuitsOnThe401stStep) {
    g_nQuitCountdownA = 400;
    std::vector<std::u16string> lines;
    int step = 0;
    while (!IsQuitRequested() && step < 1000) {
        const std::u16string before = Newest();
        const int count = g_SystemMsg.m_nCount;
        stage->UpdateQuitCountdowns();
        ++step;
        // A new line shows as a higher count or as a different newest text. Checking both also
        // catches a line that replaces another without changing the count.
        if (g_SystemMsg.m_nCount != count || Newest() != before) lines.push_back(Newest());
    }
    EXPECT_EQ(step, 401);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front(), u"Quit in 10 s");
    EXPECT_EQ(lines.back(), u"Quit in 1 s");
    EXPECT_EQ(g_nQuitCountdownA, -1);
    // The quit request outlasts the countdown that made it, so it is lowered before the second
    // countdown starts.
    g_bGameExit = false;
    // A minute shows the minutes once, then the seconds from 59.
    g_nQuitCountdownA = 2400;
    stage->UpdateQuitCountdowns();
    EXPECT_EQ(Newest(), u"Quit in 1 min");
    // The call above used 2400. These forty use 2399 down to 2360, and 2360 / 40 = 59 gives the
    // first line in seconds.
    for (int i = 0; i < 40; ++i) stage->UpdateQuitCountdowns();
    EXPECT_EQ(Newest(), u"Quit in 59 s");
    g_bGameExit = false;
}

// The 30 seconds are divided into 60 steps of 500 ms. After 29600 ms, 59.2 steps have passed and
// the running one counts, so the step is 60. At exactly 30000 ms the slot is freed: start and step
// both return to 0.
TEST_F(HudUpkeep, AThirtySecondCooldownReachesStep60InItsLastHalfSecondAndIsFreed) {
    g_adwCooldownStart[2] = plat::clock::Ms();
    g_anCooldownLength[2] = 30;
    plat::clock::AdvanceVirtual(29600);
    stage->UpdateCooldownTimers();
    EXPECT_EQ(g_anCooldownStep[2], 60);
    EXPECT_NE(g_adwCooldownStart[2], 0u);
    plat::clock::AdvanceVirtual(400);
    stage->UpdateCooldownTimers();
    EXPECT_EQ(g_adwCooldownStart[2], 0u);
    EXPECT_EQ(g_anCooldownStep[2], 0);
    // An idle slot is never touched.
    g_anCooldownLength[4] = 30;
    // Slot 4 has a length but its start is still 0, and the start alone marks a slot as running.
    stage->UpdateCooldownTimers();
    EXPECT_EQ(g_anCooldownStep[4], 0);
}

// The bar's place is one row of 32 above the toggle bar: 400 - 32 = 368. With the toggle bar at 20
// that would be -12, off the screen, so the bar goes below instead: 20 + 32 = 52.
TEST_F(HudUpkeep, TheBuffBarSitsAboveTheToggleBarOrBelowItNearTheTop) {
    CGUIDialog& toggle = Open(18609);
    CGUIDialog& bar = Open(18621);
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(bar.AddSlot(18622, 0, 0, 0, 32, 32, false, &slot));
    slot->m_nShownId = 5;
    toggle.SetLocation(100, 400);
    stage->UpdateBuffBarShift();
    EXPECT_EQ(bar.m_y, 368);
    EXPECT_EQ(bar.m_x, 100);
    toggle.SetLocation(100, 20);
    stage->UpdateBuffBarShift();
    EXPECT_EQ(bar.m_y, 52) << "below the toggle bar by one row";
}

TEST_F(HudUpkeep, NameCompletionWalksThePeerNamesAndAnEmptyEntryEndsTheCycle) {
    CGUIDialog& d = Open(70593);
    ASSERT_TRUE(d.AddIMEEditBox(70595, u"", 80, 80, 0, 0, 100, 20, false));
    // The peer table holds user ids and the names are in g_UserData. Entry 0 leads to the name of
    // user 12, while entry 1 leads to user 0, whose name is empty and so ends the cycle.
    g_PlayerPeerTable[0].m_nUserId = 12;
    g_PlayerPeerTable[1].m_nUserId = 0;
    // copy writes the four letters without a terminator; the name ends there because the rest of
    // the buffer is zero.
    std::u16string(u"Ayla").copy(g_UserData[12].m_wszName, 4);
    stage->HandleDialog70593Tab();
    EXPECT_EQ(stage->m_nNameTabCount, 1);
    stage->HandleDialog70593Tab();
    char16_t text[64] = {};
    d.GetIMEEditBox(70595)->GetText(text, 64);
    EXPECT_EQ(std::u16string(text), u"Ayla");
    // The third Tab reaches the empty name. It puts the count back to 0 and empties the edit box,
    // so that the next Tab would start the walk again.
    stage->HandleDialog70593Tab();
    EXPECT_EQ(stage->m_nNameTabCount, 0);
    d.GetIMEEditBox(70595)->GetText(text, 64);
    EXPECT_EQ(std::u16string(text), u"");
    g_PlayerPeerTable[0].m_nUserId = -1;
    g_PlayerPeerTable[1].m_nUserId = -1;
    g_UserData[12].m_wszName[0] = 0;
}

TEST_F(HudUpkeep, PortalsAreFreeOutsideTheCastleWarAndItsTheme) {
    g_nTheme = 10, g_nStage = 31;
    EXPECT_TRUE(stage->CanUsePortal(10, 32));
    // The state is sent with the stage's own castle key, and from then on the same portal that was
    // free two lines above is refused with a message box.
    fixture::SendCastleWarState(77, 5, static_cast<int16_t>(stage->m_nCastleKey), 3);
    EXPECT_FALSE(stage->CanUsePortal(10, 32));
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    // The war is still on here; only the current theme has changed, which shows that the rule
    // looks at the map the player stands on and not only at the war.
    g_nTheme = 11;
    EXPECT_TRUE(stage->CanUsePortal(10, 32));
}

TEST_F(HudUpkeep, AKindSixStageNoticeNeverPassesAlpha192) {
    stage->m_nStageNoticeKind = 6;
    stage->m_nStageNoticeTime = stage->m_nStageNoticeLength = 100;
    int top = 0;
    // The highest value is taken after each step because the alpha falls back to 0 by the end.
    // Time and length are both 100, so the hundred steps cover the whole notice.
    for (int i = 0; i < 100; ++i) stage->UpdateNoticeFade(), top = std::max(top, stage->m_nStageNoticeAlpha);
    EXPECT_EQ(top, 192);
    EXPECT_EQ(stage->m_nStageNoticeAlpha, 0);
}

// The camera focus runs while m_bInputLock1 is set and the notice has time left. It is followed
// through four updates: without a map, with a map, with the castle flag, and with the notice's
// time at 0.
TEST_F(HudUpkeep, TheCameraFocusWithoutAMapSkipsTheDirectorAndEndsWithTheNotice) {
    // The presentation's second sequence is due: its first update shows the event text.
    CYangYakDirection& y = stage->m_YangYakDirector;
    y.m_pTitle = new jObject;
    y.SetSeq2Text(u"event");
    y.m_nSeq2Timer = 0;
    stage->m_bInputLock1 = 1;
    stage->m_nStageNoticeTime = stage->m_nStageNoticeLength = 50;
    project->m_pMap = nullptr;
    stage->UpdateNoticeFade();
    EXPECT_EQ(y.m_nSeq2Step, 2) << "no map: the step ends at the camera";
    EXPECT_EQ(y.m_bMsgVisible, 0);
    // With the map back the sequence goes on from step 2, where it was held, to step 3 and shows
    // its text; the update without a map lost nothing.
    project->m_pMap = &map;
    g_nTheme = 42, g_nStage = 4;
    // The petals of the YangYak maps draw from the random sequence only with the castle flag.
    plat::Srand(7);
    stage->UpdateNoticeFade();
    // This draw measures how far the update moved the random sequence. After the same seed, an
    // update that draws nothing leaves the same next number, and one that draws leaves a different
    // one.
    const int withoutFlag = plat::Rand();
    EXPECT_EQ(y.m_nSeq2Step, 3);
    EXPECT_EQ(y.m_bMsgVisible, 1);
    EXPECT_EQ(std::u16string(y.m_szMsg), u"event");
    plat::Srand(7);
    stage->m_aCastleState[3] = 1;
    stage->UpdateNoticeFade();
    EXPECT_NE(plat::Rand(), withoutFlag) << "the petals drew their effect and chance";
    EXPECT_EQ(stage->m_bInputLock1, 1);
    stage->m_nStageNoticeTime = 0;
    stage->UpdateNoticeFade();
    EXPECT_EQ(stage->m_bInputLock1, 0) << "the focus ends with the notice";
    y.Release();
    y.Reset();
}

// The leader writes its place to the two globals and the follower reads them, with the slots
// visited in rising order. The follower in slot 1 comes before the leader in slot 3, so it lags by
// one step.
TEST_F(HudUpkeep, TheFollowerMonsterStandsWhereTheLeaderStood) {
    jObject_Monster* leader = project->GetMonster(3);
    jObject_Monster* follower = project->GetMonster(1);
    ASSERT_TRUE(leader && follower);
    leader->m_nKind = 1013003, follower->m_nKind = 1013004;
    leader->SetPos(120.46, 300.0);
    stage->UpdateLinkedMonsters();
    // The place is kept as whole numbers, so 120.46 becomes 120.
    EXPECT_EQ(g_nLinkedMonsterX, 120);
    // 800 is the value the globals hold before any leader has written to them, which is why the
    // test puts 800 and 1400 back at its end.
    EXPECT_EQ(static_cast<int>(follower->GetX()), 800) << "a lower slot takes the previous step's place";
    stage->UpdateLinkedMonsters();
    EXPECT_EQ(static_cast<int>(follower->GetX()), 120);
    leader->m_nKind = follower->m_nKind = 0;
    g_nLinkedMonsterX = 800, g_nLinkedMonsterY = 1400;
}

TEST_F(HudUpkeep, WorldMapRegionFramesByThemeAndStage) {
    // The theme alone does not settle the frame: in theme 18, stage 11 gives 6 and stage 9 gives
    // 4. Theme 29 has no frame and gives -1.
    struct Case {
        int theme, stage, frame;
    } cases[] = {{18, 11, 6}, {18, 9, 4}, {3, 1, 2}, {29, 1, -1}, {100, 1, 11}, {1125, 1, 17}, {61, 1, 14}};
    for (const Case& c : cases) EXPECT_EQ(MyStage::WorldMapRegionFrame(c.theme, c.stage), c.frame) << c.theme;
}

TEST_F(HudUpkeep, TheMinimapAsksForItsListAtMostOncePer120Steps) {
    CGUIDialog& minimap = Open(28000);
    minimap.SetLocation(100, 100);
    ASSERT_TRUE(minimap.AddStatic(28012, 10, 10, nullptr, 0, false));
    // The control is made without a sprite, so it gets its size by hand. At 10, 10 in a dialog at
    // 100, 100 it covers 110 to 130 on both axes, and the mouse at 115 is inside.
    minimap.FindControl(28012)->m_width = minimap.FindControl(28012)->m_height = 20;
    CGUIDialog& members = Open(28017, false);
    g_nMouseX = 115, g_nMouseY = 115;
    std::vector<int> asked;
    for (int step = 0; step < 250; ++step) {
        const int before = stage->m_nMinimapListRequests;
        stage->UpdateMinimapLists();
        if (stage->m_nMinimapListRequests != before) asked.push_back(step);
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 120, 240}));
    EXPECT_TRUE(members.IsVisible());
    // Away from the button nothing more is asked.
    g_nMouseX = 0;
    // 200 steps are longer than the 120 between two requests, so a timer that ran without the
    // mouse over the button would be noticed here.
    for (int step = 0; step < 200; ++step) stage->UpdateMinimapLists();
    EXPECT_EQ(stage->m_nMinimapListRequests, 3);
    g_nMouseY = 0;
}

// The helper stands 20 above the toggle bar at 600, and each buff row that holds a state lifts it
// by 32: no row gives 580, one 548, two 516. With m_bShowHelper off the rows do not count, even
// when both hold a state.
TEST_F(HudUpkeep, TheHelperSitsByTheBuffRowsThatHoldAStateOr20AboveTheToggleBar) {
    jObject helper;
    stage->m_pHelperObj = &helper;
    CGUIDialog& toggle = Open(18609);
    toggle.SetLocation(500, 600);
    CGUIDialog& bar = Open(18621);
    CGUISlot* first = nullptr;
    CGUISlot* second = nullptr;
    ASSERT_TRUE(bar.AddSlot(18622, 0, 0, 0, 32, 32, false, &first));
    ASSERT_TRUE(bar.AddSlot(18634, 0, 32, 0, 32, 32, false, &second));
    ASSERT_TRUE(bar.AddSlot(18629, 32, 0, 0, 32, 32, false));
    first->m_nShownId = 3;
    struct Case {
        bool show;
        int second, y;
    } cases[] = {{false, 4, 580}, {true, 0, 600 - 52}, {true, 4, 600 - 84}};
    for (const Case& c : cases) {
        stage->m_bShowHelper = c.show;
        // The case's value goes to slot 18629. The local pointer of the same name is slot 18634,
        // which gets no id in this test.
        bar.GetSlot(18629)->m_nShownId = c.second;
        stage->PlaceHelperCharacter();
        EXPECT_EQ(static_cast<int>(helper.GetY()), c.y) << c.show << " " << c.second;
    }
    // A second row whose icon holds nothing and a first row likewise: the bar alone.
    first->m_nShownId = 0;
    bar.GetSlot(18629)->m_nShownId = 0;
    // m_bShowHelper is still on from the last case, so 580 here comes from the empty rows and not
    // from the switch.
    stage->PlaceHelperCharacter();
    EXPECT_EQ(static_cast<int>(helper.GetY()), 580);
    stage->m_pHelperObj = nullptr;
}

TEST_F(HudUpkeep, TheHelperIsCreatedOnceItsFilesArriveWithoutABoxForEachFailedStep) {
    fixture::ScopedCwd cwd("helperload");
    // Opened only after the change of folder, so that Vesk.log is written to the scratch folder,
    // where it is read below.
    g_Log.Open();
    // Files already reported as missing are remembered for the whole process. Without this reset
    // an earlier report could suppress the single log line expected for each file.
    ResetMissingFilesForTest();
    plat::dialog::ClearRecords();
    const std::u16string dir = g_szWorkDir;
    g_szWorkDir = cwd.Path().u16string();
    const int grade = g_nAccountGrade, job = g_MyInfoState.m_cJob1;
    g_nAccountGrade = 3;  // a game master, who would see the loaders' boxes
    // Without the files the helper stays uncreated, step after step, with one log line a file.
    for (int step = 0; step < 5; ++step) stage->CreateHelperCharacter();
    EXPECT_EQ(stage->m_pHelperObj, nullptr);
    EXPECT_TRUE(plat::dialog::Records().empty());
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    const std::string text(log.begin(), log.end());
    // Counts how often a text occurs in the log. Exactly one for each file after five steps proves
    // both that the failure was reported and that it was not repeated.
    const auto count = [&text](const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Cannot load helper_npc1.spr"), 1u) << text;
    EXPECT_EQ(count("Cannot load helper_npc8.spr"), 1u) << text;
    EXPECT_EQ(count("helper.mot"), 1u) << text;
    // The first sprite alone is not enough; with the motion the next step creates it.
    cwd.Dir().Write("helper_npc1.spr", fixture::SimpleSprite(1, 0xF800, 30, 60));
    stage->CreateHelperCharacter();
    // The helper needs its motion as well as the first sprite. The sprite that did load is kept
    // for the next try.
    EXPECT_EQ(stage->m_pHelperObj, nullptr);
    ASSERT_NE(stage->m_apSprHelperNpc[0], nullptr);
    cwd.Dir().Write("Image/Ui/Motion/helper.mot", fixture::SimpleMotion({fixture::Frame(2, 0)}));
    stage->CreateHelperCharacter();
    jObject* helper = stage->m_pHelperObj;
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetSprite(), stage->m_apSprHelperNpc[0]);
    EXPECT_EQ(helper->m_pMotion, stage->m_pMotHelper);
    EXPECT_EQ(helper->GetAction(), 0);
    EXPECT_EQ(helper->GetFrame(), 0);
    EXPECT_TRUE(helper->m_bActive);
    EXPECT_TRUE(helper->m_bShow);
    EXPECT_FALSE(helper->IsLoop());
    // Once it exists nothing more is loaded: with sprites missing the picture stays the first.
    for (int i = 2; i <= 8; ++i)
        cwd.Dir().Write("helper_npc" + std::to_string(i) + ".spr", fixture::SimpleSprite(1, 0x07E0, 20, 20));
    // With the helper in place the call returns without loading, so sprite 1 stays null although
    // its file now exists.
    stage->CreateHelperCharacter();
    EXPECT_EQ(stage->m_pHelperObj, helper);
    EXPECT_EQ(stage->m_apSprHelperNpc[1], nullptr);
    g_MyInfoState.m_cJob1 = 3;
    CGUIDialog& toggle = Open(18609);
    toggle.SetLocation(500, 600);
    stage->m_bShowHelper = false;
    stage->PlaceHelperCharacter();
    // Job 3 would choose sprite 3, but that one is not loaded, so the picture falls back to the
    // first.
    EXPECT_EQ(helper->GetSprite(), stage->m_apSprHelperNpc[0]);
    const int x = GetScreenWidth() + 15 - 30;
    EXPECT_EQ(static_cast<int>(helper->GetX()), x);
    EXPECT_EQ(static_cast<int>(helper->GetY()), 580);
    // Six numbers: the helper's place, then the corners of a box reaching 10 to either side and 20
    // up and down. For y = 580 that is 560 and 600.
    EXPECT_EQ((std::vector<int>(stage->m_rcHelper, stage->m_rcHelper + 6)),
              (std::vector<int>{x, 580, x - 10, 560, x + 10, 600}));
    // Released with the stage's resources, a new helper loads every sprite and follows the job.
    stage->ReleaseResources();
    EXPECT_EQ(stage->m_pHelperObj, nullptr);
    EXPECT_EQ(stage->m_pMotHelper, nullptr);
    stage->CreateHelperCharacter();
    ASSERT_NE(stage->m_pHelperObj, nullptr);
    for (jSprite* sprite : stage->m_apSprHelperNpc) EXPECT_NE(sprite, nullptr);
    stage->PlaceHelperCharacter();
    EXPECT_EQ(stage->m_pHelperObj->GetSprite(), stage->m_apSprHelperNpc[3]);
    EXPECT_TRUE(plat::dialog::Records().empty());
    g_nAccountGrade = grade;
    g_MyInfoState.m_cJob1 = static_cast<int8_t>(job);
    g_szWorkDir = dir;
    ResetMissingFilesForTest();
}

TEST_F(HudUpkeep, TheFateWarNoticeIsLaidOutForTheFactionAndLevelOnceItsDelayRunsOut) {
    jObject_MyPlayer me;
    stage->m_pMyPlayer = &me;
    g_pMyPlayer = &me;
    CGUIDialog& notice = Open(70635, false);
    notice.SetSize(300, 120);
    for (int id = 70636; id <= 70641; ++id) ASSERT_TRUE(notice.AddStatic(id, 0, 0, nullptr, 0, false));
    const int channel = g_MyCharSelect.GetChannelIndex();
    // One row is a player and war situation with the expected notice. Controls 70639 and 70640
    // swap on channel 5, and 70638 is hidden exactly when 70637 has state 1: for war state 1 on
    // channel 5 and for war state 10 on channel 0.
    struct Case {
        int faction, level, count, channel, war;
        uint8_t second;
        bool shown;
        int state36, state37;
        bool at38, at39, at40;
    } cases[] = {
        {0, 40, 0, 0, 0, 0, true, 0, 0, true, true, false},
        {1, 100, 24, 5, 0, 0, true, 2, 0, true, false, true},
        {2, 131, 0, 0, 0, 0, true, 4, 0, true, true, false},
        {2, 194, 0, 0, 0, 1, true, 5, 0, true, true, false},
        {0, 70, 0, 5, 1, 0, true, 0, 1, false, false, true},
        {1, 71, 0, 0, 10, 0, true, 2, 1, false, true, false},
        {1, 71, 0, 5, 10, 0, true, 2, 0, true, false, true},
        {0, 50, 25, 0, 0, 0, false},
        {255, 50, 0, 0, 0, 0, false},
        // A level outside every band skips the band test.
        {0, 39, 0, 0, 0, 0, true, 0, 0, true, true, false},
        {0, 195, 0, 0, 0, 0, true, 0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        notice.SetVisible(false);
        me.m_byFaction = static_cast<uint8_t>(c.faction), me.m_byLevel = static_cast<uint8_t>(c.level);
        g_FateWar.Reset();
        // The participant counts of side A, then side B, by level band.
        const int side = c.faction == 2 ? (c.second ? 1 : 0) : c.faction;
        // Faction 1 at level 100 is side 1, band 1, so its count goes to 8 + 4 + 1 = 13. A count
        // of 24 still shows the notice, while 25 in the band of the player's own side keeps it
        // closed. Faction 255 has no side and gets no entry.
        if (c.faction <= 2) g_FateWar.m_Score[8 + 4 * side + (c.level <= 70 ? 0 : c.level <= 100 ? 1 : c.level <= 130 ? 2 : 3)] = c.count;
        g_FateWar.m_nAnnouncedTeam = static_cast<int8_t>(c.second);
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_FateWar.m_nState = c.war;
        // A delay of 3 means two silent calls and the notice on the third, which also takes the
        // flag down, whether or not the notice is shown.
        g_FateWar.m_bDelayedOpen = 1, g_FateWar.m_nDelayedOpenTimer = 3;
        // Nothing while the delay runs.
        stage->UpdateFateWarNotice();
        stage->UpdateFateWarNotice();
        EXPECT_FALSE(notice.IsVisible());
        stage->UpdateFateWarNotice();
        EXPECT_EQ(g_FateWar.m_bDelayedOpen, 0);
        ASSERT_EQ(notice.IsVisible(), c.shown) << c.faction << " " << c.level << " " << c.count;
        if (!c.shown) continue;
        EXPECT_EQ(notice.FindControl(70636)->m_nState, c.state36) << c.faction << " " << int(c.second);
        EXPECT_EQ(notice.FindControl(70637)->m_nState, c.state37) << c.channel << " " << c.war;
        EXPECT_TRUE(notice.FindControl(70637)->GetVisible());
        EXPECT_EQ(notice.FindControl(70638)->GetVisible(), c.at38) << c.channel << " " << c.war;
        EXPECT_EQ(notice.FindControl(70639)->GetVisible(), c.at39) << c.channel;
        EXPECT_EQ(notice.FindControl(70640)->GetVisible(), c.at40) << c.channel;
        EXPECT_TRUE(notice.FindControl(70641)->GetVisible());
        EXPECT_EQ(notice.m_x, (GetScreenWidth() - 300) / 2);
        // Half the screen height less the notice's own 120, plus 100: its top edge lies 20 above
        // the middle.
        EXPECT_EQ(notice.m_y, GetScreenHeight() / 2 - 120 + 100);
    }
    // On theme 64, or with the notice already up, the flag goes and nothing changes.
    me.m_byFaction = 0, me.m_byLevel = 50;
    g_FateWar.Reset();
    g_FateWar.m_bDelayedOpen = 1;
    notice.SetVisible(false);
    g_nTheme = 64;
    stage->UpdateFateWarNotice();
    EXPECT_FALSE(notice.IsVisible());
    EXPECT_EQ(g_FateWar.m_bDelayedOpen, 0);
    g_FateWar.Reset();
    g_MyCharSelect.SetChannelIndex(channel);
    stage->m_pMyPlayer = nullptr;
    g_pMyPlayer = nullptr;
}

// The skill bar's rise goes from 0 on the first step to 84 on the eighth, on top of a constant 30.
// The ten steps run past that end to show that the state drops to 0 and the index stays at 7.
TEST_F(HudUpkeep, TheBottomStackRisesStepByStepAndStops) {
    CGUIDialog& skills = Open(32100);
    CGUIDialog& buffs = Open(32000);
    stage->m_nHudSlideState = 1;
    stage->m_nHudSlideIndex = 0;
    const int base = GetScreenHeight() - 50;
    std::vector<int> ys;
    for (int i = 0; i < 10; ++i) {
        stage->UpdateHudStack();
        ys.push_back(skills.m_y);
    }
    EXPECT_EQ(ys.front(), base - 0 - 30);
    EXPECT_EQ(ys[7], base - 84 - 30);
    EXPECT_EQ(stage->m_nHudSlideState, 0);
    EXPECT_EQ(stage->m_nHudSlideIndex, 7);
    EXPECT_EQ(buffs.m_y, base - 34);
}

TEST_F(HudUpkeep, TheInventoryDrawerShowsTwelveEntriesInPagesOfFour) {
    CGUIDialog& inven = Open(11000);
    for (int id = 11058; id <= 11061; ++id) ASSERT_TRUE(inven.AddStatic(id, 0, 0, nullptr, 0, false));
    for (int id = 11062; id <= 11065; ++id) ASSERT_TRUE(inven.AddStatic(id, 0, 0, nullptr, 0, false));
    // The side list's records: action id, shown byte, index of the selection byte, icon.
    TB_CONVENIENTFUNCTION records[MyStage::kDrawerEntries] = {};
    for (int i = 0; i < MyStage::kDrawerEntries; ++i) {
        const int32_t action = 100 + i;
        // The record is a plain byte array, so the four-byte action id is copied in and out with
        // memcpy instead of being read through a cast pointer.
        std::memcpy(records[i].aby4, &action, sizeof action);
        records[i].aby4[4] = 1;
        records[i].aby4[6] = static_cast<uint8_t>(i);
        records[i].aby4[7] = static_cast<uint8_t>(10 + i);
    }
    // The table is used in place and not copied: the change to records[0] further down takes
    // effect without another call. It must therefore be taken back before the local array goes.
    SetConvenientSlotTable(records, MyStage::kDrawerEntries);
    stage->m_acDrawerSlotState[5] = -1;
    stage->m_bDrawerOpen = 1;
    // Pages count from 0, so page 1 holds entries 4 to 7, with icons 14 to 17 and actions 104 to
    // 107. Entry 5, switched off above, is the second of them and falls on control 11063.
    g_ConvenientPage = 1;
    stage->LayoutInventoryDrawer();
    EXPECT_EQ(g_ConvenientPageCount, 3);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(inven.GetStatic(11062 + k)->m_nValue, 14 + k) << k;
        EXPECT_TRUE(inven.GetStatic(11062 + k)->m_bVisible) << k;
        int32_t action = 0;
        std::memcpy(&action, g_ConvenientPageSlots[k].aby4, sizeof action);
        EXPECT_EQ(action, 104 + k);
    }
    EXPECT_EQ(inven.GetStatic(11063)->m_nButtonState, 0) << "selection byte -1 disables the entry";
    EXPECT_EQ(inven.GetStatic(11062)->m_nButtonState, 1);
    // An emptied entry shifts the rest; closed, the page goes back to 0.
    records[0].aby4[4] = 0;
    stage->LayoutInventoryDrawer();
    // With entry 0 left out, the eleven others move up by one and page 1 begins with entry 5,
    // whose icon is 10 + 5 = 15.
    EXPECT_EQ(inven.GetStatic(11062)->m_nValue, 15);
    stage->m_bDrawerOpen = 0;
    stage->LayoutInventoryDrawer();
    EXPECT_EQ(g_ConvenientPage, 0);
    SetConvenientSlotTable(nullptr, 0);
    // The page's slots and the page count are globals too; they go back to an empty single page so
    // that no entry of this test is left behind.
    std::memset(g_ConvenientPageSlots, 0, sizeof g_ConvenientPageSlots);
    g_ConvenientPageCount = 1;
}

// Covers the two ends of the letter's way: in flight the first update plays sound 464 and raises
// the flag that keeps it from playing again, and at rest the place is set by the screen alone.
TEST_F(HudUpkeep, TheArrivingLetterPlaysItsSoundOnceAndRestsInTheCorner) {
    fixture::StageRulesSound sound;
    // The sound's folder is the current one while the mixer lives.
    std::filesystem::create_directories("sound/ETC");
    fixture::WriteAll("sound/ETC/paperarrive.wav", fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 64, 8000)));
    jObject letter;
    letter.m_bShow = true;
    letter.SetPos(100.0, 100.0);
    letter.m_fTargetX = 400.0f, letter.m_fTargetY = 100.0f;
    g_pLetterObj = &letter;
    g_bLetterSoundPlayed = 0;
    stage->UpdateLetter();
    EXPECT_EQ(g_bLetterSoundPlayed, 1);
    EXPECT_TRUE(sound.Played(464));
    // Resting, it sits at the mailbox corner whatever its place.
    letter.m_nAction = 2;  // no motion: the action is set as the landing leaves it
    // Moved far from the corner on purpose: the update must put the letter at 312 and 35 above the
    // bottom edge without using its former place or its target.
    letter.SetPos(0.0, 0.0);
    stage->UpdateLetter();
    EXPECT_EQ(static_cast<int>(letter.GetX()), 312);
    EXPECT_EQ(static_cast<int>(letter.GetY()), GetScreenHeight() - 35);
    g_pLetterObj = nullptr;
    g_bLetterSoundPlayed = 0;
}

}  // namespace
