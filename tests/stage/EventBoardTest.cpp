// The castle-war boards' record: the popup ramps and state changes, the notice's life, the
// warp map's hover regions, the clock and its tick from another thread, the two messages that
// fill a board, and the activation that loads the pictures written by our own writers.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "StageFixture.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "platform/Clock.h"
#include "stage/EventBoard.h"
#include "support/ScopedCwd.h"
#include "support/ShowsArt.h"

namespace {

// Every test starts with a board not yet active, the cursor at 0, 0 and a clock that moves only
// when a test advances it, so times can be compared exactly. A test that sets m_bActive by hand
// does so to step the board without an activation, which would look for pictures.
class EventBoardTest : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The start is not 0, so a clock tick stamped with the current time can be told from the 0
        // that SetState leaves.
        plat::clock::UseVirtualClock(true, 100000);
        g_nMouseX = g_nMouseY = 0;
    }
    void TearDown() override {
        // The board is a member and outlives TearDown, so what it holds is given up here, before
        // the stage goes down.
        board.Release();
        g_nMouseX = g_nMouseY = 0;
        plat::clock::UseVirtualClock(false);
        StageTest::TearDown();
    }
    // A 24-byte message: the header words, then the body bytes from offset 12.
    static std::vector<uint8_t> Message(uint16_t id, const std::vector<uint8_t>& body) {
        // The zero fill makes body bytes a test leaves out read as 0. Body byte n lands at message
        // offset 12 + n, and bytes past the twelfth are cut.
        std::vector<uint8_t> m(24, 0);
        m[0] = 0x05, m[1] = 0x01;
        std::memcpy(&m[2], &id, 2);
        for (size_t i = 0; i < body.size() && 12 + i < m.size(); ++i) m[12 + i] = body[i];
        return m;
    }

    CEventBoard board;
};

TEST_F(EventBoardTest, PhasePopupRampsInHoldsAndFadesThenRuns) {
    board.m_bActive = 1;
    board.SetState(0, 1);
    // The expected alphas agree with whole-number ramps over 40 steps. Going up, step * 255 / 40
    // is kept to one byte: step 60 gives 382, less 256 is 126. Going down, 255 is lowered by (step
    // - 200) * 255 / 40: step 201 takes off 6 and leaves 249, step 239 takes off 248 and leaves 7.
    struct Case {
        int step;
        int alpha;
        int state;
    };
    // Steps 1-40 keep the alpha (0 after SetState); 41 -> 5 and 80 -> 254 are the up ramp taken
    // modulo 256; 201 -> 249 down to 240 -> 0 (the quotient truncated toward 0); the step after 240 the board runs.
    const Case cases[] = {{1, 0, 1},    {40, 0, 1},   {41, 5, 1},  {60, 126, 1}, {80, 254, 1},
                          {81, 255, 1}, {200, 255, 1}, {201, 249, 1}, {239, 7, 1}, {240, 0, 1},
                          {241, 0, 10}};
    // The count runs on from case to case, so the table must stay in rising step order; a lower
    // step would be checked against a board already past it.
    int step = 0;
    for (const Case& c : cases) {
        while (step < c.step) board.Update(), ++step;
        EXPECT_EQ(board.m_byAlpha, c.alpha) << "step " << c.step;
        EXPECT_EQ(board.m_nState, c.state) << "step " << c.step;
    }
}

// The end state holds through update 240, update 241 moves it to 14, and update 242 releases the
// board and puts its fields back to their defaults.
TEST_F(EventBoardTest, EndPopupReleasesTheBoardTheStepAfterItsRamp) {
    // The second pass reuses the board the first one released, so SetState must also be able to
    // wake it again.
    for (int endState : {11, 12}) {
        SCOPED_TRACE(endState);
        board.SetState(1, endState);
        board.m_nTrackedId = 5;
        // This takes effect only because SetState has made the board active; otherwise the -1
        // below would prove nothing.
        board.SetMarkerA(10.0, 20.0);
        for (int i = 0; i < 240; ++i) board.Update();
        EXPECT_EQ(board.m_nState, endState);
        board.Update();
        EXPECT_EQ(board.m_nState, 14);
        EXPECT_TRUE(board.m_bActive);
        board.Update();
        EXPECT_FALSE(board.m_bActive);
        EXPECT_EQ(board.m_nState, 0);
        EXPECT_EQ(board.m_nPopupKind, 0);
        EXPECT_EQ(board.m_dMarkerAX, -1.0);
        // An inactive board answers -1 here whatever m_nTrackedId holds.
        EXPECT_EQ(board.GetTrackedId(), -1);
    }
}

