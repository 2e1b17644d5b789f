// One update step of the world tint, the duel display and the two castle-war boards, each
// where it does the most work: the tint in the castle's glow pulse, the duel in the winner's
// result phase with falling particles, the boards fading their popup with the warp map open.
// Target: at most 2 us a step each.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "media/CParticleManager.h"
#include "media/jSpritePack.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "stage/MyStage.h"
#include "support/MotionWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
    World() {
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        me.m_nServerId = 7;
        stage->m_pMyPlayer = &me;
    }
    ~World() {
        stage.reset();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
};

// Argument 0: the castle's glow pulse; 1: a plain map climbing back to white.
void BM_WorldLight(benchmark::State& state) {
    World w;
    const bool castle = state.range(0) == 0;
    g_nTheme = castle ? 10 : 5, g_nStage = castle ? 32 : 1;
    w.stage->m_EventBoardA.m_abyObjective[4] = 2;
    w.stage->m_EventBoardA.m_byOwnerSide = 2;
    for (auto _ : state) {
        if (!castle) w.stage->m_nWorldTintR = 0;
        w.stage->UpdateWorldLight(1);
        benchmark::DoNotOptimize(w.stage->m_nWorldTintR);
    }
    g_nTheme = g_nStage = 0;
}
BENCHMARK(BM_WorldLight)->Arg(0)->Arg(1);

// The winner's result phase: 400 steps that may each add a particle, then the particles fall.
void BM_DuelWinnerStep(benchmark::State& state) {
    World w;
    jSpritePackList* saved = g_pSpritePackList;
    auto packs = std::make_unique<jSpritePackList>();
    {
        // The effect pack as the data holds it: one entry per effect id.
        std::vector<fixture::PackEntryRecord> sprites, motions;
        for (int id = 101; id <= 200; ++id) {
            sprites.push_back({0, 0, {id}, fixture::SimpleSprite(1)});
            motions.push_back({0, 0, {id}, fixture::SimpleMotion({fixture::Frame(2, 0)})});
        }
        const std::vector<uint8_t> csp = fixture::WriteSpritePack(sprites);
        const std::vector<uint8_t> cmo = fixture::WriteMotionPack(motions);
        vd::ByteReader rs(csp), rm(cmo);
        jSpritePack pack;
        pack.ReadSprites(rs, u"bench.csp", true);
        pack.ReadMotions(rm, false);
        packs->SetPack(pack, 47);
    }
    g_pSpritePackList = packs.get();
    const int fps = g_nRenFps;
    g_nRenFps = 40;
    PVP& p = w.stage->m_PVP;
    int left = 600;
    for (auto _ : state) {
        if (!p.m_bLoaded) {
            p.m_pParticleManager = new CParticleManager();
            p.m_pParticleManager->Start();
            p.m_bLoaded = 1;
        }
        p.m_nState = 7;
        p.Update(left, 2400);
        if (--left <= 0) left = 600;
        benchmark::DoNotOptimize(p.m_pParticleManager);
    }
    int alive = 0;
    auto& list = p.m_pParticleManager->Layer(0);
    list.First();
    while (tagPARTICLELIST* b = list.Next()) alive += b->particles[0].alive ? 1 : 0;
    state.counters["particles"] = alive;
    p.Release();
    g_nRenFps = fps;
    g_pSpritePackList = saved;
}
BENCHMARK(BM_DuelWinnerStep);

// Both boards, as the stage update steps them: the popup's ramp and the warp map's hover.
void BM_BoardsStep(benchmark::State& state) {
    World w;
    for (CEventBoard* b : {&w.stage->m_EventBoardA, &w.stage->m_EventBoardB}) {
        b->m_bActive = 1;
        b->m_bWarpMapOpen = 1;
        b->SetClock(10, 0);
    }
    int step = 0;
    for (auto _ : state) {
        if (step++ % 240 == 0)
            for (CEventBoard* b : {&w.stage->m_EventBoardA, &w.stage->m_EventBoardB}) b->SetState(0, 1);
        g_nMouseX = 400 + step % 200, g_nMouseY = 300 + step % 150;
        w.stage->m_EventBoardA.Update();
        w.stage->m_EventBoardB.Update();
        benchmark::DoNotOptimize(w.stage->m_EventBoardB.m_nHoverCode);
    }
    g_nMouseX = g_nMouseY = 0;
}
BENCHMARK(BM_BoardsStep);

}  // namespace

BENCHMARK_MAIN();
