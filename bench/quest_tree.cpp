// One frame of the quest list window with its tree showing 15 quest rows in the first tab (the
// richest one: done marks, kind labels, the highlighted quest's step text with its links and the
// reward panel), with quest scripts answered by a stub that counts its calls. On a 1 x 1 back
// buffer the pixels are clipped away and what remains is the GUI's own work (the target is 1 ms);
// on 1024 x 768 the text drawing is added. The frame's CPU time is split into what the script
// calls cost and the rest; the calls per frame are reported beside how many of them ask
// something already asked in the same frame.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/RecordTemplates.h"
#include "app/ScreenGeometry.h"
#include "core/TextUtil.h"
#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/Clock.h"
#include "support/FakeQuestScripts.h"
#include "support/QuestWindows.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

constexpr int kQuests = 15;
constexpr int kDataRecords = 300;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Script quests 1..15, each with a data record among others that belong to no shown quest.
void FillQuests(fixture::FakeQuestScripts& scripts) {
    for (int i = 0; i < kDataRecords; ++i) {
        TextEntry& e = g_TextEntryTable.entries[i];
        e = TextEntry{};
        const bool shown = i % 20 == 0;
        const int quest = shown ? i / 20 + 1 : 1000 + i;
        e.aby[1] = static_cast<uint8_t>(quest % 60);
        e.awValue[0] = static_cast<uint16_t>(quest - 1);
        e.awValue[3] = static_cast<uint16_t>(i % 6);
        fixture::CopyRecordText(e.szTitle, std::size(e.szTitle), Wide("[Quest " + std::to_string(quest) + "] title"));
        fixture::CopyRecordText(e.aszText[0], 512, u"Go to [Harbour] and speak to [Old Man] by the well.");
        for (int s = 1; s < 5; ++s)
            fixture::CopyRecordText(e.aszText[s], 512,
                                    Wide("Step " + std::to_string(s) + ": bring five [Wolf Pelt] to [Ranger] in [Greenwood]."));
    }
    g_TextEntryTable.nCount = kDataRecords;
    for (int q = 1; q <= kQuests; ++q) {
        scripts.AddQuest(q, Wide("[Quest number " + std::to_string(q) + "] of the forest road"), q * 3);
        if (q % 3 == 0) {
            scripts.SetInt("getkillMonsterID", q, 100 + q);
            scripts.SetInt("getkillMonsterCount", q, 10);
        } else if (q % 3 == 1) {
            scripts.SetInt("getGoalItemKind", q, 2);
            for (int k = 1; k <= 2; ++k) {
                scripts.SetInt("getGoalItem", q, 5000 + k, k);
                scripts.SetInt("getGoalItemCount", q, 3, k);
            }
        }
        scripts.lists[{"getInfo", q}] = {u"Talk to [Ranger].", u"Bring the pelts.", u"ANSWER_yes"};
        scripts.SetInt("getRewardExp", q, 1200);
        scripts.SetInt("getRewardMoney", q, 300);
        scripts.SetInt("getRewardFame", q, 4);
        scripts.SetInt("getRewardItemKind", q, 2);
        for (int k = 1; k <= 2; ++k) {
            scripts.SetInt("getRewardItem", q, 7000 + k, k);
            scripts.SetInt("getRewardItemCount", q, 1, k);
        }
    }
}

void BM_QuestListFrame(benchmark::State& state) {
    g_nCodePage = 949;
    g_nResolution = 0;
    plat::clock::UseVirtualClock(true, 10000);
    const int w = static_cast<int>(state.range(0)), h = w == 1 ? 1 : 768;
    fixture::TestDisplay display(w, h);
    if (!display.Ready()) {
        state.SkipWithError("the display did not come up");
        return;
    }
    fixture::ResetQuestState();
    auto window = std::make_unique<CGUIDialog>(15335);
    window->SetSize(600, 480);
    window->SetVisible(true);
    CGUIListBoxTree* tree = fixture::AddQuestListWindowControls(window.get());
    if (!tree || !fixture::CheckQuestTab(window.get(), 15337)) {
        state.SkipWithError("the quest list window was not built");
        return;
    }
    for (int slot : {0, 3, 6})
        fixture::FillSolidSprite(g_QuestUISprites[slot], {{18, 18, 0x806040}, {18, 18, 0x40A0FF}, {8, 8, 0xFFFFFF}, {8, 8, 0}});
    g_GUIManager.m_Dialogs.Add(window.get());
    // The tree asks the answers through the script state, as it asks the quest chunk.
    fixture::FakeQuestScripts fake;
    fake.Install(OpenScriptState());
    FillQuests(fake);
    for (int q = 1; q <= kQuests; ++q) tree->AddItem(1, -1, q, u"");
    tree->RefreshRowsOpen();
    tree->m_nSelected = 4;

    auto frame = [&] {
        display.Device().BeginScene();
        g_GUIManager.OnRender();
        display.Device().EndScene();
    };
    // One frame recorded: the calls the script side makes, and how many ask again.
    std::vector<fixture::FakeQuestScripts::Call> calls;
    fake.log = &calls;
    frame();
    fake.log = nullptr;
    std::set<std::tuple<int, std::string, int, int>> distinct;
    for (const auto& c : calls) distinct.emplace(c.kind, c.function, c.questId, c.index);

    fake.calls = 0;
    const double t0 = ThreadCpuSeconds();
    for (auto _ : state) frame();
    const double frameCpu = (ThreadCpuSeconds() - t0) / static_cast<double>(state.iterations());
    const double callsPerFrame = static_cast<double>(fake.calls) / static_cast<double>(state.iterations());

    // The same calls alone, as many times as there were frames.
    const double s0 = ThreadCpuSeconds();
    for (int64_t i = 0; i < state.iterations(); ++i)
        for (const auto& c : calls) {
            if (c.kind == 0) benchmark::DoNotOptimize(QuestScriptInt(c.function.c_str(), c.questId, c.index));
            else if (c.kind == 1) benchmark::DoNotOptimize(QuestScriptText(c.function.c_str(), c.questId));
            else benchmark::DoNotOptimize(QuestScriptList(c.function.c_str(), c.questId));
        }
    const double scriptCpu = (ThreadCpuSeconds() - s0) / static_cast<double>(state.iterations());

    state.counters["script_calls/frame"] = callsPerFrame;
    state.counters["distinct_calls/frame"] = static_cast<double>(distinct.size());
    state.counters["frame_cpu_ms"] = frameCpu * 1e3;
    state.counters["script_cpu_ms"] = scriptCpu * 1e3;
    state.counters["gui_cpu_ms"] = (frameCpu - scriptCpu) * 1e3;
    state.SetLabel(w == 1 ? "15 quest rows, 1 x 1 back buffer (GUI share, target <= 1 ms)"
                          : "15 quest rows, 1024 x 768 (with the text drawing)");

    g_GUIManager.m_Dialogs.RemoveAll();
    fixture::ResetQuestState();
    g_TextEntryTable.nCount = 0;
    plat::clock::UseVirtualClock(false);
}
BENCHMARK(BM_QuestListFrame)->Arg(1)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
