#include <cstring>

#include "app/ShellRecords.h"
#include "media/text/jFontManager.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/CCursorSet.h"
#include "media/CParticleManager.h"
#include "platform/RefreshClock.h"
#include "platform/Thread.h"
#include "shell/ShellFixture.h"
#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

namespace {

using FrameMoveTest = ShellTest;

int Updates(const fixture::RecordingScene& s) {
    int n = 0;
    for (const auto& c : s.calls) n += c.op == "Update";
    return n;
}

TEST(FramePeriod, FrameZeroGivesExactlyAFortiethAndFrameFiveAFiftieth) {
    EXPECT_EQ(EngineFramePeriod(0.0f), 0.025f);
    EXPECT_EQ(PacingFramePeriod(0.0f), 0.025f);
    EXPECT_EQ(EngineFramePeriod(5.0f), 1.0f / 50.0f);
    EXPECT_EQ(PacingFramePeriod(5.0f), static_cast<float>(1.0 / 45.0));
}

TEST_F(FrameMoveTest, FirstPassOnlyStartsTheClockAndNoUpdateRuns) {
    Pass(0);  // the virtual clock stands at 10 s: far above one second
    EXPECT_TRUE(m_scene.calls.empty());
    EXPECT_EQ(g_nFrameCount, 0);
    EXPECT_EQ(Presents(), 0);
    Pass(16);
    EXPECT_EQ(Updates(m_scene), 1);
    EXPECT_EQ(g_nFrameCount, 1);
    EXPECT_EQ(Presents(), 1);
}

TEST_F(FrameMoveTest, SixteenMillisecondPassesGiveFortyStepsASecondAndAFrameEachPass) {
    Pass(0);
    for (int i = 0; i < 250; ++i) Pass(16);  // 4 seconds
    EXPECT_NEAR(Updates(m_scene), 160, 1);
    EXPECT_EQ(Presents(), 250);
}

TEST_F(FrameMoveTest, StepsOfZeroOrOneSecondOrMoreAreDropped) {
    struct Case {
        uint32_t ms;
        int updates;
    };
    const Case cases[] = {{0, 0}, {1000, 0}, {5000, 0}, {999, 1}, {1, 1}};
    for (const Case& c : cases) {
        Pass(0);
        ResetFrameStateForTest();
        Pass(0);  // first call
        m_scene.Clear();
        Pass(c.ms);
        EXPECT_EQ(Updates(m_scene), c.updates) << c.ms;
        if (c.updates == 0) {
            EXPECT_EQ(g_fFrameAccum, 0.0f) << c.ms;  // the accumulator never saw it
        }
    }
}

TEST_F(FrameMoveTest, BehindAccumulatorRunsOneStepPerPassWithoutDrawing) {
    Pass(0);
    Pass(100);  // four periods behind: one step, no frame
    EXPECT_EQ(Updates(m_scene), 1);
    EXPECT_EQ(Presents(), 0);
    for (int i = 0; i < 3; ++i) {
        plat::clock::AdvanceVirtual(0);
        FrameMove();  // zero time: dropped, nothing happens
    }
    EXPECT_EQ(Updates(m_scene), 1);
    Pass(1);
    Pass(1);
    Pass(1);
    EXPECT_EQ(Updates(m_scene), 4);
    EXPECT_EQ(Presents(), 0);  // still behind
    Pass(1);
    EXPECT_EQ(Updates(m_scene), 5);
    EXPECT_EQ(Presents(), 1);  // caught up: the first frame
}

TEST_F(FrameMoveTest, NothingRunsBeforeTheApplicationIsRunning) {
    g_pWinApp->m_bRunning = 0;
    Pass(0);
    Pass(16);
    Pass(16);
    EXPECT_TRUE(m_scene.calls.empty());
    EXPECT_EQ(Presents(), 0);
}

TEST_F(FrameMoveTest, FrameCountRunsUpTo2400ThenWrapsToZero) {
    Pass(0);
    g_nFrameCount = 2399;
    Pass(25);
    EXPECT_EQ(g_nFrameCount, 2400);
    Pass(25);
    EXPECT_EQ(g_nFrameCount, 0);
}

TEST_F(FrameMoveTest, QuitCountdownEndsTheGameInItsLastStep) {
    Pass(0);
    g_nQuitCountdown = 3;
    Pass(25);
    Pass(25);
    EXPECT_FALSE(IsQuitRequested());
    Pass(25);
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_EQ(g_nQuitCountdown, 0);

    g_bGameExit = false;
    g_nQuitCountdown = 0;  // zero at the start of a step ends it in that step
    Pass(25);
    EXPECT_TRUE(IsQuitRequested());

    g_bGameExit = false;
    g_nQuitCountdown = -1;
    Pass(25);
    EXPECT_FALSE(IsQuitRequested());
}

TEST_F(FrameMoveTest, KeepAliveEveryMinuteOnlyWhileLoggedIn) {
    g_nAccountGrade = 2;
    Pass(0);  // the keep-alive timer starts here
    g_FieldServer.SetInGame(true);
    Pass(59999);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    Pass(1);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const auto& p = g_FieldServer.m_Sent[0];
    ASSERT_EQ(p.size(), 16u);
    const uint8_t expected[16] = {0x05, 0x01, 0x20, 0x07, 0x10, 0x00, 0x35, 0x08, 0, 0, 0, 0, 0x02, 0x00, 0, 0};
    EXPECT_EQ(std::memcmp(p.data(), expected, 16), 0);

    g_FieldServer.SetInGame(false);
    Pass(60000);  // not logged in: nothing sent, but the timer restarts
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);
    g_FieldServer.SetInGame(true);
    Pass(59999);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);
    Pass(1);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 2u);
}

