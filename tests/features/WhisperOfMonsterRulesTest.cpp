// The WhisperOfMonster event's map tests, its attack and input rules, the guide's timeline and
// the timers and cooldowns of its HUD.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "game/MyInfoState.h"
#include "protocol/MessengerGuild.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CWhisperOfMonster.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "protocol/OptionData.h"
#include "stage/Encyclopedia.h"
#include "support/ScopedGameDialog.h"
#include "support/MotionWriter.h"
#include "support/OneFrameMotion.h"
#include "support/SolidSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/TestDisplay.h"
#include "media/device/jD3DDevice.h"

namespace whisperrulestest {

// The event lives in one global object, and its rules also read global map, war and option values.
// The fixture therefore clears them before and after each test, so no phase, guide or map number
// carries over.
class WhisperRules : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // The guide pointers and the player pointer refer to members of this fixture, which are
    // destroyed right after this, so the globals must let go of them first. The real clock comes
    // back for later tests.
    void TearDown() override {
        Reset();
        g_WhisperOfMonster.m_pGuidePointerSprite = g_WhisperOfMonster.m_pGuideMessageSprite = nullptr;
        g_pMyPlayer = nullptr;
        plat::clock::UseVirtualClock(false);
    }
    static void Reset() {
        CWhisperOfMonster& w = g_WhisperOfMonster;
        w.m_nPhase = w.m_nSubState = 0;
        w.ResetPlay();
        w.m_bCameraFollow = 0;
        w.m_bGuideRunning = 0;
        w.m_nGuideKind = w.m_nGuideStep = w.m_nGuideSubStep = w.m_nGuideCounter = 0;
        // -1 stands for no message, since 0 is a valid message number: one test starts a guide
        // with it.
        w.m_nGuideMessage = -1;
        g_nTheme = g_nStage = 0;
        g_bOnTheme77 = false;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nCastleWarState = 0;
        g_nOption24 = 0;
    }
    // The fixture owns both sprites and the global only borrows them, so they live until TearDown
    // has cleared the pointers.
    void WithGuideSprites() {
        pointer = fixture::MakeSolidSprite({{8, 8, 0xFFFFFF}});
        message = fixture::MakeSolidSprite({{8, 8, 0xFFFFFF}});
        g_WhisperOfMonster.m_pGuidePointerSprite = pointer.get();
        g_WhisperOfMonster.m_pGuideMessageSprite = message.get();
    }
    // The guide advances by calls of UpdateGuide, not by milliseconds, so its tests need no
    // virtual clock and give their times as numbers of updates.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) g_WhisperOfMonster.UpdateGuide();
    }
    std::unique_ptr<jSprite> pointer, message;
    jObject_MyPlayer me;
};

// Checks both ends of each stage range and their neighbours: 1 and 3 are lobbies but 0 and 4 are
// not, 11 and 15 are battle maps but 10 and 16 are not. Themes 102 and 104 fail even with a stage
// inside a range.
TEST_F(WhisperRules, OnlyTheme103NamesTheLobbiesAndTheBattleMaps) {
    struct Case {
        int theme, stage;
        bool lobby, field;
    } cases[] = {{103, 1, true, false},  {103, 3, true, false},   {103, 4, false, false}, {103, 10, false, false},
                 {103, 11, false, true}, {103, 15, false, true},  {103, 16, false, false}, {103, 0, false, false},
                 {102, 2, false, false}, {104, 12, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsWhisperOfMonsterLobby(c.theme, c.stage), c.lobby) << c.theme << "/" << c.stage;
        EXPECT_EQ(IsWhisperOfMonsterField(c.theme, c.stage), c.field) << c.theme << "/" << c.stage;
    }
}

