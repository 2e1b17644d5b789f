// Item names and skill lookups as the tooltips and slots ask them every frame: each beside the
// plain walk of the same table, so the figure is a ratio that survives a noisy machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ui/GameLookups.h"
#include "media/SkillList.h"
#include "data/CItemManager.h"
#include "support/ItemFileWriter.h"

namespace {

void LoadItems() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    fixture::ItemFileWriter w;
    // A few hundred records per asked category, as a modest item file holds.
    for (int i = 0; i < 300; ++i) {
        w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010000 + i * 11));
        w.items.cat20.Append(fixture::MakeItem<ItemRec9220011>(9220011 + i));
    }
    const auto bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
}

// Ids of early and late rows, found and missing, in and out of any range.
const std::vector<int32_t>& ItemIds() {
    static const std::vector<int32_t> ids = {8010000, 8010011, 9220011, 9220012, 5000000, 7200001, 0, 1100005};
    return ids;
}

const std::vector<int32_t>& SkillIds() {
    static const std::vector<int32_t> ids = {1, 10101, 21102, 53505, 63504, 92007, 99999, 100000, 12345, 3023};
    return ids;
}

void BM_GetItemName(benchmark::State& state) {
    LoadItems();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetItemName(ItemIds()[i++ % ItemIds().size()]));
    }
}
BENCHMARK(BM_GetItemName);

void BM_ItemNameByCategoryBaseline(benchmark::State& state) {
    LoadItems();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_ItemManager.GetName(ItemIds()[i++ % ItemIds().size()]));
    }
}
BENCHMARK(BM_ItemNameByCategoryBaseline);

void BM_GetSkillName(benchmark::State& state) {
    InitSkillList();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GetSkillName(SkillIds()[i++ % SkillIds().size()]));
}
BENCHMARK(BM_GetSkillName);

void BM_GetSkillIcon(benchmark::State& state) {
    InitSkillList();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GetSkillIcon(SkillIds()[i++ % SkillIds().size()]));
}
BENCHMARK(BM_GetSkillIcon);

// The walk over the 900 entries the index replaces.
void BM_SkillListWalkBaseline(benchmark::State& state) {
    InitSkillList();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FindSkillListEntry(SkillIds()[i++ % SkillIds().size()]));
}
BENCHMARK(BM_SkillListWalkBaseline);

}  // namespace

BENCHMARK_MAIN();
