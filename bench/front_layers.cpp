// One pass of the front object layer (pool 7, 200 objects around the local player, each
// choosing its see-through colour) on the software device at 1920 x 1080, beside memcpy of one
// frame of that size: with trees of 48 x 96 pixels (the raster's share) and of 4 x 4 (what is left
// is the pass itself and its 200 draw calls).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/ObjectFixture.h"
#include "platform/GfxDevice.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kW = 1920, kH = 1080;

struct Rig {
    Rig(int treeW, int treeH) {
        g_nResolution = 4;
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        device->Create(nullptr, kW, kH, true);
        device->SetScreenTransform(kW, kH);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
        project = std::make_unique<jProject>();
        project->ResetWorld();
        map.SetBounds({0, 0, 8000, 3000});
        map.m_fCameraX = 1000;
        map.m_fCameraY = 500;
        project->m_pMap = &map;
        motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
        tree = objfix::MakeSprite({objfix::Solid16(treeW, treeH, 0x83E0)}, true);
        body = objfix::MakeSprite({objfix::Solid16(32, 64, 0xFC00)}, true);
        project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 1960, 1040, 1, 1, 1.0f);
        // Trees over the whole view in rows, about a tenth of them over the player.
        for (int i = 0; i < 200; ++i)
            project->AddObject(tree.get(), motion.get(), 3100001, 0, 1000 + (i % 20) * 96, 540 + (i / 20) * 100, 7,
                               1, 1, 1.0f);
    }
    ~Rig() {
        project->m_pMap = nullptr;
        project.reset();
        g_pD3DDevice = nullptr;
        device.reset();
        g_nResolution = 0;
        g_rcClip = {0, 0, 1024, 768};
    }
    std::unique_ptr<jD3DDevice> device;
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jMotion> motion;
    std::unique_ptr<jSprite> tree, body;
};

void BM_FrontLayerPass200(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        rig.project->DrawFrontObjects(255, 255, 255);
        benchmark::ClobberMemory();
    }
    state.counters["draws/pass"] = benchmark::Counter(
        static_cast<double>(rig.device->GetDevice()->DrawCount()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrontLayerPass200)->Args({48, 96})->Args({4, 4})->Unit(benchmark::kMillisecond);

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<uint16_t> a(static_cast<size_t>(kW) * kH, 0x1234), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 2);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
