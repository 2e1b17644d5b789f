// The raid displays frame by frame: the caption's fades and hold, the phases' captions, tints,
// gauges and music with the music check box, the result's flash, and the band, text and banner
// they leave in the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUISlider.h"
#include "media/device/jD3DDevice.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "protocol/CBossClock.h"
#include "protocol/CRaidDisplay.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/SoundFixtures.h"
#include "support/TestDisplay.h"
#include "tables/StringTbl.h"

namespace {

// Each text is the letter C and its own id, as in "C1064079", so a display that looks up the wrong
// id shows a text that differs from the expected one.
std::vector<std::pair<int32_t, std::string>> Captions() {
    std::vector<std::pair<int32_t, std::string>> t;
    for (int id : {1064075, 1064076, 1064077, 1064078, 1064079, 1064080, 1064081, 1064082, 1111002, 1111009, 1111012,
                   1111035})
        t.emplace_back(id, "C" + std::to_string(id));
    return t;
}

// The displays, the boss clock and the stage are globals that outlive a test, so this runs both
// before and after each one. The tints go back to 255 because a leftover 125 would satisfy a later
// check that a phase has tinted the world.
void ResetAll() {
    g_RaidDisplayA.Reset();
    g_RaidDisplayA.Free();
    g_RaidDisplayB.Reset();
    g_BossClock.m_bActive = 0;
    g_nTheme = g_nStage = 0;
    g_MyStage.m_bCameraShake = 0;
    g_MyStage.m_bFlash = 0;
    g_MyStage.m_nFlashTime = 0;
    g_MyStage.m_nWorldTintR = g_MyStage.m_nWorldTintG = g_MyStage.m_nWorldTintB = 255;
}

class RaidDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        ResetAll();
    }
    void TearDown() override { ResetAll(); }
    // The copy ends at the terminator, so comparisons are by content rather than by pointer, and
    // the length tells where the display ended the text.
    static std::u16string Caption(const CRaidDisplayBase& d) { return d.m_szCaption; }
    static std::u16string Text(int id) { return GetStringText(id); }

    fixture::ScopedTextTables texts{Captions(), {}};
};

// 43 frames for the band at 6 a frame, 43 for the text (the band's last frame is the text's
// first), 200 frames held, 40 frames fading out.
TEST_F(RaidDisplay, ACaptionOfDisplayBShowsFullyAfter85FramesAndHidesFortyAfterItsHold) {
    CRaidDisplayB& b = g_RaidDisplayB;
    b.SetCaption(u"boss", 200);
    int frame = 0;
    // Frame numbers are absolute: to(f) runs just the Updates still missing since the last call,
    // so the checks have to go in rising order.
    auto to = [&](int f) {
        while (frame < f) b.Update(), ++frame;
    };
    to(42);
    EXPECT_EQ(b.m_nBandAlpha, 252);
    EXPECT_EQ(b.m_nTextAlpha, 0);
    to(43);
    // 43 steps of 6 make 258, capped at 255. The text takes its own first step in this same
    // Update, which puts its 43rd step at frame 85.
    EXPECT_EQ(b.m_nBandAlpha, 255);
    EXPECT_EQ(b.m_nTextAlpha, 6);
    to(84);
    EXPECT_LT(b.m_nTextAlpha, 255);
    to(85);
    EXPECT_EQ(b.m_nTextAlpha, 255);
    // The hold begins in the very frame that completes the text, so 200 is already 199 here. After
    // 199 more frames, at 284, the count is used up and the timer holds -1, the mark of fading
    // out, because 0 stands for a hidden caption.
    EXPECT_EQ(b.m_nCaptionTimer, 199);
    to(284);
    EXPECT_EQ(b.m_nCaptionTimer, -1);
    EXPECT_EQ(b.m_nTextAlpha, 255);
    to(285);
    EXPECT_EQ(b.m_nBandAlpha, 249);
    to(323);
    EXPECT_NE(b.m_nCaptionTimer, 0);
    to(324);
    // Frame 285 was the first step down, so this is the 40th: 255 - 40 * 6 = 15.
    EXPECT_EQ(b.m_nCaptionTimer, 0);
    EXPECT_EQ(b.m_nBandAlpha, 15);  // hidden with whatever alpha the 40 frames left
}

