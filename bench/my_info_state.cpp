// The local player state's lookups as the slots, tooltips and effect logic ask them many times
// a frame, over full skill lists and a full inventory page, each beside a plain walk of the
// same number of ids; and the stage reset, which runs at every entry into the game.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/LocalePath.h"
#include "game/MyInfoState.h"
#include "platform/FileSystem.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// Every entry of every list holds a distinct skill; the state is loaded.
void FillSkills(MyInfoState& s) {
    s.m_bLoaded = true;
    for (int i = 0; i < MyInfoState::kSkillEntries; ++i) {
        s.m_aSkillList[i].nSkillID = 10000 + i;
        s.m_aSkillList[i].cLevel = static_cast<int8_t>(i % 20);
    }
}

// The last entry of the last list, and an id no entry holds: the two full walks.
constexpr int32_t kLast = 10000 + MyInfoState::kSkillEntries - 1;
constexpr int32_t kMissing = 99999;

MyInfoState& State() {
    static MyInfoState& s = [] () -> MyInfoState& {
        FillSkills(g_MyInfoState);
        for (int p = 1; p <= MyInfoState::kInvenPages; ++p)
            for (int i = 0; i < MyInfoState::kInvenSlots; ++i) g_MyInfoState.m_aInven[p - 1][i].nItemID = 8800000 + i;
        return g_MyInfoState;
    }();
    return s;
}

void BM_FindSkill(benchmark::State& st) {
    MyInfoState& s = State();
    int32_t ids[2] = {kLast, kMissing};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.FindSkill(ids[i++ & 1]));
}
BENCHMARK(BM_FindSkill);

void BM_HasSkill(benchmark::State& st) {
    MyInfoState& s = State();
    // The last entry of list 8, the last list HasSkill walks, and a missing id.
    const int32_t ids[2] = {10000 + 127, kMissing};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.HasSkill(ids[i++ & 1]));
}
BENCHMARK(BM_HasSkill);

void BM_GetSkillLevel(benchmark::State& st) {
    MyInfoState& s = State();
    int32_t ids[2] = {kLast, kMissing};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.GetSkillLevel(ids[i++ & 1]));
}
BENCHMARK(BM_GetSkillLevel);

// The same number of ids walked plainly.
void BM_WalkSkillIdsBaseline(benchmark::State& st) {
    std::vector<int32_t> ids(MyInfoState::kSkillEntries);
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = 10000 + static_cast<int32_t>(k);
    int32_t want[2] = {kLast, kMissing};
    size_t i = 0;
    for (auto _ : st) {
        const int32_t w = want[i++ & 1];
        const int32_t* hit = nullptr;
        for (const int32_t& v : ids)
            if (v == w) {
                hit = &v;
                break;
            }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_WalkSkillIdsBaseline);

void BM_FindItemSlot(benchmark::State& st) {
    MyInfoState& s = State();
    const int32_t ids[2] = {8800000 + MyInfoState::kInvenSlots - 1, 1};
    size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(s.FindItemSlot(ids[i++ & 1], 3));
}
BENCHMARK(BM_FindItemSlot);

void BM_ResetForStage(benchmark::State& st) {
    // The reset reads the TaeHwa table from the locale folder of the working folder.
    fixture::ScopedCwd cwd("bench_reset");
    fixture::EtbWriter w({{u"A", 0}, {u"B", 0}, {u"C", 2}, {u"D", 0}, {u"E", 2}, {u"F", 0}});
    for (int r = 0; r < 40; ++r)
        w.AddRow({fixture::EtbValue{int32_t{r}}, fixture::EtbValue{int32_t{13101 + r}}, fixture::EtbValue{std::u16string(u"row")},
                  fixture::EtbValue{int32_t{r}}, fixture::EtbValue{std::u16string(u"text")}, fixture::EtbValue{int32_t{r}}});
    cwd.Dir().Write(plat::fs::PathToUtf8(GetLocaleFolder()) + "/taehwaskill.etb", w.Plain());
    MyInfoState& s = State();
    for (auto _ : st) {
        s.ResetForStage();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetForStage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
