// A small picture stretched over the whole screen, as the login and list screens draw their
// backgrounds: a 256 x 192 texture onto a 1024 x 768 RGB565 target through the display
// device, for each source format and both samplers. Beside it, in the same run, memcpy of the
// target's bytes and pixman's scaled composite of the same picture (nearest and bilinear), so
// that the figures read against the machine they were taken on. Items are target pixels.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"

namespace {

constexpr int kW = 1024, kH = 768, kTw = 256, kTh = 192;
constexpr int64_t kPixels = int64_t{kW} * kH;

using plat::gfx::Fmt;

// Smooth colour ramps with a little noise, as a photograph-like background has; alpha (where
// the format has it) mostly opaque with a few soft and clear patches.
uint32_t PictureArgb(int x, int y) {
    uint32_t n = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
    n ^= n >> 13;
    const uint32_t r = (x * 255 / kTw + (n & 15)) & 255, g = (y * 255 / kTh + ((n >> 4) & 15)) & 255,
                   b = ((x + y) * 2 + ((n >> 8) & 15)) & 255;
    const uint32_t a = ((x / 32 + y / 32) % 5 == 0) ? ((x * 7 + y * 3) & 255) : 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

void FillPicture(plat::gfx::Texture& t) {
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x)
            plat::gfx::EncodePixel(t.Format(), PictureArgb(x, y), t.Row(y) + static_cast<size_t>(x) * t.Bpp());
}

void Memcpy(benchmark::State& st) {
    std::vector<uint8_t> a(static_cast<size_t>(kPixels) * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
    st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(a.size()));
}
BENCHMARK(Memcpy);

// The device on one thread, drawing the picture as the client's sprite program places a
// full-screen quad.
void RunDevice(benchmark::State& st, Fmt fmt, plat::gfx::Filter filter, uint32_t factor = 0xFFFFFFFF) {
    using namespace plat::gfx;
    plat::gfx::Device dev(kW, kH, true, Fmt::R5G6B5);
    const Mat4 m = Transpose(Multiply(Translation(-0.5f, -0.5f, 0), OrthoOffCenterLH(0, kW, kH, 0, 0, 1)));
    dev.SetVertexShaderConstantF(8, &m.m[0][0], 4);
    const Mat4 id;
    dev.SetVertexShaderConstantF(4, &id.m[0][0], 4);
    const float ones[4] = {1, 1, 1, 1};
    dev.SetVertexShaderConstantF(2, ones, 1);
    const float c[8] = {kW * 0.5f, kH * 0.5f, kW, kH, 0.5f, 0.5f, 1, 1};
    dev.SetVertexShaderConstantF(0, c, 2);
    Texture tex(kTw, kTh, fmt);
    FillPicture(tex);
    dev.SetTexture(&tex);
    dev.SetFilter(filter);
    dev.SetTextureFactor(factor);
    static const float q[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
    for (auto _ : st) {
        dev.DrawSpriteFan(q, 4);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}

#define VD_DEVICE_BENCH(name, fmt)                                                                   \
    void name##Point(benchmark::State& st) { RunDevice(st, Fmt::fmt, plat::gfx::Filter::Point); }      \
    void name##Bilinear(benchmark::State& st) { RunDevice(st, Fmt::fmt, plat::gfx::Filter::Linear); } \
    BENCHMARK(name##Point);                                                                          \
    BENCHMARK(name##Bilinear);

VD_DEVICE_BENCH(DeviceR5G6B5, R5G6B5)
VD_DEVICE_BENCH(DeviceX1R5G5B5, X1R5G5B5)
VD_DEVICE_BENCH(DeviceA1R5G5B5, A1R5G5B5)
VD_DEVICE_BENCH(DeviceA4R4G4B4, A4R4G4B4)
VD_DEVICE_BENCH(DeviceA8R8G8B8, A8R8G8B8)
#undef VD_DEVICE_BENCH

// A picture fading in: the texture factor is not white, so the rows go through the shading stage.
void DeviceA8R8G8B8BilinearFading(benchmark::State& st) { RunDevice(st, Fmt::A8R8G8B8, plat::gfx::Filter::Linear, 0x80FFFFFF); }
BENCHMARK(DeviceA8R8G8B8BilinearFading);

// pixman: the same picture scaled onto an r5g6b5 image (unless said otherwise) by a transform,
// SRC for opaque sources and OVER for those with alpha.
void Pixman(benchmark::State& st, pixman_format_code_t srcFormat, pixman_filter_t filter, pixman_op_t op,
            pixman_format_code_t dstFormat = PIXMAN_r5g6b5) {
    const int bpp = PIXMAN_FORMAT_BPP(srcFormat) / 8;
    const int srcStride = kTw * bpp, dstStride = kW * PIXMAN_FORMAT_BPP(dstFormat) / 8;
    std::vector<uint32_t> srcBits(static_cast<size_t>(srcStride) * kTh / 4), dstBits(static_cast<size_t>(dstStride) * kH / 4);
    auto* src8 = reinterpret_cast<uint8_t*>(srcBits.data());
    for (int y = 0; y < kTh; ++y)
        for (int x = 0; x < kTw; ++x) {
            const uint32_t argb = PictureArgb(x, y);
            uint8_t* p = src8 + static_cast<size_t>(y) * srcStride + static_cast<size_t>(x) * bpp;
            if (bpp == 4) {
                std::memcpy(p, &argb, 4);
            } else {
                const uint16_t v = static_cast<uint16_t>(((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F));
                std::memcpy(p, &v, 2);
            }
        }
    pixman_image_t* src = pixman_image_create_bits(srcFormat, kTw, kTh, srcBits.data(), srcStride);
    pixman_image_t* dst = pixman_image_create_bits(dstFormat, kW, kH, dstBits.data(), dstStride);
    pixman_transform_t t;
    pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(kTw) / kW),
                                pixman_double_to_fixed(static_cast<double>(kTh) / kH));
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, filter, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    for (auto _ : st) {
        pixman_image_composite32(op, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
    st.SetItemsProcessed(st.iterations() * kPixels);
}

void PixmanR5G6B5Nearest(benchmark::State& st) { Pixman(st, PIXMAN_r5g6b5, PIXMAN_FILTER_NEAREST, PIXMAN_OP_SRC); }
void PixmanR5G6B5Bilinear(benchmark::State& st) { Pixman(st, PIXMAN_r5g6b5, PIXMAN_FILTER_BILINEAR, PIXMAN_OP_SRC); }
void PixmanA8R8G8B8Nearest(benchmark::State& st) { Pixman(st, PIXMAN_a8r8g8b8, PIXMAN_FILTER_NEAREST, PIXMAN_OP_OVER); }
void PixmanA8R8G8B8Bilinear(benchmark::State& st) { Pixman(st, PIXMAN_a8r8g8b8, PIXMAN_FILTER_BILINEAR, PIXMAN_OP_OVER); }
void PixmanX8R8G8B8Bilinear(benchmark::State& st) { Pixman(st, PIXMAN_x8r8g8b8, PIXMAN_FILTER_BILINEAR, PIXMAN_OP_SRC); }
// pixman's own fast path for bilinear scaling writes 32-bit pixels: the same picture onto an
// a8r8g8b8 image, for reference (twice the bytes of the target above).
void PixmanA8R8G8B8BilinearTo8888(benchmark::State& st) {
    Pixman(st, PIXMAN_a8r8g8b8, PIXMAN_FILTER_BILINEAR, PIXMAN_OP_OVER, PIXMAN_a8r8g8b8);
}
BENCHMARK(PixmanR5G6B5Nearest);
BENCHMARK(PixmanR5G6B5Bilinear);
BENCHMARK(PixmanA8R8G8B8Nearest);
BENCHMARK(PixmanA8R8G8B8Bilinear);
BENCHMARK(PixmanX8R8G8B8Bilinear);
BENCHMARK(PixmanA8R8G8B8BilinearTo8888);

}  // namespace

BENCHMARK_MAIN();
