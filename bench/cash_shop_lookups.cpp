// The shop's lookups as the tooltip asks them (an id no list holds walks every row of every
// list it reads: 16 full lists, 4,800 rows), loading the lists when the shop opens beside two
// copies of the block, and a sub-tab change on a full list.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "features/CashShop.h"

namespace {

// Every list the lookups and the pages read, all 300 rows filled.
const CashShopItemLists& FullLists() {
    static std::unique_ptr<CashShopItemLists> lists = [] {
        auto l = std::make_unique<CashShopItemLists>();
        for (int subTab : {1111, 1112, 1113, 1114, 1115, 1116, 1117, 1121, 1122, 1123, 1171, 1152, 1153, 1154, 1155,
                           1156, 1181, 1182, 1183}) {
            _CASHSHOP_ITEM* list = l->List(subTab);
            for (int i = 0; i < CashShopItemLists::kRows; ++i) {
                list[i].nItemID = 8110000 + subTab * 1000 + i;
                list[i].nPrice = i;
                list[i].bySale = 1;
            }
        }
        return l;
    }();
    return *lists;
}

CashShop& FullShop() {
    static std::unique_ptr<CashShop> shop = [] {
        auto s = std::make_unique<CashShop>();
        s->Open(nullptr, 0);
        s->LoadLists(&FullLists());
        return s;
    }();
    return *shop;
}

void BM_GetListPriceAbsent(benchmark::State& state) {
    CashShop& shop = FullShop();
    for (auto _ : state) benchmark::DoNotOptimize(shop.GetListPrice(7000001));
}
BENCHMARK(BM_GetListPriceAbsent);

void BM_GetPriceAbsent(benchmark::State& state) {
    CashShop& shop = FullShop();
    for (auto _ : state) benchmark::DoNotOptimize(shop.GetPrice(7000001));
}
BENCHMARK(BM_GetPriceAbsent);

void BM_LoadLists(benchmark::State& state) {
    CashShop& shop = FullShop();
    for (auto _ : state) {
        shop.LoadLists(&FullLists());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadLists);

// The baseline of LoadLists: two copies of the block.
void BM_TwoBlockCopies(benchmark::State& state) {
    CashShop& shop = FullShop();
    const CashShopItemLists& source = FullLists();
    for (auto _ : state) {
        std::memcpy(shop.m_Lists.abBytes, source.abBytes, CashShopItemLists::kBytes);
        std::memcpy(shop.m_LookupLists.abBytes, source.abBytes, CashShopItemLists::kBytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TwoBlockCopies);

void BM_SelectSubTabFullList(benchmark::State& state) {
    CashShop& shop = FullShop();
    shop.SelectTab(1101);
    for (auto _ : state) {
        shop.SelectSubTab(1113);
        benchmark::DoNotOptimize(shop.m_nPageCount);
    }
}
BENCHMARK(BM_SelectSubTabFullList);

}  // namespace

BENCHMARK_MAIN();
