// The board games' statics read back from the back buffer: the five-in-a-row stones and the
// blinking last stone, the VLKeeper scores' digits and its board with the hidden cells.
#include <gtest/gtest.h>

#include <memory>

#include "core/FrameCounter.h"
#include "core/MousePosition.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "world/jProject.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "support/ScopedCooltime.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderBoard.h"
#include "StaticRenderFixture.h"

namespace boardrendertest {

// Stone frames: 0 plain, 1 won, 2 drawn, 3 lost, each in its own colour.
constexpr uint32_t kStoneA[4] = {0x2040F0, 0x40F020, 0xF02040, 0x808020};
// Cells of code 2 use this set and cells of code 1 the other. All eight colours differ, so one
// pixel tells both the side and the frame.
constexpr uint32_t kStoneB[4] = {0x10A0A0, 0xA010A0, 0xA0A010, 0x602080};

class OmokBoardStatic : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        savedFrame = g_nFrameCount;
        g_OmokGame.Open(1);
        g_OmokGame.SetState(2);
        std::vector<fixture::SolidFrame> a, b;
        for (int i = 0; i < 4; ++i) a.push_back({20, 20, kStoneA[i]}), b.push_back({20, 20, kStoneB[i]});
        ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kStoneKeburi), a));
        ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kStoneNeko), b));
        // Keeps the pointer away from the board, whose corner is at (100, 100).
        g_nMouseX = g_nMouseY = 0;
    }
    void TearDown() override {
        g_OmokGame.Close();
        g_nFrameCount = savedFrame;
        StaticRenderFixture::TearDown();
    }
    // The match hands out its board as const; the cast lets a test set cells directly. No move is
    // played this way, so a test that needs a winner has to set it as well.
    COmokBoard& Board() { return const_cast<COmokBoard&>(g_OmokGame.GetMatch()->ActiveBoard()); }
    // Cells are stored row by row: (2, 3) is index 2 + 3 * kSide.
    void Stone(int x, int y, int code) { Board().m_anCells[x + COmokBoard::kSide * y] = code; }
    // The 16-bit colour at the middle of cell (x, y) of the board at (100, 100).
    uint16_t CellColour(int x, int y) { return At(100 + 21 * x + 10, 100 + 21 * y + 10); }
    int savedFrame = 0;
};

TEST_F(OmokBoardStatic, TheLastStoneBlinksOnlyWhileTheMoveTimerIsAbove1000) {
    Stone(2, 3, 1);
    Stone(4, 4, 2);
    g_OmokGame.m_nLastStoneX = 4, g_OmokGame.m_nLastStoneY = 4;
    CGUIStatic* s = Add(29224, 0, 0);
    struct Case {
        int frame, timer;
        bool lastShown;
    };
    // The frames fit a cycle of 40: the stone is there at 20, gone from 21 to 39 and back at 40.
    // The timer's limit is exclusive, as frame 25 still shows the stone at 1000 and hides it at
    // 1001.
    const Case cases[] = {{20, 1100, true}, {21, 1100, false}, {39, 1100, false}, {40, 1100, true},
                          {25, 1000, true}, {25, 1001, false}};
    for (const Case& c : cases) {
        g_nFrameCount = c.frame;
        g_OmokGame.m_nTurnTimer = c.timer;
        Draw(*s);
        // The earlier stone has to stay in every case, so the blink touches the last one alone.
        EXPECT_EQ(CellColour(2, 3), fixture::Rgb565(kStoneA[0])) << c.frame << "/" << c.timer;
        EXPECT_EQ(CellColour(4, 4) == fixture::Rgb565(kStoneB[0]), c.lastShown) << c.frame << "/" << c.timer;
    }
}

TEST_F(OmokBoardStatic, AWonBoardShowsEachSidesFrameOnlyInTheSecondHalfOfTheBlink) {
    for (int x = 0; x < 5; ++x) Stone(x, 0, 2);
    Stone(6, 6, 1);
    // The winner is set by hand; code 2 then takes the won frame and code 1 the lost one.
    Board().m_nWinner = 2;
    // A timer of 0 rules out the last stone's own blink, which would also hide a stone at frame
    // 30.
    g_OmokGame.m_nTurnTimer = 0;
    CGUIStatic* s = Add(29224, 0, 0);
    g_nFrameCount = 30;
    Draw(*s);
    EXPECT_EQ(CellColour(0, 0), fixture::Rgb565(kStoneB[1]));
    EXPECT_EQ(CellColour(6, 6), fixture::Rgb565(kStoneA[3]));
    g_nFrameCount = 10;
    Draw(*s);
    EXPECT_EQ(CellColour(0, 0), fixture::Rgb565(kStoneB[0]));
}

