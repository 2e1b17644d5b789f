#pragma once
// A display device whose sprite program maps quads onto the pixels of a w x h target.
#include <memory>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"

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
