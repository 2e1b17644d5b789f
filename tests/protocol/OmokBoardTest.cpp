// The five-in-a-row rules: double open threes, runs of five and six, occupied and invalid
// points, take-backs, passes, and the match's history with its replay.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "protocol/COmokBoard.h"
#include "protocol/COmokMatch.h"

namespace {

using Stones = std::vector<std::pair<int, int>>;

// A started board with stones of each colour put straight on their cells, the colour to move
// given.
COmokBoard Board(const Stones& black, const Stones& white, int toMove) {
    // Writing the cells directly skips the rules and the move list, so m_Moves is still empty and
    // a test can count its own stones from 0.
    COmokBoard b;
    b.Start();
    // Cells are stored row by row: with 19 to a side, (3, 3) is cell 3 + 19 * 3 = 60. 1 is black,
    // 2 is white and 0 is empty.
    for (auto [x, y] : black) b.m_anCells[x + COmokBoard::kSide * y] = 1;
    for (auto [x, y] : white) b.m_anCells[x + COmokBoard::kSide * y] = 2;
    // Set after Start, which gives black the first move and would overwrite it.
    b.m_nPlayerToMove = toMove;
    return b;
}

// A match with the house rules: white may make double threes, black may not, an overline wins.
void HouseRules(COmokMatch& m) {
    m.Start();
    // The first argument allows double threes, the second lets an overline win.
    m.SetWhiteRules(true, true);
    m.SetBlackRules(false, true);
}

TEST(OmokBoard, PlacingJudgesDoubleThreesFivesAndOverlines) {
    // The stones are given as own and other, not black and white, so that each position can be
    // judged for both colours. Result 0 means the stone was placed, 1 that it was refused as a
    // double three.
    struct Case {
        const char* what;
        Stones own, other;
        std::pair<int, int> move;
        bool doubleThreeAllowed, overlineWins;
        int result;
        bool wins;
    };
    // In the first case (9, 9) completes column 9 from row 7 to 9 and row 9 from column 7 to 9,
    // two threes with free ends, so it is refused. An opposing stone at (6, 9) closes the row's
    // end; one open three remains and the move stands.
    const Case cases[] = {
        {"two open threes", {{9, 7}, {9, 8}, {7, 9}, {8, 9}}, {}, {9, 9}, false, true, 1, false},
        {"the same when double threes are allowed", {{9, 7}, {9, 8}, {7, 9}, {8, 9}}, {}, {9, 9}, true, true, 0, false},
        {"an open three with a gap and a straight one", {{9, 6}, {9, 8}, {7, 9}, {8, 9}}, {}, {9, 9}, false, true, 1, false},
        {"one three blocked at its end", {{9, 7}, {9, 8}, {7, 9}, {8, 9}}, {{6, 9}}, {9, 9}, false, true, 0, false},
        {"a three against the board's edge is not open", {{0, 1}, {0, 2}, {2, 0}, {3, 0}}, {}, {0, 0}, false, true, 0,
         false},
        {"four in a line is no three", {{9, 6}, {9, 7}, {9, 8}, {7, 9}, {8, 9}}, {}, {9, 9}, false, true, 0, false},
        {"a run of exactly five", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, {4, 0}, false, false, 0, true},
        {"five down a diagonal", {{5, 5}, {6, 6}, {8, 8}, {9, 9}}, {}, {7, 7}, false, false, 0, true},
        {"five up an anti-diagonal", {{5, 9}, {6, 8}, {8, 6}, {9, 5}}, {}, {7, 7}, false, false, 0, true},
        {"six when an overline wins", {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}}, {}, {3, 0}, false, true, 0, true},
        {"six when it does not", {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}}, {}, {3, 0}, false, false, 0, false},
        {"four and a gap win nothing", {{0, 0}, {1, 0}, {2, 0}}, {}, {4, 0}, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int colour : {1, 2}) {
            // Board takes black first, so the two lists change places when white is the one to
            // move.
            COmokBoard b = colour == 1 ? Board(c.own, c.other, 1) : Board(c.other, c.own, 2);
            const auto [x, y] = c.move;
            EXPECT_EQ(b.PlaceStone(x, y, c.doubleThreeAllowed, c.overlineWins), c.result) << colour;
            EXPECT_EQ(b.GetCell(x, y), c.result == 0 ? colour : 0) << "a refused stone is taken off again";
            EXPECT_EQ(b.GetWinner(), c.wins ? colour : 0);
            EXPECT_EQ(b.m_bOver, c.wins ? 1 : 0);
            // The turn passes only after a stone that decides nothing.
            EXPECT_EQ(b.m_nPlayerToMove, c.result == 0 && !c.wins ? 3 - colour : colour);
            EXPECT_EQ(b.m_Moves.size(), c.result == 0 ? 1u : 0u);
        }
    }
}

