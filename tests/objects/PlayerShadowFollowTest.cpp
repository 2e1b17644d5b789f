// The shadow's planner: walking to its owner, the height classes of the jump planner, drops off
// ledges, and the warps it asks for when it is left behind or stuck.
#include <cmath>

#include "PlayerShadowFixture.h"
#include "support/LearnedSkills.h"

namespace {

using shfix::kStandY;

class ShadowWalk : public shfix::ShadowWorld {};

TEST_F(ShadowWalk, ShouldWalkToOwnerStopsNearAndWalksOnlyOnPlainGround) {
    struct Case {
        double dx;
        int probe;
        bool walks;
        float speed;  // after the call; -1: left as it was (7)
    } cases[] = {
        {0.5, 1, false, 7.0f},  {1.0, 1, false, 0.0f},  {20, 1, false, 0.0f},  {34.9, 1, false, 0.0f},
        {35, 1, true, 1.0f},    {60, 1, true, 1.0f},    {75, 1, true, 1.0f},   {76, 1, true, 1.0f},
        {60, 0, false, 0.0f},   {60, -1, false, 0.0f},  {76, 0, false, 7.0f},  {200, -1, false, 7.0f},
    };
    for (const Case& c : cases) {
        Place(400, kStandY, 400 + c.dx, kStandY);
        s->m_nGroundProbe = c.probe;
        s->m_fSpeed = 7.0f;
        EXPECT_EQ(s->ShouldWalkToOwner(75.0f), c.walks) << c.dx << " probe " << c.probe;
        EXPECT_FLOAT_EQ(s->m_fSpeed, c.speed) << c.dx << " probe " << c.probe;
    }
    s->m_bAirborne = 1;
    Place(400, kStandY, 460, kStandY);
    EXPECT_FALSE(s->ShouldWalkToOwner(75.0f)) << "airborne";
}

TEST_F(ShadowWalk, CanWalkToFollowsTheFloorAndRefusesAnEndlessWalk) {
    Place(400, kStandY, 500, kStandY);
    EXPECT_TRUE(s->CanWalkTo(1, 900, kStandY));
    EXPECT_TRUE(s->CanWalkTo(1, 100, kStandY - 31));
    EXPECT_FALSE(s->CanWalkTo(1, 100, kStandY - 32)) << "more than 31 pixels from the end";
    EXPECT_TRUE(s->CanWalkTo(1, 100, 0)) << "no height test";
    EXPECT_FALSE(s->CanWalkTo(1, 1400, 0)) << "off the floor's end";
    EXPECT_FALSE(s->CanWalkTo(1, 1e30, 0)) << "a walk that could never end";
    EXPECT_FALSE(s->CanWalkTo(1, std::nan(""), 0));
}

TEST_F(ShadowWalk, TheLimitedWalkNeverRunsPastTheOwnerAndSnapsWithinAPixel) {
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_byField48 = 1;  // walking speed 4.2
    struct Case {
        double dx;
        bool set;
        float speed;
        double x;
    } cases[] = {{3, true, 3.0f, 400}, {-3, true, 3.0f, 400}, {50, true, 4.2f, 400}, {0.5, false, 0.0f, 400.5},
                 {0, false, 9.0f, 400}};
    for (const Case& c : cases) {
        Place(400, kStandY, 400 + c.dx, kStandY);
        s->m_fSpeed = 9.0f;
        EXPECT_EQ(s->SetWalkSpeed(true), c.set) << c.dx;
        EXPECT_FLOAT_EQ(s->m_fSpeed, c.speed) << c.dx;
        EXPECT_DOUBLE_EQ(s->GetX(), c.x) << c.dx;
    }
    // The movement skill at level 3, switched on: 7 + 2 x 0.5; unlimited it always runs.
    fixture::LearnSkillAt(1, 0, 1, 3, true);
    Place(400, kStandY, 500, kStandY);
    s->SetWalkSpeed(true);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 8.0f);
    fixture::LearnSkillAt(1, 0, 1, 3, false);
    s->SetWalkSpeed(true);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 4.2f) << "switched off: the walking speed";
    s->SetWalkSpeed(false);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 8.0f);
    s->m_bAirborne = 1;
    s->SetWalkSpeed(true);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 8.0f) << "airborne: the run speed";
}

