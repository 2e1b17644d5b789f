// Route guidance at scale: reading 1,000 map lines of arealink.dat with ten links each, a search
// across that graph, the exits' labels and the guide's arrow and markers with 50 exits and 50
// NPCs (a map's frame, the NPC markers, and every exit at once), and the pick-up key over 200
// items of which none is in reach.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Input.h"
#include "stage/AreaLink.h"
#include "stage/MyStage.h"
#include "support/AreaLinkWriter.h"
#include "support/ScopedMapNames.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kMaps = 1000;

// Map s of theme 1 leads to its two neighbours on a ring and to eight maps farther on, so that
// the file's links resolve everywhere and a search crosses many levels.
std::string RingFile() {
    std::vector<fixture::AreaLinkMap> maps;
    for (int s = 0; s < kMaps; ++s) {
        fixture::AreaLinkMap m{1, s + 1, {}};
        for (int k : {1, -1, 7, -7, 31, -31, 97, -97, 211, -211}) m.links.push_back({1, (s + k + kMaps) % kMaps + 1});
        maps.push_back(m);
    }
    return fixture::WriteAreaLinks(maps, "\r\n");
}

void BM_LoadAreaLinks(benchmark::State& state) {
    const std::string text = RingFile();
    std::vector<_AREA_LINK> graph;
    for (auto _ : state) {
        arealink::BuildAreaLinks(text, graph);
        benchmark::DoNotOptimize(graph.data());
    }
    state.counters["maps"] = static_cast<double>(graph.size());
}
BENCHMARK(BM_LoadAreaLinks)->Unit(benchmark::kMillisecond);

void BM_FindRoute(benchmark::State& state) {
    auto stage = std::make_unique<MyStage>();
    arealink::BuildAreaLinks(RingFile(), stage->m_vecAreaLink);
    g_nTheme = 1, g_nStage = 1;
    for (auto _ : state) {
        // The far side of the ring, the NPC name keeping guidance on.
        stage->m_nRouteTheme = 1, stage->m_nRouteStage = kMaps / 2 + 3;
        stage->m_bRouteGuide = true;
        stage->FindRoute();
        benchmark::DoNotOptimize(stage->m_pRouteNext);
    }
    g_nTheme = g_nStage = 0;
}
BENCHMARK(BM_FindRoute)->Unit(benchmark::kMicrosecond);

