// The inventory grid's per-frame questions: which of a tab's 72 cells the open service window
// accepts, for each registered window mode in turn, beside a plain walk of the same records so
// that the figure is a ratio that survives a noisy machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/CWindowMode.h"
#include "ui/WindowModeItems.h"
#include "gui/CGUIInvenListBox.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/SampleInventory.h"
#include "support/SolidSprite.h"

namespace {

// The interaction window up with the mode records registered, and a full tab of mixed items.
struct Window {
    CGUIDialog dialog{800000};
    Window() {
        dialog.SetVisible(true);
        for (int i = 0; i < 7; ++i) dialog.AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true);
        g_GUIManager.m_Dialogs.Add(&dialog);
        RegisterWindowModes(false);
        g_MyInfoState.m_bLoaded = true;
        const int32_t ids[] = {8010016, 8110027, 8921021, 8980105, 9210011, 8510012, 8990097, 7410001, 8929022};
        for (int page = 0; page < 5; ++page)
            for (int s = 0; s < 72; ++s) {
                _ITEM_INFO& r = g_MyInfoState.m_aInven[page][s];
                r.nItemID = ids[(s + page) % 9];
                r.sCount = static_cast<int16_t>(1 + s % 20);
            }
    }
    ~Window() {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_WindowModeList.clear();
    }
};

// Every registered mode open in turn: 72 cells of tab 1 judged per mode.
void BM_IsItemUsableInWindowMode72PerMode(benchmark::State& state) {
    Window w;
    size_t m = 0;
    for (auto _ : state) {
        CWindowMode* mode = g_WindowModeList[m++ % g_WindowModeList.size()];
        mode->m_bOpen = 1;
        int usable = 0;
        for (int s = 0; s < 72; ++s)
            usable += IsItemUsableInWindowMode(g_MyInfoState.m_aInven[0][s].nItemID, s, 1) ? 1 : 0;
        mode->m_bOpen = 0;
        benchmark::DoNotOptimize(usable);
    }
}
BENCHMARK(BM_IsItemUsableInWindowMode72PerMode)->Unit(benchmark::kMicrosecond);

// The same 72 record copies with no rule applied.
void BM_RecordWalk72Baseline(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        int filled = 0;
        for (int s = 0; s < 72; ++s) {
            _ITEM_INFO r;
            g_MyInfoState.GetItem(&r, 1, static_cast<unsigned>(s));
            filled += r.nItemID > 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(filled);
    }
}
BENCHMARK(BM_RecordWalk72Baseline)->Unit(benchmark::kMicrosecond);

// One frame of the inventory grid with 24 items whose cells carry marks (sealed, state flags,
// counts, tiers), on the software device: alone, and with the interaction window open.
struct GridFrame {
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{20, 20, 0x00FF00}});
    std::unique_ptr<fixture::ScopedInventoryWindow> inv;
    explicit GridFrame(int page) {
        device->Create(nullptr, 1024, 768, true);
        device->SetScreenTransform(1024, 768);
        g_pD3DDevice = device.get();
        g_MyInfoState.m_bLoaded = true;
        inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 100, 50);
        inv->SelectTab(page - 1);
        for (int s = 0; s < 24; ++s) {
            _ITEM_INFO& r = g_MyInfoState.m_aInven[page - 1][s];
            r = _ITEM_INFO{};
            r.nItemID = 8010001 + s;
            r.sCount = static_cast<int16_t>(2 + s);
            r.byFlag = s % 3 == 0;
            r.sState5 = static_cast<int16_t>(s % 3);
            g_mapItemIcon[r.nItemID].pSprite = icon.get();
        }
    }
    ~GridFrame() {
        inv.reset();
        g_mapItemIcon.clear();
        g_pD3DDevice = nullptr;
    }
    void Draw() {
        device->BeginScene();
        inv->Grid()->Render();
        device->EndScene();
    }
};

void BM_InventoryGrid24MarkedCells(benchmark::State& state) {
    GridFrame f(3);
    for (auto _ : state) f.Draw();
}
BENCHMARK(BM_InventoryGrid24MarkedCells)->Unit(benchmark::kMicrosecond);

void BM_InventoryGridWithServiceWindow(benchmark::State& state) {
    Window w;
    GridFrame f(1);
    for (CWindowMode* m : g_WindowModeList) m->m_bOpen = m->m_nModeId == 500035 || m->m_nModeId == 500010;
    for (auto _ : state) f.Draw();
}
BENCHMARK(BM_InventoryGridWithServiceWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
