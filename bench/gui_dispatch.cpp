// The in-game event callback over a mix of ids: rows that answer, ids no row names, the NPC
// dialog's quest-button block and the side-list rows that are rewritten first; no control, so
// no sound and no re-layout. Allocations are counted: the dispatch makes none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "gui/CGUIControl.h"
#include "stage/MyStage.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"

namespace {
std::atomic<long> g_nAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    ++g_nAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Sample {
    int event, id;
};

// Matched rows whose answers do nothing without their control or event, unmatched ids in and
// out of the quest-button block, and the four side-list rows. The target: at most 1 us an
// event and no allocation.
constexpr Sample kSample[] = {
    {257, 30004}, {257, 30011}, {257, 37036}, {257, 12345}, {257, 45123}, {257, 49600}, {769, 17001},
    {257, 11062}, {257, 11063}, {257, 11064}, {257, 11065}, {1025, 70404}, {257, 1},     {513, 70142},
    // The service panel's Start and Cancel.
    {257, 800014}, {257, 800015},
    // The inventory window's buttons and the input box's answers, without their dialogs.
    {257, 11036}, {257, 11060}, {257, 11061}, {257, 11070}, {257, 11083}, {257, 33003}, {257, 33004},
    // The warehouse, trade, shop and personal shop buttons.
    {257, 24001}, {257, 25008}, {257, 27009}, {257, 24227}, {257, 24212}, {257, 24161}, {257, 15204}, {257, 27011},
    // Cancel buttons, the options dialog's boxes and capture presets, the menu bar and a submenu entry.
    {257, 800016}, {257, 71656}, {1025, 17021}, {1025, 17049}, {769, 17041}, {257, 29054}, {257, 29058}, {257, 29004},
    // The stat, parcel, quest tracker, minimap, pet and chat bar buttons, without their windows.
    {257, 10101}, {257, 15304}, {257, 16055}, {257, 28002}, {257, 18401}, {257, 22001},
    // The item service dialogs and the answers that only close, without their dialogs.
    {257, 70389}, {257, 70892}, {257, 61009}, {257, 70829}, {257, 70832}, {257, 71695}, {257, 75037},
    // The auction's sort buttons, the exchange shops' exchange and exit buttons and the cash
    // purchase and gift buttons, without their windows.
    {257, 70706}, {257, 70787}, {257, 70423}, {257, 70798}, {257, 70377}, {257, 70010}, {257, 70110}, {257, 70111},
    // A warp point row and the delete with no place saved, the key window's cancel, the card
    // lighting buttons with no choice open, the selection box's send and the follow OK without
    // their dialogs.
    {769, 50305}, {257, 50303}, {257, 60002}, {769, 50504}, {257, 50502}, {257, 50503}, {257, 50528}, {257, 37773},
    // The dungeon entry's entry buttons (38124 answers nothing) and close, a benefits tab and the
    // log's page, a result window's close, an event list's hint and option, without their windows.
    {257, 38101}, {257, 38124}, {257, 37900}, {257, 71156}, {257, 71176}, {257, 70641}, {257, 70326}, {257, 70312},
};

void BM_OnGUIEvent(benchmark::State& state) {
    std::memset(g_ConvenientPageSlots, 0, sizeof g_ConvenientPageSlots);
    for (int row = 0; row < 4; ++row) {
        const int32_t action = 60000 + row;
        std::memcpy(g_ConvenientPageSlots[row].aby4, &action, 4);
        g_ConvenientPageSlots[row].aby4[6] = static_cast<uint8_t>(row);
    }
    g_MyStage.m_acDrawerSlotState[1] = g_MyStage.m_acDrawerSlotState[3] = -1;
    const long before = g_nAllocations.load();
    size_t i = 0;
    for (auto _ : state) {
        const Sample& s = kSample[i++ % std::size(kSample)];
        OnGUIEvent(s.event, s.id, nullptr);
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(g_nAllocations.load() - before);
}
BENCHMARK(BM_OnGUIEvent);

// The row lookup alone over the same ids: what the dispatch costs beyond finding its row.
void BM_FindGuiEventRow(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        const GuiEventRow* row = FindGuiEventRow(kSample[i++ % std::size(kSample)].id);
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_FindGuiEventRow);

}  // namespace

BENCHMARK_MAIN();
