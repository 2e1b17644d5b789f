// One update step of a full pet pool: 125 ground pets following the local player over uneven
// ground (each step asks CanWalkTo along the surface) and 125 flying pets, while the owner walks
// to and fro; the same step with a full pool of 250 Seances beside them (SeanceCrowd.h); and the
// same number of plain frame steps.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SeanceCrowd.h"
#include "core/PlayerIndex.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "support/GridFileWriter.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

namespace {

constexpr int kFloorRow = 10;

std::unique_ptr<jMotion> PetActions() {
    fixture::MotionRecord rec;
    rec.name = "pet";
    for (int a = 0; a < 14; ++a)
        rec.actions.push_back({0, "a", {fixture::Frame(3, 0), fixture::Frame(3, 0), fixture::Frame(3, 0)}, -1});
    return fixture::ReadMotion(rec);
}

// A floor whose surface rises and falls by two pixels from cell to cell.
std::vector<fixture::GridCellSpec> UnevenFloor(int columns) {
    static constexpr int kHeights[] = {10, 12, 14, 16, 14, 12};
    std::vector<fixture::GridCellSpec> cells = fixture::FloorRow(columns, kFloorRow, 16);
    for (size_t i = 0; i < cells.size(); ++i) cells[i].height = kHeights[i % 6];
    return cells;
}

struct World {
    explicit World(bool seances = false) {
        g_nMyPlayerIndex = 7;
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = 7;
        me.m_byLayer = 1;
        me.SetPos(2000, kFloorRow * 32 + 15);
        g_pMyPlayer = &me;
        for (int i = 0; i < jProject::kPets; ++i) {
            jObject_PET* p = world.project->GetPet(i);
            const bool ground = i % 2 == 0;
            p->m_pMotion = motion.get();
            p->m_nKind = ground ? 9210011 : 9210021;
            p->m_bActive = p->m_bShow = true;
            p->m_cMoveClass = ground ? 1 : 2;
            p->m_cBehaviour = 1;
            p->m_cMode.Set(1);
            p->m_pOwner = &me;
            p->m_nServerId = 7;
            p->m_byLayer = 1;
            p->SetPos(1700 + (i % 60) * 10, ground ? kFloorRow * 32 + 15 : 500);
            if (ground) PlaceGroundPetAtOwner(p), p->SetPos(1700 + (i % 60) * 10, p->GetY());
            p->ChangeAction(0);
        }
        if (seances) crowd = std::make_unique<benchseance::SeanceCrowd>(world.project.get(), me, me.GetY(), 1000);
        for (int k = 0; k < 200; ++k) Step(), EndEffects();
    }
    ~World() { g_pMyPlayer = nullptr; }
    // The owner walks 600 pixels to and fro, so that the pets keep following.
    void Step() {
        const double x = 1700 + (t % 240 < 120 ? t % 120 : 120 - t % 120) * 5.0;
        me.SetPos(x, kFloorRow * 32 + 15);
        ++t;
        for (jObject_PET& p : world.project->m_Pets) p.Process(RECT{0, 0, 0, 0});
        if (crowd) crowd->Step(RECT{0, 0, 1024, 768});
    }
    void EndEffects() {
        if (crowd) crowd->EndEffects();
    }
    std::unique_ptr<jMotion> motion = PetActions();
    fixture::MapWorld world{200, 20, UnevenFloor(200)};
    jObject_MyPlayer me;
    std::unique_ptr<benchseance::SeanceCrowd> crowd;
    int t = 0;
};

void PetStep250(benchmark::State& st) {
    World w;
    for (auto _ : st) {
        w.Step();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * jProject::kPets);
}
BENCHMARK(PetStep250)->Unit(benchmark::kMicrosecond);

// Target: one step of all 250 pets and 250 Seances in at most 1 ms on one core.
void PetAndSeanceStep250(benchmark::State& st) {
    World w(true);
    for (auto _ : st) {
        w.Step();
        benchmark::ClobberMemory();
        st.PauseTiming();
        w.EndEffects();
        st.ResumeTiming();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * (jProject::kPets + jProject::kSeances));
}
BENCHMARK(PetAndSeanceStep250)->Unit(benchmark::kMicrosecond);

// Baseline: 250 plain frame steps.
void PlainStep250(benchmark::State& st) { benchseance::PlainSteps(st, *PetActions(), jProject::kPets); }
BENCHMARK(PlainStep250)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
