#include "world/CellWalk.h"

#include <cmath>
#include <cstdlib>

#include "world/MapCell.h"
#include "world/MapMath.h"
#include "world/jMap.h"
#include "world/jProject.h"

using mapmath::Trunc;

namespace {

constexpr int kColumns = 32;
constexpr int kWallA = 4, kWallB = 6;
// Steepest edge between neighbouring columns, and the most a step into the cell above may
// climb (or into the cell below may drop).
constexpr int kMaxEdgeJump = 5;
constexpr int kMaxRowClimb = 16;

jMap* CurrentMap() { return g_pProject ? g_pProject->GetMap() : nullptr; }

int FirstHeight(const MapCell& c) {
    for (int i = 0; i < kColumns; ++i)
        if (c.cHeight[i] != -1) return c.cHeight[i];
    return -1;
}

int LastHeight(const MapCell& c) {
    for (int i = kColumns - 1; i >= 0; --i)
        if (c.cHeight[i] != -1) return c.cHeight[i];
    return -1;
}

// Two neighbouring columns with surfaces more than the allowed jump apart.
bool HasInnerJump(const MapCell& c) {
    for (int i = 0; i + 1 < kColumns; ++i)
        if (c.cHeight[i] != -1 && c.cHeight[i + 1] != -1 && std::abs(c.cHeight[i] - c.cHeight[i + 1]) > kMaxEdgeJump)
            return true;
    return false;
}

}  // namespace

int CheckWalkStep(int layer, double x, double y, float speed, signed char direction, float* step, bool strict) {
    const jMap* map = CurrentMap();
    if (!map) return 0;
    const double t = (static_cast<double>(speed) + 1.0) * direction;
    // The 0.05 rounds a position a hair short of the next cell into it.
    const int c = Trunc(x + 0.05) % kColumns;
    const int n = Trunc(c + t);
    if (n >= kColumns || n < 0) {
        const int wall = map->GetTileAttr(layer, Trunc(x + t), Trunc(y) - 1);
        if (wall == kWallA || wall == kWallB) return -1;
    }
    const MapStep s = map->GetGroundStep(layer, x, y + 1.0, speed, direction);
    const double dx = s.dx, dy = s.dy;
    const int v = map->GetTileAttr(layer, Trunc(x + dx), Trunc(y + dy + 1.0));
    if (step) {
        step[0] = s.dx;
        step[1] = s.dy;
    }
    if (v != 1 && v != 2) return 0;
    const MapCell* a = map->GetCell(layer, Trunc(x), Trunc(y + 1.0));
    const MapCell* b = map->GetCell(layer, Trunc(x + dx), Trunc(y + dy + 1.0));
    if (!a || !b) return 0;
    if (strict && b->HeightAt(Trunc(x + dx) % kColumns) == -1) return 0;
    if (static_cast<uint8_t>(a->cAttr) == 255 || a == b) return 1;

    int columnA = 0, rowA = 0, columnB = 0, rowB = 0;
    jMap::PixelToCell(x, y + 1.0, columnA, rowA);
    jMap::PixelToCell(x + dx, y + dy + 1.0, columnB, rowB);
    if (-2.0 < dy && dy < 2.0) return 1;

    // The facing edges: the side of A the walk leaves and the side of B it enters.
    const int hA = direction == 1 ? LastHeight(*a) : FirstHeight(*a);
    const int hB = direction == 1 ? FirstHeight(*b) : LastHeight(*b);
    if (rowA == rowB) {
        if (std::abs(hA - hB) > kMaxEdgeJump) return 0;
        if (HasInnerJump(*a) || HasInnerJump(*b)) return 0;
        return 1;
    }
    if (columnA == columnB) {
        // One above the other: B needs a surface at or left of A's first one.
        int i = 0;
        while (i < kColumns && a->cHeight[i] == -1) ++i;
        if (i > 0) {
            // A without any surface has no column 32; its search starts at the last column.
            int j = i < kColumns ? i : kColumns - 1;
            while (j >= 0 && b->cHeight[j] == -1) --j;
            if (j < 0) return 0;
        }
    }
    if (dy < 0.0) return hA - hB + kColumns <= kMaxRowClimb ? 1 : 0;
    return hB - hA + kColumns <= kMaxRowClimb ? 1 : 0;
}

bool SnapToCellSurface(double& x, double& y, double dx, double dy, const MapCell* cell, signed char direction) {
    const int cx = Trunc(x) % kColumns, cy = Trunc(y) % kColumns;
    if (!cell) {
        x += dx;
        y += dy;
        return true;
    }
    int i = -1;
    if (direction == -1) {
        const int from = dx == 0.0 ? cx : kColumns - 1;
        if (from >= 0 && from < kColumns)
            for (int k = from; k >= 0; --k)
                if (cell->cHeight[k] != -1) {
                    i = k;
                    break;
                }
    } else {
        const int from = dx == 0.0 ? cx : 0;
        if (from >= 0 && from < kColumns)
            for (int k = from; k < kColumns; ++k)
                if (cell->cHeight[k] != -1) {
                    i = k;
                    break;
                }
    }
    if (i < 0) return false;
    x = x - cx + dx + i;
    y = y - cy + dy + cell->cHeight[i];
    return true;
}

double GetFallTime(double height, double gravity) {
    if (gravity == 0.0) return 0.0;
    return std::sqrt(2.0 * height / gravity);
}

double GetJumpRise(double speed, double gravity) {
    if (gravity == 0.0) return 0.0;
    const int n = Trunc(speed / gravity);
    double v;
    if (std::fabs(n * gravity - speed) < 0.01) {
        v = gravity;
    } else {
        const int tenthsG = Trunc(10.0 * gravity);
        // A gravity below a tenth has no remainder in tenths: its own value is the last step.
        v = tenthsG == 0 ? gravity : static_cast<double>((int64_t{Trunc(10.0 * speed)} % tenthsG) / 10);
    }
    return (speed + v) * (speed / gravity) * 0.5;
}

float GetJumpSpeedX(double x0, double y0, double x1, double y1, double speed, double gravity) {
    const double h = y0 - y1;
    const double rise = GetJumpRise(speed, gravity);
    if (rise < h) return 0.0f;
    int n = Trunc(GetFallTime(rise - h, gravity));
    if (speed > 0.0) n = Trunc(speed / gravity + n);
    if (n == 0) return 0.0f;
    const double q = std::fabs(x1 - x0) / n;
    if (q > 0.0 && q < 1.0) return 1.0f;
    return static_cast<float>(q);
}
