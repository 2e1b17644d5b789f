// The stage's event messages and the countdown banner's firecrackers: the players' details
// (545) with 200 entries applied through the field message table on a map with 200 players in
// sight, and one firecracker burst of the spiral pattern (32 particles) into the particle
// manager, each beside a copy of the same bytes as a baseline.
//
// Targets (Release, one core): 545 with 200 entries <= 1 ms; a firecracker frame with a
// 32-particle burst <= 0.3 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "media/CParticleManager.h"
#include "media/jSpritePack.h"
#include "objects/jObject_EffectFlights.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/GameFraming.h"
#include "support/MotionWriter.h"
#include "platform/ByteReader.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kPlayers = 200, kEntryBytes = 156, kFirstId = 100;

// A map with 200 players in sight, ids 100-299.
struct DetailsWorld {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    DetailsWorld() {
        map.SetBounds(RECT{0, 0, 4000, 2000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nCodePage = 1252;
        g_nFieldTheme = 2, g_nFieldStage = 3;
        for (int i = 0; i < kPlayers; ++i) {
            jObject_Player* p = project->GetPlayer(i);
            p->m_bActive = true;
            p->m_bShow = true;
            p->m_nServerId = kFirstId + i;
            p->SetPos(100.0 + 10 * i, 500.0);
        }
    }
    ~DetailsWorld() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
};

Bytes DetailsPacket() {
    Bytes body(4 + kPlayers * kEntryBytes, 0);
    const int32_t count = kPlayers;
    std::memcpy(body.data(), &count, 4);
    for (int i = 0; i < kPlayers; ++i) {
        const int32_t id = kFirstId + i;
        std::memcpy(body.data() + 4 + i * kEntryBytes, &id, 4);
    }
    return fixture::GamePacket(545, body);
}

void PlayerDetails200(benchmark::State& state) {
    DetailsWorld world;
    const Bytes packet = DetailsPacket();
    for (auto _ : state) HandleFieldPacket(545, packet.data(), static_cast<int>(packet.size()));
    // Every entry reached its player.
    if (world.project->GetPlayer(kPlayers - 1)->m_nSecondId != kFirstId + kPlayers - 1)
        state.SkipWithError("the last entry was not applied");
    state.counters["target_us"] = 1000.0;
}
BENCHMARK(PlayerDetails200)->Unit(benchmark::kMicrosecond);

void PlayerDetailsCopyBaseline(benchmark::State& state) {
    const Bytes packet = DetailsPacket();
    Bytes out(packet.size());
    for (auto _ : state) {
        std::memcpy(out.data(), packet.data(), packet.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlayerDetailsCopyBaseline)->Unit(benchmark::kMicrosecond);

// The spark pictures (kinds 2224-2226) in the character effects' pack and a particle manager.
struct SparkWorld {
    jSpritePackList list;
    jSpritePackList* saved = g_pSpritePackList;
    CParticleManager particles;
    int savedFps = g_nRenFps;
    SparkWorld() {
        fixture::MotionRecord rec;
        rec.name = "fx";
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 4; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
        const std::vector<int32_t> ids = {2224, 2225, 2226};
        const Bytes csp = fixture::WriteSpritePack({{0, 0, ids, fixture::SimpleSprite(1)}});
        const Bytes cmo = fixture::WriteMotionPack({{0, 0, ids, fixture::WriteMotion(rec)}});
        vd::ByteReader rs(csp), rm(cmo);
        jSpritePack pack;
        pack.ReadSprites(rs, u"sparks.csp", true);
        pack.ReadMotions(rm, false);
        list.SetPack(pack, 41);
        g_pSpritePackList = &list;
        g_pParticleManager = &particles;
        particles.Start();
        g_nRenFps = 60;
    }
    ~SparkWorld() {
        particles.Clear();
        g_pParticleManager = nullptr;
        g_pSpritePackList = saved;
        g_nRenFps = savedFps;
    }
};

void FirecrackerBurst32(benchmark::State& state) {
    SparkWorld world;
    for (auto _ : state) {
        FireworkBurst(2225, 1, 500.0f, 400.0f, 480.0f, 420.0f, 0);
        state.PauseTiming();
        const int made = world.particles.Layer(0).Count();
        world.particles.Clear();
        state.ResumeTiming();
        if (made != 32) {
            state.SkipWithError("the spiral did not make 32 particles");
            break;
        }
    }
    state.counters["target_us"] = 300.0;
}
BENCHMARK(FirecrackerBurst32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
