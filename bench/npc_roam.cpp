// One update step of a map's talkers: 50 roaming NPCs, 50 equipment NPCs and 40 shop stalls on
// a tile map with a floor, beside the same number of plain object updates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/ByteReader.h"
#include "media/jMotion.h"
#include "platform/Crt.h"
#include "support/GridFileWriter.h"
#include "support/MotionWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

std::unique_ptr<jMotion> FiveActions() {
    fixture::MotionRecord rec;
    rec.name = "npc";
    for (const char* name : {"idle", "idle2", "walk", "rise", "fall"})
        rec.actions.push_back({0, name, {fixture::Frame(3, 0), fixture::Frame(2, 0)}, -1});
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader r(bytes);
    auto m = std::make_unique<jMotion>();
    m->Read(r);
    return m;
}

struct World {
    World() {
        const auto cells = fixture::FloorRow(100, 10, 16);
        const auto bytes = fixture::WriteGridFile(100, 20, cells);
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.m_nKind = 1;
        map.SetMapData(&grid);
        map.UpdateBounds();
        project->m_pMap = &map;
        g_pProject = project.get();
        plat::Srand(1);
        auto roam = [&](jObject& o, int i) {
            o.m_pMotion = motion.get();
            o.m_bActive = o.m_bShow = true;
            o.m_byLayer = 1;
            o.m_bFlag4 = true;
            o.m_nState = 3;
            o.m_fParam2 = 2.0f;
            o.SetPos(100 + i * 60, 10 * 32 + 15);
            o.SetHomePos(o.GetX(), o.GetY());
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
    ~World() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    void Step() {
        for (jObject_NPC& n : project->m_NPCs) n.Update();
        for (jObject_EquipNPC& e : project->m_EquipNPCs) e.Update();
        for (jObject_SHOPNPC& s : project->m_ShopNPCs) s.Update();
    }
    std::unique_ptr<jMotion> motion = FiveActions();
    jMapData grid;
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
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