TEST_F(ShadowWalk, AnOwnerFarAboveBelowOrAsideOfTheShadowIsAWarp) {
    struct Case {
        double dx, dy;
        bool jumping;
        bool far;
    } cases[] = {{0, 301, false, true},  {0, -301, false, true}, {0, 300, false, false}, {401, 0, false, true},
                 {-401, 0, false, true}, {400, 0, false, false}, {0, 400, true, false}};
    for (const Case& c : cases) {
        s->m_byReportState = 0;
        s->m_nTargetMonsterId = 5;
        Place(600, 300, 600 + c.dx, 300 + c.dy);
        s->m_bOwnerJumping = c.jumping;
        EXPECT_EQ(s->IsOwnerTooFar(), c.far) << c.dx << "," << c.dy;
        EXPECT_EQ(s->m_byReportState, c.far ? 1 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(s->m_nTargetMonsterId, c.far ? -1 : 5) << "a warp drops the targets";
    }
}

// A platform one row up (row 9) and one two rows up (row 8) over columns 14-17.
class ShadowHeights : public shfix::ShadowWorld {
protected:
    ShadowHeights() : ShadowWorld(shfix::Join({shfix::Ground(9, 14, 17), shfix::Ground(8, 24, 27)})) {
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_byField49 = 1;  // jump power 24
    }
};

TEST_F(ShadowHeights, AnOwner32PixelsHigherIsSearchedUpwardAnd31IsTheSameHeight) {
    // 31 higher: the same-height walk sets the landing x at the owner.
    Place(400, kStandY, 500, kStandY - 31);
    s->m_bCanWalkToOwner = 0;
    EXPECT_TRUE(s->PlanJump());
    EXPECT_EQ(s->m_fLandingX, 500.0f);
    EXPECT_EQ(s->m_nJumpState, 0);
    // 32 higher: the upward search finds only walkable cells, then walks without a landing x.
    s->m_fLandingX = -1.0f;
    Place(400, kStandY, 500, kStandY - 32);
    EXPECT_TRUE(s->PlanJump());
    EXPECT_EQ(s->m_fLandingX, -1.0f);
    EXPECT_EQ(s->m_nJumpState, 0);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 1.0f);
}

TEST_F(ShadowHeights, APlatformTwoRowsUpIsJumpedToWithTheAimedJump) {
    Place(720, kStandY, 820, kStandY - 64);
    EXPECT_FALSE(s->m_bCanWalkToOwner);
    ASSERT_TRUE(s->PlanJump());
    EXPECT_EQ(s->m_nJumpState, 1);
    EXPECT_EQ(s->m_bAirborne, 1);
    EXPECT_EQ(s->GetAction(), 3);
    EXPECT_EQ(s->GetDirection(), 1);
    EXPECT_FLOAT_EQ(s->m_fMaxSpeed, 1.4f - 24.0f);
    // The first candidate left of the owner: column 3 ahead, snapped onto the cell's first column.
    EXPECT_EQ(s->m_fLandingX, 800.0f);
    EXPECT_GT(s->m_fSpeed, 0.0f);
    EXPECT_EQ(s->m_dJumpStartX, 720.0);
    EXPECT_FALSE(s->PlanJump()) << "airborne";
}

// Platforms two rows up ahead of (columns 24-27) and behind (columns 20-21) the shadow at x 720,
// and a layer-2 wall over column 27.
class ShadowJumpCells : public shfix::ShadowWorld {
protected:
    ShadowJumpCells()
        : ShadowWorld(shfix::Join({shfix::Ground(8, 24, 27), shfix::Ground(8, 20, 21), shfix::Ground(7, 27, 27, 4, 16, 2)})) {
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_byField49 = 1;  // jump power 24: reach 306, rise 182
    }
};