TEST_F(OmokBoardStatic, TheOpponentsNameNeedsAnInUsePlayerOfItsId) {
    jProject project;
    jProject* saved = g_pProject;
    // The global points at a local object, so it has to be put back before the test returns.
    g_pProject = &project;
    jObject_Player* idle = project.GetPlayer(4);
    idle->m_bActive = false;
    // The idle slot carries the same id as the active one set up later: the search has to pass
    // over it and go on, not stop at the first matching id.
    idle->m_nServerId = 42;
    idle->m_szName = u"Idle";
    CGUIStatic* s = Add(29228, 0, 0);
    g_nSelectedPlayerId = 42;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0) << "a slot not in use is nobody";
    jObject_Player* far = project.GetPlayer(249);
    far->m_bActive = true;
    far->m_nServerId = 42;
    far->m_szName = u"Birch";
    Draw(*s);
    const Lit l = Count(kWhite565);
    EXPECT_GT(l.inside, 0) << "the last of the 250 slots is searched";
    // The middle of the lit pixels is compared, not an edge, so the check holds for any width of
    // the name: it is centred 53 right of the static's corner, give or take 2.
    EXPECT_NEAR((l.left + l.right) / 2.0, 153, 2.0);
    g_nSelectedPlayerId = -1;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);
    g_pProject = saved;
}

// ---- VLKeeper ----

class VLKeeperStatic : public fixture::StaticRenderFixture {
protected:
    // The game's sprite slots the statics draw with.
    static constexpr int kCursor = 32, kTrickIcons = 34, kDigits = 37, kUnits = 38, kCombo = 43;
    // Every sprite gets colours the tests can count or sample. Those that go into the game's slots
    // belong to the game afterwards, while the clock stays with the fixture.
    void SetUp() override {
        StaticRenderFixture::SetUp();
        game = std::make_unique<CVLKeeper>();
        std::vector<fixture::SolidFrame> digits;
        // Greys run from 0x303030 for 0 to 0xC0C0C0 for 9. Starting at 3 keeps the zero apart from
        // the black of an empty buffer, and steps of 16 stay distinct in 16-bit colour.
        for (int d = 0; d < 10; ++d) digits.push_back({6, 8, 0x101010u * static_cast<uint32_t>(d + 3)});
        Give(kDigits, fixture::MakeSolidSprite(digits));
        // A second sprite is built from the same frames because each slot deletes its own; sharing
        // one would free it twice.
        Give(kCombo, fixture::MakeSolidSprite(digits));
        std::vector<fixture::SolidFrame> tiles;
        // Red grows by 10 for each tile, more than the 8 that a 5-bit channel can tell apart, and
        // the constant blue keeps even the first tile from being black.
        for (int t = 0; t < 14; ++t) tiles.push_back({20, 20, 0x0000F0u + 0x0A0000u * static_cast<uint32_t>(t)});
        Give(kUnits, fixture::MakeSolidSprite(tiles));
        // All 60 frames look alike, so a test sees whether a sweep is drawn, whichever frame is
        // picked.
        clock = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(60, {30, 30, 0xFF0000}));
        ASSERT_NE(clock, nullptr);
        cooltime = std::make_unique<fixture::ScopedCooltime>(clock.get());
        ASSERT_TRUE(cooltime->Ready());
        g_pVLKeeper = game.get();
    }
    void TearDown() override {
        game.reset();
        // The cool-down helper was given a plain pointer to the clock, so it goes first; the clock
        // itself lives until the fixture is destroyed.
        cooltime.reset();
        StaticRenderFixture::TearDown();
    }
    // The game owns the sprites of its slots.
    void Give(int slot, std::unique_ptr<jSprite> sprite) {
        // On failure this leaves only the helper; the calling test runs on with the slot
        // unchanged.
        ASSERT_NE(sprite, nullptr);
        // A reference to the slot's pointer, so the assignment below changes the game's own entry.
        // The old sprite is deleted first, and an empty slot is no trouble for delete.
        jSprite*& at = game->m_apSprites[slot - CVLKeeper::kSpriteFirst];
        delete at;
        at = sprite.release();
    }
    // Counts pixels of the digit's exact grey, so a tinted or faded digit is not found. One plain
    // digit gives 6 * 8 = 48.
    int Lit(int digit) { return Count(fixture::Rgb565(0x101010u * static_cast<uint32_t>(digit + 3))).inside; }
    std::unique_ptr<CVLKeeper> game;
    std::unique_ptr<jSprite> clock;
    std::unique_ptr<fixture::ScopedCooltime> cooltime;
};