// Several rows sit on the edges of a rule: 198 is hidden but 199 is not, 200 and 1999 are hidden
// but 2000 is not, and in theme 10 stage 21 is hidden, 29 shown and 35 hidden again.
TEST_F(WhisperRules, TheEntryIconIsHiddenOnTheListedMaps) {
    struct Case {
        int theme, stage;
        bool hidden;
    } cases[] = {{103, 2, true},  {102, 1, true},  {100, 1, true},  {198, 5, true},   {199, 1, false},
                 {200, 1, true},  {1999, 1, true}, {2000, 1, false}, {10, 21, true},  {15, 28, true},
                 {10, 29, false}, {101, 4, true},  {1, 96, true},   {64, 3, true},    {10, 35, true},
                 {23, 17, true},  {35, 3, true},   {66, 6, true},   {66, 7, false},   {2, 5, false}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(IsWhisperIconHiddenMap(), c.hidden) << c.theme << "/" << c.stage;
    }
    // The table has just shown the icon visible on 2/5, so from here on the map cannot be what
    // hides it. Each step moves the previous war state off 2 before it sets the next condition, so
    // no check passes on a 2 left over from the one before.
    g_nTheme = 2, g_nStage = 5;
    g_MyInfoState.m_nGuildWarState = 2;
    EXPECT_TRUE(IsWhisperIconHiddenMap());
    g_MyInfoState.m_nGuildWarState = 1;
    g_nCastleWarState = 2;
    EXPECT_TRUE(IsWhisperIconHiddenMap());
    g_nCastleWarState = 1;
    g_bOnTheme77 = true;
    EXPECT_TRUE(IsWhisperIconHiddenMap());
}

// Both players must be of kind 6, and then the pair of sides decides. The protected flag stops
// side 4 on side 3, but neither side 1 on side 4 nor side 2 on side 3, so it cannot be treated as
// a general shield.
TEST_F(WhisperRules, AttacksFollowTheSidesOnlyInTheBattle) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    g_nTheme = 103, g_nStage = 12;
    w.m_nPhase = 3;
    struct Case {
        uint8_t aKind, aSide, tKind, tSide, tProtected;
        bool hit;
    } cases[] = {
        {6, 1, 6, 2, 0, true},  {6, 1, 6, 1, 0, false}, {6, 1, 6, 3, 0, false}, {6, 1, 6, 4, 1, true},
        {6, 2, 6, 2, 0, true},  {6, 2, 6, 1, 0, true},  {6, 2, 6, 3, 1, true},  {6, 2, 6, 4, 0, false},
        {6, 3, 6, 4, 0, true},  {6, 4, 6, 3, 1, false}, {6, 3, 6, 1, 0, false}, {6, 5, 6, 3, 0, false},
        {5, 1, 6, 2, 0, false}, {6, 1, 0, 2, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.CanAttack(c.aKind, c.aSide, c.tKind, c.tSide, c.tProtected), c.hit)
            << int(c.aSide) << " on " << int(c.tSide) << " protected " << int(c.tProtected);
    // Outside phase 3 the sides do not matter on a battle map: side 1 on side 1, refused in the
    // table above, is allowed here.
    for (int phase : {0, 1, 2, 4}) {
        w.m_nPhase = static_cast<uint8_t>(phase);
        EXPECT_TRUE(w.CanAttack(6, 1, 6, 1, 0)) << phase;
    }
    // Stage 2 is a lobby. There even side 1 on side 2, a hit in the battle, is refused, and phase
    // 3 does not change that.
    g_nTheme = 103, g_nStage = 2;
    for (int phase : {0, 3}) {
        w.m_nPhase = static_cast<uint8_t>(phase);
        EXPECT_FALSE(w.CanAttack(6, 1, 6, 2, 0)) << phase;
    }
}

// Changes one value at a time. Side 1 is locked in phase 2 at sub-state 2 while the countdown
// runs, and sub-state 1 frees it. Side 3 is locked only while the camera follows, and a countdown
// of 0 frees it although the camera flag is still set.
TEST_F(WhisperRules, InputLocksDuringTheIntroAndTheGuardian) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    g_nTheme = 103, g_nStage = 12;
    g_pMyPlayer = &me;
    me.m_byWomSide = 1;
    w.m_nPhase = 2, w.m_nSubState = 2;
    w.m_nCountdown = 10, w.m_bCountdownRunning = 1;
    EXPECT_TRUE(w.IsInputLocked());
    w.m_nSubState = 1;
    EXPECT_FALSE(w.IsInputLocked());
    me.m_byWomSide = 3;
    EXPECT_FALSE(w.IsInputLocked()) << "others only while the camera follows";
    w.m_bCameraFollow = 1;
    EXPECT_TRUE(w.IsInputLocked());
    w.m_nCountdown = 0;
    EXPECT_FALSE(w.IsInputLocked());
    w.m_nPhase = 3;
    // The start tick must not be 0 here, because 0 stands for no guardian and no cooldown, as the
    // guardian test below shows.
    w.m_bGuardianActive = 1, w.m_dwGuardianStart = 5;
    EXPECT_TRUE(w.IsInputLocked());
    g_nStage = 2;
    EXPECT_FALSE(w.IsInputLocked()) << "off the battle maps nothing locks";
}

