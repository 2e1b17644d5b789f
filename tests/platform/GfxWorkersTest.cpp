// The display device's worker threads: draws kept and run in bands give the one-thread
// device's bytes, whatever reads, writes or changes of target come between them, and the
// threads stop cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

const float kQuad[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};

void Sprite(Device& d, float cx, float cy, float w, float h, float angle, float z = 1) {
    const float c[8] = {cx, cy, w, h, 0.5f, 0.5f, 1, 1};
    const Mat4 rot = Transpose(RotationZ(angle));
    const float q[12] = {-0.5f, -0.5f, z, 0.5f, -0.5f, z, 0.5f, 0.5f, z, -0.5f, 0.5f, z};
    d.SetVertexShaderConstantF(0, c, 2);
    d.SetVertexShaderConstantF(4, &rot.m[0][0], 4);
    d.DrawSpriteFan(q, 4);
}

void Pattern(Texture& t, uint32_t seed) {
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint16_t v = static_cast<uint16_t>(seed >> 16);
            std::memcpy(t.Row(y) + 2 * x, &v, 2);
        }
}

// One device on the calling thread and one with workers, given the same calls.
struct Pair {
    std::unique_ptr<Device> one = PixelDevice(97, 71), workers = PixelDevice(97, 71);
    explicit Pair(int threads = 3, int bandRows = 4) { workers->SetWorkerThreads(threads, bandRows); }
    template <class F>
    void Both(F&& f) {
        f(*one);
        f(*workers);
    }
    bool Same() const { return one->BackBuffer()->Bytes() == workers->BackBuffer()->Bytes(); }
};

TEST(GfxWorkers, OffByDefaultAndCounted) {
    auto d = PixelDevice(8, 8);
    EXPECT_EQ(d->WorkerThreads(), 0);
    d->SetWorkerThreads(2);
    EXPECT_EQ(d->WorkerThreads(), 2);
    d->SetWorkerThreads(0);
    EXPECT_EQ(d->WorkerThreads(), 0);
}

// Overlapping rotated, scaled and depth-tested draws across many bands, in one frame.
TEST(GfxWorkers, OverlappingDrawsAndDepthMatchOneThread) {
    for (int bandRows : {1, 4, 0}) {
        Pair p(3, bandRows);
        Texture t(13, 9, Fmt::A4R4G4B4);
        Pattern(t, 7);
        p.Both([&](Device& d) {
            d.Clear(0xFF203040, 1.0f);
            d.SetTexture(&t);
            d.SetFilter(Filter::Linear);
            for (int i = 0; i < 40; ++i) {
                d.SetTextureFactor(0xFF000000u | (0x10203u * static_cast<uint32_t>(i)) | (static_cast<uint32_t>(40 + 5 * i) << 24));
                d.SetBlend(i % 3 ? BlendFactor::SrcAlpha : BlendFactor::One, i % 3 ? BlendFactor::InvSrcAlpha : BlendFactor::One);
                d.SetZEnable(i % 4 == 0);
                d.SetZFunc(ZFunc::LessEqual);
                Sprite(d, static_cast<float>((i * 37) % 97), static_cast<float>((i * 23) % 71), 5.0f + i, 3.0f + (i % 7) * 4,
                       i % 2 ? 0.3f * i : 0.0f, 1.0f - 0.02f * i);
            }
            d.EndScene();
        });
        EXPECT_TRUE(p.Same()) << "bands of " << bandRows;
    }
}

// A texture written between two draws that sample it: the first draw sees the old texels.
TEST(GfxWorkers, TextureWrittenBetweenDrawsKeepsTheOrder) {
    Pair p;
    Texture t(8, 8, Fmt::R5G6B5);
    p.Both([&](Device& d) {
        Pattern(t, 1);
        d.SetTexture(&t);
        Sprite(d, 20, 20, 30, 30, 0.4f);
        Pattern(t, 2);  // through Row: the kept draw runs first
        Sprite(d, 40, 30, 30, 30, 0);
        t.SetArgb(3, 3, 0xFFFF0000);
        Sprite(d, 60, 40, 30, 30, 1.1f);
        t.Fill(0xFF00FF00);
        Sprite(d, 70, 50, 20, 20, 0);
        d.Present();
    });
    EXPECT_TRUE(p.Same());
}

