// The board game's drawing in the back buffer: falling units clipped to the board, the wall's
// five pieces over its 400 ticks, the trick clock's frames; and the music kept going while a
// game window is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/FrameRate.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUISlider.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "platform/GfxDevice.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "support/EffectArt.h"
#include "support/ScopedCooltime.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/SoundFixtures.h"
#include "support/TestDisplay.h"
#include "VLKeeperGame.h"

namespace vlkeeperdrawtest {

// Each of these fills one colour channel and leaves the other two empty, so a test can also tell
// them apart by channel when they are drawn dimmed.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Renders the board game into an 800 x 600 back buffer and reads single pixels to see what was
// drawn where. A test starts the game, puts solid-colour sprites into its slots, writes the state,
// timers and board directly, and calls Frame, so no game logic has to run first. Sprites of one
// flat colour make a pixel tell which frame it came from, and 0 is the cleared background. The
// music tests derive from this fixture and call Update instead of drawing.
class VLKeeperDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        game = vlkfix::InstallGame();
    }
    void TearDown() override { vlkfix::RemoveGame(game); }
    // A sprite of n solid frames into a game slot (the game owns and frees it).
    void Slot(int slot, int n, int w, int h, const std::vector<uint32_t>& colours) {
        std::vector<fixture::SolidFrame> frames;
        // The colours repeat when there are fewer than n, so a single one paints all the frames.
        for (int i = 0; i < n; ++i) frames.push_back({w, h, colours[static_cast<size_t>(i) % colours.size()]});
        auto s = fixture::MakeSolidSprite(frames);
        ASSERT_NE(s, nullptr);
        // The array starts at kSpriteFirst, so slot must not be lower. release gives the sprite
        // up, since keeping it here as well would free it twice.
        game->m_apSprites[slot - CVLKeeper::kSpriteFirst] = s.release();
    }
    uint16_t Pixel(int x, int y) {
        uint16_t px = 0;
        // A failed read returns 0, the same as the background, but it is recorded as a failure and
        // so cannot pass for an empty spot.
        EXPECT_TRUE(display.Pixel(x, y, &px));
        return px;
    }
    void Frame() {
        // Without the clear, the pixels of the case before would still be there and spoil the
        // checks for nothing drawn.
        display.Device().Clear(0xFF000000u, 1.0f);
        game->Render();
    }

    fixture::TestDisplay display{800, 600};
    std::unique_ptr<CVLKeeper> game;
};

