// The player's own features on their hot paths: the emoticon shortcut search of a sent chat
// line, and the fame discount asked for every price a store list shows. Each beside a plain
// baseline of the same work's size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "support/ScopedCwd.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

// A 200-character line that holds none of the shortcuts, so that every one is tried at every
// position; and 100 shortcuts spread over the four lists.
std::u16string Line() {
    std::u16string line;
    while (line.size() < 200) line += u"the Quick brown fox jumps over a lazy dog ";
    line.resize(200);
    return line;
}
EmoticonKeyTable Shortcuts() {
    EmoticonKeyTable t;
    for (int i = 0; i < 100; ++i) {
        std::u16string text = u"zq" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                              std::u16string(1, static_cast<char16_t>(u'A' + i / 26));
        t.AddEntry(i % 4, EmoticonCheat(6110000 + i, text.c_str()));
    }
    return t;
}

void FindByText(benchmark::State& st) {
    const EmoticonKeyTable t = Shortcuts();
    const std::u16string line = Line();
    for (auto _ : st) benchmark::DoNotOptimize(t.FindByText(line.c_str()).m_nEmoticonId);
}
BENCHMARK(FindByText)->Unit(benchmark::kMicrosecond);

// Shortcuts whose every pair of characters occurs in the line but never whole (two words of
// the line that never follow each other there): each is searched for, none found.
void FindByTextNearMisses(benchmark::State& st) {
    const std::u16string line = Line();
    const char16_t* words[] = {u"the", u"Quick", u"brown", u"fox", u"jumps", u"over", u"a", u"lazy", u"dog"};
    EmoticonKeyTable t;
    for (int i = 0; i < 100; ++i) {
        const int a = i % 9, b = (a + 2 + (i / 9) % 7) % 9;
        const std::u16string text = std::u16string(words[a]) + u" " + words[b];
        t.AddEntry(i % 4, EmoticonCheat(6110000 + i, text.c_str()));
    }
    for (auto _ : st) benchmark::DoNotOptimize(t.FindByText(line.c_str()).m_nEmoticonId);
}
BENCHMARK(FindByTextNearMisses)->Unit(benchmark::kMicrosecond);

// Baseline: 100 plain searches of a 4-character text in the same line.
void PlainFind100(benchmark::State& st) {
    const std::u16string line = Line();
    const std::u16string key = u"zqaA";
    for (auto _ : st) {
        size_t n = 0;
        for (int i = 0; i < 100; ++i) n += line.find(key) == std::u16string::npos;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(PlainFind100)->Unit(benchmark::kMicrosecond);

// A store item table of 3000 records over 30 stores, every tenth item on fame sale.
struct StoreTables {
    StoreTables() {
        fixture::TblWriter w({{5, "nID"}, {5, "nShopNumber"}, {1, "byUse"}, {1, "byPortable"}, {5, "nItemID"},
                              {5, "nCount"}, {1, "byKind"}, {5, "nValue13"}, {1, "byValue17"}, {1, "byFameSale"}});
        for (int i = 0; i < 3000; ++i)
            w.Row({int64_t{i + 1}, int64_t{10000 + i % 30}, int64_t{1}, int64_t{1}, int64_t{8000000 + i},
                   int64_t{100 + i}, int64_t{0}, int64_t{-1}, int64_t{0}, int64_t{i % 10 == 0}});
        cwd.Dir().Write("zKorea/Chart/tb_NpcStoreItem.tbl", w.Bytes());
        g_nNation = 0;
        cfg = std::make_unique<CResourceCfg>(kResourceCfgPath);
        cfg->CheckResourcePaths();
        g_pResourceCfg = cfg.get();
        g_pNpcStoreItemTbl = new NpcStoreItemTbl;
        g_nStoreNpcId = 10000;
        g_MyInfoState.m_nFame = 2600;
    }
    ~StoreTables() {
        delete g_pNpcStoreItemTbl;
        g_pNpcStoreItemTbl = nullptr;
        g_pResourceCfg = nullptr;
    }
    fixture::ScopedCwd cwd{"vdbenchstore"};
    std::unique_ptr<CResourceCfg> cfg;
};

// One price per iteration, the items of the open store in turn (the index is built by the
// first call, before the timing).
void ApplyFameDiscount(benchmark::State& st) {
    StoreTables tables;
    benchmark::DoNotOptimize(g_MyInfoState.ApplyFameDiscount(1000, 8000000));
    int i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(g_MyInfoState.ApplyFameDiscount(1000 + i, 8000000 + (i % 100) * 30));
        ++i;
    }
}
BENCHMARK(ApplyFameDiscount)->Unit(benchmark::kNanosecond);

// Baseline: the same price arithmetic without the table.
void PlainDiscount(benchmark::State& st) {
    int i = 0;
    for (auto _ : st) {
        const int64_t amount = 1000 + i;
        benchmark::DoNotOptimize(static_cast<int32_t>(amount - amount * 7 / 100));
        ++i;
    }
}
BENCHMARK(PlainDiscount)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
