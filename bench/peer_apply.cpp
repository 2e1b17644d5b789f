// The peer appliers on a full world: one PlayerSync for the player in the last of the 250
// slots (the index -> slot map finds it without a scan), the syncs of all 250 players, and a
// scan of the 400 effect slots for an in-use aura of one owner as the skill-state messages
// make it; beside a plain scan of the 250 player slots for the same index.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "net/PacketRecords.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "support/PeersOnMap.h"
#include "support/UdpPeers.h"
#include "world/jProject.h"

namespace {

constexpr int kMe = 5000 - 1;  // above every peer index
constexpr int kFirstPeer = 1000;

std::vector<int32_t> PeerIndexes() {
    std::vector<int32_t> v;
    for (int i = 0; i < jProject::kPlayers; ++i) v.push_back(kFirstPeer + i);
    return v;
}

// All 250 player slots in use, and every effect slot, none of them the aura looked for.
struct World : fixture::PeersOnMap {
    World() : PeersOnMap(kMe, PeerIndexes()) {
        ForgetPeerSlots();
        Enter(kMe);
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = project.GetEffect(i);
            e->m_bActive = true;
            e->m_nServerId = kFirstPeer + i % jProject::kPlayers;
            e->m_nKind = 2001 + i % 400;
        }
    }
    ~World() { ForgetPeerSlots(); }
};

PKT_UDP_PLAYER_SYNC SyncOf(int32_t index, float x) {
    const fixture::Datagram d = fixture::UdpMessage(38, 124, index);
    PKT_UDP_PLAYER_SYNC r;
    std::memcpy(r.Data(), d.data(), sizeof r);
    std::memcpy(r.Data() + 16, &x, 4);
    const float y = 500.0f, speed = 3.0f;
    std::memcpy(r.Data() + 20, &y, 4);
    std::memcpy(r.Data() + 24, &speed, 4);
    r.Data()[28] = 1;
    return r;
}

void PlainScanOf250PlayerSlots(benchmark::State& state) {
    World w;
    const int32_t wanted = kFirstPeer + jProject::kPlayers - 1;
    for (auto _ : state) {
        jObject_Player* found = nullptr;
        for (int i = 0; i < jProject::kPlayers && !found; ++i) {
            jObject_Player* p = w.project.GetPlayer(i);
            if (p->m_bActive && p->m_nServerId == wanted) found = p;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(PlainScanOf250PlayerSlots);

// Target: 2 us.
void PlayerSyncOfTheLastSlot(benchmark::State& state) {
    World w;
    const PKT_UDP_PLAYER_SYNC sync = SyncOf(kFirstPeer + jProject::kPlayers - 1, 700.0f);
    g_MyStage.ApplyPlayerSync(sync);
    if (w.project.GetPlayer(jProject::kPlayers - 1)->GetX() != 700.0) state.SkipWithError("the sync was not applied");
    for (auto _ : state) g_MyStage.ApplyPlayerSync(sync);
}
BENCHMARK(PlayerSyncOfTheLastSlot);

// Target: 1 ms for the 250.
void PlayerSyncsOf250Players(benchmark::State& state) {
    World w;
    std::vector<PKT_UDP_PLAYER_SYNC> syncs;
    for (int i = 0; i < jProject::kPlayers; ++i) syncs.push_back(SyncOf(kFirstPeer + i, 10.0f * i + 1.0f));
    for (auto _ : state)
        for (const PKT_UDP_PLAYER_SYNC& s : syncs) g_MyStage.ApplyPlayerSync(s);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * jProject::kPlayers);
}
BENCHMARK(PlayerSyncsOf250Players)->Unit(benchmark::kMicrosecond);

// Target: 2 us. The aura kinds of message 380 for one owner over a full pool (none found: the
// whole pool is read).
void AuraScanOf400EffectSlots(benchmark::State& state) {
    World w;
    const int32_t owner = kFirstPeer + 7;
    for (auto _ : state) {
        const jObject_Effect* found = nullptr;
        for (int i = 0; i < jProject::kEffects && !found; ++i) {
            const jObject_Effect* e = w.project.GetEffect(i);
            if (!e->m_bActive || e->m_nServerId != owner) continue;
            const int k = e->m_nKind;
            if (k == 2507 || k == 2510 || k == 2646 || k == 2650) found = e;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(AuraScanOf400EffectSlots);

}  // namespace
BENCHMARK_MAIN();
