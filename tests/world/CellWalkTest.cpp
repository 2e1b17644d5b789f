// The walk-step test, the surface snap and the jump figures over small grids of our own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WorldFixture.h"
#include "world/CellWalk.h"
#include "world/MapCell.h"

namespace {

using fixture::GridCellSpec;

// Ground cell of layer 1 with one height in every column.
GridCellSpec Flat(int column, int row, int height, int attr = 1) {
    GridCellSpec c;
    c.column = column;
    c.row = row;
    c.attr = attr;
    c.height = height;
    return c;
}

// Ground cell with surfaces only in the columns first..last.
GridCellSpec Span(int column, int row, int first, int last, int height) {
    GridCellSpec c = Flat(column, row, -1);
    for (int i = first; i <= last; ++i) c.columns.push_back({i, height});
    return c;
}

struct WalkCase {
    const char* what;
    std::vector<GridCellSpec> cells;
    double x, y;
    float speed;
    signed char direction;
    int expected;
};

// Neighbouring cells in one row: the facing edges may differ by 5, not 6. Into the cell above a
// step may climb 16 pixels, not 17; below, the column search decides before the drop.
TEST(CellWalk, EdgesAndClimbsDecideTheStep) {
    const std::vector<WalkCase> cases = {
        {"edges 10 and 15", {Flat(0, 0, 10), Flat(1, 0, 15)}, 31.0, 9.0, 16.0f, 1, 1},
        {"edges 10 and 16", {Flat(0, 0, 10), Flat(1, 0, 16)}, 31.0, 9.0, 16.0f, 1, 0},
        {"edges 10 and 15 leftwards", {Flat(0, 0, 15), Flat(1, 0, 10)}, 33.0, 9.0, 16.0f, -1, 1},
        {"edges 10 and 16 leftwards", {Flat(0, 0, 16), Flat(1, 0, 10)}, 33.0, 9.0, 16.0f, -1, 0},
        {"an inner jump of 6 in the cell entered",
         {Flat(0, 0, 10), [] {
              GridCellSpec c = Flat(1, 0, 15);
              c.columns = {{20, 21}};
              return c;
          }()},
         31.0, 9.0, 16.0f, 1, 0},
        {"climb 10 to 26", {Flat(0, 1, 10), Flat(1, 0, 26)}, 31.0, 41.0, 16.0f, 1, 1},
        {"climb 10 to 25", {Flat(0, 1, 10), Flat(1, 0, 25)}, 31.0, 41.0, 16.0f, 1, 0},
        {"below without a surface left of the cell's first", {Span(0, 0, 5, 20, 30), Span(0, 1, 10, 31, 0)}, 20.0,
         29.0, 1.0f, 1, 0},
        {"below with one", {Span(0, 0, 5, 20, 30), Span(0, 1, 3, 31, 0)}, 20.0, 29.0, 1.0f, 1, 1},
        {"within one cell", {Flat(0, 0, 10)}, 3.0, 9.0, 16.0f, 1, 1},
        {"no ground ahead", {Flat(0, 0, 10)}, 31.0, 9.0, 16.0f, 1, 0},
        {"a step within one row of small dy", {Flat(0, 0, 10), Flat(1, 0, 11)}, 31.0, 9.0, 16.0f, 1, 1},
    };
    for (const WalkCase& c : cases) {
        worldfix::GridMap m(4, 4, c.cells);
        worldfix::CurrentProject p(&m.map);
        EXPECT_EQ(CheckWalkStep(1, c.x, c.y, c.speed, c.direction, nullptr, true), c.expected) << c.what;
    }
}

TEST(CellWalk, AWallBesideTheStartRefusesBeforeTheGround) {
    worldfix::GridMap m(4, 4, {Flat(0, 0, 10), Flat(1, 0, 10, 4), Flat(2, 0, 10, 6)});
    worldfix::CurrentProject p(&m.map);
    float step[2] = {-7.0f, -7.0f};
    EXPECT_EQ(CheckWalkStep(1, 31.0, 9.0, 16.0f, 1, step, true), -1);
    EXPECT_EQ(step[0], -7.0f);  // left unwritten
    EXPECT_EQ(CheckWalkStep(1, 50.0, 9.0, 16.0f, 1, step, true), -1);  // attribute 6 one cell on
    // 31.96 + 0.05 rounds into column 0 of the next cell: the step no longer leaves its cell.
    EXPECT_NE(CheckWalkStep(1, 31.96, 9.0, 16.0f, 1, step, true), -1);
    EXPECT_EQ(CheckWalkStep(1, 31.9, 9.0, 16.0f, 1, nullptr, true), -1);
}

TEST(CellWalk, TheGroundStepIsWrittenOnceTheWallTestPasses) {
    worldfix::GridMap m(4, 4, {Flat(0, 0, 10), Flat(1, 0, 15)});
    worldfix::CurrentProject p(&m.map);
    float step[2] = {};
    ASSERT_EQ(CheckWalkStep(1, 31.0, 9.0, 16.0f, 1, step, true), 1);
    EXPECT_FLOAT_EQ(step[0], 16.0f);
    EXPECT_FLOAT_EQ(step[1], 5.0f);
}

// Strict asks for a surface under the very column the step ends in.
TEST(CellWalk, StrictNeedsASurfaceWhereTheStepEnds) {
    GridCellSpec hole = Flat(1, 0, 10);
    hole.columns = {{15, -1}};
    worldfix::GridMap m(4, 4, {Flat(0, 0, 10), hole});
    worldfix::CurrentProject p(&m.map);
    EXPECT_EQ(CheckWalkStep(1, 31.0, 9.0, 16.0f, 1, nullptr, false), 1);
    EXPECT_EQ(CheckWalkStep(1, 31.0, 9.0, 16.0f, 1, nullptr, true), 0);
}

// A cell with ground but no surface at all above one that has: the column search starts at 31.
TEST(CellWalk, ACellWithoutSurfaceAboveAnotherIsSearchedFromItsLastColumn) {
    worldfix::GridMap m(4, 4, {Flat(0, 0, -1), Flat(0, 1, 1)});
    worldfix::CurrentProject p(&m.map);
    EXPECT_EQ(CheckWalkStep(1, 10.0, 30.0, 1.0f, 1, nullptr, true), 0);
}

TEST(CellWalk, NoMapMeansNoStep) {
    worldfix::CurrentProject p(nullptr);
    float step[2] = {3.0f, 3.0f};
    EXPECT_EQ(CheckWalkStep(1, 10.0, 10.0, 16.0f, 1, step, true), 0);
    EXPECT_EQ(step[0], 3.0f);
}

TEST(CellWalk, SnapFindsTheFirstSurfaceFromTheSideOfTheWalk) {
    MapCell cell;
    cell.cHeight[4] = 7;
    cell.cHeight[20] = 12;
    struct Case {
        double x, y, dx, dy;
        signed char direction;
        bool ok;
        double ex, ey;
    };
    const Case cases[] = {
        {64.0 + 10, 32.0 + 5, 2.0, 1.0, 1, true, 64 + 2 + 4, 32 + 1 + 7},     // from column 0
        {64.0 + 10, 32.0 + 5, 2.0, 1.0, -1, true, 64 + 2 + 20, 32 + 1 + 12},  // from column 31
        {64.0 + 10, 32.0 + 5, 0.0, 0.0, 1, true, 64 + 20, 32 + 12},           // from x's column rightwards
        {64.0 + 10, 32.0 + 5, 0.0, 0.0, -1, true, 64 + 4, 32 + 7},            // ... and leftwards
        {64.0 + 22, 32.0 + 5, 0.0, 0.0, 1, false, 64.0 + 22, 32.0 + 5},        // nothing right of 22
    };
    for (const Case& c : cases) {
        double x = c.x, y = c.y;
        EXPECT_EQ(SnapToCellSurface(x, y, c.dx, c.dy, &cell, c.direction), c.ok) << c.x << " " << int(c.direction);
        EXPECT_DOUBLE_EQ(x, c.ex);
        EXPECT_DOUBLE_EQ(y, c.ey);
    }
    MapCell empty;
    double x = 5.0, y = 6.0;
    EXPECT_FALSE(SnapToCellSurface(x, y, 1.0, 1.0, &empty, 1));
    EXPECT_EQ(x, 5.0);
    EXPECT_TRUE(SnapToCellSurface(x, y, 1.5, -2.0, nullptr, 1));
    EXPECT_EQ(x, 6.5);
    EXPECT_EQ(y, 4.0);
    // A negative x has a negative column, outside the cell: the scan from it fails at once.
    x = -3.0;
    y = 6.0;
    EXPECT_FALSE(SnapToCellSurface(x, y, 0.0, 0.0, &cell, 1));
}

TEST(CellWalk, JumpFigures) {
    EXPECT_DOUBLE_EQ(GetJumpRise(10.0, 1.0), 55.0);
    EXPECT_DOUBLE_EQ(GetJumpRise(10.0, 3.0), 11.0 * (10.0 / 3.0) * 0.5);
    EXPECT_DOUBLE_EQ(GetJumpRise(10.0, 0.0), 0.0);
    // A gravity below a tenth: its own value is the last step.
    EXPECT_DOUBLE_EQ(GetJumpRise(1.0, 0.03), (1.0 + 0.03) * (1.0 / 0.03) * 0.5);
    EXPECT_DOUBLE_EQ(GetFallTime(8.0, 1.0), 4.0);
    EXPECT_DOUBLE_EQ(GetFallTime(8.0, 0.0), 0.0);

    // Rise 55, the target 30 above: fall sqrt(50) -> 7 steps, plus 10 up: 17 steps.
    EXPECT_FLOAT_EQ(GetJumpSpeedX(0.0, 100.0, 170.0, 70.0, 10.0, 1.0), 10.0f);
    EXPECT_FLOAT_EQ(GetJumpSpeedX(0.0, 100.0, -34.0, 70.0, 10.0, 1.0), 2.0f);
    EXPECT_FLOAT_EQ(GetJumpSpeedX(0.0, 100.0, 5.0, 70.0, 10.0, 1.0), 1.0f);  // under one a step
    EXPECT_FLOAT_EQ(GetJumpSpeedX(0.0, 100.0, 0.0, 70.0, 10.0, 1.0), 0.0f);
    EXPECT_FLOAT_EQ(GetJumpSpeedX(0.0, 100.0, 170.0, 44.0, 10.0, 1.0), 0.0f);  // out of reach
    const double g = static_cast<double>(1.4f);
    EXPECT_GT(GetJumpSpeedX(0.0, 100.0, 120.0, 80.0, 10.0, g), 1.0f);
}

}  // namespace
