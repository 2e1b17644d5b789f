/*
 * Builds a small two-layer grid with flat ground and a wall, and makes it the project's current
 * map until the object is destroyed.
 */
#include "support/WalkerTileMap.h"

#include <vector>

#include "support/GridFileWriter.h"
#include "world/jProject.h"

namespace walkerfix {

WalkerTileMap::WalkerTileMap(jProject& p) : project(p) {
    std::vector<fixture::GridCellSpec> cells;
    for (int layer = 1; layer <= 2; ++layer) {
        const int row = layer == 1 ? kGroundRow1 : kGroundRow2;
        for (int c = 0; c < kColumns; ++c) {
            fixture::GridCellSpec cell;
            cell.layer = layer;
            cell.column = c;
            cell.row = row;
            cell.attr = c == kWallColumn ? 4 : 1;
            cell.height = c == kWallColumn ? -1 : kSurface;
            cells.push_back(cell);
        }
        for (int r = 0; r < kRows; ++r) {
            // The ground loop already wrote the wall column's cell in this row, so skipping it
            // keeps one cell per position.
            if (r == row) continue;
            fixture::GridCellSpec wall;
            wall.layer = layer;
            wall.column = kWallColumn;
            wall.row = r;
            wall.attr = 4;
            cells.push_back(wall);
        }
    }
    const auto bytes = fixture::WriteGridFile(kColumns, kRows, cells);
    grid.LoadFromMemory(bytes.data(), bytes.size());
    map.m_nKind = 1;
    map.SetTileData(&tiles);
    map.SetMapData(&grid);
    map.UpdateBounds();
    // The project points at a member of this object, so the destructor must put the saved map
    // back, and the project must outlive this object.
    saved = project.m_pMap;
    project.m_pMap = &map;
}

WalkerTileMap::~WalkerTileMap() { project.m_pMap = saved; }

}  // namespace walkerfix
