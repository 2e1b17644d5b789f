// One frame of the open shop: its update step and its drawing with a full page carrying every
// badge, the storage full, all 100 buttons shown and the mouse over a cell, beside a copy of
// one 1024 x 768 x 2 frame. The panel's text drawing calls per frame are reported.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "FrameCopy.h"
#include "core/FrameCounter.h"
#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/CashShopWindow.h"
#include "support/CashShopWriter.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// Frame sets up one complete scene before any timing: solid-colour sprites, a 300-row list for
// sub-tab 1121, a storage packet, a balance packet and the mouse position. BM_CashShopFrame then
// steps the frame counter and runs Update and Render on that same shop, and the second benchmark
// gives the memory copy to compare it with. The shop holds plain pointers to sprites that Frame
// owns, so they must be taken back before Frame's members are destroyed.
struct Frame {
    fixture::TestDisplay display{1024, 768};
    fixture::CashShopWindow window;
    std::unique_ptr<jSprite> stand, mini, digits, icon, small;
    Frame() {
        CashShop& shop = window.Shop();
        stand = fixture::MakeSolidSprite({{800, 440, 0x102030}, {80, 80, 0x4080F8}, {4, 4, 0}, {62, 62, 0x204060}, {20, 20, 0xF8F800}});
        std::vector<fixture::SolidFrame> m, d;
        // Each frame gets its own shade, and the multiplication stays inside one colour byte: the
        // last is 26 * 0x080000 = 0xD00000, and for the digits 20 * 0x000800 = 0x00A000.
        for (int n = 0; n < 26; ++n) m.push_back({16, 16, 0x080000u * static_cast<uint32_t>(n + 1)});
        for (int n = 0; n < 20; ++n) d.push_back({7, 10, 0x000800u * static_cast<uint32_t>(n + 1)});
        mini = fixture::MakeSolidSprite(m);
        digits = fixture::MakeSolidSprite(d);
        icon = fixture::MakeSolidSprite({{32, 32, 0x00FC00}});
        small = fixture::MakeSolidSprite({{36, 36, 0xF80000}});
        shop.m_pSprStand = stand.get();
        shop.m_pSprMiniIcon = mini.get();
        shop.m_pSprDigits = digits.get();
        shop.m_pSprSelect = shop.m_pSprOverlay = shop.m_pSprThumb = small.get();
        shop.m_pSprSeanceBonus = shop.m_pSprSeanceEvent = small.get();
        window.FillList(1121, 300);
        _CASHSHOP_ITEM* list = shop.m_Lists.List(1121);
        for (int i = 0; i < 300; ++i) {
            g_mapItemIcon[list[i].nItemID].pSprite = icon.get();
            // Odd rows get a list price one above their price, even rows an equal one, so both
            // cases are on the page.
            list[i].nListPrice = list[i].nPrice + (i % 2);
            list[i].nMark = static_cast<int16_t>(1 + i % 2);
            list[i].chSeanceBonus = 2;
            list[i].bySeanceEvent = 1;
            list[i].nCount = 1 + i % 3;
        }
        shop.SelectSubTab(1121);
        shop.SetSelected(1121, 3);
        std::vector<fixture::CashStorageSlot> slots;
        // The ids come from the first 80 rows of the list, which were given an icon above, so
        // every storage slot has a sprite in g_mapItemIcon.
        for (int s = 0; s < 80; ++s) slots.push_back({s, list[s].nItemID, 5});
        const auto storage = fixture::CashStoragePacket(slots, 0);
        shop.OnStorage(storage.data(), storage.size());
        const auto balance = fixture::CashBalancePacket(100000, 2000);
        shop.OnBalance(balance.data(), balance.size());
        for (int i = 0; i < shop.m_nButtonCount; ++i) {
            shop.m_pButtons[i].m_bShow = true;
            // The remainder keeps x between 100 and 892, inside the 1024-pixel display.
            shop.m_pButtons[i].SetPos(100 + 8 * (i % 100), 600);
        }
        g_nMouseX = shop.m_aptCell[2].x, g_nMouseY = shop.m_aptCell[2].y;
    }
    // This body runs before the members go, and they go in reverse order: sprites first, then the
    // window, then the display. The icon map is global and would otherwise keep pointers to the
    // freed icon.
    ~Frame() {
        g_mapItemIcon.clear();
        // The sprites are the benchmark's: the shop's closing frees those it loaded, not these.
        CashShop& shop = window.Shop();
        shop.m_pSprStand = shop.m_pSprMiniIcon = shop.m_pSprDigits = nullptr;
        shop.m_pSprSelect = shop.m_pSprOverlay = shop.m_pSprThumb = nullptr;
        shop.m_pSprSeanceBonus = shop.m_pSprSeanceEvent = nullptr;
    }
};

void BM_CashShopFrame(benchmark::State& state) {
    Frame f;
    CashShop& shop = f.window.Shop();
    int64_t frames = 0;
    // The counter is static and runs on across calls of this function, so only the difference from
    // here belongs to this run.
    const int64_t before = CashShop::s_nTextDrawCalls;
    for (auto _ : state) {
        ++g_nFrameCount;
        shop.Update();
        shop.Render();
        ++frames;
    }
    state.counters["text_draws_per_frame"] =
        frames ? static_cast<double>(CashShop::s_nTextDrawCalls - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_CashShopFrame)->Unit(benchmark::kMillisecond);

void BM_CashShopFrameCopy(benchmark::State& state) { benchframe::HotFrameCopy(state); }
BENCHMARK(BM_CashShopFrameCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