// With the option on, StartGuide changes nothing: the message stays -1 and the step 0, just as
// Reset left them, although 6 was passed as the message.
TEST_F(WhisperRules, TheGuideOptionStopsEveryStarter) {
    g_nOption24 = 1;
    g_WhisperOfMonster.StartGuide(2, 6);
    EXPECT_FALSE(g_WhisperOfMonster.m_bGuideRunning);
    EXPECT_EQ(g_WhisperOfMonster.m_nGuideMessage, -1);
    EXPECT_EQ(g_WhisperOfMonster.m_nGuideStep, 0);
}

TEST_F(WhisperRules, ASecondStartRestartsAtStepOne) {
    WithGuideSprites();
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.StartGuide(0, 0);
    // Thirty updates bring the first guide to step 3, so the second start has progress to throw
    // away. Kind, message, step and counter must all come from the new start; a counter left at 30
    // would put the new guide in the middle of its timeline.
    Steps(30);
    EXPECT_EQ(w.m_nGuideStep, 3);
    EXPECT_EQ(w.m_nGuideSubStep, 3);
    w.StartGuide(4, 10);
    EXPECT_EQ(w.m_nGuideKind, 4);
    EXPECT_EQ(w.m_nGuideStep, 1);
    EXPECT_EQ(w.m_nGuideSubStep, 1);
    EXPECT_EQ(w.m_nGuideCounter, 0);
    EXPECT_EQ(w.m_nGuidePointerX, 158);
    EXPECT_EQ(w.m_nGuideMessage, 10);
}

// Each mark gives the state after that many updates in all, counted from the start. Guide 1 begins
// with message 4 and has changed to message 5 by update 265.
TEST_F(WhisperRules, TheShortGuidesRunTheirTimeline) {
    WithGuideSprites();
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.StartGuide(1, 4);
    struct Mark {
        int at, step, sub, message;
    } marks[] = {{10, 2, 1, 4},  {13, 3, 1, 4},  {35, 3, 4, 4},  {240, 7, 5, 4},  {265, 10, 6, 5},
                 {480, 11, 8, 5}, {490, 13, 8, 5}, {500, 14, 8, 5}};
    int done = 0;
    for (const Mark& m : marks) {
        // Runs only the updates missing since the last mark: 10, then 3, then 22 to reach 35.
        Steps(m.at - done);
        done = m.at;
        EXPECT_EQ(w.m_nGuideStep, m.step) << m.at;
        EXPECT_EQ(w.m_nGuideSubStep, m.sub) << m.at;
        EXPECT_EQ(w.m_nGuideMessage, m.message) << m.at;
    }
    EXPECT_TRUE(w.m_bGuideRunning);
    // Step 14 is still running after 500 updates; it is update 501 that ends the guide.
    Steps(1);
    EXPECT_FALSE(w.m_bGuideRunning);

    // The single message stops at step 9's end.
    w.StartGuide(3, 8);
    Steps(260);
    // Guide 3 reaches the same last step as guide 1, but after 260 updates and with message 8
    // unchanged, because there is no second message to wait for.
    EXPECT_EQ(w.m_nGuideStep, 14);
    EXPECT_EQ(w.m_nGuideMessage, 8);
    Steps(1);
    EXPECT_FALSE(w.m_bGuideRunning);
}

// An open blocking window stops the counter, and blocked updates are not made up later. The inner
// braces matter, because each scoped dialog stays open until its block ends.
TEST_F(WhisperRules, BlockingWindowsFreezeTheGuide) {
    WithGuideSprites();
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.StartGuide(0, 0);
    Steps(7);
    {
        fixture::ScopedGameDialog third(70773, 0, 0);
        Steps(50);
        EXPECT_EQ(w.m_nGuideCounter, 7);
    }
    {
        fixture::ScopedGameDialog one(70692, 0, 0);
        Steps(3);
        EXPECT_EQ(w.m_nGuideCounter, 10) << "one of the pair alone does not block";
        // Both dialogs of the pair are open from here to the end of the block, so the next three
        // updates leave the counter at 10.
        fixture::ScopedGameDialog two(70712, 0, 0);
        Steps(3);
        EXPECT_EQ(w.m_nGuideCounter, 10);
    }
    Steps(3);
    // The counter goes on from 10. Of the 66 updates made in this test only the 13 unblocked ones
    // count.
    EXPECT_EQ(w.m_nGuideCounter, 13);
    EXPECT_EQ(w.m_nGuideStep, 3);
}

