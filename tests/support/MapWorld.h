#pragma once
// A project made current (g_pProject) on a one-layer tile map over a grid of our grid-file
// writer, with the random sequence started at 1: the world that monster and NPC steps run in.
// The project forgets the map before either goes. On the heap: a project holds every pool.
#include <memory>
#include <vector>

#include "support/GridFileWriter.h"
#include "media/device/jTileData.h"
#include "world/jMap.h"
#include "world/jMapData.h"

class jMotion;
class jProject;

namespace fixture {

struct MotionRecord;

struct MapWorld {
    MapWorld(int columns, int rows, const std::vector<GridCellSpec>& cells);
    ~MapWorld();
    MapWorld(const MapWorld&) = delete;
    MapWorld& operator=(const MapWorld&) = delete;

    jTileData tiles;  // a tiled map has its tile set
    jMapData grid;
    jMap map;
    std::unique_ptr<jProject> project;
};

// The motion our writer makes of the record, read back.
std::unique_ptr<jMotion> ReadMotion(const MotionRecord& record);

}  // namespace fixture