// 50 exits of which `near` stand around the player and `onward` lead to the next map of the
// route (the first ones, the first of them beside the player), and 50 guide NPCs.
struct LabelWorld {
    fixture::TestDisplay display{1024, 768};
    fixture::ScopedMapNames names{{{3, 9, "Northern Pass"}, {3, 8, "Old Road"}}};
    std::unique_ptr<jSprite> marker =
        fixture::MakeSolidSprite({{6, 6, 0xFF0000}, {6, 6, 0}, {6, 6, 0}, {6, 6, 0}, {6, 6, 0x00FF00}, {6, 6, 0x0000FF}});
    std::unique_ptr<jSprite> arrow;
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
    GateArea links[50];
    _AREA_LINK next;
    LabelWorld(int near, int onward) {
        std::vector<fixture::SolidFrame> frames(8, {40, 8, 0xFFFF00});
        frames.resize(16, {10, 10, 0x00FFFF});
        arrow = fixture::MakeSolidSprite(frames);
        map.SetBounds(RECT{0, 0, 4000, 2000});
        project->m_pMap = &map;
        g_pProject = project.get();
        stage->m_pSprLinkMarker = marker.get();
        stage->m_pSprRouteArrow = arrow.get();
        stage->m_pMyPlayer = &me;
        me.m_bActive = true;
        me.SetPos(500, 400);
        for (int i = 0; i < 50; ++i) {
            const int x = i < near ? 450 + i : 1200 + 50 * i;
            links[i].rc = RECT{x, 300, x + 100, 500};
            links[i].anValue[0] = 3, links[i].anValue[1] = i < onward ? 9 : 8;
            // Faded in already, as after the first frames beside them.
            links[i].byLabelAlpha = i < near ? 255 : 0;
        }
        project->m_pGateAreas = links;
        project->m_nGateAreaCount = 50;
        for (int i = 0; i < jProject::kNPCs; ++i) {
            jObject_NPC* npc = project->m_NPCs.Get(i);
            npc->m_bActive = true;
            npc->m_nKind = 4200001 + i;
            npc->SetPos(100 + 15 * i, 600);
        }
        next.nTheme = 3, next.nStage = 9;
        stage->m_pRouteNext = &next;
        stage->m_bRouteGuide = true;
    }
    ~LabelWorld() {
        stage->m_pSprLinkMarker = stage->m_pSprRouteArrow = nullptr;
        stage->m_pMyPlayer = nullptr;
        stage.reset();
        project->m_pGateAreas = nullptr;
        project->m_nGateAreaCount = 0;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    void Frame() {
        stage->DrawMapLinkLabels();
        stage->DrawRouteGuideArrow();
        g_pFontManager->Flush();
        ++g_nFrameCount;
    }
};

// A map's frame: the player among three exits, two of the 50 leading on (a marker over the one
// beside the player, the arrow toward the other).
void BM_LabelsAndArrow(benchmark::State& state) {
    LabelWorld w(3, 2);
    for (auto _ : state) w.Frame();
    g_nFrameCount = 0;
}
BENCHMARK(BM_LabelsAndArrow)->Unit(benchmark::kMicrosecond);

// No exit leads on: the 50 guide NPCs are marked.
void BM_LabelsAndNpcMarkers(benchmark::State& state) {
    LabelWorld w(3, 0);
    for (auto _ : state) w.Frame();
    g_nFrameCount = 0;
}
BENCHMARK(BM_LabelsAndNpcMarkers)->Unit(benchmark::kMicrosecond);

// The worst a map could ask: every exit beside the player and every one leading on, so 50 names,
// 150 marker frames and 50 arrows.
void BM_LabelsAndArrowAllExits(benchmark::State& state) {
    LabelWorld w(50, 50);
    for (auto _ : state) w.Frame();
    g_nFrameCount = 0;
}
BENCHMARK(BM_LabelsAndArrowAllExits)->Unit(benchmark::kMicrosecond);

void BM_PickUpNearbyItem(benchmark::State& state) {
    plat::input::SetHeadless(true);
    plat::input::ResetForTest();
    auto input = std::make_unique<cInputLayer>(true);
    input->SetupDevices(nullptr);
    input->m_anActionMap[0x1D] = 11;  // left Ctrl, the pick-up key, held
    plat::input::SetKey(0x1D, true);
    input->Update();
    g_pInputLayer = input.get();
    jMap map;
    map.SetBounds(RECT{0, 0, 4000, 2000});
    auto project = std::make_unique<jProject>();
    project->m_pMap = &map;
    g_pProject = project.get();
    auto stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
    me.m_bActive = true;
    me.SetPos(3000, 1500);
    stage->m_pMyPlayer = &me;
    for (int i = 0; i < jProject::kItems; ++i) {
        jObject_Item* item = project->GetFreeItem();
        item->m_bActive = item->m_bShow = true;
        item->m_nKind = i % 3 ? 8010001 : 9900001;
        item->m_nServerId = i;
        item->SetPos(10 + 5 * i, 100);
    }
    for (auto _ : state) {
        stage->PickUpNearbyItem();
        benchmark::ClobberMemory();
    }
    stage->m_pMyPlayer = nullptr;
    stage.reset();
    project->m_pMap = nullptr;
    g_pProject = nullptr;
    g_pInputLayer = nullptr;
    input.reset();
    plat::input::ResetForTest();
}
BENCHMARK(BM_PickUpNearbyItem);

}  // namespace

BENCHMARK_MAIN();