// A texture that goes away while a draw sampling it is kept: the draw runs before it goes.
TEST(GfxWorkers, TextureDestroyedWhileKeptRunsTheDrawFirst) {
    Pair p;
    p.Both([&](Device& d) {
        auto t = std::make_unique<Texture>(6, 6, Fmt::A1R5G5B5);
        Pattern(*t, 3);
        d.SetTexture(t.get());
        Sprite(d, 30, 30, 40, 40, 0.7f);
        t.reset();
        d.SetTexture(nullptr);
    });
    EXPECT_TRUE(p.Same());
    EXPECT_NE(p.workers->BackBuffer()->GetArgb(30, 30), 0u);
}

// Drawing into a texture, then with it into the back buffer; lines, clears and reads between.
TEST(GfxWorkers, TargetsLinesClearsAndReadsKeepTheOrder) {
    Pair p;
    Texture src(16, 16, Fmt::A4R4G4B4);
    Pattern(src, 9);
    std::vector<uint32_t> seen[2];
    int k = 0;
    p.Both([&](Device& d) {
        Texture target(32, 32, Fmt::A4R4G4B4);
        d.Clear(0xFF000000, 1.0f);
        d.SetTexture(&src);
        Sprite(d, 20, 20, 24, 24, 0.2f);
        // A pointer taken before the draw still reads its result.
        Surface* back = d.BackBuffer();
        seen[k].push_back(back->GetArgb(20, 20));
        d.SetRenderTarget(&target);
        d.Clear(0x00000000, 1.0f);
        Sprite(d, 10, 12, 20, 14, 0.9f);
        d.SetRenderTarget(nullptr);
        d.SetTexture(&target);
        Sprite(d, 50, 40, 60, 50, -0.4f);
        const LineVertex line[2] = {{0, 5, 0, 0xFFFFFFFF}, {90, 60, 0, 0xFFFFFFFF}};
        d.DrawLineList(line, 2);
        Sprite(d, 60, 30, 20, 20, 0);
        d.DrawAaLine(5, 60, 80, 10, 2.5f, 0xC0FF8000);
        seen[k].push_back(back->GetArgb(60, 30));
        Sprite(d, 30, 50, 20, 20, 0.1f);
        d.Clear(0xFF101010, 1.0f);
        Sprite(d, 35, 55, 20, 20, 0.1f);
        d.Present();
        ++k;
    });
    EXPECT_TRUE(p.Same());
    EXPECT_EQ(seen[0], seen[1]);
}

// Stopping the workers, or the device going away, runs the kept draws and ends the threads.
TEST(GfxWorkers, StoppingRunsTheKeptDraws) {
    Pair p(2);
    Texture t(8, 8, Fmt::R5G6B5);
    Pattern(t, 5);
    p.Both([&](Device& d) {
        d.SetTexture(&t);
        Sprite(d, 48, 35, 50, 40, 0.5f);
    });
    p.workers->SetWorkerThreads(0);
    EXPECT_TRUE(p.Same());

    Texture target(40, 40, Fmt::R5G6B5);
    {
        auto d = PixelDevice(40, 40);
        d->SetWorkerThreads(4);
        d->SetRenderTarget(&target);
        d->SetTexture(&t);
        Sprite(*d, 20, 20, 30, 30, 0.3f);
        Sprite(*d, 10, 10, 10, 10, 0);
    }  // destroyed with draws kept
    auto one = PixelDevice(40, 40);
    Texture expected(40, 40, Fmt::R5G6B5);
    one->SetRenderTarget(&expected);
    one->SetTexture(&t);
    Sprite(*one, 20, 20, 30, 30, 0.3f);
    Sprite(*one, 10, 10, 10, 10, 0);
    one->SetRenderTarget(nullptr);
    EXPECT_EQ(target.Bytes(), expected.Bytes());
}

// Many frames, each presented, with the threads woken for every one.
TEST(GfxWorkers, ManyFramesPresentTheSameBytes) {
    Pair p(3, 0);
    Texture t(16, 16, Fmt::A4R4G4B4);
    Pattern(t, 11);
    for (int f = 0; f < 50; ++f) {
        p.Both([&](Device& d) {
            d.Clear(0xFF000000u | static_cast<uint32_t>(f), 1.0f);
            d.SetTexture(&t);
            for (int i = 0; i < 20; ++i)
                Sprite(d, static_cast<float>((f * 7 + i * 13) % 97), static_cast<float>((f * 3 + i * 11) % 71), 12, 12,
                       0.1f * static_cast<float>(f + i));
            d.Present();
        });
        ASSERT_TRUE(p.Same()) << "frame " << f;
    }
}

}  // namespace

