// One mouse move over the stage with everything the move looks at in play: every HUD icon
// placed, the chat side hot spot tracked, the dialogs that follow the chat window and the NPC
// dialog shown, the mail window's and the inventory's hover boxes, the helper character, and
// 40 visible dialogs of ten controls each in the GUI manager. The cursor walks across the
// screen so that hover flags change. The baseline is a memcpy of one 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/jWinApp.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct MouseBenchWorld {
    jProject project;
    jMap map;
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jWinApp app;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;

    CGUIDialog& Add(int id) {
        auto& d = dialogs.emplace_back(std::make_unique<CGUIDialog>(id));
        d->SetLocation(20 * static_cast<int>(dialogs.size() % 40), 10 * static_cast<int>(dialogs.size() % 40));
        d->SetSize(200, 150);
        d->SetVisible(true);
        g_GUIManager.m_Dialogs.Add(d.get());
        return *d;
    }

    MouseBenchWorld() {
        map.SetBounds(RECT{0, 0, 4000, 1000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_pWinApp = &app;
        MyStage& s = *stage;
        s.m_bLoaded = true;
        s.m_chScreenMode = -1;
        int i = 0;
        for (HudButton* b : {&s.m_btnMiniGame, &s.m_btnPvp, &s.m_btnPvp2, &s.m_btnThirtyMinEvent, &s.m_btnCoinEvent,
                             &s.m_btnDonateStone, &s.m_btnTag, &s.m_btnAttendance, &s.m_btnZorniEvent,
                             &s.m_btnWebEvent}) {
            b->rc = RECT{600 + 46 * i, 60, 640 + 46 * i, 100};
            ++i;
        }
        // The stage owns its helper and deletes it with itself.
        s.m_pHelperObj = new jObject;
        s.m_rcHelper[2] = 300, s.m_rcHelper[3] = 500, s.m_rcHelper[4] = 360, s.m_rcHelper[5] = 580;
        g_chChatSideIndex = 0;
        // The windows the move places and tests, then the GUI manager's 40 plain dialogs.
        Add(28000);
        Add(16011);
        Add(40000);
        Add(16010);
        CGUIDialog& mail = Add(71300);
        mail.AddRadioButton(71307, 1, 0, 0, nullptr, 0, true, true);
        for (int id : {71443, 71432}) mail.AddStatic(id, 40, 40, nullptr, 0, true);
        CGUIDialog& inventory = Add(11000);
        for (int id : {11025, 11020}) inventory.AddStatic(id, 100, 100, nullptr, 0, true);
        inventory.AddRadioButton(11084, 1, 0, 0, nullptr, 0, true, false);
        for (int k = 0; k < 40; ++k) {
            CGUIDialog& d = Add(90000 + 100 * k);
            for (int c = 0; c < 10; ++c) d.AddButton(90001 + 100 * k + c, 10 + 18 * c, 20, nullptr, 0, true);
        }
    }
    ~MouseBenchWorld() {
        for (auto& d : dialogs)
            for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
                if (g_GUIManager.m_Dialogs.GetAt(i) == d.get()) g_GUIManager.m_Dialogs.Remove(i);
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        g_pWinApp = nullptr;
        g_chChatSideIndex = -1;
    }
};

void BM_MouseMove(benchmark::State& state) {
    MouseBenchWorld w;
    int step = 0;
    for (auto _ : state) {
        const int x = (step * 37) % 1024, y = (step * 23) % 768;
        ++step;
        w.app.m_nPrevMouseX = w.app.m_nMouseX, w.app.m_nPrevMouseY = w.app.m_nMouseY;
        w.app.m_nMouseX = x, w.app.m_nMouseY = y;
        w.stage->OnMouseMove(0, 512, 0, static_cast<intptr_t>((y << 16) | x), x, y);
        benchmark::DoNotOptimize(w.stage->m_btnTag.nHover);
    }
}
BENCHMARK(BM_MouseMove);

void BM_MemcpyOneFrame(benchmark::State& state) {
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyOneFrame);

}  // namespace

BENCHMARK_MAIN();
