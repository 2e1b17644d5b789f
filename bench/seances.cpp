// One update step of a full pool of 250 Seances: the local player's in slot 0 and 249 other
// players' beside their owners, half of the owners walking, every other Seance leaving a trail,
// every tenth carrying out an order whose attack frames spawn effects; beside the same number
// of plain object updates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Seance.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

namespace {

std::unique_ptr<jMotion> SeanceMotion() {
    fixture::MotionRecord rec;
    rec.name = "seance";
    const jMotionFrame plain = fixture::Frame(3, 0);
    jMotionFrame hit = fixture::Frame(2, 0);
    hit.sEffect = 8040;
    rec.actions.push_back({0, "idle", {plain, plain}, -1});
    rec.actions.push_back({0, "move", {plain, plain}, -1});
    rec.actions.push_back({0, "attack", {plain, hit, plain}, -1});
    rec.actions.push_back({0, "attack2", {hit, plain}, -1});
    return fixture::ReadMotion(rec);
}

struct World {
    World() {
        jProject* project = world.project.get();
        g_nMyPlayerIndex = 0;
        me.m_pMotion = motion.get();
        me.m_bActive = true;
        me.m_nServerId = 0;
        me.m_bSeanceOut = 1;
        me.SetPos(200, 320);
        g_pMyPlayer = &me;
        for (int i = 0; i < jProject::kSeances; ++i) {
            jObject* owner = &me;
            if (i > 0) {
                jObject_Player* p = project->m_Players.Get(i);
                p->m_pMotion = motion.get();
                p->m_bActive = true;
                p->m_nServerId = i;
                p->m_bSeanceOut = 1;
                p->SetPos(100 + 12 * i, 320);
                p->ChangeAction(i % 2 ? 2 : 0);  // walking or standing
                owner = p;
            }
            jObject_Seance* s = project->m_Seances.Get(i);
            s->Reset();
            s->m_pMotion = motion.get();
            s->m_bActive = s->m_bShow = true;
            s->m_nKind = 6810001 + i % 8;
            s->SetOwner(owner);
            s->m_bTrail = i % 2;
            s->m_cFadeState = 1;
            s->ChangeAction(0);
            seances.push_back(s);
        }
        for (int k = 0; k < 50; ++k) Step();
    }
    ~World() { g_pMyPlayer = nullptr; }
    void Step() {
        const RECT view{0, 0, 1024, 768};
        for (size_t i = 0; i < seances.size(); ++i) {
            jObject_Seance* s = seances[i];
            // Every tenth starts a new order whenever it stands again.
            if (i % 10 == 0 && s->GetAction() == 0) {
                s->m_cOrderKind = 3;  // carried out, never sent: the figure is the step's own
                s->m_nOrder.Set(s->m_nOrder.Get() + 1);
                s->m_cReach = 2;
                s->ChangeAction(2 + (i / 10) % 2);
            }
            s->Process(view);
        }
        // The effects they spawn end at once, as short-lived attack effects do.
        for (jObject_Effect& e : world.project->m_Effects) e.m_bActive = false;
    }
    std::unique_ptr<jMotion> motion = SeanceMotion();
    fixture::MapWorld world{100, 20, fixture::FloorRow(100, 10, 16)};
    jObject_MyPlayer me;
    std::vector<jObject_Seance*> seances;
};

// Target, with 250 pets: one step of both pools in at most 1 ms on one core.
void SeanceStep250(benchmark::State& st) {
    World w;
    for (auto _ : st) {
        w.Step();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * jProject::kSeances);
}
BENCHMARK(SeanceStep250)->Unit(benchmark::kMicrosecond);

// Baseline: 250 plain frame steps.
void PlainStep250(benchmark::State& st) {
    auto motion = SeanceMotion();
    std::vector<jObject> pool(jProject::kSeances);
    for (jObject& o : pool) {
        o.m_pMotion = motion.get();
        o.ChangeAction(0);
    }
    for (auto _ : st) {
        for (jObject& o : pool) o.Update();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * jProject::kSeances);
}
BENCHMARK(PlainStep250)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
