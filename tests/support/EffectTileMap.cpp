/*
 * Writes a small grid with a floor, a ledge, a deep row and a wall, then loads it from memory into
 * the map.
 */
#include "support/EffectTileMap.h"

#include <vector>

#include "support/GridFileWriter.h"

namespace fixture {

EffectTileMap::EffectTileMap() {
    std::vector<GridCellSpec> cells = FloorRow(kColumns, kFloorRow, 0);
    const auto cell = [&cells](int layer, int column, int row, int attr, int height) {
        GridCellSpec c;
        c.layer = layer;
        c.column = column;
        c.row = row;
        c.attr = attr;
        c.height = height;
        cells.push_back(c);
    };
    for (int c = kLedgeFirst; c <= kLedgeLast; ++c) cell(2, c, kLedgeRow, 1, 0);
    for (int c = 0; c < kColumns; ++c) cell(2, c, kDeepRow, 1, 0);
    // The wall stops one row above the floor, leaving the floor's own cell in that column as it
    // is.
    for (int r = kWallTopRow; r < kFloorRow; ++r) cell(1, kWallColumn, r, 4, -1);
    const auto bytes = WriteGridFile(kColumns, kRows, cells);
    // The grid is filled before the map receives it, and the bounds are updated once the map has
    // its data.
    grid.LoadFromMemory(bytes.data(), bytes.size());
    map.m_nKind = 1;
    map.SetTileData(&tiles);
    map.SetMapData(&grid);
    map.UpdateBounds();
    map.SetCameraPos(0, 0);
}

}  // namespace fixture
