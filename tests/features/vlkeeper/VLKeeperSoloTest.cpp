// Single-player practice through the loopback field server: the countdown, the moves on the
// own board with their slides and requests byte for byte, the armed tricks, the board updates
// with deaths and falls, and the watchdog of a stuck side.
#include "VLKeeperFixture.h"

namespace vlkeepersolotest {

using namespace vlkfix;

// Plays a solo game with board clicks, one Update() per tick and board messages from the field
// server, then compares the side's phase, the cells and the requests the server received. The
// phases a side passes through are -1 when the player may act, 0 for a swap's slide, 1 while it
// waits for the board, 2 for the slide back, 4 for the free swap, 7 for deaths and 9 for falls.
// Message 552 is what moves a side on from phases 1 and 4, or starts the deaths from an idle
// board.
class VLKeeperSolo : public VLKeeperWire {};

TEST_F(VLKeeperSolo, TheCountdownWritesFiveToOneThenGoAndWaitsForTheStartSignal) {
    game->Start(1, 1, -1);
    game->Update();  // opening: the window, its greeting
    ASSERT_EQ(game->m_nState, 2);
    ASSERT_TRUE(game->m_SoloDialog.IsVisible());
    EXPECT_EQ(Lines(false), (std::vector<std::pair<std::u16string, uint32_t>>{{u"Welcome", 0xff7ffa7f}}));
    game->m_nState = 3;  // the start button
    // The state is set by hand in place of a press on the button, so the match has to be reset
    // here before the countdown ticks start.
    game->ResetMatch();
    std::vector<int> writtenAt;
    size_t seen = Lines(false).size();
    for (int call = 0; call < 401; ++call) {
        // The timer is read before Update() because the call moves it; writtenAt therefore holds
        // the value each writing call started from. The digits come 40 ticks apart (275, 235, 195,
        // 155, 115) and "Go!" at 0.
        const int T = game->m_nStateTimer;
        game->Update();
        if (Lines(false).size() != seen) writtenAt.push_back(T), seen = Lines(false).size();
    }
    EXPECT_EQ(writtenAt, (std::vector<int>{275, 235, 195, 155, 115, 0}));
    const auto lines = Lines(false);
    ASSERT_EQ(lines.size(), 7u);
    const char16_t* expected[] = {u"5", u"4", u"3", u"2", u"1", u"Go!"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[1 + i].first, expected[i]);
        EXPECT_EQ(lines[1 + i].second, 0xff7ffa7fu);
    }
    EXPECT_EQ(game->m_nState, 4);
    EXPECT_EQ(game->m_SideA.nTime, 118);
    // 548 with 2 went out when the countdown began.
    const auto begun = Received(548, 1);
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].size(), 16u);
    // The 16 bits at offset 6 equal the sum of the three 16-bit values before them: 0x0105 +
    // 0x0224 (548) + 0x0010 (the length 16) = 0x0339.
    EXPECT_EQ(U16(begun[0], 6), 0x0339);
    EXPECT_EQ(I32(begun[0], 12), 2);
    game->Update();
    EXPECT_EQ(game->m_nState, 4) << "no start signal yet";
    // State 4 holds until the signal is 1. The Update() that sees it moves to state 5 and puts the
    // signal back to -1, so one signal starts one match.
    game->m_nStartSignal = 1;
    game->Update();
    EXPECT_EQ(game->m_nState, 5);
    EXPECT_EQ(game->m_nStartSignal, -1);
    const auto started = Received(548, 2);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(I32(started[1], 12), 4);
}

