// Frames of 400 effects with particles and 250 motion instances, all of a 16 x 16 glow sprite
// with alpha: update and draw. The
// burst is the first 60 frames of a fresh scene (the most particles alive); the steady
// state is frames 400-1000. Each runs on one thread and with the device's worker threads
// (up to three besides the caller, fewer where the process may use fewer cores), and
// reports a copy of one frame's bytes timed in the same run beside it, hot (memcpy_ms: the
// same bytes again, from the cache) and from memory (memcpy_cold_ms: the next of frames past
// the last-level cache), each taken as its own benchmark (BM_MemcpyOneFrame,
// BM_MemcpyOneFrameCold) takes it, and the frame's processor time in those copies
// (hot_copies, cold_copies). Targets, in hot copies: steady at most 25 and the burst at most
// 60 on one thread, the burst at most 30 with the worker threads (the caller's time). The
// *Anew rows sample every turned quad again at each drawing (no kept pictures), as the device
// did before it kept them: the same pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "CheckRuns.h"
#include "FrameCopy.h"
#include "app/ScreenGeometry.h"
#include "platform/ByteReader.h"
#include "media/CParticleManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"
#include "platform/Crt.h"
#include "platform/GfxDevice.h"
#include "support/MotionWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Scene {
    jD3DDevice device;
    jSprite sprite;
    jMotion motion;
    CParticleManager particles;
    std::vector<std::unique_ptr<jMotionInstance>> instances;
    int added = 0;
    explicit Scene(int workers) {
        device.Create(nullptr, 1024, 768, true);
        device.GetDevice()->SetWorkerThreads(workers);
        device.SetScreenTransform(1024, 768);
        g_pD3DDevice = &device;
        g_nRenFps = 60;
        // A soft glow with alpha, as particle art is: every pixel is sampled, filtered and
        // blended (a sprite of one texel value would take the device's one-value shortcut).
        MediaFile file(fixture::GlowSprite(4, 16), u"b.spr");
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
        plat::Srand(1);
    }
    ~Scene() { g_pD3DDevice = nullptr; }

    void Frame() {
        static const int kKinds[] = {1002, 1008, 1010, 1013, 1017, 1031, 1033, 1044};
        const RECT view{0, 0, 1024, 768};
        // Keep about 400 effects alive: new ones replace those that ran out.
        while (particles.Layer(1).Count() < 400) {
            const int k = kKinds[added % 8];
            particles.AddEffect(k, &sprite, &motion, 0, static_cast<float>(plat::Rand() % 1000),
                                static_cast<float>(plat::Rand() % 700), 6, 0.5f, 1, false, 0, 2.0f, -3.0f, 0.0f, 1.0f,
                                1, true);
            ++added;
        }
        device.BeginScene();
        particles.Update(1024, 768);
        particles.Render(view, 1, 255, 255, 255, 0, 0);
        for (auto& inst : instances) {
            inst->Process(view);
            inst->DrawLayers(&view, 0, 0xFFFFFFFF, 0.0f);
        }
        device.EndScene();
        benchmark::DoNotOptimize(particles.Layer(1).Count());
    }
    // The client ends each frame with a present, which also starts the device's frame log
    // afresh: a scene that never presented would log its drawings up to the log's limit,
    // a cost the client does not pay. The present is timed apart from the frame.
    void Present() { device.Present(); }
};

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Processor time of the calling thread, in seconds: on a shared machine it shows the work of
// a frame where the wall clock also counts the time other programs had the core.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double ThreadSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
// The same for all the process's threads, the workers' included.
double ProcessSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// Worker threads for the threaded runs: the client's count, and one at least. Pinned to one
// core (taskset) the client's count is none, so one worker is started there: the threaded
// path (the draws kept, cut into bands, the caller taking bands too) is what is measured, and
// the worker shares the caller's core.
int Workers() { return std::max(1, plat::gfx::DefaultWorkerThreads()); }

