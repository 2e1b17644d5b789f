// The board phases of a move: the swap slide and its way back, the free swap, the deaths of
// the removed units and the fall of the survivors and the new units, with the duel's
// acknowledgments that keep both clients in step.
#include <cstdlib>
#include <cstring>

#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"

namespace {

// Moves one side of the table through its phases a tick at a time, with StepPhase picking the step
// from nPhase. In a duel each animated phase (0, 2, 4, 7, 9) ends in a waiting phase (1, 3, 5, 8,
// 10). A client animates both sides: when the other player's side finishes it sends an
// acknowledgment, while its own side waits for the opponent's flag, sends its message once and
// clears the flag. Single-player sends without that handshake. A fall relies on ApplyDeletion
// having emptied the removed cells before PrepareFall compares the old and new boards.
constexpr const char16_t* kVlkMoveSound = u"sound/VLKeeper/B_Move.wav";

// One tick of a slide between two neighbouring cells; true when it has ended.
bool VlkSlide(VLKeeperSide& s, int size, int step) {
    // Both offsets are zero only before the first step, so the sound plays once per slide; VlkLand
    // zeroes them again for the next one.
    if (s.dx == 0 && s.dy == 0) vlk::Sound(515, kVlkMoveSound);
    auto advance = [&](int32_t& d, int sign) {
        // The offset snaps to the full cell when a step passes size - 1. With size 40 and step 3
        // it goes 36, 39, then 42 becomes 40, and the slide ends on that 14th tick.
        d += sign * step;
        if (sign > 0 && d > size - 1) d = size;
        if (sign < 0 && d < -(size - 1)) d = -size;
    };
    // The cells must share a row or a column and lie one apart. For any other pair no offset moves
    // and the result stays false.
    if (s.y1 == s.y2 && s.x2 == s.x1 + 1) advance(s.dx, 1);
    else if (s.y1 == s.y2 && s.x2 == s.x1 - 1) advance(s.dx, -1);
    else if (s.x1 == s.x2 && s.y2 == s.y1 + 1) advance(s.dy, 1);
    else if (s.x1 == s.x2 && s.y2 == s.y1 - 1) advance(s.dy, -1);
    return std::abs(s.dx) > size - 1 || std::abs(s.dy) > size - 1;
}

// Both units land in each other's place.
void VlkLand(VLKeeperSide& s, VLKeeperBoard& b) {
    s.dx = s.dy = 0;
    // The units come from k1 and k2, not from the board, because StepSwapBack may have blanked
    // both cells during the flight.
    b.abCells[s.x2 + 8 * s.y2] = static_cast<uint8_t>(s.k1);
    b.abCells[s.x1 + 8 * s.y1] = static_cast<uint8_t>(s.k2);
}

bool VlkCellsValid(const VLKeeperSide& s) {
    return vlk::Coord(s.x1) && vlk::Coord(s.y1) && vlk::Coord(s.x2) && vlk::Coord(s.y2);
}

}  // namespace

// Side A sends n itself and side B sends n + 5, so the end of a swap (2) goes out as 2 or 7. The
// callers use 2 to 6, which keeps the two sides' codes apart. Nothing is sent while the flag
// passed in is already set.
void CVLKeeper::Acknowledge(int n, uint8_t ownFlag) {
    if (ownFlag) return;
    SendSideSignal(static_cast<uint8_t>((m_bSideA ? 0 : 5) + n));
}

void CVLKeeper::StepSwap(VLKeeperSide& s, VLKeeperSide& other, VLKeeperBoard& b, bool own) {
    (void)other;
    if (!s.HasFirstCell() || !s.HasSecondCell() || !VlkCellsValid(s)) return;
    const bool solo = m_bSinglePlay != 0;
    if (!VlkSlide(s, CellSize(), solo ? 4 : 3)) return;
    VlkLand(s, b);
    const int x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
    // The cells trade places so that the first cell is again where unit k1 now lies. A refused
    // swap can then slide back with the same VlkSlide and VlkLand.
    s.x1 = x2, s.y1 = y2, s.x2 = x1, s.y2 = y1;
    s.nPhase = 1;
    if (solo) SendMove(x1, x2, y1, y2);
    else if (!own) Acknowledge(2, LocalSide()._bWait);
}