namespace {

// With bands of the device's own height, a job of a few small draws runs on the drawing thread
// and a large one on the workers: either way the bytes are the one-thread device's.
TEST(GfxWorkers, SmallAndLargeJobsBothMatchOneThread) {
    Pair p(3, 0);
    Texture t(16, 16, Fmt::A4R4G4B4);
    Pattern(t, 23);
    const float sizes[] = {1, 3, 8, 20, 45, 97};  // a twelfth of 97 x 71 is about 24 x 24
    for (float size : sizes) {
        p.Both([&](Device& d) {
            d.SetTexture(&t);
            d.SetFilter(Filter::Linear);
            d.SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
            Sprite(d, 48.5f, 35.5f, size, size * 0.7f, 0.2f * size);
            Sprite(d, 10, 60, size * 0.5f, size * 0.5f, 0);
            d.Flush();
        });
        ASSERT_TRUE(p.Same()) << "sprites of " << size;
    }
}

}  // namespace

namespace {

// What comes between the draws of a frame whose kept draws are handed to the workers in
// batches while later ones are made.
enum class Between { Nothing, TextureWritten, BackRead, TargetChanged, Cleared, DepthTested, Flushed };

struct HandOffCase {
    int threads, bandRows;
    Fmt backFormat, texFormat;
    Between between;
    // The device's threads made on one processor: the caller then waits for a batch in flight
    // instead of taking its bands.
    bool oneProcessor = false;
};

#if defined(__linux__)
// The calling thread (and the threads it starts) kept to the processor it runs on, for as
// long as it lives.
struct OnOneProcessor {
    cpu_set_t before{};
    bool on = false;
    explicit OnOneProcessor(bool want) {
        if (!want || sched_getaffinity(0, sizeof before, &before) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        on = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OnOneProcessor() {
        if (on) sched_setaffinity(0, sizeof before, &before);
    }
};
#else
struct OnOneProcessor {
    explicit OnOneProcessor(bool) {}
};
#endif

// Draws, with each eighth draw followed by the case's step: turned, scaled and plain quads,
// alpha-blended, additive and opaque, over a texture that the step may write, into the back
// buffer or (TargetChanged) a texture that later draws sample.
void HandOffFrame(Device& d, Texture& tex, Texture& side, const HandOffCase& c, int frame, std::vector<uint32_t>& seen) {
    PixelRng rng{static_cast<uint32_t>(97 + frame)};
    d.Clear(0xFF000000u | rng.Next(), 1.0f);
    d.SetTexture(&tex);
    d.SetFilter(Filter::Linear);
    for (int i = 0; i < 64; ++i) {
        const uint32_t kind = rng.Next() % 3;
        d.SetBlend(kind == 1 ? BlendFactor::One : BlendFactor::SrcAlpha, kind == 1 ? BlendFactor::One : BlendFactor::InvSrcAlpha);
        d.SetAlphaBlend(kind != 2);
        d.SetTextureFactor(0xFF000000u - (rng.Next() % 4) * 0x30000000u + (rng.Next() & 0xFFFFFF));
        const bool depth = c.between == Between::DepthTested && i % 3 == 0;
        d.SetZEnable(depth);
        d.SetZFunc(ZFunc::LessEqual);
        const float w = 6.0f + static_cast<float>(rng.Next() % 40), h = 6.0f + static_cast<float>(rng.Next() % 30);
        const float angle = rng.Next() % 2 ? static_cast<float>(rng.Next() % 360) * 0.0174533f : 0.0f;
        Sprite(d, static_cast<float>(rng.Next() % 120) - 10.0f, static_cast<float>(rng.Next() % 90) - 10.0f, w, h, angle,
               depth ? 0.2f + 0.01f * static_cast<float>(i) : 1.0f);
        if (i % 8 != 7) continue;
        switch (c.between) {
        case Between::TextureWritten: tex.SetArgb(static_cast<int>(rng.Next() % 16), static_cast<int>(rng.Next() % 16), rng.Next() | 0x80000000u); break;
        case Between::BackRead: seen.push_back(d.BackBuffer()->GetArgb(static_cast<int>(rng.Next() % 97), static_cast<int>(rng.Next() % 71))); break;
        case Between::TargetChanged:
            d.SetRenderTarget(&side);
            Sprite(d, 12, 10, 20, 16, 0.3f * static_cast<float>(i));
            d.SetRenderTarget(nullptr);
            d.SetTexture(i % 16 == 7 ? &side : &tex);
            break;
        case Between::Cleared: d.Clear(0xFF102030u + static_cast<uint32_t>(i), 1.0f); break;
        case Between::Flushed: d.Flush(); break;
        case Between::Nothing:
        case Between::DepthTested: break;
        }
    }
    d.SetZEnable(false);
    d.SetAlphaBlend(true);
    d.EndScene();
    d.Present();
}

// Kept draws handed to the workers while later draws are made give the one-thread device's
// bytes, whatever comes between them: the batch in flight lands before anything reads or writes
// a surface it touches and before the next batch or flush, so each band's draws keep their order.
TEST(GfxWorkers, BatchesHandedOffWhileDrawingGiveTheBytesOfOneThread) {
    const HandOffCase cases[] = {
        {1, 0, Fmt::R5G6B5, Fmt::A4R4G4B4, Between::Nothing},
        {3, 0, Fmt::R5G6B5, Fmt::A4R4G4B4, Between::Nothing},
        {2, 5, Fmt::R5G6B5, Fmt::R5G6B5, Between::Nothing},
        {1, 1, Fmt::A8R8G8B8, Fmt::A8R8G8B8, Between::Nothing},
        {3, 0, Fmt::R5G6B5, Fmt::A1R5G5B5, Between::TextureWritten},
        {1, 16, Fmt::R5G6B5, Fmt::A4R4G4B4, Between::BackRead},
        {2, 0, Fmt::R5G6B5, Fmt::A4R4G4B4, Between::TargetChanged},
        {3, 4, Fmt::A8R8G8B8, Fmt::A4R4G4B4, Between::Cleared},
        {2, 0, Fmt::R5G6B5, Fmt::A4R4G4B4, Between::DepthTested},
        {1, 0, Fmt::R5G6B5, Fmt::A4R4G4B4, Between::Flushed},
        {1, 0, Fmt::R5G6B5, Fmt::A4R4G4B4, Between::Nothing, true},
        {3, 4, Fmt::R5G6B5, Fmt::A1R5G5B5, Between::TextureWritten, true},
        {2, 0, Fmt::A8R8G8B8, Fmt::A4R4G4B4, Between::TargetChanged, true},
    };
    for (const HandOffCase& c : cases) {
        const OnOneProcessor pinned(c.oneProcessor);
        auto one = PixelDevice(97, 71, c.backFormat), workers = PixelDevice(97, 71, c.backFormat);
        workers->SetWorkerThreads(c.threads, c.bandRows);
        Texture tex[2] = {Texture(16, 16, c.texFormat), Texture(16, 16, c.texFormat)};
        Texture side[2] = {Texture(24, 20, c.texFormat), Texture(24, 20, c.texFormat)};
        std::vector<uint32_t> seen[2];
        for (int k = 0; k < 2; ++k) {
            Pattern(tex[k], 41);
            Pattern(side[k], 43);
        }
        for (int frame = 0; frame < 3; ++frame) {
            HandOffFrame(*one, tex[0], side[0], c, frame, seen[0]);
            HandOffFrame(*workers, tex[1], side[1], c, frame, seen[1]);
            ASSERT_EQ(one->BackBuffer()->Bytes(), workers->BackBuffer()->Bytes())
                << c.threads << " workers, bands of " << c.bandRows << ", step " << static_cast<int>(c.between) << ", frame " << frame
                << (c.oneProcessor ? ", on one processor" : "");
        }
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(side[0].Bytes(), side[1].Bytes());
        EXPECT_EQ(tex[0].Bytes(), tex[1].Bytes());
        EXPECT_EQ(one->HandedOffBatches(), 0u);
        // Each frame's draws cover the target several times over: batches went to the workers.
        EXPECT_GE(workers->HandedOffBatches(), 3u) << "step " << static_cast<int>(c.between);
    }
}

// A device that goes away, or stops its workers, with a batch in flight draws it first.
TEST(GfxWorkers, ABatchInFlightIsDrawnBeforeTheWorkersStop) {
    for (bool destroy : {false, true}) {
        Texture src(16, 16, Fmt::A4R4G4B4), into(60, 50, Fmt::R5G6B5), expected(60, 50, Fmt::R5G6B5);
        Pattern(src, 5);
        auto draw = [&](Device& d) {
            d.SetTexture(&src);
            for (int i = 0; i < 6; ++i) Sprite(d, 10.0f + 7.0f * i, 25, 40, 30, 0.4f * i);
        };
        auto one = PixelDevice(60, 50);
        one->SetRenderTarget(&expected);
        draw(*one);
        one->SetRenderTarget(nullptr);
        auto d = PixelDevice(60, 50);
        d->SetWorkerThreads(2);
        d->SetRenderTarget(&into);
        draw(*d);
        ASSERT_GE(d->HandedOffBatches(), 1u);
        if (destroy)
            d.reset();
        else
            d->SetWorkerThreads(0);
        EXPECT_EQ(into.Bytes(), expected.Bytes()) << (destroy ? "destroyed" : "stopped");
    }
}

}  // namespace
