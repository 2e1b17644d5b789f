#pragma once
// A small tiled map for effects that move over the tiles, written by our grid-file writer:
// 64 x 32 cells (2048 x 1024 pixels); a layer-1 floor across the whole map whose surface is the
// top of row 20; a layer-2 ledge above it on the left and a layer-2 floor below it across the
// map; and a wall column of attribute 4 standing on the floor. The map is the caller's to make current (jProject::m_pMap).
#include "media/device/jTileData.h"
#include "world/jMap.h"
#include "world/jMapData.h"

namespace fixture {

struct EffectTileMap {
    static constexpr int kColumns = 64, kRows = 32;
    static constexpr int kWidth = kColumns * 32, kHeight = kRows * 32;
    // Layer 1: ground (attribute 1) in row 20 of every column, its surface at the cell's top.
    static constexpr int kFloorRow = 20, kFloorY = kFloorRow * 32;
    // Layer 2: ground in row 16 of columns 4-12 (x 128-415), surface at the cell's top.
    static constexpr int kLedgeRow = 16, kLedgeY = kLedgeRow * 32, kLedgeFirst = 4, kLedgeLast = 12;
    // Layer 2: ground in row 24 of every column (y 768), under the layer-1 floor.
    static constexpr int kDeepRow = 24, kDeepY = kDeepRow * 32;
    // Layer 1: attribute 4 in column 40 (x 1280-1311), rows 12-19, right above the floor.
    static constexpr int kWallColumn = 40, kWallX = kWallColumn * 32, kWallTopRow = 12;

    EffectTileMap();
    EffectTileMap(const EffectTileMap&) = delete;
    EffectTileMap& operator=(const EffectTileMap&) = delete;

    jTileData tiles;  // a tiled map has its tile set
    jMapData grid;
    jMap map;
};

}  // namespace fixture