TEST_F(ShadowJumpCells, TryJumpToCellRefusesWallsAndTargetsAtTheOwnerAndPullsTargetsBehindIn) {
    struct Case {
        double ownerX;
        int column, row, direction;
        int result;
        float landing;  // after a jump; -1 none
    } cases[] = {
        {820, 3, -2, 1, 1, 800.0f},   // the cell's first column, left of the owner
        {800, 3, -2, 1, 0, -1.0f},    // at the owner's x
        {820, 4, -2, 1, 0, -1.0f},    // beyond it
        {900, 4, -2, 1, 1, 832.0f},   // beside the wall
        {900, 5, -2, 1, 0, -1.0f},    // under the layer-2 wall
        {820, -1, -2, 1, 1, 720.0f},  // behind: moved to the shadow's own x
        {820, 3, -1, 1, 0, -1.0f},    // nothing there
        {820, 3, -2, -1, 0, -1.0f},   // against the direction the owner is
    };
    for (const Case& c : cases) {
        Place(720, kStandY, c.ownerX, kStandY - 64);
        s->m_bAirborne = 0;
        s->m_nJumpState = 0;
        s->m_fLandingX = -1.0f;
        EXPECT_EQ(s->TryJumpToCell(306, 182, c.column, c.row, c.direction), c.result)
            << c.ownerX << " column " << c.column << " row " << c.row;
        EXPECT_EQ(s->m_fLandingX, c.landing) << c.ownerX << " column " << c.column;
        EXPECT_EQ(s->m_nJumpState, c.result == 1 ? 1 : 0);
    }
    // A cell farther than the reach allows.
    Place(720, kStandY, 900, kStandY - 64);
    EXPECT_EQ(s->TryJumpToCell(60, 182, 3, -2, 1), 0);
    EXPECT_EQ(s->TryJumpToCell(306, 40, 3, -2, 1), 0) << "higher than the rise allows";
}

TEST_F(ShadowHeights, An20PixelsLowerOwnerIsADropAnd19TheSameHeight) {
    Place(400, kStandY, 440, kStandY + 19);
    s->m_bCanWalkToOwner = 0;
    EXPECT_FALSE(s->PlanJump()) << "same height, no column between";
    EXPECT_EQ(s->m_nJumpState, 0);
    Place(400, kStandY, 440, kStandY + 20);
    s->m_bCanWalkToOwner = 0;
    ASSERT_TRUE(s->PlanJump());
    // Within 50 pixels: the straight hop, at the arc speed (start speed 10, gravity 1.4: 15
    // steps for the 40 pixels).
    EXPECT_EQ(s->m_nJumpState, 3);
    EXPECT_FLOAT_EQ(s->m_fMaxSpeed, -10.0f);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 40.0f / 15.0f);
    EXPECT_EQ(s->m_fLandingX, 440.0f);
}

// A ledge on row 7 (feet at 239) over columns 10-12, the owner on the floor below.
class ShadowDrops : public shfix::ShadowWorld {
protected:
    explicit ShadowDrops(int ledgeRow = 7, bool wall = false)
        : ShadowWorld(shfix::Join({shfix::Ground(ledgeRow, 10, 12), wall ? shfix::Ground(9, 16, 16, 4) : std::vector<fixture::GridCellSpec>{},
                                   wall ? shfix::Ground(10, 16, 16, 4) : std::vector<fixture::GridCellSpec>{}})),
          feet(ledgeRow * 32 + 15) {}
    double feet;
};

TEST_F(ShadowDrops, ADropOfUpToThreeCellsIsWalkedOffAtTheFallSpeed) {
    Place(400, feet, 600, kStandY);
    EXPECT_EQ(s->m_nGroundProbe, 0);
    // The ground point: the ledge cell's first surface column, on its surface.
    EXPECT_EQ(jObject_PlayerShadow::s_nGroundX, 384);
    EXPECT_EQ(jObject_PlayerShadow::s_nGroundY, 240);
    ASSERT_TRUE(s->PlanJump());
    // From the ground point (384, 240) to the owner at start speed 0: 11 steps for 216 pixels,
    // held at 9.5.
    EXPECT_FLOAT_EQ(s->m_fSpeed, 9.5f);
    EXPECT_EQ(s->m_fLandingX, 600.0f);
    EXPECT_EQ(s->m_nJumpState, 0);
    EXPECT_EQ(s->m_bAirborne, 0);
}

