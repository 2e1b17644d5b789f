// One update step of the 60 monster slots on a tile map: walkers, fliers, monsters falling
// through a floorless part, client-side walkers, half of them within touch of the local player,
// beside the same number of plain object updates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_Monster.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"
#include "world/jProject.h"

namespace {

std::unique_ptr<jMotion> MonsterActions() {
    fixture::MotionRecord rec;
    rec.name = "mon";
    for (int a = 0; a < 19; ++a)
        rec.actions.push_back({0, "a", {fixture::Frame(3, 0), fixture::Frame(3, 0), fixture::Frame(3, 0)}, -1});
    return fixture::ReadMotion(rec);
}

std::unique_ptr<jSprite> BoxSprite() {
    fixture::FrameRecord f;
    f.body = {{0, 0, 40, 60}};
    f.attack = {{0, 0, 40, 60}};
    f.hasImage = true;
    f.image = fixture::Image16(1, 40, 60, std::vector<uint16_t>(40 * 60, 0x801F));
    MediaFile file(fixture::WriteSprite("m", "m2", {f}), u"m.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, false);
    return s;
}

constexpr double kStandY = 10 * 32 + 15;

struct World {
    World() {
        jProject* project = world.project.get();
        g_nMyPlayerIndex = 1;
        me.SetSprite(sprite.get());
        me.m_pMotion = motion.get();
        me.SetAction(0);
        me.m_bActive = me.m_bShow = true;
        me.SetPos(1000, kStandY);
        g_pMyPlayer = &me;
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = project->GetMonster(i);
            m->m_pMotion = motion.get();
            m->SetSprite(sprite.get());
            m->m_nKind = 1000001 + i;
            m->m_bActive = m->m_bShow = true;
            m->m_nServerId = 100 + i;
            m->m_byLayer = 1;
            m->m_bFlag4 = true;
            m->m_wTouchAttack = 30;
            // Even slots stand within touch of the player, odd ones far away.
            const double x = i % 2 == 0 ? 900 + (i % 10) * 20 : 200 + i * 10;
            switch (i % 4) {
                case 0:  // walkers
                    m->SetPos(x, kStandY);
                    m->ChangeAction(1);
                    m->m_fSpeed = 2.0f;
                    break;
                case 1:  // fliers
                    m->m_nMoveType = 3;
                    m->m_bFlag4 = false;
                    m->SetPos(x, 200);
                    m->SetTarget(static_cast<float>(x + 300), 150.0f, 0.0f);
                    m->ChangeAction(1);
                    break;
                case 2:  // falling through the floorless part
                    m->SetPos(2400 + i * 10, 50);
                    m->m_fSpeed = 1.0f;
                    break;
                default:  // client-side walkers
                    m->m_nServerId = -2 - (i % 8);
                    m->SetPos(x, kStandY);
                    m->m_nChaseId = 1;
                    break;
            }
        }
        for (int k = 0; k < 200; ++k) Step();
    }
    ~World() { g_pMyPlayer = nullptr; }
    void Step() {
        for (jObject_Monster& m : world.project->m_Monsters)
            if (m.m_bActive && m.m_bShow) m.Update();
        if (g_nTouchReportCooldown > 0) --g_nTouchReportCooldown;
    }
    std::unique_ptr<jMotion> motion = MonsterActions();
    std::unique_ptr<jSprite> sprite = BoxSprite();
    jObject_MyPlayer me;
    // A floor under columns 0-69; columns 70-99 have none, so monsters there keep falling.
    fixture::MapWorld world{100, 20, fixture::FloorRow(70, 10, 16)};
};

// Target: one step of the 60 slots in at most 0.3 ms on one core.
void MonsterStep60(benchmark::State& st) {
    World w;
    for (auto _ : st) {
        w.Step();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * 60);
}
BENCHMARK(MonsterStep60)->Unit(benchmark::kMicrosecond);

// Baseline: 60 plain frame steps.
void PlainStep60(benchmark::State& st) {
    auto motion = MonsterActions();
    std::vector<jObject> pool(60);
    for (jObject& o : pool) {
        o.m_pMotion = motion.get();
        o.ChangeAction(0);
    }
    for (auto _ : st) {
        for (jObject& o : pool) o.Update();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * 60);
}
BENCHMARK(PlainStep60)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
