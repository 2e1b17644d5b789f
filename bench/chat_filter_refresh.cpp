// The chat-tab filter refresh with a full history: the log emptied and rebuilt from the 4,096
// history lines of the checked tabs, as a click on a tab box or a chosen chat target runs it.
// The target is at most 2 ms a refresh; the baseline walks the history checking each filter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "ui/CChatWindow.h"
#include "ui/handlers/guild/ChatWhisper.h"

namespace {

std::vector<std::u16string> RefreshLines() {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 64; ++i)
        lines.push_back(u"Speaker" + std::u16string(1, u'A' + i % 26) + u" : a line of chat of an ordinary length " +
                        std::u16string(static_cast<size_t>(i % 40), u'x'));
    return lines;
}

void BM_ChatFilterRefresh(benchmark::State& state) {
    CChatWindow::BuildDialogs();
    CChatWindow chat;
    chat.Init();
    CChatWindow* saved = g_pChatWindow;
    g_pChatWindow = &chat;
    const auto lines = RefreshLines();
    for (size_t i = 0; i < kChatHistoryLines; ++i) chat.AddLine(static_cast<int>(i % 8), lines[i % lines.size()].c_str());
    for (int id = 22101; id <= 22107; ++id)
        if (CGUICheckBox* box = g_ChatFilterDialog.GetCheckBox(id)) box->SetChecked(true);
    for (auto _ : state) RefreshChatFilter();
    CGUIListBox* log = CChatWindow::Log();
    if (!log || log->GetSize() != CGUIListBox::kMaxItems) state.SkipWithError("the log did not fill to its cap");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    g_pChatWindow = saved;
    g_GUIManager.m_Dialogs.RemoveAll();
}
BENCHMARK(BM_ChatFilterRefresh)->Unit(benchmark::kMicrosecond);

void BM_BaselineWalkHistory(benchmark::State& state) {
    std::vector<int> filters(kChatHistoryLines);
    for (size_t i = 0; i < filters.size(); ++i) filters[i] = static_cast<int>(i % 8);
    for (auto _ : state) {
        int shown = 0;
        for (int f : filters) shown += f < 7;
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_BaselineWalkHistory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
