// One frame of a 7-row NPC store page (two items a row, names cut to the column, prices) and
// of a 10-row auction page, drawn on a 1024 x 768 back buffer. The baseline queues the same
// texts and icons straight to the font manager and the sprites in the same run, so the ratio
// is the lists' own share.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

struct Scene {
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{24, 24, 0x40A040}});
    CGUIDialog store{27000};
    CGUIDialog auction{70692};
    CGUIListBoxMCol* storeList = nullptr;
    CGUIListBoxMCol* auctionList = nullptr;
    Scene() {
        for (int i = 0; i < 24; ++i) g_mapItemIcon[8100001 + i].pSprite = icon.get();
        store.SetVisible(true);
        store.AddListBoxMCol(27004, 4, 91, 152, 42, 7, &storeList);
        storeList->m_nSBWidth = 16, storeList->m_nBorder = 1, storeList->m_nMargin = 8, storeList->m_cRowInset = 2;
        storeList->UpdateRects();
        for (int i = 0; i < 14; ++i) storeList->AddItemPair(8100001 + i, 1000 + 37 * i);
        auction.SetVisible(true);
        CGUIStatic* page = nullptr;
        auction.AddStatic(70710, 900, 0, nullptr, 0, true, &page);
        page->SetText(u"1");
        auction.AddListBoxMCol(70703, 287, 117, 482, 39, 10, &auctionList);
        auctionList->m_nSBWidth = 16, auctionList->m_nBorder = 1, auctionList->m_nMargin = 3;
        auctionList->m_cRowInset = 10;
        auctionList->UpdateRects();
        for (int i = 0; i < 10; ++i) {
            AuctionSaleEntry e;
            e.nItemID = 8100001 + i;
            e.nLevel = i;
            e.an10[5] = 100000 * i;
            auctionList->AddList2Item(0, e);
        }
    }
    ~Scene() { g_mapItemIcon.clear(); }
};

void BM_StoreAndAuctionPages(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.storeList->Render();
        s.auctionList->Render();
    }
    state.SetLabel("7-row store page + 10-row auction page per frame");
}
BENCHMARK(BM_StoreAndAuctionPages)->Unit(benchmark::kMicrosecond);

// The same icons and about the same texts, queued directly.
void BM_BaselineDirectDraws(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i) {
            s.icon->DrawCenter(0, 20 + (i % 2) * 152, 100 + (i / 2) * 42);
            char16_t price[32];
            FormatThousands(1000 + 37 * i, price);
            g_pFontManager->DrawText(150, 100 + i * 20, u"Item name", 0x110001u, 0.66f, 0xFFFFFF9Bu, 255, 0xFF000000u);
            g_pFontManager->DrawText(150, 110 + i * 20, price, 0x110001u, 0.66f, 0xFFFFFFFFu, 255, 0xFF000000u);
        }
        g_pFontManager->Flush();
    }
    state.SetLabel("24 icons and 48 texts queued directly");
}
BENCHMARK(BM_BaselineDirectDraws)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
