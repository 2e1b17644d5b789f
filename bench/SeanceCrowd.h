#pragma once
// A full pool of 250 Seances for the update benchmarks: the local player's in slot 0 and 249
// other players' beside their owners, half of the owners walking, every other Seance leaving a
// trail, every tenth carrying out an order whose attack frames spawn effects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Seance.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

namespace benchseance {

// The baseline of the update benchmarks: count plain frame steps of one motion.
inline void PlainSteps(benchmark::State& st, jMotion& motion, int count) {
    std::vector<jObject> pool(static_cast<size_t>(count));
    for (jObject& o : pool) {
        o.m_pMotion = &motion;
        o.ChangeAction(0);
    }
    for (auto _ : st) {
        for (jObject& o : pool) o.Update();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * count);
}

inline std::unique_ptr<jMotion> SeanceMotion() {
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

class SeanceCrowd {
public:
    // The other owners stand in a row at height y from x 100, 12 pixels apart; their indices
    // start at firstIndex so that none is the local player's.
    SeanceCrowd(jProject* project, jObject_MyPlayer& me, double y, int firstIndex) : m_pProject(project) {
        me.m_pMotion = m_pMotion.get();
        me.m_bSeanceOut = 1;
        for (int i = 0; i < jProject::kSeances; ++i) {
            jObject* owner = &me;
            if (i > 0) {
                jObject_Player* p = project->m_Players.Get(i);
                p->m_pMotion = m_pMotion.get();
                p->m_bActive = true;
                p->m_nServerId = firstIndex + i;
                p->m_bSeanceOut = 1;
                p->SetPos(100 + 12 * i, y);
                p->ChangeAction(i % 2 ? 2 : 0);  // walking or standing
                owner = p;
            }
            jObject_Seance* s = project->m_Seances.Get(i);
            s->Reset();
            s->m_pMotion = m_pMotion.get();
            s->m_bActive = s->m_bShow = true;
            s->m_nKind = 6810001 + i % 8;
            s->SetOwner(owner);
            s->m_bTrail = i % 2;
            s->m_cFadeState = 1;
            s->ChangeAction(0);
            m_Seances.push_back(s);
        }
    }
    void Step(const RECT& view) {
        for (size_t i = 0; i < m_Seances.size(); ++i) {
            jObject_Seance* s = m_Seances[i];
            // Every tenth starts a new order whenever it stands again.
            if (i % 10 == 0 && s->GetAction() == 0) {
                s->m_cOrderKind = 3;  // carried out, never sent: the figure is the step's own
                s->m_nOrder.Set(s->m_nOrder.Get() + 1);
                s->m_cReach = 2;
                s->ChangeAction(2 + (i / 10) % 2);
            }
            s->Process(view);
        }
    }
    // The effects they spawned end before the next step, as short-lived attack effects do; the
    // effect pool's own step is not part of the Seances' figure.
    void EndEffects() {
        for (jObject_Effect& e : m_pProject->m_Effects) e.m_bActive = false;
    }

private:
    jProject* m_pProject;
    std::unique_ptr<jMotion> m_pMotion = SeanceMotion();
    std::vector<jObject_Seance*> m_Seances;
};

}  // namespace benchseance
