// One update step of the stage's three per-step rules on a fought castle war's inner map: both
// gate rules walking 60 active monsters (gates and others, none standing before the player),
// the automatic Seance summon with the Seance already out, and a running escape countdown.
#include <benchmark/benchmark.h>

#include <memory>

#include "features/CSeanceAlbum.h"
#include "core/MapNumbers.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct StageRulesWorld {
    StageRulesWorld() {
        map.SetBounds(RECT{0, 0, 4000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nTheme = 1107, g_nStage = 3;
        stage->m_pMyPlayer = &me;
        // Both castle wars fought, as the event sides message leaves them.
        uint8_t sides[16] = {};
        sides[12] = sides[14] = 3;
        stage->ApplyCastleState(sides);
        stage->m_bAutoSeance = true;
        g_SeanceAlbum.m_bUseReady = true;
        g_SeanceAlbum.m_bSummonPending = true;
        me.SetPos(200.0, 500.0);
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = project->GetMonster(i);
            m->m_bActive = true;
            m->m_nKind = i % 3 == 0 ? 1060010 : 1000001 + i;
            m->m_nServerId = 1 + i % 5;
            m->m_nAction = 0;
        }
        stage->m_bEscape = true;
    }
    ~StageRulesWorld() {
        stage->m_pMyPlayer = nullptr;
        stage.reset();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_SeanceAlbum.m_bUseReady = g_SeanceAlbum.m_bSummonPending = false;
    }
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::unique_ptr<MyStage> stage = std::make_unique<MyStage>();
    jObject_MyPlayer me;
};

void BM_StageRulesStep(benchmark::State& state) {
    StageRulesWorld w;
    MyStage& s = *w.stage;
    for (auto _ : state) {
        // The countdown never ends here: the finish is a one-off, not the step.
        s.m_nEscapeCount = 200;
        s.CheckCastleGates1();
        s.CheckCastleGates2();
        s.AutoSummonSeance();
        s.StepEscape();
        benchmark::DoNotOptimize(w.me.GetX());
    }
}
BENCHMARK(BM_StageRulesStep);

}  // namespace

BENCHMARK_MAIN();
