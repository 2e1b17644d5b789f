// The heaviest cast frames of the local player's skill blocks: the 3024 volley of the attack
// frame over a list of monsters in a world of 60 live monsters; the skill cast of 13307 (the
// chain scans the monsters) and of 32508 (the chain scans the 250 player slots). Each frame
// clears the effects it made; the sweep of the 400-slot effect pool alone is measured beside
// them as the baseline.
#include <benchmark/benchmark.h>

#include <memory>

#include "media/jMotion.h"
#include "media/device/jSprite.h"
#include "objects/SkillIdChain.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "support/LocalPlayerWorld.h"
#include "world/jProject.h"

namespace {

constexpr int kCode = 1201, kEvent = 1061;

struct Rig {
    Rig() : world(64, 20, fixture::FloorRow(64, 10, 16), {4, 4}, "me") {
        g_pProject = world.project.get();
        for (int a = 0; a < 32; ++a)
            if (jMotionAction* act = world.motion.GetAction(a))
                if (jMotionFrame* f = act->GetFrame(0)) f->sEffect = static_cast<int16_t>(a == 11 ? kCode : kEvent);
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            m->m_bActive = true;
            m->m_nServerId = i;
            m->SetPos(600 + 10 * i, 335);
        }
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* o = g_pProject->GetPlayer(i);
            o->m_bActive = true;
            o->m_nServerId = 1000 + i;
            o->SetPos(300 + 2 * i, 335);
        }
        p = std::make_unique<jObject_MyPlayer>();
        p->m_pMotion = &world.motion;
        p->m_bActive = p->m_bShow = true;
        p->m_byLayer = 1;
        p->m_nServerId = 4321;
        p->SetPos(500, 335);
        p->m_AvatarWeapon.m_bShown = 1;
        p->m_AvatarWeapon.m_pSprite = &sprite;
        p->m_AvatarWeapon.m_pMotion = &world.motion;
        p->m_AvatarWeapon.SetAction(0);
        g_pMyPlayer = p.get();
    }
    ~Rig() {
        Sweep();
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
    }
    void Skill(int id, int main, int second, int targetKind, int count) {
        p->m_nSkillID = id;
        p->m_chSkillLevel = 5;
        p->m_sSkillEffectKind = static_cast<int16_t>(main);
        p->m_sSkillTargetEffectKind = static_cast<int16_t>(second);
        p->m_chSkillTargetKind = static_cast<int8_t>(targetKind);
        p->m_chSkillTargetCount = static_cast<uint8_t>(count);
        p->m_byRangeStep = 4;
        p->m_chSkillSpawnMode = 1;
        p->m_nAttackDamage = 100;
        for (int i = 0; i < 6; ++i) p->m_asSkillTargetId[i] = static_cast<int16_t>(targetKind == 1 ? 1000 + 40 * i : 10 * i);
    }
    void At(int action) {
        p->ChangeAction(action);
        p->SetFrameDelay(1);
    }
    int Sweep() {
        int n = 0;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = g_pProject->GetEffect(i);
            if (e->m_bActive) e->Reset(), ++n;
        }
        return n;
    }
    fixture::LocalPlayerWorld world;
    jSprite sprite;
    std::unique_ptr<jObject_MyPlayer> p;
};

void PoolSweep(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) benchmark::DoNotOptimize(rig.Sweep());
}
BENCHMARK(PoolSweep);

// Five hits of the 3024 volley on the monsters of the target list.
void Volley3024(benchmark::State& state) {
    Rig rig;
    plat::Srand(5);
    rig.Skill(3024, 1300, 1401, 2, 5);
    for (auto _ : state) {
        rig.At(11);
        rig.p->ProcessFrameCode();
        benchmark::DoNotOptimize(rig.Sweep());
    }
}
BENCHMARK(Volley3024);

// The cast of a skill through the frame-event step into the skill-id chain.
void Cast(benchmark::State& state, int id, int targetKind) {
    Rig rig;
    plat::Srand(5);
    rig.Skill(id, 1300, 1401, targetKind, 6);
    for (auto _ : state) {
        rig.At(12);
        jObject_Effect* mainEffect = nullptr;
        if (rig.p->ProcessFrameEvent(&mainEffect)) RunSkillIdChain(*rig.p, mainEffect);
        rig.p->m_sSkillTargetEffectKind = 1401;
        rig.p->m_nSkillID = id;
        rig.p->m_nSpawnCount = 0;
        benchmark::DoNotOptimize(rig.Sweep());
    }
}
void Cast13307(benchmark::State& state) { Cast(state, 13307, 2); }
void Cast32508(benchmark::State& state) { Cast(state, 32508, 1); }
BENCHMARK(Cast13307);
BENCHMARK(Cast32508);

}  // namespace

BENCHMARK_MAIN();
