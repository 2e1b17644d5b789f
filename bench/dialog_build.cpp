// The in-game dialog tables over the sample folder's sprites, loaded once: every dialog, its
// controls, the window-mode list and the feature objects' dialogs built, then taken down again
// (not timed). The target is at most 40 ms for the whole build and at most 16 ms between two
// message pumps, so that the window keeps answering; the baseline is a memcpy of one
// 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "core/ResourceConfig.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CTraGrEvent.h"
#include "features/CADRaidRanking.h"
#include "gui/GUISprites.h"
#include "media/jSpritePack.h"
#include "platform/MessagePump.h"
#include "support/SampleData.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "tables/PathTables.h"
#include "tables/TblClasses.h"
#include "ui/DialogBuild.h"
#include "ui/DialogSprites.h"
#include "ui/GameDialogs.h"

namespace {

struct Folder {
    Folder() {
        ok = display.Ready() && fixture::WriteSampleData(cwd.Path());
        if (!ok) return;
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        LoadPathTables();
        g_pSpritePackList = new jSpritePackList;
        ok = g_pResourcePathTbl != nullptr;
        if (ok) LoadDialogSprites();
    }
    fixture::ScopedCwd cwd{"benchdialogs"};
    fixture::TestDisplay display{1024, 768};
    bool ok = false;
    // The feature objects whose dialogs end the build, all present.
    CTraGrEvent traGr;
    CADRaidRanking raid;
    CChaosWarAttackDialog castle;
};

Folder& TheFolder() {
    static Folder f;
    return f;
}

using Clock = std::chrono::steady_clock;

void BM_BuildGameDialogTables(benchmark::State& state) {
    if (!TheFolder().ok) return state.SkipWithError("no sample folder");
    double longestGapMs = 0;
    Clock::time_point last;
    plat::SetMessagePumpHook([&] {
        const Clock::time_point now = Clock::now();
        longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        return 0;
    });
    g_pTraGrEvent = &TheFolder().traGr;
    g_pADRaidRanking = &TheFolder().raid;
    g_pChaosWarAttackDialog = &TheFolder().castle;
    int dialogs = 0;
    for (auto _ : state) {
        last = Clock::now();
        BuildGameDialogTables();
        const Clock::time_point end = Clock::now();
        longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(end - last).count());
        state.PauseTiming();
        dialogs = static_cast<int>(BuiltGameDialogs().size());
        DestroyGameDialogs();
        state.ResumeTiming();
    }
    plat::SetMessagePumpHook(nullptr);
    g_pTraGrEvent = nullptr;
    g_pADRaidRanking = nullptr;
    g_pChaosWarAttackDialog = nullptr;
    state.counters["dialogs"] = dialogs;
    state.counters["longest_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_BuildGameDialogTables)->Unit(benchmark::kMillisecond);

void BM_MemcpyOneFrame(benchmark::State& state) {
    std::vector<uint8_t> from(1024 * 768 * 2, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
