// The couple and event features' per-click and per-frame work. The gift window's refusal tests
// run at every click on the gift icon or button: all 43 pass when nothing refuses, the case
// timed here, over a GUI manager with a full game's count of dialogs and the window-mode list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CGiftDoll.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/CWindowMode.h"

namespace {

// --- gift doll ---
struct GiftWorld {
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<std::unique_ptr<CWindowMode>> modes;
    GiftWorld() {
        // The tested dialogs last, so every lookup walks the whole list.
        for (int i = 0; i < 300; ++i) {
            dialogs.push_back(std::make_unique<CGUIDialog>(100000 + i));
            dialogs.back()->m_nID = 100000 + i;
        }
        for (int id : {800000, 27000, 71542, 70385, 35400, 71490, 70563}) {
            dialogs.push_back(std::make_unique<CGUIDialog>(id));
            dialogs.back()->m_nID = id;
        }
        for (auto& d : dialogs) g_GUIManager.m_Dialogs.Add(d.get());
        dialogs[300]->SetVisible(true);  // the item-process window is open, in no refused mode
        for (int m = 500001; m <= 500086; ++m) {
            modes.push_back(std::make_unique<CWindowMode>());
            modes.back()->m_nModeId = m;
            g_WindowModeList.push_back(modes.back().get());
        }
        g_nTheme = 2, g_nStage = 1;
        g_MyInfoState.m_nGuildWarState = 0;
    }
    ~GiftWorld() {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_WindowModeList.clear();
    }
};

void BM_CanOpenGiftWindow(benchmark::State& state) {
    GiftWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(CGiftDoll::CanOpenGiftWindow());
}
BENCHMARK(BM_CanOpenGiftWindow);
// --- end of gift doll ---

}  // namespace

BENCHMARK_MAIN();
