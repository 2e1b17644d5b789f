// A player's record of the board game starts every field at its start value, whatever the
// memory held before.
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "features/vlkeeper/CVLKeeper.h"

namespace {

// The buffer is filled with 0xAB before the object is built in it, so a 0, -1 or 255 read below
// was written by the construction and not left over from the memory.
TEST(VLKeeperSide, StartsEveryFieldAtItsStartValue) {
    alignas(VLKeeperSide) unsigned char memory[sizeof(VLKeeperSide)];
    std::memset(memory, 0xAB, sizeof memory);
    const VLKeeperSide& p = *new (memory) VLKeeperSide();
    for (int v : p.anScore) EXPECT_EQ(v, 0);
    EXPECT_EQ(p.nGain, 0);
    for (int v : p.awFlash) EXPECT_EQ(v, 255);
    EXPECT_EQ(p.nTime, 0);
    EXPECT_EQ(p.bBoardReceived, 0);
    EXPECT_EQ(p.nPhase, -1) << "the player may act";
    EXPECT_EQ(p.nGainTimer, 0);
    EXPECT_EQ(p.nFirstValueTimer, 0);
    EXPECT_EQ(p.nSuctionTimer, 0);
    EXPECT_EQ(p.bRemoveArmed, 0);
    EXPECT_EQ(p.bFreeSwapArmed, 0);
    EXPECT_EQ(p.bGuardHit, 0);
    EXPECT_EQ(p.sGuardTimer, -1);
    EXPECT_EQ(p.cGuardHitAnim, -1);
    EXPECT_EQ(p.sWallTimer, -1);
    EXPECT_EQ(p.nDeleteCounter, 0);
    // -1 in the coordinates and kinds means no cell is selected, which is why HasFirstCell() is
    // false right after construction.
    for (int v : {p.x1, p.y1, p.x2, p.y2, p.k1, p.k2}) EXPECT_EQ(v, -1);
    EXPECT_FALSE(p.HasFirstCell());
    for (int v : {p._bDownOK, p._bChangeOK, p._bChangeCancelOK, p._bDieOK, p._bWait}) EXPECT_EQ(v, 0);
    EXPECT_EQ(p.byTrickImage, 255);
    EXPECT_EQ(p.sTrickImageTimer, -1);
    // An object built by placement new in a stack buffer is not destroyed at the end of the scope,
    // so its destructor is called by hand.
    p.~VLKeeperSide();
}

}  // namespace
