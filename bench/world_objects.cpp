// World objects: one update step of 2,000 objects, building a pool of 3,000 and drawing 300
// frames of 48 x 64, each beside a baseline of the same amount of plain work; the per-kind
// world draws of players, NPCs and pets beside a frame copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/ByteReader.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "core/FrameCounter.h"
#include "world/WorldDrawSprites.h"
#include "objects/WorldObjects.h"
#include "objects/jObject.h"
#include "platform/GfxDevice.h"
#include "stage/MyStage.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "media/text/CharWidths.h"
#include "world/WorldDrawCounts.h"
#include "world/jProject.h"
#include "platform/Clock.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace {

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

constexpr int kUpdated = 2000;

// Target: one step of 2,000 objects in at most 0.1 ms on one core.
void Update2000(benchmark::State& st) {
    auto motion = WalkMotion();
    std::vector<jObject> pool(kUpdated);
    for (int i = 0; i < kUpdated; ++i) {
        pool[i].m_pMotion = motion.get();
        pool[i].ChangeAction(0);
        pool[i].m_nCountdown = i;
        pool[i].m_bActive = true;
    }
    for (auto _ : st) {
        for (jObject& o : pool) o.Update();
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kUpdated);
}
BENCHMARK(Update2000)->Unit(benchmark::kMicrosecond);

// Baseline: a countdown and a compare on the same number of plain records.
void Update2000Baseline(benchmark::State& st) {
    struct Rec {
        int delay, frame, countdown;
    };
    std::vector<Rec> recs(kUpdated, Rec{3, 0, 5});
    for (auto _ : st) {
        for (Rec& r : recs) {
            if (--r.countdown < 0) r.countdown = 0;
            if (--r.delay < 1) {
                r.frame = (r.frame + 1) % 3;
                r.delay = 3;
            }
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kUpdated);
}
BENCHMARK(Update2000Baseline)->Unit(benchmark::kMicrosecond);

// The millisecond stamp every update takes, alone, for the same number of objects.
void Clock2000(benchmark::State& st) {
    uint32_t sum = 0;
    for (auto _ : st) {
        for (int i = 0; i < kUpdated; ++i) sum += plat::clock::Ms();
        benchmark::DoNotOptimize(sum);
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kUpdated);
}
BENCHMARK(Clock2000)->Unit(benchmark::kMicrosecond);

constexpr int kBuilt = 3000;

// Target: building the 3,000 slots of the pools in at most 1 ms.
void Build3000(benchmark::State& st) {
    for (auto _ : st) {
        auto pool = std::make_unique<jObject[]>(kBuilt);
        benchmark::DoNotOptimize(pool.get());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kBuilt);
}
BENCHMARK(Build3000)->Unit(benchmark::kMicrosecond);

// Baseline: zeroing the same bytes.
void Build3000Memset(benchmark::State& st) {
    for (auto _ : st) {
        auto bytes = std::make_unique<uint8_t[]>(sizeof(jObject) * kBuilt);
        std::memset(bytes.get(), 0, sizeof(jObject) * kBuilt);
        benchmark::DoNotOptimize(bytes.get());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kBuilt);
}
BENCHMARK(Build3000Memset)->Unit(benchmark::kMicrosecond);

constexpr int kW = 1024, kH = 768, kDrawn = 300, kFw = 48, kFh = 64;

// 300 objects of 48 x 64 frames drawn into a 1024 x 768 back buffer (part of the frame budget
// of the world drawing).
void Draw300(benchmark::State& st) {
    g_DisplayEnvironment = VdDisplayEnvironment{};
    jD3DDevice device;
    if (!device.Create(nullptr, kW, kH, true)) {
        st.SkipWithError("device");
        return;
    }
    device.SetScreenTransform(kW, kH);
    g_pD3DDevice = &device;
    {
        std::vector<uint16_t> px(kFw * kFh);
        for (int i = 0; i < kFw * kFh; ++i) px[i] = (i % 7) ? 0xFC00 : 0x7C1F;
        fixture::FrameRecord f;
        f.hasImage = true;
        f.image = fixture::Image16(1, kFw, kFh, px);
        MediaFile file(fixture::WriteSprite("b", "b", {f}), u"bench.spr");
        jSprite spr;
        spr.Read(file, true);
        auto motion = WalkMotion();
        std::vector<jObject> pool(kDrawn);
        for (int i = 0; i < kDrawn; ++i) {
            pool[i].SetSprite(&spr);
            pool[i].m_pMotion = motion.get();
            pool[i].ChangeAction(0);
            pool[i].SetDirection(i % 2 ? 1 : -1);
            pool[i].SetPos(100 + (i * 37) % (kW - 200), 100 + (i * 53) % (kH - 200));
        }
        const RECT view{0, 0, kW, kH};
        device.SetTextureFilter(1);
        for (auto _ : st) {
            device.Clear(0, 1.0f);
            for (jObject& o : pool) o.Draw(view, 0xFFFFFFFF);
            benchmark::ClobberMemory();
        }
        st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kDrawn * kFw * kFh * 2);
    }
    g_pD3DDevice = nullptr;
}
BENCHMARK(Draw300)->Unit(benchmark::kMillisecond);

// Baseline: copying the same pixel rows with memcpy.
void Draw300Memcpy(benchmark::State& st) {
    std::vector<uint8_t> src(kFw * kFh * 2, 3), dst(static_cast<size_t>(kW) * kH * 2);
    for (auto _ : st) {
        for (int i = 0; i < kDrawn; ++i) {
            const int x = 76 + (i * 37) % (kW - 200), y = 68 + (i * 53) % (kH - 200);
            for (int r = 0; r < kFh; ++r)
                std::memcpy(dst.data() + (static_cast<size_t>(y + r) * kW + x) * 2, src.data() + r * kFw * 2, kFw * 2);
        }
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kDrawn * kFw * kFh * 2);
}
BENCHMARK(Draw300Memcpy)->Unit(benchmark::kMillisecond);

