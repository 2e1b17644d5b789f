// The board games' statics read back from the back buffer: the five-in-a-row stones and the
// blinking last stone, the VLKeeper scores' digits and its board with the hidden cells.
#include <gtest/gtest.h>

#include <memory>

#include "core/FrameCounter.h"
#include "core/MousePosition.h"
#include "features/VLKeeperGamePending.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "world/jProject.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderBoard.h"
#include "StaticRenderFixture.h"

namespace boardrendertest {

// Stone frames: 0 plain, 1 won, 2 drawn, 3 lost, each in its own colour.
constexpr uint32_t kStoneA[4] = {0x2040F0, 0x40F020, 0xF02040, 0x808020};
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
        g_nMouseX = g_nMouseY = 0;
    }
    void TearDown() override {
        g_OmokGame.Close();
        g_nFrameCount = savedFrame;
        StaticRenderFixture::TearDown();
    }
    COmokBoard& Board() { return const_cast<COmokBoard&>(g_OmokGame.GetMatch()->ActiveBoard()); }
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
    const Case cases[] = {{20, 1100, true}, {21, 1100, false}, {39, 1100, false}, {40, 1100, true},
                          {25, 1000, true}, {25, 1001, false}};
    for (const Case& c : cases) {
        g_nFrameCount = c.frame;
        g_OmokGame.m_nTurnTimer = c.timer;
        Draw(*s);
        EXPECT_EQ(CellColour(2, 3), fixture::Rgb565(kStoneA[0])) << c.frame << "/" << c.timer;
        EXPECT_EQ(CellColour(4, 4) == fixture::Rgb565(kStoneB[0]), c.lastShown) << c.frame << "/" << c.timer;
    }
}

TEST_F(OmokBoardStatic, AWonBoardShowsEachSidesFrameOnlyInTheSecondHalfOfTheBlink) {
    for (int x = 0; x < 5; ++x) Stone(x, 0, 2);
    Stone(6, 6, 1);
    Board().m_nWinner = 2;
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
    g_pProject = &project;
    jObject_Player* idle = project.GetPlayer(4);
    idle->m_bActive = false;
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
    EXPECT_NEAR((l.left + l.right) / 2.0, 153, 2.0);
    g_nSelectedPlayerId = -1;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);
    g_pProject = saved;
}

// ---- VLKeeper ----

class VLKeeperStatic : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        std::vector<fixture::SolidFrame> digits;
        for (int d = 0; d < 10; ++d) digits.push_back({6, 8, 0x101010u * static_cast<uint32_t>(d + 3)});
        scoreDigits = fixture::MakeSolidSprite(digits);
        ASSERT_NE(scoreDigits, nullptr);
        std::vector<fixture::SolidFrame> tiles;
        for (int t = 0; t < 14; ++t) tiles.push_back({20, 20, 0x0000F0u + 0x0A0000u * static_cast<uint32_t>(t)});
        tileSprite = fixture::MakeSolidSprite(tiles);
        ASSERT_NE(tileSprite, nullptr);
        game.m_pScoreDigits = scoreDigits.get();
        game.m_pTiles = tileSprite.get();
        g_pVLKeeperGame = &game;
    }
    void TearDown() override {
        g_pVLKeeperGame = nullptr;
        StaticRenderFixture::TearDown();
    }
    int Lit(int digit) { return Count(fixture::Rgb565(0x101010u * static_cast<uint32_t>(digit + 3))).inside; }
    VLKeeperGame game;
    std::unique_ptr<jSprite> scoreDigits, tileSprite;
};

TEST_F(VLKeeperStatic, AScoreShowsItsDigitsWithoutLeadingZerosUpToTen) {
    CGUIStatic* s = Add(29272, 100, 100);
    struct Case {
        int32_t score;
        int digits[10];  // how many of each digit
        int leftmost;    // x of the first digit drawn
    };
    const Case cases[] = {{0, {1}, 200 + 28},
                          {1000000000, {9, 1}, 200 - 44},
                          {305, {1, 0, 0, 1, 0, 1}, 200 + 12}};
    for (const Case& c : cases) {
        game.m_aPlayers[0].m_nScore1 = c.score;
        Draw(*s);
        for (int d = 0; d < 10; ++d) EXPECT_EQ(Lit(d), c.digits[d] * 48) << c.score << " digit " << d;
        int left = 1 << 20;
        for (int d = 0; d < 10; ++d)
            if (c.digits[d]) left = std::min(left, Count(fixture::Rgb565(0x101010u * static_cast<uint32_t>(d + 3))).left);
        EXPECT_EQ(left, c.leftmost) << c.score;
    }
    // The second score shows less 6, and 1 while that is negative; the second record in 29275.
    game.m_aPlayers[1].m_nScore2 = 2;
    CGUIStatic* second = Add(29275, 100, 100);
    Draw(*second);
    EXPECT_EQ(Lit(1), 48);
    game.m_aPlayers[1].m_nScore2 = INT32_MIN;  // far below: still 1, no overflow on the way
    Draw(*second);
    EXPECT_EQ(Lit(1), 48);
}