TEST_F(EventBoardTest, NoticeGoesTwentySecondsAfterItCame) {
    board.m_bActive = 1;
    // The sixth body byte, message offset 17, is the notice. Its arrival starts the twenty
    // seconds.
    board.ApplyState(Message(411, {0, 0, 0, 0, 0, 3}).data(), 24);
    EXPECT_EQ(board.m_nNoticeKind, 3);
    plat::clock::AdvanceVirtual(19999);
    board.Update();
    EXPECT_EQ(board.m_nNoticeKind, 3);
    // This reaches exactly 20000 ms, so the limit itself already counts as over. The notice is
    // cleared by the next Update, not by the passing of time alone.
    plat::clock::AdvanceVirtual(1);
    board.Update();
    EXPECT_EQ(board.m_nNoticeKind, 0);
}

TEST_F(EventBoardTest, WarpMapHoverTakesTheFirstMatchingRegion) {
    const int w = GetScreenWidth(), h = GetScreenHeight(), cx = w / 2, cy = h / 2;
    // Offsets are from the screen centre. The rows sit on both sides of each edge: for region 31,
    // dx -40 and 39 are in while -41 and 40 fall to the wide box 33, and dy 33 and 97 are in while
    // 32 belongs to 32 and 98 to nothing.
    struct Case {
        int dx, dy, code;
    };
    // The wide boxes 33 and 35 reach W/2 + 40, where 34 and 36 start: the earlier row wins.
    const Case cases[] = {
        {0, 50, 31},    {-40, 33, 31},  {39, 97, 31},  {0, 0, 32},     {-40, -32, 32}, {-41, 50, 33},
        {-120, 97, 33}, {40, 50, 33},   {41, 50, 34},  {119, 33, 34},  {-41, 0, 35},   {-120, -32, 35},
        {40, 32, 35},   {41, 32, 36},
        {119, 0, 36},   {0, -97, 37},   {39, -33, 37}, {0, -98, 0},    {-121, 50, 0},  {120, 0, 0},
        {0, 98, 0},     {-41, -33, 0},
    };
    board.m_bActive = 1;
    board.m_bWarpMapOpen = 1;
    for (const Case& c : cases) {
        g_nMouseX = cx + c.dx, g_nMouseY = cy + c.dy;
        board.Update();
        EXPECT_EQ(board.m_nHoverCode, c.code) << c.dx << ", " << c.dy;
    }
    // Closed, the code stays where it was.
    board.m_bWarpMapOpen = 0;
    // This spot gave 31 in the table, and the last row left the code at 0. A 0 after the update
    // therefore shows that no lookup ran, so the table must keep ending on a miss.
    g_nMouseX = cx, g_nMouseY = cy + 50;
    board.Update();
    EXPECT_EQ(board.m_nHoverCode, 0);
}

