// Monster action records applied to a stage of 60 monsters with 390 live effects: a mix of
// stands, walks, moves, attack starts, hits, heavy hits, hits without flinch and deaths, each for
// one monster id, beside a baseline that only reads the same records.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/PlayerIndex.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "support/MonsterActionWorld.h"

namespace {

std::vector<PKT_MONSTER_ACTION> MonsterActionRecords() {
    static constexpr int kKinds[] = {0, 1, 2, 3, 7, 6, 8, 7, 11, 7, 9, 7, 8, 13, 1, 7};
    std::vector<PKT_MONSTER_ACTION> out;
    for (int i = 0; i < 240; ++i) {
        PKT_MONSTER_ACTION r;
        r.Init();
        const int kind = kKinds[i % 16];
        r.Set<int8_t>(12, static_cast<int8_t>(kind));
        r.Set<int32_t>(16, 100 + (i * 7) % 60);
        r.Set<int16_t>(20, static_cast<int16_t>(200 + i));
        r.Set<int16_t>(22, 500);
        r.Set<int8_t>(24, i % 3 ? 1 : -1);
        r.Set<float>(28, 3.0f);
        r.Set<int16_t>(32, static_cast<int16_t>(100 + 30 * ((i * 7) % 60)));
        r.Set<int16_t>(34, 600);
        r.Set<int32_t>(48, i % 2 ? 7 : 8);
        r.Set<int32_t>(52, 100 + i);
        r.Set<uint8_t>(56, static_cast<uint8_t>(i % 5 == 0 ? 4 : 0));
        r.Set<int32_t>(64, 50000 - i);
        r.Set<uint16_t>(88, static_cast<uint16_t>(300 + (i % 9) * 40));
        r.Set<uint16_t>(90, 500);
        r.Set<uint8_t>(93, static_cast<uint8_t>(i % 4 == 0));
        out.push_back(r);
    }
    return out;
}

// Target: at least 200,000 records a second on one core.
void ApplyMonsterHits(benchmark::State& st) {
    fixture::MonsterActionWorld world;
    g_nMyPlayerIndex = 7;
    const std::vector<PKT_MONSTER_ACTION> records = MonsterActionRecords();
    size_t n = 0;
    for (auto _ : st) {
        for (const PKT_MONSTER_ACTION& r : records) g_MyStage.ApplyMonsterHit(r);
        n += records.size();
        // The numbers, sparks and deaths of a run are undone before the next.
        st.PauseTiming();
        world.Refill();
        st.ResumeTiming();
    }
    st.SetItemsProcessed(static_cast<int64_t>(n));
}
BENCHMARK(ApplyMonsterHits)->Unit(benchmark::kMicrosecond);

// Baseline: the same records read field by field, as much as the walk's entry reads.
void ReadRecords(benchmark::State& st) {
    const std::vector<PKT_MONSTER_ACTION> records = MonsterActionRecords();
    int64_t sum = 0;
    size_t n = 0;
    for (auto _ : st) {
        for (const PKT_MONSTER_ACTION& r : records)
            sum += r.Get<int8_t>(12) + r.Get<int32_t>(16) + r.Get<int32_t>(52) + r.Get<uint16_t>(88);
        n += records.size();
        benchmark::DoNotOptimize(sum);
    }
    st.SetItemsProcessed(static_cast<int64_t>(n));
}
BENCHMARK(ReadRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
