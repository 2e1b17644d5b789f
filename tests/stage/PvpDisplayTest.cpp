// The duel display read back from the device's back buffer: the count-in of a 60-second duel
// with its banner, numbers and start animation, the fight clock, the result banners, the
// winner's particles, the end of the display, the number drawing, and the worker that loads
// the pictures for the main thread to take over.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "EffectPacks.h"
#include "StageFixture.h"
#include "core/FrameRate.h"
#include "core/ScreenSize.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "stage/WorldDrawState.h"
#include "support/ScopedCwd.h"
#include "support/ShowsArt.h"
#include "support/SoundFixtures.h"
#include "support/TestDisplay.h"

namespace {

using fixture::ShowsFramePx;
constexpr uint16_t kBlack = 0x0000, kWhite = 0xFFFF;

class PvpDisplay : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_TRUE(display.Ready());
        W = GetScreenWidth(), H = GetScreenHeight();
        me.m_nServerId = 7;
        stage->m_pMyPlayer = &me;
        PVP& p = stage->m_PVP;
        p.m_pSprNumber1 = fixture::ShowsSheet(fixture::kSheetNumber1, 10, 8).release();
        p.m_pSprNumber2 = fixture::ShowsSheet(fixture::kSheetNumber2, 10, 6).release();
        p.m_pSprState = fixture::ShowsSheet(fixture::kSheetDuelState, 4, 8).release();
        p.m_pSprStart = fixture::ShowsSheet(fixture::kSheetDuelStart, 5, 8).release();
        p.m_bLoaded = 1;
        title = fixture::ShowsSheet(fixture::kSheetTitle, 1, 60);
        g_pTitleSprite = title.get();
        g_nDuelOpponentId = 55;
        savedFps = g_nRenFps;
        g_nRenFps = 40;
    }
    void TearDown() override {
        g_pTitleSprite = nullptr;
        g_nDuelOpponentId = -1;
        g_nRenFps = savedFps;
        stage->m_pMyPlayer = nullptr;
        StageTest::TearDown();
    }
    uint16_t Px(int x, int y) {
        uint16_t v = kBlack;
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    // Draws one frame of the display on a white screen, so the black banner shows as grey.
    void Frame(int left, int total = 2400) {
        display.Device().Clear(0xFFFFFFFF, 1.0f);
        stage->m_PVP.Render(left, total);
    }
    // The grey level (0 black - 31 white) of the red channel of a pixel.
    int Red(int x, int y) { return Px(x, y) >> 11; }

    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jSprite> title;
    jObject_MyPlayer me;
    int W = 0, H = 0, savedFps = 0;
};

TEST_F(PvpDisplay, DrawNumberPlacesUpToThreeDigitsByKind) {
    struct Case {
        int kind, value;
        std::vector<std::pair<int, int>> digits;  // (x offset, digit)
    };
    const Case cases[] = {
        {0, 7, {{0, 7}}},     {0, 105, {{-40, 1}, {0, 0}, {40, 5}}}, {0, 42, {{-20, 4}, {20, 2}}},
        {0, 0, {{0, 0}}},     {0, -3, {{0, 0}}},                     {1, 105, {{-30, 1}, {0, 0}, {30, 5}}},
        {1, 53, {{-15, 5}, {15, 3}}}, {1, 9, {{0, 9}}},
    };
    const int x = 500, y = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        display.Device().Clear(0, 1.0f);
        stage->m_PVP.DrawNumber(c.kind, x, y, c.value, 255, 1.0f);
        const int sheet = c.kind == 0 ? fixture::kSheetNumber1 : fixture::kSheetNumber2;
        for (auto [dx, d] : c.digits) EXPECT_EQ(Px(x + dx, y), ShowsFramePx(sheet, d)) << "at " << dx;
        // Nothing between the digits' places.
        for (int dx : {-50, -35, -10, 10, 35, 50}) {
            bool place = false;
            for (auto [px, d] : c.digits) place |= std::abs(px - dx) <= 4;
            if (!place) { EXPECT_EQ(Px(x + dx, y), kBlack) << "at " << dx; }
        }
    }
    // Another kind, or no picture, draws nothing.
    display.Device().Clear(0, 1.0f);
    stage->m_PVP.DrawNumber(2, x, y, 105, 255, 1.0f);
    EXPECT_EQ(Px(x, y), kBlack);
    delete stage->m_PVP.m_pSprNumber1;
    stage->m_PVP.m_pSprNumber1 = nullptr;
    stage->m_PVP.DrawNumber(0, x, y, 105, 255, 1.0f);
    EXPECT_EQ(Px(x, y), kBlack);
}

