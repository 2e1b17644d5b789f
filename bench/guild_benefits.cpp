// The guild benefits window's tab switch over a full benefits table (every level of the four
// benefit types): each benefit tab sets its levels' pictures and formats its costs and the points. The target: at
// most 100 us a tab.
#include <benchmark/benchmark.h>

#include "gui/CGUIDialog.h"
#include "support/GuildBenefitsTable.h"
#include "ui/GameDialogs.h"
#include "ui/events/features/GuildBenefits.h"

namespace {

void BuildWindow(CGUIDialog& d) {
    d.RemoveAllControls();
    for (int i = 0; i < 5; ++i) d.AddRadioButton(71155 + i, 0, 10 + 50 * i, 10, nullptr, 0, true, i == 0);
    for (int id = 71153; id <= 71154; ++id) d.AddStatic(id, 0, 0, nullptr, 0, true);
    for (int id = 71160; id <= 71230; ++id)
        if (id != 71161) d.AddStatic(id, 0, 0, nullptr, 0, true);
}

void ShowGuildBenefitsTabs(benchmark::State& st) {
    fixture::ScopedGuildBenefits table(fixture::FullGuildBenefitRows());
    if (!table.Loaded()) {
        st.SkipWithError("benefits table not loaded");
        return;
    }
    BuildWindow(g_Dialog71151);
    int tab = 0;
    for (auto _ : st) {
        ShowGuildBenefitsTab(71156 + tab);
        tab = (tab + 1) % 4;
        benchmark::ClobberMemory();
    }
    g_Dialog71151.RemoveAllControls();
}
BENCHMARK(ShowGuildBenefitsTabs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
