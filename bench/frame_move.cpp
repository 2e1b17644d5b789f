// One pass of the frame function with an empty scene: the fixed cost of the main loop.
#include <benchmark/benchmark.h>

#include "app/FrameMove.h"
#include "app/SceneDriver.h"
#include "core/jWinApp.h"
#include "app/FrameRender.h"
#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "scenes/Scenes.h"

namespace {

void BM_FrameMoveEmptyScene(benchmark::State& state) {
    plat::clock::UseVirtualClock(true, 10000);
    plat::win::UseHeadless();
    CMyChapter empty;
    for (int i = 0; i < 6; ++i) g_apScene[i] = &empty;
    g_nScene = 2;
    g_nScenePhase = 4;
    jWinApp app;
    app.m_bRunning = 1;
    g_pWinApp = &app;
    g_bMultiProcessor = true;
    ResetFrameStateForTest();
    FrameMove();  // the first pass only starts the clock
    for (auto _ : state) {
        plat::clock::AdvanceVirtual(16);
        benchmark::DoNotOptimize(FrameMove());
    }
    g_pWinApp = nullptr;
    for (auto*& s : g_apScene) s = nullptr;
    plat::clock::UseVirtualClock(false);
}
BENCHMARK(BM_FrameMoveEmptyScene);

}  // namespace

BENCHMARK_MAIN();