TEST_F(VLKeeperDraw, AnEnteringUnitShowsOnlyInsideTheBoard) {
    game->Start(1, 1, -1);
    // All 14 frames are red, so the test does not depend on which one the unit uses.
    Slot(38, 14, 41, 41, {kRed});
    game->m_SoloDialog.SetVisible(true);
    game->m_SoloDialog.SetLocation(0, 144);  // the board's top-left corner at (23, 200)
    game->m_nState = 5;
    VLKeeperSide& s = game->m_SideA;
    VLKeeperBoard& b = game->m_BoardA;
    s.nPhase = 9;
    b.At16(0, 5) = 1;  // row -3, three cells to fall
    const int top = 200;
    // The unit is 41 high and lands with its top at 200. With 30 left it covers 170 to 210, so 205
    // must be red and 190 clipped; with 60 left it covers 140 to 180 and nothing may show. With 1
    // left only row 199 is cut.
    struct Case {
        int left;      // pixels still to fall
        int insideY;   // a row inside the board the unit covers, -1 none
        int aboveY;    // a row above the board the unit would cover unclipped
    } cases[] = {{123, -1, top - 100}, {60, -1, top - 40}, {30, top + 5, top - 10}, {1, top + 30, top - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // The pair holds the whole fall, three cells of 41, and the pixels still to go.
        b.aFall[0 + 8 * 5] = {123, c.left};
        Frame();
        if (c.insideY >= 0) EXPECT_EQ(Pixel(28, c.insideY), fixture::Rgb565(kRed));
        else EXPECT_EQ(Pixel(28, top + 2), 0);
        if (c.aboveY >= 0) EXPECT_EQ(Pixel(28, c.aboveY), 0) << "clipped above the board";
    }
    // A landed unit (nothing left to fall) is the static renderer's, not drawn here.
    b.aFall[0 + 8 * 5] = {0, 0};
    Frame();
    EXPECT_EQ(Pixel(28, top + 2), 0);
}

TEST_F(VLKeeperDraw, TheWallGrowsAndCrumblesInFivePieces) {
    game->Start(0, 1, 20);
    Slot(53, 5, 248, 50, {kRed, kGreen, kBlue, 0xFFFF00, 0x00FFFF});
    game->m_DuelDialog.SetVisible(true);
    game->m_DuelDialog.SetLocation(0, 0);  // board A at (20, 238)
    game->m_nState = 12;
    const int bx = 20, by = 238;
    const uint32_t colours[] = {kRed, kGreen, kBlue, 0xFFFF00, 0x00FFFF};
    // Piece 0 stands at the bottom of the board and each further one 50 higher, the height of a
    // frame, up to piece 4 at the top.
    const int offsets[] = {200, 150, 100, 50, 0};
    // The wall builds from the bottom as the timer falls from 400: the second piece is there at
    // 395 and all five at 380. It goes in the same order: 19 loses the bottom piece, 0 leaves only
    // the top one, and -1 shows none.
    struct Case {
        int timer;
        bool shown[5];
    } cases[] = {
        {400, {true, false, false, false, false}}, {395, {true, true, false, false, false}},
        {380, {true, true, true, true, true}},     {20, {true, true, true, true, true}},
        {19, {false, true, true, true, true}},     {0, {false, false, false, false, true}},
        {-1, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        game->m_SideA.sWallTimer = static_cast<int16_t>(c.timer);
        Frame();
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Pixel(bx + 10, by + offsets[k] + 20), c.shown[k] ? fixture::Rgb565(colours[k]) : 0) << "piece " << k;
    }
}

TEST_F(VLKeeperDraw, TheTrickClockShowsTheFrameOfTheTimeLeft) {
    std::vector<fixture::SolidFrame> frames;
    // Only frames 0 and 30 have colours of their own; the rest are blue.
    for (int i = 0; i < 60; ++i) frames.push_back({8, 8, i == 0 ? kRed : i == 30 ? kGreen : kBlue});
    auto clock = fixture::MakeSolidSprite(frames);
    ASSERT_NE(clock, nullptr);
    fixture::ScopedCooltime cooltime(clock.get());
    ASSERT_TRUE(cooltime.Ready());
    // The frame follows the time used up: at 600 of 1200 half is gone, which is frame 30, and at
    // 300 it is frame 45, a blue one. At 0 left the count would reach 60, past the last frame, and
    // nothing is drawn.
    struct Case {
        float left;
        int red, green, blue;  // which channel shows (half bright), 0 none
    } cases[] = {{1200.0f, 1, 0, 0}, {600.0f, 0, 1, 0}, {300.0f, 0, 0, 1}, {0.0f, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        display.Device().Clear(0xFF000000u, 1.0f);
        game->DrawCooldownClock(100, 100, 1200.0f, c.left);
        const uint16_t px = Pixel(103, 103);
        // The clock is drawn half bright, so the test asks only whether a channel is lit: red in
        // the top five bits, green in the middle six, blue in the low five.
        EXPECT_EQ((px >> 11) != 0, c.red != 0);
        EXPECT_EQ(((px >> 5) & 63) != 0, c.green != 0);
        EXPECT_EQ((px & 31) != 0, c.blue != 0);
    }
}

TEST_F(VLKeeperDraw, TheTrickImageDrawsWithHardEdgesAndGivesTheFilterBack) {
    game->Start(0, 1, 20);
    Slot(46, 4, 10, 10, {kRed, kGreen, kBlue, 0xFFFF00});
    game->m_DuelDialog.SetVisible(true);
    game->m_DuelDialog.SetLocation(0, 0);  // static 29266 at (161, 147)
    game->m_nState = 12;
    // Image numbers count from 1, so 2 picks frame 1, the green one.
    game->m_SideA.byTrickImage = 2;
    game->m_SideA.sTrickImageTimer = 40;
    plat::gfx::Device* dev = display.Device().GetDevice();
    // Run with two different filters, so that giving back a fixed one would fail in one of the
    // rounds.
    for (plat::gfx::Filter before : {plat::gfx::Filter::None, plat::gfx::Filter::Linear}) {
        dev->SetFilter(before);
        Frame();
        EXPECT_EQ(dev->CurrentFilter(), before);
        // Frame 1 doubled and centred 32 pixels above the static: 20 x 20 around (161, 115).
        EXPECT_EQ(Pixel(161, 115), fixture::Rgb565(kGreen));
        // One pixel in from the corner of the square, which starts at (151, 105), the colour must
        // still be pure green.
        EXPECT_EQ(Pixel(152, 106), fixture::Rgb565(kGreen));
        EXPECT_EQ(Pixel(161, 128), 0);
    }
}

// The world's particles of the souls' trails and the charms show over the game's windows; other
// kinds and other layers stay the world draw's.
TEST_F(VLKeeperDraw, TheSoulParticlesShowOverTheWindow) {
    jProject project;
    jMap map;
    map.SetBounds(RECT{0, 0, 3000, 2000});
    // The camera's corner is taken off a map position to get the screen place: (1100, 600) appears
    // at (100, 100).
    map.SetCameraPos(1000.0f, 500.0f);
    project.m_pMap = &map;
    g_pProject = &project;
    CParticleManager* saved = g_pParticleManager;
    CParticleManager particles;
    particles.Start();
    g_pParticleManager = &particles;
    const int savedFps = g_nRenFps;
    g_nRenFps = 60;  // the trails are made only at a full frame rate
    fixture::EffectArt art = fixture::UniformEffectArt({1}, 100, 8, 0xFC00, true);
    // Three kinds on layer 1 must show. 1002 has the right layer but another kind, and the last
    // 1035 has the right kind on layer 0. They stand 200 apart, so the squares searched do not
    // overlap.
    struct Case {
        int kind, layer;
        float x, y;  // map position
        bool shown;
    } cases[] = {{1001, 1, 1100, 600, true},  {1035, 1, 1300, 600, true}, {1060, 1, 1500, 600, true},
                 {1002, 1, 1100, 800, false}, {1035, 0, 1300, 800, false}};
    for (const Case& c : cases)
        particles.AddEffect(c.kind, art.sprite.get(), art.motion.get(), 0, c.x, c.y, 1, 0.0f,
                            static_cast<uint32_t>(c.layer), false, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, true);
    game->Start(1, 1, -1);
    game->m_nState = 5;
    // Lit pixels of the 40-pixel square around a particle's screen place.
    auto lit = [&](const Case& c) {
        int n = 0;
        const int sx = static_cast<int>(c.x) - 1000, sy = static_cast<int>(c.y) - 500;
        for (int y = sy - 20; y < sy + 20; ++y)
            for (int x = sx - 20; x < sx + 20; ++x) n += Pixel(x, y) != 0;
        return n;
    };
    // States 5 and 12 draw the particles over the windows; state 6 must draw none, although the
    // same particles are still there.
    for (int state : {5, 12, 6}) {
        SCOPED_TRACE(state);
        game->m_nState = state;
        Frame();
        for (const Case& c : cases) EXPECT_EQ(lit(c) > 0, c.shown && state != 6) << c.kind << " layer " << c.layer;
    }
    g_nRenFps = savedFps;
    g_pParticleManager = saved;
    g_pProject = nullptr;
    // The map is a local destroyed before the project, so the project must not keep pointing at
    // it.
    project.m_pMap = nullptr;
}

// Adds a headless sound system, an options dialog with the music controls and a generated tune in
// a temporary working directory, so that Update can really start the music without an audio
// device.
class VLKeeperMusic : public VLKeeperDraw {
protected:
    void SetUp() override {
        VLKeeperDraw::SetUp();
        // Chosen before Init, so that the sound system comes up on the headless backend.
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        ASSERT_TRUE(options.AddCheckBox(kOptionMusicCheck, 0, 0, nullptr, 0, true, true));
        ASSERT_TRUE(options.AddSlider(kOptionMusicSlider, 0, 20, 100, 10, 0, 100, 40, true));
        g_GUIManager.m_Dialogs.Add(&options);
        cwd.Dir().Write("sound/bgm/BGM_cashmall.mp3", fixture::Mp3(22050, 1, fixture::SineTone(22050, 1, 2205, 330.0, 8000)));
    }
    void TearDown() override {
        // Goes from the end, so a removal does not shift entries that are still to be looked at.
        // The dialog is a member of the fixture, and the manager must not keep its address.
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &options) g_GUIManager.m_Dialogs.Remove(i);
        // The global is cleared before the object goes, and the backend is switched back only when
        // nothing uses it any more.
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        VLKeeperDraw::TearDown();
    }
    bool Playing() const { return sound->GetMusicStatus() == plat::audio::kPlaying; }

    fixture::ScopedCwd cwd{"vlkeepermusic"};
    std::unique_ptr<CMSound> sound;
    CGUIDialog options{kOptionDialogId};
};

TEST_F(VLKeeperMusic, StoppedMusicWithAWindowOpenRestartsAndThatFrameDoesNothingElse) {
    game->Start(1, 1, -1);
    game->m_nState = 3;
    game->m_nStateTimer = 300;
    game->Update();
    EXPECT_FALSE(Playing()) << "no window open yet";
    // The baseline: with no window open, Update counts one tick and leaves the music stopped.
    EXPECT_EQ(game->m_nStateTimer, 299);
    game->m_SoloDialog.SetVisible(true);
    game->Update();
    EXPECT_TRUE(Playing());
    EXPECT_EQ(std::string(sound->m_szMusicFile), "sound/bgm/BGM_cashmall.mp3");
    EXPECT_EQ(game->m_nStateTimer, 299) << "that frame did nothing else";
    // The music now plays, so the update gets past the restart and the timer moves again, from 299
    // to 298.
    game->Update();
    EXPECT_EQ(game->m_nStateTimer, 298);
}

TEST_F(VLKeeperMusic, AMusicThatCannotPlayDoesNotHoldTheGame) {
    std::filesystem::remove(cwd.Path() / "sound/bgm/BGM_cashmall.mp3");
    // The file was removed behind the file system layer's back, so its cache is dropped to keep it
    // from still finding the tune.
    plat::fs::InvalidateCache();
    game->Start(1, 1, -1);
    game->m_nState = 3;
    game->m_nStateTimer = 300;
    game->m_SoloDialog.SetVisible(true);
    // A restart that failed must not end the frame as a successful one does, or the timer would
    // stay at 300 for as long as the window is open.
    for (int i = 0; i < 3; ++i) game->Update();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(game->m_nStateTimer, 297) << "every frame still runs";
}

}  // namespace vlkeeperdrawtest
