// One frame of the map objects' behaviour over every slot of the eight map-object layers
// (1,100 objects of the behaviour kinds, particles included), the particle blocks that ten
// simulated minutes leave, and the dressing of another player with the avatar packs cached.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "media/CParticleManager.h"
#include "objects/jObject_Object.h"
#include "objects/jObject_Player.h"
#include "protocol/MapObjectLogic.h"
#include "stage/EffectPacks.h"
#include "stage/MyStage.h"
#include "support/AvatarSet.h"
#include "support/EffectArt.h"
#include "support/MapWorld.h"
#include "world/jProject.h"

namespace {

// Kinds of every behaviour that runs each frame (the sounds' and the scene's aside).
constexpr int32_t kMapObjectKinds[] = {102,     105,     3031015, 3031016, 3136010, 3146005, 3087002, 3084201,
                              3109006, 3190014, 3213001, 3213002, 3251006, 3251009, 3251010, 3105012,
                              3130301, 3203001, 3109002, 3145016, 3110401, 3219301, 3219109, 3800117,
                              3105030, 3900000, 3900008, 3900019, 3900003, 3900004};
constexpr int kFrames10Minutes = 40 * 60 * 10;

struct MapObjects {
    fixture::MapWorld world{100, 40, {}};
    fixture::EffectArt art = fixture::UniformEffectArt({3, 2, 4, 3}, 1);
    packfix::ScopedPacks packs;
    CParticleManager particles;
    int count = 0;

    MapObjects() {
        jProject& pj = *world.project;
        pj.ResetWorld();
        pj.GetMap()->SetBounds(RECT{0, 0, 3200, 1280});
        pj.m_rcLayer1 = pj.m_rcLayer2 = pj.m_rcLayer3 = pj.m_rcLayer8 = RECT{0, 0, 3200, 1280};
        packs.AddEffectRanges();
        particles.Start();
        g_pProject = &pj;
        g_pParticleManager = &particles;
        g_nRenFps = 60;
        g_MyStage.m_bLoaded = true;
        g_MapObjectShared = MapObjectShared{};
        int k = 0;
        for (int pool = 1; pool <= 8; ++pool)
            while (jObject_Object* o = pj.GetFreeObject(pool)) {
                fixture::Dress(*o, art);
                o->m_nKind = kMapObjectKinds[k % (sizeof(kMapObjectKinds) / sizeof(kMapObjectKinds[0]))];
                o->m_bActive = o->m_bShow = true;
                // Spread over the first screen, so that the view tests pass as in play.
                o->SetPos(40 + (k * 37) % 1000, 60 + (k * 53) % 700);
                ++k;
            }
        count = k;
    }
    ~MapObjects() {
        g_MyStage.m_bLoaded = false;
        g_pParticleManager = nullptr;
        g_nRenFps = 0;
        g_pProject = nullptr;
    }
    void Frame() {
        jProject& pj = *world.project;
        auto run = [](auto& pool, int layer) {
            for (jObject_Object& o : pool)
                if (o.m_bActive) g_MyStage.RunMapObjectLogic(&o, layer);
        };
        run(pj.m_ObjectPool1, 1);
        run(pj.m_ObjectPool2, 2);
        run(pj.m_ObjectPool3, 3);
        run(pj.m_ObjectPool4, 4);
        run(pj.m_ObjectPool5, 5);
        run(pj.m_ObjectPool6, 6);
        run(pj.m_ObjectPool7, 7);
        run(pj.m_ObjectPool8, 8);
        particles.Update(1024, 768);
    }
    int Blocks() { return particles.Layer(0).Count() + particles.Layer(1).Count() + particles.Layer(2).Count(); }
};

// Target: 1,100 objects in at most 1 ms a frame.
void MapObjectFrame1100(benchmark::State& st) {
    MapObjects m;
    for (int i = 0; i < 200; ++i) m.Frame();
    for (auto _ : st) {
        m.Frame();
        benchmark::ClobberMemory();
    }
    st.counters["objects"] = m.count;
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * m.count);
}
BENCHMARK(MapObjectFrame1100)->Unit(benchmark::kMicrosecond);

// Ten minutes of frames at 40 a second: the particle blocks in use stay bounded (the largest
// count seen and the count at the end).
void MapObjectParticles10Minutes(benchmark::State& st) {
    for (auto _ : st) {
        MapObjects m;
        int most = 0;
        for (int f = 0; f < kFrames10Minutes; ++f) {
            m.Frame();
            const int n = m.Blocks();
            most = n > most ? n : most;
        }
        st.counters["blocks_max"] = most;
        st.counters["blocks_end"] = m.Blocks();
    }
}
BENCHMARK(MapObjectParticles10Minutes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Target: one whole outfit in at most 5 us with the packs cached.
void DressPlayerCached(benchmark::State& st) {
    packfix::ScopedPacks packs;
    const struct {
        int slot;
        int32_t id;
    } layers[] = {{48, 7910000}, {49, 8110000}, {51, 9510000}, {54, 8410000}, {56, 8610000}, {57, 8710000},
                  {58, 9410000}, {59, 9110000}, {60, 7300001}, {63, 7410000}};
    for (const auto& l : layers) {
        std::vector<fixture::PackEntryRecord> sprites, motions;
        const fixture::AvatarLook look{4, 4, 0x83E0, 6};
        sprites.push_back({0, 0, {l.id}, fixture::AvatarSpriteFile(look)});
        motions.push_back({0, 0, {l.id}, fixture::AvatarMotionFile(look)});
        packfix::ReadInto(*g_pSpritePackList, l.slot, sprites, motions);
    }
    std::vector<fixture::AvatarPiece> set = fixture::MakeAvatarSet(false);
    jObject_Player p;
    p.SetSprite(set[fixture::kBody].sprite.get());
    p.m_pMotion = set[fixture::kBody].motion.get();
    p.m_bActive = p.m_bShow = true;
    p.SetAction(0);
    p.SetPos(400, 300);
    MyStage& stage = g_MyStage;
    // The first dressing finds every entry; the packs keep them from then on.
    stage.DressPlayer(&p, 7910000, 8110000, 9510000, 8410000, 9010000, 8610000, 9110000, 8710000, 9410000, 7300001,
                      7410000);
    for (auto _ : st) {
        benchmark::DoNotOptimize(stage.DressPlayer(&p, 7910000, 8110000, 9510000, 8410000, 9010000, 8610000, 9110000,
                                                   8710000, 9410000, 7300001, 7410000));
    }
}
BENCHMARK(DressPlayerCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