// The colours do not follow a steady scale, so one list of rising limits in the order red, yellow,
// white would be wrong. They run red below 60 seconds, yellow to 299 and white to 599, but 600 is
// yellow again, 1200 red, 1400 yellow and 1500 white.
TEST_F(WhisperRules, TimerColoursGoByTheMinutes) {
    struct Case {
        int seconds;
        uint32_t colour;
    } cases[] = {{0, 0xFFFF0000},   {59, 0xFFFF0000},  {60, 0xFFFFFF00},  {299, 0xFFFFFF00},
                 {300, 0xFFFFFFFF}, {599, 0xFFFFFFFF}, {600, 0xFFFFFF00}, {1200, 0xFFFF0000},
                 {1400, 0xFFFFFF00}, {1500, 0xFFFFFFFF}};
    for (const Case& c : cases) EXPECT_EQ(CWhisperOfMonster::TimerColour(c.seconds), c.colour) << c.seconds;
}

TEST_F(WhisperRules, TheGuardianEndsAtSixteenSecondsAndCoolsForThirty) {
    // The virtual clock starts at 50000 rather than 0, so the start tick taken from it below is
    // not 0, the value that means no guardian.
    plat::clock::UseVirtualClock(true, 50000);
    CWhisperOfMonster& w = g_WhisperOfMonster;
    g_nTheme = 103, g_nStage = 12;
    g_pMyPlayer = &me;
    me.m_byWomSide = 3;
    w.m_nPhase = 3;
    w.m_bGuardianActive = 1;
    w.m_dwGuardianStart = plat::clock::TickMs();
    w.m_nGuardianStep = 0;
    int stepped = 0;
    // Moves the clock in steps of 25 ms with an Update after each, as a running game would. The
    // count of milliseconds is kept between calls, so each target is measured from the guardian's
    // start: RunTo(15500) after RunTo(15475) makes a single step.
    auto RunTo = [&](uint32_t ms) {
        while (static_cast<uint32_t>(stepped) < ms) {
            plat::clock::AdvanceVirtual(25);
            stepped += 25;
            w.Update();
        }
    };
    RunTo(15475);
    EXPECT_TRUE(w.m_bGuardianActive) << "15.475 s rounds to 15";
    RunTo(15500);
    EXPECT_FALSE(w.m_bGuardianActive) << "15.5 s rounds to 16";
    // The guardian is over but its start tick stays, because the cooldown is measured from the
    // same moment. Clearing it together with the active flag would end the cooldown 14 seconds
    // early.
    EXPECT_NE(w.m_dwGuardianStart, 0u);
    RunTo(29975);
    // Sixty steps in 30 seconds make one for each half second, and the last is already reached one
    // update before the cooldown ends.
    EXPECT_EQ(w.m_nGuardianStep, 60);
    EXPECT_NE(w.m_dwGuardianStart, 0u);
    RunTo(30000);
    EXPECT_EQ(w.m_dwGuardianStart, 0u) << "the cooldown icon runs 30 s";
    EXPECT_EQ(w.m_nGuardianStep, 0);
}

// The player keeps form 6 throughout, so the side alone decides whether the skill starts. On side
// 2 the call must not even begin a cooldown.
TEST_F(WhisperRules, TheMonsterSkillCoolsForFifteenSecondsAndSideTwoHasNone) {
    plat::clock::UseVirtualClock(true, 50000);
    CWhisperOfMonster& w = g_WhisperOfMonster;
    g_nTheme = 103, g_nStage = 12;
    g_pMyPlayer = &me;
    me.m_WomForm.Set(6);
    me.m_byWomSide = 2;
    w.m_nPhase = 3;
    w.UseMonsterSkill();
    EXPECT_FALSE(w.m_bMonsterSkillCooling) << "side 2 has no skill";
    me.m_byWomSide = 1;
    w.UseMonsterSkill();
    ASSERT_TRUE(w.m_bMonsterSkillCooling);
    EXPECT_EQ(w.m_nMonsterSkillStep, 0);
    // Stops 100 ms short of the 15 seconds. The second loop goes on to 15300 ms, so the test
    // brackets the end of the cooldown without fixing the exact update on which it falls.
    for (int t = 0; t < 14900; t += 25) {
        plat::clock::AdvanceVirtual(25);
        w.Update();
    }
    EXPECT_TRUE(w.m_bMonsterSkillCooling);
    for (int t = 0; t < 400; t += 25) {
        plat::clock::AdvanceVirtual(25);
        w.Update();
    }
    EXPECT_FALSE(w.m_bMonsterSkillCooling);
    EXPECT_EQ(w.m_dwMonsterSkillStart, 0u);
}

}  // namespace whisperrulestest

