// Full-screen 16-bit blits through the display device and a frame of sprite quads, each
// beside memcpy of the same bytes; the full-screen ones beside a frame copied hot (the same
// bytes again, from the cache) and cold (from memory). The 4-bit-alpha blit also beside the row
// kernels without the 512-bit tables and pixman's OVER of the same pixels.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <vector>

#include "FrameCopy.h"
#include "app/ScreenGeometry.h"
#include "media/device/MediaFile.h"
#include "media/device/PixelRoutines16.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "platform/GfxRaster.h"
#include "support/SpriteWriter.h"

namespace {

constexpr int kW = 1024, kH = 768;

struct Rig {
    plat::gfx::Device dev{kW, kH, true, plat::gfx::Fmt::R5G6B5};
    Rig() {
        using namespace plat::gfx;
        const Mat4 m = Transpose(Multiply(Translation(-0.5f, -0.5f, 0), OrthoOffCenterLH(0, kW, kH, 0, 0, 1)));
        dev.SetVertexShaderConstantF(8, &m.m[0][0], 4);
        const Mat4 id;
        dev.SetVertexShaderConstantF(4, &id.m[0][0], 4);
        const float ones[4] = {1, 1, 1, 1};
        dev.SetVertexShaderConstantF(2, ones, 1);
        dev.SetFilter(Filter::Linear);
    }
    void FullScreen() {
        const float c[8] = {kW * 0.5f, kH * 0.5f, kW, kH, 0.5f, 0.5f, 1, 1};
        dev.SetVertexShaderConstantF(0, c, 2);
        static const float q[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
        dev.DrawSpriteFan(q, 4);
    }
};

void Memcpy(benchmark::State& st) { benchframe::HotFrameCopy(st); }
BENCHMARK(Memcpy);
void MemcpyCold(benchmark::State& st) { benchframe::ColdFrameCopy(st); }
BENCHMARK(MemcpyCold);

void RunBlit(benchmark::State& st, plat::gfx::Fmt fmt, uint16_t pattern0, uint16_t pattern1, bool additive) {
    Rig rig;
    plat::gfx::Texture tex(kW, kH, fmt);
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(tex.Row(y));
        for (int x = 0; x < kW; ++x) row[x] = ((x ^ y) & 1) ? pattern1 : pattern0;
    }
    rig.dev.SetTexture(&tex);
    if (additive) rig.dev.SetBlend(plat::gfx::BlendFactor::One, plat::gfx::BlendFactor::One);
    for (auto _ : st) {
        rig.FullScreen();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 2);
}

void Copy16(benchmark::State& st) { RunBlit(st, plat::gfx::Fmt::R5G6B5, 0x1234, 0x4321, false); }
void KeyBlit(benchmark::State& st) { RunBlit(st, plat::gfx::Fmt::A1R5G5B5, 0x7C1F, 0xFC00, false); }
void AlphaBlend(benchmark::State& st) { RunBlit(st, plat::gfx::Fmt::A4R4G4B4, 0x8F00, 0x40F0, false); }
void AdditiveBlend(benchmark::State& st) { RunBlit(st, plat::gfx::Fmt::A1R5G5B5, 0x8421, 0x7C1F, true); }
BENCHMARK(Copy16);
BENCHMARK(KeyBlit);
BENCHMARK(AlphaBlend);
BENCHMARK(AdditiveBlend);

// The 4-bit-alpha blit on the 256-bit row kernels, as it was drawn before its 512-bit tables.
// Target for AlphaBlend: at least 20 times pixman's OVER below and 0.4 of Memcpy's pixel rate.
void AlphaBlendRowKernels(benchmark::State& st) {
    const int tables = plat::gfx::raster::TableBits();
    plat::gfx::raster::SetTableBits(0);
    AlphaBlend(st);
    plat::gfx::raster::SetTableBits(tables);
}
BENCHMARK(AlphaBlendRowKernels);

// pixman's OVER of the same A4R4G4B4 picture onto an R5G6B5 frame, 1:1.
void PixmanAlphaBlend(benchmark::State& st) {
    std::vector<uint16_t> src(static_cast<size_t>(kW) * kH), dst(src.size(), 0x1234);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) src[static_cast<size_t>(y) * kW + x] = ((x ^ y) & 1) ? 0x40F0 : 0x8F00;
    pixman_image_t* s = pixman_image_create_bits(PIXMAN_a4r4g4b4, kW, kH, reinterpret_cast<uint32_t*>(src.data()), kW * 2);
    pixman_image_t* d = pixman_image_create_bits(PIXMAN_r5g6b5, kW, kH, reinterpret_cast<uint32_t*>(dst.data()), kW * 2);
    for (auto _ : st) {
        pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, d, 0, 0, 0, 0, 0, 0, kW, kH);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(s);
    pixman_image_unref(d);
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 2);
}
BENCHMARK(PixmanAlphaBlend);

