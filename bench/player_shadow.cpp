// The planning step of the local player's shadow (slot 0): its decision with the movement
// planner on a dense platform map of 100 x 40 cells (platforms on every third row, offset from
// row to row, walls between some of them), the shadow put back at one of a ring of places
// before each step so that every step plans afresh: jumps up, drops, hops and walks. Beside it
// the owner sensing alone, which every step does first (the baseline of the same run).
// Target: ShadowPlanStep at most 50 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "support/GridFileWriter.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

constexpr int kColumns = 100, kRows = 40;

std::vector<fixture::GridCellSpec> Platforms() {
    std::vector<fixture::GridCellSpec> cells;
    const auto put = [&](int c, int r, int attr) {
        fixture::GridCellSpec s;
        s.layer = 1, s.column = c, s.row = r, s.tile = 0, s.attr = attr, s.height = 16;
        cells.push_back(s);
    };
    for (int r = 4; r < kRows; r += 3)
        for (int c = 0; c < kColumns; ++c) {
            const int phase = (c + 2 * r) % 12;
            if (phase < 8) put(c, r, 1);
            else if (phase == 8 && r % 2 == 0) put(c, r, 4);
        }
    for (int c = 0; c < kColumns; ++c) put(c, kRows - 1, 1);
    return cells;
}

struct ShadowWorld {
    ShadowWorld() {
        const auto bytes = fixture::WriteGridFile(kColumns, kRows, Platforms());
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.m_nKind = 1;
        map.SetMapData(&grid);
        map.SetBounds({0, 0, kColumns * 32, kRows * 32});
        project->m_pMap = &map;
        g_pProject = project.get();
        fixture::MotionRecord rec;
        rec.name = "sh";
        for (int a = 0; a < 32; ++a) rec.actions.push_back({0, "a", {fixture::Frame(4, 0), fixture::Frame(4, 0)}, -1});
        motion = fixture::ReadMotion(rec);
        me.m_pMotion = motion.get();
        me.m_bActive = me.m_bShow = true;
        me.m_byLayer = 1;
        me.m_nServerId = 7;
        g_pMyPlayer = &me;
        g_nMyPlayerIndex = 7;
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_byField49 = 1;  // jump power 24: the widest searches
        s = project->m_Shadows.Get(0);
        s->Reset();
        s->m_pMotion = motion.get();
        s->m_bActive = s->m_bShow = true;
        s->m_byLayer = 1;
        s->m_nServerId = 7;
        s->m_pOwner = &me;
        // Shadow and owner places: the owner above, below, level and beside, across platforms.
        for (int i = 0; i < 24; ++i) {
            const double x = 400 + 97.0 * i, y = (4 + 3 * (i % 11)) * 32 + 15;
            const double ox = x + (i % 2 ? -1 : 1) * (60 + 23 * (i % 7)), oy = y + 96.0 * ((i % 5) - 2);
            places.push_back({x, y, ox, oy});
        }
    }
    ~ShadowWorld() {
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_MyInfoState.m_byField49 = 0;
        g_MyInfoState.m_bLoaded = false;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    // The next place, with nothing left of the last step's plan.
    void Next(size_t i) {
        const Place& p = places[i % places.size()];
        s->SetPos(p.x, p.y);
        me.SetPos(p.ox, p.oy);
        s->m_bAirborne = 0;
        s->m_nJumpState = 0;
        s->m_fLandingX = -1.0f;
        s->m_fSpeed = 0.0f;
        s->m_bFollowing = 0;
        s->m_nStuckCount = 0;
        s->m_byReportState = 0;
        s->m_nTargetMonsterId = s->m_nTargetPlayerId = -1;
    }
    struct Place {
        double x, y, ox, oy;
    };
    jMapData grid;
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::unique_ptr<jMotion> motion;
    jObject_MyPlayer me;
    jObject_PlayerShadow* s = nullptr;
    std::vector<Place> places;
};

void ShadowPlanStep(benchmark::State& state) {
    ShadowWorld w;
    size_t i = 0;
    for (auto _ : state) {
        w.Next(i++);
        benchmark::DoNotOptimize(w.s->Think());
    }
}
BENCHMARK(ShadowPlanStep)->Unit(benchmark::kMicrosecond);

void ShadowSenseOnly(benchmark::State& state) {
    ShadowWorld w;
    size_t i = 0;
    for (auto _ : state) {
        w.Next(i++);
        w.s->SenseOwner();
        benchmark::DoNotOptimize(w.s->m_nGroundProbe);
    }
}
BENCHMARK(ShadowSenseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