// Display A steps by 6.375 truncated: 6 a frame in, 7 a frame out while above 6.
TEST_F(RaidDisplay, DisplayAFadesInBySixAndOutBySeven) {
    CRaidDisplayA& a = g_RaidDisplayA;
    // A hold of one frame lets the timer go from 1 straight to -1 as soon as the fade-in is
    // complete, which ends the loop below.
    a.SetCaption(u"tree", 1);
    a.Update();
    EXPECT_EQ(a.m_nBandAlpha, 6);
    while (a.m_nCaptionTimer > 0) a.Update();
    EXPECT_EQ(a.m_nCaptionTimer, -1);
    a.Update();
    // 255 - 6.375 = 248.625, which truncates to 248; truncation makes the way out one unit faster
    // than the way in.
    EXPECT_EQ(a.m_nBandAlpha, 248);
    // Set by hand to the boundary case: 6 is less than a full step of 6.375, so the next Update
    // must stop at 0 and not go below it.
    a.m_nBandAlpha = 6;
    a.Update();
    EXPECT_EQ(a.m_nBandAlpha, 0);
}

TEST_F(RaidDisplay, APhasesSetTheTintAndTheirCaptions) {
    CRaidDisplayA& a = g_RaidDisplayA;
    a.SetPhase(2);
    EXPECT_EQ(g_MyStage.m_nWorldTintG, 125);
    EXPECT_EQ(Caption(a), Text(1111009));
    EXPECT_EQ(a.m_nCaptionTimer, 200);
    a.SetPhase(3);
    EXPECT_EQ(g_MyStage.m_nWorldTintG, 125);
    EXPECT_EQ(Caption(a), Text(1111002));
    // Phase 1 takes the tint of the phases before it away again, back to 255.
    a.SetPhase(1);
    EXPECT_EQ(g_MyStage.m_nWorldTintB, 255);
    a.SetResult(1);
    EXPECT_EQ(Caption(a), Text(1111012));
    EXPECT_EQ(g_MyStage.m_bCameraShake, 1);
    a.SetResult(2);
    EXPECT_EQ(Caption(a), Text(1111035));
}

TEST_F(RaidDisplay, BPhasesEmptyTheirGaugesAndCountToFourAtMost) {
    CRaidDisplayB& b = g_RaidDisplayB;
    // Maxima of 1000 to 4000 give the gauges something to fill towards, so that a target of 0
    // further down is the work of a phase.
    for (int i = 0; i < 4; ++i) b.m_anGaugeMax[i] = 1000 * (i + 1);
    b.SetGaugeMaxima();
    for (CBossGauge& g : b.m_aGauges) g.StartFill(false);
    // The steps run in order on one display, and each starts from the counter the last one left.
    // While the counter climbs to 1, 2 and 3, the gauge of that number is emptied; at 4 there is
    // no such gauge, and the next phase brings it back to 0. The caption follows the phase and not
    // the counter: phase 0 shows 1064079 at counter 1 and again at 4.
    struct Step {
        int phase, counter, emptied;  // emptied: the gauge whose target became 0 (-1 none)
        int caption;
    } const steps[] = {{0, 1, 1, 1064079}, {1, 2, 2, 1064080}, {2, 3, 3, 1064081}, {0, 4, -1, 1064079},
                       {1, 0, -1, 1064080}, {10, 0, -1, 1064077}, {11, 0, -1, 1064078}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.phase);
        // Put back before each step, so that the 125 below has to come from this very phase.
        g_MyStage.m_nWorldTintR = 255;
        b.SetPhase(s.phase);
        EXPECT_EQ(b.m_nPhaseCounter, s.counter);
        EXPECT_EQ(g_MyStage.m_nWorldTintR, 125);
        EXPECT_EQ(Caption(b), Text(s.caption));
        if (s.emptied >= 0) { EXPECT_EQ(b.m_aGauges[s.emptied].GetTarget(), 0.0f); }
    }
    // Neither 2 nor 255 is what a known phase would leave here, so finding both unchanged shows
    // that phase 7 was ignored.
    b.m_nPhaseCounter = 2;
    g_MyStage.m_nWorldTintR = 255;
    b.SetPhase(7);  // no such phase: nothing but the music
    EXPECT_EQ(b.m_nPhaseCounter, 2);
    EXPECT_EQ(g_MyStage.m_nWorldTintR, 255);
}

