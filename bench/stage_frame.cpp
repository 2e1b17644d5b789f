// The stage's per-step work with every pool at its size: one update step with 400 live effects,
// 250 players and 60 monsters in view on a 1024 x 768 screen, and the same step followed by
// the stage's whole drawn frame on a device of that size; 400 spawns into an effect pool
// whose only free slot is its last; and a player lookup on a full pool (the id
// searched for in the last slot). A plain pass that reads one flag of every effect slot runs
// beside them, so that the figures read as a ratio on a noisy machine.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/GfxDevice.h"
#include "media/device/jD3DDevice.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
    fixture::EffectArt art;
    // With `drawn` the pictures get their textures on the current device.
    explicit World(bool drawn = false) : art(fixture::UniformEffectArt({6}, 4, 32, 0xFC00, drawn)) {
        map.SetBounds(RECT{0, 0, 1024, 768});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = 7;
        stage->m_bLoaded = true;
        stage->m_pMyPlayer = &me;
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = 7;
        fixture::Dress(me, art);
        me.SetPos(512, 500);
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = project->GetPlayer(i);
            p->m_bActive = p->m_bShow = true;
            p->m_nServerId = 100 + i;
            if (drawn) fixture::Dress(*p, art);
            p->SetPos((i * 37) % 1024, (i * 29) % 768);
        }
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = project->GetMonster(i);
            m->m_bActive = m->m_bShow = true;
            m->m_nServerId = 5000 + i;
            if (drawn) fixture::Dress(*m, art);
            m->SetPos((i * 53) % 1024, (i * 41) % 768);
        }
    }
    ~World() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    // 400 live effects of a kind with no per-kind work of its own, looping so that they stay.
    void FillEffects() {
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = stage->SpawnEffect(art.sprite.get(), art.motion.get(), 101, 0, (i * 13) % 1024,
                                                   (i * 7) % 768, 0, 1);
            if (e) e->SetLoop(true);
        }
    }
};

void StageUpdateStep(benchmark::State& st) {
    World w;
    w.FillEffects();
    for (auto _ : st) {
        w.stage->Update();
        benchmark::DoNotOptimize(w.project->GetEffect(0)->m_nFrame);
    }
}
BENCHMARK(StageUpdateStep)->Unit(benchmark::kMicrosecond);

// Target: Update + Render at most 3 ms on one core.
void StageUpdateAndRender(benchmark::State& st) {
    fixture::TestDisplay display(1024, 768);
    World w(true);
    w.project->m_pMyPlayer = &w.me;
    w.FillEffects();
    g_nScreenAlpha = 0;  // no fade: every pass draws
    plat::gfx::Device* dev = display.Device().GetDevice();
    const uint64_t draws = dev->DrawCount();
    for (auto _ : st) {
        w.stage->Update();
        w.stage->Render();
        benchmark::DoNotOptimize(w.project->GetEffect(0)->m_dwColor);
    }
    st.counters["draw_calls"] = static_cast<double>(dev->DrawCount() - draws) / static_cast<double>(st.iterations());
    w.project->m_pMyPlayer = nullptr;  // the bench's own object, not the project's to delete
}
BENCHMARK(StageUpdateAndRender)->Unit(benchmark::kMicrosecond);

// The drawn frame alone on the same world, after one update step.
void StageRenderOnly(benchmark::State& st) {
    fixture::TestDisplay display(1024, 768);
    World w(true);
    w.project->m_pMyPlayer = &w.me;
    w.FillEffects();
    w.stage->Update();
    g_nScreenAlpha = 0;
    plat::gfx::Device* dev = display.Device().GetDevice();
    const uint64_t draws = dev->DrawCount();
    for (auto _ : st) {
        w.stage->Render();
        benchmark::DoNotOptimize(w.project->GetEffect(0)->m_dwColor);
    }
    st.counters["draw_calls"] = static_cast<double>(dev->DrawCount() - draws) / static_cast<double>(st.iterations());
    w.project->m_pMyPlayer = nullptr;
}
BENCHMARK(StageRenderOnly)->Unit(benchmark::kMicrosecond);

void SpawnIntoNearlyFullPool(benchmark::State& st) {
    World w;
    // Every slot taken but the last: each spawn finds it, and it is freed again for the next.
    for (jObject_Effect& e : w.project->m_Effects) e.m_bActive = true;
    jObject_Effect* last = w.project->GetEffect(jProject::kEffects - 1);
    for (auto _ : st) {
        for (int i = 0; i < 400; ++i) {
            last->m_bActive = false;
            benchmark::DoNotOptimize(
                w.stage->SpawnEffect(w.art.sprite.get(), w.art.motion.get(), 101, 0, 10.0, 10.0, 0, 1));
        }
    }
}
BENCHMARK(SpawnIntoNearlyFullPool)->Unit(benchmark::kMicrosecond);

void FindPlayerOnAFullPool(benchmark::State& st) {
    World w;
    const int id = 100 + jProject::kPlayers - 1;
    for (auto _ : st) benchmark::DoNotOptimize(w.stage->FindPlayer(id, 31));
}
BENCHMARK(FindPlayerOnAFullPool);

// The baseline: one flag of every effect slot read.
void ReadEveryEffectFlag(benchmark::State& st) {
    World w;
    w.FillEffects();
    for (auto _ : st) {
        int n = 0;
        for (int i = 0; i < jProject::kEffects; ++i) n += w.project->GetEffect(i)->m_bActive;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(ReadEveryEffectFlag);

}  // namespace

BENCHMARK_MAIN();
