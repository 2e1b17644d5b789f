// The effect pool: one step of 400 mixed live effects (Update and the stage's step) among 250
// players and 60 monsters on a 2000 x 1000 map, the same with 400 projectiles homing on those
// players and monsters (each looks its target up in the slots every step), one of 400 effects
// that follow their owners, one of 400 hostile skill effects in player combat, one firework
// burst of 32 sparks, 20 rollers and walkers falling over a tile map, a burst of 100 spawners
// casting their follow-ups, and the draw of 400 effects of 64 x 64 into an 800 x 600 back
// buffer, spread and all overlapping, beside a memcpy of the same pixels, and a burst of 100
// volleys shooting through their owners.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/ScreenGeometry.h"
#include "core/PlayerIndex.h"
#include "media/CParticleManager.h"
#include "media/device/AngleTables.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/EffectTileMap.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kW = 800, kH = 600, kFrame = 64;
constexpr int32_t kKinds[] = {1101, 1338, 1428, 1500, 1601, 1725, 999, 2608, 3000, 1849};

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    fixture::EffectArt art;
    explicit World(bool loadImages) : art(fixture::UniformEffectArt({4, 4}, 3, kFrame, 0xFC00, loadImages)) {
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = 7;
        stage.m_bLoaded = true;
        stage.m_pMyPlayer = &me;
        me.m_bActive = true;
        me.m_nServerId = 7;
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = project->GetPlayer(i);
            p->m_bActive = true;
            p->m_nServerId = 100 + i;
            p->SetPos((i * 97) % 2000, (i * 31) % 1000);
        }
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = project->GetMonster(i);
            m->SetSprite(art.sprite.get());
            m->m_pMotion = art.motion.get();
            m->ChangeAction(0);
            m->m_bActive = m->m_bShow = true;
            m->m_nServerId = -3 - i % 5;
            m->SetPos((i * 149) % 2000, (i * 67) % 1000);
        }
    }
    ~World() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    // Fills every slot with a live effect: mixed kinds, owners and places.
    void Fill(bool overlap) {
        int i = 0;
        for (jObject_Effect& e : project->m_Effects) {
            e.Reset();
            e.m_nKind = kKinds[i % 10];
            e.SetSprite(art.sprite.get());
            e.m_pMotion = art.motion.get();
            e.ChangeAction(0);
            e.SetLoop(true);
            e.m_bActive = e.m_bShow = true;
            e.m_nServerId = i % 3 ? 100 + i % 250 : 7;
            e.SetDirection(i % 2 ? 1 : -1);
            if (overlap)
                e.SetPos(400, 300);
            else
                e.SetPos(40 + (i * 37) % (kW - 80), 40 + (i * 53) % (kH - 80));
            e.Timer() = 100000;  // long flights: the pool stays full
            e.m_fSpeed = 0.0f;
            e.m_byHitCount = static_cast<int8_t>(i % 3);
            ++i;
        }
    }
};

// Target: one step of the full pool in at most 2 ms.
void PoolStep(benchmark::State& st, bool overlap) {
    World w(false);
    plat::Srand(1);
    w.Fill(overlap);
    int n = 0;
    for (auto _ : st) {
        w.stage.UpdateObjects();
        if (++n == 50) {
            st.PauseTiming();
            w.Fill(overlap);
            n = 0;
            st.ResumeTiming();
        }
    }
}
void PoolStepSpread(benchmark::State& st) { PoolStep(st, false); }
void PoolStepOverlapping(benchmark::State& st) { PoolStep(st, true); }
BENCHMARK(PoolStepSpread)->Unit(benchmark::kMillisecond);
BENCHMARK(PoolStepOverlapping)->Unit(benchmark::kMillisecond);

// 400 projectiles on targets: homing shots, skill-id shots, bolts and rockets on players and
// monsters, the targets mostly in late slots so that the linear lookups run long.
void FillFlights(World& w) {
    constexpr int32_t kFlights[] = {1101, 1121, 1782, 1722};
    int i = 0;
    for (jObject_Effect& e : w.project->m_Effects) {
        e.Reset();
        e.m_nKind = kFlights[i % 4];
        e.SetSprite(w.art.sprite.get());
        e.m_pMotion = w.art.motion.get();
        e.ChangeAction(0);
        e.m_bActive = e.m_bShow = true;
        e.m_nServerId = 100 + i % 250;
        e.SetPos(40 + (i * 37) % 1900, 40 + (i * 53) % 900);
        const int pick = i % 5;
        e.m_byTargetKind = pick == 0 ? 2 : (pick == 1 ? 4 : 1);
        e.m_nTargetId = static_cast<int16_t>(e.m_byTargetKind == 2 ? -3 - i % 5 : 349 - i % 50);
        e.Timer() = 100000;
        e.m_fSpeed = 1.0f;
        ++i;
    }
}