class ShadowDeepDrops : public ShadowDrops {
protected:
    ShadowDeepDrops() : ShadowDrops(5) {}
};

TEST_F(ShadowDeepDrops, ADeeperDropWithAWalkToTheOwnerIsWalkedOff) {
    Place(400, feet, 600, kStandY);
    ASSERT_TRUE(s->PlanJump());
    EXPECT_EQ(s->m_bAirborne, 0);
    EXPECT_EQ(s->m_fLandingX, 600.0f);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 9.5f);
    EXPECT_EQ(s->m_dWorkX, 384.0) << "the working position ends on the ground point";
}

class ShadowWalledDrops : public ShadowDrops {
protected:
    ShadowWalledDrops() : ShadowDrops(5, true) {}
};

TEST_F(ShadowWalledDrops, ADeeperDropWithoutAWalkToTheOwnerJumpsDown) {
    Place(400, feet, 600, kStandY);
    ASSERT_TRUE(s->PlanJump());
    EXPECT_EQ(s->m_bAirborne, 1);
    EXPECT_EQ(s->m_nJumpState, 1);
    EXPECT_LT(s->m_fLandingX, 600.0f);
    EXPECT_EQ(s->m_dWorkX, 400.0) << "the working position is restored before the jumps down";
}

// A wall cell in the floor at column 20 between the shadow and its owner.
class ShadowStuck : public shfix::ShadowWorld {
protected:
    ShadowStuck() : ShadowWorld(shfix::Ground(10, 20, 20, 4)) {}
};

TEST_F(ShadowStuck, TwentyStuckChecksAskForAWarp) {
    Place(500, kStandY, 850, kStandY);
    ASSERT_FALSE(s->m_bCanWalkToOwner);
    s->Think();  // the first look: the last position was not this one
    EXPECT_EQ(s->m_nStuckCount, 0);
    for (int k = 1; k <= 19; ++k) {
        s->Think();
        ASSERT_EQ(s->m_nStuckCount, k);
        ASSERT_EQ(s->m_byReportState, 0) << k;
    }
    s->Think();
    EXPECT_EQ(s->m_byReportState, 1);
    EXPECT_EQ(s->m_nStuckCount, 19);
    // Moving sets the count back.
    s->m_byReportState = 0;
    s->SetPos(501, kStandY);
    s->Think();
    EXPECT_EQ(s->m_nStuckCount, 0);
}

TEST_F(ShadowWalk, LandingWhereTheJumpStartedAsksForAWarp) {
    struct Case {
        double x;
        bool warp;
    } cases[] = {{300.9, true}, {301.0, false}};
    for (const Case& c : cases) {
        s->m_byReportState = 0;
        Place(c.x, kStandY, 500, kStandY);
        s->m_dJumpStartX = 300.2;
        s->m_dJumpStartY = kStandY;
        s->m_fLandingX = -1.0f;
        s->m_bJustLanded = 1;
        s->SetDirection(-1);
        s->Think();
        EXPECT_EQ(s->m_byReportState, c.warp ? 1 : 0) << c.x;
        EXPECT_EQ(s->m_dJumpStartX, 0.0);
        s->m_bJustLanded = 0;
    }
}

TEST_F(ShadowWalk, FollowingWalksTowardTheOwnerAndTheActionProcessCarriesItThere) {
    Place(300, kStandY, 500, kStandY);
    const RECT view{0, 0, 1280, 640};
    double last = s->GetX();
    for (int k = 0; k < 400 && std::fabs(s->GetX() - 500) > 35; ++k) {
        s->Process(view);
        ASSERT_GE(s->GetX(), last) << "never back";
        ASSERT_LE(s->GetX(), 500.0) << "never past the owner";
        last = s->GetX();
    }
    EXPECT_LE(std::fabs(s->GetX() - 500), 35.0);
    EXPECT_EQ(s->GetDirection(), 1);
}

}  // namespace
