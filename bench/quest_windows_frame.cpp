// One frame of the two quest journal windows with their goal lines (a kill goal and four goal
// items, each line asking the quest script through the real script state), and one frame of the
// full storage grid (40 cells with icons, counts and the closed-tab veil). Beside a baseline:
// one memcpy of a 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/StaticRender.h"
#include "ui/StaticRenderState.h"

namespace {

// Lua tables count from 1, so getGoalItem(q, 1) gives 1100010 and an n outside 1 to 4 gives nil.
// The ids must match the items the scene puts into the inventory.
constexpr const char* kChunk = R"(
local items = {1100010, 1100011, 1100012, 1100013}
function getkillMonsterID(q) return 7 end
function getkillMonsterCount(q) return 10 end
function getGoalItemKind(q) return 4 end
function getGoalItem(q, n) return items[n] end
function getGoalItemCount(q, n) return 3 end
)";

// Members are destroyed in reverse order, so the display, declared first, outlives the dialogs.
// The pointers in statics are borrowed and own nothing.
struct QuestScene {
    fixture::TestDisplay display{1024, 768};
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<CGUIStatic*> statics;
    lua_State* L = nullptr;

    QuestScene() {
        g_GuiGameHooks.drawStatic = DrawGameStatic;
        L = OpenScriptState();
        if (L) luaL_dostring(L, kChunk);
        g_MyInfoState.m_QuestData[501].state = 1;
        // Monster 7 is the one getkillMonsterID names: 4 of the 10 wanted kills, so the goal stays
        // unfinished.
        g_MyInfoState.m_QuestData[501].killMonster[7] = 4;
        for (int s = 0; s < 4; ++s) {
            // The items land in slots 0, 5, 10 and 15. Each has 2 of the 3 that getGoalItemCount
            // asks for.
            _ITEM_INFO& it = g_MyInfoState.m_aInven[2][s * 5];
            it.nItemID = 1100010 + s;
            it.sCount = 2;
        }
        for (int id : {16000, 15335}) {
            auto d = std::make_unique<CGUIDialog>(id);
            d->SetLocation(100, 100);
            d->SetSize(400, 420);
            d->SetVisible(true);
            const bool first = id == 16000;
            CGUIListBoxTree* tree = nullptr;
            d->AddListBoxTree(first ? 16007 : 15352, 0, 0, 100, 14, 5, &tree);
            // The row is put in by hand instead of through a quest fill. It carries 501, the quest
            // given its state above, and index 0 selects it.
            if (tree) {
                auto row = std::make_unique<QuestTreeRow>();
                row->nQuestId = 501;
                tree->m_Rows.push_back(std::move(row));
                tree->m_nSelected = 0;
            }
            for (int r : first ? std::vector<int>{16002, 16003, 16006} : std::vector<int>{15337, 15338, 15339})
                d->AddRadioButton(r, 1, 0, 0, nullptr, 0, true, false, nullptr);
            CGUIStatic* s = nullptr;
            d->AddStatic(first ? 16008 : 15341, 20, 40, nullptr, 0, true, &s);
            // A static that was not made is left out, so the count falls below 2 and the benchmark
            // reports an error instead of timing one window.
            if (s) {
                s->SetSize(300, 100);
                s->SetVisible(true);
                s->SetText(u"Bring the hunter's tokens back to the gate, and clear the road of the seven wolves.");
                statics.push_back(s);
            }
            // Only the owning pointer moves, not the dialog, so the addresses gathered so far stay
            // good when the vector grows.
            dialogs.push_back(std::move(d));
        }
    }
    // The library may run a benchmark function several times to settle its iteration count, so the
    // globals are emptied for the next scene. This body runs before the dialogs are destroyed.
    ~QuestScene() {
        CloseScriptState();
        g_MyInfoState.m_QuestData.clear();
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& it : page) it = _ITEM_INFO{};
    }
};

void QuestWindowsFrame(benchmark::State& st) {
    QuestScene scene;
    if (!scene.display.Ready() || !scene.L || scene.statics.size() != 2) {
        st.SkipWithError("the scene did not come up");
        return;
    }
    for (auto _ : st) {
        scene.display.Device().BeginScene();
        // Only the two statics are drawn, so the dialogs' trees and radio buttons stay out of the
        // measured time.
        for (CGUIStatic* s : scene.statics) s->Render();
        scene.display.Device().EndScene();
    }
}
BENCHMARK(QuestWindowsFrame)->Unit(benchmark::kMicrosecond);

void StorageGridFrame(benchmark::State& st) {
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{32, 32, 0x00FF00}});
    CGUIDialog d(24000);
    d.SetLocation(100, 50);
    d.SetSize(220, 400);
    d.SetVisible(true);
    // Index 1 is singled out here (button 24002), matching the storage page and the expiry entry
    // set below.
    for (int t = 0; t < 4; ++t) d.AddRadioButton(24001 + t, 1, 0, 0, nullptr, 0, true, t == 1, nullptr);
    CGUIInvenListBox* grid = nullptr;
    d.AddInvenListBox(24005, 10, 51, 37, 37, 5, 8, &grid);
    if (!grid || !icon) {
        st.SkipWithError("the grid did not come up");
        return;
    }
    grid->SetVisible(true);
    // 5 by 8 makes 40 cells: the first holds item 8010001 with count 1, the last 8010040 with
    // count 40.
    for (int i = 0; i < 40; ++i) {
        _ITEM_INFO& it = g_MyInfoState.m_aStorage[1][i];
        it.nItemID = 8010001 + i;
        it.sCount = static_cast<int16_t>(i + 1);
        // All 40 entries share one sprite through a raw pointer, which the local icon owns.
        g_mapItemIcon[it.nItemID].pSprite = icon.get();
    }
    g_anStorageTabExpiry[1] = 0;
    for (auto _ : st) {
        display.Device().BeginScene();
        grid->Render();
        display.Device().EndScene();
    }
    // The map must be emptied before icon goes out of scope, or its entries would point to a freed
    // sprite.
    g_mapItemIcon.clear();
    for (auto& it : g_MyInfoState.m_aStorage[1]) it = _ITEM_INFO{};
}
BENCHMARK(StorageGridFrame)->Unit(benchmark::kMicrosecond);

void MemcpyOneFrame(benchmark::State& st) {
    // 1024 * 768 * 2 is 1,572,864 bytes. Both buffers are written here, so first-touch memory
    // costs fall outside the loop.
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(MemcpyOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
