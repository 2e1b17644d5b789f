// One frame of 400 effects with particles and 250 motion instances: update and draw.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/ScreenGeometry.h"
#include "core/ByteReader.h"
#include "media/CParticleManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"
#include "platform/Crt.h"
#include "support/MotionWriter.h"

namespace {
struct Scene {
    jD3DDevice device;
    jSprite sprite;
    jMotion motion;
    CParticleManager particles;
    std::vector<std::unique_ptr<jMotionInstance>> instances;
    Scene() {
        device.Create(nullptr, 1024, 768, true);
        device.SetScreenTransform(1024, 768);
        g_pD3DDevice = &device;
        g_nRenFps = 60;
        MediaFile file(fixture::SimpleSprite(4, 0xFC00, 16, 16), u"b.spr");
        sprite.Read(file, true);
        using fixture::Frame;
        const auto bytes = fixture::SimpleMotion({Frame(3, 0), Frame(3, 1), Frame(3, 2), Frame(3, 3)});
        vd::ByteReader r(bytes);
        motion.Read(r);
        particles.Start();
        for (int i = 0; i < 250; ++i) {
            auto inst = std::make_unique<jMotionInstance>();
            inst->Reset();
            inst->m_pSprite = &sprite;
            inst->m_pMotion = &motion;
            inst->m_dX = (i * 37) % 1000;
            inst->m_dY = (i * 53) % 740;
            inst->LoadFrameDuration();
            instances.push_back(std::move(inst));
        }
    }
    ~Scene() { g_pD3DDevice = nullptr; }
};
}  // namespace

static void BM_EffectsAndInstancesFrame(benchmark::State& state) {
    Scene scene;
    const RECT view{0, 0, 1024, 768};
    static const int kKinds[] = {1002, 1008, 1010, 1013, 1017, 1031, 1033, 1044};
    plat::Srand(1);
    int frame = 0;
    for (auto _ : state) {
        // Keep about 400 effects alive: new ones replace those that ran out.
        while (scene.particles.Layer(1).Count() < 400) {
            const int k = kKinds[frame % 8];
            scene.particles.AddEffect(k, &scene.sprite, &scene.motion, 0, static_cast<float>(plat::Rand() % 1000),
                                      static_cast<float>(plat::Rand() % 700), 6, 0.5f, 1, false, 0, 2.0f, -3.0f,
                                      0.0f, 1.0f, 1, true);
            ++frame;
        }
        scene.device.BeginScene();
        scene.particles.Update(1024, 768);
        scene.particles.Render(view, 1, 255, 255, 255, 0, 0);
        for (auto& inst : scene.instances) {
            inst->Process(view);
            inst->DrawLayers(&view, 0, 0xFFFFFFFF, 0.0f);
        }
        scene.device.EndScene();
        benchmark::DoNotOptimize(scene.particles.Layer(1).Count());
    }
}
BENCHMARK(BM_EffectsAndInstancesFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