TEST_F(VLKeeperStatic, AScoreShowsItsDigitsWithoutLeadingZerosUpToTen) {
    CGUIStatic* s = Add(29272, 100, 100);
    struct Case {
        int32_t score;
        int digits[10];  // how many of each digit
        int leftmost;    // x of the first digit drawn
    };
    // Digits are 8 pixels apart and the units digit sits at +28. Three digits therefore begin at
    // 28 - 2 * 8 = 12 and ten at 28 - 9 * 8 = -44.
    const Case cases[] = {{0, {1}, 200 + 28},
                          {1000000000, {9, 1}, 200 - 44},
                          {305, {1, 0, 0, 1, 0, 1}, 200 + 12}};
    for (const Case& c : cases) {
        game->m_SideA.anScore[0] = c.score;
        Draw(*s);
        for (int d = 0; d < 10; ++d) EXPECT_EQ(Lit(d), c.digits[d] * 48) << c.score << " digit " << d;
        // Starts beyond any screen position, so the first digit present replaces it.
        int left = 1 << 20;
        for (int d = 0; d < 10; ++d)
            if (c.digits[d]) left = std::min(left, Count(fixture::Rgb565(0x101010u * static_cast<uint32_t>(d + 3))).left);
        EXPECT_EQ(left, c.leftmost) << c.score;
    }
    // The second score shows less 6, and 1 while that is negative; side B's in 29275.
    game->m_SideB.anScore[1] = 2;
    // 2 less 6 is -4, which is negative, so a single 1 of 48 pixels is expected.
    CGUIStatic* second = Add(29275, 100, 100);
    Draw(*second);
    EXPECT_EQ(Lit(1), 48);
    game->m_SideB.anScore[1] = INT32_MIN;  // far below: still 1, no overflow on the way
    Draw(*second);
    EXPECT_EQ(Lit(1), 48);
}

TEST_F(VLKeeperStatic, TheSingleBoardsScoresTakeTheirOwnFlashLevels) {
    // Flash levels are kept for the second, the third and the first value; a level of 0 leaves
    // only the red of the tint, 255 keeps the digit's own grey.
    CGUIStatic* s = Add(29255, 100, 100);
    game->m_SideA.anScore[0] = 7;
    struct Case {
        uint16_t second, third, first;
        bool grey;
    } cases[] = {{255, 255, 0, false}, {0, 0, 255, true}, {255, 255, 0x100, false}};
    for (const Case& c : cases) {
        // The first value's level sits last in the array. The other two levels are set to the
        // opposite, so reading the wrong entry would turn the result around. 0x100 counts as 0
        // because only its low byte matters.
        game->m_SideA.awFlash[0] = c.second, game->m_SideA.awFlash[1] = c.third, game->m_SideA.awFlash[2] = c.first;
        Draw(*s);
        const uint16_t digit = At(200 + 28 + 2, 200 + 2);  // the units digit at origin + (28, 0)
        EXPECT_NE(digit, 0);
        // The middle six bits are green: a grey digit has some, one reduced to red has none.
        EXPECT_EQ((digit >> 5 & 0x3F) != 0, c.grey) << c.second << " " << c.third << " " << c.first;
    }
}