TEST_F(EventBoardTest, SettersWorkOnlyWhileActiveAndSlotsOnlyZeroToFour) {
    board.SetMarkerA(1, 2), board.SetMarkerB(3, 4), board.SetMarkerC(5, 6), board.SetSlot(0, 10, 5);
    EXPECT_EQ(board.m_dMarkerAX, -1.0);
    EXPECT_EQ(board.m_dMarkerBY, -1.0);
    EXPECT_EQ(board.m_dMarkerCX, -1.0);
    EXPECT_EQ(board.m_anSlotMax[0], 0);
    board.m_nTrackedId = 9;
    EXPECT_EQ(board.GetTrackedId(), -1);
    board.m_bActive = 1;
    EXPECT_EQ(board.GetTrackedId(), 9);
    board.SetMarkerA(1, 2), board.SetMarkerB(3, 4), board.SetMarkerC(5, 6);
    EXPECT_EQ(board.m_dMarkerAX, 1.0);
    EXPECT_EQ(board.m_dMarkerBY, 4.0);
    EXPECT_EQ(board.m_dMarkerCY, 6.0);
    // The slots just outside the range must be refused without touching a neighbour, which is why
    // all five maxima are checked afterwards.
    for (int slot : {-1, 5, 6}) board.SetSlot(slot, 77, 66);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(board.m_anSlotMax[i], 0) << i;
    board.SetSlot(4, 100, 40);
    EXPECT_EQ(board.m_anSlotMax[4], 100);
    EXPECT_EQ(board.m_anSlotCur[4], 40);
}

// Only the low byte of each argument counts, read as signed: 258 minutes become 2, so 2 * 60000 +
// 5 * 1000 = 125000, and 255 become -1, giving -60000.
TEST_F(EventBoardTest, ClockTakesMinutesAndSecondsAsSignedBytes) {
    struct Case {
        int minutes, seconds, ms;
    };
    const Case cases[] = {{2, 30, 150000}, {0, 0, 0}, {1, 0, 60000}, {0, 59, 59000}, {256 + 2, 5, 125000},
                          {255, 0, -60000}};
    for (const Case& c : cases) {
        board.SetClock(c.minutes, c.seconds);
        EXPECT_TRUE(board.m_bActive);
        EXPECT_EQ(board.m_nClockRemaining.load(), c.ms) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(board.m_dwClockTick.load(), plat::clock::Ms());
    }
    // A new phase starts its clock afresh.
    board.SetState(0, 10);
    // SetState clears both the remaining time and the tick, so a caller that wants a clock for the
    // new phase must call SetClock after it.
    EXPECT_EQ(board.m_nClockRemaining.load(), 0);
    EXPECT_EQ(board.m_dwClockTick.load(), 0u);
    EXPECT_EQ(board.m_nState, 10);
}

TEST_F(EventBoardTest, TickLowersTheClockByTheTimeSinceTheLastTickAndHoldsAtZero) {
    board.TickTimer();  // inactive: nothing
    board.SetClock(0, 2);
    plat::clock::AdvanceVirtual(700);
    board.TickTimer();
    EXPECT_EQ(board.m_nClockRemaining.load(), 1300);
    plat::clock::AdvanceVirtual(300);
    // The 1000 left shows that each tick moves its own starting point. Measured from SetClock
    // again, this call would take 1000 off the 1300 and leave 300.
    board.TickTimer();
    EXPECT_EQ(board.m_nClockRemaining.load(), 1000);
    plat::clock::AdvanceVirtual(5000);
    board.TickTimer();
    EXPECT_EQ(board.m_nClockRemaining.load(), 0);
    // At 0 it no longer moves its tick.
    const uint32_t tick = board.m_dwClockTick.load();
    // Time has to pass here, or a tick that was wrongly moved would still compare equal.
    plat::clock::AdvanceVirtual(10);
    board.TickTimer();
    EXPECT_EQ(board.m_dwClockTick.load(), tick);
    board.m_bActive = 0;
    // With time left and time passed since the last tick, only the inactive flag can keep the 500
    // whole.
    board.m_nClockRemaining = 500;
    board.TickTimer();
    EXPECT_EQ(board.m_nClockRemaining.load(), 500);
}

// The connect thread ticks while the main thread steps the board: the clock fields are the
// only ones they share, and they are atomic.
TEST_F(EventBoardTest, TickFromAnotherThreadWhileTheBoardSteps) {
    static_assert(decltype(board.m_nClockRemaining)::is_always_lock_free);
    static_assert(decltype(board.m_dwClockTick)::is_always_lock_free);
    board.SetState(0, 1);
    // This must follow SetState, which would set the clock back to 0.
    board.SetClock(1, 0);
    // The clock stands still while both threads run, so one tick takes the 250 ms and the others
    // take 0. The result is 60000 - 250 = 59750 however the threads interleave.
    plat::clock::AdvanceVirtual(250);
    std::thread ticker([this] {
        for (int i = 0; i < 1000; ++i) board.TickTimer();
    });
    // The popup needs 241 updates to reach state 10, so 300 are enough.
    for (int i = 0; i < 300; ++i) board.Update();
    // Joining first makes the values read below final and ends the thread's use of the board.
    ticker.join();
    EXPECT_EQ(board.m_nClockRemaining.load(), 59750);
    EXPECT_EQ(board.m_nState, 10);
}

