/*
 * Keeps a map's bounds, camera and view, and answers where the ground lies for objects standing,
 * falling or walking on it. The camera setters clamp against the bounds, so the bounds must be
 * right before the camera is placed; the view is then worked out from the camera on request.
 * Ground queries turn pixels into 32-pixel cells and compare a cell's height at one pixel column
 * with the y inside that cell. In those heights and in attributes, -1 means there is nothing
 * there.
 */
#include "world/jMap.h"

#include <cmath>

#include "core/ScreenSize.h"
#include "world/jMapData.h"
#include "media/device/jTileData.h"
#include "world/MapMath.h"

using mapmath::InCell;
using mapmath::SnapPos;
using mapmath::SnapTenths;
using mapmath::Trunc;

// Bounds the size of the screen leave 0 as the only clamped camera position until real bounds are
// set.
jMap::jMap() : m_rcBounds{0, 0, GetScreenWidth(), GetScreenHeight()} {}

void jMap::SetBackgroundPicture(jDib16* picture) {
    m_pBackground = picture;
    ++m_nBackgroundCount;
}

// Null is refused and the earlier tile set stays. A replaced one is not deleted here.
bool jMap::SetTileData(jTileData* data) {
    if (!data) return false;
    m_pTileData = data;
    return true;
}

bool jMap::SetMapData(jMapData* data) {
    if (!data) return false;
    m_pMapData = data;
    return true;
}

// The destructor frees nothing, so this call is what ends the tile set's life. Clearing the
// pointer makes a second call harmless.
void jMap::DeleteTileData() {
    delete m_pTileData;
    m_pTileData = nullptr;
}

void jMap::DeleteMapData() {
    delete m_pMapData;
    m_pMapData = nullptr;
}

bool jMap::UpdateBounds() {
    // Only a tiled map takes its size from the grid; one that lacks its tile set or its grid
    // cannot be drawn as tiles and keeps the bounds it has.
    if (m_nKind != 1) return true;
    if (!m_pTileData || !m_pMapData) return false;
    // A grid of 50 by 20 cells gives 1600 by 640 pixels. The camera is not clamped again here;
    // that happens at the next camera call.
    m_rcBounds = {0, 0, m_pMapData->GetWidth() * 32, m_pMapData->GetHeight() * 32};
    return true;
}

// The upper clamp comes last: a map narrower than the screen leaves the camera negative.
void jMap::SetCameraX(float x) {
    m_fCameraX = x;
    if (m_fCameraX < 0.0f) m_fCameraX = 0.0f;
    if (m_fCameraX > float(m_rcBounds.right - GetScreenWidth())) m_fCameraX = float(m_rcBounds.right - GetScreenWidth());
}

void jMap::SetCameraY(float y) {
    m_fCameraY = y;
    if (m_fCameraY < 0.0f) m_fCameraY = 0.0f;
    if (m_fCameraY > float(m_rcBounds.bottom - GetScreenHeight()))
        m_fCameraY = float(m_rcBounds.bottom - GetScreenHeight());
}

void jMap::SetCameraPos(float x, float y) {
    SetCameraX(x);
    SetCameraY(y);
}

void jMap::ScrollX(float dx) {
    if (!m_bWrap) {
        SetCameraX(m_fCameraX + dx);
        return;
    }
    // Crossing an edge lands exactly on the opposite one and drops the overshoot: with a right
    // bound of 1000, 995 + 10 becomes 0 and adds a lap.
    m_fCameraX += dx;
    if (m_fCameraX < 0.0f) {
        m_fCameraX = float(m_rcBounds.right);
        --m_nLaps;
    }
    if (m_fCameraX > float(m_rcBounds.right)) {
        m_fCameraX = 0.0f;
        ++m_nLaps;
    }
}

void jMap::ScrollY(float dy) {
    if (!m_bWrap) {
        SetCameraY(m_fCameraY + dy);
        return;
    }
    // Vertical wrapping takes its height from m_rcWrap, not from the bounds, and counts no laps.
    m_fCameraY += dy;
    if (m_fCameraY < 0.0f) m_fCameraY = float(m_rcWrap.bottom);
    if (m_fCameraY > float(m_rcWrap.bottom)) m_fCameraY = 0.0f;
}

void jMap::Scroll(float dx, float dy) {
    ScrollX(dx);
    ScrollY(dy);
}

// On an 800-pixel screen a 640-pixel map clamps the camera to -160. Halved, the view runs from -80
// to 720, which leaves 80 pixels on either side.
RECT jMap::ViewRect() {
    int left = Trunc(m_fCameraX);
    int top = Trunc(m_fCameraY);
    // Halving a negative origin centres a map smaller than the screen.
    if (left < 0) left /= 2;
    if (top < 0) top /= 2;
    const RECT view{left, top, left + GetScreenWidth(), top + GetScreenHeight()};
    m_rcView = view;
    return view;
}

// Works the view out anew on each call, so a rectangle stored by SetViewRect is overwritten. The
// reference shows later changes too.
const RECT& jMap::GetViewRect() {
    ViewRect();
    return m_rcView;
}

// The small addition lifts a value such as 63.9995, meant as 64, into column 2. The shift rounds
// down, so pixel -1 falls in cell -1 and not in cell 0.
void jMap::PixelToCell(double x, double y, int& column, int& row) {
    column = Trunc(x + 0.001) >> 5;
    row = Trunc(y + 0.001) >> 5;
}