TEST_F(VLKeeperStatic, TheBoardDrawsItsUnitsAndHidesFallingOnesInPhase9) {
    game->m_nState = 5;
    // A cell holds its tile number plus one: 1 draws tile 0 and 14 draws tile 13, the last of the
    // sprite. Neighbouring cells are 41 pixels apart.
    game->m_BoardA.abCells[0] = 1;
    game->m_BoardA.abCells[1] = 14;
    game->m_BoardA.aFall[1 + 8 * 8].nLeft = 12;  // board row 0 is row 8 of the fall space
    game->m_BoardA.abCells[2] = 15;  // no such unit
    CGUIStatic* s = Add(29254, 0, 0);
    // Outside phase 9 the falling unit in cell 1 is still drawn at its place on the board.
    Draw(*s);
    EXPECT_EQ(At(105, 105), fixture::Rgb565(0x0000F0));
    EXPECT_EQ(At(100 + 41 + 5, 105), fixture::Rgb565(0x0000F0u + 0x0A0000u * 13));
    EXPECT_EQ(At(100 + 82 + 5, 105), 0) << "a kind out of range draws nothing";
    game->m_SideA.nPhase = 9;
    Draw(*s);
    // Cell 1 has a fall left and vanishes; cell 0 has none and stays.
    EXPECT_EQ(At(100 + 41 + 5, 105), 0);
    EXPECT_EQ(At(105, 105), fixture::Rgb565(0x0000F0));
    // The duel boards draw only in their own states.
    Draw(*Add(29270, 0, 0));
    // The single board drew here a moment ago, so this also relies on Draw starting from a clear
    // buffer and drawing only the static it is given.
    EXPECT_EQ(At(105, 105), 0);
    game->m_nState = 12;
    // Column 0 of row 1, holding tile 1. The duel board's rows are 31 pixels apart, not 41.
    game->m_BoardB.abCells[8 * 1] = 2;
    Draw(*Add(29271, 0, 0));
    EXPECT_EQ(At(105, 100 + 31 + 5), fixture::Rgb565(0x0000F0u + 0x0A0000u));
}

TEST_F(VLKeeperStatic, TheCursorMarksTheFirstCellOfAnIdleSideInTheArmedColour) {
    // White frames take on the tint unchanged, so the sampled pixel is the tint itself.
    Give(kCursor, fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(3, {6, 6, 0xFFFFFF})));
    game->m_nState = 5;
    // With cells 41 apart, cell (2, 1) begins at (82, 41).
    game->m_SideA.x1 = 2, game->m_SideA.y1 = 1;
    CGUIStatic* s = Add(29254, 0, 0);
    struct Case {
        uint8_t freeSwap, remove;
        int32_t phase;
        uint32_t colour;  // 0: no cursor
    } cases[] = {{0, 0, -1, 0xFFFFFF}, {1, 0, -1, 0x9696FA}, {0, 1, -1, 0x96FA96}, {1, 1, -1, 0x9696FA},
                 {0, 0, 0, 0}};
    // When both are armed the free swap's colour wins. Phase -1 is the idle side; 0 is already a
    // running move.
    for (const Case& c : cases) {
        game->m_SideA.bFreeSwapArmed = c.freeSwap, game->m_SideA.bRemoveArmed = c.remove;
        game->m_SideA.nPhase = c.phase;
        Draw(*s);
        // Centred on cell (2, 1) + (18, 19).
        const uint16_t got = At(100 + 82 + 18, 100 + 41 + 19), want = fixture::Rgb565(c.colour);
        if (!c.colour) {
            EXPECT_EQ(got, 0) << "no cursor while a move runs";
            continue;
        }
        // The tint may round each channel by one step.
        EXPECT_NEAR(got >> 11, want >> 11, 1) << int(c.freeSwap) << int(c.remove);
        EXPECT_NEAR(got >> 5 & 0x3F, want >> 5 & 0x3F, 1) << int(c.freeSwap) << int(c.remove);
        EXPECT_NEAR(got & 0x1F, want & 0x1F, 1) << int(c.freeSwap) << int(c.remove);
    }
}

