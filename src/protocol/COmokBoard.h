#pragma once
// One five-in-a-row position on a 19 x 19 board: the stones, whose turn it is, the winner, and
// the rules a move is judged by (a double open three, a run of five, an overline).
#include <cstdint>
#include <vector>

class COmokBoard {
public:
    static constexpr int kSide = 19;
    static constexpr int kCells = kSide * kSide;
    // PlaceStone's results.
    static constexpr int kPlaced = 0, kDoubleThree = 1, kOccupied = 3, kInvalid = 4;
    // GetCell's answer off the board or while the board is not active.
    static constexpr int kNoCell = 3;

    // One stone in the order placed; a kept stone stays on its cell when it is taken back.
    struct Move {
        uint8_t x = 0, y = 0;
        int32_t colour = 0;
        uint8_t kept = 0;
    };

    void Clear();
    // Cleared, active, black (1) to move.
    void Start();
    int GetCell(int x, int y) const;
    void NextTurn();
    bool Pass();
    int GetWinner() const { return m_bActive ? m_nWinner : 0; }
    bool IsFull() const;
    int PlaceStone(int x, int y, bool doubleThreeAllowed, bool overlineWins);
    bool TakeBack(int colour);

    int32_t m_nPlayerToMove = 0;  // 1 black, 2 white, 0 before the start
    uint8_t m_bActive = 0;
    uint8_t m_bOver = 0;
    int32_t m_nWinner = 0;
    std::vector<Move> m_Moves;
    int32_t m_anCells[kCells] = {};  // cell (x, y) at x + 19 y

private:
    // A run of the colour on one of the four lines through (x, y), inside the window of k cells
    // before it and k - 1 after it: exactly `length` cells, or `length` and more when orMore.
    bool HasRun(int x, int y, int colour, int k, int length, bool orMore) const;
    bool IsOpenThree(int x, int y, int dx, int dy, int colour) const;
    bool IsDoubleThree(int x, int y, int colour) const;
};
