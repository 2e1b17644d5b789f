// Ground pets walk along the surfaces of a map of our grid writer, plan jumps to the platform
// of their owner, and ask for a warp when they are too far below or aside or stuck.
#include <cmath>

#include "objects/PetMovementFixture.h"
#include "world/CellWalk.h"

namespace {

using fixture::GridCellSpec;

constexpr int32_t kWolf = 9210011;
// The floor: row 10, surface 16 pixels into the cell; a pet stands one pixel above the line.
constexpr int kFloorRow = 10;
constexpr double kFloorY = kFloorRow * 32 + 16 - 1;

std::vector<GridCellSpec> Cells(std::vector<GridCellSpec> base, const std::vector<GridCellSpec>& extra) {
    for (const GridCellSpec& c : extra) {
        bool replaced = false;
        for (GridCellSpec& b : base)
            if (b.layer == c.layer && b.column == c.column && b.row == c.row) b = c, replaced = true;
        if (!replaced) base.push_back(c);
    }
    return base;
}

GridCellSpec Ground(int column, int row, int height = 16) {
    GridCellSpec c;
    c.column = column;
    c.row = row;
    c.attr = 1;
    c.height = height;
    return c;
}

GridCellSpec Wall(int column, int row) {
    GridCellSpec c;
    c.column = column;
    c.row = row;
    c.attr = 4;
    return c;
}

GridCellSpec Air(int column, int row) {
    GridCellSpec c;
    c.column = column;
    c.row = row;
    return c;
}

// A floor with a wall in column 14, a gap in columns 30-31, and a platform in row 8 over
// columns 50-56 (its surface 64 pixels above the floor) above a pit in the floor below it.
std::vector<GridCellSpec> GroundMap() {
    std::vector<GridCellSpec> extra = {Wall(14, kFloorRow), Air(30, kFloorRow), Air(31, kFloorRow)};
    for (int c = 50; c <= 56; ++c) extra.push_back(Ground(c, 8));
    for (int c = 44; c <= 60; ++c) extra.push_back(Air(c, kFloorRow));
    return Cells(fixture::FloorRow(100, kFloorRow, 16), extra);
}

class PetGround : public petmove::PetWorld {
protected:
    PetGround() : PetWorld(100, 20, GroundMap()) {}
};

}  // namespace

TEST_F(PetGround, CanWalkToFollowsTheSurfaceAndStopsAtWallsAndGaps) {
    struct Case {
        double petX, ownerX;
        bool walkable;
    };
    const Case cases[] = {
        {500, 900, true},    // open floor, 25 steps of 16
        {900, 500, true},    // the other way
        {600, 600, true},    // already there
        {400, 700, false},   // through the wall of column 14
        {700, 400, false},   // the same from the right
        {900, 1100, false},  // over the gap of columns 30-31
    };
    for (const Case& c : cases) {
        me.SetPos(c.ownerX, kFloorY);
        jObject_PET* pet = MakePet(kWolf, 1, &me, c.petX, kFloorY);
        BeginPetFrame(pet);
        EXPECT_EQ(g_PetFrame.walkPath, c.walkable) << c.petX << " -> " << c.ownerX;
        EXPECT_EQ(pet->CanWalkTo(1), c.walkable) << c.petX << " -> " << c.ownerX;
    }
}

TEST_F(PetGround, AWalkingPetFollowsTheFloorAndStopsNearItsOwner) {
    me.SetPos(1400, kFloorY);
    me.SetDirection(-1);
    jObject_PET* pet = MakePet(kWolf, 1, &me, 1100, kFloorY);
    Frame(pet);
    EXPECT_EQ(pet->m_cFollowState, 1);
    EXPECT_NE(pet->m_cMoveMode, 0);
    Frames(pet, 80);
    const double gap = me.GetX() - pet->GetX();
    EXPECT_GT(gap, 0.0);
    EXPECT_LT(gap, 70.0 + 9.0);
    EXPECT_DOUBLE_EQ(pet->GetY(), kFloorY);
    EXPECT_EQ(pet->m_cMoveMode, 0);
    EXPECT_EQ(pet->GetDirection(), -1);  // standing, it takes its owner's facing
    EXPECT_EQ(pet->m_cWarpState, 0);
}