namespace whisperhudtest {

// The HUD's numbers and icons in the back buffer of a test display.
class WhisperHud : public ::testing::Test {
protected:
    // Puts a player with a one-frame body on battle map 103/12 in phase 3. The HUD places its
    // numbers relative to that player, so he needs a sprite, a motion and a position before his
    // place on the screen can be asked for.
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        CWhisperOfMonster& w = g_WhisperOfMonster;
        w.m_nPhase = 3, w.m_nSubState = 0;
        w.m_nBonusSteps = 0;
        g_nTheme = 103, g_nStage = 12;
        me.m_bActive = true;
        // A body of one frame, so the player has a place on the screen.
        body = fixture::MakeSolidSprite({{4, 4, 0x010101}});
        ASSERT_TRUE(fixture::ReadOneFrameMotion(motion));
        me.SetSprite(body.get());
        me.m_pMotion = &motion;
        me.SetAction(0);
        me.SetPos(400.0, 300.0);
        g_pMyPlayer = &me;
        // Black reads back as 0 in a 16-bit pixel, so the tests can take 0 to mean that nothing
        // was drawn there.
        display.Device().Clear(0xFF000000, 1.0f);
    }
    // The HUD sprites belong to the test bodies and are gone by now, so the global's pointers to
    // them are cleared before the next test can draw.
    void TearDown() override {
        CWhisperOfMonster& w = g_WhisperOfMonster;
        w.m_pScoreSprite = w.m_pBonusSprite = w.m_pMonsterSkillSprite = nullptr;
        w.m_nPhase = w.m_nSubState = 0;
        w.m_nBonusSteps = 0;
        std::memset(w.m_abBonus + 12, 0, 8);
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
    }
    // Returns the pixel as 16-bit RGB565, which is why expected colours go through Rgb565 first. A
    // failed read is reported with its position and gives 0.
    uint16_t Px(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p)) << x << "," << y;
        return p;
    }
    // The results go out by reference because ASSERT_TRUE needs a function that returns void. On
    // failure it leaves only this helper, and the calling test goes on with its zeros.
    void ScreenPos(int& sx, int& sy) {
        ASSERT_TRUE(me.GetScreenPos(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, &sx, &sy));
    }
    // The points lie as a 32-bit number at offset 12 of a byte array; copying the bytes avoids a
    // misaligned write through a cast pointer.
    void SetBonus(int32_t points) { std::memcpy(g_WhisperOfMonster.m_abBonus + 12, &points, 4); }

    // Members are destroyed in reverse order, so the display, declared first, outlives the body
    // sprite that was made while it was ready.
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jSprite> body;
    jMotion motion;
    jObject_MyPlayer me;
};

// The panel is the third frame, and the two before it have other colours, so drawing the wrong
// frame fails. It is 12 by 6 pixels: the checks take its first pixel, its last at +11, +5, and one
// just outside on the left and on top.
TEST_F(WhisperHud, TheOwnScorePanelStandsBelowAndLeftOfThePlayer) {
    std::unique_ptr<jSprite> score =
        fixture::MakeSolidSprite({{4, 4, 0x101010}, {4, 4, 0x202020}, {12, 6, 0x30C060}});
    g_WhisperOfMonster.m_pScoreSprite = score.get();
    int sx = 0, sy = 0;
    ScreenPos(sx, sy);
    g_WhisperOfMonster.DrawMyScore();
    const uint16_t panel = fixture::Rgb565(0x30C060);
    EXPECT_EQ(Px(sx - 45, sy + 35), panel);
    EXPECT_EQ(Px(sx - 45 + 11, sy + 35 + 5), panel);
    EXPECT_NE(Px(sx - 46, sy + 35), panel);
    EXPECT_NE(Px(sx - 45, sy + 34), panel);
}