TEST_F(VLKeeperSolo, AHorizontalSwapSlidesElevenTicksAndSendsTheMove) {
    Solo();
    // Cells are stored row by row, x + 8 * y, so column 2 of row 3 is index 26.
    const uint8_t left = game->m_BoardA.abCells[2 + 8 * 3], right = game->m_BoardA.abCells[3 + 8 * 3];
    game->ClickBoard(2, 3, true);
    game->ClickBoard(3, 3, true);
    VLKeeperSide& s = game->m_SideA;
    ASSERT_EQ(s.nPhase, 0);
    EXPECT_EQ(s.k1, left);
    EXPECT_EQ(s.k2, right);
    // During the slide both cells are empty (255) and the two kinds live in k1 and k2 alone; they
    // return to the board when the slide ends.
    EXPECT_EQ(game->m_BoardA.abCells[2 + 8 * 3], 255);
    EXPECT_EQ(game->m_BoardA.abCells[3 + 8 * 3], 255);
    // A cell is 41 pixels wide and a tick moves 4: ten ticks give 40, still short of the cell, and
    // the eleventh completes the swap.
    for (int tick = 1; tick <= 10; ++tick) {
        game->Update();
        ASSERT_EQ(s.nPhase, 0) << tick;
        EXPECT_EQ(s.dx, 4 * tick);
    }
    game->Update();
    EXPECT_EQ(s.nPhase, 1);
    EXPECT_EQ(s.dx, 0);
    EXPECT_EQ(game->m_BoardA.abCells[3 + 8 * 3], left);
    EXPECT_EQ(game->m_BoardA.abCells[2 + 8 * 3], right);
    // The stored cells are exchanged with the units, so x1 still points at the unit clicked first,
    // now in column 3.
    EXPECT_EQ(s.x1, 3);
    EXPECT_EQ(s.x2, 2);
    const auto moves = Received(551, 1);
    ASSERT_EQ(moves.size(), 1u);
    // The request names the cells as they were clicked, columns 2 and 3 of row 3, not the
    // exchanged x1 and x2. Its word at offset 6 is again a sum: 0x0105 + 0x0227 + 0x0010 = 0x033C.
    const Bytes want = {0x05, 0x01, 0x27, 0x02, 0x10, 0x00, 0x3C, 0x03, 0, 0, 0, 0, 2, 3, 3, 3};
    EXPECT_EQ(moves[0], want);
}

TEST_F(VLKeeperSolo, ASecondClickTwoColumnsAwayMovesTheSelection) {
    Solo();
    game->ClickBoard(2, 3, true);
    // Column 4 is not next to column 2, so no swap begins and the second click takes over as the
    // first cell.
    game->ClickBoard(4, 3, true);
    const VLKeeperSide& s = game->m_SideA;
    EXPECT_EQ(s.nPhase, -1);
    EXPECT_EQ(s.x1, 4);
    EXPECT_EQ(s.y1, 3);
    EXPECT_FALSE(s.HasSecondCell());
    // A click outside the board clears the selection.
    game->ClickBoard(0, 0, false);
    EXPECT_FALSE(game->m_SideA.HasFirstCell());
}

