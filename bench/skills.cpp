// The skill use of the local player in a world of 60 live monsters and 250 players: the
// execution of every id of the case table in turn (the ids that search targets scan them), the
// slowest case (a strike that lists the six nearest of every monster and player, all of them in
// its box), the use from a slot through its rules up to a refusing execution, and the creation
// of a skill effect. The lookup of the skill's data record alone is measured beside them as the
// baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/LocalPlayerWorld.h"
#include "support/ScrambledFileWriter.h"
#include "world/jProject.h"

namespace {

// Every id the table knows, and some it does not.
std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (int32_t id = -2; id <= 1010; ++id) ids.push_back(id);
    for (int32_t base : {31100, 31200, 31300, 31400, 31500, 31600, 32100, 32200, 32300, 32400, 32500, 32600, 33100,
                         33200, 33300, 33400})
        for (int32_t n = 1; n <= 12; ++n) ids.push_back(base + n);
    return ids;
}

// A record of job 1 for six targets: row 1 120 %, row 2 the reach, rows 3 and 4 small values.
SkillDataRec BenchRecord(int32_t id, float reach) {
    SkillDataRec r;
    r.id = id;
    r.b1 = 1;
    r.byHitCount = 6;
    for (float v : {0.0f, 120.0f, reach, 2.0f, 1.0f}) {
        SkillEffect row;
        row.kind = 5;
        for (float& x : row.values) x = v;
        r.effects.push_back(row);
    }
    return r;
}

struct Rig {
    Rig() : world(64, 20, fixture::FloorRow(64, 10, 16), {4, 4}, "me") {
        g_pProject = world.project.get();
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            m->m_bActive = m->m_bShow = true;
            m->m_nServerId = i;
            m->SetPos(600 + 10 * i, 335);
        }
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* o = g_pProject->GetPlayer(i);
            o->m_bActive = o->m_bShow = true;
            o->m_nServerId = 1000 + i;
            o->SetPos(300 + 2 * i, 335);
        }
        p = std::make_unique<jObject_MyPlayer>();
        p->m_pMotion = &world.motion;
        p->m_bActive = p->m_bShow = true;
        p->m_byLayer = 1;
        p->SetPos(500, 335);
        g_pMyPlayer = p.get();
        g_MyStage.m_pMyPlayer = p.get();
        MyInfoState& st = g_MyInfoState;
        st.m_bLoaded = true;
        st.m_cJob1 = 1, st.m_cJob2 = 0, st.m_nGuildWarState = 0;
        st.m_lAttackMin = 100, st.m_lAttackMax = 200;
        st.m_aEquip[0].nItemID = 8010001;
        st.m_aEquip[1].nItemID = 8110001;
        st.m_nHP = st.m_nMaxHP = st.m_nMP = st.m_nMaxMP = 1000;
        std::vector<SkillDataRec> recs;
        for (int32_t id : Ids()) {
            if (id <= 0) continue;
            recs.push_back(BenchRecord(id, 3.0f));
        }
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
        _SKILL_INFO* l = st.SkillList(1, nullptr);
        l[0].nSkillID = 5;  // passes every use rule, has no case
        l[0].cLevel = 1;
    }
    ~Rig() {
        Sweep();
        g_pMyPlayer = nullptr;
        g_MyStage.m_pMyPlayer = nullptr;
        g_pProject = nullptr;
        g_M000011Tbl = M000011Tbl();
    }
    void Free() {
        p->m_nMotionState = p->m_nSpellState = p->m_nRideState = p->m_nHitState = 0;
        p->SetKnockBack(0);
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
    std::unique_ptr<jObject_MyPlayer> p;
};

void DataLookup(benchmark::State& state) {
    Rig rig;
    const std::vector<int32_t> ids = Ids();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_M000011Tbl.Find(ids[i]));
        i = i + 1 == ids.size() ? 0 : i + 1;
    }
}
BENCHMARK(DataLookup);

// One call per iteration, the ids in turn; the player is made free again before each.
void ExecuteEveryId(benchmark::State& state) {
    Rig rig;
    plat::Srand(3);
    const std::vector<int32_t> ids = Ids();
    std::vector<const SkillDataRec*> data;
    for (int32_t id : ids) data.push_back(g_M000011Tbl.Find(id));
    SkillDataRec none;
    _SKILL_INFO skill;
    size_t i = 0;
    for (auto _ : state) {
        rig.Free();
        skill.nSkillID = ids[i];
        skill.cLevel = 1;
        skill.nCoolTime = 0;
        skill.bValue3 = false;
        benchmark::DoNotOptimize(g_MyStage.ExecuteSkill(&skill, data[i] ? data[i] : &none, 1, 0, 0));
        i = i + 1 == ids.size() ? 0 : i + 1;
    }
}
BENCHMARK(ExecuteEveryId);

// 10610 in player combat lists the six nearest of monsters and players together, from the first
// six in slot order: its slowest use walks both whole pools. Here every monster stands below the
// box and only the last six players inside it (row 2 40 reaches 2000 pixels).
void SixNearestOverFullPools(benchmark::State& state) {
    Rig rig;
    for (int i = 0; i < jProject::kMonsters; ++i) g_pProject->GetMonster(i)->SetPos(600 + 10 * i, 900);
    rig.p->SetPos(766, 335);  // the box starts past x 786: players 244-249 (x 788-798)
    rig.p->SetDirection(1);
    g_nTheme = 10, g_nStage = 63;  // player combat, outside the team matches
    const auto bytes = fixture::SkillDataFile({BenchRecord(10610, 40.0f)});
    g_M000011Tbl = M000011Tbl();
    g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
    const SkillDataRec* data = g_M000011Tbl.Find(10610);
    _SKILL_INFO skill;
    skill.nSkillID = 10610;
    skill.cLevel = 1;
    for (auto _ : state) {
        rig.Free();
        benchmark::DoNotOptimize(g_MyStage.ExecuteSkill(&skill, data, 1, 0, 0));
    }
    if (rig.p->m_asSkillTargetId[5] < 0) state.SkipWithError("the search did not fill six entries");
    // The six found are the last players of the pool.
    int players = 0;
    for (int16_t t : rig.p->m_asSkillTargetId) players += t >= 1000 && t < 1250;
    state.counters["player_entries"] = players;
    g_nTheme = g_nStage = 0;
}
BENCHMARK(SixNearestOverFullPools);

void UseFromSlot(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.Free();
        g_MyStage.UseSkill(1, 0, 0);
    }
    benchmark::DoNotOptimize(g_MyStage.m_nUseSkillCalls);
}
BENCHMARK(UseFromSlot);

void CreateSkillEffect(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        jObject_Effect* e = g_MyStage.CreateMySkillEffect(rig.p.get(), 1543, 100, 0, 0, 0);
        benchmark::DoNotOptimize(e);
        if (e) e->Reset();
    }
}
BENCHMARK(CreateSkillEffect);

}  // namespace

BENCHMARK_MAIN();