TEST_F(EventBoardTest, StateMessageIsCopiedWholeAndSetsTheNotice) {
    const int16_t tracked = 321, value = 47;
    std::vector<uint8_t> body = {2, 1, 0, 2, 1, 0xF6};
    // The six listed bytes must grow to twelve before the copies at 6 and 8, which would otherwise
    // write past the end.
    body.resize(12);
    std::memcpy(&body[6], &tracked, 2);
    std::memcpy(&body[8], &value, 2);
    const std::vector<uint8_t> m = Message(411, body);
    board.ApplyState(m.data(), m.size());
    const uint8_t objectives[5] = {2, 1, 0, 2, 1};
    EXPECT_EQ(std::memcmp(board.m_abyObjective, objectives, 5), 0);
    // 0xF6 is 246 unsigned and 246 - 256 = -10 signed.
    EXPECT_EQ(board.m_nNoticeKind, -10);  // the notice byte is signed
    EXPECT_EQ(board.m_nTrackedId, 321);
    EXPECT_EQ(board.m_nTwoDigit, 47);
    // A notice byte of 0 leaves the notice as it was.
    const uint32_t start = board.m_dwNoticeStart;
    // The step in time would show up in m_dwNoticeStart if the 0 byte restarted the notice.
    plat::clock::AdvanceVirtual(5);
    board.ApplyState(Message(411, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF}).data(), 24);
    EXPECT_EQ(board.m_nNoticeKind, -10);
    EXPECT_EQ(board.m_dwNoticeStart, start);
    EXPECT_EQ(board.m_nTrackedId, -1);
    // A short message: the missing tail reads 0.
    board.ApplyState(m.data(), 18);
    // The 18 bytes end just after the notice at offset 17, so the tracked id at offset 18 is cut
    // off, while the objectives from offset 12 still arrive.
    EXPECT_EQ(board.m_nTrackedId, 0);
    EXPECT_EQ(board.m_abyObjective[0], 2);
}

// Side 1 is taken on stages 31 to 39 and side 2 on 41 to 49, both in theme 11 only. The side byte
// comes first, so every field sits one or two bytes later than in the state message.
TEST_F(EventBoardTest, SideMessageOnlyForItsOwnSideOfTheSideBattle) {
    struct Case {
        int theme, stage, side;
        bool taken;
    };
    const Case cases[] = {
        {11, 35, 1, true},  {11, 35, 2, false}, {11, 31, 1, true},  {11, 39, 1, true}, {11, 30, 1, false},
        {11, 40, 1, false}, {11, 45, 2, true},  {11, 41, 2, true},  {11, 49, 2, true}, {11, 45, 1, false},
        {11, 50, 2, false}, {10, 35, 1, false}, {12, 45, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " side " << c.side);
        // A fresh board for each case, hiding the fixture's, so a dropped message shows as
        // untouched defaults and not as values from the case before.
        CEventBoard board;
        g_nTheme = c.theme, g_nStage = c.stage;
        // side, five objective states and the notice, one byte not read, tracked id, figure.
        const std::vector<uint8_t> m = Message(419, {static_cast<uint8_t>(c.side), 1, 2, 2, 0, 1, 9, 0x77, 12, 0, 34, 0});
        board.ApplySideState(m.data(), m.size());
        EXPECT_EQ(board.m_abyObjective[1], c.taken ? 2 : 0);
        EXPECT_EQ(board.m_abyObjective[4], c.taken ? 1 : 0);
        EXPECT_EQ(board.m_nNoticeKind, c.taken ? 9 : 0);
        EXPECT_EQ(board.m_nTrackedId, c.taken ? 12 : -1);
        EXPECT_EQ(board.m_nTwoDigit, c.taken ? 34 : 0);
    }
    // Shorter than its 24 bytes: dropped.
    g_nTheme = 11, g_nStage = 35;
    // Theme, stage and side all match here, so the length of 23 is the only reason to drop it. The
    // state message, by contrast, accepts a short length.
    const std::vector<uint8_t> m = Message(419, {1, 2, 2, 2, 2, 2, 5, 0, 12, 0, 34, 0});
    board.ApplySideState(m.data(), 23);
    EXPECT_EQ(board.m_abyObjective[0], 0);
    EXPECT_EQ(board.m_nNoticeKind, 0);
}

