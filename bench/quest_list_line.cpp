// One long line of the quest progress list: a 127-character text wider than the quest window,
// measured character by character up to its split and added as two rows. The target is at
// most 50 us a line; the baseline builds the same two rows without measuring.
#include <benchmark/benchmark.h>

#include <string>

#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "support/TestDisplay.h"
#include "ui/QuestList.h"

namespace {

// 127 characters: a title in brackets and a long goal text (6-pixel glyphs: the 270-pixel limit
// of a 300-pixel window splits it after 45 characters).
std::u16string LongLine() {
    std::u16string s = u"[12]A quest of a long name: ";
    while (s.size() < static_cast<size_t>(kQuestLineChars)) s += u"bring the ring back ";
    s.resize(kQuestLineChars);
    return s;
}

void BM_AddQuestListLine(benchmark::State& state) {
    fixture::TestDisplay display(320, 240);
    if (!display.Ready()) return state.SkipWithError("no test display");
    CGUIDialog window(kQuestWindowId);
    window.SetSize(300, 400);
    CGUIListBox* list = nullptr;
    if (!window.AddListBox(kQuestListId, 10, 10, 280, 300, nullptr, 0, &list)) return state.SkipWithError("no list");
    g_GUIManager.m_Dialogs.Add(&window);
    const std::u16string line = LongLine();
    for (auto _ : state) {
        list->RemoveAllItems();
        AddQuestListLine(line.c_str(), kQuestPlainColour);
    }
    if (list->GetSize() != 2) state.SkipWithError("the line did not split in two");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    g_GUIManager.m_Dialogs.RemoveAll();
}
BENCHMARK(BM_AddQuestListLine);

void BM_BaselineTwoRows(benchmark::State& state) {
    CGUIListBox list;
    const std::u16string line = LongLine();
    for (auto _ : state) {
        list.RemoveAllItems();
        list.AddItem(line.substr(0, 45).c_str(), kQuestPlainColour, 0);
        list.AddItem((std::u16string(8, u'\t') + line.substr(45)).c_str(), kQuestPlainColour, 0);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_BaselineTwoRows);

}  // namespace

BENCHMARK_MAIN();