// Takes pixels, unlike the grid's own GetCell, which takes cell indices. The limits are computed
// in 64 bits so that the product cannot overflow.
MapCell* jMap::GetCell(int layer, int x, int y) const {
    if (!m_pMapData || x < 0 || y < 0) return nullptr;
    if (int64_t(x) > int64_t(m_pMapData->GetWidth()) * 32 || int64_t(y) > int64_t(m_pMapData->GetHeight()) * 32)
        return nullptr;
    return m_pMapData->GetCell(layer, x >> 5, y >> 5);
}

int jMap::GetTileAttr(int layer, int x, int y) const {
    const MapCell* c = GetCell(layer, x, y);
    return c ? c->cAttr : -1;
}

// True only on the exact surface pixel: at (40, 70) the cell is (1, 2), and its height at column 8
// must be 6.
int jMap::IsOnGround(int layer, double x, double y) const {
    const int xi = Trunc(x + 0.001);
    const int yi = Trunc(y + 0.001);
    if (xi < 0 || yi < 0 || !m_pMapData) return 0;
    const MapCell* c = m_pMapData->GetCell(layer, xi >> 5, yi >> 5);
    if (!c) return 0;
    const int h = c->HeightAt(xi % 32);
    return (h > -1 && h == yi % 32) ? 1 : 0;
}

namespace {
int HeightOf(const jMapData* grid, int layer, int column, int row, int x) {
    const MapCell* c = grid ? grid->GetCell(layer, column, row) : nullptr;
    return c ? c->HeightAt(x) : -1;
}
int AttrOf(const jMapData* grid, int layer, int column, int row) {
    return grid ? grid->GetAttr(layer, column, row) : -1;
}
}  // namespace

// The result is signed: with y 6 inside the cell, height 10 gives 4 down and height 2 gives -4,
// ground above. Ground farther than the limit gives the limit.
float jMap::GetFallDistance(int layer, double x, double y, float limit) const {
    if (limit > 31.0f) limit = 31.0f;
    const float X = SnapPos(x);
    const float Y = SnapPos(y);
    if (Y < 0.0f) return limit;
    int column = 0, row = 0;
    PixelToCell(X, Y, column, row);
    const int a = AttrOf(m_pMapData, layer, column, row);
    if (a == -1) {
        // The cap of 31 lets the search reach no farther than the next row, so an empty cell at
        // its far end means there is no ground to find.
        if (AttrOf(m_pMapData, layer, column, Trunc(Y + limit) >> 5) < 0) return limit;
        if (limit < 0.0f) return limit;
        for (int i = 0; float(i) <= limit; ++i) {
            // From y 90 with limit 10 the row changes after 6 pixels; the nested call starts at 96
            // with limit 4, and a height of 3 there makes 9 in all. It starts in a filled cell, so
            // it does not search again.
            if (i > 0 && AttrOf(m_pMapData, layer, column, Trunc(Y + float(i)) >> 5) >= 0)
                return float(i) + GetFallDistance(layer, X, Y + float(i), limit - float(i));
        }
        return limit;
    }
    const float tx = InCell(X);
    const int yy = Trunc(InCell(Y) + 0.001f);
    const int h = HeightOf(m_pMapData, layer, column, row, Trunc(tx));
    if (h <= -1) return limit;
    const float d = float(h - yy);
    return std::fabs(d) <= limit ? d : limit;
}

// Tries the target column in the same row, then the row below, then the row above. dx is the full
// capped speed in every case; only dy depends on the ground.
MapStep jMap::GetGroundStep(int layer, double x, double y, float speed, int8_t direction) const {
    if (speed > 31.0f) speed = 31.0f;
    MapStep s;
    const float X = SnapPos(x);
    const float Y = SnapPos(y);
    int column = 0, row = 0;
    PixelToCell(X, Y, column, row);
    // A step in the air also falls by the speed.
    if (AttrOf(m_pMapData, layer, column, row) <= -1) return {speed * direction, speed};
    const float tx = InCell(X);
    const int yy = Trunc(InCell(Y) + 0.001f);
    s.dx = speed * direction;
    float nx = SnapTenths(tx + s.dx);
    // The cap of 31 means at most one column is crossed: 30 + 4 becomes 2 in the next one.
    if (nx < 0.0f) {
        nx += 32.0f;
        --column;
    } else if (nx >= 32.0f) {
        nx -= 32.0f;
        ++column;
    }
    const int xi = Trunc(nx);
    const float reach = speed + 1.0f;
    if (AttrOf(m_pMapData, layer, column, row) >= 0) {
        const int h = HeightOf(m_pMapData, layer, column, row, xi);
        if (h > -1) {
            // Ground in this row but out of reach leaves the step level, and the other rows are
            // not tried.
            s.dy = std::fabs(float(h - yy)) <= reach ? float(h - yy) : 0.0f;
            return s;
        }
    }
    if (AttrOf(m_pMapData, layer, column, row + 1) > -1) {
        const int h = HeightOf(m_pMapData, layer, column, row + 1, xi);
        if (h > -1 && std::fabs(float(h - yy + 32)) <= reach) {
            // Heights in the row below lie 32 farther down: from 30 to height 1 is 3 pixels.
            s.dy = float(h - yy + 32);
            return s;
        }
        // A provisional fall, which stands only if the row above has no cell.
        s.dy = speed;
    }
    if (AttrOf(m_pMapData, layer, column, row - 1) <= -1) return s;
    const int h = HeightOf(m_pMapData, layer, column, row - 1, xi);
    // From 1 up to height 30 in the row above is a dy of -3. If that ground is missing or out of
    // reach, the step rises by the full speed.
    if (h > -1 && std::fabs(float(yy - h + 32)) <= reach)
        s.dy = float(h - yy - 32);
    else
        s.dy = -speed;
    return s;
}