TEST_F(RaidDisplay, BPhaseThreeWinsWithItsOwnCaptionOverTheResults) {
    CRaidDisplayB& b = g_RaidDisplayB;
    b.m_anGaugeMax[0] = 5000;
    b.SetGaugeMaxima();
    b.m_aGauges[0].StartFill(false);
    g_BossClock.m_bActive = 1;
    // The counter is set directly to the value three earlier phases would have given it. Phase 3
    // then acts as a win: it sets result mode 1, stops the clock, shakes the camera and empties
    // gauge 0, the one the counted phases leave alone.
    b.m_nPhaseCounter = 3;
    b.SetPhase(3);
    EXPECT_EQ(Caption(b), Text(1064082));
    EXPECT_EQ(b.m_nResultMode, 1);
    EXPECT_EQ(b.m_nPhaseCounter, 0);
    EXPECT_FALSE(g_BossClock.m_bActive);
    EXPECT_EQ(g_MyStage.m_bCameraShake, 1);
    EXPECT_EQ(b.m_aGauges[0].GetTarget(), 0.0f);
    // Started again, because the win has already stopped the clock and SetResult must be seen to
    // stop it by itself.
    g_BossClock.m_bActive = 1;
    b.SetResult(2);
    EXPECT_EQ(Caption(b), Text(1064076));
    EXPECT_FALSE(g_BossClock.m_bActive);
}

TEST_F(RaidDisplay, TheResultFlashesTheScreenAtItsThirtyFifthFrame) {
    CRaidDisplayA& a = g_RaidDisplayA;
    a.SetResult(2);
    for (int i = 0; i < 35; ++i) a.Update();
    EXPECT_FALSE(g_MyStage.m_bFlash);
    // This is the 36th Update, number 35 when counted from 0. The result's alpha has then made 36
    // steps of 6, which is 216.
    a.Update();
    EXPECT_TRUE(g_MyStage.m_bFlash);
    EXPECT_EQ(a.m_nResultAlpha, 216);
}

// The captions' long texts go in cut at the display's 1024 units, always terminated.
TEST_F(RaidDisplay, ACaptionLongerThanItsBufferIsCut) {
    std::u16string longText(3000, u'x');
    g_RaidDisplayB.SetCaption(longText.c_str(), 10);
    EXPECT_EQ(Caption(g_RaidDisplayB).size(), static_cast<size_t>(CRaidDisplayBase::kCaptionChars - 1));
    // A null text is accepted and empties the caption, so nothing of the long text before it
    // remains.
    g_RaidDisplayB.SetCaption(nullptr, 10);
    EXPECT_EQ(Caption(g_RaidDisplayB), u"");
}

class RaidMusic : public RaidDisplay {
protected:
    void SetUp() override {
        RaidDisplay::SetUp();
        // The headless backend has to be chosen before Init, which opens the sound on whatever
        // backend is set.
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        for (const char* f : {"BGM_raid1_1.mp3", "BGM_raid1_2.mp3", "BGM_change2.mp3"})
            cwd.Dir().Write(std::string("sound/bgm/") + f,
                            fixture::Mp3(22050, 1, fixture::SineTone(22050, 1, 2205, 330.0, 8000)));
        ASSERT_TRUE(options.AddCheckBox(kOptionMusicCheck, 0, 0, nullptr, 0, true, true, &music));
        // The slider stands at 40 in a range of 0 to 100; the music test expects the voice's
        // volume to be converted from this value.
        ASSERT_TRUE(options.AddSlider(kOptionMusicSlider, 0, 20, 100, 10, 0, 100, 40, true));
        g_GUIManager.m_Dialogs.Add(&options);
    }
    void TearDown() override {
        // The manager holds the address of a member of this fixture, and g_pMSound points at the
        // object sound owns. Both are cleared before their targets go, so neither global is left
        // dangling.
        g_GUIManager.m_Dialogs.RemoveAll();
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        RaidDisplay::TearDown();
    }
    // The file name counts only while the music is playing, so stopped music gives an empty string
    // whatever name the sound object still holds.
    std::string Playing() const {
        return sound->GetMusicStatus() == plat::audio::kPlaying ? std::string(sound->m_szMusicFile) : std::string();
    }

    fixture::ScopedCwd cwd{"raidmusic"};
    std::unique_ptr<CMSound> sound;
    CGUIDialog options{kOptionDialogId};
    CGUICheckBox* music = nullptr;
};