// Target: one step of 400 projectiles on targets in at most 2 ms.
void FlightStep(benchmark::State& st) {
    World w(false);
    plat::Srand(1);
    FillFlights(w);
    int n = 0;
    for (auto _ : st) {
        w.stage.UpdateObjects();
        if (++n == 20) {
            st.PauseTiming();
            FillFlights(w);
            n = 0;
            st.ResumeTiming();
        }
    }
}
BENCHMARK(FlightStep)->Unit(benchmark::kMillisecond);

// Target: one step of 400 effects that follow their owner among the 250 players in at most
// 2 ms; each asks for its owner's place, which looks at every player slot (the last match
// counts). Refilled before any of them ends.
void OwnerFollowingStep(benchmark::State& st) {
    static constexpr int32_t kFollowers[] = {1001, 1003, 1022, 1062, 1298, 1457, 1233, 1284};
    World w(false);
    auto fill = [&w] {
        int i = 0;
        for (jObject_Effect& e : w.project->m_Effects) {
            e.Reset();
            e.m_nKind = kFollowers[i % 8];
            e.SetSprite(w.art.sprite.get());
            e.m_pMotion = w.art.motion.get();
            e.ChangeAction(0);
            e.m_bActive = e.m_bShow = true;
            e.m_nServerId = i % 5 ? 100 + (i * 7) % 250 : 7;
            e.m_byOwnerKind = i % 9 == 0;
            e.m_byHitCount = 0;
            e.m_fSpeed = static_cast<float>(i % 4);
            ++i;
        }
    };
    fill();
    int n = 0;
    for (auto _ : st) {
        w.stage.UpdateObjects();
        if (++n == 8) {
            st.PauseTiming();
            fill();
            n = 0;
            st.ResumeTiming();
        }
    }
}
BENCHMARK(OwnerFollowingStep)->Unit(benchmark::kMillisecond);

// One firework burst of the pattern of 32 sparks (sounds go nowhere without a sound player).
void FireworkBurst(benchmark::State& st) {
    World w(false);
    InitSinCosTables();
    fixture::ScopedCwd cwd("fireworkbench");
    const std::vector<int32_t> ids = {2252};
    cwd.Dir().Write("data/OBJ/effect/normal1.csp", fixture::WriteSpritePack({{0, 0, ids, fixture::SimpleSprite(1)}}));
    cwd.Dir().Write("data/OBJ/effect/normal1.cmo",
                    fixture::WriteMotionPack({{0, 0, ids, fixture::SimpleMotion({fixture::Frame(5, 0)})}}));
    plat::fs::InvalidateCache();
    jSpritePackList packs;
    jSpritePack pack;
    if (!pack.Load(u"./data/OBJ/effect/normal1.csp", false) || !pack.LoadMotions(u"./data/OBJ/effect/normal1.cmo")) {
        st.SkipWithError("pack");
        return;
    }
    packs.SetPack(pack, 41);
    jSpritePackList* const saved = g_pSpritePackList;
    g_pSpritePackList = &packs;
    CParticleManager particles;
    particles.Start();
    g_pParticleManager = &particles;
    const int fps = g_nRenFps;
    g_nRenFps = 60;
    // A seed whose burst draws pattern 1.
    unsigned seed = 1;
    for (;; ++seed) {
        plat::Srand(seed);
        if (plat::Rand() % 4 == 1) break;
    }
    jObject_Effect* e = w.project->GetEffect(0);
    for (auto _ : st) {
        st.PauseTiming();
        particles.Clear();
        e->Reset();
        e->m_nKind = 130;
        e->SetSprite(w.art.sprite.get());
        e->m_pMotion = w.art.motion.get();
        e->ChangeAction(2);
        e->m_bActive = e->m_bShow = true;
        e->SetPos(900, 400);
        e->SetTarget(900, 400, 0);
        plat::Srand(seed);
        st.ResumeTiming();
        w.stage.ProcessEffect(e);
    }
    particles.Clear();
    g_pParticleManager = nullptr;
    g_pSpritePackList = saved;
    g_nRenFps = fps;
}
BENCHMARK(FireworkBurst)->Unit(benchmark::kMicrosecond);

