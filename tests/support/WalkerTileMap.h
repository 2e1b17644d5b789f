#pragma once
// A small tile map for the effects that walk the ground: 64 x 32 cells (2048 x 1024 pixels),
// ground on layer 1 along row 20 and on layer 2 along row 12 (surface 10 pixels into the cell),
// and a wall column (attribute 4) on both layers at column 40. Installed as the project's map
// for the object's life.
#include "media/device/jTileData.h"
#include "world/jMap.h"
#include "world/jMapData.h"

class jProject;

namespace walkerfix {

constexpr int kColumns = 64, kRows = 32;
constexpr int kGroundRow1 = 20, kGroundRow2 = 12, kSurface = 10, kWallColumn = 40;
// The y of the surface of each layer.
constexpr int kGroundY1 = kGroundRow1 * 32 + kSurface;
constexpr int kGroundY2 = kGroundRow2 * 32 + kSurface;

class WalkerTileMap {
public:
    explicit WalkerTileMap(jProject& project);
    ~WalkerTileMap();
    WalkerTileMap(const WalkerTileMap&) = delete;
    WalkerTileMap& operator=(const WalkerTileMap&) = delete;

    jTileData tiles;  // a tiled map has its tile set
    jMapData grid;
    jMap map;

private:
    jProject& project;
    jMap* saved = nullptr;
};

}  // namespace walkerfix
