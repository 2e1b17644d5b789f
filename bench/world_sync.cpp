// One player or shadow datagram (a move, attack or skill; or a hit) through the UDP client's check and dispatch into its applier,
// the lookup included, on a map with all 250 players and 250 shadows in use: the datagrams name
// the last slots, so each lookup walks its whole pool.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/PeerAppliers.h"
#include "protocol/UdpAppliers.h"
#include "support/PeerDatagrams.h"
#include "support/PeersOnMap.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kMe = 1;

struct FullWorld {
    FullWorld() : world(kMe, {}, 0, 0) {
        world.Enter(kMe);
        InstallUdpGame();
        ForgetPeerSlots();
        body = fixture::UniformEffectArt(std::vector<int>(32, 1), 1);
        for (int i = 0; i < jProject::kPlayers; ++i) Place(world.project.GetPlayer(i), 1000 + i);
        for (int i = 0; i < jProject::kShadows; ++i) Place(world.project.m_Shadows.Get(i), 1000 + i);
    }
    ~FullWorld() { world.Leave(); }
    template <typename P>
    void Place(P* p, int32_t index) {
        p->m_bActive = p->m_bShow = true;
        p->m_nServerId = index;
        p->SetSprite(body.sprite.get());
        p->m_pMotion = body.motion.get();
        p->SetPos(400, 300);
    }
    fixture::PeersOnMap world;
    fixture::EffectArt body;
};

std::vector<fixture::PeerBytes> Datagrams() {
    const int32_t last = 1000 + jProject::kPlayers - 1;
    fixture::MoveFields m;
    m.x = 420.0f;
    m.y = 300.0f;
    m.speed = 4.0f;
    fixture::AttackFields a;
    a.first = 7;
    fixture::SkillFields s;
    s.skill = 500;
    s.targetMode = 2;
    s.targets[0] = 7;
    return {fixture::PlayerMove(39, last, m),
            fixture::PlayerMove(385, last, m),
            fixture::PlayerSpeed(41, last, -1, 3.0f, 0, 1, 1001),
            fixture::PlayerJump(386, last, 5, 420, 300, 2.0f, -8.0f, 0, 0),
            fixture::PlayerAttack(43, last, a),
            fixture::PlayerSkill(388, last, s)};
}

// The datagrams in turn through the own broadcast's dispatch: the checks and the applier, no
// socket.
void DispatchInTurn(benchmark::State& state, const std::vector<fixture::PeerBytes>& all) {
    auto w = std::make_unique<FullWorld>();
    const plat::net::SockAddr4 none{};
    size_t i = 0;
    for (auto _ : state) {
        const fixture::PeerBytes& d = all[i];
        i = i + 1 == all.size() ? 0 : i + 1;
        g_UdpClient.Dispatch(d.data(), static_cast<int>(d.size()), none, nullptr);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    benchmark::DoNotOptimize(w->world.project.GetPlayer(jProject::kPlayers - 1)->GetX());
}

void WorldSyncOneDatagram(benchmark::State& state) { DispatchInTurn(state, Datagrams()); }
BENCHMARK(WorldSyncOneDatagram);

// The hit datagrams of the last player: a defence with damage and a condition, hit results of
// the light, heavy and miss classes; none names the local player as attacker, so nothing is sent.
std::vector<fixture::PeerBytes> HitDatagrams() {
    const int32_t last = 1000 + jProject::kPlayers - 1;
    fixture::PeerBytes defence = fixture::PeerDatagram(44, last);
    defence[16] = 2;
    fixture::Put(defence, 20, int32_t{300});
    defence[24] = 1;
    fixture::Put(defence, 28, int32_t{1000});
    std::vector<fixture::PeerBytes> out{defence};
    for (int32_t k : {30, 90, -1}) {
        fixture::PeerBytes hit = fixture::PeerDatagram(45, last);
        fixture::Put(hit, 16, k);
        fixture::Put(hit, 36, int32_t{1000});
        out.push_back(hit);
    }
    return out;
}

void WorldSyncHitDatagram(benchmark::State& state) { DispatchInTurn(state, HitDatagrams()); }
BENCHMARK(WorldSyncHitDatagram);

}  // namespace

BENCHMARK_MAIN();
