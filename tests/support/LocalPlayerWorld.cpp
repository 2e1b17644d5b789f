/*
 * Builds the motion and the map in memory by writing their file formats and reading them back,
 * then hangs the map into a project. The project only borrows the map, which is a member here.
 */
#include "support/LocalPlayerWorld.h"

#include "platform/ByteReader.h"
#include "support/MotionWriter.h"

namespace fixture {

LocalPlayerWorld::LocalPlayerWorld(int columns, int rows, const std::vector<GridCellSpec>& cells,
                                   const std::vector<int16_t>& frameTicks, const std::string& motionName) {
    MotionRecord rec;
    rec.name = motionName;
    std::vector<jMotionFrame> frames;
    for (int16_t ticks : frameTicks) frames.push_back(Frame(ticks, 0));
    for (int i = 0; i < 32; ++i) rec.actions.push_back({0, "a", frames, -1});
    const auto bytes = WriteMotion(rec);
    vd::ByteReader r(bytes);
    motion.Read(r);
    const auto grid = WriteGridFile(columns, rows, cells);
    data.LoadFromMemory(grid.data(), grid.size());
    map.m_nKind = 1;
    // The tiles and the grid are attached before UpdateBounds, so that the bounds are worked out
    // with both in place.
    map.SetTileData(&tiles);
    map.SetMapData(&data);
    map.UpdateBounds();
    project = std::make_unique<jProject>();
    project->m_pMap = &map;
}

// The map isn't the project's to own, so it is unhooked before the project is destroyed.
LocalPlayerWorld::~LocalPlayerWorld() { project->m_pMap = nullptr; }

}  // namespace fixture