TEST_F(VLKeeperStatic, TheBoardDrawsItsTilesAndHidesFlaggedCellsInPhase9) {
    game.m_nState = 5;
    game.m_aBoards[0][0].nTile = 1;
    game.m_aBoards[0][1].nTile = 14;
    game.m_aBoards[0][1].bFlag = 1;
    game.m_aBoards[0][2].nTile = 15;  // no such tile
    CGUIStatic* s = Add(29254, 0, 0);
    Draw(*s);
    EXPECT_EQ(At(105, 105), fixture::Rgb565(0x0000F0));
    EXPECT_EQ(At(100 + 41 + 5, 105), fixture::Rgb565(0x0000F0u + 0x0A0000u * 13));
    EXPECT_EQ(At(100 + 82 + 5, 105), 0) << "a tile code out of range draws nothing";
    game.m_aPlayers[0].m_nState = 9;
    Draw(*s);
    EXPECT_EQ(At(100 + 41 + 5, 105), 0);
    EXPECT_EQ(At(105, 105), fixture::Rgb565(0x0000F0));
    // The two-board game's board draws only in its own states.
    Draw(*Add(29270, 0, 0));
    EXPECT_EQ(At(105, 105), 0);
}

TEST_F(VLKeeperStatic, TheComboNumberRisesAndFadesOutOverItsCounter) {
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    game.m_aPlayers[0].m_nCombo = 305;
    game.m_aPlayers[0].m_nComboFade = 85;  // fully opaque
    CGUIStatic* s = Add(29252, 100, 200);  // origin (200, 300)
    auto litAbove = [this] {
        int n = 0;
        for (int y = 150; y < 260; ++y)
            for (int x = 100; x < 260; ++x) n += At(x, y) != 0;
        return n;
    };
    Draw(*s);
    const int first = litAbove();
    EXPECT_GT(first, 0);
    EXPECT_EQ(game.m_aPlayers[0].m_nComboFade, 84);
    game.m_aPlayers[0].m_nComboFade = 1;
    Draw(*s);
    EXPECT_EQ(game.m_aPlayers[0].m_nComboFade, 0);
    Draw(*s);
    EXPECT_EQ(litAbove(), 0) << "a spent counter draws no number";
    EXPECT_EQ(game.m_aPlayers[0].m_nComboFade, 0);
    g_pMyPlayer = nullptr;
}

TEST_F(VLKeeperStatic, TheOtherSidesSkillGridShowsItsFramesButNoCooldownOrMarker) {
    auto frames = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(6, {30, 30, 0x00FF00}));
    auto cool = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(60, {30, 30, 0xFF0000}));
    auto marker = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(3, {6, 6, 0x0000FF}));
    game.m_pSkillFrames = frames.get();
    game.m_pCooldown = cool.get();
    game.m_pMarker = marker.get();
    game.m_nState = 12;
    game.m_aSkills[0] = {10, 100};
    game.m_aPlayers[0].m_bRemoveArmed = game.m_aPlayers[1].m_bRemoveArmed = 1;
    CGUIStatic* second = Add(29265, 0, 0);
    game.m_bSideFlag = 1;  // the local player plays the first side
    Draw(*second);
    EXPECT_EQ(Count(fixture::Rgb565(0x00FF00)).inside, 6 * 900) << "six frames, no cool-down over them";
    EXPECT_EQ(Count(fixture::Rgb565(0x0000FF)).inside, 0);
    const int bluesOwn = [&] {
        game.m_bSideFlag = 0;
        Draw(*second);
        return Count(fixture::Rgb565(0x0000FF)).inside;
    }();
    EXPECT_EQ(bluesOwn, 36) << "the local side's grid marks the armed skill";
}

TEST_F(VLKeeperStatic, ASkillCooldownSweepsOnlyWithinItsPeriod) {
    auto frames = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(3, {30, 30, 0x00FF00}));
    auto cool = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(60, {30, 30, 0xFF0000}));
    game.m_pSkillFrames = frames.get();
    game.m_pCooldown = cool.get();
    game.m_nState = 5;
    CGUIStatic* row = Add(29251, 0, 0);
    struct Case {
        int32_t period, elapsed;
        bool swept;
    } cases[] = {{10, 200, true}, {10, 0, false}, {10, 500, false}, {1, 2147483647, false}, {1, -2147483647, false}};
    for (const Case& c : cases) {
        game.m_aSkills[0] = {c.period, c.elapsed};
        Draw(*row);
        // The translucent sweep tints the first skill's frame: fewer of its pixels stay plain green.
        EXPECT_EQ(Count(fixture::Rgb565(0x00FF00)).inside < 3 * 900, c.swept) << c.period << " " << c.elapsed;
    }
}

}  // namespace boardrendertest
