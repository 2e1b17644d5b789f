// Recorded runs of kept draws: a replay gives the bytes, the counts and the state that making
// the same calls again gives, and is refused where that could differ.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/GfxDevice.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

void Fill(Texture& t, uint32_t seed, bool translucent) {
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            uint16_t v = static_cast<uint16_t>(seed >> 16);
            if (translucent) v = static_cast<uint16_t>((v & 0x0FFF) | 0x8000);  // A4R4G4B4 alpha 8/15
            std::memcpy(t.Row(y) + 2 * x, &v, 2);
        }
}

void Sprite(Device& d, float cx, float cy, float w, float h) {
    const float c[8] = {cx, cy, w, h, 0.5f, 0.5f, 1, 1};
    const float q[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    d.DrawSpriteFan(q, 4);
}

struct Textures {
    Texture a{13, 9, Fmt::A4R4G4B4}, b{7, 11, Fmt::A4R4G4B4}, between{5, 5, Fmt::A4R4G4B4};
    Textures() {
        Fill(a, 1, true);
        Fill(b, 2, true);
        Fill(between, 3, false);
    }
};

// The run a caller repeats: it sets its textures, factors and blends, and leaves the filter
// and the alpha test as it finds them (it reads them).
void RepeatedRun(Device& d, const Textures& t) {
    d.SetTexture(&t.a);
    d.SetTextureFactor(0xC0FFFFFF);
    d.SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
    Sprite(d, 20, 15, 26, 18);
    Sprite(d, 31, 22, 13, 9);
    d.SetTexture(&t.b);
    d.SetTextureFactor(0xFF80FF80);
    d.SetBlend(BlendFactor::SrcAlpha, BlendFactor::One);
    Sprite(d, 25, 30, 14, 22);
}

// What comes between two runs: other draws with another texture, factor, blend and place.
void Between(Device& d, const Textures& t, int k) {
    d.SetTexture(&t.between);
    d.SetTextureFactor(0xFFFFFFFF);
    d.SetBlend(BlendFactor::One, BlendFactor::Zero);
    Sprite(d, 10.0f + 9.0f * k, 12, 6, 6);
}

struct Result {
    std::vector<uint8_t> bytes;
    uint64_t draws, changes;
    const Texture* tex;
    uint32_t factor;
    BlendFactor src, dst;
    float c0[8];
};

Result Take(Device& d) {
    Result r{d.BackBuffer()->Bytes(), d.DrawCount(), d.StateChanges(), d.CurrentTexture(), d.TextureFactor(),
             d.SrcBlend(), d.DstBlend(), {}};
    d.GetVertexShaderConstantF(0, r.c0, 2);
    return r;
}

void ExpectSame(const Result& a, const Result& b) {
    EXPECT_TRUE(a.bytes == b.bytes);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_EQ(a.changes, b.changes);
    EXPECT_EQ(a.tex, b.tex);
    EXPECT_EQ(a.factor, b.factor);
    EXPECT_EQ(a.src, b.src);
    EXPECT_EQ(a.dst, b.dst);
    EXPECT_EQ(std::memcmp(a.c0, b.c0, sizeof a.c0), 0);
}

// Four runs with other draws between them, on one thread and with workers: the second run is
// recorded and the third and fourth replayed.
TEST(GfxRecording, ReplaysGiveWhatMakingTheCallsAgainGives) {
    const Textures t;
    for (int threads : {0, 2}) {
        auto made = PixelDevice(48, 40), replayed = PixelDevice(48, 40);
        made->SetWorkerThreads(threads, 8);
        replayed->SetWorkerThreads(threads, 8);
        for (Device* d : {made.get(), replayed.get()}) {
            d->Clear(0xFF203040, 1.0f);
            d->BeginKeep();
        }
        for (int k = 0; k < 4; ++k) {
            Between(*made, t, k);
            RepeatedRun(*made, t);
            Between(*replayed, t, k);
            if (k < 2 || !replayed->ReplayRecording()) {
                ASSERT_LT(k, 2) << "run " << k << " was not replayed";
                if (k == 1) replayed->StartRecording();
                RepeatedRun(*replayed, t);
                if (k == 1) { ASSERT_TRUE(replayed->StopRecording()); }
            }
        }
        for (Device* d : {made.get(), replayed.get()}) d->EndKeep();
        SCOPED_TRACE(threads);
        ExpectSame(Take(*made), Take(*replayed));
    }
}

// A run of opaque sprites at the same places each time: every drawing but the last of each is
// left out, replayed or made, and the picture is that of drawing them all without a keep.
TEST(GfxRecording, ReplayedOpaqueRunsAreLeftOutAsMadeOnes) {
    Texture opaque(9, 7, Fmt::R5G6B5), between(5, 5, Fmt::R5G6B5);
    Fill(opaque, 4, false);
    Fill(between, 5, false);
    auto run = [&](Device& d) {
        d.SetTexture(&opaque);
        d.SetTextureFactor(0xFFFFFFFF);
        d.SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
        Sprite(d, 14, 12, 9, 7);
        Sprite(d, 30.5f, 20, 18, 7);
        Sprite(d, 22, 31, 9, 14);
    };
    // Between the runs a draw that covers part of them: the later runs draw over it again.
    auto other = [&](Device& d, int k) {
        d.SetTexture(&between);
        Sprite(d, 12.0f + 4.0f * k, 14, 10, 10);
    };
    constexpr int kRuns = 5;
    // One device after the other: a device drawing with a texture that another device's kept
    // draws use would have those draws run first.
    auto frame = [&](bool keep, bool replay) {
        auto d = PixelDevice(48, 40);
        d->Clear(0xFF203040, 1.0f);
        if (keep) d->BeginKeep();
        for (int k = 0; k < kRuns; ++k) {
            other(*d, k);
            if (replay && k >= 2) {
                EXPECT_TRUE(d->ReplayRecording()) << "run " << k;
                continue;
            }
            if (replay && k == 1) d->StartRecording();
            run(*d);
            if (replay && k == 1) { EXPECT_TRUE(d->StopRecording()); }
        }
        if (keep) d->EndKeep();
        return d;
    };
    const auto plain = frame(false, false), made = frame(true, false), replayed = frame(true, true);
    EXPECT_EQ(made->LeftOutCount(), 3u * (kRuns - 1));
    EXPECT_EQ(replayed->LeftOutCount(), made->LeftOutCount());
    EXPECT_EQ(plain->LeftOutCount(), 0u);
    EXPECT_TRUE(made->BackBuffer()->Bytes() == plain->BackBuffer()->Bytes());
    EXPECT_TRUE(replayed->BackBuffer()->Bytes() == plain->BackBuffer()->Bytes());
}

// A state the run reads without setting refuses the replay when it differs; a state the run
// sets first does not matter.
TEST(GfxRecording, RefusedOnlyWhereTheRunReadsAStateThatDiffers) {
    const Textures t;
    struct Case {
        const char* name;
        void (*change)(Device&, const Textures&);
        bool replayed;
    };
    const Case cases[] = {
        {"nothing changed", [](Device&, const Textures&) {}, true},
        {"texture, set first by the run", [](Device& d, const Textures& x) { d.SetTexture(&x.between); }, true},
        {"factor and blend, set first", [](Device& d, const Textures&) {
             d.SetTextureFactor(0x12345678);
             d.SetBlend(BlendFactor::Zero, BlendFactor::One);
         }, true},
        {"place constant, set first", [](Device& d, const Textures&) {
             const float c[4] = {1, 2, 3, 4};
             d.SetVertexShaderConstantF(0, c, 1);
         }, true},
        {"filter, read", [](Device& d, const Textures&) { d.SetFilter(Filter::Point); }, false},
        {"alpha test, read", [](Device& d, const Textures&) { d.SetAlphaTest(true, 9); }, false},
        {"screen transform, read", [](Device& d, const Textures&) {
             const float c[4] = {0.5f, 0, 0, 0};
             d.SetVertexShaderConstantF(8, c, 1);
         }, false},
        {"general path", [](Device& d, const Textures&) { d.SetGeneralPath(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = PixelDevice(48, 40);
        d->BeginKeep();
        d->StartRecording();
        RepeatedRun(*d, t);
        ASSERT_TRUE(d->StopRecording());
        c.change(*d, t);
        const uint64_t draws = d->DrawCount();
        EXPECT_EQ(d->ReplayRecording(), c.replayed);
        EXPECT_EQ(d->DrawCount(), draws + (c.replayed ? 3 : 0));
        d->EndKeep();
    }
}

// A run that saw a flush, a clear, a line or a change of target is not kept, nor is one made
// outside a keep; a recording ends with the outermost keep.
TEST(GfxRecording, NotKeptAcrossFlushesAndKeeps) {
    const Textures t;
    struct Case {
        const char* name;
        void (*inside)(Device&);
    };
    const Case cases[] = {
        {"flush", [](Device& d) { d.Flush(); }},
        {"clear", [](Device& d) { d.Clear(0, 1.0f); }},
        {"line", [](Device& d) {
             const LineVertex v[2] = {{1, 1, 0, 0xFFFFFFFF}, {9, 1, 0, 0xFFFFFFFF}};
             d.DrawLineList(v, 2);
         }},
        {"target", [](Device& d) { d.SetRenderTarget(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = PixelDevice(48, 40);
        d->BeginKeep();
        d->StartRecording();
        Sprite(*d, 20, 15, 26, 18);
        c.inside(*d);
        RepeatedRun(*d, t);
        EXPECT_FALSE(d->StopRecording());
        EXPECT_FALSE(d->ReplayRecording());
        d->EndKeep();
    }
    auto d = PixelDevice(48, 40);
    d->StartRecording();
    RepeatedRun(*d, t);
    EXPECT_FALSE(d->StopRecording()) << "outside a keep";
    d->BeginKeep();
    d->BeginKeep();
    d->StartRecording();
    RepeatedRun(*d, t);
    EXPECT_TRUE(d->StopRecording());
    d->EndKeep();
    EXPECT_TRUE(d->ReplayRecording()) << "the inner keep ended, the outer goes on";
    d->EndKeep();
    d->BeginKeep();
    EXPECT_FALSE(d->ReplayRecording()) << "the outermost keep ended";
    d->EndKeep();
}


// A replayed run whose next replay comes among the same kept draws is left out draw by draw as
// that replay's draws would leave it, without searching for them: on a table of frames (runs
// recorded, replayed, made, another run recorded between, flushes) the pixels and the count
// left out are those of making every run again under the keep.
TEST(GfxRecording, ReplaysRepeatedByTheNextReplayAreLeftOutAsMadeRuns) {
    Texture opaque(9, 7, Fmt::R5G6B5), translucent(7, 11, Fmt::A4R4G4B4), other(5, 5, Fmt::R5G6B5);
    Fill(opaque, 4, false);
    Fill(translucent, 6, true);
    Fill(other, 5, false);
    struct Drawn {
        const Texture* tex;
        float x, y, w, h;
    };
    // Run A: opaque sprites (left out where repeated), a translucent one (never) and an opaque
    // one twice in the run. Run B: opaque sprites elsewhere.
    const std::vector<Drawn> runs[2] = {
        {{&opaque, 14, 12, 9, 7}, {&opaque, 30.5f, 20, 18, 7}, {&translucent, 24, 18, 14, 22}, {&opaque, 22, 31, 9, 14},
         {&opaque, 22, 31, 9, 14}},
        {{&other, 8, 30, 10, 10}, {&other, 36, 8, 5, 5}}};
    const struct {
        const char* what;
        // a, b: run A or B (recorded at its second making, replayed after); o: another draw
        // over part of the runs; f: a flush.
        const char* frame;
    } cases[] = {
        {"replays in a row", "aaaaa"},
        {"replays with draws between", "oaoaoaoaoa"},
        {"one replay", "oaoao"},
        {"another run recorded between", "aaaabbbaaa"},
        {"runs in turn", "ababababab"},
        {"a flush between replays", "aaafaaa"},
        {"a flush after each replay", "aaafafaf"},
        {"a flush, then more draws than before it, then replays", "aaafoooooooooooooooooaa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // made: every run made again; replayed: a run's second making recorded and the later
        // ones replayed (made where the replay is refused, as the world's runs are).
        auto frame = [&](bool keep, bool replay) {
            auto d = PixelDevice(48, 40);
            d->Clear(0xFF203040, 1.0f);
            if (keep) d->BeginKeep();
            d->SetTextureFactor(0xFFFFFFFF);
            d->SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
            int made[2] = {0, 0};
            char recorded = 0;
            for (int k = 0; c.frame[k]; ++k) {
                const char s = c.frame[k];
                if (s == 'o') {
                    d->SetTexture(&other);
                    Sprite(*d, 12.0f + 4.0f * static_cast<float>(k % 7), 14, 10, 10);
                    continue;
                }
                if (s == 'f') {
                    d->Flush();
                    continue;
                }
                if (replay && recorded == s && d->ReplayRecording()) continue;
                const int which = s == 'a' ? 0 : 1;
                const bool record = replay && ++made[which] == 2;
                if (record) d->StartRecording();
                for (const Drawn& r : runs[which]) {
                    d->SetTexture(r.tex);
                    Sprite(*d, r.x, r.y, r.w, r.h);
                }
                if (record && d->StopRecording()) recorded = s;
            }
            if (keep) d->EndKeep();
            return d;
        };
        const auto plain = frame(false, false), made = frame(true, false), replayed = frame(true, true);
        EXPECT_EQ(replayed->LeftOutCount(), made->LeftOutCount());
        EXPECT_GT(made->LeftOutCount(), 0u);
        EXPECT_TRUE(made->BackBuffer()->Bytes() == plain->BackBuffer()->Bytes());
        EXPECT_TRUE(replayed->BackBuffer()->Bytes() == plain->BackBuffer()->Bytes());
    }
}

}  // namespace
