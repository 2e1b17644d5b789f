// The interaction window 800000 under its window modes: one frame of its ten slots and six texts
// on a 1024 x 768 device, beside a plain copy of the frame's bytes; a click on a slot or a
// right-click choice through each registered mode and the side windows, with the allocations
// counted (a click makes none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "media/jSpritePack.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/ItemFileWriter.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CWindowMode.h"
#include "ui/GuiGameRules.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/SlotRenderWindowModes.h"
#include "ui/events/items/ItemProcess.h"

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

// The interaction window with its slots and texts, the side windows, the mode records and
// pages of items the rules know, each with room left (24 usable slots, 16 filled).
struct Scene {
    CGUIDialog window{800000}, combine{70385}, refine{71687};
    std::vector<CGUISlot*> slots;
    Scene() {
        RegisterGuiGameHooks();
        RegisterWindowModes(false);
        window.SetLocation(300, 100);
        window.SetSize(260, 220);
        for (int i = 0; i < 7; ++i) {
            CGUISlot* s = nullptr;
            window.AddSlot(800001 + i, 10 + 34 * i, 10, 0, 34, 34, true, &s);
            slots.push_back(s);
        }
        for (int i = 0; i < 3; ++i) {
            CGUISlot* s = nullptr;
            window.AddSlot(800025 + i, 10 + 34 * i, 60, 0, 34, 34, true, &s);
            slots.push_back(s);
        }
        for (int id = 800008; id <= 800013; ++id) {
            CGUIStatic* st = nullptr;
            window.AddStatic(id, 10, 100 + 16 * (id - 800008), nullptr, 0, true, &st);
            st->SetText(u"Blessed Sword of the North +7");
        }
        for (int id = 70393; id <= 70396; ++id) combine.AddSlot(id, 34 * (id - 70393), 0, 0, 34, 34, true);
        for (int id = 71689; id <= 71692; ++id) refine.AddSlot(id, 34 * (id - 71689), 0, 0, 34, 34, true);
        for (CGUIDialog* d : {&window, &combine, &refine}) g_GUIManager.m_Dialogs.Add(d);
        g_MyInfoState.m_bLoaded = true;
        const int32_t ids[] = {8010016, 8110027, 9510011, 8610011, 8980107, 8800101, 8844016, 8410011, 8921011};
        for (int page = 0; page < 5; ++page)
            for (int s = 0; s < 16; ++s) {
                _ITEM_INFO& r = g_MyInfoState.m_aInven[page][s];
                r.nItemID = ids[(s + page) % 9];
                r.sCount = static_cast<int16_t>(1 + s % 20);
                r.sPercent = 500;
            }
        fixture::ItemFileWriter w;
        ItemRec9510000 f1 = fixture::MakeItem<ItemRec9510000>(9510011);
        f1.classCode = 1;
        w.items.cat4.Append(f1);
        ItemRec8610000 f2 = fixture::MakeItem<ItemRec8610000>(8610011);
        f2.classCode = 1;
        w.items.cat8.Append(f2);
        const auto bytes = w.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }
    ~Scene() {
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_GUIManager.m_Dialogs.RemoveAll();
        g_WindowModeList.clear();
        g_mapItemIcon.clear();
    }
    void Fill() {
        for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetSlot(g_MyInfoState.m_aInven[2][i].nItemID, 3, static_cast<int>(i));
    }
    void Open(int mode) {
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
};

// One frame of the window: its ten slots and six texts drawn under a mode that draws every
// slot (500040) and one with the fee line (500002), with icons for every item.
void BM_InteractionWindowFrame(benchmark::State& state) {
    fixture::TestDisplay display{1024, 768};
    Scene scene;
    std::vector<std::unique_ptr<jSprite>> icons;
    for (const _ITEM_INFO& r : g_MyInfoState.m_aInven[2]) {
        if (g_mapItemIcon[r.nItemID].pSprite) continue;
        icons.push_back(fixture::MakeSolidSprite({{32, 32, 0x40A0FF}}));
        g_mapItemIcon[r.nItemID].pSprite = icons.back().get();
    }
    scene.Fill();
    scene.window.SetVisible(true);
    scene.Open(static_cast<int>(state.range(0)));
    g_ProductSelection.nOptionNumber = 5;
    for (auto _ : state) {
        display.Device().BeginScene();
        scene.window.OnRender();
        display.Device().EndScene();
    }
    g_ProductSelection = {};
    state.SetLabel(state.range(0) == 500040 ? "mode 500040, 10 slots and 6 texts (target <= 0.3 ms)"
                                            : "mode 500002, 10 slots and 6 texts (target <= 0.3 ms)");
}
BENCHMARK(BM_InteractionWindowFrame)->Arg(500040)->Arg(500002)->Unit(benchmark::kMillisecond);

// The baseline of the same run: one 1024 x 768 x 2 frame copied.
void BM_MemcpyOneFrame(benchmark::State& state) {
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_MemcpyOneFrame)->Unit(benchmark::kMillisecond);

// A right click through each registered mode in turn, then the side windows' step, the
// combination window shown.
void BM_ChoiceThroughEveryMode(benchmark::State& state) {
    Scene scene;
    scene.window.SetVisible(true);
    scene.combine.SetVisible(true);
    size_t m = 0;
    const long before = g_nAllocations.load();
    for (auto _ : state) {
        CWindowMode* mode = g_WindowModeList[m % g_WindowModeList.size()];
        mode->m_bOpen = 1;
        const int page = 1 + static_cast<int>(m % 5), slot = static_cast<int>(m % 16);
        const int32_t id = g_MyInfoState.m_aInven[page - 1][slot].nItemID;
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        ItemUseByWindowMode(id, slot, page);
        mode->m_bOpen = 0;
        g_HeldItem.Reset();
        for (int s = 70393; s <= 70396; ++s) scene.combine.GetSlot(s)->SetSlot(-1, -1, -1);
        ++m;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(g_nAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChoiceThroughEveryMode)->Unit(benchmark::kMicrosecond);

// A held item dropped on the combination and refining slots in turn.
void BM_DropOnSideSlots(benchmark::State& state) {
    Scene scene;
    scene.combine.SetVisible(true);
    scene.refine.SetVisible(true);
    CGUISlot* targets[] = {scene.combine.GetSlot(70393), scene.combine.GetSlot(70395), scene.combine.GetSlot(70394),
                           scene.refine.GetSlot(71689), scene.refine.GetSlot(71691)};
    size_t k = 0;
    const long before = g_nAllocations.load();
    for (auto _ : state) {
        const int page = 1 + static_cast<int>(k % 5), slot = static_cast<int>(k % 16);
        g_HeldItem.Set(g_MyInfoState.m_aInven[page - 1][slot].nItemID, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        targets[k % 5]->HandleMouse(513, 5, 5, 0, 0);
        if (k % 20 == 19)
            for (CGUISlot* t : targets) t->SetSlot(-1, -1, -1);
        ++k;
    }
    g_HeldItem.Reset();
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(g_nAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DropOnSideSlots)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