// Rollers and walkers on the tile map: 20 effects high above the floor, each step a ground
// search of up to 2 x (a + 1) x 31 cells (rollers at forward step 30 with a fall step growing to
// 20; walkers at forward step 30 with the walk's fall step of 30). Refilled before they land.
void FillRollersAndWalkers(jProject& project, const fixture::EffectArt& art) {
    constexpr int32_t kMovers[] = {3401, 2616, 3402, 2616, 3403, 2616};
    int i = 0;
    for (jObject_Effect& e : project.m_Effects) {
        if (i == 20) break;
        e.Reset();
        e.m_nKind = kMovers[i % 6];
        e.SetSprite(art.sprite.get());
        e.m_pMotion = art.motion.get();
        e.ChangeAction(0);
        e.m_bActive = e.m_bShow = true;
        e.m_nServerId = 40;
        e.m_byOwnerType = e.m_nKind == 2616 ? 0 : 1;
        e.m_bFlag4 = e.m_nKind == 2616;
        e.SetDirection(i % 2 ? 1 : -1);
        e.SetPos(200 + 90 * i, 40);
        e.SetMapLayer(1 + i % 2);
        e.m_fSpeed = 30.0f;
        ++i;
    }
}

// Target: one step of the 20 in at most 0.5 ms.
void RollersAndWalkersStep(benchmark::State& st) {
    fixture::EffectTileMap tiles;
    auto project = std::make_unique<jProject>();
    project->m_pMap = &tiles.map;
    g_pProject = project.get();
    g_nMyPlayerIndex = 7;
    MyStage stage;
    jObject_MyPlayer me;
    me.m_bActive = true;
    me.m_nServerId = 7;
    stage.m_bLoaded = true;
    stage.m_pMyPlayer = &me;
    const fixture::EffectArt art = fixture::UniformEffectArt({4, 4}, 3, kFrame);
    plat::Srand(1);
    FillRollersAndWalkers(*project, art);
    int n = 0;
    for (auto _ : st) {
        stage.UpdateObjects();
        if (++n == 10) {
            st.PauseTiming();
            FillRollersAndWalkers(*project, art);
            n = 0;
            st.ResumeTiming();
        }
    }
    project->m_pMap = nullptr;
    g_pProject = nullptr;
}
BENCHMARK(RollersAndWalkersStep)->Unit(benchmark::kMicrosecond);

// Player combat: 400 hostile skill effects of other characters (general kinds, projectiles, the
// kinds that stop on players and the ranged kinds 4001-4499) among the local player, its pet
// and 250 remote players of mixed hostility, parties, teams and sides, all drawn with boxes.
// Refilled before every step. Target: a step in at most 2 ms spread out, 8 ms all
// overlapping.
void FillCombat(World& w, bool overlap) {
    constexpr int32_t kCombatKinds[] = {999, 1121, 1428, 4001, 1573, 1600, 1111, 1849};
    int i = 0;
    for (jObject_Effect& e : w.project->m_Effects) {
        e.Reset();
        e.m_nKind = kCombatKinds[i % 8];
        e.SetSprite(w.art.sprite.get());
        e.m_pMotion = w.art.motion.get();
        e.ChangeAction(0);
        e.SetLoop(true);
        e.m_bActive = e.m_bShow = true;
        e.m_nServerId = 100 + (i * 7) % 250;
        e.m_nCasterPartyId = i % 4 == 0 ? 3 : -1;
        e.m_byCasterWarSide = i % 3 - 1;
        e.m_nAttack = 200;
        e.m_nSkillId = 1;
        e.m_byHitCount = 100;
        e.Timer() = 100000;
        e.m_fSpeed = 0.0f;
        e.SetDirection(i % 2 ? 1 : -1);
        if (overlap)
            e.SetPos(400, 300);
        else
            e.SetPos(40 + (i * 37) % (kW - 80), 40 + (i * 53) % (kH - 80));
        ++i;
    }
}