TEST_F(VLKeeperSolo, TheArmedRemovalSpendsItselfOnTheNextClick) {
    Solo();
    game->UseTrick(game->m_SideA, 2, 0);
    ASSERT_EQ(game->m_SideA.bRemoveArmed, 1);
    EXPECT_EQ(game->m_aTricks[2].nLeft, 0) << "the cooldown starts when it is spent";
    game->ClickBoard(5, 6, true);
    EXPECT_EQ(game->m_SideA.bRemoveArmed, 0);
    // The cooldown is counted in ticks: trick 2 has 60 in the table, times 40 gives 2400. It
    // starts with the click, not with UseTrick(), which just arms the removal.
    EXPECT_EQ(game->m_aTricks[2].nLeft, 60 * 40);
    EXPECT_EQ(game->m_bRemovedUnit, 1);
    EXPECT_EQ(game->m_nRemovedUnits, 1);
    const auto sent = Received(554, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The trick goes out as its index plus one (2 becomes 3). The last four bytes are the first
    // cell's column, the second's column, the first's row and the second's row; a removal has no
    // second cell, so those two places hold 0.
    const Bytes want = {0x05, 0x01, 0x2A, 0x02, 0x14, 0x00, 0x43, 0x03, 0, 0, 0, 0, 3, 0, 0, 0, 5, 0, 6, 0};
    EXPECT_EQ(sent[0], want);
}

TEST_F(VLKeeperSolo, TheFreeSwapExchangesOppositeCorners) {
    Solo();
    uint8_t* cells = game->m_BoardA.abCells;
    // Two different kinds in the corners make the exchange visible in the cells afterwards.
    cells[0] = 9, cells[63] = 12;
    game->UseTrick(game->m_SideA, 0, 0);
    game->ClickBoard(0, 0, true);
    game->ClickBoard(7, 7, true);
    VLKeeperSide& s = game->m_SideA;
    ASSERT_EQ(s.nPhase, 4);
    EXPECT_EQ(s.bFreeSwapArmed, 0);
    // 6 pixels a tick toward 7 x 41 in both directions: 48 ticks.
    for (int tick = 1; tick < 48; ++tick) {
        game->Update();
        ASSERT_TRUE(s.HasFirstCell()) << tick;
    }
    game->Update();
    EXPECT_FALSE(s.HasFirstCell());
    EXPECT_EQ(s.nPhase, 4) << "until the board update";
    EXPECT_EQ(cells[63], 9);
    EXPECT_EQ(cells[0], 12);
    EXPECT_EQ(game->m_aTricks[0].nLeft, 30 * 40);
    const auto sent = Received(554, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(I32(sent[0], 12), 1);
    // Corners (0,0) and (7,7) appear as columns 0, 7 and then rows 0, 7, which shows that the
    // bytes are not sent cell by cell.
    EXPECT_EQ(Bytes(sent[0].begin() + 16, sent[0].end()), (Bytes{0, 7, 0, 7}));
    // The board update that follows ends the move without a swap-back.
    Board552 b;
    Pattern(b.board);
    Field(552, b.Body());
    // The same kind of update after an ordinary swap, in phase 1, would lead to the slide back of
    // phase 2; from phase 4 the side becomes idle at once and takes the board as sent.
    EXPECT_EQ(s.nPhase, -1);
    EXPECT_EQ(cells[0], b.board[0]);
}

TEST_F(VLKeeperSolo, ARefusedSwapSlidesBack) {
    Solo();
    game->ClickBoard(1, 1, true);
    game->ClickBoard(1, 2, true);
    for (int i = 0; i < 11; ++i) game->Update();
    ASSERT_EQ(game->m_SideA.nPhase, 1);
    Board552 b;
    Pattern(b.board);  // the board as it was: no match
    Field(552, b.Body());
    VLKeeperSide& s = game->m_SideA;
    // A board without deletions answers the waiting swap with a refusal. The way back takes the
    // same 11 ticks, and only then is the side free and its selection cleared.
    EXPECT_EQ(s.nPhase, 2);
    for (int i = 0; i < 11; ++i) game->Update();
    EXPECT_EQ(s.nPhase, -1);
    EXPECT_FALSE(s.HasFirstCell());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(game->m_BoardA.abCells[i], b.board[i]) << i;
}

TEST_F(VLKeeperSolo, ThreeDeletionsInAColumnBringThreeUnitsFromAboveThatFallThreeCells) {
    Solo();
    uint8_t* old = game->m_BoardA.abCells;
    Board552 b;
    std::memcpy(b.board, old, 64);
    b.deletion = 1;
    b.score[2] = 30;
    // Column 2 loses rows 5-7; rows 0-4 fall three cells and kinds 9, 10, 11 come in above.
    for (int y = 5; y <= 7; ++y) b.mask[2 + 8 * y] = 1;
    uint8_t dying[3];
    // The dying kinds are copied before the message arrives, because old points into the live
    // board, where the update sets these cells to 255.
    for (int y = 5; y <= 7; ++y) dying[y - 5] = old[2 + 8 * y];
    // Each remaining unit lands three rows lower: row 7 takes row 4, and row 3 takes row 0. Rows 0
    // to 2 are left for the new kinds.
    for (int y = 7; y >= 3; --y) b.board[2 + 8 * y] = old[2 + 8 * (y - 3)];
    b.board[2] = 9, b.board[2 + 8] = 10, b.board[2 + 16] = 11;
    const Bytes expectedBoard(b.board, b.board + 64);
    Field(552, b.Body());
    VLKeeperSide& s = game->m_SideA;
    VLKeeperBoard& board = game->m_BoardA;
    ASSERT_EQ(s.nPhase, 7);
    EXPECT_EQ(s.nGain, 30);
    EXPECT_EQ(s.nGainTimer, 80);
    for (int y = 5; y <= 7; ++y) {
        // A dying unit moves from abCells to abDying, so its kind is still known while its cell
        // already counts as empty.
        EXPECT_EQ(board.abDying[2 + 8 * y], dying[y - 5]);
        EXPECT_EQ(board.abCells[2 + 8 * y], 255);
    }
    // Entry rows -1, -2, -3 hold the new units in their final order.
    EXPECT_EQ(board.At16(2, 7), 11);
    EXPECT_EQ(board.At16(2, 6), 10);
    EXPECT_EQ(board.At16(2, 5), 9);
    EXPECT_EQ(board.At16(2, 4), 255);
    // Rows 5 to 7 are the three entering units and 8 to 12 the old rows 0 to 4. They share one
    // distance, 3 x 41 = 123.
    for (int r16 = 5; r16 <= 12; ++r16) {
        EXPECT_EQ(board.aFall[2 + 8 * r16].nDistance, 3 * 41) << r16;
        EXPECT_EQ(board.aFall[2 + 8 * r16].nLeft, 3 * 41) << r16;
    }
    for (int r16 = 0; r16 < 16; ++r16)
        for (int x = 0; x < 8; ++x)
            if (x != 2 || r16 < 5 || r16 > 12) EXPECT_EQ(board.aFall[x + 8 * r16].nDistance, 0) << x << "," << r16;
    // The deaths last 21 ticks, the fall 18 (7 pixels a tick over 123).
    for (int tick = 1; tick <= 20; ++tick) game->Update();
    EXPECT_EQ(s.nPhase, 7);
    game->Update();
    EXPECT_EQ(s.nPhase, 9);
    // After 17 ticks of 7 pixels the units have fallen 119 of 123, and the 18th tick passes the
    // end.
    for (int tick = 1; tick <= 17; ++tick) game->Update();
    EXPECT_EQ(s.nPhase, 9);
    game->Update();
    EXPECT_EQ(s.nPhase, -1);
    EXPECT_EQ(Bytes(board.abCells, board.abCells + 64), expectedBoard);
    const auto sent = Received(551, 1);
    ASSERT_EQ(sent.size(), 1u);
    // No swap started this round, so the request that went out carries zeros where a move has its
    // cells.
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()), (Bytes{0, 0, 0, 0}));
}

