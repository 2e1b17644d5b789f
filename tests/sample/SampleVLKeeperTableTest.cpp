// The board game's practice table of the local servers: its rules on their own, and the built
// client, headless on the sample data, seated at it through the mini-game list (community menu,
// the list's "room here" and its question), starting a game, sliding back a swap that lines up
// nothing and playing one that deletes: the units the server dealt are drawn on the board, the
// refused swap leaves them in place, the deleting one leaves the server's new board and its
// points in the score digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleClientRun.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SamplePainter.h"
#include "support/SampleVLKeeperTexts.h"
#include "support/SampleWindowTexts.h"
#include "support/SampleVLKeeperArt.h"
#include "support/SampleVLKeeperTable.h"

namespace {

using fixture::SampleVLKeeperTable;
using Board = SampleVLKeeperTable::Board;

// A checkerboard of kinds 1 and 2 (no run anywhere) with some cells set to another kind.
Board Checkered(std::initializer_list<int> cells, uint8_t kind) {
    Board b{};
    for (int i = 0; i < 64; ++i) b[i] = static_cast<uint8_t>(1 + (i % 8 + i / 8) % 2);
    for (int c : cells) b[c] = kind;
    return b;
}

TEST(SampleVLKeeperRules, RunsOfThreeOrMoreInARowOrAColumnAreMarked) {
    struct Case {
        const char* name;
        Board board;
        int count;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {"none", Checkered({}, 3), 0, {}},
        {"three in the top row", Checkered({0, 1, 2}, 3), 3, {0, 1, 2}},
        {"four in a column", Checkered({0, 8, 16, 24}, 3), 4, {0, 8, 16, 24}},
        {"a row and a column sharing a corner", Checkered({0, 1, 2, 8, 16}, 3), 5, {0, 1, 2, 8, 16}},
        {"two only", Checkered({0, 1}, 3), 0, {}},
        {"two apart", Checkered({0, 1, 3}, 3), 0, {}},
        {"the last three of a row", Checkered({5, 6, 7}, 4), 3, {5, 6, 7}},
        {"the bottom three of a column", Checkered({47, 55, 63}, 4), 3, {47, 55, 63}},
        {"five in a row", Checkered({16, 17, 18, 19, 20}, 5), 5, {16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, 64> mask{};
        EXPECT_EQ(SampleVLKeeperTable::FindRuns(c.board, mask), c.count) << c.name;
        for (int i = 0; i < 64; ++i) {
            const bool expected = std::find(c.marked.begin(), c.marked.end(), i) != c.marked.end();
            EXPECT_EQ(mask[i], expected ? 1 : 0) << c.name << " cell " << i;
        }
    }
}

TEST(SampleVLKeeperRules, SurvivorsFallInOrderAndNewUnitsFillTheColumnFromTheTop) {
    Board b{};
    for (int i = 0; i < 64; ++i) b[i] = static_cast<uint8_t>(1 + i / 8 % 6);  // row y holds kind 1 + y % 6
    std::array<uint8_t, 64> mask{};
    mask[3 + 8 * 5] = mask[3 + 8 * 6] = 1;  // two units of column 3
    const Board out = SampleVLKeeperTable::Collapse(b, mask, [] { return uint8_t{9}; });
    // Column 3: rows 0-4 moved down by two, the two top cells new; row 7 stays.
    EXPECT_EQ(out[3 + 8 * 0], 9);
    EXPECT_EQ(out[3 + 8 * 1], 9);
    for (int y = 0; y <= 4; ++y) EXPECT_EQ(out[3 + 8 * (y + 2)], b[3 + 8 * y]) << y;
    EXPECT_EQ(out[3 + 8 * 7], b[3 + 8 * 7]);
    // Every other column is as it was.
    for (int i = 0; i < 64; ++i)
        if (i % 8 != 3) EXPECT_EQ(out[i], b[i]) << i;
}

TEST(SampleVLKeeperRules, EveryDealHasNoRunAndBothKindsOfSwap) {
    for (int game = 0; game < 20; ++game) {
        const Board b = SampleVLKeeperTable::Deal(SampleVLKeeperTable::kSeed, game);
        std::array<uint8_t, 64> mask{};
        EXPECT_EQ(SampleVLKeeperTable::FindRuns(b, mask), 0) << game;
        for (uint8_t k : b) EXPECT_TRUE(k >= 1 && k <= SampleVLKeeperTable::kKinds) << game;
        int x1, y1, x2, y2;
        ASSERT_TRUE(SampleVLKeeperTable::FindSwap(b, true, x1, y1, x2, y2)) << game;
        Board t = b;
        std::swap(t[x1 + 8 * y1], t[x2 + 8 * y2]);
        EXPECT_GT(SampleVLKeeperTable::FindRuns(t, mask), 2) << game;
        ASSERT_TRUE(SampleVLKeeperTable::FindSwap(b, false, x1, y1, x2, y2)) << game;
        t = b;
        std::swap(t[x1 + 8 * y1], t[x2 + 8 * y2]);
        EXPECT_EQ(SampleVLKeeperTable::FindRuns(t, mask), 0) << game;
    }
}

// ---- the whole client at the table ----

// The 1024 x 768 layout: the menu bar's community button and the submenu's mini-game entry,
// the mini-game list centred with its "room here" choice and OK, the question's OK.
constexpr int kScreenW = 1024, kScreenH = 768;
constexpr int kCommunityX = kScreenW - 235 + 46 + 22, kCommunityY = kScreenH - 43 + 21;
constexpr int kMiniGameEntryX = kScreenW - 235 + 46 + fixture::kSampleSubMenuW / 2,
              kMiniGameEntryY = kScreenH - 258 + fixture::kSampleSubMenuH / 2;
constexpr int kListX = (kScreenW - fixture::kSampleMiniGameListW) / 2,
              kListY = (kScreenH - fixture::kSampleMiniGameListH) / 2;
constexpr int kRoomHereX = kListX + 17 + 8, kRoomHereY = kListY + 65 + 8;
constexpr int kListOkX = kListX + 50 + fixture::kSampleMiniGameButtonW / 2,
              kListOkY = kListY + 122 + fixture::kSampleMiniGameButtonH / 2;
constexpr int kQuestionOkX = (kScreenW - 240) / 2 + 108 + 20, kQuestionOkY = (kScreenH - 100) / 2 + 59 + 10;
// The practice window, centred, with its start button and board.
constexpr int kWindowX = (kScreenW - fixture::kSampleVlkWindowW) / 2,
              kWindowY = (kScreenH - fixture::kSampleVlkWindowH) / 2;
constexpr int kStartX = kWindowX + 417 + 60, kStartY = kWindowY + 65 + 18;
constexpr int kBoardX = kWindowX + fixture::kSampleVlkBoardLeft, kBoardY = kWindowY + fixture::kSampleVlkBoardTop;
constexpr int kCell = fixture::kSampleVlkCell;
// The score statics' digits start 44 pixels left of their origins: units at (479, 145), points
// at (479, 174); ten digits of 8 pixels.
constexpr int kUnitsX = kWindowX + 479 - 44, kUnitsY = kWindowY + 145;
constexpr int kPointsX = kWindowX + 479 - 44, kPointsY = kWindowY + 174;

// The community submenu's entries: their ground, left of the caption.
constexpr int kSubMenuGroundX = kScreenW - 235 + 46 + 3;

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
int CellX(int x) { return kBoardX + kCell * x + kCell / 2; }
int CellY(int y) { return kBoardY + kCell * y + kCell / 2; }
std::string CellAt(int x, int y) { return At(CellX(x), CellY(y)); }
// The board between two neighbouring cells (a unit is a pixel narrower than its cell): it shows
// only while no unit slides across it.
std::string GapTrigger(int x1, int y1, int x2, int y2) {
    const int gx = x1 == x2 ? CellX(x1) : kBoardX + kCell * std::min(x1, x2) + kCell - 1;
    const int gy = y1 == y2 ? CellY(y1) : kBoardY + kCell * std::min(y1, y2) + kCell - 1;
    return fixture::PixelTrigger(gx, gy, fixture::kSampleVlkBoardRgb);
}

std::string Click(const std::string& where) { return "+5 move " + where + "\n+5 click " + where + "\n"; }


// The kind each cell's centre shows (0 when it is no unit's colour).
Board ShownBoard(const plat::image::Bitmap& bmp) {
    Board b{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t c = bmp.At(kBoardX + kCell * x + kCell / 2, kBoardY + kCell * y + kCell / 2);
            for (int k = 1; k <= 14; ++k)
                if (fixture::NearRgb(c, fixture::SampleVlkUnitRgb(k))) b[x + 8 * y] = static_cast<uint8_t>(k);
        }
    return b;
}

int ScorePixels(const plat::image::Bitmap& bmp, int x, int y) {
    return fixture::CountNearRgb(bmp, x, y, x + 80, y + 12, fixture::kSampleVlkDigitRgb);
}

// The mini-game list draws each row's text centred 14 pixels right of the list's left edge (x 80
// of its window); the rows' radio buttons stand at x 17, left of the list. A row text wider than
// twice the room between the buttons and that centre runs under the buttons.
TEST(SampleMiniGameList, EachRowsTextEndsRightOfTheRadioButtons) {
    constexpr int kListLeft = 80, kTextCentreDx = 14, kRadioRight = 17 + fixture::kSmallButton, kGap = 2;
    std::vector<std::pair<int32_t, std::string>> texts = fixture::SampleWindowTexts();
    for (const auto& t : fixture::SampleVLKeeperTexts()) texts.push_back(t);
    for (int32_t id : {1030054, 1074487, 1074488}) {
        const auto it = std::find_if(texts.begin(), texts.end(), [id](const auto& t) { return t.first == id; });
        ASSERT_NE(it, texts.end()) << id;
        const int left = kListLeft + kTextCentreDx - fixture::TextWidth(it->second) / 2;
        EXPECT_GE(left, kRadioRight + kGap) << "\"" << it->second << "\" starts at x " << left;
    }
}

TEST(SampleVLKeeperTableRun, TheListSeatsThePlayerWhoseSwapsSlideBackOrDeleteAndScore) {
    const Board dealt = SampleVLKeeperTable::Deal(SampleVLKeeperTable::kSeed, 0);
    int bx1, by1, bx2, by2, dx1, dy1, dx2, dy2;
    ASSERT_TRUE(SampleVLKeeperTable::FindSwap(dealt, false, bx1, by1, bx2, by2));
    ASSERT_TRUE(SampleVLKeeperTable::FindSwap(dealt, true, dx1, dy1, dx2, dy2));

    // The refused swap is of two different units: its slide back is waited for by the first
    // one's colour coming back to its cell.
    ASSERT_NE(dealt[bx1 + 8 * by1], dealt[bx2 + 8 * by2]);

    std::string s = fixture::EnterWorldScript();
    // The field server's equipment list is the last of what the entry opens; the menu bar is
    // clicked once the stage's fade-in is over (the stage takes no mouse before).
    s += "log \"equipment list (101)\" move 1 1\n";
    s += "log \"Stage FadeIn End\" dump field\n";
    s += Click(At(kCommunityX, kCommunityY));
    s += fixture::PixelTrigger(kSubMenuGroundX, kMiniGameEntryY, fixture::kSubMenuEntryRgb) + "dump menu\n";
    s += Click(At(kMiniGameEntryX, kMiniGameEntryY));
    s += "drawn \"Practice board\" dump list\n";
    s += Click(At(kRoomHereX, kRoomHereY));
    s += Click(At(kListOkX, kListOkY));
    s += "drawn \"Sit at a practice table \" dump question\n";
    s += Click(At(kQuestionOkX, kQuestionOkY));
    s += "drawn \"Press Start to play.\" dump seated\n";
    // The server deals at the start; the countdown runs ten seconds, and after its "Go!" the
    // board is drawn from the step on that it takes clicks.
    s += Click(At(kStartX, kStartY));
    s += "log \"VLKeeper board (552): dealt\" move 1 1\n";
    s += "drawn \"Go!\" move 1 2\n";
    s += fixture::PixelTrigger(CellX(bx1), CellY(by1), fixture::SampleVlkUnitRgb(dealt[bx1 + 8 * by1])) + "dump dealt\n";
    s += Click(CellAt(bx1, by1));
    s += Click(CellAt(bx2, by2));
    // The unchanged board comes back and the two units slide home: the first one's colour is
    // back in its cell, then the gap between the cells shows the board again (both landed).
    s += "log \"VLKeeper board (552): no deletion\" move 1 1\n";
    s += fixture::PixelTrigger(CellX(bx1), CellY(by1), fixture::SampleVlkUnitRgb(dealt[bx1 + 8 * by1])) + "move 1 2\n";
    s += GapTrigger(bx1, by1, bx2, by2) + "dump back\n";
    s += Click(CellAt(dx1, dy1));
    s += Click(CellAt(dx2, dy2));
    // The board the deletions settle on is the last; the digits then end their flash (the
    // points' last digit is always 0, its top segment lit).
    s += "log \"VLKeeper board (552): settled\" move 1 1\n";
    s += fixture::PixelTrigger(kPointsX + 72 + 3, kPointsY, fixture::kSampleVlkDigitRgb) + "dump last\n";

    fixture::SampleClientRun run("vdvlkeeperrun", 600, 640);
    ASSERT_TRUE(run.Run(s));
    plat::image::Bitmap seated, before, back, after;
    ASSERT_TRUE(run.Dump("seated", seated));
    ASSERT_TRUE(run.Dump("dealt", before));
    ASSERT_TRUE(run.Dump("back", back));
    ASSERT_TRUE(run.Dump("last", after));
    plat::image::Bitmap list;
    ASSERT_TRUE(run.Dump("list", list));

    // The mini-game list: each game's name stands centred on its row's plate, the plates one
    // under the other beside the radio buttons.
    for (int k = 0; k < fixture::kSampleMiniGameRows; ++k) {
        const int top = kListY + fixture::kSampleMiniGamePlateY + fixture::kSampleMiniGameRowStep * k;
        const int x0 = kListX + 17 + fixture::kSmallButton, x1 = kListX + 200;
        int plateL = x1, plateR = -1, textL = x1, textR = -1;
        for (int x = x0; x < x1; ++x) {
            if (fixture::NearRgb(list.At(x, top + 1), 0x0C1018)) plateL = std::min(plateL, x), plateR = std::max(plateR, x);
            for (int y = top; y < top + fixture::kSampleMiniGamePlateH; ++y)
                if (fixture::NearRgb(list.At(x, y), 0xFFFFFF)) textL = std::min(textL, x), textR = std::max(textR, x);
        }
        EXPECT_EQ(plateL, kListX + fixture::kSampleMiniGamePlateX + 1) << "row " << k << " has no plate";
        EXPECT_EQ(plateR, kListX + fixture::kSampleMiniGamePlateX + fixture::kSampleMiniGamePlateW - 2) << "row " << k;
        ASSERT_GE(textR, textL) << "row " << k << " shows no name";
        EXPECT_NEAR(textL - plateL, plateR - textR, 3) << "row " << k << "'s name is not centred on its plate";
    }

    // Seated: the practice window stands centred, its board still empty.
    using fixture::CountNearRgb;
    EXPECT_GT(CountNearRgb(seated, kWindowX, kWindowY, kWindowX + 20, kWindowY + 50, fixture::kSampleVlkWindowRgb), 600)
        << "the practice window";
    const int board = 8 * kCell;
    EXPECT_GT(CountNearRgb(seated, kBoardX, kBoardY, kBoardX + board, kBoardY + board, fixture::kSampleVlkBoardRgb),
              board * board * 9 / 10)
        << "no units before the start";

    // The dealt board as the server dealt it, no points yet.
    EXPECT_EQ(ShownBoard(before), dealt);
    EXPECT_EQ(ScorePixels(before, kPointsX, kPointsY), fixture::SampleVlkScorePixels(0));
    EXPECT_EQ(ScorePixels(before, kUnitsX, kUnitsY), fixture::SampleVlkScorePixels(0));

    // A swap that lines up nothing slid back: the same board, still no points.
    EXPECT_EQ(ShownBoard(back), dealt) << "refused swap (" << bx1 << "," << by1 << ")-(" << bx2 << "," << by2 << ")";
    EXPECT_EQ(ScorePixels(back, kPointsX, kPointsY), fixture::SampleVlkScorePixels(0));

    // The deleting swap: the board the server keeps now, with no run left, and its scores.
    const Board kept = run.Servers().VLKeeperBoard();
    const std::array<int32_t, 3> scores = run.Servers().VLKeeperScores();
    EXPECT_NE(kept, dealt);
    EXPECT_EQ(ShownBoard(after), kept) << "deleting swap (" << dx1 << "," << dy1 << ")-(" << dx2 << "," << dy2 << ")";
    std::array<uint8_t, 64> mask{};
    EXPECT_EQ(SampleVLKeeperTable::FindRuns(kept, mask), 0);
    EXPECT_GE(scores[0], 3);
    EXPECT_GE(scores[2], 3 * SampleVLKeeperTable::kPointsPerUnit);
    EXPECT_EQ(ScorePixels(after, kUnitsX, kUnitsY), fixture::SampleVlkScorePixels(scores[0]));
    EXPECT_EQ(ScorePixels(after, kPointsX, kPointsY), fixture::SampleVlkScorePixels(scores[2]));
}

}  // namespace
