#pragma once
// A tiled map over a grid built by our grid-file writer.
#include <memory>
#include <vector>

#include "support/GridFileWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"

namespace worldfix {

struct GridMap {
    GridMap(int width, int height, const std::vector<fixture::GridCellSpec>& cells) {
        const auto bytes = fixture::WriteGridFile(width, height, cells);
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.m_nKind = 1;
        map.SetMapData(&grid);
        map.UpdateBounds();
    }
    jMapData grid;
    jMap map;
};

}  // namespace worldfix
