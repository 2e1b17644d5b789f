// The appearance window's eye and hair radios over full look tables (a record for every id of
// each range, few of them the player's to change to, so the walk runs to the end), and the raid
// window's cut-line tab, whose request waits 100 ms for its reply. The targets: at most 5 ms a
// list; the tab records the wait.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "features/CADRaidRanking.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "support/ItemFileWriter.h"
#include "ui/ItemUseTrade.h"
#include "ui/events/minigames/LookShop.h"

namespace {

constexpr int kJob = 2;

// Every id of the range, one in 2,500 a changeable look of the player's job.
void FillRange(CGrowArray<ItemRec9010000>& out, int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id) {
        ItemRec9010000 r{};
        r.id = id;
        const bool mine = (id - first) % 2500 == 2499;
        r.classFlag = mine ? 1 : (id % 3 == 0 ? 1 : 0);
        r.sexLimit = static_cast<uint8_t>(mine ? kJob : 1);
        r.indexValue = 3;
        out.Append(r);
    }
}

bool LoadFullTables() {
    static bool loaded = [] {
        fixture::ItemFileWriter w;
        FillRange(w.items.cat16, 9110000, 9209999);
        FillRange(w.items.cat17, 9010000, 9109999);
        const std::vector<uint8_t> bytes = w.Plain();
        return g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }();
    return loaded;
}

struct LookWindow {
    CGUIDialog d{71605};
    LookWindow() {
        for (int id : {71609, 71610, 71611}) d.AddRadioButton(id, 3, 10 + 30 * (id - 71609), 10, nullptr, 0, true, id == 71609);
        d.AddInvenListBox(71612, 10, 60, 38, 38, 4, 6);
        d.AddStatic(71607, 0, 0, nullptr, 0, true);
        d.AddStatic(71608, 0, 0, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&d);
    }
    ~LookWindow() {
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
            if (g_GUIManager.m_Dialogs.GetAt(i) == &d) g_GUIManager.m_Dialogs.Remove(i);
    }
};

void RunList(benchmark::State& st, void (*list)()) {
    if (!LoadFullTables()) {
        st.SkipWithError("look tables not loaded");
        return;
    }
    LookWindow w;
    g_MyInfoState.m_cJob1 = kJob;
    for (auto _ : st) {
        list();
        benchmark::DoNotOptimize(g_n71605Count);
    }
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
BENCHMARK(RaidCutLineTab)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