TEST_F(FrameMoveTest, StealthSwitchOnlyForGameMastersInServerOrCharacterSelect) {
    struct Case {
        int grade, scene;
        bool toggles;
    };
    const Case cases[] = {{1, 2, true}, {2, 3, true}, {3, 2, false}, {0, 2, false}, {1, 5, false}};
    cInputLayer input(true);
    for (const Case& c : cases) {
        g_bStealthMode = false;
        fixture::ResetMessageBox();
        g_nAccountGrade = c.grade;
        g_nScene = c.scene;
        g_nScenePhase = 4;
        input.m_abKeyPressed[0xD2] = 1;
        ResetFrameStateForTest();
        Pass(0);
        Pass(25);
        EXPECT_EQ(g_bStealthMode, c.toggles) << c.grade << " " << c.scene;
        if (c.toggles) {
            ASSERT_TRUE(fixture::MessageBoxShown());
            EXPECT_EQ(fixture::MessageBoxText(), u"StealthMode ON");
            EXPECT_EQ(g_nMessageBoxKind, 31102);
        }
    }
}

// Pacing to the display's refresh, on for one test.
struct RefreshPacingOn {
    RefreshPacingOn() { plat::win::SetRefreshPacing(true); }
    ~RefreshPacingOn() { plat::win::SetRefreshPacing(false); }
};

// A pass between two steps would draw the frame just drawn again: the loop waits for the next
// step, even while a refresh of the display is due.
TEST_F(FrameMoveTest, BetweenStepsTheLoopWaitsForTheNextStepNotForTheRefresh) {
    Pass(0);
    Pass(16);  // a step: the next one is due in 9 ms
    ASSERT_EQ(Updates(m_scene), 1);
    RefreshPacingOn pacing;  // nothing presented with pacing yet: a refresh is due at once
    ASSERT_EQ(plat::win::MsUntilRefresh(), 0u);
    const uint32_t wait = FrameMoveIdleMs(50);
    EXPECT_GE(wait, 9u);
    EXPECT_LE(wait, 10u);  // rounded up from single-precision seconds
    EXPECT_EQ(FrameMoveIdleMs(4), 4u) << "never longer than asked";
    plat::clock::AdvanceVirtual(10);
    EXPECT_EQ(FrameMoveIdleMs(50), 0u) << "the step is due";
    Pass(0);
    EXPECT_EQ(Updates(m_scene), 2);
}

TEST_F(FrameMoveTest, PresentThreadShowsEachFrameAndIsJoinedBeforeItsEventsGo) {
    g_bMultiProcessor = false;
    g_hFrameReadyEvent = new plat::thread::AutoResetEvent(false);
    g_hPresentDoneEvent = new plat::thread::AutoResetEvent(true);
    ASSERT_TRUE(StartPresentThread());
    Pass(0);
    for (int i = 0; i < 20; ++i) Pass(16);
    StopPresentThread();
    EXPECT_FALSE(IsPresentThreadRunning());
    // Every drawn frame but possibly the last one in flight has been presented.
    EXPECT_GE(Presents(), 19);
    EXPECT_LE(Presents(), 20);
    // The thread has ended: the events and the device can go.
    delete g_hFrameReadyEvent;
    g_hFrameReadyEvent = nullptr;
    delete g_hPresentDoneEvent;
    g_hPresentDoneEvent = nullptr;
    StopPresentThread();  // a second stop is harmless
}

}  // namespace
