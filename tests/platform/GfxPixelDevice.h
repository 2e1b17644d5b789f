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

// Runs check on the 512-bit table kernels and the 256-bit kernels where the processor has them,
// and on the SSE2 ones.
template <class F>
void ForEachVectorWidth(F&& check) {
    namespace raster = plat::gfx::raster;
    const bool wide = raster::WideVectors(), tables = raster::TableVectors();
    const struct {
        bool wide, tables;
    } widths[] = {{true, true}, {true, false}, {false, false}};
    for (const auto& w : widths) {
        raster::SetWideVectors(w.wide);
        raster::SetTableVectors(w.tables);
        SCOPED_TRACE(raster::WideVectors() && raster::TableVectors() ? "512-bit tables" : raster::WideVectors() ? "256-bit lanes" : "128-bit lanes");
        check();
    }
    raster::SetWideVectors(wide);
    raster::SetTableVectors(tables);
}
