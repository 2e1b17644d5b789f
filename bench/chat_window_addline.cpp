// The chat window's AddLine with a full history and a log at its cap: the history record, the
// filter check and the log's item, as every line the game reports takes. The target is at most
// 20 us a line; the baseline copies the same line into a record of the history's size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/CChatWindow.h"

namespace {

std::vector<std::u16string> Lines() {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 64; ++i)
        lines.push_back(u"Speaker" + std::u16string(1, u'A' + i % 26) + u" : a line of chat of an ordinary length " +
                        std::u16string(static_cast<size_t>(i % 40), u'x'));
    return lines;
}

void BM_ChatWindowAddLine(benchmark::State& state) {
    CChatWindow::BuildDialogs();
    CChatWindow chat;
    chat.Init();
    const auto lines = Lines();
    for (size_t i = 0; i < kChatHistoryLines; ++i) chat.AddLine(static_cast<int>(i % 8), lines[i % lines.size()].c_str());
    size_t i = 0;
    for (auto _ : state) {
        chat.AddLine(static_cast<int>(i % 8), lines[i % lines.size()].c_str());
        ++i;
    }
    if (chat.m_History.size() != kChatHistoryLines) state.SkipWithError("the history left its limit");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    g_GUIManager.m_Dialogs.RemoveAll();
}
BENCHMARK(BM_ChatWindowAddLine);

void BM_BaselineCopyLine(benchmark::State& state) {
    const auto lines = Lines();
    CChatWindow::ChatLine record{};
    size_t i = 0;
    for (auto _ : state) {
        const std::u16string& l = lines[i++ % lines.size()];
        std::memset(&record, 0, sizeof record);
        std::memcpy(record.text, l.data(), l.size() * sizeof(char16_t));
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_BaselineCopyLine);

}  // namespace

BENCHMARK_MAIN();