TEST_F(PvpDisplay, CountInOfASixtySecondDuel) {
    const int cx = W / 2, bannerY = H / 2 - 200, numberY = H / 2 - 100;
    const uint16_t banner0 = ShowsFramePx(fixture::kSheetDuelState, 0);
    // First frame: the banner barely darkened (alpha 4), the text raised off the screen.
    Frame(2399);
    const int first = Red(cx + 25, bannerY);
    EXPECT_GE(first, 30);
    EXPECT_NE(Px(cx, bannerY), banner0);
    // Half a second in the text is in place; the banner darkens with the second.
    Frame(2379);
    EXPECT_EQ(Px(cx, bannerY), banner0);
    const int half = Red(cx + 25, bannerY);
    EXPECT_LT(half, first);
    Frame(2361);
    EXPECT_LT(Red(cx + 25, bannerY), half);
    // The numbers 5 to 1, one a second, in place from frame 29 of each second, and opaque.
    for (int n = 5; n >= 1; --n) {
        const int secondStart = 2400 - (6 - n) * 40 - 1;  // f = 39 of second T - (6 - n)
        SCOPED_TRACE(n);
        Frame(secondStart - 19);  // f = 20
        EXPECT_EQ(Px(cx, numberY), ShowsFramePx(fixture::kSheetNumber1, n));
        EXPECT_EQ(Px(cx, bannerY), banner0);
        EXPECT_LT(Red(cx + 25, bannerY), 31);
        // Sliding in from below in its first quarter second: not yet at its place.
        Frame(secondStart);
        EXPECT_NE(Px(cx, numberY), ShowsFramePx(fixture::kSheetNumber1, n));
        // Fading out in its second half: dimmer than the opaque digit, not gone.
        Frame(secondStart - 29);  // f = 10
        const uint16_t faded = Px(cx, numberY);
        EXPECT_NE(faded, ShowsFramePx(fixture::kSheetNumber1, n));
        EXPECT_NE(faded, kWhite);
    }
    // The seventh second: the 0 zooms in with the start animation in place of the banner text.
    Frame(2140);  // f = 20
    EXPECT_EQ(Px(cx, bannerY), ShowsFramePx(fixture::kSheetDuelStart, 0));
    EXPECT_EQ(Px(cx, numberY), ShowsFramePx(fixture::kSheetNumber1, 0));
    EXPECT_EQ(Px(cx + 10, numberY), ShowsFramePx(fixture::kSheetNumber1, 0)) << "scale 3: 24 pixels wide";
    Frame(2138);  // f = 18
    EXPECT_EQ(Px(cx, bannerY), ShowsFramePx(fixture::kSheetDuelStart, 1));
    Frame(2136);  // f = 16
    EXPECT_EQ(Px(cx, bannerY), ShowsFramePx(fixture::kSheetDuelStart, 2));
    // f = 10: the halves fly apart, frame 3 to the left at y H/2 - 224, frame 4 to the right.
    Frame(2130);
    EXPECT_EQ(Px(2, H / 2 - 224), ShowsFramePx(fixture::kSheetDuelStart, 3));
    EXPECT_EQ(Px(W - 2, H / 2 - 175), ShowsFramePx(fixture::kSheetDuelStart, 4));
    EXPECT_NE(Px(cx, bannerY), ShowsFramePx(fixture::kSheetDuelStart, 0));
    Frame(2121);  // f = 1: nothing of the animation
    for (int k = 0; k < 5; ++k) EXPECT_NE(Px(cx, bannerY), ShowsFramePx(fixture::kSheetDuelStart, k));
    // From frames left 2119 the clock at the top shows 53 and counts down; no banner.
    Frame(2119);
    EXPECT_EQ(Px(cx - 15, 25), ShowsFramePx(fixture::kSheetNumber2, 5));
    EXPECT_EQ(Px(cx + 15, 25), ShowsFramePx(fixture::kSheetNumber2, 3));
    EXPECT_EQ(Px(cx + 25, bannerY), kWhite);
    Frame(400);
    EXPECT_EQ(Px(cx - 15, 25), ShowsFramePx(fixture::kSheetNumber2, 1));
    EXPECT_EQ(Px(cx + 15, 25), ShowsFramePx(fixture::kSheetNumber2, 1));
}

TEST_F(PvpDisplay, WithoutTheTitlePictureOnlyTheNumbersShow) {
    g_pTitleSprite = nullptr;
    const int cx = W / 2;
    Frame(2340);  // the 5, f = 20
    EXPECT_EQ(Px(cx, H / 2 - 100), ShowsFramePx(fixture::kSheetNumber1, 5));
    EXPECT_EQ(Px(cx, H / 2 - 200), kWhite);
    EXPECT_EQ(Px(cx + 25, H / 2 - 200), kWhite);
    Frame(2140);  // the 0 without the start animation
    EXPECT_EQ(Px(cx, H / 2 - 100), ShowsFramePx(fixture::kSheetNumber1, 0));
    EXPECT_EQ(Px(cx, H / 2 - 200), kWhite);
}

