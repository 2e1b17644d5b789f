// One character-select frame (the scene's update step and its drawing) over the sample login
// map at 1024 x 768 on the software device, beside memcpy of one frame of that size. The list
// holds three characters on the shown page; their previews stand only where the avatar data
// gives them a figure.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/FrameRender.h"
#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "platform/FileSystem.h"
#include "platform/GfxDevice.h"
#include "scenes/MyCharSelect.h"
#include "support/ProtocolPeers.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// A Rig builds the state that the scene works from, partly through globals: the device, the
// project with its map, the clip rectangle and the scene phase. The frame benchmark keeps one Rig
// for its whole run and repeats update, clear and draw on it. The copy benchmark needs no Rig.
constexpr int kW = 1024, kH = 768;

struct Rig {
    Rig() {
        fixture::WriteSampleProjects(cwd.Path());
        // The sample files have just been written, so anything the file layer cached earlier is
        // dropped before the first load.
        plat::fs::InvalidateCache();
        device = std::make_unique<jD3DDevice>();
        device->Create(nullptr, kW, kH, true);
        device->SetScreenTransform(kW, kH);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
        project = std::make_unique<jProject>();
        project->m_DataFolder = u".";
        g_pProject = project.get();
        // A failed load does not stop the constructor. The result is kept for the benchmark to
        // check before its loop.
        loaded = project->LoadProject(u"./Data/Project/login.prj") && project->GetMap();
        scene = std::make_unique<MyCharSelect>();
        scene->Init();
        scene->m_nIntroCountdown = 0;
        scene->m_nSubScreen = 1;
        const fixture::PeerBytes list =
            fixture::CharacterListPacket(3, {{"Alder", 1, 12}, {"Brisk", 2, 7}, {"Cedar", 3, 30}}, 1, 1);
        scene->ApplyCharacterList(list.data());
        g_nScreenAlpha = 0;
        SwitchScene(kSceneCharSelect, kPhaseRun);
    }
    // The scene goes first, while the device and project still exist. Each global pointer is
    // cleared before its object is freed, so it never dangles.
    ~Rig() {
        scene.reset();
        g_pProject = nullptr;
        project.reset();
        g_pD3DDevice = nullptr;
        device.reset();
        g_rcClip = {0, 0, 1024, 768};
        g_nScreenAlpha = 255;
        SwitchScene(kSceneIntro, kPhaseChange);
    }
    // Declared first, so the folder is ready before the constructor body runs and outlasts the
    // other members.
    fixture::ScopedCwd cwd{"vdbenchcharsel"};
    std::unique_ptr<jD3DDevice> device;
    std::unique_ptr<jProject> project;
    std::unique_ptr<MyCharSelect> scene;
    bool loaded = false;
};

void BM_CharSelectFrame(benchmark::State& state) {
    Rig rig;
    if (!rig.loaded) {
        state.SkipWithError("the sample login map did not load");
        return;
    }
    for (auto _ : state) {
        rig.scene->Update();
        rig.device->Clear(0xFF000000u, 1.0f);
        rig.device->BeginScene();
        benchmark::DoNotOptimize(rig.scene->Render());
        rig.device->EndScene();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CharSelectFrame)->Unit(benchmark::kMillisecond);

void BM_FrameMemcpy1024(benchmark::State& state) {
    // 1024 x 768 is 786,432 pixels of two bytes, so each pass copies 1,572,864 bytes.
    std::vector<uint16_t> a(static_cast<size_t>(kW) * kH, 0x1234), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 2);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy1024)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
