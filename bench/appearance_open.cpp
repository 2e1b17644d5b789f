// The appearance window's opening over a full eye table (a record for every id of the range,
// few of them offered to the player's gender, so the walk runs to the end) and its skin radio
// over the 99 skin ids, each looked up. The target: the opening at most 3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "objects/StartupObjects.h"
#include "support/ItemFileWriter.h"
#include "ui/ItemUseTrade.h"
#include "ui/handlers/growth/AppearanceWindow.h"
#include "ui/handlers/growth/ItemLookHandIns.h"

namespace {

constexpr int kGender = 1;

// Every id of the range; one in 2,500 an offered look of the player's gender.
void FillRange(CGrowArray<ItemRec9010000>& out, int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id) {
        ItemRec9010000 r{};
        r.id = id;
        const bool mine = (id - first) % 2500 == 2499;
        r.classFlag = mine ? 1 : (id % 3 == 0 ? 1 : 0);
        r.sexLimit = static_cast<uint8_t>(mine ? kGender : 2);
        r.indexValue = 3;
        out.Append(r);
    }
}

bool LoadFullTables() {
    static bool loaded = [] {
        fixture::ItemFileWriter w;
        FillRange(w.items.cat16, 9110000, 9209999);
        FillRange(w.items.cat26, 9000001, 9000098);
        const std::vector<uint8_t> bytes = w.Plain();
        return g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }();
    return loaded;
}

struct Window {
    CGUIDialog d{kAppearanceWindow};
    Window() {
        for (int id : {kEyeRadio, kHairRadio, kSkinRadio})
            d.AddRadioButton(id, 3, 10 + 30 * (id - kEyeRadio), 10, nullptr, 0, true, id == kEyeRadio);
        d.AddInvenListBox(kChoiceGrid, 10, 60, 38, 38, 4, 6);
        d.AddStatic(71606, 0, 0, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&d);
        CreateAppearancePreview();
        g_MyInfoState.m_cSex = kGender;
    }
    ~Window() {
        ReleaseAppearancePreview();
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
            if (g_GUIManager.m_Dialogs.GetAt(i) == &d) g_GUIManager.m_Dialogs.Remove(i);
    }
};

void Open(benchmark::State& st) {
    if (!LoadFullTables()) return st.SkipWithError("look tables not loaded");
    Window w;
    for (auto _ : st) {
        OpenAppearanceWindow();
        benchmark::DoNotOptimize(g_n71605Count);
    }
    if (g_n71605Count != 40) st.SkipWithError("the opening did not take the player's 40 eyes");
}

void Skins(benchmark::State& st) {
    if (!LoadFullTables()) return st.SkipWithError("look tables not loaded");
    Window w;
    for (auto _ : st) {
        ShowSkinChoices();
        benchmark::DoNotOptimize(g_n71605Count);
    }
}

BENCHMARK(Open)->Unit(benchmark::kMillisecond);
BENCHMARK(Skins)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
