/*
 * Sets up a fresh player record. Several fields start at -1 or 255, so filling the memory with
 * zeros does not give the same state.
 */
#include "features/VLKeeperPlayer.h"

VLKeeperPlayer::VLKeeperPlayer()
    : m_nScore1(0), m_nScore2(0), m_nScore3(0), m_nCombo(0), m_wScore2Tint(255), m_wScore3Tint(255),
      m_wScore1Tint(255), m_nHP(0), m_byFlag(0), m_nState(-1), m_nComboFade(0), m_nScoreFade(0), m_nCounter(0),
      m_bRemoveArmed(0), m_bSwapArmed(0), m_byFlag3(0), m_byFlag4(0), m_sTimer1(-1), m_byCountdown(255),
      m_sTimer2(-1), m_byFlag2(0), m_anCounters{0, 0, 0}, m_Selection{-1, -1, -1, -1, -1, -1}, m_nCounter2(0),
      m_wValue(0), m_byFlag5(0), m_byMarkNumber(255), m_sMarkCounter(-1) {}