void CVLKeeper::RequestSwap(VLKeeperSide& s, VLKeeperSide& other, bool own) {
    if (!own || !other._bWait) return;
    // StepSwap has already exchanged the cells, so they are passed in reverse here and the message
    // carries the same order as the single-player one.
    SendMove(s.x2, s.x1, s.y2, s.y1);
    // This runs on every tick of phase 1; clearing the flag limits it to one message per
    // acknowledgment.
    other._bWait = 0;
}

void CVLKeeper::StepSwapBack(VLKeeperSide& s, VLKeeperSide& other, VLKeeperBoard& b, bool own) {
    (void)other;
    if (!s.HasFirstCell() || !s.HasSecondCell() || !VlkCellsValid(s)) return;
    const bool solo = m_bSinglePlay != 0;
    if (solo) {
        // Both cells stay blank while the units are in flight, and VlkLand fills them again at the
        // end.
        b.abCells[s.x1 + 8 * s.y1] = VLKeeperBoard::kEmpty;
        b.abCells[s.x2 + 8 * s.y2] = VLKeeperBoard::kEmpty;
    }
    if (!VlkSlide(s, CellSize(), solo ? 4 : 3)) return;
    VlkLand(s, b);
    s.nPhase = solo ? -1 : 3;
    // Landing still needs the coordinates, so the selection is cleared only after it.
    s.ClearCells();
    if (!solo && !own) Acknowledge(6, LocalSide()._bChangeCancelOK);
}

void CVLKeeper::FinishSwapBack(VLKeeperSide& s, VLKeeperSide& other, bool own) {
    (void)s;
    if (!own || !other._bChangeCancelOK) return;
    SendRelayState(m_bSideA ? 4 : 16);
    other._bChangeCancelOK = 0;
}

void CVLKeeper::StepFreeSwap(VLKeeperSide& s, VLKeeperSide& other, VLKeeperBoard& b, bool own) {
    (void)other;
    if (!s.HasFirstCell() || !s.HasSecondCell() || !VlkCellsValid(s)) return;
    const bool solo = m_bSinglePlay != 0;
    const int size = CellSize(), step = solo ? 6 : 4;
    if (s.dx == 0 && s.dy == 0) vlk::Sound(515, kVlkMoveSound);
    // The two cells may be any distance apart. With size 40, two columns right and one row up give
    // targets 80 and -40; at step 4 the vertical part is done after 10 ticks and waits for the
    // horizontal one, done after 20.
    const int tx = (s.x2 - s.x1) * size, ty = (s.y2 - s.y1) * size;
    auto toward = [step](int32_t& d, int target) {
        if (target > 0 && d < target) d += step;
        else if (target < 0 && d > target) d -= step;
    };
    toward(s.dx, tx);
    toward(s.dy, ty);
    if (std::abs(s.dx) < std::abs(tx) || std::abs(s.dy) < std::abs(ty)) return;
    VlkLand(s, b);
    if (solo) {
        // The message needs the chosen cells, so it must go out before ClearCells.
        SendTrickUse(1, s.x1, s.x2, s.y1, s.y2);
        s.ClearCells();
        StartTrickCooldown(0);
        return;
    }
    s.nPhase = 5;
    // UseTrick only arms the free swap, so its cooldown starts here, and only for the player who
    // used it.
    if (own) StartTrickCooldown(0);
    else Acknowledge(5, LocalSide()._bChangeOK);
}

void CVLKeeper::RequestFreeSwap(VLKeeperSide& s, VLKeeperSide& other, bool own) {
    if (!own || !other._bChangeOK) return;
    SendTrickUse(1, s.x1, s.x2, s.y1, s.y2);
    other._bChangeOK = 0;
}

