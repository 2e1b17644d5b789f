// The shop's opening and closing (the tables of our own writer, no sprite files: every load
// is tried and fails as it would for a missing file), a fitting click on a full catalogue, and
// the heap after 100 open-close cycles (reported as a counter, in bytes).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "features/CashShop.h"
#include "support/CashShopTables.h"

namespace {

std::unique_ptr<CashShop> NewShop() {
    auto s = std::make_unique<CashShop>();
    fixture::GiveCashShopTables(*s);
    return s;
}

void BM_OpenClose(benchmark::State& state) {
    auto shop = NewShop();
    for (auto _ : state) {
        fixture::GiveCashShopTables(*shop);
        shop->Open(nullptr, 0);
        shop->Close();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenClose)->Unit(benchmark::kMillisecond);

// The first opening of a new shop (its object and both tables new).
void BM_OpenCloseCold(benchmark::State& state) {
    for (auto _ : state) {
        auto shop = NewShop();
        shop->Open(nullptr, 0);
        shop->Close();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenCloseCold)->Unit(benchmark::kMillisecond);

void BM_FittingClickFullCatalogue(benchmark::State& state) {
    auto shop = NewShop();
    shop->Open(nullptr, 0);
    for (int subTab = 1111; subTab <= 1183; ++subTab) {
        _CASHSHOP_ITEM* list = shop->m_Lists.List(subTab);
        if (!list) continue;
        for (int i = 0; i < CashShopItemLists::kRows; ++i) list[i].nItemID = 8410000 + i;
    }
    int index = 0;
    for (auto _ : state) {
        shop->TryOnEntry(1102, 1123, index, false);
        index = (index + 1) % CashShopItemLists::kRows;
    }
    shop->Close();
}
BENCHMARK(BM_FittingClickFullCatalogue)->Unit(benchmark::kMicrosecond);

void BM_HundredCyclesHeap(benchmark::State& state) {
    auto shop = NewShop();
    shop->Open(nullptr, 0);
    shop->Close();
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 100; ++i) {
            fixture::GiveCashShopTables(*shop);
            shop->Open(nullptr, 0);
            shop->Close();
        }
        state.counters["heap_growth_bytes"] = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    }
}
BENCHMARK(BM_HundredCyclesHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
