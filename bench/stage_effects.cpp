// The stage's creators by kind: a character effect of an owner found by the walk of the 250
// player slots (and one of the local player), a monster effect, and a six-digit floating number
// with its symbol and icon, each beside a plain free-slot spawn measured in the same run. Each
// reports the heap allocations a call makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/EffectPacks.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "ui/ChatLine.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
std::atomic<long> g_nAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    ++g_nAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct World {
    jProject project;
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    packfix::ScopedPacks packs;
    CParticleManager particles;
    fixture::EffectArt art = fixture::UniformEffectArt({4, 4}, 3);
    World() {
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_pParticleManager = &particles;
        particles.Start();
        g_nMyPlayerIndex = 7;
        g_nTheme = 1;
        g_bEffectHide = false;
        stage.m_bLoaded = true;
        stage.m_pMyPlayer = &me;
        me.m_bActive = true;
        me.m_nServerId = 7;
        me.SetPos(300, 300);
        packs.AddEffectRanges();
        packs.AddNumberPieces();
        // Every player slot in use, each with an id of its own.
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = project.GetPlayer(i);
            p->m_bActive = true;
            p->m_nServerId = 100 + i;
            p->m_nSideId = i % 3;
        }
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = project.GetMonster(i);
            m->m_bActive = true;
            m->m_nServerId = 1000 + i;
            m->SetPos(400, 300);
        }
    }
    ~World() {
        particles.Clear();
        g_pParticleManager = nullptr;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = 0;
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void Report(benchmark::State& state, long before) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(g_nAllocations - before), benchmark::Counter::kAvgIterations);
}

// Baseline: the world's own free-slot spawn with the same pictures.
void BM_SpawnEffectBaseline(benchmark::State& state) {
    World& w = TheWorld();
    jSprite* sprite = GetEffectSprite(2104);
    jMotion* motion = GetEffectMotion(2104);
    const long before = g_nAllocations;
    for (auto _ : state) {
        jObject_Effect* e = w.stage.SpawnEffect(sprite, motion, 2104, 0, 300.0, 300.0, 0, 1);
        benchmark::DoNotOptimize(e);
        e->m_bActive = false;
    }
    Report(state, before);
}
BENCHMARK(BM_SpawnEffectBaseline);

// The owner is the first of 250 players: the whole walk runs; with extras, kind 2102's set-up.
void BM_CreateCharEffectOtherOwner(benchmark::State& state) {
    World& w = TheWorld();
    const long before = g_nAllocations;
    for (auto _ : state) {
        jObject_Effect* e = w.stage.CreateCharEffect(100, 2102, 300, 300, 1, 1, 0, 1);
        benchmark::DoNotOptimize(e);
        e->m_bActive = false;
    }
    Report(state, before);
}
BENCHMARK(BM_CreateCharEffectOtherOwner);

void BM_CreateCharEffectLocalPlayer(benchmark::State& state) {
    World& w = TheWorld();
    const long before = g_nAllocations;
    for (auto _ : state) {
        jObject_Effect* e = w.stage.CreateCharEffect(7, 2102, 300, 300, 1, 1, 0, 1);
        benchmark::DoNotOptimize(e);
        e->m_bActive = false;
    }
    Report(state, before);
}
BENCHMARK(BM_CreateCharEffectLocalPlayer);

// The last of 60 monsters.
void BM_CreateMonsterEffect(benchmark::State& state) {
    World& w = TheWorld();
    const long before = g_nAllocations;
    for (auto _ : state) {
        jObject_Effect* e = w.stage.CreateMonsterEffect(1059, 3100, 5);
        benchmark::DoNotOptimize(e);
        e->m_bActive = false;
    }
    Report(state, before);
}
BENCHMARK(BM_CreateMonsterEffect);

// Eight particles: icon, symbol and six digits; the manager is emptied every 64 calls outside
// the timing.
void BM_ShowDamageNumber(benchmark::State& state) {
    World& w = TheWorld();
    const long before = g_nAllocations;
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.stage.ShowDamageNumber(5, 987654, 300, 300, 1, 8.0f, -10.0f, 2));
        if (++n == 64) {
            state.PauseTiming();
            w.particles.Clear();
            n = 0;
            state.ResumeTiming();
        }
    }
    Report(state, before);
}
BENCHMARK(BM_ShowDamageNumber);

}  // namespace

BENCHMARK_MAIN();
