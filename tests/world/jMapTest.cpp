/*
 * Checks the map's arithmetic without drawing: bounds, camera limits, the view rectangle, cell
 * lookup and the movement queries. GridMap joins a grid to a tile set with no image loaded, which
 * is enough for bounds of 32 pixels a cell. The movement queries read a surface height for each
 * pixel column of a cell, so a surface lies at row * 32 + height; they return a step, with
 * positive dy pointing down. Camera expectations are built from GetScreenWidth and
 * GetScreenHeight, so they hold for any screen size smaller than the wide map.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ScreenSize.h"
#include "media/device/jTileData.h"
#include "world/WorldFixture.h"

using fixture::GridCellSpec;
using worldfix::GridMap;

TEST(jMap, ConstructorBoundsAreTheScreenAndUpdateBoundsTakesTheGrid) {
    jMap plain;
    EXPECT_EQ(plain.m_nKind, 2);
    EXPECT_EQ(plain.GetBounds().right, GetScreenWidth());
    EXPECT_EQ(plain.GetBounds().bottom, GetScreenHeight());
    EXPECT_FALSE(plain.SetMapData(nullptr));
    EXPECT_TRUE(plain.UpdateBounds());  // not a tiled map: its bounds stay
    // 5 * 32 = 160 pixels wide and 4 * 32 = 128 high.
    GridMap m(5, 4, {});
    EXPECT_EQ(m.map.GetBounds().right, 160);
    EXPECT_EQ(m.map.GetBounds().bottom, 128);
}

TEST(jMap, UpdateBoundsTakesTheGridOnlyForATiledMapWithItsTileSet) {
    GridMap sized(5, 4, {});
    jTileData tiles;
    // A tiled map reports false until it has both parts, and keeps its constructor bounds. Another
    // kind reports true and keeps them as well, even with both parts set, so true does not mean
    // that the bounds changed.
    struct Case {
        const char* what;
        int kind;
        bool tileSet, grid;
        bool result;
        int right;  // the bounds' right edge afterwards
    } cases[] = {
        {"tiled, both", 1, true, true, true, 160},
        {"tiled, no tile set", 1, false, true, false, GetScreenWidth()},
        {"tiled, no grid", 1, true, false, false, GetScreenWidth()},
        {"not tiled", 2, true, true, true, GetScreenWidth()},
    };
    for (const Case& c : cases) {
        jMap map;
        map.m_nKind = c.kind;
        if (c.tileSet) map.SetTileData(&tiles);
        if (c.grid) map.SetMapData(&sized.grid);
        EXPECT_EQ(map.UpdateBounds(), c.result) << c.what;
        EXPECT_EQ(map.GetBounds().right, c.right) << c.what;
    }
}

TEST(jMap, NarrowMapLeavesTheCameraNegativeAndCentresTheView) {
    GridMap m(10, 10, {});
    // The furthest camera place is the map width minus the screen width, which is negative here,
    // and the request for 0 ends up there. On a 1024-pixel screen that is -704; the view starts at
    // half of it, -352, leaving 352 pixels free on either side of the 320-pixel map.
    m.map.SetCameraX(0.0f);
    const float expected = float(320 - GetScreenWidth());
    ASSERT_LT(expected, 0.0f);
    EXPECT_EQ(m.map.GetCameraX(), expected);
    const RECT& v = m.map.GetViewRect();
    EXPECT_EQ(v.left, int(expected) / 2);
    EXPECT_EQ(v.right, int(expected) / 2 + GetScreenWidth());
}

// The view as a value is the view the map keeps: a rectangle held from before shows it too,
// over cameras at whole places, fractions, the map's far corner and a map narrower than the
// screen (whose negative origin is halved).
TEST(jMap, ViewAsAValueIsTheKeptView) {
    GridMap wide(100, 100, {}), narrow(10, 10, {});
    const int w = GetScreenWidth(), h = GetScreenHeight();
    struct Case {
        GridMap* m;
        float x, y;
        int left, top;
    } cases[] = {
        {&wide, 0.0f, 0.0f, 0, 0},
        {&wide, 100.5f, 37.75f, 100, 37},
        {&wide, 99999.0f, 99999.0f, 3200 - w, 3200 - h},
        {&narrow, 0.0f, 0.0f, (320 - w) / 2, (320 - h) / 2},
    };
    for (const Case& c : cases) {
        // Taken by reference before the camera moves and compared without another GetViewRect
        // call, so it matches only if SetCameraPos or ViewRect brings the kept rectangle up to
        // date.
        const RECT& kept = c.m->map.GetViewRect();
        c.m->map.SetCameraPos(c.x, c.y);
        const RECT view = c.m->map.ViewRect();
        const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(view.left, c.left) << where;
        EXPECT_EQ(view.top, c.top) << where;
        EXPECT_EQ(view.right, c.left + w) << where;
        EXPECT_EQ(view.bottom, c.top + h) << where;
        EXPECT_EQ(kept.left, view.left) << where;
        EXPECT_EQ(kept.top, view.top) << where;
        EXPECT_EQ(kept.right, view.right) << where;
        EXPECT_EQ(kept.bottom, view.bottom) << where;
        const RECT again = c.m->map.GetViewRect();
        EXPECT_EQ(again.left, view.left) << where;
        EXPECT_EQ(again.bottom, view.bottom) << where;
    }
}

TEST(jMap, CameraClampsToTheMap) {
    GridMap m(100, 100, {});
    // The map is 3200 pixels wide, so the camera runs from 0 to 3200 minus the screen width.
    // Fractions inside that range survive; only the view rectangle drops them.
    struct Case { float in, out; } cases[] = {
        {-5.0f, 0.0f}, {0.0f, 0.0f}, {100.5f, 100.5f}, {5000.0f, float(3200 - GetScreenWidth())}};
    for (const auto& c : cases) {
        m.map.SetCameraX(c.in);
        EXPECT_EQ(m.map.GetCameraX(), c.out) << c.in;
    }
    m.map.SetCameraPos(1.0f, 99999.0f);
    EXPECT_EQ(m.map.GetCameraY(), float(3200 - GetScreenHeight()));
    m.map.SetCameraX(10.0f);
    // 10 - 30 stops at 0, and without wrapping no lap is counted.
    m.map.ScrollX(-30.0f);
    EXPECT_EQ(m.map.GetCameraX(), 0.0f);
    EXPECT_EQ(m.map.m_nLaps, 0);
}

TEST(jMap, WrapScrollingCountsLaps) {
    GridMap m(100, 100, {});
    m.map.m_bWrap = 1;
    // The vertical wrap limit, while horizontally the camera wraps at the map's full 3200 pixels.
    m.map.m_rcWrap.bottom = 500;
    m.map.m_fCameraX = 10.0f;
    // 10 - 20 passes the left end, so the camera jumps to exactly 3200, not 3190: the overshoot is
    // dropped. One more pixel to the right passes that end and returns it to 0, which takes the
    // lap back.
    m.map.ScrollX(-20.0f);
    EXPECT_EQ(m.map.GetCameraX(), 3200.0f);
    EXPECT_EQ(m.map.m_nLaps, -1);
    m.map.ScrollX(1.0f);
    EXPECT_EQ(m.map.GetCameraX(), 0.0f);
    EXPECT_EQ(m.map.m_nLaps, 0);
    m.map.ScrollX(3201.0f);
    EXPECT_EQ(m.map.m_nLaps, 1);
    m.map.Scroll(0.0f, -1.0f);
    EXPECT_EQ(m.map.GetCameraY(), 500.0f);
    m.map.ScrollY(1.0f);
    EXPECT_EQ(m.map.GetCameraY(), 0.0f);
}

TEST(jMap, PixelToCellTruncatesAfterTheNudge) {
    // The nudge lies between 0.0005 and 0.0015: it lifts 31.9995 into column 1 but not 31.9985.
    // The pixel is then cut towards zero, so -0.5 becomes pixel 0 and column 0, while the division
    // by 32 rounds down: -40 becomes pixel -39 and row -2, and -1.5 becomes pixel -1 and column
    // -1.
    struct Case { double x, y; int c, r; } cases[] = {
        {31.9985, 0, 0, 0}, {31.9995, 0, 1, 0}, {32, 63.5, 1, 1}, {-0.5, -40, 0, -2}, {-1.5, 0, -1, 0}};
    for (const auto& c : cases) {
        int col = 99, row = 99;
        jMap::PixelToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.c) << c.x;
        EXPECT_EQ(row, c.r) << c.y;
    }
}

TEST(jMap, TileAttributeEndsAtTheMapWidth) {
    GridMap m(2, 1, {{1, 1, 0, -1, 3, -1}, {1, 0, 0, -1, 6, -1}});
    // Two columns cover x 0-63 and one row covers y 0-31, so 64 and 32 are the first places
    // outside.
    struct Case { int x, y, attr; } cases[] = {{64, 0, -1}, {63, 0, 3}, {32, 0, 3}, {31, 31, 6}, {-1, 0, -1}, {0, -1, -1}, {0, 32, -1}};
    for (const auto& c : cases) EXPECT_EQ(m.map.GetTileAttr(1, c.x, c.y), c.attr) << c.x << "," << c.y;
    EXPECT_EQ(m.map.GetTileAttr(3, 63, 0), -1);
    EXPECT_EQ(m.map.GetCell(1, 64, 0), nullptr);
}

TEST(jMap, OnGroundOnlyWhereTheHeightEqualsTheInCellY) {
    // On layer 1 the surface is at 32 + 10 = 42 for x 0-31. On layer 2 only pixel column 4 of
    // column 1 has one, at x = 32 + 4 = 36. x = -1 still counts as on the ground, because the
    // nudge makes it -0.999 and that is cut to pixel 0; -1.5 becomes pixel -1, outside. At y = -22
    // the place inside the cell would be 10 again, but row -1 does not exist.
    GridMap m(2, 2, {{1, 0, 1, -1, 1, 10}, {2, 1, 0, -1, 1, -1, {{4, 0}}}});
    struct Case { int layer; double x, y; int on; } cases[] = {
        {1, 5, 42, 1},  {1, 5, 41, 0}, {1, 5, 43, 0},   {1, 5, 10, 0}, {1, 5, 41.9995, 1},
        {2, 36, 0, 1},  {2, 37, 0, 0}, {3, 5, 42, 0},   {1, -1, 42, 1}, {1, -1.5, 42, 0}, {1, 5, -22, 0},
        {1, 70, 42, 0}, {1, 5, 74, 0}};
    for (const auto& c : cases) EXPECT_EQ(m.map.IsOnGround(c.layer, c.x, c.y), c.on) << c.layer << " " << c.x << "," << c.y;
}

TEST(jMap, FallDistanceFindsTheSurfaceBelowOrAbove) {
    // One column: air on row 0, a floor 8 px into row 1, an occupied cell without surface on row 2.
    GridMap m(1, 3, {{1, 0, 1, -1, 1, 8}, {1, 0, 2, -1, 1, -1}});
    // The floor is at 32 + 8 = 40, so a fall from y = 10 is 30, and from y = 52 the surface is 12
    // above, giving -12. When no surface is found within the limit the limit itself comes back,
    // capped at 31, so a result equal to the limit can mean free fall or a floor exactly that far
    // down.
    struct Case { const char* what; double y; float limit, fall; } cases[] = {
        {"from the air onto the floor", 10, 31, 30},
        {"limit 50 acts as 31", 0, 50, 31},
        {"limit 31 from the top", 0, 31, 31},
        {"inside, surface above", 52, 31, -12},
        {"inside, surface beyond the limit", 52, 5, 5},
        {"standing on it", 40, 31, 0},
        {"occupied cell without surface", 70, 31, 31},
        {"above the map", -3, 20, 20},
        {"negative limit in the air", 10, -4, -4},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(m.map.GetFallDistance(1, 5, c.y, c.limit), c.fall) << c.what;
    EXPECT_FLOAT_EQ(m.map.GetFallDistance(2, 5, 10, 31), 31) << "empty layer";
}

TEST(jMap, GroundStepFollowsTheSurface) {
    // From x = 10 a speed of 4 leads to pixel column 14, so the height given for 14 decides the
    // target; y = 42 stands on height 10 in row 1. Height 7 there gives dy = 7 - 10 = -3, while
    // height 2 would need 8 pixels up, more than the speed, so dy stays 0. From x = 30 the target
    // is 34, pixel column 2 of column 1, whose height 12 gives +2.
    struct Case {
        const char* what;
        std::vector<GridCellSpec> cells;
        double x, y;
        float speed;
        int8_t dir;
        float dx, dy;
    } cases[] = {
        {"from the air", {}, 10, 10, 4, -1, -4, 4},
        {"from the air, speed capped at 31", {}, 10, 10, 40, 1, 31, 31},
        {"flat floor", {{1, 0, 1, -1, 1, 10}, {1, 1, 1, -1, 1, 10}}, 10, 42, 4, 1, 4, 0},
        {"slope up within reach", {{1, 0, 1, -1, 1, 10, {{14, 7}}}}, 10, 42, 4, 1, 4, -3},
        {"slope too steep", {{1, 0, 1, -1, 1, 10, {{14, 2}}}}, 10, 42, 4, 1, 4, 0},
        {"into the next column", {{1, 0, 1, -1, 1, 10}, {1, 1, 1, -1, 1, 12}}, 30, 42, 4, 1, 4, 2},
        {"into the previous column", {{1, 0, 1, -1, 1, 9}, {1, 1, 1, -1, 1, 10}}, 33, 42, 4, -1, -4, -1},
        {"down into the cell below", {{1, 0, 0, -1, 1, 30, {{14, -1}}}, {1, 0, 1, -1, 1, 1}}, 10, 30, 4, 1, 4, 3},
        {"below out of reach", {{1, 0, 0, -1, 1, 30, {{14, -1}}}, {1, 0, 1, -1, 1, 20}}, 10, 30, 4, 1, 4, 4},
        {"nothing below or above", {{1, 0, 1, -1, 1, 10, {{14, -1}}}}, 10, 42, 4, 1, 4, 0},
        {"up into the cell above", {{1, 0, 1, -1, 1, 1, {{14, -1}}}, {1, 0, 0, -1, 1, 30}}, 10, 33, 4, 1, 4, -3},
        {"above out of reach", {{1, 0, 1, -1, 1, 1, {{14, -1}}}, {1, 0, 0, -1, 1, 10}}, 10, 33, 4, 1, 4, -4},
    };
    // If the target pixel column has no surface in the current cell, the neighbouring cell is
    // searched. From y = 30, height 1 in row 1 lies at 33, 3 down and within reach; height 20 lies
    // at 52, so the step is the full speed, 4 down. Upwards it is the same: 33 to 30 gives -3, but
    // a surface at 10 gives -4. With no surface in either neighbour dy is 0.
    for (const auto& c : cases) {
        GridMap m(2, 2, c.cells);
        const MapStep s = m.map.GetGroundStep(1, c.x, c.y, c.speed, c.dir);
        EXPECT_FLOAT_EQ(s.dx, c.dx) << c.what;
        EXPECT_FLOAT_EQ(s.dy, c.dy) << c.what;
    }
}

namespace {
// A floor 10 px into row 1 across three columns, walls (attribute 4) where asked.
std::vector<GridCellSpec> FloorWithWalls(std::initializer_list<int> wallColumns) {
    std::vector<GridCellSpec> cells;
    for (int c = 0; c < 3; ++c) {
        bool wall = false;
        for (int w : wallColumns) wall = wall || w == c;
        // A wall keeps the floor's height, so only its attribute sets it apart and dy stays 0 in
        // the dash cases.
        cells.push_back({1, c, 1, -1, wall ? 4 : 1, 10});
    }
    return cells;
}
}  // namespace

TEST(jMap, DashStopsBeforeWallsAsEachFormDoes) {
    // From x = 40 the wall in column 2 begins at 64, so the dash ends at 63 and dx is 23; to the
    // left, column 0 ends at 31 and the dash ends at 33, dx -7. From x = 8 a dash of 32 is n = 1
    // column: the form for both layers also looks at column 2 and stops at 63, dx 55, further than
    // was asked. The one-layer form checks column 1 only and moves 32.
    struct Case {
        const char* what;
        bool oneLayer;
        std::initializer_list<int> walls;
        double x;
        int8_t dir;
        int distance;
        bool stop;
        float dx;
    } cases[] = {
        {"0 px right, wall next: one pixel before its edge", false, {2}, 40, 1, 0, true, 23},
        {"0 px left, wall next", false, {0}, 40, -1, 0, true, -7},
        {"0 px right, one layer", true, {2}, 40, 1, 0, true, 23},
        {"0 px left, one layer keeps the right-hand formula", true, {0}, 40, -1, 0, true, -23},
        {"0 px, no wall", false, {}, 40, 1, 0, true, 0},
        {"32 px, wall two columns on: both layers look n + 1 columns", false, {2}, 8, 1, 32, true, 55},
        {"32 px, wall two columns on: one layer looks n columns", true, {2}, 8, 1, 32, true, 32},
        {"64 px without stopping at walls", false, {2}, 8, 1, 64, false, 64},
    };
    for (const auto& c : cases) {
        GridMap m(3, 2, FloorWithWalls(c.walls));
        const MapStep s = c.oneLayer ? m.map.GetDashMoveOnLayer(1, c.x, 42, c.dir, c.distance, c.stop)
                                     : m.map.GetDashMove(c.x, 42, c.dir, c.distance, c.stop);
        EXPECT_FLOAT_EQ(s.dx, c.dx) << c.what;
        EXPECT_FLOAT_EQ(s.dy, 0) << c.what;
    }
}

TEST(jMap, DashVerticalSearchDiffersBetweenTheForms) {
    // A surface of height 20 in row 0 is at y = 20, 22 above the start; height 5 in row 2 is at
    // 69, 27 below. The search runs in the column where the dash ends: 8 + 32 = 40 is column 1, 72
    // is column 2, and 104 is column 3, past the three columns, so dy is 0 there whatever column 2
    // holds.
    struct Case {
        const char* what;
        bool oneLayer;
        std::vector<GridCellSpec> cells;
        int distance;
        float dx, dy;
    } cases[] = {
        // Start in the air at (8, 42); surfaces above and below.
        {"0 px: both layers try above first", false, {{1, 0, 0, -1, 1, 20}, {1, 0, 2, -1, 1, 5}}, 0, 0, -22},
        {"0 px: one layer tries below first", true, {{1, 0, 0, -1, 1, 20}, {1, 0, 2, -1, 1, 5}}, 0, 0, 27},
        {"32 px: both layers find the cell above", false, {{1, 1, 0, -1, 1, 20}, {1, 1, 2, -1, 5, 5}}, 32, 32, -22},
        {"64 px: attribute 5 is never standable for both layers", false, {{1, 2, 2, -1, 5, 5}}, 64, 64, 0},
        {"64 px: one layer takes any attribute above 0", true, {{1, 2, 2, -1, 5, 5}}, 64, 64, 27},
        {"96 px: past the right edge no surface is found", false, {{1, 2, 1, -1, 1, 10}, {1, 2, 2, -1, 1, 5}}, 96, 96, 0},
        {"96 px: past the right edge, one layer", true, {{1, 2, 1, -1, 1, 10}, {1, 2, 2, -1, 1, 5}}, 96, 96, 0},
    };
    for (const auto& c : cases) {
        GridMap m(3, 3, c.cells);
        const MapStep s = c.oneLayer ? m.map.GetDashMoveOnLayer(1, 8, 42, 1, c.distance, false)
                                     : m.map.GetDashMove(8, 42, 1, c.distance, false);
        EXPECT_FLOAT_EQ(s.dx, c.dx) << c.what;
        EXPECT_FLOAT_EQ(s.dy, c.dy) << c.what;
    }
}

TEST(jMap, DashOnAnotherLayerNumberIsAPlainRun) {
    GridMap m(3, 2, FloorWithWalls({2}));
    // There is no layer 3, so its cells read as missing: neither the wall nor the floor of layer 1
    // plays a part, and the distance comes back unchanged.
    const MapStep s = m.map.GetDashMoveOnLayer(3, 8, 42, 1, 32, true);
    EXPECT_FLOAT_EQ(s.dx, 32);
    EXPECT_FLOAT_EQ(s.dy, 0);
}

TEST(jMap, KeepsTileSetAndGridUntilAskedToDeleteThem) {
    // On the heap because a later DeleteTileData and DeleteMapData free them; the inner scope
    // makes the first map's destructor run before that.
    auto* tiles = new jTileData();
    auto* grid = new jMapData();
    {
        jMap m;
        EXPECT_FALSE(m.SetTileData(nullptr));
        EXPECT_TRUE(m.SetTileData(tiles));
        EXPECT_TRUE(m.SetMapData(grid));
        EXPECT_EQ(m.GetTileData(), tiles);
        m.SetBackgroundPicture(nullptr);
        m.SetBackgroundPicture(nullptr);
        // Calls are counted, not pictures: two null ones make 2.
        EXPECT_EQ(m.m_nBackgroundCount, 2);
    }
    // The map's destructor left both alive; a second map deletes them on request.
    jMap m;
    m.SetTileData(tiles);
    m.SetMapData(grid);
    // Deleting also clears the map's pointer, so the map does not keep one to freed memory.
    m.DeleteTileData();
    m.DeleteMapData();
    EXPECT_EQ(m.GetTileData(), nullptr);
    EXPECT_EQ(m.GetMapData(), nullptr);
}
