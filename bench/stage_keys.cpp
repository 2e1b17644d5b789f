// One call of the stage's keyboard with a quick-slot key pressed: every quick slot holds a
// usable potion whose stacks are used up, so that each call passes the entry checks and every
// section, uses the item, moves the slots to the other stack of the page and reports the move;
// the map's 200 item and 50 instant-item pools are full and shown, out of the player's reach.
// The key stays pressed (the input is polled once), so each call sees the same edge. A second
// figure holds the pick-up key instead, so that each call scans all 250 objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <new>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "media/input/cInputLayer.h"
#include "net/CFieldServer.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "support/ItemFileWriter.h"
#include "ui/QuickSlotEntry.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kPotion = 8800020;

struct KeysBenchWorld {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
    std::unique_ptr<cInputLayer> layer;
    KeysBenchWorld() {
        plat::input::SetHeadless(true);
        plat::input::ResetForTest();
        layer = std::make_unique<cInputLayer>(false);
        layer->SetupDevices(nullptr);
        layer->SetDefaultActionMap();
        for (int i = 0; i < cInputLayer::kMapEntries; ++i) layer->m_anActionMap[i] = layer->m_anDefaultMap[i];
        g_pInputLayer = layer.get();
        map.SetBounds(RECT{0, 0, 4000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        stage->m_bLoaded = true;
        stage->m_pMyPlayer = &me;
        me.m_bActive = true;
        me.SetPos(500, 500);
        g_FieldServer.SetConnectionLost(false);
        g_nTheme = 1, g_nStage = 1;
        g_MyInfoState.~MyInfoState();
        new (&g_MyInfoState) MyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_nHP = 100;
        fixture::ItemFileWriter w;
        auto potion = fixture::MakeItem<ItemRec8800000>(kPotion);
        potion.b4 = 1;
        w.items.cat11.Append(potion);
        const auto bytes = w.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        // Two used-up stacks of the potion in page 2: each use moves the slots to the other.
        for (int s : {5, 9}) {
            g_MyInfoState.m_aInven[1][s].nItemID = kPotion;
            g_MyInfoState.m_aInven[1][s].sCount = 0;
        }
        for (auto& bar : g_QuickSlots)
            for (QuickSlotEntry& e : bar) e = QuickSlotEntry{kPotion, 2, 5};
        for (int i = 0; i < jProject::kItems; ++i)
            if (jObject_Item* item = project->GetFreeItem()) {
                item->m_bActive = true, item->m_bShow = true;
                item->SetPos(100 + 10 * i, 900);
            }
        for (int i = 0; i < jProject::kInstantlyItems; ++i)
            if (jObject_Instantly_Item* item = project->GetFreeInstantlyItem()) {
                item->m_bActive = true, item->m_bShow = true;
                item->SetPos(2100 + 10 * i, 900);
            }
        layer->Update();
        plat::input::SetKey(0x2C, true);  // Z: the first quick slot
        layer->Update();
    }
    ~KeysBenchWorld() {
        stage->m_pMyPlayer = nullptr;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_pInputLayer = nullptr;
        plat::input::ResetForTest();
    }
};

void BM_ProcessKeyInput(benchmark::State& state) {
    KeysBenchWorld w;
    g_FieldServer.m_Sent.clear();
    w.stage->ProcessKeyInput(&w.me);
    // The item request and the slot move.
    if (g_FieldServer.m_Sent.size() != 2) {
        state.SkipWithError("the quick slot did not use its item and move its slots");
        return;
    }
    for (auto _ : state) {
        w.stage->ProcessKeyInput(&w.me);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProcessKeyInput);

void BM_ProcessKeyInputPickUpScan(benchmark::State& state) {
    KeysBenchWorld w;
    plat::input::SetKey(0x2C, false);
    w.layer->Update();
    plat::input::SetKey(0x1D, true);  // left Ctrl: the pick-up key
    w.layer->Update();
    g_FieldServer.m_Sent.clear();
    w.stage->ProcessKeyInput(&w.me);
    if (!g_FieldServer.m_Sent.empty()) {
        state.SkipWithError("an object was in reach");
        return;
    }
    for (auto _ : state) {
        w.stage->ProcessKeyInput(&w.me);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProcessKeyInputPickUpScan);

}  // namespace

BENCHMARK_MAIN();
