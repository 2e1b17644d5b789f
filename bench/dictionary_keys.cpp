// The monster dictionary and the key configuration window on a 1024 x 768 back buffer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FrameCopy.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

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