TEST_F(PvpDisplay, TheFightStartSoundPlaysOnceAtFramesLeft2159) {
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    g_bSoundOn = 1;
    fixture::ScopedCwd cwd("pvpsound");
    const std::vector<uint8_t> wav = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 400, 1200));
    cwd.Dir().Write("sound/ETC/fightstart.wav", wav);
    auto sound = std::make_unique<CMSound>();
    ASSERT_EQ(sound->Init(), 1);
    g_pMSound = sound.get();
    int loadedAt = -1;
    for (int left = 2400; left >= 2000; --left) {
        stage->m_PVP.Update(left, 2400);
        if (loadedAt < 0 && sound->m_apSoundData[461]) loadedAt = left;
    }
    EXPECT_EQ(loadedAt, 2159);
    int playing = 0;
    for (HSAMPLE v : sound->m_ahEffectVoice) playing += v && v->GetStatus() == plat::audio::kPlaying;
    EXPECT_EQ(playing, 1);
    g_pMSound = nullptr;
    sound.reset();
    plat::audio::SetBackend(plat::audio::Backend::Auto);
}

TEST_F(PvpDisplay, ResultBannersFadeInHoldAndOut) {
    const int cx = W / 2, y = H / 2 - 150;
    struct Case {
        int state, left;
        int frame;         // -1: nothing drawn
        bool opaque;       // the text at full alpha
        bool bannerFull;   // the banner at 160
    };
    const Case cases[] = {
        {7, 620, -1, false, false}, {7, 601, -1, false, false}, {7, 580, 1, false, false},
        {7, 300, 1, true, true},    {7, 81, 1, true, true},     {7, 60, 1, false, false},
        {7, 39, -1, false, false},  {-1, 250, -1, false, false}, {-1, 201, -1, false, false},
        {-1, 180, 2, false, false}, {-1, 100, 2, true, true},   {-1, 20, 2, false, false},
        {12, 100, 3, true, true},   {12, 0, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " left " << c.left);
        stage->m_PVP.m_nState = c.state;
        Frame(c.left);
        if (c.frame < 0) {
            EXPECT_EQ(Px(cx, y), kWhite);
            EXPECT_EQ(Px(cx + 25, y), kWhite);
            continue;
        }
        const uint16_t text = ShowsFramePx(fixture::kSheetDuelState, c.frame);
        if (c.opaque)
            EXPECT_EQ(Px(cx, y), text);
        else
            EXPECT_NE(Px(cx, y), text);
        EXPECT_NE(Px(cx, y), kWhite);
        const int grey = Red(cx + 25, y);
        if (c.bannerFull)
            EXPECT_LT(grey, 14);
        else
            EXPECT_GT(grey, 14);
    }
    // The winner's text grows as it fades out: at 60 frames left it is 6.25 times its size.
    stage->m_PVP.m_nState = 7;
    Frame(60);
    EXPECT_NE(Px(cx + 20, y), Px(cx + 28, y + 28));
    EXPECT_NE(Px(cx + 20, y), kWhite);
}

TEST_F(PvpDisplay, TheWinnerSeesParticlesFallWhileMoreThan200FramesAreLeft) {
    packfix::ScopedPacks packs;
    packs.AddEffectRanges();
    PVP& p = stage->m_PVP;
    p.m_pParticleManager = new CParticleManager();
    p.m_pParticleManager->Start();
    auto blocks = [&] { return p.m_pParticleManager->Layer(0).Count(); };
    p.m_nState = 7;
    stage->m_bDuelLong = 1;
    int most = 0;
    for (int left = 600; left > 200; --left) {
        p.Update(left, 2400);
        most = std::max(most, blocks());
    }
    EXPECT_GT(most, 0);
    EXPECT_EQ(stage->m_bDuelLong, 0);
    EXPECT_EQ(g_nDuelOpponentId, -1);
    // Every particle is of kind 1003 and starts at the top edge.
    auto& list = p.m_pParticleManager->Layer(0);
    list.First();
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Next()->particles[0].kind, 1003);
    for (int left = 200; left > 0; --left) {
        const int before = blocks();
        p.Update(left, 2400);
        EXPECT_LE(blocks(), before) << left;
    }
    // A draw or a loss adds none.
    for (int state : {-1, 12}) {
        p.m_pParticleManager->Clear();
        p.m_nState = state;
        for (int left = 200; left > 0; --left) p.Update(left, 2400);
        EXPECT_EQ(blocks(), 0) << state;
    }
}

