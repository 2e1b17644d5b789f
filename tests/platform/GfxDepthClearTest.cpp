// A clear of the depth to the depth of the clear before writes only the rows that draws may
// have reached since: every frame after it has the pixels of a device whose depth was filled
// whole, on a table of frames (depth written, moved, partly outside the buffer, other clear
// depths, a draw before the clear).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/GfxDevice.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

constexpr int kDepthW = 64, kDepthH = 96;

uint32_t DepthClearNext(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s;
}

struct DepthQuad {
    float x, y, w, h, z;
    bool test;  // depth-tested (and written); off: drawn without depth
};

struct DepthFrame {
    float clearZ = 1.0f;
    std::vector<DepthQuad> quads;
};

struct DepthCase {
    const char* what;
    std::vector<DepthFrame> frames;  // the last is compared
};

void DrawDepthQuad(Device& d, const DepthQuad& q) {
    d.SetZEnable(q.test);
    const float c[8] = {q.x + q.w * 0.5f, q.y + q.h * 0.5f, q.w, q.h, 0.5f, 0.5f, 1, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    const float v[12] = {-0.5f, -0.5f, q.z, 0.5f, -0.5f, q.z, 0.5f, 0.5f, q.z, -0.5f, 0.5f, q.z};
    d.DrawSpriteFan(v, 4);
}

void DrawDepthFrame(Device& d, const Texture& tex, const DepthFrame& f) {
    d.BeginScene();
    d.Clear(0xFF102030, f.clearZ);
    d.SetTexture(&tex);
    d.SetZFunc(ZFunc::LessEqual);
    for (const DepthQuad& q : f.quads) DrawDepthQuad(d, q);
    d.SetZEnable(false);
    d.EndScene();
    d.Present();
}

class GfxDepthClear : public ::testing::TestWithParam<DepthCase> {};

TEST_P(GfxDepthClear, LastFrameAsOnAFreshDevice) {
    SCOPED_TRACE(GetParam().what);
    Texture tex{8, 8, Fmt::A8R8G8B8};
    uint32_t seed = 5;
    for (int y = 0; y < tex.H(); ++y)
        for (int x = 0; x < tex.W(); ++x) {
            const uint32_t v = DepthClearNext(seed) | 0xFF000000u;
            std::memcpy(tex.Row(y) + static_cast<size_t>(x) * 4, &v, 4);
        }
    const std::vector<DepthFrame>& frames = GetParam().frames;
    auto played = PixelDevice(kDepthW, kDepthH), fresh = PixelDevice(kDepthW, kDepthH);
    for (const DepthFrame& f : frames) DrawDepthFrame(*played, tex, f);
    DrawDepthFrame(*fresh, tex, frames.back());
    const std::vector<uint8_t>& want = std::as_const(*fresh->BackBuffer()).Bytes();
    // The quads were drawn: the frame is not the clear's colour alone.
    EXPECT_NE(want, std::vector<uint8_t>(want.size(), want[0]));
    EXPECT_EQ(std::as_const(*played->BackBuffer()).Bytes(), want);
}

// The last frame's depth-tested quads at depths that tell a stale depth from a cleared one.
const DepthFrame kDepthProbeFrame{1.0f, {{0, 0, 64, 96, 0.7f, true}, {10, 30, 30, 30, 0.9f, true}}};

INSTANTIATE_TEST_SUITE_P(
    Frames, GfxDepthClear,
    ::testing::Values(
        DepthCase{"nothing before", {kDepthProbeFrame}},
        DepthCase{"depth written in a band", {{1.0f, {{0, 20, 64, 10, 0.2f, true}}}, kDepthProbeFrame}},
        DepthCase{"the band moves each frame",
                  {{1.0f, {{0, 10, 64, 8, 0.2f, true}}},
                   {1.0f, {{0, 50, 64, 8, 0.2f, true}}},
                   {1.0f, {{0, 80, 64, 8, 0.3f, true}}},
                   kDepthProbeFrame}},
        DepthCase{"partly above and below the buffer",
                  {{1.0f, {{5, -20, 20, 30, 0.1f, true}, {30, 85, 20, 40, 0.1f, true}}}, kDepthProbeFrame}},
        DepthCase{"a draw without depth does not count", {{1.0f, {{0, 0, 64, 96, 0.1f, false}}}, kDepthProbeFrame}},
        DepthCase{"a clear to another depth between",
                  {{0.5f, {{0, 40, 64, 6, 0.2f, true}}}, {1.0f, {{0, 60, 64, 6, 0.3f, true}}}, kDepthProbeFrame}},
        DepthCase{"the last frame clears to another depth",
                  {{1.0f, {{0, 40, 64, 6, 0.2f, true}}}, {0.8f, kDepthProbeFrame.quads}}},
        DepthCase{"one row high, between rows", {{1.0f, {{0, 47.5f, 64, 0.6f, 0.05f, true}}}, kDepthProbeFrame}},
        DepthCase{"the whole buffer", {{1.0f, {{0, 0, 64, 96, 0.0f, true}}}, kDepthProbeFrame}}),
    [](const ::testing::TestParamInfo<DepthCase>& i) { return "Case" + std::to_string(i.index); });

}  // namespace