// The own score beside the panel is drawn, not only measured: its digits reach the back buffer.
TEST_F(WhisperHud, TheOwnScoreIsDrawnBesideItsPanel) {
    ASSERT_NE(g_pFontManager, nullptr);
    std::unique_ptr<jSprite> score = fixture::MakeSolidSprite({{4, 4, 0x101010}, {4, 4, 0x202020}, {2, 2, 0x30C060}});
    g_WhisperOfMonster.m_pScoreSprite = score.get();
    int sx = 0, sy = 0;
    ScreenPos(sx, sy);
    display.Device().BeginScene();
    g_WhisperOfMonster.DrawMyScore();
    // The text has to be flushed inside the scene, before the pixels are read.
    g_pFontManager->Flush();
    display.Device().EndScene();
    int lit = 0;
    // The panel is only 2 by 2 here and stands at sx - 45, well left of this box, so it cannot be
    // counted as part of the digits.
    for (int y = sy + 36; y < sy + 60; ++y)
        for (int x = sx + 6; x < sx + 40; ++x) lit += Px(x, y) != 0 ? 1 : 0;
    EXPECT_GT(lit, 0);
}

TEST_F(WhisperHud, ABonusOfTenThousandDrawsThePlusAndOneZero) {
    std::vector<fixture::SolidFrame> digits;
    // Gives each frame its own red, from 0x300040 for frame 0 to 0xD00040 for frame 10. The steps
    // are wide enough to stay distinct in 16-bit colour, so a pixel tells which character was
    // drawn.
    for (int f = 0; f <= 10; ++f) digits.push_back({6, 6, 0x100000u * static_cast<uint32_t>(f + 3) + 0x40});
    std::unique_ptr<jSprite> bonus = fixture::MakeSolidSprite(digits);
    g_WhisperOfMonster.m_pBonusSprite = bonus.get();
    SetBonus(10000);
    g_WhisperOfMonster.m_nBonusSteps = 80;
    int sx = 0, sy = 0;
    ScreenPos(sx, sy);
    // The bonus stands 50 pixels to one side of the player, and his direction picks the side: left
    // of him for 0 and above, right of him below 0.
    const int dir = me.m_nDirection >= 0 ? 1 : -1;
    const int x = sx - dir * 50, y = sy - 50;
    g_WhisperOfMonster.DrawBonusScore();
    // Characters are 15 pixels apart with the last digit at x, and each sample lies 2 pixels
    // inside a 6 by 6 frame. For 10000 there is a plus at x - 15 and a 0 at x, with nothing on
    // either side.
    EXPECT_EQ(Px(x - 15 + 2, y + 2), fixture::Rgb565(digits[10].rgb)) << "the plus sign";
    EXPECT_EQ(Px(x + 2, y + 2), fixture::Rgb565(digits[0].rgb)) << "a single 0";
    EXPECT_EQ(Px(x - 30 + 2, y + 2), 0) << "no thousands digit";
    EXPECT_EQ(Px(x + 15 + 2, y + 2), 0);

    // Without this clear the plus sign of the first draw would still be there and the last check
    // would fail.
    display.Device().Clear(0xFF000000, 1.0f);
    SetBonus(0);
    g_WhisperOfMonster.DrawBonusScore();
    EXPECT_EQ(Px(x - 15 + 2, y + 2), 0) << "no bonus, nothing drawn";
}

TEST_F(WhisperHud, OnlyTheMonsterPlayerSeesTheSideOneSkillIcon) {
    // Both frames have the same colour, so the check holds whichever of them the skill's state
    // selects.
    std::unique_ptr<jSprite> skill = fixture::MakeSolidSprite({{20, 20, 0xC04080}, {20, 20, 0xC04080}});
    g_WhisperOfMonster.m_pMonsterSkillSprite = skill.get();
    me.m_WomForm.Set(6);
    const uint16_t icon = fixture::Rgb565(0xC04080);
    struct Case {
        uint8_t side;
        bool shown;
    } cases[] = {{1, true}, {2, false}};
    for (const Case& c : cases) {
        me.m_byWomSide = c.side;
        // Wipes the icon drawn for side 1; otherwise it would still be found when side 2 is
        // checked.
        display.Device().Clear(0xFF000000, 1.0f);
        g_WhisperOfMonster.Draw();
        EXPECT_EQ(Px(10, 30) == icon, c.shown) << int(c.side);
    }
}

}  // namespace whisperhudtest
