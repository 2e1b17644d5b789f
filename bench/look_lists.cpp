// The appearance window's eye and hair radios over full look tables (a record for every id of
// each range, few of them the player's to change to, so the walk runs to the end), and the raid
// window's cut-line tab, whose request waits 100 ms for its reply. The targets: at most 5 ms a
// list; the tab records the wait.
#include <benchmark/benchmark.h>

#include <vector>

#include "CheckRuns.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "features/CADRaidRanking.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "LookTables.h"
#include "ui/ItemUseTrade.h"
#include "ui/events/minigames/LookShop.h"

namespace {

using benchlook::LookWindow;

void RunList(benchmark::State& st, void (*list)()) {
    if (!benchlook::LoadFullTables()) {
        st.SkipWithError("look tables not loaded");
        return;
    }
    LookWindow w;
    // The records are matched with the player's sex.
    const int8_t sex = g_MyInfoState.m_cSex;
    g_MyInfoState.m_cSex = benchlook::kPlayerByte;
    for (auto _ : st) {
        list();
        benchmark::DoNotOptimize(g_n71605Count);
    }
    g_MyInfoState.m_cSex = sex;
    if (g_n71605Count != 40) st.SkipWithError("the list did not take the player's 40 looks");
}

void ListEyes(benchmark::State& st) { RunList(st, ListEyeLooks); }
void ListHair(benchmark::State& st) { RunList(st, ListHairLooks); }
BENCHMARK(ListEyes)->Unit(benchmark::kMillisecond);
BENCHMARK(ListHair)->Unit(benchmark::kMillisecond);

// The cut-line tab of the raid window: the request goes out, then the main thread waits.
void RaidCutLineTab(benchmark::State& st) {
    CADRaidRanking raid;
    CADRaidRanking* saved = g_pADRaidRanking;
    g_pADRaidRanking = &raid;
    for (auto _ : st) {
        CGUIControl* none = nullptr;
        OnADRaidRankingEvent(0, 71970, none);
    }
    g_pADRaidRanking = saved;
}
BENCHMARK(RaidCutLineTab)->Unit(benchmark::kMillisecond)->Iterations(benchcheck::FixedIterations(10))->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
