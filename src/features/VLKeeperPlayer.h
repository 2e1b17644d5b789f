#pragma once
// One player's record of the VLKeeper game; the game holds two of them, and the statics that
// show a player's values copy one into a record of their own.
#include <cstdint>

// The pieces a player has picked and where they go; -1 while nothing is picked.
struct VLKeeperSelection {
    int32_t nPieceA, nPieceB;
    int32_t nChosenX, nChosenY;
    int32_t nTargetX, nTargetY;

    bool HasChosen() const { return nChosenX != -1 && nChosenY != -1; }
    void Reset() { nPieceA = nPieceB = nChosenX = nChosenY = nTargetX = nTargetY = -1; }
};

class VLKeeperPlayer {
public:
    // Every field at its start value: scores and counters 0, tints 255, state -1 (the player
    // may act), timers -1, countdown and mark number 255, nothing selected.
    VLKeeperPlayer();

    int32_t m_nScore1, m_nScore2, m_nScore3;
    int32_t m_nCombo;
    uint16_t m_wScore2Tint, m_wScore3Tint, m_wScore1Tint;
    int32_t m_nHP;  // 0-118
    uint8_t m_byFlag;
    int32_t m_nState;
    int32_t m_nComboFade, m_nScoreFade;
    int32_t m_nCounter;
    uint8_t m_bRemoveArmed, m_bSwapArmed, m_byFlag3, m_byFlag4;
    int16_t m_sTimer1;
    uint8_t m_byCountdown;
    int16_t m_sTimer2;
    uint8_t m_byFlag2;
    int32_t m_anCounters[3];
    VLKeeperSelection m_Selection;
    int32_t m_nCounter2;
    uint16_t m_wValue;
    uint8_t m_byFlag5;
    uint8_t m_byMarkNumber;
    int16_t m_sMarkCounter;
};
