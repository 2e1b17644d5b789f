#pragma once
// A display device whose sprite program maps quads onto the pixels of a w x h target, and the
// run of a check on both widths of the row kernels.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "platform/GfxRaster.h"

inline std::unique_ptr<plat::gfx::Device> PixelDevice(int w, int h, plat::gfx::Fmt fmt = plat::gfx::Fmt::R5G6B5) {
    using namespace plat::gfx;
    auto d = std::make_unique<Device>(w, h, true, fmt);
    const Mat4 m = Transpose(Multiply(Translation(-0.5f, -0.5f, 0), OrthoOffCenterLH(0, w, h, 0, 0, 1)));
    d->SetVertexShaderConstantF(8, &m.m[0][0], 4);
    const Mat4 id;
    d->SetVertexShaderConstantF(4, &id.m[0][0], 4);
    const float ones[4] = {1, 1, 1, 1};
    d->SetVertexShaderConstantF(2, ones, 1);
    return d;
}

// The tests' random pixels and places: the same sequence from the same seed on every machine.
struct PixelRng {
    uint32_t s;
    uint32_t Next() {
        s = s * 1103515245u + 12345u;
        return s >> 8;
    }
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
};

// The same draws on the device's fast paths and on its general path, over one random target
// whose every depth is `depth`.
struct PixelPair {
    std::unique_ptr<plat::gfx::Device> fast, general;
    PixelPair(int w, int h, plat::gfx::Fmt target, PixelRng& rng, float depth) {
        fast = PixelDevice(w, h, target);
        general = PixelDevice(w, h, target);
        general->SetGeneralPath(true);
        for (plat::gfx::Device* d : {fast.get(), general.get()}) d->Clear(0, depth);
        for (auto& b : fast->BackBuffer()->Bytes()) b = static_cast<uint8_t>(rng.Next());
        general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
    }
    template <class F>
    void Both(F&& f) {
        f(*fast);
        f(*general);
    }
    // A quad of w x h pixels from (x, y) at depth z, texels (u0, v0) on at one texel a pixel.
    void Quad(float x, float y, float w, float h, const plat::gfx::Texture* tex, float u0 = 0, float v0 = 0, float z = 0.5f) {
        const float tw = tex ? static_cast<float>(tex->W()) : 1.0f, th = tex ? static_cast<float>(tex->H()) : 1.0f;
        const float c[8] = {x + w * 0.5f, y + h * 0.5f, w, h, (u0 + w * 0.5f) / tw, (v0 + h * 0.5f) / th, w / tw, h / th};
        const float q[12] = {-0.5f, -0.5f, z, 0.5f, -0.5f, z, 0.5f, 0.5f, z, -0.5f, 0.5f, z};
        Both([&](plat::gfx::Device& d) {
            d.SetVertexShaderConstantF(0, c, 2);
            d.DrawSpriteFan(q, 4);
        });
    }
    bool Same() const { return fast->BackBuffer()->Bytes() == general->BackBuffer()->Bytes(); }
};

// The state of the i-th opaque colour that shows a depth in pixels: drawn over the whole
// target without depth writes under the test f, it covers the pixels whose depth passes.
inline void DepthProbeState(plat::gfx::Device& d, const plat::gfx::Texture& fill, int i, plat::gfx::ZFunc f) {
    d.SetTexture(&fill);
    d.SetTextureFactor(0xFF000000u | (0x3F5A7Bu * static_cast<uint32_t>(i + 1)));
    d.SetAlphaBlend(false);
    d.SetAlphaTest(false, 0);
    d.SetZEnable(true);
    d.SetZWrite(false);
    d.SetZFunc(f);
}

// The next of a run of pseudo-random words from s.
inline uint32_t PixelNext(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s;
}

// Runs check on the 512-bit and the 256-bit table kernels and the 256-bit row kernels where the
// processor has them, and on the SSE2 ones.
template <class F>
void ForEachVectorWidth(F&& check) {
    namespace raster = plat::gfx::raster;
    const bool wide = raster::WideVectors();
    const int tables = raster::TableBits();
    const struct {
        bool wide;
        int tableBits;
    } widths[] = {{true, 512}, {true, 256}, {true, 0}, {false, 0}};
    for (const auto& w : widths) {
        raster::SetWideVectors(w.wide);
        raster::SetTableBits(w.tableBits);
        const int bits = raster::WideVectors() ? raster::TableBits() : 0;
        SCOPED_TRACE(bits == 512 ? "512-bit tables" : bits == 256 ? "256-bit tables" : raster::WideVectors() ? "256-bit lanes" : "128-bit lanes");
        check();
    }
    raster::SetWideVectors(wide);
    raster::SetTableBits(tables);
}