TEST_F(PetGround, TooFarBelowOrAsideThePetAsksForAWarp) {
    struct Case {
        double dx, dy;
        uint8_t warp;
    };
    const Case cases[] = {{0, 301, 1}, {0, 299, 0}, {401, 0, 1}, {399, 0, 0}, {-401, 0, 1}};
    for (const Case& c : cases) {
        // The owner floats above the open floor; the pet stands on it.
        me.SetPos(1200 + c.dx, kFloorY - c.dy);
        jObject_PET* pet = MakePet(kWolf, 1, &me, 1200, kFloorY);
        Frame(pet);
        EXPECT_EQ(pet->m_cWarpState, c.warp) << c.dx << ", " << c.dy;
    }
}

TEST_F(PetGround, APetStuckTwentyFramesBehindAWallAsksForAWarp) {
    // Right at the wall of column 14, the owner 153 to the right beyond it.
    me.SetPos(600, kFloorY);
    jObject_PET* pet = MakePet(kWolf, 1, &me, 447, kFloorY);
    pet->m_dPrevX = pet->GetX();
    pet->m_dPrevY = pet->GetY();
    Frames(pet, 19);
    EXPECT_EQ(pet->m_cWarpState, 0);
    EXPECT_DOUBLE_EQ(pet->GetX(), 447.0);
    Frame(pet);
    EXPECT_EQ(pet->m_cWarpState, 1);
}

TEST_F(PetGround, NoWarpForAStuckPetWhileItsOwnerIsNear) {
    me.SetPos(520, kFloorY);  // 73 away, beyond the wall
    jObject_PET* pet = MakePet(kWolf, 1, &me, 447, kFloorY);
    Frames(pet, 40);
    EXPECT_EQ(pet->m_cWarpState, 0);
}

TEST_F(PetGround, APlannedJumpEndsExactlyAtItsLandingOnTheOwnersPlatform) {
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_byField49 = 1;  // jump power 24
    ASSERT_EQ(g_MyInfoState.GetJumpPower(), 24.0f);
    // The owner stands at the left end of the platform, 64 above the floor, with nothing under
    // its side toward the pet: only a jump reaches it.
    const double platformY = 8 * 32 + 16 - 1;
    me.SetPos(1610, platformY);
    jObject_PET* pet = MakePet(kWolf, 1, &me, 1400, kFloorY);
    Frame(pet);
    ASSERT_EQ(pet->GetAction(), 9);
    ASSERT_EQ(pet->m_nJumpKind, 1);
    EXPECT_FLOAT_EQ(pet->m_fJumpLandX, 1600.0f);  // the platform's first column
    bool passed = false;
    for (int i = 0; i < 80 && pet->m_bInAir; ++i) {
        Frame(pet);
        passed = passed || pet->GetX() > 1600.0;
    }
    EXPECT_FALSE(passed);
    EXPECT_EQ(pet->m_bInAir, 0);
    EXPECT_DOUBLE_EQ(pet->GetX(), 1600.0);
    EXPECT_DOUBLE_EQ(pet->GetY(), platformY);
    EXPECT_EQ(pet->m_cWarpState, 0);
    EXPECT_EQ(pet->GetDirection(), 1);  // the landing turns it toward the owner
}

TEST_F(PetGround, APetInTheAirStartsNoWalk) {
    me.SetPos(1400, kFloorY);
    // 70 up: nine steps of gravity fall a whole 63 pixels, so the whole-pixel fall distance
    // of the tenth step puts the pet right on the floor line (a fraction would stay).
    jObject_PET* pet = MakePet(kWolf, 1, &me, 1100, kFloorY - 70);
    pet->m_bInAir = 1;
    Frame(pet);
    EXPECT_EQ(pet->m_cMoveMode, 0);
    EXPECT_DOUBLE_EQ(pet->GetX(), 1100.0);
    Frames(pet, 30);  // falls to the floor first
    EXPECT_DOUBLE_EQ(pet->GetY(), kFloorY);
    EXPECT_GT(pet->GetX(), 1100.0);  // then walks
}
