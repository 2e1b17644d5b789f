// The skill target searches over full pools: all 60 monsters and all 250 other players in use,
// eligible and inside the box ahead of the local player, so every search walks and weighs every
// slot it may. Each reports the heap allocations a call makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/TargetWorld.h"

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

constexpr int kReach = 1500, kBelow = 600, kAbove = -600;

struct FullWorld {
    fixture::TargetWorld w;
    FullWorld() {
        w.stage->m_bPlayerCombat = true;
        w.stage->m_bDuel = 1;
        for (int i = 0; i < jProject::kMonsters; ++i)
            w.Monster(i, 1000 + i, fixture::TargetWorld::kX + 100 + 13.7 * i, fixture::TargetWorld::kY - 200 + 7 * i);
        Place(false);
    }
    // The players ahead, farther with each slot past the first few; or the same places in the
    // reverse order, nearer with each slot but the last few.
    void Place(bool nearestLast) {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            const int k = nearestLast ? jProject::kPlayers - 1 - i : i;
            w.Player(i, 100 + i, fixture::TargetWorld::kX + 60.5 + 5.3 * k, fixture::TargetWorld::kY - 250 + 2 * k);
        }
    }
};

FullWorld& TheWorld() {
    static FullWorld f;
    return f;
}

void Report(benchmark::State& state, long before) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(g_nAllocations - before), benchmark::Counter::kAvgIterations);
}

template <class Search>
void RunSearch(benchmark::State& state, Search search) {
    FullWorld& f = TheWorld();
    MyStage& stage = *f.w.stage;
    jObject_MyPlayer* me = &f.w.me;
    const long before = g_nAllocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search(stage, me));
        benchmark::ClobberMemory();
    }
    Report(state, before);
}

void BM_CollectMonsterTargets(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    RunSearch(state, [mode](MyStage& s, jObject_MyPlayer* me) {
        return s.CollectMonsterTargets(me, kReach, 6, kBelow, kAbove, mode);
    });
}
BENCHMARK(BM_CollectMonsterTargets)->Arg(0)->Arg(1)->Arg(7)->Arg(8);

void BM_CollectPlayerTargets(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    RunSearch(state, [mode](MyStage& s, jObject_MyPlayer* me) {
        return s.CollectPlayerTargets(me, kReach, 300, kBelow, kAbove, mode);
    });
}
BENCHMARK(BM_CollectPlayerTargets)->Arg(0)->Arg(1)->Arg(2)->Arg(8);

void BM_CollectSkillTargets(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    RunSearch(state, [mode](MyStage& s, jObject_MyPlayer* me) {
        return s.CollectSkillTargets(me, kReach, 6, kBelow, kAbove, mode);
    });
}
BENCHMARK(BM_CollectSkillTargets)->Arg(1)->Arg(7);

// The players in the reverse order: nearly every one met is nearer than those before it, the
// worst order for a nearest search.
void BM_CollectSkillTargetsNearestLast(benchmark::State& state) {
    FullWorld& f = TheWorld();
    f.Place(true);
    RunSearch(state, [](MyStage& s, jObject_MyPlayer* me) { return s.CollectSkillTargets(me, kReach, 6, kBelow, kAbove, 1); });
    f.Place(false);
}
BENCHMARK(BM_CollectSkillTargetsNearestLast);

void BM_CollectMixedTargets(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    RunSearch(state, [mode](MyStage& s, jObject_MyPlayer* me) {
        return s.CollectMixedTargets(me, kReach, 400, kBelow, kAbove, mode);
    });
}
BENCHMARK(BM_CollectMixedTargets)->Arg(0)->Arg(1)->Arg(8);

void BM_CollectSkillTargetsAt(benchmark::State& state) {
    float tx = 0, ty = 0;
    RunSearch(state, [&](MyStage& s, jObject_MyPlayer* me) {
        return s.CollectSkillTargetsAt(me, kReach, 1, kBelow, kAbove, &tx, &ty, 1);
    });
}
BENCHMARK(BM_CollectSkillTargetsAt);

// The locked player is the last slot, so the whole pool is walked.
void BM_RefreshLockedTarget(benchmark::State& state) {
    RunSearch(state, [](MyStage& s, jObject_MyPlayer* me) {
        me->m_asSkillTargetId[3] = 100 + jProject::kPlayers - 1;
        return s.RefreshLockedTarget(me, 100 + jProject::kPlayers - 1);
    });
}
BENCHMARK(BM_RefreshLockedTarget);

// Entry 5 with the first five monsters named: the sixth is found after skipping them.
void BM_FindNextTarget(benchmark::State& state) {
    RunSearch(state, [](MyStage& s, jObject_MyPlayer* me) {
        for (int i = 0; i < 5; ++i) me->m_asSkillTargetId[i] = static_cast<int16_t>(11000 + i);
        return s.FindNextTarget(me, kReach, 0, kBelow, kAbove, 5, 5);
    });
}
BENCHMARK(BM_FindNextTarget);

void BM_ListNearestMonsters(benchmark::State& state) {
    RunSearch(state, [](MyStage& s, jObject_MyPlayer* me) { return s.ListNearestMonsters(me, kReach, 6, kBelow, kAbove); });
}
BENCHMARK(BM_ListNearestMonsters);

// The monsters alone fill the list; with the monsters out of use the player pass runs.
void BM_ListNearestMixed(benchmark::State& state) {
    const bool monsters = state.range(0) != 0;
    FullWorld& f = TheWorld();
    for (int i = 0; i < jProject::kMonsters; ++i) f.w.project->GetMonster(i)->m_bActive = monsters;
    RunSearch(state, [](MyStage& s, jObject_MyPlayer* me) { return s.ListNearestMixed(me, kReach, 6, kBelow, kAbove); });
    for (int i = 0; i < jProject::kMonsters; ++i) f.w.project->GetMonster(i)->m_bActive = true;
}
BENCHMARK(BM_ListNearestMixed)->Arg(1)->Arg(0);

void BM_FindPlayerTargetsAhead(benchmark::State& state) {
    FullWorld& f = TheWorld();
    jObject_PET* pet = f.w.Pet(0, &f.w.me, fixture::TargetWorld::kX, fixture::TargetWorld::kY);
    RunSearch(state, [pet](MyStage& s, jObject_MyPlayer*) {
        return s.FindPlayerTargetsAhead(pet, kReach, 6, kBelow, kAbove, 1);
    });
}
BENCHMARK(BM_FindPlayerTargetsAhead);

}  // namespace

BENCHMARK_MAIN();
