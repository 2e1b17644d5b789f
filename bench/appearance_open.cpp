// The appearance window's opening over a full eye table (a record for every id of the range,
// few of them offered to the player's gender, so the walk runs to the end) and its skin radio
// over the 99 skin ids, each looked up. The target: the opening at most 3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "objects/StartupObjects.h"
#include "LookTables.h"
#include "ui/ItemUseTrade.h"
#include "ui/handlers/growth/AppearanceWindow.h"
#include "ui/handlers/growth/ItemLookHandIns.h"

namespace {

// The window and the preview figure the opening dresses.
struct Window : benchlook::LookWindow {
    Window() {
        CreateAppearancePreview();
        g_MyInfoState.m_cSex = benchlook::kPlayerByte;
    }
    ~Window() { ReleaseAppearancePreview(); }
};

void Open(benchmark::State& st) {
    if (!benchlook::LoadFullTables()) return st.SkipWithError("look tables not loaded");
    Window w;
    for (auto _ : st) {
        OpenAppearanceWindow();
        benchmark::DoNotOptimize(g_n71605Count);
    }
    if (g_n71605Count != 40) st.SkipWithError("the opening did not take the player's 40 eyes");
}

void Skins(benchmark::State& st) {
    if (!benchlook::LoadFullTables()) return st.SkipWithError("look tables not loaded");
    Window w;
    for (auto _ : st) {
        ShowSkinChoices();
        benchmark::DoNotOptimize(g_n71605Count);
    }
}

BENCHMARK(Open)->Unit(benchmark::kMillisecond);
BENCHMARK(Skins)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
