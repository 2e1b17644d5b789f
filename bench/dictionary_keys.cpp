// The monster dictionary's hot paths: the names of 100 plates among 2,000 records (target
// ≤ 20 µs), a tab shown over 2,000 records with its spread built from small sprites (target
// ≤ 0.2 ms), and one 200 x 150 grey picture (target ≤ 0.5 ms); and the key configuration
// window on a 1024 x 768 back buffer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "FrameCopy.h"
#include "TableBits.h"
#include "features/MonsterDictionary.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "support/MonsterDictionaryTable.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/SpriteWriter.h"
#include "support/TestDisplay.h"
#include "ui/GameDialogs.h"

namespace {

void WriteSprite(const char* name, int frames, int w, int h) {
    std::vector<fixture::FrameRecord> list;
    for (int i = 0; i < frames; ++i) {
        fixture::FrameRecord r;
        r.hasImage = true;
        std::vector<uint16_t> px(static_cast<size_t>(w * h));
        for (size_t p = 0; p < px.size(); ++p) px[p] = static_cast<uint16_t>(0x8000 | (p * 37 + i));
        r.image = fixture::Image16(1, w, h, px);
        list.push_back(r);
    }
    plat::fs::WriteAll((std::filesystem::current_path() / name).u16string(), fixture::WriteSprite("b", "b", list));
}

// 2,000 records over the tabs of groups 1-200, every tenth with a registered piece.
void Records(int imageFrames) {
    std::vector<fixture::MonsterRow> rows;
    for (int i = 0; i < 2000; ++i)
        rows.push_back({1000000 + (1 + i % 200) * 100 + (i / 200), u"Monster", 1 + i % 200, u"i", u"a", u"b", u"d",
                        i % imageFrames});
    fixture::LoadMonsterRows(rows);
    for (int i = 0; i < 2000; i += 10)
        const_cast<MonsterDictionaryRecord&>(g_MonsterDictionary.Records()[static_cast<size_t>(i)]).m_abPiece[0] = 1;
}

void BM_PlateNames(benchmark::State& state) {
    Records(1);
    std::vector<int> kinds;
    for (int i = 0; i < 100; ++i) kinds.push_back(1000000 + (1 + i * 7 % 200) * 100 + i % 10);
    char16_t name[64];
    for (auto _ : state) {
        for (int k : kinds) benchmark::DoNotOptimize(g_MonsterDictionary.GetDisplayName(k, name, std::size(name)));
        benchmark::ClobberMemory();
    }
    fixture::ResetMonsterDictionary();
}
BENCHMARK(BM_PlateNames)->Unit(benchmark::kMicrosecond);

void BM_ShowRange(benchmark::State& state) {
    fixture::ScopedCwd cwd("bench_mondic");
    // One picture per record, as the window requires, so that the piece pictures are built too.
    WriteSprite("Mon_Dic_Image.spr", 2000, 20, 15);
    WriteSprite("Mon_Dic_Mask.spr", 9, 20, 15);
    WriteSprite("MonDic_Gray.spr", 1, 20, 15);
    Records(2000);
    g_Dialog50201.SetVisible(true);
    g_MonsterDictionary.LoadImages();
    int tab = 0;
    for (auto _ : state) {
        g_MonsterDictionary.ShowRange(1 + 30 * tab, 30 + 30 * tab);
        tab = (tab + 1) % 6;
    }
    g_Dialog50201.SetVisible(false);
    g_MonsterDictionary.Clear();
    fixture::ResetMonsterDictionary();
}
BENCHMARK(BM_ShowRange)->Unit(benchmark::kMicrosecond);

void BM_GrayPicture(benchmark::State& state) {
    fixture::ScopedCwd cwd("bench_mondic");
    WriteSprite("Mon_Dic_Image.spr", 1, 200, 150);
    WriteSprite("Mon_Dic_Mask.spr", 9, 4, 4);
    WriteSprite("MonDic_Gray.spr", 1, 200, 150);
    fixture::LoadMonsterRows({{1000100, u"M", 1}});
    g_MonsterDictionary.LoadImages();
    for (auto _ : state) g_MonsterDictionary.BuildGrayPicture(0, 0);
    g_MonsterDictionary.Clear();
    fixture::ResetMonsterDictionary();
}
BENCHMARK(BM_GrayPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

// --- The key configuration window: RenderWindow of tab 0 with every key holding an action
// (69 icons), the dim, the tabs, the dialog, the keyboard print and a dragged icon; target
// 0.3 ms a frame. Baseline: one hot 1024 x 768 x 2 frame copy.
namespace {

struct KeyWindowScreen {
    KeyWindowScreen() {
        plat::input::SetHeadless(true);
        input = std::make_unique<cInputLayer>(false);
        input->ClearActionMap();
        for (int i = 0; i < CKeyConfig::kKeyboardSlots; ++i) input->m_anActionMap[CKeyConfig::kKeyScanCode[i]] = i % 67;
        std::vector<fixture::SolidFrame> icons;
        for (int a = 0; a < 67; ++a) icons.push_back({32, 32, 0x100000u * (1 + a % 15) + 0x40u});
        g_KeyConfig.m_pActionSprite = fixture::MakeSolidSprite(icons).release();
        g_KeyConfig.m_pPrintSprite = fixture::MakeSolidSprite({{600, 230, 0xFFFFFF}, {200, 150, 0xFFFFFF}}).release();
        fixture::FillSolidSprite(g_GUISprites[338], {{90, 24, 0xF80000}, {90, 24, 0x0000F8}, {90, 24, 0xF80000},
                                                     {90, 24, 0x0000F8}, {90, 24, 0xF80000}, {90, 24, 0x0000F8}});
        background = fixture::MakeSolidSprite({{700, 540, 0x202020}});
        window.m_nID = 60000;
        window.SetLocation(162, 120);
        window.SetSize(700, 540);
        window.m_pBackgroundSprite = background.get();
        window.SetVisible(true);
        // The palettes and the keys where the game lays them out, in rows of 34-pixel keys.
        for (int i = 0; i < 61; ++i) {
            const int id = i < 14 ? 60006 + i : 60021 + (i - 14);
            window.AddStatic(id, 84 + 36 * (i % 9), 42 + 41 * (i / 9), nullptr, 0, true);
        }
        for (int i = 0; i < CKeyConfig::kKeyboardSlots; ++i)
            window.AddStatic(60083 + i, 41 + 34 * (i % 18), 298 + 37 * (i / 18), nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&window);
        g_KeyConfig.BuildKeyboardPages(input->m_anActionMap);
        g_KeyConfig.m_nPage = 0;
        g_KeyConfig.m_Picked.nAction = 20;
    }
    ~KeyWindowScreen() {
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs.GetAt(i) == &window) g_GUIManager.m_Dialogs.Remove(i);
        delete g_KeyConfig.m_pActionSprite;
        delete g_KeyConfig.m_pPrintSprite;
        g_KeyConfig = CKeyConfig();
        g_GUISprites[338].Clear();
    }
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<cInputLayer> input;
    std::unique_ptr<jSprite> background;
    CGUIDialog window;
};

void BM_KeyWindowTab0(benchmark::State& state) {
    const benchtables::ForcedTableBits tables;
    KeyWindowScreen s;
    for (auto _ : state) {
        s.display.Device().BeginScene();
        g_KeyConfig.RenderWindow();
        s.display.Device().EndScene();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KeyWindowTab0)->Unit(benchmark::kMillisecond);

void BM_KeyWindowFrameCopy(benchmark::State& state) { benchframe::HotFrameCopy(state); }
BENCHMARK(BM_KeyWindowFrameCopy)->Unit(benchmark::kMillisecond);

}  // namespace
// --- end of the key configuration window.

BENCHMARK_MAIN();
