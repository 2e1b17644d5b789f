// One frame of the local player (update, action process and tail) with every aura flag on and
// attached effects of kinds 2508, 2647 and 2737, beside a plain object update; one running
// step with all thirteen avatar layers and the seven Musa parts synced; the air move's worst
// landing search (60 pixels across, 30 down, both layers, nothing found); and the ten peer
// record types filled and broadcast to one loopback peer, beside the bare broadcast; and the
// heaviest skill step, the volley of action 11 (four effects aimed at four monsters), beside a
// step of the same action that fires nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "net/PeerTable.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "support/LocalPlayerWorld.h"
#include "support/UdpPeers.h"

namespace {

struct Rig {
    explicit Rig(const std::vector<int16_t>& ticks = {3, 2})
        : world(64, 20, fixture::FloorRow(64, 10, 16), ticks, "me"), motion(world.motion) {
        g_pProject = world.project.get();
        p = std::make_unique<jObject_MyPlayer>();
        p->m_pMotion = &motion;
        p->m_bActive = p->m_bShow = true;
        p->m_byLayer = 1;
        p->ChangeAction(0);
        p->SetPos(500, 335);
        p->m_bAuraFlagA = p->m_bAuraFlagB = p->m_bAuraFlagC = p->m_bAuraFlagD = p->m_bAuraFlagE =
            p->m_bAuraFlagF = 1;
        p->m_chAuraStyle = 2;
        p->m_nAuraBurst = 1 << 30;
        for (int kind : {2508, 2647, 2737}) {
            auto* e = new jObject_Effect;
            e->m_bActive = true;
            e->m_nKind = kind;
            e->m_pMotion = &motion;
            e->ChangeAction(0);
            p->m_AttachedEffects.push_back(e);
        }
        g_pMyPlayer = p.get();
    }
    ~Rig() {
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
    }
    fixture::LocalPlayerWorld world;
    jMotion& motion;
    std::unique_ptr<jObject_MyPlayer> p;
};

void LocalPlayerFrame(benchmark::State& state) {
    Rig rig;
    plat::Srand(3);
    for (auto _ : state) {
        rig.p->Update();
        // Keep the attached list and the frame-spread particles from piling up.
        for (jObject_Effect* e : rig.p->m_AttachedEffects) e->m_bActive = true, e->m_fAlpha = 200.0f;
        g_FieldServer.m_Sent.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LocalPlayerFrame);

void PlainObjectUpdate(benchmark::State& state) {
    Rig rig;
    jObject o;
    o.m_pMotion = &rig.motion;
    o.ChangeAction(0);
    for (auto _ : state) benchmark::DoNotOptimize(o.Update());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainObjectUpdate);

void LocalPlayerStepAllLayers(benchmark::State& state) {
    Rig rig;
    jObject_MyPlayer& p = *rig.p;
    jMotion* m = &rig.motion;
    p.SetAvatarDress(nullptr, m), p.SetAvatarDress2(nullptr, m), p.SetAvatarEye(nullptr, m);
    p.SetAvatarFace(nullptr, m), p.SetAvatarFace2(nullptr, m), p.SetAvatarHair(nullptr, m);
    p.SetAvatarMantle(nullptr, m), p.SetAvatarWeapon(nullptr, m, true), p.SetAvatarHairAccessory(nullptr, m);
    p.SetAvatarWeaponAcc(nullptr, m), p.SetTransformBody(nullptr, m);
    p.m_AvatarSpare.m_pMotion = p.m_AvatarWeapon2.m_pMotion = m;
    p.m_AvatarSpare.m_bShown = p.m_AvatarWeapon2.m_bShown = 1;
    p.m_AvatarHairAccessory.m_nItemId = 7300150;
    for (int i = 0; i < 7; ++i) p.SetMusaPart(i, nullptr, m);
    p.m_bMusaForm = 1;
    p.m_cStepDust = 3;
    plat::Srand(3);
    for (auto _ : state) {
        p.ChangeAction(2);
        p.m_fSpeed = 5.0f;
        p.SetPos(500, 335);
        p.Update();
        g_FieldServer.m_Sent.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LocalPlayerStepAllLayers);

void WorstAirMoveLanding(benchmark::State& state) {
    Rig rig;
    jObject_MyPlayer& p = *rig.p;
    p.ChangeAction(4);
    for (auto _ : state) {
        p.SetPos(300, 100);  // 236 pixels above the floor: no surface within the search
        p.m_bAirborne = 1;
        p.m_fSpeed = 60.0f;
        p.SetSpeed(30.0f);
        p.AirMove();
        benchmark::DoNotOptimize(p.m_dX.Get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorstAirMoveLanding);

// The volley of skill 13203 at four monsters ahead; the effects are freed after each step.
struct VolleyRig : Rig {
    VolleyRig() : Rig({3, 2, 2}) {
        for (int i = 0; i < 4; ++i) {
            jObject_Monster* m = world.project->GetMonster(i);
            m->m_bActive = true;
            m->m_nHP = 100;
            m->m_nServerId = 5 + i;
            m->SetPos(600 + 40 * i, 335);
            p->m_asSkillTargetId[i] = static_cast<int16_t>(10005 + i);
        }
        p->m_nSkillID = 13203;
        p->m_chSkillLevel = 1;
        p->m_chSkillTargetCount = 3;
        p->m_chSkillTargetKind = 2;
    }
    void Step(int frame, int delay) {
        p->ChangeAction(11);
        p->SetFrame(frame);
        p->SetFrameDelay(delay);
        p->ProcessAction11();
        for (int i = 0; i < 4; ++i) {
            jObject_Effect* e = world.project->GetEffect(i);
            if (e->m_bActive) e->Reset(), ++spawned;
        }
    }
    int64_t spawned = 0;
};

void SkillVolleyStep(benchmark::State& state) {
    VolleyRig rig;
    for (auto _ : state) rig.Step(2, 1);
    state.SetItemsProcessed(state.iterations());
    if (rig.spawned != 4 * static_cast<int64_t>(state.iterations())) state.SkipWithError("the volley spawned too few");
}
BENCHMARK(SkillVolleyStep);

void SkillStepFiringNothing(benchmark::State& state) {
    VolleyRig rig;
    for (auto _ : state) rig.Step(1, 3);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SkillStepFiringNothing);

struct Peers {
    Peers() : map(1, 10, 3, 7) {
        g_nMyPlayerIndex = 77;
        SetPeer(77, "127.0.0.1", "127.0.0.1", u"me", u"", 0, 3, 7);
        g_nTheme = 3;
        g_nStage = 7;
        g_UdpClient.Open();
        g_UdpGame.myPlayer = [](int* s) {
            if (s) *s = 0;
            return true;
        };
    }
    ~Peers() {
        g_UdpClient.Close();
        ResetAllPeers();
        g_UdpGame = UdpGameHooks{};
        g_nTheme = g_nStage = 0;
    }
    fixture::UdpPeerMap map;
};

// Ten records per iteration: move, speed, jump, attack, skill, spell, defence, damage, dead,
// target effect.
void FillAndBroadcastTenRecords(benchmark::State& state) {
    Rig rig;
    Peers peers;
    jObject_MyPlayer& p = *rig.p;
    for (auto _ : state) {
        p.m_bAirborne = 0;
        p.ReportMovement();
        p.m_bAirborne = 1;
        p.m_nRideState = 1;
        p.ReportMovement();
        p.SendPlayerJump();
        p.m_chSkillSpawnMode = 0;
        p.SendAttackReport();
        p.m_chSkillSpawnMode = 1;
        p.SendAttackReport();
        p.m_chSkillSpawnMode = 0;
        p.SendSpellReport();
        p.SendDefence(true, 5);
        p.SendDamage(5, false, 0);
        p.SendDead();
        p.SendTargetEffect(2734);
        peers.map.Peer(0).All(0);
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(FillAndBroadcastTenRecords);

void BareBroadcast(benchmark::State& state) {
    Peers peers;
    uint8_t record[48] = {0x05, 0x01, 39, 0, 48, 0};
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) g_UdpClient.Broadcast(record, sizeof record);
        peers.map.Peer(0).All(0);
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BareBroadcast);

}  // namespace

BENCHMARK_MAIN();