// A 32-bit picture at the screen's size drawn 1:1 with alpha blending, as the login
// background is: opaque but for a clear band at the top. Target: at most 3 copies of the
// frame from memory (MemcpyCold above; Memcpy is the hot copy). changing: one texel is written
// before every draw, so that no draw finds the picture as an earlier one drew it (a picture
// drawn once, or one that changes).
void RunOpaquePicture(benchmark::State& st, bool changing) {
    Rig rig;
    plat::gfx::Texture tex(kW, kH, plat::gfx::Fmt::A8R8G8B8);
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(tex.Row(y));
        const uint32_t alpha = y < 32 ? 0u : 0xFF000000u;
        for (int x = 0; x < kW; ++x) row[x] = alpha | static_cast<uint32_t>((x * 7) ^ (y * 13)) * 0x10101u % 0xFFFFFFu;
    }
    rig.dev.SetTexture(&tex);
    uint8_t n = 0;
    for (auto _ : st) {
        if (changing) tex.Row(kH - 1)[0] = ++n;
        rig.FullScreen();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 2);
}
void OpaquePicture(benchmark::State& st) { RunOpaquePicture(st, false); }
void OpaquePictureChanging(benchmark::State& st) { RunOpaquePicture(st, true); }
BENCHMARK(OpaquePicture);
BENCHMARK(OpaquePictureChanging);

void KeyBlitSoftware(benchmark::State& st) {
    std::vector<uint16_t> src(static_cast<size_t>(kW) * kH), dst(src.size());
    for (size_t i = 0; i < src.size(); ++i) src[i] = (i & 1) ? 0 : 0x1234;
    for (auto _ : st) {
        BltKey16(dst.data(), kW, kW, kH, src.data(), kW, kH, 0, 0, 0);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 2);
}
BENCHMARK(KeyBlitSoftware);

// 2,000 sprite quads of 32 x 24 through jSprite, and memcpy of the same pixel bytes.
constexpr int kSprites = 2000, kSw = 32, kSh = 24;

void SpriteFrame(benchmark::State& st) {
    g_DisplayEnvironment = VdDisplayEnvironment{};
    jD3DDevice device;
    if (!device.Create(nullptr, kW, kH, true)) {
        st.SkipWithError("device");
        return;
    }
    device.SetScreenTransform(kW, kH);
    g_pD3DDevice = &device;
    std::vector<uint16_t> px(kSw * kSh);
    for (int i = 0; i < kSw * kSh; ++i) px[i] = (i % 5) ? 0xFC00 : 0x7C1F;
    fixture::FrameRecord f;
    f.hasImage = true;
    f.image = fixture::Image16(1, kSw, kSh, px);
    MediaFile file(fixture::WriteSprite("b", "b", {f}), u"bench.spr");
    jSprite spr;
    spr.Read(file, true);
    device.SetTextureFilter(1);
    for (auto _ : st) {
        device.Clear(0, 1.0f);
        for (int i = 0; i < kSprites; ++i) spr.Draw(0, (i * 37) % (kW - kSw), (i * 53) % (kH - kSh));
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kSprites * kSw * kSh * 2);
    g_pD3DDevice = nullptr;
}
BENCHMARK(SpriteFrame);

void SpriteFrameMemcpy(benchmark::State& st) {
    std::vector<uint8_t> src(kSw * kSh * 2, 3), dst(static_cast<size_t>(kW) * kH * 2);
    for (auto _ : st) {
        for (int i = 0; i < kSprites; ++i) {
            const int x = (i * 37) % (kW - kSw), y = (i * 53) % (kH - kSh);
            for (int r = 0; r < kSh; ++r)
                std::memcpy(dst.data() + (static_cast<size_t>(y + r) * kW + x) * 2, src.data() + r * kSw * 2, kSw * 2);
        }
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kSprites * kSw * kSh * 2);
}
BENCHMARK(SpriteFrameMemcpy);

}  // namespace

BENCHMARK_MAIN();
