// One update step of the HUD upkeep and the per-step routines with every panel there: the HUD
// and window dialogs shown, the side panel sliding, the bottom stack moving, the world map open
// under the mouse, the minimap hovered, a stage notice fading with the camera steered, both quit
// countdowns running, all 10 cooldown groups cooling and the inventory drawer laid out with 12
// entries in pages of 4.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "protocol/RequestResults.h"
#include "stage/MyStageCountdowns.h"
#include "stage/MyStage.h"
#include "support/HudUpkeepStep.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/GameDialogs.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kHudIds[] = {29000, 29050, 29051, 29052, 29053, 19000, 32100, 32000, 28000, 20000, 38000, 50400,
                           22100, 18020, 18609, 18621, 20150, 19400, 71542, 10000, 11000, 24337, 16053, 15000};

struct HudWorld {
    HudWorld() {
        map.SetBounds(RECT{0, 0, 4000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nTheme = 2, g_nStage = 1;
        stage->m_pMyPlayer = &me;
        stage->m_bLoaded = true;
        me.SetPos(200.0, 500.0);
        for (int id : kHudIds) {
            auto& d = dialogs.emplace_back(std::make_unique<CGUIDialog>(id));
            d->m_x = 10, d->m_y = 300;
            d->SetVisible(true);
            g_GUIManager.m_Dialogs.Add(d.get());
        }
        CGUIDialog* side = FindGameDialog(71542);
        side->AddStatic(71500, 34, 0, nullptr, 0, false);
        side->AddStatic(71499, 0, 0, nullptr, 0, false);
        CGUIDialog* inven = FindGameDialog(11000);
        for (int id = 11058; id <= 11065; ++id) inven->AddStatic(id, 0, 0, nullptr, 0, false);
        for (int i = 0; i < MyStage::kDrawerEntries; ++i) {
            const int32_t action = 1 + i;
            std::memcpy(sideList[i].aby4, &action, sizeof action);
            sideList[i].aby4[4] = 1;
            sideList[i].aby4[6] = static_cast<uint8_t>(i);
            sideList[i].aby4[7] = static_cast<uint8_t>(i);
        }
        SetConvenientSlotTable(sideList, MyStage::kDrawerEntries);
        stage->m_bDrawerOpen = 1;
        stage->m_pSprWorldMap = &worldMap;
        stage->m_pSprWorldMapTotal = &totalMap;
    }
    ~HudWorld() {
        for (auto& d : dialogs) {
            const int i = g_GUIManager.m_Dialogs.IndexOf(d.get());
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        SetConvenientSlotTable(nullptr, 0);
        stage->m_pSprWorldMap = stage->m_pSprWorldMapTotal = nullptr;
        stage->m_pMyPlayer = nullptr;
        stage.reset();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_nQuitCountdownA = g_nQuitCountdownB = -1;
    }
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
    jSprite worldMap, totalMap;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    TB_CONVENIENTFUNCTION sideList[MyStage::kDrawerEntries] = {};
};

void BM_StageHudStep(benchmark::State& state) {
    HudWorld w;
    MyStage& s = *w.stage;
    const uint32_t now = plat::clock::Ms();
    for (auto _ : state) {
        // Each step starts from the same panels: nothing arrives, nothing ends.
        s.m_bSidePanelOpen = !s.m_bSidePanelOpen;
        s.m_nHudSlideState = 1, s.m_nHudSlideIndex = 3;
        s.m_nWorldMapState = 2, s.m_nTotalMapState = 0;
        s.m_nStageNoticeTime = s.m_nStageNoticeLength = 100;
        s.m_bInputLock1 = 1;
        g_nQuitCountdownA = g_nQuitCountdownB = 2000;
        for (int i = 0; i < 10; ++i) g_anCooldownLength[i] = 30, g_anCooldownStep[i] = 0, g_adwCooldownStart[i] = now;
        s.m_bDrawerMoving = 1;
        s.m_bPendingChatNotice = 1;
        fixture::StepHudUpkeep(s);
        s.LayoutInventoryDrawer();
        benchmark::DoNotOptimize(g_ConvenientPageCount);
    }
}
BENCHMARK(BM_StageHudStep);

// The HUD panel pass and the icon row on a 1024 x 768 device: every group drawn (level 60,
// channel 5, the feature objects there, a war byte set), icons 5, 6, 8, 9, 11 and 12 with their
// pictures, and the alert icon with three counters under the mouse.
struct HudIconWorld {
    HudIconWorld() {
        g_nTheme = 3, g_nStage = 1;
        g_MyInfoState.m_byLevel = 60;
        g_bServerMoveSwitch = true;
        stage->m_bHudIcon12Feature = stage->m_bHudIcon9Feature = 1;
        g_MyInfoState.m_abyWarStateBytes[0] = 1;
        stage->m_pMyPlayer = &me;
        for (int k = 1; k <= 12; ++k) stage->m_aHudIcon[k].pSprite = icons.get();
        stage->m_HudIcon6Second.pSprite = icons.get();
        stage->m_AlertIcon.pSprite = icons.get();
        stage->m_AlertIcon.anCounter[1] = 30, stage->m_AlertIcon.anCounter[3] = 90, stage->m_AlertIcon.anCounter[6] = 5;
        stage->m_nCastleWarState = 1;
        g_nHudIconRowRight = 980, g_nHudIconRowY = 80;
        g_nMouseX = 930, g_nMouseY = 80;
    }
    ~HudIconWorld() {
        g_bServerMoveSwitch = false;
        g_MyInfoState.m_abyWarStateBytes[0] = 0;
        g_MyInfoState.m_byLevel = 0;
        g_nTheme = g_nStage = 0;
        stage->m_pMyPlayer = nullptr;
    }
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jSprite> icons = fixture::MakeSolidSprite({{32, 32, 0xFF8040}, {32, 32, 0x40FF80}, {32, 32, 0x4080FF}});
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
};

void BM_HudPassAndIconRow(benchmark::State& state) {
    HudIconWorld w;
    MyStage& s = *w.stage;
    for (auto _ : state) {
        s.DrawHudPanels();
        s.PlaceHudIcon5();
        s.PlaceHudIcon11();
        s.UpdateAlertIcon();
        benchmark::DoNotOptimize(s.m_AlertIcon.nBlinkAlpha);
    }
}
BENCHMARK(BM_HudPassAndIconRow);

// The icon family's frame: the six animations, both minimap icons drawn, the panel icon and the
// do-buff icon, and the seven tooltips (none hovered).
void BM_HudIconFamily(benchmark::State& state) {
    HudIconWorld w;
    MyStage& s = *w.stage;
    auto panel = std::make_unique<CGUIDialog>(28000);
    panel->m_x = 600, panel->m_y = 10;
    g_GUIManager.m_Dialogs.Add(panel.get());
    s.m_pSprMapIcon1 = s.m_pSprMapIcon2 = w.icons.get();
    s.m_MapIcon2.dx = 40;
    s.m_DoBuff.bLoaded = 1;
    s.m_DoBuff.pSprite = fixture::MakeSolidSprite({{24, 24, 0xFFFF00}});
    s.m_DoBuff.x = 500, s.m_DoBuff.y = 60;
    for (auto _ : state) {
        s.DrawHudIconFamily();
        benchmark::DoNotOptimize(s.m_MapIcon1.fScale);
    }
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(panel.get()));
}
BENCHMARK(BM_HudIconFamily);

// A delivered guild mark of a guild the table does not list: the texture is made and filled,
// no file is written.
void BM_SaveGuildMark(benchmark::State& state) {
    fixture::TestDisplay display{64, 64};
    MyStage stage;
    std::vector<uint16_t> pixels(256);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 257);
    for (auto _ : state) benchmark::DoNotOptimize(stage.SaveGuildMark(pixels.data(), 424242));
}
BENCHMARK(BM_SaveGuildMark);

}  // namespace

BENCHMARK_MAIN();
