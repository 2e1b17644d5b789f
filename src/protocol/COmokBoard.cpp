#include "protocol/COmokBoard.h"

namespace {

// The four lines through a move: the column, the row, the diagonal and the anti-diagonal.
constexpr int kLines[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

bool OnBoard(int x, int y) { return x >= 0 && x < COmokBoard::kSide && y >= 0 && y < COmokBoard::kSide; }

}  // namespace

void COmokBoard::Clear() {
    for (int32_t& c : m_anCells) c = 0;
    m_Moves.clear();
    m_nPlayerToMove = 0;
    m_bActive = 0;
    m_bOver = 0;
    m_nWinner = 0;
}

void COmokBoard::Start() {
    Clear();
    m_bActive = 1;
    m_nPlayerToMove = 1;
}

int COmokBoard::GetCell(int x, int y) const {
    if (!m_bActive || !OnBoard(x, y)) return kNoCell;
    return m_anCells[x + kSide * y];
}

void COmokBoard::NextTurn() {
    if (!m_bActive || m_bOver) return;
    m_nPlayerToMove = m_nPlayerToMove == 1 ? 2 : 1;
}

bool COmokBoard::Pass() {
    if (!m_bActive || m_bOver) return false;
    NextTurn();
    return true;
}

bool COmokBoard::IsFull() const {
    for (int32_t c : m_anCells)
        if (c == 0) return false;
    return true;
}

bool COmokBoard::HasRun(int x, int y, int colour, int k, int length, bool orMore) const {
    for (const auto& line : kLines) {
        int run = 0;
        // A run ends at another cell and at the end of the window; the board's edges cut it.
        for (int t = -k; t <= k; ++t) {
            const int cx = x + t * line[0], cy = y + t * line[1];
            const bool inside = t < k && OnBoard(cx, cy);
            if (inside && m_anCells[cx + kSide * cy] == colour) {
                ++run;
                continue;
            }
            if (run == length || (orMore && run > length)) return true;
            run = 0;
        }
    }
    return false;
}

bool COmokBoard::IsOpenThree(int x, int y, int dx, int dy, int colour) const {
    constexpr int k = 4;
    int s = 0, g = 0;
    // The cells that must be empty for the stones met to be an open three.
    int lx[8], ly[8];
    int n = 0;
    auto add = [&](int ax, int ay) {
        if (n < 8) lx[n] = ax, ly[n] = ay, ++n;
    };
    auto allEmpty = [&] {
        for (int i = 0; i < n; ++i)
            if (GetCell(lx[i], ly[i]) != 0) return false;
        return true;
    };
    for (int t = -k; t < k; ++t) {
        const int cx = x + t * dx, cy = y + t * dy;
        if (!OnBoard(cx, cy)) {
            if (t < 0) continue;  // the window starts at the edge
            break;
        }
        if (m_anCells[cx + kSide * cy] == colour) {
            if (s == 0) add(cx - dx, cy - dy);
            if (s == 2) add(cx + dx, cy + dy);
            ++s;
            continue;
        }
        if (s == 0) continue;
        add(cx, cy);
        if (g == 1) {
            if (s == 3) return allEmpty();
            s = 0, g = 0, n = 0;
        } else {
            g = 1;
        }
    }
    return s == 3 && allEmpty();
}

bool COmokBoard::IsDoubleThree(int x, int y, int colour) const {
    int threes = 0;
    for (const auto& line : kLines)
        if (IsOpenThree(x, y, line[0], line[1], colour)) ++threes;
    return threes > 1;
}

int COmokBoard::PlaceStone(int x, int y, bool doubleThreeAllowed, bool overlineWins) {
    // A board whose colour to move was set to neither side has no stone to place.
    if (!m_bActive || m_bOver || !OnBoard(x, y) || (m_nPlayerToMove != 1 && m_nPlayerToMove != 2)) return kInvalid;
    int32_t& cell = m_anCells[x + kSide * y];
    if (cell != 0) return kOccupied;
    const int c = m_nPlayerToMove;
    cell = c;
    if (!doubleThreeAllowed && IsDoubleThree(x, y, c)) {
        cell = 0;
        return kDoubleThree;
    }
    if ((overlineWins && HasRun(x, y, c, 6, 6, true)) || HasRun(x, y, c, 5, 5, false)) {
        m_nWinner = c;
        m_bOver = 1;
    }
    m_Moves.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), c, 0});
    if (!m_bOver) NextTurn();
    return kPlaced;
}

bool COmokBoard::TakeBack(int colour) {
    if ((colour != 1 && colour != 2) || !m_bActive || m_bOver || m_Moves.empty()) return false;
    // On one's own turn the opponent's reply goes too.
    int remove = colour == m_nPlayerToMove ? 2 : 1;
    while (remove-- > 0 && !m_Moves.empty()) {
        const Move m = m_Moves.back();
        m_Moves.pop_back();
        if (!m.kept) m_anCells[m.x + kSide * m.y] = 0;
    }
    m_nPlayerToMove = colour;
    return true;
}
