#pragma once
// A tiled map over a grid built by our grid-file writer.
#include <memory>
#include <vector>

#include "media/device/jTileData.h"
#include "support/GridFileWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace worldfix {

struct GridMap {
    GridMap(int width, int height, const std::vector<fixture::GridCellSpec>& cells) {
        const auto bytes = fixture::WriteGridFile(width, height, cells);
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.m_nKind = 1;
        map.SetTileData(&tiles);
        map.SetMapData(&grid);
        map.UpdateBounds();
    }
    jTileData tiles;
    jMapData grid;
    jMap map;
};

// A project made current (g_pProject) showing a map the test owns: the project is told to
// forget the map before it would delete it. On the heap: a project holds every pool.
struct CurrentProject {
    explicit CurrentProject(jMap* map = nullptr) : project(std::make_unique<jProject>()) {
        project->m_pMap = map;
        g_pProject = project.get();
    }
    ~CurrentProject() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    jProject* operator->() { return project.get(); }
    std::unique_ptr<jProject> project;
};

}  // namespace worldfix
