// The per-kind step of the shots, launchers, owner-glued effects, follow-ups, fragments,
// swings and screen effects: 400 live effects of those kinds (half of them on their owner,
// each looking its owner up over the 250 player slots) beside 250 players, the step alone and
// the whole pass with each effect's Update; beside them the kind selection alone and a plain
// read of the same 400 kinds, and the hot and cold copies of one frame.
#include <benchmark/benchmark.h>

#include "FrameCopy.h"

#include <memory>

#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Kinds that follow their owner, and kinds that fly, seek, drift or wait on their own.
constexpr int32_t kFollowing[] = {1571, 1554, 1556, 1564, 1560, 1952, 1656, 1501, 1516, 1527};
constexpr int32_t kFree[] = {1784, 1572, 1821, 1644, 1239, 1253, 1546, 1550, 401, 1632, 1636, 1767, 1757, 2613};

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    // Long actions: nothing comes to its last frame during a refill's 50 updates.
    fixture::EffectArt art = fixture::UniformEffectArt({64, 64, 64}, 4, 32);
    World() {
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = 7;
        stage.m_bLoaded = true;
        stage.m_pMyPlayer = &me;
        me.m_bActive = true;
        me.m_nServerId = 7;
        me.SetPos(1000, 500);
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = project->GetPlayer(i);
            p->m_bActive = true;
            p->m_nServerId = 100 + i;
            p->SetPos(100 + (i * 97) % 1800, 100 + (i * 31) % 800);
        }
    }
    ~World() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    void Fill() {
        int i = 0;
        for (jObject_Effect& e : project->m_Effects) {
            e.Reset();
            const bool following = i % 2 == 0;
            e.m_nKind = following ? kFollowing[(i / 2) % 10] : kFree[(i / 2) % 14];
            e.SetSprite(art.sprite.get());
            e.m_pMotion = art.motion.get();
            e.ChangeAction(0);
            e.SetLoop(false);
            e.m_bActive = e.m_bShow = true;
            // Owners in late slots, a tenth of them the local player.
            e.m_nServerId = i % 10 == 0 ? 7 : 100 + 249 - i % 125;
            e.SetDirection(i % 4 < 2 ? 1 : -1);
            e.SetPos(100 + (i * 37) % 1800, 100 + (i * 53) % 800);
            e.SetTarget(static_cast<float>(e.GetX() + 4000), static_cast<float>(e.GetY()), 0.0f);
            e.Timer() = 100000;
            e.m_fSpeed = following ? 0.0f : 4.0f;
            e.m_nLife = 100000;
            ++i;
        }
    }
};

void Steps(benchmark::State& st, bool withUpdate) {
    World w;
    plat::Srand(1);
    w.Fill();
    int n = 0;
    for (auto _ : st) {
        if (withUpdate) {
            w.stage.UpdateObjects();
        } else {
            for (jObject_Effect& e : w.project->m_Effects)
                if (e.m_bActive) w.stage.ProcessEffect(&e);
        }
        if (++n == 50) {
            st.PauseTiming();
            w.Fill();
            n = 0;
            st.ResumeTiming();
        }
    }
}

// Target: at most 0.3 ms per update step.
void KindStepsOf400(benchmark::State& st) { Steps(st, false); }
void KindPassOf400(benchmark::State& st) { Steps(st, true); }
BENCHMARK(KindStepsOf400)->Unit(benchmark::kMicrosecond);
BENCHMARK(KindPassOf400)->Unit(benchmark::kMicrosecond);

// The selection alone over the same kinds, and a plain read of the kinds.
void KindSelection(benchmark::State& st) {
    World w;
    w.Fill();
    for (auto _ : st) {
        int sum = 0;
        for (const jObject_Effect& e : w.project->m_Effects) sum += EffectBodyOf(e.m_nKind);
        benchmark::DoNotOptimize(sum);
    }
}
void KindRead(benchmark::State& st) {
    World w;
    w.Fill();
    for (auto _ : st) {
        int sum = 0;
        for (const jObject_Effect& e : w.project->m_Effects) sum += e.m_nKind & 0xFF;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(KindSelection)->Unit(benchmark::kMicrosecond);
BENCHMARK(KindRead)->Unit(benchmark::kMicrosecond);

// The frame copies the targets are read against (bench/FrameCopy.h).
void KindsMemcpyOneFrame(benchmark::State& st) { benchframe::HotFrameCopy(st); }
void KindsMemcpyOneFrameCold(benchmark::State& st) { benchframe::ColdFrameCopy(st); }
BENCHMARK(KindsMemcpyOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(KindsMemcpyOneFrameCold)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
