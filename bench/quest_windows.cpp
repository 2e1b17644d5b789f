// The quest window's fills: 2,000 script quests in progress added to the in-progress tab (each
// with its need level asked of the scripts, target 5 ms for the whole fill), and one frame of
// the window's tree showing 20 quest rows, whose script calls are counted (target 20 or fewer).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/RecordTemplates.h"
#include "app/ScreenGeometry.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/jD3DDevice.h"
#include "platform/Clock.h"
#include "support/FakeQuestScripts.h"
#include "support/QuestTables.h"
#include "support/QuestWindows.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GuiGameRules.h"
#include "ui/events/windows/QuestTree.h"
#include "ui/handlers/quests/QuestTreeFill.h"

namespace {

constexpr int kQuests = 2000;

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

struct QuestWindowScene {
    explicit QuestWindowScene(int rows) {
        RegisterGuiGameHooks();
        fixture::ResetQuestState();
        window = std::make_unique<CGUIDialog>(16000);
        window->SetSize(300, 600);
        window->SetVisible(true);
        window->AddListBoxTree(16007, 14, 70, 216, 22, rows, &tree);
        fixture::CheckQuestTab(window.get(), 16002);
        g_GUIManager.m_Dialogs.Add(window.get());
        fake.Install(OpenScriptState());
        // Quests 1-2000 in progress, by level band and by group in turn.
        for (int q = 1; q <= kQuests; ++q) {
            tables.AddScriptQuest({q, q % 6, {}});
            fake.AddQuest(q, Wide("[Quest " + std::to_string(q) + "] on the road"), 1 + q % 200);
            g_MyInfoState.m_QuestData[q].state = 1;
        }
    }
    ~QuestWindowScene() {
        g_GUIManager.m_Dialogs.RemoveAll();
        fixture::ResetQuestState();
    }
    void Fill() {
        tree->RemoveAllItems();
        BuildQuestTreeNodes(1);
        ShowQuestWindowProgressTab();
    }
    fixture::ScopedQuestTables tables;
    fixture::FakeQuestScripts fake;
    std::unique_ptr<CGUIDialog> window;
    CGUIListBoxTree* tree = nullptr;
};

void BM_FillInProgressTab(benchmark::State& state) {
    g_nCodePage = 949;
    QuestWindowScene scene(6);
    if (!scene.tree) return state.SkipWithError("the quest window was not built");
    scene.fake.calls = 0;
    for (auto _ : state) scene.Fill();
    state.counters["script_calls/fill"] = static_cast<double>(scene.fake.calls) / static_cast<double>(state.iterations());
    state.SetLabel("2,000 quests in progress, need levels asked (target <= 5 ms)");
}
BENCHMARK(BM_FillInProgressTab)->Unit(benchmark::kMillisecond);

void BM_QuestWindowFrame(benchmark::State& state) {
    g_nCodePage = 949;
    g_nResolution = 0;
    plat::clock::UseVirtualClock(true, 10000);
    fixture::TestDisplay display(1024, 768);
    if (!display.Ready()) return state.SkipWithError("the display did not come up");
    QuestWindowScene scene(20);
    if (!scene.tree) return state.SkipWithError("the quest window was not built");
    scene.Fill();
    // The all group open: its quests fill the 20 rows.
    scene.tree->FindNodeByKey(1, QuestTreeTopNode(0, 1, 0))->bOpen = true;
    scene.tree->RefreshRows();
    auto frame = [&] {
        display.Device().BeginScene();
        g_GUIManager.OnRender();
        display.Device().EndScene();
    };
    // The first frame after the fill asks the rows' answers once; the frames after keep them.
    scene.fake.calls = 0;
    frame();
    state.counters["script_calls/first_frame"] = static_cast<double>(scene.fake.calls);
    scene.fake.calls = 0;
    for (auto _ : state) frame();
    state.counters["script_calls/frame"] = static_cast<double>(scene.fake.calls) / static_cast<double>(state.iterations());
    state.SetLabel("20 quest rows (target <= 20 script calls a frame)");
    plat::clock::UseVirtualClock(false);
}
BENCHMARK(BM_QuestWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
