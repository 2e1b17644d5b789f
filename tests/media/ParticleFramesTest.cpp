// Frames of particles and motion instances drawn by the display device with worker threads
// are, byte for byte, the frames it draws on one thread.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "app/ScreenGeometry.h"
#include "platform/ByteReader.h"
#include "media/CParticleManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"
#include "platform/Crt.h"
#include "platform/GfxPublished.h"
#include "support/MotionWriter.h"

namespace {

// The presented bytes of frames of a fresh scene: effects of several kinds kept at a count,
// and motion instances walking their frames.
std::vector<std::vector<uint8_t>> Frames(int workers, int frames) {
    // Each run builds its own device, sprite, motion and particles, so nothing but the worker
    // count differs between two runs.
    jD3DDevice device;
    device.Create(nullptr, 320, 240, true);
    device.SetScreenTransform(320, 240);
    device.GetDevice()->SetWorkerThreads(workers);
    g_pD3DDevice = &device;
    // At a low rate such as 29 the manager refuses most kinds, and the loop that tops up the layer
    // could then wait on effects that are never made.
    g_nRenFps = 60;
    jSprite sprite;
    MediaFile file(fixture::SimpleSprite(4, 0xFC00, 16, 16), u"b.spr");
    sprite.Read(file, true);
    using fixture::Frame;
    jMotion motion;
    const auto bytes = fixture::SimpleMotion({Frame(3, 0), Frame(3, 1), Frame(3, 2), Frame(3, 3)});
    vd::ByteReader r(bytes);
    motion.Read(r);
    CParticleManager particles;
    particles.Start();
    std::vector<std::unique_ptr<jMotionInstance>> instances;
    for (int i = 0; i < 20; ++i) {
        auto inst = std::make_unique<jMotionInstance>();
        inst->Reset();
        inst->m_pSprite = &sprite;
        inst->m_pMotion = &motion;
        // The multipliers scatter the instances over the screen: number 9 lands at x 333 % 300 =
        // 33 and y 477 % 220 = 37.
        inst->m_dX = (i * 37) % 300;
        inst->m_dY = (i * 53) % 220;
        inst->LoadFrameDuration();
        instances.push_back(std::move(inst));
    }
    // Both runs must start from the same seed, since positions and particle behaviour draw on this
    // generator.
    plat::Srand(1);
    static const int kKinds[] = {1002, 1008, 1010, 1013, 1017, 1031, 1033, 1044};
    const RECT view{0, 0, 320, 240};
    std::vector<std::vector<uint8_t>> out;
    int added = 0;
    for (int f = 0; f < frames; ++f) {
        // Count is in blocks, one for each effect added, so the layer is refilled to 40 effects of
        // 6 particles as old ones end. The view test is switched off.
        while (particles.Layer(1).Count() < 40) {
            particles.AddEffect(kKinds[added++ % 8], &sprite, &motion, 0, static_cast<float>(plat::Rand() % 300),
                                static_cast<float>(plat::Rand() % 220), 6, 0.5f, 1, false, 0, 2.0f, -3.0f, 0.0f, 1.0f, 1,
                                true);
        }
        device.Clear(0xFF102030, 1.0f);
        device.BeginScene();
        particles.Update(320, 240);
        particles.Render(view, 1, 255, 255, 255, 0, 0);
        for (auto& inst : instances) {
            inst->Process(view);
            inst->DrawLayers(&view, 0, 0xFFFFFFFF, 0.0f);
        }
        device.EndScene();
        device.Present();
        // Copies the bytes, so each stored frame stays as it was when the next one is presented.
        out.push_back(*plat::gfx::PublishedBytes());
    }
    // The global points at the local device and must be cleared before that device is destroyed.
    g_pD3DDevice = nullptr;
    g_nRenFps = 0;
    return out;
}

TEST(ParticleFrames, WorkerThreadFramesAreTheOneThreadFrames) {
    const auto one = Frames(0, 40);
    const auto threaded = Frames(3, 40);
    ASSERT_EQ(one.size(), threaded.size());
    bool drawn = false;
    for (size_t f = 0; f < one.size(); ++f) {
        EXPECT_EQ(one[f], threaded[f]) << "frame " << f;
        // Identical blank frames would also compare equal, so at least one frame has to differ
        // from the first.
        drawn = drawn || one[f] != one[0];
    }
    EXPECT_TRUE(drawn);  // the frames show something that moves
}

}  // namespace