TEST(OmokBoard, OccupiedOffTheBoardOrOutOfPlayIsRefusedAndChangesNothing) {
    // White is to move and black holds (3, 3), so the refusal there comes from the cell being
    // taken and not from the turn.
    COmokBoard b = Board({{3, 3}}, {}, 2);
    EXPECT_EQ(b.PlaceStone(3, 3, true, true), COmokBoard::kOccupied);
    // One step past each edge: -1 and 19 are the first coordinates outside a board that runs from
    // 0 to 18.
    for (auto [x, y] : Stones{{-1, 0}, {0, -1}, {19, 0}, {0, 19}})
        EXPECT_EQ(b.PlaceStone(x, y, true, true), COmokBoard::kInvalid) << x << "," << y;
    // Off the board the answer is kNoCell, which callers can tell from the 0 of an empty cell.
    EXPECT_EQ(b.GetCell(-1, 0), COmokBoard::kNoCell);
    EXPECT_EQ(b.GetCell(18, 18), 0);
    // The three states that block play are tried one at a time. Each is put back before the next
    // is set, so that every refusal has a single cause.
    b.m_nPlayerToMove = 0;
    EXPECT_EQ(b.PlaceStone(4, 4, true, true), COmokBoard::kInvalid) << "nobody to move places nothing";
    b.m_nPlayerToMove = 2;
    b.m_bOver = 1;
    EXPECT_EQ(b.PlaceStone(4, 4, true, true), COmokBoard::kInvalid);
    EXPECT_FALSE(b.Pass());
    b.m_bOver = 0;
    b.m_bActive = 0;
    EXPECT_EQ(b.PlaceStone(4, 4, true, true), COmokBoard::kInvalid);
    EXPECT_EQ(b.GetCell(3, 3), COmokBoard::kNoCell) << "an inactive board has no cells";
    EXPECT_EQ(b.GetWinner(), 0);
    EXPECT_TRUE(b.m_Moves.empty());
}

