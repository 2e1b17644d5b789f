#include "features/VLKeeperGamePending.h"

VLKeeperGame* g_pVLKeeperGame = nullptr;

VLKeeperGame::VLKeeperGame() = default;

VLKeeperGame::Cell* VLKeeperGame::At(int side, int x, int y) {
    if (side < 0 || side > 1 || x < 0 || x >= kSide || y < 0 || y >= kSide) return nullptr;
    return &m_aBoards[side][x + kSide * y];
}

const VLKeeperGame::Cell* VLKeeperGame::At(int side, int x, int y) const {
    return const_cast<VLKeeperGame*>(this)->At(side, x, y);
}

void VLKeeperGame::PressButton(VLKeeperPlayer& p, int button, int kind) {
    ++m_Calls.nPresses;
    m_Calls.nPressPlayer = Side(p);
    m_Calls.nPressButton = button;
    m_Calls.nPressKind = kind;
}

void VLKeeperGame::SendDeselect(int kind) {
    ++m_Calls.nDeselects;
    m_Calls.nDeselectKind = kind;
}

void VLKeeperGame::SendSwap(int kind, int chosenX, int chosenY, int x, int y, int pieceA, int pieceB) {
    ++m_Calls.nSwaps;
    const int v[7] = {kind, chosenX, chosenY, x, y, pieceA, pieceB};
    for (int i = 0; i < 7; ++i) m_Calls.anSwap[i] = v[i];
}

void VLKeeperGame::SendChoice(int kind, int x, int y) {
    ++m_Calls.nChoices;
    m_Calls.anChoice[0] = kind, m_Calls.anChoice[1] = x, m_Calls.anChoice[2] = y;
}

void VLKeeperGame::RestartTimer(int timer) {
    if (timer == 2) m_nTimer2Count = m_nTimer2Base * 40;
}
