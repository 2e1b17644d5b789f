// Other players: the full pool of 250 equipped players (13 part layers, a third in Musa form)
// updated and drawn in one frame into the 1024 x 768 back buffer, 50 in view and 200 culled,
// and all in view; the composite path alone at 1, 10 and 50 translucent players; beside a copy
// of the back buffer as the baseline.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/ByteReader.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_Player.h"
#include "platform/GfxDevice.h"
#include "support/AvatarSet.h"
#include "support/SpriteWriter.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// A 48 x 64 frame of which every other pixel is transparent.
std::unique_ptr<jSprite> HalfTransparent(uint16_t pixel) {
    std::vector<uint16_t> px(48 * 64);
    for (size_t i = 0; i < px.size(); ++i) px[i] = (i + i / 48) % 2 ? pixel : 0;
    fixture::FrameRecord f;
    f.hasImage = true;
    f.image = fixture::Image16(1, 48, 64, px);
    MediaFile file(fixture::WriteSprite("b", "b2", {f}), u"b.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, true);
    return s;
}

struct World {
    fixture::TestDisplay display{1024, 768};
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::vector<fixture::AvatarPiece> set = fixture::MakeAvatarSet(true);
    std::vector<std::unique_ptr<jSprite>> frames;
    RECT view{0, 0, 1024, 768};

    explicit World(int inView) {
        map.SetBounds({0, 0, 20000, 2000});
        project->m_pMap = &map;
        g_pProject = project.get();
        for (int i = 0; i < 14; ++i) frames.push_back(HalfTransparent(static_cast<uint16_t>(0x8000 | (i * 2221))));
        jMotion* motion = set[fixture::kBody].motion.get();
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->GetPlayer(i);
            p.m_bActive = p.m_bShow = true;
            p.SetSprite(frames[0].get());
            p.m_pMotion = motion;
            p.SetAction(0);
            p.ResetFrameDelay();
            p.SetPos(i < inView ? 40 + (i % 25) * 38 : 10000 + i * 20, i < inView ? 150 + (i / 25) * 90 % 600 : 300);
            jMotionInstance* layers[] = {&p.m_AvatarDress,  &p.m_AvatarDress2,        &p.m_AvatarEye,
                                         &p.m_AvatarFace,   &p.m_AvatarFace2,         &p.m_AvatarHair,
                                         &p.m_AvatarMantle, &p.m_AvatarSpare,         &p.m_AvatarWeapon,
                                         &p.m_AvatarWeapon2, &p.m_AvatarHairAccessory, &p.m_AvatarWeaponAcc,
                                         &p.m_AvatarCostume};
            int k = 1;
            for (jMotionInstance* l : layers) {
                l->Reset();
                l->m_pSprite = frames[static_cast<size_t>(k++ % 14)].get();
                l->m_pMotion = set[fixture::kDress].motion.get();
                l->m_bShown = 1;
            }
            if (i % 3 == 0) {
                p.m_bMusaForm = 1;
                for (int m = 0; m < 7; ++m) {
                    p.m_MusaPart[m].Reset();
                    p.m_MusaPart[m].m_pSprite = frames[static_cast<size_t>(m + 3)].get();
                    p.m_MusaPart[m].m_pMotion = set[fixture::kMusa0 + m].motion.get();
                    p.m_MusaPart[m].m_bShown = 1;
                }
            }
        }
    }
    ~World() {
        for (int i = 0; i < jProject::kPlayers; ++i) project->GetPlayer(i)->Reset();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    void Frame() {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->GetPlayer(i);
            p.Process(view);
            p.DrawCharacter(view, 0xFFFFFFFF, 1.0f, 0);
        }
    }
};

// Target: at most 2 ms on one core.
void FullPool50InView(benchmark::State& st) {
    World w(50);
    for (auto _ : st) {
        w.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullPool50InView)->Unit(benchmark::kMicrosecond);

void FullPoolAllInView(benchmark::State& st) {
    World w(jProject::kPlayers);
    for (auto _ : st) {
        w.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullPoolAllInView)->Unit(benchmark::kMicrosecond);

void Composite(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    World w(n);
    for (auto _ : st) {
        for (int i = 0; i < n; ++i) w.project->GetPlayer(i)->DrawTranslucent(w.view, 0x80FFFFFF, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Composite)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// Baseline: one copy of the 1024 x 768 16-bit back buffer.
void BackBufferCopy(benchmark::State& st) {
    std::vector<uint16_t> a(1024 * 768, 1), b(1024 * 768);
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size() * 2);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BackBufferCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
