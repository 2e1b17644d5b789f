// The raid ranking (field message 1844) from the received packet into the built window: the
// decoder's checks and copy, then the hundred named rows of the list, the own entry and the
// statics, each value as text. Target: 100 µs a message.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/CADRaidRanking.h"
#include "ui/CGUIListControl.h"
#include "protocol/FieldMessageTable.h"
#include "support/GameFraming.h"

namespace {

std::vector<uint8_t> FullRanking() {
    std::vector<uint8_t> body(4864 - 12, 0);
    const auto put = [&](int offset, const void* v, size_t n) { std::memcpy(body.data() + offset - 12, v, n); };
    for (int i = 0; i <= 100; ++i) {
        const int32_t place = i, a = 1000 + i, b = 2000 + i;
        const int64_t c = 3000000000LL + i, d = 9000000000LL - i;
        const std::string name = "Ranker" + std::to_string(i);
        put(12 + 4 * i, &place, 4);
        put(416 + 20 * i, name.data(), name.size());
        put(2436 + 4 * i, &a, 4);
        put(2840 + 4 * i, &b, 4);
        put(3244 + 8 * i, &c, 8);
        put(4052 + 8 * i, &d, 8);
    }
    const int32_t percent = 37;
    put(4860, &percent, 4);
    return fixture::GamePacket(1844, body);
}

void BM_RaidRankingMessage(benchmark::State& state) {
    const std::vector<uint8_t> packet = FullRanking();
    CADRaidRanking raid;
    // The window's list without the rest of the build (its reward table is not read here).
    raid.m_Window.AddListControl(71976, 90, 205, 526, 332, 10, nullptr, 0, 0);
    for (int id : {71974, 71982, 71983}) raid.m_Window.AddStatic(id, 0, 0, nullptr, 0, true);
    auto* list = static_cast<CGUIListControl*>(raid.m_Window.GetControl(71976, GUI_CONTROL_LISTCONTROL));
    g_pADRaidRanking = &raid;
    for (auto _ : state) {
        HandleFieldPacket(1844, packet.data(), static_cast<int>(packet.size()));
        benchmark::DoNotOptimize(raid.m_nHealthPercent);
    }
    if (!list || list->GetSize() != 100) state.SkipWithError("the ranking did not list its hundred rows");
    g_pADRaidRanking = nullptr;
}
BENCHMARK(BM_RaidRankingMessage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