// PrepareFall sets the counter to 20. The sound plays on the first call, and the 21st call,
// finding 0, changes the phase: straight to the fall in single-player, to the wait for the
// acknowledgment in a duel.
void CVLKeeper::StepDelete(VLKeeperSide& s, VLKeeperSide& other, bool own) {
    (void)other;
    if (s.nDeleteCounter == 20) vlk::Sound(516, u"sound/VLKeeper/B_Del.wav");
    if (s.nDeleteCounter < 1) {
        s.nPhase = m_bSinglePlay ? 9 : 8;
        if (!m_bSinglePlay && !own) Acknowledge(3, LocalSide()._bDieOK);
    }
    --s.nDeleteCounter;
}

void CVLKeeper::FinishDelete(VLKeeperSide& s, VLKeeperSide& other, bool own) {
    (void)s;
    if (!own || !other._bDieOK) return;
    SendRelayState(m_bSideA ? 7 : 19);
    other._bDieOK = 0;
}

void CVLKeeper::StepFall(VLKeeperSide& s, VLKeeperSide& other, VLKeeperBoard& b, VLKeeperBoard::Fall* falls, bool own) {
    (void)other;
    const int size = CellSize(), speed = m_bSinglePlay ? 7 : 4;
    // Rows go from the bottom up so that a lower unit has left its cell before the one above lands
    // there. If two stacked units landed on the same tick in the other order, the upper would
    // overwrite the lower.
    for (int r16 = VLKeeperBoard::kRows16 - 1; r16 >= 0; --r16) {
        for (int x = 0; x < VLKeeperBoard::kSide; ++x) {
            VLKeeperBoard::Fall& f = falls[x + 8 * r16];
            if (f.nLeft <= 0) continue;
            f.nLeft -= speed;
            if (f.nLeft >= 1) continue;
            // The target row follows from the whole distance, not from what is left. With size 40,
            // a unit in row 6 with distance 120 lands in row 9, the board's second row.
            const int to = f.nDistance / size + r16;
            // Prepared distances never leave the 16-row space; one that would is dropped.
            if (to < VLKeeperBoard::kRows16) b.At16(x, to) = b.At16(x, r16);
            // The last step can take nLeft below zero, while the tally further down counts only an
            // exact 0, so the record is reset.
            f = VLKeeperBoard::Fall{};
            b.At16(x, r16) = VLKeeperBoard::kEmpty;
        }
    }
    int landed = 0;
    for (int i = 0; i < VLKeeperBoard::kCells; ++i)
        if (falls[i].nLeft == 0) ++landed;
    if (landed != VLKeeperBoard::kCells) return;
    s.dy = 0;
    if (m_bSinglePlay) {
        SendMove(0, 0, 0, 0);
        s.nPhase = -1;
        return;
    }
    s.nPhase = 10;
    if (!own) Acknowledge(4, LocalSide()._bDownOK);
}

void CVLKeeper::FinishFall(VLKeeperSide& s, VLKeeperSide& other, bool own) {
    (void)s;
    if (!own || !other._bDownOK) return;
    SendMove(0, 0, 0, 0);
    other._bDownOK = 0;
}

void CVLKeeper::StepPhase(VLKeeperSide& s, VLKeeperSide& other, bool own) {
    VLKeeperBoard& b = BoardOf(s);
    switch (s.nPhase) {
        case 0: StepSwap(s, other, b, own); break;
        case 1: RequestSwap(s, other, own); break;
        case 2: StepSwapBack(s, other, b, own); break;
        case 3: FinishSwapBack(s, other, own); break;
        case 4: StepFreeSwap(s, other, b, own); break;
        case 5: RequestFreeSwap(s, other, own); break;
        case 7: StepDelete(s, other, own); break;
        case 8: FinishDelete(s, other, own); break;
        case 9: StepFall(s, other, b, b.aFall, own); break;
        case 10: FinishFall(s, other, own); break;
        default: break;
    }
}

