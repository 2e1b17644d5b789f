/*
 * Drives the intro scene one step at a time by setting the global scene and phase and calling
 * FadeIn, Update or FadeOut directly. The fade and logo tests set the scene's fields by hand and
 * skip Init, so no thread or picture file takes part. The render and loading tests do call Init,
 * which loads the logo and starts a thread, and they end with FadeOut, which stops it. The last
 * test runs the fade-out against a channel peer to see which scene follows and what is requested.
 */
#include "scenes/MyIntro.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "SceneFixture.h"
#include "scenes/CommandLine.h"
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"
#include "media/device/BaseSpriteSet.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "protocol/CChannelServer.h"
#include "protocol/LoginState.h"
#include "scenes/MyLogin.h"
#include "support/SampleSceneSprites.h"
#include "ui/CommonUI.h"

namespace {

using fixture::Rgb565;

// Replaces the shared white sprite with a small one of its own and keeps a copy of the service
// code, since the render test overwrites it. Both go back in TearDown, so the globals do not carry
// one test's values into the next.
class MyIntroTest : public fixture::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        m_white = Sprite({{8, 8, 0xFFFFFF}});
        m_savedWhite = g_pWhiteSprite;
        g_pWhiteSprite = m_white;
        std::memcpy(m_savedCode, g_szServiceCode, sizeof m_savedCode);
    }
    void TearDown() override {
        g_pWhiteSprite = m_savedWhite;
        std::memcpy(g_szServiceCode, m_savedCode, sizeof m_savedCode);
        g_nLoadFade = 0;
        g_nLoadFadeTick = 0;
        SceneFixture::TearDown();
    }
    jSprite* m_white = nullptr;
    jSprite* m_savedWhite = nullptr;
    char m_savedCode[sizeof g_szServiceCode] = {};
};

TEST_F(MyIntroTest, FadeInIsFiftyAStep) {
    MyIntro intro;
    g_nScreenAlpha = 255;
    SwitchScene(kSceneIntro, kPhaseFadeIn);
    // From 255, five steps of 50 leave 5. The sixth would reach -45 and is held at 0, and that
    // same step moves the phase on to run.
    const int expected[] = {205, 155, 105, 55, 5, 0};
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(g_nScenePhase.load(), kPhaseFadeIn) << i;
        intro.FadeIn();
        EXPECT_EQ(g_nScreenAlpha, expected[i]) << i;
    }
    EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
}

TEST_F(MyIntroTest, LogoRisesFiftyOneStepsThenFadesFromCountdownEighty) {
    MyIntro intro;
    intro.m_bInitialised = 1;  // no thread, no logo file: the steps alone
    SwitchScene(kSceneIntro, kPhaseRun);
    int shownAt = 0, fadeStart = 0, leftAt = 0;
    // The bound of 400 ends the loop should the phase stay at run. With 5 alpha a step the logo is
    // full at step 51 (51 x 5 = 255), starts to fall at step 80 and reaches 0 at step 130,
    // counting both ends as 51 steps.
    for (int step = 1; step <= 400 && g_nScenePhase.load() == kPhaseRun; ++step) {
        const int before = intro.m_nLogoAlpha;
        intro.Update();
        if (!shownAt && intro.m_bLogoShown) shownAt = step;
        // The first drop in alpha marks the start of the fade, which is why the value before each
        // update is kept.
        if (!fadeStart && intro.m_nLogoAlpha < before) fadeStart = step;
        if (g_nScenePhase.load() == kPhaseFadeOut) leftAt = step;
        if (step == 1) { EXPECT_EQ(intro.m_nLogoAlpha, 5); }
    }
    EXPECT_EQ(shownAt, 51);
    EXPECT_EQ(fadeStart, 80) << "the countdown of 160 is at 80";
    EXPECT_EQ(leftAt, 130) << "51 steps down from 255";
    EXPECT_EQ(intro.m_nLogoAlpha, 0);
    EXPECT_EQ(intro.m_pLogo, nullptr);
}

