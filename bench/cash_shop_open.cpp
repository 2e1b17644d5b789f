// The shop's opening and closing (the tables of our own writer, no sprite files: every load
// is tried and fails as it would for a missing file; and over the sample folder, whose shop art
// is read and made into textures), a fitting click on a full catalogue, and the heap after 100
// open-close cycles (reported as a counter, in bytes).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "core/ResourceConfig.h"
#include "features/CashShop.h"
#include "support/CashShopTables.h"
#include "support/SampleData.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "tables/PathTables.h"
#include "tables/TblClasses.h"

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

// The sample folder as the working folder, with its path tables, on a display of its own.
struct SampleFolder {
    SampleFolder() {
        ok = display.Ready() && fixture::WriteSampleData(cwd.Path());
        if (!ok) return;
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        LoadPathTables();
        ok = g_pResourcePathTbl != nullptr;
    }
    fixture::ScopedCwd cwd{"benchcashopen"};
    fixture::TestDisplay display{1024, 768};
    bool ok = false;
};

SampleFolder& TheSampleFolder() {
    static SampleFolder f;
    return f;
}

// One opening and closing with the sample shop art (the files in the system's cache after the
// first); the shop is new each time when `fresh`.
void OpenCloseSampleArt(benchmark::State& state, bool fresh) {
    if (!TheSampleFolder().ok) return state.SkipWithError("no sample folder");
    auto shop = NewShop();
    bool framed = true;
    for (auto _ : state) {
        if (fresh) shop = NewShop();
        fixture::GiveCashShopTables(*shop);
        shop->Open(nullptr, 0);
        framed = framed && shop->m_pSprFrame != nullptr;
        shop->Close();
        benchmark::ClobberMemory();
    }
    if (!framed) state.SkipWithError("the sample folder lacks the shop's frame");
}
void BM_OpenCloseSampleArt(benchmark::State& state) { OpenCloseSampleArt(state, false); }
BENCHMARK(BM_OpenCloseSampleArt)->Unit(benchmark::kMillisecond);
void BM_OpenCloseSampleArtNewShop(benchmark::State& state) { OpenCloseSampleArt(state, true); }
BENCHMARK(BM_OpenCloseSampleArtNewShop)->Unit(benchmark::kMillisecond);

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
