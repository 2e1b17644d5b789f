// A map change between the two sample stages, their files in the system's cache after the first
// pass, beside loading the same project alone: what the change adds to the load. The report's
// pauses run on its worker against the virtual clock, outside the timed part.
#include <benchmark/benchmark.h>

#include <memory>

#include "media/device/jD3DDevice.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "world/jProject.h"

namespace {

struct ChangeFixture {
    fixture::ScopedCwd cwd{"vdbenchchange"};
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    bool ok = false;
    ChangeFixture() {
        if (!fixture::WriteSampleProjects(cwd.Path()) || !device->Create(nullptr, 64, 48, true)) return;
        plat::fs::InvalidateCache();
        g_pD3DDevice = device.get();
        project->m_DataFolder = u".";
        g_pProject = project.get();
        plat::clock::UseVirtualClock(true);
        ok = project->LoadProject(u"./Data/Project/t1_s1.prj") && project->LoadProject(u"./Data/Project/t1_s2.prj");
    }
    ~ChangeFixture() {
        stage->WaitStageArrivalReport();
        plat::clock::UseVirtualClock(false);
        stage.reset();
        g_pProject = nullptr;
        project.reset();
        g_pD3DDevice = nullptr;
    }
};

void ChangeStageBetweenSampleMaps(benchmark::State& state) {
    ChangeFixture f;
    if (!f.ok) state.SkipWithError("no sample data");
    int next = 1;
    for (auto _ : state) {
        f.stage->ChangeStage(1, next, 300, 400);
        state.PauseTiming();
        f.stage->WaitStageArrivalReport();
        if (!f.stage->m_bChangingStage) state.SkipWithError("change refused");
        f.stage->m_bChangingStage = 0;  // as the stage-entry message would
        next = 3 - next;
        state.ResumeTiming();
    }
}
BENCHMARK(ChangeStageBetweenSampleMaps)->Unit(benchmark::kMicrosecond);

void LoadSampleMapAlone(benchmark::State& state) {
    ChangeFixture f;
    if (!f.ok) state.SkipWithError("no sample data");
    int next = 1;
    for (auto _ : state) {
        const char16_t* path = next == 1 ? u"./Data/Project/t1_s1.prj" : u"./Data/Project/t1_s2.prj";
        if (!f.project->LoadProject(path)) state.SkipWithError("refused");
        next = 3 - next;
    }
}
BENCHMARK(LoadSampleMapAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