TEST_F(MyIntroTest, WithoutTheLogoTheSecondCountdownEndsTheScene) {
    // A second entry: the logo was shown before, so the countdown alone moves the phase on.
    MyIntro intro;
    intro.m_bInitialised = 1;
    intro.m_bLogoShown = 1;
    intro.m_nLogoAlpha = 255;
    // One update takes this to zero. Instead of leaving, the scene reloads the countdown with 200
    // and marks the extra wait, so the phase changes when it runs out a second time.
    intro.m_nCountdown = 1;
    SwitchScene(kSceneIntro, kPhaseRun);
    intro.Update();
    EXPECT_EQ(intro.m_nCountdown, 200);
    EXPECT_EQ(intro.m_bExtraWait, 1);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
    // At 5 a step, the 200 updates below can take at most 1000 off these 1755, so the alpha cannot
    // reach 0 in this test.
    intro.m_nLogoAlpha = 255 + 5 * 300;  // keeps the fade from ending the scene first
    // These bring the countdown from 200 to 1; the single update after them reaches 0 and leaves
    // the run phase.
    for (int i = 0; i < 199; ++i) intro.Update();
    EXPECT_EQ(g_nScenePhase.load(), kPhaseRun);
    intro.Update();
    EXPECT_EQ(g_nScenePhase.load(), kPhaseFadeOut);
    EXPECT_EQ(intro.m_nCountdown, 0);
}

TEST_F(MyIntroTest, RenderCentresTheLogoOnWhiteWithItsAlpha) {
    MyIntro intro;
    g_nScreenAlpha = 0;
    EXPECT_EQ(DrawScene(intro), 0) << "nothing before Init";
    intro.Init();
    ASSERT_NE(intro.m_pLogo, nullptr);
    // A screen alpha of 255 is fully black, so the scene reports 0 and leaves the pixels alone
    // even with its logo loaded.
    g_nScreenAlpha = 255;
    EXPECT_EQ(DrawScene(intro), 0);
    EXPECT_EQ(Px(5, 5), 0);

    g_nScreenAlpha = 0;
    const int cx = kW / 2, cy = kH / 2;
    intro.m_nLogoAlpha = 255;
    EXPECT_EQ(DrawScene(intro), 1);
    EXPECT_EQ(Px(5, 5), 0xFFFF) << "white over the whole screen";
    EXPECT_EQ(Px(kW - 1, kH - 1), 0xFFFF);
    EXPECT_EQ(Px(cx, cy), Rgb565(fixture::kLogoRgb));
    // Two pixels inside the logo's edge here and two outside in the next check pin down both its
    // size and its centring.
    EXPECT_EQ(Px(cx - fixture::kLogoW / 2 + 2, cy - fixture::kLogoH / 2 + 2), Rgb565(fixture::kLogoRgb));
    EXPECT_EQ(Px(cx - fixture::kLogoW / 2 - 2, cy), 0xFFFF) << "outside the logo";

    intro.m_nLogoAlpha = 0;
    DrawScene(intro);
    EXPECT_EQ(Px(cx, cy), 0xFFFF) << "alpha 0: only white";

    intro.m_nLogoAlpha = 128;
    DrawScene(intro);
    // The top five bits of a 565 pixel are red, from 0 to 31. Half of that is about 15, and the
    // range leaves room for rounding.
    const int red = (Px(cx, cy) >> 11) & 0x1F;
    EXPECT_GE(red, 14);
    EXPECT_LE(red, 17) << "half way between black and white";

    std::strcpy(g_szServiceCode, "1012");
    intro.m_nLogoAlpha = 255;
    DrawScene(intro);
    EXPECT_EQ(Px(cx, cy), Rgb565(fixture::kLogoOrxRgb)) << "the ORX edition's frame 1";
    intro.FadeOut();  // stops the thread
}