class EventBoardLoadTest : public EventBoardTest {
protected:
    // The board looks for its pictures relative to the working directory, so it finds just what a
    // test writes here.
    fixture::ScopedCwd cwd{"boardload"};
};

TEST_F(EventBoardLoadTest, LoadTakesEveryPictureAndTheBaseMarkersAnimationOnce) {
    fixture::WriteBoardArt(cwd.Dir());
    board.Load();
    ASSERT_TRUE(board.m_bActive);
    for (jSprite* s : {board.m_pSprState, board.m_pSprArrow, board.m_pSprStateBar, board.m_pSprClock, board.m_pSprMap,
                       board.m_pSprDigits, board.m_pSprWarpMap, board.m_pSprStar, board.m_pSprBase})
        EXPECT_NE(s, nullptr);
    ASSERT_NE(board.m_pMotBase, nullptr);
    ASSERT_NE(board.m_pBaseObject, nullptr);
    EXPECT_TRUE(board.m_pBaseObject->m_bActive);
    EXPECT_TRUE(board.m_pBaseObject->m_bShow);
    EXPECT_TRUE(board.m_pBaseObject->IsLoop());
    EXPECT_EQ(board.m_pBaseObject->GetAction(), 0);
    // A second activation while active changes nothing.
    jSprite* state = board.m_pSprState;
    jObject* base = board.m_pBaseObject;
    // A value other than the default, so that a second Load resetting the fields would be noticed.
    board.m_nState = 10;
    board.Load();
    EXPECT_EQ(board.m_pSprState, state);
    EXPECT_EQ(board.m_pBaseObject, base);
    EXPECT_EQ(board.m_nState, 10);
    // SetState and SetClock on an active board keep its pictures too.
    board.SetState(1, 1);
    board.SetClock(1, 1);
    EXPECT_EQ(board.m_pSprState, state);
    // Released, a new activation starts from the defaults.
    board.Release();
    EXPECT_EQ(board.m_pSprState, nullptr);
    EXPECT_EQ(board.m_pBaseObject, nullptr);
    board.SetClock(0, 10);
    EXPECT_TRUE(board.m_bActive);
    EXPECT_NE(board.m_pSprState, nullptr);
    // The state was 1 before Release, so 0 shows that activating through SetClock begins from the
    // defaults.
    EXPECT_EQ(board.m_nState, 0);
}

TEST_F(EventBoardLoadTest, MissingBaseMotionLeavesTheBoardActiveWithoutAnimation) {
    fixture::WriteBoardArt(cwd.Dir(), false);
    board.Load();
    EXPECT_TRUE(board.m_bActive);
    EXPECT_NE(board.m_pSprState, nullptr);
    EXPECT_EQ(board.m_pBaseObject, nullptr);
    // The update skips the missing animation.
    board.SetState(0, 1);
    board.Update();
    // The counter has moved, so Update went on past the missing animation to the popup's step.
    EXPECT_EQ(board.m_nFadeStep, 1);
}

TEST_F(EventBoardLoadTest, NoPicturesAtAllStillActivates) {
    // Nothing was written to the directory, so activation must not depend on any picture being
    // found.
    board.SetState(0, 1);
    EXPECT_TRUE(board.m_bActive);
    EXPECT_EQ(board.m_pSprState, nullptr);
    EXPECT_EQ(board.m_pBaseObject, nullptr);
}

}  // namespace
