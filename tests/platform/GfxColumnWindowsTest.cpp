// Stretched rows read their texels from windows of eight texels where the places' texels fit
// in one: the windows are made right, and the rows they give are those of the general
// per-pixel path at every scale around the windows' limit, flipped, tiled past the edges, and
// for pictures whose last windows end at the last byte of the texture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

uint32_t Next(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s;
}

TEST(GfxColumnWindows, WindowsHoldTheirPlacesTexels) {
    struct Case {
        const char* name;
        std::vector<int32_t> c0, c1;  // texel indices
        int texelBytes;
        std::vector<int32_t> first;  // texel index of each window's first texel, -1: none
    } cases[] = {
        {"four places a texel", {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3}, 4, {0, 2}},
        {"eight texels exactly", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, 2, {0}},
        {"nine texels: one by one", {0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8}, 4, {-1}},
        {"flipped", {9, 9, 8, 8, 7, 7, 6, 6}, {8, 8, 7, 7, 6, 6, 5, 5}, 2, {5}},
        {"mirrored at the edge", {6, 6, 7, 7, 7, 7, 6, 6}, {7, 7, 7, 7, 7, 7, 7, 7}, 4, {6}},
        {"shrunk", {0, 3, 6, 9, 12, 15, 18, 21}, {1, 4, 7, 10, 13, 16, 19, 22}, 4, {-1}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.c0.size());
        std::vector<int32_t> o0(c.c0), o1(c.c1);
        for (auto& v : o0) v *= c.texelBytes;
        for (auto& v : o1) v *= c.texelBytes;
        raster::ColumnWindows w;
        w.Make(o0.data(), o1.data(), n, c.texelBytes);
        ASSERT_EQ(w.first.size(), c.first.size()) << c.name;
        for (size_t k = 0; k < c.first.size(); ++k) {
            EXPECT_EQ(w.first[k], c.first[k] < 0 ? -1 : c.first[k] * c.texelBytes) << c.name << " window " << k;
            if (w.first[k] < 0) continue;
            for (int p = static_cast<int>(k) * 8; p < n && p < static_cast<int>(k) * 8 + 8; ++p) {
                EXPECT_EQ(c.first[k] + w.i0[p], c.c0[p]) << c.name << " place " << p;
                EXPECT_EQ(c.first[k] + w.i1[p], c.c1[p]) << c.name << " place " << p;
            }
        }
    }
}

std::string FormatName(Fmt f) { return std::to_string(static_cast<int>(f)); }

// A picture of tw x th stretched over a target at each scale, on both samplers; the fast
// device and the general one start from the same random target.
TEST(GfxColumnWindows, StretchedRowsMatchTheGeneralPath) {
    const Fmt formats[] = {Fmt::R5G6B5, Fmt::X1R5G5B5, Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::A8R3G3B2, Fmt::A8R8G8B8, Fmt::X8R8G8B8};
    struct Size {
        int tw, th;
    } sizes[] = {{13, 5}, {8, 3}, {37, 9}, {3, 2}};
    struct Scale {
        const char* name;
        float sx, du;  // target width over texture width, and the extent of the coordinates
    } scales[] = {
        {"1:1", 1.0f, 1.0f},        {"a little wider", 1.13f, 1.0f}, {"twice", 2.0f, 1.0f},
        {"eight times", 8.0f, 1.0f}, {"flipped", 3.0f, -1.0f},        {"tiled past the edges", 2.5f, 2.75f},
        {"shrunk", 0.6f, 1.0f},
    };
    struct Draw {
        bool blend;
        uint32_t factor;
    } draws[] = {{true, 0xFFFFFFFF}, {false, 0xFFFFFFFF}, {true, 0x80FFFFFF}};
    const bool wide = raster::WideVectors();
    for (bool on : {true, false}) {
        raster::SetWideVectors(on);
        SCOPED_TRACE(raster::WideVectors() ? "256-bit lanes" : "128-bit lanes");
        uint32_t seed = 77;
        for (Fmt format : formats)
            for (const Size& size : sizes)
                for (const Scale& scale : scales)
                    for (Filter filter : {Filter::Point, Filter::Linear})
                        for (const Draw& draw : draws) {
                            Texture tex(size.tw, size.th, format);
                            for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(Next(seed) >> 24);
                            const int w = static_cast<int>(size.tw * scale.sx + 0.5f), h = 3 * size.th;
                            auto fast = PixelDevice(w + 6, h + 4), general = PixelDevice(w + 6, h + 4);
                            general->SetGeneralPath(true);
                            for (auto& b : fast->BackBuffer()->Bytes()) b = static_cast<uint8_t>(Next(seed) >> 24);
                            general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
                            const float c[8] = {3 + w * 0.5f, 2 + h * 0.5f, static_cast<float>(w), static_cast<float>(h), 0.5f, 0.5f,
                                                scale.du, 1.0f};
                            static const float quad[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
                            for (Device* d : {fast.get(), general.get()}) {
                                d->SetTexture(&tex);
                                d->SetFilter(filter);
                                d->SetAlphaBlend(draw.blend);
                                d->SetTextureFactor(draw.factor);
                                d->SetVertexShaderConstantF(0, c, 2);
                                d->DrawSpriteFan(quad, 4);
                            }
                            EXPECT_TRUE(fast->BackBuffer()->Bytes() == general->BackBuffer()->Bytes())
                                << FormatName(format) << " " << size.tw << "x" << size.th << ", " << scale.name
                                << (filter == Filter::Linear ? ", bilinear" : ", point") << ", blend " << draw.blend << ", factor "
                                << std::hex << draw.factor;
                        }
    }
    raster::SetWideVectors(wide);
}

}  // namespace