TEST_F(PvpDisplay, ClockAtZeroInTheResultEndsTheDisplay) {
    struct Case {
        int theme, stage_;
        uint8_t duelLong;
    };
    for (Case c : {Case{5, 1, 0}, Case{10, 63, 1}, Case{110, 68, 1}, Case{10, 69, 0}}) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage_);
        PVP& p = stage->m_PVP;
        if (!p.m_bLoaded) p.m_pSprNumber1 = fixture::ShowsSheet(fixture::kSheetNumber1, 10, 8).release();
        p.m_bLoaded = 1;
        p.m_nState = 7;
        g_nTheme = c.theme, g_nStage = c.stage_;
        stage->m_bDuel = 1;
        stage->m_bDuelLong = 1;
        stage->m_nDuelTimeLeft = 0, stage->m_nDuelTimeTotal = 2400;
        g_nDuelOpponentId = 3;
        p.Update(0, 2400);
        EXPECT_EQ(stage->m_bDuel, 0);
        EXPECT_EQ(stage->m_bDuelLong, c.duelLong);
        EXPECT_EQ(stage->m_nDuelTimeTotal, 0);
        EXPECT_EQ(g_nDuelOpponentId, -1);
        EXPECT_EQ(p.m_bLoaded, 0);
        EXPECT_EQ(p.m_nState, -2);
        EXPECT_EQ(p.m_pSprNumber1, nullptr);
        EXPECT_EQ(p.m_pParticleManager, nullptr);
    }
    // A clock that reaches 0 during the count-in only stops.
    PVP& p = stage->m_PVP;
    p.m_pSprNumber1 = fixture::ShowsSheet(fixture::kSheetNumber1, 10, 8).release();
    p.m_bLoaded = 1;
    stage->m_bDuel = 1;
    p.Update(0, 2400);
    EXPECT_EQ(stage->m_bDuel, 1);
    EXPECT_EQ(p.m_bLoaded, 1);
    // Nothing while nothing is loaded.
    p.Release();
    p.Release();
    EXPECT_EQ(p.m_pSprNumber1, nullptr);
    stage->m_bDuel = 1;
    p.m_nState = 7;
    p.Update(0, 2400);
    EXPECT_EQ(stage->m_bDuel, 1);
}

class PvpWorker : public stagefix::StageTest {
protected:
    fixture::ScopedCwd cwd{"pvpworker"};
};

TEST_F(PvpWorker, RestartLoadsOnTheWorkerAndTheMainThreadTakesItOver) {
    fixture::WriteDuelArt(cwd.Dir());
    PVP& p = stage->m_PVP;
    p.m_nState = 7;
    p.Restart();
    EXPECT_EQ(p.m_nState, -2);
    p.Join();
    // Nothing is touched until the main thread takes it in its next update.
    EXPECT_EQ(p.m_bLoaded, 0);
    EXPECT_EQ(p.m_pSprNumber1, nullptr);
    p.Update(2400, 2400);
    EXPECT_EQ(p.m_bLoaded, 1);
    for (jSprite* s : {p.m_pSprNumber1, p.m_pSprNumber2, p.m_pSprState, p.m_pSprStart}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetFrameCount() > 0, true);
    }
    ASSERT_NE(p.m_pParticleManager, nullptr);
    EXPECT_TRUE(p.m_pParticleManager->IsActive());
    EXPECT_FALSE(p.TakeLoaded());
    // Restarting again while loaded: the old pictures go at once, the new ones come after.
    jSprite* old = p.m_pSprNumber1;
    p.Restart();
    EXPECT_EQ(p.m_bLoaded, 0);
    EXPECT_EQ(p.m_pSprNumber1, nullptr);
    p.Restart();  // a restart before the body was taken: that body's work is dropped
    p.Join();
    EXPECT_TRUE(p.TakeLoaded());
    EXPECT_NE(p.m_pSprNumber1, nullptr);
    (void)old;
}

TEST_F(PvpWorker, WhatAnEarlierBodyBuiltIsNotTakenAfterARestart) {
    fixture::WriteDuelArt(cwd.Dir());
    PVP& p = stage->m_PVP;
    p.Run();  // a body of the duel before
    p.Release();
    p.Restart();
    p.Join();
    EXPECT_TRUE(p.TakeLoaded());
    EXPECT_FALSE(p.TakeLoaded());
    // Missing pictures: the body still ends and the display is loaded without them.
    for (const char* f : {"f_number1.spr", "f_number2.spr", "f_state.spr", "f_start.spr"})
        std::filesystem::remove(cwd.Path() / f);
    p.Restart();
    p.Join();
    EXPECT_TRUE(p.TakeLoaded());
    EXPECT_EQ(p.m_pSprNumber1, nullptr);
    EXPECT_NE(p.m_pParticleManager, nullptr);
}

}  // namespace