TEST_F(RaidMusic, PlaysOnlyWhileTheBoxIsCheckedButAPhaseWithoutMusicAlwaysStops) {
    music->m_bChecked = false;
    g_RaidDisplayA.SetPhase(2);
    EXPECT_EQ(Playing(), "");
    music->m_bChecked = true;
    g_RaidDisplayA.SetPhase(2);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_raid1_2.mp3");
    EXPECT_FLOAT_EQ(sound->m_hMusicVoice->Volume(), CMSound::ConvertVolume(40));
    music->m_bChecked = false;
    g_RaidDisplayA.SetPhase(1);  // music off: the old music goes on
    EXPECT_EQ(Playing(), "sound/bgm/BGM_raid1_2.mp3");
    // The box is still unchecked here: a phase without music stops the old piece without regard to
    // it.
    g_RaidDisplayA.SetPhase(5);
    EXPECT_EQ(Playing(), "");
    music->m_bChecked = true;
    g_RaidDisplayB.SetPhase(10);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_change2.mp3");
    g_RaidDisplayB.SetPhase(4);
    EXPECT_EQ(Playing(), "");
}

class RaidPixels : public RaidDisplay {
protected:
    void SetUp() override {
        RaidDisplay::SetUp();
        ASSERT_TRUE(display.Ready());
        // Picture 0 is green and picture 1 red, both 40 by 20, so the colour on the screen tells
        // which result was drawn.
        cwd.Dir().Write("BossResult.spr", fixture::SolidSpriteFile({{40, 20, 0x00FF00}, {40, 20, 0xFF0000}}));
        display.Device().Clear(0xFFFFFFFFu, 1.0f);
    }
    // A failed read is reported and gives 0, which is also the value of black.
    uint16_t Pixel(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }

    const int W = GetScreenWidth(), H = GetScreenHeight();
    fixture::ScopedCwd cwd{"raidpixels"};
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
};

TEST_F(RaidPixels, TheCaptionBandDarkensThenCarriesItsText) {
    CRaidDisplayB& b = g_RaidDisplayB;
    b.SetCaption(u"RAID", 200);
    b.Render();  // both alphas 0: nothing to see
    EXPECT_EQ(Pixel(5, 205), fixture::Rgb565(0xFFFFFF));
    // After 85 Updates band and text are both at alpha 255, so the band is pure black and any
    // pixel in it that is not 0 belongs to the text.
    for (int i = 0; i < 85; ++i) b.Update();
    display.Device().Clear(0xFFFFFFFFu, 1.0f);
    b.Render();
    EXPECT_EQ(Pixel(5, 205), fixture::Rgb565(0x000000));
    EXPECT_EQ(Pixel(W - 5, 233), fixture::Rgb565(0x000000));
    EXPECT_EQ(Pixel(5, 236), fixture::Rgb565(0xFFFFFF));
    // The text in its colour (red over the band), centred on the screen's middle.
    int text = 0, left = W, right = -1;
    for (int y = 200; y < 235; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t p = Pixel(x, y);
            if (p == 0) continue;
            ++text;
            // In 565 format red is the top five bits and blue the low five, so the two compare
            // directly; blended edge pixels pass too, as long as red outweighs blue.
            EXPECT_GT(p >> 11, p & 0x1F) << x << "," << y;
            left = std::min(left, x), right = std::max(right, x);
        }
    EXPECT_GT(text, 0);
    EXPECT_LE(std::abs((left + right) / 2 - W / 2), 3);
}

TEST_F(RaidPixels, TheResultBannerSitsAtTheScreensCentre) {
    CRaidDisplayB& b = g_RaidDisplayB;
    b.Load();
    b.SetResult(1);
    for (int i = 0; i < 43; ++i) b.Update();
    display.Device().Clear(0xFF000000u, 1.0f);
    b.Render();
    // The banner is 20 high and centred, so it reaches about 10 below the middle; 60 below must
    // still show the cleared black.
    EXPECT_EQ(Pixel(W / 2, H / 2 + 60), fixture::Rgb565(0x000000));
    EXPECT_EQ(Pixel(W / 2, H / 2), fixture::Rgb565(0x00FF00));
    b.SetResult(2);
    for (int i = 0; i < 43; ++i) b.Update();
    // The buffer isn't cleared in between, so the red banner has to cover the green one
    // completely.
    b.Render();
    EXPECT_EQ(Pixel(W / 2, H / 2), fixture::Rgb565(0xFF0000));
}

}  // namespace