TEST_F(VLKeeperStatic, TheComboNumberRisesAndFadesOutOverItsCounter) {
    jObject_MyPlayer me;
    // Points at a local object, so it is cleared again at the end of the test.
    g_pMyPlayer = &me;
    game->m_SideA.nGain = 305;
    game->m_SideA.nGainTimer = 85;  // fully opaque
    CGUIStatic* s = Add(29252, 100, 200);  // origin (200, 300)
    // Counts everything that is not black, as a fading number no longer has the digits' exact
    // greys. The window ends 41 pixels above the static's origin at y 300.
    auto litAbove = [this] {
        int n = 0;
        for (int y = 150; y < 260; ++y)
            for (int x = 100; x < 260; ++x) n += At(x, y) != 0;
        return n;
    };
    Draw(*s);
    const int first = litAbove();
    EXPECT_GT(first, 0);
    // Drawing itself runs the counter down by one, so every Draw in this test is also a step in
    // time.
    EXPECT_EQ(game->m_SideA.nGainTimer, 84);
    game->m_SideA.nGainTimer = 1;
    Draw(*s);
    EXPECT_EQ(game->m_SideA.nGainTimer, 0);
    Draw(*s);
    EXPECT_EQ(litAbove(), 0) << "a spent counter draws no number";
    // The counter stops at 0 and does not go negative on further draws.
    EXPECT_EQ(game->m_SideA.nGainTimer, 0);
    g_pMyPlayer = nullptr;
}

TEST_F(VLKeeperStatic, TheOtherSidesTrickGridShowsItsIconsButNoCooldownOrMarker) {
    Give(kTrickIcons, fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(6, {30, 30, 0x00FF00})));
    Give(kCursor, fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(3, {6, 6, 0x0000FF})));
    game->m_nState = 12;
    game->m_aTricks[0].nCooldown = 10, game->m_aTricks[0].nLeft = 200;
    // Both sides are armed, so a missing marker can only come from whose grid it is, not from the
    // flag.
    game->m_SideA.bRemoveArmed = game->m_SideB.bRemoveArmed = 1;
    CGUIStatic* second = Add(29265, 0, 0);
    game->m_bSideA = 1;  // the local player plays side A
    Draw(*second);
    EXPECT_EQ(Count(fixture::Rgb565(0x00FF00)).inside, 6 * 900) << "six icons, no cool-down over them";
    EXPECT_EQ(Count(fixture::Rgb565(0x0000FF)).inside, 0);
    // Now the local player has side B, whose grid this static shows.
    game->m_bSideA = 0;
    Draw(*second);
    // The whole 6 by 6 cursor in its plain blue: the armed trick's marker is not tinted.
    EXPECT_EQ(Count(fixture::Rgb565(0x0000FF)).inside, 36) << "the local side's grid marks the armed trick";
    EXPECT_LT(Count(fixture::Rgb565(0x00FF00)).inside, 6 * 900) << "and sweeps the running cooldown";
    // A guard running marks the fourth trick in its own colour.
    game->m_SideB.bRemoveArmed = 0;
    game->m_SideB.sGuardTimer = 5;
    Draw(*second);
    // The marker is still drawn but tinted, so none of its pixels keeps the sprite's plain blue.
    EXPECT_EQ(Count(fixture::Rgb565(0x0000FF)).inside, 0) << "not in white";
    const uint16_t guard = At(100 + 55, 100 + 17);
    EXPECT_NE(guard, 0);
    EXPECT_NE(guard, fixture::Rgb565(0x00FF00)) << "the marker over the fourth icon";
    game->m_SideB.sGuardTimer = 0;
    Draw(*second);
    EXPECT_EQ(At(100 + 55, 100 + 17), fixture::Rgb565(0x00FF00));
}

TEST_F(VLKeeperStatic, ATrickCooldownSweepsOnlyWhileItRuns) {
    Give(kTrickIcons, fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(3, {30, 30, 0x00FF00})));
    game->m_nState = 5;
    CGUIStatic* row = Add(29251, 0, 0);
    struct Case {
        int32_t seconds, left;
        bool swept;
    } cases[] = {{10, 200, true}, {10, 400, true}, {10, 0, false}, {10, 500, false}, {1, 2147483647, false},
                 {1, -2147483647, false}, {0, 100, false}};
    // For ten seconds, 400 left still sweeps while 0 and 500 do not: the remainder has to be
    // positive and within the trick's own length. The huge values of either sign and the length of
    // 0 must draw the plain icon too.
    for (const Case& c : cases) {
        game->m_aTricks[0].nCooldown = c.seconds, game->m_aTricks[0].nLeft = c.left;
        Draw(*row);
        // The translucent sweep tints the first trick's icon: fewer of its pixels stay plain green.
        EXPECT_EQ(Count(fixture::Rgb565(0x00FF00)).inside < 3 * 900, c.swept) << c.seconds << " " << c.left;
    }
}

}  // namespace boardrendertest