void CombatStep(benchmark::State& st, bool overlap) {
    World w(false);
    w.stage.m_bPlayerCombat = true;
    // Players only: the monsters of the other scenarios stay away.
    for (int i = 0; i < jProject::kMonsters; ++i) w.project->GetMonster(i)->m_bActive = false;
    const auto dress = [&w](jObject& o, double x, double y) {
        o.SetSprite(w.art.sprite.get());
        o.m_pMotion = w.art.motion.get();
        o.jObject::SetAction(0);
        o.SetPos(x, y);
        o.m_byLayer = 1;
    };
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = w.project->GetPlayer(i);
        dress(*p, overlap ? 400 : 40 + (i * 61) % (kW - 80), overlap ? 300 : 40 + (i * 43) % (kH - 80));
        p->m_bShow = true;
        p->m_bHostile = i % 2;
        p->m_nPartyId = i % 5 == 0 ? 3 : -1;
        p->m_nTeamId = i % 3;
        p->m_nSideId = i % 2;
    }
    dress(w.me, 400, 300);
    w.me.m_bShow = true;
    jObject_PET* pet = w.project->GetPet(0);
    dress(*pet, 410, 300);
    pet->m_bActive = pet->m_bShow = true;
    pet->m_nServerId = 7;
    pet->m_cMode.Set(3);
    plat::Srand(1);
    // Each measured step is the first of a full pool: overlapping, the hits spend it at once.
    for (auto _ : st) {
        st.PauseTiming();
        FillCombat(w, overlap);
        st.ResumeTiming();
        w.stage.UpdateObjects();
    }
}
void CombatStepSpread(benchmark::State& st) { CombatStep(st, false); }
void CombatStepOverlapping(benchmark::State& st) { CombatStep(st, true); }
BENCHMARK(CombatStepSpread)->Unit(benchmark::kMillisecond);
BENCHMARK(CombatStepOverlapping)->Unit(benchmark::kMillisecond);

// A cast burst: 300 live effects, 100 of them spawners (combo strikes, stepping strikes, the
// launcher and held-kind casts of the local player and of others), the rest effects that only
// play on (their steps would hide the burst), among the 250 players and 60 monsters; in
// the measured step every spawner reaches its moment and makes its follow-up through its
// owner into the last quarter of the pool. The baseline is the same pool one update before
// the moment. Target: the burst step in at most 1 ms.
void FillCastBurst(World& w, bool atMoment) {
    struct Spawner {
        int32_t kind;
        int frame;  // the frame whose delay the step brings to the cast's
        int delay;  // the delay before the step
    };
    constexpr Spawner kSpawners[] = {{1535, 2, 2}, {1888, 2, 4}, {1933, 2, 4}, {2638, 3, 4}, {2726, 1, 2}};
    int i = 0;
    for (jObject_Effect& e : w.project->m_Effects) {
        e.Reset();
        if (i >= 300) {
            ++i;
            continue;
        }
        e.SetSprite(w.art.sprite.get());
        e.m_pMotion = w.art.motion.get();
        e.ChangeAction(0);
        e.m_bActive = e.m_bShow = true;
        e.m_nServerId = i % 4 ? 100 + (i * 7) % 250 : 7;
        e.SetDirection(i % 2 ? 1 : -1);
        e.SetPos(40 + (i * 37) % 1900, 40 + (i * 53) % 900);
        if (i % 3 == 0 && i / 3 < 100) {
            const Spawner& s = kSpawners[(i / 3) % 5];
            e.m_nKind = s.kind;
            e.SetFrame(s.frame);
            e.SetFrameDelay(s.delay + (atMoment ? 0 : 1));
            e.m_nSubTarget = 1885;
            e.m_nTargetId = static_cast<int16_t>(10000 + i % 60);
            e.m_byTargetKind = 2;
        } else {
            // Slots held by effects that only play on.
            e.m_nKind = 999;
            e.SetLoop(true);
            e.m_bShow = false;
        }
        ++i;
    }
}

void CastBurst(benchmark::State& st, bool atMoment) {
    World w(false);
    plat::Srand(1);
    for (auto _ : st) {
        st.PauseTiming();
        FillCastBurst(w, atMoment);
        st.ResumeTiming();
        w.stage.UpdateObjects();
    }
}
void CastBurstStep(benchmark::State& st) { CastBurst(st, true); }
void CastBurstBaseline(benchmark::State& st) { CastBurst(st, false); }
BENCHMARK(CastBurstStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(CastBurstBaseline)->Unit(benchmark::kMicrosecond);

// Target: 400 draws of 64 x 64 frames in at most 3 ms; all overlapping at most 8 ms.
void DrawPool(benchmark::State& st, bool overlap) {
    g_DisplayEnvironment = VdDisplayEnvironment{};
    jD3DDevice device;
    if (!device.Create(nullptr, kW, kH, true)) {
        st.SkipWithError("device");
        return;
    }
    device.SetScreenTransform(kW, kH);
    g_pD3DDevice = &device;
    {
        World w(true);
        w.Fill(overlap);
        const RECT view{0, 0, kW, kH};
        device.SetTextureFilter(1);
        for (auto _ : st) {
            device.Clear(0, 1.0f);
            for (jObject_Effect& e : w.project->m_Effects) e.Draw(view, 0xFFFFFFFF);
            benchmark::ClobberMemory();
        }
        st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * jProject::kEffects * kFrame * kFrame * 2);
    }
    g_pD3DDevice = nullptr;
}
void DrawSpread(benchmark::State& st) { DrawPool(st, false); }
void DrawOverlapping(benchmark::State& st) { DrawPool(st, true); }
BENCHMARK(DrawSpread)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawOverlapping)->Unit(benchmark::kMillisecond);

