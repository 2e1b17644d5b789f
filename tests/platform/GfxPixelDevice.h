#pragma once
// A display device whose sprite program maps quads onto the pixels of a w x h target, and the
// run of a check on both widths of the row kernels.
#include <gtest/gtest.h>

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