// Removed units move to abDying and leave their cells empty, which is what PrepareFall later
// matches the new board against.
void CVLKeeper::ApplyDeletion(VLKeeperBoard& b, const uint8_t* mask) {
    for (int i = 0; i < VLKeeperBoard::kCells; ++i) {
        if (mask[i] == 1) {
            b.abDying[i] = b.abCells[i];
            b.abCells[i] = VLKeeperBoard::kEmpty;
        } else {
            b.abDying[i] = VLKeeperBoard::kEmpty;
        }
    }
    // A duel prepares its falls column by column without clearing the others, so old falls must be
    // wiped here first.
    for (VLKeeperBoard::Fall& f : b.aFall) f = VLKeeperBoard::Fall{};
}

void CVLKeeper::ApplyDeletionA(const uint8_t* mask) { ApplyDeletion(m_BoardA, mask); }
void CVLKeeper::ApplyDeletionB(const uint8_t* mask) { ApplyDeletion(m_BoardB, mask); }

namespace {

// Where every unit of column c falls: each empty board cell, bottom up, takes the first unit
// above it. Works on a copy, so the board keeps its units for the drawing.
void VlkFindFalls(VLKeeperBoard& b, int c, int size) {
    uint8_t column[VLKeeperBoard::kRows16];
    for (int r = 0; r < VLKeeperBoard::kRows16; ++r) column[r] = b.At16(c, r);
    for (int y = 7; y >= 0; --y) {
        if (column[y + 8] != VLKeeperBoard::kEmpty) continue;
        // Example: board rows 5 and 6 are empty under units in rows 3 and 4. Row 6 takes the unit
        // of row 4, row 5 then takes that of row 3, and both fall two cells.
        for (int r = y + 7; r >= 0; --r) {
            if (column[r] == VLKeeperBoard::kEmpty) continue;
            VLKeeperBoard::Fall& f = b.aFall[c + 8 * r];
            f.nDistance = f.nLeft = (y + 8 - r) * size;
            column[r] = VLKeeperBoard::kEmpty;
            column[y + 8] = 1;
            break;
        }
    }
}

}  // namespace

void CVLKeeper::PrepareFall(VLKeeperSide& s, VLKeeperBoard& b, int c, const uint8_t* next, bool solo) {
    if (c < 0 || c > 7 || !next) return;
    const uint8_t* old = b.abCells;
    // n ends as the lowest row of the new column that holds a new unit, or -1 for none. For old a
    // b _ _ c d e f and new p q a b c d e f, the survivors match from the bottom up and n stops at
    // 1, so p and q are new.
    int n = next[c + 8 * 7] != old[c + 8 * 7] ? 7 : 6;
    // n is never taken below -1: the new board is not read above its top row.
    for (int r = 6; r >= 0 && n >= 0; --r)
        if (next[c + 8 * n] == old[c + 8 * r]) --n;
    const int size = CellSize();
    if (solo) {
        if (n == 7) return;
        for (VLKeeperBoard::Fall& f : b.aFall) f = VLKeeperBoard::Fall{};
    }
    // New units are stacked against the bottom of the entry rows, directly above the board. With n
    // = 1, rows 0 and 1 go to entry rows 6 and 7.
    for (int y = n; y >= 0; --y) b.abEntry[c + 8 * (7 - n + y)] = next[c + 8 * y];
    if (solo)
        for (int x = 0; x < VLKeeperBoard::kSide; ++x) VlkFindFalls(b, x, size);
    else
        VlkFindFalls(b, c, size);
    s.nDeleteCounter = 20;
}

void CVLKeeper::PrepareSoloFall(int column, const uint8_t* board) { PrepareFall(m_SideA, m_BoardA, column, board, true); }
void CVLKeeper::PrepareFallA(int column, const uint8_t* board) { PrepareFall(m_SideA, m_BoardA, column, board, false); }
void CVLKeeper::PrepareFallB(int column, const uint8_t* board) { PrepareFall(m_SideB, m_BoardB, column, board, false); }
