// The ground, fall, walk-step and dash queries of the map and the box contact tests, each beside
// a plain read of the same cells as a baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "support/GridFileWriter.h"
#include "world/CollisionFixture.h"
#include "world/ObjectCollision.h"
#include "world/WorldFixture.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

// 64 x 16 cells: a floor 10 px into row 8 with a gentle slope, walls every 16 columns.
std::vector<fixture::GridCellSpec> GroundCells() {
    std::vector<fixture::GridCellSpec> cells;
    for (int c = 0; c < 64; ++c) {
        fixture::GridCellSpec s{1, c, 8, -1, c % 16 == 15 ? 4 : 1, 10, {}};
        for (int x = 0; x < 32; ++x) s.columns.push_back({x, 10 + (x / 8)});
        cells.push_back(s);
        cells.push_back({2, c, 6, -1, 2, 20, {}});
    }
    return cells;
}

struct Ground : worldfix::GridMap {
    Ground() : GridMap(64, 16, GroundCells()) {}
};

Ground& G() {
    static Ground g;
    return g;
}

void BM_PlainCellRead(benchmark::State& state) {
    const jMapData& g = G().grid;
    int c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.GetAttr(1, c & 63, 8));
        ++c;
    }
}
BENCHMARK(BM_PlainCellRead);

void BM_IsOnGround(benchmark::State& state) {
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(G().map.IsOnGround(1, x, 266.0));
        x = x > 2000 ? 0 : x + 3.3;
    }
}
BENCHMARK(BM_IsOnGround);

void BM_GetFallDistance(benchmark::State& state) {
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(G().map.GetFallDistance(1, x, 250.0, 31.0f));
        x = x > 2000 ? 0 : x + 3.3;
    }
}
BENCHMARK(BM_GetFallDistance);

void BM_GetGroundStep(benchmark::State& state) {
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(G().map.GetGroundStep(1, x, 267.0, 4.0f, 1));
        x = x > 2000 ? 0 : x + 3.3;
    }
}
BENCHMARK(BM_GetGroundStep);

void BM_Dash256(benchmark::State& state) {
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(G().map.GetDashMove(x, 267.0, 1, 256, true));
        x = x > 1500 ? 0 : x + 7.7;
    }
}
BENCHMARK(BM_Dash256);

std::vector<worldfix::Box> TenBoxes(int shift) {
    std::vector<worldfix::Box> v;
    for (int i = 0; i < 10; ++i) v.push_back({shift + i, i, shift + i + 2, i + 2});
    return v;
}

// Ten boxes against ten that never meet inside the meeting images: all 100 pairs are tried.
void BM_TenBoxPair(benchmark::State& state) {
    worldfix::ProjectWithMap w;
    worldfix::BoxedPiece a(TenBoxes(0), {}, 100, 100);
    worldfix::BoxedPiece b(TenBoxes(30), {}, 110, 100);
    for (auto _ : state) benchmark::DoNotOptimize(TestBodyOverlap(w.project.get(), &a.obj, &b.obj));
}
BENCHMARK(BM_TenBoxPair);

void BM_RejectedPair(benchmark::State& state) {
    worldfix::ProjectWithMap w;
    worldfix::BoxedPiece a(TenBoxes(0), {}, 100, 100);
    worldfix::BoxedPiece b(TenBoxes(0), {}, 600, 100);
    for (auto _ : state) benchmark::DoNotOptimize(TestBodyOverlap(w.project.get(), &a.obj, &b.obj));
}
BENCHMARK(BM_RejectedPair);

// Every release pass over its pool, all slots out of use and without a kind (the usual frame):
// the figure to hold is 5 us for all fourteen pools.
void BM_ReleaseDeadObjects(benchmark::State& state) {
    auto p = std::make_unique<jProject>();
    for (auto _ : state) {
        int r = p->ReleaseDeadPlayers() + p->ReleaseDeadShadows() + p->ReleaseDeadEffects() + p->ReleaseDeadItems() +
                p->ReleaseDeadInstantlyItems() + p->ReleaseDeadPets() + p->ReleaseDeadKind3Pets() +
                p->ReleaseDeadSeances() + p->ReleaseDeadObjects6() + p->ReleaseDeadMonsters() +
                p->ReleaseDeadNPCs() + p->ReleaseDeadShopNPCs() + p->ReleaseDeadOthers() + p->ReleaseDeadEquipNPCs();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReleaseDeadObjects);

// Baseline: reading the in-use flag and kind of the same slots.
void BM_ReleaseDeadObjectsBaseline(benchmark::State& state) {
    auto p = std::make_unique<jProject>();
    auto scan = [](auto& pool) {
        int n = 0;
        for (const jObject& o : pool) n += (!o.m_bActive && o.m_nKind != 0) ? 1 : 0;
        return n;
    };
    for (auto _ : state) {
        int r = scan(p->m_Players) + scan(p->m_Shadows) + scan(p->m_Effects) + scan(p->m_Items) +
                scan(p->m_InstantlyItems) + scan(p->m_Pets) + scan(p->m_Kind3Pets) + scan(p->m_Seances) +
                scan(p->m_ObjectPool6) + scan(p->m_Monsters) + scan(p->m_NPCs) + scan(p->m_ShopNPCs) +
                scan(p->m_Others) + scan(p->m_EquipNPCs);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReleaseDeadObjectsBaseline);

}  // namespace

BENCHMARK_MAIN();
