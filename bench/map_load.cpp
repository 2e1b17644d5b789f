// Loading the largest map the lists allow (every placement list full, 100 NPCs, 100 Others and
// 100 equipment NPCs, minimap built) beside reading the same bytes alone; and the walk-step test
// beside the ground step it asks the map for.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "media/device/jD3DDevice.h"
#include "platform/FileSystem.h"
#include "support/GridFileWriter.h"
#include "support/ProjectFileWriter.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "world/CellWalk.h"
#include "world/ProjectFile.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

// Starts from the sample stage and replaces its placement records, keeping the rest of that
// project as it was.
fixture::ProjectSpec LargestMap() {
    fixture::ProjectSpec s = fixture::SampleSceneryStageProject();
    static constexpr int kCapacity[8] = {100, 100, 100, 200, 200, 100, 200, 100};
    for (int pool = 0; pool < 8; ++pool) {
        // The sample's own records go first; otherwise the lists would exceed the capacities
        // above. The eight lists then hold 1100 records in all, spaced 20 pixels apart.
        s.objects[pool].records.clear();
        for (int i = 0; i < kCapacity[pool]; ++i)
            s.objects[pool].records.push_back({"tree", 3100001, 1, 1.0f, 20 * i, 640, {}, {}});
    }
    s.objects[0].width = 2048;
    s.npcs.records.clear();
    s.others.records.clear();
    s.equipNpcs.records.clear();
    for (int i = 0; i < 100; ++i) {
        s.npcs.records.push_back({"guard", 2000001, 1, 1.0f, 20 * i, 640, {}, {}});
        s.others.records.push_back({"chest", 4000001, 1, 1.0f, 20 * i, 640, {}, {}});
        s.equipNpcs.records.push_back({"dressed guard", 2100001, -1, 1.0f, 20 * i, 640, {}, {}});
    }
    return s;
}

// Members are destroyed in reverse order, so the scoped directory, declared first, outlasts the
// device and the project. A constructor cannot return a failure, so ok stays false when setup
// stops early, and the caller must test it.
struct LargestMapFixture {
    fixture::ScopedCwd cwd{"vdbenchmap"};
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::vector<uint8_t> bytes;
    bool ok = false;
    LargestMapFixture() {
        if (!fixture::WriteSampleProjects(cwd.Path()) || !device->Create(nullptr, 64, 48, true)) return;
        // The sample files have just been written, so anything the file layer cached earlier is
        // dropped before the first load.
        plat::fs::InvalidateCache();
        g_pD3DDevice = device.get();
        project->m_DataFolder = u".";
        bytes = fixture::WriteProjectFile(LargestMap());
        ok = true;
    }
    ~LargestMapFixture() {
        // Reset by hand so that the project is torn down while the global device pointer is still
        // set.
        project.reset();
        g_pD3DDevice = nullptr;
    }
};

void LoadLargestMap(benchmark::State& state) {
    LargestMapFixture f;
    // An error raised before the loop keeps its body from running, so the empty bytes are never
    // loaded.
    if (!f.ok) state.SkipWithError("no sample data");
    // The same project is loaded again each time, so from the second iteration on a load also has
    // to replace the previous map's contents.
    for (auto _ : state)
        if (!f.project->LoadProjectFromMemory(f.bytes.data(), f.bytes.size())) state.SkipWithError("refused");
}
BENCHMARK(LoadLargestMap)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes read and checked into a staging copy, nothing loaded.
void ReadLargestMapBytes(benchmark::State& state) {
    const std::vector<uint8_t> bytes = fixture::WriteProjectFile(LargestMap());
    for (auto _ : state) {
        // A fresh staging object per iteration keeps results from carrying over; its allocation
        // and release are part of the time.
        auto d = std::make_unique<ProjectFileData>();
        benchmark::DoNotOptimize(ReadProjectFile(bytes.data(), bytes.size(), *d));
    }
}
BENCHMARK(ReadLargestMapBytes)->Unit(benchmark::kMillisecond);

// A stepped ground over 64 x 16 cells: a rising and falling surface that takes every path.
struct WalkGround {
    jMapData grid;
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    WalkGround() {
        std::vector<fixture::GridCellSpec> cells;
        // The row cycles through 8, 9 and 10 and then drops back, while the other values vary with
        // periods 4 and 32. Column 5 gets row 10, then 1, and 35 % 32 = 3.
        for (int c = 0; c < 64; ++c) cells.push_back({1, c, 8 + (c % 3), c % 4, 1, (c * 7) % 32, {}});
        const auto bytes = fixture::WriteGridFile(64, 16, cells);
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.m_nKind = 1;
        map.SetMapData(&grid);
        map.UpdateBounds();
        project->m_pMap = &map;
        g_pProject = project.get();
    }
    ~WalkGround() {
        // The map is a member, not a heap object, and the project is destroyed before it, so the
        // project must let go of the pointer first.
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
};

void CheckWalkStepAlongTheGround(benchmark::State& state) {
    WalkGround g;
    float step[2];
    int i = 0;
    for (auto _ : state) {
        // x sweeps from 16 to 16 + 1023 * 1.9 = 1959.7 and starts over, staying inside the 2048
        // pixel width. The increment happens here, so the direction below uses the new i: x 16
        // goes with 1, x 17.9 with -1.
        const double x = 16.0 + (i++ & 1023) * 1.9;
        benchmark::DoNotOptimize(CheckWalkStep(1, x, 8 * 32 + 20.0, 16.0f, (i & 1) ? 1 : -1, step, true));
    }
}
BENCHMARK(CheckWalkStepAlongTheGround);

void GroundStepAlone(benchmark::State& state) {
    WalkGround g;
    int i = 0;
    for (auto _ : state) {
        // The same positions and directions as in the walk-step benchmark, so the two times can be
        // compared; change both together. Only y differs, 277 here against 276 there.
        const double x = 16.0 + (i++ & 1023) * 1.9;
        benchmark::DoNotOptimize(g.map.GetGroundStep(1, x, 8 * 32 + 21.0, 16.0f, (i & 1) ? 1 : -1));
    }
}
BENCHMARK(GroundStepAlone);

}  // namespace

BENCHMARK_MAIN();
