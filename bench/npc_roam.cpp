// One update step of a map's talkers: 50 roaming NPCs, 50 equipment NPCs and 40 shop stalls on
// a tile map with a floor, beside the same number of plain object updates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "media/jMotion.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

namespace {

std::unique_ptr<jMotion> FiveActions() {
    fixture::MotionRecord rec;
    rec.name = "npc";
    for (const char* name : {"idle", "idle2", "walk", "rise", "fall"})
        rec.actions.push_back({0, name, {fixture::Frame(3, 0), fixture::Frame(2, 0)}, -1});
    return fixture::ReadMotion(rec);
}

struct World {
    World() {
        jProject* project = world.project.get();
        auto roam = [&](jObject& o, int i) {
            o.m_pMotion = motion.get();
            o.m_bActive = o.m_bShow = true;
            o.m_byLayer = 1;
            o.m_bFlag4 = true;
            o.m_nState = 3;
            o.m_fParam2 = 2.0f;
            o.SetPos(100 + i * 60, 10 * 32 + 15);
            o.SetHome(o.GetX(), o.GetY());
            o.ChangeAction(0);
        };
        for (int i = 0; i < jProject::kNPCs; ++i) {
            jObject_NPC* n = project->m_NPCs.Get(i);
            roam(*n, i);
            n->m_nExtra = 100;
        }
        for (int i = 0; i < jProject::kEquipNPCs; ++i) roam(*project->m_EquipNPCs.Get(i), i);
        for (int i = 0; i < jProject::kShopNPCs; ++i) {
            jObject_SHOPNPC* s = project->m_ShopNPCs.Get(i);
            roam(*s, i);
            s->m_nState = 1;
        }
        // Warm up: walking and hopping under way.
        for (int k = 0; k < 500; ++k) Step();
    }
    void Step() {
        for (jObject_NPC& n : world.project->m_NPCs) n.Update();
        for (jObject_EquipNPC& e : world.project->m_EquipNPCs) e.Update();
        for (jObject_SHOPNPC& s : world.project->m_ShopNPCs) s.Update();
    }
    std::unique_ptr<jMotion> motion = FiveActions();
    fixture::MapWorld world{100, 20, fixture::FloorRow(100, 10, 16)};
};

// Target: one step of all 140 in at most 0.2 ms.
void RoamStep140(benchmark::State& st) {
    World w;
    for (auto _ : st) {
        w.Step();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * 140);
}
BENCHMARK(RoamStep140)->Unit(benchmark::kMicrosecond);

// Baseline: 140 plain frame steps.
void PlainStep140(benchmark::State& st) {
    auto motion = FiveActions();
    std::vector<jObject> pool(140);
    for (jObject& o : pool) {
        o.m_pMotion = motion.get();
        o.ChangeAction(0);
    }
    for (auto _ : st) {
        for (jObject& o : pool) o.Update();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * 140);
}
BENCHMARK(PlainStep140)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