// Times frames [first, last) of a fresh scene, each presented as the client's is; the
// iteration time is the mean frame time, the presents' left out. frame_cpu_ms is the calling
// thread's processor time, all_cpu_ms that of every thread, present_cpu_ms the caller's in
// the presents (the published copy and its compare with the frame before).
void RunFrames(benchmark::State& state, int first, int last, bool keptTurned = true) {
    const int workers = static_cast<int>(state.range(0)) ? Workers() : 0;
    int effects = 0;
    double cpu = 0, all = 0, presentCpu = 0;
    const bool was = plat::gfx::KeptSamples();
    plat::gfx::SetKeptSamples(keptTurned);
    const uint64_t keptBefore = plat::gfx::KeptTurnedDraws();
    uint64_t handOffs = 0;
    for (auto _ : state) {
        Scene scene(workers);
        for (int i = 0; i < first; ++i) {
            scene.Frame();
            scene.Present();
        }
        double wall = 0;
        for (int i = first; i < last; ++i) {
            const auto a = Clock::now();
            const double c = ThreadSeconds(), p = ProcessSeconds();
            scene.Frame();
            const auto b = Clock::now();
            const double d = ThreadSeconds(), q = ProcessSeconds();
            scene.Present();
            const double e = ThreadSeconds();
            wall += Seconds(a, b);
            cpu += d - c;
            all += q - p;
            presentCpu += e - d;
        }
        state.SetIterationTime(wall / (last - first));
        effects = scene.particles.Layer(1).Count();
        handOffs += scene.device.GetDevice()->HandedOffBatches();
    }
    plat::gfx::SetKeptSamples(was);
    const double frames = static_cast<double>(state.iterations() * (last - first));
    // Turned quads the calling thread drew from kept pictures, a frame (the warm-up frames too).
    state.counters["kept_turned"] = static_cast<double>(plat::gfx::KeptTurnedDraws() - keptBefore) /
                                    static_cast<double>(state.iterations() * last);
    // Batches the workers began while the frame's later draws were still being made.
    state.counters["hand_offs"] = static_cast<double>(handOffs) / static_cast<double>(state.iterations() * last);
    state.counters["frame_cpu_ms"] = cpu * 1e3 / frames;
    state.counters["all_cpu_ms"] = all * 1e3 / frames;
    state.counters["present_cpu_ms"] = presentCpu * 1e3 / frames;
    const double hot = benchframe::FrameCopyMs(false), cold = benchframe::FrameCopyMs(true);
    state.counters["memcpy_ms"] = hot;
    state.counters["memcpy_cold_ms"] = cold;
    state.counters["hot_copies"] = cpu * 1e3 / frames / hot;
    state.counters["cold_copies"] = cpu * 1e3 / frames / cold;
    state.counters["effects"] = effects;
    state.counters["workers"] = workers;
}

void BM_Burst(benchmark::State& state) { RunFrames(state, 0, 60); }
void BM_Steady(benchmark::State& state) { RunFrames(state, 400, 1000); }
void BM_BurstAnew(benchmark::State& state) { RunFrames(state, 0, 60, false); }
void BM_SteadyAnew(benchmark::State& state) { RunFrames(state, 400, 1000, false); }

void BM_MemcpyOneFrame(benchmark::State& state) { benchframe::HotFrameCopy(state); }
void BM_MemcpyOneFrameCold(benchmark::State& state) { benchframe::ColdFrameCopy(state); }

}  // namespace

// Argument: 0 on one thread, 1 with the worker threads.
BENCHMARK(BM_Burst)->ArgName("threads")->Arg(0)->Arg(1)->UseManualTime()->Iterations(benchcheck::FixedIterations(5))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Steady)->ArgName("threads")->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BurstAnew)->ArgName("threads")->Arg(0)->UseManualTime()->Iterations(benchcheck::FixedIterations(5))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyAnew)->ArgName("threads")->Arg(0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyOneFrameCold)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
