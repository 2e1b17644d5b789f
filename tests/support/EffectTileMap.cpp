#include "support/EffectTileMap.h"

#include <vector>

#include "support/GridFileWriter.h"

namespace fixture {

EffectTileMap::EffectTileMap() {
    std::vector<GridCellSpec> cells = FloorRow(kColumns, kFloorRow, 0);
    for (int c = kLedgeFirst; c <= kLedgeLast; ++c) {
        GridCellSpec ledge;
        ledge.layer = 2;
        ledge.column = c;
        ledge.row = kLedgeRow;
        ledge.attr = 1;
        ledge.height = 0;
        cells.push_back(ledge);
    }
    for (int c = 0; c < kColumns; ++c) {
        GridCellSpec deep;
        deep.layer = 2;
        deep.column = c;
        deep.row = kDeepRow;
        deep.attr = 1;
        deep.height = 0;
        cells.push_back(deep);
    }
    for (int r = kWallTopRow; r < kFloorRow; ++r) {
        GridCellSpec wall;
        wall.column = kWallColumn;
        wall.row = r;
        wall.attr = 4;
        cells.push_back(wall);
    }
    const auto bytes = WriteGridFile(kColumns, kRows, cells);
    grid.LoadFromMemory(bytes.data(), bytes.size());
    map.m_nKind = 1;
    map.SetMapData(&grid);
    map.UpdateBounds();
    map.SetCameraPos(0, 0);
}

}  // namespace fixture
