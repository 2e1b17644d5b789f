// Using items: one right click on the consumables tab that runs the whole chain of rules to
// its end, and one choice per rule-carrying window mode through the interaction window, beside
// a plain walk of the same records. Allocations are counted: a click makes none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "support/ItemFileWriter.h"
#include "support/SampleInventory.h"
#include "ui/CWindowMode.h"
#include "ui/ItemUseByWindowMode.h"

namespace {
std::atomic<long> g_nAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    ++g_nAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    ++g_nAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++g_nAllocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++g_nAllocations;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The interaction window with its slots and statics, the mode records, and full pages.
struct Scene {
    CGUIDialog dialog{800000};
    std::unique_ptr<fixture::ScopedInventoryWindow> inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 10, 10);
    Scene() {
        for (int i = 0; i < 7; ++i) dialog.AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true);
        for (int id : {800009, 800010, 800013}) dialog.AddStatic(id, 10, 60, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&dialog);
        RegisterWindowModes(false);
        g_MyInfoState.m_bLoaded = true;
        const int32_t ids[] = {8010016, 8110027, 8921021, 8980105, 9210011, 8510071, 8990097, 7410001, 8860500};
        for (int page = 0; page < 5; ++page)
            for (int s = 0; s < 72; ++s) {
                _ITEM_INFO& r = g_MyInfoState.m_aInven[page][s];
                r.nItemID = ids[(s + page) % 9];
                r.sCount = static_cast<int16_t>(1 + s % 20);
            }
        // A consumable with an item-table record that no rule names: the chain runs to its end.
        fixture::ItemFileWriter w;
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8860500));
        const auto bytes = w.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        inv->SelectTab(2);
    }
    ~Scene() {
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        inv.reset();
        g_GUIManager.m_Dialogs.RemoveAll();
        g_WindowModeList.clear();
    }
};

// A right click on a tab-3 cell whose item runs every step without a request.
void BM_RightClickConsumableChain(benchmark::State& state) {
    Scene scene;
    for (int s = 0; s < 72; ++s) g_MyInfoState.m_aInven[2][s].nItemID = 8860500;
    CGUIInvenListBox* grid = scene.inv->Grid();
    const int x = grid->m_rcBoundingBox.left + 18, y = grid->m_rcBoundingBox.top + 18;
    const long before = g_nAllocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(grid->HandleMouse(516, x, y, 0, 0));
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(g_nAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RightClickConsumableChain)->Unit(benchmark::kMicrosecond);

// One choice in each registered mode in turn, the item of a cell that mode's rule reads. The
// refusals that raise the message box allocate its text (the box takes a string); the rest
// allocate nothing.
void BM_ChoiceInEachMode(benchmark::State& state) {
    Scene scene;
    scene.dialog.SetVisible(true);
    size_t m = 0;
    const long before = g_nAllocations.load();
    for (auto _ : state) {
        CWindowMode* mode = g_WindowModeList[m % g_WindowModeList.size()];
        mode->m_bOpen = 1;
        const int page = 1 + static_cast<int>(m % 5), slot = static_cast<int>(m % 72);
        ItemUseByWindowMode(g_MyInfoState.m_aInven[page - 1][slot].nItemID, slot, page);
        mode->m_bOpen = 0;
        g_HeldItem.Reset();
        ++m;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(g_nAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChoiceInEachMode)->Unit(benchmark::kMicrosecond);

// A plain copy of one record, the smallest step every rule takes.
void BM_RecordCopyBaseline(benchmark::State& state) {
    Scene scene;
    unsigned s = 0;
    for (auto _ : state) {
        _ITEM_INFO r;
        g_MyInfoState.GetItem(&r, 3, s++ % 72);
        benchmark::DoNotOptimize(r.nItemID);
    }
}
BENCHMARK(BM_RecordCopyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
