// Dashes: a horizontal run that stops at walls, then a vertical search for the surface to land on.
// The two-layer form and the one-layer form differ in a few listed details; one routine serves
// both, steered by the flags of DashForm.
#include <cmath>

#include "world/MapMath.h"
#include "world/jMap.h"
#include "world/jMapData.h"

using mapmath::InCell;
using mapmath::SnapPos;
using mapmath::Trunc;

namespace {

bool IsWallAttr(int a) { return a == 4 || a == 6 || a == 7; }
bool IsStandableAttr(int a) { return a == 1 || a == 2 || a == 3 || a == 4 || a == 6; }
bool IsAbove0(int a) { return a > 0; }

// The layers one dash looks at: both (layer 0) or just one.
struct DashForm {
    const jMap& map;
    const jMapData* grid;
    int layer;

    bool Both() const { return layer == 0; }
    template <typename Pred>
    bool AttrIs(int c, int r, Pred pred) const {
        if (!grid) return false;
        if (Both()) return pred(grid->GetAttr(1, c, r)) || pred(grid->GetAttr(2, c, r));
        return pred(grid->GetAttr(layer, c, r));
    }
    // Layer 1's surface, or layer 2's where layer 1 has none.
    int Surface(int c, int r, int x) const {
        if (!grid) return -1;
        const MapCell* a = grid->GetCell(Both() ? 1 : layer, c, r);
        int h = a ? a->HeightAt(x) : -1;
        if (h == -1 && Both()) {
            const MapCell* b = grid->GetCell(2, c, r);
            h = b ? b->HeightAt(x) : -1;
        }
        return h;
    }
    bool OnGround(double x, double y) const {
        if (Both()) return map.IsOnGround(1, x, y) || map.IsOnGround(2, x, y);
        return map.IsOnGround(layer, x, y) != 0;
    }
    bool InsideOccupied(int x, int y) const {
        if (Both()) return map.GetTileAttr(1, x, y) > 0 || map.GetTileAttr(2, x, y) > 0;
        return map.GetTileAttr(layer, x, y) > 0;
    }
    bool Inside(int c, int r) const {
        return grid && c >= 0 && r >= 0 && c < grid->GetWidth() && r < grid->GetHeight();
    }
};

MapStep Dash(const DashForm& f, double x, double y, int8_t dir, int distance, bool stopAtWalls) {
    const bool one = !f.Both();
    const int n = distance >> 5;
    const float X = SnapPos(x);
    const float Y = SnapPos(y);
    const float tx = InCell(X);
    const int yy = Trunc(InCell(Y) + 0.001f);
    int column = 0, row = 0;
    jMap::PixelToCell(X, Y, column, row);

    // The one-layer form tracks the column it ends in.
    int destColumn = column + dir * (n + (((distance % 32) + Trunc(tx)) >> 5));
    float dx = float(dir * distance);
    if (stopAtWalls) {
        if (n == 0) {
            if (f.AttrIs(column + dir, row, IsWallAttr)) {
                if (one)
                    dx = (32.0f - tx - 1.0f) * dir;
                else
                    dx = dir < 0 ? -(tx - 1.0f) : 32.0f - tx - 1.0f;
                destColumn = column;
            }
        } else {
            const int last = one ? n : n + 1;
            for (int i = 0; i <= last; ++i) {
                const int c = column + i * dir;
                if (!f.Inside(c, row)) continue;
                if (!f.AttrIs(c, row, IsWallAttr)) continue;
                const float D = float(32 * i - 32);
                dx = dir > 0 ? D + (32.0f - tx) - 1.0f : (D + tx - 1.0f) * dir;
                destColumn = dir > 0 ? column + i - 1 : column + 1 - i;
                break;
            }
        }
    }
    const float NX = X + dx;
    if (f.OnGround(NX, Y)) return {dx, 0.0f};

    int col2 = 0, row2 = 0;
    jMap::PixelToCell(NX, Y, col2, row2);
    if (one) col2 = destColumn;
    const int xi = Trunc(InCell(NX));
    float dy = 0.0f;
    bool searched = false;
    if (n == 0) {
        if (col2 >= 0) {
            // Same cell, then above and below (the one-layer form tries below first).
            const int order[3] = {0, one ? 1 : -1, one ? -1 : 1};
            for (int k : order) {
                const int h = f.Surface(col2, row2 + k, xi);
                if (h > -1) {
                    dy = float(h - yy + 32 * k);
                    break;
                }
            }
        }
        searched = true;
    }
    // A column off the grid holds no cell on any row: the searches below could find nothing there.
    const bool columnOnGrid = f.grid && col2 >= 0 && col2 < f.grid->GetWidth();
    if (!searched && columnOnGrid) {
        const int last = one ? n - 1 : n;
        for (int i = 0; i <= last; ++i) {
            const auto up = [&] {
                if (!f.AttrIs(col2, row2 - i, IsAbove0)) return NAN;
                const int h = f.Surface(col2, row2 - i, xi);
                return h > -1 ? float(h - 32 * i - yy) : NAN;
            };
            const auto down = [&] {
                if (!(one ? f.AttrIs(col2, row2 + i, IsAbove0) : f.AttrIs(col2, row2 + i, IsStandableAttr)))
                    return NAN;
                const int h = f.Surface(col2, row2 + i, xi);
                return h > -1 ? float(32 * i - yy + h) : NAN;
            };
            // The second side is only looked at when the first has no surface.
            const float first = one ? down() : up();
            if (!std::isnan(first)) {
                dy = first;
                break;
            }
            const float second = one ? up() : down();
            if (!std::isnan(second)) {
                dy = second;
                break;
            }
        }
    }

    // Settling onto the surface found.
    const float tail = one ? 0.0f : 1.0f;
    float NY = Y + dy;
    if (f.OnGround(NX, NY)) return {dx, dy};
    if (f.InsideOccupied(Trunc(NX), Trunc(NY))) {
        const int c = Trunc(NX / 32.0f);
        const int r = Trunc(NY / 32.0f);
        const int xx = Trunc(NX) % 32;
        const int y2 = Trunc(NY) % 32;
        int h = f.Surface(c, r, xx);
        if (h != -1) {
            dy += float(h - y2) - tail;
        } else {
            int i = 0;
            for (; i < n; ++i) {
                h = f.Surface(c, Trunc((NY - 32.0f * i) / 32.0f), xx);
                if (h > -1) break;
            }
            dy += float(-32 * i - y2 + h) - tail;
        }
        return {dx, dy};
    }
    const int last = columnOnGrid ? (one ? n - 1 : n) : -1;
    for (int i = 0; i <= last; ++i) {
        const bool match = one ? f.AttrIs(col2, row2 - i, IsAbove0) : f.AttrIs(col2, row2 - i, IsStandableAttr);
        if (!match || !(NX > 0.0f) || !(NY > 0.0f)) continue;
        const int c = Trunc(NX / 32.0f);
        const int r = Trunc(NY / 32.0f) - i;
        const int h = f.Surface(c, r, Trunc(NX) % 32);
        dy += float(((Trunc(NY + 0.01f) - i) % 32) - 32 * i - h) - tail;
        NY = Y + dy;
    }
    return {dx, dy};
}

}  // namespace

MapStep jMap::GetDashMove(double x, double y, int8_t direction, int distance, bool stopAtWalls) const {
    return Dash(DashForm{*this, m_pMapData, 0}, x, y, direction, distance, stopAtWalls);
}

MapStep jMap::GetDashMoveOnLayer(int layer, double x, double y, int8_t direction, int distance,
                                 bool stopAtWalls) const {
    // Another layer number is an empty layer: give it an index that matches no cell.
    return Dash(DashForm{*this, m_pMapData, (layer == 1 || layer == 2) ? layer : -1}, x, y, direction, distance,
                stopAtWalls);
}
