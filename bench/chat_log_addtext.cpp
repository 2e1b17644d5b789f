// The chat log at its item cap: every new line drops the oldest, as during a busy chat. The
// target is at least 100,000 lines a second (items_per_second).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gui/CGUIListBox.h"

namespace {

void BM_ChatLogAddTextAtCap(benchmark::State& state) {
    CGUIListBox log;
    std::vector<std::u16string> lines;
    for (int i = 0; i < 64; ++i)
        lines.push_back(u"Speaker" + std::u16string(1, u'A' + i % 26) + u" : a line of chat of an ordinary length " +
                        std::u16string(static_cast<size_t>(i % 40), u'x'));
    for (int i = 0; i < CGUIListBox::kMaxItems; ++i) log.AddText(lines[i % lines.size()].c_str(), 0xFFFFFFFFu, 0);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(log.AddText(lines[i++ % lines.size()].c_str(), 0xFFFFFFFFu, 0));
        if (log.GetSize() != CGUIListBox::kMaxItems) state.SkipWithError("the log left its cap");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ChatLogAddTextAtCap);

}  // namespace

BENCHMARK_MAIN();
