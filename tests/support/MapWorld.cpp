/*
 * Sets up a map over a grid written in memory and makes a project holding that map the current
 * one, then detaches both again at the end.
 */
#include "support/MapWorld.h"

#include "platform/ByteReader.h"
#include "media/jMotion.h"
#include "platform/Crt.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

namespace fixture {

MapWorld::MapWorld(int columns, int rows, const std::vector<GridCellSpec>& cells) {
    const auto bytes = WriteGridFile(columns, rows, cells);
    grid.LoadFromMemory(bytes.data(), bytes.size());
    map.m_nKind = 1;
    map.SetTileData(&tiles);
    map.SetMapData(&grid);
    map.UpdateBounds();
    project = std::make_unique<jProject>();
    project->m_pMap = &map;
    g_pProject = project.get();
    plat::Srand(1);
}

MapWorld::~MapWorld() {
    // The project is the last member and so is destroyed first; the map it pointed to is not its
    // own.
    project->m_pMap = nullptr;
    // Another world may have become current since, and its pointer must stay.
    if (g_pProject == project.get()) g_pProject = nullptr;
}

std::unique_ptr<jMotion> ReadMotion(const MotionRecord& record) {
    const auto bytes = WriteMotion(record);
    vd::ByteReader r(bytes);
    auto m = std::make_unique<jMotion>();
    m->Read(r);
    return m;
}

}  // namespace fixture
