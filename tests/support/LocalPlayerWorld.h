#pragma once
// A map of our grid writer in a project of its own and a motion of 32 alike actions for the
// local player, as the fuzz targets and the benchmarks of the local player set it up. The
// project is not made current: the caller sets g_pProject while it uses the world.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/jMotion.h"
#include "support/GridFileWriter.h"
#include "media/device/jTileData.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace fixture {

struct LocalPlayerWorld {
    // A grid of columns x rows cells, and actions whose frames last the given ticks.
    LocalPlayerWorld(int columns, int rows, const std::vector<GridCellSpec>& cells,
                     const std::vector<int16_t>& frameTicks, const std::string& motionName = "fz");
    ~LocalPlayerWorld();
    LocalPlayerWorld(const LocalPlayerWorld&) = delete;
    LocalPlayerWorld& operator=(const LocalPlayerWorld&) = delete;

    jMotion motion;
    jTileData tiles;  // a tiled map has its tile set
    jMapData data;
    jMap map;
    std::unique_ptr<jProject> project;
};

}  // namespace fixture
