// A VLKeeper player record starts with every field at its start value, whatever the memory it
// is built in held before.
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "features/VLKeeperPlayer.h"

namespace {

// The buffer is filled with 0xAB before the record is built in it, so a field the constructor
// leaves out reads back as that pattern and fails its check; fresh stack memory could hold a zero
// by luck.
TEST(VLKeeperPlayer, StartsEveryFieldAtItsStartValue) {
    // Placement new needs memory aligned for the record, which a plain unsigned char array does
    // not promise.
    alignas(VLKeeperPlayer) unsigned char memory[sizeof(VLKeeperPlayer)];
    std::memset(memory, 0xAB, sizeof memory);
    const VLKeeperPlayer& p = *new (memory) VLKeeperPlayer();
    EXPECT_EQ(p.m_nScore1, 0);
    EXPECT_EQ(p.m_nScore2, 0);
    EXPECT_EQ(p.m_nScore3, 0);
    EXPECT_EQ(p.m_nCombo, 0);
    EXPECT_EQ(p.m_wScore1Tint, 255);
    EXPECT_EQ(p.m_wScore2Tint, 255);
    EXPECT_EQ(p.m_wScore3Tint, 255);
    EXPECT_EQ(p.m_nHP, 0);
    EXPECT_EQ(p.m_byFlag, 0);
    EXPECT_EQ(p.m_nState, -1);
    EXPECT_EQ(p.m_nComboFade, 0);
    EXPECT_EQ(p.m_nScoreFade, 0);
    EXPECT_EQ(p.m_nCounter, 0);
    EXPECT_EQ(p.m_bRemoveArmed, 0);
    EXPECT_EQ(p.m_bSwapArmed, 0);
    EXPECT_EQ(p.m_byFlag3, 0);
    EXPECT_EQ(p.m_byFlag4, 0);
    EXPECT_EQ(p.m_sTimer1, -1);
    EXPECT_EQ(p.m_byCountdown, 255);
    EXPECT_EQ(p.m_sTimer2, -1);
    EXPECT_EQ(p.m_byFlag2, 0);
    for (int c : p.m_anCounters) EXPECT_EQ(c, 0);
    const VLKeeperSelection& s = p.m_Selection;
    for (int v : {s.nPieceA, s.nPieceB, s.nChosenX, s.nChosenY, s.nTargetX, s.nTargetY}) EXPECT_EQ(v, -1);
    EXPECT_EQ(p.m_nCounter2, 0);
    EXPECT_EQ(p.m_wValue, 0);
    EXPECT_EQ(p.m_byFlag5, 0);
    EXPECT_EQ(p.m_byMarkNumber, 255);
    EXPECT_EQ(p.m_sMarkCounter, -1);
    // Placement new took nothing from the heap, so the destructor is called by hand and no delete
    // follows.
    p.~VLKeeperPlayer();
}

}  // namespace