TEST(OmokBoard, ATakeBackOnOnesOwnTurnRemovesTwoStonesOtherwiseOne) {
    // On its own turn white must undo black's reply as well as its own stone, so (2, 2) and (1, 1)
    // go and one is left. Black, whose stone was the last one, loses only (2, 2). Either way the
    // asking colour is to move afterwards.
    struct Case {
        const char* what;
        int colour;
        size_t left;
        bool ok;
    };
    // Black, white, black are down: white is to move.
    const Case cases[] = {
        {"white on its own turn", 2, 1, true},
        {"black on white's turn", 1, 2, true},
        {"no colour", 0, 3, false},
        {"another value", 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COmokBoard b;
        b.Start();
        for (auto [x, y] : Stones{{0, 0}, {1, 1}, {2, 2}}) ASSERT_EQ(b.PlaceStone(x, y, true, true), 0);
        ASSERT_EQ(b.m_nPlayerToMove, 2);
        EXPECT_EQ(b.TakeBack(c.colour), c.ok);
        ASSERT_EQ(b.m_Moves.size(), c.left);
        // Stones went down in turn, so an even index is black and an odd one white; from c.left
        // on, the cells must be empty again.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(b.GetCell(int(i), int(i)), i < c.left ? (i % 2 ? 2 : 1) : 0) << i;
        if (c.ok) {
            EXPECT_EQ(b.m_nPlayerToMove, c.colour);
        }
    }
    // The list stops at empty; a kept stone stays on its cell; nothing to take back is refused.
    COmokBoard b;
    b.Start();
    ASSERT_EQ(b.PlaceStone(5, 5, true, true), 0);
    // White is to move, so TakeBack(2) asks for two stones where the list holds one. The kept mark
    // makes the move leave the list while its stone stays in the cell.
    b.m_Moves.back().kept = 1;
    EXPECT_TRUE(b.TakeBack(2));
    EXPECT_TRUE(b.m_Moves.empty());
    EXPECT_EQ(b.GetCell(5, 5), 1);
    EXPECT_FALSE(b.TakeBack(1));
}

TEST(OmokBoard, AFullBoardIsFullAndThePassTurnsTheColour) {
    COmokBoard b;
    b.Start();
    EXPECT_FALSE(b.IsFull());
    EXPECT_TRUE(b.Pass());
    EXPECT_EQ(b.m_nPlayerToMove, 2);
    for (int32_t& c : b.m_anCells) c = 1;
    // The one empty cell is the very last, (18, 18), so a scan that stopped early would call the
    // board full.
    b.m_anCells[COmokBoard::kCells - 1] = 0;
    EXPECT_FALSE(b.IsFull());
    b.m_anCells[COmokBoard::kCells - 1] = 2;
    EXPECT_TRUE(b.IsFull());
}

TEST(OmokMatch, TheHouseRulesRefuseBlacksDoubleThreeButNotWhitesAndLetSixWinForBoth) {
    // Black's two open threes at (9, 9): refused and not recorded; white may make the same move.
    COmokMatch m;
    HouseRules(m);
    // Black and white alternate. White's stones lie on column 0 two rows apart, so they form no
    // run and cannot disturb black's shape.
    const Stones moves = {{9, 7}, {0, 0}, {9, 8}, {0, 2}, {7, 9}, {0, 4}, {8, 9}, {0, 6}};
    for (auto [x, y] : moves) ASSERT_EQ(m.Place(x, y), 0);
    ASSERT_EQ(m.GetPlayerToMove(), 1);
    EXPECT_EQ(m.Place(9, 9), COmokBoard::kDoubleThree);
    EXPECT_EQ(m.GetCell(9, 9), 0);
    EXPECT_EQ(m.History().size(), moves.size());
    COmokMatch w;
    HouseRules(w);
    // The list has nine stones, black first and last, which leaves white to move with the same
    // four stones that black had above.
    const Stones whites = {{0, 0}, {9, 7}, {0, 2}, {9, 8}, {0, 4}, {7, 9}, {0, 6}, {8, 9}, {0, 8}};
    for (auto [x, y] : whites) ASSERT_EQ(w.Place(x, y), 0);
    ASSERT_EQ(w.GetPlayerToMove(), 2);
    EXPECT_EQ(w.Place(9, 9), 0);
    EXPECT_EQ(w.GetCell(9, 9), 2);

    for (int colour : {1, 2}) {
        COmokMatch s;
        HouseRules(s);
        // Black always opens, so for white's turn at the test a black stone far away in the corner
        // hands over the move.
        if (colour == 2) {
            ASSERT_EQ(s.Place(18, 18), 0);
        }
        // The colour builds 0-2 and 4-5 on row 10, the other side plays on row 12; then 3 makes six.
        const int row = 10, spare = 12;
        int sparePlace = 0;
        // Column 3 is left out so that no five arises early. The spare stones go to columns 0, 2,
        // 4, 6 and 8 and never touch.
        for (int x : {0, 1, 2, 4, 5}) {
            ASSERT_EQ(s.Place(x, row), 0);
            ASSERT_EQ(s.Place(sparePlace, spare), 0);
            sparePlace += 2;
        }
        EXPECT_EQ(s.Place(3, row), 0);
        EXPECT_EQ(s.GetWinner(), colour) << "a run of six wins for " << colour;
    }
    COmokMatch none;
    EXPECT_EQ(none.Place(0, 0), COmokBoard::kInvalid) << "a match that is not started has nobody to move";
}

TEST(OmokMatch, AReplayReproducesThePositionAndRecordsNothing) {
    COmokMatch m;
    HouseRules(m);
    for (auto [x, y] : Stones{{1, 1}, {2, 2}, {3, 3}}) ASSERT_EQ(m.Place(x, y), 0);
    ASSERT_TRUE(m.TakeBack(1));  // black on white's turn: (3, 3) goes
    // The take-back made black the one to move, so this pass is black's and the stone at (4, 4) is
    // white's.
    ASSERT_TRUE(m.Pass());
    ASSERT_EQ(m.Place(4, 4), 0);
    using K = COmokMatch;
    const std::vector<int> kinds = {K::kStone, K::kStone, K::kStone, K::kTakeBackBlack, K::kPass, K::kStone};
    ASSERT_EQ(m.History().size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(m.History()[i].kind, kinds[i]) << i;
    // A take-back has no point on the board, and its coordinate is recorded as 255.
    EXPECT_EQ(m.History()[3].x, 255);

    // n is the number of history entries played from the start. After 3 the stone at (3, 3) is
    // still there; entry 4 is the take-back that removes it and leaves black to move; entry 5 is
    // the pass, after which white is to move.
    struct Case {
        int n;
        Stones black, white;
        int toMove;
    };
    const Case cases[] = {
        {0, {}, {}, 1},
        {3, {{1, 1}, {3, 3}}, {{2, 2}}, 2},
        {4, {{1, 1}}, {{2, 2}}, 1},
        {5, {{1, 1}}, {{2, 2}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // One replay follows another without EndReplay between them, so each call must rebuild the
        // position and not add to the last.
        ASSERT_TRUE(m.ReplayTo(c.n));
        EXPECT_TRUE(m.IsReplaying());
        int stones = 0;
        for (int y = 0; y < COmokBoard::kSide; ++y)
            for (int x = 0; x < COmokBoard::kSide; ++x) stones += m.GetCell(x, y) != 0;
        EXPECT_EQ(stones, int(c.black.size() + c.white.size()));
        for (auto [x, y] : c.black) EXPECT_EQ(m.GetCell(x, y), 1);
        for (auto [x, y] : c.white) EXPECT_EQ(m.GetCell(x, y), 2);
        EXPECT_EQ(m.GetPlayerToMove(), c.toMove);
    }
    // A stone, a pass and a take-back on the replay board are not written into the history.
    EXPECT_EQ(m.Place(10, 10), 0);
    EXPECT_TRUE(m.Pass());
    EXPECT_TRUE(m.TakeBack(1));
    EXPECT_EQ(m.History().size(), kinds.size());
    // Ending the replay brings back the live match, which the moves tried on the replay board have
    // not touched.
    m.EndReplay();
    EXPECT_FALSE(m.IsReplaying());
    EXPECT_EQ(m.GetCell(4, 4), 2) << "after black's take-back and pass, white's stone";
    EXPECT_EQ(m.GetCell(3, 3), 0);
    EXPECT_EQ(m.GetCell(10, 10), 0);
    // With six entries the valid counts are 0 to 5. A refused count also leaves the match out of
    // replay.
    EXPECT_FALSE(m.ReplayTo(int(kinds.size()))) << "only counts below the history's length";
    EXPECT_FALSE(m.ReplayTo(-1));
    EXPECT_FALSE(m.IsReplaying());
}

}  // namespace