TEST_F(VLKeeperSolo, AShorterFallLandsFirstAndTheFallEndsWhenTheEnteringUnitsLand) {
    Solo();
    VLKeeperBoard& board = game->m_BoardA;
    // Column 0 loses row 7 and row 3: the rows 4-6 fall one cell, rows 0-2 two, two units enter.
    Board552 b;
    std::memcpy(b.board, board.abCells, 64);
    b.deletion = 1;
    b.mask[0 + 8 * 7] = 1, b.mask[0 + 8 * 3] = 1;
    const uint8_t* old = board.abCells;
    // The order of the column after the fall: two new kinds, then old rows 0 to 2, then old rows 4
    // to 6. Rows 3 and 7 are gone. It is copied now because old points at the live cells.
    uint8_t next[8] = {13, 14, old[0], old[8], old[16], old[32], old[40], old[48]};
    for (int y = 0; y < 8; ++y) b.board[8 * y] = next[y];
    Field(552, b.Body());
    EXPECT_EQ(board.aFall[0 + 8 * (6 + 8)].nDistance, 41) << "row 6 falls one cell";
    EXPECT_EQ(board.aFall[0 + 8 * (2 + 8)].nDistance, 82) << "row 2 falls two";
    EXPECT_EQ(board.aFall[0 + 8 * 7].nDistance, 82) << "entry row -1";
    // The distances are set as soon as the update arrives, but the fall waits for the 21 ticks of
    // the deaths.
    for (int tick = 0; tick < 21; ++tick) game->Update();
    ASSERT_EQ(game->m_SideA.nPhase, 9);
    // Six ticks make 42 pixels, enough for one cell of 41; twelve make 84, enough for two cells of
    // 82. A landed unit is written to its cell while others still fall, and the phase ends with
    // the last of them.
    for (int tick = 1; tick <= 6; ++tick) game->Update();
    EXPECT_EQ(board.abCells[0 + 8 * 7], next[7]) << "41 pixels land after 6 ticks";
    EXPECT_EQ(game->m_SideA.nPhase, 9);
    for (int tick = 7; tick <= 12; ++tick) game->Update();
    EXPECT_EQ(game->m_SideA.nPhase, -1) << "82 pixels land after 12";
    for (int y = 0; y < 8; ++y) EXPECT_EQ(board.abCells[8 * y], next[y]) << y;
}

TEST_F(VLKeeperSolo, ASideStuckWaitingIsFreedAfterOneHundredTwentyTicks) {
    for (int phase : {1, 2}) {
        SCOPED_TRACE(phase);
        // Each round starts a new game, so the ticks counted for phase 1 do not shorten the wait
        // in phase 2.
        Solo();
        game->m_SideA.nPhase = phase;  // phase 2 without cells does not move
        for (int tick = 1; tick < 120; ++tick) {
            game->Update();
            ASSERT_EQ(game->m_SideA.nPhase, phase) << tick;
        }
        game->Update();
        EXPECT_EQ(game->m_SideA.nPhase, -1);
    }
}

TEST_F(VLKeeperSolo, AStartClearsTheRunningGame) {
    Solo();
    // These values stand for a game stopped in the middle of a fall; had Start() kept them, the
    // next game would open with a busy side and a moving unit.
    game->m_SideA.nPhase = 9;
    game->m_BoardA.aFall[3].nLeft = 5;
    game->m_SoloDialog.SetVisible(true);
    game->Start(0, 0, kOpponent);
    EXPECT_EQ(game->m_nState, 8);
    EXPECT_EQ(game->m_SideA.nPhase, -1);
    EXPECT_EQ(game->m_BoardA.abCells[0], 255);
    EXPECT_EQ(game->m_BoardA.aFall[3].nLeft, 0);
    EXPECT_FALSE(game->m_SoloDialog.IsVisible());
    EXPECT_EQ(game->m_nOpponentId, kOpponent);
    EXPECT_EQ(game->m_bSideA, 0);
}

}  // namespace vlkeepersolotest
