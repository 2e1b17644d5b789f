// A full stage frame: one update step of every pool and both layer calls of the world's drawing
// with every pool full on a map four screens wide, 48 x 64 bodies; beside a copy of one back
// buffer as the baseline, hot (the same bytes again, from the cache) and cold (from memory).
// Reports draw calls, text flushes and draws left out per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ByteReader.h"
#include "FrameCopy.h"
#include "core/FrameCounter.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/CharWidths.h"
#include "objects/WorldObjects.h"
#include "platform/GfxDevice.h"
#include "stage/WorldDrawState.h"
#include "support/MotionWriter.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "support/MonsterDictionaryTable.h"

namespace {

constexpr int kW = 1024, kH = 768, kMapW = 4 * kW;

std::unique_ptr<jMotion> WalkMotion() {
    fixture::MotionRecord rec;
    rec.name = "walk";
    rec.actions.push_back({0, "walk", {fixture::Frame(3, 0), fixture::Frame(2, 0), fixture::Frame(4, 0)}, -1});
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader r(bytes);
    auto m = std::make_unique<jMotion>();
    m->Read(r);
    return m;
}

struct FullStage {
    FullStage() {
        project = std::make_unique<jProject>();
        map.SetBounds({0, 0, kMapW, kH});
        project->m_pMap = &map;
        g_pProject = project.get();
        body = fixture::MakeSolidSprite({{48, 64, 0xC0C0C0}});
        plate = fixture::MakeSolidSprite({{1, 1, 0xFFFFFF}});
        g_sprNamePlate = g_sprGauge = plate.get();
        motion = WalkMotion();
        int n = 0;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect& e = *project->m_Effects.Get(i);
            Put(e, n++);
            e.m_nKind = i % 4 == 0 ? 8000 + i : 2000 + i % 300;  // every fourth a Seance effect
        }
        for (jObject_Monster& m : project->m_Monsters) {
            Put(m, n++);
            m.m_nKind = 1000500;
            m.m_nHP = 50, m.m_nMaxHP = 100;
        }
        fixture::SetMonsterName(1000500, u"Monster name");
        for (jObject_NPC& o : project->m_NPCs) Put(o, n++);
        for (jObject_EquipNPC& o : project->m_EquipNPCs) Put(o, n++), o.m_nNpcKey = 1;
        for (jObject_SHOPNPC& o : project->m_ShopNPCs) Put(o, n++);
        for (jObject_PET& o : project->m_Pets) Put(o, n++);
        for (jObject_PET& o : project->m_Kind3Pets) Put(o, n++);
        for (jObject_PlayerShadow& o : project->m_Shadows) Put(o, n++);
        for (int i = 0; i < jProject::kSeances; ++i) {
            jObject_Seance& s = *project->m_Seances.Get(i);
            Put(s, n++);
            s.m_nServerId = i;
        }
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->m_Players.Get(i);
            Put(p, n++);
            p.m_nServerId = i;
            p.m_AvatarDress.m_bShown = 1;
            p.m_szName = u"Player name";
        }
        for (jObject_Item& o : project->m_Items) Put(o, n++);
        for (jObject_Instantly_Item& o : project->m_InstantlyItems) Put(o, n++);
        for (jObject_Other& o : project->m_Others) Put(o, n++);
        // 1,100 map objects: pools 1-8 hold 100 + 100 + 100 + 200 + 200 + 100 + 200 + 100.
        for (int pool = 1; pool <= 8; ++pool)
            while (jObject_Object* o = project->GetFreeObject(pool)) Put(*o, n++);
        me = project->CreateMyPlayer(body.get(), motion.get(), 1, 0, 500, 400, 1, 1, 1.0f);
        me->m_AvatarDress.m_pSprite = body.get();
        me->m_szName = u"Me";
        me->m_nServerId = 9999;
        me->m_byLayer = 1;
    }
    ~FullStage() {
        g_sprNamePlate = g_sprGauge = nullptr;
        fixture::ResetMonsterDictionary();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    template <typename T>
    void Put(T& o, int i) {
        o.SetSprite(body.get());
        o.m_pMotion = motion.get();
        o.m_bActive = o.m_bShow = true;
        o.m_byLayer = static_cast<uint8_t>(1 + i % 2);
        o.SetAction(0);
        o.SetPos(24 + (i * 53) % (kMapW - 48), 80 + (i * 31) % (kH - 120));
    }
    template <typename Pool>
    static void Step(Pool& pool) {
        for (auto& o : pool)
            if (o.m_bActive) o.jObject::Update();
    }
    void UpdateStep() {
        Step(project->m_Effects), Step(project->m_Monsters), Step(project->m_NPCs), Step(project->m_EquipNPCs);
        Step(project->m_ShopNPCs), Step(project->m_Pets), Step(project->m_Kind3Pets), Step(project->m_Shadows);
        Step(project->m_Seances), Step(project->m_Players), Step(project->m_Items), Step(project->m_InstantlyItems);
        Step(project->m_Others), Step(project->m_ObjectPool6);
    }
    fixture::TestDisplay display{kW, kH};
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jSprite> body, plate;
    std::unique_ptr<jMotion> motion;
    jObject_MyPlayer* me = nullptr;
};

// Target: at most 12 copies of the back buffer from the cache (FullStageFrameMemcpy of the same
// run) on one core; FullStageFrameMemcpyCold is the copy from memory beside it.
void FullStageFrame(benchmark::State& st) {
    FullStage stage;
    plat::gfx::Device* dev = stage.display.Device().GetDevice();
    const uint64_t draws = dev->DrawCount(), flushes = TextFlushCount(), leftOut = dev->LeftOutCount();
    for (auto _ : st) {
        stage.UpdateStep();
        stage.project->Render(2, 255, 255, 255, 255, stage.me, false);
        stage.project->Render(1, 255, 255, 255, 255, stage.me, false);
        ++g_nFrameCount;
    }
    const double frames = static_cast<double>(st.iterations());
    st.counters["draw_calls"] = static_cast<double>(dev->DrawCount() - draws) / frames;
    st.counters["text_flushes"] = static_cast<double>(TextFlushCount() - flushes) / frames;
    // Repeated Seance effects that a later drawing of theirs covers exactly.
    st.counters["left_out"] = static_cast<double>(dev->LeftOutCount() - leftOut) / frames;
}
BENCHMARK(FullStageFrame)->Unit(benchmark::kMillisecond);

// Baselines: one copy of a 1024 x 768 16-bit back buffer, the same bytes again (hot) and the next
// of frames past the last-level cache (cold).
void FullStageFrameMemcpy(benchmark::State& st) { benchframe::HotFrameCopy(st); }
BENCHMARK(FullStageFrameMemcpy)->Unit(benchmark::kMillisecond);
void FullStageFrameMemcpyCold(benchmark::State& st) { benchframe::ColdFrameCopy(st); }
BENCHMARK(FullStageFrameMemcpyCold)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
