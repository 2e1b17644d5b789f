// One update step of a full pool of 250 Seances (SeanceCrowd.h); beside it the same number of
// plain object updates. Pets and Seances together are measured in pets.cpp.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SeanceCrowd.h"
#include "core/PlayerIndex.h"
#include "objects/jObject_MyPlayer.h"
#include "support/MapWorld.h"
#include "world/jProject.h"

namespace {

struct World {
    World() {
        g_nMyPlayerIndex = 0;
        me.m_bActive = true;
        me.m_nServerId = 0;
        me.SetPos(200, 320);
        g_pMyPlayer = &me;
        crowd = std::make_unique<benchseance::SeanceCrowd>(world.project.get(), me, 320, 0);
        for (int k = 0; k < 50; ++k) crowd->Step(kView), crowd->EndEffects();
    }
    ~World() { g_pMyPlayer = nullptr; }
    static constexpr RECT kView{0, 0, 1024, 768};
    fixture::MapWorld world{100, 20, fixture::FloorRow(100, 10, 16)};
    jObject_MyPlayer me;
    std::unique_ptr<benchseance::SeanceCrowd> crowd;
};

void SeanceStep250(benchmark::State& st) {
    World w;
    for (auto _ : st) {
        w.crowd->Step(World::kView);
        benchmark::ClobberMemory();
        st.PauseTiming();
        w.crowd->EndEffects();
        st.ResumeTiming();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * jProject::kSeances);
}
BENCHMARK(SeanceStep250)->Unit(benchmark::kMicrosecond);

// Baseline: 250 plain frame steps.
void PlainStep250(benchmark::State& st) {
    benchseance::PlainSteps(st, *benchseance::SeanceMotion(), jProject::kSeances);
}
BENCHMARK(PlainStep250)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
