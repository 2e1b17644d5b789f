// The NPC store over a table of 5,000 articles: one tab fill of the store list and one purchase
// of an article listed late in the table, each against a plain walk of the same records.
// Target: a tab fill and a purchase each at most 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "support/NpcStoreTables.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/npc/NpcStorePurchase.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

constexpr int kNpcBenchArticles = 5000, kNpcBenchStores = 10;
constexpr int32_t kNpcBenchStore = 51;

// 5,000 articles over ten stores and five tabs; the open store lists 500 of them, 100 per tab.
std::vector<fixture::StoreArticleRow> NpcBenchArticles() {
    std::vector<fixture::StoreArticleRow> rows;
    for (int i = 0; i < kNpcBenchArticles; ++i)
        rows.push_back({i + 1, kNpcBenchStore - 5 + i % kNpcBenchStores, 1, static_cast<uint8_t>(1 + (i / kNpcBenchStores) % 5),
                        8010000 + i, 100 + i, 0, -1, 0, 0});
    return rows;
}

struct NpcBenchStore {
    NpcBenchStore() : tables(NpcBenchArticles(), {{41, kNpcBenchStore, 4213004, 1, 1, 1, {1, 1, 1, 1, 1}, "Bench"}}) {
        BuildCharacterDialogs();
        BuildPartyTradeDialogs();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_i64Money = 1LL << 40;
        g_nStoreNpcId = kNpcBenchStore;
        g_bShopView = 1;
        g_Dialog27000.SetVisible(true);
        g_Dialog27000.GetButton(27001)->m_nKeptValue = 4213004;
        list = dynamic_cast<CGUIListBoxMCol*>(g_Dialog27000.GetControl(27004, GUI_CONTROL_LISTBOX_MCOL));
    }
    ~NpcBenchStore() { DestroyGameDialogs(); }
    fixture::ScopedNpcStoreTables tables;
    CGUIListBoxMCol* list = nullptr;
};

void NpcStorePlainWalk(benchmark::State& st) {
    NpcBenchStore store;
    for (auto _ : st) {
        int n = 0;
        g_pNpcStoreItemTbl->Walk([&](const TB_NPCSTOREITEM& r) {
            n += r.nStoreNumber == kNpcBenchStore && r.byTab == 1;
            return false;
        });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(NpcStorePlainWalk)->Unit(benchmark::kMicrosecond);

void NpcStoreTabFill(benchmark::State& st) {
    NpcBenchStore store;
    int tab = 0;
    for (auto _ : st) {
        SelectNpcStoreTab(1 + tab++ % 5);
        if (!store.list->GetItem(49)) {
            st.SkipWithError("the tab lists fewer than 100 articles");
            break;
        }
    }
}
BENCHMARK(NpcStoreTabFill)->Unit(benchmark::kMicrosecond);

void NpcStorePurchase(benchmark::State& st) {
    NpcBenchStore store;
    SelectNpcStoreTab(5);
    // The last article of the tab: its listing lies near the end of the table.
    store.list->m_nSelected = 49;
    store.list->m_cSelHalf = 1;
    CGUIButton* buy = g_Dialog27000.GetButton(27001);
    for (auto _ : st) {
        BuyNpcStoreItem(buy);
        if (g_FieldServer.m_Sent.size() != 1) {
            st.SkipWithError("the purchase sent no request");
            break;
        }
        g_FieldServer.m_Sent.clear();
    }
}
BENCHMARK(NpcStorePurchase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