// The per-kind draws at 1024 x 768: every remote player with its plate, guild line and shop
// sign in both layer passes; NPCs with balloons and pets with plates. Each reports its draw
// calls and state changes per frame.
struct WorldScene {
    WorldScene() {
        project = std::make_unique<jProject>();
        map.SetBounds({0, 0, 2048, 1536});
        project->m_pMap = &map;
        g_pProject = project.get();
        std::vector<fixture::SolidFrame> frames(50, fixture::SolidFrame{8, 8, 0x808080});
        signs = fixture::MakeSolidSprite(frames);
        body = fixture::MakeSolidSprite({{24, 48, 0xC0C0C0}});
        g_MyStage.m_pShopSignSprite = g_pPShopSprite = g_pBalloonSprite = signs.get();
        for (jSprite*& s : g_apNameBoardSprite) s = signs.get();
        motion = WalkMotion();
    }
    ~WorldScene() {
        g_MyStage.m_pShopSignSprite = g_pPShopSprite = g_pBalloonSprite = nullptr;
        for (jSprite*& s : g_apNameBoardSprite) s = nullptr;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    template <typename T>
    void Put(T& o, int i) {
        o.SetSprite(body.get());
        o.m_pMotion = motion.get();
        o.m_bActive = o.m_bShow = true;
        o.m_byLayer = 1;
        o.SetAction(0);
        o.SetPos(40 + (i % 25) * 40, 120 + (i / 25) * 64);
    }
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jSprite> signs, body;
    std::unique_ptr<jMotion> motion;
};

// The device's draw calls and state changes, the plates' depth settings and the font
// manager's flushes, counted from a start and reported per frame.
struct FrameCounts {
    explicit FrameCounts(plat::gfx::Device* d)
        : dev(d), draws(d->DrawCount()), states(d->StateChanges()), depth(worlddraw::DepthStateSets()),
          flushes(TextFlushCount()) {}
    void Report(benchmark::State& st) const {
        const double frames = static_cast<double>(st.iterations());
        st.counters["draw_calls"] = static_cast<double>(dev->DrawCount() - draws) / frames;
        st.counters["state_changes"] = static_cast<double>(dev->StateChanges() - states) / frames;
        st.counters["depth_sets"] = static_cast<double>(worlddraw::DepthStateSets() - depth) / frames;
        st.counters["text_flushes"] = static_cast<double>(TextFlushCount() - flushes) / frames;
    }
    plat::gfx::Device* dev;
    uint64_t draws, states, depth, flushes;
};

// Target: 250 remote players in both passes within 6 ms.
void Players250(benchmark::State& st) {
    WorldScene scene;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = scene.project->GetFreePlayer();
        scene.Put(*p, i);
        p->m_nServerId = i;
        p->m_AvatarDress.m_bShown = 1;
        p->m_szName = u"Player name";
        p->m_szGuildName = u"Guild";
        p->m_nOrnamentKind = 1 + i % 40;
        p->m_byShopSign = static_cast<uint8_t>(1 + i % 17);
        p->m_szShopTitle = u"Shop";
    }
    const FrameCounts counts(scene.display.Device().GetDevice());
    for (auto _ : st) {
        for (int layer = 1; layer <= 2; ++layer)
            for (int i = 0; i < jProject::kPlayers; ++i)
                scene.project->DrawPlayer(scene.project->GetPlayer(i), layer, 0, 255, 255, 255);
        ++g_nFrameCount;
    }
    counts.Report(st);
}
BENCHMARK(Players250)->Unit(benchmark::kMillisecond);

// Target: 50 NPCs with balloons and 250 pets with plates within 2 ms.
void NpcsAndPets(benchmark::State& st) {
    WorldScene scene;
    for (int i = 0; i < jProject::kNPCs; ++i) {
        jObject_NPC* n = scene.project->GetFreeNPC();
        scene.Put(*n, i * 5);
        n->m_nKind = 4200001 + i;
        n->SetChatLine(u"A line long enough to wrap over three lines of the balloon");
        n->m_fChatAlpha = 1.0f;
    }
    jObject_MyPlayer me;
    jObject_Player owner;
    for (int i = 0; i < jProject::kPets; ++i) {
        jObject_PET* p = scene.project->GetPet(i);
        scene.Put(*p, i);
        p->m_szName = u"Pet";
        p->m_pOwner = &owner;
    }
    const FrameCounts counts(scene.display.Device().GetDevice());
    for (auto _ : st) {
        for (int i = 0; i < jProject::kNPCs; ++i)
            scene.project->DrawNPC(scene.project->m_NPCs.Get(i), 1, 255, 255, 255, 255);
        scene.project->DrawMyPetPlate(1);
        for (int i = 1; i < jProject::kPets; ++i) scene.project->DrawPetPlate(scene.project->GetPet(i), 1, &me);
    }
    counts.Report(st);
}
BENCHMARK(NpcsAndPets)->Unit(benchmark::kMillisecond);

// Baseline: copying a 1024 x 768 16-bit frame with memcpy.
void FrameMemcpy(benchmark::State& st) {
    std::vector<uint16_t> a(1024 * 768, 1), b(1024 * 768);
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size() * 2);
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(FrameMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