TEST_F(MyIntroTest, InitStartsTheLoadingThreadOnceAndReleasesTheLoginPicture) {
    g_MyLogin.Init();
    ASSERT_NE(g_MyLogin.m_pBackground, nullptr);
    // Emptied first, so that frames found in this slot later must come from the loading thread.
    g_GUISprites[266].Clear();
    ResetCommonUIForTest();
    MyIntro intro;
    intro.Init();
    EXPECT_EQ(g_MyLogin.m_pBackground, nullptr);
    EXPECT_TRUE(intro.IsRunning());
    // The thread hands the interface start-up to this (the main) thread: pump while waiting.
    // Until the thread says it has loaded; the bound only keeps a hung thread from hanging the run.
    for (int i = 0; i < 12000 && !intro.m_nLoaded.load(); ++i) {
        // At 10 ms or more a pass, 12000 passes allow the thread at least two minutes.
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(intro.m_nLoaded.load(), 1);
    EXPECT_GT(g_GUISprites[266].m_nFrameCount, 0) << "the shared sprites are in the table";
    // A second Init neither loads nor starts anything.
    jSprite* logo = intro.m_pLogo;
    intro.Init();
    EXPECT_EQ(intro.m_pLogo, logo);
    intro.FadeOut();
    EXPECT_FALSE(intro.IsRunning()) << "the fade-out stops the thread";
    // The global login scene outlives this test. Removing its controls and clearing the flag lets
    // a later Init build it afresh.
    g_MyLogin.m_LoginDialog.RemoveAllControls();
    g_MyLogin.m_bInitialised = 0;
    ResetCommonUIForTest();
}

TEST_F(MyIntroTest, FadeOutAsksForTheServerListOnceThenHandsOver) {
    const struct {
        // The direct flag leads to the server list with the reply still awaited and the load fade
        // on. Without it the fallback flag decides between the login scene and the server list.
        uint8_t direct, fallback;
        int scene, phase, loadFade;
    } cases[] = {
        {1, 0, kSceneServerSelect, kPhaseWaitReply, 1},
        {0, 0, kSceneLogin, kPhaseChange, 0},
        {0, 1, kSceneServerSelect, kPhaseChange, 0},
    };
    for (const auto& c : cases) {
        UseChannelPeer();
        ASSERT_EQ(g_ChannelServer.Connect(g_szChannelServerIp.c_str(), g_szChannelServerPort.c_str()), 1);
        g_bDirectLogin = c.direct;
        g_bLoginDialogFallback = c.fallback;
        g_nLoadFade = 0;
        // Starting from 7 tells one tick (8) apart from an untouched counter (7) and from a reset.
        g_nLoadFadeTick = 7;
        g_nScreenAlpha = 0;
        MyIntro intro;
        SwitchScene(kSceneIntro, kPhaseFadeOut);
        int steps = 0;
        while (g_nScene.load() == kSceneIntro && steps < 100) {
            intro.FadeOut();
            ++steps;
        }
        // Thirteen steps of 20 pass 255 at 260, and the fourteenth hands over with the alpha held
        // at 255.
        EXPECT_EQ(steps, 14) << "twenty a step";
        EXPECT_EQ(g_nScreenAlpha, 255);
        EXPECT_EQ(g_nScene.load(), c.scene);
        EXPECT_EQ(g_nScenePhase.load(), c.phase);
        EXPECT_EQ(g_nLoadFade, c.loadFade);
        EXPECT_EQ(g_nLoadFadeTick, c.direct ? 8 : 7);
        ASSERT_TRUE(m_peer->WaitRequests(1, 120000));
        // The wait returns once one request is there; this pause gives an unwanted second one time
        // to show up.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(m_peer->RequestsOf('2').size(), 1u) << "one request in every mode";
        // Drops this round's connection so that the next case starts with a new peer and a count
        // of its own.
        g_ChannelServer = CChannelServer();
    }
}

}  // namespace