// Baseline: copying the same pixel rows with memcpy.
void DrawMemcpy(benchmark::State& st) {
    std::vector<uint8_t> src(kFrame * kFrame * 2, 3), dst(static_cast<size_t>(kW) * kH * 2);
    for (auto _ : st) {
        for (int i = 0; i < jProject::kEffects; ++i) {
            const int x = 8 + (i * 37) % (kW - 80), y = 8 + (i * 53) % (kH - 80);
            for (int r = 0; r < kFrame; ++r)
                std::memcpy(dst.data() + (static_cast<size_t>(y + r) * kW + x) * 2, src.data() + r * kFrame * 2,
                            kFrame * 2);
        }
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * jProject::kEffects * kFrame * kFrame * 2);
}
BENCHMARK(DrawMemcpy)->Unit(benchmark::kMillisecond);

// A volley burst: 100 casting effects of the volley kinds (1240, 1252 and 1251; a quarter of them
// the local player's, the rest other players') all at their shot moment in one step, among 200
// other live effects, so that the pool is three-quarters full and the shots fill it.
// Target: the step in at most 1 ms.
void FillVolleyBurst(World& w, const fixture::EffectArt& casts) {
    constexpr int32_t kCasts[] = {1240, 1252, 1251};
    constexpr int32_t kOthers[] = {1338, 1428, 1500, 1601, 1725, 999, 2608, 1849};
    int spawners = 0, i = 0;
    for (jObject_Effect& e : w.project->m_Effects) {
        e.Reset();
        const int slot = i++;
        if (slot % 4 == 3) continue;  // a quarter of the pool free, spread over it
        e.m_bActive = e.m_bShow = true;
        e.SetPos(40 + (slot * 37) % 1900, 40 + (slot * 53) % 900);
        e.SetDirection(slot % 2 ? 1 : -1);
        if (slot % 3 != 0 || spawners == 100) {
            // Others' flights that hit nothing: the burst's own work is what is measured.
            e.m_bShow = false;
            e.m_nKind = kOthers[slot % 8];
            e.SetSprite(w.art.sprite.get());
            e.m_pMotion = w.art.motion.get();
            e.ChangeAction(0);
            e.SetLoop(true);
            e.m_nServerId = 100 + slot % 250;
            e.Timer() = 100000;
            continue;
        }
        const int32_t kind = kCasts[spawners % 3];
        e.m_nKind = kind;
        e.m_nServerId = spawners % 4 == 0 ? 7 : 100 + (spawners * 7) % 250;
        e.SetSprite(casts.sprite.get());
        e.m_pMotion = casts.motion.get();
        e.ChangeAction(0);
        e.SetLoop(false);
        e.SetSkill(31200, 3);
        // The update before the shot: 1240 fires on the first of frame 0, 1252 as frame 2
        // comes up, 1251 on the first of frame 5.
        if (kind == 1252) e.SetFrame(1), e.SetFrameDelay(1);
        if (kind == 1251) e.SetFrame(5), e.SetFrameDelay(4);
        ++spawners;
    }
}
void VolleyBurst(benchmark::State& st) {
    World w(false);
    plat::Srand(1);
    // Eight frames of four updates.
    const fixture::EffectArt casts = fixture::UniformEffectArt({8}, 4);
    w.me.m_sSkillTargetEffectKind = 1253;
    w.me.m_chSkillTargetCount = 5;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = w.project->GetPlayer(i);
        p->m_sSkillTargetEffectKind = 1253;
        p->m_byRangeStep = 5;  // shots with a distance to fly
    }
    int64_t live = 0;
    for (auto _ : st) {
        st.PauseTiming();
        FillVolleyBurst(w, casts);
        st.ResumeTiming();
        w.stage.UpdateObjects();
        st.PauseTiming();
        for (const jObject_Effect& e : w.project->m_Effects) live += e.m_bActive;
        st.ResumeTiming();
    }
    // 400 when every spawner's shot was made.
    st.counters["live_after"] = static_cast<double>(live) / static_cast<double>(st.iterations());
}
BENCHMARK(VolleyBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
