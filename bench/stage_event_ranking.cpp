// The raid ranking (field message 1844) from the received packet to its rows: the decoder's
// checks and copy, then the hundred named rows and the own entry, each value as text. Target:
// 100 µs a message.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/RaidRankingPending.h"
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
    CRaidRankDialog dialog;
    CRaidRankDialog::s_pDialog = &dialog;
    for (auto _ : state) {
        HandleFieldPacket(1844, packet.data(), static_cast<int>(packet.size()));
        benchmark::DoNotOptimize(dialog.m_RankingRows.data());
    }
    if (dialog.m_RankingRows.size() != 100) state.SkipWithError("the ranking did not list its hundred rows");
    CRaidRankDialog::s_pDialog = nullptr;
}
BENCHMARK(BM_RaidRankingMessage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
